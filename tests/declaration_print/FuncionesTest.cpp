// The print program's conversions, seal, lists and small text rules, in process.
#include <gtest/gtest.h>

#include <QDateTime>
#include <deque>

#include "declaration_print/FuncionesEspecialesObjetos.h"
#include "declaration_print/FuncionesImpresion.h"
#include "declaration_print/clsLstDescrip.h"
#include "declaration_print/clsReferencia.h"
#include "declaration_print/clsValidaciones182.h"
#include "platform/Codec.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

using namespace declaration_print;

namespace {

QString host(QString s, bool asteriscos = true) {
    EXPECT_TRUE(booConvertir_Cadena_HOST(s, asteriscos));
    return s;
}

}  // namespace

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
    QString a = u"A*B"_qs, b = a;
    FuncionesBasicas::booConvertirHOST(a);
    FuncionesBasicas::booConvertirHOST_SinAsteriscos(b);
    EXPECT_EQ(a, u"A*B"_qs);
    EXPECT_EQ(b, u"A B"_qs);
}

TEST(HostCharacters, OemFormIsTheHostTextInCodePage850) {
    QString t = u"Ñandú"_qs;
    const QString oem = FuncionesBasicas::strConvertirHOST_OEM(t);
    EXPECT_EQ(t, u"ÑANDU"_qs);
    // Written as ANSI bytes, the text holds the OEM byte of Ñ (0xA5).
    EXPECT_EQ(plat::encode(oem), QByteArray("\xA5" "ANDU"));
}

TEST(FileConversions, BooleanAmountAndText) {
    for (const char* t : {"S", "x", " s "}) EXPECT_TRUE(FuncConversionYColecciones::booBooleanFIC_MEM(QString::fromLatin1(t))) << t;
    for (const char* t : {"N", "", "1"}) EXPECT_FALSE(FuncConversionYColecciones::booBooleanFIC_MEM(QString::fromLatin1(t))) << t;
    EXPECT_EQ(FuncConversionYColecciones::curCurrencyFIC_MEM(u"1234.56"_qs), plat::Amount::fromRaw(12345600));
    EXPECT_EQ(FuncConversionYColecciones::curCurrencyFIC_MEM(u"12.345"_qs), plat::Amount::fromRaw(123500));
    EXPECT_EQ(FuncConversionYColecciones::curCurrencyFIC_MEM(QString()), plat::Amount());
    EXPECT_EQ(FuncConversionYColecciones::curCurrencyFIC_MEM(u"0000012345"_qs), plat::Amount::fromUnits(12345));
    EXPECT_EQ(FuncConversionYColecciones::lngLongFIC_MEM(u"02004"_qs), 2004);
    EXPECT_EQ(FuncConversionYColecciones::strStringFIC_MEM(u"  DOS PALABRAS  "_qs), u"DOS PALABRAS"_qs);
}

TEST(FileConversions, ShortenedPathKeepsItsFirstPartAndItsEnd) {
    const QString ruta = u"C:\\DIR\\SUB\\FILE.182"_qs;
    struct Caso {
        int maximo;
        QString esperado;
    };
    const Caso casos[] = {{30, ruta}, {19, ruta}, {16, u"C:\\...B\\FILE.182"_qs}, {10, u"FILE.182"_qs}, {5, u"#####"_qs}};
    for (const Caso& c : casos) EXPECT_EQ(FuncConversionYColecciones::strAcortarRuta(ruta, c.maximo), c.esperado) << c.maximo;
}

TEST(FileConversions, ExtensionOfAFileName) {
    EXPECT_EQ(BFG_FIC::strExtensionFichero(u"C:\\X\\FILE.182"_qs), u"182"_qs);
    EXPECT_EQ(BFG_FIC::strExtensionFichero(u"/tmp/a.b/FILE.182 "_qs), u"182"_qs);
    EXPECT_EQ(BFG_FIC::strExtensionFichero(u"FILE."_qs), QString());
    EXPECT_EQ(BFG_FIC::strExtensionFichero(u"FILE"_qs), u"FILE"_qs);
}

