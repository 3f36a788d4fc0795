/*
 * Forwards one call to the registration function of each of eight subsystems, so callers need not
 * include their headers.
 */
#include "Tessal_2004/RegistroProveedores.h"

#include "attached_documents/Proveedores.h"
#include "backup/Proveedores.h"
#include "declarants/Proveedores.h"
#include "donors/Proveedores.h"
#include "import/Proveedores.h"
#include "queries/Proveedores.h"
#include "submission_run/Proveedores.h"
#include "submission_viewer/Proveedores.h"

namespace tessal_2004 {

// The main program calls this before shell::Tessal_MAIN::Main, so registration has already run
// when the shell starts up.
void RegistrarProveedores() {
    declarants::RegistrarProveedores();
    queries::RegistrarProveedores();
    attached_documents::RegistrarProveedores();
    backup::RegistrarProveedores();
    import::RegistrarProveedores();
    submission_viewer::RegistrarProveedores();
    donors::RegistrarProveedores();
    submission_run::RegistrarProveedores();
}

}  // namespace tessal_2004
