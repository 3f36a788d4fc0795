#pragma once
// Conversions of one value between its forms: database text (BAS), memory
// value of an object instance (MEM), screen text (PAN) and file text (FIC).
//
// Screen texts carry "," as decimal separator and "." as thousands separator;
// database and file texts carry "." as decimal point and no grouping. Nothing
// here reads the locale. Every member traps its own faults: those with a
// failure title show the fault in an information box so titled and carry on
// with their next step; the date, time, separator and digit members stay
// silent. Nothing is thrown to the caller.
#include <QString>
#include <cstdint>

#include "platform/Amount.h"
#include "platform/Value.h"

namespace common::FuncConversionYColecciones {

// ---- Database to memory ----

// Trimmed; kind "FEC" reads a yyyy-mm-dd date column (strFechaBAS_MEM);
// otherwise a positive length cuts the text (trimmed again).
QString strStringBAS_MEM(const QString& p_strTexto, int32_t p_lngLongitud, const QString& p_strTipoColumna);
// The leading number of the (cut) text, rounded halves to even; 0 when empty
// or out of range.
int32_t lngLongBAS_MEM(const QString& p_strTexto, int32_t p_lngLongitud);
// True when the trimmed, upper-cased text is "S".
bool booBooleanBAS_MEM(const QString& p_strTexto);
// "." decimal point (the last one), rounded half away from zero to the
// decimals (0 to 4).
plat::Amount curCurrencyBAS_MEM(const QString& p_strTexto, int32_t p_lngDecimales);
// A 10-character yyyy-mm-dd text (any non-digit between the parts) as
// dd-mm-yyyy; any other text gives the empty text.
QString strFechaBAS_MEM(const QString& p_strTexto);

// ---- Memory to database and file ----

// "." decimal point, no grouping, the decimals clamped to 0..4, rounded half
// away from zero; the zero amount gives the empty text.
QString strCurrencyMEM_BAS(plat::Amount p_curValor, int32_t p_lngDecimales);
// The file text of an amount: as strCurrencyMEM_BAS.
QString strCurrencyMEM_FIC(plat::Amount p_curValor, int32_t p_lngDecimales);
// By the value's type: integer (empty for 0), amount (length = decimals),
// text (cut to a positive length), Boolean ("S"/"N"). Other types are
// reported and give the empty text.
QString strValorMEM_BAS(const plat::Value& p_varValor, int32_t p_lngLongitud);
// Trimmed, cut to a positive length and trimmed again.
QString strStringMEM_BAS(const QString& p_strTexto, int32_t p_lngLongitud);
// A date text (any form strNormalizarFecha takes) as yyyy-mm-dd; empty when
// it is not a calendar date.
QString strFechaMEM_BAS(const QString& p_strFecha);
// Drops the first "." (2.50 gives 250).
QString strQuitarPuntoDecimal(const QString& p_strTexto);
// ddmmyyyy (trimmed, exactly 8 characters) as yyyymmdd; otherwise empty.
QString strInvertirFecha(const QString& p_strTexto);

// ---- Memory to screen ----

// Dispatches by the value's type to strLongLNG_PAN, strCurrencyMEM_PAN,
// strStringMEM_PAN or strBooleanMEM_PAN; other types are reported and give
// the empty text.
QString strVariantMEM_PAN(const plat::Value& p_varValor, int32_t p_lngLongitud, int32_t p_lngDecimales,
                          bool p_booMostrarCero, bool p_booCampoCodigo, bool p_booSeparadoresMiles,
                          const QString& p_strTipoGenerico, bool p_booCerosIzquierda, bool p_booCerosDerecha);
QString strStringMEM_PAN(const QString& p_strTexto, int32_t p_lngLongitud, const QString& p_strTipoGenerico,
                         bool p_booCampoCodigo, bool p_booCerosDerecha, bool p_booCerosIzquierda);
QString strLongLNG_PAN(int32_t p_lngValor, int32_t p_lngLongitud, bool p_booMostrarCero,
                       bool p_booSeparadoresMiles, bool p_booCampoCodigo, bool p_booCerosDerecha,
                       bool p_booCerosIzquierda);
// 1234567.891 with separators and 2 decimals gives 1.234.567,89. Decimals
// clamped to 0..4; the exact zero amount without show zero gives empty.
QString strCurrencyMEM_PAN(plat::Amount p_curValor, bool p_booSeparadoresMiles, int p_intDecimales,
                           bool p_booMostrarCero);
QString strBooleanMEM_PAN(bool p_booValor);

// ---- Screen to memory ----

// Memory type "CUR", "LNG", "STR" or "BOO"; trims the caller's text in place
// (and, for "CUR" with point to comma, writes the converted text back).
plat::Value varVariantPAN_MEM(QString& p_strTexto, const QString& p_strTipoMemoria, int32_t p_lngLongitud,
                              int32_t p_lngDecimales, const QString& p_strTipoGenerico, bool p_booPuntoAComa,
                              bool p_booSigno);
// Sign from the first character, "," decimal separator, every other
// character skipped (thousands separators among them), at most four decimal
// digits, rounded half away from zero to the decimals.
plat::Amount curCurrencyPAN_MEM(const QString& p_strTexto, int32_t p_lngDecimales);
// The leading number rounded halves to even; a text grouped in thousands
// ("1.234.567", "1.234.567-") reads as the number it shows.
int32_t lngLongPAN_MEM(const QString& p_strTexto);
QString strStringPAN_MEM(const QString& p_strTexto, int32_t p_lngLongitud, const QString& p_strTipoGenerico);
bool booBooleanPAN_MEM(const QString& p_strTexto);
// A text with exactly one "." and no "," gets "," in its place.
QString strPuntoAComa(const QString& p_strTexto);

// ---- Amount building blocks ----

// Groups every character in threes from the right with the thousands
// separator; a leading "-" comes back after the digits (1.234.567-).
QString PonerSeparadoresMiles(const QString& p_strTexto);
void SepararNumeroEnPartes(const QString& p_strTexto, const QString& p_strSeparador, QString& p_strSigno,
                           QString& p_strEntero, QString& p_strDecimales, int p_intMaximoDecimales);
// Half away from zero to 0..4 decimals.
plat::Amount curRedondear(plat::Amount p_curValor, int p_intDecimales);

// How curFormarCurrency reports an integer part too large for an amount.
enum class AvisoDesbordamiento {
    Pantalla,   // "Importe demasiado grande", box without title
    Principal,  // the overflow description under "Formar Currency"
};
// Integer digits plus decimal digits (as a fraction), negated for the sign
// "-". An amount too large is reported and gives 0.
plat::Amount curFormarCurrency(const QString& p_strSigno, const QString& p_strEntero,
                               const QString& p_strDecimales,
                               AvisoDesbordamiento p_aviso = AvisoDesbordamiento::Pantalla);

bool booSoloDigitos(const QString& p_strTexto);
// Always ",".
QString strSeparadorDecimal();
// "." (the one of "." and "," that is not the decimal separator).
QString strSeparadorMiles();

// ---- Dates and times ----

// Day, month and year of a date text: 6 or 8 digits read as ddmmyy[yy],
// otherwise digit runs separated by "-", "/" or "."; years 0..50 become
// 2000..2050 and 51..99 1951..1999.
void DescomponerFecha(const QString& p_strFecha, int32_t& p_lngDia, int32_t& p_lngMes, int32_t& p_lngAnio);
// A calendar date written dd-mm-yyyy; otherwise empty.
QString strFormatearFecha(const QString& p_strFecha);
// Any date text the user may type as dd-mm-yyyy; empty unless it names a day
// of the calendar (31 February is refused).
QString strNormalizarFecha(const QString& p_strFecha);
void DescomponerHora(const QString& p_strHora, int32_t& p_lngHoras, int32_t& p_lngMinutos,
                     int32_t& p_lngSegundos);
// hh:mm:ss; empty when not a time of day.
QString strNormalizarHora(const QString& p_strHora);

}  // namespace common::FuncConversionYColecciones
