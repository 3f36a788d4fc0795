#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <map>

#include "platform/Error.h"
#include "platform/printer/ImpresoraPdf.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Printer.h"
#include "platform/printer/SvgDrawing.h"
#include "support/FallosIdioma.h"
#include "support/TestSupport.h"

using namespace printer_test;
using plat::printer;

namespace {

// Eight inches by ten in units of a hundredth of an inch: printed at the
// corner of the printable area, a unit is 0.72 points from 12 points in.
QByteArray hoja(const QByteArray& cuerpo) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8in\" height=\"10in\" viewBox=\"0 0 800 "
           "1000\">" +
           cuerpo + "</svg>";
}
double pt(double unidades) {
    return 12 + unidades * 0.72;
}

class Dibujo : public printer_test::ImpresoraPdf {
  protected:
    // The words of the file printed alone.
    std::vector<tessal_test::PalabraPdf> palabras(const QString& svg) {
        printer().drawPicture(svg, 0, 0);
        printer().endDoc();
        return tessal_test::palabras(printer().lastOutputFile());
    }
    tessal_test::TempFolder work;
};

}  // namespace

TEST_F(Dibujo, CaptionsLieWhereTheirAnchorsTransformsAndSpansPutThem) {
    const QString svg = work.write(
        u"pie.svg"_qs,
        hoja("<text x=\"100\" y=\"100\" font-family=\"Arial\" font-size=\"20\">Izquierda</text>"
             "<text x=\"400\" y=\"200\" font-family=\"Arial\" font-size=\"20\" "
             "text-anchor=\"middle\">Centro</text>"
             "<text x=\"700\" y=\"300\" font-family=\"Arial\" font-size=\"20\" "
             "text-anchor=\"end\">Derecha</text>"
             // Anchored over the whole line: its last span ends at the anchor.
             "<text x=\"700\" y=\"400\" font-family=\"Arial\" font-size=\"20\" text-anchor=\"end\">Uno<tspan "
             "font-weight=\"bold\"> Dos</tspan><tspan font-style=\"italic\" font-size=\"40\"> "
             "Tres</tspan></text>"
             "<g transform=\"translate(100,600) scale(2)\"><text font-family=\"Arial\" "
             "font-size=\"20\">Doble</text></g>"
             "<g transform=\"rotate(90 600 600)\"><text x=\"600\" y=\"600\" font-family=\"Arial\" "
             "font-size=\"20\">Girado</text></g>"
             "<text x=\"100\" y=\"800\" font-family=\"Arial\" font-size=\"20\" "
             "letter-spacing=\"2\">Espaciado</text>"
             "<text x=\"100\" y=\"900\" font-family=\"Arial\" font-size=\"20\">Espaciados</text>"));
    const std::vector<tessal_test::PalabraPdf> todas = palabras(svg);
    std::map<QString, tessal_test::PalabraPdf> w;
    for (const tessal_test::PalabraPdf& p : todas) w[p.texto] = p;
    // pdftotext may cut spaced letters into words: the line is all of them.
    tessal_test::PalabraPdf espaciado{1, 1e9, 0, 0, 0, QString()};
    for (const tessal_test::PalabraPdf& p : todas)
        if (std::abs(p.y1 - (pt(800) + 20 * 0.72 * 0.212)) < 0.5) {
            espaciado.texto += p.texto;
            espaciado.x0 = std::min(espaciado.x0, p.x0);
            espaciado.x1 = std::max(espaciado.x1, p.x1);
        }
    EXPECT_EQ(espaciado.texto, u"Espaciado"_qs);
    for (const char* p :
         {"Izquierda", "Centro", "Derecha", "Uno", "Dos", "Tres", "Doble", "Girado", "Espaciados"})
        ASSERT_TRUE(w.count(QString::fromUtf8(p))) << p;
    const auto& izq = w.at(u"Izquierda"_qs);
    // A line of Liberation Sans is 1.117 of its size high, 0.212 of it below the baseline.
    const double alto = 20 * 0.72 * 1.117;
    EXPECT_NEAR(izq.x0, pt(100), 0.2);
    EXPECT_NEAR(izq.y1 - izq.y0, alto, 0.2);
    EXPECT_NEAR(izq.y1, pt(100) + 20 * 0.72 * 0.212, 0.2);
    EXPECT_NEAR((w.at(u"Centro"_qs).x0 + w.at(u"Centro"_qs).x1) / 2, pt(400), 0.2);
    EXPECT_NEAR(w.at(u"Derecha"_qs).x1, pt(700), 0.2);
    // The spans one after the other on one baseline, each in its own size.
    const auto &uno = w.at(u"Uno"_qs), &dos = w.at(u"Dos"_qs), &tres = w.at(u"Tres"_qs);
    EXPECT_NEAR(tres.x1, pt(700), 0.2);
    EXPECT_LT(uno.x1, dos.x0);
    EXPECT_LT(dos.x1, tres.x0);
    EXPECT_NEAR(uno.y1, dos.y1, 0.1);
    EXPECT_NEAR(tres.y1 - tres.y0, 2 * alto, 0.3);
    // A group's translation and scale; a rotation about a point.
    const auto &doble = w.at(u"Doble"_qs), &girado = w.at(u"Girado"_qs);
    EXPECT_NEAR(doble.x0, pt(100), 0.2);
    EXPECT_NEAR(doble.y1 - doble.y0, 2 * alto, 0.3);
    EXPECT_NEAR(doble.y1, pt(600) + 40 * 0.72 * 0.212, 0.3);
    EXPECT_NEAR(girado.y0, pt(600), 0.2);
    EXPECT_NEAR(girado.x1 - girado.x0, alto, 0.3);
    EXPECT_NEAR(girado.x1, pt(600) + 20 * 0.72 * 0.905, 0.3);
    // Two units after each letter: nine of them reach the final "s" of the unspaced word.
    const auto& junto = w.at(u"Espaciados"_qs);
    EXPECT_NEAR(espaciado.x0, pt(100), 0.2);
    const double ese = 20 * 0.72 * 0.5;  // the advance of "s" in Liberation Sans
    EXPECT_NEAR(espaciado.x1 - espaciado.x0, junto.x1 - junto.x0 - ese + 8 * 2 * 0.72, 0.2);
}

