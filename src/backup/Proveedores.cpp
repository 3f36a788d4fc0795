#include "backup/Proveedores.h"

#include "backup/clsGestorCopiaSeguridad.h"
#include "shell/Proveedores.h"

namespace backup {

void RegistrarProveedores() {
    shell::proveedores().copiaSeguridad = [] { return std::make_unique<clsGestorCopiaSeguridad>(); };
}

}  // namespace backup
