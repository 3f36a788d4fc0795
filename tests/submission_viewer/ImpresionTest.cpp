// The printout of the viewer window: how each field is written by its
// display kind, the header of a type's block, and the printed document read
// back with poppler's tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QTreeWidget>

#include "Entorno.h"
#include "Tirsel.h"
#include "platform/TextFile.h"
#include "platform/printer/PdfTools.h"
#include "platform/printer/Printer.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"
#include "submission_viewer/clsVisor.h"
#include "support/ConMensajes.h"

using submission_viewer::F_PANTALLA_VISOR;

namespace {

// Checks the printout at two levels. One test parses single lines with the viewer and compares the
// composed text blank by blank; the others load a file through the window, press print and read
// the PDF back as lines, text or word positions. PDFs go to a temporary folder of the fixture, and
// documentos() lists that folder, so a test learns what was printed by looking at it after the
// button. Each test initialises its viewer before composing a line or opening the window over it.
class Impresion : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        plat::setPdfFolder(pdf.path());
        // A fatal failure here keeps the test body from running, so nothing goes to another
        // printer that happened to be selected.
        ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
        // A known starting point: a print leaves the printer in landscape, so an orientation still
        // portrait shows that the button printed nothing.
        plat::printer().setOrientation(plat::prn::Portrait);
    }
    // The folder is a setting outside the fixture. It is taken back here because the temporary
    // folder is removed with the fixture's members, after this call.
    void TearDown() override { plat::setPdfFolder(QString()); }
    // The documents printed since the test began.
    QStringList documentos() const {
        QStringList d;
        // Sorted by file name, not by time of printing; a test that takes the last entry as the
        // newest depends on names that sort in printing order.
        for (const QString& f : QDir(pdf.path()).entryList({u"*.pdf"_qs}, QDir::Files, QDir::Name))
            d << pdf.file(f);
        return d;
    }
    visor_test::Entorno entorno;
    tessal_test::TempFolder pdf;
};

