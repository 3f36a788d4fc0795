#include <gtest/gtest.h>

#include <QImageReader>

#include "platform/pdf417/Pdf417.h"
#include "platform/pdf417/Pdf417Reader.h"
#include "support/TestSupport.h"

using namespace plat::pdf417;

namespace {

QByteArray binaryData(int n) {
    QByteArray b(n, '\0');
    quint32 x = 12345;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = static_cast<char>(x >> 24);
    }
    return b;
}

}  // namespace

TEST(Pdf417, ShapeFromSettings) {
    Shape shape;
    ASSERT_TRUE(shapeOf(Settings{}, &shape));
    EXPECT_EQ(shape.rows, 58);
    EXPECT_EQ(shape.columns, 16);  // 58 x 16 = 928 codewords, the most a symbol holds
    EXPECT_EQ(shape.eccLevel, 6);  // 128 codewords: the first level above 10 percent
    Settings tooWide;
    tooWide.columns = 20;
    EXPECT_FALSE(shapeOf(tooWide, &shape));
    Settings tooFew;
    tooFew.rows = 2;
    EXPECT_FALSE(shapeOf(tooFew, &shape));
}

TEST(Pdf417, SmallDataIsOnePlainSymbolThatReadsBack) {
    ASSERT_TRUE(tessal_test::canReadPdf417());
    const QByteArray data = binaryData(300);
    const QList<QByteArray> parts = split(data, Settings{});
    ASSERT_EQ(parts.size(), 1);
    QImage image;
    QString error;
    ASSERT_TRUE(encode(parts[0], Settings{}, nullptr, &image, &error)) << error.toStdString();
    auto read = tessal_test::readPdf417(image);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bytes, data);
    EXPECT_EQ(read->index, -1);
}

TEST(Pdf417, LargeDataIsAMacroSequenceJoinedBackFromBitmapFiles) {
    ASSERT_TRUE(tessal_test::canReadPdf417());
    tessal_test::TempFolder dir;
    const QByteArray data = binaryData(2500);
    QString error;
    const QList<QByteArray> parts = split(data, Settings{}, &error);
    ASSERT_GE(parts.size(), 3) << error.toStdString();
    const QString id = fileIdFor(data);
    QList<QByteArray> back(parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        const Macro m{i + 1, static_cast<int>(parts.size()), id};
        QImage image;
        ASSERT_TRUE(encode(parts[i], Settings{}, &m, &image, &error)) << error.toStdString();
        const QString file = dir.file(QStringLiteral("block%1.tmp").arg(i + 1));
        ASSERT_TRUE(writeBitmap(image, file));
        QImageReader reader(file);
        EXPECT_EQ(reader.format(), QByteArray("bmp"));
        auto read = tessal_test::readPdf417(reader.read());
        ASSERT_TRUE(read) << "block " << i + 1;
        EXPECT_EQ(read->index, i);
        EXPECT_EQ(read->count, parts.size());
        EXPECT_EQ(read->fileId, id);
        back[read->index] = read->bytes;
    }
    EXPECT_EQ(back.join(), data);
}

TEST(Pdf417, TextDataSplitsIntoSymbolsThatAllEncode) {
    QByteArray text;
    while (text.size() < 6000) text += "0123456789 DONANTE 00000150000\r\n";
    const QList<QByteArray> parts = split(text, Settings{});
    ASSERT_GE(parts.size(), 2);
    EXPECT_EQ(parts.join(), text);
    QImage image;
    for (int i = 0; i < parts.size(); ++i) {
        const Macro m{i + 1, static_cast<int>(parts.size()), fileIdFor(text)};
        EXPECT_TRUE(encode(parts[i], Settings{}, &m, &image));
    }
}

namespace {

QByteArray textData(int n) {
    QByteArray text;
    while (text.size() < n) text += "0123456789 DONANTE 00000150000\r\n";
    return text.left(n);
}

}  // namespace

