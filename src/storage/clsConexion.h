#pragma once
// The model under the SQL connection manager: a connection maps object
// properties to the columns of one or more tables.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "objects/InstanciaObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Collection.h"
#include "platform/jet/Jet.h"
#include "common/IAlmacenDatos.h"
#include "storage/TiposAlmacen.h"

namespace storage {

// A condition of a query: the column, without brackets, and the comparison;
// the value compared is the mapped property's.
struct CondicionConsulta {
    QString CAMPO;
    QString OPERADOR;
};
using CamposWhere = plat::Collection<CondicionConsulta>;
// An order column and the text after it ("ASC", "DESC").
struct CampoOrden {
    QString CAMPO;
    QString TIPO_ORDEN;
};
using CamposOrden = plat::Collection<CampoOrden>;

// A statement with its values apart, to be bound by position ("?") into a
// statement prepared once: the same text for every row of one table.
struct SentenciaParametros {
    QString strSQL;
    std::vector<plat::jet::Field> valores;
};

// Statement kinds of booGenerarSQL.
enum TipoSQL { SQL_INSERT = 1, SQL_UPDATE = 2, SQL_DELETE = 3, SQL_SELECT = 4 };

// A column's property read once for the rows of a run: its number, and where
// the last row's instance held it.
struct PlanColumnaINSERT {
    bool booLeida = false;
    int32_t lngNumero = 0;
    mutable int posicion = 0;
};

class clsConexionCampo {
  public:
    const QString& strNombre() const { return m_strNombre; }
    QString strNombreSQL() const { return QLatin1Char('[') + m_strNombre + QLatin1Char(']'); }
    bool booClave() const { return m_booClave; }
    const QString& strObjeto() const { return m_strObjeto; }
    const QString& strPropiedad() const { return m_strPropiedad; }
    const QString& strTipo() const { return m_strTipo; }

    // From CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS.
    bool booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla,
                              const FilaDatos& p_col);
    // The SQL literal of the column's value; empty optional (already shown)
    // when the value cannot be written safely.
    std::optional<QString> strValorBAS(const objects::DatosObjetos& p_Valores,
                                       const objects::clsgestorObjetos& p_GestorObjetos) const;
    // The same value to bind: Null, a number as the literal reads, or a text.
    std::optional<plat::jet::Field> campoBAS(const objects::DatosObjetos& p_Valores,
                                              const objects::clsgestorObjetos& p_GestorObjetos) const;
    // The same with the property's number read once for a run (null: read
    // now, by name, as campoBAS does).
    std::optional<plat::jet::Field> campoBAS(const objects::DatosObjetos& p_Valores,
                                              const objects::clsgestorObjetos& p_GestorObjetos,
                                              const PlanColumnaINSERT* p_Plan) const;

    // The instance of the column's object among p_MEM.
    const objects::InstanciaObjetoPtr& instancia(const objects::DatosObjetos& p_MEM) const {
        const int pos = m_instancia.indexOf(p_MEM, m_strObjeto);
        return pos ? p_MEM.item(pos) : p_MEM.item(m_strObjeto);
    }

  private:
    struct ValorBAS {
        enum class Tipo { Nulo, Numero, Texto } tipo;
        QString texto;
    };
    std::optional<ValorBAS> valorBAS(const objects::DatosObjetos& p_Valores,
                                     const objects::clsgestorObjetos& p_GestorObjetos,
                                     const PlanColumnaINSERT* p_Plan = nullptr) const;

    plat::LookupMemo<1> m_instancia;
    QString m_strNombre;
    bool m_booClave = false;
    QString m_strObjeto;
    QString m_strPropiedad;
    QString m_strTipo;
};
using clsConexionCampoPtr = std::shared_ptr<clsConexionCampo>;

class clsConexionTabla {
  public:
    const QString& strNombre() const { return m_strNombre; }
    QString strNombreSQL() const { return QLatin1Char('[') + m_strNombre + QLatin1Char(']'); }
    const plat::Collection<clsConexionCampoPtr>& campos() const { return m_campos; }

