/*
 * Loads a field from its definition line, takes its text from the record's values, aligns it and
 * draws it on the shared printer. AsignarPropiedades comes first for page fields, because the key,
 * position, width and alignment come from it. The printing methods then get a text from strValor
 * or StrDatoPrueba and pass it through DibujarEnPosicion or DibujarEnFila to DibujarCampo. Annex
 * items skip the definition and bring their own placement with the value. Faults in reading values
 * are shown, while those of single drawing steps are swallowed so that the rest of the sheet still
 * prints.
 */
#include "print_support/clsCampoImpresion.h"

#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "print_support/B_Impresion.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/clsPagina.h"

namespace print_support {

namespace {

QString texto(const Campos& p_Datos, int i) {
    return plat::trimBlanks(p_Datos.item(i));
}
QString mayusculas(const Campos& p_Datos, int i) {
    return plat::upper(texto(p_Datos, i));
}

// A whole number of a line item: an empty item or one that is no number is
// a conversion error, shown, and the member keeps 0.
int32_t numero(const Campos& p_Datos, int i) {
    int32_t valor = 0;
    // Trapped item by item, so one bad number does not keep the remaining properties from loading.
    plat::trap(QStringLiteral("Asignar Propiedades"), [&] {
        const QString t = texto(p_Datos, i);
        if (!plat::isNumeric(t))
            throw plat::err::fault(
                plat::err::TypeMismatch,
                plat::localText("'%1' (elemento %2)", "'%1' (%2. elementua)").arg(t).arg(i));
        valor = plat::roundToLong(plat::leadingNumber(t));
    });
    return valor;
}

QString texto(const recordformat::Valores& p_Datos, const QString& p_strClave) {
    return recordformat::textoValor(p_Datos.item(p_strClave));
}

// Unlike the version for line items this one lets the fault out, so that ImprimirAnexo can drop
// the whole item. Integer and Long values are taken directly, others through their text.
int32_t numero(const recordformat::Valores& p_Datos, const QString& p_strClave) {
    const plat::Value& v = p_Datos.item(p_strClave);
    if (v.is(plat::VType::Integer)) return v.i16();
    if (v.is(plat::VType::Long)) return v.i32();
    const QString t = recordformat::textoValor(v);
    if (!plat::isNumeric(t)) throw plat::err::fault(plat::err::TypeMismatch, u'\'' + t + u'\'');
    return plat::roundToLong(plat::leadingNumber(t));
}

}  // namespace

void clsCampoImpresion::AsignarPropiedades(const Campos& p_Datos) {
    strPagina = mayusculas(p_Datos, 2);
    // The line holds Y before X: item 3 goes to lngPy and item 4 to lngPx.
    lngPx = numero(p_Datos, 4);
    lngPy = numero(p_Datos, 3);
    lngLongitud = numero(p_Datos, 14);
    strAlineacion = mayusculas(p_Datos, 10);
    strObjeto = mayusculas(p_Datos, 12);
    strPropiedad = mayusculas(p_Datos, 13);
    strTag = mayusculas(p_Datos, 7);
    lngContador = numero(p_Datos, 6);
    strDescripcion = texto(p_Datos, 15);
    // "S" in either case means yes; anything else, an empty item included, means no.
    booVital = mayusculas(p_Datos, 11) == QStringLiteral("S");
    booTabla = mayusculas(p_Datos, 16) == QStringLiteral("S");
    // Set before the letter is read, so a field of unknown type is printed as text once its box
    // has been shown.
    strTipo = QStringLiteral("TXT");
    const QString tipo = mayusculas(p_Datos, 9);
    // In this class only "BMP" changes the handling; the other types are aligned and printed
    // alike.
    if (tipo == QStringLiteral("T"))
        strTipo = QStringLiteral("TXT");
    else if (tipo == QStringLiteral("N"))
        strTipo = QStringLiteral("NUM");
    else if (tipo == QStringLiteral("I"))
        strTipo = QStringLiteral("IMP");
    else if (tipo == QStringLiteral("B"))
        strTipo = QStringLiteral("BMP");
    else
        plat::msgBox(QStringLiteral("El fichero tiene un campo de tipo no tratable '") + texto(p_Datos, 9) +
                     QLatin1Char('\''));
}

QString clsCampoImpresion::strClave() const {
    // Counter 12 gives "K_12", the key under which the record's values must hold this field.
    return QStringLiteral("K_") + QString::number(lngContador);
}

QString clsCampoImpresion::strValor(const recordformat::Valores& p_Datos) const {
    try {
        QString valor = texto(p_Datos, strClave());
        // A picture's value is what drawPicture receives, so it must not be padded or cut to the
        // field's width.
        if (strTipo == QStringLiteral("BMP")) return valor;
        const bool alineado = strAlineacion == QStringLiteral("D") || strAlineacion == QStringLiteral("C") ||
                              strAlineacion == QStringLiteral("I");
        // With any other alignment the text goes back whole and the width is not looked at.
        if (!alineado) return valor;
        // The width is a 16-bit count; a negative one leaves the text as it is.
        if (lngLongitud < INT16_MIN || lngLongitud > INT16_MAX) throw plat::err::fault(plat::err::Overflow);
        if (strAlineacion == QStringLiteral("D")) return B_Impresion::strAlinearDerecha(valor, lngLongitud);
        if (strAlineacion == QStringLiteral("C")) return B_Impresion::strCentrar(valor, lngLongitud);
        if (strAlineacion == QStringLiteral("I")) return B_Impresion::strAjustarLongitud(valor, lngLongitud);
        return valor;
    } catch (const std::exception& e) {
        // The counter in the box tells which field failed. The empty text returned then prints
        // nothing, since DibujarCampo skips blank texts.
        plat::showFault(QStringLiteral("Valor Campo"), plat::faultText(e) + QStringLiteral(" Contador '") +
                                                           QString::number(lngContador) + QLatin1Char('\''));
        return QString();
    }
}

QString clsCampoImpresion::StrDatoPrueba() const {
    QString r;
    plat::trap(QStringLiteral("Valor Prueba"), [&] {
        const QString c = QString::number(lngContador);
        // The sample fills the field's full width to show the space it takes: counter 12 gives
        // "12XXX" in 5 characters, "12" in 2 and "X" in 1. A length of 0 or less gives an empty
        // text, which is not drawn.
        const qsizetype n = std::max<int32_t>(lngLongitud, 0);
        if (c.size() == n)
            r = c;
        else if (c.size() > n)
            r = QString(n, QLatin1Char('X'));
        else
            r = c + QString(n - c.size(), QLatin1Char('X'));
    });
    return r;
}

QString clsCampoImpresion::strPropiedadesGrid() const {
    const QChar tab = QLatin1Char('\t');
    // The TABs part the grid's columns, so the order here is the column order. booSepararCampos
    // drops TABs from the lines it cuts, so a description loaded through it cannot shift them.
    return strDescripcion + tab + QString::number(lngPx) + tab + QString::number(lngPy) + tab +
           QString::number(lngContador) + tab + (booVital ? QStringLiteral("S") : QStringLiteral("N"));
}

void clsCampoImpresion::DibujarCampo(const QString& p_strTexto, int32_t p_lngX, int32_t p_lngY) const {
    // Leaves before touching the printer, so a blank value does not change its font or position
    // either.
    if (plat::trimBlanks(p_strTexto).isEmpty()) return;
    auto& p = plat::printer();
    // Each step is guarded on its own: a printer that refuses a font setting still gets the
    // position and the text.
    auto paso = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    const ClsProcesadorImpresion* proc = Pagina ? Pagina->Procesador : nullptr;
    // A field without a page, or whose page has no processor, prints in 8 point Courier New.
    const double tamaño = proc ? proc->dblTamañoLetra() : 8;
    const QString letra = proc ? proc->strTipoLetra() : QStringLiteral("COURIER NEW");
    // The printer is shared between fields, so these are set again for each one instead of relying
    // on what was left.
    paso([&] {
        p.setFontTransparent(true);
        p.setFontBold(false);
    });
    paso([&] { p.setFontSize(tamaño); });
    paso([&] { p.setFontName(letra); });
    paso([&] {
        // Reads back the font the printer really took. A longer name that begins with the one
        // asked for is accepted; any other is replaced by plain Courier.
        if (!plat::upper(plat::trimBlanks(p.fontName())).startsWith(plat::upper(plat::trimBlanks(letra)))) {
            p.setFontSize(tamaño);
            p.setFontName(QStringLiteral("COURIER"));
        }
    });
    int32_t desplazamiento = 0;
    // Has to follow the font settings, as it measures the font in use. Together with the 10 added
    // below it puts the bottom of the text line at p_lngY + 171 whatever the height: a height of
    // 181 gives -20, so the text starts at p_lngY - 10 and ends at p_lngY + 171.
    paso([&] { desplazamiento = plat::roundToLong(161 - p.textHeight(QStringLiteral("["))); });
    paso([&] {
        p.setCurrentX(p_lngX);
        p.setCurrentY(p_lngY + 10 + desplazamiento);
    });
    paso([&] {
        // Pictures are placed at the same shifted position as text.
        if (strTipo == QStringLiteral("BMP"))
            p.drawPicture(plat::trimBlanks(p_strTexto), p.currentX(), p.currentY());
        else
            p.printText(p_strTexto);
    });
}

void clsCampoImpresion::DibujarEnPosicion(const QString& p_strTexto) const {
    DibujarCampo(p_strTexto, lngPx, lngPy);
}

void clsCampoImpresion::DibujarEnFila(const QString& p_strTexto, int32_t p_lngFila) const {
    // Rows count from 1 and lie 200 twips apart: row 1 is at lngPy, row 3 at lngPy + 400.
    DibujarCampo(p_strTexto, lngPx, lngPy + 200 * (p_lngFila - 1));
}

void clsCampoImpresion::ImprimirCampo(const recordformat::Valores& p_Datos) const {
    DibujarEnPosicion(strValor(p_Datos));
}

void clsCampoImpresion::ImprimirCampoListado(const recordformat::Valores& p_Datos, int32_t p_lngFila) const {
    DibujarEnFila(strValor(p_Datos), p_lngFila);
}

void clsCampoImpresion::ImprimirCampoPrueba() const {
    DibujarEnPosicion(StrDatoPrueba());
}

void clsCampoImpresion::ImprimirAnexo(const ElementoAnexo& p_Datos) {
    QString valor;
    // The item's placement overwrites the field's own, so an object used here no longer holds the
    // position of its definition line. If one value is missing or not numeric, nothing is printed
    // for the item, but members read before it keep their new values.
    const bool leido = plat::trap(QStringLiteral("Imprimir Anexo"), [&] {
        lngPx = numero(p_Datos, QStringLiteral("K_PX"));
        lngPy = numero(p_Datos, QStringLiteral("K_PY"));
        strAlineacion = plat::upper(plat::trimBlanks(texto(p_Datos, QStringLiteral("K_ALIN"))));
        lngLongitud = numero(p_Datos, QStringLiteral("K_LON"));
        valor = texto(p_Datos, QStringLiteral("K_VALOR"));
    });
    if (!leido) return;
    // An item with no alignment of its own prints as it stands, as a page field does.
    const bool alineado = strAlineacion == QStringLiteral("D") || strAlineacion == QStringLiteral("C") ||
                          strAlineacion == QStringLiteral("I");
    DibujarEnPosicion(alineado ? B_Impresion::strAlinear(strAlineacion, valor, lngLongitud) : valor);
}

}  // namespace print_support