TEST_F(Impresion, EachFieldIsWrittenByItsFirstDisplayKind) {
    // The lengths add up to 66 positions, the type letter included. IO and OI carry the same two
    // kinds in opposite order, to show that the first one decides how a record's value is written;
    // codigo_izq is in small letters and still has to work as a kind.
    const QString formatos = entorno.escribir(u"F.TXT"_qs, {
        u"P|-|TIPO|TXT|1|P|S|Tipo|S|||"_qs,
        u"P|-|IMP|NUM|12| | |Importe| |||IMPORTE"_qs,
        u"P|-|NUM|NUM|5| | |Numero| |||NUMERO"_qs,
        u"P|-|CERO|NUM|5| | |Cero| |||NUMERO_CERO"_qs,
        u"P|-|DER|NUM|5| | |Derecha| |||CODIGO_DER"_qs,
        u"P|-|IZQ|NUM|5| | |Izquierda| |||codigo_izq"_qs,
        u"P|-|IO|NUM|12| | |Importe oculto| |||IMPORTE, OCULTO"_qs,
        u"P|-|OI|NUM|12| | |Oculto importe| |||OCULTO,IMPORTE"_qs,
        u"P|-|FIL|TXT|3| | |Relleno| |||FILLER"_qs,
        u"P|-|TXT|TXT|6| | |Texto| |||"_qs,
    });
    auto v = entorno.visor(formatos, entorno.baseDatos(std::vector<visor_test::Tipo>{
                                         {u"P"_qs, u"RAIZ"_qs, u"RAIZ"_qs, u"N"_qs, u"TXT"_qs, u"P"_qs, u"P"_qs}}));
    ASSERT_TRUE(v->booInicializar());
    // The window is built directly, not through ventana(), since composing a line needs only the
    // viewer. It gets a plain pointer, so the viewer is declared first and outlives it.
    F_PANTALLA_VISOR w;
    w.objVisor = v.get();
    recordformat::Valores definiciones;
    v->ZavEzaheros->ObtenerDatosFormato(u"P"_qs, definiciones);
    // Parses a line into values and composes them with the same definitions as the header. The
    // check inside is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    auto componer = [&](const QString& linea) {
        recordformat::Valores valores;
        EXPECT_TRUE(v->ZavEzaheros->booFTO_CamposValoresCOL(linea, valores, u"P"_qs));
        return w.strComponerRegistro(&valores, definiciones);
    };
    // One blank closes a field's column, so a field written empty still leaves its blank. In the
    // header both IO and OI are empty, though in the records IO shows its amount: there the first
    // kind counts.
    const QString b(u' ');
    // Header: descriptions cut or filled to the width; hidden and filler fields empty.
    EXPECT_EQ(w.strComponerRegistro(nullptr, definiciones),
              u"T "_qs + u"Importe"_qs.leftJustified(17) + b + u"Numer Cero  Derec Izqui "_qs + b + b + b +
                  u"Texto  "_qs);
    struct Caso {
        QString linea, esperado;
    };
    // Fields in definition order: IMP, NUM, CERO, DER, IZQ, IO, OI, FIL, TXT.
    auto linea = [](const QStringList& campos) { return u"P"_qs + campos.join(QString()); };
    // The last two digits of an amount are its decimals: 000000012345 gives 123,45 and all zeros
    // give 17 blanks. A zero NUMERO is blank where NUMERO_CERO writes 0. CODIGO_DER keeps 00042 as
    // it is, while codigo_izq moves the digits to the left and fills with zeros, 42000. The last
    // case passes eleven characters to the six of TXT, and the rest is dropped.
    const std::vector<Caso> casos = {
        {linea({u"000000012345"_qs, u"00000"_qs, u"00000"_qs, u"00042"_qs, u"00042"_qs, u"000000000150"_qs,
                u"000000000150"_qs, u"   "_qs, u"HOLA  "_qs}),
         u"P "_qs + u"123,45"_qs.rightJustified(17) + b + u"          0 00042 42000 "_qs +
             u"1,50"_qs.rightJustified(17) + b + b + b + u"HOLA   "_qs},
        {linea({u"000000000000"_qs, u"00012"_qs, u"00007"_qs, u"12345"_qs, u"00001"_qs, u"000000000000"_qs,
                u"000000000000"_qs, u"abc"_qs, u"ADIOS "_qs}),
         u"P "_qs + QString(17, u' ') + b + u"   12     7 12345 10000 "_qs + QString(17, u' ') + b + b + b +
             u"ADIOS  "_qs},
        {linea({u"000123456789"_qs, u"00000"_qs, u"00000"_qs, u"99999"_qs, u"00000"_qs, u"000000123456"_qs,
                u"000000000000"_qs, u"   "_qs, u"TEXTO LARGO"_qs}),
         u"P "_qs + u"1.234.567,89"_qs.rightJustified(17) + b + u"          0 99999 00000 "_qs +
             u"1.234,56"_qs.rightJustified(17) + b + b + b + u"TEXTO  "_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        EXPECT_EQ(componer(c.linea), c.esperado) << "[" << componer(c.linea).toStdString() << "]\n[" << c.esperado.toStdString() << "]";
    }
    sinCajas();
    // Room for the separators of an amount, asked of its kind in capitals.
    struct Ancho {
        QString atributos;
        int longitud, ancho;
    };
    // IMPORTE anywhere in the list adds five positions, 12 to 17 and 13 to 18, even behind OCULTO.
    // In small letters, or with no kind at all, the length stays as it is.
    for (const Ancho& a : {Ancho{u"IMPORTE"_qs, 12, 17}, Ancho{u"OCULTO,IMPORTE"_qs, 13, 18},
                           Ancho{u"importe"_qs, 12, 12}, Ancho{QString(), 9, 9}})
        EXPECT_EQ(F_PANTALLA_VISOR::lngLongitudCampo(a.atributos, a.longitud), a.ancho) << a.atributos.toStdString();
}

