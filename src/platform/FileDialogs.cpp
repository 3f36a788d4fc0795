#include "platform/FileDialogs.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

#include "platform/Language.h"

namespace plat {

QStringList fileDialogFilters(const QString& p_strFiltro) {
    QStringList partes = p_strFiltro.split(QLatin1Char('|'));
    if (partes.size() == 1) partes.prepend(QString());  // patterns alone
    QStringList out;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QStringList mostrados, patrones;
        for (const QString& p : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString patron = p.trimmed();
            if (patron.isEmpty()) continue;
            mostrados << patron;
            // Qt's dialogs, and the desktop's, read "*.*" as names with a full stop.
            const QString qt = patron == QLatin1String("*.*") ? QStringLiteral("*") : patron;
            if (!patrones.contains(qt)) patrones << qt;
        }
        if (patrones.isEmpty()) continue;
        QString descripcion = partes[i].trimmed();
        for (const QString& ya : {mostrados.join(QLatin1Char(' ')), mostrados.join(QLatin1Char(';')),
                                  patrones.join(QLatin1Char(' '))}) {
            const QString entre = QLatin1Char('(') + ya + QLatin1Char(')');
            if (!ya.isEmpty() && descripcion.endsWith(entre)) {
                descripcion = descripcion.chopped(entre.size()).trimmed();
                break;
            }
        }
        const QString lista = QLatin1Char('(') + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
        out << (descripcion.isEmpty() ? lista : descripcion + QLatin1Char(' ') + lista);
    }
    return out;
}

namespace {

QLocale localDelPrograma() {
    return basque() ? QLocale(QLocale::Basque, QLocale::Spain) : QLocale(QLocale::Spanish, QLocale::Spain);
}

// Qt's folder model names the kinds of files by QLocale's default. It is the
// program's language only while the dialog is open: elsewhere numbers keep
// the user's regional settings.
class LocalDelDialogo {
  public:
    LocalDelDialogo() { QLocale::setDefault(localDelPrograma()); }
    ~LocalDelDialogo() { QLocale::setDefault(m_antes); }
    LocalDelDialogo(const LocalDelDialogo&) = delete;
    LocalDelDialogo& operator=(const LocalDelDialogo&) = delete;

  private:
    const QLocale m_antes;
};

// Qt's folder model writes a file's size and date by the system's locale;
// the dialog shows them in the program's language, as it does its words.
class EnIdiomaDelPrograma : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& p_Indice, int p_intRol) const override {
        constexpr int kTamano = 1, kFecha = 3;  // QFileSystemModel's columns
        const auto* carpeta = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (p_intRol == Qt::DisplayRole && carpeta && (p_Indice.column() == kTamano || p_Indice.column() == kFecha)) {
            const QModelIndex fuente = mapToSource(p_Indice);
            if (p_Indice.column() == kFecha)
                return localDelPrograma().toString(carpeta->lastModified(fuente), QLocale::ShortFormat);
            return carpeta->isDir(fuente) ? QString() : localDelPrograma().formattedDataSize(carpeta->size(fuente));
        }
        return QIdentityProxyModel::data(p_Indice, p_intRol);
    }
};

// A desktop's own dialog has none of these parts and is left as it is.
void ajustarDialogo(QFileDialog* p_Dialogo) {
    // The name takes the width the size, kind and date leave; those show whole.
    if (auto* detalle = p_Dialogo->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* cabecera = detalle->header();
        cabecera->setStretchLastSection(false);
        for (int c = 1; c < cabecera->count(); ++c) cabecera->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        if (cabecera->count() > 0) cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The places on the left as wide as their longest name.
    auto* lugares = p_Dialogo->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    auto* division = p_Dialogo->findChild<QSplitter*>(QStringLiteral("splitter"));
    if (lugares && division && division->count() == 2 && division->widget(0) == lugares) {
        lugares->ensurePolished();
        const int ancho = lugares->sizeHintForColumn(0) + 2 * lugares->frameWidth() + 8;
        const int total = division->width() > 0 ? division->width() : p_Dialogo->sizeHint().width();
        if (ancho > division->sizes().value(0)) division->setSizes({ancho, std::max(total - ancho, 1)});
    }
}

}  // namespace

QString chooseFileToOpen(QWidget* p_Padre, const QString& p_strTitulo, const QString& p_strInicio,
                         const QStringList& p_Filtros, const QString& p_strElegido) {
    const QString elegido = p_Filtros.contains(p_strElegido) ? p_strElegido : p_Filtros.value(0);
    // Before the dialog: its folder model starts reading the kinds at once.
    const LocalDelDialogo local;
    QFileDialog dialogo(p_Padre, p_strTitulo, p_strInicio, p_Filtros.join(QStringLiteral(";;")));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    if (!elegido.isEmpty()) dialogo.selectNameFilter(elegido);
    dialogo.setProxyModel(new EnIdiomaDelPrograma(&dialogo));
    ajustarDialogo(&dialogo);
    if (dialogo.exec() != QDialog::Accepted) return QString();
    return dialogo.selectedFiles().value(0);
}

}  // namespace plat