// A spaced caption is drawn letter by letter, each letter where the kerned
// line puts it (kerning pairs such as "AV", "RV" or "Ty." close up even so)
// and the last one ending where the measured line does, which its anchor
// centres: the installed artwork's, and captions rich in kerned pairs, one
// with an accent written as a letter of its own.
TEST(DibujoSvg, SpacedLettersLieWhereTheKernedLinePutsThem) {
    struct Caso {
        QString texto;
        int letras;
    };
    const auto escudo = plat::SvgDrawing::fromFile(tessal_test::stage(u"_WMF/ESCUDO.svg"_qs));
    const auto propios = plat::SvgDrawing::parse(hoja(
        "<text font-family=\"Arial\" font-size=\"20\" letter-spacing=\"2\">Espaciado</text>"
        "<text font-family=\"Times New Roman\" font-style=\"italic\" letter-spacing=\"1.5\">AVATAR WAVE Ty. "
        "Va</text>"
        "<text font-family=\"Arial\" font-weight=\"bold\" letter-spacing=\"3\">Fe\xcc\x81lix LTA</text>"));
    const std::map<QString, int> esperados = {{u"ORVELDIA"_qs, 8},
                                              {u"Espaciado"_qs, 9},
                                              {u"AVATAR WAVE Ty. Va"_qs, 18},
                                              {QStringLiteral("Fe\u0301lix LTA"), 9}};
    int vistos = 0;
    for (const auto* d : {escudo.get(), propios.get()})
        for (const auto& c : d->captions())
            for (const auto& s : c.spans) {
                if (s.letterSpacing == 0) {
                    EXPECT_TRUE(s.letters.empty()) << s.text.toStdString();
                    continue;
                }
                ++vistos;
                ASSERT_TRUE(esperados.count(s.text)) << s.text.toStdString();
                ASSERT_EQ(int(s.letters.size()), esperados.at(s.text)) << s.text.toStdString();
                QTextLayout linea(s.text, s.font);
                linea.beginLayout();
                QTextLine l = linea.createLine();
                l.setLineWidth(1e9);
                linea.endLayout();
                for (const auto& letra : s.letters)
                    EXPECT_EQ(letra.x, l.cursorToX(int(letra.at)))
                        << s.text.toStdString() << " @" << letra.at;
                const QFontMetricsF fm(s.font);
                EXPECT_EQ(s.letters.back().x + fm.horizontalAdvance(s.text.mid(s.letters.back().at)),
                          fm.horizontalAdvance(s.text))
                    << s.text.toStdString();
            }
    EXPECT_EQ(vistos, 4);
}

