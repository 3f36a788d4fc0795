/*
 * Walks numbered sections of an INI file and copies each section's source file to those of its
 * destinations that do not exist yet. The constructor fills the macro table that
 * strResolverFichero uses to turn a listed name into a path; booCompletarInstalacion reads the
 * count, then resolves and copies. Its steps run in separate traps, so a fault in one lowers the
 * result without stopping the next. StrFicheroINI is split when the run starts, so set it before
 * that.
 */
#include "shell/clsInstalacion.h"

#include <limits>

#include "common/BFG_FIC.h"
#include "common/B_Utilidades_Comun.h"
#include "platform/Error.h"
#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "shell/Programa.h"

namespace shell {

namespace {

namespace fic = common::BFG_FIC;
const QString kTitulo = QStringLiteral("Completar Instalación");
constexpr int kMaxDestinos = 99;

// The count is a 16-bit whole number: anything else is a type mismatch or
// an overflow, and the installation step fails.
int intNumeroSecciones(const QString& p_strValor) {
    bool ok = false;
    const qlonglong n = plat::trimBlanks(p_strValor).toLongLong(&ok);
    if (!ok)
        throw plat::err::fault(
            plat::err::TypeMismatch,
            plat::localText("'%1' no es un número entero", "'%1' ez da zenbaki oso bat").arg(p_strValor));
    // "40000" is above 32767 and faults here. A negative such as "-3" passes, and the caller's
    // loop then runs zero times.
    if (n > std::numeric_limits<int16_t>::max() || n < std::numeric_limits<int16_t>::min())
        throw plat::err::fault(plat::err::Overflow, p_strValor);
    return static_cast<int>(n);
}

}  // namespace

clsInstalacion::clsInstalacion() : StrFicheroINI(strFicheroINIPrograma()) {
    m_Macros = {{QStringLiteral("($APPPATH)"), plat::paths::programFolder()},
                {QStringLiteral("($SYSPATH)"), fic::strDirectorioSystem()},
                {QStringLiteral("($WINPATH)"), fic::strDirectorioWindows()}};
}

QString clsInstalacion::strResolverFichero(QString& p_strFichero) {
    QString resultado;
    plat::trap(QStringLiteral("Resolver Fichero"), [&] {
        // Upper-casing lets a macro match in whatever case the INI has it, because the table holds
        // the macros in upper case.
        p_strFichero = plat::upper(plat::trimBlanks(p_strFichero));
        resultado = p_strFichero;
        for (const Macro& m : m_Macros) {
            if (!p_strFichero.startsWith(m.strNombre)) continue;
            p_strFichero = plat::trimBlanks(p_strFichero.mid(m.strNombre.size()));
            resultado = fic::strComponerRuta(m.strCarpeta, p_strFichero);
            // Leaves only the lambda; resultado, captured by reference, carries the path out.
            return;
        }
    });
    return resultado;
}

bool clsInstalacion::booCompletarInstalacion() {
    bool resultado = true;
    const QString carpeta = plat::paths::folderOf(StrFicheroINI);
    const QString fichero = plat::paths::nameOf(StrFicheroINI);
    auto leer = [&](const QString& seccion, const QString& clave, const QString& defecto) {
        return common::B_Utilidades_Comun::strLeerINI(carpeta, fichero, seccion, clave, defecto);
    };
    // A fault is shown and spoils the result; the work goes on after it.
    auto paso = [&](auto&& f) {
        if (!plat::trap(kTitulo, f)) resultado = false;
    };

    int secciones = 0;
    // If the count faults, secciones stays 0: no section is visited and the result is false.
    paso([&] {
        secciones = intNumeroSecciones(leer(QStringLiteral("Configuracion"),
                                            QStringLiteral("ArchivosInstalacion"), QStringLiteral("0")));
    });
    for (int i = 1; i <= secciones; ++i) {
        const QString seccion = QStringLiteral("ArchivosInstalacion") + QString::number(i);
        QString origen;
        paso([&] {
            QString nombre = leer(seccion, QStringLiteral("NombreOrigen"), QString());
            origen = strResolverFichero(nombre);
        });
        for (int j = 1; j <= kMaxDestinos; ++j) {
            bool fin = false;
            paso([&] {
                QString nombre =
                    leer(seccion, QStringLiteral("NombreDestino") + QString::number(j), QString());
                // The list ends at its first blank entry: with NombreDestino3 blank,
                // NombreDestino4 is not read. The lambda cannot break the outer loop, so fin does
                // it.
                if (plat::trimBlanks(nombre).isEmpty()) {
                    fin = true;
                    return;
                }
                const QString destino = strResolverFichero(nombre);
                if (!fic::booExisteFichero(destino)) fic::booCopiarFicheroSinAviso(origen, destino, false);
            });
            if (fin) break;
        }
    }
    return resultado;
}

}  // namespace shell
