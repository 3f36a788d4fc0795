// The donor's entry window driven offscreen through the screen manager.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "declarants/Teclado.h"
#include "donors/Donantes.h"
#include "donors/F_DONANTE.h"
#include "support/Look.h"

namespace {

using namespace donors_test;
using donors::F_DONANTE;

// Keeps one window at a time and drives it by control index. Boxes: 0 number, 1 own name, 2
// minor's name, 3 province, 4 year of revocation, 5 nature, 7 amount. Check boxes: 0 minor, 1 in
// kind, 2 revoked. Buttons: 0 accept, 1 cancel, 2 certificate.
class VentanaDonante : public Donantes {
  protected:
    // The window goes before the base fixture is taken down. Deleting a null pointer is harmless,
    // so a test that opened no window passes through here too.
    void TearDown() override {
        delete v;
        Donantes::TearDown();
    }

    // A window for a new donor, or for the stored entry of that code.
    void abrir(int32_t codigo = 0, const QString& idioma = u"C"_qs) {
        // Opening again destroys the former window, so box pointers and DatosGrabados taken from
        // it must not be used after this call.
        delete v;
        v = new F_DONANTE;
        v->strIdioma = idioma;
        objects::InstanciaObjetoPtr d;
        if (codigo == 0) {
            v->booAlta = true;
            // The empty NIF makes the load hand out a fresh donor whatever the code says, so the 1
            // here does not pick entry 1.
            EXPECT_TRUE(clase.booBAS_MEM(d, declarante_, QString(), u"0"_qs, 1));
        } else {
            d = cargar(codigo);
        }
        // Both objects must be in place before the window is activated, because it fills its
        // controls from them.
        v->Datos.add(declarante_, DEC);
        v->Datos.add(d, DON);
        activar(v);
    }
    common::ctlTextBox* b(int i) { return v->txt(i); }
    // Types into the box and leaves it for another.
    void teclear(int i, const QString& texto, int siguiente = -1) {
        // Leaving the box matters as much as the typing, since formatting and checks run at that
        // moment. Without a third argument the focus goes to box 0, or to box 1 when box 0 is the
        // one being left. Where box 0 is disabled, as for a stored donor, the caller has to name
        // another box.
        escribir(b(i), texto);
        irA(b(siguiente >= 0 ? siguiente : i == 0 ? 1 : 0));
    }
    // A new donor with every field the rules ask for, typed in.
    void teclearDonante(const QString& nif, const QString& nombre) {
        teclear(0, nif);
        teclear(1, nombre, 3);
        teclearDonacion(u"ORVELDA"_qs, u"100"_qs);
    }
    // The province, nature F, the amount and key A.
    void teclearDonacion(const QString& provincia, const QString& importe) {
        // Box 4 is passed over because it is disabled unless the donation is marked as revoked.
        teclear(3, provincia, 5);
        teclear(5, u"F"_qs, 7);
        teclear(7, importe, 3);
        // A click toggles, so a second call on the same window would clear the key again.
        v->chkDonacion(0)->click();
    }
    // Stored donor columns as "NIF|COD_REP|NOMBRE|PRO_DES|COD_PRO|NATURALEZA|CLAVE|DON_DIN|DON_ESP|REVOCACION|EJERCICIO_REV".
    QStringList almacenados() {
        // A minor shows its own name and anyone else the one in the person row. NULLIF makes an
        // empty NOMBRE_REP count as missing.
        return filas(u"SELECT D.NIF, D.COD_REP, COALESCE(NULLIF(D.NOMBRE_REP, ''), P.NOMBRE), D.PRO_DES, D.COD_PRO, "
                     u"D.NATURALEZA, D.CLAVE, D.DON_DIN, D.DON_ESP, D.REVOCACION, D.EJERCICIO_REV "
                     u"FROM DONANTE D JOIN PERSONAS P ON P.NIF = D.NIF ORDER BY D.COD_DON"_qs);
    }
    QString grabado(const char* propiedad) {
        // Valid only after a successful accept, since DatosGrabados is null until then.
        return t(*v->DatosGrabados->item(DON), propiedad);
    }
    bool conFoco(QWidget* w) {
        // Pending events are handled first, because a change of focus may still be waiting in the
        // queue. The window's own focus widget is asked, which does not depend on the window being
        // the active one.
        QApplication::processEvents();
        return v->focusWidget() == w;
    }

