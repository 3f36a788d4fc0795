#include "platform/WindowOwner.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace plat {

namespace {

QPointer<QWidget> g_principal;
// The windows on screen in the order they were shown, the last one last.
std::vector<QPointer<QWidget>> g_mostradas;

// A window of the program's own that stands over another or has others over
// it: neither a pop-up (menus, lists of combo boxes), nor a tool tip, nor the
// desktop or a window of another program.
bool ventanaPropia(const QWidget* w) {
    if (!w || !w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::Desktop:
        case Qt::ForeignWindow: return false;
        default: return true;
    }
}

// The kinds of window that the X11 window system tells a window manager to
// keep over their transient parent; a plain window it shows as unrelated.
bool claseSobrepuesta(Qt::WindowType p_Tipo) {
    switch (p_Tipo) {
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Drawer:
        case Qt::Tool:
        case Qt::SplashScreen: return true;
        default: return false;
    }
}

// Whether `p_Ventana` lies, through its transient parents, over `p_Debajo`.
bool estaSobre(const QWidget* p_Ventana, const QWidget* p_Debajo) {
    if (!p_Ventana || !p_Debajo) return false;
    const QWindow* debajo = p_Debajo->windowHandle();
    if (!debajo) return false;
    const QWindow* w = p_Ventana->windowHandle();
    for (int pasos = 0; w && pasos < 64; ++pasos) {
        if (w == debajo) return true;
        w = w->transientParent();
    }
    return false;
}

QWidget* candidata(QWidget* p_Candidata, const QWidget* p_Mostrada) {
    if (!p_Candidata) return nullptr;
    QWidget* c = p_Candidata->window();
    if (!ventanaPropia(c) || !c->isVisible() || c == p_Mostrada || !c->windowHandle()) return nullptr;
    if (p_Mostrada && estaSobre(c, p_Mostrada)) return nullptr;
    return c;
}

class Vigilante : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override {
        const QEvent::Type tipo = p_Evento->type();
        if ((tipo != QEvent::Show && tipo != QEvent::Hide) || !p_Objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(p_Objeto);
        if (!ventanaPropia(w)) return false;
        std::erase_if(g_mostradas, [w](const QPointer<QWidget>& p) { return !p || p == w; });
        // Sent before the window system maps the window: what is set now is
        // what the window manager reads.
        if (tipo == QEvent::Show) {
            keepOver(w);
            g_mostradas.emplace_back(w);
        }
        return false;
    }
};

}  // namespace

void setMainWindow(QWidget* window) {
    g_principal = window;
}

QWidget* mainWindow() {
    return g_principal.data();
}

QWidget* ownerWindow(const QWidget* shown) {
    if (QWidget* c = candidata(QApplication::activeModalWidget(), shown)) return c;
    if (QWidget* c = candidata(QApplication::activeWindow(), shown)) return c;
    for (auto it = g_mostradas.rbegin(); it != g_mostradas.rend(); ++it)
        if (QWidget* c = candidata(it->data(), shown)) return c;
    return candidata(g_principal.data(), shown);
}

void keepOver(QWidget* window, QWidget* owner) {
    if (!ventanaPropia(window) || window == g_principal) return;
    QWindow* ventana = window->windowHandle();
    if (!ventana) {
        window->winId();
        ventana = window->windowHandle();
        if (!ventana) return;
    }
    QWindow* actual = ventana->transientParent();
    QWidget* dueno = nullptr;
    QWindow* arrancadora = nullptr;
    if (!actual || !(actual->isVisible() || actual->type() == Qt::ForeignWindow)) {
        dueno = owner ? candidata(owner, window) : ownerWindow(window);
        // With none of its own, the window of the program that started this
        // one; only X11 names another program's window.
        if (!dueno && startingWindow() && QGuiApplication::platformName() == u"xcb")
            arrancadora = QWindow::fromWinId(WId(startingWindow()));
        if (!dueno && !arrancadora) return;
    }
    Qt::WindowFlags banderas = window->windowFlags();
    if ((banderas & Qt::WindowType_Mask) == Qt::Window) {
        // A created window's kind is changed where the window system reads
        // it, without making the widget's window again (which would hide it).
        banderas = (banderas & ~Qt::WindowType_Mask) | Qt::Dialog;
        window->overrideWindowFlags(banderas);
        ventana->setFlags(banderas);
    }
    if (dueno) ventana->setTransientParent(dueno->windowHandle());
    if (arrancadora) {
        ventana->setTransientParent(arrancadora);
        // Gone with the window, whose own window goes first.
        QObject::connect(window, &QObject::destroyed, [arrancadora] { delete arrancadora; });
    }
}

void keepWindowsOverOwners() {
    static Vigilante* vigilante = nullptr;
    if (vigilante || !qApp) return;
    vigilante = new Vigilante(qApp);
    qApp->installEventFilter(vigilante);
}

QStringList ownerWindowEnvironment() {
    const QWidget* dueno = ownerWindow();
    if (!dueno) return {};
    return {QString::fromLatin1(kOwnerWindowVariable) + QLatin1Char('=') +
            QString::number(quint64(dueno->winId()))};
}

unsigned long long startingWindow() {
    bool bien = false;
    const qulonglong id = qEnvironmentVariable(kOwnerWindowVariable).trimmed().toULongLong(&bien);
    return bien ? id : 0;
}

bool standsOver(const QWidget* window) {
    if (!window || !window->windowHandle()) return false;
    return claseSobrepuesta(window->windowType()) && window->windowHandle()->transientParent();
}

}  // namespace plat
