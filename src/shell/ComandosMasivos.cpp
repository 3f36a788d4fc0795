// The four commands of the main window that work on the whole data set:
// backup, restore, import and submission, each under exclusive network access.
#include <QFile>

#include "common/BFG_FIC.h"
#include "common/Ejercicio.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "screens/Proveedores.h"
#include "shell/AccesoExclusivo.h"
#include "shell/ClsConversionBD.h"
#include "shell/Mdi.h"
#include "shell/Programa.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "validators/clsFicheroTemporal.h"

namespace shell {

namespace {

const QString kModelo = QStringLiteral("182");
const QString kClave = QStringLiteral("COP_182_") + common::kTextoEjercicio;
const QString kOrveldia = QStringLiteral("Orveldia");

QString mensaje(int p_lngNumero, const QString& p_strIdioma) {
    return Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), p_lngNumero, p_strIdioma);
}

QString enPrograma(const QString& p_strResto) {
    return plat::paths::normalize(plat::paths::programFolder() + p_strResto);
}

QString ficheroINI() {
    return strFicheroINIPrograma();
}

// Called inside a trap by the commands below, so a component that is not registered or not created
// is handled like any other fault of that step.
[[noreturn]] void noDisponible(const char* que) {
    throw plat::Error(QStringLiteral("No está disponible: ") + QLatin1String(que), plat::err::CannotCreateObject);
}

// A private copy of a file, deleted with the object. Named as the system's
// own work files, so that the copy a killed restore leaves of the data goes
// with them.
class CopiaTemporal {
  public:
    // The path is stored before the copying, so the destructor deletes the temporary file even
    // when the copy fails half-way.
    bool booCrear(const QString& p_strOrigen) {
        validators::clsFicheroTemporal temporal;
        m_strRuta = temporal.strCrear(QString(), QStringLiteral("OZK"));
        return !m_strRuta.isEmpty() && common::BFG_FIC::booCopiarFichero(p_strOrigen, m_strRuta);
    }
    const QString& strRuta() const { return m_strRuta; }
    ~CopiaTemporal() {
        if (!m_strRuta.isEmpty()) common::BFG_FIC::booBorrarFichero(m_strRuta);
    }

  private:
    QString m_strRuta;
};

// The archives are the user's to keep or carry, so they go beside the
// user's other outputs rather than into the hidden working folder.
QString strCarpetaCopias() {
    return plat::paths::join(plat::paths::userFolder(), QStringLiteral("Copias de seguridad"));
}

}  // namespace

