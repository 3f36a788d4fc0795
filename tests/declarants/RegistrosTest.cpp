// The presenter's and the declarants' record classes against a copy of the
// staged data database.
#include <gtest/gtest.h>

#include "declarants/Entorno.h"
#include "declarants/clsDeclarante.h"
#include "declarants/clsPresentador.h"
#include "platform/Messages.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace {

using declarants_test::kNifAsociacion;
using declarants_test::kNifOtraAsociacion;
using declarants_test::kNifPersona;
using declarants_test::kNifSociedad;

// These names are the keys under which envuelto files an instance and by which texto and poner
// find a property. The SQL below uses the same words as table names.
const QString D = QStringLiteral("DECLARANTE");
const QString P = QStringLiteral("PRESENTADOR");

// While alive, notes the data database's transaction depth at every box,
// which still reaches the service it stands in front of.
class ProfundidadAlAvisar {
  public:
    // The raw pointer is taken before the move, which leaves servicio empty. The exchange hands
    // back the service in force until now, and keeping it in siguiente lets a box still reach it;
    // until that assignment siguiente is null, so no box may be raised in between.
    ProfundidadAlAvisar() {
        auto servicio = std::make_unique<Servicio>();
        m_Servicio = servicio.get();
        m_Servicio->siguiente = plat::exchangeMessageService(std::move(servicio));
    }
    // Putting the former service back returns the watcher's own one as a temporary, which dies at
    // the end of the statement, and the noted depths with it. Nested watchers must therefore end
    // in the reverse order of their making.
    ~ProfundidadAlAvisar() { plat::exchangeMessageService(std::move(m_Servicio->siguiente)); }
    // The reference points into the installed service, so it holds no longer than this object
    // does.
    const std::vector<int>& profundidades() const { return m_Servicio->vistas; }

  private:
    struct Servicio : plat::MessageService {
        std::unique_ptr<plat::MessageService> siguiente;
        std::vector<int> vistas;
        // The depth is read before the call is passed on, so it is the one at the moment the box
        // is asked for, whatever happens while it is up. The answer comes back unchanged from the
        // next service.
        int show(const QString& t, int estilo, const QString& titulo) override {
            vistas.push_back(shell::gobjBDEscritura->Dtb->transactionDepth());
            return siguiente->show(t, estilo, titulo);
        }
        // Prompts for text go through without a note; profundidades() counts message boxes alone.
        QString input(const QString& p, const QString& titulo, const QString& inicial, bool* aceptado) override {
            return siguiente->input(p, titulo, inicial, aceptado);
        }
    };
    // Not owned here: the message platform holds the service from the constructor to the
    // destructor.
    Servicio* m_Servicio;
};

// Fixture that stores through the two classes under test and mostly checks the result with plain
// SQL, so that a fault in loading can't hide one in storing. Each test gets its own fixture
// object, hence fresh record objects.
class Registros : public declarants_test::Entorno {
  protected:
    // Storing and validating take a set of objects looked up by name, not a single instance, so
    // the name given here has to match the class that will read it.
    objects::DatosObjetos envuelto(const QString& objeto, const objects::InstanciaObjetoPtr& i) {
        objects::DatosObjetos d;
        d.add(i, objeto);
        return d;
    }
    // With alta true the declarant is stored as new and a number that already has a declarant row
    // is refused; with false the existing rows are updated.
    bool grabarDeclarante(const objects::InstanciaObjetoPtr& i, bool alta) {
        objects::DatosObjetos d = envuelto(D, i);
        return declarante_.booMEM_BAS(d, alta, u"C"_qs);
    }
    // Unlike a declarant, a presenter stored with alta true is not refused when there is one
    // already: it takes over the single row.
    bool grabarPresentador(const objects::InstanciaObjetoPtr& i, bool alta) {
        objects::DatosObjetos d = envuelto(P, i);
        return presentador_.booMEM_BAS(d, alta, u"C"_qs);
    }
    void donante(int codigo, const QString& nifDeclarante, const QString& nif, const QString& nombre) {
        // OR IGNORE lets one person give to several declarants: the second call for a number
        // leaves the stored person, and its name, as they are.
        datos(u"INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')"_qs.arg(nif, nombre));
        // POR_DED starts at 25 so that a later reset to NULL can be seen. The last two values go
        // in through one arg call, which fills %2 and %3 together and never looks for markers
        // inside the text just inserted.
        datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, POR_DED) VALUES (%1, '%2', '%3', 0, 25)"_qs
                  .arg(codigo)
                  .arg(nifDeclarante, nif));
    }
    // A statement on that table and event aborted, as a database refusing it.
    void rechazar(const char* tabla, const char* suceso) {
        // The table and event also make up the trigger's name, as in rechazo_DECLARANTE_INSERT,
        // which a test needs to drop it. ABORT undoes the refused statement but leaves the
        // transaction open, so rows written earlier in it vanish only if the storing code rolls
        // back.
        datos(u"CREATE TRIGGER rechazo_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'rechazado'); END"_qs.arg(
            QString::fromLatin1(tabla), QString::fromLatin1(suceso)));
    }

    declarants::clsDeclarante declarante_;
    declarants::clsPresentador presentador_;
};

