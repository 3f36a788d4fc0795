/*
 * Fills a grid with the stored objects of one kind and prints the same objects as a text report.
 * Conditions, columns, selection fields and dependent controls are registered first, Inicializar
 * then finds the condition columns and formats the grid, and cargar runs the query, keeps one
 * object per row in Datos, writes the grid lines and selects one. Window events are processed
 * between rows, so a load can be asked for again, or the controller destroyed, while a load is
 * still running. The shared flag m_vivo and the pending-load members exist for those two cases.
 * Work is split into trapped steps, so a failed step need not stop the later ones.
 */
#include "dialogs/BFG_IMP.h"
#include "screens/clsControladorGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <vector>

#include "common/BFG_STR.h"
#include "common/FuncConversionYColecciones.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "screens/Controles.h"
#include "screens/clsFlexGrid.h"
#include "screens/clsGestorPantallas.h"

namespace screens {

namespace {

const QString& tituloCarga() {
    static const QString t = QStringLiteral("Cargar Grid");
    return t;
}

// Booleans count as numbers here, so a flag can match a numeric value in iguales.
bool esNumero(const plat::Value& v) {
    switch (v.type()) {
        case plat::VType::Integer:
        case plat::VType::Long:
        case plat::VType::Double:
        case plat::VType::Currency:
        case plat::VType::Boolean:
            return true;
        default:
            return false;
    }
}

// True counts as -1, so it equals an Integer -1 and not a 1. Types that esNumero rejects give 0,
// which is why iguales asks esNumero about both sides first.
double comoNumero(const plat::Value& v) {
    switch (v.type()) {
        case plat::VType::Integer:
            return v.i16();
        case plat::VType::Long:
            return v.i32();
        case plat::VType::Double:
            return v.dbl();
        case plat::VType::Currency:
            return v.amount().toDouble();
        case plat::VType::Boolean:
            return v.boolean() ? -1 : 0;
        default:
            return 0;
    }
}

// Two numbers by value, two texts exactly; a number never equals a text.
bool iguales(const plat::Value& a, const plat::Value& b) {
    // A Long 5 equals a Double 5.0, but the text "5" equals neither. Values that are neither
    // number nor text reach the final false, even when both sides are of the same type.
    if (esNumero(a) && esNumero(b)) return comoNumero(a) == comoNumero(b);
    if (a.is(plat::VType::String) && b.is(plat::VType::String)) return a.str() == b.str();
    return false;
}

storage::CamposOrden ascendentes(const storage::ListaTextos& p_Campos) {
    storage::CamposOrden o;
    for (const QString& c : p_Campos) o.add({c, QStringLiteral("ASC")});
    return o;
}

}  // namespace

// Datos starts as an empty list, so the row count is 0 before the first load. The flag lives on
// the heap because a running load must still be able to read it after the controller is gone.
clsControladorGrid::clsControladorGrid()
    : Datos(std::make_shared<DatosGrid>()), m_vivo(std::make_shared<bool>(true)) {}

// Loads further up the call stack hold their own copy of this pointer and see the change as soon
// as event processing returns to them.
clsControladorGrid::~clsControladorGrid() {
    *m_vivo = false;
}

// ---- Registrations ----

void clsControladorGrid::ValoresSeleccion_ADD(const plat::Value& p_varValor) {
    // Values pair with the selection fields by position, so they must be added in the same order
    // as the AddCampoSeleccion calls.
    colValoresSeleccion.add(p_varValor);
}

// Only the values go; the fields stay registered, so another row can be chosen by adding new
// values alone.
void clsControladorGrid::ValoresSeleccion_RESET() {
    colValoresSeleccion.clear();
}

// Columns count from 1 here. Nothing reaches the grid until AplicarColumnas runs.
void clsControladorGrid::AddColumna(int32_t p_lngColumna, int32_t p_lngAncho, int32_t p_lngAlineacion) {
    colColumnas.add({p_lngColumna, p_lngAncho, p_lngAlineacion});
}

void clsControladorGrid::AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                                              const plat::Value& p_varValor, const QString& p_strCampo) {
    // Without a column name the condition waits, with booCampo false, for Inicializar to look it
    // up. A condition added after Inicializar has to bring its own column, since nothing later in
    // the load resolves it.
    CondicionConsulta c{p_strCampoItem, p_strOperando, p_varValor, QString(), false};
    if (!p_strCampo.isEmpty()) {
        c.CAMPO = p_strCampo;
        c.booCampo = true;
    }
    colCondiciones.add(c);
}

