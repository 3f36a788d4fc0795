#include "packaging/clsFicTemporal.h"

#include <QRandomGenerator>
#include <QTemporaryFile>

#include "platform/Paths.h"

namespace packaging {

QString clsFicTemporal::strGetTempPath() const {
    return plat::paths::tempFolder();
}

QString clsFicTemporal::strCrear() const {
    QTemporaryFile file(strGetTempPath() + QStringLiteral("OZKXXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open()) return QString();
    return file.fileName();
}

QString clsFicTemporal::strNombre() const {
    static const char kSignos[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString nombre = strGetTempPath() + QStringLiteral("OZK");
    for (int i = 0; i < 6; ++i) nombre += QLatin1Char(kSignos[QRandomGenerator::global()->bounded(62)]);
    return nombre + QStringLiteral(".tmp");
}

}  // namespace packaging
