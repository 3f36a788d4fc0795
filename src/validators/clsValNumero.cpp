/*
 * Splits a numeric text into sign, leading zeros, integer digits and decimal digits, and works out
 * its value. setStrValor stores the text, resets the parts and runs analizar, which reads from
 * left to right in a single pass and stops with a code at the first character that does not fit.
 * The getters answer from the parts left behind, and strEntero_con_miles groups the integer digits
 * on request. Changing the valid separators sends the held text through the same path again.
 */
#include "validators/clsValNumero.h"

#include <cmath>
#include <cstdlib>

#include "platform/Error.h"
#include "validators/Conversiones.h"

namespace validators {

namespace {
bool digito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

[[noreturn]] void overflow() {
    throw plat::err::fault(plat::err::Overflow);
}

// Counters are 16-bit, as the texts they count.
void contar(int16_t& contador) {
    // Tested before adding, as one more than 32767 does not fit in the counter.
    if (contador == INT16_MAX) overflow();
    ++contador;
}

double valorDigitos(const QString& digitos) {
    // No digits count as 0, so "5," reads as 5. Past the range of a double strtod answers
    // infinity, which is raised as an overflow.
    if (digitos.isEmpty()) return 0;
    double d = std::strtod(digitos.toLatin1().constData(), nullptr);
    if (!std::isfinite(d)) overflow();
    return d;
}
}  // namespace

clsValNumero::clsValNumero() : m_strSeparadores_Decimales_Validos(QStringLiteral(".,")) {
    iniciarPropiedades();
}

void clsValNumero::fallo(const QString& titulo, const std::exception& e) {
    mostrarError(titulo, e);
    // 100 keeps faults apart from codes 1 to 3, which analizar gives to texts it cannot read.
    m_val.setIntError(100);
}

void clsValNumero::iniciarPropiedades() {
    // analizar appends to and counts on these members, so each new text has to start from this
    // state.
    m_booTiene_Signo = false;
    m_strSigno = QStringLiteral(" ");
    m_booPositivo = m_booNegativo = false;
    m_intNum_Ceros_Izquierda = m_intNum_Enteros = m_intNum_Decimales = 0;
    m_strValor_Entero.clear();
    m_strValor_Decimal.clear();
    m_dblValor_Entero = m_dblValor_Decimal = m_dblValor_Numerico = 0;
    m_booEs_Decimal = false;
    m_strSeparador_Decimal = QStringLiteral(" ");
    m_booEs_Cero = false;
}

void clsValNumero::setStrValor(const QString& v) {
    try {
        m_val.setStrValor(v);
        if (m_val.pendiente()) {
            iniciarPropiedades();
            analizar();
            m_val.setBooValor_Cambiado(false);
        }
    } catch (const std::exception& e) {
        fallo(QStringLiteral("Let_strValor"), e);
    }
}

void clsValNumero::setStrSeparadores_Decimales_Validos(const QString& v) {
    if (v == m_strSeparadores_Decimales_Validos) return;
    m_strSeparadores_Decimales_Validos = v;
    if (m_val.booValor_Iniciado()) {
        // The text is the same and only its reading may differ, so it is marked as changed before
        // being assigned again.
        m_val.setBooValor_Cambiado(true);
        setStrValor(m_val.strValor());
    }
}

void clsValNumero::analizar() {
    try {
        const QString t = m_val.strValor();
        m_booPositivo = true;
        m_booNegativo = false;
        int pos = 0;
        if (!digito(t[0])) {
            QChar s = t[0];
            // A blank counts as a positive sign. A separator cannot come first: ",5" ends with
            // code 1, while "0,5" and "+,5" read.
            if (s != QLatin1Char('+') && s != QLatin1Char('-') && s != QLatin1Char(' ')) {
                m_val.setIntError(1);
                return;
            }
            m_booTiene_Signo = true;
            m_strSigno = s;
            if (s == QLatin1Char('-')) {
                m_booNegativo = true;
                m_booPositivo = false;
            }
            pos = 1;
        }
        for (; pos < t.size(); ++pos) {
            QChar c = t[pos];
            if (digito(c)) {
                // Only zeros before the first other digit are set apart: 0070 gives two leading
                // zeros and the integer 70.
                if (c == QLatin1Char('0') && m_strValor_Entero.isEmpty()) {
                    contar(m_intNum_Ceros_Izquierda);
                } else {
                    contar(m_intNum_Enteros);
                    m_strValor_Entero += c;
                }
                continue;
            }
            // The first separator ends the integer part, so with the default ones "1.234,56" takes
            // the point as decimal and then fails at the comma with code 3.
            if (m_strSeparadores_Decimales_Validos.isEmpty() ||
                m_strSeparadores_Decimales_Validos.contains(c)) {
                m_booEs_Decimal = true;
                m_strSeparador_Decimal = c;
                ++pos;
                break;
            }
            m_val.setIntError(2);
            return;
        }
        // One zero is given back as the integer when there is nothing else: 000 becomes "0" with
        // two leading zeros.
        if (m_intNum_Ceros_Izquierda > 0 && m_strValor_Entero.isEmpty()) {
            m_strValor_Entero = QStringLiteral("0");
            m_intNum_Enteros = 1;
            --m_intNum_Ceros_Izquierda;
        }
        m_dblValor_Entero = valorDigitos(m_strValor_Entero);
        for (; pos < t.size(); ++pos) {
            if (!digito(t[pos])) {
                m_val.setIntError(3);
                return;
            }
            m_strValor_Decimal += t[pos];
            contar(m_intNum_Decimales);
        }
        m_dblValor_Decimal = valorDigitos(m_strValor_Decimal);
        m_booEs_Cero = m_dblValor_Entero == 0 && m_dblValor_Decimal == 0;
        // The scale keeps the zeros lost on reading the decimals as a whole number: 1,05 gives 5 /
        // 100 + 1. More than 308 decimals overflow it.
        double escala = std::pow(10.0, m_intNum_Decimales);
        if (!std::isfinite(escala)) overflow();
        m_dblValor_Numerico = m_dblValor_Decimal / escala + m_dblValor_Entero;
        if (m_booNegativo) m_dblValor_Numerico = -m_dblValor_Numerico;
        // Set last, after the steps that may return or throw.
        m_val.setBooFormato_Correcto(true);
        m_val.setBooValor_Correcto(true);
    } catch (const std::exception& e) {
        fallo(QStringLiteral("Analizar"), e);
    }
}

QString clsValNumero::strEntero_con_miles(const std::optional<plat::Value>& p_strSeparador_de_miles) {
    try {
        if (!bien()) return QString();
        const QString sep =
            p_strSeparador_de_miles ? conv::cstr(*p_strSeparador_de_miles).left(1) : QStringLiteral(".");
        QString out;
        const QString& d = m_strValor_Entero;
        // Built from the last digit backwards, with a separator before each further group of
        // three: 1234567 gives 1.234.567. Sign, leading zeros and decimals are left out.
        for (qsizetype i = 0; i < d.size(); ++i) {
            if (i > 0 && i % 3 == 0) out.prepend(sep);
            out.prepend(d[d.size() - 1 - i]);
        }
        return out;
    } catch (const std::exception& e) {
        fallo(QStringLiteral("[ValNumero]strEntero_con_miles"), e);
        return QString();
    }
}

}  // namespace validators
