#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace plat {

namespace {
bool setLock(int fd, short type) {
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}
}  // namespace

FileLock::~FileLock() { close(); }

bool FileLock::open(const QString& path, bool create, int createMode) {
    close();
    QByteArray p = QFile::encodeName(path);
    m_fd =
        ::open(p.constData(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), static_cast<mode_t>(createMode));
    if (m_fd < 0) m_fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) return false;
    m_path = path;
    return true;
}

bool FileLock::tryLock(Mode mode) {
    if (m_fd < 0) return false;
    return setLock(m_fd, mode == Mode::Shared ? F_RDLCK : F_WRLCK);
}

bool FileLock::stillAtPath() const {
    if (m_fd < 0) return false;
    struct stat open {}, named{};
    if (::fstat(m_fd, &open) != 0) return false;
    if (::stat(QFile::encodeName(m_path).constData(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool FileLock::lockPath(const QString& path, Mode mode, int createMode) {
    int refused = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (!open(path, true, createMode)) return false;
        if (tryLock(mode)) {
            if (stillAtPath()) return true;
            // Removed by its last holder between our open and our lock: the name is free again.
            close();
            continue;
        }
        const bool replaced = !stillAtPath();
        close();
        // A last holder takes the file whole for an instant while it removes it; only a lock
        // refused again on the file that the path still names means that somebody holds it.
        if (!replaced && ++refused >= 3) return false;
        ::usleep(2000);
    }
    return false;
}

void FileLock::closeRemovingIfLast() {
    if (m_fd >= 0 && setLock(m_fd, F_WRLCK) && stillAtPath()) ::unlink(QFile::encodeName(m_path).constData());
    close();
}

void FileLock::unlock() {
    if (m_fd >= 0) setLock(m_fd, F_UNLCK);
}

void FileLock::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool FileLock::isLocked(const QString& path) {
    QByteArray p = QFile::encodeName(path);
    int fd = ::open(p.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    bool locked = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

}  // namespace plat
