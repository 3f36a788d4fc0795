#pragma once
// The storage contract that the object manager, the SQL connection manager and
// the screen manager rely on. The database storage object and the print
// programs' text-file storage both implement it. It sits here, below both the
// object manager and the storage folder, so neither has to include the other;
// its names keep the storage namespace.
#include <QString>
#include <memory>

#include "platform/Collection.h"

namespace storage {

// One condition of a column read: "NUMERICO" in TIPO for an unquoted number.
struct CondicionDatos {
    QString CAMPO;
    QString TIPO;
    QString VALOR;
};

using ListaTextos = plat::Collection<QString>;
using CondicionesDatos = plat::Collection<CondicionDatos>;
// One row: the trimmed texts of its columns in column order (a null column
// as the empty text); keyed by column name only where a read says so.
using FilaDatos = plat::Collection<QString>;
using FilaDatosPtr = std::shared_ptr<FilaDatos>;
using FilasDatos = plat::Collection<FilaDatosPtr>;

class IAlmacenDatos {
public:
    virtual ~IAlmacenDatos() = default;
    // Distinct rows of the columns from the tables, all conditions holding,
    // ordered by the order columns. p_Datos is emptied first.
    virtual bool booRecuperarDatos(const ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                   const CondicionesDatos& p_Opciones, const ListaTextos& p_CamposOrdenacion,
                                   FilasDatos& p_Datos) = 0;
    // Rows of a SELECT text as given; items keyed by column name when asked.
    virtual bool booRecuperarDatosSQL(const QString& p_strSQL, FilasDatos& p_Datos, bool p_booIndexar = false) = 0;
};

}  // namespace storage
