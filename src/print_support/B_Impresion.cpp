/*
 * Sets up the shared printer object and fits text into fixed-width columns by cutting or padding
 * with blanks. NuevaPagina goes back through PrepararImpresora, and strAlinear picks one of the
 * three width functions by its code. Nothing is stored here; the only shared state is the printer
 * itself.
 */
#include "print_support/B_Impresion.h"

#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"

namespace print_support::B_Impresion {

namespace {

// Widths are 16-bit counts as on the sheet's designs.
bool anchoValido(int32_t n) {
    return n >= 0 && n <= INT16_MAX;
}

}  // namespace

void PrepararImpresora() {
    // The scale and the font are set in separate try blocks, so a printer that refuses the scale
    // still gets its font settings.
    auto& p = plat::printer();
    try {
        p.setScaleMode(plat::prn::ScaleTwips);
    } catch (const std::exception&) {
    }
    try {
        p.setFontTransparent(true);
        p.setFontBold(false);
    } catch (const std::exception&) {
    }
}

void NuevaPagina() {
    try {
        plat::printer().newPage();
    } catch (const std::exception&) {
    }
    // This runs even when newPage threw.
    PrepararImpresora();
}

QString strAlinearDerecha(const QString& p_strTexto, int32_t p_lngLongitud) {
    if (!anchoValido(p_lngLongitud)) return p_strTexto;
    const qsizetype n = p_lngLongitud;
    // Text that is too long keeps its end here, so "12345" in 3 gives "345"; the other two
    // functions keep the start.
    if (p_strTexto.size() >= n) return p_strTexto.right(n);
    return QString(n - p_strTexto.size(), QLatin1Char(' ')) + p_strTexto;
}

QString strAjustarLongitud(const QString& p_strTexto, int32_t p_lngLongitud) {
    if (!anchoValido(p_lngLongitud)) return p_strTexto;
    const qsizetype n = p_lngLongitud;
    if (p_strTexto.size() >= n) return p_strTexto.left(n);
    return p_strTexto + QString(n - p_strTexto.size(), QLatin1Char(' '));
}

QString strCentrar(const QString& p_strTexto, int32_t p_lngLongitud) {
    if (!anchoValido(p_lngLongitud)) return p_strTexto;
    const qsizetype n = p_lngLongitud;
    if (p_strTexto.size() >= n) return p_strTexto.left(n);
    const int32_t libre = static_cast<int32_t>(n - p_strTexto.size());
    const int32_t derecha = plat::roundToLong(libre / 2.0);
    // The left side takes what the right side left over, so the result is exactly n long however a
    // half is rounded.
    const int32_t izquierda = libre - derecha;
    return QString(izquierda, QLatin1Char(' ')) + p_strTexto + QString(derecha, QLatin1Char(' '));
}

QString strAlinear(const QString& p_strAlineacion, const QString& p_strTexto, int32_t p_lngLongitud) {
    QString r;
    plat::trap(QStringLiteral("Alinear"), [&] {
        // The code is trimmed and upper-cased first, so " d " also aligns right.
        const QString a = plat::upper(plat::trimBlanks(p_strAlineacion));
        if (a == QStringLiteral("D"))
            r = strAlinearDerecha(p_strTexto, p_lngLongitud);
        else if (a == QStringLiteral("C"))
            r = strCentrar(p_strTexto, p_lngLongitud);
        else if (a == QStringLiteral("I"))
            r = strAjustarLongitud(p_strTexto, p_lngLongitud);
    });
    return r;
}

}  // namespace print_support::B_Impresion