// Presses print twice on the same window, first with no file loaded and then with one, so the
// first press proves that an empty tree leaves neither a document nor a change of orientation.
TEST_F(Impresion, EachTypeBlockHasItsHeaderAndAnEmptyTreePrintsNothing) {
    auto v = entorno.visor(entorno.escribir(u"F.TXT"_qs, visor_test::formatosABC()),
                           entorno.baseDatos(visor_test::tiposABC()));
    ASSERT_TRUE(v->booInicializar());
    auto w = visor_test::ventana(*v);
    w->cmd_Click(F_PANTALLA_VISOR::kImprimir);
    EXPECT_TRUE(documentos().isEmpty());
    EXPECT_EQ(plat::printer().orientation(), plat::prn::Portrait);

    // The X line makes no node, so BDOS and BTRES stay in one block under a single header; the
    // second A record opens a new one. The underline is as long as the header without its trailing
    // blanks: eight dashes for B, although its name column is ten wide.
    visor_test::buscar(*w, entorno.escribir(u"datos.txt"_qs, {u"AUNO       001"_qs, u"BDOS"_qs, u"XNO LISTADO"_qs,
                                                             u"BTRES"_qs, u"ACUATRO    010"_qs}));
    w->cmd_Click(F_PANTALLA_VISOR::kImprimir);
    sinCajas();
    ASSERT_EQ(documentos().size(), 1);
    EXPECT_EQ(plat::printer().orientation(), plat::prn::Landscape);
    EXPECT_EQ(printer_test::pdfLines(documentos()[0]),
              (QStringList{u"T Nombre     Num"_qs, u"----------------"_qs, u"A UNO          1"_qs,
                           u"T Nombre"_qs, u"--------"_qs, u"B DOS"_qs, u"B TRES"_qs,
                           u"T Nombre     Num"_qs, u"----------------"_qs, u"A CUATRO      10"_qs}));
}

