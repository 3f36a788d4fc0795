/*
 * Turns findings about the printed data into fixed-width lines and appends them to the error file.
 * A finding is built by booActualizarColeccionErrores, laid out and written by
 * booEscribirElemento, and booGrabar opens and closes the file around it. booInicializar has to
 * load the record format before anything is written, and strFicheroErrores has to hold the target
 * name. For a whole run that name is switched to a temporary one while the findings are written,
 * and a rename then puts the finished file in place.
 */
#include "print_support/ClsGestorErrores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <functional>

#include "platform/Codec.h"
#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace print_support {

namespace {

const QString kGrabarError = QStringLiteral("Grabar Error");

// The error file named as the user knows it, and why it cannot be written.
QString strNoSeEscribe(const QString& p_strFichero, const QString& p_strMotivo) {
    // Both texts go into one arg call, so a "%2" inside the file name is not taken for a place
    // marker.
    return plat::localText("No se puede escribir el fichero de errores '%1': %2",
                           "Ezin da '%1' erroreen fitxategia idatzi: %2")
        .arg(p_strFichero, p_strMotivo);
}

QString strMotivoEscritura(const QString& p_strFichero, int p_intError) {
    return strNoSeEscribe(p_strFichero, plat::files::writeFailure(p_strFichero, p_intError));
}

// An empty file at p_strRuta; false with the reason, told of p_strMostrado.
// It takes the place of p_strMostrado, so it has that file's permissions
// from the start: the main program's error file in the shared temporary
// folder is the user's alone.
bool booCrearVacio(const QString& p_strRuta, const QString& p_strMostrado, QString& p_strMotivo) {
    struct stat destino {};
    const bool hay = ::stat(QFile::encodeName(p_strMostrado).constData(), &destino) == 0;
    // Execute bits are dropped and the owner can always read and write: an existing 0440 gives
    // 0640. Without an existing file the mode is 0666, which the process's umask then narrows.
    const mode_t modo = hay ? (destino.st_mode & 0666) | 0600 : 0666;
    errno = 0;
    const int fd =
        ::open(QFile::encodeName(p_strRuta).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modo);
    if (fd >= 0) {
        // One left from an earlier run keeps its own permissions otherwise.
        struct stat st {};
        // The mode given to open counts only when the file is created. This step only takes
        // permissions away: a leftover 0666 with modo 0600 becomes 0600.
        if (hay && ::fstat(fd, &st) == 0 && (st.st_mode & 0777 & ~modo) != 0) ::fchmod(fd, modo & st.st_mode);
        ::close(fd);
        return true;
    }
    p_strMotivo = strMotivoEscritura(p_strMostrado, errno);
    return false;
}

}  // namespace

// Pairs the open file with the name to use in messages, which differs from the real one while a
// temporary file is written.
class ClsGestorErrores::Fichero {
  public:
    QFile archivo;
    QString mostrado;  // the name the user knows, for a temporary one
};

ClsGestorErrores::ClsGestorErrores()
    : m_objProcesador(std::make_unique<recordformat::clsProcesadorFicheros>()) {}
ClsGestorErrores::~ClsGestorErrores() = default;

bool ClsGestorErrores::booInicializar(const QString& p_strFichero) {
    return plat::trap(QStringLiteral("Formato De Errores"),
                      [&] { return m_objProcesador->booFormatos_Cargar(p_strFichero); });
}

bool ClsGestorErrores::booActualizarColeccionErrores(int32_t p_lngNumeroDeclaracion,
                                                     const QString& p_strCodigo, const QString& p_strTipo,
                                                     const QString& p_strDescripcion,
                                                     const QString& p_strReferencia,
                                                     ColeccionErrores& p_colErrores) {
    return plat::trap(QStringLiteral("Actualizar Coleccion de Errores"), [&] {
        // The names given here are the ones booEscribirElemento reads back, so both places must
        // change together.
        auto e = recordformat::nuevosValores();
        e->add(plat::Value(p_lngNumeroDeclaracion), QStringLiteral("CORRELATIVO"));
        e->add(plat::Value(p_strCodigo), QStringLiteral("CODIGO"));
        e->add(plat::Value(p_strTipo), QStringLiteral("TIPO"));
        e->add(plat::Value(p_strDescripcion), QStringLiteral("DESCRIPCION"));
        e->add(plat::Value(p_strReferencia), QStringLiteral("REFERENCIA"));
        // Added last, so a fault while the finding is built leaves the collection as it was.
        p_colErrores.add(e);
    });
}

