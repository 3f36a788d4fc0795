// The donor record class against a copy of the staged data database: the
// numbering of codes and minors, the internal number of a donor without
// NIF, the person rows, the refusals, and the donor's records.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Retenedor.h"
#include "donors/Donantes.h"
#include "platform/jet/Jet.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace {

using namespace donors_test;

// Adds to the shared fixture a way to write entries by plain SQL, so that a test can start from
// codes and minor numbers, gaps included, that saving through the class would not leave behind.
class RegistroDonante : public Donantes {
  protected:
    // An entry stored from outside the program.
    void almacenado(int codigo, const QString& nif, int codRep, const QString& nombreRep = QString()) {
        // Several entries may stand under one NIF. With OR IGNORE the person row of the first call
        // stays and later calls with the same NIF add none.
        datos(u"INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'PERSONA %1')"_qs.arg(nif));
        // The last placeholder has no quotes in the statement, because it takes either the bare
        // word NULL or a name that brings its own quotes. Each arg call fills the lowest numbers
        // still open, so the order of the calls must follow the order of the columns.
        datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, NOMBRE_REP) VALUES (%1, '%2', '%3', %4, %5)"_qs
                  .arg(codigo)
                  .arg(kNifAsociacion, nif)
                  .arg(codRep)
                  .arg(nombreRep.isEmpty() ? u"NULL"_qs : u"'"_qs + nombreRep + u"'"_qs));
    }
};

// Two counters are checked here: COD_DON runs over the whole table, COD_REP over the minors of one
// representative. Both take the highest stored value plus one and leave gaps unfilled: codes 1, 2
// and 7 give 8, and minors 1 and 3 give 4.
TEST_F(RegistroDonante, NewEntriesAreNumbered) {
    const QString rep = nifPersona(30000001);
    struct Caso {
        const char* caso;
        std::vector<std::pair<int, int>> antes;  // stored code and COD_REP under the representative's NIF
        bool esMenor;
        int codDon;
        const char* codRep;
    };
    // The last case needs ten minors because text order differs from number order there: as text
    // "9" sorts after "10", so a highest value taken as text would give 10 again instead of 11.
    const Caso casos[] = {
        {"first donor of an empty table", {}, false, 1, "0"},
        {"a gap in the codes: the highest plus one", {{1, 0}, {2, 1}, {7, 2}}, false, 8, "0"},
        {"first minor beside the representative's own entry", {{1, 0}}, true, 2, "1"},
        {"a gap among the minors: the highest plus one", {{1, 1}, {2, 3}}, true, 3, "4"},
        {"the eleventh minor, numbered as a number", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
                                                      {8, 8}, {9, 9}, {10, 10}}, true, 11, "11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Only the entries are cleared between cases. The person rows stay, which the helper's
        // insert tolerates.
        datos(u"DELETE FROM DONANTE"_qs);
        // An entry with COD_REP 0 gets no minor name. The others become MENOR 1, MENOR 2 and so
        // on, so that none of them equals MENOR NUEVO and the save is not taken for a duplicate.
        for (const auto& [codigo, codRep] : c.antes)
            almacenado(codigo, rep, codRep, codRep > 0 ? u"MENOR %1"_qs.arg(codRep) : QString());
        // The donor of its own gets a NIF apart from the representative's, for instance one built
        // from 40000008 in the second case, so it cannot collide with the entries stored before.
        auto d = c.esMenor ? menor(rep, u"MENOR NUEVO"_qs) : donante(nifPersona(40000000 + c.codDon), u"DONANTE"_qs);
        ASSERT_TRUE(grabar(d));
        // The numbers are assigned during the save and must be written back to the object passed
        // in, not just to the table, since callers go on working with that object.
        EXPECT_EQ(n(*d, "COD_DON"), QString::number(c.codDon));
        EXPECT_EQ(t(*d, "COD_REP"), QString::fromLatin1(c.codRep));
        EXPECT_EQ(filas(u"SELECT COD_REP FROM DONANTE WHERE COD_DON = %1"_qs.arg(c.codDon)),
                  QStringList{QString::fromLatin1(c.codRep)});
    }
    sinCajas();
}

