/*
 * Implements the linked drive, folder and file lists of the backup dialogs. Each list holds its
 * own position and can be set by path; the drive and folder lists emit cambio when theirs changes,
 * so a dialog can pass the new place on. Paths are normalized by enDisco first, and one that
 * cannot be found throws PathNotFound before the list is altered.
 */
#include "backup/ListasArchivos.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

#include "platform/Error.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"

namespace backup {

namespace {
// Each folder line carries its full path under this role, since the visible text is only an
// indented name.
constexpr int kRolRuta = Qt::UserRole;
// Each level of the folder chain is drawn this much further in.
const QString kSangria = QStringLiteral("   ");

QString enDisco(const QString& p_strRuta) {
    return QDir::cleanPath(plat::paths::resolve(plat::trimBlanks(p_strRuta)));
}
}  // namespace

ListaUnidades::ListaUnidades(QWidget* parent) : QComboBox(parent) {
    for (const QFileInfo& unidad : QDir::drives()) addItem(unidad.absoluteFilePath());
    // Connected after the drives are added, so filling the box emits no cambio.
    connect(this, &QComboBox::currentIndexChanged, this, &ListaUnidades::cambio);
}

QString ListaUnidades::Drive() const {
    return currentText();
}

void ListaUnidades::setDrive(const QString& p_strRuta) {
    const QString ruta = enDisco(p_strRuta);
    int mejor = -1;
    // Takes the longest entry that begins the path, so a more specific root wins over a shorter
    // one. With "C:/" and "D:/", the path "c:/copias" selects "C:/".
    for (int i = 0; i < count(); ++i)
        if (ruta.startsWith(itemText(i), Qt::CaseInsensitive) &&
            (mejor < 0 || itemText(i).size() > itemText(mejor).size()))
            mejor = i;
    if (mejor < 0) throw plat::Error(plat::err::description(plat::err::PathNotFound), plat::err::PathNotFound);
    setCurrentIndex(mejor);
}

ListaCarpetas::ListaCarpetas(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &ListaCarpetas::Abrir);
}

void ListaCarpetas::setPath(const QString& p_strRuta) {
    const QString ruta = enDisco(p_strRuta);
    // The blank test looks at the argument itself, because a blank path may resolve to an existing
    // folder.
    if (plat::trimBlanks(p_strRuta).isEmpty() || !QFileInfo(ruta).isDir())
        throw plat::Error(plat::err::description(plat::err::PathNotFound), plat::err::PathNotFound);
    const QString anterior = m_strPath;
    m_strPath = QFileInfo(ruta).absoluteFilePath();
    clear();
    const QIcon abierta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon cerrada = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The chain of parents from the root down to the open folder.
    QStringList cadena;
    // Climbs until cdUp() fails at the root, prepending each step: "/home/copias" gives "/",
    // "/home", "/home/copias", drawn at levels 0, 1 and 2.
    for (QDir d(m_strPath);;) {
        cadena.prepend(d.absolutePath());
        if (!d.cdUp()) break;
    }
    int nivel = 0;
    for (const QString& carpeta : cadena) {
        // A root has no file name, so its whole path is shown.
        const QString nombre =
            QFileInfo(carpeta).fileName().isEmpty() ? carpeta : QFileInfo(carpeta).fileName();
        auto* linea = new QListWidgetItem(abierta, kSangria.repeated(nivel++) + nombre, this);
        linea->setData(kRolRuta, carpeta);
    }
    const QDir abiertaDir(m_strPath);
    for (const QFileInfo& sub :
         abiertaDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        // nivel now equals the length of the chain, so subfolders sit one step deeper than the
        // open folder.
        auto* linea = new QListWidgetItem(cerrada, kSangria.repeated(nivel) + sub.fileName(), this);
        linea->setData(kRolRuta, sub.absoluteFilePath());
    }
    // Selects the open folder, the last line of the chain: row 2 in a chain of three.
    setCurrentRow(static_cast<int>(cadena.size()) - 1);
    // Emitted last, when path and lines agree. Setting the same folder again rereads it without a
    // signal.
    if (m_strPath != anterior) emit cambio();
}

void ListaCarpetas::Abrir(QListWidgetItem* p_Linea) {
    if (!p_Linea) return;
    try {
        // The path is copied out of the line first, because setPath clears the list and deletes
        // p_Linea.
        setPath(p_Linea->data(kRolRuta).toString());
    } catch (const std::exception&) {
        // A folder that went away meanwhile: the list stays where it was.
    }
}

void ListaCarpetas::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter opens the current folder, as a double click does, and is not handed on to
        // QListWidget.
        Abrir(currentItem());
        return;
    }
    QListWidget::keyPressEvent(e);
}

ListaArchivos::ListaArchivos(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListaArchivos::setPath(const QString& p_strRuta) {
    const QString ruta = enDisco(p_strRuta);
    if (!QFileInfo(ruta).isDir()) throw plat::Error(plat::err::description(plat::err::PathNotFound), plat::err::PathNotFound);
    m_strPath = QFileInfo(ruta).absoluteFilePath();
    Refresh();
}

void ListaArchivos::setPattern(const QString& p_strPatron) {
    m_strPattern = plat::trimBlanks(p_strPatron);
    // The pattern may be set before any folder is; Refresh then just leaves the list empty.
    Refresh();
}

void ListaArchivos::Refresh() {
    clear();
    if (m_strPath.isEmpty()) return;
    QStringList patrones;
    // "*.ozk; *.*" becomes "*.ozk" and "*". An empty pattern leaves no filters, and QDir then
    // lists every file.
    for (const QString& p : m_strPattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        // "*.*" is every file, those without a full stop included.
        patrones << (plat::trimBlanks(p) == QLatin1String("*.*") ? QStringLiteral("*") : plat::trimBlanks(p));
    QDir carpeta(m_strPath);
    carpeta.setNameFilters(patrones);
    for (const QFileInfo& f : carpeta.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        addItem(f.fileName());
}

QString ListaArchivos::FileName() const {
    const QListWidgetItem* linea = currentItem();
    // A line can be current without being selected, so both are checked; otherwise the name is
    // empty.
    return linea && linea->isSelected() ? linea->text() : QString();
}

}  // namespace backup
