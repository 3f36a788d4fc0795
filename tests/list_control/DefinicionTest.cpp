// The list's columns as the definitions table gives them.
#include "Fixture.h"
#include "list_control/clsGridLista.h"

namespace lista_test {
namespace {

using list_control::clsControlLista;
using list_control::ElementoFila;
using plat::jet::Field;

// Checks how rows of the definitions table become column definitions, and those become grid
// columns. The first two tests work on a clsControlLista given a handmade row, without a database,
// for the typed getters and the type codes. The others go through ctrlLista::ConfigurarLista,
// which reads the rows by list name, fills the definitions and the key names, and sets captions,
// alignments and widths. Its problems reach the tests as recorded messages.
TEST(DefinicionLista, TypedGettersOfADefinitionRow) {
    auto fila = std::make_shared<ElementoFila>();
    fila->add(Field::real(2.5), QStringLiteral("MEDIO"));
    fila->add(Field::real(3.5), QStringLiteral("OTRO_MEDIO"));
    fila->add(Field::text(QStringLiteral("12")), QStringLiteral("TEXTO_NUMERO"));
    fila->add(Field::text(QStringLiteral("doce")), QStringLiteral("TEXTO"));
    fila->add(Field(), QStringLiteral("NULO"));
    clsControlLista d;
    d.setColPropiedades(fila);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(d.lngPropiedad(QStringLiteral("MEDIO")), 2);
    EXPECT_EQ(d.intPropiedad(QStringLiteral("OTRO_MEDIO")), 4);
    EXPECT_EQ(d.lngPropiedad(QStringLiteral("TEXTO_NUMERO")), 12);
    // The raw value of a currency is in ten-thousandths: 2.5 * 10000.
    EXPECT_EQ(d.curPropiedad(QStringLiteral("MEDIO")).raw(), 25000);
    EXPECT_DOUBLE_EQ(d.dblPropiedad(QStringLiteral("OTRO_MEDIO")), 3.5);
    EXPECT_EQ(d.strPropiedad(QStringLiteral("TEXTO")), u"doce");
    // Text converts only if it reads as a number: "12" passed above, "doce" throws.
    EXPECT_THROW(d.lngPropiedad(QStringLiteral("TEXTO")), plat::Error);
    // Asking for the property itself fails when the name is absent, while the typed getter for
    // strings answers with an empty text.
    EXPECT_THROW(d.Propiedad(QStringLiteral("FALTA")), plat::Error);
    // No value: empty or 0, never a failure.
    EXPECT_EQ(d.lngPropiedad(QStringLiteral("NULO")), 0);
    EXPECT_EQ(d.strPropiedad(QStringLiteral("FALTA")), u"");
    // A null property exists but has no value, and the two tests keep these cases apart.
    EXPECT_TRUE(d.booExiste(QStringLiteral("NULO")));
    EXPECT_FALSE(d.booTieneValor(QStringLiteral("NULO")));
    Field copia;
    // The second argument is optional and receives the field when there is one.
    EXPECT_TRUE(d.booTieneValor(QStringLiteral("MEDIO"), &copia));
    EXPECT_DOUBLE_EQ(copia.toDouble(), 2.5);
    EXPECT_FALSE(d.booExiste(QStringLiteral("FALTA"), &copia));
}

TEST(DefinicionLista, DataTypeCodesGiveTheirTestsAndClass) {
    struct {
        const char16_t* codigo;
        bool texto, numerico, importe, fecha, booleano;
        // The class separates amounts (3) and dates (2) from other numbers (1), and everything
        // else is 0. IMP and IM are numeric as well, but the amount decides their class. Codes are
        // compared in capitals, so "tx" passes none of the tests.
        int clase;
    } casos[] = {
        {u"TX", true, false, false, false, false, 0},  {u"STR", true, false, false, false, false, 0},
        {u"TXT", true, false, false, false, false, 0}, {u"NE", false, true, false, false, false, 1},
        {u"NUM", false, true, false, false, false, 1}, {u"LNG", false, true, false, false, false, 1},
        {u"CUR", false, true, false, false, false, 1}, {u"ND", false, true, false, false, false, 1},
        {u"NB", false, true, false, false, false, 1},  {u"IMP", false, true, true, false, false, 3},
        {u"IM", false, true, true, false, false, 3},   {u"FE", false, false, false, true, false, 2},
        {u"BO", false, false, false, false, true, 0},  {u"tx", false, false, false, false, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.codigo).toStdString());
        auto fila = std::make_shared<ElementoFila>();
        // The row has only its type, so creating a definition must cope with the other fields
        // being absent.
        fila->add(Field::text(QString::fromUtf16(c.codigo)), QStringLiteral("dgTipoDato"));
        auto d = clsControlLista::crearDesdeFila(fila, 1, QStringLiteral("CAS"));
        EXPECT_EQ(d->booTexto(), c.texto);
        EXPECT_EQ(d->booNumerico(), c.numerico);
        EXPECT_EQ(d->booImporte(), c.importe);
        EXPECT_EQ(d->booFecha(), c.fecha);
        EXPECT_EQ(d->booBooleano(), c.booleano);
        EXPECT_EQ(d->intClase(), c.clase);
    }
}

TEST(DefinicionLista, ConfiguringBuildsTheGridColumnsFromTheRows) {
    MundoLista m(3);
    // The rows are inserted out of order, position 2 before position 0, so the order found below
    // comes from the position and not from the table. The list name contains a quote, and the name
    // NOMBRE occurs twice.
    m.ejecutarReferencia(QStringLiteral(
        "INSERT INTO DefGListas VALUES "
        "('O''HARA', 2, '', -3, 1200, 'NOMBRE', 'TX', 'DATOS', 'S', 'Nombre', 'Izena'),"
        "('O''HARA', 0, '', 5, 900, 'CODIGO', 'NE', 'DATOS', 'x', 'Código', 'Kodea'),"
        "('O''HARA', 3, 'C', 0, 1000, 'IMPORTE', 'IMP', 'DATOS', '', 'Importe', 'Zenbatekoa'),"
        "('O''HARA', 4, '', 0, 1000, 'FECHA', 'BO', 'DATOS', '', 'Fecha', 'Data'),"
        "('O''HARA', 5, 'Q', 0, 0, 'OCULTO', 'TX', 'DATOS', '', 'Oculto', 'Ezkutua'),"
        "('O''HARA', 6, 'D', 0, -1, 'CODIGO2', 'NE', 'DATOS', '', 'Negativo', 'Negatiboa'),"
        "('O''HARA', 7, '', 0, 100, 'NOMBRE', 'TX', 'DATOS', '', 'Repetido', 'Errepikatua')"));
    ctrlLista* l = m.lista;
    l->setBDRead(m.referencia);
    // Set before configuring, as the captions are written then.
    l->setIdioma(QStringLiteral("E"));
    // The width that column 6 should keep, read before configuring. If the grid has no such column
    // yet, column 1 stands for it.
    const int32_t anchoPrevio = l->grdLista->ColWidth(6 < l->grdLista->Cols() ? 6 : 1);
    l->ConfigurarLista(QStringLiteral("O'HARA"));
    // The repeated data name is reported and left out.
    ASSERT_EQ(m.mensajes->shown.size(), 1u);
    EXPECT_EQ(m.mensajes->shown[0].style, plat::mb::OkOnly);
    const auto& defs = *l->Definicion();
    // Seven rows less the repeated one. The grid then has one column more, the hidden column 0.
    ASSERT_EQ(defs.count(), 6);
    EXPECT_EQ(l->grdLista->Cols(), 7);
    EXPECT_EQ(l->grdLista->ColWidth(0), 0);
    // Position 0 comes first and marks the header definition.
    EXPECT_EQ(defs.item(1)->strOrigenDato(), u"CODIGO");
    EXPECT_TRUE(defs.item(1)->booCabecera());
    EXPECT_FALSE(defs.item(2)->booCabecera());
    // This row gives -3 as its maximum length, and a negative one comes out as 0.
    EXPECT_EQ(defs.item(2)->intMaxLong(), 0);
    EXPECT_EQ(defs.item(QStringLiteral("IMPORTE"))->intIndex(), 3);
    // Keys: "x" is one, "S" is not.
    ASSERT_EQ(l->colClaves()->count(), 1);
    EXPECT_EQ(l->colClaves()->item(1), u"CODIGO");
    // Basque captions, also of the hidden column.
    EXPECT_EQ(l->grdLista->TextMatrix(0, 1), u"Kodea");
    EXPECT_EQ(l->grdLista->TextMatrix(0, 5), u"Ezkutua");
    // Alignments: blank by type, "C" and unknown letters centred, a Boolean left as the grid had it.
    EXPECT_EQ(l->ColAlignment(1), 7);
    EXPECT_EQ(l->ColAlignment(2), 1);
    EXPECT_EQ(l->ColAlignment(3), 4);
    EXPECT_EQ(l->ColAlignment(4), 9);
    EXPECT_EQ(l->ColAlignment(5), 9);
    EXPECT_EQ(l->ColAlignment(6), 9);
    // Width 0 hides; a negative width keeps the grid's and adds nothing to the total.
    EXPECT_EQ(l->ColWidth(5), 0);
    EXPECT_EQ(l->ColWidth(6), anchoPrevio);
    // Columns 5 and 6 are missing from the sum: one has width 0 and the other a negative width in
    // its definition.
    EXPECT_EQ(l->lngAnchoTotal(), l->ColWidth(1) + l->ColWidth(2) + l->ColWidth(3) + l->ColWidth(4));
    plat::Collection<QString> visibles;
    EXPECT_TRUE(l->booObtenerCamposVisibles(l->grdLista, visibles));
    QStringList v;
    for (const QString& c : visibles) v << c;
    // Only the column of width 0 is left out. The one with a negative width counts as visible
    // because it kept a real width.
    EXPECT_EQ(v, (QStringList{u"Kodea"_qs, u"Izena"_qs, u"Zenbatekoa"_qs, u"Data"_qs, u"Negatiboa"_qs}));
    // Gives the class number of the column's type, not a yes or no, and 0 for a name that is not
    // defined.
    EXPECT_EQ(l->booTipo(QStringLiteral("IMPORTE")), 3);
    EXPECT_EQ(l->booTipo(QStringLiteral("NO_EXISTE")), 0);
    EXPECT_EQ(l->strNombreLista(), u"O'HARA");
}

TEST(DefinicionLista, AListWithoutRowsOrAMissingTableIsReported) {
    MundoLista m(3);
    ctrlLista* l = m.lista;
    l->setBDRead(m.referencia);
    l->ConfigurarLista(QStringLiteral("NO_EXISTE"));
    ASSERT_EQ(m.mensajes->shown.size(), 1u);
    EXPECT_TRUE(m.mensajes->shown[0].text.contains(u"NO_EXISTE"));
    // After an unknown list there is still a collection to ask, with nothing in it.
    EXPECT_EQ(l->Definicion()->count(), 0);
    m.mensajes->clear();
    // The second argument names the definitions table. Text that carries a further command must
    // end in a message, with the table still there.
    l->ConfigurarLista(QStringLiteral("PRUEBA"), QStringLiteral("DefGListas; DROP TABLE DefGListas"));
    ASSERT_EQ(m.mensajes->shown.size(), 1u);
    // The five rows the fixture started with, so the second command did not run.
    EXPECT_EQ(m.referencia->openSnapshot(QStringLiteral("SELECT COUNT(*) FROM DefGListas")).at(0, 0).toInt64(), 5);
    // Captions without definitions.
    m.mensajes->clear();
    ctrlLista sinDefinicion;
    sinDefinicion.setDefinicion(nullptr);
    sinDefinicion.setBDRead(nullptr);
    // With neither definitions nor a database, configuring must report through a message and not
    // let an exception out.
    sinDefinicion.ConfigurarLista(QStringLiteral("PRUEBA"));
    EXPECT_FALSE(m.mensajes->shown.empty());
}

}  // namespace
}  // namespace lista_test
