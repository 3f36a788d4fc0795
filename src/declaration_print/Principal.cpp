#include "declaration_print/Principal.h"

#include <QFile>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "declaration_print/clsMain.h"
#include "platform/Codec.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"

namespace declaration_print {

void ColeccionarError(print_support::clsGestorMensajes* p_objMensajes,
                      print_support::clsGestorParametros* p_objParametros,
                      print_support::ClsGestorErrores* p_objErrores, const QString& p_strCodigo,
                      const QString& p_strTipo, int32_t p_lngNumeroDeclaracion, const QString& p_strReferencia,
                      ColeccionErrores& p_colErrores, const QString& p_strComplemento) {
    const QString titulo = QStringLiteral("Coleccionar Error");
    QString texto;
    plat::trap(titulo, [&] {
        texto = plat::trimBlanks(
            p_objMensajes->strMensaje(p_strCodigo, p_strTipo, p_objParametros->strParametro(QStringLiteral("IDIOMA"))));
    });
    if (!p_strComplemento.isEmpty()) texto += QStringLiteral(": ") + p_strComplemento;
    plat::trap(titulo, [&] {
        p_objErrores->booActualizarColeccionErrores(p_lngNumeroDeclaracion, p_strCodigo, p_strTipo, texto,
                                                    p_strReferencia, p_colErrores);
    });
}

namespace {
bool anadirBytes(const QString& p_strFichero, const QByteArray& p_bytes);

// A file whose every line ends in CR LF reads and writes back line by line
// as the same bytes (the code page maps each byte to one character and back):
// such a file is appended as it stands. Nothing is written and false comes
// back when it is another file or cannot be read. A file of a few megabytes
// is read once; a larger one is checked first and read again to append it.
std::optional<bool> anadirLiteral(const QString& p_strOrigen, const QString& p_strDestino) {
    QFile f(p_strOrigen);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    constexpr qint64 kTrozo = 1 << 20;
    constexpr qint64 kRetenido = 16 << 20;
    char anterior = 0, penultimo = 0;
    qint64 total = 0;
    std::vector<QByteArray> leidos;
    for (QByteArray t = f.read(kTrozo); !t.isEmpty(); t = f.read(kTrozo)) {
        const char* p = t.constData();
        const qsizetype n = t.size();
        for (const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(n))); lf;
             lf = static_cast<const char*>(std::memchr(lf + 1, '\n', size_t(p + n - lf - 1)))) {
            const char antes = lf == p ? anterior : lf[-1];
            if (antes != '\r') return std::nullopt;
        }
        penultimo = n >= 2 ? p[n - 2] : anterior;
        anterior = p[n - 1];
        total += n;
        if (total <= kRetenido) leidos.push_back(std::move(t));
        else leidos.clear();
    }
    if (f.error() != QFileDevice::NoError || (total > 0 && (penultimo != '\r' || anterior != '\n')))
        return std::nullopt;
    if (total <= kRetenido) {
        for (const QByteArray& t : leidos)
            if (!anadirBytes(p_strDestino, t)) return false;
        return true;
    }
    if (!f.seek(0)) return std::nullopt;
    for (QByteArray t = f.read(kTrozo); !t.isEmpty(); t = f.read(kTrozo))
        if (!anadirBytes(p_strDestino, t)) return false;
    return f.error() == QFileDevice::NoError;
}
}  // namespace

bool booAgregarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    return plat::trap(QStringLiteral("Agregar Fichero"), [&] {
        if (!CerrarRegistros(p_strOrigen))
            throw plat::Error(QStringLiteral("No se puede escribir en el fichero '%1'").arg(p_strOrigen), plat::err::PathFileAccess);
        if (const auto literal = anadirLiteral(p_strOrigen, p_strDestino)) return *literal;
        plat::LineReader lector(plat::LineEnds::CrLfOrLf);
        if (!lector.open(p_strOrigen))
            throw plat::Error(QStringLiteral("No se puede abrir el fichero '%1'").arg(p_strOrigen),
                              plat::err::FileNotFound);
        while (!lector.atEnd())
            if (!booAgregarRegistro(p_strDestino, lector.readLine())) return false;
        return true;
    });
}

