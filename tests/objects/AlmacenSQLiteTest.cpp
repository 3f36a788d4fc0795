// The fixture dictionary loaded through the database storage object.
#include <algorithm>

#include "Ayuda.h"
#include "platform/jet/Jet.h"
#include "storage/clsInterfazAlmacDAO36.h"

using namespace objects_test;
using objects::InstanciaObjeto;
using plat::Value;

namespace {

// Builds a new database in a temporary folder for each test, fills it from the fixture file and
// leaves the storage object connected to it.
class CargaSQLite : public ConMensajes {
  protected:
    void SetUp() override {
        path = dir.file(QStringLiteral("TessalR04.mdb"));
        QStringList defs;
        // ORDEN is the one integer column: as text, position 10 would sort before 2.
        for (const QString& c : columnas())
            defs << QLatin1Char('[') + c +
                        (c == QLatin1String("ORDEN") ? QStringLiteral("] INTEGER")
                                                     : QStringLiteral("] TEXT"));
        plat::jet::Database::create(path, QStringLiteral("CREATE TABLE OBJETOS (%1);").arg(defs.join(u',')));
        auto db = plat::jet::Database::open(path, false, false);
        // Stored out of order: the load asks for object and position order.
        std::vector<QStringList> filas =
            AlmacenPrueba::desdeFichero(tessal_test::fixture(QStringLiteral("objects/OBJETOS.txt"))).filas;
        // Stops here if the fixture was not read, because desdeFichero gives no rows instead of an
        // error.
        ASSERT_EQ(filas.size(), 12u);
        std::reverse(filas.begin(), filas.end());
        QStringList marcas;
        // One marker for each of the 22 columns.
        for (int i = 1; i <= 22; ++i) marcas << QStringLiteral("?");
        const QString insert = QStringLiteral("INSERT INTO OBJETOS VALUES (%1)").arg(marcas.join(u','));
        for (const QStringList& f : filas) {
            plat::jet::Parameters p;
            for (int i = 0; i < f.size(); ++i) {
                // Position 1 is ORDEN and goes in as a number. Other empty texts become nulls, so
                // the load also meets columns without a value.
                Value v = f[i];
                if (i == 1)
                    v = Value(int32_t(f[i].toInt()));
                else if (f[i].isEmpty())
                    v = Value();  // a null column
                // Parameters are numbered from 1, in the order of the markers.
                p.emplace_back(QString::number(i + 1), v);
            }
            db->execute(insert, p);
        }
        // The writing connection is finished before the storage object opens the same file.
        db->close();
        ASSERT_TRUE(almacen.booConectar(path, false, true));
        // Drops anything reported while connecting, so the tests see only the messages of the
        // load.
        msgs->clear();
    }
    // Declared before the storage object, so it outlives it and the file's folder is still there
    // when the storage object is destroyed.
    tessal_test::TempFolder dir;
    QString path;
    storage::clsInterfazAlmacDAO36 almacen;
};

TEST_F(CargaSQLite, LoadsTheDictionary) {
    objects::clsgestorObjetos g;
    ASSERT_TRUE(g.booCargarGestorObjetos(almacen));
    sinCajas();
    EXPECT_EQ(g.Objetos()->keys().join(u','), QStringLiteral("DECLARANTE,DONANTE,PRESENTADOR"));
    // The properties follow ORDEN although the rows were inserted in reverse.
    EXPECT_EQ(g.Objetos()->item(QStringLiteral("DECLARANTE"))->Propiedades.keys().join(u','),
              QStringLiteral("Nif,NOMBRE,EJERCICIO,TOTAL,DONANTES,COMPLEMENTARIA,FOTO"));
    EXPECT_EQ(g.Objetos()->item(QStringLiteral("DONANTE"))->Propiedades.keys().join(u','),
              QStringLiteral("NIF,FECHA,PORCENTAJE,IMPORTE"));
    EXPECT_EQ(g.strDescripcion(QStringLiteral("DECLARANTE"), QStringLiteral("DONANTES"), QString()),
              S("Número de donantes"));
    EXPECT_EQ(g.lngContadorAlternativo(QStringLiteral("DECLARANTE"), QStringLiteral("TOTAL")), 104);
    EXPECT_EQ(g.lngPartida(QStringLiteral("DECLARANTE"), QStringLiteral("NIF")), 0);  // a null column
    QString o, p;
    // Searches the other way round, from the number 22 to the object and the property, which come
    // back in o and p.
    EXPECT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(22, o, p));
    EXPECT_EQ(o + QLatin1Char('.') + p, QStringLiteral("DONANTE.IMPORTE"));
    sinCajas();

    InstanciaObjeto dec;
    EXPECT_TRUE(g.booCrearObjeto(QStringLiteral("DECLARANTE"), dec));
    // FOTO's type is reported once but does not stop the creation: the call returns true and the
    // other properties have their values.
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Crear Objeto")});  // FOTO's type
    EXPECT_TRUE(dec(QStringLiteral("NOMBRE")) == Value(QStringLiteral("Sin nombre")));
    // The value has the property's type, an integer here and not the text "12".
    EXPECT_TRUE(dec(QStringLiteral("DONANTES")) == Value(int32_t(12)));
}

TEST_F(CargaSQLite, MissingTableFailsTheLoad) {
    objects::clsgestorObjetos g;
    // The list given to setCampos_Origen names the table to read, so a name that does not exist
    // makes the read itself fail.
    auto tablas = std::make_shared<storage::ListaTextos>();
    tablas->add(QStringLiteral("NO_HAY"));
    g.setCampos_Origen(tablas);
    EXPECT_FALSE(g.booCargarGestorObjetos(almacen));
    // A failed load leaves an empty collection that can still be asked for its count, not a null
    // one.
    EXPECT_EQ(g.Objetos()->count(), 0);
    EXPECT_FALSE(msgs->shown.empty());  // the storage object's own report
}

}  // namespace
