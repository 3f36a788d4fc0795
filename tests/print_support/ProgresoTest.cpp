#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/Messages.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/frmProgreso.h"

using namespace print_support;
using plat::Amount;

namespace {

// Centred over the bar as drawn, which stops at its box's inner edge.
double izquierdaCentrada(const frmProgreso& f) {
    return f.dblAnchoBarraVisible() / 2 + 60 - twips(f.lblPorcentajeProgreso->width()) / 2;
}

}  // namespace

TEST(GestorProgreso, TheBarCarriesThePercentage) {
    clsGestorProgreso g;
    const frmProgreso& f = g.ventana();
    struct Caso {
        int escrito;
        double ancho;
        int leido;
        QString texto;  // empty: hidden
    };
    const Caso casos[] = {
        {0, 0, 0, QString()},          {5, 249.75, 5, u"5%"_qs},     {6, 299.7, 6, u"6%"_qs},
        {42, 2097.9, 42, u"42%"_qs},   {100, 4995, 100, u"100%"_qs}, {150, 4995, 100, u"100%"_qs},
        {1000, 4995, 100, u"100%"_qs}, {99, 4945.05, 99, u"99%"_qs},
    };
    for (const Caso& c : casos) {
        g.setCurProgreso(Amount::fromUnits(c.escrito));
        EXPECT_DOUBLE_EQ(f.dblAnchoBarra(), c.ancho) << c.escrito;
        EXPECT_EQ(g.curProgreso(), Amount::fromUnits(c.leido)) << c.escrito;
        if (c.texto.isEmpty()) {
            EXPECT_TRUE(f.lblProgreso->isHidden());
            EXPECT_TRUE(f.lblPorcentajeProgreso->isHidden());
            EXPECT_DOUBLE_EQ(f.dblIzquierdaPorcentaje(), 60);
            continue;
        }
        EXPECT_FALSE(f.lblProgreso->isHidden()) << c.escrito;
        EXPECT_FALSE(f.lblPorcentajeProgreso->isHidden()) << c.escrito;
        EXPECT_EQ(f.lblPorcentajeProgreso->text(), c.texto);
        const bool azul = f.lblPorcentajeProgreso->palette().color(QPalette::Window) == QColor(0, 0, 255);
        if (c.escrito < 6) {
            EXPECT_FALSE(azul);
            // just past the bar's end: a thin bar cannot hold it
            EXPECT_DOUBLE_EQ(f.dblIzquierdaPorcentaje(), 60 + f.dblAnchoBarraVisible() + 30);
        } else {
            EXPECT_TRUE(azul);
            EXPECT_DOUBLE_EQ(f.dblIzquierdaPorcentaje(), izquierdaCentrada(f)) << c.escrito;
        }
    }
    // callers advance by reading, adding and writing
    g.setCurProgreso(Amount::fromUnits(42));
    g.setCurProgreso(g.curProgreso() + Amount::fromUnits(3));
    EXPECT_EQ(g.curProgreso(), Amount::fromUnits(45));
    EXPECT_EQ(f.lblPorcentajeProgreso->text(), u"45%"_qs);
}

TEST(GestorProgreso, TheLanguageSetBeforeTheLoadChoosesTheCancelCaption) {
    struct Caso {
        bool fijar;
        QString idioma;
        QString texto;
    };
    const Caso casos[] = {{true, u"c "_qs, u"&Cancelar"_qs},
                          {true, u"E"_qs, u"&Ezeztatu"_qs},
                          {false, QString(), u"&Ezeztatu"_qs}};
    for (const Caso& c : casos) {
        clsGestorProgreso g;
        if (c.fijar) g.setStrIdioma(c.idioma);
        g.setStrTituloProceso(u"Impresión"_qs);
        EXPECT_EQ(g.ventana().cmdCancelar->text(), c.texto);
        EXPECT_EQ(g.ventana().windowTitle(), u"Impresión"_qs);  // the load ran first
        g.setStrIdioma(u"C"_qs);
        g.setStrProcesoEnCurso(u"paso"_qs);
        EXPECT_EQ(g.ventana().cmdCancelar->text(), c.texto);  // too late
        EXPECT_FALSE(g.ventana().isVisible());                // loading never shows
    }
}

TEST(GestorProgreso, CancellingAsksAndOnlyYesMarksIt) {
    plat::ScopedRecordingMessages rec;
    clsGestorProgreso g;
    g.setStrTituloProceso(u"Tirsel"_qs);
    g.setStrMensajeCancelacion(u"¿Cancelar?"_qs);
    g.setStrProcesoGeneral(u"general"_qs);
    EXPECT_EQ(g.ventana().lblProcesoGeneral->text(), u"general"_qs);
    g.Mostrar();
    EXPECT_TRUE(g.ventana().isVisible());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    rec->scriptAnswer(plat::mb::No);
    g.ventana().cmdCancelar->click();
    EXPECT_FALSE(g.booCancelado());
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].text, u"¿Cancelar?"_qs);
    EXPECT_EQ(rec->shown[0].title, u"Tirsel"_qs);
    EXPECT_EQ(rec->shown[0].style, plat::mb::YesNo | plat::mb::Question);

    rec->scriptAnswer(plat::mb::No);
    g.ventana().close();  // the close box
    EXPECT_TRUE(g.ventana().isVisible());
    EXPECT_FALSE(g.booCancelado());

    rec->scriptAnswer(plat::mb::Yes);
    g.ventana().cmdCancelar->click();
    EXPECT_TRUE(g.booCancelado());
    EXPECT_TRUE(g.ventana().isVisible());

    rec->scriptAnswer(plat::mb::Yes);
    g.ventana().close();
    EXPECT_FALSE(g.ventana().isVisible());
    EXPECT_TRUE(g.booCancelado());
    EXPECT_EQ(rec->shown.size(), 4u);
}

TEST(GestorProgreso, EndingTheObjectClosesWithoutAskingAndRestoresThePointer) {
    plat::ScopedRecordingMessages rec;
    {
        clsGestorProgreso g;
        g.Mostrar();
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(rec->shown.empty());
    clsGestorProgreso nuevo;
    EXPECT_EQ(nuevo.ventana().strMensajeCancelacion, u"¿Está Vd. seguro que desea cancelar el proceso?"_qs);
    EXPECT_FALSE(nuevo.booCancelado());
}
