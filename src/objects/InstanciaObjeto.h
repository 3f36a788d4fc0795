#pragma once
// The shapes the object manager hands out and fills. The caller creates and
// owns every one of them; the manager keeps no reference.
#include <QString>
#include <memory>

#include "platform/Collection.h"
#include "platform/Value.h"

namespace objects {

// One business object in memory: one typed value per property, keyed by the
// property name. Values keep their property's memory type as long as they are
// written through the manager's AsignarValor.
using InstanciaObjeto = plat::Collection<plat::Value>;
using InstanciaObjetoPtr = std::shared_ptr<InstanciaObjeto>;
// Instances keyed by object name.
using DatosObjetos = plat::Collection<InstanciaObjetoPtr>;

// Property names in definition order, without keys.
using ListaPropiedades = plat::Collection<QString>;

// A small keyed row of texts: "PROPIEDAD"/"DESCRIPCION"/"VALOR" of a value
// list, or "PARTIDA"/"VALOR" of a box table.
using FilaTextos = plat::Collection<QString>;
using FilaTextosPtr = std::shared_ptr<FilaTextos>;
// Rows of a value list, without keys.
using ListaValoresObjeto = plat::Collection<FilaTextosPtr>;
// Box texts keyed "K_" + box number.
using TablaPartidas = plat::Collection<FilaTextosPtr>;
// File or print texts keyed "K_" + field counter.
using ValoresMAC = plat::Collection<QString>;

}  // namespace objects
