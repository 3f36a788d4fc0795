#pragma once
// A window frozen while a long action runs: the Enabled state of each of its
// controls saved into the caller's collection, changed and given back. These
// procedures report nothing: what cannot be read or set is passed over.
#include <cstdint>
#include <memory>

#include "platform/Collection.h"
#include "platform/Value.h"

class QWidget;

namespace dialogs::BFG_BAS {

// "NAME" (text), "INDEX" (32-bit, -1 outside an array), "ENABLED" (Boolean).
using EstadoControl = plat::Collection<plat::Value>;
using EstadosControles = plat::Collection<std::shared_ptr<EstadoControl>>;

// Modes of a change.
constexpr int32_t Habilitar = 1, Deshabilitar = 2, Restaurar = 3;

// Empties the collection, saves every control that has an Enabled state and,
// with p_booDeshabilitar, disables them all.
void GuardarEstadoControlesFormulario(QWidget* p_Form, EstadosControles& p_colEstados,
                                      bool p_booDeshabilitar);
void RestaurarEstadoControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados);
// 1 enables, 2 disables, 3 restores every saved control; any other mode sets nothing.
void CambiarEstadoControlesFormulario(QWidget* p_Form, const EstadosControles& p_colEstados,
                                      int32_t p_lngModo);

}  // namespace dialogs::BFG_BAS