    // Owned by the fixture; null until the first window is opened.
    F_DONANTE* v = nullptr;
};

TEST_F(VentanaDonante, ANewDonorTypedInIsStoredAsTheScreenShowsIt) {
    abrir();
    EXPECT_TRUE(v->booActivo);
    EXPECT_TRUE(tieneFoco(b(0))) << "a new donor starts on its number";
    EXPECT_EQ(v->lblDat(0)->text(), msg("GRP", 2));
    EXPECT_EQ(v->lblDat(1)->text(), kNifAsociacion);
    EXPECT_EQ(v->lblDat(2)->text(), u"AMIGOS DEL MUSEO");
    teclear(0, u"12345678z"_qs);
    EXPECT_EQ(b(0)->Text(), kNifPersona);
    teclear(1, u"garcia, lopez. eva"_qs, 3);
    EXPECT_EQ(b(1)->Text(), u"GARCIA LOPEZ EVA") << "a natural person's name loses its commas and points";
    // Typed in lower case and with b for v, the name is still matched to the list and replaced by
    // the listed spelling. The province code 53 in the stored row comes from that match.
    teclear(3, u"orbelda"_qs, 5);
    EXPECT_EQ(b(3)->Text(), u"ORVELDA");
    teclear(5, u"f"_qs, 7);
    // With no comma in the text the point is read as the decimal sign, so 1234.5 shows as
    // 1.234,50.
    teclear(7, u"1234.5"_qs, 5);
    EXPECT_EQ(b(7)->Text(), u"1.234,50");
    // The second key box stores B, the first A.
    v->chkDonacion(1)->click();
    v->cmd(0)->click();
    sinCajas();
    EXPECT_FALSE(v->booActivo);
    EXPECT_TRUE(v->booAceptar);
    ASSERT_TRUE(v->DatosGrabados);
    EXPECT_EQ(grabado("NIF"), kNifPersona);
    EXPECT_EQ(grabado("COD_REP"), u"0");
    EXPECT_EQ(n(*v->DatosGrabados->item(DON), "COD_DON"), u"1");
    EXPECT_EQ(almacenados(), QStringList{u"12345678Z|0|GARCIA LOPEZ EVA|ORVELDA|53|F|B|1234.5|||"_qs});
    // One row holding an empty value, which is not the same as no row: the entry exists and its
    // POR_DED was left unfilled.
    EXPECT_EQ(filas(u"SELECT POR_DED FROM DONANTE"_qs), QStringList{QString()});
}

TEST_F(VentanaDonante, AmountsGoToTheDatabaseAndBackExactly) {
    // Each amount has three forms: as typed, as shown with thousands points and two decimals, and
    // as stored with a decimal point and no trailing zeros, for instance 12,3 then 12,30 then
    // 12.3.
    const struct {
        const char* tecleado;
        const char* visto;
        const char* almacenado;
    } casos[] = {{"0,01", "0,01", "0.01"},
                 {"12,3", "12,30", "12.3"},
                 {"1.234,56", "1.234,56", "1234.56"},
                 {"600", "600,00", "600"},
                 {"99999999999,99", "99.999.999.999,99", "99999999999.99"}};
    // Serves twice: before the increment it makes the NIF of each round different, and after it it
    // equals the code just assigned, as the rounds store entries 1, 2, 3 and so on.
    int codigo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        abrir();
        teclearDonante(nifPersona(50000000 + codigo), u"DONANTE DE PRUEBA"_qs);
        // Replaces the amount of 100 that teclearDonante has typed.
        teclear(7, QString::fromLatin1(c.tecleado), 1);
        EXPECT_EQ(b(7)->Text(), QString::fromLatin1(c.visto));
        v->cmd(0)->click();
        sinCajas();
        ASSERT_TRUE(v->booAceptar);
        ++codigo;
        EXPECT_EQ(filas(u"SELECT DON_DIN FROM DONANTE WHERE COD_DON = %1"_qs.arg(codigo)),
                  QStringList{QString::fromLatin1(c.almacenado)});
        // The second half opens the stored entry and accepts it untouched, so a loss in either
        // direction of the conversion would show in the column.
        abrir(codigo);
        EXPECT_EQ(b(7)->Text(), QString::fromLatin1(c.visto));
        v->cmd(0)->click();
        EXPECT_EQ(filas(u"SELECT DON_DIN FROM DONANTE WHERE COD_DON = %1"_qs.arg(codigo)),
                  QStringList{QString::fromLatin1(c.almacenado)})
            << "stored again unchanged";
    }
    sinCajas();
}

