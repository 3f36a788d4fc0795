/*
 * Checks the number helpers of BFG_FOR, from digit cleaning and sign, whole and decimal splitting
 * up to database texts, amounts and rounding. Tables of inputs and expected results drive the
 * larger tests, and a failing row prints its input. The two splitters answer through output
 * parameters, so their results are gathered in one comparable struct. Where a message box could
 * appear, a recorder is installed before the calls, so a test can demand either silence or exactly
 * one box.
 */
#include <gtest/gtest.h>

#include "common/BFG_FOR.h"
#include "platform/Messages.h"

using namespace common::BFG_FOR;

namespace {
// Equality is by exact text, so "007" and "7" are different whole parts; the tables depend on that
// to tell stripped zeros from kept ones.
struct NumberParts {
    QString sign, integer, decimal;
    bool operator==(const NumberParts&) const = default;
};
// GoogleTest finds this operator through the argument's type and uses it to print both sides of a
// failed comparison instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const NumberParts& p) {
    return os << "{" << p.sign.toStdString() << "," << p.integer.toStdString() << ","
              << p.decimal.toStdString() << "}";
}
// The parse result is dereferenced without a test, so the text must be a valid amount written with
// a decimal point, such as "1234.56".
plat::Amount amount(const char* text) {
    return *plat::Amount::parse(QString::fromLatin1(text));
}
}  // namespace

TEST(BFG_FOR, DigitAndZeroHelpers) {
    EXPECT_EQ(strEliminarCaracteresNoNumericos(u"a1b2"_qs), u"12"_qs);
    // With no digit left the answer is "0", while the zero strippers below keep one zero of "000";
    // an empty text stays empty when stripped on the left.
    EXPECT_EQ(strEliminarCaracteresNoNumericos(u"-"_qs), u"0"_qs);
    EXPECT_EQ(strEliminarCerosIzquierda(u"007"_qs), u"7"_qs);
    EXPECT_EQ(strEliminarCerosIzquierda(u"000"_qs), u"0"_qs);
    EXPECT_EQ(strEliminarCerosIzquierda(u""_qs), u""_qs);
    EXPECT_EQ(strEliminarCerosDerecha(u"500"_qs), u"5"_qs);
    EXPECT_EQ(strEliminarCerosDerecha(u"000"_qs), u"0"_qs);
}

// Earlier separators are dropped: "1,2,3" gives 12 and 3. The sign is "+" when none is written,
// and missing parts become "0". Zeros go from the outer ends only, so "0070,0400" gives 70 and 04.
TEST(BFG_FOR, VoidTrocearNumeroSplitsAtTheLastSeparator) {
    struct Case {
        QString text;
        NumberParts parts;
    } cases[] = {
        {u"  -1.234,50  "_qs, {u"-"_qs, u"1234"_qs, u"5"_qs}},
        {u""_qs, {u"+"_qs, u"0"_qs, u"0"_qs}},
        {u"12,"_qs, {u"+"_qs, u"12"_qs, u"0"_qs}},
        {u",5"_qs, {u"+"_qs, u"0"_qs, u"5"_qs}},
        {u"1,2,3"_qs, {u"+"_qs, u"12"_qs, u"3"_qs}},
        {u"abc"_qs, {u"+"_qs, u"0"_qs, u"0"_qs}},
        {u"+ 0070,0400"_qs, {u"+"_qs, u"70"_qs, u"04"_qs}},
    };
    for (const auto& c : cases) {
        // Starting from "x" makes an output that the call leaves unwritten fail the comparison.
        NumberParts p{u"x"_qs, u"x"_qs, u"x"_qs};
        voidTrocearNumero(c.text, p.sign, p.integer, p.decimal, u","_qs);
        EXPECT_EQ(p, c.parts) << c.text.toStdString();
    }
}

// Here no separator is passed in. One lone point is a decimal point, two points are grouping, and
// a comma wins over points. With several commas the first one splits, so "1,2,3" gives 1 and 23.
// Zeros stay and missing parts are empty, unlike voidTrocearNumero.
TEST(BFG_FOR, BooTrocearNumeroGuessesTheSeparator) {
    struct Case {
        QString text;
        NumberParts parts;
    } cases[] = {
        {u"1.234,56"_qs, {u""_qs, u"1234"_qs, u"56"_qs}},   {u"1234.5"_qs, {u""_qs, u"1234"_qs, u"5"_qs}},
        {u"1.234.567"_qs, {u""_qs, u"1234567"_qs, u""_qs}}, {u"-12"_qs, {u"-"_qs, u"12"_qs, u""_qs}},
        {u"1,2,3"_qs, {u""_qs, u"1"_qs, u"23"_qs}},         {u"  "_qs, {u""_qs, u""_qs, u""_qs}},
        {u"007,50"_qs, {u""_qs, u"007"_qs, u"50"_qs}},      {u",5"_qs, {u""_qs, u""_qs, u"5"_qs}},
    };
    for (const auto& c : cases) {
        NumberParts p{u"x"_qs, u"x"_qs, u"x"_qs};
        booTrocearNumero(c.text, p.sign, p.integer, p.decimal);
        EXPECT_EQ(p, c.parts) << c.text.toStdString();
    }
}

