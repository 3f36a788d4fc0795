#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "platform/Messages.h"
#include "validators/clsValNumero.h"

using validators::clsValNumero;

namespace {
struct CasoNumero {
    const char16_t* entrada;
    int error;
    const char16_t* signo;    // strSigno
    int ceros;                // intNum_Ceros_Izquierda
    const char16_t* entero;   // strValor_Entero
    const char16_t* decimal;  // strValor_Decimal
    bool esDecimal;
    double numerico;
    bool cero;
};
}  // namespace

TEST(ValNumero, CaseTable) {
    const CasoNumero casos[] = {
        {u"007", 0, u"", 2, u"7", u"", false, 7, false},
        {u"000", 0, u"", 2, u"0", u"", false, 0, true},
        {u"0", 0, u"", 0, u"0", u"", false, 0, true},
        {u"100", 0, u"", 0, u"100", u"", false, 100, false},
        {u"-12,50", 0, u"-", 0, u"12", u"50", true, -12.5, false},
        {u"+,5", 0, u"+", 0, u"", u"5", true, 0.5, false},
        {u"-0.25", 0, u"-", 0, u"0", u"25", true, -0.25, false},
        {u"+", 0, u"+", 0, u"", u"", false, 0, true},
        {u"-", 0, u"-", 0, u"", u"", false, 0, true},
        {u" ", 0, u" ", 0, u"", u"", false, 0, true},
        {u" 12", 0, u" ", 0, u"12", u"", false, 12, false},
        {u"5.", 0, u"", 0, u"5", u"", true, 5, false},
        {u"5,", 0, u"", 0, u"5", u"", true, 5, false},
        {u"1.500", 0, u"", 0, u"1", u"500", true, 1.5, false},
        {u",5", 1, nullptr, 0, nullptr, nullptr, false, 0, false},
        {u".5", 1, nullptr, 0, nullptr, nullptr, false, 0, false},
        {u"a1", 1, nullptr, 0, nullptr, nullptr, false, 0, false},
        {u"  12", 2, nullptr, 0, nullptr, nullptr, false, 0, false},
        {u"12 ", 2, nullptr, 0, nullptr, nullptr, false, 0, false},
        {u"--1", 2, nullptr, 0, nullptr, nullptr, false, 0, false},
        {u"1,5 ", 3, nullptr, 0, nullptr, nullptr, false, 0, false},
        {u"1.5.3", 3, nullptr, 0, nullptr, nullptr, false, 0, false},
        {u"1.234,5", 3, nullptr, 0, nullptr, nullptr, false, 0, false},
    };
    plat::ScopedRecordingMessages boxes;
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.entrada).toStdString());
        clsValNumero n;
        n.setStrValor(QString::fromUtf16(c.entrada));
        EXPECT_EQ(n.intError(), c.error);
        EXPECT_EQ(n.booVal_Correcto(), c.error == 0);
        EXPECT_EQ(n.booFmt_Correcto(), c.error == 0);
        if (c.error) {
            EXPECT_EQ(n.strValor_Entero(), QString());
            EXPECT_EQ(n.intNum_Ceros_Izquierda(), 0);
            EXPECT_FALSE(n.booPositivo());
            continue;
        }
        EXPECT_EQ(n.strSigno(), QString::fromUtf16(c.signo));
        EXPECT_EQ(n.booTiene_Signo(), !QString::fromUtf16(c.signo).isEmpty());
        EXPECT_EQ(n.intNum_Ceros_Izquierda(), c.ceros);
        EXPECT_EQ(n.strValor_Entero(), QString::fromUtf16(c.entero));
        EXPECT_EQ(n.intNum_Enteros(), QString::fromUtf16(c.entero).size());
        EXPECT_EQ(n.strValor_Decimal(), QString::fromUtf16(c.decimal));
        EXPECT_EQ(n.intNum_Decimales(), QString::fromUtf16(c.decimal).size());
        EXPECT_EQ(n.booEs_Decimal(), c.esDecimal);
        EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), c.numerico);
        EXPECT_EQ(n.booEs_Cero(), c.cero);
        EXPECT_EQ(n.booNegativo(), QString::fromUtf16(c.signo) == QStringLiteral("-"));
        EXPECT_EQ(n.booPositivo(), !n.booNegativo());
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(ValNumero, PartsOfANegativeDecimal) {
    clsValNumero n;
    n.setStrValor(QStringLiteral("-12,50"));
    EXPECT_EQ(n.strSeparador_Decimal(), QStringLiteral(","));
    EXPECT_DOUBLE_EQ(n.dblValor_Decimal(), 50);
    EXPECT_DOUBLE_EQ(n.dblValor_Entero(), 12);
    n.setStrValor(QStringLiteral("12"));
    EXPECT_EQ(n.strSeparador_Decimal(), QStringLiteral(" "));
    EXPECT_EQ(n.strValor_Decimal(), QString());
    EXPECT_EQ(n.strSigno(), QString());
}

