/*
 * Paints the dialogs' icons with QPainter on a small transparent canvas, so no image files are
 * needed; both public functions start from lienzo and return the finished pixmap as a QIcon.
 */
#include "dialogs/Iconos.h"

#include <QPainter>
#include <QPixmap>

namespace dialogs {

namespace {
QPixmap lienzo() {
    QPixmap p(16, 16);
    // A new QPixmap has undefined contents; without this fill the undrawn pixels could show
    // anything.
    p.fill(Qt::transparent);
    return p;
}
}  // namespace

QIcon iconoNodo(int p_intImagen) {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (p_intImagen) {
        case 1:  // a red cross
            g.setPen(QPen(QColor(200, 0, 0), 3));
            g.drawLine(4, 4, 12, 12);
            g.drawLine(12, 4, 4, 12);
            break;
        case 2:  // a folder
            g.setPen(QColor(150, 110, 0));
            g.setBrush(QColor(240, 200, 60));
            g.drawRect(1, 4, 14, 10);
            g.drawRect(1, 2, 6, 2);
            break;
        case 3:  // an "i" in a blue circle
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(30, 90, 200));
            g.drawEllipse(1, 1, 14, 14);
            g.setPen(QPen(Qt::white, 2));
            g.drawPoint(8, 4);
            g.drawLine(8, 7, 8, 12);
            break;
        default:
            // The painter ends by itself here, since g is destroyed before the pixmap it paints
            // on.
            return QIcon();
    }
    g.end();
    return QIcon(p);
}

QIcon iconoImpresora() {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(Qt::white);
    g.drawRect(4, 1, 8, 5);
    g.setBrush(QColor(160, 160, 160));
    g.drawRect(1, 6, 14, 6);
    g.setBrush(Qt::white);
    // Drawn last, so that the sheet coming out covers the lower edge of the grey body.
    g.drawRect(4, 10, 8, 5);
    g.end();
    return QIcon(p);
}

}  // namespace dialogs
