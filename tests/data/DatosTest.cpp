// The data database, its template and the network database as shipped: the
// keys and relations that the record classes, the identification number
// change and the lock manager rely on.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "Arranque.h"
#include "platform/Messages.h"
#include "platform/jet/Jet.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "support/TestSupport.h"

using namespace datos_test;
using plat::jet::Database;

namespace {

// A working copy of a staged database.
std::shared_ptr<Database> copia(tessal_test::StagedCopy& dir, const QString& nombre) {
    const QString destino = dir.file(nombre);
    // ASSERT macros need a void function, so an empty path is only recorded as a failure here and
    // the call carries on.
    EXPECT_FALSE(destino.isEmpty());
    return Database::open(destino, false, false);
}

int numeroError(const std::function<void()>& f) {
    try {
        // Gives the number of the database error that f raises, or 0 when it runs through, so
        // comparing with an expected number also fails if the statement was accepted. Exceptions
        // of other types pass on to the test.
        f();
    } catch (const plat::Error& e) {
        return e.number();
    }
    return 0;
}

QString uno(Database& db, const QString& sql) {
    auto s = db.openSnapshot(sql);
    // No row and a null first value both give an empty string, as MAX over an empty table does;
    // the callers compare with text such as "2".
    return s.recordCount() && !s.at(0, 0).isNull() ? s.at(0, 0).toText() : QString();
}

TEST(Datos, TemplateAndShippedDatabaseAreOneDesignAtOneVersion) {
    const QString esquema =
        u"SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name"_qs;
    auto datosFilas = filas(datos(), esquema);
    // Two empty lists would be equal, so this check keeps the comparison below from passing on
    // nothing.
    EXPECT_FALSE(datosFilas.isEmpty());
    EXPECT_EQ(datosFilas, filas(tessal_test::sharedStage().file(u"BDV.mdb"_qs), esquema));
    for (const QString& nombre : {u"TessalW04.mdb"_qs, u"BDV.mdb"_qs}) {
        auto db = Database::open(tessal_test::sharedStage().file(nombre), false, true);
        // Both files must carry the same version and hold no rows in the four data tables.
        EXPECT_EQ(uno(*db, u"SELECT MAX(NUMERO) FROM T_VERSION"_qs), u"2"_qs);
        for (const QString& t : {u"PERSONAS"_qs, u"PRESENTADOR"_qs, u"DECLARANTE"_qs, u"DONANTE"_qs})
            EXPECT_EQ(uno(*db, u"SELECT COUNT(*) FROM "_qs + t), u"0"_qs) << t.toStdString();
    }
}

// Names, sizes and times of the files of a folder, subfolders included.
QStringList listado(const QString& carpeta) {
    QStringList out;
    // The iterator promises no order, hence the sort before returning. Hidden files are listed
    // too, so a side file left by a database would show up.
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        out << fi.filePath() + u' ' + QString::number(fi.size()) + u' ' +
                   fi.lastModified().toString(Qt::ISODateWithMs);
    }
    out.sort();
    return out;
}

TEST(Datos, TestsOpenCopiesAndLeaveTheProgramFolderAsItWas) {
    const QStringList antes = listado(tessal_test::stage());
    ASSERT_FALSE(antes.isEmpty());
    {
        // The inner block ends before the second listing, so whatever these objects do to files
        // when they are destroyed is compared as well.
        plat::ScopedRecordingMessages rec;
        Arranque a;
        ASSERT_TRUE(a.cargar());
        tessal_test::StagedCopy propia;
        for (const QString& nombre : {u"TessalW04.mdb"_qs, u"BDV.mdb"_qs, u"Keldar_RED.MDB"_qs})
            EXPECT_EQ(copia(propia, nombre)->openSnapshot(u"SELECT 1"_qs).recordCount(), 1);
        filas(datos(), u"SELECT name FROM sqlite_master"_qs);
    }
    // A file rewritten at the same size still differs by its time, which is kept to the
    // millisecond.
    EXPECT_EQ(listado(tessal_test::stage()), antes);
}

