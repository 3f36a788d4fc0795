// Printing every record of the list as monospaced lines: title block,
// header, numbered lines and column totals; the printer starts the pages.
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>

#include "common/BFG_STR.h"
#include "dialogs/BFG_IMP.h"
#include "list_control/basLista.h"
#include "list_control/Formatos.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "platform/BusyCursor.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"

namespace list_control {

namespace {

namespace STR = common::BFG_STR;

// Prints in two passes. cmdImprimirLista_Click asks before a long print, lends the print title to
// the application and the job, and calls ImprimirLista. That walks all the records of m_Datos, not
// just the rows in the grid, keeping the formatted lines in memory while columns widen and totals
// add up. Only then does it write, because the widths are final only after the last record. Most
// steps run in a trap of their own, so a failing line does not end the print.
constexpr int32_t kRegistrosSinPreguntar = 500;
// Used when the size passed in is 0 or less.
constexpr int32_t kFuentePorDefecto = 9;

// The result is declared outside the trapped step, so a failed justification yields an empty text.
QString ajustar(const QString& p_strTexto, int16_t p_intAlineacion, int32_t p_lngAncho) {
    QString r;
    paso(QStringLiteral("basLista.strAjustar"),
         [&] { r = STR::strJustificar(p_strTexto, STR::TipoTexto, p_intAlineacion, p_lngAncho); });
    return r;
}

// The printed alignment of a grid column's alignment code.
int16_t alineacion(int p_intCodigo) {
    // Matches the codes ConfigurarLista sets: 4 (dates) prints centred and 7 (numbers) right.
    // Codes outside 3 to 8 print left.
    if (p_intCodigo >= 3 && p_intCodigo <= 5) return STR::Centrar;
    if (p_intCodigo >= 6 && p_intCodigo <= 8) return STR::AlinearDerecha;
    return STR::AlinearIzquierda;
}

// Pads but does not cut: a text longer than the width comes back whole.
QString rellenar(const QString& p_strTexto, int p_intAncho) {
    return p_strTexto.leftJustified(p_intAncho, QLatin1Char(' '));
}

}  // namespace

// BeforePrint goes out before the print settings are read, so its handlers can still change
// titles, font size and totals. It is emitted even when no data is open.
void ctrlLista::cmdImprimirLista_Click() {
    emit BeforePrint();
    if (!m_Datos.booAbierto()) return;
    // Exactly 500 records print without a question; 501 ask first.
    if (m_Datos.lngRecordCount() > kRegistrosSinPreguntar) {
        QCoreApplication::processEvents();
        if (plat::msgBox(strTexto(119), plat::mb::YesNo) == plat::mb::No) return;
    }
    plat::Printer& prn = plat::printer();
    const QString tituloAplicacion = plat::applicationTitle();
    const QString trabajo = prn.jobName();
    QString nombre;
    // The title names the job, or the subtitle when the title is blank. With both blank the
    // existing names stay.
    if (!plat::trimBlanks(strTituloImpresion).isEmpty())
        nombre = strTituloImpresion;
    else if (!plat::trimBlanks(strSubTituloImpresion).isEmpty())
        nombre = strSubTituloImpresion;
    if (!nombre.isEmpty()) {
        plat::setApplicationTitle(nombre);
        prn.setJobName(nombre);
    }
    ImprimirLista(strTituloImpresion, strSubTituloImpresion, strTituloModelo, TipoImpresion == 0,
                  intTamañoFuenteImpresion, colTotalesImpresion);
    // Puts back the names saved before printing; otherwise the application would keep the title of
    // this list.
    plat::setApplicationTitle(tituloAplicacion);
    prn.setJobName(trabajo);
}

void ctrlLista::ImprimirLista(const QString& p_strTitulo, const QString& p_strSubTitulo, const QString& p_strModelo,
                              bool p_booApaisado, int32_t p_lngTamañoFuente,
                              const std::shared_ptr<plat::Collection<QString>>& p_colTotales) {
    const QString titulo = QStringLiteral("Cargar Grid");
    // Hides the namespace's own paso inside this method, so the steps here take just a function
    // and share one message title.
    auto paso = [&](const auto& f) { return plat::trap(titulo, f); };
    plat::BusyCursor reloj;
    plat::Printer& prn = plat::printer();
    const int32_t fuente = p_lngTamañoFuente > 0 ? p_lngTamañoFuente : kFuentePorDefecto;
    paso([&] { prn.setOrientation(p_booApaisado ? plat::prn::Landscape : plat::prn::Portrait); });

    // Without a definition n is 0 and the lines carry only their record numbers.
    const int n = m_Definicion ? m_Definicion->count() : 0;
    // These arrays run side by side: index k belongs to definition k + 1 and to grid column k + 1,
    // since column 0 is the hidden number.
    std::vector<int32_t> anchos(n, 0);
    std::vector<plat::Amount> totales(n);
    std::vector<bool> totalizada(n, false);
    std::vector<bool> visible(n, false);
    std::vector<int16_t> alineaciones(n, STR::AlinearIzquierda);
    std::vector<int> clases(n, tipo::Texto);
    QStringList cabecera;
    for (int k = 0; k < n; ++k) {
        paso([&] {
            const clsControlLista& d = *m_Definicion->item(k + 1);
            anchos[k] = d.intMaxLong();
            cabecera << d.strEtiqueta();
            clases[k] = booTipo(d.strOrigenDato());
            // A hidden column keeps its place in the arrays and is left out only when a line is
            // put together. One whose setup fails before this point stays hidden.
            visible[k] = grdLista->ColWidth(k + 1) > 0;
            alineaciones[k] = alineacion(grdLista->ColAlignment(k + 1));
            if (p_colTotales)
                for (const QString& t : *p_colTotales)
                    if (plat::upper(plat::trimBlanks(t)) == plat::upper(plat::trimBlanks(d.strOrigenDato())))
                        totalizada[k] = true;
        });
    }
    while (cabecera.size() < n) cabecera << QString();

    // First pass: the lines as printed, the widths and the totals.
    std::vector<QStringList> lineas;
    paso([&] {
        m_Datos.Recorrer([&](int32_t p_lngNumero, const FilaDatos& p_Fila) {
            // The fields are read after BeforeShow, so what a handler changes in the row reaches
            // the paper and the totals.
            ElementoFilaPtr e = colDatos(p_Fila, p_lngNumero);
            emit BeforeShow(e);
            QStringList linea;
            for (int k = 0; k < n; ++k) {
                plat::jet::Field v;
                // A row with fewer fields than the definitions leaves v at its default value.
                if (e && k + 1 < e->count()) v = e->item(k + 1);
                QString texto = v.isNull() ? QString() : v.toText();
                if (clases[k] == tipo::Importe)
                    texto = strFormatoImporte(v);
                else if (clases[k] == tipo::Fecha)
                    texto = strFormatoFecha(v);
                // An amount widens its column by its printed form, so that it is never cut.
                if (texto.size() > anchos[k]) anchos[k] = static_cast<int32_t>(texto.size());
                // Blank fields are passed over, so an empty amount is not taken for a mismatch.
                if (totalizada[k] && !plat::trimBlanks(v.isNull() ? QString() : v.toText()).isEmpty()) {
                    paso([&] {
                        const std::optional<plat::Amount> a = curImporteRedondeado(v);
                        // Caught by the inner step: the field is still printed as text and only
                        // the total goes without it.
                        if (!a) throw plat::err::fault(plat::err::TypeMismatch);
                        // Each value goes through curImporteRedondeado before it is added, so the
                        // total is a sum of the amounts that function returns, not one conversion
                        // of the whole sum.
                        totales[k] += *a;
                    });
                }
                linea << texto;
            }
            lineas.push_back(linea);
        });
    });
    // A totals block needs at least one record and at least one column asked for.
    const bool conTotales = !lineas.empty() && p_colTotales && p_colTotales->count() > 0;
    std::vector<QString> textoTotal(n);
    if (conTotales)
        for (int k = 0; k < n; ++k) {
            // A zero sum stays blank, just like a column that is not totalled. The total can be
            // longer than any single amount, so it widens its column too, before anything is
            // printed.
            if (!totales[k].isZero()) textoTotal[k] = strFormatoImporte(plat::jet::Field::real(totales[k].toDouble()));
            if (textoTotal[k].size() > anchos[k]) anchos[k] = static_cast<int32_t>(textoTotal[k].size());
        }

    // Headings, records and totals all pass through here with the same widths, which keeps them in
    // line. A column takes its width plus one leading space: widths 8 and 12 make 22 characters.
    // Totals are right-aligned whatever the column's own alignment.
    auto columnas = [&](const QStringList& textos, bool total) {
        QString parte;
        for (int k = 0; k < n; ++k) {
            if (!visible[k]) continue;
            parte += QLatin1Char(' ') +
                     ajustar(k < textos.size() ? textos[k] : QString(), total ? STR::AlinearDerecha : alineaciones[k],
                             anchos[k]);
        }
        return parte;
    };

    // Record numbers keep all their digits however long the list.
    const int digitos = std::max(4, static_cast<int>(QString::number(lineas.size()).size()));
    const QString margen(digitos + 1, QLatin1Char(' '));
    QString separador;
    paso([&] {
        const QString partesCabecera = columnas(cabecera, false);
        // The rule is ten characters longer than the headings: 22 give 32 dashes. It is declared
        // outside this step because the totals block prints it too, and ImprimirTitulo takes its
        // line width from it.
        separador = QString(partesCabecera.size() + 10, QLatin1Char('-'));
        auto linea = [&](const QString& t) { dialogs::BFG_IMP::ImprimirCadena(true, t, fuente); };
        linea(separador);
        if (!p_strTitulo.isEmpty()) {
            ImprimirTitulo(p_strTitulo, p_strSubTitulo, p_strModelo, true, separador, fuente);
            linea(QString());
            linea(separador);
        }
        linea(margen + partesCabecera);
        linea(separador);
        linea(QString());
    });
    for (size_t i = 0; i < lineas.size(); ++i) {
        // One trap per record: a line that fails is skipped and the numbering of the others does
        // not shift, as it comes from the position.
        paso([&] {
            dialogs::BFG_IMP::ImprimirCadena(
                false,
                ajustar(QString::number(i + 1), STR::AlinearDerecha, digitos) + QLatin1Char('.') + columnas(lineas[i], false),
                fuente);
        });
    }
    if (conTotales) {
        paso([&] {
            QStringList textos;
            for (const QString& t : textoTotal) textos << t;
            auto linea = [&](const QString& t) { dialogs::BFG_IMP::ImprimirCadena(true, t, fuente); };
            linea(QString());
            linea(separador);
            linea(margen + columnas(textos, true));
            linea(separador);
        });
    }
    // A step of its own, so the document is closed even when earlier lines failed.
    paso([&] { prn.endDoc(); });
}

// Prints the date, the title with the time on the same line, the model, and the subtitle if there
// is one.
void ctrlLista::ImprimirTitulo(const QString& p_strTitulo, const QString& p_strSubTitulo, const QString& p_strModelo,
                               bool p_booNegrita, const QString& p_strSeparador, int32_t p_lngTamañoFuente) {
    const QString aqui = QStringLiteral("ctrlLista.ImprimirTitulo");
    // The rule's length is the line width, so the values on the right end where the rules end.
    const int32_t L = static_cast<int32_t>(p_strSeparador.size());
    const QDateTime ahora = QDateTime::currentDateTime();
    const QString fecha = ahora.toString(QStringLiteral("dd/MM/yyyy"));
    const QString hora = ahora.toString(QStringLiteral("HH:mm:ss"));
    auto imprimir = [&](const QString& t) { dialogs::BFG_IMP::ImprimirCadena(p_booNegrita, t, p_lngTamañoFuente); };
    int32_t w = static_cast<int32_t>(fecha.size());
    paso(aqui, [&] {
        if (w < p_strModelo.size()) w = static_cast<int32_t>(plat::trimBlanks(p_strModelo).size());
    });
    auto lineaValor = [&](int numero, const QString& valor) {
        // Six characters of label, ": " and the value padded to w: with w at 10, a block of 18
        // pushed to the right edge.
        return ajustar(rellenar(strTexto(numero), 6) + QStringLiteral(": ") + ajustar(valor, STR::AlinearDerecha, w),
                       STR::AlinearDerecha, L);
    };
    paso(aqui, [&] { imprimir(lineaValor(120, fecha)); });
    // Built apart because the title shares its line. If this fails it stays empty and the title
    // prints alone.
    QString lineaHora;
    paso(aqui, [&] { lineaHora = lineaValor(121, hora); });
    paso(aqui, [&] {
        const QString T = plat::upper(plat::trimBlanks(p_strTitulo));
        // The title covers the left blanks of the time line, and mid drops as many characters as
        // it takes up, so the time keeps its place. With L at 80 and a title of 20, ten spaces and
        // the title are followed by the last 50 characters. A title too long for the indent starts
        // at the left edge.
        if (T.size() + 10 <= L)
            imprimir(QString(10, QLatin1Char(' ')) + T + lineaHora.mid(T.size() + 10));
        else
            imprimir(T + lineaHora.mid(T.size()));
    });
    paso(aqui, [&] { imprimir(lineaValor(122, p_strModelo)); });
    paso(aqui, [&] {
        if (plat::trimBlanks(p_strSubTitulo).isEmpty()) return;
        const QString S = ajustar(plat::upper(plat::trimBlanks(p_strSubTitulo)), STR::AlinearIzquierda, L);
        // S is already padded to L, so it is trimmed before it is measured against the indent.
        if (plat::trimBlanks(S).size() + 10 <= L)
            imprimir(QString(10, QLatin1Char(' ')) + S);
        else
            imprimir(S);
    });
}

}  // namespace list_control
