#pragma once
// The donor properties the donor rules read, and their read by name from a
// donor instance through the object manager. The rules are written once
// against a reader: this one, or the run plan's by slot (PlanDonante).
#include <QString>
#include <cstdint>

#include "declaration_print/FuncionesEspecialesObjetos.h"
#include "platform/Amount.h"

namespace declaration_print {

enum class PropDonante {
    NIF_DON,
    NIF_REP,
    NIF_DEC,
    NOMBRE,
    COD_PRO,
    CLAVE,
    DON_ESP,
    DON_DIN,
    NATURALEZA,
    REVOCACION,
    EJERCICIO_REV,
    EJERCICIO,
    Cuenta
};

const QString& strNombrePropDonante(PropDonante p_Propiedad);

// Reads as FuncionesEspecialesObjetos::LeerValor reads; writes through the
// manager's AsignarValor. A donor instance missing from the set is thrown.
class LectorDonantePorNombre {
  public:
    LectorDonantePorNombre(const objects::clsgestorObjetos& p_Gestor, DatosObjetos& p_Datos)
        : m_gestor(p_Gestor), m_datos(p_Datos) {}
    QString texto(PropDonante p) const;
    int32_t entero(PropDonante p) const;
    plat::Amount importe(PropDonante p) const;
    void poner(PropDonante p, const plat::Amount& p_valor);
    // The current declarant's tax regime, as the rules read it.
    template <class Reglas>
    int32_t regimenFiscal(const Reglas& p_Reglas) const {
        return p_Reglas.lngRegimenFiscal();
    }
    // The donor's declaration's reference and declarant number.
    template <class Declaracion>
    QString referencia(const Declaracion& p_Declaracion) const {
        return p_Declaracion.strReferencia();
    }
    template <class Declaracion>
    QString nifDeclarante(const Declaracion& p_Declaracion) const {
        return p_Declaracion.strNifDeclarante();
    }

  private:
    const objects::clsgestorObjetos& m_gestor;
    DatosObjetos& m_datos;
};

}  // namespace declaration_print
