// Custom format files: loaded, a record built from no values for every
// format and read back, the file saved and loaded again.
#include "FuzzSupport.h"
#include "Seeds.h"
#include "recordformat/FormatosPersonalizados.h"

using recordformat::Valores;

namespace {
const fuzz::SeedMaker seeds(fuzz::writeCustomFormatSeeds);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    recordformat::clsFPFichero fichero;
    // A file that is refused is an ordinary outcome and ends this input.
    if (!fichero.booCargar(fuzz::file(QStringLiteral("f.ini"), fuzz::bytes(data, size)))) return 0;
    for (const auto& formato : fichero.colFormatos()) {
        const QString registro = fichero.strGenerarRegistro(formato->strNombre, Valores());
        Valores valores, errores, filas;
        QString nombre;
        (void)fichero.booRecuperarValoresRegistro(registro, valores, nombre, true, true, &errores);
        // Set again because the call above was handed the same variable and may have changed it.
        nombre = formato->strNombre;
        (void)fichero.booFTO_MAC(registro, valores, nombre, true);
        fichero.ObtenerDatosFormato(formato->strNombre, filas);
    }
    // Creating the copy empty clears what an earlier input left under that name.
    const QString copia = fuzz::file(QStringLiteral("g.ini"), QByteArray());
    if (fichero.booGuardar(copia)) {
        // A new object, so the reload starts without the formats already held by the first one.
        recordformat::clsFPFichero again;
        (void)again.booCargar(copia);
    }
    return 0;
}
