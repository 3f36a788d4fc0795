/*
 * Exercises the field kinds one at a time: how a value becomes the fixed-width text of its field,
 * what a field holds by default, and which field definitions are accepted. Most tests run a table
 * of cases through fields made on the spot, without loading a format file, and record the messages
 * shown on the way. A value can be written by the field itself, which reports a refusal, or
 * straight onto the end of a line, which silently declines; both must agree on the text. The last
 * tests cover the number helpers, the definition check and the converters from amounts, integers
 * and flags to text.
 */
#include <gtest/gtest.h>

#include "Ayuda.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;

namespace {

// Makes a field that belongs to no format. The fixed name CAMPO is what the refusal messages below
// quote.
ClsCampo campoDe(const QString& tipo, int16_t longitud, const QString& ciego = QString()) {
    ClsCampo c;
    c.strNombreCampo = q(u"CAMPO");
    c.strTipoCampo = tipo;
    c.intLongCampo = longitud;
    c.strCampoCiego = ciego;
    return c;
}

// Gives a field definition as keyed texts. The format is F, which the checking test has to create
// first, and parts that no case varies stay empty.
Valores definicion(const QString& con, const QString& nom, const QString& tip, const QString& lon,
                   const QString& cie = QString(), const QString& obj = QString(),
                   const QString& pro = QString()) {
    return rf_test::valores({{q(u"FOR_NOM"), q(u"F")},
                             {q(u"CPO_CON"), con},
                             {q(u"CPO_NOM"), nom},
                             {q(u"CPO_TIP"), tip},
                             {q(u"CPO_LON"), lon},
                             {q(u"CPO_CIE"), cie},
                             {q(u"CPO_DEF"), QString()},
                             {q(u"CPO_DES"), QString()},
                             {q(u"CPO_OBL"), QString()},
                             {q(u"CPO_OBJ"), obj},
                             {q(u"CPO_PRO"), pro},
                             {q(u"CPO_VIS"), QString()}});
}

}  // namespace

