// A print program's parameter configuration and the parameter INI it reads
// (joined by the separator): loaded, read, validated, every value asked for.
#include "FuzzSupport.h"
#include "print_support/clsGestorParametros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const auto [configuracion, parametros] = fuzz::split(fuzz::bytes(data, size));
    print_support::clsGestorParametros gestor;
    // Nobody is there to fill the entry dialog.
    gestor.setDialogo([](const print_support::LineasConfiguracion&, bool& aceptado, QString&) {
        aceptado = false;
        return false;
    });
    if (!gestor.booCargar_FicConfiguracion(fuzz::file(QStringLiteral("PAR_ENTRADA.TXT"), configuracion))) return 0;
    bool aceptado = false;
    if (!gestor.booCargar_FicParametros(fuzz::file(QStringLiteral("PARAMETROS.INI"), parametros), aceptado))
        return 0;
    QString error;
    (void)gestor.booValidarParametros(error);
    for (const auto& linea : gestor.colConfiguracion()) {
        const QString nombre = linea->item(print_support::campo_parametro::Nombre);
        (void)gestor.strParametro(nombre);
        (void)gestor.lngParametro(nombre);
    }
    for (int16_t i = 0; i < 12; ++i) (void)gestor.strParametroCont(i);
    (void)gestor.BooOzk();
    return 0;
}
