/*
 * Asks on a first run whether the installation is local or on a network, puts the shared files in
 * the chosen folder and stores the answers in the program INI, from which the working folder is
 * read later. The questions go through an interface, answered by the caller's object or by dialogs
 * that are built only when needed. The INI path and the list of shared files must be set before
 * the installation is completed, since both are used as they stand then.
 */
#include "shell/ClsConfInstalacion.h"

#include <QGuiApplication>

#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "screens/clsGestorPantallas.h"
#include "shell/F_RED.h"
#include "shell/F_RUTA_BD.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace shell {

namespace {

namespace fic = common::BFG_FIC;
const QString kSeccion = QStringLiteral("Instalacion");

class RelojDeArena {
  public:
    // An override cursor needs a graphical application. What was found here is remembered, so that
    // the destructor restores a cursor only if one was set.
    RelojDeArena() : m_booPuesto(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_booPuesto) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RelojDeArena() {
        if (m_booPuesto) QGuiApplication::restoreOverrideCursor();
    }

  private:
    bool m_booPuesto;
};

// The questions asked through the set-up dialogs.
class VentanasInstalacion : public PreguntasInstalacion {
  public:
    VentanasInstalacion(screens::clsGestorPantallas* p_Gestor, QString p_strIdioma)
        : m_Gestor(p_Gestor), m_strIdioma(std::move(p_strIdioma)) {}
    bool booInstalacionRed() override {
        F_RED dialogo(m_Gestor);
        dialogo.strIdioma = m_strIdioma;
        dialogo.exec();
        return dialogo.booRed;
    }
    bool booCarpetaRed(QString& p_strCarpeta) override {
        F_RUTA_BD dialogo(m_Gestor);
        dialogo.strIdioma = m_strIdioma;
        dialogo.exec();
        // The caller's text is written only on acceptance; after a cancel it keeps what it had.
        if (dialogo.booAceptado) p_strCarpeta = dialogo.strRuta;
        return dialogo.booAceptado;
    }

  private:
    screens::clsGestorPantallas* m_Gestor;
    QString m_strIdioma;
};

}  // namespace

ClsConfInstalacion::ClsConfInstalacion() = default;
// Defined here and not in the header, because the unique_ptr members need the complete types that
// the header only declares.
ClsConfInstalacion::~ClsConfInstalacion() = default;

void ClsConfInstalacion::AgregarArchivosRed(const QString& p_strArchivo) {
    plat::trap(QStringLiteral("Agregar Archivo Red"), [&] {
        if (!p_strArchivo.isEmpty()) m_ArchivosRed << p_strArchivo;
    });
}

bool ClsConfInstalacion::booPrimeraVez() const {
    return plat::upper(common::BFG_FINI::strLeerINI(StrFicheroINI, kSeccion, QStringLiteral("PrimeraVez"),
                                                    QStringLiteral("S"))) == u"S";
}

QString ClsConfInstalacion::strTipoInstalacion() const {
    return plat::upper(common::BFG_FINI::strLeerINI(
        StrFicheroINI, kSeccion, QStringLiteral("TipoInstalacion"), QStringLiteral("LOCAL")));
}

QString ClsConfInstalacion::strCarpetaTrabajo() const {
    const QString programa = plat::paths::programFolder();
    if (strTipoInstalacion() == u"LOCAL") return programa;
    // The folder keeps its case: on this system a folder's name is its case.
    const QString carpeta =
        common::BFG_FINI::strLeerINI(StrFicheroINI, kSeccion, QStringLiteral("CarpetaRed"), programa);
    return carpeta.isEmpty() ? programa : carpeta;
}

bool ClsConfInstalacion::booEscribir(const QString& p_strClave, const QString& p_strValor) {
    return common::BFG_FINI::EscribirINI(StrFicheroINI, kSeccion, p_strClave, p_strValor);
}

