/*
 * Keeps a container's path and an index of its members in memory, and works on the container file
 * through them. Opening, creating and adding end in a load that walks the file header by header
 * and rebuilds the index; extracting and the item queries read that index, whose positions count
 * from 1. The container is opened anew for each operation, so no handle is held between calls.
 * Most failures are thrown through fallo inside plat::trap, which turns them into a false result.
 */
#include "recordformat/clsFicheroMultiple.h"

#include <QFile>
#include <QSaveFile>

#include "common/BFG_FIC.h"
#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "recordformat/Auxiliares.h"

namespace recordformat {

namespace {

const QString kNombre = QStringLiteral("NOMBRE");
const QString kDescripcion = QStringLiteral("DESCRIPCION");
const QString kTamano = QStringLiteral("TAMAÑO");
const QString kPosicion = QStringLiteral("POSICION");

[[noreturn]] void fallo(const QString& texto, int numero = 0) {
    throw plat::Error(texto, numero);
}
// A fault of the platform's, told in the user's language.
[[noreturn]] void fallo(int numero) {
    throw plat::err::fault(numero);
}

// Member names come from the container: only a plain file name may be
// written, so that nothing lands outside the folder asked for.
bool nombreSeguro(const QString& nombre) {
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
    // The colon is refused along with both slashes because on Windows it marks a drive or a
    // stream; codes below 32 are control characters.
    for (QChar c : nombre)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            return false;
    return true;
}

}  // namespace

void clsFicheroMultiple::Cerrar() {
    m_strNombre.clear();
    m_indice.clear();
}

// Each turn of the loop reads the ten bytes of the length field, then a header of that length, and
// skips the member's bytes to reach the next header. With a header length of 40 and a member of
// 300 bytes at the start of the file, the content begins at offset 50, the stored position is 51
// and the next header is read at 350.
bool clsFicheroMultiple::booCargarIndice() {
    m_indice.clear();
    QFile contenedor(plat::paths::resolve(m_strNombre));
    if (!contenedor.exists() || !contenedor.open(QIODevice::ReadOnly)) {
        plat::showFault(QStringLiteral("Cargar"), plat::err::description(plat::err::FileNotFound));
        return false;
    }
    const qint64 total = contenedor.size();
    // A container just made by booCrear has no bytes; it opens well, with an empty index.
    if (total == 0) return true;
    // Twelve bytes hold no more than a length field and a CR LF, so there is no room for a
    // header's items.
    if (total <= 12) return false;
    return plat::trap(QStringLiteral("Cargar"), [&] {
        qint64 pos = 0;
        while (pos < total) {
            if (!contenedor.seek(pos)) fallo(contenedor.errorString());
            const QByteArray campoLongitud = contenedor.read(10);
            if (campoLongitud.size() < 10) fallo(plat::err::InputPastEnd);
            const double n = plat::leadingNumber(plat::decode(campoLongitud));
            // The length counts the closing CR LF, hence the least value of 2. The upper bound
            // keeps the read below from asking for more bytes than the file has.
            if (n < 2 || n > total) fallo(plat::err::BadRecordLength);
            const qint64 longitud = static_cast<qint64>(n);
            const QByteArray registro = contenedor.read(longitud);
            if (registro.size() < longitud) fallo(plat::err::InputPastEnd);
            Valores items;
            if (!booDescomponerCabecera(plat::decode(registro), items) || items.count() < 3)
                fallo(plat::err::BadRecordLength);
            const QString tamano = textoValor(items.item(1));
            if (!plat::isNumeric(tamano)) fallo(plat::err::TypeMismatch);
            const qint64 contenido = pos + 10 + longitud;
            const int32_t bytes = plat::roundToLong(plat::leadingNumber(tamano));
            // The sum is made in 64 bits. A member that ends exactly at the end of the file
            // passes: it is the last one.
            if (bytes < 0 || contenido + bytes > total) fallo(plat::err::InputPastEnd);
            auto e = nuevosValores();
            e->add(textoValor(items.item(2)), kNombre);
            e->add(textoValor(items.item(3)), kDescripcion);
            e->add(bytes, kTamano);
            // Kept counting from 1; booExtraerFichero takes the 1 off again before it seeks.
            e->add(static_cast<int32_t>(contenido + 1), kPosicion);
            m_indice.add(e);
            pos = contenido + bytes;
        }
        return true;
    });
}

// The name has to be set before the load, which takes the path from m_strNombre. It is emptied
// again on failure, so strNombre() tells whether a container is open.
bool clsFicheroMultiple::booAbrir(const QString& p_strFichero) {
    Cerrar();
    m_strNombre = p_strFichero;
    bool correcto = false;
    plat::trap(QStringLiteral("Abrir"), [&] { correcto = booCargarIndice(); });
    if (!correcto) m_strNombre.clear();
    return correcto;
}

bool clsFicheroMultiple::booCrear(const QString& p_strFichero) {
    // An existing file of that name is emptied. The QFile lives inside the lambda, so it is closed
    // before booAbrir reads the same path.
    bool creado = plat::trap(QStringLiteral("Crear"), [&] {
        QFile f(plat::paths::resolve(p_strFichero));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fallo(f.errorString(), plat::err::PathFileAccess);
    });
    return creado && booAbrir(p_strFichero);
}

bool clsFicheroMultiple::booAgregarFichero(const QString& p_strFichero, const QString& p_strDescripcion) {
    const QString titulo = QStringLiteral("Agregar Archivo: '") + p_strFichero + QStringLiteral("'.");
    bool correcto = plat::trap(titulo, [&] {
        const QString ruta = plat::trimBlanks(p_strFichero);
        // The member is opened before anything is written, so a file that
        // cannot be read leaves the container as it was.
        QFile miembro(plat::paths::resolve(ruta));
        if (!miembro.exists()) fallo(plat::err::FileNotFound);
        if (!miembro.open(QIODevice::ReadOnly)) fallo(miembro.errorString(), plat::err::PathFileAccess);
        const qint64 tamano = miembro.size();
        if (m_strNombre.isEmpty()) fallo(plat::err::BadFileName);
        QFile contenedor(plat::paths::resolve(m_strNombre));
        if (!contenedor.open(QIODevice::ReadWrite)) fallo(contenedor.errorString(), plat::err::PathFileAccess);
        // The old end of the file is both where the new member starts and the size to go back to
        // if writing fails.
        const qint64 inicial = contenedor.size();
        Valores items;
        items.add(QString::number(tamano));
        items.add(common::BFG_FIC::strExtraerNombreFichero(ruta));
        items.add(p_strDescripcion);
        const QByteArray registro = plat::encode(strComponerCabecera(items));
        // The header is measured after encoding, so the length is in bytes, plus 2 for the CR LF.
        // A header text of 38 bytes gives "000000040 ", the ten bytes booCargarIndice reads first.
        const QByteArray cabecera =
            plat::encode(plat::formatZeroPadded(registro.size() + 2, 9)) + ' ' + registro + "\r\n";
        bool escrito = contenedor.seek(inicial) && contenedor.write(cabecera) == cabecera.size();
        constexpr qint64 kBloque = 5000;
        // 12000 bytes go in blocks of 5000, 5000 and 2000. A block shorter than asked for, as when
        // the member shrinks meanwhile, counts as a failed write, because the header already
        // states the full size.
        for (qint64 resto = tamano; escrito && resto > 0;) {
            const QByteArray bloque = miembro.read(qMin(kBloque, resto));
            escrito = bloque.size() == qMin(kBloque, resto) && contenedor.write(bloque) == bloque.size();
            resto -= bloque.size();
        }
        if (!escrito) {
            // A half-written member would make every later load misread.
            const QString error = contenedor.errorString();
            contenedor.resize(inicial);
            fallo(error.isEmpty() ? miembro.errorString() : error, plat::err::DeviceIO);
        }
    });
    // Done after a failed addition too, so the index is read from the container as it now stands.
    // The result returned is that of the addition.
    if (!m_strNombre.isEmpty()) booCargarIndice();
    return correcto;
}

bool clsFicheroMultiple::booExtraerFichero(int32_t& p_lngFichero, QString& p_strNuevaRuta,
                                           QString& p_strNuevoNombre) {
    // p_strNuevaRuta comes back trimmed, or filled with the container's folder when it was empty.
    // Members are committed one at a time: when extracting all of them stops halfway, those
    // already copied stay. An empty index with p_lngFichero at 0 copies nothing and succeeds.
    return plat::trap(QString(), [&] {
        int32_t desde = 1, hasta = m_indice.count();
        if (p_lngFichero != 0) desde = hasta = p_lngFichero;
        p_strNuevaRuta = plat::trimBlanks(p_strNuevaRuta);
        if (p_strNuevaRuta.isEmpty()) p_strNuevaRuta = common::BFG_FIC::strExtraerRuta(m_strNombre);
        for (int32_t i = desde; i <= hasta; ++i) {
            const Valores& e = *m_indice.item(i);
            const QString miembro = textoValor(e.item(kNombre));
            // A new name is taken for a single member; with 0 it is ignored, since all the members
            // would land on the same file.
            const bool renombrar = p_lngFichero > 0 && !p_strNuevoNombre.isEmpty();
            if (!renombrar && !nombreSeguro(miembro))
                fallo(QStringLiteral("El nombre del fichero '") + miembro +
                      QStringLiteral("' del contenedor no es un nombre de fichero válido."));
            const QString destino =
                common::BFG_FIC::strComponerRuta(p_strNuevaRuta, renombrar ? p_strNuevoNombre : miembro);
            QFile contenedor(plat::paths::resolve(m_strNombre));
            if (!contenedor.open(QIODevice::ReadOnly)) fallo(contenedor.errorString(), plat::err::PathFileAccess);
            if (!contenedor.seek(e.item(kPosicion).i32() - 1)) fallo(contenedor.errorString());
            // The target is replaced only by a complete copy.
            QSaveFile salida(plat::paths::resolve(destino));
            if (!salida.open(QIODevice::WriteOnly)) fallo(salida.errorString(), plat::err::PathFileAccess);
            constexpr qint64 kBloque = 10000;
            bool completo = true;
            for (qint64 resto = e.item(kTamano).i32(); resto > 0;) {
                const qint64 n = qMin(kBloque, resto);
                const QByteArray bloque = contenedor.read(n);
                if (bloque.size() != n || salida.write(bloque) != n) {
                    // The cancelled write leaves a file already at the target as it was; the error
                    // is thrown once the loop is left.
                    salida.cancelWriting();
                    completo = false;
                    break;
                }
                resto -= n;
            }
            if (!completo) fallo(plat::err::InputPastEnd);
            if (!salida.commit()) fallo(salida.errorString(), plat::err::PathFileAccess);
        }
        return true;
    });
}

// The pointer looks into the index, which owns the entry, so it must not be kept across a call
// that closes or reloads the container. A position outside 1 to the count gives null, which the
// queries below turn into an empty text or 0.
const Valores* clsFicheroMultiple::entrada(int32_t p_lngPosicion) const {
    if (p_lngPosicion < 1 || p_lngPosicion > m_indice.count()) return nullptr;
    return m_indice.item(p_lngPosicion).get();
}

QString clsFicheroMultiple::strItemNombre(int32_t p_lngPosicion) const {
    const Valores* e = entrada(p_lngPosicion);
    return e ? textoValor(e->item(kNombre)) : QString();
}

int32_t clsFicheroMultiple::lngItemPosicion(int32_t p_lngPosicion) const {
    const Valores* e = entrada(p_lngPosicion);
    return e ? e->item(kPosicion).i32() : 0;
}

int32_t clsFicheroMultiple::lngItemTamaño(int32_t p_lngPosicion) const {
    const Valores* e = entrada(p_lngPosicion);
    return e ? e->item(kTamano).i32() : 0;
}

QString clsFicheroMultiple::strItemDescripcion(int32_t p_lngPosicion) const {
    const Valores* e = entrada(p_lngPosicion);
    return e ? textoValor(e->item(kDescripcion)) : QString();
}

}  // namespace recordformat
