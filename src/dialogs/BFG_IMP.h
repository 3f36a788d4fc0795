#pragma once
// One line of text on the current printer, in a fixed-pitch font.
#include <QString>
#include <cstdint>

namespace dialogs::BFG_IMP {

// Prints the text at the printer's current position in "Courier New" (or
// "Courier" where that is missing) and ends the line. The caller counts lines,
// starts pages and ends the document. Shows nothing.
void ImprimirCadena(bool p_booNegrita, const QString& p_strCadena, int32_t p_lngTamano);

}  // namespace dialogs::BFG_IMP
