/*
 * Turns number texts into amounts by working on their digits. curFic_VAL places the implied
 * decimals of a file field and hands the text to curBAS_VAL, which normalises it, splits it into
 * sign, integer and decimal digits, and has curCrearCurrency round and assemble them. The
 * splitting relies on the zero-stripping helpers, which keep at least one character of a non-empty
 * text, so that a zero part is "0" and not empty. booTrocearNumero stands apart: it keeps the
 * digits as typed and leaves absent parts empty.
 */
#include "common/BFG_FOR.h"

#include <cmath>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace common::BFG_FOR {

namespace {
QString titulo(const char* procedimiento) {
    return QStringLiteral("Funciones generales de conversión de formatos:") + QLatin1String(procedimiento);
}
// Only the ASCII digits count; QChar::isDigit would also accept those of other scripts.
bool esDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool esSigno(QChar c) {
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Steps shared by voidTrocearNumero and strFormalizarValorBaseDatos once the
// sign is gone: split at `p` (-1: no separator) and reduce to digits.
void partirEn(const QString& texto, qsizetype p, QString& entero, QString& decimal) {
    if (p >= 0) {
        // The added zeros change no value, as they stand before the integer part and after the
        // decimals, where the stripping below removes them. "1.234,50" split at the comma becomes
        // "01.234" and "500", then "1234" and "5".
        entero = QLatin1Char('0') + texto.left(p);
        decimal = texto.mid(p + 1) + QLatin1Char('0');
    } else {
        entero = texto;
        decimal = QStringLiteral("0");
    }
    entero = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(entero));
    decimal = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(decimal));
}
}  // namespace

