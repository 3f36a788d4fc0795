#include "submission/Iconos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace submission {

namespace {
QPixmap lienzo() {
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    return p;
}
}  // namespace

QIcon iconoInternet() {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // A globe: blue sphere with its meridian and parallels.
    g.setPen(QPen(QColor(20, 60, 140), 1.5));
    g.setBrush(QColor(120, 170, 230));
    g.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QRectF(8, 2.5, 8, 19));
    g.drawLine(QPointF(12, 2.5), QPointF(12, 21.5));
    g.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
    g.drawLine(QPointF(4.5, 7), QPointF(19.5, 7));
    g.drawLine(QPointF(4.5, 17), QPointF(19.5, 17));
    g.end();
    return QIcon(p);
}

QIcon iconoFormaPago() {
    QPixmap p = lienzo();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // A banknote with a coin on it.
    g.setPen(QPen(QColor(40, 100, 40), 1.2));
    g.setBrush(QColor(170, 220, 160));
    g.drawRect(QRectF(1.5, 5.5, 17, 10));
    g.drawEllipse(QRectF(7, 7.5, 5, 6));
    g.setPen(QPen(QColor(150, 110, 0), 1.2));
    g.setBrush(QColor(240, 200, 60));
    g.drawEllipse(QRectF(12.5, 11.5, 10, 10));
    g.end();
    return QIcon(p);
}

}  // namespace submission
