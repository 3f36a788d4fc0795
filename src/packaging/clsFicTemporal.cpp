#include "packaging/clsFicTemporal.h"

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

}  // namespace packaging
