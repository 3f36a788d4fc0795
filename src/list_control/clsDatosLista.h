#pragma once
// The records of a list's query, read a page at a time: the query is counted
// once when it is opened and every read is a snapshot of the rows asked for,
// its statement finished at once. The order is made total with the key
// columns, so that pages neither overlap nor leave gaps and a record is found
// again by its key values.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Value.h"
#include "platform/jet/Jet.h"

namespace list_control {

using FilaDatos = std::vector<plat::jet::Field>;

class clsDatosLista {
  public:
    struct Termino {
        QString campo;  // a column name of the query, checked by the caller
        bool booDescendente = false;
    };
    struct ValorClave {
        QString campo;
        plat::Value valor;  // bound as it is; an empty holder is never looked for
    };

    // Runs the count of the statement; throws what the engine throws when it
    // refuses it, and then holds nothing.
    void Abrir(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strSentencia,
               const std::vector<Termino>& p_Orden, const QStringList& p_Claves);
    void Cerrar();
    bool booAbierto() const { return m_Dtb != nullptr; }

    int32_t lngRecordCount() const { return m_N; }
    // The field names in the query's order.
    const QStringList& Campos() const { return m_Campos; }
    // The statement with its whole order, as the engine runs it.
    QString strSentenciaOrdenada() const;

    // Records from the 0-based position on, at most `cuantos`.
    std::vector<FilaDatos> Filas(int32_t p_lngDesde, int32_t p_lngCuantos);
    // The record whose key fields hold the values, read now; none when no
    // record holds them or no value is given.
    std::optional<FilaDatos> RegistroPorClave(const std::vector<ValorClave>& p_Valores);
    // The 1-based number of the first record whose key fields hold the
    // values; 0 when none does or no value is given.
    int32_t lngPosicion(const std::vector<ValorClave>& p_Valores);
    // Walks the values of one field from the 0-based position on, in record
    // order, until the test answers true; answers that record's 1-based
    // number, 0 when the end came first.
    int32_t lngBuscar(int32_t p_lngDesde, const QString& p_strCampo,
                      const std::function<bool(const plat::jet::Field&)>& p_Prueba);
    // Every record in order, read in blocks.
    void Recorrer(const std::function<void(int32_t p_lngNumero, const FilaDatos&)>& p_Fila);

    // Statements run and rows fetched since it was opened (the count's one
    // row included); for measuring.
    int lngLecturas() const { return m_lngLecturas; }
    int64_t lngFilasLeidas() const { return m_lngFilasLeidas; }

  private:
    QString strOrden(bool p_booInverso) const;
    // "[campo] = :Kn" for every value given, joined by AND; empty when none.
    static QString strCondicion(const std::vector<ValorClave>& p_Valores, plat::jet::Parameters& p_Params);
    plat::jet::Snapshot leer(const QString& p_strSql, const plat::jet::Parameters& p_Params);

    plat::jet::DatabasePtr m_Dtb;
    QString m_strSentencia;
    std::vector<Termino> m_Orden;
    int32_t m_N = 0;
    QStringList m_Campos;
    int m_lngLecturas = 0;
    int64_t m_lngFilasLeidas = 0;
    // The last page read, served again while it covers what is asked.
    int32_t m_lngDesdeCache = -1;
    std::vector<FilaDatos> m_Cache;
};

}  // namespace list_control
