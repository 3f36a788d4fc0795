/*
 * Resolves property names once and then reads and writes instances by storage index. indice
 * records where a property is stored and its type; each later access checks that the instance has
 * the key family of m_molde and falls back to the manager's by-name calls when that or the type
 * does not fit. Indices come from indice of the same plan and are not range-checked.
 */
#include "objects/PlanObjeto.h"

#include <exception>

namespace objects {

using plat::Value;
using plat::VType;

namespace {

// The match is exact. Any other code gives Empty, which makes indice leave the property to the
// by-name path.
VType tipoDeMemoria(const QString& t) {
    if (t == QLatin1String("STR")) return VType::String;
    if (t == QLatin1String("LNG")) return VType::Long;
    if (t == QLatin1String("CUR")) return VType::Currency;
    if (t == QLatin1String("BOO")) return VType::Boolean;
    return VType::Empty;
}

}  // namespace

PlanObjeto::PlanObjeto(const clsgestorObjetos& p_Gestor, const QString& p_strObjeto)
    : m_Gestor(p_Gestor), m_strObjeto(p_strObjeto) {
    try {
        m_Definicion = &p_Gestor.definicion(p_strObjeto);
    } catch (const std::exception&) {
        return;  // every call goes by name, and shows what the manager shows
    }
    // Without a prototype m_molde stays empty, and every property is then served by name.
    if (const InstanciaObjeto* molde = m_Definicion->prototipo()) m_molde = *molde;
}

int PlanObjeto::indice(const QString& p_strPropiedad) {
    const plat::KeyProbe clave(p_strPropiedad);
    // Spelt alike only: the by-name messages quote the caller's spelling.
    for (size_t i = 0; i < m_propiedades.size(); ++i)
        if (m_propiedades[i].nombre == p_strPropiedad) return static_cast<int>(i);
    // Entries are only ever appended, so an index once given stays valid for the life of the plan.
    Propiedad p;
    p.nombre = p_strPropiedad;
    if (m_Definicion && !m_molde.isEmpty()) {
        // The prototype holds the definition's rows in their order, and so
        // does every instance copied from it.
        const int enDefinicion = m_Definicion->Propiedades.indexOf(clave);
        const int enMolde = m_molde.indexOf(clave);
        // Positions count from 1 with 0 for not found, storage from 0: a property third in the
        // definition must have storage index 2 in the prototype. If the two disagree, almacen
        // stays -1 and the property goes by name.
        if (enDefinicion > 0 && enMolde > 0 && m_molde.storageIndex(enMolde) == enDefinicion - 1) {
            const clsDefinicionObjeto::Celda* c = m_Definicion->celda(enDefinicion, col::TIPO);
            p.tipo = c ? tipoDeMemoria(c->codigo) : VType::Empty;
            if (p.tipo != VType::Empty) p.almacen = enDefinicion - 1;
        }
    }
    m_propiedades.push_back(std::move(p));
    return static_cast<int>(m_propiedades.size() - 1);
}

// Gives the place in the collection's order, which writes change, while the storage index stays
// put. Writing A, B and C in turn finds each at position 1, since the one before has moved to the
// end; the next fresh instance hits the same remembered positions. A stale one fails the
// storageIndex test and is looked up again.
int PlanObjeto::posicion(const InstanciaObjeto& p_Objeto, const Propiedad& p) const {
    // A run fills its instances in one order, so a property is mostly found
    // where it was the last time.
    if (p.posicion >= 1 && p.posicion <= p_Objeto.count() && p_Objeto.storageIndex(p.posicion) == p.almacen)
        return p.posicion;
    // posicion is mutable, so even the const asignar changes the plan.
    p.posicion = p_Objeto.indexOf(p.nombre);
    return p.posicion;
}

// Neither the type nor the manager is consulted here. The pointer leads into the instance, so it
// must not be kept beyond it.
const Value* PlanObjeto::valor(const InstanciaObjeto& p_Objeto, int p_intIndice) const {
    const Propiedad& p = m_propiedades[size_t(p_intIndice)];
    if (enSitio(p_Objeto, p)) return p_Objeto.itemAtStorage(p.almacen);
    return p_Objeto.find(p.nombre);
}

void PlanObjeto::recuperar(const InstanciaObjeto& p_Objeto, int p_intIndice, Value& p_valor) const {
    const Propiedad& p = m_propiedades[size_t(p_intIndice)];
    // p_valor is input as well: its current type must already be the property's, otherwise the
    // manager handles the call.
    if (enSitio(p_Objeto, p) && p_valor.type() == p.tipo) {
        if (const Value* v = p_Objeto.itemAtStorage(p.almacen)) {
            p_valor = *v;
            return;
        }
    }
    m_Gestor.RecuperarValor(m_strObjeto, p.nombre, p_valor, p_Objeto);
}

// Direct reading needs three matches: the instance's shape, the property's type in the plan and
// the type of the stored value. The final else takes every remaining T as boolean, so a new type
// needs its own branch.
template <class T>
void PlanObjeto::recuperarTipado(const InstanciaObjeto& p_Objeto, int p_intIndice, T& p_valor,
                                 VType p_tipo) const {
    const Propiedad& p = m_propiedades[size_t(p_intIndice)];
    if (enSitio(p_Objeto, p) && p.tipo == p_tipo) {
        const Value* v = p_Objeto.itemAtStorage(p.almacen);
        // An instance written only through the manager keeps the type; one
        // that was not is left to the manager.
        if (v && v->type() == p_tipo) {
            if constexpr (std::is_same_v<T, QString>)
                p_valor = v->str();
            else if constexpr (std::is_same_v<T, int32_t>)
                p_valor = v->i32();
            else if constexpr (std::is_same_v<T, plat::Amount>)
                p_valor = v->amount();
            else
                p_valor = v->boolean();
            return;
        }
    }
    m_Gestor.RecuperarValor(m_strObjeto, p.nombre, p_valor, p_Objeto);
}

// Each overload ties one C++ type to one VType; a property of another type reaches the manager
// through the same call.
void PlanObjeto::recuperar(const InstanciaObjeto& o, int i, QString& v) const {
    recuperarTipado(o, i, v, VType::String);
}
void PlanObjeto::recuperar(const InstanciaObjeto& o, int i, int32_t& v) const {
    recuperarTipado(o, i, v, VType::Long);
}
void PlanObjeto::recuperar(const InstanciaObjeto& o, int i, plat::Amount& v) const {
    recuperarTipado(o, i, v, VType::Currency);
}
void PlanObjeto::recuperar(const InstanciaObjeto& o, int i, bool& v) const {
    recuperarTipado(o, i, v, VType::Boolean);
}

// Shared by both asignar overloads: a const Value is copied into place, a temporary is moved.
template <class V>
void PlanObjeto::asignarValor(InstanciaObjeto& p_Objeto, int p_intIndice, V&& p_valor) const {
    const Propiedad& p = m_propiedades[size_t(p_intIndice)];
    if (enSitio(p_Objeto, p) && p_valor.type() == p.tipo) {
        if (const int pos = posicion(p_Objeto, p)) {
            // As the manager does: the written property becomes the last.
            p_Objeto.moveToEnd(pos) = std::forward<V>(p_valor);
            return;
        }
    }
    // p_valor is still whole here, because it is moved from only on the path that has already
    // returned.
    m_Gestor.AsignarValor(m_strObjeto, p.nombre, p_valor, p_Objeto);
}

void PlanObjeto::asignar(InstanciaObjeto& o, int i, const Value& v) const {
    asignarValor(o, i, v);
}
void PlanObjeto::asignar(InstanciaObjeto& o, int i, Value&& v) const {
    asignarValor(o, i, std::move(v));
}

}  // namespace objects
