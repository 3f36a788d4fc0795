/*
 * Tests the error catalogue manager, the error lists it creates and the key list of
 * clsIdentificacion. A manager is first given its table names and path, then initialised, and only
 * then asked for definitions or for a list. The message boxes are recorded instead of shown, so a
 * test compares their text, title and number as well as the returned values. The list tests share
 * a fixture that has done the initialisation already.
 */
#include <gtest/gtest.h>

#include "CatalogoFixture.h"
#include "catalogues/clsGestorErrores.h"
#include "catalogues/clsListaErrores.h"
#include "platform/Messages.h"

using namespace catalogues;

namespace {
// Returns a manager that is configured but not initialised, so that each test can call
// booInicializar itself and also expect it to fail. The error table is named in lower case here;
// initialisation turns the name into LISTA_ERRORES, as the first test checks.
GestorErroresPtr gestor(const QString& path) {
    auto g = std::make_shared<clsGestorErrores>();
    g->strTablaErrores = u"lista_errores"_qs;
    g->strTablaMaestroObjetos = u"MAESTRO_OBJETOS"_qs;
    g->strTablaObjetos = u"OBJETOS"_qs;
    g->strBDL = path;
    return g;
}
}  // namespace

TEST(Errores, LoadsTheCatalogueAndLooksUpByNormalisedNames) {
    // The recorder comes before the manager so that boxes raised during initialisation are caught
    // too.
    plat::ScopedRecordingMessages boxes;
    tessal_test::TempFolder dir;
    auto g = gestor(crearCatalogo(dir));
    ASSERT_TRUE(g->booInicializar());
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_EQ(g->strTablaErrores, u"LISTA_ERRORES"_qs);
    EXPECT_EQ(g->colErrores.count(), 4);
    EXPECT_EQ(g->objDefError(200)->strTipo, u"AVISO"_qs);
    // Objects in the master's order.
    EXPECT_EQ(g->colObjetos.item(1)->strNombre, u"PRESENTADOR"_qs);
    // objDefCampo takes both names by reference and writes back the form it searched with, trimmed
    // and in upper case. That is why they are variables and are compared again after the call.
    QString objeto = u"  declarante "_qs, campo = u"nif"_qs;
    auto def = g->objDefCampo(objeto, campo);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->strDesEus, u"Aitorlearen IFZ"_qs);
    EXPECT_EQ(objeto, u"DECLARANTE"_qs);
    EXPECT_EQ(campo, u"NIF"_qs);

    // A lookup that must fail and the one box it must raise. Each lambda makes its own strings
    // because the lookups change the names they are given: 'otro' appears in the message as OTRO.
    struct Miss {
        std::function<bool()> lookup;
        const char16_t* text;
        const char16_t* title;
    } misses[] = {
        {[&] { return !g->objDefError(7); }, u"No existe el error con código 7 en la tabla de errores LISTA_ERRORES",
         u"Propiedad Obtener Error"},
        {[&] { QString o = u"otro"_qs; return !g->objDefObjeto(o); },
         u"No existe el objeto OTRO en la tabla de objetos OBJETOS", u"Propiedad Obtener Objeto"},
        {[&] { QString o = u"DONANTE"_qs, c = u"nif"_qs; return !g->objDefCampo(o, c); },
         u"No existe el campo NIF en el objeto DONANTE", u"Propiedad Obtener Campo"},
    };
    for (const auto& m : misses) {
        // Cleared for each lookup, so that the size of 1 below counts the boxes of this lookup
        // alone.
        boxes->clear();
        EXPECT_TRUE(m.lookup());
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].text, QString::fromUtf16(m.text));
        EXPECT_EQ(boxes->shown[0].title, QString::fromUtf16(m.title));
    }
    // A second initialisation reports the first code as present.
    boxes->clear();
    EXPECT_FALSE(g->booInicializar());
    EXPECT_EQ(boxes->shown.at(0).text,
              u"El error con código 100 ya existe en la tabla de errores LISTA_ERRORES de la base de datos"_qs);
}

