#pragma once
// The donor list as the main window reaches it: the provider that the
// program registers for it.
namespace donors {

// Fills in the donor list.
void RegistrarProveedores();

}  // namespace donors
