#include "platform/pdf417/Pdf417.h"

#include <zint.h>

#include <QCryptographicHash>
#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace plat::pdf417 {

namespace {

constexpr int kMaxCodewords = 928;  // a PDF417 symbol never holds more
constexpr int kMaxColumns = 30;

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Encodes into a fresh symbol; warnings (rows grown to fit ...) count as failures,
// since every symbol of a sequence must keep the shape asked for.
Symbol makeSymbol(const QByteArray& data, const Shape& shape, const Macro* macro, QString* error) {
    Symbol s(ZBarcode_Create());
    if (!s) {
        setError(error, QStringLiteral("Out of memory"));
        return nullptr;
    }
    s->symbology = BARCODE_PDF417;
    s->option_1 = shape.eccLevel;
    s->option_2 = shape.columns;
    s->option_3 = shape.rows;
    s->input_mode = DATA_MODE;
    s->warn_level = WARN_FAIL_ALL;
    if (macro) {
        s->structapp.index = macro->index;
        s->structapp.count = macro->count;
        const QByteArray id = macro->fileId.toLatin1().left(static_cast<int>(sizeof(s->structapp.id)) - 1);
        std::memcpy(s->structapp.id, id.constData(), static_cast<size_t>(id.size()));
        s->structapp.id[id.size()] = '\0';
    }
    const int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<int>(data.size()));
    if (rc != 0) {
        setError(error, QString::fromLatin1(s->errtxt));
        return nullptr;
    }
    return s;
}

bool fits(const QByteArray& data, const Shape& shape, const Macro* macro) {
    return makeSymbol(data, shape, macro, nullptr) != nullptr;
}

// The most bytes of binary data one symbol of a sequence carries, found by
// encoding a sample about eleven times. It depends on the shape and on the
// codewords of the sequence's control block, which the file id adds one for
// each group of three digits whatever they are: found once for each layout
// and id length, and kept.
int capacity(const Shape& shape, const QString& fileId) {
    using Layout = std::tuple<int, int, int, qsizetype>;
    static std::mutex mutex;
    static std::map<Layout, int> known;
    const Layout layout{shape.rows, shape.columns, shape.eccLevel, fileId.size()};
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto it = known.find(layout);
        if (it != known.end()) return it->second;
    }
    QByteArray sample(kMaxCodewords * 2, '\0');
    for (int i = 0; i < sample.size(); ++i) sample[i] = static_cast<char>(0x80 | ((i * 73 + 41) & 0x7F));
    const Macro worst{2, 2, fileId};
    int lo = 0, hi = static_cast<int>(sample.size());
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(sample.left(mid), shape, &worst))
            lo = mid;
        else
            hi = mid - 1;
    }
    // An id the encoder refuses carries nothing and says nothing of another.
    if (lo > 0) {
        const std::lock_guard<std::mutex> lock(mutex);
        known.emplace(layout, lo);
    }
    return lo;
}