// A failed load is not undone: errores and objetos are what the manager still holds afterwards.
// Rows are taken by their ORDEN, so the second code 100 (order 5) fails after four good errors,
// while type FATAL (order 0) fails before the first. Both leave 3 objects, so a fault in the
// errors does not keep the objects from loading. The repeated field NIF stops at DECLARANTE, the
// second object, and leaves PRESENTADOR alone.
TEST(Errores, BadCatalogues) {
    struct Case {
        const char* extra;
        const char16_t* text;
        int errores;
        int objetos;
    } cases[] = {
        {"INSERT INTO LISTA_ERRORES VALUES (100, 'x', 'y', 'GRAVE', 5);",
         u"El error con código 100 ya existe en la tabla de errores LISTA_ERRORES de la base de datos", 4, 3},
        {"INSERT INTO LISTA_ERRORES VALUES (50, 'x', 'y', 'FATAL', 0);", u"El tipo de error FATAL es inválido", 0, 3},
        {"INSERT INTO OBJETOS VALUES ('DECLARANTE', 'NIF', 'x', 'y', 3);",
         u"El campo NIF del objeto DECLARANTE ya existe en la tabla de objetos OBJETOS de la base de datos", 4, 1},
        {"DROP TABLE MAESTRO_OBJETOS;", u"No existe la tabla maestro MAESTRO_OBJETOS en la base de datos", 4, 0},
    };
    // Each case gets its own recorder, folder and database, since the extra SQL spoils the
    // catalogue for the next one.
    for (const auto& c : cases) {
        plat::ScopedRecordingMessages boxes;
        tessal_test::TempFolder dir;
        auto g = gestor(crearCatalogo(dir, QString::fromLatin1(c.extra)));
        EXPECT_FALSE(g->booInicializar()) << c.extra;
        // Only the first box is compared and their number is left open; the database that cannot
        // be opened, below, must give exactly one.
        ASSERT_FALSE(boxes->shown.empty()) << c.extra;
        EXPECT_EQ(boxes->shown[0].text, QString::fromUtf16(c.text));
        EXPECT_EQ(g->colErrores.count(), c.errores) << c.extra;
        EXPECT_EQ(g->colObjetos.count(), c.objetos) << c.extra;
    }
    plat::ScopedRecordingMessages boxes;
    auto g = gestor(u"/no/such/ref.mdb"_qs);
    EXPECT_FALSE(g->booInicializar());
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, u"Abrir Base Datos"_qs);
}

// Gives each test an initialised manager and an empty list created by it. A failed assertion in
// SetUp keeps the test body from running, so the bodies use g and lista without checking them.
class Lista : public ::testing::Test {
protected:
    void SetUp() override {
        g = gestor(crearCatalogo(dir));
        ASSERT_TRUE(g->booInicializar());
        lista = g->objCrearListaErrores();
        ASSERT_TRUE(lista);
    }
    // Declared first and so destroyed last: the list and the manager let go before the folder with
    // the database is removed.
    tessal_test::TempFolder dir;
    GestorErroresPtr g;
    ListaErroresPtr lista;
};

