/*
 * Takes a new number from the user, checks it in stages and has objModNifPublica change it in the
 * database. The first show sets the caller's strNif aside as the old number and empties it, so the
 * caller's inputs must be in place before that. Typing is put in capitals at once, and clsValNIF
 * reworks the text when the box loses the focus. Both buttons and every rejection end in
 * Cmd_Click, which either closes the dialog or leaves it open for another try. It fills strNif and
 * raises booModificado only after the change has succeeded.
 */
#include "declarants/F_NIF.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/B_Utilidades_Comun.h"
#include "declarants/Comun.h"
#include "declarants/clsModNifPrivada.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"
#include "validators/clsValNIF.h"

namespace declarants {

namespace {

// Its initialiser runs at program start, so the window can be created by name without anything
// here being called.
const bool registrada = screens::registrarVentana(QStringLiteral("F_NIF"), [] { return std::make_unique<F_NIF>(); });

}  // namespace

F_NIF::F_NIF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      objModNifPublica(std::make_unique<clsModNifPublica>()) {
    screens::nombrar(this, QStringLiteral("F_NIF"));
    setWindowTitle(QStringLiteral("Modificar Nif_"));
    setModal(true);
    setFixedSize(screens::pixels(4200), screens::pixels(1950));

    lbl[0] = new QLabel(QStringLiteral("Introduzca el nuevo Nif_"), this);
    screens::nombrar(lbl[0], QStringLiteral("lbl"), 0);
    screens::colocar(lbl[0], 240, 210, 3720, 255);
    lbl[1] = new QLabel(QStringLiteral("Nif _"), this);
    screens::nombrar(lbl[1], QStringLiteral("lbl"), 1);
    screens::colocar(lbl[1], 240, 690, 900, 255);

    txt = new QLineEdit(this);
    screens::nombrar(txt, QStringLiteral("txt"), 0);
    screens::colocar(txt, 1200, 645, 1800, 315);
    txt->setFrame(false);
    txt->setAlignment(Qt::AlignCenter);
    txt->setMaxLength(9);
    // Every character typed goes in capitals.
    connect(txt, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // setText moves the cursor to the end, so its position is kept and put back; otherwise a
        // letter typed in the middle would throw the user to the end. setText does not emit
        // textEdited, so this does not call itself.
        const int cursor = txt->cursorPosition();
        txt->setText(texto.toUpper());
        txt->setCursorPosition(cursor);
    });

    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(i == 0 ? QStringLiteral("&Aceptar_") : QStringLiteral("&Cancelar_"), this);
        screens::nombrar(Cmd[i], QStringLiteral("Cmd"), i);
        // The buttons start at 1425 and 2760; with a width of 1215 the first ends at 2640, which
        // leaves a gap of 120.
        screens::colocar(Cmd[i], 1425 + i * 1335, 1350, 1215, 375);
        // Push buttons in a QDialog are auto-default, and Enter in the text box would press one of
        // them.
        Cmd[i]->setAutoDefault(false);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // Comes last because findChildren sees only the widgets that already exist; one created after
    // it would miss the filter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

F_NIF::~F_NIF() = default;

// booValidarNifNuevo compares exactly, case included, so a number has to be added in capitals, as
// the box gives it.
bool F_NIF::booAgregarNif(const QString& p_strNif) {
    return plat::trap(QStringLiteral("Agregar Nif"), [&] { colNifProhibido << p_strNif; });
}

void F_NIF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A second load would take the result in strNif for the old number and erase it.
    if (m_booCargada) return;
    m_booCargada = true;
    plat::trap(QStringLiteral("Form load"), [&] { Form_Load(); });
}

void F_NIF::Form_Load() {
    booModificado = false;
    m_strNifAnterior = strNif;
    strNif.clear();
    shell::CaptionsDePantalla(shell::gobjGestorPantallas.get(), this, QStringLiteral("F_NIF"), strIdioma, false);
    shell::CentrarEnPantalla(this);
    txt->clear();
    txt->setFocus();
}

