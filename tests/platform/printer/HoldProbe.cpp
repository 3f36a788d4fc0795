// A program that is killed in the middle of a document: it draws a page
// into the PDF folder given, says "listo" on its standard output and waits.
// With "named" it runs as on a file system without unnamed files: the
// system refuses it O_TMPFILE, as such a file system does.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/printer/Printer.h"

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kArch = 0;
#endif

// openat with O_TMPFILE answers EOPNOTSUPP; every other call goes through.
bool refuseUnnamedFiles() {
    if (kArch == 0) return false;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) return 2;
    if (std::strcmp(argv[2], "named") == 0 && !refuseUnnamedFiles()) return 4;
    plat::setPdfFolder(QString::fromLocal8Bit(argv[1]));
    auto& p = plat::printer();
    if (!p.select(plat::pdfPrinterName())) return 3;
    p.print(QStringLiteral("a medio escribir"));
    p.newPage();
    p.print(QStringLiteral("segunda hoja"));
    std::puts("listo");
    std::fflush(stdout);
    for (;;) ::pause();
}
