/*
 * Exercises the Database layer, an SQLite engine behind Jet-style error numbers, on real files in
 * a temporary folder. The fixture builds a small database before each test, and the tests open
 * their own connections on it, shared, exclusive or read-only. Faults are mostly compared by
 * number through errorOf, while results are compared with the few rows of the seed script, so a
 * change to those rows alters many expected counts. Later tests damage the file's bytes, or let
 * another process hold or abandon it, and check what is reported, recovered or waited for. The
 * display language is shared by the whole process, so tests that change it put it back.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <functional>

#include "platform/Language.h"
#include "platform/jet/Jet.h"
#include "Retenedor.h"
#include "support/DamagedDatabase.h"
#include "support/TestSupport.h"

using plat::jet::Database;
namespace jeterr = plat::jet::jeterr;

namespace {

// The rows are chosen for their differences: B2 has a Null name and C3 an empty one, ANA keeps her
// outer spaces, and the amounts mix whole and fractional numbers. The keys ignore case, so 'a1'
// equals 'A1'. DONANTE has three rows, two of A1 and one of B2, and C3 has none.
const QString kSchema = QStringLiteral(R"(
CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY COLLATE NOCASE, NOMBRE TEXT, IMPORTE NUMERIC);
CREATE TABLE DONANTE (NIF_DEC TEXT NOT NULL COLLATE NOCASE REFERENCES PERSONAS(NIF),
                      COD_DON INTEGER NOT NULL, PRIMARY KEY (NIF_DEC, COD_DON));
CREATE VIEW V_PERSONAS AS SELECT NIF, NOMBRE FROM PERSONAS;
CREATE TABLE QUERYDEFS (NAME TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT NOT NULL);
INSERT INTO QUERYDEFS VALUES ('LISTA_DONANTES',
    'SELECT COD_DON, NIF_DEC FROM DONANTE WHERE NIF_DEC = :P1 ORDER BY COD_DON');
INSERT INTO PERSONAS VALUES ('A1', '  ANA  ', 12.5), ('B2', NULL, 3), ('C3', '', 2.25);
INSERT INTO DONANTE VALUES ('A1', 1), ('A1', 2), ('B2', 1);
)");

// The engine's error number of what f throws, 0 when it throws nothing.
int errorOf(const std::function<void()>& f) {
    // Exceptions of other types pass through and fail the test, so a 0 means that f really ran to
    // its end.
    try {
        f();
    } catch (const plat::Error& e) {
        return e.number();
    }
    return 0;
}

// A read ahead started and waited for; one given up while its connection
// was being opened is started again.
bool leerAntes(plat::jet::ReadAhead& r, const std::vector<plat::jet::Field>& p) {
    for (int vez = 0; vez < 400; ++vez) {
        // A refused start ends the loop at once, because waiting would not change it. Only a read
        // that started and then came to nothing is tried again, up to 400 times with 5 ms between,
        // some two seconds of pauses.
        if (!r.start(p)) return false;
        if (r.wait()) return true;
        QThread::msleep(5);
    }
    return false;
}

// GoogleTest makes a new fixture object for each test, so no test sees another's changes.
// Connections are locals of the test body and are therefore gone before dir is destroyed.
class Jet : public ::testing::Test {
  protected:
    void SetUp() override {
        path = dir.file(QStringLiteral("Datos.mdb"));
        // No connection is kept from here; one left open would make the exclusive opens in the
        // tests fail.
        Database::create(path, kSchema);
    }
    tessal_test::TempFolder dir;
    QString path;
};

}  // namespace

TEST_F(Jet, OpenNeverCreatesAndRefusesWhatIsNoDatabase) {
    QString missing = dir.file(QStringLiteral("Nada.mdb"));
    // The second argument of open asks for exclusive use and the third for read-only. This one
    // asks for a shared, writable connection, the kind SQLite would by default create a file for.
    EXPECT_EQ(errorOf([&] { Database::open(missing, false, false); }), jeterr::FileNotFound);
    EXPECT_FALSE(QFile::exists(missing));
    // The lock file belongs to an open database, so a failed open must not leave one beside a name
    // that does not exist.
    EXPECT_FALSE(QFile::exists(plat::jet::lockFileOf(missing)));

    QString text =
        dir.write(QStringLiteral("Texto.mdb"), QByteArray("not a database at all, just some text\n", 39));
    EXPECT_EQ(errorOf([&] { Database::open(text, false, true); }), jeterr::NotADatabase);
    QString empty = dir.write(QStringLiteral("Vacio.mdb"), QByteArray());
    // SQLite itself accepts a file of zero bytes as a new, empty database. Here it is refused, and
    // the size check below shows that nothing was written into it.
    EXPECT_EQ(errorOf([&] { Database::open(empty, false, false); }), jeterr::NotADatabase);
    EXPECT_EQ(QFileInfo(empty).size(), 0);

    // The name is found regardless of case; creating over a file is refused.
    auto db = Database::open(dir.file(QStringLiteral("DATOS.MDB")), false, true);
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(errorOf([&] { Database::create(path); }), jeterr::DatabaseExists);
}

TEST_F(Jet, ConstraintFaultsCarryTheEngineNumbers) {
    auto db = Database::open(path, false, false);
    // The key differs from the stored 'A1' in case alone, and the NOCASE collation of the column
    // makes that a duplicate.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('a1')")); }),
              jeterr::DuplicateKey);
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("INSERT INTO DONANTE VALUES ('Z9', 1)")); }),
              jeterr::MissingRelated);
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("DELETE FROM PERSONAS WHERE NIF='A1'")); }),
              jeterr::RelatedRecords);
    // NIF_DEC is left out and so would be Null, which its NOT NULL forbids; this is a different
    // fault from a key that has no related person.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("INSERT INTO DONANTE (COD_DON) VALUES (7)")); }),
              jeterr::NullField);
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("DELETE FROM NADA")); }), jeterr::TableNotFound);
    EXPECT_FALSE(plat::jet::errorText(jeterr::DuplicateKey).isEmpty());
    // A number without a text gives an empty string rather than a fault.
    EXPECT_TRUE(plat::jet::errorText(1).isEmpty());

    // Fail on error: a statement that fails on its second row changes nothing.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("UPDATE PERSONAS SET NIF='X' WHERE NIF<>'A1'")); }),
              jeterr::DuplicateKey);
    // The update aims at B2 and C3. Whichever is changed first takes 'X' and the other then
    // collides with it; finding no 'X' proves that the first change was undone too.
    EXPECT_EQ(db->openSnapshot(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF='X'")).recordCount(), 0);
    EXPECT_EQ(db->execute(QStringLiteral("UPDATE PERSONAS SET IMPORTE=IMPORTE+1")), 3);
}

TEST_F(Jet, OneStatementAtATime) {
    auto db = Database::open(path, false, false);
    struct Case {
        const char* sql;
        int number;
    } cases[] = {
        {"DELETE FROM DONANTE WHERE NIF_DEC='B2'; DROP TABLE DONANTE", jeterr::TextAfterStatement},
        {"DELETE FROM DONANTE WHERE NIF_DEC='B2'; garbage", jeterr::TextAfterStatement},
        {"SELECT * FROM PERSONAS", jeterr::SelectQuery},
        {"   ", jeterr::InvalidStatement},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { db->execute(QString::fromUtf8(c.sql)); }), c.number) << c.sql;
    // The first two texts begin with a valid DELETE for B2. Three rows remain, so the text after
    // the semicolon is noticed before anything runs, not after the first statement has done its
    // work.
    EXPECT_EQ(db->openSnapshot(QStringLiteral("SELECT * FROM DONANTE")).recordCount(), 3);
    // A trailing semicolon or comment is no second statement.
    EXPECT_EQ(db->execute(QStringLiteral("DELETE FROM DONANTE WHERE NIF_DEC='B2'; -- done")), 1);
    EXPECT_EQ(errorOf([&] { db->openSnapshot(QStringLiteral("DELETE FROM DONANTE")); }),
              jeterr::InvalidOperation);
    // Two rows are left of three: the DELETE with the trailing comment took B2's, and the one
    // given to openSnapshot was refused without running.
    EXPECT_EQ(db->openSnapshot(QStringLiteral("SELECT * FROM DONANTE")).recordCount(), 2);
}

TEST_F(Jet, SnapshotsHoldEveryRowAndTellNullFromEmpty) {
    auto db = Database::open(path, false, true);
    auto s =
        db->openSnapshot(QStringLiteral("SELECT NIF, NOMBRE AS Nom, IMPORTE FROM PERSONAS ORDER BY NIF"));
    ASSERT_EQ(s.recordCount(), 3);
    EXPECT_EQ(s.fieldNames(),
              (QStringList{QStringLiteral("NIF"), QStringLiteral("Nom"), QStringLiteral("IMPORTE")}));
    // Fields are found regardless of case, though fieldNames keeps the spelling of the query.
    EXPECT_EQ(s.fieldIndex(QStringLiteral("NOM")), 1);
    EXPECT_EQ(s.field(QStringLiteral("nom")).toText(), QStringLiteral("  ANA  "));
    EXPECT_EQ(s.field(2).toText(), QStringLiteral("12.5"));
    s.moveNext();
    // B2's name is Null. Its text and its value are both empty, so isNull is the way to tell it
    // from the empty string of C3, checked next.
    EXPECT_TRUE(s.field(1).isNull());
    EXPECT_EQ(s.field(2).toText(), QStringLiteral("3"));
    EXPECT_TRUE(s.field(1).toValue().isEmpty());
    s.moveNext();
    EXPECT_FALSE(s.field(1).isNull());
    EXPECT_EQ(s.field(1).toText(), QString());
    // Moving from the last row is allowed and reaches the end. From there both reading a field and
    // moving again fail with NoCurrentRecord.
    s.moveNext();
    EXPECT_TRUE(s.eof());
    EXPECT_EQ(errorOf([&] { s.field(0); }), jeterr::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { s.moveNext(); }), jeterr::NoCurrentRecord);

    // Values are bound by name, never spliced into the text.
    auto p =
        db->openSnapshot(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = :nif OR NOMBRE = :nif"),
                         {{QStringLiteral("NIF"), QStringLiteral("x' OR '1'='1")}});
    // The value is compared as one string, which no person has. Spliced into the text, its OR
    // would have been true for the three rows. One value also serves both places where :nif
    // stands, and its name is matched regardless of case.
    EXPECT_EQ(p.at(0, 0).toInt64(), 0);
    EXPECT_EQ(errorOf([&] { db->openSnapshot(QStringLiteral("SELECT * FROM PERSONAS WHERE NIF=:A")); }),
              jeterr::TooFewParameters);
}

TEST_F(Jet, APreparedStatementRunsAgainAndAgainBoundByPosition) {
    using plat::jet::Field;
    using plat::Value;
    auto db = Database::open(path, false, false);
    auto alta = db->prepare(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, IMPORTE) VALUES (?, ?, ?)"));
    EXPECT_EQ(alta.parameterCount(), 3);
    EXPECT_EQ(alta.execute({Value(QStringLiteral("D4")), Value(QStringLiteral("DORA")), Value(1.5)}), 1);
    // Arguments may be plat::Value, as above, or Field; a default Field is Null.
    EXPECT_EQ(alta.execute({Field::text(QStringLiteral("E5")), Field(), Field::integer(7)}), 1);
    // A failed run changes nothing and leaves the statement ready for the next.
    EXPECT_EQ(errorOf([&] { alta.execute({Value(QStringLiteral("d4")), Value(), Value()}); }), jeterr::DuplicateKey);
    // Too few and too many values are different faults: one value for three places gives
    // TooFewParameters, while a fourth has no place to go and gives ItemNotFound.
    EXPECT_EQ(errorOf([&] { alta.execute({Value(QStringLiteral("F6"))}); }), jeterr::TooFewParameters);
    EXPECT_EQ(errorOf([&] { alta.execute({Value(), Value(), Value(), Value()}); }), jeterr::ItemNotFound);
    // Positions count from 1, so 4 is the first one past the end of three.
    EXPECT_EQ(errorOf([&] { alta.bind(4, Value()); }), jeterr::ItemNotFound);
    // A value never spliced into the text; an unbound one is Null.
    alta.bind(1, Value(QStringLiteral("x'); DROP TABLE PERSONAS; --")));
    // Runs with what bind has set. Only the first place was bound, and the row listed below has
    // Null in the other two: values of earlier runs do not carry over.
    EXPECT_EQ(alta.execute(), 1);
    // Named parameters are bound in the order they stand.
    auto cambio = db->prepare(QStringLiteral("UPDATE PERSONAS SET NOMBRE = :N WHERE NIF = :K"));
    // :N stands first in the text and :K second, so the name comes before the key here. The key
    // 'e5' finds 'E5' through the collation.
    EXPECT_EQ(cambio.execute({Value(QStringLiteral("EVA")), Value(QStringLiteral("e5"))}), 1);
    // Closed and opened again under it, it is prepared again.
    db->close();
    db->reopen();
    // The statement was prepared on the connection before it was closed, yet it is used again
    // without a new prepare.
    EXPECT_EQ(alta.execute({Value(QStringLiteral("G7")), Value(), Value(int32_t(2))}), 1);
    // Inside a transaction that is rolled back, its rows go too.
    db->beginTrans();
    EXPECT_EQ(alta.execute({Value(QStringLiteral("H8")), Value(), Value()}), 1);
    db->rollback();
    auto s = db->openSnapshot(QStringLiteral("SELECT NIF, NOMBRE, IMPORTE FROM PERSONAS ORDER BY NIF"));
    // Each row becomes one string with '-' for Null, so an empty name shows as nothing between the
    // bars, as in "C3||2.25".
    QStringList filas;
    for (int r = 0; r < s.recordCount(); ++r)
        filas << s.at(r, 0).toText() + u'|' + (s.at(r, 1).isNull() ? QStringLiteral("-") : s.at(r, 1).toText()) +
                     u'|' + (s.at(r, 2).isNull() ? QStringLiteral("-") : s.at(r, 2).toText());
    // F6 is missing because its run had too few values, and H8 because its transaction was rolled
    // back. The quoted text is stored as an ordinary key.
    EXPECT_EQ(filas, (QStringList{u"A1|  ANA  |12.5"_qs, u"B2|-|3"_qs, u"C3||2.25"_qs, u"D4|DORA|1.5"_qs,
                                  u"E5|EVA|7"_qs, u"G7|-|2"_qs, u"x'); DROP TABLE PERSONAS; --|-|-"_qs}));
    EXPECT_EQ(errorOf([&] { db->prepare(QStringLiteral("SELECT * FROM PERSONAS")); }), jeterr::SelectQuery);
    EXPECT_EQ(errorOf([&] { db->prepare(QStringLiteral("DELETE FROM PERSONAS; DELETE FROM DONANTE")); }),
              jeterr::TextAfterStatement);
}

TEST_F(Jet, APreparedQueryReadsOneKeyAfterAnother) {
    using plat::jet::Field;
    auto db = Database::open(path, false, false);
    auto porNif = db->prepareQuery(QStringLiteral("SELECT D.COD_DON, P.NOMBRE FROM DONANTE D JOIN PERSONAS P "
                                                  "ON P.NIF = D.NIF_DEC WHERE D.NIF_DEC = ? ORDER BY D.COD_DON"));
    EXPECT_EQ(porNif.parameterCount(), 1);
    // The column names are known before the first run.
    EXPECT_EQ(porNif.fieldNames(), (QStringList{u"COD_DON"_qs, u"NOMBRE"_qs}));
    // Runs the query for one key and reads it to the end. A further call to next must keep
    // answering false, not start the rows again.
    auto leer = [&](const QString& nif) {
        porNif.run({Field::text(nif)});
        QStringList out;
        std::vector<Field> fila;
        while (porNif.next(fila)) out << fila[0].toText() + u'|' + fila[1].toText();
        EXPECT_FALSE(porNif.next(fila));
        return out;
    };
    struct Caso {
        QString nif;
        QStringList filas;
    };
    // Keys with two rows, one and none follow each other, and A1 comes back at the end, so that a
    // row or a value left over from an earlier run would show. B2's name is Null and its text
    // therefore empty, as in "1|".
    const Caso casos[] = {
        {u"a1"_qs, {u"1|  ANA  "_qs, u"2|  ANA  "_qs}},
        {u"B2"_qs, {u"1|"_qs}},
        {u"C3"_qs, {}},
        // A value is never spliced into the text.
        {u"x' OR '1'='1"_qs, {}},
        {u"A1"_qs, {u"1|  ANA  "_qs, u"2|  ANA  "_qs}},
    };
    for (const auto& c : casos) EXPECT_EQ(leer(c.nif), c.filas) << c.nif.toStdString();

    // A run left after its first row is dropped by the next; one ended early
    // gives no more rows and lets go of its read, so that others write.
    std::vector<Field> fila;
    porNif.run({Field::text(u"A1"_qs)});
    ASSERT_TRUE(porNif.next(fila));
    EXPECT_EQ(leer(u"B2"_qs), QStringList{u"1|"_qs});
    porNif.run({Field::text(u"A1"_qs)});
    ASSERT_TRUE(porNif.next(fila));
    // finish ends the run with a row still unread. Without it the open read would keep its shared
    // lock on the file and the other connection's insert could not be committed.
    porNif.finish();
    EXPECT_FALSE(porNif.next(fila));
    auto otra = Database::open(path, false, false);
    EXPECT_EQ(otra->execute(QStringLiteral("INSERT INTO DONANTE VALUES ('B2', 7)")), 1);
    otra->close();

    EXPECT_EQ(errorOf([&] { porNif.run({}); }), jeterr::TooFewParameters);
    EXPECT_EQ(errorOf([&] { porNif.run({Field(), Field()}); }), jeterr::ItemNotFound);
    // Closed under a run, it has no rows to give; opened again, it is
    // prepared again.
    porNif.run({Field::text(u"A1"_qs)});
    db->close();
    // The run was begun before the close and its rows were not read, so next has to fail;
    // answering false would look like a key without rows.
    EXPECT_EQ(errorOf([&] { porNif.next(fila); }), 3420);
    db->reopen();
    // B2 now has the row 7 written through the other connection as well as its first one.
    EXPECT_EQ(leer(u"B2"_qs), (QStringList{u"1|"_qs, u"7|"_qs}));
    EXPECT_EQ(errorOf([&] { db->prepareQuery(QStringLiteral("DELETE FROM DONANTE WHERE NIF_DEC = ?")); }),
              jeterr::InvalidOperation);
    EXPECT_EQ(errorOf([&] { db->prepareQuery(QStringLiteral("SELECT * FROM NADA WHERE X = ?")); }),
              jeterr::TableNotFound);
}

TEST_F(Jet, TheTextsOfARowAreTheTextsOfItsFields) {
    using plat::jet::Field;
    // One column whose value changes kind and repeats from row to row, as a
    // column of the same value for every row (a declarant's number) does.
    auto db = Database::open(path, false, false);
    // V is declared without a type, so SQLite converts nothing: integer 5, real 5.0 and text "5"
    // stay three different kinds of value in one column.
    db->execute(QStringLiteral("CREATE TABLE MEZCLA (N INTEGER PRIMARY KEY, V)"));
    // Neighbours matter here. Equal values stand side by side, and so do near ones: real 5.0
    // against text "5" and integer 5, blob against text with the same bytes, 0.1 + 0.2 against
    // 0.3, and a word against itself with one space fewer. A reader that reuses the text of the
    // row before must not confuse them. A Null also stands between two empty texts.
    const std::vector<Field> valores = {
        Field::integer(0),       Field::integer(0),        Field::integer(-7),   Field::real(5.0),
        Field::real(5.0),        Field::real(2.25),        Field::real(2.25),    Field::real(1e20),
        Field::real(-0.0),       Field::text(u"5"_qs),     Field::text(u"5"_qs), Field::integer(5),
        Field::text(QString()),  Field(),                  Field::text(u""_qs),  Field::text(u"ñandú  "_qs),
        Field::text(u"ñandú  "_qs), Field::text(u"ñandú "_qs), Field::blob("ab"), Field::text(u"ab"_qs),
        Field::integer(INT64_MIN), Field::integer(INT64_MAX), Field::real(0.1 + 0.2), Field::real(0.3),
    };
    auto alta = db->prepare(QStringLiteral("INSERT INTO MEZCLA (N, V) VALUES (?, ?)"));
    // N is the position in valores, so ordering by N gives the rows back in the order of the list.
    for (size_t i = 0; i < valores.size(); ++i) alta.execute({Field::integer(int64_t(i)), valores[i]});
    const QString consulta = QStringLiteral("SELECT V, N FROM MEZCLA WHERE N >= ? ORDER BY N");

    // An unnamed parameter is given by its position as a name, here "1". This snapshot is the
    // reference for the other ways of reading.
    auto campos = db->openSnapshot(consulta, {{u"1"_qs, plat::Value(int32_t(0))}});
    ASSERT_EQ(campos.recordCount(), int(valores.size()));
    auto comparar = [&](const std::vector<std::vector<QString>>& filas, const char* via) {
        // An ASSERT inside a lambda leaves the lambda alone, not the test; here it keeps the loop
        // below from asking for rows that campos does not have.
        ASSERT_EQ(filas.size(), valores.size()) << via;
        for (size_t r = 0; r < filas.size(); ++r)
            for (int c = 0; c < 2; ++c) {
                const QString esperado = campos.at(int(r), c).toText();
                EXPECT_EQ(filas[r][size_t(c)], esperado) << via << " row " << r;
                // QString's == treats a null and an empty string as equal, so nullness needs a
                // comparison of its own.
                EXPECT_EQ(filas[r][size_t(c)].isNull(), esperado.isNull()) << via << " row " << r;
            }
    };
    auto porConsulta = db->prepareQuery(consulta);
    // The second pass begins with whatever the statement remembers of the last row of the first.
    for (int vez = 0; vez < 2; ++vez) {
        // Each row kept while the next ones are read.
        std::vector<std::vector<QString>> filas;
        // One vector is handed in again for each row, while the copies in filas share their text
        // with it through QString. Refilling it must not alter the rows already kept.
        std::vector<QString> fila;
        porConsulta.run({Field::integer(0)});
        while (porConsulta.nextTexts(fila)) filas.push_back(fila);
        comparar(filas, "prepared query");
    }
    auto lector = db->openReader(consulta, {{u"1"_qs, plat::Value(int32_t(0))}});
    std::vector<std::vector<QString>> filas;
    std::vector<QString> fila;
    while (lector.nextTexts(fila)) filas.push_back(fila);
    comparar(filas, "reader");
    // On a thread and a connection of its own, twice over one reading.
    plat::jet::ReadAhead antes(*db, consulta);
    for (int vez = 0; vez < 2; ++vez) {
        // The helper returns only once a read has succeeded, so the rows that follow belong to one
        // complete start.
        ASSERT_TRUE(leerAntes(antes, {Field::integer(0)}));
        std::vector<std::vector<QString>> leidas;
        while (antes.nextTexts(fila)) leidas.push_back(fila);
        comparar(leidas, "read ahead");
    }
    EXPECT_EQ(antes.fieldNames(), (QStringList{u"V"_qs, u"N"_qs}));
}

TEST_F(Jet, AReadAheadReadsWhatTheFileHoldsOrNothing) {
    using plat::jet::Field;
    using plat::jet::ReadAhead;
    auto db = Database::open(path, false, false);
    const QString consulta = QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF >= ? ORDER BY NIF");
    // Takes the remaining rows of the read that the last successful wait made current.
    auto nifs = [](ReadAhead& r) {
        QStringList out;
        std::vector<QString> fila;
        while (r.nextTexts(fila)) out << fila[0];
        return out;
    };
    ReadAhead antes(*db, consulta);
    std::vector<QString> fila;
    EXPECT_FALSE(antes.wait()) << "nothing started";
    EXPECT_FALSE(antes.nextTexts(fila));
    ASSERT_TRUE(leerAntes(antes, {Field::text(u"B"_qs)}));
    EXPECT_EQ(nifs(antes), (QStringList{u"B2"_qs, u"C3"_qs}));

    // What the caller's connection has not written yet is not the file's:
    // no read starts meanwhile.
    db->beginTrans();
    db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('D4')"));
    // The reading is done on a connection of its own, which could not see D4 before the commit.
    // Refusing tells the caller to read for itself and not accept rows that are out of date.
    EXPECT_FALSE(antes.start({Field::text(u"B"_qs)}));
    db->commitTrans();
    ASSERT_TRUE(leerAntes(antes, {Field::text(u"B"_qs)}));
    EXPECT_EQ(nifs(antes), (QStringList{u"B2"_qs, u"C3"_qs, u"D4"_qs}));
    // Reads started one after another are waited for in their order, as
    // many as it takes.
    const std::vector<QString> desde{u"C"_qs, u"A"_qs, u"D"_qs, u"Z"_qs};
    // The list must fill the queue exactly, or the refusal of one more start below would prove
    // nothing.
    ASSERT_EQ(int(desde.size()), ReadAhead::kMostStarted);
    for (const QString& d : desde) ASSERT_TRUE(antes.start({Field::text(d)}));
    EXPECT_FALSE(antes.start({Field::text(u"B"_qs)}));
    EXPECT_EQ(antes.started(), ReadAhead::kMostStarted);
    // One list for each start, in the same order: from 'C' come C3 and D4, from 'A' the four
    // persons, from 'D' only D4, and from 'Z' none.
    const std::vector<QStringList> esperados{{u"C3"_qs, u"D4"_qs}, {u"A1"_qs, u"B2"_qs, u"C3"_qs, u"D4"_qs}, {u"D4"_qs}, {}};
    for (const QStringList& e : esperados) {
        // Each wait moves on to the next read started. For 'Z' it still answers true: a read
        // without rows is a success, unlike having nothing to wait for.
        ASSERT_TRUE(antes.wait());
        EXPECT_EQ(nifs(antes), e);
    }
    EXPECT_FALSE(antes.wait());
    ASSERT_TRUE(antes.start({Field::text(u"C"_qs)}));
    db->close();
    EXPECT_FALSE(antes.start({Field::text(u"A"_qs)})) << "the caller's connection is closed";
    db->reopen();

    // What is not one SELECT, or has parameters it was not given, fails
    // its read and refuses every other.
    for (const QString& texto : {u"DELETE FROM DONANTE"_qs, u"SELECT NIF FROM NADA"_qs,
                                 u"SELECT NIF FROM PERSONAS; SELECT 1"_qs, u"SELECT ?, ?"_qs}) {
        SCOPED_TRACE(texto.toStdString());
        ReadAhead mala(*db, texto);
        // The helper also ends when start itself is refused, so a text that cannot be read gives
        // false here without using up its 400 attempts.
        EXPECT_FALSE(leerAntes(mala, {Field::integer(1)}));
        EXPECT_FALSE(mala.start({Field::integer(1)}));
    }
    // The DELETE among the texts above was never run: the three rows are still there.
    EXPECT_EQ(db->openSnapshot(QStringLiteral("SELECT COUNT(*) FROM DONANTE")).at(0, 0).toText(), u"3"_qs);

    // A read from 'C' was started just before the close and may still be pending; it is collected
    // here, whatever came of it, before the long table is built.
    antes.wait();
    // Let go of in the middle of a long read, it waits for its thread.
    db->execute(QStringLiteral("CREATE TABLE LARGA (N INTEGER PRIMARY KEY)"));
    // The recursive query counts from 1 to 200000 and fills the table in a single statement.
    db->execute(QStringLiteral("WITH RECURSIVE S(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM S WHERE N < 200000) "
                               "INSERT INTO LARGA SELECT N FROM S"));
    for (int vez = 0; vez < 3; ++vez) {
        ReadAhead larga(*db, QStringLiteral("SELECT A.N FROM LARGA A JOIN LARGA B ON B.N = A.N WHERE A.N > ?"));
        larga.start({Field::integer(vez)});
        // The pauses are 0, 20 and 40 ms, so larga is destroyed at different stages of its
        // reading. The destructor has to end the thread's use of the file, or the DELETE after the
        // loop would find it locked.
        QThread::msleep(unsigned(vez * 20));
    }
    // The file is free again for a writer.
    EXPECT_EQ(db->execute(QStringLiteral("DELETE FROM LARGA")), 200000);
}

TEST_F(Jet, AReaderGivesRowsAsTheyComeOrInBatches) {
    auto db = Database::open(path, false, false);
    auto alta = db->prepare(QStringLiteral("INSERT INTO PERSONAS (NIF, IMPORTE) VALUES (?, ?)"));
    // Outside a transaction SQLite would commit each of the 250 inserts to disk separately.
    db->beginTrans();
    // The keys are padded to three digits, Z000 to Z249, so that their text order is also their
    // numeric order.
    for (int i = 0; i < 250; ++i) alta.execute({plat::Value(QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'))),
                                                plat::Value(int32_t(i))});
    db->commitTrans();
    const QString consulta = QStringLiteral("SELECT NIF, IMPORTE AS Imp FROM PERSONAS WHERE IMPORTE >= :MIN ORDER BY NIF");
    auto r = db->openReader(consulta, {{QStringLiteral("MIN"), plat::Value(int32_t(3))}});
    EXPECT_EQ(r.fieldNames(), (QStringList{u"NIF"_qs, u"Imp"_qs}));
    std::vector<plat::jet::Field> fila;
    int n = 0;
    QString ultimo;
    while (r.next(fila)) {
        ++n;
        ultimo = fila[0].toText();
        // The same connection writes between two reads.
        if (n == 10) db->execute(QStringLiteral("INSERT INTO DONANTE VALUES ('A1', 9)"));
    }
    EXPECT_EQ(n, 249);  // A1 (12.5), B2 (3) and Z003..Z249
    EXPECT_EQ(ultimo, u"Z249"_qs);
    EXPECT_FALSE(r.next(fila));

    auto lotes = db->openReader(QStringLiteral("SELECT NIF FROM PERSONAS ORDER BY NIF"));
    std::vector<int> tamanos;
    // An empty batch marks the end, so the loop stops there. The 3 seed rows and 250 new ones make
    // 253, which gives 100, 100 and 53.
    for (auto lote = lotes.fetch(100); lote.recordCount() > 0; lote = lotes.fetch(100)) {
        tamanos.push_back(lote.recordCount());
        EXPECT_EQ(lote.fieldNames(), QStringList{u"NIF"_qs});
    }
    EXPECT_EQ(tamanos, (std::vector<int>{100, 100, 53}));

    auto cortado = db->openReader(QStringLiteral("SELECT NIF FROM PERSONAS"));
    ASSERT_TRUE(cortado.next(fila));
    db->close();
    // As with a prepared query, a reader whose connection was closed fails instead of answering
    // false, which the caller would take for the end of the rows.
    EXPECT_EQ(errorOf([&] { cortado.next(fila); }), 3420);
    db->reopen();
    EXPECT_EQ(errorOf([&] { db->openReader(QStringLiteral("DELETE FROM DONANTE")); }), jeterr::InvalidOperation);
}

TEST_F(Jet, ReadOnlyRefusesWrites) {
    auto db = Database::open(path, false, true);
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("DELETE FROM DONANTE")); }), jeterr::ReadOnly);
    db->close();
    EXPECT_FALSE(db->isOpen());
    // Using a closed connection has to fail, but the test does not fix the number.
    EXPECT_NE(errorOf([&] { db->openSnapshot(QStringLiteral("SELECT 1")); }), 0);
}

TEST_F(Jet, DefinitionsOfTablesViewsAndStoredQueries) {
    auto db = Database::open(path, false, false);
    // The script also creates QUERYDEFS, which holds the stored queries; it is left out of the
    // list, and so is the view.
    EXPECT_EQ(db->tableNames(), (QStringList{QStringLiteral("DONANTE"), QStringLiteral("PERSONAS")}));
    // Names are accepted in square brackets and in any case, while the definition returns the name
    // as it was created.
    auto t = db->tableDef(QStringLiteral("[personas]"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, QStringLiteral("PERSONAS"));
    ASSERT_EQ(t->fields.size(), 3u);
    // Positions in the key count from 1.
    EXPECT_EQ(t->fields[0].primaryKeyPosition, 1);
    EXPECT_TRUE(t->field(QStringLiteral("[importe]")));
    EXPECT_FALSE(t->field(QStringLiteral("NADA")));
    // A view is not given as a table, and viewDef finds it instead. Absence is an empty result
    // here, not a fault.
    EXPECT_FALSE(db->tableDef(QStringLiteral("V_PERSONAS")));
    ASSERT_TRUE(db->viewDef(QStringLiteral("v_personas")));
    EXPECT_EQ(db->viewDef(QStringLiteral("V_PERSONAS"))->fields.size(), 2u);

    // A view and a row of QUERYDEFS are both reached through queryDef; isView tells them apart.
    auto v = db->queryDef(QStringLiteral("V_PERSONAS"));
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isView());
    EXPECT_EQ(v->openSnapshot().recordCount(), 3);

    auto q = db->queryDef(QStringLiteral("lista_donantes"));
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->isView());
    // The name comes without its colon. P1 appears in the stored text alone, so the list is drawn
    // from the SQL.
    EXPECT_EQ(q->parameterNames(), QStringList{QStringLiteral("P1")});
    EXPECT_TRUE(q->hasField(QStringLiteral("cod_don")));
    // A parameter without a value stops the query; it is not taken as Null, which would quietly
    // give no rows.
    EXPECT_EQ(errorOf([&] { q->openSnapshot(); }), jeterr::TooFewParameters);
    EXPECT_EQ(errorOf([&] { q->setParameter(QStringLiteral("P2"), QStringLiteral("A1")); }),
              jeterr::ItemNotFound);
    q->setParameter(QStringLiteral("p1"), QStringLiteral("A1"));
    auto rows = q->openSnapshot();
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.at(1, 0).toText(), QStringLiteral("2"));
    EXPECT_FALSE(db->queryDef(QStringLiteral("NADA")));
    // Views are listed before stored queries; one alphabetical list would have LISTA_DONANTES
    // first.
    EXPECT_EQ(db->queryNames(),
              (QStringList{QStringLiteral("V_PERSONAS"), QStringLiteral("LISTA_DONANTES")}));
}

TEST_F(Jet, TransactionsNestAndRollBack) {
    auto db = Database::open(path, false, false);
    // Counts through the same connection, so it sees changes that are not committed yet.
    auto count = [&] {
        return db->openSnapshot(QStringLiteral("SELECT COUNT(*) FROM DONANTE")).at(0, 0).toInt64();
    };
    db->beginTrans();
    db->execute(QStringLiteral("DELETE FROM DONANTE WHERE COD_DON=2"));
    db->beginTrans();
    db->execute(QStringLiteral("DELETE FROM DONANTE"));
    // Undoes the inner level alone. The outer one had already taken DONANTE from three rows to
    // two, and that deletion stands until its own commit.
    db->rollback();
    EXPECT_EQ(count(), 2);
    db->commitTrans();
    EXPECT_EQ(count(), 2);
    db->beginTrans();
    db->execute(QStringLiteral("DELETE FROM DONANTE"));
    db->rollback();
    EXPECT_EQ(count(), 2);
    // Both levels are finished by now, so there is nothing to commit and the call is a fault, not
    // a silent success.
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), jeterr::TransactionState);
    // Closing rolls back what is pending.
    db->beginTrans();
    db->execute(QStringLiteral("DELETE FROM DONANTE"));
    db->close();
    // A new connection reads what the file really holds: the two rows from before the pending
    // DELETE.
    EXPECT_EQ(Database::open(path, false, true)
                  ->openSnapshot(QStringLiteral("SELECT * FROM DONANTE"))
                  .recordCount(),
              2);
}

TEST_F(Jet, ExclusiveAndSharedExcludeEachOther) {
    {
        // Two shared connections live side by side, and either would be enough to keep an
        // exclusive one out, even though b only reads. The block releases both before the next
        // case.
        auto a = Database::open(path, false, false);
        auto b = Database::open(path, false, true);
        EXPECT_EQ(errorOf([&] { Database::open(path, true, false); }), jeterr::FileInUse);
    }
    {
        auto x = Database::open(path, true, false);
        EXPECT_EQ(errorOf([&] { Database::open(path, false, true); }), jeterr::FileInUse);
        // An explicit close gives the file up at once, although the object x still exists.
        x->close();
        EXPECT_TRUE(Database::open(path, false, true)->isOpen());
    }
}

TEST_F(Jet, TheLockFileGoesWithItsLastUserAndStillExcludesUntilThen) {
    const QString ldb = plat::jet::lockFileOf(path);
    {
        auto a = Database::open(path, false, false);
        auto b = Database::open(path, false, true);
        EXPECT_TRUE(QFile::exists(ldb));
        a->close();
        // b still uses the database: its lock file stays and still keeps an exclusive user out.
        EXPECT_TRUE(QFile::exists(ldb));
        // The refused attempt must not remove the lock file either, since b still depends on it.
        EXPECT_EQ(errorOf([&] { Database::open(path, true, false); }), jeterr::FileInUse);
    }
    // Here b was not closed by hand: its destruction at the end of the block released the lock
    // and, as the last user, removed the file.
    EXPECT_FALSE(QFile::exists(ldb));
    {
        auto x = Database::open(path, true, false);
        EXPECT_TRUE(QFile::exists(ldb));
        EXPECT_EQ(errorOf([&] { Database::open(path, false, true); }), jeterr::FileInUse);
    }
    EXPECT_FALSE(QFile::exists(ldb));
    // Opened, closed and opened again many times over, as the programs do: each opening is its own.
    for (int i = 0; i < 20; ++i) {
        auto a = Database::open(path, false, false);
        auto b = Database::open(path, false, true);
        // Each round also makes an exclusive attempt that fails. If a round left a lock or a count
        // behind, a later open or the final check for the file would show it.
        EXPECT_EQ(errorOf([&] { Database::open(path, true, false); }), jeterr::FileInUse);
    }
    EXPECT_FALSE(QFile::exists(ldb));
}

TEST_F(Jet, ExclusiveOpenWaitsForAnotherProcessToLetGo) {
    tessal_test::Retenedor otro(QStringLiteral("base"), path);
    // The reply is read first, so the other process is known to have the database open before the
    // exclusive attempt is made.
    ASSERT_EQ(otro.respuesta(), QStringLiteral("3")) << "the other process reads the three persons";
    EXPECT_EQ(errorOf([&] { Database::open(path, true, false); }), jeterr::FileInUse);
    // Sharing with it is fine.
    EXPECT_TRUE(Database::open(path, false, false)->isOpen());
    ASSERT_TRUE(otro.terminar());
    // The shared connection above was a temporary that ended with its statement, so once the other
    // process is gone nobody holds the file.
    auto x = Database::open(path, true, false);
    EXPECT_TRUE(x->isExclusive());
}

TEST_F(Jet, EveryConnectionOnAFileIsFoundClosedAndReopenedInPlace) {
    auto a = Database::open(path, false, false);
    auto b = Database::open(path, false, true);
    QString other = dir.file(QStringLiteral("Otra.mdb"));
    Database::create(other, kSchema);
    auto c = Database::open(other, false, false);
    {
        // Opened and destroyed within the block: a connection that no longer exists must not be
        // found by the search below.
        auto gone = Database::open(path, false, true);
    }
    // The path is given in another case than the connections used, and they are still found. They
    // come in the order of opening; c, on another file, is not among them.
    auto on = plat::jet::openDatabasesOn(dir.path() + QStringLiteral("/DATOS.MDB"));
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(on[0], a);
    EXPECT_EQ(on[1], b);
    for (auto& d : on) d->close();
    // The list holds its own references to the connections, which are dropped here; a and b keep
    // the closed objects, ready for reopen.
    on.clear();
    EXPECT_TRUE(plat::jet::openDatabasesOn(path).empty());
    // Closed, the file can be taken exclusively, as a copy over it needs.
    EXPECT_TRUE(Database::open(path, true, false)->isOpen());

    a->reopen();
    b->reopen();
    EXPECT_EQ(a->execute(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'X' WHERE NIF = 'A1'")), 1);
    // Each connection comes back with the mode it was first opened with: a writes, b is still
    // read-only.
    EXPECT_TRUE(b->isReadOnly());
    EXPECT_EQ(errorOf([&] { b->execute(QStringLiteral("DELETE FROM PERSONAS")); }), jeterr::ReadOnly);
    EXPECT_EQ(plat::jet::openDatabasesOn(path).size(), 2u);

    // A file that is no longer there cannot be reopened; the object stays closed.
    a->close();
    QFile::remove(path);
    EXPECT_EQ(errorOf([&] { a->reopen(); }), jeterr::FileNotFound);
    EXPECT_FALSE(a->isOpen());
    EXPECT_TRUE(c->isOpen());
}

TEST(JetCreate, AnEmptyScriptStillMakesADatabase) {
    tessal_test::TempFolder dir;
    QString p = dir.file(QStringLiteral("Nueva.mdb"));
    Database::create(p);
    EXPECT_GT(QFileInfo(p).size(), 0);
    EXPECT_TRUE(Database::open(p, true, false)->tableNames().isEmpty());
    QString bad = dir.file(QStringLiteral("Mala.mdb"));
    EXPECT_NE(errorOf([&] { Database::create(bad, QStringLiteral("CREATE TABLE")); }), 0);
    // The script fails after creation has begun, and the file must not remain, as a later create
    // would be refused because it exists.
    EXPECT_FALSE(QFile::exists(bad));
}

// The quick check finds a page that is no page; only the full one finds an
// index that no longer matches its table, or a reference without its record.
// Each finding is told in the user's language, never in the engine's words.
TEST_F(Jet, TheChecksFindTheDamageEachIsMadeFor) {
    // quick and full say whether each check must find something. In the expected texts %1 stands
    // for the root page of DONANTE and %2 for the path of the file; both are filled in below, as
    // they are known only at run time.
    struct Caso {
        const char* damage;
        std::function<void(const QString&)> make;
        bool quick, full;
        const char* castellano;  // the full check's first finding
        const char* euskera;
    } casos[] = {
        {"none", [](const QString&) {}, false, false, "", ""},
        {"a key changed in an index page",
         [](const QString& p) {
             // The table still says B2 while its key index says B3. Each page is well formed by
             // itself, so only comparing the two reveals it.
             tessal_test::replaceInRootPage(p, QStringLiteral("sqlite_autoindex_PERSONAS_1"), "B2", "B3");
         },
         false, true, "Un índice de la tabla 'PERSONAS' no corresponde a sus filas.",
         "'PERSONAS' taularen indize bat ez dator bat bere errenkadekin."},
        {"a reference without its record",
         [](const QString& p) {
             // The script switches off the checking of references, so the row for Z9 can enter.
             // DONANTE had three rows already, hence the "fila 4" in the expected text.
             QFile::remove(p);
             Database::create(p, kSchema + QStringLiteral("PRAGMA foreign_keys=OFF; "
                                                          "INSERT INTO DONANTE VALUES ('Z9', 1);"));
         },
         false, true, "DONANTE: la fila 4 no tiene su registro relacionado en PERSONAS",
         "DONANTE: 4 errenkadak ez du erlazionatutako erregistrorik PERSONAS taulan"},
        {"a page header overwritten",
         [](const QString& p) { tessal_test::spoilRootPage(p, QStringLiteral("DONANTE")); }, true, true,
         "No se puede abrir la base de datos '%2'. Puede no ser una base de datos reconocida o el archivo puede "
         "estar dañado.",
         "Ezin da '%2' datu-basea ireki. Baliteke datu-base ezaguna ez izatea edo fitxategia hondatuta egotea."},
        {"a page that counts more cells than it holds",
         [](const QString& p) {
             const tessal_test::PageSpan pagina = tessal_test::rootPageOf(p, QStringLiteral("DONANTE"));
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // In an SQLite table page the two bytes from offset 3 hold the number of cells, high
             // byte first. They are set to 0x0040, 64 cells, where DONANTE has three rows. The
             // length 2 is given because the first byte is zero and would end the string.
             ASSERT_TRUE(f.seek(pagina.offset + 3));
             ASSERT_EQ(f.write(QByteArray("\x00\x40", 2)), 2);
         },
         true, true, "La página %1 de la base de datos está dañada.", "Datu-basearen %1. orrialdea hondatuta dago."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.damage);
        // Each case starts from a new file, so that damage does not add up.
        QFile::remove(path);
        Database::create(path, kSchema);
        c.make(path);
        auto db = Database::open(path, false, true);
        EXPECT_EQ(!db->integrityFaults(Database::Check::Quick).isEmpty(), c.quick);
        const QString raiz = db->openSnapshot(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'DONANTE'"))
                                 .at(0, 0)
                                 .toText();
        for (const char* idioma : {"C", "E"}) {
            plat::setLanguage(QString::fromLatin1(idioma));
            const QStringList full = db->integrityFaults(Database::Check::Full);
            // The language is put back right after the check, before anything is compared, so that
            // no later code runs in the other one.
            plat::setLanguage(QStringLiteral("C"));
            EXPECT_EQ(!full.isEmpty(), c.full) << full.join(u'\n').toStdString();
            EXPECT_LE(full.size(), 10);
            const QString esperado = QString::fromUtf8(*idioma == 'C' ? c.castellano : c.euskera);
            // value(0) gives an empty string when there are no findings, which matches the empty
            // texts of the undamaged case.
            EXPECT_EQ(full.value(0), QString(esperado).replace(u"%1"_qs, raiz).replace(u"%2"_qs, path)) << idioma;
        }
    }
}

// The engine reads the missing end of a file cut short as zeros: the row
// whose record ends the file reads changed, and the engine's own checks find
// nothing wrong. Only the file's length against its pages tells.
TEST_F(Jet, AFileThatIsNotMadeOfWholePagesIsDamaged) {
    // The value returned serves below as the rowid of the row whose record reaches the last byte
    // of the file. Each added row ends with the amount 30000, the column whose reading the cuts
    // change.
    const qint64 fila = tessal_test::addUntilARowEndsTheFile(path, QStringLiteral("PERSONAS"), 500, [](Database& db, int n) {
        db.execute(QStringLiteral("INSERT INTO PERSONAS VALUES (:N, 'Z', 30000)"),
                   {{QStringLiteral("N"), QStringLiteral("P%1").arg(n, 5, 10, QLatin1Char('0'))}});
    });
    ASSERT_GT(fila, 0) << "no row ends the file";
    const QByteArray entera = tessal_test::readAll(path);
    // 30000 is 0x7530, stored in two bytes with the high one first. Without the last byte it reads
    // 0x7500, which is 29952; a cut of three takes both bytes and reads 0. Bytes added at the end
    // leave the row at 30000.
    const struct {
        const char* dano;
        std::function<void()> danar;
        const char* importe;  // as the engine reads the row afterwards
        const char* falta;
    } casos[] = {
        {"cut by one byte", [&] { tessal_test::cutShort(path, 1); }, "29952", "Al archivo le faltan 1 bytes al final"},
        {"cut by three bytes", [&] { tessal_test::cutShort(path, 3); }, "0", "Al archivo le faltan 3 bytes al final"},
        {"part of a page added at the end",
         [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write(QByteArray(100, 'x'));
         },
         "30000", "El archivo no está hecho de páginas enteras"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dano);
        {
            // The whole file is written back before each damage, and the inner block closes it, so
            // its bytes are on disk before the next step changes the length.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(entera);
        }
        c.danar();
        auto db = Database::open(path, false, true);
        // The engine's own check answers "ok" in the three cases, which shows that the findings
        // below do not come from it.
        EXPECT_EQ(db->openSnapshot(QStringLiteral("PRAGMA integrity_check")).at(0, 0).toText(), u"ok");
        EXPECT_EQ(db->openSnapshot(QStringLiteral("SELECT IMPORTE FROM PERSONAS WHERE rowid = :R"),
                                   {{QStringLiteral("R"), static_cast<int32_t>(fila)}})
                      .at(0, 0)
                      .toText(),
                  QLatin1String(c.importe));
        // Even the quick check has to report the length, and as its first finding. Only the start
        // of the text is compared.
        for (const auto depth : {Database::Check::Quick, Database::Check::Full}) {
            const QStringList faltas = db->integrityFaults(depth);
            ASSERT_FALSE(faltas.isEmpty());
            EXPECT_TRUE(faltas[0].startsWith(QString::fromUtf8(c.falta))) << faltas[0].toStdString();
        }
    }
    // The user reads the cause in the program's language.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(entera);
    }
    tessal_test::cutShort(path, 3);
    plat::setLanguage(QStringLiteral("E"));
    const QStringList faltas = Database::open(path, false, true)->integrityFaults(Database::Check::Quick);
    plat::setLanguage(QStringLiteral("C"));
    ASSERT_FALSE(faltas.isEmpty());
    EXPECT_TRUE(faltas[0].startsWith(u"Fitxategiari 3 byte falta zaizkio amaieran")) << faltas[0].toStdString();
}

// A writer killed in mid-transaction leaves half its change in the file and
// the way back in its journal: an open, a read-only one too, rolls it back
// before anything is read, and the database is whole and as it was.
TEST_F(Jet, AJournalLeftByAKilledWriterIsRolledBackWhenTheDatabaseIsOpened) {
    {
        auto db = Database::open(path, false, false);
        db->beginTrans();
        for (int n = 0; n < 3000; ++n)
            db->execute(QStringLiteral("INSERT INTO PERSONAS VALUES (:N, 'DONANTE', 1)"),
                        {{QStringLiteral("N"), QStringLiteral("P%1").arg(n, 5, 10, QLatin1Char('0'))}});
        // With the 3 seed rows this makes the 3003 counted at the end, a table of many pages for
        // the unfinished update to be caught in.
        db->commitTrans();
    }
    tessal_test::killWriterMidTransaction(path, QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'A MEDIAS', IMPORTE = -1"));
    const QString sinDiario = dir.file(QStringLiteral("SinDiario.mdb"));
    // The copy is taken before path is opened again, since opening would roll the change back. Its
    // new name has no journal beside it, so it shows what the main file alone contains.
    ASSERT_TRUE(QFile::copy(path, sinDiario));
    const QString aMedias = QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NOMBRE = 'A MEDIAS'");
    // Without this the test could pass although the killed writer had not yet written anything to
    // the file.
    EXPECT_GT(Database::open(sinDiario, false, true)->openSnapshot(aMedias).at(0, 0).toInt64(), 0)
        << "the file alone holds part of the change";

    auto db = Database::open(path, false, true);
    EXPECT_EQ(db->openSnapshot(aMedias).at(0, 0).toInt64(), 0);
    EXPECT_EQ(db->openSnapshot(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).at(0, 0).toInt64(), 3003);
    EXPECT_TRUE(db->integrityFaults(Database::Check::Full).isEmpty());
    // The journal is gone once used; one left in place could be applied again over later changes.
    EXPECT_FALSE(QFile::exists(plat::jet::journalOf(path)));
}

// A connection that wants to write waits for another that holds the
// database as long as that one is seen at work, past the few seconds after
// which it gives up on a holder that stands still.
TEST_F(Jet, AWriterAtWorkIsWaitedForAndAnIdleOneGivenUpOn) {
    auto db = Database::open(path, false, false);
    {
        tessal_test::Retenedor trabajador(QStringLiteral("trabajador"), path, {QStringLiteral("8000")});
        // The reply is awaited before the clock starts, so the other process already has the
        // database when beginTrans is called.
        ASSERT_EQ(trabajador.respuesta(), QStringLiteral("1"));
        QElapsedTimer reloj;
        reloj.start();
        // beginTrans itself waits for the right to write, so the delay and any fault appear here
        // and not at the first statement.
        EXPECT_EQ(errorOf([&] { db->beginTrans(); }), 0);
        // Six seconds is well past the 4.5 that the idle case below takes as its least, so a fixed
        // time limit alone could not pass both.
        EXPECT_GE(reloj.elapsed(), 6000) << "the lock was had before the other let go";
        // Gives the lock back, which the second process needs for its own update.
        db->rollback();
    }
    tessal_test::Retenedor quieto(QStringLiteral("escritor"), path, {QStringLiteral("UPDATE PERSONAS SET IMPORTE = 0")});
    ASSERT_EQ(quieto.respuesta(), QStringLiteral("1"));
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(errorOf([&] { db->beginTrans(); }), jeterr::Locked);
    // The lower bound shows that it did wait before giving up, and the upper one that an idle
    // holder does not keep it forever.
    EXPECT_GE(reloj.elapsed(), 4500);
    EXPECT_LT(reloj.elapsed(), 30000);
}

// A statement that meets a damaged page names the file in its fault, so the
// user knows which database to mend.
TEST_F(Jet, AFaultOfAStatementNamesItsDatabaseFile) {
    tessal_test::spoilRootPage(path, QStringLiteral("DONANTE"));
    // The damage is confined to the pages of DONANTE, so the open succeeds and the fault comes
    // with the first statement that reads the table.
    auto db = Database::open(path, false, false);
    const QString real = QFileInfo(path).absoluteFilePath();
    for (const char* sql : {"SELECT * FROM DONANTE", "DELETE FROM DONANTE"}) {
        SCOPED_TRACE(sql);
        // errorOf would return the number alone; the description is needed here, so the exception
        // is caught directly.
        try {
            if (QLatin1String(sql).startsWith(QLatin1String("SELECT")))
                db->openSnapshot(QString::fromLatin1(sql));
            else
                db->execute(QString::fromLatin1(sql));
            // Reached only when the statement did not throw; otherwise a missing fault would pass
            // unnoticed.
            ADD_FAILURE() << "no fault";
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.number(), 3049);
            // For this number the text has a place for the path, which appears between single
            // quotes.
            EXPECT_TRUE(e.description().contains(u"'"_qs + real + u"'"_qs)) << e.description().toStdString();
        }
    }
    // A fault without a place for the name in its text gets it after the text.
    db->close();
    auto lectura = Database::open(path, false, true);
    try {
        // PERSONAS is undamaged, so the fault comes from the read-only connection. Its text has no
        // place for a file name, and the path follows it in parentheses.
        lectura->execute(QStringLiteral("INSERT INTO PERSONAS VALUES ('D4', 'X', 1)"));
        ADD_FAILURE() << "no fault";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.number(), jeterr::ReadOnly);
        EXPECT_TRUE(e.description().endsWith(u" ("_qs + real + u")"_qs)) << e.description().toStdString();
    }
}
