/*
 * Checks the text helpers of BFG_STR, which split, list, justify and search texts, and the key
 * lookup and emptying of BFG_COL. DescomponerCadena fills a collection that the tests flatten into
 * a string list for comparison. It reports a repeated key through a message box, so its tests
 * install a recorder first and count the boxes. The lookup test also proves that asking for a key
 * leaves items, order and keys untouched.
 */
#include <gtest/gtest.h>

#include "common/BFG_COL.h"
#include "common/BFG_STR.h"
#include "platform/Messages.h"

using namespace common;

namespace {
// Copies the items in collection order and leaves the keys out, so keys need checks of their own.
QStringList itemsOf(const plat::Collection<QString>& c) {
    QStringList out;
    for (const auto& s : c) out << s;
    return out;
}
}  // namespace

// Only an empty text gives false. Without a separator in it, the whole text goes to the first
// part, the rest is empty and the result is still true.
TEST(BFG_STR, DividirCadenaSplitsAtTheFirstSeparator) {
    struct Case {
        QString text, separator, first, rest;
        bool result;
    } cases[] = {
        {u"a|b|c"_qs, u""_qs, u"a"_qs, u"b|c"_qs, true},        // empty separator means "|"
        {u"a;b,c;d"_qs, u";,"_qs, u"a"_qs, u"b,c;d"_qs, true},  // only the first character counts
        {u"|abc"_qs, u"|"_qs, u""_qs, u"abc"_qs, true},
        {u"abc|"_qs, u"|"_qs, u"abc"_qs, u""_qs, true},
        {u""_qs, u"|"_qs, u""_qs, u""_qs, false},
        {u"abc"_qs, u","_qs, u"abc"_qs, u""_qs, true},
        {u"aXb"_qs, u"x"_qs, u"aXb"_qs, u""_qs, true},  // exact comparison
    };
    for (const auto& c : cases) {
        // The junk must be overwritten even when a part is empty or the result is false.
        QString first = u"junk"_qs, rest = u"junk"_qs;
        EXPECT_EQ(BFG_STR::DividirCadena(c.text, c.separator, first, rest), c.result) << c.text.toStdString();
        EXPECT_EQ(first, c.first) << c.text.toStdString();
        EXPECT_EQ(rest, c.rest) << c.text.toStdString();
    }
    QString first, rest;
    // The last argument trims both parts; the table above runs without it.
    EXPECT_TRUE(BFG_STR::DividirCadena(u" a | b "_qs, u"|"_qs, first, rest, true));
    EXPECT_EQ(first, u"a"_qs);
    EXPECT_EQ(rest, u"b"_qs);
}

TEST(BFG_STR, DividirCadenaHasNoLengthLimit) {
    // 40000 characters exceed 32767, the highest signed 16-bit value, so a length or position kept
    // in 16 bits would fail here.
    QString longText = QString(40000, QLatin1Char('x')) + u"|tail"_qs;
    QString first, rest;
    EXPECT_TRUE(BFG_STR::DividirCadena(longText, u"|"_qs, first, rest));
    EXPECT_EQ(first.size(), 40000);
    EXPECT_EQ(rest, u"tail"_qs);
}

// Leading and inner empty parts count as items, but a separator at the very end adds none: "A,B,"
// gives two. A minimum above the number of parts is reached with empty items, so "A,B" with 4
// gives A, B and two blanks.
TEST(BFG_STR, DescomponerCadenaBreaksAListIntoItems) {
    plat::ScopedRecordingMessages msgs;
    struct Case {
        QString text;
        int16_t minimum;
        bool trim;
        QStringList items;
    } cases[] = {
        {u"A,B,,C"_qs, 0, false, {u"A"_qs, u"B"_qs, u""_qs, u"C"_qs}},
        {u"A,B,"_qs, 0, false, {u"A"_qs, u"B"_qs}},
        {u",A"_qs, 0, false, {u""_qs, u"A"_qs}},
        {u""_qs, 3, false, {u""_qs, u""_qs, u""_qs}},
        {u"A,B"_qs, 4, false, {u"A"_qs, u"B"_qs, u""_qs, u""_qs}},
        {u"A , B"_qs, 0, true, {u"A"_qs, u"B"_qs}},
        {u"A , B"_qs, 0, false, {u"A "_qs, u" B"_qs}},
        {u"A,   "_qs, 0, true, {u"A"_qs}},  // a rest of blanks ends the splitting
    };
    for (const auto& c : cases) {
        plat::Collection<QString> parts;
        parts.add(u"old"_qs, u"OLD"_qs);  // emptied first
        BFG_STR::DescomponerCadena(c.text, u","_qs, parts, c.minimum, c.trim);
        EXPECT_EQ(itemsOf(parts), c.items) << c.text.toStdString();
        // Without the last argument the items go in unkeyed, so looking up "A" fails even when an
        // item holds that text.
        EXPECT_FALSE(parts.contains(u"A"_qs));
    }
    EXPECT_TRUE(msgs->shown.empty());
}

