/*
 * Lets the user choose the fields a list is sorted by, moving them between the available fields on
 * the left and the sort order on the right. objVedIdesentacion must be set before the window is
 * shown; its colCampos and colOrden are the real data, and both lists are rebuilt from them after
 * each move. Every list item carries its position in the collection behind it, which is how
 * cmd_Click finds the field. Moves change colOrden at once, so closing the window by any route
 * keeps them.
 */
#include "submission/F_ORDEN.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/Controles.h"
#include "platform/Fonts.h"
#include "platform/Trap.h"
#include "submission/clsVedIdesentacion.h"

namespace submission {

namespace {
constexpr int32_t kAncho = 5490, kAlto = 4485;
constexpr int32_t kMargen = 120, kBoton = 495, kSeparacion = 90, kCabecera = 435, kAltoBoton = 375;
}  // namespace

F_ORDEN::F_ORDEN(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    using dialogs::nombrar;
    nombrar(this, QStringLiteral("F_ORDEN"));
    setWindowTitle(QStringLiteral("Definición de la ordenación de la lista _"));
    setModal(true);
    resize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));
    setSizeGripEnabled(true);

    const char* cabeceras[2] = {"Campos Diponibles _", "Campos por los que se ordenará la lista _"};
    const char* tags[2] = {"M_LISTA_DISP", "M_LISTA_ORDEN"};
    for (int i = 0; i < 2; ++i) {
        m_lbl[i] = new QLabel(QString::fromUtf8(cabeceras[i]), this);
        nombrar(m_lbl[i], QStringLiteral("lbl"), i);
        dialogs::escribirTag(m_lbl[i], QString::fromLatin1(tags[i]));
        m_lbl[i]->setAlignment(Qt::AlignCenter);
        m_lbl[i]->setWordWrap(true);
        m_lbl[i]->setFont(plat::windowFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        m_lbl[i]->setAutoFillBackground(true);
        m_lbl[i]->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
        // The lists keep Qt's default single selection, so the > and < buttons move one field at a
        // time.
        m_lst[i] = new QListWidget(this);
        nombrar(m_lst[i], QStringLiteral("lst"), i);
    }
    const char* flechas[4] = {">", ">>", "<", "<<"};
    for (int i = 0; i < 4; ++i) {
        m_cmd[i] = new QPushButton(QString::fromLatin1(flechas[i]), this);
        nombrar(m_cmd[i], QStringLiteral("cmd"), i);
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    m_cmdSalir = new QPushButton(QStringLiteral("&Salir _"), this);
    nombrar(m_cmdSalir, QStringLiteral("cmdSalir"));
    dialogs::escribirTag(m_cmdSalir, QStringLiteral("M_SALIR"));
    m_cmdSalir->setAutoDefault(false);
    // Salir only closes: the moves are already in colOrden, and the dialog's result code does not
    // tell whether there were any. booDatosModificados does.
    connect(m_cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
    Colocar();
}

// The lists share the width left by the margins and the button column. At 5490 by 4485 each is
// (5490 - 240 - 495 - 180) / 2 = 2287 wide and 4485 - 600 - 375 - 360 = 3150 high, and the arrows
// start at 600 + 690 = 1290, centred on the lists. Below the design size the controls stop
// shrinking and the window cuts them off.
void F_ORDEN::Colocar() {
    const dialogs::RectTwips v = dialogs::geometria(this);
    const int32_t ancho = std::max<int32_t>(v.width, kAncho), alto = std::max<int32_t>(v.height, kAlto);
    const int32_t lista = (ancho - 2 * kMargen - kBoton - 2 * kSeparacion) / 2;
    const int32_t arriba = kMargen + kCabecera + 45;
    const int32_t altoLista = alto - arriba - kAltoBoton - 3 * kMargen;
    const int32_t xBotones = kMargen + lista + kSeparacion, xDerecha = xBotones + kBoton + kSeparacion;
    dialogs::colocar(m_lbl[0], kMargen, kMargen, lista, kCabecera);
    dialogs::colocar(m_lst[0], kMargen, arriba, lista, altoLista);
    dialogs::colocar(m_lbl[1], xDerecha, kMargen, lista, kCabecera);
    dialogs::colocar(m_lst[1], xDerecha, arriba, lista, altoLista);
    const int32_t yBotones = arriba + (altoLista - 4 * kAltoBoton - 3 * kSeparacion) / 2;
    for (int i = 0; i < 4; ++i)
        dialogs::colocar(m_cmd[i], xBotones, yBotones + i * (kAltoBoton + kSeparacion), kBoton, kAltoBoton);
    dialogs::colocar(m_cmdSalir, ancho - kMargen - 1155, alto - kMargen - kAltoBoton, 1155, kAltoBoton);
}

// The constructor's own resize sends no event while the window is hidden, so this first runs when
// all the controls exist.
void F_ORDEN::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Colocar();
}

// Loads on the first show only. A later show event, such as one after the window was minimised,
// leaves the lists and booDatosModificados alone.
void F_ORDEN::showEvent(QShowEvent* e) {
    if (!m_booCargado) {
        m_booCargado = true;
        dialogs::centrarEnPantalla(this);
        Form_Load();
    }
    QDialog::showEvent(e);
}

// Both accept and reject end here. The pointer is dropped after the base call, so handlers of the
// dialog's closing signals still find it set; from then on the methods that use it return early or
// skip that part.
void F_ORDEN::done(int r) {
    QDialog::done(r);
    objVedIdesentacion = nullptr;
}

// Without the object or its message manager the constructor's captions remain. The flag is cleared
// last, so a fresh window counts as unmodified.
void F_ORDEN::Form_Load() {
    plat::trap(QStringLiteral("Form Load"), [&] {
        if (objVedIdesentacion && objVedIdesentacion->objGestorMensajes())
            objVedIdesentacion->objGestorMensajes()->CargarMensajes(this, QStringLiteral("M_FORM_ORDEN"));
    });
    CargarListaDisponibles();
    CargarListaOrden();
    booDatosModificados = false;
}

bool F_ORDEN::booEstaEnOrden(const QString& p_strNombre) const {
    for (const clsCampoConsultaPtr& c : objVedIdesentacion->colOrden)
        if (c->strNombre == p_strNombre) return true;
    return false;
}

void F_ORDEN::CargarListaDisponibles() {
    plat::quietly([&] {
        m_lst[0]->clear();
        if (!objVedIdesentacion) return;
        int posicion = 0;
        for (const clsCampoConsultaPtr& c : objVedIdesentacion->colCampos) {
            // Counts every field, also those skipped below, because cmd_Click uses the number as
            // an index into colCampos. With fields A, B and C, where B cannot be sorted by, the
            // items carry 1 and 3; counting after the skip would make C fetch B.
            ++posicion;
            if (!c->booOrdenable || booEstaEnOrden(c->strNombre)) continue;
            auto* item = new QListWidgetItem(c->strDescripcion, m_lst[0]);
            item->setData(Qt::UserRole, posicion);
        }
    });
}

void F_ORDEN::CargarListaOrden() {
    plat::quietly([&] {
        m_lst[1]->clear();
        if (!objVedIdesentacion) return;
        int posicion = 0;
        for (const clsCampoConsultaPtr& c : objVedIdesentacion->colOrden) {
            auto* item = new QListWidgetItem(c->strDescripcion, m_lst[1]);
            item->setData(Qt::UserRole, ++posicion);
        }
    });
}

void F_ORDEN::cmd_Click(int p_intIndice) {
    if (!objVedIdesentacion || p_intIndice < 0 || p_intIndice > 3) return;
    QListWidget* origen = m_lst[p_intIndice <= 1 ? 0 : 1];
    QList<int> posiciones;
    if (p_intIndice == 1 || p_intIndice == 3) {
        // Positions are copied out before anything changes, since the lists are cleared and
        // refilled at the end. For a single move the current item must also be selected: having
        // the focus alone is not enough.
        for (int i = 0; i < origen->count(); ++i) posiciones << origen->item(i)->data(Qt::UserRole).toInt();
    } else if (QListWidgetItem* actual = origen->currentItem(); actual && actual->isSelected()) {
        posiciones << actual->data(Qt::UserRole).toInt();
    }
    if (posiciones.isEmpty()) return;
    ColeccionCampos& orden = objVedIdesentacion->colOrden;
    if (p_intIndice <= 1) {
        for (int p : posiciones)
            plat::quietly([&] {
                const clsCampoConsultaPtr& c = objVedIdesentacion->colCampos(p);
                orden.add(c, c->strNombre);
            });
    } else {
        // From the last to the first, so the earlier positions stay valid.
        std::sort(posiciones.begin(), posiciones.end());
        // Removing 1 and then 2 from A, B, C would take A and C, because B moves up to 1 after the
        // first removal; 2 and then 1 takes A and B.
        for (auto it = posiciones.crbegin(); it != posiciones.crend(); ++it)
            plat::quietly([&] { orden.remove(*it); });
    }
    booDatosModificados = true;
    // Both lists are refilled because a move changes the two of them. A field taken out of the
    // order returns to its colCampos place on the left, not to the end.
    CargarListaDisponibles();
    CargarListaOrden();
}

}  // namespace submission
