/*
 * Lays a grid whose row numbers count the header over a QTableWidget: a grid row below m_fixedRows
 * is the header, and any other is table row r - m_fixedRows. The current cell and the selection's
 * other corner are kept here in grid rows, and mostrarSeleccion copies them to the table after a
 * change. While code alters the table m_booCodigo is true, so the signal handlers do not take the
 * change for the user's. Moves by the user arrive through currentCellChanged, which stores them
 * and emits SelChange.
 */
#include "screens/clsFlexGrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "platform/Error.h"
#include "screens/Controles.h"

namespace screens {

namespace {

[[noreturn]] void filaNoValida() {
    throw plat::Error(QStringLiteral("Valor de fila no válido"), 30009);
}

[[noreturn]] void columnaNoValida() {
    throw plat::Error(QStringLiteral("Valor de columna no válido"), 30010);
}

// Blanks around the text are ignored, and a single comma is the decimal mark when there is no
// point: "12,5" gives 12.5, while "1.234,5" is no number. Use d only when the result is true.
bool numero(const QString& t, double& d) {
    bool ok = false;
    QString s = t.trimmed();
    if (s.isEmpty()) return false;
    d = s.toDouble(&ok);
    if (!ok && s.count(QLatin1Char(',')) == 1 && !s.contains(QLatin1Char('.'))) {
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        d = s.toDouble(&ok);
    }
    return ok;
}

// The generic order: numbers by value and before texts; texts without regard to case.
int comparar(const QString& a, const QString& b) {
    double x = 0, y = 0;
    const bool nx = numero(a, x), ny = numero(b, y);
    if (nx && ny) return x < y ? -1 : x > y ? 1 : 0;
    // An empty cell is no number, so ascending order gives "9", "10", "", "abc".
    if (nx != ny) return nx ? -1 : 1;
    return a.compare(b, Qt::CaseInsensitive);
}

}  // namespace

clsFlexGrid::clsFlexGrid(QWidget* parent) : QTableWidget(parent) {
    setColumnCount(2);
    setRowCount(1);
    m_alineaciones.assign(2, 9);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // Every column needs a header item from the start: setFixedRows, setTextMatrix and
    // setColAlignment use horizontalHeaderItem(c) without testing it for null.
    for (int c = 0; c < 2; ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem());
        alinear(horizontalHeaderItem(c), c);
    }
    ajustarAlturas();
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        // Qt reports table rows without the header, and -1 when no cell is current.
        if (m_booCodigo || r < 0 || c < 0) return;
        // A move with Shift extends the selection from the current cell.
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
            m_rowSel = r + m_fixedRows;
            m_colSel = c;
        } else {
            m_row = m_rowSel = r + m_fixedRows;
            m_col = m_colSel = c;
        }
        emit SelChange();
    });
    // What the user's click selected gives way to the grid's own selection.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        // Queued, so that it runs once Qt has finished its own selection change and the handler
        // above has stored the new cell.
        if (!m_booCodigo)
            QMetaObject::invokeMethod(
                this, [this] { mostrarSeleccion(); }, Qt::QueuedConnection);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit DblClick(); });
    mostrarSeleccion();
}

// ---- Shape ----

int clsFlexGrid::Rows() const {
    return rowCount() + m_fixedRows;
}

void clsFlexGrid::setRows(int n) {
    if (n < m_fixedRows) filaNoValida();
    // Cutting rows can make Qt move its current cell; without the flag the handler would store
    // that move and emit SelChange.
    m_booCodigo = true;
    setRowCount(n - m_fixedRows);
    m_booCodigo = false;
    // From 10 rows down to 5 with row 8 current, row 4 becomes current. Adding rows leaves the
    // current cell where it was.
    m_row = std::min(m_row, n - 1);
    m_rowSel = std::min(m_rowSel, n - 1);
    mostrarSeleccion();
}

