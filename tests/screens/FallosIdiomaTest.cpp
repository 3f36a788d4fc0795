// The screens' run-time faults reach the user in the program's language.
#include <QCheckBox>
#include <QComboBox>
#include <functional>

#include "Ventana.h"
#include "screens/B_Controles.h"
#include "screens/clsFlexGrid.h"
#include "support/FallosIdioma.h"

namespace screens_test {
namespace {

// Provokes one fault per case and compares its text in Spanish and in Basque. The calls share the
// controls declared here, so the checks at the end cover the state after all of them.
TEST(FallosIdiomaPantallas, TheFaultsTextIsInTheProgramsLanguage) {
    screens::clsFlexGrid grid;
    QCheckBox casilla;
    QComboBox combo;
    combo.addItem(u"Orvelda"_qs, 53);
    // Qt selects the first item added to an empty combo. The selection is removed so that the last
    // check can tell a refused code from an accepted one.
    combo.setCurrentIndex(-1);
    screens::clsGestorPantallas gestor;
    struct Caso {
        const char* sitio;
        std::function<void()> llamada;
        QString castellano, euskera;
    };
    // Texts beginning with "throw:" belong to faults that leave the call as exceptions. The combo
    // and the screen manager catch theirs and show them in a message.
    const Caso casos[] = {
        {"a grid column of negative width", [&] { grid.setColWidth(0, -15); },
         u"throw:Valor de propiedad no válido"_qs, u"throw:Propietate-balio baliogabea"_qs},
        {"a check box set to a fourth state", [&] { screens::escribirMiembro(&casilla, u"Value"_qs, 3); },
         u"throw:Valor de propiedad no válido"_qs, u"throw:Propietate-balio baliogabea"_qs},
        {"a combo code beyond 16 bits",
         [&] { screens::B_Controles::AsignarValorControl(&combo, u"COMBO"_qs, u"40000"_qs); },
         u"Desbordamiento"_qs, u"Gainezkatzea"_qs},
        // The object missing is named in the language too.
        {"the screens loaded from no storage", [&] { gestor.booCargarGestorPantallas(nullptr); },
         u"Variable de objeto no establecida: almacenamiento"_qs,
         u"Objektu-aldagaia ez dago ezarrita: biltegia"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sitio);
        tessal_test::esperarEnCadaIdioma(c.llamada, c.castellano, c.euskera);
    }
    // A refused value leaves the control as it was.
    EXPECT_EQ(casilla.checkState(), Qt::Unchecked);
    EXPECT_EQ(combo.currentIndex(), -1);
}

}  // namespace
}  // namespace screens_test