// Cuts at the last blank that fits, and otherwise in mid-word. The blank stays at the head of the
// next piece, so the pieces joined give the whole text again: "ERROR EN CAMPO" in 8 gives "ERROR
// EN" and " CAMPO". An empty text gives no pieces.
QStringList ClsGestorErrores::Descomponer(const QString& p_strDescripcion, int32_t p_lngAncho) {
    QStringList piezas;
    QString resto = p_strDescripcion;
    const qsizetype w = std::max<int32_t>(p_lngAncho, 0);
    while (!resto.isEmpty()) {
        if (resto.size() <= w) {
            piezas << resto;
            break;
        }
        // One character more than the width is searched, so a word that ends exactly at the width
        // is kept whole.
        const qsizetype blanco = resto.left(w + 1).lastIndexOf(QLatin1Char(' '));
        // A blank at position 0 does not count: cutting there would give an empty piece and leave
        // resto unchanged, and the loop would not end.
        if (blanco > 0) {
            piezas << resto.left(blanco);
            resto = resto.mid(blanco);
        } else {
            // With a width of 0 or less, one character is taken per pass so that the loop still
            // moves forward.
            const qsizetype n = w == 0 ? 1 : w;
            piezas << resto.left(n);
            resto = resto.mid(n);
        }
    }
    return piezas;
}

bool ClsGestorErrores::booEscribirElemento(Fichero& p_fichero, const ElementoErrorModulo& p_Error) {
    // All lines of the finding are built before the first is written, so a fault in the layout
    // leaves no part of it in the file.
    QStringList lineas;
    const bool construido = plat::trap(QStringLiteral("Escribir Fichero Errores"), [&] {
        const plat::Value correlativo = p_Error.item(QStringLiteral("CORRELATIVO"));
        const QString codigo = recordformat::textoValor(p_Error.item(QStringLiteral("CODIGO")));
        const QString tipo = recordformat::textoValor(p_Error.item(QStringLiteral("TIPO")));
        const QString descripcion = recordformat::textoValor(p_Error.item(QStringLiteral("DESCRIPCION")));
        const QString referencia = recordformat::textoValor(p_Error.item(QStringLiteral("REFERENCIA")));
        QStringList piezas;
        const bool cortado = plat::trap(QStringLiteral("Descomponer Descripción"), [&] {
            // The width comes from the loaded format, so a change of the field's length there also
            // changes where descriptions are cut.
            const int32_t ancho = m_objProcesador->lngLongitudCampo(QStringLiteral("ERROR"), QString(),
                                                                    QStringLiteral("DESCRIPCION_ERROR"));
            piezas = Descomponer(descripcion, ancho);
        });
        // A finding without text still gets its line: a grave one must reach the file.
        if (cortado && piezas.isEmpty()) piezas << QString();
        if (!cortado) return false;
        for (int i = 0; i < piezas.size(); ++i) {
            recordformat::Valores v;
            // The values are added without names, so their order has to match the fields of the
            // "ERROR" record, the empty ones included.
            v.add(correlativo);
            v.add(plat::Value(QString()));
            v.add(plat::Value(referencia));
            v.add(plat::Value(QString()));
            // Only the first line carries the real code and type. Continuation lines have "000"
            // and "-----" instead, but repeat the number and the reference.
            v.add(plat::Value(i == 0 ? codigo : QStringLiteral("000")));
            v.add(plat::Value(QString()));
            v.add(plat::Value(i == 0 ? tipo : QStringLiteral("-----")));
            v.add(plat::Value(QString()));
            v.add(plat::Value(piezas[i]));
            lineas << m_objProcesador->strCOL_FTO(QStringLiteral("ERROR"), v);
        }
        return true;
    });
    if (!construido) return false;
    return plat::trap(QStringLiteral("Escritura De Fichero Errores"), [&] {
        for (const QString& linea : lineas) {
            const QByteArray bytes = plat::encode(linea) + "\r\n";
            errno = 0;
            // A short write counts as a failure too. QFile buffers its output, so some write
            // errors appear only at the flush in booGrabar.
            if (p_fichero.archivo.write(bytes) != bytes.size())
                throw plat::Error(strMotivoEscritura(p_fichero.mostrado, errno), plat::err::PathFileAccess);
        }
    });
}

// Opens the file for appending, lets p_escribir write and closes it again. Each call adds to what
// is already there; emptying the file is left to the caller.
bool ClsGestorErrores::booGrabar(const std::function<bool(Fichero&)>& p_escribir) {
    Fichero fichero;
    fichero.mostrado = m_strMostrado.isEmpty() ? strFicheroErrores : m_strMostrado;
    const bool abierto = plat::trap(kGrabarError, [&] {
        fichero.archivo.setFileName(strFicheroErrores);
        errno = 0;
        if (!fichero.archivo.open(QIODevice::WriteOnly | QIODevice::Append))
            throw plat::Error(strMotivoEscritura(fichero.mostrado, errno), plat::err::PathFileAccess);
    });
    if (!abierto) return false;
    const bool escrito = p_escribir(fichero);
    const bool cerrado = plat::trap(kGrabarError, [&] {
        errno = 0;
        // Flushed explicitly because close returns nothing: a full disk would otherwise go
        // unnoticed.
        if (!fichero.archivo.flush())
            throw plat::Error(strMotivoEscritura(fichero.mostrado, errno), plat::err::PathFileAccess);
        fichero.archivo.close();
    });
    // The closing step runs even when the writing failed, and both must succeed.
    return escrito && cerrado;
}

