/*
 * Handles one field of a fixed-width record: its definition, its place in the line, and the
 * reading, writing and checking of its text. AsignarPropiedades loads the definition and
 * booAgregar_LngIni_Campos sets the position, and both must come before work on a line. The type
 * code leads through resuelto() to a kind, a prefix and a suffix, which the other methods share.
 * Building goes from strValorFichero through terminarValorFichero to strFormatearValorFichero,
 * reading goes through strExtraerValor, and booVerificarRegistro passes its findings to
 * clsInformeErrores. relleno() and comprobacion() give snapshots for building and checking without
 * messages.
 */
#include <array>
#include <functional>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "recordformat/Auxiliares.h"
#include "recordformat/Elementos.h"

namespace recordformat {

namespace {

// One row of the type table. The formateo text selects the kind in textosTipos(), while prefijo
// and sufijo are written around the value and take room in the line beyond the field's own length.
struct TipoCampo {
    const char16_t* codigo;
    const char16_t* formateo;
    const char16_t* prefijo;
    const char16_t* sufijo;
};

// The fourteen type codes, in the order the designer lists them.
constexpr std::array<TipoCampo, 14> kTipos{{
    {u"TXT", u"FTO_TXT", u"", u""},
    {u"NUM", u"FTO_NUM", u"", u""},
    {u"NUM+-", u"FTO_NUM+-", u"", u""},
    {u"DEC3+-", u"FTO_DEC3", u"", u""},
    {u"DEC3", u"FTO_DEC3+", u"", u""},
    {u"INE+", u"FTO_NUM", u"*\\+", u"#"},
    {u"NE+", u"FTO_NUM", u"*@+", u"#"},
    {u"NNE+", u"FTO_NUM", u"*&+", u"#"},
    {u"NE+-", u"FTO_NUM+-", u"*@", u"#"},
    {u"NNE+-", u"FTO_NUM+-", u"*&", u"#"},
    {u"CENT+-", u"FTO_CENT+-", u"", u""},
    {u"CENT", u"FTO_CENT", u"", u""},
    {u"CENT3+-", u"FTO_CENT3+-", u"", u""},
    {u"CENT3", u"FTO_CENT3", u"", u""},
}};

// Exact, case-sensitive search. The pointer refers to the static table, so it stays valid for the
// whole run; null means an unknown code.
const TipoCampo* buscarTipo(const QString& codigo) {
    for (const auto& t : kTipos)
        if (codigo == QStringView(t.codigo)) return &t;
    return nullptr;
}

using Formateo = ClsCampo::Formateo;

// The type table's texts made once, for the field answers asked per value.
struct TipoTextos {
    QString formateo, prefijo, sufijo;
    Formateo forma;
};
// Filled on the first call and kept for the run, with the same index as kTipos. resuelto() keeps
// addresses of these elements, so the array must stay static and unchanged.
const std::array<TipoTextos, kTipos.size()>& textosTipos() {
    static const auto textos = [] {
        std::array<TipoTextos, kTipos.size()> t;
        for (size_t i = 0; i < kTipos.size(); ++i) {
            const QString f = QString::fromUtf16(kTipos[i].formateo);
            // A kind text that matches no branch below stays as text, which is how "FTO_TXT" gets
            // its kind. A new kind needs its own branch here, or its fields are treated as text.
            Formateo forma = Formateo::Texto;
            if (f == QLatin1String("FTO_NUM"))
                forma = Formateo::Numero;
            else if (f == QLatin1String("FTO_NUM+-"))
                forma = Formateo::NumeroSigno;
            else if (f == QLatin1String("FTO_DEC3"))
                forma = Formateo::Dec3Signo;
            else if (f == QLatin1String("FTO_DEC3+"))
                forma = Formateo::Dec3;
            else if (f == QLatin1String("FTO_CENT"))
                forma = Formateo::Cent;
            else if (f == QLatin1String("FTO_CENT+-"))
                forma = Formateo::CentSigno;
            else if (f == QLatin1String("FTO_CENT3"))
                forma = Formateo::Cent3;
            else if (f == QLatin1String("FTO_CENT3+-"))
                forma = Formateo::Cent3Signo;
            t[i] = {f, QString::fromUtf16(kTipos[i].prefijo), QString::fromUtf16(kTipos[i].sufijo), forma};
        }
        return t;
    }();
    return textos;
}

// The index is the distance from the start of the table, so "TXT" gives 0 and "NUM+-" gives 2; -1
// stands for an unknown code.
int indiceTipo(const QString& codigo) {
    const TipoCampo* t = buscarTipo(codigo);
    return t ? static_cast<int>(t - kTipos.data()) : -1;
}

// Compares the buffer address and the length, not the characters, which makes the cache test in
// resuelto() cheap. The cache holds a copy sharing the buffer, so the buffer stays alive and a
// change to the field's text detaches to another one. Equal text in a different buffer merely
// causes a recalculation.
bool mismoTexto(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

}  // namespace

namespace {

// The kind of a code without the message for an unknown one.
QString formateoSilencioso(const QString& codigo) {
    // Used by booValidarCampo, which reports an unknown code as a finding and so needs no message
    // box here.
    const TipoCampo* t = buscarTipo(codigo);
    return t ? QString::fromUtf16(t->formateo) : QStringLiteral("FTO_TXT");
}

// A character of a text or of a line's bytes in the host form (Latin-1).
char16_t cod(QChar c) {
    return c.unicode();
}
char16_t cod(QLatin1Char c) {
    // The cast to unsigned char keeps bytes above 127 positive; with a signed char they would
    // widen to a wrong code unit.
    return static_cast<unsigned char>(c.toLatin1());
}
char16_t cod(char c) {
    return static_cast<unsigned char>(c);
}
// Accepts '0' to '9' alone. QChar::isDigit would also let through digits of other scripts.
template <class C>
bool esDigito(C c) {
    return cod(c) >= u'0' && cod(c) <= u'9';
}
template <class C>
bool esSigno(C c) {
    return cod(c) == u'+' || cod(c) == u'-';
}

// Drops TAB, LF and CR from a value, since one of them inside a field would upset the line. The
// first pass looks for one, and a text without them is returned as it is, with no new buffer.
QString sinControles(const QString& s) {
    const QChar* p = s.constData();
    qsizetype i = 0;
    while (i < s.size() && p[i] != QLatin1Char('\t') && p[i] != QLatin1Char('\n') && p[i] != QLatin1Char('\r')) ++i;
    if (i == s.size()) return s;
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) out += c;
    return out;
}

// A negative count gives an empty text, so callers may pass a length less the sign without testing
// it first.
QString ceros(qsizetype n) {
    return QString(qMax<qsizetype>(n, 0), QLatin1Char('0'));
}

// Reads the same property by key or by position, so one list of calls in AsignarPropiedades serves
// both forms of definition.
QString textoItem(const Valores& datos, bool conClave, int posicion, const char16_t* clave) {
    return textoValor(conClave ? datos.item(QString::fromUtf16(clave)) : datos.item(posicion));
}

// A field text read as a whole number when it reads as a number at all.
bool leerNumero(const QString& texto, double* valor) {
    // When the text is not a number, *valor is left unset and false is returned, so the caller
    // must test the result before using it.
    if (!plat::isNumeric(texto)) return false;
    *valor = plat::leadingNumber(texto);
    return true;
}

// Runs one step and shows its fault instead of letting it out, so the steps after it still run.
void conTrampa(const QString& titulo, const std::function<void()>& paso) {
    try {
        paso();
    } catch (const std::exception& e) {
        plat::showFault(titulo, plat::faultText(e));
    }
}

const QString kObligatorio = QStringLiteral("es obligatorio. No tiene valor");

}  // namespace

void aviso(const QString& p_strTexto, const QString& p_strTitulo) {
    plat::msgBox(p_strTexto, plat::mb::Information, p_strTitulo);
}

QString lineaGuiones() {
    return QString(100, QLatin1Char('-'));
}

// ---- What the type code and the counter come to ----

const ClsCampo::Resuelto& ClsCampo::resuelto() const {
    // Cache of what the type code, the blind text and the counter lead to. Those three are the
    // key: changing one of them makes the next call recalculate. The reference returned is to the
    // shared m_resuelto, so its contents may change on a later call once the definition has
    // changed.
    Resuelto& r = m_resuelto;
    if (r.listo && mismoTexto(r.tipoCampo, strTipoCampo) && mismoTexto(r.ciego, strCampoCiego) &&
        r.contador == lngContador)
        return r;
    r.tipoCampo = strTipoCampo;
    r.ciego = strCampoCiego;
    r.contador = lngContador;
    r.indiceTipo = indiceTipo(strTipoCampo);
    // Null marks an unknown code; the methods that use it test for null before reading the kind,
    // prefix or suffix.
    r.textos = r.indiceTipo >= 0 ? &textosTipos()[size_t(r.indiceTipo)] : nullptr;
    // Key of the field's value in a collection of the MAC form: counter 12 gives "K_12".
    // booCargar_Maestro stores under it and strValorFichero searches by it.
    r.clave = QStringLiteral("K_") + QString::number(lngContador);
    // Trimmed and upper-cased once, so that booLlevaCiego has only the record's side left to
    // convert.
    r.ciegoComparable = plat::upper(plat::trimBlanks(strCampoCiego));
    // The default of an unknown code is left to strValorDefecto, which says so.
    r.hayDefecto = true;
    const QString& ciego = r.ciegoComparable;
    // A blind text of its own is the default. An empty one or "FILLER" gives none, and the default
    // then comes from the kind.
    if (!ciego.isEmpty() && ciego != QLatin1String("FILLER")) {
        r.defecto = ciego;
    } else if (r.indiceTipo >= 0) {
        switch (textosTipos()[size_t(r.indiceTipo)].forma) {
            case Formateo::Numero:
                r.defecto = QStringLiteral("0");
                break;
            case Formateo::NumeroSigno:
                r.defecto = QStringLiteral("+0");
                break;
            case Formateo::Dec3Signo:
                r.defecto = QStringLiteral("+0.000");
                break;
            case Formateo::Dec3:
                r.defecto = QStringLiteral("0.000");
                break;
            // Text and cents kinds default to an empty value, which still formats: a text field
            // becomes blanks and "CENT" with length 5 becomes "00000".
            default:
                r.defecto = QString();
                break;
        }
    } else {
        r.hayDefecto = false;
    }
    r.listo = true;
    return r;
}

// ---- Definition properties ----

void ClsCampo::AsignarPropiedades(const Valores& p_Datos, bool p_booConClave) {
    // Each property is read in its own trap, so one bad item does not stop the rest. A text
    // property whose read fails keeps the value it had before.
    const QString titulo = QStringLiteral("Asignar Propiedades");
    auto item = [&](int pos, const char16_t* clave) { return textoItem(p_Datos, p_booConClave, pos, clave); };
    // Zero is the counter of a field that takes no value from the data. Setting it first means
    // that a text that is not a number, such as "TAB", leaves the field in that state.
    lngContador = 0;
    conTrampa(titulo, [&] {
        double v;
        if (leerNumero(item(2, u"CPO_CON"), &v)) lngContador = plat::roundToLong(v);
    });
    conTrampa(titulo, [&] { strNombreCampo = plat::upper(plat::trimBlanks(item(3, u"CPO_NOM"))); });
    conTrampa(titulo, [&] { strTipoCampo = plat::upper(plat::trimBlanks(item(4, u"CPO_TIP"))); });
    conTrampa(titulo, [&] {
        double v;
        // No reset comes before this one: a length that does not read as a number leaves the
        // earlier intLongCampo in place.
        if (leerNumero(item(5, u"CPO_LON"), &v)) intLongCampo = plat::roundToInteger(v);
    });
    conTrampa(titulo, [&] { strCampoCiego = plat::upper(plat::trimBlanks(item(6, u"CPO_CIE"))); });
    // Cleared before the read, so a failing item leaves the flag off; "S" in either case, with or
    // without blanks around it, turns it on.
    booDefineTipo = false;
    conTrampa(titulo, [&] {
        booDefineTipo = plat::upper(plat::trimBlanks(item(7, u"CPO_DEF"))) == QLatin1String("S");
    });
    // Kept exactly as given, with neither trimming nor upper case, because it is text for people
    // and is not compared.
    conTrampa(titulo, [&] { strCampoDescripcion = item(8, u"CPO_DES"); });
    booObligatorio = false;
    conTrampa(titulo, [&] {
        booObligatorio = plat::upper(plat::trimBlanks(item(9, u"CPO_OBL"))) == QLatin1String("S");
    });
    conTrampa(titulo, [&] { strObjeto = plat::upper(plat::trimBlanks(item(10, u"CPO_OBJ"))); });
    conTrampa(titulo, [&] { strPropiedad = plat::upper(plat::trimBlanks(item(11, u"CPO_PRO"))); });
    conTrampa(titulo, [&] { strTipoVisor = plat::upper(plat::trimBlanks(item(12, u"CPO_VIS"))); });
    // Items 13 and 14 mean nothing to the engine; they are kept so a saved
    // file loses nothing.
    if (!p_booConClave) {
        // The count is tested first, so a shorter positional list gives empty texts instead of
        // asking for an item that is not there. A keyed definition leaves both members untouched.
        strItem13 = p_Datos.count() >= 13 ? textoValor(p_Datos.item(13)) : QString();
        strItem14 = p_Datos.count() >= 14 ? textoValor(p_Datos.item(14)) : QString();
    }
}

// ---- Positions ----

void ClsCampo::booAgregar_LngIni_Campos(bool p_booTabla, int32_t p_lngInicial, int32_t p_lngLongitudFila) {
    // p_lngInicial is the 1-based place in the line, and for a table field its place in the first
    // row. The row length is stored as 0 outside a table, where lngPosicionInicial ignores the
    // row.
    m_booEnTabla = p_booTabla;
    m_lngPosicionInicial = p_lngInicial;
    m_lngLongitudFilaTabla = p_booTabla ? p_lngLongitudFila : 0;
}

int32_t ClsCampo::lngPosicionInicial(int32_t p_lngFila) const {
    if (!m_booEnTabla) return m_lngPosicionInicial;
    // Rows of a table count from 1. The 0 returned here is no valid position, and the methods that
    // read or write a line take it as "no place".
    if (p_lngFila <= 0) {
        aviso(QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."),
              QStringLiteral("Posición Inicial"));
        return 0;
    }
    // Worked out in 64 bits so that a large row number can be caught below instead of wrapping. A
    // field starting at 11 in rows of 20 characters is, in row 3, at 11 + 2 * 20 = 51.
    int64_t p = int64_t(m_lngPosicionInicial) + int64_t(p_lngFila - 1) * m_lngLongitudFilaTabla;
    if (p > INT32_MAX || p < INT32_MIN) {
        aviso(plat::err::description(plat::err::Overflow), QStringLiteral("lngPosicionInicial"));
        return 0;
    }
    return static_cast<int32_t>(p);
}

int32_t ClsCampo::lngPosicionFinal(int32_t p_lngFila) const {
    int32_t inicio = lngPosicionInicial(p_lngFila);
    // Inside a table a 0 start means the failure has already been told to the user, so it is
    // passed on without a second message.
    if (inicio == 0 && m_booEnTabla) return 0;
    // Start plus real length gives the first position after the field: a start of 11 and 5
    // characters give 16, while the last character is at 15.
    int64_t p = int64_t(inicio) + lngLongRealCampo();
    if (p > INT32_MAX || p < INT32_MIN) {
        aviso(plat::err::description(plat::err::Overflow), QStringLiteral("lngPosicionFinal"));
        return 0;
    }
    return static_cast<int32_t>(p);
}

namespace {
// Resuelto keeps the address without its type, and this turns it back. The cast holds because
// resuelto() stores there either null or an element of textosTipos().
const TipoTextos* textosDe(const void* p) {
    return static_cast<const TipoTextos*>(p);
}
}  // namespace

// The room taken in the line, prefix and suffix included. "INE+" with length 5 takes 3 + 5 + 1 = 9
// characters. Positions and cuts must use this and not intLongCampo, which measures the value
// alone.
int32_t ClsCampo::lngLongRealCampo() const {
    const TipoTextos* t = textosDe(resuelto().textos);
    return t ? intLongCampo + static_cast<int32_t>(t->prefijo.size() + t->sufijo.size()) : intLongCampo;
}

// A value of blanks counts as present; an empty text is what fails, and only in a mandatory field.
bool ClsCampo::booCumpleObligatorio(const QString& p_strValor) const {
    return !(booObligatorio && p_strValor.isEmpty());
}

// ---- Kinds and conversion ----

QString ClsCampo::strTipoFormateo() const {
    // An unknown code brings up a message on each call and then counts as text. Some callers
    // invoke this for the message and drop the result.
    if (const TipoTextos* t = textosDe(resuelto().textos)) return t->formateo;
    plat::msgBox(QStringLiteral("Tipo de campo desconocido '") + strTipoCampo + QLatin1Char('\''));
    return QStringLiteral("FTO_TXT");
}

QString ClsCampo::strPrefijo() const {
    const TipoTextos* t = textosDe(resuelto().textos);
    return t ? t->prefijo : QString();
}

QString ClsCampo::strSufijo() const {
    const TipoTextos* t = textosDe(resuelto().textos);
    return t ? t->sufijo : QString();
}

namespace {
// Over a text or the bytes of a line in the host form.
template <class V>
bool soloDigitos(V v) {
    // An empty text passes, so callers that need at least one digit must test for that themselves,
    // as numeroConSigno does with its size.
    for (auto c : v)
        if (!esDigito(c)) return false;
    return true;
}
// Leading zeros off, one digit kept.
QStringView sinCerosIzquierda(QStringView v) {
    // "0007" becomes "7" and "000" becomes "0"; an empty view stays empty. No text is copied, so
    // the result is valid only while the source is.
    qsizetype i = 0;
    while (i + 1 < v.size() && v[i] == QLatin1Char('0')) ++i;
    return v.mid(i);
}
// Trailing zeros off, one digit kept.
QStringView sinCerosDerecha(QStringView v) {
    // "500" becomes "5" and "000" becomes "0". This is meant for decimals, where trailing zeros do
    // not change the value.
    qsizetype n = v.size();
    while (n > 1 && v[n - 1] == QLatin1Char('0')) --n;
    return v.left(n);
}
// Blanks off both ends, as plat::trimBlanks.
QStringView sinBlancos(QStringView v) {
    while (!v.isEmpty() && v.back() == QLatin1Char(' ')) v.chop(1);
    while (!v.isEmpty() && v.front() == QLatin1Char(' ')) v = v.mid(1);
    return v;
}
void anadirCeros(QString& s, qsizetype n) {
    if (n > 0) s.resize(s.size() + n, QLatin1Char('0'));
}

// The field texts of the kinds, added at the end of `out`, one way for the
// field's own formatting and for lines built in place. A number that cannot
// be written in a field of that length is refused, `out` left as it was.
void anadirTexto(QString& out, QStringView valor, int L) {
    // Blanks come off before the cut, so leading blanks do not use up room. With length 5, "  AB"
    // gives "AB   " and "ABCDEFG" gives "ABCDE". L must not be negative; both callers test that
    // first.
    const QStringView v = sinBlancos(valor);
    const qsizetype n = qMin<qsizetype>(v.size(), L);
    out.append(v.left(n));
    if (n < L) out.resize(out.size() + L - n, QLatin1Char(' '));
}

bool anadirNumero(QString& out, QStringView valor, int L, bool conSigno) {
    const QStringView v = sinBlancos(valor);
    if (!conSigno) {
        const QStringView digitos = sinCerosIzquierda(v);
        // Leading zeros do not count against the width: with length 3, "0042" is written "042" and
        // "1234" is refused. An empty value passes and becomes all zeros.
        if (!soloDigitos(v) || digitos.size() > L) return false;
        anadirCeros(out, L - digitos.size());
        out.append(digitos);
        return true;
    }
    // An empty value is "+0", one without a sign takes "+".
    QChar signo = QLatin1Char('+');
    QStringView cuerpo = v;
    if (v.isEmpty())
        cuerpo = u"0";
    else if (esSigno(v[0]))
        signo = v[0], cuerpo = cuerpo.mid(1);
    const QStringView digitos = sinCerosIzquierda(cuerpo);
    // The sign takes one place, so "123" does not fit in length 3, while "-7" in length 4 gives
    // "-007". A sign with nothing after it is refused. The test comes before the first append,
    // which is what keeps `out` unchanged on a refusal.
    if (cuerpo.isEmpty() || !soloDigitos(cuerpo) || digitos.size() + 1 > L) return false;
    out.append(signo);
    anadirCeros(out, L - 1 - digitos.size());
    out.append(digitos);
    return true;
}

// The digits before the point `W` at most, the decimals `D`.
int anchoEntero(int L, int D, bool conSigno, bool sinPunto) {
    // Length 8 with a sign, a point and 3 decimals leaves 8 - 3 - 1 - 1 = 3 whole digits. A
    // negative result means that the field cannot hold even the fixed parts.
    return L - D - (conSigno ? 1 : 0) - (sinPunto ? 0 : 1);
}

// Writes an amount so that the point, or the place where it is implied, falls in the same column
// for every value of the field. Unlike anadirNumero it does not trim blanks, so a value with
// blanks around it is refused.
bool anadirDecimal(QString& out, QStringView v, int L, int D, bool conSigno, bool sinPunto) {
    const int W = anchoEntero(L, D, conSigno, sinPunto);
    if (W < 0) return false;
    // Sign, whole part and decimals as booDescomponerNumero reads them: a
    // sign only first, digits, one point, nothing else.
    QChar signo;
    qsizetype i = 0;
    if (!v.isEmpty() && esSigno(v[0])) signo = v[i++];
    const qsizetype inicioEntero = i;
    while (i < v.size() && esDigito(v[i])) ++i;
    QStringView entero = v.mid(inicioEntero, i - inicioEntero);
    QStringView decimal;
    if (i < v.size() && v[i] == QLatin1Char('.')) {
        const qsizetype inicioDecimal = ++i;
        while (i < v.size() && esDigito(v[i])) ++i;
        decimal = v.mid(inicioDecimal, i - inicioDecimal);
    }
    // Something is left over after sign, digits, point and decimals, for example a letter, a
    // second point or a blank.
    if (i != v.size()) return false;
    // Zeros come off both parts before the widths are compared, so "0001.5000" fits wherever "1.5"
    // does.
    entero = sinCerosIzquierda(entero);
    decimal = sinCerosDerecha(decimal);
    // Too many significant decimals are refused, not rounded: "1.2345" does not go into 3
    // decimals. This is the last width test and nothing has been appended yet.
    if (decimal.size() > D || entero.size() > W) return false;
    if (!conSigno) {
        // An unsigned kind refuses a minus, even before zero, and drops a plus. The null signo set
        // below then stands for "write no sign".
        if (signo == QLatin1Char('-')) return false;
        signo = QChar();
    } else if (signo.isNull()) {
        signo = QLatin1Char('+');
    }
    if (!signo.isNull()) out.append(signo);
    // With length 8, 3 decimals, sign and point, "-12.5" gives "-012.500". With length 7, 2
    // decimals and neither sign nor point, "12.5" gives "0001250".
    anadirCeros(out, W - entero.size());
    out.append(entero);
    if (!sinPunto) out.append(QLatin1Char('.'));
    out.append(decimal);
    anadirCeros(out, D - decimal.size());
    return true;
}

// The cents kinds: decimals and whether signed.
int decimalesCentimos(Formateo forma) {
    return forma == Formateo::Cent3 || forma == Formateo::Cent3Signo ? 3 : 2;
}
bool centimosConSigno(Formateo forma) {
    return forma == Formateo::CentSigno || forma == Formateo::Cent3Signo;
}
}  // namespace

QString ClsCampo::strFormatearValorFichero(const QString& p_strValor, bool* p_booAceptado) const {
    // Control characters come out first, so the value tested, written and quoted in the message is
    // the same one.
    QString v = sinControles(p_strValor);
    QString resultado;
    bool aceptado = false;
    try {
        const TipoTextos* tipo = textosDe(resuelto().textos);
        // An unknown code formats as text, after its message.
        const Formateo forma = tipo ? tipo->forma : (strTipoFormateo(), Formateo::Texto);
        const char16_t* mensaje = nullptr;
        switch (forma) {
            case Formateo::Numero:
                aceptado = booFormatearValorNumerico(v, false, resultado);
                mensaje = u"Intenta asignar un valor no numérico '%1' en un campo numérico '%2'";
                break;
            case Formateo::NumeroSigno:
                aceptado = booFormatearValorNumerico(v, true, resultado);
                mensaje = u"Intenta asignar un valor no numérico con signo '%1' en un campo numérico '%2'";
                break;
            case Formateo::Dec3Signo:
            case Formateo::Dec3:
                aceptado = booFormatearValorDecimal(v, 3, resultado, forma == Formateo::Dec3Signo, false);
                mensaje = u"Intenta asignar un valor no numérico con 3 decimales '%1' en un campo numérico '%2'";
                break;
            case Formateo::Cent:
            case Formateo::CentSigno:
            case Formateo::Cent3:
            case Formateo::Cent3Signo:
                // The last argument leaves the point out: the cents kinds hold digits alone, with
                // 2 or 3 of them understood as decimals.
                aceptado = booFormatearValorDecimal(v, decimalesCentimos(forma), resultado,
                                                    centimosConSigno(forma), true);
                mensaje = u"Intenta asignar un valor incorrecto '%1' en el campo '%2'";
                break;
            case Formateo::Texto:
                aceptado = booFormatearValorTexto(v, resultado);
                mensaje = u"Intenta asignar un valor erróneo '%1' en un campo numérico '%2'";
                break;
        }
        // A refused value still leaves a fallback text of zeros in resultado, and prefix and
        // suffix are added to it too. Callers that must not file that text have to look at
        // p_booAceptado.
        if (!aceptado)
            aviso(QString::fromUtf16(mensaje).arg(v, strNombreCampo), QStringLiteral("Formatear Valor Fichero"));
        if (tipo && (!tipo->prefijo.isEmpty() || !tipo->sufijo.isEmpty()))
            resultado = tipo->prefijo + resultado + tipo->sufijo;
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Formatear Valor"), plat::faultText(e));
        // A fault counts as a refusal, even if a value had been accepted before it.
        aceptado = false;
    }
    if (p_booAceptado) *p_booAceptado = aceptado;
    return resultado;
}

bool ClsCampo::booFormatearValorTexto(const QString& p_strValor, QString& p_strResultado) const {
    const int L = intLongCampo;
    // A negative length is the one case in which a text is refused; a text that is too long is cut
    // instead.
    if (L < 0) {
        p_strResultado.clear();
        aviso(plat::err::description(plat::err::InvalidCall), QStringLiteral("Formatear Valor Texto"));
        return false;
    }
    // Made apart, so that the value may be the result's own text.
    QString texto;
    anadirTexto(texto, p_strValor, L);
    p_strResultado = texto;
    return true;
}

bool ClsCampo::booFormatearValorNumerico(const QString& p_strValor, bool p_booSigno,
                                         QString& p_strResultado) const {
    const int L = intLongCampo;
    QString texto;
    const bool aceptado = anadirNumero(texto, p_strValor, L, p_booSigno);
    // The fallback for a refused value keeps the shape of the field: with length 4 it is "0000",
    // or "+000" when signed.
    p_strResultado = aceptado ? texto : p_booSigno ? QStringLiteral("+") + ceros(L - 1) : ceros(L);
    return aceptado;
}

bool ClsCampo::booFormatearValorDecimal(const QString& p_strValor, int p_intDecimales,
                                        QString& p_strResultado, bool p_booConSigno,
                                        bool p_booSinPunto) const {
    const int L = intLongCampo;
    const int D = p_intDecimales;
    const int W = anchoEntero(L, D, p_booConSigno, p_booSinPunto);
    QString texto;
    // A refusal gives zeros in the field's own shape, such as "+000.000" for length 8 with sign,
    // point and 3 decimals, and returns false.
    if (anadirDecimal(texto, p_strValor, L, D, p_booConSigno, p_booSinPunto)) {
        p_strResultado = texto;
        return true;
    }
    const QString signo = p_booConSigno ? QStringLiteral("+") : QString();
    // Length 3 with sign, point and 3 decimals gives W = 3 - 3 - 1 - 1 = -2, and the fallback
    // "+000" is cut to "+00".
    if (W < 0)
        // Too short a field for any amount: its text keeps the field's length.
        p_strResultado = (signo + ceros(L)).left(qMax(L, 0));
    else
        p_strResultado = signo + ceros(W) + (p_booSinPunto ? ceros(D) : QStringLiteral(".") + ceros(D));
    return false;
}

// Snapshot of what booAnadirValorFichero needs, so the type is not looked up for each value. It
// does not follow later changes to the field: after a new type or length it must be taken again.
// An unknown code leaves conocida unset.
ClsCampo::Relleno ClsCampo::relleno() const {
    Relleno r;
    r.longitud = intLongCampo;
    const TipoTextos* tipo = textosDe(resuelto().textos);
    if (!tipo) return r;
    r.conocida = true;
    r.forma = tipo->forma;
    r.prefijo = tipo->prefijo;
    r.sufijo = tipo->sufijo;
    return r;
}

// Adds one value to a line under construction by the same rules as strFormatearValorFichero, but
// without messages or fallback text. False means that nothing was added. p_Valor must not look
// into p_strLinea, whose buffer may move as it grows.
bool ClsCampo::booAnadirValorFichero(const Relleno& p_Relleno, QStringView p_Valor, QString& p_strLinea) {
    const int L = p_Relleno.longitud;
    if (!p_Relleno.conocida || L < 0) return false;
    // The longer way through strFormatearValorFichero removes these characters; here the value is
    // refused, so no cleaned copy has to be made.
    for (QChar c : p_Valor)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) return false;
    const qsizetype antes = p_strLinea.size();
    // Most kinds have neither prefix nor suffix.
    if (!p_Relleno.prefijo.isEmpty()) p_strLinea += p_Relleno.prefijo;
    bool aceptado = true;
    switch (p_Relleno.forma) {
        case Formateo::Texto:
            anadirTexto(p_strLinea, p_Valor, L);
            break;
        case Formateo::Numero:
        case Formateo::NumeroSigno:
            aceptado = anadirNumero(p_strLinea, p_Valor, L, p_Relleno.forma == Formateo::NumeroSigno);
            break;
        case Formateo::Dec3Signo:
        case Formateo::Dec3:
            aceptado =
                anadirDecimal(p_strLinea, p_Valor, L, 3, p_Relleno.forma == Formateo::Dec3Signo, false);
            break;
        case Formateo::Cent:
        case Formateo::CentSigno:
        case Formateo::Cent3:
        case Formateo::Cent3Signo:
            aceptado = anadirDecimal(p_strLinea, p_Valor, L, decimalesCentimos(p_Relleno.forma),
                                     centimosConSigno(p_Relleno.forma), true);
            break;
    }
    if (!aceptado) {
        // The prefix may already be in the line, so the refusal has to cut back to the length
        // noted on entry.
        p_strLinea.truncate(antes);
        return false;
    }
    if (!p_Relleno.sufijo.isEmpty()) p_strLinea += p_Relleno.sufijo;
    return true;
}

