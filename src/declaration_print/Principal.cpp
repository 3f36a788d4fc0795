#include "declaration_print/Principal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <deque>
#include <memory>

#include "declaration_print/clsMain.h"
#include "platform/Codec.h"
#include "platform/FileFailure.h"
#include "platform/NumberText.h"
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

// The last few files that lines were appended to stay open, so that a run
// does not open and close a file for each of its records. Whoever reads or
// deletes one of them lets go of it first (CerrarRegistros), which writes out
// what is still buffered. A write that fails keeps its system error, so that
// the run can say why (a full temporary folder is no missing drive).
class FicherosAbiertos {
  public:
    // A line and its CR LF, written one after the other into the file's
    // buffer, put into the file's code page there; `p_lngBytes` receives
    // the line's length in it.
    bool anadirLinea(const QString& p_strFichero, const QString& p_strLinea, qint64& p_lngBytes) {
        Abierto* f = abierto(p_strFichero);
        if (!f) return false;
        const qsizetype antes = f->pendiente.size();
        plat::encodeAppend(f->pendiente, p_strLinea);
        p_lngBytes = f->pendiente.size() - antes;
        f->pendiente += "\r\n";
        return f->pendiente.size() < kTrozo || vaciar(*f);
    }
    // Bytes as they stand (a line already in the file's code page), and
    // a CR LF after them when `p_booFinLinea`.
    bool anadirBytes(const QString& p_strFichero, QByteArrayView p_bytes, bool p_booFinLinea) {
        Abierto* f = abierto(p_strFichero);
        if (!f) return false;
        f->pendiente.append(p_bytes);
        if (p_booFinLinea) f->pendiente += "\r\n";
        return f->pendiente.size() < kTrozo || vaciar(*f);
    }
    // False when what was buffered could not be written.
    bool cerrar(const QString& p_strFichero) {
        for (auto it = m_abiertos.begin(); it != m_abiertos.end(); ++it)
            if (it->ruta == p_strFichero) {
                bool escrito = vaciar(*it);
                if (::close(it->fd) != 0 && escrito) {
                    anotar(errno, it->ruta);
                    escrito = false;
                }
                m_abiertos.erase(it);
                return escrito;
            }
        return true;
    }
    const FalloAnexo& ultimoFallo() const { return m_fallo; }
    void olvidar() { m_fallo = {}; }
    void anotar(int p_intError, const QString& p_strFichero) {
        m_fallo.intError = p_intError;
        m_fallo.strFichero = p_strFichero;
    }

  private:
    static constexpr qsizetype kTrozo = 1 << 16;
    struct Abierto {
        QString ruta;
        int fd = -1;
        QByteArray pendiente;
    };
    bool vaciar(Abierto& f) {
        const char* p = f.pendiente.constData();
        qsizetype quedan = f.pendiente.size();
        while (quedan > 0) {
            const ssize_t n = ::write(f.fd, p, size_t(quedan));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                anotar(n < 0 ? errno : ENOSPC, f.ruta);
                f.pendiente.resize(0);
                return false;
            }
            p += n;
            quedan -= n;
        }
        // Emptied, not freed: the next lines fill the same buffer.
        f.pendiente.resize(0);
        return true;
    }
    Abierto* abierto(const QString& p_strFichero) {
        for (Abierto& a : m_abiertos)
            if (a.ruta == p_strFichero) return &a;
        const int fd = ::open(QFile::encodeName(p_strFichero).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                              0666);
        if (fd < 0) {
            anotar(errno, p_strFichero);
            return nullptr;
        }
        if (m_abiertos.size() >= 4 && !cerrar(m_abiertos.front().ruta)) {
            ::close(fd);
            return nullptr;
        }
        m_abiertos.push_back({p_strFichero, fd, {}});
        m_abiertos.back().pendiente.reserve(kTrozo + 1024);
        return &m_abiertos.back();
    }
    // A deque keeps the addresses of the files open while others come and go.
    std::deque<Abierto> m_abiertos;
    FalloAnexo m_fallo;
};

FicherosAbiertos& abiertos() {
    static FicherosAbiertos f;
    return f;
}

// An append that did not go through, with its cause in the user's language.
[[noreturn]] void falloEscritura(const QString& p_strFichero) {
    throw plat::Error(plat::files::writeFailure(p_strFichero, abiertos().ultimoFallo().intError),
                      plat::err::PathFileAccess);
}

}  // namespace

bool booAgregarRegistro(const QString& p_strFichero, const QString& p_strLinea, qint64* p_lngBytes) {
    return plat::trap(QStringLiteral("Agregar Registro "), [&] {
        qint64 bytes = 0;
        const bool anadida = abiertos().anadirLinea(p_strFichero, p_strLinea, bytes);
        if (p_lngBytes) *p_lngBytes = bytes;
        if (!anadida) falloEscritura(p_strFichero);
    });
}

bool booAgregarRegistro(const QString& p_strFichero, QLatin1String p_Linea, qint64* p_lngBytes) {
    return plat::trap(QStringLiteral("Agregar Registro "), [&] {
        if (p_lngBytes) *p_lngBytes = p_Linea.size();
        if (!abiertos().anadirBytes(p_strFichero, QByteArrayView(p_Linea.data(), p_Linea.size()), true))
            falloEscritura(p_strFichero);
    });
}

bool booAgregarBytes(const QString& p_strFichero, QByteArrayView p_bytes) {
    return plat::trap(QStringLiteral("Agregar Registro "), [&] {
        if (!abiertos().anadirBytes(p_strFichero, p_bytes, false))
            falloEscritura(p_strFichero);
    });
}

FalloAnexo UltimoFalloAnexo() {
    return abiertos().ultimoFallo();
}

void AnotarFalloAnexo(int p_intError, const QString& p_strFichero) {
    abiertos().anotar(p_intError, p_strFichero);
}

void OlvidarFalloAnexo() {
    abiertos().olvidar();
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
        if (principal->booSalidasObtenidas())
            estado = 0;
        else if (principal->booCanceladaPorUsuario())
            estado = kCancelada;
        principal.reset();
        progreso.reset();
    });
    return estado;
}

}  // namespace Principal

}  // namespace declaration_print
