/*
 * Turns a failed file operation into a sentence for the user, and holds the read, write and copy
 * routines that report their own failures that way. The reason is sought first in the error
 * number, where that settles the matter, and then in the state of the folder and its disk at that
 * moment; the bare number is the last resort. The message builders are shared, so one cause reads
 * alike wherever it is found. An error number has to be taken right after the failing call, since
 * the classifiers make system calls that can change errno.
 */
#include "platform/FileFailure.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/Language.h"
#include "platform/Paths.h"

namespace plat::files {

namespace {

// Upper bound of a single write and size of the copy buffer: 262144 bytes.
constexpr qsizetype kChunk = 256 * 1024;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(paths::normalize(path)).absoluteFilePath());
}

QString folderOfPath(const QString& path) {
    return QFileInfo(paths::normalize(path)).absolutePath();
}

QString diskFull(const QString& path) {
    return localText("No queda sitio en el disco para escribir '%1'.",
                     "Ez dago lekurik diskoan '%1' idazteko.")
        .arg(shown(path));
}
QString missingFolder(const QString& folder) {
    return localText("No existe la carpeta '%1'.", "Ez da aurkitu '%1' karpeta.").arg(shown(folder));
}
QString readOnly(const QString& folder) {
    return localText("No se puede escribir en la carpeta '%1': el disco es de sólo lectura.",
                     "Ezin da '%1' karpetan idatzi: diskoa irakurtzeko soilik da.")
        .arg(shown(folder));
}
QString noWritePermission(const QString& path) {
    return localText("No hay permiso para escribir '%1'.", "Ez dago '%1' idazteko baimenik.")
        .arg(shown(path));
}
QString isFolder(const QString& path) {
    return localText("'%1' es una carpeta, no un fichero.", "'%1' karpeta bat da, ez fitxategi bat.")
        .arg(shown(path));
}
// The disk or the medium answered with an error of its own: it may be damaged.
QString diskError(const QString& path, bool reading) {
    return (reading
                ? localText("El disco no ha podido leer '%1': el disco o el fichero pueden estar dañados.",
                            "Diskoak ezin izan du '%1' irakurri: baliteke diskoa edo fitxategia hondatuta "
                            "egotea.")
                : localText("El disco no ha podido escribir '%1': el disco puede estar dañado.",
                            "Diskoak ezin izan du '%1' idatzi: baliteke diskoa hondatuta egotea."))
        .arg(shown(path));
}
// Last resort, when neither the number nor the folder explained the failure. 0 means that no
// number is known, so none is shown.
QString notWritten(const QString& path, int errorNumber) {
    if (errorNumber == 0)
        return localText("No se ha podido escribir '%1'.", "Ezin izan da '%1' idatzi.").arg(shown(path));
    return localText("No se ha podido escribir '%1' (código de error del sistema: %2).",
                     "Ezin izan da '%1' idatzi (sistemaren errore-kodea: %2).")
        .arg(shown(path))
        .arg(errorNumber);
}

// The folder itself when it exists, else the nearest one above it that does.
QString nearestFolder(const QString& folder) {
    // Climbs one level at a time: with only /a present, /a/b/c gives /a/b and then /a. The root is
    // its own parent, which ends the loop.
    QString f = folder;
    while (!QFileInfo(f).isDir() && QFileInfo(f).absolutePath() != f) f = QFileInfo(f).absolutePath();
    return f;
}

