// The donor list of one declarant driven offscreen: its commands over the
// paged list, the entry window it waits for, deletion, the change of a
// donor's number and the certificates of several donors.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "declarants/F_NIF.h"
#include "declarants/Teclado.h"
#include "donors/Donantes.h"
#include "donors/F_DONANTE.h"
#include "donors/F_DONANTE_LISTA.h"
#include "donors/F_ELEGIR_DONANTES.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "platform/jet/Jet.h"
#include "shell/Puesto.h"
#include "shell/VarGlobal.h"
#include "shell/clsGestorRed.h"
#include "support/Look.h"

namespace {

using namespace donors_test;
using donors::F_DONANTE;
using donors::F_DONANTE_LISTA;

// Drives one list window at a time: abrir builds it and seleccionar puts it on a row. A donor is
// named throughout by the text "NIF|COD_REP|COD_DON", since NIF alone can stand for several
// entries: a minor is stored under the representative's number with another COD_REP.
class ListaDonantes : public Donantes {
  protected:
    void TearDown() override {
        // The window goes before the base fixture is torn down. A test that never opened one
        // passes null here, which delete accepts.
        delete lista;
        Donantes::TearDown();
    }
    // Can be called again within a test: the earlier window is deleted first. The handler set by
    // enLaEdicion is connected to that window and goes with it, so enLaEdicion must be called
    // after abrir, not before. The language has to be in strIdioma before the window is activated.
    void abrir(const QString& idioma = u"C"_qs) {
        delete lista;
        lista = new F_DONANTE_LISTA;
        lista->strIdioma = idioma;
        lista->Datos.add(declarante_, DEC);
        lista->Datos.add(nuevo(DON), DON);
        activar(lista);
        QApplication::processEvents();
    }
    // "NIF|COD_REP|COD_DON" of the selected row.
    QString seleccionado() {
        // With no row selected, or a selection that carries no NIF, the result is an empty string,
        // which matches none of the expected texts.
        const list_control::ElementoListaPtr e = lista->grdDonantes->colElementoSeleccionado();
        if (!e || !e->contains(u"NIF"_qs)) return QString();
        return e->item(u"NIF"_qs) + u'|' + e->item(u"COD_REP"_qs) + u'|' + e->item(u"COD_DON"_qs);
    }
    // The grid prepares the empty selection, the three key fields are filled in and the grid is
    // asked to find that row. The selection is then read back, because a key that is not listed
    // would leave the test working on another donor. A failed check here ends this helper only,
    // not the test that called it.
    void seleccionar(const QString& nif, const QString& codRep, int codDon) {
        auto col = std::make_shared<list_control::ElementoLista>();
        lista->grdDonantes->InicializarColeccionSeleccion(*col);
        list_control::ctrlLista::ModificarCampoElementoSel(*col, u"NIF"_qs, nif);
        list_control::ctrlLista::ModificarCampoElementoSel(*col, u"COD_REP"_qs, codRep);
        list_control::ctrlLista::ModificarCampoElementoSel(*col, u"COD_DON"_qs, QString::number(codDon));
        lista->grdDonantes->Posicionar(col);
        ASSERT_EQ(seleccionado(), nif + u'|' + codRep + u'|' + QString::number(codDon));
    }
    // The grid's column of the rows on screen (1 the NIF shown, 2 the name).
    QStringList columna(int c) {
        QStringList out;
        // An empty list has no row range to walk, so it is answered before the first and last rows
        // are asked for. Both ends of the range are read.
        if (lista->grdDonantes->lngNumRegistros() == 0) return out;
        for (int r = lista->grdDonantes->FirstRow(); r <= lista->grdDonantes->LastRow(); ++r)
            out << lista->grdDonantes->TextMatrix(r, c);
        return out;
    }
    // What the user does in the entry window that the list opens.
    void enLaEdicion(std::function<void(F_DONANTE&)> usuario) {
        // Only the latest handler counts: the previous connection is dropped first, and dropping
        // one that was never made does nothing. The list waits for the entry window, so the user's
        // actions run from inside the signal.
        QObject::disconnect(conexion);
        conexion = QObject::connect(lista, &F_DONANTE_LISTA::EdicionAbierta, lista, [this, usuario](F_DONANTE* v) {
            ++ediciones;
            activar(v);
            usuario(*v);
            // If the user's actions left the entry window open it is closed here through its exit
            // command; otherwise the list would go on waiting for it.
            if (v->booActivo) v->cmd(1)->click();
        });
    }
    // The text counts as typed once the focus leaves the field, so each entry names the field to
    // go to next. That need not be the neighbouring one: field 0 is followed by 3 in the test of a
    // new donor.
    void teclear(F_DONANTE& v, int i, const QString& texto, int siguiente) {
        escribir(v.txt(i), texto);
        irA(v.txt(siguiente));
    }

