#pragma once
// One note of a record correction: a field test that failed, and the value
// that replaced the field when it was corrected.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Object.h"

namespace recordformat {

class clsInformeNota : public plat::Object {
  public:
    QString strFormato;
    QString strCampo;
    QString strDescripcionCampo;
    int32_t lngContador = 0;
    int32_t lngFila = 0;
    QString strValor;
    int32_t lngError = 0;  // 1 missing value, 2 wrong content, 3 wrong prefix or suffix
    QString strDesCas;
    QString strDesEus;
    bool booCorregido = false;
    QString strValorCorregido;
};

using clsInformeNotaPtr = std::shared_ptr<clsInformeNota>;

}  // namespace recordformat
