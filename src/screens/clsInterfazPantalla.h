#pragma once
// The bindings of one screen: which control shows which property of which
// object, and the transfers of values between instances and controls.
#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>

#include "objects/InstanciaObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Collection.h"
#include "platform/Object.h"
#include "common/IAlmacenDatos.h"

namespace screens {

class clsGestorPantallas;

// One INTERFACES_PAN row: PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE,
// TIPOCONTROL, FORMATO, ALINEACION, read by position.
using FilaInterfazPantalla = storage::FilaDatosPtr;

enum class ModoTransferencia { PAN_INI = 0, MEM_PAN = 1, PAN_MEM = 2, MEM_GRID = 3, MEM_LIST = 4 };

class clsInterfazPantalla : public plat::Object {
  public:
    QString strPantalla;
    // Rows in table order, keyed by the manager's strClaveCampoInterfaz.
    plat::Collection<FilaInterfazPantalla> Controles;
    // The manager that loaded it; not owned.
    clsGestorPantallas* GestorPantallas = nullptr;

    QString strKey() const { return strPantalla; }

    // The bound values of the instances as screen texts joined by TAB.
    QString strMEM_GRID(objects::DatosObjetos& p_Valores, const objects::clsgestorObjetos& p_GestorObjetos,
                        const clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma);
    // The same texts appended to a list (nothing without one).
    void MEM_LIST(objects::DatosObjetos& p_Valores, const objects::clsgestorObjetos& p_GestorObjetos,
                  const clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma,
                  plat::Collection<QString>* p_colValoresListado);
    // Prepares every bound control from its format.
    bool booPAN_INI(QWidget* p_Form, const objects::clsgestorObjetos& p_GestorObjetos,
                    const QString& p_strIdioma);
    bool booMEM_PAN(QWidget* p_Form, objects::DatosObjetos& p_Valores,
                    const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    bool booPAN_MEM(QWidget* p_Form, objects::DatosObjetos& p_Valores,
                    const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    // The control bound to the object and property; p_Control is set only on success.
    bool booObtenerControl(QWidget* p_Form, const QString& p_strObjeto, const QString& p_strPropiedad,
                           QObject*& p_Control);

  private:
    bool booTransferir(QWidget* p_Form, objects::DatosObjetos& p_Valores,
                       const objects::clsgestorObjetos& p_GestorObjetos, ModoTransferencia p_Modo,
                       QString& p_strTexto, const QString& p_strIdioma,
                       plat::Collection<QString>* p_colValoresListado);
};

using clsInterfazPantallaPtr = std::shared_ptr<clsInterfazPantalla>;

// The INDICE text of a table row as a number: its leading number rounded, 0 when empty.
int32_t lngIndiceFila(const QString& p_strIndice);

}  // namespace screens
