/*
 * Sets the shell's viewer provider to a function that makes a new clsVisor per call.
 */
#include "submission_viewer/Proveedores.h"

#include "screens/Proveedores.h"
#include "submission_viewer/clsVisor.h"

namespace submission_viewer {

void RegistrarProveedores() {
    shell::proveedores().visor = [] { return std::make_unique<clsVisor>(); };
}

}  // namespace submission_viewer
