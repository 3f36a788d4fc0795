// One workstation of a shared working folder, driven line by line:
//   puesto_red PROGRAM_FOLDER WORKING_FOLDER
// with the paths the start-up makes (a folder followed by "\_Usuarios"),
// then on standard input, one command a line, one answer a line:
//   iniciar                 -> "OK <identity>" | "NO registro" | "NO conexion"
//   bloquear OBJ [VALOR]    -> "SI" | "NO <running holder>"
//   desbloquear [OBJ [VAL]] -> "OK"
//   exclusivo | compartido  -> "SI" | "NO"
//   fin                     -> "FIN", then a normal end
#include <QCoreApplication>
#include <QStringList>
#include <iostream>
#include <string>

#include "platform/Paths.h"
#include "shell/clsGestorRed.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "puesto_red PROGRAM_FOLDER WORKING_FOLDER\n";
        return 2;
    }
    plat::paths::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    const QString trabajo = QString::fromLocal8Bit(argv[2]);
    shell::clsGestorRed red;

    auto responder = [](const QString& s) { std::cout << s.toStdString() << std::endl; };
    std::string linea;
    while (std::getline(std::cin, linea)) {
        const QStringList partes = QString::fromStdString(linea).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (partes.isEmpty()) continue;
        const QString orden = partes.at(0);
        const QString a = partes.value(1), b = partes.value(2);
        if (orden == u"iniciar") {
            if (!red.booInicializar(trabajo + QStringLiteral("\\_Usuarios"))) {
                responder(QStringLiteral("NO registro"));
                continue;
            }
            red.strBD_RED = trabajo + QStringLiteral("\\Keldar_RED.MDB");
            responder(red.booConectarAccesoCompartido() ? QStringLiteral("OK ") + red.strUsuario()
                                                        : QStringLiteral("NO conexion"));
        } else if (orden == u"bloquear") {
            responder(red.booBloquear(a, b) ? QStringLiteral("SI")
                                            : QStringLiteral("NO ") + red.strUsuarioenLinea);
        } else if (orden == u"desbloquear") {
            red.Desbloquear(a, b);
            responder(QStringLiteral("OK"));
        } else if (orden == u"exclusivo") {
            responder(red.booConectarAccesoExclusivo() ? QStringLiteral("SI") : QStringLiteral("NO"));
        } else if (orden == u"compartido") {
            responder(red.booConectarAccesoCompartido() ? QStringLiteral("SI") : QStringLiteral("NO"));
        } else if (orden == u"fin") {
            responder(QStringLiteral("FIN"));
            break;
        } else {
            responder(QStringLiteral("? ") + orden);
        }
    }
    return 0;
}
