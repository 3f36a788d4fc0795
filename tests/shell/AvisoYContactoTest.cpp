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

QString texto(QWidget& v, const char* nombre, int indice) {
    auto* l = qobject_cast<QLabel*>(screens::buscarControl(&v, QString::fromLatin1(nombre), indice));
    return l ? l->text() : u"(no existe)"_qs;
}

TEST(AvisoDeInicio, ShowsItsTextsOverTheArtworkAndClosesWithItsButton) {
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
    tessal_test::saveScreenshot(&puesto, u"F_ESCUDO_aviso"_qs);
    auto* boton = qobject_cast<QPushButton*>(screens::buscarControl(&puesto, u"cmd"_qs, -1));
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->isDefault());
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_FALSE(puesto.isVisible());
    EXPECT_EQ(puesto.result(), QDialog::Accepted);
}

TEST(VentanaDeInicio, TheStartUpWindowShowsTheArtworkUnderItsTexts) {
    shell_test::CarpetaPrograma carpeta;
    screens::F_INICIO inicio;
    inicio.strAplicacion = shell::Tessal_MAIN::kTituloPrograma + u"\r\n\r\n"_qs + shell::Tessal_MAIN::kModelo + u"\r\n"_qs;
    inicio.strEjercicio = common::kTextoEjercicio;
    shell::Tessal_MAIN::PonerDibujoInicio(inicio);
    inicio.show();
    inicio.setStrMensaje(u"Cargando el gestor de pantallas"_qs);
    auto* dibujo = inicio.findChild<QLabel*>(u"Image1"_qs);
    ASSERT_NE(dibujo, nullptr);
    EXPECT_FALSE(dibujo->pixmap().isNull());
    EXPECT_EQ(inicio.strTextoMensaje(), u"Cargando el gestor de pantallas ...");
    tessal_test::saveScreenshot(&inicio, u"F_INICIO_arranque"_qs);
}

class Contacto : public tessal_test::ConMensajes {
  protected:
    void SetUp() override { ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString(); }
    shell_test::Globales g{[](shell_test::CarpetaPrograma& c) {
        c.ejecutar(u"TessalR04.mdb"_qs,
                   u"DELETE FROM DEFINICIONES_PAN WHERE PANTALLA = 'F_ATTCON' AND CONTROL = 'Lbl' AND INDICE = 1"_qs);
    }};
};

TEST_F(Contacto, TheFridayRowsGiveWayInTheMondayToFridayMode) {
    struct Fila {
        int lbl;
        int dat;
        int top;  // twips
    };
    // Office hours, telephone and e-mail of each block, with no gap.
    const Fila lv[] = {{5, 0, 1290}, {2, 2, 1560}, {3, 3, 1830}, {9, 4, 2850}, {11, 6, 3120}, {10, 7, 3390}};
    const Fila todas[] = {{5, 0, 1290}, {6, 1, 1560}, {2, 2, 1830}, {3, 3, 2100},
                          {9, 4, 2850}, {8, 5, 3120}, {11, 6, 3390}, {10, 7, 3660}};
    for (bool modoLV : {true, false}) {
        SCOPED_TRACE(modoLV);
        shell::F_ATTCON v;
        v.strIdioma = u"E"_qs;
        v.booModoLV = modoLV;
        v.show();
        QApplication::processEvents();
        for (const Fila& f : modoLV ? std::vector<Fila>(std::begin(lv), std::end(lv))
                                    : std::vector<Fila>(std::begin(todas), std::end(todas))) {
            EXPECT_TRUE(v.Lbl(f.lbl)->isVisible()) << f.lbl;
            EXPECT_EQ(v.Lbl(f.lbl)->y(), screens::pixels(f.top)) << "Lbl " << f.lbl;
            EXPECT_EQ(v.LblDat(f.dat)->y(), screens::pixels(f.top)) << "LblDat " << f.dat;
        }
        for (QLabel* l : {v.Lbl(6), v.Lbl(8), v.LblDat(1), v.LblDat(5)}) EXPECT_EQ(l->isVisible(), !modoLV);
        EXPECT_EQ(v.windowTitle(), u"Kontsultetarako arreta");
        EXPECT_EQ(v.Lbl(3)->text(), u"Posta elektronikoa:");
        EXPECT_EQ(v.LblDat(3)->text(), u"kontsultak182@orveldia.example");
        // A label without a row keeps its design text.
        EXPECT_EQ(v.Lbl(1)->text(), u"#");
        if (modoLV) {
            tessal_test::expectCaptionsFit(&v, u"E"_qs);
            tessal_test::saveScreenshot(&v, u"F_ATTCON_cargada_E"_qs);
        }
    }
    sinCajas();
}

}  // namespace
