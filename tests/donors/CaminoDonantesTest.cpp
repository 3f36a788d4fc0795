// What a user does with the donors of a declarant in the main window: from
// the declarant list to its donors, a donor added, changed and deleted, and
// back to the declarant list on the same declarant.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "declarants/F_DECLARANTE_LISTA.h"
#include "declarants/Proveedores.h"
#include "declarants/Teclado.h"
#include "donors/Donantes.h"
#include "donors/F_DONANTE.h"
#include "donors/F_DONANTE_LISTA.h"
#include "donors/F_PROCESODON.h"
#include "donors/Proveedores.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "screens/Proveedores.h"
#include "shell/Mdi.h"
#include "support/Look.h"

namespace {

using namespace donors_test;
using donors::F_DONANTE;
using donors::F_DONANTE_LISTA;

// Runs the real main window over the stored declarant, with the window providers of declarants and
// donors registered. The tests press the windows' own buttons and then look at the child windows,
// the table rows and the locks.
class CaminoDonantes : public Donantes {
  protected:
    void SetUp() override {
        Donantes::SetUp();
        declarants::RegistrarProveedores();
        donors::RegistrarProveedores();
        // The lambda captures nothing and looks the widgets up afresh on each tick, so it holds no
        // pointer to a window that may already be gone.
        QObject::connect(&escudo, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == u"F_ESCUDO" && w->isVisible()) w->close();
        });
        // Started before the main window exists, so that an F_ESCUDO window shown at any later
        // point is closed as soon as events run, within about 20 ms.
        escudo.start(20);
        mdi = std::make_unique<shell::Mdi>();
        // The size of a maximised window on a common screen, as a user has it.
        mdi->resize(1024, 768);
        mdi->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The main window goes first, while the providers and the environment its child windows
        // were opened with are still there.
        mdi.reset();
        // The providers are global: left in place they would carry over into the next test.
        shell::proveedores() = {};
        Donantes::TearDown();
    }
    template <class V>
    V* hija() {
        // Gives the first child window of type V, or null. The tests use the null to check that a
        // window has closed.
        for (QMdiSubWindow* h : mdi->AreaMdi()->subWindowList())
            if (auto* v = qobject_cast<V*>(h->widget())) return v;
        return nullptr;
    }
    // The user's work in the entry window the list opens next.
    void enLaEdicion(F_DONANTE_LISTA* l, std::function<void(F_DONANTE&)> usuario) {
        // Drops the script of the previous call, which would otherwise run again on the next entry
        // window. On the first call there is no connection yet and this does nothing.
        QObject::disconnect(conexion);
        // The script is captured by value because it runs later, from inside the click that makes
        // the list open its entry window.
        conexion = QObject::connect(l, &F_DONANTE_LISTA::EdicionAbierta, l, [this, usuario](F_DONANTE* v) {
            EXPECT_EQ(mdi->AreaMdi()->subWindowList().size(), 2) << "the entry window is a child too";
            activar(v);
            usuario(*v);
            // Still active after the script means that the entry was not accepted: the boxes shown
            // go into the failure, and button 1 is pressed so that the window does not stay open.
            if (v->booActivo) {
                ADD_FAILURE() << cajas().join(u'|').toStdString();
                v->cmd(1)->click();
            }
        });
    }
    // Moving on to another field matters as much as the text: the field is left as a user leaves
    // it, so what the window does on leaving it takes place.
    void teclear(F_DONANTE& v, int i, const QString& texto, int siguiente) {
        escribir(v.txt(i), texto);
        irA(v.txt(siguiente));
    }

    QTimer escudo;
    std::unique_ptr<shell::Mdi> mdi;
    QMetaObject::Connection conexion;
};

