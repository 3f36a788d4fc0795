/*
 * Builds a list column's definition from a row of named values and answers questions about its
 * type. The typed readers all go through one test for a present, non-Null value and then one
 * numeric conversion, so they share the same defaults and faults. The factory uses those readers
 * to copy the row's values into plain fields, and the type tests then work on the stored type
 * code. Sort orders are extended here too, one key at a time.
 */
#include "list_control/clsControlLista.h"

#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace list_control {

namespace {

using plat::jet::Field;

[[noreturn]] void noEsNumero() {
    throw plat::err::fault(plat::err::TypeMismatch);
}

// The value as a number, as the runtime's conversions read it.
double numero(const Field& f) {
    // Callers rule out missing and Null values first; any other kind that is neither number nor
    // text ends in the type mismatch fault.
    switch (f.kind()) {
        case Field::Kind::Integer:
        case Field::Kind::Real:
            return f.toDouble();
        case Field::Kind::Text: {
            const QString t = f.toText();
            if (!plat::isNumeric(t)) noEsNumero();
            return plat::leadingNumber(t);
        }
        default:
            noEsNumero();
    }
}

bool en(const QString& codigo, std::initializer_list<const char16_t*> codigos) {
    // The comparison is exact, so a code in lower case matches nothing.
    for (const char16_t* c : codigos)
        if (codigo == QStringView(c)) return true;
    return false;
}

}  // namespace

bool booCadenaVacia(const QString& p_strTexto) {
    return plat::trimBlanks(p_strTexto).isEmpty();
}

// ---- Properties of the row ----

const Field& clsControlLista::Propiedad(const QString& p_strClave) const {
    // No row at all is a different fault from a key that the row lacks, which the collection
    // itself reports.
    if (!m_colPropiedades)
        throw plat::err::objectNotSet();
    return m_colPropiedades->item(p_strClave);
}

bool clsControlLista::booExiste(const QString& p_strClave, Field* p_Valor) const {
    if (!m_colPropiedades) return false;
    const Field* f = m_colPropiedades->find(p_strClave);
    if (!f) return false;
    // The value is copied out only when found; a Null still counts as existing.
    if (p_Valor) *p_Valor = *f;
    return true;
}

bool clsControlLista::booTieneValor(const QString& p_strClave, Field* p_Valor) const {
    // Reading into a local first leaves the caller's value untouched when the stored one is Null.
    Field f;
    if (!booExiste(p_strClave, &f) || f.isNull()) return false;
    if (p_Valor) *p_Valor = f;
    return true;
}

QString clsControlLista::strPropiedad(const QString& p_strClave) const {
    Field f;
    return booTieneValor(p_strClave, &f) ? f.toText() : QString();
}

int32_t clsControlLista::lngPropiedad(const QString& p_strClave) const {
    Field f;
    // The default stands in only for a missing or Null value; an empty text is still a value and
    // goes on to the conversion. 2.5 rounds to 2 and 3.5 to 4.
    return booTieneValor(p_strClave, &f) ? plat::roundToLong(numero(f)) : 0;
}

int16_t clsControlLista::intPropiedad(const QString& p_strClave) const {
    Field f;
    return booTieneValor(p_strClave, &f) ? plat::roundToInteger(numero(f)) : int16_t(0);
}

plat::Amount clsControlLista::curPropiedad(const QString& p_strClave) const {
    Field f;
    return booTieneValor(p_strClave, &f) ? plat::Amount::fromDouble(numero(f)) : plat::Amount();
}

double clsControlLista::dblPropiedad(const QString& p_strClave) const {
    Field f;
    return booTieneValor(p_strClave, &f) ? numero(f) : 0.0;
}

// ---- Type tests ----

