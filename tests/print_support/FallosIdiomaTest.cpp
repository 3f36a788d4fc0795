// The run-time faults of the conversions, the validators, the page printer and
// the diskette copy reach the user in the program's language, with the value
// or the file they concern.
#include <gtest/gtest.h>

#include <functional>

#include "common/FuncConversionYColecciones.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "print_support/clsFicherosSalida.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsLstDescrip.h"
#include "recordformat/Valores.h"
#include "support/FallosIdioma.h"
#include "support/TestSupport.h"
#include "validators/Conversiones.h"
#include "validators/clsValNumero.h"

using print_support::ClsProcesadorImpresion;

namespace {

// Each case pairs a call with the text expected of it in Spanish and in Basque. The tables hold
// calls that run later, one language after the other, so a case must not depend on what an earlier
// run left behind.
TEST(FallosIdioma, TheFaultsTextIsInTheProgramsLanguage) {
    tessal_test::TempFolder dir;
    // A page whose field has "2x0" as its X position.
    const QString definicion = dir.write(u"def.txt"_qs, "P@A\r\nC@A@100@2x0@@7@@@T@@@@@5\r\n");
    const QString pagina = dir.write(u"pagina.txt"_qs, "P@A\r\n");
    // Just a path inside the temporary folder: no file is ever written there, which is what the
    // missing-file cases rely on.
    const QString falta = dir.file(u"no_existe.tmp"_qs);
    struct Caso {
        const char* sitio;
        // The lambdas that need the files capture the test's locals by reference, so they may run
        // only while this test body is alive.
        std::function<void()> llamada;
        const char* castellano;
        const char* euskera;
        // After the text in either language: the file the fault names.
        QString detalle = QString();
    };
    // In ten-thousandths the first amount is 9223372036854787500, just above the largest signed
    // 64-bit integer, 9223372036854775807. The 400 nines go beyond the largest double, about
    // 1.8e308. In the definition line, split at @, "2x0" comes after C, A and 100, hence element 4
    // counted from 1.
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
             // A failed ASSERT leaves this lambda and not the test, so the remaining cases still
             // run.
             ASSERT_TRUE(proc.booCargar(pagina));
             // The list stays empty: zero rows per sheet is a fault even when there is nothing to
             // print.
             print_support::FilasListado filas;
             proc.MAC_ImprimirListado(*recordformat::nuevosValores(), filas, u"A"_qs, 0, u"Listado"_qs);
         },
         "División por cero", "Zeroz zatitzea"},
        {"a test sheet of a page not loaded", [] { ClsProcesadorImpresion().ImprimirDePrueba(u"NADA"_qs); },
         "Subíndice fuera del intervalo", "Azpiindizea barrutitik kanpo dago"},
        {"a diskette copy of a file that is not there",
         [&] {
             print_support::clsFicherosSalida salida;
             // This fault's text ends with the bare path, so the case passes falta itself as
             // detalle, without the quotes and full stop that the cases of the next table need.
             salida.strFicheroDisco = falta;
             int16_t discos = -1;
             salida.booMostrar(discos, dir.file(u"A"_qs));
         },
         "No se encuentra el fichero: ", "Ez da fitxategia aurkitu: ", falta},
    };
    // The print programs' own files that are not there: which file, and why.
    const QString sinFichero = u"'"_qs + falta + u"'."_qs;
    // The Spanish texts here end in the quoted path and a full stop, which is exactly sinFichero.
    // The Basque ones are completed in the loop below.
    const Caso ausentes[] = {
        {"a page definition file", [&] { ClsProcesadorImpresion().booCargar(falta); },
         "No se puede leer el fichero de definición de páginas: No se encuentra el fichero ",
         "Ezin da orrien definizio-fitxategia irakurri: Ez da aurkitu ", sinFichero},
        {"a message file",
         [&] {
             print_support::clsGestorMensajes mensajes;
             // booCargarTabla takes no path, so the file has to be set before the load.
             mensajes.setStrFicheroMensajes(falta);
             mensajes.booCargarTabla();
         },
         "No se puede leer el fichero de mensajes: No se encuentra el fichero ",
         "Ezin da mezuen fitxategia irakurri: Ez da aurkitu ", sinFichero},
        {"a configuration file", [&] { print_support::clsGestorParametros().booCargar_FicConfiguracion(falta); },
         "No se puede leer el fichero de configuración: No se encuentra el fichero ",
         "Ezin da konfigurazio-fitxategia irakurri: Ez da aurkitu ", sinFichero},
        {"a description list", [&] { print_support::clsLstDescrip().booCargar_FicDescripciones(falta); },
         "No se encuentra el fichero ", "Ez da aurkitu ", sinFichero},
    };
    // A description list's line that is no list line.
    const QString lista = dir.write(u"lista.txt"_qs, QByteArray(40000, 'x') + "\r\n");
    // One line of 40000 characters is refused as too long, and the text names the list file and
    // not the line's content.
    tessal_test::esperarEnCadaIdioma([&] { print_support::clsLstDescrip().booCargar_FicDescripciones(lista); },
                                     u"Línea demasiado larga: "_qs + lista, u"Lerro luzeegia: "_qs + lista);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sitio);
        tessal_test::esperarEnCadaIdioma(c.llamada, QString::fromUtf8(c.castellano) + c.detalle,
                                         QString::fromUtf8(c.euskera) + c.detalle);
    }
    for (const Caso& c : ausentes) {
        SCOPED_TRACE(c.sitio);
        // The text first ends in the quoted path and a full stop. Cutting the last character and
        // adding the noun turns "Ez da aurkitu 'x'." into "Ez da aurkitu 'x' fitxategia.".
        const QString eu = QString::fromUtf8(c.euskera) + c.detalle;
        // Basque names the file before its verb.
        tessal_test::esperarEnCadaIdioma(c.llamada, QString::fromUtf8(c.castellano) + c.detalle,
                                         eu.left(eu.size() - 1) + u" fitxategia."_qs);
    }
}

}  // namespace
