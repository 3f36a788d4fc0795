#pragma once
// An SVG picture drawn in two layers: its shapes through Qt's SVG renderer,
// with the text elements taken out, then each text element as real text
// with QPainter::drawText. Qt's renderer would draw text as glyph outlines:
// pages many times larger, whose captions no reader can find or copy.
//
// What the captions carry: font-family (the first of a list, through the
// font table of platform/Fonts.h), font-size, font-weight, font-style, fill,
// fill-opacity, letter-spacing, text-anchor measured over the whole line, x
// and y, the transforms of the text and its groups, and inline tspans with
// their own font and fill laid out one after the other. White space is
// collapsed as SVG does by default. Anything else a file uses in or around
// its text (tspan positions, text on a path, CSS styles ...) is listed by
// unhandled(): installed artwork must list nothing, so that no caption is
// lost or misplaced without a test noticing.
//
//   auto d = plat::SvgDrawing::fromFile(path);   // parsed once per content
//   d->draw(painter, QRectF(0, 0, w, h));        // view box onto the rectangle
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <memory>
#include <mutex>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace plat {

// How a drawing's colours meet what is already on the sheet.
enum class Ink {
    Own,  // painted over it in their own colours; what the picture leaves clear shows through
    And,  // each colour darkens what lies under it as a bitwise AND would: white leaves it, black covers it
};

// The colour that, painted over a sheet, darkens it as an AND with `colour`
// would: exact over white, and over any sheet for greys. andMask() in
// Picture.h does the same pixel by pixel.
QColor andInk(const QColor& colour);

class SvgDrawing {
  public:
    // Files and documents larger than this are refused, as are deeper or
    // longer element trees: installed artwork is a few tens of kilobytes.
    static constexpr qsizetype kMaxBytes = 4 << 20;
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxElements = 100000;

    // One run of text in one font and colour.
    struct Span {
        QString text;              // white space already collapsed
        QFont font;                // pixel size kLayoutPixels; drawn scaled to `size`
        double size = 0;           // font size in the caption's user units
        double letterSpacing = 0;  // user units after every letter (the font has none)
        QColor fill;               // with the opacity of the text and its groups
        double width = 0;          // advance in user units, letter spacing included
        // Where each letter (an accent with its letter) of a spaced span
        // starts: its place in `text`, and its advance from the span's start
        // at kLayoutPixels as the kerned span puts it, spacing left out.
        // Empty when the span has no spacing.
        struct Letter {
            qsizetype at = 0;
            double x = 0;
        };
        std::vector<Letter> letters;
    };
    // One text element: its spans on one line, from the anchor point.
    struct Caption {
        QTransform transform;                      // user units of the text -> the view box's
        QPointF at;                                // x, and y of the baseline
        Qt::AlignmentFlag anchor = Qt::AlignLeft;  // AlignLeft, AlignHCenter or AlignRight
        std::vector<Span> spans;
        QString text() const;
    };
    // Fonts are laid out at this pixel size and scaled to each span's.
    static constexpr int kLayoutPixels = 100;

    // Reads an SVG document. Throws plat::Error 481 when it is not well
    // formed, its root is not <svg>, it declares entities, or it is over the
    // bounds above.
    static std::shared_ptr<const SvgDrawing> parse(const QByteArray& svg);
    // The drawing of a file, shared by every caller while its bytes stay the
    // same: parsed on first use, a few files kept. Throws plat::Error 53 when
    // the file cannot be read and 481 as parse() does.
    static std::shared_ptr<const SvgDrawing> fromFile(const QString& path);

    ~SvgDrawing();

    // The coordinates the picture is drawn in (the view box, or its width
    // and height when it has none).
    QRectF viewBox() const;
    // The picture's own size in twips from the root's width and height
    // (plain numbers and px at 96 to the inch, pt, pc, in, cm, mm); empty
    // when they are missing or in other units.
    QSizeF statedSizeTwips() const { return m_stated; }

    // Paints the picture with its view box stretched over `target` (in the
    // painter's current coordinates): the shapes, then the captions.
    void draw(QPainter& painter, const QRectF& target, Ink ink = Ink::Own) const;
    // The captions alone, in the view box's user units.
    void drawCaptions(QPainter& painter, Ink ink = Ink::Own) const;

    const std::vector<Caption>& captions() const { return m_captions; }
    // The document without its text elements, as the shapes layer draws it.
    const QByteArray& shapes() const { return m_shapes; }
    // What the file uses that this drawing does not carry, sorted, once
    // each: "use" (an element), "rect@style" (an attribute of an element),
    // "text@font-weight=bolder" (a value), "text>a" (inside a text element).
    const QStringList& unhandled() const { return m_unhandled; }

  private:
    SvgDrawing();
    QSvgRenderer& renderer(Ink ink) const;

    std::vector<Caption> m_captions;
    QByteArray m_shapes;     // own colours
    QByteArray m_shapesAnd;  // colours made AND inks
    QStringList m_unhandled;
    QSizeF m_stated;
    std::unique_ptr<QSvgRenderer> m_renderer;
    mutable std::once_flag m_andOnce;
    mutable std::unique_ptr<QSvgRenderer> m_rendererAnd;
};

}  // namespace plat
