/*
 * Shows a message above a progress bar in a small frameless window that stays on top. A caller
 * sets the text and the maximum, then calls Incrementar once per step. The bar itself holds the
 * progress, so there is no separate counter to keep in step. The border is painted by hand,
 * because the frameless flag removes the system's own.
 */
#include "queries/F_MENSAJES.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

#include "platform/Fonts.h"
#include "platform/Trap.h"
#include "screens/Controles.h"

namespace queries {

F_MENSAJES::F_MENSAJES(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    screens::nombrar(this, QStringLiteral("F_MENSAJES"));
    // The query window keeps the focus while the rows are listed.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(screens::pixels(4680), screens::pixels(1515));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, fondo.color(QPalette::Active, QPalette::Window).darker(105));
    setPalette(fondo);
    setAutoFillBackground(true);

    m_lbl = new QLabel(this);
    screens::nombrar(m_lbl, QStringLiteral("lbl"), 0);
    screens::colocar(m_lbl, 240, 420, 4215, 315);
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette texto = m_lbl->palette();
    texto.setColor(QPalette::WindowText, texto.color(QPalette::Active, QPalette::Highlight));
    m_lbl->setPalette(texto);

    m_pgb = new QProgressBar(this);
    screens::nombrar(m_pgb, QStringLiteral("pgb"));
    screens::colocar(m_pgb, 225, 840, 4215, 330);
    m_pgb->setMinimum(0);
    m_pgb->setValue(0);
    m_pgb->setTextVisible(false);

    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        // Subtracting the window's own centre from the screen's gives the top-left corner, so the
        // size must be set before this.
        move(area.center() - rect().center());
    }
}

void F_MENSAJES::setStrMensaje(const QString& p_strMensaje) {
    m_lbl->setText(p_strMensaje);
}

void F_MENSAJES::setLngMaximo(int32_t p_lngMaximo) {
    // A negative maximum is raised to the bar's minimum, which the constructor sets to 0.
    plat::quietly([&] { m_pgb->setMaximum(std::max(p_lngMaximo, m_pgb->minimum())); });
}

void F_MENSAJES::Incrementar() {
    // With a maximum of 5, a value of 4 becomes 5 and stays there on later steps.
    plat::quietly([&] { m_pgb->setValue(std::min(m_pgb->value() + 1, m_pgb->maximum())); });
}

void F_MENSAJES::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // A raised frame: light along the top and left, dark along the right and bottom.
    QPainter p(this);
    // A pen two pixels wide covers the given coordinate and the one before it, so lines at 1 and
    // at width - 1 stay fully inside the window.
    const int r = width() - 1, b = height() - 1;
    p.setPen(QPen(QColor(224, 224, 224), 2));
    p.drawLine(1, 1, r, 1);
    p.drawLine(1, 1, 1, b);
    p.setPen(QPen(palette().color(QPalette::ButtonText), 2));
    p.drawLine(r, 1, r, b);
    p.drawLine(1, b, r, b);
}

}  // namespace queries