// An artwork file is installation data: a damaged one with a caption of
// thousands of spaced letters must still print at once, not hang the run.
TEST_F(Dibujo, ALongSpacedCaptionPrintsAtOnce) {
    QByteArray largo;
    for (int i = 0; i < 8000; ++i) largo += "AVATAR Ty. "[i % 11];
    const QString svg =
        work.write(u"largo.svg"_qs, hoja("<text x=\"10\" y=\"100\" font-family=\"Arial\" font-size=\"1\" "
                                         "letter-spacing=\"0.05\">" +
                                         largo + "</text>"));
    QElapsedTimer reloj;
    reloj.start();
    printer().drawPicture(svg, 0, 0);
    printer().endDoc();
    // About a fifth of a second in a debug build; placing each letter by
    // measuring all the letters before it took five seconds and more.
    EXPECT_LT(reloj.elapsed(), 3000);
    EXPECT_TRUE(pdfText(printer().lastOutputFile()).simplified().startsWith(u"AVATAR Ty. AVATAR Ty."_qs));
}

TEST_F(Dibujo, EachCaptionKeepsItsFaceThroughTheFontTable) {
    const QString svg = work.write(
        u"caras.svg"_qs,
        hoja("<text x=\"100\" y=\"100\" font-family=\"Arial\" font-size=\"20\">Normal<tspan "
             "font-weight=\"bold\"> "
             "Negrita</tspan><tspan font-style=\"italic\"> Cursiva</tspan></text>"
             "<text x=\"100\" y=\"200\" font-family=\"Times New Roman\" font-size=\"20\">Romana</text>"
             "<text x=\"100\" y=\"300\" font-family=\"Courier New, monospace\" font-size=\"20\">Fija</text>"
             "<text x=\"100\" y=\"400\" font-family=\"serif\" font-weight=\"700\" "
             "font-size=\"20\">Generica</text>"));
    printer().drawPicture(svg, 0, 0);
    printer().endDoc();
    const QString fuentes = tessal_test::runTool(u"pdffonts"_qs, {printer().lastOutputFile()});
    for (const char* f : {"LiberationSans ", "LiberationSans-Bold ", "LiberationSans-Italic ",
                          "LiberationSerif ", "LiberationMono ", "LiberationSerif-Bold "})
        EXPECT_TRUE(fuentes.contains(QString::fromUtf8(f))) << f << "\n" << fuentes.toStdString();
    EXPECT_EQ(pdfLines(printer().lastOutputFile()).join(u'|').simplified(),
              u"Normal Negrita Cursiva|Romana|Fija|Generica"_qs);
}

namespace {

// Grey of the page at a point of the picture (units of hoja()), at 72 dots
// per inch.
int gris(const QImage& pagina, double x, double y) {
    return qGray(pagina.pixel(int(pt(x)), int(pt(y))));
}

}  // namespace

// The copy mode paints each fill over what is there, so white covers; the
// AND mode only darkens, so white leaves the sheet, grey darkens it by its
// share and black covers; the captions alike. The left half of the picture
// lies over a grey band, the right half over the blank sheet.
TEST_F(Dibujo, CopyCoversWithEveryFillAndAndOnlyDarkens) {
    const QString svg = work.write(
        u"tintas.svg"_qs,
        hoja("<rect x=\"0\" y=\"0\" width=\"800\" height=\"100\" fill=\"#ffffff\"/>"
             "<rect x=\"0\" y=\"100\" width=\"800\" height=\"100\" fill=\"#808080\"/>"
             "<g fill=\"#000000\"><rect x=\"0\" y=\"200\" width=\"800\" height=\"100\"/></g>"
             "<rect x=\"0\" y=\"300\" width=\"800\" height=\"100\" fill=\"none\" stroke=\"#808080\" "
             "stroke-width=\"60\"/>"
             // A square letter, its stroke wide enough to take its grey from.
             "<text x=\"100\" y=\"700\" font-family=\"Arial\" font-weight=\"bold\" font-size=\"300\" "
             "fill=\"#808080\">I</text>"
             "<text x=\"500\" y=\"700\" font-family=\"Arial\" font-weight=\"bold\" font-size=\"300\" "
             "fill=\"#808080\">I</text>"));
    struct Punto {
        double x, y;
        int copia, y_;  // grey in the copy mode and in the AND mode
    };
    // Under the band (grey 128) and beside it (white 255).
    const Punto puntos[] = {
        {200, 50, 255, 128},  {600, 50, 255, 255},   // white
        {200, 150, 128, 64},  {600, 150, 128, 128},  // grey
        {200, 250, 0, 0},     {600, 250, 0, 0},      // black, from its group
        {200, 310, 128, 64},  {600, 310, 128, 128},  // a grey stroke
        {200, 360, 128, 128}, {600, 360, 255, 255},  // inside the stroked box, nothing
        {130, 650, 128, 64},  {530, 650, 128, 128},  // the grey letter
    };
    for (int modo : {plat::prn::PictureCopy, plat::prn::PictureAnd}) {
        auto& p = printer();
        p.setForeColor(QColor(128, 128, 128));
        p.box(0, 0, 400 * 14.4, 800 * 14.4, true);
        p.drawPicture(svg, 0, 0, modo);
        p.endDoc();
        const QImage pagina = pdfPage(p.lastOutputFile(), work.path());
        for (const Punto& q : puntos)
            EXPECT_NEAR(gris(pagina, q.x, q.y), modo == plat::prn::PictureCopy ? q.copia : q.y_, 6)
                << "mode " << modo << " at " << q.x << "," << q.y;
    }
}

