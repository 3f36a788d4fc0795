#pragma once
// The providers through which the main window's commands reach every
// subsystem the program links (see src/shell/README.md). The program and
// the end-to-end test register the same set.
namespace tessal_2004 {

// Each subsystem adds its line as it lands, for example:
//   shell::proveedores().visor = [] { return std::make_unique<submission_viewer::clsVisor>(); };
void RegistrarProveedores();

}  // namespace tessal_2004
