#pragma once
// The number and text rules every program of the system shares; none reads
// the locale, so files and screens read the same on every machine.
#include <QString>
#include <cstdint>

#include "platform/Amount.h"

namespace plat {

// The number at the start of a text ("." decimal point, optional sign and
// exponent); blanks, tabs and line feeds are skipped anywhere; reading stops at
// the first character that cannot continue the number; 0 when there is none.
double leadingNumber(QStringView text);

// Whole-number rounding for conversions to integers: halves go to the even
// neighbour (2.5 -> 2, 3.5 -> 4). Throws plat::Error (overflow) out of range.
int32_t roundToLong(double value);
int16_t roundToInteger(double value);

// Trims blanks (spaces) only: tabs stay.
QString trimBlanks(const QString& s);
QString trimLeftBlanks(const QString& s);
QString trimRightBlanks(const QString& s);

// Character-wise upper and lower case (each character on its own, so the
// length never changes: "ß" stays "ß").
QString upper(const QString& s);
QString lower(const QString& s);

// Fixed patterns: "#0.00" style with `decimals` decimals, "." point, half away
// from zero; `thousands` puts "," every three digits as the "#,##0" patterns.
QString formatFixed(double value, int decimals, bool thousands = false);
// Leading zeros: "0000" style; a negative value keeps its sign in front.
QString formatZeroPadded(int64_t value, int width);

// Whether a text reads whole as a number (no currency signs or thousands
// separators of the locale).
bool isNumeric(QStringView text);

}  // namespace plat