// Field text of a value for each kind; a refused value gives the fallback
// after one message titled "Formatear Valor Fichero".
TEST(TiposCampo, FieldTextsOfEveryKind) {
    // The length decides how many digits fit: DEC3 with 9 keeps five digits, the point and three
    // decimals, so 12.5 gives 00012.500. Zeros at the end do not count as decimals, so 1.2500
    // passes where 1.2345 is refused. CENT moves the point two places and CENT3 three: 1.5 becomes
    // 150 or 1500 before padding.
    struct Caso {
        const char16_t* tipo;
        int16_t longitud;
        const char16_t* valor;
        const char16_t* texto;
        bool aceptado;
    } casos[] = {
        {u"TXT", 5, u"ab", u"ab   ", true},
        {u"TXT", 5, u" abcdefg ", u"abcde", true},
        {u"TXT", 5, u"", u"     ", true},
        {u"TXT", 4, u"\u00A0ab  ", u"\u00A0ab ", true},  // only blanks are trimmed
        {u"TXT", 0, u"abc", u"", true},
        {u"TXT", 4, u"a\r\nb", u"ab  ", true},
        {u"NUM", 5, u"42", u"00042", true},
        {u"NUM", 5, u"0042", u"00042", true},
        {u"NUM", 5, u"", u"00000", true},
        {u"NUM", 5, u"123456", u"00000", false},
        {u"NUM", 5, u"4 2", u"00000", false},
        {u"NUM", 5, u"+42", u"00000", false},
        {u"NUM", 5, u"-42", u"00000", false},
        {u"NUM", 3, u"4\t2", u"042", true},
        {u"NUM+-", 5, u"42", u"+0042", true},
        {u"NUM+-", 5, u"-42", u"-0042", true},
        {u"NUM+-", 5, u"-0", u"-0000", true},
        {u"NUM+-", 5, u"", u"+0000", true},
        {u"NUM+-", 5, u"+", u"+0000", false},
        {u"NUM+-", 5, u"+123456", u"+0000", false},
        {u"DEC3+-", 10, u"12.5", u"+00012.500", true},
        {u"DEC3+-", 10, u"-0.125", u"-00000.125", true},
        {u"DEC3+-", 10, u"1.2500", u"+00001.250", true},
        {u"DEC3+-", 10, u"1.2345", u"+00000.000", false},
        {u"DEC3+-", 10, u"1,5", u"+00000.000", false},
        {u"DEC3+-", 10, u" 1.5", u"+00000.000", false},
        {u"DEC3", 9, u"12.5", u"00012.500", true},
        {u"DEC3", 9, u"+12.5", u"00012.500", true},
        {u"DEC3", 9, u"-1", u"00000.000", false},
        {u"DEC3", 9, u"12.", u"00012.000", true},
        {u"DEC3", 9, u".5", u"00000.500", true},
        {u"CENT", 8, u"1234.5", u"00123450", true},
        {u"CENT", 8, u"7", u"00000700", true},
        {u"CENT", 8, u"12.345", u"00000000", false},
        {u"CENT", 8, u"-1", u"00000000", false},
        {u"CENT", 8, u" 1", u"00000000", false},
        {u"NUM", 5, u"  42 ", u"00042", true},
        {u"NUM+-", 1, u"", u"+", false},
        {u"CENT+-", 8, u"-12.3", u"-0001230", true},
        {u"CENT+-", 8, u"12.3", u"+0001230", true},
        {u"CENT3", 8, u"1.5", u"00001500", true},
        {u"CENT3+-", 8, u"-1.5", u"-0001500", true},
        {u"NE+", 5, u"42", u"*@+00042#", true},
        {u"NNE+", 5, u"42", u"*&+00042#", true},
        {u"NE+-", 5, u"-42", u"*@-0042#", true},
        {u"NNE+-", 5, u"7", u"*&+0007#", true},
        {u"INE+", 3, u"7", u"*\\+007#", true},
        {u"DEC3", 3, u"1", u"000", false},  // too short for any amount: still its length
    };
    for (const auto& c : casos) {
        plat::ScopedRecordingMessages m;
        ClsCampo campo = campoDe(q(c.tipo), c.longitud);
        // Starts as the opposite of what is expected, so the check fails if the call leaves the
        // flag alone.
        bool aceptado = !c.aceptado;
        const QString texto = campo.strFormatearValorFichero(q(c.valor), &aceptado);
        const std::string caso = (q(c.tipo) + QLatin1Char(' ') + q(c.valor)).toStdString();
        EXPECT_EQ(texto, q(c.texto)) << caso;
        // The real length can exceed the declared one. NE+ of 5 adds two marker characters, a sign
        // and a closing #, nine in all; NE+- counts the sign within its 5 and comes to eight. The
        // text must have that length even when the value is refused, or the fields behind it would
        // shift.
        EXPECT_EQ(texto.size(), campo.lngLongRealCampo()) << caso;
        EXPECT_EQ(aceptado, c.aceptado) << caso;
        ASSERT_EQ(m->shown.size(), c.aceptado ? 0u : 1u) << caso;
        if (!c.aceptado) {
            EXPECT_EQ(m->shown[0].title, q(u"Formatear Valor Fichero")) << caso;
        }
        // A line built in place takes the same text after what it holds, or
        // stays as it was and leaves the value to the field: one refused,
        // or with characters the field drops first.
        const QString valor = q(c.valor);
        // The field drops tabs and line breaks before it formats, so a tab between 4 and 2 still
        // gives 042. Writing in place does not do this; it declines such a value although the
        // field accepts it.
        const bool conControles = valor.contains(u'\t') || valor.contains(u'\r') || valor.contains(u'\n');
        QString linea = q(u"<<");
        const bool enSitio = ClsCampo::booAnadirValorFichero(campo.relleno(), valor, linea);
        // A false result here is not a final refusal, just a sign that the caller must go through
        // the field. That is why no second message may appear and the << already in the line must
        // survive.
        EXPECT_EQ(enSitio, c.aceptado && !conControles) << caso;
        EXPECT_EQ(linea, enSitio ? q(u"<<") + q(c.texto) : q(u"<<")) << caso;
        EXPECT_EQ(m->shown.size(), c.aceptado ? 0u : 1u) << caso;
    }
}

TEST(TiposCampo, RefusalMessagesNameTheValueAndTheField) {
    plat::ScopedRecordingMessages m;
    // One refusal for each wording: digits, signed digits, three decimals and cents. The returned
    // fallback texts are not looked at here.
    campoDe(q(u"NUM"), 2).strFormatearValorFichero(q(u"x"));
    campoDe(q(u"NUM+-"), 2).strFormatearValorFichero(q(u"x"));
    campoDe(q(u"DEC3"), 6).strFormatearValorFichero(q(u"x"));
    campoDe(q(u"CENT"), 6).strFormatearValorFichero(q(u"x"));
    EXPECT_EQ(m->texts(),
              (QStringList{
                  q(u"Intenta asignar un valor no numérico 'x' en un campo numérico 'CAMPO'"),
                  q(u"Intenta asignar un valor no numérico con signo 'x' en un campo numérico 'CAMPO'"),
                  q(u"Intenta asignar un valor no numérico con 3 decimales 'x' en un campo numérico 'CAMPO'"),
                  q(u"Intenta asignar un valor incorrecto 'x' en el campo 'CAMPO'")}));
}