// Keys ignore case, so the "a" of "A,B,a" collides with "A": the first stays, the repeat is left
// out and one box tells of it.
TEST(BFG_STR, DescomponerCadenaKeyedLeavesOutRepeatedParts) {
    plat::ScopedRecordingMessages msgs;
    plat::Collection<QString> parts;
    BFG_STR::DescomponerCadena(u"A,B,a"_qs, u","_qs, parts, 0, false, true);
    EXPECT_EQ(itemsOf(parts), (QStringList{u"A"_qs, u"B"_qs}));
    EXPECT_EQ(parts(u"A"_qs), u"A"_qs);
    EXPECT_EQ(parts(u"b"_qs), u"B"_qs);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, u"Funciones generales de cadenas de caracteres:DescomponerCadena"_qs);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::Information);

    // Empty parts and the fill cannot be keys: they go in unkeyed.
    BFG_STR::DescomponerCadena(u"X,,Y"_qs, u","_qs, parts, 5, false, true);
    EXPECT_EQ(itemsOf(parts), (QStringList{u"X"_qs, u""_qs, u"Y"_qs, u""_qs, u""_qs}));
    // The recorder was not cleared, so a count still at one proves that the repeated empty items
    // raised no further box.
    EXPECT_EQ(msgs->shown.size(), 1u);
}

// Numbers lose their sign and are filled with zeros, texts with blanks. In the rows that are too
// long, the right-aligned number keeps its last digits, "123456" giving "3456", and the
// left-aligned text its first letters. Centring puts the odd blank on the right: three spare
// places become one before and two after.
TEST(BFG_STR, StrJustificarFitsTextsAndNumbers) {
    using namespace BFG_STR;
    struct Case {
        QString text;
        int16_t kind, alignment;
        int32_t length;
        QString expected;
    } cases[] = {
        {u"-12"_qs, TipoNumero, AlinearDerecha, 5, u"00012"_qs},
        {u"-12"_qs, TipoNumero, AlinearIzquierda, 5, u"12000"_qs},
        {u" + 7"_qs, TipoNumero, AlinearDerecha, 3, u"007"_qs},
        {u"123456"_qs, TipoNumero, AlinearDerecha, 4, u"3456"_qs},
        {u"ABCDEF"_qs, TipoTexto, AlinearIzquierda, 4, u"ABCD"_qs},
        {u"AB"_qs, TipoTexto, Centrar, 5, u" AB  "_qs},
        {u"AB"_qs, TipoTexto, Centrar, 4, u" AB "_qs},
        {u"AB CD"_qs, TipoTexto, AlinearIzquierda, 3, u"AB "_qs},  // cut, trimmed, filled again
        {u"AB"_qs, TipoTexto, 99, 5, u"AB"_qs},                    // unknown alignment: no fill
        {u"  AB  "_qs, TipoTexto, AlinearDerecha, 4, u"  AB"_qs},
        {u"ABC"_qs, TipoTexto, AlinearIzquierda, 0, u""_qs},
        {u"-"_qs, TipoNumero, AlinearDerecha, 2, u"00"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strJustificar(c.text, c.kind, c.alignment, c.length), c.expected)
            << c.text.toStdString() << " " << c.alignment << " " << c.length;
}

// Positions count from 1 at the start of the text although the search runs from the end: the last
// backslash is the fifth character. Case matters, and an empty or absent search text gives 0.
TEST(BFG_STR, StrBurcarCaracterDesdeElFinal) {
    EXPECT_EQ(BFG_STR::strBurcarCaracterDesdeElFinal(u"C:\\A\\B.TXT"_qs, u"\\"_qs), 5);
    EXPECT_EQ(BFG_STR::strBurcarCaracterDesdeElFinal(u"C:\\A\\B.TXT"_qs, u".TXT"_qs), 7);
    EXPECT_EQ(BFG_STR::strBurcarCaracterDesdeElFinal(u"C:\\A\\B.TXT"_qs, u""_qs), 0);
    EXPECT_EQ(BFG_STR::strBurcarCaracterDesdeElFinal(u"C:\\A\\B.TXT"_qs, u"t"_qs), 0);
}

// The key is trimmed and compared without case. The count, keys and second item are read again
// because a lookup must not alter the collection.
TEST(BFG_COL, BooExisteClaveLeavesTheCollectionAsItWas) {
    plat::Collection<QString> c;
    c.add(u"uno"_qs, u"K_ABC"_qs);
    c.add(u"dos"_qs);
    EXPECT_TRUE(BFG_COL::booExisteClave(u"  k_abc "_qs, c));
    EXPECT_FALSE(BFG_COL::booExisteClave(u"K_XYZ"_qs, c));
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.keys(), (QStringList{u"K_ABC"_qs, u""_qs}));
    EXPECT_EQ(c(2), u"dos"_qs);

    // Emptying has to release the keys too, or the old one would still be found.
    BFG_COL::VaciarColeccion(c);
    EXPECT_EQ(c.count(), 0);
    EXPECT_FALSE(BFG_COL::booExisteClave(u"K_ABC"_qs, c));
}
