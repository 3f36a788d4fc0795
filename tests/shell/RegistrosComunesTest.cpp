// The shared record procedures of the start-up module, on the global managers
// loaded from a copy of the staged program folder.
#include <gtest/gtest.h>

#include "platform/jet/Jet.h"
#include "screens/Proveedores.h"
#include "shell/Globales.h"
#include "shell/Puesto.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "support/ConMensajes.h"

namespace {

namespace M = shell::Tessal_MAIN;

// Gives each test the global managers freshly loaded over its own copy of the data, so a test may
// close or drop one of them without harm to the next.
class Registros : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString();
        cajas();
    }
    // The table of providers is global and outlives the test. A factory left in it could hold
    // references to locals that are gone.
    void TearDown() override { shell::proveedores() = {}; }

    // Returns an instance with the object's properties and no row loaded. A failure is recorded
    // but does not stop the test, so the pointer is never null.
    objects::InstanciaObjetoPtr nuevo(const QString& objeto) {
        auto i = std::make_shared<objects::InstanciaObjeto>();
        EXPECT_TRUE(shell::gobjGestorObjetos->booCrearObjeto(objeto, *i));
        return i;
    }
    // A property that cannot be read gives an empty text, since the result of RecuperarValor is
    // not looked at.
    QString texto(const QString& objeto, const QString& propiedad, const objects::InstanciaObjeto& i) {
        QString v;
        shell::gobjGestorObjetos->RecuperarValor(objeto, propiedad, v, i);
        return v;
    }
    // The name is stored only in PERSONAS and the presenter's row has only the NIF, so it takes
    // two connections to load both. The values go into the SQL as given and must contain no
    // apostrophe.
    void presentador(const QString& nif, const QString& nombre) {
        g.datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')"_qs.arg(nif, nombre));
        g.datos(u"INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '%1')"_qs.arg(nif));
    }
    // Opens the lock database by itself instead of asking the network manager, so it shows what is
    // stored in the file. A lock reads as "PRESENTADOR|B12345674".
    QStringList bloqueos() {
        QStringList out;
        auto db = plat::jet::Database::open(g.programa.ruta(u"Keldar_RED.MDB"_qs), false, true);
        auto s = db->openSnapshot(u"SELECT OBJETO, VALOR FROM BLOQUEOS"_qs);
        for (int r = 0; r < s.recordCount(); ++r) out << s.at(r, 0).toText() + u'|' + s.at(r, 1).toText();
        return out;
    }

    // The function changes the copied folder before the managers load from it; a connection
    // inserted later would be unknown to them.
    shell_test::Globales g{[](shell_test::CarpetaPrograma& c) {
        // A connection over two tables, which no row can be loaded through.
        c.ejecutar(u"TessalR04.mdb"_qs,
                   u"INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES "
                   u"('DATOS_DOBLE', 'PRESENTADOR', 'COD_PRESENTADOR', 'S', 'PRESENTADOR', 'COD_PRESENTADOR', 'TXT'), "
                   u"('DATOS_DOBLE', 'PERSONAS', 'NIF', 'S', 'PRESENTADOR', 'NIF', 'TXT')"_qs);
    }};
};

TEST_F(Registros, MessagesByGroupAndNumberInEitherLanguage) {
    const QString cas = M::strObtenerMensaje(u"PAN"_qs, 22, u"C"_qs);
    const QString eus = M::strObtenerMensaje(u"PAN"_qs, 22, u"E"_qs);
    EXPECT_FALSE(cas.isEmpty());
    EXPECT_FALSE(eus.isEmpty());
    EXPECT_NE(cas, eus);
    // A language other than the two known ones falls back to the Spanish text.
    EXPECT_EQ(M::strObtenerMensaje(u"PAN"_qs, 22, u"X"_qs), cas);
    // An unknown number gives an empty text and shows no box, unlike the absent manager below.
    EXPECT_EQ(M::strObtenerMensaje(u"PAN"_qs, 99999, u"C"_qs), QString());
    sinCajas();

    shell::gobjGestorMensajes.reset();
    EXPECT_EQ(M::strObtenerMensaje(u"PAN"_qs, 22, u"C"_qs), QString());
    EXPECT_EQ(titulos(), QStringList{u"Obtener Mensaje"_qs});
}

