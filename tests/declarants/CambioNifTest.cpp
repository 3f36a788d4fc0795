// The change of a stored declarant's or donor's identification number: the
// engine on a connection of its own, and the dialog as the user fills it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "declarants/Entorno.h"
#include "declarants/F_NIF.h"
#include "declarants/clsDeclarante.h"
#include "declarants/clsModNifPrivada.h"
#include "declarants/clsModNifPublica.h"
#include "declarants/clsPresentador.h"
#include "platform/jet/Jet.h"
#include "shell/VarGlobal.h"
#include "support/Look.h"

namespace {

using namespace declarants_test;

// No declarant or donor holds this number when a test starts, so a change to it is accepted unless
// the test puts something in its way.
const QString kNuevo = QStringLiteral("G11111119");

// The starting state of every test here: two declarants, and two donors that both belong to the
// first. The tests change numbers through the engine on the connection opened last and compare the
// stored rows.
class CambioNif : public Entorno {
  protected:
    // The base set-up comes first because it provides the database that the rows go into. The
    // connection opens the same file as the shell's writing connection, by its path.
    void SetUp() override {
        Entorno::SetUp();
        grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
        grabarDeclarante(kNifOtraAsociacion, u"OTROS"_qs);
        donante(1, kNifAsociacion, kNifPersona, u"ALONSO JUAN"_qs);
        donante(2, kNifAsociacion, u"00000002W"_qs, u"ZUBIA ANE"_qs);
        conexion = plat::jet::Database::open(shell::gobjBDEscritura->Dtb->path(), false, false);
    }
    // The person is added only if not stored yet, so two donors may share a number: a later call
    // with the same one keeps the first name and adds just the donor.
    void donante(int codigo, const QString& nifDeclarante, const QString& nif, const QString& nombre) {
        datos(u"INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')"_qs.arg(nif, nombre));
        datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (%1, '%2', '%3', 0)"_qs.arg(codigo).arg(
            nifDeclarante, nif));
    }
    // Both results are cleared first, so that a text or flag from an earlier call cannot pass for
    // this one's. "DUPLICADO" is the text the engine hands back for a number already taken. With
    // `campo` and `valor` the change is limited to the row where that column has that value.
    bool cambiar(const QString& tabla, const QString& anterior, const QString& nuevo, const QString& campo = QString(),
                 const plat::Value& valor = plat::Value()) {
        mensaje.clear();
        existente = false;
        return privada.frmNif->objModNifPublica->booModificacionNif(tabla, u"NIF"_qs, u"DUPLICADO"_qs, anterior, nuevo,
                                                                   conexion, mensaje, campo, valor, existente);
    }
    // A picture of the three tables, taken before and after a call that must change nothing. Every
    // query has an order, so equal content gives equal lists.
    QStringList todo() {
        return filas(u"SELECT NIF, NOMBRE, VIA, NUMERO, COD_POS FROM PERSONAS ORDER BY NIF"_qs) +
               filas(u"SELECT NIF FROM DECLARANTE ORDER BY NIF"_qs) +
               filas(u"SELECT COD_DON, NIF_DEC, NIF FROM DONANTE ORDER BY COD_DON"_qs);
    }

    declarants::clsModNifPrivada privada;
    plat::jet::DatabasePtr conexion;
    QString mensaje;
    bool existente = false;
};