// What the folder shows of a failed write into it; empty when nothing does.
QString folderState(const QString& folder, const QString& path) {
    const QByteArray f = QFile::encodeName(folder);
    struct statvfs disk {};
    // Read-only is tested before full, because a read-only disk may report no free blocks as well.
    // f_bavail counts the blocks left to unprivileged users, so it can be 0 while root still has
    // some.
    if (::statvfs(f.constData(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return readOnly(folder);
        if (disk.f_bavail == 0) return diskFull(path);
    }
    // Also reached when statvfs fails. Another errno, such as ENOENT, leaves the result empty and
    // the caller words the failure.
    if (::access(f.constData(), W_OK) != 0) {
        if (errno == EROFS) return readOnly(folder);
        if (errno == EACCES || errno == EPERM) return noWritePermission(path);
    }
    return QString();
}

// The cause an error number gives for sure of a write to `path` in
// `folder`; empty when it says nothing for sure.
QString causeOfNumber(const QString& path, const QString& folder, int errorNumber) {
    // An exceeded quota or file size limit is told as a full disk. ENOENT falls to the default,
    // since the number alone does not tell which part of the path is missing.
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull(path);
        case EROFS:
            return readOnly(folder);
        case EACCES:
        case EPERM:
            return noWritePermission(path);
        case EIO:
            return diskError(path, false);
        default:
            return QString();
    }
}

}  // namespace

// The order matters: a number that is sure wins, then a missing folder, then a path that is itself
// a folder, then the state of the folder. Testing the folder's state earlier could blame
// permissions for a folder that does not exist.
QString writeFailure(const QString& path, int errorNumber) {
    const QString folder = folderOfPath(path);
    if (errorNumber == EISDIR) return isFolder(path);
    if (const QString cause = causeOfNumber(path, folder, errorNumber); !cause.isEmpty()) return cause;
    // A number left over from another call says nothing for sure: the
    // folder itself tells. A folder that is missing because the full disk
    // above it could not take it is the disk's fault.
    if (!QFileInfo(folder).isDir()) {
        struct statvfs disk {};
        if (::statvfs(QFile::encodeName(nearestFolder(folder)).constData(), &disk) == 0 &&
            disk.f_bavail == 0 && !(disk.f_flag & ST_RDONLY))
            return diskFull(path);
        return missingFolder(folder);
    }
    if (QFileInfo(paths::normalize(path)).isDir()) return isFolder(path);
    const QString state = folderState(folder, path);
    return state.isEmpty() ? notWritten(path, errorNumber) : state;
}

QString folderFailure(const QString& folder) {
    // Starts from the parent, since the folder itself was not made, and climbs to one that can be
    // examined. The message still names the folder asked for.
    const QString state = folderState(nearestFolder(folderOfPath(folder)), folder);
    if (!state.isEmpty()) return state;
    return localText("No se ha podido crear la carpeta '%1'.", "Ezin izan da '%1' karpeta sortu.")
        .arg(shown(folder));
}

QString createFailure(const QString& folder, const int errorNumber) {
    const QFileInfo f(paths::normalize(folder));
    // These two checks come before the number, because they describe the folder itself and hold
    // whatever the failed call reported.
    if (!f.exists()) return missingFolder(folder);
    if (!f.isDir())
        return localText("'%1' es un fichero, no una carpeta.", "'%1' fitxategi bat da, ez karpeta bat.")
            .arg(shown(folder));
    if (const QString cause = causeOfNumber(folder, folder, errorNumber); !cause.isEmpty()) return cause;
    const QString state = folderState(folder, folder);
    return state.isEmpty() ? notWritten(folder, errorNumber) : state;
}

QString readFailure(const QString& path, int errorNumber) {
    const QFileInfo file(paths::normalize(path));
    // The number counts even if the file exists by now: it may have appeared after the failed
    // open.
    if (!file.exists() || errorNumber == ENOENT || errorNumber == ENOTDIR)
        return localText("No se encuentra el fichero '%1'.", "Ez da aurkitu '%1' fitxategia.")
            .arg(shown(path));
    if (file.isDir()) return isFolder(path);
    if (errorNumber == EIO) return diskError(path, true);
    // isReadable() covers callers that pass no number, where 0 would otherwise hide a lack of
    // permission.
    if (errorNumber == EACCES || errorNumber == EPERM || !file.isReadable())
        return localText("No hay permiso para leer '%1'.", "Ez dago '%1' irakurtzeko baimenik.")
            .arg(shown(path));
    return localText("No se ha podido leer '%1' (código de error del sistema: %2).",
                     "Ezin izan da '%1' irakurri (sistemaren errore-kodea: %2).")
        .arg(shown(path))
        .arg(errorNumber);
}

