// The selection window driven offscreen through the manager: filters, the
// rows handed to the submission object, the busy state of a run, reloads,
// the online filing offer, the sort order, the payment button and how the
// window looks in both languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <ctime>

#include "dialogs/Controles.h"
#include "platform/Ini.h"
#include "submission/Entorno.h"
#include "submission/F_ORDEN.h"
#include "submission/F_SELECCION.h"
#include "submission/F_TELVANE.h"
#include "support/ConMensajes.h"
#include "support/Look.h"

namespace {

using submission::clsVedIdesentacion;
using submission::F_SELECCION;
using submission_test::Entorno;
using submission_test::PresentacionGrabada;

int filas(F_SELECCION* w) {
    return w->lstPresentacion()->topLevelItemCount();
}
QStringList columna(F_SELECCION* w, int c) {
    QStringList out;
    for (int i = 0; i < filas(w); ++i) out << w->lstPresentacion()->topLevelItem(i)->text(c);
    return out;
}
// Positions count from 1, as a user would, so {2} selects item 1 of the tree. The old selection is
// dropped first.
void seleccionar(F_SELECCION* w, std::initializer_list<int> posiciones) {
    w->lstPresentacion()->clearSelection();
    for (int p : posiciones) w->lstPresentacion()->topLevelItem(p - 1)->setSelected(true);
}
void elegir(QComboBox* cbo, const QString& texto) {
    const int i = cbo->findText(texto);
    // This assertion leaves only the helper: the calling test is marked as failed but goes on with
    // the filter unchanged.
    ASSERT_GE(i, 0) << texto.toStdString();
    cbo->setCurrentIndex(i);
}

// Answers the online filing offer with No whenever it shows, and counts it.
class Oferta : public QObject {
  public:
    // A timer answers from the event loop, so the offer gets its No even while a test step is
    // still waiting inside the click that led to it. The object has to live as long as the window
    // is shown, which is why tests declare it first.
    Oferta() {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* t = qobject_cast<submission::F_TELVANE*>(w);
                if (!t || !t->isVisible() || !t->booActivo) continue;
                ++veces;
                // Called before the No, so a test can look at the selection window as it is while
                // the offer stands.
                if (alMostrarse) alMostrarse();
                t->cmd(1)->click();
            }
        });
        m_timer.start();
    }
    int veces = 0;
    std::function<void()> alMostrarse;

  private:
    QTimer m_timer;
};

// The submission object is a recorder shared by the test and the manager. The test sets its
// answers beforehand, lets it act in the middle of a run through "durante", and reads the recorded
// calls afterwards, even when the manager has let go of it.
class Seleccion : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        e.configurar(g);
        ASSERT_TRUE(g.booCargarConfiguracion(e.bdl));
        g.objPresentacion = objeto;
    }
    void TearDown() override {
        // Some tests have closed the manager themselves by now, so Cerrar() has to bear a second
        // call. Windows are released after it, once the manager is done with them.
        g.Cerrar();
        submission_test::soltarVentanas();
    }
    // Shows the selection window through the manager, runs the steps inside
    // its wait and closes it; answers what the manager answered.
    bool mostrar(std::function<void(F_SELECCION*)> pasos) {
        // The steps are queued before the call below starts to wait, and so run inside its event
        // loop.
        QTimer::singleShot(0, [this, pasos] {
            F_SELECCION* w = g.frmSeleccion();
            ASSERT_TRUE(w);
            pasos(w);
            // The window is asked for again because the steps may have closed the manager, and w
            // would then be a stale pointer. If it is still open it must be closed here, or the
            // wait would not end.
            if (g.frmSeleccion() && g.frmSeleccion()->booActivo) g.frmSeleccion()->cmd(4)->click();
        });
        return g.booMostrarPantallaSeleccion();
    }

    Entorno e;
    clsVedIdesentacion g;
    std::shared_ptr<PresentacionGrabada> objeto = std::make_shared<PresentacionGrabada>();
};

