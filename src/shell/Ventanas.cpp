#include "shell/Ventanas.h"

#include <QLabel>
#include <QPalette>

#include "platform/Fonts.h"
#include "screens/Controles.h"
#include "screens/clsGestorPantallas.h"

namespace shell {

void CaptionsDePantalla(screens::clsGestorPantallas* p_Gestor, QWidget* p_Form, const QString& p_strPantalla,
                        const QString& p_strIdioma) {
    if (!p_Gestor || !p_Gestor->Definiciones) return;
    if (auto* definicion = p_Gestor->Definiciones->find(p_strPantalla))
        (*definicion)->booInicializarPantalla(p_Form, p_strIdioma, true);
}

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
