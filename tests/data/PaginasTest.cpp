// The page definitions and their artwork, printed through the page printer
// with a value in every field and read back from the PDF with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>
#include <set>

#include "Ficheros.h"
#include "packaging/clsPDF.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "platform/jet/Jet.h"
#include "platform/printer/Picture.h"
#include "platform/printer/Printer.h"
#include "print_support/ClsProcesadorImpresion.h"
#include "support/TestSupport.h"

using namespace datos_test;
using plat::printer;

namespace {

// The drawable part of an A4 sheet, twips, and its margin in points.
constexpr double kAncho = 11426, kAlto = 16358, kMargen = 12;

// There are 20 twips to a point, and the PDF measures from the sheet's edge, so the margin is
// added after the division: x = 200 twips lands at 12 + 10 = 22 points. With kAlto the result is
// 829.9, the lowest point a value may reach.
double pt(double twips) {
    return kMargen + twips / 20;
}

struct Campo {
    QString pagina, tipo, alineacion, objeto, propiedad;
    int x = 0, y = 0, contador = 0, longitud = 0;
};

// The field lines of a page definition file, split as the page printer splits them.
std::vector<Campo> camposDe(const QString& fichero) {
    // Aggregate initialisation follows the member order of Campo, not the column order of the
    // line: the texts come first, then x from column 4, y from column 3, the counter from column 6
    // and the length from column 14. A new member or a changed order in the struct must be matched
    // here. A column that is no number becomes 0 through toInt.
    std::vector<Campo> r;
    QStringList lineas;
    EXPECT_TRUE(plat::readLines(fichero, &lineas, plat::LineEnds::CrLf));
    recordformat::clsProcesadorFicheros partidor;
    for (const QString& l : lineas) {
        recordformat::Valores it;
        partidor.booDescomponerRegistro(l, it, u"@"_qs, 25);
        // Lines of another kind are passed over by their first column, which is compared in
        // capitals, so "c" counts as well as "C".
        if (plat::upper(it.item(1).str()) != u"C"_qs) continue;
        r.push_back({it.item(2).str(), it.item(9).str(), it.item(10).str(), it.item(12).str(), it.item(13).str(),
                     it.item(4).str().toInt(), it.item(3).str().toInt(), it.item(6).str().toInt(),
                     it.item(14).str().toInt()});
    }
    return r;
}

// A value as long as its field, told apart by its counter.
QString muestra(const Campo& c) {
    // Counter 12 and length 5 give "12ABC"; counter 123 and length 2 give "12", since the final
    // cut also shortens the number. A field of one character gets "X" whatever its counter, so on
    // the page such fields are told apart by position alone. The text never holds a blank, so
    // pdftotext can return it as one word.
    if (c.longitud <= 1) return u"X"_qs;
    QString s = QString::number(c.contador);
    for (int i = 0; s.size() < c.longitud; ++i) s += QChar(u'A' + i % 26);
    return s.left(c.longitud);
}

// The fixture inherits the loaded dictionaries from Impresoras but loads them in SetUp, when rec
// already exists, so that messages shown while loading are recorded and can be printed with the
// failure.
class Paginas : public ::testing::Test, protected Impresoras {
  protected:
    void SetUp() override {
        ASSERT_TRUE(cargar()) << cajas(*rec).toStdString();
        plat::setPdfFolder(salida.path());
        ASSERT_TRUE(printer().select(plat::pdfPrinterName()));
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a fatal assertion has left the test halfway, so a
        // document may still be open here. It is dropped before the PDF folder is taken back,
        // because the printer object is shared beyond this fixture.
        printer().killDoc();
        plat::setPdfFolder(QString());
    }
    // One barcode block picture as the barcode generator makes it.
    QString bloque() {
        // The source text is 1200 bytes, letters first and digits after. The generator is kept in
        // a member and not in a local, so it outlives this call while the caller prints the
        // picture whose name is returned.
        const QString fuente = trabajo.write(u"fuente.txt"_qs, QByteArray(600, 'A') + QByteArray(600, '1'));
        pdf417 = std::make_unique<packaging::clsPDF>();
        pdf417->booBorrarBMPsCreados = true;
        pdf417->setIntNum_Maximo_Bloques(8);
        pdf417->setIntFormato(58);
        pdf417->setStrNF_Origen(fuente);
        EXPECT_TRUE(pdf417->booGenerar());
        return pdf417->strNF_Bloque(1);
    }
    // Prints every page of a definition file with a value in each field and
    // checks each value where its field says.
    void comprobar(const QString& definicion, const QString& imagenes, const std::shared_ptr<objects::clsgestorObjetos>& g,
                   const std::map<QString, std::set<QString>>& objetosDePagina, const QStringList& conCasillas) {
        print_support::ClsProcesadorImpresion proc;
        ASSERT_TRUE(proc.booCargar(definicion)) << cajas(*rec).toStdString();
        proc.setStrRutaArchivo(imagenes);
        ASSERT_TRUE(proc.booInicializarImpresora());
        // The definition is read twice, by the page printer under test and by camposDe. The second
        // reading, grouped by page, gives the expected values and positions independently of what
        // the printer loaded.
        std::map<QString, std::vector<Campo>> porPagina;
        for (const Campo& c : camposDe(definicion)) porPagina[c.pagina].push_back(c);
        std::set<QString> paginas;
        for (int i = 1; i <= proc.lngNumPaginas(); ++i) paginas.insert(proc.strCodigoPagina(static_cast<int16_t>(i)));
        std::set<QString> esperadas;
        for (const auto& [p, _] : objetosDePagina) esperadas.insert(p);
        // Comparing whole sets makes a page that is missing from the definition fail, and also a
        // page that was added there without telling the test which objects it may show.
        EXPECT_EQ(paginas, esperadas);
        // Every box of the printed form's objects is placed on a page.
        for (const QString& objeto : conCasillas)
            for (const QString& p : propiedades(*g, objeto)) {
                // A property without a positive box number has no box on the form and need not be
                // placed. For the others one field on one page is enough.
                if (g->lngPartida(objeto, p) <= 0) continue;
                bool puesta = false;
                for (const auto& [_, campos] : porPagina)
                    for (const Campo& c : campos) puesta |= c.objeto == objeto && c.propiedad == p;
                EXPECT_TRUE(puesta) << objeto.toStdString() << "." << p.toStdString();
            }
        // The barcode picture is generated once and used for all barcode fields of page 18203. A
        // definition without that page, such as the certificate's, skips the generator.
        const QString imagen = porPagina.count(u"18203"_qs) ? bloque() : QString();
        for (const auto& [pagina, campos] : porPagina) {
            recordformat::Valores valores;
            std::vector<QRectF> imagenesEnPagina;
            for (const Campo& c : campos) {
                // The field's value is the print text of the property it names.
                EXPECT_TRUE(objetosDePagina.at(pagina).count(c.objeto)) << pagina.toStdString() << " " << c.objeto.toStdString();
                EXPECT_TRUE(propiedades(*g, c.objeto).contains(c.propiedad)) << c.propiedad.toStdString();
                EXPECT_EQ(g->lngContador(c.objeto, c.propiedad), c.contador) << c.propiedad.toStdString();
                // The field is as wide as the property's longest print text:
                // an amount adds its decimal comma and a dot every three digits.
                const int n = g->lngNumero(c.objeto, c.propiedad);
                const bool importe = g->strTipoDato(c.objeto, c.propiedad) == u"IMPORTE"_qs;
                if (c.tipo != u"B"_qs) {
                    EXPECT_GE(c.longitud, importe ? n + 1 + (n - 3) / 3 : n) << c.propiedad.toStdString();
                }
                if (c.tipo == u"B"_qs) {
                    valores.add(plat::Value(imagen), u"K_"_qs + QString::number(c.contador));
                    const QSizeF s = plat::Picture::load(imagen).sizeTwips();
                    // The rectangle starts at the field's corner and takes the picture's own size,
                    // as the field gives none for it here. The 171 twips added below make the
                    // checks stricter: a picture that follows within that distance counts as
                    // overlapping. QRectF does not count edges that merely touch.
                    imagenesEnPagina.push_back(QRectF(c.x, c.y, s.width(), s.height() + 171));
                } else {
                    valores.add(plat::Value(muestra(c)), u"K_"_qs + QString::number(c.contador));
                }
            }
            // Barcode pictures lie inside the sheet and never over each other.
            for (size_t i = 0; i < imagenesEnPagina.size(); ++i) {
                EXPECT_LE(imagenesEnPagina[i].right(), kAncho) << pagina.toStdString() << " picture " << i + 1;
                EXPECT_LE(imagenesEnPagina[i].bottom(), kAlto) << pagina.toStdString() << " picture " << i + 1;
                for (size_t j = i + 1; j < imagenesEnPagina.size(); ++j)
                    EXPECT_FALSE(imagenesEnPagina[i].intersects(imagenesEnPagina[j])) << i + 1 << " and " << j + 1;
            }
            proc.ImprimirPagina(valores, pagina, u"Prueba"_qs, false);
            proc.FinalizarDocumento();
            // Each page is printed and finished as its own document, so the last output file holds
            // just the page whose fields are looked up below.
            const QString pdf = printer().lastOutputFile();
            ASSERT_FALSE(pdf.isEmpty()) << pagina.toStdString();
            ASSERT_TRUE(rec->shown.empty()) << pagina.toStdString() << ": " << cajas(*rec).toStdString();
            const std::vector<tessal_test::PalabraPdf> ps = tessal_test::palabras(pdf);
            for (const Campo& c : campos) {
                if (c.tipo == u"B"_qs) continue;
                const QString v = muestra(c);
                const tessal_test::PalabraPdf* hallada = nullptr;
                // A word matches only if text and place agree. For x = 200 and y = 400 it must
                // start between 20 and 24 points, with its top below 28 and its bottom above 45. A
                // value that was cut or split differs in text and is not found, which ends the
                // check at that field.
                for (const tessal_test::PalabraPdf& p : ps)
                    if (p.texto == v && std::abs(p.x0 - pt(c.x)) < 2 && p.y0 > pt(c.y) - 4 && p.y1 < pt(c.y + 260))
                        hallada = &p;
                ASSERT_NE(hallada, nullptr) << pagina.toStdString() << " " << c.propiedad.toStdString() << " '"
                                            << v.toStdString() << "'";
                // The search fixes the left edge only, so a value that starts in the right place
                // but runs off the sheet is caught by this comparison.
                EXPECT_LT(hallada->x1, pt(kAncho)) << c.propiedad.toStdString();
                EXPECT_LT(hallada->y1, pt(kAlto)) << c.propiedad.toStdString();
            }
        }
    }

