/*
 * Builds the filing archive: a tagged text with a keyed digest in its header, packed as one zip
 * member. booCargarFormato has to run first, because sections are generated from the layouts it
 * stores by name. Each AddDeclaracion then appends a DECLAR element to a work file and a Bloque to
 * m_bloques, whose record lines lie in a second work file or stay with the caller.
 * booGenerarFichero joins it all as a list of pieces and walks it twice through booRecorrer, for
 * the digest and for the writing, so both walks must give the same bytes.
 */
#include "packaging/clsGestor_XML.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/FuncConversionYColecciones.h"
#include "packaging/clsOzkMD5.h"
#include "platform/Codec.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "platform/zip/Zip.h"

namespace packaging {

namespace {

// Fields of a format line: the section name at index 0 and the nine that AgregarElementoFormato
// reads at 1 to 9.
constexpr int kCamposFormato = 10;
constexpr int kMaxContador = 32767;  // block numbers and positions are 16-bit counters
// Stretches are copied in pieces of this size, so a large work file is never held whole in memory.
constexpr qint64 kBloqueCopia = 64 * 1024;

void caja(const QString& texto, const QString& titulo) {
    plat::msgBox(texto, plat::mb::Information, titulo);
}

// Thrown where a counter passes kMaxContador. The calls stand inside traps, which turn it into a
// message and a failed step.
[[noreturn]] void desbordamiento() {
    throw plat::Error(plat::err::description(plat::err::Overflow), plat::err::Overflow);
}

// Values and record lines go in exactly as received: the authority's reader
// takes these bytes, and the record lines keep their fixed widths. Attribute
// values are the format's own names and numbers.
QString atributo(const QString& nombreIgual, const QString& valor) {
    // The caller supplies the equals sign: "ORDEN=" and "7" give a blank followed by ORDEN='7'.
    return QLatin1Char(' ') + nombreIgual + QLatin1Char('\'') + valor + QLatin1Char('\'');
}
QString abre(const QString& nombre, const QString& atributos = QString()) {
    return QLatin1Char('<') + nombre + atributos + QLatin1Char('>');
}
QString cierra(const QString& nombre) {
    return QStringLiteral("</") + nombre + QLatin1Char('>');
}
QString vacia(const QString& nombre, const QString& atributos = QString()) {
    return QLatin1Char('<') + nombre + atributos + QStringLiteral(" />");
}

// abre("SUBREG", atributo("ORDEN=", n)) + linea + cierra("SUBREG") and its
// line end, put in one piece after what `p_destino` holds.
void anadirSubreg(QByteArray& p_destino, qsizetype p_orden, QByteArrayView p_linea) {
    static constexpr char kAbre[] = "<SUBREG ORDEN='";
    static constexpr char kCierra[] = "</SUBREG>\r\n";
    // Room for any count: the largest 64-bit value has 19 decimal digits.
    char cifras[24];
    char* const fin = cifras + sizeof cifras;
    char* c = fin;
    // Digits are written backwards from the end of the buffer: 120 stores 0, then 2, then 1, and c
    // ends on the 1. The c == fin test makes zero still give one digit.
    for (qsizetype n = p_orden; n > 0 || c == fin; n /= 10) *--c = char('0' + n % 10);
    const qsizetype antes = p_destino.size();
    // Grown once to the exact final size. The 2 is for the quote and the bracket that end the
    // opening tag, and each sizeof less 1 leaves out the literal's closing zero. Order 7 with a
    // 10-byte line adds 15 + 1 + 2 + 10 + 11 = 39 bytes.
    p_destino.resize(antes + qsizetype(sizeof kAbre - 1) + (fin - c) + 2 + p_linea.size() +
                     qsizetype(sizeof kCierra - 1));
    // Taken after the resize, which may move the buffer and would leave an earlier pointer
    // dangling.
    char* d = p_destino.data() + antes;
    d = std::copy(kAbre, kAbre + sizeof kAbre - 1, d);
    d = std::copy(c, fin, d);
    *d++ = '\'';
    *d++ = '>';
    d = std::copy(p_linea.begin(), p_linea.end(), d);
    std::copy(kCierra, kCierra + sizeof kCierra - 1, d);
}

// Turns typed values into texts under the same keys. Object values are left out, so a format
// element that points at one is treated like a key that is not there.
ValoresMAC comoTextos(const recordformat::Valores& valores) {
    ValoresMAC textos;
    for (int i = 1; i <= valores.count(); ++i) {
        const plat::Value& v = valores.item(i);
        if (v.is(plat::VType::Object)) continue;
        textos.tryAdd(recordformat::textoValor(v), valores.keyAt(i));
    }
    return textos;
}

}  // namespace

// Lines in the ANSI code page, appended to a file or gathered in memory.
class clsGestor_XML::Salida {
  public:
    // Opens for appending, so successive declarations pile up in the same work file. A failure is
    // remembered as well as shown, which lets AddDeclaracion stop drawing lines.
    bool abrir(const QString& ruta) {
        m_file.setFileName(plat::paths::normalize(ruta));
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            caja(plat::err::description(plat::err::PathFileAccess), QStringLiteral("Abrir fichero"));
            m_fallo = true;
            return false;
        }
        return true;
    }
    // The lines go to `destino` instead of a file.
    void enMemoria(QByteArray* destino) { m_memoria = destino; }
    // Without finDeLinea the CR LF is left off. With a memory target the file is not touched and
    // m_fallo cannot be set here.
    void linea(const QString& texto, bool finDeLinea = true) {
        if (m_memoria) {
            plat::encodeAppend(*m_memoria, texto);
            if (finDeLinea) m_memoria->append("\r\n", 2);
            return;
        }
        const QByteArray b = plat::encode(texto);
        // The line and its end go one after the other into the file's buffer.
        if (!m_file.isOpen() || m_file.write(b) != b.size() || (finDeLinea && m_file.write("\r\n", 2) != 2)) {
            caja(plat::err::description(m_file.isOpen() ? plat::err::DeviceIO : plat::err::BadFileName), QStringLiteral("Escribir linea"));
            m_fallo = true;
        }
    }
    // Bytes already in the code page, as they are.
    void bytes(const QByteArray& b) {
        // m_memoria is not looked at, so this serves only a Salida opened on a file.
        if (!m_file.isOpen() || m_file.write(b) != b.size()) {
            caja(plat::err::description(m_file.isOpen() ? plat::err::DeviceIO : plat::err::BadFileName), QStringLiteral("Escribir linea"));
            m_fallo = true;
        }
    }
    // Flushes by hand so that a refusal of the bytes still buffered is noticed before closing. A
    // file that is not open is passed over, so a second call does nothing.
    void cerrar() {
        if (!m_file.isOpen()) return;
        if (!m_file.flush()) {
            caja(plat::err::description(plat::err::DeviceIO), QStringLiteral("Cerrar fichero"));
            m_fallo = true;
        }
        m_file.close();
    }
    // Nothing resets the flag: one failed step marks this writer for the rest of its life.
    bool fallo() const { return m_fallo; }

