#include "platform/printer/Picture.h"

#include <algorithm>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/Error.h"
#include "platform/Language.h"
#include "platform/MemoryFiles.h"
#include "platform/Paths.h"

namespace plat {

namespace {
constexpr int kFileNotFound = 53;
constexpr int kInvalidPicture = 481;
constexpr double kTwipsPerPixel = 15.0;

bool looksLikeSvg(const QString& file, const QByteArray& format) {
    return format == "svg" || format == "svgz" || file.endsWith(u".svg", Qt::CaseInsensitive);
}

// The image as a page takes it. A one-bit image in black and white (a
// barcode) stays one bit, its colours in the order black, white, which the
// PDF writer stores as a one-bit grey image: a twenty-fourth of the bytes of
// true colour, and as many fewer to compress. Any other image goes as true
// colour, as it looks.
QImage pageImage(const QImage& image) {
    if (image.depth() == 1 && !image.hasAlphaChannel()) {
        const QList<QRgb> blackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};
        const QList<QRgb> whiteBlack{blackWhite[1], blackWhite[0]};
        if (image.colorTable() == blackWhite || image.colorTable() == whiteBlack) {
            QImage mono = image.convertToFormat(QImage::Format_Mono);
            if (mono.colorTable() == whiteBlack) {
                mono.invertPixels();
                mono.setColorTable(blackWhite);
            }
            return mono;
        }
    }
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
}  // namespace

Picture Picture::load(const QString& path) {
    // A picture the program keeps in memory is read as its file would be.
    QByteArray held;
    QBuffer buffer(&held);
    const bool inMemory = memoryFiles::get(path.trimmed(), &held) && buffer.open(QIODevice::ReadOnly);
    const QString file = inMemory ? path.trimmed() : paths::resolve(path.trimmed());
    if (!inMemory && (path.trimmed().isEmpty() || !paths::fileExists(file)))
        throw err::fault(kFileNotFound, path.trimmed());
    Picture p;
    QImageReader reader;
    if (inMemory)
        reader.setDevice(&buffer);
    else
        reader.setFileName(file);
    reader.setAutoTransform(true);
    if (looksLikeSvg(file, reader.format())) {
        p.m_drawing = SvgDrawing::fromFile(file);
        const QSizeF stated = p.m_drawing->statedSizeTwips();
        p.m_size = stated.isEmpty() ? p.m_drawing->viewBox().size() * kTwipsPerPixel : stated;
        return p;
    }
    QImage image = reader.read();
    if (image.isNull()) throw Error(localText("Imagen no válida: ", "Irudi baliogabea: ") + file, kInvalidPicture);
    p.m_image = pageImage(image);
    p.m_size = QSizeF(image.size()) * kTwipsPerPixel;
    return p;
}

void Picture::paint(QPainter& painter, const QRectF& target, Ink ink) const {
    if (m_drawing) {
        m_drawing->draw(painter, target, ink);
    } else if (ink == Ink::And) {
        // Made once, so that a document stores the mask once however often it is drawn.
        if (m_andMask.isNull()) m_andMask = andMask(m_image);
        painter.drawImage(target, m_andMask);
    } else {
        painter.drawImage(target, m_image);
    }
}

QImage Picture::toImage(const QSize& pixels, const QColor& ground) const {
    if (!m_drawing) {
        // Scaled smoothly in true colour, a one-bit picture as any other.
        const QImage source = m_image.depth() == 1 ? m_image.convertToFormat(QImage::Format_RGB32) : m_image;
        return source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(pixels, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_drawing->draw(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

QImage andMask(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // A clear pixel of the source leaves the sheet as it is.
            const int alpha = qAlpha(c);
            const int r = 255 - (255 - qRed(c)) * alpha / 255;
            const int g = 255 - (255 - qGreen(c)) * alpha / 255;
            const int b = 255 - (255 - qBlue(c)) * alpha / 255;
            const int low = std::min({r, g, b});
            const int a = 255 - low;
            if (a == 0) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Over white the result is the pixel itself: src * a + 255 * (1 - a).
            line[x] = qRgba((r - low) * 255 / a, (g - low) * 255 / a, (b - low) * 255 / a, a);
        }
    }
    return image;
}

}  // namespace plat
