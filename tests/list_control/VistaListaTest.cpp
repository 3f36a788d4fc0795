// The list and its windows as a user sees them, in both languages: every
// caption fits its control, and a screenshot of each is kept.
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "Fixture.h"
#include "list_control/clsGridLista.h"
#include "list_control/frmListaBuscar.h"
#include "list_control/frmListaOrdenar.h"
#include "support/Look.h"

namespace lista_test {
namespace {

TEST(VistaLista, ThePagedUnpagedAndGreyedList) {
    // The two language codes; captions differ in length between them, so each window is measured
    // in both.
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        // 100 records need paging, 5 fit in one page, and 0 gives the greyed list.
        for (int filas : {100, 5, 0}) {
            SCOPED_TRACE(filas);
            MundoLista m(filas, idioma);
            // A fixed size set before the list is created, so caption widths and screenshots do
            // not depend on a default window size.
            m.ventana->resize(560, 420);
            m.crearLista();
            m.ventana->show();
            // Waits until the window is really on screen; measured or captured earlier, its layout
            // might not be finished.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m.ventana.get()));
            tessal_test::expectCaptionsFit(m.ventana.get(), idioma);
            EXPECT_FALSE(tessal_test::saveScreenshot(m.ventana.get(),
                                                     u"ctrlLista_%1_%2"_qs.arg(idioma).arg(filas)).isEmpty());
        }
    }
}

TEST(VistaLista, TheSearchAndOrderWindows) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        MundoLista m(5, idioma);
        ctrlLista* l = m.crearLista();
        list_control::frmListaBuscar b;
        // The fields, the language and the text are set before show(), as the list itself would
        // hand them over.
        b.colCampos = l->Definicion();
        b.intIdioma = static_cast<int16_t>(l->intDesfaseIdioma());
        b.strTextoBusqueda = u"nombre"_qs;
        b.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&b));
        tessal_test::expectCaptionsFit(&b, idioma);
        EXPECT_FALSE(tessal_test::saveScreenshot(&b, u"frmListaBuscar_"_qs + idioma).isEmpty());
        QStringList modos;
        // Collects the search modes in combo order, so the comparison below checks their sequence
        // as well as their wording.
        for (int i = 0; i < b.cboBuscar[1]->count(); ++i) modos << b.cboBuscar[1]->itemText(i);
        const QStringList esperados =
            idioma == u"C" ? QStringList{u"Cualquier parte del campo"_qs, u"Hacer coincidir todo el campo"_qs,
                                         u"Comienzo del campo"_qs}
                           : QStringList{u"Eremuaren edozein zatia"_qs, u"Eremu guztia berdina izan behar da"_qs,
                                         u"Eremuaren hasiera"_qs};
        EXPECT_EQ(modos, esperados);
        list_control::frmListaOrdenar o;
        o.colDefinicion = l->Definicion();
        o.intIdioma = static_cast<int16_t>(l->intDesfaseIdioma());
        // Fills the dialog's own collection with the columns visible in the grid. It must come
        // before show(), since the available list is built from it.
        l->booObtenerCamposVisibles(l->grdLista, *o.CamposOrdenables);
        o.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&o));
        // Moves the second available field across, so that both lists have content, and a mark,
        // when the captions are checked and the picture is taken.
        o.lvOrden_OLEDragDrop(o.lvCampos->topLevelItem(1)->text(0), QPoint());
        tessal_test::expectCaptionsFit(&o, idioma);
        EXPECT_FALSE(tessal_test::saveScreenshot(&o, u"frmListaOrdenar_"_qs + idioma).isEmpty());
    }
}

}  // namespace
}  // namespace lista_test
