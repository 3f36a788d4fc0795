/*
 * Converts values between the texts of the database, files and screen and the typed values held in
 * memory: amounts, whole numbers, booleans, dates and times. Amounts are handled as a signed count
 * of ten-thousandths; plain texts take a short route, and the rest are split into sign, whole part
 * and decimals, assembled and rounded. Dates pass through one normaliser that gives day-month-year
 * or an empty text. The decimal separator is shared state read by the amount routines, and the
 * thousands separator follows from it. Results are declared outside plat::trap or plat::quietly,
 * so after a fault the caller gets the last value assigned, often zero or empty.
 */
#include "common/FuncConversionYColecciones.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace common::FuncConversionYColecciones {

using plat::Amount;
using plat::trimBlanks;
using plat::upper;

namespace {

void avisarTipoNoTratable(const QString& tipo) {
    plat::msgBox(QStringLiteral("Variable de tipo no tratable '") + tipo + QLatin1Char('\''),
                 plat::mb::Information, QString());
}

bool esDigito(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Callers often limit to -1..5 first; here -1 ends as 0 and 5 as 4, the finest step an amount
// holds.
int acotarDecimales(int decimales) {
    return std::clamp(decimales, 0, 4);
}

// Thrown so that the enclosing plat::trap, or the catch in curFormarCurrency, ends the conversion.
[[noreturn]] void desbordamiento() {
    throw plat::err::fault(plat::err::Overflow);
}

// The leading number of a text, also taking "&H" (hexadecimal) and "&O"
// (octal) integers; those up to 16 bits read signed as 16-bit values, those up
// to 32 bits as 32-bit values: "&HFFFF" is -1, "&H10000" is 65536.
double numeroInicial(const QString& texto) {
    qsizetype i = 0;
    auto blanco = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
               c == QLatin1Char('\r');
    };
    while (i < texto.size() && blanco(texto[i])) ++i;
    // Two characters are required before the second is read, so a lone "&" falls through to the
    // ordinary reading.
    if (i + 1 < texto.size() && texto[i] == QLatin1Char('&')) {
        QChar base = texto[i + 1].toUpper();
        int radix = base == QLatin1Char('H') ? 16 : base == QLatin1Char('O') ? 8 : 0;
        if (radix != 0) {
            quint64 v = 0;
            bool digitos = false;
            for (qsizetype j = i + 2; j < texto.size(); ++j) {
                // Blanks between the digits are skipped: "&H1 0" reads as 16.
                if (blanco(texto[j])) continue;
                int d = texto[j].unicode() < 128
                            ? QStringLiteral("0123456789ABCDEF").indexOf(texto[j].toUpper())
                            : -1;
                // Ends at the first character that is no digit of the base: "&O178" reads only
                // "17", which is 15.
                if (d < 0 || d >= radix) break;
                v = v * radix + static_cast<quint64>(d);
                // Tested after each digit, so the 64-bit accumulator cannot wrap before the limit
                // is noticed.
                if (v > 0xFFFFFFFFULL) desbordamiento();
                digitos = true;
            }
            if (!digitos) return 0.0;
            // Going through the unsigned type of the same width keeps the bit pattern: "&H8000"
            // becomes -32768, and "&HFFFFFFFF" in the next step -1.
            if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
            return static_cast<int32_t>(static_cast<uint32_t>(v));
        }
    }
    return plat::leadingNumber(texto);
}

// A whole number grouped in thousands as the screen shows it: "1.234.567",
// an optional decimal part after ",", a minus before or after the digits
// ("1.234.567-" is how grouped negative numbers are shown). Answers the value,
// or nothing when the text is not written that way.
std::optional<double> numeroAgrupado(const QString& texto) {
    // A first group with a leading zero ("0.500") is a decimal, not a grouping.
    static const QRegularExpression patron(
        QStringLiteral("^([+-]?)((?:[1-9][0-9]{0,2}(?:\\.[0-9]{3})+)|[0-9]+)(?:,([0-9]*))?(-?)$"));
    QString t = trimBlanks(texto);
    auto m = patron.match(t);
    if (!m.hasMatch()) return std::nullopt;
    bool grupos = m.captured(2).contains(QLatin1Char('.'));
    bool menosDetras = !m.captured(4).isEmpty();
    // A number without groups or a trailing minus is left to numeroInicial, which the caller uses
    // when nothing is returned.
    if (!grupos && !menosDetras) return std::nullopt;
    // A sign at both ends, as in "-5-", is refused.
    if (menosDetras && !m.captured(1).isEmpty()) return std::nullopt;
    QString numero = m.captured(2).remove(QLatin1Char('.'));
    if (!m.captured(3).isEmpty()) numero += QLatin1Char('.') + m.captured(3);
    bool ok = false;
    double v = numero.toDouble(&ok);
    if (!ok) return std::nullopt;
    return (m.captured(1) == QLatin1String("-") || menosDetras) ? -v : v;
}

// A text of digits as a 32-bit integer; empty or too large gives 0.
int32_t parteFecha(const QString& digitos) {
    // The callers pass runs of digits without a sign, so the value is never negative.
    if (digitos.isEmpty()) return 0;
    bool ok = false;
    qlonglong v = digitos.toLongLong(&ok);
    if (!ok || v > INT32_MAX) return 0;
    return static_cast<int32_t>(v);
}

// Splits runs of digits into up to three parts; any character of the
// separators moves on to the next part, others are skipped.
void partesNumericas(const QString& texto, const QString& separadores, QString partes[3]) {
    // The index stops at the third part: "1-2-3-4" gives "1", "2" and "34", and the array is never
    // overrun.
    int actual = 0;
    for (QChar c : texto) {
        if (esDigito(c))
            partes[actual] += c;
        else if (separadores.contains(c))
            actual = std::min(actual + 1, 2);
    }
}

QString dosDigitos(int32_t v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Integer digits as an amount; throws the platform's overflow when too large,
// a type mismatch when the text is not a number.
Amount importeEntero(const QString& texto) {
    // The parse gives no reason for a failure, so the text is examined again: digits after at most
    // one sign mean too large, anything else is a type mismatch. The emptiness test matters
    // because booSoloDigitos accepts an empty text.
    auto a = Amount::parse(texto);
    if (a) return *a;
    QString t = texto;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    if (!t.isEmpty() && booSoloDigitos(t)) desbordamiento();
    throw plat::err::fault(plat::err::TypeMismatch);
}

// Decimal digits as the fraction they write: "5" is 0.5, "0500" 0.05; a fifth
// digit of 5 or more rounds the fourth up.
Amount importeFraccion(const QString& texto) {
    if (booSoloDigitos(texto)) {
        // Filled on the right because the place of a digit counts: "5" becomes "5000"
        // ten-thousandths.
        QString cuatro = texto.left(4).leftJustified(4, QLatin1Char('0'));
        int64_t raw = cuatro.toLongLong();
        // May carry into a whole unit: "99995" gives 10000, which is 1. Texts coming through
        // importePantalla are already cut to four decimals, so this rounding concerns other
        // callers of curFormarCurrency.
        if (texto.size() > 4 && texto[4].unicode() >= '5') ++raw;
        return Amount::fromRaw(raw);
    }
    // Not plain digits: read as an amount, then shifted once per character.
    auto a = Amount::parse(texto);
    if (!a) throw plat::err::fault(plat::err::TypeMismatch);
    Amount d = *a;
    // Every character costs one division by ten, a sign included.
    for (qsizetype k = 0; k < texto.size(); ++k) d = d.dividedBy(Amount::fromUnits(10));
    return d;
}

// Input from the screen gets a short message; the other route shows the description of the fault
// under a title.
void avisarDesbordamiento(AvisoDesbordamiento aviso, const QString& descripcion) {
    if (aviso == AvisoDesbordamiento::Pantalla)
        plat::msgBox(QStringLiteral("Importe demasiado grande"), plat::mb::Information, QString());
    else
        plat::showFault(QStringLiteral("Formar Currency"), descripcion);
}

// Blanks, then 1 to `maximo` ASCII digits, then blanks: the value, or -1.
int64_t soloDigitos(QStringView texto, int maximo) {
    // No sign is accepted, so -1 cannot be confused with a value. With a maximum of 4, "12345"
    // stops before the "5", which is neither blank nor end, and the text is refused rather than
    // cut. Callers ask for at most 14 digits, which keeps the sum inside 64 bits.
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && p[i] == QLatin1Char(' ')) ++i;
    const qsizetype inicio = i;
    int64_t v = 0;
    while (i < n && esDigito(p[i]) && i - inicio < maximo) v = v * 10 + (p[i++].unicode() - '0');
    if (i == inicio) return -1;
    while (i < n && p[i] == QLatin1Char(' ')) ++i;
    return i == n ? v : -1;
}

// Blanks, 1 to 14 digits, the one-character decimal separator, 1 to 4
// digits, blanks: the amount they write.
std::optional<Amount> conDecimales(const QString& texto, const QString& separador) {
    // A longer separator or a digit could not be told apart by one character search, so such a
    // setting goes the general way.
    if (separador.size() != 1 || esDigito(separador[0])) return std::nullopt;
    const qsizetype coma = texto.indexOf(separador[0]);
    if (coma < 0) return std::nullopt;
    // Views: an amount is read once per donor of a run, without copies.
    const int64_t entero = soloDigitos(QStringView(texto).left(coma), 14);
    // "12 ,5" is refused although soloDigitos would accept the trailing blank; blanks are allowed
    // only around the whole amount.
    if (entero < 0 || (coma > 0 && texto[coma - 1] == QLatin1Char(' '))) return std::nullopt;
    const QStringView resto = QStringView(texto).mid(coma + 1);
    if (resto.isEmpty() || resto[0] == QLatin1Char(' ')) return std::nullopt;
    int64_t fraccion = soloDigitos(resto, 4);
    if (fraccion < 0) return std::nullopt;
    // The value has lost its leading zeros, so the digits are counted in the text: "05" gives 5
    // with two digits, multiplied twice by ten to 500 ten-thousandths, which is 0.05.
    qsizetype cifras = 0;
    while (cifras < resto.size() && esDigito(resto[cifras])) ++cifras;
    for (qsizetype k = cifras; k < 4; ++k) fraccion *= 10;
    // Fourteen digits and four decimals make at most eighteen, which fit the signed 64-bit count.
    return Amount::fromRaw(entero * Amount::Scale + fraccion);
}

// Tries the cheapest reading first. Signed, grouped and irregular texts reach the last route:
// "-1.234,567" with two decimals and a "," separator splits into "-", "1234" and "567", and is
// rounded to -1234.57. An empty text or a fault gives zero.
Amount importePantalla(const QString& texto, int32_t decimales, AvisoDesbordamiento aviso) {
    // Whole numbers in range, as data files hold amounts, need no parts.
    if (const int64_t v = soloDigitos(texto, 14); v >= 0) return Amount::fromUnits(v);
    if (const auto a = conDecimales(texto, strSeparadorDecimal())) return curRedondear(*a, std::clamp(decimales, -1, 5));
    Amount resultado;
    plat::trap(QStringLiteral("PAN->MEM (currency)"), [&] {
        QString t = trimBlanks(texto);
        if (t.isEmpty()) return;
        QString signo, entero, decs;
        // Decimals beyond the fourth are cut here, before any rounding takes place.
        SepararNumeroEnPartes(t, strSeparadorDecimal(), signo, entero, decs, 4);
        Amount a = curFormarCurrency(signo, entero, decs, aviso);
        resultado = curRedondear(a, std::clamp(decimales, -1, 5));
    });
    return resultado;
}

QString importeTextoBase(Amount valor, int32_t decimales, const QString& titulo) {
    QString resultado;
    plat::trap(titulo, [&] {
        // Asked for without thousands separators, so the only separator left to change is the
        // decimal one. Zero is not shown and gives an empty text.
        resultado = strCurrencyMEM_PAN(valor, false, std::clamp(decimales, -1, 5), false);
        QString sep = strSeparadorDecimal();
        if (sep != QLatin1String(".")) resultado.replace(sep, QStringLiteral("."));
    });
    return resultado;
}

// Returned by reference so that strSeparadorDecimal can store its default in the same variable
// that later calls read.
QString& separadorDecimal() {
    static QString separador;
    return separador;
}

// A stored amount as the database gives it (digits, a point, digits) read
// in place: the amount curCurrencyBAS_MEM makes of it, without the copy its
// point's change would need; nothing for any other text.
std::optional<Amount> importeGuardado(const QString& p_strTexto, int32_t p_lngDecimales) {
    // Signs and blanks are refused too, so negative amounts take the general way in
    // curCurrencyBAS_MEM.
    qsizetype puntos = 0;
    for (QChar c : p_strTexto) {
        if (c == QLatin1Char('.'))
            ++puntos;
        else if (!esDigito(c))
            return std::nullopt;
    }
    if (p_strTexto.isEmpty() || puntos > 1) return std::nullopt;
    if (puntos == 0) {
        // With more than 14 digits nothing is returned, and the general way decides whether the
        // amount is too large.
        const int64_t v = soloDigitos(p_strTexto, 14);
        return v >= 0 ? std::optional<Amount>(Amount::fromUnits(v)) : std::nullopt;
    }
    // The point stands for the separator, which the general way reads.
    const QString separador = strSeparadorDecimal();
    // Checked although the text has a point, so that an unusual separator gives the same result as
    // the general way.
    if (separador.size() != 1 || esDigito(separador[0])) return std::nullopt;
    static const QString punto = QStringLiteral(".");
    if (const auto a = conDecimales(p_strTexto, punto)) return curRedondear(*a, std::clamp(p_lngDecimales, -1, 5));
    return std::nullopt;
}

// Whether a column's type names a date ("FEC", in any case, blanks around).
bool esTipoFecha(const QString& p_strTipo) {
    // The length is tested before the three positions are read.
    const QString t = trimBlanks(p_strTipo);
    if (t.size() != 3) return false;
    const char16_t a = t[0].unicode(), b = t[1].unicode(), c = t[2].unicode();
    return (a == u'F' || a == u'f') && (b == u'E' || b == u'e') && (c == u'C' || c == u'c');
}

}  // namespace

