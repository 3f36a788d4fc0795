/*
 * Fixes how a Value of each type turns into text or a number: the rounding, the limits of the
 * target type and the inputs that must throw.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "validators/Conversiones.h"

namespace conv = validators::conv;
using plat::Value;

TEST(Conversiones, TextOfEachType) {
    EXPECT_EQ(conv::cstr(Value()), QString());
    EXPECT_EQ(conv::cstr(Value(int16_t(-7))), QStringLiteral("-7"));
    EXPECT_EQ(conv::cstr(Value(int32_t(70000))), QStringLiteral("70000"));
    EXPECT_EQ(conv::cstr(Value(2.5)), QStringLiteral("2.5"));
    EXPECT_EQ(conv::cstr(Value(0.1 + 0.2)), QStringLiteral("0.3")) << "fifteen significant digits";
    EXPECT_EQ(conv::cstr(Value(1e20)), QStringLiteral("1E+20"));
    EXPECT_EQ(conv::cstr(Value(true)), QStringLiteral("True"));
    EXPECT_EQ(conv::cstr(Value(*plat::Amount::parse(QStringLiteral("12.50")))), QStringLiteral("12.5"));
    EXPECT_THROW(conv::cstr(Value(std::make_shared<plat::Object>())), plat::Error);
}

TEST(Conversiones, NumbersRoundHalvesToEvenAndOverflow) {
    // Blanks around the number are accepted, and 2.5 goes down to 2 while 3.5 below goes up to 4.
    EXPECT_EQ(conv::clng(Value(QStringLiteral(" 2.5 "))), 2);
    EXPECT_EQ(conv::clng(Value(3.5)), 4);
    EXPECT_EQ(conv::cint(Value(QStringLiteral("-32768"))), -32768);
    EXPECT_THROW(conv::cint(Value(int32_t(32768))), plat::Error);
    EXPECT_THROW(conv::clng(Value(QStringLiteral("12a"))), plat::Error);
    // Empty text is an error, but the empty Value on the next line converts to 0.
    EXPECT_THROW(conv::clng(Value(QString())), plat::Error);
    EXPECT_EQ(conv::clng(Value()), 0);
    EXPECT_EQ(conv::clng(Value(true)), -1);
    EXPECT_EQ(conv::ccur(Value(QStringLiteral("1.23456"))), *plat::Amount::parse(QStringLiteral("1.2346")));
    EXPECT_THROW(conv::ccur(Value(1e300)), plat::Error);
    // Dates count in days from 30 December 1899, so 1 January 1900 is day 2 and noon adds 0.5.
    EXPECT_DOUBLE_EQ(conv::cdbl(Value(QDateTime(QDate(1900, 1, 1), QTime(12, 0)))), 2.5);
}
