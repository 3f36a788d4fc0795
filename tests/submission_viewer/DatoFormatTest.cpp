// The field grid of one record: a row per field with its description, the
// characters cut for it and its text; hidden and filler fields; the total;
// both languages; a record that no format identifies.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>

#include "Entorno.h"
#include "screens/clsFlexGrid.h"
#include "submission_viewer/F_DatoFormat.h"
#include "submission_viewer/clsVisor.h"
#include "support/ConMensajes.h"
#include "support/Look.h"

using submission_viewer::F_DatoFormat;

namespace {

class DatoFormat : public tessal_test::ConMensajes {
  protected:
    // Format Q: its type and 39 fields of 30 characters; the fifth hidden,
    // the sixth filler.
    void SetUp() override {
        QStringList l{u"Q|-|TIPO|TXT|1|Q|S|Tipo de registro|S|||"_qs};
        for (int i = 1; i <= 39; ++i)
            l << u"Q|-|F%1|TXT|30| | |Campo %1| |||%2"_qs.arg(i).arg(i == 5 ? u"OCULTO"_qs : i == 6 ? u"FILLER"_qs : QString());
        formatos = entorno.escribir(u"F.TXT"_qs, l);
        bd = entorno.baseDatos(std::vector<visor_test::Tipo>{
            {u"Q"_qs, u"RAIZ"_qs, u"RAIZ"_qs, u"N"_qs, u"F1"_qs, u"Registro Q"_qs, u"Q erregistroa"_qs}});
        registro = u"Q"_qs;
        for (int i = 1; i <= 39; ++i)
            registro += (i == 6 ? QString() : u"VALOR %1"_qs.arg(i)).leftJustified(30);
    }
    std::unique_ptr<F_DatoFormat> ventana(submission_viewer::clsVisor& v, const QString& linea) {
        auto f = std::make_unique<F_DatoFormat>();
        f->objVisor = &v;
        f->strNombre = u"Registro Q: VALOR 1"_qs;
        f->strRegistro = linea;
        f->Form_Load();
        return f;
    }
    visor_test::Entorno entorno;
    QString formatos, bd, registro;
};

TEST_F(DatoFormat, EveryFieldIsARowAndTheFirstIsSelected) {
    auto v = entorno.visor(formatos, bd);
    ASSERT_TRUE(v->booInicializar());
    auto f = ventana(*v, registro);
    sinCajas();
    const screens::clsFlexGrid& g = *f->GridValorCampo();
    EXPECT_EQ(f->windowTitle(), u"Campos del registro Registro Q: VALOR 1"_qs);
    ASSERT_EQ(g.Rows(), 41);
    EXPECT_EQ((QStringList{g.TextMatrix(0, 0), g.TextMatrix(0, 1), g.TextMatrix(0, 2)}),
              (QStringList{u"Campo"_qs, u"Longitud"_qs, u"Valor"_qs}));
    // In twips, to the pixel.
    EXPECT_NEAR(g.ColWidth(0), 1600, 15);
    EXPECT_NEAR(g.ColWidth(1), 1600, 15);
    EXPECT_NEAR(g.ColWidth(2), 20100, 15);
    EXPECT_EQ((std::vector<int>{g.ColAlignment(0), g.ColAlignment(1), g.ColAlignment(2)}), (std::vector<int>{1, 3, 1}));
    struct Fila {
        int fila;
        QString descripcion, longitud, valor;
    };
    for (const Fila& r : {Fila{1, u"Tipo de registro"_qs, u"1"_qs, u"Q"_qs},
                          Fila{2, u"Campo 1"_qs, u"30"_qs, u"VALOR 1"_qs.leftJustified(30)},
                          // Hidden: no description nor text, but its length.
                          Fila{6, QString(), u"30"_qs, QString()},
                          // Filler: listed with its blanks.
                          Fila{7, u"Campo 6"_qs, u"30"_qs, QString(30, u' ')},
                          Fila{40, u"Campo 39"_qs, u"30"_qs, u"VALOR 39"_qs.leftJustified(30)}}) {
        SCOPED_TRACE(r.fila);
        EXPECT_EQ(g.TextMatrix(r.fila, 0), r.descripcion);
        EXPECT_EQ(g.TextMatrix(r.fila, 1), r.longitud);
        EXPECT_EQ(g.TextMatrix(r.fila, 2), r.valor);
    }
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.RowSel(), 1);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColSel(), 2);
    EXPECT_EQ(g.TopRow(), 1);
    // Every defined length counts, the hidden one too; grouped by thousands.
    EXPECT_EQ(f->lblLongitud()->text(), u"Longitud de los campos: 1.171 Caracteres."_qs);
    tessal_test::expectCaptionsFit(f.get(), u"C"_qs);
    f->show();
    tessal_test::saveScreenshot(f.get(), u"F_DatoFormat_C"_qs);
}

TEST_F(DatoFormat, TheFieldColumnHoldsTheLongestFieldName) {
    const QString largo = u"Teléfono de la persona de contacto"_qs;
    auto v = entorno.visor(
        entorno.escribir(u"G.TXT"_qs, {u"Q|-|TIPO|TXT|1|Q|S|Tipo de registro|S|||"_qs, u"Q|-|F1|TXT|9| | |%1| |||"_qs.arg(largo)}),
        bd);
    ASSERT_TRUE(v->booInicializar());
    auto f = ventana(*v, u"Q945123456"_qs);
    sinCajas();
    const screens::clsFlexGrid& g = *f->GridValorCampo();
    ASSERT_EQ(g.TextMatrix(2, 0), largo);
    // The text and the cell's margins on both sides.
    const int margen = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    EXPECT_GE(g.columnWidth(0), QFontMetricsF(g.font()).horizontalAdvance(largo) + 2 * margen);
    EXPECT_NEAR(g.ColWidth(1), 1600, 15);
}

TEST_F(DatoFormat, InBasqueAndForARecordNoFormatIdentifies) {
    auto v = entorno.visor(formatos, bd, u"E"_qs);
    ASSERT_TRUE(v->booInicializar());
    auto f = ventana(*v, registro);
    sinCajas();
    const screens::clsFlexGrid& g = *f->GridValorCampo();
    EXPECT_EQ((QStringList{g.TextMatrix(0, 0), g.TextMatrix(0, 1), g.TextMatrix(0, 2)}),
              (QStringList{u"Eremua"_qs, u"Luzera"_qs, u"Balioa"_qs}));
    EXPECT_EQ(f->lblLongitud()->text(), u"Eremuen luzera: 1.171 Karaktere."_qs);
    EXPECT_EQ(f->windowTitle(), u"Erregistroaren eremuak Registro Q: VALOR 1"_qs);
    tessal_test::expectCaptionsFit(f.get(), u"E"_qs);
    f->show();
    tessal_test::saveScreenshot(f.get(), u"F_DatoFormat_E"_qs);

    // The engine says it knows no such record; the grid stays as designed: two
    // empty rows, no headers.
    auto nada = ventana(*v, u"ZNADA"_qs);
    EXPECT_EQ(cajas(), QStringList{u"Obtener Datos Formato: Subíndice fuera del intervalo"_qs});
    const screens::clsFlexGrid& n = *nada->GridValorCampo();
    EXPECT_EQ(n.Rows(), 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < n.Cols(); ++c) EXPECT_TRUE(n.TextMatrix(r, c).isEmpty());
    EXPECT_EQ(nada->lblLongitud()->text(), u"Eremuen luzera: "_qs);
    sinCajas();
}

}  // namespace
