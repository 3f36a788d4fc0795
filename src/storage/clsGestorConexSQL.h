#pragma once
// The SQL connection manager: named mappings of object properties to table
// columns, loaded from INTERFACES_BAS, and the statements written from them.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "objects/InstanciaObjeto.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Collection.h"
#include "common/IAlmacenDatos.h"
#include "storage/TiposAlmacen.h"
#include "storage/clsConexion.h"

namespace storage {

using ListaTextosPtr = std::shared_ptr<ListaTextos>;
using CondicionesDatosPtr = std::shared_ptr<CondicionesDatos>;

class clsGestorConexSQL : public plat::Object {
  public:
    clsGestorConexSQL();

    // Tables left out of the design list.
    ListaTextosPtr colTablasExternas;
    // What the load reads.
    ListaTextosPtr CARGA_Conexiones_Campos;
    ListaTextosPtr CARGA_Conexiones_Tablas;
    ListaTextosPtr CARGA_Conexiones_Campos_Orden;
    CondicionesDatosPtr CARGA_Conexiones_Opciones;

    // Replaces every connection with those the storage object returns.
    bool booCargarConexiones(IAlmacenDatos& p_InterfazAlmacenamiento);

    // SELECT DISTINCT of a one-table connection with the conditions whose
    // values are set and the order given (plain names sort ascending).
    bool booGenerarCONSULTA(const QString& p_strConexion, const objects::DatosObjetos& p_Valores,
                            const CamposOrden& p_CamposOrden, const CamposWhere& p_CamposWhere,
                            const objects::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL);
    bool booGenerarCONSULTA(const QString& p_strConexion, const objects::DatosObjetos& p_Valores,
                            const ListaTextos& p_CamposOrden, const CamposWhere& p_CamposWhere,
                            const objects::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL);
    // One statement per table of the connection appended to p_SQL.
    bool booGenerarINSERT(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                          const objects::clsgestorObjetos& p_GestorObjetos, ListaTextos& p_SQL);
    // The same INSERTs with their values apart, for statements prepared once
    // and run for every row (the import).
    bool booGenerarINSERTParametros(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                                    const objects::clsgestorObjetos& p_GestorObjetos,
                                    std::vector<SentenciaParametros>& p_Sentencias);
    // A connection's INSERTs laid out once for a run: the connection found
    // and each column's property number read once. Empty, after the message
    // booGenerarINSERTParametros shows, when there is no such connection.
    struct PlanInsercion {
        clsConexionPtr conexion;
        std::vector<clsConexionTabla::PlanINSERT> tablas;
    };
    std::optional<PlanInsercion> planINSERT(const QString& p_strConexion,
                                            const objects::clsgestorObjetos& p_GestorObjetos) const;
    // booGenerarINSERTParametros of the plan's connection: the same
    // statements, values and messages.
    bool booGenerarINSERTParametros(const PlanInsercion& p_Plan, const objects::DatosObjetos& p_Datos,
                                    const objects::clsgestorObjetos& p_GestorObjetos,
                                    std::vector<SentenciaParametros>& p_Sentencias) const;
    bool booGenerarSELECT(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                          const objects::clsgestorObjetos& p_GestorObjetos, ListaTextos& p_SQL);
    // The same SELECTs with their key values apart: one text for every key,
    // for a query prepared once (one donor after another).
    bool booGenerarSELECTParametros(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                                    const objects::clsgestorObjetos& p_GestorObjetos,
                                    std::vector<SentenciaParametros>& p_Sentencias);
    bool booGenerarUPDATE(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                          const objects::clsgestorObjetos& p_GestorObjetos, ListaTextos& p_SQL);
    bool booGenerarDELETE(const QString& p_strConexion, const objects::DatosObjetos& p_Datos,
                          const objects::clsgestorObjetos& p_GestorObjetos, ListaTextos& p_SQL);
    // Every mapped table with its columns, for the design check.
    void DiseñoBaseDatos(DiseñoBaseDatosLista& p_Lista);
    // A fetched row of a one-table connection into the instances.
    bool booBAS_MEM(const QString& p_strConexion, const FilaDatos& p_BAS, objects::DatosObjetos& p_MEM,
                    const objects::clsgestorObjetos& p_GestorObjetos);
    // The column of a property in the connection's first table; empty when none.
    QString strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                              const QString& p_strPropiedad) const;

    const plat::Collection<clsConexionPtr>& conexiones() const { return m_conexiones; }

  private:
    bool booGenerarParametros(const QString& p_strTitulo, const QString& p_strConexion,
                              const objects::DatosObjetos& p_Datos, const objects::clsgestorObjetos& p_GestorObjetos,
                              std::vector<SentenciaParametros>& p_Sentencias, bool p_booSELECT);
    bool booGenerar(const QString& p_strTitulo, const QString& p_strConexion,
                    const objects::DatosObjetos& p_Datos, const objects::clsgestorObjetos& p_GestorObjetos,
                    ListaTextos& p_SQL, int p_intTipoSQL);
    const clsConexion& conexion(const QString& p_strConexion) const;

    plat::Collection<clsConexionPtr> m_conexiones;
};

}  // namespace storage
