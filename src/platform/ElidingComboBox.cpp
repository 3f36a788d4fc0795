/*
 * Fits long names into a narrow box by measuring them against the style's own edit field. Painting
 * shortens the text afresh each time, the tool tip is worked out when the current index changes,
 * and the list's width is measured just before it opens. Painting and tool tip share one field
 * width, so both judge the fit alike.
 */
#include "platform/ElidingComboBox.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

namespace plat {

ElidingComboBox::ElidingComboBox(QWidget* p_Padre) : QComboBox(p_Padre) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] { PonerAyuda(); });
}

QRect ElidingComboBox::campo() const {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The label keeps a pixel from each side of the field, as the style draws it.
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).adjusted(1, 0, -1, 0);
}

void ElidingComboBox::PonerAyuda() {
    const QString texto = currentText();
    const bool cabe = fontMetrics().horizontalAdvance(texto) <= campo().width();
    setToolTip(cabe ? QString() : texto);
}

void ElidingComboBox::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    pintor.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    pintor.drawComplexControl(QStyle::CC_ComboBox, opt);
    // Only the style option's copy is shortened, so currentText() stays whole for the tool tip and
    // for callers.
    if (!isEditable()) opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideMiddle, campo().width());
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void ElidingComboBox::showPopup() {
    QAbstractItemView* lista = view();
    int ancho = 0;
    for (int i = 0; i < count(); ++i) ancho = std::max(ancho, lista->fontMetrics().horizontalAdvance(itemText(i)));
    // The items' own margins, the frame and room for a scroll bar.
    const int margen = 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 2 * lista->frameWidth() +
                       8 + (count() > maxVisibleItems() ? lista->verticalScrollBar()->sizeHint().width() : 0);
    // A 120-pixel box with a longest name of 200 and a margin of 20 opens at 220; a 300-pixel box
    // keeps 300.
    lista->setMinimumWidth(std::max(width(), ancho + margen));
    QComboBox::showPopup();
}

}  // namespace plat
