#pragma once
// One field format of the screen manager: how a kind of screen field is
// typed, shown and read back.
#include <QString>
#include <cstdint>

#include "platform/Collection.h"
#include "platform/Object.h"

namespace screens {

// One format row keyed by column name.
using FilaFormatoPantalla = plat::Collection<QString>;

class clsFormato : public plat::Object {
  public:
    QString strFormato;
    QString strFormatoGenerico;
    bool booSigno = true;
    bool booSeparadoresMiles = false;
    int32_t lngNumeroMaximoDigitos = 0;
    bool booCerosIZQ = false;
    bool booCerosDER = false;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    QString strOtrosCaracteres;
    QString strProhibidos;
    int32_t lngLongitud = 0;
    int32_t lngDecimales = 0;
    bool booPuntoComa = false;
    bool booMostrarCero = false;
    bool booMayusculas = false;

    // Fills the format from one row; false after a fault while reading it
    // (the fault is shown and the next property is read). A wrong row is
    // reported but still loads.
    bool booCargar(const FilaFormatoPantalla& p_Valores);

  private:
    static bool booLeerMarca(const QString& p_strMarca);
};

}  // namespace screens
