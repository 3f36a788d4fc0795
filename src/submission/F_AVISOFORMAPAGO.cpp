/*
 * Shows how the declaration will be paid and ends with Accept or Cancel, after as many passes
 * through F_CAMBIARFP as the user wants. The caller fills the inherited payment data and
 * booNoCambiarFP first, then calls Mostrar, which loads the texts and blocks in exec until a
 * button calls done. MEM_PAN paints the labels from the payment data and runs again after an
 * accepted change, so the variables, not the labels, hold the current state. The outcome is left
 * in booAceptar, booModificado and the payment data.
 */
#include "submission/F_AVISOFORMAPAGO.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "dialogs/Controles.h"
#include "platform/Fonts.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "submission/F_CAMBIARFP.h"
#include "submission/clsVedIdesentacion.h"

namespace submission {

namespace {
// Design size in twips, the unit of the coordinates handed to colocar; dialogs::pixels converts it
// for Qt.
constexpr int32_t kAncho = 6000, kAlto = 2400;
}  // namespace

F_AVISOFORMAPAGO::F_AVISOFORMAPAGO(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    using dialogs::colocar;
    using dialogs::nombrar;
    nombrar(this, QStringLiteral("F_AVISOFORMAPAGO"));
    setWindowTitle(QStringLiteral("F_AVISOFORMAPAGO_"));
    setModal(true);
    setFixedSize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));

    m_lblLinea = new QLabel(this);
    nombrar(m_lblLinea, QStringLiteral("lblLinea"));
    colocar(m_lblLinea, 120, 120, 5760, 255);
    m_lblImagen = new QLabel(this);
    nombrar(m_lblImagen, QStringLiteral("imgFormaPago"));
    colocar(m_lblImagen, 120, 480, 480, 480);
    m_lblImagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    const QFont negrita = plat::windowFont(plat::kApplicationFontName, plat::kApplicationFontPoints, true);
    m_lblFormaPago = new QLabel(this);
    nombrar(m_lblFormaPago, QStringLiteral("lblFormaPago"));
    colocar(m_lblFormaPago, 720, 600, 2040, 255);
    m_lblFormaPago->setFont(negrita);
    m_lblCuenta = new QLabel(this);
    nombrar(m_lblCuenta, QStringLiteral("lblCuenta"));
    colocar(m_lblCuenta, 2880, 600, 3000, 255);
    m_lblCuenta->setFont(negrita);
    m_lblNota = new QLabel(this);
    nombrar(m_lblNota, QStringLiteral("lblNota"));
    colocar(m_lblNota, 720, 1005, 5160, 675);
    m_lblNota->setWordWrap(true);

    // Each button starts 105 after the end of the one before: 1080 + 1095 + 105 = 2280 and 2280 +
    // 2160 + 105 = 4545. The array index is also what cmd_Click switches on, so reordering one
    // means reordering the other.
    const int32_t izquierda[3] = {1080, 2280, 4545}, ancho[3] = {1095, 2160, 1095};
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(this);
        nombrar(m_cmd[i], QStringLiteral("cmd"), i);
        colocar(m_cmd[i], izquierda[i], 1860, ancho[i], 375);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

QString F_AVISOFORMAPAGO::strIdioma() const {
    return objVedIdesentacion ? objVedIdesentacion->strIdioma : QStringLiteral("C");
}

void F_AVISOFORMAPAGO::Mostrar() {
    Form_Load();
    exec();
}

