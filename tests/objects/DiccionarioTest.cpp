/*
 * Checks how a dictionary of objects and properties is loaded through a storage and then queried.
 * AlmacenPrueba stands in for the storage: it hands out rows, records the reads in llamadas and
 * can be told to fail. The manager turns those rows into definitions, and the queries read their
 * answers from the columns. Failures appear as a return value plus message boxes, which the
 * fixtures record. Reading that record with titulos() or cajas() also empties it, so an expected
 * list covers just the boxes shown since the previous check, and the order of the checks matters.
 */
#include <vector>

#include "Ayuda.h"

using namespace objects_test;
using objects::clsgestorObjetos;

namespace {

// Starts a test with the fixture dictionary loaded and no box pending.
class Diccionario : public ConDiccionario {};
// Records boxes but loads nothing, so a test can build its own rows and watch the load itself.
class Carga : public ConMensajes {};

TEST_F(Diccionario, LoadsObjectsAndPropertiesInOrder) {
    const auto& objetos = *gestor.Objetos();
    ASSERT_EQ(objetos.count(), 3);
    EXPECT_EQ(objetos.keys().join(u','), QStringLiteral("DECLARANTE,DONANTE,PRESENTADOR"));
    // The lower-case name finds the key DECLARANTE, so object lookup ignores case.
    const auto& dec = *objetos.item(QStringLiteral("declarante"));
    EXPECT_EQ(dec.strNombre, QStringLiteral("DECLARANTE"));
    // Keys keep the spelling of their row, hence the mixed-case Nif. These seven, DONANTE's four
    // and one for PRESENTADOR account for the 12 rows that SetUp requires.
    EXPECT_EQ(dec.Propiedades.keys().join(u','),
              QStringLiteral("Nif,NOMBRE,EJERCICIO,TOTAL,DONANTES,COMPLEMENTARIA,FOTO"));
    // A row is the one the storage returned, held by reference.
    EXPECT_EQ(dec.Propiedades.item(1)->count(), 22);

    // The two reads: the object names, then every column by object and order.
    ASSERT_EQ(almacen.llamadas.size(), 2u);
    // One name per object is asked for here; the property rows come with the second read, which
    // relies on the definitions already being there.
    EXPECT_EQ(almacen.llamadas[0].campos, QStringList{QStringLiteral("OBJETO")});
    EXPECT_EQ(almacen.llamadas[0].tablas, QStringList{QStringLiteral("OBJETOS")});
    EXPECT_EQ(almacen.llamadas[0].orden, QStringList{QStringLiteral("OBJETO")});
    EXPECT_EQ(almacen.llamadas[1].campos, columnas());
    EXPECT_EQ(almacen.llamadas[1].tablas, QStringList{QStringLiteral("OBJETOS")});
    // Sorting by ORDEN within OBJETO gives the properties their definition order, which new
    // instances later follow.
    EXPECT_EQ(almacen.llamadas[1].orden, (QStringList{QStringLiteral("OBJETO"), QStringLiteral("ORDEN")}));
    EXPECT_EQ(almacen.llamadas[1].opciones, 0);
}

TEST_F(Diccionario, AttributeQueries) {
    const QString D = QStringLiteral("DECLARANTE");
    // The answer is normalised to upper case, and the property name is matched without regard to
    // case.
    EXPECT_EQ(gestor.strTipoMemoria(D, QStringLiteral("nif")), QStringLiteral("STR"));  // stored "str"
    EXPECT_EQ(gestor.strTipoDato(D, QStringLiteral("NIF")), QStringLiteral("TEXTO"));
    EXPECT_EQ(gestor.strTipoExterno(D, QStringLiteral("NIF")), QStringLiteral("AN"));
    EXPECT_EQ(gestor.strTipoSalida(D, QStringLiteral("NIF")), QStringLiteral("AN"));
    EXPECT_EQ(gestor.strTag(D, QStringLiteral("NIF")), QStringLiteral("CLAVE"));
    EXPECT_EQ(gestor.strModalidad(D, QStringLiteral("TOTAL")), QStringLiteral("A"));
    EXPECT_EQ(gestor.lngNumero(D, QStringLiteral("NOMBRE")), 40);
    EXPECT_EQ(gestor.lngLongitudExterna(D, QStringLiteral("EJERCICIO")), 4);
    EXPECT_EQ(gestor.lngLongitudSalida(QStringLiteral("DONANTE"), QStringLiteral("IMPORTE")), 16);
    EXPECT_EQ(gestor.lngContador(D, QStringLiteral("TOTAL")), 4);
    EXPECT_EQ(gestor.lngContadorAlternativo(D, QStringLiteral("TOTAL")), 104);
    EXPECT_EQ(gestor.lngPartida(D, QStringLiteral("TOTAL")), 17);
    EXPECT_EQ(gestor.lngPartida(D, QStringLiteral("NIF")), 0);  // empty, without a box
    EXPECT_EQ(gestor.intDecimales(D, QStringLiteral("TOTAL")), 2);
    EXPECT_EQ(gestor.intDecimales(D, QStringLiteral("NIF")), 0);
    EXPECT_TRUE(gestor.booSubPartida(D, QStringLiteral("DONANTES")));
    EXPECT_FALSE(gestor.booSubPartida(D, QStringLiteral("TOTAL")));
    EXPECT_TRUE(gestor.booAdmiteNegativo(D, QStringLiteral("TOTAL")));
    EXPECT_FALSE(gestor.booAdmiteNegativo(D, QStringLiteral("NIF")));
    // These questions go to the object's own definition instead of the manager. strPropiedad
    // counts from 1, and like the type it answers in upper case, whatever the key's spelling.
    const auto& dec = *gestor.Objetos()->item(D);
    EXPECT_TRUE(dec.booObligatorio(QStringLiteral("NIF")));
    EXPECT_FALSE(dec.booObligatorio(QStringLiteral("EJERCICIO")));
    EXPECT_EQ(dec.strPropiedad(1), QStringLiteral("NIF"));  // stored "Nif"
    sinCajas();
}

TEST_F(Diccionario, DescriptionByLanguage) {
    const QString D = QStringLiteral("DECLARANTE"), P = QStringLiteral("NIF");
    // The language is trimmed and compared without case, so " E " selects the Basque text.
    for (const char* e : {"E", "e", " E "})
        EXPECT_EQ(gestor.strDescripcion(D, P, QString::fromLatin1(e)), QStringLiteral("Aitorraren IFZ")) << e;
    // Any language other than E falls back to the Spanish text. EU does too, because the whole
    // code is compared and not its first letter.
    for (const char* c : {"C", "", "EU", "X"})
        EXPECT_EQ(gestor.strDescripcion(D, P, QString::fromLatin1(c)), QStringLiteral("NIF del declarante"))
            << c;
    // A null language takes the same fallback. S() is needed for the accented text, since it
    // decodes the literal as UTF-8.
    EXPECT_EQ(gestor.strDescripcion(D, QStringLiteral("DONANTES"), QString()), S("Número de donantes"));
    sinCajas();
}

TEST_F(Diccionario, FailedQueriesShowOneBoxAndGiveTheEmptyResult) {
    const QString D = QStringLiteral("DECLARANTE");
    // No trimming on lookup: the object with a trailing blank is not found.
    EXPECT_EQ(gestor.strTipoMemoria(QStringLiteral("DECLARANTE "), QStringLiteral("NIF")), QString());
    // The title tells which lookup failed: "Tipo" for the object here, "Tipo Memoria" for the
    // property below. lngNumero makes the same distinction with its own two titles.
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Tipo")});
    EXPECT_EQ(gestor.strTipoMemoria(D, QStringLiteral("NOPE")), QString());
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Tipo Memoria")});
    EXPECT_EQ(gestor.lngNumero(QStringLiteral("X"), QStringLiteral("NIF")), 0);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Numero")});
    EXPECT_EQ(gestor.lngNumero(D, QStringLiteral("NOPE")), 0);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Longitud del campo")});
    EXPECT_FALSE(gestor.booAdmiteNegativo(QStringLiteral("X"), QStringLiteral("NIF")));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Comprobar Admite Negativos")});
    EXPECT_EQ(gestor.strDescripcion(QStringLiteral("X"), QStringLiteral("NIF"), QString()), QString());
    EXPECT_EQ(titulos(), QStringList{S("Obtener Descripción")});
    // DECLARANTE has seven properties, so 8 is the first position past the end.
    EXPECT_EQ(gestor.Objetos()->item(D)->strPropiedad(8), QString());
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Propiedad")});
    // The empty result of this query is a Value holding an empty text, not a Value without
    // content.
    EXPECT_TRUE(gestor.varValorDefecto(QStringLiteral("X"), QStringLiteral("NIF")) == plat::Value(QString()));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Valor Por defecto de una Propiedad")});
}

TEST_F(Diccionario, BoxNumberIndex) {
    // Both outputs start with a text no row holds, so the test sees them overwritten on success.
    // The failed search further down must clear them and not leave DONANTE and PORCENTAJE from the
    // search before.
    QString objeto = QStringLiteral("old"), propiedad = QStringLiteral("old");
    EXPECT_TRUE(gestor.booObtenerObjetoyPropiedadPorPartida(21, objeto, propiedad));
    EXPECT_EQ(objeto, QStringLiteral("DONANTE"));
    EXPECT_EQ(propiedad, QStringLiteral("PORCENTAJE"));
    EXPECT_FALSE(gestor.booObtenerObjetoyPropiedadPorPartida(99, objeto, propiedad));
    EXPECT_EQ(objeto, QString());
    EXPECT_EQ(propiedad, QString());
    EXPECT_TRUE(gestor.booExisteNumeroPartida(17));
    EXPECT_FALSE(gestor.booExisteNumeroPartida(0));  // empty PARTIDA is not indexed
    EXPECT_FALSE(gestor.booExisteNumeroPartida(99));
    sinCajas();
}

// Columns as stored in a one-property dictionary, and what the queries give.
TEST_F(Carga, StoredNumbersAndFlags) {
    // One stored text and what its query must give; esperado holds 0 or 1 for the flag columns.
    struct Caso {
        const char* columna;
        const char* texto;
        int esperado;
        const char* caja;  // title of the one box, or nullptr
    };
    // Columns differ in strictness. DECIMALES takes "abc" as 0 in silence, while CONTADOR shows a
    // box for "1x" and even for an empty text. PARTIDA accepts blanks as 0. The flags are trimmed
    // and ignore case, but each has its own letter: SUBPARTIDA wants x, so S is false, and
    // ADMITE_NEG wants s alone, so SI is false. DECIMALES 40000, above the signed 16-bit maximum
    // of 32767, gives 0 and a box.
    const std::vector<Caso> casos = {
        {"DECIMALES", "2", 2, nullptr},
        {"DECIMALES", "", 0, nullptr},
        {"DECIMALES", "2,5", 2, nullptr},  // the comma ends the number
        {"DECIMALES", "2.5", 2, nullptr},  // halves to even
        {"DECIMALES", "3.5", 4, nullptr},
        {"DECIMALES", "abc", 0, nullptr},
        {"DECIMALES", "40000", 0, "Decimales"},
        {"CONTADOR", " 12 ", 12, nullptr},
        {"CONTADOR", "", 0, "Contador"},
        {"CONTADOR", "1x", 0, "Contador"},
        {"NUM", "-3", -3, nullptr},
        {"PARTIDA", "", 0, nullptr},
        {"PARTIDA", " ", 0, nullptr},
        {"PARTIDA", "0", 0, nullptr},
        {"SUBPARTIDA", " x ", 1, nullptr},
        {"SUBPARTIDA", "S", 0, nullptr},
        {"ADMITE_NEG", "s", 1, nullptr},
        {"ADMITE_NEG", "SI", 0, nullptr},
    };
    for (const Caso& c : casos) {
        const QString col = QString::fromLatin1(c.columna);
        // Just the column under test is replaced, so the other columns cannot cause the outcome.
        AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("STR"))
                            .con(col, QString::fromLatin1(c.texto))};
        clsgestorObjetos g;
        ASSERT_TRUE(g.booCargarGestorObjetos(a));
        // Drops whatever the load may have shown, leaving the titles below to the query alone.
        msgs->clear();
        const QString O = QStringLiteral("O"), P = QStringLiteral("P");
        // No case expects -999, so a column name without a branch below fails the comparison
        // instead of passing by accident.
        int r = -999;
        if (col == QLatin1String("DECIMALES")) r = g.intDecimales(O, P);
        if (col == QLatin1String("CONTADOR")) r = g.lngContador(O, P);
        if (col == QLatin1String("NUM")) r = g.lngNumero(O, P);
        if (col == QLatin1String("PARTIDA")) r = g.lngPartida(O, P);
        if (col == QLatin1String("SUBPARTIDA")) r = g.booSubPartida(O, P);
        if (col == QLatin1String("ADMITE_NEG")) r = g.booAdmiteNegativo(O, P);
        EXPECT_EQ(r, c.esperado) << c.columna << " '" << c.texto << "'";
        EXPECT_EQ(titulos(), c.caja ? QStringList{QString::fromLatin1(c.caja)} : QStringList())
            << c.columna << " '" << c.texto << "'";
    }
}