    F_DONANTE_LISTA* lista = nullptr;
    QMetaObject::Connection conexion;
    int ediciones = 0;
};

TEST_F(ListaDonantes, AnEmptyListLeavesNewExitAndCertificates) {
    conCertificados();
    abrir();
    EXPECT_EQ(lista->lblDat(0)->text(), u" "_qs + msg("GRP", 2));
    EXPECT_EQ(lista->lblDat(1)->text(), kNifAsociacion);
    // The commands are 0 new, 1 modify, 2 delete, 3 change of number, 4 exit and 5 certificates.
    // The three that need a selected row are off.
    for (int i : {1, 2, 3}) EXPECT_FALSE(lista->cmd(i)->isEnabled()) << i;
    for (int i : {0, 4, 5}) EXPECT_TRUE(lista->cmd(i)->isEnabled()) << i;
    enLaEdicion([](F_DONANTE&) {});
    // Calls the handlers directly, because a click on a disabled button does nothing in Qt. They
    // must hold back on their own; 5 is enabled, yet with no donors it starts no run.
    for (int i : {1, 2, 3, 5}) lista->cmd_Click(i);
    EXPECT_EQ(ediciones, 0);
    EXPECT_TRUE(runs.llamadas.isEmpty());
    sinCajas();
    // Without the certificate run of the program the command stays off.
    donors::presentacionCertificado() = nullptr;
    // The state of the command is checked on a window opened after the run was taken away.
    abrir();
    EXPECT_FALSE(lista->cmd(5)->isEnabled());
}

TEST_F(ListaDonantes, NewAndModifiedDonorsAreListedAndSelectedAsStored) {
    ASSERT_TRUE(grabar(donante(nifPersona(70000001), u"ZUBIRI ETXEBERRIA JON"_qs)));
    abrir();
    enLaEdicion([this](F_DONANTE& v) {
        EXPECT_TRUE(v.booAlta);
        teclear(v, 0, u"X0000000T"_qs, 3);
        teclear(v, 1, u"ANONIMO SIN NIF"_qs, 3);
        teclear(v, 3, u"EXTRANJERO"_qs, 5);
        teclear(v, 5, u"F"_qs, 7);
        teclear(v, 7, u"30"_qs, 1);
        v.chkDonacion(0)->click();
        v.cmd(0)->click();
    });
    lista->cmd(0)->click();
    sinCajas();
    EXPECT_EQ(ediciones, 1);
    // The new donor comes second although its name sorts first, so the rows are not in order of
    // name.
    EXPECT_EQ(columna(2), (QStringList{u"ZUBIRI ETXEBERRIA JON"_qs, u"ANONIMO SIN NIF"_qs}));
    EXPECT_EQ(columna(1), (QStringList{nifPersona(70000001), u"X0000000T"_qs})) << "an internal number is not shown";
    // A donor without a number of its own is stored under "~~" and seven digits, here those of its
    // COD_DON: donor 2 becomes ~~0000002. The key of the selection holds that number while the
    // grid shows X0000000T.
    EXPECT_EQ(seleccionado(), u"~~0000002|0|2");

    // Modified through Enter on the list: selected on the values as stored.
    enLaEdicion([this](F_DONANTE& v) {
        EXPECT_FALSE(v.booAlta);
        teclear(v, 1, u"ANONIMO DE SIEMPRE"_qs, 3);
        v.cmd(0)->click();
    });
    // The signal passes the key by reference. The list sets it to 0 once it has dealt with Enter,
    // so the key goes no further.
    int16_t tecla = 13;
    emit lista->grdDonantes->KeyPress(tecla);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(ediciones, 2);
    EXPECT_EQ(columna(2), (QStringList{u"ZUBIRI ETXEBERRIA JON"_qs, u"ANONIMO DE SIEMPRE"_qs}));
    EXPECT_EQ(seleccionado(), u"~~0000002|0|2");

    // Closed without a save: nothing is read again (a row stored meanwhile stays unseen).
    ASSERT_TRUE(grabar(donante(nifPersona(70000003), u"AGIRRE LASA MIREN"_qs)));
    enLaEdicion([](F_DONANTE& v) { v.cmd(1)->click(); });
    // A double click is a further way into the entry window, after the command and Enter.
    emit lista->grdDonantes->DblClick();
    EXPECT_EQ(ediciones, 3);
    EXPECT_EQ(lista->grdDonantes->lngNumRegistros(), 2);
    sinCajas();
}

TEST_F(ListaDonantes, DeleteAsksFirst) {
    ASSERT_TRUE(grabar(donante(nifPersona(70000001), u"ZUBIRI ETXEBERRIA JON"_qs)));
    ASSERT_TRUE(grabar(donante(QString(), u"ANONIMO SIN NIF"_qs)));
    abrir();
    seleccionar(u"~~0000002"_qs, u"0"_qs, 2);
    // The answer is scripted before the click, since the question is put and answered while the
    // click is still running.
    msgs->scriptAnswer(plat::mb::No);
    lista->cmd(2)->click();
    EXPECT_EQ(cajas(), QStringList{msg("PAN", 7) + u": "_qs + msg("PAN", 3)});
    EXPECT_EQ(lista->grdDonantes->lngNumRegistros(), 2);
    msgs->scriptAnswer(plat::mb::Yes);
    lista->cmd(2)->click();
    // Takes the question of the second deletion off the record, so that sinCajas at the end finds
    // nothing left.
    cajas();
    EXPECT_EQ(filas(u"SELECT COD_DON FROM DONANTE"_qs), QStringList{u"1"_qs});
    EXPECT_EQ(lista->grdDonantes->lngNumRegistros(), 1);
    EXPECT_EQ(seleccionado(), nifPersona(70000001) + u"|0|1"_qs);
    sinCajas();
}

// Another workstation adds and removes donors that sort before the rows the
// user sees: Delete removes the donor of the row clicked, and Modify on one
// that it removed says so and loads the list again.
TEST_F(ListaDonantes, DeleteAndModifyActOnTheRowShownWhileAnotherWorkstationChangesTheList) {
    // A second connection to the same database plays the other workstation: its changes reach the
    // tables without the list being told.
    auto otra = plat::jet::Database::open(g.programa.ruta(u"TessalW04.mdb"_qs), false, false);
    auto alta = [&](int codigo, int numero) {
        const QString nif = nifPersona(numero);
        otra->execute(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'DONANTE %1')"_qs.arg(nif));
        otra->execute(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, DON_DIN) VALUES (%1, '%2', '%3', 0, 100)"_qs
                          .arg(codigo)
                          .arg(kNifAsociacion, nif));
    };
    // Sixty donors, codes 10 to 69, with numbers 50000010 to 50000069, so code and number rise
    // together and the list is long enough to be paged.
    for (int c = 10; c < 70; ++c) alta(c, 50000000 + c);
    abrir();
    list_control::ctrlLista* l = lista->grdDonantes;
    ASSERT_TRUE(l->booPaginado());
    // Twenty rows down from the first, 50000010, the top row on screen is 50000030, the donor with
    // code 30.
    auto desplazar = [&] { l->scbLista->setValue(20); };
    // Returns the number shown in the row after it was selected, so the callers also see that the
    // click did not replace the row with another.
    auto pulsar = [&](int fila) {
        l->SeleccionarFilaGrid(l->grdLista, fila);
        return l->TextMatrix(fila, 1);
    };
    desplazar();
    // Three donors enter ahead of the rows on screen and one leaves, so those rows move down by
    // two in the table. The donor with code 30 was at position 21, where code 28 now stands: a
    // deletion by position would remove the wrong one.
    for (int c = 1; c <= 3; ++c) alta(c, 10000000 + c);
    otra->execute(u"DELETE FROM DONANTE WHERE COD_DON = 11"_qs);