TEST_F(Seleccion, ChoosesDeclarationsByEachFilterAndHandsThemOverInListOrder) {
    Oferta oferta;
    EXPECT_TRUE(mostrar([&](F_SELECCION* w) {
        EXPECT_EQ(w->windowTitle(), u"Presentación de declaraciones"_qs);
        EXPECT_EQ(filas(w), 5);
        EXPECT_EQ(w->lbl(0)->text(), u"Nombre o razón social, NIF"_qs);
        EXPECT_EQ(w->lstPresentacion()->headerItem()->text(0), u"NIF"_qs);
        EXPECT_EQ(w->lstPresentacion()->columnCount(), 8) << "invisible fields get no column";
        ASSERT_EQ(w->intNumeroFiltros(), 2);
        EXPECT_EQ(w->lblCombo(0)->text(), u"Presentación"_qs);
        EXPECT_EQ(w->cboSeleccion(0)->currentText(), u"(TODAS)"_qs);

        // Printed ones: the filter reloads the list.
        elegir(w->cboSeleccion(0), u"Impresa"_qs);
        // Rows are sorted by name, so the cooperative F33333333 comes before the foundation
        // G87654321.
        EXPECT_EQ(columna(w, 0), (QStringList{u"F33333333"_qs, u"G87654321"_qs}));
        w->cmdSelAll()->click();
        w->cmd(1)->click();

        // Back to all, then the province: rows 3 and 1 picked in that order go in list order.
        elegir(w->cboSeleccion(0), u"(TODAS)"_qs);
        elegir(w->cboSeleccion(1), u"ORVELDA"_qs);
        EXPECT_EQ(columna(w, 0), (QStringList{u"A12345674"_qs, u"B11111111"_qs, u"F33333333"_qs}));
        w->lstPresentacion()->clearSelection();
        // The lower row is selected first, so a window that passed on the order of picking would
        // hand over F33333333 before A12345674 and fail the check below.
        w->lstPresentacion()->topLevelItem(2)->setSelected(true);
        w->lstPresentacion()->topLevelItem(0)->setSelected(true);
        w->cmd(2)->click();
    }));
    // Two runs make two calls each: validation at indexes 0 and 2, the run itself at 1 and 3.
    ASSERT_EQ(objeto->llamadas.size(), 4u);
    EXPECT_EQ(objeto->llamadas[0].miembro, u"booValidarSeleccion"_qs);
    EXPECT_EQ(objeto->llamadas[1].miembro, u"booRealizarPresentacion"_qs);
    EXPECT_EQ(objeto->llamadas[1].accion, u"P"_qs);
    EXPECT_EQ(objeto->llamadas[1].nifs, (QStringList{u"F33333333"_qs, u"G87654321"_qs}));
    EXPECT_EQ(objeto->llamadas[3].accion, u"I"_qs);
    EXPECT_EQ(objeto->llamadas[3].nifs, (QStringList{u"A12345674"_qs, u"F33333333"_qs}));
    EXPECT_EQ(oferta.veces, 1) << "the offer follows the internet run only";
    // The filters chosen last are the user's settings at the next start.
    g.Cerrar();
    const plat::ini::Document ini(e.ini);
    // What is kept is the province's code, not the shown text "ORVELDA". The entry for all is kept
    // as an empty value.
    EXPECT_EQ(ini.value(u"PRESENTACION - Campo 5"_qs, u"Valor Seleccion"_qs), u"53"_qs);
    EXPECT_EQ(ini.value(u"PRESENTACION - Campo 8"_qs, u"Valor Seleccion"_qs), QString());
    EXPECT_FALSE(ini.value(u"Columna1"_qs, u"Ancho"_qs).isEmpty()) << "the column widths are kept";
    sinCajas();
}

TEST_F(Seleccion, WaitsForTheWindowWithoutSpinning) {
    // clock() counts the processor time of this process, while the timer below counts real time;
    // the test compares the two.
    const std::clock_t cpu = std::clock();
    QElapsedTimer reloj;
    reloj.start();
    QTimer::singleShot(1500, [this] { g.frmSeleccion()->close(); });
    EXPECT_TRUE(g.booMostrarPantallaSeleccion());
    const double segundosCpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;
    const qint64 ms = reloj.elapsed();
    // The window closes after 1500 ms; the lower limit leaves 100 ms for inexact timers.
    EXPECT_GE(ms, 1400) << "it returned before the window closed";
    // A loop that spins takes the processor for the whole wait; a machine
    // under load only makes an idle wait look idler.
    EXPECT_LT(segundosCpu * 1000, ms / 4.0) << "the wait should leave the processor idle";
    // The manager still hands out the window after it has closed, now marked inactive.
    EXPECT_FALSE(g.frmSeleccion()->booActivo);
}

