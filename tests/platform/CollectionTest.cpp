/*
 * Checks plat::Collection, an ordered list with positions from 1 and optional keys compared
 * without regard to case, then the typed plat::Value and the message services. Collections can
 * share one set of keys while holding their own values, so many cases change one collection and
 * check that its relatives stayed as they were. Key comparison is held against foldReference, and
 * long random runs against the plain Modelo. A change to folding, removal or key sharing should
 * keep both comparisons passing.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/Collection.h"
#include "platform/Value.h"

using plat::Collection;

TEST(Collection, KeysIgnoreCaseButKeepBlanks) {
    Collection<int> c;
    c.add(1, QStringLiteral("Nif"));
    c.add(2, QStringLiteral(" nif"));
    // An item without a key still takes a position but can't be reached by a lookup.
    c.add(3);  // unkeyed items mix with keyed ones
    c.add(4, QStringLiteral("Málaga"));
    EXPECT_EQ(c.count(), 4);
    struct Case {
        const char16_t* key;
        int expected;  // 0: absent
    } cases[] = {{u"NIF", 1},    {u"nif", 1},    {u" NIF", 2},   {u"nif ", 0},
                 {u"MÁLAGA", 4}, {u"málaga", 4}, {u"MALAGA", 0}};
    for (const auto& k : cases) {
        QString key = QString::fromUtf16(k.key);
        const int* p = c.find(key);
        // For an absent key find answers with a null pointer while item throws, so callers choose
        // between testing and catching.
        if (k.expected == 0) {
            EXPECT_EQ(p, nullptr) << key.toStdString();
            EXPECT_THROW(c.item(key), plat::Error);
        } else {
            ASSERT_NE(p, nullptr) << key.toStdString();
            EXPECT_EQ(*p, k.expected);
        }
    }
}

TEST(Collection, UsedKeyFailsAndLeavesItemsAlone) {
    Collection<int> c;
    c.add(1, QStringLiteral("A"));
    EXPECT_THROW(c.add(2, QStringLiteral("a")), plat::Error);
    // tryAdd reports the same clash as false instead of throwing, and neither form changes the
    // count.
    EXPECT_FALSE(c.tryAdd(2, QStringLiteral("A")));
    EXPECT_EQ(c.count(), 1);
    try {
        c.add(3, QStringLiteral("A"));
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.number(), plat::err::KeyInUse);
    }
}

TEST(Collection, PositionsAreOneBasedAndRemovalClosesTheGap) {
    Collection<QString> c;
    for (auto k : {u"a", u"b", u"c", u"d"}) c.add(QString::fromUtf16(k).toUpper(), QString::fromUtf16(k));
    // With four items, 0 and 5 are the nearest positions outside the range.
    EXPECT_THROW(c.item(0), plat::Error);
    EXPECT_THROW(c.item(5), plat::Error);
    // Removing b moves c to 2 and d to 3, and key lookups must follow the move.
    c.remove(2);
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.item(2), QStringLiteral("C"));
    EXPECT_EQ(c.item(QStringLiteral("d")), QStringLiteral("D"));
    EXPECT_EQ(c.indexOf(QStringLiteral("d")), 3);
    EXPECT_FALSE(c.contains(QStringLiteral("b")));
    c.add(QStringLiteral("B2"), QStringLiteral("b"));  // a removed key is free again
    // Z takes position 1 and shifts the rest, giving z, a, c, d, b, so b is now at 5.
    c.insertBefore(1, QStringLiteral("Z"), QStringLiteral("z"));
    EXPECT_EQ(c.item(1), QStringLiteral("Z"));
    EXPECT_EQ(c.item(QStringLiteral("a")), QStringLiteral("A"));
    EXPECT_EQ(c.indexOf(QStringLiteral("b")), 5);
    c.remove(QStringLiteral("z"));
    EXPECT_EQ(c.keys(), (QStringList{u"a"_qs, u"c"_qs, u"d"_qs, u"b"_qs}));
    EXPECT_THROW(c.remove(QStringLiteral("z")), plat::Error);
}

TEST(Collection, NestedItemsAreSharedByReference) {
    auto inner = plat::newCollection<plat::Value>();
    inner->add(plat::Value(QStringLiteral("x")), QStringLiteral("CAMPO"));
    Collection<plat::Value> outer;
    outer.add(plat::Value(inner), QStringLiteral("K_1"));
    // The outer item holds a shared pointer to the inner collection. What is added through this
    // second pointer therefore shows up in inner, which then counts 2.
    auto again = outer.item(QStringLiteral("k_1")).objectAs<Collection<plat::Value>>();
    again->add(plat::Value(int32_t(5)), QStringLiteral("VALOR"));
    EXPECT_EQ(inner->count(), 2);
    EXPECT_EQ(inner->item(QStringLiteral("valor")).i32(), 5);
}

// The fold the collection has always compared keys under.
static QString foldReference(const QString& k) {
    return k.normalized(QString::NormalizationForm_C).toCaseFolded();
}

TEST(Collection, KeysFoldAsTheyAlwaysDid) {
    // Plain ASCII keys take a short way; every other key the full fold. Both
    // must give the fold of old, and keys that fold alike are one key.
    struct Case {
        const char16_t* a;
        const char16_t* b;
        bool oneKey;
    } cases[] = {
        {u"NIF", u"nif", true},
        {u"K_103", u"k_103", true},
        {u"Nif", u"nIF", true},
        {u" NIF", u"NIF", false},        // leading blank kept
        {u"NIF ", u"NIF", false},        // trailing blank kept
        {u"NIF  X", u"nif  x", true},    // inner blanks kept as they are
        {u"Málaga", u"MÁLAGA", true},
        {u"Málaga", u"málaga", true},
        {u"Ma\u0301laga", u"Málaga", true},  // decomposed accent composes first
        {u"Málaga", u"Malaga", false},     // an accent still tells letters apart
        {u"AÑO", u"año", true},
        {u"AÑO", u"ANO", false},
        {u"ÇÜÉ", u"çüé", true},
        {u"ZUBİA", u"zubia", false},     // dotted capital I is not plain I
        {u"\u212A", u"k", true},        // Kelvin sign composes to K
        {u"\u212A_1", u"K_1", true},
        {u"STRASSE", u"straße", false},  // simple folding: ß stays ß
        {u"\u1E9E", u"ß", true},          // capital sharp s folds to ß
        {u"ΣΟΦΙΑ", u"σοφια", true},
        {u"@[`{", u"@[`{", true},        // the neighbours of A-Z and a-z are no letters
        {u"@", u"`", false},
        {u"[", u"{", false},
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        EXPECT_EQ(plat::foldKey(a), foldReference(a)) << a.toStdString();
        EXPECT_EQ(plat::foldKey(b), foldReference(b)) << b.toStdString();
        // Checks the table itself: the reference fold must agree with the expected answer before
        // the collection is judged by it.
        EXPECT_EQ(foldReference(a) == foldReference(b), c.oneKey) << a.toStdString() << " / " << b.toStdString();
        // The same answer from a small collection (found by a scan) and a
        // large one (found by its hash table).
        for (int relleno : {0, 40}) {
            // The filler keys R0 to R39 match none of the table's keys, so they change the size
            // and nothing else, and a lands at relleno + 1.
            Collection<int> col;
            for (int i = 0; i < relleno; ++i) col.add(-i, QStringLiteral("R%1").arg(i));
            col.add(7, a);
            EXPECT_EQ(col.contains(b), c.oneKey) << a.toStdString() << " / " << b.toStdString();
            // Has to come after the contains check, because it adds b when b is a different key.
            EXPECT_EQ(col.tryAdd(8, b), !c.oneKey);
            EXPECT_EQ(col.indexOf(a), relleno + 1);
            // A KeyProbe built from the key must find the same item as the text itself.
            EXPECT_TRUE(col.contains(plat::KeyProbe(a)));
        }
    }
}

// A plain model of the collection, against which long random runs of
// changes are checked: every position, key and lookup must agree.
namespace {
// Keeps key and value pairs in order and searches them from the front, folding both sides at each
// step. It is slow but has no index that could go stale. An empty key marks an unkeyed item.
struct Modelo {
    std::vector<std::pair<QString, int>> items;
    int indexOf(const QString& k) const {
        // Unkeyed items don't clash with each other, so an empty key counts as absent and can be
        // added again and again.
        if (k.isEmpty()) return 0;
        for (size_t i = 0; i < items.size(); ++i)
            if (!items[i].first.isEmpty() && foldReference(items[i].first) == foldReference(k))
                return static_cast<int>(i) + 1;
        return 0;
    }
};

// Compares count, positions, iteration order and the lookup of each known key. It must return void
// because the ASSERT macros leave by a plain return, which ends this function but not the test
// that called it.
void comparar(const Collection<int>& c, const Modelo& m, const std::vector<QString>& claves) {
    ASSERT_EQ(c.count(), static_cast<int>(m.items.size()));
    for (int i = 1; i <= c.count(); ++i) {
        ASSERT_EQ(c.item(i), m.items[i - 1].second) << "position " << i;
        ASSERT_EQ(c.keyAt(i), m.items[i - 1].first) << "position " << i;
    }
    int n = 0;
    for (int v : c) ASSERT_EQ(v, m.items[n++].second);
    for (const QString& k : claves) {
        // Looks up absent keys as well, which catches a removed key that still leads to an item.
        ASSERT_EQ(c.indexOf(k), m.indexOf(k)) << k.toStdString();
        const int* p = c.find(k);
        ASSERT_EQ(p != nullptr, m.indexOf(k) != 0);
        if (p) {
            ASSERT_EQ(*p, m.items[m.indexOf(k) - 1].second);
        }
    }
}
}  // namespace

TEST(Collection, AgreesWithAPlainModelThroughRandomChanges) {
    std::vector<QString> claves;
    // Sixty K_ keys plus spellings that fold onto one another, such as K_1 with k_1 or the Kelvin
    // sign with k. Adds thus clash often, and the refusal path is exercised along with the rest.
    for (int i = 0; i < 60; ++i) claves.push_back(QStringLiteral("K_%1").arg(i));
    for (const char16_t* k : {u"Málaga", u"MÁLAGA", u"año", u"AÑO", u"\u212A", u"k", u" K_1", u"k_1"})
        claves.push_back(QString::fromUtf16(k));
    claves.push_back(QString());  // unkeyed

    // The seed is fixed and the numbers are reduced by a plain modulo, so a failing round and step
    // come back the same on the next run. Library distributions may differ between platforms.
    std::mt19937 azar(2004);
    // Gives 0 to n - 1. n must be above zero, which is why the cases below leave early on an empty
    // collection.
    auto uno = [&](int n) { return static_cast<int>(azar() % static_cast<unsigned>(n)); };
    for (int ronda = 0; ronda < 10; ++ronda) {
        Collection<int> c;
        Modelo m;
        Collection<int> copia;
        Modelo modeloCopia;
        int valor = 0;
        for (int paso = 0; paso < 400; ++paso) {
            const QString k = claves[uno(static_cast<int>(claves.size()))];
            const int n = c.count();
            switch (uno(8)) {
                case 0:
                case 1: {  // add, keyed or not
                    // Asked of the model before the add, since afterwards the key would be found
                    // either way.
                    const bool usada = m.indexOf(k) != 0;
                    EXPECT_EQ(c.tryAdd(++valor, k), !usada);
                    if (!usada) m.items.emplace_back(k, valor);
                    break;
                }
                case 2: {  // insert anywhere
                    if (m.indexOf(k) != 0) {
                        // The key is in use, so the insert must throw. The comparison after the
                        // step shows that the failed call changed nothing.
                        EXPECT_THROW(c.insertBefore(1, 0, k), plat::Error);
                        break;
                    }
                    // Ranges from 1 to n + 1, where n + 1 inserts after the last item and is the
                    // sole choice when the collection is empty.
                    const int p = uno(n + 1) + 1;
                    c.insertBefore(p, ++valor, k);
                    m.items.insert(m.items.begin() + (p - 1), {k, valor});
                    break;
                }
                case 3:  // drain from the front
                    // The limit is drawn anew on each pass. At least one item goes if there is
                    // one, and at most six, which moves the front on repeatedly between other
                    // changes.
                    for (int i = 0; i < 1 + uno(6) && !m.items.empty(); ++i) {
                        c.remove(1);
                        m.items.erase(m.items.begin());
                    }
                    break;
                case 4:  // remove anywhere, by position or key
                    if (n == 0) break;
                    // Removal by key needs a key that is present; otherwise a random position is
                    // used, which can also hit unkeyed items.
                    if (uno(2) && m.indexOf(k)) {
                        m.items.erase(m.items.begin() + (m.indexOf(k) - 1));
                        c.remove(k);
                    } else {
                        const int p = uno(n) + 1;
                        c.remove(p);
                        m.items.erase(m.items.begin() + (p - 1));
                    }
                    break;
                case 5: {  // the object manager's write: remove and add again
                    if (n == 0) break;
                    const int p = uno(n) + 1;
                    // moveToEnd returns a reference to the item at its new place, so the addition
                    // has to show at the last position. The model does the same by erasing the
                    // pair and appending it.
                    c.moveToEnd(p) += 1000;
                    auto it = m.items[p - 1];
                    it.second += 1000;
                    m.items.erase(m.items.begin() + (p - 1));
                    m.items.push_back(it);
                    break;
                }
                case 6:  // a copy shares the keys until one side changes them
                    // Replaces the earlier copy, whatever changes it had gone through, so sharing
                    // begins again from the present state of c.
                    copia = c;
                    modeloCopia = m;
                    break;
                case 7:
                    // The copy is empty until case 6 has run on a collection with items. Moving
                    // and then removing an item forces it away from the shared keys while c still
                    // uses them.
                    if (copia.count() > 0) {
                        const int p = uno(copia.count()) + 1;
                        copia.moveToEnd(p);
                        auto it = modeloCopia.items[p - 1];
                        modeloCopia.items.erase(modeloCopia.items.begin() + (p - 1));
                        modeloCopia.items.push_back(it);
                        copia.remove(1);
                        modeloCopia.items.erase(modeloCopia.items.begin());
                    }
                    break;
            }
            ASSERT_NO_FATAL_FAILURE(comparar(c, m, claves)) << "round " << ronda << " step " << paso;
            // Both sides are compared after each step, so a change that leaks from one into the
            // other is caught at the step that made it.
            ASSERT_NO_FATAL_FAILURE(comparar(copia, modeloCopia, claves)) << "round " << ronda << " step " << paso;
        }
    }
}

TEST(Collection, ItemsOfOneShapeShareTheirKeysButNotTheirValues) {
    Collection<QString> molde;
    for (int i = 0; i < 20; ++i) molde.add(QString(), QStringLiteral("P%1").arg(i));
    Collection<plat::Value> a, b;
    // reshape gives a and b the keys of molde with empty values of their own, without adding
    // twenty keys one by one. Equal keysIdentity shows that the keys are shared and not merely
    // alike.
    a.reshape(molde);
    b.reshape(molde);
    EXPECT_EQ(a.keysIdentity(), molde.keysIdentity());
    // Writing a value through item leaves the shared keys alone, so b still has an empty P3.
    a.item(QStringLiteral("p3")) = plat::Value(int32_t(3));
    EXPECT_TRUE(b.item(QStringLiteral("P3")).isEmpty());
    // Moving the same key in two collections of one shape keeps them alike.
    a.moveToEnd(4);
    // P3 stood at position 4 and goes to 20 in both. The two separate moves must end in the same
    // shared keys, while molde keeps its own order.
    b.moveToEnd(4);
    EXPECT_EQ(a.keysIdentity(), b.keysIdentity());
    EXPECT_EQ(a.keyAt(20), QStringLiteral("P3"));
    EXPECT_EQ(a.item(20).i32(), 3);
    EXPECT_EQ(molde.keyAt(4), QStringLiteral("P3"));
    // A copy with texts of the same keys.
    auto textos = Collection<QString>::mapped(a, [](const plat::Value& v) {
        return v.isEmpty() ? QString() : QString::number(v.i32());
    });
    // mapped converts the values one by one and keeps keys and order, here including the moved P3.
    EXPECT_EQ(textos.keys(), a.keys());
    EXPECT_EQ(textos.item(QStringLiteral("P3")), QStringLiteral("3"));
    // In b, P1 moves up from 2 to 1. a shared these keys until now and must keep its 20 items and
    // its old positions.
    b.remove(QStringLiteral("P0"));
    EXPECT_EQ(a.count(), 20);
    EXPECT_EQ(b.count(), 19);
    EXPECT_EQ(a.indexOf(QStringLiteral("P1")), 2);
    EXPECT_EQ(b.indexOf(QStringLiteral("P1")), 1);
}

TEST(Collection, CopiesOfSharedKeysThatGrowAlikeShareWhatTheyGrowInto) {
    Collection<QString> raiz;
    // Marks the still empty collection as a common starting point, from which copies adding the
    // same keys in the same order can arrive at the same shared keys.
    raiz.shareKeys();
    EXPECT_TRUE(raiz.isEmpty());
    std::vector<Collection<QString>> registros(3, raiz);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 12; ++i)
            registros[size_t(r)].add(QString::number(r * 100 + i), QStringLiteral("K_%1").arg(i));
    // The three records were filled separately, yet share one set of keys. Their values stay
    // apart: record 2 holds 2 * 100 + 11 = 211 under K_11.
    EXPECT_EQ(registros[0].keysIdentity(), registros[2].keysIdentity());
    EXPECT_EQ(registros[2].item(QStringLiteral("k_11")), QStringLiteral("211"));
    EXPECT_EQ(registros[0].item(12), QStringLiteral("11"));
    // A key already there is refused though the keys grown into are known.
    Collection<QString> otro = raiz;
    otro.add(QStringLiteral("a"), QStringLiteral("K_0"));
    EXPECT_THROW(otro.add(QStringLiteral("b"), QStringLiteral("k_0")), plat::Error);
    EXPECT_EQ(otro.count(), 1);
    // Another spelling grows apart and keeps its own text.
    Collection<QString> deletreo = raiz;
    // k_0 finds the same item as K_0 but is spelled differently. Sharing here would make keyAt
    // return another collection's spelling.
    deletreo.add(QStringLiteral("x"), QStringLiteral("k_0"));
    EXPECT_EQ(deletreo.keyAt(1), QStringLiteral("k_0"));
    EXPECT_EQ(registros[1].keyAt(1), QStringLiteral("K_0"));
    EXPECT_NE(deletreo.keysIdentity(), otro.keysIdentity());
    // Changing one leaves the others whole.
    registros[1].remove(QStringLiteral("K_5"));
    // After K_5 is gone eleven items remain, so K_12 takes position 12 in this record and stays
    // absent from record 0.
    registros[1].add(QStringLiteral("z"), QStringLiteral("K_12"));
    EXPECT_EQ(registros[0].count(), 12);
    EXPECT_EQ(registros[0].indexOf(QStringLiteral("K_5")), 6);
    EXPECT_FALSE(registros[0].contains(QStringLiteral("K_12")));
    EXPECT_EQ(registros[1].indexOf(QStringLiteral("K_12")), 12);
}

TEST(Collection, DrainedFromTheFrontItStaysWhole) {
    // Far past the point where the front is compacted.
    Collection<std::shared_ptr<int>> c;
    auto vigilado = std::make_shared<int>(0);
    std::weak_ptr<int> suelto = vigilado;
    // The pointer is moved in, which leaves the collection as sole owner. With a second owner the
    // expired check below would say nothing about the collection.
    c.add(std::move(vigilado), QStringLiteral("PRIMERO"));
    for (int i = 0; i < 5000; ++i) c.add(std::make_shared<int>(i), QStringLiteral("K_%1").arg(i));
    c.remove(1);
    EXPECT_TRUE(suelto.expired());  // a removed item is let go at once
    for (int i = 0; i < 4990; ++i) {
        // The new front has to be right after each removal, including those around which the
        // storage is compacted.
        ASSERT_EQ(*c.item(1), i);
        c.remove(1);
    }
    EXPECT_EQ(c.count(), 10);
    // The items left are 4990 to 4999, so K_4995 is the sixth. Its position must count from the
    // present front and not from where it was first stored.
    EXPECT_EQ(c.indexOf(QStringLiteral("k_4995")), 6);
    EXPECT_FALSE(c.contains(QStringLiteral("K_10")));
    // K_10 was removed with the front and is free again, and inserting before 1 must work after a
    // long drain too.
    c.insertBefore(1, std::make_shared<int>(-1), QStringLiteral("K_10"));
    EXPECT_EQ(c.indexOf(QStringLiteral("K_10")), 1);
    EXPECT_EQ(*c.item(QStringLiteral("K_4999")), 4999);
}

// An accessor must match the stored type exactly: a 16-bit 1 isn't readable as 32-bit, nor the
// text 1 as a number, nor an empty value as text. Code that wants another type has to convert for
// itself.
TEST(Value, ReportsTypeCodesAndNeverConverts) {
    struct Case {
        plat::Value v;
        int code;
    } cases[] = {{plat::Value(), 0},
                 {plat::Value(int16_t(1)), 2},
                 {plat::Value(int32_t(1)), 3},
                 {plat::Value(1.5), 5},
                 {plat::Value(plat::Amount::fromUnits(1)), 6},
                 {plat::Value(QDateTime::currentDateTime()), 7},
                 {plat::Value(QStringLiteral("1")), 8},
                 {plat::Value(std::make_shared<plat::Object>()), 9},
                 {plat::Value(true), 11}};
    for (const auto& c : cases) EXPECT_EQ(c.v.typeCode(), c.code);
    EXPECT_THROW(plat::Value(int16_t(1)).i32(), plat::Error);
    EXPECT_THROW(plat::Value(QStringLiteral("1")).i32(), plat::Error);
    EXPECT_THROW(plat::Value().str(), plat::Error);
}

#include "platform/Messages.h"

// The answer is the style's default button, except where that would be Retry. RetryCancel then
// gives Cancel, and AbortRetryIgnore with its second button as default gives Abort, so a caller
// that repeats on Retry isn't sent round again.
TEST(Messages, LoggingServiceAnswersDefaultsButNeverRetries) {
    plat::LoggingMessageService log(QStringLiteral("/dev/null"));
    struct Case {
        int style;
        int answer;
    } cases[] = {{plat::mb::OkOnly, plat::mb::Ok},
                 {plat::mb::YesNo, plat::mb::Yes},
                 {plat::mb::YesNo | plat::mb::DefaultButton2, plat::mb::No},
                 {plat::mb::YesNoCancel | plat::mb::DefaultButton3, plat::mb::Cancel},
                 {plat::mb::RetryCancel, plat::mb::Cancel},
                 {plat::mb::AbortRetryIgnore | plat::mb::DefaultButton2, plat::mb::Abort}};
    for (const auto& c : cases) EXPECT_EQ(log.show(QStringLiteral("x"), c.style, QString()), c.answer) << c.style;
}

// msgBox goes to the innermost live scope, and when that scope ends the one around it receives
// messages again. Scopes must therefore end in reverse order of creation, which the block here
// ensures.
TEST(Messages, RecordingScopesNest) {
    plat::ScopedRecordingMessages outer;
    plat::msgBox(QStringLiteral("a"));
    {
        plat::ScopedRecordingMessages inner;
        plat::msgBox(QStringLiteral("b"));
        EXPECT_EQ(inner->texts(), QStringList{QStringLiteral("b")});
    }
    plat::msgBox(QStringLiteral("c"));
    // b went to the inner recorder and must be missing here, while c shows that the outer one is
    // back in use.
    EXPECT_EQ(outer->texts(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
}
