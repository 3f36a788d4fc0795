// Page-definition files of the page printer: loaded and listed page by page
// and field by field.
#include "FuzzSupport.h"
#include "print_support/ClsProcesadorImpresion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    print_support::ClsProcesadorImpresion procesador;
    if (!procesador.booCargar(fuzz::file(QStringLiteral("DEF_IMP.TXT"), fuzz::bytes(data, size)))) return 0;
    const int32_t paginas = procesador.lngNumPaginas();
    for (int16_t p = 1; p <= paginas && p < 1000; ++p) {
        (void)procesador.strPaginaGrid(p);
        const QString codigo = procesador.strCodigoPagina(p);
        const int32_t campos = procesador.lngNumCampos(codigo);
        for (int32_t c = 1; c <= campos; ++c) (void)procesador.strCamposGrid(codigo, c);
    }
    return 0;
}
