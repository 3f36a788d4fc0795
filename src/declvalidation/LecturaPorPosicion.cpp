/*
 * Turns property names into positions inside an instance, so that repeated reads skip the look-up
 * by name. booPreparar() fixes the names and their type codes and must succeed first; posiciones()
 * then works out, once per identity of keys, where each name stands and keeps that in m_Formas.
 * valor() and valores() go through it to hand out pointers into the instance, and booTexto(),
 * booEntero() and booImporte() check the type code before they copy. The cache changes inside
 * const methods with no lock, so one object serves one thread at a time.
 */
#include "declvalidation/LecturaPorPosicion.h"

#include "platform/Messages.h"

namespace declvalidation {

bool LecturaPorPosicion::booPreparar(const objects::clsgestorObjetos& p_Objetos, const QString& p_strObjeto,
                                     const std::vector<QString>& p_Propiedades) {
    // Ready goes down first and comes up only at the end, so a fault half way leaves the object
    // refusing positions while the vectors may differ in length.
    m_booListo = false;
    m_Formas.clear();
    m_Nombres = p_Propiedades;
    m_Tipos.clear();
    m_Codigos.clear();
    plat::ScopedRecordingMessages silencio;
    try {
        for (const QString& p : m_Nombres) {
            const QString tipo = p_Objetos.strTipoMemoria(p_strObjeto, p);
            m_Tipos.push_back(tipo);
            m_Codigos.push_back(tipo == QLatin1String("STR")   ? Tipo::Texto
                                : tipo == QLatin1String("LNG") ? Tipo::Entero
                                : tipo == QLatin1String("CUR") ? Tipo::Importe
                                                               : Tipo::Otro);
        }
        // A type read that showed a message counts as failed even without an exception.
        m_booListo = silencio->shown.empty();
    } catch (const std::exception&) {
        m_booListo = false;
    }
    return m_booListo;
}

const std::vector<int>* LecturaPorPosicion::posiciones(const objects::InstanciaObjeto& p_Instancia) const {
    const void* identidad = p_Instancia.keysIdentity();
    if (!m_booListo || !identidad) return nullptr;
    for (const Forma& f : m_Formas)
        if (f.identidad == identidad) return &f.posiciones;
    // A run's instances come in a few shapes; anything else starts afresh.
    if (m_Formas.size() >= 8) m_Formas.clear();
    Forma f;
    f.identidad = identidad;
    // The copy keeps the compared address in use: if the keys were freed, another instance's keys
    // could get the same address and be read with these positions.
    f.guarda = p_Instancia;
    for (const QString& p : m_Nombres) f.posiciones.push_back(p_Instancia.indexOf(p));
    m_Formas.push_back(std::move(f));
    // The pointer leads into m_Formas, so it holds only until a later call adds or clears a shape;
    // the methods here use it at once.
    return &m_Formas.back().posiciones;
}

const plat::Value* LecturaPorPosicion::valor(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia,
                                             Tipo p_Tipo) const {
    if (p_Tipo == Tipo::Otro || m_Codigos[size_t(p_intPropiedad)] != p_Tipo) return nullptr;
    const std::vector<int>* p = posiciones(p_Instancia);
    // Positions count from 1, as item() takes them; 0 means the instance has no such property.
    if (!p || (*p)[size_t(p_intPropiedad)] == 0) return nullptr;
    return &p_Instancia.item((*p)[size_t(p_intPropiedad)]);
}

const plat::Value* LecturaPorPosicion::valor(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia) const {
    const std::vector<int>* p = posiciones(p_Instancia);
    if (!p || (*p)[size_t(p_intPropiedad)] == 0) return nullptr;
    return &p_Instancia.item((*p)[size_t(p_intPropiedad)]);
}

void LecturaPorPosicion::valores(const objects::InstanciaObjeto& p_Instancia,
                                 std::vector<const plat::Value*>& p_Valores) const {
    p_Valores.assign(m_Nombres.size(), nullptr);
    const std::vector<int>* p = posiciones(p_Instancia);
    if (!p) return;
    for (size_t i = 0; i < p->size(); ++i)
        if ((*p)[i] != 0) p_Valores[i] = &p_Instancia.item((*p)[i]);
}

bool LecturaPorPosicion::booTexto(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia,
                                  QString& p_strValor) const {
    return booTexto(p_intPropiedad, valor(p_intPropiedad, p_Instancia), p_strValor);
}

bool LecturaPorPosicion::booEntero(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia,
                                   int32_t& p_lngValor) const {
    return booEntero(p_intPropiedad, valor(p_intPropiedad, p_Instancia), p_lngValor);
}

bool LecturaPorPosicion::booImporte(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia,
                                    plat::Amount& p_curValor) const {
    return booImporte(p_intPropiedad, valor(p_intPropiedad, p_Instancia), p_curValor);
}

bool LecturaPorPosicion::booTexto(int p_intPropiedad, const plat::Value* v, QString& p_strValor) const {
    // A null value or another type code gives false before the holder is touched, so the caller's
    // starting value survives for its read by name.
    if (!v || m_Codigos[size_t(p_intPropiedad)] != Tipo::Texto) return false;
    if (v->is(plat::VType::String)) p_strValor = v->str();
    return true;
}

bool LecturaPorPosicion::booEntero(int p_intPropiedad, const plat::Value* v, int32_t& p_lngValor) const {
    if (!v || m_Codigos[size_t(p_intPropiedad)] != Tipo::Entero) return false;
    if (v->is(plat::VType::Long)) p_lngValor = v->i32();
    return true;
}

bool LecturaPorPosicion::booImporte(int p_intPropiedad, const plat::Value* v, plat::Amount& p_curValor) const {
    if (!v || m_Codigos[size_t(p_intPropiedad)] != Tipo::Importe) return false;
    if (v->is(plat::VType::Currency)) p_curValor = v->amount();
    return true;
}

}  // namespace declvalidation
