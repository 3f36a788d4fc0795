/*
 * Loads format definitions, mostly from small files written on the spot, and checks the formats,
 * tables, fields and positions that result. A definition line gives the format, a counter, the
 * field name, its type and its length; with TAB as the counter it opens a table, and the last two
 * items are its rows and its number of fields. The following lines then supply those fields.
 * Refusals are checked through the return value, the recorded message boxes and what remains
 * loaded.
 */
#include <gtest/gtest.h>

#include "Ayuda.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;
using tessal_test::TempFolder;

namespace {

// The whole chain is dereferenced without a check, so it serves for plain fields known to exist.
// The fields of a table are reached through tabla() instead.
ClsCampo& campo(clsProcesadorFicheros& p, const QString& formato, const QString& nombre) {
    return *p.colFormatos().item(formato)->colCampos().item(nombre)->campo();
}

}  // namespace

TEST(Definiciones, LoadsTheFixtureWithItsPositionsAndTexts) {
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    const QString ruta = tessal_test::fixture(q(u"recordformat/dos_formatos.txt"));
    ASSERT_TRUE(p.booFormatos_Cargar(ruta));
    EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();
    EXPECT_EQ(p.strFicheroCargado(), ruta);
    ASSERT_EQ(p.colFormatos().count(), 2);
    // Formats are numbered from 1; the numbers on either side of the range give an empty name.
    EXPECT_EQ(p.strNombreFormato(1).str(), q(u"1"));
    EXPECT_TRUE(p.strNombreFormato(0).isEmpty());
    EXPECT_TRUE(p.strNombreFormato(3).isEmpty());

    ClsFormato& f1 = *p.colFormatos().item(q(u"1"));
    EXPECT_EQ(f1.lnglongitud(), 33);
    EXPECT_TRUE(f1.booTieneTabla());
    EXPECT_EQ(p.colFormatos().item(q(u"2"))->lnglongitud(), 18);
    clsTabla& t = *f1.colCampos().item(q(u"lineas"))->tabla();
    EXPECT_EQ(t.lngFilas, 3);
    EXPECT_EQ(t.lngLongitudFila(), 5);
    // Rows are 5 long, so CANTIDAD starts at 20 in row 1, 25 in row 2 and 30 in row 3. Being 3
    // long, it ends the table at 32, and MARCA follows at 33.
    EXPECT_EQ(t.colCampos().item(q(u"CANTIDAD"))->lngPosicionInicial(2), 25);
    EXPECT_EQ(campo(p, q(u"1"), q(u"MARCA")).lngPosicionInicial(), 33);

    ClsCampo& nombre = campo(p, q(u"1"), q(u"NOMBRE"));
    EXPECT_EQ(nombre.lngContador, 1);
    EXPECT_EQ(nombre.strTipoCampo, q(u"TXT"));
    EXPECT_TRUE(nombre.booObligatorio);
    EXPECT_EQ(nombre.strObjeto, q(u"DECLARANTE"));
    EXPECT_EQ(campo(p, q(u"2"), q(u"CUOTA")).strCampoDescripcion, q(u"Cuota en céntimos"));
    EXPECT_EQ(t.colCampos().item(q(u"CODIGO"))->strCampoDescripcion, q(u"Código de línea"));
    ClsCampo& tipo = campo(p, q(u"1"), q(u"TIPO_REG"));
    EXPECT_TRUE(tipo.booDefineTipo);
    EXPECT_EQ(tipo.strCampoCiego, q(u"1"));
    EXPECT_EQ(tipo.lngContador, 0);
    EXPECT_EQ(campo(p, q(u"1"), q(u"IMPORTE")).strTipoVisor, q(u"OCULTO"));

    // Format, table and field lookups here disregard case: "nombre" finds NOMBRE and "LINEAS"
    // finds lineas.
    EXPECT_EQ(p.lngLongitudCampo(q(u"1"), QString(), q(u"nombre")), 10);
    EXPECT_EQ(p.lngLongitudCampo(q(u"1"), q(u"LINEAS"), q(u"CANTIDAD")), 3);
    EXPECT_EQ(p.lngContadorCampo(q(u"1"), q(u"IMPORTE")), 2);
    EXPECT_EQ(p.lngNumFilasTabla(q(u"1"), q(u"LINEAS")), 3);
    EXPECT_TRUE(m->shown.empty());
}