TEST_F(CambioNif, ADeclarantsNewNumberTakesAWholeCopyOfItsPersonAndItsDonorsFollow) {
    privada.booCargarMensajes();
    // A person row left over for the new number, held by no role: it goes.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'RESTO')"_qs.arg(kNuevo));
    // The left-over row has no role, so it is replaced without a question and does not count as an
    // existing person: no box, and `existente` stays false. Both donors of the first declarant
    // must point to the new number afterwards.
    ASSERT_TRUE(cambiar(u"DECLARANTE"_qs, kNifAsociacion, kNuevo)) << mensaje.toStdString();
    sinCajas();
    EXPECT_FALSE(existente);
    EXPECT_EQ(filas(u"SELECT NIF FROM DECLARANTE ORDER BY NIF"_qs), (QStringList{kNuevo, kNifOtraAsociacion}));
    EXPECT_EQ(filas(u"SELECT NIF_DEC FROM DONANTE"_qs), (QStringList{kNuevo, kNuevo}));
    // The old person row stays; the new one is its copy, every column.
    EXPECT_EQ(filas(u"SELECT NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, PRO_COD, MUN_DES, COD_POS FROM PERSONAS "
                    u"WHERE NIF IN ('%1', '%2') ORDER BY NIF"_qs.arg(kNifAsociacion, kNuevo)),
              (QStringList{kNuevo + u"|AMIGOS|CL|MAYOR|7|ORVELDA|53|ORVELDA|53001"_qs,
                           kNifAsociacion + u"|AMIGOS|CL|MAYOR|7|ORVELDA|53|ORVELDA|53001"_qs}));
}

// The new number belongs to the second declarant, so the engine returns the duplicate text given
// by cambiar and leaves all three tables alone.
TEST_F(CambioNif, ANumberAnotherDeclarantHoldsIsRefusedAndNothingChanges) {
    const QStringList antes = todo();
    EXPECT_FALSE(cambiar(u"DECLARANTE"_qs, kNifAsociacion, kNifOtraAsociacion));
    EXPECT_EQ(mensaje, u"DUPLICADO");
    EXPECT_EQ(todo(), antes);
}

TEST_F(CambioNif, AStoredPersonIsTakenOverOnlyWhenTheUserAgrees) {
    privada.booCargarMensajes();
    // The presenter makes this person one that is in use, unlike the left-over row of the first
    // test, so the engine has to ask.
    grabarPresentador(kNifSociedad, u"ASESORES SL"_qs);
    const QStringList antes = todo();
    // No and Cancel have the same effect. The empty text tells the caller that the user declined,
    // as opposed to an error to show.
    for (int respuesta : {plat::mb::No, plat::mb::Cancel}) {
        msgs->scriptAnswer(respuesta);
        EXPECT_FALSE(cambiar(u"DECLARANTE"_qs, kNifAsociacion, kNifSociedad));
        EXPECT_EQ(mensaje, QString());
        EXPECT_EQ(todo(), antes);
    }
    EXPECT_EQ(cajas(), (QStringList(2, u"Orveldia: "_qs + msg("NIF", 1) + u"\n\n"_qs + kNifSociedad +
                                           u" - ASESORES SL\n\n"_qs + msg("NIF", 2))));
    // After Yes the declarant takes the number, but the stored person is kept as it is: the name
    // remains ASESORES SL and is not overwritten with AMIGOS.
    msgs->scriptAnswer(plat::mb::Yes);
    EXPECT_TRUE(cambiar(u"DECLARANTE"_qs, kNifAsociacion, kNifSociedad));
    EXPECT_TRUE(existente);
    EXPECT_EQ(filas(u"SELECT NIF FROM DECLARANTE ORDER BY NIF"_qs), (QStringList{kNifSociedad, kNifOtraAsociacion}));
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifSociedad)), QStringList{u"ASESORES SL"_qs});
}

TEST_F(CambioNif, AChangeThatFailsHalfWayChangesNothing) {
    // Inserted before the triggers exist, so that this row does not set off the first one; only
    // the engine's own copy does.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'RESTO')"_qs.arg(kNuevo));
    // The person row is copied, then the second update is refused.
    datos(u"CREATE TRIGGER rechazo AFTER INSERT ON PERSONAS WHEN NEW.NIF = '%1' BEGIN "
          u"UPDATE PERSONAS SET NOMBRE = 'TOCADO' WHERE NIF = '%2'; END"_qs.arg(kNuevo, kNifOtraAsociacion));
    // The copy of the person sets the other declarant's name to TOCADO, and only then does this
    // trigger refuse the new number in DECLARANTE. The failure thus falls after the deletion and
    // the copy. ABORT undoes just the refused statement, so the earlier steps vanish only if the
    // whole transaction is rolled back.
    datos(u"CREATE TRIGGER rechazo2 BEFORE UPDATE OF NIF ON DECLARANTE WHEN "
          u"(SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1') = 'TOCADO' BEGIN SELECT RAISE(ABORT, 'rechazado'); END"_qs.arg(
              kNifOtraAsociacion));
    const QStringList antes = todo();
    EXPECT_FALSE(cambiar(u"DECLARANTE"_qs, kNifAsociacion, kNuevo));
    EXPECT_FALSE(mensaje.isEmpty()) << "the database's refusal is the text to show";
    EXPECT_EQ(todo(), antes) << "neither the left-over row's deletion nor the copy stays";
    // A failed change must also close its transaction, or the next use of the connection would run
    // inside it.
    EXPECT_EQ(conexion->transactionDepth(), 0);
}