// "p" repeats "P" because property names ignore case. The load stops at that second row, so Q,
// which is valid, is never reached.
TEST_F(Carga, DuplicatedPropertyFailsTheLoad) {
    AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("STR")),
                    Fila(QStringLiteral("O"), QStringLiteral("p"), QStringLiteral("LNG")),
                    Fila(QStringLiteral("O"), QStringLiteral("Q"), QStringLiteral("LNG"))};
    clsgestorObjetos g;
    EXPECT_FALSE(g.booCargarGestorObjetos(a));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Cargar Propiedad")});
    // What was loaded before the failing row stays; nothing after it.
    EXPECT_EQ(g.Objetos()->item(1)->Propiedades.keys(), QStringList{QStringLiteral("P")});
}

TEST_F(Carga, DuplicatedObjectIsShownButDoesNotFail) {
    AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("STR"))};
    // Setting objetos decides what the first read returns, independently of the rows. Here "o"
    // repeats "O" when case is ignored.
    a.objetos = {QStringLiteral("O"), QStringLiteral("o")};
    clsgestorObjetos g;
    EXPECT_TRUE(g.booCargarGestorObjetos(a));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Crear Definicion Objeto")});
    EXPECT_EQ(g.Objetos()->count(), 1);
    // The first definition wins and keeps its spelling. Unlike a repeated property, a repeated
    // object does not stop the load.
    EXPECT_EQ(g.Objetos()->item(1)->strNombre, QStringLiteral("O"));
}

