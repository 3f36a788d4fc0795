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
