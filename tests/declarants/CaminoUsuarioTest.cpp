// What a user of the program does first: in the main window, the presenter
// and then a declarant entered through its list, and both found again after
// the program starts anew on the same working folder.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>

#include "declarants/Entorno.h"
#include "declarants/F_DECLARANTE.h"
#include "declarants/F_DECLARANTE_LISTA.h"
#include "declarants/F_PRESENTADOR.h"
#include "declarants/Proveedores.h"
#include "declarants/Teclado.h"
#include "list_control/ctrlLista.h"
#include "screens/Proveedores.h"
#include "shell/Mdi.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/VarGlobal.h"
#include "support/Look.h"

namespace {

using namespace declarants_test;
using declarants::F_DECLARANTE;
using declarants::F_DECLARANTE_LISTA;

// Holds one main window at a time in mdi: arrancar creates and shows it, rearrancar replaces it. A
// pointer taken from the old window, such as the result of lista(), is dead after rearrancar and
// has to be fetched again.
class CaminoUsuario : public Entorno {
  protected:
    void SetUp() override {
        Entorno::SetUp();
        declarants::RegistrarProveedores();
        // The start-up notice of the main window is read and closed.
        QObject::connect(&escudo, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == u"F_ESCUDO" && w->isVisible()) w->close();
        });
        // The timer repeats every 20 ms while the fixture lives, so a notice shown by the second
        // start in rearrancar is closed as well. isVisible passes over one that is already closed.
        escudo.start(20);
    }
    void TearDown() override {
        // The window goes before the providers are emptied. Emptying them matters because a test
        // may register a lambda that refers to its own local variables.
        mdi.reset();
        shell::proveedores() = {};
    }
    void arrancar() {
        mdi = std::make_unique<shell::Mdi>();
        // The size of a maximised window on a common screen, as a user has it.
        mdi->resize(1024, 768);
        mdi->show();
        QApplication::processEvents();
    }
    // The program ends and starts again on the same folders.
    void rearrancar() {
        // Child windows go first, then the main window, and only then the shared objects. The
        // screen manager is made anew before booCargarGestores runs, and the new main window comes
        // last, when the managers are loaded.
        mdi->AreaMdi()->closeAllSubWindows();
        QApplication::processEvents();
        mdi.reset();
        shell::Tessal_MAIN::LiberarObjetos();
        shell::gobjGestorPantallas = std::make_shared<screens::clsGestorPantallas>();
        ASSERT_TRUE(shell::Tessal_MAIN::booCargarGestores(nullptr));
        arrancar();
    }
    // Gives null when no child window holds the list, which the tests read as the list being
    // closed.
    F_DECLARANTE_LISTA* lista() {
        const auto hijas = mdi->AreaMdi()->subWindowList();
        for (QMdiSubWindow* h : hijas)
            if (auto* l = qobject_cast<F_DECLARANTE_LISTA*>(h->widget())) return l;
        return nullptr;
    }
    void llenar(declarants::VentanaPersona& v, const std::vector<std::pair<int, QString>>& cajas) {
        for (const auto& [i, texto] : cajas) {
            escribir(v.txt(i), texto);
            // The cursor moves to box 0, or to box 1 when box 0 was just filled, so the box that
            // received the text is left each time.
            irA(v.txt(i == 0 ? 1 : 0));
        }
    }

    QTimer escudo;
    std::unique_ptr<shell::Mdi> mdi;
};

