// The run-time faults of the conversions, the validators and the page printer
// reach the user in the program's language, with the value they concern.
#include <gtest/gtest.h>

#include <functional>

#include "common/FuncConversionYColecciones.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "recordformat/Valores.h"
#include "support/TestSupport.h"
#include "validators/Conversiones.h"
#include "validators/clsValNumero.h"

using print_support::ClsProcesadorImpresion;

namespace {

// The text of the first box a call shows, or of the fault it throws.
QString primerTexto(const std::function<void()>& llamada) {
    plat::ScopedRecordingMessages boxes;
    try {
        llamada();
    } catch (const plat::Error& e) {
        return u"throw:"_qs + e.description();
    }
    return boxes->shown.empty() ? QString() : boxes->shown[0].text;
}

TEST(FallosIdioma, TheFaultsTextIsInTheProgramsLanguage) {
    tessal_test::TempFolder dir;
    // A page whose field has "2x0" as its X position.
    const QString definicion = dir.write(u"def.txt"_qs, "P@A\r\nC@A@100@2x0@@7@@@T@@@@@5\r\n");
    const QString pagina = dir.write(u"pagina.txt"_qs, "P@A\r\n");
    struct Caso {
        const char* sitio;
        std::function<void()> llamada;
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {"an amount too large for the database form",
         [] { common::FuncConversionYColecciones::curCurrencyBAS_MEM(u"922337203685478.75"_qs, 2); },
         "Desbordamiento", "Gainezkatzea"},
        {"digits beyond a double in a number checked",
         [] { validators::clsValNumero().setStrValor(QString(400, QLatin1Char('9'))); }, "[6]:Desbordamiento",
         "[6]:Gainezkatzea"},
        {"a text that is no whole number converted", [] { validators::conv::clng(plat::Value(u"12a"_qs)); },
         "throw:No coinciden los tipos", "throw:Motak ez datoz bat"},
        {"a field position that is no number loaded", [&] { ClsProcesadorImpresion().booCargar(definicion); },
         "No coinciden los tipos: '2x0' (elemento 4)", "Motak ez datoz bat: '2x0' (4. elementua)"},
        {"a listing of no rows per sheet",
         [&] {
             ClsProcesadorImpresion proc;
             ASSERT_TRUE(proc.booCargar(pagina));
             print_support::FilasListado filas;
             proc.MAC_ImprimirListado(*recordformat::nuevosValores(), filas, u"A"_qs, 0, u"Listado"_qs);
         },
         "División por cero", "Zeroz zatitzea"},
        {"a test sheet of a page not loaded", [] { ClsProcesadorImpresion().ImprimirDePrueba(u"NADA"_qs); },
         "Subíndice fuera del intervalo", "Azpiindizea barrutitik kanpo dago"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sitio);
        EXPECT_EQ(primerTexto(c.llamada), QString::fromUtf8(c.castellano));
        {
            tessal_test::PlatformLanguage euskera(u"E"_qs);
            EXPECT_EQ(primerTexto(c.llamada), QString::fromUtf8(c.euskera));
        }
        // Back to the default, Castilian again.
        EXPECT_EQ(primerTexto(c.llamada), QString::fromUtf8(c.castellano));
    }
}

}  // namespace