namespace {

// The last few files that lines were appended to stay open, so that a run
// does not open and close a file for each of its records. Whoever reads or
// deletes one of them lets go of it first (CerrarRegistros), which writes out
// what is still buffered.
class FicherosAbiertos {
  public:
    bool anadir(const QString& p_strFichero, const QByteArray& p_bytes) {
        QFile* f = abierto(p_strFichero);
        return f && f->write(p_bytes) == p_bytes.size();
    }
    // A line and its CR LF, written one after the other into the file's buffer.
    bool anadirLinea(const QString& p_strFichero, QByteArrayView p_bytes) {
        QFile* f = abierto(p_strFichero);
        return f && f->write(p_bytes.data(), p_bytes.size()) == p_bytes.size() && f->write("\r\n", 2) == 2;
    }
    // False when what was buffered could not be written.
    bool cerrar(const QString& p_strFichero) {
        for (auto it = m_abiertos.begin(); it != m_abiertos.end(); ++it)
            if (it->ruta == p_strFichero) {
                const bool escrito = it->fichero->flush();
                m_abiertos.erase(it);
                return escrito;
            }
        return true;
    }

  private:
    struct Abierto {
        QString ruta;
        std::unique_ptr<QFile> fichero;
    };
    QFile* abierto(const QString& p_strFichero) {
        for (auto it = m_abiertos.begin(); it != m_abiertos.end(); ++it) {
            if (it->ruta == p_strFichero) return it->fichero.get();
        }
        auto f = std::make_unique<QFile>(p_strFichero);
        if (!f->open(QIODevice::WriteOnly | QIODevice::Append)) return nullptr;
        if (m_abiertos.size() >= 4 && !cerrar(m_abiertos.front().ruta)) return nullptr;
        m_abiertos.push_back({p_strFichero, std::move(f)});
        return m_abiertos.back().fichero.get();
    }
    std::vector<Abierto> m_abiertos;
};

FicherosAbiertos& abiertos() {
    static FicherosAbiertos f;
    return f;
}

}  // namespace

namespace {
bool anadirBytes(const QString& p_strFichero, const QByteArray& p_bytes) {
    return plat::trap(QStringLiteral("Agregar Registro "), [&] {
        if (!abiertos().anadir(p_strFichero, p_bytes))
            throw plat::Error(QStringLiteral("No se puede escribir en el fichero '%1'").arg(p_strFichero), plat::err::PathFileAccess);
    });
}
}  // namespace

bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strLinea) {
    return plat::trap(QStringLiteral("Agregar Registro "), [&] {
        if (!abiertos().anadirLinea(p_strFichero, plat::encode(p_strLinea)))
            throw plat::Error(QStringLiteral("No se puede escribir en el fichero '%1'").arg(p_strFichero), plat::err::PathFileAccess);
    });
}

bool booAgregarRegistro(const QString& p_strFichero, QLatin1String p_Linea) {
    return plat::trap(QStringLiteral("Agregar Registro "), [&] {
        if (!abiertos().anadirLinea(p_strFichero, QByteArrayView(p_Linea.data(), p_Linea.size())))
            throw plat::Error(QStringLiteral("No se puede escribir en el fichero '%1'").arg(p_strFichero), plat::err::PathFileAccess);
    });
}

bool CerrarRegistros(const QString& p_strFichero) {
    bool escrito = false;
    plat::quietly([&] { escrito = abiertos().cerrar(p_strFichero); });
    return escrito;
}

namespace Principal {

int Main(const QString& p_strLineaComandos) {
    int estado = 1;
    plat::quietly([&] {
        auto progreso = std::make_unique<print_support::clsGestorProgreso>();
        auto principal = std::make_unique<clsMain>(p_strLineaComandos, progreso.get());
        principal->booRealizarDeclaraciones();
        if (principal->booSalidasObtenidas()) estado = 0;
        principal.reset();
        progreso.reset();
    });
    return estado;
}

}  // namespace Principal

}  // namespace declaration_print
