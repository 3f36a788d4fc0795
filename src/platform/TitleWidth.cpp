#include "platform/TitleWidth.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/WindowOwner.h"

namespace plat {

namespace {

// What a window and each of its controls had before they were spread, and
// the width the window was given: a window whose own code has set another
// width since has a new design.
constexpr const char* kPropio = "plat_titulo_ancho_propio";
constexpr const char* kDado = "plat_titulo_ancho_dado";
constexpr const char* kDiseno = "plat_titulo_diseno";

int escalar(int p_intValor, double p_dblFactor) {
    return static_cast<int>(std::lround(p_intValor * p_dblFactor));
}

// Each control's left edge and width, at the design's proportion.
void repartir(QWidget* p_Padre, double p_dblFactor) {
    for (QObject* o : p_Padre->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        QVariant diseno = w->property(kDiseno);
        if (!diseno.isValid()) {
            if (p_dblFactor == 1.0) continue;
            diseno = QRect(w->geometry());
            w->setProperty(kDiseno, diseno);
        }
        const QRect d = diseno.toRect();
        const int izquierda = escalar(d.x(), p_dblFactor);
        const int ancho = escalar(d.x() + d.width(), p_dblFactor) - izquierda;
        const bool fijo = w->minimumWidth() == w->maximumWidth();
        if (fijo) w->setFixedWidth(ancho);
        w->setGeometry(izquierda, w->y(), ancho, w->height());
        repartir(w, p_dblFactor);
    }
}


// Every window shown, and every one whose title changes, made as wide as it.
class TitulosEnteros : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override {
        if (p_Evento->type() != QEvent::Show && p_Evento->type() != QEvent::WindowTitleChange) return false;
        if (!p_Objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(p_Objeto);
        const Qt::WindowType tipo = w->windowType();
        if (!w->isWindow() || w == mainWindow() || w->windowTitle().isEmpty() ||
            (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool))
            return false;
        widenToTitle(w);
        return false;
    }
};

}  // namespace

void keepTitlesWhole() {
    static TitulosEnteros* filtro = nullptr;
    if (filtro || !qApp) return;
    filtro = new TitulosEnteros(qApp);
    qApp->installEventFilter(filtro);
}

int titleBarWidth(const QWidget* p_Ventana) {
    QFont programa = p_Ventana->font();
    programa.setBold(true);
    QFont escritorio = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    escritorio.setBold(true);
    int ancho = 0;
    for (const QFont& f : {programa, escritorio}) {
        const QFontMetrics fm(f);
        const int boton = fm.height() + 6;
        ancho = std::max(ancho, fm.horizontalAdvance(p_Ventana->windowTitle()) + 4 * boton + 2 * fm.averageCharWidth());
    }
    return ancho;
}

int widenToTitle(QWidget* p_Ventana) {
    const int dado = p_Ventana->property(kDado).toInt();
    const int propio = dado > 0 && p_Ventana->width() == dado ? p_Ventana->property(kPropio).toInt()
                                                               : p_Ventana->width();
    const int ancho = std::max(propio, titleBarWidth(p_Ventana));
    p_Ventana->setProperty(kPropio, propio);
    p_Ventana->setProperty(kDado, ancho);
    const int antes = p_Ventana->width();
    if (ancho == antes && dado == 0) return 0;
    if (p_Ventana->minimumWidth() == p_Ventana->maximumWidth()) {
        if (!p_Ventana->layout()) repartir(p_Ventana, propio > 0 ? double(ancho) / propio : 1.0);
        p_Ventana->setFixedWidth(ancho);
    } else if (ancho > antes) {
        // One the user may resize places its controls as it is resized, and
        // may be made narrower again.
        p_Ventana->resize(ancho, p_Ventana->height());
    }
    // One not shown yet is placed when it is shown (a move now would keep
    // a dialog from opening centred over its owner).
    if (ancho != antes && p_Ventana->isWindow() && p_Ventana->isVisible())
        p_Ventana->move(p_Ventana->x() - (ancho - antes) / 2, p_Ventana->y());
    return ancho - propio;
}

}  // namespace plat
