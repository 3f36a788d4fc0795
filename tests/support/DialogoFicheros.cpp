/*
 * Drives a modal file dialog from inside its own event loop. The caller's action blocks while the
 * dialog is open, so a timer started beforehand finds the dialog, steers it to a folder and
 * filter, reads it and cancels it, which lets the action return. The reading helpers find the
 * views by the object names that Qt's own widget dialog gives them, and answer empty lists when a
 * view is absent.
 */
#include "support/DialogoFicheros.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>
#include <QTimer>
#include <algorithm>

#include "support/Look.h"

namespace tessal_test {

namespace {

QStringList ficherosListados(QFileDialog* d) {
    QStringList nombres;
    const auto* lista = d->findChild<QListView*>(QStringLiteral("listView"));
    if (!lista || !lista->model()) return nombres;
    const QAbstractItemModel* m = lista->model();
    for (int i = 0; i < m->rowCount(lista->rootIndex()); ++i) {
        const QModelIndex ix = m->index(i, 0, lista->rootIndex());
        // The file system model answers true for a directory even when it is empty, so empty
        // folders are left out too.
        if (m->hasChildren(ix)) continue;  // a folder
        nombres << ix.data(QFileSystemModel::FileNameRole).toString();
    }
    // Sorted, so a test can compare with a fixed list whatever order the view shows.
    nombres.sort();
    return nombres;
}

QMap<QString, QStringList> columnasDetalle(QFileDialog* d) {
    QMap<QString, QStringList> columnas;
    const auto* lista = d->findChild<QListView*>(QStringLiteral("listView"));
    if (!lista || !lista->model()) return columnas;
    const QAbstractItemModel* m = lista->model();
    for (int i = 0; i < m->rowCount(lista->rootIndex()); ++i) {
        const QModelIndex ix = m->index(i, 0, lista->rootIndex());
        if (m->hasChildren(ix)) continue;
        QStringList textos;
        // Starts at 1 because column 0 is the name, which is the key of the map.
        for (int c = 1; c < m->columnCount(lista->rootIndex()); ++c)
            textos << m->index(i, c, lista->rootIndex()).data(Qt::DisplayRole).toString();
        columnas.insert(ix.data(QFileSystemModel::FileNameRole).toString(), textos);
    }
    return columnas;
}

// The columns of the detail view narrower than their title or a name they show,
// but the first, which takes what the others leave; and the places on the
// left whose name is wider than the list.
QStringList cortados(QFileDialog* d) {
    QStringList cortes;
    if (const auto* detalle = d->findChild<QTreeView*>(QStringLiteral("treeView")); detalle && detalle->isVisible()) {
        const QHeaderView* cabecera = detalle->header();
        for (int c = 1; c < cabecera->count(); ++c) {
            if (cabecera->isSectionHidden(c)) continue;
            // QTreeView makes its override protected; through the base class the call is allowed
            // and, being virtual, still reaches the tree's own measure.
            const int hace = std::max(static_cast<const QAbstractItemView*>(detalle)->sizeHintForColumn(c), cabecera->sectionSizeHint(c));
            // A column titled Size that is 80 wide and needs 95 is noted as "Size 80<95".
            if (cabecera->sectionSize(c) < hace)
                cortes << detalle->model()->headerData(c, Qt::Horizontal).toString() + QStringLiteral(" ") +
                              QString::number(cabecera->sectionSize(c)) + QStringLiteral("<") + QString::number(hace);
        }
    }
    if (const auto* lugares = d->findChild<QAbstractItemView*>(QStringLiteral("sidebar")); lugares && lugares->isVisible())
        if (lugares->sizeHintForColumn(0) > lugares->viewport()->width())
            cortes << QStringLiteral("sidebar ") + QString::number(lugares->viewport()->width()) + QStringLiteral("<") +
                          QString::number(lugares->sizeHintForColumn(0));
    return cortes;
}

}  // namespace

DialogoFicheros verDialogoFicheros(const std::function<void()>& p_Abrir, const QString& p_strCarpeta,
                                   int p_intFiltro, const QStringList& p_Esperados, const QString& p_strCaptura) {
    DialogoFicheros visto;
    const QDeadlineTimer limite(15000);
    QTimer reloj;
    reloj.setInterval(20);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        // Another kind of modal window, such as a message box, gives null here and the polling
        // goes on until the limit.
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (limite.hasExpired()) reloj.stop();
            return;
        }
        // Stopped before events are processed below, or the timer would fire again and enter this
        // function a second time on the same dialog.
        reloj.stop();
        visto.abierto = true;
        // Read before setDirectory, which replaces the folder the program chose.
        visto.carpetaInicial = QDir::cleanPath(d->directory().absolutePath());
        visto.filtros = d->nameFilters();
        d->setDirectory(p_strCarpeta);
        d->selectNameFilter(visto.filtros.value(p_intFiltro));
        // The folder is read in the background, so its names arrive through events. When the time
        // is up, whatever is listed by then is read.
        const QDeadlineTimer espera(3000);
        auto todos = [&] {
            const QStringList l = ficherosListados(d);
            for (const QString& e : p_Esperados)
                if (!l.contains(e)) return false;
            return true;
        };
        while (!todos() && !espera.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
        // What else it lists shows once the folder is read whole.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        visto.listados = ficherosListados(d);
        visto.cortados = cortados(d);
        visto.columnas = columnasDetalle(d);
        if (!p_strCaptura.isEmpty()) saveScreenshot(d, p_strCaptura);
        d->reject();
    });
    reloj.start();
    p_Abrir();
    // Needed when the action returned without opening a dialog and the timer still runs.
    reloj.stop();
    return visto;
}

}  // namespace tessal_test
