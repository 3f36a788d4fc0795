#pragma once
// The donation query as the main window reaches it (screens/Proveedores.h).
namespace queries {

// Fills in the main window's provider of the query window.
void RegistrarProveedores();

}  // namespace queries