TEST(ValNumero, SeparatorSetting) {
    clsValNumero n;
    n.setStrSeparadores_Decimales_Validos(QString());
    n.setStrValor(QStringLiteral("12x5"));
    EXPECT_TRUE(n.booVal_Correcto());
    EXPECT_EQ(n.strSeparador_Decimal(), QStringLiteral("x"));

    clsValNumero m;
    m.setStrSeparadores_Decimales_Validos(QStringLiteral(","));
    m.setStrValor(QStringLiteral("12.5"));
    EXPECT_EQ(m.intError(), 2);
    m.setStrSeparadores_Decimales_Validos(QStringLiteral("."));
    EXPECT_TRUE(m.booVal_Correcto()) << "the held text is analysed again at once";
    EXPECT_DOUBLE_EQ(m.dblValor_Numerico(), 12.5);
}

TEST(ValNumero, ThousandsGrouping) {
    clsValNumero n;
    EXPECT_EQ(n.strEntero_con_miles(), QString());
    n.setStrValor(QStringLiteral("1234567,89"));
    EXPECT_EQ(n.strEntero_con_miles(), QStringLiteral("1.234.567"));
    EXPECT_EQ(n.strEntero_con_miles(plat::Value(QStringLiteral(" "))), QStringLiteral("1 234 567"));
    EXPECT_EQ(n.strEntero_con_miles(plat::Value(QString())), QStringLiteral("1234567"));
    EXPECT_EQ(n.strEntero_con_miles(plat::Value(QStringLiteral("'x"))), QStringLiteral("1'234'567"));
    n.setStrValor(QStringLiteral("-123456"));
    EXPECT_EQ(n.strEntero_con_miles(), QStringLiteral("123.456"));
    n.setStrValor(QStringLiteral("123"));
    EXPECT_EQ(n.strEntero_con_miles(), QStringLiteral("123"));
    n.setStrValor(QStringLiteral("1.2.3"));
    EXPECT_EQ(n.strEntero_con_miles(), QString());
}

TEST(ValNumero, EmptyTextAfterACorrectValue) {
    clsValNumero n;
    n.setStrValor(QStringLiteral("-3,5"));
    n.setStrValor(QString());
    EXPECT_EQ(n.intError(), 0);
    EXPECT_FALSE(n.booVal_Correcto());
    EXPECT_FALSE(n.booNegativo());
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 0);
    EXPECT_EQ(n.strValor(), QString());
}

TEST(ValNumero, DigitsBeyondADoubleAreReported) {
    plat::ScopedRecordingMessages boxes;
    clsValNumero n;
    n.setStrValor(QString(400, QLatin1Char('9')));
    EXPECT_EQ(n.intError(), 100);
    EXPECT_FALSE(n.booFmt_Correcto());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("[6]:Desbordamiento"));
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Analizar"));
}
