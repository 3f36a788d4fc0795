#pragma once
// The donor rules' reads for a run over many donors of one dictionary: the
// donor's and the declarant's properties the rules read, and the obligatory
// ones, by position (LecturaPorPosicion). What the rules would work out again
// for every donor is worked out once: which properties the obligatory check
// looks at, and the codes of the lists a code is looked up in. The plan also
// keeps the last valid number's analysis and the last province that passed,
// since a run checks each donor's number several times and most donors share
// their province.
//
// Valid while the dictionary, the lists and the language stay as they were:
// made for one run and dropped with it.
#include <QString>
#include <array>
#include <vector>

#include "declvalidation/LecturaPorPosicion.h"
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
// The declarant's.
enum class CampoDeclarante { NIF, REG_FISCAL, Cuantos };

class PlanDonante {
  public:
    explicit PlanDonante(const clsGesVal182& p_Reglas);
    // False: the rules read every donor by name.
    bool booListo() const { return m_booListo; }

  private:
    friend class clsGesVal182;

    static const QString& nombre(CampoDonante p_Campo);
    static const QString& nombre(CampoDeclarante p_Campo);
    // The analysis of a trimmed number, kept while it is the same valid one;
    // fresh for any other.
    const validators::clsValNIF& nif(const QString& p_strNif) const;
    // The same when the number is valid; null for any other, whose analysis
    // then stands for the next nif() of that number alone.
    const validators::clsValNIF* nifValido(const QString& p_strNif) const;
    // After a donor's rules: no analysis stands for another any more.
    void OlvidarAdelanto() const;

    // A property the obligatory check looks at, read by m_Todas: the donor's
    // name or its representative's (of which the check takes the one that
    // applies), or another obligatory one that is not a yes/no.
    struct Propiedad {
        enum class Clase { Nombre, NombreRep, Obligatoria };
        QString strNombre;
        int intLectura = 0;  // in m_Todas
        Clase clase = Clase::Obligatoria;
    };
    // A list's codes as a text code is looked up in it: trimmed and
    // upper-cased, in the list's order.
    struct Lista {
        bool booHay = false;  // false: the list is looked up at each read
        std::vector<QString> codigos;
        bool booContiene(const QString& p_strNorma) const;
    };

    bool m_booListo = false;
    LecturaPorPosicion m_Donante, m_Declarante, m_Todas;
    std::vector<Propiedad> m_Propiedades;
    Lista m_Naturalezas, m_Claves;
    mutable validators::clsValNIF m_Nif;
    mutable QString m_strNif;
    mutable bool m_booNifValido = false;
    mutable bool m_booNifAdelantado = false;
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
