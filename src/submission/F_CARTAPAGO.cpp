/*
 * Warns that declarations without bank data will produce a payment letter that cannot be annulled,
 * lists them and asks whether to go on. The caller sets strIdioma, booSiUnica and colMensajes
 * before Mostrar, which loads the form and blocks in exec. The constructor builds a single list
 * row; Form_Load adds a row for each further entry, then stretches the list, moves the warning
 * down and enlarges the window by the same amount. cmd_Click keeps the pressed button in
 * m_intBoton and closes the dialog.
 */
#include "submission/F_CARTAPAGO.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "dialogs/Controles.h"
#include "platform/Fonts.h"
#include "platform/Trap.h"

namespace submission {

namespace {
// Twips, for a list of one row. The height adds up as 120 margin + 495 list + 120 gap + 1815
// warning + 120 margin = 2670, so a change to either frame has to be carried over here and to
// Form_Load.
constexpr int32_t kAncho = 6600, kAlto = 2670;
const QString kAzul = QStringLiteral("color: #000080;");
}  // namespace

F_CARTAPAGO::F_CARTAPAGO(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    using dialogs::colocar;
    using dialogs::nombrar;
    nombrar(this, QStringLiteral("F_CARTAPAGO"));
    setWindowTitle(QStringLiteral("F_CARTAPAGO_"));
    setModal(true);
    // Kept apart from the current height so that Form_Load computes growth from the design value.
    m_lngAltoDiseno = kAlto;
    setFixedSize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));

    m_fraLista = new QFrame(this);
    nombrar(m_fraLista, QStringLiteral("fraLista"));
    m_fraLista->setFrameShape(QFrame::Box);
    colocar(m_fraLista, 120, 120, 6360, 495);
    auto* des = new QLabel(m_fraLista);
    nombrar(des, QStringLiteral("lblDescripcion"), 0);
    colocar(des, 120, 120, 2400, 255);
    auto* id = new QLabel(m_fraLista);
    nombrar(id, QStringLiteral("lblIdentificador"), 0);
    colocar(id, 2640, 120, 3600, 255);
    id->setWordWrap(true);
    for (QLabel* l : {des, id}) l->setStyleSheet(kAzul);
    // Row 0 must exist before Form_Load runs: new rows are placed by the geometry of the last
    // label in these lists, and the growth is measured on the first.
    m_lblDescripcion << des;
    m_lblIdentificador << id;

    m_fraAviso = new QFrame(this);
    nombrar(m_fraAviso, QStringLiteral("fraAviso"));
    // The icon, texts and buttons are children of this frame and placed relative to it, so moving
    // the frame moves them all.
    colocar(m_fraAviso, 120, 735, 6360, 1815);
    auto* imagen = new QLabel(m_fraAviso);
    nombrar(imagen, QStringLiteral("imgAviso"));
    colocar(imagen, 0, 0, 480, 480);
    imagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    const QFont negrita = plat::windowFont(plat::kApplicationFontName, plat::kApplicationFontPoints, true);
    m_lblAviso = new QLabel(m_fraAviso);
    nombrar(m_lblAviso, QStringLiteral("lblAviso"));
    colocar(m_lblAviso, 600, 0, 5760, 870);
    m_lblAviso->setWordWrap(true);
    m_lblAviso->setFont(negrita);
    m_lblPregunta = new QLabel(m_fraAviso);
    nombrar(m_lblPregunta, QStringLiteral("lblPregunta"));
    colocar(m_lblPregunta, 600, 930, 5760, 255);
    m_lblPregunta->setFont(negrita);
    // Yes to all, Yes and No, from left to right.
    const int32_t izquierda[3] = {3000, 4200, 1560}, ancho[3] = {1095, 1095, 1335};
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(m_fraAviso);
        nombrar(m_cmd[i], QStringLiteral("cmd"), i);
        colocar(m_cmd[i], izquierda[i], 1380, ancho[i], 375);
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

void F_CARTAPAGO::Mostrar() {
    Form_Load();
    exec();
}

