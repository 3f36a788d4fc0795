// The printed declaration list, read back from the PDF printer.
#include <gtest/gtest.h>

#include "platform/printer/Printer.h"
#include "submission/Entorno.h"
#include "submission/F_SELECCION.h"
#include "support/ConMensajes.h"

namespace {

using submission::clsVedIdesentacion;
using submission::F_SELECCION;
using submission_test::Entorno;

// Tests print through the PDF printer into a folder of their own and read the text back with
// pdftotext, so they check what reaches the paper and not what the window meant to send.
class ImprimirLista : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so without pdftotext a test fails at once with
        // a clear cause and does not compare an empty document.
        ASSERT_TRUE(tessal_test::toolInstalled(u"pdftotext"_qs));
        plat::setPdfFolder(pdf.path());
        ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    }
    // The folder setting belongs to the platform and outlives the fixture, while the temporary
    // folder goes with it; the reset keeps later tests from printing into a removed folder.
    void TearDown() override { plat::setPdfFolder(QString()); }

    // The non-empty lines of the printed document, blanks runs made one.
    QStringList imprimir(clsVedIdesentacion& g, int* paginas = nullptr) {
        F_SELECCION w;
        w.objVedIdesentacion = &g;
        w.Mostrar();
        w.ImprimirLista();
        w.Descargar();
        const QString fichero = plat::printer().lastOutputFile();
        EXPECT_FALSE(fichero.isEmpty());
        if (paginas) {
            const QString info = tessal_test::runTool(u"pdfinfo"_qs, {fichero});
            // "Pages:" is 6 characters long, so the number is what stands between i + 6 and the
            // end of that line. With i = 0 and the line break at 17, mid(6, 11) gives the padded
            // number, which trimmed() bares for toInt().
            const qsizetype i = info.indexOf(u"Pages:"_qs);
            *paginas = info.mid(i + 6, info.indexOf(u'\n', i) - i - 6).trimmed().toInt();
        }
        // The -layout option pads columns with blanks, which simplified() folds together. Column
        // widths are therefore checked through the dash rules and the line functions, not through
        // this text.
        QStringList out;
        for (const QString& l :
             tessal_test::runTool(u"pdftotext"_qs, {u"-layout"_qs, fichero, u"-"_qs}).split(u'\n'))
            if (!l.trimmed().isEmpty()) out << l.simplified();
        return out;
    }

    tessal_test::TempFolder pdf;
};

TEST_F(ImprimirLista, PrintsTitleHeadingEveryRowAndTheCount) {
    Entorno e;
    clsVedIdesentacion g;
    e.configurar(g);
    ASSERT_TRUE(g.booCargarConfiguracion(e.bdl));
    const QStringList l = imprimir(g);
    // Visible widths 9, 40, 20, 8, 15, 13, 10, 8: each column one blank wider, 5 blanks each side.
    const QString regla(5 + 10 + 41 + 21 + 9 + 16 + 14 + 11 + 9 + 5, u'-');
    // Comparing the whole list fixes the order as well: rows come by name, not by NIF. Empty cells
    // leave no trace after simplified(), so G87654321 goes straight from its 0 donors to
    // "Impresa". The rule adds up to 141 dashes.
    const QStringList esperadas = {
        regla,
        u"Relación de declaraciones del modelo 182"_qs,
        regla,
        u"NIF Nombre o razón social Provincia Donantes Importe Presentación Fecha Hora"_qs,
        regla,
        u"A12345674 ASOCIACIÓN CULTURAL AMIGOS DE LA MÚSICA ORVELDA 2 1.234,50 Sin presentar"_qs,
        u"B11111111 CLUB DEPORTIVO ZURALDE ORVELDA 1 50,00 Internet 10/01/2005 10:30:00"_qs,
        u"F33333333 COOPERATIVA ESKOLA ORVELDA 1 99,99 Impresa 10/01/2005 10:30:00"_qs,
        u"G87654321 FUNDACIÓN O'HARA MADRID 0 Impresa 10/01/2005 10:30:00"_qs,
        u"Q22222222 ORQUESTA DE SAN JUAN MALAGA 3 60,00 Sin presentar"_qs,
        regla,
        u"Número de declaraciones: 5"_qs,
        regla,
    };
    EXPECT_EQ(l, esperadas) << l.join(u'\n').toStdString();
    sinCajas();
}