// A minor is identified by the representative's NIF and the formatted name. Two minors under one
// NIF are therefore fine until their names come out the same.
TEST_F(RegistroDonante, TheSameMinorAgainIsADuplicateAndLeavesNoPersonRow) {
    const QString rep = nifPersona(30000002);
    ASSERT_TRUE(grabar(menor(rep, u"PEREZ ANA"_qs)));
    ASSERT_TRUE(grabar(menor(rep, u"PEREZ LUIS"_qs)));
    // Lower case and the comma disappear in formatting, so "perez, ana" becomes PEREZ ANA and
    // meets minor 1.
    auto otraVez = menor(rep, u"perez, ana"_qs);
    EXPECT_FALSE(grabar(otraVez));
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 2)});
    EXPECT_EQ(t(*otraVez, "COD_REP"), u"1") << "the stored minor's number, found by its formatted name";
    EXPECT_EQ(filas(u"SELECT COD_REP, NOMBRE_REP FROM DONANTE ORDER BY COD_DON"_qs),
              (QStringList{u"1|PEREZ ANA"_qs, u"2|PEREZ LUIS"_qs}));

    // A new person whose entry is refused leaves no person row behind.
    const QString otro = nifPersona(30000004);
    // The trigger stops the DONANTE insert for this one NIF and nothing stops the insert into
    // PERSONAS, so a person row left over would show up in the query below.
    datos(u"CREATE TRIGGER rechazo BEFORE INSERT ON DONANTE WHEN NEW.NIF = '%1' "
          u"BEGIN SELECT RAISE(ABORT, 'rechazado'); END"_qs.arg(otro));
    EXPECT_FALSE(grabar(donante(otro, u"NUEVA PERSONA"_qs)));
    EXPECT_EQ(titulos().size(), 1) << "the storage says why";
    EXPECT_TRUE(filas(u"SELECT NIF FROM PERSONAS WHERE NIF = '%1'"_qs.arg(otro)).isEmpty());
}

// The internal number is two tildes and the donor's code padded to seven digits, so code 1 gives
// ~~0000001. It serves as the key that joins the entry to its person row.
TEST_F(RegistroDonante, ADonorWithoutNifIsStoredUnderItsInternalNumberAndShownWithout) {
    // An empty NIF and X0000000T mean the same, and the second is recognised in spite of blanks
    // and lower case. In the second round the person row ~~0000001 is still there from the first,
    // and the save has to cope with that.
    for (const QString& sinNif : {QString(), u" x0000000t "_qs}) {
        SCOPED_TRACE(sinNif.toStdString());
        datos(u"DELETE FROM DONANTE"_qs);
        auto d = donante(sinNif, u"ANONIMO UNO"_qs);
        ASSERT_TRUE(grabar(d));
        // After the save the object holds the internal number in NIF itself. Only a load turns it
        // back into X0000000T and moves the internal number to NIF_INTERNO.
        EXPECT_EQ(t(*d, "NIF"), u"~~0000001");
        EXPECT_EQ(filas(u"SELECT D.NIF, P.NOMBRE FROM DONANTE D JOIN PERSONAS P ON P.NIF = D.NIF"_qs),
                  QStringList{u"~~0000001|ANONIMO UNO"_qs});
        auto cargado = cargar(1);
        EXPECT_EQ(t(*cargado, "NIF"), u"X0000000T");
        EXPECT_EQ(t(*cargado, "NIF_INTERNO"), u"~~0000001");
        EXPECT_EQ(t(*cargado, "NOMBRE"), u"ANONIMO UNO");
    }
    // A number that only looks internal, being another code's, is a NIF like any other.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('~~0000009', 'OTRO')"_qs);
    // The internal number belonging to code 5 would be ~~0000005. The digits here say 9, so the
    // load must leave the NIF as it is stored.
    datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (5, '%1', '~~0000009', 0)"_qs.arg(kNifAsociacion));
    EXPECT_EQ(t(*cargar(5), "NIF"), u"~~0000009");
    sinCajas();
}

