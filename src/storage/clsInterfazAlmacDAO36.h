#pragma once
// The storage object over one database file: opens and closes it, executes
// statements that change data and reads rows into collections.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/jet/Jet.h"
#include "common/IAlmacenDatos.h"
#include "storage/TiposAlmacen.h"

namespace storage {

class clsSGBD;

// A statement that changes data, prepared once and run for many rows (an
// import): one value per "?", by position. A failed run is told as
// booEjecutarSQL tells it and leaves the statement ready for the next.
class clsSentenciaPreparada {
  public:
    bool booEjecutar(const std::vector<plat::jet::Field>& p_Valores, bool p_booMensajeError,
                     bool p_booMensajeSiDuplicado);
    // The last run failed on a duplicate key (3022).
    bool booClaveDuplicada() const;
    const QString& strSQL() const { return m_strSQL; }

  private:
    friend class clsInterfazAlmacDAO36;
    explicit clsSentenciaPreparada(plat::jet::Statement p_Sentencia, QString p_strSQL)
        : m_Sentencia(std::move(p_Sentencia)), m_strSQL(std::move(p_strSQL)) {}
    plat::jet::Statement m_Sentencia;
    QString m_strSQL;
    int32_t m_lngError = 0;
};
using clsSentenciaPreparadaPtr = std::unique_ptr<clsSentenciaPreparada>;

// A SELECT prepared once and run for many keys (one donor after another):
// one value per "?", by position. Its rows are those booRecuperarDatosSQL
// and booRecorrerDatosSQL read from the same text with the values in it,
// and its failures are told as theirs.
class clsConsultaPreparada {
  public:
    bool booRecuperarDatos(const std::vector<plat::jet::Field>& p_Valores, FilasDatos& p_Datos,
                           bool p_booIndexar = false);
    bool booRecorrerDatos(const std::vector<plat::jet::Field>& p_Valores,
                          const std::function<bool(const FilaDatos&)>& p_Fila, bool p_booIndexar = false);
    const QString& strSQL() const { return m_strSQL; }

  private:
    friend class clsInterfazAlmacDAO36;
    // The rows to p_Fila, which may keep one by moving it away.
    bool booRecorrerFilas(const std::vector<plat::jet::Field>& p_Valores, const std::function<bool(FilaDatos&)>& p_Fila,
                          bool p_booIndexar);
    clsConsultaPreparada(plat::jet::PreparedQuery p_Consulta, QString p_strSQL)
        : m_Consulta(std::move(p_Consulta)), m_strSQL(std::move(p_strSQL)) {}
    plat::jet::PreparedQuery m_Consulta;
    QString m_strSQL;
};
using clsConsultaPreparadaPtr = std::unique_ptr<clsConsultaPreparada>;

class clsInterfazAlmacDAO36 : public IAlmacenDatos {
  public:
    clsInterfazAlmacDAO36();
    ~clsInterfazAlmacDAO36() override;
    clsInterfazAlmacDAO36(const clsInterfazAlmacDAO36&) = delete;
    clsInterfazAlmacDAO36& operator=(const clsInterfazAlmacDAO36&) = delete;

    // The open database; empty before the first connection and after CerrarBD.
    plat::jet::DatabasePtr Dtb;

    // One statement that changes data, whole or not at all. A failure is
    // shown when p_booMensajeError, except a duplicate key unless
    // p_booMensajeSiDuplicado.
    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    // The last booEjecutarSQL failed on a duplicate key (3022).
    bool booClaveDuplicada() const;
    // Closes what is open and opens p_strBD. A shared open that fails offers
    // Retry and Cancel; an exclusive one fails without a word.
    bool booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);
    // Reads a code table into a lookup list and adds it to p_Listas under the
    // list name, trimmed and upper-cased.
    bool booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                         bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                         const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                         const QString& p_strTabla, ColeccionListas& p_Listas);
    bool booRecuperarDatosSQL(const QString& p_strSQL, FilasDatos& p_Datos,
                              bool p_booIndexar = false) override;
    // The same rows handed one at a time as they are read, for results too
    // large to hold (see clsSGBD::booRecorrerDatosSQL).
    bool booRecorrerDatosSQL(const QString& p_strSQL, const std::function<bool(const FilaDatos&)>& p_Fila,
                             bool p_booIndexar = false);
    // One statement prepared for many runs; null, after its message when
    // p_booMensajeError, when it cannot be prepared.
    clsSentenciaPreparadaPtr Preparar(const QString& p_strSQL, bool p_booMensajeError);
    // One SELECT prepared for many runs; null, after its fault is shown,
    // when it cannot be prepared.
    clsConsultaPreparadaPtr PrepararConsulta(const QString& p_strSQL);
    // The rows of a SELECT with "?" for its values: booRecuperarDatosSQL of
    // the text with the values in it, the text prepared once while this
    // database stays open (the same text for every key).
    bool booRecuperarDatosSQL(const QString& p_strSQL, const std::vector<plat::jet::Field>& p_Valores,
                              FilasDatos& p_Datos, bool p_booIndexar = false);
    // Rows of a stored query run with the parameters, keyed by column name,
    // texts not trimmed.
    bool booObtenerDatosQuery(const QString& p_strNombreQuery, const ParametrosQuery& p_colParametrosQuery,
                              FilasDatos& p_colResultado);
    bool booRecuperarDatos(const ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                           const CondicionesDatos& p_Opciones, const ListaTextos& p_CamposOrdenacion,
                           FilasDatos& p_Datos) override;
    void CerrarBD();
    // Every table (or stored query) and column of the list exists; the list
    // is used up.
    bool booValidarDiseñoBaseDatos(DiseñoBaseDatosLista& p_Diseño);
    // The rows of a SELECT keyed by column name (see common::BFG_BAS).
    bool booCargarColeccion(FilasDatos& p_Col, const QString& p_strSQL, int32_t p_lngMaximo);

  private:
    bool booCrearLista(const QString& p_strCampoCodigo, bool p_booCodigoNumerico,
                       const QString& p_strCampoDesCas, const QString& p_strCampoDesEus,
                       const QString& p_strCampoOrden, const QString& p_strTabla,
                       ListaDescripciones& p_Lista);

    std::unique_ptr<clsSGBD> m_worker;
    // The queries prepared by booRecuperarDatosSQL with values, the latest
    // last, on the database they were prepared on.
    std::vector<std::pair<QString, clsConsultaPreparadaPtr>> m_consultas;
    const plat::jet::Database* m_dbConsultas = nullptr;
};

}  // namespace storage
