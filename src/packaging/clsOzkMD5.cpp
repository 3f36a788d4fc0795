/*
 * Seals a file by appending a line with its keyed digest, and checks such a seal by digesting the
 * file again without that line. The constructor loads the key from the settings, and sealing and
 * checking both hand it to the same digest engine, so the key must be the same both times. By
 * default the seal goes on a temporary copy, whose name stays in m_codificado until the caller has
 * the copy deleted through DestruirFicheroTemporal. Failures are kept in m_error: positive for
 * platform errors, -2 for a seal that does not match.
 */
#include "packaging/clsOzkMD5.h"

#include <QFile>

#include "platform/Error.h"
#include "packaging/clsFicTemporal.h"
#include "platform/Error.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/Paths.h"

namespace packaging {

const QString kClaveSelloPorDefecto = QStringLiteral("CLAVE DEL SELLO TESSAL");

QString claveSelloConfigurada() {
    const QString ini = plat::paths::join(plat::paths::windowsFolder(), QStringLiteral("OZK.INI"));
    return plat::ini::getString(ini, QStringLiteral("SELLO"), QStringLiteral("CLAVE"), kClaveSelloPorDefecto);
}

namespace {

// The letter Z, 32 digits, CR and LF: 1 + 32 + 2 = 35 bytes. It must change together with the line
// written in booCodificarFichero.
constexpr int kSealLength = 35;
constexpr int kKeyLength = 64;

int fileFailure(const QFile& f) {
    return f.exists() ? plat::err::PathFileAccess : plat::err::FileNotFound;
}

void copyFile(const QString& from, const QString& to) {
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly)) throw plat::Error(plat::err::description(fileFailure(in)), fileFailure(in));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw plat::Error(plat::err::description(plat::err::PathFileAccess), plat::err::PathFileAccess);
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(64 * 1024);
        if (out.write(chunk) != chunk.size())
            throw plat::Error(plat::err::description(plat::err::PathFileAccess), plat::err::PathFileAccess);
    }
}

}  // namespace

clsOzkMD5::clsOzkMD5() {
    const QString configured = claveSelloConfigurada();
    // An over-long setting gives way to the default here, because setStrClave would show a message
    // and leave the new object without a key.
    setStrClave(configured.size() > kKeyLength ? kClaveSelloPorDefecto : configured);
}

void clsOzkMD5::setStrClave(const QString& clave) {
    if (clave.size() > kKeyLength) {
        plat::msgBox(
            QStringLiteral("La longitud de la clave no puede ser superior a %1 caracteres.").arg(kKeyLength),
            plat::mb::Information, QStringLiteral("OZK"));
        // The key set earlier stays in force.
        return;
    }
    // A 22-character key gets 42 blanks. An empty one stays empty, which key() turns into no key
    // block at all instead of 64 blanks.
    m_clave = clave.isEmpty() ? QString() : clave.leftJustified(kKeyLength, QLatin1Char(' '));
}

std::optional<QString> clsOzkMD5::key() const {
    if (m_clave.isEmpty()) return std::nullopt;
    return m_clave;
}

QString clsOzkMD5::strError() const {
    if (m_error == 0) return QString();
    if (m_error == -2) return QStringLiteral("La clave del fichero no coincide con su contenido.");
    if (m_error < 0) return QString();
    return plat::err::description(m_error);
}

void clsOzkMD5::MsgBoxError() const {
    if (m_error != 0) plat::msgBox(strError(), plat::mb::Information, QStringLiteral("MD5"));
}

bool clsOzkMD5::checkFile(const QString& path) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) return true;
    m_error = static_cast<int16_t>(fileFailure(f));
    return false;
}

bool clsOzkMD5::booCodificarFichero(const QString& p_strFichero) {
    m_error = 0;
    m_codificado.clear();
    const QString file = plat::paths::normalize(p_strFichero);
    if (!checkFile(file)) return false;
    // Digested before the seal is added, with nothing left out; the check leaves out the last 35
    // bytes and so covers the same content.
    m_md5 = m_engine.DigestFileToHexStr(file, 0, key());
    if (!m_engine.booProcesoOK()) {
        m_error = m_engine.intError();
        return false;
    }
    // Each step runs even when the one before failed, so that a copy that
    // failed half way still gets named and can be removed by the caller.
    auto step = [this](auto&& fn) {
        try {
            fn();
        } catch (const plat::Error& e) {
            // A later step that succeeds does not clear this, so the method still returns false.
            // Numbers of zero or less are replaced, since zero would read as success and -2 as a
            // wrong seal.
            m_error = static_cast<int16_t>(e.number() > 0 ? e.number() : plat::err::InvalidCall);
        }
    };
    QString target = file;
    if (booUtilizarTemporal) {
        target = clsFicTemporal().strCrear();
        step([&] { copyFile(file, target); });
    }
    step([&] {
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
            throw plat::Error(plat::err::description(plat::err::PathFileAccess), plat::err::PathFileAccess);
        const QByteArray line = "Z" + m_md5.toLatin1() + "\r\n";
        if (out.write(line) != line.size())
            throw plat::Error(plat::err::description(plat::err::PathFileAccess), plat::err::PathFileAccess);
        out.close();
        m_codificado = booUtilizarTemporal ? target : p_strFichero;
    });
    return m_error == 0;
}

bool clsOzkMD5::booDeCodificarFichero(const QString& p_strFichero) {
    m_error = 0;
    const QString file = plat::paths::normalize(p_strFichero);
    if (!checkFile(file)) return false;
    m_md5 = m_engine.DigestFileToHexStr(file, kSealLength, key());
    if (!m_engine.booProcesoOK()) {
        m_error = m_engine.intError();
        return false;
    }
    m_marca = m_engine.strMarcaFichero();
    if (m_marca != m_md5) {
        m_error = -2;
        return false;
    }
    return true;
}

void clsOzkMD5::DestruirFicheroTemporal() {
    // With the seal added in place, m_codificado names the caller's own file, which must not be
    // deleted. The flag is read again here, so it must still hold the value it had when sealing.
    if (!booUtilizarTemporal) return;
    QFile f(m_codificado);
    if (m_codificado.isEmpty() || !f.exists()) {
        plat::msgBox(plat::err::description(plat::err::FileNotFound), plat::mb::Information, QString());
        return;
    }
    if (!f.remove())
        plat::msgBox(plat::err::description(plat::err::PathFileAccess), plat::mb::Information, QString());
}

}  // namespace packaging