  private:
    QFile m_file;
    QByteArray* m_memoria = nullptr;
    bool m_fallo = false;
};

// A piece of the inner text: bytes of its own, or a stretch of a work file
// where it lies.
struct clsGestor_XML::Trozo {
    // booRecorrer tests bloque first, then fichero, and takes texto when both are null. The two
    // pointers are not owned: the open files and m_bloques must outlive the list of pieces.
    QByteArray texto;
    QFile* fichero = nullptr;
    qint64 desde = 0;
    qint64 bytes = 0;
    // A block whose lines its caller keeps.
    const Bloque* bloque = nullptr;
};

// The declarations file is made here and every AddDeclaracion appends to it. Its name is empty
// when none could be made, which is why the destructor tests it.
clsGestor_XML::clsGestor_XML()
    : strOZKNET(plat::paths::join(plat::paths::programFolder(), QStringLiteral("OZKNET.TXT"))) {
    m_declaraciones = m_temporal.strCrear();
}

clsGestor_XML::~clsGestor_XML() {
    if (!m_declaraciones.isEmpty()) QFile::remove(m_declaraciones);
    QuitarRegistros();
}

// Drops the record file and the blocks together, because a block's offsets mean nothing without
// that file.
void clsGestor_XML::QuitarRegistros() {
    if (!m_registros.isEmpty()) QFile::remove(m_registros);
    m_registros.clear();
    m_bloques.clear();
    m_falloRegistros = false;
}

// Splits a line at the bars, dropping tabs and line ends, trimming each field and padding with
// empty ones up to p_intNumero. "A| 5||x" gives A, 5, an empty field and x, then six more empty
// ones when ten are asked for.
bool clsGestor_XML::booDescomponerRegistro(const QString& p_strLinea, QStringList* p_campos,
                                           int p_intNumero) const {
    try {
        p_campos->clear();
        QString actual;
        for (QChar c : p_strLinea) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) continue;
            if (c == QLatin1Char('|')) {
                p_campos->append(plat::trimBlanks(actual));
                actual.clear();
            } else {
                actual += c;
            }
        }
        // Text after the last bar counts only when there is some, so "A|B" and "A|B|" both give
        // two fields before the padding.
        if (!actual.isEmpty()) p_campos->append(plat::trimBlanks(actual));
        while (p_campos->size() < p_intNumero) p_campos->append(QString());
        return true;
    } catch (const std::exception& e) {
        caja(plat::faultText(e), QStringLiteral("DescomponerRegistro"));
        return false;
    }
}