// ---- Database to memory ----

QString strStringBAS_MEM(const QString& p_strTexto, int32_t p_lngLongitud, const QString& p_strTipoColumna) {
    QString resultado;
    plat::trap(QStringLiteral("(string) BAS -> MEM"), [&] {
        resultado = trimBlanks(p_strTexto);
        if (esTipoFecha(p_strTipoColumna)) {
            // The length is ignored for dates: "2004-03-15" becomes "15-03-2004", and a text not
            // in that form becomes empty.
            resultado = strFechaBAS_MEM(resultado);
        } else if (p_lngLongitud > 0 && resultado.size() > p_lngLongitud) {
            // Trimmed again because the cut may end on a blank: "AB CD" cut to 3 is "AB " and is
            // kept as "AB".
            resultado = trimBlanks(resultado.left(p_lngLongitud));
        }
    });
    return resultado;
}

int32_t lngLongBAS_MEM(const QString& p_strTexto, int32_t p_lngLongitud) {
    int32_t resultado = 0;
    plat::trap(QStringLiteral("(long) BAS -> MEM"), [&] {
        // A type other than "FEC" keeps the date conversion out. The length cuts the digits before
        // they are read: "123456" with length 3 gives 123.
        QString s = strStringBAS_MEM(p_strTexto, p_lngLongitud, QStringLiteral("TXT"));
        if (s.isEmpty()) return;
        resultado = plat::roundToLong(numeroInicial(s));
    });
    return resultado;
}

