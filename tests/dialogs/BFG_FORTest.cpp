/*
 * Pins down the exact texts that amounts and justified strings turn into. An amount has two forms:
 * a plain one for the database, with a point and no grouping, and one for the screen, with a
 * decimal comma and points between thousands. The type letter decides the decimals, and the tables
 * list input and expected text side by side.
 */
#include <gtest/gtest.h>

#include "dialogs/BFG_FOR.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

using namespace dialogs::BFG_FOR;

namespace {

plat::Amount imp(const char* s) {
    // The parse result is dereferenced unchecked, so the text must be a valid amount.
    return *plat::Amount::parse(QString::fromUtf8(s));
}

TEST(FormatosImporte, DatabaseAndScreenTexts) {
    plat::ScopedRecordingMessages boxes;
    // Halves round away from zero: 1234.565 gives 1234.57 and -0.5 as P gives -1. Type E keeps up
    // to two decimals in the database text and exactly two on screen, and P keeps none. X rounds
    // to a whole number like P but shows two zeros on screen. An amount that rounds to zero loses
    // its sign, and is 0 in the database and empty on screen.
    struct Caso {
        const char* importe;
        const char* tipo;
        const char* base;
        const char* pantalla;
    } casos[] = {
        {"1234.565", "E", "1234.57", "1.234,57"},
        {"1234.5", "P", "1235", "1.235"},
        {"-0.004", "E", "0", ""},
        {"1234567.891", "E", "1234567.89", "1.234.567,89"},
        {"-1234.5", "E", "-1234.5", "-1.234,50"},
        {"0.5", "E", "0.5", "0,50"},
        {"0", "E", "0", ""},
        {"1234.5", "X", "1235", "1.235,00"},
        {"-0.5", "P", "-1", "-1"},
        {"999.995", "E", "1000", "1.000,00"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(strCurrencyVAL_BAS(imp(c.importe), QString::fromUtf8(c.tipo)), QString::fromUtf8(c.base))
            << c.importe << " " << c.tipo;
        EXPECT_EQ(strCurrencyVAL_PAN(imp(c.importe), QString::fromUtf8(c.tipo)),
                  QString::fromUtf8(c.pantalla))
            << c.importe << " " << c.tipo;
    }
    // The input may already be in screen form; blank text stays empty instead of becoming a zero.
    EXPECT_EQ(strCurrencyBAS_PAN(QStringLiteral("1.234,5"), QStringLiteral("E")), QStringLiteral("1.234,50"));
    EXPECT_EQ(strCurrencyBAS_PAN(QString(), QStringLiteral("E")), QString());
    EXPECT_EQ(strCurrencyBAS_PAN(QStringLiteral("   "), QStringLiteral("E")), QString());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(FormatosImporte, ScreenValueFromItsParts) {
    // Decimals are cut or padded to n, never rounded: 125 with n=2 gives 12, and 5 gives 50. With
    // n at 0 or below there is no decimal part. Only a minus is written as a sign. A zero value
    // gives empty text, but the decimals count before the cut, so 0 and 01 with n=1 give 0,0.
    struct Caso {
        const char *signo, *entero, *decimal;
        int n;
        bool miles;
        const char* resultado;
    } casos[] = {
        {"+", "007", "125", 2, false, "7,12"},
        {"-", "1234", "5", 2, true, "-1.234,50"},
        {"x", "1234", "5", 2, false, "1234,50"},
        {"-", "000", "000", 2, true, ""},
        {"-", "", "", 0, true, ""},
        {"-", "12", "99", 0, true, "-12"},
        {"+", "0", "01", 1, true, "0,0"},
        {"+", "0", "01", 3, true, "0,010"},
        {"+", "1234567", "", -1, true, "1.234.567"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(StrValorPantalla(QString::fromUtf8(c.signo), QString::fromUtf8(c.entero),
                                   QString::fromUtf8(c.decimal), c.n, c.miles),
                  QString::fromUtf8(c.resultado))
            << c.entero << "," << c.decimal << " n=" << c.n;
}

TEST(FormatosImporte, ThousandsAndZeros) {
    EXPECT_EQ(strIncorporarSeparadoresDeMiles(QStringLiteral("1234567"), QStringLiteral(".")),
              QStringLiteral("1.234.567"));
    EXPECT_EQ(strIncorporarSeparadoresDeMiles(QStringLiteral("123"), QStringLiteral(".")),
              QStringLiteral("123"));
    // Outer spaces are dropped first, or they would shift the groups of three counted from the
    // right.
    EXPECT_EQ(strIncorporarSeparadoresDeMiles(QStringLiteral(" 123456 "), QStringLiteral(".")),
              QStringLiteral("123.456"));
    EXPECT_EQ(strIncorporarSeparadoresDeMiles(QStringLiteral("-123"), QStringLiteral(".")),
              QStringLiteral("-.123"));
    EXPECT_EQ(strCeroSiVacio(QStringLiteral("  ")), QStringLiteral("0"));
    EXPECT_EQ(strCeroSiVacio(QStringLiteral(" 12 ")), QStringLiteral("12"));
}

TEST(FormatosTexto, JustifiedTextIsATextValue) {
    using dialogs::BFG_STR::varJustificarTexto;
    // Code 12 centres, and an odd space goes to the right: 8 less 3 leaves 5, split as 2 and 3.
    const plat::Value v = varJustificarTexto(QStringLiteral("abc"), 12, 8);
    EXPECT_EQ(v.type(), plat::VType::String);
    EXPECT_EQ(v.str(), QStringLiteral("  abc   "));
    // Text longer than the width loses its end, even when aligned to the right.
    EXPECT_EQ(varJustificarTexto(QStringLiteral("abcdef"), 10, 4).str(), QStringLiteral("abcd"));
    EXPECT_EQ(varJustificarTexto(QStringLiteral(" ab "), 10, 4).str(), QStringLiteral("  ab"));
    EXPECT_EQ(varJustificarTexto(QStringLiteral("ab"), 11, 4).str(), QStringLiteral("ab  "));
    // A code other than the ones above returns the text without padding.
    EXPECT_EQ(varJustificarTexto(QStringLiteral("ab"), 99, 4).str(), QStringLiteral("ab"));
}

}  // namespace
