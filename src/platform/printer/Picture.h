#pragma once
// A picture file as it is painted: SVG drawn as shapes and real text
// (SvgDrawing.h), PNG, BMP and JPEG as images; a black and white one-bit
// image (a barcode) stays one bit in a document. Sizes are twips.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

#include "platform/printer/SvgDrawing.h"

class QPainter;

namespace plat {

class Picture {
  public:
    // Finds the file without regard to case and with either separator.
    // Throws plat::Error 53 when there is no such file and 481 when it holds
    // no picture this loader reads.
    static Picture load(const QString& path);

    // The picture's own size: an SVG's width and height in their units
    // (plain numbers and "px" at 96 to the inch, as CSS has it, or the view
    // box when they are missing); an image at 15 twips to the pixel, one
    // screen pixel per image pixel, as the pages were drawn for.
    QSizeF sizeTwips() const { return m_size; }
    bool isVector() const { return m_drawing != nullptr; }
    // The drawing of a vector picture; null for an image.
    const SvgDrawing* drawing() const { return m_drawing.get(); }

    // Paints the picture over `target` (device coordinates of the painter).
    // With Ink::And an image is painted as its andMask(), made once.
    void paint(QPainter& painter, const QRectF& target, Ink ink = Ink::Own) const;
    // The picture as an image of the given pixel size; a vector picture is
    // drawn over the ground colour (clear: what it leaves stays clear).
    QImage toImage(const QSize& pixels, const QColor& ground = Qt::white) const;

  private:
    Picture() = default;
    std::shared_ptr<const SvgDrawing> m_drawing;
    QImage m_image;
    mutable QImage m_andMask;
    QSizeF m_size;
};

// Turns an image into one that, painted over a sheet, darkens it as a bitwise
// AND of the colours would: white parts become clear, black parts stay black,
// greys darken what lies under them in proportion. Exact over white and for
// grey pictures; PDF has no raster operations, hence the approximation.
QImage andMask(const QImage& image);

}  // namespace plat
