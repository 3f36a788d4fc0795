// The record types of the viewer database: how each row is read, a repeated
// type, and the per-type questions of a load.
#include <gtest/gtest.h>

#include "Entorno.h"
#include "platform/jet/Jet.h"
#include "submission_viewer/ClsGestorTipos.h"
#include "support/ConMensajes.h"

using submission_viewer::ClsGestorTipos;

namespace {

// Feeds the types straight from small databases written by each test, without a viewer or a
// window, so that single rows can hold values such as NULL or a repeated type.
class GestorTipos : public tessal_test::ConMensajes {
  protected:
    // A database whose table of types is made by the script.
    plat::jet::DatabasePtr base(const QString& script) {
        // The number gives every call a new file, since a test may need a second database while
        // the first is still open.
        const QString r = entorno.ruta(u"tipos%1.mdb"_qs.arg(++n));
        plat::jet::Database::create(r, script);
        return plat::jet::Database::open(r, false, true);
    }
    // The rows are inserted without naming columns, so their values must follow this order. The
    // closing semicolon lets a test append its INSERT statements directly.
    const QString tabla = u"CREATE TABLE VISOR_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA TEXT, "
                          u"PADRE_INDIVIDUAL TEXT, EXCLUSIVO_COLECTIVAS TEXT, CAMPO_CONTENIDO TEXT, "
                          u"DES_CAS TEXT, DES_EUS TEXT);"_qs;
    visor_test::Entorno entorno;
    int n = 0;
};

TEST_F(GestorTipos, EachRowBecomesATypeAsItsColumnsSay) {
    // The ' s ' of type A must count as yes, so blanks and case are ignored in that column. Type D
    // has NULL everywhere else, which must read as empty texts and a no, without any message.
    const auto db = base(tabla + uR"(
        INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('A', 'RAIZ', 'RAIZ', ' s ', 'NOMBRE', 'Alfa', 'Alfa E');
        INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('B', 'A', 'B', 'N', 'REF', 'Beta', 'Beta E');
        INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('C', 'C', 'B', '', 'X', 'Gamma', 'Gamma E');
        INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('D', NULL, NULL, NULL, NULL, NULL, NULL);)"_qs);
    struct Caso {
        QString tipo, colectiva, individual;
        bool exclusivo;
        QString campo, cas;
    };
    const std::vector<Caso> casos = {
        {u"A"_qs, u"RAIZ"_qs, u"RAIZ"_qs, true, u"NOMBRE"_qs, u"Alfa"_qs},
        // A parent that names the type itself is no parent; the other one stays.
        {u"B"_qs, u"A"_qs, u""_qs, false, u"REF"_qs, u"Beta"_qs},
        {u"C"_qs, u""_qs, u"B"_qs, false, u"X"_qs, u"Gamma"_qs},
        {u"D"_qs, u""_qs, u""_qs, false, u""_qs, u""_qs},
    };
    ClsGestorTipos t;
    ASSERT_TRUE(t.booCargar(db));
    sinCajas();
    // Stops the test on a different count, because the loop goes on to read four items by
    // position.
    ASSERT_EQ(t.colTipos.count(), 4);
    for (int i = 0; i < 4; ++i) {
        const Caso& c = casos[static_cast<size_t>(i)];
        SCOPED_TRACE(c.tipo.toStdString());
        // The collection counts from 1 and the cases from 0.
        EXPECT_EQ(t.colTipos.item(i + 1)->strTipo, c.tipo);  // in table order
        // Both parents are kept from the one load, and this flag selects which is returned;
        // changing it needs no reload.
        t.booFicheroColectivo = true;
        EXPECT_EQ(t.strObtenerTipoPadre(c.tipo), c.colectiva);
        t.booFicheroColectivo = false;
        EXPECT_EQ(t.strObtenerTipoPadre(c.tipo), c.individual);
        EXPECT_EQ(t.booExclusivoColectivas(c.tipo), c.exclusivo);
        EXPECT_EQ(t.strObtenerCampoContenido(c.tipo), c.campo);
        EXPECT_EQ(t.strObtenerDescripcion(c.tipo), c.cas);
    }
    sinCajas();
    // Any language but "C" reads the Basque texts.
    for (const QString& idioma : {u"E"_qs, u"X"_qs}) {
        ClsGestorTipos e;
        e.strIdioma = idioma;
        ASSERT_TRUE(e.booCargar(db));
        // Asked in lower case for a type stored as "B": the lookup ignores case, which is also why
        // 'a' and 'A' can't both be loaded.
        EXPECT_EQ(e.strObtenerDescripcion(u"b"_qs), u"Beta E"_qs);
    }
}

TEST_F(GestorTipos, ATypeRepeatedInAnotherCaseIsLeftOutAndTheLoadFails) {
    // The third row proves that the load goes on after the repeated one: 'a' and B are kept, 'A'
    // is dropped, and the result is still false.
    const auto db = base(tabla + uR"(
        INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('a', 'RAIZ', 'RAIZ', 'N', 'NOMBRE', 'primero', '');
        INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('A', 'RAIZ', 'RAIZ', 'N', 'NOMBRE', 'segundo', '');
        INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('B', 'a', 'a', 'N', 'NOMBRE', 'tercero', '');)"_qs);
    ClsGestorTipos t;
    EXPECT_FALSE(t.booCargar(db));
    EXPECT_EQ(titulos(), QStringList{u"Cargar"_qs});
    ASSERT_EQ(t.colTipos.count(), 2);
    // The first row wins, even when asked for in the spelling of the second.
    EXPECT_EQ(t.strObtenerDescripcion(u"A"_qs), u"primero"_qs);
    EXPECT_EQ(t.strObtenerDescripcion(u"B"_qs), u"tercero"_qs);

    ClsGestorTipos sinTabla;
    EXPECT_FALSE(sinTabla.booCargar(base(u"CREATE TABLE OTRA (A TEXT);"_qs)));
    // A missing table is told under another title than a repeated type, so the two failures can be
    // told apart.
    EXPECT_EQ(titulos(), QStringList{u"booBAS_CargarColeccion"_qs});
}

TEST_F(GestorTipos, AnUnlistedTypeIsSaidUnderTheTitleOfTheQuestion) {
    ClsGestorTipos t;
    ASSERT_TRUE(t.booCargar(base(tabla + u"INSERT INTO VISOR_REGISTROS_TRATABLES VALUES "
                                         u"('A', 'RAIZ', 'RAIZ', 'S', 'NOMBRE', 'Alfa', '');"_qs)));
    // A null text is treated like a letter that isn't listed.
    for (const QString& tipo : {u"Z"_qs, QString()}) {
        EXPECT_EQ(t.strObtenerTipoPadre(tipo), QString());
        EXPECT_EQ(t.strObtenerCampoContenido(tipo), QString());
        EXPECT_EQ(t.strObtenerDescripcion(tipo), QString());
        EXPECT_FALSE(t.booExclusivoColectivas(tipo));
        // Setting a value for an unlisted type stores nothing, so reading it back complains again.
        // The six calls give six boxes in this order; the one for the exclusive question has an
        // empty title.
        t.setStrValorUltimaInsercion(tipo, u"K_1"_qs);
        EXPECT_EQ(t.strValorUltimaInsercion(tipo), QString());
        EXPECT_EQ(titulos(), (QStringList{u"Obtener Tipo Padre"_qs, u"Obtener Campo Contenido"_qs,
                                          u"Obtener Descripcion"_qs, QString(), u"Actualizar Valor"_qs,
                                          u"Actualizar Valor"_qs}));
    }
    // The last node of a type: empty until one is made, kept until forgotten.
    EXPECT_EQ(t.strValorUltimaInsercion(u"a"_qs), QString());
    t.setStrValorUltimaInsercion(u"A"_qs, u"K_7"_qs);
    EXPECT_EQ(t.strValorUltimaInsercion(u"a"_qs), u"K_7"_qs);
    // Forgets the nodes and keeps the types, so the next question is still answered without a
    // message.
    t.OlvidarUltimasInserciones();
    EXPECT_EQ(t.strValorUltimaInsercion(u"A"_qs), QString());
    sinCajas();
}

}  // namespace
