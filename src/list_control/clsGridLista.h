#pragma once
// The grid of the paged list: the screens' flex grid with what the list
// needs besides: its mouse, key and scroll events with arguments a handler
// can change (a key code set to 0 is swallowed), the cursor moving one row at
// a time across every grid row (so that the list sees it leave the window),
// selection by row, highlighting, row heights and colours.
#include <QColor>
#include <cstdint>

#include "screens/clsFlexGrid.h"

namespace list_control {

// Key codes and shift masks of the list's events.
namespace tecla {
constexpr int16_t Enter = 13, Escape = 27, RePag = 33, AvPag = 34, Fin = 35, Inicio = 36, Izquierda = 37,
                  Arriba = 38, Derecha = 39, Abajo = 40;
constexpr int16_t MascaraMayusculas = 1, MascaraControl = 2, MascaraAlt = 4;
}  // namespace tecla

class clsGridLista : public screens::clsFlexGrid {
    Q_OBJECT

  public:
    explicit clsGridLista(QWidget* parent = nullptr);

    // 0 free, 1 by row, 2 by column.
    int SelectionMode() const { return m_intSelectionMode; }
    void setSelectionMode(int p_intModo);
    // 0 never, 1 always, 2 while the grid has the focus.
    int HighLight() const { return m_intHighLight; }
    void setHighLight(int p_intModo);
    // 0 none; any other value the style's focus rectangle.
    int FocusRect() const { return m_intFocusRect; }
    void setFocusRect(int p_intModo) { m_intFocusRect = p_intModo; viewport()->update(); }
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const { return m_intScrollBars; }
    void setScrollBars(int p_intBarras);

    // First scrollable column shown at the left.
    int LeftCol() const;
    void setLeftCol(int p_intColumna);

    void setColores(const QColor& p_Fondo, const QColor& p_Texto, const QColor& p_FondoFijo,
                    const QColor& p_TextoFijo, const QColor& p_FondoSel, const QColor& p_TextoSel);

    // Selects the whole of one grid row by code.
    void SeleccionarFila(int p_intFila);

  signals:
    void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void Click();
    // The current row changed by the user's keys or mouse.
    void RowColChange();
    // The view scrolled (either way).
    void Scroll();
    // The wheel asked to move the rows by so many steps (down positive).
    void Rueda(int pasos);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyboardSearch(const QString&) override {}

  private:
    void aplicarResaltado();

    int m_intSelectionMode = 0;
    int m_intHighLight = 1;
    int m_intFocusRect = 1;
    int m_intScrollBars = 3;
    QColor m_FondoSel, m_TextoSel, m_Fondo, m_Texto;
    int m_intRuedaAcumulada = 0;
};

// The key code and shift mask of a key event, as the list's events give them.
int16_t intCodigoTecla(const QKeyEvent* e);
int16_t intMascaraTeclas(Qt::KeyboardModifiers m);

}  // namespace list_control
