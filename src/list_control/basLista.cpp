/*
 * Positions the list's windows and words its fault messages, joining the fault's own text to the
 * place where it happened.
 */
#include "list_control/basLista.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Messages.h"
#include "platform/Trap.h"

namespace list_control {

void CentrarVentana(QWidget* p_Ventana) {
    QScreen* s = p_Ventana->screen() ? p_Ventana->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // On a work area of 1920 by 1040 starting at 0,0, a window framed at 800 by 600 goes to 560,
    // 230.
    const QRect r = s->availableGeometry();
    // 150 twips are 10 pixels.
    p_Ventana->move(r.x() + (r.width() - p_Ventana->frameGeometry().width()) / 2,
                    r.y() + (r.height() - p_Ventana->frameGeometry().height()) / 2 + 10);
}

void MostrarError(const QString& p_strLugar, const std::exception& e) {
    plat::msgBox(plat::faultText(e) + QStringLiteral("\r\nen ") + p_strLugar + QStringLiteral(".\r\n"),
                 plat::mb::Information, QStringLiteral("Error"));
}

}  // namespace list_control
