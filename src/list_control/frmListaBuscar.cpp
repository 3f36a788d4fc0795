/*
 * Builds the search window, fills it when it is first shown and turns its buttons into states. The
 * caller sets the language offset, the columns and the previous choices before that first show,
 * since Form_Load reads them only once. On a search button the choices are copied to the public
 * fields and then setEstado emits EstadoCambiado, so whoever answers the signal finds them up to
 * date. Cancel, Escape and the close request all end in the state Cerrar and leave the window
 * itself open.
 */
#include "list_control/frmListaBuscar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "list_control/basLista.h"
#include "list_control/TextosLista.h"
#include "screens/Controles.h"

namespace list_control {

namespace {

constexpr double kAncho = 6420, kAlto = 1425;

}  // namespace

// Creates and places the controls without any texts: the captions depend on intIdioma, which the
// caller can set only after construction.
frmListaBuscar::frmListaBuscar(QWidget* parent) : QDialog(parent) {
    screens::nombrar(this, QStringLiteral("frmListaBuscar"));
    // A fixed single border without control box, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(screens::pixels(kAncho), screens::pixels(kAlto));
    setModal(false);

    const double tops[3] = {225, 630, 1050};
    for (int i = 0; i < 3; ++i) {
        lblBuscar[i] = new QLabel(this);
        screens::nombrar(lblBuscar[i], QStringLiteral("lblBuscar"), i);
        screens::colocar(lblBuscar[i], 45, tops[i], 960, 225);
    }
    txtBuscar = new QLineEdit(this);
    screens::nombrar(txtBuscar, QStringLiteral("txtBuscar"));
    screens::colocar(txtBuscar, 1095, 180, 3585, 285);
    for (int i = 0; i < 2; ++i) {
        cboBuscar[i] = new QComboBox(this);
        screens::nombrar(cboBuscar[i], QStringLiteral("cboBuscar"), i);
        // As wide as the search box: the longest way of matching is a sentence in Basque.
        screens::colocar(cboBuscar[i], 1095, i == 0 ? 585 : 1005, 3585, 315);
    }
    const double botones[3] = {165, 585, 1005};
    for (int i = 0; i < 3; ++i) {
        cmdBuscar[i] = new QPushButton(this);
        screens::nombrar(cmdBuscar[i], QStringLiteral("cmdBuscar"), i);
        screens::colocar(cmdBuscar[i], 4755, botones[i], 1530, 315);
        // Without this a focused button would become the default one and take the Enter key; Enter
        // is meant for button 0.
        cmdBuscar[i]->setAutoDefault(false);
        connect(cmdBuscar[i], &QPushButton::clicked, this, [this, i] { cmdBuscar_Click(i); });
    }
    cmdBuscar[0]->setDefault(true);
    lblBuscar[0]->setBuddy(txtBuscar);
    lblBuscar[1]->setBuddy(cboBuscar[0]);
    lblBuscar[2]->setBuddy(cboBuscar[1]);
    connect(txtBuscar, &QLineEdit::textChanged, this, [this] { txtBuscar_Change(); });
    txtBuscar->installEventFilter(this);
}

// The state is stored before the signal goes out, so a slot that calls Estado() sees the new
// value. The signal is emitted even when the state does not change.
void frmListaBuscar::setEstado(int16_t p_intEstado) {
    m_intEstado = p_intEstado;
    emit EstadoCambiado();
}

void frmListaBuscar::showEvent(QShowEvent* e) {
    if (!m_booCargada) {
        // Raised before loading, so the window loads once and a later show keeps what the user
        // typed. changeEvent also ignores activation until this is set.
        m_booCargada = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

void frmListaBuscar::Form_Load() {
    setEstado(EstadoBuscar::Cargando);
    CentrarVentana(this);
    // Each text number is shifted by the language offset: with intIdioma at 200, the title would
    // be text 305.
    auto texto = [&](int n) { return strTextoLista(n + intIdioma); };
    setWindowTitle(texto(105));
    lblBuscar[0]->setText(texto(105));
    lblBuscar[1]->setText(texto(106));
    lblBuscar[2]->setText(texto(107));
    cmdBuscar[0]->setText(texto(102));
    cmdBuscar[1]->setText(texto(103));
    cmdBuscar[2]->setText(texto(104));

    if (!strTextoBusqueda.trimmed().isEmpty()) {
        txtBuscar->setText(strTextoBusqueda);
    }
    // Called directly because setText is skipped for a blank search text, and the buttons must
    // still start out disabled.
    txtBuscar_Change();

    cboBuscar[0]->clear();
    int elegido = -1;
    if (colCampos) {
        // i counts every column, shown or not, because intIndexCampo is a position in colCampos
        // and not in the box. With three columns, the second of width 0, an intIndexCampo of 2
        // selects box entry 1.
        int i = 0;
        for (const clsControlListaPtr& d : *colCampos) {
            if (!booCadenaVacia(d->strEtiqueta()) && d->lngAncho() > 0) {
                cboBuscar[0]->addItem(d->strEtiqueta(), i);
                if (i == intIndexCampo) elegido = cboBuscar[0]->count() - 1;
            }
            ++i;
        }
    }
    cboBuscar[1]->clear();
    // The order of these texts must match the values in Coincidir, because the box position is
    // stored as the match mode.
    for (int n : {118, 116, 117}) cboBuscar[1]->addItem(texto(n));
    // A column that is not offered falls back to the first entry, and an empty box gets -1, no
    // selection.
    cboBuscar[0]->setCurrentIndex(elegido >= 0 ? elegido : (cboBuscar[0]->count() > 0 ? 0 : -1));
    cboBuscar[1]->setCurrentIndex(intIndexCoincidir >= 0 && intIndexCoincidir < 3 ? intIndexCoincidir : 0);
    setEstado(EstadoBuscar::Esperando);
}

// Text made only of blanks counts as empty and disables both searches; Enter then does nothing
// either, as its default button is disabled.
void frmListaBuscar::txtBuscar_Change() {
    const bool hay = !txtBuscar->text().trimmed().isEmpty();
    cmdBuscar[0]->setEnabled(hay);
    cmdBuscar[1]->setEnabled(hay);
}

int16_t frmListaBuscar::intIndiceCampo(const QString& p_strEtiqueta) const {
    int16_t r = 0;
    paso(QStringLiteral("frmListaBuscar.intIndiceCampo"), [&] {
        if (!colCampos) return;
        int16_t i = 0;
        for (const clsControlListaPtr& d : *colCampos) {
            if (d->strEtiqueta() == p_strEtiqueta) {
                r = i;
                return;
            }
            ++i;
        }
    });
    return r;
}

// Button 2 closes without copying anything. The others store the text as typed, untrimmed, and
// must fill all three fields before setEstado, which announces the search at once.
void frmListaBuscar::cmdBuscar_Click(int p_intIndex) {
    if (p_intIndex == 2) {
        setEstado(EstadoBuscar::Cerrar);
        return;
    }
    strTextoBusqueda = txtBuscar->text();
    intIndexCampo = intIndiceCampo(cboBuscar[0]->currentText());
    intIndexCoincidir = static_cast<int16_t>(cboBuscar[1]->currentIndex());
    setEstado(p_intIndex == 0 ? EstadoBuscar::BuscarPrimero : EstadoBuscar::BuscarSiguiente);
}

void frmListaBuscar::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !m_booCargada) return;
    if (isActiveWindow()) {
        // On activation the whole text is selected, so typing replaces the previous search.
        txtBuscar->setFocus(Qt::ActiveWindowFocusReason);
        txtBuscar->selectAll();
    } else if (m_intEstado != EstadoBuscar::Cerrar) {
        // It takes the focus back, unless a box or menu of the program is in front.
        QTimer::singleShot(0, this, [this] {
            if (m_intEstado != EstadoBuscar::Cerrar && isVisible() && !QApplication::activeModalWidget() &&
                !QApplication::activePopupWidget())
                activateWindow();
        });
    }
}

void frmListaBuscar::closeEvent(QCloseEvent* e) {
    // The list unloads the window once it sees the close request.
    if (m_intEstado != EstadoBuscar::Cerrar) setEstado(EstadoBuscar::Cerrar);
    e->ignore();
}

bool frmListaBuscar::eventFilter(QObject* o, QEvent* e) {
    if (o == txtBuscar && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtBuscar, [this] { txtBuscar->selectAll(); });
    return QDialog::eventFilter(o, e);
}

// Escape arrives here. QDialog::reject is not called, so the window stays until its owner closes
// it.
void frmListaBuscar::reject() {
    setEstado(EstadoBuscar::Cerrar);
}

}  // namespace list_control
