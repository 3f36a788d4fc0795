#include "validators/clsFicheroTemporal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "platform/Paths.h"
#include "platform/Temporaries.h"
#include "validators/FuncionesBasicas.h"

namespace validators {

QString nombreFicheroTemporal(const QString& carpeta, const QString& prefijo, uint16_t indice) {
    QString dir = plat::paths::resolve(carpeta);
    if (!plat::paths::folderExists(dir)) return QString();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    const QString base = dir + prefijo.left(3);
    auto nombre = [&](uint16_t n) {
        return base + QString::number(n, 16).toUpper() + QStringLiteral(".TMP");
    };
    if (indice != 0) return nombre(indice);
    // The system's own work files ("OZK", "OZD", "OZP", "OZA") that a killed
    // run left in the folder go at the first one made there; so do the work
    // copies of a database ("_$$") with the journal and lock file that went
    // with them, once the copy is gone.
    if (prefijo.startsWith(QLatin1String("OZ"))) {
        static const QRegularExpression propios(QStringLiteral("^OZ[KDPA][0-9A-F]{1,4}\\.TMP$"));
        plat::temporaries::removeLeftoversOnce(dir, propios);
    } else if (prefijo.left(3) == QLatin1String("_$$")) {
        static const QRegularExpression copias(QStringLiteral("^_\\$\\$[0-9A-F]{1,4}\\.TMP$"));
        static const QRegularExpression adjuntos(QStringLiteral(
            "^(_\\$\\$[0-9A-F]{1,4})(\\.TMP-journal|\\.TMP-mj[0-9A-F]{6}9[0-9A-F]{2}|\\.ldb)$"));
        plat::temporaries::removeLeftoversOnce(dir, copias, [](const QString& p_strNombre) {
            const QRegularExpressionMatch m = adjuntos.match(p_strNombre);
            return m.hasMatch() ? m.captured(1) + QStringLiteral(".TMP") : QString();
        });
    }
    // Exclusive creation: a name somebody else made meanwhile is never
    // taken over, only passed by. In the temporary folder, which every user
    // of the machine shares, the file (the donors' data of a run) is the
    // user's alone from the start; elsewhere (a work copy beside the data
    // database, which takes its place) it is made as the user's files are.
    const bool privado =
        QFileInfo(dir).canonicalFilePath() ==
        QFileInfo(plat::paths::resolve(FuncionesBasicas::strGetTempPath())).canonicalFilePath();
    uint16_t n = static_cast<uint16_t>(QRandomGenerator::global()->bounded(1, 0x10000));
    for (int intento = 0; intento < 0xFFFF; ++intento, n = static_cast<uint16_t>(n == 0xFFFF ? 1 : n + 1)) {
        const QString ruta = nombre(n);
        int fd = ::open(QFile::encodeName(ruta).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, privado ? 0600 : 0666);
        if (fd >= 0) {
            ::close(fd);
            // Held while this program lives, so that no other run takes it for a leftover.
            plat::temporaries::hold(ruta);
            return ruta;
        }
        if (errno != EEXIST) return QString();
    }
    return QString();
}

void clsFicheroTemporal::limpiar() {
    m_strNF_Temporal.clear();
    m_booCreado = false;
}

void clsFicheroTemporal::Borrar() {
    if (!m_booCreado) return;
    QFile::remove(m_strNF_Temporal);
    limpiar();
}

bool clsFicheroTemporal::booReCrear() {
    if (!m_booCreado) return false;
    QFile f(m_strNF_Temporal);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.close();
    return true;
}

QString clsFicheroTemporal::strCrear(const QString& p_strPath, const std::optional<QString>& p_strPrefijo,
                                     std::optional<int16_t> p_intIndice) {
    // The earlier file is only forgotten: its caller may still be using it.
    if (m_booCreado) limpiar();
    const QString prefijo = p_strPrefijo ? *p_strPrefijo : QStringLiteral("_$$");
    const int16_t indice = p_intIndice ? *p_intIndice : int16_t(0);
    if (FuncionesBasicas::booStrVacio(m_strPath))
        m_strPath = FuncionesBasicas::booStrVacio(p_strPath) ? FuncionesBasicas::strGetTempPath() : p_strPath;
    const QString ruta = nombreFicheroTemporal(m_strPath, prefijo, static_cast<uint16_t>(indice));
    if (ruta.isEmpty()) return QString();
    m_strNF_Temporal = ruta;
    m_booCreado = true;
    return ruta;
}

}  // namespace validators
