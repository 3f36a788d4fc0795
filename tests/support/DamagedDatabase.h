#pragma once
// Database files damaged as a disk or a cut copy damages them: a few bytes
// lost at the end, a key changed inside an index page (the page still reads
// well, but the index no longer matches its table), a page whose header is
// overwritten. Each works on a closed database file.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/jet/Jet.h"

namespace tessal_test {

// Where the root page of a table or an index lies in the file.
struct PageSpan {
    qint64 offset = 0;
    int size = 0;
};

inline PageSpan rootPageOf(const QString& path, const QString& name) {
    PageSpan span;
    auto db = plat::jet::Database::open(path, false, true);
    const auto root = db->openSnapshot(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = :N"),
                                       {{QStringLiteral("N"), name}});
    const auto size = db->openSnapshot(QStringLiteral("PRAGMA page_size"));
    db->close();
    EXPECT_EQ(root.recordCount(), 1) << name.toStdString();
    if (root.recordCount() != 1) return span;
    span.size = static_cast<int>(size.at(0, 0).toInt64());
    span.offset = (root.at(0, 0).toInt64() - 1) * span.size;
    return span;
}

// Changes the first `from` of the object's root page into `to`, of the same length.
inline void replaceInRootPage(const QString& path, const QString& name, const QByteArray& from,
                              const QByteArray& to) {
    ASSERT_EQ(from.size(), to.size());
    const PageSpan span = rootPageOf(path, name);
    ASSERT_GT(span.size, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(span.offset));
    QByteArray page = f.read(span.size);
    const qsizetype at = page.indexOf(from);
    ASSERT_GE(at, 0) << from.toStdString() << " is not on the root page of " << name.toStdString();
    ASSERT_TRUE(f.seek(span.offset + at));
    ASSERT_EQ(f.write(to), to.size());
}

// Overwrites the header of the object's root page, so the page is no b-tree page at all.
inline void spoilRootPage(const QString& path, const QString& name) {
    const PageSpan span = rootPageOf(path, name);
    ASSERT_GT(span.offset, 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(span.offset));
    ASSERT_EQ(f.write(QByteArray(12, '\x7f')), 12);
}

// The file without its last bytes, as a copy cut short leaves it.
inline void cutShort(const QString& path, int bytes) {
    QFile f(path);
    ASSERT_TRUE(f.resize(f.size() - bytes));
}

}  // namespace tessal_test
