#pragma once
// The worker behind the storage object: every database operation takes the
// database it works on; only the outcome of the last statement is kept.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/jet/Jet.h"
#include "common/IAlmacenDatos.h"
#include "storage/TiposAlmacen.h"

namespace storage {

// The condition text of a column read: [CAMPO]=VALOR joined with " AND ",
// text values quoted with their quotes doubled. Throws plat::Error when a
// column name is not one or a "NUMERICO" value is not a number.
QString strConstruirWhere(const CondicionesDatos& p_Opciones);

class clsSGBD {
  public:
    // The last statement failed on a duplicate key.
    bool booClaveDuplicada() const;
    int32_t lngUltimoError() const { return m_lngError; }
    const QString& strUltimoError() const { return m_strError; }

    // Rows of p_strSQL, or when it is empty of the SELECT built from the rest.
    bool booRecuperarDatos_Extendida(const plat::jet::DatabasePtr& p_Dtb, ListaTextos p_Campos,
                                     const ListaTextos& p_Tablas, const QString& p_strWhere,
                                     const ListaTextos& p_CamposOrdenacion, FilasDatos& p_Datos,
                                     const QString& p_strSQL, bool p_booIndexar);
    bool booRecuperarDatos(const plat::jet::DatabasePtr& p_Dtb, const ListaTextos& p_Campos,
                           const ListaTextos& p_Tablas, const QString& p_strWhere,
                           const ListaTextos& p_CamposOrdenacion, FilasDatos& p_Datos,
                           const QString& p_strSQL);
    // Empty when a name list could not be built (already shown).
    QString strConstruirSELECT(const ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                               const QString& p_strWhere, const ListaTextos& p_CamposOrdenacion);
    static bool booObtenerValores_Extendida(const plat::jet::Snapshot& p_Rst, const ListaTextos& p_Campos,
                                            FilaDatos& p_Valores, bool p_booIndexar);
    bool booObtenerValores(const plat::jet::Snapshot& p_Rst, const ListaTextos& p_Campos,
                           FilaDatos& p_Valores);
    // The rows of a SELECT as they are read, handed one at a time to p_Fila
    // (which answers false to stop): nothing holds them all. The row is the
    // same collection each time, its texts trimmed, keyed by column name when
    // asked; a caller keeping one copies it.
    bool booRecorrerDatosSQL(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strSQL,
                             const std::function<bool(const FilaDatos&)>& p_Fila, bool p_booIndexar);
    // The same over a read already open: its column names, and where the
    // texts of its next row come from (false after the last). p_Fila may
    // keep the row by moving it away; the next one is made afresh.
    static bool booRecorrerFilas(const QStringList& p_Nombres,
                                 const std::function<bool(std::vector<QString>&)>& p_Siguiente,
                                 const std::function<bool(FilaDatos&)>& p_Fila, bool p_booIndexar);
    bool booConsulta(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strSQL,
                     plat::jet::Snapshot& p_Rst);
    // On success the new database replaces p_Dtb; a failure offers Retry
    // unless p_booSinMensajes.
    bool booAbrirBaseDatos(plat::jet::DatabasePtr& p_Dtb, const QString& p_strNombre, bool p_booExclusiva,
                           bool p_booSoloLectura, bool p_booSinMensajes);
    // Uses up the design list as it checks it.
    bool booValidarDiseñoBaseDatos(const plat::jet::DatabasePtr& p_Dtb, DiseñoBaseDatosLista& p_Diseño);
    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                        const plat::jet::DatabasePtr& p_Dtb);
    bool booObtenerDatosQuery(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strNombreQuery,
                              const ParametrosQuery& p_colParametros, FilasDatos& p_colResultado);
    // "[A],[B]"; ok false (shown under "Lista Campos") for a name that is not one.
    QString strListaCampos(const ListaTextos& p_Nombres, bool& p_booCorrecto);

  private:
    // The columns asked, found once by name among those of a result: their
    // positions, or none when a name is missing or a keyed row would repeat
    // a key (then each row is read the plain way, with its messages).
    static std::optional<std::vector<int>> posiciones(const QStringList& p_Nombres, const ListaTextos& p_Campos,
                                                      bool p_booIndexar);
    bool booComprobarTabla(const plat::jet::DatabasePtr& p_Dtb, DiseñoTabla& p_Tabla);

    int32_t m_lngError = 0;
    QString m_strError;
};

}  // namespace storage