    plat::ScopedRecordingMessages rec;
    tessal_test::TempFolder salida, trabajo;
    std::unique_ptr<packaging::clsPDF> pdf417;
};

}  // namespace

TEST_F(Paginas, EveryDeclarationPageFieldNamesItsPropertyAndPrintsItsValueInsideThePage) {
    const std::set<QString> declaracion = {u"DECLARANTE"_qs, u"DEC_182"_qs, u"PDF182"_qs, u"PRESENTADOR"_qs};
    // The map names the objects that a page's fields may use. An object listed but not used on a
    // page does not fail; a field naming an object outside its page's set does.
    comprobar(tirsel(u"DEF_IMP.TXT"_qs), tessal_test::stage(u"MODIMP/_WMF"_qs), tirsel_,
              {{u"18201"_qs, declaracion},
               {u"18203"_qs, declaracion},
               {u"18211"_qs, {u"PRESENTADOR"_qs, u"DEC_182"_qs}},
               {u"18205"_qs, {u"PRESENTADOR"_qs, u"OTROS"_qs}},
               {u"18206"_qs, {u"DECLARANTE"_qs, u"OTROS"_qs}},
               {u"18204"_qs, {u"INTERNET"_qs}}},
              {u"DEC_182"_qs});
}

TEST_F(Paginas, EveryCertificateFieldNamesItsPropertyAndPrintsItsValueInsideThePage) {
    comprobar(certel(u"DEF_IMP_DON.TXT"_qs), tessal_test::stage(u"MDON/_WMF"_qs), certel_,
              {{u"18201"_qs, {u"ENTIDAD"_qs, u"DEC182"_qs, u"DONANTE"_qs, u"DONATIVO"_qs, u"OTROS"_qs}}},
              {u"ENTIDAD"_qs, u"DEC182"_qs, u"DONANTE"_qs, u"DONATIVO"_qs, u"OTROS"_qs});
}

