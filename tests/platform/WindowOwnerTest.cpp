// Each window shown over another stands over it as the window manager sees
// it (a kind of window kept above its transient parent, and that parent),
// whoever shows it; the message boxes over the window that is modal now.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "platform/QtMessageService.h"
#include "platform/WindowOwner.h"

namespace {

// The main window of a test, as the main program's: on screen and active.
class Principal : public QMainWindow {
  public:
    Principal() {
        setWindowTitle(QStringLiteral("Principal"));
        resize(640, 480);
        plat::setMainWindow(this);
        show();
        activateWindow();
    }
};

// A window as the program's windows are made: top level, no Qt parent.
struct Suelta : QWidget {
    explicit Suelta(const char* titulo, bool modal = false) : QWidget(nullptr, Qt::Window) {
        setWindowTitle(QString::fromLatin1(titulo));
        resize(300, 200);
        if (modal) setWindowModality(Qt::ApplicationModal);
    }
};

const QWindow* padre(const QWidget& w) {
    return w.windowHandle() ? w.windowHandle()->transientParent() : nullptr;
}

TEST(VentanaDuena, AWindowOpenedOverAnotherStandsOverItAndKeepsItsButtonsSizeAndModality) {
    Suelta primera("Primera");
    primera.show();
    // Nothing was on screen: no owner, and the window stays a plain one.
    EXPECT_FALSE(plat::standsOver(&primera));
    EXPECT_EQ(primera.windowType(), Qt::Window);
    primera.hide();

    Principal principal;
    Suelta visor("Visor", true);
    const Qt::WindowFlags botones = visor.windowFlags() & ~Qt::WindowType_Mask;
    visor.show();
    EXPECT_TRUE(plat::standsOver(&visor));
    EXPECT_EQ(padre(visor), principal.windowHandle());
    EXPECT_EQ(visor.windowType(), Qt::Dialog);
    EXPECT_EQ(visor.windowHandle()->flags(), visor.windowFlags());
    EXPECT_EQ(visor.windowFlags() & ~Qt::WindowType_Mask, botones);
    EXPECT_EQ(visor.size(), QSize(300, 200));
    EXPECT_EQ(visor.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(visor.isVisible());
    // The main window stands over none, though another window is on screen.
    principal.hide();
    principal.show();
    EXPECT_FALSE(plat::standsOver(&principal));
    // Pop-ups are the toolkit's own.
    QMenu menu;
    menu.addAction(QStringLiteral("Abrir"));
    menu.popup(QPoint(10, 10));
    EXPECT_EQ(menu.windowType(), Qt::Popup);
    menu.hide();
}

TEST(VentanaDuena, AWindowShownAgainNeverStandsOverOneAboveItAndLeavesAnOwnerThatWent) {
    // A print program's windows: no main window.
    plat::setMainWindow(nullptr);
    Suelta lista("Lista"), ficha("Ficha"), aviso("Aviso");
    lista.show();
    ficha.show();
    ASSERT_EQ(padre(ficha), lista.windowHandle());
    // The list goes and comes back while its entry window is active: it
    // must not stand over the window that stands over it.
    lista.hide();
    QApplication::setActiveWindow(&ficha);
    lista.show();
    EXPECT_EQ(padre(lista), nullptr);
    // Shown again after its owner went: over the window on screen now.
    ficha.hide();
    lista.hide();
    aviso.show();
    ficha.show();
    EXPECT_EQ(padre(ficha), aviso.windowHandle());
    EXPECT_TRUE(plat::standsOver(&ficha));
}

// The box the service shows, read while it is open, then closed.
struct Leida {
    const QWindow* padre = nullptr;
    const QWidget* parentWidget = nullptr;
    bool vista = false;
};

template <class Caja>
void leerAlAbrir(Leida& p_Leida) {
    QTimer::singleShot(0, [&p_Leida] {
        auto* caja = qobject_cast<Caja*>(QApplication::activeModalWidget());
        if (!caja) return;
        p_Leida = {padre(*caja), caja->parentWidget(), plat::standsOver(caja)};
        caja->reject();
    });
}

TEST(VentanaDuena, MessageBoxesStandOverTheModalWindowEvenWhenTheMainWindowWasClicked) {
    Principal principal;
    Suelta modal("Seleccion", true);
    modal.show();
    // The user clicked the main window's background.
    QApplication::setActiveWindow(&principal);
    ASSERT_EQ(QApplication::activeWindow(), &principal);
    Leida caja, pregunta;
    leerAlAbrir<QMessageBox>(caja);
    plat::QtMessageService().show(QStringLiteral("Texto"), plat::mb::OkOnly, QStringLiteral("Orveldia"));
    EXPECT_TRUE(caja.vista);
    EXPECT_EQ(caja.padre, modal.windowHandle());
    EXPECT_EQ(caja.parentWidget, &modal);
    leerAlAbrir<QInputDialog>(pregunta);
    plat::QtMessageService().input(QStringLiteral("Clave"), QStringLiteral("Orveldia"), QString(), nullptr);
    EXPECT_TRUE(pregunta.vista);
    EXPECT_EQ(pregunta.padre, modal.windowHandle());
}

TEST(VentanaDuena, WithoutAMainWindowTheBoxStandsOverTheProgressWindow) {
    plat::setMainWindow(nullptr);
    // A print program: its progress window, which takes no focus, is all
    // it shows.
    QWidget progreso(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    progreso.resize(300, 80);
    progreso.show();
    EXPECT_FALSE(plat::standsOver(&progreso));
    QApplication::setActiveWindow(nullptr);
    Leida caja;
    leerAlAbrir<QMessageBox>(caja);
    plat::QtMessageService().show(QStringLiteral("Texto"), plat::mb::OkOnly, QStringLiteral("Orveldia"));
    EXPECT_EQ(caja.padre, progreso.windowHandle());
}

// A program started from another's window reads that window's id; its own
// windows then stand over it where the window system names another
// program's window (X11), and offscreen over nothing.
TEST(VentanaDuena, TheWindowOfTheStartingProgramIsReadAndOffscreenNothingStandsOverIt) {
    plat::setMainWindow(nullptr);
    const QByteArray antes = qgetenv(plat::kOwnerWindowVariable);
    struct Caso {
        const char* valor;  // null: not set
        unsigned long long id;
    };
    const Caso casos[] = {{nullptr, 0}, {"", 0}, {"4194320", 4194320}, {" 77 ", 77}, {"ventana", 0}, {"-5", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "(not set)");
        if (c.valor)
            qputenv(plat::kOwnerWindowVariable, c.valor);
        else
            qunsetenv(plat::kOwnerWindowVariable);
        EXPECT_EQ(plat::startingWindow(), c.id);
        Suelta progreso("Orveldia");
        progreso.show();
        EXPECT_EQ(padre(progreso), nullptr);
    }
    if (antes.isNull())
        qunsetenv(plat::kOwnerWindowVariable);
    else
        qputenv(plat::kOwnerWindowVariable, antes);
}

}  // namespace
