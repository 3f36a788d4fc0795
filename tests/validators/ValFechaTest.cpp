#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "platform/Messages.h"
#include "validators/clsValFecha.h"

using validators::clsValFecha;
using validators::tipffaaaammdd;
using validators::tipffDDMMAAAA;

namespace {
struct CasoFecha {
    const char16_t* entrada;
    validators::tipFormatoFecha formato;
    int error;                  // 0: a correct date
    int dia, mes, anoConSiglo;  // when the format is right (error 0 or 10 and above)
};
}  // namespace

TEST(ValFecha, CaseTable) {
    const auto D = tipffDDMMAAAA;
    const auto A = tipffaaaammdd;
    const CasoFecha casos[] = {
        // Orders, separators and their absence.
        {u"1/1/2004", D, 0, 1, 1, 2004},
        {u"01012004", D, 0, 1, 1, 2004},
        {u"1.1.04", D, 0, 1, 1, 2004},
        {u"01-01-04", D, 0, 1, 1, 2004},
        {u"010104", D, 0, 1, 1, 2004},
        {u"01/012004", D, 0, 1, 1, 2004},
        {u"1/12004", D, 0, 1, 12, 2004},
        {u"0101/2004", D, 2, 0, 0, 0},
        {u"01/01-2004", D, 2, 0, 0, 0},
        {u"01 01 2004", D, 1, 0, 0, 0},
        {u"01/01/20045", D, 4, 0, 0, 0},
        {u"01/01/2004/", D, 3, 0, 0, 0},
        {u"01/01/2004 ", D, 3, 0, 0, 0},
        {u" 01/01/2004", D, 1, 0, 0, 0},
        {u" 2004/01/01", A, 3, 0, 0, 0},
        {u"/01/2004", D, 1, 0, 0, 0},
        {u"01//2004", D, 2, 0, 0, 0},
        {u"01/01/", D, 3, 0, 0, 0},
        {u"2004/12/31", A, 0, 31, 12, 2004},
        {u"20041231", A, 0, 31, 12, 2004},
        {u"2004/12/311", A, 4, 0, 0, 0},
        {u"2004/12/31", D, 2, 0, 0, 0},
        // Century rule.
        {u"1/1/7", D, 0, 1, 1, 2007},
        {u"1/1/05", D, 0, 1, 1, 1905},
        {u"1/1/099", D, 0, 1, 1, 2099},
        {u"1/1/504", D, 0, 1, 1, 1504},
        {u"1/1/499", D, 0, 1, 1, 2499},
        {u"1/1/00", D, 0, 1, 1, 2000},
        {u"1/1/04", D, 0, 1, 1, 2004},
        {u"1/1/0000", D, 13, 1, 1, 0},
        // Limits and months.
        {u"31/04/2004", D, 14, 31, 4, 2004},
        {u"31/02/2004", D, 14, 31, 2, 2004},
        {u"31/12/2004", D, 0, 31, 12, 2004},
        {u"30/02/2004", D, 15, 30, 2, 2004},
        {u"29/02/1900", D, 16, 29, 2, 1900},
        {u"29/02/2100", D, 16, 29, 2, 2100},
        {u"29/02/2000", D, 0, 29, 2, 2000},
        {u"29/02/2004", D, 0, 29, 2, 2004},
        {u"28/02/2003", D, 0, 28, 2, 2003},
        {u"00/01/2004", D, 10, 0, 1, 2004},
        {u"32/01/2004", D, 10, 32, 1, 2004},
        {u"01/13/2004", D, 11, 1, 13, 2004},
        {u"01/00/2004", D, 11, 1, 0, 2004},
        {u"01/01/1499", D, 13, 1, 1, 1499},
        {u"01/01/1500", D, 0, 1, 1, 1500},
        {u"01/01/2500", D, 0, 1, 1, 2500},
        {u"01/01/2501", D, 12, 1, 1, 2501},
    };
    plat::ScopedRecordingMessages boxes;
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.entrada).toStdString());
        clsValFecha f;
        f.setFormato(c.formato);
        f.setStrValor(QString::fromUtf16(c.entrada));
        EXPECT_EQ(f.intError(), c.error);
        EXPECT_EQ(f.booVal_Correcto(), c.error == 0);
        bool formato = c.error == 0 || c.error >= 10;
        EXPECT_EQ(f.booFmt_Correcto(), formato);
        EXPECT_EQ(f.strValor(), QString::fromUtf16(c.entrada)) << "the text is held as typed";
        if (formato) {
            EXPECT_EQ(f.intDia(), c.dia);
            EXPECT_EQ(f.intMes(), c.mes);
            EXPECT_EQ(f.intAno_con_siglo(), c.anoConSiglo);
        } else {
            EXPECT_EQ(f.intDia(), 0);
            EXPECT_EQ(f.strFecha(), QString());
        }
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(ValFecha, PartsAndLayouts) {
    clsValFecha f;
    f.setStrValor(QStringLiteral("1/12004"));
    EXPECT_EQ(f.strAno(), QStringLiteral("004"));
    EXPECT_EQ(f.intAno(), 4);
    EXPECT_EQ(f.intNum_Digitos_Ano(), 3);
    EXPECT_EQ(f.strAno_con_Siglo(), QStringLiteral("2004"));

    f.setStrValor(QStringLiteral("31/02/2004"));
    EXPECT_TRUE(f.booFmt_Correcto());
    EXPECT_FALSE(f.booVal_Correcto());
    EXPECT_EQ(f.intError(), 14);
    EXPECT_EQ(f.strFecha(), QStringLiteral("31022004"));

    f.setStrValor(QStringLiteral("01012004"));
    EXPECT_EQ(f.strSeparador(), QStringLiteral("0"));
    EXPECT_FALSE(f.booHay_Separador());
    EXPECT_EQ(f.strFechaS_ddmmaaaa(), QStringLiteral("01/01/2004"));
    EXPECT_EQ(f.strFechaS_ddmmaaaa(plat::Value(QStringLiteral("-"))), QStringLiteral("01-01-2004"));
    EXPECT_EQ(f.strFechaS_ddmmaaaa(plat::Value(QStringLiteral(" x"))), QStringLiteral("01/01/2004"));
    EXPECT_EQ(f.strFechaS_ddmmaaaa(plat::Value()), QStringLiteral("01/01/2004"));
    EXPECT_EQ(f.strFechaS_aaaammdd(plat::Value(int16_t(7))), QStringLiteral("2004701701"));

    f.setStrValor(QStringLiteral("1.1.04"));
    EXPECT_EQ(f.strSeparador(), QStringLiteral("."));
    EXPECT_TRUE(f.booHay_Separador());
    EXPECT_EQ(f.strFechaS_ddmmaaaa(), QStringLiteral("01.01.2004"));
    EXPECT_EQ(f.strFechaS_ddmmaa(), QStringLiteral("01.01.04"));
    EXPECT_EQ(f.strFechaS_aammdd(), QStringLiteral("04.01.01"));
    EXPECT_EQ(f.strFechaS(), QStringLiteral("01.01.2004"));
    EXPECT_EQ(f.strFecha_ddmmaa(), QStringLiteral("010104"));
    EXPECT_EQ(f.strFecha_aaaammdd(), QStringLiteral("20040101"));
    EXPECT_EQ(f.strFecha_aammdd().str(), QStringLiteral("040101"));
    EXPECT_EQ(f.strMes(), QStringLiteral("1"));
    EXPECT_EQ(f.strMes_mm(), QStringLiteral("01"));
    EXPECT_EQ(f.strDia_dd(), QStringLiteral("01"));
    EXPECT_EQ(f.strAno_aa(), QStringLiteral("04"));

    f.setStrValor(QStringLiteral("x"));
    EXPECT_TRUE(f.strFecha_aammdd().isEmpty());
    EXPECT_EQ(f.strFechaS_ddmmaaaa(), QString());
}

