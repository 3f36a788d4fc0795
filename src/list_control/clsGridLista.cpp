/*
 * Turns Qt's key, mouse, wheel and scroll events into the list's signals, with positions in twips
 * and keys as the list's own codes. Key and button arguments are local variables passed by
 * reference, so a handler must be connected directly for its changes to be seen before the event
 * goes on. A key press is offered as KeyDown, then as KeyPress, and only then moves the cursor or
 * reaches the base grid. Highlighting is done through the palette: the colours are kept in members
 * and aplicarResaltado rebuilds the palette from them.
 */
#include "list_control/clsGridLista.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

#include "platform/Error.h"
#include "screens/Controles.h"

namespace list_control {

namespace {

// Draws the cells without the focus rectangle when the grid asks for none.
class DelegadoFoco : public QStyledItemDelegate {
  public:
    explicit DelegadoFoco(clsGridLista* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
        QStyledItemDelegate::initStyleOption(o, i);
        // Cleared after the base call, which is what fills in the state.
        if (m_grid->FocusRect() == 0) o->state &= ~QStyle::State_HasFocus;
    }

  private:
    // Not owned; the grid is this delegate's parent and outlives its use.
    clsGridLista* m_grid;
};

}  // namespace

// The masks add up, so Shift with Control gives 3. Other modifiers leave no bit.
int16_t intMascaraTeclas(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= tecla::MascaraMayusculas;
    if (m & Qt::ControlModifier) s |= tecla::MascaraControl;
    if (m & Qt::AltModifier) s |= tecla::MascaraAlt;
    return s;
}

// Letters give one code whatever the shift state, and keypad digits the same codes as the top row;
// F5 gives 112 + 4 = 116. A result of 0 means the key has no code, and keyPressEvent then sends no
// KeyDown.
int16_t intCodigoTecla(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>(65 + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<int16_t>(48 + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<int16_t>(112 + (k - Qt::Key_F1));
    switch (k) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return tecla::Enter;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return tecla::Escape;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return tecla::RePag;
        case Qt::Key_PageDown: return tecla::AvPag;
        case Qt::Key_End: return tecla::Fin;
        case Qt::Key_Home: return tecla::Inicio;
        case Qt::Key_Left: return tecla::Izquierda;
        case Qt::Key_Up: return tecla::Arriba;
        case Qt::Key_Right: return tecla::Derecha;
        case Qt::Key_Down: return tecla::Abajo;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: return 0;
    }
}

clsGridLista::clsGridLista(QWidget* parent) : screens::clsFlexGrid(parent) {
    setItemDelegate(new DelegadoFoco(this));
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // Minimum sizes of 0 let rows and columns shrink to nothing, which the list uses for its
    // column 0.
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setMinimumSectionSize(0);
    const QPalette p = palette();
    // The starting colours are copied before aplicarResaltado writes to the palette; afterwards
    // its highlight may hold the plain colours.
    m_Fondo = p.color(QPalette::Base);
    m_Texto = p.color(QPalette::Text);
    m_FondoSel = p.color(QPalette::Active, QPalette::Highlight);
    m_TextoSel = p.color(QPalette::Active, QPalette::HighlightedText);
    setScrollBars(m_intScrollBars);
    aplicarResaltado();
}

void clsGridLista::setSelectionMode(int p_intModo) {
    m_intSelectionMode = p_intModo;
    setSelectionBehavior(p_intModo == 1   ? QAbstractItemView::SelectRows
                         : p_intModo == 2 ? QAbstractItemView::SelectColumns
                                          : QAbstractItemView::SelectItems);
}

void clsGridLista::setHighLight(int p_intModo) {
    m_intHighLight = p_intModo;
    aplicarResaltado();
}

// Selected cells are not deselected when highlighting is off; they are painted in the normal
// colours. Mode 2 does this for the inactive group alone, and any mode other than 1 or 2 does it
// for both.
void clsGridLista::aplicarResaltado() {
    QPalette p = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        const bool resaltar = m_intHighLight == 1 || (m_intHighLight == 2 && g == QPalette::Active);
        p.setColor(g, QPalette::Base, m_Fondo);
        p.setColor(g, QPalette::Text, m_Texto);
        p.setColor(g, QPalette::Highlight, resaltar ? m_FondoSel : m_Fondo);
        p.setColor(g, QPalette::HighlightedText, resaltar ? m_TextoSel : m_Texto);
    }
    setPalette(p);
    viewport()->update();
}

void clsGridLista::setColores(const QColor& p_Fondo, const QColor& p_Texto, const QColor& p_FondoFijo,
                              const QColor& p_TextoFijo, const QColor& p_FondoSel, const QColor& p_TextoSel) {
    m_Fondo = p_Fondo;
    m_Texto = p_Texto;
    m_FondoSel = p_FondoSel;
    m_TextoSel = p_TextoSel;
    aplicarResaltado();
    QPalette h = horizontalHeader()->palette();
    // Background and text are each set in two roles, so the header takes the colour whichever of
    // the two the style paints with.
    for (QPalette::ColorRole r : {QPalette::Button, QPalette::Window}) h.setColor(r, p_FondoFijo);
    for (QPalette::ColorRole r : {QPalette::ButtonText, QPalette::WindowText}) h.setColor(r, p_TextoFijo);
    horizontalHeader()->setPalette(h);
}

void clsGridLista::setScrollBars(int p_intBarras) {
    m_intScrollBars = p_intBarras;
    setHorizontalScrollBarPolicy((p_intBarras & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((p_intBarras & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int clsGridLista::LeftCol() const {
    // columnAt answers -1 when no column lies at the left edge, as in an empty grid; that reads as
    // 0.
    const int c = columnAt(0);
    return c < 0 ? 0 : c;
}

void clsGridLista::setLeftCol(int p_intColumna) {
    if (p_intColumna < 0 || p_intColumna >= Cols())
        throw plat::Error(QStringLiteral("Valor de columna no válido"), 30010);
    // The header expects a visual position, which differs from the column number once columns have
    // been moved.
    horizontalHeader()->setOffsetToSectionPosition(horizontalHeader()->visualIndex(p_intColumna));
}

// Places the current cell in column 0 first, then stretches the selection to the last column of
// the same row.
void clsGridLista::SeleccionarFila(int p_intFila) {
    setCol(0);
    setRow(p_intFila);
    setColSel(Cols() - 1);
    setRowSel(p_intFila);
}

// ---- Keys ----

void clsGridLista::keyPressEvent(QKeyEvent* e) {
    int16_t codigo = intCodigoTecla(e);
    int16_t mascara = intMascaraTeclas(e->modifiers());
    if (codigo != 0) {
        emit KeyDown(codigo, mascara);
        // A handler's 0 also suppresses KeyPress and the cursor move. Another nonzero code does
        // not redirect the key, since the switch below reads the event itself.
        if (codigo == 0) {
            e->accept();
            return;
        }
    }
    const QString texto = e->text();
    // Control and Meta combinations send KeyDown but no KeyPress.
    if (!texto.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        int16_t ascii = static_cast<int16_t>(texto.front().unicode());
        emit KeyPress(ascii);
        if (ascii == 0) {
            e->accept();
            return;
        }
    }
    switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Stops at the first row below the header and at the last grid row, hidden ones
            // included. With 9 rows, Down on row 8 stays there and sends no signal.
            const int nueva = std::clamp(Row() + (e->key() == Qt::Key_Up ? -1 : 1), FixedRows(), Rows() - 1);
            if (nueva != Row()) {
                if (m_intSelectionMode == 1)
                    SeleccionarFila(nueva);
                else
                    setRow(nueva);
                // The model does not count the header rows, so grid row 3 under one header row is
                // model row 2. Hidden rows are entered but not scrolled to.
                const int visible = nueva - FixedRows();
                if (visible >= 0 && !isRowHidden(visible)) scrollTo(model()->index(visible, std::max(Col(), 0)));
                emit RowColChange();
                emit SelChange();
            }
            e->accept();
            return;
        }
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // The list moves its window when the key is released.
            e->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            e->accept();
            return;
        default:
            screens::clsFlexGrid::keyPressEvent(e);
    }
}

void clsGridLista::keyReleaseEvent(QKeyEvent* e) {
    int16_t codigo = intCodigoTecla(e);
    int16_t mascara = intMascaraTeclas(e->modifiers());
    // Repeats of a key without a code are dropped; repeats of known keys are still reported.
    if (!e->isAutoRepeat() || codigo != 0) emit KeyUp(codigo, mascara);
    e->accept();
}

// ---- Mouse ----

namespace {

// Takes a set of buttons: a press passes one, a move all those held, so left with right gives 3.
int16_t boton(Qt::MouseButtons b) {
    int16_t v = 0;
    if (b & Qt::LeftButton) v |= 1;
    if (b & Qt::RightButton) v |= 2;
    if (b & Qt::MiddleButton) v |= 4;
    return v;
}

}  // namespace

void clsGridLista::mousePressEvent(QMouseEvent* e) {
    int16_t b = boton(e->button()), s = intMascaraTeclas(e->modifiers());
    float x = static_cast<float>(screens::twips(static_cast<int>(e->position().x())));
    float y = static_cast<float>(screens::twips(static_cast<int>(e->position().y())));
    // Sent before the base grid handles the press, so handlers still find the old current row.
    emit MouseDown(b, s, x, y);
    const int antes = Row();
    screens::clsFlexGrid::mousePressEvent(e);
    if (Row() != antes) emit RowColChange();
}

void clsGridLista::mouseMoveEvent(QMouseEvent* e) {
    int16_t b = boton(e->buttons()), s = intMascaraTeclas(e->modifiers());
    float x = static_cast<float>(screens::twips(static_cast<int>(e->position().x())));
    float y = static_cast<float>(screens::twips(static_cast<int>(e->position().y())));
    emit MouseMove(b, s, x, y);
    screens::clsFlexGrid::mouseMoveEvent(e);
}

void clsGridLista::mouseReleaseEvent(QMouseEvent* e) {
    // The base grid finishes first, so MouseUp and Click handlers see its final state. Click needs
    // the left button released inside the viewport.
    screens::clsFlexGrid::mouseReleaseEvent(e);
    int16_t b = boton(e->button()), s = intMascaraTeclas(e->modifiers());
    float x = static_cast<float>(screens::twips(static_cast<int>(e->position().x())));
    float y = static_cast<float>(screens::twips(static_cast<int>(e->position().y())));
    emit MouseUp(b, s, x, y);
    if (e->button() == Qt::LeftButton && viewport()->rect().contains(e->position().toPoint())) emit Click();
}

void clsGridLista::wheelEvent(QWheelEvent* e) {
    if (e->angleDelta().y() == 0) {
        screens::clsFlexGrid::wheelEvent(e);
        return;
    }
    // Small deltas add up until they make a step of 120: three of 50 give 150, one step, and 30
    // stay for the next event. The sign is turned because Qt counts upwards as positive.
    m_intRuedaAcumulada += e->angleDelta().y();
    const int pasos = m_intRuedaAcumulada / 120;
    m_intRuedaAcumulada %= 120;
    if (pasos != 0) emit Rueda(-pasos);
    e->accept();
}

void clsGridLista::scrollContentsBy(int dx, int dy) {
    // The base scrolls first, so handlers read the new offset.
    screens::clsFlexGrid::scrollContentsBy(dx, dy);
    emit Scroll();
}

}  // namespace list_control
