/*
 * Drives clsListView over a real QTreeWidget: columns, rows, sorting, selection and the widths
 * kept in an INI file. Conectar ties the object to the widget first; columns are then added, and
 * rows fill them in order. The object counts columns and rows from 1 while Qt counts from 0, so
 * many checks pair an index with one less. Widths go in as twips and show up in Qt as pixels, 15
 * twips to the pixel. Refused calls leave a recorded box.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include "dialogs/clsListView.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"
#include "support/TestSupport.h"

using dialogs::clsListView;

namespace {

plat::Collection<QString> fila(std::initializer_list<const char*> valores) {
    plat::Collection<QString> f;
    for (const char* v : valores) f.add(QString::fromUtf8(v));
    return f;
}

// Reads one column from top to bottom in the widget's current order, so a comparison shows the
// result of a sort. columna is Qt's index, from 0.
QStringList textos(const QTreeWidget& t, int columna) {
    QStringList out;
    for (int i = 0; i < t.topLevelItemCount(); ++i) out << t.topLevelItem(i)->text(columna);
    return out;
}

class ListView : public ::testing::Test {
  protected:
    void SetUp() override {
        lista.setObjectName(QStringLiteral("lvwDeclaraciones"));
        // Set before Conectar, which otherwise derives a file name from the object name given
        // above.
        lv.strFicheroConfiguracion = dir.file(QStringLiteral("lista.ini"));
    }
    tessal_test::TempFolder dir;
    // Declared before lv so that it is destroyed after it: the widget outlives the object
    // connected to it.
    QTreeWidget lista;
    clsListView lv;
    plat::ScopedRecordingMessages boxes;
};

TEST_F(ListView, InvisibleColumnsAreKeptButGetNoHeader) {
    lv.Conectar(&lista, true, false);
    EXPECT_EQ(lista.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(lista.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(lista.editTriggers(), QAbstractItemView::NoEditTriggers);
    ASSERT_TRUE(lv.booAgregarColumna(QStringLiteral("NIF"), 1440, 1, true));
    // A hidden column takes a key and a place in the row values but no header, so Qt sees two
    // columns for three keys.
    ASSERT_TRUE(lv.booAgregarColumna(QStringLiteral("Oculta"), -1, -1, false));
    ASSERT_TRUE(lv.booAgregarColumna(QStringLiteral("Importe"), 2880, 1, true));
    EXPECT_EQ(lv.columnas().keys(),
              (QStringList{QStringLiteral("K_0"), QStringLiteral("K_1"), QStringLiteral("K_2")}));
    ASSERT_EQ(lista.columnCount(), 2);
    // Header positions skip hidden columns: the second visible header belongs to the third column,
    // K_2.
    EXPECT_EQ(lv.strClaveCabecera(2), QStringLiteral("K_2"));
    // The first column stays left-aligned although alignment 1 (right) was asked for; the same
    // request works on the other visible column.
    EXPECT_EQ(lista.headerItem()->textAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(lista.headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // One value per column, hidden ones included. The second value is used up without reaching a
    // cell, so the amount lands in Qt column 1.
    ASSERT_TRUE(lv.booAgregarFila(fila({"11111111H", "oculto", "1.234,50"}), QString()));
    ASSERT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_EQ(lista.topLevelItem(0)->text(0), QStringLiteral("11111111H"));
    EXPECT_EQ(lista.topLevelItem(0)->text(1), QStringLiteral("1.234,50"));
    EXPECT_FALSE(lista.topLevelItem(0)->isSelected());

    QString fichero;
    // An empty path is replaced by the object's own file and handed back through the argument.
    lv.GuardarConfiguracion(fichero);
    EXPECT_EQ(fichero, lv.strFicheroConfiguracion);
    // Just the visible columns are counted and numbered, so Columna2 holds the width of the third
    // column added.
    EXPECT_EQ(plat::ini::getString(fichero, QStringLiteral("Configuracion"), QStringLiteral("Columnas")),
              QStringLiteral("2"));
    EXPECT_EQ(plat::ini::getString(fichero, QStringLiteral("Columna1"), QStringLiteral("Ancho")),
              QStringLiteral("1440"));
    EXPECT_EQ(plat::ini::getString(fichero, QStringLiteral("Columna2"), QStringLiteral("Ancho")),
              QStringLiteral("2880"));
    EXPECT_FALSE(plat::ini::sectionNames(fichero).contains(QStringLiteral("Columna3")));

    // Too many values: one failure for each beyond the columns.
    EXPECT_FALSE(lv.booAgregarFila(fila({"a", "b", "c", "d", "e"}), QString()));
    // Five values for three columns give two boxes, for "d" and "e". The row stays in the list
    // with the values that fitted.
    EXPECT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Agregar Fila"));
    EXPECT_EQ(lista.topLevelItem(1)->text(1), QStringLiteral("c"));
}

TEST_F(ListView, WidthsComeBackFromTheIni) {
    lv.Conectar(&lista, true, false);
    lv.booAgregarColumna(QStringLiteral("A"), 1500, -1, true);
    lv.booAgregarColumna(QStringLiteral("B"), 1500, -1, true);
    lv.booAgregarColumna(QStringLiteral("C"), 1500, -1, true);
    QString sin = dir.file(QStringLiteral("no_existe.ini"));
    // With no file to read, the widths stay as they were: 1500 / 15 = 100 pixels.
    lv.CargarConfiguracion(sin);
    EXPECT_EQ(lista.columnWidth(0), 100);
    const QString f = lv.strFicheroConfiguracion;
    plat::ini::writeString(f, QStringLiteral("Columna1"), QStringLiteral("Ancho"), QStringLiteral("3000"));
    // Decimal comma on purpose: the fraction must not make the value unreadable. 1439 / 15 is
    // 95.93 and comes out as 96, so pixels are rounded, not cut.
    plat::ini::writeString(f, QStringLiteral("Columna2"), QStringLiteral("Ancho"), QStringLiteral("1439,5"));
    // A width of 0 is not applied; the column keeps its 100 pixels instead of vanishing.
    plat::ini::writeString(f, QStringLiteral("Columna3"), QStringLiteral("Ancho"), QStringLiteral("0"));
    QString vacio;
    lv.CargarConfiguracion(vacio);
    EXPECT_EQ(vacio, f);
    EXPECT_EQ(lista.columnWidth(0), 200);
    EXPECT_EQ(lista.columnWidth(1), 96);  // 1439 twips
    EXPECT_EQ(lista.columnWidth(2), 100);
    // What is saved reads back the same.
    QString otra = dir.file(QStringLiteral("otra.ini"));
    lv.GuardarConfiguracion(otra);
    // Moves the column to 40 pixels first, so the 200 checked below can come from the file alone.
    lv.AnchoColumna(1, 600);
    lv.CargarConfiguracion(otra);
    EXPECT_EQ(lista.columnWidth(0), 200);
    EXPECT_TRUE(boxes->shown.empty());
}

// Two lists in one INI file: a named one keeps its widths apart.
TEST_F(ListView, ANamedListKeepsItsWidthsInSectionsOfItsOwn) {
    lv.Conectar(&lista, true, false);
    lv.booAgregarColumna(QStringLiteral("A"), 1500, -1, true);
    QTreeWidget otraLista;
    clsListView nombrada;
    // The name becomes a section prefix, "LtCS - ". An object without a name uses the bare section
    // names.
    nombrada.strNombre = QStringLiteral("LtCS");
    nombrada.strFicheroConfiguracion = lv.strFicheroConfiguracion;
    nombrada.Conectar(&otraLista, true, false);
    nombrada.booAgregarColumna(QStringLiteral("A"), 3000, -1, true);
    nombrada.booAgregarColumna(QStringLiteral("B"), 750, -1, true);
    QString f;
    lv.GuardarConfiguracion(f);
    nombrada.GuardarConfiguracion(f);
    // Still 1 after the second list saved its two columns to the same file; shared sections would
    // give 2 here.
    EXPECT_EQ(plat::ini::getString(f, QStringLiteral("Configuracion"), QStringLiteral("Columnas")),
              QStringLiteral("1"));
    EXPECT_EQ(plat::ini::getString(f, QStringLiteral("Columna1"), QStringLiteral("Ancho")),
              QStringLiteral("1500"));
    EXPECT_EQ(plat::ini::getString(f, QStringLiteral("LtCS - Configuracion"), QStringLiteral("Columnas")),
              QStringLiteral("2"));
    EXPECT_EQ(plat::ini::getString(f, QStringLiteral("LtCS - Columna1"), QStringLiteral("Ancho")),
              QStringLiteral("3000"));
    // Changed before loading so that 50 pixels (750 / 15) proves the prefixed section was read.
    nombrada.AnchoColumna(1, 600);
    nombrada.CargarConfiguracion(f);
    EXPECT_EQ(otraLista.columnWidth(0), 200);
    EXPECT_EQ(otraLista.columnWidth(1), 50);
}

TEST_F(ListView, HeaderClicksSortAndMarkTheColumn) {
    // With the third argument true, rows come out sorted ascending on the first column before any
    // header click.
    lv.Conectar(&lista, true, true);
    lv.booAgregarColumna(QStringLiteral("Nombre"), -1, -1, true);
    lv.booAgregarColumna(QStringLiteral("Código"), -1, -1, true);
    lv.booAgregarFila(fila({"b", "2"}), QString());
    lv.booAgregarFila(fila({"c", "1"}), QString());
    lv.booAgregarFila(fila({"a", "3"}), QString());
    EXPECT_EQ(textos(lista, 0), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // The first click on a new column sorts by it in the current direction; a second click on the
    // same one reverses it. The mark + or - is part of the header text.
    lv.ColumnClick(2);
    EXPECT_EQ(lv.lngColumnaOrden(), 1);
    EXPECT_EQ(lista.headerItem()->text(1), QStringLiteral("Código +"));
    EXPECT_EQ(lista.headerItem()->text(0), QStringLiteral("Nombre"));
    EXPECT_EQ(textos(lista, 1), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    lv.ColumnClick(2);
    EXPECT_EQ(lista.headerItem()->text(1), QStringLiteral("Código -"));
    EXPECT_EQ(textos(lista, 1), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    lv.OrdenarPorColumna(2, false);  // already the sort column: nothing changes
    // 1 means descending, the state the second click left. Unlike ColumnClick, OrdenarPorColumna
    // with false does not reverse the direction.
    EXPECT_EQ(lv.lngSentidoOrden(), 1);
    lv.ColumnClick(1);  // another column keeps the direction
    // The mark moves with the sort: the old header gets its plain text back.
    EXPECT_EQ(lista.headerItem()->text(0), QStringLiteral("Nombre -"));
    EXPECT_EQ(lista.headerItem()->text(1), QStringLiteral("Código"));

    lv.booPermitirOrdenar(false);
    lv.OrdenarPorColumna(2, true);
    // With sorting off the column is still noted, going from 0 to 1, but its header gets no mark.
    EXPECT_EQ(lv.lngColumnaOrden(), 1);
    EXPECT_EQ(lista.headerItem()->text(1), QStringLiteral("Código"));
}

TEST_F(ListView, SelectionAndClear) {
    lv.Conectar(&lista, true, false);
    lv.booAgregarColumna(QStringLiteral("A"), -1, -1, true);
    for (const char* v : {"1", "2", "3", "4", "5"}) lv.booAgregarFila(fila({v}), QString());
    lv.SeleccionarFila(2);
    lv.SeleccionarFila(5);
    // There is no row 9, so nothing more is selected; rows 2 and 5 both stay selected.
    lv.SeleccionarFila(9);
    plat::Collection<int32_t> sel;
    sel.add(7);
    // Row numbers are appended to what the caller's collection already holds: 7, then 2 and 5.
    ASSERT_TRUE(lv.booElementosSeleccionados(sel));
    ASSERT_EQ(sel.count(), 3);
    EXPECT_EQ(sel(2), 2);
    EXPECT_EQ(sel(3), 5);
    lv.SeleccionarTodos();
    plat::Collection<int32_t> todos;
    lv.booElementosSeleccionados(todos);
    EXPECT_EQ(todos.count(), 5);
    // Clear drops the rows and keeps the columns. Key numbering goes on from them, so the next
    // column is K_1 and cannot clash with K_0.
    lv.Clear();
    EXPECT_EQ(lista.topLevelItemCount(), 0);
    EXPECT_EQ(lista.columnCount(), 1);
    lv.booAgregarColumna(QStringLiteral("B"), -1, -1, true);
    EXPECT_EQ(lv.columnas().keyAt(2), QStringLiteral("K_1"));
}

TEST_F(ListView, AlignmentAndWidthRefusals) {
    lv.Conectar(&lista, true, false);
    lv.booAgregarColumna(QStringLiteral("A"), -1, -1, true);
    lv.booAgregarColumna(QStringLiteral("B"), -1, -1, true);
    lv.AlineacionColumna(2, 2);
    EXPECT_EQ(lista.headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(boxes->shown.empty());
    // Three refusals, one box each: the first column cannot be right-aligned, and columns 3 and 5
    // do not exist in a list of two.
    lv.AlineacionColumna(1, 1);
    lv.AlineacionColumna(3, 0);
    lv.AnchoColumna(5, 100);
    ASSERT_EQ(boxes->shown.size(), 3u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("Alineacion Columna"));
    EXPECT_EQ(boxes->shown[1].title, QStringLiteral("Alineacion Columna"));
    EXPECT_NE(lista.headerItem()->textAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(ListView, ConnectNamesTheIniAfterTheControlWhenNoneIsSet) {
    clsListView otra;
    // The widget's object name gives the file name when none is set; a path already set, as in lv,
    // is left alone.
    otra.Conectar(&lista, false, false);
    EXPECT_TRUE(otra.strFicheroConfiguracion.endsWith(QStringLiteral("/lvwDeclaraciones.INI")));
    const QString antes = lv.strFicheroConfiguracion;
    lv.Conectar(&lista, false, false);
    EXPECT_EQ(lv.strFicheroConfiguracion, antes);
}

}  // namespace
