// The sort-order dialog working on the manager's order.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "submission/Entorno.h"
#include "submission/F_ORDEN.h"
#include "support/ConMensajes.h"
#include "support/Look.h"

namespace {

using submission::clsVedIdesentacion;
using submission::F_ORDEN;

// Texts come in row order, so comparing the result checks the order of a list as well as its
// contents.
QStringList textos(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// The environment has no declarations, since the dialog works on the fields and the order that the
// configuration supplies. It is declared before the manager and so outlives it.
class Orden : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        e.configurar(g);
        ASSERT_TRUE(g.booCargarConfiguracion(e.bdl));
    }
    submission_test::Entorno e{false};
    clsVedIdesentacion g;
};

TEST_F(Orden, MovesFieldsBetweenTheListsAndChangesTheOrderAtOnce) {
    // A field in the order that may not be chosen: shown, removable, never offered.
    g.colOrden.add(g.colCampos(u"FECHA"_qs), u"FECHA"_qs);
    // The dialog edits the manager's own order: a click shows in g.colOrden while the window is
    // still open, with no step that confirms it.
    F_ORDEN d;
    d.objVedIdesentacion = &g;
    d.show();
    EXPECT_EQ(d.windowTitle(), u"Ordenación de la lista"_qs);
    EXPECT_EQ(d.lbl(0)->text(), u"Campos disponibles"_qs);
    EXPECT_EQ(textos(d.lst(1)),
              (QStringList{u"Nombre o razón social"_qs, u"NIF"_qs, u"Fecha de presentación"_qs}));
    const QStringList disponibles = {u"Provincia"_qs, u"Número de donantes"_qs,
                                     u"Importe de los donativos"_qs, u"Presentación"_qs};
    EXPECT_EQ(textos(d.lst(0)), disponibles);
    EXPECT_FALSE(d.booDatosModificados);

    // ">" without a selected entry changes nothing.
    d.lst(0)->clearSelection();
    d.cmd(0)->click();
    EXPECT_FALSE(d.booDatosModificados);

    d.cmd(3)->click();  // "<<"
    EXPECT_TRUE(g.colOrden.isEmpty());
    EXPECT_TRUE(d.booDatosModificados);
    // The available list follows the order of the fields, not that of removal: NIF stands before
    // the name although the name came first in the sort order.
    EXPECT_EQ(textos(d.lst(0)), (QStringList{u"NIF"_qs, u"Nombre o razón social"_qs} + disponibles));
    EXPECT_FALSE(textos(d.lst(0)).contains(u"Fecha de presentación"_qs));

    d.cmd(1)->click();  // ">>": every orderable field in the fields' order
    EXPECT_EQ(g.colOrden.keys(), (QStringList{u"NIF"_qs, u"NOMBRE"_qs, u"PROVINCIA"_qs, u"NUM_DONANTES"_qs,
                                              u"IMPORTE"_qs, u"DES_DESTINO"_qs}));
    EXPECT_EQ(d.lst(0)->count(), 0);
    // The earlier clicks have set the flag, so it is cleared by hand to show that a ">>" with
    // nothing to add leaves it alone.
    d.booDatosModificados = false;
    d.cmd(1)->click();  // nothing left to add
    EXPECT_FALSE(d.booDatosModificados);

    // "<" removes the selected entry of the order.
    d.lst(1)->setCurrentRow(1);
    d.cmd(2)->click();
    EXPECT_EQ(g.colOrden.keys(), (QStringList{u"NIF"_qs, u"PROVINCIA"_qs, u"NUM_DONANTES"_qs, u"IMPORTE"_qs,
                                              u"DES_DESTINO"_qs}));
    EXPECT_EQ(textos(d.lst(0)), QStringList{u"Nombre o razón social"_qs});
    d.lst(0)->setCurrentRow(0);
    d.cmd(0)->click();
    // A field put back goes to the end, so NOMBRE moves from second place to last. The order's
    // text below uses the titles of the fields, not their keys.
    EXPECT_EQ(g.colOrden.keys().last(), u"NOMBRE"_qs);
    EXPECT_EQ(
        g.strListaOrdenacion(),
        u"NIF, Provincia, Número de donantes, Importe de los donativos, Presentación, Nombre o razón social"_qs);
    d.cmdSalir()->click();
    EXPECT_FALSE(d.isVisible());
    sinCajas();
}

TEST_F(Orden, LooksRightInBothLanguages) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        clsVedIdesentacion h;
        e.configurar(h, idioma);
        // Set after configurar() and before the load, so the load already works with this path.
        h.strFicConfiguracion = e.copia.path() + u"/orden.ini"_qs;
        ASSERT_TRUE(h.booCargarConfiguracion(e.bdl));
        F_ORDEN d;
        d.objVedIdesentacion = &h;
        d.show();
        d.lst(0)->setCurrentRow(1);
        tessal_test::expectCaptionsFit(&d, idioma);
        tessal_test::saveScreenshot(&d, u"F_ORDEN_"_qs + idioma);
        // Widened, both lists share the room and the exit button keeps to the corner.
        d.resize(d.width() + 100, d.height() + 40);
        EXPECT_EQ(d.lst(0)->width(), d.lst(1)->width());
        // One pixel of tolerance allows for rounding when the layout shares out the width.
        EXPECT_NEAR(d.cmdSalir()->geometry().right(), d.lst(1)->geometry().right(), 1);
        d.cmdSalir()->click();
    }
    sinCajas();
}

}  // namespace
