/*
 * Gives the shell a factory that makes a new import manager at each call.
 */
#include "import/Proveedores.h"

#include "import/clsGesImportacion.h"
#include "screens/Proveedores.h"

namespace import {

void RegistrarProveedores() {
    shell::proveedores().importacion = [] { return std::make_unique<clsGesImportacion>(); };
}

}  // namespace import