TEST(Definiciones, LineRules) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    // A three-item line, a lower-case format name with blanks, a blank line
    // and one with an empty first item.
    ASSERT_TRUE(p.booFormatos_Cargar(
        rf_test::fichero(d, q(u"a.txt"),
                         {q(u"F1|7|NOMBRE"), q(u"   "), q(u"|9|X|TXT|3"), q(u" f1 |-| otro | txt | 4x"),
                          q(u"F1| tab |t|2|1"), q(u"F1|1|c|NUM|2")})));
    // " f1 " is trimmed and put in capitals, so its line joins F1 and opens no second format. The
    // blank line and the one without a format name add nothing.
    ASSERT_EQ(p.colFormatos().count(), 1);
    ClsCampo& n = campo(p, q(u"F1"), q(u"NOMBRE"));
    EXPECT_EQ(n.lngContador, 7);
    EXPECT_EQ(n.strTipoCampo, QString());
    EXPECT_EQ(n.intLongCampo, 0);
    EXPECT_EQ(campo(p, q(u"F1"), q(u"OTRO")).intLongCampo, 0);  // "4x" is not a number
    // A dash in place of the counter is read as 0.
    EXPECT_EQ(campo(p, q(u"F1"), q(u"OTRO")).lngContador, 0);
    EXPECT_EQ(p.lngContadorCampo(q(u"f1"), q(u"nombre")), 7);
    EXPECT_TRUE(p.colFormatos().item(q(u"F1"))->booTieneTabla());
    m->clear();
    // The lookup disregards case but does not trim, so the leading blank makes the format unknown:
    // the result is 0, with a box.
    EXPECT_EQ(p.lngContadorCampo(q(u" f1"), q(u"nombre")), 0);
    EXPECT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].title, q(u"Contador Campo"));
}

TEST(Definiciones, RefusedFilesAndLines) {
    TempFolder d;
    // The lines of a format must be together, so A, B, A fails at the second A. A table must
    // receive all its fields before the file ends or another format begins: T|2|2 with X alone is
    // refused both ways. A table whose row length comes to 0 is refused too.
    struct Caso {
        QStringList lineas;
        // A message box does not always mean failure: a repeated field name, or 40000 rows, which
        // overflows a 16-bit number, is reported and the file still counts as loaded.
        bool carga;
        QStringList cajas;
        // Formats read before a failure stay in the collection. In the A, B, A case both are still
        // there.
        int formatos;
    } casos[] = {
        {{}, true, {}, 0},
        {{q(u"A|1|X|TXT|1"), q(u"B|1|X|TXT|1"), q(u"A|2|Y|TXT|1")},
         false,
         {q(u"Error del Formato|Ya hay un formato con el mismo código")},
         2},
        {{q(u"A|TAB|T|2|2"), q(u"A|1|X|TXT|1")},
         false,
         {q(u"Procesador Ficheros|La tablaTno ha sido cargado correctamente")},
         1},
        {{q(u"A|TAB|T|2|2"), q(u"A|1|X|TXT|1"), q(u"B|1|X|TXT|1")},
         false,
         {q(u"Preocesador Ficheros|La tablaTno ha sido cargado correctamente")},
         1},
        {{q(u"A|TAB|T|2|0"), q(u"A|1|X|TXT|1")},
         true,
         {q(u"Gestor Ficheros|La tabla 'T' ya tiene los campos que necesita."),
          q(u"Longitud Inicial Campo|Subíndice fuera del intervalo"),
          q(u"Longitud Inicial Campo|Subíndice fuera del intervalo")},
         1},
        {{q(u"A|1|X|TXT|1"), q(u"A|2|x|NUM|1")},
         true,
         {q(u"Agregar Campo|Esta clave ya está asociada a un elemento de esta colección")},
         1},
        {{q(u"A|TAB|T|40000|1"), q(u"A|-|X|TXT|1")}, true, {q(u"Asignar Propiedades|Desbordamiento")}, 1},
        {{q(u"A|TAB|T|2|1"), q(u"A|1|X|TXT|0")},
         false,
         {q(u"Establecer posiciones iniciales|La longitud de la fila no puede ser 0 en un campo de una "
            u"tabla.")},
         1},
    };
    int n = 0;
    for (const auto& c : casos) {
        plat::ScopedRecordingMessages m;
        clsProcesadorFicheros p;
        const QString ruta = rf_test::fichero(d, QStringLiteral("f%1.txt").arg(++n), c.lineas);
        EXPECT_EQ(p.booFormatos_Cargar(ruta), c.carga) << n;
        EXPECT_EQ(cajas(*m), c.cajas) << n;
        EXPECT_EQ(p.colFormatos().count(), c.formatos) << n;
        // The file name is kept just when the load succeeds, so an empty name marks a collection
        // that may be incomplete.
        EXPECT_EQ(p.strFicheroCargado(), c.carga ? ruta : QString()) << n;
    }
}

