// The declarant's entry window driven offscreen through the screen manager.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "declarants/Entorno.h"
#include "declarants/F_DECLARANTE.h"
#include "declarants/Teclado.h"
#include "declarants/clsDeclarante.h"
#include "declarants/clsPresentador.h"
#include "support/Look.h"

namespace {

using namespace declarants_test;
using declarants::F_DECLARANTE;

// The key of the declarant both in the window's Datos and in the DatosGrabados it leaves after an
// accept.
const QString D = QStringLiteral("DECLARANTE");

// Fixture holding one window at a time through a raw pointer. abrir makes it, the helpers type
// into it by box number, and TearDown deletes it; a test that opens several must delete each and
// set the pointer to null itself.
class VentanaDeclarante : public Entorno {
  protected:
    void SetUp() override {
        // The environment has to be up before anything can be stored. The presenter saved next
        // supplies the contact for one test, and its person row is why a query below leaves that
        // number out.
        Entorno::SetUp();
        grabarPresentador(kNifSociedad, u"ASESORES SL"_qs);
    }
    void TearDown() override { delete v; }

    // A window for a new declarant, or for the stored one of that number.
    void abrir(const QString& nif = QString(), const QString& idioma = u"C"_qs) {
        v = new F_DECLARANTE;
        // Language and data go in before the window is shown, because the texts, the starting box
        // and the locked number all depend on them.
        v->strIdioma = idioma;
        if (!nif.isEmpty()) {
            objects::InstanciaObjetoPtr d;
            // A failed assertion here leaves abrir but not the calling test, which would go on
            // with a window that was never shown.
            ASSERT_TRUE(declarants::clsDeclarante().booBAS_MEM(d, nif));
            v->Datos.add(d, D);
        }
        activar(v);
    }
    common::ctlTextBox* t(int i) { return v->txt(i); }
    // Types into the box and leaves it for the next one.
    void teclear(int i, const QString& texto, int siguiente = -1) {
        escribir(t(i), texto);
        // Leaving the box is what starts its checks and conversions. Without siguiente the focus
        // goes to the next index, and from 15 back to 0; teclear(11, x, 13) skips box 12.
        irA(t(siguiente >= 0 ? siguiente : i == 15 ? 0 : i + 1));
    }

