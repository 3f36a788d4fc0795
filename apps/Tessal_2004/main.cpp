// Tessal_2004: the main program. It takes no command line; it runs while its
// main window is open and ends with a failure status when it could not
// start.
//
// The commands of the main window reach the subsystems above the shell
// through the providers registered here (see src/shell/README.md); a menu
// entry whose providers are not registered stays disabled.
#include <QApplication>

#include "attached_documents/Proveedores.h"
#include "backup/Proveedores.h"
#include "declarants/Proveedores.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/QtMessageService.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "submission_viewer/Proveedores.h"

namespace {

void RegistrarProveedores() {
    // Each subsystem adds its line as it lands, for example:
    //   shell::proveedores().visor = [] { return std::make_unique<submission_viewer::clsVisor>(); };
    declarants::RegistrarProveedores();
    attached_documents::RegistrarProveedores();
    backup::RegistrarProveedores();
    submission_viewer::RegistrarProveedores();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessal_2004"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSAL_VERSION));
    plat::useApplicationFont();
    plat::useProgramMessageService();
    RegistrarProveedores();
    if (!shell::Tessal_MAIN::Main()) return 1;
    return app.exec();
}
