/*
 * Tests clsManejadorControles, which adapts controls to the size of their window, keeps their
 * values in an INI file, and saves and restores their enabled states. Binding a window records its
 * design size; controls registered afterwards are recomputed from that size and their registered
 * geometry at each Resize. Values travel through CargarControlesConMemoria and
 * GuardarControlesConMemoria, by section and key. Measures are in twips, 15 to the pixel. A
 * control deleted after registration produces boxes while the others are still handled.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWidget>

#include "dialogs/Controles.h"
#include "dialogs/clsManejadorControles.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"
#include "support/TestSupport.h"

using dialogs::clsManejadorControles;
using dialogs::geometria;

namespace {

// The change is design size less current size, so it is positive when the window shrinks: 2000 -
// 600 / 2 = 1700. Halves go to the even number: 5 / 2 gives 998 and 7 / 2 gives 996. Negative
// results are returned as they are; it is Resize that declines to apply them.
TEST(DimensionAdaptada, RegisteredSizeLessTheChangeOverTheProportion) {
    struct Caso {
        int32_t registrado, cambio, proporcion, resultado;
    } casos[] = {
        {2000, 600, 1, 1400},  {2000, 600, 2, 1700}, {5000, 600, 1, 4400}, {2000, -600, 1, 2600},
        {5000, -600, 1, 5600}, {1000, 5, 2, 998},    {1000, 7, 2, 996},    {0, -300, 1, 300},
        {100, 300, 1, -200},   {100, -301, -2, -50}, {1000, 1, 3, 1000},
    };
    for (const auto& c : casos)
        EXPECT_EQ(clsManejadorControles::lngDimensionAdaptada(c.registrado, c.cambio, c.proporcion),
                  c.resultado)
            << c.registrado << " " << c.cambio << "/" << c.proporcion;
    // A zero proportion throws here; Resize turns such a failure into a box.
    EXPECT_THROW(clsManejadorControles::lngDimensionAdaptada(10, 5, 0), plat::Error);
}

class Manejador : public ::testing::Test {
  protected:
    void SetUp() override {
        // The design size is 9000 by 6000 twips, 600 by 400 pixels. Sizes used with this fixture
        // are multiples of 15, so converting to pixels and back loses nothing.
        ventana.resize(dialogs::pixels(9000), dialogs::pixels(6000));
        lista = new QFrame(&ventana);
        dialogs::nombrar(lista, QStringLiteral("lst"));
        dialogs::colocar(lista, 120, 5000, 3000, 2000);
        boton = new QPushButton(&ventana);
        dialogs::nombrar(boton, QStringLiteral("cmd"), 2);
        // Left 0 on purpose: it shows how a position that works out at 0 or less is treated.
        dialogs::colocar(boton, 0, 300, 1125, 465);
        m.strFicheroConfiguracion = dir.file(QStringLiteral("VENTANA.INI"));
    }
    // Resizes the window in twips, then calls Resize on m directly. Another manager of the same
    // window needs its own call.
    void tamano(int32_t ancho, int32_t alto) {
        ventana.resize(dialogs::pixels(ancho), dialogs::pixels(alto));
        m.Resize(&ventana);
    }
    tessal_test::TempFolder dir;
    QWidget ventana;
    // Owned by ventana, which deletes it together with its other children.
    QFrame* lista;
    QPushButton* boton;
    clsManejadorControles m;
    plat::ScopedRecordingMessages boxes;
};

TEST_F(Manejador, ConstructorNamesTheIniAfterTheComponent) {
    clsManejadorControles porDefecto;
    EXPECT_TRUE(porDefecto.strFicheroConfiguracion.endsWith(QStringLiteral("/Keldar_VEDIDE.INI")));
    clsManejadorControles programa(QStringLiteral("Tessal_2004"));
    EXPECT_TRUE(programa.strFicheroConfiguracion.endsWith(QStringLiteral("/Tessal_2004.INI")));
    // -1 stands for no window bound yet.
    EXPECT_EQ(porDefecto.lngAnchoDiseno(), -1);
}

TEST_F(Manejador, ControlsStretchAndMoveWithTheWindow) {
    m.InicializarFormularioNormal(&ventana);
    EXPECT_EQ(m.lngAnchoDiseno(), 9000);
    // The flags are width, height, left and top, in that order, followed by the horizontal and the
    // vertical proportion.
    m.AsignarControlAdaptable(lista, false, true, false, false, 1, 1);
    // Two managers can share a control: m changes the height of the list and this one its width
    // and top, the top by half the change.
    clsManejadorControles mitad;
    mitad.InicializarFormularioNormal(&ventana);
    mitad.AsignarControlAdaptable(lista, true, false, false, true, 1, 2);
    // The same control may be registered more than once; left and top here are separate entries
    // and both take effect.
    m.AsignarControlAdaptable(boton, false, false, true, false, 1, 1);
    m.AsignarControlAdaptable(boton, false, false, false, true, 1, 1);

    tamano(8400, 5400);
    // The window lost 600 each way, so the height is 2000 - 600. The button's top would be 300 -
    // 600 = -300 and is left at 300.
    EXPECT_EQ(geometria(lista).height, 1400);
    EXPECT_EQ(geometria(boton).top, 300) << "tops of 0 or less are not applied";
    mitad.Resize(&ventana);
    EXPECT_EQ(geometria(lista).top, 5000 - 300);
    EXPECT_EQ(geometria(lista).width, 3000 - 600);

    tamano(9600, 6600);
    // Worked out from the registered 2000, not from the 1400 of the last pass, so repeated resizes
    // do not add up.
    EXPECT_EQ(geometria(lista).height, 2600);
    EXPECT_EQ(geometria(boton).top, 900);
    // Registered at left 0: it moves right when the window grows ...
    EXPECT_EQ(geometria(boton).left, 600);
    // ... and stays where it last was at the design width (0 is not applied).
    tamano(9000, 6000);
    EXPECT_EQ(geometria(boton).left, 600);
    EXPECT_EQ(geometria(lista).height, 2000);
    // Shrunk past the registered height: the control keeps the one it had.
    tamano(9000, 3000);
    EXPECT_EQ(geometria(lista).height, 2000);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(Manejador, RegistrationBeforeBindingIsRefused) {
    m.Resize(&ventana);  // nothing registered: nothing shown, bound or not
    EXPECT_TRUE(boxes->shown.empty());
    m.AsignarControlAdaptable(lista, true, true, true, true, 1, 1);
    m.AsignarControlConMemoria(lista, QStringLiteral("S"), QStringLiteral("V"), QString());
    // A refused registration stores nothing and shows one box; a binding made later does not bring
    // it back.
    EXPECT_EQ(m.numeroAdaptables(), 0);
    EXPECT_EQ(m.numeroConMemoria(), 0);
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("No ha inicializado todavía el control"));
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Desarrollo"));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::Information);
}

TEST_F(Manejador, MdiChildrenAndNormalWindowsBindTheirOwnWay) {
    QMdiArea area;
    auto* hija = new QWidget;
    // addSubWindow reparents the widget, which makes it an MDI child and leaves its deletion to
    // the area.
    area.addSubWindow(hija);
    m.InicializarFormularioNormal(hija);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text,
              QStringLiteral(
                  "Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild"));
    EXPECT_EQ(boxes->shown[0].style, plat::mb::OkOnly);
    // The opposite refusal: ventana sits in no MDI area. Neither refused call binds anything, so
    // the design width stays at -1.
    m.InicializarFormularioMdiChild(&ventana, 100, 100);
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_TRUE(boxes->shown[1].text.startsWith(QStringLiteral("Lo formularios Normales (no MDIchild)")));
    EXPECT_EQ(m.lngAnchoDiseno(), -1);
    // For an MDI child the design size is passed in, not measured. A negative width is stored as
    // given but does not count as bound, so the registration below is refused.
    m.InicializarFormularioMdiChild(hija, -5, 300);
    EXPECT_EQ(m.lngAnchoDiseno(), -5);
    boxes->clear();
    m.AsignarControlAdaptable(lista, true, false, false, false, 1, 1);
    EXPECT_EQ(m.numeroAdaptables(), 0);
    EXPECT_EQ(boxes->shown.size(), 1u);
    // Binding again with positive sizes replaces the earlier ones. The list registers although it
    // is a child of ventana, not of hija.
    m.InicializarFormularioMdiChild(hija, 9000, 6000);
    m.AsignarControlAdaptable(lista, true, false, false, false, 1, 1);
    EXPECT_EQ(m.numeroAdaptables(), 1);
}

TEST_F(Manejador, ZeroProportionAndMissingControlsAreShownEveryResize) {
    m.InicializarFormularioNormal(&ventana);
    // Horizontal proportion 0: the width fails at each pass, but the height has a proportion of
    // its own and still adapts.
    m.AsignarControlAdaptable(lista, true, true, false, false, 0, 1);
    auto* perdido = new QPushButton(&ventana);
    dialogs::nombrar(perdido, QStringLiteral("cmdPerdido"), 3);
    m.AsignarControlAdaptable(perdido, true, false, false, false, 1, 1);
    m.AsignarControlAdaptable(boton, false, false, true, false, 1, 1);
    // Deleted after registration. The box still gives its name and index, so both were copied when
    // it was registered.
    delete perdido;
    // Failing entries are not dropped: both passes, at widths 8700 and 9000, show the same three
    // boxes.
    for (int vez = 1; vez <= 2; ++vez) {
        boxes->clear();
        tamano(8400 + 300 * vez, 5400);
        ASSERT_EQ(boxes->shown.size(), 3u) << vez;
        EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Resize Control"));  // width over 0
        EXPECT_EQ(boxes->shown[1].title, QStringLiteral("Resize Control"));
        EXPECT_EQ(boxes->shown[2].text,
                  QStringLiteral("No se pudo recuperar el control 'cmdPerdido' de índice '3'."));
    }
    EXPECT_EQ(geometria(lista).width, 3000);
    EXPECT_EQ(geometria(lista).height, 2000 - 600);
    EXPECT_EQ(geometria(boton).left, 0 + 300 - 300);  // 0: not applied
    tamano(9600, 6000);
    // The button was registered after the two failing controls and still moves: 0 + 600.
    EXPECT_EQ(geometria(boton).left, 600);
}

TEST_F(Manejador, RememberedValuesGoToAndComeFromTheIni) {
    auto* nombre = new QLineEdit(&ventana);
    dialogs::nombrar(nombre, QStringLiteral("txtNombre"));
    auto* marca = new QCheckBox(&ventana);
    dialogs::nombrar(marca, QStringLiteral("chk"), 1);
    auto* vacio = new QLineEdit(QStringLiteral("algo"), &ventana);
    dialogs::nombrar(vacio, QStringLiteral("txtVacio"));
    auto* largo = new QLineEdit(&ventana);
    dialogs::nombrar(largo, QStringLiteral("txtLargo"));
    m.InicializarFormularioNormal(&ventana);
    // The padding is trimmed from section, key and default: the text loads as "Por defecto" and is
    // saved under Datos and Nombre.
    m.AsignarControlConMemoria(nombre, QStringLiteral(" Datos "), QStringLiteral(" Nombre "),
                               QStringLiteral(" Por defecto "));
    m.AsignarControlConMemoria(marca, QStringLiteral("Datos"), QStringLiteral("Marca"), QStringLiteral("1"));
    m.AsignarControlConMemoria(vacio, QStringLiteral("Datos"), QStringLiteral("Vacio"), QString());
    m.AsignarControlConMemoria(largo, QStringLiteral("Datos"), QStringLiteral("Largo"), QString());
    plat::ini::writeString(m.strFicheroConfiguracion, QStringLiteral("Datos"), QStringLiteral("Largo"),
                           QString(300, QLatin1Char('x')));
    m.CargarControlesConMemoria(&ventana);
    EXPECT_EQ(nombre->text(), QStringLiteral("Por defecto"));
    EXPECT_TRUE(marca->isChecked());
    // No key in the file and an empty default: the control's former text is cleared, not kept.
    EXPECT_EQ(vacio->text(), QString());
    // Of the 300 characters in the file, the first 255 reach the control.
    EXPECT_EQ(largo->text(), QString(255, QLatin1Char('x')));

    nombre->setText(QStringLiteral("Ane"));
    marca->setChecked(false);
    delete vacio;  // gone: nothing written for it, the others still are
    m.GuardarControlesConMemoria(&ventana);
    const QString ini = m.strFicheroConfiguracion;
    EXPECT_EQ(plat::ini::getString(ini, QStringLiteral("Datos"), QStringLiteral("Nombre")),
              QStringLiteral("Ane"));
    EXPECT_EQ(plat::ini::getString(ini, QStringLiteral("Datos"), QStringLiteral("Marca")),
              QStringLiteral("0"));
    // Also shows that loading does not write defaults back, since Vacio was loaded earlier and has
    // no key.
    EXPECT_FALSE(plat::ini::keys(ini, QStringLiteral("Datos")).contains(QStringLiteral("Vacio")));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Guardar Controles con Memoria"));

    clsManejadorControles otro;
    otro.strFicheroConfiguracion = ini;
    otro.InicializarFormularioNormal(&ventana);
    // Section and key in another case find the same entry.
    otro.AsignarControlConMemoria(nombre, QStringLiteral("DATOS"), QStringLiteral("nombre"), QString());
    // Emptied first, so the text checked below has to come from the file.
    nombre->clear();
    otro.CargarControlesConMemoria(&ventana);
    EXPECT_EQ(nombre->text(), QStringLiteral("Ane"));
}

TEST_F(Manejador, EnabledStatesAreSavedDisabledAndGivenBack) {
    auto* linea = new QFrame(&ventana);
    linea->setFrameShape(QFrame::HLine);
    dialogs::nombrar(linea, QStringLiteral("lin"));
    auto* texto = new QLineEdit(&ventana);
    dialogs::nombrar(texto, QStringLiteral("txt"));
    // Disabled before saving: restoring must bring back this state, not simply enable everything.
    boton->setEnabled(false);
    lista->setEnabled(true);
    m.GuardarEstadoControles(&ventana);
    m.GuardarEstadoControles(&ventana);  // the second set replaces the first
    ASSERT_EQ(m.estados().count(), 3);   // the line has no Enabled state
    // The button's array index is kept as text. The list has none, and its entry holds an empty
    // string, not 0.
    EXPECT_EQ(m.estados()(2)->item(QStringLiteral("INDEX")).str(), QStringLiteral("2"));
    EXPECT_EQ(m.estados()(1)->item(QStringLiteral("INDEX")).str(), QString());
    m.DeshabilitarControles(&ventana);
    EXPECT_FALSE(texto->isEnabled());
    EXPECT_FALSE(lista->isEnabled());
    // Restoring twice gives the same result, so the saved states are not used up.
    for (int vez = 0; vez < 2; ++vez) {
        m.RecuperarEstadoControles(&ventana);
        EXPECT_TRUE(texto->isEnabled());
        EXPECT_TRUE(lista->isEnabled());
        EXPECT_FALSE(boton->isEnabled());
    }
    EXPECT_TRUE(boxes->shown.empty());
    // A saved control that no longer exists costs one box when the states are restored.
    delete texto;
    m.RecuperarEstadoControles(&ventana);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Restaurar Control"));
}

}  // namespace
