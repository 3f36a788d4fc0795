/*
 * Wraps the platform's keyed collection so that lookups which find nothing give 0, an empty value
 * or a null pointer instead of an exception. The collections that these classes own are made at
 * the first need, so the readers test for a missing one first. A key given as a value goes through
 * numeroDe, which tells positions from text keys, and then through posicion or buscar, on which
 * the other lookups by value rest. The typed property getters read through booTieneValor and leave
 * the conversion to conv.
 */
#include "validators/Colecciones.h"

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "validators/Conversiones.h"
#include "validators/FuncionesBasicas.h"

namespace validators {

namespace {
// A number selects by position; nullopt for a text key or nothing usable.
std::optional<int32_t> numeroDe(const plat::Value& v) {
    switch (v.type()) {
        case plat::VType::Integer:
        case plat::VType::Long:
        case plat::VType::Double:
        case plat::VType::Currency:
            try {
                return conv::clng(v);
            } catch (const std::exception&) {
                // A number too large for 32 bits becomes position 0, which the range tests of
                // posicion and buscar reject, so the lookup finds nothing instead of throwing.
                return 0;
            }
        default:
            return std::nullopt;
    }
}
}  // namespace

clsColeccion::Items& clsColeccion::lista() {
    // begin() and end() also come through here, so a loop over a collection still unused gets two
    // iterators of the same empty list.
    if (!m_items) m_items = std::make_unique<Items>();
    return *m_items;
}

void clsColeccion::Add(const plat::Value& item, const QString& clave) {
    // A key of blanks alone is stored as no key, but any other key keeps its outer blanks and must
    // be looked up with them.
    lista().tryAdd(item, FuncionesBasicas::booStrVacio(clave) ? QString() : clave);
}

int32_t clsColeccion::posicion(const plat::Value& clave) const {
    if (!m_items) return 0;
    // The range is tested here because Remove and Item pass the result straight on. With three
    // entries, 3 selects the last, while 0, -1 and 4 give 0.
    if (auto n = numeroDe(clave)) return *n >= 1 && *n <= m_items->count() ? *n : 0;
    if (clave.is(plat::VType::String)) return clave.str().isEmpty() ? 0 : m_items->indexOf(clave.str());
    return 0;
}

void clsColeccion::Remove(const plat::Value& clave) {
    if (int32_t p = posicion(clave)) m_items->remove(p);
}

plat::Value clsColeccion::Item(const plat::Value& clave) const {
    int32_t p = posicion(clave);
    return p ? m_items->item(p) : plat::Value();
}

QString clsColeccion::strClave(int32_t indice) const {
    if (!m_items || indice < 1 || indice > m_items->count()) return QString();
    return m_items->keyAt(indice);
}

int32_t clsColeccion::lngIndice(const QString& clave) const {
    if (!m_items || clave.isEmpty()) return 0;
    return m_items->indexOf(clave);
}

void clsTextoIdioma::Add(const QString& idioma, const QString& texto) {
    if (idioma.isEmpty()) return;
    if (!m_textos) m_textos = std::make_unique<plat::Collection<QString>>();
    // Only the text is trimmed; the language is the key just as it was given.
    m_textos->tryAdd(plat::trimBlanks(texto), idioma);
}

QString clsTextoIdioma::strTexto(const QString& idioma) const {
    if (!m_textos || idioma.isEmpty()) return QString();
    const QString* t = m_textos->find(idioma);
    return t ? *t : QString();
}

const plat::Value* clsColPropiedades::buscar(const plat::Value& clave) const {
    // The pointer answered refers to the item inside the caller's collection, so it must be used
    // before that collection changes; the public methods copy the value at once.
    if (!m_col) return nullptr;
    if (auto n = numeroDe(clave)) return *n >= 1 && *n <= m_col->count() ? &m_col->item(*n) : nullptr;
    if (clave.is(plat::VType::String) && !clave.str().isEmpty()) return m_col->find(clave.str());
    return nullptr;
}

plat::Value clsColPropiedades::Propiedad(const plat::Value& clave) const {
    // A collection never set and an entry not found raise different faults, so a caller can tell
    // them apart.
    if (!m_col) throw plat::err::objectNotSet();
    if (const plat::Value* v = buscar(clave)) return *v;
    throw plat::err::fault(plat::err::InvalidCall);
}

bool clsColPropiedades::booExiste(const plat::Value& clave, plat::Value* valor) const {
    const plat::Value* v = buscar(clave);
    if (v && valor) *valor = *v;
    return v != nullptr;
}

bool clsColPropiedades::booTieneValor(const plat::Value& clave, plat::Value* valor) const {
    const plat::Value* v = buscar(clave);
    // An entry that holds Empty counts as without value here, though booExiste answers true for
    // it. The typed getters then give their zero or empty text without converting anything.
    if (!v || v->isEmpty()) return false;
    if (valor) *valor = *v;
    return true;
}

QString clsColPropiedades::strPropiedad(const plat::Value& clave) const {
    plat::Value v;
    return booTieneValor(clave, &v) ? conv::cstr(v) : QString();
}
int32_t clsColPropiedades::lngPropiedad(const plat::Value& clave) const {
    plat::Value v;
    // Only a missing or Empty value gives 0; a text such as "abc" reaches clng and throws a type
    // mismatch.
    return booTieneValor(clave, &v) ? conv::clng(v) : 0;
}
int16_t clsColPropiedades::intPropiedad(const plat::Value& clave) const {
    plat::Value v;
    return booTieneValor(clave, &v) ? conv::cint(v) : int16_t(0);
}
plat::Amount clsColPropiedades::curPropiedad(const plat::Value& clave) const {
    plat::Value v;
    return booTieneValor(clave, &v) ? conv::ccur(v) : plat::Amount();
}
double clsColPropiedades::dblPropiedad(const plat::Value& clave) const {
    plat::Value v;
    return booTieneValor(clave, &v) ? conv::cdbl(v) : 0;
}

}  // namespace validators
