/*
 * Prints a report page by page, either as free text or as a table. The caller first sets the
 * public fields and adds the columns, header lines and rows; Inicializar then picks the printer,
 * fixes the lines per page and starts booLanzarTexto or booLanzarInforme. Both count the lines of
 * the current page and, when it is full, print the footer, open a new page and repeat the header.
 * In table mode the column totals build up in m_colColumnas while the rows print, and the totals
 * line is made from them.
 */
#include "attached_documents/clsInformeBase.h"

#include <QDate>
#include <cmath>

#include "dialogs/BFG_IMP.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"

namespace attached_documents {

namespace {

using dialogs::BFG_IMP::ImprimirCadena;
namespace F = FInformes;

}  // namespace

// Value number i of a row prints under column number i, so the columns must be added in the order
// of the rows' values.
void clsInformeBase::AddCol(const QString& p_strTitulo, int16_t p_intAncho, int32_t p_Alin, int32_t p_Tipo,
                            int32_t p_Alin_Tit, bool p_booTotal) {
    F::AddColumnaInforme(p_strTitulo, p_intAncho, p_Alin, p_Tipo, p_Alin_Tit, p_booTotal, m_colColumnas);
}

void clsInformeBase::AddLineaCabecera() {
    F::NuevaLineaCabecera(m_colCabecera);
}

void clsInformeBase::AddItemCabecera(const QString& p_strValor, int16_t p_intTama) {
    F::AddItemLineaCabecera(p_strValor, p_intTama, m_colCabecera);
}

void clsInformeBase::Inicializar() {
    const QString titulo = QStringLiteral("Inicializar Informe");
    plat::Printer& impresora = plat::printer();
    const bool preparada = plat::trap(titulo, [&] {
        // The printer the user chose, unless it is the current one already
        // (selecting would end the document the sheets belong to).
        const QString elegida = plat::findPrinter(strImpresora);
        if (!elegida.isEmpty() && elegida.compare(impresora.deviceName(), Qt::CaseInsensitive) != 0)
            impresora.select(elegida);
        // Set after the printer is chosen, so that the orientation applies to the one that will
        // print.
        impresora.setOrientation(Orientacion);
    });
    if (!preparada) return;
    // Both modes break their pages by this count, so it has to match the orientation before either
    // starts.
    m_lngLineasPagina = Orientacion == 2 ? 40 : 65;
    plat::trap(titulo, [&] {
        if (ModoTexto)
            booLanzarTexto();
        else
            booLanzarInforme();
    });
}

void clsInformeBase::ImprimirCabecera() {
    plat::trap(QStringLiteral("Imprimir Cabecera"), [&] {
        F::ImprimirLineasBlanco(1);
        ImprimirCadena(true, strTitulo, 16);
        F::ImprimirLineasBlanco(1);
        ImprimirCadena(true, strSubTitulo, 12);
        F::ImprimirLineasBlanco(1);
        for (const auto& linea : m_colCabecera) {
            QString t;
            for (const ItemCabecera& item : *linea)
                t += F::strJustificar(item.VAL, kTipoTexto, kAlinIzquierda, item.TAM) + u' ';
            ImprimirCadena(true, t, 9);
            F::ImprimirLineasBlanco(1);
        }
        if (ModoTexto) {
            F::ImprimirRaya();
            F::ImprimirLineasBlanco(1);
            return;
        }
        F::ImprimirLineasBlanco(2);
        QString t;
        // A title takes its column's width plus one blank, as the cells do in ImprimirFila, and
        // both print at size 8. Changing the width or size in one place only would shift the
        // titles off their columns.
        for (const auto& c : m_colColumnas) t += F::strJustificar(c->TITULO, kTipoTexto, c->ALINTIT, c->ANCHO) + u' ';
        ImprimirCadena(true, t, 8);
        F::ImprimirRaya();
    });
}

// The footer stands at a fixed place, whatever the body left free. The coordinates are in twips,
// 1440 to the inch, so 15500 is about 10.8 inches down; the scale has to be set before them.
void clsInformeBase::ImprimirPie(int32_t p_lngPagina, int32_t p_lngTotalPaginas) {
    plat::quietly([&] {
        plat::Printer& p = plat::printer();
        plat::quietly([&] { p.setScaleMode(plat::prn::ScaleTwips); });
        plat::quietly([&] { p.setFontTransparent(true); });
        p.setFontName(QStringLiteral("Courier new"));
        p.setFontSize(9);
        p.setFontBold(false);
        // The name is read back because the printer may have put another font in place of the one
        // asked for. The blanks in the footer line up only in a fixed-pitch font.
        if (!plat::upper(plat::trimBlanks(p.fontName())).startsWith(QLatin1String("COURIER NEW")))
            p.setFontName(QStringLiteral("Courier"));
        const bool vertical = Orientacion == 1;
        p.setCurrentX(100);
        p.setCurrentY(vertical ? 15500 : 10500);
        p.print(QString(vertical ? 118 : 150, u'_'));
        QString pie = strLineaPie;
        if (pie.isEmpty()) {
            const bool euskera = strIdioma == u"EUS";
            const QDate hoy = QDate::currentDate();
            // The blanks push the page number to the right: in portrait, 10 characters of date, 80
            // blanks and "Pág. 1 / 3" make 100.
            pie = hoy.toString(euskera ? u"yyyy/MM/dd"_qs : u"dd/MM/yyyy"_qs) +
                  QString(Orientacion == 1 ? 80 : 125, u' ') + (euskera ? u"Orr. "_qs : u"Pág. "_qs) +
                  QString::number(p_lngPagina) + u" / "_qs + QString::number(p_lngTotalPaginas);
        }
        p.setCurrentX(100);
        p.setCurrentY(vertical ? 15800 : 10800);
        p.print(pie);
    });
}

// An estimate: it cuts long lines exactly at the width, while ImprimirLineaTexto prefers to break
// at a blank. An empty text counts 0 lines.
int32_t clsInformeBase::CalcularNumLineas(const QString& p_strTexto, int32_t p_lngAncho) {
    int32_t lineas = 0;
    plat::trap(QStringLiteral("Calcular nºlíneas"), [&] {
        // At least 1, since a width of 0 would divide by zero below and never shorten the
        // remainder.
        const qsizetype ancho = std::max<int32_t>(p_lngAncho, 1);
        QString resto = p_strTexto;
        while (!resto.isEmpty()) {
            const qsizetype p = resto.indexOf(u'\r');
            if (p < 0) {
                // The last stretch, without a carriage return, is counted by division: 230
                // characters at width 100 give 2.3, rounded to 2, plus 1, so 3 lines.
                lineas += plat::roundToLong(static_cast<double>(resto.size()) / ancho) + 1;
                return;
            }
            ++lineas;
            resto = p < ancho ? resto.mid(p + 2) : resto.mid(ancho);
        }
    });
    return lineas;
}

// Takes one printed line off the front of the remainder. The break is sought in this order: a
// carriage return within the width, the end of the text, the last blank within the width, and a
// hard cut when a word is longer than the line. With a positive width each case removes at least
// one character, and does so before printing, so the caller's loop advances.
void clsInformeBase::ImprimirLineaTexto(QString& p_strResto, int32_t p_lngAncho) {
    plat::quietly([&] {
        const QString primeros = p_strResto.left(p_lngAncho);
        QString linea;
        if (const qsizetype p = primeros.indexOf(u'\r'); p >= 0) {
            linea = p_strResto.left(p);
            // Skips the line feed along with the carriage return.
            p_strResto = p_strResto.mid(p + 2);
        } else if (p_strResto.size() <= p_lngAncho) {
            linea = p_strResto;
            p_strResto.clear();
        } else if (const qsizetype b = primeros.lastIndexOf(u' '); b >= 0) {
            linea = p_strResto.left(b + 1);
            p_strResto = p_strResto.mid(b + 1);
        } else {
            linea = primeros;
            p_strResto = p_strResto.mid(p_lngAncho);
        }
        ImprimirCadena(false, linea, 9);
    });
}

bool clsInformeBase::booLanzarTexto() {
    const bool sinFallo = plat::trap(QStringLiteral("Lanzar Texto"), [&] {
        ImprimirCabecera();
        const int32_t ancho = Orientacion == 1 ? 100 : 130;
        const int32_t estimadas = CalcularNumLineas(m_Texto, ancho);
        // Rounds up to whole pages: 130 lines at 65 a page are 2 pages, 131 are 3. It is worked
        // out before the body because the first footer already shows it.
        const int32_t total = estimadas / m_lngLineasPagina + (estimadas % m_lngLineasPagina ? 1 : 0);
        int32_t pagina = 1, enPagina = 0;
        QString resto = m_Texto;
        bool ultima = false;
        while (!resto.isEmpty()) {
            // Tested before a line is printed, not after, so a text that ends on a full page opens
            // no further one.
            if (enPagina >= m_lngLineasPagina) {
                ImprimirPie(pagina, total);
                plat::printer().newPage();
                ImprimirCabecera();
                enPagina = 0;
                ++pagina;
            }
            ImprimirLineaTexto(resto, ancho);
            if (ultima) break;
            // What is left fits on one line, so the next pass prints it and leaves the loop.
            if (!resto.contains(u'\r') && resto.size() <= ancho) ultima = true;
            ++enPagina;
        }
        F::ImprimirLineasBlanco(m_lngLineasPagina - (enPagina + 2));
        ImprimirPie(pagina, total);
        plat::printer().endDoc();
    });
    return sinFallo;
}

void clsInformeBase::ImprimirFila(const FilaInforme& p_colFila) {
    plat::quietly([&] {
        QString linea;
        for (int i = 1; i <= m_colColumnas.count(); ++i) {
            ColumnaInforme& c = *m_colColumnas.item(i);
            // A row shorter than the column list leaves its remaining cells empty.
            const plat::Value valor = i <= p_colFila.count() ? p_colFila.item(i) : plat::Value();
            linea += F::strJustificar(F::strFormatearValor(c.TIPO, valor), kTipoTexto, c.ALIN, c.ANCHO) + u' ';
            if (c.TOTCOL)
                plat::quietly([&] {
                    // Currency amounts are added as they are; other values count by the number
                    // their text begins with. The sum stays in the column itself, which is why c
                    // is a reference.
                    c.TOT += valor.is(plat::VType::Currency) ? valor.amount()
                                                             : plat::Amount::fromDouble(plat::leadingNumber(
                                                                   F::strFormatearValor(kTipoTexto, valor)));
                });
        }
        ImprimirCadena(false, linea, 8);
        F::ImprimirGuiones(1);
    });
}

bool clsInformeBase::booLanzarInforme() {
    const bool sinFallo = plat::trap(QStringLiteral("Lanzar Informe"), [&] {
        const int32_t filas = m_colDatos ? m_colDatos->count() : 0;
        if (filas == 0) return;
        ImprimirCabecera();
        int32_t pagina = 1, enPagina = 0;
        // A row takes two lines, its text and the dashes under it, and the dashes of the last row
        // are left out of the count. In portrait 33 rows give 65 lines and 1 page; 34 give 67
        // lines and 2 pages.
        const int32_t total = (2 * filas - 1) / m_lngLineasPagina + ((2 * filas - 1) % m_lngLineasPagina ? 1 : 0);
        for (const auto& fila : *m_colDatos) {
            if (enPagina >= m_lngLineasPagina) {
                ImprimirPie(pagina, total);
                plat::printer().newPage();
                ImprimirCabecera();
                enPagina = 0;
                ++pagina;
            }
            if (fila) ImprimirFila(*fila);
            enPagina += 2;
        }
        F::ImprimirTotales(m_colColumnas, Pos_Total, Literal_Total);
        F::ImprimirLineasBlanco(m_lngLineasPagina - enPagina - 6);
        ImprimirPie(pagina, total);
        plat::printer().endDoc();
    });
    return sinFallo;
}

}  // namespace attached_documents
