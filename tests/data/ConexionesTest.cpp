// The shipped SQL connections loaded through the connection manager: the
// design check of the data database, and the statements they write run on a
// copy of it and read back into objects.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "Arranque.h"
#include "platform/Amount.h"
#include "platform/Messages.h"
#include "storage/clsGestorConexSQL.h"
#include "support/TestSupport.h"

using namespace datos_test;
using objects::DatosObjetos;
using objects::InstanciaObjeto;

namespace {

// Runs the shipped connections end to end: the manager writes SQL text from in-memory objects, a
// DAO connection to a private copy runs it, and the rows read back go through the manager again
// into fresh objects. Members are built in the order declared, so the message recorder is in place
// before anything loads and is destroyed last.
class Conexiones : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.cargar()) << cajas().toStdString();
        // The connections are read through the reader that belongs to the start-up object, so
        // cargar() has to succeed first. A failed ASSERT here makes the test body be skipped.
        ASSERT_TRUE(gestor.booCargarConexiones(a.lectura)) << cajas().toStdString();
        const QString copia = propia.file(u"TessalW04.mdb"_qs);
        ASSERT_FALSE(copia.isEmpty());
        ASSERT_TRUE(escritura.booConectar(copia, false, false));
    }
    QString cajas() {
        QStringList out;
        // Each recorded message becomes "title: text", so a failed check prints what the user
        // would have been shown; with no messages the result is empty.
        for (const auto& s : rec->shown) out << s.title + u": "_qs + s.text;
        return out.join(u" | "_qs);
    }
    objects::InstanciaObjetoPtr nuevo(const QString& objeto) {
        // The instance is shared with the DatosObjetos it is added to, which lets a test change a
        // property later and have the next statement pick it up.
        auto inst = std::make_shared<InstanciaObjeto>();
        a.objetos->booCrearObjeto(objeto, *inst);
        return inst;
    }
    template <class T>
    void poner(const QString& objeto, InstanciaObjeto& inst, const QString& propiedad, T valor) {
        // The C++ type of the argument decides the kind of Value, which is why callers write
        // int32_t{12} for numbers and a QString for text.
        a.objetos->AsignarValor(objeto, propiedad, plat::Value(valor), inst);
    }
    // Writes the statement of a one-table connection and runs it.
    bool ejecutar(const QString& conexion, const QString& tipo, const DatosObjetos& valores,
                  bool silencioso = false) {
        storage::ListaTextos sql;
        // Any type other than INSERT or UPDATE ends up as a DELETE, so a misspelt word here would
        // delete rows.
        bool escrito = tipo == u"INSERT"_qs   ? gestor.booGenerarINSERT(conexion, valores, *a.objetos, sql)
                       : tipo == u"UPDATE"_qs ? gestor.booGenerarUPDATE(conexion, valores, *a.objetos, sql)
                                              : gestor.booGenerarDELETE(conexion, valores, *a.objetos, sql);
        EXPECT_TRUE(escrito) << conexion.toStdString();
        EXPECT_EQ(sql.count(), 1) << conexion.toStdString();
        // Lists count from 1. Both flags turn false for a statement that is expected to fail,
        // because the tests finish by requiring that no message was recorded.
        return escrito && sql.count() == 1 && escritura.booEjecutarSQL(sql.item(1), !silencioso, !silencioso);
    }
    // Reads the row of a connection back into fresh instances.
    bool leer(const QString& conexion, const DatosObjetos& claves, DatosObjetos& destino) {
        storage::ListaTextos sql;
        // The keys are taken from the values already in claves; the tests pass one collection as
        // both keys and target, so what one read fills in is there for the next.
        if (!gestor.booGenerarSELECT(conexion, claves, *a.objetos, sql) || sql.count() != 1) return false;
        storage::FilasDatos rows;
        // Exactly one row counts as success. No match and several matches both give false, so a
        // SELECT with too loose a condition fails here too.
        if (!escritura.booRecuperarDatosSQL(sql.item(1), rows) || rows.count() != 1) return false;
        return gestor.booBAS_MEM(conexion, *rows.item(1), destino, *a.objetos);
    }

    plat::ScopedRecordingMessages rec;
    Arranque a;
    storage::clsGestorConexSQL gestor;
    // Declared before the connection that opens its file, so the connection is destroyed first.
    tessal_test::StagedCopy propia;
    storage::clsInterfazAlmacDAO36 escritura;
};

