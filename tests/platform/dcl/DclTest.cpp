/*
 * Checks implode and explode against each other in memory, then compressFile and extractFile on
 * disk. A fixed eight-byte stream pins the format in both directions, round trips cover both
 * literal modes with three dictionary sizes, and the rest give damaged, foreign or over-expanding
 * input and expect a result code. The inputs come from fixed seeds and templates, so a failure
 * repeats exactly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "platform/dcl/Dcl.h"
#include "support/TestSupport.h"

using namespace plat::dcl;

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}

// The seed fixes the sequence, so two runs get the same bytes. A smaller alphabet limits the
// values to 0..alphabet-1: with 4, just 0 to 3 occur and short matches abound.
QByteArray randomBytes(int n, quint32 seed, int alphabet = 256) {
    QRandomGenerator gen(seed);
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>(gen.bounded(alphabet));
    return b;
}

QByteArray textSample(int n) {
    QByteArray line = "1182200400000000A12345678DONANTE DE PRUEBA NUMERO       00000150000 2004\r\n";
    QByteArray out;
    int k = 0;
    while (out.size() < n) {
        QByteArray l = line;
        // The number is padded to six digits, the length of the word it replaces, so the records
        // keep one length and differ in those digits alone.
        l.replace("NUMERO", QByteArray::number(k++).rightJustified(6, '0'));
        out += l;
    }
    // The loop adds whole records and may overshoot; the cut gives exactly n bytes, possibly
    // ending inside a record.
    return out.left(n);
}

}  // namespace

TEST(Dcl, ExplodesThePublishedExample) {
    QByteArray out;
    ASSERT_EQ(explode(bytes({0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F}), &out), result::Ok);
    EXPECT_EQ(out, QByteArray("AIAIAIAIAIAIA"));
}

TEST(Dcl, ImplodesTheExampleToTheSameStream) {
    QByteArray packed;
    ASSERT_EQ(implode("AIAIAIAIAIAIA", &packed, Literals::Binary, 1024), result::Ok);
    EXPECT_EQ(packed.toHex(' '), QByteArray("00 04 82 24 25 8f 80 7f"));
}

TEST(Dcl, RoundTripsInEveryModeAndDictionary) {
    QByteArray all256;
    for (int i = 0; i < 256; ++i) all256.append(static_cast<char>(i));
    // The two 25-byte marks start at offsets 3000 and 4025, a distance of 1025: one byte beyond
    // the 1024 dictionary, but within reach of 2048 and 4096.
    QByteArray farMatch = randomBytes(3000, 7) + "MATCH-FAR-BACK-0123456789" + randomBytes(1000, 8) +
                          "MATCH-FAR-BACK-0123456789";
    const std::vector<std::pair<const char*, QByteArray>> inputs = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("x")},
        {"all 256 values", all256 + all256},
        {"long run", QByteArray(100000, 'a')},
        {"run of zeros with a tail", QByteArray(5000, '\0') + "end"},
        {"far match", farMatch},
        {"random, larger than any dictionary", randomBytes(20000, 42)},
        {"small alphabet", randomBytes(30000, 43, 4)},
        {"text records", textSample(50000)},
    };
    for (Literals mode : {Literals::Binary, Literals::Ascii}) {
        for (int dict : {1024, 2048, 4096}) {
            for (const auto& [name, input] : inputs) {
                SCOPED_TRACE(testing::Message() << name << " mode " << int(mode) << " dict " << dict);
                QByteArray packed, back;
                ASSERT_EQ(implode(input, &packed, mode, dict), result::Ok);
                // The first byte of the stream records the literal mode. explode gets neither mode
                // nor dictionary as an argument, so it must take both from the stream.
                ASSERT_EQ(static_cast<unsigned char>(packed[0]), mode == Literals::Ascii ? 1 : 0);
                ASSERT_EQ(explode(packed, &back), result::Ok);
                EXPECT_EQ(back, input);
            }
        }
    }
}

TEST(Dcl, CompressesRepetitiveText) {
    QByteArray text = textSample(40000), packed;
    ASSERT_EQ(implode(text, &packed, Literals::Ascii, 4096), result::Ok);
    // The bound is a quarter of the input: fewer than 10000 bytes for 40000.
    EXPECT_LT(packed.size(), text.size() / 4);
}

TEST(Dcl, RejectsWhatIsNotItsStream) {
    QByteArray out;
    EXPECT_EQ(explode(QByteArray(), &out), result::BadData);
    EXPECT_EQ(explode(bytes({0x02, 0x04, 0x00}), &out), result::InvalidMode);
    EXPECT_EQ(explode(bytes({0x00, 0x07, 0x00}), &out), result::InvalidDictionary);
    // Cut before the end code.
    EXPECT_EQ(explode(bytes({0x00, 0x04, 0x82, 0x24, 0x25}), &out), result::BadData);
    // A copy from before the first byte.
    EXPECT_EQ(explode(bytes({0x00, 0x04, 0x1F, 0x00}), &out), result::BadData);
    // The letter 'p' is no valid mode byte, so ordinary text is refused at its first byte.
    EXPECT_EQ(explode("plain text, not compressed", &out), result::InvalidMode);
    EXPECT_EQ(implode("abc", &out, Literals::Binary, 3000), result::InvalidDictionary);
}

TEST(Dcl, WorksFileToFile) {
    tessal_test::TempFolder dir;
    QByteArray text = textSample(10000);
    QString src = dir.write(QStringLiteral("data.txt"), text);
    QString packed = dir.file(QStringLiteral("data.pk")), back = dir.file(QStringLiteral("data.out"));
    ASSERT_EQ(compressFile(src, packed, Literals::Ascii, 4096), result::Ok);
    ASSERT_EQ(extractFile(packed, back), result::Ok);
    EXPECT_EQ(tessal_test::readAll(back), text);

    EXPECT_EQ(compressFile(src, dir.file(QStringLiteral("missing/x.pk"))), result::WriteError);
    EXPECT_EQ(extractFile(dir.file(QStringLiteral("none.pk")), back), result::ReadError);
    // The source opens and reads well but is text, so the failure must come from its content;
    // which code it gives is left open.
    EXPECT_NE(extractFile(src, dir.file(QStringLiteral("bad.out"))), result::Ok);
}

// A stream of about a thousand bytes that expands two hundredfold stops at the
// bound it is given; the exact length still explodes.
TEST(Dcl, StopsAStreamThatExpandsBeyondItsBound) {
    const QByteArray run(200000, 'z');
    QByteArray packed, out;
    ASSERT_EQ(implode(run, &packed, Literals::Binary, 4096), result::Ok);
    // This keeps the premise true: fewer than 2000 bytes stand for 200000, so the size of the
    // input gives no hint of the output.
    ASSERT_LT(packed.size(), 2000);
    EXPECT_EQ(explode(packed, &out, run.size() - 1), result::BadData);
    // A refused stream may leave partial output, but no more than the 199999 bytes allowed.
    EXPECT_LE(out.size(), run.size() - 1);
    ASSERT_EQ(explode(packed, &out, run.size()), result::Ok);
    EXPECT_EQ(out, run);

    tessal_test::TempFolder dir;
    const QString src = dir.write(QStringLiteral("run.pk"), packed),
                  dst = dir.file(QStringLiteral("run.out"));
    EXPECT_EQ(extractFile(src, dst, 1000), result::BadData);
    // When the bound is exceeded no output file remains, so a caller cannot take a truncated one
    // for a result.
    EXPECT_FALSE(QFile::exists(dst));
    EXPECT_EQ(extractFile(src, dst, run.size()), result::Ok);
}
