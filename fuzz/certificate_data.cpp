// The certificate print program over a data file a user's main program wrote
// (or anybody else did): the whole run, from its staged definitions in a
// program folder of its own, to the error file and the printed certificates.
#include "FuzzSupport.h"
#include "certificate_print/clsMain.h"
#include "platform/Codec.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/printer/Printer.h"
#include "print_support/clsGestorProgreso.h"
#include "recordformat/clsProcesadorFicheros.h"

#include <QFile>

namespace {

// The program folder, the data file and the parameter file that names it.
struct Programa {
    QString carpeta, datos, parametros, errores;
    Programa() {
        carpeta = fuzz::programFolder(QStringLiteral("MDON"));
        datos = carpeta + QStringLiteral("/DATOS.TXT");
        errores = carpeta + QStringLiteral("/ERRORES.TXT");
        parametros = carpeta + QStringLiteral("/PARAMETROS.INI");
        plat::writeLines(parametros, {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + datos,
                                      QStringLiteral("FICHEROERRORES=") + errores, QStringLiteral("COPIASINTERESADO=1"),
                                      QStringLiteral("IMPRESORA=PDF"), QStringLiteral("IDIOMA=C"),
                                      QStringLiteral("OZK=S")});
        plat::paths::setProgramFolder(carpeta);
    }
};
Programa& programa() {
    static Programa p;
    return p;
}

// Two certificates of every record format's empty line, and one whose boxes
// hold values.
const fuzz::SeedMaker seeds([](const QString& folder) {
    fuzz::Input quiet;
    recordformat::clsProcesadorFicheros p;
    if (!p.booFormatos_Cargar(fuzz::stage(QStringLiteral("MDON/_PRN/F_ENT_DON.TXT")))) return;
    QByteArray todo;
    for (int vez = 0; vez < 2; ++vez)
        for (const char* tipo : {"R01", "R04", "R05", "P00IM", "P00N0", "P00MR", "P00TX"})
            todo += plat::encode(p.strMAVAC_FTO(QString::fromLatin1(tipo))) + "\r\n";
    todo += "R01  G53000002FUNDACION\r\nR04               182CZURALDE\r\nR05  11111111H         GARCIA LOPEZ ANA\r\n"
            "P00IM0990+0000000010000\r\nP00TX0991A\r\nP00N00992+000002004\r\nP00MR0993X\r\n";
    QFile f(folder + QStringLiteral("/certificados.txt"));
    if (f.open(QIODevice::WriteOnly)) f.write(todo);
});

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    Programa& p = programa();
    plat::setPdfFolder(fuzz::folder(QStringLiteral("PDF")));
    QFile::remove(p.errores);
    QFile f(p.datos);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(fuzz::bytes(data, size));
    f.close();
    print_support::clsGestorProgreso progreso;
    certificate_print::clsMain run(p.parametros);
    (void)run.booRealizarDeclaraciones(progreso);
    // A run that read the file to its end leaves its error file.
    if (run.resultado() == certificate_print::Resultado::Completa && !QFile::exists(p.errores)) std::abort();
    return 0;
}
