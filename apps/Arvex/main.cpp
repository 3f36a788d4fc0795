// Arvex: a stand-in of ours for the authority's outside program that the
// main program runs at every start-up with the path of its INI. The real
// program adds the data database to an archive of the working folder; this
// one reads the two keys the main program wrote for it into that INI and
// ends with status 0. It does nothing else.
#include <QCoreApplication>
#include <QStringList>

#include "platform/Ini.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    if (!argumentos.isEmpty()) {
        const QString ini = argumentos.first().trimmed();
        plat::ini::getString(ini, QStringLiteral("Arvex"), QStringLiteral("ArchivoArvex"));
        plat::ini::getString(ini, QStringLiteral("Arvex_AGREGAR"), QStringLiteral("Archivo"));
    }
    return 0;
}
