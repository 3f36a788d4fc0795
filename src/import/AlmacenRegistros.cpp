#include "import/AlmacenRegistros.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>

#include "platform/Amount.h"
#include "platform/Error.h"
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

void escribir(QDataStream& s, const plat::Value& v) {
    s << static_cast<qint8>(v.typeCode());
    switch (v.type()) {
        case plat::VType::Empty:
        case plat::VType::Object:
            break;
        case plat::VType::Integer:
            s << static_cast<qint16>(v.i16());
            break;
        case plat::VType::Long:
            s << static_cast<qint32>(v.i32());
            break;
        case plat::VType::Double:
            s << v.dbl();
            break;
        case plat::VType::Currency:
            s << static_cast<qint64>(v.amount().raw());
            break;
        case plat::VType::Date:
            s << v.date();
            break;
        case plat::VType::String:
            s << v.str();
            break;
        case plat::VType::Boolean:
            s << v.boolean();
            break;
    }
}

plat::Value leerValor(QDataStream& s) {
    qint8 tipo = 0;
    s >> tipo;
    switch (static_cast<plat::VType>(tipo)) {
        case plat::VType::Integer: {
            qint16 v = 0;
            s >> v;
            return plat::Value(static_cast<int16_t>(v));
        }
        case plat::VType::Long: {
            qint32 v = 0;
            s >> v;
            return plat::Value(static_cast<int32_t>(v));
        }
        case plat::VType::Double: {
            double v = 0;
            s >> v;
            return plat::Value(v);
        }
        case plat::VType::Currency: {
            qint64 v = 0;
            s >> v;
            return plat::Value(plat::Amount::fromRaw(v));
        }
        case plat::VType::Date: {
            QDateTime v;
            s >> v;
            return plat::Value(v);
        }
        case plat::VType::String: {
            QString v;
            s >> v;
            return plat::Value(v);
        }
        case plat::VType::Boolean: {
            bool v = false;
            s >> v;
            return plat::Value(v);
        }
        case plat::VType::Empty:
            return plat::Value();
        case plat::VType::Object:
            break;
    }
    s.setStatus(QDataStream::ReadCorruptData);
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
    const auto numero = static_cast<int32_t>(p_Formas.size() - 1);
    p_Numeros.emplace(identidad, numero);
    return numero;
}

void comprobar(const QDataStream& p_Flujo) {
    if (p_Flujo.status() != QDataStream::Ok)
        fallo(QStringLiteral("No se pueden guardar los registros aceptados en la carpeta temporal."));
}

}  // namespace

AlmacenRegistros::AlmacenRegistros(QSet<QString> p_colPadres) : m_colPadres(std::move(p_colPadres)) {}

AlmacenRegistros::~AlmacenRegistros() = default;

int32_t AlmacenRegistros::formaDe(const objects::InstanciaObjeto& p_Instancia) {
    return numeroForma(p_Instancia, m_colFormasInstancia, m_colFormaInstanciaDe);
}

int64_t AlmacenRegistros::numeroClave(const QString& p_strClave) {
    if (p_strClave.size() < 3 || p_strClave.size() > 12) return -1;
    if (p_strClave[0].toUpper() != QLatin1Char('K') || p_strClave[1] != QLatin1Char('_')) return -1;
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
        throw plat::Error(QStringLiteral("This key is already associated with an element of this collection"),
                          plat::err::KeyInUse);
    if (!m_Fichero) {
        m_Fichero = std::make_unique<QTemporaryFile>(QDir(plat::paths::tempFolder()).filePath(u"importacion_XXXXXX"_qs));
        if (!m_Fichero->open())
            fallo(QStringLiteral("No se puede crear el fichero temporal de los registros aceptados: ") +
                  m_Fichero->errorString());
        m_Flujo = std::make_unique<QDataStream>(m_Fichero.get());
    }
    const objects::ValoresMAC& valores = *p_Dato.colMac;
    const int32_t forma = formaDe(valores);
    QDataStream& s = *m_Flujo;
    s << p_Dato.strEntidad << p_Dato.strClave << p_Dato.strClavePadre << p_Dato.booConHallazgos << forma
      << static_cast<int32_t>(valores.count());
    for (int i = 1; i <= valores.count(); ++i) {
        if (forma < 0) s << valores.keyRef(i);
        s << valores(i);
    }
    const bool conInstancia = p_Dato.instancia && booEscribible(*p_Dato.instancia);
    s << conInstancia;
    if (conInstancia) {
        const objects::InstanciaObjeto& instancia = *p_Dato.instancia;
        const int32_t formaInstancia = formaDe(instancia);
        s << formaInstancia << static_cast<int32_t>(instancia.count());
        for (int i = 1; i <= instancia.count(); ++i) {
            if (formaInstancia < 0) s << instancia.keyRef(i);
            escribir(s, instancia(i));
        }
    }
    comprobar(s);

    const int64_t n = numeroClave(p_Dato.strClave);
    if (n >= 0) {
        if (n >= static_cast<int64_t>(m_colNumeros.size())) m_colNumeros.resize(static_cast<size_t>(n) * 2 + 64);
        m_colNumeros[static_cast<size_t>(n)] = true;
    } else {
        m_colOtras.insert(plat::foldKey(p_Dato.strClave));
    }
    if (m_colPadres.contains(p_Dato.strEntidad.trimmed().toUpper()))
        m_colPadresGuardados.insert(plat::foldKey(p_Dato.strClave), std::make_shared<clsDatoImp>(p_Dato));
    ++m_lngCuenta;
}

