/*
 * Holds the one provider table, created on the first call.
 */
#include "screens/Proveedores.h"

namespace shell {

Proveedores& proveedores() {
    static Proveedores p;
    return p;
}

}  // namespace shell
