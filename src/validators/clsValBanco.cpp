#include "validators/clsValBanco.h"

#include <cmath>

#include "platform/NumberText.h"

namespace validators {

namespace {
const int kPesos[10] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// The text written with at least `ancho` digits, as a "0000" pattern does.
// Nothing is stored when the text cannot be written that way.
bool conCeros(const QString& texto, int ancho, QString* out) {
    const QString t = plat::trimBlanks(texto);
    bool soloDigitos = !t.isEmpty();
    for (QChar c : t) soloDigitos = soloDigitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (soloDigitos) {
        // Exact for any length: no trip through a floating-point number.
        QString d = t;
        while (d.size() > 1 && d.front() == QLatin1Char('0')) d.remove(0, 1);
        *out = d.size() < ancho ? QString(ancho - d.size(), QLatin1Char('0')) + d : d;
        return true;
    }
    if (!plat::isNumeric(texto)) {
        *out = texto;
        return true;
    }
    // A sign or decimals: rounded half away from zero, the sign in front.
    double v = std::round(plat::leadingNumber(texto));
    if (!std::isfinite(v) || std::fabs(v) > 9.2e18) return false;
    *out = plat::formatZeroPadded(static_cast<int64_t>(v), ancho);
    return true;
}

// Whether the number formed by the text's leading digits, blanks passed over,
// is other than 0. A sign, a decimal point or any other character ends the
// digits, so "-1" and "0.5" are 0.
bool tieneValor(const QString& texto) {
    for (QChar c : texto) {
        if (c == QLatin1Char(' ')) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        if (c != QLatin1Char('0')) return true;
    }
    return false;
}

int digitoControl(const QString& texto, const int* pesos, int cuantos) {
    int suma = 0;
    for (int i = 0; i < cuantos; ++i) {
        if (i < texto.size() && texto[i] >= QLatin1Char('0') && texto[i] <= QLatin1Char('9'))
            suma += texto[i].digitValue() * pesos[i];
    }
    int d = 11 - suma % 11;
    return d == 10 ? 1 : d == 11 ? 0 : d;
}
}  // namespace

void clsValBanco::setStrEntidad(const QString& v) {
    conCeros(v, 4, &m_strEntidad);
}
void clsValBanco::setStrSucursal(const QString& v) {
    conCeros(v, 4, &m_strSucursal);
}
void clsValBanco::setStrDC(const QString& v) {
    conCeros(v, 2, &m_strDC);
}
void clsValBanco::setStrCuenta(const QString& v) {
    conCeros(v, 10, &m_strCuenta);
}

bool clsValBanco::booValidar() const {
    if (!tieneValor(m_strEntidad) || !tieneValor(m_strCuenta)) return false;
    int d1 = digitoControl(m_strEntidad + m_strSucursal, kPesos + 2, 8);
    int d2 = digitoControl(m_strCuenta, kPesos, 10);
    return QString::number(d1) + QString::number(d2) == m_strDC;
}

}  // namespace validators
