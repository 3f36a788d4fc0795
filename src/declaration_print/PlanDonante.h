#pragma once
// The donor records of a run read by position, on the bytes of their lines.
// Once per run the donor format's field table and the donor object's
// properties are resolved into slots (field, memory type, default, tag,
// amount limit); each donor line, in the host form and checked by its field
// table, is then read straight from its bytes into one reused row of
// values: numbers and amounts from their digits, and a text made only for a
// value a rule reads. The findings, their order and the totals are those of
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
    // clsGrupoDonante::booValidar for a line of the plan's format in the
    // host form (its bytes its characters) that its field table's check
    // found nothing in.
    bool booValidar(clsGrupoDonante& p_Grupo, QLatin1String p_Registro, print_support::ColeccionErrores& p_Errores);
    // How many lines it read so far.
    int64_t lngLineas() const { return m_lngLineas; }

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
    // A field's bytes, and its text, as the line holds them; and that text
    // trimmed of blanks, as a text property loads it, made again only when
    // the field's bytes differ from the last line's.
    QLatin1String bytesCampo(int p_intCampo) const {
        return p_intCampo < 0 ? QLatin1String() : m_formato.vista(m_registro, p_intCampo);
    }
    QString textoCampo(int p_intCampo) const;
    const QString& textoRecortado(int p_intCampo);
    // The value of a slot, its text made at its first read.
    const plat::Value& valor(int p_intRanura);
    bool booTopesImportes(const QString& p_strNif, print_support::ColeccionErrores& p_Errores);
    bool booCargar();
    bool booObligatorios(const QString& p_strNif, print_support::ColeccionErrores& p_Errores);
    bool booLecturaDirecta(const QString& p_strPropiedad, plat::VType p_tipo) const;

    int64_t m_lngLineas = 0;
    const objects::clsgestorObjetos* m_gestor = nullptr;
    clsValidaciones182* m_reglas = nullptr;
    recordformat::PlanFormato m_formato;
    std::vector<Propiedad> m_propiedades;
    std::array<int, size_t(PropDonante::Cuenta)> m_lecturas{};  // slot of each property the rules read
    int m_porcentaje = -1;
    int m_campoNifDon = -1, m_campoNifRep = -1;
    // The line being read and its row of values, reused line after line;
    // a text slot loaded from its field is left pending until it is read.
    QLatin1String m_registro;
    std::vector<plat::Value> m_valores;
    std::vector<char> m_pendientes;
    struct Recortado {
        bool hecho = false;
        QByteArray bytes;
        QString texto;
    };
    std::vector<Recortado> m_recortados;  // by field
    // What the donors of one declaration share, read once for it.
    const clsDeclaracion* m_declaracion = nullptr;
    std::optional<QString> m_strReferencia;
    std::optional<int32_t> m_regimen;
    std::optional<QString> m_strNifDeclarante;
};

}  // namespace declaration_print