TEST_F(RegistroDonante, LoadingWithoutUsableKeysGivesAFreshDonor) {
    ASSERT_TRUE(grabar(donante(kNifPersona, u"GARCIA EVA"_qs)));
    struct Caso {
        QString nif, codRep;
        int32_t codigo;
    };
    // Each case spoils one of the three keys: an empty NIF, an empty COD_REP, code 0 and code -3.
    // Entry 1 does exist, so the empty donor comes from the unusable key and not from a search
    // that found nothing.
    for (const Caso& c : {Caso{QString(), u"0"_qs, 1}, Caso{kNifPersona, QString(), 1}, Caso{kNifPersona, u"0"_qs, 0},
                          Caso{kNifPersona, u"0"_qs, -3}}) {
        objects::InstanciaObjetoPtr d;
        // The result is true for a fresh donor as well as for a loaded one, so a caller must look
        // at COD_DON, which is 0 here, to tell them apart.
        EXPECT_TRUE(clase.booBAS_MEM(d, declarante_, c.nif, c.codRep, c.codigo));
        EXPECT_EQ(t(*d, "NIF"), QString());
        EXPECT_EQ(n(*d, "COD_DON"), u"0");
    }
    // A key that names no stored entry is a failure, without a word.
    objects::InstanciaObjetoPtr d;
    EXPECT_FALSE(clase.booBAS_MEM(d, declarante_, kNifPersona, u"0"_qs, 2));
    sinCajas();
}

TEST_F(RegistroDonante, PersonRowsFollowOwnDonorsButNeverARepresentative) {
    const QString rep = nifPersona(30000005);
    // VIA is filled to show how the person row is written: an update of the name keeps MAYOR,
    // while replacing the whole row would lose it.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE, VIA) VALUES ('%1', 'REPRESENTANTE', 'MAYOR')"_qs.arg(rep));
    ASSERT_TRUE(grabar(menor(rep, u"HIJA MENOR"_qs)));
    EXPECT_EQ(filas(u"SELECT NOMBRE, VIA FROM PERSONAS WHERE NIF = '%1'"_qs.arg(rep)), QStringList{u"REPRESENTANTE|MAYOR"_qs});
    // The representative's own entry takes over the person row (only its name is mapped).
    ASSERT_TRUE(grabar(donante(rep, u"REPRESENTANTE NUEVO"_qs)));
    EXPECT_EQ(filas(u"SELECT NOMBRE, VIA FROM PERSONAS WHERE NIF = '%1'"_qs.arg(rep)),
              QStringList{u"REPRESENTANTE NUEVO|MAYOR"_qs});
    // The minor and the representative's own entry share the NIF but not the key: COD_REP 1 marks
    // the minor, 0 the person's own donation.
    EXPECT_EQ(filas(u"SELECT COD_DON, COD_REP FROM DONANTE ORDER BY COD_DON"_qs), (QStringList{u"1|1"_qs, u"2|0"_qs}));
    sinCajas();
}

