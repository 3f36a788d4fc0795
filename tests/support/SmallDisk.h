#pragma once
// A folder that cannot take a file, as a user's diskette or stick can be: a
// small file system of the test's own filled to the last byte, or one that
// is read-only. A full one needs the right to mount; where it is missing,
// ready() answers false and that case skips. A read-only one needs no mount:
// for a user who is not root a folder without write permission is the same,
// and root, whom permissions do not stop, gets a read-only mount or, where
// it cannot mount, a folder marked immutable.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include "support/TestSupport.h"

namespace tessal_test {

class SmallDisk {
  public:
    enum class State { Full, ReadOnly };
    // Over a folder of the test's own, or over `p_strCarpeta` (an existing
    // folder) while the object lives.
    explicit SmallDisk(State p_State, const QString& p_strCarpeta = QString())
        : m_path(p_strCarpeta.isEmpty() ? m_dir.path() : p_strCarpeta) {
        if (p_State == State::ReadOnly && ::geteuid() != 0) {
            m_locked = QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        const QByteArray punto = QFile::encodeName(m_path);
        const unsigned long flags = p_State == State::ReadOnly ? MS_RDONLY : 0;
        m_mounted = ::mount("tmpfs", punto.constData(), "tmpfs", flags, "size=64k") == 0;
        if (!m_mounted && p_State == State::ReadOnly) m_immutable = immutable(true);
        if (m_mounted && p_State == State::Full) {
            QFile relleno(m_path + QStringLiteral("/relleno"));
            if (relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                while (relleno.write(QByteArray(4096, '\0')) > 0) {
                }
        }
    }
    ~SmallDisk() {
        if (m_immutable) immutable(false);
        if (m_locked)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (m_mounted) ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ready() const { return m_mounted || m_locked || m_immutable; }
    QString path() const { return m_path; }

  private:
    bool immutable(bool p_booPoner) const {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int marcas = 0;
        bool hecho = ::ioctl(fd, FS_IOC_GETFLAGS, &marcas) == 0;
        if (hecho) {
            marcas = p_booPoner ? (marcas | FS_IMMUTABLE_FL) : (marcas & ~FS_IMMUTABLE_FL);
            hecho = ::ioctl(fd, FS_IOC_SETFLAGS, &marcas) == 0;
        }
        ::close(fd);
        return hecho;
    }

    TempFolder m_dir;
    QString m_path;
    bool m_mounted = false;
    bool m_locked = false;
    bool m_immutable = false;
};

}  // namespace tessal_test
