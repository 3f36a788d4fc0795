/*
 * Gives the attached documents' modal windows their frame, their controls and their keyboard
 * handling. The helpers create named controls at fixed places, and the first showEvent installs
 * this object as event filter on the children and then runs the derived window's Form_Load.
 * Controls must exist before that first show, because ones created later, even in Form_Load, are
 * not filtered.
 */
#include "attached_documents/VentanaAnexo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/B_Utilidades_Comun.h"
#include "common/ctlTextBox.h"
#include "screens/Controles.h"

namespace attached_documents {

// CustomizeWindowHint drops the default title bar hints, so the title, system menu and close
// button are asked for one by one; minimize and maximize are left out.
VentanaAnexo::VentanaAnexo(const QString& p_strNombre, double p_dblAncho, double p_dblAlto, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    screens::nombrar(this, p_strNombre);
    setFixedSize(screens::pixels(p_dblAncho), screens::pixels(p_dblAlto));
}

// The flag is set before the load, so a show event raised during Form_Load cannot start a second
// one. Loading precedes the base handler, so the fields are filled when the window appears.
void VentanaAnexo::showEvent(QShowEvent* e) {
    if (!m_booCargado) {
        m_booCargado = true;
        // The search is recursive and so reaches controls inside group boxes too.
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
        Form_Load();
    }
    QDialog::showEvent(e);
}

// Returning true consumes the key, so neither the focused control nor the dialog's default
// handling sees Enter. Other events go on as usual.
bool VentanaAnexo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            int16_t codigo = 13;
            common::B_Utilidades_Comun::EnviarTecla_Tab(codigo);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// As with the other helpers, the Qt parent owns the control and deletes it.
QLabel* VentanaAnexo::etiqueta(QWidget* p_padre, const QString& p_strNombre, int p_intIndice,
                               const QString& p_strDiseño, double l, double t, double w, double h) {
    auto* e = new QLabel(p_strDiseño, p_padre);
    screens::nombrar(e, p_strNombre, p_intIndice);
    screens::colocar(e, l, t, w, h);
    // Only labels taller than 300 twips wrap: one of 255 stays on a single line, one of 600 breaks
    // its text.
    e->setWordWrap(h > 300);
    return e;
}

QPushButton* VentanaAnexo::boton(const QString& p_strNombre, int p_intIndice, const QString& p_strDiseño, double l,
                                 double t, double w, double h) {
    auto* b = new QPushButton(p_strDiseño, this);
    screens::nombrar(b, p_strNombre, p_intIndice);
    screens::colocar(b, l, t, w, h);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one.
    b->setAutoDefault(false);
    return b;
}

// Text boxes, lists and check boxes each share one fixed name, so the index alone tells those of a
// kind apart.
common::ctlTextBox* VentanaAnexo::caja(QWidget* p_padre, int p_intIndice, double l, double t, double w, double h) {
    auto* c = new common::ctlTextBox(p_padre);
    screens::nombrar(c, QStringLiteral("txt"), p_intIndice);
    screens::colocar(c, l, t, w, h);
    return c;
}

QComboBox* VentanaAnexo::lista(QWidget* p_padre, int p_intIndice, double l, double t, double w, double h) {
    auto* c = new QComboBox(p_padre);
    screens::nombrar(c, QStringLiteral("cbo"), p_intIndice);
    screens::colocar(c, l, t, w, h);
    c->setEditable(false);
    return c;
}

QCheckBox* VentanaAnexo::marca(QWidget* p_padre, int p_intIndice, const QString& p_strDiseño, double l, double t,
                               double w, double h) {
    auto* c = new QCheckBox(p_strDiseño, p_padre);
    screens::nombrar(c, QStringLiteral("chk"), p_intIndice);
    screens::colocar(c, l, t, w, h);
    return c;
}

QGroupBox* VentanaAnexo::marco(const QString& p_strNombre, int p_intIndice, const QString& p_strDiseño, double l,
                               double t, double w, double h) {
    auto* m = new QGroupBox(p_strDiseño, this);
    screens::nombrar(m, p_strNombre, p_intIndice);
    screens::colocar(m, l, t, w, h);
    return m;
}

}  // namespace attached_documents
