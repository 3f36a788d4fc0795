// SVG pictures, the installation's page artwork and window pictures: read
// into shapes and captions, drawn in both inks onto a small sheet, and the
// shapes document read back.
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/Error.h"
#include "platform/printer/SvgDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input;
    std::shared_ptr<const plat::SvgDrawing> d;
    try {
        d = plat::SvgDrawing::fromFile(fuzz::file(QStringLiteral("a.svg"), fuzz::bytes(data, size)));
    } catch (const plat::Error&) {
        return 0;
    }
    // The shapes layer is well formed and holds no text element: every
    // caption is drawn once, as text.
    QXmlStreamReader shapes(d->shapes());
    while (!shapes.atEnd())
        if (shapes.readNext() == QXmlStreamReader::StartElement && shapes.name() == u"text") std::abort();
    if (shapes.hasError()) std::abort();
    QImage sheet(64, 64, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (const plat::Ink ink : {plat::Ink::Own, plat::Ink::And}) d->draw(painter, QRectF(0, 0, 64, 64), ink);
    for (const plat::SvgDrawing::Caption& c : d->captions()) (void)c.text();
    (void)d->unhandled();
    return 0;
}