    F_DECLARANTE* v = nullptr;
};

TEST_F(VentanaDeclarante, ANewDeclarantTypedInIsStoredAsTheScreenShowsIt) {
    abrir();
    EXPECT_TRUE(v->booActivo);
    EXPECT_TRUE(tieneFoco(t(0))) << "a new declarant starts on its number";
    EXPECT_TRUE(t(0)->Enabled());
    teclear(0, u"g76543214"_qs);
    EXPECT_EQ(t(0)->Text(), kNifAsociacion);
    teclear(1, u"amigos del museo"_qs);
    teclear(2, u"cl"_qs);
    teclear(3, u"mayor"_qs);
    teclear(4, u"12"_qs);
    teclear(9, u"orbelda"_qs);
    EXPECT_EQ(t(9)->Text(), u"ORVELDA") << "the territory's Castilian name becomes the list's";
    teclear(10, u"orveldia"_qs);
    teclear(11, u"53001"_qs);
    // Commas and points are dropped as well as the letters put in capitals.
    teclear(13, u"garcia, lopez. ana"_qs);
    EXPECT_EQ(t(13)->Text(), u"GARCIA LOPEZ ANA") << "a contact's name is a person's name";
    teclear(14, u"944000000"_qs);
    teclear(12, u"martin sola eva"_qs);
    // From the last box the focus returns to the number. As that text hasn't changed since,
    // passing through it again must raise no box.
    teclear(15, u"presidenta"_qs);
    v->opt2(1)->click();
    v->cmd(0)->click();
    sinCajas();
    EXPECT_FALSE(v->booActivo);
    EXPECT_TRUE(v->booAceptar);
    // Stops the test on a null pointer before the lines below look inside it.
    ASSERT_TRUE(v->DatosGrabados);
    EXPECT_EQ(v->DatosGrabados->count(), 1);
    EXPECT_EQ(texto(D, u"NIF"_qs, *v->DatosGrabados->item(D)), kNifAsociacion);
    // Some values were never typed: the code 53 comes from the province chosen, and TIPO is C here
    // where an object fresh from the class holds N.
    EXPECT_EQ(filas(u"SELECT P.NOMBRE, P.SIGLAS, P.VIA, P.NUMERO, P.PRO_DES, P.PRO_COD, P.COD_POS, D.TIPO, "
                    u"D.TIPO_CONTACTO, D.NOM_CONTACTO, D.REG_FISCAL, D.NOMBRE_REP FROM DECLARANTE D JOIN PERSONAS P "
                    u"ON P.NIF = D.NIF"_qs),
              QStringList{u"AMIGOS DEL MUSEO|CL|MAYOR|12|ORVELDA|53|53001|C|O|GARCIA LOPEZ ANA|1|MARTIN SOLA EVA"_qs});
}

TEST_F(VentanaDeclarante, CancelStoresNothing) {
    abrir();
    teclear(0, kNifAsociacion);
    teclear(1, u"AMIGOS"_qs);
    v->cmd(1)->click();
    EXPECT_FALSE(v->booActivo);
    EXPECT_FALSE(v->booAceptar);
    EXPECT_FALSE(v->DatosGrabados);
    // The presenter's person is stored by SetUp and has to be left out for the list to be empty.
    EXPECT_TRUE(filas(u"SELECT NIF FROM PERSONAS WHERE NIF <> '%1'"_qs.arg(kNifSociedad)).isEmpty());
    sinCajas();
}

TEST_F(VentanaDeclarante, AStoredDeclarantKeepsItsNumberAndIsUpdated) {
    grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
    // Values other than those of a new declarant, so that the window can be seen to read them from
    // the row and not from its defaults.
    datos(u"UPDATE DECLARANTE SET REG_FISCAL = 2, TIPO = 'S'"_qs);
    abrir(kNifAsociacion);
    EXPECT_FALSE(t(0)->Enabled());
    EXPECT_EQ(t(0)->lngBackColor(), 0xC0FFFF);
    EXPECT_TRUE(tieneFoco(t(1))) << "a stored declarant starts on its name";
    EXPECT_TRUE(v->opt2(2)->isChecked());
    EXPECT_EQ(t(0)->Text(), kNifAsociacion);
    EXPECT_EQ(t(9)->Text(), u"ORVELDA");
    teclear(1, u"AMIGOS DE SIEMPRE"_qs);
    v->cmd(0)->click();
    EXPECT_TRUE(v->booAceptar);
    EXPECT_EQ(filas(u"SELECT P.NOMBRE, D.REG_FISCAL, D.TIPO FROM DECLARANTE D JOIN PERSONAS P ON P.NIF = D.NIF"_qs),
              QStringList{u"AMIGOS DE SIEMPRE|1|S"_qs});
    sinCajas();
}

// The stored code is the province: a declarant typed in one language opens
// in the other under that language's name and is accepted as it stands.
TEST_F(VentanaDeclarante, AStoredProvinceShowsInTheWindowsLanguageAndStaysValid) {
    const struct {
        QString guardada, idioma, mostrada;
        int codigo;
    } casos[] = {
        {u"MADRID"_qs, u"E"_qs, u"MADRIL"_qs, 28},
        {u"MADRIL"_qs, u"C"_qs, u"MADRID"_qs, 28},
        // As a file in host form left it.
        {u"MALAGA"_qs, u"C"_qs, u"MÁLAGA"_qs, 29},
        {u"MÁLAGA"_qs, u"C"_qs, u"MÁLAGA"_qs, 29},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.guardada + u" in "_qs + c.idioma).toStdString());
        datos(u"DELETE FROM DECLARANTE"_qs);
        datos(u"DELETE FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifAsociacion));
        grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
        // The postcode is made to fit the province, 28 giving 28001, so that the name's language
        // is the one thing that could trouble the accept.
        datos(u"UPDATE PERSONAS SET PRO_DES = '%1', PRO_COD = %2, COD_POS = '%3' WHERE NIF = '%4'"_qs.arg(
            c.guardada, QString::number(c.codigo), QString::number(c.codigo * 1000 + 1), kNifAsociacion));
        abrir(kNifAsociacion, c.idioma);
        EXPECT_EQ(t(9)->Text(), c.mostrada);
        // Accepted with nothing typed: the name saved is the one shown in this window's language,
        // while the code stays as it was.
        v->cmd(0)->click();
        EXPECT_TRUE(v->booAceptar) << cajas().join(u'|').toStdString();
        sinCajas();
        EXPECT_EQ(filas(u"SELECT PRO_DES, PRO_COD FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifAsociacion)),
                  QStringList{c.mostrada + u"|"_qs + QString::number(c.codigo)});
        delete v;
        // The pointer must be null, or TearDown would delete the last window a second time.
        v = nullptr;
    }
}

TEST_F(VentanaDeclarante, TheNumberBoxRefusesOrOffersTheStoredPerson) {
    grabarDeclarante(kNifOtraAsociacion, u"OTROS AMIGOS"_qs);
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE, VIA, NUMERO, PRO_DES, MUN_DES, COD_POS) VALUES "
          u"('%1', 'DONANTE CONOCIDO', 'PLAZA', 3, 'ORVELDA', 'ORVELDIA', '53005')"_qs.arg(kNifAsociacion));
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B87654321', '   ')"_qs);
    abrir();

    // The marker of a donor without number, typed in small letters.
    teclear(0, u"x0000000t"_qs);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 70)});
    EXPECT_EQ(t(0)->Text(), QString());
    // The focus had already been sent to the next box, so a refused number has to bring it back.
    EXPECT_TRUE(tieneFoco(t(0)));

    // A stored declarant's number: CLS 1 and no prefill question.
    teclear(0, kNifOtraAsociacion);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 1)});
    EXPECT_EQ(t(0)->Text(), QString());
    EXPECT_TRUE(tieneFoco(t(0)));

    // A stored person: No moves to the name and takes nothing.
    msgs->scriptAnswer(plat::mb::No);
    teclear(0, kNifAsociacion);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 4)});
    EXPECT_TRUE(tieneFoco(t(1)));
    EXPECT_EQ(t(3)->Text(), QString());

    // Leaving it again with the text it had on entry asks nothing.
    irA(t(0));
    // The last character is removed and typed again. The box was edited but ends with the text it
    // had on entry, so the check has to compare texts and not just note that a key was pressed.
    QTest::keyClick(interior(t(0)), Qt::Key_Backspace);
    QTest::keyClicks(interior(t(0)), kNifAsociacion.right(1));
    irA(t(1));
    sinCajas();

    // Yes takes the stored number, name and address and moves to the contact.
    escribir(t(0), u"G7654321"_qs);
    irA(t(1));
    cajas();
    msgs->scriptAnswer(plat::mb::Yes);
    teclear(0, kNifAsociacion);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 4)});
    EXPECT_EQ(t(1)->Text(), u"DONANTE CONOCIDO");
    EXPECT_EQ(t(3)->Text(), u"PLAZA");
    EXPECT_EQ(t(4)->Text(), u"3");
    EXPECT_EQ(t(10)->Text(), u"ORVELDIA");
    EXPECT_EQ(t(11)->Text(), u"53005");
    EXPECT_TRUE(tieneFoco(t(13)));

    // A stored person without a name raises no question.
    teclear(0, u"B87654321"_qs);
    sinCajas();
}

