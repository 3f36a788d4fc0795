#pragma once
// The donor records of a run read by position. Once per run the donor
// format's field table and the donor object's properties are resolved into
// slots (field, memory type, default, tag, amount limit); each donor line is
// then split straight into one reused row of values, and the donor rules
// read it by slot. The findings, their order and the totals are those of
// the load by name (clsGrupoDonante::booValidar). Definitions that ask for
// something the plan does not resolve plainly (an attribute the manager
// answers with a message, an unknown memory type, two fields for one
// property ...) make no plan: the run keeps the load by name.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "declaration_print/LectorDonante.h"
#include "platform/Value.h"
#include "print_support/ClsGestorErrores.h"
#include "recordformat/PlanFormato.h"

namespace recordformat {
class clsProcesadorFicheros;
}

namespace declaration_print {

class clsDeclaracion;
class clsGrupoDonante;
class clsValidaciones182;
class PlanDonante;

// The donor rules' reads from the plan's row of values.
class LectorDonantePlan {
  public:
    explicit LectorDonantePlan(PlanDonante& p_Plan) : m_plan(p_Plan) {}
    QString texto(PropDonante p) const;
    int32_t entero(PropDonante p) const;
    plat::Amount importe(PropDonante p) const;
    void poner(PropDonante p, const plat::Amount& p_valor);
    // Read by name once per declaration when its declarant holds it plainly.
    int32_t regimenFiscal(const clsValidaciones182& p_Reglas) const;
    // The same for the declaration's reference and declarant number.
    QString referencia(const clsDeclaracion& p_Declaracion) const;
    QString nifDeclarante(const clsDeclaracion& p_Declaracion) const;

  private:
    PlanDonante& m_plan;
};

class PlanDonante {
  public:
    // The plan of the donor format "2" and object "DONANTE"; null when the
    // definitions do not allow one.
    static std::unique_ptr<PlanDonante> compilar(const objects::clsgestorObjetos& p_Gestor,
                                                 const recordformat::clsProcesadorFicheros& p_Procesador);

    const QString& strFormato() const { return m_formato.strFormato(); }
    // clsGrupoDonante::booValidar for a line the processor identified as of
    // the plan's format.
    bool booValidar(clsGrupoDonante& p_Grupo, const QString& p_strRegistro, print_support::ColeccionErrores& p_Errores);

  private:
    friend class LectorDonantePlan;
    enum class Tipo { Cur, Boo, Lng, Str };
    struct Propiedad {
        const FuncionesEspecialesObjetos::PropiedadObjeto* definicion = nullptr;
        Tipo tipo = Tipo::Str;
        int campo = -1;  // in the format plan; -1: the record does not hold it
        plat::Value defecto;
        bool obligatorio = false;  // tagged for the donor record and obligatory
        bool importe = false;      // an amount of the donor record, with its limit
        plat::Amount tope;
        // Whether a field of digits only never passes the limit: its largest
        // such text, read as the check reads it, does not.
        bool cabeSiempre = false;
    };

    PlanDonante() = default;
    // A field's text as the line holds it, in a buffer kept per field.
    const QString& textoCampo(int p_intCampo);
    bool booTopesImportes(const QString& p_strNif, print_support::ColeccionErrores& p_Errores);
    bool booCargar();
    bool booObligatorios(const QString& p_strNif, print_support::ColeccionErrores& p_Errores);
    bool booLecturaDirecta(const QString& p_strPropiedad, plat::VType p_tipo) const;

    const objects::clsgestorObjetos* m_gestor = nullptr;
    clsValidaciones182* m_reglas = nullptr;
    recordformat::PlanFormato m_formato;
    std::vector<Propiedad> m_propiedades;
    std::array<int, size_t(PropDonante::Cuenta)> m_lecturas{};  // slot of each property the rules read
    int m_porcentaje = -1;
    int m_campoNifDon = -1, m_campoNifRep = -1;
    // The line being read and its row of values, reused line after line.
    const QString* m_registro = nullptr;
    std::vector<plat::Value> m_valores;
    std::vector<QString> m_textos;
    // What the donors of one declaration share, read once for it.
    const clsDeclaracion* m_declaracion = nullptr;
    std::optional<QString> m_strReferencia;
    std::optional<int32_t> m_regimen;
    std::optional<QString> m_strNifDeclarante;
};

}  // namespace declaration_print
