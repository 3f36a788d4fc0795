// The bank account, fixed number and intra-community VAT number checks.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "validators/ClsValNifIntra.h"
#include "validators/clsValBanco.h"
#include "validators/clsValNumFijo.h"

using validators::clsValBanco;
using validators::ClsValNifIntra;
using validators::clsValNumFijo;

// The first control digit covers bank and branch, the second the account. Each figure is
// multiplied by the weight of its place (4 8 5 10 9 7 3 6 for the first, 1 2 4 8 5 10 9 7 3 6 for
// the second), and the control digit is 11 less the remainder of the sum by 11. For 1234 5678 the
// sum is 231, remainder 0, so 11, written 0; for 1234567890 it is 280, remainder 5, so 6: together
// 06.
TEST(ValBanco, CaseTable) {
    struct Caso {
        const char16_t *entidad, *sucursal, *dc, *cuenta;
        bool correcto;
    };
    // 60 swaps the digits, 07 spoils only the second and 16 only the first, so both are shown to
    // count. In the last row the 1 stays in fourth place, weight 8, and gives 11 - 8 = 3; in
    // 0000000001 it stands tenth, weight 6, and gives 5.
    const Caso casos[] = {
        {u"1234", u"5678", u"06", u"1234567890", true},
        {u"1234", u"5678", u"6", u"1234567890", true},
        {u"1234", u"5678", u"60", u"1234567890", false},
        {u"1234", u"5678", u"07", u"1234567890", false},
        {u"1234", u"5678", u"16", u"1234567890", false},
        {u"0000", u"0000", u"00", u"0000000000", false},  // right by the computation, zero all the same
        {u"0", u"5678", u"06", u"1234567890", false},
        {u"1234", u"5678", u"06", u"0", false},
        // Control digit 10 is written 1, 11 is written 0.
        {u"0001", u"0000", u"15", u"0000000001", true},
        {u"0001", u"0000", u"05", u"0000000001", false},
        {u"2100", u"0418", u"45", u"0200051332", true},
        {u"0049", u"1500", u"05", u"1234567892", true},
        {u"12", u"5678", u"", u"1234567890", false},
        // Only leading digits count towards the value: a sign or a decimal
        // point ends them, so these codes are 0 even with the digits the
        // computation gives; blanks between digits are passed over.
        {u"-1", u"5678", u"66", u"1234567890", false},
        {u"0.5x", u"5678", u"66", u"1234567890", false},
        {u"1234", u"5678", u"00", u"-1", false},
        {u"0001", u"0000", u"13", u"00 1", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.entidad).toStdString() + " " +
                     QString::fromUtf16(c.dc).toStdString());
        // A new checker for each row, so no part is left over from the row before.
        clsValBanco b;
        b.setStrCuenta(QString::fromUtf16(c.cuenta));
        b.setStrDC(QString::fromUtf16(c.dc));
        b.setStrSucursal(QString::fromUtf16(c.sucursal));
        b.setStrEntidad(QString::fromUtf16(c.entidad));
        EXPECT_EQ(b.booValidar(), c.correcto);
    }
}

