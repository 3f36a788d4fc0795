/*
 * Loads the rows of an SQL query into a collection keyed by column name, and shows two message
 * boxes about the previous year's program. The functions share no state, and the message boxes let
 * no standard exception out.
 */
#include "common/BFG_BAS.h"

#include "common/BFG_COL.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace common::BFG_BAS {

namespace {
const QString kTitulo = QStringLiteral("booBAS_CargarColeccion");
}

// The collection is emptied first, so a failed opening leaves it empty. A maximum of 3 stops after
// the third row; 0 or less means no limit. False can also come with rows loaded, when a column
// could not be added.
bool booBAS_CargarColeccion(const plat::jet::DatabasePtr& p_Dtb, FilasConsulta& p_Col,
                            const QString& p_strSQL, int32_t p_lngMaximo) {
    BFG_COL::VaciarColeccion(p_Col);
    plat::jet::Snapshot rst;
    bool ok = plat::trap(kTitulo, [&] {
        if (!p_Dtb) throw plat::err::objectNotSet();
        rst = p_Dtb->openSnapshot(p_strSQL);
    });
    if (!ok) return false;

    // Trimmed, upper-case keys, built once; position c matches field c of every row.
    QStringList claves;
    for (const QString& nombre : rst.fieldNames()) claves << plat::upper(plat::trimBlanks(nombre));
    int32_t lngFilas = 0;
    while (!rst.eof()) {
        ++lngFilas;
        auto fila = std::make_shared<FilaConsulta>();
        for (int c = 0; c < rst.fieldCount(); ++c) {
            const auto& campo = rst.field(c);
            // A column whose name repeats an earlier one is left out of the row.
            if (!plat::trap(kTitulo,
                            [&] { fila->add(campo.isNull() ? QString() : campo.toText(), claves[c]); }))
                ok = false;
        }
        p_Col.add(fila);
        if (p_lngMaximo > 0 && lngFilas == p_lngMaximo) break;
        rst.moveNext();
    }
    rst.close();
    return ok;
}

// An exception while asking counts as a "No".
bool booPreguntarRecuperarDatos() {
    try {
        return plat::msgBox(
                   QStringLiteral("No se ha encontrado la instalación del programa del ejercicio anterior.") +
                       QStringLiteral("\r\n¿Desea intentar recuperar datos del Ejercicio anterior de todas "
                                      "formas?"),
                   plat::mb::YesNo | plat::mb::Question, QStringLiteral("Orveldia")) == plat::mb::Yes;
    } catch (const std::exception&) {
        return false;
    }
}

void AvisarBDIncorrecta() {
    try {
        plat::msgBox(
            QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior"),
            plat::mb::Information, QStringLiteral("Orveldia"));
    } catch (const std::exception&) {
    }
}

}  // namespace common::BFG_BAS
