/*
 * Sets unit, font and weight afresh for each line and then prints it, so a line does not count on
 * what the one before left set.
 */
#include "dialogs/BFG_IMP.h"

#include "platform/Trap.h"
#include "platform/NumberText.h"
#include "platform/printer/Printer.h"

namespace dialogs::BFG_IMP {

namespace {
}  // namespace

void ImprimirCadena(bool p_booNegrita, const QString& p_strCadena, int32_t p_lngTamano) {
    plat::Printer& p = plat::printer();
    plat::quietly([&] { p.setScaleMode(plat::prn::ScaleTwips); });
    plat::quietly([&] { p.setFontTransparent(true); });
    plat::quietly([&] { p.setFontName(QStringLiteral("Courier new")); });
    plat::quietly([&] { p.setFontSize(p_lngTamano); });
    plat::quietly([&] { p.setFontBold(p_booNegrita); });
    plat::quietly([&] {
        // The name is read back to see which font the printer really took; case and outer blanks
        // do not matter, and a longer name that begins with "Courier New" passes.
        if (!plat::upper(plat::trimBlanks(p.fontName())).startsWith(QLatin1String("COURIER NEW"))) {
            p.setFontSize(p_lngTamano);
            p.setFontName(QStringLiteral("Courier"));
            p.setFontBold(p_booNegrita);
        }
    });
    plat::quietly([&] { p.print(p_strCadena); });
}

}  // namespace dialogs::BFG_IMP
