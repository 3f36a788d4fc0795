// Moving through a list by keys, mouse and scroll bar, and the events the
// list raises to its window.
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>

#include "Fixture.h"
#include "list_control/clsGridLista.h"

namespace lista_test {
namespace {

// Returns 0 when nothing is selected, a code that no generated record has, since they start at 1.
int seleccionado(ctrlLista* l) {
    return l->colElementoSeleccionado() ? l->colElementoSeleccionado()->item(QStringLiteral("CODIGO")).toInt() : 0;
}

// Shows the window, waits until it is exposed and focuses the grid, so that key clicks reach a
// live widget. It keeps a reference, so the MundoLista must outlive it.
struct Mostrado {
    explicit Mostrado(MundoLista& m) : mundo(m) {
        mundo.ventana->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mundo.ventana.get()));
        mundo.lista->grdLista->setFocus();
    }
    void tecla(Qt::Key k) { QTest::keyClick(mundo.lista->grdLista, k); }
    MundoLista& mundo;
};

// The grid shows 16 records, and the test walks the selection off both ends of that window.
TEST(NavegacionLista, ArrowsMoveTheSelectionAndTheWindowOneRecordAtTheEdges) {
    MundoLista m(100);
    ctrlLista* l = m.crearLista();
    Mostrado v(m);
    v.tecla(Qt::Key_Down);
    EXPECT_EQ(seleccionado(l), 2);
    EXPECT_EQ(l->colElementoAnterior()->item(QStringLiteral("CODIGO")), u"1");
    EXPECT_EQ(l->colElementoSiguiente()->item(QStringLiteral("CODIGO")), u"3");
    // From record 2, fourteen presses reach 16, the last row on screen, without scrolling.
    for (int i = 0; i < 14; ++i) v.tecla(Qt::Key_Down);
    EXPECT_EQ(seleccionado(l), 16);
    EXPECT_EQ(m.numerosVisibles(), rango(1, 16));
    // Off the last window row: the window moves by one and the cursor stays on the last row.
    v.tecla(Qt::Key_Down);
    EXPECT_EQ(m.numerosVisibles(), rango(2, 17));
    EXPECT_EQ(seleccionado(l), 17);
    EXPECT_EQ(l->grdLista->RowSel(), l->LastRow());
    v.tecla(Qt::Key_Down);
    EXPECT_EQ(m.numerosVisibles(), rango(3, 18));
    EXPECT_EQ(seleccionado(l), 18);
    // Up to the first window row, then off it.
    for (int i = 0; i < 15; ++i) v.tecla(Qt::Key_Up);
    // The window is 3 to 18, so fifteen presses from 18 end exactly on its first row.
    EXPECT_EQ(seleccionado(l), 3);
    v.tecla(Qt::Key_Up);
    EXPECT_EQ(m.numerosVisibles(), rango(2, 17));
    EXPECT_EQ(seleccionado(l), 2);
    v.tecla(Qt::Key_Up);
    // The selection is already on record 1, so this second press has nowhere to go.
    v.tecla(Qt::Key_Up);
    EXPECT_EQ(m.numerosVisibles(), rango(1, 16));
    EXPECT_EQ(seleccionado(l), 1);
    EXPECT_EQ(l->scbLista->value(), 0);
}

