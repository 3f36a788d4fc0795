/*
 * Checks how the message manager finds a text by object, code and language. Initialisation loads
 * two tables that it holds in memory; a message of another object is read from the database and
 * kept in a cache. The tests cover both paths, the order in which the cache drops entries, and
 * what is returned and shown when a load or a lookup fails.
 */
#include <gtest/gtest.h>

#include "CatalogoFixture.h"
#include "catalogues/clsGestorMensajes.h"
#include "platform/Messages.h"

using catalogues::clsGestorMensajes;

TEST(Mensajes, HeldTablesAndDirectLookupsInBothLanguages) {
    plat::ScopedRecordingMessages boxes;
    tessal_test::TempFolder dir;
    clsGestorMensajes m;
    ASSERT_TRUE(m.booInicializar(crearCatalogo(dir), u" con "_qs, u"CON"_qs));
    EXPECT_EQ(m.tablaGlobal().strNombre, u"CON"_qs);
    // Two CON messages in two languages make four entries.
    EXPECT_EQ(m.tablaLocal().count(), 4);
    // CON is answered from the held tables and PAN by a direct read. Object and language are
    // trimmed and taken in either case; an empty or unknown language, such as X, gives the
    // Castilian text.
    struct Case {
        const char* objeto;
        int codigo;
        const char* idioma;
        const char16_t* texto;
    } cases[] = {{"CON", 1, "C", u"Conectar"}, {"con", 1, "e", u"Konektatu"}, {"CON", 2, " E ", u"Irten"},
                 {"CON", 2, "", u"Salir"},     {"CON", 2, "X", u"Salir"},     {"PAN", 22, "E", u"Aitorlea"},
                 {" pan ", 22, "c", u"Declarante"}};
    for (const auto& c : cases)
        EXPECT_EQ(m.strMensaje(QString::fromLatin1(c.objeto), c.codigo, QString::fromLatin1(c.idioma)),
                  QString::fromUtf16(c.texto))
            << c.objeto << c.codigo << c.idioma;
    EXPECT_TRUE(boxes->shown.empty());
    // The cache key is made of the object, the code padded to six digits and the language letter.
    EXPECT_TRUE(m.CacheMensajes().contains(u"PAN_000022_E"_qs));
    EXPECT_TRUE(m.CacheMensajes().contains(u"PAN_000022_C"_qs));

    // A held table that lacks the message warns; a direct miss is silent.
    EXPECT_EQ(m.strMensaje(u"CON"_qs, 9, u"c"_qs), QString());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, u"No se encuentra el mensaje número '9':'C' en la tabla 'CON'"_qs);
    EXPECT_EQ(boxes->shown[0].style, plat::mb::Exclamation);
    EXPECT_EQ(m.strMensaje(u"PAN"_qs, 99, u"C"_qs), QString());
    EXPECT_EQ(boxes->shown.size(), 1u);

    // Read directly with another language: Castilian column, key ends in _X.
    EXPECT_EQ(m.strMensajeInmediato(u"pan"_qs, 22, u"x"_qs), u"Declarante"_qs);
    EXPECT_TRUE(m.CacheMensajes().contains(u"PAN_000022_X"_qs));
    // Blanks only: empty, and never served from the cache.
    EXPECT_EQ(m.strMensaje(u"PAN"_qs, 23, u"C"_qs), QString());
    EXPECT_EQ(m.strMensaje(u"PAN"_qs, 23, u"E"_qs), u"Hutsik"_qs);
}

