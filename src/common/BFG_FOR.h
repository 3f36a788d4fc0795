#pragma once
// Number texts taken apart into sign, integer digits and decimal digits, and
// amounts put together from those digits, without the locale's formats.
#include <QString>
#include <cstdint>

#include "platform/Amount.h"

namespace common::BFG_FOR {

// The digits of the text, "0" when it has none.
QString strEliminarCaracteresNoNumericos(const QString& p_strTexto);
QString strEliminarCerosIzquierda(const QString& p_strTexto);
QString strEliminarCerosDerecha(const QString& p_strTexto);

// Splits at the last occurrence of the separator: sign "+" or "-", integer
// digits without leading zeros and decimal digits without trailing zeros,
// "0" for a zero part.
void voidTrocearNumero(const QString& p_strNumero, QString& p_strSigno, QString& p_strEntero,
                       QString& p_strDecimal, const QString& p_strSeparador);
// Splits as typed into a numeric box: "," is the decimal separator unless the
// text has no "," and exactly one "."; zeros stay and empty parts stay empty.
void booTrocearNumero(const QString& p_strNumero, QString& p_strSigno, QString& p_strEntero,
                      QString& p_strDecimal);

// "-1.234,50" gives "-1234.5": the last non-digit is the decimal separator.
QString strFormalizarValorBaseDatos(const QString& p_strTexto);

// base ^ exponent; 1 for 0, 0 for a negative exponent or a result too large.
double lngPotencia(int32_t p_lngBase, int16_t p_intExponente);

// The fraction given by its digits, rounded half up to the decimals, as a
// number text with "." ("0.46", "1" when the rounding carries).
QString strRedondearDecimales(const QString& p_strDecimales, int16_t p_intDecimales);

// Kind "E": two decimals; any other kind: whole units.
plat::Amount curCrearCurrency(const QString& p_strSigno, const QString& p_strEntero,
                              const QString& p_strDecimal, const QString& p_strTipo);
plat::Amount curBAS_VAL(const QString& p_strNumero, const QString& p_strTipo);

// Puts the separator n characters from the right: "12345" gives "123.45", "5" gives "0.05".
QString insertarseparadordecimales(const QString& p_strTexto, const QString& p_strSeparador,
                                   int16_t p_intDecimales);

// A fixed-width file amount; kind "E" has two implied decimals.
double curFic_VAL(const QString& p_strTexto, const QString& p_strTipo);

}  // namespace common::BFG_FOR