TEST_F(VentanaDeclarante, APostcodeIsEmptiedWhenZeroAndPaddedToFiveDigits) {
    abrir();
    // One digit gets a zero in front and three behind, so 1 becomes 01000. Two or three digits are
    // filled up on the right, 480 to 48000, but four take a zero on the left, 4801 to 04801.
    const struct {
        const char* tecleado;
        const char* visto;
    } casos[] = {{"0", ""}, {"00000", ""}, {"1", "01000"}, {"48", "48000"}, {"480", "48000"},
                 {"4801", "04801"}, {"48001", "48001"}};
    for (const auto& c : casos) {
        teclear(11, QString::fromLatin1(c.tecleado), 13);
        EXPECT_EQ(t(11)->Text(), QString::fromLatin1(c.visto)) << c.tecleado;
    }
}

TEST_F(VentanaDeclarante, TheContactIsThePresentersOrTypedIn) {
    abrir();
    v->opt1(0)->click();
    EXPECT_EQ(t(13)->Text(), u"PEREZ RUIZ LUIS");
    EXPECT_EQ(t(14)->Text(), u"944111111");
    // Switching to a typed contact empties both boxes, so the presenter's name and telephone can't
    // be stored by oversight.
    v->opt1(2)->click();
    EXPECT_EQ(t(13)->Text(), QString());
    EXPECT_EQ(t(14)->Text(), QString());
    sinCajas();
}

