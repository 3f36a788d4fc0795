/*
 * Builds the label that shows the emblem, scaled to its box without distortion. CrearEmblema names
 * and places the label first, because the label's resulting size is the box the drawing is fitted
 * to. The images are kept in a static table shared by all callers for the life of the program.
 */
#include "declarants/Emblema.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/printer/Picture.h"
#include "screens/Controles.h"

namespace declarants {

namespace {

// The emblem drawn to fit a box of that size, drawn once for each size and
// state of the file: every window that shows it would read and draw the same
// drawing again.
QImage emblema(const QString& p_strFichero, const QSize& p_Caja) {
    struct Hecho {
        QDateTime cambio;
        qint64 bytes = 0;
        QImage imagen;
    };
    static QHash<QString, Hecho> hechos;
    const QFileInfo fichero(p_strFichero);
    const QString clave =
        p_strFichero + u'|' + QString::number(p_Caja.width()) + u'x' + QString::number(p_Caja.height());
    const auto hecho = hechos.constFind(clave);
    // A changed time or length of the file makes the entry stale; the redrawn image then replaces
    // it under the same key.
    if (hecho != hechos.constEnd() && hecho->cambio == fichero.lastModified() &&
        hecho->bytes == fichero.size())
        return hecho->imagen;
    const plat::Picture dibujo = plat::Picture::load(p_strFichero);
    const QSizeF propio = dibujo.sizeTwips();
    QSize tamaño = p_Caja;
    if (propio.width() > 0 && propio.height() > 0)
        tamaño = (propio.scaled(QSizeF(p_Caja), Qt::KeepAspectRatio)).toSize();
    // A 200 by 100 drawing in a 20 by 29 box comes out as 20 by 10. A drawing without a size of
    // its own fills the box.
    QImage imagen = dibujo.toImage(tamaño);
    // A failed drawing is not kept, so the next call tries the file again.
    if (!imagen.isNull()) hechos.insert(clave, Hecho{fichero.lastModified(), fichero.size(), imagen});
    return imagen;
}

}  // namespace

QLabel* CrearEmblema(QWidget* p_Padre, double l, double t, double w, double h) {
    auto* imagen = new QLabel(p_Padre);
    screens::nombrar(imagen, QStringLiteral("imgEscudo"));
    screens::colocar(imagen, l, t, w, h);
    plat::quietly([&] {
        imagen->setPixmap(QPixmap::fromImage(
            emblema(plat::paths::join(plat::paths::programFolder(), QStringLiteral("_WMF/EMBLEMA.svg")),
                    imagen->size())));
        imagen->setAlignment(Qt::AlignCenter);
    });
    return imagen;
}

}  // namespace declarants
