#pragma once
// What the submission manager hands out and calls back: the rows of its
// declaration list, the rows a user selected, and the caller's submission
// object, which the selection window calls for its print and internet
// buttons.
#include <QString>
#include <memory>

#include "common/BFG_BAS.h"
#include "platform/Collection.h"
#include "platform/Error.h"

namespace submission {

class clsVedIdesentacion;

// One row of the list query: its texts keyed by the upper-cased column names,
// amounts already in their screen form.
using FilaDeclaracion = common::BFG_BAS::FilaConsulta;
using FilaDeclaracionPtr = common::BFG_BAS::FilaConsultaPtr;
// The manager's rows (without keys, in query order).
using FilasDeclaracion = common::BFG_BAS::FilasConsulta;
// The very row objects the user selected, in list order, without keys.
using SeleccionDeclaraciones = plat::Collection<FilaDeclaracionPtr>;

// The caller's submission object (the main program's submission run).
// Both calls run inside the selection window's button click, while every
// control of that window is disabled.
class IObjetoPresentacion {
  public:
    virtual ~IObjetoPresentacion() = default;

    // Whether the selection can be submitted with the action, "P" print or
    // "I" internet. On false at least one text goes into p_colMensajes; the
    // window shows the first.
    virtual bool booValidarSeleccion(const SeleccionDeclaraciones& p_colSeleccion, const QString& p_strAccion,
                                     plat::Collection<QString>& p_colMensajes) = 0;

    // Runs the submission and reports its own errors. Sets p_booRecargar once
    // the stored declarations changed (the window then reloads its filters
    // and list). It may unload the selection window and close the manager.
    virtual bool booRealizarPresentacion(const SeleccionDeclaraciones& p_colSeleccion,
                                         const QString& p_strAccion, bool& p_booRecargar,
                                         clsVedIdesentacion& p_objGestor) = 0;

    // The payment-form change of one row, offered only while the manager's
    // booHabilitarFormaPago is on. The main program's object has none: the
    // call fails as a call of a missing member does.
    virtual bool booModificarFormaPago(clsVedIdesentacion& p_objGestor, const FilaDeclaracionPtr& p_Fila) {
        throw plat::err::fault(plat::err::NotSupported);
    }
};

// The caller's bank-data object of the payment-form change: the dialog sets
// the six texts and then asks it to store them.
class IGrabDatosBanco {
  public:
    virtual ~IGrabDatosBanco() = default;
    QString strNif;
    QString strCuenta;
    QString strDC;
    QString strEntidad;
    QString strSucursal;
    QString strIdioma;
    // True when the payment data were stored.
    virtual bool boomem_bas() = 0;
};

}  // namespace submission
