#include "import/AlmacenRegistros.h"

#include <QDataStream>
#include <QDir>

#include "platform/Error.h"
#include "platform/Paths.h"

namespace import {

namespace {

[[noreturn]] void fallo(const QString& p_strTexto) {
    throw plat::Error(p_strTexto, plat::err::FileNotFound);
}

void comprobar(const QDataStream& p_Flujo) {
    if (p_Flujo.status() != QDataStream::Ok)
        fallo(QStringLiteral("No se pueden guardar los registros aceptados en la carpeta temporal."));
}

}  // namespace

AlmacenRegistros::AlmacenRegistros(QSet<QString> p_colPadres) : m_colPadres(std::move(p_colPadres)) {}

AlmacenRegistros::~AlmacenRegistros() = default;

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
    const void* identidad = p_Valores.keysIdentity();
    if (!identidad) return -1;
    if (auto f = m_colFormaDe.find(identidad); f != m_colFormaDe.end()) return f->second;
    // The kept copy holds the keys alive, so their identity stays this one's.
    objects::ValoresMAC forma;
    forma.reshape(p_Valores);
    m_colFormas.push_back(std::move(forma));
    const auto numero = static_cast<int32_t>(m_colFormas.size() - 1);
    m_colFormaDe.emplace(identidad, numero);
    return numero;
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
    if (s.status() != QDataStream::Ok)
        fallo(QStringLiteral("Los registros aceptados no se pueden leer del fichero temporal."));
    ++m_lngLeidos;
    return dato;
}

}  // namespace import
