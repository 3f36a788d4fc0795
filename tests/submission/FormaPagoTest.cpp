// The payment-form notice, its change dialog with the account check, and the
// payment letter warning.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "dialogs/Controles.h"
#include "submission/F_AVISOFORMAPAGO.h"
#include "submission/F_CAMBIARFP.h"
#include "submission/F_CARTAPAGO.h"
#include "submission/clsVedIdesentacion.h"
#include "support/ConMensajes.h"
#include "support/Look.h"

namespace {

using submission::F_AVISOFORMAPAGO;
using submission::F_CAMBIARFP;
using submission::F_CARTAPAGO;

// Stands in for the bank data store. It counts the calls to boomem_bas and answers with booGrabar,
// so a test can make storing fail. The values handed over stay readable in the inherited string
// members until the next store overwrites them.
struct Banco : submission::IGrabDatosBanco {
    int veces = 0;
    bool booGrabar = true;
    bool boomem_bas() override {
        ++veces;
        return booGrabar;
    }
};

// Runs the steps on the dialog that is modal when the event loop next runs.
template <class D>
void alMostrarse(std::function<void(D&)> pasos) {
    // The timer has to be queued before the dialog is shown, because showing it blocks until it
    // closes; the zero delay lets the steps run inside the dialog's own event loop. The steps are
    // copied into the timer's lambda since they outlive this call.
    QTimer::singleShot(0, [pasos] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        // A failed assertion leaves just this lambda, so the steps never run on a null pointer
        // when no modal window, or one of another type, is active.
        ASSERT_TRUE(d);
        pasos(*d);
        // Ends the modal loop when the steps left the dialog open, as after a rejected account;
        // otherwise the test would hang in Mostrar.
        if (d->isVisible()) d->done(0);
    });
}

class FormaPago : public tessal_test::ConMensajes {
  protected:
    // The manager and the fixture share one store object, which lets a test read through banco
    // what a dialog wrote through g.
    void SetUp() override { g.objGrabDatosBanco = banco; }
    void rellenar(F_CAMBIARFP& d, const char* entidad, const char* sucursal, const char* dc,
                  const char* cuenta) {
        const char* partes[] = {entidad, sucursal, dc, cuenta};
        for (int i = 0; i < 4; ++i) {
            d.txt(i)->clear();
            // Real key events pass through the boxes' input filtering, which setting the text
            // directly could bypass. The boxes must be enabled, so direct debit has to be selected
            // first.
            QTest::keyClicks(d.txt(i), QString::fromLatin1(partes[i]));
        }
    }
    submission::clsVedIdesentacion g;
    std::shared_ptr<Banco> banco = std::make_shared<Banco>();
};

TEST_F(FormaPago, TheChangeDialogChecksTheAccountBeforeStoringIt) {
    struct Caso {
        const char* entidad;
        const char* sucursal;
        const char* dc;
        const char* cuenta;
        bool valida;
    };
    // The check digits follow the usual weighted sum modulo 11. Digits 0021000418 with weights
    // 1,2,4,8,5,10,9,7,3,6 sum to 95, remainder 7, and 11 - 7 = 4; account 0200051332 sums to 105,
    // remainder 6, giving 5. Hence 45 passes and 46 fails. The short row pads to 0049, 0001 and
    // 0000000001: sums 116 and 6 both leave 6, giving 55.
    const Caso casos[] = {
        {"", "", "", "", false},
        {"0000", "0418", "45", "0200051332", false},
        {"2100", "0418", "46", "0200051332", false},
        {"2100", "0418", "45", "0000000000", false},
        {"49", "1", "55", "1", true},  // padded for the check, stored as typed
        {"2100", "0418", "45", "0200051332", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.entidad) + "-" + c.cuenta);
        F_CAMBIARFP d;
        d.objVedIdesentacion = &g;
        d.booDomiciliacion = true;
        d.strNif = u"A12345674"_qs;
        // The store outlives each row, so its counter starts again here.
        banco->veces = 0;
        alMostrarse<F_CAMBIARFP>([&](F_CAMBIARFP& v) {
            rellenar(v, c.entidad, c.sucursal, c.dc, c.cuenta);
            v.cmd(0)->click();
            EXPECT_EQ(v.isVisible(), !c.valida);
            if (!c.valida) {
                // One message is expected for each rejected row, with nothing carried over from
                // the row before.
                EXPECT_EQ(cajas(), QStringList{u"Orveldia: Datos Bancarios Incorrectos"_qs});
                EXPECT_EQ(v.txt(3)->text(), QString::fromLatin1(c.cuenta)) << "kept for correcting";
            }
        });
        d.Mostrar();
        EXPECT_EQ(d.booAceptar, c.valida);
        // A rejected account must not reach the store at all, and an accepted one is stored
        // exactly once.
        EXPECT_EQ(banco->veces, c.valida ? 1 : 0);
        if (c.valida) {
            EXPECT_EQ(banco->strEntidad, QString::fromLatin1(c.entidad));
            EXPECT_EQ(banco->strCuenta, QString::fromLatin1(c.cuenta));
            EXPECT_EQ(banco->strNif, u"A12345674"_qs);
            EXPECT_EQ(banco->strIdioma, u"C"_qs);
        }
    }
    sinCajas();
}

