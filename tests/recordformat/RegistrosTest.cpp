/*
 * Checks a record-format processor from the outside: values are built into fixed-width text lines,
 * lines are identified and split back, and single fields are read or overwritten in place. Most
 * tests share a fixture that loads two formats, and its two sample lines serve both as expected
 * output and as input. The same line is taken through several collection shapes: by object and
 * property (MAO), by counter key K_n (MAC), by position (COL) and as a map of object, property and
 * value (MAP). Messages are part of the contract, so the tests record them and compare their
 * number, and often their text and order, with what the call returned.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "Ayuda.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;
using rf_test::textos;
using tessal_test::TempFolder;

namespace {

// GoogleTest makes a new fixture object for each test, so p is loaded afresh and a test may change
// its formats, as FieldsChangedAfterLoadingAreReadAsTheyNowStand does, without touching the
// others.
class Registros : public ::testing::Test {
  protected:
    void SetUp() override {
        // The recorder lives to the end of SetUp and the tests install their own, so messages of
        // the load do not count among those a test compares. A failed load is a fatal failure
        // here, and GoogleTest then skips the test body instead of running it without formats.
        plat::ScopedRecordingMessages silencio;
        ASSERT_TRUE(p.booFormatos_Cargar(tessal_test::fixture(q(u"recordformat/dos_formatos.txt"))));
    }

    // A declarant with two of the three rows of its table.
    static Valores declaranteMAO() {
        // The amount goes in as an integer and the other values as text; in the six characters of
        // IMPORTE, -42 becomes -00042. TIPO_REG is not supplied, because the build takes it from
        // the format itself.
        Valores mao;
        auto dec = nuevosValores();
        dec->add(q(u"Ana"), q(u"NOMBRE"));
        dec->add(int32_t(-42), q(u"IMPORTE"));
        dec->add(q(u"X"), q(u"MARCA"));
        mao.add(plat::Value(dec), q(u"DECLARANTE"));
        // The row texts are unpadded: the field width turns 5, 17 and 0 into 005, 017 and 000.
        mao.add(plat::Value(filas({{q(u"A1"), q(u"5")}, {q(u"B2"), q(u"17")}, {q(u"C3"), q(u"0")}})),
                q(u"LINEAS"));
        return mao;
    }

    // Gives one keyed collection per (code, quantity) pair, in the order given and without a key
    // for the row, so a row is known by its position. The lower-case key codigo still fills the
    // field CODIGO: keys are matched without regard to case.
    static ValoresPtr filas(std::initializer_list<std::pair<QString, QString>> datos) {
        auto rows = nuevosValores();
        for (const auto& [codigo, cantidad] : datos) {
            auto r = nuevosValores();
            r->add(codigo, q(u"codigo"));
            r->add(cantidad, q(u"CANTIDAD"));
            rows->add(plat::Value(r));
        }
        return rows;
    }

    clsProcesadorFicheros p;
    // Format 1 takes 33 characters: TIPO_REG 1, NOMBRE 10, IMPORTE 6, three rows of CODIGO 2 and
    // CANTIDAD 3, then MARCA 1. The rows start at offsets 17, 22 and 27 and MARCA stands at 32, so
    // cutting the line to 32 characters removes exactly MARCA.
    const QString linea1 = q(u"1Ana       -00042A1005B2017C3000X");
    // Format 2 takes 18 characters: TIPO_REG 1, NIF 9 and CUOTA 8. CUOTA holds cents without a
    // decimal point, so 00012345 is 123.45.
    const QString linea2 = q(u"212345678Z00012345");
};

}  // namespace

TEST_F(Registros, BuildIdentifySplitBuildGivesTheSameLine) {
    plat::ScopedRecordingMessages m;
    // The build trims the format name, so " 1 " finds format 1. booFTO_AsignarValor does not trim
    // it, as AssigningOneField shows.
    const QString linea = p.strMAO_FTO(q(u" 1 "), declaranteMAO());
    EXPECT_EQ(linea, linea1);
    EXPECT_EQ(p.strFormato(linea), q(u"1"));

    Valores mao;
    // booFTO_MAO identifies the line by itself: the stale name handed in is overwritten with 1,
    // not looked up. booFTO_MAC does use a name it is given, hence the clear() before that call
    // further down.
    QString formato = q(u"basura");
    ASSERT_TRUE(p.booFTO_MAO(linea, mao, formato));
    EXPECT_EQ(formato, q(u"1"));
    // Texts as the line holds them; each table row an unkeyed item.
    ASSERT_EQ(mao.count(), 4);
    EXPECT_EQ(textoValor(coleccionDe(mao.item(q(u"DECLARANTE"))).item(q(u"IMPORTE"))), q(u"-00042"));
    EXPECT_EQ(textoValor(coleccionDe(mao.item(q(u"DECLARANTE"))).item(q(u"NOMBRE"))), q(u"Ana       "));
    // Building takes the rows keyed by the table's name.
    Valores otra;
    otra.add(mao.item(q(u"DECLARANTE")), q(u"DECLARANTE"));
    auto rows = nuevosValores();
    // Item 1 is DECLARANTE, so table rows 1 to 3 are items 2 to 4. Each holds its values under the
    // object name LINEA, and that wrapper has to come off before the rows go back in.
    for (int r = 2; r <= 4; ++r) rows->add(coleccionDe(mao.item(r)).item(q(u"LINEA")));
    otra.add(plat::Value(rows), q(u"LINEAS"));
    EXPECT_EQ(p.strMAO_FTO(q(u"1"), otra), linea);

    // A cents field splits as its digits and builds from an amount, so only
    // a zero amount comes back unchanged.
    const QString donante = q(u"212345678Z00000000");
    Valores mac;
    formato.clear();
    ASSERT_TRUE(p.booFTO_MAC(donante, mac, formato));
    EXPECT_EQ(formato, q(u"2"));
    EXPECT_EQ(mac.keys(), (QStringList{q(u"K_4"), q(u"K_5")}));
    // K_5 is read as the amount 0 and written as 00000000 again. The digits 00012345 would be read
    // as 12345 whole units and written as 01234500.
    EXPECT_EQ(p.strMAC_FTO(q(u"2"), mac), donante);
    Valores col;
    ASSERT_TRUE(p.booFTO_COL(linea2, col));
    EXPECT_EQ(textos(col), (QStringList{q(u"2"), q(u"12345678Z"), q(u"00012345")}));
    // Positions count from 1 and include the record type, so item 3 is CUOTA. Its digits are
    // replaced by the amount 123.45, which the build turns into 12345 cents and pads to eight
    // characters.
    col.item(3) = q(u"123.45");
    EXPECT_EQ(p.strCOL_FTO(q(u"2"), col), linea2);
    EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();
}

TEST_F(Registros, SplitShapes) {
    plat::ScopedRecordingMessages m;
    Valores col;
    ASSERT_TRUE(p.booFTO_COL(linea1, col));
    // Seven items: TIPO_REG, NOMBRE, IMPORTE, one nested collection for each of the three rows,
    // and MARCA. Row 2 is therefore item 5.
    ASSERT_EQ(col.count(), 7);
    EXPECT_EQ(textos(coleccionDe(col.item(5))), (QStringList{q(u"B2"), q(u"017")}));
    EXPECT_EQ(textoValor(col.item(7)), q(u"X"));

    Valores map;
    ASSERT_TRUE(p.booFTO_MAP(linea1, map));
    ASSERT_EQ(map.count(), 3);  // table rows are passed over
    const Valores& fila = coleccionDe(map.item(2));
    EXPECT_EQ(fila.keys(), (QStringList{q(u"OBJETO"), q(u"PROPIEDAD"), q(u"VALOR")}));
    EXPECT_EQ(textos(fila), (QStringList{q(u"DECLARANTE"), q(u"IMPORTE"), q(u"-00042")}));

    Valores pares;
    ASSERT_TRUE(p.booFTO_CamposValoresCOL(linea1, pares));
    // The second call adds to what the first left in the collection: ten names from linea1, then
    // three from linea2. Fields of a table carry their row number at the end of the name, which
    // keeps the rows apart in a flat list.
    ASSERT_TRUE(p.booFTO_CamposValoresCOL(linea2, pares));
    QStringList nombres;
    for (const auto& par : pares) nombres << textoValor(coleccionDe(par).item(q(u"CAMPO")));
    EXPECT_EQ(nombres, (QStringList{q(u"TIPO_REG"), q(u"NOMBRE"), q(u"IMPORTE"), q(u"CODIGO1"),
                                    q(u"CANTIDAD1"), q(u"CODIGO2"), q(u"CANTIDAD2"), q(u"CODIGO3"),
                                    q(u"CANTIDAD3"), q(u"MARCA"), q(u"TIPO_REG"), q(u"NIF"), q(u"CUOTA")}));
    EXPECT_TRUE(m->shown.empty());

    // An obligatory field the line does not reach adds no pair.
    Valores corto;
    // The line ends after TIPO_REG. NIF is obligatory, so it is reported and left out and the call
    // returns false, yet the pairs already found stay in the collection. After a failure a pair's
    // position no longer tells which field it belongs to.
    EXPECT_FALSE(p.booFTO_CamposValoresCOL(q(u"2"), corto));
    EXPECT_EQ(corto.count(), 2);  // TIPO_REG and the empty, optional CUOTA
    EXPECT_EQ(cajas(*m),
              QStringList{q(u"Carga Maestro Campos Valores|El campo NIFes obligatorio. No tiene valor")});
    m->clear();

    // A line that no format takes.
    Valores mao;
    // The old item and the old name show that both outputs are reset when no format fits. No
    // message is shown for such a line; the false result and the empty name are what a caller has
    // to go by.
    mao.add(q(u"viejo"));
    QString formato = q(u"X");
    EXPECT_FALSE(p.booFTO_MAO(q(u"9abc"), mao, formato));
    EXPECT_TRUE(formato.isEmpty());
    EXPECT_TRUE(mao.isEmpty());
    EXPECT_EQ(p.strFormato(q(u"9abc")), QString());
    EXPECT_TRUE(m->shown.empty());
}

TEST_F(Registros, PlainTextCollectionsOfTheObjectManager) {
    plat::ScopedRecordingMessages m;
    plat::Collection<QString> mac;
    mac.add(q(u"12345678Z"), q(u"K_4"));
    // The lower-case k_5 still reaches counter 5, as with keyed values.
    mac.add(q(u"123.45"), q(u"k_5"));
    EXPECT_EQ(p.strMAC_FTO(q(u"2"), mac), linea2);
    EXPECT_EQ(p.strGenerarRegistro(q(u"2"), mac), linea2);
    plat::Collection<QString> leidos;
    leidos.add(q(u"viejo"));
    QString formato;
    ASSERT_TRUE(p.booFTO_MAC(linea2, leidos, formato));
    EXPECT_EQ(leidos.keys(), (QStringList{q(u"K_4"), q(u"K_5")}));
    EXPECT_EQ(leidos.item(q(u"K_5")), q(u"00012345"));
    plat::Collection<QString> col;
    // Without keys the texts are taken by position, so the record type has to be supplied as the
    // first one.
    for (const char16_t* t : {u"2", u"12345678Z", u"123.45"}) col.add(q(t));
    EXPECT_EQ(p.strCOL_FTO(q(u"2"), col), linea2);
    EXPECT_TRUE(m->shown.empty());
}

TEST_F(Registros, FieldsChangedAfterLoadingAreReadAsTheyNowStand) {
    // What a field's type, counter and blind value come to is kept between
    // lines; changing them (as the designer does) must be seen at once.
    plat::ScopedRecordingMessages m;
    const Valores mac = rf_test::valores({{q(u"K_4"), q(u"12345678Z")}, {q(u"K_5"), q(u"123.45")}});
    // This build and the split after it run while CUOTA is still a cents field, so whatever p
    // keeps about the field is in place before the change. Without them the later checks could
    // pass even if p missed the change.
    ASSERT_EQ(p.strMAC_FTO(q(u"2"), mac), linea2);
    Valores partes;
    QString formato;
    ASSERT_TRUE(p.booFTO_MAC(linea2, partes, formato));
    ASSERT_EQ(partes.keys(), (QStringList{q(u"K_4"), q(u"K_5")}));

    // f and cuota refer to the objects inside p. Assigning to their members alters the loaded
    // format directly, with no call that would tell p about it.
    ClsFormato& f = *p.colFormatos().item(q(u"2"));
    ClsCampo& cuota = *f.colCampos().item(q(u"CUOTA"))->campo();
    cuota.strTipoCampo = q(u"NUM+-");
    const Valores firmado = rf_test::valores({{q(u"K_4"), q(u"12345678Z")}, {q(u"K_5"), q(u"-77")}});
    // As NUM+- the eight characters are a sign and seven digits, so -77 gives -0000077; as CENT
    // the negative value would be refused.
    EXPECT_EQ(p.strMAC_FTO(q(u"2"), firmado), q(u"212345678Z-0000077"));
    // The K_n key follows the counter, so the same field is now asked for, and split out, under
    // K_6 instead of K_5.
    cuota.lngContador = 6;
    const Valores otro = rf_test::valores({{q(u"K_4"), q(u"12345678Z")}, {q(u"K_6"), q(u"-77")}});
    EXPECT_EQ(p.strMAC_FTO(q(u"2"), otro), q(u"212345678Z-0000077"));
    partes.clear();
    formato.clear();
    ASSERT_TRUE(p.booFTO_MAC(q(u"212345678Z-0000077"), partes, formato));
    EXPECT_EQ(partes.keys(), (QStringList{q(u"K_4"), q(u"K_6")}));
    Valores errores;
    EXPECT_TRUE(p.booVerificarRegistro(q(u"212345678Z-0000077"), errores));
    EXPECT_FALSE(p.booVerificarRegistro(linea2, errores));  // no sign where one is due now

    // Two fields of one counter: the split refuses, every time it is asked.
    cuota.lngContador = 4;
    // CUOTA now shares counter 4 with NIF, so both would claim the key K_4. Asking twice shows
    // that the refusal does not depend on it being the first look at the format: two calls, two
    // messages.
    for (int vez = 0; vez < 2; ++vez) {
        partes.clear();
        formato.clear();
        EXPECT_FALSE(p.booFTO_MAC(linea2, partes, formato));
    }
    EXPECT_EQ(rf_test::cajas(*m).size(), 2u);
    m->clear();

    // A new blind value: lines are told apart by it now.
    ClsCampo& tipo = *f.colCampos().item(q(u"TIPO_REG"))->campo();
    // The blind value is compared and written without its surrounding blanks, so " 3 " stands for
    // 3. The counter shared with NIF is still there, but it matters neither to identification nor
    // to the default line.
    tipo.strCampoCiego = q(u" 3 ");
    EXPECT_EQ(p.strFormato(linea2), QString());
    EXPECT_EQ(p.strFormato(q(u"312345678Z-0000077")), q(u"2"));
    EXPECT_EQ(p.strMAVAC_FTO(q(u"2")).left(1), q(u"3"));
    EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();
}

TEST_F(Registros, NamedFormatWinsOverIdentification) {
    plat::ScopedRecordingMessages m;
    Valores mac;
    QString formato = q(u"2");
    // linea1 is cut by the widths of format 2 because a name is given: NIF takes the nine
    // characters after the first, which is NOMBRE less its last blank. That the line starts with 1
    // is not held against it.
    ASSERT_TRUE(p.booFTO_MAC(linea1, mac, formato));
    EXPECT_EQ(textoValor(mac.item(q(u"K_4"))), q(u"Ana      "));
    EXPECT_EQ(p.strFTO_ExtraerCampo(linea1, q(u"NIF"), QString(), 0, q(u"2")), q(u"Ana      "));
    formato = q(u"NADA");
    // A name that is not loaded fails with one message. The call does not fall back to identifying
    // the line, although linea1 would be recognised as format 1.
    EXPECT_FALSE(p.booFTO_MAC(linea1, mac, formato));
    EXPECT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(m->shown[0].title, q(u"FTO_MAC"));
}

TEST_F(Registros, FirstMatchingFormatWinsAndAFormatWithoutIdentifyingFieldsTakesAll) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros q2;
    ASSERT_TRUE(q2.booFormatos_Cargar(
        rf_test::fichero(d, q(u"f.txt"),
                         {q(u"A|-|T|TXT|1|x|S"), q(u"A|1|V|TXT|2"), q(u"B|-|T|TXT|1|X|S"), q(u"B|1|W|TXT|2"),
                          q(u"TODO|1|Z|TXT|3"), q(u"C|-|T|TXT|1|Y|S")})));
    EXPECT_EQ(q2.strFormato(q(u"xab")), q(u"A"));
    EXPECT_EQ(q2.strFormato(q(u"Yab")), q(u"TODO"));
    EXPECT_EQ(q2.strFormato(QString()), q(u"TODO"));
    Valores errores;
    QString formato;
    EXPECT_TRUE(q2.booFTO_Validar_Extendida(q(u"Yab"), errores, formato));
    EXPECT_EQ(formato, q(u"TODO"));
    EXPECT_TRUE(m->shown.empty());
}

TEST_F(Registros, Extraction) {
    plat::ScopedRecordingMessages m;
    EXPECT_EQ(p.strFTO_ExtraerCampo(linea1, q(u"nombre"), QString(), 0), q(u"Ana       "));
    // The last argument is the table row, counted from 1: row 2 holds B2 and 017. Fields outside a
    // table are asked for with no table name and row 0.
    EXPECT_EQ(p.strFTO_ExtraerCampo(linea1, q(u"CANTIDAD"), q(u"LINEAS"), 2), q(u"017"));
    // With MARCA cut off, the extraction gives an empty text and no message, while fields that lie
    // before the cut are read as usual.
    EXPECT_EQ(p.strFTO_ExtraerCampo(linea1.left(32), q(u"MARCA"), QString(), 0), QString());
    EXPECT_EQ(p.strFTO_ExtraerCampo(linea1.left(32), q(u"IMPORTE"), QString(), 0), q(u"-00042"));
    EXPECT_EQ(p.lngFTO_ExtraerCampo(linea1, q(u"IMPORTE"), QString(), 0), -42);
    EXPECT_EQ(p.lngFTO_ExtraerCampo(linea1, q(u"CANTIDAD"), q(u"LINEAS"), 1), 5);
    // The last argument says whether the digits are cents: 00012345 is 123.45 with true and 12345
    // with false.
    EXPECT_EQ(p.curFTO_ExtraerCampo(linea2, q(u"CUOTA"), QString(), 0, true),
              *plat::Amount::parse(u"123.45"));
    EXPECT_EQ(p.curFTO_ExtraerCampo(linea2, q(u"CUOTA"), QString(), 0, false),
              *plat::Amount::parse(u"12345"));
    EXPECT_TRUE(m->shown.empty());

    // Flags as the converters write them.
    TempFolder d;
    clsProcesadorFicheros b;
    ASSERT_TRUE(
        b.booFormatos_Cargar(rf_test::fichero(d, q(u"b.txt"), {q(u"B|-|F|TXT|3"), q(u"B|-|D|DEC3+-|8")})));
    // S or X means true once blanks are trimmed and case is ignored; N, blanks and even 1 mean
    // false. Each text fills the three characters of F, so that +012.500 lands in D.
    struct Caso {
        const char16_t* texto;
        bool valor;
    } casos[] = {{u"s  ", true}, {u" X ", true}, {u"N  ", false}, {u"   ", false}, {u"1  ", false}};
    for (const auto& c : casos)
        EXPECT_EQ(b.booFTO_ExtraerCampo(q(c.texto) + q(u"+012.500"), q(u"F"), QString(), 0), c.valor);
    EXPECT_EQ(b.curFTO_ExtraerCampoDecimal(q(u"   +012.500"), q(u"D"), QString(), 0),
              *plat::Amount::parse(u"12.5"));
    // The line stops before D, and a field that is not there counts as a zero amount without a
    // message, just as a blank one does two lines down.
    EXPECT_EQ(b.curFTO_ExtraerCampoDecimal(q(u"   "), q(u"D"), QString(), 0), plat::Amount());
    EXPECT_EQ(b.curFTO_ExtraerCampo(q(u"050"), q(u"F"), QString(), 0, true), *plat::Amount::parse(u"0.5"));
    EXPECT_EQ(b.curFTO_ExtraerCampo(q(u"   "), q(u"F"), QString(), 0, true), plat::Amount());
    EXPECT_TRUE(m->shown.empty());
    // Text where a number is wanted gives 0 and a message. The three calls after it give an empty
    // text and one message each, and the comparison below relies on this order.
    EXPECT_EQ(b.lngFTO_ExtraerCampo(q(u"abc"), q(u"F"), QString(), 0), 0);
    EXPECT_EQ(b.strFTO_ExtraerCampo(q(u"abc"), QString(), QString(), 0), QString());
    EXPECT_EQ(b.strFTO_ExtraerCampo(q(u"abc"), q(u"NADA"), QString(), 0), QString());
    EXPECT_EQ(b.strFTO_ExtraerCampo(q(u"abc"), q(u"X"), q(u"T"), 0), QString());
    EXPECT_EQ(cajas(*m),
              (QStringList{q(u"FTO_ExtraerCampo|No coinciden los tipos"), q(u"Extraer Campo|Nombre de Campo vacío"),
                           q(u"Identificar Campo|El Nombre del Campo NADA no existe en el Formato B"),
                           q(u"Identificar Campo|El Nombre del Campo X no existe en el Formato B")}));
}

TEST_F(Registros, BuildingMessagesAndDefaults) {
    plat::ScopedRecordingMessages m;
    Valores vacia;
    // An empty collection is refused outright with one message instead of yielding a line of
    // defaults; strMAVAC_FTO below is the call for that.
    EXPECT_EQ(p.strMAC_FTO(q(u"2"), vacia), QString());
    EXPECT_EQ(cajas(*m),
              QStringList{q(u"Generar Registro|Intenta generar un registro del tipo '2' sin datos.")});
    m->clear();
    Valores algo = rf_test::valores({{q(u"K_4"), q(u"A")}});
    EXPECT_EQ(p.strMAC_FTO(q(u"nada"), algo), QString());
    // Two messages come from one failure: the failed lookup first, then the one naming the format,
    // which shows the name in upper case.
    EXPECT_EQ(cajas(*m), (QStringList{q(u"MAC_FTO|Subíndice fuera del intervalo"),
                                      q(u"Generar registro|No se encuentra el formato 'NADA'.")}));
    m->clear();
    // Default values: the table at its defaults too, without a message.
    EXPECT_EQ(p.strMAVAC_FTO(q(u"1")), q(u"1") + QString(10, u' ') + q(u"+00000") + q(u"  000  000  000 "));
    EXPECT_EQ(p.strGenerarRegistroValDefecto(q(u"2")), q(u"2         00000000"));
    EXPECT_TRUE(m->shown.empty());

    // Extra keys of a shared collection are ignored; positions beyond the
    // values take their defaults silently.
    Valores mac = rf_test::valores({{q(u"K_4"), q(u"B12")}, {q(u"K_5"), q(u"7")}, {q(u"K_99"), q(u"x")}});
    EXPECT_EQ(p.strGenerarRegistro(q(u"2"), mac), q(u"2B12      00000700"));
    Valores col;
    // A position past the end is silent, whereas a missing K_n key is reported, as
    // MissingValuesTakeTheirDefaults shows. Here CUOTA is simply filled with zeros.
    col.add(q(u"2"));
    col.add(q(u"X"));
    EXPECT_EQ(p.strCOL_FTO(q(u"2"), col), q(u"2X        00000000"));
    EXPECT_TRUE(m->shown.empty());

    // A table the values do not hold: no line.
    Valores sinTabla = rf_test::valores({{q(u"K_1"), q(u"Ana")}, {q(u"K_2"), q(u"1")}, {q(u"K_3"), q(u"X")}});
    EXPECT_EQ(p.strMAC_FTO(q(u"1"), sinTabla), QString());
    EXPECT_EQ(cajas(*m),
              QStringList{q(u"Valor Fichero|No se encuentra la Tabla 'LINEAS' en el objeto 'LINEAS'.")});
    m->clear();
    // Fewer rows than the table has: the rest are defaults (the obligatory
    // code of the missing row is reported).
    sinTabla.add(plat::Value(filas({{q(u"A1"), q(u"5")}})), q(u"LINEAS"));
    EXPECT_EQ(p.strMAC_FTO(q(u"1"), sinTabla), q(u"1Ana       +00001A1005  000  000X"));
    EXPECT_EQ(cajas(*m),
              (QStringList{q(u"Carga Maestro|El campo CODIGOes obligatorio. No tiene valor"),
                           q(u"Valor Fichero|No se encuentra el Campo 'CODIGO' en el objeto 'LINEA'."),
                           q(u"Carga Maestro|El campo CODIGOes obligatorio. No tiene valor"),
                           q(u"Valor Fichero|No se encuentra el Campo 'CODIGO' en el objeto 'LINEA'.")}));
}

// A value the collection does not hold is reported and its field takes the
// field text of its default: the line is still built.
TEST_F(Registros, MissingValuesTakeTheirDefaults) {
    // The keyed values, the line expected from them with format 2, and the messages in the order
    // they must come.
    struct Caso {
        Valores mac;
        QString linea;
        QStringList cajas;
    };
    Caso casos[] = {
        {rf_test::valores({{q(u"K_4"), q(u"A")}}),
         q(u"2A        00000000"),
         {q(u"Valor Fichero|No se encuentra el contador '5' en el objeto 'DONANTE'.")}},
        // Obligatory with an empty default: both messages, obligatory first.
        {rf_test::valores({{q(u"K_5"), q(u"5")}}),
         q(u"2         00000500"),
         {q(u"Carga Maestro|El campo NIFes obligatorio. No tiene valor"),
          q(u"Valor Fichero|No se encuentra el contador '4' en el objeto 'DONANTE'.")}},
        // An obligatory value found empty is reported but still written.
        {rf_test::valores({{q(u"K_4"), QString()}, {q(u"K_5"), q(u"1")}}),
         q(u"2         00000100"),
         {q(u"Carga Maestro|El campo NIFes obligatorio. No tiene valor"),
          q(u"Valor Fichero|No se encuentra el contador '4' en el objeto 'DONANTE'.")}},
    };
    for (auto& c : casos) {
        plat::ScopedRecordingMessages m;
        EXPECT_EQ(p.strMAC_FTO(q(u"2"), c.mac), c.linea);
        EXPECT_EQ(cajas(*m), c.cajas);
    }
    // A property the object does not hold: the lookup's fault, the message,
    // and the default in its place.
    plat::ScopedRecordingMessages m;
    Valores mao = declaranteMAO();
    // coleccionDe gives access to the collection held in mao, so the removal changes what the next
    // build reads. IMPORTE then falls back to +00000 and the rest of the line stays the same.
    coleccionDe(mao.item(q(u"DECLARANTE"))).remove(q(u"IMPORTE"));
    EXPECT_EQ(p.strMAO_FTO(q(u"1"), mao), q(u"1Ana       +00000A1005B2017C3000X"));
    ASSERT_EQ(m->shown.size(), 2u);
    EXPECT_EQ(m->shown[0].title, q(u"Valor Fichero"));
    EXPECT_EQ(m->shown[1].text, q(u"No se encuentra la propiedad 'IMPORTE' en el objeto 'DECLARANTE'."));
}

// A value present but impossible to write in its field makes the build fail
// after its message: no line with a fallback amount reported as built.
TEST_F(Registros, ValuesThatCannotBeWrittenGiveNoLine) {
    // CUOTA has eight digits for cents and no sign: 123456789 would need 12345678900, eleven
    // digits, and -5 has nowhere to put its minus. Both end in an empty line, unlike a missing
    // value, which gets a default.
    struct Caso {
        const char16_t* cuota;
        QString caja;
    };
    const Caso casos[] = {
        {u"123456789", q(u"Formatear Valor Fichero|Intenta asignar un valor incorrecto '123456789' en el campo 'CUOTA'")},
        {u"-5", q(u"Formatear Valor Fichero|Intenta asignar un valor incorrecto '-5' en el campo 'CUOTA'")},
    };
    for (const auto& c : casos) {
        plat::ScopedRecordingMessages m;
        EXPECT_EQ(p.strMAC_FTO(q(u"2"), rf_test::valores({{q(u"K_4"), q(u"A")}, {q(u"K_5"), q(c.cuota)}})),
                  QString());
        EXPECT_EQ(cajas(*m), QStringList{c.caja});
    }
}

// The object manager's plain texts are built without making values of them:
// the same line and the same messages as from values, whatever is missing.
TEST_F(Registros, PlainTextsBuildAsValuesDo) {
    // A format name and the keyed texts to build with. No expected line is written down: the build
    // from values serves as the reference, and the other tests fix what that one gives.
    struct Caso {
        const char16_t* formato;
        std::vector<std::pair<QString, QString>> datos;
    };
    const Caso casos[] = {
        {u"2", {{q(u"K_4"), q(u"12345678Z")}, {q(u"k_5"), q(u"123.45")}}},
        {u"2", {{q(u"K_4"), q(u"A")}}},
        {u"2", {{q(u"K_5"), q(u"5")}}},
        {u"2", {{q(u"K_4"), QString()}, {q(u"K_5"), q(u"1")}}},
        {u"2", {{q(u"K_4"), q(u"A")}, {q(u"K_5"), q(u"123456789")}}},
        {u"2", {{q(u"K_99"), q(u"x")}, {q(u"K_5"), q(u"7")}, {q(u"K_4"), q(u"B12")}}},
        {u"2", {}},
        {u" nada ", {{q(u"K_4"), q(u"A")}}},
        // A table cannot come from plain texts: reported as missing.
        {u"1", {{q(u"K_1"), q(u"Ana")}, {q(u"K_2"), q(u"1")}, {q(u"K_3"), q(u"X")}}},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(i);
        plat::Collection<QString> texto;
        Valores valor;
        // Both collections get the same texts under the same keys and in the same order, so a
        // difference in the result can only come from the kind of collection.
        for (const auto& [clave, v] : c.datos) {
            texto.add(v, clave);
            valor.add(v, clave);
        }
        QString desdeValores, desdeTextos;
        QStringList cajasValores, cajasTextos;
        {
            plat::ScopedRecordingMessages m;
            desdeValores = p.strMAC_FTO(q(c.formato), valor);
            cajasValores = cajas(*m);
        }
        // Twice, so that what the first build remembered is used by the second.
        for (int vez = 0; vez < 2; ++vez) {
            plat::ScopedRecordingMessages m;
            desdeTextos = p.strMAC_FTO(q(c.formato), texto);
            cajasTextos = cajas(*m);
            EXPECT_EQ(desdeTextos, desdeValores);
            EXPECT_EQ(cajasTextos, cajasValores);
        }
    }
}

TEST_F(Registros, AssigningOneField) {
    plat::ScopedRecordingMessages m;
    QString linea = linea2;
    EXPECT_TRUE(p.booFTO_AsignarValor(linea, q(u"99"), q(u"CUOTA"), QString(), 0));
    EXPECT_EQ(linea, q(u"212345678Z00009900"));
    linea = linea1;
    // Row 3 starts at offset 27, so Z9 replaces C3 there and the rest of the line is left alone.
    // The format is named this time; the call above let the line identify itself.
    EXPECT_TRUE(p.booFTO_AsignarValor(linea, q(u"Z9"), q(u"CODIGO"), q(u"LINEAS"), 3, q(u"1")));
    EXPECT_EQ(linea, q(u"1Ana       -00042A1005B2017Z9000X"));
    EXPECT_TRUE(m->shown.empty());

    // Each case is a refused assignment with the number of messages it must give: none when no
    // format takes the line, one for the other faults. The line cut to 12 characters still has two
    // of CUOTA's eight, and that is not enough to write into it.
    struct Caso {
        QString linea;
        const char16_t* valor;
        const char16_t* campo;
        const char16_t* tabla;
        int16_t fila;
        const char16_t* formato;
        int cajas;
    } casos[] = {
        {q(u"9abc"), u"1", u"NIF", u"", 0, u"", 0},         // no format takes it
        {linea2, u"1", u"NIF", u"", 0, u" 2", 1},           // names are not trimmed
        {linea2, u"1", u"", u"", 0, u"", 1},                // no field name
        {linea2, u"1", u"NADA", u"", 0, u"", 1},            // unknown field
        {linea1, u"A", u"CODIGO", u"LINEAS", 0, u"", 1},    // row below 1
        {linea2, u"123456789", u"CUOTA", u"", 0, u"", 1},   // value too large
        {linea2.left(12), u"1", u"CUOTA", u"", 0, u"", 1},  // line ends before the field
    };
    for (const auto& c : casos) {
        m->clear();
        QString l = c.linea;
        EXPECT_FALSE(p.booFTO_AsignarValor(l, q(c.valor), q(c.campo), q(c.tabla), c.fila, q(c.formato)))
            << q(c.campo).toStdString();
        // A refused assignment must leave the caller's line untouched, with no half-written field.
        EXPECT_EQ(l, c.linea);
        EXPECT_EQ(int(m->shown.size()), c.cajas) << cajas(*m).join(u'\n').toStdString();
    }
}

TEST_F(Registros, DataFileListingReportsLinesItCannotSplit) {
    TempFolder d;
    clsProcesadorFicheros v;
    plat::ScopedRecordingMessages m;
    ASSERT_TRUE(v.booFormatos_Cargar(
        rf_test::fichero(d, q(u"v.txt"),
                         {q(u"I|-|TIPO|TXT|3|INI|S"), q(u"I|-|X|TXT|2||||S"), q(u"D|-|TIPO|TXT|3|DEC|S"),
                          q(u"D|-|Y|TXT|2"), q(u"F|-|TIPO|TXT|3|FIR|S")})));
    const QString datos = rf_test::fichero(
        d, q(u"datos.txt"),
        {q(u"INIab"), q(u"DECcd"), q(u"ZZZ"), q(u"INI"), q(u""), q(u"INIef"), q(u"DECgh"), q(u"FIR")});
    Valores lista;
    v.TratarFicheroDatos(datos, lista);
    QStringList formatos;
    // Each line that was split adds four items: a rule of 100 dashes, the format's name, one more
    // item, and the collection of values. Names are thus at 2, 6, 10 and so on. A refused line
    // must add nothing, or this step of four would fall out of place.
    for (int i = 2; i <= lista.count(); i += 4) formatos << textoValor(lista.item(i));
    EXPECT_EQ(formatos, (QStringList{q(u"    Formato: INI"), q(u"    Formato: DEC"), q(u"    Formato: INI"),
                                     q(u"    Formato: DEC"), q(u"    Formato: FIR")}));
    EXPECT_EQ(textoValor(lista.item(1)), QString(100, u'-'));
    EXPECT_EQ(textos(coleccionDe(lista.item(4))), (QStringList{q(u"INI"), q(u"ab")}));
    EXPECT_EQ(cajas(*m),
              (QStringList{q(u"Tratamiento Datos|No se puede descomponer la línea 3 del fichero: 'ZZZ'"),
                           q(u"Carga Maestro|El campo Xes obligatorio. No tiene valor"),
                           q(u"Tratamiento Datos|No se puede descomponer la línea 4 del fichero: 'INI'")}));
}

// Every row of a table keeps its place in the split, even a row that gave no
// values, so the values of row n are always item n of the table's part.
TEST(Tablas, RowsKeepTheirPlaces) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(
        rf_test::fichero(d, q(u"t.txt"),
                         {q(u"Q|-|K|TXT|1|Q|S"), q(u"Q|TAB|R|3|2"), q(u"Q|-|A|TXT|1|||a|S|FILA|A"),
                          q(u"Q|-|B|TXT|1|||b|S|FILA|B"), q(u"Q|-|Z|TXT|1")})));
    Valores col;
    // The line ends after row 1. The call returns false but still fills col with five items: K,
    // three rows and Z, the last two rows empty. Were empty rows dropped, Z would move from item 5
    // to item 3.
    EXPECT_FALSE(p.booFTO_COL(q(u"Qab"), col));
    ASSERT_EQ(col.count(), 5);
    EXPECT_EQ(textos(coleccionDe(col.item(2))), (QStringList{q(u"a"), q(u"b")}));
    EXPECT_TRUE(coleccionDe(col.item(3)).isEmpty());
    EXPECT_TRUE(coleccionDe(col.item(4)).isEmpty());
    EXPECT_EQ(textoValor(col.item(5)), QString());
    EXPECT_EQ(m->shown.size(), 4u);  // the obligatory fields of rows 2 and 3

    Valores mao;
    QString formato;
    EXPECT_TRUE(p.booFTO_MAO(q(u"Qabcdef "), mao, formato));
    // K and Z belong to no object and give nothing here, so the three items are the three rows.
    // Row 3 holds e and f.
    ASSERT_EQ(mao.count(), 3);
    EXPECT_EQ(textoValor(coleccionDe(coleccionDe(mao.item(3)).item(q(u"FILA"))).item(q(u"B"))), q(u"f"));
}