QString ClsCampo::strValorDefecto() const {
    // What follows is reached only with an unknown code and no blind text of its own.
    // strTipoFormateo() then shows its message, and the default is empty.
    if (const Resuelto& r = resuelto(); r.hayDefecto) return r.defecto;
    try {
        QString ciego = plat::upper(plat::trimBlanks(strCampoCiego));
        if (!ciego.isEmpty() && ciego != QLatin1String("FILLER")) return ciego;
        const QString tipo = strTipoFormateo();
        if (tipo == QLatin1String("FTO_NUM")) return QStringLiteral("0");
        if (tipo == QLatin1String("FTO_NUM+-")) return QStringLiteral("+0");
        if (tipo == QLatin1String("FTO_DEC3")) return QStringLiteral("+0.000");
        if (tipo == QLatin1String("FTO_DEC3+")) return QStringLiteral("0.000");
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Valor Defecto '") + strNombreCampo + QLatin1Char('\''),
                        plat::faultText(e));
    }
    return QString();
}

void ClsCampo::ObtenerListaTipos(Valores& p_Datos) {
    p_Datos.clear();
    for (const auto& t : kTipos) p_Datos.add(QString::fromUtf16(t.codigo));
}

// Each finding is a small collection with CAMPO, the key of the property at fault, and MENSAJE. In
// add() the value comes first and the key second.
void ClsCampo::AgregarErrorCampo(const QString& p_strClave, const QString& p_strTexto, Valores& p_Errores) {
    auto e = nuevosValores();
    e->add(p_strClave, QStringLiteral("CAMPO"));
    e->add(p_strTexto, QStringLiteral("MENSAJE"));
    p_Errores.add(plat::Value(e));
}

