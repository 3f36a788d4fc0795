// The shell's run-time faults reach the user in the program's language, with
// the value or the folder they concern.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Ini.h"
#include "platform/jet/Jet.h"
#include "shell/ClsConversionBD.h"
#include "shell/F_SELECDIRECT.h"
#include "shell/clsInstalacion.h"
#include "support/FallosIdioma.h"

namespace {

namespace jet = plat::jet;

// The table pairs a callable with the Castilian and the Basque text expected of it, so a new fault
// is covered by adding a row; esperarEnCadaIdioma gets the callable and both texts.
TEST(FallosIdiomaShell, TheFaultsTextIsInTheProgramsLanguage) {
    tessal_test::TempFolder dir;
    // Returns the action without running it. The closure holds cuenta by value, because the
    // parameter is gone by the time it is called, while dir may be held by reference since it
    // lives as long as the test. Each run writes the key again and uses a fresh clsInstalacion, so
    // it can be repeated.
    const auto instalar = [&](const QString& cuenta) {
        return [&dir, cuenta] {
            shell::clsInstalacion i;
            i.StrFicheroINI = dir.file(u"Programa.INI"_qs);
            plat::ini::writeString(i.StrFicheroINI, u"Configuracion"_qs, u"ArchivosInstalacion"_qs, cuenta);
            i.booCompletarInstalacion();
        };
    };
    // A data database of version 1 checked against a reference.
    const QString prueba = dir.file(u"prueba.mdb"_qs);
    jet::Database::create(prueba,
                          u"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (1);"_qs);
    // The reference database is created here, while the table is being built, and not when the
    // closure runs. Each use therefore needs a file name of its own, such as r1.mdb and r2.mdb.
    const auto version = [&](const QString& nombre, const QString& script) {
        const QString referencia = dir.file(nombre);
        jet::Database::create(referencia, u"CREATE TABLE T_VERSION (NUMERO INTEGER);\n"_qs + script);
        return [prueba, referencia] {
            shell::ClsConversionBD c;
            c.AgregarTablasNuevas(u"T_VERSION"_qs);
            c.booEsNuevaVersion(prueba, referencia);
        };
    };
    // Only the path is made up; nothing creates the folder.
    const QString falta = dir.file(u"No está"_qs);
    struct Caso {
        const char* sitio;
        std::function<void()> llamada;
        QString castellano, euskera;
    };
    // 'dos' fails as a type mismatch, whereas 40000 is a whole number but lies above 32767, the
    // highest signed 16-bit value, so it is reported as an overflow.
    const Caso casos[] = {
        {"an install count that is a word", instalar(u"dos"_qs),
         u"No coinciden los tipos: 'dos' no es un número entero"_qs,
         u"Motak ez datoz bat: 'dos' ez da zenbaki oso bat"_qs},
        {"an install count beyond 16 bits", instalar(u"40000"_qs), u"Desbordamiento: 40000"_qs,
         u"Gainezkatzea: 40000"_qs},
        {"a reference version beyond 16 bits",
         version(u"r1.mdb"_qs, u"INSERT INTO T_VERSION VALUES (40000);"_qs),
         u"Desbordamiento: el número de versión 40000 no es válido"_qs,
         u"Gainezkatzea: 40000 bertsio-zenbakia ez da baliozkoa"_qs},
        {"a reference without versions", version(u"r2.mdb"_qs, QString()),
         u"Uso no válido de un valor nulo: la tabla T_VERSION no tiene ninguna versión"_qs,
         u"Balio nuluaren erabilera baliogabea: T_VERSION taulak ez du bertsiorik"_qs},
        {"a folder to pick from that is not there",
         [&] { shell::F_SELECDIRECT(nullptr).AbrirCarpeta(falta); },
         u"throw:No se encuentra la ruta de acceso: "_qs + falta, u"throw:Ez da bidea aurkitu: "_qs + falta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sitio);
        tessal_test::esperarEnCadaIdioma(c.llamada, c.castellano, c.euskera);
    }
}

}  // namespace