TEST(ValBanco, PartsArePaddedAsTheirPatterns) {
    clsValBanco b;
    EXPECT_FALSE(b.booValidar()) << "a new checker holds zeros";
    EXPECT_EQ(b.strCuenta(), QStringLiteral("0000000000"));
    b.setStrEntidad(QStringLiteral("12"));
    EXPECT_EQ(b.strEntidad(), QStringLiteral("0012"));
    b.setStrDC(QStringLiteral("6"));
    EXPECT_EQ(b.strDC(), QStringLiteral("06"));
    b.setStrCuenta(QStringLiteral("00123"));
    EXPECT_EQ(b.strCuenta(), QStringLiteral("0000000123"));
    b.setStrCuenta(QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(b.strCuenta(), QStringLiteral("123456789012345678901234")) << "long numbers keep every digit";
    b.setStrSucursal(QStringLiteral("12A4"));
    // Text that is not a number is kept as typed, without padding.
    EXPECT_EQ(b.strSucursal(), QStringLiteral("12A4"));
    b.setStrSucursal(QString());
    EXPECT_EQ(b.strSucursal(), QString());
    b.setStrSucursal(QStringLiteral("-5"));
    // The sign goes before the four padded digits, making five characters. That is why bank -1
    // needs a 6 in the table above: the eight places read are -0001567, their sum is 104,
    // remainder 5, and 11 - 5 = 6.
    EXPECT_EQ(b.strSucursal(), QStringLiteral("-0005"));

    // A five-digit bank code keeps its five digits; the first check then
    // reads only three digits of the branch.
    clsValBanco c;
    c.setStrEntidad(QStringLiteral("12345"));
    EXPECT_EQ(c.strEntidad(), QStringLiteral("12345"));
    c.setStrSucursal(QStringLiteral("6789"));
    c.setStrCuenta(QStringLiteral("1234567890"));
    // Bank and branch read as 12345678: the same digits as 1234 5678.
    c.setStrDC(QStringLiteral("06"));
    // The 9 of the branch falls outside the eight places weighed, so the sum is again 231.
    EXPECT_TRUE(c.booValidar());
}

TEST(ValNumFijo, CaseTableWithAutoFormat) {
    // `letra` is the letter worked out from the digits, not the one typed, and stays empty when
    // the format is wrong. `error` speaks of the format alone: 1234567E has 0 there and is still
    // refused, because its letter would be A.
    struct Caso {
        const char16_t *entrada, *guardado;
        bool formato;
        const char16_t* letra;
        bool correcto;
        const char16_t* tipo;
        int error;
    };
    // Formatting trims blanks, turns letters to capitals and fills the digits up to seven, after
    // the X if there is one. A lone X ends with eight zeros: the last stands in the letter's
    // place, so the format is right but the value is refused, the letter being V. 12345 is padded
    // too, but has no letter and gives code 2.
    const Caso casos[] = {
        {u"1234567A", u"1234567A", true, u"A", true, u"", 0},
        {u"1234567E", u"1234567E", true, u"A", false, u"", 0},
        {u"0000000V", u"0000000V", true, u"V", true, u"", 0},
        {u" x1234567a ", u"X1234567A", true, u"A", true, u"X", 0},
        {u"123j", u"0000123J", true, u"J", true, u"", 0},
        {u"x123j", u"X0000123J", true, u"J", true, u"X", 0},
        {u"1234567", u"1234567", false, u"", false, u"", 2},
        {u"12345678E", u"12345678E", false, u"", false, u"", 1},
        {u"XA234567E", u"XA234567E", false, u"", false, u"", 5},
        {u"X", u"X00000000", true, u"V", false, u"X", 0},
        {u"12345", u"0012345", false, u"", false, u"", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.entrada).toStdString());
        clsValNumFijo f;
        // Switched on before the value goes in, since the setter is what formats the text it
        // stores.
        f.setBooAutoFormato(true);
        f.setStrValor(QString::fromUtf16(c.entrada));
        EXPECT_EQ(f.strValor(), QString::fromUtf16(c.guardado));
        EXPECT_EQ(f.booFmtCorrecto(), c.formato);
        EXPECT_EQ(f.strLetraControl(), QString::fromUtf16(c.letra));
        EXPECT_EQ(f.booValCorrecto(), c.correcto);
        EXPECT_EQ(f.strTipo(), QString::fromUtf16(c.tipo));
        EXPECT_EQ(f.intError(), c.error);
    }
}

