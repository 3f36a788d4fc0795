/*
 * Builds the dialog in code, loads its rows by query and hands the ticked ones back to the opener.
 * The first show runs Form_Load, which checks the name option; that check, like later changes of
 * option, makes CargarListaDonantes run the query for the order. The list and m_Filas are filled
 * side by side: the line at row i belongs to item i + 1 of m_Filas, and reading ticks or the
 * current donor relies on that pairing. The opener's fields must be set before Mostrar, since the
 * first load already uses them.
 */
#include "donors/F_ELEGIR_DONANTES.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include "common/BFG_STR.h"
#include "declarants/Comun.h"
#include "dialogs/Controles.h"
#include "dialogs/clsManejadorControles.h"
#include "platform/BusyCursor.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/RegistroVentanas.h"
#include "screens/clsDefinicionPantalla.h"
#include "screens/clsGestorPantallas.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "storage/TiposAlmacen.h"

namespace donors {

namespace {

const QString kPantalla = QStringLiteral("F_ELEGIR_DONANTES");
constexpr int32_t kAncho = 7560, kAlto = 5640;

// Runs during static initialisation, so kPantalla has to stay defined above it: objects of one
// source file are initialised in the order they are written.
const bool registrada = screens::registrarVentana(kPantalla, [] { return std::make_unique<F_ELEGIR_DONANTES>(); });

// The value at a 1-based position of a row; empty past its end.
QString columna(const storage::FilaDatos& p_Fila, int p_intPosicion) {
    // Only the upper end is checked; callers pass positions from 1 up.
    return p_intPosicion <= p_Fila.count() ? p_Fila.item(p_intPosicion) : QString();
}

}  // namespace

F_ELEGIR_DONANTES::F_ELEGIR_DONANTES(QWidget* parent) : QDialog(parent) {
    dialogs::nombrar(this, kPantalla);
    setWindowTitle(QStringLiteral("#Selección Donantes"));
    setModal(true);
    resize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));

    m_Fra[1] = new QGroupBox(this);
    dialogs::nombrar(m_Fra[1], QStringLiteral("Fra"), 1);
    dialogs::colocar(m_Fra[1], 120, 60, kAncho - 240, 540);
    Lbl0 = new QLabel(QStringLiteral("#Declarante"), m_Fra[1]);
    dialogs::nombrar(Lbl0, QStringLiteral("Lbl"), 0);
    dialogs::colocar(Lbl0, 120, 210, kAncho - 480, 255);

    m_Fra[0] = new QGroupBox(this);
    dialogs::nombrar(m_Fra[0], QStringLiteral("Fra"), 0);
    dialogs::colocar(m_Fra[0], 120, 660, kAncho - 240, kAlto - 1680);
    LstElegir = new QListWidget(m_Fra[0]);
    dialogs::nombrar(LstElegir, QStringLiteral("LstElegir"));
    dialogs::colocar(LstElegir, 120, 240, kAncho - 480, kAlto - 2040);
    LstElegir->setFont(plat::windowFont(QStringLiteral("Courier New"), 8.25));

    const char* opciones[] = {"#Ordenar por nombre", "#Ordenar por Nif"};
    const char* tags[] = {"NOMBRE", "NIF"};
    for (int i = 0; i < 2; ++i) {
        m_Opt[i] = new QRadioButton(QString::fromUtf8(opciones[i]), this);
        dialogs::nombrar(m_Opt[i], QStringLiteral("Opt"), i);
        // The first option starts at 120 and the second at 120 + 2640 = 2760; with a width of 2520
        // that leaves a gap of 120 between them.
        dialogs::colocar(m_Opt[i], 120 + i * 2640, kAlto - 930, 2520, 255);
        m_Opt[i]->setProperty("Tag", QString::fromLatin1(tags[i]));
        // A change of option emits toggled twice, once for the button released and once for the
        // one checked; the test on marcada keeps it to one query.
        connect(m_Opt[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada) CargarListaDonantes(m_Opt[i]->property("Tag").toString());
        });
    }
    const char* botones[] = {"#&Aceptar", "#&Cancelar", "#&Seleccionar Todos"};
    const int32_t izquierdas[] = {kAncho - 2760, kAncho - 1440, 120};
    const int32_t anchos[] = {1215, 1215, 1935};
    for (int i = 0; i < 3; ++i) {
        m_Cmd[i] = new QPushButton(QString::fromUtf8(botones[i]), this);
        dialogs::nombrar(m_Cmd[i], QStringLiteral("Cmd"), i);
        dialogs::colocar(m_Cmd[i], izquierdas[i], kAlto - 540, anchos[i], 375);
        // QDialog turns autoDefault on for its buttons; without this, Enter pressed in the list
        // would click one of them.
        m_Cmd[i]->setAutoDefault(false);
        connect(m_Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
}

F_ELEGIR_DONANTES::~F_ELEGIR_DONANTES() = default;

// exec runs its own event loop, so the load made by showEvent, the clicks and the reloads all
// happen before this returns.
void F_ELEGIR_DONANTES::Mostrar() {
    exec();
}

void F_ELEGIR_DONANTES::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog hidden and shown again gets another show event; the flag keeps the controls from
    // being set up twice.
    if (m_booCargada) return;
    m_booCargada = true;
    Form_Load();
}

