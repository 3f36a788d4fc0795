#pragma once
// The submission manager: the configurable declaration list (fields, filter
// combos, sort order, the user's own settings), the selection window that
// hands the chosen declarations to the caller's submission object, and the
// services every submission run uses: the options dialog, the progress
// window, the error tree, the message table, the print-program launcher,
// the text-file viewer, the internet file name and the online filing offer.
//
// The main program's print and internet command:
//
//   submission::clsVedIdesentacion g;
//   g.strIdioma = ...; g.strModelo = "182"; g.strBD = work/TessalW04.mdb;
//   g.strCaption = PAN 37; g.strConsulta = "LST03"; g.strFicConfiguracion = program INI;
//   g.objPresentacion = the submission object;
//   if (g.booCargarConfiguracion(program/TessalR04.mdb)) {
//       disable the main window; g.booMostrarPantallaSeleccion(); enable it again;
//   }
//   g.Cerrar();
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "dialogs/F_AVANCE.h"
#include "dialogs/clsArbolErrores.h"
#include "dialogs/clsGesMSG.h"
#include "platform/Process.h"
#include "platform/jet/Jet.h"
#include "submission/IObjetoPresentacion.h"
#include "submission/clsCampoConsulta.h"

class QWidget;

namespace submission {

class F_AVISOFORMAPAGO;
class F_CAMBIARFP;
class F_IMPRESORA;
class F_SELECCION;

class clsVedIdesentacion {
  public:
    clsVedIdesentacion();
    ~clsVedIdesentacion();
    clsVedIdesentacion(const clsVedIdesentacion&) = delete;
    clsVedIdesentacion& operator=(const clsVedIdesentacion&) = delete;

    // Prefix of the configuration tables and of the personal INI sections.
    QString strNombre = QStringLiteral("PRESENTACION");
    // "C" Castilian; any other value chooses the Basque columns.
    QString strIdioma = QStringLiteral("C");
    QString strCaption;
    QString strBD;
    plat::jet::DatabasePtr dtbW;
    QString strConsulta;
    bool booExclusivo = false;
    // The personal settings, the list's column widths and the online filing
    // offer; by default this library's own INI in the program folder.
    QString strFicConfiguracion;
    std::shared_ptr<IObjetoPresentacion> objPresentacion;
    bool booHabilitarFormaPago = false;
    bool booHabilitarInternet = true;
    std::shared_ptr<IGrabDatosBanco> objGrabDatosBanco;
    QString strModelo;

    ColeccionCampos colCampos;
    ColeccionCombos colCombos;
    FilasDeclaracion colDeclaraciones;
    // References to fields of colCampos, keyed by their names.
    ColeccionCampos colOrden;

    // The manager's windows and tables; null once Cerrar has run.
    F_IMPRESORA* frmImpresora() const { return m_frmImpresora.get(); }
    dialogs::F_AVANCE* frmAvance() const { return m_frmAvance.get(); }
    // The selection window while booMostrarPantallaSeleccion runs.
    F_SELECCION* frmSeleccion() const;
    // Made when first asked for: most runs never show them.
    F_AVISOFORMAPAGO* frmAvisoCartaPago() const;
    F_CAMBIARFP* frmCambiarFP() const;
    dialogs::clsGesMSG* objGestorMensajes() const { return m_objGestorMensajes.get(); }
    dialogs::clsArbolErrores* objArbolErrores() const { return m_objArbolErrores.get(); }

    // Saves the personal settings (only after a load that succeeded, and
    // only once), releases the windows and tables and closes dtbW.
    void Cerrar();
    // Loads the configuration tables from the reference database, the
    // personal settings and the combos' values from strBD (opened as dtbW).
    bool booCargarConfiguracion(const QString& p_strBDL);
    QString strSQL_SELECT();
    void CargarConfiguracionPersonal();
    void GuardarConfiguracionPersonal();
    bool booCargarDeclaraciones();
    // Shows the selection window and returns once it has unloaded; the
    // window's actions run inside this call.
    bool booMostrarPantallaSeleccion();
    QString strListaOrdenacion() const;
    bool booComprobarCampoComun(const QString& p_strCampo, const FilasDeclaracion& p_colDeclaraciones);

    void MostrarFormularioAvance();
    void MostrarFormularioImpresion();
    void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario);
    void MostrarFormularioCambiarFP();
    void MostrarMensajeDomiciliacionCartaPago(int16_t p_intDomi, int16_t p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario);
    void MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje);

    // Starts the print program of the command line (the program, then one
    // argument: the rest of the line) and waits for it to end. True when it
    // was started and ended; p_resultado, when given, says how it ended
    // (exit status, normal end). An empty command starts nothing and is true.
    bool booLlamarModuloImpresion(const QString& p_strComando, plat::ProcessResult* p_resultado = nullptr);
    // The same with the program and its arguments apart.
    bool booLlamarModuloImpresion(const QString& p_strPrograma, const QStringList& p_lstArgumentos,
                                  plat::ProcessResult* p_resultado = nullptr);
    // A command line "PROGRAM ARGUMENT" split into the program found on disk
    // and its one argument. The program ends where ".EXE" (any case) is
    // followed by a blank or by the end, or at the first blank after which
    // an existing file is named; a program with ".EXE" that is not on disk is
    // looked for without it. An argument wrapped whole in double quotes loses
    // that one pair; any other quote stays as it is.
    static void SepararComando(const QString& p_strComando, QString& p_strPrograma,
                               QStringList& p_lstArgumentos);

    void booMostrarFichero(const QString& p_strFichero);
    void booActivarFormularioSeleccion();
    QString strNombreFicheroInternet(int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                     int16_t p_intNumeroPeriodo, int32_t p_lngNumDeclaraciones,
                                     const QString& p_strNif, const QString& p_strModelo,
                                     const QString& p_strRuta);
    void ActivarFormularioSeleccion();
    bool booMostrarConexionTelvane();

    // The three texts of the online filing offer, read with the configuration.
    const QString& strTelvanePregunta() const { return m_strTelvanePregunta; }
    const QString& strTelvaneCheck() const { return m_strTelvaneCheck; }
    const QString& strTelvaneAviso() const { return m_strTelvaneAviso; }
    bool booCerrado() const { return m_booCerrado; }

  private:
    bool booCargarCampos(const plat::jet::DatabasePtr& p_Dtb);
    bool booCargarCombos(const plat::jet::DatabasePtr& p_Dtb);
    void CargarOrdenacionInicial();
    static QString strListaCampos(const ColeccionCampos& p_colCampos);
    QString strClausulaWhere() const;
    QString strMensaje(const QString& p_strCodigo) const;

    std::unique_ptr<F_IMPRESORA> m_frmImpresora;
    std::unique_ptr<dialogs::F_AVANCE> m_frmAvance;
    QPointer<F_SELECCION> m_frmSeleccion;
    QPointer<F_SELECCION> m_frmSeleccionPropia;
    mutable std::unique_ptr<F_AVISOFORMAPAGO> m_frmAvisoCartaPago;
    mutable std::unique_ptr<F_CAMBIARFP> m_frmCambiarFP;
    std::unique_ptr<dialogs::clsGesMSG> m_objGestorMensajes;
    std::unique_ptr<dialogs::clsArbolErrores> m_objArbolErrores;
    QString m_strTelvanePregunta;
    QString m_strTelvaneCheck;
    QString m_strTelvaneAviso;
    bool m_booConfiguracionCargada = false;
    bool m_booCerrado = false;
};

}  // namespace submission