TEST_F(Carga, PropertyOfAnUnlistedObjectFailsTheLoad) {
    AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("STR")),
                    Fila(QStringLiteral("Z"), QStringLiteral("P"), QStringLiteral("STR"))};
    // Z has a row but no definition, so the load finds no object to attach its property to.
    a.objetos = {QStringLiteral("O")};
    clsgestorObjetos g;
    EXPECT_FALSE(g.booCargarGestorObjetos(a));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Cargar Gestor Objetos")});
}

TEST_F(Carga, DuplicatedBoxNumberFailsTheLoad) {
    // The second property sits first in the same object and then in another one: a box number must
    // be unique across the whole dictionary, because it is the key of a single index.
    for (const char* segundo : {"O", "R"}) {
        AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("CUR"))
                            .con(QStringLiteral("PARTIDA"), QStringLiteral("17")),
                        Fila(QString::fromLatin1(segundo), QStringLiteral("Q"), QStringLiteral("CUR"))
                            .con(QStringLiteral("PARTIDA"), QStringLiteral("17"))};
        clsgestorObjetos g;
        EXPECT_FALSE(g.booCargarGestorObjetos(a)) << segundo;
        EXPECT_EQ(cajas(),
                  QStringList{S("Agregar Indice: Hay dos propiedades con el mismo número de partida '17'")});
    }
}

