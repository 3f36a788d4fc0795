// The printed result list: a character report in one fixed-pitch font, a
// header on every page, one line per list row in the printed widths of the
// output columns, and after the last row the row count and every total.
#include <QDateTime>
#include <QTreeWidget>
#include <cmath>

#include "common/BFG_STR.h"
#include "common/FuncConversionYColecciones.h"
#include "platform/BusyCursor.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "queries/Definiciones.h"
#include "queries/clsConsultas.h"

namespace queries {

namespace {

namespace S = common::BFG_STR;

// The line above a header and under the captions: U+00AF, a line at the top
// of the character cell.
QString strRaya(int32_t p_lngAncho) {
    // A negative width yields an empty string, so a caller may pass a computed width without
    // checking it first.
    return QString(std::max(0, p_lngAncho), QChar(0x00AF));
}

// Blanks and case in the code do not matter. A blank or unknown code means left here, while the
// list on screen lets such a column inherit the alignment of the one before it.
int16_t intAlineacion(const QString& p_strCodigo) {
    const QString c = plat::upper(plat::trimBlanks(p_strCodigo));
    if (c == u"D") return S::AlinearDerecha;
    if (c == u"C") return S::Centrar;
    return S::AlinearIzquierda;
}

int32_t lngAnchoImpreso(const storage::FilaDatos& p_Fila) {
    return plat::roundToInteger(plat::leadingNumber(p_Fila.item(sal::ANCHURA_IMP)));
}

// A total counts as a plain number only when its TIPO is set to NUM. Column totals are created
// with no TIPO, so they take the amount format, like totals marked IMP.
QString strValorTotal(const TotalConsulta& p_Total) {
    if (p_Total.TIPO && *p_Total.TIPO == u"NUM")
        return p_Total.VALOR.toString().replace(QLatin1Char('.'), QLatin1Char(','));
    return common::FuncConversionYColecciones::strCurrencyMEM_PAN(p_Total.VALOR, true, 2, true);
}

}  // namespace

// This must run before intTotalHojas, which measures the height of a text line in the font chosen
// here. The result of the trap is dropped, so a failure here does not change what
// booImprimirListView returns.
void clsConsultas::InicializarImpresora() {
    plat::trap(QStringLiteral("InicializarImpresora"), [&] {
        plat::Printer& p = plat::printer();
        p.setOrientation(booApaisado ? plat::prn::Landscape : plat::prn::Portrait);
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(booLetraGrande ? 9 : 8);
    });
}

// The caller presets the four outputs, and they keep those values if the printer cannot be
// measured. Twenty-two text lines are held back on each page: a page 60 lines high leaves 38 for
// rows.
void clsConsultas::intTotalHojas(QTreeWidget* p_objListView, int32_t& p_lngLineas, int32_t& p_lngHojas,
                                 QString& p_strFecha, QString& p_strHora) {
    plat::trap(QStringLiteral("intTotalHojas"), [&] {
        const plat::Printer& p = plat::printer();
        p_lngLineas = plat::roundToLong(p.height() / p.textHeight(QStringLiteral("W"))) - 22;
        // A page too small for the header still takes one row.
        if (p_lngLineas < 1) p_lngLineas = 1;
        const int32_t filas = p_objListView ? p_objListView->topLevelItemCount() : 0;
        // The division is rounded up: with 38 rows to a page, 76 rows need 2 pages and 77 need 3.
        p_lngHojas = filas % p_lngLineas == 0 ? filas / p_lngLineas : filas / p_lngLineas + 1;
        // The clock is read once for the whole report, so the headers of all its pages carry the
        // same date and time.
        const QDateTime ahora = QDateTime::currentDateTime();
        p_strFecha = ahora.toString(QStringLiteral("dd/MM/yyyy"));
        p_strHora = ahora.toString(QStringLiteral("HH:mm:ss"));
    });
}

// The position counts from 1 in colCamposSalida and must exist, as the item is dereferenced
// unchecked; the header loop tests it first. A blank short caption falls back to the long one, and
// a language other than "C" uses the DES_EUS pair.
QString clsConsultas::strCabeceraColumna(int p_intPosicion) const {
    const storage::FilaDatos& fila = *colCamposSalida.item(p_intPosicion);
    const bool castellano = strIdioma == u"C";
    const QString abreviada = fila.item(castellano ? sal::DES_CAS_ABR : sal::DES_EUS_ABR);
    return plat::trimBlanks(abreviada).isEmpty() ? fila.item(castellano ? sal::DES_CAS : sal::DES_EUS) : abreviada;
}

void clsConsultas::ImprimirCabecerasPagina(QTreeWidget* p_objListView, int32_t p_lngPagina, int32_t p_lngHojas,
                                           const QString& p_strFecha, const QString& p_strHora) {
    const QString titulo = QStringLiteral("Imprimir Cabeceras de Página");
    // Each line of the header is trapped on its own, so one that fails does not keep the rest from
    // being printed. These failures do not reach the result of booImprimirListView.
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    plat::Printer& p = plat::printer();
    const int32_t h = p.printQuality() == -4 ? m_intAnchoLinea : m_intAnchoLinea - 2;
    const bool castellano = strIdioma == u"C";
    const QString fecha = castellano ? QStringLiteral("Fecha") : QStringLiteral("Data");
    const QString hora = castellano ? QStringLiteral("Hora") : QStringLiteral("Ordua");
    const QString pagina = castellano ? QStringLiteral("Página") : QStringLiteral("Orrialdea");
    paso([&] { p.print(QString()); });
    paso([&] { p.print(strRaya(h)); });
    paso([&] {
        // The title is cut after it is justified, so a long one cannot push the date along. With h
        // = 170 and "Fecha" it gets 150 characters and the label ends at 155; the shorter "Hora"
        // leaves its title 151 and also ends at 155, as does the page label, so the three values
        // start in the same column.
        p.print(S::strJustificar(strTituloModelo, S::TipoTexto, S::AlinearIzquierda, h).left(h - 15 - fecha.size()) +
                fecha + QStringLiteral("  ") + p_strFecha);
    });
    paso([&] {
        p.print(S::strJustificar(strTituloImpreso, S::TipoTexto, S::Centrar, h).left(h - 15 - hora.size()) + hora +
                QStringLiteral("  ") + p_strHora);
    });
    paso([&] {
        p.print(S::strJustificar(pagina, S::TipoTexto, S::AlinearDerecha, h - 15) + QStringLiteral("  ") +
                QString::number(p_lngPagina) + QLatin1Char('/') + QString::number(p_lngHojas));
    });
    paso([&] { p.print(QString(h, QLatin1Char('_'))); });
    paso([&] { p.print(QString()); });
    // The leading blank, the column widths and the blank after each column must match those of the
    // row lines in booImprimirListView, or the captions no longer stand over their values.
    QString linea = QStringLiteral(" ");
    const int columnas = p_objListView ? p_objListView->columnCount() : 0;
    for (int c = 1; c <= columnas; ++c)
        paso([&] {
            const int32_t posicion = intIdxColSalida(c);
            // The throw ends only this column's step: its caption is missing from the line and the
            // loop goes on with the next column.
            if (posicion < 1)
                throw plat::Error(QStringLiteral("La columna %1 de la lista no tiene campo de salida").arg(c),
                                  plat::err::SubscriptOutOfRange);
            const storage::FilaDatos& fila = *colCamposSalida.item(posicion);
            linea += S::strJustificar(strCabeceraColumna(posicion), S::TipoTexto, intAlineacion(fila.item(sal::ALINEACION)),
                                      lngAnchoImpreso(fila)) +
                     QLatin1Char(' ');
        });
    paso([&] { p.print(linea); });
    paso([&] { p.print(strRaya(h)); });
}

void clsConsultas::ImprimirPiePagina() {
    const QString titulo = QStringLiteral("Imprimir Pie Pagina");
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    plat::Printer& p = plat::printer();
    // The extra totals stand after the column totals for the length of the footer.
    QStringList adicionales;
    // Sharing one collection lets a single pass align and print both kinds of total. The K_ADIC
    // keys cannot clash with the "K_" plus number keys of the columns, and each is noted only
    // after its total went in, so only what was added is taken out again.
    paso([&] {
        int n = 0;
        for (const TotalConsulta& t : m_colTotalesAdicionales) {
            const QString clave = QStringLiteral("K_ADIC") + QString::number(++n);
            m_colTotalesColumnas.add(t, clave);
            adicionales << clave;
        }
    });
    paso([&] { p.print(QString()); });
    paso([&] { p.print(strRaya(m_intAnchoLinea)); });
    paso([&] { p.print(strTituloNumRegs + QLatin1Char(' ') + QString::number(m_lngNumeroRegistros)); });
    paso([&] { p.print(QString()); });
    qsizetype d = 0, v = 0;
    // The widest description and the widest value must be known before the first total is printed,
    // since both pad every line.
    paso([&] {
        for (const TotalConsulta& t : m_colTotalesColumnas) {
            d = std::max(d, t.DESCRIPCION.size());
            v = std::max(v, strValorTotal(t).size());
        }
    });
    // The word " guztira" is 8 characters long, hence d + 8 to keep the colons in line. In a
    // language other than "C" or "E" no totals are printed.
    for (const TotalConsulta& t : m_colTotalesColumnas)
        paso([&] {
            const QString valor = S::strJustificar(strValorTotal(t), S::TipoTexto, S::AlinearDerecha, v);
            if (strIdioma == u"C")
                p.print(QStringLiteral("Total ") + S::strJustificar(t.DESCRIPCION, S::TipoTexto, S::AlinearIzquierda, d) +
                        QStringLiteral(": ") + valor);
            else if (strIdioma == u"E")
                p.print(S::strJustificar(t.DESCRIPCION + QStringLiteral(" guztira"), S::TipoTexto, S::AlinearIzquierda,
                                         d + 8) +
                        QStringLiteral(": ") + valor);
        });
    // The extra totals must go, because the column totals outlive the printout until the next
    // search: a second printout would otherwise meet them again. The position is looked up for
    // each key, as every removal shifts the later entries.
    paso([&] {
        for (const QString& clave : adicionales) m_colTotalesColumnas.remove(m_colTotalesColumnas.indexOf(clave));
    });
}

bool clsConsultas::booImprimirListView(QWidget* p_Form, QTreeWidget* p_objListView) {
    const plat::BusyCursor reloj;
    // The width is set before any printing because headers and footer draw their lines from it.
    // Large type narrows only the landscape line; portrait stays at 70.
    m_intAnchoLinea = booApaisado ? (booLetraGrande ? 152 : 170) : 70;
    InicializarImpresora();
    if (booAnchuraExcedida) {
        plat::msgBox(QStringLiteral("Se ha sobrepasado el máximo de anchura de impresión. ") +
                         QStringLiteral("Debe redefinir el ancho de las columnas de salida impresa."),
                     plat::mb::Exclamation | plat::mb::OkCancel, p_Form ? p_Form->windowTitle() : QString());
        return false;
    }
    bool booFallo = false;
    // Only the steps run through this helper decide the result: page changes, rows, the closing
    // line and the end of the document. A failed step does not stop the printout.
    auto paso = [&](const std::function<void()>& f) {
        if (!plat::trap(QStringLiteral("booImprimirListView"), f)) booFallo = true;
    };
    int32_t lineas = 1, hojas = 1;
    QString fecha, hora;
    intTotalHojas(p_objListView, lineas, hojas, fecha, hora);
    int32_t pagina = 1;
    ImprimirCabecerasPagina(p_objListView, pagina, hojas, fecha, hora);
    plat::Printer& p = plat::printer();
    const int filas = p_objListView ? p_objListView->topLevelItemCount() : 0;
    int32_t enPagina = 1;
    for (int i = 0; i < filas; ++i) {
        // The break is made before a row that no longer fits, not after a full page, so a list
        // that exactly fills its last page is not followed by an empty one. With 38 rows to a
        // page, row 39 opens page 2.
        if (enPagina > lineas) {
            paso([&] { p.newPage(); });
            enPagina = 1;
            ++pagina;
            ImprimirCabecerasPagina(p_objListView, pagina, hojas, fecha, hora);
        }
        paso([&] {
            const QTreeWidgetItem* fila = p_objListView->topLevelItem(i);
            QString linea = QStringLiteral(" ");
            for (int c = 0; c < p_objListView->columnCount(); ++c) {
                const int32_t posicion = intIdxColSalida(c + 1);
                // The whole row is one step, so a column without an output field costs the entire
                // line, not just one cell as in the header.
                if (posicion < 1)
                    throw plat::Error(QStringLiteral("La columna %1 de la lista no tiene campo de salida").arg(c + 1),
                                      plat::err::SubscriptOutOfRange);
                const storage::FilaDatos& salida = *colCamposSalida.item(posicion);
                const int32_t ancho = lngAnchoImpreso(salida);
                // The text comes from the list and not from the query, so the printout follows the
                // order and the contents the list has now.
                const QString texto = fila->text(c);
                if (strTipoDato(salida) == u"IMP")
                    linea += plat::trimBlanks(texto).size() <= ancho
                                 ? S::strJustificar(texto, S::TipoTexto, S::AlinearDerecha, ancho)
                                 : S::strJustificar(texto, S::TipoNumero, S::AlinearDerecha, ancho);
                else
                    linea += S::strJustificar(texto, S::TipoTexto, intAlineacion(salida.item(sal::ALINEACION)), ancho);
                linea += QLatin1Char(' ');
            }
            p.print(linea);
        });
        // A row that failed still uses up its place, which keeps the page breaks in step with the
        // page total worked out beforehand.
        ++enPagina;
    }
    ImprimirPiePagina();
    paso([&] { p.print(QString(m_intAnchoLinea, QLatin1Char('_'))); });
    paso([&] { p.endDoc(); });
    return !booFallo;
}

}  // namespace queries
