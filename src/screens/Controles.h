#pragma once
// How the screen manager reaches the controls of a window: one lookup by name
// and index, and the members of every control kind by their names (Text,
// Caption, Value, ListIndex ...), so that one set of operations serves the
// standard widgets, the typed input box and any user control.
//
// Windows create their controls in code at twips positions (pixels() and
// colocar()), give each its name as objectName and, for a member of a control
// array, an "indice" property; menu entries are QActions with a name.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <utility>

namespace screens {

// ---- Twips ----
constexpr int TwipsPorPixel = 15;
int pixels(double p_twips);
double twips(int p_pixels);
// Places a widget at a twips rectangle of its parent.
void colocar(QWidget* p_Control, double p_left, double p_top, double p_width, double p_height);
// Names a control, and makes it a member of a control array when the index is 0 or more.
void nombrar(QObject* p_Control, const QString& p_strNombre, int p_intIndice = -1);
// A new control of the parent, named and placed at a twips rectangle; the
// arguments after the rectangle go to its constructor, before the parent.
//   auto* l = screens::crear<QLabel>(marco, u"lbl"_qs, 3, 120, 240, 4080, 240, u"Importe_"_qs);
template <class W, class... A>
W* crear(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, double p_left, double p_top, double p_width,
         double p_height, A&&... p_Argumentos) {
    auto* c = new W(std::forward<A>(p_Argumentos)..., p_Padre);
    nombrar(c, p_strNombre, p_intIndice);
    colocar(c, p_left, p_top, p_width, p_height);
    return c;
}

// ---- Lookup ----
// The index of a member of a control array; -1 for a control that stands alone.
int indiceControl(const QObject* p_Control);
// The control of the window that bears the name (its objectName, compared
// without regard to case) and, for an index of 0 or more, that index; an
// index below 0 asks for a control outside any array. Menu entries (QActions)
// are found like widgets. Null when the window has no such control.
QObject* buscarControl(QObject* p_Form, const QString& p_strNombre, int32_t p_lngIndice);
// Every control of the window, those inside frames and the menu entries included.
QList<QObject*> controlesDe(QObject* p_Form);
// "name" or "name(index)", for messages.
QString strNombreControl(const QObject* p_Control);

// ---- Members by name ----
// The control's class name in capitals: "TEXTBOX", "CTLTEXTBOX", "COMBOBOX",
// "CHECKBOX", "OPTIONBUTTON", "LABEL", "COMMANDBUTTON", "FRAME", "MENU",
// "FORM"; another widget gives its Qt class name in capitals.
QString strClaseControl(const QObject* p_Control);
// Whether the control offers the member.
bool booTieneMiembro(const QObject* p_Control, const QString& p_strMiembro);
// Reads or writes a member; a member the control does not offer throws
// plat::Error 438 naming the control and the member. Members that take an
// index (ItemData) read the index from p_lngIndice.
QVariant leerMiembro(QObject* p_Control, const QString& p_strMiembro, int32_t p_lngIndice = -1);
void escribirMiembro(QObject* p_Control, const QString& p_strMiembro, const QVariant& p_valor);
// A member that acts (SetFocus).
void llamarMiembro(QObject* p_Control, const QString& p_strMiembro);

}  // namespace screens
