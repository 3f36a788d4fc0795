#include <gtest/gtest.h>

#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "support/TestSupport.h"

TEST(Codec, Windows1252AndOem850) {
    QString text = QStringLiteral("Año € ÑÇü");
    QByteArray ansi = plat::encode(text);
    EXPECT_EQ(ansi, QByteArray("A\xf1o \x80 \xd1\xc7\xfc"));
    EXPECT_EQ(plat::decode(ansi), text);
    QByteArray oem = plat::encode(QStringLiteral("Año ÑÇü"), plat::CodePage::Oem850);
    EXPECT_EQ(oem, QByteArray("A\xa4o \xa5\x80\x81"));
    EXPECT_EQ(plat::decode(oem, plat::CodePage::Oem850), QStringLiteral("Año ÑÇü"));
    EXPECT_EQ(plat::encode(QStringLiteral("中")), QByteArray("?"));
    EXPECT_FALSE(plat::encodable(QStringLiteral("€"), plat::CodePage::Oem850));
    for (int b = 0; b < 256; ++b) {
        QByteArray one(1, char(b));
        EXPECT_EQ(plat::encode(plat::decode(one)), one) << b;
        EXPECT_EQ(plat::encode(plat::decode(one, plat::CodePage::Oem850), plat::CodePage::Oem850), one) << b;
    }
}

TEST(TextFile, LineEndsAreTheCallersChoice) {
    QByteArray b("a\r\nb\nc\rd\r\n");
    EXPECT_EQ(plat::splitLines(b, plat::LineEnds::CrLf), (QStringList{u"a"_qs, u"b\nc\rd"_qs}));
    EXPECT_EQ(plat::splitLines(b, plat::LineEnds::CrLfOrLf), (QStringList{u"a"_qs, u"b"_qs, u"c\rd"_qs}));
    EXPECT_EQ(plat::splitLines(b, plat::LineEnds::Any), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}));
    EXPECT_EQ(plat::splitLines(b, plat::LineEnds::CrOrCrLf), (QStringList{u"a"_qs, u"b\nc"_qs, u"d"_qs}));
    EXPECT_EQ(plat::splitLines("x\r\n\r\n"), (QStringList{u"x"_qs, QString()}));
    tessal_test::TempFolder dir;
    QString f = dir.file(QStringLiteral("t.txt"));
    ASSERT_TRUE(plat::writeLines(f, {u"uno"_qs, u"dós"_qs}));
    EXPECT_EQ(tessal_test::readAll(f), QByteArray("uno\r\nd\xf3s\r\n"));
    plat::LineReader r;
    ASSERT_TRUE(r.open(f));
    EXPECT_EQ(r.readLine(), QStringLiteral("uno"));
    EXPECT_EQ(r.readLine(), QStringLiteral("dós"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.lineNumber(), 2);
}
