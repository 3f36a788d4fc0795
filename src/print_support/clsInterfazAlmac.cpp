/*
 * Stands in for a database by reading rows from two text files, chosen by how many columns are
 * asked for. The file paths must be set before the first read, and each read opens its file
 * afresh, so nothing is cached between calls.
 */
#include "print_support/clsInterfazAlmac.h"

#include "platform/FileFailure.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "print_support/FuncModuloImpresion.h"

namespace print_support {

void clsInterfazAlmac::setStrFicheroObjetos(const QString& p_strFichero) {
    plat::trap(QStringLiteral("Fichero Objetos"), [&] { m_strFicheroObjetos = p_strFichero; });
}

void clsInterfazAlmac::setStrFicheroPropiedades(const QString& p_strFichero) {
    plat::trap(QStringLiteral("Fichero Propiedades"), [&] { m_strFicheroPropiedades = p_strFichero; });
}

bool clsInterfazAlmac::booRecuperarDatos(const storage::ListaTextos& p_colCamposRecuperar,
                                         const storage::ListaTextos&, const storage::CondicionesDatos&,
                                         const storage::ListaTextos&, storage::FilasDatos& x_colValores) {
    return plat::trap(QStringLiteral("Recuperar Datos"), [&] {
        // The column count does two jobs: it picks the file and is the number of fields required
        // of each line.
        const int n = p_colCamposRecuperar.count();
        if (n == 0) throw plat::Error(QStringLiteral("No se ha pedido ningún campo"), plat::err::InvalidCall);
        const QString fichero = n == 1 ? m_strFicheroObjetos : m_strFicheroPropiedades;
        plat::LineReader lector(plat::LineEnds::CrOrCrLf);
        if (!lector.open(fichero))
            throw plat::Error(plat::files::readFailure(fichero), plat::err::FileNotFound);
        while (!lector.atEnd()) {
            auto fila = std::make_shared<storage::FilaDatos>();
            // A line that cannot be split ends the read with false, and the rows before it stay in
            // x_colValores. Blank lines are not skipped but split like the others.
            if (!FuncModuloImpresion::booSepararCampos(lector.readLine(), *fila, QStringLiteral("|"),
                                                       static_cast<int16_t>(n)))
                return false;
            x_colValores.add(fila);
        }
        return true;
    });
}

// Throws inside the trap on purpose, so the caller gets false through the same error path as a
// failed read, and the rows are untouched.
bool clsInterfazAlmac::booRecuperarDatosSQL(const QString&, storage::FilasDatos&, bool) {
    return plat::trap(QStringLiteral("Recuperar Datos"), [] {
        throw plat::Error(QStringLiteral("El almacenamiento en ficheros de texto no admite consultas SQL"),
                          plat::err::InvalidCall);
    });
}

}  // namespace print_support
