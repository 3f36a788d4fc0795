#include "declvalidation/PlanDonante.h"

#include "declvalidation/clsGesVal182.h"
#include "objects/Valores.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace declvalidation {

const QString& PlanDonante::nombre(CampoDonante p_Campo) {
    static const std::array<QString, kCampos> nombres = {
        u"NIF"_qs,       u"NOMBRE"_qs, u"NOMBRE_REP"_qs, u"COD_REP"_qs,    u"PROVINCIA"_qs,  u"COD_PRO"_qs,
        u"NATURALEZA"_qs, u"CLAVE"_qs, u"DON_ESP"_qs,    u"DON_DIN"_qs,    u"REVOCACION"_qs, u"EJERCICIO_REV"_qs};
    return nombres[size_t(p_Campo)];
}

PlanDonante::PlanDonante(const clsGesVal182& p_Reglas) {
    // Made without a word: what would say something leaves every donor to
    // the reads by name, which say it.
    plat::ScopedRecordingMessages silencio;
    try {
        if (!p_Reglas.goGestorObjetos) return;
        const objects::clsgestorObjetos& objetos = *p_Reglas.goGestorObjetos;
        const QString& objeto = p_Reglas.strOBJ_DONANTE;
        for (size_t i = 0; i < kCampos; ++i) m_Tipos[i] = objetos.strTipoMemoria(objeto, nombre(CampoDonante(i)));
        objects::ListaPropiedades lista;
        objetos.ObtenerListaPropiedades(objeto, lista);
        const objects::clsDefinicionObjeto& definicion = objetos.definicion(objeto);
        for (const QString& p : lista) {
            Propiedad propiedad{p, plat::upper(plat::trimBlanks(p)), objetos.strTipoMemoria(objeto, p),
                                definicion.booObligatorio(p)};
            if (!objects::detail::esTipoMemoria(propiedad.strTipo)) return;
            m_Propiedades.push_back(propiedad);
        }
        m_booListo = silencio->shown.empty();
    } catch (const std::exception&) {
        m_booListo = false;
    }
}

const PlanDonante::Forma* PlanDonante::forma(const objects::InstanciaObjeto& p_Donante) const {
    const void* identidad = p_Donante.keysIdentity();
    if (!identidad) return nullptr;
    for (const Forma& f : m_Formas)
        if (f.identidad == identidad) return &f;
    // A run's donors come in a few shapes; anything else starts afresh.
    if (m_Formas.size() >= 8) m_Formas.clear();
    Forma f;
    f.identidad = identidad;
    // Held, the keys are never changed in place: the identity stays theirs.
    f.guarda = p_Donante;
    for (size_t i = 0; i < kCampos; ++i) f.campos[i] = p_Donante.indexOf(nombre(CampoDonante(i)));
    for (const Propiedad& p : m_Propiedades) f.propiedades.push_back(p_Donante.indexOf(p.strNombre));
    m_Formas.push_back(std::move(f));
    return &m_Formas.back();
}

const plat::Value* PlanDonante::valor(CampoDonante p_Campo, const objects::InstanciaObjeto& p_Donante,
                                      const char* p_strTipo) const {
    const size_t i = size_t(p_Campo);
    if (m_Tipos[i] != QLatin1String(p_strTipo)) return nullptr;
    const Forma* f = forma(p_Donante);
    if (!f || f->campos[i] == 0) return nullptr;
    return &p_Donante.item(f->campos[i]);
}

const validators::clsValNIF& PlanDonante::nif(const QString& p_strNif) const {
    if (m_booNifValido && m_strNif == p_strNif) return m_Nif;
    m_Nif = validators::clsValNIF();
    m_Nif.setStrValor(p_strNif);
    m_strNif = p_strNif;
    // An invalid number is analysed again each time, as it would be by itself.
    m_booNifValido = m_Nif.booVal_Correcto();
    return m_Nif;
}

}  // namespace declvalidation