TEST_F(VentanaDonante, TheNifBoxRefusesTheDeclarantsNumberAndOffersAStoredPerson) {
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'GARCIA LOPEZ EVA')"_qs.arg(kNifPersona));
    // A name made of blanks counts as no name, which the last step of this test relies on.
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '  ')"_qs.arg(nifPersona(11)));
    abrir();

    // The declarant cannot be its own donor: the number is refused as soon as the box is left, the
    // box is emptied and the focus comes back to it.
    teclear(0, kNifAsociacion);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 5)});
    EXPECT_EQ(b(0)->Text(), QString());
    EXPECT_TRUE(tieneFoco(b(0)));

    // No keeps the typed number and moves to the name.
    msgs->scriptAnswer(plat::mb::No);
    // The answer has to be queued before this call, because the question comes up while the box is
    // being left. The focus was sent to the province, but the handler puts it on the name.
    teclear(0, kNifPersona, 3);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 4)});
    EXPECT_EQ(b(0)->Text(), kNifPersona);
    EXPECT_EQ(b(1)->Text(), QString());
    EXPECT_TRUE(tieneFoco(b(1)));

    // Left with the text it had on entry: nothing is asked.
    irA(b(0));
    // The last character is deleted and typed again, so keys were pressed but the text ends as it
    // began. The lookup goes by the text on entry and not by whether there was typing.
    QTest::keyClick(interior(b(0)), Qt::Key_Backspace);
    QTest::keyClicks(interior(b(0)), kNifPersona.right(1));
    irA(b(3));
    sinCajas();

    // Yes takes the stored number and name and moves to the province.
    teclear(0, u"B12345674"_qs);
    // Reading the boxes also empties the list, so whatever this number raised does not mix with
    // the check below.
    cajas();
    msgs->scriptAnswer(plat::mb::Yes);
    // Sent to box 5, the focus ends on box 3: the name is already filled from the stored person,
    // so the province is the next thing to enter.
    teclear(0, u"12345678z"_qs, 5);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 4)});
    EXPECT_EQ(b(1)->Text(), u"GARCIA LOPEZ EVA");
    EXPECT_TRUE(tieneFoco(b(3)));

    // A stored person without a name asks nothing.
    teclear(0, nifPersona(11));
    sinCajas();
}

