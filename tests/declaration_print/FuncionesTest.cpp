// The print program's seal and small text rules, in process.
#include <gtest/gtest.h>

#include <QDateTime>
#include <deque>

#include "declaration_print/FuncionesEspecialesObjetos.h"
#include "declaration_print/clsReferencia.h"
#include "declaration_print/clsValidaciones182.h"
#include "platform/Codec.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

using namespace declaration_print;

// ---- Run seal ----

namespace {

// Draws from a list, then 0.
clsReferencia::Generador sorteos(std::deque<double> valores) {
    auto cola = std::make_shared<std::deque<double>>(std::move(valores));
    return [cola] {
        if (cola->empty()) return 0.0;
        const double v = cola->front();
        cola->pop_front();
        return v;
    };
}

}  // namespace

TEST(RunSeal, DefaultValuesAreThirteenCharactersAfterThePrefix) {
    clsReferencia r;
    const QString a = r.strValor(), b = r.strValor();
    for (const QString& v : {a, b}) {
        ASSERT_EQ(v.size(), 13);
        EXPECT_TRUE(v.startsWith(u"OZK "_qs));
        for (QChar c : v.mid(4)) EXPECT_TRUE((c >= u'A' && c <= u'V') || c.isDigit()) << v.toStdString();
    }
}

TEST(RunSeal, LengthAndPrefixFollowTheirRules) {
    clsReferencia r;
    r.setIntLongitud(10);
    EXPECT_EQ(r.strValor().size(), 13);
    r.setIntLongitud(15);
    EXPECT_EQ(r.strValor().size(), 15);
    r.setStrPrefijo(u"AB"_qs);
    EXPECT_TRUE(r.strValor().startsWith(u"AB  "_qs));
    r.setStrPrefijo(u"ABCDEF"_qs);
    EXPECT_TRUE(r.strValor().startsWith(u"ABCD"_qs));
    r.setStrPrefijo(QString());
    EXPECT_TRUE(r.strValor().startsWith(u"ABCD"_qs));
}

TEST(RunSeal, EachClockPartMapsThroughItsDraw) {
    clsReferencia r;
    r.setReloj([] { return QDateTime(QDate(2004, 7, 25), QTime(13, 45, 30)); });
    // Draw order: year, month, day, hour, minute, second (odd: a letter, even:
    // a digit), then for each filler a, b.
    r.setGenerador(sorteos({0.1, 0.0, 0.1, 0.0, 0.1, 0.0,  // year odd, month even ...
                            0.123, 0.77,                     // filler: b 7 -> digit of a
                            0.5, 0.11, 0.3,                  // b 1 -> random of a=500, odd
                            0.999, 0.01, 0.0}));             // b 1 -> random of a=999, even
    const QString v = r.strValor();
    EXPECT_EQ(v.left(4), u"OZK "_qs);
    EXPECT_EQ(v.at(4), QChar(u'9'));            // second 30: even draw, '9' - 0
    EXPECT_EQ(v.at(5), QChar(u'6'));            // hour 13: even draw, '9' - 3
    EXPECT_EQ(v.at(6), QChar(u'A' + 3));        // day 25: odd draw, 'A' + 25 mod 22
    EXPECT_EQ(v.at(7), QChar(u'2'));            // month 7: even draw, '9' - 7
    EXPECT_EQ(v.at(8), QChar(u'A' + 1));        // minute 45: odd draw, 'A' + 45 mod 22
    EXPECT_EQ(v.at(9), QChar(u'C'));            // year 2004: odd draw, 'A' + 2
    EXPECT_EQ(v.at(10), QChar(u'3'));           // a 123, b 7: '0' + 3
    EXPECT_EQ(v.at(11), QChar(u'A' + 16));      // a 500, odd draw: 'A' + 500 mod 22
    EXPECT_EQ(v.at(12), QChar(u'0'));           // a 999, draw 0 even: '9' - 9
}

// ---- Small text rules ----

TEST(TextRules, AddressPartsJoinWithinTwentyThreeCharacters) {
    namespace F = FuncionesEspecialesObjetos;
    EXPECT_EQ(F::strAnadirDomicilio(QString(), u"AVLARGA"_qs, QString(), true), u"AVLARGA"_qs);
    EXPECT_EQ(F::strAnadirDomicilio(u"AVLARGA 12"_qs, u"01234"_qs, u","_qs, false), u"AVLARGA 12,01234"_qs);
    EXPECT_EQ(F::strAnadirDomicilio(u"AVLARGA 12,01234"_qs, u"VILLAURDA"_qs, u","_qs, true),
              u"AVLARGA 12,01234,VILLAU"_qs);
    EXPECT_EQ(F::strAnadirDomicilio(u"AVLARGA 12,01234"_qs, u"VILLAURDA"_qs, u","_qs, false),
              u"AVLARGA 12,01234"_qs);
    // A cut ending in "," loses it.
    EXPECT_EQ(F::strAnadirDomicilio(u"ABCDEFGHIJKLMNOPQRSTUV"_qs, u"X"_qs, u","_qs, true),
              u"ABCDEFGHIJKLMNOPQRSTUV"_qs);
    EXPECT_EQ(F::strAnadirDomicilio(QString(), QString(26, u'A'), QString(), true), QString(23, u'A'));
}

TEST(TextRules, AmountTextsGetTheirPoint) {
    namespace F = FuncionesEspecialesObjetos;
    EXPECT_EQ(F::strConvertirValorFIC(u"IMPORTE"_qs, u"12"_qs), u".12"_qs);
    EXPECT_EQ(F::strConvertirValorFIC(u" importe "_qs, u"0012345"_qs), u"00123.45"_qs);
    EXPECT_EQ(F::strConvertirValorFIC(u"TEXTO"_qs, u"12"_qs), u"12"_qs);
}

TEST(TextRules, HundredthsBecomeUnitsAsThroughTheirDouble) {
    namespace F = FuncionesEspecialesObjetos;
    // Whole hundredths up to the exact range's ends, and amounts outside it.
    const int64_t casos[] = {0,           1,           -1,          5,           99,          12345,
                             -12345,      1000000007,  99999999999, 922337203685477LL,
                             9999999999999LL, -9999999999999LL, 10000000000000LL, -10000000000000LL,
                             10000000000001LL, 123456789012345LL};
    for (const int64_t c : casos) {
        const plat::Amount centesimas = plat::Amount::fromUnits(c);
        EXPECT_EQ(F::curCentesimasAUnidades(centesimas).raw(),
                  plat::Amount::fromDouble(centesimas.toDouble() / 100.0).raw())
            << c;
    }
    // And a spread of whole hundredths over the exact range.
    uint64_t x = 88172645463325252ULL;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        const int64_t c = int64_t(x % 20000000000001ULL) - 10000000000000LL;
        const plat::Amount centesimas = plat::Amount::fromUnits(c);
        ASSERT_EQ(F::curCentesimasAUnidades(centesimas).raw(),
                  plat::Amount::fromDouble(centesimas.toDouble() / 100.0).raw())
            << c;
    }
    for (const int64_t raw : {int64_t(1), int64_t(-5), int64_t(123456789), int64_t(50)})
        EXPECT_EQ(F::curCentesimasAUnidades(plat::Amount::fromRaw(raw)).raw(),
                  plat::Amount::fromDouble(plat::Amount::fromRaw(raw).toDouble() / 100.0).raw())
            << raw;
}