TEST_F(VentanaDeclarante, AFailedAcceptKeepsTheWindowAndPutsTheFocusOnTheField) {
    abrir();
    teclear(0, kNifAsociacion);
    teclear(1, u"AMIGOS"_qs);
    teclear(2, u"CL"_qs);
    teclear(3, u"MAYOR"_qs);
    // No such province exists. Leaving the box raises nothing, as the single title checked after
    // the accept shows; the refusal comes with the accept.
    teclear(9, u"ATLANTIDA"_qs);
    teclear(10, u"ORVELDIA"_qs);
    teclear(11, u"53001"_qs);
    teclear(13, u"GARCIA LOPEZ ANA"_qs);
    teclear(14, u"944000000"_qs);
    teclear(12, u"MARTIN SOLA EVA"_qs);
    teclear(15, u"PRESIDENTA"_qs);
    v->cmd(0)->click();
    EXPECT_EQ(titulos(), QStringList{u"Orveldia"_qs});
    EXPECT_TRUE(v->booActivo);
    EXPECT_FALSE(v->booAceptar);
    EXPECT_FALSE(v->DatosGrabados);
    EXPECT_TRUE(tieneFoco(t(9)));
    EXPECT_TRUE(filas(u"SELECT NIF FROM DECLARANTE"_qs).isEmpty());
    v->cmd(1)->click();
    EXPECT_FALSE(v->booAceptar);
    EXPECT_FALSE(v->DatosGrabados);
}

TEST_F(VentanaDeclarante, PickListsFillTheirBoxes) {
    abrir();
    // The handler is queued before the click, because the click opens a modal list and doesn't
    // return until it is closed. The queued call then runs inside the list's own event loop.
    enLaLista([](screens::F_LISTA& f) {
        f.grdLista->setCurrentCell(1, 0);
        f.cmd[0]->click();
    });
    v->cmdL(0)->click();
    EXPECT_FALSE(t(2)->Text().isEmpty());
    EXPECT_EQ(t(2)->strCodigo(), t(2)->Text()) << "the street type takes the code";
    EXPECT_TRUE(tieneFoco(t(2)));

    enLaLista([](screens::F_LISTA& f) { f.cmd[1]->click(); });
    v->cmdL(1)->click();
    EXPECT_EQ(t(9)->Text(), QString()) << "a cancelled list changes nothing";

    // The province is looked up by its text in column 1, from row 1 on, so the test doesn't depend
    // on its place in the list.
    enLaLista([](screens::F_LISTA& f) {
        for (int r = 1; r < f.grdLista->Rows(); ++r)
            if (f.grdLista->TextMatrix(r, 1) == u"ORVELDA") f.grdLista->setCurrentCell(r, 1);
        f.cmd[0]->click();
    });
    v->cmdL(1)->click();
    EXPECT_EQ(t(9)->Text(), u"ORVELDA") << "the province takes the description";
    // The box keeps the code apart from the text it shows, unlike the street type above, where the
    // two are equal.
    EXPECT_EQ(t(9)->strCodigo(), u"53");
    sinCajas();
}

TEST_F(VentanaDeclarante, EnterMovesToTheNextBox) {
    abrir();
    QTest::keyClick(interior(t(0)), Qt::Key_Return);
    // Pending events are handled first, so that a focus move that was only queued is also seen.
    QApplication::processEvents();
    EXPECT_FALSE(tieneFoco(t(0)));
    EXPECT_TRUE(tieneFoco(t(1)));
}

TEST_F(VentanaDeclarante, CaptionsInBothLanguages) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(QString(), idioma);
        tessal_test::expectCaptionsFit(v, idioma);
        EXPECT_EQ(v->windowTitle(), idioma == u"C" ? u"Datos del declarante" : u"Aitortzailearen datuak");
        tessal_test::saveScreenshot(v, u"F_DECLARANTE_"_qs + idioma);
        // abrir overwrites the pointer without deleting, so the window of the first language has
        // to go before the second is opened.
        delete v;
        v = nullptr;
    }
    sinCajas();
}

}  // namespace
