/*
 * Checks the SQL manager from the loading of its column mappings to the execution of what it
 * writes. The main fixture loads the object and SQL managers from a reference database and keeps a
 * second, data database where generated statements are really run. Tests alter the donor and
 * declarant held in valores, generate, and compare statement text, stored rows and recorded
 * message boxes. Bound and planned generation are measured against the literal, by-name one. Boxes
 * pile up until cleared, so a test that counts them clears first. A small in-memory store feeds
 * the loads that need odd mappings.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>

#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "support/TestSupport.h"

using namespace storage;
using objects::DatosObjetos;
using objects::InstanciaObjeto;
using plat::Amount;
using plat::Value;

namespace {

QString script(const char* name) {
    return QString::fromUtf8(
        tessal_test::readAll(tessal_test::fixture(QStringLiteral("storage/") + QString::fromUtf8(name))));
}

// A reference database with the dictionary and the mappings, a data database
// that matches them, and both managers loaded from the reference.
class SqlManager : public ::testing::Test {
  protected:
    // Files are created before they are opened, and mappings and dictionary are loaded before any
    // instance is made. A fatal failure here keeps the test body from running.
    void SetUp() override {
        referencia = dir.file(QStringLiteral("TessalR04.mdb"));
        datos = dir.file(QStringLiteral("TessalW04.mdb"));
        plat::jet::Database::create(referencia, script("Referencia.sql"));
        plat::jet::Database::create(datos, script("Datos.sql"));
        ASSERT_TRUE(ref.booConectar(referencia, false, true));
        ASSERT_TRUE(bd.booConectar(datos, false, false));
        ASSERT_TRUE(gestor.booCargarGestorObjetos(ref));
        ASSERT_TRUE(sql.booCargarConexiones(ref));
        // The loads must be silent. This is checked now because creating the instances raises a
        // box that is expected and cleared below.
        ASSERT_TRUE(boxes->shown.empty()) << boxes->texts().join(QLatin1Char('|')).toStdString();
        // Shared pointers, because valores holds the same instances: a later set() on the donor
        // shows at once in whatever is generated from valores.
        donante = std::make_shared<InstanciaObjeto>();
        declarante = std::make_shared<InstanciaObjeto>();
        ASSERT_TRUE(gestor.booCrearObjeto(QStringLiteral("DONANTE"), *donante));
        ASSERT_TRUE(gestor.booCrearObjeto(QStringLiteral("DECLARANTE"), *declarante));
        // The dictionary's picture property has a type instances cannot hold.
        boxes->clear();
        // The key is the object name by which the mappings look for the instance, so it has to
        // match the dictionary's name.
        valores.add(donante, QStringLiteral("DONANTE"));
        valores.add(declarante, QStringLiteral("DECLARANTE"));
        // The example donor.
        set("COD_DON", int32_t(3));
        set("IMPORTE", Amount());
        set("NIF_DEC", QStringLiteral("X1"));
        set("NOMBRE", QStringLiteral("ANA L'ORO"));
        // None of the example values may raise a box, which lets the tests below start from an
        // empty record.
        ASSERT_TRUE(boxes->shown.empty()) << boxes->texts().join(QLatin1Char('|')).toStdString();
    }
    // Changes the donor only; tests that need a declarant value call AsignarValor themselves.
    void set(const char* propiedad, const Value& v) {
        gestor.AsignarValor(QStringLiteral("DONANTE"), QString::fromUtf8(propiedad), v, *donante);
    }
    // Takes the generator as a member pointer, so one helper serves INSERT, UPDATE, DELETE and
    // SELECT. Each call starts with a fresh list. Without ok a failure shows only as missing
    // statements: value(0) on the result is then an empty string.
    QStringList generar(bool (clsGestorConexSQL::*f)(const QString&, const DatosObjetos&,
                                                     const objects::clsgestorObjetos&, ListaTextos&),
                        const QString& conexion = QStringLiteral("DONANTE"), bool* ok = nullptr) {
        ListaTextos l;
        bool r = (sql.*f)(conexion, valores, gestor, l);
        if (ok) *ok = r;
        QStringList out;
        for (const QString& s : l) out << s;
        return out;
    }
    QStringList titles() {
        QStringList t;
        for (const auto& b : boxes->shown) t << b.title;
        return t;
    }

    // Members are destroyed in reverse order, so the connections close before the folder with
    // their files is removed, and the message recorder outlives both managers.
    tessal_test::TempFolder dir;
    QString referencia, datos;
    plat::ScopedRecordingMessages boxes;
    clsInterfazAlmacDAO36 ref, bd;
    objects::clsgestorObjetos gestor;
    clsGestorConexSQL sql;
    objects::InstanciaObjetoPtr donante, declarante;
    DatosObjetos valores;
};

}  // namespace

TEST_F(SqlManager, StatementsOfTheExampleDonor) {
    using G = clsGestorConexSQL;
    // The default Amount is written as NULL rather than as zero, and the apostrophe in ANA L'ORO
    // is doubled.
    EXPECT_EQ(generar(&G::booGenerarINSERT),
              QStringList{QStringLiteral("INSERT INTO [DONANTE] ([COD_DON], [IMPORTE], [NIF_DEC], [NOMBRE]) "
                                         "VALUES (3, NULL, 'X1', 'ANA L''ORO')")});
    // Key columns appear only in the WHERE and the others only in the SET, so an UPDATE never
    // rewrites its own key.
    EXPECT_EQ(generar(&G::booGenerarUPDATE),
              QStringList{QStringLiteral("UPDATE [DONANTE] SET [IMPORTE]=NULL, [NOMBRE]='ANA L''ORO' WHERE "
                                         "[COD_DON]=3 AND [NIF_DEC]='X1'")});
    EXPECT_EQ(generar(&G::booGenerarDELETE),
              QStringList{QStringLiteral("DELETE FROM [DONANTE] WHERE [COD_DON]=3 AND [NIF_DEC]='X1'")});
    EXPECT_EQ(generar(&G::booGenerarSELECT),
              QStringList{QStringLiteral("SELECT [COD_DON], [IMPORTE], [NIF_DEC], [NOMBRE] FROM [DONANTE] "
                                         "WHERE [COD_DON]=3 AND [NIF_DEC]='X1'")});

    // A condition carries just a column and an operator; the value comes from the donor. A plain
    // list of order columns sorts each of them ascending.
    CamposWhere where;
    where.add({QStringLiteral("NIF_DEC"), QStringLiteral("=")});
    ListaTextos orden;
    orden.add(QStringLiteral("NOMBRE"));
    QString q;
    ASSERT_TRUE(sql.booGenerarCONSULTA(QStringLiteral("DONANTE"), valores, orden, where, gestor, q));
    EXPECT_EQ(q,
              QStringLiteral("SELECT DISTINCT [COD_DON], [IMPORTE], [NIF_DEC], [NOMBRE] FROM [DONANTE] WHERE "
                             "NIF_DEC = 'X1' ORDER BY NOMBRE ASC"));
    set("NIF_DEC", QString());
    // A condition whose property is empty is dropped together with its WHERE, so the query returns
    // all donors. Key conditions behave otherwise: an empty key stops UPDATE, DELETE and SELECT.
    ASSERT_TRUE(sql.booGenerarCONSULTA(QStringLiteral("DONANTE"), valores, orden, where, gestor, q));
    EXPECT_EQ(
        q,
        QStringLiteral(
            "SELECT DISTINCT [COD_DON], [IMPORTE], [NIF_DEC], [NOMBRE] FROM [DONANTE] ORDER BY NOMBRE ASC"));
    // This kind of list gives each column its own direction, and the order of adding is the order
    // of sorting.
    CamposOrden propio;
    propio.add({QStringLiteral("NOMBRE"), QStringLiteral("DESC")});
    propio.add({QStringLiteral("COD_DON"), QStringLiteral("ASC")});
    ASSERT_TRUE(sql.booGenerarCONSULTA(QStringLiteral("DONANTE"), valores, propio, CamposWhere(), gestor, q));
    EXPECT_EQ(
        q, QStringLiteral("SELECT DISTINCT [COD_DON], [IMPORTE], [NIF_DEC], [NOMBRE] FROM [DONANTE] ORDER BY "
                          "NOMBRE DESC, COD_DON ASC"));
    // With both lists empty neither clause is written, not even its keyword.
    ASSERT_TRUE(
        sql.booGenerarCONSULTA(QStringLiteral("DONANTE"), valores, ListaTextos(), CamposWhere(), gestor, q));
    EXPECT_EQ(q, QStringLiteral("SELECT DISTINCT [COD_DON], [IMPORTE], [NIF_DEC], [NOMBRE] FROM [DONANTE]"));
    EXPECT_TRUE(boxes->shown.empty()) << boxes->texts().join(QLatin1Char('|')).toStdString();
}

// Follows one donor through insert, duplicate insert, update, reading and deletion. Each step
// relies on the row the step before left, so their order matters.
TEST_F(SqlManager, StoreReadBackAndDeleteOnARealDatabase) {
    using G = clsGestorConexSQL;
    set("IMPORTE", Amount::fromDouble(1234.5));
    const QString insert = generar(&G::booGenerarINSERT).value(0);
    // Amounts are written with two decimals, so 1234.5 reads 1234.50.
    EXPECT_TRUE(insert.contains(QStringLiteral("1234.50")));
    ASSERT_TRUE(bd.booEjecutarSQL(insert, true, false));
    // A second store meets the duplicate key and goes on with the UPDATE.
    set("NOMBRE", QStringLiteral("LUIS O'NEIL MARTIN"));
    // The key 3 and X1 is already stored, so only the changed name differs and the engine refuses
    // the row.
    EXPECT_FALSE(bd.booEjecutarSQL(generar(&G::booGenerarINSERT).value(0), true, false));
    // The flag speaks of the last execution, so read it straight after the failing call. It is
    // false again at the end, where another rule refuses the row.
    EXPECT_TRUE(bd.booClaveDuplicada());
    // The name is cut to LUIS O'NEI and then quoted as 'LUIS O''NEI'. Quoting first could let the
    // cut fall between the two apostrophes and leave the literal open.
    ASSERT_TRUE(bd.booEjecutarSQL(generar(&G::booGenerarUPDATE).value(0), true, false));

    FilasDatos filas;
    ASSERT_TRUE(bd.booRecuperarDatosSQL(generar(&G::booGenerarSELECT).value(0), filas));
    ASSERT_EQ(filas.count(), 1);
    // Read into a new instance and not into the donor, so the values compared below can only have
    // come from the row.
    auto leido = std::make_shared<InstanciaObjeto>();
    ASSERT_TRUE(gestor.booCrearObjeto(QStringLiteral("DONANTE"), *leido));
    // Creating a DONANTE raises the picture property's box, which is not what is being tested.
    boxes->clear();
    DatosObjetos destino;
    destino.add(leido, QStringLiteral("DONANTE"));
    // The connection name is trimmed and upper-cased before the lookup. Rows are counted from 1.
    ASSERT_TRUE(sql.booBAS_MEM(QStringLiteral(" donante "), *filas(1), destino, gestor));
    EXPECT_EQ(leido->item(QStringLiteral("COD_DON")), Value(int32_t(3)));
    EXPECT_EQ(leido->item(QStringLiteral("IMPORTE")), Value(Amount::fromDouble(1234.5)));
    EXPECT_EQ(leido->item(QStringLiteral("NIF_DEC")), Value(QStringLiteral("X1")));
    // Cut to the property's length of 10 before it was quoted.
    EXPECT_EQ(leido->item(QStringLiteral("NOMBRE")), Value(QStringLiteral("LUIS O'NEI")));

    // The screen manager's road: query text, rows, one instance each.
    CamposWhere where;
    where.add({QStringLiteral("nif_dec"), QStringLiteral("=")});
    QString q;
    // The condition was added as nif_dec, in lower case, and must still find the column and its
    // property.
    ASSERT_TRUE(sql.booGenerarCONSULTA(QStringLiteral("DONANTE"), valores, ListaTextos(), where, gestor, q));
    // The list still holds the row of the earlier read; a count of 1 shows that a read replaces
    // what was there.
    ASSERT_TRUE(bd.booRecuperarDatosSQL(q, filas));
    EXPECT_EQ(filas.count(), 1);

    ASSERT_TRUE(bd.booEjecutarSQL(generar(&G::booGenerarDELETE).value(0), true, false));
    // A SELECT that finds nothing succeeds with no rows. Callers have to look at the count, not at
    // the result alone.
    ASSERT_TRUE(bd.booRecuperarDatosSQL(generar(&G::booGenerarSELECT).value(0), filas));
    EXPECT_EQ(filas.count(), 0);

    // A donor of a declarant that is not stored is a missing related record.
    set("NIF_DEC", QStringLiteral("Z9"));
    EXPECT_FALSE(bd.booEjecutarSQL(generar(&G::booGenerarINSERT).value(0), false, false));
    EXPECT_FALSE(bd.booClaveDuplicada());
    EXPECT_TRUE(boxes->shown.empty()) << boxes->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(SqlManager, LiteralsByColumnKind) {
    using G = clsGestorConexSQL;
    // One row per set of inputs with the statement it must give. Dates come in as day/month/year
    // and go out as year-month-day, so 05/03/2004 becomes '2004-03-05'; an impossible date such as
    // 31/13/2004 becomes NULL. The flag is stored as 'S' or 'N', and a number stands without
    // quotes, or as NULL when its text is empty.
    struct Case {
        const char* fecha;
        bool activo;
        const char* numero;
        const char* insert;
    } cases[] = {
        {"05/03/2004", true, "12",
         "INSERT INTO [DONANTE_EXTRA] ([ACTIVO], [COD_DON], [FECHA], [NUMERO]) VALUES ('S', 3, '2004-03-05', "
         "12)"},
        {"31/13/2004", false, "",
         "INSERT INTO [DONANTE_EXTRA] ([ACTIVO], [COD_DON], [FECHA], [NUMERO]) VALUES ('N', 3, NULL, NULL)"},
        {"", false, "-4.5",
         "INSERT INTO [DONANTE_EXTRA] ([ACTIVO], [COD_DON], [FECHA], [NUMERO]) VALUES ('N', 3, NULL, -4.5)"},
    };
    for (const auto& c : cases) {
        set("FECHA", QString::fromUtf8(c.fecha));
        set("ACTIVO", c.activo);
        set("NUMERO_TXT", QString::fromUtf8(c.numero));
        EXPECT_EQ(generar(&G::booGenerarINSERT, QStringLiteral("EXTRA")),
                  QStringList{QString::fromUtf8(c.insert)});
        QStringList ins = generar(&G::booGenerarINSERT, QStringLiteral("EXTRA"));
        // The text is also executed, to show that the engine accepts each literal for the kind of
        // its column.
        ASSERT_TRUE(bd.booEjecutarSQL(ins.value(0), true, false));
        // The next case writes the same donor code, so the table is emptied after each one.
        ASSERT_TRUE(bd.booEjecutarSQL(QStringLiteral("DELETE FROM DONANTE_EXTRA"), true, false));
    }
    // A table whose columns are all keys has an empty SET list; one without
    // keys ends in " WHERE ", which the engine refuses instead of touching
    // every row.
    gestor.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), QStringLiteral("X1"),
                        *declarante);
    // Statements come in the order of the connection's tables, the declarant before the donor.
    EXPECT_EQ(generar(&G::booGenerarUPDATE, QStringLiteral("DOS")),
              (QStringList{QStringLiteral("UPDATE [DECLARANTE] SET [NOMBRE]=NULL WHERE [NIF]='X1'"),
                           QStringLiteral("UPDATE [DONANTE] SET  WHERE [COD_DON]=3 AND [NIF_DEC]='X1'")}));
    const QString sinClave = generar(&G::booGenerarDELETE, QStringLiteral("SINCLAVE")).value(0);
    EXPECT_EQ(sinClave, QStringLiteral("DELETE FROM [DECLARANTE] WHERE "));
    EXPECT_FALSE(bd.booEjecutarSQL(sinClave, false, false));
    FilasDatos filas;
    ASSERT_TRUE(bd.booRecuperarDatosSQL(QStringLiteral("SELECT * FROM DECLARANTE"), filas));
    // The single declarant of the data script is still there after the refused DELETE.
    EXPECT_EQ(filas.count(), 1);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SqlManager, BoundInsertsStoreWhatLiteralInsertsStore) {
    // The import's road: one statement per table prepared once, its values
    // bound. Each row must come back as the literal INSERT leaves it, to the
    // kind of value each column holds.
    using G = clsGestorConexSQL;
    // Reads a table into texts and empties it, so that the same key can be inserted again. Each
    // field carries its name, text and kind; without the kind, a number stored as text would look
    // equal to the real number.
    auto leer = [&](const QString& tabla) {
        QStringList filas;
        auto s = bd.Dtb->openSnapshot(QStringLiteral("SELECT * FROM ") + tabla);
        for (int r = 0; r < s.recordCount(); ++r)
            for (int c = 0; c < s.fieldCount(); ++c)
                filas << s.fieldName(c) + u'=' + s.at(r, c).toText() + u'/' + QString::number(int(s.at(r, c).kind()));
        bd.booEjecutarSQL(QStringLiteral("DELETE FROM ") + tabla, true, false);
        return filas;
    };
    // The table is given beside the connection because the two names differ: EXTRA writes to
    // DONANTE_EXTRA.
    struct Case {
        const char* conexion;
        const char* tabla;
        const char* fecha;
        const char* numero;
        double importe;
    } cases[] = {{"EXTRA", "DONANTE_EXTRA", "05/03/2004", "12", 0},
                 {"EXTRA", "DONANTE_EXTRA", "31/13/2004", "", 0},
                 {"EXTRA", "DONANTE_EXTRA", "", "-4.5", 0},
                 {"EXTRA", "DONANTE_EXTRA", "", "+007", 0},
                 {"DONANTE", "DONANTE", "", "", 1234.5},
                 {"DONANTE", "DONANTE", "", "", -0.25}};
    for (const auto& c : cases) {
        const QString conexion = QString::fromUtf8(c.conexion), tabla = QString::fromUtf8(c.tabla);
        set("FECHA", QString::fromUtf8(c.fecha));
        set("NUMERO_TXT", QString::fromUtf8(c.numero));
        set("IMPORTE", Amount::fromDouble(c.importe));
        // The literal INSERT goes first and its stored row is the yardstick. leer() removes that
        // row before the bound one is written under the same key.
        ASSERT_TRUE(bd.booEjecutarSQL(generar(&G::booGenerarINSERT, conexion).value(0), true, false));
        const QStringList literal = leer(tabla);
        std::vector<SentenciaParametros> sentencias;
        ASSERT_TRUE(sql.booGenerarINSERTParametros(conexion, valores, gestor, sentencias));
        ASSERT_EQ(sentencias.size(), 1u);
        // No quote may be left in the text, because text values too have to travel as bound
        // values.
        EXPECT_FALSE(sentencias[0].strSQL.contains(u'\''));
        auto preparada = bd.Preparar(sentencias[0].strSQL, true);
        ASSERT_TRUE(preparada);
        ASSERT_TRUE(preparada->booEjecutar(sentencias[0].valores, true, false));
        EXPECT_EQ(leer(tabla), literal) << c.conexion << ' ' << c.numero;
        // Two empty readings would also be equal, so the literal one must hold something for the
        // comparison to count.
        ASSERT_FALSE(literal.isEmpty());
    }
    // One statement for many rows: the second row of one key is refused by
    // the duplicate key rule, the statement goes on.
    std::vector<SentenciaParametros> sentencias;
    ASSERT_TRUE(sql.booGenerarINSERTParametros(QStringLiteral("DONANTE"), valores, gestor, sentencias));
    auto preparada = bd.Preparar(sentencias[0].strSQL, true);
    ASSERT_TRUE(preparada->booEjecutar(sentencias[0].valores, true, false));
    // The same statement object and the same values again, so that only the key can be the reason
    // for the refusal.
    EXPECT_FALSE(preparada->booEjecutar(sentencias[0].valores, true, false));
    EXPECT_TRUE(preparada->booClaveDuplicada());
    EXPECT_TRUE(boxes->shown.empty()) << boxes->texts().join(QLatin1Char('|')).toStdString();
    set("COD_DON", int32_t(4));
    // Emptied so that element 0 can only be the new row.
    sentencias.clear();
    ASSERT_TRUE(sql.booGenerarINSERTParametros(QStringLiteral("DONANTE"), valores, gestor, sentencias));
    // The values come from a new generation, yet they go into the statement prepared earlier. That
    // works because the text does not depend on the values.
    EXPECT_TRUE(preparada->booEjecutar(sentencias[0].valores, true, false));
    // The flag of the earlier refusal must not survive a successful execution.
    EXPECT_FALSE(preparada->booClaveDuplicada());
    // A value that cannot be written stops the generation as it stops the text.
    set("NUMERO_TXT", QStringLiteral("1 OR 1=1"));
    sentencias.clear();
    // A text that is no number fails for a bound numeric column as well, and leaves no half-built
    // statement in the vector.
    EXPECT_FALSE(sql.booGenerarINSERTParametros(QStringLiteral("EXTRA"), valores, gestor, sentencias));
    EXPECT_TRUE(sentencias.empty());
    EXPECT_EQ(titles(), QStringList{QStringLiteral("strValorBAS")});
}

TEST_F(SqlManager, BoundSelectsReadWhatLiteralSelectsRead) {
    // A run's road: one SELECT text for every key, prepared once, its key
    // values bound. Each key must find the rows its literal SELECT finds.
    using G = clsGestorConexSQL;
    // Stores four donors, two codes for each of two declarants, so a SELECT that ignored either
    // part of the key would bring back more than one row.
    for (int cod : {1, 2})
        for (const char* nif : {"X1", "X1' OR '1'='1"}) {
            set("COD_DON", int32_t(cod));
            set("NIF_DEC", QString::fromUtf8(nif));
            set("NOMBRE", QStringLiteral("N%1").arg(cod));
            // A donor needs a stored declarant, so this one is written first, cut to nine
            // characters as the donor's own value will be. The result is ignored: X1 exists
            // already, and the second code meets both declarants again.
            bd.booEjecutarSQL(QStringLiteral("INSERT INTO DECLARANTE (NIF) VALUES ('") +
                                  QString::fromUtf8(nif).left(9).replace(u'\'', QStringLiteral("''")) +
                                  QStringLiteral("')"),
                              false, false);
            ASSERT_TRUE(bd.booEjecutarSQL(generar(&G::booGenerarINSERT).value(0), true, false));
        }
    // A mixture of keys that are stored and keys that are not. No row count is written here, as
    // the literal SELECT decides what is right; that leaves open how the engine compares x1 with
    // X1.
    struct Case {
        int cod;
        const char* nif;
    } cases[] = {{1, "X1"}, {2, "x1"}, {3, "X1"}, {1, "X1' OR '1'='1"}, {2, "' OR 1=1 --"}, {1, "Z9"}};
    // Kept outside the lambda so that the second run, after reconnecting, is compared with the
    // text of the first.
    QString texto;
    auto leerCasos = [&] {
        for (const auto& c : cases) {
            set("COD_DON", int32_t(c.cod));
            set("NIF_DEC", QString::fromUtf8(c.nif));
            FilasDatos literal, ligada;
            ASSERT_TRUE(bd.booRecuperarDatosSQL(generar(&G::booGenerarSELECT).value(0), literal));
            std::vector<SentenciaParametros> sentencias;
            ASSERT_TRUE(sql.booGenerarSELECTParametros(QStringLiteral("DONANTE"), valores, gestor, sentencias));
            ASSERT_EQ(sentencias.size(), 1u);
            if (texto.isEmpty()) texto = sentencias[0].strSQL;
            // The text has to be the same for every key; otherwise one prepared statement could
            // not serve them all.
            EXPECT_EQ(sentencias[0].strSQL, texto);
            ASSERT_TRUE(bd.booRecuperarDatosSQL(sentencias[0].strSQL, sentencias[0].valores, ligada));
            ASSERT_EQ(ligada.count(), literal.count()) << c.cod << ' ' << c.nif;
            // Column names are compared as well as values, because callers may fetch fields by
            // name.
            for (int r = 1; r <= literal.count(); ++r) EXPECT_EQ(ligada(r)->keys(), literal(r)->keys());
            for (int r = 1; r <= literal.count(); ++r)
                for (int k = 1; k <= literal(r)->count(); ++k) EXPECT_EQ(ligada(r)->item(k), literal(r)->item(k));
        }
    };
    leerCasos();
    // Another connection of the same storage prepares its texts anew.
    bd.CerrarBD();
    // The same file is opened again, so the donors stored above are still there to be found.
    ASSERT_TRUE(bd.booConectar(datos, false, false));
    leerCasos();
    EXPECT_EQ(texto, QStringLiteral("SELECT [COD_DON], [IMPORTE], [NIF_DEC], [NOMBRE] FROM [DONANTE] "
                                    "WHERE [COD_DON]=? AND [NIF_DEC]=?"));
    EXPECT_TRUE(boxes->shown.empty()) << boxes->texts().join(QLatin1Char('|')).toStdString();

    // A key without a value gives no statement, with the message of the text.
    set("COD_DON", int32_t(0));
    std::vector<SentenciaParametros> sentencias;
    // A code of 0 counts as no value. With a key part missing the generator fails instead of
    // binding NULL, which would equal no row.
    EXPECT_FALSE(sql.booGenerarSELECTParametros(QStringLiteral("DONANTE"), valores, gestor, sentencias));
    EXPECT_TRUE(sentencias.empty());
    bool ok = true;
    generar(&G::booGenerarSELECT, QStringLiteral("DONANTE"), &ok);
    EXPECT_FALSE(ok);
    // One box from the bound generation and one from the literal one, and they must not differ in
    // title or text.
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[0].title, boxes->shown[1].title);
    EXPECT_EQ(boxes->shown[0].text, boxes->shown[1].text);
    // A text that cannot be read is told each time it is asked for.
    boxes->clear();
    FilasDatos filas;
    // Asked twice with the same text, so a failure kept from the first try would be noticed if it
    // silenced the second.
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_FALSE(bd.booRecuperarDatosSQL(QStringLiteral("SELECT * FROM NADA WHERE A = ?"), {plat::jet::Field()}, filas));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Consulta SQL"), QStringLiteral("Consulta SQL")}));
}

TEST_F(SqlManager, UnsafeValuesStopTheGeneration) {
    using G = clsGestorConexSQL;
    // A text in a numeric column never reaches the statement.
    for (const char* numero : {"12A", "1 OR 1=1", "1;2"}) {
        boxes->clear();
        set("NUMERO_TXT", QString::fromUtf8(numero));
        bool ok = true;
        // The list must be empty and not hold a partial statement, because callers execute what
        // they find in it.
        EXPECT_TRUE(generar(&G::booGenerarINSERT, QStringLiteral("EXTRA"), &ok).isEmpty()) << numero;
        EXPECT_FALSE(ok);
        EXPECT_EQ(titles(), QStringList{QStringLiteral("strValorBAS")});
    }
    set("NUMERO_TXT", QString());

    // A key without a value: no statement that would match nothing.
    set("COD_DON", int32_t(0));
    // Pairs each generator with the title of its box. INSERT is absent because it treats an empty
    // key differently, as shown after the loop.
    struct Case {
        bool (clsGestorConexSQL::*f)(const QString&, const DatosObjetos&, const objects::clsgestorObjetos&,
                                     ListaTextos&);
        const char* title;
    } cases[] = {{&G::booGenerarUPDATE, "Generar Update"},
                 {&G::booGenerarDELETE, "Generar Delete"},
                 {&G::booGenerarSELECT, "Generar Select"}};
    for (const auto& c : cases) {
        boxes->clear();
        bool ok = true;
        EXPECT_TRUE(generar(c.f, QStringLiteral("DONANTE"), &ok).isEmpty());
        EXPECT_FALSE(ok);
        // Exactly one box for each statement, naming the first key column that has no value.
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].title, QString::fromUtf8(c.title));
        EXPECT_TRUE(boxes->shown[0].text.contains(QStringLiteral("[COD_DON]")));
    }
    // The INSERT still writes it: the database refuses the row itself.
    boxes->clear();
    QStringList ins = generar(&G::booGenerarINSERT);
    ASSERT_EQ(ins.size(), 1);
    EXPECT_TRUE(ins[0].contains(QStringLiteral("VALUES (NULL, NULL, 'X1'")));
    // The generator let the empty key through as NULL, so the refusal has to come from the
    // database.
    EXPECT_FALSE(bd.booEjecutarSQL(ins[0], false, false));

    // Quotes are doubled in key conditions too (after the cut to 9 characters).
    set("COD_DON", int32_t(7));
    set("NIF_DEC", QStringLiteral("X1' OR '1'='1"));
    // X1' OR '1'='1 is cut to X1' OR '1 and each quote is then doubled, giving 'X1'' OR ''1'. The
    // whole text stays one literal that is compared with the column.
    EXPECT_EQ(generar(&G::booGenerarDELETE).value(0),
              QStringLiteral("DELETE FROM [DONANTE] WHERE [COD_DON]=7 AND [NIF_DEC]='X1'' OR ''1'"));
    CamposWhere malo;
    malo.add({QStringLiteral("NIF_DEC"), QStringLiteral("= 'X' OR 1=1 OR NIF_DEC =")});
    // Filled beforehand so that the empty result proves the generator clears the text when it
    // fails. Nobody can then run a query left from before.
    QString q = QStringLiteral("sin tocar");
    // The operator goes into the text unquoted, so one that holds more than an operator is
    // refused.
    EXPECT_FALSE(sql.booGenerarCONSULTA(QStringLiteral("DONANTE"), valores, ListaTextos(), malo, gestor, q));
    EXPECT_EQ(q, QString());
    ListaTextos ordenMalo;
    ordenMalo.add(QStringLiteral("NOMBRE; DROP TABLE DONANTE"));
    // An order entry is written without quotes too, so it may hold only a column name.
    EXPECT_FALSE(
        sql.booGenerarCONSULTA(QStringLiteral("DONANTE"), valores, ordenMalo, CamposWhere(), gestor, q));
}

TEST_F(SqlManager, ConnectionsOfTwoTablesAndUnknownNames) {
    using G = clsGestorConexSQL;
    gestor.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), QStringLiteral("Y2"),
                        *declarante);
    ListaTextos l;
    // Generators add after what the list already holds, so the statements of several connections
    // can be gathered in one list.
    l.add(QStringLiteral("previa"));
    ASSERT_TRUE(sql.booGenerarINSERT(QStringLiteral("DOS"), valores, gestor, l));
    ASSERT_EQ(l.count(), 3);
    EXPECT_EQ(l(1), QStringLiteral("previa"));
    EXPECT_EQ(l(2), QStringLiteral("INSERT INTO [DECLARANTE] ([NIF], [NOMBRE]) VALUES ('Y2', NULL)"));
    // This connection maps only two of the donor's columns, so the statement is shorter than the
    // one the DONANTE connection gives.
    EXPECT_EQ(l(3), QStringLiteral("INSERT INTO [DONANTE] ([COD_DON], [NIF_DEC]) VALUES (3, 'X1')"));
    EXPECT_TRUE(boxes->shown.empty());

    QString q;
    // A query, and a row transfer, each work on one table; a connection with two is refused with a
    // box before anything is built.
    EXPECT_FALSE(
        sql.booGenerarCONSULTA(QStringLiteral("DOS"), valores, ListaTextos(), CamposWhere(), gestor, q));
    FilaDatos fila;
    fila.add(QStringLiteral("Y2"));
    EXPECT_FALSE(sql.booBAS_MEM(QStringLiteral("DOS"), fila, valores, gestor));
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[0].text,
              QStringLiteral("Solo pueden efectuarse consultas sobre conexiones con una sola tabla."));
    EXPECT_EQ(
        boxes->shown[1].text,
        QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Desarrollo"), QStringLiteral("Desarrollo")}));

    // Generators take the name as given; the row transfer trims and upper-cases it.
    boxes->clear();
    bool ok = true;
    EXPECT_TRUE(generar(&G::booGenerarINSERT, QStringLiteral(" DONANTE"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    // The connection lookup ignores case but not blanks: "donante" is found here, while " DONANTE"
    // above was not.
    EXPECT_TRUE(generar(&G::booGenerarINSERT, QStringLiteral("donante"), &ok).size() == 1 && ok);
    EXPECT_FALSE(
        sql.booGenerarCONSULTA(QStringLiteral("NADA"), valores, ListaTextos(), CamposWhere(), gestor, q));
    EXPECT_FALSE(sql.booBAS_MEM(QStringLiteral("NADA"), fila, valores, gestor));
    // Three boxes for three unknown names. The lower-case call that succeeded adds none.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Generar SQL"), QStringLiteral("Generar CONSULTA"),
                                     QStringLiteral("BAS->MEM")}));

    // Column names by property, first table only, exact upper-case names.
    boxes->clear();
    EXPECT_EQ(
        sql.strNombreCampoBas(QStringLiteral("DONANTE"), QStringLiteral("DONANTE"), QStringLiteral("NOMBRE")),
        QStringLiteral("NOMBRE"));
    // The property is called NUMERO_TXT and its column NUMERO, so the answer has to come from the
    // mapping.
    EXPECT_EQ(sql.strNombreCampoBas(QStringLiteral("EXTRA"), QStringLiteral("DONANTE"),
                                    QStringLiteral("NUMERO_TXT")),
              QStringLiteral("NUMERO"));
    // Unlike the connection name, the object name must match in case.
    EXPECT_EQ(
        sql.strNombreCampoBas(QStringLiteral("DONANTE"), QStringLiteral("donante"), QStringLiteral("NOMBRE")),
        QString());
    // The first table of DOS is DECLARANTE, so a property of the donor is not found there although
    // the second table maps it.
    EXPECT_EQ(
        sql.strNombreCampoBas(QStringLiteral("DOS"), QStringLiteral("DONANTE"), QStringLiteral("COD_DON")),
        QString());
    EXPECT_EQ(
        sql.strNombreCampoBas(QStringLiteral("NADA"), QStringLiteral("DONANTE"), QStringLiteral("NOMBRE")),
        QString());
    // An unknown name gives an empty string without a box, so callers must test for it themselves.
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SqlManager, RowTransferFaults) {
    auto leido = std::make_shared<InstanciaObjeto>();
    ASSERT_TRUE(gestor.booCrearObjeto(QStringLiteral("DONANTE"), *leido));
    DatosObjetos destino;
    destino.add(leido, QStringLiteral("DONANTE"));
    boxes->clear();
    // A property type nobody converts: shown, written as empty text, not a failure.
    FilaDatos fila;
    // Values are matched to columns by position: code, picture, name.
    fila.add(QStringLiteral("5"));
    fila.add(QStringLiteral("foto"));
    fila.add(QStringLiteral("EVA"));
    // Success in spite of the box, so the result alone does not tell that a property could not be
    // converted. The name after the picture is still written.
    EXPECT_TRUE(sql.booBAS_MEM(QStringLiteral("RARO"), fila, destino, gestor));
    ASSERT_FALSE(boxes->shown.empty());
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Gestor de Conexiones SQL"));
    EXPECT_EQ(
        boxes->shown[0].text,
        QStringLiteral(
            "Error en el tipo de la propiedad 'FOTO' del objeto 'DONANTE', el tipo 'OLE' no es tratable."));
    EXPECT_EQ(leido->item(QStringLiteral("NOMBRE")), Value(QStringLiteral("EVA")));

    // Too few values: the missing column fails, the others are written.
    boxes->clear();
    FilaDatos corta;
    corta.add(QStringLiteral("8"));
    corta.add(QString());
    // Two values for four columns: the third and fourth each raise a box and make the result
    // false, while the first two are already written. After a failure the instance is therefore
    // partly filled.
    EXPECT_FALSE(sql.booBAS_MEM(QStringLiteral("DONANTE"), corta, destino, gestor));
    EXPECT_EQ(leido->item(QStringLiteral("COD_DON")), Value(int32_t(8)));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("BAS->MEM"), QStringLiteral("BAS->MEM")}));
}

TEST_F(SqlManager, DesignListAndTheDesignCheck) {
    DiseñoBaseDatosLista diseño;
    // A null entry put in on purpose. The loop below dereferences every entry, so the list must
    // have been emptied before it was filled.
    diseño.add(nullptr);
    sql.DiseñoBaseDatos(diseño);
    QStringList tablas;
    for (const auto& d : diseño) tablas << d->TABLA;
    // Connections in load order (by name), a table once per connection.
    EXPECT_EQ(tablas, (QStringList{QStringLiteral("[DONANTE]"), QStringLiteral("[DECLARANTE]"),
                                   QStringLiteral("[DONANTE]"), QStringLiteral("[DONANTE_EXTRA]"),
                                   QStringLiteral("[DONANTE_FOTO]"), QStringLiteral("[DECLARANTE]")}));
    // Entry 4 is the table of EXTRA. Its columns are ACTIVO, COD_DON, FECHA and NUMERO, so the
    // third is FECHA.
    ASSERT_EQ(diseño(4)->CAMPOS.count(), 4);
    EXPECT_EQ(diseño(4)->CAMPOS(3), QStringLiteral("[FECHA]"));
    EXPECT_TRUE(bd.booValidarDiseñoBaseDatos(diseño));
    EXPECT_TRUE(boxes->shown.empty());

    sql.colTablasExternas->add(QStringLiteral(" donante_foto "));
    sql.DiseñoBaseDatos(diseño);
    // A table named as external drops out of the list, in spite of blanks and lower case in the
    // name: five entries are left of six.
    EXPECT_EQ(diseño.count(), 5);

    // A data database that lacks a mapped column stops the check.
    ASSERT_TRUE(bd.booEjecutarSQL(QStringLiteral("DROP TABLE DONANTE_EXTRA"), true, false));
    // The table comes back without FECHA and NUMERO, two columns the mapping needs.
    ASSERT_TRUE(bd.booEjecutarSQL(QStringLiteral("CREATE TABLE DONANTE_EXTRA (ACTIVO TEXT, COD_DON INTEGER)"),
                                  true, false));
    EXPECT_FALSE(bd.booValidarDiseñoBaseDatos(diseño));
    // The check ends at the first missing column, so FECHA is told and NUMERO is not.
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(
        boxes->shown[0].text,
        QStringLiteral("No existe el campo '[FECHA]' en la Tabla '[DONANTE_EXTRA]' de la base de datos."));
}

namespace {
// Answers the load from rows held in memory.
class Filas : public IAlmacenDatos {
  public:
    std::vector<QStringList> filas;
    // Set to make the next read fail, which shows what a load leaves behind after that.
    bool falla = false;
    // All the arguments are ignored, the order included, so rows reach the load exactly as the
    // test lists them. New row objects are built on each call, so one load cannot alter the rows
    // of the next.
    bool booRecuperarDatos(const ListaTextos&, const ListaTextos&, const CondicionesDatos&,
                           const ListaTextos&, FilasDatos& p_Datos) override {
        p_Datos.clear();
        if (falla) return false;
        for (const auto& f : filas) {
            auto fila = std::make_shared<FilaDatos>();
            for (const QString& t : f) fila->add(t);
            p_Datos.add(fila);
        }
        return true;
    }
    // Always refuses, so a load succeeds with this store only through the other method.
    bool booRecuperarDatosSQL(const QString&, FilasDatos&, bool) override { return false; }
};
// Builds one mapping row: connection, table, column, key mark, object, property and type. The mark
// is fixed to "N" and object and property to placeholders, since the load tests look only at
// grouping and types.
QStringList fila(const char* c, const char* t, const char* campo, const char* tipo) {
    return {QString::fromUtf8(c), QString::fromUtf8(t), QString::fromUtf8(campo), QStringLiteral("N"),
            QStringLiteral("O"),  QStringLiteral("P"),  QString::fromUtf8(tipo)};
}
}  // namespace

TEST(SqlManagerLoad, GroupsRowsAndStopsAtABadType) {
    plat::ScopedRecordingMessages boxes;
    clsGestorConexSQL sql;
    Filas almacen;
    // The first two rows differ in case and blanks and must end in one connection A with one table
    // of two columns. B is complete, C has a type that is not accepted, and D stands after it to
    // show that the load stops there.
    almacen.filas = {fila("a", "T", "X", "txt"), fila(" A ", " t ", "Y", "NUM"), fila("B", "T", "X", "TXT"),
                     fila("C", "T", "X", "MEMO"), fila("D", "T", "X", "TXT")};
    EXPECT_FALSE(sql.booCargarConexiones(almacen));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Carga de Campo"));
    EXPECT_EQ(boxes->shown[0].text,
              QStringLiteral("Tipo de campo de conexión incorrecto: C,T,X de tipo 'MEMO'"));
    // What was loaded before the bad row stays, so a false result does not mean an empty manager.
    EXPECT_EQ(sql.conexiones().keys(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(sql.conexiones()(QStringLiteral("A"))->tablas()(1)->campos().count(), 2);

    // A reload starts empty; a failed read leaves nothing.
    almacen.filas = {fila("E", "T", "X", "FEC")};
    EXPECT_TRUE(sql.booCargarConexiones(almacen));
    EXPECT_EQ(sql.conexiones().keys(), QStringList{QStringLiteral("E")});
    // The connection E from the reload must be gone after the failed read, so old mappings cannot
    // be used by mistake.
    almacen.falla = true;
    EXPECT_FALSE(sql.booCargarConexiones(almacen));
    EXPECT_EQ(sql.conexiones().count(), 0);

    // The same column twice in one table.
    boxes->clear();
    almacen.falla = false;
    // Blanks and case are removed from column names before they are compared, so " x " is X a
    // second time.
    almacen.filas = {fila("F", "T", "X", "TXT"), fila("F", "T", " x ", "TXT")};
    EXPECT_FALSE(sql.booCargarConexiones(almacen));
    EXPECT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Cargar Tabla"));
}

TEST_F(SqlManager, AMissingInstanceIsShownAndWrittenAsNull) {
    DatosObjetos soloDonante;
    soloDonante.add(donante, QStringLiteral("DONANTE"));
    ListaTextos l;
    // An INSERT still succeeds with the declarant missing; its columns become NULL and the boxes
    // are the only sign.
    ASSERT_TRUE(sql.booGenerarINSERT(QStringLiteral("DOS"), soloDonante, gestor, l));
    ASSERT_EQ(l.count(), 2);
    EXPECT_EQ(l(1), QStringLiteral("INSERT INTO [DECLARANTE] ([NIF], [NOMBRE]) VALUES (NULL, NULL)"));
    // Each column: the missing instance, then the value nobody can convert.
    ASSERT_EQ(boxes->shown.size(), 4u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("strValorBAS"));
    // A key cannot go without its value.
    boxes->clear();
    EXPECT_FALSE(sql.booGenerarDELETE(QStringLiteral("DOS"), soloDonante, gestor, l));
    // The count is still that of the INSERTs above: a DELETE that fails adds nothing.
    EXPECT_EQ(l.count(), 2);
    // The values raise their own boxes first, so the generator's box is looked for at the end.
    EXPECT_EQ(boxes->shown.back().title, QStringLiteral("Generar Delete"));
}

// A run reads the columns' types once: rows must load as they load when the
// types are read for each row, faults and messages included.
TEST_F(SqlManager, RowsLoadTheSameWithTheColumnsTypesReadOnce) {
    // One more mapping, to a property the dictionary does not hold.
    clsGestorConexSQL otras;
    Filas almacen;
    // A separate manager fed from memory, because the fixture's must load silently from the
    // reference. NO_EXISTE stands between two good columns, so the columns after a fault are
    // compared as well.
    almacen.filas = {{QStringLiteral("FALTA"), QStringLiteral("DONANTE"), QStringLiteral("COD_DON"), QStringLiteral("S"),
                      QStringLiteral("DONANTE"), QStringLiteral("COD_DON"), QStringLiteral("NUM")},
                     {QStringLiteral("FALTA"), QStringLiteral("DONANTE"), QStringLiteral("OTRO"), QStringLiteral("N"),
                      QStringLiteral("DONANTE"), QStringLiteral("NO_EXISTE"), QStringLiteral("TXT")},
                     {QStringLiteral("FALTA"), QStringLiteral("DONANTE"), QStringLiteral("NOMBRE"), QStringLiteral("N"),
                      QStringLiteral("DONANTE"), QStringLiteral("NOMBRE"), QStringLiteral("TXT")}};
    ASSERT_TRUE(otras.booCargarConexiones(almacen));
    // The manager is part of the case, as only the last one uses the mapping with the missing
    // property.
    struct Caso {
        const char* que;
        const clsGestorConexSQL* gestorSql;
        const char* conexion;
        QStringList fila;
    };
    const Caso casos[] = {
        {"numbers, an amount, a text cut to its length", &sql, "DONANTE", {u"7"_qs, u"12.5"_qs, u"X1"_qs, u"NOMBRE MUY LARGO"_qs}},
        {"empty values", &sql, "DONANTE", {QString(), QString(), QString(), QString()}},
        {"texts where numbers go", &sql, "DONANTE", {u"siete"_qs, u"1,5"_qs, u"X1"_qs, u"EVA"_qs}},
        {"a row short of a column", &sql, "DONANTE", {u"8"_qs, u"1"_qs}},
        {"a date and a number as text", &sql, "EXTRA", {u"S"_qs, u"9"_qs, u"2004-03-05"_qs, u"0042"_qs}},
        {"a type nobody converts", &sql, "RARO", {u"5"_qs, u"foto"_qs}},
        {"a property the dictionary lacks", &otras, "FALTA", {u"6"_qs, u"algo"_qs, u"LUIS"_qs}},
    };
    // Writes each property with its value and type code, so the right text under the wrong type
    // counts as a difference.
    auto contenido = [](const InstanciaObjeto& i) {
        QStringList out;
        for (int p = 1; p <= i.count(); ++p)
            out << i.keyAt(p) + u'=' + i.item(p).debugText() + u':' + QString::number(i.item(p).typeCode());
        return out;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The transfer is called on the table itself, because the plan belongs to one table. Each
        // connection used here has just one.
        const clsConexionTabla& tabla = *c.gestorSql->conexiones()(QString::fromLatin1(c.conexion))->tablas()(1);
        FilaDatos fila;
        for (const QString& t : c.fila) fila.add(t);
        // Loads the row into a new instance, with or without the plan, and returns the result and
        // the content; the boxes go to avisos. A new instance each time keeps one way from leaning
        // on values the other left.
        auto cargar = [&](bool conPlan, QStringList& avisos) {
            auto i = std::make_shared<InstanciaObjeto>();
            EXPECT_TRUE(gestor.booCrearObjeto(QStringLiteral("DONANTE"), *i));
            DatosObjetos destino;
            destino.add(i, QStringLiteral("DONANTE"));
            boxes->clear();
            // Built for both ways, and it must be silent even for the missing property: faults are
            // told when a row is loaded, not when the plan is made.
            const clsConexionTabla::PlanBAS plan = tabla.planBAS(gestor);
            EXPECT_TRUE(boxes->shown.empty());
            // Twice: the second row loads over the first as the next donor would.
            bool ok = true;
            // The load stands to the left of the &&, so the second one runs even if the first
            // failed.
            for (int vez = 0; vez < 2; ++vez)
                ok = (conPlan ? tabla.booBAS_MEM(fila, destino, gestor, plan) : tabla.booBAS_MEM(fila, destino, gestor)) && ok;
            for (const auto& s : boxes->shown) avisos << s.title + u'|' + s.text;
            return std::make_pair(ok, contenido(*i));
        };
        QStringList porNombre, porPlan;
        const auto esperado = cargar(false, porNombre);
        const auto obtenido = cargar(true, porPlan);
        EXPECT_EQ(obtenido.first, esperado.first);
        EXPECT_EQ(obtenido.second, esperado.second);
        // The boxes must agree in number, order and wording, so a caller cannot tell from them
        // which way was taken.
        EXPECT_EQ(porPlan, porNombre);
    }
    boxes->clear();
}

// A run lays its INSERTs out once: every row must give the statements, the
// values and the messages the by-name generation gives, faults included.
TEST_F(SqlManager, InsertsOfARunPlanEqualTheByNameOnes) {
    clsGestorConexSQL otras;
    Filas almacen;
    almacen.filas = {{QStringLiteral("FALTA"), QStringLiteral("DONANTE"), QStringLiteral("COD_DON"), QStringLiteral("S"),
                      QStringLiteral("DONANTE"), QStringLiteral("COD_DON"), QStringLiteral("NUM")},
                     {QStringLiteral("FALTA"), QStringLiteral("DONANTE"), QStringLiteral("OTRO"), QStringLiteral("N"),
                      QStringLiteral("DONANTE"), QStringLiteral("NO_EXISTE"), QStringLiteral("TXT")}};
    ASSERT_TRUE(otras.booCargarConexiones(almacen));
    // Lacks the declarant, for the case where the second object of a connection is missing.
    DatosObjetos soloDonante;
    soloDonante.add(donante, QStringLiteral("DONANTE"));
    struct Caso {
        const char* que;
        clsGestorConexSQL* gestorSql;
        const char* conexion;
        const char* fecha;
        const char* numero;
        bool sinDeclarante;
    };
    const Caso casos[] = {
        {"the example donor", &sql, "DONANTE", "", "", false},
        {"a date and a number", &sql, "EXTRA", "05/03/2004", "+007", false},
        {"a date that is none, a decimal", &sql, "EXTRA", "31/13/2004", "-4.5", false},
        {"a text where a number goes", &sql, "EXTRA", "", "1 OR 1=1", false},
        {"two tables", &sql, "DOS", "", "", false},
        {"an instance missing", &sql, "DOS", "", "", true},
        {"a property the dictionary lacks", &otras, "FALTA", "", "", false},
    };
    // Flattens the statements into texts, each followed by its values with their kinds, so a
    // mismatch prints in readable form.
    auto texto = [](const std::vector<SentenciaParametros>& sentencias) {
        QStringList out;
        for (const auto& s : sentencias) {
            out << s.strSQL;
            for (const auto& v : s.valores) out << v.toText() + u'/' + QString::number(int(v.kind()));
        }
        return out;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString conexion = QString::fromUtf8(c.conexion);
        set("FECHA", QString::fromUtf8(c.fecha));
        set("NUMERO_TXT", QString::fromUtf8(c.numero));
        const DatosObjetos& datos = c.sinDeclarante ? soloDonante : valores;
        boxes->clear();
        // Made before any row is generated, and it must exist and be silent even where a property
        // is missing. Such a fault belongs to each row, where the by-name generation tells it too.
        const auto plan = c.gestorSql->planINSERT(conexion, gestor);
        ASSERT_TRUE(plan.has_value());
        EXPECT_TRUE(boxes->shown.empty());
        // Twice: the plan serves row after row.
        for (int vez = 0; vez < 2; ++vez) {
            std::vector<SentenciaParametros> porNombre, porPlan;
            boxes->clear();
            // The by-name result is taken first as the yardstick, with its boxes copied before the
            // record is cleared for the plan.
            const bool esperado = c.gestorSql->booGenerarINSERTParametros(conexion, datos, gestor, porNombre);
            QStringList avisosNombre;
            for (const auto& s : boxes->shown) avisosNombre << s.title + u'|' + s.text;
            boxes->clear();
            const bool obtenido = c.gestorSql->booGenerarINSERTParametros(*plan, datos, gestor, porPlan);
            QStringList avisosPlan;
            for (const auto& s : boxes->shown) avisosPlan << s.title + u'|' + s.text;
            // A failure is compared like a success: the same result, the same statements left
            // behind and the same boxes.
            EXPECT_EQ(obtenido, esperado);
            EXPECT_EQ(texto(porPlan), texto(porNombre));
            EXPECT_EQ(avisosPlan, avisosNombre);
        }
    }
    // No such connection: said once, as the by-name generation says it.
    boxes->clear();
    std::vector<SentenciaParametros> ninguna;
    EXPECT_FALSE(sql.booGenerarINSERTParametros(QStringLiteral("NADA"), valores, gestor, ninguna));
    QStringList avisosNombre;
    for (const auto& s : boxes->shown) avisosNombre << s.title + u'|' + s.text;
    boxes->clear();
    // An unknown connection gives no plan, so the box has to come from here: no row will be
    // generated that could tell it later.
    EXPECT_FALSE(sql.planINSERT(QStringLiteral("NADA"), gestor).has_value());
    QStringList avisosPlan;
    for (const auto& s : boxes->shown) avisosPlan << s.title + u'|' + s.text;
    EXPECT_EQ(avisosPlan, avisosNombre);
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_EQ(avisosPlan.size(), 1);
    boxes->clear();
}

// What a numeric column takes without quotes: exactly what the pattern
// ^[-+]?[0-9]+(\.[0-9]+)?$ matches, and it is stored as that number reads
// (the property holds five characters).
TEST_F(SqlManager, NumericColumnsTakeWhatTheNumberPatternMatches) {
    // In this pattern "$" also matches just before a final line break, so "7\n" is taken and
    // "7\n\n" is not. [0-9] covers plain digits only, which rules out the Arabic-Indic one.
    const QRegularExpression patron(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    // Each case fits the five characters of the property, so none is cut before it is judged; a
    // longer one would be compared in full with the pattern but generated from its cut form.
    const QString casos[] = {u"12"_qs,  u"+007"_qs, u"-4.5"_qs,  u"0.1"_qs,   u"7\n"_qs,  u"7\n\n"_qs, u".5"_qs,
                             u"5."_qs,  u"1.2.3"_qs, u"-"_qs,    u"+-1"_qs,   u"1e5"_qs,  u"\u0661"_qs, u"12A"_qs,
                             u"2.675"_qs, u"-0.05"_qs, u"9.999"_qs};
    for (const QString& numero : casos) {
        SCOPED_TRACE(numero.toStdString());
        set("NUMERO_TXT", numero);
        boxes->clear();
        std::vector<SentenciaParametros> sentencias;
        const bool generado = sql.booGenerarINSERTParametros(QStringLiteral("EXTRA"), valores, gestor, sentencias);
        const bool esperado = patron.match(numero).hasMatch();
        EXPECT_EQ(generado, esperado);
        // A refusal raises exactly one box, and an accepted number raises none.
        EXPECT_EQ(boxes->shown.size(), esperado ? 0u : 1u);
        // For the text that ends in a line break only its acceptance is checked.
        if (!generado || numero.endsWith(u'\n')) continue;
        // The bound value is the number the literal would be read as.
        const QString& literal = numero;
        // Decides which kind to expect: "+007" reads as the whole number 7 and must be bound as
        // Integer, while "-4.5" does not and must be bound as Real.
        bool entero = false;
        const qlonglong n = literal.toLongLong(&entero);
        const auto& v = sentencias.at(0).valores;
        // Searches all the bound values, so the test does not depend on the column's position. No
        // case here uses 3, because the donor's code could then be found in its place.
        const bool hallado = std::any_of(v.begin(), v.end(), [&](const plat::jet::Field& f) {
            return entero ? f.kind() == plat::jet::Field::Kind::Integer && f.toInt64() == n
                          : f.kind() == plat::jet::Field::Kind::Real && f.toDouble() == literal.toDouble();
        });
        EXPECT_TRUE(hallado);
    }
    boxes->clear();
}
