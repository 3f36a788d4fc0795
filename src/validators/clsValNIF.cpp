/*
 * Checks a Spanish tax number by recomputing its control character. The public assignments meet in
 * asignarValor, which tidies the text, stores it in m_val, clears the earlier results and runs
 * analizar and then validar. analizar tries the personal layout before the entity one and leaves
 * the kind and the expected control characters in the members. validar compares those with the
 * ninth character, so it must run second. A wrong layout or a fault leaves a numeric code in
 * m_val.
 */
#include "validators/clsValNIF.h"

#include "platform/NumberText.h"

namespace validators {

namespace {
// W is in both lists of kinds. With Modo::Cualquiera the personal reading comes first and takes
// it, so a W number is read as an entity's only through Modo::Entidad.
const QString kTiposPF = QStringLiteral("0KLXTMW");
const QString kTiposPJ = QStringLiteral("ABCDEFGHNPQSW");
// Used with the remainder minus one: R answers remainder 1 and the closing T remainder 0.
const QString kLetrasNif = QStringLiteral("RWAGMYFPDXBNJZSQVHLCKET");
const QString kLetrasCif = QStringLiteral("JABCDEFGHI");

// ASCII digits only, because analizarComoNif subtracts u'0' from the character; QChar::isDigit
// would also accept the digits of other scripts.
bool digito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
}  // namespace

void clsValNIF::fallo(const QString& paso, const std::exception& e) {
    m_val.setIntError(static_cast<int16_t>(mostrarError(QStringLiteral("[ValNif] ") + paso, e)));
}

void clsValNIF::setBooDesconocido(bool v) {
    if (v == m_booDesconocido) return;
    m_booDesconocido = v;
    if (m_val.booValor_Iniciado()) {
        m_val.setBooValor_Cambiado(true);
        asignarValor(m_val.strValor(), Modo::Cualquiera);
    }
}

void clsValNIF::asignarValor(const QString& v, Modo modo) {
    try {
        QString t = plat::upper(plat::trimBlanks(v));
        // Zeros go in front of the digits: 1234L becomes 00001234L and X1234L becomes X0001234L.
        // Digits alone are filled to eight places, so without a control letter they still fail the
        // length check. The lower limit keeps front() and back() off an empty text.
        if (!m_booDesconocido && m_booAutoFormato && t.size() >= 1 && t.size() <= 8) {
            bool primero = digito(t.front()), ultimo = digito(t.back());
            if (primero && ultimo)
                t = QString(8 - t.size(), QLatin1Char('0')) + t;
            else if (primero)
                t = QString(9 - t.size(), QLatin1Char('0')) + t;
            else
                t.insert(1, QString(9 - t.size(), QLatin1Char('0')));
        }
        m_val.setStrValor(t);
        if (m_val.pendiente()) {
            // The readings fill these only on success, so what the previous text left must go
            // first.
            m_booPF = m_booPJ = false;
            m_strLetra_Control.clear();
            m_strDigito_Control.clear();
            m_tipo = QChar();
            if (analizar(modo)) validar(modo);
            m_val.setBooValor_Cambiado(false);
        }
    } catch (const std::exception& e) {
        fallo(QStringLiteral("Asignar_Valor"), e);
    }
}

bool clsValNIF::analizar(Modo modo) {
    try {
        if (modo != Modo::Entidad && analizarComoNif()) {
            m_val.setBooFormato_Correcto(true);
            m_booPF = true;
        } else if (modo != Modo::Persona && analizarComoCif()) {
            m_val.setBooFormato_Correcto(true);
            m_booPJ = true;
        }
        // Here the layout passes even when both readings failed; m_booPF and m_booPJ then stay
        // false.
        if (m_booDesconocido) m_val.setBooFormato_Correcto(true);
        return m_val.booFormato_Correcto();
    } catch (const std::exception& e) {
        fallo(QStringLiteral("Analizar"), e);
        return false;
    }
}

bool clsValNIF::analizarComoNif() {
    try {
        const QString t = m_val.strValor();
        if (t.size() > 9) return m_val.setIntError(1), false;
        if (t.size() < 9) return m_val.setIntError(2), false;
        QChar tipo = digito(t[0]) ? QLatin1Char('0') : t[0];
        if (!kTiposPF.contains(tipo)) return m_val.setIntError(4), false;
        int inicio = digito(t[0]) ? 0 : 1;
        for (int i = inicio; i < 8; ++i)
            if (!digito(t[i])) return m_val.setIntError(5), false;
        // Digits only, as just seen: read in place, with no copy to parse.
        long numero = 0;
        for (int i = inicio; i < 8; ++i) numero = numero * 10 + (t[i].unicode() - u'0');
        // 12345678 leaves 14, which picks index 13, the letter Z.
        int resto = static_cast<int>(numero % 23);
        // The number 1 has no control letter, so it never validates.
        if (numero != 1) m_strLetra_Control = kLetrasNif[resto == 0 ? 22 : resto - 1];
        m_tipo = tipo;
        return true;
    } catch (const std::exception& e) {
        fallo(QStringLiteral("AnalizarComoNif"), e);
        return false;
    }
}

bool clsValNIF::analizarComoCif() {
    try {
        const QString t = m_val.strValor();
        if (t.size() > 9) return m_val.setIntError(1), false;
        if (t.size() < 9) return m_val.setIntError(2), false;
        if (digito(t[0])) return m_val.setIntError(3), false;
        if (!kTiposPJ.contains(t[0])) return m_val.setIntError(4), false;
        for (int i = 1; i < 8; ++i)
            if (!digito(t[i])) return m_val.setIntError(5), false;
        int suma = 0;
        // Digits in odd places are doubled and the figures of the result added; the others are
        // added as they are. B1234567 gives 2+2+6+4+1+6+5 = 26, so c is 4 and the letter D.
        for (int i = 1; i < 8; ++i) {
            int d = t[i].digitValue();
            if (i % 2 == 0) {
                suma += d;
            } else {
                int doble = 2 * d;
                suma += doble / 10 + doble % 10;
            }
        }
        // The outer remainder turns 10 into 0 when suma ends in 0; index 10 would run past the
        // letters.
        int c = (10 - suma % 10) % 10;
        // N gets no control digit, so validar can match only its letter.
        if (t[0] != QLatin1Char('N')) m_strDigito_Control = QString::number(c);
        m_strLetra_Control = kLetrasCif[c];
        m_tipo = t[0];
        return true;
    } catch (const std::exception& e) {
        fallo(QStringLiteral("AnalizarComoCif"), e);
        return false;
    }
}

bool clsValNIF::validar(Modo modo) {
    try {
        if (!m_val.booFormato_Correcto()) return false;
        const QString t = m_val.strValor();
        // Viewed in place: every donor of a run has its number checked.
        const QStringView control = t.size() >= 9 ? QStringView(t).mid(8, 1) : QStringView();
        bool bien = false;
        if (modo != Modo::Entidad && m_booPF) bien = !control.isEmpty() && control == m_strLetra_Control;
        if (modo != Modo::Persona && m_booPJ) {
            // P, Q and S also need the letter, although their digit was computed.
            bool digitoVale = control == m_strDigito_Control && !m_strDigito_Control.isEmpty() &&
                              !QStringLiteral("PQS").contains(m_tipo);
            bien = !control.isEmpty() && (digitoVale || control == m_strLetra_Control);
        }
        if (m_booDesconocido) bien = true;
        if (bien) m_val.setBooValor_Correcto(true);
        return m_val.booValor_Correcto();
    } catch (const std::exception& e) {
        fallo(QStringLiteral("Validar"), e);
        return false;
    }
}

}  // namespace validators
