/*
 * Exercises a registry that keeps definitions apart from values: kinds and their typed properties
 * are registered first, booCrearObjeto then fills a collection owned by the caller with the
 * defaults, and typed accessors read and write that collection after checking the definition.
 * Because values and definitions are separate, a collection can disagree with the kind it is used
 * with, and several tests provoke that. Failures show up as a false or empty result plus entries
 * in a recording message sink, whose count, order, title and style are compared. The fixture
 * supplies two registered kinds; the locale test builds its own registry.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "common/clsMiniGesObj.h"
#include "platform/Messages.h"

using common::clsMiniGesObj;

namespace {
// The parse result is dereferenced at once, so the text must be a valid amount. The decimal mark
// is a point even while a test has made Spanish the default locale.
plat::Amount amount(const char* text) {
    return *plat::Amount::parse(QString::fromLatin1(text));
}

// The registry the control manager builds.
struct Registry : ::testing::Test {
    // Mixed case and stray blanks are part of the test data: obj1, OBJ1 and Obj1 must land on one
    // kind, and "str " must be stored as STR. The ASSERTs keep a test from running on a half-built
    // registry.
    void SetUp() override {
        ASSERT_TRUE(reg.booAgregarObjeto(u"obj1"_qs, u"Control"_qs, u"TABLA1"_qs));
        // Neither database field nor separator is passed here, so the queries later find the
        // property's own name, STRNOMBRE, and a single quote. The next property passes INDICE and
        // # and gets those back instead.
        ASSERT_TRUE(reg.booAgregarPropiedad(u"OBJ1"_qs, u"strNombre"_qs, u"  Nombre del control "_qs,
                                            u"str "_qs, true, u"sin nombre"_qs));
        ASSERT_TRUE(reg.booAgregarPropiedad(u"Obj1"_qs, u"lngIndex"_qs, u"Indice"_qs, u"LNG"_qs, false,
                                            u""_qs, u"INDICE"_qs, u"#"_qs));
        ASSERT_TRUE(reg.booAgregarPropiedad(u"OBJ1"_qs, u"booVisible"_qs, u""_qs, u"BOO"_qs, false, u"1"_qs));
        ASSERT_TRUE(reg.booAgregarPropiedad(u"OBJ1"_qs, u"curImporte"_qs, u""_qs, u"CUR"_qs, false, u" "_qs));
        ASSERT_TRUE(reg.booAgregarObjeto(u"OBJ2"_qs, u"Otro"_qs, QString()));
        ASSERT_TRUE(reg.booAgregarPropiedad(u"OBJ2"_qs, u"lngAncho"_qs, u""_qs, u"LNG"_qs, false, u"7"_qs));
        // Starts the message count of each test at zero, whatever the registration recorded.
        msgs->clear();
    }
    // Declared before the registry, so recording is in place when the registry is built and ends
    // only after it is destroyed.
    plat::ScopedRecordingMessages msgs;
    clsMiniGesObj reg;
};
}  // namespace

TEST_F(Registry, InstancesStartFromTheDefaultsInPropertyOrder) {
    clsMiniGesObj::Valores v;
    // Two leftovers, one under a name the kind also has and one under a foreign name. Creation
    // must drop both, or the old text would survive as STRNOMBRE and OTRA would stay in the keys.
    v.add(plat::Value(u"viejo"_qs), u"STRNOMBRE"_qs);
    v.add(plat::Value(int32_t{5}), u"OTRA"_qs);
    ASSERT_TRUE(reg.booCrearObjeto(u" obj1 "_qs, v));
    EXPECT_EQ(v.keys(), (QStringList{u"STRNOMBRE"_qs, u"LNGINDEX"_qs, u"BOOVISIBLE"_qs, u"CURIMPORTE"_qs}));
    // Positions count from 1. The default texts have become typed values: an empty LNG text gives
    // 0, "1" gives true for BOO and a single blank gives a zero amount for CUR.
    EXPECT_EQ(v(1), plat::Value(u"sin nombre"_qs));
    EXPECT_EQ(v(2), plat::Value(int32_t{0}));
    EXPECT_EQ(v(3), plat::Value(true));
    EXPECT_EQ(v(4), plat::Value(plat::Amount()));

    // Accessors ignore case and blanks around a property name, whereas the definition queries
    // tested further down refuse a padded name.
    EXPECT_EQ(reg.strValor(v, u"OBJ1"_qs, u"  STRNOMBRE "_qs), u"sin nombre"_qs);
    // With a further argument the accessor writes and returns whether that worked; without it the
    // same name reads.
    EXPECT_TRUE(reg.strValor(v, u"obj1"_qs, u"strnombre"_qs, u"txtNif"_qs));
    EXPECT_TRUE(reg.lngValor(v, u"OBJ1"_qs, u"lngIndex"_qs, -3));
    EXPECT_TRUE(reg.booValor(v, u"OBJ1"_qs, u"booVisible"_qs, false));
    EXPECT_TRUE(reg.curValor(v, u"OBJ1"_qs, u"curImporte"_qs, amount("12.3456")));
    EXPECT_EQ(reg.strValor(v, u"OBJ1"_qs, u"strNombre"_qs), u"txtNif"_qs);
    EXPECT_EQ(reg.lngValor(v, u"OBJ1"_qs, u"lngIndex"_qs), -3);
    EXPECT_FALSE(reg.booValor(v, u"OBJ1"_qs, u"booVisible"_qs));
    EXPECT_EQ(reg.curValor(v, u"OBJ1"_qs, u"curImporte"_qs), amount("12.3456"));
    // A written value is removed and added again: it moves to the end.
    EXPECT_EQ(v.keys(), (QStringList{u"STRNOMBRE"_qs, u"LNGINDEX"_qs, u"BOOVISIBLE"_qs, u"CURIMPORTE"_qs}));
    // The four writes above went through the properties in their own order, so each moved to the
    // end in turn and the order came out unchanged. One write alone makes the move visible:
    // LNGINDEX goes from second place to last.
    EXPECT_TRUE(reg.lngValor(v, u"OBJ1"_qs, u"lngIndex"_qs, 8));
    EXPECT_EQ(v.keys(), (QStringList{u"STRNOMBRE"_qs, u"BOOVISIBLE"_qs, u"CURIMPORTE"_qs, u"LNGINDEX"_qs}));
    EXPECT_EQ(reg.lngValor(v, u"OBJ1"_qs, u"lngIndex"_qs), 8);
    EXPECT_TRUE(msgs->shown.empty());

    // Made again, every value is back at its default.
    ASSERT_TRUE(reg.booCrearObjeto(u"OBJ1"_qs, v));
    EXPECT_EQ(reg.strValor(v, u"OBJ1"_qs, u"strNombre"_qs), u"sin nombre"_qs);
    EXPECT_EQ(v.count(), 4);
}

// A failed creation still empties the collection, so a caller that ignores the result holds no
// values of an earlier object.
TEST_F(Registry, UnknownKindLeavesTheInstanceEmpty) {
    clsMiniGesObj::Valores v;
    v.add(plat::Value(u"x"_qs), u"A"_qs);
    EXPECT_FALSE(reg.booCrearObjeto(u"OBJ9"_qs, v));
    EXPECT_EQ(v.count(), 0);
    // One failure leaves two records: the first names the operation in its title, the second
    // carries the explanation with an empty title. The checks go by position, so the order
    // matters.
    ASSERT_EQ(msgs->shown.size(), 2u);
    EXPECT_EQ(msgs->shown[0].title, u"Crear Objeto"_qs);
    EXPECT_EQ(msgs->shown[1].text, u"No se encuentra la definición del objeto 'OBJ9'"_qs);
    EXPECT_EQ(msgs->shown[1].style, plat::mb::Information);
    EXPECT_EQ(msgs->shown[1].title, QString());
}

TEST_F(Registry, TypeCheckGuardsEveryAccessor) {
    clsMiniGesObj::Valores v;
    ASSERT_TRUE(reg.booCrearObjeto(u"OBJ1"_qs, v));

    // Both the write and the read are refused because the property is defined as STR. The value
    // itself stays untouched, as the strValor call two lines on shows, and the refused read yields
    // 0.
    EXPECT_FALSE(reg.lngValor(v, u"OBJ1"_qs, u"strNombre"_qs, 4));
    EXPECT_EQ(reg.lngValor(v, u"OBJ1"_qs, u"strNombre"_qs), 0);
    EXPECT_EQ(reg.strValor(v, u"OBJ1"_qs, u"strNombre"_qs), u"sin nombre"_qs);
    // One record for each of the two refused calls; the successful strValor adds none.
    ASSERT_EQ(msgs->shown.size(), 2u);
    for (const auto& m : msgs->shown) {
        EXPECT_EQ(m.text,
                  u"El tipo de la propiedad 'STRNOMBRE' del objeto 'OBJ1' es 'STR' pretende utilizarla "
                  u"como 'LNG'"_qs);
        EXPECT_EQ(m.style, plat::mb::OkOnly);
        EXPECT_EQ(m.title, QString());
    }

    // A name that is not defined is reported differently from a wrong type: an entry titled "Tipo
    // Correcto" comes ahead of the explanation, which makes two records per call instead of one.
    struct Case {
        QString object, property, message;
    } missing[] = {
        {u"OBJ3"_qs, u"strNombre"_qs, u"El objeto 'OBJ3' no se encuentra definido."_qs},
        {u"OBJ1"_qs, u"strFalta"_qs,
         u"La propiedad 'STRFALTA' del objeto 'OBJ1' no se encuentra definida."_qs},
    };
    for (const auto& c : missing) {
        msgs->clear();
        EXPECT_EQ(reg.strValor(v, c.object, c.property), QString());
        ASSERT_EQ(msgs->shown.size(), 2u);
        EXPECT_EQ(msgs->shown[0].title, u"Tipo Correcto"_qs);
        EXPECT_EQ(msgs->shown[1].text, c.message);
        EXPECT_EQ(msgs->shown[1].style, plat::mb::OkOnly);
    }
}

TEST_F(Registry, InstanceOfAnotherKindIsNotWritten) {
    clsMiniGesObj::Valores other;
    ASSERT_TRUE(reg.booCrearObjeto(u"OBJ2"_qs, other));
    // The type check passes, since OBJ1 does define lngIndex as LNG, but the collection was made
    // from OBJ2 and has no such key. The write must fail rather than add the key, so LNGANCHO
    // stays alone with its 7.
    EXPECT_FALSE(reg.lngValor(other, u"OBJ1"_qs, u"lngIndex"_qs, 9));
    EXPECT_EQ(other.keys(), QStringList{u"LNGANCHO"_qs});
    EXPECT_EQ(other(1), plat::Value(int32_t{7}));
    ASSERT_EQ(msgs->shown.size(), 2u);
    // The first title tells a write from a read: "Property Let" here, "Property get" for the same
    // accessor below.
    EXPECT_EQ(msgs->shown[0].title, u"Property Let lngValor"_qs);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::Information);
    EXPECT_EQ(msgs->shown[1].text, u"No se encuentra la propiedad 'LNGINDEX' del objeto 'OBJ1'."_qs);

    msgs->clear();
    EXPECT_EQ(reg.lngValor(other, u"OBJ1"_qs, u"lngIndex"_qs), 0);
    ASSERT_EQ(msgs->shown.size(), 2u);
    EXPECT_EQ(msgs->shown[0].title, u"Property get lngValor"_qs);

    // A value of the wrong type in the caller's collection is no value.
    msgs->clear();
    clsMiniGesObj::Valores odd;
    // The key fits but the value is the text "7", not an int32. It is not converted: the read
    // gives 0 and the same number of records as a missing key.
    odd.add(plat::Value(u"7"_qs), u"LNGINDEX"_qs);
    EXPECT_EQ(reg.lngValor(odd, u"OBJ1"_qs, u"lngIndex"_qs), 0);
    EXPECT_EQ(msgs->shown.size(), 2u);
}

TEST_F(Registry, RegistrationRules) {
    // A repeated kind or property is refused and the first definition stays.
    EXPECT_FALSE(reg.booAgregarObjeto(u" OBJ1"_qs, u"otra"_qs, u"OTRA"_qs));
    EXPECT_EQ(reg.strObjetoTabla(u"OBJ1"_qs), u"TABLA1"_qs);
    EXPECT_FALSE(reg.booAgregarPropiedad(u"OBJ1"_qs, u"STRNOMBRE"_qs, u"x"_qs, u"LNG"_qs, false, u"3"_qs));
    EXPECT_EQ(reg.strPropiedadTipo(u"OBJ1"_qs, u"strNombre"_qs), u"STR"_qs);
    // One record for the repeated kind and one for the repeated property. The latter is refused
    // although its type differs, so STR stays.
    EXPECT_EQ(msgs->shown.size(), 2u);
    EXPECT_EQ(msgs->shown[1].title, u"Agregar Propiedad"_qs);

    msgs->clear();
    // An unknown type gives a single record, while a missing kind, tried next, gives two. Both
    // texts quote the names in capitals, however they were passed.
    EXPECT_FALSE(reg.booAgregarPropiedad(u"OBJ1"_qs, u"x"_qs, u""_qs, u"DAT"_qs, false, u""_qs));
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].text, u"La propiedad 'X' tiene un tipo desconocido: 'DAT'."_qs);
    EXPECT_EQ(msgs->shown[0].title, QString());

    msgs->clear();
    EXPECT_FALSE(reg.booAgregarPropiedad(u"nada"_qs, u"x"_qs, u""_qs, u"STR"_qs, false, u""_qs));
    ASSERT_EQ(msgs->shown.size(), 2u);
    EXPECT_EQ(msgs->shown[0].title, u"Agregar Propiedad"_qs);
    EXPECT_EQ(msgs->shown[1].text, u"Antes de agregar la propiedad 'X', debe crear el objeto 'NADA'."_qs);

    // One text is no number at all, the other has the form of a number but lies far beyond the
    // range of a double. Each is refused at registration, before an instance could receive it.
    for (const char* bad : {"abc", "1e999999"}) {
        msgs->clear();
        EXPECT_FALSE(reg.booAgregarPropiedad(u"OBJ2"_qs, u"lngMal"_qs, u""_qs, u"LNG"_qs, false,
                                             QString::fromLatin1(bad)))
            << bad;
        EXPECT_EQ(msgs->shown.size(), 1u);
    }
    EXPECT_FALSE(reg.booAgregarPropiedad(u"OBJ2"_qs, u"booMal"_qs, u""_qs, u"BOO"_qs, false, u"quizas"_qs));
    // 3000000000 exceeds the int32 maximum of 2147483647 and must be refused, not wrapped to a
    // negative number.
    EXPECT_FALSE(
        reg.booAgregarPropiedad(u"OBJ2"_qs, u"lngGrande"_qs, u""_qs, u"LNG"_qs, false, u"3000000000"_qs));
    // Only lngAncho from SetUp is left: none of the four refused defaults has left a partly
    // registered property behind.
    EXPECT_EQ(reg.colPropiedades(u"OBJ2"_qs)->count(), 1);
}

TEST(clsMiniGesObj, DefaultsFollowTheUsersNumberFormat) {
    plat::ScopedRecordingMessages msgs;
    // Copies the current default locale, which is shared by the whole process, so that it can be
    // put back once the values are compared.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    clsMiniGesObj reg;
    ASSERT_TRUE(reg.booAgregarObjeto(u"O"_qs, QString(), QString()));
    // Halves go to the even neighbour: 2,5 gives 2, 3,5 gives 4 and -2,5 gives -2. The point in
    // 2.5 is not read as a thousands mark, which would give 25. Amounts round to four decimals, so
    // 1234,56789 becomes 1234.5679. Blank text means zero or false, but a STR default keeps its
    // blanks exactly.
    struct Case {
        const char* property;
        const char* type;
        const char* text;
        plat::Value expected;
    } cases[] = {
        {"L1", "LNG", "2,5", plat::Value(int32_t{2})},
        {"L2", "LNG", "3,5", plat::Value(int32_t{4})},
        {"L3", "LNG", "-2,5", plat::Value(int32_t{-2})},
        {"L4", "LNG", "   ", plat::Value(int32_t{0})},
        {"L5", "LNG", "2.5", plat::Value(int32_t{2})},
        {"C1", "CUR", "1234,56789", plat::Value(amount("1234.5679"))},
        {"C2", "CUR", "", plat::Value(plat::Amount())},
        {"B1", "BOO", "1", plat::Value(true)},
        {"B2", "BOO", "0", plat::Value(false)},
        {"B3", "BOO", "tRuE", plat::Value(true)},
        {"B4", "BOO", " false ", plat::Value(false)},
        {"B5", "BOO", "", plat::Value(false)},
        {"S1", "STR", "  ", plat::Value(u"  "_qs)},
        {"S2", "STR", " a ", plat::Value(u" a "_qs)},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(reg.booAgregarPropiedad(u"O"_qs, QString::fromLatin1(c.property), QString(),
                                            QString::fromLatin1(c.type), false, QString::fromLatin1(c.text)))
            << c.property;
    clsMiniGesObj::Valores v;
    ASSERT_TRUE(reg.booCrearObjeto(u"O"_qs, v));
    for (const auto& c : cases) EXPECT_EQ(v(QString::fromLatin1(c.property)), c.expected) << c.property;
    QLocale::setDefault(before);
    EXPECT_TRUE(msgs->shown.empty());
}

// These queries ignore case but do not trim: "Obj1" is found, while " OBJ1" and "STRNOMBRE " fail
// below.
TEST_F(Registry, DefinitionQueriesTakeNamesAsGiven) {
    EXPECT_EQ(reg.strObjetoTabla(u"Obj1"_qs), u"TABLA1"_qs);
    EXPECT_EQ(reg.strPropiedadDescripcion(u"OBJ1"_qs, u"strnombre"_qs), u"Nombre del control"_qs);
    EXPECT_EQ(reg.strPropiedadCampoBD(u"OBJ1"_qs, u"STRNOMBRE"_qs), u"STRNOMBRE"_qs);
    EXPECT_EQ(reg.strPropiedadSeparadorBD(u"OBJ1"_qs, u"STRNOMBRE"_qs), u"'"_qs);
    EXPECT_EQ(reg.strPropiedadCampoBD(u"OBJ1"_qs, u"LNGINDEX"_qs), u"INDICE"_qs);
    EXPECT_EQ(reg.strPropiedadSeparadorBD(u"OBJ1"_qs, u"LNGINDEX"_qs), u"#"_qs);
    // The answer is text, not a bool, which leaves the empty string free to mean that the property
    // was not found.
    EXPECT_EQ(reg.booPropiedadObligatorio(u"OBJ1"_qs, u"STRNOMBRE"_qs), u"True"_qs);
    EXPECT_EQ(reg.booPropiedadObligatorio(u"OBJ1"_qs, u"LNGINDEX"_qs), u"False"_qs);
    EXPECT_EQ(reg.strPropiedadTipo(u"OBJ1"_qs, u"strNombre"_qs), u"STR"_qs);
    auto names = reg.colPropiedades(u"OBJ1"_qs);
    // The names are stored without keys, so they can be reached by position only, in the order of
    // registration.
    EXPECT_EQ(names->keys(), QStringList(4, QString()));
    EXPECT_EQ((*names)(1), u"STRNOMBRE"_qs);
    EXPECT_EQ((*names)(4), u"CURIMPORTE"_qs);
    ASSERT_TRUE(reg.booAgregarObjeto(u"VACIO"_qs, QString(), QString()));
    EXPECT_EQ(reg.colPropiedades(u"VACIO"_qs)->count(), 0);
    EXPECT_TRUE(msgs->shown.empty());

    // The failing calls run while this array is being initialised. Braced initialisers are
    // evaluated from left to right, so record i belongs to row i, provided that each call records
    // exactly one message.
    struct Case {
        QString result, title;
    } failures[] = {
        {reg.strObjetoTabla(u" OBJ1"_qs), u"Tabla del objeto"_qs},
        {reg.strPropiedadDescripcion(u"OBJ1"_qs, u"STRNOMBRE "_qs), u"Descripción de Propiedad"_qs},
        {reg.strPropiedadCampoBD(u"OBJ9"_qs, u"X"_qs), u"Campo BD de Propiedad"_qs},
        {reg.strPropiedadSeparadorBD(u"OBJ1"_qs, u"X"_qs), u"Separador BD de Propiedad"_qs},
        {reg.booPropiedadObligatorio(u"OBJ1"_qs, u"X"_qs), u"Obligatoriedad de la propiedad"_qs},
        {reg.strPropiedadTipo(u"OBJ1 "_qs, u"STRNOMBRE"_qs), u"Tipo de Propiedad"_qs},
    };
    ASSERT_EQ(msgs->shown.size(), std::size(failures));
    for (size_t i = 0; i < std::size(failures); ++i) {
        EXPECT_EQ(failures[i].result, QString()) << i;
        EXPECT_EQ(msgs->shown[i].title, failures[i].title);
    }
    msgs->clear();
    // An unknown kind gives an empty collection, never null, just as a kind without properties
    // does. Only the message tells the two apart.
    EXPECT_EQ(reg.colPropiedades(u"OBJ1 "_qs)->count(), 0);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, u"Obtener colPropiedades"_qs);
}

TEST_F(Registry, ReplacedDefinitionsAreUsed) {
    // Keeps hold of SetUp's definitions so that they can be put back after the registry has been
    // given an empty set and then none.
    auto mine = reg.colObjetos();
    reg.setColObjetos(std::make_shared<clsMiniGesObj::Objetos>());
    clsMiniGesObj::Valores v;
    EXPECT_FALSE(reg.booCrearObjeto(u"OBJ1"_qs, v));
    // With no set of definitions, adding a kind fails; the registry does not create a set of its
    // own.
    reg.setColObjetos(nullptr);
    EXPECT_FALSE(reg.booAgregarObjeto(u"OBJ3"_qs, QString(), QString()));
    reg.setColObjetos(mine);
    EXPECT_TRUE(reg.booCrearObjeto(u"OBJ1"_qs, v));
}
