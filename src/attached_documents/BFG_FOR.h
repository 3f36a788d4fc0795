#pragma once
// The whole-number conversions between database, screen and memory texts
// that the attached documents use.
#include <QString>
#include <cstdint>

namespace attached_documents::BFG_FOR {

// The trimmed text as a whole number, halves to even; 0 for an empty text,
// one that is not a number, or one out of range (after a box).
int32_t lngBAS_VAL(const QString& p_strValor);
// lngBAS_VAL of a screen text.
double lngPAN_VAL(const QString& p_strValor);
// The number's decimal digits; the empty text for 0.
QString strLongVAL_PAN(int32_t p_lngValor);
QString strLongBAS_PAN(const QString& p_strValor);

}  // namespace attached_documents::BFG_FOR