TEST(VersionText, CarriesRevisionOnlyWhenAboveZero) {
    EXPECT_EQ(FuncionesBasicas::strVersionAplicacion(nullptr, u" 2004 "_qs), u"V1.0 2-2004"_qs);
    setVersionPrograma({2, 3, 4});
    EXPECT_EQ(FuncionesBasicas::strVersionAplicacion(nullptr, QString()), u"V2.3.4 2"_qs);
    setVersionPrograma({});
}

// ---- Run seal ----

namespace {

// Draws from a list, then 0.
clsReferencia::Generador sorteos(std::deque<double> valores) {
    auto cola = std::make_shared<std::deque<double>>(std::move(valores));
    return [cola] {
        if (cola->empty()) return 0.0;
        const double v = cola->front();
        cola->pop_front();
        return v;
    };
}

}  // namespace

TEST(RunSeal, DefaultValuesAreThirteenCharactersAfterThePrefix) {
    clsReferencia r;
    const QString a = r.strValor(), b = r.strValor();
    for (const QString& v : {a, b}) {
        ASSERT_EQ(v.size(), 13);
        EXPECT_TRUE(v.startsWith(u"OZK "_qs));
        for (QChar c : v.mid(4)) EXPECT_TRUE((c >= u'A' && c <= u'V') || c.isDigit()) << v.toStdString();
    }
}

TEST(RunSeal, LengthAndPrefixFollowTheirRules) {
    clsReferencia r;
    r.setIntLongitud(10);
    EXPECT_EQ(r.strValor().size(), 13);
    r.setIntLongitud(15);
    EXPECT_EQ(r.strValor().size(), 15);
    r.setStrPrefijo(u"AB"_qs);
    EXPECT_TRUE(r.strValor().startsWith(u"AB  "_qs));
    r.setStrPrefijo(u"ABCDEF"_qs);
    EXPECT_TRUE(r.strValor().startsWith(u"ABCD"_qs));
    r.setStrPrefijo(QString());
    EXPECT_TRUE(r.strValor().startsWith(u"ABCD"_qs));
}

TEST(RunSeal, EachClockPartMapsThroughItsDraw) {
    clsReferencia r;
    r.setReloj([] { return QDateTime(QDate(2004, 7, 25), QTime(13, 45, 30)); });
    // Draw order: year, month, day, hour, minute, second (odd: a letter, even:
    // a digit), then for each filler a, b.
    r.setGenerador(sorteos({0.1, 0.0, 0.1, 0.0, 0.1, 0.0,  // year odd, month even ...
                            0.123, 0.77,                     // filler: b 7 -> digit of a
                            0.5, 0.11, 0.3,                  // b 1 -> random of a=500, odd
                            0.999, 0.01, 0.0}));             // b 1 -> random of a=999, even
    const QString v = r.strValor();
    EXPECT_EQ(v.left(4), u"OZK "_qs);
    EXPECT_EQ(v.at(4), QChar(u'9'));            // second 30: even draw, '9' - 0
    EXPECT_EQ(v.at(5), QChar(u'6'));            // hour 13: even draw, '9' - 3
    EXPECT_EQ(v.at(6), QChar(u'A' + 3));        // day 25: odd draw, 'A' + 25 mod 22
    EXPECT_EQ(v.at(7), QChar(u'2'));            // month 7: even draw, '9' - 7
    EXPECT_EQ(v.at(8), QChar(u'A' + 1));        // minute 45: odd draw, 'A' + 45 mod 22
    EXPECT_EQ(v.at(9), QChar(u'C'));            // year 2004: odd draw, 'A' + 2
    EXPECT_EQ(v.at(10), QChar(u'3'));           // a 123, b 7: '0' + 3
    EXPECT_EQ(v.at(11), QChar(u'A' + 16));      // a 500, odd draw: 'A' + 500 mod 22
    EXPECT_EQ(v.at(12), QChar(u'0'));           // a 999, draw 0 even: '9' - 9
}