TEST_F(Registros, AnInstanceIsFilledThroughANamedConnection) {
    presentador(u"B12345674"_qs, u"ASOCIACION ORVELDIA"_qs);
    objects::DatosObjetos datos;
    auto p = nuevo(u"PRESENTADOR"_qs);
    datos.add(p, u"PRESENTADOR"_qs);
    ASSERT_TRUE(M::booRecuperarDatosConexion(u"DATOS_PRESENTADOR"_qs, datos, *shell::gobjGestorConexiones,
                                             *shell::gobjGestorObjetos));
    EXPECT_EQ(texto(u"PRESENTADOR"_qs, u"NIF"_qs, *p), u"B12345674");
    // Must follow the load above: only then does the instance hold the NIF under which the name is
    // stored. The storage is passed explicitly here, and left to its default in the other calls.
    ASSERT_TRUE(M::booRecuperarDatosConexion(u"DATOS_PERSONA_PRESENTADOR"_qs, datos, *shell::gobjGestorConexiones,
                                             *shell::gobjGestorObjetos, shell::gobjBDEscritura.get()));
    EXPECT_EQ(texto(u"PRESENTADOR"_qs, u"NOMBRE"_qs, *p), u"ASOCIACION ORVELDIA");
    sinCajas();

    // Keys that match no row: false without a word, the instance as it was.
    objects::DatosObjetos otros;
    auto d = nuevo(u"DECLARANTE"_qs);
    // The apostrophe would cut a statement short if it were pasted in unchanged; that no box
    // appears shows the query was valid and simply matched nothing.
    shell::gobjGestorObjetos->AsignarValor(u"DECLARANTE"_qs, u"NIF"_qs, plat::Value(u"A'B"_qs), *d);
    otros.add(d, u"DECLARANTE"_qs);
    EXPECT_FALSE(M::booRecuperarDatosConexion(u"DATOS_DECLARANTE"_qs, otros, *shell::gobjGestorConexiones,
                                              *shell::gobjGestorObjetos));
    EXPECT_EQ(texto(u"DECLARANTE"_qs, u"NIF"_qs, *d), u"A'B");
    sinCajas();

    // A connection that was never loaded is the connection manager's to report.
    EXPECT_FALSE(M::booRecuperarDatosConexion(u"NO_EXISTE"_qs, datos, *shell::gobjGestorConexiones,
                                              *shell::gobjGestorObjetos));
    EXPECT_FALSE(cajas().isEmpty());
    // A row read but refused by the connection manager is no load either.
    EXPECT_FALSE(M::booRecuperarDatosConexion(u"DATOS_DOBLE"_qs, datos, *shell::gobjGestorConexiones,
                                              *shell::gobjGestorObjetos));
    // One box only: the failure is shown once and not again by the procedure that called the
    // manager.
    EXPECT_EQ(titulos(), QStringList{u"Desarrollo"_qs});
}

TEST_F(Registros, QueriesOnTheDataDatabase) {
    EXPECT_FALSE(M::booExistePresentador());
    EXPECT_EQ(M::lngNumeroDeclarantes(), 0);
    // A blank number is no presenter.
    presentador(u" "_qs, u"NADIE"_qs);
    EXPECT_FALSE(M::booExistePresentador());
    // Both presenters use the same COD_PRESENTADOR, so the blank one has to leave before the next
    // is inserted.
    g.datos(u"DELETE FROM PRESENTADOR"_qs);
    presentador(u"B12345674"_qs, u"ASOCIACION"_qs);
    EXPECT_TRUE(M::booExistePresentador());

    for (const char* nif : {"A'B", "G11111111"}) {
        // Inner apostrophes are doubled first and the outer ones added after, so A'B becomes
        // 'A''B'. In the other order the enclosing quotes would be doubled too.
        g.datos(u"INSERT INTO PERSONAS (NIF) VALUES (%1)"_qs.arg(QString::fromUtf8(nif).replace(u"'"_qs, u"''"_qs).prepend(u'\'').append(u'\'')));
        g.datos(u"INSERT INTO DECLARANTE (NIF) VALUES (%1)"_qs.arg(QString::fromUtf8(nif).replace(u"'"_qs, u"''"_qs).prepend(u'\'').append(u'\'')));
    }
    g.datos(u"INSERT INTO PERSONAS (NIF) VALUES ('11111111H')"_qs);
    // The donor belongs to A'B alone, which leaves G11111111 as a declarant without donors. One
    // mark is set and the other is empty.
    g.datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, DON_ESP, REVOCACION) VALUES (7, 'A''B', '11111111H', 'X', '')"_qs);
    EXPECT_EQ(M::lngNumeroDeclarantes(), 2);
    EXPECT_TRUE(M::booExisteDeclarante(u"A'B"_qs));
    EXPECT_FALSE(M::booExisteDeclarante(u"A"_qs));
    // Pasted into a condition this text would match every row; false shows that it is compared as
    // a plain value.
    EXPECT_FALSE(M::booExisteDeclarante(u"' OR '1'='1"_qs));
    EXPECT_TRUE(M::booTieneDonantes(u"A'B"_qs));
    EXPECT_FALSE(M::booTieneDonantes(u"G11111111"_qs));
    EXPECT_EQ(M::strObtenerMarcaEnEspecie(7), u"X");
    // An empty mark in an existing row and a missing row both give an empty text; only the box
    // tells them apart.
    EXPECT_EQ(M::strObtenerMarcaRevocacion(7), QString());
    sinCajas();

    // A donor code without a row is reported by each mark.
    EXPECT_EQ(M::strObtenerMarcaEnEspecie(8), QString());
    EXPECT_EQ(M::strObtenerMarcaRevocacion(8), QString());
    EXPECT_EQ(titulos(), (QStringList{u"Obtener Marca En Especie"_qs, u"Obtener Marca Revocación"_qs}));

    // A refused statement: the storage object's box, then the count's own.
    shell::gobjBDEscritura->CerrarBD();
    EXPECT_EQ(M::lngNumeroDeclarantes(), 0);
    const QStringList t = titulos();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.back(), u"Número de Declarantes");
    EXPECT_FALSE(M::booExistePresentador());
}