TEST_F(RegistroDonante, StoredEntriesAreUpdatedRenumberedOrRefusedAsTheyShould) {
    const QString rep = nifPersona(30000006);
    ASSERT_TRUE(grabar(menor(rep, u"HIJO UNO"_qs)));
    ASSERT_TRUE(grabar(menor(rep, u"HIJO DOS"_qs)));

    // A minor renamed to a name not yet stored takes a new number.
    auto uno = cargar(1);
    // HIJO TRES matches no stored minor, so the highest number under this NIF, 2, gives 3. The
    // entry keeps its code 1, and minor number 1 is left as a gap.
    poner(DON, u"NOMBRE_REP"_qs, u"HIJO TRES"_qs, *uno);
    // With false as second argument the save changes an entry already stored; the calls without it
    // enter a new one.
    ASSERT_TRUE(grabar(uno, false));
    EXPECT_EQ(filas(u"SELECT COD_DON, COD_REP, NOMBRE_REP FROM DONANTE ORDER BY COD_DON"_qs),
              (QStringList{u"1|3|HIJO TRES"_qs, u"2|2|HIJO DOS"_qs}));

    // Renamed as the other minor: the duplicate is said, nothing changes.
    auto dos = cargar(2);
    poner(DON, u"NOMBRE_REP"_qs, u"HIJO TRES"_qs, *dos);
    EXPECT_FALSE(grabar(dos, false));
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 2)});
    EXPECT_EQ(filas(u"SELECT COD_DON, COD_REP, NOMBRE_REP FROM DONANTE ORDER BY COD_DON"_qs),
              (QStringList{u"1|3|HIJO TRES"_qs, u"2|2|HIJO DOS"_qs}));

    // An entry that another workstation deleted meanwhile: said, nothing stored.
    auto propio = donante(kNifPersona, u"GARCIA EVA"_qs);
    ASSERT_TRUE(grabar(propio));
    // Codes 1 and 2 belong to the minors, so the new donor got 3. It is loaded before the row is
    // deleted, which leaves an object whose keys name nothing any more.
    auto editado = cargar(3);
    datos(u"DELETE FROM DONANTE WHERE COD_DON = 3"_qs);
    poner(DON, u"NOMBRE"_qs, u"GARCIA EVA MARIA"_qs, *editado);
    EXPECT_FALSE(grabar(editado, false));
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 20)});
    // The person row outlives the deleted entry, so the new name could still have been written
    // there. The refusal has to cover both tables.
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifPersona)), QStringList{u"GARCIA EVA"_qs});
}

// Notes, for every box, whether the data database was inside a transaction
// when the box came up; the boxes still reach the test's recording service.
class EnTransaccion : public plat::MessageService {
  public:
    // Takes the current service out and keeps it, so none is installed until this object is. The
    // test therefore installs it at once.
    EnTransaccion() : m_previo(plat::exchangeMessageService(nullptr)) {}
    // The depth is noted before the box is passed on, so it is the state the user would meet while
    // the box waits. 0 means that no transaction is open on the writing connection.
    int show(const QString& text, int style, const QString& title) override {
        abiertas.push_back(shell::gobjBDEscritura->Dtb->transactionDepth());
        return m_previo->show(text, style, title);
    }
    QString input(const QString& prompt, const QString& title, const QString& initial, bool* accepted) override {
        return m_previo->input(prompt, title, initial, accepted);
    }
    // Gives the former service back. After that show and input have nothing to forward to, so this
    // object must no longer be the installed one when a box comes up.
    std::unique_ptr<plat::MessageService> devolver() { return std::move(m_previo); }
    // One entry for each box shown, in order; input boxes are not counted.
    std::vector<int> abiertas;

  private:
    std::unique_ptr<plat::MessageService> m_previo;
};

