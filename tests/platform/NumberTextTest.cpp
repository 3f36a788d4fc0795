/*
 * Pins down how numbers are read from text, rounded, formatted and recognised. Reading is checked
 * twice: against a short table, and bit by bit against a slower reference parser kept here, over
 * chosen and generated texts. Two rounding rules live side by side and must not be mixed:
 * conversion to whole numbers takes halves to the even neighbour, while formatting takes them away
 * from zero.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/Error.h"
#include "platform/NumberText.h"

TEST(NumberText, LeadingNumber) {
    // Blanks are skipped even between digits, so " 1 2 3" is 123. A second point, a comma or a
    // letter ends the number, and an exponent without digits is dropped: "1e" is 1. Text with no
    // number gives 0, not an error.
    struct Case {
        const char* text;
        double expected;
    } cases[] = {{"", 0},        {"abc", 0},         {"12abc", 12},    {" 1 2 3", 123},   {"1.5.6", 1.5},
                 {"-3.25", -3.25}, {"+7", 7},         {"  -  4", -4},   {"1e3", 1000},     {"2E-1x", 0.2},
                 {"1e", 1},      {".5", 0.5},        {"1,5", 1},       {"\t8\n", 8},      {"0012", 12}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(plat::leadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// The reading of a leading number as the runtime did it: gather the
// characters that may form it, then one parse.
static double leadingNumberReference(const QString& text) {
    QString number;
    qsizetype i = 0;
    // Just these four characters count as blanks, not the wider Unicode set that isSpace would
    // accept.
    auto blank = [&](qsizetype k) { return QStringView(u" \t\n\r").contains(text[k]); };
    while (i < text.size() && blank(i)) ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        number += text[i++];
        while (i < text.size() && blank(i)) ++i;
    }
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (blank(i)) continue;
        // isDigit is also true for the digits of other scripts; the bound keeps to ASCII.
        if (text[i].isDigit() && text[i].unicode() < 128) {
            number += text[i];
            digits = true;
        } else if (text[i] == u'.' && !point) {
            number += text[i];
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone is no number: "-." ends here with a plain 0, not a negative zero.
    if (!digits) return 0.0;
    // Both letters become "e" for the parse: "2d-2" is gathered as "2e-2" and gives 0.02.
    if (i < text.size() && QStringView(u"eEdD").contains(text[i])) {
        QString exp = QStringLiteral("e");
        qsizetype j = i + 1;
        while (j < text.size() && blank(j)) ++j;
        if (j < text.size() && (text[j] == u'-' || text[j] == u'+')) exp += text[j++];
        bool expDigits = false;
        for (; j < text.size() && ((text[j].isDigit() && text[j].unicode() < 128) || blank(j)); ++j)
            if (!blank(j)) {
                exp += text[j];
                expDigits = true;
            }
        // Without digits the exponent is left out whole, sign included, so "4.5e+" still reads as
        // 4.5.
        if (expDigits) number += exp;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    // An exponent too large for a double makes the parse fail, and the answer is then 0, not
    // infinity.
    return ok ? v : 0.0;
}

TEST(NumberText, LeadingNumberReadsEveryShapeAsOneParseWould) {
    // Plain decimals take a short way; they must come out bit for bit as the
    // full parse gives them, and every other shape must still take it.
    std::vector<QString> textos;
    // Includes texts at the limits of a double: 15 and 16 digits, and 9007199254740993, which is
    // 2^53 + 1 and has no exact double.
    for (const char* t : {"0", "-0", "+0", "007", "0.1", "-.5", "5.", ".", "-", "", " 1 2 . 5 ", "123456789012345",
                          "1234567890123456", "0.000000000000000000001", "0.0000000000000000000000001",
                          "9007199254740993", "1e3", "1 e 3", "2d-2", "3e", "4.5e+", "12abc", "1..2", "\t-3\r",
                          "99999999999999.9", "0.30000000000000004", "1.7976931348623157e308"})
        textos.push_back(QString::fromLatin1(t));
    // The fixed seed gives the same 5000 texts on each run, so a failure can be repeated.
    std::mt19937 azar(2004);
    const char piezas[] = "0123456789.-+ e";
    for (int n = 0; n < 5000; ++n) {
        QString t;
        const int largo = 1 + int(azar() % 22);
        // The array holds 15 characters and a closing null; the - 1 keeps the null from being
        // drawn.
        for (int k = 0; k < largo; ++k) t += QLatin1Char(piezas[azar() % (sizeof piezas - 1)]);
        textos.push_back(t);
    }
    for (const QString& t : textos) {
        const double esperado = leadingNumberReference(t);
        const double leido = plat::leadingNumber(t);
        // Compares the bytes because == would take -0.0 and 0.0 for equal, and "-0" must keep its
        // sign.
        EXPECT_EQ(std::memcmp(&esperado, &leido, sizeof leido), 0)
            << '"' << t.toStdString() << "\" " << leido << " != " << esperado;
    }
}

TEST(NumberText, WholeNumbersRoundHalvesToEven) {
    struct Case {
        double v;
        int32_t expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.51, 3}, {2147483647.0, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(plat::roundToLong(c.v), c.expected) << c.v;
    EXPECT_THROW(plat::roundToLong(2147483648.0), plat::Error);
    // The limit applies after rounding: 32767.5 goes to the even 32768, out of range, while
    // 32766.5 goes down to 32766 and fits.
    EXPECT_THROW(plat::roundToInteger(32767.5), plat::Error);
    EXPECT_EQ(plat::roundToInteger(32766.5), 32766);
}

TEST(NumberText, TrimAndCase) {
    // Just spaces are trimmed; the tab stays and also protects what is before it.
    EXPECT_EQ(plat::trimBlanks(QStringLiteral("  a b\t ")), QStringLiteral("a b\t"));
    EXPECT_EQ(plat::trimLeftBlanks(QStringLiteral("  a ")), QStringLiteral("a "));
    // Letters change one for one: ß stays as it is, where QString::toUpper would give SS and
    // lengthen the text to 7.
    EXPECT_EQ(plat::upper(QStringLiteral("señor straße")), QStringLiteral("SEÑOR STRAßE"));
    EXPECT_EQ(plat::upper(QStringLiteral("straße")).size(), 6);
}

TEST(NumberText, FixedPatterns) {
    // Halves go by the decimal digits as written: 1.005 gives 1.01 although its double lies
    // slightly below. A value that rounds to zero loses its minus sign, and 999.995 carries over
    // into a new group of thousands.
    struct Case {
        double v;
        int decimals;
        bool thousands;
        const char* expected;
    } cases[] = {{2.5, 0, false, "3"},       {-2.5, 0, false, "-3"},           {1.005, 2, false, "1.01"},
                 {0.0, 2, false, "0.00"},    {1234567.891, 2, true, "1,234,567.89"}, {-0.001, 2, false, "0.00"},
                 {999.995, 2, true, "1,000.00"}, {12, 0, true, "12"}};
    for (const auto& c : cases)
        EXPECT_EQ(plat::formatFixed(c.v, c.decimals, c.thousands), QString::fromLatin1(c.expected)) << c.v;
    EXPECT_EQ(plat::formatZeroPadded(42, 5), QStringLiteral("00042"));
    // The width counts digits without the sign, and it is a minimum: a longer number is not cut.
    EXPECT_EQ(plat::formatZeroPadded(-42, 5), QStringLiteral("-00042"));
    EXPECT_EQ(plat::formatZeroPadded(123456, 3), QStringLiteral("123456"));
}

TEST(NumberText, IsNumeric) {
    // The whole text has to be a number, unlike in leadingNumber: "1e" and "1a" are refused here,
    // though their beginning would be read as 1. Outer blanks, a bare final point and a leading
    // one are accepted.
    for (auto t : {"1", " 1.5 ", "-2", "+.5", "1e5", "3.", "1E+2"}) EXPECT_TRUE(plat::isNumeric(QString::fromLatin1(t))) << t;
    for (auto t : {"", " ", "a", "1a", "1.2.3", "1e", "-", "."}) EXPECT_FALSE(plat::isNumeric(QString::fromLatin1(t))) << t;
}
