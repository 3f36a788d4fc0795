#pragma once
// Shapes that the storage object hands to its callers besides rows: lookup
// lists, stored-query parameters and the design list of a database.
#include <QString>
#include <memory>

#include "platform/Collection.h"
#include "platform/Value.h"
#include "common/IAlmacenDatos.h"

namespace storage {

// One code of a lookup list, stored under "K_" + CODIGO.
struct ElementoDescripcion {
    QString CODIGO;
    QString DES_CAS;
    QString DES_EUS;
};
using ListaDescripciones = plat::Collection<ElementoDescripcion>;
using ListaDescripcionesPtr = std::shared_ptr<ListaDescripciones>;
// The lookup lists of a program, keyed by list name.
using ColeccionListas = plat::Collection<ListaDescripcionesPtr>;

// One parameter of a stored query; the engine converts the value.
struct ParametroQuery {
    QString PARAMETRO;
    plat::Value VALOR;
};
using ParametrosQuery = plat::Collection<ParametroQuery>;

// One table of a design list: "[NAME]" and its columns as "[COLUMN]".
struct DiseñoTabla {
    QString TABLA;
    ListaTextos CAMPOS;
};
using DiseñoTablaPtr = std::shared_ptr<DiseñoTabla>;
using DiseñoBaseDatosLista = plat::Collection<DiseñoTablaPtr>;

}  // namespace storage