// Rows() stays the same in both directions, because a row only moves between header and table: a
// header over 4 table rows becomes 5 table rows, and the reverse.
void clsFlexGrid::setFixedRows(int n) {
    if (n < 0 || n > 1 || n > Rows()) filaNoValida();
    if (n == m_fixedRows) return;
    m_booCodigo = true;
    if (n == 0) {
        // The header becomes the first ordinary row.
        insertRow(0);
        for (int c = 0; c < Cols(); ++c) {
            auto* it =
                new QTableWidgetItem(horizontalHeaderItem(c) ? horizontalHeaderItem(c)->text() : QString());
            alinear(it, c);
            setItem(0, c, it);
            horizontalHeaderItem(c)->setText(QString());
        }
        horizontalHeader()->hide();
    } else {
        // m_fixedRows is still 0 here, so TextMatrix(0, c) reads the table's first row. The texts
        // must be copied before removeRow deletes that row.
        for (int c = 0; c < Cols(); ++c) {
            horizontalHeaderItem(c)->setText(TextMatrix(0, c));
            alinear(horizontalHeaderItem(c), c);
        }
        removeRow(0);
        horizontalHeader()->show();
    }
    m_fixedRows = n;
    m_booCodigo = false;
    // When row 0 becomes the header, a current cell on it moves down to row 1.
    m_row = m_rowSel = std::max(m_row, n);
    mostrarSeleccion();
}

void clsFlexGrid::setCols(int n) {
    if (n < 1) columnaNoValida();
    const int antes = Cols();
    m_booCodigo = true;
    setColumnCount(n);
    for (int c = antes; c < n; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
    m_booCodigo = false;
    // Has to come before alinear, which indexes this vector by column. New columns start with code
    // 9, aligned by each text.
    m_alineaciones.resize(n, 9);
    // celdaVacia makes the blank cells again when AddItem next asks for them.
    m_celdasVacias.clear();
    for (int c = antes; c < n; ++c) alinear(horizontalHeaderItem(c), c);
    m_col = std::min(m_col, n - 1);
    m_colSel = std::min(m_colSel, n - 1);
    mostrarSeleccion();
}

void clsFlexGrid::comprobarFila(int r) const {
    if (r < 0 || r >= Rows()) filaNoValida();
}

void clsFlexGrid::comprobarColumna(int c) const {
    if (c < 0 || c >= Cols()) columnaNoValida();
}

// ---- Current cell and selection ----

void clsFlexGrid::setRow(int r) {
    comprobarFila(r);
    m_row = m_rowSel = r;
    // Collapses the columns too, so a block is selected by setting Row and Col first and RowSel
    // and ColSel after them; the other order loses the far corner.
    m_colSel = m_col;
    mostrarSeleccion();
}

void clsFlexGrid::setCol(int c) {
    comprobarColumna(c);
    m_col = m_colSel = c;
    m_rowSel = m_row;
    mostrarSeleccion();
}

void clsFlexGrid::setRowSel(int r) {
    comprobarFila(r);
    m_rowSel = r;
    mostrarSeleccion();
}

void clsFlexGrid::setColSel(int c) {
    comprobarColumna(c);
    m_colSel = c;
    mostrarSeleccion();
}

// Ends by clearing m_booCodigo outright instead of restoring its former value, so a caller must
// have finished its own guarded changes before calling this.
void clsFlexGrid::mostrarSeleccion() {
    m_booCodigo = true;
    clearSelection();
    // The header cannot be highlighted, so a block that starts there is shown from the first table
    // row: with one fixed row, grid rows 0 to 3 become table rows 0 to 2.
    const int r1 = std::max(std::min(m_row, m_rowSel), m_fixedRows) - m_fixedRows;
    const int r2 = std::max(m_row, m_rowSel) - m_fixedRows;
    const int c1 = std::min(m_col, m_colSel), c2 = std::max(m_col, m_colSel);
    // With only the header left r2 is -1 and nothing is highlighted.
    if (r2 >= 0 && r2 < rowCount() && c2 < Cols()) {
        // Code moves the current cell without scrolling, as TopRow decides what is shown.
        const bool desplazar = hasAutoScroll();
        setAutoScroll(false);
        // NoUpdate moves Qt's current cell without touching the selection, which the range below
        // then sets.
        if (m_row >= m_fixedRows) setCurrentCell(m_row - m_fixedRows, m_col, QItemSelectionModel::NoUpdate);
        setAutoScroll(desplazar);
        setRangeSelected(QTableWidgetSelectionRange(r1, c1, r2, c2), true);
    }
    m_booCodigo = false;
}

// ---- Cells ----

QTableWidgetItem* clsFlexGrid::celda(int r, int c) const {
    // A table cell never written to has no item, so the result can be null; TextMatrix reads that
    // as an empty text.
    if (r < m_fixedRows) return horizontalHeaderItem(c);
    return item(r - m_fixedRows, c);
}

QString clsFlexGrid::TextMatrix(int r, int c) const {
    comprobarFila(r);
    comprobarColumna(c);
    const QTableWidgetItem* it = celda(r, c);
    return it ? it->text() : QString();
}

void clsFlexGrid::setTextMatrix(int r, int c, const QString& t) {
    comprobarFila(r);
    comprobarColumna(c);
    if (r < m_fixedRows) {
        horizontalHeaderItem(c)->setText(t);
        alinear(horizontalHeaderItem(c), c);
        return;
    }
    QTableWidgetItem* it = item(r - m_fixedRows, c);
    // Rows added by setRows come without items, so the first write to a cell creates its item,
    // which the table then owns.
    if (!it) {
        it = new QTableWidgetItem();
        setItem(r - m_fixedRows, c, it);
    }
    it->setText(t);
    // Aligned after the text is set, because under code 9 the side depends on the text.
    alinear(it, c);
}

Qt::Alignment clsFlexGrid::alineacion(const QString& t, int c) const {
    const int a = m_alineaciones[c];
    Qt::Alignment h = Qt::AlignLeft;
    if (a >= 3 && a <= 5)
        h = Qt::AlignHCenter;
    else if (a >= 6 && a <= 8)
        h = Qt::AlignRight;
    else if (a == 9) {
        // Under code 9 "12,5" goes right, while "12 A" and an empty text go left.
        double d = 0;
        h = numero(t, d) ? Qt::AlignRight : Qt::AlignLeft;
    }
    // Top, centre and bottom differ by a pixel in a row of one line: the
    // cells of a row share the middle line instead.
    return h | Qt::AlignVCenter;
}

void clsFlexGrid::alinear(QTableWidgetItem* it, int c) const {
    it->setTextAlignment(alineacion(it->text(), c));
}

// ---- Row heights ----

int clsFlexGrid::alturaFilaFuente() const {
    // One line of the font and three pixels: 240 twips in the designed font.
    return static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())) + 3;
}