// Checks a definition as typed, before it is loaded. Each check has its own trap, and one that
// throws makes the result false even if no finding was listed. The order matters: the type decides
// the length rule, and both are needed for the blind value.
bool ClsCampo::booValidarCampo(const Valores& p_Datos, Valores& p_Errores) const {
    bool fallo = false;
    auto paso = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            plat::showFault(QStringLiteral("Validar Campo"), plat::faultText(e));
            fallo = true;
        }
    };
    auto texto = [&](const char16_t* clave) { return textoValor(p_Datos.item(QString::fromUtf16(clave))); };
    const QString falta = QStringLiteral("Falta Dato Obligatorio");
    p_Errores.clear();
    paso([&] {
        QString c = plat::upper(plat::trimBlanks(texto(u"CPO_CON")));
        // A dash or "TAB" is allowed in place of a counter, for a field that takes no value from
        // the data.
        if (c == QLatin1String("-") || c == QLatin1String("TAB")) return;
        QString tecleado = texto(u"CPO_CON");
        if (tecleado.isEmpty())
            AgregarErrorCampo(QStringLiteral("CPO_CON"), falta, p_Errores);
        else if (!booSoloDigitos(tecleado))
            AgregarErrorCampo(QStringLiteral("CPO_CON"), QStringLiteral("Dato No Numérico, Ni Guión"),
                              p_Errores);
    });
    paso([&] {
        if (texto(u"CPO_NOM").isEmpty()) AgregarErrorCampo(QStringLiteral("CPO_NOM"), falta, p_Errores);
    });
    paso([&] {
        bool obj = !plat::trimBlanks(texto(u"CPO_OBJ")).isEmpty();
        bool pro = !plat::trimBlanks(texto(u"CPO_PRO")).isEmpty();
        // Object and property go together: both filled or both blank. The finding is placed on the
        // one that is missing.
        if (pro && !obj) AgregarErrorCampo(QStringLiteral("CPO_OBJ"), falta, p_Errores);
        if (obj && !pro) AgregarErrorCampo(QStringLiteral("CPO_PRO"), falta, p_Errores);
    });
    QString tipo;
    paso([&] {
        tipo = texto(u"CPO_TIP");
        if (!buscarTipo(tipo))
            AgregarErrorCampo(
                QStringLiteral("CPO_TIP"),
                QStringLiteral("No se encuentra el tipo del campo '") + tipo + QLatin1Char('\''), p_Errores);
    });
    // An unknown type goes on as "FTO_TXT", so the length is still checked and the user sees both
    // findings at once.
    const QString formateo = formateoSilencioso(tipo);
    long long longitud = 0;
    paso([&] {
        QString l = texto(u"CPO_LON");
        if (!booSoloDigitos(l)) {
            AgregarErrorCampo(QStringLiteral("CPO_LON"), QStringLiteral("Dato no Numérico"), p_Errores);
            return;
        }
        // toLongLong gives 0 for a number too large for it, so such a length is reported as too
        // short or as zero and does not pass.
        longitud = l.isEmpty() ? 0 : l.toLongLong();
        // The minimum is the smallest value with its fixed parts: "+0" takes 2 characters and
        // "+0.000" takes 6. The other kinds need a length of at least 1.
        if (formateo == QLatin1String("FTO_NUM+-") && longitud < 2)
            AgregarErrorCampo(QStringLiteral("CPO_LON"),
                              QStringLiteral("La longitud del campo no puede ser inferior a 2"), p_Errores);
        else if (formateo == QLatin1String("FTO_DEC3") && longitud < 6)
            AgregarErrorCampo(QStringLiteral("CPO_LON"),
                              QStringLiteral("La longitud del campo no puede ser inferior a 6"), p_Errores);
        else if (longitud == 0)
            AgregarErrorCampo(QStringLiteral("CPO_LON"),
                              QStringLiteral("La longitud de un campo no puede ser 0"), p_Errores);
    });
    paso([&] {
        QString ciego = plat::upper(plat::trimBlanks(texto(u"CPO_CIE")));
        // The blind value is checked only when nothing else failed, because its rules depend on a
        // valid type and length. Empty and "FILLER" put no value in the field and need no check.
        if (p_Errores.count() > 0 || ciego.isEmpty() || ciego == QLatin1String("FILLER")) return;
        if (formateo == QLatin1String("FTO_NUM") && !booSoloDigitos(ciego))
            AgregarErrorCampo(QStringLiteral("CPO_CIE"), QStringLiteral("Dato no Numérico"), p_Errores);
        else if (formateo == QLatin1String("FTO_NUM+-") && !booNumeroConSigno(ciego))
            AgregarErrorCampo(QStringLiteral("CPO_CIE"), QStringLiteral("Dato no Numérico con signo"),
                              p_Errores);
        else if ((formateo == QLatin1String("FTO_DEC3") && !booDecimalConSigno(ciego, 3)) ||
                 (formateo == QLatin1String("FTO_DEC3+") && !booDecimalSinSigno(ciego, 3)))
            AgregarErrorCampo(QStringLiteral("CPO_CIE"), QStringLiteral("Dato no Numérico con 3 decimales"),
                              p_Errores);
        // longitud comes from the step before and is known to be good here, since an earlier
        // finding would have ended this step.
        if (ciego.size() > longitud)
            AgregarErrorCampo(
                QStringLiteral("CPO_CIE"),
                QStringLiteral("La longitud del valor ciego no puede superar la longitud del campo"),
                p_Errores);
    });
    // A step that threw may have left no finding, so fallo is needed beside the count.
    return !fallo && p_Errores.count() == 0;
}

