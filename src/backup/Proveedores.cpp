/*
 * Registers a factory with the shell that makes a new backup manager per call.
 */
#include "backup/Proveedores.h"

#include "backup/clsGestorCopiaSeguridad.h"
#include "screens/Proveedores.h"

namespace backup {

void RegistrarProveedores() {
    shell::proveedores().copiaSeguridad = [] { return std::make_unique<clsGestorCopiaSeguridad>(); };
}

}  // namespace backup