bool booBooleanBAS_MEM(const QString& p_strTexto) {
    bool resultado = false;
    // Only "S", in either case and with blanks around it, is true; an empty text or any other
    // letter is false.
    plat::trap(QStringLiteral("(boolean) BAS -> MEM"),
         [&] { resultado = upper(trimBlanks(p_strTexto)) == QLatin1String("S"); });
    return resultado;
}

plat::Amount curCurrencyBAS_MEM(const QString& p_strTexto, int32_t p_lngDecimales) {
    Amount resultado;
    // Must stay equivalent to the route below for the texts it accepts, since it only saves work.
    if (const auto a = importeGuardado(p_strTexto, p_lngDecimales)) return *a;
    plat::trap(QStringLiteral("(currency) BAS -> MEM"), [&] {
        QString t = upper(trimBlanks(p_strTexto));
        if (t.isEmpty()) return;
        QString sep = strSeparadorDecimal();
        if (sep != QLatin1String(".")) {
            // Only the last point is taken as the decimal one. With ",", "1.234.5" becomes
            // "1.234,5"; the remaining point is skipped when the number is split, giving 1234.5.
            qsizetype punto = t.lastIndexOf(QLatin1Char('.'));
            if (punto >= 0) t.replace(punto, 1, sep);
        }
        resultado = importePantalla(t, p_lngDecimales, AvisoDesbordamiento::Principal);
    });
    return resultado;
}

