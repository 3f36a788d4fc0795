// A window as wide as its whole title, which the window manager draws in bold
// beside the window's icon and buttons: a window of a fixed, designed width
// grows and spreads its controls; one the user may resize only grows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>

#include "platform/TitleWidth.h"
#include "platform/WindowOwner.h"

namespace {

const QString kCorto = QStringLiteral("Datos");
const QString kLargo = QStringLiteral("Hautatu berreskuratu beharreko segurtasun-kopia dagoen fitxategia");

// A dialog designed at 200 pixels: two buttons and a frame with a button in it.
struct Diseno {
    QDialog ventana;
    QPushButton* aceptar = new QPushButton(QStringLiteral("Onartu"), &ventana);
    QPushButton* cancelar = new QPushButton(QStringLiteral("Ezeztatu"), &ventana);
    QGroupBox* marco = new QGroupBox(&ventana);
    QPushButton* dentro = new QPushButton(QStringLiteral("..."), marco);
    Diseno() {
        ventana.setFixedSize(200, 120);
        aceptar->setGeometry(10, 80, 80, 30);
        cancelar->setGeometry(110, 80, 80, 30);
        marco->setGeometry(10, 10, 180, 60);
        dentro->setGeometry(20, 20, 40, 25);
    }
};

TEST(TituloEntero, AFixedWindowGrowsForItsTitleAndSpreadsItsControls) {
    Diseno d;
    d.ventana.setWindowTitle(kLargo);
    const int ancho = plat::titleBarWidth(&d.ventana);
    ASSERT_GT(ancho, 400);
    EXPECT_EQ(d.ventana.width(), ancho);
    EXPECT_EQ(d.ventana.minimumWidth(), d.ventana.maximumWidth());
    // Each control at its place in proportion, heights and tops as designed.
    const double f = ancho / 200.0;
    for (const auto& [w, x, ancho0] : {std::tuple{static_cast<QWidget*>(d.aceptar), 10, 80},
                                       std::tuple{static_cast<QWidget*>(d.cancelar), 110, 80},
                                       std::tuple{static_cast<QWidget*>(d.marco), 10, 180},
                                       std::tuple{static_cast<QWidget*>(d.dentro), 20, 40}}) {
        EXPECT_NEAR(w->x(), x * f, 1.0) << w->metaObject()->className();
        EXPECT_NEAR(w->width(), ancho0 * f, 1.0);
    }
    EXPECT_EQ(d.aceptar->y(), 80);
    EXPECT_EQ(d.aceptar->height(), 30);
    EXPECT_LE(d.aceptar->geometry().right(), d.cancelar->x());
    EXPECT_LE(d.cancelar->geometry().right(), d.ventana.width());
    EXPECT_LE(d.dentro->geometry().right(), d.marco->width());
    // Its title again short: the design as it was, to the pixel.
    d.ventana.setWindowTitle(kCorto);
    EXPECT_EQ(d.ventana.width(), 200);
    EXPECT_EQ(d.cancelar->geometry(), QRect(110, 80, 80, 30));
    EXPECT_EQ(d.dentro->geometry(), QRect(20, 20, 40, 25));
}

// The window's own code may size it again after its title is set: it is
// made wide once more as it is shown, about its centre when already on screen.
TEST(TituloEntero, AWindowSizedAfterItsTitleIsWidenedAsItIsShown) {
    Diseno d;
    d.ventana.setWindowTitle(kLargo);
    d.ventana.setFixedSize(200, 120);
    d.ventana.show();
    EXPECT_EQ(d.ventana.width(), plat::titleBarWidth(&d.ventana));
    EXPECT_NEAR(d.cancelar->x(), 110.0 * d.ventana.width() / 200, 1.0);
    const int centro = d.ventana.geometry().center().x();
    d.ventana.setWindowTitle(kLargo + kLargo.left(20));
    EXPECT_EQ(d.ventana.width(), plat::titleBarWidth(&d.ventana));
    EXPECT_NEAR(d.ventana.geometry().center().x(), centro, 1.0);
}

TEST(TituloEntero, AResizableWindowOnlyGrowsAndTheMainWindowIsLeftAlone) {
    QDialog libre;
    libre.resize(200, 100);
    auto* b = new QPushButton(&libre);
    b->setGeometry(110, 10, 80, 30);
    libre.setWindowTitle(kLargo);
    EXPECT_EQ(libre.width(), plat::titleBarWidth(&libre));
    EXPECT_EQ(b->geometry(), QRect(110, 10, 80, 30));
    // The user may make it narrower again.
    libre.resize(300, 100);
    EXPECT_EQ(libre.width(), 300);

    QWidget principal;
    principal.resize(200, 100);
    plat::setMainWindow(&principal);
    principal.setWindowTitle(kLargo);
    principal.show();
    EXPECT_EQ(principal.width(), 200);
    plat::setMainWindow(nullptr);
}

}  // namespace
