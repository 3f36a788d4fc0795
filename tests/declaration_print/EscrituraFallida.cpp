// Preloaded into a program that a test starts: every write to a file whose
// name begins with TESSAL_FALLA_ESCRITURA fails with ENOSPC, as a folder
// that has no room left for that one file while others still fit.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool falla(int fd) {
    const char* inicio = std::getenv("TESSAL_FALLA_ESCRITURA");
    if (!inicio || !*inicio) return false;
    char enlace[64], ruta[4096];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
    if (n <= 0) return false;
    ruta[n] = '\0';
    const char* barra = std::strrchr(ruta, '/');
    const char* nombre = barra ? barra + 1 : ruta;
    return std::strncmp(nombre, inicio, std::strlen(inicio)) == 0;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* datos, size_t n) {
    if (falla(fd)) {
        errno = ENOSPC;
        return -1;
    }
    using Escribir = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Escribir>(::dlsym(RTLD_NEXT, "write"));
    return real ? real(fd, datos, n) : -1;
}
