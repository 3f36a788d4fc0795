/*
 * Fills a report column from a database row, one trapped read per field, and turns its alignment
 * letter into the list's number. The language must be set before loading, since it picks which
 * description and title columns are read.
 */
#include "backup/clsCampoConsulta.h"

#include "platform/NumberText.h"
#include "platform/Trap.h"

namespace backup {

bool clsCampoConsulta::booCargar(const common::BFG_BAS::FilaConsulta& p_Valores) {
    const QString titulo = QStringLiteral("Cargar Valores de Campo");
    const bool castellano = strIdioma == u"C";
    bool ok = true;
    auto leer = [&](const char* columna, auto&& poner) {
        // The &= still runs the trap after a failure, and a failed read leaves its field as it
        // was.
        ok &= plat::trap(titulo, [&] { poner(p_Valores(QString::fromLatin1(columna))); });
    };
    leer("CAMPO", [&](const QString& v) { strNombre = plat::upper(plat::trimBlanks(v)); });
    leer("TIPO", [&](const QString& v) { strTipo = v; });
    leer("LONGITUD", [&](const QString& v) { strLongitud = v; });
    leer("ALINEACION", [&](const QString& v) { strAlinecion = plat::upper(plat::trimBlanks(v)); });
    leer(castellano ? "DES_CAS" : "DES_EUS", [&](const QString& v) { strDescripcion = v; });
    leer(castellano ? "TIT_CAS" : "TIT_EUS", [&](const QString& v) { strTitulo = v; });
    leer("VISIBLE", [&](const QString& v) { strVisible = v; });
    return ok;
}

int32_t clsCampoConsulta::lngColAlignment() const {
    if (strAlinecion == u"C") return 2;
    if (strAlinecion == u"D") return 1;
    return 0;
}

}  // namespace backup
