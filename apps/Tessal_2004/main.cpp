// Tessal_2004: the main program. It takes no command line; it runs while its
// main window is open and ends with a failure status when it could not
// start.
//
// The commands of the main window reach the subsystems above the shell
// through the providers registered in RegistroProveedores.cpp; a menu entry
// whose providers are not registered stays disabled.
#include <QApplication>

#include "Tessal_2004/RegistroProveedores.h"
#include "platform/Fonts.h"
#include "platform/Style.h"
#include "platform/TitleWidth.h"
#include "platform/Messages.h"
#include "platform/QtMessageService.h"
#include "platform/WindowOwner.h"
#include "shell/Tessal_MAIN_Arranque.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessal_2004"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSAL_VERSION));
    plat::useApplicationFont();
    plat::keepWindowsOverOwners();
    plat::useApplicationStyle();
    plat::keepTitlesWhole();
    plat::useProgramMessageService();
    tessal_2004::RegistrarProveedores();
    if (!shell::Tessal_MAIN::Main()) return 1;
    return app.exec();
}