PreguntasInstalacion* ClsConfInstalacion::Preguntas() {
    // Questions given by the caller win over the dialogs, even over dialogs built earlier.
    if (m_Preguntas) return m_Preguntas;
    if (!m_PreguntasPropias) {
        if (!m_Gestor) {
            m_Lectura = std::make_unique<storage::clsInterfazAlmacDAO36>();
            if (!m_Lectura->booConectar(
                    fic::strComponerRuta(plat::paths::programFolder(), QStringLiteral("TessalR04.mdb")),
                    false, true))
                return nullptr;
            // Held in a local until it has loaded. A failed load leaves m_Gestor null, so the next
            // call starts again instead of using a manager without screens.
            auto gestor = std::make_unique<screens::clsGestorPantallas>();
            if (!gestor->booCargarGestorPantallas(m_Lectura.get())) return nullptr;
            m_GestorPropio = std::move(gestor);
            m_Gestor = m_GestorPropio.get();
        }
        // The language is copied at this point; a later change of strIdioma does not reach these
        // questions.
        m_PreguntasPropias = std::make_unique<VentanasInstalacion>(m_Gestor, strIdioma);
    }
    return m_PreguntasPropias.get();
}

bool ClsConfInstalacion::booCompletarInstalacion() {
    bool resultado = false;
    plat::trap(QStringLiteral("Completar Instalacion"), [&] {
        if (!booPrimeraVez()) {
            resultado = true;
            return;
        }
        PreguntasInstalacion* preguntas = Preguntas();
        if (!preguntas) return;
        // The outer loop asks for the kind of installation and the inner one for the folder.
        // Cancelling the folder leads back to the first question, so the loop ends only with a
        // stored choice, a failed write or a fault.
        for (;;) {
            if (!preguntas->booInstalacionRed()) {
                // The second value is written only if the first one was. The empty folder removes
                // the trace of an earlier network choice.
                resultado = booEscribir(QStringLiteral("TipoInstalacion"), QStringLiteral("LOCAL")) &&
                            booEscribir(QStringLiteral("CarpetaRed"), QString());
                return;
            }
            QString carpeta;
            while (preguntas->booCarpetaRed(carpeta)) {
                // A folder is accepted with none of the shared files, to be filled now, or with
                // all of them, as another workstation left it. With three files in the list,
                // finding one or two means a partial set, and the folder is asked for again.
                int presentes = 0;
                for (const QString& archivo : m_ArchivosRed)
                    if (fic::booExisteFichero(
                            fic::strComponerRuta(carpeta, fic::strExtraerNombreFichero(archivo))))
                        ++presentes;
                if (presentes != 0 && presentes != m_ArchivosRed.size()) {
                    plat::msgBox(
                        QStringLiteral("La ruta indicada: ") + carpeta + QStringLiteral(" no es válida."),
                        plat::mb::Information, QStringLiteral("OZK"));
                    continue;
                }
                // A failed installation leaves only the inner loop, so the user may still choose a
                // local installation.
                if (!booInstalarArchivosRed(carpeta)) break;
                // Written once the files are in place, so the INI does not name a network folder
                // that was never filled.
                resultado = booEscribir(QStringLiteral("TipoInstalacion"), QStringLiteral("RED")) &&
                            booEscribir(QStringLiteral("CarpetaRed"), carpeta);
                return;
            }
        }
    });
    return resultado;
}

bool ClsConfInstalacion::booInstalarArchivosRed(const QString& p_strCarpeta) {
    return plat::trap(QStringLiteral("Instalar Archivos de Red"), [&] {
        RelojDeArena reloj;
        for (const QString& archivo : m_ArchivosRed) {
            const QString destino = fic::strComponerRuta(p_strCarpeta, fic::strExtraerNombreFichero(archivo));
            // A file already there is kept: it may hold data that other workstations have entered.
            if (fic::booExisteFichero(destino)) continue;
            if (!booCopiarArchivoRed(archivo, destino)) return false;
        }
        // Success is judged by what the folder holds after the copying, not by the copy calls
        // alone.
        for (const QString& archivo : m_ArchivosRed)
            if (!fic::booExisteFichero(
                    fic::strComponerRuta(p_strCarpeta, fic::strExtraerNombreFichero(archivo))))
                return false;
        return true;
    });
}

bool ClsConfInstalacion::booCopiarArchivoRed(const QString& p_strOrigen, const QString& p_strDestino) {
    QString error;
    if (fic::booCopiarFicheroSinAviso(p_strOrigen, p_strDestino, true, &error)) return true;
    plat::msgBox(
        error + QStringLiteral("\r\nOrigen: ") + p_strOrigen + QStringLiteral("\r\nDestino: ") + p_strDestino,
        plat::mb::Information, QStringLiteral("Copiar Archivo de Red"));
    return false;
}

}  // namespace shell