TEST(Mensajes, CacheDropsTheOldestEntry) {
    plat::ScopedRecordingMessages boxes;
    tessal_test::TempFolder dir;
    QString extra;
    // Codes 1 to 501: one message more than the 500 entries the cache keeps.
    for (int i = 1; i <= 501; ++i)
        extra += QStringLiteral("INSERT INTO MENSAJES VALUES ('LIS', %1, 'c%1', 'e%1');\n").arg(i);
    clsGestorMensajes m;
    ASSERT_TRUE(m.booInicializar(crearCatalogo(dir, extra), u"CON"_qs, u"CON"_qs));
    for (int i = 1; i <= 500; ++i) ASSERT_EQ(m.strMensaje(u"LIS"_qs, i, u"C"_qs), QStringLiteral("c%1").arg(i));
    EXPECT_EQ(m.strMensaje(u"LIS"_qs, 1, u"C"_qs), u"c1"_qs);  // a hit does not refresh it
    EXPECT_EQ(m.CacheMensajes().count(), 500);
    EXPECT_EQ(m.strMensaje(u"LIS"_qs, 501, u"C"_qs), u"c501"_qs);
    EXPECT_EQ(m.CacheMensajes().count(), 500);
    // Entry 1 was read again just before and is still the one dropped, so the order of entry
    // decides and not the last use.
    EXPECT_FALSE(m.CacheMensajes().contains(u"LIS_000001_C"_qs));
    EXPECT_TRUE(m.CacheMensajes().contains(u"LIS_000002_C"_qs));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(Mensajes, FailuresAndAnUninitialisedManager) {
    plat::ScopedRecordingMessages boxes;
    tessal_test::TempFolder dir;
    clsGestorMensajes nuevo;
    // No table is held yet, so the call goes on to the direct read, which fails under its own
    // title. An empty object is stopped earlier, under the title 'Mensaje'.
    EXPECT_EQ(nuevo.strMensaje(u"PAN"_qs, 1, u"C"_qs), QString());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, u"Mensaje Inmediato"_qs);
    EXPECT_EQ(nuevo.strMensaje(QString(), 1, u"C"_qs), QString());
    EXPECT_EQ(boxes->shown.back().title, u"Mensaje"_qs);

    boxes->clear();
    EXPECT_FALSE(nuevo.booInicializar(dir.file(u"missing.mdb"_qs), u"CON"_qs, u"CON"_qs));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, u"Conectar Servidor de Mensajes"_qs);

    clsGestorMensajes m;
    ASSERT_TRUE(m.booInicializar(crearCatalogo(dir), u"CON"_qs, u"PAN"_qs));
    EXPECT_TRUE(m.booCargarTablaMensajes(u" pan"_qs));
    EXPECT_FALSE(m.booCargarTablaMensajes(u"  "_qs));
    boxes->clear();
    // The table name is read again at each load, so this change makes the next load fail. The
    // local table takes the name LIS all the same and ends up empty.
    m.strTabla = u"NO_TABLE"_qs;
    EXPECT_FALSE(m.booCargarTablaMensajes(u"LIS"_qs));
    EXPECT_EQ(boxes->shown.at(0).title, u"Cargar Tabla"_qs);
    EXPECT_EQ(m.tablaLocal().strNombre, u"LIS"_qs);
    EXPECT_EQ(m.tablaLocal().count(), 0);
}

TEST(Mensajes, DuplicateCodesInAHeldTableFailTheLoad) {
    plat::ScopedRecordingMessages boxes;
    tessal_test::TempFolder dir;
    QString path = crearCatalogo(dir);
    {
        // The inner block closes this connection before the manager opens the same file.
        auto db = plat::jet::Database::open(path, false, false);
        // Unlike MENSAJES, this table has no primary key, so it accepts code 1 twice.
        db->execute(u"CREATE TABLE M2 (OBJETO TEXT, CODIGO INTEGER, TXT_CAS TEXT, TXT_EUS TEXT)"_qs);
        db->execute(u"INSERT INTO M2 VALUES ('CON', 1, 'uno', 'bat')"_qs);
        db->execute(u"INSERT INTO M2 VALUES ('CON', 1, 'otro', 'beste')"_qs);
    }
    clsGestorMensajes m;
    // Has to be set before booInicializar, which already loads from this table.
    m.strTabla = u"M2"_qs;
    EXPECT_FALSE(m.booInicializar(path, u"CON"_qs, u"CON"_qs));
    EXPECT_EQ(boxes->shown.size(), 2u);  // once per language
    // After the failed load the first of the two rows still answers: 'bat', not 'beste'.
    EXPECT_EQ(m.strMensaje(u"CON"_qs, 1, u"E"_qs), u"bat"_qs);
}
