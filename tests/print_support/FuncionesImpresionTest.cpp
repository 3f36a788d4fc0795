// What both print programs share of their own, in process: the host
// conversion of data lines, file-text conversions, the version text, the key
// and description lists and the word count of names.
#include <gtest/gtest.h>

#include "platform/Codec.h"
#include "print_support/ClasesNif.h"
#include "print_support/FuncionesImpresion.h"
#include "print_support/clsLstDescrip.h"
#include "validators/clsValNIF.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

using namespace print_support;

namespace {

// The conversion rewrites its argument, so the text is taken by value and the changed copy is
// returned. A refused conversion is reported here and the caller still gets a text to compare.
QString host(QString s, bool asteriscos = true) {
    EXPECT_TRUE(booConvertir_Cadena_HOST(s, asteriscos));
    return s;
}

}  // namespace

// Each expected text is as long as its input: one character gives one character, so Æ becomes A
// and ß becomes B, not two letters. The two cases of a letter need not agree: Ð gives Ñ, while ð
// gives O.
TEST(HostCharacters, TurnsEveryCharacterIntoItsHostForm) {
    struct Caso {
        QString entrada, salida;
    };
    const Caso casos[] = {
        {u"Año ñandú"_qs, u"AÑO ÑANDU"_qs},
        {u"l'été"_qs, u"L ETE"_qs},
        {u"\"[x]^`{|}~\t"_qs, u"  X        "_qs},
        {u"ÀÆàæ ÈË ÌÏìï ÒÖòö ÙÜùü"_qs, u"AAAA EE IIII OOOO UUUU"_qs},
        {u"€¥Ðñ¢©Çç£Ýýÿ®×Øø Þþß ð÷"_qs, u"EÑÑÑCCCCLYYYRX00 PPB O/"_qs},
        {u"ºª¿¡ 12-AB,./"_qs, u"     12-AB,./"_qs},
    };
    for (const Caso& c : casos) EXPECT_EQ(host(c.entrada), c.salida) << c.entrada.toStdString();
}

TEST(HostCharacters, AsteriskSurvivesOnlyTheConversionThatKeepsIt) {
    // Both functions change the text they are given, so each gets a copy of its own.
    QString a = u"A*B"_qs, b = a;
    FuncionesBasicas::booConvertirHOST(a);
    FuncionesBasicas::booConvertirHOST_SinAsteriscos(b);
    EXPECT_EQ(a, u"A*B"_qs);
    EXPECT_EQ(b, u"A B"_qs);
}

TEST(HostCharacters, OemFormIsTheHostTextInCodePage850) {
    QString t = u"Ñandú"_qs;
    // The call does two things: it leaves t in its host form and returns the OEM form as a
    // separate text.
    const QString oem = FuncionesBasicas::strConvertirHOST_OEM(t);
    EXPECT_EQ(t, u"ÑANDU"_qs);
    // Written as ANSI bytes, the text holds the OEM byte of Ñ (0xA5).
    EXPECT_EQ(plat::encode(oem), QByteArray("\xA5" "ANDU"));
}

TEST(FileConversions, BooleanAmountAndText) {
    // Case and outer blanks do not matter. Whatever is not S or X counts as false below, including
    // an empty text and "1".
    for (const char* t : {"S", "x", " s "}) EXPECT_TRUE(FuncConversionYColecciones::booBooleanFIC_MEM(QString::fromLatin1(t))) << t;
    for (const char* t : {"N", "", "1"}) EXPECT_FALSE(FuncConversionYColecciones::booBooleanFIC_MEM(QString::fromLatin1(t))) << t;
    // Raw amounts count ten-thousandths, so 1234.56 is 12345600.
    EXPECT_EQ(FuncConversionYColecciones::curCurrencyFIC_MEM(u"1234.56"_qs), plat::Amount::fromRaw(12345600));
    // A third decimal is rounded away, with the half going up: 12.345 becomes 12.35, where
    // rounding halves to the even digit would give 12.34.
    EXPECT_EQ(FuncConversionYColecciones::curCurrencyFIC_MEM(u"12.345"_qs), plat::Amount::fromRaw(123500));
    EXPECT_EQ(FuncConversionYColecciones::curCurrencyFIC_MEM(QString()), plat::Amount());
    // Digits without a point are whole units, with no implied decimals: 0000012345 is 12345 and
    // not 123.45.
    EXPECT_EQ(FuncConversionYColecciones::curCurrencyFIC_MEM(u"0000012345"_qs), plat::Amount::fromUnits(12345));
    // The leading zero does not make the number octal, which would give 1028.
    EXPECT_EQ(FuncConversionYColecciones::lngLongFIC_MEM(u"02004"_qs), 2004);
    EXPECT_EQ(FuncConversionYColecciones::strStringFIC_MEM(u"  DOS PALABRAS  "_qs), u"DOS PALABRAS"_qs);
}