TEST(ValNumFijo, WithoutAutoFormatAndReassigning) {
    clsValNumFijo f;
    f.setStrValor(QStringLiteral("123J"));
    EXPECT_EQ(f.strValor(), QStringLiteral("123J"));
    // With formatting on, the same number becomes 0000123J and is accepted; as typed it is too
    // short.
    EXPECT_EQ(f.intError(), 2);
    f.setBooAutoFormato(true);
    f.setStrValor(QStringLiteral("1234567E"));
    // Setting the same value twice must leave the same answer: a good format with the wrong
    // letter.
    f.setStrValor(QStringLiteral("1234567E"));
    EXPECT_FALSE(f.booValCorrecto());
    EXPECT_EQ(f.intError(), 0);
    f.setStrValor(QStringLiteral("X1234567A"));
    EXPECT_EQ(f.strTipo(), QStringLiteral("X"));
    f.setBooAutoFormato(false);
    // This text begins with X as well, yet reports no type, unlike the lone X that formatting
    // completes in the table above.
    f.setStrValor(QStringLiteral("XA"));
    EXPECT_EQ(f.strTipo(), QString()) << "cleared before each analysis";
}

// What counts is the country's length and where letters may stand; plain runs such as 123456789
// pass.
TEST(ValNifIntra, LengthsPerState) {
    struct Caso {
        const char16_t *codigo, *numero;
        bool correcto;
    };
    // Some rows give one text to two countries: 12345678B012 is good for NL but not for SE, which
    // wants twelve digits, and 1234567A is good for IE but not for MT. Others walk the lengths: CZ
    // takes 8, 9 or 10 digits and not 11, GB takes 5, 9 or 12 characters and not 8. The country
    // code must be in capitals, and ES is refused even with nine characters.
    const Caso casos[] = {
        {u"DE", u"123456789", true},
        {u"DE", u"12345678A", false},
        {u"DE", u"12345678", false},
        {u" DE ", u" 123456789 ", true},
        {u"FR", u"AB123456789", true},
        {u"FR", u"AB12345678", false},
        {u"GB", u"ABCDE", true},
        {u"GB", u"123456789", true},
        {u"GB", u"GD123456789X", true},
        {u"GB", u"12345678", false},
        {u"CZ", u"12345678", true},
        {u"CZ", u"123456789", true},
        {u"CZ", u"1234567890", true},
        {u"CZ", u"12345678901", false},
        {u"NL", u"12345678B012", true},
        {u"SE", u"12345678B012", false},
        {u"SE", u"123456789012", true},
        {u"DK", u"12345678", true},
        {u"MT", u"1234567A", false},
        {u"IE", u"1234567A", true},
        {u"AT", u"U12345678", true},
        {u"CY", u"12345678L", true},
        {u"SK", u"1234567890", true},
        {u"LT", u"123456789012", true},
        {u"LT", u"1234567890", false},
        {u"PL", u"1234567890", true},
        {u"IT", u"12345678901", true},
        {u"LV", u"1234567890A", false},
        {u"ES", u"12345678Z", false},
        {u"", u"123456789", false},
        {u"de", u"123456789", false},
        {u"DK", u"", false},
        {u"FR", u"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.codigo).toStdString() + " " +
                     QString::fromUtf16(c.numero).toStdString());
        ClsValNifIntra v;
        v.setStrCodPais(QString::fromUtf16(c.codigo));
        v.setStrNifIntraComunitario(QString::fromUtf16(c.numero));
        EXPECT_EQ(v.booValidarNifIntracomunitario(), c.correcto);
    }
    ClsValNifIntra nuevo;
    // A new object starts with a country but no number, so it is refused like the DK row with an
    // empty number.
    EXPECT_EQ(nuevo.strCodPais(), QStringLiteral("DK"));
    EXPECT_FALSE(nuevo.booValidarNifIntracomunitario());
    nuevo.setStrCodPais(QStringLiteral(" de"));
    // Blanks are dropped only for the check: the row with " DE " passes, while the getter gives
    // back the text as it was set.
    EXPECT_EQ(nuevo.strCodPais(), QStringLiteral(" de")) << "stored unchanged";
}
