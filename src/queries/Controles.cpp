/*
 * Finds, classifies and paints the controls of a query window so that the engine can work on them
 * by name, index and kind. Lookups rely on the screens helpers, and their results are narrowed to
 * widgets here. The background given to a result list is kept as a property of the list itself,
 * which is how fondoLista can answer later without parsing a style sheet.
 */
#include "queries/Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <cmath>

#include "common/ctlTextBox.h"
#include "platform/Error.h"
#include "screens/Controles.h"

namespace queries {

// Tests run from the particular to the general and the first match wins. A null control is Otro,
// and so is the line edit inside a ctlTextBox, so that one box is not counted twice.
TipoControl tipoControl(const QObject* p_Control) {
    if (!p_Control) return TipoControl::Otro;
    if (qobject_cast<const QTreeWidget*>(p_Control)) return TipoControl::ListView;
    if (qobject_cast<const common::ctlTextBox*>(p_Control)) return TipoControl::CtlTextBox;
    if (qobject_cast<const QLabel*>(p_Control)) return TipoControl::Label;
    if (qobject_cast<const QLineEdit*>(p_Control))
        return qobject_cast<const common::ctlTextBox*>(p_Control->parent()) ? TipoControl::Otro
                                                                            : TipoControl::TextBox;
    if (qobject_cast<const QRadioButton*>(p_Control)) return TipoControl::OptionButton;
    if (qobject_cast<const QCheckBox*>(p_Control)) return TipoControl::CheckBox;
    if (qobject_cast<const QPushButton*>(p_Control)) return TipoControl::CommandButton;
    if (qobject_cast<const QGroupBox*>(p_Control)) return TipoControl::Frame;
    if (qobject_cast<const QComboBox*>(p_Control)) return TipoControl::ComboBox;
    // The exact class is compared because QLabel and QTreeWidget are QFrames too; a cast would
    // also accept other frame subclasses.
    if (p_Control->metaObject() == &QFrame::staticMetaObject) return TipoControl::PictureBox;
    return TipoControl::Otro;
}

QList<QWidget*> controlesVentana(QWidget* p_Form) {
    QList<QWidget*> out;
    if (!p_Form) return out;
    // A negative index marks a control outside any control array; those are left out.
    for (QObject* o : screens::controlesDe(p_Form))
        if (auto* w = qobject_cast<QWidget*>(o); w && screens::indiceControl(w) >= 0) out << w;
    return out;
}

QWidget* control(QWidget* p_Form, const QString& p_strNombre, int32_t p_lngIndice) {
    return qobject_cast<QWidget*>(screens::buscarControl(p_Form, p_strNombre, p_lngIndice));
}

// For callers that use the result without a null check: absence ends in an exception naming the
// control and its index.
QWidget* controlRequerido(QWidget* p_Form, const QString& p_strNombre, int32_t p_lngIndice) {
    QWidget* c = control(p_Form, p_strNombre, p_lngIndice);
    if (!c)
        throw plat::Error(QStringLiteral("No existe el elemento %1(%2) de la matriz de controles")
                              .arg(p_strNombre)
                              .arg(p_lngIndice),
                          340);
    return c;
}

// Anything that is neither kind of box, null included, gives an empty text.
QString textoCaja(const QObject* p_Control) {
    if (auto* c = qobject_cast<const common::ctlTextBox*>(p_Control)) return c->Text();
    if (auto* t = qobject_cast<const QLineEdit*>(p_Control)) return t->text();
    return QString();
}

void ponerFondoLista(QTreeWidget* p_Lista, const QColor& p_Color) {
    if (!p_Lista) return;
    // Kept as a colour because the style sheet below holds it only as text: (255, 255, 192)
    // becomes "#ffffc0".
    p_Lista->setProperty("BackColor", p_Color);
    // Grid lines between the cells; a styled item draws no selection of its own.
    p_Lista->setStyleSheet(QStringLiteral("QTreeWidget { background-color: %1; }"
                                          " QTreeView::item { border-right: 1px solid #d0d0d0;"
                                          " border-bottom: 1px solid #d0d0d0; }"
                                          " QTreeView::item:selected { background-color: palette(highlight);"
                                          " color: palette(highlighted-text); }")
                               .arg(p_Color.name()));
}

QColor fondoLista(const QTreeWidget* p_Lista) {
    if (!p_Lista) return QColor();
    const QVariant v = p_Lista->property("BackColor");
    // A list that ponerFondoLista has not painted yet counts as up to date.
    return v.isValid() ? v.value<QColor>() : kFondoVigente;
}

// Rounded to the nearest whole twip, halves away from zero. The control must not be null.
int32_t anchoTwips(const QWidget* p_Control) {
    return static_cast<int32_t>(std::lround(screens::twips(p_Control->width())));
}

int32_t altoTwips(const QWidget* p_Control) {
    return static_cast<int32_t>(std::lround(screens::twips(p_Control->height())));
}

}  // namespace queries