    // The first row on screen, clicked after the change.
    ASSERT_EQ(pulsar(l->FirstRow()), nifPersona(50000030));
    msgs->scriptAnswer(plat::mb::Yes);
    lista->cmd(2)->click();
    EXPECT_EQ(cajas(), QStringList{msg("PAN", 7) + u": "_qs + msg("PAN", 3)});
    EXPECT_TRUE(filas(u"SELECT COD_DON FROM DONANTE WHERE COD_DON = 30"_qs).isEmpty());
    // 60 donors, plus 3 added, less the one removed elsewhere and the one deleted here, make 61.
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM DONANTE"_qs), QStringList{u"61"_qs});

    // The last row on screen, removed before it is clicked.
    desplazar();
    const QString quitado = l->TextMatrix(l->LastRow(), 1);
    otra->execute(u"DELETE FROM DONANTE WHERE NIF = '%1'"_qs.arg(quitado));
    ASSERT_EQ(pulsar(l->LastRow()), quitado);
    // Read before Modify, because the list is loaded again afterwards and the removed row is no
    // longer there to ask for its neighbour.
    const QString siguiente = l->colElementoSiguiente()->item(u"NIF"_qs);
    enLaEdicion([](F_DONANTE& v) { v.cmd(1)->click(); });
    lista->cmd(1)->click();
    // The handler above counts each entry window opened; none may open for a donor that is gone.
    EXPECT_EQ(ediciones, 0);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 100)});
    EXPECT_EQ(l->lngNumRegistros(), 60);
    EXPECT_EQ(seleccionado().section(u'|', 0, 0), siguiente);
    // The key of the selection and the row marked in the grid must agree after the reload.
    EXPECT_EQ(l->TextMatrix(l->grdLista->RowSel(), 1), siguiente);
}