TEST(TiposCampo, DefaultsMarkersAndUnknownCodes) {
    // The kind, the declared length and the blind value, then the default expected from them, its
    // text in the field and the real length. FILLER does not count as a blind value, so that DEC3
    // field keeps the default 0.000.
    struct Caso {
        const char16_t* tipo;
        int16_t longitud;
        const char16_t* ciego;
        const char16_t* defecto;
        const char16_t* texto;
        int real;
    } casos[] = {
        {u"TXT", 3, u"", u"", u"   ", 3},
        {u"NUM", 3, u"", u"0", u"000", 3},
        {u"NUM+-", 3, u"", u"+0", u"+00", 3},
        {u"DEC3+-", 7, u"", u"+0.000", u"+00.000", 7},
        {u"DEC3", 6, u"FILLER", u"0.000", u"00.000", 6},
        {u"INE+", 2, u"", u"0", u"*\\+00#", 6},
        {u"NE+", 2, u"", u"0", u"*@+00#", 6},
        {u"NNE+", 2, u"", u"0", u"*&+00#", 6},
        {u"NE+-", 3, u"", u"+0", u"*@+00#", 6},
        {u"NNE+-", 3, u"", u"+0", u"*&+00#", 6},
        {u"CENT+-", 4, u"", u"", u"+000", 4},
        {u"CENT", 4, u"", u"", u"0000", 4},
        {u"CENT3+-", 4, u"", u"", u"+000", 4},
        {u"CENT3", 4, u"", u"", u"0000", 4},
        {u"NUM", 3, u"7", u"7", u"007", 3},
        {u"DEC3", 6, u"ABC", u"ABC", u"00.000", 6},  // a blind value wins whatever the kind
    };
    for (const auto& c : casos) {
        plat::ScopedRecordingMessages m;
        ClsCampo campo = campoDe(q(c.tipo), c.longitud, q(c.ciego));
        EXPECT_EQ(campo.strValorDefecto(), q(c.defecto)) << q(c.tipo).toStdString();
        // The default passes through the same formatting as any value: +0 in three characters
        // gives +00. ABC is kept as the default of a DEC3 field but cannot be written there, so
        // the text falls back to 00.000.
        EXPECT_EQ(campo.strValorFichero_ValDefect(), q(c.texto)) << q(c.tipo).toStdString();
        EXPECT_EQ(campo.lngLongRealCampo(), c.real) << q(c.tipo).toStdString();
    }
    plat::ScopedRecordingMessages m;
    // An unknown kind is treated as text, and each of the two calls below reports it once. The
    // attempt to write in place adds no message, which leaves exactly two in the list.
    ClsCampo raro = campoDe(q(u"XYZ"), 3);
    EXPECT_EQ(raro.strTipoFormateo(), q(u"FTO_TXT"));
    EXPECT_EQ(raro.strFormatearValorFichero(q(u"ab")), q(u"ab "));
    // A line built in place leaves an unknown kind to the field, which says so.
    QString linea;
    EXPECT_FALSE(ClsCampo::booAnadirValorFichero(raro.relleno(), q(u"ab"), linea));
    EXPECT_TRUE(linea.isEmpty());
    EXPECT_EQ(m->texts(),
              (QStringList{q(u"Tipo de campo desconocido 'XYZ'"), q(u"Tipo de campo desconocido 'XYZ'")}));

    clsProcesadorFicheros p;
    Valores tipos;
    // The old item must be gone afterwards: the list is replaced, not extended, and its order is
    // part of the check.
    tipos.add(q(u"old"));
    p.ListaTiposDeCampo(tipos);
    EXPECT_EQ(rf_test::textos(tipos),
              (QStringList{q(u"TXT"), q(u"NUM"), q(u"NUM+-"), q(u"DEC3+-"), q(u"DEC3"), q(u"INE+"), q(u"NE+"),
                           q(u"NNE+"), q(u"NE+-"), q(u"NNE+-"), q(u"CENT+-"), q(u"CENT"), q(u"CENT3+-"),
                           q(u"CENT3")}));
}

