/*
 * Provides the file operations used for backups: comparing, appending, flushing to disk and taking
 * names apart. Paths given by callers pass through enDisco before they reach the disk, and
 * failures become a plat::Error through Fallo. Most of these errors go to the caller, but
 * booCompararFicheros traps its own and CrearCarpeta swallows them.
 */
#include "backup/FicherosCopia.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/Error.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"

namespace backup::FicherosCopia {

namespace {

[[noreturn]] void Fallo(int p_intNumero) {
    throw plat::Error(plat::err::description(p_intNumero), p_intNumero);
}

QString enDisco(const QString& p_strRuta) {
    return plat::paths::resolve(plat::trimBlanks(p_strRuta));
}

// Opens or throws: a file that does not exist gives FileNotFound, any other refusal
// PathFileAccess.
void Abrir(QFile& p_Fichero, QIODevice::OpenMode p_Modo) {
    if (p_Fichero.open(p_Modo)) return;
    if (!QFileInfo::exists(p_Fichero.fileName())) Fallo(plat::err::FileNotFound);
    Fallo(plat::err::PathFileAccess);
}

}  // namespace

[[noreturn]] void FalloEscritura(int p_intErrno) {
    // A full disk, an exhausted quota and a file over the size limit all count as DiskFull; other
    // values, 0 included, become DeviceIO.
    Fallo(p_intErrno == ENOSPC || p_intErrno == EDQUOT || p_intErrno == EFBIG ? plat::err::DiskFull : plat::err::DeviceIO);
}

bool booCompararFicheros(const QString& p_strFichero1, const QString& p_strFichero2) {
    bool iguales = false;
    plat::trap(QStringLiteral("Comparar Ficheros"), [&] {
        QFile a(enDisco(p_strFichero1)), b(enDisco(p_strFichero2));
        Abrir(a, QIODevice::ReadOnly);
        Abrir(b, QIODevice::ReadOnly);
        if (a.size() != b.size()) return;
        for (int64_t resto = a.size(); resto > 0; resto -= kBloqueComparar) {
            // The last block may be shorter: 12000 bytes are compared as 5000, 5000 and 2000.
            const int64_t n = std::min(resto, kBloqueComparar);
            const QByteArray x = a.read(n), y = b.read(n);
            // A short read means the file could not deliver the size it reported, which is a fault
            // and not a difference.
            if (x.size() != n || y.size() != n) Fallo(plat::err::InputPastEnd);
            if (x != y) return;
        }
        iguales = true;
    });
    return iguales;
}

void AnexarFichero(const QString& p_strDestino, const QString& p_strOrigen) {
    QFile origen(enDisco(p_strOrigen)), destino(enDisco(p_strDestino));
    Abrir(origen, QIODevice::ReadOnly);
    Abrir(destino, QIODevice::WriteOnly | QIODevice::Append);
    for (int64_t resto = origen.size(); resto > 0; resto -= kBloqueAnexar) {
        const QByteArray bloque = origen.read(std::min(resto, kBloqueAnexar));
        if (bloque.isEmpty()) Fallo(plat::err::InputPastEnd);
        // Cleared so that a failure that sets no errno is not reported with a value left by an
        // earlier call.
        errno = 0;
        if (destino.write(bloque) != bloque.size()) FalloEscritura(errno);
    }
    errno = 0;
    // QFile buffers its writes, so a full disk may show up only here or in close().
    if (!destino.flush()) FalloEscritura(errno);
    destino.close();
    if (destino.error() != QFileDevice::NoError) FalloEscritura(errno);
}

void Asegurar(const QString& p_strFichero) {
    QFile f(enDisco(p_strFichero));
    Abrir(f, QIODevice::ReadWrite);
    if (::fsync(f.handle()) != 0) FalloEscritura(errno);
}

QString strNombreSinExtension(const QString& p_strRuta) {
    QString nombre = p_strRuta;
    // Whichever separator comes last wins, so mixed paths work: "C:\datos/copia.v2.ozk" gives
    // "copia.v2".
    const qsizetype barra =
        std::max(nombre.lastIndexOf(QLatin1Char('\\')), nombre.lastIndexOf(QLatin1Char('/')));
    if (barra >= 0) nombre = nombre.mid(barra + 1);
    nombre = plat::trimBlanks(nombre);
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    if (punto >= 0) nombre = plat::trimBlanks(nombre.left(punto));
    return nombre;
}

void CrearCarpeta(const QString& p_strRuta) {
    plat::quietly([&] { QDir().mkdir(enDisco(p_strRuta)); });
}

bool booExisteArchivo(const QString& p_strRuta) {
    return !plat::trimBlanks(p_strRuta).isEmpty() && QFileInfo::exists(enDisco(p_strRuta));
}

int64_t lngLongitud(const QString& p_strRuta) {
    const QFileInfo fi(enDisco(p_strRuta));
    // A folder also gives -1, while an empty file gives 0.
    return fi.isFile() ? fi.size() : -1;
}

}  // namespace backup::FicherosCopia
