// Backup archives a user receives: the header read with its checks, the
// members cut out, expanded and checked as a restore does it (without the
// report) into a data folder of their own, and the same archive verified
// against what was restored. Nothing may land outside the data folder.
// Seeds: archives written by the system's own save.
#include "FuzzSupport.h"
#include "backup/clsGestorCopiaSeguridad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace {

const QString kClave = QStringLiteral("COP_182_2004");

std::unique_ptr<backup::clsGestorCopiaSeguridad> gestor(const QString& p_strCarpeta) {
    auto g = std::make_unique<backup::clsGestorCopiaSeguridad>();
    g->strClave = kClave;
    g->strModelo = QStringLiteral("182");
    g->intEjercicio = 2004;
    g->strRuta = p_strCarpeta;
    return g;
}

QString carpetaDatos() {
    const QString carpeta = fuzz::folder(QStringLiteral("datos"));
    QFile::copy(fuzz::stage(QStringLiteral("BDV.mdb")), carpeta + QStringLiteral("/TessalW04.mdb"));
    QFile(carpeta + QStringLiteral("/TessalW04.mdb")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return carpeta;
}

const fuzz::SeedMaker seeds([](const QString& folder) {
    const QString carpeta = carpetaDatos();
    QFile::copy(fuzz::stage(QStringLiteral("TessalR04.mdb")), carpeta + QStringLiteral("/Otra.mdb"));
    QString una = folder + QStringLiteral("/una.OZK"), dos = folder + QStringLiteral("/dos.OZK"),
            vacia = folder + QStringLiteral("/vacia.OZK");
    auto g = gestor(carpeta);
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    g->booGuardarCopia(una);
    g->booAgregarFichero(QString(), QStringLiteral("Otra.mdb"));
    g->booGuardarCopia(dos);
    gestor(carpeta)->booGuardarCopia(vacia);
});

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    const QString archivo = fuzz::file(QStringLiteral("a.OZK"), fuzz::bytes(data, size));
    const QString carpeta = carpetaDatos();
    bool cancelado = false;
    (void)gestor(carpeta)->booRestaurarCopia(archivo, cancelado);
    (void)gestor(carpeta)->booComprobarCopiaSeguridad(archivo);

    // What the restore wrote stays in the data folder.
    const QDir privada = QFileInfo(carpeta).dir();
    for (const QString& e : privada.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (e != u"a.OZK" && e != u"datos" && e != u"windows") std::abort();
    return 0;
}