// A box waits for an answer as long as the user likes, and a write transaction open behind it
// would hold up the other workstations for all that time. The save must end its transaction first
// and speak afterwards.
TEST_F(RegistroDonante, ARefusalIsSaidOnlyOnceTheWriteLockIsGone) {
    const QString rep = nifPersona(30000008);
    ASSERT_TRUE(grabar(menor(rep, u"HIJA UNA"_qs)));
    ASSERT_TRUE(grabar(menor(rep, u"HIJA DOS"_qs)));
    ASSERT_TRUE(grabar(donante(kNifPersona, u"GARCIA EVA"_qs)));
    struct Caso {
        const char* caso;
        std::function<bool()> grabarRechazado;
        int cls;
    };
    // The cases run in this order on the same table. Codes 1 and 2 are the two minors and 3 the
    // own donor, which the third case deletes; the last case uses a new NIF and needs none of
    // them.
    const Caso casos[] = {
        {"the same minor entered again", [&] { return grabar(menor(rep, u"HIJA UNA"_qs)); }, 2},
        {"a minor renamed as the other",
         [&] {
             auto dos = cargar(2);
             poner(DON, u"NOMBRE_REP"_qs, u"HIJA UNA"_qs, *dos);
             return grabar(dos, false);
         },
         2},
        {"an entry deleted meanwhile",
         [&] {
             auto editado = cargar(3);
             datos(u"DELETE FROM DONANTE WHERE COD_DON = 3"_qs);
             return grabar(editado, false);
         },
         20},
        // Waited for while it works, a holder that stands still is given up on:
        // no fault, the user is told that the database is in use.
        {"another user keeps the database for writing and stands still",
         [&] {
             // Setting each name to itself changes no data but takes the write lock. The holder
             // lives until the lambda returns, so the lock stands during the whole save.
             tessal_test::Retenedor otro(QStringLiteral("escritor"), g.programa.ruta(u"TessalW04.mdb"_qs),
                                         {u"UPDATE PERSONAS SET NOMBRE = NOMBRE"_qs});
             EXPECT_EQ(otro.respuesta(), u"1");
             return grabar(donante(nifPersona(40000009), u"NUEVO"_qs));
         },
         21},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        auto vigia = std::make_unique<EnTransaccion>();
        // The service list takes ownership of the object, so this plain pointer is what the test
        // reads it through while it is installed.
        EnTransaccion* v = vigia.get();
        plat::exchangeMessageService(std::move(vigia));
        const bool grabado = c.grabarRechazado();
        // Copied now because putting the former service back destroys the watcher, and v with it,
        // at the end of the next statement.
        const std::vector<int> abiertas = v->abiertas;
        plat::exchangeMessageService(v->devolver());
        EXPECT_FALSE(grabado);
        // A vector with the single element 0: exactly one box came up, and it came up outside any
        // transaction.
        EXPECT_EQ(abiertas, std::vector<int>{0});
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", c.cls)});
    }
}

TEST_F(RegistroDonante, ADonorWithoutNifIsRenamedAndDeletedByItsInternalNumber) {
    ASSERT_TRUE(grabar(donante(QString(), u"ANONIMO"_qs)));
    ASSERT_TRUE(grabar(donante(kNifPersona, u"GARCIA EVA"_qs)));
    // Shown as X0000000T; whether or not the caller kept the stored number.
    for (bool conInterno : {true, false}) {
        auto d = cargar(1);
        // Without the stored number the save has to build it again from the code, 1 to ~~0000001.
        // Taking the NIF as shown would look for a person X0000000T.
        if (!conInterno) poner(DON, u"NIF_INTERNO"_qs, QString(), *d);
        const QString nombre = conInterno ? u"ANONIMO PRIMERO"_qs : u"ANONIMO SEGUNDO"_qs;
        poner(DON, u"NOMBRE"_qs, nombre, *d);
        ASSERT_TRUE(grabar(d, false));
        EXPECT_EQ(filas(u"SELECT P.NOMBRE FROM DONANTE D JOIN PERSONAS P ON P.NIF = D.NIF WHERE D.COD_DON = 1"_qs),
                  QStringList{nombre});
    }
    EXPECT_TRUE(clase.booELIMINAR(cargar(1), declarante_));
    EXPECT_EQ(filas(u"SELECT COD_DON FROM DONANTE"_qs), QStringList{u"2"_qs});
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM PERSONAS WHERE NIF = '~~0000001'"_qs), QStringList{u"1"_qs})
        << "a donor's person row stays";
    sinCajas();
}

