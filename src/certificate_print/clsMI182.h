#pragma once
// The treatment of one donation certificate: the lines of its group checked
// against their formats and the record conditions, loaded into its objects
// (header records field by field, box records through the dictionary's box
// numbers), validated, given its print-only values and printed as the
// administration copy and the interested party's copies. A step runs only
// while every earlier one succeeded.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "objects/InstanciaObjeto.h"
#include "platform/printer/Printer.h"
#include "print_support/ClsGestorErrores.h"

namespace objects {
class clsgestorObjetos;
}
namespace recordformat {
class clsProcesadorFicheros;
}
namespace print_support {
class ClsProcesadorImpresion;
class clsGestorMensajes;
class clsGestorParametros;
class clsGestorProgreso;
class clsLstDescrip;
}  // namespace print_support

namespace certificate_print {

using objects::DatosObjetos;
using print_support::ColeccionErrores;

// The lines of one certificate, in file order.
using Registros = QStringList;

class clsMI182 {
  public:
    // ---- Handed in by the run driver, not owned ----
    objects::clsgestorObjetos* clsGestorObjetos = nullptr;
    recordformat::clsProcesadorFicheros* clsProcesadorFicheros = nullptr;
    print_support::ClsProcesadorImpresion* ClsProcesadorImpresion = nullptr;
    print_support::clsGestorParametros* clsGestorParametros = nullptr;
    print_support::ClsGestorErrores* clsGestorErrores = nullptr;
    print_support::clsGestorMensajes* clsGestorMensajes = nullptr;
    print_support::clsGestorProgreso* clsGestorProgreso = nullptr;
    print_support::clsLstDescrip* clsListaProvincias = nullptr;
    print_support::clsLstDescrip* clsListaClaves = nullptr;

    void setIntNumeroDeclaracionProceso(int32_t p_intNumeroDeclaracion);
    void setStrReferencia(const QString& p_strReferencia);
    const QString& strReferencia() const { return m_strReferencia; }

    // Every step of the certificate, then its closing message ("098" treated,
    // "099" not). True when no step failed.
    bool booProcesarDeclaracion(Registros& p_Registros, DatosObjetos& p_colValores, ColeccionErrores& p_colErrores,
                                print_support::clsGestorProgreso* p_GestorProgreso);
    // A box value in file form: an amount ("P00IM") gets its decimal point
    // before the last two digits; other types stay as they are.
    QString strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor);

    // ---- The steps ----
    bool booComprobarFormatoRegistros(const Registros& p_Registros, ColeccionErrores& p_colErrores);
    bool booComprobarCondicionesRegistros(const Registros& p_Registros, ColeccionErrores& p_colErrores);
    // Consumes the group from its front.
    bool booCargarDeclaracion(Registros& p_Registros, DatosObjetos& p_colValores, ColeccionErrores& p_colErrores);
    bool booObtenerValoresCalculados(DatosObjetos& p_colValores);
    bool booImprimirDeclaracion(DatosObjetos& p_colValores, print_support::clsGestorProgreso* p_GestorProgreso);

    // The field of the first line of that record type; empty when none.
    QString strObtenerCampoRegistro(const Registros& p_Registros, const QString& p_strTipo,
                                    const QString& p_strCampo);

  private:
    // One record condition: the line at a position must have the type, or
    // (position 0 or below) the lines of the type must be so many.
    struct CondicionRegistro {
        QString tipo;
        int16_t posicion = 0;
        int16_t cuenta = 0;
        QString mensaje;
    };
    using Condiciones = std::vector<CondicionRegistro>;

    bool booAgregarCondicion(const QString& p_strTipo, int16_t p_intPosicion, int16_t p_intCuenta,
                             const QString& p_strMensaje, Condiciones& p_colCondiciones);
    bool booComprobarCondiciones(const Registros& p_Registros, const Condiciones& p_colCondiciones,
                                 ColeccionErrores& p_colErrores);
    bool booAsignarFIC_DEC(const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                           const QString& p_strPropiedad, const QString& p_strValor, DatosObjetos& p_colValores);
    bool booValidarTipoPartidas(const QString& p_strTipo, QString p_strPartida, const QString& p_strTipoEsperado,
                                QStringList& p_colHallazgos);
    bool booValidarTopesImportes(const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& p_strPartida,
                                 const QString& p_strValor, const QString& p_strTipo, QStringList& p_colHallazgos);

    // The record type of a line: its "TIPO_REG" without the blanks that pad
    // it to the field's width.
    QString strTipoRegistro(const QString& p_strLinea) const;
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo);
    void Coleccionar(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDescripcion,
                     ColeccionErrores& p_colErrores);
    bool booCancelado() const;

    int32_t m_intNumeroDeclaracionProceso = 0;
    QString m_strReferencia;
    // Why the certificate's document could not be written, for its finding.
    plat::PrinterFailure m_FalloImpresion;
    // Every copy asked for was printed (a cancel may still come after).
    bool m_booImpresaEntera = false;
};

}  // namespace certificate_print
