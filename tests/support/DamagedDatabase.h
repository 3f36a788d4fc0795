#pragma once
// Database files damaged as a disk or a cut copy damages them: a few bytes
// lost at the end, a key changed inside an index page (the page still reads
// well, but the index no longer matches its table), a page whose header is
// overwritten. Each works on a closed database file.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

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

// The row whose record ends the file, where the engine reads the missing end
// of a file cut short as zeros: the table that owns the last page and the
// row's key; no table and 0 when that page is no table leaf ending in a row.
struct RowAtTheEnd {
    QString table;
    qint64 rowid = 0;
};

inline RowAtTheEnd rowAtTheEnd(const QString& path) {
    RowAtTheEnd out;
    qint64 pages = 0;
    int size = 0;
    {
        auto db = plat::jet::Database::open(path, false, true);
        pages = db->openSnapshot(QStringLiteral("PRAGMA page_count")).at(0, 0).toInt64();
        size = static_cast<int>(db->openSnapshot(QStringLiteral("PRAGMA page_size")).at(0, 0).toInt64());
        const auto owner =
            db->openSnapshot(QStringLiteral("SELECT name FROM dbstat WHERE pageno = :P"), {{QStringLiteral("P"), static_cast<int32_t>(pages)}});
        db->close();
        if (owner.recordCount() != 1 || pages < 2) return out;
        out.table = owner.at(0, 0).toText();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek((pages - 1) * size)) return out;
    const QByteArray page = f.read(size);
    auto byte = [&](qsizetype i) { return static_cast<quint8>(page.at(i)); };
    auto varint = [&](qsizetype& i) {
        quint64 v = 0;
        for (int n = 0; n < 9; ++n) {
            const quint8 b = byte(i++);
            if (n == 8) return (v << 8) | b;
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80)) break;
        }
        return v;
    };
    if (page.size() != size || byte(0) != 0x0d) {
        out.table.clear();
        return out;
    }
    // The cell that lies last on the page, and whether it reaches its end.
    const int cells = byte(3) << 8 | byte(4);
    int last = 0;
    for (int c = 0; c < cells; ++c) last = std::max(last, byte(8 + 2 * c) << 8 | byte(9 + 2 * c));
    if (last == 0) return out;
    qsizetype at = last;
    const quint64 payload = varint(at);
    const qint64 rowid = static_cast<qint64>(varint(at));
    if (at + static_cast<qsizetype>(payload) == size) out.rowid = rowid;
    return out;
}

// Adds rows with `add` (given 1, 2, ...) until a row of `table` ends the
// file; answers that row's key, 0 when `most` rows did not bring it there.
inline qint64 addUntilARowEndsTheFile(const QString& path, const QString& table, int most,
                                      const std::function<void(plat::jet::Database&, int)>& add) {
    auto db = plat::jet::Database::open(path, false, false);
    // A fixture need not outlive a power cut.
    db->execute(QStringLiteral("PRAGMA synchronous = OFF"));
    for (int n = 1; n <= most; ++n) {
        add(*db, n);
        if (const RowAtTheEnd r = rowAtTheEnd(path); r.table == table && r.rowid > 0) return r.rowid;
    }
    return 0;
}

// A data database whose last page ends with a donor: 3,000 donors of one
// declarant stored as the program stores them, and a few more until one of
// them ends the file. Each donor's CLAVE is 'A' and its DON_DIN ten times its
// code, so a cut of its last bytes shows in its values. Answers its code.
inline int donorAtTheEnd(const QString& dataDb) {
    const QString declarante = QStringLiteral("G99999990");
    auto donante = [&](plat::jet::Database& db, int codigo) {
        const QString nif = QStringLiteral("P%1").arg(codigo, 8, 10, QLatin1Char('0'));
        db.execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (:N, :M)"),
                   {{QStringLiteral("N"), nif}, {QStringLiteral("M"), QStringLiteral("DONANTE %1").arg(codigo)}});
        db.execute(QStringLiteral("INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, CLAVE, DON_DIN) "
                                  "VALUES (:C, :D, :N, 'A', :I)"),
                   {{QStringLiteral("C"), codigo},
                    {QStringLiteral("D"), declarante},
                    {QStringLiteral("N"), nif},
                    {QStringLiteral("I"), codigo * 10}});
    };
    int base = 0;
    {
        auto db = plat::jet::Database::open(dataDb, false, false);
        base = static_cast<int>(db->openSnapshot(QStringLiteral("SELECT COALESCE(MAX(COD_DON), 0) FROM DONANTE"))
                                    .at(0, 0)
                                    .toInt64());
        db->beginTrans();
        db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (:N, 'ASOCIACION AL FINAL')"),
                    {{QStringLiteral("N"), declarante}});
        db->execute(QStringLiteral("INSERT INTO DECLARANTE (NIF) VALUES (:N)"), {{QStringLiteral("N"), declarante}});
        for (int i = 1; i <= 3000; ++i) donante(*db, base + i);
        db->commitTrans();
    }
    const qint64 codigo = addUntilARowEndsTheFile(dataDb, QStringLiteral("DONANTE"), 500,
                                                  [&](plat::jet::Database& db, int n) { donante(db, base + 3000 + n); });
    EXPECT_GT(codigo, 0) << "no donor ends the file";
    return static_cast<int>(codigo);
}

// Cuts the file short under the donor that ends it (donorAtTheEnd), and
// makes sure of what the cut did: the donor reads changed, while the
// engine's own check finds the file whole.
inline void cutUnderTheLastDonor(const QString& dataDb, int codigo, int bytes = 3) {
    cutShort(dataDb, bytes);
    auto db = plat::jet::Database::open(dataDb, false, true);
    EXPECT_EQ(db->openSnapshot(QStringLiteral("PRAGMA integrity_check")).at(0, 0).toText(), u"ok")
        << "the engine's own check finds the cut";
    const auto fila = db->openSnapshot(QStringLiteral("SELECT CLAVE, DON_DIN FROM DONANTE WHERE COD_DON = :C"),
                                       {{QStringLiteral("C"), codigo}});
    ASSERT_EQ(fila.recordCount(), 1);
    EXPECT_NE(fila.at(0, 0).toText() + u'|' + fila.at(0, 1).toText(), QStringLiteral("A|%1").arg(codigo * 10))
        << "the cut changed no row";
}

}  // namespace tessal_test
