#include "donors/Proveedores.h"

#include "donors/F_DONANTE_LISTA.h"
#include "shell/Proveedores.h"

namespace donors {

void RegistrarProveedores() {
    shell::proveedores().listaDonantes = [] { return std::make_unique<F_DONANTE_LISTA>(); };
}

}  // namespace donors