TEST_F(ListaDonantes, TheNumberChangeOfOneDonorOnly) {
    const QString rep = nifPersona(70000005);
    ASSERT_TRUE(grabar(donante(rep, u"ZUBIRI ETXEBERRIA JON"_qs)));
    ASSERT_TRUE(grabar(menor(rep, u"ZUBIRI GOMEZ ANE"_qs)));
    ASSERT_TRUE(grabar(donante(QString(), u"ANONIMO SIN NIF"_qs)));
    abrir();
    int dialogos = 0;
    alAbrirse<declarants::F_NIF>([&](declarants::F_NIF&) { ++dialogos; });
    // The minor's entry hangs from the representative's number, so its number is not changed from
    // here. The donor under an internal number is turned down next, with a message of its own.
    seleccionar(rep, u"1"_qs, 2);
    lista->cmd(3)->click();
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 64)});
    seleccionar(u"~~0000003"_qs, u"0"_qs, 3);
    lista->cmd(3)->click();
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 67)});
    EXPECT_EQ(seleccionado(), u"~~0000003|0|3");
    // Lets a dialog that was still waiting to open do so before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(dialogos, 0);
    EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo());

    // The donor's own entry: the declarant's number is refused, a new one changes that row alone.
    seleccionar(rep, u"0"_qs, 1);
    QStringList vistos;
    const QString nuevoNif = nifPersona(70000009);
    alAbrirse<declarants::F_NIF>([&](declarants::F_NIF& f) {
        EXPECT_TRUE(shell::gobjGestorRed->booAccesoExclusivo());
        for (const QString& nif : {kNifAsociacion, nuevoNif}) {
            // The focus goes into the field and then to the button because click() alone does not
            // move it, and the field would not be left as it is by a user.
            f.txt->setFocus();
            f.txt->setText(nif);
            f.Cmd[0]->setFocus();
            f.Cmd[0]->click();
            // Taken after each attempt, so position 0 holds what the declarant's number gave and
            // position 1 what the new number gave.
            vistos << cajas().join(u'|');
        }
        if (f.isVisible()) f.Cmd[1]->click();
    });
    lista->cmd(3)->click();
    // value(0) gives an empty string if the dialog never opened, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(vistos.value(0), u"Modificar NIF: "_qs + msg("CLS", 5));
    EXPECT_EQ(seleccionado(), nuevoNif + u"|0|1"_qs);
    // Donor 2, the minor, keeps the old number although it was the same as that of donor 1.
    EXPECT_EQ(filas(u"SELECT COD_DON, NIF FROM DONANTE ORDER BY COD_DON"_qs),
              (QStringList{u"1|"_qs + nuevoNif, u"2|"_qs + rep, u"3|~~0000003"_qs}));
    EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo());

    // With another workstation running there is no change of number.
    shell_test::Puesto otro(g.programa.ruta(), g.programa.ruta());
    // The other workstation must have started before the command is tried, or exclusive access
    // would still be granted.
    ASSERT_TRUE(otro.orden(u"iniciar"_qs).startsWith(u"OK"));
    lista->cmd(3)->click();
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 19)});
    EXPECT_EQ(seleccionado(), nuevoNif + u"|0|1"_qs);
    otro.terminar();
}

