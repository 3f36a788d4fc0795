#include "import/Proveedores.h"

#include "import/clsGesImportacion.h"
#include "shell/Proveedores.h"

namespace import {

void RegistrarProveedores() {
    shell::proveedores().importacion = [] { return std::make_unique<clsGesImportacion>(); };
}

}  // namespace import
