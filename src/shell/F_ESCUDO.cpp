/*
 * Shows a notice with a picture across the window and two text panels over it, and waits for its
 * one button. The constructor stacks the controls, and Form_Load, run at the first show, loads the
 * picture and copies the six public strings into the labels. A caller that wants other texts must
 * assign them before that first show. Slot 0 of the titles and slots 0 and 1 of the messages
 * belong to the left panel, the remaining ones to the right.
 */
#include "shell/F_ESCUDO.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/Fonts.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/Ventanas.h"

namespace shell {

namespace {

const bool registrada =
    screens::registrarVentana(QStringLiteral("F_ESCUDO"), [] { return std::make_unique<F_ESCUDO>(); });

QFrame* panel(QWidget* padre, const char* nombre, double left, double top, double width, double height) {
    auto* f = new QFrame(padre);
    screens::nombrar(f, QString::fromLatin1(nombre));
    screens::colocar(f, left, top, width, height);
    // Needed for the grey to be painted; without it the picture behind would show through the
    // text.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    f->setPalette(p);
    return f;
}

QLabel* mensaje(QWidget* padre, int indice, double left, double top, double width, double height) {
    auto* l = new QLabel(padre);
    screens::nombrar(l, QStringLiteral("lblMsg"), indice);
    screens::colocar(l, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Unlike mensaje this one does not wrap, so a title wider than its label is cut off at both ends.
QLabel* titulo(QWidget* padre, int indice, double left, double top, double width, double height) {
    auto* l = new QLabel(padre);
    screens::nombrar(l, QStringLiteral("lblTitulo"), indice);
    screens::colocar(l, left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return l;
}

}  // namespace

F_ESCUDO::F_ESCUDO(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    screens::nombrar(this, QStringLiteral("F_ESCUDO"));
    setFixedSize(screens::pixels(9090), screens::pixels(6135));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);

    // Created first because later siblings are stacked above earlier ones; created last, it would
    // cover the panels, the titles and the button.
    Picture1 = new QLabel(this);
    screens::nombrar(Picture1, QStringLiteral("Picture1"));
    screens::colocar(Picture1, 0, 0, 9090, 6135);
    Picture1->setScaledContents(true);

    QFrame* izquierda = panel(this, "fraEus", 60, 3930, 4515, 1485);
    // The messages are children of their panel, so their positions count from the panel's corner
    // and not from the window's.
    lblMsg[0] = mensaje(izquierda, 0, 90, 120, 4305, 645);
    lblMsg[1] = mensaje(izquierda, 1, 90, 930, 4305, 525);
    QFrame* derecha = panel(this, "fraCas", 4590, 3930, 4425, 1485);
    lblMsg[2] = mensaje(derecha, 2, 90, 105, 4245, 795);
    lblMsg[3] = mensaje(derecha, 3, 90, 945, 4245, 435);
    // The titles belong to the window and come after the panels, whose top edge they overlap
    // slightly: 3630 plus 315 reaches 3945, and the panels start at 3930.
    lblTitulo[0] = titulo(this, 0, 60, 3630, 4515, 315);
    lblTitulo[1] = titulo(this, 1, 4620, 3630, 4395, 315);

    cmd = new QPushButton(QStringLiteral("Onartu/Aceptar"), this);
    screens::nombrar(cmd, QStringLiteral("cmd"));
    screens::colocar(cmd, 3570, 5535, 2055, 495);
    cmd->setDefault(true);
    cmd->setAutoDefault(true);
    connect(cmd, &QPushButton::clicked, this, &QDialog::accept);
}

void F_ESCUDO::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Loads once; showing the window again keeps the texts of the first time.
    if (!m_booCargada) Form_Load();
}

void F_ESCUDO::Form_Load() {
    m_booCargada = true;
    PonerDibujo(Picture1, QStringLiteral("_WMF/ESCUDO.svg"));
    // Each assignment has its own quietly call, so that a failure in one text does not keep the
    // others, or the final placing of the window, from being done.
    plat::quietly([&] { lblTitulo[0]->setText(strTituloEus); });
    plat::quietly([&] { lblMsg[0]->setText(strMsgEus1); });
    plat::quietly([&] { lblMsg[1]->setText(strMsgEus2); });
    plat::quietly([&] { lblTitulo[1]->setText(strTituloCas); });
    plat::quietly([&] { lblMsg[2]->setText(strMsgCas1); });
    plat::quietly([&] { lblMsg[3]->setText(strMsgCas2); });
    plat::quietly([&] { CentrarEnPantalla(this); });
}

}  // namespace shell
