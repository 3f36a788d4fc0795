// The grid's answers to the mouse and the keys, the selected row, greying
// out and the window's dependent controls.
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>

#include "list_control/basLista.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"

namespace list_control {

namespace {

// Clicks, paging keys and moves past the edge of the loaded rows meet in SeleccionarFilaGrid,
// which marks the row and calls ActualizarGridSeleccion to copy it into grdSelec and load its
// record's data. The grid holds a window of the records: the scroll bar's value places it, and
// CargarElementos refills it when the cursor steps over an edge. Because handlers move the very
// grid that calls them, the flags m_booMoviendoVentana, m_booCambiandoSeleccion and
// m_booDesplazando stop them from re-entering. DeshabilitarControlLista saves the visibilities
// that HabilitarControlLista puts back, and m_booPaginado tells the handlers whether the bar may
// move.
QString lugar(const char* procedimiento) {
    return QStringLiteral("ctrlLista.") + QLatin1String(procedimiento);
}

// Strict on purpose: " 12 " gives 12, but an empty text or "12a" throws, so no false record 0
// comes out of unreadable text.
int32_t numeroRegistro(const QString& p_strTexto) {
    bool ok = false;
    const int v = plat::trimBlanks(p_strTexto).toInt(&ok);
    if (!ok) throw plat::err::fault(plat::err::TypeMismatch);
    return v;
}

}  // namespace

// p_lngNum counts from 1 below the fixed rows: with one fixed row, 3 is grid row 3; with two, it
// is row 4. A null grid or a number under 1 changes nothing.
void ctrlLista::SeleccionarFilaGrid(screens::clsFlexGrid* p_Grid, int32_t p_lngNum) {
    if (!p_Grid) return;
    const int32_t fila = p_lngNum + p_Grid->FixedRows() - 1;
    if (fila < p_Grid->FixedRows()) return;
    // Row and Col set one corner of the selection, ColSel and RowSel the opposite one, so the
    // block spans the whole of a single row.
    plat::quietly([&] { p_Grid->setCol(0); });
    plat::quietly([&] { p_Grid->setRow(fila); });
    plat::quietly([&] { p_Grid->setColSel(p_Grid->Cols() - 1); });
    plat::quietly([&] { p_Grid->setRowSel(fila); });
    // This refresh reads grdLista, whichever grid was passed in.
    plat::quietly([&] { ActualizarGridSeleccion(); });
}

// The order of the steps matters: the row is validated, copied to grdSelec, its number read from
// that copy, and only then are the selection's collections filled or reset.
void ctrlLista::ActualizarGridSeleccion() {
    const QString aqui = lugar("ActualizarGridSeleccion");
    ValidarRowSel();
    paso(aqui, [&] {
        const int r = grdLista->RowSel();
        for (int c = 0; c < grdLista->Cols(); ++c) grdSelec->setTextMatrix(0, c, grdLista->TextMatrix(r, c));
    });
    // Column 0 holds the record number as text. If it is no integer, numeroRegistro throws before
    // the assignment and the member keeps its previous value.
    paso(aqui, [&] { m_intRegistroSeleccionado = numeroRegistro(grdSelec->TextMatrix(0, 0)); });
    paso(aqui, [&] {
        // From the rows read with the window: the record of the row shown.
        if (m_intRegistroSeleccionado > 0)
            RellenarSeleccion(m_Pagina);
        else
            InicializarColecciones();
    });
}

// When the window starts right below the fixed rows, the record number is the answer. Otherwise a
// further row lies above the window and shifts the result by one: record 5 gives 6.
int32_t ctrlLista::FilaSeleccionada() const {
    return m_lngFirstRow == grdLista->FixedRows() ? m_intRegistroSeleccionado : m_intRegistroSeleccionado + 1;
}

// Appends the key column names without emptying the collection first. With no m_colClaves it
// leaves it as it was.
void ctrlLista::InicializarColeccionSeleccion(plat::Collection<QString>& p_colSeleccion) const {
    plat::quietly([&] {
        if (!m_colClaves) return;
        for (const QString& c : *m_colClaves) p_colSeleccion.add(c);
    });
}

void ctrlLista::ModificarCampoElementoSel(plat::Collection<QString>& p_colSeleccion, const QString& p_strClave,
                                          const QString& p_strValor) {
    // The old entry goes first, so the key is free when the new value is added. A key not yet
    // present is simply added.
    plat::quietly([&] {
        if (p_colSeleccion.contains(p_strClave)) p_colSeleccion.remove(p_strClave);
    });
    plat::quietly([&] { p_colSeleccion.add(p_strValor, p_strClave); });
}

// Keeps a name and an index, not a pointer: the control is looked up at each enabling, so it need
// not exist yet when it is registered.
void ctrlLista::AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex) {
    plat::quietly([&] { m_colControlesDependientes.push_back({p_strNombre, p_intIndex}); });
}

