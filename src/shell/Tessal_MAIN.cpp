/*
 * Runs clsInstalacion inside a trap: the answer is true only when nothing failed and the
 * installation itself reported success.
 */
#include "shell/Tessal_MAIN.h"

#include "platform/Trap.h"
#include "shell/clsInstalacion.h"

namespace shell::Tessal_MAIN {

bool booCompletarInstalacion() {
    bool resultado = false;
    const bool ok = plat::trap(QStringLiteral("Completar Instalación"), [&] {
        clsInstalacion instalacion;
        resultado = instalacion.booCompletarInstalacion();
    });
    return ok && resultado;
}

}  // namespace shell::Tessal_MAIN
