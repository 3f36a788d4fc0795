/*
 * Prints pages described by a definition file to PDF and reads the result back to check where
 * texts and pictures land; it also covers loading the definitions and aligning texts. The Paginas
 * fixture selects the PDF printer, loads DEF_IMP.TXT and records the message boxes. Its tests
 * print through proc, which leaves the document open on the shared printer(), and documento() then
 * closes it and returns the file to read. Positions found by palabras() are compared with the
 * twips of the definition, converted by pt(). The printer, the PDF folder and the list of
 * unavailable fonts outlive a test, so changes to them can reach the next one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Fonts.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Printer.h"
#include "print_support/B_Impresion.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "support/TestSupport.h"

using namespace print_support;
using plat::printer;

namespace {

using Palabra = tessal_test::PalabraPdf;
using tessal_test::palabras;

// Finds the first word with exactly this text on the page, counted from 1, or returns null. The
// pointer leads into ps, so the vector must live as long as the result is used.
const Palabra* buscar(const std::vector<Palabra>& ps, const QString& texto, int pagina = 1) {
    for (const Palabra& p : ps)
        if (p.texto == texto && p.pagina == pagina) return &p;
    return nullptr;
}

// Twips on the sheet to points of the PDF page (the printable area starts 12 points in).
double pt(double twips) {
    // A point is 20 twips: pt(2000) is 12 + 100 = 112.
    return 12 + twips / 20;
}

// Builds the values of one page. The number is the counter of the field that prints the value, so
// {2, "x"} is stored as K_2 and drawn by the field whose counter is 2.
recordformat::ValoresPtr valores(std::initializer_list<std::pair<int, QString>> v) {
    auto r = recordformat::nuevosValores();
    for (const auto& [k, t] : v) r->add(plat::Value(t), u"K_"_qs + QString::number(k));
    return r;
}

class Paginas : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::setPdfFolder(salida.path());
        // If an ASSERT fails in here, gtest skips the test body but still runs TearDown.
        ASSERT_TRUE(printer().select(plat::pdfPrinterName()));
        printer().setJobName(QString());
        // A white background with a grey frame, 2 by 2 inches.
        QImage fondo(192, 192, QImage::Format_RGB32);
        fondo.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the image is saved. Just the top 4 rows become grey.
        QPainter(&fondo).fillRect(0, 0, 192, 4, QColor(128, 128, 128));
        // Saved in lower case, while the definition names FONDO.PNG and a test asks for NEGRO.PNG:
        // the pictures have to be found whatever the case of their names.
        fondo.save(trabajo.file(u"fondo.png"_qs));
        QImage negro(48, 48, QImage::Format_RGB32);
        negro.fill(Qt::black);
        negro.save(trabajo.file(u"negro.png"_qs));
        proc.setStrRutaArchivo(trabajo.path());
        ASSERT_TRUE(proc.booCargar(tessal_test::fixture(u"print_support/DEF_IMP.TXT"_qs)))
            << rec->texts().join(u" / "_qs).toStdString();
        // From here on the recorder holds just the boxes of the test itself, which many tests
        // count or expect to be none.
        rec->clear();
        ASSERT_TRUE(proc.booInicializarImpresora());
    }
    void TearDown() override {
        // Drops a document that a test left open, which would otherwise take the next test's
        // pages.
        printer().killDoc();
        plat::setPdfFolder(QString());
    }
    QStringList escritos() const { return QDir(salida.path()).entryList(QDir::Files, QDir::Name); }
    // The document has to be finished before its file is read. The next page printed then starts a
    // new document, so a test can call this more than once.
    QString documento() {
        proc.FinalizarDocumento();
        return printer().lastOutputFile();
    }

    // The printed files have a folder to themselves; pictures and rendered pages go to trabajo.
    tessal_test::TempFolder salida;
    tessal_test::TempFolder trabajo;
    // Declared before proc, so it is in place before proc is built and goes after it.
    plat::ScopedRecordingMessages rec;
    ClsProcesadorImpresion proc;
};

}  // namespace

TEST(Alineacion, RightLeftAndCentreInAWidth) {
    using namespace B_Impresion;
    struct Caso {
        QString (*f)(const QString&, int32_t);
        QString texto;
        int ancho;
        QString esperado;
    };
    // A text that is too long keeps its end when aligned right and its start otherwise. When
    // centring leaves an odd number of blanks, the extra one has no fixed side: AB in 5 gets one
    // before and two after, but in 7 three before and two after. A width of -1 leaves the text as
    // it is, while 0 empties it.
    const Caso casos[] = {
        {strAlinearDerecha, u"ABCDEF"_qs, 4, u"CDEF"_qs}, {strAjustarLongitud, u"ABCDEF"_qs, 4, u"ABCD"_qs},
        {strCentrar, u"ABCDEF"_qs, 4, u"ABCD"_qs},        {strAlinearDerecha, u"AB"_qs, 5, u"   AB"_qs},
        {strAjustarLongitud, u"AB"_qs, 5, u"AB   "_qs},   {strCentrar, u"AB"_qs, 5, u" AB  "_qs},
        {strCentrar, u"AB"_qs, 7, u"   AB  "_qs},         {strCentrar, u"A"_qs, 2, u" A"_qs},
        {strAlinearDerecha, u"AB"_qs, 0, QString()},      {strCentrar, u"AB"_qs, -1, u"AB"_qs},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.f(c.texto, c.ancho), c.esperado) << c.texto.toStdString() << c.ancho;
    // The alignment letter is trimmed and read in any case. An unknown letter gives an empty text,
    // not the text unaligned.
    EXPECT_EQ(strAlinear(u" d "_qs, u"AB"_qs, 4), u"  AB"_qs);
    EXPECT_EQ(strAlinear(u"X"_qs, u"AB"_qs, 4), QString());
}

TEST(DefinicionPaginas, LoadsPagesAndFieldsAndIgnoresOtherLines) {
    plat::ScopedRecordingMessages rec;
    ClsProcesadorImpresion proc;
    ASSERT_TRUE(proc.booCargar(tessal_test::fixture(u"print_support/DEF_IMP.TXT"_qs)));
    EXPECT_TRUE(rec->shown.empty()) << rec->texts().join(u" / "_qs).toStdString();
    EXPECT_EQ(proc.lngNumPaginas(), 4);
    EXPECT_EQ(proc.strCodigoPagina(4), u"SOLO"_qs);
    // Pages count from 1, and a number past the last gives an empty code without a box. A field
    // number out of range, further down, does show one.
    EXPECT_EQ(proc.strCodigoPagina(9), QString());
    EXPECT_EQ(proc.lngNumCampos(u"18201"_qs), 6);
    EXPECT_EQ(proc.lngNumCampos(u"vital"_qs), 1);
    EXPECT_EQ(proc.lngNumCampos(u"NADA"_qs), 0);
    EXPECT_EQ(proc.strPaginaGrid(1), u"18201\tHoja de prueba\tFONDO.PNG\tN\tTAG1"_qs);
    EXPECT_EQ(proc.strPaginaGrid(3), u"VITAL\tSiempre\tFONDO.PNG\tS\t"_qs);
    EXPECT_EQ(proc.strPaginaGrid(4), u"SOLO\t\t\tN\t"_qs);
    // Y stands before X on the line
    EXPECT_EQ(proc.strCamposGrid(u"18201"_qs, 1), u"Nombre\t2000\t1000\t1\tS"_qs);
    EXPECT_TRUE(rec->shown.empty());
    EXPECT_EQ(proc.strCamposGrid(u"18201"_qs, 7), QString());
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].title, u"Grid Campos"_qs);

    // defaults and the font settings
    EXPECT_EQ(proc.strTipoLetra(), u"COURIER NEW"_qs);
    EXPECT_DOUBLE_EQ(proc.dblTamañoLetra(), 8);
    // A blank name selects COURIER and does not keep the font before it. Sizes behave differently:
    // a text that is no number keeps the last size, and an empty one sets it to 0.
    proc.TipoLetra(u"  "_qs);
    EXPECT_EQ(proc.strTipoLetra(), u"COURIER"_qs);
    proc.TamañoLetra(u"10.5"_qs);
    EXPECT_DOUBLE_EQ(proc.dblTamañoLetra(), 10.5);
    proc.TamañoLetra(u"grande"_qs);
    EXPECT_DOUBLE_EQ(proc.dblTamañoLetra(), 10.5);
    proc.TamañoLetra(QString());
    EXPECT_DOUBLE_EQ(proc.dblTamañoLetra(), 0);
}

TEST(DefinicionPaginas, LoadFailuresStopAfterTheirLineAndKeepEarlierPages) {
    tessal_test::TempFolder dir;
    struct Caso {
        QByteArray texto;
        int paginas;
        QString mensaje;  // start of the one box
    };
    // In the first text page B already counts when its field "mal" is refused, so two pages remain
    // and C is never read. The second has a field before any page. In the third " a " is A again
    // once trimmed and put in capitals, so one page remains.
    const Caso casos[] = {
        {"P@A\r\nC@A@1@2@@1@@@T@@@@@1@uno@\r\nP@B\r\nC@A@1@2@@1@@@T@@@@@1@mal@\r\nP@C\r\n", 2,
         u"El Campo tiene codigo del tipo no coincidente 'mal a la Pagina'"_qs},
        {"C@A@1@2@@1@@@T@@@@@1@uno@\r\nP@A\r\n", 0, u"Carga del procesador de impresión"_qs},
        {"P@A\r\nP@ a \r\nP@C\r\n", 1, u"Carga del procesador de impresión"_qs},
    };
    for (const Caso& c : casos) {
        plat::ScopedRecordingMessages rec;
        ClsProcesadorImpresion proc;
        EXPECT_FALSE(proc.booCargar(dir.write(u"def.txt"_qs, c.texto)));
        EXPECT_EQ(proc.lngNumPaginas(), c.paginas) << c.texto.toStdString();
        ASSERT_EQ(rec->shown.size(), 1u) << rec->texts().join(u" / "_qs).toStdString();
        // The first case is known by its box's text and the others by the title, so either may
        // match.
        EXPECT_TRUE(rec->shown[0].text == c.mensaje || rec->shown[0].title == c.mensaje)
            << rec->shown[0].text.toStdString();
    }
    plat::ScopedRecordingMessages rec;
    ClsProcesadorImpresion proc;
    EXPECT_TRUE(proc.booCargar(dir.write(u"a.txt"_qs, "P@A\r\nP@B\r\n")));
    // A load replaces the pages of the one before, so one page remains and not three. A load that
    // fails because the file is missing empties the list as well.
    EXPECT_TRUE(proc.booCargar(dir.write(u"b.txt"_qs, "P@C\r\n")));
    EXPECT_EQ(proc.lngNumPaginas(), 1);
    EXPECT_FALSE(proc.booCargar(dir.file(u"none.txt"_qs)));
    EXPECT_EQ(proc.lngNumPaginas(), 0);
    EXPECT_EQ(rec->shown.back().title, u"Carga del procesador de impresión"_qs);
}

TEST(DefinicionPaginas, ShortAndOddFieldLinesLoadWithTheirMessages) {
    tessal_test::TempFolder dir;
    plat::ScopedRecordingMessages rec;
    ClsProcesadorImpresion proc;
    // Faulty fields do not make the load fail: both are kept, with 0 for each number that is
    // missing or empty, and the boxes are the sole sign of trouble.
    ASSERT_TRUE(proc.booCargar(dir.write(u"def.txt"_qs, "P@A\r\nC@A@100@200@@7@@@Q\r\nC@A\r\n")));
    ASSERT_EQ(proc.lngNumCampos(u"A"_qs), 2);
    // the empty length, then the unknown type letter; the bare line misses Y, X, length, counter and type
    const QStringList t = rec->texts();
    ASSERT_EQ(rec->shown.size(), 7u) << t.join(u" / "_qs).toStdString();
    EXPECT_EQ(rec->shown[0].title, u"Asignar Propiedades"_qs);
    EXPECT_EQ(rec->shown[1].text, u"El fichero tiene un campo de tipo no tratable 'Q'"_qs);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(rec->shown[i].title, u"Asignar Propiedades"_qs);
    EXPECT_EQ(rec->shown[6].text, u"El fichero tiene un campo de tipo no tratable ''"_qs);
    // The definition line gives Y and then X, 100 and 200, and the grid shows them the other way
    // round.
    EXPECT_EQ(proc.strCamposGrid(u"A"_qs, 1), u"\t200\t100\t7\tN"_qs);
    EXPECT_EQ(proc.strCamposGrid(u"A"_qs, 2), u"\t0\t0\t0\tN"_qs);
}

// A sample text is the field's counter filled up with X to its length, so 5 in 3 gives 5XX. A
// counter with more digits than the length is not cut: 123 in 2 gives just XX.
TEST(DefinicionPaginas, SampleTexts) {
    clsCampoImpresion c;
    c.lngContador = 5;
    c.lngLongitud = 3;
    EXPECT_EQ(c.StrDatoPrueba(), u"5XX"_qs);
    c.lngContador = 123;
    c.lngLongitud = 2;
    EXPECT_EQ(c.StrDatoPrueba(), u"XX"_qs);
    c.lngContador = 12;
    EXPECT_EQ(c.StrDatoPrueba(), u"12"_qs);
}

TEST(DefinicionPaginas, FieldTextsAlignInTheirLength) {
    struct Caso {
        QString tipo, alineacion;
        int32_t longitud;
        int contador;
        QString esperado;
        bool caja;  // the "Valor Campo" box
    };
    // The length matters only where an alignment applies: 99999 without one passes without a box,
    // while 40000 with D fails with one. A picture field is not aligned, so its value, a path, is
    // neither cut nor padded.
    const Caso casos[] = {
        {u"TXT"_qs, u"D"_qs, 4, 1, u"CDEF"_qs, false},
        {u"NUM"_qs, u"C"_qs, 8, 1, u" ABCDEF "_qs, false},
        {u"TXT"_qs, u"I"_qs, 0, 1, QString(), false},
        {u"TXT"_qs, u"D"_qs, -1, 1, u"ABCDEF"_qs, false},
        {u"TXT"_qs, QString(), 99999, 1, u"ABCDEF"_qs, false},
        {u"BMP"_qs, u"D"_qs, 2, 1, u"ABCDEF"_qs, false},
        {u"TXT"_qs, u"D"_qs, 40000, 1, QString(), true},
        {u"TXT"_qs, u"D"_qs, 4, 9, QString(), true},
    };
    // There is a value for counter 1 alone, so the case with counter 9 finds none and ends in the
    // box.
    const auto datos = valores({{1, u"ABCDEF"_qs}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alineacion.toStdString() + " " + std::to_string(c.longitud));
        plat::ScopedRecordingMessages rec;
        clsCampoImpresion campo;
        campo.strTipo = c.tipo;
        campo.strAlineacion = c.alineacion;
        campo.lngLongitud = c.longitud;
        campo.lngContador = c.contador;
        EXPECT_EQ(campo.strValor(*datos), c.esperado);
        ASSERT_EQ(rec->shown.size(), c.caja ? 1u : 0u);
        if (c.caja) {
            EXPECT_EQ(rec->shown[0].title, u"Valor Campo"_qs);
            EXPECT_TRUE(rec->shown[0].text.endsWith(u" Contador '"_qs + QString::number(c.contador) + u"'"_qs));
        }
    }
}

TEST_F(Paginas, FieldsLandAtTheirPositionsAligned) {
    proc.ImprimirPagina(*valores({{1, u"NOMBRE"_qs},
                                  {2, u"1.234,50"_qs},
                                  {3, u"AB"_qs},
                                  {4, trabajo.file(u"NEGRO.PNG"_qs)},
                                  {5, u"nada"_qs},
                                  {6, u"SINALINEAR"_qs}}),
                        u"18201"_qs, u"Certificado de Donativos (182)"_qs, false);
    // The document must be closed before anything is measured, as the checks below read the
    // finished PDF.
    const QString f = documento();
    EXPECT_TRUE(rec->shown.empty()) << rec->texts().join(u" / "_qs).toStdString();
    const printer_test::PdfInfo info = printer_test::pdfInfo(f);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.title, u"Certificado de Donativos (182)"_qs);
    EXPECT_NE(plat::applicationTitle(), u"Certificado de Donativos (182)"_qs);
    // Qt's display name was never set, so no window title gets a print's title or the program's name appended:
    // it still follows the application's name.
    const QString nombre = QCoreApplication::applicationName();
    // The display name follows the application name only while it has not been set itself, so a
    // changed name shows whether printing has set it.
    QCoreApplication::setApplicationName(u"Otro_nombre"_qs);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Otro_nombre");
    QCoreApplication::setApplicationName(nombre);

    const auto ps = palabras(f);
    // Courier New is 0.6 em wide for each character, so 4.8 points here. "1.234,50" has 8
    // characters in a field of 10, and its two leading blanks move it 9.6 points to the right.
    const double letra = 0.6 * 8;  // a character of Courier New at 8 points
    struct Esperado {
        QString texto;
        double x, y;
    };
    const Esperado esperados[] = {
        {u"NOMBRE"_qs, pt(2000), pt(1000)},
        {u"1.234,50"_qs, pt(2000) + 2 * letra, pt(1400)},  // right in 10
        {u"AB"_qs, pt(2000) + 2 * letra, pt(1800)},        // centred in 6: two blanks before
        {u"SINALINEAR"_qs, pt(2000), pt(3400)},            // no alignment: as it stands
    };
    for (const Esperado& e : esperados) {
        const Palabra* p = buscar(ps, e.texto);
        ASSERT_NE(p, nullptr) << e.texto.toStdString();
        EXPECT_NEAR(p->x0, e.x, 0.6) << e.texto.toStdString();
        // the text line ends 171 twips below the field's Y whatever the font
        EXPECT_NEAR(p->y1, e.y + 171.0 / 20, 1.5) << e.texto.toStdString();
    }
    EXPECT_EQ(buscar(ps, u"nada"_qs), nullptr);  // right aligned in 0
    // the picture field: its top left near X and Y + 171 - the height of "["
    const QImage pagina = printer_test::pdfPage(f, trabajo.path());
    // The rendered page has one pixel to a point, so pt() serves as a pixel position. The first
    // point lies inside the black picture; the second, 4 pixels left of its edge, must still be
    // white.
    EXPECT_LT(qGray(pagina.pixel(int(pt(4000)) + 6, int(pt(2200)) + 12)), 60);
    EXPECT_EQ(qGray(pagina.pixel(int(pt(4000)) - 4, int(pt(2200)) + 12)), 255);
    // the background's grey frame at the top
    EXPECT_LT(qGray(pagina.pixel(int(pt(1000)), int(pt(20)))), 200);
}

TEST_F(Paginas, APageWithoutVitalValuesPrintsNothingUnlessForced) {
    // Field 1 is the vital one on this page and holds just blanks. The "x" in field 2 does not
    // make the page worth printing.
    auto blancos = valores(
        {{1, u"   "_qs}, {2, u"x"_qs}, {3, QString()}, {4, QString()}, {5, QString()}, {6, QString()}});
    proc.MAC_ImprimirPagina(*blancos, u"18201"_qs, false);
    EXPECT_FALSE(printer().documentOpen());
    proc.MAC_ImprimirPagina(*valores({{1, u"sola"_qs}}), u"vital"_qs, false);  // the page is vital
    // Forcing prints the same values that were refused above. The document is still open, so this
    // becomes its page 2.
    proc.MAC_ImprimirPagina(*blancos, u"18201"_qs, true);
    const QString f = documento();
    EXPECT_EQ(printer_test::pdfInfo(f).pages, 2);
    const auto ps = palabras(f);
    EXPECT_NE(buscar(ps, u"sola"_qs, 1), nullptr);
    EXPECT_NE(buscar(ps, u"x"_qs, 2), nullptr);
    EXPECT_TRUE(rec->shown.empty()) << rec->texts().join(u" / "_qs).toStdString();
}

TEST_F(Paginas, AMissingValueShowsItsCounterAndDrawsNothing) {
    proc.MAC_ImprimirPagina(*valores({{2, u"dos"_qs}}), u"18201"_qs, true);
    const QString f = documento();
    ASSERT_FALSE(rec->shown.empty());
    // Fields 3 to 6 have no value either, so more boxes than one may appear. The first must name
    // counter 1, and the field that does have a value still prints.
    for (const auto& s : rec->shown) EXPECT_EQ(s.title, u"Valor Campo"_qs);
    EXPECT_TRUE(rec->shown[0].text.endsWith(u" Contador '1'"_qs)) << rec->shown[0].text.toStdString();
    EXPECT_NE(buscar(palabras(f), u"dos"_qs), nullptr);
}

TEST_F(Paginas, AnUnknownPageShowsTwoBoxesAndPrintsNothing) {
    const QString titulo = plat::applicationTitle();
    // Forcing does not help when the page does not exist. The title given for the print must not
    // stay behind as the application's own.
    proc.ImprimirPagina(*valores({}), u"99999"_qs, u"Otro título"_qs, true);
    EXPECT_EQ(plat::applicationTitle(), titulo);
    ASSERT_EQ(rec->shown.size(), 2u);
    EXPECT_EQ(rec->shown[0].title, u"Imprimir Documento"_qs);
    EXPECT_EQ(rec->shown[1].text, u"No se encuentra la página cuyo código es '99999'"_qs);
    EXPECT_EQ(rec->shown[1].title, QString());
    EXPECT_FALSE(printer().documentOpen());
}

TEST_F(Paginas, AListingSpreadsItsRowsOverSheets) {
    struct Caso {
        int filas, maximo, hojas;
    };
    // 37 rows at 18 a sheet make 18 + 18 + 1, so three sheets. Exactly 36 fill two without an
    // empty third, and no rows give no sheet, not one with just the heading.
    const Caso casos[] = {{0, 18, 0}, {17, 18, 1}, {36, 18, 2}, {37, 18, 3}};
    for (const Caso& c : casos) {
        FilasListado filas;
        for (int i = 1; i <= c.filas; ++i) filas.add(valores({{2, u"F%1"_qs.arg(i)}}));
        proc.MAC_ImprimirListado(*valores({{1, u"Cabecera"_qs}}), filas, u"18203"_qs, c.maximo,
                                 u"Listado"_qs);
        // Printing uses up the caller's list: rows are taken out as their sheets are printed.
        EXPECT_TRUE(filas.isEmpty());
        if (c.hojas == 0) {
            EXPECT_FALSE(printer().documentOpen());
            // No document was opened, so there is none to finish or read.
            continue;
        }
        const QString f = documento();
        EXPECT_EQ(printer_test::pdfInfo(f).pages, c.hojas) << c.filas;
        const auto ps = palabras(f);
        // row r drawn 200 twips below row r - 1; the last sheet holds the rest
        const Palabra* primera = buscar(ps, u"F1"_qs, 1);
        const Palabra* segunda = buscar(ps, u"F2"_qs, 1);
        ASSERT_NE(primera, nullptr);
        ASSERT_NE(segunda, nullptr);
        // 200 twips are 10 points.
        EXPECT_NEAR(segunda->y1 - primera->y1, 10, 0.2);
        EXPECT_NEAR(primera->x0, pt(1000), 0.6);
        EXPECT_NE(buscar(ps, u"F%1"_qs.arg(c.filas), c.hojas), nullptr);
        // The heading is looked for on the last sheet, which shows that it is repeated and not
        // just printed on the first.
        EXPECT_NE(buscar(ps, u"Cabecera"_qs, c.hojas), nullptr);
    }
    // a sheet that does not print leaves its rows
    FilasListado filas;
    for (int i = 1; i <= 20; ++i) filas.add(valores({{2, u"F%1"_qs.arg(i)}}));
    // A blank heading leaves the sheet without a vital value, so it is not printed and the 20 rows
    // stay. The listing has to stop there, since rows that are never taken out would keep it
    // going.
    proc.MAC_ImprimirListado(*valores({{1, u" "_qs}}), filas, u"18203"_qs, 18, u"Listado"_qs);
    EXPECT_EQ(filas.count(), 20);
    // Zero rows per sheet ends in a box and is not taken as "no limit".
    proc.MAC_ImprimirListado(*valores({{1, u"C"_qs}}), filas, u"18203"_qs, 0, u"Listado"_qs);
    ASSERT_FALSE(rec->shown.empty());
    EXPECT_EQ(rec->shown.back().title, u"Imprimir Documento"_qs);
}

TEST_F(Paginas, TheWatermarkDarkensThePdfAndWarns) {
    QImage marca(96, 96, QImage::Format_RGB32);
    marca.fill(Qt::white);
    // The picture is 96 pixels wide, or 1440 twips, with the grey square from pixel 24 to 72. The
    // white border shows whether the watermark covers the page or just darkens it.
    QPainter(&marca).fillRect(24, 24, 48, 48, QColor(100, 100, 100));
    marca.save(trabajo.file(u"TirselBOR.png"_qs));
    proc.strBorradorWMF = trabajo.file(u"TirselBOR.png"_qs);
    proc.MAC_ImprimirPagina(*valores({{1, u"Texto"_qs}}), u"VITAL"_qs, false);
    const QString f = documento();
    const QImage pagina = printer_test::pdfPage(f, trabajo.path());
    // each copy's grey square lies 24 pixels (360 twips) into the picture
    for (const auto& [x, y] : {std::pair{4000, 2000}, {4000, 7000}, {4000, 12000}}) {
        // 720 twips are 48 pixels, the middle of the square. The 100 twips below are under 7
        // pixels, so that point falls in the white border.
        EXPECT_LT(qGray(pagina.pixel(int(pt(x + 720)), int(pt(y + 720)))), 140) << y;
        EXPECT_EQ(qGray(pagina.pixel(int(pt(x + 100)), int(pt(y + 100)))), 255) << y;  // white leaves it
    }
    EXPECT_TRUE(printer_test::pdfText(f).contains(u"Ejemplar no válido para su presentación."_qs));
    EXPECT_TRUE(rec->shown.empty()) << rec->texts().join(u" / "_qs).toStdString();
}

TEST_F(Paginas, NoWatermarkWithoutItsPicture) {
    // strBorradorWMF is left unset, which is what turns off both the picture and the warning text.
    // Finding the page's own text first proves that the PDF can be read, so the missing warning
    // means something.
    proc.MAC_ImprimirPagina(*valores({{1, u"Contenido"_qs}}), u"VITAL"_qs, false);
    const QString texto = printer_test::pdfText(documento());
    EXPECT_TRUE(texto.contains(u"Contenido"_qs)) << "the page itself prints";
    EXPECT_FALSE(texto.contains(u"Ejemplar"_qs));
}

TEST_F(Paginas, AnAnnexSheetDrawsItsFreeItems) {
    ElementosAnexo items;
    // Each item brings its own position, alignment, text and length, so it needs no field in the
    // page definition. The position is stored as integers and the length as text.
    auto item = [](int x, int y, const QString& alin, const QString& v, int lon) {
        auto r = recordformat::nuevosValores();
        r->add(plat::Value(int32_t(x)), u"K_PX"_qs);
        r->add(plat::Value(int32_t(y)), u"K_PY"_qs);
        r->add(plat::Value(alin), u"K_ALIN"_qs);
        r->add(plat::Value(v), u"K_VALOR"_qs);
        r->add(plat::Value(QString::number(lon)), u"K_LON"_qs);
        return r;
    };
    items.add(item(2000, 3000, u"D"_qs, u"DERECHA"_qs, 10));
    // Z is no known alignment. The item is printed all the same, whereas strAlinear would give an
    // empty text for such a letter.
    items.add(item(2000, 4000, u"Z"_qs, u"LIBRE"_qs, 10));
    proc.COL_ImprimirAnexo(items, u"18201"_qs);
    // As with a listing's rows, printing takes the items out of the caller's list.
    EXPECT_TRUE(items.isEmpty());
    const auto ps = palabras(documento());
    const Palabra* d = buscar(ps, u"DERECHA"_qs);
    ASSERT_NE(d, nullptr);
    // DERECHA has 7 letters in a length of 10, so three blanks of 4.8 points come before it.
    EXPECT_NEAR(d->x0, pt(2000) + 3 * 0.6 * 8, 0.6);
    EXPECT_NE(buscar(ps, u"LIBRE"_qs), nullptr);
    EXPECT_EQ(buscar(ps, u"NOMBRE"_qs), nullptr);
}

TEST_F(Paginas, ATestSheetShowsTheSampleTexts) {
    proc.ImprimirDePrueba(u"18201"_qs);
    // A test sheet closes its own document, so the file is read straight away without documento().
    EXPECT_FALSE(printer().documentOpen());
    const auto ps = palabras(printer().lastOutputFile());
    // Counter 1 in a length of 10, and below it counter 3 in a length of 6, each filled up with X.
    EXPECT_NE(buscar(ps, u"1XXXXXXXXX"_qs), nullptr);
    EXPECT_NE(buscar(ps, u"3XXXXX"_qs), nullptr);
}

TEST_F(Paginas, APrinterIsFoundByItsNameAnyCase) {
    proc.setStrImpresora(u"  pdf "_qs);
    EXPECT_EQ(proc.strImpresora(), u"pdf"_qs);
    EXPECT_TRUE(proc.booInicializarImpresora());
    EXPECT_EQ(printer().deviceName(), plat::pdfPrinterName());
    // An unknown name is no failure: the call returns true, shows no box and keeps the printer
    // selected before. A caller who must know has to compare the device name.
    proc.setStrImpresora(u"No hay tal impresora"_qs);
    EXPECT_TRUE(proc.booInicializarImpresora());
    EXPECT_EQ(printer().deviceName(), plat::pdfPrinterName());
    // The orientation set here reaches the printer at the next booInicializarImpresora.
    proc.setLngOrientacion(plat::prn::Landscape);
    EXPECT_TRUE(proc.booInicializarImpresora());
    EXPECT_EQ(printer().orientation(), plat::prn::Landscape);
    // The printer is shared, so the orientation is put back for the tests that follow.
    printer().setOrientation(plat::prn::Portrait);
    EXPECT_TRUE(rec->shown.empty());
}

TEST_F(Paginas, BlankValuesDrawNothingAndLeaveThePrintersFont) {
    // A font and size that differ from proc's own, so any change made while printing would show.
    printer().setFontName(u"Arial"_qs);
    printer().setFontSize(14);
    proc.MAC_ImprimirPagina(
        *valores(
            {{1, u"   "_qs}, {2, QString()}, {3, u" "_qs}, {4, u" "_qs}, {5, QString()}, {6, QString()}}),
        u"18201"_qs, true);
    EXPECT_EQ(printer().fontName(), u"Arial"_qs);
    EXPECT_DOUBLE_EQ(printer().fontSize(), 14);
    // The page was forced and does print, but no text is drawn on it.
    EXPECT_TRUE(printer_test::pdfLines(documento()).isEmpty());
}

TEST_F(Paginas, AFontThePrinterLacksFallsBackToCourier) {
    // Makes the font count as missing whatever the machine has installed. The list holds for the
    // whole process, so it is emptied again below.
    plat::setUnavailableFonts({u"Times New Roman"_qs});
    proc.TipoLetra(u"Times New Roman"_qs);
    proc.MAC_ImprimirPagina(*valores({{1, u"Texto"_qs}}), u"VITAL"_qs, false);
    EXPECT_EQ(plat::upper(printer().fontName()), u"COURIER"_qs);
    plat::setUnavailableFonts({});
    proc.TipoLetra(u"Arial"_qs);
    // The fallback must not stick: once an available font is chosen, the next page uses it, still
    // in the same document.
    proc.MAC_ImprimirPagina(*valores({{1, u"Texto"_qs}}), u"VITAL"_qs, false);
    EXPECT_EQ(printer().fontName(), u"Arial"_qs);
    // Closes the document with its two pages; the file itself is not needed.
    documento();
}