bool ClsGestorErrores::booGrabarError(const ElementoErrorModulo& p_Errores) {
    return booGrabar([&](Fichero& f) { return booEscribirElemento(f, p_Errores); });
}

bool ClsGestorErrores::booGrabarListaErrores(const ColeccionErrores& p_Errores) {
    // The file is opened once for the whole list. The first element that is null or fails ends the
    // writing, and the lines before it stay in the file.
    return booGrabar([&](Fichero& f) {
        for (const ElementoErrorModuloPtr& e : p_Errores)
            if (!e || !booEscribirElemento(f, *e)) return false;
        return true;
    });
}

QString ClsGestorErrores::strTemporal() const {
    // The suffix keeps the temporary file in the target's own folder, so the final rename stays
    // within one file system.
    return strFicheroErrores + QStringLiteral(".tmp");
}

bool ClsGestorErrores::booComprobarEscritura() {
    QString motivo;
    // The run's file takes the name's place at the end: what stands there
    // now must be a file that can go, and goes, so that no earlier run's
    // findings pass for this one's.
    const QByteArray ruta = QFile::encodeName(strFicheroErrores);
    struct stat st {};
    // lstat looks at a link itself and not at its target, so for a link it is the link that is
    // removed and the file behind it stays.
    if (!strFicheroErrores.isEmpty() && ::lstat(ruta.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            motivo = strMotivoEscritura(strFicheroErrores, EISDIR);
        else if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            motivo = strNoSeEscribe(strFicheroErrores,
                                    plat::localText("'%1' no es un fichero.", "'%1' ez da fitxategi bat.")
                                        .arg(QDir::toNativeSeparators(QFileInfo(strFicheroErrores).absoluteFilePath())));
        else if (::unlink(ruta.constData()) != 0)
            motivo = strMotivoEscritura(strFicheroErrores, errno);
    }
    if (!motivo.isEmpty()) {
        plat::msgBox(motivo, plat::mb::Information, kGrabarError);
        return false;
    }
    // Creating the temporary file tests the folder the way the real run will use it, and it is
    // removed at once.
    if (!booCrearVacio(strTemporal(), strFicheroErrores, motivo)) {
        plat::msgBox(motivo, plat::mb::Information, kGrabarError);
        return false;
    }
    QFile::remove(strTemporal());
    return true;
}

bool ClsGestorErrores::booGrabarErroresEjecucion(const ColeccionErrores& p_Errores) {
    const QString destino = strFicheroErrores;
    const QString temporal = strTemporal();
    QString motivo;
    // This also empties a temporary file left from before, which matters because booGrabar
    // appends.
    if (!booCrearVacio(temporal, destino, motivo)) {
        plat::msgBox(motivo, plat::mb::Information, kGrabarError);
        return false;
    }
    // booGrabar writes to strFicheroErrores, so the name is switched for the loop, while
    // m_strMostrado keeps the messages on the name the user knows.
    strFicheroErrores = temporal;
    m_strMostrado = destino;
    // The first finding that cannot be written says why; the others would
    // only say it again.
    bool bien = true;
    // Each finding opens and closes the file by itself. An empty collection passes straight
    // through and gives an empty error file.
    for (const ElementoErrorModuloPtr& e : p_Errores)
        if (!e || !booGrabarError(*e)) {
            bien = false;
            break;
        }
    // Both names are put back before the result is looked at, so the early returns below leave the
    // object pointing at the real file.
    strFicheroErrores = destino;
    m_strMostrado.clear();
    if (!bien) {
        QFile::remove(temporal);
        return false;
    }
    // rename replaces an existing target in one step, so a reader sees either the old file or the
    // complete new one.
    if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) {
        plat::msgBox(strMotivoEscritura(destino, errno), plat::mb::Information, kGrabarError);
        QFile::remove(temporal);
        return false;
    }
    return true;
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef) {
    ColeccionErrores col;
    if (!booActualizarColeccionErrores(0, strCodigoErroresEjecucion, QStringLiteral("GRV"), p_strDescripcion,
                                       p_strRef, col))
        return false;
    // Collections count from 1, so this is the finding just added. It is appended directly to
    // strFicheroErrores, without the temporary name.
    return booGrabarError(*col.item(1));
}

}  // namespace print_support