TEST(Definiciones, FileNamesAreFoundWithoutRegardToCase) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    rf_test::fichero(d, q(u"f_ent.txt"), {q(u"A|1|X|TXT|1")});
    clsProcesadorFicheros p;
    // Besides the capitals, the path uses a backslash before the file name, and the file is found
    // all the same.
    EXPECT_TRUE(p.booFormatos_Cargar(d.path() + q(u"\\F_ENT.TXT")));
    EXPECT_EQ(p.colFormatos().count(), 1);
    EXPECT_TRUE(m->shown.empty());
}

TEST(Definiciones, ReloadingDiscardsEarlierFormats) {
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(tessal_test::fixture(q(u"recordformat/dos_formatos.txt"))));
    // The earlier formats are dropped even though the new file cannot be read, so a failed load
    // does not bring back the previous definitions.
    EXPECT_FALSE(p.booFormatos_Cargar(q(u"/nonexistent/definiciones.txt")));
    EXPECT_EQ(p.colFormatos().count(), 0);
    EXPECT_EQ(p.strFicheroCargado(), QString());
    ASSERT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].title, q(u"Carga Formatos"));
    EXPECT_EQ(m->shown[0].text, q(u"No se encuentra el fichero '/nonexistent/definiciones.txt'."));
    // In the user's language, not the system's.
    const tessal_test::PlatformLanguage euskera(q(u"E"));
    EXPECT_FALSE(p.booFormatos_Cargar(q(u"/nonexistent/definiciones.txt")));
    ASSERT_EQ(m->shown.size(), 2u);
    EXPECT_EQ(m->shown[1].text, q(u"Ez da aurkitu '/nonexistent/definiciones.txt' fitxategia."));
}

