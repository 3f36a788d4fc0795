#pragma once
// A donor's record "2" for a run over many donors, built by position. The
// by-name build gathers the declarant's and the donor's file texts into a
// collection keyed by field counter, converts and copies some of them by
// their tags, then fills the format by counter; which text lands in which
// field depends on the dictionary only. That is worked out once per run:
// each donor's texts are then made into a reused table and the line is
// filled from it by the format's field table.
//
// Each declarant's first donor is built both ways, by name for the file and
// by position to compare: a difference, or a word the plan would have said,
// leaves the rest of the run to the by-name build.
#include <QString>
#include <QStringList>
#include <vector>

#include "declvalidation/LecturaPorPosicion.h"
#include "objects/InstanciaObjeto.h"
#include "objects/clsDefinicionObjeto.h"
#include "recordformat/PlanFormato.h"

namespace donors {

class PlanRegistroDonante {
  public:
    // Once per run; false (and every record by name) when the dictionary or
    // the format has a shape the plan does not hold.
    bool booPreparar();
    // The declarant's common texts (clsDonante::booValoresComunes), held by
    // reference until the next call.
    void Comunes(const objects::ValoresMAC& p_Comunes);
    // The same as clsDonante::booObtenerRegistros(p_Comunes, p_Donante, p_Registros).
    bool booObtenerRegistros(const objects::InstanciaObjeto& p_Donante, plat::Collection<QString>& p_Registros);
    // Whether the records are still built by position.
    bool booPorPosicion() const { return m_booListo; }

  private:
    bool booConstruir(const objects::InstanciaObjeto& p_Donante, QString& p_strLinea);
    // The donor's properties the record takes beside its texts.
    enum Leido { kCodRep, kNif, kNombreRep, kNombre };
    QString valor(const objects::InstanciaObjeto& p_Donante, Leido p_Leido) const;

    // A file text of the donor or of its "REG_DONANTE".
    struct Texto {
        const objects::clsDefinicionObjeto* definicion = nullptr;
        int intPosicion = 0;  // in the definition
        QString strPropiedad;
        QString strClave;
        bool booRegistro = false;
        bool booImporte = false;  // its points dropped
        // Where its value is read: in m_LecturaTextos for the donor's, in
        // m_Registro for the record's; -1: by name.
        int intLeido = -1;
        // A text of a kind that is its value trimmed says nothing once the
        // value is read: it is kept with the value it was made from, for the
        // next donor of that value, and not made at all when no field or
        // copy takes it.
        bool booCalla = false;
        bool booTomado = false;
        plat::Value ultimo;
        bool booHecho = false;
    };
    // Where a field's value comes from: a text or a copy (an index in
    // m_Valores), the declarant's texts (m_Comunes), or nowhere.
    struct Fuente {
        int intValor = -1;
        QString strClave;
    };

    bool m_booListo = false;
    bool m_booComprobar = false;
    bool m_booComunesBien = false;
    recordformat::PlanFormato m_Formato;
    std::vector<Texto> m_Textos;
    std::vector<int> m_Copias;  // the text each copy takes, after m_Textos
    QStringList m_Claves;       // the counter keys of m_Valores
    std::vector<Fuente> m_Fuentes;
    std::vector<QString> m_Valores;
    std::vector<const QString*> m_Campos;
    const objects::ValoresMAC* m_Comunes = nullptr;
    objects::InstanciaObjeto m_MoldeRegistro, m_Registro;
    int m_intNifDon = 0, m_intNifRep = 0, m_intNombre = 0;
    declvalidation::LecturaPorPosicion m_Lectura, m_LecturaTextos;
};

}  // namespace donors