TEST_F(VentanaDonante, ANumberlessDonorAndAMinorAreNotLookedUp) {
    datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'REPRESENTANTE LEGAL UNO')"_qs.arg(kNifPersona));
    abrir();
    teclear(0, u"x0000000t"_qs, 3);
    sinCajas();
    EXPECT_TRUE(tieneFoco(b(1))) << "a donor without number goes on to its name";

    // The minor mark swaps the name boxes; the representative's number is not looked up.
    abrir();
    // The mark is set before the number is typed, since it decides whether leaving the number box
    // starts a lookup.
    v->chk(0)->click();
    EXPECT_FALSE(b(1)->isVisible());
    EXPECT_TRUE(b(2)->isVisible());
    // The same number is stored with a name, which for a donor of its own would bring up the
    // question. Here it belongs to the representative, and that person is not the donor.
    teclear(0, kNifPersona, 2);
    sinCajas();
    teclear(2, u"perez. gil ana"_qs, 3);
    EXPECT_EQ(b(2)->Text(), u"PEREZ GIL ANA");
    teclearDonacion(u"ORVELDA"_qs, u"20"_qs);
    v->cmd(0)->click();
    sinCajas();
    ASSERT_TRUE(v->booAceptar);
    EXPECT_EQ(grabado("COD_REP"), u"1");
    EXPECT_EQ(grabado("NOMBRE_REP"), u"PEREZ GIL ANA");
    EXPECT_EQ(filas(u"SELECT NIF, COD_REP, NOMBRE_REP FROM DONANTE"_qs), QStringList{kNifPersona + u"|1|PEREZ GIL ANA"_qs});
    // The minor's name goes to the entry alone; the representative's person row keeps its name.
    EXPECT_EQ(filas(u"SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifPersona)),
              QStringList{u"REPRESENTANTE LEGAL UNO"_qs});

    // Without a number the minor mark counts for nothing: the name typed becomes the donor's own.
    abrir();
    v->chk(0)->click();
    // The name is typed first, into the minor's box, while the number is still empty. Leaving the
    // number box with X0000000T then clears the mark, swaps the boxes back and carries the text
    // over.
    teclear(2, u"ANONIMO SIN NIF"_qs, 3);
    teclear(0, u"X0000000T"_qs, 3);
    sinCajas();
    EXPECT_FALSE(v->chk(0)->isChecked());
    EXPECT_TRUE(b(1)->isVisible());
    EXPECT_EQ(b(1)->Text(), u"ANONIMO SIN NIF");
    teclearDonacion(u"EXTRANJERO"_qs, u"20"_qs);
    v->cmd(0)->click();
    sinCajas();
    ASSERT_TRUE(v->booAceptar);
    EXPECT_EQ(grabado("COD_REP"), u"0");
    // The minor above took code 1, so this donor is code 2 and its internal number follows from
    // that.
    EXPECT_EQ(grabado("NIF"), u"~~0000002");
    EXPECT_EQ(filas(u"SELECT P.NOMBRE FROM DONANTE D JOIN PERSONAS P ON P.NIF = D.NIF WHERE D.COD_DON = 2"_qs),
              QStringList{u"ANONIMO SIN NIF"_qs});
}

