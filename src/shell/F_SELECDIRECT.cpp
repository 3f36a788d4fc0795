/*
 * Lets the user walk through folders and returns the one on show in strPath when accepted. Its
 * state is m_strCarpeta, which AbrirCarpeta alone changes; the first load, a click in the list and
 * a choice of drive all end there. AbrirCarpeta throws when a folder cannot be opened, and the
 * dialog's own handlers catch that with plat::trap; a caller from outside has to catch it itself.
 */
#include "shell/F_SELECDIRECT.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/Ventanas.h"

namespace shell {

namespace {
constexpr double kAncho = 4980, kAlto = 4875;
// Built for the check of the screen tables, with no screens of its own.
const bool registrada = screens::registrarVentana(QStringLiteral("F_SELECDIRECT"),
                                                  [] { return std::make_unique<F_SELECDIRECT>(nullptr); });
}  // namespace

F_SELECDIRECT::F_SELECDIRECT(screens::clsGestorPantallas* p_Gestor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_Gestor(p_Gestor) {
    using screens::colocar;
    using screens::nombrar;
    nombrar(this, QStringLiteral("F_SELECDIRECT"));
    setWindowTitle(QStringLiteral("F_SELECDIRECT_"));
    setModal(true);
    setFixedSize(screens::pixels(kAncho), screens::pixels(kAlto));

    for (int i = 0; i < 3; ++i) {
        // The middle label starts empty because AbrirCarpeta writes the current path in it.
        Lbl[i] = new QLabel(i == 1 ? QString() : QStringLiteral("Lbl_"), this);
        nombrar(Lbl[i], QStringLiteral("Lbl"), i);
    }
    colocar(Lbl[0], 120, 120, 4740, 255);
    colocar(Lbl[1], 120, 420, 4740, 255);
    colocar(Lbl[2], 120, 3330, 4740, 255);

    m_Modelo = new QFileSystemModel(this);
    // NoDot hides "." but leaves "..", the entry that leads to the parent folder.
    m_Modelo->setFilter(QDir::AllDirs | QDir::NoDot);
    m_Modelo->setReadOnly(true);
    Dir = new QListView(this);
    nombrar(Dir, QStringLiteral("Dir"));
    colocar(Dir, 120, 750, 4740, 2460);
    Dir->setModel(m_Modelo);
    connect(Dir, &QListView::clicked, this, &F_SELECDIRECT::Dir_Click);

    DriveListBox = new QComboBox(this);
    nombrar(DriveListBox, QStringLiteral("DriveListBox"));
    colocar(DriveListBox, 120, 3615, 4740, 315);
    for (const QFileInfo& unidad : QDir::drives()) DriveListBox->addItem(unidad.absoluteFilePath());
    // The activated signal comes from the user's choice only, so the setCurrentIndex in
    // AbrirCarpeta does not call back into DriveListBox_Change.
    connect(DriveListBox, &QComboBox::activated, this, &F_SELECDIRECT::DriveListBox_Change);

    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(QStringLiteral("Cmd_"), this);
        nombrar(Cmd[i], QStringLiteral("Cmd"), i);
        colocar(Cmd[i], 2280 + i * 1365, 4200, 1215, 375);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    Cmd[0]->setDefault(true);
}

void F_SELECDIRECT::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_booCargada) Form_Load();
}

void F_SELECDIRECT::Form_Load() {
    m_booCargada = true;
    plat::trap(QStringLiteral("Form Load"), [&] {
        const QString idioma = plat::upper(strIdioma) == u"C" ? QStringLiteral("C") : QStringLiteral("E");
        CaptionsDePantalla(m_Gestor, this, QStringLiteral("F_SELECDIRECT"), idioma);
        QString inicio = plat::trimBlanks(strArchivoDefecto);
        if (inicio.isEmpty()) inicio = QDir::homePath();
        // The home folder is opened first as a fallback: if the requested folder then throws, the
        // list already stands somewhere valid. With no folder requested, home is simply opened
        // twice.
        AbrirCarpeta(QDir::homePath());
        AbrirCarpeta(inicio);
    });
}

void F_SELECDIRECT::AbrirCarpeta(const QString& p_strCarpeta) {
    // cleanPath folds the ".." entry of the list: "/datos/2004/.." becomes "/datos", so the stored
    // path does not grow with each step up.
    const QString carpeta = QDir::cleanPath(plat::paths::resolve(p_strCarpeta));
    // A missing folder is a path not found, not a missing file.
    if (!QFileInfo(carpeta).isDir()) throw plat::err::fault(plat::err::PathNotFound, p_strCarpeta);
    // Both checks come before any change, so a refused folder leaves the list, the label and
    // m_strCarpeta as they were.
    if (!QFileInfo(carpeta).isReadable()) throw plat::err::fault(plat::err::PermissionDenied, p_strCarpeta);
    m_strCarpeta = carpeta;
    Dir->setRootIndex(m_Modelo->setRootPath(carpeta));
    // A long path shows its end, where the folders the user walks into are.
    Lbl[1]->setToolTip(carpeta);
    Lbl[1]->setText(Lbl[1]->fontMetrics().elidedText(carpeta, Qt::ElideLeft, Lbl[1]->width()));
    // Marks the drive whose root begins the path, as "C:/" does for "C:/datos". The loop does not
    // stop at a match, so the last one stands.
    for (int i = 0; i < DriveListBox->count(); ++i)
        if (carpeta.startsWith(DriveListBox->itemText(i))) DriveListBox->setCurrentIndex(i);
}

void F_SELECDIRECT::Dir_Click(const QModelIndex& p_Indice) {
    plat::trap(QStringLiteral("Dir List Box"), [&] { AbrirCarpeta(m_Modelo->filePath(p_Indice)); });
}

void F_SELECDIRECT::DriveListBox_Change(int p_intIndice) {
    plat::trap(QStringLiteral("Drive Change "), [&] { AbrirCarpeta(DriveListBox->itemText(p_intIndice)); });
}

void F_SELECDIRECT::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("Click Boton"), [&] {
        // Button 0 publishes the folder on show, not the row highlighted in the list; the other
        // button leaves strPath and booAceptado untouched.
        if (p_intIndice == 0) {
            booAceptado = true;
            strPath = m_strCarpeta;
            accept();
        } else {
            reject();
        }
    });
}

}  // namespace shell