TEST_F(Impresion, ALineWiderThanTheSheetBreaksBetweenFieldsAlikeInHeaderUnderlineAndRecords) {
    // Fifteen fields of 20 characters: 316 characters, more than a landscape line holds at 5 points.
    QStringList formatos = {u"P|-|TIPO|TXT|1|P|S|Tipo|S|||"_qs};
    QString registro = u"P"_qs;
    for (int i = 1; i <= 15; ++i) {
        const QString n = u"%1"_qs.arg(i, 2, 10, QLatin1Char('0'));
        // The last field is called TXT because the type's row in the database names that field.
        // The total is 1 for the type plus 15 times 21, a blank and 20 characters, which makes
        // 316.
        formatos << u"P|-|"_qs + (i == 15 ? u"TXT"_qs : u"C"_qs + n) + u"|TXT|20| | |Campo"_qs + n + u"| |||"_qs;
        registro += (u"VALOR"_qs + n).leftJustified(20);
    }
    auto v = entorno.visor(entorno.escribir(u"F.TXT"_qs, formatos),
                           entorno.baseDatos(std::vector<visor_test::Tipo>{
                               {u"P"_qs, u"RAIZ"_qs, u"RAIZ"_qs, u"N"_qs, u"TXT"_qs, u"P"_qs, u"P"_qs}}));
    ASSERT_TRUE(v->booInicializar());
    auto w = visor_test::ventana(*v);
    visor_test::buscar(*w, entorno.escribir(u"datos.txt"_qs, {registro}));
    w->cmd_Click(F_PANTALLA_VISOR::kImprimir);
    sinCajas();
    ASSERT_EQ(documentos().size(), 1);
    const QStringList lineas = printer_test::pdfLines(documentos()[0]);
    // Header, underline and record each over the same number of lines.
    ASSERT_EQ(lineas.size() % 3, 0) << lineas.join(u'\n').toStdString();
    const qsizetype n = lineas.size() / 3;
    ASSERT_GE(n, 2) << lineas.join(u'\n').toStdString();
    int campos = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QString cabecera = lineas[i], raya = lineas[n + i], datos = lineas[2 * n + i];
        SCOPED_TRACE(cabecera.toStdString());
        // No field name or value is cut: every word is whole.
        for (const QString& palabra : cabecera.split(u' ', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(palabra == u"T" || (palabra.startsWith(u"Campo"_qs) && palabra.size() == 7)) << palabra.toStdString();
            // Counted over all the pieces, so that a field lost at a break is noticed as well as
            // one that is cut.
            if (palabra != u"T") ++campos;
        }
        for (const QString& palabra : datos.split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(palabra == u"P" || (palabra.startsWith(u"VALOR"_qs) && palabra.size() == 7)) << palabra.toStdString();
        // The underline's piece stands under its header's piece.
        EXPECT_EQ(raya, QString(raya.size(), u'-'));
        EXPECT_GE(raya.size(), cabecera.trimmed().size());
    }
    EXPECT_EQ(campos, 15);
}

TEST_F(Impresion, APrintedDisketteFileIsReadBackWithEveryRecordAndItsAmounts) {
    tirsel_test::Carpeta c;
    const tirsel_test::Ejecucion e = tirsel_test::ejecutar(
        c, c.escribirParametros(c.escribirDatos(c.lineas(tirsel_test::colectiva())),
                                {{u"COPIASINTERESADO"_qs, u"0"_qs}}));
    ASSERT_EQ(e.estado, 0);
    const QStringList volumenes = tirsel_test::volumenes(c);
    ASSERT_EQ(volumenes.size(), 1);
    auto v = entorno.visor();
    ASSERT_TRUE(v->booInicializar());
    auto w = visor_test::ventana(*v);
    visor_test::buscar(*w, volumenes[0]);
    ASSERT_EQ(w->Arbol()->topLevelItemCount(), 1);
    // Documents already in the folder are counted first, so the check holds whatever the run above
    // printed there.
    const QStringList antes = documentos();
    w->cmd_Click(F_PANTALLA_VISOR::kImprimir);
    sinCajas();
    const QStringList despues = documentos();
    ASSERT_EQ(despues.size(), antes.size() + 1);
    const QString texto = printer_test::pdfText(despues.back());
    // Amounts in euros with their separators, codes with their zeros, the seal at
    // the end of the declarant's 300 positions.
    for (const QString& t : {u"ASESORIA FISCAL NORTE SL"_qs, u"100,00"_qs, u"25,50"_qs, u"0,75"_qs, u"25,00"_qs,
                             u"53004"_qs, u"11111111H"_qs, u"33333333P"_qs, u"PRESIDENTE"_qs})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString();
    QStringList disco;
    ASSERT_TRUE(plat::readLines(volumenes[0], &disco));
    // The seal is read from the volume itself, at the place the definitions give for record type
    // 1, so the expected text follows the data of the run.
    const QString sello = c.formatos().strFTO_ExtraerCampo(disco[1], u"SELLO"_qs, QString(), 0, u"1"_qs);
    // A blank seal would trim to an empty string, which count() finds at every position, and the
    // count below would prove nothing.
    ASSERT_FALSE(sello.trimmed().isEmpty());
    EXPECT_EQ(texto.count(sello.trimmed()), 3) << sello.toStdString();
    // The donors' names sit 24 characters further right than the presenter's: 20
    // more characters of fields before them and the four blanks of type 2, at
    // 0.6 × 5 points a character.
    const auto palabras = tessal_test::palabras(despues.back());
    QList<double> donantes;
    // Below any position on the page, so a presenter's name that was not found stops the test
    // before the distances are compared.
    double presentador = -1;
    for (const auto& p : palabras) {
        if (p.texto == u"GARCIA"_qs) donantes << p.x0;
        if (p.texto == u"ASESORIA"_qs) presentador = p.x0;
    }
    ASSERT_EQ(donantes.size(), 3);
    ASSERT_GE(presentador, 0);
    // 24 characters at 3 points are 72 points. The half point allowed is a sixth of a character,
    // so a shift of a single character fails.
    for (double x : donantes) EXPECT_NEAR(x - presentador, 24 * 3.0, 0.5);
    // A header per block: presenter, declarant, its two donors, declarant, donor.
    EXPECT_EQ(texto.count(u"Apellidos y nombre o razón social"_qs), 5);
}

}  // namespace
