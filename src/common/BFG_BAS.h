#pragma once
// Loading every row of a SELECT into keyed rows, and the two fixed prompts of
// the previous-year data recovery.
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/Collection.h"
#include "platform/jet/Jet.h"

namespace common::BFG_BAS {

// One row: the text of each column (Null as the empty text, text not trimmed)
// under the column name trimmed and upper-cased, in column order.
using FilaConsulta = plat::Collection<QString>;
using FilaConsultaPtr = std::shared_ptr<FilaConsulta>;
using FilasConsulta = plat::Collection<FilaConsultaPtr>;

// Empties p_Col, then adds the rows of the SELECT in query order, at most
// p_lngMaximo of them when it is above 0. Faults are shown under
// "booBAS_CargarColeccion"; the loading carries on and answers false.
bool booBAS_CargarColeccion(const plat::jet::DatabasePtr& p_Dtb, FilasConsulta& p_Col,
                            const QString& p_strSQL, int32_t p_lngMaximo);

// Whether to try to recover last year's data although its installation was
// not found (Yes/No question).
bool booPreguntarRecuperarDatos();
// The chosen database is not last year's.
void AvisarBDIncorrecta();

}  // namespace common::BFG_BAS