// Follows one dialog object through three showings: accepting a letter, a refused store, and
// read-only mode.
TEST_F(FormaPago, APaymentLetterEmptiesTheAccountAndIsNotChecked) {
    F_CAMBIARFP d;
    d.objVedIdesentacion = &g;
    d.booDomiciliacion = false;
    d.strEntidad = u"2100"_qs;
    d.strCuenta = u"0200051332"_qs;
    alMostrarse<F_CAMBIARFP>([&](F_CAMBIARFP& v) {
        EXPECT_TRUE(v.opt(1)->isChecked());
        EXPECT_EQ(v.txt(0)->text(), u"2100"_qs) << "stored parts shown in disabled boxes";
        EXPECT_FALSE(v.txt(0)->isEnabled());
        // Letters are refused, and the account takes ten digits at most.
        v.opt(0)->click();
        EXPECT_TRUE(v.txt(0)->isEnabled());
        // The typed strings mix in characters that must be dropped: "2a1x0" leaves 210, "4.5"
        // leaves 45, and the eleventh digit of the account, 9, is lost.
        rellenar(v, "2a1x0", "04b18", "4.5", "02000513329");
        EXPECT_EQ(v.txt(0)->text(), u"210"_qs);
        EXPECT_EQ(v.txt(2)->text(), u"45"_qs);
        EXPECT_EQ(v.txt(3)->text(), u"0200051332"_qs);
        v.opt(1)->click();
        EXPECT_EQ(v.txt(3)->text(), QString());
        v.opt(0)->click();
        EXPECT_EQ(v.txt(3)->text(), QString()) << "back to direct debit: empty and enabled";
        EXPECT_TRUE(v.txt(3)->isEnabled());
        // The letter is selected again before accepting, since an empty account under direct debit
        // would be rejected, as the first row of the account test shows.
        v.opt(1)->click();
        v.cmd(0)->click();
    });
    d.Mostrar();
    EXPECT_TRUE(d.booAceptar);
    EXPECT_FALSE(d.booDomiciliacion);
    EXPECT_EQ(banco->strEntidad, QString());
    EXPECT_EQ(banco->strCuenta, QString());

    // The store refuses: the dialog stays open until cancelled.
    banco->booGrabar = false;
    alMostrarse<F_CAMBIARFP>([&](F_CAMBIARFP& v) {
        v.cmd(0)->click();
        EXPECT_TRUE(v.isVisible());
        v.cmd(1)->click();
    });
    // booAceptar was true after the first showing, so this also proves that cancelling does not
    // leave the old answer behind.
    d.Mostrar();
    EXPECT_FALSE(d.booAceptar);

    // Read-only: only Cancel.
    d.BooDeshabilitado = true;
    alMostrarse<F_CAMBIARFP>([&](F_CAMBIARFP& v) {
        EXPECT_FALSE(v.fra()->isEnabled());
        EXPECT_FALSE(v.cmd(0)->isEnabled());
        EXPECT_TRUE(v.cmd(1)->isEnabled());
        // Escape normally rejects a QDialog; here it must have no effect.
        QTest::keyClick(&v, Qt::Key_Escape);
        EXPECT_TRUE(v.isVisible()) << "only its buttons close it";
        v.cmd(1)->click();
    });
    d.Mostrar();
    // No message at all: the letter passed with an empty account, and the refused store raised no
    // box here either.
    sinCajas();
}