void F_AVISOFORMAPAGO::Form_Load() {
    plat::trap(QStringLiteral("Form Load"), [&] {
        const bool cas = strIdioma() == QLatin1String("C");
        // Any language code other than "C" takes the second, Basque text.
        auto t = [cas](const char* c, const char* e) { return QString::fromUtf8(cas ? c : e); };
        setWindowTitle(t("Forma de Pago", "Ordainketa Mota"));
        m_lblLinea->setText(t("La Declaración será tramitada con la siguiente forma de pago",
                              "Aitorpena ordainbide honen bidez bideratuko dute"));
        m_cmd[0]->setText(t("&Aceptar", "&Onartu"));
        m_cmd[1]->setText(t("Cambiar &Forma de Pago", "&Aldatu Ordainketa Mota"));
        m_cmd[2]->setText(t("&Cancelar", "&Ezeztatu"));
        // Read only at this point, so booNoCambiarFP has to be set before Mostrar is called.
        m_cmd[1]->setEnabled(!booNoCambiarFP);
    });
    // Kept outside the trap above so that the payment labels are painted even if a caption step
    // failed.
    MEM_PAN();
}

void F_AVISOFORMAPAGO::MEM_PAN() {
    plat::trap(QStringLiteral("MEM_PAN"), [&] {
        const bool cas = strIdioma() == QLatin1String("C");
        auto t = [cas](const char* c, const char* e) { return QString::fromUtf8(cas ? c : e); };
        // The account and the payment letter note exclude each other; both branches set both
        // visibilities because a change of payment form can switch from one to the other while the
        // dialog is open.
        if (booDomiciliacion) {
            m_lblFormaPago->setText(t("Domiciliación", "Banku Helbideraketa"));
            // Entity 1234, branch 0001, check digits 05 and account 0000000009 read
            // "1234-0001-05-0000000009"; an empty part keeps its dashes.
            m_lblCuenta->setText(QStringList{plat::trimBlanks(strEntidad), plat::trimBlanks(strSucursal),
                                             plat::trimBlanks(strDC), plat::trimBlanks(strCuenta)}
                                     .join(QLatin1Char('-')));
            m_lblCuenta->setVisible(true);
            m_lblNota->setVisible(false);
        } else {
            m_lblFormaPago->setText(t("Carta de Pago", "Ordain gutuna"));
            m_lblNota->setText(
                t("NOTA: Las declaraciones con Carta de Pago, una vez transmitidas, no podrán anularse ni "
                  "solicitar aplazamiento telemático.",
                  "OHARRA: Ordain-gutuna duten aitorpenak, behin bidaliz gero ezin dira ez ezeztatu, ez "
                  "gerorapen telematikoa eskatu."));
            m_lblNota->setVisible(true);
            m_lblCuenta->setVisible(false);
        }
    });
}

void F_AVISOFORMAPAGO::cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("cmd_Click"), [&] {
        // Cleared on every click, so only the Accept branch can leave it true.
        booAceptar = false;
        switch (p_intIndice) {
            case 0:
                booAceptar = true;
                done(Accepted);
                break;
            case 1: {
                // Lives on the stack although it has a parent: it is destroyed at the end of this
                // case, before the notice itself, so it is not deleted twice.
                F_CAMBIARFP cambio(this);
                cambio.booDomiciliacion = booDomiciliacion;
                cambio.strCuenta = strCuenta;
                cambio.strEntidad = strEntidad;
                cambio.strDC = strDC;
                cambio.strSucursal = strSucursal;
                cambio.strNif = strNif;
                cambio.objVedIdesentacion = objVedIdesentacion;
                cambio.Mostrar();
                // A cancelled change leaves the notice as it was. An accepted one has already been
                // stored by the other dialog, so booModificado stays true even if the notice is
                // cancelled afterwards. The tax number is not copied back because F_CAMBIARFP does
                // not alter it.
                if (cambio.booAceptar) {
                    booModificado = true;
                    strCuenta = cambio.strCuenta;
                    strEntidad = cambio.strEntidad;
                    strSucursal = cambio.strSucursal;
                    strDC = cambio.strDC;
                    booDomiciliacion = cambio.booDomiciliacion;
                    MEM_PAN();
                }
                break;
            }
            case 2:
                done(Rejected);
                break;
            default:
                break;
        }
    });
}

}  // namespace submission
