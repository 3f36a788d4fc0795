#include <gtest/gtest.h>

#include <QFile>

#include "packaging/clsMD5.h"
#include "platform/Error.h"
#include "support/TestSupport.h"

using packaging::clsMD5;
using tessal_test::TempFolder;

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
            for (const int trozo : {1, 7, 64, 300}) {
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
