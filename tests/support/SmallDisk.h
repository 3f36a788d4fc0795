#pragma once
// A folder that cannot take a file, as a user's diskette or stick can be: a
// small file system of the test's own filled to the last byte, or one that
// is read-only (for a user who is not root, a folder without write
// permission is the same). Mounting needs the right to mount; where it is
// missing, ready() answers false and the test skips.
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include "support/TestSupport.h"

namespace tessal_test {

class SmallDisk {
  public:
    enum class State { Full, ReadOnly };
    explicit SmallDisk(State p_State) {
        if (p_State == State::ReadOnly && ::geteuid() != 0) {
            m_locked = QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        const QByteArray punto = QFile::encodeName(m_dir.path());
        const unsigned long flags = p_State == State::ReadOnly ? MS_RDONLY : 0;
        m_mounted = ::mount("tmpfs", punto.constData(), "tmpfs", flags, "size=64k") == 0;
        if (m_mounted && p_State == State::Full) {
            QFile relleno(m_dir.file(QStringLiteral("relleno")));
            if (relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                while (relleno.write(QByteArray(4096, '\0')) > 0) {
                }
        }
    }
    ~SmallDisk() {
        if (m_locked)
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ready() const { return m_mounted || m_locked; }
    QString path() const { return m_dir.path(); }

  private:
    TempFolder m_dir;
    bool m_mounted = false;
    bool m_locked = false;
};

}  // namespace tessal_test