TEST(ValFecha, EmptySeparatorSettingTakesAnyCharacter) {
    clsValFecha f;
    f.setStrSeparadores_Validos(QString());
    f.setStrValor(QStringLiteral("01x01x2004"));
    EXPECT_TRUE(f.booVal_Correcto());
    EXPECT_EQ(f.strSeparador(), QStringLiteral("x"));
    f.setStrValor(QStringLiteral("01x01y2004"));
    EXPECT_EQ(f.intError(), 2) << "the month needs the same character";
}

TEST(ValFecha, SettingsReanalyseTheHeldDate) {
    clsValFecha f;
    f.setStrValor(QStringLiteral("2004/12/31"));
    EXPECT_EQ(f.intError(), 2);
    f.setFormato(tipffaaaammdd);
    EXPECT_TRUE(f.booVal_Correcto());
    EXPECT_EQ(f.strFecha(), QStringLiteral("20041231"));
    EXPECT_EQ(f.strFechaS(), QStringLiteral("2004/12/31"));

    f.setStrSeparadores_Validos(QStringLiteral("-"));
    EXPECT_EQ(f.intError(), 3);

    clsValFecha g;
    g.setStrValor(QStringLiteral("01/01/2004"));
    g.setIntAno_Mayor_Valido(2600);
    g.setIntAno_Mayor_Valido(1400);
    g.setIntAno_Mayor_Valido(g.intAno_Menor_Valido());
    EXPECT_EQ(g.intAno_Mayor_Valido(), 2500);
    g.setIntAno_Mayor_Valido(2003);
    EXPECT_FALSE(g.booVal_Correcto());
    EXPECT_EQ(g.intError(), 12);
    g.setIntAno_Mayor_Valido(2004);
    EXPECT_TRUE(g.booVal_Correcto());
    g.setIntAno_Menor_Valido(2004);
    EXPECT_EQ(g.intAno_Menor_Valido(), 1500) << "equal limits are refused";
    g.setIntAno_Menor_Valido(2003);
    EXPECT_EQ(g.intAno_Menor_Valido(), 2003);
    // A range wholly above the current one: the far limit first.
    g.setIntAno_Menor_Valido(2100);
    EXPECT_EQ(g.intAno_Menor_Valido(), 2003);
    g.setIntAno_Mayor_Valido(2200);
    g.setIntAno_Menor_Valido(2100);
    EXPECT_EQ(g.intError(), 13);

    clsValFecha h;
    h.setFormato(tipffaaaammdd);
    h.setStrValor(QString());
    EXPECT_EQ(h.intError(), 0);
    h.setFormato(static_cast<validators::tipFormatoFecha>(7));
    h.setStrValor(QStringLiteral("01/01/2004"));
    EXPECT_FALSE(h.booFmt_Correcto());
    EXPECT_EQ(h.intError(), 0) << "an order outside the enumeration reads nothing";
}

TEST(ValFecha, EmptyTextAfterACorrectDate) {
    clsValFecha f;
    f.setStrValor(QStringLiteral("29/02/2004"));
    ASSERT_TRUE(f.booVal_Correcto());
    f.setStrValor(QString());
    EXPECT_FALSE(f.booFmt_Correcto());
    EXPECT_FALSE(f.booVal_Correcto());
    EXPECT_EQ(f.intError(), 0);
    EXPECT_EQ(f.intDia(), 0);
    EXPECT_EQ(f.strAno_con_Siglo(), QString());
    EXPECT_EQ(f.strSeparador(), QString());
    EXPECT_EQ(f.strValor(), QString());
}

TEST(ValFecha, SeparatorThatIsNoTextIsReported) {
    plat::ScopedRecordingMessages boxes;
    clsValFecha f;
    f.setStrValor(QStringLiteral("01/01/2004"));
    auto objeto = std::make_shared<plat::Object>();
    EXPECT_EQ(f.strFechaS_ddmmaaaa(plat::Value(objeto)), QString());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("[13]:No coinciden los tipos"));
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Get_strFechaS_ddmmaaaa"));
    EXPECT_EQ(f.intError(), 100);
}
