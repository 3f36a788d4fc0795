/*
 * Decodes one PDF417 symbol from a picture through ZXing; without ZXing, readPdf417 finds nothing
 * in any picture, so tests call canReadPdf417 first to fail with the reason.
 */
#include "platform/pdf417/Pdf417Reader.h"

#ifdef TESSAL_HAVE_ZXING
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#endif

namespace tessal_test {

#ifdef TESSAL_HAVE_ZXING
testing::AssertionResult canReadPdf417() {
    return testing::AssertionSuccess();
}

std::optional<ReadSymbol> readPdf417(const QImage& image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view points into gray without copying, so gray must outlive the read. QImage pads rows
    // to 4 bytes, so the stride is passed: a width of 301 gives 304.
    ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                          static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    if (!r.isValid()) return std::nullopt;
    ReadSymbol s;
    // Copies the raw bytes, not decoded text, out of the local r.
    s.bytes =
        QByteArray(reinterpret_cast<const char*>(r.bytes().data()), static_cast<qsizetype>(r.bytes().size()));
    s.index = r.sequenceIndex();
    s.count = r.sequenceSize();
    s.fileId = QString::fromStdString(r.sequenceId());
    return s;
}
#else
testing::AssertionResult canReadPdf417() {
    return testing::AssertionFailure()
           << "this build has no PDF417 reader: ZXing (libzxing-dev) was not found when it was configured; "
              "make test installs it";
}
std::optional<ReadSymbol> readPdf417(const QImage&) {
    return std::nullopt;
}
#endif

}  // namespace tessal_test
