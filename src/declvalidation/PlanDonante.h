#pragma once
// The donor rules' reads for a run over many donors of one dictionary. The
// properties the rules read, their memory types and the obligatory ones are
// found once; a donor is then read by position, the positions found once for
// each shape of keys the run's donors come in (they share their keys: one
// load, one order of writes). A property of another type than the read
// asks, or a donor of keys it does not know, is read by name, with the
// object manager's messages. The plan also keeps the last valid number's
// analysis and the last province found, since a run checks each donor's
// number several times and most donors share their province.
//
// Valid while the dictionary, the lists and the language stay as they were:
// made for one run and dropped with it.
#include <QString>
#include <array>
#include <vector>

#include "objects/InstanciaObjeto.h"
#include "validators/clsValNIF.h"

namespace declvalidation {

class clsGesVal182;

// The donor's properties the rules read.
enum class CampoDonante {
    NIF,
    NOMBRE,
    NOMBRE_REP,
    COD_REP,
    PROVINCIA,
    COD_PRO,
    NATURALEZA,
    CLAVE,
    DON_ESP,
    DON_DIN,
    REVOCACION,
    EJERCICIO_REV,
    Cuantos
};

class PlanDonante {
  public:
    explicit PlanDonante(const clsGesVal182& p_Reglas);
    // False: the rules read every donor by name.
    bool booListo() const { return m_booListo; }

  private:
    friend class clsGesVal182;
    static constexpr size_t kCampos = size_t(CampoDonante::Cuantos);

    static const QString& nombre(CampoDonante p_Campo);
    // The value to read as the memory type p_strTipo; null: read it by name.
    const plat::Value* valor(CampoDonante p_Campo, const objects::InstanciaObjeto& p_Donante,
                             const char* p_strTipo) const;
    // The analysis of a trimmed number, kept while it is the same valid one;
    // fresh for any other.
    const validators::clsValNIF& nif(const QString& p_strNif) const;

    // A property as the obligatory check lists it.
    struct Propiedad {
        QString strNombre;
        QString strNorma;  // trimmed, upper-cased
        QString strTipo;
        bool booObligatorio = false;
    };
    struct Forma {
        const void* identidad = nullptr;
        objects::InstanciaObjeto guarda;  // holds the keys alive
        std::array<int, kCampos> campos{};
        std::vector<int> propiedades;
    };
    const Forma* forma(const objects::InstanciaObjeto& p_Donante) const;

    bool m_booListo = false;
    std::array<QString, kCampos> m_Tipos;
    std::vector<Propiedad> m_Propiedades;
    mutable std::vector<Forma> m_Formas;
    mutable validators::clsValNIF m_Nif;
    mutable QString m_strNif;
    mutable bool m_booNifValido = false;
    // The last province that passed: its text and stored code, the list and
    // language it passed under.
    struct Provincia {
        bool booHay = false;
        QString strTexto, strLista, strIdioma;
        int32_t lngGuardado = 0;
    };
    mutable Provincia m_Provincia;
};

}  // namespace declvalidation