// Each field is converted in a trap of its own: one that fails is shown and keeps its default, the
// others are still read, and the element is appended in any case, so the section keeps its number
// and order of elements.
void clsGestor_XML::AgregarElementoFormato(QList<clsCampo_XML>& seccion, const QStringList& campos) const {
    clsCampo_XML campo;
    const QString titulo = QStringLiteral("Agregar Elemento Formato");
    plat::trap(titulo, [&] { campo.strNombre = campos.value(1); });
    plat::trap(titulo, [&] { campo.lngContador = plat::roundToLong(plat::leadingNumber(campos.value(2))); });
    plat::trap(titulo, [&] { campo.strVDefecto = campos.value(3); });
    plat::trap(titulo, [&] { campo.strObjeto = campos.value(4); });
    plat::trap(titulo, [&] { campo.strPropiedad = campos.value(5); });
    plat::trap(titulo,
         [&] { campo.booTratable = plat::upper(plat::trimBlanks(campos.value(6))) == QLatin1String("S"); });
    plat::trap(titulo,
         [&] { campo.booImprimible = plat::upper(plat::trimBlanks(campos.value(7))) == QLatin1String("S"); });
    plat::trap(titulo, [&] { campo.strFTO_XML = campos.value(8); });
    plat::trap(titulo, [&] { campo.lngLongitud = plat::roundToLong(plat::leadingNumber(campos.value(9))); });
    seccion.append(campo);
}

bool clsGestor_XML::booCargarFormato(const QString& p_strNF) {
    const QString titulo = QStringLiteral("Cargar formatos");
    QFile f(plat::paths::normalize(p_strNF));
    if (!f.open(QIODevice::ReadOnly)) {
        caja(plat::err::description(f.exists() ? plat::err::PathFileAccess : plat::err::FileNotFound), titulo);
        return false;
    }
    const QStringList lineas = plat::splitLines(f.readAll(), plat::LineEnds::CrLfOrLf);
    f.close();
    return plat::trap(titulo, [&] {
        bool empezada = false;
        QString nombre;
        QList<clsCampo_XML> seccion;
        // A section is stored when the next one begins; one with no name is dropped.
        auto guardar = [&] {
            if (empezada && !nombre.isEmpty()) m_formato.add(seccion, nombre);
        };
        for (const QString& linea : lineas) {
            QStringList campos;
            if (!booDescomponerRegistro(linea, &campos, kCamposFormato)) continue;
            // Only adjacent lines with the same first field form a section: RI, RI, R0 gives RI
            // with two elements and R0 with one. A blank line has an empty name, so it ends the
            // current section and is itself dropped.
            if (!empezada || campos[0] != nombre) {
                guardar();
                nombre = campos[0];
                seccion.clear();
                empezada = true;
            }
            AgregarElementoFormato(seccion, campos);
        }
        // No later section follows the last one to have it stored, so it is stored here.
        guardar();
    });
}

// Counter 12 is looked up as "K_12". When the key is missing, *valor is left as it was, and the
// caller clears it.
bool clsGestor_XML::booObtenerValor(const ValoresMAC& valores, int32_t contador, QString* valor) const {
    const QString* v = valores.find(QStringLiteral("K_") + QString::number(contador));
    if (!v) return false;
    *valor = *v;
    return true;
}

// The plain form uses the element's own name as the tag; the other writes a CMP tag with the name
// in ID and the two flags as S or N. A value of blanks alone counts as empty and gives a
// self-closing tag, while any other keeps its leading and trailing blanks.
QString clsGestor_XML::strFormarLineaXML(const clsCampo_XML& campo, const QString& valor, Forma forma) const {
    QString linea;
    plat::trap(QStringLiteral("Formar linea XML"), [&] {
        const bool vacio = plat::trimBlanks(valor).isEmpty();
        if (forma == Forma::Plana) {
            linea = vacio ? vacia(campo.strNombre)
                          : abre(campo.strNombre) + valor + cierra(campo.strNombre);
        } else {
            const QString atributos =
                atributo(QStringLiteral("ID="), campo.strNombre) +
                atributo(QStringLiteral("IMP="), campo.booImprimible ? u"S"_qs : u"N"_qs) +
                atributo(QStringLiteral("PRC="), campo.booTratable ? u"S"_qs : u"N"_qs);
            const QString cmp = QStringLiteral("CMP");
            linea = vacio ? vacia(cmp, atributos) : abre(cmp, atributos) + valor + cierra(cmp);
        }
    });
    return linea;
}

