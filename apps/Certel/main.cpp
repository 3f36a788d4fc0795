// Certel: the certificate print program. One argument, the parameter file of
// the run; without it the parameters are asked for.
#include <QApplication>

#include "certificate_print/Principal.h"
#include "platform/Fonts.h"
#include "platform/Style.h"
#include "platform/TitleWidth.h"
#include "platform/QtMessageService.h"
#include "platform/WindowOwner.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plat::useApplicationFont();
    plat::keepWindowsOverOwners();
    plat::useApplicationStyle();
    plat::keepTitlesWhole();
    plat::useProgramMessageService();
    const QString parametros = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return certificate_print::Principal::Main(parametros);
}