TEST_F(Carga, StorageFailures) {
    AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("STR"))};
    a.fallaObjetos = true;
    clsgestorObjetos g1;
    EXPECT_FALSE(g1.booCargarGestorObjetos(a));
    EXPECT_EQ(g1.Objetos()->count(), 0);
    // One recorded call means the properties are not asked for once the object names have failed.
    EXPECT_EQ(a.llamadas.size(), 1u);

    a.fallaObjetos = false;
    a.fallaPropiedades = true;
    // A new manager is needed even though the storage is reused, since loading twice into one
    // manager fails on duplicates.
    clsgestorObjetos g2;
    EXPECT_FALSE(g2.booCargarGestorObjetos(a));
    ASSERT_EQ(g2.Objetos()->count(), 1);  // the definitions stay, without properties
    EXPECT_EQ(g2.Objetos()->item(1)->Propiedades.count(), 0);
    sinCajas();  // the storage reports its own failures
}

TEST_F(Carga, SecondLoadFails) {
    AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("STR"))};
    clsgestorObjetos g;
    ASSERT_TRUE(g.booCargarGestorObjetos(a));
    EXPECT_FALSE(g.booCargarGestorObjetos(a));
    // The repeated object only shows its box and the load goes on; the repeated property then
    // shows the second box and ends it. The order of the titles follows from that.
    EXPECT_EQ(titulos(),
              (QStringList{QStringLiteral("Crear Definicion Objeto"), QStringLiteral("Cargar Propiedad")}));
}

TEST_F(Carga, ReadsWhatTheNamedListsHold) {
    AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QStringLiteral("STR"))};
    clsgestorObjetos g;
    auto tablas = std::make_shared<storage::ListaTextos>();
    tablas->add(QStringLiteral("OTRA"));
    // Despite its name, this list supplies the tables of both reads, not their fields. It must be
    // set before the load, which reads it.
    g.setCampos_Origen(tablas);
    ASSERT_TRUE(g.booCargarGestorObjetos(a));
    EXPECT_EQ(a.llamadas[0].tablas, QStringList{QStringLiteral("OTRA")});
    EXPECT_EQ(a.llamadas[1].tablas, QStringList{QStringLiteral("OTRA")});
}

// A plain TEST is enough because the version functions are static and need no manager or message
// record.
TEST(Version, LibraryBuild) {
    // The project's version as the build sets it.
    EXPECT_EQ(QStringLiteral("%1.%2.%3")
                  .arg(clsgestorObjetos::VersionMajor())
                  .arg(clsgestorObjetos::VersionMinor())
                  .arg(clsgestorObjetos::VersionRevision()),
              QStringLiteral(TESSAL_PROJECT_VERSION));
    EXPECT_FALSE(clsgestorObjetos::VersionPath().isEmpty());
}

}  // namespace