void clsFlexGrid::ajustarAlturas() {
    const int antes = m_alturaFila;
    m_alturaFila = alturaFilaFuente();
    if (antes == m_alturaFila) return;
    // A new default resizes every row; those set by hand get theirs back.
    std::vector<int> alturas(rowCount());
    for (int r = 0; r < rowCount(); ++r) alturas[r] = rowHeight(r);
    verticalHeader()->setDefaultSectionSize(m_alturaFila);
    // A row counts as set by hand when its height differs from the old default: if the default
    // goes from 17 to 20 pixels, rows of 17 become 20 and a row of 40 stays at 40. The call names
    // QTableView because this class's own setRowHeight takes twips and grid rows.
    for (int r = 0; r < rowCount(); ++r)
        if (antes != 0 && alturas[r] != antes && !isRowHidden(r)) QTableView::setRowHeight(r, alturas[r]);
    // The header follows the same rule, and on the first call, when antes is 0, it always takes
    // the height.
    if (antes == 0 || horizontalHeader()->height() == antes) horizontalHeader()->setFixedHeight(m_alturaFila);
}

void clsFlexGrid::changeEvent(QEvent* e) {
    QTableWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) ajustarAlturas();
}

int clsFlexGrid::RowHeight(int r) const {
    comprobarFila(r);
    if (r < m_fixedRows)
        return horizontalHeader()->isHidden() ? 0 : static_cast<int>(twips(horizontalHeader()->height()));
    const int f = r - m_fixedRows;
    return isRowHidden(f) ? 0 : static_cast<int>(twips(rowHeight(f)));
}