void ctrlLista::HabilitarControlesDependientes(bool p_booHabilitar) {
    for (const ControlDependiente& d : m_colControlesDependientes) {
        plat::quietly([&] {
            // A lookup that finds nothing, or something that is neither widget nor action, passes
            // both casts as null and is skipped.
            QObject* c = screens::buscarControl(m_objFormulario, d.NOMBRE, d.INDEX);
            if (auto* w = qobject_cast<QWidget*>(c))
                w->setEnabled(p_booHabilitar);
            else if (auto* a = qobject_cast<QAction*>(c))
                a->setEnabled(p_booHabilitar);
        });
    }
}

// A negative row or column stands for the current one, each on its own: (-1, 2) reads column 2 of
// the current row.
QString ctrlLista::TextMatrix(int32_t p_lngRow, int32_t p_lngCol) const {
    return grdLista->TextMatrix(p_lngRow < 0 ? grdLista->Row() : p_lngRow,
                                p_lngCol < 0 ? grdLista->Col() : p_lngCol);
}

// Negative indexes mean the same as in the reader. Only grdLista is written; the copy in grdSelec
// keeps the old text until the selection is refreshed.
void ctrlLista::setTextMatrix(int32_t p_lngRow, int32_t p_lngCol, const QString& p_strTexto) {
    grdLista->setTextMatrix(p_lngRow < 0 ? grdLista->Row() : p_lngRow, p_lngCol < 0 ? grdLista->Col() : p_lngCol,
                            p_strTexto);
}

// ---- Greying out ----

void ctrlLista::DeshabilitarControlLista() {
    const QString aqui = lugar("DeshabilitarControlLista");
    // A second empty load in a row must not take the greyed-out visibilities
    // for the saved ones. Only the list's own greying counts: a window that
    // disables the frame around the list while it loads is no greying.
    const bool yaGris = !grdLista->isEnabledTo(this);
    m_booDeshabilitado = true;
    paso(aqui, [&] {
        grdLista->setRows(1);
        grdLista->setEnabled(false);
    });
    // The copies must be taken before the two setters below switch both visibilities off.
    if (!yaGris) {
        m_booVisibleSelGuardado = m_booVisibleSel;
        m_booVisibleNRegGuardado = m_booVisibleNReg;
    }
    paso(aqui, [&] {
        setVisibleNReg(false);
        setVisibleSel(false);
    });
    // From here grdLista_RowColChange and the wheel do nothing, and the keys leave the scroll bar
    // where it is.
    m_booPaginado = false;
    paso(aqui, [&] {
        cmdBuscar->setEnabled(false);
        cmdOrden->setEnabled(false);
        cmdImprimirLista->setEnabled(false);
        scbLista->hide();
    });
    HabilitarControlesDependientes(false);
    OcultarSeleccion();
}

void ctrlLista::HabilitarControlLista() {
    const QString aqui = lugar("HabilitarControlLista");
    paso(aqui, [&] {
        // Greying out cut the grid to one row, so the rows come back before the fixed ones are set
        // among them.
        setRows(m_lngFilasPaginado);
        setFixedRows(m_lngFixedRows);
    });
    paso(aqui, [&] { grdLista->setEnabled(true); });
    paso(aqui, [&] {
        setVisibleNReg(m_booVisibleNRegGuardado);
        setVisibleSel(m_booVisibleSelGuardado);
    });
    paso(aqui, [&] {
        cmdBuscar->setEnabled(true);
        cmdOrden->setEnabled(true);
        cmdImprimirLista->setEnabled(true);
        scbLista->show();
    });
    m_booCambiandoScroll = false;
    // After a greying, paging stays off until this point, so row changes raised by the steps above
    // load nothing.
    m_booPaginado = true;
    HabilitarControlesDependientes(true);
    MostrarSeleccion();
}

// ---- Grid events ----

void ctrlLista::grdLista_Click() {
    plat::quietly([&] {
        const int r = grdLista->Row();
        // Only rows inside the window are selected. A click on the headings or beyond the last
        // loaded row leaves the selection alone, yet Click is still emitted.
        if (r >= m_lngFirstRow && r <= m_lngLastRow) {
            MostrarSeleccion();
            SeleccionarFilaGrid(grdLista, r);
        }
    });
    emit Click();
}