TEST(DibujoSvg, BlanksCollapseAsSvgHasThemAndWhatIsNotCarriedIsNamed) {
    struct Caso {
        QByteArray cuerpo;
        QStringList leyendas, noLlevado;
    };
    const Caso casos[] = {
        // Line ends and runs of blanks are one blank, across spans; none at the ends.
        {"<text> \n Uno  \t dos <tspan>  tres</tspan> </text>", {u"Uno dos tres"_qs}, {}},
        // A no-break space is not a blank to collapse.
        {"<text>NIF<tspan>\u00a0\u00b7\u00a0IFZ</tspan></text>", {u"NIF\u00a0\u00b7\u00a0IFZ"_qs}, {}},
        {"<text>   </text><text>Dos</text>", {u"Dos"_qs}, {}},
        // What would move or change a caption without the drawing knowing.
        {"<text x=\"1\" dx=\"5\">A</text>", {u"A"_qs}, {u"text@dx"_qs}},
        {"<text x=\"10 20\">A</text>", {u"A"_qs}, {u"text@x=10 20"_qs}},
        {"<text>A<tspan x=\"5\" dy=\"1\">B</tspan></text>", {u"AB"_qs}, {u"tspan@dy"_qs, u"tspan@x"_qs}},
        {"<text font-weight=\"bolder\" text-anchor=\"inherit\">A</text>",
         {u"A"_qs},
         {u"text@font-weight=bolder"_qs, u"text@text-anchor=inherit"_qs}},
        {"<text style=\"fill:red\" xml:space=\"preserve\">A</text>",
         {u"A"_qs},
         {u"text@style"_qs, u"text@xml:space"_qs}},
        {"<text><textPath>A</textPath></text>", {u"A"_qs}, {u"text>textPath"_qs}},
        {"<text fill=\"url(#g)\">A</text>", {u"A"_qs}, {u"text@fill=url(#g)"_qs}},
        {"<g transform=\"perspective(2)\"><text>A</text></g>", {u"A"_qs}, {u"g@transform=perspective(2)"_qs}},
        // Shapes the renderer draws but whose colours the AND inks miss, and elements it is not known to.
        {"<rect width=\"1\" height=\"1\" fill=\"rgb(1,2,3)\" class=\"a\"/>",
         {},
         {u"rect@class"_qs, u"rect@fill=rgb(1,2,3)"_qs}},
        {"<use href=\"#a\"/><style>text{}</style>", {}, {u"style"_qs, u"use"_qs}},
        {"<svg width=\"1\"/>", {}, {u"svg"_qs}},
        {"<defs><text>A</text></defs>", {}, {u"defs>text"_qs}},
    };
    for (const Caso& c : casos) {
        const auto d = plat::SvgDrawing::parse(hoja(c.cuerpo));
        QStringList leyendas;
        for (const auto& l : d->captions()) leyendas << l.text();
        EXPECT_EQ(leyendas, c.leyendas) << c.cuerpo.toStdString();
        EXPECT_EQ(d->unhandled(), c.noLlevado) << c.cuerpo.toStdString();
    }
}