QString strFechaBAS_MEM(const QString& p_strTexto) {
    QString resultado;
    plat::quietly([&] {
        QString t = trimBlanks(p_strTexto);
        // A date followed by a time is longer and gives an empty text.
        if (t.size() != 10) return;
        // Only year-month-day with a separator between the parts: another
        // order or a run of digits must not turn into some other date.
        for (int k = 0; k < 10; ++k) {
            bool separador = k == 4 || k == 7;
            // True for a digit where a separator belongs and for a non-digit elsewhere. Any
            // non-digit passes this test as separator, so "2004/03/15" is accepted too.
            if (esDigito(t[k]) == separador) return;
        }
        // Turned round because strNormalizarFecha reads the day first; it also refuses days that
        // do not exist, such as 2004-02-30.
        resultado =
            strNormalizarFecha(t.mid(8, 2) + QLatin1Char('-') + t.mid(5, 2) + QLatin1Char('-') + t.left(4));
    });
    return resultado;
}

// ---- Memory to database and file ----

QString strCurrencyMEM_BAS(plat::Amount p_curValor, int32_t p_lngDecimales) {
    return importeTextoBase(p_curValor, p_lngDecimales, QStringLiteral("MEM->BAS (currency)"));
}

QString strCurrencyMEM_FIC(plat::Amount p_curValor, int32_t p_lngDecimales) {
    // With "," or "." before the decimals the text is the sign, the whole
    // units and the decimals kept, joined by ".": written straight.
    const QString separador = strSeparadorDecimal();
    if (separador != QLatin1String(",") && separador != QLatin1String("."))
        return importeTextoBase(p_curValor, p_lngDecimales, QStringLiteral("MEM->FIC (currency)"));
    // Tests the amount before rounding: 0 gives an empty text, while 0.001 with two decimals gives
    // "0.00".
    if (p_curValor.isZero()) return QString();
    const int decimales = acotarDecimales(std::clamp(p_lngDecimales, -1, 5));
    const int64_t raw = curRedondear(p_curValor, decimales).raw();
    // Negated as unsigned, because the lowest signed value has no positive counterpart.
    uint64_t magnitud = raw < 0 ? 0ULL - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    // Ample room: the longest text is a sign, 15 whole digits, a point and four decimals, 21
    // characters.
    char texto[32];
    char* fin = texto + sizeof texto;
    char* p = fin;
    uint64_t fraccion = magnitud % uint64_t(Amount::Scale);
    // Drops the places beyond the decimals kept, which the rounding has already turned into zeros.
    for (int k = 4; k > decimales; --k) fraccion /= 10;
    for (int k = 0; k < decimales; ++k, fraccion /= 10) *--p = char('0' + fraccion % 10);
    if (decimales > 0) *--p = '.';
    uint64_t entero = magnitud / uint64_t(Amount::Scale);
    // Runs at least once, so an amount below one still has its "0" before the point.
    do {
        *--p = char('0' + entero % 10);
        entero /= 10;
    } while (entero > 0);
    if (raw < 0) *--p = '-';
    // The length is passed because the buffer has no terminating zero.
    return QString::fromLatin1(p, fin - p);
}

QString strStringMEM_BAS(const QString& p_strTexto, int32_t p_lngLongitud) {
    QString resultado;
    plat::trap(QStringLiteral("MEM->PAN (string)"), [&] {
        resultado = trimBlanks(p_strTexto);
        // A length of 0 or less means no limit; the second trim removes a blank left at the cut.
        if (p_lngLongitud > 0 && resultado.size() > p_lngLongitud)
            resultado = trimBlanks(resultado.left(p_lngLongitud));
    });
    return resultado;
}

QString strValorMEM_BAS(const plat::Value& p_varValor, int32_t p_lngLongitud) {
    QString resultado;
    plat::trap(QStringLiteral("MEM->BAS"), [&] {
        switch (p_varValor.type()) {
            case plat::VType::Long:
                // Zero is not shown, so a stored 0 is written as an empty text.
                resultado = strLongLNG_PAN(p_varValor.i32(), 0, false, false, false, false, false);
                break;
            case plat::VType::Currency:
                // For an amount the length parameter is taken as the number of decimals.
                resultado = strCurrencyMEM_BAS(p_varValor.amount(), p_lngLongitud);
                break;
            case plat::VType::String:
                resultado = strStringMEM_BAS(p_varValor.str(), p_lngLongitud);
                break;
            case plat::VType::Boolean:
                resultado = strBooleanMEM_PAN(p_varValor.boolean());
                break;
            // Other types show a message with their code and give an empty text.
            default:
                avisarTipoNoTratable(QString::number(p_varValor.typeCode()));
                break;
        }
        resultado = trimBlanks(resultado);
    });
    return resultado;
}

QString strFechaMEM_BAS(const QString& p_strFecha) {
    QString resultado;
    plat::quietly([&] {
        QString f = strNormalizarFecha(p_strFecha);
        if (f.isEmpty()) return;
        // The fixed positions rely on the normalised form: "15-03-2004" gives "2004-03-15". An
        // invalid date leaves the result empty.
        resultado = f.mid(6, 4) + QLatin1Char('-') + f.mid(3, 2) + QLatin1Char('-') + f.left(2);
    });
    return resultado;
}

QString strQuitarPuntoDecimal(const QString& p_strTexto) {
    QString resultado;
    // Removes only the first point, "12.50" becoming "1250". The result is cleared after a fault
    // because it may already hold the unchanged text.
    if (!plat::trap(QStringLiteral("strQuitarPuntoDecimal"), [&] {
            resultado = p_strTexto;
            qsizetype punto = resultado.indexOf(QLatin1Char('.'));
            if (punto >= 0) resultado.remove(punto, 1);
        }))
        resultado.clear();
    return resultado;
}