TEST(Laminas, EveryPagePictureIsAnSvgThatFitsTheSheet) {
    for (const QString& carpeta : {u"MODIMP/_WMF"_qs, u"MDON/_WMF"_qs}) {
        const QDir dir(tessal_test::stage(carpeta));
        const QStringList svgs = dir.entryList({u"*.SVG"_qs}, QDir::Files);
        EXPECT_FALSE(svgs.isEmpty()) << carpeta.toStdString();
        for (const QString& f : svgs) {
            const plat::Picture p = plat::Picture::load(dir.filePath(f));
            EXPECT_TRUE(p.isVector()) << f.toStdString();
            // The artwork must be as large as the drawable area that the field positions are
            // measured in, with 1 twip left for rounding.
            EXPECT_NEAR(p.sizeTwips().width(), kAncho, 1) << f.toStdString();
            EXPECT_NEAR(p.sizeTwips().height(), kAlto, 1) << f.toStdString();
        }
    }
}

// The tax concept that the main program offers its attached documents is printed whole on each of their pages.
TEST(Laminas, TheOfferedTaxConceptFitsEveryAttachedDocumentPage) {
    auto db = plat::jet::Database::open(tessal_test::stage(u"TessalR04.mdb"_qs), false, true);
    // The text is taken from the database and not copied into the test, so a longer wording there
    // is measured against the fields. Exactly one row must match, as row 0 is read below without a
    // further check.
    auto filas = db->openSnapshot(u"SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = 62"_qs);
    ASSERT_EQ(filas.recordCount(), 1);
    int campos = 0;
    for (const Campo& c : camposDe(tessal_test::stage(u"_AX/_PRN/DEF_IMP_AX.TXT"_qs))) {
        if (!c.propiedad.endsWith(u"_CONC_IMP"_qs)) continue;
        ++campos;
        for (int idioma = 0; idioma < 2; ++idioma) {
            const QString concepto = filas.at(0, idioma).toText();
            EXPECT_LE(concepto.size(), c.longitud) << c.propiedad.toStdString() << ": " << concepto.toStdString();
        }
    }
    // The fields are picked by the ending of their property name, so a renamed property would
    // silently leave the loop with less to check. The count prevents that; each of the six is
    // measured against both texts, 12 comparisons in all.
    EXPECT_EQ(campos, 6) << "answer, rectification and appeal, each in both languages";
}
