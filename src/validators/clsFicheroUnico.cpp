/*
 * Reserves numbered file names by trying one code after another until a file can be opened and
 * locked. The open, locked descriptor is the reservation itself, and m_booAbierto records that it
 * is held. Closing lets the reservation go but keeps the name, so a later delete can still find
 * the file. A delete first makes sure of the lock, and the destructor goes through the same path.
 */
#include "validators/clsFicheroUnico.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "validators/Conversiones.h"
#include "validators/FuncionesBasicas.h"

namespace validators {

namespace {
// The locked descriptor still is the file the path names (nobody deleted
// or replaced it between our open and our lock).
bool mismoFichero(int fd, const QString& ruta) {
    // Device and inode together identify a file, whatever its name. A path that no longer exists
    // makes stat fail and counts as a different file.
    struct stat a, b;
    if (::fstat(fd, &a) != 0 || ::stat(QFile::encodeName(ruta).constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
}  // namespace

clsFicheroUnico::~clsFicheroUnico() {
    // This also deletes a file that booCerrar let go earlier, since its name is still known,
    // provided the lock can be taken again.
    booBorrar();
}

void clsFicheroUnico::setStrFileExt(const QString& v) {
    if (FuncionesBasicas::booStrVacio(v) || v == QLatin1String(".")) return;
    if (!v.startsWith(QLatin1Char('.'))) {
        m_strFileExt = QLatin1Char('.') + v;
    } else if (!v.mid(1).contains(QLatin1Char('.'))) {
        m_strFileExt = v;
    }
}

void clsFicheroUnico::setStrPath(const QString& v) {
    if (FuncionesBasicas::booStrVacio(v)) return;
    // The folder keeps its case: the file system here tells case apart.
    QString p = plat::paths::normalize(plat::trimBlanks(v));
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    m_strPath = p;
}

// Up to three tries are made, and only a file that vanished or was replaced causes another. A
// failed open, lock or truncation ends at once. On success m_fichero stays open, which keeps the
// lock.
bool clsFicheroUnico::reservar(const QString& ruta) {
    // The lock comes first: a file somebody holds is never emptied.
    for (int intento = 0; intento < 3; ++intento) {
        if (!m_fichero.open(ruta, true)) return false;
        if (!m_fichero.tryLock(plat::FileLock::Mode::Exclusive)) {
            m_fichero.close();
            return false;
        }
        if (mismoFichero(m_fichero.descriptor(), ruta)) {
            if (::ftruncate(m_fichero.descriptor(), 0) == 0) return true;
            m_fichero.close();
            return false;
        }
        // Deleted by its last holder between our open and our lock: again.
        m_fichero.close();
    }
    return false;
}

QString clsFicheroUnico::strCrear(const std::optional<plat::Value>& p_strPath,
                                  const std::optional<plat::Value>& p_strPrefijo,
                                  const std::optional<plat::Value>& p_intLongitud,
                                  const std::optional<plat::Value>& p_strFileExt,
                                  const std::optional<plat::Value>& p_intCodigoInicio) {
    // One object holds one name at a time; the current one must be closed or deleted first.
    if (m_booAbierto) return QString();
    try {
        if (p_strPath) setStrPath(conv::cstr(*p_strPath));
        if (p_strPrefijo) m_strPrefijo = conv::cstr(*p_strPrefijo);
        if (p_intLongitud) m_intLongitud = conv::cint(*p_intLongitud);
        if (p_strFileExt) setStrFileExt(conv::cstr(*p_strFileExt));
        int64_t codigo = p_intCodigoInicio ? conv::clng(*p_intCodigoInicio) : 0;

        if (FuncionesBasicas::booStrVacio(m_strPath) || !plat::paths::folderExists(m_strPath))
            return QString();
        // The code gets what the prefix leaves: length 8 with prefix "AB" gives 6 digits, so codes
        // run up to 999999.
        const int ancho = m_intLongitud - static_cast<int>(m_strPrefijo.size());
        if (m_intLongitud == 0 || ancho < 1) return QString();
        int64_t maximo = 1;
        // The loop stops once the limit has passed INT32_MAX, so a large width cannot overflow the
        // int64_t. Width 12 stops at 9999999999, and the check on codigo below ends the search
        // earlier.
        for (int i = 0; i < ancho && maximo <= INT32_MAX; ++i) maximo *= 10;
        maximo -= 1;
        const QString carpeta = plat::paths::resolve(m_strPath);
        const QString dir = carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');

        // The first code gets one try even when it lies above maximo.
        bool primero = true;
        while (primero || codigo <= maximo) {
            primero = false;
            const QString texto = FuncionesBasicas::strAlinNumeroDer(
                QString::number(codigo), static_cast<int16_t>(ancho), QStringLiteral("0"));
            const QString nombre = m_strPrefijo + texto + m_strFileExt;
            if (reservar(dir + nombre)) {
                // The names are recorded only once the lock is held, so a failed search leaves
                // those of the previous file in place.
                m_strCodigo = texto;
                m_strFileName = nombre;
                m_booAbierto = true;
                return m_strPath + nombre;
            }
            if (codigo == INT32_MAX) break;  // the code's own overflow
            ++codigo;
        }
    } catch (const std::exception&) {
    }
    // Reached when no code could be reserved or a conversion threw. Settings already replaced by
    // the arguments stay replaced.
    m_booAbierto = false;
    return QString();
}

bool clsFicheroUnico::booCerrar() {
    if (m_booAbierto) {
        // Closing releases the lock. m_strFileName is kept on purpose, for booBorrar.
        m_fichero.close();
        m_booAbierto = false;
    }
    return false;
}

bool clsFicheroUnico::booBorrar() {
    try {
        if (m_strPath.isEmpty() || m_strFileName.isEmpty()) {
            booCerrar();
            return false;
        }
        const QString ruta = plat::paths::resolve(m_strPath) + m_strFileName;
        // Deleted only under our own lock: a name another holder reserved
        // since we let it go stays theirs.
        if (!m_booAbierto) {
            if (!QFileInfo::exists(ruta) || !m_fichero.open(ruta, false) ||
                !m_fichero.tryLock(plat::FileLock::Mode::Exclusive)) {
                m_fichero.close();
                return false;
            }
        }
        // The file is removed while the lock is still held. A process that opened it meanwhile
        // gets the lock after the close, finds in mismoFichero that the path no longer names its
        // file, and tries again.
        QFile::remove(ruta);
        m_fichero.close();
        m_booAbierto = false;
    } catch (const std::exception&) {
    }
    return false;
}

}  // namespace validators