// Makes one line per element of the section, choosing the value in a fixed order: the default in
// strVDefecto, then the reserved names FCREAC, HCREAC and HASH, then the lookup by counter. A
// default of "X" therefore wins over whatever the data holds under that counter. A value that
// fails is shown and the element comes out empty, so no line goes missing.
QStringList clsGestor_XML::booGenerarSeccion(const QString& seccion, const ValoresMAC* valores, Forma forma,
                                             const QString& hash) const {
    QStringList lineas;
    const QList<clsCampo_XML>* campos = m_formato.find(seccion);
    if (!campos) {
        caja(QStringLiteral("No se encuentra la sección '%1' en el formato.").arg(seccion),
             QStringLiteral("Generar sección"));
        // With no lines, EscribirSeccion still writes the section's opening and closing tags
        // around nothing.
        return lineas;
    }
    for (const clsCampo_XML& campo : *campos) {
        QString valor;
        plat::trap(QStringLiteral("Generar sección"), [&] {
            const QString defecto = plat::trimBlanks(campo.strVDefecto);
            if (defecto == QLatin1String("V")) {
                valor.clear();
            } else if (!defecto.isEmpty()) {
                valor = defecto;
            } else if (campo.strNombre == QLatin1String("FCREAC")) {
                valor = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
            } else if (campo.strNombre == QLatin1String("HCREAC")) {
                valor = QTime::currentTime().toString(QStringLiteral("HHmmss"));
            } else if (campo.strNombre == QLatin1String("HASH")) {
                // booCrearFichero is the one caller that passes a digest, for section RC. A HASH
                // element in another section is reported and written empty.
                if (hash.isEmpty())
                    throw plat::Error(QStringLiteral("No hay resumen para el elemento HASH de la sección ") +
                                      seccion);
                valor = hash;
            } else if (!valores || !booObtenerValor(*valores, campo.lngContador, &valor)) {
                valor.clear();
                if (!booDesarrollo)
                    plat::msgBox(QStringLiteral("Elemento no tratado:") + campo.strNombre, plat::mb::OkOnly,
                                 QStringLiteral("Generar Sección"));
            }
        });
        lineas << strFormarLineaXML(campo, valor, forma);
    }
    return lineas;
}

// etiqueta is the tag written and seccion the name looked up in the format; the two differ when
// several sections share one tag.
void clsGestor_XML::EscribirSeccion(Salida& out, const QString& etiqueta, const QString& seccion,
                                    const ValoresMAC* valores, Forma forma, const QString& hash) const {
    const QStringList lineas = booGenerarSeccion(seccion, valores, forma, hash);
    plat::trap(QStringLiteral("Escribir sección"), [&] {
        out.linea(abre(etiqueta));
        for (const QString& l : lineas) out.linea(l);
        out.linea(cierra(etiqueta));
    });
}

// Presents the collection as a line source. The index starts at 0 and is raised before each read
// because items count from 1. A null collection gives a declaration with no record lines.
void clsGestor_XML::AddDeclaracion(const ValoresMAC& p_Datos, plat::CollectionPtr<QString> p_colPDF,
                                   bool p_booPresentador) {
    qsizetype i = 0;
    AddDeclaracion(
        p_Datos,
        [&](QString& linea) {
            if (!p_colPDF || i >= p_colPDF->count()) return false;
            linea = p_colPDF->item(++i);
            return true;
        },
        p_booPresentador);
}

// Encodes each text line into the code page for the byte form. The view passed on points into one
// buffer that the next line overwrites, so the receiver must be done with a line before it asks
// for another.
void clsGestor_XML::AddDeclaracion(const ValoresMAC& p_Datos, const FuenteRegistros& p_siguiente,
                                   bool p_booPresentador) {
    QString linea;
    QByteArray bytes;
    AddDeclaracion(
        p_Datos,
        [&](QByteArrayView& p_linea) {
            if (!p_siguiente(linea)) return false;
            bytes.resize(0);
            plat::encodeAppend(bytes, linea);
            p_linea = bytes;
            return true;
        },
        p_booPresentador);
}

// Appends the DECLAR element, with its RI section and the section named by strNomRegistroP. It
// must run before the new block is appended, because the number is worked out from the blocks
// already there.
void clsGestor_XML::EscribirDeclaracion(const ValoresMAC& p_Datos, bool p_booPresentador) {
    const QString titulo = QStringLiteral("Añadir declaración");
    Salida out;
    out.abrir(m_declaraciones);
    plat::trap(titulo, [&] {
        // With two blocks stored, the next declaration is number 2 with a presenter and 3 without,
        // since the presenter's own block takes 0. booGenerarFichero numbers the REG elements by
        // the same rule, so p_booPresentador must be the same in all these calls or the two
        // numberings part.
        const qsizetype n = m_bloques.size() + (p_booPresentador ? 0 : 1);
        if (n > kMaxContador) desbordamiento();
        out.linea(abre(QStringLiteral("DECLAR"), atributo(QStringLiteral("NAME="), QString::number(n))));
    });
    plat::trap(titulo,
         [&] { EscribirSeccion(out, QStringLiteral("RI"), QStringLiteral("RI"), &p_Datos, Forma::Plana); });
    plat::trap(titulo, [&] {
        // Sections whose names begin with RP share the tag RP, but are still looked up by their
        // full name.
        const QString etiqueta = strNomRegistroP.left(2) == QLatin1String("RP") ? u"RP"_qs : strNomRegistroP;
        EscribirSeccion(out, etiqueta, strNomRegistroP, &p_Datos, Forma::Atributos);
    });
    plat::trap(titulo, [&] {
        out.linea(cierra(QStringLiteral("DECLAR")));
        out.cerrar();
    });
}

