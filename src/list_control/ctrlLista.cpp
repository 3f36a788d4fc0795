// The list's shape: child controls, appearance properties, the layout rules,
// the language and the saved properties.
#include "list_control/ctrlLista.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>

#include "dialogs/Iconos.h"
#include "list_control/basLista.h"
#include "list_control/IconosLista.h"
#include "list_control/TextosLista.h"
#include "list_control/clsGridLista.h"
#include "list_control/frmListaBuscar.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"

namespace list_control {

namespace {

// The width in twips that a label's text takes, rounded up to whole pixels:
// a width rounded down would cut its last letter.
double lngAnchoRotulo(const QLabel* p_Etiqueta) {
    const QFontMetricsF fm(p_Etiqueta->font());
    return screens::twips(static_cast<int>(std::ceil(fm.horizontalAdvance(p_Etiqueta->text()))));
}

// Design size of the control and the places of its children, in twips.
constexpr double kAnchoDiseno = 5835, kAltoDiseno = 2970;

// With the ColorSistema bit set, the low byte picks a role from the application's present palette,
// and an index not listed gives the window colour. Otherwise red is in the lowest byte: 0x00FF8000
// becomes red 0, green 128, blue 255.
QColor colorOle(uint32_t c) {
    if (c & ColorSistema) {
        const QPalette p = QApplication::palette();
        switch (c & 0xFF) {
            case 5: return p.color(QPalette::Base);
            case 8: return p.color(QPalette::Text);
            case 13: return p.color(QPalette::Highlight);
            case 14: return p.color(QPalette::HighlightedText);
            case 15: return p.color(QPalette::Button);
            case 18: return p.color(QPalette::ButtonText);
            default: return p.color(QPalette::Window);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Converts a saved value to a whole number. True becomes -1 rather than 1, and a type not listed
// throws a type mismatch.
int32_t entero(const plat::Value& v) {
    switch (v.type()) {
        case plat::VType::Integer: return v.i16();
        case plat::VType::Long: return v.i32();
        case plat::VType::Double: return plat::roundToLong(v.dbl());
        case plat::VType::Boolean: return v.boolean() ? -1 : 0;
        case plat::VType::String: return plat::roundToLong(plat::leadingNumber(v.str()));
        default: throw plat::err::fault(plat::err::TypeMismatch);
    }
}

// Text is compared without outer blanks or letter case, in English and Spanish; any other value
// counts as true when its number is not 0.
bool logico(const plat::Value& v) {
    if (v.is(plat::VType::Boolean)) return v.boolean();
    if (v.is(plat::VType::String)) {
        const QString t = plat::upper(plat::trimBlanks(v.str()));
        if (t == u"TRUE" || t == u"VERDADERO") return true;
        if (t == u"FALSE" || t == u"FALSO") return false;
    }
    return entero(v) != 0;
}

}  // namespace

// The order of the steps matters: children are created and their twip rectangles recorded, all are
// placed, the button positions are stored, the defaults are applied, and the signals are connected
// last. Connecting earlier would let the defaults' own changes to rows, columns and scroll bar
// reach the handlers of a half-built control.
ctrlLista::ctrlLista(QWidget* parent) : QWidget(parent) {
    m_colClaves = std::make_shared<plat::Collection<QString>>();
    m_colElementoSeleccionado = std::make_shared<ElementoLista>();
    m_colElementoAnterior = std::make_shared<ElementoLista>();
    m_colElementoSiguiente = std::make_shared<ElementoLista>();

    auto boton = [&](const char* nombre, const QIcon& icono, double left) {
        auto* b = new QPushButton(this);
        screens::nombrar(b, QLatin1String(nombre));
        b->setIcon(icono);
        b->setFocusPolicy(Qt::TabFocus);
        // Only recorded here; the loop further down places every child at once.
        m_Geometria[b] = QRectF(left, 15, 405, 315);
        return b;
    };
    cmdBuscar = boton("cmdBuscar", iconoBuscar(), 4080);
    cmdOrden = boton("cmdOrden", iconoOrdenar(), 4597);
    cmdImprimirLista = boton("cmdImprimirLista", dialogs::iconoImpresora(), 5115);

    grdLista = new clsGridLista(this);
    screens::nombrar(grdLista, QStringLiteral("grdLista"));
    m_Geometria[grdLista] = QRectF(45, 330, 5535, 1725);

    scbLista = new QScrollBar(Qt::Vertical, this);
    screens::nombrar(scbLista, QStringLiteral("scbLista"));
    scbLista->setRange(0, 0);
    m_Geometria[scbLista] = QRectF(5570, 315, 240, 1725);

    grdSelec = new clsGridLista(this);
    screens::nombrar(grdSelec, QStringLiteral("grdSelec"));
    // The strip is a single row without header, scroll bars, focus or highlight; setCols and
    // setColWidth keep its columns in step with the list's.
    grdSelec->setFixedRows(0);
    grdSelec->setRows(1);
    grdSelec->setScrollBars(0);
    grdSelec->setFocusPolicy(Qt::NoFocus);
    grdSelec->setHighLight(0);
    m_Geometria[grdSelec] = QRectF(45, 2085, 5535, 405);

    fraNumReg = new QGroupBox(this);
    screens::nombrar(fraNumReg, QStringLiteral("fraNumReg"));
    m_Geometria[fraNumReg] = QRectF(60, 2500, 5535, 400);
    for (int i = 0; i < 2; ++i) {
        lblNReg[i] = new QLabel(fraNumReg);
        screens::nombrar(lblNReg[i], QStringLiteral("lblNReg"), i);
        QFont f = lblNReg[i]->font();
        f.setBold(true);
        lblNReg[i]->setFont(f);
    }
    // The labels are children of the frame, so these positions count from the frame's corner. The
    // width of 0 is replaced as soon as the text is set.
    m_Geometria[lblNReg[0]] = QRectF(75, 165, 0, 195);
    m_Geometria[lblNReg[1]] = QRectF(1605, 165, 1155, 195);
    lblNReg[0]->setText(strTextoLista(101));
    // Measured after both the bold font and the text are set, since the width depends on the two.
    m_Geometria[lblNReg[0]].setWidth(lngAnchoRotulo(lblNReg[0]));

    m_dblAncho = kAnchoDiseno;
    m_dblAlto = kAltoDiseno;
    QWidget::resize(screens::pixels(m_dblAncho), screens::pixels(m_dblAlto));
    for (auto& [w, r] : m_Geometria) aplicar(const_cast<QWidget*>(w));

    // Has to come before the defaults: setWidthLista shifts these stored positions and
    // ColocarBotones reads them.
    GuardarPosicionBotones();
    InicializarPropiedades();
    // The container's first resize.
    RedimensionarLista(true);

    connect(cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    connect(cmdOrden, &QPushButton::clicked, this, [this] { cmdOrden_Click(); });
    connect(cmdImprimirLista, &QPushButton::clicked, this, [this] { cmdImprimirLista_Click(); });
    connect(scbLista, &QScrollBar::valueChanged, this, [this] { scbLista_Change(); });
    connect(grdLista, &clsGridLista::MouseUp, this, &ctrlLista::MouseUp);
    connect(grdLista, &clsGridLista::MouseMove, this, &ctrlLista::MouseMove);
    connect(grdLista, &clsGridLista::MouseDown, this, &ctrlLista::MouseDown);
    connect(grdLista, &clsGridLista::KeyPress, this, &ctrlLista::KeyPress);
    connect(grdLista, &clsGridLista::KeyDown, this, &ctrlLista::KeyDown);
    connect(grdLista, &clsGridLista::KeyUp, this, &ctrlLista::grdLista_KeyUp);
    connect(grdLista, &screens::clsFlexGrid::DblClick, this, &ctrlLista::DblClick);
    connect(grdLista, &clsGridLista::Click, this, [this] { grdLista_Click(); });
    connect(grdLista, &clsGridLista::RowColChange, this, [this] { grdLista_RowColChange(); });
    connect(grdLista, &screens::clsFlexGrid::SelChange, this, [this] { grdLista_SelChange(); });
    connect(grdLista, &clsGridLista::Scroll, this, [this] { grdLista_Scroll(); });
    connect(grdLista, &clsGridLista::Rueda, this, [this](int pasos) { grdLista_Rueda(pasos); });
}

ctrlLista::~ctrlLista() {
    // Terminar is run here only when the control has not been marked as finished before.
    if (!m_booTerminado) Terminar();
    if (m_frmBuscar) delete m_frmBuscar.data();
}

// ---- Geometry in twips ----

QRectF ctrlLista::rectHijo(const QWidget* p_Control) const {
    auto it = m_Geometria.find(p_Control);
    return it == m_Geometria.end() ? QRectF() : it->second;
}

// The rectangle in twips is the master copy and the widget's pixels are derived from it, so
// repeated moves do not pile up rounding errors.
void ctrlLista::aplicar(QWidget* p_Control) {
    const QRectF& r = m_Geometria[p_Control];
    screens::colocar(p_Control, r.left(), r.top(), r.width(), r.height());
}

void ctrlLista::CambiarAltoControl(double p_dblAlto) {
    // Stored before the resize, so that the resize event finds the pixel size already matching and
    // does not lay the control out a second time.
    m_dblAlto = p_dblAlto;
    QWidget::resize(screens::pixels(m_dblAncho), screens::pixels(m_dblAlto));
    // The control's own resize runs at once, as the container's would.
    RedimensionarLista(true);
}

// Takes over a size given from outside. The comparison is made in pixels because a twip size
// seldom survives the trip to pixels and back; comparing twips would replace exact sizes with
// rounded ones.
void ctrlLista::SincronizarTamano() {
    bool cambio = false;
    if (width() != screens::pixels(m_dblAncho)) {
        m_dblAncho = screens::twips(width());
        cambio = true;
    }
    if (height() != screens::pixels(m_dblAlto)) {
        m_dblAlto = screens::twips(height());
        cambio = true;
    }
    if (cambio) plat::quietly([&] { RedimensionarLista(true); });
}

void ctrlLista::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    SincronizarTamano();
}

void ctrlLista::showEvent(QShowEvent* e) {
    // Qt holds back the resize event of a hidden widget, so the size is checked on showing too.
    // Setters that compute from the stored height call SincronizarTamano first for the same
    // reason.
    SincronizarTamano();
    QWidget::showEvent(e);
}

void ctrlLista::notificar(const char* p_strNombre) {
    emit PropiedadCambiada(QLatin1String(p_strNombre));
}

// ---- Layout rules ----

void ctrlLista::GuardarPosicionBotones() {
    // Keeps the left edges of three places, not of three buttons: ColocarBotones decides which
    // button goes in which place.
    m_colPosicionBotones.clear();
    m_colPosicionBotones.add(rectHijo(cmdBuscar).left(), QStringLiteral("BUSCAR"));
    m_colPosicionBotones.add(rectHijo(cmdOrden).left(), QStringLiteral("ORDENAR"));
    m_colPosicionBotones.add(rectHijo(cmdImprimirLista).left(), QStringLiteral("IMPRIMIR"));
}

// Packs the buttons to the right. With printing hidden, the search button takes the sort button's
// place and the sort button takes the print button's. The search button is placed in every case;
// its visibility is set by setVisibleBuscar.
void ctrlLista::ColocarBotones() {
    const double buscar = m_colPosicionBotones(QStringLiteral("BUSCAR"));
    const double ordenar = m_colPosicionBotones(QStringLiteral("ORDENAR"));
    const double imprimir = m_colPosicionBotones(QStringLiteral("IMPRIMIR"));
    auto poner = [&](QPushButton* b, double left) {
        m_Geometria[b].moveLeft(left);
        aplicar(b);
    };
    if (m_booVisibleOrdenar && m_booVisibleImprimir) {
        poner(cmdBuscar, buscar);
        poner(cmdOrden, ordenar);
        poner(cmdImprimirLista, imprimir);
    } else if (m_booVisibleOrdenar) {
        poner(cmdBuscar, ordenar);
        poner(cmdOrden, imprimir);
    } else if (m_booVisibleImprimir) {
        poner(cmdBuscar, ordenar);
        poner(cmdImprimirLista, imprimir);
    } else {
        poner(cmdBuscar, imprimir);
    }
    cmdOrden->setVisible(m_booVisibleOrdenar);
    cmdImprimirLista->setVisible(m_booVisibleImprimir);
}

// Gives the list what the other parts leave over. A control 2970 high with a strip of 405, a frame
// of 400 and buttons of 315 leaves 2970 - 435 - 430 - 315 = 1790. Hidden parts count as 0, and a
// false argument adjusts the width alone.
void ctrlLista::RedimensionarLista(bool p_booAltura) {
    const double franjaSel = m_booVisibleSel ? std::round(rectHijo(grdSelec).height() + 30) : 0;
    const double franjaNReg = m_booVisibleNReg ? std::round(rectHijo(fraNumReg).height() + 30) : 0;
    // Skipped while a caller has the flag off to change the height without touching the width. A
    // paged list also leaves room for its scroll bar and 75 twips.
    if (m_booAjustarAncho)
        setWidthLista(static_cast<int32_t>(
            std::lround(m_booPaginado ? m_dblAncho - rectHijo(scbLista).width() - 75 : m_dblAncho)));
    // A height already handled is not laid out again, so repeated calls do not undo a list height
    // set since then.
    if (p_booAltura && m_dblAlto != m_dblAlturaAnterior) {
        m_dblAlturaAnterior = m_dblAlto;
        setHeightLista(static_cast<int32_t>(
            std::lround(m_dblAlto - franjaSel - franjaNReg - rectHijo(cmdBuscar).height())));
    }
}

// Keeps the horizontal bar in step with the columns: when their total exceeds the list's width,
// the control grows by 200 twips and the bar is added, turning 0 into 1 or 2 into 3. When they
// fit, both are taken back.
void ctrlLista::AjustarScrollHorizontal() {
    int32_t barras = m_lngScrollBars;
    if (m_lngWidthLista < m_lngAnchoTotal) {
        // The bar is already there, so the 200 twips have been added; without this return each
        // call would add them again.
        if (barras != 0 && barras != 2) return;
        // Held off so that the height change does not recompute the list's width, the very value
        // just compared.
        m_booAjustarAncho = false;
        CambiarAltoControl(m_dblAlto + 200);
        m_booAjustarAncho = true;
        barras = barras == 0 ? 1 : 3;
    } else {
        if (barras != 1 && barras != 3) return;
        // The height is left alone when the reduction would bring it to 0 or below.
        if (m_dblAlto - 200 > 0) {
            m_booAjustarAncho = false;
            CambiarAltoControl(m_dblAlto - 200);
            m_booAjustarAncho = true;
        }
        barras = barras == 1 ? 0 : 2;
    }
    setScrollBars(barras);
}

// A paged grid has one spare row above and one below the page. They stay in the grid, where the
// cursor can step onto them and so show that it left the window, but they are hidden. Without
// paging every row is shown.
void ctrlLista::OcultarFilasBorde() {
    for (int r = grdLista->FixedRows(); r < grdLista->Rows(); ++r) {
        const bool borde = m_booPaginado && (r < m_lngFirstRow || r > m_lngLastRow);
        // Row numbers of the view start below the header, hence the subtraction. Rows already in
        // the right state are not touched.
        if (grdLista->isRowHidden(r - grdLista->FixedRows()) != borde)
            grdLista->setRowHidden(r - grdLista->FixedRows(), borde);
    }
}

// The page size follows the design height, not the present one, so resizing the control does not
// change how many records make a page. A row height of 0 throws.
int32_t ctrlLista::lngFilasVisibles() const {
    // A control never given its design height pages by its present one.
    return clsVentanaFilas::lngFilasVisibles(m_lngAlturaInicial > 0 ? m_lngAlturaInicial : m_lngHeightLista,
                                             m_lngRowsHeight);
}

// The letter is compared as it stands: a lower-case one, like an empty text, gives 4.
QString ctrlLista::AlinearColumna(const QString& p_strAlineacion) {
    if (p_strAlineacion == u"I") return QStringLiteral("1");
    if (p_strAlineacion == u"D") return QStringLiteral("7");
    return QStringLiteral("4");
}

// ---- Appearance properties ----

void ctrlLista::setSmallChange(int16_t p_v) {
    m_intSmallChange = p_v;
    plat::quietly([&] { scbLista->setSingleStep(p_v); });
    notificar("SmallChange");
}

void ctrlLista::setSelectionMode(int32_t p_v) {
    m_lngSelectionMode = p_v;
    plat::quietly([&] { grdLista->setSelectionMode(p_v); });
    notificar("SelectionMode");
}

void ctrlLista::setScrollBars(int32_t p_v) {
    m_lngScrollBars = p_v;
    plat::quietly([&] { grdLista->setScrollBars(p_v); });
    notificar("ScrollBars");
}

void ctrlLista::setRowsHeight(int32_t p_v) {
    SincronizarTamano();
    // Compared before the field is overwritten. setRows calls this with the unchanged height just
    // to reapply it, and that should not be announced.
    const bool cambia = p_v != m_lngRowsHeight;
    m_lngRowsHeight = p_v;
    plat::quietly([&] {
        grdLista->setRowHeight(-1, p_v);
        // The default size covers rows added later.
        grdLista->verticalHeader()->setDefaultSectionSize(screens::pixels(p_v));
        OcultarFilasBorde();
    });
    plat::quietly([&] { grdSelec->setRowHeight(0, p_v); });
    plat::quietly([&] {
        // The strip is always 100 twips taller than a row. Going from a strip of 405 to rows of
        // 225 gives d = 325 - 405 = -80, so the frame below rises by 80; the same height again
        // gives 0 and moves nothing.
        const double d = (p_v + 100) - rectHijo(grdSelec).height();
        m_Geometria[fraNumReg].translate(0, d);
        aplicar(fraNumReg);
        if (!m_booAjustarAncho) CambiarAltoControl(m_dblAlto + d);
        m_Geometria[grdSelec].setHeight(p_v + 100);
        aplicar(grdSelec);
    });
    if (cambia) notificar("RowsHeight");
}

void ctrlLista::setMousePointer(int16_t p_v) {
    m_intMousePointer = p_v;
    if (p_v == 11)
        setCursor(Qt::WaitCursor);
    else if (p_v == 1)
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
    notificar("MousePointer");
}

void ctrlLista::setLargeChange(int16_t p_v) {
    m_intLargeChange = p_v;
    plat::quietly([&] { scbLista->setPageStep(p_v); });
    notificar("LargeChange");
}

void ctrlLista::setIndex(int16_t p_v) {
    m_intIndex = p_v;
    notificar("index");
}

void ctrlLista::setHighLight(int32_t p_v) {
    m_lngHighLight = p_v;
    plat::quietly([&] { grdLista->setHighLight(p_v); });
    notificar("HighLight");
}

// The grid takes its colours together, so changing one sends all six. The fields keep the raw
// numbers, and a system colour is therefore saved as such and not as the shade it had.
void ctrlLista::aplicarColores() {
    grdLista->setColores(colorOle(m_BackColor), colorOle(m_ForeColor), colorOle(m_BackColorFixed),
                         colorOle(m_ForeColorFixed), colorOle(m_BackColorSel), colorOle(m_ForeColorSel));
}

void ctrlLista::setForeColorSel(uint32_t p_v) {
    m_ForeColorSel = p_v;
    aplicarColores();
    notificar("ForeColorSel");
}
void ctrlLista::setForeColorFixed(uint32_t p_v) {
    m_ForeColorFixed = p_v;
    aplicarColores();
    notificar("ForeColorFixed");
}
void ctrlLista::setForeColor(uint32_t p_v) {
    m_ForeColor = p_v;
    aplicarColores();
    notificar("ForeColor");
}
void ctrlLista::setBackColorSel(uint32_t p_v) {
    m_BackColorSel = p_v;
    aplicarColores();
    notificar("BackColorSel");
}
void ctrlLista::setBackColorFixed(uint32_t p_v) {
    m_BackColorFixed = p_v;
    aplicarColores();
    notificar("BackColorFixed");
}
void ctrlLista::setBackColor(uint32_t p_v) {
    m_BackColor = p_v;
    aplicarColores();
    notificar("BackColor");
}

void ctrlLista::setFixedRows(int32_t p_v) {
    m_lngFixedRows = p_v;
    plat::quietly([&] {
        grdLista->setFixedRows(p_v);
        // This is the first row of a paged grid, past the hidden one. setRows sets it again to
        // suit the mode, so it should follow this call.
        m_lngFirstRow = grdLista->FixedRows() + 1;
    });
    notificar("FixedRows");
}

void ctrlLista::setFixedCols(int32_t p_v) {
    m_lngFixedCols = p_v;
    notificar("FixedCols");
}

void ctrlLista::setEnabled(bool p_v) {
    m_booEnabled = p_v;
    // Named in full because this class has a setEnabled of its own, which would otherwise call
    // itself without end.
    QWidget::setEnabled(p_v);
    notificar("Enabled");
}

void ctrlLista::setColsWidth(int32_t p_v) {
    m_lngColsWidth = p_v;
    plat::quietly([&] {
        for (clsGridLista* g : {grdLista, grdSelec}) {
            // Column 0 gets no width in either grid, so it holds data without showing it; the
            // remaining columns share one width.
            g->setColWidth(0, 0);
            for (int c = 1; c < g->Cols(); ++c) g->setColWidth(c, p_v);
        }
    });
    notificar("ColsWidth");
}

void ctrlLista::setWidthLista(int32_t p_v) {
    m_lngWidthLista = p_v;
    plat::quietly([&] {
        // Taken before the grid's rectangle changes below. Narrowing from 5535 to 5000 gives d =
        // -535, and the scroll bar and buttons, which hang on the right edge, move left by that
        // much.
        const double d = std::round(p_v - rectHijo(grdLista).width());
        for (QWidget* w : std::initializer_list<QWidget*>{scbLista, cmdOrden, cmdImprimirLista, cmdBuscar}) {
            m_Geometria[w].translate(d, 0);
            aplicar(w);
        }
        // The stored places move as well; otherwise the next ColocarBotones would send the buttons
        // back to the old edge.
        for (const QString& k : {QStringLiteral("BUSCAR"), QStringLiteral("ORDENAR"), QStringLiteral("IMPRIMIR")})
            m_colPosicionBotones(k) += d;
        m_Geometria[fraNumReg].setWidth(p_v - 40);
        aplicar(fraNumReg);
        for (QWidget* w : std::initializer_list<QWidget*>{grdLista, grdSelec}) {
            m_Geometria[w].setWidth(p_v);
            aplicar(w);
        }
    });
    notificar("WidthLista");
}

void ctrlLista::setHeightLista(int32_t p_v) {
    plat::quietly([&] {
        // With an unchanged height only the grid is placed again; the parts below it stay where
        // they are.
        if (p_v != m_lngHeightLista) {
            m_lngHeightLista = p_v;
            m_Geometria[scbLista].setHeight(p_v);
            aplicar(scbLista);
            // Measured before the grid's own rectangle is updated. The strip and the frame lie
            // below the grid and shift by the difference: from 1725 to 1700 they rise by 25.
            const double d = p_v - rectHijo(grdLista).height();
            for (QWidget* w : std::initializer_list<QWidget*>{grdSelec, fraNumReg}) {
                m_Geometria[w].translate(0, d);
                aplicar(w);
            }
        }
        m_Geometria[grdLista].setHeight(p_v);
        aplicar(grdLista);
    });
    notificar("HeightLista");
}

void ctrlLista::setRow(int32_t p_v) {
    m_lngRow = p_v;
    plat::quietly([&] { grdLista->setRow(p_v); });
    notificar("Row");
}
void ctrlLista::setCol(int32_t p_v) {
    m_lngCol = p_v;
    plat::quietly([&] { grdLista->setCol(p_v); });
    notificar("Col");
}
void ctrlLista::setColSel(int32_t p_v) {
    m_lngColSel = p_v;
    plat::quietly([&] { grdLista->setColSel(p_v); });
    notificar("ColSel");
}
void ctrlLista::setRowSel(int32_t p_v) {
    m_lngRowSel = p_v;
    plat::quietly([&] { grdLista->setRowSel(p_v); });
    notificar("RowSel");
}

// Both grids get the same columns, since the strip must line up with the list. The horizontal bar
// is then checked again.
void ctrlLista::setCols(int32_t p_v) {
    m_lngCols = p_v;
    plat::quietly([&] {
        grdLista->setCols(p_v);
        grdSelec->setCols(p_v);
    });
    plat::quietly([&] { AjustarScrollHorizontal(); });
    notificar("Cols");
}

// A paged grid gets two rows more than asked for, the hidden ones. With 7 rows and 1 header row it
// has 9, numbered 0 to 8: rows 1 and 8 are hidden and 2 to 7 show 6 records. Without paging the
// rows run from the header to the end.
void ctrlLista::setRows(int32_t p_v) {
    SincronizarTamano();
    m_lngRows = p_v;
    plat::quietly([&] {
        if (m_booPaginado) {
            m_lngFilasPaginado = p_v;
            grdLista->setRows(p_v + 2);
            m_lngLastRow = grdLista->Rows() - 2;
            m_lngFirstRow = grdLista->FixedRows() + 1;
            // The list is made as high as a page of rows plus 100 twips, or plus 300 when the
            // horizontal bar is the only one.
            setHeightLista(lngFilasVisibles() * m_lngRowsHeight + (m_lngScrollBars == 1 ? 300 : 100));
            // Width only: with the height included, the list height just set could be computed
            // anew from the control's.
            RedimensionarLista(false);
        } else {
            grdLista->setRows(p_v);
            m_lngLastRow = grdLista->Rows() - 1;
            m_lngFirstRow = grdLista->FixedRows();
        }
    });
    // Gives the rows just added their height and hides the two border rows by the new limits.
    plat::quietly([&] { setRowsHeight(m_lngRowsHeight); });
    // One page is the rows without the header, 7 - 1 = 6 in the example above.
    plat::quietly([&] { scbLista->setPageStep(m_lngRows - grdLista->FixedRows()); });
    plat::quietly([&] { AjustarScrollHorizontal(); });
    notificar("Rows");
}

void ctrlLista::setVisibleSel(bool p_v) {
    SincronizarTamano();
    if (p_v != m_booVisibleSel) {
        plat::quietly([&] {
            // Off during the whole change so that only heights move; it has to be set back at the
            // end or the list would stop following the control's width.
            m_booAjustarAncho = false;
            // Set before the control's height changes, because RedimensionarLista reads it to
            // decide whether the strip takes up room.
            m_booVisibleSel = p_v;
            const QRectF franja = rectHijo(grdSelec);
            if (p_v) {
                m_Geometria[fraNumReg].moveTop(franja.top() + franja.height() + 10);
                aplicar(fraNumReg);
                CambiarAltoControl(m_dblAlto + franja.height());
            } else {
                m_Geometria[fraNumReg].translate(0, -(franja.height() + 30));
                aplicar(fraNumReg);
                CambiarAltoControl(m_dblAlto - franja.height());
            }
            grdSelec->setVisible(p_v);
            RedimensionarLista(true);
            m_booAjustarAncho = true;
        });
    }
    notificar("VisibleSel");
}

void ctrlLista::setVisibleNReg(bool p_v) {
    SincronizarTamano();
    if (p_v != m_booVisibleNReg) {
        plat::quietly([&] {
            m_booAjustarAncho = false;
            m_booVisibleNReg = p_v;
            // The same amount that RedimensionarLista reserves for the frame, 430 for one of 400,
            // so the control's growth and the room taken cancel out for the list.
            const double d = rectHijo(fraNumReg).height() + 30;
            CambiarAltoControl(m_dblAlto + (p_v ? d : -d));
            fraNumReg->setVisible(p_v);
            RedimensionarLista(true);
            m_booAjustarAncho = true;
        });
    }
    notificar("VisibleNReg");
}

// The other buttons do not close the gap when this one is hidden, as its place is the leftmost in
// use.
void ctrlLista::setVisibleBuscar(bool p_v) {
    m_booVisibleBuscar = p_v;
    cmdBuscar->setVisible(p_v);
}

void ctrlLista::setVisibleOrdenar(bool p_v) {
    m_booVisibleOrdenar = p_v;
    ColocarBotones();
}

void ctrlLista::setVisibleImprimir(bool p_v) {
    m_booVisibleImprimir = p_v;
    ColocarBotones();
}

int32_t ctrlLista::RowHeight(int32_t p_lngIndex) const {
    return grdLista->RowHeight(p_lngIndex);
}

void ctrlLista::setRowHeight(int32_t p_lngIndex, int32_t p_lngAlto) {
    grdLista->setRowHeight(p_lngIndex, p_lngAlto);
}

int32_t ctrlLista::ColWidth(int32_t p_lngCol) const {
    return grdLista->ColWidth(p_lngCol);
}

void ctrlLista::setColWidth(int32_t p_lngCol, int32_t p_lngAncho) {
    // Only the list's width is compared, which is enough as long as the strip's columns are
    // changed through here or setColsWidth.
    if (grdLista->ColWidth(p_lngCol) == p_lngAncho) return;
    grdLista->setColWidth(p_lngCol, p_lngAncho);
    grdSelec->setColWidth(p_lngCol, p_lngAncho);
}

int16_t ctrlLista::ColAlignment(int32_t p_lngCol) const {
    return static_cast<int16_t>(grdLista->ColAlignment(p_lngCol));
}

void ctrlLista::setColAlignment(int32_t p_lngCol, int16_t p_intAlign) {
    grdLista->setColAlignment(p_lngCol, p_intAlign);
}

void ctrlLista::setLeftCol(int16_t p_New_LeftCol) {
    plat::quietly([&] {
        // A column out of range throws here, before the strip is touched.
        grdLista->setLeftCol(p_New_LeftCol);
        // The strip scrolls with the list though it shows no bar of its own.
        grdSelec->setScrollBars(1);
        grdSelec->setLeftCol(p_New_LeftCol);
        grdSelec->setScrollBars(0);
    });
}

// ---- Language ----

void ctrlLista::setIdioma(const QString& p_strIdioma) {
    m_strIdioma = p_strIdioma;
    const QString i = plat::upper(p_strIdioma);
    if (i == u"E" || i == u"EUS") {
        m_intDesfaseIdioma = DesfaseEuskera;
        m_strSufijoIdioma = QStringLiteral("EUS");
    } else if (i == u"C" || i == u"CAS") {
        m_intDesfaseIdioma = DesfaseCastellano;
        m_strSufijoIdioma = QStringLiteral("CAS");
    }
    setStrNumRegistros(strTexto(101));
}

// The languages share one table, each starting at its own offset, so callers pass the same number
// for any of them.
QString ctrlLista::strTexto(int p_intNumero) const {
    return strTextoLista(p_intNumero + m_intDesfaseIdioma);
}

QString ctrlLista::strNumRegistros() const {
    return lblNReg[0]->text();
}

void ctrlLista::setStrNumRegistros(const QString& p_strNumRegistros) {
    lblNReg[0]->setText(p_strNumRegistros);
    // A reference to the stored rectangle, so the new width is what aplicar then reads. The count
    // label is moved to 50 twips after the text, which keeps a longer translation from running
    // into it.
    QRectF& r = m_Geometria[lblNReg[0]];
    r.setWidth(lngAnchoRotulo(lblNReg[0]));
    aplicar(lblNReg[0]);
    m_Geometria[lblNReg[1]].moveLeft(r.left() + r.width() + 50);
    aplicar(lblNReg[1]);
}

// ---- Saved properties ----

void ctrlLista::InicializarPropiedades() {
    setSmallChange(1);
    setSelectionMode(0);
    setScrollBars(0);
    setRowsHeight(225);
    setMousePointer(0);
    setLargeChange(1);
    setIndex(0);
    setHighLight(0);
    setForeColorSel(ColorSistema | 14);
    setForeColorFixed(ColorSistema | 18);
    setForeColor(ColorSistema | 8);
    setFixedRows(1);
    setFixedCols(0);
    setEnabled(true);
    setColsWidth(750);
    setWidthLista(5000);
    setHeightLista(1700);
    setBackColorSel(ColorSistema | 13);
    setBackColorFixed(ColorSistema | 15);
    setBackColor(ColorSistema | 5);
    setStrSQLSelect(QString());
    setRow(0);
    setCol(0);
    setColSel(0);
    setRowSel(0);
    setCols(7);
    setRows(7);
    setVisibleSel(true);
    setVisibleNReg(true);
    setVisibleBuscar(true);
    setVisibleOrdenar(true);
    setVisibleImprimir(true);
}

void ctrlLista::LeerPropiedades(const PropiedadesGuardadas& p) {
    // A missing value reads as the default; the order matters, the setters lay the control out.
    auto num = [&](const char* nombre, int32_t defecto) {
        const plat::Value* v = p.find(QLatin1String(nombre));
        return v && !v->isEmpty() ? entero(*v) : defecto;
    };
    auto color = [&](const char* nombre, uint32_t defecto) {
        const plat::Value* v = p.find(QLatin1String(nombre));
        // System colours have the top bit set and are saved as negative whole numbers; the cast
        // brings back the same bits.
        return v && !v->isEmpty() ? static_cast<uint32_t>(entero(*v)) : defecto;
    };
    auto boo = [&](const char* nombre, bool defecto) {
        const plat::Value* v = p.find(QLatin1String(nombre));
        return v && !v->isEmpty() ? logico(*v) : defecto;
    };
    setSmallChange(static_cast<int16_t>(num("SmallChange", 1)));
    setSelectionMode(num("SelectionMode", 0));
    setScrollBars(num("ScrollBars", 0));
    setRowsHeight(num("RowsHeight", 225));
    setMousePointer(static_cast<int16_t>(num("MousePointer", 0)));
    setLargeChange(static_cast<int16_t>(num("LargeChange", 1)));
    setIndex(static_cast<int16_t>(num("index", 0)));
    setHighLight(num("HighLight", 0));
    setForeColorSel(color("ForeColorSel", ColorSistema | 14));
    setForeColorFixed(color("ForeColorFixed", ColorSistema | 18));
    setForeColor(color("ForeColor", ColorSistema | 8));
    // Ahead of Rows, whose setter works out the first and last record rows from the header.
    setFixedRows(num("FixedRows", 1));
    setFixedCols(num("FixedCols", 0));
    setEnabled(boo("Enabled", true));
    setColsWidth(num("ColsWidth", 750));
    setWidthLista(num("WidthLista", 5000));
    setHeightLista(num("HeightLista", 1700));
    // Taken right here because setRows can replace the list's height further down, while the rows
    // per page must follow the height as it was saved.
    m_lngAlturaInicial = m_lngHeightLista;
    setBackColorSel(color("BackColorSel", ColorSistema | 13));
    setBackColorFixed(color("BackColorFixed", ColorSistema | 15));
    setBackColor(color("BackColor", ColorSistema | 5));
    // The definition and the two connections are not part of the saved properties, so reading
    // starts without them.
    setDefinicion(nullptr);
    setBDRead(nullptr);
    setBDWrite(nullptr);
    const plat::Value* sel = p.find(QStringLiteral("strSQLSelect"));
    // A saved value of any type other than text reads as no statement.
    setStrSQLSelect(sel && sel->is(plat::VType::String) ? sel->str() : QString());
    setRow(num("Row", 0));
    setCol(num("Col", 0));
    setCols(num("Cols", 7));
    setRows(num("Rows", 7));
    // After Cols and Rows, so that the far corner of the selection falls in a grid of the final
    // size.
    setColSel(num("ColSel", 0));
    setRowSel(num("RowSel", 0));
    setVisibleSel(boo("VisibleSel", true));
    setVisibleNReg(boo("VisibleNReg", true));
    setVisibleBuscar(boo("VisibleBuscar", true));
    setVisibleOrdenar(boo("VisibleOrdenar", true));
    setVisibleImprimir(boo("VisibleImprimir", true));
}

// Writes only what differs from the default. The names have to match those in LeerPropiedades, or
// the value is lost on reading.
void ctrlLista::EscribirPropiedades(PropiedadesGuardadas& p) const {
    auto poner = [&](const char* nombre, const plat::Value& v, bool esDefecto) {
        const QString k = QLatin1String(nombre);
        // An earlier entry goes even when nothing replaces it; otherwise a property returned to
        // its default would come back with its old value.
        if (p.contains(k)) p.remove(k);
        if (!esDefecto) p.add(v, k);
    };
    auto n = [&](const char* nombre, int32_t v, int32_t d) { poner(nombre, plat::Value(v), v == d); };
    auto c = [&](const char* nombre, uint32_t v, uint32_t d) {
        // Stored with its bits unchanged as a signed number, the form that LeerPropiedades casts
        // back.
        poner(nombre, plat::Value(static_cast<int32_t>(v)), v == d);
    };
    auto b = [&](const char* nombre, bool v, bool d) { poner(nombre, plat::Value(v), v == d); };
    n("SmallChange", m_intSmallChange, 1);
    n("SelectionMode", m_lngSelectionMode, 0);
    n("ScrollBars", m_lngScrollBars, 0);
    n("RowsHeight", m_lngRowsHeight, 225);
    n("MousePointer", m_intMousePointer, 0);
    n("LargeChange", m_intLargeChange, 1);
    n("index", m_intIndex, 0);
    n("HighLight", m_lngHighLight, 0);
    c("ForeColorSel", m_ForeColorSel, ColorSistema | 14);
    c("ForeColorFixed", m_ForeColorFixed, ColorSistema | 18);
    c("ForeColor", m_ForeColor, ColorSistema | 8);
    n("FixedRows", m_lngFixedRows, 1);
    n("FixedCols", m_lngFixedCols, 0);
    b("Enabled", m_booEnabled, true);
    n("ColsWidth", m_lngColsWidth, 750);
    n("WidthLista", m_lngWidthLista, 5000);
    n("HeightLista", m_lngHeightLista, 1700);
    c("BackColorSel", m_BackColorSel, ColorSistema | 13);
    c("BackColorFixed", m_BackColorFixed, ColorSistema | 15);
    c("BackColor", m_BackColor, ColorSistema | 5);
    poner("strSQLSelect", plat::Value(m_strSQLSelect), m_strSQLSelect.isEmpty());
    n("Row", m_lngRow, 0);
    n("Col", m_lngCol, 0);
    n("Cols", m_lngCols, 7);
    n("Rows", m_lngRows, 7);
    n("ColSel", m_lngColSel, 0);
    n("RowSel", m_lngRowSel, 0);
    b("VisibleSel", m_booVisibleSel, true);
    b("VisibleNReg", m_booVisibleNReg, true);
    b("VisibleBuscar", m_booVisibleBuscar, true);
    b("VisibleOrdenar", m_booVisibleOrdenar, true);
    b("VisibleImprimir", m_booVisibleImprimir, true);
}

// The grid takes the keys when it can; while it is hidden or disabled the control itself gets the
// focus.
void ctrlLista::SetFocus() {
    if (grdLista->isEnabled() && grdLista->isVisible())
        grdLista->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

}  // namespace list_control
