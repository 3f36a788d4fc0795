/*
 * Checks a seven-digit number by recomputing its final letter. setStrValor tidies and, if asked,
 * fills the text; analizar splits it and leaves the expected letter; validar, run only after a
 * good analysis, compares that letter with the last character.
 */
#include "validators/clsValNumFijo.h"

#include "platform/NumberText.h"

namespace validators {

namespace {
const QString kLetras = QStringLiteral("ABCDEFGHYJKLMNXPQRSTUVW");
bool digito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
}  // namespace

void clsValNumFijo::setStrValor(const QString& v) {
    // Faults end the assignment silently.
    try {
        QString t = plat::upper(plat::trimBlanks(v));
        // 123A becomes 0000123A and T123A becomes T0000123A.
        if (m_booAutoFormato && t.size() >= 1 && t.size() <= 7) {
            bool primero = digito(t.front()), ultimo = digito(t.back());
            if (primero && ultimo)
                t = QString(7 - t.size(), QLatin1Char('0')) + t;
            else if (primero)
                t = QString(8 - t.size(), QLatin1Char('0')) + t;
            else
                t.insert(1, QString(9 - t.size(), QLatin1Char('0')));
        }
        m_val.setStrValor(t);
        if (m_val.pendiente()) {
            m_strLetraControl.clear();
            m_strTipo.clear();
            if (analizar()) validar();
            m_val.setBooValor_Cambiado(false);
        }
    } catch (const std::exception&) {
    }
}

bool clsValNumFijo::analizar() {
    const QString t = m_val.strValor();
    // A first character that is not a digit is taken as the type, whatever it is, and stays out of
    // the check letter.
    const int inicio = digito(t[0]) ? 0 : 1;
    const qsizetype resto = t.size() - inicio;
    if (resto > 8) return m_val.setIntError(1), false;
    if (resto < 8) return m_val.setIntError(2), false;
    for (int i = inicio; i < inicio + 7; ++i)
        if (!digito(t[i])) return m_val.setIntError(5), false;
    const QString control = QStringLiteral("1073") + t.mid(inicio, 7);
    int impares = 0, pares = 0;
    // Indexes start at 0, so impares adds the first, third and later odd places. 1234567 makes
    // 10731234567, with sums 24 and 15: n is 2415, the remainder 0 and the letter A.
    for (int i = 0; i < control.size(); ++i) (i % 2 == 0 ? impares : pares) += control[i].digitValue();
    const int n = impares * 100 + pares;
    m_strLetraControl = kLetras[n % 23];
    if (inicio == 1) m_strTipo = t.left(1);
    m_val.setBooFormato_Correcto(true);
    return true;
}

void clsValNumFijo::validar() {
    if (!m_val.booFormato_Correcto()) return;
    if (m_val.strValor().right(1) == m_strLetraControl) m_val.setBooValor_Correcto(true);
}

}  // namespace validators