TEST_F(Registros, InternalNumbersOfDonorsWithoutOne) {
    struct Caso {
        int32_t codigo;
        const char16_t* nif;
    };
    // The number is "~~" and the code padded with zeros to seven digits: 42 gives ~~0000042. A
    // code of eight digits is kept whole, so 12345678 gives ~~12345678.
    for (const Caso& c : {Caso{1, u"~~0000001"}, Caso{42, u"~~0000042"}, Caso{12345678, u"~~12345678"}}) {
        EXPECT_EQ(M::strObtenerNifInterno(c.codigo), QString::fromUtf16(c.nif));
        EXPECT_TRUE(M::booEsNifInterno(c.codigo, QString::fromUtf16(c.nif)));
    }
    // The comparison is exact: no padding is supplied, no space is trimmed, and the number of code
    // 2 is not accepted for code 1.
    for (const char16_t* otro : {u"~~1", u" ~~0000001", u"~~0000001 ", u"~~0000002"})
        EXPECT_FALSE(M::booEsNifInterno(1, QString::fromUtf16(otro))) << QString::fromUtf16(otro).toStdString();
    // A file that cannot be opened counts as a previous database, and no box is shown.
    EXPECT_TRUE(M::booEsBDAnterior(u"/no/such/file.mdb"_qs));
    sinCajas();
}

// The presenter window as the declarants' subsystem will open it: the record
// loaded through its two connections, the window recorded.
class PresentadorPrueba : public shell::IPresentador {
  public:
    explicit PresentadorPrueba(QStringList* registro) : m_registro(registro) {}
    // Fills p_Objeto before any loading, so the caller has an instance even when the result is
    // false. The second connection is tried only if the first found the presenter, since without
    // its NIF there is no person to look for.
    bool booBAS_MEM(objects::InstanciaObjetoPtr& p_Objeto) override {
        p_Objeto = std::make_shared<objects::InstanciaObjeto>();
        shell::gobjGestorObjetos->booCrearObjeto(u"PRESENTADOR"_qs, *p_Objeto);
        objects::DatosObjetos datos;
        datos.add(p_Objeto, u"PRESENTADOR"_qs);
        return M::booRecuperarDatosConexion(u"DATOS_PRESENTADOR"_qs, datos, *shell::gobjGestorConexiones,
                                            *shell::gobjGestorObjetos) &&
               M::booRecuperarDatosConexion(u"DATOS_PERSONA_PRESENTADOR"_qs, datos, *shell::gobjGestorConexiones,
                                            *shell::gobjGestorObjetos);
    }
    void MostrarVentana(const QString& p_strIdioma, const objects::InstanciaObjetoPtr& p) override {
        QString nif;
        shell::gobjGestorObjetos->RecuperarValor(u"PRESENTADOR"_qs, u"NIF"_qs, nif, *p);
        *m_registro << p_strIdioma + u'|' + nif;
    }

  private:
    QStringList* m_registro;
};

