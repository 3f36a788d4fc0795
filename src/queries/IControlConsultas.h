#pragma once
// The shapes that the query engine shares with its window, its sort-order
// dialog and the callback object that a window hands it.
#include <QString>
#include <memory>
#include <optional>

#include "platform/Amount.h"
#include "platform/Collection.h"

namespace queries {

// The shown texts of the visible columns of one result row, keyed by the
// column's name in the saved query, in output order.
using FilaConsulta = plat::Collection<QString>;

// One total of a search: a column's running total, or an extra total of the
// callback object. TIPO "IMP" shows the value as an amount; an extra total
// that comes without one is given "IMP".
struct TotalConsulta {
    plat::Amount VALOR;
    QString DESCRIPCION;
    std::optional<QString> TIPO;
};
using TotalesConsulta = plat::Collection<TotalConsulta>;

// One sort key: a column name and "ASC" or "DESC" (a key read from the INI
// holds whatever text the INI had).
struct CampoOrden {
    QString CAMPO;
    QString TIPO_ORDEN;
};
// A sort order, first key first. Shared: the sort-order dialog edits the
// engine's own list.
using OrdenConsulta = plat::Collection<CampoOrden>;
using OrdenConsultaPtr = std::shared_ptr<OrdenConsulta>;

// A field offered as a sort key: its column name and its caption in the
// engine's language (none for a language other than "C" or "E").
struct CampoOrdenable {
    QString CAMPO;
    std::optional<QString> DESCRIPCION;
};
using CamposOrdenables = plat::Collection<CampoOrdenable>;
using CamposOrdenablesPtr = std::shared_ptr<CamposOrdenables>;

// What a window adds to a search: the engine calls it while it lists the
// rows. Each member traps its own failures, so none reaches the engine.
class IControlConsultas {
  public:
    virtual ~IControlConsultas() = default;
    // Once per search, before the query runs.
    virtual void IniciarConsulta() = 0;
    // Once per row, before the row is listed; the row is listed as the
    // member leaves it.
    virtual void ElementoListado(FilaConsulta& p_colElemento) = 0;
    // Once after the last row, when rows were counted and nothing failed;
    // the member appends its totals.
    virtual void ObtenerTotalesAdicionales(TotalesConsulta& p_colTotales) = 0;
};

}  // namespace queries