// An early end takes precedence over a position, so line and column are ignored when endsEarly is
// true.
QString contentFailure(bool endsEarly, qint64 line, qint64 column) {
    if (endsEarly) return localText("el fichero está incompleto", "fitxategia osatu gabe dago");
    if (line <= 0) return localText("el fichero está dañado", "fitxategia hondatuta dago");
    return localText("el fichero está dañado (línea %1, columna %2)",
                     "fitxategia hondatuta dago (%1. lerroa, %2. zutabea)")
        .arg(line)
        .arg(column);
}

namespace {

// Owns one descriptor and closes it on every way out of a function. A negative value means that
// there is nothing to close. Copying is deleted because two owners would close the same number
// twice, perhaps after it was given to another file.
class Fd {
  public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    // Closes now: a late write error shows here.
    bool close() {
        // The member is cleared before closing, so the destructor does not close the number again,
        // even when this close reports an error.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

// Returns false in every case, so a caller can store the reason and leave in one statement. A null
// `why` drops the text.
bool fail(QString* why, const QString& text) {
    if (why) *why = text;
    return false;
}

// The old content is gone as soon as this succeeds, so a later failure leaves a partial file. The
// umask is taken off the 0666 of a new file.
int openForWriting(const QString& path) {
    return ::open(QFile::encodeName(paths::normalize(path)).constData(),
                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

// Goes on until every byte is taken, as write may accept fewer than asked: 600 KiB go out as 256,
// 256 and 88 KiB if each call takes all it is given. `errorNumber` is set only on failure, and a
// size of 0 succeeds without a call.
bool writeAll(int fd, const char* data, qsizetype size, int* errorNumber) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(std::min(size, kChunk)));
        // A signal arrived before anything was written, so the same piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *errorNumber = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

}  // namespace

bool writeWhole(const QString& path, const QByteArray& bytes, QString* why) {
    Fd out(openForWriting(path));
    if (out.get() < 0) return fail(why, writeFailure(path, errno));
    int errorNumber = 0;
    if (!writeAll(out.get(), bytes.constData(), bytes.size(), &errorNumber))
        return fail(why, writeFailure(path, errorNumber));
    // Closed by hand because the destructor discards the result, and an error may show only at
    // this point.
    if (!out.close()) return fail(why, writeFailure(path, errno));
    return true;
}

bool readWhole(const QString& path, QByteArray* bytes, QString* why) {
    QFile in(paths::normalize(path));
    // Cleared so that a failure that sets no errno is not explained by a number left from an
    // earlier call.
    errno = 0;
    if (!in.open(QIODevice::ReadOnly)) return fail(why, readFailure(path, errno));
    *bytes = in.readAll();
    // readAll() returns what it got even after an error, so only error() tells a short read from a
    // whole one. `bytes` may then hold part of the file.
    if (in.error() != QFileDevice::NoError) return fail(why, readFailure(path, errno));
    return true;
}

bool copyFile(const QString& source, const QString& target, QString* why, const QString& shownTarget) {
    const QString named = shownTarget.isEmpty() ? target : shownTarget;
    // The source is opened before the target, so a source that cannot be opened leaves the
    // target's content alone.
    Fd in(::open(QFile::encodeName(paths::normalize(source)).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return fail(why, readFailure(source, errno));
    Fd out(openForWriting(target));
    if (out.get() < 0) return fail(why, writeFailure(named, errno));
    // Locked while it is written: a copy under a temporary name is no
    // leftover while its writer lives (platform/Temporaries.h).
    ::flock(out.get(), LOCK_SH | LOCK_NB);
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer.data(), static_cast<size_t>(buffer.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(why, readFailure(source, errno));
        if (n == 0) break;
        int errorNumber = 0;
        // `n`, not the buffer's size, is what holds data; the last read is usually shorter.
        if (!writeAll(out.get(), buffer.constData(), n, &errorNumber))
            return fail(why, writeFailure(named, errorNumber));
    }
    if (!out.close()) return fail(why, writeFailure(named, errno));
    return true;
}

}  // namespace plat::files
