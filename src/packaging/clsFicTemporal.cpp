#include "packaging/clsFicTemporal.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>

#include "platform/Paths.h"
#include "platform/Temporaries.h"

namespace packaging {

QString clsFicTemporal::strGetTempPath() const {
    return plat::paths::tempFolder();
}

QString clsFicTemporal::strCrear() const {
    // What a killed run left goes at the first file made in a run; what a
    // living one holds stays. A work file opened as a database (a restore
    // checks the database it expands) has its lock file and journal beside
    // it, and they go once it is gone.
    static const QRegularExpression propios(QStringLiteral("^OZK[A-Za-z0-9]{6}\\.tmp$"));
    static const QRegularExpression adjuntos(QStringLiteral("^(OZK[A-Za-z0-9]{6})(\\.ldb|\\.tmp-journal)$"));
    plat::temporaries::removeLeftoversOnce(strGetTempPath(), propios, [](const QString& p_strNombre) {
        const QRegularExpressionMatch m = adjuntos.match(p_strNombre);
        return m.hasMatch() ? m.captured(1) + QStringLiteral(".tmp") : QString();
    });
    QTemporaryFile file(strGetTempPath() + QStringLiteral("OZKXXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open()) return QString();
    plat::temporaries::hold(file.fileName());
    return file.fileName();
}

QString clsFicTemporal::strNombre() const {
    static const char kSignos[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString nombre = strGetTempPath() + QStringLiteral("OZK");
    for (int i = 0; i < 6; ++i) nombre += QLatin1Char(kSignos[QRandomGenerator::global()->bounded(62)]);
    return nombre + QStringLiteral(".tmp");
}

}  // namespace packaging
