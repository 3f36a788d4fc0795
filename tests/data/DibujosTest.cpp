// The installed artwork as the printer draws it: shapes and real text. The
// drawing carries everything the files use, each page looks as it did when
// the artwork reached the page as one image, and every caption is text that
// a reader finds.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <functional>

#include "platform/printer/Picture.h"
#include "platform/printer/Printer.h"
#include "platform/printer/SvgDrawing.h"
#include "support/TestSupport.h"

using plat::printer;

namespace {

// The files of a staged folder (and its subfolders) that hold an SVG
// document, whatever their names: the draft mark is one under a .BMP name.
QStringList svgFiles(const QString& carpeta = QString()) {
    QStringList r;
    for (QDirIterator it(tessal_test::stage(carpeta), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString f = it.next();
        QFile file(f);
        if (file.open(QIODevice::ReadOnly) && file.read(4096).contains("<svg")) r << f;
    }
    r.sort();
    return r;
}

// The text elements of a document that hold more than blanks, read apart
// from the drawing.
int textElements(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    int n = 0, depth = 0;
    QString text;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement && xml.name() == u"text" && depth++ == 0) text.clear();
        if (t == QXmlStreamReader::StartElement && xml.name() != u"text" && depth > 0) ++depth;
        if (t == QXmlStreamReader::Characters && depth > 0) text += xml.text();
        if (t == QXmlStreamReader::EndElement && depth > 0 && --depth == 0 && !text.trimmed().isEmpty()) ++n;
    }
    return n;
}

}  // namespace

// A new artwork that uses something the drawing does not carry fails here
// rather than losing or misplacing a caption on paper.
TEST(Dibujos, EveryInstalledSvgUsesOnlyWhatTheDrawingCarries) {
    const QStringList files = svgFiles();
    for (const char* f : {"MDON/_WMF/M182_CERTIFICADO.SVG", "MODIMP/_WMF/M182_DECLARACION.SVG",
                          "_AX/_WMF/AX_RECURSO_1_EUS.SVG", "_AX/_WMF/BOR.BMP", "_WMF/ESCUDO.svg"})
        EXPECT_TRUE(files.contains(tessal_test::stage(QString::fromUtf8(f)))) << f;
    for (const QString& f : files) {
        const auto d = plat::SvgDrawing::fromFile(f);
        EXPECT_EQ(d->unhandled(), QStringList()) << f.toStdString();
        EXPECT_EQ(int(d->captions().size()), textElements(f)) << f.toStdString();
        EXPECT_FALSE(d->shapes().contains("<text")) << f.toStdString();
    }
}