TEST_F(Seleccion, ARefusedSelectionShowsItsFirstMessageAndNothingRuns) {
    // The recorder now refuses at validation, the step before the run.
    objeto->booValida = false;
    Oferta oferta;
    mostrar([&](F_SELECCION* w) {
        w->lstPresentacion()->clearSelection();
        w->cmd(2)->click();  // rows listed, none selected
        EXPECT_TRUE(w->cmd(1)->isEnabled()) << "the controls are as they were";
        EXPECT_FALSE(w->booOcupado());
    });
    // The single call is the validation, which is asked even with nothing selected; no run follows
    // it.
    ASSERT_EQ(objeto->llamadas.size(), 1u);
    EXPECT_TRUE(objeto->llamadas[0].nifs.isEmpty());
    EXPECT_EQ(cajas(),
              QStringList{u"Presentación de declaraciones: No ha seleccionado ninguna declaración."_qs});
    EXPECT_EQ(oferta.veces, 0);

    // Without a submission object: said once per action, and the controls come back.
    g.objPresentacion.reset();
    mostrar([&](F_SELECCION* w) {
        w->cmd(1)->click();
        EXPECT_TRUE(w->cmd(1)->isEnabled());
    });
    EXPECT_EQ(cajas(),
              QStringList{u"Presentación de declaraciones: No se ha establecido el objeto presentacion"_qs});
}

TEST_F(Seleccion, ARunIsBusyAndAChangedStoreReloadsFiltersAndListBeforeTheOffer) {
    Oferta oferta;
    // Both start at 0, so the checks also fail if the offer does not appear at all.
    int filasAlOfrecer = 0, filtrosAlOfrecer = 0;
    oferta.alMostrarse = [&] {
        filasAlOfrecer = filas(g.frmSeleccion());
        filtrosAlOfrecer = g.frmSeleccion()->cboSeleccion(1)->count();
    };
    // This makes the recorder report a changed store, which leads to the reload.
    objeto->booRecargar = true;
    // Runs in the middle of the submission, the one moment at which the busy state can be seen.
    objeto->durante = [&](clsVedIdesentacion& gestor) {
        F_SELECCION* w = gestor.frmSeleccion();
        EXPECT_TRUE(w->booOcupado());
        for (QPushButton* b : {w->cmd(0), w->cmd(1), w->cmd(4), w->cmdSelAll()}) EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(w->cboSeleccion(0)->isEnabled());
        // Both ways out are tried, Descargar() by its answer and close() by the window still being
        // active afterwards.
        EXPECT_FALSE(w->Descargar()) << "closing is refused while the run works";
        w->close();
        EXPECT_TRUE(w->booActivo);
        // The new declaration brings a province not seen so far, so list and filter must both
        // grow: 5 rows become 6, and the province box gets its fifth entry.
        e.agregar({"J44444444", "ASOCIACIÓN NUEVA", 99, "EXTRANJERO", "I", {5}});
    };
    mostrar([&](F_SELECCION* w) {
        seleccionar(w, {2});
        w->cmd(2)->click();
        EXPECT_EQ(filas(w), 6);
        EXPECT_TRUE(w->cmd(0)->isEnabled());
        EXPECT_TRUE(w->cboSeleccion(0)->isEnabled());
        EXPECT_TRUE(w->booActivo);
    });
    EXPECT_EQ(oferta.veces, 1);
    // Taken while the offer was showing, so 6 proves that the reload came first and not merely by
    // the end of the click.
    EXPECT_EQ(filasAlOfrecer, 6);
    EXPECT_EQ(filtrosAlOfrecer, 5) << "all, EXTRANJERO, MADRID, MALAGA, ORVELDA";
    sinCajas();

    // A failed run: no offer, and the list as it was.
    objeto->booRecargar = false;
    objeto->booRealizada = false;
    // Left in place, the callback would add the same declaration again during the next run.
    objeto->durante = nullptr;
    mostrar([&](F_SELECCION* w) {
        seleccionar(w, {1});
        w->cmd(2)->click();
        // A list filled anew would have lost its selection, so a selected row shows that the
        // failed run left the list alone.
        EXPECT_TRUE(w->lstPresentacion()->topLevelItem(0)->isSelected());
    });
    EXPECT_EQ(oferta.veces, 1);
}

TEST_F(Seleccion, ARunThatClosesTheManagerTakesTheWindowWithIt) {
    objeto->booRealizada = false;
    objeto->durante = [&](clsVedIdesentacion& gestor) {
        // An ordinary unload is refused during a run, but closing the manager is not. It happens
        // here while the window's click is still being handled, so the window may not be destroyed
        // on the spot.
        EXPECT_FALSE(gestor.frmSeleccion()->Descargar());
        gestor.Cerrar();  // the presenter is missing
    };
    // A QPointer turns null when its object is destroyed, so the last check can tell a deleted
    // window from one that is merely hidden.
    QPointer<F_SELECCION> ventana;
    EXPECT_TRUE(mostrar([&](F_SELECCION* w) {
        ventana = w;
        seleccionar(w, {1});
        w->cmd(1)->click();
    }));
    EXPECT_TRUE(g.booCerrado());
    // Carries out the release of the window, which has to wait until its click has returned.
    submission_test::soltarVentanas();
    EXPECT_FALSE(ventana);
}

