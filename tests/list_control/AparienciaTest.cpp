// The control's shape: the layout rules in twips, the buttons' slots, the
// language and the saved properties.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "Fixture.h"
#include "list_control/clsGridLista.h"
#include "screens/Controles.h"

namespace lista_test {
namespace {

using list_control::PropiedadesGuardadas;

// Exercises the list control's geometry, captions and saved properties by changing one setting at
// a time and reading back where the child widgets ended up. Most tests build a bare ctrlLista
// through Control, with no records, and compare rectangles in twips; the horizontal bar test needs
// real columns and takes its list from MundoLista. Expected places are mostly read from the
// control before the change, so the tests state relations between widgets rather than fixed
// coordinates. The last test sends properties through a PropiedadesGuardadas bag and into a second
// control.
struct Control {
    Control() : l(std::make_unique<ctrlLista>()) {}
    QRectF r(QWidget* w) const { return l->rectHijo(w); }
    // Declared before the control, so it is built first and destroyed last and covers the
    // control's constructor and destructor too.
    plat::ScopedRecordingMessages mensajes;
    std::unique_ptr<ctrlLista> l;
};

TEST(AparienciaLista, ASavedWidthMovesTheBarAndButtonsFromTheirDesignPlaces) {
    Control c;
    c.l->resize(screens::pixels(7245), screens::pixels(2970));
    PropiedadesGuardadas p;
    p.add(plat::Value(int32_t(6930)), QStringLiteral("WidthLista"));
    p.add(plat::Value(int32_t(3950)), QStringLiteral("HeightLista"));
    // The bag holds just two keys, so reading it must cope with every other property being absent.
    c.l->LeerPropiedades(p);
    EXPECT_EQ(c.l->WidthLista(), 6930);
    // The bar and the three buttons all move by the same 1395 twips. The bar lands on 6965, which
    // leaves 35 twips between it and the 6930 wide list.
    EXPECT_EQ(c.r(c.l->scbLista).left(), 5570 + 1395);
    EXPECT_EQ(c.r(c.l->cmdBuscar).left(), 4080 + 1395);
    EXPECT_EQ(c.r(c.l->cmdOrden).left(), 4597 + 1395);
    EXPECT_EQ(c.r(c.l->cmdImprimirLista).left(), 5115 + 1395);
    EXPECT_EQ(c.r(c.l->fraNumReg).width(), 6890);
    EXPECT_EQ(c.r(c.l->grdLista).width(), 6930);
    // With rows of 225 twips and 100 for the border, 17 rows take 3925 and fit in the saved 3950,
    // while 18 would need 4150.
    EXPECT_EQ(c.l->lngFilasVisibles(), 17);
    // Paging 17 rows: 19 grid rows, window rows 2 to 17, 3925 twips high.
    c.l->setRows(17);
    // Grid rows 0 to 18: the header, the 16 rows of the window (2 to 17), and rows 1 and 18 on
    // either side of it.
    EXPECT_EQ(c.l->grdLista->Rows(), 19);
    EXPECT_EQ(c.l->FirstRow(), 2);
    EXPECT_EQ(c.l->LastRow(), 17);
    // The height now comes from the rows, 17 * 225 + 100, and replaces the 3950 that was read from
    // the bag.
    EXPECT_EQ(c.l->HeightLista(), 3925);
    EXPECT_EQ(c.r(c.l->grdLista).height(), 3925);
    // The widget's own pixel height is checked apart from the rectangle in twips, because the two
    // could drift apart.
    EXPECT_EQ(c.l->grdLista->height(), screens::pixels(3925));
}

TEST(AparienciaLista, HidingTheSelectionStripRaisesTheCountFrameAndShrinksTheControl) {
    Control c;
    const double alto = c.l->lngAltoControl();
    // Taken while the strip is still shown, as the amount by which the control must shrink.
    const QRectF franja = c.r(c.l->grdSelec);
    c.l->setVisibleSel(false);
    EXPECT_EQ(c.l->lngAltoControl(), alto - franja.height());
    EXPECT_TRUE(c.l->grdSelec->isHidden());
    // The frame sits right under the list, which took the strip's room.
    EXPECT_EQ(c.r(c.l->fraNumReg).top(), c.r(c.l->grdLista).bottom() + 10);
    c.l->setVisibleSel(true);
    EXPECT_EQ(c.l->lngAltoControl(), alto);
    // With the strip back, the frame hangs from the strip and no longer from the list.
    // QRectF::bottom() is top plus height, so the gap is exactly 10.
    EXPECT_EQ(c.r(c.l->fraNumReg).top(), c.r(c.l->grdSelec).bottom() + 10);
    c.l->setVisibleNReg(false);
    // Hiding the count takes away its frame and 30 twips more. The frame's height is read after
    // hiding, so a hidden child must keep its rectangle.
    EXPECT_EQ(c.l->lngAltoControl(), alto - (c.r(c.l->fraNumReg).height() + 30));
}

TEST(AparienciaLista, VisibleButtonsArePackedToTheRight) {
    Control c;
    // The three slots from left to right. The rest of the test names places by the button that
    // first stood there.
    const double buscar = c.r(c.l->cmdBuscar).left(), ordenar = c.r(c.l->cmdOrden).left(),
                 imprimir = c.r(c.l->cmdImprimirLista).left();
    c.l->setVisibleImprimir(false);
    EXPECT_EQ(c.r(c.l->cmdBuscar).left(), ordenar);
    EXPECT_EQ(c.r(c.l->cmdOrden).left(), imprimir);
    EXPECT_TRUE(c.l->cmdImprimirLista->isHidden());
    c.l->setVisibleOrdenar(false);
    // With two buttons hidden, the search button moves two slots and takes the place of the print
    // button.
    EXPECT_EQ(c.r(c.l->cmdBuscar).left(), imprimir);
    c.l->setVisibleImprimir(true);
    // Print returns to its own slot while order is still hidden, so search steps back by one slot
    // only.
    EXPECT_EQ(c.r(c.l->cmdBuscar).left(), ordenar);
    EXPECT_EQ(c.r(c.l->cmdImprimirLista).left(), imprimir);
    c.l->setVisibleOrdenar(true);
    EXPECT_EQ(c.r(c.l->cmdBuscar).left(), buscar);
    // The search button only shows or hides; its slot stays empty.
    c.l->setVisibleBuscar(false);
    EXPECT_TRUE(c.l->cmdBuscar->isHidden());
    EXPECT_EQ(c.r(c.l->cmdOrden).left(), ordenar);
}

TEST(AparienciaLista, ColumnsWiderThanTheListGiveTheGridAHorizontalBar) {
    // Starts at column 1 because column 0 holds the hidden record number and has no part in the
    // total.
    auto anchoColumnas = [](ctrlLista* l) {
        int32_t total = 0;
        for (int c = 1; c < l->grdLista->Cols(); ++c) total += l->ColWidth(c);
        return total;
    };
    {
        MundoLista m(100);
        ctrlLista* l = m.crearLista();
        EXPECT_EQ(l->lngAnchoTotal(), anchoColumnas(l));
        EXPECT_LT(l->lngAnchoTotal(), l->WidthLista());
        EXPECT_EQ(l->ScrollBars(), 0);
        EXPECT_EQ(l->HeightLista(), 17 * 225 + 100);
    }
    MundoLista m(100);
    // Must run before the list is created, since the widths come from this table.
    m.ejecutarReferencia(QStringLiteral("UPDATE DefGListas SET dgAncho = 5000 WHERE dgOrigenDato = 'NOMBRE'"));
    ctrlLista* l = m.crearLista(false);
    // crearLista(false) does not load, so this is the height before the horizontal bar is known to
    // be needed.
    const double alto = screens::twips(l->height());
    l->CargarDatos();
    EXPECT_EQ(l->lngAnchoTotal(), anchoColumnas(l));
    EXPECT_GT(l->lngAnchoTotal(), l->WidthLista());
    EXPECT_EQ(l->ScrollBars(), 1);
    EXPECT_EQ(l->lngAltoControl(), alto + 200);
    l->CargarDatos();
    // The bar adds 200 twips to the list, 4125 instead of 3925. The second load must not add them
    // again.
    EXPECT_EQ(l->HeightLista(), 17 * 225 + 300);
    EXPECT_EQ(l->lngAltoControl(), alto + 200);
    // A column set to the width it has changes nothing.
    const int32_t ancho = l->ColWidth(2);
    l->setColWidth(2, ancho);
    EXPECT_EQ(l->ColWidth(2), ancho);
}

TEST(AparienciaLista, TheLanguageSwitchesTheCountCaptionAndUnknownCodesKeepIt) {
    Control c;
    EXPECT_EQ(c.l->lblNReg[0]->text(), u"Núm. Registros:");
    c.l->setIdioma(QStringLiteral("eus"));
    EXPECT_EQ(c.l->lblNReg[0]->text(), u"Erregistro kop.:");
    EXPECT_EQ(c.l->strSufijoIdioma(), u"EUS");
    c.l->setStrNumRegistros(QStringLiteral("Otro"));
    c.l->setIdioma(QStringLiteral("X"));
    EXPECT_EQ(c.l->lblNReg[0]->text(), u"Erregistro kop.:");
    // The unknown code is stored as the language even though the caption stays Basque.
    EXPECT_EQ(c.l->Idioma(), u"X");
    c.l->setIdioma(QStringLiteral("C"));
    EXPECT_EQ(c.l->intDesfaseIdioma(), 0);
    // The value label stands 50 twips right of the caption.
    EXPECT_EQ(c.r(c.l->lblNReg[1]).left(), c.r(c.l->lblNReg[0]).right() + 50);
}

TEST(AparienciaLista, OnlyPropertiesDifferentFromTheirDefaultsAreSaved) {
    Control c;
    PropiedadesGuardadas vacio;
    ctrlLista nuevo;
    nuevo.EscribirPropiedades(vacio);
    QStringList claves;
    // The bag counts from 1, so the loop includes count().
    for (int i = 1; i <= vacio.count(); ++i) claves << vacio.keyAt(i);
    // A new control lays itself out to its size, so only its sizes differ.
    EXPECT_FALSE(claves.contains(u"RowsHeight"_qs));
    EXPECT_FALSE(claves.contains(u"VisibleSel"_qs));
    c.l->setIndex(3);
    c.l->setVisibleSel(false);
    c.l->setRowsHeight(240);
    c.l->setBackColor(0x00FFFF);
    PropiedadesGuardadas p;
    c.l->EscribirPropiedades(p);
    // This key is written in lower case, unlike the other properties.
    EXPECT_EQ(p.item(QStringLiteral("index")).i32(), 3);
    EXPECT_FALSE(p.item(QStringLiteral("VisibleSel")).boolean());
    EXPECT_EQ(p.item(QStringLiteral("RowsHeight")).i32(), 240);
    // A fresh control, so the values checked below can only have come from the bag.
    ctrlLista leido;
    leido.LeerPropiedades(p);
    EXPECT_EQ(leido.Index(), 3);
    EXPECT_FALSE(leido.VisibleSel());
    EXPECT_EQ(leido.RowsHeight(), 240);
    EXPECT_EQ(leido.BackColor(), 0x00FFFFu);
    // The row height must reach the grid's rows as well as the property.
    EXPECT_EQ(leido.grdLista->RowHeight(2), 240);
}

}  // namespace
}  // namespace lista_test
