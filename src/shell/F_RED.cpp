/*
 * Asks one question with two radio buttons and leaves the answer in booRed, which the caller reads
 * once the dialog has ended. The constructor builds the controls with placeholder captions; the
 * first show runs Form_Load, which fetches the texts in strIdioma, so the language must be set
 * before showing. Closing is refused until Cmd_Click has raised m_booContinuar.
 */
#include "shell/F_RED.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/Ventanas.h"

namespace shell {

namespace {
constexpr double kAncho = 5400, kAlto = 2910;
// Built for the check of the screen tables, with no screens of its own.
const bool registrada =
    screens::registrarVentana(QStringLiteral("F_RED"), [] { return std::make_unique<F_RED>(nullptr); });
}  // namespace

F_RED::F_RED(screens::clsGestorPantallas* p_Gestor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_Gestor(p_Gestor) {
    using screens::colocar;
    using screens::nombrar;
    nombrar(this, QStringLiteral("F_RED"));
    setWindowTitle(QStringLiteral("F_RED_"));
    setModal(true);
    setFixedSize(screens::pixels(kAncho), screens::pixels(kAlto));

    lblTitulo = BandaTitulo(this, kAncho);

    lblTipo = new QLabel(QStringLiteral("lblTipo_"), this);
    nombrar(lblTipo, QStringLiteral("lblTipo"));
    colocar(lblTipo, 240, 720, 4920, 255);

    for (int i = 0; i < 2; ++i) {
        optRed[i] = new QRadioButton(QStringLiteral("optRed_"), this);
        nombrar(optRed[i], QStringLiteral("optRed"), i);
        colocar(optRed[i], 480, 1110 + i * 360, 4680, 285);
    }
    // Radio buttons of one parent exclude each other, so exactly one is marked from the start;
    // pressing the button untouched gives booRed false.
    optRed[0]->setChecked(true);

    Cmd = new QPushButton(QStringLiteral("Cmd_"), this);
    nombrar(Cmd, QStringLiteral("Cmd"));
    colocar(Cmd, 3945, 2250, 1215, 375);
    Cmd->setDefault(true);
    connect(Cmd, &QPushButton::clicked, this, &F_RED::Cmd_Click);
}

void F_RED::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A second show must not run Form_Load again, as that would wipe the answer in booRed.
    if (!m_booCargada) Form_Load();
}

void F_RED::Form_Load() {
    m_booCargada = true;
    booRed = false;
    CaptionsDePantalla(m_Gestor, this, QStringLiteral("F_RED"), strIdioma);
}

void F_RED::closeEvent(QCloseEvent* e) {
    if (m_booContinuar)
        e->accept();
    else
        e->ignore();
}

void F_RED::Cmd_Click() {
    booRed = optRed[1]->isChecked();
    // Raised before accept(), so that a close event arriving on the way out is let through by
    // closeEvent.
    m_booContinuar = true;
    accept();
}

}  // namespace shell