namespace {

// A printed page at 100 dots per inch, in greys: drawn at 300 and each 3 by
// 3 square averaged, so that an image and vectors alike are seen as the
// share of each pixel they cover.
QImage pagina(const QString& pdf, const QString& carpeta) {
    const QString prefijo = carpeta + QStringLiteral("/pagina");
    tessal_test::runTool(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                          QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefijo});
    const QImage fina = QImage(prefijo + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    QFile::remove(prefijo + QStringLiteral(".png"));
    QImage i(fina.width() / 3, fina.height() / 3, QImage::Format_Grayscale8);
    for (int y = 0; y < i.height(); ++y) {
        uchar* out = i.scanLine(y);
        for (int x = 0; x < i.width(); ++x) {
            int s = 0;
            for (int j = 0; j < 3; ++j) {
                const uchar* in = fina.constScanLine(3 * y + j) + 3 * x;
                s += in[0] + in[1] + in[2];
            }
            out[x] = uchar((s + 4) / 9);
        }
    }
    return i;
}

// The share of pixels of two pages that differ by more than a quarter of
// the greys from everything within one pixel of them in the other page:
// anti-aliasing moves an edge by a pixel, a misplaced drawing by more.
double diferencia(const QImage& a, const QImage& b, QPoint* primera) {
    if (a.size() != b.size() || a.isNull()) return 1;
    constexpr int kUmbral = 64;
    const auto lejos = [](const QImage& de, const QImage& en, int x, int y) {
        const int g = de.constScanLine(y)[x];
        for (int j = std::max(0, y - 1); j <= std::min(en.height() - 1, y + 1); ++j)
            for (int i = std::max(0, x - 1); i <= std::min(en.width() - 1, x + 1); ++i)
                if (std::abs(int(en.constScanLine(j)[i]) - g) <= kUmbral) return false;
        return true;
    };
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (lejos(a, b, x, y) || lejos(b, a, x, y))
                if (n++ == 0) *primera = QPoint(x, y);
    return double(n) / (double(a.width()) * a.height());
}

// The artwork as the printer used to take it: drawn whole by Qt's SVG
// renderer into an image of 300 dots per inch, over white or over a clear
// ground. Qt drops the blank that opens an inline tspan; it is written
// before the tspan here, so that the image has the spacing the artwork
// asks for (the drawing keeps it).
QString imagenDeAntes(const QString& svg, const QString& carpeta, bool claro) {
    const plat::Picture pic = plat::Picture::load(svg);
    const QSize px(int(std::lround(pic.sizeTwips().width() * 300 / 1440)),
                   int(std::lround(pic.sizeTwips().height() * 300 / 1440)));
    QImage imagen(px, claro ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    imagen.fill(claro ? Qt::transparent : Qt::white);
    QString texto = QString::fromUtf8(tessal_test::readAll(svg));
    texto.replace(QRegularExpression(QStringLiteral("(<tspan[^>]*>)[\\s\\x{a0}]+")), QStringLiteral(" \\1"));
    QSvgRenderer r(texto.toUtf8());
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
    p.end();
    const QString png =
        carpeta + u'/' + QFileInfo(svg).completeBaseName() + (claro ? u"_claro.png"_qs : u".png"_qs);
    EXPECT_TRUE(imagen.save(png));
    return png;
}

// What lies on a sheet before its picture: a grey band across captions and
// boxes, and values printed over the whole height.
void paginaEscrita() {
    auto& p = printer();
    p.setForeColor(QColor(128, 128, 128));
    p.box(300, 2400, 11000, 4400, true);
    p.setForeColor(Qt::black);
    p.setFontName(u"Courier New"_qs);
    p.setFontSize(11);
    for (int y = 1000; y < 16000; y += 1700) {
        p.setCurrentX(600);
        p.setCurrentY(y);
        p.print(u"B20000009 ARANA BERRIO ANE 1.234,56"_qs);
    }
}

// The text a reader takes from a PDF in the order it was drawn (the draft
// mark's slanted words would be cut into letters in reading order), blanks
// of every kind as one space.
QString textoLeido(const QString& pdf) {
    QString t = tessal_test::runTool(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    return t.replace(QChar(0xa0), u' ').simplified();
}

struct Caso {
    const char* nombre;
    QString carpeta;  // every artwork of it, on a blank sheet
    QString dibujo;   // or this one, over what `debajo` prints
    std::function<void()> debajo;
    int modo = plat::prn::PictureCopy;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

class Paginas : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(Paginas, LookAsTheArtworkImageDidAndTheirCaptionsAreText) {
    const Caso& caso = GetParam();
    tessal_test::TempFolder salida, trabajo;
    plat::setPdfFolder(salida.path());
    ASSERT_TRUE(printer().select(plat::pdfPrinterName()));
    const QStringList dibujos = caso.dibujo.isEmpty() ? svgFiles(caso.carpeta) : QStringList{caso.dibujo};
    ASSERT_FALSE(dibujos.isEmpty());
    for (const QString& f : dibujos) {
        SCOPED_TRACE(f.toStdString());
        const QSizeF tw = plat::Picture::load(f).sizeTwips();
        // The draft mark is laid where the page printer lays it.
        const std::vector<QPointF> sitios =
            caso.modo == plat::prn::PictureAnd
                ? std::vector<QPointF>{{0, 0}, {4000, 2000}, {4000, 7000}, {4000, 12000}}
                : std::vector<QPointF>{{0, 0}};
        const QString antes =
            imagenDeAntes(f, trabajo.path(), caso.debajo && caso.modo == plat::prn::PictureCopy);
        QImage paginas[2];
        for (int vez = 0; vez < 2; ++vez) {
            if (caso.debajo) caso.debajo();
            for (const QPointF& s : sitios)
                if (vez == 0)
                    printer().drawPicture(antes, s.x(), s.y(), tw.width(), tw.height(), caso.modo);
                else
                    printer().drawPicture(f, s.x(), s.y(), caso.modo);
            printer().endDoc();
            paginas[vez] = pagina(printer().lastOutputFile(), trabajo.path());
        }
        const QString pdf = printer().lastOutputFile();
        QPoint donde;
        EXPECT_LT(diferencia(paginas[0], paginas[1], &donde), 0.001)
            << "first at " << donde.x() << "," << donde.y();

        const QString leido = textoLeido(pdf);
        for (const plat::SvgDrawing::Caption& c : plat::SvgDrawing::fromFile(f)->captions()) {
            const QString titulo = c.text().replace(QChar(0xa0), u' ').simplified();
            EXPECT_TRUE(leido.contains(titulo)) << titulo.toStdString();
        }
        // A document of one form stays small: shapes, text and its fonts.
        EXPECT_LT(QFileInfo(pdf).size(), 50 * 1024);
    }
    plat::setPdfFolder(QString());
}

INSTANTIATE_TEST_SUITE_P(
    Dibujos, Paginas,
    ::testing::Values(Caso{"Declaracion", u"MODIMP/_WMF"_qs, {}, {}},
                      Caso{"Certificado", u"MDON/_WMF"_qs, {}, {}},
                      Caso{"DocumentosAnexos", u"_AX/_WMF"_qs, {}, {}},
                      // What lies under the form's clear parts stays; its white boxes cover.
                      Caso{"SobreUnaPaginaEscrita",
                           {},
                           tessal_test::stage(u"MDON/_WMF/M182_CERTIFICADO.SVG"_qs),
                           paginaEscrita},
                      // The draft mark darkens the written form: its white leaves it as it is.
                      Caso{"BorradorSobreUnaPagina",
                           {},
                           tessal_test::stage(u"_AX/_WMF/BOR.BMP"_qs),
                           [] {
                               printer().drawPicture(
                                   tessal_test::stage(u"MODIMP/_WMF/M182_DECLARACION.SVG"_qs), 0, 0);
                               paginaEscrita();
                           },
                           plat::prn::PictureAnd}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });
