/*
 * Exercises the flex grid against its table widget base, then the modal pick list built on it. The
 * grid counts the header as row 0, so while one row is fixed, grid row r is table row r - 1; tests
 * mix both numberings to check that they agree. Refused calls are compared by error number, and
 * contents as one joined string for each row. The pick list tests share a fixture that fills a
 * list, opens the window and plays the user from inside the window's own event loop, keeping what
 * the window showed for checks after it closes.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <cmath>

#include "Ventana.h"
#include "screens/F_LISTA.h"
#include "screens/clsFlexGrid.h"

namespace screens_test {
namespace {

using screens::clsFlexGrid;

// Joins the cells of a row with '|', row 0 included, so blank cells still show: an empty row of
// three columns reads "||".
QStringList filas(const clsFlexGrid& g) {
    QStringList out;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList c;
        for (int k = 0; k < g.Cols(); ++k) c << g.TextMatrix(r, k);
        out << c.join(u'|');
    }
    return out;
}

// Turns a thrown plat::Error into its number so that refusals can be compared; 0 means that f ran
// through. Exceptions of other types pass on and fail the test.
int numero(const std::function<void()>& f) {
    try {
        f();
    } catch (const plat::Error& e) {
        return e.number();
    }
    return 0;
}

// A new grid has the fixed row and one blank row. An index inserts before the row that holds it,
// and no index appends, so the blank row is pushed from 1 to 2 and then to 3, and the last item
// lands at 4. Fields missing from the text leave blank cells, and fields beyond the last column
// are dropped, as "i" is here.
TEST(FlexGrid, RowsCountTheFixedRowAndTheLastRowStays) {
    clsFlexGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Cols(), 2);
    g.setCols(3);
    g.AddItem(QStringLiteral("a\tb\tc"), 1);
    g.AddItem(QStringLiteral("d\te"), 2);
    g.AddItem(QStringLiteral("f\tg\th\ti"));
    EXPECT_EQ(filas(g), (QStringList{QStringLiteral("||"), QStringLiteral("a|b|c"), QStringLiteral("d|e|"),
                                     QStringLiteral("||"), QStringLiteral("f|g|h")}));
    g.setTextMatrix(0, 1, QStringLiteral("Cabecera"));
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), u"Cabecera");
    // Row 3 is the blank one. Removing row 1 twice takes "a|b|c" and then "d|e|", which has moved
    // up into its place, so "f|g|h" is left as the last movable row.
    g.RemoveItem(3);
    g.RemoveItem(1);
    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 2);
    // The last row that is not fixed cannot go (30015). A fixed row, or a row outside 0 to Rows()
    // - 1, gives 30009, and a column past the last gives 30010.
    EXPECT_EQ(numero([&] { g.RemoveItem(1); }), 30015);
    EXPECT_EQ(numero([&] { g.RemoveItem(0); }), 30009);
    EXPECT_EQ(numero([&] { g.AddItem(QStringLiteral("x"), 0); }), 30009);
    EXPECT_EQ(numero([&] { g.setRow(2); }), 30009);
    EXPECT_EQ(numero([&] { g.setCol(3); }), 30010);
    // The refused calls above must have changed nothing.
    EXPECT_EQ(filas(g), (QStringList{QStringLiteral("|Cabecera|"), QStringLiteral("f|g|h")}));
}

// Row and Col are one corner of the selection, RowSel and ColSel the opposite one. Setting the
// current row pulls the opposite corner back to it, so the far corner has to be set last.
TEST(FlexGrid, CurrentCellSelectionAndTopRow) {
    clsFlexGrid g;
    g.resize(300, 120);
    for (int i = 1; i <= 30; ++i) g.AddItem(QString::number(i) + QStringLiteral("\tx"), i);
    g.setCol(0);
    g.setRow(5);
    g.setColSel(1);
    g.setRowSel(7);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.RowSel(), 7);
    EXPECT_EQ(g.Text(), u"5");
    // Rows 5 to 7 by columns 0 to 1 make six cells.
    EXPECT_EQ(g.selectedItems().size(), 6);
    // Setting the current row collapses the selection.
    g.setRow(9);
    EXPECT_EQ(g.RowSel(), 9);
    EXPECT_EQ(g.ColSel(), 0);
    // Row visibility depends on the viewport's real geometry, so the grid is shown and its pending
    // events are handled before anything is asked about it.
    g.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(g.RowIsVisible(1)) << g.TopRow() << " " << g.viewport()->height() << " "
                                   << g.rowViewportPosition(0);
    EXPECT_FALSE(g.RowIsVisible(25));
    g.setTopRow(25);
    EXPECT_EQ(g.TopRow(), 25);
    EXPECT_TRUE(g.RowIsVisible(25));
    // The header does not scroll, so row 0 counts as visible even with row 25 at the top.
    EXPECT_TRUE(g.RowIsVisible(0));
}

// The cases run one after another on the same grid, so each starts from the selection the one
// before left: rows 3 to 5 for the first three, 4 to 6 for the last.
TEST(FlexGrid, AddedRowsMoveTheSelectionOnlyWhenBeforeOrInsideIt) {
    clsFlexGrid g;
    for (int i = 1; i <= 8; ++i) g.AddItem(QString::number(i) + QStringLiteral("\tx"), i);
    g.setRow(3);
    g.setRowSel(5);
    g.setColSel(1);
    // Sorted, so that the comparison does not depend on the order in which the selected items are
    // handed out.
    auto seleccion = [&] {
        QStringList textos;
        for (const QTableWidgetItem* it : g.selectedItems()) textos << it->text();
        textos.sort();
        return textos.join(u',');
    };
    const QString antes = seleccion();
    ASSERT_EQ(antes, u"3,4,5,x,x,x"_qs);
    struct Caso {
        int indice;  // where the row goes; -1 at the end
        // Row() and RowSel() expected after the insertion. In the last case the selection is 4 to
        // 6 and the new row takes index 5: the old rows 5 and 6 become 6 and 7, so the far end
        // moves to 7 while the current row stays at 4.
        int fila, filaSel;
        QString seleccionados;
    } casos[] = {
        {-1, 3, 5, antes},                           // after: as it was
        {9, 3, 5, antes},                            // after, by its index
        {2, 4, 6, antes},                            // before: moves along
        {5, 4, 7, u"3,4,5,N,x,x,x,y"_qs},            // inside: the selection takes it in
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        g.AddItem(QStringLiteral("N\ty"), c.indice);
        EXPECT_EQ(g.Row(), c.fila);
        EXPECT_EQ(g.RowSel(), c.filaSel);
        EXPECT_EQ(g.currentRow(), c.fila - 1);
        EXPECT_EQ(seleccion(), c.seleccionados);
        // The current cell follows its content, not its number: it is still the one with "3" after
        // its row has moved to 4.
        EXPECT_EQ(g.Text(), u"3");
    }
}

// Alignment belongs to the column and is stamped on each cell. A change of code must reach the
// cells already there, and a new row must take the code in force when it is added.
TEST(FlexGrid, AnAddedRowsCellsTakeTheirColumnsAlignmentOfTheMomentAndAreToldAtOnce) {
    clsFlexGrid g;
    g.setCols(4);
    g.setColAlignment(0, 7);
    g.setColAlignment(1, 4);
    g.setColAlignment(2, 8);
    g.AddItem(u"1\ta\t2,5\tb"_qs, 1);
    g.setColAlignment(0, 1);  // the rows there are and those to come
    // Narrowing the grid discards the cells and codes of columns 2 and 3, which is why row 1 later
    // reads "1|a||".
    g.setCols(2);
    g.setCols(4);  // columns 2 and 3 come back blank, with the general code
    // Attached after the preparation, so it counts just the two rows added below.
    QSignalSpy avisos(g.model(), &QAbstractItemModel::dataChanged);
    g.AddItem(u"1\ta\t2,5\tb"_qs, 2);
    g.AddItem(u"c"_qs, 3);  // the cells it does not give are blank
    // One notice for each added row, spanning column 0 to column 3. A notice for each cell would
    // give eight. Notice k belongs to table row k + 1, which is grid row k + 2.
    ASSERT_EQ(avisos.size(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(avisos[k][0].value<QModelIndex>(), g.model()->index(k + 1, 0));
        EXPECT_EQ(avisos[k][1].value<QModelIndex>(), g.model()->index(k + 1, 3));
    }
    // Columns 2 and 3 now go by their text: "2,5" is a number and sits right, while "b" and blank
    // cells sit left.
    const struct {
        int fila, columna;
        Qt::Alignment horizontal;
    } casos[] = {
        {1, 0, Qt::AlignLeft}, {1, 1, Qt::AlignHCenter},
        {2, 0, Qt::AlignLeft}, {2, 1, Qt::AlignHCenter}, {2, 2, Qt::AlignRight}, {2, 3, Qt::AlignLeft},
        {3, 0, Qt::AlignLeft}, {3, 1, Qt::AlignHCenter}, {3, 2, Qt::AlignLeft},  {3, 3, Qt::AlignLeft},
    };
    for (const auto& c : casos) {
        const QTableWidgetItem* it = g.item(c.fila - 1, c.columna);
        ASSERT_TRUE(it) << c.fila << " " << c.columna;
        EXPECT_EQ(Qt::Alignment(it->textAlignment()), c.horizontal | Qt::AlignVCenter) << c.fila << " " << c.columna;
    }
    // The header is skipped; the last entry is the blank row the grid started with, pushed down by
    // the insertions.
    EXPECT_EQ(filas(g).mid(1), (QStringList{u"1|a||"_qs, u"1|a|2,5|b"_qs, u"c|||"_qs, u"|||"_qs}));
    // A cell given its text later is aligned as setTextMatrix aligns it.
    g.setTextMatrix(3, 3, u"7"_qs);
    EXPECT_TRUE(Qt::Alignment(g.item(2, 3)->textAlignment()) & Qt::AlignRight);
}

// Widths are given in twips at 15 to the pixel, so 1500 becomes 100 pixels and must read back as
// 1500.
TEST(FlexGrid, WidthsInTwipsAlignmentCodesAndSort) {
    clsFlexGrid g;
    g.setColWidth(0, 1500);
    EXPECT_EQ(g.columnWidth(0), 100);
    EXPECT_EQ(g.ColWidth(0), 1500);
    // Width 0 hides the column and reads back as 0; a width above 0 shows it again.
    g.setColWidth(1, 0);
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_EQ(g.ColWidth(1), 0);
    g.setColWidth(1, 300);
    EXPECT_FALSE(g.isColumnHidden(1));

    // The code's across part places the text; every cell keeps the row's
    // middle line, and the header cell follows its column.
    const std::pair<int, Qt::Alignment> codigos[] = {
        {0, Qt::AlignLeft}, {2, Qt::AlignLeft}, {3, Qt::AlignHCenter}, {4, Qt::AlignHCenter},
        {6, Qt::AlignRight}, {8, Qt::AlignRight},
    };
    g.AddItem(QStringLiteral("10\tb"), 1);
    for (const auto& [codigo, esperado] : codigos) {
        g.setColAlignment(0, codigo);
        EXPECT_EQ(g.ColAlignment(0), codigo);
        EXPECT_EQ(Qt::Alignment(g.item(0, 0)->textAlignment()), esperado | Qt::AlignVCenter) << codigo;
        EXPECT_EQ(Qt::Alignment(g.horizontalHeaderItem(0)->textAlignment()), esperado | Qt::AlignVCenter)
            << codigo;
    }
    // Code 9 decides by content: "b" goes left, and "12,5", with a decimal comma, goes right as
    // soon as it is set. It is the highest code, so 10 is refused with 380.
    g.setColAlignment(1, 9);
    EXPECT_TRUE(Qt::Alignment(g.item(0, 1)->textAlignment()) & Qt::AlignLeft);
    g.setTextMatrix(1, 1, QStringLiteral("12,5"));
    EXPECT_TRUE(Qt::Alignment(g.item(0, 1)->textAlignment()) & Qt::AlignRight);
    EXPECT_EQ(numero([&] { g.setColAlignment(0, 10); }), 380);

    // Numbers as numbers, texts without regard to case, numbers first.
    clsFlexGrid s;
    // With no fixed row the grid can be emptied completely, and the first item added becomes row
    // 0.
    s.setFixedRows(0);
    s.setRows(0);
    for (const char* t : {"10\tb", "9\tB", "abc\ta", "100\tc", "Abd\td", "2,5\te"})
        s.AddItem(QString::fromLatin1(t));
    // Every row is selected before sorting, and the current column is the key. setRow comes before
    // setRowSel because it would collapse the range again.
    s.setRow(0);
    s.setRowSel(s.Rows() - 1);
    s.setSort(1);
    // By value 9 comes before 10, where a text comparison would put "10" first. "abc" precedes
    // "Abd" although capitals have lower character codes.
    EXPECT_EQ(filas(s),
              (QStringList{QStringLiteral("2,5|e"), QStringLiteral("9|B"), QStringLiteral("10|b"),
                           QStringLiteral("100|c"), QStringLiteral("abc|a"), QStringLiteral("Abd|d")}));
    // Now column 1 is the key. "B" and "b" compare equal, and the row of "9" already stood above
    // that of "10", so a stable sort leaves it second, after "a".
    s.setCol(1);
    s.setRow(0);
    s.setRowSel(s.Rows() - 1);
    s.setColSel(1);
    s.setSort(1);
    EXPECT_EQ(s.TextMatrix(0, 1), u"a");
    EXPECT_EQ(s.TextMatrix(1, 0), u"9");  // equal texts keep their order
}

TEST(FlexGrid, RowsAreOneLineOfTheFontHighAndTheirCellsLineUp) {
    clsFlexGrid g;
    g.setCols(3);
    g.setColAlignment(0, 0);  // left top: a text
    g.setColAlignment(1, 7);  // right centre: an amount
    g.setColAlignment(2, 8);  // right bottom
    g.resize(400, 200);
    for (int i = 1; i <= 20; ++i) g.AddItem(u"ASOCIACIÓN CULTURAL\t1.234,56\t%1"_qs.arg(i), i);
    // Drops the blank starting row, leaving the header and twenty filled rows.
    g.RemoveItem(g.Rows() - 1);
    g.setTextMatrix(0, 1, u"Importe"_qs);
    g.show();
    QCoreApplication::processEvents();

    // The designed font gives rows of 240 twips; header and rows alike.
    const int alto = static_cast<int>(std::ceil(QFontMetricsF(g.font()).lineSpacing())) + 3;
    EXPECT_EQ(alto, 16);
    EXPECT_EQ(g.RowHeight(0), 240);
    EXPECT_EQ(g.horizontalHeader()->height(), alto);
    for (int r = 1; r < g.Rows(); ++r) ASSERT_EQ(g.rowHeight(r - 1), alto) << r;
    // The text of every cell of a row is centred on one line, header included.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Qt::Alignment(g.item(4, c)->textAlignment()) & Qt::AlignVertical_Mask, Qt::AlignVCenter) << c;
        EXPECT_EQ(Qt::Alignment(g.horizontalHeaderItem(c)->textAlignment()) & Qt::AlignHorizontal_Mask,
                  Qt::Alignment(g.item(4, c)->textAlignment()) & Qt::AlignHorizontal_Mask)
            << c;
    }
    int vistas = 0;
    for (int r = 1; r < g.Rows(); ++r) vistas += g.RowIsVisible(r);
    // The header takes one row's height out of the widget's 200 pixels: (200 - 16) / 16 gives at
    // least 11 rows in view.
    EXPECT_GE(vistas, (200 - alto) / alto);

    // Set by the twips, a row at a time or all at once; 0 hides it.
    g.setRowHeight(3, 450);
    EXPECT_EQ(g.RowHeight(3), 450);
    EXPECT_EQ(g.rowHeight(2), 30);
    g.setRowHeight(5, 0);
    EXPECT_EQ(g.RowHeight(5), 0);
    EXPECT_FALSE(g.RowIsVisible(5));
    // Row -1 stands for all rows, the header among them, and brings back row 5, hidden just above.
    // Other rows out of range give 30009, and a negative height gives 380.
    g.setRowHeight(-1, 225);
    EXPECT_EQ(g.RowHeight(0), 225);
    EXPECT_EQ(g.RowHeight(5), 225);
    EXPECT_EQ(numero([&] { g.setRowHeight(g.Rows(), 240); }), 30009);
    EXPECT_EQ(numero([&] { g.setRowHeight(1, -15); }), 380);

    // A larger font makes the rows of the designed height higher; rows set
    // by hand keep theirs.
    clsFlexGrid h;
    h.AddItem(u"a\tb"_qs, 1);
    h.AddItem(u"c\td"_qs, 2);
    // 600 twips differ from the designed 240, which marks this row as set by hand; the font change
    // below must pass it over.
    h.setRowHeight(2, 600);
    QFont grande = h.font();
    grande.setPixelSize(24);
    h.setFont(grande);
    const int altoGrande = static_cast<int>(std::ceil(QFontMetricsF(grande).lineSpacing())) + 3;
    EXPECT_EQ(h.rowHeight(0), altoGrande);
    EXPECT_EQ(h.horizontalHeader()->height(), altoGrande);
    EXPECT_EQ(h.RowHeight(2), 600) << h.rowHeight(0) << " " << h.rowHeight(1) << " " << h.rowHeight(2);
}

// ---- The pick list ----

class ListaDescripciones : public ConMensajes {
  protected:
    // Added as 01, 03, 02, so neither order offered by the window matches the order of insertion.
    void SetUp() override {
        for (auto [c, cas, eus] :
             {std::tuple{"01", "Calle", "Kalea"}, std::tuple{"03", "Avenida", "Etorbidea"},
              std::tuple{"02", "Plaza", "Plaza nagusia"}}) {
            lista.add({QString::fromLatin1(c), QString::fromUtf8(cas), QString::fromUtf8(eus)},
                      QStringLiteral("K_") + QString::fromLatin1(c));
        }
    }
    // Runs the list with what the user does once the window is up.
    bool mostrar(const QString& idioma, std::function<void(screens::F_LISTA&)> usuario,
                 const QString& titulo = QString(), bool ordenable = true, int32_t ancho = 0) {
        // Queued before the blocking call, the timer fires in the window's event loop. Capturing
        // by reference works because this function is still waiting on its stack at that moment.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<screens::F_LISTA*>(w); f && f->isVisible()) {
                    visto = f;
                    // Texts and sizes are copied before usuario runs, since that closes the
                    // window.
                    caption = f->windowTitle();
                    botones = f->cmd[0]->text() + u'|' + f->cmd[1]->text() + u'|' + f->opt[0]->text() + u'|' +
                              f->opt[1]->text();
                    opciones = f->opt[0]->isVisibleTo(f);
                    anchoVentana = f->frameGeometry().width();
                    dentro = f->width();
                    anchoGrid = f->grdLista->width();
                    izquierdaBoton = f->cmd[1]->x();
                    usuario(*f);
                    return;
                }
        });
        return gestor.booDesplegarListaDescripciones(lista, idioma, codigo, descripcion, titulo, ancho, 0,
                                                     ordenable);
    }

    storage::ListaDescripciones lista;
    screens::clsGestorPantallas gestor;
    QPointer<screens::F_LISTA> visto;
    // Filled beforehand, so that a cancelled list can be seen to empty both.
    QString codigo = QStringLiteral("antes"), descripcion = QStringLiteral("antes"), caption, botones;
    bool opciones = false;
    int anchoVentana = 0, dentro = 0, anchoGrid = 0, izquierdaBoton = 0;
};

TEST_F(ListaDescripciones, AcceptingAtOnceGivesTheFirstRow) {
    EXPECT_TRUE(mostrar(QStringLiteral("C"), [](screens::F_LISTA& f) {
        // Short descriptions keep the designed width of their column.
        EXPECT_EQ(f.grdLista->ColWidth(1), screens::twips(screens::pixels(3500)));
        EXPECT_EQ(f.grdLista->ColWidth(0), screens::twips(screens::pixels(1000)));
        f.cmd[0]->click();
    }));
    EXPECT_EQ(codigo, u"01");
    EXPECT_EQ(descripcion, u"Calle");
    EXPECT_EQ(caption, u" Orveldia");
    EXPECT_EQ(botones, S("&Aceptar|&Cancelar|Ordenar por código|Ordenar por descripción"));
    EXPECT_TRUE(opciones);
    sinCajas();
}

TEST_F(ListaDescripciones, ChoosingByDescriptionInBasque) {
    EXPECT_TRUE(mostrar(
        QStringLiteral("E"),
        [](screens::F_LISTA& f) {
            f.opt[1]->click();  // sorted by description: Etorbidea, Kalea, Plaza nagusia
            // Table row 1 is the second in the new order, "Kalea". The code returned must be that
            // of the sorted row, 01, and not that of the second entry added.
            f.grdLista->setCurrentCell(1, 1);
            f.cmd[0]->click();
        },
        QStringLiteral("Kaleak")));
    EXPECT_EQ(codigo, u"01");
    EXPECT_EQ(descripcion, u"Kalea");
    EXPECT_EQ(caption, u" Kaleak");
    EXPECT_EQ(botones, S("&Onartu|&Utzi|Ordenatu kodearen arabera|Ordenatu deskripzioaren arabera"));
}

TEST_F(ListaDescripciones, ChoosingByCodeWithADoubleClick) {
    // The lower-case "e" does not select Basque: the description comes back in Spanish.
    EXPECT_TRUE(mostrar(QStringLiteral("e"), [](screens::F_LISTA& f) {
        // Sorting by description first makes the return to code order a real change. Table row 2
        // is then code 03.
        f.opt[1]->click();
        f.opt[0]->click();
        f.grdLista->setCurrentCell(2, 0);
        EXPECT_EQ(f.grdLista->ColSel(), 1);  // the whole row is selected
        emit f.grdLista->DblClick();
    }));
    EXPECT_EQ(codigo, u"03");
    EXPECT_EQ(descripcion, u"Avenida");
}

TEST_F(ListaDescripciones, CancelEscapeAndAnEmptyList) {
    EXPECT_FALSE(mostrar(QStringLiteral("C"), [](screens::F_LISTA& f) { f.cmd[1]->click(); }));
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(descripcion.isEmpty());
    // reject() is what Escape calls on a dialog. The window is opened without the sort options and
    // 6000 twips wide.
    EXPECT_FALSE(mostrar(
        QStringLiteral("C"), [](screens::F_LISTA& f) { f.reject(); }, QString(), false, 6000));
    EXPECT_FALSE(opciones);
    EXPECT_EQ(anchoVentana, screens::pixels(6000));
    // The grid and the buttons follow the change of width.
    const int cambio = dentro - screens::pixels(5460);
    EXPECT_GT(cambio, 0);
    EXPECT_EQ(anchoGrid, screens::pixels(5265) + cambio);
    EXPECT_EQ(izquierdaBoton, screens::pixels(4185) + cambio);

    // A long description widens its column to its width in capitals.
    const QString larga = QStringLiteral("Travesía de la iglesia de san juan bautista y plaza mayor");
    lista.add({QStringLiteral("09"), larga, larga}, QStringLiteral("K_09"));
    int medida = 0;
    EXPECT_FALSE(mostrar(QStringLiteral("C"), [&](screens::F_LISTA& f) {
        medida = f.grdLista->ColWidth(1);
        const int esperada = static_cast<int>(
            screens::twips(QFontMetrics(f.grdLista->font()).horizontalAdvance(larga.toUpper())));
        // Makes sure the text really exceeds the designed column; otherwise the next check would
        // not reach the widening.
        EXPECT_GT(esperada, 3500);
        EXPECT_EQ(medida, screens::twips(screens::pixels(esperada)));
        f.reject();
    }));

    lista.clear();
    EXPECT_FALSE(mostrar(QStringLiteral("C"), [](screens::F_LISTA& f) {
        EXPECT_FALSE(f.cmd[0]->isEnabled());
        EXPECT_FALSE(f.grdLista->isEnabled());
        EXPECT_EQ(f.grdLista->Rows(), 1);
        // A click on a disabled button does nothing, so it is close() that ends the window, and
        // the result counts as cancelled.
        f.cmd[0]->click();
        f.close();
    }));
    EXPECT_TRUE(codigo.isEmpty());
    sinCajas();
}

}  // namespace
}  // namespace screens_test
