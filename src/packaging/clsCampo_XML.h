#pragma once
// One element of the internet filing format: where its value comes from and
// how it is marked.
#include <QString>
#include <cstdint>

namespace packaging {

struct clsCampo_XML {
    QString strNombre;
    int32_t lngContador = 0;  // the value is looked up under "K_" and this number
    QString strVDefecto;      // "V": always empty; other non-empty text: a fixed value
    QString strObjeto;
    QString strPropiedad;
    bool booImprimible = false;
    bool booTratable = false;
    QString strFTO_XML;  // "STR", "COD", "NUM" or "CUR"
    int32_t lngLongitud = 0;
};

}  // namespace packaging