void F_CARTAPAGO::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    plat::trap(titulo, [&] {
        const bool cas = strIdioma == QLatin1String("C");
        auto t = [cas](const char* c, const char* e) { return QString::fromUtf8(cas ? c : e); };
        setWindowTitle(QStringLiteral("Orveldia"));
        m_cmd[0]->setText(t("&SI", "&Bai"));
        m_cmd[1]->setText(t("&NO", "&Ez"));
        m_cmd[2]->setText(t("Si a &Todo", "&Danak Baiezkoa"));
        m_lblAviso->setText(
            t("No ha consignado datos bancarios de domiciliación para esta declaración, cuando tramite esta "
              "declaración a través del Telvane se generará un documento de Carta de Pago que no podrá ser "
              "anulado",
              "Ez duzu banku-helbideratzeko daturik eman aitorpen honetarako; aitorpen hau Telvaneren bidez "
              "izapidetzen duzunean, Ordain-gutun agiri bat sortuko da, eta ezin izango da baliogabetu"));
        m_lblPregunta->setText(t("¿Desea Continuar?", "Jarraitu nahi al duzu?"));
        // Yes to all makes no sense for a single question, so booSiUnica hides it.
        m_cmd[2]->setVisible(!booSiUnica);
    });
    // The collection counts from 1 and the label lists from 0, hence the i - 1 below. Each entry
    // has its own trap, so an error in one does not stop the rest from being listed.
    for (int i = 1; i <= colMensajes.count(); ++i) {
        plat::trap(titulo, [&] {
            // Rows that already exist are reused. As i advances by one, at most one row is missing
            // at a time.
            if (i > m_lblDescripcion.size()) {
                QLabel* desAnterior = m_lblDescripcion.last();
                QLabel* idAnterior = m_lblIdentificador.last();
                auto* des = new QLabel(m_fraLista);
                dialogs::nombrar(des, QStringLiteral("lblDescripcion"), i - 1);
                auto* id = new QLabel(m_fraLista);
                dialogs::nombrar(id, QStringLiteral("lblIdentificador"), i - 1);
                id->setWordWrap(true);
                for (QLabel* l : {des, id}) l->setStyleSheet(kAzul);
                const dialogs::RectTwips d = dialogs::geometria(desAnterior),
                                         s = dialogs::geometria(idAnterior);
                // A new row goes 50 below the one before and copies its left edge and size: with a
                // height of 255, the tops run 120, 425, 730.
                dialogs::colocar(des, d.left, d.top + d.height + 50, d.width, d.height);
                dialogs::colocar(id, s.left, s.top + s.height + 50, s.width, s.height);
                m_lblDescripcion << des;
                m_lblIdentificador << id;
            }
            // An entry holds two texts: the description first, then the identifier.
            const plat::Collection<QString>& entrada = *colMensajes(i);
            m_lblDescripcion[i - 1]->setText(entrada(1));
            m_lblIdentificador[i - 1]->setText(entrada(2));
            m_lblDescripcion[i - 1]->setVisible(true);
            m_lblIdentificador[i - 1]->setVisible(true);
        });
    }
    plat::trap(titulo, [&] {
        const int32_t n = colMensajes.count();
        // One entry, or none, fits the design size.
        if (n < 2) return;
        // Three entries give (255 + 50) * 2 = 610: the list becomes 1105 high, the warning starts
        // at 1345 and the window is 3280 high. All three start from their design values and not
        // from the current geometry, so loading again does not add the growth twice.
        const int32_t crece = (dialogs::geometria(m_lblDescripcion[0]).height + 50) * (n - 1);
        dialogs::setHeight(m_fraLista, 495 + crece);
        dialogs::setTop(m_fraAviso, 735 + crece);
        setFixedSize(dialogs::pixels(kAncho), dialogs::pixels(m_lngAltoDiseno + crece));
    });
}

void F_CARTAPAGO::cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("Click Boton"), [&] {
        m_intBoton = static_cast<int16_t>(p_intIndice);
        // Yes and Yes to all both end as Accepted; only m_intBoton, 0 or 2, tells them apart. It
        // is set before done, which ends the exec in Mostrar.
        done(p_intIndice == 1 ? Rejected : Accepted);
    });
}

}  // namespace submission