// A stored entry is found again by its number and its minor number, so the window locks both
// controls and lets the rest be edited.
TEST_F(VentanaDonante, StoredDonorsKeepTheirKeysAndANumberlessOneIsRenamed) {
    const QString rep = nifPersona(20000001);
    ASSERT_TRUE(grabar(menor(rep, u"PEREZ GIL ANA"_qs)));
    ASSERT_TRUE(grabar(menor(rep, u"PEREZ GIL LUIS"_qs)));
    ASSERT_TRUE(grabar(donante(QString(), u"ANONIMO SIN NIF"_qs)));
    datos(u"UPDATE DONANTE SET PRO_DES = 'EXTRANJERO', COD_PRO = 99 WHERE COD_DON = 3"_qs);

    abrir(2);
    EXPECT_FALSE(b(0)->Enabled());
    EXPECT_FALSE(v->chk(0)->isEnabled());
    EXPECT_TRUE(v->chk(0)->isChecked()) << "a minor numbered 2 shows the mark";
    EXPECT_TRUE(b(2)->isVisible());
    EXPECT_FALSE(b(1)->isVisible());
    EXPECT_TRUE(tieneFoco(b(2)));
    // Sent to box 2 because the number box is disabled and cannot take the focus.
    teclear(7, u"50"_qs, 2);
    v->cmd(0)->click();
    sinCajas();
    ASSERT_TRUE(v->booAceptar);
    // The name was not touched, so the minor keeps its number 2; only a new name would bring a new
    // one.
    EXPECT_EQ(grabado("COD_REP"), u"2");
    EXPECT_EQ(n(*v->DatosGrabados->item(DON), "COD_DON"), u"2");
    EXPECT_EQ(filas(u"SELECT COD_REP, NOMBRE_REP, DON_DIN FROM DONANTE WHERE COD_DON = 2"_qs),
              QStringList{u"2|PEREZ GIL LUIS|50"_qs});

    abrir(3);
    EXPECT_EQ(b(0)->Text(), u"X0000000T");
    EXPECT_TRUE(tieneFoco(b(1)));
    teclear(1, u"ANONIMO DE SIEMPRE"_qs, 3);
    v->cmd(0)->click();
    sinCajas();
    ASSERT_TRUE(v->booAceptar);
    // The screen shows X0000000T, yet the save goes back to the internal number of code 3 and
    // renames the existing person row.
    EXPECT_EQ(grabado("NIF"), u"~~0000003");
    EXPECT_EQ(filas(u"SELECT P.NOMBRE FROM DONANTE D JOIN PERSONAS P ON P.NIF = D.NIF WHERE D.COD_DON = 3"_qs),
              QStringList{u"ANONIMO DE SIEMPRE"_qs});
}

// A donor picked in one language opens in the other under that language's
// name of its stored code, and is accepted as it stands.
TEST_F(VentanaDonante, AStoredProvinceShowsInTheWindowsLanguageAndStaysValid) {
    ASSERT_TRUE(grabar(donante(nifPersona(20000002), u"SOLA GIL ANE"_qs)));
    // The code decides which name is shown, not the stored text: 28 opens as MADRIL in language E,
    // and 99 as EXTRANJERO in C. The third case stays in one language and only takes on the list's
    // spelling, with its accent.
    const struct {
        QString guardada;
        int32_t codigo;
        QString idioma, mostrada;
    } casos[] = {
        {u"MADRID"_qs, 28, u"E"_qs, u"MADRIL"_qs},
        {u"ATZERRIA"_qs, 99, u"C"_qs, u"EXTRANJERO"_qs},
        {u"MALAGA"_qs, 29, u"C"_qs, u"MÁLAGA"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.guardada + u" in "_qs + c.idioma).toStdString());
        datos(u"UPDATE DONANTE SET PRO_DES = '%1', COD_PRO = %2"_qs.arg(c.guardada).arg(c.codigo));
        abrir(1, c.idioma);
        EXPECT_EQ(b(3)->Text(), c.mostrada);
        // Accepted without typing anything, so the name put there by the window itself has to pass
        // the province check.
        v->cmd(0)->click();
        EXPECT_TRUE(v->booAceptar) << cajas().join(u'|').toStdString();
        sinCajas();
        // The name shown replaces the stored one, while the code stays the same.
        EXPECT_EQ(filas(u"SELECT PRO_DES, COD_PRO FROM DONANTE"_qs),
                  QStringList{c.mostrada + u'|' + QString::number(c.codigo)});
    }
}

