#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/NumberText.h"

TEST(NumberText, LeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {{"", 0},        {"abc", 0},         {"12abc", 12},    {" 1 2 3", 123},   {"1.5.6", 1.5},
                 {"-3.25", -3.25}, {"+7", 7},         {"  -  4", -4},   {"1e3", 1000},     {"2E-1x", 0.2},
                 {"1e", 1},      {".5", 0.5},        {"1,5", 1},       {"\t8\n", 8},      {"0012", 12}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(plat::leadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(NumberText, WholeNumbersRoundHalvesToEven) {
    struct Case {
        double v;
        int32_t expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.51, 3}, {2147483647.0, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(plat::roundToLong(c.v), c.expected) << c.v;
    EXPECT_THROW(plat::roundToLong(2147483648.0), plat::Error);
    EXPECT_THROW(plat::roundToInteger(32767.5), plat::Error);
    EXPECT_EQ(plat::roundToInteger(32766.5), 32766);
}

TEST(NumberText, TrimAndCase) {
    EXPECT_EQ(plat::trimBlanks(QStringLiteral("  a b\t ")), QStringLiteral("a b\t"));
    EXPECT_EQ(plat::trimLeftBlanks(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(plat::upper(QStringLiteral("señor straße")), QStringLiteral("SEÑOR STRAßE"));
    EXPECT_EQ(plat::upper(QStringLiteral("straße")).size(), 6);
}

TEST(NumberText, FixedPatterns) {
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
    EXPECT_EQ(plat::formatZeroPadded(-42, 5), QStringLiteral("-00042"));
    EXPECT_EQ(plat::formatZeroPadded(123456, 3), QStringLiteral("123456"));
}

TEST(NumberText, IsNumeric) {
    for (auto t : {"1", " 1.5 ", "-2", "+.5", "1e5", "3.", "1E+2"}) EXPECT_TRUE(plat::isNumeric(QString::fromLatin1(t))) << t;
    for (auto t : {"", " ", "a", "1a", "1.2.3", "1e", "-", "."}) EXPECT_FALSE(plat::isNumeric(QString::fromLatin1(t))) << t;
}
