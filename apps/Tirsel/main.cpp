// Tirsel: the declaration print program. One argument, the parameter file
// of the run; an empty one asks for the parameters.
#include <QApplication>

#include "declaration_print/Principal.h"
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
    return declaration_print::Principal::Main(parametros);
}
