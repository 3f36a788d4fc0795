/*
 * Runs a QTreeWidget as a flat table: a record is kept for each column added, but only visible
 * columns get a header in the control. Conectar comes first, then the columns, then the rows,
 * because the values of a row are matched by position with the column records. The sort state
 * lives in dynamic properties of the control, and the key and alignment of a column live in its
 * header item, so both belong to the control and not to this object. Header clicks, new rows and
 * switching sorting on all end in ordenar, which reads that shared state. Widths come in and are
 * stored as twips and become pixels only when applied.
 */
#include "dialogs/clsListView.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>

#include "common/BFG_FINI.h"
#include "dialogs/Controles.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"

namespace dialogs {

namespace {

const char* const kOrdenado = "Sorted";
const char* const kClaveOrden = "SortKey";
const char* const kSentido = "SortOrder";
// The same role holds two kinds of key: on the header item it is the column key, and on column 0
// of a row it is the key the caller gave that row.
constexpr int kRolClave = Qt::UserRole;
// The alignment code is kept beside the Qt alignment so that rows added later can be given the
// alignment of their column.
constexpr int kRolAlineacion = Qt::UserRole + 1;

[[noreturn]] void invalido() {
    throw plat::err::fault(plat::err::InvalidPropertyValue);
}
[[noreturn]] void sinControl() {
    throw plat::err::objectNotSet();
}

// An unknown code throws instead of falling back to left. Callers convert the code before storing
// it, so a rejected code never reaches kRolAlineacion.
Qt::Alignment alineacion(int32_t codigo) {
    switch (codigo) {
        case 0:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case 1:
            return Qt::AlignRight | Qt::AlignVCenter;
        case 2:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            invalido();
    }
}

}  // namespace

// Counts columns that carry a key, not columnCount(): a fresh QTreeWidget already has one column
// of its own, which has no key and must not count. Keyed columns fill the control from index 0
// without gaps, so the result is also the index of the next column to add.
int clsListView::cabeceras() const {
    if (!m_Control) return 0;
    int n = 0;
    for (int i = 0; i < m_Control->columnCount(); ++i)
        if (m_Control->headerItem()->data(i, kRolClave).isValid()) ++n;
    return n;
}

// An index out of range, or no control, gives an empty string and no error. Header 1 is control
// column 0.
QString clsListView::strClaveCabecera(int32_t p_lngCabecera) const {
    if (!m_Control || p_lngCabecera < 1 || p_lngCabecera > cabeceras()) return QString();
    return m_Control->headerItem()->data(p_lngCabecera - 1, kRolClave).toString();
}

bool clsListView::booOrdenado() const {
    return m_Control && m_Control->property(kOrdenado).toBool();
}
int32_t clsListView::lngColumnaOrden() const {
    return m_Control ? m_Control->property(kClaveOrden).toInt() : 0;
}
int32_t clsListView::lngSentidoOrden() const {
    return m_Control ? m_Control->property(kSentido).toInt() : 0;
}

// Does nothing while sorting is off or the sort column has no header yet; with no columns the
// default column 0 is stopped by 0 >= 0. Cells are stored as text, so the order is that of text:
// "10" comes before "9".
void clsListView::ordenar() {
    if (!m_Control || !booOrdenado() || lngColumnaOrden() >= cabeceras()) return;
    m_Control->sortItems(lngColumnaOrden(),
                         lngSentidoOrden() == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Switching sorting on sorts the present rows at once by the stored column and direction.
// Switching it off leaves the rows where they are and only stops later sorting.
void clsListView::booPermitirOrdenar(bool p_booValor) {
    plat::quietly([&] {
        if (!m_Control) sinControl();
        m_Control->setProperty(kOrdenado, p_booValor);
        ordenar();
    });
}

void clsListView::Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    const QString titulo = QStringLiteral("Conectar");
    m_Control = p_Control;
    if (!m_Control) return;
    // The defaults are written only to a control that has no sort state yet. Connecting again to a
    // control already in use keeps its column and direction.
    if (!m_Control->property(kClaveOrden).isValid()) {
        m_Control->setProperty(kOrdenado, false);
        m_Control->setProperty(kClaveOrden, 0);
        m_Control->setProperty(kSentido, 0);
    }
    if (p_booInicializar) {
        // Each group of settings has a trap of its own, so one that fails does not keep the
        // following ones from being applied.
        plat::trap(titulo, [&] {
            // A list of rows: no column is there before the first is added.
            if (cabeceras() == 0) m_Control->setColumnCount(0);
            m_Control->setRootIsDecorated(false);
            m_Control->setItemsExpandable(false);
            m_Control->setUniformRowHeights(true);
        });
        plat::trap(titulo, [&] {
            m_Control->setStyleSheet(
                QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0;"
                               " border-bottom: 1px solid #d0d0d0; }"
                               // A styled item draws no selection of its own.
                               " QTreeView::item:selected { background-color: palette(highlight);"
                               " color: palette(highlighted-text); }"));
        });
        plat::trap(titulo, [&] { m_Control->setSelectionMode(QAbstractItemView::ExtendedSelection); });
        // Only records the setting; rows already in the control are not sorted until something
        // calls ordenar.
        plat::trap(titulo, [&] { m_Control->setProperty(kOrdenado, p_booPermitirOrdenar); });
        plat::trap(titulo, [&] { m_Control->setSelectionBehavior(QAbstractItemView::SelectRows); });
        plat::trap(titulo, [&] { m_Control->setEditTriggers(QAbstractItemView::NoEditTriggers); });
        plat::trap(titulo, [&] {
            m_Control->header()->setSectionsMovable(false);
            m_Control->header()->setStretchLastSection(false);
        });
    }
    // A name set earlier wins, including one left by a previous Conectar. For a control named
    // lvwDatos the default is lvwDatos.INI in the program folder.
    if (strFicheroConfiguracion.isEmpty())
        strFicheroConfiguracion =
            plat::paths::join(plat::paths::programFolder(), m_Control->objectName() + QStringLiteral(".INI"));
}

// With strNombre "Lista", section "Columna2" becomes "Lista - Columna2"; with an empty name it
// stays "Columna2". Saving and loading both go through here, so changing the name in between makes
// the stored widths unreachable.
QString clsListView::strSeccion(const QString& p_strSeccion) const {
    return strNombre.isEmpty() ? p_strSeccion : strNombre + QStringLiteral(" - ") + p_strSeccion;
}

// Gives K_0, K_1 and so on. The counter is never turned back, so a column that fails later still
// uses up its number and no key is repeated within this object.
QString clsListView::strNuevaClaveColumna() {
    return QStringLiteral("K_") + QString::number(m_lngContador++);
}

// The steps are trapped one by one and &= does not short-circuit, so a bad width still leaves the
// column in place with its title and record; the result is then false. A hidden column skips the
// control altogether and only gets a record.
bool clsListView::booAgregarColumna(const QString& p_strTitulo, int32_t p_lngAncho, int32_t p_lngAlineacion,
                                    bool p_booVisible) {
    const QString titulo = QStringLiteral("Agregar Columna");
    bool ok = true;
    QString clave;
    ok &= plat::trap(titulo, [&] { clave = strNuevaClaveColumna(); });
    if (p_booVisible) {
        // Stays -1 when there is no control, which makes the alignment and width steps below fail
        // too instead of touching column -1.
        int n = -1;
        ok &= plat::trap(titulo, [&] {
            if (!m_Control) sinControl();
            n = cabeceras();
            m_Control->setColumnCount(n + 1);
            m_Control->headerItem()->setText(n, p_strTitulo);
            m_Control->headerItem()->setData(n, kRolClave, clave);
            m_Control->headerItem()->setData(n, kRolAlineacion, 0);
        });
        if (p_lngAlineacion != -1) {
            ok &= plat::trap(titulo, [&] {
                if (n < 0) sinControl();
                // The first column is always left-aligned: asking for 1 (right) on column 0
                // silently stores 0, while AlineacionColumna rejects the same request.
                const int32_t codigo = n == 0 ? 0 : p_lngAlineacion;
                m_Control->headerItem()->setTextAlignment(n, alineacion(codigo));
                m_Control->headerItem()->setData(n, kRolAlineacion, codigo);
            });
        }
        if (p_lngAncho != -1) {
            ok &= plat::trap(titulo, [&] {
                if (n < 0) sinControl();
                if (p_lngAncho < 0) invalido();
                m_Control->setColumnWidth(n, pixels(p_lngAncho));
            });
        }
    }
    // The record is added whatever happened above. Rows are matched with records by position, so a
    // missing one would shift the values of all later columns.
    ok &= plat::trap(titulo, [&] {
        auto col = std::make_shared<Columna>();
        col->add(plat::Value(p_strTitulo), QStringLiteral("TITULO"));
        col->add(plat::Value(p_booVisible), QStringLiteral("VISIBLE"));
        col->add(plat::Value(clave), QStringLiteral("KEY"));
        m_colColumnas.add(col, clave);
    });
    return ok;
}

// Value i belongs to column record i, while subitem counts only visible columns. With columns A, B
// (hidden) and C, the values "a", "b", "c" put "a" in control column 0 and "c" in column 1. After
// a failure the cells already written stay in the control and the result is false.
bool clsListView::booAgregarFila(const plat::Collection<QString>& p_colFila, const QString& p_strKey) {
    bool fallo = false;
    QTreeWidgetItem* fila = nullptr;
    int subitem = 0;
    for (int i = 1; i <= p_colFila.count(); ++i) {
        const bool paso = plat::trap(QStringLiteral("Agregar Fila"), [&] {
            const QString texto = p_colFila(i);
            const Columna& columna = *m_colColumnas(i);
            // Leaving the lambda here is not a failure: the value of a hidden column is dropped
            // and subitem does not move.
            if (!columna(QStringLiteral("VISIBLE")).boolean()) return;
            if (fallo) return;  // no further cell of a row that failed
            if (!m_Control) sinControl();
            // The row is created by its first visible value, so a row without visible values adds
            // nothing. Once added, the item belongs to the tree widget.
            if (!fila) {
                fila = new QTreeWidgetItem();
                fila->setText(0, texto);
                if (!p_strKey.isEmpty()) fila->setData(0, kRolClave, p_strKey);
                m_Control->addTopLevelItem(fila);
                fila->setSelected(false);
            } else {
                ++subitem;
                if (subitem >= cabeceras()) invalido();
                fila->setText(subitem, texto);
                fila->setTextAlignment(
                    subitem, alineacion(m_Control->headerItem()->data(subitem, kRolAlineacion).toInt()));
            }
        });
        if (!paso) fallo = true;
    }
    // Sorting waits until all cells are filled, since the sort column may be one of the last. The
    // new row may therefore not end up at the bottom, and positions of other rows can change.
    plat::quietly([&] { ordenar(); });
    return !fallo;
}

void clsListView::AlineacionColumna(int32_t p_lngColumna, int32_t p_lngAlineacion) {
    plat::trap(QStringLiteral("Alineacion Columna"), [&] {
        if (!m_Control) sinControl();
        if (p_lngColumna < 1 || p_lngColumna > cabeceras()) invalido();
        if (p_lngColumna == 1 && p_lngAlineacion != 0) invalido();
        // Converted before anything is changed, so an invalid code leaves header and rows as they
        // were.
        const Qt::Alignment a = alineacion(p_lngAlineacion);
        const int n = p_lngColumna - 1;
        m_Control->headerItem()->setTextAlignment(n, a);
        m_Control->headerItem()->setData(n, kRolAlineacion, p_lngAlineacion);
        for (int i = 0; i < m_Control->topLevelItemCount(); ++i)
            m_Control->topLevelItem(i)->setTextAlignment(n, a);
    });
}

void clsListView::AnchoColumna(int32_t p_lngColumna, int32_t p_lngAncho) {
    plat::trap(QString(), [&] {
        if (!m_Control) sinControl();
        if (p_lngColumna < 1 || p_lngColumna > cabeceras() || p_lngAncho < 0) invalido();
        m_Control->setColumnWidth(p_lngColumna - 1, pixels(p_lngAncho));
    });
}

void clsListView::ColumnClick(int32_t p_lngCabecera) {
    OrdenarPorColumna(p_lngCabecera, true);
}

// The column counts from 1 here but is stored from 0. The new state is kept even while sorting is
// off; only the marks and the sorting itself are skipped then.
void clsListView::OrdenarPorColumna(int32_t p_lngColumna, bool p_booInvertirOrden) {
    plat::quietly([&] {
        if (!m_Control) sinControl();
        // Only a repeated click turns the direction; another column takes over the present one.
        // Starting at column 1 ascending, a click on 1 gives descending, and a click on 3 then
        // sorts column 3, still descending.
        if (p_lngColumna == lngColumnaOrden() + 1) {
            if (p_booInvertirOrden) m_Control->setProperty(kSentido, lngSentidoOrden() == 0 ? 1 : 0);
        } else {
            m_Control->setProperty(kClaveOrden, p_lngColumna - 1);
        }
        if (!booOrdenado()) return;
        const QString marca = lngSentidoOrden() == 0 ? QStringLiteral("+") : QStringLiteral("-");
        for (int n = 1; n <= cabeceras(); ++n) {
            // The title is rebuilt from the record, so marks do not pile up and the old column
            // loses its own. The lookup goes by key because hidden columns make header numbers and
            // record numbers differ.
            QString texto = m_colColumnas(strClaveCabecera(n))->item(QStringLiteral("TITULO")).str();
            if (n == p_lngColumna) texto += QLatin1Char(' ') + marca;
            m_Control->headerItem()->setText(n - 1, texto);
        }
        ordenar();
    });
}

bool clsListView::booElementosSeleccionados(plat::Collection<int32_t>& p_colElementos) {
    return plat::trap(QStringLiteral("Elementos seleccionados"), [&] {
        if (!m_Control) sinControl();
        for (int i = 0; i < m_Control->topLevelItemCount(); ++i)
            if (m_Control->topLevelItem(i)->isSelected()) p_colElementos.add(i + 1);
    });
}

void clsListView::SeleccionarTodos() {
    if (!m_Control) return;
    for (int i = 0; i < m_Control->topLevelItemCount(); ++i)
        plat::trap(QStringLiteral("Seleccionar Todos"),
                   [&] { m_Control->topLevelItem(i)->setSelected(true); });
}

// The file name is filled in before the control is checked, so the caller gets it back even when
// nothing can be written.
void clsListView::GuardarConfiguracion(QString& p_strFichero) {
    plat::quietly([&] {
        if (p_strFichero.isEmpty()) p_strFichero = strFicheroConfiguracion;
        if (!m_Control) sinControl();
        const int n = cabeceras();
        common::BFG_FINI::EscribirINI(p_strFichero, strSeccion(QStringLiteral("Configuracion")),
                                      QStringLiteral("Columnas"), QString::number(n));
        for (int i = 1; i <= n; ++i) {
            // Stored in twips, the unit CargarConfiguracion hands to pixels().
            const float ancho = static_cast<float>(m_Control->columnWidth(i - 1) * TwipsPorPixel);
            common::BFG_FINI::EscribirINI(p_strFichero,
                                          strSeccion(QStringLiteral("Columna") + QString::number(i)),
                                          QStringLiteral("Ancho"), QString::number(ancho));
        }
    });
}

// A missing or empty file leaves the widths alone. The loop follows the headers present now, not
// the stored "Columnas" count, so the columns must be added before loading.
void clsListView::CargarConfiguracion(QString& p_strFichero) {
    plat::quietly([&] {
        if (p_strFichero.isEmpty()) p_strFichero = strFicheroConfiguracion;
        const QFileInfo fi(plat::paths::resolve(p_strFichero));
        if (!fi.exists() || fi.size() == 0 || !m_Control) return;
        for (int i = 1; i <= cabeceras(); ++i) {
            const QString texto = common::BFG_FINI::strLeerINI(
                p_strFichero, strSeccion(QStringLiteral("Columna") + QString::number(i)),
                QStringLiteral("Ancho"), QStringLiteral("0"));
            const double ancho = plat::leadingNumber(texto);
            // A missing entry reads as "0" and is skipped, as is a stored width of 0, so loading
            // never collapses a column.
            if (ancho > 0) m_Control->setColumnWidth(i - 1, pixels(ancho));
        }
    });
}

// Removes the rows only; headers, column records and the sort state remain, so new rows can be
// added straight away.
void clsListView::Clear() {
    plat::quietly([&] {
        if (m_Control) m_Control->clear();
    });
}

void clsListView::SeleccionarFila(int32_t p_lngFila) {
    plat::quietly([&] {
        if (!m_Control || p_lngFila < 1 || p_lngFila > m_Control->topLevelItemCount()) return;
        QTreeWidgetItem* fila = m_Control->topLevelItem(p_lngFila - 1);
        // Adds to the selection: under the extended mode set in Conectar, rows already selected
        // stay selected.
        fila->setSelected(true);
        m_Control->scrollToItem(fila);
    });
}

}  // namespace dialogs
