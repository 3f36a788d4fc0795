/*
 * Checks plat::Amount, a fixed-point number whose raw int64_t counts ten-thousandths, so 12.5 is
 * raw 125000. The cases build an amount from text, units, a double or a raw value, apply an
 * operation and compare the result as raw or as text. Halves round away from zero, and a result
 * outside the raw range is expected to throw plat::Error.
 */
#include <gtest/gtest.h>

#include "platform/Amount.h"
#include "platform/Error.h"

using plat::Amount;

TEST(Amount, ParsesExactDecimalTexts) {
    struct Case {
        const char* text;
        bool ok;
        int64_t raw;
    } cases[] = {
        {"0", true, 0},
        {"12.5", true, 125000},
        {"-0.0001", true, -1},
        {" +3 ", true, 30000},
        {".5", true, 5000},
        {"1.00005", true, 10001},    // fifth decimal 5 rounds away from zero
        {"-1.00005", true, -10001},
        {"1.00004999", true, 10000},
        {"922337203685477.5807", true, INT64_MAX},
        {"-922337203685477.5808", true, INT64_MIN},
        {"922337203685477.5808", false, 0},
        {"1,5", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1e3", false, 0},
    };
    for (const auto& c : cases) {
        auto a = Amount::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(a.has_value(), c.ok) << c.text;
        // A refused text has no value to read, so raw is compared just for the texts expected to
        // parse.
        if (a && c.ok) {
            EXPECT_EQ(a->raw(), c.raw) << c.text;
        }
    }
}

TEST(Amount, RoundsHalvesAwayFromZero) {
    struct Case {
        const char* text;
        // Asking for more decimals than the four kept leaves the value alone, and -1 acts as 0, so
        // 1.5 gives 2. A carry can run into the whole part: 9.9999 at 3 decimals gives 10.
        int decimals;
        const char* expected;
    } cases[] = {{"2.5", 0, "3"},       {"-2.5", 0, "-3"},      {"2.45", 1, "2.5"},  {"2.4449", 2, "2.44"},
                 {"0.125", 2, "0.13"},  {"-0.125", 2, "-0.13"}, {"9.9999", 3, "10"}, {"1.2345", 9, "1.2345"},
                 {"1.5", -1, "2"}};
    for (const auto& c : cases) {
        Amount a = *Amount::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(a.rounded(c.decimals).toString(), QString::fromLatin1(c.expected)) << c.text;
    }
}

TEST(Amount, FixedTextsAndArithmetic) {
    Amount a = *Amount::parse(u"1234.5");
    EXPECT_EQ(a.toFixed(2), QStringLiteral("1234.50"));
    EXPECT_EQ(a.toFixed(0), QStringLiteral("1235"));
    EXPECT_EQ((-a).toFixed(4, QLatin1Char(',')), QStringLiteral("-1234,5000"));
    EXPECT_EQ((a + Amount::fromRaw(1)).toFixed(4), QStringLiteral("1234.5001"));
    EXPECT_EQ(a.multipliedBy(*Amount::parse(u"0.25")).toString(), QStringLiteral("308.625"));
    EXPECT_EQ(Amount::fromUnits(1).dividedBy(Amount::fromUnits(3)).toString(), QStringLiteral("0.3333"));
    EXPECT_EQ(Amount::fromUnits(2).dividedBy(Amount::fromUnits(3)).toString(), QStringLiteral("0.6667"));
    // As a double the sum lies slightly above 0.3; rounding to four decimals drops the excess.
    EXPECT_EQ(Amount::fromDouble(0.1 + 0.2).toString(), QStringLiteral("0.3"));
    EXPECT_EQ(Amount::fromDouble(2.00005).toString(), QStringLiteral("2.0001"));
}

TEST(Amount, OverflowIsAFault) {
    Amount max = Amount::fromRaw(INT64_MAX);
    EXPECT_THROW(max + Amount::fromRaw(1), plat::Error);
    // INT64_MIN has no positive counterpart in 64 bits, so its negation can't be represented.
    EXPECT_THROW(-Amount::fromRaw(INT64_MIN), plat::Error);
    // About 9.2e15 units times 10000 is roughly ten times INT64_MAX.
    EXPECT_THROW(Amount::fromUnits(INT64_MAX / 1000), plat::Error);
    EXPECT_THROW(Amount::fromUnits(1).dividedBy(Amount()), plat::Error);
    EXPECT_EQ(max.toFixed(4), QStringLiteral("922337203685477.5807"));
    EXPECT_EQ(Amount::fromRaw(INT64_MIN).toFixed(4), QStringLiteral("-922337203685477.5808"));
}