void clsFlexGrid::setRowHeight(int r, int t) {
    if (t < 0) throw plat::err::fault(plat::err::InvalidPropertyValue);
    if (r == -1) {
        for (int i = 0; i < Rows(); ++i) setRowHeight(i, t);
        return;
    }
    comprobarFila(r);
    const int px = pixels(t);
    if (r < m_fixedRows) {
        // A height of 0 leaves the header with no pixels but not hidden; hiding it is how
        // setFixedRows shows that there is none.
        horizontalHeader()->setFixedHeight(px);
        return;
    }
    const int f = r - m_fixedRows;
    // Decided on the converted pixels, so a positive height that converts to 0 pixels hides the
    // row as well.
    setRowHidden(f, px == 0);
    if (px > 0) QTableView::setRowHeight(f, px);
}

// ---- Rows ----

void clsFlexGrid::AddItem(const QString& p_strFila, int p_index) {
    const int r = p_index < 0 ? Rows() : p_index;
    // An index equal to Rows() is accepted and appends, as -1 does; an index on the header is
    // refused.
    if (r < m_fixedRows || r > Rows()) filaNoValida();
    const int f = r - m_fixedRows;
    // A row after the current cell and the selection leaves both as they are.
    const bool despues = r > std::max(m_row, m_rowSel);
    m_booCodigo = true;
    // Stays outside the signal blocker below: the views must hear that a row was inserted, or
    // their row count would no longer match the model's.
    insertRow(f);
    // Each cell is made whole before the model holds it, a copy of its
    // column's blank cell, and the views hear of the row once: told cell by
    // cell, a grid of many columns spent its filling in notices.
    {
        const QSignalBlocker callado(model());
        const QStringList partes = p_strFila.split(QLatin1Char('\t'));
        for (int c = 0; c < Cols(); ++c) {
            auto* it = new QTableWidgetItem(celdaVacia(c));
            // Missing texts leave blank cells and surplus ones are dropped: "a", "b" in a grid of
            // three columns gives "a", "b" and a blank.
            if (c < partes.size()) {
                it->setText(partes[c]);
                // The other codes do not look at the text, so the alignment copied from the blank
                // cell already holds.
                if (m_alineaciones[c] == 9) it->setTextAlignment(alineacion(partes[c], c));
            }
            setItem(f, c, it);
        }
    }
    // Stands in for the notices held back above; without it the views would not learn of the new
    // texts.
    emit model()->dataChanged(model()->index(f, 0), model()->index(f, Cols() - 1));
    m_booCodigo = false;
    if (despues) return;
    // The current cell stays on the same content: a row inserted at 2 while row 3 is current makes
    // row 4 current.
    if (m_row >= r) ++m_row;
    if (m_rowSel >= r) ++m_rowSel;
    m_row = std::min(m_row, Rows() - 1);
    m_rowSel = std::min(m_rowSel, Rows() - 1);
    mostrarSeleccion();
}

const QTableWidgetItem& clsFlexGrid::celdaVacia(int c) {
    // The vector is empty until the first AddItem and after setCols; its entries are then filled
    // one by one as columns are asked for.
    if (m_celdasVacias.size() != static_cast<size_t>(Cols())) m_celdasVacias.resize(static_cast<size_t>(Cols()));
    std::unique_ptr<QTableWidgetItem>& vacia = m_celdasVacias[static_cast<size_t>(c)];
    if (!vacia) {
        // As setTextMatrix leaves a cell given no text.
        vacia = std::make_unique<QTableWidgetItem>();
        vacia->setText(QString());
        alinear(vacia.get(), c);
    }
    return *vacia;
}

void clsFlexGrid::RemoveItem(int p_index) {
    comprobarFila(p_index);
    if (p_index < m_fixedRows) filaNoValida();
    if (rowCount() == 1)
        throw plat::Error(QStringLiteral("No se puede quitar la última fila no fija"), 30015);
    m_booCodigo = true;
    removeRow(p_index - m_fixedRows);
    m_booCodigo = false;
    // If the removed row was current its number stays, so the row that followed becomes current;
    // if it was the last one, the clamp below moves up to the new last row.
    if (m_row > p_index) --m_row;
    if (m_rowSel > p_index) --m_rowSel;
    m_row = std::min(m_row, Rows() - 1);
    m_rowSel = std::min(m_rowSel, Rows() - 1);
    mostrarSeleccion();
}

