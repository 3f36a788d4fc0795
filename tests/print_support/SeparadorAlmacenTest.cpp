/*
 * Checks how a line of text is cut into fields and how the file-backed store built on that cutting
 * answers data requests. A test names the two fixture files, asks for rows with a column list of a
 * given width and reads the rows back by position. One column brings the object rows and
 * twenty-two the property rows, from the same store object. The last test hands that store to the
 * object manager, which loads its whole dictionary through it.
 */
#include <gtest/gtest.h>

#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/clsInterfazAlmac.h"
#include "support/TestSupport.h"

using namespace print_support;

namespace {

QStringList partes(const Campos& c) {
    QStringList r;
    for (const QString& s : c) r << s;
    return r;
}

// The names C1 to Cn are placeholders: the tests use the list for its length and read the answers
// by position. With n = 0 the list stays empty, which the failure test relies on.
storage::ListaTextos columnas(int n) {
    storage::ListaTextos l;
    for (int i = 1; i <= n; ++i) l.add(QStringLiteral("C%1").arg(i));
    return l;
}

}  // namespace

TEST(SepararCampos, FollowsTheSplittingRules) {
    struct Caso {
        QString linea;
        // A minimum, not a limit: 0 asks for no padding, and "a|b|c|d" with 2 still gives all four
        // fields.
        int16_t campos;
        QStringList esperado;
    };
    const Caso casos[] = {
        {u"a|b|c"_qs, 0, {u"a"_qs, u"b"_qs, u"c"_qs}},
        // a final separator adds no empty field, the wanted count fills it
        {u"1|2|3|4|5|6|7|8|"_qs,
         9,
         {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs, QString()}},
        {u"a||b"_qs, 0, {u"a"_qs, QString(), u"b"_qs}},
        {u" a\tb | c\r\n"_qs, 0, {u"ab"_qs, u"c"_qs}},
        {u"a|   "_qs, 0, {u"a"_qs, QString()}},
        {u"a|b|c|d"_qs, 2, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}},
        {QString(), 3, {QString(), QString(), QString()}},
    };
    for (const Caso& c : casos) {
        Campos col;
        // A stale entry goes in first, so the comparison below also shows that the split empties
        // the collection before filling it.
        col.add(u"old"_qs);
        ASSERT_TRUE(FuncModuloImpresion::booSepararCampos(c.linea, col, u"|"_qs, c.campos));
        EXPECT_EQ(partes(col), c.esperado) << c.linea.toStdString();
    }
}

TEST(InterfazAlmac, AnswersEachLineAsARowAndAppends) {
    clsInterfazAlmac almacen;
    almacen.setStrFicheroObjetos(tessal_test::fixture(u"print_support/OBJ_OBJ.TXT"_qs));
    almacen.setStrFicheroPropiedades(tessal_test::fixture(u"print_support/OBJ_PRO.TXT"_qs));
    storage::FilasDatos filas;
    // One empty row is already there, so the two objects must land at positions 2 and 3; items
    // count from 1.
    filas.add(std::make_shared<storage::FilaDatos>());
    ASSERT_TRUE(almacen.booRecuperarDatos(columnas(1), {}, {}, {}, filas));
    ASSERT_EQ(filas.count(), 3);
    EXPECT_EQ(filas.item(2)->item(1), u"DECLARANTE"_qs);
    EXPECT_EQ(filas.item(3)->item(1), u"DONANTE"_qs);

    storage::FilasDatos propiedades;
    ASSERT_TRUE(almacen.booRecuperarDatos(columnas(22), {}, {}, {}, propiedades));
    ASSERT_EQ(propiedades.count(), 5);
    // the donor's first line has 20 fields: the last two come empty
    const auto& donante = *propiedades.item(4);
    ASSERT_EQ(donante.count(), 22);
    EXPECT_EQ(donante.item(20), u"N"_qs);
    EXPECT_EQ(donante.item(21), QString());
    EXPECT_EQ(donante.item(22), QString());
    // a TAB inside a field is dropped
    EXPECT_EQ(propiedades.item(5)->item(4), u"Importedonado"_qs);
}

TEST(InterfazAlmac, MissingFileOrNoColumnFailsWithItsBox) {
    plat::ScopedRecordingMessages rec;
    clsInterfazAlmac almacen;
    almacen.setStrFicheroObjetos(u"/nonexistent/OBJ_OBJ.TXT"_qs);
    storage::FilasDatos filas;
    EXPECT_FALSE(almacen.booRecuperarDatos(columnas(1), {}, {}, {}, filas));
    EXPECT_FALSE(almacen.booRecuperarDatos(columnas(0), {}, {}, {}, filas));
    // Each failed call leaves one box. The size is asserted first because the two lines below
    // index into the list.
    ASSERT_EQ(rec->shown.size(), 2u);
    EXPECT_EQ(rec->shown[0].title, u"Recuperar Datos"_qs);
    EXPECT_EQ(rec->shown[1].title, u"Recuperar Datos"_qs);
}

TEST(InterfazAlmac, TheObjectManagerLoadsItsDictionaryThroughIt) {
    plat::ScopedRecordingMessages rec;
    clsInterfazAlmac almacen;
    almacen.setStrFicheroObjetos(tessal_test::fixture(u"print_support/OBJ_OBJ.TXT"_qs));
    almacen.setStrFicheroPropiedades(tessal_test::fixture(u"print_support/OBJ_PRO.TXT"_qs));
    objects::clsgestorObjetos gestor;
    ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen)) << rec->texts().join(u" / "_qs).toStdString();
    objects::InstanciaObjeto declarante;
    ASSERT_TRUE(gestor.booCrearObjeto(u"DECLARANTE"_qs, declarante));
    QString nombre;
    gestor.RecuperarValor(u"DECLARANTE"_qs, u"NOMBRE"_qs, nombre, declarante);
    EXPECT_EQ(nombre.trimmed(), u"Sin nombre"_qs);
    EXPECT_EQ(gestor.lngPartida(u"DECLARANTE"_qs, u"TOTAL"_qs), 17);
    objects::InstanciaObjeto donante;
    EXPECT_TRUE(gestor.booCrearObjeto(u"DONANTE"_qs, donante));
    EXPECT_TRUE(rec->shown.empty()) << rec->texts().join(u" / "_qs).toStdString();
}
