#pragma once
// The one presentation of a print run: the presenter, the declarations read
// from the data file, the values computed for files and forms, and the
// outputs made from them. The managers are the run driver's; the
// presentation only holds them.
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "common/Ejercicio.h"
#include "declaration_print/FuncionesEspecialesObjetos.h"
#include "declaration_print/Registros.h"
#include "declaration_print/clsValidaciones182.h"
#include "print_support/ClsGestorErrores.h"

namespace recordformat {
class clsProcesadorFicheros;
}
namespace objects {
class clsgestorObjetos;
}
namespace print_support {
class ClsProcesadorImpresion;
class clsGestorParametros;
class clsGestorMensajes;
class clsGestorProgreso;
class clsFicherosSalida;
class clsLstDescrip;
}  // namespace print_support
namespace packaging {
class clsGestor_XML;
}

namespace declaration_print {

using print_support::clsLstDescrip;
class PlanDonante;

class clsPresentacion {
  public:
    clsPresentacion();
    ~clsPresentacion();
    clsPresentacion(const clsPresentacion&) = delete;
    clsPresentacion& operator=(const clsPresentacion&) = delete;

    // ---- Handed in by the run driver ----
    recordformat::clsProcesadorFicheros* clsProcesadorFicheros = nullptr;
    print_support::ClsProcesadorImpresion* clsProcesadorImpresion = nullptr;
    print_support::clsGestorParametros* clsGestorParametros = nullptr;
    print_support::ClsGestorErrores* clsGestorErrores = nullptr;
    objects::clsgestorObjetos* clsGestorObjetos = nullptr;
    print_support::clsGestorMensajes* clsGestorMensajes = nullptr;
    print_support::clsGestorProgreso* clsGestorProgreso = nullptr;
    recordformat::clsProcesadorFicheros* clsProcesadorPDF = nullptr;
    clsLstDescrip* clsProvincias = nullptr;
    packaging::clsGestor_XML* clsGestorXML = nullptr;

    // ---- Owned ----
    std::unique_ptr<clsValidaciones182> objValidaciones;
    std::unique_ptr<clsPresentador> objPresentador;
    std::vector<std::unique_ptr<clsDeclaracion>> colDeclaraciones;
    DatosObjetos colOtros;
    DatosObjetos colInternet;
    // The run's checked records "1" and "2" in reading order, the declarant
    // records stamped: the diskette file but for its presenter record, which
    // the volumes take first. Each declaration knows its stretch of it.
    QString strFicheroDisco;
    // The barcode lines of every declaration, made at the first one.
    QString strFicheroPDF;
    QString strSelloDigital;
    // Whether the records' barcode lines are built as they are read: only
    // the administration copy shows them, so a run that prints none (or
    // files by internet) skips that work per donor.
    bool booLineasCodigoBarras = true;
    // Whether the run reads its lines on their bytes and, when it builds no
    // barcode lines, its donor records by position (PlanDonante); tests turn
    // it off to set the reading of every line as text and by name beside it.
    bool booDonantesPorPosicion = true;
    // The donor records' plan, made at the first ask of such a run; null
    // when the records are loaded by name.
    PlanDonante* planDonante();
    UltimoDonante ultimoDonante;

    void Terminar();
    int32_t intEjercicio() const { return common::kEjercicio; }
    QString strReferencia() const;
    plat::Amount curDonDinerario() const;
    int32_t intNumeroDeclaracion() const { return static_cast<int32_t>(colDeclaraciones.size()); }
    bool booValidar(ColeccionErrores& p_colErrores);
    bool booObtenerSalidas(bool p_booExistePresentador);
    // Writes the diskette set; in a folder it waits under temporary names,
    // the old set whole, until booColocarDisquete.
    bool booSeleccionarUnidad(bool& p_booAceptado);
    // Once every other output is made: the new set takes the old one's
    // place. False, with its findings, when it could not.
    bool booColocarDisquete();
    // The run's end: a run done keeps the new set and deletes the old one;
    // any other leaves the diskette folder as it found it.
    void TerminarDisquete(bool p_booHecha);
    // Whether the user declined the destination (booSeleccionarUnidad).
    bool booDestinoRehusado() const { return m_booDestinoRehusado; }
    // What the outputs found that the error file must tell before the run's
    // closing line, in the order found: why the diskette file or a document
    // could not be written, volumes taken away again, a barcode that does
    // not fit its page.
    struct HallazgoSalida {
        QString strCodigo, strTipo;
        int32_t lngNumeroDeclaracion = 0;
        QString strReferencia, strComplemento;
    };
    const std::vector<HallazgoSalida>& colHallazgosSalida() const { return m_colHallazgos; }
    // Whether one of them is grave: the outputs were tried and failed.
    bool booHallazgoGrave() const;
    void CrearFicherosTemporales();
    // Appends a declaration's line to the run's records file (or its barcode
    // lines), its stretch growing by it; false when it could not be kept.
    bool booGuardarLineaDisco(const QString& p_strLinea, Tramo& p_Tramo);
    // A line in the host form, its bytes kept as they stand.
    bool booGuardarLineaDisco(QLatin1String p_Linea, Tramo& p_Tramo);
    bool booGuardarLineaPDF(const QString& p_strLinea, Tramo& p_Tramo);
    // The run's store of what it keeps on disk instead of in memory
    // (Apartados.h): bytes appended, their stretch given back; false when
    // they could not be kept. And bytes read back by their stretch, a
    // failure thrown with its reason.
    bool booApartar(const QByteArray& p_bytes, Tramo& p_Tramo);
    QByteArray bytesApartados(const Tramo& p_Tramo);
    // The presenter's record as the diskette file begins with it (none
    // without a presenter), in the file's code page with its CR LF.
    bool booObtenerFicheroDisquette(QByteArray& p_bytPresentador);
    bool booAsignarValoresPorDefecto();
    bool booObtenerInternet(ColeccionErrores& p_colErrores);
    bool booImprimirHojaInternet();