void clsFlexGrid::Clear() {
    m_booCodigo = true;
    setRowCount(1);
    for (int c = 0; c < Cols(); ++c) {
        // The remaining row may have no items, for example when setRowCount has just created it.
        // Column widths and alignment codes are kept.
        if (QTableWidgetItem* it = item(0, c)) it->setText(QString());
        if (m_fixedRows) horizontalHeaderItem(c)->setText(QString());
    }
    m_booCodigo = false;
    m_row = m_rowSel = m_fixedRows;
    m_col = m_colSel = 0;
    mostrarSeleccion();
}

int clsFlexGrid::TopRow() const {
    // rowAt gives -1 when no row lies at the top edge, as in a grid without table rows; the first
    // non-fixed row is then reported.
    const int r = rowAt(0);
    return (r < 0 ? 0 : r) + m_fixedRows;
}

void clsFlexGrid::setTopRow(int r) {
    comprobarFila(r);
    if (r < m_fixedRows) filaNoValida();
    // The scroll bar counts in rows only because the constructor chose ScrollPerItem. It stops at
    // its maximum, so a row near the end may not reach the top.
    verticalScrollBar()->setValue(r - m_fixedRows);
}

bool clsFlexGrid::RowIsVisible(int r) const {
    comprobarFila(r);
    if (r < m_fixedRows) return true;
    const int y = rowViewportPosition(r - m_fixedRows);
    // A row shown in part counts as visible: at y = -5 with a height of 17, 12 pixels still show.
    return !isRowHidden(r - m_fixedRows) && y + rowHeight(r - m_fixedRows) > 0 && y < viewport()->height();
}

// ---- Columns ----

int clsFlexGrid::ColWidth(int c) const {
    comprobarColumna(c);
    return isColumnHidden(c) ? 0 : static_cast<int>(twips(columnWidth(c)));
}

void clsFlexGrid::setColWidth(int c, int t) {
    comprobarColumna(c);
    if (t < 0) throw plat::err::fault(plat::err::InvalidPropertyValue);
    setColumnHidden(c, t == 0);
    if (t > 0) setColumnWidth(c, pixels(t));
}

int clsFlexGrid::ColAlignment(int c) const {
    comprobarColumna(c);
    return m_alineaciones[c];
}

void clsFlexGrid::setColAlignment(int c, int codigo) {
    comprobarColumna(c);
    if (codigo < 0 || codigo > 9) throw plat::err::fault(plat::err::InvalidPropertyValue);
    m_alineaciones[c] = codigo;
    // The blank cell was made with the former code; left in place, rows added later would be
    // aligned differently from those realigned below.
    if (static_cast<size_t>(c) < m_celdasVacias.size()) m_celdasVacias[static_cast<size_t>(c)].reset();
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, c)) alinear(it, c);
    alinear(horizontalHeaderItem(c), c);
}

void clsFlexGrid::setSort(int p_intOrden) {
    if (p_intOrden != 1 && p_intOrden != 2) return;
    const int r1 = std::max(std::min(m_row, m_rowSel), m_fixedRows), r2 = std::max(m_row, m_rowSel);
    const int c1 = std::min(m_col, m_colSel), c2 = std::max(m_col, m_colSel);
    // Only the header is selected, and it takes no part in sorting.
    if (r2 < r1) return;
    std::vector<QStringList> filas;
    for (int r = r1; r <= r2; ++r) {
        QStringList f;
        // Whole rows are copied, so columns outside the sort keys travel with their row. Only
        // texts move: row heights, the current cell and the selection stay at their positions.
        for (int c = 0; c < Cols(); ++c) f << TextMatrix(r, c);
        filas.push_back(f);
    }
    // Column c1 decides first and later columns only break ties. Rows equal in every key keep
    // their order, in descending sorts too.
    std::stable_sort(filas.begin(), filas.end(), [&](const QStringList& a, const QStringList& b) {
        for (int c = c1; c <= c2; ++c) {
            const int k = comparar(a[c], b[c]);
            if (k != 0) return p_intOrden == 1 ? k < 0 : k > 0;
        }
        return false;
    });
    for (int r = r1; r <= r2; ++r)
        for (int c = 0; c < Cols(); ++c) setTextMatrix(r, c, filas[r - r1][c]);
}

}  // namespace screens
