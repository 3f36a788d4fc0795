/*
 * Prints one string on the shared printer in a fixed-pitch font, at the size and weight asked for.
 * Scale, font and text are set in order on that one printer object, so the settings stay on it
 * after the call.
 */
#include "dialogs/BFG_IMP.h"

#include "platform/NumberText.h"
#include "platform/printer/Printer.h"

namespace dialogs::BFG_IMP {

namespace {
template <class F>
void intentar(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // Each step of a printed line goes on without the one that failed.
    }
}
}  // namespace

void ImprimirCadena(bool p_booNegrita, const QString& p_strCadena, int32_t p_lngTamano) {
    plat::Printer& p = plat::printer();
    intentar([&] { p.setScaleMode(plat::prn::ScaleTwips); });
    intentar([&] { p.setFontTransparent(true); });
    intentar([&] { p.setFontName(QStringLiteral("Courier new")); });
    intentar([&] { p.setFontSize(p_lngTamano); });
    intentar([&] { p.setFontBold(p_booNegrita); });
    intentar([&] {
        // The name is read back because a printer may keep another font than the one asked for.
        if (!plat::upper(plat::trimBlanks(p.fontName())).startsWith(QLatin1String("COURIER NEW"))) {
            p.setFontSize(p_lngTamano);
            p.setFontName(QStringLiteral("Courier"));
            p.setFontBold(p_booNegrita);
        }
    });
    intentar([&] { p.print(p_strCadena); });
}

}  // namespace dialogs::BFG_IMP