TEST(FileConversions, ShortenedPathKeepsItsFirstPartAndItsEnd) {
    const QString ruta = u"C:\\DIR\\SUB\\FILE.182"_qs;
    struct Caso {
        int maximo;
        QString esperado;
    };
    // The path has 19 characters and stays whole while it fits. At 16, "C:\" and "..." take 6 and
    // the last 10 characters fill the rest. At 10, that form would cut into the file name, so the
    // name stands alone. At 5 not even its 8 characters fit, and the width is filled with #.
    const Caso casos[] = {{30, ruta}, {19, ruta}, {16, u"C:\\...B\\FILE.182"_qs}, {10, u"FILE.182"_qs}, {5, u"#####"_qs}};
    for (const Caso& c : casos) EXPECT_EQ(FuncConversionYColecciones::strAcortarRuta(ruta, c.maximo), c.esperado) << c.maximo;
}

TEST(FileConversions, ExtensionOfAFileName) {
    EXPECT_EQ(BFG_FIC::strExtensionFichero(u"C:\\X\\FILE.182"_qs), u"182"_qs);
    // The dot of the folder a.b does not count, and the blank after the name is dropped.
    EXPECT_EQ(BFG_FIC::strExtensionFichero(u"/tmp/a.b/FILE.182 "_qs), u"182"_qs);
    EXPECT_EQ(BFG_FIC::strExtensionFichero(u"FILE."_qs), QString());
    // A name without a dot comes back whole, not empty, so a caller cannot take an empty result to
    // mean that there is no extension.
    EXPECT_EQ(BFG_FIC::strExtensionFichero(u"FILE"_qs), u"FILE"_qs);
}

TEST(VersionText, CarriesRevisionOnlyWhenAboveZero) {
    // This reads the version as it stands before anything sets it, so it needs to run with the
    // default in place. The year is trimmed and joined by a dash; with an empty year, as below,
    // the dash goes too.
    EXPECT_EQ(FuncionesBasicas::strVersionAplicacion(nullptr, u" 2004 "_qs), u"V1.0 2-2004"_qs);
    setVersionPrograma({2, 3, 4});
    EXPECT_EQ(FuncionesBasicas::strVersionAplicacion(nullptr, QString()), u"V2.3.4 2"_qs);
    // The version belongs to the whole program and would otherwise stay at 2.3.4 for the tests
    // that follow.
    setVersionPrograma({});
}

// ---- Key and description lists ----

class ListaDescripciones : public tessal_test::ConMensajes {
  protected:
    // The name is the same on each call, so a second text in one test replaces the first.
    QString escribir(const QByteArray& texto) { return carpeta.write(u"LISTA.TXT"_qs, texto); }
    tessal_test::TempFolder carpeta;
};

TEST_F(ListaDescripciones, LoadsByTheGrammar) {
    clsLstDescrip l;
    // Empty and blank lines are skipped, a tab inside a description is dropped, a line without a
    // bar is a key with an empty description, and what follows a second bar is ignored.
    ASSERT_TRUE(l.booCargar_FicDescripciones(escribir("01|PRIMERA\r\n\r\n   \r\n53|ORVEL\tDA\r\nK\r\n"
                                                      "A|tres|campos\r\nB|\r\n")));
    QString d;
    EXPECT_TRUE(l.booObtenerDescripcion(u"01"_qs, d));
    EXPECT_EQ(d, u"PRIMERA"_qs);
    // Keys match whatever their case, as "a" finds A below, but they are compared as text: 1 is
    // not 01.
    EXPECT_FALSE(l.booObtenerDescripcion(u"1"_qs, d));
    EXPECT_TRUE(l.booObtenerDescripcion(u"53"_qs, d));
    EXPECT_EQ(d, u"ORVELDA"_qs);
    // d is filled first so that the empty description must really be written and not just left
    // over.
    d = u"x"_qs;
    EXPECT_TRUE(l.booObtenerDescripcion(u"K"_qs, d));
    EXPECT_EQ(d, QString());
    EXPECT_TRUE(l.booObtenerDescripcion(u"a"_qs, d));
    EXPECT_EQ(d, u"tres"_qs);
    EXPECT_TRUE(l.booObtenerDescripcion(u"B"_qs, d));
    EXPECT_EQ(d, QString());
    sinCajas();
}

