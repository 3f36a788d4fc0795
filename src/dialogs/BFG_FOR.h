#pragma once
// Amounts as the lists and screens show them and as the database stores them.
#include <QString>
#include <cstdint>

#include "platform/Amount.h"
#include "platform/Value.h"

namespace dialogs::BFG_FOR {

// Kind "E" keeps 2 decimals, any other kind none. The database text has "."
// and no superfluous zeros ("1234.57", "1235", "0").
QString strCurrencyVAL_BAS(plat::Amount p_curValor, const QString& p_strTipo);
// Grouped by "." with "," and 2 decimals (none for kind "P"); zero is empty.
QString strCurrencyVAL_PAN(plat::Amount p_curValor, const QString& p_strTipo);
// From a text as stored or typed.
QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strTipo);
// Sign ("-" or nothing), integer digits (grouped when asked), and the
// decimals cut or filled to n; zero is the empty text.
QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                         int16_t p_intDecimales, bool p_booSeparadorMiles);
// Every character counts as a digit: pass integer digits only.
QString strIncorporarSeparadoresDeMiles(const QString& p_strNumero, const QString& p_strSeparador);
// The text trimmed, "0" when empty.
QString strCeroSiVacio(const QString& p_strTexto);

}  // namespace dialogs::BFG_FOR

namespace dialogs::BFG_STR {

// The text trimmed and fitted to the width with blanks: 10 flush right, 11
// flush left, 12 centred (an odd blank after); a value holding text.
plat::Value varJustificarTexto(const QString& p_strTexto, int16_t p_intAlineacion, int32_t p_lngAncho);

}  // namespace dialogs::BFG_STR
