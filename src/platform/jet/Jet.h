#pragma once
// The desktop database engine over SQLite: one database file per database.
//
// - Opening never creates a file; a file that is not a database fails at once.
//   Shared against exclusive access is kept with file locks on "NAME.ldb"
//   beside the database: an exclusive open fails while anybody else has the
//   database open, a shared open fails while somebody holds it exclusively.
// - Foreign keys are on, the journal is a rollback journal (one file is the
//   whole database). A database that another connection is writing is
//   waited for as long as that writer is seen at work (its files change),
//   and given up on (3218) once it has stood still for a few seconds.
// - A journal left by a writer that died in mid-transaction is rolled back
//   when the database is opened, read-only opens included, under the lock
//   the open takes: the file is whole again before anybody reads it.
// - Faults are plat::Error with the engine's error numbers: 3022 duplicate
//   key, 3201 missing related record, 3200 a delete of a record that others
//   refer to, and the rest of `jeterr`. A fault of a statement names the
//   database file it ran on.
// - Stored queries are views and the rows of table QUERYDEFS (NAME, SQL):
//   a parameterised SELECT whose parameters are written ":NAME" and bound by
//   name (without the colon, case-insensitive).
// - A database, and what is opened on it, is used by the thread that opened
//   it alone: its connection takes no lock of the engine's.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/FileLock.h"
#include "platform/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat::jet {

namespace jeterr {
constexpr int Reserved = 3000;  // a fault the engine has no number for
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;
constexpr int FileInUse = 3045;
constexpr int NotADatabase = 3343;
constexpr int Corrupt = 3049;  // the file is a database, but damaged
constexpr int CannotOpen = 3051;
constexpr int TooFewParameters = 3061;
constexpr int SelectQuery = 3065;  // a row-returning statement given to execute
constexpr int UnknownField = 3070;
constexpr int TableNotFound = 3078;
constexpr int InvalidStatement = 3129;    // empty or unknown statement
constexpr int TextAfterStatement = 3142;  // a second statement in one text
constexpr int RelatedRecords = 3200;
constexpr int MissingRelated = 3201;
constexpr int Locked = 3218;
constexpr int InvalidOperation = 3219;
constexpr int ItemNotFound = 3265;
constexpr int NullField = 3314;
constexpr int ValidationRule = 3317;
constexpr int NoCurrentRecord = 3021;
constexpr int TransactionState = 3034;  // commit or rollback without a transaction
constexpr int DatabaseExists = 3204;
}  // namespace jeterr

// The engine's text of an error number; empty for a number it does not know.
QString errorText(int number);

// The name inside square brackets, or the name trimmed when it has none.
QString unbracket(const QString& name);
// A text as an SQL string literal: in single quotes, every quote inside
// doubled, so that no text can end the literal.
QString literal(const QString& text);

// One column value of a row. Null is told apart from the empty text.
class Field {
  public:
    enum class Kind { Null, Integer, Real, Text, Blob };
    Field() = default;
    static Field integer(int64_t v);
    static Field real(double v);
    static Field text(const QString& v);
    static Field blob(const QByteArray& v);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    // The standard value-to-text conversion: Null the empty text, numbers with
    // "." as decimal point and no exponent below 1e15, text as stored.
    QString toText() const;
    int64_t toInt64() const;  // 0 for Null; a text read as a leading number
    double toDouble() const;
    // Null as an empty holder; integers as 32-bit when they fit.
    plat::Value toValue() const;
    const QByteArray& bytes() const { return m_b; }  // a blob's bytes

  private:
    Kind m_kind = Kind::Null;
    int64_t m_i = 0;
    double m_d = 0;
    QString m_s;
    QByteArray m_b;
};

namespace detail {
// The text last read from one column of a statement and the value it was
// made from: a column that holds the same value row after row (the
// declarant's number, a province, a code) shares that text instead of
// making it again.
struct LastText {
    int type = 0;  // the engine's type of the value; 0 before the first
    int64_t integer = 0;
    double real = 0;
    std::string utf8;
    QString text;
};
}  // namespace detail