void F_ELEGIR_DONANTES::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    plat::trap(titulo, [&] {
        declarants::gestorPantallas().Definiciones->item(kPantalla)->booInicializarPantalla(this, strIdioma, false);
    });
    plat::trap(titulo, [&] {
        m_Manejador = std::make_unique<dialogs::clsManejadorControles>();
        m_Manejador->InicializarFormularioNormal(this);
        struct Adaptable {
            QWidget* control;
            bool ancho, alto, horizontal, vertical;
        };
        const Adaptable adaptables[] = {
            {m_Fra[0], true, true, false, false},   {m_Fra[1], true, false, false, false},
            {m_Opt[0], false, false, false, true},  {m_Opt[1], false, false, false, true},
            {LstElegir, true, true, false, false},  {m_Cmd[0], false, false, true, true},
            {m_Cmd[1], false, false, true, true},   {m_Cmd[2], false, false, false, true},
        };
        for (const Adaptable& a : adaptables)
            m_Manejador->AsignarControlAdaptable(a.control, a.ancho, a.alto, a.horizontal, a.vertical, 1, 1);
    });
    plat::trap(titulo, [&] {
        Lbl0->setText(declarants::mensaje(QStringLiteral("GRP"), 2, strIdioma) + QStringLiteral("  ") +
                      strNifDeclarante + QStringLiteral(" - ") + strNombreDeclarante);
    });
    // Comes last because it fires toggled and so makes the first load, in name order. Neither
    // option is checked before it, so the signal is sure to come.
    plat::trap(titulo, [&] { m_Opt[0]->setChecked(true); });
}

void F_ELEGIR_DONANTES::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Resize events can arrive before Form_Load has created the handler.
    if (m_Manejador) plat::quietly([&] { m_Manejador->Resize(this); });
}

// Identifies a donor across reloads by NIF and COD_REP together. The separator keeps the parts
// apart: "1" with "23" gives "1_23", "12" with "3" gives "12_3".
QString F_ELEGIR_DONANTES::strClave(const storage::FilaDatos& p_Fila) const {
    return columna(p_Fila, 1) + u'_' + columna(p_Fila, 2);
}

void F_ELEGIR_DONANTES::CargarListaDonantes(const QString& p_strOrden) {
    plat::BusyCursor espera;
    plat::trap(QStringLiteral("Cargar Lista de Certificado"), [&] {
        // The current donor and the ticks are read before anything is cleared, as row numbers mean
        // nothing once the order changes. On the first load both are empty.
        bool hayActual = false;
        QString actualNif, actualCodRep;
        const int actual = LstElegir->currentRow();
        if (actual >= 0 && actual < m_Filas.count()) {
            hayActual = true;
            actualNif = columna(*m_Filas.item(actual + 1), 1);
            actualCodRep = columna(*m_Filas.item(actual + 1), 2);
        }
        QSet<QString> marcadas;
        for (int i = 0; i < LstElegir->count() && i < m_Filas.count(); ++i)
            if (LstElegir->item(i)->checkState() == Qt::Checked) marcadas.insert(strClave(*m_Filas.item(i + 1)));

        m_Filas.clear();
        storage::ParametrosQuery parametros;
        parametros.add({QStringLiteral("P1"), plat::Value(strNifDeclarante)});
        LstElegir->clear();
        LstElegir->setCurrentRow(-1);
        // The order completes the query's name: "NIF" runs LISTA_DONANTES_ORDEN_NIF. When the
        // query returns false, the list stays empty.
        if (!declarants::bdEscritura().booObtenerDatosQuery(QStringLiteral("LISTA_DONANTES_ORDEN_") + p_strOrden,
                                                            parametros, m_Filas))
            return;
        bool colocada = false;
        for (const storage::FilaDatosPtr& fila : m_Filas) {
            // Passing LstElegir as parent appends the line, which keeps it in step with m_Filas.
            // The identification is justified to 10 so that, in the fixed-pitch font, the names
            // start in one column.
            auto* linea = new QListWidgetItem(
                common::BFG_STR::strJustificar(columna(*fila, 5), common::BFG_STR::TipoTexto,
                                              common::BFG_STR::AlinearIzquierda, 10) +
                    columna(*fila, 3),
                LstElegir);
            linea->setFlags(linea->flags() | Qt::ItemIsUserCheckable);
            const QString clave = strClave(*fila);
            // remove returns true only if the key was there, so it tests the tick and uses it up
            // in one step; keys new to the list start unticked.
            linea->setCheckState(marcadas.remove(clave) ? Qt::Checked : Qt::Unchecked);
            // COD_REP is compared by its number here, and colocada stops at the first match.
            if (hayActual && !colocada && columna(*fila, 1) == actualNif &&
                plat::leadingNumber(columna(*fila, 2)) == plat::leadingNumber(actualCodRep)) {
                LstElegir->setCurrentItem(linea);
                colocada = true;
            }
        }
        if (!colocada) LstElegir->setCurrentRow(-1);
    });
}

void F_ELEGIR_DONANTES::Cmd_Click(int p_intIndice) {
    // Reset on every click, so it is true only after an accept that found ticked lines.
    booAceptado = false;
    plat::trap(QStringLiteral("Cmd Click"), [&] {
        switch (p_intIndice) {
            case 0: {
                for (int i = 0; i < LstElegir->count() && i < m_Filas.count(); ++i)
                    if (LstElegir->item(i)->checkState() == Qt::Checked) colNifsSeleccionados.add(m_Filas.item(i + 1));
                // With nothing ticked the user gets a message and the dialog stays open; the
                // return leaves just the lambda.
                if (colNifsSeleccionados.isEmpty()) {
                    plat::msgBox(declarants::mensaje(QStringLiteral("PAN"), 39, strIdioma), plat::mb::Information,
                                 windowTitle());
                    return;
                }
                booAceptado = true;
                accept();
                break;
            }
            case 1:
                reject();
                break;
            // Ticks every line and leaves the dialog open, so single donors can still be unticked
            // before accepting.
            case 2:
                for (int i = 0; i < LstElegir->count(); ++i) LstElegir->item(i)->setCheckState(Qt::Checked);
                break;
            default:
                break;
        }
    });
}

}  // namespace donors
