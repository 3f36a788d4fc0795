#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/Error.h"
#include "platform/MemoryFiles.h"
#include "platform/printer/ImpresoraPdf.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Picture.h"
#include "platform/printer/Printer.h"
#include "support/TestSupport.h"

using namespace printer_test;
using plat::printer;

namespace {

class Pictures : public printer_test::ImpresoraPdf {
  protected:
    QString image(const QString& name, int w, int h, QColor left, QColor right) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(left);
        for (int y = 0; y < h; ++y)
            for (int x = w / 2; x < w; ++x) img.setPixelColor(x, y, right);
        const QString path = work.file(name);
        EXPECT_TRUE(img.save(path));
        return path;
    }
    QString svg(const QString& name, const QString& size) {
        return work.write(name, (QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + size +
                                 QStringLiteral(" viewBox=\"0 0 100 50\"><rect width=\"100\" height=\"50\" "
                                                "fill=\"#000000\"/></svg>"))
                                    .toUtf8());
    }
    // Gray level at a point of the printable area, in points from its corner.
    static int grayAt(const QImage& page, double x, double y) {
        return qGray(page.pixel(int(12 + x), int(12 + y)));
    }

    tessal_test::TempFolder work;
};

}  // namespace

TEST_F(Pictures, OwnSizeComesFromTheFile) {
    struct Case {
        QString path;
        double w, h;
    };
    const Case cases[] = {
        {image(QStringLiteral("a.png"), 96, 48, Qt::black, Qt::black), 1440, 720},
        {image(QStringLiteral("a.bmp"), 30, 10, Qt::black, Qt::white), 450, 150},
        {svg(QStringLiteral("mm.svg"), QStringLiteral("width=\"210mm\" height=\"297mm\"")), 11905.5, 16837.8},
        {svg(QStringLiteral("in.svg"), QStringLiteral("width=\"1in\" height=\"0.5in\"")), 1440, 720},
        {svg(QStringLiteral("pt.svg"), QStringLiteral("width=\"72pt\" height=\"36pt\"")), 1440, 720},
        {svg(QStringLiteral("px.svg"), QStringLiteral("width=\"96\" height=\"48px\"")), 1440, 720},
        {svg(QStringLiteral("box.svg"), QString()), 1500, 750},  // the view box, in pixels
    };
    for (const Case& c : cases) {
        const plat::Picture p = plat::Picture::load(c.path);
        EXPECT_NEAR(p.sizeTwips().width(), c.w, 0.5) << c.path.toStdString();
        EXPECT_NEAR(p.sizeTwips().height(), c.h, 0.5) << c.path.toStdString();
    }
    // Names are found without regard to case, with either separator.
    const QString upper = QDir::toNativeSeparators(work.path()).replace(QLatin1Char('/'), QLatin1Char('\\')) +
                          QStringLiteral("\\A.PNG");
    EXPECT_NEAR(plat::Picture::load(upper).sizeTwips().width(), 1440, 0.5);
}

TEST_F(Pictures, MissingOrUnreadableFilesFailBeforeAnythingIsPrinted) {
    struct Case {
        QString path;
        int number;
    };
    const Case cases[] = {{work.file(QStringLiteral("none.png")), 53},
                          {QString(), 53},
                          {work.write(QStringLiteral("text.bmp"), "not a picture"), 481},
                          {work.write(QStringLiteral("bad.svg"), "<svg"), 481}};
    for (const Case& c : cases) {
        try {
            printer().drawPicture(c.path, 0, 0);
            ADD_FAILURE() << "drawn: " << c.path.toStdString();
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.path.toStdString();
        }
    }
    EXPECT_FALSE(printer().documentOpen());
}

