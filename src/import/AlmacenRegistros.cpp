/*
 * Packs each accepted record into a byte buffer, moves that buffer to a temporary file in large
 * pieces, and rebuilds the records one by one in the order they were added. add() encodes the
 * fields through Escritura and updates the key index, the parents and the count; leer() pushes out
 * what is pending and returns a Lector that decodes through Lectura. The file carries no
 * description of itself, so add() and siguiente() must handle the same fields in the same order
 * and width. Key sets stay in memory as numbered shapes, so a Lector works only while its store
 * lives.
 */
#include "import/AlmacenRegistros.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <cerrno>

#include "platform/Amount.h"
#include "platform/Error.h"
#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/Paths.h"

namespace import {

namespace {

[[noreturn]] void fallo(const QString& p_strTexto) {
    throw plat::Error(p_strTexto, plat::err::FileNotFound);
}

// A value of an instance: its type, then what it holds. An object cannot be
// written, and its instance is not kept.
bool booEscribible(const objects::InstanciaObjeto& p_Instancia) {
    for (const plat::Value& v : p_Instancia)
        if (v.is(plat::VType::Object)) return false;
    return true;
}

// The type byte goes first and leerValor() casts it straight back to a VType to choose how many
// bytes follow, so a new type needs a case in both functions.
void escribir(detail::Escritura& s, const plat::Value& v) {
    s.octeto(uint8_t(v.typeCode()));
    switch (v.type()) {
        case plat::VType::Empty:
        case plat::VType::Object:
            break;
        case plat::VType::Integer:
            s.entero(v.i16());
            break;
        case plat::VType::Long:
            s.entero(v.i32());
            break;
        case plat::VType::Double:
            s.real(v.dbl());
            break;
        case plat::VType::Currency:
            s.largo(v.amount().raw());
            break;
        case plat::VType::Date: {
            // Rare enough to go through the stream that keeps all of it.
            QByteArray fecha;
            QDataStream f(&fecha, QIODevice::WriteOnly);
            f << v.date();
            s.entero(int32_t(fecha.size()));
            s.crudo(fecha.constData(), fecha.size());
            break;
        }
        case plat::VType::String:
            s.texto(v.str());
            break;
        case plat::VType::Boolean:
            s.octeto(v.boolean() ? 1 : 0);
            break;
    }
}

// Sets p_booCorrupto for a type it cannot hold or a date that does not decode, and leaves it alone
// otherwise, so one flag can gather the verdict on a whole instance. A stream that runs short is
// told by s.correcta() instead, and the caller has to test both.
plat::Value leerValor(detail::Lectura& s, bool& p_booCorrupto, const plat::Value* p_Previo = nullptr) {
    switch (static_cast<plat::VType>(s.octeto())) {
        case plat::VType::Integer:
            return plat::Value(static_cast<int16_t>(s.entero()));
        case plat::VType::Long:
            return plat::Value(s.entero());
        case plat::VType::Double:
            return plat::Value(s.real());
        case plat::VType::Currency:
            return plat::Value(plat::Amount::fromRaw(s.largo()));
        case plat::VType::Date: {
            const QByteArray fecha = s.crudo(s.entero());
            QDataStream f(fecha);
            QDateTime v;
            f >> v;
            if (f.status() != QDataStream::Ok) p_booCorrupto = true;
            return plat::Value(v);
        }
        case plat::VType::String:
            // Two instances of one shape may hold different types at the same position, so the
            // lent value counts only when it is a text as well.
            if (p_Previo && p_Previo->is(plat::VType::String)) {
                const QString& previo = p_Previo->str();
                return plat::Value(s.texto(previo));
            }
            return plat::Value(s.texto());
        case plat::VType::Boolean:
            return plat::Value(s.octeto() != 0);
        case plat::VType::Empty:
            return plat::Value();
        case plat::VType::Object:
            break;
    }
    p_booCorrupto = true;
    return plat::Value();
}

// The number of the keys of `p_Coleccion` among those kept, kept first when new;
// -1 for a collection without keys of its own.
template <class C>
int32_t numeroForma(const C& p_Coleccion, std::vector<C>& p_Formas,
                    std::unordered_map<const void*, int32_t>& p_Numeros) {
    const void* identidad = p_Coleccion.keysIdentity();
    if (!identidad) return -1;
    if (auto f = p_Numeros.find(identidad); f != p_Numeros.end()) return f->second;
    // The kept copy holds the keys alive, so their identity stays this one's.
    C forma;
    forma.reshape(p_Coleccion);
    p_Formas.push_back(std::move(forma));
    // The number is the position in p_Formas: the first shape gets 0, the next 1. Numbers already
    // written to the file point there, so shapes may be appended but not removed or reordered.
    const auto numero = static_cast<int32_t>(p_Formas.size() - 1);
    p_Numeros.emplace(identidad, numero);
    return numero;
}

// Written to the file whenever this much is pending.
constexpr qsizetype kBloque = 64 * 1024;

// The records kept could not go to the temporary file: why.
[[noreturn]] void sinGuardar(const QString& p_strFichero, int p_intErrno) {
    fallo(plat::localText("No se pueden guardar los registros aceptados en la carpeta temporal: %1",
                          "Ezin dira onartutako erregistroak aldi baterako karpetan gorde: %1")
              .arg(plat::files::writeFailure(p_strFichero, p_intErrno)));
}

// What came back from the temporary file is not what went: cut short or damaged.
[[noreturn]] void ilegible(const QString& p_strFichero, bool p_booAgotado) {
    fallo(plat::localText("No se pueden leer los registros aceptados del fichero temporal '%1': %2.",
                          "Ezin dira onartutako erregistroak '%1' aldi baterako fitxategitik irakurri: %2.")
              .arg(QDir::toNativeSeparators(p_strFichero), plat::files::contentFailure(p_booAgotado)));
}

}  // namespace

namespace detail {

// Layout: a 32-bit count of QChar units, then the units as they lie in memory. "K_7" takes 4 + 6 =
// 10 bytes, an empty text 4 bytes with the count 0, and a null one 4 bytes with the count -1.
void Escritura::texto(const QString& v) {
    if (v.isNull()) {
        entero(-1);
        return;
    }
    const int32_t n = int32_t(v.size());
    const qsizetype caracteres = qsizetype(n) * qsizetype(sizeof(QChar));
    // Asked for in one go: a second call to sitio() could move the buffer and leave d pointing at
    // the old one.
    char* d = sitio(qsizetype(sizeof n) + caracteres);
    std::memcpy(d, &n, sizeof n);
    std::memcpy(d + sizeof n, v.constData(), size_t(caracteres));
}

// A failure sticks: after it each request is refused, so callers may read a run of fields and test
// correcta() once at the end. A negative length fails without setting m_booAgotada.
bool Lectura::pedir(qsizetype p_lngBytes) {
    if (!m_booCorrecta || p_lngBytes < 0) return m_booCorrecta = false;
    if (m_Buffer.size() - m_lngPosicion >= p_lngBytes) return true;
    // Drops what has been read, so the buffer holds just the unread tail before more is appended.
    // Pointers into it taken earlier are no longer valid after this.
    m_Buffer.remove(0, m_lngPosicion);
    m_lngPosicion = 0;
    while (m_Buffer.size() < p_lngBytes) {
        // Asks for a whole block or for what is missing, whichever is larger: with 10 bytes left,
        // a request for 100000 reads 99990 and a request for 12 reads 65536. The loop covers reads
        // that return less than asked.
        const QByteArray leido = m_Fichero->read(std::max<qsizetype>(kBloque, p_lngBytes - m_Buffer.size()));
        if (leido.isEmpty()) {
            m_booAgotada = true;
            return m_booCorrecta = false;
        }
        m_Buffer.append(leido);
    }
    return true;
}

QString Lectura::texto() {
    const int32_t n = entero();
    // A failed read gives 0, the count of an empty text, so the stream's state is tested next to
    // the sign. Of the negative counts only -1, the null text, is valid; another one marks the
    // stream as damaged.
    if (n < 0 || !m_booCorrecta) {
        if (n != -1) m_booCorrecta = false;
        return QString();
    }
    if (!pedir(qsizetype(n) * qsizetype(sizeof(QChar)))) return QString();
    // Copied as bytes: a text need not start at an even place of the block.
    QString v(n, Qt::Uninitialized);
    std::memcpy(v.data(), m_Buffer.constData() + m_lngPosicion, size_t(n) * sizeof(QChar));
    m_lngPosicion += qsizetype(n) * qsizetype(sizeof(QChar));
    return v;
}

QString Lectura::texto(const QString& p_Previo) {
    const int32_t n = entero();
    if (n < 0 || !m_booCorrecta) {
        if (n != -1) m_booCorrecta = false;
        return QString();
    }
    const qsizetype bytes = qsizetype(n) * qsizetype(sizeof(QChar));
    if (!pedir(bytes)) return QString();
    const char* d = m_Buffer.constData() + m_lngPosicion;
    m_lngPosicion += bytes;
    // The null test matters when n is 0: a null and an empty text have the same size, and without
    // it an empty text could come back as null.
    if (!p_Previo.isNull() && p_Previo.size() == n && std::memcmp(p_Previo.constData(), d, size_t(bytes)) == 0)
        return p_Previo;
    QString v(n, Qt::Uninitialized);
    std::memcpy(v.data(), d, size_t(bytes));
    return v;
}

QByteArray Lectura::crudo(qsizetype p_lngBytes) {
    if (!pedir(p_lngBytes)) return QByteArray();
    QByteArray v = m_Buffer.mid(m_lngPosicion, p_lngBytes);
    m_lngPosicion += p_lngBytes;
    return v;
}

}  // namespace detail

AlmacenRegistros::AlmacenRegistros(QSet<QString> p_colPadres) : m_colPadres(std::move(p_colPadres)) {}

AlmacenRegistros::~AlmacenRegistros() = default;

int32_t AlmacenRegistros::formaDe(const objects::InstanciaObjeto& p_Instancia) {
    return numeroForma(p_Instancia, m_colFormasInstancia, m_colFormaInstanciaDe);
}

// "K_15" and "k_15" both give 15, while "K_015", "K_0", "K_" and "K_1a" give -1 and are handled as
// folded text instead. contains() and add() both go through here, so a key is looked up where it
// was recorded.
int64_t AlmacenRegistros::numeroClave(const QString& p_strClave) {
    if (p_strClave.size() < 3 || p_strClave.size() > 12) return -1;
    if (p_strClave[0].toUpper() != QLatin1Char('K') || p_strClave[1] != QLatin1Char('_')) return -1;
    // Were leading zeros accepted, "K_7" and "K_07" would claim the same number although they are
    // different keys.
    if (p_strClave[2] == QLatin1Char('0')) return -1;
    int64_t n = 0;
    for (qsizetype i = 2; i < p_strClave.size(); ++i) {
        const QChar c = p_strClave[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    // The runs number their records with a 32-bit counter.
    return n <= 0x7FFFFFFF ? n : -1;
}

bool AlmacenRegistros::contains(const QString& p_strClave) const {
    const int64_t n = numeroClave(p_strClave);
    if (n >= 0) return n < static_cast<int64_t>(m_colNumeros.size()) && m_colNumeros[static_cast<size_t>(n)];
    return m_colOtras.contains(plat::foldKey(p_strClave));
}

int32_t AlmacenRegistros::formaDe(const objects::ValoresMAC& p_Valores) {
    return numeroForma(p_Valores, m_colFormas, m_colFormaDe);
}

void AlmacenRegistros::add(const clsDatoImp& p_Dato) {
    if (contains(p_Dato.strClave))
        throw plat::err::fault(plat::err::KeyInUse);
    // Made with the first record: a store that receives none creates no file, and Lector takes the
    // missing file as an empty store.
    if (!m_Fichero) {
        const QString plantilla = QDir(plat::paths::tempFolder()).filePath(u"importacion_XXXXXX"_qs);
        m_Fichero = std::make_unique<QTemporaryFile>(plantilla);
        if (!m_Fichero->open()) {
            const int numero = errno;
            fallo(plat::localText("No se puede crear el fichero temporal de los registros aceptados: %1",
                                  "Ezin da onartutako erregistroen aldi baterako fitxategia sortu: %1")
                      .arg(plat::files::writeFailure(plantilla, numero)));
        }
    }
    const objects::ValoresMAC& valores = *p_Dato.colMac;
    const int32_t forma = formaDe(valores);
    detail::Escritura& s = m_Pendiente;
    s.texto(p_Dato.strEntidad);
    s.texto(p_Dato.strClave);
    s.texto(p_Dato.strClavePadre);
    s.octeto(p_Dato.booConHallazgos ? 1 : 0);
    s.entero(forma);
    // Redundant when there is a shape, but siguiente() compares it with the shape's own count to
    // notice damaged data.
    s.entero(int32_t(valores.count()));
    for (int i = 1; i <= valores.count(); ++i) {
        if (forma < 0) s.texto(valores.keyRef(i));
        s.texto(valores(i));
    }
    // An instance holding an Object is written as absent: the record itself is kept and comes back
    // with a null instancia.
    const bool conInstancia = p_Dato.instancia && booEscribible(*p_Dato.instancia);
    s.octeto(conInstancia ? 1 : 0);
    if (conInstancia) {
        const objects::InstanciaObjeto& instancia = *p_Dato.instancia;
        const int32_t formaInstancia = formaDe(instancia);
        s.entero(formaInstancia);
        s.entero(int32_t(instancia.count()));
        for (int i = 1; i <= instancia.count(); ++i) {
            if (formaInstancia < 0) s.texto(instancia.keyRef(i));
            escribir(s, instancia(i));
        }
    }
    if (s.size() >= kBloque) volcar();

    const int64_t n = numeroClave(p_Dato.strClave);
    if (n >= 0) {
        // Grows past the number asked for, so rising keys do not resize each time: K_1 makes 66
        // places, and K_66, the first beyond them, makes 196.
        if (n >= static_cast<int64_t>(m_colNumeros.size())) m_colNumeros.resize(static_cast<size_t>(n) * 2 + 64);
        m_colNumeros[static_cast<size_t>(n)] = true;
    } else {
        m_colOtras.insert(plat::foldKey(p_Dato.strClave));
    }
    // The entity name is trimmed and upper-cased here but the names in m_colPadres are not, so
    // they must arrive in that form.
    if (m_colPadres.contains(p_Dato.strEntidad.trimmed().toUpper()))
        m_colPadresGuardados.insert(plat::foldKey(p_Dato.strClave), std::make_shared<clsDatoImp>(p_Dato));
    ++m_lngCuenta;
}

void AlmacenRegistros::volcar() const {
    if (m_Pendiente.isEmpty()) return;
    // Records are pending only once add() made the file.
    errno = 0;
    if (m_Fichero->write(m_Pendiente.datos(), m_Pendiente.size()) != m_Pendiente.size())
        sinGuardar(m_Fichero->fileName(), errno);
    m_Pendiente.vaciar();
}

clsDatoImpPtr AlmacenRegistros::padre(const QString& p_strClave) const {
    return m_colPadresGuardados.value(plat::foldKey(p_strClave));
}

AlmacenRegistros::Lector AlmacenRegistros::leer() const {
    return Lector(*this);
}

// Pushes the records out in two stages, from m_Pendiente to the QTemporaryFile and from its buffer
// onwards, because the reader opens the file again by name. Nothing should be added while a Lector
// is in use: siguiente() follows the store's live count, but a new record may still be pending in
// memory.
AlmacenRegistros::Lector::Lector(const AlmacenRegistros& p_Almacen) : m_Almacen(&p_Almacen) {
    if (!p_Almacen.m_Fichero) return;
    p_Almacen.volcar();
    const QString nombre = p_Almacen.m_Fichero->fileName();
    errno = 0;
    if (!p_Almacen.m_Fichero->flush()) sinGuardar(nombre, errno);
    m_Fichero = std::make_unique<QFile>(nombre);
    errno = 0;
    if (!m_Fichero->open(QIODevice::ReadOnly)) {
        const int numero = errno;
        fallo(plat::localText("No se pueden leer los registros aceptados: %1",
                              "Ezin dira onartutako erregistroak irakurri: %1")
                  .arg(plat::files::readFailure(nombre, numero)));
    }
    m_Flujo = std::make_unique<detail::Lectura>(m_Fichero.get());
}

// m_Flujo keeps a plain pointer to the QFile; moving the unique_ptr leaves that object at its
// address, so the pointer stays good.
AlmacenRegistros::Lector::Lector(Lector&&) noexcept = default;
AlmacenRegistros::Lector::~Lector() = default;

clsDatoImpPtr AlmacenRegistros::Lector::siguiente() {
    // The end is told by the count, so a file cut short raises an error instead of passing for the
    // end of the records.
    if (!m_Flujo || m_lngLeidos >= m_Almacen->m_lngCuenta) return nullptr;
    detail::Lectura& s = *m_Flujo;
    auto dato = std::make_shared<clsDatoImp>();
    const clsDatoImp* anterior = m_Previo.get();
    dato->strEntidad = anterior ? s.texto(anterior->strEntidad) : s.texto();
    dato->strClave = s.texto();
    dato->strClavePadre = anterior ? s.texto(anterior->strClavePadre) : s.texto();
    dato->booConHallazgos = s.octeto() != 0;
    const int32_t forma = s.entero(), cuenta = s.entero();
    if (!s.correcta() || cuenta < 0 || forma >= static_cast<int32_t>(m_Almacen->m_colFormas.size()))
        ilegible(m_Fichero->fileName(), s.agotada());
    objects::ValoresMAC& valores = *dato->colMac;
    // The previous record of the same keys lends the texts it shares.
    const clsDatoImp* mismoMolde = nullptr;
    // Held until this record is read: its slot takes the new record below,
    // and the instance's texts are lent from it after that.
    clsDatoImpPtr molde;
    if (forma >= 0) {
        if (m_colPrevios.size() < m_Almacen->m_colFormas.size()) m_colPrevios.resize(m_Almacen->m_colFormas.size());
        clsDatoImpPtr& previo = m_colPrevios[static_cast<size_t>(forma)];
        molde = previo;
        mismoMolde = molde.get();
        valores.reshape(m_Almacen->m_colFormas[static_cast<size_t>(forma)]);
        if (valores.count() != cuenta) ilegible(m_Fichero->fileName(), s.agotada());
        const objects::ValoresMAC* otros = mismoMolde && mismoMolde->colMac->count() == cuenta ? mismoMolde->colMac.get() : nullptr;
        for (int i = 1; i <= cuenta; ++i) valores(i) = otros ? s.texto((*otros)(i)) : s.texto();
        previo = dato;
    } else {
        // Stops at the first failed read, so a damaged count cannot keep the loop adding empty
        // entries.
        for (int i = 0; i < cuenta && s.correcta(); ++i) {
            const QString clave = s.texto();
            valores.add(s.texto(), clave);
        }
    }
    bool corrupto = false;
    if (s.octeto() != 0) {
        const int32_t formaInstancia = s.entero(), n = s.entero();
        if (!s.correcta() || n < 0 || formaInstancia >= static_cast<int32_t>(m_Almacen->m_colFormasInstancia.size()))
            ilegible(m_Fichero->fileName(), s.agotada());
        auto instancia = std::make_shared<objects::InstanciaObjeto>();
        if (formaInstancia >= 0) {
            instancia->reshape(m_Almacen->m_colFormasInstancia[static_cast<size_t>(formaInstancia)]);
            if (instancia->count() != n) ilegible(m_Fichero->fileName(), s.agotada());
            // The texts of the previous record's instance of the same shape.
            const objects::InstanciaObjeto* otra =
                mismoMolde && mismoMolde->instancia && mismoMolde->instancia->keysIdentity() == instancia->keysIdentity()
                    ? mismoMolde->instancia.get()
                    : nullptr;
            for (int i = 1; i <= n; ++i) (*instancia)(i) = leerValor(s, corrupto, otra ? &(*otra)(i) : nullptr);
        } else {
            for (int i = 0; i < n && s.correcta(); ++i) {
                const QString clave = s.texto();
                instancia->add(leerValor(s, corrupto), clave);
            }
        }
        dato->instancia = std::move(instancia);
    }
    // One test covers the loops above, since a failure of the stream sticks. The count moves on
    // only for a record that came back whole.
    if (!s.correcta() || corrupto) ilegible(m_Fichero->fileName(), s.agotada());
    ++m_lngLeidos;
    m_Previo = dato;
    return dato;
}

}  // namespace import
