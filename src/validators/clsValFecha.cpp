/*
 * Splits a typed date into day, month and year, completes the century and checks the result
 * against the calendar and a range of years. Assigning a text runs the whole chain at once:
 * analizar reads three parts from left to right, asignarSigloAno widens the year, and validar
 * judges the numbers. m_val holds the text, the verdicts and the error code, while the parts live
 * in this class. Changing the format, the separators or a year limit runs the chain again on the
 * held text. The text getters then assemble the parts in the order asked for.
 */
#include "validators/clsValFecha.h"

#include "validators/Conversiones.h"

namespace validators {

namespace {
bool digito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
// "S": the month has 31 days.
const QString kMeses31 = QStringLiteral("SNSNSNSSNSNS");
}  // namespace

clsValFecha::clsValFecha() : m_strSeparadores_Validos(QStringLiteral("/-.")) {
    iniciarPropiedades();
}

// Ends an exception here: the user sees the box, code 100 is stored, and the caller carries on
// without a rethrow.
void clsValFecha::fallo(const QString& titulo, const std::exception& e) {
    mostrarError(titulo, e);
    m_val.setIntError(100);
}

// Clears what the last analysis produced; the settings and m_val are left alone. The "0" in
// m_strSeparador only fills the place, as m_booHay_Separador tells whether a separator was read.
void clsValFecha::iniciarPropiedades() {
    m_strDia.clear();
    m_strMes.clear();
    m_strAno.clear();
    m_intNum_Digitos_Dia = m_intNum_Digitos_Mes = m_intNum_Digitos_Ano = 0;
    m_intDia = m_intMes = m_intAno = 0;
    m_booHay_Separador = false;
    m_strSeparador = QStringLiteral("0");
    m_intAno_con_siglo = 0;
    m_strAno_con_Siglo.clear();
}

void clsValFecha::setStrValor(const QString& v) {
    try {
        m_val.setStrValor(v);
        // False for an empty text and for one already analysed, so neither is parsed.
        if (m_val.pendiente()) {
            iniciarPropiedades();
            if (analizar()) validar();
            // Cleared after a failed analysis too, so assigning the same bad text again keeps its
            // error code without repeating the work.
            m_val.setBooValor_Cambiado(false);
        }
    } catch (const std::exception& e) {
        fallo(QStringLiteral("Let_strValor"), e);
    }
}

void clsValFecha::reanalizar() {
    if (!m_val.booValor_Iniciado()) return;
    // Without this flag m_val would take the same text as already analysed and return early.
    m_val.setBooValor_Cambiado(true);
    setStrValor(m_val.strValor());
}

void clsValFecha::setStrSeparadores_Validos(const QString& v) {
    if (v == m_strSeparadores_Validos) return;
    m_strSeparadores_Validos = v;
    reanalizar();
}

void clsValFecha::setFormato(tipFormatoFecha v) {
    if (v == m_Formato) return;
    m_Formato = v;
    reanalizar();
}

void clsValFecha::setIntAno_Mayor_Valido(int16_t v) {
    // A refused limit is dropped silently. The lower limit must stay below the upper one, so the
    // order of calls matters: to go from 1900-2000 to 2100-2200, raise the upper limit first, or
    // the new lower one is ignored.
    if (v < 1500 || v > 2500 || v <= m_intAno_Menor_Valido || v == m_intAno_Mayor_Valido) return;
    m_intAno_Mayor_Valido = v;
    reanalizar();
}

void clsValFecha::setIntAno_Menor_Valido(int16_t v) {
    if (v < 1500 || v > 2500 || v >= m_intAno_Mayor_Valido || v == m_intAno_Menor_Valido) return;
    m_intAno_Menor_Valido = v;
    reanalizar();
}

// Reads the day or the year, whichever the format puts first, and leaves pos at the start of the
// month. A separator is consumed and remembered; without one the part ends when maximo digits are
// read. "01022003" gives "01" with pos at 2, and "1/2/2003" gives "1", also with pos at 2.
clsValFecha::Parte clsValFecha::leerPrimera(const QString& t, int& pos, int maximo) {
    Parte p;
    while (pos < t.size()) {
        QChar c = t[pos];
        if (digito(c)) {
            if (p.digitos.size() >= maximo) break;
            p.digitos += c;
            // An empty list of separators accepts any character that is not a digit.
            ++pos;
        } else if (m_strSeparadores_Validos.isEmpty() || m_strSeparadores_Validos.contains(c)) {
            m_booHay_Separador = true;
            m_strSeparador = c;
            ++pos;
            break;
        } else {
            return p;
        }
    }
    p.bien = !p.digitos.isEmpty();
    return p;
}

clsValFecha::Parte clsValFecha::leerMes(const QString& t, int& pos) {
    Parte p;
    while (pos < t.size()) {
        QChar c = t[pos];
        if (digito(c)) {
            // A third digit begins the last part: no separator is needed after two.
            if (p.digitos.size() >= 2) break;
            p.digitos += c;
            // The month must end with the separator that followed the first part: "1/2-2003" fails
            // with error 2, and so does "0102/2003", where none was seen before.
            ++pos;
        } else if (m_booHay_Separador && c == m_strSeparador[0]) {
            ++pos;
            break;
        } else {
            return p;
        }
    }
    p.bien = !p.digitos.isEmpty();
    return p;
}

// No separator may follow this part. In day-first order "01/02/2003x" fails here with error 3,
// whereas in "01/02/20031" reading stops after "2003" and analizar reports the leftover digit as
// error 4.
clsValFecha::Parte clsValFecha::leerUltima(const QString& t, int& pos, int maximo) {
    Parte p;
    while (pos < t.size()) {
        QChar c = t[pos];
        if (!digito(c)) return p;
        if (p.digitos.size() >= maximo) break;
        p.digitos += c;
        ++pos;
    }
    p.bien = !p.digitos.isEmpty();
    return p;
}

bool clsValFecha::analizar() {
    try {
        if (m_Formato != tipffDDMMAAAA && m_Formato != tipffaaaammdd) return false;
        const QString t = m_val.strValor();
        const bool anoPrimero = m_Formato == tipffaaaammdd;
        int pos = 0;
        Parte partes[3];
        // The codes follow the meaning of the part and not its position: 1 is the day, 2 the
        // month, 3 the year.
        const int errores[3] = {anoPrimero ? 3 : 1, 2, anoPrimero ? 1 : 3};
        for (int i = 0; i < 3; ++i) {
            if (i == 0)
                partes[i] = leerPrimera(t, pos, anoPrimero ? 4 : 2);
            else if (i == 1)
                partes[i] = leerMes(t, pos);
            else
                partes[i] = leerUltima(t, pos, anoPrimero ? 2 : 4);
            if (!partes[i].bien) {
                m_val.setIntError(static_cast<int16_t>(errores[i]));
                return false;
            }
        }
        const Parte& dia = partes[anoPrimero ? 2 : 0];
        const Parte& ano = partes[anoPrimero ? 0 : 2];
        m_strDia = dia.digitos;
        m_intNum_Digitos_Dia = static_cast<int16_t>(dia.digitos.size());
        m_intDia = static_cast<int16_t>(dia.digitos.toInt());
        m_strMes = partes[1].digitos;
        m_intNum_Digitos_Mes = static_cast<int16_t>(m_strMes.size());
        m_intMes = static_cast<int16_t>(m_strMes.toInt());
        m_strAno = ano.digitos;
        m_intNum_Digitos_Ano = static_cast<int16_t>(ano.digitos.size());
        m_intAno = static_cast<int16_t>(ano.digitos.toInt());
        // The parts are already stored at this point, but the format is not marked correct when
        // text is left over.
        if (pos < t.size()) {
            m_val.setIntError(4);
            return false;
        }
        m_val.setBooFormato_Correcto(true);
        // Must come before validar, which compares the completed year and not the typed one.
        asignarSigloAno();
        return true;
    } catch (const std::exception& e) {
        fallo(QStringLiteral("[ValFecha]Analizar"), e);
        return false;
    }
}

// Completes years of one to three digits, as number and as text alike: "5" becomes 2005, "04"
// 2004, "05" 1905, "499" 2499 and "500" 1500. Four digits stay as typed. The digits typed decide,
// not the value: "05" and "5" differ.
void clsValFecha::asignarSigloAno() {
    try {
        const int y = m_intAno;
        int siglo = 0;
        QString prefijo;
        switch (m_intNum_Digitos_Ano) {
            case 1:
                siglo = 2000, prefijo = QStringLiteral("200");
                break;
            case 2:
                if (y > 4)
                    siglo = 1900, prefijo = QStringLiteral("19");
                else
                    siglo = 2000, prefijo = QStringLiteral("20");
                break;
            case 3:
                if (y >= 500)
                    siglo = 1000, prefijo = QStringLiteral("1");
                else
                    siglo = 2000, prefijo = QStringLiteral("2");
                break;
            default:
                break;
        }
        m_intAno_con_siglo = static_cast<int16_t>(siglo + y);
        m_strAno_con_Siglo = prefijo + m_strAno;
    } catch (const std::exception& e) {
        fallo(QStringLiteral("Asignar_Siglo_Ano"), e);
    }
}

// Century years count only when the century divides by 4: 2000 is a leap year (20 % 4 is 0), 1900
// is not (19 % 4 is 3).
bool clsValFecha::bisiesto(int ano) {
    if (ano == 0) return false;
    if (ano % 100 != 0) return ano % 4 == 0;
    return (ano / 100) % 4 == 0;
}

// Reports the first rule broken, so the order decides the code: 31 February gives 14, not 15. The
// month check must precede the kMeses31 lookup, which uses the month as an index. Both year limits
// are themselves valid.
void clsValFecha::validar() {
    int error = 0;
    if (m_intDia < 1 || m_intDia > 31)
        error = 10;
    else if (m_intMes < 1 || m_intMes > 12)
        error = 11;
    else if (m_intAno_con_siglo > m_intAno_Mayor_Valido)
        error = 12;
    else if (m_intAno_con_siglo < m_intAno_Menor_Valido)
        error = 13;
    else if (m_intDia == 31 && kMeses31[m_intMes - 1] != QLatin1Char('S'))
        error = 14;
    else if (m_intMes == 2 && m_intDia == 30)
        error = 15;
    else if (m_intMes == 2 && m_intDia == 29 && !bisiesto(m_intAno_con_siglo))
        error = 16;
    if (error)
        m_val.setIntError(static_cast<int16_t>(error));
    else
        m_val.setBooValor_Correcto(true);
}

int16_t clsValFecha::intDia() const {
    // No valid day is 0, so 0 tells the caller that there is no date.
    return bien() ? m_intDia : 0;
}

// Cut from the completed year, so a year typed as "3" gives "03".
QString clsValFecha::strAno_aa() const {
    QString s = strAno_con_Siglo();
    return s.size() >= 2 ? s.right(2) : s;
}

QString clsValFecha::strFecha_ddmmaa() const {
    return strDia_dd() + strMes_mm() + strAno_aa();
}
QString clsValFecha::strFecha_ddmmaaaa() const {
    return strDia_dd() + strMes_mm() + strAno_aaaa();
}
QString clsValFecha::strFecha_aaaammdd() const {
    return strAno_aaaa() + strMes_mm() + strDia_dd();
}

QString clsValFecha::strFecha() const {
    if (m_Formato == tipffDDMMAAAA) return strFecha_ddmmaaaa();
    if (m_Formato == tipffaaaammdd) return strFecha_aaaammdd();
    return QString();
}

// Not const, unlike strFecha, because a failure in fechaS is stored in m_val.
QString clsValFecha::strFechaS() {
    if (m_Formato == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
    if (m_Formato == tipffaaaammdd) return strFechaS_aaaammdd();
    return QString();
}

plat::Value clsValFecha::strFecha_aammdd() const {
    // Without a date the answer is a default plat::Value and not an empty text.
    if (!bien()) return plat::Value();
    return plat::Value(strAno_aa() + strMes_mm() + strDia_dd());
}

// Only the first character of the argument counts. When it is missing, empty or a blank, the
// separator typed in the date is used, and "/" if there was none: "1-2-2003" gives "-", "01022003"
// gives "/".
QString clsValFecha::separadorDe(const Opcional& arg) const {
    QString s = arg ? conv::cstr(*arg).left(1) : QString();
    if (s.isEmpty() || s == QLatin1String(" "))
        return m_booHay_Separador ? m_strSeparador : QStringLiteral("/");
    return s;
}

// Builds the four separated forms: anoPrimero picks the order and cuatro the long year. The
// separator is worked out inside the try, so a failing conversion of the argument is reported
// under titulo and answers an empty text.
QString clsValFecha::fechaS(const QString& titulo, const Opcional& arg, bool anoPrimero, bool cuatro) {
    try {
        if (!bien()) return QString();
        const QString sep = separadorDe(arg);
        const QString ano = cuatro ? strAno_aaaa() : strAno_aa();
        if (anoPrimero) return ano + sep + strMes_mm() + sep + strDia_dd();
        return strDia_dd() + sep + strMes_mm() + sep + ano;
    } catch (const std::exception& e) {
        fallo(titulo, e);
        return QString();
    }
}

QString clsValFecha::strFechaS_ddmmaa(const Opcional& s) {
    return fechaS(QStringLiteral("Get_strFechaS_ddmmaa"), s, false, false);
}
QString clsValFecha::strFechaS_ddmmaaaa(const Opcional& s) {
    return fechaS(QStringLiteral("Get_strFechaS_ddmmaaaa"), s, false, true);
}
QString clsValFecha::strFechaS_aammdd(const Opcional& s) {
    return fechaS(QStringLiteral("Get_strFechaS_aammdd"), s, true, false);
}
QString clsValFecha::strFechaS_aaaammdd(const Opcional& s) {
    return fechaS(QStringLiteral("Get_strFechaS_aaaammdd"), s, true, true);
}

}  // namespace validators
