#pragma once
// The storage object over one database file: opens and closes it, executes
// statements that change data and reads rows into collections.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/jet/Jet.h"
#include "common/IAlmacenDatos.h"
#include "storage/TiposAlmacen.h"

namespace storage {

class clsSGBD;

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
};

}  // namespace storage