TEST_F(Lista, AdditionsAreCheckedAgainstTheCatalogue) {
    plat::ScopedRecordingMessages boxes;
    // The main field may be $GENERAL or $aviso although OBJETOS has no such rows, but $GENERAL as
    // the additional field is looked up and refused. An empty main field is looked up as well,
    // which gives the two blanks in 'campo  en'; an empty additional field is passed over. The
    // last row shows that names in lower case are accepted.
    struct Case {
        int codigo;
        const char* objeto;
        const char* campo;
        const char* adicional;
        bool ok;
        const char16_t* box;  // first box shown, if any
    } cases[] = {
        {999, "DECLARANTE", "NIF", "", false, u"No existe el error con código 999 en la tabla de errores LISTA_ERRORES"},
        {100, "OTRO", "NIF", "", false, u"No existe el objeto OTRO en la tabla de objetos OBJETOS"},
        {100, "DECLARANTE", "", "", false, u"No existe el campo  en el objeto DECLARANTE"},
        {100, "DECLARANTE", "$GENERAL", "", true, nullptr},
        {100, "DECLARANTE", "$aviso", "", true, nullptr},
        {100, "DECLARANTE", "NIF", "$GENERAL", false, u"No existe el campo $GENERAL en el objeto DECLARANTE"},
        {100, "declarante", "nif", "nombre", true, nullptr},
    };
    // Counts the accepted additions; a refused one must leave the list as it was.
    int esperados = 0;
    for (const auto& c : cases) {
        boxes->clear();
        bool ok = lista->booAgregarError(c.codigo, QString::fromLatin1(c.objeto), 1, QString::fromLatin1(c.campo),
                                         QString::fromLatin1(c.adicional));
        EXPECT_EQ(ok, c.ok) << c.codigo << c.objeto << c.campo;
        if (ok) ++esperados;
        if (c.box) {
            ASSERT_EQ(boxes->shown.size(), 1u) << c.objeto << c.campo;
            EXPECT_EQ(boxes->shown[0].text, QString::fromUtf16(c.box));
        } else {
            EXPECT_TRUE(boxes->shown.empty());
        }
    }
    EXPECT_EQ(lista->colErrores.count(), esperados);

    // The variant by reference hands the normalised texts back to the caller: ' b1234 ' returns as
    // B1234, and the stored finding holds the same value.
    QString objeto = u" declarante"_qs, campo = u"nif "_qs, adicional, valor = u" b1234 "_qs, valorAd, texto = u" ver "_qs;
    ASSERT_TRUE(lista->booAgregarErrorRef(101, objeto, 2, campo, adicional, 3, 0, valor, valorAd, texto));
    EXPECT_EQ(objeto, u"DECLARANTE"_qs);
    EXPECT_EQ(valor, u"B1234"_qs);
    EXPECT_EQ(texto, u"VER"_qs);
    // Positions start at 1, so the item at count() is the one just added.
    auto r = lista->colErrores.item(lista->colErrores.count());
    EXPECT_EQ(r->objCampo->strValor, u"B1234"_qs);
    EXPECT_EQ(r->objCampo->lngNdx, 3);
    // A finding without an additional field still has that object, with an empty name, so it can
    // be read without a null check.
    EXPECT_EQ(r->objCampoAdicional->strNombre, QString());
}

TEST_F(Lista, FirstErrorFollowsTheCatalogueOrder) {
    plat::ScopedRecordingMessages boxes;
    // Empty list: the grave search tells the user, the warning search is silent.
    EXPECT_FALSE(lista->objPrimerError());
    EXPECT_EQ(boxes->texts(), QStringList{u"No existe ningún error Grave en la lista de errores"_qs});
    EXPECT_FALSE(lista->objPrimerAviso());
    EXPECT_EQ(boxes->shown.size(), 1u);

    // The first object (PRESENTADOR, order 1) carries a warning only; a grave
    // finding sits on DECLARANTE: it must still be found.
    lista->booAgregarError(101, u"DECLARANTE"_qs, 1, u"NOMBRE"_qs);
    lista->booAgregarError(100, u"DECLARANTE"_qs, 1, u"NOMBRE"_qs);
    lista->booAgregarError(200, u"PRESENTADOR"_qs, 1, u"NIF"_qs);
    lista->booAgregarError(101, u"DECLARANTE"_qs, 1, u"NIF"_qs);
    lista->booAgregarError(100, u"DECLARANTE"_qs, 1, u"$GENERAL"_qs);
    boxes->clear();
    // The search goes by object order, then field order, then error order. PRESENTADOR has no
    // grave finding, so DECLARANTE is next; its field NIF (order 1) wins with code 101, although
    // code 100 on NOMBRE has the lower error order.
    auto primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->strObjeto, u"DECLARANTE"_qs);
    EXPECT_EQ(primero->objCampo->strNombre, u"NIF"_qs);  // field order 1 before NOMBRE (2) and $GENERAL (9999)
    EXPECT_EQ(primero->lngCodigo, 101);
    EXPECT_TRUE(boxes->shown.empty());
    auto aviso = lista->objPrimerAviso();
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->strObjeto, u"PRESENTADOR"_qs);

    // Removing what was found leads to the next finding: NOMBRE, lowest error order.
    lista->colErrores.remove(4);
    // Position 4 was the finding on NIF. NOMBRE now holds 101 and 100, and the error order
    // decides: 100 (order 1) comes before 101 (order 2), although it was added later.
    primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->objCampo->strNombre, u"NOMBRE"_qs);
    EXPECT_EQ(primero->lngCodigo, 100);
    // Position 2 goes before position 1, so that the first removal cannot move the second target.
    // The only grave finding left is the one on $GENERAL.
    lista->colErrores.remove(2);
    lista->colErrores.remove(1);
    primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->objCampo->strNombre, u"$GENERAL"_qs);
}