// Calcular settles fields that depend on each other. A minor keeps NOMBRE_REP and loses NOMBRE; a
// donor of its own is the reverse; the year of revocation survives only where REVOCACION is
// marked.
TEST_F(RegistroDonante, DerivedValuesFollowTheMinorMarkAndTheRevocation) {
    struct Caso {
        const char* codRep;
        const char* nif;
        const char* nombre;
        const char* nombreRep;
        const char* revocacion;
        const char* esperaNombre;
        const char* esperaNombreRep;
        const char* esperaEjercicio;
    };
    // In the second case the name was typed as a minor's but there is neither mark nor NIF, so it
    // moves to the empty NOMBRE. In the third NOMBRE is already filled and the other name is
    // dropped.
    const Caso casos[] = {
        {"1", "12345678Z", "REPRESENTANTE", "MENOR", "", "", "MENOR", "0"},
        {"0", "X0000000T", "", "TECLEADO COMO MENOR", "X", "TECLEADO COMO MENOR", "", "2001"},
        {"0", "12345678Z", "PROPIO", "SOBRANTE", "", "PROPIO", "", "0"},
    };
    for (const Caso& c : casos) {
        // The year 2001 goes into each case, so a 0 in the result was put there by the
        // calculation.
        auto d = rellenar(DON, {{"COD_REP", QString::fromLatin1(c.codRep)},
                                {"NIF", QString::fromLatin1(c.nif)},
                                {"NOMBRE", QString::fromLatin1(c.nombre)},
                                {"NOMBRE_REP", QString::fromLatin1(c.nombreRep)},
                                {"REVOCACION", QString::fromLatin1(c.revocacion)},
                                {"EJERCICIO_REV", int32_t(2001)}});
        clase.Calcular(*d, *declarante_);
        EXPECT_EQ(t(*d, "NOMBRE"), QString::fromLatin1(c.esperaNombre)) << c.codRep << c.nif;
        EXPECT_EQ(t(*d, "NOMBRE_REP"), QString::fromLatin1(c.esperaNombreRep)) << c.codRep << c.nif;
        EXPECT_EQ(n(*d, "EJERCICIO_REV"), QString::fromLatin1(c.esperaEjercicio)) << c.codRep << c.nif;
    }
    sinCajas();
}

TEST_F(RegistroDonante, RecordValuesAndRecordTwoCarryTheDonorOrItsRepresentative) {
    const QString R = u"REG_DONANTE"_qs;
    auto propio = donante(kNifPersona, u"GARCIA EVA"_qs);
    auto hijo = menor(nifPersona(30000007), u"HIJO"_qs);
    // One object serves both calls on purpose: the second must overwrite what the minor left, so
    // NIF_REP and NOMBRE have to come out empty.
    objects::InstanciaObjeto reg;
    ASSERT_TRUE(clase.booCalcularRegDonante(*hijo, reg));
    EXPECT_EQ(texto(R, u"NIF_REP"_qs, reg), nifPersona(30000007));
    EXPECT_EQ(texto(R, u"NIF_DON"_qs, reg), QString());
    EXPECT_EQ(texto(R, u"NOMBRE"_qs, reg), u"HIJO");
    ASSERT_TRUE(clase.booCalcularRegDonanteCertificado(*propio, reg));
    EXPECT_EQ(texto(R, u"NIF_DON"_qs, reg), kNifPersona);
    EXPECT_EQ(texto(R, u"NIF_REP"_qs, reg), QString());
    EXPECT_EQ(texto(R, u"NOMBRE"_qs, reg), QString()) << "a certificate's values carry no name";

    poner(DON, u"DON_DIN"_qs, *plat::Amount::parse(u"1234.56"), *propio);
    plat::Collection<QString> registros;
    ASSERT_TRUE(clase.booObtenerRegistros(*declarante_, *propio, *nuevo(u"OTROS"_qs), registros));
    ASSERT_EQ(registros.count(), 1);
    // The collection counts from 1, unlike the offsets of mid below, which count from 0: mid(8, 9)
    // reads characters 9 to 17 of the line.
    const QString linea = registros.item(1);
    EXPECT_EQ(linea.size(), 250);
    EXPECT_TRUE(linea.startsWith(u"2182"_qs));
    EXPECT_EQ(linea.mid(8, 9), kNifAsociacion);
    EXPECT_EQ(linea.mid(17, 9), kNifPersona);
    EXPECT_EQ(linea.mid(35, 40).trimmed(), u"GARCIA EVA");
    // 1234.56 becomes 123456 cents, filled with zeros on the left to thirteen digits.
    EXPECT_TRUE(linea.contains(u"0000000123456"_qs)) << "the amount in cents: " << linea.toStdString();
    sinCajas();
}

}  // namespace
