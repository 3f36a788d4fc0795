/*
 * Loads a screen format from one row of text columns and checks which columns count for which
 * generic kind. The helper fila builds a complete row in which a test names only the values it
 * cares about, and booCargar turns that row into lengths, decimals and flags. Columns that do not
 * belong to the generic kind are passed over, so their fields keep their defaults. Contradictory
 * or unknown settings are reported but still load, while missing columns make the load fail.
 */
#include "Ventana.h"
#include "screens/clsFormato.h"

namespace screens_test {
namespace {

using screens::clsFormato;

// The full set of columns a row can have. Since booCargar reports a column it does not find, fila
// adds every one of these even when it has no value.
const QStringList kColumnas =
    QStringLiteral(
        "FORMATO FORMATO_GENERICO SEPARADORES_MILES SIGNO LONGITUD DECIMALES "
        "CEROS_IZQUIERDA CEROS_DERECHA MAYUSCULAS MOSTRAR_CERO PUNTO_COMA "
        "CUALQUIER_CARACTER ALFABETICOS DIGITOS ESPACIOS OTROS_CARACTERES PROHIBIDOS")
        .split(u' ');

// Columns not named get an empty text. A name that is not in kColumnas is dropped without notice,
// so a misspelt one tests the empty value instead.
screens::FilaFormatoPantalla fila(std::initializer_list<std::pair<const char*, QString>> valores) {
    screens::FilaFormatoPantalla f;
    for (const QString& c : kColumnas) {
        QString v;
        for (const auto& [k, x] : valores)
            if (c == QLatin1String(k)) v = x;
        f.add(v, c);
    }
    return f;
}

class Formato : public ConMensajes {};

TEST_F(Formato, LengthsAndDecimalsByGenericKind) {
    struct Caso {
        QString generico, longitud, decimales;
        int lng, dec;
    };
    // Dates have length 10 and times 8 whatever the row says. An amount has two decimals and takes
    // 21 for an empty or zero length, but 0 for a negative one. Numbers and codes use the row's
    // own values, with "12abc" read as 12, and a text ignores both columns. The generic kind is
    // trimmed and compared without regard to case.
    const Caso casos[] = {
        {QStringLiteral("FECHA"), QStringLiteral("3"), QStringLiteral("4"), 10, 0},
        {QStringLiteral("hora"), QStringLiteral("3"), QString(), 8, 0},
        {QStringLiteral("IMPORTE"), QString(), QStringLiteral("4"), 21, 2},
        {QStringLiteral("IMPORTE"), QStringLiteral("0"), QString(), 21, 2},
        {QStringLiteral("IMPORTE"), QStringLiteral("-5"), QString(), 0, 2},
        {QStringLiteral("IMPORTE"), QStringLiteral("15"), QString(), 15, 2},
        {QStringLiteral("NUMERO"), QString(), QString(), 0, 0},
        {QStringLiteral("NUMERO"), QStringLiteral("12abc"), QStringLiteral("2"), 12, 2},
        {QStringLiteral("CODIGO"), QStringLiteral("5"), QStringLiteral("1"), 5, 1},
        {QStringLiteral("TEXTO"), QStringLiteral("30"), QStringLiteral("2"), 0, 0},
        {QStringLiteral(" fecha "), QString(), QString(), 10, 0},
    };
    for (const Caso& c : casos) {
        clsFormato f;
        EXPECT_TRUE(f.booCargar(fila({{"FORMATO", QStringLiteral(" f1 ")},
                                      {"FORMATO_GENERICO", c.generico},
                                      {"LONGITUD", c.longitud},
                                      {"DECIMALES", c.decimales}})));
        EXPECT_EQ(f.strFormato, u"F1");
        EXPECT_EQ(f.lngLongitud, c.lng) << c.generico.toStdString() << " " << c.longitud.toStdString();
        EXPECT_EQ(f.lngDecimales, c.dec) << c.generico.toStdString();
        // An empty CUALQUIER_CARACTER reads as no, but only a text row reads it.
        EXPECT_EQ(f.booCualquierCaracter, c.generico != u"TEXTO");
    }
    sinCajas();
}

TEST_F(Formato, FlagsOnlyForTheirGenericKinds) {
    clsFormato fecha;
    fecha.booCargar(fila({{"FORMATO_GENERICO", QStringLiteral("FECHA")},
                          {"SIGNO", QStringLiteral("N")},
                          {"MOSTRAR_CERO", QStringLiteral("S")}}));
    // SIGNO is not read for a date, so the N has no effect and the sign flag keeps its default of
    // true, while MOSTRAR_CERO keeps its default of false.
    EXPECT_TRUE(fecha.booSigno);
    EXPECT_FALSE(fecha.booMostrarCero);

    clsFormato importe;
    importe.booCargar(fila({{"FORMATO_GENERICO", QStringLiteral("IMPORTE")},
                            {"SIGNO", QStringLiteral("n")},
                            {"SEPARADORES_MILES", QStringLiteral(" S ")},
                            {"PUNTO_COMA", QStringLiteral("x")},
                            {"MOSTRAR_CERO", QStringLiteral("1")},
                            {"CEROS_IZQUIERDA", QStringLiteral("S")}}));
    EXPECT_FALSE(importe.booSigno);
    EXPECT_TRUE(importe.booSeparadoresMiles);
    EXPECT_TRUE(importe.booPuntoComa);
    EXPECT_TRUE(importe.booMostrarCero);
    // Leading zeros belong to codes, not to amounts: the same S that is ignored here sets the flag
    // in the code row below.
    EXPECT_FALSE(importe.booCerosIZQ);

    clsFormato codigo;
    codigo.booCargar(fila({{"FORMATO_GENERICO", QStringLiteral("CODIGO")},
                           {"CEROS_IZQUIERDA", QStringLiteral("S")},
                           {"CEROS_DERECHA", QStringLiteral("0")},
                           {"SIGNO", QStringLiteral("N")}}));
    EXPECT_TRUE(codigo.booCerosIZQ);
    EXPECT_FALSE(codigo.booCerosDER);
    // A code does not read SIGNO either, so the N leaves the flag true.
    EXPECT_TRUE(codigo.booSigno);
    sinCajas();
}

TEST_F(Formato, MarksReadAsTheTablesWriteThem) {
    // Blanks and case do not matter. Whatever is not a known yes, such as "quizá", counts as no
    // and raises no message, so a mistyped mark simply switches the option off.
    const std::pair<QString, bool> casos[] = {
        {QStringLiteral(" S "), true},    {QStringLiteral("x"), true},    {QStringLiteral("1"), true},
        {QStringLiteral("-1"), true},     {QStringLiteral("True"), true}, {QString(), false},
        {QStringLiteral("n"), false},     {QStringLiteral("0"), false},   {QStringLiteral("quizá"), false},
        {QStringLiteral("false"), false},
    };
    for (const auto& [marca, esperado] : casos) {
        clsFormato f;
        f.booCargar(fila({{"FORMATO_GENERICO", QStringLiteral("TEXTO")}, {"MAYUSCULAS", marca}}));
        EXPECT_EQ(f.booMayusculas, esperado) << marca.toStdString();
    }
    sinCajas();
}

TEST_F(Formato, TextCharacterClasses) {
    clsFormato f;
    f.booCargar(fila({{"FORMATO", QStringLiteral("NIF")},
                      {"FORMATO_GENERICO", QStringLiteral("TEXTO")},
                      {"CUALQUIER_CARACTER", QStringLiteral("N")},
                      {"DIGITOS", QStringLiteral("S")},
                      {"ESPACIOS", QStringLiteral("S")},
                      {"OTROS_CARACTERES", QStringLiteral(" -/ ")},
                      {"PROHIBIDOS", QStringLiteral(" #")}}));
    EXPECT_FALSE(f.booCualquierCaracter);
    EXPECT_FALSE(f.booAlfabeticos);
    EXPECT_TRUE(f.booDigitos);
    EXPECT_TRUE(f.booEspacios);
    // The extra characters are trimmed, but the forbidden ones are kept exactly as written,
    // because a blank there is itself a forbidden character.
    EXPECT_EQ(f.strOtrosCaracteres, u"-/");
    EXPECT_EQ(f.strProhibidos, u" #");
    sinCajas();
}

TEST_F(Formato, InconsistentTextRowIsReportedAndLoads) {
    clsFormato f;
    EXPECT_TRUE(f.booCargar(fila({{"FORMATO", QStringLiteral("libre")},
                                  {"FORMATO_GENERICO", QStringLiteral("TEXTO")},
                                  {"CUALQUIER_CARACTER", QStringLiteral("S")},
                                  {"DIGITOS", QStringLiteral("S")}})));
    // "Any character" wins over the narrower classes: DIGITOS was marked S but its flag ends up
    // false. The row still counts as loaded, so one contradictory format does not stop the others.
    EXPECT_TRUE(f.booCualquierCaracter);
    EXPECT_FALSE(f.booDigitos);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, u"Cargar Formato");
    EXPECT_EQ(
        msgs->shown[0].text,
        S("Error al cargar el formato de pantalla 'LIBRE'\r\nEn un campo del tipo 'TEXTO' si ha marcado "
          "la opción 'Cualquier Caracter', no puede utilizar ninguna de las siguientes opciones: "
          "'Alfabetico', 'Digitos', 'Espacios', 'Otros Caracteres'."));
}

TEST_F(Formato, UnknownGenericKindAndMissingColumn) {
    clsFormato f;
    EXPECT_TRUE(f.booCargar(fila({{"FORMATO", QStringLiteral("raro")},
                                  {"FORMATO_GENERICO", QStringLiteral("MONEDA")},
                                  {"LONGITUD", QStringLiteral("7")}})));
    EXPECT_EQ(cajas(), QStringList{S("Cargar Formatos: Formato Genérico desconocido: 'MONEDA'")});
    // Without a known generic kind the length column is not used: the 7 is dropped, yet the load
    // returns true and the name is set.
    EXPECT_EQ(f.lngLongitud, 0);
    EXPECT_EQ(f.strFormato, u"RARO");

    // A row with only its first three columns, built without fila so that the others are absent
    // and not just empty.
    screens::FilaFormatoPantalla corta;
    corta.add(QStringLiteral("N"), QStringLiteral("FORMATO"));
    corta.add(QStringLiteral("NUMERO"), QStringLiteral("FORMATO_GENERICO"));
    corta.add(QStringLiteral("7"), QStringLiteral("LONGITUD"));
    clsFormato g;
    EXPECT_FALSE(g.booCargar(corta));
    // The load does not stop at the first missing column. The length that is present is stored,
    // and five missing columns give one message each before the result is false.
    EXPECT_EQ(g.lngLongitud, 7);
    EXPECT_EQ(titulos(), QStringList(5, QStringLiteral("Cargar")));
}

}  // namespace
}  // namespace screens_test
