/*
 * Checks the conversions between values in memory, screen texts, database texts and file texts,
 * for amounts, whole numbers, strings, Booleans, dates and times. Tables cover each direction by
 * itself, then the dispatchers that choose a conversion by value type or type code. The last tests
 * send values out and back again and demand the same value. A shared fixture records message
 * boxes, so a test can prove both that a refusal is shown and that ordinary input stays silent.
 */
#include <gtest/gtest.h>

#include <QString>
#include <climits>
#include <vector>

#include "common/FuncConversionYColecciones.h"
#include "platform/Messages.h"

namespace F = common::FuncConversionYColecciones;
using plat::Amount;
using plat::Value;

namespace {

// A text that does not parse fails the test, yet zero is returned so that it goes on. A fatal
// assertion is not possible here, because those need a function returning void.
Amount A(const char* text) {
    auto a = Amount::parse(QString::fromLatin1(text));
    EXPECT_TRUE(a.has_value()) << text;
    return a.value_or(Amount());
}
QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Every test records the boxes, so an unexpected one fails it.
class Conversion : public ::testing::Test {
  protected:
    // Prints the texts of the unexpected boxes on failure. It does not clear them.
    void expectNoBoxes() { EXPECT_TRUE(msgs->shown.empty()) << msgs->texts().join(u'|').toStdString(); }
    // Clears the recorder at the end, so that several refusals can be checked in a row. The fatal
    // check leaves only this helper: the calling test goes on, with the boxes uncleared. Only the
    // icon part of the style is compared.
    void expectOneBox(const QString& text, const QString& title) {
        ASSERT_EQ(msgs->shown.size(), 1u) << msgs->texts().join(u'|').toStdString();
        EXPECT_EQ(msgs->shown[0].text, text);
        EXPECT_EQ(msgs->shown[0].title, title);
        EXPECT_EQ(plat::mb::iconOf(msgs->shown[0].style), plat::mb::Information);
        msgs->clear();
    }
    // GoogleTest builds a fresh fixture for each test, so recording starts before the body and no
    // box passes from one test to another.
    plat::ScopedRecordingMessages msgs;
};

// ---- Amounts to text ----

TEST_F(Conversion, AmountScreenText) {
    struct Case {
        const char* amount;
        bool separators;
        int decimals;
        bool showZero;
        const char* expected;
    };
    // Decimals are held between 0 and 4: asking for 7 shows "12,3456", and -1 rounds 1234.5 to
    // "1.235". An exact zero gives an empty text unless zeros are to be shown, and a negative
    // amount that rounds to zero loses its minus. 999.995 carries into a new group, "1.000,00".
    const std::vector<Case> cases = {
        {"1234567.891", true, 2, false, "1.234.567,89"},
        {"-1234.5", true, 2, false, "-1.234,50"},
        {"0", false, 2, false, ""},
        {"0", false, 2, true, "0,00"},
        {"0.004", false, 2, false, "0,00"},  // the zero test comes before rounding
        {"-0.004", false, 2, false, "0,00"},
        {"999.995", true, 2, false, "1.000,00"},
        {"12.3456", false, 7, false, "12,3456"},
        {"1234.5", true, -1, false, "1.235"},
        {"2.345", false, 2, false, "2,35"},
        {"-2.345", false, 2, false, "-2,35"},
        {"0.5", true, 0, false, "1"},
        {"922337203685477.5807", true, 4, false, "922.337.203.685.477,5807"},
        {"-922337203685477.5808", false, 4, false, "-922337203685477,5808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(F::strCurrencyMEM_PAN(A(c.amount), c.separators, c.decimals, c.showZero), S(c.expected))
            << c.amount << " " << c.decimals;
    expectNoBoxes();
}

// Database and file share one form: a decimal point, no grouping and decimals filled with zeros.
// Exact zero is stored as an empty text, whereas 0.004 is stored as "0.00".
TEST_F(Conversion, AmountDatabaseAndFileText) {
    struct Case {
        const char* amount;
        int decimals;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"1234.5", 2, "1234.50"},
        {"1234.5", 0, "1235"},
        {"-1234.5", 0, "-1235"},
        {"-0.125", 2, "-0.13"},
        {"0", 2, ""},
        {"0.004", 2, "0.00"},
        {"5", 7, "5.0000"},
        {"5", -1, "5"},
        {"1234567.891", 2, "1234567.89"},
        {"2.5", 2, "2.50"},
        {"-922337203685477.5808", 4, "-922337203685477.5808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F::strCurrencyMEM_BAS(A(c.amount), c.decimals), S(c.expected)) << c.amount;
        EXPECT_EQ(F::strCurrencyMEM_FIC(A(c.amount), c.decimals), S(c.expected)) << c.amount;
    }
    expectNoBoxes();
}

TEST_F(Conversion, RoundingHalvesAwayFromZeroForAmounts) {
    struct Case {
        const char* amount;
        int decimals;
        const char* expected;
    };
    // The sign does not change the size of the result: 2.5 gives 3 and -2.5 gives -3. Requests
    // beyond four decimals change nothing, and a negative request acts as 0.
    const std::vector<Case> cases = {
        {"2.345", 2, "2.35"},
        {"-2.345", 2, "-2.35"},
        {"2.5", 0, "3"},
        {"-2.5", 0, "-3"},
        {"0.125", 2, "0.13"},
        {"12.3449", 3, "12.345"},
        {"12.3444", 3, "12.344"},
        {"12.3456", 4, "12.3456"},
        {"12.3456", 9, "12.3456"},
        {"1.5", -3, "2"},
        {"9.9999", 0, "10"},
        {"0", 2, "0"},
        {"-922337203685477.5808", 2, "-922337203685477.58"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(F::curRedondear(A(c.amount), c.decimals), A(c.expected)) << c.amount;
    expectNoBoxes();

    // Rounding the highest amount up does not fit: shown, the amount stays.
    Amount max = Amount::fromRaw(Amount::MaxRaw);
    // 922337203685477.5807 would round to 922337203685478, above the highest amount, so the input
    // comes back unrounded.
    EXPECT_EQ(F::curRedondear(max, 0), max);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("Redondear"));
}

// Whole numbers follow another rule than amounts: a half goes to the even neighbour, so 2.5 gives
// 2 and 3.5 gives 4, while 2.51 is past the half and gives 3. Sharing one rounding routine between
// both would break one of the two tests.
TEST_F(Conversion, RoundingHalvesToEvenForWholeNumbers) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    const std::vector<Case> cases = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2},
                                     {"0.5", 0}, {"1.5", 2}, {"2.51", 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(F::lngLongPAN_MEM(S(c.text)), c.expected) << c.text;
        EXPECT_EQ(F::lngLongBAS_MEM(S(c.text), 0), c.expected) << c.text;
    }
    expectNoBoxes();
}

// ---- Screen text to amount ----

TEST_F(Conversion, ScreenTextToAmount) {
    struct Case {
        const char* text;
        int decimals;
        const char* expected;
    };
    // The first comma splits and points are skipped wherever they stand: "1234.56" is 123456, and
    // "1,234.56" has the decimals 23456 and gives 1.23. A minus counts only in front, so "12-3" is
    // 123. Decimals past the fourth are cut, then the rest is rounded to the number asked for:
    // "12,34567" at four stays 12.3456, but "5,125" at two gives 5.13.
    const std::vector<Case> cases = {
        {"1.234,567", 2, "1234.57"},
        {"1,234.56", 2, "1.23"},
        {"1234.56", 2, "123456"},
        {"1 234,5", 2, "1234.5"},
        {",5", 2, "0.5"},
        {"12-3", 2, "123"},
        {"abc", 2, "0"},
        {"-", 2, "0"},
        {"", 2, "0"},
        {"-12,5", 0, "-13"},
        {"12,34567", 4, "12.3456"},
        {"+7,25", 1, "7.3"},
        {"-922.337.203.685.477,5808", 4, "-922337203685477.5808"},
        // Plain digits as data files hold them, on both sides of 14 digits.
        {"  0000000010000  ", 2, "10000"},
        {"99999999999999", 2, "99999999999999"},
        {"922337203685477", 2, "922337203685477"},
        {"00000000100,00", 2, "100"},
        {"5,125", 2, "5.13"},
        {"5,1250 ", 2, "5.13"},
        {"5,12345", 4, "5.1234"},
        {"1 ,5", 2, "1.5"},
        {"1, 5", 2, "1.5"},
        {"1,5,5", 2, "1.55"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(F::curCurrencyPAN_MEM(S(c.text), c.decimals), A(c.expected)) << c.text;
    expectNoBoxes();
}

TEST_F(Conversion, AmountTooLargeIsRefusedNotCutToItsFraction) {
    // Screen form: its own message without title; the amount gives 0, not ,75.
    for (const char* text :
         {"922.337.203.685.478,75", "99999999999999999999999,75", "-922337203685477,5809"}) {
        // The last text is out by a single step, since the lowest amount ends in ,5808. The limit
        // is tested on the complete amount, not on the whole part alone.
        EXPECT_EQ(F::curCurrencyPAN_MEM(S(text), 2), Amount()) << text;
        expectOneBox(QStringLiteral("Importe demasiado grande"), QString());
    }
    // Without a fourth argument the building block shows the untitled screen message.
    EXPECT_EQ(F::curFormarCurrency(QString(), QStringLiteral("922337203685478"), QStringLiteral("5")),
              Amount());
    expectOneBox(QStringLiteral("Importe demasiado grande"), QString());

    // The database form reports the overflow under its building block's title.
    EXPECT_EQ(F::curCurrencyBAS_MEM(QStringLiteral("922337203685478.75"), 2), Amount());
    expectOneBox(QStringLiteral("Desbordamiento"), QStringLiteral("Formar Currency"));
    // The fourth argument selects the wording of the overflow box; with this value the direct call
    // reports just as the database form does.
    EXPECT_EQ(F::curFormarCurrency(QStringLiteral("-"), QStringLiteral("1000000000000000"), QString(),
                                   F::AvisoDesbordamiento::Principal),
              Amount());
    expectOneBox(QStringLiteral("Desbordamiento"), QStringLiteral("Formar Currency"));
}

TEST_F(Conversion, FormingAnAmountFromItsParts) {
    struct Case {
        const char* sign;
        const char* whole;
        const char* decimals;
        const char* expected;
    };
    // Parts are trimmed, and empty ones count as zero. Decimals are read by position, so "0500" is
    // .05. Digits past the fourth round instead of being cut: "12345" gives .1235, and "99995"
    // carries 1 up to 2.
    const std::vector<Case> cases = {
        {"", "12", "5", "12.5"},
        {"-", "12", "0500", "-12.05"},
        {"+", "3", "", "3"},
        {"", "", "", "0"},
        {" - ", " 3 ", " 25 ", "-3.25"},
        {"", "0", "12345", "0.1235"},
        {"", "1", "99995", "2"},
        {"", "922337203685477", "5807", "922337203685477.5807"},
        {"-", "922337203685477", "5808", "-922337203685477.5808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(F::curFormarCurrency(S(c.sign), S(c.whole), S(c.decimals)), A(c.expected)) << c.whole;
    expectNoBoxes();

    // A part that is no number is shown and counts as 0.
    EXPECT_EQ(F::curFormarCurrency(QString(), QStringLiteral("12a"), QStringLiteral("5")), A("0.5"));
    // The bad whole part is dropped alone: "12a" with decimals "5" still gives 0.5, in contrast to
    // an overflow, which gives 0.
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("Formar Currency"));
}

TEST_F(Conversion, SplittingANumberText) {
    struct Case {
        const char* text;
        int maximum;
        const char* sign;
        const char* whole;
        const char* decimals;
    };
    // The first comma splits and later ones vanish, so " 12,3,4 " gives 12 and 34. The maximum
    // cuts decimals without rounding, "5678" to "56", and 0 sets no limit. Empty parts become "0",
    // and a plus is not reported as a sign.
    const std::vector<Case> cases = {
        {"", 4, "", "0", "0"},
        {"+12,5", 4, "", "12", "5"},
        {"-1.234,5678", 2, "-", "1234", "56"},
        {" 12,3,4 ", 0, "", "12", "34"},
        {"12-3", 4, "", "123", "0"},
        {"-", 4, "-", "0", "0"},
        {"abc,", 4, "", "0", "0"},
        {"7,123456", 0, "", "7", "123456"},
    };
    for (const auto& c : cases) {
        // The sign starts as "x" because a positive number has to clear it, not just leave it
        // alone.
        QString sign = QStringLiteral("x"), whole, decimals;
        F::SepararNumeroEnPartes(S(c.text), QStringLiteral(","), sign, whole, decimals, c.maximum);
        EXPECT_EQ(sign, S(c.sign)) << c.text;
        EXPECT_EQ(whole, S(c.whole)) << c.text;
        EXPECT_EQ(decimals, S(c.decimals)) << c.text;
    }
}

TEST_F(Conversion, ThousandsSeparatorsAndSeparatorSettings) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The minus moves behind the number, "1.234.567-", and a plus is dropped. The whole number
    // reader accepts this trailing minus, so both must change together.
    const std::vector<Case> cases = {{"+12", "12"},
                                     {"-", ""},
                                     {"1234", "1.234"},
                                     {"1234567", "1.234.567"},
                                     {"-1234567", "1.234.567-"},
                                     {"123", "123"},
                                     {"", ""},
                                     {" 123456 ", "123.456"}};
    for (const auto& c : cases) EXPECT_EQ(F::PonerSeparadoresMiles(S(c.text)), S(c.expected)) << c.text;
    // A second round checks that asking for the separators does not alter the answer.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(F::strSeparadorDecimal(), QStringLiteral(","));
        EXPECT_EQ(F::strSeparadorMiles(), QStringLiteral("."));
    }
    // An empty text passes as digits only, so a caller that needs a number must test for emptiness
    // itself.
    EXPECT_TRUE(F::booSoloDigitos(QString()));
    EXPECT_TRUE(F::booSoloDigitos(QStringLiteral("0123")));
    EXPECT_FALSE(F::booSoloDigitos(QStringLiteral("12a")));
    EXPECT_FALSE(F::booSoloDigitos(QStringLiteral(" 1")));
    expectNoBoxes();
}

// The point is replaced only when it is the only one and there is no comma. Otherwise the points
// may be grouping, and "1.234.5" stays as it is.
TEST_F(Conversion, PointToComma) {
    EXPECT_EQ(F::strPuntoAComa(QStringLiteral("1234.56")), QStringLiteral("1234,56"));
    EXPECT_EQ(F::strPuntoAComa(QStringLiteral("1.234.5")), QStringLiteral("1.234.5"));
    EXPECT_EQ(F::strPuntoAComa(QStringLiteral("1.234,5")), QStringLiteral("1.234,5"));
    EXPECT_EQ(F::strPuntoAComa(QStringLiteral("12")), QStringLiteral("12"));
}

// ---- Whole numbers ----

TEST_F(Conversion, ScreenTextToWholeNumber) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Blanks are skipped and reading stops at the first character that cannot continue the number,
    // so "12,7" gives 12. Hexadecimal and octal prefixes are understood, and four hexadecimal
    // digits are taken as signed 16 bits: &HFFFF is -1. Points group only in complete sets of
    // three after a leading group that is not 0. So "1.234" is 1234, but "0.500" is a half,
    // rounded to 0, and "1.234.56" is read as 1.234 and gives 1.
    const std::vector<Case> cases = {
        {"12,7", 12},
        {"abc", 0},
        {"", 0},
        {"  12abc", 12},
        {"1e3", 1000},
        {"&H10", 16},
        {"&HFFFF", -1},
        {"&O17", 15},
        // Grouped in thousands as the screen shows them: the whole number.
        {"1.234", 1234},
        {"1.234.567", 1234567},
        {"-1.234.567", -1234567},
        {"1.234.567-", -1234567},
        {"999-", -999},
        {"1.234,5", 1234},
        {"2.147.483.647", INT32_MAX},
        // Not a grouping: a decimal point.
        {"0.500", 0},
        {"1.234.56", 1},
        {"12.5", 12},
        // Plain digits, on both sides of nine of them.
        {"000000123", 123},
        {"  42  ", 42},
        {"   ", 0},
        {"0000000001", 1},
        {"2147483647", INT32_MAX},
        {"4 2", 42},
    };
    for (const auto& c : cases) EXPECT_EQ(F::lngLongPAN_MEM(S(c.text)), c.expected) << c.text;
    expectNoBoxes();

    // An overflow gives 0 rather than the nearest limit, and the box names the text and the
    // allowed range.
    EXPECT_EQ(F::lngLongPAN_MEM(QStringLiteral("99999999999")), 0);
    expectOneBox(QStringLiteral("Desbordamiento: 99999999999 no está entre -2147483648 y 2147483647"),
                 QStringLiteral("PAN->MEM (long)"));
}

TEST_F(Conversion, WholeNumberScreenText) {
    struct Case {
        int32_t value;
        int length;
        bool showZero, separators, code, zerosRight, zerosLeft;
        const char* expected;
    };
    // Length, cut and fill apply to code fields only, and these drop the minus: -42 becomes
    // "00042". If both fills are asked for, the left one takes all the places. A number that is
    // too long keeps its first digits, 1234567 at three giving "123". Zero is empty unless it is
    // to be shown, and a negative length sets no limit.
    const std::vector<Case> cases = {
        {42, 5, false, false, true, false, true, "00042"},
        {42, 5, false, false, true, true, false, "42000"},
        {42, 5, false, false, true, true, true, "00042"},
        {-42, 5, false, false, true, false, true, "00042"},
        {1234567, 3, false, false, true, false, false, "123"},
        {0, 5, false, false, true, false, true, ""},
        {0, 5, true, false, true, false, true, "00000"},
        {1234567, 0, false, true, false, false, false, "1.234.567"},
        {-1234567, 0, false, true, false, false, false, "1.234.567-"},
        {-15, 0, false, false, false, false, false, "-15"},
        {-15, 5, false, false, false, false, true, "-15"},  // not a code field: no fill
        {42, -3, false, false, true, false, true, "42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            F::strLongLNG_PAN(c.value, c.length, c.showZero, c.separators, c.code, c.zerosRight, c.zerosLeft),
            S(c.expected))
            << c.value;
    expectNoBoxes();

    // The lowest integer has no absolute value: shown, the signed text goes on.
    EXPECT_EQ(F::strLongLNG_PAN(INT32_MIN, 11, false, false, true, false, true),
              QStringLiteral("-2147483648"));
    // The length of 11 is just that of "-2147483648", so neither fill nor cut alters the signed
    // text.
    expectOneBox(QStringLiteral("Desbordamiento"), QStringLiteral("LNG->PAN (long)"));
}

TEST_F(Conversion, DatabaseTextToWholeNumberAndText) {
    // The text is cut to the length before it is read, so "12345" at three gives 123. Length 0
    // means no cut.
    EXPECT_EQ(F::lngLongBAS_MEM(QStringLiteral("12345"), 3), 123);
    EXPECT_EQ(F::lngLongBAS_MEM(QString(), 0), 0);
    EXPECT_EQ(F::lngLongBAS_MEM(QStringLiteral(" 42 "), 0), 42);
    EXPECT_EQ(F::strStringBAS_MEM(QStringLiteral(" abc "), 0, QStringLiteral("TXT")), QStringLiteral("abc"));
    EXPECT_EQ(F::strStringBAS_MEM(QStringLiteral("abcdef"), 3, QStringLiteral("TXT")), QStringLiteral("abc"));
    // Trimming also follows the cut: the first three characters are "ab " and the blank goes.
    EXPECT_EQ(F::strStringBAS_MEM(QStringLiteral("ab cdef"), 3, QString()), QStringLiteral("ab"));
    // The kind is trimmed and compared without case. For dates the year-first database text is
    // turned into the day-first form used in memory.
    EXPECT_EQ(F::strStringBAS_MEM(QStringLiteral("2004-03-15"), 0, QStringLiteral(" fec ")),
              QStringLiteral("15-03-2004"));
    expectNoBoxes();

    EXPECT_EQ(F::lngLongBAS_MEM(QStringLiteral("99999999999"), 0), 0);
    expectOneBox(QStringLiteral("Desbordamiento: 99999999999 no está entre -2147483648 y 2147483647"),
                 QStringLiteral("(long) BAS -> MEM"));
}

// ---- Texts, Booleans and the dispatchers ----

TEST_F(Conversion, TextScreenText) {
    struct Case {
        const char* text;
        int length;
        const char* kind;
        bool code, zerosRight, zerosLeft;
        const char* expected;
    };
    // Zeros are filled in only for code fields made of digits, so "4A" stays. With both fills the
    // left one brings "42" to "00042" and the right one still adds its three zeros, giving
    // "00042000"; the whole number version does not do this. Dates and times are normalised only
    // if the length is above 0.
    const std::vector<Case> cases = {
        {"42", 5, "", true, false, true, "00042"},
        {"42", 5, "", true, true, true, "00042000"},
        {"4A", 5, "", true, false, true, "4A"},
        {"AB CD", 3, "", false, false, false, "AB"},
        {"  x y ", 0, "", true, false, true, "x y"},
        {"15/3/2004", 10, "FECHA", false, false, false, "15-03-2004"},
        {"9:5", 8, " hora ", false, false, false, "09:05:00"},
        {"15/3/2004", 0, "FECHA", false, false, false, "15/3/2004"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(F::strStringMEM_PAN(S(c.text), c.length, S(c.kind), c.code, c.zerosRight, c.zerosLeft),
                  S(c.expected))
            << c.text;
    // Outer blanks go before the cut; otherwise " ABCDEF " at three would give "AB".
    EXPECT_EQ(F::strStringPAN_MEM(QStringLiteral(" ABCDEF "), 3, QStringLiteral("TEXTO")),
              QStringLiteral("ABC"));
    EXPECT_EQ(F::strStringPAN_MEM(QStringLiteral(" 5.3.04 "), 10, QStringLiteral("FECHA")),
              QStringLiteral("05-03-2004"));
    // With length 0 the date is only trimmed, as in the direction towards the screen.
    EXPECT_EQ(F::strStringPAN_MEM(QStringLiteral(" 5.3.04 "), 0, QStringLiteral("FECHA")),
              QStringLiteral("5.3.04"));
    expectNoBoxes();
}

// Only a single S, in either case and with blanks around it, is true. Anything else, "SI"
// included, is false and shows no box.
TEST_F(Conversion, Booleans) {
    EXPECT_EQ(F::strBooleanMEM_PAN(true), QStringLiteral("S"));
    EXPECT_EQ(F::strBooleanMEM_PAN(false), QStringLiteral("N"));
    for (auto read : {F::booBooleanPAN_MEM, F::booBooleanBAS_MEM}) {
        EXPECT_TRUE(read(QStringLiteral(" s ")));
        EXPECT_FALSE(read(QStringLiteral("SI")));
        EXPECT_FALSE(read(QStringLiteral("N")));
        EXPECT_FALSE(read(QString()));
    }
    expectNoBoxes();
}

TEST_F(Conversion, MemoryToScreenDispatch) {
    // Fixes every argument but the value, with two decimals and grouping on, so that the type held
    // by the value alone decides which conversion runs.
    auto show = [](const Value& v) {
        return F::strVariantMEM_PAN(v, 0, 2, false, false, true, QStringLiteral("TEXTO"), false, false);
    };
    EXPECT_EQ(show(Value(int32_t(1234567))), QStringLiteral("1.234.567"));
    EXPECT_EQ(show(Value(A("1234.5"))), QStringLiteral("1.234,50"));
    EXPECT_EQ(show(Value(QStringLiteral(" abc "))), QStringLiteral("abc"));
    EXPECT_EQ(show(Value(true)), QStringLiteral("S"));
    expectNoBoxes();

    struct Other {
        Value value;
        const char* code;
    };
    // The box names the type by number. A 16-bit integer is refused although a 32-bit one is
    // accepted, so callers must store whole numbers as int32_t.
    const std::vector<Other> others = {{Value(), "0"}, {Value(int16_t(3)), "2"}, {Value(2.5), "5"}};
    for (const auto& o : others) {
        EXPECT_EQ(show(o.value), QString());
        expectOneBox(QStringLiteral("Variable de tipo no tratable '") + S(o.code) + u'\'', QString());
    }
}

TEST_F(Conversion, ScreenToMemoryDispatch) {
    // The text is passed by reference and rewritten as it was understood: trimmed, with a lone
    // point turned into a comma. In "1.234.5" both points stay and count as grouping, which makes
    // the amount 12345.
    QString text = QStringLiteral(" 1234.56 ");
    EXPECT_EQ(F::varVariantPAN_MEM(text, QStringLiteral("CUR"), 0, 2, QString(), true, true),
              Value(A("1234.56")));
    EXPECT_EQ(text, QStringLiteral("1234,56"));
    text = QStringLiteral("1.234.5");
    EXPECT_EQ(F::varVariantPAN_MEM(text, QStringLiteral("cur"), 0, 2, QString(), true, true),
              Value(A("12345")));
    EXPECT_EQ(text, QStringLiteral("1.234.5"));

    // The last argument decides on negatives: with false, "-5" quietly becomes 0 of the requested
    // type; with true it is kept.
    for (const char* type : {"CUR", "LNG"}) {
        text = QStringLiteral("-5");
        Value v = F::varVariantPAN_MEM(text, S(type), 0, 2, QString(), false, false);
        EXPECT_EQ(v, S(type) == QLatin1String("CUR") ? Value(Amount()) : Value(int32_t(0))) << type;
        // Set again before the second call, because the first may have rewritten the text.
        text = QStringLiteral("-5");
        v = F::varVariantPAN_MEM(text, S(type), 0, 2, QString(), false, true);
        EXPECT_EQ(v, S(type) == QLatin1String("CUR") ? Value(A("-5")) : Value(int32_t(-5))) << type;
    }
    // The type code is trimmed, and the lower-case "cur" above shows that its case does not
    // matter.
    text = QStringLiteral(" s ");
    EXPECT_EQ(F::varVariantPAN_MEM(text, QStringLiteral(" BOO "), 0, 0, QString(), false, false),
              Value(true));
    EXPECT_EQ(text, QStringLiteral("s"));
    text = QStringLiteral("SI");
    EXPECT_EQ(F::varVariantPAN_MEM(text, QStringLiteral("BOO"), 0, 0, QString(), false, false), Value(false));
    text = QStringLiteral("15/3/2004");
    EXPECT_EQ(F::varVariantPAN_MEM(text, QStringLiteral("STR"), 10, 0, QStringLiteral("FECHA"), false, false),
              Value(QStringLiteral("15-03-2004")));
    expectNoBoxes();

    // An unknown type code is shown, but the trimmed text is still handed back as a string instead
    // of being lost.
    text = QStringLiteral("  abc ");
    EXPECT_EQ(F::varVariantPAN_MEM(text, QStringLiteral("XYZ"), 0, 0, QString(), false, false),
              Value(QStringLiteral("abc")));
    expectOneBox(QStringLiteral("Variable de tipo no tratable 'XYZ'"), QString());
}

TEST_F(Conversion, MemoryToDatabaseText) {
    struct Case {
        Value value;
        int length;
        const char* expected;
    };
    // For an amount the length is the number of decimals, so 2.5 with 2 gives "2.50". Zero is
    // stored as an empty text for both numbers and amounts. The minus stays in front and nothing
    // is grouped, unlike on screen.
    const std::vector<Case> cases = {
        {Value(int32_t(0)), 0, ""},
        {Value(int32_t(-15)), 0, "-15"},
        {Value(int32_t(1234567)), 0, "1234567"},
        {Value(A("2.5")), 2, "2.50"},
        {Value(Amount()), 2, ""},
        {Value(QStringLiteral(" ABCDEF ")), 3, "ABC"},
        {Value(QStringLiteral(" ABCDEF ")), 0, "ABCDEF"},
        {Value(QStringLiteral("AB CDEF")), 3, "AB"},
        {Value(true), 0, "S"},
        {Value(false), 0, "N"},
    };
    for (const auto& c : cases) EXPECT_EQ(F::strValorMEM_BAS(c.value, c.length), S(c.expected)) << c.expected;
    expectNoBoxes();

    // Unsupported types, an empty value among them, give an empty text and a box with the type
    // number.
    EXPECT_EQ(F::strValorMEM_BAS(Value(int16_t(7)), 0), QString());
    expectOneBox(QStringLiteral("Variable de tipo no tratable '2'"), QString());
    EXPECT_EQ(F::strValorMEM_BAS(Value(), 0), QString());
    expectOneBox(QStringLiteral("Variable de tipo no tratable '0'"), QString());
}

TEST_F(Conversion, DatabaseTextToAmount) {
    struct Case {
        const char* text;
        int decimals;
        const char* expected;
    };
    // The comma is accepted as a decimal mark here too, so "12,50" is 12.5. A text without a
    // number gives 0 in silence, and halves go away from zero: "-0.5" without decimals gives -1.
    const std::vector<Case> cases = {
        {"1234.567", 2, "1234.57"},   {"-0.5", 0, "-1"},  {"12,50", 2, "12.5"}, {"", 2, "0"}, {"abc", 2, "0"},
        {" 1234.5000 ", 4, "1234.5"}, {"+3.25", 1, "3.3"},
        // As the database gives amounts: whole, or with a point and up to
        // four decimals, rounded; more decimals or digits go the long way.
        {"7", 2, "7"}, {"123.45", 2, "123.45"}, {"0.125", 2, "0.13"}, {"0.5", 0, "1"},
        {"99999999999999.9999", 4, "99999999999999.9999"}, {"12.34567", 2, "12.35"}, {"5.", 2, "5"}};
    for (const auto& c : cases)
        EXPECT_EQ(F::curCurrencyBAS_MEM(S(c.text), c.decimals), A(c.expected)) << c.text;
    expectNoBoxes();
}

TEST_F(Conversion, BoxTableTexts) {
    // Only the first point is removed, so "1.2.3" gives "12.3". The digits, sign and zeros stay,
    // which leaves the scale for the reader to know.
    EXPECT_EQ(F::strQuitarPuntoDecimal(QStringLiteral("0.50")), QStringLiteral("050"));
    EXPECT_EQ(F::strQuitarPuntoDecimal(QStringLiteral("-12.00")), QStringLiteral("-1200"));
    EXPECT_EQ(F::strQuitarPuntoDecimal(QStringLiteral("2.50")), QStringLiteral("250"));
    EXPECT_EQ(F::strQuitarPuntoDecimal(QStringLiteral("1.2.3")), QStringLiteral("12.3"));
    EXPECT_EQ(F::strQuitarPuntoDecimal(QString()), QString());
    // Turns eight digits from day, month, year into year, month, day after trimming. Any other
    // shape gives an empty text.
    EXPECT_EQ(F::strInvertirFecha(QStringLiteral(" 25122004 ")), QStringLiteral("20041225"));
    EXPECT_EQ(F::strInvertirFecha(QStringLiteral("25/12/2004")), QString());
    EXPECT_EQ(F::strInvertirFecha(QString()), QString());
    expectNoBoxes();
}

// ---- Dates and times ----

TEST_F(Conversion, NormalisingDates) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Slash, hyphen and point separate the parts; without them six or eight digits are needed.
    // Two-digit years up to 50 belong to 2000 and from 51 to 1900, and a missing year is 2000. The
    // result must be a real day, so 29 February passes in 2000 but not in 1900. A year-first text
    // is refused, and so are numbers too large to hold, without a box.
    const std::vector<Case> cases = {
        {"15/3/2004", "15-03-2004"},
        {"150304", "15-03-2004"},
        {"15032004", "15-03-2004"},
        {"5.3.04", "05-03-2004"},
        {"1-1-51", "01-01-1951"},
        {"1-1-50", "01-01-2050"},
        {"15/03", "15-03-2000"},
        {"29/02/2004", "29-02-2004"},
        {"29/02/2000", "29-02-2000"},
        {" 15 / 03 / 2004 ", "15-03-2004"},
        // Not days of the calendar.
        {"31/04/2004", ""},
        {"29/02/2003", ""},
        {"31/02/2004", ""},
        {"29/02/1900", ""},
        {"15/13/2004", ""},
        {"00/01/2004", ""},
        {"2004-03-15", ""},
        {"", ""},
        {"  ", ""},
        {"abc", ""},
        {"15/03/99999", ""},
        {"99999999999/1/2004", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(F::strNormalizarFecha(S(c.text)), S(c.expected)) << c.text;
    EXPECT_EQ(F::strFormatearFecha(QStringLiteral("15/03/2004")), QStringLiteral("15-03-2004"));
    EXPECT_EQ(F::strFormatearFecha(QStringLiteral("31/04/2004")), QString());

    // Starting from -1 shows whether all three outputs are written. The splitter does not judge
    // the date: an empty text gives day 0, month 0 and year 2000.
    int32_t d = -1, m = -1, y = -1;
    F::DescomponerFecha(QStringLiteral("150304"), d, m, y);
    EXPECT_EQ((std::vector<int32_t>{d, m, y}), (std::vector<int32_t>{15, 3, 2004}));
    F::DescomponerFecha(QString(), d, m, y);
    EXPECT_EQ((std::vector<int32_t>{d, m, y}), (std::vector<int32_t>{0, 0, 2000}));
    expectNoBoxes();
}

TEST_F(Conversion, DatabaseDates) {
    struct Case {
        const char* text;
        const char* fromDatabase;
    };
    // The year must come first with four digits, and the separators must stand in their fixed
    // places. Being a real calendar day is also required, so "2004-02-31" gives an empty text.
    const std::vector<Case> cases = {
        {"2004-03-15", "15-03-2004"},
        {" 2004-03-15 ", "15-03-2004"},
        {"2004/03/15", "15-03-2004"},
        {"20040315", ""},
        {"", ""},
        {"2004-02-31", ""},
        // Other orders give no date rather than a shuffled one.
        {"15-03-2004", ""},
        {"15/03/2004", ""},
        {"2004-3-150", ""},
        {"2004031500", ""},
        {"20a4-03-15", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(F::strFechaBAS_MEM(S(c.text)), S(c.fromDatabase)) << c.text;

    // Reuses the same row type for the opposite direction, so here the second field holds the
    // expected database text.
    const std::vector<Case> toDatabase = {
        {"25/12/2004", "2004-12-25"},
        {"251204", "2004-12-25"},
        {"25122004", "2004-12-25"},
        {"31/13/2004", ""},
        {"", ""},
        {"31/02/2004", ""},
    };
    for (const auto& c : toDatabase) EXPECT_EQ(F::strFechaMEM_BAS(S(c.text)), S(c.fromDatabase)) << c.text;
    expectNoBoxes();
}

TEST_F(Conversion, NormalisingTimes) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Missing minutes or seconds are 0, and only the colon separates. So "1030" is not taken as
    // half past ten and is refused. Hour 24 and second 60 are out of range.
    const std::vector<Case> cases = {{"9:5", "09:05:00"},     {"7", "07:00:00"}, {"10:30:59", "10:30:59"},
                                     {" 0:0:0 ", "00:00:00"}, {"24:00", ""},     {"1030", ""},
                                     {"10.30", ""},           {"23:59:60", ""},  {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(F::strNormalizarHora(S(c.text)), S(c.expected)) << c.text;
    int32_t h = -1, m = -1, s = -1;
    // Whatever follows the second colon is joined into the seconds, "7:8" giving 78. The splitter
    // sets no limits; strNormalizarHora refuses such values.
    F::DescomponerHora(QStringLiteral("9:05:7:8"), h, m, s);
    EXPECT_EQ((std::vector<int32_t>{h, m, s}), (std::vector<int32_t>{9, 5, 78}));
    expectNoBoxes();
}

// ---- Round trips for every generic kind ----

struct Field {
    // Used only to identify the field when a check fails.
    const char* name;
    Value value;
    // Selects the reader for the way back: STR, LNG, CUR or BOO. It must agree with the type held
    // by the value, or the comparison fails.
    const char* memoryType;
    const char* kind;  // generic kind of the field's format
    // For amounts this repeats the decimals, because strValorMEM_BAS reads its length argument
    // that way.
    int length;
    int decimals;
    bool separators;
    bool showZero;
};

// The values are chosen to survive both trips: texts have no outer blanks and dates and times are
// already normalised. Lengths must cover the database text, since lngLongBAS_MEM cuts to them; the
// lowest integer therefore needs 11, sign included. Grouped screen texts may be longer than that,
// because fields that are not codes are not cut. Empty screen and database texts stand for zero
// and read back as 0.
std::vector<Field> fields() {
    return {
        {"text", Value(QStringLiteral("Calle Mayor, 5")), "STR", "TEXTO", 40, 0, false, false},
        {"empty text", Value(QString()), "STR", "TEXTO", 40, 0, false, false},
        {"number", Value(int32_t(42)), "LNG", "NUMERO", 9, 0, false, false},
        {"zero", Value(int32_t(0)), "LNG", "NUMERO", 9, 0, false, false},
        {"negative", Value(int32_t(-7)), "LNG", "NUMERO", 9, 0, false, true},
        {"grouped", Value(int32_t(1234567)), "LNG", "NUMERO", 9, 0, true, false},
        {"grouped negative", Value(int32_t(-1234567)), "LNG", "NUMERO", 9, 0, true, false},
        {"highest", Value(int32_t(INT32_MAX)), "LNG", "NUMERO", 10, 0, true, false},
        {"lowest", Value(int32_t(INT32_MIN)), "LNG", "NUMERO", 11, 0, true, false},
        {"amount", Value(A("1234567.89")), "CUR", "IMPORTE", 2, 2, true, false},
        {"small amount", Value(A("-0.5")), "CUR", "IMPORTE", 2, 2, true, false},
        {"zero amount", Value(Amount()), "CUR", "IMPORTE", 2, 2, true, false},
        {"amount of four decimals", Value(A("-922337203685477.5808")), "CUR", "IMPORTE", 4, 4, true, true},
        {"highest amount", Value(Amount::fromRaw(Amount::MaxRaw)), "CUR", "IMPORTE", 4, 4, false, true},
        {"date", Value(QStringLiteral("05-03-2004")), "STR", "FECHA", 10, 0, false, false},
        {"leap day", Value(QStringLiteral("29-02-2004")), "STR", "FECHA", 10, 0, false, false},
        {"hour", Value(QStringLiteral("09:05:00")), "STR", "HORA", 8, 0, false, false},
        {"yes", Value(true), "BOO", "TEXTO", 1, 0, false, false},
        {"no", Value(false), "BOO", "TEXTO", 1, 0, false, false},
    };
}

TEST_F(Conversion, MemoryScreenMemoryRoundTrip) {
    for (const auto& f : fields()) {
        // The code and fill flags stay off, because a code field would drop the minus and added
        // zeros could change the value.
        QString screen = F::strVariantMEM_PAN(f.value, f.length, f.decimals, f.showZero, false, f.separators,
                                              S(f.kind), false, false);
        // Negatives are allowed through the last argument; without it the negative rows would come
        // back as 0.
        Value back =
            F::varVariantPAN_MEM(screen, S(f.memoryType), f.length, f.decimals, S(f.kind), false, true);
        EXPECT_EQ(back, f.value) << f.name << ": " << screen.toStdString();
    }
    expectNoBoxes();
}

TEST_F(Conversion, MemoryDatabaseMemoryRoundTrip) {
    for (const auto& f : fields()) {
        const QString kind = S(f.kind), type = S(f.memoryType);
        const bool date = kind == QLatin1String("FECHA");
        // strValorMEM_BAS receives no kind and so cannot tell a date from another text. Dates need
        // their own function to be stored year first.
        QString stored = date ? F::strFechaMEM_BAS(f.value.str()) : F::strValorMEM_BAS(f.value, f.length);
        Value back;
        // No dispatcher is used on the way back from the database, so the type code picks the
        // reader here, and dates are marked with "FEC" to be turned round again.
        if (type == QLatin1String("STR"))
            back =
                F::strStringBAS_MEM(stored, f.length, date ? QStringLiteral("FEC") : QStringLiteral("TXT"));
        else if (type == QLatin1String("LNG"))
            back = F::lngLongBAS_MEM(stored, f.length);
        else if (type == QLatin1String("CUR"))
            back = F::curCurrencyBAS_MEM(stored, f.decimals);
        else
            back = F::booBooleanBAS_MEM(stored);
        EXPECT_EQ(back, f.value) << f.name << ": " << stored.toStdString();
    }
    expectNoBoxes();
}

TEST_F(Conversion, AmountsRoundTripAtEveryScale) {
    // A spread of raw counts, every digit position and both signs.
    std::vector<int64_t> raws = {1, 5, 9999, 10000, 123456789, Amount::MaxRaw, Amount::MinRaw};
    // Stopping below MaxRaw / 13 keeps r * 13 + 11 within 64 bits. The steps run 7, 102, 1337 and
    // so on, which brings varied digits at every size.
    for (int64_t r = 7; r < Amount::MaxRaw / 13; r = r * 13 + 11) {
        raws.push_back(r);
        raws.push_back(-r);
    }
    for (int64_t raw : raws) {
        Amount a = Amount::fromRaw(raw);
        // Four decimals are all that an amount holds, so nothing is rounded away; with fewer, raw
        // counts such as 1 would come back as 0.
        EXPECT_EQ(F::curCurrencyBAS_MEM(F::strCurrencyMEM_BAS(a, 4), 4), a) << raw;
        // The grouped text and the plain one below must both read back to the same amount, up to
        // the limits of the range.
        EXPECT_EQ(F::curCurrencyPAN_MEM(F::strCurrencyMEM_PAN(a, true, 4, true), 4), a) << raw;
        EXPECT_EQ(F::curCurrencyPAN_MEM(F::strCurrencyMEM_PAN(a, false, 4, true), 4), a) << raw;
    }
    expectNoBoxes();
}

}  // namespace