TEST_F(Registros, APresenterIsStoredLoadedChangedAndReplacedByANewOne) {
    objects::InstanciaObjetoPtr cargado;
    // With no presenter stored the load answers false but still hands over a usable instance, its
    // code filled in and its number empty. The window code can't take false to mean a null
    // pointer.
    EXPECT_FALSE(presentador_.booBAS_MEM(cargado));
    ASSERT_TRUE(cargado);
    EXPECT_EQ(texto(P, u"COD_PRESENTADOR"_qs, *cargado), u"PRESENTADOR");
    EXPECT_EQ(texto(P, u"NIF"_qs, *cargado), QString());

    ASSERT_TRUE(grabarPresentador(presentador(kNifSociedad, u"ASESORES SL"_qs), true));
    ASSERT_TRUE(presentador_.booBAS_MEM(cargado));
    EXPECT_EQ(texto(P, u"NIF"_qs, *cargado), kNifSociedad);
    EXPECT_EQ(texto(P, u"NOMBRE"_qs, *cargado), u"ASESORES SL");
    EXPECT_EQ(texto(P, u"NOM_CONTACTO"_qs, *cargado), u"PEREZ RUIZ LUIS");
    EXPECT_EQ(texto(P, u"CP"_qs, *cargado), u"53002");

    poner(P, u"NOMBRE"_qs, u"ASESORES REUNIDOS SL"_qs, *cargado);
    ASSERT_TRUE(grabarPresentador(cargado, false));
    // One name in the list shows two things: the change reached the shared person row, and it did
    // not add a second person.
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS"_qs), QStringList{u"ASESORES REUNIDOS SL"_qs});

    // A second new presenter takes the one presenter row; the first person stays.
    ASSERT_TRUE(grabarPresentador(presentador(kNifAsociacion, u"ASOCIACION NUEVA"_qs), true));
    // filas gives one string per row with the columns joined by a bar, so a single entry also
    // proves that the former presenter's row is gone.
    EXPECT_EQ(filas(u"SELECT COD_PRESENTADOR, NIF FROM PRESENTADOR"_qs), QStringList{u"PRESENTADOR|"_qs + kNifAsociacion});
    EXPECT_EQ(filas(u"SELECT NIF FROM PERSONAS ORDER BY NIF"_qs), (QStringList{kNifSociedad, kNifAsociacion}));

    // A presenter whose person is stored for another role updates that person.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'NOMBRE ANTIGUO')"_qs.arg(kNifOtraAsociacion));
    ASSERT_TRUE(grabarPresentador(presentador(kNifOtraAsociacion, u"NOMBRE NUEVO"_qs), true));
    // The row inserted above had no postcode. Finding 53002 shows that the whole address is taken
    // over from the presenter, not the name alone.
    EXPECT_EQ(filas(u"SELECT NOMBRE, COD_POS FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifOtraAsociacion)),
              QStringList{u"NOMBRE NUEVO|53002"_qs});
    EXPECT_EQ(filas(u"SELECT NIF FROM PRESENTADOR"_qs), QStringList{kNifOtraAsociacion});
    sinCajas();
}

TEST_F(Registros, ADeclarantLoadsByItsNumberInCapitals) {
    objects::InstanciaObjetoPtr d;
    for (const QString& vacio : {QString(), u"   "_qs}) {
        // A null or blank number counts as asking for a new declarant, so the answer is true;
        // compare the false below for a number that has a person but no declarant row.
        EXPECT_TRUE(declarante_.booBAS_MEM(d, vacio));
        EXPECT_EQ(texto(D, u"NIF"_qs, *d), QString());
        EXPECT_EQ(texto(D, u"TIPO"_qs, *d), u"N") << "a fresh object with its defaults";
    }
    // A person without a declarant row: false, the person's values already in.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'SOLO PERSONA')"_qs.arg(kNifAsociacion));
    EXPECT_FALSE(declarante_.booBAS_MEM(d, kNifAsociacion));
    EXPECT_EQ(texto(D, u"NOMBRE"_qs, *d), u"SOLO PERSONA");

    datos(u"INSERT INTO DECLARANTE (NIF, TIPO, REG_FISCAL, NOM_CONTACTO) VALUES ('%1', 'C', 1, 'UNO DOS')"_qs.arg(
        kNifAsociacion));
    // The number is trimmed and put in capitals before the lookup, so " g76543214 " finds the row
    // stored as G76543214.
    EXPECT_TRUE(declarante_.booBAS_MEM(d, u" g76543214 "_qs));
    EXPECT_EQ(texto(D, u"NIF"_qs, *d), kNifAsociacion);
    EXPECT_EQ(texto(D, u"TIPO"_qs, *d), u"C");
    EXPECT_EQ(texto(D, u"NOM_CONTACTO"_qs, *d), u"UNO DOS");
    sinCajas();
}

TEST_F(Registros, ADeclarantIsStoredOnceAndSharesItsPersonWithOtherRoles) {
    ASSERT_TRUE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs), true));
    // One store with alta true writes both tables: name and address go to PERSONAS, the
    // declarant's own values to DECLARANTE, joined by the number.
    EXPECT_EQ(filas(u"SELECT NIF, NOMBRE, COD_POS, PRO_COD FROM PERSONAS"_qs),
              QStringList{kNifAsociacion + u"|AMIGOS DEL MUSEO|53001|53"_qs});
    EXPECT_EQ(filas(u"SELECT NIF, TIPO, REG_FISCAL FROM DECLARANTE"_qs), QStringList{kNifAsociacion + u"|N|1"_qs});
    sinCajas();

    // The same number again: CLS 1 once, neither row changes; the box comes up
    // once the write lock is gone, so other workstations never wait on it.
    {
        const ProfundidadAlAvisar vigia;
        EXPECT_FALSE(grabarDeclarante(declarante(kNifAsociacion, u"OTRO NOMBRE"_qs), true));
        // The one-element list checks both that a single box came up and that no transaction was
        // open then. A box raised before the rollback would give 1, and no box at all an empty
        // list.
        EXPECT_EQ(vigia.profundidades(), std::vector<int>{0});
    }
    // The box is still found here because the watcher passed it on to the service of the test
    // environment.
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 1)});
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS"_qs), QStringList{u"AMIGOS DEL MUSEO"_qs});

    // A person stored for another role becomes a declarant and takes its values.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'COMO DONANTE')"_qs.arg(kNifOtraAsociacion));
    // The number has a person but no declarant, so this counts as new: the declarant row is
    // inserted while the person row is updated, and no box appears.
    ASSERT_TRUE(grabarDeclarante(declarante(kNifOtraAsociacion, u"COMO DECLARANTE"_qs), true));
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifOtraAsociacion)),
              QStringList{u"COMO DECLARANTE"_qs});
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM DECLARANTE"_qs), QStringList{u"2"_qs});

    // A change updates both rows.
    auto d = declarante(kNifAsociacion, u"AMIGOS DEL MUSEO NUEVO"_qs);
    poner(D, u"TIPO"_qs, u"S"_qs, *d);
    ASSERT_TRUE(grabarDeclarante(d, false));
    EXPECT_EQ(filas(u"SELECT P.NOMBRE, D.TIPO FROM PERSONAS P JOIN DECLARANTE D ON D.NIF = P.NIF WHERE D.NIF = '%1'"_qs
                        .arg(kNifAsociacion)),
              QStringList{u"AMIGOS DEL MUSEO NUEVO|S"_qs});
    sinCajas();
}