// Donors 1 and 3 share one person's number under different declarants. The number alone would
// match both rows; the code 3 limits the change to one.
TEST_F(CambioNif, ADonorsChangeTouchesOnlyTheRowOfItsCode) {
    donante(3, kNifOtraAsociacion, kNifPersona, u"ALONSO JUAN"_qs);
    ASSERT_TRUE(cambiar(u"DONANTE"_qs, kNifPersona, u"87654321X"_qs, u"COD_DON"_qs, int32_t(3)));
    EXPECT_EQ(filas(u"SELECT COD_DON, NIF FROM DONANTE ORDER BY COD_DON"_qs),
              (QStringList{u"1|"_qs + kNifPersona, u"2|00000002W"_qs, u"3|87654321X"_qs}));
}

// Table and column names become part of the statement's text, so they are checked by name first.
// PERSONAS exists but is not a table whose number may be changed; the second call's field is more
// than a column name; the third names no column. Each is refused with a text.
TEST_F(CambioNif, OnlyARegisteredTableAndOneOfItsColumnsReachTheStatement) {
    const QStringList antes = todo();
    EXPECT_FALSE(cambiar(u"PERSONAS"_qs, kNifAsociacion, kNuevo));
    EXPECT_TRUE(mensaje.contains(u"PERSONAS"_qs));
    EXPECT_FALSE(cambiar(u"DONANTE"_qs, kNifPersona, kNuevo, u"COD_DON] = 1 OR [COD_DON"_qs, int32_t(1)));
    EXPECT_FALSE(mensaje.isEmpty());
    EXPECT_FALSE(cambiar(u"DONANTE"_qs, kNifPersona, kNuevo, u"NO_EXISTE"_qs, int32_t(1)));
    EXPECT_FALSE(mensaje.isEmpty());
    EXPECT_EQ(todo(), antes);
}

// The dialog, shown modally by its set-up and filled as a user does.
class DialogoNif : public CambioNif {
  protected:
    // Types the number and presses a button; the dialog's answer follows.
    void responder(declarants::F_NIF& f, const QString& tecleado, int boton) {
        // The focus moves to the button before the click because click() alone does not move it;
        // the text box thus loses the focus as it would under a user's hand.
        f.txt->setFocus();
        QTest::keyClicks(f.txt, tecleado);
        f.Cmd[boton]->setFocus();
        f.Cmd[boton]->click();
    }
    // Shows the dialog for the declarant; `pasos` are the user's attempts,
    // each answered before the next; the last one must close it.
    void mostrar(const QStringList& pasos, int botonFinal = 0) {
        auto& f = *privada.frmNif;
        f.strNif = kNifAsociacion;
        f.strTabla = u"DECLARANTE"_qs;
        f.strCampo = u"NIF"_qs;
        f.strMensajeDup = msg("CLS", 1);
        f.strMensajeProhibido = msg("CLS", 7);
        // Adds a number the dialog must refuse with the forbidden text set just above.
        f.booAgregarNif(kNifPersona);
        // Queued before the dialog opens, because ModificarNif does not return until it closes;
        // the steps run inside its event loop. All steps but the last press button 0, and the last
        // presses `botonFinal`.
        QTimer::singleShot(0, [&, pasos, botonFinal] {
            for (int i = 0; i < pasos.size(); ++i) {
                responder(f, pasos[i], i + 1 == pasos.size() ? botonFinal : 0);
                // Reading the boxes also empties the record, so each entry holds only what its own
                // step raised; an empty entry means that no box appeared.
                vistos << cajas().join(u'|');
                f.txt->clear();
            }
            // A dialog left open would block the test for good, so it is reported and closed by
            // force.
            if (f.isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                f.done(0);
            }
        });
        privada.ModificarNif();
    }
    QStringList vistos;
};