    bool booCargarTabla(const QString& p_strConexion, const QString& p_strTabla, FilasDatos& p_Datos);
    bool booGenerarINSERT(const objects::DatosObjetos& p_Valores,
                          const objects::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    // The INSERT with "?" for each value and the values apart.
    bool booGenerarINSERTParametros(const objects::DatosObjetos& p_Valores,
                                    const objects::clsgestorObjetos& p_GestorObjetos,
                                    SentenciaParametros& p_Sentencia) const;
    // Each column's property number read once for the rows of a run; a
    // column it cannot be read for without a word reads it for every row, as
    // booGenerarINSERTParametros does (with its messages).
    struct PlanINSERT {
        std::vector<PlanColumnaINSERT> columnas;
    };
    PlanINSERT planINSERT(const objects::clsgestorObjetos& p_GestorObjetos) const;
    // booGenerarINSERTParametros with the numbers taken from the plan.
    bool booGenerarINSERTParametros(const objects::DatosObjetos& p_Valores,
                                    const objects::clsgestorObjetos& p_GestorObjetos, const PlanINSERT& p_Plan,
                                    SentenciaParametros& p_Sentencia) const;
    bool booGenerarUPDATE(const objects::DatosObjetos& p_Valores,
                          const objects::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booGenerarSELECT(const objects::DatosObjetos& p_Valores,
                          const objects::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    // The SELECT with "?" for each key value and the values apart.
    bool booGenerarSELECTParametros(const objects::DatosObjetos& p_Valores,
                                    const objects::clsgestorObjetos& p_GestorObjetos,
                                    SentenciaParametros& p_Sentencia) const;
    bool booGenerarDELETE(const objects::DatosObjetos& p_Valores,
                          const objects::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booGenerarCONSULTA(const objects::DatosObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                            const CamposWhere& p_CamposWhere,
                            const objects::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booBAS_MEM(const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                    const objects::clsgestorObjetos& p_GestorObjetos) const;
    // Each column's property memory type and number, read once for the rows
    // of a run; a column they cannot be read for without a word reads them
    // for every row, as booBAS_MEM does (with its messages).
    struct PlanBAS {
        struct Columna {
            bool booLeida = false;
            QString strTipo;
            int32_t lngNumero = 0;
        };
        std::vector<Columna> columnas;
    };
    PlanBAS planBAS(const objects::clsgestorObjetos& p_GestorObjetos) const;
    // booBAS_MEM with the columns' types taken from the plan.
    bool booBAS_MEM(const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                    const objects::clsgestorObjetos& p_GestorObjetos, const PlanBAS& p_Plan) const;
    void DiseñoBaseDatos(DiseñoBaseDatosLista& p_Lista) const;
    QString strNombreCampoBas(const QString& p_StrObjeto, const QString& p_strPropiedad) const;

  private:
    // The key condition of UPDATE, DELETE and SELECT; every key must have a
    // value. With p_Campos, "?" in the text and the values there.
    bool booCondicionClave(const objects::DatosObjetos& p_Valores,
                           const objects::clsgestorObjetos& p_GestorObjetos, const QString& p_strTitulo,
                           QString& p_strWhere, std::vector<plat::jet::Field>* p_Campos = nullptr) const;
    QString strColumnasSELECT() const;
    bool booBAS_MEM(const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                    const objects::clsgestorObjetos& p_GestorObjetos, const PlanBAS* p_Plan) const;
    bool booGenerarINSERTParametros(const objects::DatosObjetos& p_Valores,
                                    const objects::clsgestorObjetos& p_GestorObjetos, const PlanINSERT* p_Plan,
                                    SentenciaParametros& p_Sentencia) const;

    QString m_strNombre;
    QString m_strConexion;
    plat::Collection<clsConexionCampoPtr> m_campos;
    // The parameterised INSERT's text: the same for every row.
    QString m_strINSERTParametros;
};
using clsConexionTablaPtr = std::shared_ptr<clsConexionTabla>;

class clsConexion {
  public:
    const QString& strNombre() const { return m_strNombre; }
    const plat::Collection<clsConexionTablaPtr>& tablas() const { return m_tablas; }

    bool booCargarConexion(const QString& p_strConexion, FilasDatos& p_Valores);
    bool booGenerarSQL(const objects::DatosObjetos& p_Datos, const objects::clsgestorObjetos& p_GestorObjetos,
                       ListaTextos& p_SQL, int p_intTipoSQL) const;
    // One parameterised INSERT per table, appended, for statements prepared once.
    bool booGenerarINSERTParametros(const objects::DatosObjetos& p_Datos,
                                    const objects::clsgestorObjetos& p_GestorObjetos,
                                    std::vector<SentenciaParametros>& p_Sentencias) const;
    // The same with each table's plan, in the order of tables().
    bool booGenerarINSERTParametros(const objects::DatosObjetos& p_Datos,
                                    const objects::clsgestorObjetos& p_GestorObjetos,
                                    const std::vector<clsConexionTabla::PlanINSERT>& p_Planes,
                                    std::vector<SentenciaParametros>& p_Sentencias) const;
    // The same for the SELECT by key of each table.
    bool booGenerarSELECTParametros(const objects::DatosObjetos& p_Datos,
                                    const objects::clsgestorObjetos& p_GestorObjetos,
                                    std::vector<SentenciaParametros>& p_Sentencias) const;
    bool booGenerarCONSULTA(const objects::DatosObjetos& p_Valores, const CamposOrden& p_CamposOrden,
                            const CamposWhere& p_CamposWhere,
                            const objects::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booBAS_MEM(const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                    const objects::clsgestorObjetos& p_GestorObjetos) const;
    void DiseñoBaseDatos(DiseñoBaseDatosLista& p_Lista, const ListaTextos& p_colTablasExternas) const;
    QString strNombreCampoBas(const QString& p_StrObjeto, const QString& p_strPropiedad) const;

  private:
    using GeneradorTabla = bool (clsConexionTabla::*)(const objects::DatosObjetos&, const objects::clsgestorObjetos&,
                                                      SentenciaParametros&) const;
    bool booGenerarParametros(const objects::DatosObjetos& p_Datos, const objects::clsgestorObjetos& p_GestorObjetos,
                              std::vector<SentenciaParametros>& p_Sentencias, GeneradorTabla p_Generar) const;

    QString m_strNombre;
    plat::Collection<clsConexionTablaPtr> m_tablas;
};
using clsConexionPtr = std::shared_ptr<clsConexion>;

// Moves the rows from the front of p_Filas whose first value, trimmed and
// upper-cased, equals that of the first row, each without its first value.
// Answers that name.
QString AgruparFilas(FilasDatos& p_Filas, FilasDatos& p_Grupo);

}  // namespace storage
