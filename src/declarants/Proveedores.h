#pragma once
// The main window's commands of the presenter and the declarants: the
// providers that the program registers for them.
namespace declarants {

// Fills in the presenter, the fresh declarant and the declarant list.
void RegistrarProveedores();

}  // namespace declarants
