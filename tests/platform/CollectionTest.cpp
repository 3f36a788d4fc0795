#include <gtest/gtest.h>

#include "platform/Collection.h"
#include "platform/Value.h"

using plat::Collection;

TEST(Collection, KeysIgnoreCaseButKeepBlanks) {
    Collection<int> c;
    c.add(1, QStringLiteral("Nif"));
    c.add(2, QStringLiteral(" nif"));
    c.add(3);  // unkeyed items mix with keyed ones
    c.add(4, QStringLiteral("Ávila"));
    EXPECT_EQ(c.count(), 4);
    struct Case {
        const char16_t* key;
        int expected;  // 0: absent
    } cases[] = {{u"NIF", 1}, {u"nif", 1}, {u" NIF", 2}, {u"nif ", 0}, {u"ÁVILA", 4}, {u"ávila", 4}, {u"AVILA", 0}};
    for (const auto& k : cases) {
        QString key = QString::fromUtf16(k.key);
        const int* p = c.find(key);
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
    EXPECT_THROW(c.item(0), plat::Error);
    EXPECT_THROW(c.item(5), plat::Error);
    c.remove(2);
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.item(2), QStringLiteral("C"));
    EXPECT_EQ(c.item(QStringLiteral("d")), QStringLiteral("D"));
    EXPECT_EQ(c.indexOf(QStringLiteral("d")), 3);
    EXPECT_FALSE(c.contains(QStringLiteral("b")));
    c.add(QStringLiteral("B2"), QStringLiteral("b"));  // a removed key is free again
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
    auto again = outer.item(QStringLiteral("k_1")).objectAs<Collection<plat::Value>>();
    again->add(plat::Value(int32_t(5)), QStringLiteral("VALOR"));
    EXPECT_EQ(inner->count(), 2);
    EXPECT_EQ(inner->item(QStringLiteral("valor")).i32(), 5);
}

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

TEST(Messages, RecordingScopesNest) {
    plat::ScopedRecordingMessages outer;
    plat::msgBox(QStringLiteral("a"));
    {
        plat::ScopedRecordingMessages inner;
        plat::msgBox(QStringLiteral("b"));
        EXPECT_EQ(inner->texts(), QStringList{QStringLiteral("b")});
    }
    plat::msgBox(QStringLiteral("c"));
    EXPECT_EQ(outer->texts(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
}
