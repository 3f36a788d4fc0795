/*
 * Saves the program's data files into one archive and restores them from it. A save compresses
 * each listed file, gathers the blocks in a temporary file, puts a header of fixed-width lines
 * before them, reads the result back against the originals and only then renames it into place. A
 * restore reads the same header, cuts out and expands each member, checks it and puts it over the
 * current file, keeping a safety copy. Both paths share the header collection, which has to be
 * filled before members are cut out, and the list of temporary files, emptied when each ends.
 */
#include "backup/clsGestorCopiaSeguridad.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTime>
#include <cerrno>
#include <filesystem>

#include "backup/ArchivoCopia.h"
#include "backup/BFG_BAS.h"
#include "backup/ClsLLamarInforme.h"
#include "backup/F_ELEGIR.h"
#include "backup/F_GUARDAR.h"
#include "backup/FicherosCopia.h"
#include "common/BFG_FIC.h"
#include "platform/Error.h"
#include "packaging/clsCompresorPkware.h"
#include "packaging/clsFicTemporal.h"
#include "platform/BusyCursor.h"
#include "platform/Codec.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Temporaries.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"

namespace backup {

namespace {

namespace A = ArchivoCopia;
namespace F = FicherosCopia;

// The keys under which an Entrada files its fields. A file waiting to be saved has the first two;
// a header entry, written or read, needs all four.
const QString kSubruta = QStringLiteral("SUBRUTINA");
const QString kNombre = QStringLiteral("NOMBRE");
const QString kTamComp = QStringLiteral("TAMCOMP");
const QString kTamOrig = QStringLiteral("TAMORIG");
const QString kOZK = QStringLiteral("OZK");
const QString kConsultaEjercicio = QStringLiteral("RESUMEN_DECLARANTES");
constexpr int64_t kBloqueCorte = 64 * 1024;

[[noreturn]] void Fallo(int p_intNumero) {
    throw plat::Error(plat::err::description(p_intNumero), p_intNumero);
}

// A message's reason on a line of its own, when there is one.
QString conMotivo(const QString& p_strMotivo) {
    return p_strMotivo.isEmpty() ? QString() : QStringLiteral("\n") + p_strMotivo;
}

bool esBarra(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

QString enDisco(const QString& p_strRuta) {
    return plat::paths::resolve(plat::trimBlanks(p_strRuta));
}

// The program's data files named ".mdb" are databases whatever their first
// bytes say; any other file is one when it begins as a database does.
bool esBaseDatos(const QString& p_strRuta) {
    const QFileInfo fi(p_strRuta);
    return fi.isFile() && (fi.suffix().compare(QLatin1String("mdb"), Qt::CaseInsensitive) == 0 ||
                           BFG_BAS::booEsBaseDatos(p_strRuta));
}

// A line of the header with its CR LF, read without ever taking more than
// the layout allows; `completa` tells whether it ended where it should.
QByteArray leerLinea(QFile& p_Fichero, int p_intAncho, bool& p_booCompleta) {
    // The limit is one byte more than the width and its CR LF, so an overlong line comes back with
    // another length or ending and counts as incomplete, as does one cut short by the end of the
    // file. For a width of 20, only 22 bytes ending in CR LF are complete.
    QByteArray l = p_Fichero.readLine(p_intAncho + 3);
    p_booCompleta = l.size() == p_intAncho + 2 && l.endsWith(A::kFinLinea);
    while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
    return l;
}

}  // namespace

clsGestorCopiaSeguridad::clsGestorCopiaSeguridad() {
    strIdioma = QStringLiteral("C");
}

clsGestorCopiaSeguridad::~clsGestorCopiaSeguridad() {
    LimpiarTemporales();
}

bool clsGestorCopiaSeguridad::booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo) {
    return plat::trap(QStringLiteral("Agregar fichero"), [&] {
        auto fichero = std::make_shared<Entrada>();
        fichero->add(p_strSubRuta, kSubruta);
        fichero->add(p_strArchivo, kNombre);
        m_colFicheros.add(fichero);
    });
}

QString clsGestorCopiaSeguridad::strNombreCopiaDefecto() const {
    return QStringLiteral("Copia Seguridad ") + strModelo + QLatin1Char(' ') + QString::number(intEjercicio);
}

// Joins two parts with the last separator used in the left one, or a backslash when it has none,
// and puts the right part in capitals: "/srv/datos" with "\bd.mdb" gives "/srv/datos/BD.MDB". Only
// one leading separator is dropped from the right part. An empty left part becomes a lone
// backslash, so the result then starts with one.
QString clsGestorCopiaSeguridad::strComponerRutaCopia(const QString& p_strIzquierda,
                                                      const QString& p_strDerecha) {
    QString izquierda, derecha;
    plat::trap(QStringLiteral("Componer Ruta"), [&] {
        izquierda = plat::trimBlanks(p_strIzquierda);
        // The left part's own separator, so that a path keeps one form.
        QChar barra = QLatin1Char('\\');
        for (qsizetype i = izquierda.size() - 1; i >= 0; --i)
            if (esBarra(izquierda.at(i))) {
                barra = izquierda.at(i);
                break;
            }
        if (izquierda.isEmpty() || !esBarra(izquierda.back())) izquierda += barra;
        derecha = plat::upper(plat::trimBlanks(p_strDerecha));
        if (!derecha.isEmpty() && esBarra(derecha.front())) derecha.remove(0, 1);
    });
    return izquierda + derecha;
}

// Built from the inside out: an empty sub-folder makes the inner call return "\X.MDB", and the
// outer call drops that backslash before joining, so the file lands directly in strRuta.
QString clsGestorCopiaSeguridad::strRutaMiembro(const QString& p_strSubruta,
                                                const QString& p_strNombre) const {
    return strComponerRutaCopia(
        strRuta, strComponerRutaCopia(plat::upper(plat::trimBlanks(p_strSubruta)), p_strNombre));
}

// An existing file is taken at its composed path. For one that is not there yet that path, in
// capitals, would name the new file, so the folder is joined with the name in its stored letter
// case instead. When the folder is missing too, the composed path is returned as it is.
QString clsGestorCopiaSeguridad::strDestinoMiembro(const QString& p_strSubruta,
                                                   const QString& p_strNombre) const {
    const QString ruta = strRutaMiembro(p_strSubruta, p_strNombre);
    if (F::booExisteArchivo(ruta)) return ruta;
    const QString carpeta = enDisco(plat::paths::folderOf(plat::paths::normalize(ruta)));
    if (!QFileInfo(carpeta).isDir()) return ruta;
    return plat::paths::join(carpeta, plat::trimBlanks(p_strNombre));
}

QString clsGestorCopiaSeguridad::strTexto(const QString& p_strCastellano, const QString& p_strEuskera) const {
    return strIdioma == u"C" ? p_strCastellano : p_strEuskera;
}

void clsGestorCopiaSeguridad::MensajeOZK(const QString& p_strCastellano, const QString& p_strEuskera) const {
    plat::msgBox(strTexto(p_strCastellano, p_strEuskera), plat::mb::Information, kOZK);
}

// Each temporary file is entered in m_Temporales as soon as it exists, so that LimpiarTemporales
// finds it whatever way the save or restore ends. It throws when no file could be made, hence
// callers need a trap around them.
QString clsGestorCopiaSeguridad::strTemporal() {
    const QString ruta = packaging::clsFicTemporal().strCrear();
    if (ruta.isEmpty()) Fallo(plat::err::PathFileAccess);
    m_Temporales.push_back(ruta);
    return ruta;
}

// Each file is guarded on its own, so a failure with one does not keep the rest from going. The
// lock file is removed too, since a temporary copy of a database may have been opened for
// checking.
void clsGestorCopiaSeguridad::LimpiarTemporales() {
    for (const QString& t : m_Temporales) {
        plat::quietly([&] {
            QFile::remove(t);
            QFile::remove(plat::jet::lockFileOf(t));
        });
    }
    m_Temporales.clear();
}

// ---------------------------------------------------------------- save

QString clsGestorCopiaSeguridad::strCarpetaDialogos() const {
    const QString carpeta = plat::trimBlanks(strCarpetaCopias);
    if (carpeta.isEmpty()) return strRuta;
    if (QFileInfo(enDisco(carpeta)).isDir() || QDir().mkpath(plat::paths::normalize(carpeta))) return carpeta;
    return strRuta;
}

// A cancelled dialog or a refused overwrite returns true with p_booCancelado set, so false means
// only that the save failed; the caller has to look at both. p_strFichero already holds the chosen
// name when the overwrite is refused.
bool clsGestorCopiaSeguridad::booSalvar(QString& p_strFichero, bool& p_booCancelado) {
    bool resultado = true;
    if (!plat::trap(QStringLiteral("Salvar fichero"), [&] {
            p_booCancelado = false;
            F_GUARDAR dialogo(QApplication::activeWindow());
            dialogo.strIdioma = strIdioma;
            dialogo.strPathDefecto = strCarpetaDialogos();
            dialogo.strArchivoDefecto = strNombreCopiaDefecto();
            dialogo.exec();
            if (!dialogo.booAceptar) {
                p_booCancelado = true;
                return;
            }
            p_strFichero = dialogo.strArchivoEscogido();
            if (common::BFG_FIC::booExisteFichero(p_strFichero)) {
                const bool euskera = plat::upper(plat::trimBlanks(strIdioma)) == u"E";
                const QString pregunta =
                    euskera ? QStringLiteral("Fitxategi hau badago. Gainean idatzi nahi duzu?")
                            : QStringLiteral("El Fichero ya existe ¿Desea sobreescribirlo?");
                if (plat::msgBox(pregunta, plat::mb::Question | plat::mb::YesNo, kOZK) != plat::mb::Yes) {
                    p_booCancelado = true;
                    return;
                }
            }
            resultado = booGuardarCopia(p_strFichero);
        }))
        resultado = false;
    return resultado;
}

// A step that fails just leaves the trap, so correcto stays false and control still reaches the
// clean-up at the end. p_strFichero is emptied when the archive could not be written or put in
// place, and kept when a member fails or the check finds a difference.
bool clsGestorCopiaSeguridad::booGuardarCopia(QString& p_strFichero) {
    const QString titulo = QStringLiteral("Salvar fichero");
    plat::BusyCursor reloj;
    bool correcto = false;
    QString provisional;
    plat::trap(titulo, [&] {
        m_colCabeceras.clear();
        // Collects the compressed members one behind another. The header comes first in the
        // archive but holds their sizes, so it cannot be written until the last one is compressed.
        const QString datos = strTemporal();
        const packaging::clsCompresorPkware compresor;
        for (const auto& fichero : m_colFicheros) {
            const QString origen = enDisco(strRutaMiembro((*fichero)(kSubruta), (*fichero)(kNombre)));
            // A copy of a damaged database would hand the damage on to the
            // day it is restored, over data that may be whole by then.
            if (esBaseDatos(origen)) {
                const QStringList problemas = BFG_BAS::ProblemasIntegridad(origen);
                if (!problemas.isEmpty()) {
                    const QString nombre = plat::trimBlanks((*fichero)(kNombre));
                    MensajeOZK(QStringLiteral("La base de datos '") + nombre +
                                   QStringLiteral("' está dañada y no se ha hecho la copia de seguridad, para no "
                                                  "guardar datos dañados. Recupere una copia de seguridad "
                                                  "anterior.\n\n") +
                                   problemas.first(),
                               QStringLiteral("'") + nombre +
                                   QStringLiteral("' datu-basea hondatuta dago, eta ez da segurtasun-kopia egin, "
                                                  "datu hondatuak ez gordetzeko. Berreskuratu lehenagoko "
                                                  "segurtasun-kopia bat.\n\n") +
                                   problemas.first());
                    return;
                }
            }
            const QString comprimido = strTemporal();
            if (!compresor.bPKWCompress(origen, comprimido)) {
                MensajeOZK(
                    QStringLiteral("No se ha podido comprimir el fichero") + conMotivo(compresor.strMotivo()),
                    QStringLiteral("Fitxategia ezin izan da konprimatu") + conMotivo(compresor.strMotivo()));
                return;
            }
            // The header entry and the appended block are made in the same pass and order: the
            // archive stores no offsets, so the n-th line can only describe the n-th block. A
            // failure in either abandons the whole save.
            if (!booRellenarCabeceras(*fichero, F::lngLongitud(comprimido), F::lngLongitud(origen))) return;
            if (!booAgregarFicheroBinario(datos, comprimido)) return;
        }
        // Written beside its place and put there only once verified, so that
        // a full disk or a failed check leaves the file of that name whole.
        if (!plat::trap(QStringLiteral("Crear fichero"),
                        [&] { provisional = strProvisional(p_strFichero); }) ||
            !booCrearFichero(datos, provisional) ||
            !plat::trap(QStringLiteral("Crear fichero"), [&] { F::Asegurar(provisional); })) {
            p_strFichero.clear();
            return;
        }
        // This empties m_colCabeceras and fills it again from the file just written, so it is the
        // archive on disk that is checked and not what is still in memory. An original that has
        // changed since it was compressed makes the check fail.
        if (!booComprobarCopiaSeguridad(provisional)) return;
        if (!plat::trap(QStringLiteral("Crear fichero"), [&] {
                std::error_code error;
                // The provisional file lies in the same folder as its target, so the rename stays
                // within one file system and replaces an existing archive in one step, without a
                // moment when only part of it is there.
                std::filesystem::rename(QFile::encodeName(provisional).toStdString(),
                                        QFile::encodeName(enDisco(p_strFichero)).toStdString(), error);
                if (error) throw plat::Error(QString::fromLocal8Bit(error.message()), plat::err::PathFileAccess);
            })) {
            p_strFichero.clear();
            return;
        }
        plat::temporaries::release(provisional);
        provisional.clear();
        correcto = true;
    });
    // Reached on success and on failure alike. A name still here belongs to an archive that was
    // not put in place, which goes; the hold taken in strProvisional is then let go.
    if (!provisional.isEmpty()) QFile::remove(provisional);
    plat::temporaries::release(provisional);
    LimpiarTemporales();
    return correcto;
}

QString clsGestorCopiaSeguridad::strProvisional(const QString& p_strArchivo) {
    const QString destino = enDisco(p_strArchivo);
    if (plat::trimBlanks(p_strArchivo).isEmpty() || QFileInfo(destino).isDir()) Fallo(plat::err::PathNotFound);
    // The archives of saves killed halfway go; that of a save still at work
    // on another workstation is held by it and stays.
    static const QRegularExpression kProvisionales(QStringLiteral("^\\.OZK[A-Za-z0-9]{6}\\.tmp$"));
    plat::temporaries::removeLeftovers(QFileInfo(destino).absolutePath(), kProvisionales);
    QTemporaryFile fichero(QFileInfo(destino).dir().filePath(QStringLiteral(".OZKXXXXXX.tmp")));
    // The QTemporaryFile ends with this method while its file has to stay for booCrearFichero to
    // write; from here on removing it is up to booGuardarCopia.
    fichero.setAutoRemove(false);
    if (!fichero.open()) Fallo(QFileInfo(destino).dir().exists() ? plat::err::PathFileAccess : plat::err::PathNotFound);
    plat::temporaries::hold(fichero.fileName());
    // An archive is an ordinary file, not a private temporary one.
    fichero.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    return fichero.fileName();
}

bool clsGestorCopiaSeguridad::booRellenarCabeceras(const Entrada& p_Fichero, int64_t p_lngTamComp,
                                                   int64_t p_lngTamOrig) {
    return plat::trap(QStringLiteral("Rellenar cabeceras"), [&] {
        auto entrada = std::make_shared<Entrada>();
        entrada->add(p_Fichero(kSubruta), kSubruta);
        entrada->add(p_Fichero(kNombre), kNombre);
        entrada->add(QString::number(p_lngTamComp), kTamComp);
        entrada->add(QString::number(p_lngTamOrig), kTamOrig);
        m_colCabeceras.add(entrada);
    });
}

bool clsGestorCopiaSeguridad::booAgregarFicheroBinario(const QString& p_strDatos,
                                                       const QString& p_strComprimido) {
    return plat::trap(QStringLiteral("Agregar fichero binario"),
                      [&] { F::AnexarFichero(p_strDatos, p_strComprimido); });
}

// The first field of the header holds the header's own length, known only once it is written. So
// the header goes out first, its length is measured, and that number is written over the field. A
// header of 300 bytes gets "300" there, and the members' data starts at byte 300. The data is
// appended only when all this has worked.
bool clsGestorCopiaSeguridad::booCrearFichero(const QString& p_strDatos, const QString& p_strArchivo) {
    if (plat::trimBlanks(p_strArchivo).isEmpty()) return false;
    const bool escrito = plat::trap(QStringLiteral("Crear fichero"), [&] {
        const QString ruta = enDisco(p_strArchivo);
        const QLocale local = QLocale::system();
        QByteArray cabecera =
            plat::encode(A::strLinea1(strClave, local.toString(QDate::currentDate(), QLocale::ShortFormat),
                                      QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                                      m_colFicheros.count())) +
            A::kFinLinea;
        for (const auto& e : m_colCabeceras)
            cabecera +=
                plat::encode(A::strLineaEntrada((*e)(kSubruta), (*e)(kNombre), A::lngNumero((*e)(kTamComp)),
                                                A::lngNumero((*e)(kTamOrig)))) +
                A::kFinLinea;
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fallo(plat::err::PathFileAccess);
        // Cleared so that a write that comes up short without setting an error is not reported
        // with the reason of some earlier call. The flush belongs to the test, since QFile buffers
        // and a full disk may show only then.
        errno = 0;
        if (archivo.write(cabecera) != cabecera.size() || !archivo.flush()) F::FalloEscritura(errno);
        archivo.close();
        const int64_t h = F::lngLongitud(ruta);
        // Opened for reading as well because QFile empties a file opened for writing alone, and
        // the header just written would be lost.
        if (!archivo.open(QIODevice::ReadWrite)) Fallo(plat::err::PathFileAccess);
        const QByteArray campo = plat::encode(A::strCampo(QString::number(h), A::kAnchoLongitudCabecera));
        errno = 0;
        if (!archivo.seek(0) || archivo.write(campo) != campo.size() || !archivo.flush())
            F::FalloEscritura(errno);
        archivo.close();
    });
    return escrito && booConcatenarFicheros(p_strArchivo, p_strDatos);
}

bool clsGestorCopiaSeguridad::booConcatenarFicheros(const QString& p_strArchivo, const QString& p_strDatos) {
    return plat::trap(QStringLiteral("Concatenar Ficheros"),
                      [&] { F::AnexarFichero(p_strArchivo, p_strDatos); });
}

// Runs the restore's own reading over the archive in verify mode, which replaces no data file and
// never sets cancelado to true.
bool clsGestorCopiaSeguridad::booComprobarCopiaSeguridad(const QString& p_strArchivo) {
    bool correcta = false;
    plat::trap(QStringLiteral("Comprobar Copia Seguridad"), [&] {
        m_colCabeceras.clear();
        if (!booRecuperarCabeceras(p_strArchivo)) return;
        bool cancelado = false;
        correcta = booRecomponerFicheros(p_strArchivo, true, cancelado);
    });
    return correcta;
}

bool clsGestorCopiaSeguridad::booCompararBD(const QString& p_strMiembro, const QString& p_strOrigen,
                                            int64_t p_lngTamOrig) {
    bool iguales = false;
    plat::trap(QStringLiteral("CompararBD"), [&] {
        const QString descomprimido = strTemporal();
        if (packaging::clsCompresorPkware().bPKWExtract(p_strMiembro, descomprimido, p_lngTamOrig))
            iguales = F::booCompararFicheros(descomprimido, enDisco(p_strOrigen));
        // Deleted at once rather than at the end of the run, so that checking many members does
        // not pile up expanded copies. The name stays in m_Temporales, where removing a missing
        // file again does no harm.
        common::BFG_FIC::booBorrarFichero(descomprimido);
    });
    return iguales;
}

// ---------------------------------------------------------------- reading

bool clsGestorCopiaSeguridad::booRecuperarCabeceras(const QString& p_strArchivo) {
    // Checks the archive from the outside in: key, first line, member count, header length, each
    // member's line, and last the total length. m_colCabeceras is added to, not emptied, so
    // callers clear it first.
    const QString titulo = QStringLiteral("Recuperar cabeceras");
    bool leidas = false;
    plat::trap(titulo, [&] {
        const QString ruta = enDisco(p_strArchivo);
        if (plat::trimBlanks(p_strArchivo).isEmpty() || !QFileInfo(ruta).isFile()) Fallo(plat::err::FileNotFound);
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly)) Fallo(plat::err::PathFileAccess);
        const int64_t longitud = archivo.size();
        if (longitud == 0) Fallo(plat::err::InputPastEnd);
        auto danada = [&] {
            plat::msgBox(
                strTexto(QStringLiteral("El fichero no es una copia de seguridad completa: sus "
                                        "longitudes no corresponden a su contenido."),
                         QStringLiteral("Fitxategia ez da segurtasun-kopia osoa: bere luzerak ez datoz "
                                        "bat edukiarekin.")),
                plat::mb::Information, titulo);
        };

        bool completa = false;
        const QString linea1 = plat::decode(leerLinea(archivo, A::kLinea1, completa));
        const QString clave = plat::trimBlanks(linea1.mid(A::kAnchoLongitudCabecera, A::kAnchoClave));
        // Compared without regard to letter case, and before the line's length is looked at, so a
        // file of another kind is reported as having the wrong key rather than as a damaged
        // archive.
        if (plat::upper(clave) != plat::upper(strClave)) {
            plat::msgBox(QStringLiteral("La clave no coincide con la de ésta copia de ") +
                             QStringLiteral("seguridad (") + strClave + QStringLiteral(")"),
                         plat::mb::Information, QStringLiteral("Restaurar copia de seguridad"));
            return;
        }
        if (!completa) return danada();
        const int64_t miembros = A::lngNumero(linea1.right(A::kAnchoNumero));
        if (miembros < 0) Fallo(plat::err::TypeMismatch);
        if (miembros > A::kMaxMiembros) Fallo(plat::err::Overflow);
        const int64_t h = A::lngNumero(linea1.left(A::kAnchoLongitudCabecera));
        // The stored length has to be just what this many members take up. That fixes where the
        // data starts, which booRecomponerFicheros reads from the file again without testing it.
        if (h != A::lngLongitudCabecera(miembros) || h > longitud) return danada();

        // Gathered apart and handed over after the last check, so an archive found wrong at its
        // final line leaves no entries behind to be restored.
        Entradas nuevas;
        int64_t datos = 0;
        for (int64_t i = 0; i < miembros; ++i) {
            const QString linea = plat::decode(leerLinea(archivo, A::kLineaEntrada, completa));
            if (!completa) return danada();
            auto entrada = std::make_shared<Entrada>();
            entrada->add(linea.left(A::kAnchoSubruta), kSubruta);
            entrada->add(linea.mid(A::kAnchoSubruta, A::kAnchoNombre), kNombre);
            entrada->add(linea.mid(A::kAnchoSubruta + A::kAnchoNombre, A::kAnchoTamComp), kTamComp);
            entrada->add(linea.right(A::kAnchoTamOrig), kTamOrig);
            const int64_t comp = A::lngNumero((*entrada)(kTamComp)),
                          orig = A::lngNumero((*entrada)(kTamOrig));
            if (comp < 0 || orig < 0) return danada();
            // Tested while reading, before strDestinoMiembro makes a path out of the names; the
            // later steps write to that path without asking again.
            if (!A::booRutaMiembroSegura((*entrada)(kSubruta), (*entrada)(kNombre))) {
                plat::msgBox(
                    strTexto(QStringLiteral("La copia de seguridad contiene un fichero que quedaría fuera "
                                            "de la carpeta de datos: "),
                             QStringLiteral("Segurtasun-kopiak datu-karpetatik kanpo geratuko litzatekeen "
                                            "fitxategi bat dauka: ")) +
                        plat::trimBlanks((*entrada)(kSubruta) + QLatin1Char(' ') + (*entrada)(kNombre)),
                    plat::mb::Information, titulo);
                return;
            }
            datos += comp;
            nuevas.add(entrada);
        }
        // Header and members must fill the file to the last byte. With a header of 300 and members
        // of 1000 and 500 the file has to be 1800 long; 1799 means it was cut short and 1801 that
        // something was added.
        if (h + datos != longitud) return danada();
        for (const auto& e : nuevas) m_colCabeceras.add(e);
        leidas = true;
    });
    return leidas;
}

