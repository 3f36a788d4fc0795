/*
 * Centres a window on its screen when asked, then gives the controls named in the definition rows
 * their caption in the chosen language. Centring and the reading of each row run under their own
 * trap, so a fault in one skips that step and the remaining rows still get their captions.
 */
#include "screens/clsDefinicionPantalla.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Trap.h"
#include "screens/B_Controles.h"
#include "screens/clsInterfazPantalla.h"

namespace screens {

bool clsDefinicionPantalla::booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma,
                                                   bool p_booCentrar) {
    const QString titulo = QStringLiteral("Inicializar Pantalla");
    if (p_booCentrar) {
        plat::trap(titulo, [&] {
            if (!p_Form) throw plat::err::objectNotSet();
            QScreen* s = p_Form->screen() ? p_Form->screen() : QGuiApplication::primaryScreen();
            if (!s) throw plat::Error(QStringLiteral("No hay pantalla"), plat::err::InvalidCall);
            const QRect r = s->geometry();
            const QSize t = p_Form->frameGeometry().size();
            // Measured on the outer frame, title bar included: on a screen 1920 wide that starts
            // at x = 0, a window 800 wide goes to x = 560.
            p_Form->move(r.x() + (r.width() - t.width()) / 2, r.y() + (r.height() - t.height()) / 2);
        });
    }
    for (const FilaDefinicionPantalla& fila : Controles) {
        QString control, caption, tipo;
        int32_t indice = 0;
        if (!plat::trap(titulo, [&] {
                control = fila->item(2);
                indice = lngIndiceFila(fila->item(3));
                caption = p_strIdioma == u"E" ? fila->item(5) : fila->item(4);
                tipo = fila->item(6);
            }))
            continue;
        QObject* c = nullptr;
        if (B_Controles::booAsignarControl(p_Form, control, indice, tipo, c))
            B_Controles::AsignarDescripcionControl(c, tipo, caption);
    }
    return false;
}

}  // namespace screens
