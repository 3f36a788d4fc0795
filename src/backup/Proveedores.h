#pragma once
// The main window's backup and restore commands: the provider that the
// program registers for them.
namespace backup {

// Fills in the backup manager.
void RegistrarProveedores();

}  // namespace backup
