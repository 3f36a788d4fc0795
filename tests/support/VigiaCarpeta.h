#pragma once
// What happened to the files of one folder while the object watched it,
// told by the kernel (inotify) event by event, so that a file that lived a
// moment between two looks still counts: how many were made there, and the
// most that stood there at once.
#include <sys/inotify.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cerrno>

namespace tessal_test {

class VigiaCarpeta {
  public:
    explicit VigiaCarpeta(const QString& carpeta) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0) return;
        if (::inotify_add_watch(m_fd, QFile::encodeName(carpeta).constData(),
                                IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        for (const QString& f : QDir(carpeta).entryList(QDir::Files | QDir::Hidden)) m_presentes.insert(f);
        m_maximo = static_cast<int>(m_presentes.size());
    }
    ~VigiaCarpeta() {
        if (m_fd >= 0) ::close(m_fd);
    }
    VigiaCarpeta(const VigiaCarpeta&) = delete;
    VigiaCarpeta& operator=(const VigiaCarpeta&) = delete;

    // False when the kernel gives no such watch here.
    bool vigilando() const { return m_fd >= 0; }

    struct Cuenta {
        int hechos = 0;   // files made or moved into the folder
        int maximo = 0;   // the most that stood there at once
        QStringList quedan;
        bool completa = true;  // false when the kernel dropped events
    };
    // Takes in the events so far.
    Cuenta cuenta() {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = m_fd >= 0 ? ::read(m_fd, buffer, sizeof buffer) : -1;
            if (n <= 0) break;
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                if (e->mask & IN_Q_OVERFLOW) m_cuenta.completa = false;
                if (e->len == 0 || (e->mask & IN_ISDIR)) continue;
                const QString nombre = QFile::decodeName(QByteArray(e->name));
                if (e->mask & (IN_CREATE | IN_MOVED_TO)) {
                    if (!m_presentes.contains(nombre)) ++m_cuenta.hechos;
                    m_presentes.insert(nombre);
                } else {
                    m_presentes.remove(nombre);
                }
                m_maximo = std::max(m_maximo, static_cast<int>(m_presentes.size()));
            }
        }
        m_cuenta.maximo = m_maximo;
        m_cuenta.quedan = QStringList(m_presentes.begin(), m_presentes.end());
        m_cuenta.quedan.sort();
        return m_cuenta;
    }

  private:
    int m_fd = -1;
    QSet<QString> m_presentes;
    int m_maximo = 0;
    Cuenta m_cuenta;
};

}  // namespace tessal_test
