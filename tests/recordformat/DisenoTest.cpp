/*
 * Exercises a clsProcesadorFicheros after it has loaded record definitions: describing, renaming
 * and editing formats, saving them, and writing reports to text, file and PDF. The fixture Diseno
 * writes a small definition file into a temporary folder and loads it before each test, so a test
 * may change the formats D, E and F freely. Message boxes are caught by a ScopedRecordingMessages
 * and compared along with the results; they add up until cleared, so the tests clear them between
 * steps. Saves are checked by loading the written file into a second processor and comparing the
 * two models as text with volcado.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "Ayuda.h"
#include "platform/TextFile.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Printer.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;
using rf_test::textos;
using tessal_test::TempFolder;

namespace {

// Builds the set of CPO_ values that booABM_Campo takes as a field definition. Callers choose
// name, type and length; the rest is fixed, so the counter 9 can be recognised later in a field
// that was added this way.
Valores definicion(const QString& nombre, const QString& tipo = q(u"TXT"),
                   const QString& longitud = q(u"3")) {
    return rf_test::valores({{q(u"CPO_CON"), q(u"9")},
                             {q(u"CPO_NOM"), nombre},
                             {q(u"CPO_TIP"), tipo},
                             {q(u"CPO_LON"), longitud},
                             {q(u"CPO_CIE"), QString()},
                             {q(u"CPO_DEF"), QString()},
                             {q(u"CPO_DES"), q(u"Nuevo")},
                             {q(u"CPO_OBL"), q(u"S")},
                             {q(u"CPO_OBJ"), q(u"O")},
                             {q(u"CPO_PRO"), q(u"P")},
                             {q(u"CPO_VIS"), q(u"oculto")}});
}

// Takes the names from the elements themselves, in collection order, whereas claves takes the keys
// of the collection. An edit has to keep both in the right order.
QStringList nombres(const ClsFormato& f) {
    QStringList out;
    for (const auto& e : f.colCampos()) out << e->strNombreElemento();
    return out;
}

QStringList claves(const ClsFormato& f) {
    return f.colCampos().keys();
}

// Everything the loader gives a processor, as text, to compare two models.
QStringList volcado(const clsProcesadorFicheros& p) {
    QStringList out;
    // The start position depends on the lengths of what comes before, so one wrong length also
    // shows in the lines of later fields.
    auto campo = [&](const ClsCampo& c, int fila) {
        out << QStringList{c.strNombreCampo,      QString::number(c.lngContador),
                           c.strTipoCampo,        QString::number(c.intLongCampo),
                           c.strCampoCiego,       QString::number(c.booDefineTipo),
                           c.strCampoDescripcion, QString::number(c.booObligatorio),
                           c.strObjeto,           c.strPropiedad,
                           c.strTipoVisor,        c.strItem13,
                           c.strItem14,           QString::number(c.lngPosicionInicial(fila))}
                   .join(u'|');
    };
    for (const auto& f : p.colFormatos()) {
        out << f->strNombre() + u' ' + QString::number(f->lnglongitud());
        for (const auto& e : f->colCampos()) {
            // An element holds either a field or a table, so both pointers are tested before use.
            if (auto c = e->campo()) campo(*c, 0);
            if (auto t = e->tabla()) {
                out << QStringLiteral("TAB %1 %2").arg(t->strNombre()).arg(t->lngFilas);
                // Columns are taken at row 2, because that start also depends on the width of a
                // row. In format D below, X starts at 6 in row 1 and at 9 in row 2, since X and Y
                // take 1 + 2 characters.
                for (const auto& c : t->colCampos()) campo(*c, 2);
            }
        }
    }
    return out;
}

// GoogleTest builds a new object for each test, so a rename or deletion in one does not reach the
// next. The folder is declared before the processor and therefore outlives it.
class Diseno : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::ScopedRecordingMessages silencio;
        // A fatal failure here makes GoogleTest skip the test body, so the tests use the formats
        // without checking the load again. D is laid out as A in 1-2, B in 3-5, the two rows of T
        // in 6-11 and C in 12.
        ASSERT_TRUE(p.booFormatos_Cargar(
            rf_test::fichero(d, q(u"d.txt"),
                             {q(u"D|1|A|TXT|2|||||||IMPORTACION_OCULTO"), q(u"D|2|B|NUM|3"),
                              q(u"D|TAB|T|2|2"), q(u"D|-|X|TXT|1"), q(u"D|-|Y|NUM|2"), q(u"D|3|C|TXT|1"),
                              q(u"E|1|K|TXT|1"), q(u"F|1|K|TXT|1")})));
    }
    TempFolder d;
    clsProcesadorFicheros p;
};

}  // namespace

// The result has one row per stored position, not one per declared field: X and Y appear once for
// each of the two table rows, which gives 2 + 4 + 1 = 7 rows.
TEST_F(Diseno, FieldDataOfAFormatWithATable) {
    plat::ScopedRecordingMessages m;
    Valores datos;
    // This item shows that rows are appended to what the caller passes in, so the count becomes 1
    // + 7 = 8.
    datos.add(q(u"previo"));
    EXPECT_TRUE(p.ObtenerDatosFormato(q(u"d"), datos).isEmpty());
    ASSERT_EQ(datos.count(), 8);
    QStringList filas;
    // Valores counts from 1, so the first row is item 2.
    for (int i = 2; i <= 8; ++i) filas << textos(coleccionDe(datos.item(i))).join(u'|');
    // The third to fifth values of a row are start, end and length: B runs from 3 to 5 with length
    // 3. A NUM field without a default shows 0, a TXT field shows nothing.
    EXPECT_EQ(
        filas,
        (QStringList{q(u"D|1|1|2|2|TXT||A||False|False|2|IMPORTACION_OCULTO"),
                     q(u"D|2|3|5|3|NUM|0|B||False|False|3|"), q(u"D|3|6|6|1|TXT||X||False|False|1|"),
                     q(u"D|4|7|8|2|NUM|0|Y||False|False|2|"), q(u"D|5|9|9|1|TXT||X||False|False|1|"),
                     q(u"D|6|10|11|2|NUM|0|Y||False|False|2|"), q(u"D|7|12|12|1|TXT||C||False|False|1|")}));
    // textos turns every value into text and hides its type, so the types of the ordinal, the
    // start and a flag are checked apart.
    const Valores& primero = coleccionDe(datos.item(2));
    EXPECT_EQ(primero.item(2).type(), plat::VType::Integer);
    EXPECT_EQ(primero.item(3).type(), plat::VType::Long);
    EXPECT_EQ(primero.item(10).type(), plat::VType::Boolean);
    EXPECT_TRUE(m->shown.empty());
    // An unknown format leaves the rows already collected as they are and shows one box.
    p.ObtenerDatosFormato(q(u"NADA"), datos);
    EXPECT_EQ(datos.count(), 8);
    EXPECT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].title, q(u"Obtener Datos Formato"));
}

// The viewer text is split at commas, the parts are trimmed and put in upper case, and empty parts
// are dropped: ",A,,B," gives A and B. A repeated part is kept once and costs one box.
TEST_F(Diseno, ViewerAttributes) {
    struct Caso {
        const char16_t* visor;
        QStringList atributos;
        bool importable;
        int cajas;
    } casos[] = {
        {u"FILLER", {q(u"FILLER")}, false, 0},
        {u" oculto , filler", {q(u"OCULTO"), q(u"FILLER")}, false, 0},
        {u"", {}, true, 0},
        {u"OCULTO,OCULTO", {q(u"OCULTO")}, false, 1},
        {u"IMPORTACION_OCULTO", {q(u"IMPORTACION_OCULTO")}, false, 0},
        {u"X,FILLER", {q(u"X"), q(u"FILLER")}, false, 0},
        {u"FILLERS", {q(u"FILLERS")}, true, 0},
        {u",A,,B,", {q(u"A"), q(u"B")}, true, 0},
    };
    for (const auto& c : casos) {
        plat::ScopedRecordingMessages m;
        ClsCampo campo;
        campo.strTipoVisor = q(c.visor);
        Valores atributos;
        campo.ObtenerAtributosTipoVisor(atributos);
        EXPECT_EQ(textos(atributos), c.atributos) << q(c.visor).toStdString();
        // Each attribute is stored under itself as key, which is why a repeated one collides.
        EXPECT_EQ(atributos.keys(), c.atributos);
        EXPECT_EQ(int(m->shown.size()), c.cajas);
        m->clear();
        // One of FILLER, OCULTO or IMPORTACION_OCULTO in the list is enough to make a field not
        // importable, as "X,FILLER" shows. Whole words are compared, so FILLERS does not count.
        EXPECT_EQ(campo.booImportable(), c.importable) << q(c.visor).toStdString();
    }
}

TEST_F(Diseno, RenamingAndDeletingFormats) {
    plat::ScopedRecordingMessages m;
    // Both names are matched without regard to case, and blanks around the new one are dropped.
    // The renamed format keeps its place, so G stands second, where E was.
    EXPECT_TRUE(p.booModificarFormato(q(u"e"), q(u" g ")));
    EXPECT_EQ(p.colFormatos().keys(), (QStringList{q(u"D"), q(u"G"), q(u"F")}));
    EXPECT_EQ(p.colFormatos().item(2)->strNombre(), q(u"G"));
    // The new name is compared with the names of all formats, the renamed one included, so
    // changing G to g is refused as a duplicate.
    EXPECT_FALSE(p.booModificarFormato(q(u"G"), q(u"g")));
    EXPECT_FALSE(p.booModificarFormato(q(u"G"), q(u"F")));
    EXPECT_EQ(p.colFormatos().item(2)->strNombre(), q(u"G"));
    EXPECT_EQ(p.colFormatos().keys(), (QStringList{q(u"D"), q(u"G"), q(u"F")}));
    EXPECT_FALSE(p.booModificarFormato(q(u"NADA"), q(u"H")));
    QStringList titulos;
    for (const auto& s : m->shown) titulos << s.title;
    // A duplicate name shows two boxes, the second with the reason, while an unknown format shows
    // one: 2 + 2 + 1 = 5.
    EXPECT_EQ(titulos, (QStringList{q(u"Modificar Formato"), q(u"Error del Formato"), q(u"Modificar Formato"),
                                    q(u"Error del Formato"), q(u"Modificar Formato")}));
    EXPECT_EQ(m->shown[1].text, q(u"El Formato g definido existe"));
    m->clear();
    EXPECT_TRUE(p.booBorrarFormato(q(u"g")));
    EXPECT_FALSE(p.booBorrarFormato(q(u"G")));
    EXPECT_EQ(cajas(*m), QStringList{q(u"Error del Formato|No existe G' en la Colección de Formatos")});
    EXPECT_EQ(p.colFormatos().keys(), (QStringList{q(u"D"), q(u"F")}));
}

// The steps build on one another within format D, so moving or removing one changes the lists and
// positions expected after it.
TEST_F(Diseno, EditingFields) {
    plat::ScopedRecordingMessages m;
    ClsFormato& f = *p.colFormatos().item(q(u"D"));
    // The empty field goes in front of the named one and is held under the key CPO_KKK until it is
    // filled.
    p.InsertarCampoVacio(q(u"D"), q(u"b"));
    EXPECT_EQ(claves(f), (QStringList{q(u"A"), q(u"CPO_KKK"), q(u"B"), q(u"T"), q(u"C")}));
    p.InsertarCampoVacio(q(u"D"), q(u"C"));
    p.InsertarCampoVacio(q(u"D"), QString());
    // The counter also grows on the two refused insertions, so it reads 3 although the format
    // holds a single empty field.
    EXPECT_EQ(f.intCamposVacios, 3);
    EXPECT_EQ(cajas(*m), (QStringList{q(u"Agregar Vacío|No puede insertar dos Campos vacíos a la vez"),
                                      q(u"Agregar Vacío|No puede insertar dos Campos vacíos a la vez")}));
    m->clear();
    // Filling the empty field puts the new field in its place.
    EXPECT_TRUE(p.booABM_Campo(q(u"D"), q(u"CPO_KKK"), definicion(q(u"nif"), q(u"TXT"), q(u"9")), false));
    EXPECT_EQ(nombres(f), (QStringList{q(u"A"), q(u"NIF"), q(u"B"), q(u"T"), q(u"C")}));
    // A takes 2 characters and NIF takes 9, so B moves from 3 to 12 and the record grows from 12
    // to 21.
    EXPECT_EQ(f.colCampos().item(q(u"B"))->campo()->lngPosicionInicial(), 12);
    EXPECT_EQ(f.lnglongitud(), 21);
    // A change under the same name stays in place; a new name replaces.
    EXPECT_TRUE(p.booABM_Campo(q(u"D"), q(u"nif"), definicion(q(u"NIF"), q(u"NUM"), q(u"4")), false));
    EXPECT_EQ(f.colCampos().item(q(u"NIF"))->campo()->strTipoCampo, q(u"NUM"));
    EXPECT_TRUE(p.booABM_Campo(q(u"D"), q(u"NIF"), definicion(q(u"CIF")), false));
    EXPECT_EQ(nombres(f), (QStringList{q(u"A"), q(u"CIF"), q(u"B"), q(u"T"), q(u"C")}));
    // B is already taken, so the change is refused. CIF must still be in its place afterwards,
    // which means the old field may not be dropped before the new one is accepted.
    EXPECT_FALSE(p.booABM_Campo(q(u"D"), q(u"CIF"), definicion(q(u"B")), false));
    EXPECT_EQ(nombres(f), (QStringList{q(u"A"), q(u"CIF"), q(u"B"), q(u"T"), q(u"C")}));
    EXPECT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].title, q(u"Agregar Campo"));
    m->clear();
    // Adding at the end, deleting a field and a whole table.
    EXPECT_TRUE(p.booABM_Campo(q(u"D"), QString(), definicion(q(u"NIF")), false));
    // With the last argument true the call deletes and needs no definition. T goes with its
    // columns, and the other fields keep their order.
    EXPECT_TRUE(p.booABM_Campo(q(u"D"), q(u"T"), Valores(), true));
    EXPECT_EQ(nombres(f), (QStringList{q(u"A"), q(u"CIF"), q(u"B"), q(u"C"), q(u"NIF")}));
    EXPECT_EQ(f.colCampos().item(q(u"NIF"))->campo()->lngContador, 9);
    EXPECT_FALSE(p.booABM_Campo(q(u"NADA"), QString(), definicion(q(u"Z")), false));
    EXPECT_FALSE(p.booABM_Campo(q(u"D"), q(u"NADA"), Valores(), true));
    EXPECT_EQ(cajas(*m), (QStringList{q(u"|No se encuentra el formato 'NADA'"),
                                      q(u"Error del Campo|No existe ' NADA' en la Colección de Formato")}));
    m->clear();
    // An empty name stands for the empty field only after an insertion.
    ClsFormato& e = *p.colFormatos().item(q(u"E"));
    EXPECT_FALSE(e.booBorrarCampo(QString()));
    EXPECT_EQ(cajas(*m), QStringList{q(u"Error del Campo|No existe ' ' en la Colección de Formato")});
    p.InsertarCampoVacio(q(u"E"), q(u"K"));
    EXPECT_TRUE(e.booBorrarCampo(QString()));
    EXPECT_EQ(claves(e), QStringList{q(u"K")});
}

TEST_F(Diseno, SavedDefinitionsLoadBackTheSame) {
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros fuente;
    ASSERT_TRUE(fuente.booFormatos_Cargar(tessal_test::fixture(q(u"recordformat/dos_formatos.txt"))));
    const QString copia = d.file(q(u"copia.txt"));
    ASSERT_TRUE(fuente.booFicheroFor_Guardar(copia));
    clsProcesadorFicheros releido;
    ASSERT_TRUE(releido.booFormatos_Cargar(copia));
    EXPECT_EQ(volcado(releido), volcado(fuente));
    EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();

    QStringList lineas;
    ASSERT_TRUE(plat::readLines(copia, &lineas, plat::LineEnds::CrLf));
    EXPECT_EQ(lineas.size(), 12);
    EXPECT_EQ(lineas[0], q(u" "));
    EXPECT_EQ(lineas[1], q(u" 1    |  -    | TIPO_REG                        | NUM |     1 | 1      | S | "
                           u"Tipo de registro | S "
                           u"|    |   | "));
    EXPECT_EQ(lineas[4], q(u" 1    | TAB | LINEAS                          |   3 |  2"));
    // The two items the engine does not read survive.
    EXPECT_TRUE(lineas[7].endsWith(q(u"| DECLARANTE | MARCA| | extra13| extra14")))
        << lineas[7].toStdString();
    // Saved again over itself: nothing changes.
    const QByteArray antes = tessal_test::readAll(copia);
    ASSERT_TRUE(releido.booFicheroFor_GuardarCambios());
    EXPECT_EQ(tessal_test::readAll(copia), antes);
    clsProcesadorFicheros tercero;
    ASSERT_TRUE(tercero.booFormatos_Cargar(copia));
    EXPECT_EQ(volcado(tercero), volcado(fuente));
}

TEST_F(Diseno, AFailedSaveLeavesTheOldFile) {
    plat::ScopedRecordingMessages m;
    const QString ruta = d.file(q(u"d.txt"));
    const QByteArray antes = tessal_test::readAll(ruta);
    // The inserted field has no name yet, and CPO_NOM is mandatory, so this is enough to make the
    // save fail.
    p.InsertarCampoVacio(q(u"D"), q(u"B"));
    EXPECT_FALSE(p.booFicheroFor_GuardarCambios());
    EXPECT_EQ(cajas(*m), QStringList{q(u"Campo|CPO_NOM - Falta Dato Obligatorio")});
    EXPECT_EQ(tessal_test::readAll(ruta), antes);
    // The folder held only d.txt, so a higher count would mean that the failed save left a second
    // file behind.
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::Files).size() == 1);

    m->clear();
    clsProcesadorFicheros nuevo;
    // Without a load there is no path to save changes to, and the next two calls are given an
    // empty one. Each of the three shows one box.
    EXPECT_FALSE(nuevo.booFicheroFor_GuardarCambios());
    EXPECT_FALSE(nuevo.booFicheroFor_Guardar(QString()));
    EXPECT_FALSE(nuevo.booTratarFicheroFor(QString()));
    EXPECT_EQ(
        cajas(*m),
        (QStringList{
            q(u"Guardar Cambios|No se pueden guardar los cambios si no se ha cargado previamente el formato"),
            q(u"Guardar Cambios|No se pueden abrir el fichero ' ' nombre Vacío"),
            q(u"Guardar Cambios|No se pueden abrir el fichero ' ' nombre Vacío")}));
    // Having no formats is not an error: the save succeeds and writes a file of zero bytes.
    EXPECT_TRUE(nuevo.booFicheroFor_Guardar(d.file(q(u"vacio.txt"))));
    EXPECT_TRUE(tessal_test::readAll(d.file(q(u"vacio.txt"))).isEmpty());
    m->clear();
    EXPECT_FALSE(nuevo.booGenerarFichero(d.file(q(u"no/existe/x.txt")), Valores()));
    EXPECT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].title, q(u"COL_FXT"));
}

// Lines are joined with CRLF and written with one byte per character, so ó becomes F3. The flag
// true leaves out the line end after the last line, whereas booGenerarFichero writes it.
TEST_F(Diseno, WritingTexts) {
    plat::ScopedRecordingMessages m;
    Valores lineas;
    lineas.add(q(u"uno"));
    lineas.add(q(u"dós"));
    lineas.add(q(u"tres"));
    ASSERT_TRUE(p.booCOL_FTX(d.file(q(u"t.txt")), lineas, true));
    EXPECT_EQ(tessal_test::readAll(d.file(q(u"t.txt"))), QByteArray("uno\r\nd\xf3s\r\ntres"));
    // The path is the same as before, so the result also shows that the old content is replaced
    // and not extended.
    ASSERT_TRUE(p.booGenerarFichero(d.file(q(u"t.txt")), lineas));
    EXPECT_EQ(tessal_test::readAll(d.file(q(u"t.txt"))), QByteArray("uno\r\nd\xf3s\r\ntres\r\n"));
}

TEST_F(Diseno, GridRowsSummariesAndReports) {
    plat::ScopedRecordingMessages m;
    Valores lista;
    lista.add(q(u"previo"));
    // The result is false because D contains a table, yet the plain fields are added all the same.
    // A caller must not read false as an unchanged list.
    EXPECT_FALSE(p.booGridCampos_Formato(q(u"D"), lista));
    EXPECT_EQ(lista.count(), 4);  // kept, then A, B and C; the table is not listed
    EXPECT_EQ(textoValor(lista.item(2)), q(u"1\tA\tTXT\t2\t\t \t\t \t\t\tIMPORTACION_OCULTO"));
    EXPECT_EQ(cajas(*m),
              QStringList{q(u"Carga de Campos|Esta intentando cargar una Tabla en un Grid Campos")});
    m->clear();
    p.ResumenFormatos(lista);
    EXPECT_EQ(lista.count(), 5);
    EXPECT_EQ(m->shown.size(), 1u);  // the table of D again
    m->clear();

    // A name longer than its column shows its first 40 characters.
    ClsCampo largo;
    largo.strNombreCampo = QString(45, u'N');
    largo.strTipoCampo = q(u"TXT");
    Valores informeLargo;
    largo.ObtenerInforme(0, informeLargo, 1);
    EXPECT_EQ(textoValor(informeLargo.item(1)).right(41), q(u" ") + QString(40, u'N'));

    Valores resumen;
    p.colFormatos().item(q(u"E"))->ObtenerResumen(resumen);
    ASSERT_EQ(resumen.count(), 4);
    EXPECT_EQ(textoValor(resumen.item(4)).size(), 4 + 99);

    const QString informe = d.file(q(u"informe.txt"));
    ASSERT_TRUE(p.booFormato_A_Fichero(q(u" d "), informe));
    QStringList lineas;
    ASSERT_TRUE(plat::readLines(informe, &lineas, plat::LineEnds::CrLf));
    // Three heading lines come first, then seven rows with the table spread out, then a blank line
    // and the total.
    ASSERT_EQ(lineas.size(), 3 + 7 + 2);
    EXPECT_EQ(lineas[1], q(u"    Formato: D"));
    const QString sinDefecto = QString(12, u' ');
    // The columns are ordinal, start, end, length, counter, type, default and name, which gives 33
    // + 12 + 40 = 85 characters. A table column leaves the counter blank, as the row of X shows.
    EXPECT_EQ(lineas[3], q(u"    1     1     2     2     1 TXT") + sinDefecto + q(u"A") + QString(39, u' '));
    EXPECT_EQ(lineas[5], q(u"    3     6     6     1       TXT") + sinDefecto + q(u"X") + QString(39, u' '));
    EXPECT_EQ(lineas[3].size(), 85);
    EXPECT_EQ(lineas[10], QString());
    EXPECT_EQ(lineas[11], q(u"    Formato: D  tiene longitud de Registro 12"));
    // An empty name stands for all the formats, and the earlier report is overwritten. D takes 12
    // lines; E and F have one field each and take 3 + 1 + 2 = 6.
    ASSERT_TRUE(p.booFormato_A_Fichero(QString(), informe)) << cajas(*m).join(u'\n').toStdString();
    ASSERT_TRUE(plat::readLines(informe, &lineas, plat::LineEnds::CrLf));
    EXPECT_EQ(lineas.size(), 12 + 6 + 6);
    EXPECT_TRUE(m->shown.empty());
}

TEST_F(Diseno, RecordListingConsumesTheValuesItLists) {
    TempFolder t;
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros l;
    ASSERT_TRUE(
        l.booFormatos_Cargar(rf_test::fichero(t, q(u"l.txt"),
                                              {q(u"L|-|K|TXT|1"), q(u"L|1|X|TXT|1|||||A|P2"),
                                               q(u"L|2|Y|TXT|1|||||A|P1"), q(u"L|3|Z|TXT|1|||||B|P3")})));
    Valores mao;
    QString formato;
    ASSERT_TRUE(l.booFTO_MAO(q(u"kxyz"), mao, formato));
    // The caller's order of properties need not be the field order.
    Valores& a = coleccionDe(mao.item(q(u"A")));
    a.clear();
    a.add(q(u"y"), q(u"P1"));
    a.add(q(u"x"), q(u"P2"));
    Valores lista;
    EXPECT_TRUE(l.booLstbox_Maestro_For(q(u"l"), mao, lista));
    EXPECT_EQ(textos(lista).mid(3),
              (QStringList{q(u" "), q(u"    Objeto: A"), q(u" "), q(u"    Propiedad  P2 x"),
                           q(u"    Propiedad  P1 y"), q(u" "), q(u"    Objeto: B"), q(u" "),
                           q(u"    Propiedad  P3 z")}));
    EXPECT_TRUE(a.isEmpty());
    EXPECT_TRUE(m->shown.empty());
    EXPECT_FALSE(l.booLstbox_Maestro_For(q(u"NADA"), mao, lista));
    Valores vacia;
    EXPECT_TRUE(l.booLstbox_Maestro_For(q(u"L"), vacia, lista));
    // The unknown format costs one box. The empty collection costs one for each of X, Y and Z,
    // although that call still returns true.
    EXPECT_EQ(m->shown.size(), 1u + 3u);
    EXPECT_EQ(m->shown[1].text, q(u"La colección está incompleta, faltan datos"));
}

TEST_F(Diseno, ReportsPrintedToPdf) {
    // The PDFs need a folder of their own, because the one of the fixture already holds d.txt,
    // which would be counted with them.
    TempFolder salida;
    plat::ScopedRecordingMessages m;
    plat::setPdfFolder(salida.path());
    ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    EXPECT_TRUE(p.booFormato_A_Impresora(QString()));
    EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();
    const QStringList pdfs = QDir(salida.path()).entryList(QDir::Files, QDir::Name);
    // Each format prints as a document of its own. The indexes used below rely on the file names
    // sorting in the order of printing.
    ASSERT_EQ(pdfs.size(), 3);
    const QString texto = printer_test::pdfText(salida.file(pdfs[0]));
    // The columns are read back as words: the tool lays spaces out its own way.
    const QString palabras = texto.simplified();
    EXPECT_TRUE(palabras.contains(q(u"Formato: D tiene longitud de Registro 12"))) << texto.toStdString();
    // These are two neighbouring rows: Y in the second table row, at 10 to 11 and without a
    // counter, then C at 12 with counter 3.
    EXPECT_TRUE(palabras.contains(q(u"6 10 11 2 NUM 0 Y 7 12 12 1 3 TXT C"))) << texto.toStdString();
    EXPECT_TRUE(printer_test::pdfText(salida.file(pdfs[2])).contains(q(u"Formato: F")));

    // Lines of several calls make one document until it is ended.
    Valores lineas;
    lineas.add(q(u"primera"));
    // The flag false leaves the document open and true ends it, so the three calls add one file
    // that holds the line three times.
    EXPECT_TRUE(p.booCOL_IMP(lineas, false));
    EXPECT_TRUE(p.booCOL_IMP(lineas, false));
    EXPECT_TRUE(p.booGenerarImpreso(lineas, true));
    const QStringList ahora = QDir(salida.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(ahora.size(), 4);
    EXPECT_EQ(printer_test::pdfText(salida.file(ahora[3])).count(q(u"primera")), 3);
    // The folder setting belongs to plat and outlasts this test, so it is reset before the
    // temporary folder goes away.
    plat::setPdfFolder(QString());
}