// Starts each test from a small set of related rows in its own copy: four persons, one declarant
// and three donors. Donors 2 and 3 are the same NIF under representative numbers 9 and 10, which
// the keys accept because that number differs.
class DatosCopia : public ::testing::Test {
  protected:
    void SetUp() override {
        db = copia(dir, u"TessalW04.mdb"_qs);
        // Person rows go in first since the roles refer to them. B12345674 gets no role here,
        // which leaves it free as a new NIF for the declarant.
        for (const char16_t* nif : {u"G12345674", u"B12345674", u"12345678Z", u"00000001R"})
            db->execute(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('"_qs + QString::fromUtf16(nif) +
                        u"', 'X')"_qs);
        db->execute(u"INSERT INTO DECLARANTE (NIF, REG_FISCAL) VALUES ('G12345674', 1)"_qs);
        db->execute(
            u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, DON_DIN) VALUES (1, 'G12345674', '12345678Z', 0, 100.5)"_qs);
        db->execute(
            u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (2, 'G12345674', '00000001R', 9)"_qs);
        db->execute(
            u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (3, 'G12345674', '00000001R', 10)"_qs);
    }
    tessal_test::StagedCopy dir;
    std::shared_ptr<Database> db;
};

TEST_F(DatosCopia, DonorKeysRefuseDuplicatesAndRepresentativeNumbersSortAsNumbers) {
    // The same entry of one declarant again, or a donor code used twice.
    EXPECT_EQ(
        numeroError([&] {
            // Code 4 is new, so the clash is with donor 1 on declarant, NIF and COD_REP 0. The
            // lower case letters show that the key compares without regard to case.
            db->execute(
                u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (4, 'g12345674', '12345678z', 0)"_qs);
        }),
        plat::jet::jeterr::DuplicateKey);
    EXPECT_EQ(
        numeroError([&] {
            // This NIF is not yet a donor of the declarant, so only the repeated code 1 can cause
            // the refusal.
            db->execute(
                u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (1, 'G12345674', 'B12345674', 0)"_qs);
        }),
        plat::jet::jeterr::DuplicateKey);
    // Compared as text, 9 would come after 10; getting 10 shows that the column holds numbers, so
    // a next number taken from the maximum would be 11.
    EXPECT_EQ(
        uno(*db, u"SELECT MAX(COD_REP) FROM DONANTE WHERE NIF_DEC = 'G12345674' AND NIF = '00000001R'"_qs),
        u"10"_qs);
    // Still 3, so the refused insert with code 4 left no row behind.
    EXPECT_EQ(uno(*db, u"SELECT MAX(COD_DON) FROM DONANTE"_qs), u"3"_qs);
    // A second presenter row is refused by its constant key.
    db->execute(u"INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', 'B12345674')"_qs);
    // The NIF is a different one with its own person row, so the clash is in the key text alone,
    // again whatever its case.
    EXPECT_EQ(
        numeroError([&] {
            db->execute(
                u"INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('presentador', '12345678Z')"_qs);
        }),
        plat::jet::jeterr::DuplicateKey);
}

TEST_F(DatosCopia, DonorsFollowTheirDeclarantsNifAndGoWithIt) {
    // A role may only take a NIF that has its person row.
    EXPECT_EQ(numeroError([&] {
                  // A58818501 was not inserted as a person, unlike B12345674 in the next update,
                  // which is accepted.
                  db->execute(u"UPDATE DECLARANTE SET NIF = 'A58818501' WHERE NIF = 'G12345674'"_qs);
              }),
              plat::jet::jeterr::MissingRelated);
    db->execute(u"UPDATE DECLARANTE SET NIF = 'B12345674' WHERE NIF = 'G12345674'"_qs);
    // All three donors now carry the new NIF although only the declarant was updated; the delete
    // below reaches them through the same relation.
    EXPECT_EQ(uno(*db, u"SELECT COUNT(*) FROM DONANTE WHERE NIF_DEC = 'B12345674'"_qs), u"3"_qs);
    db->execute(u"DELETE FROM DECLARANTE WHERE NIF = 'B12345674'"_qs);
    EXPECT_EQ(uno(*db, u"SELECT COUNT(*) FROM DONANTE"_qs), u"0"_qs);
    // The person rows stay for the other roles.
    EXPECT_EQ(uno(*db, u"SELECT COUNT(*) FROM PERSONAS"_qs), u"4"_qs);
}

TEST_F(DatosCopia, SavedQueriesListTheDonorsOfOneDeclarant) {
    db->execute(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('~~0000004', 'SIN NIF')"_qs);
    // SetUp names everyone X, so distinct names are needed to tell the order of the lists.
    db->execute(u"UPDATE PERSONAS SET NOMBRE = 'ZUBIRI ANE' WHERE NIF = '12345678Z'"_qs);
    db->execute(u"UPDATE DONANTE SET NOMBRE_REP = 'MENOR DOS' WHERE COD_DON = 2"_qs);
    db->execute(u"UPDATE DONANTE SET NOMBRE_REP = 'MENOR TRES' WHERE COD_DON = 3"_qs);
    db->execute(
        u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (4, 'G12345674', '~~0000004', 0)"_qs);
    // Closed before the storage class opens the same file on its own connection.
    db->close();

    plat::ScopedRecordingMessages rec;
    storage::clsInterfazAlmacDAO36 escritura;
    ASSERT_TRUE(escritura.booConectar(dir.file(u"TessalW04.mdb"_qs), false, false));
    storage::FilasDatos donantes;
    ASSERT_TRUE(escritura.booRecuperarDatosSQL(
        u"SELECT NIF, COD_REP, COD_DON, NOMBRE FROM LST02 WHERE NIF_DEC = 'G12345674' ORDER BY NOMBRE, COD_REP, COD_DON"_qs,
        donantes));
    ASSERT_EQ(donantes.count(), 4);
    // A represented minor is listed under its own name.
    EXPECT_EQ(donantes.item(1)->item(4), u"MENOR DOS"_qs);
    // By name the four rows are MENOR DOS, MENOR TRES, SIN NIF and ZUBIRI ANE, so donor 1 comes
    // last; item(4) of a row is NOMBRE, the fourth column selected.
    EXPECT_EQ(donantes.item(4)->item(4), u"ZUBIRI ANE"_qs);

    storage::ParametrosQuery parametros;
    // The saved queries take the declarant's NIF as parameter P1, and the same list serves both.
    parametros.add(storage::ParametroQuery{u"P1"_qs, plat::Value(u"G12345674"_qs)});
    storage::FilasDatos porNif;
    ASSERT_TRUE(escritura.booObtenerDatosQuery(u"LISTA_DONANTES_ORDEN_NIF"_qs, parametros, porNif));
    ASSERT_EQ(porNif.count(), 4);
    // The internal number is shown as the number of a person without one.
    EXPECT_EQ(porNif.item(4)->item(1), u"~~0000004"_qs);
    EXPECT_EQ(porNif.item(4)->item(5), u"X0000000T"_qs);
    EXPECT_EQ(porNif.item(1)->item(5), u"00000001R"_qs);
    storage::FilasDatos porNombre;
    ASSERT_TRUE(escritura.booObtenerDatosQuery(u"LISTA_DONANTES_ORDEN_NOMBRE"_qs, parametros, porNombre));
    ASSERT_EQ(porNombre.count(), 4);
    EXPECT_EQ(porNombre.item(1)->item(3), u"MENOR DOS"_qs);
    EXPECT_TRUE(rec->shown.empty());
}

TEST(Red, OneLockPerObjectAndValueWhateverTheCase) {
    tessal_test::StagedCopy dir;
    auto db = copia(dir, u"Keldar_RED.MDB"_qs);
    db->execute(
        u"INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('DECLARANTE', 'G12345674', 'Usuario_0001.TXT')"_qs);
    // The same value under another object is accepted, so a lock is identified by object and value
    // together.
    db->execute(
        u"INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('PRESENTADOR', 'G12345674', 'Usuario_0001.TXT')"_qs);
    // A different user asks for the lock already held, in lower case, and is refused: the user is
    // not part of the key and case makes no difference.
    EXPECT_EQ(
        numeroError([&] {
            db->execute(
                u"INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES ('declarante', 'g12345674', 'Usuario_0002.TXT')"_qs);
        }),
        plat::jet::jeterr::DuplicateKey);
}

}  // namespace
