/*
 * Sets up the surroundings that shell tests run in: a disposable copy of the staged program
 * folder, the global managers loaded from it, and a timer that dismisses modal windows.
 * CarpetaPrograma copies the files and points the process-wide program and Windows folders at its
 * own; Globales owns one, lets the caller alter it, and then loads the managers. Those folders and
 * the shell globals are shared by the whole process, so only one such object should be alive at a
 * time.
 */
#include "shell/Globales.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/Paths.h"
#include "platform/jet/Jet.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/VarGlobal.h"

namespace shell_test {

namespace {

void copiarEscenario(const QString& destino) {
    const QString origen = tessal_test::stage();
    QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QFileInfo fi(f);
        const QString relativa = QDir(origen).relativeFilePath(f);
        if (fi.isExecutable() && fi.fileName() != u"Arvex") continue;
        const QString d = destino + u'/' + relativa;
        // QFile::copy neither creates folders nor overwrites an existing file, so the parent
        // folder has to be made first.
        QDir().mkpath(QFileInfo(d).path());
        QFile::copy(f, d);
    }
    // Until the stage holds the record formats, a small set stands in for them.
    for (const char* formatos : {"MODIMP/_PRN/F_ENT.TXT", "MDON/_PRN/F_ENT_DON.TXT"}) {
        const QString d = destino + u'/' + QString::fromLatin1(formatos);
        if (QFile::exists(d)) continue;
        QDir().mkpath(QFileInfo(d).path());
        QFile::copy(tessal_test::fixture(QStringLiteral("recordformat/dos_formatos.txt")), d);
    }
}

}  // namespace

CarpetaPrograma::CarpetaPrograma() {
    copiarEscenario(m_carpeta.path());
    plat::paths::setProgramFolder(m_carpeta.path());
    plat::paths::setWindowsFolder(m_windows.path());
}

// The body runs before the members are destroyed, so the process stops pointing at the temporary
// folders before they go.
CarpetaPrograma::~CarpetaPrograma() {
    plat::paths::setProgramFolder(QString());
    plat::paths::setWindowsFolder(QString());
}

QString CarpetaPrograma::ruta(const QString& relativa) const {
    return relativa.isEmpty() ? m_carpeta.path() : m_carpeta.file(relativa);
}

void CarpetaPrograma::ejecutar(const QString& base, const QString& sql) const {
    auto db = plat::jet::Database::open(ruta(base), false, false);
    db->execute(sql);
}

// programa is built before this body runs, so antes gets a complete folder. The result of the load
// is only kept in cargado; a test has to check it itself.
Globales::Globales(const std::function<void(CarpetaPrograma&)>& antes) {
    if (antes) antes(programa);
    shell::gstrCarpetaTrabajo = programa.ruta();
    shell::gobjGestorPantallas = std::make_shared<screens::clsGestorPantallas>();
    cargado = shell::Tessal_MAIN::booCargarGestores(nullptr);
}

// The managers are released while programa still exists, since members are destroyed after this
// body.
Globales::~Globales() {
    shell::Tessal_MAIN::LiberarObjetos();
    shell::gstrCarpetaTrabajo.clear();
}

void Globales::datos(const QString& sql) const {
    shell::gobjBDEscritura->Dtb->execute(sql);
}

// A modal exec() blocks the test but still delivers timer events, so the check every 20 ms can
// reach the window from inside its loop. Capturing this is sound because the timer is a member and
// dies with the object.
CerradorModales::CerradorModales() : m_timer(std::make_unique<QTimer>()) {
    m_timer->setInterval(20);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        cerradas << w->objectName();
        // reject() ends a dialog's exec() with the Rejected result, as if the user had cancelled;
        // other modal widgets are just closed.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
    m_timer->start();
}

// Defined here because the header only forward-declares QTimer, and unique_ptr needs the complete
// type to delete it.
CerradorModales::~CerradorModales() = default;

}  // namespace shell_test
