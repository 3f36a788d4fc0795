#pragma once
// The run driver of the declaration print program: it makes the long-lived
// managers once, loads every definition file, reads and checks the data
// file record by record, has the outputs made and writes the error file.
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <memory>

#include "print_support/ClsGestorErrores.h"
#include "print_support/clsProgramaImpresion.h"

namespace recordformat {
class clsProcesadorFicheros;
}
namespace objects {
class clsgestorObjetos;
}
namespace print_support {
class ClsProcesadorImpresion;
class clsLstDescrip;
class clsGestorParametros;
class clsGestorMensajes;
class clsGestorProgreso;
class clsInterfazAlmac;
}  // namespace print_support
namespace packaging {
class clsGestor_XML;
}
namespace plat {
class LineReader;
}

namespace declaration_print {

class clsPresentacion;
class clsDeclaracion;
class FormatosLinea;
class clsReferencia;

class clsMain : public print_support::clsProgramaImpresion {
  public:
    // p_objProgreso: the program's progress window (not owned).
    clsMain(const QString& p_strLineaComandos, print_support::clsGestorProgreso* p_objProgreso);
    ~clsMain() override;

    bool booRealizarDeclaraciones();

    // What the run ended with: true when the outputs were produced ("790").
    bool booSalidasObtenidas() const { return m_booSalidasObtenidas; }
    // Or its user stopped it, or declined its destination, and its error
    // file says so ("810", "820").
    bool booCanceladaPorUsuario() const { return m_booCanceladaPorUsuario; }
    // The run seal's maker, so that tests can fix its draws and clock.
    clsReferencia& referencia() { return *m_objReferencia; }
    // The run's presentation, so that tests can choose how donors are read.
    clsPresentacion& presentacion() { return *m_objPresentacion; }

  private:
    bool booInicializarObjetos();
    bool booComprobarFicheroDatos();
    bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino);
    void AnotarError(const QString& p_strCodigo, const QString& p_strTipo, int32_t p_lngNumeroDeclaracion,
                     const QString& p_strReferencia, const QString& p_strComplemento);

    bool booProcesarDeclaraciones();
    // Reads and checks the next line. A donor line of a format the run may
    // read on its bytes, in which its field table's check finds nothing,
    // comes back in p_Donante (its host form, valid until the next read),
    // without its text; any other line in p_strLinea.
    bool booTratarLinea(plat::LineReader& p_fichero, QString& p_strLinea, QString& p_strTipo,
                        QLatin1String& p_Donante);
    bool booLeerRegistroPresentador(const QString& p_strTipo, const QString& p_strLinea);
    bool booLeerRegistroDeclarante(const QString& p_strLinea);
    // The declaration being read; "040" when a record needs one and there is none.
    clsDeclaracion* declaracionAbierta();
    bool booLeerRegistro8(const QString& p_strLinea);
    // p_Donante: the line's bytes when booTratarLinea gave them instead of
    // its text.
    bool booLeerRegistroDonante(const QString& p_strLinea, QLatin1String p_Donante = QLatin1String());
    bool booValidacionesConjuntas(QString& p_strReferencia);
    bool booFinalizarDeclaraciones(bool& p_booFallo, const QString& p_strReferencia);
    // Writes the collected errors under a temporary name and puts the
    // complete file in place.
    bool booGrabarErrores();
    int32_t intPorcentaje() const;

    print_support::clsGestorProgreso* m_objProgreso;

    std::unique_ptr<clsPresentacion> m_objPresentacion;
    std::unique_ptr<recordformat::clsProcesadorFicheros> m_objProcesadorPDF;
    std::unique_ptr<packaging::clsGestor_XML> m_objXML;
    std::unique_ptr<clsReferencia> m_objReferencia;
    print_support::ColeccionErrores colErrores;

    bool booExistePresentador = false;
    bool booDonanteLeido = false;
    bool booDatosObligatoriosOK = true;
    bool booHayErrores = false;
    int64_t lngBytesLeidos = 0;
    int64_t lngLongitudFichero = 0;

    QString m_strFicheroErrores;
    bool m_booDatosOEM = false;
    // The host form of each byte of the data file, as its lines' text is
    // turned into it; empty when some byte has no one-byte form.
    QByteArray m_tablaHost;
    QByteArray m_lineaHost;
    // The format the line being read was identified as.
    QString m_strFormatoLinea;
    std::unique_ptr<FormatosLinea> m_formatosLinea;
    // The progress window is told at most about ten times a second; the
    // last message held back is shown when the reading ends.
    QElapsedTimer m_relojProgreso;
    QString m_strGeneralPendiente;
    bool booMostrarAvance();
    bool m_booSalidasObtenidas = false;
    bool m_booCanceladaPorUsuario = false;
};

}  // namespace declaration_print