TEST(NavegacionLista, PageKeysMoveTheScrollPositionAndSelectTheEdgeRow) {
    MundoLista m(100);
    ctrlLista* l = m.crearLista();
    Mostrado v(m);
    std::vector<int16_t> soltadas;
    QObject::connect(l, &ctrlLista::KeyUp, l, [&](int16_t& k, int16_t&) { soltadas.push_back(k); });
    v.tecla(Qt::Key_PageDown);
    // A page key moves 15 positions and not 16. The window starts at the scroll value plus one, so
    // record 16 goes from the last row to the first and stays in view.
    EXPECT_EQ(l->scbLista->value(), 15);
    EXPECT_EQ(m.numerosVisibles(), rango(16, 31));
    EXPECT_EQ(seleccionado(l), 16);
    v.tecla(Qt::Key_End);
    // End puts the bar at its maximum, the record count, but the window stops at the last full
    // page: 100 - 15 = 85 is its first record.
    EXPECT_EQ(l->scbLista->value(), 100);
    EXPECT_EQ(m.numerosVisibles(), rango(85, 100));
    EXPECT_EQ(seleccionado(l), 100);
    // The last record has no next one, so the pointer is null.
    EXPECT_FALSE(l->colElementoSiguiente());
    v.tecla(Qt::Key_PageDown);
    EXPECT_EQ(l->scbLista->value(), 100);
    v.tecla(Qt::Key_PageUp);
    // 100 - 15 = 85, and the first row of the window is selected.
    EXPECT_EQ(l->scbLista->value(), 85);
    EXPECT_EQ(seleccionado(l), 85);
    // On the last page the down arrow does not move the window.
    v.tecla(Qt::Key_End);
    v.tecla(Qt::Key_Down);
    EXPECT_EQ(m.numerosVisibles(), rango(85, 100));
    EXPECT_EQ(seleccionado(l), 100);
    v.tecla(Qt::Key_Home);
    EXPECT_EQ(l->scbLista->value(), 0);
    EXPECT_EQ(seleccionado(l), 1);
    // Key codes in the order pressed: 34 Page Down, 35 End, 33 Page Up, 40 Down, 36 Home. The
    // second Page Down and the Down moved nothing, yet their KeyUp is raised too.
    EXPECT_EQ(soltadas, (std::vector<int16_t>{34, 35, 34, 33, 35, 40, 36}));
}

// Ten records fit in one window, so End and Page Up jump to its last and first rows.
TEST(NavegacionLista, InAnUnpagedListThePageKeysOnlyMoveTheSelection) {
    MundoLista m(10);
    ctrlLista* l = m.crearLista();
    Mostrado v(m);
    v.tecla(Qt::Key_End);
    EXPECT_EQ(seleccionado(l), 10);
    EXPECT_EQ(m.numerosVisibles(), rango(1, 10));
    v.tecla(Qt::Key_PageUp);
    EXPECT_EQ(seleccionado(l), 1);
    v.tecla(Qt::Key_Down);
    v.tecla(Qt::Key_Down);
    EXPECT_EQ(seleccionado(l), 3);
    EXPECT_EQ(l->FilaSeleccionada(), 3);
}

TEST(NavegacionLista, TheScrollBarMovesTheWindowAndATroughClickMovesAPage) {
    MundoLista m(100);
    ctrlLista* l = m.crearLista();
    Mostrado v(m);
    int vscroll = 0;
    QObject::connect(l, &ctrlLista::VScroll, l, [&] { ++vscroll; });
    l->scbLista->setValue(40);
    // A value of 40 puts record 41 on the first row.
    EXPECT_EQ(m.numerosVisibles(), rango(41, 56));
    EXPECT_GE(vscroll, 1);
    // The selected record left the window: its row is not highlighted, it stays selected.
    EXPECT_EQ(seleccionado(l), 1);
    l->scbLista->setValue(90);
    // Record 91 cannot head a full page, so the window stops at the last one while the bar keeps
    // the value it was given.
    EXPECT_EQ(m.numerosVisibles(), rango(85, 100));
    EXPECT_EQ(l->scbLista->value(), 90);
    l->scbLista->setValue(99);
    EXPECT_EQ(m.numerosVisibles(), rango(84, 99));
    // Here the bar is corrected as well: the window starts at record 84, which corresponds to 83.
    EXPECT_EQ(l->scbLista->value(), 83);
    l->scbLista->setValue(0);
    l->scbLista->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A trough click moves 16 positions, one more than the page keys, so the two windows share no
    // record. It also moves the selection to the first row, which setValue(40) did not.
    EXPECT_EQ(l->scbLista->value(), 16);
    EXPECT_EQ(m.numerosVisibles(), rango(17, 32));
    EXPECT_EQ(seleccionado(l), 17);
}

