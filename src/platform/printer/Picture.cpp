#include "platform/printer/Picture.h"

#include <algorithm>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "platform/Error.h"
#include "platform/Language.h"
#include "platform/Paths.h"

namespace plat {

namespace {
constexpr int kFileNotFound = 53;
constexpr int kInvalidPicture = 481;
constexpr double kTwipsPerPixel = 15.0;

// One SVG length in twips; negative when it cannot be read.
double svgLengthTwips(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*([0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*([a-z%]*)\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return -1;
    const double v = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit.isEmpty() || unit == u"px") return v * kTwipsPerPixel;
    if (unit == u"pt") return v * 20.0;
    if (unit == u"pc") return v * 240.0;
    if (unit == u"in") return v * 1440.0;
    if (unit == u"cm") return v * 1440.0 / 2.54;
    if (unit == u"mm") return v * 1440.0 / 25.4;
    return -1;  // percentages and font-relative units say nothing of a size
}

Error invalidPicture(const QString& file) {
    return Error(localText("Imagen no válida: ", "Irudi baliogabea: ") + file, kInvalidPicture);
}

QSizeF svgSizeTwips(const QString& path, const QSvgRenderer& renderer) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto attrs = xml.attributes();
            const double w = svgLengthTwips(attrs.value(QStringLiteral("width")).toString());
            const double h = svgLengthTwips(attrs.value(QStringLiteral("height")).toString());
            if (w > 0 && h > 0) return {w, h};
            break;  // only the root element sizes the picture
        }
    }
    const QRectF box = renderer.viewBoxF();
    if (box.width() > 0 && box.height() > 0) return box.size() * kTwipsPerPixel;
    return QSizeF(renderer.defaultSize()) * kTwipsPerPixel;
}
}  // namespace

Picture Picture::load(const QString& path) {
    const QString file = paths::resolve(path.trimmed());
    if (path.trimmed().isEmpty() || !paths::fileExists(file)) throw err::fault(kFileNotFound, path.trimmed());
    Picture p;
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format == "svg" || format == "svgz" || file.endsWith(u".svg", Qt::CaseInsensitive)) {
        auto svg = std::make_shared<QSvgRenderer>(file);
        if (!svg->isValid()) throw invalidPicture(file);
        p.m_size = svgSizeTwips(file, *svg);
        p.m_svg = std::move(svg);
        return p;
    }
    QImage image = reader.read();
    if (image.isNull()) throw invalidPicture(file);
    // Indexed and one-bit images would reach PDF as masks painted in the
    // pen's colour; true colour keeps them as they look.
    p.m_image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    p.m_size = QSizeF(image.size()) * kTwipsPerPixel;
    return p;
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (m_svg) {
        m_svg->render(&painter, target);
    } else {
        painter.drawImage(target, m_image);
    }
}

QImage Picture::toImage(const QSize& pixels, const QColor& ground) const {
    if (!m_svg) return m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(pixels, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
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
