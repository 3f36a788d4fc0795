// Printing the list on the PDF printer, read back with poppler's tools.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "Fixture.h"
#include "list_control/clsGridLista.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Printer.h"

namespace lista_test {
namespace {

// Sends the PDF printer's output to a folder of its own for one test. The destructor body clears
// that setting before the member salida, and the folder with it, goes away.
struct Impresora {
    Impresora() {
        plat::setPdfFolder(salida.path());
        EXPECT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    }
    ~Impresora() { plat::setPdfFolder(QString()); }
    // The file of the document printed last; empty when nothing was printed.
    QString ultimo() const {
        // The printer is shared between tests and may still report an earlier document. That one
        // lies in another folder, so the prefix check turns it into an empty name.
        const QString f = plat::printer().lastOutputFile();
        return f.startsWith(salida.path()) ? f : QString();
    }
    tessal_test::TempFolder salida;
};

// The window sets the print titles when the list asks, as the list windows do.
void titulos(ctrlLista* l, const QString& titulo, int32_t tipo, int* veces = nullptr) {
    // The handler copies its captures, so the titles may be temporaries, but the counter behind
    // veces must live as long as printing can happen.
    QObject::connect(l, &ctrlLista::BeforePrint, l, [=] {
        if (veces) ++*veces;
        l->TipoImpresion = tipo;
        l->strTituloImpresion = titulo;
        l->strSubTituloImpresion = u"Declarante 12345678Z"_qs;
        l->intTamañoFuenteImpresion = 9;
        l->strTituloModelo = u"182"_qs;
    });
}

// Follows one printed document from the title block on the first page to the totals line on the
// last, with enough records to need several pages.
TEST(ImpresionLista, TitleBlockHeaderNumberedLinesAndTotalsWithAmountsNeverCut) {
    const tessal_test::Hoy hoy;
    Impresora p;
    MundoLista m(120);
    ctrlLista* l = m.crearLista();
    titulos(l, u"Lista de Prueba"_qs, 1);
    l->colTotalesImpresion = std::make_shared<plat::Collection<QString>>();
    // The column is named in lower case with blanks around it, so the total found below shows that
    // neither stops the match with IMPORTE.
    l->colTotalesImpresion->add(u" importe "_qs);
    l->cmdImprimirLista_Click();
    const QString f = p.ultimo();
    ASSERT_FALSE(f.isEmpty());
    // Kept to be looked at, as the screenshots are.
    QFile::remove(QDir::temp().filePath(u"lista_impresion.pdf"_qs));
    QFile::copy(f, QDir::temp().filePath(u"lista_impresion.pdf"_qs));
    const printer_test::PdfInfo info = printer_test::pdfInfo(f);
    EXPECT_GT(info.pages, 1);
    EXPECT_EQ(info.title, u"Lista de Prueba");
    ASSERT_FALSE(info.sizes.empty());
    // Print type 1 gives an upright page; the next test passes 0 and gets a wide one.
    EXPECT_LT(info.sizes[0].width(), info.sizes[0].height());
    const QStringList pagina1 = printer_test::pdfLines(f, 1);
    ASSERT_GT(pagina1.size(), 10);
    EXPECT_TRUE(pagina1[0].trimmed().startsWith(u"-----"));
    // The date takes the last ten characters of the line, and chopped(10) below leaves what stands
    // before it.
    EXPECT_TRUE(hoy.es(pagina1[1].right(10), u"dd/MM/yyyy"_qs));
    EXPECT_TRUE(pagina1[1].chopped(10).endsWith(u"Fecha : "_qs)) << pagina1[1].toStdString();
    // The block prints the title in capitals, while the document's own title, checked above, keeps
    // its case.
    EXPECT_TRUE(pagina1[2].contains(QRegularExpression(u"^ *LISTA DE PRUEBA +Hora *: +\\d\\d:\\d\\d:\\d\\d$"_qs)))
        << pagina1[2].toStdString();
    EXPECT_TRUE(pagina1[3].contains(QRegularExpression(u"Modelo: +182$"_qs)));
    EXPECT_EQ(pagina1[4].trimmed(), u"DECLARANTE 12345678Z");
    // The header leaves out the hidden column.
    EXPECT_TRUE(pagina1[6].contains(QRegularExpression(u"^ +Código +Nombre +Importe +Fecha$"_qs)))
        << pagina1[6].toStdString();
    EXPECT_FALSE(pagina1.join(u'\n').contains(u"Oculto"));
    // Record 1 has the amount 1 * 1234.5, printed as 1.234,50, and the day 1 + 1 % 28 = 2, printed
    // as 02/01/2004.
    EXPECT_TRUE(pagina1[8].contains(QRegularExpression(u"^ +1\\. +1 Nombre 00001 +1\\.234,50 02/01/2004$"_qs)))
        << pagina1[8].toStdString();
    // The last page: the widest amount whole, then the totals line.
    const QStringList todo = printer_test::pdfLines(f);
    EXPECT_TRUE(todo.join(u'\n').contains(u" 120. "));
    // The amount of record 120 is 120 * 1234.5 = 148,140.
    EXPECT_TRUE(todo.join(u'\n').contains(u"148.140,00"));
    // A dashed line closes the document, which is why the total is looked for in the line before
    // the last.
    EXPECT_TRUE(todo.last().trimmed().startsWith(u"-----"));
    // 1234.5 * (1 + ... + 120) = 8,962,470.
    EXPECT_TRUE(todo[todo.size() - 2].contains(QRegularExpression(u"^ +8\\.962\\.470,00$"_qs)))
        << todo[todo.size() - 2].toStdString();
    // The title block is not repeated on later pages.
    EXPECT_FALSE(printer_test::pdfText(f, 2).contains(u"LISTA DE PRUEBA"));
    EXPECT_TRUE(m.mensajes->shown.empty()) << m.mensajes->texts().join(u'\n').toStdString();
}

// With no title the column header follows the first dashed line directly, and the subtitle that
// titulos still sets is not printed either.
TEST(ImpresionLista, AnEmptyTitlePrintsNoBlockAndLandscapeIsAsked) {
    Impresora p;
    MundoLista m(3);
    ctrlLista* l = m.crearLista();
    titulos(l, QString(), 0);
    l->cmdImprimirLista_Click();
    const QString f = p.ultimo();
    ASSERT_FALSE(f.isEmpty());
    const QStringList lineas = printer_test::pdfLines(f);
    ASSERT_EQ(lineas.size(), 6);
    EXPECT_TRUE(lineas[0].trimmed().startsWith(u"---"));
    EXPECT_TRUE(lineas[1].trimmed().startsWith(u"Código"));
    EXPECT_FALSE(lineas.join(u'\n').contains(u"DECLARANTE"));
    const printer_test::PdfInfo info = printer_test::pdfInfo(f);
    EXPECT_GT(info.sizes[0].width(), info.sizes[0].height());
}

TEST(ImpresionLista, MoreThan500RecordsAskFirstAndWithoutRecordsNothingIsPrinted) {
    // The two counts sit on either side of the limit: 500 prints without a question, 501 asks
    // first.
    for (int n : {500, 501}) {
        SCOPED_TRACE(n);
        Impresora p;
        MundoLista m(n);
        ctrlLista* l = m.crearLista();
        int veces = 0;
        titulos(l, u"Lista"_qs, 1, &veces);
        // The answer is scripted in both rounds. With 500 records no message is shown, so the No
        // goes unused and the document is still produced.
        m.mensajes->scriptAnswer(plat::mb::No);
        l->cmdImprimirLista_Click();
        // BeforePrint is raised once in both rounds, even when the user then declines.
        EXPECT_EQ(veces, 1);
        EXPECT_EQ(m.mensajes->shown.size(), n == 501 ? 1u : 0u);
        if (n == 501) {
            EXPECT_EQ(m.mensajes->shown[0].text, u"Va a imprimir todos los registros. ¿Está Vd. seguro?");
            EXPECT_EQ(m.mensajes->shown[0].style, plat::mb::YesNo);
            EXPECT_TRUE(p.ultimo().isEmpty());
        } else {
            EXPECT_FALSE(p.ultimo().isEmpty());
        }
    }
    Impresora p;
    MundoLista m(3);
    // The table has three rows but the list is configured without loading them, so it has no
    // records to print. BeforePrint is still raised once.
    ctrlLista* l = m.crearLista(false);
    int veces = 0;
    titulos(l, u"Lista"_qs, 1, &veces);
    l->cmdImprimirLista_Click();
    EXPECT_EQ(veces, 1);
    EXPECT_TRUE(p.ultimo().isEmpty());
}

}  // namespace
}  // namespace lista_test