// ---- Number tests ----

bool ClsCampo::booEsNumerico(const QString& p_strValor) {
    // Digits alone count as numeric: a sign or a point fails, and an empty text passes.
    return booSoloDigitos(p_strValor);
}

bool ClsCampo::booSoloDigitos(const QString& p_strValor) {
    return soloDigitos(QStringView(p_strValor));
}

namespace {
template <class V>
bool numeroConSigno(V v) {
    // The size test comes first, so v[0] is not read on an empty text and a lone sign does not
    // pass.
    return v.size() >= 2 && esSigno(v[0]) && soloDigitos(v.mid(1));
}

template <class V>
bool decimalConSigno(V v, int p_intDecimales) {
    if (v.isEmpty()) return true;
    if (!esSigno(v[0])) return false;
    // The point must stand just before the last decimals: for "+1.250" and 3 decimals it is 6 - 3
    // = 3, the third character. Fixing the column also sets the number of decimals.
    const qsizetype punto = v.size() - p_intDecimales;  // 1-based
    for (qsizetype i = 1; i < v.size(); ++i) {
        // A text too short to hold a point after the sign has no point column, and all characters
        // after the sign must then be digits.
        if (punto > 1 && i + 1 == punto) {
            if (cod(v[i]) != u'.') return false;
        } else if (!esDigito(v[i])) {
            return false;
        }
    }
    return true;
}

template <class V>
bool decimalSinSigno(V v, int p_intDecimales) {
    // The same column rule without a sign: "12.500" has 6 characters, so the point must be the
    // third. For "500" the column is 0 and only digits are accepted.
    const qsizetype punto = v.size() - p_intDecimales;  // 1-based
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (punto >= 1 && i + 1 == punto) {
            if (cod(v[i]) != u'.') return false;
        } else if (!esDigito(v[i])) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool ClsCampo::booNumeroConSigno(const QString& p_strValor) {
    return numeroConSigno(QStringView(p_strValor));
}

bool ClsCampo::booDecimalConSigno(const QString& p_strValor, int p_intDecimales) {
    return decimalConSigno(QStringView(p_strValor), p_intDecimales);
}

bool ClsCampo::booDecimalSinSigno(const QString& p_strValor, int p_intDecimales) {
    return decimalSinSigno(QStringView(p_strValor), p_intDecimales);
}

bool ClsCampo::booDescomponerNumero(const QString& p_strValor, const QString& p_strSeparador,
                                    QString& p_strSigno, QString& p_strEntero, QString& p_strDecimal) {
    // The three results are cleared before reading, so none of them may be the same string as
    // p_strValor. With "." as separator, "-007.50" gives "-", "7" and "5".
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    bool separador = false;
    bool correcto = true;
    for (qsizetype i = 0; i < p_strValor.size() && correcto; ++i) {
        QChar c = p_strValor[i];
        if (esDigito(c)) {
            (separador ? p_strDecimal : p_strEntero) += c;
        } else if (esSigno(c)) {
            // A sign is accepted as the first character only. A later one ends the loop, and the
            // results hold what had been read up to there.
            if (i == 0)
                p_strSigno = c;
            else
                correcto = false;
        } else if (!p_strSeparador.isEmpty() && c == p_strSeparador[0] && !separador) {
            separador = true;
        } else {
            correcto = false;
        }
    }
    p_strEntero = strQuitarCerosIzquierda(p_strEntero);
    p_strDecimal = strQuitarCerosDerecha(p_strDecimal);
    return correcto;
}

QString ClsCampo::strQuitarCerosIzquierda(const QString& p_strValor) {
    // The last digit is kept even when it is zero, so "000" gives "0" and a zero amount does not
    // turn into an empty text.
    qsizetype i = 0;
    while (i + 1 < p_strValor.size() && p_strValor[i] == QLatin1Char('0')) ++i;
    return plat::trimBlanks(p_strValor.mid(i));
}

QString ClsCampo::strQuitarCerosDerecha(const QString& p_strValor) {
    qsizetype n = p_strValor.size();
    while (n > 1 && p_strValor[n - 1] == QLatin1Char('0')) --n;
    return plat::trimBlanks(p_strValor.left(n));
}

// ---- Reading ----

QString ClsCampo::strExtraerValor(const QString& p_strRegistro, int32_t p_lngFila) const {
    int32_t inicio = lngPosicionInicial(p_lngFila);
    // Positions count from 1 and mid() from 0, hence the minus one below. A record that ends
    // inside the field gives a shorter text, and one that ends before it gives an empty one.
    // Prefix and suffix are part of the result.
    if (inicio <= 0) return QString();
    return p_strRegistro.mid(inicio - 1, lngLongRealCampo());
}

// Compares the field in the line with the blind text, ignoring blanks around it and case, through
// views so that no text is copied. If the field has no blind text, a blank field matches.
bool ClsCampo::booLlevaCiego(const QString& p_strRegistro) const {
    const int32_t inicio = lngPosicionInicial();
    QStringView texto = inicio <= 0 ? QStringView() : QStringView(p_strRegistro).mid(inicio - 1, lngLongRealCampo());
    while (!texto.isEmpty() && texto.front() == QLatin1Char(' ')) texto = texto.mid(1);
    while (!texto.isEmpty() && texto.back() == QLatin1Char(' ')) texto.chop(1);
    const QString& ciego = resuelto().ciegoComparable;
    // Equal sizes are needed before the loop, which indexes both texts with the same i.
    if (texto.size() != ciego.size()) return false;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i].toUpper() != ciego[i]) return false;
    return true;
}

