// Text search: the comparison, the search window served by the list, and
// where first and next searches land.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "Fixture.h"
#include "list_control/clsGridLista.h"
#include "list_control/frmListaBuscar.h"

namespace lista_test {
namespace {

using list_control::frmListaBuscar;
namespace Estado = list_control::EstadoBuscar;

// Drives text search at two levels: the static comparison by itself, then the whole search window
// with its buttons. A Guion holds a list of steps and runs one each time the window returns to its
// waiting state, so a step sees the result of the search that the step before it started. The
// steps note the selected record's code, and the test compares the whole series once
// cmdBuscar_Click has returned. First searches start from the top of the list and next searches
// from just after the selection.
TEST(BusquedaLista, TheComparisonIgnoresCaseAndSurroundingBlanks) {
    struct {
        const char* buscar;
        const char* campo;
        // Expected results for modes 0, 1 and 2. Mode 0 gives the position counted from 1: in
        // "GARCÍA LÓPEZ" the second word starts at 8. The other two give 1 for a match, and 0
        // means no match in all three.
        int cualquiera, todo, comienzo;
    } casos[] = {
        {" garcía ", "GARCÍA", 1, 1, 1},      {"gar", " García López ", 1, 0, 1}, {"lópez", "García López", 8, 0, 0},
        {"x", "", 0, 0, 0},                    {"ab", "cab", 2, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.buscar);
        const int esperado[3] = {c.cualquiera, c.todo, c.comienzo};
        for (int16_t modo = 0; modo < 3; ++modo) {
            // Made anew for each mode because the comparison changes its arguments: the search
            // text comes back trimmed and in capitals.
            QString b = QString::fromUtf8(c.buscar), f = QString::fromUtf8(c.campo);
            EXPECT_EQ(ctrlLista::intBuscarCadena(b, f, modo), esperado[modo]) << modo;
            EXPECT_EQ(b, QString::fromUtf8(c.buscar).trimmed().toUpper());
        }
    }
}

// Serves the search window: each step runs when the window waits again.
struct Guion {
    explicit Guion(std::vector<std::function<void(frmListaBuscar*)>> pasos) : pasos(std::move(pasos)) {
        // The handler keeps this, so a Guion must stay in place and outlive the window it serves.
        // The cast holds because the class is picked by the name given here.
        alMostrarse("list_control::frmListaBuscar", [this](QWidget* w) { siguiente(static_cast<frmListaBuscar*>(w)); });
    }
    void siguiente(frmListaBuscar* f) {
        // Connects once. A second connection would run two steps for a single change of state.
        if (!conectado) {
            conectado = true;
            QObject::connect(f, &frmListaBuscar::EstadoCambiado, f, [this, f] {
                if (f->Estado() == Estado::Esperando)
                    QTimer::singleShot(0, f, [this, f] { siguiente(f); });
            });
        }
        // The index moves on before the step's body runs, so a nested call gets the following
        // step. Waits after the last step do nothing.
        if (i < pasos.size()) pasos[i++](f);
    }
    std::vector<std::function<void(frmListaBuscar*)>> pasos;
    size_t i = 0;
    bool conectado = false;
};

void buscar(frmListaBuscar* f, const QString& texto, int campo, int modo, int boton) {
    // The text goes first: the search button is disabled while there is none, and click() does
    // nothing on a disabled button.
    f->txtBuscar->setText(texto);
    f->cboBuscar[0]->setCurrentIndex(campo);
    f->cboBuscar[1]->setCurrentIndex(modo);
    // Button 0 searches from the start, 1 looks for the next match and 2 closes the window.
    f->cmdBuscar[boton]->click();
}

int seleccionado(ctrlLista* l) {
    // In the test data the code equals the record number, so the results below can be read as
    // positions.
    return l->colElementoSeleccionado()->item(u"CODIGO"_qs).toInt();
}

TEST(BusquedaLista, SearchesForwardFromTheStartOrOnFromTheMatchAndNeverWrap) {
    MundoLista m(120);
    ctrlLista* l = m.crearLista();
    std::vector<int> vistos;
    Guion g({
        [&](frmListaBuscar* f) {
            // Columns offered: shown ones with a caption; modes in their order.
            EXPECT_EQ(f->cboBuscar[0]->count(), 4);
            EXPECT_EQ(f->cboBuscar[1]->itemText(0), u"Cualquier parte del campo");
            EXPECT_FALSE(f->cmdBuscar[0]->isEnabled());
            // Field 1 is the name and mode 2 asks for its beginning. The blanks and the small
            // letters must not prevent the match with "Nombre 00001".
            buscar(f, u"  nombre 0000"_qs, 1, 2, 0);
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            f->cmdBuscar[1]->click();
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            // A next search starts right after the selected record.
            buscar(f, u"7"_qs, 1, 0, 1);
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            f->cmdBuscar[1]->click();
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            // Backward: a first search after them goes back to the start.
            buscar(f, u"nombre 00001"_qs, 1, 1, 0);
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            buscar(f, u"Nombre 00120"_qs, 1, 1, 0);
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            EXPECT_EQ(l->scbLista->value(), l->scbLista->maximum());
            // The match must also be on the selected grid row, since the collection alone does not
            // show what the user sees.
            EXPECT_EQ(l->grdLista->TextMatrix(l->grdLista->RowSel(), 1), u"120");
            // No wrapping: a next search past the last match finds nothing and changes nothing.
            f->cmdBuscar[1]->click();
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            buscar(f, u"no está"_qs, 1, 0, 0);
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            f->cmdBuscar[2]->click();
        },
    });
    l->cmdBuscar_Click();
    // In order: the first match and the next; "7" searched on from record 2, then again from 7;
    // back to 1; the last record; and two searches without a match that leave 120 selected.
    EXPECT_EQ(vistos, (std::vector<int>{1, 2, 7, 17, 1, 120, 120, 120}));
    EXPECT_FALSE(l->frmBuscar());
    // A search without a match brings up no message box.
    EXPECT_TRUE(m.mensajes->shown.empty());
    // The last search is kept, in capitals without blanks, and offered again.
    EXPECT_EQ(l->strUltimaBusqueda(), u"NO ESTÁ");
    EXPECT_EQ(l->intUltimoCampo(), 1);
    EXPECT_EQ(l->intUltimoCoincidir(), 0);
    QString texto;
    int campo = -1;
    // A second window with a script of its own shows what the list handed over when opening it.
    Guion otra({[&](frmListaBuscar* f) {
        texto = f->txtBuscar->text();
        campo = f->cboBuscar[0]->currentIndex();
        f->cmdBuscar[2]->click();
    }});
    l->cmdBuscar_Click();
    EXPECT_EQ(texto, u"NO ESTÁ");
    EXPECT_EQ(campo, 1);
}

TEST(BusquedaLista, ANextSearchAfterAMatchOnTheWindowsLastRowFindsTheOneRightAfter) {
    MundoLista m(100);
    // The first window shows records 1 to 16, so 16 is its last row and 17 is the first record
    // that lies outside it.
    m.ejecutar(u"UPDATE DATOS SET NOMBRE = 'Buscado' WHERE CODIGO IN (16, 17, 18)"_qs);
    ctrlLista* l = m.crearLista();
    std::vector<int> vistos;
    Guion g({
        [&](frmListaBuscar* f) { buscar(f, u"buscado"_qs, 1, 1, 0); },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            f->cmdBuscar[1]->click();
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            f->cmdBuscar[1]->click();
        },
        [&](frmListaBuscar* f) {
            vistos.push_back(seleccionado(l));
            f->cmdBuscar[2]->click();
        },
    });
    l->cmdBuscar_Click();
    EXPECT_EQ(vistos, (std::vector<int>{16, 17, 18}));
}

TEST(BusquedaLista, EndingTheListClosesItsSearchWindow) {
    MundoLista m(20);
    ctrlLista* l = m.crearLista();
    bool visto = false;
    Guion g({[&](frmListaBuscar*) {
        visto = true;
        // No step presses the closing button, so only Terminar can end the window. It runs from
        // inside the window's own step.
        l->Terminar();
    }});
    l->cmdBuscar_Click();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(l->frmBuscar());
}

}  // namespace
}  // namespace lista_test
