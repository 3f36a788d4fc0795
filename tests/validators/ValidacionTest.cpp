#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "validators/Validacion.h"
#include "validators/clsValNIF.h"

using validators::clsValidacion;

TEST(Validacion, NewStateAnswersNothing) {
    clsValidacion v;
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_FALSE(v.booValor_Iniciado());
    EXPECT_FALSE(v.booValor_Cambiado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_EQ(v.intError(), 0);
}

TEST(Validacion, FlagsKeepTheirInvariants) {
    clsValidacion v;
    v.setStrValor(QStringLiteral("A"));
    EXPECT_TRUE(v.pendiente());
    v.setIntError(7);
    v.setBooFormato_Correcto(true);
    v.setBooValor_Correcto(true);
    EXPECT_EQ(v.intError(), 0) << "a valid value carries no code";
    EXPECT_TRUE(v.booValor_Correcto());
    v.setBooFormato_Correcto(false);
    EXPECT_FALSE(v.booValor_Correcto());
    v.setBooFormato_Correcto(true);
    EXPECT_FALSE(v.booValor_Correcto()) << "clearing the format cleared the value";
}

TEST(Validacion, SameTextTwiceKeepsEverything) {
    clsValidacion v;
    v.setStrValor(QStringLiteral("A"));
    v.setBooValor_Cambiado(false);
    v.setIntError(4);
    v.setStrValor(QStringLiteral("A"));
    EXPECT_EQ(v.intError(), 4);
    EXPECT_FALSE(v.booValor_Cambiado());
    v.setStrValor(QStringLiteral("a"));  // case counts
    EXPECT_EQ(v.intError(), 0);
    EXPECT_TRUE(v.booValor_Cambiado());
}

TEST(Validacion, EmptyTextHoldsNothingAndGatesResults) {
    clsValidacion v;
    v.setStrValor(QStringLiteral("A"));
    v.setBooFormato_Correcto(true);
    v.setBooValor_Correcto(true);
    v.setBooValor_Cambiado(false);
    v.setStrValor(QString());
    EXPECT_FALSE(v.booValor_Iniciado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_EQ(v.intError(), 0);
}

// The protocol as a validator runs it.
TEST(Validacion, ProtocolThroughAValidator) {
    validators::clsValNIF n;
    n.setStrValor(QStringLiteral("1234"));
    EXPECT_EQ(n.intError(), 2);
    n.setStrValor(QStringLiteral("1234"));
    EXPECT_EQ(n.intError(), 2) << "re-assigning keeps the earlier code";
    n.setStrValor(QStringLiteral("12345678Z"));
    EXPECT_TRUE(n.booVal_Correcto());
    n.setStrValor(QString());
    EXPECT_FALSE(n.booVal_Correcto());
    EXPECT_FALSE(n.booPF());
    EXPECT_EQ(n.strValor(), QString());
    EXPECT_EQ(n.intError(), 0);
    n.setStrValor(QStringLiteral("12345678Z"));
    EXPECT_TRUE(n.booVal_Correcto()) << "the earlier text is analysed anew";
    EXPECT_TRUE(n.booPF());
}