TEST_F(Registros, ThePresenterWindowOpensUnderItsRecordLock) {
    QStringList ventanas;
    // The provider is a factory, so every call of DatosPresentador gets a new window, while the
    // lines gather in the one list that outlives them.
    shell::proveedores().presentador = [&] { return std::make_unique<PresentadorPrueba>(&ventanas); };

    // None stored: the window opens on the empty instance, no lock taken.
    M::DatosPresentador(u"E"_qs);
    // Nothing follows the bar because the instance has no NIF.
    EXPECT_EQ(ventanas, QStringList{u"E|"_qs});
    EXPECT_TRUE(bloqueos().isEmpty());

    presentador(u"B12345674"_qs, u"ASOCIACION"_qs);
    M::DatosPresentador(u"C"_qs);
    EXPECT_EQ(ventanas.back(), u"C|B12345674");
    // The lock outlives the call: the window's own buttons release it.
    EXPECT_EQ(bloqueos(), QStringList{u"PRESENTADOR|B12345674"_qs});
    sinCajas();

    // Another running workstation holds it: PAN 65 and no window.
    shell::gobjGestorRed->Desbloquear();
    // A real second process, because a lock counts only while its holder runs. The program folder
    // serves as working folder too, so both share one lock database.
    shell_test::Puesto otro(g.programa.ruta(), g.programa.ruta());
    ASSERT_TRUE(otro.orden(u"iniciar"_qs).startsWith(u"OK"));
    ASSERT_EQ(otro.orden(u"bloquear PRESENTADOR B12345674"_qs), u"SI");
    ventanas.clear();
    M::DatosPresentador(u"C"_qs);
    EXPECT_TRUE(ventanas.isEmpty());
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + M::strObtenerMensaje(u"PAN"_qs, 65, u"C"_qs)});
    otro.terminar();
}

// A small dictionary of tagged properties, loaded by an object manager of its own.
class Etiquetas : public tessal_test::ConMensajes {
  protected:
    // The rows must be in the file before booCargarGestorObjetos, which reads the dictionary once;
    // rows added later need another manager.
    void SetUp() override {
        struct Fila {
            const char* campo;
            const char* tag;
            int contador;
        };
        // Each row tries one form of tag: several copies, a counter of 0, a C without a number,
        // another letter, small letters with spaces, a longer word beginning with IMP, a target
        // already in use, a missing value and no tag.
        const Fila filas[] = {
            {"IMPORTE_DUP", "IMP,C45,C46", 12}, {"SIN_CONTADOR", "C7", 0}, {"SOLO_C", "C", 20},
            {"OTRA_LETRA", "X7", 21},           {"MINUSCULAS", " c7 , c8 ", 22}, {"IMPORTE", "IMPORTE", 23},
            {"YA_ESTA", "C22", 24},              {"SIN_TEXTO", "IMP", 25},      {"SIN_TAG", "", 26},
        };
        int orden = 0;
        for (const Fila& f : filas)
            carpeta.ejecutar(
                u"TessalR04.mdb"_qs,
                u"INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, NUM, TAG, CONTADOR, TIPO_DATO, "
                u"LON_EXT, LON_SAL) VALUES ('PRUEBA', %1, '%2', 'd', 'd', 'STR', 10, '%3', %4, 'TEXTO', 10, 10)"_qs
                    .arg(++orden)
                    .arg(QString::fromLatin1(f.campo), QString::fromLatin1(f.tag))
                    .arg(f.contador));
        ASSERT_TRUE(almacen.booConectar(carpeta.ruta(u"TessalR04.mdb"_qs), false, true));
        ASSERT_TRUE(objetos.booCargarGestorObjetos(almacen));
    }
    // Declared first and so destroyed last, after the storage object that is connected to a file
    // inside it.
    shell_test::CarpetaPrograma carpeta;
    storage::clsInterfazAlmacDAO36 almacen;
    objects::clsgestorObjetos objetos;
};

