#pragma once
// How the dialogs reach the controls of a window: twips geometry, lookup by
// name and array index, and the few members they read and write (Enabled,
// Caption, the value as text, the tag).
//
// Controls are named by objectName; a member of a control array carries an
// "indice" property. Geometry set through colocar() keeps its exact twips, so
// sizes that are not whole pixels read back as they were set.
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace dialogs {

constexpr int TwipsPorPixel = 15;
int pixels(double p_twips);

// Places a widget at a twips rectangle of its parent.
void colocar(QWidget* p_Control, int32_t p_left, int32_t p_top, int32_t p_width, int32_t p_height);
// Names a control; an index of 0 or more makes it a member of a control array.
void nombrar(QObject* p_Control, const QString& p_strNombre, int p_intIndice = -1);

// Left, top, width and height in twips (a window: its size inside the frame;
// a multiple-document child: that of its sub-window).
struct RectTwips {
    int32_t left = 0, top = 0, width = 0, height = 0;
};
RectTwips geometria(const QWidget* p_Control);
void setLeft(QWidget* p_Control, int32_t p_twips);
void setTop(QWidget* p_Control, int32_t p_twips);
void setWidth(QWidget* p_Control, int32_t p_twips);
void setHeight(QWidget* p_Control, int32_t p_twips);
// Whether the window is a child of a multiple-document main window.
bool booEsMdiChild(const QWidget* p_Form);

// -1 for a control outside any array.
int indiceControl(const QObject* p_Control);
bool booTieneIndice(const QObject* p_Control);
// Every named control of the window (those inside frames and menu entries
// included) in the window's creation order.
QList<QObject*> controlesDe(QObject* p_Form);
// By name (any case) and, for an index of 0 or more, that index; null when absent.
QObject* buscarControl(QObject* p_Form, const QString& p_strNombre, int32_t p_lngIndice);

// Enabled state; a drawn line has none: reading or setting it throws.
bool booTieneEnabled(const QObject* p_Control);
bool leerEnabled(const QObject* p_Control);
void escribirEnabled(QObject* p_Control, bool p_booValor);

// The control's default value as text: the text of a text or combo box, the
// state of a check box ("0", "1", "2") or of an option button ("True",
// "False"), a label's caption. Throws for a control without one.
QString leerValor(const QObject* p_Control);
void escribirValor(QObject* p_Control, const QString& p_strValor);

// The tag (dynamic property "Tag") and the caption; a control without a
// caption throws.
QString leerTag(const QObject* p_Control);
void escribirTag(QObject* p_Control, const QString& p_strTag);
void escribirCaption(QObject* p_Control, const QString& p_strCaption);

// Places a window in the middle of the screen's free area.
void centrarEnPantalla(QWidget* p_Form);

// The hourglass for the life of a scope, when the program has a screen.
class RelojDeArena {
  public:
    RelojDeArena();
    ~RelojDeArena();
    RelojDeArena(const RelojDeArena&) = delete;
    RelojDeArena& operator=(const RelojDeArena&) = delete;

  private:
    bool m_booPuesto;
};

}  // namespace dialogs
