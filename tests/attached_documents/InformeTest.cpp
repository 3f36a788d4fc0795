// The plain report: its justification and value formats, and whole reports
// printed on the PDF printer and read back.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "Entorno.h"
#include "attached_documents/clsInformeBase.h"
#include "platform/printer/Printer.h"

using namespace attached_documents;
using namespace anexos_test;

namespace {

// The user's regional settings for the life of a test.
class Regional {
  public:
    // m_antes is built before this body runs, and a default-constructed QLocale copies the default
    // in force, so it keeps the previous settings. Objects in one scope nest: the last one made is
    // destroyed first and gives back the settings of the one before it.
    explicit Regional(const QLocale& p_Locale) { QLocale::setDefault(p_Locale); }
    ~Regional() { QLocale::setDefault(m_antes); }

  private:
    QLocale m_antes;
};

const QLocale kEspañol(QLocale::Spanish, QLocale::Spain);

TEST(FInformes, JustifyAndFormat) {
    const Regional regional(kEspañol);
    struct Justificado {
        QString texto;
        int alineacion, ancho;
        QString esperado;
    };
    // The cases show 10 aligning right, 11 left and 12 centred. Centring "ABC" in 6 leaves three
    // blanks, one before and two after. A text that is too long loses its end, and blanks of its
    // own are kept, so "AB CD" in 3 gives "AB ". With the unknown alignment 99 the text comes back
    // unpadded.
    for (const Justificado& j : std::vector<Justificado>{{u"ABC"_qs, 10, 6, u"   ABC"_qs},
                                                         {u"ABC"_qs, 11, 6, u"ABC   "_qs},
                                                         {u"ABC"_qs, 12, 6, u" ABC  "_qs},
                                                         {u"ABCDEFG"_qs, 11, 4, u"ABCD"_qs},
                                                         {u"  AB  "_qs, 11, 6, u"  AB  "_qs},
                                                         {u"AB CD"_qs, 11, 3, u"AB "_qs},
                                                         {u"AB"_qs, 99, 6, u"AB"_qs}})
        EXPECT_EQ(FInformes::strJustificar(j.texto, 31, j.alineacion, j.ancho), j.esperado) << j.texto.toStdString();
    struct Formato {
        int tipo;
        plat::Value valor;
        QString esperado;
    };
    // Halves round to the even digit: 1234567.5 goes up to 1.234.568 but 2.5 goes down to 2. Types
    // 33 and 34 leave an exact zero blank, while type 38 prints 0.000001 as 0,00000 because it is
    // not zero. Type 35 leaves a negative blank where type 34 prints it. The text "3.14159" is
    // read with its point even under Spanish settings.
    for (const Formato& f : std::vector<Formato>{
             {33, plat::Value(0.0), QString()},
             {33, plat::Value(1234567.5), u"1.234.568"_qs},
             {33, plat::Value(2.5), u"2"_qs},
             {34, plat::Value(0.0), QString()},
             {34, plat::Value(-5.0), u"-5,00"_qs},
             {34, plat::Value(plat::Amount::fromDouble(1234.5)), u"1.234,50"_qs},
             {35, plat::Value(-5.0), QString()},
             {36, plat::Value(u"3.14159"_qs), u"3,142"_qs},
             {38, plat::Value(0.000001), u"0,00000"_qs},
             {32, plat::Value(u"2004-12-21"_qs), u"21/12/2004"_qs},
             {32, plat::Value(u"0"_qs), QString()},
             {31, plat::Value(int32_t(7)), u"7"_qs},
         })
        EXPECT_EQ(FInformes::strFormatearValor(f.tipo, f.valor), f.esperado) << f.tipo;
    // The pattern groups the digits; the regional settings give the signs.
    const Regional ingles(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Formato& f : std::vector<Formato>{
             {33, plat::Value(1234567.5), u"1,234,568"_qs},
             {34, plat::Value(plat::Amount::fromDouble(1234.5)), u"1,234.50"_qs},
             {34, plat::Value(-1234567.25), u"-1,234,567.25"_qs},
             {36, plat::Value(u"3.14159"_qs), u"3.142"_qs},
         })
        EXPECT_EQ(FInformes::strFormatearValor(f.tipo, f.valor), f.esperado) << f.tipo;
    // The closing line break opens no third line.
    EXPECT_EQ(clsInformeBase::CalcularNumLineas(u"uno\r\ndos\r\n"_qs, 100), 2);
    // 250 characters without a blank are cut at 100, 100 and 50, which makes three lines.
    EXPECT_EQ(clsInformeBase::CalcularNumLineas(QString(250, u'a'), 100), 3);
    EXPECT_EQ(clsInformeBase::CalcularNumLineas(QString(), 100), 0);
}

// Built on Carpetas and not on Entorno: the reports print without the library being started.
class Informe : public Carpetas {
  protected:
    void SetUp() override {
        Carpetas::SetUp();
        // Selected after Carpetas::SetUp, which has set the folder the PDF files go to.
        ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    }
    clsInformeBase hojas(const QString& texto) {
        clsInformeBase i;
        i.m_Texto = texto;
        i.Orientacion = 1;
        i.strTitulo = u"Contestación a Requerimiento"_qs;
        i.strSubTitulo = u"Alegaciones: hojas adicionales"_qs;
        // Opens the header line that the four items below fill. A test reads it back as "NIF:
        // G76543214 - ASOCIACIÓN DE AMIGOS".
        i.AddLineaCabecera();
        i.AddItemCabecera(u"NIF: "_qs, 5);
        i.AddItemCabecera(kNifAsociacion, 10);
        i.AddItemCabecera(u" - "_qs, 3);
        i.AddItemCabecera(u"ASOCIACIÓN DE AMIGOS"_qs, 40);
        i.ModoTexto = true;
        return i;
    }
    // The pages of the only document printed.
    QStringList paginas() {
        const QStringList d = documentosPdf();
        EXPECT_EQ(d.size(), 1);
        // pdftotext ends each page with a form feed, so the split leaves an empty last part that
        // must be skipped for the size to be the number of pages.
        return d.isEmpty() ? QStringList() : textoPdf(d.last()).split(u'\f', Qt::SkipEmptyParts);
    }
};

TEST_F(Informe, AShortTextPrintsOnePageWithItsHeaderAndTheCastilianFooter) {
    const tessal_test::Hoy hoy;
    const QString linea = u"Se aportan los justificantes de las donaciones."_qs;
    clsInformeBase i = hojas(linea + u'\r');
    // Inicializar does the whole printing: the PDF is in the folder when it returns.
    i.Inicializar();
    const QStringList p = paginas();
    ASSERT_EQ(p.size(), 1);
    for (const QString& t : {u"Contestación a Requerimiento"_qs, u"Alegaciones: hojas adicionales"_qs,
                             u"NIF: G76543214 - ASOCIACIÓN DE AMIGOS"_qs, linea, u"Pág. 1 / 1"_qs})
        EXPECT_TRUE(p[0].simplified().contains(t)) << t.toStdString() << "\n" << p[0].toStdString();
    EXPECT_TRUE(hoy.en(p[0], u"dd/MM/yyyy"_qs));
    sinCajas();
}

TEST_F(Informe, ALongTextBreaksAtBlanksAndGoesOnOnANewPageWithItsHeader) {
    const tessal_test::Hoy hoy;
    QString texto;
    // Numbers padded to three digits keep one line's text from being found inside another's.
    for (int n = 1; n <= 70; ++n) texto += u"Línea %1 del texto.\r\n"_qs.arg(n, 3, 10, QChar(u'0'));
    QString palabras;
    // Each word takes ten characters with its blank, so palabra00 to palabra09 fill exactly 100
    // and the first break falls after palabra09. The 30 words make three lines, which with the 70
    // above give 73: 65 on the first page and 8 on the second.
    for (int n = 0; n < 30; ++n) palabras += u"palabra%1 "_qs.arg(n, 2, 10, QChar(u'0'));
    texto += palabras.trimmed();
    clsInformeBase i = hojas(texto);
    // The language changes the footer to "Orr." and the date to year first; the test above leaves
    // it unset and gets "Pág.".
    i.strIdioma = u"EUS"_qs;
    i.Inicializar();
    const QStringList p = paginas();
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].contains(u"Línea 065"_qs));
    EXPECT_FALSE(p[0].contains(u"Línea 066"_qs));
    EXPECT_TRUE(p[1].contains(u"Línea 066"_qs));
    EXPECT_TRUE(p[1].contains(u"Alegaciones: hojas adicionales"_qs)) << "the header again";
    EXPECT_TRUE(p[0].contains(u"Orr. 1 / 2"_qs));
    EXPECT_TRUE(p[1].contains(u"Orr. 2 / 2"_qs));
    EXPECT_TRUE(hoy.en(p[1], u"yyyy/MM/dd"_qs));
    // 300 characters of words: broken at the last blank within each 100.
    EXPECT_TRUE(p[1].contains(u"palabra09\n"_qs)) << p[1].toStdString();
    EXPECT_TRUE(p[1].contains(u"palabra29"_qs));
    sinCajas();
}