TEST(DibujoSvg, WhatIsNoSvgOrOverTheBoundsIsRefused) {
    QByteArray hondo;
    for (int i = 0; i < plat::SvgDrawing::kMaxDepth; ++i) hondo = "<g>" + hondo + "</g>";
    const QByteArray largo = hoja("<!--" + QByteArray(plat::SvgDrawing::kMaxBytes, ' ') + "-->");
    const QByteArray muchos = hoja(QByteArray("<g/>").repeated(plat::SvgDrawing::kMaxElements));
    const QByteArray casos[] = {
        "",
        "<svg",
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"/>",
        "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&b;</text></svg>",
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&desconocida;</text></svg>",
        hoja(hondo),
        largo,
        muchos,
    };
    for (const QByteArray& c : casos) {
        try {
            (void)plat::SvgDrawing::parse(c);
            ADD_FAILURE() << "read: " << c.left(120).toStdString();
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.number(), 481) << c.left(120).toStdString();
        }
    }
    // Just within the bounds.
    EXPECT_NO_THROW(
        (void)plat::SvgDrawing::parse(hoja(QByteArray("<g>").repeated(plat::SvgDrawing::kMaxDepth - 1) +
                                           QByteArray("</g>").repeated(plat::SvgDrawing::kMaxDepth - 1))));
}

// Every caller drawing a file shares one drawing while the file's bytes stay
// the same, so that a run of ten thousand documents parses its form once.
TEST(DibujoSvg, AFileIsParsedOncePerContent) {
    tessal_test::TempFolder work;
    const QString f = work.write(u"a.svg"_qs, hoja("<text>Uno</text>"));
    const auto primero = plat::SvgDrawing::fromFile(f);
    EXPECT_EQ(plat::SvgDrawing::fromFile(work.write(u"b.svg"_qs, hoja("<text>Uno</text>"))), primero);
    work.write(u"a.svg"_qs, hoja("<text>Dos</text>"));
    const auto segundo = plat::SvgDrawing::fromFile(f);
    EXPECT_NE(segundo, primero);
    EXPECT_EQ(segundo->captions().at(0).text(), u"Dos"_qs);
    try {
        (void)plat::SvgDrawing::fromFile(work.file(u"ninguno.svg"_qs));
        ADD_FAILURE() << "a missing file was read";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

// On screen a picture squeezed far more one way than the other is drawn
// whole: Qt's glyph cache fails on glyphs so drawn (FreeType cannot render
// them and the engine copies from nothing), so they go as outlines there.
TEST(DibujoSvg, ASqueezedPictureIsDrawnOnScreen) {
    const auto d = plat::SvgDrawing::parse(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 11 16358\">"
        "<rect width=\"11\" height=\"8179\" fill=\"#000000\"/>"
        "<text x=\"950\" y=\"680\" font-family=\"Arial\" font-size=\"240\" "
        "font-weight=\"bold\">ORVELDIA</text>"
        "</svg>");
    QImage imagen(64, 64, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    d->draw(p, QRectF(0, 0, 64, 64));
    p.end();
    int tinta = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) tinta += qGray(imagen.pixel(x, y)) < 128;
    EXPECT_EQ(tinta, 64 * 32);
}

// A picture file that is cut short or damaged is refused with the cause in
// the user's words, where in the file when the damage has a place, never
// the XML reader's English.
TEST(DibujoSvg, ACutOrDamagedFileIsToldInTheUsersLanguage) {
    tessal_test::TempFolder work;
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {"cut short", hoja("<text>Uno</text>").left(60), "Imagen no válida: el fichero está incompleto (%1)",
         "Irudi baliogabea: fitxategia osatu gabe dago (%1)"},
        {"a tag that does not close", hoja("\n<text>Uno</tex>\n"),
         "Imagen no válida: el fichero está dañado (línea 2, columna 15) (%1)",
         "Irudi baliogabea: fitxategia hondatuta dago (2. lerroa, 15. zutabea) (%1)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString f = work.write(u"%1.svg"_qs.arg(&c - casos), c.contenido);
        tessal_test::esperarEnCadaIdioma([&] { (void)plat::SvgDrawing::fromFile(f); },
                                         u"throw:"_qs + QString::fromUtf8(c.castellano).arg(f),
                                         u"throw:"_qs + QString::fromUtf8(c.euskera).arg(f));
    }
}