TEST_F(VentanaDonante, TheFiscalRegimeAndTheMarksEnableTheirControls) {
    // Needed before the windows are opened: without certificate runs the button stays disabled
    // whatever the donor's marks are, and the last column would prove nothing.
    conCertificados();
    // Read by column: the key boxes and the revoked mark need regime 1, the year needs the revoked
    // mark, the amount is closed for a donation in kind under regime 2 but stays open under 1, and
    // the certificate is closed for a revoked donation in both regimes tried.
    const struct {
        int regimen;
        const char* especie;
        const char* revocacion;
        bool claves, revocada, ejercicio, importe, certificado;
    } casos[] = {
        {1, "", "", true, true, false, true, true},
        {2, "", "", false, false, false, true, true},
        {3, "", "", false, false, false, true, true},
        {2, "X", "", false, false, false, false, true},
        {1, "X", "", true, true, false, true, true},
        {2, "", "X", false, false, true, true, false},
        {1, "", "X", true, true, true, true, false},
    };
    int codigo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "regime " << c.regimen << " in kind '" << c.especie << "' revoked '"
                                          << c.revocacion << "'");
        ASSERT_TRUE(grabar(donante(nifPersona(60000000 + codigo), u"DONANTE DE PRUEBA"_qs)));
        ++codigo;
        // The year 2003 goes into each row, revoked or not, so an empty year box in the cases
        // without the mark shows that the load dropped it.
        datos(u"UPDATE DONANTE SET DON_ESP = '%1', REVOCACION = '%2', EJERCICIO_REV = 2003 WHERE COD_DON = %3"_qs
                  .arg(QString::fromLatin1(c.especie), QString::fromLatin1(c.revocacion))
                  .arg(codigo));
        // The regime belongs to the declarant and is set before the window opens, because the
        // controls are enabled from it on opening.
        poner(DEC, u"REG_FISCAL"_qs, int32_t(c.regimen), *declarante_);
        abrir(codigo);
        for (int i : {0, 1}) EXPECT_EQ(v->chkDonacion(i)->isEnabled(), c.claves) << "key " << i;
        EXPECT_EQ(v->lbl(3)->isEnabled(), c.claves);
        EXPECT_EQ(v->chk(2)->isEnabled(), c.revocada);
        EXPECT_EQ(b(4)->Enabled(), c.ejercicio);
        EXPECT_EQ(v->lbl(4)->isEnabled(), c.ejercicio);
        EXPECT_EQ(b(7)->Enabled(), c.importe);
        EXPECT_EQ(v->lbl(6)->isEnabled(), c.importe);
        EXPECT_EQ(v->cmd(2)->isEnabled(), c.certificado);
        EXPECT_EQ(v->lblDat(3)->isEnabled(), c.certificado);
        // For an empty text the first character is the terminator, so the comparison is false and
        // the box is expected unchecked.
        EXPECT_EQ(v->chk(1)->isChecked(), *c.especie == 'X');
        EXPECT_EQ(v->chk(2)->isChecked(), *c.revocacion == 'X');
        // A disabled box keeps its value.
        EXPECT_EQ(b(4)->Text(), *c.revocacion == 'X' ? u"2003"_qs : QString());
    }
    // Clearing the revoked mark enables the certificate again.
    v->chk(2)->click();
    // This goes on with the window of the last case, which was opened revoked under regime 1.
    EXPECT_TRUE(v->cmd(2)->isEnabled());
    EXPECT_FALSE(b(4)->Enabled());
    sinCajas();
}

// Switching a mark off clears or closes its box, but a user who toggles by mistake must not lose
// the value. The window keeps a copy of the year and of the amount and writes it back.
TEST_F(VentanaDonante, TheYearAndTheAmountAreRememberedAcrossToggles) {
    abrir();
    // The year typed while none is remembered counts from the next toggle on.
    v->chk(2)->click();
    EXPECT_TRUE(b(4)->Enabled());
    teclear(4, u"2003"_qs, 1);
    v->chk(2)->click();
    EXPECT_EQ(b(4)->Text(), QString()) << "a donation not revoked has no year";
    v->chk(2)->click();
    EXPECT_EQ(b(4)->Text(), u"2003");
    teclear(4, u"2002"_qs, 1);
    v->chk(2)->click();
    v->chk(2)->click();
    EXPECT_EQ(b(4)->Text(), u"2002") << "once remembered, the year follows the typing";

    // The amount: after the first toggle it follows the box, decimals kept.
    poner(DEC, u"REG_FISCAL"_qs, int32_t(2), *declarante_);
    // Under regime 2 the in-kind mark closes the amount box, so the toggles below really switch
    // it.
    teclear(7, u"100"_qs, 1);
    v->chk(1)->click();
    EXPECT_FALSE(b(7)->Enabled());
    v->chk(1)->click();
    EXPECT_TRUE(b(7)->Enabled());
    EXPECT_EQ(b(7)->Text(), u"100,00");
    teclear(7, u"25,75"_qs, 1);
    // Emptied by code and not by typing, so the remembered 25,75 is not replaced. The next toggle,
    // which marks the donation as in kind again, writes it back.
    b(7)->setText(QString());
    v->chk(1)->click();
    EXPECT_EQ(b(7)->Text(), u"25,75") << "written back at the next toggle";
    sinCajas();
}

