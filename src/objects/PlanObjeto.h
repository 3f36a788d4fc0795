#pragma once
// One object's properties resolved once for a run: each name to where the
// definition holds it and to its memory type, so that a run that fills or
// reads many instances names a property by an index instead of by its name.
//
//   objects::PlanObjeto plan(gestor, u"DONANTE"_qs);
//   const int nif = plan.indice(u"NIF"_qs);          // once per run
//   ...
//   plan.asignar(instancia, nif, Value(texto));      // per record
//
// An instance made by booCrearObjeto (or copied from one) is read and written
// in place; any other instance, a type that does not fit, a property the
// object lacks or an object that is not defined goes through the manager's
// by-name RecuperarValor / AsignarValor, so the results and the messages are
// theirs. The plan reads the definition when it is made: it must not outlive
// the manager, and rows changed afterwards are not seen by it.
#include <QString>
#include <vector>

#include "objects/InstanciaObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Value.h"

namespace objects {

class PlanObjeto {
  public:
    PlanObjeto(const clsgestorObjetos& p_Gestor, const QString& p_strObjeto);

    const QString& objeto() const { return m_strObjeto; }
    // The index of a property, the same for the same text; a property the
    // object lacks gets one too, served by the manager.
    int indice(const QString& p_strPropiedad);
    int count() const { return static_cast<int>(m_propiedades.size()); }
    const QString& nombre(int p_intIndice) const { return m_propiedades[size_t(p_intIndice)].nombre; }
    // The memory type's value type (Empty when it is not known).
    plat::VType tipo(int p_intIndice) const { return m_propiedades[size_t(p_intIndice)].tipo; }

    // Whether the instance is read and written in place (of the plan's
    // shape); any other goes by name.
    bool booEnSitio(const InstanciaObjeto& p_Objeto) const {
        return m_Definicion && !m_molde.isEmpty() && p_Objeto.keysFamily() == m_molde.keysFamily();
    }
    // Where an instance of the plan's shape stores the property (its
    // itemAtStorage index), -1 when it is read by name.
    int almacen(int p_intIndice) const { return m_propiedades[size_t(p_intIndice)].almacen; }
    // The value itself, without a copy; null when the instance lacks it.
    const plat::Value* valor(const InstanciaObjeto& p_Objeto, int p_intIndice) const;
    // RecuperarValor and AsignarValor by index.
    void recuperar(const InstanciaObjeto& p_Objeto, int p_intIndice, plat::Value& p_valor) const;
    void recuperar(const InstanciaObjeto& p_Objeto, int p_intIndice, QString& p_valor) const;
    void recuperar(const InstanciaObjeto& p_Objeto, int p_intIndice, int32_t& p_valor) const;
    void recuperar(const InstanciaObjeto& p_Objeto, int p_intIndice, plat::Amount& p_valor) const;
    void recuperar(const InstanciaObjeto& p_Objeto, int p_intIndice, bool& p_valor) const;
    void asignar(InstanciaObjeto& p_Objeto, int p_intIndice, const plat::Value& p_valor) const;
    void asignar(InstanciaObjeto& p_Objeto, int p_intIndice, plat::Value&& p_valor) const;

  private:
    struct Propiedad {
        QString nombre;
        int almacen = -1;  // storage index in the instances, -1: by name
        plat::VType tipo = plat::VType::Empty;
        mutable int posicion = 0;  // where it was last found for a write
    };
    // The position of a property in an instance of the plan's shape, or 0.
    int posicion(const InstanciaObjeto& p_Objeto, const Propiedad& p) const;
    bool enSitio(const InstanciaObjeto& p_Objeto, const Propiedad& p) const {
        return p.almacen >= 0 && p_Objeto.keysFamily() == m_molde.keysFamily();
    }
    template <class T>
    void recuperarTipado(const InstanciaObjeto& p_Objeto, int p_intIndice, T& p_valor, plat::VType p_tipo) const;
    template <class V>
    void asignarValor(InstanciaObjeto& p_Objeto, int p_intIndice, V&& p_valor) const;

    const clsgestorObjetos& m_Gestor;
    QString m_strObjeto;
    const clsDefinicionObjeto* m_Definicion = nullptr;
    // A copy of the instance every creation copies: it keeps the shape's
    // keys alive, so that their family names that shape alone.
    InstanciaObjeto m_molde;
    std::vector<Propiedad> m_propiedades;
};

}  // namespace objects