bool ClsCampo::booCargar_Maestro(const QString& p_strRegistro, int32_t p_lngFila, Valores& p_Datos,
                                 FormaValores p_forma) {
    return plat::trap(QStringLiteral("Carga Maestro"), [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_lngFila);
        switch (p_forma) {
            case FormaValores::MAC:
                // A field with counter 0 has no key of its own and is left out, yet the call still
                // returns true.
                if (lngContador != 0) p_Datos.add(texto, resuelto().clave);
                break;
            case FormaValores::MAO:
                if (!strObjeto.isEmpty() && !strPropiedad.isEmpty()) {
                    // The first field of an object creates its collection and later ones add to
                    // it, so the object's properties end up together.
                    if (!p_Datos.contains(strObjeto)) p_Datos.add(plat::Value(nuevosValores()), strObjeto);
                    coleccionDe(p_Datos.item(strObjeto)).add(texto, strPropiedad);
                }
                break;
            case FormaValores::MAP:
                if (!strObjeto.isEmpty() && !strPropiedad.isEmpty()) {
                    // This form is a flat list: each field gives its own row of OBJETO, PROPIEDAD
                    // and VALOR, even when several share an object.
                    auto fila = nuevosValores();
                    fila->add(strObjeto, QStringLiteral("OBJETO"));
                    fila->add(strPropiedad, QStringLiteral("PROPIEDAD"));
                    fila->add(texto, QStringLiteral("VALOR"));
                    p_Datos.add(plat::Value(fila));
                }
                break;
            default:
                break;
        }
        return true;
    });
}

