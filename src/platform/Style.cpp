/*
 * Wraps Fusion in a proxy that has it paint a scroll bar without the thumb, then paints the thumb
 * itself; other complex controls pass straight through.
 */
#include "platform/Style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace plat {

namespace {

class EstiloProgramas : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl p_Control, const QStyleOptionComplex* p_Opcion, QPainter* p_Pintor,
                            const QWidget* p_Widget) const override {
        const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(p_Opcion);
        if (p_Control != CC_ScrollBar || !barra || !(barra->subControls & SC_ScrollBarSlider)) {
            QProxyStyle::drawComplexControl(p_Control, p_Opcion, p_Pintor, p_Widget);
            return;
        }
        QStyleOptionSlider sinPulgar(*barra);
        // With this bit cleared the base leaves out its own thumb; the caller's option is const,
        // hence the copy.
        sinPulgar.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(p_Control, &sinPulgar, p_Pintor, p_Widget);
        const QRect pulgar = subControlRect(p_Control, barra, SC_ScrollBarSlider, p_Widget);
        // A bar with nothing to scroll shows no thumb, as Fusion draws it.
        if (!pulgar.isValid() || barra->minimum == barra->maximum) return;
        // Brightness is divided by 1.25, so 200 becomes 160; hovering or pressing the thumb
        // divides again by 1.15, to about 139.
        QColor relleno = barra->palette.color(QPalette::Button).darker(125);
        if (!(barra->state & State_Enabled)) relleno = barra->palette.color(QPalette::Button).darker(110);
        else if (barra->activeSubControls & SC_ScrollBarSlider && barra->state & (State_Sunken | State_MouseOver))
            relleno = relleno.darker(115);
        p_Pintor->save();
        p_Pintor->setRenderHint(QPainter::Antialiasing);
        p_Pintor->setPen(barra->palette.color(QPalette::Mid));
        p_Pintor->setBrush(relleno);
        // The half pixel centres the one-pixel pen on whole pixels, keeping the antialiased frame
        // sharp.
        p_Pintor->drawRoundedRect(QRectF(pulgar).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
        p_Pintor->restore();
    }
};

}  // namespace

void useApplicationStyle() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
    // setStyle takes ownership and deletes the style it replaces, so the proxy wraps a new Fusion,
    // not the current one.
    QApplication::setStyle(new EstiloProgramas(QStyleFactory::create(QStringLiteral("Fusion"))));
}

}  // namespace plat
