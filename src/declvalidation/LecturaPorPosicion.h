#pragma once
// Reads of a few properties of one object by position, for the many
// instances of a run. The properties' memory types are read once; the
// positions once for each shape of keys the instances come in (a run's
// instances share their keys: one load, one order of writes). A property of
// another type than the read asks, or an instance of keys not seen, is for
// the caller to read by name, with the object manager's messages.
//
// Valid while the dictionary stays as it was: made for one run.
#include <QString>
#include <vector>

#include "objects/InstanciaObjeto.h"
#include "objects/clsgestorObjetos.h"

namespace declvalidation {

class LecturaPorPosicion {
  public:
    // False when a type cannot be read without a word (the messages are
    // left to the reads by name).
    bool booPreparar(const objects::clsgestorObjetos& p_Objetos, const QString& p_strObjeto,
                     const std::vector<QString>& p_Propiedades);
    bool booListo() const { return m_booListo; }
    int count() const { return int(m_Nombres.size()); }
    const QString& nombre(int p_intPropiedad) const { return m_Nombres[size_t(p_intPropiedad)]; }
    const QString& tipo(int p_intPropiedad) const { return m_Tipos[size_t(p_intPropiedad)]; }

    // The memory types a read asks for.
    enum class Tipo { Texto, Entero, Importe, Otro };
    Tipo codigo(int p_intPropiedad) const { return m_Codigos[size_t(p_intPropiedad)]; }
    // The value of a property of that memory type; null: read it by name.
    const plat::Value* valor(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia, Tipo p_Tipo) const;
    // The value of a property, whatever its type; null when not found.
    const plat::Value* valor(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia) const;
    // Every property's position in the instance (0: not in it), or null for
    // keys not seen.
    const std::vector<int>* posiciones(const objects::InstanciaObjeto& p_Instancia) const;

    // Every property's value in the instance, as valor() finds it, for the
    // many reads of one instance (null where it is read by name).
    void valores(const objects::InstanciaObjeto& p_Instancia, std::vector<const plat::Value*>& p_Valores) const;

    // A read as the object manager's typed reads give it: a text, a number,
    // an amount, the holder left as it was when the value is of another
    // type than its property's; false: read it by name.
    bool booTexto(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia, QString& p_strValor) const;
    bool booEntero(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia, int32_t& p_lngValor) const;
    bool booImporte(int p_intPropiedad, const objects::InstanciaObjeto& p_Instancia, plat::Amount& p_curValor) const;
    // The same of a value that valor() or valores() found (null: not found).
    bool booTexto(int p_intPropiedad, const plat::Value* p_Valor, QString& p_strValor) const;
    bool booEntero(int p_intPropiedad, const plat::Value* p_Valor, int32_t& p_lngValor) const;
    bool booImporte(int p_intPropiedad, const plat::Value* p_Valor, plat::Amount& p_curValor) const;

  private:
    struct Forma {
        const void* identidad = nullptr;
        objects::InstanciaObjeto guarda;  // holds the keys alive, so they are never changed in place
        std::vector<int> posiciones;
    };

    bool m_booListo = false;
    std::vector<QString> m_Nombres, m_Tipos;
    std::vector<Tipo> m_Codigos;
    mutable std::vector<Forma> m_Formas;
};

}  // namespace declvalidation
