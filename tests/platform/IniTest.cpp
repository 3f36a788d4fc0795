#include <gtest/gtest.h>

#include "platform/Ini.h"
#include "support/TestSupport.h"

namespace ini = plat::ini;

TEST(Ini, ReadsWithWindowsRules) {
    tessal_test::TempFolder dir;
    QString f = dir.write(QStringLiteral("a.ini"),
                          "; comment\r\n[Opciones]\r\n  Idioma = E  \r\nQuoted=\"  x \"\r\nSingle='y'\r\nEmpty=\r\n"
                          "Half=\"z\r\n[ Otra Seccion ]\r\nClave con blancos=1\r\n[opciones]\r\nIdioma=ignored\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {{"Opciones", "Idioma", "E"},           {"OPCIONES", " idioma ", "E"},
                 {"Opciones", "Quoted", "  x "},         {"Opciones", "Single", "y"},
                 {"Opciones", "Empty", ""},              {"Opciones", "Half", "\"z"},
                 {"otra seccion", "CLAVE CON BLANCOS", "1"}, {"Opciones", "Missing", "dflt"},
                 {"Missing", "Idioma", "dflt"}};
    for (const auto& c : cases)
        EXPECT_EQ(ini::getString(f, QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("dflt")),
                  QString::fromLatin1(c.expected))
            << c.section << "/" << c.key;
    EXPECT_EQ(ini::getString(dir.file(QStringLiteral("none.ini")), u"A"_qs, u"B"_qs, u"d"_qs), QStringLiteral("d"));
    EXPECT_EQ(ini::getString(f, u"Opciones"_qs, u"Idioma"_qs, QString(), 1), QString());
    EXPECT_EQ(ini::sectionNames(f), (QStringList{u"Opciones"_qs, u"Otra Seccion"_qs, u"opciones"_qs}));
}

TEST(Ini, WritesKeepOtherLinesAndOrder) {
    tessal_test::TempFolder dir;
    QString f = dir.file(QStringLiteral("sub.ini"));
    ASSERT_TRUE(ini::writeString(f, u"B"_qs, u"k1"_qs, u"v1"_qs));  // creates the file
    ASSERT_TRUE(ini::writeString(f, u"A"_qs, u"x"_qs, u"1"_qs));
    ASSERT_TRUE(ini::writeString(f, u"b"_qs, u"K2"_qs, u"v2"_qs));
    ASSERT_TRUE(ini::writeString(f, u"B"_qs, u"K1"_qs, u"año"_qs));
    EXPECT_EQ(tessal_test::readAll(f), QByteArray("[B]\r\nK1=a\xf1o\r\nK2=v2\r\n[A]\r\nx=1\r\n"));
    ASSERT_TRUE(ini::deleteKey(f, u"B"_qs, u"k2"_qs));
    ASSERT_TRUE(ini::deleteSection(f, u"a"_qs));
    EXPECT_EQ(tessal_test::readAll(f), QByteArray("[B]\r\nK1=a\xf1o\r\n"));
    EXPECT_EQ(ini::getString(f, u"B"_qs, u"K1"_qs), QStringLiteral("año"));
    EXPECT_EQ(ini::keys(f, u"B"_qs), QStringList{u"K1"_qs});
}

TEST(Ini, FailedWriteAnswersFalse) {
    EXPECT_FALSE(ini::writeString(QStringLiteral("/proc/no/such/folder/x.ini"), u"A"_qs, u"B"_qs, u"C"_qs));
}