TEST_F(VentanaDonante, TheDonationKeyIsOneBoxOrNone) {
    abrir();
    // This has already clicked the first key box, so key A is the starting point.
    teclearDonante(kNifPersona, u"GARCIA LOPEZ EVA"_qs);
    EXPECT_TRUE(v->chkDonacion(0)->isChecked());
    v->chkDonacion(1)->click();
    EXPECT_FALSE(v->chkDonacion(0)->isChecked());
    EXPECT_TRUE(v->chkDonacion(1)->isChecked());
    // The boxes exclude each other but differ from radio buttons in that a second click on the
    // marked one leaves none marked.
    v->chkDonacion(1)->click();
    EXPECT_FALSE(v->chkDonacion(0)->isChecked());
    EXPECT_FALSE(v->chkDonacion(1)->isChecked());
    // No key: the rules refuse it and the focus goes to the first key box.
    v->cmd(0)->click();
    // Only the title is compared, as the wording comes from the rules. One title also means that
    // the accept stopped at a single message.
    EXPECT_EQ(titulos(), QStringList{u"Orveldia"_qs});
    EXPECT_TRUE(v->booActivo);
    EXPECT_TRUE(conFoco(v->chkDonacion(0)));
    // The refused accept left the window open with its input, so setting the key is all that the
    // second attempt needs.
    v->chkDonacion(0)->click();
    v->cmd(0)->click();
    sinCajas();
    EXPECT_EQ(filas(u"SELECT CLAVE FROM DONANTE"_qs), QStringList{u"A"_qs});
}

TEST_F(VentanaDonante, AFailedAcceptSaysWhyAndKeepsTheInput) {
    abrir();
    teclearDonante(kNifPersona, u"GARCIA LOPEZ EVA"_qs);
    // Leaving the box with an unknown province raises nothing yet; the single title below belongs
    // to the accept.
    teclear(3, u"ATLANTIDA"_qs, 1);
    v->cmd(0)->click();
    EXPECT_EQ(titulos(), QStringList{u"Orveldia"_qs});
    EXPECT_TRUE(tieneFoco(b(3))) << "a province the donor list lacks";
    EXPECT_FALSE(v->DatosGrabados);
    EXPECT_TRUE(filas(u"SELECT COD_DON FROM DONANTE"_qs).isEmpty());
    v->cmd(1)->click();
    EXPECT_FALSE(v->booAceptar);
    EXPECT_FALSE(v->DatosGrabados);
    EXPECT_TRUE(filas(u"SELECT COD_DON FROM DONANTE"_qs).isEmpty()) << "cancel stores nothing";

    // Another workstation deletes the donor while it is being edited.
    ASSERT_TRUE(grabar(donante(kNifPersona, u"GARCIA LOPEZ EVA"_qs)));
    abrir(1);
    teclear(1, u"GARCIA LOPEZ EVA MARIA"_qs, 3);
    // Deleted after the window has loaded the entry and the name has been changed, so the window
    // learns of it only when it saves.
    datos(u"DELETE FROM DONANTE"_qs);
    v->cmd(0)->click();
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 20)});
    EXPECT_TRUE(v->booActivo);
    EXPECT_FALSE(v->booAceptar);
    EXPECT_FALSE(v->DatosGrabados);
    // The input survives the failed save, so the user does not have to type it again.
    EXPECT_EQ(b(1)->Text(), u"GARCIA LOPEZ EVA MARIA");
}