QString strEliminarCaracteresNoNumericos(const QString& p_strTexto) {
    QString digitos;
    for (QChar c : p_strTexto)
        if (esDigito(c)) digitos += c;
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

QString strEliminarCerosIzquierda(const QString& p_strTexto) {
    // The last character is kept even when it is a zero, so "007" gives "7" and "000" gives "0";
    // an empty text stays empty.
    qsizetype i = 0;
    while (p_strTexto.size() - i > 1 && p_strTexto.at(i) == QLatin1Char('0')) ++i;
    return p_strTexto.mid(i);
}

QString strEliminarCerosDerecha(const QString& p_strTexto) {
    qsizetype n = p_strTexto.size();
    while (n > 1 && p_strTexto.at(n - 1) == QLatin1Char('0')) --n;
    return p_strTexto.left(n);
}

void voidTrocearNumero(const QString& p_strNumero, QString& p_strSigno, QString& p_strEntero,
                       QString& p_strDecimal, const QString& p_strSeparador) {
    // The results are set before the number is read, so an empty text gives +0. For the same
    // reason the number must not be passed in one of the result variables.
    p_strSigno = QStringLiteral("+");
    p_strEntero = QStringLiteral("0");
    p_strDecimal = QStringLiteral("0");
    QString texto = plat::trimBlanks(p_strNumero);
    if (texto.isEmpty()) return;
    if (esSigno(texto.front())) {
        p_strSigno = texto.left(1);
        texto = plat::trimBlanks(texto.mid(1));
    }
    // With an empty separator the whole text is the integer part. Earlier separators are dropped
    // with the other non-digits: "1,234,5" at "," gives "1234" and "5".
    const qsizetype p = p_strSeparador.isEmpty() ? -1 : texto.lastIndexOf(p_strSeparador);
    partirEn(texto, p, p_strEntero, p_strDecimal);
}

void booTrocearNumero(const QString& p_strNumero, QString& p_strSigno, QString& p_strEntero,
                      QString& p_strDecimal) {
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    const QString texto = plat::trimBlanks(p_strNumero);
    if (texto.isEmpty()) return;
    QChar separador = QLatin1Char(',');
    // Two or more dots without a comma are taken as grouping, so "1.234.567" is all integer
    // digits, while "12.5" splits into "12" and "5".
    if (!texto.contains(QLatin1Char(',')) && texto.count(QLatin1Char('.')) == 1) separador = QLatin1Char('.');
    if (esSigno(texto.front())) p_strSigno = texto.left(1);
    bool trasSeparador = false;
    for (QChar c : texto) {
        // The first separator switches to the decimals for good; a later one is skipped as a
        // non-digit, so "1,2,3" gives "1" and "23".
        if (c == separador) trasSeparador = true;
        if (!esDigito(c)) continue;
        (trasSeparador ? p_strDecimal : p_strEntero) += c;
    }
}

QString strFormalizarValorBaseDatos(const QString& p_strTexto) {
    QString texto = plat::trimBlanks(p_strTexto);
    if (texto.isEmpty()) return QStringLiteral("0");
    QString signo;
    if (esSigno(texto.front())) {
        if (texto.front() == QLatin1Char('-')) signo = QStringLiteral("-");
        texto = plat::trimBlanks(texto.mid(1));
        if (texto.isEmpty()) return QStringLiteral("0");
    }
    // Walks back over the final run of digits to the separator, whatever character it is, so a
    // lone dot is decimal: "1.234" stays "1.234". Without any non-digit p ends at -1 and there are
    // no decimals.
    qsizetype p = texto.size() - 1;
    while (p >= 0 && esDigito(texto.at(p))) --p;
    QString entero, decimal;
    partirEn(texto, p, entero, decimal);
    if (decimal != QLatin1String("0")) return signo + entero + QLatin1Char('.') + decimal;
    // The sign is written only with a part that is not zero, so "-0,00" gives "0" and not "-0".
    if (entero != QLatin1String("0")) return signo + entero;
    return QStringLiteral("0");
}

double lngPotencia(int32_t p_lngBase, int16_t p_intExponente) {
    double resultado = 0;
    plat::trap(titulo("lngPotencia"), [&] {
        if (p_intExponente < 0) return;
        double producto = 1;
        for (int16_t i = 0; i < p_intExponente; ++i) {
            producto *= p_lngBase;
            if (!std::isfinite(producto)) throw plat::err::fault(plat::err::Overflow);
        }
        // Assigned only once the loop has finished, so an overflow leaves the 0 set at the start
        // instead of a partial product. Exponent 0 skips the loop and gives 1, even for base 0.
        resultado = producto;
    });
    return resultado;
}

QString strRedondearDecimales(const QString& p_strDecimales, int16_t p_intDecimales) {
    QString resultado = QStringLiteral("0");
    plat::trap(titulo("strRedondearDecimales"), [&] {
        for (QChar c : p_strDecimales)
            if (!esDigito(c)) throw plat::err::fault(plat::err::TypeMismatch);
        const qsizetype n = std::max<int16_t>(p_intDecimales, 0);
        // Done on the digits themselves, so that no fraction is too long to be exact.
        QString cifras = p_strDecimales.left(n).leftJustified(n, QLatin1Char('0'));
        bool unidad = false;
        // Only the first dropped digit decides. With two decimals "456" keeps "45" and the 6
        // raises it to "46"; "996" turns both nines into zeros and carries a whole unit. With no
        // decimals i starts at -1, so "5" carries at once and "4" gives "0".
        if (p_strDecimales.size() > n && p_strDecimales.at(n) >= QLatin1Char('5')) {
            qsizetype i = n - 1;
            while (i >= 0 && cifras.at(i) == QLatin1Char('9')) cifras[i--] = QLatin1Char('0');
            if (i < 0)
                unidad = true;
            else
                cifras[i] = QChar(cifras.at(i).unicode() + 1);
        }
        if (unidad) {
            resultado = QStringLiteral("1");
            return;
        }
        cifras = strEliminarCerosDerecha(cifras);
        resultado = cifras.isEmpty() || cifras == QLatin1String("0") ? QStringLiteral("0")
                                                                     : QStringLiteral("0.") + cifras;
    });
    return resultado;
}

plat::Amount curCrearCurrency(const QString& p_strSigno, const QString& p_strEntero,
                              const QString& p_strDecimal, const QString& p_strTipo) {
    plat::Amount importe;
    const int16_t decimales = p_strTipo == QLatin1String("E") ? 2 : 0;
    // Each part on its own: an integer part too large leaves the fraction.
    plat::trap(titulo("curCrearCurrency"), [&] {
        // An empty integer part, as booTrocearNumero can leave it, is no error: the fraction is
        // still added below.
        if (p_strEntero.isEmpty()) return;
        auto entero = plat::Amount::parse(plat::trimBlanks(p_strEntero));
        if (!entero) throw plat::err::fault(plat::err::Overflow);
        importe = *entero;
    });
    plat::trap(titulo("curCrearCurrency"), [&] {
        // A carry comes back as "1" and so reaches the integer part: "12" and "996" of kind "E"
        // give 13.
        auto fraccion = plat::Amount::parse(strRedondearDecimales(p_strDecimal, decimales));
        if (fraccion) importe += *fraccion;
    });
    plat::trap(titulo("curCrearCurrency"), [&] {
        // Negated last, after rounding the magnitude, so halves move away from zero: "-12,5" in
        // whole units becomes -13.
        if (p_strSigno == QLatin1String("-")) importe = -importe;
    });
    return importe;
}

plat::Amount curBAS_VAL(const QString& p_strNumero, const QString& p_strTipo) {
    plat::Amount importe;
    plat::trap(titulo("curBAS_VAL"), [&] {
        QString signo, entero, decimal;
        // The normalised text has at most one ".", so this split is certain. "-1.234,567" becomes
        // "-1234.567", then "-", "1234" and "567", and with kind "E" -1234.57.
        voidTrocearNumero(strFormalizarValorBaseDatos(p_strNumero), signo, entero, decimal,
                          QStringLiteral("."));
        importe = curCrearCurrency(signo, entero, decimal, p_strTipo);
    });
    return importe;
}

QString insertarseparadordecimales(const QString& p_strTexto, const QString& p_strSeparador,
                                   int16_t p_intDecimales) {
    const QString texto = plat::trimBlanks(p_strTexto);
    if (p_intDecimales <= 0) return texto;
    // A text exactly as long as the decimals takes the last return and gets no leading zero: "12"
    // with two gives ".12", which partirEn reads as integer part "0".
    if (texto.size() < p_intDecimales)
        return QLatin1Char('0') + p_strSeparador + QString(p_intDecimales - texto.size(), QLatin1Char('0')) +
               texto;
    return texto.left(texto.size() - p_intDecimales) + p_strSeparador + texto.right(p_intDecimales);
}

double curFic_VAL(const QString& p_strTexto, const QString& p_strTipo) {
    double valor = 0;
    plat::trap(titulo("curFic_VAL"), [&] {
        // Only kind "E" has implied decimals: "0012345" becomes "00123.45" and ends as 123.45. In
        // the other kinds the same text is 12345 whole units.
        const QString texto = p_strTipo == QLatin1String("E")
                                  ? insertarseparadordecimales(p_strTexto, QStringLiteral("."), 2)
                                  : plat::trimBlanks(p_strTexto);
        valor = curBAS_VAL(texto, p_strTipo).toDouble();
    });
    return valor;
}

}  // namespace common::BFG_FOR
