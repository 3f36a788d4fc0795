#include "declarants/Emblema.h"

#include <QLabel>
#include <QPixmap>

#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/printer/Picture.h"
#include "screens/Controles.h"

namespace declarants {

QLabel* CrearEmblema(QWidget* p_Padre, double l, double t, double w, double h) {
    auto* imagen = new QLabel(p_Padre);
    screens::nombrar(imagen, QStringLiteral("imgEscudo"));
    screens::colocar(imagen, l, t, w, h);
    plat::quietly([&] {
        const plat::Picture dibujo =
            plat::Picture::load(plat::paths::join(plat::paths::programFolder(), QStringLiteral("_WMF/EMBLEMA.svg")));
        const QSizeF propio = dibujo.sizeTwips();
        QSize tamaño = imagen->size();
        if (propio.width() > 0 && propio.height() > 0)
            tamaño = (propio.scaled(QSizeF(imagen->size()), Qt::KeepAspectRatio)).toSize();
        imagen->setPixmap(QPixmap::fromImage(dibujo.toImage(tamaño)));
        imagen->setAlignment(Qt::AlignCenter);
    });
    return imagen;
}

}  // namespace declarants
