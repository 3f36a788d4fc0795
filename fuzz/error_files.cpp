// The print programs' error files read back after a run: any bytes, read
// with either program's error format, give an answer and never a fault.
#include "FuzzSupport.h"
#include "submission_run/FicheroErrores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::Input input;
    static const QString definiciones[] = {fuzz::stage(QStringLiteral("MODIMP/_PRN/F_LOG.TXT")),
                                           fuzz::stage(QStringLiteral("MDON/_PRN/F_LOG_DON.TXT"))};
    const QString fichero = fuzz::file(QStringLiteral("ERRORES.TXT"), fuzz::bytes(data + 1, size - 1));
    const submission_run::LecturaErrores r = submission_run::LeerFicheroErrores(fichero, definiciones[data[0] % 2]);
    // A grave line is never taken for a clean, complete file.
    if (r.booGrave && !r.booConLineas) __builtin_trap();
    return 0;
}
