/*
 * Drives the progress window of a print run: its texts, its bar, the wait cursor and the moment
 * each change is drawn. Setters that touch the window's controls go through cargada, which
 * prepares the window first. The percentage is not stored here but worked out from the bar's
 * width. Each new step is timed against the recent ones, and that decides whether changes are
 * drawn at once or left to the window's own pace.
 */
#include "print_support/clsGestorProgreso.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "platform/NumberText.h"
#include "platform/StandardTexts.h"
#include "platform/Trap.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/frmProgreso.h"

namespace print_support {

namespace {

constexpr double AnchoBarra = 4995;
// In twips, like the bar widths: the bar's left edge, and below it the gap between the bar's end
// and a percentage standing outside it.
constexpr double IzquierdaBarra = 60;
constexpr double SeparacionPorcentaje = 30;

}  // namespace

clsGestorProgreso::clsGestorProgreso()
    : m_frm(std::make_unique<frmProgreso>()), m_curAnchoTotal(plat::Amount::fromUnits(4995)) {
    m_frm->strMensajeCancelacion = QStringLiteral("¿Está Vd. seguro que desea cancelar el proceso?");
}

// Qt stacks override cursors, so the restore must match the single one pushed by Mostrar and is
// skipped if the window was never shown.
clsGestorProgreso::~clsGestorProgreso() {
    if (m_booCursor) QApplication::restoreOverrideCursor();
    m_frm->CerrarSinPreguntar();
}

// Const because only the window changes, not the pointer to it.
frmProgreso& clsGestorProgreso::cargada() const {
    m_frm->Cargar();
    return *m_frm;
}

// Goes to m_frm directly, so setting the language does not load the window. Only the first letter
// selects the standard texts.
void clsGestorProgreso::setStrIdioma(const QString& p_strIdioma) {
    m_frm->strIdioma = p_strIdioma;
    // The print program's own dialogs (its questions, the diskette unit) speak the run's language too.
    plat::useStandardTexts(p_strIdioma.left(1));
}

void clsGestorProgreso::Mostrar() {
    cargada().show();
    // Mostrar may be called again; the flag keeps the cursor from being pushed twice.
    if (!m_booCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_booCursor = true;
    }
}

bool clsGestorProgreso::booEmpezarPaso(const QString& p_strPaso) {
    // Must come before the search: if the same text follows itself, its own latest time is the one
    // looked up. The step under way is always the last element.
    if (!m_colPasos.empty()) m_colPasos.back().msDuracion = m_relojPaso.elapsed();
    m_relojPaso.start();
    auto p = std::find_if(m_colPasos.begin(), m_colPasos.end(),
                          [&](const PasoReciente& r) { return r.texto == p_strPaso; });
    // A text not remembered starts with the full interval, so it counts as long. With an interval
    // of 100 ms, a step that took 20 ms last time counts as short when it returns.
    PasoReciente paso{p_strPaso, frmProgreso::kIntervaloMs};
    if (p != m_colPasos.end()) {
        // Copied before the erase, which invalidates the iterator; pushing it back at the end
        // keeps the list in order of use, so the element dropped when the list is full is the one
        // unused for longest.
        paso = *p;
        m_colPasos.erase(p);
    } else if (m_colPasos.size() == kPasosRecordados) {
        m_colPasos.erase(m_colPasos.begin());
    }
    m_colPasos.push_back(paso);
    return paso.msDuracion >= frmProgreso::kIntervaloMs;
}

bool clsGestorProgreso::booEmpezandoPasoLargo() const {
    // The flag is tested first, so the clock is not consulted before a step has started. Once the
    // interval has passed, the step no longer forces drawing.
    return m_booPasoLargo && m_relojPaso.elapsed() < frmProgreso::kIntervaloMs;
}

void clsGestorProgreso::setStrProcesoEnCurso(const QString& p_strProceso) {
    frmProgreso& f = cargada();
    f.lblProceso->setText(p_strProceso);
    // Must be stored before the next line, whose test reads it; the label is already set, so the
    // forced drawing includes the new text.
    m_booPasoLargo = booEmpezarPaso(p_strProceso);
    f.MostrarCambios(booEmpezandoPasoLargo());
}

void clsGestorProgreso::setStrIconoAplicacion(const QString& p_strIcono) {
    frmProgreso& f = cargada();
    const QPixmap icono(p_strIcono);
    if (!icono.isNull()) f.setWindowIcon(QIcon(icono));
}

// Recovers the percentage from the width, rounded to a whole number: 2497.5 of 4995 gives 50, and
// 33.4 written reads back as 33. Any exception gives zero.
plat::Amount clsGestorProgreso::curProgreso() const {
    try {
        const double ancho = m_frm->dblAnchoBarra();
        return plat::Amount::fromUnits(plat::roundToLong(ancho * 100 / m_curAnchoTotal.toDouble()));
    } catch (const std::exception&) {
        return plat::Amount();
    }
}

// Values of 100 or more fill the bar, zero hides it, and negative ones get zero width. At 50 the
// bar is 2497.5 wide. Width and text must be set before the percentage is placed, since its
// position is computed from both.
void clsGestorProgreso::setCurProgreso(plat::Amount p_curProgreso) {
    frmProgreso& f = cargada();
    const double w = m_curAnchoTotal.toDouble();
    const double v = p_curProgreso.toDouble();
    ctlBarraProgreso& barra = *f.barProgreso;
    // The percentage is centred over the bar as it is drawn; below 6% the
    // bar is too thin to hold it, and it stands just past the bar's end.
    const auto centrada = [&] {
        return f.dblAnchoBarraVisible() / 2 + IzquierdaBarra - twips(barra.rectPorcentaje().width()) / 2;
    };
    if (v >= 100) {
        f.setAnchoBarra(w);
        barra.setPorcentaje(QStringLiteral("100%"), true);
        f.setIzquierdaPorcentaje(centrada());
        barra.setMostrada(true);
    } else if (v == 0) {
        barra.setMostrada(false);
        f.setAnchoBarra(0);
        f.setIzquierdaPorcentaje(IzquierdaBarra);
    } else {
        f.setAnchoBarra(std::max(0.0, v * w / 100));
        barra.setPorcentaje(p_curProgreso.toString() + QLatin1Char('%'), v >= 6);
        if (v < 6)
            f.setIzquierdaPorcentaje(IzquierdaBarra + f.dblAnchoBarraVisible() + SeparacionPorcentaje);
        else
            f.setIzquierdaPorcentaje(centrada());
        barra.setMostrada(true);
    }
    f.MostrarCambios(booEmpezandoPasoLargo() || v >= 100);
}

void clsGestorProgreso::setStrTituloProceso(const QString& p_strTituloProceso) {
    frmProgreso& f = cargada();
    f.setWindowTitle(p_strTituloProceso);
}

// Appears at once only if a long step has just begun, so set it right after the step's text to
// have both drawn together.
void clsGestorProgreso::setStrProcesoGeneral(const QString& p_strProcesoGeneral) {
    frmProgreso& f = cargada();
    f.lblProcesoGeneral->setText(p_strProcesoGeneral);
    f.MostrarCambios(booEmpezandoPasoLargo());
}

void clsGestorProgreso::setStrMensajeCancelacion(const QString& p_strMensaje) {
    m_frm->strMensajeCancelacion = p_strMensaje;
}

bool clsGestorProgreso::booCancelado() const {
    return m_frm ? m_frm->booCancelado : false;
}

}  // namespace print_support
