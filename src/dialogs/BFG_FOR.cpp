/*
 * Turns amounts into database text and that text into screen text. strCurrencyBAS_PAN makes an
 * amount and passes it to strCurrencyVAL_PAN, which has strCurrencyVAL_BAS round it and write it
 * with a point, splits the result into sign, integer and decimals, and leaves StrValorPantalla to
 * put the pieces together. Results are collected in variables declared outside the traps, since
 * the lambdas return nothing.
 */
#include "dialogs/BFG_FOR.h"

#include "common/BFG_FOR.h"
#include "common/BFG_STR.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace dialogs::BFG_FOR {

namespace {
QString titulo(const char* parte) {
    return QStringLiteral("Funciones generales de conversión de formatos:") + QLatin1String(parte);
}
}  // namespace

QString strCurrencyVAL_BAS(plat::Amount p_curValor, const QString& p_strTipo) {
    QString texto;
    plat::Amount redondeado;
    const QString t = titulo("strCurrencyVAL_BAS");
    plat::trap(t, [&] { texto = plat::trimBlanks(p_curValor.toString()); });
    // The kind does its rounding here, on the text of the amount: by kind "E" 1234.567 becomes
    // 1234.57, by another kind 1235.
    plat::trap(t, [&] { redondeado = common::BFG_FOR::curBAS_VAL(texto, p_strTipo); });
    QString resultado;
    plat::trap(t, [&] {
        resultado = common::BFG_FOR::strFormalizarValorBaseDatos(plat::trimBlanks(redondeado.toString()));
    });
    return resultado;
}

QString strCurrencyVAL_PAN(plat::Amount p_curValor, const QString& p_strTipo) {
    const QString t = titulo("strCurrencyVAL_PAN");
    QString base, signo, entero, decimal, resultado;
    plat::trap(t, [&] { base = strCurrencyVAL_BAS(p_curValor, p_strTipo); });
    plat::trap(
        t, [&] { common::BFG_FOR::voidTrocearNumero(base, signo, entero, decimal, QStringLiteral(".")); });
    // Only an exact "P" drops the decimals. A kind other than "E" and "P" has been rounded to a
    // whole number by now and still shows ",00".
    plat::trap(t, [&] {
        resultado = StrValorPantalla(signo, entero, decimal, p_strTipo == QLatin1String("P") ? 0 : 2, true);
    });
    return resultado;
}

QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strTipo) {
    QString resultado;
    plat::trap(titulo("strCurrencyBAS_PAN"), [&] {
        resultado = strCurrencyVAL_PAN(common::BFG_FOR::curBAS_VAL(p_strValor, p_strTipo), p_strTipo);
    });
    return resultado;
}

QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                         int16_t p_intDecimales, bool p_booSeparadorMiles) {
    QString resultado;
    plat::trap(titulo("StrValorPantalla"), [&] {
        const QString signo = p_strSigno == QLatin1String("-") ? p_strSigno : QString();
        QString entero = common::BFG_FOR::strEliminarCerosIzquierda(strCeroSiVacio(p_strEntero));
        const QString agrupado =
            p_booSeparadorMiles ? strIncorporarSeparadoresDeMiles(entero, QStringLiteral(".")) : entero;
        if (p_intDecimales > 0) {
            QString decimal = common::BFG_FOR::strEliminarCerosDerecha(strCeroSiVacio(p_strDecimal));
            // Leaves only the lambda, with the result still empty, which is how zero becomes the
            // empty text.
            if (plat::leadingNumber(entero) == 0 && plat::leadingNumber(decimal) == 0) return;
            // Extra digits are cut, not rounded, so the caller rounds first: with 2 places "567"
            // gives "56", and "5" is filled to "50".
            if (decimal.size() > p_intDecimales)
                decimal.truncate(p_intDecimales);
            else
                decimal += QString(p_intDecimales - decimal.size(), QLatin1Char('0'));
            resultado = signo + agrupado + QLatin1Char(',') + decimal;
        } else {
            if (plat::leadingNumber(entero) == 0) return;
            resultado = signo + agrupado;
        }
    });
    return resultado;
}

QString strIncorporarSeparadoresDeMiles(const QString& p_strNumero, const QString& p_strSeparador) {
    QString resultado;
    plat::trap(titulo("strIncorporarSeparadoresDeMiles"), [&] {
        const QString t = plat::trimBlanks(p_strNumero);
        int tomados = 0;
        for (qsizetype i = t.size() - 1; i >= 0; --i) {
            resultado.prepend(t.at(i));
            // The test on i keeps a separator from landing in front: with a point, "123" stays as
            // it is and "1234567" becomes "1.234.567".
            if (++tomados % 3 == 0 && i > 0) resultado.prepend(p_strSeparador);
        }
    });
    return resultado;
}

QString strCeroSiVacio(const QString& p_strTexto) {
    const QString t = plat::trimBlanks(p_strTexto);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

}  // namespace dialogs::BFG_FOR

namespace dialogs::BFG_STR {

plat::Value varJustificarTexto(const QString& p_strTexto, int16_t p_intAlineacion, int32_t p_lngAncho) {
    try {
        return plat::Value(common::BFG_STR::strJustificar(p_strTexto, common::BFG_STR::TipoTexto,
                                                          p_intAlineacion, p_lngAncho));
    } catch (const std::exception&) {
        // A failed fit gives an empty value instead of an error, so the caller must be ready for a
        // value without text.
        return plat::Value();
    }
}

}  // namespace dialogs::BFG_STR