TEST_F(Registros, AnEditKeepsTheSubmissionStamp) {
    ASSERT_TRUE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS"_qs), true));
    // The stamp is set by direct SQL, since neither store below is meant to write it. Whatever is
    // read at the end must have survived both edits from here.
    datos(u"UPDATE DECLARANTE SET FECHA = '2005-01-31', HORA = '10:30:00', DESTINO = 'I'"_qs);
    objects::InstanciaObjetoPtr d;
    ASSERT_TRUE(declarante_.booBAS_MEM(d, kNifAsociacion));
    poner(D, u"NOMBRE"_qs, u"AMIGOS DE SIEMPRE"_qs, *d);
    ASSERT_TRUE(grabarDeclarante(d, false));
    // Even an instance made afresh, as the window makes it, keeps it.
    ASSERT_TRUE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS OTRA VEZ"_qs), false));
    EXPECT_EQ(filas(u"SELECT FECHA, HORA, DESTINO FROM DECLARANTE"_qs), QStringList{u"2005-01-31|10:30:00|I"_qs});
}

TEST_F(Registros, AStoreThatFailsHalfWayLeavesTheDatabaseAsItWas) {
    // The declarant row refused after the person row went in: the person goes too.
    rechazar("DECLARANTE", "INSERT");
    EXPECT_FALSE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS"_qs), true));
    EXPECT_EQ(titulos().size(), 1) << "the storage shows its refusal";
    EXPECT_TRUE(filas(u"SELECT NIF FROM PERSONAS"_qs).isEmpty());
    // Without this the stores below would be refused on the declarant's insert and never reach the
    // update of the person.
    datos(u"DROP TRIGGER rechazo_DECLARANTE_INSERT"_qs);

    // The role row went in, then the update of the shared person failed.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'COMO DONANTE')"_qs.arg(kNifAsociacion));
    // An UPDATE trigger bites only where the person exists already, which is why one is inserted
    // first; a new person would be inserted and pass.
    rechazar("PERSONAS", "UPDATE");
    EXPECT_FALSE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS"_qs), true));
    EXPECT_TRUE(filas(u"SELECT NIF FROM DECLARANTE"_qs).isEmpty());
    EXPECT_FALSE(grabarPresentador(presentador(kNifAsociacion, u"ASESORES"_qs), true));
    EXPECT_TRUE(filas(u"SELECT NIF FROM PRESENTADOR"_qs).isEmpty());
    // titulos() gives the boxes raised since it was last read. The one counted above is gone, so
    // these two are one refusal for the declarant and one for the presenter.
    EXPECT_EQ(titulos().size(), 2);
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS"_qs), QStringList{u"COMO DONANTE"_qs});

    // A change whose second update fails keeps the first one out too.
    datos(u"DROP TRIGGER rechazo_PERSONAS_UPDATE"_qs);
    // The same store now goes through, which also shows that the failed attempts left nothing
    // behind that would make the number count as taken.
    ASSERT_TRUE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS"_qs), true));
    rechazar("DECLARANTE", "UPDATE");
    EXPECT_FALSE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS CAMBIADO"_qs), false));
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS"_qs), QStringList{u"AMIGOS"_qs});
    // Each failed store must close its own transaction. One left open would make later writes part
    // of it and undo them with it.
    EXPECT_EQ(shell::gobjBDEscritura->Dtb->transactionDepth(), 0);
}