TEST_F(Pictures, PicturesLieWhereTheyArePlacedAndAndKeepsWhatIsUnderWhite) {
    auto& p = printer();
    // At own size: an inch wide, half an inch high, at one inch and half an inch.
    p.drawPicture(image(QStringLiteral("black.png"), 96, 48, Qt::black, Qt::black), 1440, 720);
    // Into a rectangle: the SVG stretched to two inches by one.
    p.drawPicture(svg(QStringLiteral("black.svg"), QStringLiteral("width=\"1in\" height=\"0.5in\"")), 1440,
                  2880, 2880, 1440);
    // The watermark rule: a grey box, then a picture half black, half white over it.
    p.setForeColor(QColor(128, 128, 128));
    p.box(1440, 7200, 4320, 8640, true);
    const QString half = image(QStringLiteral("half.bmp"), 192, 96, Qt::black, Qt::white);
    p.drawPicture(half, 1440, 7200, plat::prn::PictureAnd);
    // The same picture painted as is whitens the grey under its white half.
    p.box(1440, 10080, 4320, 11520, true);
    p.drawPicture(half, 1440, 10080);
    p.setForeColor(Qt::black);
    p.setDrawWidth(30);
    p.line(1440, 12960, 4320, 12960);
    EXPECT_EQ(p.currentX(), 4320);
    p.endDoc();

    const QImage page = pdfPage(p.lastOutputFile(), work.path());
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(grayAt(page, 72 + 36, 36 + 18), 30);
    EXPECT_GT(grayAt(page, 72 - 4, 36 + 18), 225);
    EXPECT_GT(grayAt(page, 72 + 76, 36 + 18), 225);
    EXPECT_GT(grayAt(page, 72 + 36, 36 + 40), 225);
    EXPECT_LT(grayAt(page, 72 + 140, 144 + 70), 30);
    EXPECT_GT(grayAt(page, 72 + 148, 144 + 70), 225);
    // AND: black stays black, white leaves the grey.
    EXPECT_LT(grayAt(page, 72 + 30, 360 + 36), 30);
    EXPECT_NEAR(grayAt(page, 72 + 110, 360 + 36), 128, 12);
    EXPECT_GT(grayAt(page, 72 + 110, 504 + 36), 225);
    // The line, 1.5 points thick, along y = 648.
    EXPECT_LT(grayAt(page, 72 + 72, 648), 60);
    EXPECT_GT(grayAt(page, 72 + 72, 652), 225);
}

TEST(PictureMask, AndOverWhiteIsThePictureAndWhiteIsClear) {
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 255, 255));
    img.setPixel(1, 0, qRgb(0, 0, 0));
    img.setPixel(2, 0, qRgb(200, 100, 50));
    const QImage mask = plat::andMask(img);
    EXPECT_EQ(qAlpha(mask.pixel(0, 0)), 0);
    EXPECT_EQ(mask.pixel(1, 0), qRgba(0, 0, 0, 255));
    // Composed over white it gives the pixel back.
    QImage sheet(1, 1, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, mask, 2, 0, 1, 1);
    painter.end();
    const QRgb c = sheet.pixel(0, 0);
    EXPECT_NEAR(qRed(c), 200, 2);
    EXPECT_NEAR(qGreen(c), 100, 2);
    EXPECT_NEAR(qBlue(c), 50, 2);
}

namespace {

// The image rows of `pdfimages -list`: page, width, x-ppi, object, colour
// space and bits per component of each.
struct Fila {
    int pagina, ancho, ppp, objeto;
    QString color;
    int bits;
};
std::vector<Fila> imagenes(const QString& pdf) {
    std::vector<Fila> filas;
    const QStringList lineas =
        tessal_test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    for (const QString& l : lineas) {
        const QStringList c = l.simplified().split(QLatin1Char(' '));
        if (c.size() >= 13 && c[2] == u"image")
            filas.push_back({c[0].toInt(), c[3].toInt(), c[12].toInt(), c[10].toInt(), c[5], c[7].toInt()});
    }
    return filas;
}

// A sheet-sized form: a frame, a black box in its top left quarter and a
// caption; everything else is clear.
QByteArray formulario(const char* relleno = "#000000") {
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"7in\" height=\"10in\" viewBox=\"0 0 700 1000\">"
                      "<rect x=\"5\" y=\"5\" width=\"690\" height=\"990\" fill=\"none\" stroke=\"#1d3461\" stroke-width=\"4\"/>"
                      "<rect x=\"50\" y=\"50\" width=\"200\" height=\"200\" fill=\"") +
           relleno +
           "\"/><text x=\"50\" y=\"400\" font-family=\"Liberation Sans\" font-size=\"30\">Hoja resumen</text></svg>";
}

}  // namespace

TEST_F(Pictures, AVectorFormOnEveryPageIsShapesAndTextAndThePagesKeepTheirValues) {
    ASSERT_TRUE(tessal_test::toolInstalled(QStringLiteral("pdfimages")));
    const QString form = work.write(QStringLiteral("FORM.SVG"), formulario());
    auto& p = printer();
    p.setFontName(QStringLiteral("Courier New"));
    for (int hoja = 1; hoja <= 4; ++hoja) {
        p.drawPicture(form, 0, 0);
        p.setCurrentX(1440);
        p.setCurrentY(7200);
        p.print(QStringLiteral("Donante %1").arg(hoja));
        p.newPage();
    }
    p.endDoc();
    const QString file = p.lastOutputFile();

    // No image: the form's caption is text on every page, above the printed value.
    EXPECT_TRUE(imagenes(file).empty());
    for (int hoja = 1; hoja <= 4; ++hoja) {
        QStringList lineas = pdfLines(file, hoja);
        for (QString& l : lineas) l = l.trimmed();
        EXPECT_EQ(lineas, (QStringList{QStringLiteral("Hoja resumen"), QStringLiteral("Donante %1").arg(hoja)}))
            << hoja;
    }
    // The form lies where it was drawn: its box at 0.5 to 2.5 inches.
    const QImage page = pdfPage(file, work.path(), 4);
    EXPECT_LT(grayAt(page, 36 + 72, 36 + 72), 30);
    EXPECT_GT(grayAt(page, 36 + 160, 36 + 72), 225);
}