TEST_F(VentanaDonante, TheCertificateTakesTheScreenAsItIsAndStoresNothing) {
    abrir();
    // The button depends on certificate runs being available when the window opens, which is why
    // the window is opened a second time after conCertificados.
    EXPECT_FALSE(v->cmd(2)->isEnabled()) << "no certificate run in this program";
    conCertificados();
    abrir();
    EXPECT_TRUE(v->cmd(2)->isEnabled());
    // Only the number is filled in, so the rules find something missing. The certificate passes
    // the same checks as an accept would, and no run starts while a finding stands.
    teclear(0, kNifPersona);
    v->cmd(2)->click();
    EXPECT_EQ(titulos(), QStringList{u"Orveldia"_qs}) << "the first finding";
    EXPECT_TRUE(runs.llamadas.isEmpty());

    teclearDonante(kNifPersona, u"GARCIA LOPEZ EVA"_qs);
    teclear(7, u"75"_qs, 1);
    v->cmd(2)->click();
    sinCajas();
    ASSERT_EQ(runs.llamadas.size(), 1);
    const auto& llamada = runs.llamadas[0];
    EXPECT_EQ(llamada.strTipo, u"I");
    EXPECT_EQ(llamada.strIdioma, u"C");
    // Checked before std::get, which throws if the variant holds another type.
    ASSERT_TRUE(std::holds_alternative<objects::DatosObjetos>(llamada.datos));
    const auto& datosRun = std::get<objects::DatosObjetos>(llamada.datos);
    // Nothing has been stored at this point, so the name can only have come from the screen.
    EXPECT_EQ(t(*datosRun.item(DON), "NOMBRE"), u"GARCIA LOPEZ EVA");
    EXPECT_EQ(texto(DEC, u"NIF"_qs, *datosRun.item(DEC)), kNifAsociacion);
    EXPECT_TRUE(v->booActivo);
    EXPECT_FALSE(v->booAceptar);
    // The run leaves the window open and not accepted; the donor is stored only if the user
    // accepts afterwards.
    EXPECT_TRUE(filas(u"SELECT COD_DON FROM DONANTE"_qs).isEmpty());
}

TEST_F(VentanaDonante, EnterMovesToTheNextControl) {
    abrir();
    // Enter goes where Tab would: from the number to the minor mark beside
    // it, and on to the name, the mark left as it was.
    QTest::keyClick(interior(b(0)), Qt::Key_Return);
    EXPECT_TRUE(conFoco(v->chk(0))) << "the focus is on " << QApplication::focusWidget()->objectName().toStdString();
    // On a check box Enter must move on and not toggle, or passing through the form by Enter would
    // turn a donor into a minor.
    QTest::keyClick(v->chk(0), Qt::Key_Return);
    EXPECT_TRUE(tieneFoco(b(1)));
    EXPECT_FALSE(v->chk(0)->isChecked());
    sinCajas();
}

TEST_F(VentanaDonante, CaptionsInBothLanguages) {
    // With certificate runs available the window is opened with its certificate button enabled, so
    // it is checked in both languages in that state.
    conCertificados();
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(0, idioma);
        tessal_test::expectCaptionsFit(v, idioma);
        EXPECT_EQ(v->windowTitle(), idioma == u"C" ? u"Datos del donante" : u"Emailearen datuak");
        EXPECT_EQ(v->lblDat(0)->text(), idioma == u"C" ? u"Declarante" : u"Aitortzailea");
        // The language is part of the file name, so the second picture does not overwrite the
        // first.
        tessal_test::saveScreenshot(v, u"F_DONANTE_"_qs + idioma);
    }
    sinCajas();
}

}  // namespace
