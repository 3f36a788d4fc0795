#include "common/BFG_FIC.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "common/BFG_STR.h"
#include "platform/Error.h"
#include "platform/FileFailure.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Temporaries.h"
#include "platform/Trap.h"

namespace common::BFG_FIC {

namespace {
const QChar kBarra = QLatin1Char('\\');
const QChar kBarraUnix = QLatin1Char('/');

QString titulo(const char* procedimiento) {
    return QStringLiteral("Funciones generales de ficheros:") + QLatin1String(procedimiento);
}
bool esSeparador(QChar c) {
    return c == kBarra || c == kBarraUnix;
}

// Position of the last separator of either kind, 0 when none.
int32_t ultimoSeparador(const QString& ruta) {
    return std::max(BFG_STR::strBurcarCaracterDesdeElFinal(ruta, QString(kBarra)),
                    BFG_STR::strBurcarCaracterDesdeElFinal(ruta, QString(kBarraUnix)));
}

// The separator a folder already uses, so that joined paths stay in one form.
QChar separadorDe(const QString& carpeta) {
    const int32_t p = ultimoSeparador(carpeta);
    return p > 0 ? carpeta.at(p - 1) : kBarraUnix;
}

QString enDisco(const QString& ruta) {
    return plat::paths::resolve(ruta);
}

// "C:" and the like: a drive, which this system can neither find nor create.
bool esUnidad(const QString& prefijo) {
    return prefijo.size() == 2 && prefijo.at(0).isLetter() && prefijo.at(1) == QLatin1Char(':');
}

bool esCompartido(const QString& prefijo) {
    if (prefijo.size() < 3 || !esSeparador(prefijo.at(0)) || !esSeparador(prefijo.at(1))) return false;
    int separadores = 0;
    for (qsizetype i = 2; i < prefijo.size(); ++i) separadores += esSeparador(prefijo.at(i)) ? 1 : 0;
    return separadores <= 1;
}

QString carpetaSinSeparadorFinal(QString carpeta) {
    carpeta = plat::trimBlanks(carpeta);
    while (carpeta.size() > 1 && esSeparador(carpeta.back())) carpeta.chop(1);
    return carpeta;
}
}  // namespace

QString strExtraerRuta(const QString& p_strRuta) {
    QString resultado;
    plat::trap(titulo("strExtraerRuta"), [&] {
        const QString ruta = plat::trimBlanks(p_strRuta);
        const int32_t p = ultimoSeparador(ruta);
        if (p > 0) resultado = plat::trimBlanks(ruta.left(p));
    });
    return resultado;
}

QString strExtraerNombreFichero(const QString& p_strRuta) {
    QString resultado;
    plat::trap(titulo("strExtraerRuta"), [&] {
        const QString ruta = plat::trimBlanks(p_strRuta);
        const int32_t p = ultimoSeparador(ruta);
        if (p == 0)
            resultado = ruta;
        else if (p < ruta.size())
            resultado = plat::trimBlanks(ruta.mid(p));
    });
    return resultado;
}

QString strComponerRuta(const QString& p_strCarpeta, const QString& p_strNombre) {
    QString resultado;
    plat::trap(titulo("strComponerRuta"), [&] {
        QString carpeta = plat::trimBlanks(p_strCarpeta);
        QString nombre = plat::trimBlanks(p_strNombre);
        if (carpeta.isEmpty()) {
            resultado = nombre;
            return;
        }
        if (!esSeparador(carpeta.back())) carpeta += separadorDe(carpeta);
        if (!nombre.isEmpty() && esSeparador(nombre.front())) nombre = plat::trimBlanks(nombre.mid(1));
        resultado = carpeta + nombre;
    });
    return resultado;
}

bool booExisteFichero(const QString& p_strRuta) {
    const QString ruta = plat::trimBlanks(p_strRuta);
    return !ruta.isEmpty() && plat::paths::fileExists(ruta);
}

bool booEsCarpeta(const QString& p_strRuta) {
    return !p_strRuta.isEmpty() && plat::paths::folderExists(p_strRuta);
}

bool PonerAtributoArchivo(const QString& p_strRuta) {
    const QString ruta = enDisco(p_strRuta);
    if (p_strRuta.isEmpty() || !QFileInfo::exists(ruta)) return false;
    QFile f(ruta);
    return f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

bool booBorrarFichero(const QString& p_strRuta) {
    if (p_strRuta.isEmpty()) return false;
    PonerAtributoArchivo(p_strRuta);
    const QString ruta = enDisco(p_strRuta);
    if (!QFileInfo(ruta).isFile()) return false;
    return QFile::remove(ruta);
}

bool booCopiarFicheroSinAviso(const QString& p_strOrigen, const QString& p_strDestino, bool p_booSobrescribir,
                              QString* p_strError) {
    auto fallo = [&](const QString& descripcion) {
        if (p_strError) *p_strError = descripcion;
        return false;
    };
    const QString origen = enDisco(p_strOrigen);
    const QString destino = enDisco(p_strDestino);
    if (plat::trimBlanks(p_strOrigen).isEmpty() || !QFileInfo(origen).isFile())
        return fallo(plat::err::description(plat::err::FileNotFound));
    if (plat::trimBlanks(p_strDestino).isEmpty() || QFileInfo(destino).isDir())
        return fallo(plat::err::description(plat::err::PathNotFound));
    const bool existe = QFileInfo::exists(destino);
    if (existe && !p_booSobrescribir) return fallo(plat::err::description(plat::err::FileExists));
    if (QFileInfo(origen).canonicalFilePath() == QFileInfo(destino).canonicalFilePath())
        return fallo(plat::err::description(plat::err::PermissionDenied));
    // Copied beside the target and put in place whole, so a failed copy
    // leaves the old target, or no target, as it was. The copy is made
    // under a hidden name with a mark of its own, so that the cut copies of
    // that target that killed runs left there, which go first, are never
    // confused with a file of the user's. A file replaced keeps its
    // permissions (a private work file of the temporary folder stays the
    // user's alone); a new one is made as the user's files are.
    struct stat antes {};
    const int modo = existe && ::stat(QFile::encodeName(destino).constData(), &antes) == 0
                         ? static_cast<int>(antes.st_mode & 0777)
                         : 0666;
    errno = 0;
    const QString temporal = plat::temporaries::makeBeside(destino, QStringLiteral(".tmp~"), modo);
    if (temporal.isEmpty()) return fallo(plat::files::writeFailure(destino, errno));
    // The reason names the target the caller gave, not its temporary name.
    QString motivo;
    if (!plat::files::copyFile(origen, temporal, &motivo, destino)) {
        QFile::remove(temporal);
        return fallo(motivo);
    }
    if (QFileInfo(temporal).size() != QFileInfo(origen).size()) {
        QFile::remove(temporal);
        return fallo(plat::err::description(plat::err::DeviceIO));
    }
    const std::string t = QFile::encodeName(temporal).toStdString();
    const std::string d = QFile::encodeName(destino).toStdString();
    std::error_code error;
    if (p_booSobrescribir) {
        std::filesystem::rename(t, d, error);
    } else {
        // A link fails when the target appeared meanwhile, so it is never
        // overwritten; a file system without links gets a rename instead.
        std::filesystem::create_hard_link(t, d, error);
        if (error && !QFileInfo::exists(destino)) {
            error.clear();
            std::filesystem::rename(t, d, error);
        }
    }
    QFile::remove(temporal);
    if (error) return fallo(plat::files::writeFailure(destino, error.value()));
    return true;
}

bool booCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    return plat::trap(titulo("booCopiarFichero"), [&] {
        QString descripcion;
        if (booCopiarFicheroSinAviso(p_strOrigen, p_strDestino, true, &descripcion)) return true;
        plat::msgBox(QStringLiteral("Origen: ") + p_strOrigen + QStringLiteral("\r\nDestino: ") +
                         p_strDestino + QStringLiteral("\r\nError: ") + descripcion,
                     plat::mb::Information, titulo("booCopiarFichero"));
        return false;
    });
}

QString strDirectorioWindows() {
    QString resultado;
    plat::trap(titulo("strDirectorioWindows"),
               [&] { resultado = carpetaSinSeparadorFinal(plat::paths::windowsFolder()); });
    return resultado;
}

QString strDirectorioSystem() {
    QString resultado;
    plat::trap(titulo("strDirectorioSystem"),
               [&] { resultado = carpetaSinSeparadorFinal(plat::paths::systemFolder()); });
    return resultado;
}

bool booCrearCarpeta(const QString& p_strRuta) {
    if (p_strRuta.isEmpty() || esUnidad(p_strRuta)) return false;
    const QString ruta = enDisco(p_strRuta);
    if (QFileInfo::exists(ruta)) return false;
    return QDir().mkdir(ruta);
}

bool booCrearRuta(const QString& p_strRuta) {
    if (p_strRuta.isEmpty()) return true;
    QString ruta = p_strRuta;
    if (!esSeparador(ruta.back())) ruta += separadorDe(ruta);
    for (qsizetype i = 0; i < ruta.size(); ++i) {
        if (!esSeparador(ruta.at(i))) continue;
        const QString prefijo = ruta.left(i);
        if (prefijo.isEmpty()) continue;
        bool soloSeparadores = prefijo.size() <= 2;
        for (QChar c : prefijo) soloSeparadores = soloSeparadores && esSeparador(c);
        if (soloSeparadores) continue;
        if (booEsCarpeta(prefijo)) continue;
        // A network server or share ("\\server", "\\server\share") is found, never created.
        if (esCompartido(prefijo) || !booCrearCarpeta(prefijo)) return false;
    }
    return true;
}

}  // namespace common::BFG_FIC