// Draws all the lines now and stores them, already tagged as SUBREG, in the record file that the
// blocks share. The block keeps just the line count and the place and length of its stretch.
void clsGestor_XML::AddDeclaracion(const ValoresMAC& p_Datos, const FuenteBytes& p_siguiente,
                                   bool p_booPresentador) {
    EscribirDeclaracion(p_Datos, p_booPresentador);
    plat::trap(QStringLiteral("Añadir declaración"), [&] {
        // Made by the first block that needs it, and again after QuitarRegistros has cleared the
        // name.
        if (m_registros.isEmpty()) m_registros = m_temporal.strCrear();
        Bloque bloque;
        // The file is opened for appending, so its present size is where this block starts: after
        // a first block of 500 bytes the second begins at 500. This holds because the earlier
        // writer was closed, with nothing left in its buffer.
        bloque.desde = QFileInfo(m_registros).size();
        Salida registros;
        registros.abrir(m_registros);
        QByteArrayView linea;
        QByteArray subreg;
        try {
            while (!registros.fallo() && p_siguiente(linea)) {
                // Counting goes on past the limit: a source of 32768 lines leaves 32768 here with
                // 32767 written, and booGenerarFichero sees the excess in the count.
                ++bloque.lineas;
                // Past the counter's range the block is refused when the file is made.
                if (bloque.lineas <= kMaxContador) {
                    subreg.resize(0);
                    anadirSubreg(subreg, bloque.lineas, linea);
                    registros.bytes(subreg);
                }
            }
        } catch (...) {
            // When the source throws, the DECLAR element is already written, so a block is still
            // appended to keep both numberings in step. Closing comes before measuring, or the
            // bytes still buffered would be missing from the size.
            registros.cerrar();
            bloque.bytes = QFileInfo(m_registros).size() - bloque.desde;
            m_bloques.append(bloque);
            throw;
        }
        registros.cerrar();
        // Lines that did not reach the work file would be missing from the file made.
        if (registros.fallo()) m_falloRegistros = true;
        bloque.bytes = QFileInfo(m_registros).size() - bloque.desde;
        m_bloques.append(bloque);
    });
}

// Stores the opener without drawing a line. booRecorrerBloque calls it once per walk, so what it
// refers to must stay valid until booGenerarFichero returns, and each opening must start again at
// the first line and give the same lines.
void clsGestor_XML::AddDeclaracion(const ValoresMAC& p_Datos, AbrirFuente p_abrir, bool p_booPresentador) {
    EscribirDeclaracion(p_Datos, p_booPresentador);
    Bloque bloque;
    bloque.fuente = std::move(p_abrir);
    m_bloques.append(std::move(bloque));
}

void clsGestor_XML::AddDeclaracion(const recordformat::Valores& p_Datos,
                                   plat::CollectionPtr<QString> p_colPDF, bool p_booPresentador) {
    AddDeclaracion(comoTextos(p_Datos), std::move(p_colPDF), p_booPresentador);
}

bool clsGestor_XML::booGenerarFichero(const QString& p_strFichero, const recordformat::Valores& p_colDatos,
                                      bool p_booPresentador) {
    return booGenerarFichero(p_strFichero, comoTextos(p_colDatos), p_booPresentador);
}

// Opens the block's source afresh and passes its lines on as SUBREG elements, gathered into pieces
// of about 64 KB so that p_destino is not called for every line. p_lineas counts all lines drawn,
// including those past the limit.
bool clsGestor_XML::booRecorrerBloque(const Bloque& p_bloque,
                                      const std::function<void(const char*, qint64)>& p_destino,
                                      qsizetype& p_lineas) {
    p_lineas = 0;
    try {
        const FuenteBytes siguiente = p_bloque.fuente();
        QByteArray trozo;
        // The extra 1024 bytes let a line of ordinary length cross the 64 KB mark without the
        // buffer growing.
        trozo.reserve(kBloqueCopia + 1024);
        QByteArrayView linea;
        while (siguiente && siguiente(linea)) {
            // Past the counter's range only counted: the block is refused.
            if (++p_lineas > kMaxContador) continue;
            anadirSubreg(trozo, p_lineas, linea);
            if (trozo.size() >= kBloqueCopia) {
                p_destino(trozo.constData(), trozo.size());
                trozo.resize(0);
            }
        }
        if (!trozo.isEmpty()) p_destino(trozo.constData(), trozo.size());
    } catch (...) {
        // The first exception is kept, and booGenerarFichero rethrows it after its clean-up, so
        // the caller gets its own source's error.
        if (!m_falloFuente) m_falloFuente = std::current_exception();
        return false;
    }
    return true;
}

