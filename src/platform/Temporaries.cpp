#include "platform/Temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <ctime>
#include <deque>

#include "platform/Paths.h"

namespace plat::temporaries {

namespace {

QByteArray encoded(const QString& path) {
    return QFile::encodeName(paths::normalize(path));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

struct Held {
    QString path;
    int fd = -1;
    struct stat st {};
};

// The files this program holds. A caller that removes or renames its file
// need not say so: the next hold lets go of every file no longer at its
// path. Past the limit the oldest is let go, so that a caller that forgets
// its files cannot use up the program's descriptors; such a file is still
// kept by its minute of quiet.
class Holder {
  public:
    bool hold(const QString& path) {
        const QByteArray name = encoded(path);
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        Held h{path, fd, {}};
        if (::fstat(fd, &h.st) != 0 || !S_ISREG(h.st.st_mode) || ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        QMutexLocker lock(&m_mutex);
        prune();
        m_held.push_back(h);
        while (m_held.size() > kMost) {
            ::close(m_held.front().fd);
            m_held.pop_front();
        }
        return true;
    }

    void release(const QString& path) {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_held.begin(); it != m_held.end();) {
            if (it->path == path) {
                ::close(it->fd);
                it = m_held.erase(it);
            } else {
                ++it;
            }
        }
    }

  private:
    static constexpr size_t kMost = 256;

    void prune() {
        for (auto it = m_held.begin(); it != m_held.end();) {
            struct stat there {};
            if (::lstat(encoded(it->path).constData(), &there) == 0 && sameFile(there, it->st)) {
                ++it;
                continue;
            }
            ::close(it->fd);
            it = m_held.erase(it);
        }
    }

    QMutex m_mutex;
    std::deque<Held> m_held;
};

Holder& holder() {
    static Holder h;
    return h;
}

}  // namespace

bool hold(const QString& path) {
    return holder().hold(path);
}

void release(const QString& path) {
    holder().release(path);
}

namespace {

// Whether anybody holds a record lock on the open file (a database's lock
// file is locked that way, not by a hold).
bool recordLocked(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type != F_UNLCK;
}

// Takes the record lock, for the instant of the removal, on a file that can
// be written: a program that locks a lock file makes sure afterwards that
// it is still the one of that name (FileLock::lockPath), so that it cannot
// be left holding a removed one.
bool takeRecordLock(int fd) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

void removeIfLeft(const QString& folder, const QString& name, int idleSeconds) {
    const QByteArray path = encoded(paths::join(folder, name));
    struct stat there {};
    if (::lstat(path.constData(), &there) != 0 || !S_ISREG(there.st_mode) || there.st_uid != ::geteuid() ||
        ::time(nullptr) - there.st_mtime < idleSeconds)
        return;
    int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const bool writable = fd >= 0;
    if (!writable) fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {};
    // Its writer holds the lock while it lives, even when it writes slowly.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && (writable ? takeRecordLock(fd) : !recordLocked(fd)) &&
        ::fstat(fd, &held) == 0 && sameFile(held, there))
        ::unlink(path.constData());
    ::close(fd);
}

bool firstTime(const QString& folder, const QRegularExpression& pattern) {
    static QMutex mutex;
    static QSet<QString> seen;
    const QString key = QDir(paths::normalize(folder)).absolutePath() + QLatin1Char('\n') + pattern.pattern();
    QMutexLocker lock(&mutex);
    if (seen.contains(key)) return false;
    seen.insert(key);
    return true;
}

}  // namespace

void removeLeftovers(const QString& folder, const QRegularExpression& pattern, int idleSeconds) {
    removeLeftovers(folder, pattern, OwnerOf(), idleSeconds);
}

void removeLeftovers(const QString& folder, const QRegularExpression& pattern, const OwnerOf& ownerOf,
                     int idleSeconds) {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (pattern.match(name).hasMatch()) removeIfLeft(folder, name, idleSeconds);
    if (!ownerOf) return;
    for (const QString& name : names) {
        const QString owner = ownerOf(name);
        struct stat there {};
        if (owner.isEmpty() || owner == name ||
            ::lstat(encoded(paths::join(folder, owner)).constData(), &there) == 0 || errno != ENOENT)
            continue;
        removeIfLeft(folder, name, idleSeconds);
    }
}

void removeLeftoversOnce(const QString& folder, const QRegularExpression& pattern, int idleSeconds) {
    if (firstTime(folder, pattern)) removeLeftovers(folder, pattern, idleSeconds);
}

void removeLeftoversOnce(const QString& folder, const QRegularExpression& pattern, const OwnerOf& ownerOf,
                         int idleSeconds) {
    if (firstTime(folder, pattern)) removeLeftovers(folder, pattern, ownerOf, idleSeconds);
}

QString makeBeside(const QString& target, const QString& ending, int mode) {
    const QFileInfo info(target);
    removeLeftovers(info.absolutePath(),
                    QRegularExpression(QStringLiteral("^\\.") + QRegularExpression::escape(info.fileName()) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}") +
                                       QRegularExpression::escape(ending) + QLatin1Char('$')));
    static const char kSigns[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString mark;
        for (int i = 0; i < 6; ++i) mark += QLatin1Char(kSigns[QRandomGenerator::global()->bounded(62)]);
        const QString name =
            info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + mark + ending);
        const int fd = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              static_cast<mode_t>(mode));
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) return QString();
    }
    return QString();
}

}  // namespace plat::temporaries
