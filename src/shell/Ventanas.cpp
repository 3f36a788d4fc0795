/*
 * Helpers that dress a window already built by its caller: caption texts, pictures, the program
 * icon, centring and a title band. They keep no state of their own and work directly on the widget
 * or application object. Those given a widget to caption, fill or centre do nothing when it or its
 * manager is null, except that captioning passes the form on unchecked.
 */
#include "shell/Ventanas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QLabel>
#include <QPalette>
#include <QScreen>

#include "platform/Fonts.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "platform/printer/Picture.h"
#include "screens/Controles.h"
#include "screens/clsGestorPantallas.h"

namespace shell {

void CaptionsDePantalla(screens::clsGestorPantallas* p_Gestor, QWidget* p_Form, const QString& p_strPantalla,
                        const QString& p_strIdioma, bool p_booCentrar) {
    if (!p_Gestor || !p_Gestor->Definiciones) return;
    if (auto* definicion = p_Gestor->Definiciones->find(p_strPantalla))
        (*definicion)->booInicializarPantalla(p_Form, p_strIdioma, p_booCentrar);
}

void PonerDibujo(QLabel* p_Imagen, const QString& p_strFichero) {
    if (!p_Imagen) return;
    plat::quietly([&] {
        const plat::Picture dibujo = plat::Picture::load(plat::paths::join(plat::paths::programFolder(), p_strFichero));
        // The label's size is read once, here, so the label needs its final size before the call;
        // resizing it later does not redraw the picture.
        p_Imagen->setPixmap(QPixmap::fromImage(dibujo.toImage(p_Imagen->size())));
    });
}

void PonerIconoPrograma() {
    plat::quietly([&] {
        const plat::Picture dibujo =
            plat::Picture::load(plat::paths::join(plat::paths::programFolder(), QStringLiteral("_WMF/EMBLEMA.svg")));
        const QSizeF propio = dibujo.sizeTwips();
        if (propio.isEmpty()) return;
        QIcon icono;
        for (int lado : {16, 24, 32, 48, 64, 128}) {
            // Drawn whole and centred in a square, since the emblem is taller than wide.
            const QSize dentro = propio.scaled(lado, lado, Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
            QImage cuadro(lado, lado, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels; without this the margins around the emblem
            // would show garbage.
            cuadro.fill(Qt::transparent);
            QPainter pintor(&cuadro);
            // For a picture of 1000 by 2000 twips and a side of 16, dentro is 8 by 16 and is drawn
            // at x 4, y 0.
            pintor.drawImage(QPoint((lado - dentro.width()) / 2, (lado - dentro.height()) / 2), dibujo.toImage(dentro));
            pintor.end();
            icono.addPixmap(QPixmap::fromImage(cuadro));
        }
        QApplication::setWindowIcon(icono);
    });
}

void CentrarEnPantalla(QWidget* p_Form) {
    if (!p_Form) return;
    QScreen* s = p_Form->screen() ? p_Form->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect r = s->geometry();
    const QSize t = p_Form->frameGeometry().size();
    // The screen's origin is added because a second monitor need not start at 0: with x 1920,
    // width 1280 and a window 400 wide, the left edge lands at 2360.
    p_Form->move(r.x() + (r.width() - t.width()) / 2, r.y() + (r.height() - t.height()) / 2);
}

// The band is a child of p_Form, which deletes it. Its background must be filled explicitly, or
// the white text would lie on the dialog's own colour.
QLabel* BandaTitulo(QWidget* p_Form, double p_dblAnchoTwips) {
    auto* banda = new QLabel(QStringLiteral("lblTitulo_"), p_Form);
    screens::nombrar(banda, QStringLiteral("lblTitulo"));
    screens::colocar(banda, 0, 0, p_dblAnchoTwips, 495);
    banda->setAutoFillBackground(true);
    QPalette p = banda->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    banda->setPalette(p);
    banda->setIndent(screens::pixels(120));
    banda->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    return banda;
}

}  // namespace shell