// Sends the pieces to p_destino in order and gives false as soon as one cannot be read whole.
// p_lineas receives one count for each block with a source; stretches of a work file add none,
// since their lines were counted when stored.
bool clsGestor_XML::booRecorrer(const std::vector<Trozo>& p_trozos,
                                const std::function<void(const char*, qint64)>& p_destino,
                                std::vector<qsizetype>& p_lineas) {
    p_lineas.clear();
    QByteArray trozo;
    for (const Trozo& t : p_trozos) {
        if (t.bloque) {
            qsizetype lineas = 0;
            if (!booRecorrerBloque(*t.bloque, p_destino, lineas)) return false;
            p_lineas.push_back(lineas);
            continue;
        }
        if (!t.fichero) {
            p_destino(t.texto.constData(), t.texto.size());
            continue;
        }
        if (!t.fichero->seek(t.desde)) return false;
        for (qint64 quedan = t.bytes; quedan > 0;) {
            // A stretch of 150000 bytes is asked for as 65536, 65536 and 18928. A short read is
            // fine, because quedan goes down by what was really read.
            trozo.resize(std::min(quedan, kBloqueCopia));
            const qint64 n = t.fichero->read(trozo.data(), trozo.size());
            // Nothing read while bytes are still due means the file is shorter than recorded, and
            // going on would give a cut text or an endless loop.
            if (n <= 0) return false;
            p_destino(trozo.constData(), n);
            quedan -= n;
        }
    }
    return true;
}