TEST_F(Lista, TiesKeepTheOrderOfAddition) {
    plat::ScopedRecordingMessages boxes;
    lista->booAgregarError(100, u"DECLARANTE"_qs, 1, u"$GENERAL"_qs, QString(), 0, 0, u"a"_qs);
    lista->booAgregarError(100, u"DECLARANTE"_qs, 1, u"ULTIMO"_qs, QString(), 0, 0, u"b"_qs);
    lista->booAgregarError(100, u"DECLARANTE"_qs, 1, u"$GENERAL"_qs, QString(), 0, 0, u"c"_qs);
    // All three findings tie: same object, same code, and $GENERAL ranks as 9999, the order that
    // ULTIMO has in the catalogue. The values tell them apart, and 'a', the first one added, is
    // stored as A.
    auto r = lista->objPrimerError();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->objCampo->strValor, u"A"_qs);
}

TEST_F(Lista, UserTextsInBothLanguages) {
    plat::ScopedRecordingMessages boxes;
    lista->booAgregarError(101, u"DECLARANTE"_qs, 1, u"NIF"_qs, QString(), 0, 0, QString(), QString(), u"letra"_qs);
    lista->booAgregarError(100, u"DECLARANTE"_qs, 1, u"$GENERAL"_qs);
    lista->booAgregarError(200, u"PRESENTADOR"_qs, 1, u"$AVISO"_qs);
    // Only a capital E gives the Basque text; a lower-case e gives the Castilian one. The finding
    // on NIF names its field in a first line and ends with its extra text, 'letra' stored as
    // LETRA. Those on $GENERAL and $AVISO have no field line and leave the campo argument as it
    // was.
    struct Case {
        int posicion;
        const char* idioma;
        const char16_t* texto;
        const char16_t* campo;
    } cases[] = {
        {1, "C", u"Campo: NIF del declarante\rError: NIF incorrecto. LETRA", u"NIF"},
        {1, "E", u"Eremua: Aitorlearen IFZ\rAkatsa: IFZ okerra. LETRA", u"NIF"},
        {1, "e", u"Campo: NIF del declarante\rError: NIF incorrecto. LETRA", u"NIF"},
        {2, "E", u"Akatsa: IFZ derrigorrezkoa", u"previo"},
        {2, "C", u"Error: NIF obligatorio", u"previo"},
        {3, "C", u"Aviso: Revise el nombre", u"previo"},
        {3, "E", u"Oharra: Berrikusi izena", u"previo"},
    };
    for (const auto& c : cases) {
        // Starts with a known word, so that an argument left alone can be told from one set to
        // empty.
        QString campo = u"previo"_qs;
        EXPECT_EQ(lista->colErrores.item(c.posicion)->strMsgBox(*g, QString::fromLatin1(c.idioma), campo),
                  QString::fromUtf16(c.texto));
        EXPECT_EQ(campo, QString::fromUtf16(c.campo));
    }
    EXPECT_TRUE(boxes->shown.empty());
}

// Keys are trimmed and put in upper case before they are compared, so 'Nif' collides with ' nif '.
// The refused addition leaves the first value, B1, in place. An unknown key gives an empty string
// and a box.
TEST(Identificacion, KeysAndValues) {
    plat::ScopedRecordingMessages boxes;
    clsIdentificacion id;
    QString k = u" nif "_qs, v = u"b1"_qs;
    EXPECT_TRUE(id.booAgregarClave(k, v));
    EXPECT_EQ(k, u"NIF"_qs);
    QString k2 = u"Nif"_qs, v2 = u"x"_qs;
    EXPECT_FALSE(id.booAgregarClave(k2, v2));
    EXPECT_EQ(boxes->shown.at(0).text, u"La clave NIF ya existe en la lista de claves"_qs);
    QString q = u"nif"_qs;
    EXPECT_EQ(id.strValorClave(q), u"B1"_qs);
    QString falta = u"otra"_qs;
    EXPECT_EQ(id.strValorClave(falta), QString());
    EXPECT_EQ(boxes->shown.at(1).text, u"La clave OTRA no existe en la lista de claves"_qs);
}
