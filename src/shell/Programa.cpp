/*
 * Names the program after its running file, and from that name finds its INI; also tells a test
 * build from a released one.
 */
#include "shell/Programa.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "objects/clsgestorObjetos.h"
#include "platform/Paths.h"

namespace shell {

QString strNombrePrograma() {
    if (QCoreApplication::instance()) {
        const QString nombre = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!nombre.isEmpty()) return nombre;
    }
    // Reached without an application object or with an empty file name.
    return QStringLiteral("Tessal_2004");
}

QString strFicheroINIPrograma() {
    return plat::paths::resolve(
        plat::paths::join(plat::paths::programFolder(), strNombrePrograma() + QStringLiteral(".INI")));
}

bool booVersionPruebas() {
    return objects::clsgestorObjetos::VersionRevision() > 0;
}

}  // namespace shell
