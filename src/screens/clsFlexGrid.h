#pragma once
// The grid of the list, query, import and viewer windows: rows counted with
// the fixed (header) row, cells addressed by grid row and column, a current
// cell and a selection corner, a first visible row, rows added from
// TAB-separated text, column widths in twips (0 hides a column) and the
// alignment codes 0 to 9.
//
// At most one fixed row, shown as the frozen header; no fixed columns. The
// last non-fixed row cannot be removed. Rows are as high as one line of the
// grid's font and a little room (240 twips in the designed font); every
// cell's text sits on the row's middle line, so the cells of a row line up
// whatever their alignment code, and the header cells take their column's
// alignment. Operations that the grid refuses throw plat::Error with the
// numbers callers test (30009 invalid row or column, 30015 last non-fixed
// row).
#include <QHeaderView>
#include <QString>
#include <QTableWidget>
#include <memory>
#include <vector>

namespace screens {

class clsFlexGrid : public QTableWidget {
    Q_OBJECT

  public:
    // A new grid has 2 rows (one fixed) and 2 columns.
    explicit clsFlexGrid(QWidget* parent = nullptr);

    int Rows() const;
    void setRows(int n);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int Cols() const { return columnCount(); }
    void setCols(int n);

    // The current cell; setting either one collapses the selection onto it.
    int Row() const { return m_row; }
    void setRow(int r);
    int Col() const { return m_col; }
    void setCol(int c);
    // The selection's other corner.
    int RowSel() const { return m_rowSel; }
    void setRowSel(int r);
    int ColSel() const { return m_colSel; }
    void setColSel(int c);

    // The current cell's text.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& t) { setTextMatrix(m_row, m_col, t); }
    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& t);

    // The first non-fixed row shown at the top.
    int TopRow() const;
    void setTopRow(int r);
    bool RowIsVisible(int r) const;

    // Inserts a row of TAB-separated cells before grid row `index` (at the
    // end when -1); the model tells its views of the row's cells at once.
    void AddItem(const QString& p_strFila, int p_index = -1);
    void RemoveItem(int p_index);
    // Empties every cell and leaves the fixed rows and one blank row.
    void Clear();

    // Height of a row in twips (the header's for the fixed row); 0 hides the
    // row. In twips and by grid row, unlike QTableView's, which it hides.
    // Setting row -1 sets every row, the header included. A change of font
    // gives the rows of the designed height the new font's height.
    int RowHeight(int r) const;
    void setRowHeight(int r, int twips);
    // The designed height of a row in the grid's font, in pixels.
    int alturaFilaFuente() const;

    // Width in twips; 0 hides the column.
    int ColWidth(int c) const;
    void setColWidth(int c, int twips);
    // 0-2 left, 3-5 centred, 6-8 right (top, centre, bottom); 9 general:
    // numbers right, other texts left.
    int ColAlignment(int c) const;
    void setColAlignment(int c, int codigo);

    // Sorts the rows from Row to RowSel by the columns from Col to ColSel:
    // 1 ascending, 2 descending; numbers compare as numbers, other texts
    // without regard to case.
    void setSort(int p_intOrden);

  protected:
    void changeEvent(QEvent* e) override;

  signals:
    // The user moved the current cell or the selection.
    void SelChange();
    void DblClick();

  private:
    void comprobarFila(int r) const;
    void comprobarColumna(int c) const;
    QTableWidgetItem* celda(int r, int c) const;
    // The alignment of a text in column c.
    Qt::Alignment alineacion(const QString& t, int c) const;
    void alinear(QTableWidgetItem* it, int c) const;
    // Column c's blank cell, the mould of the cells AddItem makes.
    const QTableWidgetItem& celdaVacia(int c);
    void ajustarAlturas();
    void mostrarSeleccion();

    int m_fixedRows = 1;
    int m_row = 1, m_col = 0, m_rowSel = 1, m_colSel = 0;
    int m_alturaFila = 0;  // pixels: the designed row height of the current font
    std::vector<int> m_alineaciones;
    std::vector<std::unique_ptr<QTableWidgetItem>> m_celdasVacias;
    bool m_booCodigo = false;
};

}  // namespace screens
