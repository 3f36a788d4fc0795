/*
 * Checks the DAO storage layer end to end against a small Jet database that is built anew for the
 * tests that share the Storage fixture. They run reads, writes, lookup lists, stored queries and
 * design checks through one connected storage object, and compare both the returned rows and the
 * message boxes that a recording service collects. The box titles serve as the error channel: a
 * call returns false, and the recorded title tells which step refused. Since the recorder
 * accumulates, a test clears it before it counts boxes for a new group of calls. StorageTexts
 * needs no database and compares the generated SQL text exactly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "platform/Messages.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "storage/clsSGBD.h"
#include "support/TestSupport.h"

using namespace storage;

namespace {

// Expected counts and orders below depend on these rows. The first two rows of T differ only in
// CLASE and NUMERO, so DISTINCT over A and B merges them. DONANTE and LISTA_PROVINCIAS are filled
// in descending code order, so a read that ignores ORDER BY shows up. NIF compares without case,
// which makes 'a1' collide with 'A1'.
const QString kSchema = QStringLiteral(R"(
CREATE TABLE T (A TEXT, B TEXT, CLASE TEXT, NUMERO INTEGER);
INSERT INTO T VALUES ('  uno  ', NULL, 'X', 3), ('  uno  ', NULL, 'Y', 4), ('dos', 'b', 'X', 3), ('o''k', '', 'X', 5);
CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY COLLATE NOCASE, NOMBRE TEXT);
CREATE TABLE DONANTE (NIF_DEC TEXT NOT NULL COLLATE NOCASE REFERENCES PERSONAS(NIF),
                      COD_DON INTEGER NOT NULL, NOMBRE TEXT, PRIMARY KEY (NIF_DEC, COD_DON));
INSERT INTO PERSONAS VALUES ('A1', 'ANA');
INSERT INTO DONANTE VALUES ('A1', 2, ' LUIS '), ('A1', 1, NULL);
CREATE VIEW V_DONANTES AS SELECT NIF_DEC, COD_DON FROM DONANTE;
CREATE TABLE QUERYDEFS (NAME TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT NOT NULL);
INSERT INTO QUERYDEFS VALUES ('LISTA_DONANTES_ORDEN_CODIGO',
    'SELECT COD_DON, NOMBRE FROM DONANTE WHERE NIF_DEC = :P1 ORDER BY COD_DON');
CREATE TABLE LISTA_PROVINCIAS (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT);
INSERT INTO LISTA_PROVINCIAS VALUES ('053', ' Orvelda ', 'Orvelda'), ('028', 'Madrid', NULL);
CREATE TABLE LISTA_SIGLAS (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT);
INSERT INTO LISTA_SIGLAS VALUES (' a1 ', 'Uno', 'Bat'), ('B', 'Dos', 'Bi');
CREATE TABLE LISTA_DOBLE (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT);
INSERT INTO LISTA_DOBLE VALUES ('1', 'a', 'a'), ('01', 'b', 'b');
CREATE TABLE LISTA_VACIA (CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT);
)");

// Item order is kept, as it becomes the column order in the SQL and the position used with
// item(n).
ListaTextos textos(std::initializer_list<const char*> items) {
    ListaTextos l;
    for (const char* i : items) l.add(QString::fromUtf8(i));
    return l;
}

// A duplicate key is shown only when both flags ask for it.
struct ReglaDuplicado {
    bool mensaje, siDuplicado;
    size_t boxes;
};
// Covers the four flag combinations. Loops run the same duplicate insert once per row, and the
// last row expects no box, so the recorder is empty when a loop ends.
const ReglaDuplicado kReglaDuplicado[] = {{true, false, 0}, {true, true, 1}, {false, true, 0}, {false, false, 0}};

// Members are destroyed in reverse order, so alm goes while the recorder and the folder still
// exist. Keep alm last.
class Storage : public ::testing::Test {
  protected:
    // The file must exist before alm connects to it. A failed ASSERT here makes gtest skip the
    // test body, so tests can take an open connection for granted. The final clear lets each test
    // count just its own boxes.
    void SetUp() override {
        path = dir.file(QStringLiteral("TessalW04.mdb"));
        plat::jet::Database::create(path, kSchema);
        ASSERT_TRUE(alm.booConectar(path, false, false));
        boxes->clear();
    }
    // Comparing the whole list checks the number and the order of the boxes along with their
    // titles.
    QStringList titles() {
        QStringList t;
        for (const auto& b : boxes->shown) t << b.title;
        return t;
    }
    tessal_test::TempFolder dir;
    QString path;
    plat::ScopedRecordingMessages boxes;
    clsInterfazAlmacDAO36 alm;
};

}  // namespace

// Uses plain TEST with its own recorder, because building SQL text needs no connection.
TEST(StorageTexts, SelectAndConditionTexts) {
    plat::ScopedRecordingMessages boxes;
    clsSGBD w;
    CondicionesDatos dos;
    dos.add({QStringLiteral("CLASE"), QStringLiteral("TEXTO"), QStringLiteral("X")});
    dos.add({QStringLiteral("NUMERO"), QStringLiteral("NUMERICO"), QStringLiteral("3")});
    // The type decides the quoting: TEXTO gives [CLASE]='X', NUMERICO gives [NUMERO]=3, and the
    // parts are joined with AND in the order they were added.
    QString where = strConstruirWhere(dos);
    EXPECT_EQ(where, QStringLiteral("[CLASE]='X' AND [NUMERO]=3"));

    // The texts are compared to the letter, spacing included. Without a condition two blanks stand
    // before ORDER BY, with one there is a single blank. A condition made of blanks alone, as in
    // the LISTA_MESES case, counts as none.
    struct Case {
        ListaTextos campos, tablas;
        QString where;
        ListaTextos orden;
        const char* sql;
    } cases[] = {
        {textos({"A", "B"}), textos({"T"}), QString(), {}, "SELECT DISTINCT [A],[B] FROM [T]"},
        {textos({"OBJETO"}), textos({"OBJETOS"}), QString(), textos({"OBJETO"}),
         "SELECT DISTINCT [OBJETO] FROM [OBJETOS]  ORDER BY [OBJETO]"},
        {textos({"A"}), textos({"T"}), where, textos({"NUMERO"}),
         "SELECT DISTINCT [A] FROM [T] WHERE [CLASE]='X' AND [NUMERO]=3 ORDER BY [NUMERO]"},
        {textos({"CODIGO", "TXT_CAS", "TXT_EUS"}), textos({"LISTA_MESES"}), QStringLiteral("  "),
         textos({"CODIGO"}),
         "SELECT DISTINCT [CODIGO],[TXT_CAS],[TXT_EUS] FROM [LISTA_MESES]  ORDER BY [CODIGO]"},
        {textos({"A"}), textos({"T", "U"}), QString(), {}, "SELECT DISTINCT [A] FROM [T],[U]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.strConstruirSELECT(c.campos, c.tablas, c.where, c.orden), QString::fromUtf8(c.sql));
    EXPECT_TRUE(boxes->shown.empty());

    CondicionesDatos quoted;
    // The type is matched by case: lower-case "numerico" takes the text path, so the value is
    // quoted and its apostrophe doubled, L'ORO becoming 'L''ORO'. In upper case the same value
    // would have to be a number.
    quoted.add({QStringLiteral("NOMBRE"), QStringLiteral("numerico"), QStringLiteral("L'ORO")});
    EXPECT_EQ(strConstruirWhere(quoted), QStringLiteral("[NOMBRE]='L''ORO'"));
    // No conditions give an empty text, which the SELECT builder takes as no WHERE at all.
    EXPECT_EQ(strConstruirWhere(CondicionesDatos()), QString());

    // Values that are no number never go unquoted; names stay names.
    CondicionesDatos bad;
    bad.add({QStringLiteral("NUMERO"), QStringLiteral("NUMERICO"), QStringLiteral("3 OR 1=1")});
    EXPECT_THROW(strConstruirWhere(bad), plat::Error);
    CondicionesDatos badName;
    badName.add({QStringLiteral("A]=1 OR [A"), QStringLiteral("TEXTO"), QStringLiteral("x")});
    EXPECT_THROW(strConstruirWhere(badName), plat::Error);
    // Unlike strConstruirWhere, which throws, the SELECT builder reports a bad name with a box and
    // returns an empty text, so callers have to test for that.
    EXPECT_EQ(w.strConstruirSELECT(textos({"A] FROM T; --"}), textos({"T"}), QString(), {}), QString());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Lista Campos"));
}

TEST_F(Storage, RecuperarDatosReadsDistinctTrimmedRows) {
    FilasDatos filas;
    // A leftover row goes in first, so the count of 3 also proves that the read replaces the old
    // contents instead of adding to them.
    filas.add(std::make_shared<FilaDatos>());
    // Four stored rows give three, because both "uno" rows have the same A and a NULL B.
    ASSERT_TRUE(alm.booRecuperarDatos(textos({"A", "B"}), textos({"T"}), {}, textos({"A"}), filas));
    ASSERT_EQ(filas.count(), 3);
    // Ordered by the stored text, blanks included; handed back trimmed.
    EXPECT_EQ(filas(1)->item(1), QStringLiteral("uno"));
    // A NULL column comes back as an empty text.
    EXPECT_EQ(filas(1)->item(2), QString());
    // Rows read this way carry no keys, so columns are reached by position, counted from 1.
    EXPECT_EQ(filas(1)->keyAt(1), QString());
    EXPECT_EQ(filas(2)->item(1), QStringLiteral("dos"));
    EXPECT_EQ(filas(3)->item(1), QStringLiteral("o'k"));

    CondicionesDatos c;
    c.add({QStringLiteral("CLASE"), QStringLiteral("TEXTO"), QStringLiteral("X")});
    c.add({QStringLiteral("NUMERO"), QStringLiteral("NUMERICO"), QStringLiteral("3")});
    ASSERT_TRUE(alm.booRecuperarDatos(textos({"A"}), textos({"T"}), c, textos({"A"}), filas));
    // CLASE X leaves uno, dos and o'k; NUMERO 3 then drops o'k, whose number is 5.
    ASSERT_EQ(filas.count(), 2);
    EXPECT_EQ(filas(2)->item(1), QStringLiteral("dos"));

    CondicionesDatos none;
    // The empty type is accepted here, and a search that matches nothing is a success with zero
    // rows. False is kept for failures.
    none.add({QStringLiteral("A"), QString(), QStringLiteral("nada")});
    ASSERT_TRUE(alm.booRecuperarDatos(textos({"A"}), textos({"T"}), none, {}, filas));
    EXPECT_EQ(filas.count(), 0);
    EXPECT_TRUE(boxes->shown.empty());

    // A missing table: one box, no rows left from before.
    ASSERT_TRUE(alm.booRecuperarDatos(textos({"A"}), textos({"T"}), {}, {}, filas));
    EXPECT_FALSE(alm.booRecuperarDatos(textos({"A"}), textos({"NADA"}), {}, {}, filas));
    EXPECT_EQ(filas.count(), 0);
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Consulta SQL")});

    boxes->clear();
    CondicionesDatos bad;
    bad.add({QStringLiteral("NUMERO"), QStringLiteral("NUMERICO"), QStringLiteral("3 OR 1=1")});
    // Fills the list again, so that the zero count after the refused condition shows it was
    // emptied by that call.
    ASSERT_TRUE(alm.booRecuperarDatos(textos({"A"}), textos({"T"}), {}, {}, filas));
    EXPECT_FALSE(alm.booRecuperarDatos(textos({"A"}), textos({"T"}), bad, {}, filas));
    EXPECT_EQ(filas.count(), 0);
    // The title differs from "Consulta SQL" because the condition is refused while the WHERE text
    // is built, before any query runs.
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Construir Where")});
}

TEST_F(Storage, RecuperarDatosSQLKeysByColumnNameWhenAsked) {
    FilasDatos filas;
    const QString sql =
        QStringLiteral("SELECT NIF_DEC, COD_DON AS Codigo, NOMBRE FROM DONANTE ORDER BY COD_DON");
    // With the flag set, columns are keyed by their result name, so the alias Codigo counts and
    // not COD_DON. Lookup ignores case: "CODIGO" and "nombre" both find their column.
    ASSERT_TRUE(alm.booRecuperarDatosSQL(sql, filas, true));
    ASSERT_EQ(filas.count(), 2);
    EXPECT_EQ(filas(1)->item(QStringLiteral("CODIGO")), QStringLiteral("1"));
    EXPECT_EQ(filas(1)->item(QStringLiteral("nombre")), QString());
    EXPECT_EQ(filas(2)->item(3), QStringLiteral("LUIS"));
    // The same list is read again without the flag: the keys are gone, while positions still work.
    ASSERT_TRUE(alm.booRecuperarDatosSQL(sql, filas));
    EXPECT_FALSE(filas(1)->contains(QStringLiteral("CODIGO")));
    EXPECT_EQ(filas(1)->item(2), QStringLiteral("1"));

    // A second column of the same name cannot be keyed.
    EXPECT_FALSE(alm.booRecuperarDatosSQL(QStringLiteral("SELECT NIF_DEC, NOMBRE AS nif_dec FROM DONANTE"),
                                          filas, true));
    EXPECT_EQ(filas.count(), 0);
    EXPECT_EQ(titles(), QStringList{QStringLiteral("booObtenerValores 'nif_dec'")});

    boxes->clear();
    // An empty statement is a reported failure, not an empty result.
    EXPECT_FALSE(alm.booRecuperarDatosSQL(QString(), filas));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Consulta SQL")});
}

// booRecorrerDatosSQL hands rows to a callback one by one; booRecuperarDatosSQL fills a list. Each
// result is checked against the other, so a change to how one of them converts values must be made
// in both.
TEST_F(Storage, RowsHandedOverAsTheyAreReadAreTheRowsReadAtOnce) {
    const QString sql = QStringLiteral("SELECT A, B AS Be, NUMERO FROM T ORDER BY CLASE, NUMERO");
    {
        // A name that repeats reads, unkeyed, the first column of that name.
        const QString repetida = QStringLiteral("SELECT A, NUMERO, B AS A, A FROM T ORDER BY CLASE, NUMERO, A");
        FilasDatos todas;
        ASSERT_TRUE(alm.booRecuperarDatosSQL(repetida, todas));
        std::vector<QStringList> vistas;
        ASSERT_TRUE(alm.booRecorrerDatosSQL(repetida, [&](const FilaDatos& f) {
            QStringList l;
            for (const QString& t : f) l << t;
            vistas.push_back(l);
            return true;
        }));
        ASSERT_EQ(vistas.size(), size_t(todas.count()));
        // The vector counts from 0 and FilasDatos from 1, hence the + 1.
        for (size_t i = 0; i < vistas.size(); ++i) {
            QStringList l;
            for (const QString& t : *todas(int(i) + 1)) l << t;
            EXPECT_EQ(vistas[i], l);
        }
        // The third column selects B, which is NULL in this row, but it is named A and so reads
        // the first A, "uno". Code that needs both values must give them different names.
        EXPECT_EQ(vistas[0], (QStringList{u"uno"_qs, u"3"_qs, u"uno"_qs, u"uno"_qs}));
    }
    for (bool indexar : {false, true}) {
        FilasDatos todas;
        ASSERT_TRUE(alm.booRecuperarDatosSQL(sql, todas, indexar));
        std::vector<FilaDatos> vistas;
        ASSERT_TRUE(alm.booRecorrerDatosSQL(
            sql,
            [&](const FilaDatos& f) {
                vistas.push_back(f);
                return true;
            },
            indexar));
        ASSERT_EQ(vistas.size(), size_t(todas.count()));
        for (size_t i = 0; i < vistas.size(); ++i) {
            EXPECT_EQ(vistas[i].keys(), todas(int(i) + 1)->keys());
            for (int c = 1; c <= vistas[i].count(); ++c) EXPECT_EQ(vistas[i].item(c), todas(int(i) + 1)->item(c));
        }
        if (indexar) {
            EXPECT_EQ(vistas[0].item(QStringLiteral("be")), QString());
        }
        EXPECT_EQ(vistas[0].item(1), QStringLiteral("uno"));
    }
    // The caller may stop the read.
    int vistas = 0;
    // The callback returns true to go on. The first call gives 1 < 2 and continues, the second
    // gives 2 < 2 and stops. Stopping early still counts as success.
    EXPECT_TRUE(alm.booRecorrerDatosSQL(sql, [&](const FilaDatos&) { return ++vistas < 2; }));
    EXPECT_EQ(vistas, 2);
    EXPECT_TRUE(boxes->shown.empty());
    // Failures are told as the reads at once tell them.
    EXPECT_FALSE(alm.booRecorrerDatosSQL(QStringLiteral("SELECT * FROM NADA"), [](const FilaDatos&) { return true; }));
    EXPECT_FALSE(alm.booRecorrerDatosSQL(QStringLiteral("SELECT NIF_DEC, NOMBRE AS nif_dec FROM DONANTE"),
                                         [](const FilaDatos&) { return true; }, true));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Consulta SQL"), QStringLiteral("booObtenerValores 'nif_dec'")}));
}

TEST_F(Storage, APreparedQueryReadsWhatTheSameTextReads) {
    using plat::jet::Field;
    // Values are bound to the question marks in order: first the class, then the minimum number.
    // The result tests false when preparing fails, so it has to be checked before use.
    auto porClase = alm.PrepararConsulta(QStringLiteral("SELECT A, B AS Be, NUMERO FROM T WHERE CLASE = ? "
                                                        "AND NUMERO >= ? ORDER BY NUMERO, A"));
    ASSERT_TRUE(porClase);
    struct Caso {
        const char* clase;
        int minimo;
    };
    // Expected rows come from running the same query with the values written into its text, so no
    // counts are fixed here. "Z" is not stored, and "x" checks that both routes agree on case. The
    // one prepared query runs ten times, five cases without keys and five with, so nothing may
    // linger from the run before.
    const Caso casos[] = {{"X", 0}, {"Y", 0}, {"X", 4}, {"Z", 0}, {"x", 0}};
    for (bool indexar : {false, true})
        for (const auto& c : casos) {
            const QString clase = QString::fromLatin1(c.clase);
            FilasDatos esperadas, leidas;
            ASSERT_TRUE(alm.booRecuperarDatosSQL(QStringLiteral("SELECT A, B AS Be, NUMERO FROM T WHERE CLASE = '") +
                                                     clase + QStringLiteral("' AND NUMERO >= ") +
                                                     QString::number(c.minimo) + QStringLiteral(" ORDER BY NUMERO, A"),
                                                 esperadas, indexar));
            ASSERT_TRUE(porClase->booRecuperarDatos({Field::text(clase), Field::integer(c.minimo)}, leidas, indexar));
            ASSERT_EQ(leidas.count(), esperadas.count()) << c.clase << c.minimo;
            for (int r = 1; r <= leidas.count(); ++r) {
                EXPECT_EQ(leidas(r)->keys(), esperadas(r)->keys());
                for (int k = 1; k <= leidas(r)->count(); ++k) EXPECT_EQ(leidas(r)->item(k), esperadas(r)->item(k));
            }
        }
    {
        // A name that repeats reads, unkeyed, the first column of that name;
        // each column read once or more, each row kept apart from the next.
        auto repetida = alm.PrepararConsulta(QStringLiteral("SELECT A, NUMERO, B AS A, A, CLASE FROM T WHERE NUMERO >= ? "
                                                            "ORDER BY NUMERO, CLASE, A"));
        ASSERT_TRUE(repetida);
        FilasDatos esperadas, leidas;
        ASSERT_TRUE(alm.booRecuperarDatosSQL(QStringLiteral("SELECT A, NUMERO, B AS A, A, CLASE FROM T WHERE NUMERO >= 0 "
                                                            "ORDER BY NUMERO, CLASE, A"),
                                             esperadas));
        ASSERT_TRUE(repetida->booRecuperarDatos({Field::integer(0)}, leidas));
        ASSERT_EQ(leidas.count(), esperadas.count());
        for (int r = 1; r <= leidas.count(); ++r)
            for (int k = 1; k <= 5; ++k) EXPECT_EQ(leidas(r)->item(k), esperadas(r)->item(k)) << r << ' ' << k;
        // The rows sort as numbers 3, 3, 4, 5. In the first, column 3 is B under the name A and so
        // reads "uno" again, while CLASE after it still reads its own value. Row 4 is the one with
        // number 5, "o'k".
        EXPECT_EQ(leidas(1)->item(3), u"uno"_qs);
        EXPECT_EQ(leidas(1)->item(5), u"X"_qs);
        EXPECT_EQ(leidas(4)->item(1), u"o'k"_qs);
    }
    EXPECT_TRUE(boxes->shown.empty());

    // Stopped after one row, it lets go of its read: another connection
    // writes at once.
    int vistas = 0;
    // Three rows match X, and 1 < 1 is false, so the read stops with two rows left. A read left
    // open could hold a lock and make the insert from the second connection fail.
    EXPECT_TRUE(porClase->booRecorrerDatos({Field::text(QStringLiteral("X")), Field::integer(0)},
                                           [&](const FilaDatos&) { return ++vistas < 1; }));
    EXPECT_EQ(vistas, 1);
    clsInterfazAlmacDAO36 otro;
    ASSERT_TRUE(otro.booConectar(path, false, false));
    EXPECT_TRUE(otro.booEjecutarSQL(QStringLiteral("INSERT INTO T VALUES ('tres', NULL, 'Y', 9)"), true, false));
    otro.CerrarBD();

    // Failures are told as the reads of a text tell them.
    FilasDatos filas;
    // One value for two question marks is refused when the query runs.
    EXPECT_FALSE(porClase->booRecuperarDatos({Field::text(QStringLiteral("X"))}, filas));
    EXPECT_FALSE(alm.PrepararConsulta(QStringLiteral("SELECT * FROM NADA WHERE A = ?")));
    // PrepararConsulta takes reading statements; one that changes data is refused at once and
    // yields nothing to run.
    EXPECT_FALSE(alm.PrepararConsulta(QStringLiteral("DELETE FROM T WHERE A = ?")));
    // Preparing succeeds because the repeated name matters only for keyed rows, so the failure
    // comes at the run that asks for keys.
    auto repetida = alm.PrepararConsulta(QStringLiteral("SELECT NIF_DEC, NOMBRE AS nif_dec FROM DONANTE WHERE COD_DON = ?"));
    ASSERT_TRUE(repetida);
    EXPECT_FALSE(repetida->booRecuperarDatos({Field::integer(1)}, filas, true));
    // Four failures in call order: the missing value, the missing table, the DELETE and the
    // repeated name.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Consulta SQL"), QStringLiteral("Consulta SQL"),
                                     QStringLiteral("Consulta SQL"), QStringLiteral("booObtenerValores 'nif_dec'")}));
    boxes->clear();
    alm.CerrarBD();
    // A prepared query may outlive the connection it came from. Running it then has to fail with a
    // box, as does preparing a new one.
    EXPECT_FALSE(porClase->booRecuperarDatos({Field::text(QStringLiteral("X")), Field::integer(0)}, filas));
    EXPECT_FALSE(alm.PrepararConsulta(QStringLiteral("SELECT A FROM T")));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Consulta SQL"), QStringLiteral("Consulta SQL")}));
}

TEST_F(Storage, APreparedStatementKeepsTheDuplicateKeyRule) {
    using plat::jet::Field;
    // The second argument decides whether a failure to prepare shows a box, as the two refused
    // statements further down show.
    auto alta = alm.Preparar(QStringLiteral("INSERT INTO PERSONAS VALUES (?, ?)"), true);
    ASSERT_TRUE(alta);
    // The same statement object first succeeds and is then run again with a colliding key, so a
    // failed run must leave it fit for the next one.
    EXPECT_TRUE(alta->booEjecutar({Field::text(QStringLiteral("B2")), Field::text(QStringLiteral("BEA"))}, true, false));
    for (const auto& c : kReglaDuplicado) {
        boxes->clear();
        EXPECT_FALSE(alta->booEjecutar({Field::text(QStringLiteral("a1")), Field()}, c.mensaje, c.siDuplicado));
        EXPECT_TRUE(alta->booClaveDuplicada());
        EXPECT_EQ(boxes->shown.size(), c.boxes) << c.mensaje << c.siDuplicado;
    }
    boxes->clear();
    // Z9 has no row in PERSONAS, so this breaks the foreign key and not the primary key.
    // booClaveDuplicada must stay false, or callers would take a missing parent for an existing
    // record.
    auto huerfano = alm.Preparar(QStringLiteral("INSERT INTO DONANTE VALUES (?, 1, ?)"), true);
    EXPECT_FALSE(huerfano->booEjecutar({Field::text(QStringLiteral("Z9")), Field()}, true, false));
    EXPECT_FALSE(huerfano->booClaveDuplicada());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Error de grabación en Base de Datos "));
    // The engine's text names the database, then the statement follows.
    EXPECT_EQ(boxes->shown[0].text, plat::jet::errorText(plat::jet::jeterr::MissingRelated) + u" ("_qs + path +
                                        u")\r\n\r\n"_qs + huerfano->strSQL());
    boxes->clear();
    EXPECT_FALSE(alm.Preparar(QStringLiteral("INSERT INTO NADA VALUES (?)"), false));
    EXPECT_TRUE(boxes->shown.empty());
    // Mirrors PrepararConsulta: a statement that returns rows is refused here.
    EXPECT_FALSE(alm.Preparar(QStringLiteral("SELECT * FROM PERSONAS"), true));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Error de grabación en Base de Datos ")});
    // Once the database is closed the statement has nothing to write to.
    boxes->clear();
    alm.CerrarBD();
    EXPECT_FALSE(alta->booEjecutar({Field::text(QStringLiteral("C3")), Field()}, true, false));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Error de grabación en Base de Datos ")});
}

TEST_F(Storage, EjecutarSQLAndTheDuplicateKeyRule) {
    const QString dup = QStringLiteral("INSERT INTO PERSONAS VALUES ('a1', 'OTRA')");
    for (const auto& c : kReglaDuplicado) {
        boxes->clear();
        EXPECT_FALSE(alm.booEjecutarSQL(dup, c.mensaje, c.siDuplicado));
        // The flag is set even when no box is shown, so a caller that keeps messages off can still
        // tell a duplicate from other failures.
        EXPECT_TRUE(alm.booClaveDuplicada());
        EXPECT_EQ(boxes->shown.size(), c.boxes) << c.mensaje << c.siDuplicado;
    }
    ASSERT_EQ(boxes->shown.size(), 0u);
    EXPECT_TRUE(
        alm.booEjecutarSQL(QStringLiteral("UPDATE PERSONAS SET NOMBRE='OTRA' WHERE NIF='A1'"), true, false));
    // A successful statement resets the flag, so it speaks for the last call and must be read
    // before the next one.
    EXPECT_FALSE(alm.booClaveDuplicada());

    // Any other failure shows the engine's text with the database, two line breaks and the statement.
    const QString orphan = QStringLiteral("INSERT INTO DONANTE VALUES ('Z9', 1, 'X')");
    EXPECT_FALSE(alm.booEjecutarSQL(orphan, true, false));
    EXPECT_FALSE(alm.booClaveDuplicada());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Error de grabación en Base de Datos "));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::Information);
    EXPECT_EQ(boxes->shown[0].text, plat::jet::errorText(plat::jet::jeterr::MissingRelated) + u" ("_qs + path +
                                        u")\r\n\r\n"_qs + orphan);
    boxes->clear();
    // siDuplicado does not turn messages on by itself: with mensaje false this failure stays
    // silent.
    EXPECT_FALSE(alm.booEjecutarSQL(orphan, false, true));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(Storage, ConectarAndCerrar) {
    QString missing = dir.file(QStringLiteral("Nada.mdb"));
    // The box offers Retry and Cancel, and the scripted Cancel ends the attempt.
    boxes->scriptAnswer(plat::mb::Cancel);
    EXPECT_FALSE(alm.booConectar(missing, false, false));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Base de Datos"));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::Exclamation | plat::mb::RetryCancel);
    // SetUp had left alm connected, so a failed connect also gives up the previous database.
    EXPECT_FALSE(alm.Dtb);
    boxes->clear();
    // The second argument asks for exclusive use, and in that mode a missing file fails without a
    // box.
    EXPECT_FALSE(alm.booConectar(missing, true, false));
    EXPECT_TRUE(boxes->shown.empty());

    ASSERT_TRUE(alm.booConectar(path, false, true));
    ASSERT_TRUE(alm.Dtb);
    alm.CerrarBD();
    // Closing twice must do no harm, so callers need not track whether the database is open.
    alm.CerrarBD();
    EXPECT_FALSE(alm.Dtb);
    EXPECT_TRUE(boxes->shown.empty());
    FilasDatos filas;
    EXPECT_FALSE(alm.booRecuperarDatos(textos({"A"}), textos({"T"}), {}, {}, filas));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Consulta SQL")});
    // Exclusive while another storage object holds it shared: refused silently.
    clsInterfazAlmacDAO36 other;
    ASSERT_TRUE(other.booConectar(path, false, false));
    boxes->clear();
    EXPECT_FALSE(alm.booConectar(path, true, false));
    EXPECT_TRUE(boxes->shown.empty());
    // alm was closed earlier, so this was the last connection holding the file, and exclusive use
    // is now granted.
    other.CerrarBD();
    EXPECT_TRUE(alm.booConectar(path, true, false));
}

namespace {
// Answers Retry once, after putting the database in place.
class CopyThenRetry : public plat::RecordingMessageService {
  public:
    QString from, to;
    // The base class records the box first, so shown already counts the current one. The first box
    // copies the file and answers Retry; a second would answer Cancel, which ends the attempt
    // instead of retrying without end if the copy did not help.
    int show(const QString& text, int style, const QString& title) override {
        RecordingMessageService::show(text, style, title);
        if (shown.size() > 1) return plat::mb::Cancel;
        QFile::copy(from, to);
        return plat::mb::Retry;
    }
};
}  // namespace

TEST_F(Storage, RetryAfterTheFileAppears) {
    auto service = std::make_unique<CopyThenRetry>();
    service->from = path;
    service->to = dir.file(QStringLiteral("Luego.mdb"));
    // Ownership moves to the message service on the next line, so this plain pointer is the way
    // left to read what was shown. It must not be used after the service is replaced.
    CopyThenRetry* seen = service.get();
    plat::setMessageService(std::move(service));
    EXPECT_TRUE(alm.booConectar(dir.file(QStringLiteral("Luego.mdb")), false, false));
    // One box means that the retry itself opened the file.
    EXPECT_EQ(seen->shown.size(), 1u);
    plat::setMessageService(nullptr);
}

TEST_F(Storage, LookupLists) {
    ColeccionListas listas;
    // The list name is trimmed and put in upper case. The true flag treats codes as numbers: '053'
    // loses its zero and is stored as 53 under the key K_53. With false, as for SIGLAS, the code
    // is trimmed and put in upper case, ' a1 ' becoming A1 under K_A1.
    ASSERT_TRUE(alm.booAgregarLista(QStringLiteral(" provincias "), QStringLiteral("CODIGO"), true,
                                    QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                    QStringLiteral("CODIGO"), QStringLiteral("LISTA_PROVINCIAS"), listas));
    ASSERT_TRUE(alm.booAgregarLista(QStringLiteral("SIGLAS"), QStringLiteral("CODIGO"), false,
                                    QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                    QStringLiteral("CODIGO"), QStringLiteral("LISTA_SIGLAS"), listas));
    ASSERT_TRUE(alm.booAgregarLista(QStringLiteral("VACIA"), QStringLiteral("CODIGO"), false,
                                    QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                    QStringLiteral("CODIGO"), QStringLiteral("LISTA_VACIA"), listas));
    EXPECT_EQ(listas.keys(),
              (QStringList{QStringLiteral("PROVINCIAS"), QStringLiteral("SIGLAS"), QStringLiteral("VACIA")}));
    const auto& prov = *listas(QStringLiteral("PROVINCIAS"));
    // Follows the order column, '028' before '053', although the rows were inserted the other way
    // round.
    EXPECT_EQ(prov.keys(), (QStringList{QStringLiteral("K_28"), QStringLiteral("K_53")}));
    EXPECT_EQ(prov(QStringLiteral("K_53")).CODIGO, QStringLiteral("53"));
    EXPECT_EQ(prov(QStringLiteral("K_53")).DES_CAS, QStringLiteral("Orvelda"));
    EXPECT_EQ(prov(QStringLiteral("K_28")).DES_EUS, QString());
    const auto& siglas = *listas(QStringLiteral("siglas"));
    EXPECT_EQ(siglas(QStringLiteral("K_A1")).CODIGO, QStringLiteral("A1"));
    // A table without rows still gives a list, which is empty, so looking it up by name works.
    EXPECT_EQ(listas(QStringLiteral("VACIA"))->count(), 0);
    EXPECT_TRUE(boxes->shown.empty());

    EXPECT_FALSE(alm.booAgregarLista(QStringLiteral("SIGLAS"), QStringLiteral("CODIGO"), false,
                                     QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                     QStringLiteral("CODIGO"), QStringLiteral("LISTA_PROVINCIAS"), listas));
    // The name is taken, so the call is refused. Comparing addresses shows that the first list is
    // still the same object, and references to it stay good.
    EXPECT_EQ(listas(QStringLiteral("SIGLAS")).get(), &siglas);
    // Read as numbers, '1' and '01' are the same code, so the keys collide. The whole list is then
    // dropped, not kept with just the first entry.
    EXPECT_FALSE(alm.booAgregarLista(QStringLiteral("DOBLE"), QStringLiteral("CODIGO"), true,
                                     QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                     QStringLiteral("CODIGO"), QStringLiteral("LISTA_DOBLE"), listas));
    EXPECT_FALSE(listas.contains(QStringLiteral("DOBLE")));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Agregar Lista"), QStringLiteral("Crear Lista")}));
}

TEST_F(Storage, StoredQueryWithAParameter) {
    FilasDatos filas;
    filas.add(std::make_shared<FilaDatos>());
    ParametrosQuery p;
    p.add({QStringLiteral("P1"), QStringLiteral("a1")});
    // The SQL text is looked up by name in QUERYDEFS, and P1 fills its :P1. The value "a1" finds
    // 'A1' because NIF_DEC compares without case.
    ASSERT_TRUE(alm.booObtenerDatosQuery(QStringLiteral("LISTA_DONANTES_ORDEN_CODIGO"), p, filas));
    ASSERT_EQ(filas.count(), 2);
    EXPECT_EQ(filas(1)->item(QStringLiteral("COD_DON")), QStringLiteral("1"));
    EXPECT_EQ(filas(1)->item(2), QString());
    // Stored queries key their rows without being asked and keep the blanks, whereas
    // booRecuperarDatos trims its texts.
    EXPECT_EQ(filas(2)->item(QStringLiteral("nombre")), QStringLiteral(" LUIS "));

    ParametrosQuery otro;
    otro.add({QStringLiteral("P1"), QStringLiteral("Z9")});
    ASSERT_TRUE(alm.booObtenerDatosQuery(QStringLiteral("LISTA_DONANTES_ORDEN_CODIGO"), otro, filas));
    EXPECT_EQ(filas.count(), 0);
    EXPECT_TRUE(boxes->shown.empty());

    filas.add(std::make_shared<FilaDatos>());
    EXPECT_FALSE(alm.booObtenerDatosQuery(QStringLiteral("LISTA_DONANTES_ORDEN_NADA"), p, filas));
    EXPECT_EQ(filas.count(), 0);
    ParametrosQuery wrong;
    wrong.add({QStringLiteral("P2"), QStringLiteral("A1")});
    // A parameter under another name and no parameter at all both fail. They are not run with P1
    // empty, which would look like a query without matches.
    EXPECT_FALSE(alm.booObtenerDatosQuery(QStringLiteral("LISTA_DONANTES_ORDEN_CODIGO"), wrong, filas));
    EXPECT_FALSE(alm.booObtenerDatosQuery(QStringLiteral("LISTA_DONANTES_ORDEN_CODIGO"), {}, filas));
    EXPECT_EQ(titles(),
              (QStringList{QStringLiteral("booObtenerDatosQuery"), QStringLiteral("booObtenerDatosQuery"),
                           QStringLiteral("booObtenerDatosQuery")}));
}

namespace {
// Returns a shared pointer, so a test can keep an entry and see what the check has taken out of
// it.
DiseñoTablaPtr tabla(const char* nombre, std::initializer_list<const char*> campos) {
    auto t = std::make_shared<DiseñoTabla>();
    t->TABLA = QString::fromUtf8(nombre);
    t->CAMPOS = textos(campos);
    return t;
}
}  // namespace

TEST_F(Storage, DesignCheck) {
    DiseñoBaseDatosLista vacia;
    EXPECT_TRUE(alm.booValidarDiseñoBaseDatos(vacia));

    DiseñoBaseDatosLista bien;
    // Names come in brackets, and neither their case nor the field order matters. Views and stored
    // queries pass as tables do.
    bien.add(tabla("[PERSONAS]", {"[NIF]", "[NOMBRE]"}));
    bien.add(tabla("[donante]", {"[COD_DON]", "[NIF_DEC]", "[NOMBRE]"}));
    bien.add(tabla("[V_DONANTES]", {"[COD_DON]"}));
    bien.add(tabla("[LISTA_DONANTES_ORDEN_CODIGO]", {"[NOMBRE]"}));
    EXPECT_TRUE(alm.booValidarDiseñoBaseDatos(bien));
    // The check uses up its input: entries are removed as they pass, so the list cannot be checked
    // a second time.
    EXPECT_EQ(bien.count(), 0);
    EXPECT_TRUE(boxes->shown.empty());

    struct Case {
        DiseñoTablaPtr item;
        const char* text;
    } cases[] = {
        {tabla("[PERSONAS]", {"[NIF]", "[DOMICILIO]", "[OTRO]"}),
         "No existe el campo '[DOMICILIO]' en la Tabla '[PERSONAS]' de la base de datos."},
        {tabla("[V_DONANTES]", {"[NOMBRE]"}),
         "No existe el campo '[NOMBRE]' en la consulta '[V_DONANTES]' de la base de datos."},
        {tabla("[NADA]", {"[X]"}), "No existe la tabla ni la consulta '[NADA]' en la base de datos."},
    };
    // Each faulty entry stands between two good ones. The first passes and is removed, the faulty
    // one is reported and removed, and the check stops there, leaving DONANTE as the one entry.
    // V_DONANTES lacks NOMBRE although its base table has it, so the fields of the view itself are
    // what counts.
    for (const auto& c : cases) {
        boxes->clear();
        DiseñoBaseDatosLista mal;
        mal.add(tabla("[PERSONAS]", {"[NIF]"}));
        mal.add(c.item);
        mal.add(tabla("[DONANTE]", {"[COD_DON]"}));
        EXPECT_FALSE(alm.booValidarDiseñoBaseDatos(mal));
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Comprobación del diseño de la Base de Datos"));
        // What was not checked stays.
        EXPECT_EQ(mal.count(), 1);
    }
    // Fields are used up the same way: NIF passed, DOMICILIO was reported, and OTRO was not
    // reached.
    EXPECT_EQ(cases[0].item->CAMPOS.count(), 1);
}

TEST_F(Storage, CargarColeccionUsesItsOwnDatabase) {
    FilasDatos filas;
    // The rows come through the connection that alm already holds. As with stored queries, they
    // are keyed by column name and keep their blanks.
    ASSERT_TRUE(
        alm.booCargarColeccion(filas, QStringLiteral("SELECT NOMBRE FROM DONANTE ORDER BY COD_DON"), 0));
    ASSERT_EQ(filas.count(), 2);
    EXPECT_EQ(filas(2)->item(QStringLiteral("NOMBRE")), QStringLiteral(" LUIS "));
}