// A read-only, fully fetched result: every row was read and the statement
// finished before the snapshot is handed over.
class Snapshot {
  public:
    Snapshot() = default;
    Snapshot(QStringList names, std::vector<std::vector<Field>> rows);

    int fieldCount() const { return static_cast<int>(m_names.size()); }
    QString fieldName(int index) const;         // 0-based, as the engine names it
    int fieldIndex(const QString& name) const;  // first match regardless of case, -1 when absent
    const QStringList& fieldNames() const { return m_names; }
    int recordCount() const { return static_cast<int>(m_rows.size()); }

    bool eof() const { return m_pos >= recordCount(); }
    bool bof() const { return m_pos < 0 || recordCount() == 0; }
    void moveFirst() { m_pos = 0; }
    void moveNext();
    int position() const { return m_pos; }

    // Fields of the current row; throw 3021 without one, 3265 for an unknown name.
    const Field& field(int index) const;
    const Field& field(const QString& name) const;
    // Any row, 0-based.
    const Field& at(int row, int column) const;
    const std::vector<Field>& row(int row) const;

    void close();

  private:
    QStringList m_names;
    std::vector<std::vector<Field>> m_rows;
    int m_pos = 0;
};

// Parameters bound by name (":NAME" in the text, "NAME" here); a "?" is bound
// by its 1-based position written as a number.
using Parameters = std::vector<std::pair<QString, plat::Value>>;

struct ColumnDef {
    QString name;
    QString declaredType;
    bool notNull = false;
    int primaryKeyPosition = 0;  // 1-based position in the primary key, 0 when not part of it
};

// A table or a view with its columns in order.
struct TableDef {
    enum class Kind { Table, View };
    QString name;
    Kind kind = Kind::Table;
    std::vector<ColumnDef> fields;
    // Column by name regardless of case and of square brackets.
    const ColumnDef* field(const QString& name) const;
};

class Database;

// A stored query: a view, or a named parameterised SELECT of QUERYDEFS.
class QueryDef {
  public:
    const QString& name() const { return m_name; }
    const QString& sql() const { return m_sql; }
    bool isView() const { return m_view; }
    QStringList parameterNames() const;
    const QStringList& fieldNames() const { return m_fields; }
    bool hasField(const QString& name) const;
    // Throws 3265 when the query has no parameter of that name.
    void setParameter(const QString& name, const plat::Value& value);
    // Throws 3061 while a parameter has no value.
    Snapshot openSnapshot() const;
    void close();

  private:
    friend class Database;
    std::shared_ptr<Database> m_db;
    QString m_name;
    QString m_sql;
    bool m_view = false;
    QStringList m_fields;
    Parameters m_params;  // every parameter, in order, valued or not
    std::vector<bool> m_set;
};

// A statement that changes data, prepared once and run many times: the
// repeated INSERT of an import. Parameters ("?", or ":NAME" taken in the
// order they stand) are bound by position, from 1. Each run applies whole or
// not at all and leaves the statement ready, its values cleared, for the next.
class Statement {
  public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    int parameterCount() const { return m_parameters; }
    // Throws 3265 for a position out of range, a type mismatch for an object.
    void bind(int position, const plat::Value& value);
    void bind(int position, const Field& value);
    // Runs with the values bound (an unbound parameter is Null); answers the
    // rows changed.
    int execute();
    // Binds one value per parameter, in order, and runs: 3061 for too few
    // values, 3265 for too many.
    int execute(const std::vector<plat::Value>& values);
    int execute(const std::vector<Field>& values);

  private:
    friend class Database;
    friend class PreparedQuery;
    Statement() = default;
    // The statement on the connection now open; values bound on an earlier
    // one are refused when they should have been kept.
    sqlite3_stmt* ready(bool keepBound);
    void finalize();

    std::shared_ptr<Database> m_db;
    sqlite3* m_handle = nullptr;  // the connection it was prepared on
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    int m_parameters = 0;
    bool m_bound = false;  // values bound since the last run
};

