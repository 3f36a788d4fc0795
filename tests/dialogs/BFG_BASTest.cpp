/*
 * Checks how the enabled state of a form's controls is saved, changed and restored. Saving fills a
 * collection, numbered from 1, with each control's name, index and state, and can disable the
 * controls as it goes; restoring finds the controls again through that collection. The fixture
 * offers one button disabled from the start, so that a restore which simply enabled everything
 * would fail.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "dialogs/BFG_BAS.h"
#include "dialogs/Controles.h"

using namespace dialogs::BFG_BAS;

namespace {

class EstadoFormulario : public ::testing::Test {
  protected:
    void SetUp() override {
        boton = new QPushButton(&ventana);
        dialogs::nombrar(boton, QStringLiteral("cmdAceptar"));
        boton->setEnabled(false);
        texto = new QLineEdit(&ventana);
        dialogs::nombrar(texto, QStringLiteral("txt"));
        // A decorative line that must stay out of the collection: the tests count two saved
        // controls, not three.
        auto* linea = new QFrame(&ventana);
        linea->setFrameShape(QFrame::HLine);
        dialogs::nombrar(linea, QStringLiteral("lin"));
    }
    QWidget ventana;
    // Raw pointers, because ventana is the parent and deletes its children.
    QPushButton* boton;
    QLineEdit* texto;
    EstadosControles estados;
};

TEST_F(EstadoFormulario, SaveDisableAndRestore) {
    GuardarEstadoControlesFormulario(&ventana, estados, true);
    ASSERT_EQ(estados.count(), 2);
    EXPECT_EQ(estados(1)->item(QStringLiteral("NAME")).str(), QStringLiteral("cmdAceptar"));
    // A control named without an index is saved with -1, which keeps it apart from member 0 of a
    // control array.
    EXPECT_EQ(estados(1)->item(QStringLiteral("INDEX")).i32(), -1);
    EXPECT_FALSE(estados(1)->item(QStringLiteral("ENABLED")).boolean());
    // The saved state is the one from before the save disabled the control, as the next check
    // shows it disabled now.
    EXPECT_TRUE(estados(2)->item(QStringLiteral("ENABLED")).boolean());
    EXPECT_FALSE(texto->isEnabled());
    RestaurarEstadoControlesFormulario(&ventana, estados);
    // Restoring twice must give the same result, so a restore may not use up the collection.
    RestaurarEstadoControlesFormulario(&ventana, estados);
    EXPECT_TRUE(texto->isEnabled());
    EXPECT_FALSE(boton->isEnabled());
}

TEST_F(EstadoFormulario, ArrayMembersAndModes) {
    QPushButton* miembros[2];
    for (int i = 0; i < 2; ++i) {
        miembros[i] = new QPushButton(&ventana);
        dialogs::nombrar(miembros[i], QStringLiteral("cmd"), i);
    }
    miembros[1]->setEnabled(false);
    GuardarEstadoControlesFormulario(&ventana, estados, false);
    ASSERT_EQ(estados.count(), 4);
    EXPECT_TRUE(texto->isEnabled());  // without the flag nothing changes
    EXPECT_EQ(estados(3)->item(QStringLiteral("INDEX")).i32(), 0);
    EXPECT_EQ(estados(4)->item(QStringLiteral("INDEX")).i32(), 1);
    // Mode 1 enables even the controls that were saved as disabled; mode 4, below, leaves the
    // button as it finds it.
    CambiarEstadoControlesFormulario(&ventana, estados, 1);
    EXPECT_TRUE(boton->isEnabled());
    EXPECT_TRUE(miembros[1]->isEnabled());
    CambiarEstadoControlesFormulario(&ventana, estados, 4);
    EXPECT_TRUE(boton->isEnabled());
    // Its entry stays in the collection with no control behind it, and the restore has to pass
    // over it and still reach the others.
    delete texto;
    RestaurarEstadoControlesFormulario(&ventana, estados);
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_TRUE(miembros[0]->isEnabled());
    EXPECT_FALSE(miembros[1]->isEnabled());
    // A new save replaces what the collection held.
    GuardarEstadoControlesFormulario(&ventana, estados, false);
    // Four controls less the deleted text box; adding to the old entries would give seven.
    EXPECT_EQ(estados.count(), 3);
}

}  // namespace