TEST_F(Conexiones, TheDataDatabaseAndItsTemplatePassTheDesignCheckOfEveryConnection) {
    EXPECT_EQ(gestor.conexiones().count(), 6);
    for (const QString& nombre : {u"TessalW04.mdb"_qs, u"BDV.mdb"_qs}) {
        storage::clsInterfazAlmacDAO36 db;
        ASSERT_TRUE(db.booConectar(tessal_test::sharedStage().file(nombre), false, true));
        storage::DiseñoBaseDatosLista lista;
        gestor.DiseñoBaseDatos(lista);
        // A set, so a table used by several connections counts once and the order of the design
        // list does not matter.
        QSet<QString> tablas;
        for (const auto& t : lista) tablas.insert(t->TABLA);
        EXPECT_EQ(tablas, (QSet<QString>{u"[PERSONAS]"_qs, u"[PRESENTADOR]"_qs, u"[DECLARANTE]"_qs, u"[DONANTE]"_qs}));
        EXPECT_TRUE(db.booValidarDiseñoBaseDatos(lista)) << nombre.toStdString();
    }
    // The screens name a column by its property in the connection's table.
    EXPECT_EQ(gestor.strNombreCampoBas(u"DATOS_PERSONA_DECLARANTE"_qs, u"DECLARANTE"_qs, u"PROVINCIA"_qs),
              u"PRO_DES"_qs);
    // The same property has a different column in each connection: the declarant's NIF is stored
    // as NIF_DEC in the donor's row.
    EXPECT_EQ(gestor.strNombreCampoBas(u"DATOS_DONANTE"_qs, u"DECLARANTE"_qs, u"NIF"_qs), u"NIF_DEC"_qs);
    EXPECT_TRUE(rec->shown.empty()) << cajas().toStdString();
}