TEST_F(Pictures, APictureIsKnownByItsContentNotByItsName) {
    const QString form = work.write(QStringLiteral("FORM.SVG"), formulario());
    const QString black = image(QStringLiteral("NEGRO.PNG"), 96, 96, Qt::black, Qt::black);
    auto& p = printer();
    p.drawPicture(form, 0, 0);
    p.drawPicture(black, 7200, 0);
    p.newPage();
    // Rewritten under the same names: the new pictures show.
    work.write(QStringLiteral("FORM.SVG"), formulario("#ffffff"));
    image(QStringLiteral("NEGRO.PNG"), 96, 96, Qt::white, Qt::white);
    p.drawPicture(form, 0, 0);
    p.drawPicture(black, 7200, 0);
    p.newPage();
    // The first pictures again, under other names: the image is stored once.
    p.drawPicture(work.write(QStringLiteral("OTRO.SVG"), formulario()), 0, 0);
    p.drawPicture(image(QStringLiteral("OTRO.PNG"), 96, 96, Qt::black, Qt::black), 7200, 0);
    p.endDoc();
    const QString file = p.lastOutputFile();

    for (int hoja = 1; hoja <= 3; ++hoja) {
        const QImage page = pdfPage(file, work.path(), hoja);
        const bool negro = hoja != 2;
        EXPECT_EQ(grayAt(page, 36 + 72, 36 + 72) < 30, negro) << hoja;
        EXPECT_EQ(grayAt(page, 360 + 36, 36) < 30, negro) << hoja;
    }
    const std::vector<Fila> filas = imagenes(file);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_NE(filas[1].objeto, filas[0].objeto);
    EXPECT_EQ(filas[2].objeto, filas[0].objeto);
}

TEST_F(Pictures, WhatAVectorPictureLeavesClearStillShowsWhatLiesUnder) {
    auto& p = printer();
    // A grey box, then the form over it: the box shows through the form's
    // clear parts, and the form's own box lies over it.
    p.setForeColor(QColor(128, 128, 128));
    p.box(0, 0, 7200, 7200, true);
    p.drawPicture(work.write(QStringLiteral("FORM.SVG"), formulario()), 0, 0);
    p.endDoc();
    const QImage page = pdfPage(p.lastOutputFile(), work.path());
    EXPECT_NEAR(grayAt(page, 36 + 160, 36 + 72), 128, 12);
    EXPECT_LT(grayAt(page, 36 + 72, 36 + 72), 30);
    EXPECT_GT(grayAt(page, 420, 36 + 72), 225);
}

namespace {

// A one-bit picture of barcode-like modules, a pixel wide and three high,
// in the two colours of its table.
QImage modulos(const QList<QRgb>& tabla) {
    QImage img(120, 60, QImage::Format_Mono);
    img.setColorTable(tabla);
    quint32 semilla = 7;
    for (int y = 0; y < img.height(); ++y) {
        if (y % 3 == 0) semilla = semilla * 1103515245u + 12345u;
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, (semilla >> (x % 31)) & 1);
    }
    return img;
}

}  // namespace

// A black and white one-bit picture, such as a barcode block, reaches the
// document as a one-bit grey image whichever order its file gives the two
// colours, and prints exactly as the same picture in true colour does; a
// one-bit picture in other colours keeps them. Over a grey box the white
// covers, and AND leaves the grey under it.
// A picture the program holds in memory draws as its file would, is the
// same stored image as that file, and is gone once dropped.
TEST_F(Pictures, APictureHeldInMemoryIsDrawnAsItsFile) {
    const QString negro = image(QStringLiteral("NEGRO.BMP"), 96, 96, Qt::black, Qt::black);
    const QString nombre = work.path() + u"/nunca_escrito.tmp"_qs;
    plat::memoryFiles::put(nombre, tessal_test::readAll(negro));
    auto& p = printer();
    p.drawPicture(nombre, 0, 0);
    p.newPage();
    p.drawPicture(negro, 0, 0);
    p.endDoc();
    EXPECT_FALSE(QFile::exists(nombre));
    const QString file = p.lastOutputFile();
    for (int hoja = 1; hoja <= 2; ++hoja) EXPECT_LT(grayAt(pdfPage(file, work.path(), hoja), 36, 36), 30) << hoja;
    const std::vector<Fila> filas = imagenes(file);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].objeto, filas[1].objeto);
    EXPECT_TRUE(plat::memoryFiles::drop(nombre));
    EXPECT_THROW(plat::Picture::load(nombre), plat::Error);
}