void clsControladorGrid::RemoveCondicionConsulta(const QString& p_strCampoItem) {
    // Only the first condition on the property is removed, compared exactly, capitals included.
    // The collection counts from 1, and the method returns right after the removal, so the shifted
    // positions are not walked. No match changes nothing.
    for (int i = 1; i <= colCondiciones.count(); ++i) {
        if (colCondiciones.item(i).PROPIEDAD == p_strCampoItem) {
            colCondiciones.remove(i);
            return;
        }
    }
}

// Just the name and index are kept; the control is looked up each time it is enabled or disabled,
// so it need not exist yet.
void clsControladorGrid::AddControlDependiente(const QString& p_strNombre, int16_t p_intIndex) {
    colControlesDependientes.add({p_strNombre, p_intIndex});
}

// The number is a position within the object's values, as passed to its item(), not a grid column.
void clsControladorGrid::AddCampoSeleccion(int16_t p_intNumero) {
    colCamposSeleccion.add(p_intNumero);
}

// ---- Set-up ----

void clsControladorGrid::Inicializar(clsGestorPantallas* p_GestorPantallas,
                                     storage::clsGestorConexSQL* p_GestorConexionesSQL,
                                     storage::IAlmacenDatos* p_GestorAlmacenamiento,
                                     const objects::clsgestorObjetos* p_GestorObjetos, QWidget* p_Form,
                                     const QString& p_strConexion, const QString& p_strItem,
                                     const QString& p_strIdioma, clsFlexGrid* p_Grid) {
    // The managers, form and grid are kept as plain pointers and not owned, so they must outlive
    // the loads that use them. Conditions and columns have to be registered before this call to be
    // handled by it.
    const QString titulo = QStringLiteral("Inicialización del Grid ...");
    objGestorPantallas = p_GestorPantallas;
    objGestorConexionesSQL = p_GestorConexionesSQL;
    objGestorAlmacenamiento = p_GestorAlmacenamiento;
    objGestorObjetos = p_GestorObjetos;
    frmFormulario = p_Form;
    strConexion = p_strConexion;
    strItem = p_strItem;
    grdGrid = p_Grid;
    strIdioma = p_strIdioma;
    for (CondicionConsulta& c : colCondiciones) {
        // One trap per condition: a condition that fails keeps what it had, and the rest are still
        // resolved. A condition that already has its column raises KeyInUse and keeps that column.
        plat::trap(titulo, [&] {
            if (c.booCampo)
                throw plat::Error(QStringLiteral("La condición sobre '") + c.PROPIEDAD +
                                      QStringLiteral("' ya tiene su columna '") + c.CAMPO + QLatin1Char('\''),
                                  plat::err::KeyInUse);
            if (!objGestorConexionesSQL)
                throw plat::err::objectNotSet();
            c.CAMPO = objGestorConexionesSQL->strNombreCampoBas(strConexion, strItem, c.PROPIEDAD);
            c.booCampo = true;
        });
    }
    AplicarColumnas();
}

void clsControladorGrid::AplicarColumnas() {
    for (const ColumnaGrid& c : colColumnas) {
        plat::trap(QStringLiteral("Columnas del grid"), [&] {
            if (!grdGrid) throw plat::err::objectNotSet();
            // Registered column 1 is grid column 0. Each column has its own trap, so a bad number
            // costs only that column its format.
            grdGrid->setColWidth(c.COLUMNA - 1, c.ANCHO);
            grdGrid->setColAlignment(c.COLUMNA - 1, c.ALINEACION);
        });
    }
}

// ---- Reads ----

int32_t clsControladorGrid::lngFilas() const {
    // During a load this is the number of rows read so far, since cargar puts the new list in
    // Datos before filling it.
    return Datos ? Datos->count() : 0;
}

