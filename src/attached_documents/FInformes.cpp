/*
 * Formats report values and prints the fixed parts of a report as lines of fixed-width text. A
 * caller describes columns and header lines in collections it owns; strFormatearValor turns a
 * value into text by column type, and strJustificar fits that text to the column width.
 * ImprimirTotales joins both steps into one line, set off by a rule and blank lines. Everything
 * printed goes through ImprimirCadena, and rule widths follow the printer's current orientation,
 * so that must be set before printing.
 */
#include "attached_documents/FInformes.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "dialogs/BFG_IMP.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"

namespace attached_documents::FInformes {

namespace {

constexpr int32_t kTamañoLinea = 9;

// The number a value stands for; a text reads its leading number.
double numero(const plat::Value& v) {
    // True counts as -1, not 1. Dates and empty values fall to the default and count as 0, so the
    // numeric column types show them as blank.
    switch (v.type()) {
        case plat::VType::Integer: return v.i16();
        case plat::VType::Long: return v.i32();
        case plat::VType::Currency: return v.amount().toDouble();
        case plat::VType::Double: return v.dbl();
        case plat::VType::Boolean: return v.boolean() ? -1 : 0;
        case plat::VType::String: return plat::leadingNumber(v.str());
        default: return 0;
    }
}

// Dates lose their time of day, and booleans are written in Spanish whatever the regional
// settings. Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads 0.3.
QString texto(const plat::Value& v) {
    switch (v.type()) {
        case plat::VType::Empty: return QString();
        case plat::VType::String: return v.str();
        case plat::VType::Integer: return QString::number(v.i16());
        case plat::VType::Long: return QString::number(v.i32());
        case plat::VType::Currency: return v.amount().toString();
        case plat::VType::Double: return QString::number(v.dbl(), 'g', 15);
        case plat::VType::Date: return v.date().toString(u"dd/MM/yyyy"_qs);
        case plat::VType::Boolean: return v.boolean() ? u"Verdadero"_qs : u"Falso"_qs;
        default: return QString();
    }
}

// "###,###,###,##0" with the given decimals. The pattern groups every three
// digits; the signs are those of the user's regional settings.
QString conGrupos(double p_dblValor, int p_intDecimales) {
    const QLocale regional;
    // The sign is taken off first so that it is not counted as a digit when grouping; it is put
    // back at the end.
    QString fijo = plat::formatFixed(std::fabs(p_dblValor), p_intDecimales);
    QString entero = fijo.section(u'.', 0, 0), decimales = fijo.section(u'.', 1, 1);
    // Working from the right keeps the positions still to come valid: 1234567 gets a separator at
    // 4, then at 1, giving 1.234.567 where the separator is a point.
    for (qsizetype i = entero.size() - 3; i > 0; i -= 3) entero.insert(i, regional.groupSeparator());
    QString r = entero;
    if (p_intDecimales > 0) r += regional.decimalPoint() + decimales;
    // True when only zeros and the point are left after rounding, so -0.004 with two decimals
    // shows no minus sign.
    const bool cero = fijo.count(u'0') + fijo.count(u'.') == fijo.size();
    return (p_dblValor < 0 && !cero ? u"-"_qs : QString()) + r;
}

// A text must match one of the four layouts in full; one with a time after the date gives an
// invalid date, which callers have to test for.
QDate fechaDe(const plat::Value& v) {
    if (v.is(plat::VType::Date)) return v.date().date();
    const QString t = plat::trimBlanks(texto(v));
    for (const QString& formato : {u"dd/MM/yyyy"_qs, u"yyyy-MM-dd"_qs, u"dd-MM-yyyy"_qs, u"yyyy/MM/dd"_qs})
        if (const QDate d = QDate::fromString(t, formato); d.isValid()) return d;
    return QDate();
}

// Rule width in characters. An orientation other than these two gives 0, on which the callers
// print nothing.
int anchoRaya() {
    const int o = plat::printer().orientation();
    return o == plat::prn::Portrait ? 118 : o == plat::prn::Landscape ? 150 : 0;
}

}  // namespace

// With one of the three known alignments and a width of 0 or more, the result has exactly
// p_lngAncho characters. Any other alignment leaves a short text unpadded.
QString strJustificar(const QString& p_strTexto, int32_t p_lngTipo, int32_t p_lngAlineacion, int32_t p_lngAncho) {
    QString t;
    plat::trap(QStringLiteral("Imprimir Informe: strJustificar"), [&] {
        t = plat::trimRightBlanks(p_strTexto);
        // Cutting can leave a blank at the edge, so the text is trimmed again and may then need
        // padding: "AB CD" in 3 becomes "AB" plus one blank. A negative width must become 0,
        // because left() returns the whole text for a negative count.
        if (t.size() > p_lngAncho) t = plat::trimBlanks(t.left(std::max<int32_t>(p_lngAncho, 0)));
        if (t.size() >= p_lngAncho) return;
        // When centring, an odd blank goes to the right: "ABC" in 6 gets one blank before and two
        // after.
        const qsizetype faltan = p_lngAncho - t.size();
        if (p_lngAlineacion == kAlinDerecha)
            t = QString(faltan, u' ') + t;
        else if (p_lngAlineacion == kAlinIzquierda)
            t += QString(faltan, u' ');
        else if (p_lngAlineacion == kAlinCentro)
            t = QString(faltan / 2, u' ') + t + QString(faltan - faltan / 2, u' ');
    });
    return t;
}

QString strFormatearValor(int32_t p_lngTipo, const plat::Value& p_varValor) {
    QString r;
    plat::quietly([&] {
        switch (p_lngTipo) {
            case kTipoFecha: {
                // A text such as "00/00/0000" starts with the number 0 and counts as no date.
                // Values of date type skip this test.
                if (plat::leadingNumber(texto(p_varValor)) <= 0 && !p_varValor.is(plat::VType::Date)) return;
                if (const QDate d = fechaDe(p_varValor); d.isValid()) r = d.toString(u"dd/MM/yyyy"_qs);
                return;
            }
            case kTipoEntero: {
                const int32_t n = plat::roundToLong(numero(p_varValor));
                // Tested after rounding, so 0.4 is blank, as are zero and all negative numbers.
                if (n > 0) r = conGrupos(n, 0);
                return;
            }
            case kTipoDosDecimales: {
                const double n = numero(p_varValor);
                // Unlike the other numeric types, this one shows negative amounts; only an exact
                // zero is blank.
                if (n != 0) r = conGrupos(n, 2);
                return;
            }
            case 35:
            case 36:
            case 37:
            case 38: {
                const double n = numero(p_varValor);
                static const int decimales[] = {1, 3, 4, 5};
                // The type less 35 is the index into the table: type 36 takes entry 1, three
                // decimals. Zero and negative numbers stay blank.
                if (n > 0) r = conGrupos(n, decimales[p_lngTipo - 35]);
                return;
            }
            default: r = texto(p_varValor);
        }
    });
    return r;
}

void AddColumnaInforme(const QString& p_strTitulo, int16_t p_intAncho, int32_t p_lngAlin, int32_t p_lngTipo,
                       int32_t p_lngAlinTit, bool p_booTotal, ColumnasInforme& p_colColumnas) {
    plat::quietly([&] {
        auto c = std::make_shared<ColumnaInforme>();
        c->TITULO = p_strTitulo;
        c->ANCHO = p_intAncho;
        c->ALIN = p_lngAlin;
        c->TIPO = p_lngTipo;
        // A title alignment of 0 means the title follows its column.
        c->ALINTIT = p_lngAlinTit == 0 ? p_lngAlin : p_lngAlinTit;
        c->TOTCOL = p_booTotal;
        p_colColumnas.add(c);
    });
}

void NuevaLineaCabecera(LineasCabecera& p_colLineas) {
    plat::quietly([&] { p_colLineas.add(std::make_shared<LineaCabecera>()); });
}

void AddItemLineaCabecera(const QString& p_strValor, int16_t p_intTama, LineasCabecera& p_colLineas) {
    plat::quietly([&] {
        // Items go to the line added last, so NuevaLineaCabecera has to come first; with no line
        // yet the item is dropped.
        if (p_colLineas.isEmpty()) return;
        p_colLineas.item(p_colLineas.count())->add(ItemCabecera{p_strValor, p_intTama});
    });
}

void ImprimirRaya() {
    plat::quietly([] {
        if (const int n = anchoRaya(); n > 0) dialogs::BFG_IMP::ImprimirCadena(true, QString(n, u'_'), kTamañoLinea);
    });
}

void ImprimirGuiones(int32_t p_lngLineas) {
    plat::quietly([&] {
        const int n = anchoRaya();
        if (n <= 0) return;
        for (int32_t i = 0; i < p_lngLineas; ++i) dialogs::BFG_IMP::ImprimirCadena(true, QString(n, u'-'), kTamañoLinea);
    });
}

void ImprimirLineasBlanco(int32_t p_lngLineas) {
    plat::quietly([&] {
        for (int32_t i = 0; i < p_lngLineas; ++i) dialogs::BFG_IMP::ImprimirCadena(true, QString(), kTamañoLinea);
    });
}

// p_intPosTotal is the 1-based column that takes the label. If it comes in as 0, the first column
// without a total is chosen and handed back to the caller, so a later call with the same variable
// keeps that place.
void ImprimirTotales(ColumnasInforme& p_colColumnas, int16_t& p_intPosTotal, const QString& p_strLiteralTotal) {
    plat::quietly([&] {
        ImprimirRaya();
        ImprimirLineasBlanco(1);
        QString linea;
        for (int i = 1; i <= p_colColumnas.count(); ++i) {
            const ColumnaInforme& c = *p_colColumnas.item(i);
            QString t = strFormatearValor(c.TIPO, plat::Value(c.TOT));
            if (!c.TOTCOL || t == u"0") t.clear();
            // Set before the comparison below, so the label lands in this same column: if only
            // column 1 is totalled, it goes to column 2. If every column is totalled it stays 0
            // and no label is printed.
            if (!c.TOTCOL && p_intPosTotal == 0) p_intPosTotal = static_cast<int16_t>(i);
            // The label replaces whatever total its column has. Each cell is followed by one
            // blank, so widths 10 and 20 make a line of 32 characters.
            linea += (i == p_intPosTotal ? strJustificar(p_strLiteralTotal, kTipoTexto, kAlinCentro, c.ANCHO)
                                         : strJustificar(t, kTipoTexto, c.ALIN, c.ANCHO)) +
                     u' ';
        }
        dialogs::BFG_IMP::ImprimirCadena(true, linea, kTamañoLinea);
        ImprimirLineasBlanco(1);
    });
}

}  // namespace attached_documents::FInformes
