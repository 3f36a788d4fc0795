#include "shell/Programa.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/Ini.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"

namespace shell {

QString strNombrePrograma() {
    if (QCoreApplication::instance()) {
        const QString nombre = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!nombre.isEmpty()) return nombre;
    }
    return QStringLiteral("Tessal_2004");
}

QString strFicheroINIPrograma() {
    return plat::paths::resolve(
        plat::paths::join(plat::paths::programFolder(), strNombrePrograma() + QStringLiteral(".INI")));
}

bool booMarcaPruebas() {
    return plat::upper(plat::trimBlanks(plat::ini::getString(strFicheroINIPrograma(), QStringLiteral("Opciones"),
                                                             QStringLiteral("MarcaPruebas"), QStringLiteral("N")))) ==
           QLatin1String("S");
}

}  // namespace shell
