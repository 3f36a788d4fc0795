/*
 * Exercises the small text helpers of the record format: brace lists, fixed-width columns, the
 * order of record types and the splitting of separated lines. Most are plain functions checked
 * against small tables of input and expected output. The record order check is the exception, as
 * its state lives in a string that the caller passes from one call to the next.
 */
#include <gtest/gtest.h>

#include "Ayuda.h"
#include "recordformat/Auxiliares.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::q;
using rf_test::textos;

TEST(Cabecera, ComposesAndParsesBraceLists) {
    Valores items;
    items.add(q(u"125"));
    items.add(q(u" LEEME.TXT "));
    items.add(q(u"Notas del envío"));
    const QString texto = strComponerCabecera(items);
    EXPECT_EQ(texto, q(u"{125},{LEEME.TXT},{Notas del envío}"));
    Valores leidos;
    // The leftover item shows that parsing replaces the contents of the collection and does not
    // add to them.
    leidos.add(q(u"old"));
    ASSERT_TRUE(booDescomponerCabecera(texto + q(u"\r\n"), leidos));
    EXPECT_EQ(textos(leidos), (QStringList{q(u"125"), q(u"LEEME.TXT"), q(u"Notas del envío")}));

    EXPECT_EQ(strComponerCabecera(Valores()), QString());
    Valores vacio;
    vacio.add(QString());
    vacio.add(q(u"b"));
    EXPECT_EQ(strComponerCabecera(vacio), q(u"{},{b}"));
}

TEST(Cabecera, ParsingToleratesStrayText) {
    // An item ends at its first closing brace, and whatever stands between that brace and the next
    // comma is dropped: {a}{b},{c} gives a and c. An item that is never closed is left out.
    // Parsing still reports success in each of these cases.
    struct Caso {
        const char16_t* texto;
        QStringList items;
    } casos[] = {
        {u"", {}},
        {u"{a,b},{c}", {q(u"a,b"), q(u"c")}},
        {u"{a}{b},{c}", {q(u"a"), q(u"c")}},
        {u"{a},{b", {q(u"a")}},
        {u"{ a }", {q(u"a")}},
        {u"{x}y}", {q(u"x")}},
    };
    for (const auto& c : casos) {
        Valores v;
        EXPECT_TRUE(booDescomponerCabecera(q(c.texto), v));
        EXPECT_EQ(textos(v), c.items) << q(c.texto).toStdString();
    }
}

TEST(Columnas, FitTextsAndNumbers) {
    EXPECT_EQ(strRellenarTexto(3, q(u"ABCDEF"), true), q(u"ABC"));
    EXPECT_EQ(strRellenarTexto(3, q(u"ABCDEF"), false), q(u"ABCDEF"));
    EXPECT_EQ(strRellenarTexto(4, q(u"AB"), true), q(u"AB  "));
    // Zero is written as blanks, not as a digit.
    EXPECT_EQ(strAlinearNumero(0, 5), q(u"     "));
    EXPECT_EQ(strAlinearNumero(42, 5), q(u"   42"));
    // A number too wide for its column loses its last digits, so 123456 in five places becomes
    // 12345.
    EXPECT_EQ(strAlinearNumero(123456, 5), q(u"12345"));
    EXPECT_EQ(strAlinearNumero(-7, 3), q(u" -7"));
}

TEST(Secuencia, AcceptsOpeningOneRecordThenNewOpeningOrClose) {
    QString estado = q(u" ");
    for (const char16_t* t : {u"INI", u"DEC", u"INI", u"DEC", u"FIR"})
        EXPECT_TRUE(booSecuenciaRegistros(q(t), estado));
    EXPECT_EQ(estado, q(u" "));

    estado = q(u" ");
    EXPECT_TRUE(booSecuenciaRegistros(q(u"INI"), estado));
    EXPECT_TRUE(booSecuenciaRegistros(q(u"DEC"), estado));
    EXPECT_FALSE(booSecuenciaRegistros(q(u"DEC"), estado));
    EXPECT_EQ(estado, q(u"D"));

    estado = q(u" ");
    EXPECT_FALSE(booSecuenciaRegistros(q(u"DEC"), estado));
    EXPECT_FALSE(booSecuenciaRegistros(q(u"ini"), estado));
    EXPECT_EQ(estado, q(u" "));
    EXPECT_TRUE(booSecuenciaRegistros(q(u"INI"), estado));
    EXPECT_FALSE(booSecuenciaRegistros(q(u"FIR"), estado));
    EXPECT_EQ(estado, q(u"I"));
}

TEST(Separados, SplitsTrimsAndFills) {
    clsProcesadorFicheros p;
    struct Caso {
        const char16_t* linea;
        const char16_t* separador;
        // A minimum, not a limit: missing fields are filled with empty ones, while four fields
        // with a minimum of two all stay.
        int16_t campos;
        QStringList items;
    } casos[] = {
        {u"a||b", u"|", 5, {q(u"a"), QString(), q(u"b"), QString(), QString()}},
        {u"a|b|", u"|", 5, {q(u"a"), q(u"b"), QString(), QString(), QString()}},
        {u" a | b ", u"|", 0, {q(u"a"), q(u"b")}},
        {u"a|b|  ", u"|", 0, {q(u"a"), q(u"b"), QString()}},
        {u"   ", u"|", 2, {QString(), QString()}},
        {u"", u"|", 2, {QString(), QString()}},
        {u"x\ty|z\r\n", u"|", 0, {q(u"xy"), q(u"z")}},
        {u"a|b|c|d", u"|", 2, {q(u"a"), q(u"b"), q(u"c"), q(u"d")}},
        {u"aXbxc", u"x", 0, {q(u"aXb"), q(u"c")}},
        {u"a||b", u"||", 0, {q(u"a||b")}},
        {u"a\tb", u"", 0, {q(u"a"), q(u"b")}},
    };
    for (const auto& c : casos) {
        Valores v;
        // An empty separator means a tab; with any other, tabs are removed, so x, tab, y becomes
        // xy. The match is case-sensitive, and "||" does not split the line at all.
        ASSERT_TRUE(p.booDescomponerRegistro(q(c.linea), v, q(c.separador), c.campos));
        EXPECT_EQ(textos(v), c.items) << q(c.linea).toStdString();
    }
}