bool F_NIF::eventFilter(QObject* p_Objeto, QEvent* p_Evento) {
    if (common::B_Utilidades_Comun::booEnterComoTab(p_Evento)) return true;
    switch (p_Evento->type()) {
        case QEvent::FocusIn:
            // Selecting waits for the event loop, because the mouse click that brings the focus
            // goes on to place the cursor and would drop the selection.
            if (p_Objeto == txt) QTimer::singleShot(0, txt, [this] { txt->selectAll(); });
            break;
        case QEvent::FocusOut:
            if (p_Objeto == txt)
                plat::quietly([&] {
                    validators::clsValNIF validador;
                    validador.setBooAutoFormato(true);
                    validador.setStrValor(txt->text());
                    txt->setText(validador.strValor());
                });
            break;
        default:
            break;
    }
    return QDialog::eventFilter(p_Objeto, p_Evento);
}

bool F_NIF::booValidarNifNuevo(const QString& p_strNif, QString& p_strMensaje) {
    return plat::trap(QStringLiteral("Validar Nif"), [&] {
        // The prohibited numbers are tested first, so they are refused even when
        // booAdmitirNifIncorrecto lets badly formed ones through.
        if (colNifProhibido.contains(p_strNif)) {
            p_strMensaje = strMensajeProhibido;
            return false;
        }
        if (booAdmitirNifIncorrecto) return true;
        validators::clsValNIF validador;
        validador.setStrValor(p_strNif);
        if (validador.booVal_Correcto()) return true;
        p_strMensaje = strMSG_NifIncorrecto;
        return false;
    });
}

// QDialog calls this for Escape and for the close box; sending both through Cmd_Click resets the
// results as the Cancel button does. done() does not come back here.
void F_NIF::reject() {
    Cmd_Click(1);
}

void F_NIF::Cmd_Click(int p_intIndice) {
    QCoreApplication::processEvents();
    bool fallo = false;
    QString mensajeFallo;
    if (!plat::trap(QStringLiteral("Cmd Click"), [&] {
            // Reset at each attempt, so a refused number leaves no result behind.
            booModificado = false;
            strNif.clear();
            const QString nuevo = plat::trimBlanks(txt->text());
            // The failure is only noted here and acted on after the Cancel test, so Cancel closes
            // the dialog even without objModNifPrivada or its messages.
            if (!objModNifPrivada || !objModNifPrivada->booCargarMensajes()) fallo = true;
            if (p_intIndice == 1) {
                done(QDialog::Rejected);
                return;
            }
            if (fallo) return;
            if (nuevo == m_strNifAnterior) {
                fallo = true;
                mensajeFallo = strMSG_NoSeModificoNif;
                return;
            }
            if (!booValidarNifNuevo(nuevo, mensajeFallo)) {
                fallo = true;
                return;
            }
            if (!objModNifPrivada->booValidarNif(strTabla, nuevo, mensajeFallo)) {
                fallo = true;
                return;
            }
            // Raised beforehand and lowered only once the number is changed and the connection
            // closed, so that leaving in between counts as a failure.
            fallo = true;
            auto conexion = plat::jet::Database::open(strBaseDatos, false, false);
            bool existente = false;
            const bool cambiado = objModNifPublica->booModificacionNif(strTabla, strCampo, strMensajeDup,
                                                                       m_strNifAnterior, nuevo, conexion, mensajeFallo,
                                                                       strcampoOpcional, varValorOpcional, existente);
            booNifNuevoExistente = existente;
            conexion->close();
            if (!cambiado) return;
            fallo = false;
            strNif = nuevo;
            booModificado = true;
            done(QDialog::Accepted);
        }))
        fallo = true;
    // A failure without a text shows no box here; the user just returns to the entry.
    if (!fallo || p_intIndice == 1) return;
    if (!mensajeFallo.isEmpty()) plat::msgBox(mensajeFallo, plat::mb::Information, windowTitle());
    txt->setFocus();
}

}  // namespace declarants
