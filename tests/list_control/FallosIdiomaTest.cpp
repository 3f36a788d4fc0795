// The list's run-time faults reach the user in the program's language.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <functional>

#include "list_control/clsControlLista.h"
#include "list_control/clsVentanaFilas.h"
#include "list_control/frmListaOrdenar.h"
#include "support/FallosIdioma.h"

namespace lista_test {
namespace {

using list_control::clsControlLista;
using plat::jet::Field;

// Each case pairs a failing call with the text expected in Spanish and in Basque. The first two
// expectations start with "throw:" and the third is the bare message, so the expected string also
// tells the two kinds of outcome apart.
TEST(FallosIdiomaLista, TheFaultsTextIsInTheProgramsLanguage) {
    auto fila = std::make_shared<list_control::ElementoFila>();
    // ANCHO holds the word "doce", which lngPropiedad will be asked for as a number in the second
    // case.
    fila->add(Field::text(u"doce"_qs), u"ANCHO"_qs);
    clsControlLista definicion;
    definicion.setColPropiedades(fila);
    list_control::frmListaOrdenar dialogo;
    QTreeWidget elegidos;
    // Two items, so the valid positions are 0 and 1 and the move with 3 falls outside them.
    for (const char* t : {"Código", "Nombre"})
        elegidos.addTopLevelItem(new QTreeWidgetItem({QString::fromUtf8(t)}));
    struct Caso {
        const char* sitio;
        std::function<void()> llamada;
        QString castellano, euskera;
    };
    // The lambdas capture the definition, the dialog and the tree by reference, so those must
    // outlive the loop below.
    const Caso casos[] = {
        {"rows per page of a row of no height",
         [] { list_control::clsVentanaFilas::lngFilasVisibles(3950, 0); }, u"throw:División por cero"_qs,
         u"throw:Zeroz zatitzea"_qs},
        {"a definition's number that is a word", [&] { definicion.lngPropiedad(u"ANCHO"_qs); },
         u"throw:No coinciden los tipos"_qs, u"throw:Motak ez datoz bat"_qs},
        {"a chosen field moved past the last", [&] { dialogo.ReordenarLista(3, 1, &elegidos); },
         u"Subíndice fuera del intervalo"_qs, u"Azpiindizea barrutitik kanpo dago"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sitio);
        tessal_test::esperarEnCadaIdioma(c.llamada, c.castellano, c.euskera);
    }
    // The failed move leaves the chosen fields as they were.
    ASSERT_EQ(elegidos.topLevelItemCount(), 2);
    // The count is asserted first because topLevelItem(0) is null on an empty tree.
    EXPECT_EQ(elegidos.topLevelItem(0)->text(0), u"Código");
}

}  // namespace
}  // namespace lista_test
