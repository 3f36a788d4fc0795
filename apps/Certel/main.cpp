// Certel: the certificate print program. One argument, the parameter file of
// the run; without it the parameters are asked for.
#include <QApplication>

#include "certificate_print/Principal.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/QtMessageService.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plat::useApplicationFont();
    // Without a screen nobody can answer a box: it goes to the log.
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma == QLatin1String("offscreen") || plataforma == QLatin1String("minimal"))
        plat::setMessageService(std::make_unique<plat::LoggingMessageService>());
    else
        plat::setMessageService(std::make_unique<plat::QtMessageService>());
    const QString parametros = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return certificate_print::Principal::Main(parametros);
}