TEST_F(CaminoUsuario, APresenterAndADeclarantEnteredAreListedAfterARestart) {
    arrancar();
    ASSERT_TRUE(mdi->Menu(u"MnuRet"_qs, 1)->isEnabled());
    ASSERT_TRUE(mdi->Menu(u"MnuPresentador"_qs)->isEnabled());

    // No presenter yet: the declarants command asks for one first.
    alAbrirse<declarants::F_PRESENTADOR>([this](declarants::F_PRESENTADOR& p) {
        // This runs while MnuRet_Click is still busy with the presenter window, so it is
        // registered before the command, and the checks can follow the command directly.
        activar(&p);
        llenar(p, {{0, kNifPersona}, {1, u"GARCIA LOPEZ ANA"_qs}, {2, u"CL"_qs}, {3, u"MAYOR"_qs},
                   {9, u"ORVELDA"_qs}, {10, u"ORVELDIA"_qs}, {11, u"53001"_qs}});
        p.opt(0)->click();
        llenar(p, {{14, u"944111111"_qs}});
        p.cmd(0)->click();
        // Still active after the accept button means that the entry was refused. The boxes shown
        // go into the failure text, and cmd(1) then closes the window so that the test can go on.
        if (p.booActivo) {
            ADD_FAILURE() << cajas().join(u'|').toStdString();
            p.cmd(1)->click();
        }
    });
    mdi->MnuRet_Click(1);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 22)});
    EXPECT_EQ(filas(u"SELECT NIF FROM PRESENTADOR"_qs), QStringList{kNifPersona});

    // The list opens maximised in the workspace and keeps the main menu out of reach.
    mdi->MnuRet_Click(1);
    F_DECLARANTE_LISTA* l = lista();
    ASSERT_TRUE(l);
    QApplication::processEvents();
    EXPECT_TRUE(l->parentWidget()->isMaximized());
    EXPECT_FALSE(mdi->menuBar()->isEnabled());
    int hijasDuranteLaEdicion = 0;
    QObject::connect(l, &F_DECLARANTE_LISTA::EdicionAbierta, l, [&](F_DECLARANTE* v) {
        // Counted while the entry window is open, since it is gone once the click on l->cmd(0)
        // returns: 2 here, the list and the entry, and 1 afterwards.
        hijasDuranteLaEdicion = mdi->AreaMdi()->subWindowList().size();
        activar(v);
        llenar(*v, {{0, kNifAsociacion}, {1, u"AMIGOS DEL MUSEO"_qs}, {2, u"CL"_qs}, {3, u"MAYOR"_qs},
                    {9, u"ORVELDA"_qs}, {10, u"ORVELDIA"_qs}, {11, u"53001"_qs}, {13, u"GARCIA LOPEZ ANA"_qs},
                    {14, u"944000000"_qs}, {12, u"MARTIN SOLA EVA"_qs}, {15, u"PRESIDENTA"_qs}});
        tessal_test::saveScreenshot(mdi.get(), u"MDI_F_DECLARANTE"_qs);
        v->cmd(0)->click();
        if (v->booActivo) {
            ADD_FAILURE() << cajas().join(u'|').toStdString();
            v->cmd(1)->click();
        }
    });
    l->cmd(0)->click();
    EXPECT_EQ(hijasDuranteLaEdicion, 2) << "the entry window is a child of the workspace too";
    EXPECT_EQ(mdi->AreaMdi()->subWindowList().size(), 1);
    EXPECT_EQ(l->grdDeclarantes->lngNumRegistros(), 1);
    tessal_test::saveScreenshot(mdi.get(), u"MDI_F_DECLARANTE_LISTA"_qs);
    l->cmd(4)->click();
    QApplication::processEvents();
    EXPECT_FALSE(lista());
    EXPECT_TRUE(mdi->menuBar()->isEnabled());
    sinCajas();

    rearrancar();
    mdi->MnuRet_Click(1);
    // l pointed into the main window that rearrancar destroyed, so it is taken again before use.
    l = lista();
    ASSERT_TRUE(l);
    ASSERT_EQ(l->grdDeclarantes->lngNumRegistros(), 1);
    // No row was clicked: the list selects its single row on opening.
    EXPECT_EQ(l->grdDeclarantes->colElementoSeleccionado()->item(u"C020_NOMBRE"_qs), u"AMIGOS DEL MUSEO");
    sinCajas();
}

// The donor list of another subsystem, as the main window shows it.
class DonantesVistos : public QWidget, public shell::IListaDonantes {
  public:
    QWidget* Ventana() override { return this; }
};

TEST_F(CaminoUsuario, TheDonorsCommandLeavesTheListForTheDonorsUnderTheLock) {
    grabarPresentador(kNifSociedad, u"ASESORES SL"_qs);
    grabarDeclarante(kNifAsociacion, u"AMIGOS"_qs);
    DonantesVistos* donantes = nullptr;
    // The returned pointer hands over ownership. donantes only watches the widget, and if it
    // stayed null the provider was not called.
    shell::proveedores().listaDonantes = [&] {
        auto d = std::make_unique<DonantesVistos>();
        donantes = d.get();
        return d;
    };
    arrancar();
    mdi->MnuRet_Click(1);
    ASSERT_TRUE(lista());
    EXPECT_TRUE(lista()->cmd(6)->isEnabled());
    lista()->cmd(6)->click();
    QApplication::processEvents();
    EXPECT_FALSE(lista()) << "the declarant list closes";
    ASSERT_TRUE(donantes);
    EXPECT_EQ(donantes->Datos.count(), 2);
    EXPECT_EQ(texto(u"DECLARANTE"_qs, u"NIF"_qs, *donantes->Datos.item(u"DECLARANTE"_qs)), kNifAsociacion);
    // The list has closed, yet the lock on its declarant stays, and it is the only one.
    EXPECT_EQ(bloqueos(), QStringList{u"DECLARANTE|"_qs + kNifAsociacion}) << "held while the donors are open";
    // Reopened from the donor list: this workstation's declarant locks go.
    mdi->ListaDeclarantes(donantes->Datos.item(u"DECLARANTE"_qs), true);
    // Checked before events are processed: the locks are released within the ListaDeclarantes call
    // itself.
    EXPECT_TRUE(bloqueos().isEmpty());
    QApplication::processEvents();
    ASSERT_TRUE(lista());
    EXPECT_EQ(lista()->grdDeclarantes->colElementoSeleccionado()->item(u"C010_NIF"_qs), kNifAsociacion);
    sinCajas();
}

}  // namespace