TEST_F(ImprimirLista, ColumnsAreTheirLengthWideAndAnEmptyListPrintsItsFrame) {
    Entorno e(false);
    clsVedIdesentacion g;
    e.configurar(g);
    ASSERT_TRUE(g.booCargarConfiguracion(e.bdl));
    for (const auto& c : g.colCampos) c->booVisible = false;
    g.colCampos(u"NIF"_qs)->booVisible = true;
    g.colCampos(u"NOMBRE"_qs)->booVisible = true;
    g.colCampos(u"DES_DESTINO"_qs)->booVisible = true;
    // One less than the 13 characters of "Sin presentar", so the row below has to cut it to "Sin
    // presenta".
    g.colCampos(u"DES_DESTINO"_qs)->lngLongitud = 12;
    F_SELECCION w;
    w.objVedIdesentacion = &g;
    plat::Collection<QString> fila;
    fila.add(u"A12345674"_qs, u"NIF"_qs);
    fila.add(u"UNA ASOCIACIÓN CON UN NOMBRE QUE NO CABE EN SU COLUMNA"_qs, u"NOMBRE"_qs);
    fila.add(u"Sin presentar"_qs, u"DES_DESTINO_CAS"_qs);
    // A column takes one blank plus its length: 9, 40 and 12 give 10 + 41 + 13 = 64 characters.
    EXPECT_EQ(w.strLineaTitulos().size(), 10 + 41 + 13);
    EXPECT_EQ(w.strLineaDeclaracion(fila),
              u" A12345674 UNA ASOCIACIÓN CON UN NOMBRE QUE NO CABE Sin presenta"_qs);
    // A row without a field's column prints as its margin alone.
    fila.remove(u"NOMBRE"_qs);
    EXPECT_EQ(w.strLineaDeclaracion(fila), QString());
    // The failed lookup is reported in one box with an empty title.
    EXPECT_EQ(titulos(), QStringList{QString()});

    // The 64 characters of the line plus 5 on both sides. With no rows, the rule under the heading
    // and the one above the count meet.
    const QString regla(74, u'-');
    EXPECT_EQ(imprimir(g), (QStringList{regla, u"Relación de declaraciones del modelo 182"_qs, regla,
                                        u"NIF Nombre o razón social Presentación"_qs, regla, regla,
                                        u"Número de declaraciones: 0"_qs, regla}));
    sinCajas();
}

TEST_F(ImprimirLista, ALongListGoesOnOverPagesWithoutRepeatingItsHeading) {
    Entorno e(false);
    {
        auto db = plat::jet::Database::open(e.bd, false, false);
        for (int i = 1; i <= 130; ++i) {
            const QString nif = QStringLiteral("N%1").arg(i, 8, 10, QLatin1Char('0'));
            // Counting from 1001 to 1130 keeps four digits in the names, so their text order is
            // also their numeric order. With bare numbers "ENTIDAD 10" would sort before "ENTIDAD
            // 2" and the last row would not be number 130.
            db->execute(
                u"INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES (?1, ?2, 53, 'ORVELDA')"_qs,
                {{u"1"_qs, nif}, {u"2"_qs, u"ENTIDAD "_qs + QString::number(1000 + i)}});
            db->execute(u"INSERT INTO DECLARANTE (NIF) VALUES (?1)"_qs, {{u"1"_qs, nif}});
        }
    }
    clsVedIdesentacion g;
    e.configurar(g);
    ASSERT_TRUE(g.booCargarConfiguracion(e.bdl));
    int paginas = 0;
    const QStringList l = imprimir(g, &paginas);
    EXPECT_GE(paginas, 2);
    EXPECT_EQ(l.filter(u"Nombre o razón social"_qs).size(), 1);
    EXPECT_EQ(l.filter(u"ENTIDAD "_qs).size(), 130);
    // Read from the end, the lines are rule, count, rule and last row, hence the indexes 4 and 2
    // below. The size is asserted first because a shorter list would be indexed out of range.
    ASSERT_GE(l.size(), 4);
    EXPECT_TRUE(l[l.size() - 4].startsWith(u"N00000130 ENTIDAD 1130"_qs));
    EXPECT_EQ(l[l.size() - 2], u"Número de declaraciones: 130"_qs);
}

}  // namespace