// The rows of a SELECT read as they come, for results too large to hold at
// once: the statement stays open until the last row or close().
class Reader {
  public:
    Reader(Reader&& other) noexcept;
    Reader& operator=(Reader&& other) noexcept;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    const QStringList& fieldNames() const { return m_names; }
    int fieldCount() const { return static_cast<int>(m_names.size()); }
    // The next row into `row` (its fields replaced); false after the last.
    bool next(std::vector<Field>& row);
    // The same row as texts, each column as Field::toText gives it, without
    // making its fields.
    bool nextTexts(std::vector<QString>& row);
    // Up to maxRows of the next rows; an empty snapshot after the last.
    Snapshot fetch(int maxRows);
    void close();

  private:
    friend class Database;
    Reader() = default;
    // Steps to the next row; false after the last.
    bool step();

    std::shared_ptr<Database> m_db;
    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    QStringList m_names;
    std::vector<detail::LastText> m_texts;
};

// A SELECT prepared once and run many times, its values bound by position:
// one donor after another read by its key. Each run's rows are read as they
// are asked for; a new run drops what the last one left unread.
class PreparedQuery {
  public:
    PreparedQuery(PreparedQuery&&) noexcept = default;
    PreparedQuery& operator=(PreparedQuery&&) noexcept = default;

    int parameterCount() const { return m_st.m_parameters; }
    const QStringList& fieldNames() const { return m_names; }
    // Binds one value per parameter, in order (3061 for too few, 3265 for
    // too many), and starts a run.
    void run(const std::vector<Field>& values);
    // The next row of the run into `row`; false after the last.
    bool next(std::vector<Field>& row);
    // The same row as texts, each column as Field::toText gives it, without
    // making its fields.
    bool nextTexts(std::vector<QString>& row);
    // Ends a run before its last row: a run left open keeps the database
    // read, and so keeps other connections from writing.
    void finish();

  private:
    friend class Database;
    PreparedQuery() = default;
    // Steps the run to its next row; false after the last.
    bool step();
    Statement m_st;
    QStringList m_names;
    bool m_running = false;
    std::vector<detail::LastText> m_texts;
};

class Database : public std::enable_shared_from_this<Database> {
  public:
    // Opens an existing database file (the name is found regardless of case).
    // Throws 3024 for a missing file, 3343 for a file that is not a database,
    // 3045 when the access conflicts with another holder, 3051 when the lock
    // beside it cannot be taken.
    static std::shared_ptr<Database> open(const QString& path, bool exclusive, bool readOnly);
    // Makes a new database file from a script of statements (tests, set-up
    // tools); throws 3204 when the file exists.
    static void create(const QString& path, const QString& script = QString());

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void close();
    // Opens a closed database again, on its file and with the access it was
    // opened with, so that whoever holds it goes on using it; throws as open.
    void reopen();
    bool isOpen() const { return m_db != nullptr; }
    const QString& path() const { return m_path; }
    bool isExclusive() const { return m_exclusive; }
    bool isReadOnly() const { return m_readOnly; }

    // One statement that returns no rows, applied whole or not at all; a text
    // holding a second statement is refused (3142). Answers the rows changed.
    int execute(const QString& sql, const Parameters& params = {});
    // One SELECT, every row fetched at once.
    Snapshot openSnapshot(const QString& sql, const Parameters& params = {});
    // One SELECT, its rows read as they are asked for.
    Reader openReader(const QString& sql, const Parameters& params = {});
    // One statement that returns no rows, kept prepared (3065 for a SELECT).
    Statement prepare(const QString& sql);
    // One SELECT kept prepared (3219 for a statement that changes data).
    PreparedQuery prepareQuery(const QString& sql);
    int64_t lastInsertRowId() const;

    // Tables (not views, not the engine's own) and views.
    QStringList tableNames();
    QStringList viewNames();
    std::optional<TableDef> tableDef(const QString& name);  // a table only
    std::optional<TableDef> viewDef(const QString& name);   // a view only
    // Views first, then the stored parameterised queries.
    std::optional<QueryDef> queryDef(const QString& name);
    QStringList queryNames();