// The symbol drawn as a black-and-white picture of the settings' module
// width and quiet zone.
bool draw(zint_symbol* s, const Settings& settings, QImage* image, QString* error) {
    s->scale = static_cast<float>(std::max(1, settings.moduleWidth)) / 2.0f;
    s->whitespace_width = settings.quietZone;
    s->whitespace_height = settings.quietZone;
    if (ZBarcode_Buffer(s, 0) != 0) {
        setError(error, QString::fromLatin1(s->errtxt));
        return false;
    }
    // One bit a pixel straight from the encoder's black and white picture,
    // its colours in the order Qt gives a grey picture made one bit.
    QImage mono(s->bitmap_width, s->bitmap_height, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < s->bitmap_height; ++y) {
        uchar* line = mono.scanLine(y);
        std::fill(line, line + mono.bytesPerLine(), uchar(0));
        const unsigned char* rgb = s->bitmap + static_cast<size_t>(y) * s->bitmap_width * 3;
        for (int x = 0; x < s->bitmap_width; ++x)
            if (rgb[3 * x] < 128) line[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
    }
    *image = mono;
    return true;
}

// The data cut into the segments of a sequence, each as large as the sample
// says a symbol carries, smaller while any of them does not fit (text runs
// can encode less tightly than the sample); data that one plain symbol holds
// is one segment. With `symbols`, the encoded symbol of each segment, so
// that none is encoded twice.
QList<QByteArray> segments(const QByteArray& data, const Shape& shape, std::vector<Symbol>* symbols,
                           QString* error) {
    if (data.isEmpty()) return {QByteArray()};
    if (Symbol whole = makeSymbol(data, shape, nullptr, nullptr)) {
        if (symbols) symbols->push_back(std::move(whole));
        return {data};
    }
    const QString id = fileIdFor(data);
    int cap = capacity(shape, id);
    while (cap > 0) {
        QList<QByteArray> parts;
        for (qsizetype at = 0; at < data.size(); at += cap) parts << data.mid(at, cap);
        if (symbols) symbols->clear();
        bool all = true;
        for (int i = 0; i < parts.size() && all; ++i) {
            const Macro m{i + 1, static_cast<int>(parts.size()), id};
            Symbol s = makeSymbol(parts[i], shape, &m, nullptr);
            all = s != nullptr;
            if (all && symbols) symbols->push_back(std::move(s));
        }
        if (all) return parts;
        cap -= std::max(1, cap / 20);
    }
    setError(error, QStringLiteral("The data does not fit PDF417 symbols of this shape"));
    return {};
}

}  // namespace

bool shapeOf(const Settings& settings, Shape* shape, QString* error) {
    if (settings.rows < 3 || settings.rows > 90) {
        setError(error, QStringLiteral("PDF417 rows must lie between 3 and 90"));
        return false;
    }
    int columns = settings.columns;
    if (columns == 0) columns = std::min(kMaxColumns, kMaxCodewords / settings.rows);
    if (columns < 1 || columns > kMaxColumns || columns * settings.rows > kMaxCodewords) {
        setError(error, QStringLiteral("PDF417 columns out of range for the rows asked for"));
        return false;
    }
    const int total = columns * settings.rows;
    const int wanted = (total * std::max(0, settings.eccPercent) + 99) / 100;
    int level = 0;
    while (level < 8 && (2 << level) < wanted) ++level;
    *shape = {settings.rows, columns, level};
    return true;
}

QString fileIdFor(const QByteArray& data) {
    const QByteArray h = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    QString id;
    for (int i = 0; i < 3; ++i) {
        const int v =
            ((static_cast<unsigned char>(h[2 * i]) << 8) | static_cast<unsigned char>(h[2 * i + 1])) % 900;
        id += QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
    }
    return id;
}

QList<QByteArray> split(const QByteArray& data, const Settings& settings, QString* error) {
    Shape shape;
    if (!shapeOf(settings, &shape, error)) return {};
    return segments(data, shape, nullptr, error);
}

bool encode(const QByteArray& data, const Settings& settings, const Macro* macro, QImage* image,
            QString* error) {
    Shape shape;
    if (!shapeOf(settings, &shape, error)) return false;
    Symbol s = makeSymbol(data, shape, macro, error);
    return s && draw(s.get(), settings, image, error);
}

QList<QImage> encodeAll(const QByteArray& data, const Settings& settings, QString* error) {
    Shape shape;
    if (!shapeOf(settings, &shape, error)) return {};
    QImage image;
    if (data.isEmpty()) {
        if (!encode(data, settings, nullptr, &image, error)) return {};
        return {image};
    }
    std::vector<Symbol> symbols;
    if (segments(data, shape, &symbols, error).isEmpty()) return {};
    QList<QImage> images;
    for (Symbol& s : symbols) {
        if (!draw(s.get(), settings, &image, error)) return {};
        images << image;
    }
    return images;
}

bool writeBitmap(const QImage& image, const QString& path) {
    QImageWriter writer(path, "BMP");
    return writer.write(image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

QByteArray bitmapBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither))) return {};
    return bytes;
}

}  // namespace plat::pdf417
