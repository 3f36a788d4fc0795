/*
 * Looks for a database in two stages that share one local path: first through the folders
 * registered for a list of codes, then, if nothing was found and questions are allowed, through a
 * dialog repeated until a choice passes the check or the user gives up. The caller's argument
 * receives the path at the very end.
 */
#include "shell/clsObtenerBdAnterior.h"

#include "common/BFG_BAS.h"
#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "shell/F_BUSCAR_BD.h"
#include "shell/Tessal_MAIN_Registros.h"

namespace shell {

bool clsObtenerBdAnterior::booBuscarBD(QString& p_strBDE) {
    F_BUSCAR_BD dialogo;
    dialogo.strAplicacion = strTituloAplicacion;
    dialogo.strBDE = p_strBDE;
    dialogo.exec();
    if (!dialogo.booAceptado) return false;
    p_strBDE = dialogo.strBDE;
    return true;
}

bool clsObtenerBdAnterior::booObtenerBdEjAnterior(QString& p_strBD) {
    const QString titulo = QStringLiteral("Fichero Mdb Anterior");
    p_strBD.clear();
    QString encontrada;
    plat::trap(titulo, [&] {
        while (!colCodigos.isEmpty()) {
            const QString codigo = colCodigos.item(1);
            // Removed before it is used, so a fault in the inner trap moves on to the next code
            // instead of repeating this one.
            colCodigos.remove(1);
            QString ruta;
            plat::trap(QStringLiteral("Ruta Aplicacion"), [&] {
                const QString carpeta = common::BFG_FINI::strCarpetaRed(codigo, StrFicheroINI);
                if (!plat::trimBlanks(carpeta).isEmpty())
                    ruta = common::BFG_FIC::strComponerRuta(carpeta, strBaseDatosEscritura);
            });
            // Only a code that gave no path lets the search go on; the first path ends it, even
            // when its file fails the test below.
            if (ruta.isEmpty()) continue;
            if (common::BFG_FIC::booExisteFichero(ruta) && Tessal_MAIN::booEsBDAnterior(ruta)) encontrada = ruta;
            break;
        }
    });
    plat::trap(titulo, [&] {
        if (!encontrada.isEmpty() || booOmitirPregunta) return;
        if (!common::BFG_BAS::booPreguntarRecuperarDatos()) return;
        QString propuesta = common::BFG_FIC::strComponerRuta(strRutaInstalacionDefecto, strBaseDatosEscritura);
        while (booBuscarBD(propuesta)) {
            if (Tessal_MAIN::booEsBDAnterior(propuesta)) {
                encontrada = propuesta;
                return;
            }
            common::BFG_BAS::AvisarBDIncorrecta();
        }
    });
    p_strBD = encontrada;
    return !encontrada.isEmpty();
}

}  // namespace shell
