#include "shell/clsGestorRed.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"

namespace shell {

namespace {

namespace fic = common::BFG_FIC;
using plat::jet::Parameters;

constexpr int kMaxUsuarios = 9999;
const QString kSeccion = QStringLiteral("Configuracion Red");
const QString kInsertar =
    QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (:OBJETO, :VALOR, :USUARIO)");

QString normalizar(const QString& s) {
    return plat::upper(plat::trimBlanks(s));
}

// Only names this class writes ever reach the file system: a holder read
// from the shared table is never turned into an arbitrary path.
bool booNombreUsuarioValido(const QString& p_strNombre) {
    static const QRegularExpression patron(QStringLiteral("^Usuario_(\\d{4})\\.TXT$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = patron.match(p_strNombre);
    return m.hasMatch() && m.captured(1).toInt() >= 1;
}

enum class Toma { Tomado, Ocupado, Imposible };

// Opens (creating it) and locks the identity file exclusively. Whoever holds
// the lock on the file that the path names owns that name: a live program,
// or a workstation clearing up after a stopped one.
Toma TomarFichero(plat::FileLock& f, const QString& p_strRuta) {
    for (int intento = 0; intento < 3; ++intento) {
        if (!f.open(p_strRuta, true)) return Toma::Imposible;
        if (!f.tryLock(plat::FileLock::Mode::Exclusive)) {
            f.close();
            return Toma::Ocupado;
        }
        if (f.stillAtPath()) return Toma::Tomado;
        // Removed by its last owner between our open and our lock: try the name again.
        f.close();
    }
    return Toma::Ocupado;
}

// Gives a held identity file up: removed while still locked, so that nobody
// can take the name of a file that is about to disappear.
void SoltarFichero(plat::FileLock& f) {
    if (!f.isOpen()) return;
    if (f.stillAtPath()) QFile::remove(f.path());
    f.close();
}

}  // namespace

QString clsGestorRed::strNombreUsuario(int p_intNumero) {
    return QStringLiteral("Usuario_%1.TXT").arg(p_intNumero, 4, 10, QLatin1Char('0'));
}

clsGestorRed::clsGestorRed() {
    m_strCarpetaUsuarios = fic::strComponerRuta(plat::paths::programFolder(), QStringLiteral("_Usuarios"));
    LeerConfiguracion();
}

clsGestorRed::~clsGestorRed() {
    plat::quietly([&] { Terminar(); });
}

void clsGestorRed::LeerConfiguracion() {
    // The file system's listing order is not stable across machines; names
    // sorted without regard to case give every workstation the same answer.
    const QDir carpeta(plat::paths::programFolder());
    const QStringList ficheros =
        carpeta.entryList({QStringLiteral("*.INI")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& nombre : ficheros) {
        const QString ruta = carpeta.filePath(nombre);
        const QString habilitado =
            normalizar(common::BFG_FINI::strLeerINI(ruta, kSeccion, QStringLiteral("Habilitado"), QString()));
        if (habilitado != u"SI" && habilitado != u"NO") continue;
        m_booRedHabilitada = habilitado == u"SI";
        const QString usuarios =
            common::BFG_FINI::strLeerINI(ruta, kSeccion, QStringLiteral("Carpeta Usuarios"), QString());
        if (!usuarios.isEmpty()) m_strCarpetaUsuarios = usuarios;
        m_strFicheroConfiguracion = ruta;
        return;
    }
}

bool clsGestorRed::booConectado() const {
    return !m_booRedHabilitada || (m_dbRed && m_dbRed->isOpen());
}

bool clsGestorRed::booActivo() const {
    return !m_booRedHabilitada || (m_FicheroUsuario && m_FicheroUsuario->isOpen());
}

bool clsGestorRed::booAccesoExclusivo() const {
    return m_booRedHabilitada && m_dbRed && m_dbRed->isOpen() && m_dbRed->isExclusive();
}

QString clsGestorRed::strRutaUsuario(const QString& p_strNombre) const {
    // Every workstation must name one file alike, whichever separators its folder was given with.
    return plat::paths::resolve(fic::strComponerRuta(m_strCarpetaUsuarios, p_strNombre));
}

bool clsGestorRed::booInicializar(QString& p_strCarpetaUsuarios) {
    p_strCarpetaUsuarios = plat::trimBlanks(p_strCarpetaUsuarios);
    if (!p_strCarpetaUsuarios.isEmpty()) m_strCarpetaUsuarios = p_strCarpetaUsuarios;
    fic::booCrearCarpeta(m_strCarpetaUsuarios);
    return booCrearUsuario() && booActivo();
}

bool clsGestorRed::booInicializar(const QString& p_strCarpetaUsuarios) {
    QString carpeta = p_strCarpetaUsuarios;
    return booInicializar(carpeta);
}

bool clsGestorRed::booCrearUsuario() {
    return plat::trap(QStringLiteral("Crear Usuario"), [&] {
        if (!m_booRedHabilitada) {
            plat::msgBox(QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\n"
                                        "Comprobar configuración en: '") +
                             m_strFicheroConfiguracion + QStringLiteral("'."),
                         plat::mb::Exclamation, QStringLiteral("Orveldia"));
            return true;
        }
        if (m_FicheroUsuario && m_FicheroUsuario->isOpen()) return true;
        auto fichero = std::make_unique<plat::FileLock>();
        for (int n = 1; n <= kMaxUsuarios; ++n) {
            const QString nombre = strNombreUsuario(n);
            if (TomarFichero(*fichero, strRutaUsuario(nombre)) != Toma::Tomado) continue;
            m_FicheroUsuario = std::move(fichero);
            m_strUsuario = nombre;
            return true;
        }
        return false;
    });
}

bool clsGestorRed::booConectarAccesoCompartido() {
    return booConectar(false);
}

bool clsGestorRed::booConectarAccesoExclusivo() {
    if (booConectar(true)) return true;
    booConectar(false);
    return false;
}

bool clsGestorRed::booConectar(bool p_booExclusivo) {
    if (!m_booRedHabilitada) return true;
    if (!booActivo()) {
        plat::msgBox(QStringLiteral("No se puede conectar si el usuario no está dado de alta."),
                     plat::mb::Information, QString());
        return false;
    }
    Desconectar();
    if (plat::trimBlanks(strBD_RED).isEmpty()) {
        plat::msgBox(
            QStringLiteral("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"),
            plat::mb::OkOnly, QString());
        Desconectar();
        return false;
    }
    try {
        m_dbRed = plat::jet::Database::open(plat::trimBlanks(strBD_RED), p_booExclusivo, false);
    } catch (const std::exception&) {
        Desconectar();
        return false;
    }
    // Locks left by an earlier run under this identity, or, with exclusive
    // access, by anybody: nobody else can be connected now.
    plat::quietly([&] {
        if (p_booExclusivo)
            m_dbRed->execute(QStringLiteral("DELETE FROM BLOQUEOS"));
        else
            BorrarBloqueosUsuario(m_strUsuario);
    });
    return true;
}

void clsGestorRed::Desconectar() {
    if (!m_dbRed) return;
    if (m_dbRed->isOpen()) plat::quietly([&] { BorrarBloqueosUsuario(m_strUsuario); });
    plat::quietly([&] { m_dbRed->close(); });
    m_dbRed.reset();
}

void clsGestorRed::BorrarBloqueosUsuario(const QString& p_strUsuario) {
    m_dbRed->execute(QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO = :USUARIO"),
                     Parameters{{QStringLiteral("USUARIO"), p_strUsuario}});
}

bool clsGestorRed::booInsertar(const QString& p_strObjeto, const QString& p_strValor) {
    try {
        m_dbRed->execute(kInsertar, Parameters{{QStringLiteral("OBJETO"), p_strObjeto},
                                               {QStringLiteral("VALOR"), p_strValor},
                                               {QStringLiteral("USUARIO"), m_strUsuario}});
        return true;
    } catch (const plat::Error& e) {
        if (e.number() == plat::err::DuplicateKey) return false;
        throw;
    }
}

QString clsGestorRed::strTitular(const QString& p_strObjeto, const QString& p_strValor) {
    QString titular;
    plat::quietly([&] {
        plat::jet::Snapshot s = m_dbRed->openSnapshot(
            QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = :OBJETO AND VALOR = :VALOR"),
            Parameters{{QStringLiteral("OBJETO"), p_strObjeto}, {QStringLiteral("VALOR"), p_strValor}});
        if (s.recordCount() > 0) titular = s.at(0, 0).toText();
    });
    return titular;
}

bool clsGestorRed::booBloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booRedHabilitada) return true;
    const QString objeto = normalizar(p_strObjeto);
    QString valor = normalizar(p_strValor);
    if (objeto.isEmpty()) {
        plat::msgBox(QStringLiteral("Debe especificar el Objeto que desea bloquear."), plat::mb::Exclamation,
                     QStringLiteral("Red"));
        // Nothing was locked, so nothing may be edited as if it were.
        return false;
    }
    if (valor.isEmpty()) valor = QStringLiteral("-");
    try {
        if (!m_dbRed || !m_dbRed->isOpen()) return false;
        if (booInsertar(objeto, valor)) return true;
        const QString titular = strTitular(objeto, valor);
        if (normalizar(titular) == normalizar(m_strUsuario)) return true;
        if (titular.isEmpty()) return false;
        if (booUsuarioEnLinea(titular)) return false;
        return booInsertar(objeto, valor);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsGestorRed::booUsuarioEnLinea(const QString& p_strUsuario) {
    strUsuarioenLinea.clear();
    const QString usuario = plat::trimBlanks(p_strUsuario);
    if (!booNombreUsuarioValido(usuario)) {
        // No program registers under such a name, so none can be running.
        BorrarBloqueosUsuario(p_strUsuario);
        return false;
    }
    plat::FileLock fichero;
    if (TomarFichero(fichero, strRutaUsuario(usuario)) != Toma::Tomado) {
        strUsuarioenLinea = p_strUsuario;
        return true;
    }
    // While we hold its file nobody can register under that name, so every
    // row it names belongs to the stopped holder and to no one else.
    try {
        BorrarBloqueosUsuario(p_strUsuario);
    } catch (...) {
        SoltarFichero(fichero);
        throw;
    }
    SoltarFichero(fichero);
    return false;
}

void clsGestorRed::Desbloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booRedHabilitada || !m_dbRed || !m_dbRed->isOpen()) return;
    const QString objeto = normalizar(p_strObjeto);
    const QString valor = normalizar(p_strValor);
    plat::quietly([&] {
        Parameters p{{QStringLiteral("USUARIO"), m_strUsuario}};
        QString sql = QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO = :USUARIO");
        if (!objeto.isEmpty() || !valor.isEmpty()) {
            sql += QStringLiteral(" AND OBJETO = :OBJETO");
            p.emplace_back(QStringLiteral("OBJETO"), objeto);
        }
        if (!valor.isEmpty()) {
            sql += QStringLiteral(" AND VALOR = :VALOR");
            p.emplace_back(QStringLiteral("VALOR"), valor);
        }
        m_dbRed->execute(sql, p);
    });
}

void clsGestorRed::Terminar() {
    Desconectar();
    if (m_FicheroUsuario) SoltarFichero(*m_FicheroUsuario);
    m_FicheroUsuario.reset();
    m_strUsuario.clear();
}

}  // namespace shell
