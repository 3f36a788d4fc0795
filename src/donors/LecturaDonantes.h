#pragma once
// A declarant's donor entries for a run over many declarants: each donor row
// and the person row of its NIF read together by one query, prepared once
// for the run and stepped once per declarant, in the order of the donors'
// list (name, COD_REP, COD_DON). A row loads into an instance as
// clsDonante::booBAS_MEM loads the entry it names, the columns' types read
// once. It holds the connections' tables: one reading lives within one run.
//
// The load writes by position: the by-name load writes the same properties
// in the same order for every row, so each property ends where that order
// leaves it. That shape is made once per run, by name; each row is a copy of
// it with the columns' values written in place. A row the shape does not fit
// (a donor without its person row or keys) is loaded by name.
#include <QString>
#include <deque>
#include <memory>
#include <vector>

#include "objects/InstanciaObjeto.h"
#include "platform/jet/Jet.h"
#include "storage/TiposAlmacen.h"
#include "storage/clsConexion.h"

namespace donors {

class LecturaDonantes {
  public:
    // The declarant's rows: NIF, COD_REP and COD_DON as the list shows them
    // first, then what the load takes. False when they cannot be read.
    bool booLeer(const QString& p_strNifDec, storage::FilasDatos& p_Filas);
    // The entries of the donors coded p_Codigos (a donor choice's, a part at
    // a time), each with its person row, as the load by name finds them by
    // code alone: p_Filas[i] holds the row of p_Codigos[i], null when there
    // is none. Rows for booCargar once the caller has written the three
    // keys it asked by into their empty first three items.
    bool booLeerCodigos(const std::vector<int32_t>& p_Codigos, std::vector<storage::FilaDatosPtr>& p_Filas);
    // Starts reading the entries of p_Codigos ahead, after the parts
    // started before, while the caller works on the part it has:
    // booLeerCodigos of the oldest part's codes then takes them as it would
    // have read them. False when they are not read ahead, and booLeerCodigos
    // reads them itself.
    bool booAnticipar(const std::vector<int32_t>& p_Codigos);
    // The parts read ahead and not taken yet.
    int intAnticipadas() const { return int(m_CodigosAnticipados.size()); }
    // The reading ahead made ready before its first part, its connection
    // opened while the caller does other work.
    void AbrirAnticipada();
    // Whether the donor coded so is stored whole, with its person row, as
    // the load by name finds it, into p_booEntera; false when that cannot
    // be asked.
    bool booEntera(int32_t p_lngCodigo, bool& p_booEntera);
    // A row of booLeer or booLeerCodigos into a fresh donor (made when null) of the declarant;
    // false when its person row is missing or a value could not be written.
    bool booCargar(const storage::FilaDatos& p_Fila, objects::InstanciaObjetoPtr& p_Donante,
                   const objects::InstanciaObjetoPtr& p_Declarante) const;

  private:
    bool booPreparar();
    void PrepararPosiciones();
    bool booCargarPorPosicion(const storage::FilaDatos& p_Fila, const QString& p_strNif, const QString& p_strCodRep,
                              int32_t p_lngCodDon, objects::InstanciaObjeto& p_Donante,
                              objects::InstanciaObjeto& p_Declarante) const;

    // A donor as the by-name load leaves it, and where each column lands.
    struct Forma {
        objects::InstanciaObjeto molde;
        int intNif = 0, intCodRep = 0, intCodDon = 0, intInterno = 0;
        std::vector<int> columnas;  // 0: a column of another object
    };
    struct Columna {
        enum class Tipo { Importe, Entero, Logico, Texto } tipo;
        int32_t lngNumero = 0;
        const storage::clsConexionCampo* campo = nullptr;
    };
    bool m_booPorPosicion = false;
    std::vector<Columna> m_Columnas;
    // Each column's last text and the value it gave, when that text gives
    // the same value every time without a word: a column that holds the
    // same text row after row (a province, a key, the declarant) is
    // converted once.
    struct Ultimo {
        bool booHay = false;
        QString texto;
        plat::Value valor;
    };
    mutable std::vector<Ultimo> m_Ultimos;
    Forma m_Forma, m_FormaInterna;

    QString m_strSQL, m_strSQLCodigos, m_strSQLEntera;
    // The reading ahead, made at its first part; the codes it reads.
    std::unique_ptr<plat::jet::ReadAhead> m_Anticipada;
    bool m_booSinAnticipar = false;
    std::deque<std::vector<int32_t>> m_CodigosAnticipados;
    const storage::clsConexionTabla* m_Rol = nullptr;
    const storage::clsConexionTabla* m_Persona = nullptr;
    storage::clsConexionTabla::PlanBAS m_PlanRol, m_PlanPersona;
    int m_intColumnasRol = 0;
    int m_intColumnasPersona = 0;
};

}  // namespace donors