TEST_F(Informe, ATableTotalsItsColumnsAndCentresTheLiteral) {
    // Needed for the expected amounts, which have a point for thousands and a comma for decimals.
    const Regional regional(kEspañol);
    auto filas = std::make_shared<FilasInforme>();
    for (const auto& [nombre, importe] : {std::pair{u"UNO"_qs, 10.5}, std::pair{u"DOS"_qs, 20.25},
                                           std::pair{u"TRES"_qs, 1000.0}}) {
        auto f = std::make_shared<FilaInforme>();
        // The values go in the order of the AddCol calls below, the name first and then the
        // amount.
        f->add(plat::Value(nombre));
        f->add(plat::Value(plat::Amount::fromDouble(importe)));
        filas->add(f);
    }
    clsInformeBase i;
    i.strTitulo = u"Donativos"_qs;
    i.strSubTitulo = u"Resumen"_qs;
    i.Literal_Total = u"TOTAL"_qs;
    i.AddCol(u"Nombre"_qs, 20, kAlinIzquierda, kTipoTexto, 0, false);
    // The last argument asks for a total of this column: 10.5 + 20.25 + 1000 gives the 1.030,75
    // expected below.
    i.AddCol(u"Importe"_qs, 15, kAlinDerecha, kTipoDosDecimales, 0, true);
    i.setDatos(filas);
    i.Inicializar();
    const QStringList p = paginas();
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].contains(u"1.000,00"_qs));
    EXPECT_TRUE(p[0].contains(u"TOTAL"_qs));
    EXPECT_TRUE(p[0].contains(u"1.030,75"_qs));
    EXPECT_TRUE(p[0].contains(u"Pág. 1 / 1"_qs));
    EXPECT_EQ(i.Pos_Total, 1);

    clsInformeBase vacio;
    vacio.setDatos(std::make_shared<FilasInforme>());
    vacio.Inicializar();
    // The single file is the report printed above.
    EXPECT_EQ(documentosPdf().size(), 1) << "no rows print nothing";
    sinCajas();
}

}  // namespace
