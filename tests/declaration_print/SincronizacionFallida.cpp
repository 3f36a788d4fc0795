// Preloaded into a program that a test starts: fsync and fdatasync of the
// file or folder whose path ends with TESSAL_FALLA_SYNC fail with EIO, as a
// disk that cannot keep what was written says at the moment it is forced.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool falla(int fd) {
    const char* fin = std::getenv("TESSAL_FALLA_SYNC");
    if (!fin || !*fin) return false;
    char enlace[64], ruta[4096];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
    if (n <= 0) return false;
    ruta[n] = '\0';
    const size_t largo = std::strlen(fin);
    return size_t(n) >= largo && std::strcmp(ruta + n - largo, fin) == 0;
}

using Sincronizar = int (*)(int);

int llamar(const char* nombre, int fd) {
    if (falla(fd)) {
        errno = EIO;
        return -1;
    }
    const auto real = reinterpret_cast<Sincronizar>(::dlsym(RTLD_NEXT, nombre));
    return real ? real(fd) : 0;
}

}  // namespace

extern "C" int fsync(int fd) {
    return llamar("fsync", fd);
}

extern "C" int fdatasync(int fd) {
    return llamar("fdatasync", fd);
}