// A zero result loses its minus, yet "-0,05" keeps it. The lone point of "1.234" is taken as
// decimal, so that text comes back unchanged.
TEST(BFG_FOR, StrFormalizarValorBaseDatos) {
    const std::pair<QString, QString> cases[] = {
        {u"-1.234,50"_qs, u"-1234.5"_qs},
        {u"0,00"_qs, u"0"_qs},
        {u"-0"_qs, u"0"_qs},
        {u"+007"_qs, u"7"_qs},
        {u"1.234"_qs, u"1.234"_qs},
        {u"abc"_qs, u"0"_qs},
        {u""_qs, u"0"_qs},
        {u" - "_qs, u"0"_qs},
        {u"-0,05"_qs, u"-0.05"_qs},
        {u"12a"_qs, u"12"_qs},
        {u"100"_qs, u"100"_qs},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(strFormalizarValorBaseDatos(text), expected) << text.toStdString();
}

// Kind "E" rounds to two decimals and other kinds to whole units, halves away from zero: "-2,345"
// gives -2.35 and "-0,5" gives -1.
TEST(BFG_FOR, AmountsFromDatabaseAndFileTexts) {
    plat::ScopedRecordingMessages msgs;
    struct Case {
        QString text, kind;
        const char* expected;
    } cases[] = {
        {u"1.234,56"_qs, u"E"_qs, "1234.56"},
        {u"1234,567"_qs, u"E"_qs, "1234.57"},
        {u"1234,5"_qs, u"N"_qs, "1235"},
        {u"-0,5"_qs, u""_qs, "-1"},
        {u""_qs, u"E"_qs, "0"},
        {u"0,995"_qs, u"E"_qs, "1"},
        {u"-2,345"_qs, u"E"_qs, "-2.35"},
        {u"1234,4"_qs, u"e"_qs, "1234"},  // only "E" has decimals
        {u"922337203685477"_qs, u"E"_qs, "922337203685477"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(curBAS_VAL(c.text, c.kind), amount(c.expected)) << c.text.toStdString();

    // File texts carry no separator: under "E" the last two digits are the decimals, so "345" is
    // 3.45, while "N" reads it as 345.
    EXPECT_DOUBLE_EQ(curFic_VAL(u"345"_qs, u"E"_qs), 3.45);
    EXPECT_DOUBLE_EQ(curFic_VAL(u"345"_qs, u"N"_qs), 345);
    EXPECT_DOUBLE_EQ(curFic_VAL(u"045"_qs, u"E"_qs), 0.45);
    EXPECT_DOUBLE_EQ(curFic_VAL(u"  000012345 "_qs, u"E"_qs), 123.45);
    EXPECT_DOUBLE_EQ(curFic_VAL(u"-005"_qs, u"E"_qs), -0.05);
    EXPECT_TRUE(msgs->shown.empty());
}

TEST(BFG_FOR, AmountTooLargeKeepsTheFractionAndIsShown) {
    plat::ScopedRecordingMessages msgs;
    // The whole part of twenty nines does not fit and is dropped; the sign and the fraction still
    // form -0.25.
    EXPECT_EQ(curCrearCurrency(u"-"_qs, u"99999999999999999999"_qs, u"25"_qs, u"E"_qs), amount("-0.25"));
    // A fatal check, because indexing the first box below needs one to exist.
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, u"Funciones generales de conversión de formatos:curCrearCurrency"_qs);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::Information);
}

// The digits are those after the decimal point. "996" at two decimals carries up to "1", and "095"
// becomes 0.10, shown as "0.1". The twenty-digit row has more digits than a double can hold, so it
// demands exact work on the text.
TEST(BFG_FOR, RoundingOfDecimalDigitsAndPowers) {
    struct Case {
        QString digits;
        int16_t decimals;
        QString expected;
    } cases[] = {
        {u"456"_qs, 2, u"0.46"_qs},  {u"4"_qs, 2, u"0.4"_qs},
        {u"5"_qs, 0, u"1"_qs},       {u"4"_qs, 0, u"0"_qs},
        {u"996"_qs, 2, u"1"_qs},     {u"45"_qs, 2, u"0.45"_qs},
        {u"0449"_qs, 2, u"0.04"_qs}, {u"095"_qs, 2, u"0.1"_qs},
        {u""_qs, 2, u"0"_qs},        {u"12345678901234567895"_qs, 19, u"0.123456789012345679"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strRedondearDecimales(c.digits, c.decimals), c.expected)
            << c.digits.toStdString() << " " << c.decimals;

    plat::ScopedRecordingMessages msgs;
    EXPECT_EQ(lngPotencia(10, 3), 1000.0);
    EXPECT_EQ(lngPotencia(10, 0), 1.0);
    // A negative exponent gives 0 rather than 0.1, and does so without a box.
    EXPECT_EQ(lngPotencia(10, -1), 0.0);
    EXPECT_EQ(lngPotencia(-2, 3), -8.0);
    EXPECT_TRUE(msgs->shown.empty());
    // 10 to the power 400 is beyond the range of a double: the result is 0 and one box appears.
    EXPECT_EQ(lngPotencia(10, 400), 0.0);
    EXPECT_EQ(msgs->shown.size(), 1u);
}

// The separator goes in counting from the end. A text shorter than the decimals is filled to
// "0.05", but one of just that length gets no leading zero: "45" gives ".45". Zero or negative
// decimals only trim.
TEST(BFG_FOR, InsertarSeparadorDecimales) {
    struct Case {
        QString text;
        int16_t decimals;
        QString expected;
    } cases[] = {
        {u"12345"_qs, 2, u"123.45"_qs}, {u"5"_qs, 2, u"0.05"_qs},  {u"45"_qs, 2, u".45"_qs},
        {u""_qs, 2, u"0.00"_qs},        {u"123"_qs, 0, u"123"_qs}, {u" 123 "_qs, -1, u"123"_qs},
        {u"-5"_qs, 2, u".-5"_qs},  // every character counts, a sign included
    };
    for (const auto& c : cases)
        EXPECT_EQ(insertarseparadordecimales(c.text, u"."_qs, c.decimals), c.expected)
            << c.text.toStdString();
}
