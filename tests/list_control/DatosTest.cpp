// Reading a list's records a page at a time.
#include <QSet>

#include "Fixture.h"
#include "list_control/clsDatosLista.h"

namespace lista_test {
namespace {

using list_control::clsDatosLista;

// Rows with many equal names, so that only the keys tell them apart.
struct Repetidos {
    Repetidos() {
        const QString f = carpeta.file(QStringLiteral("r.sqlite"));
        // Builds 500 rows where K2 is n, from 1 to 500. K1 contains a quote in every third row, so
        // key values must reach the engine properly quoted. The name is NULL in every fifth row
        // and one of four texts otherwise. For example, row 8 is a1, 8, N0 and row 15 is b'c, 15,
        // NULL.
        plat::jet::Database::create(
            f, QStringLiteral("CREATE TABLE T (K1 TEXT, K2 INTEGER, NOMBRE TEXT COLLATE NOCASE, PRIMARY KEY (K1, K2));"
                              "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 500) "
                              "INSERT INTO T SELECT CASE n % 3 WHEN 0 THEN 'b''c' ELSE 'a' || (n % 7) END, n, "
                              "CASE WHEN n % 5 = 0 THEN NULL ELSE 'N' || (n % 4) END FROM c;"));
        db = plat::jet::Database::open(f, false, true);
    }
    // Declared before db, so the database pointer is let go before the folder is destroyed.
    tessal_test::TempFolder carpeta;
    plat::jet::DatabasePtr db;
};

QStringList claves(const std::vector<list_control::FilaDatos>& filas) {
    QStringList out;
    // Identifies a record by its first two fields, so the statement must select K1 and K2 first.
    // Row 3 gives "b'c/3".
    for (const auto& f : filas) out << f[0].toText() + QLatin1Char('/') + f[1].toText();
    return out;
}

TEST(DatosLista, PagesReadFromEitherEndMakeTheWholeOrderedListWithoutGapsOrRepeats) {
    Repetidos r;
    for (bool desc : {false, true}) {
        SCOPED_TRACE(desc);
        clsDatosLista d;
        // The order names only NOMBRE, where about a hundred rows share each value. The keys
        // passed last must settle the ties, or the pages would not join up.
        d.Abrir(r.db, QStringLiteral("SELECT K1, K2, NOMBRE FROM T"), {{QStringLiteral("NOMBRE"), desc}},
                {QStringLiteral("K1"), QStringLiteral("K2")});
        ASSERT_EQ(d.lngRecordCount(), 500);
        EXPECT_EQ(d.Campos(), (QStringList{u"K1"_qs, u"K2"_qs, u"NOMBRE"_qs}));
        const QStringList todo = claves(d.Filas(0, 500));
        ASSERT_EQ(todo.size(), 500);
        QStringList paginas;
        // 31 full pages reach record 496. The last call asks for 16 from there and must return the
        // 4 that are left.
        for (int s = 0; s < 500; s += 16) paginas << claves(d.Filas(s, 16));
        EXPECT_EQ(paginas, todo);
        // A set of the same size proves that no record comes twice.
        EXPECT_EQ(QSet<QString>(todo.begin(), todo.end()).size(), 500);
        // The engine's own full order agrees.
        const auto s = r.db->openSnapshot(d.strSentenciaOrdenada());
        QStringList motor;
        for (int i = 0; i < s.recordCount(); ++i) motor << s.at(i, 0).toText() + u'/' + s.at(i, 1).toText();
        EXPECT_EQ(motor, todo);
        // Every record is found again at its own number by its key values.
        for (int k : {1, 2, 250, 499, 500}) {
            const QStringList partes = todo[k - 1].split(u'/');
            // K2 goes in as a double although the column is an integer, and it must still match.
            EXPECT_EQ(d.lngPosicion({{QStringLiteral("K1"), plat::Value(partes[0])},
                                     {QStringLiteral("K2"), plat::Value(partes[1].toDouble())}}),
                      k);
            const auto leido = d.RegistroPorClave({{QStringLiteral("K1"), plat::Value(partes[0])},
                                                   {QStringLiteral("K2"), plat::Value(partes[1].toDouble())}});
            ASSERT_TRUE(leido);
            EXPECT_EQ(claves({*leido}).front(), todo[k - 1]);
        }
    }
}

TEST(DatosLista, WalksFindTheFirstMatchFromAPositionAndLookForNoEmptyKey) {
    Repetidos r;
    clsDatosLista d;
    // Without an order the key alone sorts the list, so record k has K2 equal to k.
    d.Abrir(r.db, QStringLiteral("SELECT K1, K2, NOMBRE FROM T"), {}, {QStringLiteral("K2")});
    auto es = [](int n) { return [n](const plat::jet::Field& f) { return f.toInt64() == n; }; };
    EXPECT_EQ(d.lngBuscar(0, QStringLiteral("K2"), es(300)), 300);
    // The search starts after the given position, so from 300 it no longer sees record 300. The
    // answer 0 means not found.
    EXPECT_EQ(d.lngBuscar(300, QStringLiteral("K2"), es(300)), 0);
    EXPECT_EQ(d.lngBuscar(0, QStringLiteral("K2"), es(501)), 0);
    int vistas = 0;
    d.Recorrer([&](int32_t k, const list_control::FilaDatos& f) {
        ++vistas;
        EXPECT_EQ(f[1].toInt64(), k);
    });
    // The count matters because the check inside the walk would also pass if the walk visited
    // nothing.
    EXPECT_EQ(vistas, 500);
    // A null key value matches no record: the position is 0 and no record is returned, the same as
    // for 501, which does not exist.
    EXPECT_EQ(d.lngPosicion({{QStringLiteral("K2"), plat::Value()}}), 0);
    EXPECT_FALSE(d.RegistroPorClave({{QStringLiteral("K2"), plat::Value()}}));
    EXPECT_FALSE(d.RegistroPorClave({{QStringLiteral("K2"), plat::Value(int32_t(501))}}));
}

TEST(DatosLista, ARefusedStatementIsThrownAndLeavesNothingOpen) {
    Repetidos r;
    clsDatosLista d;
    EXPECT_THROW(d.Abrir(r.db, QStringLiteral("SELECT NADA FROM T"), {}, {}), plat::Error);
    // The failed opening must leave the object closed with a count of 0, so it can be asked again
    // without an exception.
    EXPECT_FALSE(d.booAbierto());
    EXPECT_EQ(d.lngRecordCount(), 0);
    // Only a single statement is accepted; a second one after the semicolon makes the opening
    // throw.
    EXPECT_THROW(d.Abrir(r.db, QStringLiteral("SELECT * FROM T; DELETE FROM T"), {}, {}), plat::Error);
    EXPECT_THROW(d.Abrir(nullptr, QStringLiteral("SELECT * FROM T"), {}, {}), plat::Error);
}

}  // namespace
}  // namespace lista_test