// Lays out the inner text as section R0, the declarations inside RD and one REG per block inside
// DATOS, then takes its digest and has booCrearFichero write the archive. Each return drops the
// blocks and the record file, whether or not an archive was made.
bool clsGestor_XML::booGenerarFichero(const QString& p_strFichero, const ValoresMAC& p_colDatos,
                                      bool p_booPresentador) {
    strMotivoError.clear();
    // Exactly lngMaxDeclaraciones blocks are accepted; one more gives E1 before any text is made.
    if (m_bloques.size() > lngMaxDeclaraciones) {
        strCodigoError = QStringLiteral("E1");
        QFile::remove(m_declaraciones);
        QuitarRegistros();
        return false;
    }
    const QString titulo = QStringLiteral("Generar fichero");
    bool ok = true;
    // A step that fails is shown and the next one runs, but the result is false:
    // the text it would give is not the one asked for.
    auto pasoFichero = [&](auto&& f) {
        if (!plat::trap(titulo, f)) ok = false;
    };
    // Record lines lost in an AddDeclaracion already decide the result, but the steps below still
    // run and show their own failures.
    if (m_falloRegistros) ok = false;
    m_falloFuente = nullptr;
    // The inner text is made of the tags and sections made here, once, of
    // the work files' bytes where they lie and of the lines the callers keep:
    // it is drawn twice, for its digest and into the filing text, and
    // written only there.
    std::vector<Trozo> interior;
    QByteArray texto;
    Salida out;
    out.enMemoria(&texto);
    // Closes the text gathered so far as a piece. It has to be called before a file stretch or a
    // block is added, or tags written earlier would come out after it.
    auto cortar = [&] {
        if (texto.isEmpty()) return;
        interior.push_back({texto});
        texto.clear();
    };
    pasoFichero(
        [&] { EscribirSeccion(out, QStringLiteral("R0"), QStringLiteral("R0"), &p_colDatos, Forma::Plana); });
    pasoFichero([&] {
        // The presenter's block is not counted: five blocks with a presenter give NUMERO='4'.
        const qsizetype m = m_bloques.size() - (p_booPresentador ? 1 : 0);
        out.linea(abre(QStringLiteral("RD"), atributo(QStringLiteral("NUMERO="), QString::number(m))));
    });
    cortar();
    QFile declaraciones(plat::paths::normalize(m_declaraciones));
    const bool abiertas = plat::trap(QStringLiteral("Concatenar Ficheros"), [&] {
        if (!declaraciones.open(QIODevice::ReadOnly))
            throw plat::Error(plat::err::description(plat::err::FileNotFound), plat::err::FileNotFound);
    });
    if (!abiertas) {
        QuitarRegistros();
        return false;
    }
    // The piece holds a pointer to the open file, which therefore stays open until both walks are
    // over.
    interior.push_back({QByteArray(), &declaraciones, 0, declaraciones.size()});
    pasoFichero([&] {
        out.linea(cierra(QStringLiteral("RD")));
        out.linea(abre(QStringLiteral("DATOS")));
    });
    QFile registros(m_registros);
    if (!m_registros.isEmpty() && !registros.open(QIODevice::ReadOnly)) {
        caja(plat::err::description(plat::err::FileNotFound), titulo);
        ok = false;
    }
    for (qsizetype i = 1; i <= m_bloques.size(); ++i) {
        pasoFichero([&] {
            const qsizetype r = p_booPresentador ? i - 1 : i;
            const Bloque& bloque = m_bloques[i - 1];
            // A block with a source still has lineas at 0 here; its lines are checked after the
            // digest walk has counted them.
            if (r > kMaxContador || bloque.lineas > kMaxContador) desbordamiento();
            out.linea(abre(QStringLiteral("REG"), atributo(QStringLiteral("NAME="), QString::number(r))));
            if (bloque.fuente) {
                cortar();
                Trozo t;
                // Points into m_bloques, which must not grow or be cleared until the archive is
                // written. QuitarRegistros runs only after that.
                t.bloque = &bloque;
                interior.push_back(std::move(t));
            } else if (bloque.bytes > 0) {
                if (!registros.isOpen())
                    throw plat::Error(plat::err::description(plat::err::DeviceIO), plat::err::DeviceIO);
                cortar();
                interior.push_back({QByteArray(), &registros, bloque.desde, bloque.bytes});
            }
            out.linea(cierra(QStringLiteral("REG")));
        });
    }
    // No line end here: the digest stops at the closing DATOS tag, and booCrearFichero adds the
    // line end outside the sealed text.
    pasoFichero([&] { out.linea(cierra(QStringLiteral("DATOS")), false); });
    cortar();
    // The inner text's digest, with the seal's key.
    QString digitos;
    std::vector<qsizetype> lineas;
    if (ok) {
        clsMD5 resumen;
        resumen.DigestBegin(clsOzkMD5().clave());
        if (!booRecorrer(
                interior, [&](const char* p, qint64 n) { resumen.DigestAdd(p, n); }, lineas)) {
            // A fault in a caller's source is rethrown at the end, so a box is shown just for a
            // work file that could not be read.
            if (!m_falloFuente)
                caja(plat::err::description(plat::err::DeviceIO), QStringLiteral("Concatenar Ficheros"));
            ok = false;
        }
        digitos = resumen.DigestEnd();
        if (ok && resumen.intError() != 0) {
            plat::msgBox(QStringLiteral("Error al generar el MD5"), plat::mb::Critical, QStringLiteral("Generar fichero"));
            ok = false;
        }
    }
    // The lines the callers keep are counted only as they are drawn.
    if (ok)
        pasoFichero([&] {
            for (const qsizetype n : lineas)
                if (n > kMaxContador) desbordamiento();
        });
    if (ok && !booCrearFichero(interior, digitos, p_strFichero, lineas)) ok = false;
    // Both files are closed before QuitarRegistros deletes one of them, because Windows generally
    // refuses to delete an open file.
    declaraciones.close();
    registros.close();
    QuitarRegistros();
    // Comes last, so the files are closed and the blocks dropped before the exception leaves. The
    // exchange empties the member, and the next run starts without it.
    if (m_falloFuente) std::rethrow_exception(std::exchange(m_falloFuente, nullptr));
    return ok;
}

