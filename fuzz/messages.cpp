// The print programs' message files: loaded, then every code looked up in
// both languages.
#include "FuzzSupport.h"
#include "print_support/clsGestorMensajes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    print_support::clsGestorMensajes gestor;
    gestor.setStrFicheroMensajes(fuzz::file(QStringLiteral("MENSAJES.TXT"), fuzz::bytes(data, size)));
    if (!gestor.booCargarTabla()) return 0;
    for (const QString& tipo : {QStringLiteral("GRV"), QStringLiteral("AVI"), QStringLiteral("MEN")})
        for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")})
            (void)gestor.strMensaje(QStringLiteral("090"), tipo, idioma);
    return 0;
}