void Mdi::MnuHacerCopia_Click() {
    const QString titulo = QStringLiteral("Hacer Copia");
    const QString caption = windowTitle();
    booConAccesoExclusivo(caption, m_strIdioma, true, [&] {
        std::unique_ptr<ICopiaSeguridad> copia;
        // The component is created and set up in one step. A fault in it ends the work here, and
        // the connections and shared access are restored on the way out.
        if (!plat::trap(titulo, [&] {
                if (!proveedores().copiaSeguridad) noDisponible("copiaSeguridad");
                copia = proveedores().copiaSeguridad();
                if (!copia) noDisponible("copiaSeguridad");
                copia->strIdioma = m_strIdioma;
                copia->strClave = kClave;
                copia->strModelo = kModelo;
                copia->intEjercicio = common::kEjercicio;
                copia->strRuta = gstrCarpetaTrabajo;
                copia->strCarpetaCopias = strCarpetaCopias();
            }))
            return;
        // The flag is set only from the component's answer, so a fault inside the trap counts the
        // same as a refusal.
        bool agregado = false;
        plat::trap(titulo, [&] { agregado = copia->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb")); });
        if (!agregado) return;
        QString fichero;
        bool cancelado = false, salvado = false;
        // Three outcomes: not saved, by answer or by fault, gives message 17; saved gives message
        // 15; a save reported as good but cancelled says nothing.
        plat::trap(titulo, [&] { salvado = copia->booSalvar(fichero, cancelado); });
        if (!salvado)
            plat::msgBox(mensaje(17, m_strIdioma) + QLatin1Char(' ') + fichero, plat::mb::Information, caption);
        else if (!cancelado)
            plat::msgBox(mensaje(15, m_strIdioma) + QLatin1Char(' ') + fichero, plat::mb::Information, caption);
    });
}

void Mdi::MnuRecuperarCopia_Click() {
    const QString titulo = QStringLiteral("Recuperar Copia");
    const QString caption = windowTitle();
    booConAccesoExclusivo(caption, m_strIdioma, true, [&] {
        bool error = false;
        // Runs one step and notes a fault in error. The flag is never cleared, so a later step
        // that goes well does not hide an earlier fault.
        auto paso = [&](const std::function<void()>& f) {
            if (!plat::trap(titulo, f)) error = true;
        };
        std::unique_ptr<ICopiaSeguridad> copia;
        paso([&] {
            if (!proveedores().copiaSeguridad) noDisponible("copiaSeguridad");
            copia = proveedores().copiaSeguridad();
            if (!copia) noDisponible("copiaSeguridad");
            copia->strIdioma = m_strIdioma;
            copia->strClave = kClave;
            copia->strRuta = gstrCarpetaTrabajo;
            copia->strCarpetaCopias = strCarpetaCopias();
            copia->strBDLectura = enPrograma(QStringLiteral("\\TessalR04.mdb"));
            copia->strFIni = enPrograma(QStringLiteral("\\Tessal_2004.INI"));
            copia->colConsultas.add(QStringLiteral("RESUMEN_DECLARANTES"));
            copia->colConsultas.add(QStringLiteral("RESUMEN_PRESENTADOR"));
        });
        if (error) return;

        // The database as it was, to put back should the restore not go through.
        CopiaTemporal anterior;
        // Taken before the restore touches the data file. If even this copy cannot be made, the
        // command stops with the database unchanged.
        if (!anterior.booCrear(strBDDatos())) {
            plat::msgBox(mensaje(91, m_strIdioma), plat::mb::Information, caption);
            return;
        }
        auto devolverAnterior = [&] { common::BFG_FIC::booCopiarFichero(anterior.strRuta(), strBDDatos()); };

        bool restaurado = false, cancelado = false;
        paso([&] { restaurado = copia->booRestaurar(cancelado); });
        // Both signs of failure are tested: error for a fault during the call, restaurado for a
        // refusal. The old database goes back before the message appears.
        if (error || !restaurado) {
            devolverAnterior();
            plat::msgBox(mensaje(18, m_strIdioma), plat::mb::Information, caption);
            return;
        }
        // Reached only when the call itself reported success; a cancelled restore is not a
        // failure, so nothing is put back and nothing is said.
        if (cancelado) return;

        {
            // The restored database is brought to the current structure. The transfer reads from a
            // private copy because strBDDatos() is its destination. The block ends the life of
            // that copy before the final messages are shown.
            CopiaTemporal restaurada;
            bool copiada = false;
            paso([&] { copiada = restaurada.booCrear(strBDDatos()); });
            if (!copiada) {
                error = true;
            } else {
                paso([&] {
                    ClsConversionBD conversion;
                    conversion.AgregarTablasNuevas(QStringLiteral("T_VERSION"));
                    // Only the records of these four tables are carried over when the structure is
                    // older; any other table keeps what the template holds.
                    for (const char* t : {"PERSONAS", "PRESENTADOR", "DECLARANTE", "DONANTE"})
                        conversion.AgregarTablas(QString::fromLatin1(t));
                    conversion.StrBDVacia = common::BFG_FIC::strComponerRuta(plat::paths::programFolder(),
                                                                             QStringLiteral("BDV.mdb"));
                    // The transfer traps its own faults and answers false, so paso would not
                    // notice them and the answer has to be turned into error here.
                    if (!conversion.booTranspasarDatos(restaurada.strRuta(), strBDDatos(), true)) error = true;
                });
            }
        }
        // Covers a failed private copy as well as a failed transfer; in both cases the restored
        // data gives way to the database held since before the restore.
        if (error) {
            devolverAnterior();
            plat::msgBox(mensaje(18, m_strIdioma), plat::mb::Information, caption);
            return;
        }
        plat::msgBox(mensaje(16, m_strIdioma), plat::mb::Information, caption);
    });
}

void Mdi::MnuImportacion_Click() {
    const QString titulo = QStringLiteral("Importar Datos");
    // Starts as true, so a check that ends in a fault does not send the user to the presenter's
    // data; only a clear "no" does.
    bool presentador = true;
    plat::trap(titulo, [&] { presentador = Tessal_MAIN::booExistePresentador(); });
    if (!presentador) {
        plat::msgBox(mensaje(26, m_strIdioma), plat::mb::Information, kOrveldia);
        Tessal_MAIN::DatosPresentador(m_strIdioma);
        return;
    }
    // The data connections stay open, since this work does not replace the database file.
    booConAccesoExclusivo(windowTitle(), m_strIdioma, false, [&] {
        std::shared_ptr<IImportador> importador;
        std::unique_ptr<IImportacion> importacion;
        if (!plat::trap(titulo, [&] {
                if (!proveedores().importador || !proveedores().importacion) noDisponible("importacion");
                importador = proveedores().importador();
                importacion = proveedores().importacion();
                if (!importador || !importacion) noDisponible("importacion");
                importador->strIdioma = m_strIdioma;
                // The importer is shared: the import component keeps its own reference beside the
                // local one.
                importacion->objAppImportacion = importador;
                importacion->StrFicheroINI = ficheroINI();
                importacion->strIdioma = m_strIdioma;
                importacion->strModelo = kModelo;
            }))
            return;
        bool inicializado = false;
        // Initialising comes before the list and the format are added, and without it the window
        // is not opened.
        plat::trap(titulo,
                   [&] { inicializado = importacion->booInicializar(enPrograma(QStringLiteral("\\TessalR04.mdb"))); });
        if (!inicializado) return;
        // The list and the format have a trap each, so a fault in one still lets the other be
        // added and the window be shown.
        plat::trap(titulo, [&] {
            importacion->booAgregarListaSQL(QStringLiteral("SELECT * FROM LST01"), strBDDatos(),
                                            QStringLiteral("LST_DECLARANTES"));
        });
        plat::trap(titulo, [&] {
            importacion->booAgregarFormato(QStringLiteral("GZT2003"), enPrograma(QStringLiteral("\\MODIMP\\_PRN\\F_ENT.TXT")),
                                           mensaje(27, m_strIdioma), false, QString());
        });
        EsperarComponente([&] { plat::trap(titulo, [&] { importacion->MostrarVentana(); }); });
        // Liberar is called while both objects still exist, then the import component goes before
        // the importer it refers to. Should Liberar throw, the resets are skipped and the locals
        // release the objects when the work ends.
        plat::trap(titulo, [&] {
            importacion->Liberar();
            importacion.reset();
            importador.reset();
        });
    });
}

void Mdi::mnuImpresion_Click() {
    const QString titulo = QStringLiteral("Menu Impresión/Internet");
    booConAccesoExclusivo(windowTitle(), m_strIdioma, false, [&] {
        // Unlike the import, this command makes its checks after taking exclusive access, so the
        // presenter's data opened from here are edited under it.
        bool presentador = true;
        plat::trap(titulo, [&] { presentador = Tessal_MAIN::booExistePresentador(); });
        if (!presentador) {
            plat::msgBox(mensaje(22, m_strIdioma), plat::mb::Information, kOrveldia);
            Tessal_MAIN::DatosPresentador(m_strIdioma);
            return;
        }
        // Starts at 1 so that a count ending in a fault is not taken for an empty list; only a
        // real count below 1 stops the command.
        int32_t declarantes = 1;
        plat::trap(titulo, [&] { declarantes = Tessal_MAIN::lngNumeroDeclarantes(); });
        if (declarantes < 1) {
            plat::msgBox(mensaje(41, m_strIdioma), plat::mb::Exclamation, kOrveldia);
            return;
        }
        std::unique_ptr<ISeleccionPresentacion> seleccion;
        std::shared_ptr<IPresentacion> presentacion;
        if (!plat::trap(titulo, [&] {
                if (!proveedores().seleccion || !proveedores().presentacion) noDisponible("presentacion");
                seleccion = proveedores().seleccion();
                presentacion = proveedores().presentacion();
                if (!seleccion || !presentacion) noDisponible("presentacion");
                presentacion->strIdioma = m_strIdioma;
            }))
            return;
        // All settings are in place before booCargarConfiguracion is called. The presentation is
        // handed over here and from then on is held by the selection too.
        plat::trap(titulo, [&] {
            seleccion->strIdioma = m_strIdioma;
            seleccion->strModelo = kModelo;
            seleccion->strBD = common::BFG_FIC::strComponerRuta(gstrCarpetaTrabajo, QStringLiteral("TessalW04.mdb"));
            seleccion->strCaption = mensaje(37, m_strIdioma);
            seleccion->strConsulta = QStringLiteral("LST03");
            seleccion->strFicConfiguracion = ficheroINI();
            seleccion->booExclusivo = false;
            seleccion->objPresentacion = presentacion;
        });
        bool cargada = false;
        plat::trap(titulo,
                   [&] { cargada = seleccion->booCargarConfiguracion(enPrograma(QStringLiteral("\\TessalR04.mdb"))); });
        if (cargada) {
            // The main window takes no input while the selection is shown. The trap between the
            // two calls keeps a fault from skipping the one that enables the window again.
            setEnabled(false);
            plat::trap(titulo, [&] { seleccion->booMostrarPantallaSeleccion(); });
            setEnabled(true);
            activateWindow();
            setFocus();
        }
        // Also done when the configuration was not loaded, since the selection object exists by
        // then in either case.
        plat::trap(titulo, [&] { seleccion->Cerrar(); });
        plat::trap(titulo, [&] {
            // This drops the local reference; the one given to the selection may last until the
            // selection itself is released on the next line.
            presentacion.reset();
            seleccion.reset();
        });
    });
}

}  // namespace shell