TEST(TiposCampo, NumberTests) {
    // An empty text passes as digits and as a signed decimal, so a caller that needs a value has
    // to test for emptiness itself. A lone sign does not pass as a signed number.
    EXPECT_TRUE(ClsCampo::booSoloDigitos(QString()));
    EXPECT_FALSE(ClsCampo::booSoloDigitos(q(u"1 2")));
    EXPECT_TRUE(ClsCampo::booNumeroConSigno(q(u"-0")));
    EXPECT_FALSE(ClsCampo::booNumeroConSigno(q(u"+")));
    EXPECT_FALSE(ClsCampo::booNumeroConSigno(q(u"12")));
    EXPECT_TRUE(ClsCampo::booDecimalConSigno(q(u"+0012.345"), 3));
    // The decimals may be left out altogether, but the sign may not: +123 passes and 0012.345
    // fails. The unsigned test refuses a sign in turn.
    EXPECT_TRUE(ClsCampo::booDecimalConSigno(q(u"+123"), 3));
    EXPECT_TRUE(ClsCampo::booDecimalConSigno(QString(), 3));
    EXPECT_FALSE(ClsCampo::booDecimalConSigno(q(u"0012.345"), 3));
    EXPECT_FALSE(ClsCampo::booDecimalConSigno(q(u"+0012,345"), 3));
    EXPECT_TRUE(ClsCampo::booDecimalSinSigno(q(u"0012.345"), 3));
    EXPECT_FALSE(ClsCampo::booDecimalSinSigno(q(u"+012.345"), 3));
    // Stripping zeros stops at the last character, so a text of zeros leaves 0 and not an empty
    // text.
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(q(u"000")), q(u"0"));
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(q(u"0012")), q(u"12"));
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(q(u"500")), q(u"5"));
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha(q(u"0")), q(u"0"));
    QString s, e, d;
    EXPECT_FALSE(ClsCampo::booDescomponerNumero(q(u"1.2.3"), q(u"."), s, e, d));
    // Sign, whole part and decimals come back through the last three arguments with outer zeros
    // removed: 007 gives 7 and 250 gives 25. A second separator makes the call fail.
    EXPECT_TRUE(ClsCampo::booDescomponerNumero(q(u"-007.250"), q(u"."), s, e, d));
    EXPECT_EQ(s + u'|' + e + u'|' + d, q(u"-|7|25"));
}

