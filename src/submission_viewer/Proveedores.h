#pragma once
// The main window's viewer command: the provider the program registers.
namespace submission_viewer {

// Fills in the viewer provider.
void RegistrarProveedores();

}  // namespace submission_viewer
