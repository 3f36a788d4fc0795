#pragma once
// The two ways a test makes a disk run out of room: a small file system of
// its own mounted on a folder, and a limit on the length of any file that
// this process (and any program it starts meanwhile) writes.
#include <sys/mount.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <functional>

namespace tessal_test {

// A tmpfs of `size` ("16k") over `folder` while the object lives.
// Mounting needs privileges: see montado().
class DiscoPequeno {
  public:
    DiscoPequeno(const QString& folder, const char* size) : m_punto(QFile::encodeName(folder)) {
        m_montado = ::mount("tmpfs", m_punto.constData(), "tmpfs", 0, (QByteArray("size=") + size).constData()) == 0;
    }
    ~DiscoPequeno() {
        if (m_montado) ::umount2(m_punto.constData(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;
    bool montado() const { return m_montado; }
    // Gives the file system room again (what is on it stays).
    void agrandar(const char* size) {
        if (m_montado)
            ::mount("tmpfs", m_punto.constData(), "tmpfs", MS_REMOUNT, (QByteArray("size=") + size).constData());
    }

  private:
    QByteArray m_punto;
    bool m_montado = false;
};

// While the object lives, a write past `bytes` of any file fails (EFBIG) as
// on a full disk; programs started meanwhile inherit the limit.
class LimiteEscritura {
  public:
    explicit LimiteEscritura(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_antes);
        m_senal = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_antes;
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteEscritura() { levantar(); }
    LimiteEscritura(const LimiteEscritura&) = delete;
    LimiteEscritura& operator=(const LimiteEscritura&) = delete;
    void levantar() {
        if (m_levantado) return;
        ::setrlimit(RLIMIT_FSIZE, &m_antes);
        ::signal(SIGXFSZ, m_senal);
        m_levantado = true;
    }

  private:
    rlimit m_antes{};
    void (*m_senal)(int) = nullptr;
    bool m_levantado = false;
};

// The two ways, for a table of cases.
enum class SinSitio { DiscoPequeno, EscrituraLimitada };
inline const char* nombre(SinSitio forma) {
    return forma == SinSitio::DiscoPequeno ? "a small file system" : "a write refused past a file size";
}

// Runs `ejecutar`, a program that prints into `carpeta`, with too little
// room in the way given (16 KB of file system, or no file past 16 KB: room
// for a program's small files, not for a printed page), and then `comprobar`
// while `carpeta` is still as the program left it. False when the way
// cannot be set up on this machine.
template <class R>
bool sinSitio(SinSitio forma, const QString& carpeta, const std::function<R()>& ejecutar,
              const std::function<void(const R&)>& comprobar) {
    if (forma == SinSitio::DiscoPequeno) {
        DiscoPequeno disco(carpeta, "16k");
        if (!disco.montado()) return false;
        comprobar(ejecutar());
        return true;
    }
    const R hecho = [&] {
        LimiteEscritura limite(16 * 1024);
        return ejecutar();
    }();
    comprobar(hecho);
    return true;
}

}  // namespace tessal_test