QString strInvertirFecha(const QString& p_strTexto) {
    QString resultado;
    plat::quietly([&] {
        QString t = trimBlanks(p_strTexto);
        // Swaps positions without checking for digits or a real date: "15032004" gives "20040315".
        // Any other length gives an empty text.
        if (t.size() == 8) resultado = t.mid(4, 4) + t.mid(2, 2) + t.left(2);
    });
    return resultado;
}

// ---- Memory to screen ----

QString strVariantMEM_PAN(const plat::Value& p_varValor, int32_t p_lngLongitud, int32_t p_lngDecimales,
                          bool p_booMostrarCero, bool p_booCampoCodigo, bool p_booSeparadoresMiles,
                          const QString& p_strTipoGenerico, bool p_booCerosIzquierda,
                          bool p_booCerosDerecha) {
    QString resultado;
    plat::trap(QStringLiteral("MEM->PAN"), [&] {
        switch (p_varValor.type()) {
            case plat::VType::Long:
                // Mind the order: this function takes the left-zeros flag before the right one,
                // while strLongLNG_PAN and strStringMEM_PAN take the right one first.
                resultado =
                    strLongLNG_PAN(p_varValor.i32(), p_lngLongitud, p_booMostrarCero, p_booSeparadoresMiles,
                                   p_booCampoCodigo, p_booCerosDerecha, p_booCerosIzquierda);
                break;
            case plat::VType::Currency:
                // Amounts use the decimals and the thousands flag; the length and the filling
                // flags do not affect them.
                resultado = strCurrencyMEM_PAN(p_varValor.amount(), p_booSeparadoresMiles,
                                               std::clamp(p_lngDecimales, -1, 5), p_booMostrarCero);
                break;
            case plat::VType::String:
                resultado = strStringMEM_PAN(p_varValor.str(), p_lngLongitud, p_strTipoGenerico,
                                             p_booCampoCodigo, p_booCerosDerecha, p_booCerosIzquierda);
                break;
            case plat::VType::Boolean:
                resultado = strBooleanMEM_PAN(p_varValor.boolean());
                break;
            default:
                avisarTipoNoTratable(QString::number(p_varValor.typeCode()));
                break;
        }
    });
    return resultado;
}

QString strStringMEM_PAN(const QString& p_strTexto, int32_t p_lngLongitud, const QString& p_strTipoGenerico,
                         bool p_booCampoCodigo, bool p_booCerosDerecha, bool p_booCerosIzquierda) {
    QString s;
    plat::trap(QStringLiteral("MEM->PAN (string)"), [&] {
        s = trimBlanks(p_strTexto);
        // Without a length the text is only trimmed: dates and times are not normalised and no
        // zeros are added.
        if (p_lngLongitud <= 0) return;
        QString tipo = upper(trimBlanks(p_strTipoGenerico));
        if (tipo == QLatin1String("FECHA")) {
            // An invalid date becomes an empty text instead of staying as typed; times behave
            // alike.
            s = strNormalizarFecha(p_strTexto);
            return;
        }
        if (tipo == QLatin1String("HORA")) {
            s = strNormalizarHora(p_strTexto);
            return;
        }
        if (s.size() > p_lngLongitud) s = trimBlanks(s.left(p_lngLongitud));
        // Only code fields made of digits are filled: "12" with length 4 and zeros on the left is
        // "0012", whereas "A2" or an empty text stays as it is.
        if (s.size() < p_lngLongitud && p_booCampoCodigo && !s.isEmpty() && booSoloDigitos(s)) {
            QString relleno(p_lngLongitud - s.size(), QLatin1Char('0'));
            if (p_booCerosIzquierda) s = relleno + s;
            if (p_booCerosDerecha) s = s + relleno;
        }
    });
    return s;
}

QString strLongLNG_PAN(int32_t p_lngValor, int32_t p_lngLongitud, bool p_booMostrarCero,
                       bool p_booSeparadoresMiles, bool p_booCampoCodigo, bool p_booCerosDerecha,
                       bool p_booCerosIzquierda) {
    const QString titulo = QStringLiteral("LNG->PAN (long)");
    QString s;
    plat::trap(titulo, [&] {
        int32_t longitud = std::max(p_lngLongitud, 0);
        // Leaves the text empty for a zero that is not to be shown, before any filling with zeros.
        if (p_lngValor == 0 && !p_booMostrarCero) return;
        s = QString::number(p_lngValor);
        if (p_booCampoCodigo && longitud > 0) {
            // The absolute value of the lowest integer does not fit: shown as
            // an overflow, the signed text goes on.
            plat::trap(titulo, [&] {
                if (p_lngValor == INT32_MIN) desbordamiento();
                s = QString::number(p_lngValor < 0 ? -p_lngValor : p_lngValor);
            });
            if (s.size() > longitud) {
                // Keeps the leading digits: 12345 with length 3 shows "123".
                s = s.left(longitud);
            } else {
                // After filling on the left the text already has the full length, so the right
                // filling adds nothing when both are asked for.
                if (p_booCerosIzquierda) s = s.rightJustified(longitud, QLatin1Char('0'));
                if (p_booCerosDerecha) s = s.leftJustified(longitud, QLatin1Char('0'));
            }
        }
        // Grouping moves the minus behind the digits: -1234567 shows as "1.234.567-", a form
        // lngLongPAN_MEM reads back.
        if (p_booSeparadoresMiles) s = PonerSeparadoresMiles(s);
    });
    return s;
}

