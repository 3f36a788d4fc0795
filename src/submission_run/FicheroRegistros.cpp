#include "submission_run/FicheroRegistros.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "platform/Codec.h"
#include "platform/Error.h"
#include "platform/Trap.h"

namespace submission_run {

namespace {

const QByteArray kFinLinea = QByteArrayLiteral("\r\n");

// The bytes of the lines appended to p_Bytes; each line's length in bytes
// without its end.
void codificar(const Registros& p_Registros, std::vector<qsizetype>& p_Longitudes, QByteArray& bytes) {
    qsizetype total = bytes.size();
    for (const QString& linea : p_Registros) total += linea.size() + kFinLinea.size();
    // Groups that wait grow one buffer: it doubles rather than grow by each.
    if (bytes.capacity() < total) bytes.reserve(std::max(total, 2 * bytes.capacity()));
    // Sized once, each line encoded in its place.
    qsizetype pos = bytes.size();
    bytes.resize(total);
    char* d = bytes.data();
    for (const QString& linea : p_Registros) {
        // A character written as "?" would change the declared data unseen.
        if (!plat::encodeExact(d + pos, linea)) {
            bytes.truncate(pos);
            throw plat::Error(QStringLiteral("El registro tiene caracteres que no se pueden escribir en el fichero: ") +
                                  linea.trimmed(),
                              plat::err::InvalidCall);
        }
        // One byte a character.
        p_Longitudes.push_back(linea.size());
        pos += linea.size();
        std::memcpy(d + pos, kFinLinea.constData(), size_t(kFinLinea.size()));
        pos += kFinLinea.size();
    }
}

void abrir(QFile& p_Fichero, QIODevice::OpenMode p_Modo) {
    if (!p_Fichero.open(p_Modo))
        throw plat::Error(QStringLiteral("No se puede abrir el fichero '%1'").arg(p_Fichero.fileName()),
                          plat::err::FileNotFound);
}

void escribir(QFile& p_Fichero, const QByteArray& p_Bytes) {
    if (p_Fichero.write(p_Bytes) != p_Bytes.size() || !p_Fichero.flush())
        throw plat::Error(QStringLiteral("No se puede escribir en el fichero '%1'").arg(p_Fichero.fileName()), plat::err::PathFileAccess);
}

// The file's first lines have exactly the lengths of the new ones.
void comprobarHueco(QFile& p_Fichero, const std::vector<qsizetype>& p_Longitudes, qsizetype p_lngTotal) {
    const QByteArray antes = p_Fichero.read(p_lngTotal);
    qsizetype pos = 0;
    bool igual = antes.size() == p_lngTotal;
    for (qsizetype i = 0; igual && i < qsizetype(p_Longitudes.size()); ++i) {
        const QByteArray linea = antes.mid(pos, p_Longitudes[i]);
        igual = !linea.contains('\r') && !linea.contains('\n') && antes.mid(pos + p_Longitudes[i], 2) == kFinLinea;
        pos += p_Longitudes[i] + 2;
    }
    if (!igual)
        throw plat::Error(QStringLiteral("Los registros no ocupan el lugar de los que sustituyen en el fichero '%1'")
                              .arg(p_Fichero.fileName()),
                          plat::err::InvalidCall);
}

}  // namespace

bool booGuardarRegistros(Registros& p_Registros, const QString& p_strFichero, bool p_booReescribir,
                         const QString& p_strTitulo) {
    return plat::trap(p_strTitulo, [&] {
        std::vector<qsizetype> longitudes;
        QByteArray bytes;
        codificar(p_Registros, longitudes, bytes);
        QFile fichero(p_strFichero);
        // A rewrite opens the file for reading and writing at its start; it
        // is never truncated nor reopened for appending.
        abrir(fichero, p_booReescribir ? QIODevice::ReadWrite : QIODevice::Append);
        if (p_booReescribir) {
            comprobarHueco(fichero, longitudes, bytes.size());
            if (!fichero.seek(0))
                throw plat::Error(QStringLiteral("No se puede escribir en el fichero '%1'").arg(p_strFichero), plat::err::PathFileAccess);
        }
        escribir(fichero, bytes);
        fichero.close();
        p_Registros.clear();
    });
}

bool AnexoRegistros::booGuardar(Registros& p_Registros, const QString& p_strTitulo) {
    return plat::trap(p_strTitulo, [&] {
        const qsizetype antes = m_Bytes.size();
        m_Longitudes.clear();
        try {
            codificar(p_Registros, m_Longitudes, m_Bytes);
        } catch (...) {
            // Nothing of a refused group waits.
            m_Bytes.truncate(antes);
            throw;
        }
        if (m_Bytes.size() >= m_lngEspera) Escribir();
        p_Registros.clear();
    });
}

bool AnexoRegistros::booTerminar(const QString& p_strTitulo) {
    return plat::trap(p_strTitulo, [&] {
        if (!m_Bytes.isEmpty()) Escribir();
    });
}

void AnexoRegistros::Escribir() {
    // Given once: bytes whose write failed are not written again. The
    // buffer is kept for the groups to come.
    struct Vaciar {
        QByteArray& bytes;
        ~Vaciar() { bytes.resize(0); }
    } vaciar{m_Bytes};
    // Unbuffered: what is given is in the file once the write ends.
    if (!m_Fichero.isOpen()) abrir(m_Fichero, QIODevice::Append | QIODevice::Unbuffered);
    escribir(m_Fichero, m_Bytes);
}

void AnexoRegistros::Cerrar() {
    plat::quietly([&] {
        if (!m_Bytes.isEmpty()) Escribir();
    });
    m_Fichero.close();
}

}  // namespace submission_run