// Puts the ENVIO envelope around the inner text, with the digest in its RC section, and writes the
// whole in one pass to the archive and the trace copy. It needs the digest and the line counts of
// the first walk, and without a digest it makes nothing.
bool clsGestor_XML::booCrearFichero(const std::vector<Trozo>& p_interior, const QString& resumen,
                                    const QString& archivo, const std::vector<qsizetype>& p_lineas) {
    const QString titulo = QStringLiteral("Crear fichero");
    if (resumen.isEmpty()) return false;

    // The envelope around the inner text, made in memory.
    QByteArray cabeza, pie;
    plat::trap(titulo, [&] {
        Salida out;
        out.enMemoria(&cabeza);
        out.linea(abre(QStringLiteral("ENVIO")));
        // There is no value table for RC, so its elements can be filled only from defaults, the
        // date and time, or the digest.
        EscribirSeccion(out, QStringLiteral("RC"), QStringLiteral("RC"), nullptr, Forma::Plana, resumen);
    });
    plat::trap(titulo, [&] {
        Salida out;
        out.enMemoria(&pie);
        out.linea(QString());  // ends the line of the closing tag of DATOS
        out.linea(cierra(QStringLiteral("ENVIO")));
    });
    std::vector<Trozo> texto;
    texto.reserve(p_interior.size() + 2);
    texto.push_back({cabeza});
    texto.insert(texto.end(), p_interior.begin(), p_interior.end());
    texto.push_back({pie});

    // The filing text goes once, into the archive's member and into the
    // trace copy at the same time. The trace copy is a trace: a failure of
    // it is let pass, and it is put in place only whole.
    const QString traza = plat::paths::normalize(strOZKNET);
    // Removed first, so that a failed run does not leave an earlier text to be taken for this one.
    QFile::remove(traza);
    QSaveFile copia(traza);
    bool conCopia = copia.open(QIODevice::WriteOnly);
    plat::zip::Writer zip;
    // A fresh name in capitals, of the kind OZKA1B2C3.TMP; it names the member and no such file is
    // made on disk.
    const QString nombre = plat::upper(plat::paths::nameOf(m_temporal.strNombre()));
    QString motivo;
    const bool abierto = zip.open(archivo, nombre, QDateTime::currentDateTime(), &motivo);
    bool archivado = abierto;
    // Counts of this second walk, one per block with a source. If the digest walk gave 3 and 5 and
    // this one gives 3 and 6, a source changed in between and the archive is not finished.
    std::vector<qsizetype> lineas;
    bool leido = booRecorrer(
        texto,
        [&](const char* p, qint64 n) {
            // Each target drops out at its own first refused write, so a failing trace copy does
            // not stop the archive, nor the other way round.
            if (conCopia && copia.write(p, n) != n) conCopia = false;
            if (archivado && !zip.write(p, n)) archivado = false;
        },
        lineas);
    // Other lines than the digest's would not be the text it seals.
    if (lineas != p_lineas) leido = false;
    // Not committed, the copy leaves nothing.
    if (conCopia && leido) copia.commit();
    // A text not read whole is never put in place; finishing after a
    // refused write gives the reason.
    archivado = abierto && leido && zip.finish(&motivo);
    bool ok = leido;
    if (!leido && !m_falloFuente)
        caja(plat::err::description(plat::err::DeviceIO), QStringLiteral("Concatenar Ficheros"));
    if (leido && !archivado) {
        // The fixed text, and the reason on a line of its own.
        caja(QStringLiteral("Error al comprimir fichero") +
                 (motivo.isEmpty() ? QString() : QStringLiteral("\n") + motivo),
             QStringLiteral("Crear Fichero"));
        // Set only for a failure of the archive itself, not for a text that could not be read.
        strMotivoError = motivo;
        ok = false;
    }
    if (archivado) {
        const QString ruta = plat::paths::normalize(archivo);
        // The size is known only once the archive is finished, so one that is too large is
        // written, then deleted and reported as E2. A file of exactly lngMaxTamaño bytes is kept.
        if (QFileInfo(ruta).size() > lngMaxTamaño) {
            strCodigoError = QStringLiteral("E2");
            QFile::remove(ruta);
            ok = false;
        }
    }
    return ok && archivado;
}

// Finds the value by object and then by property, and shapes it by strFTO_XML; an unknown format
// gives the trimmed value unchanged. A blank value gives an empty text in every format, and so
// does a zero under NUM or CUR, but not under COD.
QString clsGestor_XML::strFormatearValorXML(
    const clsCampo_XML& p_Campo, const plat::Collection<plat::CollectionPtr<QString>>& p_Valores) const {
    QString resultado;
    plat::trap(QStringLiteral("Formatear valor XML"), [&] {
        const QString valor = plat::trimBlanks(p_Valores.item(p_Campo.strObjeto)->item(p_Campo.strPropiedad));
        if (valor.isEmpty()) return;
        const QString formato = p_Campo.strFTO_XML;
        const double numero = plat::leadingNumber(valor);
        if (formato == QLatin1String("STR")) {
            resultado = valor;
            // Trimmed again after the cut, since cutting may leave a blank at the end.
            if (p_Campo.lngLongitud > 0 && resultado.size() > p_Campo.lngLongitud)
                resultado = plat::trimBlanks(resultado.left(p_Campo.lngLongitud));
        } else if (formato == QLatin1String("COD")) {
            // The sign is dropped and the digits are fitted to the length: "-45" with length 6
            // gives 000045, and "1234567" with length 4 keeps the first four, 1234. A length of 0
            // leaves the number as it is.
            const int32_t entero = plat::roundToLong(std::fabs(numero));
            resultado = QString::number(entero);
            if (p_Campo.lngLongitud > 0)
                resultado = resultado.size() < p_Campo.lngLongitud
                                ? resultado.rightJustified(p_Campo.lngLongitud, QLatin1Char('0'))
                                : resultado.left(p_Campo.lngLongitud);
        } else if (formato == QLatin1String("NUM")) {
            if (numero != 0) resultado = QString::number(plat::roundToLong(numero));
        } else if (formato == QLatin1String("CUR")) {
            // The stored number is in hundredths: "123456" becomes 1234.56 before it is turned
            // into text with two decimals.
            if (numero != 0)
                resultado = common::FuncConversionYColecciones::strCurrencyMEM_PAN(
                    plat::Amount::fromDouble(numero / 100.0), true, 2, false);
        } else {
            resultado = valor;
        }
    });
    return resultado;
}

}  // namespace packaging
