// Loading a list: the three display states, the window of rows, the element
// collections and positioning by key values.
#include <QScrollBar>
#include <QPushButton>
#include <QLabel>

#include "Fixture.h"
#include "list_control/clsGridLista.h"

namespace lista_test {
namespace {

// Loads lists of different sizes through MundoLista and checks what the grid, scroll bar, buttons
// and element collections show afterwards. A load leaves the list in one of three states: paged,
// whole or greyed out. Several tests change the table and load again, because each state must undo
// what the previous one did to the widgets. crearLista() loads at once, while crearLista(false)
// leaves time to set properties or connect slots before calling CargarDatos. Positioning then
// works on loaded records, by key values.
TEST(CargaLista, PagedListShowsTheFirstWindowAndTheSelectedRecordWithItsNeighbours) {
    MundoLista m(100);
    ctrlLista* l = m.crearLista();
    // The texts are streamed so that a failing load tells why.
    EXPECT_TRUE(m.mensajes->shown.empty()) << m.mensajes->texts().join(u'\n').toStdString();
    EXPECT_EQ(l->lngNumRegistros(), 100);
    EXPECT_TRUE(l->booPaginado());
    // Rows() counts 17 while the grid has 19: the paged grid also has rows 1 and 18, outside the
    // window of 2 to 17.
    EXPECT_EQ(l->Rows(), 17);
    EXPECT_EQ(l->grdLista->Rows(), 19);
    EXPECT_EQ(l->FirstRow(), 2);
    EXPECT_EQ(l->LastRow(), 17);
    EXPECT_EQ(l->scbLista->maximum(), 100);
    // One page is the 16 records of the window, without the header.
    EXPECT_EQ(l->scbLista->pageStep(), 16);
    EXPECT_EQ(m.numerosVisibles(), rango(1, 16));
    EXPECT_EQ(l->lblNReg[1]->text(), u"100");
    // Cells: the record number hidden in column 0, the amount in the system's separators.
    EXPECT_EQ(m.filasGrid().at(0), u"1|1|Nombre 00001|1.234,50|02/01/2004|o1");
    EXPECT_EQ(l->intRegistroSeleccionado(), 1);
    ASSERT_TRUE(l->colElementoSeleccionado());
    EXPECT_EQ(l->colElementoSeleccionado()->item(QStringLiteral("NOMBRE")), u"Nombre 00001");
    // The element holds the plain value with a point, not the text formatted for the cell.
    EXPECT_EQ(l->colElementoSeleccionado()->item(QStringLiteral("IMPORTE")), u"1234.5");
    // The first record has nothing before it, which is a null pointer and not an empty collection.
    EXPECT_FALSE(l->colElementoAnterior());
    ASSERT_TRUE(l->colElementoSiguiente());
    EXPECT_EQ(l->colElementoSiguiente()->item(QStringLiteral("CODIGO")), u"2");
    // The strip numbers its columns as the grid does, with the record number in column 0.
    EXPECT_EQ(l->grdSelec->TextMatrix(0, 2), u"Nombre 00001");
    EXPECT_TRUE(m.cmd[0]->isEnabled());
}

TEST(CargaLista, AListThatFitsIsShownWhole16RecordsUnpaged17Paged) {
    // Both sides of the limit: 16 records fill the rows under the header exactly, and one more
    // brings paging.
    for (int n : {16, 17}) {
        SCOPED_TRACE(n);
        MundoLista m(n);
        ctrlLista* l = m.crearLista();
        EXPECT_EQ(l->booPaginado(), n == 17);
        EXPECT_EQ(l->scbLista->isHidden(), n == 16);
        EXPECT_EQ(m.numerosVisibles(), rango(1, 16));
        EXPECT_EQ(l->scbLista->maximum(), n);
        if (n == 16) {
            EXPECT_EQ(l->Rows(), 17);
            EXPECT_EQ(l->FirstRow(), 1);
            EXPECT_EQ(l->LastRow(), 16);
            // Record 1 is on grid row 1 when unpaged. When paged it is on row 2, since row 1 lies
            // outside the window.
            EXPECT_EQ(l->FilaSeleccionada(), 1);
        } else {
            EXPECT_EQ(l->FilaSeleccionada(), 2);
        }
    }
}

TEST(CargaLista, AnEmptyListGreysOutAndTheNextLoadWithRecordsRestoresIt) {
    MundoLista m(0);
    ctrlLista* l = m.crearLista(false);
    // Set before the first load, so it has to survive a greyed state that the control enters by
    // itself.
    l->setVisibleSel(false);
    l->CargarDatos();
    EXPECT_TRUE(l->booDeshabilitado());
    EXPECT_FALSE(l->grdLista->isEnabled());
    // Only the header row remains.
    EXPECT_EQ(l->grdLista->Rows(), 1);
    // Nobody asked to hide the count: the empty load did it, and the next load with records must
    // bring it back. The strip was hidden by the caller and must stay hidden.
    EXPECT_FALSE(l->VisibleNReg());
    EXPECT_FALSE(l->cmdBuscar->isEnabled());
    EXPECT_FALSE(l->cmdOrden->isEnabled());
    EXPECT_FALSE(l->cmdImprimirLista->isEnabled());
    EXPECT_TRUE(l->scbLista->isHidden());
    EXPECT_FALSE(m.cmd[0]->isEnabled());
    EXPECT_FALSE(m.cmd[1]->isEnabled());
    // A second empty load keeps what is to be restored.
    l->CargarDatos();
    m.ejecutar(QStringLiteral("INSERT INTO DATOS VALUES (1, 'Uno', 10, '2004-02-01', 'x')"));
    l->CargarDatos();
    EXPECT_TRUE(l->grdLista->isEnabled());
    EXPECT_TRUE(l->VisibleNReg());
    EXPECT_FALSE(l->VisibleSel());
    EXPECT_TRUE(l->cmdBuscar->isEnabled());
    EXPECT_TRUE(m.cmd[0]->isEnabled());
    EXPECT_EQ(m.numerosVisibles(), rango(1, 1));
    EXPECT_EQ(l->colElementoSeleccionado()->item(QStringLiteral("NOMBRE")), u"Uno");
}

TEST(CargaLista, AnEmptyFirstLoadInsideADisabledWindowRestoresWhatTheWindowAskedFor) {
    // The list windows disable their frame while the list loads.
    MundoLista m(0);
    ctrlLista* l = m.crearLista(false);
    l->setVisibleSel(false);
    // In Qt a child of a disabled window reports itself disabled. The control therefore cannot use
    // the grid's isEnabled() during a load to tell whether it had already greyed itself out.
    m.ventana->setEnabled(false);
    l->CargarDatos();
    m.ventana->setEnabled(true);
    EXPECT_TRUE(l->booDeshabilitado());
    m.ejecutar(QStringLiteral("INSERT INTO DATOS VALUES (1, 'Uno', 10, '2004-02-01', 'x')"));
    m.ventana->setEnabled(false);
    l->CargarDatos();
    // The window is enabled again before the checks, as isEnabled() would be false for any child
    // until then.
    m.ventana->setEnabled(true);
    EXPECT_TRUE(l->grdLista->isEnabled());
    EXPECT_FALSE(l->VisibleSel());
    EXPECT_TRUE(l->grdSelec->isHidden());
    EXPECT_TRUE(l->VisibleNReg());
}

TEST(CargaLista, ReloadsMoveBetweenPagedUnpagedAndEmptyAndBack) {
    MundoLista m(100);
    ctrlLista* l = m.crearLista();
    // Moves away from the top, so the reload also has to drop a window position that no longer
    // exists.
    l->scbLista->setValue(50);
    m.ejecutar(u"DELETE FROM DATOS WHERE CODIGO > 5"_qs);
    l->CargarDatos();
    EXPECT_FALSE(l->booPaginado());
    // The header and five records. An unpaged list has no extra rows.
    EXPECT_EQ(l->grdLista->Rows(), 6);
    EXPECT_EQ(m.numerosVisibles(), rango(1, 5));
    EXPECT_TRUE(l->scbLista->isHidden());
    // Adds codes 6 to 40, which makes 40 records and takes the list back to paging.
    m.ejecutar(u"WITH RECURSIVE c(n) AS (SELECT 6 UNION ALL SELECT n + 1 FROM c WHERE n < 40) "
               u"INSERT INTO DATOS SELECT n, 'X' || n, n, '2004-01-01', '' FROM c"_qs);
    l->CargarDatos();
    EXPECT_TRUE(l->booPaginado());
    EXPECT_FALSE(l->scbLista->isHidden());
    EXPECT_EQ(l->grdLista->Rows(), 19);
    // The position of 50 from before the short list must not come back.
    EXPECT_EQ(l->scbLista->value(), 0);
    EXPECT_EQ(m.numerosVisibles(), rango(1, 16));
    m.ejecutar(u"DELETE FROM DATOS"_qs);
    l->CargarDatos();
    EXPECT_TRUE(l->booDeshabilitado());
    // Goes from greyed to whole with NULL in the date and in the last field, so the recovery does
    // not depend on complete rows.
    m.ejecutar(u"INSERT INTO DATOS SELECT 1, 'Uno', 1, NULL, NULL"_qs);
    l->CargarDatos();
    EXPECT_EQ(m.numerosVisibles(), rango(1, 1));
    EXPECT_TRUE(l->grdLista->isEnabled());
    EXPECT_TRUE(m.cmd[1]->isEnabled());
}

TEST(CargaLista, ARefusedQueryShowsNoRowsOfThePreviousLoad) {
    MundoLista m(30);
    ctrlLista* l = m.crearLista();
    ASSERT_EQ(m.numerosVisibles(), rango(1, 16));
    // The condition names a column that the table lacks, so the engine refuses the statement.
    l->setStrSQLWhere(QStringLiteral("NO_HAY_TAL_COLUMNA = 1"));
    m.mensajes->clear();
    l->CargarDatos();
    // One message for the whole failure. Its text ends with the name of the method that failed.
    ASSERT_EQ(m.mensajes->shown.size(), 1u);
    EXPECT_EQ(m.mensajes->shown[0].title, u"Error");
    EXPECT_TRUE(m.mensajes->shown[0].text.endsWith(u"\r\nen ctrlLista.CargarDatos.\r\n"));
    EXPECT_EQ(l->lngNumRegistros(), 0);
    EXPECT_EQ(l->grdLista->Rows(), 1);
    EXPECT_FALSE(m.cmd[0]->isEnabled());
    // After a refused load the selected element is still an object, only without fields, so
    // callers can go on asking for it. Terminar leaves a null pointer instead.
    EXPECT_EQ(l->colElementoSeleccionado()->count(), 0);
    // A condition of blanks counts as none, and all 30 records return.
    l->setStrSQLWhere(QStringLiteral("   "));
    l->CargarDatos();
    EXPECT_EQ(l->lngNumRegistros(), 30);
}

TEST(CargaLista, TheQueryIsBuiltOnceFromTheDefinitionsOrTakenFromTheCaller) {
    MundoLista m(40);
    ctrlLista* l = m.crearLista(false);
    // Configuring alone reads no records.
    EXPECT_EQ(l->lngNumRegistros(), 0);
    l->CargarDatos();
    // The statement built from the definitions stays in the property without any condition, each
    // field preceded by its table.
    EXPECT_EQ(l->strSQLSelect(),
              u"Select DATOS.CODIGO,DATOS.NOMBRE,DATOS.IMPORTE,DATOS.FECHA,DATOS.OCULTO from DATOS");
    l->setStrSQLWhere(QStringLiteral("CODIGO > 30"));
    l->CargarDatos();
    // The condition is joined on at load time: codes 31 to 40 are left.
    EXPECT_EQ(l->lngNumRegistros(), 10);
    // A statement set by the caller is used as it is, with its own condition. The separate one is
    // cleared next, so that it does not narrow the result further.
    l->setStrSQLSelect(QStringLiteral("Select CODIGO, NOMBRE, IMPORTE, FECHA, OCULTO from DATOS where CODIGO <= 5"));
    l->setStrSQLWhere(QString());
    l->CargarDatos();
    EXPECT_EQ(l->lngNumRegistros(), 5);
    // An empty statement makes the next load build it from the definitions again, hence all 40
    // records.
    l->setStrSQLSelect(QString());
    l->CargarDatos();
    EXPECT_EQ(l->lngNumRegistros(), 40);
}

TEST(CargaLista, NullValuesShowEmptyCellsAndFillTheElementsByType) {
    MundoLista m(0);
    m.ejecutar(QStringLiteral("INSERT INTO DATOS VALUES (1, NULL, NULL, NULL, NULL)"));
    ctrlLista* l = m.crearLista();
    EXPECT_EQ(m.filasGrid().at(0), u"1|1||||");
    const auto& e = *l->colElementoSeleccionado();
    EXPECT_EQ(e.item(QStringLiteral("NOMBRE")), u"");
    // A null amount reads as 0 in the element while its cell stays empty. Null text and dates give
    // an empty string.
    EXPECT_EQ(e.item(QStringLiteral("IMPORTE")), u"0");
    EXPECT_EQ(e.item(QStringLiteral("FECHA")), u"");
}

TEST(CargaLista, BeforeShowMayChangeOrDropARowBeforeItIsWritten) {
    MundoLista m(20);
    ctrlLista* l = m.crearLista(false);
    // The pointer arrives by reference, so a slot can edit the row or reset it. This needs a
    // direct connection made before the load: a slot that ran later would find the row already
    // written.
    QObject::connect(l, &ctrlLista::BeforeShow, l, [](list_control::ElementoFilaPtr& e) {
        if (e->item(QStringLiteral("CODIGO")).toInt64() == 2)
            e.reset();
        else
            e->item(QStringLiteral("NOMBRE")) = plat::jet::Field::text(QStringLiteral("cambiado"));
    });
    l->CargarDatos();
    EXPECT_EQ(m.filasGrid().at(0), u"1|1|cambiado|1.234,50|02/01/2004|o1");
    // A dropped row keeps its place and its record number, and the cells after that stay blank.
    EXPECT_EQ(m.filasGrid().at(1), u"2|||||");
}

TEST(CargaLista, PositioningFindsTheRecordByItsKeysAndFallsBackToItsNeighbours) {
    MundoLista m(200);
    ctrlLista* l = m.crearLista();
    auto ir = [&](const QString& codigo) {
        // A key collection is prepared in two steps: InicializarColeccionSeleccion enters the key
        // fields, then ModificarCampoElementoSel gives them the values to look for.
        auto col = std::make_shared<list_control::ElementoLista>();
        l->InicializarColeccionSeleccion(*col);
        ctrlLista::ModificarCampoElementoSel(*col, QStringLiteral("CODIGO"), codigo);
        l->Posicionar(col);
    };
    ir(QStringLiteral("150"));
    EXPECT_EQ(l->intRegistroSeleccionado(), 150);
    EXPECT_EQ(l->colElementoSeleccionado()->item(QStringLiteral("NOMBRE")), u"Nombre 00150");
    EXPECT_EQ(l->colElementoAnterior()->item(QStringLiteral("CODIGO")), u"149");
    // Record 150 is far outside the first window, so the window has to move to show it.
    const auto visibles = m.numerosVisibles();
    EXPECT_NE(std::find(visibles.begin(), visibles.end(), 150), visibles.end());
    // The found record is shown on the grid row that was selected.
    EXPECT_EQ(l->grdLista->TextMatrix(l->grdLista->RowSel(), 0), u"150");
    // A key that no record has changes nothing.
    ir(QStringLiteral("9999"));
    EXPECT_EQ(l->intRegistroSeleccionado(), 150);
    EXPECT_TRUE(m.mensajes->shown.empty());
    // The selected record deleted: the reload keeps its number, positioning lands on the next one.
    m.ejecutar(QStringLiteral("DELETE FROM DATOS WHERE CODIGO = 150"));
    // After the deletion 199 records remain and number 150 belongs to code 151.
    l->CargarDatos();
    l->Posicionar(l->colElementoSeleccionado());
    EXPECT_EQ(l->colElementoSeleccionado()->item(QStringLiteral("CODIGO")), u"151");
    // The last record: the window ends the list.
    ir(QStringLiteral("200"));
    EXPECT_EQ(l->scbLista->value(), l->scbLista->maximum());
    // The record numbers have closed up after the deletion, so code 200 is now record 199.
    EXPECT_EQ(m.numerosVisibles().back(), 199);
    EXPECT_EQ(l->colElementoSeleccionado()->item(QStringLiteral("CODIGO")), u"200");
}

TEST(CargaLista, ElementCollectionsAreTheCallersToEdit) {
    MundoLista m(3);
    ctrlLista* l = m.crearLista();
    plat::Collection<QString> col;
    // An entry without a key, to show that initialising adds to the collection and does not empty
    // it.
    col.add(QStringLiteral("previo"));
    l->InicializarColeccionSeleccion(col);
    ASSERT_EQ(col.count(), 2);
    // Each key field starts with its own name as its value.
    EXPECT_EQ(col.item(2), u"CODIGO");
    ctrlLista::ModificarCampoElementoSel(col, QStringLiteral("CODIGO"), QStringLiteral("7"));
    ctrlLista::ModificarCampoElementoSel(col, QStringLiteral("CODIGO"), QStringLiteral("8"));
    EXPECT_EQ(col.item(QStringLiteral("CODIGO")), u"8");
    // The two changes add one entry between them: the second replaces the value of the first.
    EXPECT_EQ(col.count(), 3);
}

TEST(CargaLista, TerminarReleasesTheRecordsAndMayRunTwice) {
    MundoLista m(30);
    ctrlLista* l = m.crearLista();
    l->Terminar();
    // The second call finds everything already released and must do nothing.
    l->Terminar();
    EXPECT_EQ(l->lngNumRegistros(), 0);
    // Null after the end, unlike the empty element left by a refused load.
    EXPECT_FALSE(l->colElementoSeleccionado());
    EXPECT_FALSE(l->colClaves());
}

}  // namespace
}  // namespace lista_test
