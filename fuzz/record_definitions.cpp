// Record-format definition files: loaded, every format's empty record built,
// verified and split, the formats listed, saved and loaded again.
#include "FuzzSupport.h"
#include "recordformat/clsProcesadorFicheros.h"

#include <cstdlib>

using recordformat::Valores;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const QString path = fuzz::file(QStringLiteral("def.txt"), fuzz::bytes(data, size));
    recordformat::clsProcesadorFicheros p;
    // A file the loader turns down is a normal end of the run: everything below needs loaded
    // formats.
    if (!p.booFormatos_Cargar(path)) return 0;
    Valores resumen;
    p.ResumenFormatos(resumen);
    // The collection counts from 1, so item(i) runs from 1 up to and including count().
    for (int i = 1; i <= p.colFormatos().count(); ++i) {
        const QString nombre = p.colFormatos().item(i)->strNombre();
        const QString vacio = p.strMAVAC_FTO(nombre);
        Valores errores, valores, lista;
        (void)p.booVerificarRegistro(vacio, errores);
        (void)p.booDescomponerRegistroDatos(vacio, valores);
        (void)p.strFormato(vacio);
        (void)p.strGenerarRegistroValDefecto(nombre);
        (void)p.booGridCampos_Formato(nombre, lista);
    }
    // The empty file supplies the path, which the save then writes to.
    const QString saved = fuzz::file(QStringLiteral("def2.txt"), QByteArray());
    if (p.booFormatos_Guardar(saved)) {
        // The saved text goes into a second object, so formats left from the first load cannot mix
        // with those read back.
        recordformat::clsProcesadorFicheros again;
        (void)again.booFormatos_Cargar(saved);
    }
    return 0;
}