    // The declaration being read: the last one.
    clsDeclaracion* declaracionActual() const {
        return colDeclaraciones.empty() ? nullptr : colDeclaraciones.back().get();
    }
    // The run's language ("IDIOMA").
    QString strIdioma() const;
    // A message of type "MEN" in the run's language, trimmed.
    QString strMensaje(const QString& p_strCodigo) const;

    void ActualizarVentanaProgreso(const QString& p_strCodigo, int32_t p_lngPaso, const QString& p_strCodigo2,
                                   const QString& p_strTexto);
    bool booAgregarNifsDeclarantes();
    void ColeccionarErrorPresentacion(const QString& p_strCodigo, const QString& p_strTipo,
                                      ColeccionErrores& p_colErrores, const QString& p_strComplemento);

    // ---- Pages ----
    bool booImprimir(const ValoresMAC& p_colValores, const QString& p_strPagina, const QString& p_strTitulo);
    bool booImprimirPresentador(bool p_booAdministracion);
    bool booImprimirDeclaraciones(bool p_booAdministracion, int32_t p_lngPaso);
    bool booCalcularBMP(clsDeclaracion& p_Declaracion, InstanciaObjeto& p_PDF182);
    void CopiarFicheroPDF(const QString& p_strOrigen);
    bool booImprimirEtiquetas(bool p_booExistePresentador);
    int16_t intTotalDiscos() const { return m_intTotalDiscos; }

    // ---- Internet filing ----
    bool booDatosComunesXML();
    bool booCalculosXML(bool p_booPresentador, DatosObjetos& p_colDatos);
    bool booCalcularTelefono(DatosObjetos& p_colDatos, bool p_booPresentador);
    bool booEsPersonaContacto(const InstanciaObjeto& p_Persona, const QString& p_strObjeto, QString& p_strTelefono);

  private:
    bool booDatosInternet();
    bool booGenerarFicheroInternet(ColeccionErrores& p_colErrores);
    InstanciaObjeto& internet();
    InstanciaObjeto& presentador();

    void AnotarHallazgo(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strComplemento,
                        int32_t p_lngNumeroDeclaracion = 0, const QString& p_strReferencia = QString());
    // A document just ended that could not be written: its reason, once.
    void AnotarFalloDocumento();
    // The temporary folder's last write that failed, as a finding.
    void AnotarFalloTemporal();
    // The barcode source's trace copy forced to the disk, once a run: a
    // failure is a grave finding with its cause.
    bool booAsegurarCopiaPDF();

    // A work file of the run, made now when it could not be made before;
    // false, told with the folder and its cause, when it cannot.
    bool booFicheroTemporal(QString& p_strFichero, const char* p_strPrefijo);
    template <typename Linea>
    bool booGuardarLinea(QString& p_strFichero, const char* p_strPrefijo, qint64& p_lngBytes, Linea p_Linea,
                         Tramo& p_Tramo);
    // The barcode source of the declaration in hand, taken from the run's
    // barcode lines into one file that every declaration reuses.
    bool booFuentePDF(const clsDeclaracion& p_Declaracion);
    // The same source in memory, for counting its blocks without a file.
    bool booLeerFuentePDF(const clsDeclaracion& p_Declaracion, QFile& p_Origen, QByteArray& p_bytFuente);
    // Whether the administration copy is to be printed and every
    // declaration's barcode fits its eight blocks; each one that does not
    // is a finding. Counted before anything is written, so that such a
    // run files nothing.
    bool booCodigosBarrasCaben();
    // Everything put aside written out to the store's file; false once a
    // write of it failed.
    bool booApartadosEnDisco();

    int16_t m_intTotalDiscos = 0;
    // The diskette set of the run until its end.
    std::unique_ptr<print_support::clsFicherosSalida> m_Disquete;
    qint64 m_lngBytesDisco = 0;
    qint64 m_lngBytesPDF = 0;
    QString m_strFuentePDF;
    // The trace copy of the barcode source written since it was last forced
    // to the disk; empty when none.
    QString m_strCopiaPDF;
    // The last declaration whose barcode was computed: its source is the
    // trace copy the run leaves.
    const clsDeclaracion* m_pFuenteCopiaPDF = nullptr;
    std::unique_ptr<PlanDonante> m_planDonante;
    bool m_booPlanPedido = false;
    std::vector<HallazgoSalida> m_colHallazgos;
    // The blocks cut for the declarations counted before the volumes were
    // written, kept in the store until the administration copy draws them.
    std::vector<std::pair<const clsDeclaracion*, Tramo>> m_colContados;
    // The store: its file, its length, and whether every write to it went
    // through.
    QString m_strFicheroApartados;
    qint64 m_lngBytesApartados = 0;
    std::unique_ptr<QFile> m_lectorApartados;
    bool m_booApartadosEnteros = true;
    bool m_booDestinoRehusado = false;
};

}  // namespace declaration_print