// The pictures of the whole data are those of its parts as split() cuts them
// and encode() draws them, pixel for pixel, for data that one plain symbol
// holds, binary data and text (which encodes less tightly than the sample
// the segments are sized by), in layouts of their own.
TEST(Pdf417, TheWholeDataEncodesAsItsPartsDo) {
    Settings alta;
    alta.rows = 90;
    alta.columns = 10;
    alta.moduleWidth = 1;
    Settings baja;
    baja.rows = 20;
    baja.eccPercent = 25;
    struct Caso {
        const char* nombre;
        QByteArray datos;
        Settings ajustes;
    };
    const Caso casos[] = {
        {"plain", binaryData(300), Settings{}}, {"binary", binaryData(2500), Settings{}},
        {"text", textData(6000), Settings{}},   {"tall", binaryData(4000), alta},
        {"low", binaryData(2500), baja},        {"empty", QByteArray(), Settings{}},
    };
    for (const Caso& c : casos) {
        QString error;
        const QList<QByteArray> parts = split(c.datos, c.ajustes, &error);
        ASSERT_FALSE(parts.isEmpty()) << c.nombre << ": " << error.toStdString();
        const QList<QImage> images = encodeAll(c.datos, c.ajustes, &error);
        if (c.datos.isEmpty()) {
            // No symbol of nothing, as encode() of its one empty segment answers.
            QImage nada;
            EXPECT_FALSE(encode(parts[0], c.ajustes, nullptr, &nada));
            EXPECT_TRUE(images.isEmpty()) << c.nombre;
            EXPECT_FALSE(error.isEmpty()) << c.nombre;
            continue;
        }
        ASSERT_EQ(images.size(), parts.size()) << c.nombre << ": " << error.toStdString();
        const QString id = fileIdFor(c.datos);
        for (int i = 0; i < parts.size(); ++i) {
            const Macro m{i + 1, static_cast<int>(parts.size()), id};
            QImage image;
            ASSERT_TRUE(encode(parts[i], c.ajustes, parts.size() > 1 ? &m : nullptr, &image)) << c.nombre;
            EXPECT_EQ(images[i], image) << c.nombre << " block " << i + 1;
        }
    }
}

// Bytes with the high bit set, which the encoder packs as tightly as the
// sample that sizes the segments.
QByteArray highBytes(int n) {
    QByteArray b = binaryData(n);
    for (char& c : b) c = static_cast<char>(c | 0x80);
    return b;
}

// Such bytes are cut into segments as large as a symbol of the layout holds,
// the layouts taken in turn, twice: every segment fits its place in the
// sequence, and one byte more would not fit the last place, whose symbol
// also carries the sequence's end mark.
TEST(Pdf417, EachSegmentFillsItsSymbolInEveryLayout) {
    Settings masCorreccion;
    masCorreccion.eccPercent = 25;
    Settings alta;
    alta.rows = 90;
    alta.columns = 10;
    Settings baja;
    baja.rows = 20;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const Settings& ajustes : {Settings{}, masCorreccion, alta, baja}) {
            const std::string capa = std::to_string(ajustes.rows) + "x" + std::to_string(ajustes.columns) +
                                     " at " + std::to_string(ajustes.eccPercent) + "%";
            const QByteArray data = highBytes(3000 + 500 * vuelta);
            const QList<QByteArray> parts = split(data, ajustes);
            ASSERT_GE(parts.size(), 2) << capa;
            const QString id = fileIdFor(data);
            const int n = static_cast<int>(parts.size());
            qsizetype at = 0;
            for (int i = 0; i + 1 < n; ++i) {
                at += parts[i].size();
                const Macro m{i + 1, n, id}, ultimo{n, n, id};
                QImage image;
                EXPECT_TRUE(encode(parts[i], ajustes, &m, &image)) << capa << " block " << i + 1;
                EXPECT_FALSE(encode(parts[i] + data.at(at), ajustes, &ultimo, &image))
                    << capa << " block " << i + 1 << " holds a byte more";
            }
        }
}