// Moves the window by one record when the cursor leaves it. Selecting a row here changes the
// grid's row again, and the flag keeps that from starting another move.
void ctrlLista::grdLista_RowColChange() {
    if (m_booMoviendoVentana || !m_booPaginado) return;
    plat::quietly([&] {
        const int r = grdLista->Row();
        const int32_t V = scbLista->value();
        // Above the first row the window goes back one record if the bar allows it. At the minimum
        // nothing is loaded and the selection just returns to the first row.
        if (r == m_lngFirstRow - 1) {
            m_booMoviendoVentana = true;
            if (V > scbLista->minimum()) {
                scbLista->setValue(V - 1);
                CargarElementos(true, nullptr);
            }
            // Going down, a bar at 7 moves to 8, the rows are reloaded and the last one is
            // selected. At the maximum this branch is not taken.
            SeleccionarFilaGrid(grdLista, m_lngFirstRow);
        } else if (r == grdLista->Rows() - 1 && V < scbLista->maximum()) {
            m_booMoviendoVentana = true;
            scbLista->setValue(V + 1);
            // Pending events run with the flag already set, so a row change among them returns at
            // once.
            QCoreApplication::processEvents();
            CargarElementos(true, nullptr);
            SeleccionarFilaGrid(grdLista, m_lngLastRow);
        }
    });
    m_booMoviendoVentana = false;
}

// The selection is hidden while the window moves. Page Up, Page Down and Home end on the first row
// of the window, End on the last one, followed by ValidarUltimoRegistro.
void ctrlLista::grdLista_KeyUp(int16_t& KeyCode, int16_t& Shift) {
    plat::quietly([&] {
        OcultarSeleccion();
        const int32_t V = scbLista->value();
        const int32_t grande = scbLista->pageStep();
        // Without pages the bar stays at 0: the keys only move the selection.
        auto mover = [&](int32_t valor) {
            if (m_booPaginado) scbLista->setValue(valor);
        };
        switch (KeyCode) {
            case tecla::AvPag:
                mover(clsVentanaFilas::lngAvanzarPagina(V, grande, scbLista->maximum()));
                MostrarSeleccion();
                SeleccionarFilaGrid(grdLista, m_lngFirstRow);
                break;
            case tecla::RePag:
                mover(clsVentanaFilas::lngRetrocederPagina(V, grande));
                MostrarSeleccion();
                SeleccionarFilaGrid(grdLista, m_lngFirstRow);
                break;
            case tecla::Inicio:
                mover(0);
                MostrarSeleccion();
                SeleccionarFilaGrid(grdLista, m_lngFirstRow);
                break;
            case tecla::Fin:
                mover(scbLista->maximum());
                MostrarSeleccion();
                SeleccionarFilaGrid(grdLista, m_lngLastRow);
                ValidarUltimoRegistro();
                break;
            default:
                break;
        }
    });
    // Outside the switch, so keys that move nothing also get back the selection hidden at the
    // start.
    MostrarSeleccion();
    emit KeyUp(KeyCode, Shift);
}

// Goes by the record already held in grdSelec, not by the row just marked: it is looked up again,
// and if it is not found the selection falls back to the first row. The flag absorbs the changes
// this causes.
void ctrlLista::grdLista_SelChange() {
    if (m_booCambiandoSeleccion) return;
    m_booCambiandoSeleccion = true;
    paso(lugar("grdLista_SelChange"), [&] {
        bool ok = false;
        const int anterior = plat::trimBlanks(grdSelec->TextMatrix(0, 0)).toInt(&ok);
        // A text that is no number means no selection here, hence 0 and not the error
        // numeroRegistro would raise.
        m_intRegistroSeleccionado = ok ? intBuscarClave(anterior) : 0;
        if (m_intRegistroSeleccionado > 0) {
            MostrarSeleccion();
            ActualizarGridSeleccion();
        } else {
            grdLista->setRowSel(m_lngFirstRow);
        }
        ValidarUltimoRegistro();
    });
    m_booCambiandoSeleccion = false;
}

// setLeftCol may scroll the grid again; the flag stops that second event, so one scroll emits one
// HScroll.
void ctrlLista::grdLista_Scroll() {
    if (m_booDesplazando) return;
    m_booDesplazando = true;
    setLeftCol(static_cast<int16_t>(grdLista->LeftCol()));
    m_booDesplazando = false;
    emit HScroll();
}

void ctrlLista::grdLista_Rueda(int p_intPasos) {
    if (!m_booPaginado || !grdLista->isEnabled()) return;
    // Each wheel step is three records, held within the bar's range: from 10, two steps give 16;
    // from 2, one step back gives 0.
    scbLista->setValue(std::clamp(scbLista->value() + p_intPasos * 3, 0, scbLista->maximum()));
}

}  // namespace list_control