TEST_F(ListaDonantes, TheCertificatesOfTheChosenDonorsGoToOneRun) {
    conCertificados();
    ASSERT_TRUE(grabar(donante(nifPersona(70000001), u"ZUBIRI ETXEBERRIA JON"_qs)));
    ASSERT_TRUE(grabar(donante(QString(), u"ANONIMO SIN NIF"_qs)));
    ASSERT_TRUE(grabar(donante(nifPersona(70000002), u"AGIRRE LASA MIREN"_qs)));
    abrir(u"E"_qs);

    // Cancelled: no run.
    alAbrirse<donors::F_ELEGIR_DONANTES>([](donors::F_ELEGIR_DONANTES& e) {
        e.Cmd(2)->click();
        e.Cmd(1)->click();
    });
    lista->cmd(5)->click();
    EXPECT_TRUE(runs.llamadas.isEmpty());

    alAbrirse<donors::F_ELEGIR_DONANTES>([](donors::F_ELEGIR_DONANTES& e) {
        EXPECT_EQ(e.strNifDeclarante, kNifAsociacion);
        ASSERT_EQ(e.LstElegir->count(), 3);
        // By name the choice reads AGIRRE, ANONIMO, ZUBIRI, that is donors 3, 2 and 1. Ticking
        // positions 0 and 2 leaves out the middle one, so a run given the whole list would show.
        e.LstElegir->item(0)->setCheckState(Qt::Checked);
        e.LstElegir->item(2)->setCheckState(Qt::Checked);
        e.Cmd(0)->click();
    });
    lista->cmd(5)->click();
    sinCajas();
    ASSERT_EQ(runs.llamadas.size(), 1);
    const auto& llamada = runs.llamadas[0];
    EXPECT_EQ(llamada.strTipo, u"C");
    EXPECT_EQ(llamada.strIdioma, u"E");
    // Checked first because std::get throws when the variant holds another type.
    ASSERT_TRUE(std::holds_alternative<donors::SeleccionDonantes>(llamada.datos));
    QStringList elegidos;
    for (const auto& d : std::get<donors::SeleccionDonantes>(llamada.datos)) {
        QStringList campos;
        for (const char* clave : {"NIF_PER", "COD_REP", "NOMBRE", "COD_DON", "NIF_DEC", "NOMBRE_DEC"})
            campos << d->item(QString::fromLatin1(clave));
        elegidos << campos.join(u'|');
    }
    // In the choice's order, by name.
    EXPECT_EQ(elegidos, (QStringList{nifPersona(70000002) + u"|0|AGIRRE LASA MIREN|3|"_qs + kNifAsociacion +
                                         u"|AMIGOS DEL MUSEO"_qs,
                                     nifPersona(70000001) + u"|0|ZUBIRI ETXEBERRIA JON|1|"_qs + kNifAsociacion +
                                         u"|AMIGOS DEL MUSEO"_qs}));
}

TEST_F(ListaDonantes, CaptionsInBothLanguages) {
    conCertificados();
    ASSERT_TRUE(grabar(donante(nifPersona(70000001), u"ZUBIRI ETXEBERRIA JON"_qs)));
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(idioma);
        // The column titles come from the list definition, not the screen rows;
        // the check covers them as the loaded list shows them.
        tessal_test::expectCaptionsFit(lista, idioma);
        EXPECT_EQ(lista->windowTitle(), idioma == u"C" ? u"Donantes" : u"Emaileak");
        tessal_test::saveScreenshot(lista, u"F_DONANTE_LISTA_"_qs + idioma);
    }
    sinCajas();
}

}  // namespace
