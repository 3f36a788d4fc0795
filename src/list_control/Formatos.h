#pragma once
// How the list writes a value: amounts with the pattern "##,##0.00" in the
// system's separators (thousands ".", decimals ","), dates as day/month/year,
// everything else in its plain text form.
#include <QString>
#include <optional>

#include "platform/Amount.h"
#include "platform/jet/Jet.h"

namespace list_control {

// Null and blank give the empty text; a text that is not a number stays as it is.
QString strFormatoImporte(const plat::jet::Field& p_Valor);
// The amount as "##,##0.00" rounds it: the value to two decimals; nothing
// for a value that is not a number. Null and blank count as nothing too.
std::optional<plat::Amount> curImporteRedondeado(const plat::jet::Field& p_Valor);
// An ISO date ("2004-03-01", with or without a time) as "01/03/2004".
QString strFormatoFecha(const plat::jet::Field& p_Valor);

}  // namespace list_control
