// One process competing for a unique file name:
//   fichero_unico FOLDER
// takes the next free name Q???.TMP of FOLDER, answers its three-digit code
// ("---" when it got none) and holds the name until its input closes.
#include <QCoreApplication>
#include <iostream>
#include <string>

#include "validators/clsFicheroUnico.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "fichero_unico FOLDER\n";
        return 2;
    }
    validators::clsFicheroUnico u;
    const QString r = u.strCrear(plat::Value(QString::fromLocal8Bit(argv[1])), plat::Value(QStringLiteral("Q")),
                                 plat::Value(int16_t(4)), plat::Value(QStringLiteral("TMP")));
    std::cout << (r.isEmpty() ? std::string("---") : u.strCodigo().toStdString()) << std::endl;
    std::string resto;
    while (std::getline(std::cin, resto)) {
    }
    return 0;
}