QString strCurrencyMEM_PAN(plat::Amount p_curValor, bool p_booSeparadoresMiles, int p_intDecimales,
                           bool p_booMostrarCero) {
    QString resultado;
    plat::trap(QStringLiteral("MEM->PAN (currency)"), [&] {
        int decimales = acotarDecimales(p_intDecimales);
        if (p_curValor.isZero() && !p_booMostrarCero) return;
        // Rounded before the sign is taken, so -0.001 with two decimals has become zero and
        // carries no minus.
        Amount a = curRedondear(p_curValor, decimales);
        // The sign, the whole units and four decimals of the rounded amount.
        const int64_t raw = a.raw();
        const uint64_t magnitud = raw < 0 ? 0ULL - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
        // Kept apart from the digits, so PonerSeparadoresMiles does not see it and the minus stays
        // in front. -1234.5 with grouping and two decimals shows as "-1.234,50" when the separator
        // is ",".
        QString signo = raw < 0 ? QStringLiteral("-") : QString();
        QString entero = QString::number(magnitud / uint64_t(Amount::Scale));
        // The zeros on the left matter: 500 ten-thousandths must read "0500", or 0.05 would show
        // as 0.5.
        QString decs = QString::number(magnitud % uint64_t(Amount::Scale)).rightJustified(4, QLatin1Char('0'));
        if (p_booSeparadoresMiles) entero = PonerSeparadoresMiles(entero);
        decs = decimales == 0 ? QString() : decs.left(decimales);
        resultado = signo + entero;
        if (!decs.isEmpty()) resultado += strSeparadorDecimal() + decs;
    });
    return resultado;
}

QString strBooleanMEM_PAN(bool p_booValor) {
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

// ---- Screen to memory ----

plat::Value varVariantPAN_MEM(QString& p_strTexto, const QString& p_strTipoMemoria, int32_t p_lngLongitud,
                              int32_t p_lngDecimales, const QString& p_strTipoGenerico, bool p_booPuntoAComa,
                              bool p_booSigno) {
    plat::Value resultado;
    plat::trap(QStringLiteral("PAN->MEM"), [&] {
        // Changes the caller's text as well: it comes back trimmed and, for an amount with the
        // option set, with its point turned into a comma.
        p_strTexto = trimBlanks(p_strTexto);
        QString tipo = upper(trimBlanks(p_strTipoMemoria));
        if (tipo == QLatin1String("CUR")) {
            if (p_booPuntoAComa) p_strTexto = strPuntoAComa(p_strTexto);
            Amount a = curCurrencyPAN_MEM(p_strTexto, p_lngDecimales);
            // Where no sign is allowed a negative amount becomes zero, not its absolute value;
            // whole numbers follow the same rule.
            if (!p_booSigno && a.isNegative()) a = Amount();
            resultado = a;
        } else if (tipo == QLatin1String("LNG")) {
            int32_t n = lngLongPAN_MEM(p_strTexto);
            if (!p_booSigno && n < 0) n = 0;
            resultado = n;
        } else if (tipo == QLatin1String("STR")) {
            resultado = strStringPAN_MEM(p_strTexto, p_lngLongitud, p_strTipoGenerico);
        } else if (tipo == QLatin1String("BOO")) {
            resultado = booBooleanPAN_MEM(p_strTexto);
        } else {
            // An unknown type is reported, yet the trimmed text is still returned as the value.
            avisarTipoNoTratable(p_strTipoMemoria);
            resultado = p_strTexto;
        }
    });
    return resultado;
}

plat::Amount curCurrencyPAN_MEM(const QString& p_strTexto, int32_t p_lngDecimales) {
    return importePantalla(p_strTexto, p_lngDecimales, AvisoDesbordamiento::Pantalla);
}

int32_t lngLongPAN_MEM(const QString& p_strTexto) {
    int32_t resultado = 0;
    // Plain digits are neither grouped nor signed.
    if (const int64_t v = soloDigitos(p_strTexto, 9); v >= 0) return static_cast<int32_t>(v);
    if (plat::trimBlanks(p_strTexto).isEmpty()) return 0;
    plat::trap(QStringLiteral("PAN->MEM (long)"), [&] {
        // What the screen shows grouped ("1.234.567") must read back whole,
        // not stop at the first separator.
        auto agrupado = numeroAgrupado(p_strTexto);
        // "1.234.567-" is recognised as grouped and gives -1234567; a text such as "&H10" is not,
        // and numeroInicial reads it as 16.
        resultado = plat::roundToLong(agrupado ? *agrupado : numeroInicial(p_strTexto));
    });
    return resultado;
}

QString strStringPAN_MEM(const QString& p_strTexto, int32_t p_lngLongitud, const QString& p_strTipoGenerico) {
    QString s;
    plat::trap(QStringLiteral("PAN->MEM (string)"), [&] {
        s = trimBlanks(p_strTexto);
        // As towards the screen, a length of 0 or less skips the date and time handling as well as
        // the cut.
        if (p_lngLongitud <= 0) return;
        QString tipo = upper(trimBlanks(p_strTipoGenerico));
        if (tipo == QLatin1String("FECHA"))
            s = strNormalizarFecha(p_strTexto);
        else if (tipo == QLatin1String("HORA"))
            s = strNormalizarHora(p_strTexto);
        else if (s.size() > p_lngLongitud)
            s = trimBlanks(s.left(p_lngLongitud));
    });
    return s;
}

bool booBooleanPAN_MEM(const QString& p_strTexto) {
    bool resultado = false;
    plat::trap(QStringLiteral("PAN->MEM (boolean)"),
         [&] { resultado = upper(trimBlanks(p_strTexto)) == QLatin1String("S"); });
    return resultado;
}

QString strPuntoAComa(const QString& p_strTexto) {
    QString resultado = p_strTexto;
    plat::trap(QString(), [&] {
        // Changes only a single point in a text without commas: "12.5" becomes "12,5", while
        // "1.234.567" and "1.234,5" keep their points as thousands marks.
        if (resultado.contains(QLatin1Char(',')) || resultado.count(QLatin1Char('.')) != 1) return;
        resultado.replace(QLatin1Char('.'), QLatin1Char(','));
    });
    return resultado;
}

// ---- Amount building blocks ----

QString PonerSeparadoresMiles(const QString& p_strTexto) {
    QString resultado;
    plat::trap(QStringLiteral("Poner Separadores Miles"), [&] {
        // Expects whole digits after an optional sign, since every other character would be
        // counted as a digit. A plus is dropped.
        QString s = trimBlanks(p_strTexto);
        QString signo;
        if (s.startsWith(QLatin1Char('+'))) {
            s.remove(0, 1);
        } else if (s.startsWith(QLatin1Char('-'))) {
            s.remove(0, 1);
            signo = QStringLiteral("-");
        }
        s = trimBlanks(s);
        const QString miles = strSeparadorMiles();
        int colocados = 0;
        for (qsizetype k = s.size() - 1; k >= 0; --k) {
            // Placed only when another digit follows to the left, so "123456" gives "123.456" with
            // no separator in front.
            if (colocados == 3) {
                resultado.prepend(miles);
                colocados = 0;
            }
            resultado.prepend(s[k]);
            ++colocados;
        }
        // The sign goes behind the digits; an empty number gets none.
        if (!resultado.isEmpty()) resultado += signo;
    });
    return resultado;
}

void SepararNumeroEnPartes(const QString& p_strTexto, const QString& p_strSeparador, QString& p_strSigno,
                           QString& p_strEntero, QString& p_strDecimales, int p_intMaximoDecimales) {
    // The outputs are emptied before the text is read, so none of them may be the same variable as
    // the text.
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimales.clear();
    plat::trap(QStringLiteral("Separar Numero en Partes"), [&] {
        QString t = trimBlanks(p_strTexto);
        if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) {
            p_strSigno = t.left(1);
            // Blanked so that the sign cannot also be taken for the separator in the loop.
            t[0] = QLatin1Char(' ');
        }
        bool enDecimales = false;
        // Characters that are neither digits nor the separator are dropped: "1.234,56" with ","
        // gives "1234" and "56". A separator longer than one character never matches.
        for (QChar c : t) {
            if (esDigito(c)) {
                (enDecimales ? p_strDecimales : p_strEntero) += c;
            } else if (!p_strSeparador.isEmpty() && QString(c) == p_strSeparador) {
                enDecimales = true;
            }
        }
        if (p_strSigno == QLatin1String("+")) p_strSigno.clear();
        // "0" stands in for a missing part, so ",5" gives "0" and "5".
        if (p_strEntero.isEmpty()) p_strEntero = QStringLiteral("0");
        if (p_strDecimales.isEmpty()) p_strDecimales = QStringLiteral("0");
        // Cuts without rounding; a maximum of 0 or less keeps all the decimals.
        if (p_intMaximoDecimales > 0 && p_strDecimales.size() > p_intMaximoDecimales)
            p_strDecimales.truncate(p_intMaximoDecimales);
    });
}