TEST_F(FormaPago, WithoutABankDataObjectEachMemberSaysSoAndTheDialogStaysOpen) {
    g.objGrabDatosBanco.reset();
    F_CAMBIARFP d;
    d.objVedIdesentacion = &g;
    alMostrarse<F_CAMBIARFP>([&](F_CAMBIARFP& v) {
        v.cmd(0)->click();
        EXPECT_TRUE(v.isVisible());
        v.cmd(1)->click();
    });
    d.Mostrar();
    EXPECT_FALSE(d.booAceptar);
    // Seven boxes with the same title show that one click carries on past each failed access
    // instead of stopping at the first.
    EXPECT_EQ(titulos(), QStringList(7, u"Clik Botón"_qs));
}

TEST_F(FormaPago, TheNoticeShowsThePaymentFormAndTakesBackAChange) {
    // A reference to the manager's own notice, so the fields set here are what it shows, and its
    // results can be read after it closes.
    F_AVISOFORMAPAGO& n = *g.frmAvisoCartaPago();
    n.objVedIdesentacion = &g;
    n.booDomiciliacion = true;
    // The stray spaces here and in the account must be gone from the joined text checked below.
    n.strEntidad = u" 2100"_qs;
    n.strSucursal = u"0418"_qs;
    n.strDC = u"45"_qs;
    n.strCuenta = u"0200051332 "_qs;
    n.strNif = u"A12345674"_qs;
    QWidget llamante;
    llamante.show();
    alMostrarse<F_AVISOFORMAPAGO>([&](F_AVISOFORMAPAGO& v) {
        EXPECT_FALSE(llamante.isVisible());
        EXPECT_EQ(v.lblFormaPago()->text(), u"Domiciliación"_qs);
        EXPECT_EQ(v.lblCuenta()->text(), u"2100-0418-45-0200051332"_qs);
        EXPECT_FALSE(v.lblNota()->isVisible());
        // A payment letter chosen in the change dialog, then the notice cancelled.
        alMostrarse<F_CAMBIARFP>([](F_CAMBIARFP& c) {
            EXPECT_TRUE(c.opt(0)->isChecked());
            QStringList rotulos;
            for (const QLabel* l : c.findChildren<QLabel*>()) rotulos << l->text();
            EXPECT_TRUE(rotulos.contains(u"Numero de Cuenta"_qs)) << rotulos.join(u'|').toStdString();
            c.opt(1)->click();
            c.cmd(0)->click();
        });
        // The steps for the change dialog are queued before this click, because the click returns
        // only once that dialog has closed. The lines after it therefore see the refreshed notice.
        v.cmd(1)->click();
        EXPECT_EQ(v.lblFormaPago()->text(), u"Carta de Pago"_qs);
        EXPECT_TRUE(v.lblNota()->isVisible());
        EXPECT_FALSE(v.lblCuenta()->isVisible());
        tessal_test::expectCaptionsFit(&v, u"C"_qs);
        tessal_test::saveScreenshot(&v, u"F_AVISOFORMAPAGO_C"_qs);
        v.cmd(2)->click();
    });
    g.MostrarFormularioAvisoCartaPago(&llamante);
    EXPECT_TRUE(llamante.isVisible());
    // Cancelling the notice does not undo the change: booAceptar is false, yet the new payment
    // form is kept and reported as modified.
    EXPECT_TRUE(n.booModificado);
    EXPECT_FALSE(n.booAceptar);
    EXPECT_FALSE(n.booDomiciliacion);
    EXPECT_EQ(banco->veces, 1) << "the change was stored already";

    g.strIdioma = u"E"_qs;
    n.booNoCambiarFP = true;
    alMostrarse<F_AVISOFORMAPAGO>([](F_AVISOFORMAPAGO& v) {
        EXPECT_FALSE(v.cmd(1)->isEnabled());
        EXPECT_EQ(v.windowTitle(), u"Ordainketa Mota"_qs);
        tessal_test::expectCaptionsFit(&v, u"E"_qs);
        tessal_test::saveScreenshot(&v, u"F_AVISOFORMAPAGO_E"_qs);
        v.cmd(0)->click();
    });
    // Showing the notice must also work without a calling window to hide and restore.
    g.MostrarFormularioAvisoCartaPago(nullptr);
    EXPECT_TRUE(n.booAceptar);

    // The manager's own change dialog in Basque.
    alMostrarse<F_CAMBIARFP>([](F_CAMBIARFP& c) {
        EXPECT_EQ(c.opt(0)->text(), u"Helbideratxea"_qs);
        tessal_test::expectCaptionsFit(&c, u"E"_qs);
        tessal_test::saveScreenshot(&c, u"F_CAMBIARFP_E"_qs);
        c.cmd(1)->click();
    });
    g.frmCambiarFP()->objVedIdesentacion = &g;
    g.MostrarFormularioCambiarFP();
    sinCajas();
}

