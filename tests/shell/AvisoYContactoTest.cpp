// The start-up notice and the help-desk contact window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/Ejercicio.h"
#include "screens/Controles.h"
#include "shell/F_ATTCON.h"
#include "shell/F_ESCUDO.h"
#include "screens/F_INICIO.h"
#include "shell/Globales.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "support/ConMensajes.h"
#include "support/Look.h"

namespace {

// Gives a marker text when the control is missing or is no QLabel, so a comparison fails with a
// readable value instead of a null dereference.
QString texto(QWidget& v, const char* nombre, int indice) {
    auto* l = qobject_cast<QLabel*>(screens::buscarControl(&v, QString::fromLatin1(nombre), indice));
    return l ? l->text() : u"(no existe)"_qs;
}

TEST(AvisoDeInicio, ShowsItsTextsOverTheArtworkAndClosesWithItsButton) {
    // Declared first, so the program folder outlives both windows.
    shell_test::CarpetaPrograma carpeta;
    shell::F_ESCUDO aviso;
    aviso.show();
    QApplication::processEvents();
    // Nobody set the properties: the creation texts, placeholders included.
    EXPECT_EQ(texto(aviso, "lblTitulo", 0), u"Ereduaren Descripzioa - XXX");
    EXPECT_EQ(texto(aviso, "lblTitulo", 1), u"Descripción Modelo - XXX");
    EXPECT_TRUE(texto(aviso, "lblMsg", 2).endsWith(u"- Modelo ...."_qs));
    EXPECT_TRUE(texto(aviso, "lblMsg", 3).startsWith(u"Conviene señalar"_qs));
    auto* dibujo = qobject_cast<QLabel*>(screens::buscarControl(&aviso, u"Picture1"_qs, -1));
    ASSERT_NE(dibujo, nullptr);
    EXPECT_FALSE(dibujo->pixmap().isNull());
    aviso.close();

    // A second window, with its properties set before show(). Index 0 of lblTitulo and lblMsg
    // holds the Basque text, lblMsg 2 the Spanish one.
    shell::F_ESCUDO puesto;
    puesto.strTituloCas = u"I.R.P.F. - Declaración Informativa de Donaciones"_qs;
    puesto.strTituloEus = u"P.F.E.Z. - Dohaintza informazio aitorpena"_qs;
    puesto.strMsgCas1 = u"Este programa ha sido elaborado con la finalidad de facilitarle la confección de su "
                        u"declaración del I.R.P.F.- Declaración Informativa de Donaciones"_qs;
    puesto.strMsgEus1 = u"Programa hau, P.F.E.Z.- Dohaintza informazio aitorpena egitea errazteko asmoz egina "
                        u"izan da"_qs;
    puesto.show();
    QApplication::processEvents();
    EXPECT_EQ(texto(puesto, "lblTitulo", 0), puesto.strTituloEus);
    EXPECT_EQ(texto(puesto, "lblMsg", 0), puesto.strMsgEus1);
    EXPECT_EQ(texto(puesto, "lblMsg", 2), puesto.strMsgCas1);
    // Taken before the click, which closes the window.
    tessal_test::saveScreenshot(&puesto, u"F_ESCUDO"_qs);
    auto* boton = qobject_cast<QPushButton*>(screens::buscarControl(&puesto, u"cmd"_qs, -1));
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->isDefault());
    // Press and release are delivered before mouseClick returns, so the result can be checked at
    // once.
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_FALSE(puesto.isVisible());
    // Accepted shows that the button accepted the dialog; a plain close() would leave Rejected.
    EXPECT_EQ(puesto.result(), QDialog::Accepted);
}

TEST(VentanaDeInicio, TheStartUpWindowShowsTheArtworkUnderItsTexts) {
    shell_test::CarpetaPrograma carpeta;
    screens::F_INICIO inicio;
    inicio.strAplicacion = shell::Tessal_MAIN::kTituloPrograma + u"\r\n\r\n"_qs + shell::Tessal_MAIN::kModelo + u"\r\n"_qs;
    inicio.strEjercicio = common::kTextoEjercicio;
    shell::Tessal_MAIN::PonerDibujoInicio(inicio);
    inicio.show();
    // Given without dots, and on a window already shown; strTextoMensaje() must return it with "
    // ..." added.
    inicio.setStrMensaje(u"Cargando el gestor de pantallas"_qs);
    auto* dibujo = inicio.findChild<QLabel*>(u"Image1"_qs);
    ASSERT_NE(dibujo, nullptr);
    EXPECT_FALSE(dibujo->pixmap().isNull());
    EXPECT_EQ(inicio.strTextoMensaje(), u"Cargando el gestor de pantallas ...");
    // The window as the program shows it before any language is chosen.
    tessal_test::expectCaptionsFit(&inicio, u"C"_qs);
    tessal_test::saveScreenshot(&inicio, u"F_INICIO"_qs);
}