bool ClsCampo::booLlenarColeccion(const QString& p_strRegistro, int32_t p_lngFila, Valores& p_Datos) {
    return plat::trap(QStringLiteral("Llenar_COL"), [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_lngFila);
        // The values are told apart by position alone, so a missing mandatory one returns false
        // and is not added as an empty item.
        if (!booCumpleObligatorio(texto)) {
            aviso(QStringLiteral("El campo ") + strNombreCampo + kObligatorio,
                  QStringLiteral("Carga Maestro"));
            return false;
        }
        p_Datos.add(texto);
        return true;
    });
}

bool ClsCampo::booFTO_CamposValoresCOL(const QString& p_strRegistro, int32_t p_lngFila, Valores& p_Datos) {
    return plat::trap(QStringLiteral("FTO CamposValoresCOL"), [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_lngFila);
        if (!booCumpleObligatorio(texto)) {
            aviso(QStringLiteral("El campo ") + strNombreCampo + kObligatorio,
                  QStringLiteral("Carga Maestro Campos Valores"));
            return false;
        }
        auto par = nuevosValores();
        // In a table the row number is appended to keep the names apart: a field X gives "X2" in
        // row 2. Row 0 leaves the plain name.
        par->add(p_lngFila > 0 ? strNombreCampo + QString::number(p_lngFila) : strNombreCampo,
                 QStringLiteral("CAMPO"));
        par->add(texto, QStringLiteral("VALOR"));
        p_Datos.add(plat::Value(par));
        return true;
    });
}

// ---- Building ----

