// The presenter's entry window, opened by the main window's presenter
// command under its record lock, and driven offscreen.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QPushButton>

#include "declarants/Entorno.h"
#include "declarants/F_PRESENTADOR.h"
#include "declarants/Proveedores.h"
#include "declarants/Teclado.h"
#include "declarants/clsDeclarante.h"
#include "declarants/clsPresentador.h"
#include "screens/Proveedores.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "support/Look.h"

namespace {

using namespace declarants_test;
using declarants::F_PRESENTADOR;

const QString P = QStringLiteral("PRESENTADOR");

class VentanaPresentador : public Entorno {
  protected:
    void SetUp() override {
        Entorno::SetUp();
        declarants::RegistrarProveedores();
    }
    void TearDown() override {
        delete v;
        shell::proveedores() = {};
    }
    // A window on the stored presenter (a fresh one when none is stored).
    void abrir(const QString& idioma = u"C"_qs) {
        v = new F_PRESENTADOR;
        v->strIdioma = idioma;
        objects::InstanciaObjetoPtr p;
        declarants::clsPresentador().booBAS_MEM(p);
        v->Datos.add(p, P);
        activar(v);
    }
    common::ctlTextBox* t(int i) { return v->txt(i); }
    void teclear(int i, const QString& texto, int siguiente = -1) {
        escribir(t(i), texto);
        irA(t(siguiente >= 0 ? siguiente : i == 15 ? 0 : i + 1));
    }
    // What the user does in the presenter window that the command opens.
    void enLaVentana(std::function<void(F_PRESENTADOR&)> usuario) {
        alAbrirse<F_PRESENTADOR>([this, usuario](F_PRESENTADOR& f) {
            activar(&f);
            modal = f.isModal();
            usuario(f);
            if (f.booActivo) {
                ADD_FAILURE() << "the window is still open: " << cajas().join(u'|').toStdString();
                f.cmd(1)->click();
            }
        });
    }

    F_PRESENTADOR* v = nullptr;
    bool modal = false;
};

TEST_F(VentanaPresentador, ThePresenterCommandEntersANewPresenterAndReleasesTheLock) {
    enLaVentana([this](F_PRESENTADOR& f) {
        v = &f;
        EXPECT_TRUE(tieneFoco(t(0)));
        teclear(0, kNifPersona);
        teclear(1, u"garcia, lopez. ana"_qs);
        teclear(2, u"AV"_qs);
        teclear(3, u"GRAN VIA"_qs);
        teclear(9, u"ORVELDA"_qs);
        teclear(10, u"ORVELDIA"_qs);
        teclear(11, u"53002"_qs);
        f.opt(0)->click();
        EXPECT_EQ(t(1)->Text(), u"GARCIA LOPEZ ANA") << "a natural person's name is cleaned";
        EXPECT_EQ(t(13)->Text(), u"GARCIA LOPEZ ANA") << "the presenter is its own contact";
        teclear(14, u"944111111"_qs);
        f.cmd(0)->click();
        v = nullptr;
    });
    shell::Tessal_MAIN::DatosPresentador(u"C"_qs);
    EXPECT_TRUE(modal);
    sinCajas();
    EXPECT_EQ(filas(u"SELECT P.NIF, P.NOMBRE, R.TIPO_CONTACTO, R.NOM_CONTACTO, R.TEL_CONTACTO FROM PRESENTADOR R "
                    u"JOIN PERSONAS P ON P.NIF = R.NIF"_qs),
              QStringList{kNifPersona + u"|GARCIA LOPEZ ANA|P|GARCIA LOPEZ ANA|944111111"_qs});

    // Opened again on the stored presenter: locked while open, released by Cancel.
    QStringList vistos;
    enLaVentana([&](F_PRESENTADOR& f) {
        vistos = bloqueos();
        EXPECT_EQ(f.txt(0)->Text(), kNifPersona);
        f.cmd(1)->click();
    });
    shell::Tessal_MAIN::DatosPresentador(u"C"_qs);
    EXPECT_EQ(vistos, QStringList{u"PRESENTADOR|"_qs + kNifPersona});
    EXPECT_TRUE(bloqueos().isEmpty());

    // The close box is a cancel too.
    enLaVentana([](F_PRESENTADOR& f) { f.close(); });
    shell::Tessal_MAIN::DatosPresentador(u"C"_qs);
    EXPECT_TRUE(bloqueos().isEmpty());
    sinCajas();
}

TEST_F(VentanaPresentador, AFailedAcceptKeepsTheWindowAndTheLock) {
    grabarPresentador(kNifSociedad, u"ASESORES"_qs);
    ASSERT_TRUE(shell::gobjGestorRed->booBloquear(P, kNifSociedad));
    abrir();
    teclear(1, QString());
    v->cmd(0)->click();
    EXPECT_EQ(titulos(), QStringList{u"Orveldia"_qs});
    EXPECT_TRUE(v->booActivo);
    EXPECT_FALSE(v->DatosGrabados);
    EXPECT_TRUE(tieneFoco(t(1)));
    EXPECT_EQ(bloqueos(), QStringList{u"PRESENTADOR|"_qs + kNifSociedad});
    v->cmd(1)->click();
    EXPECT_TRUE(bloqueos().isEmpty());
}

TEST_F(VentanaPresentador, ANewNumberReplacesThePresenterAndTheMarkerIsRefused) {
    grabarPresentador(kNifSociedad, u"ASESORES"_qs);
    abrir();
    EXPECT_TRUE(tieneFoco(t(0))) << "a stored presenter starts on its number too";
    EXPECT_TRUE(t(0)->Enabled());

    teclear(0, u"x0000000t"_qs);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 71)});
    EXPECT_EQ(t(0)->Text(), kNifSociedad) << "the stored number is back";
    EXPECT_TRUE(tieneFoco(t(0)));

    // A stored declarant's number is offered, not refused.
    grabarDeclarante(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs);
    msgs->scriptAnswer(plat::mb::Yes);
    teclear(0, kNifAsociacion);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("CLS", 4)});
    EXPECT_EQ(t(1)->Text(), u"AMIGOS DEL MUSEO");
    EXPECT_TRUE(tieneFoco(t(13)));

    v->cmd(0)->click();
    sinCajas();
    EXPECT_FALSE(v->booActivo);
    EXPECT_EQ(filas(u"SELECT NIF FROM PRESENTADOR"_qs), QStringList{kNifAsociacion});
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM PERSONAS WHERE NIF = '%1'"_qs.arg(kNifSociedad)), QStringList{u"1"_qs});
}

