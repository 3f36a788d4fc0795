/*
 * Builds the common part of the file dialogs from a table of positions and wires it: a drive
 * change moves the folder list, and the buttons accept or cancel. The derived dialog supplies
 * Form_Load, run at the first show, and Aceptar, run when the first button is clicked.
 */
#include "backup/DialogoArchivo.h"

#include <QDir>
#include <QPushButton>

#include "backup/ListasArchivos.h"
#include "dialogs/Controles.h"
#include "platform/Trap.h"

namespace backup {

namespace {
void colocar(QWidget* p_Control, const QRect& p_Twips) {
    dialogs::colocar(p_Control, p_Twips.x(), p_Twips.y(), p_Twips.width(), p_Twips.height());
}
}  // namespace

DialogoArchivo::DialogoArchivo(QWidget* parent, const Diseno& p_Diseno)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    using dialogs::nombrar;
    nombrar(this, QString::fromLatin1(p_Diseno.nombre));
    setWindowTitle(QString::fromUtf8(p_Diseno.caption));
    setModal(true);
    setFixedSize(dialogs::pixels(p_Diseno.ancho), dialogs::pixels(p_Diseno.alto));

    Unidad = new ListaUnidades(this);
    nombrar(Unidad, QStringLiteral("Unidad"));
    colocar(Unidad, p_Diseno.unidad);
    Carpeta = new ListaCarpetas(this);
    nombrar(Carpeta, QStringLiteral("Carpeta"));
    colocar(Carpeta, p_Diseno.carpeta);
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(p_Diseno.rotulos[i]), this);
        nombrar(cmd[i], QStringLiteral("cmd"), i);
        colocar(cmd[i], i == 0 ? p_Diseno.aceptar : p_Diseno.cancelar);
    }
    cmd[0]->setDefault(true);
    // Aceptar runs before close, while the dialog's choices are still on screen; close follows
    // whatever Aceptar decided.
    connect(cmd[0], &QPushButton::clicked, this, [this] {
        Aceptar();
        close();
    });
    connect(cmd[1], &QPushButton::clicked, this, &DialogoArchivo::Cancelar);
    // A drive that is not ready: the folder list stays where it was.
    connect(Unidad, &ListaUnidades::cambio, this,
            [this] { plat::quietly([&] { Carpeta->setPath(Unidad->Drive()); }); });
}

void DialogoArchivo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Form_Load waits for the first show because the caller sets the language and default folder
    // after construction, and a virtual call from the constructor would not reach the derived
    // class. Later shows skip it.
    if (m_booCargada) return;
    m_booCargada = true;
    Form_Load();
}

void DialogoArchivo::AbrirCarpetaDefecto() {
    const QString inicio = strPathDefecto.isEmpty() ? QDir::currentPath() : strPathDefecto;
    {
        // Without the blocker, setDrive could fire cambio and move the folder list to the drive's
        // own path first. The block ends before setPath, so signals work again from there.
        const QSignalBlocker sinCambio(Unidad);
        Unidad->setDrive(inicio);
    }
    Carpeta->setPath(inicio);
}

// Reads strIdioma at the time of the call, so the language must be set beforehand.
void DialogoArchivo::PonerRotulos(const QString& p_strCastellano, const QString& p_strEuskera) {
    setWindowTitle(booEuskera() ? p_strEuskera : p_strCastellano);
    cmd[0]->setText(booEuskera() ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    cmd[1]->setText(booEuskera() ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
}

void DialogoArchivo::Cancelar() {
    // Emptied before closing, so that a cancelled dialog leaves no earlier folder or name behind.
    m_strCarpeta.clear();
    m_strNombre.clear();
    booAceptar = false;
    close();
}

}  // namespace backup
