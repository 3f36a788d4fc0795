/*
 * Runs queries through the loader that turns database rows into a collection of keyed texts, and
 * asks the two prompts about last year's data. The loader's tests share a fixture that makes a new
 * three-row database and records the message boxes, so each one can check the rows, the answer and
 * the boxes together. The prompts need no database and work from scripted answers.
 */
#include <gtest/gtest.h>

#include "common/BFG_BAS.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

using common::BFG_BAS::booBAS_CargarColeccion;
using common::BFG_BAS::FilasConsulta;

namespace {
class BFG_BAS : public ::testing::Test {
  protected:
    // Row 1 has outer blanks in its text, row 2 has nulls and row 3 has a whole number in a REAL
    // column; the first test checks how each of them is turned into text.
    void SetUp() override {
        QString path = dir.file(QStringLiteral("R.mdb"));
        plat::jet::Database::create(path, QStringLiteral(R"(
            CREATE TABLE MENSAJES (CODIGO INTEGER, TEXTO TEXT, IMPORTE REAL);
            INSERT INTO MENSAJES VALUES (1, '  uno  ', 2.5), (2, NULL, NULL), (3, 'tres', 4);)"));
        db = plat::jet::Database::open(path, false, true);
    }
    // Declared before db, so the database object is released before its folder is destroyed.
    tessal_test::TempFolder dir;
    plat::jet::DatabasePtr db;
    plat::ScopedRecordingMessages boxes;
};
}  // namespace

TEST_F(BFG_BAS, RowsComeKeyedByTheirColumnNamesInQueryOrder) {
    FilasConsulta col;
    // A row from before the load. The count of 3 below shows that the loader empties the
    // collection first.
    col.add(std::make_shared<common::BFG_BAS::FilaConsulta>());
    ASSERT_TRUE(booBAS_CargarColeccion(
        db, col, QStringLiteral("SELECT CODIGO, TEXTO AS ' texto', IMPORTE FROM MENSAJES ORDER BY CODIGO"),
        0));
    ASSERT_EQ(col.count(), 3);
    // The alias ' texto' becomes the key "TEXTO", trimmed and in upper case, and is found in
    // either case. The value keeps its blanks. Rows and columns are counted from 1.
    EXPECT_EQ(col(1)->item(QStringLiteral("TEXTO")), QStringLiteral("  uno  "));
    EXPECT_EQ(col(1)->item(QStringLiteral("texto")), QStringLiteral("  uno  "));
    EXPECT_EQ(col(1)->keyAt(2), QStringLiteral("TEXTO"));
    EXPECT_EQ(col(1)->item(3), QStringLiteral("2.5"));
    // A null becomes an empty text, for the text column and the number column alike.
    EXPECT_EQ(col(2)->item(2), QString());
    EXPECT_EQ(col(2)->item(3), QString());
    EXPECT_EQ(col(3)->item(1), QStringLiteral("3"));
    // A whole number in the REAL column is written "4", without decimals.
    EXPECT_EQ(col(3)->item(3), QStringLiteral("4"));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(BFG_BAS, MaximumLimitsTheRows) {
    const QString sql = QStringLiteral("SELECT CODIGO FROM MENSAJES ORDER BY CODIGO");
    // A maximum of 1 cuts the three rows to one. Zero and negative values mean no limit, and 10
    // simply gives the three there are.
    struct Case {
        int maximo;
        int filas;
    } cases[] = {{1, 1}, {0, 3}, {-4, 3}, {10, 3}};
    for (const auto& c : cases) {
        FilasConsulta col;
        EXPECT_TRUE(booBAS_CargarColeccion(db, col, sql, c.maximo));
        EXPECT_EQ(col.count(), c.filas) << c.maximo;
    }
    FilasConsulta none;
    none.add(std::make_shared<common::BFG_BAS::FilaConsulta>());
    // A query that finds nothing is a success: it answers true and still empties the collection.
    EXPECT_TRUE(
        booBAS_CargarColeccion(db, none, QStringLiteral("SELECT * FROM MENSAJES WHERE CODIGO > 9"), 0));
    EXPECT_EQ(none.count(), 0);
}

TEST_F(BFG_BAS, FaultsAreShownAndAnswerFalse) {
    FilasConsulta col;
    col.add(std::make_shared<common::BFG_BAS::FilaConsulta>());
    EXPECT_FALSE(booBAS_CargarColeccion(db, col, QStringLiteral("SELECT * FROM NADA"), 0));
    // The old row is gone even though the query failed, so a caller can't fall back on the earlier
    // contents.
    EXPECT_EQ(col.count(), 0);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("booBAS_CargarColeccion"));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::Information);

    // A column name repeated: one box per row, the earlier column kept.
    boxes->clear();
    EXPECT_FALSE(
        booBAS_CargarColeccion(db, col, QStringLiteral("SELECT CODIGO, TEXTO AS codigo FROM MENSAJES"), 0));
    // Names are compared without regard to case, so the second column clashes with CODIGO. Every
    // row is still loaded, with one item instead of two, and the answer is false.
    EXPECT_EQ(col.count(), 3);
    EXPECT_EQ(col(1)->count(), 1);
    EXPECT_EQ(col(1)->item(QStringLiteral("CODIGO")), QStringLiteral("1"));
    EXPECT_EQ(boxes->shown.size(), 3u);

    boxes->clear();
    db->close();
    // A closed database and a null one are both answered with false and one box each, which makes
    // the two counted below.
    EXPECT_FALSE(booBAS_CargarColeccion(db, col, QStringLiteral("SELECT 1"), 0));
    EXPECT_FALSE(booBAS_CargarColeccion(nullptr, col, QStringLiteral("SELECT 1"), 0));
    EXPECT_EQ(boxes->shown.size(), 2u);
}

TEST(BFG_BASPrompts, RecoveryQuestionAndWarning) {
    plat::ScopedRecordingMessages boxes;
    // Answers are used in the order they are queued: Yes gives true to the first question, No
    // gives false to the second.
    boxes->scriptAnswer(plat::mb::Yes);
    boxes->scriptAnswer(plat::mb::No);
    EXPECT_TRUE(common::BFG_BAS::booPreguntarRecuperarDatos());
    EXPECT_FALSE(common::BFG_BAS::booPreguntarRecuperarDatos());
    common::BFG_BAS::AvisarBDIncorrecta();
    ASSERT_EQ(boxes->shown.size(), 3u);
    EXPECT_EQ(boxes->shown[0].text,
              QStringLiteral("No se ha encontrado la instalación del programa del ejercicio anterior.\r\n"
                             "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?"));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::YesNo | plat::mb::Question);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Orveldia"));
    EXPECT_EQ(boxes->shown[2].style, plat::mb::Information);
    EXPECT_EQ(boxes->shown[2].title, QStringLiteral("Orveldia"));
    EXPECT_EQ(boxes->shown[2].text,
              QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior"));
}
