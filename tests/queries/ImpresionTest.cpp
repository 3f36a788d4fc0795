// The printed result list, read back from the PDF printer.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTreeWidget>

#include "platform/printer/Printer.h"
#include "queries/Entorno.h"

namespace {

using namespace queries_test;

// Searches the test table, prints the filled list through the PDF printer and reads the file back
// as text lines, a page count and word positions. A test calls buscar and then imprimir, which
// leaves the path and page count in the fixture; columnaFin measures in that same file, so it has
// to come after a print. Empty lines are dropped and spaces collapsed, so the tests address
// printed lines by a fixed index and check the alignment separately by column. The printer is one
// shared object, so orientation and font outlast the call that set them.
class Impresion : public Entorno {
  protected:
    // A fatal failure here keeps the test body from running, so a machine without pdftotext
    // reports that one cause and not a string of wrong lines.
    void SetUp() override {
        Entorno::SetUp();
        ASSERT_TRUE(tessal_test::toolInstalled(u"pdftotext"_qs));
        plat::setPdfFolder(pdf.path());
        ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    }
    // The PDF folder is a setting outside the fixture. It is withdrawn here because the pdf member
    // is destroyed right after TearDown.
    void TearDown() override { plat::setPdfFolder(QString()); }

    void buscar(const QString& idioma = u"C"_qs) {
        preparar(idioma);
        // A failed ASSERT leaves buscar and not the test, so the titles would stay unset and the
        // print would still be tried.
        ASSERT_TRUE(c->booCargarListView(v.get(), v->lis, -1, true));
        c->strTituloModelo = u"Modelo 182. Donativos"_qs;
        c->strTituloImpreso = u"Consulta de donativos: G11111111 AMIGOS"_qs;
        c->strTituloNumRegs = u"Número de registros:"_qs;
    }
    // The printed lines (empty ones left out) and the number of pages.
    QStringList imprimir(bool resultado = true) {
        // With resultado false the print is expected to fail and still leave a file, which is then
        // read like any other.
        EXPECT_EQ(c->booImprimirListView(v.get(), v->lis), resultado);
        fichero = plat::printer().lastOutputFile();
        EXPECT_FALSE(fichero.isEmpty());
        const QString info = tessal_test::runTool(u"pdfinfo"_qs, {fichero});
        const qsizetype i = info.indexOf(u"Pages:"_qs);
        // The label is 6 characters long, so the number lies between i + 6 and the line end. For
        // "Pages:   2" at i = 0 the line ends at 10 and mid(6, 4) gives "   2", read as 2.
        paginas = info.mid(i + 6, info.indexOf(u'\n', i) - i - 6).trimmed().toInt();
        QStringList out;
        // "-layout" keeps the words of a printed line together and "-" sends the text to standard
        // output. The form feed at a page end counts as white space and is trimmed away too.
        for (const QString& l : tessal_test::runTool(u"pdftotext"_qs, {u"-layout"_qs, fichero, u"-"_qs}).split(u'\n'))
            if (!l.trimmed().isEmpty()) out << l.simplified();
        return out;
    }
    // The character column (from 0) at which the first printed word of that
    // text ends, measured on the page's first line of 168 or 68 rule marks.
    double columnaFin(const QString& texto) {
        const auto p = tessal_test::palabras(fichero);
        const auto regla = std::find_if(p.begin(), p.end(), [](const auto& w) { return w.texto.startsWith(QChar(0x00AF)); });
        const auto w = std::find_if(p.begin(), p.end(), [&](const auto& x) { return x.texto == texto; });
        // A missing rule or word gives -1, which lies outside the page's columns.
        if (regla == p.end() || w == p.end()) return -1;
        // In a fixed-width font the rule's width divided by its marks is the width of one
        // character. A rule from 20 to 860 with 168 marks gives 5, so a word ending at 785 ends at
        // column 153.
        const double ancho = (regla->x1 - regla->x0) / regla->texto.size();
        return (w->x1 - regla->x0) / ancho;
    }
    // Lines per page as the report counts them for the current printer.
    int lineasPorPagina() {
        plat::Printer& p = plat::printer();
        // Orientation and font come before the measuring, because the page height and the text
        // height depend on them.
        p.setOrientation(plat::prn::Landscape);
        p.setFontName(u"Courier New"_qs);
        p.setFontSize(8);
        // The quotient is rounded to the nearest whole line before the 22 are taken off: height
        // 1000 and text height 10.4 give 96.15, then 96, then 74 rows.
        return static_cast<int>(std::nearbyint(p.height() / p.textHeight(u"W"_qs))) - 22;
    }

