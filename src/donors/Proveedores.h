#pragma once
// The donor list and the importer of declarants and donors as the main
// window reaches them: the providers that the program registers for them.
namespace donors {

// Fills in the donor list and the importer.
void RegistrarProveedores();

}  // namespace donors