TEST_F(Conexiones, ADeclarantAndItsDonorGoInAndComeBackThroughTheirStatements) {
    auto dec = nuevo(u"DECLARANTE"_qs);
    poner(u"DECLARANTE"_qs, *dec, u"NIF"_qs, u"G12345674"_qs);
    // The apostrophe would end a quoted SQL text early if it were not escaped, so this name tests
    // the quoting on the way in and, further down, on the way back.
    poner(u"DECLARANTE"_qs, *dec, u"NOMBRE"_qs, u"ASOCIACION D'ARTE"_qs);
    poner(u"DECLARANTE"_qs, *dec, u"NUMERO"_qs, int32_t{12});
    poner(u"DECLARANTE"_qs, *dec, u"PROVINCIA"_qs, u"ORVELDA"_qs);
    poner(u"DECLARANTE"_qs, *dec, u"PROVINCIA_COD"_qs, int32_t{53});
    auto don = nuevo(u"DONANTE"_qs);
    poner(u"DONANTE"_qs, *don, u"NIF"_qs, u"00000001R"_qs);
    poner(u"DONANTE"_qs, *don, u"NOMBRE"_qs, u"GARCIA LOPEZ ANA"_qs);
    poner(u"DONANTE"_qs, *don, u"COD_DON"_qs, int32_t{1});
    poner(u"DONANTE"_qs, *don, u"COD_REP"_qs, u"0"_qs);
    poner(u"DONANTE"_qs, *don, u"DON_DIN"_qs, *plat::Amount::parse(u"1234.5"));
    poner(u"DONANTE"_qs, *don, u"POR_DED"_qs, *plat::Amount::parse(u"25"));
    poner(u"DONANTE"_qs, *don, u"CLAVE"_qs, u"A"_qs);
    poner(u"DONANTE"_qs, *don, u"EJERCICIO_REV"_qs, int32_t{2002});
    DatosObjetos datos;
    // Both objects go in under their names because a donor's row needs values of each: its own NIF
    // and the declarant's, as NIF_DEC.
    datos.add(dec, u"DECLARANTE"_qs);
    datos.add(don, u"DONANTE"_qs);

    // Order matters: a role can only take a NIF that already has its person row, and the donor
    // belongs to a declarant that must exist.
    ASSERT_TRUE(ejecutar(u"DATOS_PERSONA_DECLARANTE"_qs, u"INSERT"_qs, datos));
    ASSERT_TRUE(ejecutar(u"DATOS_DECLARANTE"_qs, u"INSERT"_qs, datos));
    ASSERT_TRUE(ejecutar(u"DATOS_PERSONA_DONANTE"_qs, u"INSERT"_qs, datos));
    ASSERT_TRUE(ejecutar(u"DATOS_DONANTE"_qs, u"INSERT"_qs, datos));

    // The same entry of the declarant under a new code is a duplicate.
    poner(u"DONANTE"_qs, *don, u"COD_DON"_qs, int32_t{2});
    // Only the code went from 1 to 2; declarant, NIF and COD_REP 0 are those of the stored row, so
    // the refusal comes from that combination and not from the code.
    EXPECT_FALSE(ejecutar(u"DATOS_DONANTE"_qs, u"INSERT"_qs, datos, true));
    EXPECT_TRUE(escritura.booClaveDuplicada());
    // The instance is shared with datos, so the code must return to 1 or the UPDATE below would
    // look for a donor 2 that was not stored.
    poner(u"DONANTE"_qs, *don, u"COD_DON"_qs, int32_t{1});

    // A minor renumbered under its representative is still found by its code.
    poner(u"DONANTE"_qs, *don, u"COD_REP"_qs, u"3"_qs);
    poner(u"DONANTE"_qs, *don, u"NOMBRE_REP"_qs, u"GARCIA PEREZ IKER"_qs);
    ASSERT_TRUE(ejecutar(u"DATOS_DONANTE"_qs, u"UPDATE"_qs, datos));

    DatosObjetos leidos;
    leidos.add(nuevo(u"DECLARANTE"_qs), u"DECLARANTE"_qs);
    leidos.add(nuevo(u"DONANTE"_qs), u"DONANTE"_qs);
    // The fresh instances get only their keys; every other value checked below has to come out of
    // the reads.
    poner(u"DECLARANTE"_qs, *leidos.item(u"DECLARANTE"_qs), u"NIF"_qs, u"G12345674"_qs);
    poner(u"DONANTE"_qs, *leidos.item(u"DONANTE"_qs), u"COD_DON"_qs, int32_t{1});
    poner(u"DONANTE"_qs, *leidos.item(u"DONANTE"_qs), u"NIF"_qs, u"00000001R"_qs);
    ASSERT_TRUE(leer(u"DATOS_PERSONA_DECLARANTE"_qs, leidos, leidos));
    ASSERT_TRUE(leer(u"DATOS_DECLARANTE"_qs, leidos, leidos));
    ASSERT_TRUE(leer(u"DATOS_DONANTE"_qs, leidos, leidos));

    const auto& d = *leidos.item(u"DECLARANTE"_qs);
    const auto& n = *leidos.item(u"DONANTE"_qs);
    // These variables are reused, and successive checks on each expect different values, so a call
    // that left its output untouched would fail: numero must go 53, 1, 2002.
    QString texto;
    int32_t numero = 0;
    plat::Amount importe;
    a.objetos->RecuperarValor(u"DECLARANTE"_qs, u"NOMBRE"_qs, texto, d);
    EXPECT_EQ(texto, u"ASOCIACION D'ARTE"_qs);
    a.objetos->RecuperarValor(u"DECLARANTE"_qs, u"PROVINCIA_COD"_qs, numero, d);
    EXPECT_EQ(numero, 53);
    // No line above sets REG_FISCAL on the declarant, so the 1 is supplied on the way through the
    // definitions, the statement or the table.
    a.objetos->RecuperarValor(u"DECLARANTE"_qs, u"REG_FISCAL"_qs, numero, d);
    EXPECT_EQ(numero, 1);
    a.objetos->RecuperarValor(u"DONANTE"_qs, u"COD_REP"_qs, texto, n);
    EXPECT_EQ(texto, u"3"_qs);
    a.objetos->RecuperarValor(u"DONANTE"_qs, u"NOMBRE_REP"_qs, texto, n);
    EXPECT_EQ(texto, u"GARCIA PEREZ IKER"_qs);
    a.objetos->RecuperarValor(u"DONANTE"_qs, u"DON_DIN"_qs, importe, n);
    EXPECT_EQ(importe, *plat::Amount::parse(u"1234.5"));
    a.objetos->RecuperarValor(u"DONANTE"_qs, u"POR_DED"_qs, importe, n);
    EXPECT_EQ(importe, *plat::Amount::parse(u"25"));
    a.objetos->RecuperarValor(u"DONANTE"_qs, u"EJERCICIO_REV"_qs, numero, n);
    EXPECT_EQ(numero, 2002);

    // The declarant's own row goes, and its donors with it.
    ASSERT_TRUE(ejecutar(u"DATOS_DECLARANTE"_qs, u"DELETE"_qs, datos));
    storage::FilasDatos restantes;
    // COUNT gives one row even for an empty table, so item(1) exists, and the value arrives as
    // text.
    ASSERT_TRUE(escritura.booRecuperarDatosSQL(u"SELECT COUNT(*) FROM DONANTE"_qs, restantes));
    EXPECT_EQ(restantes.item(1)->item(1), u"0"_qs);
    EXPECT_TRUE(rec->shown.empty()) << cajas().toStdString();
}