TEST_F(Pictures, ABlackAndWhitePictureStaysOneBitAndPrintsAsItLooks) {
    ASSERT_TRUE(tessal_test::toolInstalled(QStringLiteral("pdfimages")));
    const QRgb negro = qRgb(0, 0, 0), blanco = qRgb(255, 255, 255);
    struct Caso {
        QString fichero;
        QList<QRgb> tabla;
        QString color;
        int bits;
    };
    const Caso casos[] = {
        {QStringLiteral("blanco_negro.bmp"), {blanco, negro}, QStringLiteral("gray"), 1},
        {QStringLiteral("negro_blanco.bmp"), {negro, blanco}, QStringLiteral("gray"), 1},
        {QStringLiteral("blanco_negro.png"), {blanco, negro}, QStringLiteral("gray"), 1},
        {QStringLiteral("rojo_azul.bmp"), {qRgb(255, 0, 0), qRgb(0, 0, 255)}, QStringLiteral("rgb"), 8},
    };
    auto& p = printer();
    for (const Caso& c : casos) {
        const QImage img = modulos(c.tabla);
        ASSERT_TRUE(img.save(work.file(c.fichero))) << c.fichero.toStdString();
        ASSERT_TRUE(
            img.convertToFormat(QImage::Format_RGB32).save(work.file(u"color_"_qs + c.fichero + u".bmp"_qs)));
        // The picture at its own size over a grey box, as is and in AND; then
        // its true-colour copy on a page of its own, over the same box.
        for (const QString& f : {work.file(c.fichero), work.file(u"color_"_qs + c.fichero + u".bmp"_qs)}) {
            p.setForeColor(QColor(128, 128, 128));
            p.box(1440, 1440, 4320, 4320, true);
            p.drawPicture(f, 1440, 1440);
            p.drawPicture(f, 1440, 2880, plat::prn::PictureAnd);
            p.newPage();
        }
    }
    p.endDoc();
    const QString file = p.lastOutputFile();
    const std::vector<Fila> filas = imagenes(file);
    int hoja = 1;
    for (const Caso& c : casos) {
        const std::string nombre = c.fichero.toStdString();
        const auto fila =
            std::find_if(filas.begin(), filas.end(), [&](const Fila& f) { return f.pagina == hoja; });
        ASSERT_NE(fila, filas.end()) << nombre;
        EXPECT_EQ(fila->color, c.color) << nombre;
        EXPECT_EQ(fila->bits, c.bits) << nombre;
        // Pixel for pixel as its true-colour copy, at a screen's resolution and a printer's, the
        // square from 80 to 240 points that holds the box.
        for (const int ppp : {96, 300, 600}) {
            const QString una = work.path() + u"/una"_qs, otra = work.path() + u"/otra"_qs;
            const QString desde = QString::number(80 * ppp / 72), lado = QString::number(160 * ppp / 72);
            for (const auto& [pagina, salida] : {std::pair{hoja, una}, std::pair{hoja + 1, otra}})
                tessal_test::runTool(
                    QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-x"), desde,
                     QStringLiteral("-y"), desde, QStringLiteral("-W"), lado, QStringLiteral("-H"), lado,
                     QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                     QString::number(pagina), QStringLiteral("-l"), QString::number(pagina), file, salida});
            const QImage a(una + u".png"_qs), b(otra + u".png"_qs);
            ASSERT_FALSE(a.isNull()) << nombre;
            EXPECT_EQ(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32))
                << nombre << " at " << ppp;
        }
        hoja += 2;
    }
    // The black and white picture's white covers the grey, and in AND leaves it.
    const QImage pagina = pdfPage(file, work.path(), 1);
    int blancos = 0, grises = 0;
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 90; ++x) {
            blancos += grayAt(pagina, 72 + x, 72 + y) > 225;
            grises += std::abs(grayAt(pagina, 72 + x, 144 + y) - 128) < 12;
        }
    EXPECT_GT(blancos, 90 * 45 / 4);
    EXPECT_GT(grises, 90 * 45 / 4);
}