QString ClsCampo::strValorFichero(const Valores& p_Datos, FormaValores p_forma, int p_intPosicion,
                                  EstadoConstruccion& p_estado) const {
    // Starts from the default, which stays when nothing is found. busqueda records that the data
    // was consulted and fallida that the value was not there; terminarValorFichero needs both to
    // choose its messages.
    QString valor = strValorDefecto();
    bool busqueda = false, fallida = false;
    switch (p_forma) {
        case FormaValores::MAC:
            if (lngContador != 0) {
                busqueda = true;
                const Resuelto& r = resuelto();
                // indexOf gives a 1-based position, and 0 when the key is absent, which is why the
                // result serves as the condition.
                if (const int pos = r.buscada.indexOf(p_Datos, r.clave))
                    valor = textoValor(p_Datos.item(pos));
                else
                    fallida = true;
            }
            break;
        case FormaValores::MAO:
            if (!strObjeto.isEmpty() || !strPropiedad.isEmpty()) {
                busqueda = true;
                try {
                    valor = textoValor(coleccionDe(p_Datos.item(strObjeto)).item(strPropiedad));
                } catch (const std::exception& e) {
                    plat::showFault(QStringLiteral("Valor Fichero"), plat::faultText(e));
                    fallida = true;
                }
            }
            break;
        case FormaValores::COL:
            busqueda = true;
            // A position outside the collection is not a failure: the default is used, and no
            // message comes unless the field is mandatory and the default empty.
            if (p_intPosicion >= 1 && p_intPosicion <= p_Datos.count())
                valor = textoValor(p_Datos.item(p_intPosicion));
            break;
        case FormaValores::PorNombre:
            busqueda = true;
            // An empty collection gives the default without a message; the name is looked up only
            // when there is something to search.
            if (p_Datos.count() > 0) {
                try {
                    valor = textoValor(p_Datos.item(plat::trimBlanks(strNombreCampo)));
                } catch (const std::exception& e) {
                    plat::showFault(QStringLiteral("Valor Fichero"), plat::faultText(e));
                    fallida = true;
                }
            }
            break;
        default:
            break;
    }
    return terminarValorFichero(valor, busqueda, fallida, p_forma, p_estado);
}

QString ClsCampo::strValorFichero(const plat::Collection<QString>& p_Datos, EstadoConstruccion& p_estado) const {
    // Points into p_Datos, so the collection must not change before the value has been formatted.
    const QString* hallado = nullptr;
    if (lngContador != 0) {
        const Resuelto& r = resuelto();
        if (const int pos = r.buscada.indexOf(p_Datos, r.clave)) hallado = &p_Datos.item(pos);
    }
    return strValorFichero(hallado, p_estado);
}

QString ClsCampo::strValorFichero(const QString* p_strHallado, EstadoConstruccion& p_estado) const {
    // A counter of 0 means that the field takes its default and is not searched for, so the
    // pointer is ignored and no mandatory check is made. A null pointer with a counter is a failed
    // search.
    if (lngContador == 0) return terminarValorFichero(strValorDefecto(), false, false, FormaValores::MAC, p_estado);
    if (!p_strHallado) return terminarValorFichero(strValorDefecto(), true, true, FormaValores::MAC, p_estado);
    return terminarValorFichero(*p_strHallado, true, false, FormaValores::MAC, p_estado);
}

// Common end of all the building paths: mandatory check, message about what was not found, then
// formatting. Keeping it in one place makes the overloads report and format alike.
QString ClsCampo::terminarValorFichero(const QString& p_strValor, bool p_booBusqueda, bool p_booFallida,
                                       FormaValores p_forma, EstadoConstruccion& p_estado) const {
    const QString& valor = p_strValor;
    const bool busqueda = p_booBusqueda, fallida = p_booFallida;
    bool avisoObligatorio = false;
    // Only a value that was looked for is tested. When the default takes the place of a missing
    // value, it is the default that must not be empty.
    if (busqueda && !booCumpleObligatorio(valor)) {
        aviso(QStringLiteral("El campo ") + strNombreCampo + kObligatorio, QStringLiteral("Carga Maestro"));
        avisoObligatorio = true;
    }
    if (fallida || avisoObligatorio) {
        const QString titulo = QStringLiteral("Valor Fichero");
        if (p_forma == FormaValores::MAC)
            aviso(QStringLiteral("No se encuentra el contador '%1' en el objeto '%2'.")
                      .arg(QString::number(lngContador), strObjeto),
                  titulo);
        else if (p_forma == FormaValores::MAO)
            aviso(QStringLiteral("No se encuentra la propiedad '%1' en el objeto '%2'.")
                      .arg(strPropiedad, strObjeto),
                  titulo);
        else if (p_forma == FormaValores::PorNombre)
            aviso(QStringLiteral("No se encuentra el Campo '%1' en el objeto '%2'.")
                      .arg(strNombreCampo, strObjeto),
                  titulo);
    }
    // A value the collection does not hold is reported and its default takes
    // its place; only a value that cannot be written in the field must not
    // give a line, since its fallback text would file a wrong amount.
    bool aceptado = true;
    QString texto = strFormatearValorFichero(valor, &aceptado);
    // The state is only ever lowered here, so one refused field marks the whole line whatever the
    // fields after it do.
    if (!aceptado) p_estado.booCorrecto = false;
    return texto;
}

QString ClsCampo::strValorFichero_ValDefect() const {
    return strFormatearValorFichero(strValorDefecto());
}

bool ClsCampo::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, int32_t p_lngFila) {
    return plat::trap(QStringLiteral("Asignar Valor"), [&] {
        int32_t inicio = lngPosicionInicial(p_lngFila);
        if (inicio <= 0) return false;
        const int32_t ancho = lngLongRealCampo();
        // Writing past the end would leave a line of another length than
        // its format's.
        if (p_strRegistro.size() < int64_t(inicio) - 1 + ancho) {
            aviso(QStringLiteral("El registro termina antes del campo '") + strNombreCampo +
                      QStringLiteral("'."),
                  QStringLiteral("Asignar Valor"));
            return false;
        }
        bool aceptado = true;
        QString texto = strFormatearValorFichero(p_strValor, &aceptado);
        // The new text must be exactly as wide as the one it replaces, or the fields after it
        // would move. The record is changed only after every check has passed.
        if (!aceptado || texto.size() != ancho) return false;
        p_strRegistro = p_strRegistro.left(inicio - 1) + texto + p_strRegistro.mid(inicio - 1 + ancho);
        return true;
    });
}

// ---- Verifying ----