// The steps in order: its own number, the forbidden one, an invalid one, one of a kind declarants
// may not have, one of another declarant, and one refused by a further rule. Each gives its own
// text. The seventh is accepted without a box, and typed in lower case it is stored in upper case.
TEST_F(DialogoNif, EveryRefusedNumberKeepsTheDialogOpenWithItsMessage) {
    const QString titulo = u"Modificar NIF: "_qs;
    mostrar({kNifAsociacion, kNifPersona, u"G76543215"_qs, u"x0000000t"_qs, kNifOtraAsociacion, u"87654321X"_qs,
             u"g11111119"_qs});
    EXPECT_EQ(vistos, (QStringList{titulo + msg("VAL", 5), titulo + msg("CLS", 7), titulo + msg("VAL", 1),
                                   titulo + msg("PAN", 70), titulo + msg("CLS", 1), titulo + msg("CLS", 8), QString()}));
    EXPECT_TRUE(privada.frmNif->booModificado);
    EXPECT_EQ(privada.frmNif->strNif, kNuevo);
    EXPECT_EQ(filas(u"SELECT NIF FROM DECLARANTE ORDER BY NIF"_qs), (QStringList{kNuevo, kNifOtraAsociacion}));
}

// A number that would be accepted is typed, so only button 1 prevents the change. The dialog then
// hands back an empty number, not the one it was opened with.
TEST_F(DialogoNif, CancelChangesNothing) {
    mostrar({kNuevo}, 1);
    EXPECT_EQ(vistos, QStringList{QString()});
    EXPECT_FALSE(privada.frmNif->booModificado);
    EXPECT_EQ(privada.frmNif->strNif, QString());
    EXPECT_EQ(filas(u"SELECT NIF FROM DECLARANTE WHERE NIF = '%1'"_qs.arg(kNifAsociacion)), QStringList{kNifAsociacion});
}

// The rules are called directly, without the dialog. The same number, with blanks around it and in
// lower case, is refused for both objects but with a text for each: 70 for a declarant, 72 for a
// donor. A person's number is valid for a donor.
TEST_F(DialogoNif, AnObjectWithoutRulesIsRefused) {
    QString texto;
    EXPECT_FALSE(privada.booValidarNif(u"PRESENTADOR"_qs, kNuevo, texto));
    EXPECT_EQ(texto, u"No se puede modificar Nif del objeto 'PRESENTADOR'.");
    EXPECT_FALSE(privada.booValidarNif(u"DECLARANTE"_qs, u" x0000000t "_qs, texto));
    EXPECT_EQ(texto, msg("PAN", 70));
    EXPECT_FALSE(privada.booValidarNif(u"DONANTE"_qs, u" x0000000t "_qs, texto));
    EXPECT_EQ(texto, msg("PAN", 72));
    EXPECT_TRUE(privada.booValidarNif(u"DONANTE"_qs, kNifPersona, texto));
}

TEST_F(DialogoNif, CaptionsInBothLanguages) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        declarants::clsModNifPrivada otra;
        // The language is set before show(), so that the captions measured next are those of this
        // language. A new object for each pass keeps the first language out of the second.
        otra.frmNif->strIdioma = idioma;
        otra.frmNif->show();
        tessal_test::expectCaptionsFit(otra.frmNif.get(), idioma);
        EXPECT_EQ(otra.frmNif->windowTitle(), idioma == u"C" ? u"Modificar NIF" : u"IFZ aldatu");
        otra.frmNif->done(0);
    }
    sinCajas();
}

}  // namespace
