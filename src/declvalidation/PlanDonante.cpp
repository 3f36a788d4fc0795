/*
 * Prepares, in the constructor, what the donor rules would otherwise look up for each donor:
 * positional readers for donor and declarant, the properties to check for presence, and two lists
 * of normalised codes. m_booListo stays false if the preparation throws, shows a message or meets
 * an unknown type, and the rules then read by name. Afterwards nif() keeps one analysed number in
 * mutable members, steered by nifValido() and OlvidarAdelanto(), so a reference it returned
 * describes another number once nif() analyses one.
 */
#include "declvalidation/PlanDonante.h"

#include <algorithm>

#include "declvalidation/clsGesVal182.h"
#include "objects/Valores.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace declvalidation {

const QString& PlanDonante::nombre(CampoDonante p_Campo) {
    // The order must follow CampoDonante, whose values index this array and also the reader built
    // from it. Cuantos fixes the length, so a name left out would compile and read as an empty
    // text.
    static const std::array<QString, size_t(CampoDonante::Cuantos)> nombres = {
        u"NIF"_qs,        u"NOMBRE"_qs, u"NOMBRE_REP"_qs, u"COD_REP"_qs, u"PROVINCIA"_qs,  u"COD_PRO"_qs,
        u"NATURALEZA"_qs, u"CLAVE"_qs,  u"DON_ESP"_qs,    u"DON_DIN"_qs, u"REVOCACION"_qs, u"EJERCICIO_REV"_qs};
    return nombres[size_t(p_Campo)];
}

const QString& PlanDonante::nombre(CampoDeclarante p_Campo) {
    static const std::array<QString, size_t(CampoDeclarante::Cuantos)> nombres = {u"NIF"_qs, u"REG_FISCAL"_qs};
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
        std::vector<QString> campos, declarante, todas;
        for (int i = 0; i < int(CampoDonante::Cuantos); ++i) campos.push_back(nombre(CampoDonante(i)));
        for (int i = 0; i < int(CampoDeclarante::Cuantos); ++i) declarante.push_back(nombre(CampoDeclarante(i)));
        objects::ListaPropiedades lista;
        objetos.ObtenerListaPropiedades(objeto, lista);
        const objects::clsDefinicionObjeto& definicion = objetos.definicion(objeto);
        for (const QString& p : lista) todas.push_back(p);
        if (!m_Donante.booPreparar(objetos, objeto, campos) ||
            !m_Declarante.booPreparar(objetos, p_Reglas.strOBJ_DECLARANTE, declarante) ||
            !m_Todas.booPreparar(objetos, objeto, todas))
            return;
        // m_Todas was prepared from todas, so index i names the same property in both, and it is
        // kept as intLectura for the reads.
        for (int i = 0; i < m_Todas.count(); ++i) {
            if (!objects::detail::esTipoMemoria(m_Todas.tipo(i))) return;
            // A yes/no is never missing.
            if (m_Todas.tipo(i) == QLatin1String("BOO")) continue;
            const QString& p = todas[size_t(i)];
            const QString norma = plat::upper(plat::trimBlanks(p));
            // Both name properties go in without asking whether they are obligatory, because which
            // of them applies is known only per donor.
            if (norma == QLatin1String("NOMBRE"))
                m_Propiedades.push_back({p, i, Propiedad::Clase::Nombre});
            else if (norma == QLatin1String("NOMBRE_REP"))
                m_Propiedades.push_back({p, i, Propiedad::Clase::NombreRep});
            else if (definicion.booObligatorio(p))
                m_Propiedades.push_back({p, i, Propiedad::Clase::Obligatoria});
        }
        auto codigos = [&](const QString& p_strLista, Lista& p_Lista) {
            const storage::ListaDescripcionesPtr* l =
                p_Reglas.colListas ? p_Reglas.colListas->find(p_strLista) : nullptr;
            // Without the list booHay stays false, and booEnLista() goes to lista() at each
            // look-up, as it would without a plan.
            if (!l || !*l) return;
            for (const storage::ElementoDescripcion& e : **l)
                p_Lista.codigos.push_back(plat::upper(plat::trimBlanks(e.CODIGO)));
            p_Lista.booHay = true;
        };
        codigos(u"NATURALEZA_DON"_qs, m_Naturalezas);
        codigos(u"CLAVEDONACION"_qs, m_Claves);
        m_booListo = silencio->shown.empty();
    } catch (const std::exception&) {
        m_booListo = false;
    }
}

bool PlanDonante::Lista::booContiene(const QString& p_strNorma) const {
    return std::find(codigos.begin(), codigos.end(), p_strNorma) != codigos.end();
}

const validators::clsValNIF& PlanDonante::nif(const QString& p_strNif) const {
    // The advance is good for one call: it is taken and cleared before the comparison, so asking
    // for another number also uses it up.
    const bool adelantado = m_booNifAdelantado;
    m_booNifAdelantado = false;
    if ((m_booNifValido || adelantado) && m_strNif == p_strNif) return m_Nif;
    m_Nif = validators::clsValNIF();
    m_Nif.setStrValor(p_strNif);
    m_strNif = p_strNif;
    // An invalid number, or one whose analysis failed (and said so), is
    // analysed again each time, as it would be by itself.
    m_booNifValido = m_Nif.booVal_Correcto() && m_Nif.intError() == 0;
    return m_Nif;
}

// For an invalid number X, nifValido(X) analyses it and gives null, the next nif(X) returns that
// same analysis, and the nif(X) after that analyses afresh.
const validators::clsValNIF* PlanDonante::nifValido(const QString& p_strNif) const {
    const validators::clsValNIF& analisis = nif(p_strNif);
    if (m_booNifValido) return &analisis;
    // The rules analyse that number first of all: this analysis stands for
    // that one, so that the number is analysed, and what its analysis says
    // shown, as often as by the rules alone.
    m_booNifAdelantado = true;
    return nullptr;
}

void PlanDonante::OlvidarAdelanto() const {
    m_booNifAdelantado = false;
}

}  // namespace declvalidation
