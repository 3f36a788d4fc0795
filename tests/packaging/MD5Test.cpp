#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "packaging/clsMD5.h"
#include "platform/Error.h"
#include "support/TestSupport.h"

using packaging::clsMD5;
using tessal_test::TempFolder;

namespace {

// The 8 bytes of the length that close a padded message: the bit count of
// the bytes counted, low byte first.
QByteArray lengthField(qsizetype counted) {
    QByteArray l(8, '\0');
    for (int i = 0; i < 4; ++i) l[i] = static_cast<char>(((quint32(counted) * 8u) >> (8 * i)) & 0xFF);
    return l;
}

// RFC 1321 padding: 0x80, zeros up to 56 bytes into a block, the length.
QByteArray standardPadding(const QByteArray& m) {
    QByteArray p = m + char(0x80);
    while (p.size() % 64 != 56) p += '\0';
    return p + lengthField(m.size());
}

// The message as this system pads it. Only where the RFC pads is it the
// same: a message ending 56 bytes into a block gets its length straight
// after it, with no 0x80; past 120 bytes, one ending 57 to 63 bytes into a
// block keeps its first 56 bytes there and the length takes the place of
// the rest, which the digest never sees.
QByteArray systemPadding(const QByteArray& m) {
    const qsizetype c = m.size(), r = c % 64;
    if (r == 56) return m + lengthField(c);
    if (r > 56 && c > 120) return m.left(c - r + 56) + lengthField(c);
    return standardPadding(m);
}

// The MD5 state after whole blocks, with no finishing step of its own: the
// digest of bytes already padded. Checked against the standard digest in
// the tests below, so that it proves the padding and not itself.
QString compressed(const QByteArray& padded) {
    EXPECT_EQ(padded.size() % 64, 0);
    clsMD5 md5;
    md5.MD5Init();
    md5.MD5Update(static_cast<int32_t>(padded.size()), padded);
    return md5.GetValues();
}

QString standardDigest(const QByteArray& m) {
    return QString::fromLatin1(QCryptographicHash::hash(m, QCryptographicHash::Md5).toHex().toUpper());
}

// A message of n bytes that differ from one position to the next, so a
// byte dropped or moved changes the digest.
QByteArray message(qsizetype n) {
    QByteArray m;
    for (qsizetype i = 0; i < n; ++i) m += char('A' + (i * 7) % 53);
    return m;
}

const qsizetype kLengths[] = {0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 121, 127, 128, 183, 184, 185, 191, 200, 248, 250};

}  // namespace

// The block compression, fed the RFC's own padding, gives the standard digest.
TEST(MD5, PaddedBlocksGiveTheStandardDigest) {
    for (qsizetype n : kLengths) {
        SCOPED_TRACE(n);
        EXPECT_EQ(compressed(standardPadding(message(n))), standardDigest(message(n)));
    }
}

// The text digest is the compression of the message as this system pads it,
// which is the standard digest wherever both pad alike.
TEST(MD5, TextDigestIsTheMessageAsThisSystemPadsIt) {
    clsMD5 md5;
    for (qsizetype n : kLengths) {
        SCOPED_TRACE(n);
        const QByteArray m = message(n);
        const QString digest = md5.DigestStrToHexStr(QString::fromLatin1(m));
        EXPECT_EQ(digest, compressed(systemPadding(m)));
        const bool asTheRfc = systemPadding(m) == standardPadding(m);
        EXPECT_EQ(digest == standardDigest(m), asTheRfc);
    }
}

// The file form digests the key block and the content the same way, except
// that an exactly full last block is counted but never digested: the
// padding takes its place.
TEST(MD5, FileDigestIsTheKeyAndContentAsThisSystemPadsThem) {
    TempFolder dir;
    const QByteArray key = QByteArray("CLAVE").leftJustified(64, ' ');
    for (qsizetype n : kLengths) {
        SCOPED_TRACE(n);
        const QByteArray content = message(n);
        const QString fichero = dir.write(QStringLiteral("f%1").arg(n), content);
        for (const bool withKey : {false, true}) {
            SCOPED_TRACE(withKey);
            const QByteArray m = (withKey ? key : QByteArray()) + content;
            QByteArray padded = systemPadding(m);
            if (n > 0 && n % 64 == 0)
                padded = m.left(m.size() - 64) + char(0x80) + QByteArray(55, '\0') + lengthField(m.size());
            clsMD5 md5;
            EXPECT_EQ(withKey ? md5.DigestFileToHexStr(fichero, 0, QStringLiteral("CLAVE"))
                              : md5.DigestFileToHexStr(fichero, 0),
                      compressed(padded));
            EXPECT_TRUE(md5.booProcesoOK());
        }
    }
}