bool clsControlLista::booTexto() const {
    return en(m_strTipoDato, {u"TX", u"STR", u"TXT"});
}
bool clsControlLista::booNumerico() const {
    // The amount codes IMP and IM are numeric as well, so this test and booImporte overlap.
    return en(m_strTipoDato, {u"NE", u"ND", u"NB", u"IMP", u"IM", u"NUM", u"LNG", u"CUR"});
}
bool clsControlLista::booNumericoEntero() const {
    return m_strTipoDato == u"NE";
}
bool clsControlLista::booNumericoNum() const {
    return m_strTipoDato == u"NUM";
}
bool clsControlLista::booNumericoLng() const {
    return m_strTipoDato == u"LNG";
}
bool clsControlLista::booNumericoCur() const {
    return m_strTipoDato == u"CUR";
}
bool clsControlLista::booNumericoDecimal() const {
    return m_strTipoDato == u"ND";
}
bool clsControlLista::booNumericoDoble() const {
    return m_strTipoDato == u"NB";
}
bool clsControlLista::booImporte() const {
    return en(m_strTipoDato, {u"IMP", u"IM"});
}
bool clsControlLista::booFecha() const {
    return m_strTipoDato == u"FE";
}
bool clsControlLista::booBooleano() const {
    return m_strTipoDato == u"BO";
}

// Amounts must be tested before numbers: IMP passes both tests and would otherwise come out as
// class 1 instead of 3. Codes outside these classes, BO among them, end up as text.
int clsControlLista::intClase() const {
    if (booFecha()) return tipo::Fecha;
    if (booImporte()) return tipo::Importe;
    if (booNumerico()) return tipo::Numerico;
    return tipo::Texto;
}

// ---- Order ----

bool clsControlLista::booEstablecerOrden(const QString& p_strCampo, const OrdenListaPtr& p_colOrden,
                                         const QString& p_strTipoOrden) {
    if (!p_colOrden) {
        plat::msgBox(plat::err::description(plat::err::ObjectNotSet), plat::mb::Information,
                     QStringLiteral("Establecer Orden"));
        return false;
    }
    // Keys are added at the end, so the order of the calls decides their significance: the first
    // one added sorts first. The same field may be added again.
    p_colOrden->add(EntradaOrden{p_strCampo, p_strTipoOrden});
    return true;
}

// ---- Reading a row ----

clsControlListaPtr clsControlLista::crearDesdeFila(const ElementoFilaPtr& p_Fila, int16_t p_intFila,
                                                   const QString& p_strSufijoIdioma) {
    // One reading object over the row fills the new definition field by field.
    clsControlLista lectura;
    lectura.setColPropiedades(p_Fila);
    auto def = std::make_shared<clsControlLista>();
    // The row is shared, not copied. A later change to it shows through the property readers, but
    // not in the fields filled below.
    def->m_colPropiedades = p_Fila;
    // A column whose position is missing, Null or 0 is marked as a header; a position text that is
    // not a number throws instead.
    if (!lectura.booTieneValor(QStringLiteral("dgPosicion")) ||
        lectura.lngPropiedad(QStringLiteral("dgPosicion")) == 0)
        def->m_booCabecera = true;
    def->m_intIndex = p_intFila;
    def->m_strAlineacion = lectura.strPropiedad(QStringLiteral("dgAlineacion"));
    const int32_t maxLong = lectura.lngPropiedad(QStringLiteral("dgMaxLong"));
    // A missing, zero or negative maximum length is stored as 0.
    def->m_intMaxLong = maxLong > 0 ? plat::roundToInteger(maxLong) : int16_t(0);
    def->m_lngAncho = lectura.lngPropiedad(QStringLiteral("dgAncho"));
    def->m_strOrigenDato = lectura.strPropiedad(QStringLiteral("dgOrigenDato"));
    def->m_strTipoDato = lectura.strPropiedad(QStringLiteral("dgTipoDato"));
    def->m_strTabla = lectura.strPropiedad(QStringLiteral("dgTabla"));
    // Either case of the letter marks a key column; any other text, or none, does not.
    def->m_booEsClave = plat::upper(lectura.strPropiedad(QStringLiteral("dgClave"))) == u"X";
    // The language suffix completes the name of the field that holds the label; if the row lacks
    // that field, the label stays empty and no fault is raised.
    def->m_strEtiqueta = lectura.strPropiedad(QStringLiteral("dgTexto") + p_strSufijoIdioma);
    return def;
}

}  // namespace list_control