TEST_F(Etiquetas, AmountsLoseTheirPointsBeforeTheirTextsAreCopied) {
    // The keys are "K_" and the property's counter, so K_12 is the value of IMPORTE_DUP. K_25 is
    // left out on purpose.
    objects::ValoresMAC mac;
    mac.add(u"1.250.000"_qs, u"K_12"_qs);
    mac.add(u"veinte"_qs, u"K_20"_qs);
    mac.add(u"x.7"_qs, u"K_21"_qs);
    mac.add(u"siete.ocho"_qs, u"K_22"_qs);
    mac.add(u"3.000,50"_qs, u"K_23"_qs);
    mac.add(u"otro"_qs, u"K_24"_qs);
    mac.add(u"sin.tag"_qs, u"K_26"_qs);

    // Has to come before the copying: duplicates take the text as it stands, and K_45 would
    // otherwise receive 1.250.000 with its points.
    M::ConvertirImportes(mac, objetos, u"PRUEBA"_qs);
    EXPECT_EQ(titulos(), QStringList{u"Convertir Importes"_qs});  // K_25 is missing; the rest go on
    M::AgregarDatosDuplicados(mac, objetos, u"PRUEBA"_qs);
    // K_25 is missing again, and K_22 is taken when YA_ESTA copies into it.
    EXPECT_EQ(titulos(), (QStringList{u"Agregar Datos Duplicados"_qs, u"Agregar Datos Duplicados"_qs}));

    struct Esperado {
        const char16_t* clave;
        const char16_t* texto;
    };
    // Only points are removed, and only where the tag has an IMP entry: 3.000,50 becomes 3000,50,
    // while x.7 and sin.tag keep theirs. K_7 comes from MINUSCULAS, as SIN_CONTADOR has no value
    // of its own to copy.
    const Esperado esperados[] = {
        {u"K_12", u"1250000"}, {u"K_45", u"1250000"}, {u"K_46", u"1250000"}, {u"K_20", u"veinte"},
        {u"K_21", u"x.7"},     {u"K_22", u"siete.ocho"}, {u"K_7", u"siete.ocho"}, {u"K_8", u"siete.ocho"},
        {u"K_23", u"3000,50"}, {u"K_24", u"otro"},     {u"K_26", u"sin.tag"},
    };
    // Seven values went in and four were added, K_45, K_46, K_7 and K_8. The count catches any
    // extra key, which the loop below would not notice.
    ASSERT_EQ(mac.count(), static_cast<int>(std::size(esperados))) << mac.keys().join(u',').toStdString();
    for (const Esperado& e : esperados)
        EXPECT_EQ(mac.item(QString::fromUtf16(e.clave)), QString::fromUtf16(e.texto))
            << QString::fromUtf16(e.clave).toStdString();

    // An object the dictionary lacks changes nothing (the manager reports it).
    const objects::ValoresMAC antes = mac;
    M::ConvertirImportes(mac, objetos, u"NINGUNO"_qs);
    M::AgregarDatosDuplicados(mac, objetos, u"NINGUNO"_qs);
    EXPECT_EQ(mac.keys(), antes.keys());
}

// A counter that is not a number is shown each time it is asked, every
// donor's record again, and the properties after it still take part.
TEST_F(Etiquetas, ACounterThatIsNoNumberIsShownEachTime) {
    // Each text fills four columns at once, from ORDEN to CONTADOR; the first row has the letter x
    // as its counter.
    for (const char* fila : {"1, 'LETRAS', 'IMP,C31', 'x'", "2, 'BUENO', 'IMP,C32', 30"})
        carpeta.ejecutar(u"TessalR04.mdb"_qs,
                         u"INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TAG, CONTADOR, DES_CAS, DES_EUS, TIPO, NUM, "
                         u"TIPO_DATO, LON_EXT, LON_SAL) VALUES ('MAL', %1, 'd', 'd', 'STR', 10, 'TEXTO', 10, 10)"_qs
                             .arg(QString::fromLatin1(fila)));
    objects::clsgestorObjetos otros;
    // The manager from SetUp was loaded before these rows existed, so a second one reads them
    // through the same storage.
    ASSERT_TRUE(otros.booCargarGestorObjetos(almacen));
    titulos();
    // The second round shows that the bad counter is reported again and not remembered as already
    // shown.
    for (int vez = 1; vez <= 2; ++vez) {
        objects::ValoresMAC mac;
        mac.add(u"1.5"_qs, u"K_30"_qs);
        M::ConvertirImportes(mac, otros, u"MAL"_qs);
        M::AgregarDatosDuplicados(mac, otros, u"MAL"_qs);
        // One box from each of the two procedures, as both have to read the counter.
        EXPECT_EQ(titulos(), (QStringList{u"Contador"_qs, u"Contador"_qs})) << vez;
        // LETRAS adds no K_31, yet BUENO after it is still handled: 1.5 loses its point and is
        // copied to K_32 as 15.
        EXPECT_EQ(mac.keys(), (QStringList{u"K_30"_qs, u"K_32"_qs})) << vez;
        EXPECT_EQ(mac.item(u"K_32"_qs), u"15"_qs) << vez;
    }
}

}  // namespace