TEST_F(VentanaPresentador, TheMarkerOnANewPresenterEmptiesTheBox) {
    abrir();
    teclear(0, u"X0000000T"_qs);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 71)});
    EXPECT_EQ(t(0)->Text(), QString());
}

TEST_F(VentanaPresentador, TheContactOptionsFillOrEmptyTheContact) {
    grabarPresentador(kNifSociedad, u"ASESORES SL"_qs);
    abrir();
    EXPECT_TRUE(v->opt(1)->isChecked());
    EXPECT_EQ(t(14)->Text(), u"944111111");
    v->opt(0)->click();
    EXPECT_EQ(t(13)->Text(), u"ASESORES SL");
    EXPECT_EQ(t(14)->Text(), QString());
    teclear(14, u"944222222"_qs);
    v->opt(1)->click();
    EXPECT_EQ(t(13)->Text(), QString());
    EXPECT_EQ(t(14)->Text(), QString());
    sinCajas();
}

// The name of the window's control that holds the focus ("txt(11)", "cmdL(0)" ...).
QString conFoco(QWidget* ventana) {
    for (QWidget* w = QApplication::focusWidget(); w && w != ventana; w = w->parentWidget())
        if (!w->objectName().isEmpty() && w->property("indice").isValid())
            return w->objectName() + u'(' + QString::number(w->property("indice").toInt()) + u')';
    return QString();
}

TEST_F(VentanaPresentador, TabFollowsTheAddressAndLeavesThePostcodeForTheContact) {
    abrir();
    irA(t(0));
    QStringList orden{conFoco(v)};
    for (int i = 0; i < 30 && orden.size() == i + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString c = conFoco(v);
        if (c != orden.first()) orden << c;
    }
    const QString visto = orden.join(u' ');
    // Each pick button comes right after the box it fills.
    EXPECT_TRUE(visto.contains(u"txt(2) cmdL(0) txt(3)"_qs)) << visto.toStdString();
    EXPECT_TRUE(visto.contains(u"txt(9) cmdL(1) txt(10) txt(11)"_qs)) << visto.toStdString();
    // From the postcode on to the contact, never back into the address.
    const qsizetype cp = orden.indexOf(u"txt(11)"_qs);
    ASSERT_GE(cp, 0) << visto.toStdString();
    ASSERT_LT(cp + 1, orden.size()) << visto.toStdString();
    EXPECT_TRUE(orden[cp + 1].startsWith(u"opt("_qs)) << visto.toStdString();
    sinCajas();
}

TEST_F(VentanaPresentador, CaptionsInBothLanguages) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(idioma);
        tessal_test::expectCaptionsFit(v, idioma);
        EXPECT_EQ(v->windowTitle(), idioma == u"C" ? u"Datos del presentador" : u"Aurkezlearen datuak");
        tessal_test::saveScreenshot(v, u"F_PRESENTADOR_"_qs + idioma);
        delete v;
        v = nullptr;
    }
    sinCajas();
}

}  // namespace