    // What is damaged in the file, at most `limit` findings; empty when it is
    // whole. Both checks first compare the file's length with its pages: the
    // engine reads the missing end of a file cut short as zeros, so a few
    // bytes lost change a row that every other check finds well formed. The
    // quick check then reads every page and record; the full one also
    // compares each index with its table and looks for the related record of
    // every reference, which is what a lookup by key relies on.
    enum class Check { Quick, Full };
    QStringList integrityFaults(Check depth, int limit = 10);

    // Nested transactions; closing the database rolls back what is pending.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // For layers that need more of SQLite than this class offers.
    sqlite3* handle() const { return m_db; }

  private:
    struct Private {};

  public:
    explicit Database(Private) {}

  private:
    void connect(const QString& path, bool exclusive, bool readOnly);
    sqlite3* requireOpen() const;
    // The file's length against its pages; empty when they agree.
    QString lengthFault();
    // The engine's busy handler: true (wait on) while the holder's files change.
    static int waitWhileWorked(void* self, int count);
    // Inside a transaction, a statement shows the others waiting for this
    // connection that it is at work: it touches the lock file, once a second
    // at most.
    void showWork();
    friend class Statement;
    std::optional<TableDef> definition(const QString& name, const char* type);

    sqlite3* m_db = nullptr;
    std::unique_ptr<plat::FileLock> m_lock;
    QString m_path;
    bool m_exclusive = false;
    bool m_readOnly = false;
    int m_depth = 0;
    // The wait for a busy database: what its files looked like, and since when.
    QByteArray m_waitSeen;
    int64_t m_waitSince = 0;
    int64_t m_workShown = 0;  // when showWork last touched the lock file
};

using DatabasePtr = std::shared_ptr<Database>;

// Every database of this process that is open on the file now. A caller that
// is about to copy or replace a database file closes them all first and
// reopens them afterwards (Database::reopen), so no connection sees the file
// change under it.
std::vector<DatabasePtr> openDatabasesOn(const QString& path);

// The rows of one SELECT read on a thread of its own while its caller works
// on the rows it already has: a caller that works through thousands of rows
// a part at a time starts the reading of the next few parts and then waits
// only for a part not read yet.
//
// It reads over a read-only connection of its own to the database's file,
// so the caller's connection and statements are never touched off the
// caller's thread, and it reads only what the caller's connection would: no
// read starts while that connection holds a transaction open, whose changes
// the file does not have yet. A read that fails says nothing; the caller,
// told so, reads the rows itself and says what that says.
class ReadAhead {
  public:
    // At most so many reads started and not waited for.
    static constexpr int kMostStarted = 4;

    // The thread opens the connection beside `db`'s and prepares `sql`, a
    // single SELECT, on it; a reading that cannot be made so fails its
    // first read.
    ReadAhead(const Database& db, const QString& sql);
    ~ReadAhead();  // waits for a read under way
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The statement's columns, known once a read has been waited for.
    const QStringList& fieldNames() const;
    // Starts reading the rows of `params` after the reads started before;
    // false when it cannot: kMostStarted reads not waited for, an earlier
    // read failed, or the caller's connection is closed or within a
    // transaction.
    bool start(std::vector<Field> params);
    // The reads started and not waited for.
    int started() const;
    // Waits for the oldest read started: true when it read every row,
    // which nextTexts then gives; false when none was started, it failed
    // (and every read after it with it), or the connection was still being
    // opened (that read is then given up).
    bool wait();
    // The next row of the read waited for last, as PreparedQuery::nextTexts
    // gives it; false after the last.
    bool nextTexts(std::vector<QString>& row);

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The file that carries the access locks of a database.
QString lockFileOf(const QString& databasePath);
// The rollback journal of a database file (found regardless of case, as the
// database is), which exists while a transaction is written or after its
// writer died in the middle of one.
QString journalOf(const QString& databasePath);

}  // namespace plat::jet
