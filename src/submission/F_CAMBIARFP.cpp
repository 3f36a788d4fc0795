/*
 * Lets the user pick direct debit or payment letter, checks the account of a direct debit and has
 * the manager's bank-data object store the result. Mostrar loads the controls from the inherited
 * payment data and runs the dialog modally. Accept goes through fixed steps: PAN_MEM copies the
 * controls into the variables, booValidarDatosBancarios checks those variables, the values are
 * handed to the bank-data object, and its boomem_bas stores them. The dialog closes only if all of
 * that succeeds or on Cancel, and the caller should take the payment data only when booAceptar is
 * true.
 */
#include "submission/F_CAMBIARFP.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "dialogs/Controles.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "submission/clsVedIdesentacion.h"
#include "validators/clsValBanco.h"

namespace submission {

namespace {

constexpr int32_t kAncho = 5400, kAlto = 2370;
// White on navy marks the box that has the focus; eventFilter swaps the two styles.
const QString kEnFoco = QStringLiteral("QLineEdit { color: white; background-color: #000080; }");
const QString kSinFoco = QStringLiteral("QLineEdit { color: black; background-color: white; }");

}  // namespace

F_CAMBIARFP::F_CAMBIARFP(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    using dialogs::colocar;
    using dialogs::nombrar;
    nombrar(this, QStringLiteral("F_CAMBIARFP"));
    setWindowTitle(QStringLiteral("F_CAMBIARFP_"));
    setModal(true);
    setFixedSize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));

    m_fra = new QGroupBox(this);
    nombrar(m_fra, QStringLiteral("fra"));
    colocar(m_fra, 120, 60, 5160, 1635);
    // Both options are children of the same group box, which makes Qt treat them as mutually
    // exclusive.
    for (int i = 0; i < 2; ++i) {
        m_opt[i] = new QRadioButton(QStringLiteral("opt_"), m_fra);
        nombrar(m_opt[i], QStringLiteral("opt"), i);
        colocar(m_opt[i], 240, i == 0 ? 240 : 1260, 3000, 255);
        connect(m_opt[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
    }
    const int32_t izquierda[4] = {240, 1260, 2280, 3000}, ancho[4] = {900, 900, 600, 2040};
    // Box order used throughout the class: entity, branch, check digits, account, 4 + 4 + 2 + 10 =
    // 20 digits. The limit also cuts text set by MEM_PAN: "12345" in the entity box would become
    // "1234". The validator, by contrast, acts on typing and not on setText.
    const int maximo[4] = {4, 4, 2, 10};
    for (int i = 0; i < 4; ++i) {
        m_lbl[i] = new QLabel(QStringLiteral("Lbl_"), m_fra);
        nombrar(m_lbl[i], QStringLiteral("Lbl"), i);
        colocar(m_lbl[i], izquierda[i], 600, ancho[i], 195);
        m_txt[i] = new QLineEdit(m_fra);
        nombrar(m_txt[i], QStringLiteral("txt"), i);
        colocar(m_txt[i], izquierda[i], 840, ancho[i], 285);
        m_txt[i]->setFrame(false);
        m_txt[i]->setMaxLength(maximo[i]);
        // Digits only: any other key is discarded as it is typed.
        m_txt[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_txt[i]));
        m_txt[i]->setStyleSheet(kSinFoco);
        // Routes the focus events of the boxes to eventFilter.
        m_txt[i]->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        nombrar(m_cmd[i], QStringLiteral("cmd"), i);
        colocar(m_cmd[i], i == 0 ? 2880 : 4080, 1860, 1095, 375);
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

QString F_CAMBIARFP::strIdioma() const {
    return objVedIdesentacion ? objVedIdesentacion->strIdioma : QStringLiteral("C");
}

void F_CAMBIARFP::Mostrar() {
    Form_Load();
    exec();
}

// Runs in separate guarded steps so that a failed caption does not stop the option, the enabling
// or the data from being loaded.
void F_CAMBIARFP::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    plat::quietly([&] {
        const bool cas = strIdioma() == QLatin1String("C");
        auto t = [cas](const char* c, const char* e) { return QString::fromUtf8(cas ? c : e); };
        setWindowTitle(t("Forma de Pago", "Ordainketa Mota"));
        m_cmd[0]->setText(t("&Aceptar", "&Onartu"));
        m_cmd[1]->setText(t("&Cancelar", "&Ezeztatu"));
        m_opt[0]->setText(t("Domiciliación", "Helbideratxea"));
        m_opt[1]->setText(t("Carta de Pago", "Ordain gutuna"));
        m_lbl[0]->setText(t("Entidad", "Entitatea"));
        m_lbl[1]->setText(t("Sucursal", "Bulegoa"));
        m_lbl[2]->setText(t("D.C.", "K.D."));
        m_lbl[3]->setText(t("Numero de Cuenta", "Kontuaren Zenbakia"));
    });
    plat::trap(titulo, [&] {
        const int opcion = booDomiciliacion ? 0 : 1;
        m_opt[opcion]->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand to put the boxes in
        // the state that fits the option.
        opt_Click(opcion);
    });
    plat::trap(titulo, [&] {
        // Disabling the group box disables the options and boxes inside it, whatever opt_Click set
        // on them. Cancel stays enabled: reject does nothing here, so it is the way out of a
        // read-only dialog.
        m_fra->setEnabled(!BooDeshabilitado);
        m_cmd[0]->setEnabled(!BooDeshabilitado);
    });
    // Has to come after opt_Click, which empties the boxes for a payment letter and would wipe
    // what is loaded here.
    MEM_PAN();
}

void F_CAMBIARFP::MEM_PAN() {
    plat::trap(QStringLiteral("MEM_PAN"), [&] {
        m_txt[0]->setText(strEntidad);
        m_txt[1]->setText(strSucursal);
        m_txt[2]->setText(strDC);
        m_txt[3]->setText(strCuenta);
    });
}

// The checked option decides, not the previous booDomiciliacion. A payment letter empties all four
// account values, so no old account travels with it. The variables change here before they are
// checked, and they keep the new values if the check then fails.
bool F_CAMBIARFP::PAN_MEM() {
    return plat::trap(QStringLiteral("PAN_MEM"), [&] {
        if (m_opt[0]->isChecked()) {
            strCuenta = plat::trimBlanks(m_txt[3]->text());
            strDC = plat::trimBlanks(m_txt[2]->text());
            strSucursal = plat::trimBlanks(m_txt[1]->text());
            strEntidad = plat::trimBlanks(m_txt[0]->text());
            booDomiciliacion = true;
        } else {
            strCuenta.clear();
            strDC.clear();
            strSucursal.clear();
            strEntidad.clear();
            booDomiciliacion = false;
        }
    });
}

// Checks the variables and not the boxes, so PAN_MEM must have run first. Wrong data shows a
// message and answers false, which keeps the dialog open.
bool F_CAMBIARFP::booValidarDatosBancarios() {
    return plat::trap(QStringLiteral("Validar Datos Bancarios"), [&] {
        validators::clsValBanco banco;
        banco.setStrCuenta(strCuenta);
        banco.setStrDC(strDC);
        banco.setStrSucursal(strSucursal);
        banco.setStrEntidad(strEntidad);
        if (banco.booValidar()) return true;
        plat::msgBox(strIdioma() == QLatin1String("C") ? QStringLiteral("Datos Bancarios Incorrectos")
                                                       : QStringLiteral("Banku-Datuak oker daude"),
                     plat::mb::Information, QStringLiteral("Orveldia"));
        return false;
    });
}

// Choosing the payment letter empties and locks the boxes; going back to direct debit only unlocks
// them, so the account has to be typed again.
void F_CAMBIARFP::opt_Click(int p_intIndice) {
    plat::quietly([&] {
        for (QLineEdit* t : m_txt) {
            if (p_intIndice == 1) t->clear();
            t->setEnabled(p_intIndice == 0);
        }
    });
}

void F_CAMBIARFP::cmd_Click(int p_intIndice) {
    const QString titulo = QStringLiteral("Clik Botón");
    if (p_intIndice == 1) {
        booAceptar = false;
        done(Rejected);
        return;
    }
    // Handles events already queued, such as a last keystroke, before the boxes are read.
    QCoreApplication::processEvents();
    // Set in advance; each failing path below puts it back to false.
    booAceptar = true;
    // Nothing reaches the bank-data object until the boxes were read and the account checked.
    if (!PAN_MEM() || (booDomiciliacion && !booValidarDatosBancarios())) {
        booAceptar = false;
        return;
    }
    const std::shared_ptr<IGrabDatosBanco> banco =
        objVedIdesentacion ? objVedIdesentacion->objGrabDatosBanco : std::shared_ptr<IGrabDatosBanco>();
    // Each assignment is trapped by itself, so one failure does not stop the following ones.
    // Without a manager or a bank-data object, every step raises the object-not-set error, the
    // final store included, and the dialog stays open.
    auto asignar = [&](QString IGrabDatosBanco::*miembro, const QString& valor) {
        plat::trap(titulo, [&] {
            if (!banco)
                throw plat::err::objectNotSet();
            (*banco).*miembro = valor;
        });
    };
    asignar(&IGrabDatosBanco::strNif, strNif);
    asignar(&IGrabDatosBanco::strCuenta, strCuenta);
    asignar(&IGrabDatosBanco::strDC, strDC);
    asignar(&IGrabDatosBanco::strEntidad, strEntidad);
    asignar(&IGrabDatosBanco::strSucursal, strSucursal);
    asignar(&IGrabDatosBanco::strIdioma, strIdioma());
    const bool grabado = plat::trap(titulo, [&] {
        if (!banco) throw plat::err::objectNotSet();
        return banco->boomem_bas();
    });
    // When the store fails the dialog remains open with its contents, so the user can accept again
    // or cancel.
    if (grabado) {
        done(Accepted);
    } else {
        booAceptar = false;
    }
}

bool F_CAMBIARFP::eventFilter(QObject* o, QEvent* e) {
    if (auto* t = qobject_cast<QLineEdit*>(o)) {
        if (e->type() == QEvent::FocusIn) {
            t->setStyleSheet(kEnFoco);
            // Queued because the mouse click that brings the focus is handled after this event and
            // would drop a selection made now.
            QMetaObject::invokeMethod(t, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (e->type() == QEvent::FocusOut) {
            t->deselect();
            t->setStyleSheet(kSinFoco);
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace submission