TEST_F(Conexiones, ThePresenterIsStoredUnderItsConstantKey) {
    auto p = nuevo(u"PRESENTADOR"_qs);
    // Only ordinary properties are set; the key that limits the table to one presenter is not
    // among them.
    poner(u"PRESENTADOR"_qs, *p, u"NIF"_qs, u"B12345674"_qs);
    poner(u"PRESENTADOR"_qs, *p, u"NOMBRE"_qs, u"ASESORIA EJEMPLO SL"_qs);
    poner(u"PRESENTADOR"_qs, *p, u"TEL_CONTACTO"_qs, u"945000000"_qs);
    DatosObjetos datos;
    datos.add(p, u"PRESENTADOR"_qs);
    ASSERT_TRUE(ejecutar(u"DATOS_PERSONA_PRESENTADOR"_qs, u"INSERT"_qs, datos));
    ASSERT_TRUE(ejecutar(u"DATOS_PRESENTADOR"_qs, u"INSERT"_qs, datos));
    // A second presenter replaces the first only by an update.
    EXPECT_FALSE(ejecutar(u"DATOS_PRESENTADOR"_qs, u"INSERT"_qs, datos, true));
    EXPECT_TRUE(escritura.booClaveDuplicada());

    DatosObjetos leidos;
    leidos.add(nuevo(u"PRESENTADOR"_qs), u"PRESENTADOR"_qs);
    // Nothing is set on the fresh presenter. Its own row can be found by the constant key, and
    // that read supplies the NIF by which the person row is then found, so these two reads cannot
    // be swapped.
    ASSERT_TRUE(leer(u"DATOS_PRESENTADOR"_qs, leidos, leidos));
    ASSERT_TRUE(leer(u"DATOS_PERSONA_PRESENTADOR"_qs, leidos, leidos));
    QString texto;
    a.objetos->RecuperarValor(u"PRESENTADOR"_qs, u"NOMBRE"_qs, texto, *leidos.item(u"PRESENTADOR"_qs));
    EXPECT_EQ(texto, u"ASESORIA EJEMPLO SL"_qs);
    a.objetos->RecuperarValor(u"PRESENTADOR"_qs, u"TEL_CONTACTO"_qs, texto, *leidos.item(u"PRESENTADOR"_qs));
    EXPECT_EQ(texto, u"945000000"_qs);
    EXPECT_TRUE(rec->shown.empty()) << cajas().toStdString();
}

}  // namespace
