#pragma once
// A donor's group of the certificate data file for a run over many donors of
// one declarant, built by position. The build by name (booConstruirGrupo)
// collects every file text of the declarant, the donor, OTROS and the
// donor's "REG_DONANTE" into a collection keyed by field counter, copies
// some of them under further counters by their tags, fills the three header
// formats by counter and reads every property with a box by name; which
// text lands in which field, and which properties have a box, depend on the
// dictionary and the formats only. That is worked out once per run. Each
// donor's texts are then made into a reused table, and a text, a header
// line or a box record whose values are those it was last made from is the
// one made then: the declarant's and OTROS's are made once.
//
// A group is built with the messages held back: a group that would say a
// word, or that fails, is left to the build by name, which says it. The
// run's first group is built both ways and compared; a difference leaves
// the rest of the run to the build by name.
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "declvalidation/LecturaPorPosicion.h"
#include "objects/InstanciaObjeto.h"
#include "objects/PlanObjeto.h"
#include "objects/clsDefinicionObjeto.h"
#include "platform/Messages.h"
#include "recordformat/PlanFormato.h"
#include "submission_run/FicheroRegistros.h"

namespace submission_run::certificado {

class PlanGrupo {
  public:
    PlanGrupo();
    ~PlanGrupo();
    PlanGrupo(const PlanGrupo&) = delete;
    PlanGrupo& operator=(const PlanGrupo&) = delete;

    // Once per run; false (and every group by name) when the dictionary or
    // the formats have a shape the plan does not hold.
    bool booPreparar();
    bool booListo() const { return m_booListo; }
    // Whether the first group built by name is still to be compared.
    bool booPorComprobar() const { return m_booListo && !m_booComprobado; }
    // The donor's group appended to p_Registros as booConstruirGrupo
    // appends it when it says nothing and nothing fails; false, with nothing
    // appended, when the group is for the build by name.
    bool booConstruir(const objects::InstanciaObjeto& p_Declarante, const objects::InstanciaObjeto& p_Donante,
                      const objects::InstanciaObjeto& p_Otros, Registros& p_Registros);
    // The first group: p_PorNombre, built by name, against the plan's
    // group of the same objects; a difference ends the plan for the run. A
    // group the plan leaves to the name leaves the comparison to the next.
    void Comprobar(const objects::InstanciaObjeto& p_Declarante, const objects::InstanciaObjeto& p_Donante,
                   const objects::InstanciaObjeto& p_Otros, const Registros& p_PorNombre);

  private:
    enum Objeto { kDeclarante, kDonante, kOtros, kRegistro, kObjetos };
    // A file text of one object's property with a counter.
    struct Texto {
        int objeto = 0;
        const objects::clsDefinicionObjeto* definicion = nullptr;
        int intPosicion = 0;  // in the definition
        QString strPropiedad;
        QString strClave;
        int intLeido = 0;     // in its object's plan
        int intAlmacen = -1;  // in an instance of the plan's shape
        // The value it was last made from; a text made by name is made again.
        bool booHecho = false;
        plat::Value ultimo;
        QString texto;
        bool booCambiado = true;
    };
    struct Formato {
        recordformat::PlanFormato plan;
        std::vector<int> fuentes;  // the text of each field, -1: none
        std::vector<const QString*> campos;
        bool booHecha = false;
        QString linea;
    };
    // A property with a box, of a kind that gets a box record.
    struct Casilla {
        enum class Clase { Importe, Entero, Texto } clase = Clase::Texto;
        int objeto = 0;
        QString strPropiedad;
        QString strCasilla;
        QString strFormato;
        int intLeido = 0;  // in its object's plan
        bool booHecha = false;
        plat::Value ultimo;
        QString linea;
        // Its format, found once and laid out, and the values it is built
        // from, in order.
        const recordformat::ClsFormato* formato = nullptr;
        recordformat::PlanFormato plan;
        std::vector<QString> valores;
        recordformat::Valores datos;
    };

    bool booTextos(const std::array<const objects::InstanciaObjeto*, kObjetos>& p_Instancias);
    bool booCasillas(const std::array<const objects::InstanciaObjeto*, kObjetos>& p_Instancias,
                     Registros& p_Registros);
    bool booGrupo(const objects::InstanciaObjeto& p_Declarante, const objects::InstanciaObjeto& p_Donante,
                  const objects::InstanciaObjeto& p_Otros, Registros& p_Registros);
    void Olvidar();
    // The donor's COD_REP and NIF as its "REG_DONANTE" takes them.
    QString textoDonante(int p_intLeido, const objects::InstanciaObjeto& p_Donante) const;

    bool m_booListo = false;
    bool m_booComprobado = false;
    std::vector<Texto> m_Textos;
    std::array<Formato, 3> m_Formatos;
    std::vector<Casilla> m_Casillas;
    // Each object's properties read by index: in place in an instance of
    // the dictionary's shape, by their positions for the keys of any other
    // (the declarant's, say, is of its load's shape, the same for every
    // donor), by name when neither finds them.
    std::vector<objects::PlanObjeto> m_Planes;
    std::array<declvalidation::LecturaPorPosicion, kObjetos> m_Lecturas;
    std::array<bool, kObjetos> m_EnSitio{};
    std::array<const std::vector<int>*, kObjetos> m_Posiciones{};
    const plat::Value* valor(int p_intObjeto, const objects::InstanciaObjeto& p_Instancia, int p_intLeido) const;
    template <class T>
    void leer(int p_intObjeto, const objects::InstanciaObjeto& p_Instancia, int p_intLeido, T& p_Valor) const;
    objects::InstanciaObjeto m_MoldeRegistro, m_Registro;
    int m_intNifDon = 0, m_intNifRep = 0;
    int m_intCodRep = 0, m_intNif = 0;  // in the donor's plan
    // The recording service a group is built under, kept between groups.
    std::unique_ptr<plat::MessageService> m_Silencio;
};

}  // namespace submission_run::certificado