TEST_F(CaminoDonantes, ADonorIsAddedChangedAndDeletedFromTheDeclarantList) {
    mdi->MnuRet_Click(1);
    auto* declarantes = hija<declarants::F_DECLARANTE_LISTA>();
    ASSERT_TRUE(declarantes);
    ASSERT_TRUE(declarantes->cmd(6)->isEnabled());
    // Changes the declarant list for the donor list of the selected declarant. The old list is
    // gone once events have run, so its pointer must not be used after this.
    declarantes->cmd(6)->click();
    QApplication::processEvents();
    EXPECT_FALSE(hija<declarants::F_DECLARANTE_LISTA>());
    auto* l = hija<F_DONANTE_LISTA>();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->parentWidget()->isMaximized());
    EXPECT_FALSE(mdi->menuBar()->isEnabled()) << "the main menu is out of reach";
    // The declarant stays locked for as long as its donors are open; the lock is checked to be
    // gone after the way back.
    EXPECT_EQ(bloqueos(), QStringList{u"DECLARANTE|"_qs + kNifAsociacion});

    // Must be set up before the click below, as the whole entry happens within that click.
    enLaEdicion(l, [this](F_DONANTE& v) {
        teclear(v, 0, kNifPersona, 1);
        teclear(v, 1, u"GARCIA LOPEZ EVA"_qs, 3);
        teclear(v, 3, u"ORVELDA"_qs, 5);
        teclear(v, 5, u"F"_qs, 7);
        // Goes back to field 1 so that the amount, the last field filled in, is left too before
        // the donor is accepted.
        teclear(v, 7, u"150,25"_qs, 1);
        v.chkDonacion(0)->click();
        tessal_test::saveScreenshot(mdi.get(), u"MDI_F_DONANTE"_qs);
        v.cmd(0)->click();
    });
    l->cmd(0)->click();
    EXPECT_EQ(mdi->AreaMdi()->subWindowList().size(), 1);
    ASSERT_EQ(l->grdDonantes->lngNumRegistros(), 1);
    EXPECT_FALSE(l->grdDonantes->grdSelec->isVisible()) << "as the list was opened: no selection grid";
    EXPECT_FALSE(mdi->menuBar()->isEnabled()) << "the list is active again, the main menu out of reach";
    tessal_test::saveScreenshot(mdi.get(), u"MDI_F_DONANTE_LISTA"_qs);

    enLaEdicion(l, [this](F_DONANTE& v) {
        EXPECT_EQ(v.txt(7)->Text(), u"150,25");
        teclear(v, 7, u"200"_qs, 1);
        v.cmd(0)->click();
    });
    l->cmd(1)->click();
    EXPECT_EQ(filas(u"SELECT DON_DIN FROM DONANTE"_qs), QStringList{u"200"_qs});

    // The answer is queued beforehand because the question comes up during the click itself.
    msgs->scriptAnswer(plat::mb::Yes);
    l->cmd(2)->click();
    // Takes the question out of the recorded boxes, so that the closing check for no boxes does
    // not trip over it.
    cajas();
    EXPECT_EQ(l->grdDonantes->lngNumRegistros(), 0);
    EXPECT_TRUE(filas(u"SELECT COD_DON FROM DONANTE"_qs).isEmpty());

    l->cmd(4)->click();
    QApplication::processEvents();
    EXPECT_FALSE(hija<F_DONANTE_LISTA>());
    EXPECT_TRUE(bloqueos().isEmpty());
    declarantes = hija<declarants::F_DECLARANTE_LISTA>();
    ASSERT_TRUE(declarantes);
    QApplication::processEvents();
    EXPECT_EQ(declarantes->grdDeclarantes->colElementoSeleccionado()->item(u"C010_NIF"_qs), kNifAsociacion);
    sinCajas();
}

// A certificate run's progress list over the donor list that started it:
// neither the focus going back to the opener's button (as when the main
// window is active again) nor the workspace's own switching brings the donor
// list in front while the list is open; once closed, the donor list is
// active again.
TEST_F(CaminoDonantes, TheCertificateProgressListStaysInFrontOfTheDonorList) {
    mdi->MnuRet_Click(1);
    auto* declarantes = hija<declarants::F_DECLARANTE_LISTA>();
    ASSERT_TRUE(declarantes);
    declarantes->cmd(6)->click();
    QApplication::processEvents();
    auto* l = hija<F_DONANTE_LISTA>();
    ASSERT_TRUE(l);
    auto progreso = std::make_unique<donors::F_PROCESODON>();
    progreso->Show();
    QApplication::processEvents();
    QMdiArea* area = mdi->AreaMdi();
    // Compares the widget inside the active child window, and is false when no child window is
    // active.
    const auto delante = [&] { return area->activeSubWindow() && area->activeSubWindow()->widget() == progreso.get(); };
    ASSERT_TRUE(delante());
    progreso->AgregarDonante(u"GARCIA LOPEZ EVA"_qs);
    for (const auto& usuario : std::vector<std::function<void()>>{
             [&] { l->cmd(5)->setFocus(); }, [&] { area->activatePreviousSubWindow(); },
             [&] { area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(l->parentWidget())); }}) {
        usuario();
        QApplication::processEvents();
        // The second pass gives work queued during the first its turn, so that a late change of
        // the active window would show in the check.
        QApplication::processEvents();
        EXPECT_TRUE(delante());
    }
    progreso->AsignarValidacion(true);
    progreso->FinValidacion();
    progreso->Cerrar();
    progreso.reset();
    // Without a running event loop, processEvents alone does not carry out deleteLater requests;
    // they are sent here so that the closed window is really gone before the active one is looked
    // at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_TRUE(area->activeSubWindow());
    EXPECT_EQ(area->activeSubWindow()->widget(), l);
    sinCajas();
}

}  // namespace