TEST(NavegacionLista, TheWheelScrollsThePagesAndTheStripFollowsTheColumns) {
    MundoLista m(100);
    // Must come before crearLista, which configures the list. The visible columns then add up to
    // 900 + 6000 + 1400 + 1300 = 9600, more than the list's width of 7000, so there is something
    // to scroll sideways.
    m.ejecutarReferencia(u"UPDATE DefGListas SET dgAncho = 6000 WHERE dgOrigenDato = 'NOMBRE'"_qs);
    ctrlLista* l = m.crearLista();
    Mostrado v(m);
    auto* g = l->grdLista;
    // A delta of -240 is two standard wheel notches of 120. The bar ends at 6, three records for
    // each.
    QWheelEvent abajo(QPointF(10, 10), g->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(g->viewport(), &abajo);
    EXPECT_EQ(l->scbLista->value(), 6);
    EXPECT_EQ(m.numerosVisibles().front(), 7);
    int horizontal = 0;
    QObject::connect(l, &ctrlLista::HScroll, l, [&] { ++horizontal; });
    g->horizontalScrollBar()->setValue(2);
    EXPECT_GE(horizontal, 1);
    // The strip grdSelec must show the same first column as the grid, or its values would stand
    // under other headers.
    EXPECT_EQ(l->grdSelec->LeftCol(), g->LeftCol());
    EXPECT_GT(g->LeftCol(), 1);
}

TEST(NavegacionLista, ClickSelectsTheWholeRowAndTheWindowSeesItsEvents) {
    MundoLista m(30);
    ctrlLista* l = m.crearLista();
    Mostrado v(m);
    int clicks = 0, dobles = 0;
    QObject::connect(l, &ctrlLista::Click, l, [&] { ++clicks; });
    QObject::connect(l, &ctrlLista::DblClick, l, [&] { ++dobles; });
    auto* g = l->grdLista;
    // Row 0 is the header, so row 4 holds record 4; column 2 is its name.
    const QRect celda = g->visualRect(g->model()->index(4, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g->TextMatrix(g->RowSel(), 0), u"4");
    EXPECT_EQ(seleccionado(l), 4);
    EXPECT_EQ(l->grdSelec->TextMatrix(0, 2), u"Nombre 00004");
    // The click was on column 2, but the selection reaches the last column.
    EXPECT_EQ(g->ColSel(), g->Cols() - 1);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(dobles, 1);
}

TEST(NavegacionLista, AWindowSwallowsAKeyBySettingItsCodeToZero) {
    MundoLista m(30);
    ctrlLista* l = m.crearLista();
    Mostrado v(m);
    std::vector<int16_t> pulsadas;
    // The code arrives by reference, so writing 0 to it changes what the list sees after the
    // handler returns.
    QObject::connect(l, &ctrlLista::KeyPress, l, [&](int16_t& k) {
        pulsadas.push_back(k);
        if (k == 13) k = 0;
    });
    QObject::connect(l, &ctrlLista::KeyDown, l, [&](int16_t& k, int16_t&) {
        if (k == 40) k = 0;  // the down arrow does nothing
    });
    v.tecla(Qt::Key_Return);
    v.tecla(Qt::Key_A);
    v.tecla(Qt::Key_Down);
    // KeyPress carries character codes: 13 for Return and a lower-case 'a' because no Shift was
    // held. The down arrow produces none.
    EXPECT_EQ(pulsadas, (std::vector<int16_t>{13, 'a'}));
    // KeyDown set the arrow's code to 0, so the selection did not leave record 1.
    EXPECT_EQ(seleccionado(l), 1);
}

// 32767 is the largest 16-bit signed number; counts, scroll values and positions must all pass it.
TEST(NavegacionLista, AListBeyond32767RecordsPagesToItsEnd) {
    MundoLista m(40000);
    ctrlLista* l = m.crearLista();
    Mostrado v(m);
    EXPECT_EQ(l->lngNumRegistros(), 40000);
    // The bar's range is the record count itself, with no scaling, so one step remains one record.
    EXPECT_EQ(l->scbLista->maximum(), 40000);
    v.tecla(Qt::Key_End);
    EXPECT_EQ(m.numerosVisibles(), rango(39985, 40000));
    EXPECT_EQ(seleccionado(l), 40000);
    EXPECT_EQ(l->colElementoAnterior()->item(QStringLiteral("CODIGO")), u"39999");
    v.tecla(Qt::Key_Up);
    EXPECT_EQ(seleccionado(l), 39999);
    // Positioning beyond 32,767.
    auto col = std::make_shared<list_control::ElementoLista>();
    // Codes run from 1 without gaps, so record 33000 is also at position 33000.
    ctrlLista::ModificarCampoElementoSel(*col, QStringLiteral("CODIGO"), QStringLiteral("33000"));
    l->Posicionar(col);
    EXPECT_EQ(seleccionado(l), 33000);
    EXPECT_EQ(l->intRegistroSeleccionado(), 33000);
}

}  // namespace
}  // namespace lista_test