TEST(Definiciones, PositionsAroundATableAndMarkedKinds) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(
        rf_test::fichero(d, q(u"p.txt"),
                         {q(u"F|-|A|TXT|3"), q(u"F|TAB|T|4|2"), q(u"F|-|X|NUM|2"), q(u"F|-|Y|TXT|1"),
                          q(u"F|-|B|NUM|5"), q(u"G|-|M|NE+|5"), q(u"G|-|N|TXT|1")})));
    ClsFormato& f = *p.colFormatos().item(q(u"F"));
    clsTabla& t = *f.colCampos().item(q(u"T"))->tabla();
    ClsCampo& x = *t.colCampos().item(q(u"X"));
    // A fills positions 1 to 3, so the table starts at 4. Its rows are 2 + 1 = 3 long and there
    // are four of them, 4 to 15, which puts B at 16 and the end of the format at 20. In row 3, X
    // starts at 4 + 2 * 3 = 10.
    EXPECT_EQ(x.lngPosicionInicial(1), 4);
    EXPECT_EQ(t.colCampos().item(q(u"Y"))->lngPosicionInicial(1), 6);
    EXPECT_EQ(f.colCampos().item(q(u"B"))->campo()->lngPosicionInicial(), 16);
    EXPECT_EQ(t.lngLongitudFila(), 3);
    EXPECT_EQ(f.lnglongitud(), 20);
    EXPECT_EQ(x.lngPosicionInicial(3), 10);
    EXPECT_EQ(x.lngPosicionFinal(3), 12);
    EXPECT_TRUE(m->shown.empty());
    // Rows count from 1. Asking for row 0 gives position 0 and a message box.
    EXPECT_EQ(x.lngPosicionInicial(0), 0);
    EXPECT_EQ(cajas(*m),
              QStringList{q(
                  u"Posición Inicial|Debe especificar el número de la fila del campo que desea recuperar.")});

    ClsFormato& g = *p.colFormatos().item(q(u"G"));
    // M is declared with length 5 but occupies 9 positions, 1 to 9, because of its kind NE+, so N
    // starts at 10. The length reported for M is still the declared 5.
    EXPECT_EQ(g.colCampos().item(q(u"N"))->campo()->lngPosicionInicial(), 10);
    EXPECT_EQ(p.lngLongitudCampo(q(u"G"), QString(), q(u"M")), 5);
}

TEST(Definiciones, FormatNamesAndLookupsOfTheDesigner) {
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    // An empty name is refused silently: the one box collected below comes from the repeated name.
    EXPECT_FALSE(p.booAgregarFormato(QString()));
    EXPECT_TRUE(p.booAgregarFormato(q(u" f_ent ")));
    // The name stored is trimmed and in capitals, so " f_ent " and F_ENT are the same format.
    EXPECT_FALSE(p.booAgregarFormato(q(u"F_ENT")));
    EXPECT_EQ(cajas(*m), QStringList{q(u"Error del Formato|Ya hay un formato con el mismo código")});
    EXPECT_EQ(p.strNombreFormato(1).str(), q(u"F_ENT"));
    m->clear();
    // Four misses, one for each check: no format name, no table name, unknown format, unknown
    // table. All return 0, and the box titles differ slightly in wording or in a trailing blank,
    // which tells them apart.
    EXPECT_EQ(p.lngNumFilasTabla(QString(), q(u"T")), 0);
    EXPECT_EQ(p.lngNumFilasTabla(q(u"F_ENT"), QString()), 0);
    EXPECT_EQ(p.lngNumFilasTabla(q(u"NADA"), q(u"T")), 0);
    EXPECT_EQ(p.lngNumFilasTabla(q(u"F_ENT"), q(u"T")), 0);
    QStringList titulos;
    for (const auto& s : m->shown) titulos << s.title;
    EXPECT_EQ(titulos, (QStringList{q(u"Número Filas Tabla"), q(u"Número de Filas Tabla"),
                                    q(u"Número Filas Tabla "), q(u"Número filas Tabla")}));

    ASSERT_TRUE(p.booFormatos_Cargar(tessal_test::fixture(q(u"recordformat/dos_formatos.txt"))));
    Valores nombres;
    // The old entry has to be gone afterwards, since the call refills the collection.
    nombres.add(q(u"viejo"));
    p.ColeccionFormato(nombres);
    EXPECT_EQ(rf_test::textos(nombres), (QStringList{q(u"1"), q(u"2")}));
    Valores tablas;
    EXPECT_TRUE(p.booFormat_Con_Sin_Tabla(tablas));
    ASSERT_EQ(tablas.count(), 2);
    // Each format has a collection of its own. Its TAB entry holds "TAB" when the format contains
    // a table and is empty otherwise, and another entry holds the format's name under that same
    // name.
    EXPECT_EQ(textoValor(coleccionDe(tablas.item(q(u"1"))).item(q(u"TAB"))), q(u"TAB"));
    EXPECT_EQ(textoValor(coleccionDe(tablas.item(q(u"2"))).item(q(u"TAB"))), QString());
    EXPECT_EQ(textoValor(coleccionDe(tablas.item(q(u"2"))).item(q(u"2"))), q(u"2"));
}
