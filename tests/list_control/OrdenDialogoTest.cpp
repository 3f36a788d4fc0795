// The order dialog: the lists it fills, the moves between them and the
// order it hands back; and the list reordered by what it accepts.
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "Fixture.h"
#include "list_control/clsGridLista.h"
#include "list_control/frmListaOrdenar.h"
#include "platform/Ini.h"

namespace lista_test {
namespace {

using list_control::EntradaOrden;
using list_control::frmListaOrdenar;

// Reads a list's first column from top to bottom. With conImagen each text also carries its mark,
// as in "Importe/2"; in these tests 1 stands for ascending and 2 for descending.
QStringList textos(const QTreeWidget* l, bool conImagen = false) {
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = l->topLevelItem(i);
        out << (conImagen ? it->text(0) + u'/' + QString::number(frmListaOrdenar::intImagen(it)) : it->text(0));
    }
    return out;
}

// Clears first, so a second call replaces the selection instead of adding to it. An empty list
// just clears, and a name the list does not hold is passed over without a failure.
void seleccionar(QTreeWidget* l, const QStringList& cuales) {
    l->clearSelection();
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (cuales.contains(l->topLevelItem(i)->text(0))) l->topLevelItem(i)->setSelected(true);
}

// A dialog over the list's definitions, with "Oculto" not sortable.
struct Dialogo {
    // The definition, the sortable fields and the order go in before show(), and the tests read
    // the filled lists straight after construction. booOrdenEstablecido is set only together with
    // an order.
    explicit Dialogo(list_control::OrdenListaPtr orden = nullptr) : mundo(3) {
        mundo.crearLista(false);
        d.colDefinicion = mundo.lista->Definicion();
        for (const char* c : {"Código", "Nombre", "Importe", "Fecha"}) d.CamposOrdenables->add(QString::fromUtf8(c));
        if (orden) {
            d.Orden = orden;
            d.booOrdenEstablecido = true;
        }
        // The direction menu answers as the test says.
        d.MostrarMenu = [this] {
            // Calls the menu's handler directly, so no real popup has to be driven; with -1 the
            // handler is not called, as when the menu closes without a choice. The lambda holds
            // this, so a Dialogo must stay where it was built.
            if (eleccion >= 0) d.mnuAscDesc_Click(eleccion);
        };
        d.show();
    }
    // Declared before the dialog, so it is destroyed after it: the dialog uses the definition of
    // this world's list.
    MundoLista mundo;
    frmListaOrdenar d;
    // Index handed to the menu's handler: 0 gives mark 1 (ascending), 2 gives mark 2 (descending),
    // and a negative value means no choice.
    int eleccion = -1;
};

TEST(OrdenDialogo, WithoutAnOrderEverySortableFieldIsAvailableSorted) {
    Dialogo t;
    EXPECT_EQ(textos(t.d.lvCampos), (QStringList{u"Código"_qs, u"Fecha"_qs, u"Importe"_qs, u"Nombre"_qs}));
    EXPECT_TRUE(textos(t.d.lvOrden).isEmpty());
    EXPECT_EQ(t.d.windowTitle(), u"Ordenar por ...");
    // A click on the column header turns the sorting round, so the last name comes first.
    t.d.lvCampos_ColumnClick();
    EXPECT_EQ(textos(t.d.lvCampos).front(), u"Nombre");
}

TEST(OrdenDialogo, AnOrderOpensOnTheRightWithItsMarksAndUnknownFieldsLeftOut) {
    auto orden = std::make_shared<list_control::OrdenLista>();
    orden->add(EntradaOrden{u"IMPORTE"_qs, u"DESC"_qs});
    // This field is not among the sortable ones, so it must show in neither list and be gone from
    // the order after accepting.
    orden->add(EntradaOrden{u"NO_MOSTRADO"_qs, u"ASC"_qs});
    orden->add(EntradaOrden{u"CODIGO"_qs, u"ASC"_qs});
    Dialogo t(orden);
    EXPECT_EQ(textos(t.d.lvOrden, true), (QStringList{u"Importe/2"_qs, u"Código/1"_qs}));
    EXPECT_EQ(textos(t.d.lvCampos), (QStringList{u"Fecha"_qs, u"Nombre"_qs}));
    // Accept rebuilds the same order object without the unknown field.
    t.d.CmdOrdenar_Click(0);
    EXPECT_TRUE(t.d.booAceptar);
    // The test still holds its own pointer to the order, so a count that falls from 3 to 2 shows
    // that the dialog changed this object and not a copy. The positions passed to item() start at
    // 1.
    ASSERT_EQ(orden->count(), 2);
    EXPECT_EQ(orden->item(1).CAMPO, u"IMPORTE");
    EXPECT_EQ(orden->item(1).TIPO_ORDEN, u"DESC");
    EXPECT_EQ(orden->item(2).CAMPO, u"CODIGO");
}

TEST(OrdenDialogo, MoveButtonsUseTheDirectionChosenLastAndNothingBeforeAChoice) {
    Dialogo t;
    seleccionar(t.d.lvCampos, {u"Nombre"_qs});
    t.d.cmdOrden_Click(1);  // the menu closed without a choice: nothing moves
    EXPECT_TRUE(textos(t.d.lvOrden).isEmpty());
    t.eleccion = 2;
    seleccionar(t.d.lvCampos, {u"Nombre"_qs, u"Código"_qs});
    t.d.cmdOrden_Click(1);
    // The fields arrive in the order of the source list, not in the order they were named to
    // seleccionar: "Código" precedes "Nombre".
    EXPECT_EQ(textos(t.d.lvOrden, true), (QStringList{u"Código/2"_qs, u"Nombre/2"_qs}));
    t.eleccion = -1;  // closed again: the last choice holds
    // Button 0 moves the whole list whatever is selected. "Fecha" and "Importe" go behind the two
    // already chosen and take mark 2 from the earlier choice.
    t.d.cmdOrden_Click(0);
    EXPECT_EQ(textos(t.d.lvOrden, true),
              (QStringList{u"Código/2"_qs, u"Nombre/2"_qs, u"Fecha/2"_qs, u"Importe/2"_qs}));
    EXPECT_TRUE(textos(t.d.lvCampos).isEmpty());
    seleccionar(t.d.lvOrden, {u"Nombre"_qs});
    // Button 2 sends back the selected fields and button 3, below, the remaining ones; the
    // available list comes out sorted by name again.
    t.d.cmdOrden_Click(2);
    EXPECT_EQ(textos(t.d.lvCampos), (QStringList{u"Nombre"_qs}));
    t.d.cmdOrden_Click(3);
    EXPECT_EQ(textos(t.d.lvCampos), (QStringList{u"Código"_qs, u"Fecha"_qs, u"Importe"_qs, u"Nombre"_qs}));
    EXPECT_TRUE(t.d.lvCampos->selectedItems().isEmpty());
}

TEST(OrdenDialogo, MarksToggleAndTheRightButtonSetsTheChosenOne) {
    Dialogo t;
    t.eleccion = 0;
    t.d.cmdOrden_Click(0);
    seleccionar(t.d.lvOrden, {u"Fecha"_qs, u"Nombre"_qs});
    // The double click turns the mark of each selected row: "Fecha" and "Nombre" go from 1 to 2
    // while the unselected rows keep 1.
    t.d.lvOrden_DblClick();
    EXPECT_EQ(textos(t.d.lvOrden, true),
              (QStringList{u"Código/1"_qs, u"Fecha/2"_qs, u"Importe/1"_qs, u"Nombre/2"_qs}));
    t.eleccion = 2;
    seleccionar(t.d.lvOrden, {u"Código"_qs});
    // The right button asks the menu and sets its answer on the selected row instead of toggling:
    // choice 2 turns "Código/1" into "Código/2".
    t.d.lvOrden_MouseDown(Qt::RightButton);
    EXPECT_EQ(textos(t.d.lvOrden, true).front(), u"Código/2");
    // Selections stay in one list.
    seleccionar(t.d.lvCampos, {});
    t.d.lvCampos_Click();
    EXPECT_TRUE(t.d.lvOrden->selectedItems().isEmpty());
}

TEST(OrdenDialogo, DragAndDropMovesFieldsAndReordersTheChosenOnes) {
    Dialogo t;
    t.d.lvOrden_OLEDragDrop(u"Nombre"_qs, QPoint(5, 5));
    t.d.lvOrden_OLEDragDrop(u"Fecha"_qs, QPoint(5, 5));
    t.d.lvOrden_OLEDragDrop(u"Código"_qs, QPoint(5, 5));
    // Fields coming from the other list are appended in the order of the drops, though each was
    // dropped near the top. They get mark 1 without any direction having been chosen.
    EXPECT_EQ(textos(t.d.lvOrden, true), (QStringList{u"Nombre/1"_qs, u"Fecha/1"_qs, u"Código/1"_qs}));
    // "Código" dropped onto the first chosen field takes its place.
    const QPoint primero = t.d.lvOrden->visualItemRect(t.d.lvOrden->topLevelItem(0)).center();
    t.d.lvOrden_OLEDragDrop(u"Código"_qs, primero);
    EXPECT_EQ(textos(t.d.lvOrden), (QStringList{u"Código"_qs, u"Nombre"_qs, u"Fecha"_qs}));
    // Onto empty space: nothing moves.
    t.d.lvOrden_OLEDragDrop(u"Código"_qs, QPoint(5, t.d.lvOrden->viewport()->height() - 2));
    EXPECT_EQ(textos(t.d.lvOrden).front(), u"Código");
    t.d.lvCampos_OLEDragDrop(u"Nombre"_qs);
    EXPECT_EQ(textos(t.d.lvOrden), (QStringList{u"Código"_qs, u"Fecha"_qs}));
    EXPECT_EQ(textos(t.d.lvCampos), (QStringList{u"Importe"_qs, u"Nombre"_qs}));
    // Positions start at 1: of the two rows left, "Código" and "Fecha", the second and the first
    // change places.
    t.d.ReordenarLista(2, 1, t.d.lvOrden);
    EXPECT_EQ(textos(t.d.lvOrden), (QStringList{u"Fecha"_qs, u"Código"_qs}));
}

TEST(OrdenDialogo, AcceptedOrderIsSavedAndTheListReturnsToItsRecord) {
    MundoLista m(60);
    ctrlLista* l = m.crearLista();
    // Select record 5, then sort by name descending.
    auto col = std::make_shared<list_control::ElementoLista>();
    ctrlLista::ModificarCampoElementoSel(*col, u"CODIGO"_qs, u"5"_qs);
    l->Posicionar(col);
    ASSERT_EQ(l->intRegistroSeleccionado(), 5);
    // Registered before the click that opens the dialog, because the lambda does the user's part
    // once the window appears. The cast relies on the class name given here.
    alMostrarse("list_control::frmListaOrdenar", [](QWidget* w) {
        auto* d = static_cast<frmListaOrdenar*>(w);
        d->lvOrden_OLEDragDrop(u"Nombre"_qs, QPoint());
        // The field dropped into the empty list is its first row, marked ascending; selecting and
        // double-clicking it makes it descending before accepting.
        d->lvOrden->topLevelItem(0)->setSelected(true);
        d->lvOrden_DblClick();
        d->CmdOrdenar[0]->click();
    });
    l->cmdOrden_Click();
    EXPECT_EQ(plat::ini::getString(m.ini(), u"CONF_PRUEBA"_qs, u"CAMPO_1"_qs), u"NOMBRE");
    EXPECT_EQ(plat::ini::getString(m.ini(), u"CONF_PRUEBA"_qs, u"ORDEN_1"_qs), u"DESC");
    // The key column is added after the chosen field, so records with equal names still have a
    // fixed order.
    EXPECT_EQ(l->strSentencia(), l->strSQLSelect() + u" order by NOMBRE DESC,CODIGO ASC"_qs);
    EXPECT_EQ(l->colElementoSeleccionado()->item(u"CODIGO"_qs), u"5");
    // The names end in the zero-padded code, so descending order reverses the 60 records: code 5
    // lands at 60 - 5 + 1 = 56. The selection follows the record, not its old position.
    EXPECT_EQ(l->intRegistroSeleccionado(), 56);
    EXPECT_EQ(l->grdLista->TextMatrix(l->grdLista->RowSel(), 1), u"5");
    // Cancel changes nothing.
    alMostrarse("list_control::frmListaOrdenar", [](QWidget* w) {
        auto* d = static_cast<frmListaOrdenar*>(w);
        d->cmdOrden_Click(3);
        d->CmdOrdenar[1]->click();
    });
    l->cmdOrden_Click();
    // The second dialog emptied the chosen list before cancelling, so a count still at 1 shows
    // that none of it was saved.
    EXPECT_EQ(plat::ini::getString(m.ini(), u"CONF_PRUEBA"_qs, u"NUMEROCAMPOS"_qs), u"1");
}

}  // namespace
}  // namespace lista_test