// Walks the members in header order and cuts each one into a temporary file. When verifying, the
// member is compared with the file on disk; when restoring, it is expanded, checked and put in
// place. The first failure ends the loop, and undoing what was already replaced is left to
// booRestaurarCopia.
bool clsGestorCopiaSeguridad::booRecomponerFicheros(const QString& p_strArchivo, bool p_booVerificar,
                                                    bool& p_booCancelado) {
    bool fallo = false;
    p_booCancelado = false;
    if (!plat::trap(QStringLiteral("Recomponer ficheros"), [&] {
            QFile archivo(enDisco(p_strArchivo));
            if (!archivo.open(QIODevice::ReadOnly)) Fallo(plat::err::PathFileAccess);
            int64_t posicion = 0;
            for (int i = 1; i <= m_colCabeceras.count() && !fallo; ++i) {
                const Entrada& entrada = *m_colCabeceras(i);
                const QString destino = strDestinoMiembro(entrada(kSubruta), entrada(kNombre));
                const int64_t n = A::lngNumero(entrada(kTamComp)), tamPlano = A::lngNumero(entrada(kTamOrig));
                if (n < 0 || tamPlano < 0) Fallo(plat::err::TypeMismatch);
                const QString miembro = strTemporal();
                // The first member starts where the header ends, a number read from the archive's
                // first field; each next one starts where the one before it stopped. With a header
                // of 300 and members of 1000 and 500, they start at 300 and 1300.
                if (i == 1) {
                    if (!archivo.seek(0)) Fallo(plat::err::InputPastEnd);
                    posicion =
                        static_cast<int64_t>(plat::leadingNumber(QString::fromLatin1(archivo.read(10))));
                }
                if (!archivo.seek(posicion)) Fallo(plat::err::InputPastEnd);
                {
                    // The block ends before the member is used because QFile closes its file on
                    // leaving it, and the steps below must find all of it on disk.
                    QFile corte(miembro);
                    if (!corte.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fallo(plat::err::PathFileAccess);
                    // A member of 150000 bytes is copied as 65536, 65536 and 18928. An empty read
                    // with bytes still due means the archive has ended or cannot be read; without
                    // that test the loop would never finish. A member of length 0 makes an empty
                    // file.
                    for (int64_t resto = n; resto > 0;) {
                        const QByteArray bloque = archivo.read(std::min(resto, kBloqueCorte));
                        if (bloque.isEmpty()) Fallo(plat::err::InputPastEnd);
                        errno = 0;
                        if (corte.write(bloque) != bloque.size()) F::FalloEscritura(errno);
                        resto -= bloque.size();
                    }
                    errno = 0;
                    if (!corte.flush()) F::FalloEscritura(errno);
                }
                posicion += n;
                if (p_booVerificar) {
                    if (!booCompararBD(miembro, destino, tamPlano)) fallo = true;
                    continue;
                }
                QString copia;
                if (!booAceptarContenido(p_strArchivo, miembro, tamPlano, copia)) {
                    // A member that was not accepted, be it damaged, of another exercise or
                    // declined by the user, leaves its data file untouched and counts as a
                    // cancellation, not as a failure: the result can still be true, and the loop
                    // goes on with the next member.
                    p_booCancelado = true;
                    continue;
                }
                if (!booColocarFichero(destino, copia)) fallo = true;
            }
        }))
        fallo = true;
    return !fallo;
}

// ---------------------------------------------------------------- restore

bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado) {
    bool resultado = true;
    if (!plat::trap(QStringLiteral("Restaurar"), [&] {
            p_booCancelado = false;
            F_ELEGIR dialogo(QApplication::activeWindow());
            dialogo.strIdioma = strIdioma;
            dialogo.strPathDefecto = strCarpetaDialogos();
            dialogo.AddExtension(QStringLiteral("*") + QStringLiteral(".OZK"),
                                 QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun-kopia"));
            dialogo.exec();
            if (!dialogo.booAceptar) {
                p_booCancelado = true;
                return;
            }
            resultado = booRestaurarCopia(dialogo.strArchivoEscogido(), p_booCancelado);
        }))
        resultado = false;
    return resultado;
}

// If a member cannot be put in place, the ones already replaced are put back: with three members
// and a failure at the third, the second is undone and then the first. The list of replacements is
// emptied at the start, so that nothing from an earlier run is undone, and again once
// DeshacerReemplazos has used it.
bool clsGestorCopiaSeguridad::booRestaurarCopia(const QString& p_strArchivo, bool& p_booCancelado) {
    plat::BusyCursor reloj;
    if (plat::trimBlanks(p_strArchivo).isEmpty()) return false;
    bool correcto = false;
    m_Reemplazos.clear();
    plat::trap(QStringLiteral("Restaurar"), [&] {
        m_colCabeceras.clear();
        if (!booRecuperarCabeceras(p_strArchivo)) return;
        // p_booCancelado is first written here, after the header has been read, so the caller has
        // to give it a value beforehand.
        correcto = booRecomponerFicheros(p_strArchivo, false, p_booCancelado);
    });
    if (!correcto) DeshacerReemplazos();
    m_Reemplazos.clear();
    LimpiarTemporales();
    return correcto;
}

// Decides whether a member may replace current data, without touching that data: it works on an
// expanded temporary copy, whose path goes back in p_strCopia. Each test that fails returns early,
// so aceptado is set only at the end. On refusal the path is emptied, so that the caller is not
// left with that of a rejected copy.
bool clsGestorCopiaSeguridad::booAceptarContenido(const QString& p_strArchivo, const QString& p_strMiembro,
                                                  int64_t p_lngTamOrig, QString& p_strCopia) {
    bool aceptado = false;
    plat::trap(QStringLiteral("Aceptar Contenido"), [&] {
        p_strCopia = strTemporal();
        if (!booDescomprimirFichero(p_strCopia, p_strMiembro, p_lngTamOrig)) return;
        // A member that expanded whole but does not begin as a database
        // does is a damaged one, not a database of another exercise.
        if (!BFG_BAS::booEsBaseDatos(p_strCopia)) {
            MensajeOZK(
                QStringLiteral("La copia de seguridad '") + p_strArchivo +
                    QStringLiteral("' está dañada: la cabecera de la base de datos que contiene no es la "
                                   "de una base de datos, y no se ha recuperado. Los datos actuales no "
                                   "han cambiado."),
                QStringLiteral("'") + p_strArchivo +
                    QStringLiteral("' segurtasun-kopia hondatuta dago: daukan datu-basearen goiburua ez da "
                                   "datu-base batena, eta ez da berreskuratu. Oraingo datuak ez dira "
                                   "aldatu."));
            return;
        }
        // The quick check of the exercise's database below reads its pages,
        // not whether its indexes still find its rows.
        if (BFG_BAS::booEsBaseDatos(p_strCopia)) {
            const QStringList problemas = BFG_BAS::ProblemasIntegridad(p_strCopia);
            if (!problemas.isEmpty()) {
                MensajeOZK(QStringLiteral("La copia de seguridad está dañada: la base de datos que contiene no "
                                          "está entera y no se ha recuperado. Los datos actuales no han "
                                          "cambiado.\n\n") +
                               problemas.first(),
                           QStringLiteral("Segurtasun-kopia hondatuta dago: daukan datu-basea ez dago osorik, "
                                          "eta ez da berreskuratu. Oraingo datuak ez dira aldatu.\n\n") +
                               problemas.first());
                return;
            }
        }
        if (!BFG_BAS::booComprobarBaseDatos(p_strCopia, 2, kConsultaEjercicio)) {
            MensajeOZK(QStringLiteral(
                           "No se recuperarán los datos por no ser una copia de seguridad de este ejercicio"),
                       QStringLiteral("Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak "
                                      "segurtasun-kopia"));
            return;
        }
        // Without queries there is no report to show, and the copy is accepted without asking.
        // Otherwise the user has the last word, and declining ends the method without a message.
        if (!colConsultas.isEmpty()) {
            // The arrow while the user reads the report.
            const plat::BusyCursor flecha(Qt::ArrowCursor);
            ClsLLamarInforme informe;
            informe.strBDL = strBDLectura;
            informe.strConfiguracion = strFIni;
            informe.strRutaCs = p_strArchivo;
            informe.strIdioma = strIdioma;
            informe.strBDE = p_strCopia;
            for (const QString& consulta : colConsultas) informe.booAgregarConsultas(consulta);
            informe.MostrarFormularioInforme();
            if (!informe.booAceptar) return;
        }
        aceptado = true;
    });
    if (!aceptado) p_strCopia.clear();
    return aceptado;
}

bool clsGestorCopiaSeguridad::booDescomprimirFichero(const QString& p_strDestino, const QString& p_strMiembro,
                                                     int64_t p_lngTamOrig) {
    bool descomprimido = false;
    plat::trap(QStringLiteral("Descomprimir fichero"), [&] {
        // A member must expand to the length its line gives, and never beyond.
        packaging::clsCompresorPkware compresor;
        // The length is given to the extraction and tested again afterwards, because an expansion
        // may end well and still be short: a member listed with 4096 that yields 4000 is refused.
        const bool expandido = compresor.bPKWExtract(p_strMiembro, p_strDestino, p_lngTamOrig);
        descomprimido = expandido && F::lngLongitud(p_strDestino) == p_lngTamOrig;
        if (!descomprimido) {
            // A file that could not be read or written names itself; the
            // member's own damage is the archive's.
            const QString motivo =
                expandido || compresor.booDanado()
                    ? strTexto(
                          QStringLiteral("La copia de seguridad está dañada: un fichero que contiene no se "
                                         "puede descomprimir entero."),
                          QStringLiteral(
                              "Segurtasun-kopia hondatuta dago: daukan fitxategi bat ezin da osorik "
                              "deskonprimatu."))
                    : compresor.strMotivo();
            MensajeOZK(QStringLiteral("No se ha podido descomprimir el fichero") + conMotivo(motivo),
                       QStringLiteral("Fitxategia ezin izan da deskonprimatu") + conMotivo(motivo));
        }
    });
    return descomprimido;
}

// The order matters. A change left half done is dealt with first, so that the safety copy holds
// consistent data; the copy is taken before anything is overwritten; and the journal goes aside
// last, before the new file arrives. An exception from any of these leaves the trap before the
// data file is replaced. A destination that does not exist needs none of them.
bool clsGestorCopiaSeguridad::booColocarFichero(const QString& p_strDestino, const QString& p_strCopia) {
    bool colocado = false;
    plat::trap(QStringLiteral("Descomprimir fichero"), [&] {
        QString seguridad;
        if (F::booExisteArchivo(p_strDestino)) {
            DeshacerCambioAMedias(p_strDestino);
            booCopiaDeSeguridad(p_strDestino, seguridad);
            ApartarDiario(p_strDestino, seguridad);
        }
        // The checked copy goes in whole or not at all.
        QString motivo;
        if (!common::BFG_FIC::booCopiarFicheroSinAviso(p_strCopia, enDisco(p_strDestino), true, &motivo)) {
            MensajeOZK(QStringLiteral("No se ha podido descomprimir el fichero") + conMotivo(motivo),
                       QStringLiteral("Fitxategia ezin izan da deskonprimatu") + conMotivo(motivo));
            return;
        }
        // Noted only after the copy has succeeded, so a failed one is not undone. An empty
        // strSeguridad means there was no file before, which DeshacerReemplazos takes as an order
        // to delete the new one.
        m_Reemplazos.push_back({p_strDestino, seguridad});
        colocado = true;
    });
    return colocado;
}

void clsGestorCopiaSeguridad::DeshacerCambioAMedias(const QString& p_strDestino) {
    const QString destino = enDisco(p_strDestino);
    // QFileInfo gives size 0 for a missing file, so one test covers both a journal that is absent
    // and one that is empty.
    if (QFileInfo(plat::jet::journalOf(destino)).size() <= 0 || !esBaseDatos(destino)) return;
    // Opening it plays the journal back; a file too damaged to open after
    // that keeps whatever is left of its journal for ApartarDiario.
    plat::quietly([&] { plat::jet::Database::open(destino, true, false)->close(); });
}

void clsGestorCopiaSeguridad::ApartarDiario(const QString& p_strDestino, const QString& p_strSeguridad) {
    const QString diario = plat::jet::journalOf(enDisco(p_strDestino));
    if (!QFileInfo::exists(diario)) return;
    // Beside its safety copy the journal still belongs to the file it was
    // written for; beside the restored file it would be played back onto it.
    const QString apartado = plat::jet::journalOf(enDisco(p_strSeguridad));
    // QFile::rename does not overwrite, so a journal left under that name from before is removed
    // first.
    QFile::remove(apartado);
    // Throwing here stops booColocarFichero before it copies, since a journal still beside the
    // data file would be applied to the restored one.
    if (!QFile::rename(diario, apartado))
        throw plat::Error(strTexto(QStringLiteral("No se ha podido apartar el archivo '") + diario +
                                       QStringLiteral("', que dejó un cambio sin terminar, y no se ha recuperado "
                                                      "la copia de seguridad para que ese archivo no la dañe."),
                                   QStringLiteral("Ezin izan da '") + diario +
                                       QStringLiteral("' fitxategia alde batera utzi (amaitu gabeko aldaketa "
                                                      "batek utzi zuen), eta ez da segurtasun-kopia "
                                                      "berreskuratu, fitxategi horrek hondatu ez dezan.")),
                          plat::err::PathFileAccess);
}

// Returns nothing: success is a name in p_strSeguridad, and failure throws, which keeps the caller
// from overwriting a file that has no copy.
void clsGestorCopiaSeguridad::booCopiaDeSeguridad(const QString& p_strDestino, QString& p_strSeguridad) {
    const QString carpeta = common::BFG_FIC::strComponerRuta(common::BFG_FIC::strExtraerRuta(p_strDestino),
                                                             QStringLiteral("_bak"));
    F::CrearCarpeta(carpeta);
    const QString base = F::strNombreSinExtension(p_strDestino);
    // A safety copy cut short by a killed restore lies under its copy's
    // hidden temporary name and would stay there for good.
    plat::temporaries::removeLeftovers(
        enDisco(carpeta), QRegularExpression(QStringLiteral("^\\.") + QRegularExpression::escape(base) +
                                                 QStringLiteral("[0-9]+\\.BAK\\.[A-Za-z0-9]{6}\\.tmp~$"),
                                             QRegularExpression::CaseInsensitiveOption));
    // Takes the first free number, so earlier safety copies are kept: with DATOS1.BAK and
    // DATOS2.BAK in _bak, DATOS.MDB goes to DATOS3.BAK. A number freed by deleting a copy is used
    // again, so the highest number is not always the newest.
    for (int n = 1; n <= A::kMaxMiembros; ++n) {
        const QString candidata =
            common::BFG_FIC::strComponerRuta(carpeta, base + QString::number(n) + QStringLiteral(".BAK"));
        if (F::booExisteArchivo(candidata)) continue;
        QString error;
        if (!common::BFG_FIC::booCopiarFicheroSinAviso(enDisco(p_strDestino), enDisco(candidata), false,
                                                       &error))
            throw plat::Error(error, plat::err::PathFileAccess);
        p_strSeguridad = candidata;
        return;
    }
    throw plat::Error(QStringLiteral("No queda ningún número libre para guardar aparte '") + p_strDestino +
                          QStringLiteral("' en la carpeta _bak."),
                      plat::err::FileExists);
}

// Goes backwards so that a file replaced twice ends as it was at first: the second safety copy
// holds the first restored content, and the first holds the original. Each undo is guarded on its
// own, so one that fails does not stop the others. The safety copies stay in _bak.
void clsGestorCopiaSeguridad::DeshacerReemplazos() {
    for (auto r = m_Reemplazos.rbegin(); r != m_Reemplazos.rend(); ++r)
        plat::quietly([&] {
            if (r->strSeguridad.isEmpty())
                QFile::remove(enDisco(r->strDestino));
            else
                common::BFG_FIC::booCopiarFicheroSinAviso(enDisco(r->strSeguridad), enDisco(r->strDestino),
                                                          true);
        });
}

}  // namespace backup
