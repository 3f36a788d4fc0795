// The declarant and donor lists of the installation, set up as their windows
// set them up, over a copy of the shipped data database.
#include "Fixture.h"
#include "list_control/clsGridLista.h"

namespace lista_test {
namespace {

// Works on a staged copy with its own connections and adds a few persons, declarants and donors.
// Each test builds its own, so rows changed in one are not seen in another.
struct Instalacion {
    Instalacion() {
        referencia = plat::jet::Database::open(copia.file(u"TessalR04.mdb"_qs), false, true);
        datos = plat::jet::Database::open(copia.file(u"TessalW04.mdb"_qs), false, false);
        const char* filas[] = {
            "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES) VALUES ('11111111H', 'ZUBIRI ASOCIACION', 'ORVELDA'),"
            " ('22222222J', 'ARANA FUNDACION', 'ORVELDA'), ('33333333P', 'O''NEILL MARIA', 'MADRID'),"
            " ('44444444A', 'BASOA JON', 'MALAGA')",
            "INSERT INTO DECLARANTE (NIF) VALUES ('11111111H'), ('22222222J')",
            "INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, NOMBRE_REP, PRO_DES, DON_DIN) VALUES"
            " (1, '11111111H', '33333333P', 0, NULL, 'MADRID', 1500.5),"
            " (2, '11111111H', '33333333P', 1, 'O''NEILL MENOR', 'MADRID', 30),"
            " (3, '11111111H', '44444444A', 0, NULL, 'MALAGA', 12000),"
            " (4, '22222222J', '44444444A', 0, NULL, 'MALAGA', 7)",
        };
        // The doubled quote in O''NEILL is SQL's escape: the stored name has one quote, and the
        // donor list is expected to show it that way.
        for (const char* f : filas) datos->execute(QString::fromUtf8(f));
        ventana = std::make_unique<QWidget>();
        lista = new ctrlLista(ventana.get());
        list_control::PropiedadesGuardadas p;
        // The saved size is given here, before configurar, in the same order crearLista follows in
        // the fixture.
        p.add(plat::Value(int32_t(3350)), u"HeightLista"_qs);
        p.add(plat::Value(int32_t(9255)), u"WidthLista"_qs);
        lista->LeerPropiedades(p);
    }
    // Unlike crearLista, this stops before loading, so that a test can set its filter and order
    // first and then call CargarDatos.
    void configurar(const QString& nombre, const QString& idioma) {
        lista->setBDRead(referencia);
        lista->setBDWrite(datos);
        lista->setObjFormulario(ventana.get());
        lista->setIdioma(idioma);
        lista->ConfigurarLista(nombre);
        lista->setFicheroINI(copia.path() + u"/Tessal_2004.INI"_qs);
    }
    QStringList columna(int c) const {
        QStringList out;
        // Starts at FirstRow because row 0 of the grid holds the column headers.
        for (int r = lista->FirstRow(); r <= lista->LastRow(); ++r) out << lista->grdLista->TextMatrix(r, c);
        return out;
    }
    tessal_test::StagedCopy copia;
    plat::jet::DatabasePtr referencia, datos;
    std::unique_ptr<QWidget> ventana;
    ctrlLista* lista = nullptr;
    plat::ScopedRecordingMessages mensajes;
};

// The names sort against the NIFs: ARANA has 22222222J and ZUBIRI has 11111111H. An order by NIF
// would therefore give the opposite result.
TEST(ListasInstaladas, TheDeclarantListOrderedByNameSelectsByNif) {
    Instalacion i;
    i.configurar(u"LST01_ITEM"_qs, u"E"_qs);
    i.lista->booEstablecerOrden(u"C020_NOMBRE"_qs, nullptr, u"ASC"_qs);
    i.lista->CargarDatos();
    EXPECT_TRUE(i.mensajes->shown.empty()) << i.mensajes->texts().join(u'\n').toStdString();
    // Language "E" brings the Basque header text.
    EXPECT_EQ(i.lista->grdLista->TextMatrix(0, 2), u"Abizenak eta izena edo sozietatearen izena");
    EXPECT_EQ(i.columna(1), (QStringList{u"22222222J"_qs, u"11111111H"_qs}));
    auto col = std::make_shared<list_control::ElementoLista>();
    i.lista->InicializarColeccionSeleccion(*col);
    ctrlLista::ModificarCampoElementoSel(*col, u"C010_NIF"_qs, u"11111111H"_qs);
    i.lista->Posicionar(col);
    // The search gave only the NIF, so reading the name back shows that the whole record was
    // found.
    EXPECT_EQ(i.lista->colElementoSeleccionado()->item(u"C020_NOMBRE"_qs), u"ZUBIRI ASOCIACION");
}

TEST(ListasInstaladas, TheDonorListOfOneDeclarantByNifThenNameFindsAnEntryByItsThreeKeys) {
    Instalacion i;
    i.configurar(u"LST02_ITEM"_qs, u"C"_qs);
    // Leaves three of the four donor entries; entry 4 belongs to the other declarant.
    i.lista->setStrSQLWhere(u"NIF_DEC ='11111111H'"_qs);
    i.lista->booEstablecerOrden(u"NIF"_qs, nullptr, u"ASC"_qs);
    // Passing the present order keeps NIF as the first criterion and adds NOMBRE after it, where
    // the nullptr above starts from none.
    i.lista->booEstablecerOrden(u"NOMBRE"_qs, i.lista->Orden(), u"ASC"_qs);
    i.lista->CargarDatos();
    EXPECT_TRUE(i.mensajes->shown.empty()) << i.mensajes->texts().join(u'\n').toStdString();
    EXPECT_EQ(i.lista->lngNumRegistros(), 3);
    // The first two entries share the NIF 33333333P, so the name decides between them. BASOA comes
    // last, although it is first by letter, because its NIF is higher. The second entry shows its
    // NOMBRE_REP, not the name stored for the person.
    EXPECT_EQ(i.columna(2), (QStringList{u"O'NEILL MARIA"_qs, u"O'NEILL MENOR"_qs, u"BASOA JON"_qs}));
    EXPECT_EQ(i.columna(4), (QStringList{u"1.500,50"_qs, u"30,00"_qs, u"12.000,00"_qs}));
    EXPECT_EQ(i.lista->colClaves()->count(), 3);
    auto col = std::make_shared<list_control::ElementoLista>();
    i.lista->InicializarColeccionSeleccion(*col);
    // The NIF alone matches two entries; COD_REP 1 and COD_DON 2 single out the second.
    ctrlLista::ModificarCampoElementoSel(*col, u"NIF"_qs, u"33333333P"_qs);
    ctrlLista::ModificarCampoElementoSel(*col, u"COD_REP"_qs, u"1"_qs);
    ctrlLista::ModificarCampoElementoSel(*col, u"COD_DON"_qs, u"2"_qs);
    i.lista->Posicionar(col);
    // Positions count from 1 in the sorted list.
    EXPECT_EQ(i.lista->intRegistroSeleccionado(), 2);
    EXPECT_EQ(i.lista->colElementoSeleccionado()->item(u"NOMBRE"_qs), u"O'NEILL MENOR");
    EXPECT_EQ(i.lista->colElementoSeleccionado()->item(u"COD_DON"_qs), u"2");
}

}  // namespace
}  // namespace lista_test
