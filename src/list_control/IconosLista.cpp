/*
 * Draws small icons on a transparent 16 by 16 canvas. Each icon function takes a fresh canvas,
 * paints on it with the shared triangle and arrowhead helpers or with plain shapes, ends the
 * painter and wraps the pixmap in an icon. Nothing is cached, so each call draws again.
 */
#include "list_control/IconosLista.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace list_control {

namespace {

QPixmap lienzo() {
    QPixmap p(16, 16);
    // A new pixmap starts with undefined content, so it must be filled before anything is painted
    // on it.
    p.fill(Qt::transparent);
    return p;
}

// A filled triangle pointing up or down, centred on x.
void triangulo(QPainter& g, double x, double arriba, double abajo, bool haciaArriba, const QColor& color) {
    QPainterPath t;
    if (haciaArriba) {
        t.moveTo(x, arriba);
        t.lineTo(x + 4, abajo);
        t.lineTo(x - 4, abajo);
    } else {
        t.moveTo(x - 4, arriba);
        t.lineTo(x + 4, arriba);
        t.lineTo(x, abajo);
    }
    t.closeSubpath();
    g.fillPath(t, color);
}

// A triangle pointing left or right, its tip at x.
void punta(QPainter& g, double x, bool derecha) {
    QPainterPath t;
    t.moveTo(x, 8);
    // The base lies five units behind the tip, on the side away from the direction: a right tip at
    // 12 has its base at x 7.
    t.lineTo(derecha ? x - 5 : x + 5, 3);
    t.lineTo(derecha ? x - 5 : x + 5, 13);
    t.closeSubpath();
    g.fillPath(t, QColor(0, 0, 128));
}

}  // namespace

QIcon iconoBuscar() {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 40, 40), 2));
    g.setBrush(QColor(200, 230, 255));
    g.drawEllipse(QRectF(2, 2, 8, 8));
    g.setPen(QPen(QColor(120, 70, 20), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(10, 10), QPointF(14, 14));
    // Painting ends before the pixmap is handed over, so the icon takes a finished picture.
    g.end();
    return QIcon(p);
}

QIcon iconoOrdenar() {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    triangulo(g, 4.5, 2, 7, true, QColor(0, 0, 128));
    // The shaft is centred on the arrowhead (3.5 to 5.5 around 4.5) and starts at its base, y 7.
    g.fillRect(QRectF(3.5, 7, 2, 7), QColor(0, 0, 128));
    triangulo(g, 11.5, 9, 14, false, QColor(128, 0, 0));
    g.fillRect(QRectF(10.5, 2, 2, 7), QColor(128, 0, 0));
    g.end();
    return QIcon(p);
}

QIcon iconoMarca(int p_intImagen) {
    // A number outside 1 to 4 gives an empty icon, so direction 0 shows no mark.
    if (p_intImagen < 1 || p_intImagen > 4) return QIcon();
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (p_intImagen) {
        case 1:
            triangulo(g, 8, 3, 13, true, QColor(0, 110, 0));
            break;
        case 2:
            triangulo(g, 8, 3, 13, false, QColor(160, 0, 0));
            break;
        case 3:
            triangulo(g, 8, 5, 11, false, QColor(90, 90, 90));
            break;
        default:
            triangulo(g, 8, 5, 11, true, QColor(90, 90, 90));
            break;
    }
    g.end();
    return QIcon(p);
}

QIcon iconoMover(int p_intBoton) {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (p_intBoton) {
        case 0:
            // Tips at 9 and 15 give heads spanning 4 to 9 and 10 to 15, which leaves a gap of one
            // between them.
            punta(g, 9, true);
            punta(g, 15, true);
            break;
        case 1:
            punta(g, 12, true);
            break;
        case 2:
            punta(g, 4, false);
            break;
        default:
            punta(g, 1, false);
            punta(g, 7, false);
            break;
    }
    g.end();
    return QIcon(p);
}

}  // namespace list_control