TEST_F(FormaPago, TheLetterWarningListsItsDeclarationsAndGrowsWithThem) {
    // Each entry is a pair whose order matters: description first, then identifier.
    auto entrada = [](const char* des, const char* id) {
        auto e = plat::newCollection<QString>();
        e->add(QString::fromUtf8(des));
        e->add(QString::fromUtf8(id));
        return e;
    };
    F_CARTAPAGO uno;
    uno.strIdioma = u"C"_qs;
    uno.colMensajes.add(entrada("ASOCIACIÓN CULTURAL", "A12345674"));
    alMostrarse<F_CARTAPAGO>([](F_CARTAPAGO& v) {
        EXPECT_TRUE(v.cmd(2)->isVisible());
        EXPECT_EQ(v.cmd(2)->text(), u"Si a &Todo"_qs);
        tessal_test::expectCaptionsFit(&v, u"C"_qs);
        v.cmd(2)->click();
    });
    uno.Mostrar();
    EXPECT_EQ(uno.intBoton(), 2);
    // The height with a single entry is the baseline for measuring how much the longer list adds.
    const int altoUno = uno.height();

    F_CARTAPAGO tres;  // no language: Basque
    // This flag takes away the "yes to all" button, although the list holds three entries.
    tres.booSiUnica = true;
    for (const char* id : {"A12345674", "B11111111", "F33333333"})
        tres.colMensajes.add(entrada("ENTIDAD", id));
    alMostrarse<F_CARTAPAGO>([&](F_CARTAPAGO& v) {
        EXPECT_FALSE(v.cmd(2)->isVisible());
        EXPECT_EQ(v.cmd(0)->text(), u"&Bai"_qs);
        EXPECT_EQ(v.lblIdentificador(2)->text(), u"F33333333"_qs);
        // One row takes a label's height plus a gap. Three entries add two rows to the one-entry
        // window, so with a step of 23 pixels the third label and the window's extra height would
        // both be 46, give or take 2 for rounding.
        const int paso = v.lblDescripcion(0)->height() + dialogs::pixels(50);
        EXPECT_NEAR(v.lblDescripcion(2)->y() - v.lblDescripcion(0)->y(), 2 * paso, 2);
        EXPECT_NEAR(v.height() - altoUno, 2 * paso, 2);
        EXPECT_GE(v.fraAviso()->y(), v.fraLista()->geometry().bottom());
        tessal_test::expectCaptionsFit(&v, u"E"_qs);
        tessal_test::saveScreenshot(&v, u"F_CARTAPAGO_E"_qs);
        v.cmd(1)->click();
    });
    tres.Mostrar();
    // intBoton gives the index of the button pressed: 1 here, 2 in the first window.
    EXPECT_EQ(tres.intBoton(), 1);
    sinCajas();
}

}  // namespace
