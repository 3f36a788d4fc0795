/*
 * Registers two lambdas with the shell, so that each call there makes a new donor list or
 * importer.
 */
#include "donors/Proveedores.h"

#include "donors/F_DONANTE_LISTA.h"
#include "donors/clsImportador.h"
#include "screens/Proveedores.h"

namespace donors {

void RegistrarProveedores() {
    shell::proveedores().listaDonantes = [] { return std::make_unique<F_DONANTE_LISTA>(); };
    shell::proveedores().importador = [] { return std::make_shared<clsImportador>(); };
}

}  // namespace donors
