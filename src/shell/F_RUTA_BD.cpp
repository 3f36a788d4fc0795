/*
 * Obtains a folder, typed or picked through F_SELECDIRECT, and hands it back in strRuta with
 * booAceptado true. Examinar only fills the text box; Aceptar trims, creates and stores the path,
 * so a picked folder goes through the same steps as a typed one. After a cancel booAceptado is
 * false, and the caller must test it before using strRuta.
 */
#include "shell/F_RUTA_BD.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/BFG_FIC.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/F_SELECDIRECT.h"
#include "shell/Ventanas.h"

namespace shell {

namespace {
constexpr double kAncho = 6720, kAlto = 2850;
const QString kTitulo = QStringLiteral("Buscar Base de Datos");
// Built for the check of the screen tables, with no screens of its own.
const bool registrada = screens::registrarVentana(QStringLiteral("F_RUTA_BD"),
                                                  [] { return std::make_unique<F_RUTA_BD>(nullptr); });
}  // namespace

F_RUTA_BD::F_RUTA_BD(screens::clsGestorPantallas* p_Gestor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_Gestor(p_Gestor) {
    using screens::colocar;
    using screens::nombrar;
    nombrar(this, QStringLiteral("F_RUTA_BD"));
    setWindowTitle(QStringLiteral("F_RUTA_BD_"));
    setModal(true);
    setFixedSize(screens::pixels(kAncho), screens::pixels(kAlto));

    lblTitulo = BandaTitulo(this, kAncho);

    lblRuta = new QLabel(QStringLiteral("lblRuta_"), this);
    nombrar(lblRuta, QStringLiteral("lblRuta"));
    colocar(lblRuta, 240, 660, 6240, 435);
    lblRuta->setWordWrap(true);
    lblRuta->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Txt = new QLineEdit(this);
    nombrar(Txt, QStringLiteral("Txt"), 0);
    colocar(Txt, 240, 1230, 4875, 315);

    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(QStringLiteral("Cmd_"), this);
        nombrar(Cmd[i], QStringLiteral("Cmd"), i);
        // The index is captured by value, so each button keeps its own number: 0 browses, 1
        // accepts and 2 falls to the default branch, which cancels.
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    colocar(Cmd[0], 5265, 1200, 1215, 375);
    colocar(Cmd[1], 3945, 2190, 1215, 375);
    colocar(Cmd[2], 5265, 2190, 1215, 375);
    Cmd[1]->setDefault(true);
}

void F_RUTA_BD::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_booCargada) Form_Load();
}

// Runs at the first show and not in the constructor, so that the captions follow the strIdioma set
// in between. A path put in strRuta beforehand is erased.
void F_RUTA_BD::Form_Load() {
    m_booCargada = true;
    booAceptado = false;
    strRuta.clear();
    Txt->clear();
    CaptionsDePantalla(m_Gestor, this, QStringLiteral("F_RUTA_BD"), strIdioma);
}

void F_RUTA_BD::Cmd_Click(int p_intIndice) {
    booAceptado = false;
    plat::trap(kTitulo, [&] {
        switch (p_intIndice) {
            case 0:
                Examinar();
                break;
            case 1:
                Aceptar();
                break;
            default:
                reject();
        }
    });
}

void F_RUTA_BD::Examinar() {
    F_SELECDIRECT selector(m_Gestor, this);
    selector.exec();
    // A cancelled picker leaves whatever was typed in the box.
    if (selector.booAceptado) Txt->setText(plat::trimBlanks(selector.strPath));
}

void F_RUTA_BD::Aceptar() {
    QString ruta = plat::trimBlanks(Txt->text());
    if (ruta.isEmpty()) {
        plat::msgBox(QStringLiteral("Debe especificar la ruta."), plat::mb::Information, QString());
        Txt->setFocus();
        return;
    }
    // Takes off one trailing separator: "/datos/" becomes "/datos". The size test keeps a lone
    // "/", which would otherwise end up empty.
    if (ruta.size() > 1 && (ruta.endsWith(QLatin1Char('\\')) || ruta.endsWith(QLatin1Char('/'))))
        ruta.chop(1);
    // On failure the dialog stays open with the text untouched, so the user can correct it and try
    // again.
    if (!common::BFG_FIC::booCrearRuta(ruta)) {
        plat::msgBox(QStringLiteral("No se ha podido crear la carpeta ") + ruta, plat::mb::Information,
                     kTitulo);
        return;
    }
    booAceptado = true;
    strRuta = ruta;
    accept();
}

}  // namespace shell