TEST(MD5, TextDigestsKeepTheSystemsFinishingRule) {
    const std::vector<std::pair<QString, const char*>> cases = {
        // RFC 1321, appendix A.5.
        {QString(), "D41D8CD98F00B204E9800998ECF8427E"},
        {QStringLiteral("a"), "0CC175B9C0F1B6A831C399E269772661"},
        {QStringLiteral("abc"), "900150983CD24FB0D6963F7D28E17F72"},
        {QStringLiteral("message digest"), "F96B697D7CB7938D525A2F31AAF161D0"},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz"), "C3FCD3D76192E4007DFB496CCA67E13B"},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {QStringLiteral("1234567890").repeated(8), "57EDF4A22BE3C955AC49DA2E2107B67A"},
        // Where this system's finishing step departs from the RFC.
        {QString(55, QLatin1Char('a')), "EF1772B6DFF9A122358552954AD0DF65"},
        {QString(56, QLatin1Char('a')), "959729528C4D3149AAED8B0ACA8859BB"},
        {QString(57, QLatin1Char('a')), "652B906D60AF96844EBD21B674F35E93"},
        {QString(120, QLatin1Char('a')), "9636CF2D40650B47F6912AAC2B8A9649"},
        {QString(121, QLatin1Char('a')), "5F2AA09B083787F31CFC627C7902789C"},
    };
    clsMD5 md5;
    for (const auto& [text, digest] : cases) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(md5.DigestStrToHexStr(text), QLatin1String(digest));
    }
}

TEST(MD5, TextOutsideTheCodePageFails) {
    clsMD5 md5;
    EXPECT_THROW(md5.DigestStrToHexStr(QStringLiteral("\u4e2d")), plat::Error);
}

TEST(MD5, FileDigestLeavesOutAFullLastBlock) {
    TempFolder dir;
    clsMD5 md5;
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write(QStringLiteral("64"), QByteArray(64, 'a')), 0),
              QLatin1String("E03F5782CD04D3C197C9945FCD973CE3"));
    EXPECT_TRUE(md5.booProcesoOK());
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write(QStringLiteral("65"), QByteArray(65, 'a')), 0),
              QLatin1String("C743A45E0D2E6A95CB859ADAE0248435"));
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write(QStringLiteral("0"), QByteArray()), 0),
              QLatin1String("D41D8CD98F00B204E9800998ECF8427E"));
    // Up to 55 bytes past the key block the file form is plain MD5 of key and content.
    QByteArray content = "abc";
    QString key = QStringLiteral("CLAVE");
    QString keyBlock = key.leftJustified(64, QLatin1Char(' '));
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write(QStringLiteral("abc"), content), 0, key),
              clsMD5().DigestStrToHexStr(keyBlock + QLatin1String(content)));
    // An empty key still digests a block of blanks.
    EXPECT_EQ(md5.DigestFileToHexStr(dir.file(QStringLiteral("abc")), 0, QString()),
              clsMD5().DigestStrToHexStr(QString(64, QLatin1Char(' ')) + QLatin1String(content)));
}

TEST(MD5, FileDigestReadsTheMark) {
    TempFolder dir;
    const QByteArray digits = "0123456789ABCDEF0123456789ABCDEF";
    const QByteArray body = "some content of the file\r\n";
    QString path = dir.write(QStringLiteral("sealed"), body + "Z" + digits + "\r\n");
    clsMD5 md5;
    QString withMark = md5.DigestFileToHexStr(path, 35, QStringLiteral("K"));
    EXPECT_TRUE(md5.booProcesoOK());
    EXPECT_EQ(md5.strMarcaFichero(), QLatin1String(digits));
    EXPECT_EQ(withMark,
              clsMD5().DigestFileToHexStr(dir.write(QStringLiteral("plain"), body), 0, QStringLiteral("K")));
}

