/*
 * Checks how clsGesMSG loads a table of coded texts in two languages and hands them out. A test
 * builds its database through the fixture's base(), loads it with booCargar, then asks strMensaje
 * for single texts or lets CargarMensajes caption a whole window. The load has to come first,
 * since later answers come from the collection it filled. Message boxes are recorded in boxes, so
 * a test can count them and read their text and title.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "dialogs/Controles.h"
#include "dialogs/clsGesMSG.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

using dialogs::clsGesMSG;

namespace {

class GesMSG : public ::testing::Test {
  protected:
    // filas is SQL appended to the CREATE TABLE; an empty string leaves the table without rows.
    plat::jet::DatabasePtr base(const QString& filas) {
        const QString path = dir.file(QStringLiteral("M.mdb"));
        plat::jet::Database::create(
            path,
            QStringLiteral("CREATE TABLE PRESENTACION_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);") +
                filas);
        return plat::jet::Database::open(path, false, true);
    }
    tessal_test::TempFolder dir;
    plat::ScopedRecordingMessages boxes;
};

TEST_F(GesMSG, AnswersInTheCurrentLanguageWithoutLoadingAgain) {
    auto db =
        base(QStringLiteral("INSERT INTO PRESENTACION_MENSAJES VALUES ('M_SALIR', 'Salir', 'Irten'),"
                            "('M_ESPERE', 'Espere', NULL);"));
    clsGesMSG msg;
    msg.strTabla = QStringLiteral("PRESENTACION_MENSAJES");
    msg.strIdioma = QStringLiteral("E");
    ASSERT_TRUE(msg.booCargar(db));
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_SALIR")), QStringLiteral("Irten"));
    // Codes are matched without regard to case.
    EXPECT_EQ(msg.strMensaje(QStringLiteral("m_salir")), QStringLiteral("Irten"));
    // A NULL text answers empty without a box, unlike a code that is not in the table.
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_ESPERE")), QString());
    // The language is looked up at each call: E answers from DES_EUS and C from DES_CAS, both read
    // by the one load.
    msg.strIdioma = QStringLiteral("C");
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_SALIR")), QStringLiteral("Salir"));
    EXPECT_TRUE(boxes->shown.empty());
    // Loading again replaces the texts.
    ASSERT_TRUE(msg.booCargar(db));
    // Still 2, not 4: rows left over from the first load would also collide with the same codes.
    EXPECT_EQ(msg.colMensajes->count(), 2);
}

TEST_F(GesMSG, MissingCodeOrLanguageShowsAndAnswersEmpty) {
    auto db = base(QStringLiteral("INSERT INTO PRESENTACION_MENSAJES VALUES ('M_SALIR', 'Salir', 'Irten');"));
    clsGesMSG msg;
    msg.strTabla = QStringLiteral("PRESENTACION_MENSAJES");
    // strIdioma is not set here, and the first box below names 'C', which is therefore the
    // default.
    ASSERT_TRUE(msg.booCargar(db));
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_NADA")), QString());
    // The code exists, but F has no text column, so it is reported like a missing code.
    msg.strIdioma = QStringLiteral("F");
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_SALIR")), QString());
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[0].text,
              QStringLiteral("No se pudo encontrar el mensaje 'M_NADA' en el idioma 'C'."));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::Information);
    EXPECT_EQ(boxes->shown[1].text,
              QStringLiteral("No se pudo encontrar el mensaje 'M_SALIR' en el idioma 'F'."));
}

TEST_F(GesMSG, DuplicateCodeEndsTheLoadKeepingEarlierRows) {
    auto db =
        base(QStringLiteral("INSERT INTO PRESENTACION_MENSAJES VALUES ('A', 'a', 'a'), ('B', 'b', 'b'),"
                            "('a', 'otra', 'otra'), ('C', 'c', 'c');"));
    clsGesMSG msg;
    msg.strTabla = QStringLiteral("PRESENTACION_MENSAJES");
    EXPECT_FALSE(msg.booCargar(db));
    // 'a' collides with 'A' because keys ignore case. The load stops at that third row: A and B
    // stay, and C is not reached.
    EXPECT_EQ(msg.colMensajes->count(), 2);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QString());
}

TEST_F(GesMSG, FailedReadAnswersFalseWithNoTexts) {
    auto db = base(QString());
    clsGesMSG msg;  // table "MENSAJES" does not exist
    EXPECT_FALSE(msg.booCargar(db));
    // The collection must exist and be empty even after a failed read, so callers can use it
    // without a null check.
    EXPECT_TRUE(msg.colMensajes->isEmpty());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("booBAS_CargarColeccion"));
}

TEST_F(GesMSG, CaptionsOfTheWindowAndItsTaggedControls) {
    auto db =
        base(QStringLiteral("INSERT INTO PRESENTACION_MENSAJES VALUES ('M_T', 'Titulo', 'Izenburua'),"
                            "('M_SALIR', 'Salir', 'Irten');"));
    clsGesMSG msg;
    msg.strTabla = QStringLiteral("PRESENTACION_MENSAJES");
    ASSERT_TRUE(msg.booCargar(db));
    QWidget w;
    w.setWindowTitle(QStringLiteral("antes"));
    auto* b = new QPushButton(QStringLiteral("x"), &w);
    dialogs::nombrar(b, QStringLiteral("cmd"), 4);
    dialogs::escribirTag(b, QStringLiteral("M_SALIR"));
    auto* sinTag = new QLabel(QStringLiteral("igual"), &w);
    dialogs::nombrar(sinTag, QStringLiteral("lbl"));
    auto* caja = new QLineEdit(QStringLiteral("texto"), &w);
    dialogs::nombrar(caja, QStringLiteral("txt"));
    dialogs::escribirTag(caja, QStringLiteral("M_T"));
    auto* mal = new QLabel(QStringLiteral("se vacía"), &w);
    dialogs::nombrar(mal, QStringLiteral("lblMal"));
    dialogs::escribirTag(mal, QStringLiteral("M_NO"));

    // An empty code leaves the window title alone. The tag of a control is its message code; an
    // unknown one such as M_NO blanks the caption and shows the single box counted below.
    msg.CargarMensajes(&w, QString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("antes"));
    EXPECT_EQ(b->text(), QStringLiteral("Salir"));
    EXPECT_EQ(sinTag->text(), QStringLiteral("igual"));
    EXPECT_EQ(caja->text(), QStringLiteral("texto"));  // no caption: keeps its look
    EXPECT_EQ(mal->text(), QString());
    EXPECT_EQ(boxes->shown.size(), 1u);
    msg.strIdioma = QStringLiteral("E");
    // Captions are looked up afresh from the tags, so a change of language needs a second call but
    // no new load.
    msg.CargarMensajes(&w, QStringLiteral("M_T"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Izenburua"));
    EXPECT_EQ(b->text(), QStringLiteral("Irten"));
}

}  // namespace