TEST_F(Seleccion, AnEmptyListLeavesOnlySortingSelectingPrintingAndExit) {
    Entorno vacio(false);
    clsVedIdesentacion h;
    vacio.configurar(h);
    ASSERT_TRUE(h.booCargarConfiguracion(vacio.bdl));
    // With the payment option on, the empty list is the reason left for button 3 to be disabled.
    h.booHabilitarFormaPago = true;
    F_SELECCION w;
    w.objVedIdesentacion = &h;
    w.Mostrar();
    EXPECT_EQ(filas(&w), 0);
    for (int i : {1, 2, 3}) {
        EXPECT_FALSE(w.cmd(i)->isEnabled()) << i;
        EXPECT_FALSE(w.lbl(i)->isEnabled()) << i;
    }
    for (QPushButton* b : {w.cmd(0), w.cmd(4), w.cmdSelAll(), w.cmdImprimirLista()})
        EXPECT_TRUE(b->isEnabled());
    // click() does nothing on a disabled button, so not even a message may appear.
    w.cmd(1)->click();
    sinCajas();
    // This window was shown directly, not by the manager, so the test unloads it itself before
    // closing the manager it points to.
    w.Descargar();
    h.Cerrar();
}

TEST_F(Seleccion, ThePaymentButtonWantsExactlyOneRow) {
    // Adds the payment call that the plain recorder lacks, and keeps the NIF of the row it was
    // given.
    struct ConFormaPago : PresentacionGrabada {
        int veces = 0;
        bool booModificarFormaPago(clsVedIdesentacion&, const submission::FilaDeclaracionPtr& f) override {
            ++veces;
            nif = f->item(u"NIF"_qs);
            return true;
        }
        QString nif;
    };
    g.booHabilitarFormaPago = true;
    F_SELECCION w;
    w.objVedIdesentacion = &g;
    w.Mostrar();
    EXPECT_TRUE(w.cmd(3)->isVisible());
    EXPECT_TRUE(w.lbl(3)->isVisible());
    // Three rows are too many: a message appears and the submission object is not asked.
    seleccionar(&w, {1, 2, 3});
    w.cmd(3)->click();
    EXPECT_EQ(cajas(),
              QStringList{u"Cambiar Forma de Pago: Seleccione una sola declaración para cambiar su forma de "
                          u"pago."_qs});
    // The main program's object has no such member: its fault is shown, and the row selected again.
    seleccionar(&w, {4});
    w.cmd(3)->click();
    EXPECT_EQ(titulos(), QStringList{u"cmd Click"_qs});
    EXPECT_TRUE(w.lstPresentacion()->topLevelItem(3)->isSelected());
    auto conPago = std::make_shared<ConFormaPago>();
    // The object is exchanged while the window is open. The next click already uses the new one,
    // so the window looks it up in the manager and keeps no copy.
    g.objPresentacion = conPago;
    seleccionar(&w, {2});
    w.cmd(3)->click();
    EXPECT_EQ(conPago->veces, 1);
    EXPECT_EQ(conPago->nif, u"B11111111"_qs);
    // A payment change goes through neither validation nor a submission run.
    EXPECT_TRUE(conPago->llamadas.empty());
    w.Descargar();
    sinCajas();
}

TEST_F(Seleccion, TheSortOrderDialogReordersTheList) {
    F_SELECCION w;
    w.objVedIdesentacion = &g;
    w.Mostrar();
    // Queued before the click on the sort button, which does not return until the modal dialog
    // closes. The steps run in the dialog's own event loop, where it is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<submission::F_ORDEN*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->cmd(3)->click();  // "<<"
        QListWidget* disponibles = d->lst(0);
        // The entry is looked up by its text, so the test does not depend on where the field
        // stands among the others.
        for (int i = 0; i < disponibles->count(); ++i)
            if (disponibles->item(i)->text() == u"Importe de los donativos"_qs) disponibles->setCurrentRow(i);
        d->cmd(0)->click();  // ">"
        d->cmdSalir()->click();
    });
    w.cmd(0)->click();
    EXPECT_EQ(w.lbl(0)->text(), u"Importe de los donativos"_qs);
    // Amounts are compared as numbers: as text, "1.234,50" would come before "50,00". The
    // declaration without an amount goes first.
    EXPECT_EQ(columna(&w, 0), (QStringList{u"G87654321"_qs, u"B11111111"_qs, u"Q22222222"_qs, u"F33333333"_qs,
                                           u"A12345674"_qs}));
    EXPECT_EQ(columna(&w, 4),
              (QStringList{QString(), u"50,00"_qs, u"60,00"_qs, u"99,99"_qs, u"1.234,50"_qs}));
    w.Descargar();
    sinCajas();
}