TEST_F(ListaDescripciones, DuplicateKeyStopsAtItsLine) {
    clsLstDescrip l;
    // A repeats a, since case does not count. Loading stops there with a and b kept, and c is
    // never reached, hence the count of 2.
    EXPECT_FALSE(l.booCargar_FicDescripciones(escribir("a|uno\r\nb|dos\r\nA|otra\r\nc|tres\r\n")));
    EXPECT_EQ(l.count(), 2);
    ASSERT_EQ(titulos(), QStringList{u"Cargar Fichero Descripciones"_qs});
    // A second load starts from an empty list.
    EXPECT_TRUE(l.booCargar_FicDescripciones(escribir("z|zeta\r\n")));
    EXPECT_EQ(l.count(), 1);
}

TEST_F(ListaDescripciones, MissingFileOrOverlongLineIsRefused) {
    clsLstDescrip l;
    EXPECT_FALSE(l.booCargar_FicDescripciones(carpeta.file(u"NADA.TXT"_qs)));
    EXPECT_EQ(cajas().size(), 1);
    EXPECT_FALSE(l.booCargar_FicDescripciones(escribir("a|b\r\n" + QByteArray(40000, 'x') + "\r\n")));
    // The line before the overlong one stays in the list although the load returned false.
    EXPECT_EQ(l.count(), 1);
    EXPECT_EQ(cajas().size(), 1);
}

// ---- Small text rules ----

TEST(TextRules, WordsAreRunsBetweenBlanksAndCommas) {
    struct Caso {
        QString texto;
        int palabras;
    };
    // Runs of separators count once, and a tab separates like a blank. A full stop does not, so
    // "S.A." is one word.
    const Caso casos[] = {{QString(), 0},     {u" , ,"_qs, 0},          {u"UNO,DOS"_qs, 2},
                          {u"  UNO   DOS  "_qs, 2}, {u"S.A."_qs, 1}, {u"A\tB C"_qs, 2}};
    for (const Caso& c : casos)
        EXPECT_EQ(intObtenerNumeroPalabras(c.texto), c.palabras) << c.texto.toStdString();
}


// Leading blanks are passed over before the first character is read. X, M and T mean a foreign
// natural person, K a natural person who is not foreign, and N a non-resident who is not a natural
// person. An empty or meaningless number is none of these, yet the functions still return true.
TEST(TextRules, KindOfPersonFollowsTheNumbersFirstCharacter) {
    struct Caso {
        const char* nif;
        bool fisica, extranjero, noResidente;
    };
    // Control characters do not matter to the kind.
    const Caso casos[] = {
        {"12345678Z", true, false, false}, {" X1234567L ", true, true, false}, {"M1234567A", true, true, false},
        {"T1234567A", true, true, false},  {"K1234567A", true, false, false},  {"B20000001", false, false, false},
        {"N2000007A", false, false, true}, {"", false, false, false},          {"???", false, false, false},
    };
    for (const Caso& c : casos) {
        // The flags start as true so that an expected false proves that the function wrote it.
        bool fisica = true, extranjero = true, noResidente = true;
        EXPECT_TRUE(booPersonaFisica(QString::fromLatin1(c.nif), fisica));
        EXPECT_TRUE(booNifExtranjero(QString::fromLatin1(c.nif), extranjero));
        EXPECT_TRUE(booPersonaNoResidente(QString::fromLatin1(c.nif), noResidente));
        EXPECT_EQ(fisica, c.fisica) << c.nif;
        EXPECT_EQ(extranjero, c.extranjero) << c.nif;
        EXPECT_EQ(noResidente, c.noResidente) << c.nif;
    }
}

// nifValidado hands out a validator it keeps, so an answer left from the number before would show
// as a difference from the fresh one. The list repeats numbers, changes just the letter and comes
// back to earlier ones for that reason. 12345678 leaves 14 when divided by 23, which calls for Z,
// so the same digits with A are not valid.
TEST(TextRules, KeptValidatorAnswersForTheNumberAskedNow) {
    // Numbers asked again, one after another and in turns, valid or not.
    for (const char* nif : {"12345678Z", "12345678Z", "B20000001", "12345678A", "12345678A", "12345678Z", "",
                            "X1234567L", "B20000001"}) {
        validators::clsValNIF nuevo;
        nuevo.setStrValor(QString::fromLatin1(nif));
        // This is a reference to the kept object, so it is read before the next number is asked
        // for.
        const validators::clsValNIF& kept = nifValidado(QString::fromLatin1(nif));
        EXPECT_EQ(kept.booVal_Correcto(), nuevo.booVal_Correcto()) << nif;
        EXPECT_EQ(kept.booPF(), nuevo.booPF()) << nif;
        EXPECT_EQ(kept.booPJAsociacion(), nuevo.booPJAsociacion()) << nif;
        EXPECT_EQ(kept.strValor(), nuevo.strValor()) << nif;
    }
}