TEST_F(Registros, DeletingADeclarantTakesItsDonorsAndLeavesItsPerson) {
    ASSERT_TRUE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS"_qs), true));
    ASSERT_TRUE(grabarDeclarante(declarante(kNifOtraAsociacion, u"OTROS AMIGOS"_qs), true));
    // The same person gives to both declarants. Donor 2 has to stay, so the deletion must go by
    // the declarant's number and not by the donor's.
    donante(1, kNifAsociacion, kNifPersona, u"GARCIA ANA"_qs);
    donante(2, kNifOtraAsociacion, kNifPersona, u"GARCIA ANA"_qs);
    objects::InstanciaObjetoPtr d;
    ASSERT_TRUE(declarante_.booBAS_MEM(d, kNifAsociacion));
    EXPECT_TRUE(declarante_.booELIMINAR(d));
    EXPECT_EQ(filas(u"SELECT NIF FROM DECLARANTE"_qs), QStringList{kNifOtraAsociacion});
    EXPECT_EQ(filas(u"SELECT COD_DON FROM DONANTE"_qs), QStringList{u"2"_qs});
    // The three are the two associations and the donor: neither the deleted declarant's person nor
    // the person of the deleted donation is removed.
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM PERSONAS"_qs), QStringList{u"3"_qs});

    // The presenter's person row goes with it only while no other role holds it.
    ASSERT_TRUE(grabarPresentador(presentador(kNifOtraAsociacion, u"OTROS AMIGOS"_qs), true));
    objects::InstanciaObjetoPtr p;
    ASSERT_TRUE(presentador_.booBAS_MEM(p));
    EXPECT_TRUE(presentador_.booELIMINAR(p));
    EXPECT_TRUE(filas(u"SELECT NIF FROM PRESENTADOR"_qs).isEmpty());
    // This number is still a declarant's, so its person stays. The company stored next has no
    // other role, and its person goes with the presenter.
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifOtraAsociacion)), QStringList{u"1"_qs});
    ASSERT_TRUE(grabarPresentador(presentador(kNifSociedad, u"ASESORES"_qs), true));
    ASSERT_TRUE(presentador_.booBAS_MEM(p));
    EXPECT_TRUE(presentador_.booELIMINAR(p));
    EXPECT_TRUE(filas(u"SELECT NIF FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifSociedad)).isEmpty());
    sinCajas();
}

TEST_F(Registros, EachGraveFindingIsShownOnceAndNamesItsField) {
    // propiedad is the value spoiled in an otherwise valid object, campo the field name the
    // validation must report, which the window needs to place the focus.
    struct Caso {
        const char* objeto;
        const char* propiedad;
        plat::Value valor;
        const char* campo;
    };
    // Each row breaks one value. G76543215 differs from the accepted G76543214 in its last digit
    // alone, kNifPersona is good for a donor but not for a declarant, 48 clashes with the province
    // 53 the object carries, and the contact ANA is a single word.
    const std::vector<Caso> casos = {
        {"DECLARANTE", "NIF", u""_qs, "NIF"},
        {"DECLARANTE", "NIF", u"X0000000T"_qs, "NIF"},
        {"DECLARANTE", "NIF", u"G76543215"_qs, "NIF"},
        {"DECLARANTE", "NIF", kNifPersona, "NIF"},
        {"DECLARANTE", "NOMBRE", u""_qs, "NOMBRE"},
        {"DECLARANTE", "VIA", u""_qs, "VIA"},
        {"DECLARANTE", "PROVINCIA", u"ATLANTIDA"_qs, "PROVINCIA"},
        {"DECLARANTE", "PROVINCIA_COD", int32_t(48), "PROVINCIA_COD"},
        {"DECLARANTE", "CP", u"5300"_qs, "CP"},
        {"DECLARANTE", "NOM_CONTACTO", u"ANA"_qs, "NOM_CONTACTO"},
        {"DECLARANTE", "TEL_CONTACTO", u"94400"_qs, "TEL_CONTACTO"},
        {"PRESENTADOR", "NIF", u"B12345675"_qs, "NIF"},
        {"PRESENTADOR", "NOMBRE", u""_qs, "NOMBRE"},
        {"PRESENTADOR", "TEL_CONTACTO", u"000000000"_qs, "TEL_CONTACTO"},
    };
    for (const Caso& c : casos) {
        const QString objeto = QString::fromLatin1(c.objeto);
        const bool esDeclarante = objeto == D;
        // A new object each round keeps the value spoiled in the previous case from causing this
        // one's finding.
        auto i = esDeclarante ? declarante(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs)
                              : presentador(kNifSociedad, u"ASESORES SL"_qs);
        poner(objeto, QString::fromLatin1(c.propiedad), c.valor, *i);
        // This local hides the fixture's datos(), so SQL can't be run by that name inside the
        // loop.
        objects::DatosObjetos datos = envuelto(objeto, i);
        // A marker that is no field name tells a field left untouched from one set to an empty
        // text.
        QString campo = u"SIN CAMBIO"_qs;
        const bool ok = esDeclarante ? declarante_.booValidar(datos, campo, u"C"_qs)
                                     : presentador_.booValidar(datos, campo, u"C"_qs);
        EXPECT_FALSE(ok) << c.objeto << "." << c.propiedad;
        EXPECT_EQ(campo, QString::fromLatin1(c.campo)) << c.objeto << "." << c.propiedad;
        // One title means one box, even where a value could fail several checks, as an empty
        // number does. Reading the titles here also clears them for the next case.
        const QStringList vistas = titulos();
        EXPECT_EQ(vistas, QStringList{u"Orveldia"_qs}) << c.objeto << "." << c.propiedad;
    }
    for (const QString& objeto : {D, P}) {
        objects::DatosObjetos datos = envuelto(
            objeto, objeto == D ? declarante(kNifAsociacion, u"AMIGOS"_qs) : presentador(kNifSociedad, u"ASESORES"_qs));
        QString campo = u"SIN CAMBIO"_qs;
        // Valid objects pass, in the other language too, and leave the field argument alone, so a
        // caller may keep its own value in it.
        EXPECT_TRUE(objeto == D ? declarante_.booValidar(datos, campo, u"E"_qs) : presentador_.booValidar(datos, campo, u"E"_qs));
        EXPECT_EQ(campo, u"SIN CAMBIO");
    }
    sinCajas();
}

TEST_F(Registros, TheContactPersonFollowsTheContactKind) {
    auto p = presentador(kNifSociedad, u"ASESORES SL"_qs);
    poner(P, u"TIPO_CONTACTO"_qs, u"p"_qs, *p);
    presentador_.Calcular(*p);
    EXPECT_EQ(texto(P, u"NOM_CONTACTO"_qs, *p), u"ASESORES SL");
    // The contact is set apart from the presenter's own name again. Otherwise the cases below
    // could not tell which of the two the declarant receives.
    poner(P, u"NOM_CONTACTO"_qs, u"PEREZ RUIZ LUIS"_qs, *p);

    struct Caso {
        const char* tipo;
        const char* nombre;
        const char* telefono;
    };
    // P takes the presenter's contact name and telephone, in either case of the letter. With r the
    // declarant's own name becomes the contact, but the telephone stays 944000000. O and a blank
    // kind leave both values as they were.
    const Caso casos[] = {
        {"P", "PEREZ RUIZ LUIS", "944111111"},
        {"p", "PEREZ RUIZ LUIS", "944111111"},
        {"r", "AMIGOS", "944000000"},
        {"O", "GARCIA LOPEZ ANA", "944000000"},
        {"", "GARCIA LOPEZ ANA", "944000000"},
    };
    for (const Caso& c : casos) {
        auto d = declarante(kNifAsociacion, u"AMIGOS"_qs);
        poner(D, u"TIPO_CONTACTO"_qs, QString::fromLatin1(c.tipo), *d);
        // The presenter is the source and the declarant the one changed, so the presenter has to
        // be complete before this call.
        declarante_.Calcular(*p, *d);
        EXPECT_EQ(texto(D, u"NOM_CONTACTO"_qs, *d), QString::fromLatin1(c.nombre)) << c.tipo;
        EXPECT_EQ(texto(D, u"TEL_CONTACTO"_qs, *d), QString::fromLatin1(c.telefono)) << c.tipo;
    }
}

TEST_F(Registros, ThePersonsRecordsOfTheDeclarationFile) {
    auto otros = nuevo(u"OTROS"_qs);
    plat::Collection<QString> registros;
    // Both calls add to the same collection, so the order of the calls is the order of the
    // records: two of the presenter's, then two of the declarant's.
    ASSERT_TRUE(presentador_.booObtenerRegistros(*presentador(kNifSociedad, u"ASESORES SL"_qs), *otros, registros));
    ASSERT_TRUE(declarante_.booObtenerRegistros(*declarante(kNifAsociacion, u"AMIGOS"_qs), *otros, registros));
    // This must stop the test when it fails, as the loop below reads four items without checking
    // again.
    ASSERT_EQ(registros.count(), 4);
    const struct {
        const char* tipo;
        int longitud;
        const QString nif;
    } esperados[] = {{"0182", 250, kNifSociedad}, {"6182", 250, kNifSociedad}, {"1182", 300, kNifAsociacion},
                     {"8182", 250, kNifAsociacion}};
    for (int i = 0; i < 4; ++i) {
        // The collection counts from 1 and the array from 0, so item 1 is compared with
        // esperados[0].
        const QString& r = registros.item(i + 1);
        EXPECT_TRUE(r.startsWith(QString::fromLatin1(esperados[i].tipo))) << r.toStdString();
        EXPECT_EQ(r.size(), esperados[i].longitud) << esperados[i].tipo;
        EXPECT_TRUE(r.contains(esperados[i].nif)) << r.toStdString();
    }
    EXPECT_TRUE(registros.item(3).contains(u"AMIGOS"_qs));
    sinCajas();
}

TEST_F(Registros, TheDonorsOfADeclarantByNameAndTheirDeductionReset) {
    ASSERT_TRUE(grabarDeclarante(declarante(kNifAsociacion, u"AMIGOS"_qs), true));
    ASSERT_TRUE(grabarDeclarante(declarante(kNifOtraAsociacion, u"OTROS"_qs), true));
    storage::FilasDatos filasDonantes;
    // Having no donors is a normal answer: true with an empty list.
    EXPECT_TRUE(declarante_.booObtenerDonantes(kNifAsociacion, filasDonantes));
    EXPECT_EQ(filasDonantes.count(), 0);

    // ZUBIA goes in before ALONSO, so the order of insertion would give the wrong list below.
    // Donor 4 belongs to the other declarant and must not show up.
    donante(7, kNifAsociacion, u"00000002W"_qs, u"ZUBIA ANE"_qs);
    donante(3, kNifAsociacion, kNifPersona, u"ALONSO JUAN"_qs);
    donante(4, kNifOtraAsociacion, kNifPersona, u"ALONSO JUAN"_qs);
    ASSERT_TRUE(declarante_.booObtenerDonantes(kNifAsociacion, filasDonantes));
    QStringList vistas;
    for (const storage::FilaDatosPtr& f : filasDonantes) {
        QStringList columnas;
        for (const QString& c : *f) columnas << c;
        vistas << columnas.join(u'|');
    }
    EXPECT_EQ(vistas, (QStringList{kNifPersona + u"|0|3|ALONSO JUAN"_qs, u"00000002W|0|7|ZUBIA ANE"_qs}));

    // A number with a quote stays a literal: no rows, no fault.
    EXPECT_TRUE(declarante_.booObtenerDonantes(u"X' OR '1'='1"_qs, filasDonantes));
    EXPECT_EQ(filasDonantes.count(), 0);

    objects::DatosObjetos d = envuelto(D, declarante(kNifAsociacion, u"AMIGOS"_qs));
    // The new regime is set in memory only and not stored, so the recalculation must read it from
    // the object it is given.
    poner(D, u"REG_FISCAL"_qs, int32_t(2), *d.item(D));
    declarante_.Recalcular_Donantes(d);
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM DONANTE WHERE POR_DED IS NULL"_qs), QStringList{u"0"_qs});
    poner(D, u"REG_FISCAL"_qs, int32_t(1), *d.item(D));
    declarante_.Recalcular_Donantes(d);
    // Regime 2 cleared nothing, regime 1 clears donors 3 and 7. Donor 4, of the other declarant,
    // keeps its 25.
    EXPECT_EQ(filas(u"SELECT COD_DON FROM DONANTE WHERE POR_DED IS NULL ORDER BY COD_DON"_qs),
              (QStringList{u"3"_qs, u"7"_qs}));
    sinCajas();
}

}  // namespace