TEST_F(Seleccion, FilterBoxesStandSideBySideAtTheirWidths) {
    {
        // The fixture's manager has already loaded its configuration, so the changed rows are read
        // by a new manager below, with a settings file of its own. The block ends this use of the
        // database before that load.
        auto db = plat::jet::Database::open(e.bdl, false, false);
        db->execute(u"UPDATE PRESENTACION_COMBOS SET ANCHURA = 1200 WHERE NOMBRE = 'DESTINO'"_qs);
        db->execute(u"UPDATE PRESENTACION_COMBOS SET ANCHURA = 1500 WHERE NOMBRE = 'PROVINCIA'"_qs);
        db->execute(
            u"INSERT INTO PRESENTACION_COMBOS VALUES ('NIF', 'NIF', 'IFZ', 'NIF', 'NIF', 'N', 900, 3)"_qs);
    }
    clsVedIdesentacion h;
    e.configurar(h);
    h.strFicConfiguracion = e.copia.path() + u"/tres.ini"_qs;
    ASSERT_TRUE(h.booCargarConfiguracion(e.bdl));
    F_SELECCION w;
    w.objVedIdesentacion = &h;
    w.Mostrar();
    ASSERT_EQ(w.intNumeroFiltros(), 3);
    // Positions and widths are in twips, with a gap of 100 between boxes: 180 + 1200 + 100 = 1480
    // and 1480 + 1500 + 100 = 3080.
    const int32_t izquierdas[] = {180, 1480, 3080}, anchos[] = {1200, 1500, 900};
    for (int i = 0; i < 3; ++i) {
        const dialogs::RectTwips r = dialogs::geometria(w.cboSeleccion(i));
        EXPECT_EQ(r.left, izquierdas[i]) << i;
        EXPECT_EQ(r.width, anchos[i]) << i;
        EXPECT_EQ(r.top, 480) << i;
        if (i > 0) {
            EXPECT_EQ(dialogs::geometria(w.lblCombo(i)).left, izquierdas[i]) << i;
        }
        EXPECT_EQ(dialogs::geometria(w.lblCombo(i)).top, 240) << i;
    }
    EXPECT_EQ(w.lblCombo(2)->text(), u"NIF"_qs);
    EXPECT_EQ(w.cboSeleccion(2)->currentIndex(), -1) << "no all entry and no value chosen";
    // The Tab key has to follow the boxes from left to right.
    EXPECT_EQ(w.cboSeleccion(0)->nextInFocusChain(), w.cboSeleccion(1));
    w.Descargar();
    h.Cerrar();
}

TEST_F(Seleccion, LooksRightInBothLanguages) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        clsVedIdesentacion h;
        e.configurar(h, idioma);
        ASSERT_TRUE(h.booCargarConfiguracion(e.bdl));
        F_SELECCION w;
        w.objVedIdesentacion = &h;
        w.Mostrar();
        // Lets pending layout and paint events run before captions are measured and the picture is
        // taken.
        QCoreApplication::processEvents();
        seleccionar(&w, {1, 3});
        tessal_test::expectCaptionsFit(&w, idioma);
        tessal_test::saveScreenshot(&w, u"F_SELECCION_"_qs + idioma);
        // Stretched, the list and the buttons follow the window's edges.
        const int32_t antes = dialogs::geometria(w.cmd(4)).left;
        w.resize(w.width() + 150, w.height() + 60);
        QCoreApplication::processEvents();
        // The window grows in pixels but the position is in twips, at 15 to the pixel: 150 pixels
        // move the exit button by 2250.
        EXPECT_EQ(dialogs::geometria(w.cmd(4)).left, antes + 150 * 15);
        // The window goes before its manager in both rounds, since it still refers to h while it
        // unloads.
        w.Descargar();
        h.Cerrar();
    }
    sinCajas();
}

}  // namespace
