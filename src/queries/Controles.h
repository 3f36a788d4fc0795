#pragma once
// How the query engine reaches the controls of its window: by name and
// index, by kind, and the few members it reads and writes.
#include <QColor>
#include <QList>
#include <QString>
#include <cstdint>

class QObject;
class QTreeWidget;
class QWidget;

namespace queries {

// The kinds the engine tells controls apart by.
enum class TipoControl {
    ListView,      // QTreeWidget
    CtlTextBox,    // common::ctlTextBox
    Label,         // QLabel
    TextBox,       // QLineEdit (not the one inside a ctlTextBox)
    OptionButton,  // QRadioButton
    CheckBox,      // QCheckBox
    CommandButton, // QPushButton
    PictureBox,    // a plain QFrame that holds other controls
    Frame,         // QGroupBox
    ComboBox,      // QComboBox
    Otro,
};
TipoControl tipoControl(const QObject* p_Control);

// Every control of the window that belongs to a control array, in the
// window's creation order.
QList<QWidget*> controlesVentana(QWidget* p_Form);
// The member of the array with that name (any case) and index; null when absent.
QWidget* control(QWidget* p_Form, const QString& p_strNombre, int32_t p_lngIndice);
// Throws plat::Error 340 ("control array element does not exist") when absent.
QWidget* controlRequerido(QWidget* p_Form, const QString& p_strNombre, int32_t p_lngIndice);

// The text of a box (a typed input box or a plain text box).
QString textoCaja(const QObject* p_Control);

// The background of a result list: white while it shows the result of the
// filters as they stand, pale yellow once they have changed.
inline const QColor kFondoVigente = QColor(255, 255, 255);
inline const QColor kFondoCambiado = QColor(255, 255, 192);
void ponerFondoLista(QTreeWidget* p_Lista, const QColor& p_Color);
QColor fondoLista(const QTreeWidget* p_Lista);

// A window dimension in twips, rounded to a whole number.
int32_t anchoTwips(const QWidget* p_Control);
int32_t altoTwips(const QWidget* p_Control);

}  // namespace queries