// ---- Key and description lists ----

class ListaDescripciones : public tessal_test::ConMensajes {
  protected:
    QString escribir(const QByteArray& texto) { return carpeta.write(u"LISTA.TXT"_qs, texto); }
    tessal_test::TempFolder carpeta;
};

TEST_F(ListaDescripciones, LoadsByTheGrammar) {
    clsLstDescrip l;
    ASSERT_TRUE(l.booCargar_FicDescripciones(escribir("01|ARABA\r\n\r\n   \r\n20|GIPUZ\tKOA\r\nK\r\n"
                                                      "A|tres|campos\r\nB|\r\n")));
    QString d;
    EXPECT_TRUE(l.booObtenerDescripcion(u"01"_qs, d));
    EXPECT_EQ(d, u"ARABA"_qs);
    EXPECT_FALSE(l.booObtenerDescripcion(u"1"_qs, d));
    EXPECT_TRUE(l.booObtenerDescripcion(u"20"_qs, d));
    EXPECT_EQ(d, u"GIPUZKOA"_qs);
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
    EXPECT_EQ(l.count(), 1);
    EXPECT_EQ(cajas().size(), 1);
}

// ---- Small text rules ----

TEST(TextRules, WordsAreRunsBetweenBlanksAndCommas) {
    struct Caso {
        QString texto;
        int palabras;
    };
    const Caso casos[] = {{QString(), 0},     {u" , ,"_qs, 0},          {u"UNO,DOS"_qs, 2},
                          {u"  UNO   DOS  "_qs, 2}, {u"S.A."_qs, 1}, {u"A\tB C"_qs, 2}};
    for (const Caso& c : casos)
        EXPECT_EQ(clsValidaciones182::intObtenerNumeroPalabras(c.texto), c.palabras) << c.texto.toStdString();
}

TEST(TextRules, AddressPartsJoinWithinTwentyThreeCharacters) {
    namespace F = FuncionesEspecialesObjetos;
    EXPECT_EQ(F::strAnadirDomicilio(QString(), u"AVLARGA"_qs, QString(), true), u"AVLARGA"_qs);
    EXPECT_EQ(F::strAnadirDomicilio(u"AVLARGA 12"_qs, u"01234"_qs, u","_qs, false), u"AVLARGA 12,01234"_qs);
    EXPECT_EQ(F::strAnadirDomicilio(u"AVLARGA 12,01234"_qs, u"VILLANUEVA"_qs, u","_qs, true),
              u"AVLARGA 12,01234,VILLAN"_qs);
    EXPECT_EQ(F::strAnadirDomicilio(u"AVLARGA 12,01234"_qs, u"VILLANUEVA"_qs, u","_qs, false),
              u"AVLARGA 12,01234"_qs);
    // A cut ending in "," loses it.
    EXPECT_EQ(F::strAnadirDomicilio(u"ABCDEFGHIJKLMNOPQRSTUV"_qs, u"X"_qs, u","_qs, true),
              u"ABCDEFGHIJKLMNOPQRSTUV"_qs);
    EXPECT_EQ(F::strAnadirDomicilio(QString(), QString(26, u'A'), QString(), true), QString(23, u'A'));
}

TEST(TextRules, AmountTextsGetTheirPoint) {
    namespace F = FuncionesEspecialesObjetos;
    EXPECT_EQ(F::strConvertirValorFIC(u"IMPORTE"_qs, u"12"_qs), u".12"_qs);
    EXPECT_EQ(F::strConvertirValorFIC(u" importe "_qs, u"0012345"_qs), u"00123.45"_qs);
    EXPECT_EQ(F::strConvertirValorFIC(u"TEXTO"_qs, u"12"_qs), u"12"_qs);
}