TEST(TiposCampo, DefinitionCheck) {
    // One definition and the findings it must give, in order; an empty list means it is accepted.
    // DEC3+- needs at least 6 characters for sign, digit, point and three decimals, and NUM+-
    // needs 2. The blind value must fit too: +12.500 has seven characters, too long for 6 but fine
    // for 8. Neither the counter nor the kind is tidied up first: " 1" and txt are both refused.
    struct Caso {
        Valores datos;
        QStringList hallazgos;  // "KEY MESSAGE"
    };
    Caso casos[] = {
        {definicion(q(u"-"), q(u"N"), q(u"DEC3+-"), q(u"5")),
         {q(u"CPO_LON La longitud del campo no puede ser inferior a 6")}},
        {definicion(q(u" 1"), q(u"N"), q(u"TXT"), q(u"5")), {q(u"CPO_CON Dato No Numérico, Ni Guión")}},
        {definicion(QString(), QString(), q(u"TXT"), q(u"5")),
         {q(u"CPO_CON Falta Dato Obligatorio"), q(u"CPO_NOM Falta Dato Obligatorio")}},
        {definicion(q(u"tab"), q(u"N"), q(u"txt"), q(u"5")),
         {q(u"CPO_TIP No se encuentra el tipo del campo 'txt'")}},
        {definicion(q(u"1"), q(u"N"), q(u"DEC3+-"), q(u"8"), q(u"12.500")),
         {q(u"CPO_CIE Dato no Numérico con 3 decimales")}},
        {definicion(q(u"1"), q(u"N"), q(u"DEC3+-"), q(u"8"), q(u"+12.500")), {}},
        {definicion(q(u"1"), q(u"N"), q(u"DEC3+-"), q(u"6"), q(u"+12.500")),
         {q(u"CPO_CIE La longitud del valor ciego no puede superar la longitud del campo")}},
        {definicion(q(u"1"), q(u"N"), q(u"NUM"), q(u"3"), q(u"X"), QString(), q(u"P")),
         {q(u"CPO_OBJ Falta Dato Obligatorio")}},
        {definicion(q(u"1"), q(u"N"), q(u"NUM"), q(u"3"), QString(), q(u"O")),
         {q(u"CPO_PRO Falta Dato Obligatorio")}},
        {definicion(q(u"1"), q(u"N"), q(u"NUM+-"), q(u"1")),
         {q(u"CPO_LON La longitud del campo no puede ser inferior a 2")}},
        {definicion(q(u"1"), q(u"N"), q(u"TXT"), QString()),
         {q(u"CPO_LON La longitud de un campo no puede ser 0")}},
        {definicion(q(u"1"), q(u"N"), q(u"TXT"), q(u"x")), {q(u"CPO_LON Dato no Numérico")}},
        {definicion(q(u"1"), q(u"N"), q(u"NUM"), q(u"3"), q(u"1A")), {q(u"CPO_CIE Dato no Numérico")}},
        {definicion(q(u"1"), q(u"N"), q(u"NUM+-"), q(u"3"), q(u"12")),
         {q(u"CPO_CIE Dato no Numérico con signo")}},
    };
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    // The definitions name format F, so it has to exist before they are checked; the end of this
    // test shows that an unknown format makes the check fail.
    ASSERT_TRUE(p.booAgregarFormato(q(u"F")));
    int n = 0;
    for (auto& c : casos) {
        ++n;
        Valores errores;
        // The result must be true exactly when nothing was found. Findings go into errores and not
        // into messages, so the recorder stays empty throughout.
        EXPECT_EQ(p.booValidarCampo(c.datos, errores, QString()), c.hallazgos.isEmpty()) << n;
        QStringList hallazgos;
        for (const auto& e : errores)
            hallazgos << textoValor(coleccionDe(e).item(q(u"CAMPO"))) + u' ' +
                             textoValor(coleccionDe(e).item(q(u"MENSAJE")));
        EXPECT_EQ(hallazgos, c.hallazgos) << n;
    }
    EXPECT_TRUE(m->shown.empty());
    Valores sinFormato = definicion(q(u"1"), q(u"N"), q(u"TXT"), q(u"3"));
    // Same valid definition, except that it names a format that was not added: refused, and again
    // without a message.
    sinFormato.item(q(u"FOR_NOM")) = q(u"OTRO");
    Valores errores;
    EXPECT_FALSE(p.booValidarCampo(sinFormato, errores, QString()));
    EXPECT_TRUE(m->shown.empty());
}

TEST(TiposCampo, Converters) {
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    EXPECT_EQ(p.strCUR_FIC(*plat::Amount::parse(u"1234.5"), 2, q(u","), false), q(u"1234,50"));
    // A half is rounded away from zero, so -7.125 becomes -7,13 and not -7,12.
    EXPECT_EQ(p.strCUR_FIC(*plat::Amount::parse(u"-7.125"), 2, q(u","), false), q(u"-7,13"));
    EXPECT_EQ(p.strCUR_FIC(*plat::Amount::parse(u"3"), 2, q(u"."), true), q(u"3.00"));
    // With no decimals the separator is still written, so the text ends in a comma.
    EXPECT_EQ(p.strCUR_FIC(*plat::Amount::parse(u"3"), 0, q(u","), false), q(u"3,"));
    EXPECT_EQ(p.strCUR_FIC(*plat::Amount::parse(u"0.5"), 1, QString(), false), q(u"0.5"));
    EXPECT_TRUE(m->shown.empty());
    // A negative number of decimals gives an empty text and one message.
    EXPECT_EQ(p.strCUR_FIC(*plat::Amount::parse(u"3"), -1, q(u","), false), QString());
    EXPECT_EQ(m->shown.size(), 1u);
    EXPECT_EQ(p.strLNG_FIC(-42), q(u"-42"));
    EXPECT_EQ(p.strLNG_FIC(0), q(u"0"));
    // The false case of strBOO_FIC_X is a blank, not an empty text, so it still fills its one
    // character in a line. booFTO_ExtraerCampo reads S and X as true, N and blanks as false.
    EXPECT_EQ(p.strBOO_FIC_SN(true) + p.strBOO_FIC_SN(false) + p.strBOO_FIC_X(true) + p.strBOO_FIC_X(false),
              q(u"SNX "));
}
