#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <functional>

#include "platform/Messages.h"
#include "validators/clsValNIF.h"

using validators::clsValNIF;

namespace {
struct CasoNif {
    const char16_t* entrada;
    const char16_t* guardado;
    bool pf, pj;
    bool correcto;
    int error;
    std::function<bool(const clsValNIF&)> clase;  // the kind getter that must answer true
};
}  // namespace

TEST(ValNIF, CaseTableWithAutoFormat) {
    plat::ScopedRecordingMessages boxes;
    const CasoNif casos[] = {
        {u" 12345678z ", u"12345678Z", true, false, true, 0, &clsValNIF::booPFNormal},
        {u"12345678A", u"12345678A", true, false, false, 0, &clsValNIF::booPFNormal},
        {u"1234567L", u"01234567L", true, false, true, 0, &clsValNIF::booPFNormal},
        {u"x123p", u"X0000123P", true, false, true, 0, &clsValNIF::booPFExtranjeroConNie},
        {u"1234", u"00001234", false, false, false, 2, nullptr},
        {u"00000001R", u"00000001R", true, false, false, 0, nullptr},
        {u"123456789", u"123456789", true, false, false, 0, nullptr},
        {u"B12345674", u"B12345674", false, true, true, 0, &clsValNIF::booPJSociedadLimitada},
        {u"B1234567D", u"B1234567D", false, true, true, 0, &clsValNIF::booPJSociedadLimitada},
        {u"B12345670", u"B12345670", false, true, false, 4, nullptr},
        {u"P12345674", u"P12345674", false, true, false, 4, &clsValNIF::booPJOrganismoEstatalLocal},
        {u"P1234567D", u"P1234567D", false, true, true, 0, &clsValNIF::booPJCorporacionLocal},
        {u"N1234567D", u"N1234567D", false, true, true, 0, &clsValNIF::booPJEntidadNoResidente},
        {u"N12345674", u"N12345674", false, true, false, 4, nullptr},
        {u"W1234567L", u"W1234567L", true, false, true, 0, &clsValNIF::booPFProvisionalOzk},
        {u"K1234567L", u"K1234567L", true, false, true, 0, &clsValNIF::booPFMenorDeEdad},
        {u"M1234567L", u"M1234567L", true, false, true, 0, &clsValNIF::booPFExtranjeroConNieNoResidente},
        {u"T1234567L", u"T1234567L", true, false, true, 0, &clsValNIF::booPFExtranjeroSinNie},
        {u"E1234567D", u"E1234567D", false, true, true, 0, &clsValNIF::booPJComunidadDeBienes},
        {u"G12345674", u"G12345674", false, true, true, 0, &clsValNIF::booPJAsociacion},
        {u"H12345674", u"H12345674", false, true, true, 0, &clsValNIF::booPJComunidadDePropietarios},
        {u"1234567AZ", u"1234567AZ", false, false, false, 3, nullptr},
        {u"B12345A74", u"B12345A74", false, false, false, 5, nullptr},
        {u"Z1234567L", u"Z1234567L", false, false, false, 4, nullptr},
        {u"1234567890", u"1234567890", false, false, false, 1, nullptr},
        {u"b123", u"B00000123", false, true, false, 4, nullptr},
        {u"1234567", u"01234567", false, false, false, 2, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.entrada).toStdString());
        clsValNIF n;
        n.setBooAutoFormato(true);
        n.setStrValor(QString::fromUtf16(c.entrada));
        EXPECT_EQ(n.strValor(), QString::fromUtf16(c.guardado));
        EXPECT_EQ(n.booPF(), c.pf);
        EXPECT_EQ(n.booPJ(), c.pj);
        EXPECT_EQ(n.booVal_Correcto(), c.correcto);
        EXPECT_EQ(n.intError(), c.error);
        if (c.clase) {
            EXPECT_TRUE(c.clase(n));
        }
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(ValNIF, ControlCharactersAndKinds) {
    clsValNIF n;
    n.setStrValor(QStringLiteral("N1234567D"));
    EXPECT_EQ(n.strDigito_Control(), QString()) << "a non-resident entity has no control digit";
    EXPECT_EQ(n.strLetra_Control(), QStringLiteral("D"));
    n.setStrValor(QStringLiteral("B12345674"));
    EXPECT_EQ(n.strDigito_Control(), QStringLiteral("4"));
    EXPECT_EQ(n.strLetra_Control(), QStringLiteral("D"));
    EXPECT_FALSE(n.booPJSociedadAnonima());
    EXPECT_FALSE(n.booPFNormal());
    n.setStrValor(QStringLiteral("00000001R"));
    EXPECT_EQ(n.strLetra_Control(), QString());
    // Remainder 0 takes the last letter of the table.
    n.setStrValor(QStringLiteral("00000023T"));
    EXPECT_TRUE(n.booVal_Correcto());
    // Entity control digit 0 and letter J.
    n.setStrValor(QStringLiteral("A00000000"));
    EXPECT_TRUE(n.booVal_Correcto());
    EXPECT_EQ(n.strLetra_Control(), QStringLiteral("J"));
    n.setStrValor(QStringLiteral("Z1234567L"));
    EXPECT_EQ(n.strLetra_Control(), QString()) << "results are gated by the format";
    EXPECT_FALSE(n.booPJOrganismoEstatalLocal());
}

TEST(ValNIF, AssignmentModes) {
    {
        clsValNIF n;
        n.setStrValor(QStringLiteral("W1234567D"));
        EXPECT_FALSE(n.booVal_Correcto());
        EXPECT_TRUE(n.booPF());
        EXPECT_FALSE(n.booPJProvisionalOzk());
    }
    {
        clsValNIF n;
        n.setStrValorCIF(QStringLiteral("W1234567D"));
        EXPECT_TRUE(n.booVal_Correcto());
        EXPECT_TRUE(n.booPJProvisionalOzk());
    }
    {
        clsValNIF n;
        n.setStrValorNIF(QStringLiteral("B12345674"));
        EXPECT_FALSE(n.booPJ());
        EXPECT_FALSE(n.booVal_Correcto());
        EXPECT_EQ(n.intError(), 4);
    }
    {
        clsValNIF n;
        n.setStrValorCIF(QStringLiteral("12345678Z"));
        EXPECT_EQ(n.intError(), 3);
        EXPECT_FALSE(n.booPF());
    }
    {
        clsValNIF n;
        n.setStrValor(QStringLiteral("B12345674"));
        n.setStrValorNIF(QStringLiteral("B12345674"));
        EXPECT_TRUE(n.booPJ()) << "the same held text is not analysed again";
        EXPECT_TRUE(n.booVal_Correcto());
    }
}

TEST(ValNIF, UnknownAcceptsAnythingAndReanalyses) {
    clsValNIF n;
    n.setBooAutoFormato(true);
    n.setBooDesconocido(true);
    n.setStrValor(QStringLiteral(" abc "));
    EXPECT_EQ(n.strValor(), QStringLiteral("ABC")) << "never filled with zeros";
    EXPECT_TRUE(n.booVal_Correcto());
    EXPECT_EQ(n.intError(), 0);
    EXPECT_FALSE(n.booPF());
    n.setStrValor(QStringLiteral("12345678Z"));
    EXPECT_TRUE(n.booPF()) << "the analyses still tell the kind";
    EXPECT_TRUE(n.booPFNormal());

    // Switching it off re-analyses, and fills the short text now.
    n.setStrValor(QStringLiteral("1234567l"));
    EXPECT_EQ(n.strValor(), QStringLiteral("1234567L"));
    EXPECT_TRUE(n.booVal_Correcto());
    n.setBooDesconocido(false);
    EXPECT_EQ(n.strValor(), QStringLiteral("01234567L"));
    EXPECT_TRUE(n.booVal_Correcto());
    n.setStrValor(QStringLiteral("ABC"));
    EXPECT_EQ(n.strValor(), QStringLiteral("A000000BC"));
    EXPECT_FALSE(n.booVal_Correcto());
    n.setBooDesconocido(true);
    EXPECT_TRUE(n.booVal_Correcto());
    EXPECT_EQ(n.strValor(), QStringLiteral("A000000BC"));

    // A forced re-run runs in the mode any, whatever assigned the text.
    clsValNIF m;
    m.setStrValorNIF(QStringLiteral("B12345674"));
    EXPECT_FALSE(m.booPJ());
    m.setBooDesconocido(true);
    EXPECT_TRUE(m.booPJ());
}

TEST(ValNIF, SettingWithNothingHeldOnlyStores) {
    clsValNIF n;
    n.setBooDesconocido(true);
    EXPECT_TRUE(n.booDesconocido());
    EXPECT_FALSE(n.booVal_Correcto());
    EXPECT_EQ(n.strValor(), QString());
    n.setStrValor(QString());
    EXPECT_FALSE(n.booVal_Correcto()) << "an empty entry is never held";
}

TEST(ValNIF, AutoFormatOffKeepsShortEntries) {
    clsValNIF n;
    n.setStrValor(QStringLiteral("1234567L"));
    EXPECT_EQ(n.strValor(), QStringLiteral("1234567L"));
    EXPECT_EQ(n.intError(), 2);
    n.setBooAutoFormato(true);
    EXPECT_EQ(n.strValor(), QStringLiteral("1234567L")) << "the setting alone analyses nothing";
}