plat::Amount curRedondear(plat::Amount p_curValor, int p_intDecimales) {
    // Starts as the given amount, which is therefore the answer when rounding would overflow.
    Amount resultado = p_curValor;
    plat::trap(QStringLiteral("Redondear"), [&] {
        if (p_curValor.isZero()) return;
        int decimales = acotarDecimales(p_intDecimales);
        if (decimales == 4) return;
        bool negativo = p_curValor.isNegative();
        // The magnitude of the lowest amount does not fit a signed count.
        uint64_t magnitud = negativo ? 0ULL - static_cast<uint64_t>(p_curValor.raw())
                                     : static_cast<uint64_t>(p_curValor.raw());
        // The size of the last kept place in ten-thousandths: 100 for two decimals. At least 10
        // here, because four decimals have already returned, so the division by ten below is never
        // by zero.
        uint64_t unidad = 1;
        for (int k = decimales; k < 4; ++k) unidad *= 10;
        uint64_t cortado = magnitud / unidad * unidad;
        // Looks at the first dropped digit and rounds halves away from zero: 1.005 is 10050, cut
        // to 10000, and the digit 5 raises it to 10100, or 1.01. Working on the magnitude makes
        // -1.005 give -1.01.
        if (magnitud / (unidad / 10) % 10 >= 5) cortado += unidad;
        // The negative side reaches one step further than the positive one.
        const uint64_t limite = negativo ? 0x8000000000000000ULL : static_cast<uint64_t>(INT64_MAX);
        if (cortado > limite) desbordamiento();
        int64_t con_signo = negativo ? static_cast<int64_t>(0ULL - cortado) : static_cast<int64_t>(cortado);
        resultado = Amount::fromRaw(con_signo);
    });
    return resultado;
}

plat::Amount curFormarCurrency(const QString& p_strSigno, const QString& p_strEntero,
                               const QString& p_strDecimales, AvisoDesbordamiento p_aviso) {
    const QString titulo = QStringLiteral("Formar Currency");
    QString signo = trimBlanks(p_strSigno);
    QString entero = trimBlanks(p_strEntero);
    QString decimales = trimBlanks(p_strDecimales);
    Amount i, d;
    // An integer part beyond the range of an amount refuses the whole amount:
    // its fraction alone would be a plausible but wrong value.
    try {
        if (!entero.isEmpty()) i = importeEntero(entero);
    } catch (const plat::Error& e) {
        // Any other fault is shown and the work goes on with a whole part of zero, so the decimals
        // can still form the result.
        if (e.number() == plat::err::Overflow) {
            avisarDesbordamiento(p_aviso, e.description());
            return Amount();
        }
        plat::showFault(titulo, e.description());
    }
    // A fault in the decimals is confined here and leaves them at zero, keeping the whole part.
    plat::trap(titulo, [&] {
        if (!decimales.isEmpty()) d = importeFraccion(decimales);
    });
    Amount r;
    try {
        // Built on the side of its sign, so the lowest amount fits too.
        r = signo == QLatin1String("-") ? -i - d : i + d;
    } catch (const plat::Error& e) {
        avisarDesbordamiento(p_aviso, e.description());
        return Amount();
    }
    return r;
}

