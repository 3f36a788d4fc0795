/*
 * Supplies a hand-built window and a fixture of loaded tables for tests of the screen manager.
 * VentanaPrueba creates its controls, the menu apart, through one template that gives them parent,
 * name, index and position, and keeps plain pointers for tests to reach. ConGestor fills the
 * memory storage and loads the object dictionary before a test, but not the manager: a test calls
 * cargar() itself, after any change it wants in the tables. datos() relies on the dictionary that
 * SetUp loaded.
 */
#pragma once
// What the screen manager's tests share: recorded boxes, the fixture
// dictionary and screen tables, and a window with one control of each kind.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include "AlmacenMemoria.h"
#include "common/ctlTextBox.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "screens/Controles.h"
#include "screens/clsGestorPantallas.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

#include <ostream>

namespace screens_test {

// Reads the literal as UTF-8, so accented letters arrive whole; a null pointer gives a null
// QString.
inline QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A yes-or-no user control: only Text and strToolTipText by name.
class SiNo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString strToolTipText MEMBER strToolTipText)
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

  public:
    using QWidget::QWidget;
    QString Text() const { return m_texto; }
    void setText(const QString& t) { m_texto = t; }
    QString strToolTipText;
    QString strIdioma;

  private:
    QString m_texto;
};

// The window of screen F_PRUEBA.
class VentanaPrueba : public QWidget {
  public:
    VentanaPrueba() {
        screens::nombrar(this, QStringLiteral("F_PRUEBA"));
        screens::colocar(this, 0, 0, 6000, 4500);
        auto* barra = new QMenuBar(this);
        // The menu's action gets the name, not the QMenu: it is the action that carries the
        // caption shown in the bar.
        mnuArchivo = barra->addMenu(QStringLiteral("Archivo"))->menuAction();
        screens::nombrar(mnuArchivo, QStringLiteral("mnuArchivo"));
        fraDatos = crear<QGroupBox>(QStringLiteral("fraDatos"), -1, this, 60, 300, 5800, 3500);
        lblNif = crear<QLabel>(QStringLiteral("lblNif"), -1, fraDatos, 120, 240, 900, 300);
        txtNif = crear<QLineEdit>(QStringLiteral("txtNif"), -1, fraDatos, 1100, 240, 1500, 300);
        ctlNombre =
            crear<common::ctlTextBox>(QStringLiteral("ctlNombre"), -1, fraDatos, 1100, 600, 3000, 300);
        txtEdad = crear<QLineEdit>(QStringLiteral("txtEdad"), 0, fraDatos, 1100, 960, 600, 300);
        ctlSaldo = crear<common::ctlTextBox>(QStringLiteral("ctlSaldo"), -1, fraDatos, 1100, 1320, 1500, 300);
        cboProvincia = crear<QComboBox>(QStringLiteral("cboProvincia"), -1, fraDatos, 1100, 1680, 2000, 300);
        // The second argument is item data and differs from the position in all three items:
        // Madrid sits at index 1 with data 28, so mixing up the two shows.
        cboProvincia->addItem(QStringLiteral("Orvelda"), 53);
        cboProvincia->addItem(QStringLiteral("Madrid"), 28);
        cboProvincia->addItem(QStringLiteral("Málaga"), 29);
        // Adding the first item to an empty combo box selects it, so the selection is cleared to
        // start with no province.
        cboProvincia->setCurrentIndex(-1);
        chkSocio = crear<QCheckBox>(QStringLiteral("chkSocio"), -1, fraDatos, 120, 2040, 2000, 300);
        // The two buttons share one name and differ by index; as siblings under fraDatos, Qt
        // unchecks one when the other is checked.
        opt0 = crear<QRadioButton>(QStringLiteral("opt"), 0, fraDatos, 120, 2400, 1500, 300);
        opt1 = crear<QRadioButton>(QStringLiteral("opt"), 1, fraDatos, 1800, 2400, 1500, 300);
        lblEstado = crear<QLabel>(QStringLiteral("lblEstado"), -1, fraDatos, 120, 2760, 2000, 300);
        sinoCuota = crear<SiNo>(QStringLiteral("sinoCuota"), -1, fraDatos, 2200, 2760, 600, 300);
        cmdAceptar = crear<QPushButton>(QStringLiteral("cmdAceptar"), -1, this, 4500, 3900, 1200, 400);
    }

    template <class W>
    W* crear(const QString& nombre, int indice, QWidget* padre, int l, int t, int w, int h) {
        // The parent owns the new control and deletes it, so the pointers kept in the fields
        // dangle once the window is gone. W needs a constructor that takes just a parent widget.
        auto* c = new W(padre);
        screens::nombrar(c, nombre, indice);
        screens::colocar(c, l, t, w, h);
        return c;
    }

    QAction* mnuArchivo;
    QGroupBox* fraDatos;
    QLabel* lblNif;
    QLineEdit* txtNif;
    common::ctlTextBox* ctlNombre;
    QLineEdit* txtEdad;
    common::ctlTextBox* ctlSaldo;
    QComboBox* cboProvincia;
    QCheckBox* chkSocio;
    QRadioButton* opt0;
    QRadioButton* opt1;
    QLabel* lblEstado;
    SiNo* sinoCuota;
    QPushButton* cmdAceptar;
};

using tessal_test::ConMensajes;

// The fixture tables in a memory storage, the loaded dictionary and manager.
class ConGestor : public ConMensajes {
  protected:
    void SetUp() override {
        const auto f = [](const char* n) {
            return tessal_test::fixture(QStringLiteral("screens/") + QLatin1String(n));
        };
        almacen.cargar(QStringLiteral("OBJETOS"), f("OBJETOS.txt"));
        almacen.cargar(QStringLiteral("INTERFACES_PAN_FORMATOS"), f("FORMATOS.txt"));
        almacen.cargar(QStringLiteral("INTERFACES_PAN"), f("INTERFACES.txt"));
        almacen.cargar(QStringLiteral("DEFINICIONES_PAN"), f("DEFINICIONES.txt"));
        // A fatal failure in SetUp keeps googletest from running the test body, so no test works
        // on a dictionary that failed to load.
        ASSERT_TRUE(objetos.booCargarGestorObjetos(almacen));
        sinCajas();
    }
    bool cargar() { return gestor.booCargarGestorPantallas(&almacen); }
    // A PERSONA instance at its defaults, in a DatosObjetos.
    objects::DatosObjetos datos() {
        objects::DatosObjetos d;
        auto p = std::make_shared<objects::InstanciaObjeto>();
        // EXPECT, since ASSERT needs a function returning void; after a failure the instance is
        // still added.
        EXPECT_TRUE(objetos.booCrearObjeto(QStringLiteral("PERSONA"), *p));
        d.add(p, QStringLiteral("PERSONA"));
        return d;
    }

    // Members are destroyed in reverse order, so the manager goes before the storage whose address
    // cargar() gave it.
    AlmacenMemoria almacen;
    objects::clsgestorObjetos objetos;
    screens::clsGestorPantallas gestor;
};

}  // namespace screens_test