    tessal_test::TempFolder pdf;
    QString fichero;
    int paginas = 0;
};

TEST_F(Impresion, HeaderRowsAndFooterWithEveryTotal) {
    buscar();
    const QStringList l = imprimir();
    ASSERT_GE(l.size(), 16) << l.join(u'\n').toStdString();
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(l[0], QString(168, QChar(0x00AF)));
    // Date and time come from the clock, so their shape is matched and not their value.
    EXPECT_TRUE(QRegularExpression(u"^Modelo 182. Donativos Fecha \\d\\d/\\d\\d/\\d{4}$"_qs).match(l[1]).hasMatch())
        << l[1].toStdString();
    EXPECT_TRUE(QRegularExpression(u"^Consulta de donativos: G11111111 AMIGOS Hora \\d\\d:\\d\\d:\\d\\d$"_qs)
                    .match(l[2])
                    .hasMatch())
        << l[2].toStdString();
    EXPECT_EQ(l[3], u"Página 1/1");
    // The three labels end at column 168 - 15.
    for (const QString& etiqueta : {u"Fecha"_qs, u"Hora"_qs, u"Página"_qs})
        EXPECT_NEAR(columnaFin(etiqueta), 153, 0.2) << etiqueta.toStdString();
    EXPECT_EQ(l[4], QString(168, u'_'));
    // Captions: the short ones, the full one where the short one is blank.
    EXPECT_EQ(l[5].simplified(), u"Nom. Fec. Imp. Núm. Marca");
    EXPECT_EQ(l[6], QString(168, QChar(0x00AF)));
    EXPECT_EQ(l[7].simplified(), u"GARCIA LOPEZ ANA 05/03/2004 1.234,56 2004 A");
    // The row has no date and no mark; collapsing the spaces closes those gaps.
    EXPECT_EQ(l[9].simplified(), u"O'BRIEN JOHN 0,50 0");
    EXPECT_EQ(l[10].simplified(), u"ASOCIACION 50% DTO 01/01/2004 -12.345,67 7 A");
    EXPECT_EQ(l[13], QString(170, QChar(0x00AF)));
    EXPECT_EQ(l[14], u"Número de registros: 6");
    // The totals line up: descriptions, colons and right-aligned values.
    EXPECT_EQ(l[15], u"Total Imp.: -10.011,61");
    EXPECT_EQ(l[16], u"Total Núm.: 4.026,00");
    // The hidden column has no caption and no cell in the rows, yet its total is printed.
    EXPECT_EQ(l[17], u"Total Ocu.: 36,25");
    EXPECT_NEAR(columnaFin(u"4.026,00"_qs), columnaFin(u"-10.011,61"_qs), 0.2);
    EXPECT_NEAR(columnaFin(u"36,25"_qs), columnaFin(u"-10.011,61"_qs), 0.2);
    EXPECT_EQ(l.last(), QString(170, u'_'));
    sinCajas();
}

TEST_F(Impresion, CellsAreCutOrPaddedToTheirPrintedWidth) {
    // The amount column prints 8 characters: a longer amount loses its sign
    // and keeps its last 8; a longer text keeps its first characters.
    definiciones(u"UPDATE CONSULTA_CAMPOS_SALIDA SET ANCHURA_IMP = 8 WHERE ORDEN = 3 AND NOMBRE_PANTALLA = 'F_PRUEBA'"_qs);
    definiciones(u"UPDATE CONSULTA_CAMPOS_SALIDA SET ANCHURA_IMP = 12 WHERE ORDEN = 1 AND NOMBRE_PANTALLA = 'F_PRUEBA'"_qs);
    buscar();
    const QStringList l = imprimir();
    // "-12.345,67" has 10 characters, so its last 8 are "2.345,67"; the first 12 of "ASOCIACION
    // 50% DTO" end at the 5.
    EXPECT_EQ(l[10].simplified(), u"ASOCIACION 5 01/01/2004 2.345,67 7 A");
    EXPECT_EQ(l[7].simplified(), u"GARCIA LOPEZ 05/03/2004 1.234,56 2004 A");
    // A shorter amount is padded on the left, so both end in the same column.
    EXPECT_NEAR(columnaFin(u"999,00"_qs), columnaFin(u"2.345,67"_qs), 0.2);
    sinCajas();
}

TEST_F(Impresion, OneRowMoreThanAPageHoldsGivesASecondPage) {
    const int lineas = lineasPorPagina();
    ASSERT_GT(lineas, 10);
    datos(u"DELETE FROM PRUEBA"_qs);
    // The recursive query yields the numbers 1 to lineas, one row for each, which fills the first
    // page exactly.
    datos(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
          u"INSERT INTO PRUEBA (NOMBRE, IMPORTE, NUMERO) SELECT 'D' || i, 1, i FROM n"_qs.arg(lineas));
    buscar();
    QStringList l = imprimir();
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(l.contains(u"Página 1/1"_qs));

    datos(u"INSERT INTO PRUEBA (NOMBRE, IMPORTE, NUMERO) VALUES ('ULTIMO', 1, 0)"_qs);
    // The print takes its rows from the list widget, so the new row has to be searched for first.
    // The engine and its titles are kept.
    ASSERT_TRUE(c->booCargarListView(v.get(), v->lis, -1, true));
    l = imprimir();
    EXPECT_EQ(paginas, 2);
    const qsizetype segunda = l.indexOf(u"Página 2/2"_qs);
    // A missing line gives -1, and the offsets below would then point at the wrong lines.
    ASSERT_GT(segunda, 0);
    EXPECT_TRUE(l.contains(u"Página 1/2"_qs));
    // The second page: its header, the one row, then the footer.
    EXPECT_TRUE(l[segunda + 4].startsWith(u"ULTIMO"_qs)) << l.mid(segunda).join(u'\n').toStdString();
    // From the page number, a rule, the captions and a rule lead to the row at + 4; another rule
    // follows, and the count stands at + 6.
    EXPECT_EQ(l[segunda + 6], u"Número de registros: %1"_qs.arg(lineas + 1));
    sinCajas();
}

TEST_F(Impresion, BasqueLabelsAndTotalsAndThePortraitWidth) {
    buscar(u"E"_qs);
    // Set between search and print: the same list now prints 68 columns wide where landscape has
    // 168.
    c->booApaisado = false;
    c->strTituloImpreso = u"Dohaintzen kontsulta"_qs;
    const QStringList l = imprimir();
    EXPECT_TRUE(l[1].contains(u" Data "_qs)) << l[1].toStdString();
    EXPECT_TRUE(l[2].contains(u" Ordua "_qs));
    EXPECT_EQ(l[3], u"Orrialdea 1/1");
    for (const QString& etiqueta : {u"Data"_qs, u"Ordua"_qs, u"Orrialdea"_qs})
        EXPECT_NEAR(columnaFin(etiqueta), 68 - 15, 0.2) << etiqueta.toStdString();
    EXPECT_EQ(l[4], QString(68, u'_'));
    EXPECT_TRUE(l.contains(u"Zenb. guztira: -10.011,61"_qs)) << l.join(u'\n').toStdString();
    // The description is padded to the length of "Zenb. guztira" so that the colons line up.
    // Collapsing the spaces leaves one blank before this colon.
    EXPECT_TRUE(l.contains(u"Zk. guztira : 4.026,00"_qs));
    EXPECT_NEAR(columnaFin(u"4.026,00"_qs), columnaFin(u"-10.011,61"_qs), 0.2);
    EXPECT_EQ(l.last(), QString(70, u'_'));
    EXPECT_EQ(plat::printer().orientation(), plat::prn::Portrait);
    sinCajas();
}

TEST_F(Impresion, TheWidthFlagPrintsNothing) {
    buscar();
    c->booAnchuraExcedida = true;
    const QString antes = plat::printer().lastOutputFile();
    EXPECT_FALSE(c->booImprimirListView(v.get(), v->lis));
    EXPECT_EQ(cajas(), QStringList{u"Prueba: Se ha sobrepasado el máximo de anchura de impresión. Debe redefinir el "
                                   u"ancho de las columnas de salida impresa."_qs});
    // The last output file is still the earlier one, so no job was started.
    EXPECT_EQ(plat::printer().lastOutputFile(), antes);
}

TEST_F(Impresion, AColumnWithoutOutputFieldIsReportedAndTheJobStillEnds) {
    buscar();
    // The sixth column has no output field behind it. It is reported once for the captions and
    // once for each of the six rows, and the footer still follows.
    v->lis->setColumnCount(6);
    const QStringList l = imprimir(false);
    const QStringList t = titulos();
    EXPECT_EQ(t.count(u"booImprimirListView"_qs), 6);
    EXPECT_EQ(t.count(u"Imprimir Cabeceras de Página"_qs), 1);
    EXPECT_EQ(l.last(), QString(170, u'_'));
    EXPECT_TRUE(l.contains(u"Número de registros: 6"_qs));
}

}  // namespace
