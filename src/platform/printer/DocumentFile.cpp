#include "platform/printer/DocumentFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <ctime>
#include <map>

#include "platform/Paths.h"
#include "platform/Temporaries.h"

namespace plat::prn_file {

namespace {

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Makes the folder and the folders above it; 0, or the system error.
int makeFolder(const QString& folder) {
    const QString path = paths::normalize(folder);
    struct stat st {};
    if (::stat(encoded(path).constData(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    const QString parent = paths::folderOf(path);
    if (!parent.isEmpty() && parent != path)
        if (const int e = makeFolder(parent)) return e;
    if (::mkdir(encoded(path).constData(), 0777) == 0) return 0;
    const int e = errno;
    if (e == EEXIST && ::stat(encoded(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;
    return e;
}

const QRegularExpression& hiddenPattern() {
    static const QRegularExpression re(QStringLiteral("^\\.printing-[A-Za-z0-9]{6}\\.pdf$"));
    return re;
}

QString newHiddenName(const QString& folder) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral(".printing-");
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return paths::join(folder, name + QStringLiteral(".pdf"));
}

// The same file, not another one put under its name meanwhile.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Links an unnamed file under `target`: through its /proc entry, which any
// user may, or by its descriptor alone, which needs a privilege.
int linkUnnamed(int fd, const QByteArray& target) {
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int e = errno;
    if (e != EEXIST && ::linkat(fd, "", AT_FDCWD, target.constData(), AT_EMPTY_PATH) == 0) return 0;
    return e;
}

// An unnamed file can be linked when its /proc entry is there or the
// program holds the privilege for a link by descriptor.
bool linkable(int fd) {
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    return ::access(proc.constData(), F_OK) == 0 || ::geteuid() == 0;
}

// The number of a published document's name, or -1.
long long numberOf(const QString& name) {
    static const QRegularExpression numbered(QStringLiteral("^Documento_(\\d+)\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = numbered.match(name);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// The number after the highest one of the folder's documents.
long long listedNext(const QString& folder) {
    long long next = 1;
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const QString& name : names) next = std::max(next, numberOf(name) + 1);
    return next;
}

// Whether what others do in the folder reaches this program's watch: not
// on a network share, where another machine's documents would go unseen.
bool watchable(const QByteArray& folder) {
    struct statfs fs {};
    if (::statfs(folder.constData(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53:      // ext2, ext3, ext4
        case 0x58465342:  // xfs
        case 0x9123683E:  // btrfs
        case 0x01021994:  // tmpfs
        case 0x858458F6:  // ramfs
        case 0xF2F52010:  // f2fs
        case 0x2FC12FC1:  // zfs
        case 0x794C7630:  // overlayfs
        case 0x4D44:      // vfat
        case 0x2011BAB0:  // exfat
        case 0x7366746E:  // ntfs3
            return true;
        default:
            return false;
    }
}

// The next number of each folder documents are published to. Listing a
// folder of thousands of documents for every document made a long run
// quadratic, so a folder is listed once and then watched: what another
// program adds, or the removal of the highest document, is read from the
// watch before each document, and the number is the one a listing would
// give. A folder that cannot be watched is listed every time.
class Numbering {
  public:
    long long next(const QString& folder) {
        QMutexLocker lock(&m_mutex);
        if (m_fd == kUntried) m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0) return listedNext(folder);
        drain();
        const QByteArray path = encoded(folder);
        struct stat st {};
        if (::stat(path.constData(), &st) != 0) return listedNext(folder);
        if (const auto w = m_watchOf.find(folder); w != m_watchOf.end()) {
            const auto it = m_watched.find(w->second);
            // The same folder still (not another one made or mounted under its name).
            if (it != m_watched.end() && it->second.listed && it->second.dev == st.st_dev &&
                it->second.ino == st.st_ino)
                return it->second.next;
        }
        if (!watchable(path)) return listedNext(folder);
        // Watched before it is listed, so that nothing done meanwhile is missed.
        const int wd = ::inotify_add_watch(m_fd, path.constData(),
                                           IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF |
                                               IN_MOVE_SELF | IN_ONLYDIR);
        if (wd < 0 || ::stat(path.constData(), &st) != 0) return listedNext(folder);
        const long long next = listedNext(folder);
        m_watched[wd] = {st.st_dev, st.st_ino, next, true};
        m_watchOf[folder] = wd;
        return next;
    }

    // A document was published under `number`.
    void taken(const QString& folder, long long number) {
        QMutexLocker lock(&m_mutex);
        const auto w = m_watchOf.find(folder);
        if (w == m_watchOf.end()) return;
        const auto it = m_watched.find(w->second);
        if (it != m_watched.end()) it->second.next = std::max(it->second.next, number + 1);
    }

  private:
    static constexpr int kUntried = -2;
    struct Watched {
        dev_t dev;
        ino_t ino;
        long long next;
        bool listed;  // false once only a new listing can tell the number
    };

    // Reads what happened in the watched folders since the last document.
    void drain() {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + e->len);
                if (e->mask & IN_Q_OVERFLOW) {
                    for (auto& [wd, w] : m_watched) w.listed = false;
                    continue;
                }
                const auto it = m_watched.find(e->wd);
                if (it == m_watched.end()) continue;
                if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                    // The folder is gone from under its name: forgotten.
                    if (!(e->mask & IN_IGNORED)) ::inotify_rm_watch(m_fd, e->wd);
                    std::erase_if(m_watchOf, [&](const auto& f) { return f.second == e->wd; });
                    m_watched.erase(it);
                    continue;
                }
                if ((e->mask & IN_ISDIR) || e->len == 0) continue;
                const long long number = numberOf(QFile::decodeName(e->name));
                if (number < 0) continue;
                if (e->mask & (IN_CREATE | IN_MOVED_TO))
                    it->second.next = std::max(it->second.next, number + 1);
                else if (number + 1 >= it->second.next)
                    it->second.listed = false;  // the highest one went: the number may go back
            }
        }
    }

    QMutex m_mutex;
    int m_fd = kUntried;
    std::map<int, Watched> m_watched;       // by watch
    std::map<QString, int> m_watchOf;       // the watch of a folder, as named
};

Numbering& numbering() {
    static Numbering n;
    return n;
}

// Each folder is looked through once a run: leftovers appear only when a
// program dies, and a folder of thousands of documents costs a listing.
bool firstVisit(const QString& folder) {
    static QMutex mutex;
    static QSet<QString> seen;
    QMutexLocker lock(&mutex);
    if (seen.contains(folder)) return false;
    seen.insert(folder);
    return true;
}

}  // namespace

DocumentFile::DocumentFile(const QString& folder) : m_folder(folder) {}

DocumentFile::~DocumentFile() {
    discard();
}

PrinterFailure DocumentFile::create() {
    if (const int e = makeFolder(m_folder)) {
        const PrinterFailure::Cause cause = printerCause(e);
        return {cause == PrinterFailure::NoRoom ? cause : PrinterFailure::NoFolder, m_folder};
    }
    if (firstVisit(QDir(m_folder).absolutePath())) removeLeftovers(m_folder);
    const QByteArray folder = encoded(m_folder);
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    int err = fd < 0 ? errno : 0;
    if (fd >= 0 && !linkable(fd)) {
        ::close(fd);
        fd = -1;
        err = EOPNOTSUPP;
    }
    if (fd >= 0) {
        m_fd = fd;
    } else if (err == EOPNOTSUPP || err == EISDIR || err == EINVAL || err == ENOTSUP) {
        // No unnamed files here: a hidden name of its own, locked.
        if (!createNamed(&err)) return {printerCause(err), m_folder};
    } else {
        return {printerCause(err), m_folder};
    }
    if (!QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        discard();
        return {PrinterFailure::WriteError, m_folder};
    }
    return {};
}

bool DocumentFile::createNamed(int* err) {
    for (int tries = 0; tries < 100; ++tries) {
        const QString name = newHiddenName(m_folder);
        const QByteArray path = encoded(name);
        const int fd = ::open(path.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            *err = errno;
            return false;
        }
        // Locked before anything is written; and still the file under that
        // name (no cleaner took it between its making and the lock).
        struct stat mine {
        }, there{};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &mine) != 0 ||
            ::lstat(path.constData(), &there) != 0 || !sameFile(mine, there)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_named = name;
        return true;
    }
    *err = EEXIST;
    return false;
}

void DocumentFile::close() {
    if (isOpen()) QIODevice::close();
}

qint64 DocumentFile::writeData(const char* data, qint64 len) {
    static constexpr qsizetype kChunk = 1 << 16;
    if (m_errno != 0) return -1;
    m_buffer.append(data, len);
    if (m_buffer.size() >= kChunk) flushBuffer();
    return m_errno == 0 ? len : -1;
}

void DocumentFile::flushBuffer() {
    const char* p = m_buffer.constData();
    qsizetype left = m_buffer.size();
    while (left > 0 && m_errno == 0 && m_fd >= 0) {
        const ssize_t n = ::write(m_fd, p, size_t(left));
        if (n < 0) {
            if (errno != EINTR) m_errno = errno;
            continue;
        }
        if (n == 0) m_errno = ENOSPC;
        p += n;
        left -= n;
        m_written += n;
    }
    m_buffer.clear();
}

PrinterFailure DocumentFile::finish() {
    flushBuffer();
    if (m_fd < 0) return {PrinterFailure::WriteError, m_folder};
    if (m_errno == 0 && ::fsync(m_fd) != 0) m_errno = errno;
    if (m_errno != 0) return {printerCause(m_errno), m_folder};
    struct stat st {};
    if (::fstat(m_fd, &st) != 0 || st.st_size != m_written || m_written == 0)
        return {PrinterFailure::WriteError, m_folder};
    char tail[32];
    const qint64 from = std::max<qint64>(0, m_written - qint64(sizeof tail));
    const ssize_t n = ::pread(m_fd, tail, size_t(m_written - from), off_t(from));
    if (n <= 0 || !QByteArrayView(tail, n).contains("%%EOF")) return {PrinterFailure::WriteError, m_folder};
    return {};
}

QByteArray DocumentFile::contents() const {
    QByteArray all(m_written, Qt::Uninitialized);
    qint64 done = 0;
    while (done < m_written) {
        const ssize_t n = ::pread(m_fd, all.data() + done, size_t(m_written - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    all.truncate(done);
    return all;
}

QString DocumentFile::publish(const QString& folder) {
    if (const int e = makeFolder(folder)) {
        const PrinterFailure::Cause cause = printerCause(e);
        throw PrinterError({cause == PrinterFailure::NoRoom ? cause : PrinterFailure::NoFolder, folder});
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
    long long next = numbering().next(folder);
    for (int tries = 0; tries < 1000; ++tries, ++next) {
        const QString target =
            paths::join(folder, QStringLiteral("Documento_%1.pdf").arg(next, 4, 10, QLatin1Char('0')));
        const QByteArray to = encoded(target);
        int e = 0;
        if (m_named.isEmpty()) {
            e = linkUnnamed(m_fd, to);
        } else if (::link(encoded(m_named).constData(), to.constData()) != 0) {
            e = errno;
            if (e != EEXIST && e != EXDEV) e = renameUnder(to);
        }
        if (e == EEXIST) continue;
        if (e == EXDEV) {
            // Another disk than the one it was written on: a copy there.
            DocumentFile copy(folder);
            const PrinterFailure made = copy.create();
            if (made.failed()) throw PrinterError(made);
            copy.write(contents());
            const PrinterFailure whole = copy.finish();
            if (whole.failed()) throw PrinterError(whole);
            const QString published = copy.publish(folder);
            discard();
            return published;
        }
        if (e != 0) throw PrinterError({printerCause(e), folder});
        numbering().taken(folder, next);
        discard();
        return target;
    }
    throw PrinterError({PrinterFailure::WriteError, folder});
}

int DocumentFile::renameUnder(const QByteArray& target) {
    // A file system without hard links: a rename that replaces nothing.
    const QByteArray from = encoded(m_named);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        m_named.clear();
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0) return EEXIST;
    if (::rename(from.constData(), target.constData()) != 0) return errno;
    m_named.clear();
    return 0;
}

void DocumentFile::discard() {
    close();
    if (!m_named.isEmpty()) ::unlink(encoded(m_named).constData());
    m_named.clear();
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_buffer.clear();
}

void removeLeftovers(const QString& folder, int idleSeconds) {
    temporaries::removeLeftovers(folder, hiddenPattern(), idleSeconds);
}

}  // namespace plat::prn_file