clsDatoImpPtr AlmacenRegistros::padre(const QString& p_strClave) const {
    return m_colPadresGuardados.value(plat::foldKey(p_strClave));
}

AlmacenRegistros::Lector AlmacenRegistros::leer() const {
    return Lector(*this);
}

AlmacenRegistros::Lector::Lector(const AlmacenRegistros& p_Almacen) : m_Almacen(&p_Almacen) {
    if (!p_Almacen.m_Fichero) return;
    if (!p_Almacen.m_Fichero->flush())
        fallo(QStringLiteral("No se pueden leer los registros aceptados: ") + p_Almacen.m_Fichero->errorString());
    m_Fichero = std::make_unique<QFile>(p_Almacen.m_Fichero->fileName());
    if (!m_Fichero->open(QIODevice::ReadOnly))
        fallo(QStringLiteral("No se pueden leer los registros aceptados: ") + m_Fichero->errorString());
    m_Flujo = std::make_unique<QDataStream>(m_Fichero.get());
}

AlmacenRegistros::Lector::Lector(Lector&&) noexcept = default;
AlmacenRegistros::Lector::~Lector() = default;

clsDatoImpPtr AlmacenRegistros::Lector::siguiente() {
    if (!m_Flujo || m_lngLeidos >= m_Almacen->m_lngCuenta) return nullptr;
    QDataStream& s = *m_Flujo;
    auto dato = std::make_shared<clsDatoImp>();
    int32_t forma = -1, cuenta = 0;
    s >> dato->strEntidad >> dato->strClave >> dato->strClavePadre >> dato->booConHallazgos >> forma >> cuenta;
    if (s.status() != QDataStream::Ok || cuenta < 0 || forma >= static_cast<int32_t>(m_Almacen->m_colFormas.size()))
        fallo(QStringLiteral("Los registros aceptados no se pueden leer del fichero temporal."));
    objects::ValoresMAC& valores = *dato->colMac;
    if (forma >= 0) {
        valores.reshape(m_Almacen->m_colFormas[static_cast<size_t>(forma)]);
        if (valores.count() != cuenta) fallo(QStringLiteral("Los registros aceptados no se pueden leer del fichero temporal."));
        for (int i = 1; i <= cuenta; ++i) s >> valores(i);
    } else {
        for (int i = 0; i < cuenta; ++i) {
            QString clave, valor;
            s >> clave >> valor;
            valores.add(valor, clave);
        }
    }
    bool conInstancia = false;
    s >> conInstancia;
    if (conInstancia) {
        int32_t formaInstancia = -1, n = 0;
        s >> formaInstancia >> n;
        if (s.status() != QDataStream::Ok || n < 0 ||
            formaInstancia >= static_cast<int32_t>(m_Almacen->m_colFormasInstancia.size()))
            fallo(QStringLiteral("Los registros aceptados no se pueden leer del fichero temporal."));
        auto instancia = std::make_shared<objects::InstanciaObjeto>();
        if (formaInstancia >= 0) {
            instancia->reshape(m_Almacen->m_colFormasInstancia[static_cast<size_t>(formaInstancia)]);
            if (instancia->count() != n)
                fallo(QStringLiteral("Los registros aceptados no se pueden leer del fichero temporal."));
            for (int i = 1; i <= n; ++i) (*instancia)(i) = leerValor(s);
        } else {
            for (int i = 0; i < n; ++i) {
                QString clave;
                s >> clave;
                instancia->add(leerValor(s), clave);
            }
        }
        dato->instancia = std::move(instancia);
    }
    if (s.status() != QDataStream::Ok)
        fallo(QStringLiteral("Los registros aceptados no se pueden leer del fichero temporal."));
    ++m_lngLeidos;
    return dato;
}

}  // namespace import
