// The print programs' dictionary files, the object list and the property
// file (joined by the separator), loaded into the object manager through the
// text-file storage; every object is then made and turned into its texts.
#include "FuzzSupport.h"
#include "objects/clsgestorObjetos.h"
#include "print_support/clsInterfazAlmac.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const auto [objetos, propiedades] = fuzz::split(fuzz::bytes(data, size));
    print_support::clsInterfazAlmac almacen;
    almacen.setStrFicheroObjetos(fuzz::file(QStringLiteral("OBJ_OBJ.TXT"), objetos));
    almacen.setStrFicheroPropiedades(fuzz::file(QStringLiteral("OBJ_PRO.TXT"), propiedades));
    objects::clsgestorObjetos gestor;
    (void)gestor.booCargarGestorObjetos(almacen);
    if (!gestor.Objetos()) return 0;
    for (const QString& nombre : gestor.Objetos()->keys()) {
        objects::InstanciaObjeto instancia;
        if (!gestor.booCrearObjeto(nombre, instancia)) continue;
        objects::ValoresMAC fichero, impresion;
        objects::TablaPartidas partidas;
        (void)gestor.booObtenerMAC_FIC(instancia, nombre, fichero);
        (void)gestor.booObtenerMAC_IMP(instancia, nombre, impresion, true);
        (void)gestor.booObtenerTablaPartidas(instancia, nombre, partidas, true);
    }
    return 0;
}
