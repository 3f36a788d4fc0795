// The declaration print program over a data file a user's main program
// wrote (or anybody else did): the whole run, from its staged definitions in
// a program folder of its own, to the error file or the printed copies.
#include "FuzzSupport.h"
#include "declaration_print/clsMain.h"
#include "platform/Codec.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/printer/Printer.h"
#include "print_support/clsGestorProgreso.h"
#include "recordformat/clsProcesadorFicheros.h"

#include <QFile>

namespace {

// The program folder, the data file and the parameter files that name it:
// one run prints both copies (donors loaded by name, for the barcode lines),
// the others no administration copy (donor lines read on their bytes by the
// run's plan), of a data file in Windows-1252 or in code page 850.
struct Programa {
    QString carpeta, datos, errores;
    QString parametros[3];
    Programa() {
        carpeta = fuzz::programFolder(QStringLiteral("MODIMP"));
        datos = carpeta + QStringLiteral("/DATOS.TXT");
        errores = carpeta + QStringLiteral("/ERRORES.TXT");
        const char* const variantes[3][3] = {
            {"PARAMETROS.INI", "1", "ANSI"}, {"PARAMETROS_INTERESADO.INI", "0", "ANSI"}, {"PARAMETROS_OEM.INI", "0", "ASCII"}};
        for (int i = 0; i < 3; ++i) {
            parametros[i] = carpeta + QLatin1Char('/') + QLatin1String(variantes[i][0]);
            plat::writeLines(parametros[i],
                             {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + datos,
                              QStringLiteral("FICHEROERRORES=") + errores, QStringLiteral("FICHEROINTERNET="),
                              QStringLiteral("COPIASINTERESADO=1"),
                              QStringLiteral("COPIASADMINISTRACION=") + QLatin1String(variantes[i][1]),
                              QStringLiteral("IMPRESORA=PDF"), QStringLiteral("IDIOMA=C"), QStringLiteral("OZK=S"),
                              QStringLiteral("TIPO_CARACTERES=") + QLatin1String(variantes[i][2])});
        }
        plat::paths::setProgramFolder(carpeta);
    }
};
Programa& programa() {
    static Programa p;
    return p;
}

// Every record format's empty line, in the order of a collective file.
const fuzz::SeedMaker seeds([](const QString& folder) {
    fuzz::Input quiet;
    recordformat::clsProcesadorFicheros p;
    if (!p.booFormatos_Cargar(fuzz::stage(QStringLiteral("MODIMP/_PRN/F_ENT.TXT")))) return;
    QByteArray todo;
    for (const char* tipo : {"0", "1", "2", "2", "8", "1", "2", "8", "6"})
        todo += plat::encode(p.strMAVAC_FTO(QString::fromLatin1(tipo))) + "\r\n";
    QFile f(folder + QStringLiteral("/vacios.txt"));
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
    // By the input's length, so that a crash replays on its own input.
    declaration_print::clsMain run(p.parametros[size % 3], &progreso);
    (void)run.booRealizarDeclaraciones();
    return 0;
}