bool ClsCampo::booVerificarRegistro(const QString& p_strRegistro, int32_t p_lngFila, Valores& p_Errores,
                                    clsInformeErrores* p_objInforme) {
    // Lists what is wrong with the field in one line. A field may give several findings, for
    // example prefix, suffix and content; the content tests form one chain and give at most one.
    bool correcto = true;
    try {
        // The texts of a finding are made only for a field that fails.
        const int32_t inicio = lngPosicionInicial(p_lngFila);
        // A view into p_strRegistro, so the record must stay unchanged during the check.
        // Corrections go to the copy held by the report.
        const QStringView texto =
            inicio <= 0 ? QStringView() : QStringView(p_strRegistro).mid(inicio - 1, lngLongRealCampo());
        const int32_t inicioAviso = lngPosicionInicial(p_lngFila);
        auto posicion = [&] { return QString::number(inicioAviso); };
        // Each failure goes through here: it clears the result, adds the finding and, if there is
        // a report, a note. The note's type is 1 for a missing value, 2 for wrong content and 3
        // for prefix or suffix, and AgregarNota corrects all but type 1.
        auto falla = [&](const QString& hallazgo, int32_t tipoNota, QStringView valorNota, const QString& nota) {
            correcto = false;
            p_Errores.add(hallazgo);
            if (p_objInforme)
                p_objInforme->AgregarNota(*this, p_lngFila, valorNota.toString(), tipoNota, nota,
                                          QStringLiteral("@"));
        };
        // The text is empty when the record ends before the field or the field has no width;
        // blanks do not count as missing. The checks below still run.
        if (booObligatorio && texto.isEmpty())
            falla(QStringLiteral("El campo ") + strNombreCampo + QStringLiteral("es obligatorio. No tiene valor."),
                  1, texto, QStringLiteral("Falta dato obligatorio"));
        const TipoTextos* tipo = textosDe(resuelto().textos);
        const QString sinTipo;
        const QString& prefijoTipo = tipo ? tipo->prefijo : sinTipo;
        const QString& sufijo = tipo ? tipo->sufijo : sinTipo;
        const QStringView partePrefijo = texto.left(prefijoTipo.size());
        const QStringView parteSufijo = sufijo.isEmpty() ? QStringView() : texto.right(sufijo.size());
        // The value without prefix and suffix, which is what the content tests expect: the prefix
        // and suffix characters would fail the digit test.
        const QStringView cuerpo = texto.mid(prefijoTipo.size(), intLongCampo);
        // Most kinds have neither: an empty one always matches.
        if (!prefijoTipo.isEmpty() && partePrefijo != prefijoTipo)
            falla(QStringLiteral("El prefijo de campo no es correcto ") + strNombreCampo + QLatin1Char(' ') +
                      posicion(),
                  3, cuerpo, QStringLiteral("El prefijo del campo no es correcto"));
        if (!sufijo.isEmpty() && parteSufijo != sufijo)
            falla(QStringLiteral("El sufijo de campo no es correcto ") + strNombreCampo + QLatin1Char(' ') +
                      posicion(),
                  3, cuerpo, QStringLiteral("El sufijo del campo no es correcto"));
        // An unknown code checks as text, after its message.
        const Formateo forma = tipo ? tipo->forma : (strTipoFormateo(), Formateo::Texto);
        auto sufijoHallazgo = [&] { return strNombreCampo + QLatin1Char(' ') + posicion(); };
        // The cents kinds hold digits only, and a sign in front when signed:
        // their content is tested like the other numeric kinds.
        if ((forma == Formateo::Numero || forma == Formateo::Cent || forma == Formateo::Cent3) &&
            !soloDigitos(cuerpo))
            falla(QStringLiteral("Contenido Alfanumerico en un Campo numérico ") + sufijoHallazgo(), 2, cuerpo,
                  QStringLiteral("Contenido incorrecto en campo numérico"));
        else if ((forma == Formateo::NumeroSigno || forma == Formateo::CentSigno ||
                  forma == Formateo::Cent3Signo) &&
                 !numeroConSigno(cuerpo))
            falla(QStringLiteral("Contenido Erroneo en un Campo numérico con signo") + sufijoHallazgo(), 2, cuerpo,
                  QStringLiteral("Contenido incorrecto en campo numérico con signo"));
        else if (forma == Formateo::Dec3Signo && !decimalConSigno(cuerpo, 3))
            falla(QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales") + sufijoHallazgo(), 2,
                  cuerpo, QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales"));
        else if (forma == Formateo::Dec3 && !decimalSinSigno(cuerpo, 3))
            falla(QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales") + sufijoHallazgo(), 2,
                  cuerpo, QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales sin signo"));
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Verificar Registro_Campo"), plat::faultText(e));
        correcto = false;
    }
    return correcto;
}

// Snapshot of the checks for booSinHallazgos, with the kinds reduced to the few tests they share.
// It must be taken again after a change to the definition.
ClsCampo::Comprobacion ClsCampo::comprobacion() const {
    Comprobacion c;
    c.obligatorio = booObligatorio;
    c.cuerpo = intLongCampo;
    const TipoTextos* tipo = textosDe(resuelto().textos);
    if (!tipo) return c;
    c.conocida = true;
    c.prefijo = tipo->prefijo;
    c.sufijo = tipo->sufijo;
    switch (tipo->forma) {
        case Formateo::Numero:
        case Formateo::Cent:
        case Formateo::Cent3:
            // The cents kinds carry no point in the line, so their content is plain digits like
            // that of a whole number.
            c.clase = Comprobacion::Clase::Digitos;
            break;
        case Formateo::NumeroSigno:
        case Formateo::CentSigno:
        case Formateo::Cent3Signo:
            c.clase = Comprobacion::Clase::NumeroConSigno;
            break;
        case Formateo::Dec3Signo:
            c.clase = Comprobacion::Clase::DecimalConSigno;
            break;
        case Formateo::Dec3:
            c.clase = Comprobacion::Clase::DecimalSinSigno;
            break;
        case Formateo::Texto:
            c.clase = Comprobacion::Clase::Texto;
            break;
    }
    return c;
}

// Quick check on the field's own bytes, prefix and suffix included. True means that nothing is
// wrong; false gives no reason, which booVerificarRegistro can supply with messages and notes.
// Both apply the same tests, so a rule changed in one must be changed in the other.
bool ClsCampo::booSinHallazgos(const Comprobacion& c, QLatin1String texto) {
    using Clase = Comprobacion::Clase;
    // An unknown type does not pass here, since booVerificarRegistro has a message to show for it.
    if (!c.conocida || (c.obligatorio && texto.isEmpty())) return false;
    if (!c.prefijo.isEmpty() && texto.left(c.prefijo.size()) != c.prefijo) return false;
    if (!c.sufijo.isEmpty() && texto.right(c.sufijo.size()) != c.sufijo) return false;
    const QLatin1String cuerpo = texto.mid(c.prefijo.size(), c.cuerpo);
    switch (c.clase) {
        case Clase::Digitos: return soloDigitos(cuerpo);
        case Clase::NumeroConSigno: return numeroConSigno(cuerpo);
        case Clase::DecimalConSigno: return decimalConSigno(cuerpo, 3);
        case Clase::DecimalSinSigno: return decimalSinSigno(cuerpo, 3);
        case Clase::Texto: return true;
    }
    // Reached only if clase holds a value outside the enumeration; the field then does not pass.
    return false;
}

// ---- Correction report ----

void clsInformeErrores::Inicializar(const QString&, const QString& p_strRegistro) {
    // Call this before each record: notes pile up and corrections are applied to
    // strRegistroCorregido, which must start as a copy of the record being checked. The first
    // argument is ignored.
    strRegistro = p_strRegistro;
    strRegistroCorregido = p_strRegistro;
    colNotas.clear();
}

void clsInformeErrores::AgregarNota(ClsCampo& p_objCampo, int32_t p_lngFila, const QString& p_strValor,
                                    int32_t p_lngError, const QString& p_strDesCas,
                                    const QString& p_strDesEus) {
    try {
        auto nota = std::make_shared<clsInformeNota>();
        nota->strCampo = p_objCampo.strNombreCampo;
        nota->strDescripcionCampo = p_objCampo.strCampoDescripcion;
        nota->lngFila = p_lngFila;
        nota->strValor = p_strValor;
        nota->lngContador = p_objCampo.lngContador;
        nota->lngError = p_lngError;
        nota->strDesCas = plat::trimBlanks(p_strDesCas);
        nota->strDesEus = plat::trimBlanks(p_strDesEus);
        // A missing value is noted but not corrected. For the other types the whole field, prefix
        // and suffix included, is replaced by its formatted default.
        if (p_lngError != 1) {
            const QString d = p_objCampo.strValorFichero_ValDefect();
            const int32_t inicio = p_objCampo.lngPosicionInicial(p_lngFila);
            if (inicio > 0) {
                // With a start of 11 and 5 characters this keeps the first 10, puts the default in
                // and goes on from the 16th. Corrections to several fields build up in the same
                // line.
                strRegistroCorregido = strRegistroCorregido.left(inicio - 1) + d +
                                       strRegistroCorregido.mid(inicio - 1 + p_objCampo.lngLongRealCampo());
                nota->strValorCorregido = d;
                nota->booCorregido = true;
            }
        }
        // The note is kept whether or not a correction was possible; booCorregido tells them
        // apart.
        colNotas.add(nota);
    } catch (const std::exception& e) {
        plat::showFault(QStringLiteral("Agregar Nota"), plat::faultText(e));
    }
}

// Counts notes, not fields: a field with a wrong prefix and wrong content adds two.
int32_t clsInformeErrores::lngCorregidos() const {
    int32_t n = 0;
    for (const auto& nota : colNotas)
        if (nota->booCorregido) ++n;
    return n;
}

void clsInformeErrores::InformeModificaciones(Valores& p_colAvisos) const {
    for (const auto& nota : colNotas) {
        // Notes without a correction are left out, and so are fields with counter 0, which take no
        // value from the data.
        if (!nota->booCorregido || nota->lngContador == 0) continue;
        auto a = nuevosValores();
        a->add(QStringLiteral("Contenido no numérico, se asume '") + nota->strValorCorregido +
                   QStringLiteral("'."),
               QStringLiteral("ERROR_DESCRIPCION"));
        a->add(nota->strDescripcionCampo, QStringLiteral("CAMPO_DESCRIPCION"));
        a->add(nota->strValor, QStringLiteral("CAMPO_VALOR"));
        // The notices are added after those already in p_colAvisos, which is not emptied, so one
        // collection can gather several records.
        p_colAvisos.add(plat::Value(a));
    }
}

}  // namespace recordformat