bool booSoloDigitos(const QString& p_strTexto) {
    // True for an empty text, so callers that need a digit must test for emptiness themselves.
    return std::all_of(p_strTexto.begin(), p_strTexto.end(), esDigito);
}

QString strSeparadorDecimal() {
    QString& separador = separadorDecimal();
    // A blank setting is replaced in the shared variable itself, so callers receive a usable
    // separator.
    if (trimBlanks(separador).isEmpty()) separador = QStringLiteral(",");
    return separador;
}

QString strSeparadorMiles() {
    // Derived from the decimal separator so that the two never coincide.
    return strSeparadorDecimal() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
}

// ---- Dates and times ----

void DescomponerFecha(const QString& p_strFecha, int32_t& p_lngDia, int32_t& p_lngMes, int32_t& p_lngAnio) {
    // Zeroed first, so the outputs are defined even when a fault interrupts the reading.
    p_lngDia = p_lngMes = p_lngAnio = 0;
    plat::quietly([&] {
        QString t = p_strFecha;
        // Six or eight digits in a row are cut as day, month and year: "150304" becomes
        // "15-03-04". Other runs of digits stay whole and end up in the day.
        if ((t.size() == 6 || t.size() == 8) && booSoloDigitos(t))
            t = t.left(2) + QLatin1Char('-') + t.mid(2, 2) + QLatin1Char('-') + t.mid(4);
        QString partes[3];
        partesNumericas(t, QStringLiteral("-/."), partes);
        p_lngDia = parteFecha(partes[0]);
        p_lngMes = parteFecha(partes[1]);
        p_lngAnio = parteFecha(partes[2]);
        // Two-digit years are placed between 1951 and 2050: 50 gives 2050 and 51 gives 1951. A
        // missing year counts as 0 and becomes 2000.
        if (p_lngAnio >= 0 && p_lngAnio <= 50)
            p_lngAnio += 2000;
        else if (p_lngAnio >= 51 && p_lngAnio <= 99)
            p_lngAnio += 1900;
    });
}

QString strFormatearFecha(const QString& p_strFecha) {
    QString resultado;
    plat::quietly([&] {
        int32_t dia, mes, anio;
        DescomponerFecha(p_strFecha, dia, mes, anio);
        // QDate refuses days the month does not have, such as 31-04 or 29-02 outside a leap year.
        if (anio < 1 || anio > 9999 || !QDate(anio, mes, dia).isValid()) return;
        resultado = dosDigitos(dia) + QLatin1Char('-') + dosDigitos(mes) + QLatin1Char('-') +
                    QStringLiteral("%1").arg(anio, 4, 10, QLatin1Char('0'));
    });
    return resultado;
}

QString strNormalizarFecha(const QString& p_strFecha) {
    QString resultado;
    plat::quietly([&] {
        QString t = trimBlanks(p_strFecha);
        if (t.isEmpty()) return;
        int32_t dia, mes, anio;
        DescomponerFecha(t, dia, mes, anio);
        // Rejects parts out of range before they are written into fixed widths again.
        if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || anio < 1 || anio > 9999) return;
        // Rebuilt with separators and a four-digit year, so it can be split again without
        // ambiguity: "1/3/04" is passed on as "01/03/2004".
        QString rehecha = dosDigitos(dia) + QLatin1Char('/') + dosDigitos(mes) + QLatin1Char('/') +
                          QStringLiteral("%1").arg(anio, 4, 10, QLatin1Char('0'));
        QString f = strFormatearFecha(rehecha);
        int32_t d2, m2, a2;
        DescomponerFecha(f, d2, m2, a2);
        // Accepted only if the formatted date reads back as the same three numbers; "31-4-2004"
        // formats to nothing and leaves the result empty.
        if (!f.isEmpty() && d2 == dia && m2 == mes && a2 == anio) resultado = f;
    });
    return resultado;
}

void DescomponerHora(const QString& p_strHora, int32_t& p_lngHoras, int32_t& p_lngMinutos,
                     int32_t& p_lngSegundos) {
    p_lngHoras = p_lngMinutos = p_lngSegundos = 0;
    plat::quietly([&] {
        QString partes[3];
        // Only ":" separates, and missing parts stay 0: "9:30" gives 9, 30 and 0.
        partesNumericas(p_strHora, QStringLiteral(":"), partes);
        p_lngHoras = parteFecha(partes[0]);
        p_lngMinutos = parteFecha(partes[1]);
        p_lngSegundos = parteFecha(partes[2]);
    });
}

QString strNormalizarHora(const QString& p_strHora) {
    QString resultado;
    plat::quietly([&] {
        QString t = trimBlanks(p_strHora);
        if (t.isEmpty()) return;
        int32_t h, m, s;
        DescomponerHora(t, h, m, s);
        // "9:5" becomes "09:05:00", while "24:00" gives an empty text. So does "930", which
        // without a colon is read as 930 hours.
        if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return;
        resultado = dosDigitos(h) + QLatin1Char(':') + dosDigitos(m) + QLatin1Char(':') + dosDigitos(s);
    });
    return resultado;
}

}  // namespace common::FuncConversionYColecciones
