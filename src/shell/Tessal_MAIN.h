#pragma once
// The start-up module's procedures.
namespace shell::Tessal_MAIN {

// Completes the installation files listed in the program INI (clsInstalacion).
bool booCompletarInstalacion();

}  // namespace shell::Tessal_MAIN