TEST(MD5, FileFailuresAreReportedNotThrown) {
    TempFolder dir;
    clsMD5 md5;
    QString digest = md5.DigestFileToHexStr(dir.file(QStringLiteral("missing")), 0);
    EXPECT_EQ(digest.size(), 32);
    EXPECT_FALSE(md5.booProcesoOK());
    EXPECT_GT(md5.intError(), 0);
    EXPECT_FALSE(md5.strError().isEmpty());

    md5.DigestFileToHexStr(dir.write(QStringLiteral("short"), QByteArray(20, 'x')), 35);
    EXPECT_FALSE(md5.booProcesoOK());

    md5.DigestFileToHexStr(dir.write(QStringLiteral("long"), QByteArray(100, 'x')), 65);
    EXPECT_FALSE(md5.booProcesoOK());

    md5.DigestStrToHexStr(QStringLiteral("abc"));  // leaves the file form's error alone
    EXPECT_FALSE(md5.booProcesoOK());
    md5.DigestFileToHexStr(dir.file(QStringLiteral("long")), 0);
    EXPECT_TRUE(md5.booProcesoOK());
    EXPECT_TRUE(md5.strError().isEmpty());
}

TEST(MD5, LowLevelMembers) {
    EXPECT_EQ(clsMD5::LongLeftRotate(1, 33), 2);
    EXPECT_EQ(clsMD5::LongLeftRotate(1, -1), 1);
    EXPECT_EQ(clsMD5::LongLeftRotate(static_cast<int32_t>(0x80000000u), 1), 1);
    clsMD5 md5;
    md5.MD5Init();
    EXPECT_EQ(md5.RegisterA(), QLatin1String("1732584193"));
    EXPECT_EQ(md5.RegisterB(), QLatin1String("-271733879"));
    md5.MD5Update(3, QByteArray("abcdef"));
    md5.MD5Final();
    EXPECT_EQ(md5.GetValues(), QLatin1String("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_THROW(md5.MD5Update(10, QByteArray("abc")), plat::Error);
}

TEST(MD5, BitCountOverflowIsFailureSix) {
    TempFolder dir;
    QFile f(dir.file(QStringLiteral("big")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(268435456 - 64));  // sparse: with the key block the count reaches 2^28
    f.close();
    clsMD5 md5;
    md5.DigestFileToHexStr(f.fileName(), 0, QStringLiteral("K"));
    EXPECT_EQ(md5.intError(), 6);
}

// Bytes handed in pieces as they are written digest as the file of the same
// bytes does, the finishing rule's odd lengths and a full last block included.
TEST(MD5, PiecesDigestAsTheirFile) {
    TempFolder dir;
    QByteArray texto;
    for (int i = 0; i < 300; ++i) texto += static_cast<char>('A' + (i * 7) % 50);
    const std::optional<QString> clave = QStringLiteral("CLAVE").leftJustified(64, QLatin1Char(' '));
    for (const int largo : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 121, 128, 129, 300}) {
        const QString fichero = dir.write(QStringLiteral("f%1").arg(largo), texto.left(largo));
        for (const auto& llave : {std::optional<QString>(), clave}) {
            const QString esperado = clsMD5().DigestFileToHexStr(fichero, 0, llave);
            for (const int trozo : {1, 7, 64, 128, 130, 300}) {
                SCOPED_TRACE(::testing::Message() << largo << " bytes, key " << llave.has_value() << ", pieces of "
                                                  << trozo);
                clsMD5 md5;
                md5.DigestBegin(llave);
                for (int i = 0; i < largo; i += trozo) md5.DigestAdd(texto.constData() + i, std::min(trozo, largo - i));
                EXPECT_EQ(md5.DigestEnd(), esperado);
                EXPECT_TRUE(md5.booProcesoOK());
            }
        }
    }
}