int32_t clsControladorGrid::lngFilaSeleccionada() const {
    // No grid and a failing grid both answer 0. Otherwise the answer is a grid row, fixed rows
    // included: with one fixed row, the first data line is 1.
    try {
        return grdGrid ? grdGrid->RowSel() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// ---- Loading ----

void clsControladorGrid::CargarGrid(const storage::ListaTextos& p_CamposOrden, bool p_booFilaTopRow) {
    cargar(ascendentes(p_CamposOrden), p_booFilaTopRow);
}

void clsControladorGrid::CargarGrid(const storage::CamposOrden& p_CamposOrden, bool p_booFilaTopRow) {
    cargar(p_CamposOrden, p_booFilaTopRow);
}

void clsControladorGrid::cargar(const storage::CamposOrden& p_CamposOrden, bool p_booFilaTopRow) {
    // Loads do not nest. Only the latest request is remembered: if B and then C arrive while A is
    // loading, A finishes, C runs next and B is dropped. The caller of a postponed load gets
    // control back before its rows are there.
    if (m_booCargando) {
        // Window events processed inside a load asked for another: it follows.
        m_booPendiente = true;
        m_ordenPendiente = p_CamposOrden;
        m_booTopRowPendiente = p_booFilaTopRow;
        return;
    }
    // A local copy, because the member itself cannot be read once the controller has been
    // destroyed.
    const std::shared_ptr<bool> vivo = m_vivo;
    storage::CamposOrden orden = p_CamposOrden;
    bool topRow = p_booFilaTopRow;
    m_booCargando = true;
    for (;;) {
        // Cleared before the work starts, so that a request arriving during this pass is still
        // seen at the end of it.
        m_booPendiente = false;
        plat::trap(tituloCarga(), [&] {
            // A fresh list instead of clearing the old one: whoever shares the previous list keeps
            // its rows. The local pointer also keeps the new list alive through this pass if the
            // controller goes away.
            auto nuevos = std::make_shared<DatosGrid>();
            Datos = nuevos;
            // The result is not looked at: after an error midway, the rows read until then are
            // still shown.
            booCargarDatosLista(*nuevos, orden);
            // This leaves the trapped step only; the same test after the trap ends the load.
            if (!*vivo) return;
            if (grdGrid && objGestorObjetos)
                CargarFlexGrid(grdGrid, *nuevos, *objGestorObjetos, strItem, strIdioma);
            if (!*vivo) return;
            if (nuevos->isEmpty()) {
                HabilitarControlesDependientes(false);
                return;
            }
            // Without a match the first line stays selected, as CargarFlexGrid left it.
            const int32_t n = lngBuscarFilaSeleccion();
            if (n > 0 && grdGrid) {
                plat::quietly([&] { SeleccionarFilaGrid(grdGrid, n); });
                plat::quietly([&] {
                    // Scrolls only when the line is out of view, so a visible selection does not
                    // jump.
                    if (topRow && !grdGrid->RowIsVisible(n)) grdGrid->setTopRow(n);
                });
            }
            HabilitarControlesDependientes(true);
        });
        // Has to come before the pending members are read, as they are gone with the controller.
        if (!*vivo) return;
        if (!m_booPendiente) break;
        orden = m_ordenPendiente;
        topRow = m_booTopRowPendiente;
    }
    // This must be reached after a failed load too. With the flag left set, each later request
    // would only be noted as pending and not run.
    m_booCargando = false;
}

// Answers true only when the query ran, every row was converted and the controller still exists.
// On a failure p_Datos keeps the rows added so far.
bool clsControladorGrid::booCargarDatosLista(DatosGrid& p_Datos, const storage::CamposOrden& p_CamposOrden) {
    const std::shared_ptr<bool> vivo = m_vivo;
    bool ok = false;
    plat::trap(QStringLiteral("Carga de una lista"), [&] {
        p_Datos.clear();
        if (!objGestorObjetos || !objGestorConexionesSQL || !objGestorAlmacenamiento)
            throw plat::Error(QStringLiteral("El grid no está inicializado"), plat::err::ObjectNotSet);
        const objects::clsgestorObjetos& gestor = *objGestorObjetos;
        // The condition values travel inside an object of the listed kind, while the where list
        // carries just column and operator. The query generator gets both.
        auto consulta = std::make_shared<objects::InstanciaObjeto>();
        gestor.booCrearObjeto(strItem, *consulta);
        storage::CamposWhere where;
        for (const CondicionConsulta& c : colCondiciones) {
            gestor.AsignarValor(strItem, c.PROPIEDAD, c.VALOR, *consulta);
            where.add({c.CAMPO, c.OPERADOR});
        }
        objects::DatosObjetos valores;
        valores.add(consulta, strItem);
        QString sql;
        if (!objGestorConexionesSQL->booGenerarCONSULTA(strConexion, valores, p_CamposOrden, where, gestor,
                                                        sql))
            return;
        storage::FilasDatos filas;
        if (!objGestorAlmacenamiento->booRecuperarDatosSQL(sql, filas)) return;
        // Rows are handed over one at a time so that the window stays alive.
        const QString item = strItem;
        // Local copies keep all rows on the same object kind and connection, even if an event
        // handled between rows calls Inicializar with others.
        const QString conexion = strConexion;
        storage::clsGestorConexSQL* conexiones = objGestorConexionesSQL;
        for (int i = 1; i <= filas.count(); ++i) {
            const storage::FilaDatosPtr& fila = filas.item(i);
            auto inst = std::make_shared<objects::InstanciaObjeto>();
            gestor.booCrearObjeto(item, *inst);
            objects::DatosObjetos d;
            d.add(inst, item);
            conexiones->booBAS_MEM(conexion, *fila, d, gestor);
            p_Datos.add(inst);
            QCoreApplication::processEvents();
            // Comes straight after the events, before any member is touched again. p_Datos itself
            // is held by cargar and outlasts the controller.
            if (!*vivo) return;
        }
        ok = true;
    });
    return ok && *vivo;
}

// Empties the grid down to one spare line, inserts the new lines above it, writes the heads, drops
// the spare line and selects the first. The spare line is why the order matters.
void clsControladorGrid::CargarFlexGrid(clsFlexGrid* p_Grid, const DatosGrid& p_Datos,
                                        const objects::clsgestorObjetos& p_GestorObjetos,
                                        const QString& p_strObjeto, const QString& p_strIdioma) {
    const std::shared_ptr<bool> vivo = m_vivo;
    // Turns null when the widget is deleted, which can happen while events are processed between
    // lines.
    QPointer<clsFlexGrid> grid = p_Grid;
    auto paso = [&](const auto& f) { return plat::trap(tituloCarga(), f); };
    if (!paso([&] {
            if (!grid) throw plat::err::objectNotSet();
            while (grid->Rows() > grid->FixedRows() + 1) grid->RemoveItem(1);
        }))
        return;
    objects::ListaPropiedades propiedades;
    paso([&] { p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades); });
    clsInterfazPantallaPtr interfaz;
    // If the lookup fails, interfaz stays empty and the lines below are added without text, so the
    // grid still has one line per object.
    paso([&] {
        if (!objGestorPantallas) throw plat::err::objectNotSet();
        const clsInterfazPantallaPtr* i = objGestorPantallas->Interfaces->find(strItem);
        if (!i)
            throw plat::Error(
                QStringLiteral("No hay enlaces de pantalla para '") + strItem + QLatin1Char('\''),
                plat::err::SubscriptOutOfRange);
        interfaz = *i;
    });
    paso([&] {
        int16_t i = 0;
        for (const objects::InstanciaObjetoPtr& inst : p_Datos) {
            // The line number has 16 bits: 32767 objects fit, and the next raises an overflow. The
            // lines already added stay.
            if (i == 32767) throw plat::err::fault(plat::err::Overflow);
            ++i;
            objects::DatosObjetos d;
            d.add(inst, strItem);
            const QString texto =
                interfaz ? interfaz->strMEM_GRID(d, p_GestorObjetos, objGestorPantallas, p_strIdioma)
                         : QString();
            // Inserting at i pushes the spare line down. With one fixed row and three objects, the
            // new lines take rows 1 to 3 and the spare ends in row 4.
            grid->AddItem(texto, i);
            QCoreApplication::processEvents();
            if (!*vivo || !grid) return;
        }
    });
    if (!*vivo || !grid) return;
    interfaz.reset();
    paso([&] {
        // The heads are written through the current cell, which moves it to row 0; the selection
        // at the end brings it back to the data. Property 1 goes to column 0, and a head that
        // fails leaves the others to be written.
        grid->setRow(0);
        const objects::clsDefinicionObjeto& def = p_GestorObjetos.definicion(p_strObjeto);
        for (int k = 1; k <= propiedades.count(); ++k) {
            paso([&] {
                grid->setCol(k - 1);
                grid->setText(def.strDescripcion(propiedades.item(k), p_strIdioma));
            });
        }
    });
    paso([&] {
        // With three objects and one fixed row there are 5 rows, so row 4, the spare, goes. With
        // no objects there are 2, the test fails and the spare stays as the one empty line.
        if (grid->Rows() > grid->FixedRows() + 1) grid->RemoveItem(grid->Rows() - 1);
    });
    if (p_Datos.isEmpty())
        paso([&] {
            // The spare line may still hold text from the previous load, so it is blanked.
            for (int c = 0; c < grid->Cols(); ++c) grid->setTextMatrix(grid->FixedRows(), c, QString());
        });
    SeleccionarFilaGrid(grid, 1);
}

int32_t clsControladorGrid::lngBuscarFilaSeleccion() const {
    // No fields, or a different number of values and fields, means no search. The answer otherwise
    // is the position in Datos, from 1, of the first object that matches in all fields.
    if (colCamposSeleccion.isEmpty() || colValoresSeleccion.count() != colCamposSeleccion.count()) return -1;
    int32_t r = 0;
    for (const objects::InstanciaObjetoPtr& inst : *Datos) {
        ++r;
        bool coincide = true;
        try {
            // Field k is compared with value k. With fields 1 and 3 and values 5 and "A", item 1
            // must be 5 and item 3 must be "A". The loop stops at the first difference.
            for (int k = 1; k <= colCamposSeleccion.count() && coincide; ++k)
                coincide = iguales(inst->item(colCamposSeleccion.item(k)), colValoresSeleccion.item(k));
        } catch (const std::exception&) {
            // An object whose value cannot be read counts as different, and the search goes on.
            coincide = false;
        }
        if (coincide) return r;
    }
    return -1;
}

void clsControladorGrid::SeleccionarFilaGrid(clsFlexGrid* p_Grid, int32_t p_lngNum) {
    plat::quietly([&] {
        if (!p_Grid) return;
        const int r = p_lngNum + p_Grid->FixedRows() - 1;
        p_Grid->setCol(0);
        p_Grid->setRow(r);
        // The current cell is set in column 0 first and the selection then stretched to the last
        // column, so that the whole line is marked.
        p_Grid->setColSel(p_Grid->Cols() - 1);
        p_Grid->setRowSel(r);
    });
}

void clsControladorGrid::HabilitarControlesDependientes(bool p_booHabilitar) {
    for (const ControlDependiente& c : colControlesDependientes) {
        // A control that is not found or refuses the change is passed over silently, and the
        // remaining ones are still set.
        plat::quietly([&] {
            QObject* o = buscarControl(frmFormulario, c.NOMBRE, c.INDEX);
            if (o) escribirMiembro(o, QStringLiteral("Enabled"), p_booHabilitar);
        });
    }
}

// ---- Printout ----

namespace {

namespace STR = common::BFG_STR;

// The report columns the grid shows, with their alignment and width.
struct ColumnasInforme {
    // Holds column numbers from 0. The other two vectors cover hidden columns as well, so they are
    // indexed by these numbers and not by the position in this list.
    std::vector<int> visibles;
    std::vector<int16_t> alineaciones;
    std::vector<int32_t> anchos;

    QString strCeldas(const QStringList& p_Textos) const {
        QString s;
        // Each cell takes one blank plus its justified text. A line with fewer texts than columns
        // gives empty cells.
        for (int k : visibles)
            s += QLatin1Char(' ') + STR::strJustificar(p_Textos.value(k), STR::TipoTexto, alineaciones[k], anchos[k]);
        return s;
    }
};

ColumnasInforme columnasDelGrid(clsFlexGrid* p_Grid, const std::vector<int32_t>& p_Anchos) {
    const int n = static_cast<int>(p_Anchos.size());
    ColumnasInforme c{{}, std::vector<int16_t>(n, STR::AlinearIzquierda), p_Anchos};
    for (int k = 0; k < n; ++k) {
        plat::quietly([&] {
            // Hidden columns, of width 0 or less, stay out of the report. Without a grid no column
            // is visible.
            if (!p_Grid || p_Grid->ColWidth(k) <= 0) return;
            const int a = p_Grid->ColAlignment(k);
            // Grid alignments 3 to 5 are centred and 6 to 8 go right; anything else goes left. So
            // 4 is centred, 7 right, and 1 or 9 left.
            c.alineaciones[k] = a >= 3 && a <= 5   ? STR::Centrar
                                : a >= 6 && a <= 8 ? STR::AlinearDerecha
                                                   : STR::AlinearIzquierda;
            c.visibles.push_back(k);
        });
    }
    return c;
}

// The rule over the head line and the titles, centred on the rule.
void ImprimirTitulos(const QString& p_strRegla, const QString& p_strTitulo, const QString& p_strTitulo2,
                     int32_t p_lngTama) {
    dialogs::BFG_IMP::ImprimirCadena(true, p_strRegla, p_lngTama);
    // Without a first title the second is not printed either.
    if (p_strTitulo.isEmpty()) return;
    const auto centrado = [&](const QString& t) {
        return STR::strJustificar(t.trimmed().toUpper(), STR::TipoTexto, STR::Centrar, p_strRegla.size());
    };
    dialogs::BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
    dialogs::BFG_IMP::ImprimirCadena(true, centrado(p_strTitulo), p_lngTama);
    if (!p_strTitulo2.isEmpty()) {
        dialogs::BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
        dialogs::BFG_IMP::ImprimirCadena(true, centrado(p_strTitulo2), p_lngTama);
    }
    dialogs::BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
}

void ImprimirTotales(const ColumnasInforme& p_Columnas, const std::vector<plat::Amount>& p_Totales,
                     const QString& p_strRegla, int32_t p_lngTama) {
    QString s;
    for (int k : p_Columnas.visibles) {
        // A column that is not totalled and one whose total is zero both hold a zero amount here,
        // and both print blank.
        const QString t = p_Totales[k] == plat::Amount()
                              ? QString()
                              : common::FuncConversionYColecciones::strCurrencyMEM_PAN(p_Totales[k], true, 2, false);
        s += QLatin1Char(' ') + STR::strJustificar(t, STR::TipoTexto, STR::AlinearDerecha, p_Columnas.anchos[k]);
    }
    dialogs::BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
    dialogs::BFG_IMP::ImprimirCadena(true, p_strRegla, p_lngTama);
    // The five blanks stand under the line numbers, so the totals line up with their columns.
    dialogs::BFG_IMP::ImprimirCadena(true, QStringLiteral("     ") + s, p_lngTama);
    dialogs::BFG_IMP::ImprimirCadena(true, p_strRegla, p_lngTama);
}

}  // namespace

// Works in two passes: all lines are collected first and printed afterwards, because the column
// widths are known only after the last object. The texts come from p_Datos; the grid is asked only
// which columns are visible and how they are aligned.
void clsControladorGrid::ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2,
                                          clsFlexGrid* p_Grid, const DatosGrid& p_Datos,
                                          const objects::clsgestorObjetos& p_GestorObjetos,
                                          const QString& p_strObjeto, const QString& p_strIdioma,
                                          const plat::Collection<QString>& p_colTotales, bool p_booHorizontal,
                                          int32_t p_lngTama) {
    namespace conv = common::FuncConversionYColecciones;
    auto paso = [&](const auto& f) { return plat::trap(tituloCarga(), f); };
    plat::Printer& prn = plat::printer();
    const QString tituloAplicacion = plat::applicationTitle();
    const QString trabajo = prn.jobName();
    paso([&] {
        QString nombre;
        // The print job and the application take the first title that is not blank; with both
        // blank they keep their names.
        if (!p_strTitulo.trimmed().isEmpty())
            nombre = p_strTitulo.trimmed();
        else if (!p_strTitulo2.trimmed().isEmpty())
            nombre = p_strTitulo2.trimmed();
        if (!nombre.isEmpty()) {
            plat::setApplicationTitle(nombre);
            prn.setJobName(nombre);
        }
    });
    // The override cursor needs a QApplication. The flag also pairs the restore with the set at
    // the end.
    const bool cursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor) QApplication::setOverrideCursor(Qt::WaitCursor);

    paso([&] { prn.setOrientation(p_booHorizontal ? plat::prn::Landscape : plat::prn::Portrait); });
    objects::ListaPropiedades propiedades;
    paso([&] { p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades); });
    const int n = propiedades.count();
    std::vector<int32_t> anchos(n, 0);
    std::vector<plat::Amount> totales(n);
    // Widths start from the object's definition. One that cannot be read stays 0 and grows with
    // the texts below.
    for (int k = 0; k < n; ++k)
        paso([&] { anchos[k] = p_GestorObjetos.lngNumero(p_strObjeto, propiedades.item(k + 1)); });

    std::vector<QStringList> lineas;
    QStringList cabecera;
    paso([&] {
        const objects::clsDefinicionObjeto& def = p_GestorObjetos.definicion(p_strObjeto);
        for (int k = 1; k <= n; ++k) cabecera << def.strDescripcion(propiedades.item(k), p_strIdioma);
    });
    while (cabecera.size() < n) cabecera << QString();
    // Entry 0 is the head, so data line l is also number l on paper. Heads do not widen a column.
    lineas.push_back(cabecera);

    paso([&] {
        if (!objGestorPantallas || !objGestorObjetos)
            throw plat::Error(QStringLiteral("El grid no está inicializado"), plat::err::ObjectNotSet);
        clsInterfazPantallaPtr interfaz = objGestorPantallas->Interfaces->item(strItem);
        for (const objects::InstanciaObjetoPtr& inst : p_Datos) {
            // The head counts too, so 32766 objects fit and the next raises an overflow. The lines
            // collected before it are still printed.
            if (lineas.size() >= 32767) throw plat::err::fault(plat::err::Overflow);
            objects::DatosObjetos d;
            d.add(inst, strItem);
            plat::Collection<QString> linea;
            interfaz->MEM_LIST(d, *objGestorObjetos, objGestorPantallas, p_strIdioma, &linea);
            QStringList textos;
            for (int k = 1; k <= n; ++k) {
                const QString t = k <= linea.count() ? linea.item(k) : QString();
                textos << t;
                // A column defined with 8 characters becomes 11 wide if a text of 11 turns up, and
                // keeps that for all lines.
                if (t.size() > anchos[k - 1]) anchos[k - 1] = t.size();
                // Totals add up the printed texts, read back as amounts. Property names are
                // compared trimmed and in capitals, and a name listed twice in p_colTotales is
                // added twice.
                for (const QString& total : p_colTotales)
                    if (total.trimmed().toUpper() == propiedades.item(k).trimmed().toUpper())
                        totales[k - 1] += conv::curCurrencyPAN_MEM(t, 2);
            }
            lineas.push_back(textos);
        }
    });

    // Must follow the collection, since it copies the final widths.
    const ColumnasInforme columnas = columnasDelGrid(p_Grid, anchos);
    QString regla;
    for (size_t l = 0; l < lineas.size(); ++l) {
        paso([&] {
            const bool cabeza = l == 0;
            const QString texto = columnas.strCeldas(lineas[l]);
            if (cabeza) {
                // A head text of 40 characters gives a rule of 50: five for the line-number prefix
                // and five beyond the text.
                regla = QString(texto.size() + 10, QLatin1Char('-'));
                ImprimirTitulos(regla, p_strTitulo, p_strTitulo2, p_lngTama);
            }
            const QString prefijo =
                cabeza ? QStringLiteral("     ")
                       : STR::strJustificar(QString::number(l), STR::TipoTexto, STR::AlinearDerecha, 4) +
                             QLatin1Char('.');
            dialogs::BFG_IMP::ImprimirCadena(cabeza, prefijo + texto, p_lngTama);
            if (cabeza) {
                dialogs::BFG_IMP::ImprimirCadena(true, regla, p_lngTama);
                dialogs::BFG_IMP::ImprimirCadena(true, QString(), p_lngTama);
            }
        });
    }
    // Needs at least one data line besides the head.
    if (lineas.size() > 1 && p_colTotales.count() > 0)
        paso([&] { ImprimirTotales(columnas, totales, regla, p_lngTama); });
    // A step of its own, so the document is also closed after an earlier step has failed.
    paso([&] { prn.endDoc(); });
    if (cursor) QApplication::restoreOverrideCursor();
    // The names saved at the start come back here, so nothing between may return early.
    plat::setApplicationTitle(tituloAplicacion);
    plat::quietly([&] { prn.setJobName(trabajo); });
}

}  // namespace screens
