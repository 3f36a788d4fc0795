#pragma once
// A declarant's donor entries for a run over many declarants: each donor row
// and the person row of its NIF read together by one query, prepared once
// for the run and stepped once per declarant, in the order of the donors'
// list (name, COD_REP, COD_DON). A row loads into an instance as
// clsDonante::booBAS_MEM loads the entry it names, the columns' types read
// once. It holds the connections' tables: one reading lives within one run.
#include <QString>

#include "objects/InstanciaObjeto.h"
#include "storage/TiposAlmacen.h"
#include "storage/clsConexion.h"

namespace donors {

class LecturaDonantes {
  public:
    // The declarant's rows: NIF, COD_REP and COD_DON as the list shows them
    // first, then what the load takes. False when they cannot be read.
    bool booLeer(const QString& p_strNifDec, storage::FilasDatos& p_Filas);
    // A row of booLeer into a fresh donor (made when null) of the declarant;
    // false when its person row is missing or a value could not be written.
    bool booCargar(const storage::FilaDatos& p_Fila, objects::InstanciaObjetoPtr& p_Donante,
                   const objects::InstanciaObjetoPtr& p_Declarante) const;

  private:
    bool booPreparar();

    QString m_strSQL;
    const storage::clsConexionTabla* m_Rol = nullptr;
    const storage::clsConexionTabla* m_Persona = nullptr;
    storage::clsConexionTabla::PlanBAS m_PlanRol, m_PlanPersona;
    int m_intColumnasRol = 0;
    int m_intColumnasPersona = 0;
};

}  // namespace donors
