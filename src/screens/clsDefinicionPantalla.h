#pragma once
// The captions of one screen in both languages.
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/Collection.h"
#include "platform/Object.h"
#include "common/IAlmacenDatos.h"

namespace screens {

// One DEFINICIONES_PAN row: PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS,
// TIPOCONTROL, read by position.
using FilaDefinicionPantalla = storage::FilaDatosPtr;

class clsDefinicionPantalla : public plat::Object {
  public:
    QString strKey() const { return strPantalla; }
    QString strPantalla;
    // Rows without key, in table order.
    plat::Collection<FilaDefinicionPantalla> Controles;

    // Captions the window in Basque for "E", in Castilian otherwise, after
    // centring it on the screen when asked. Always false.
    bool booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma, bool p_booCentrar);
};

using clsDefinicionPantallaPtr = std::shared_ptr<clsDefinicionPantalla>;

}  // namespace screens
