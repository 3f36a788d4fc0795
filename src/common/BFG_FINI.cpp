/*
 * Reads and writes single INI values, turning failures into message boxes and plain results, and
 * finds the folder of a help program from two INI files. The procedures given a file name open or
 * write that file on each call; those given a document work in memory, and their changes reach the
 * disk only through booGuardarINI. strCarpetaRed builds on the file reads: OZK.INI gives the
 * program's path, and the INI in that folder decides whether a network folder replaces it.
 */
#include "common/BFG_FINI.h"

#include "common/BFG_FIC.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace common::BFG_FINI {

namespace {
constexpr int kBuffer = 256;

// These boxes carry the program's own title and no icon.
void mostrarFallo(const std::exception& e) {
    plat::msgBox(plat::faultText(e), plat::mb::OkOnly, QString());
}
}  // namespace

QString strLeerINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto) {
    try {
        // The document is built inside the try, so a fault in opening the file is shown here,
        // while one in the lookup is shown by the other overload. Either way the answer is empty,
        // not the default.
        return strLeerINI(plat::ini::Document(p_strFichero), p_strSeccion, p_strClave, p_strDefecto);
    } catch (const std::exception& e) {
        mostrarFallo(e);
        return QString();
    }
}

bool EscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor) {
    try {
        if (plat::ini::writeString(p_strFichero, p_strSeccion, p_strClave, p_strValor)) return true;
        // The three texts go into one arg call, so a "%1" inside a section or key is not taken for
        // a place marker.
        plat::msgBox(
            QStringLiteral("No se ha podido escribir la clave '%1' de la sección [%2] en el fichero %3.")
                .arg(p_strClave, p_strSeccion, p_strFichero),
            plat::mb::OkOnly, QString());
    } catch (const std::exception& e) {
        mostrarFallo(e);
    }
    return false;
}

QString strLeerINI(const plat::ini::Document& p_docFichero, const QString& p_strSeccion,
                   const QString& p_strClave, const QString& p_strDefecto) {
    try {
        return plat::trimBlanks(p_docFichero.value(p_strSeccion, p_strClave, p_strDefecto, kBuffer));
    } catch (const std::exception& e) {
        mostrarFallo(e);
        return QString();
    }
}

bool EscribirINI(plat::ini::Document& p_docFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor) {
    try {
        p_docFichero.setValue(p_strSeccion, p_strClave, p_strValor);
        return true;
    } catch (const std::exception& e) {
        mostrarFallo(e);
        return false;
    }
}

bool booGuardarINI(const plat::ini::Document& p_docFichero) {
    try {
        if (p_docFichero.save()) return true;
        plat::msgBox(QStringLiteral("No se ha podido escribir el fichero %1.").arg(p_docFichero.file()),
                     plat::mb::OkOnly, QString());
    } catch (const std::exception& e) {
        mostrarFallo(e);
    }
    return false;
}

QString strCarpetaRed(const QString& p_strCodigo, const QString& p_strFicheroIni) {
    const QString titulo = QStringLiteral("Carpeta Red");
    QString iniAyudas, valor, carpeta, iniPrograma;
    plat::trap(titulo, [&] {
        iniAyudas = BFG_FIC::strComponerRuta(BFG_FIC::strDirectorioWindows(), QStringLiteral("OZK.INI"));
    });
    plat::trap(titulo, [&] {
        valor = strLeerINI(iniAyudas, QStringLiteral("PROGRAMAS DE AYUDA"), p_strCodigo, QString());
    });
    // Without this stop, a code that is not registered would go on with an empty folder, and
    // iniPrograma would be the bare file name.
    if (plat::trimBlanks(valor).isEmpty()) return QString();
    plat::trap(titulo, [&] {
        carpeta = BFG_FIC::strExtraerRuta(valor);
        iniPrograma = BFG_FIC::strComponerRuta(carpeta, p_strFicheroIni);
    });
    // The program's own folder stands unless the type reads "RED" in either case: a registered
    // "C:\AYU\A.EXE" gives "C:\AYU\".
    QString resultado = carpeta;
    plat::trap(titulo, [&] {
        const QString tipo = strLeerINI(iniPrograma, QStringLiteral("Instalacion"),
                                        QStringLiteral("TipoInstalacion"), QString());
        if (plat::upper(plat::trimBlanks(tipo)) == QLatin1String("RED"))
            resultado = strLeerINI(iniPrograma, QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"),
                                   QString());
    });
    return resultado;
}

}  // namespace common::BFG_FINI
