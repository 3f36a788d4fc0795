// Another process that holds something until its standard input closes:
//   retenedor cerrojo FILE   an exclusive lock on FILE
//   retenedor base PATH      a shared opening of the database PATH
// It answers one line, "1" when it holds the lock, "0" when it could not;
// for the database, the count of its PERSONAS, "-1" when it could not open
// it. A writer that is to be killed in mid-transaction:
//   retenedor escritor PATH SQL   runs SQL in a transaction it never ends,
//                                 with a cache of one page; answers "1"
// A writer at work on a long transaction:
//   retenedor trabajador PATH MS  holds the database for writing, answers
//                                 "1", runs a statement every tenth of a
//                                 second for MS milliseconds, then commits
// A run that writes a temporary file and is to be killed:
//   retenedor temporal FILE  holds FILE as a writer holds its temporary
//                            file, answers "1" (held) or "0"
// Or, until it is killed, whatever its input:
//   retenedor espera         answers "1"
// Tests start it instead of forking their own threaded process.
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <iostream>
#include <memory>
#include <string>

#include "platform/FileLock.h"
#include "platform/Temporaries.h"
#include "platform/jet/Jet.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string que = argc > 1 ? argv[1] : "";
    if (que == "espera") {
        std::cout << "1" << std::endl;
        for (;;) pause();
    }
    if (argc < 3) {
        std::cerr << "retenedor cerrojo FILE | base PATH | escritor PATH SQL | espera\n";
        return 2;
    }
    const QString ruta = QString::fromLocal8Bit(argv[2]);
    plat::FileLock cerrojo;
    std::shared_ptr<plat::jet::Database> base;
    if (que == "cerrojo") {
        const bool hecho = cerrojo.open(ruta) && cerrojo.tryLock(plat::FileLock::Mode::Exclusive);
        std::cout << (hecho ? "1" : "0") << std::endl;
    } else if (que == "temporal") {
        std::cout << (plat::temporaries::hold(ruta) ? "1" : "0") << std::endl;
    } else if (que == "base") {
        long long personas = -1;
        try {
            base = plat::jet::Database::open(ruta, false, false);
            personas = base->openSnapshot(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).at(0, 0).toInt64();
        } catch (...) {
        }
        std::cout << personas << std::endl;
    } else if (que == "trabajador" && argc > 3) {
        try {
            base = plat::jet::Database::open(ruta, false, false);
            base->beginTrans();
            std::cout << "1" << std::endl;
            QElapsedTimer reloj;
            reloj.start();
            while (reloj.elapsed() < QString::fromLocal8Bit(argv[3]).toLongLong()) {
                base->execute(QStringLiteral("UPDATE PERSONAS SET NOMBRE = NOMBRE"));
                QThread::msleep(100);
            }
            base->commitTrans();
        } catch (const std::exception& e) {
            std::cout << "0" << std::endl;
            std::cerr << e.what() << std::endl;
        }
    } else if (que == "escritor" && argc > 3) {
        bool hecho = false;
        try {
            base = plat::jet::Database::open(ruta, false, false);
            base->execute(QStringLiteral("PRAGMA cache_size = 1"));
            base->beginTrans();
            base->execute(QString::fromLocal8Bit(argv[3]));
            hecho = true;
        } catch (const std::exception& e) {
            std::cerr << e.what() << std::endl;
        }
        std::cout << (hecho ? "1" : "0") << std::endl;
        if (hecho)
            for (;;) pause();
    } else {
        return 2;
    }
    std::string resto;
    while (std::getline(std::cin, resto)) {
    }
    return 0;
}