class Contacto : public tessal_test::ConMensajes {
  protected:
    // The load took place while the fixture was constructed, so its outcome is asserted here,
    // where a fatal failure stops the test body; the recorded boxes help explain it.
    void SetUp() override { ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString(); }
    // Lbl 1 loses its definition row in the database copy, so the test can check that its text
    // stays "#".
    shell_test::Globales g{[](shell_test::CarpetaPrograma& c) {
        c.ejecutar(u"TessalR04.mdb"_qs,
                   u"DELETE FROM DEFINICIONES_PAN WHERE PANTALLA = 'F_ATTCON' AND CONTROL = 'Lbl' AND INDICE = 1"_qs);
    }};
};

// Runs the full layout first and the short one second, and the order matters: the first pass
// measures the row step and the top row, and the second is held to them.
TEST_F(Contacto, TheFridayRowsGiveWayInTheMondayToFridayMode) {
    struct Fila {
        int lbl;
        int dat;
    };
    // Office hours, telephone and e-mail of each block, top to bottom.
    const std::vector<std::vector<Fila>> lv = {{{5, 0}, {2, 2}, {3, 3}}, {{9, 4}, {11, 6}, {10, 7}}};
    // Has two rows more than the short list, {6, 1} and {8, 5}, each the second of its block.
    const std::vector<std::vector<Fila>> todas = {{{5, 0}, {6, 1}, {2, 2}, {3, 3}},
                                                  {{9, 4}, {8, 5}, {11, 6}, {10, 7}}};
    // Zero stands for not yet measured. The first step taken is Lbl 6 minus Lbl 5; in the short
    // mode Lbl 2 must follow Lbl 5 by that same distance, which shows that it moved up.
    int paso = 0, primera = 0;  // the full layout's row step and first row, which the short one keeps
    for (bool modoLV : {false, true}) {
        SCOPED_TRACE(modoLV);
        shell::F_ATTCON v;
        v.strIdioma = u"E"_qs;
        v.booModoLV = modoLV;
        v.show();
        QApplication::processEvents();
        QList<const QWidget*> vistos;
        // Less than any y from 0 up, so the first comparison passes. It is not reset between
        // blocks, so the second block must start under the first.
        int anterior = -1;
        for (const auto& bloque : modoLV ? lv : todas) {
            for (std::size_t i = 0; i < bloque.size(); ++i) {
                QLabel *l = v.Lbl(bloque[i].lbl), *d = v.LblDat(bloque[i].dat);
                EXPECT_TRUE(l->isVisible()) << "Lbl " << bloque[i].lbl;
                EXPECT_TRUE(d->isVisible()) << "LblDat " << bloque[i].dat;
                EXPECT_EQ(d->y(), l->y()) << "a caption and its value on one line, Lbl " << bloque[i].lbl;
                EXPECT_GT(l->y(), anterior) << "rows in reading order, Lbl " << bloque[i].lbl;
                // Steps are compared inside a block only; the distance between blocks, from Lbl 3
                // to Lbl 9, may differ.
                if (i > 0) {
                    const int step = l->y() - v.Lbl(bloque[i - 1].lbl)->y();
                    if (paso == 0) paso = step;
                    EXPECT_EQ(step, paso) << "no gap where a row gave way, Lbl " << bloque[i].lbl;
                }
                anterior = l->y();
                vistos << l << d;
            }
        }
        if (primera == 0) primera = v.Lbl(5)->y();
        EXPECT_EQ(v.Lbl(5)->y(), primera) << "the first block stays where it was";
        tessal_test::expectInsideAndApart(&v, vistos);
        // The captions and values of the two Friday rows: visible in the full layout, hidden in
        // the short one.
        for (QLabel* l : {v.Lbl(6), v.Lbl(8), v.LblDat(1), v.LblDat(5)}) EXPECT_EQ(l->isVisible(), !modoLV);
        EXPECT_EQ(v.windowTitle(), u"Kontsultetarako arreta");
        EXPECT_EQ(v.Lbl(3)->text(), u"Posta elektronikoa:");
        EXPECT_EQ(v.LblDat(3)->text(), u"kontsultak182@orveldia.example");
        // A label without a row keeps its design text.
        EXPECT_EQ(v.Lbl(1)->text(), u"#");
        tessal_test::expectCaptionsFit(&v, u"E"_qs);
        if (modoLV) tessal_test::saveScreenshot(&v, u"F_ATTCON_cargada_E"_qs);
    }
    sinCajas();
}

}  // namespace
