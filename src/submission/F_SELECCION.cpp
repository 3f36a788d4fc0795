/*
 * Shows the manager's declarations in a list, filters and sorts them, and hands the chosen rows to
 * the manager's presentation object. The constructor only builds the widgets; Mostrar loads texts,
 * columns, filters and rows on first use. A filter or order change is written to the manager and
 * followed by CargarLista, which has the manager load the rows again. Selected rows travel as
 * one-based positions, so the list and colDeclaraciones must keep the same order. m_booCargando
 * silences the filter handlers during loading, and m_booOcupado blocks closing while an action
 * runs. Most steps run in their own trap, so one failure does not stop the next.
 */
#include "submission/F_SELECCION.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/BFG_BAS.h"
#include "dialogs/Controles.h"
#include "dialogs/RepartoColumnas.h"
#include "dialogs/Iconos.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "submission/F_ORDEN.h"
#include "submission/Iconos.h"
#include "submission/clsVedIdesentacion.h"

namespace submission {

namespace {

// Twips, like the coordinates passed to colocar; dialogs::pixels converts them for Qt.
constexpr int32_t kAncho = 11295, kAlto = 7305;
const QString kSinObjeto = QStringLiteral("No se ha establecido el objeto presentacion");

QFont letraPequena(bool negrita = false) {
    return plat::windowFont(QStringLiteral("Small Fonts"), 6.75, negrita);
}

// A graphical button breaks its caption onto two lines when one line does
// not fit: at the blank nearest the middle, so both lines stay short.
void partirEnDosLineas(QPushButton* p_Boton) {
    const QString texto = p_Boton->text();
    const QFontMetrics fm(p_Boton->font());
    // A caption that already has a line break, or that fits with 8 pixels to spare, is left alone.
    // The test uses the button's present text, font and width, so these must be set beforehand.
    if (texto.contains(QLatin1Char('\n')) || fm.horizontalAdvance(texto) + 8 <= p_Boton->width()) return;
    int mejor = -1;
    // Finds the blank closest to size / 2; the strict comparison keeps the left one on a tie. In
    // "Imprimir la lista" (17 characters, middle 8) the blanks are at 8 and 11, at distances 0 and
    // 3, so the split gives "Imprimir" over "la lista".
    for (int i = 0; i < texto.size(); ++i)
        if (texto.at(i) == QLatin1Char(' ') &&
            (mejor < 0 || std::abs(i - texto.size() / 2) < std::abs(mejor - texto.size() / 2)))
            mejor = i;
    // With no blank (-1) or a leading one (0) the caption stays whole. Otherwise the break takes
    // the place of the blank.
    if (mejor > 0) p_Boton->setText(texto.left(mejor) + QLatin1Char('\n') + texto.mid(mejor + 1));
}

}  // namespace

// Uses nothing from the manager: objVedIdesentacion is assigned after construction, so whatever
// depends on it waits for Form_Load. The child widgets have Qt parents, which delete them.
F_SELECCION::F_SELECCION(QWidget* parent)
    : QWidget(parent, Qt::Window), m_objManejador(QStringLiteral("Keldar_VEDIDE")) {
    using dialogs::colocar;
    using dialogs::nombrar;
    nombrar(this, QStringLiteral("F_SELECCION"));
    setWindowTitle(QStringLiteral("F_SELECCION_"));
    resize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));

    m_fra = new QGroupBox(this);
    nombrar(m_fra, QStringLiteral("fra"));
    colocar(m_fra, 30, 90, 11205, 7155);

    m_lblCombo.push_back(new QLabel(QStringLiteral("lblCombo_"), m_fra));
    nombrar(m_lblCombo[0], QStringLiteral("lblCombo"), 0);
    colocar(m_lblCombo[0], 210, 240, 1605, 225);
    m_cbo.push_back(new QComboBox(m_fra));
    nombrar(m_cbo[0], QStringLiteral("cboSeleccion"), 0);
    colocar(m_cbo[0], 180, 480, 1515, 315);

    // Index -1 marks a button that is not part of an array. The tag, when there is one, holds a
    // message code of the same M_ kind that strMensaje looks up.
    auto boton = [&](const QString& nombre, int indice, const QString& tag, int32_t l, int32_t t, int32_t w,
                     int32_t h) {
        auto* b = new QPushButton(nombre + QLatin1Char('_'), m_fra);
        nombrar(b, nombre, indice);
        if (!tag.isEmpty()) dialogs::escribirTag(b, tag);
        colocar(b, l, t, w, h);
        return b;
    };
    auto etiqueta = [&](int indice, const QString& tag, int32_t l, int32_t t, int32_t w, int32_t h) {
        auto* e = new QLabel(QStringLiteral("lbl_"), m_fra);
        nombrar(e, QStringLiteral("lbl"), indice);
        if (!tag.isEmpty()) dialogs::escribirTag(e, tag);
        colocar(e, l, t, w, h);
        e->setWordWrap(true);
        return e;
    };

    m_cmdSelAll = boton(QStringLiteral("cmdSelAll"), -1, QStringLiteral("M_SEL_TODAS"), 8880, 270, 1035, 555);
    m_cmdImprimirLista =
        boton(QStringLiteral("cmdImprimirLista"), -1, QStringLiteral("M_LISTA"), 9930, 270, 1005, 555);
    for (QPushButton* b : {m_cmdSelAll, m_cmdImprimirLista}) b->setFont(letraPequena());
    connect(m_cmdSelAll, &QPushButton::clicked, this, &F_SELECCION::cmdSelAll_Click);
    connect(m_cmdImprimirLista, &QPushButton::clicked, this, &F_SELECCION::ImprimirLista);

    m_lstPresentacion = new QTreeWidget(m_fra);
    nombrar(m_lstPresentacion, QStringLiteral("lstPresentacion"));
    colocar(m_lstPresentacion, 150, 900, 10815, 5235);

    m_lbl[4] = etiqueta(4, QStringLiteral("M_TECLAS"), 150, 6150, 10800, 270);
    QFont subrayada = letraPequena();
    subrayada.setUnderline(true);
    m_lbl[4]->setFont(subrayada);

    m_cmd[0] = boton(QStringLiteral("cmd"), 0, QStringLiteral("M_ORDENAR"), 150, 6480, 1695, 465);
    m_lbl[0] = etiqueta(0, QString(), 1920, 6435, 1800, 660);
    m_lbl[0]->setText(QString());
    m_lbl[0]->setFont(letraPequena());
    m_lbl[0]->setStyleSheet(QStringLiteral("color: #000080;"));
    m_lbl[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_cmd[3] = boton(QStringLiteral("cmd"), 3, QString(), 3735, 6480, 495, 465);
    m_cmd[3]->setText(QString());
    m_cmd[3]->setIcon(iconoFormaPago());
    m_lbl[3] = etiqueta(3, QStringLiteral("M_FORMA_PAGO"), 4275, 6495, 1095, 495);
    m_cmd[1] = boton(QStringLiteral("cmd"), 1, QString(), 5400, 6480, 495, 465);
    m_cmd[1]->setText(QString());
    m_cmd[1]->setIcon(dialogs::iconoImpresora());
    m_lbl[1] = etiqueta(1, QStringLiteral("M_IMPRIMIR"), 5970, 6540, 1215, 525);
    m_cmd[2] = boton(QStringLiteral("cmd"), 2, QString(), 7260, 6480, 495, 465);
    m_cmd[2]->setText(QString());
    m_cmd[2]->setIcon(iconoInternet());
    m_lbl[2] = etiqueta(2, QStringLiteral("M_INTERNET"), 7800, 6540, 1905, 525);
    m_cmd[4] = boton(QStringLiteral("cmd"), 4, QStringLiteral("M_SALIR"), 9810, 6480, 1125, 465);
    for (int i = 1; i <= 3; ++i) {
        m_lbl[i]->setFont(letraPequena(true));
        m_cmd[i]->setIconSize(QSize(24, 24));
    }
    // The payment button and its label start hidden; InicializarPantalla shows them only if the
    // manager enables that action.
    m_cmd[3]->setVisible(false);
    m_lbl[3]->setVisible(false);
    // The index is captured by value because the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < 5; ++i) connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    connect(m_cbo[0], &QComboBox::currentIndexChanged, this, [this] { cboSeleccion_Click(0); });
}

F_SELECCION::~F_SELECCION() = default;

// Gives an empty text when there is no manager or the manager has no message source, so callers
// need no check of their own.
QString F_SELECCION::strMensaje(const QString& p_strCodigo) const {
    const dialogs::clsGesMSG* m = objVedIdesentacion ? objVedIdesentacion->objGestorMensajes() : nullptr;
    return m ? m->strMensaje(p_strCodigo) : QString();
}

void F_SELECCION::Mostrar() {
    // The flag is set before loading, so Form_Load runs once even if loading leads back here. It
    // also lets resizeEvent start passing sizes to m_objManejador.
    if (!m_booCargada) {
        m_booCargada = true;
        dialogs::centrarEnPantalla(this);
        Form_Load();
    }
    // An unloaded window is not shown again: nothing here sets booActivo back to true.
    if (!booActivo) return;
    show();
    raise();
    activateWindow();
}

void F_SELECCION::Form_Load() {
    // The form is registered before its controls. The frame and the list share one set of flags,
    // the bottom row another; the exit button is registered in the loop and again on its own,
    // because it also belongs with the controls that use the third flag.
    plat::trap(QStringLiteral("Form Load"), [&] {
        m_objManejador.InicializarFormularioNormal(this);
        m_objManejador.AsignarControlAdaptable(m_fra, true, true, false, false, 1, 1);
        m_objManejador.AsignarControlAdaptable(m_lstPresentacion, true, true, false, false, 1, 1);
        for (int i = 0; i < 5; ++i) {
            m_objManejador.AsignarControlAdaptable(m_cmd[i], false, false, false, true, 1, 1);
            m_objManejador.AsignarControlAdaptable(m_lbl[i], false, false, false, true, 1, 1);
        }
        m_objManejador.AsignarControlAdaptable(m_cmdImprimirLista, false, false, true, false, 1, 1);
        m_objManejador.AsignarControlAdaptable(m_cmdSelAll, false, false, true, false, 1, 1);
        m_objManejador.AsignarControlAdaptable(m_cmd[4], false, false, true, false, 1, 1);
    });
    // Filling a combo changes its current index and would call cboSeleccion_Click, reloading the
    // list for each filter. The flag holds that back until one CargarLista at the end; the columns
    // must exist before it adds rows.
    m_booCargando = true;
    InicializarPantalla();
    CargarLista();
    m_booCargando = false;
}

void F_SELECCION::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_booCargada) plat::quietly([&] { m_objManejador.Resize(this); });
}

// Prepares what stays fixed between list loads: texts, visible actions, columns and filters. Each
// paso is trapped separately, so a bad column or combo does not prevent the rest from being set
// up.
void F_SELECCION::InicializarPantalla() {
    const QString titulo = QStringLiteral("Inicializar Pantalla");
    clsVedIdesentacion* g = objVedIdesentacion;
    auto paso = [&](auto&& f) { plat::trap(titulo, f); };
    paso([&] { setWindowTitle(g ? g->strCaption : QString()); });
    paso([&] {
        if (g && g->objGestorMensajes()) g->objGestorMensajes()->CargarMensajes(this, QString());
        // Done after CargarMensajes, since the split must measure the final captions.
        partirEnDosLineas(m_cmdSelAll);
        partirEnDosLineas(m_cmdImprimirLista);
    });
    paso([&] {
        // Without a manager the payment action is off but the internet action is on; with one, its
        // two switches decide.
        const bool pago = g && g->booHabilitarFormaPago, internet = !g || g->booHabilitarInternet;
        for (QWidget* w : {static_cast<QWidget*>(m_cmd[3]), static_cast<QWidget*>(m_lbl[3])}) {
            w->setEnabled(pago);
            w->setVisible(pago);
        }
        for (QWidget* w : {static_cast<QWidget*>(m_cmd[2]), static_cast<QWidget*>(m_lbl[2])}) {
            w->setEnabled(internet);
            w->setVisible(internet);
        }
    });
    paso([&] {
        m_cmdImprimirLista->setToolTip(strMensaje(QStringLiteral("M_IMPRIMIR_LISTA")));
        m_cmdSelAll->setToolTip(strMensaje(QStringLiteral("M_SELECCIONAR_TODAS")));
    });
    paso([&] {
        // The configuration file name is set before the view is connected, and CargarConfiguracion
        // runs only after the columns have been added.
        m_objListView.strFicheroConfiguracion = g ? g->strFicConfiguracion : QString();
        m_objListView.Conectar(m_lstPresentacion, true, false);
    });
    if (!g) return;
    // Hidden fields get a column too, with booVisible passed along.
    for (const clsCampoConsultaPtr& c : g->colCampos)
        paso([&] { m_objListView.booAgregarColumna(c->strTitulo, -1, c->lngColAlignment(), c->booVisible); });
    paso([&] {
        QString fichero;
        m_objListView.CargarConfiguracion(fichero);
    });
    int i = 0;
    for (const clsComboConsultaPtr& combo : g->colCombos) {
        paso([&] {
            // The first filter uses the combo and label built by the constructor; only later ones
            // need new widgets.
            if (i > 0) {
                QComboBox* anterior = m_cbo[i - 1];
                auto* cbo = new QComboBox(m_fra);
                dialogs::nombrar(cbo, QStringLiteral("cboSeleccion"), i);
                const dialogs::RectTwips r0 = dialogs::geometria(m_cbo[0]), ra = dialogs::geometria(anterior);
                const dialogs::RectTwips t0 = dialogs::geometria(m_lblCombo[0]);
                // Each new filter starts 100 twips after the right edge of the previous one. With
                // the first at 180 and 1515 wide, the second starts at 180 + 1515 + 100 = 1795; if
                // lngAnchura widened the first to 2000, it starts at 2280. Top, width and height
                // come from the first combo.
                dialogs::colocar(cbo, ra.left + ra.width + 100, r0.top, r0.width, r0.height);
                auto* lbl = new QLabel(m_fra);
                dialogs::nombrar(lbl, QStringLiteral("lblCombo"), i);
                lbl->setFont(m_lblCombo[0]->font());
                dialogs::colocar(lbl, ra.left + ra.width + 100, t0.top, t0.width, t0.height);
                QWidget::setTabOrder(anterior, cbo);
                cbo->setVisible(true);
                lbl->setVisible(true);
                m_cbo.push_back(cbo);
                m_lblCombo.push_back(lbl);
                // A copy for the handler: i goes on counting and ends with this method, while the
                // connection lives on.
                const int indice = i;
                connect(cbo, &QComboBox::currentIndexChanged, this,
                        [this, indice] { cboSeleccion_Click(indice); });
            }
            if (combo->lngAnchura > 0) {
                dialogs::setWidth(m_cbo[i], combo->lngAnchura);
                dialogs::setWidth(m_lblCombo[i], combo->lngAnchura);
            }
            m_lblCombo[i]->setText(combo->strDescripcion);
            combo->CargarComboBox(m_cbo[i]);
        });
        // Outside the trapped step, so that the index stays in line with colCombos even after a
        // failure.
        ++i;
    }
}

// Rebuilds the list from the manager: clear, load the declarations, add the rows, then refresh
// what depends on them. Used for the first load and after each filter, order or payment change.
void F_SELECCION::CargarLista() {
    const QString titulo = QStringLiteral("Cargar Lista");
    clsVedIdesentacion* g = objVedIdesentacion;
    auto paso = [&](auto&& f) { plat::trap(titulo, f); };
    m_booCargando = true;
    {
        const dialogs::RelojDeArena reloj;
        paso([&] { m_objListView.Clear(); });
        paso([&] {
            if (g) g->booCargarDeclaraciones();
        });
        // Rows go in following the order of colDeclaraciones, which is what lets a selected
        // position serve as an index into that collection.
        if (g)
            for (const FilaDeclaracionPtr& fila : g->colDeclaraciones)
                paso([&] { m_objListView.booAgregarFila(*fila, QString()); });
        paso([&] { dialogs::repartirColumnas(m_lstPresentacion); });
        paso([&] { m_lbl[0]->setText(g ? g->strListaOrdenacion() : QString()); });
        paso([&] {
            // An empty list disables print, internet and payment. Whether internet and payment are
            // visible at all was settled in InicializarPantalla and is not touched here.
            const bool hay = g && !g->colDeclaraciones.isEmpty();
            m_cmd[1]->setEnabled(hay);
            m_lbl[1]->setEnabled(hay);
            m_cmd[2]->setEnabled(hay);
            m_lbl[2]->setEnabled(hay);
            if (g && g->booHabilitarFormaPago) {
                m_cmd[3]->setEnabled(hay);
                m_lbl[3]->setEnabled(hay);
            }
        });
    }
    // This also ends the silence begun by a caller such as Form_Load, so a caller must fill its
    // combos before calling.
    m_booCargando = false;
}

void F_SELECCION::RecargarCombos() {
    clsVedIdesentacion* g = objVedIdesentacion;
    if (!g) return;
    // Refilling moves the current index; without the flag each combo would start its own reload.
    // The caller runs CargarLista once afterwards.
    m_booCargando = true;
    int i = 0;
    for (const clsComboConsultaPtr& combo : g->colCombos) {
        // Values are fetched again before the widget is filled from them. A combo of the manager
        // that has no widget still refreshes its values.
        plat::trap(QString(), [&] {
            combo->CargarValores();
            if (i < static_cast<int>(m_cbo.size())) combo->CargarComboBox(m_cbo[i]);
        });
        ++i;
    }
    m_booCargando = false;
}

void F_SELECCION::cboSeleccion_Click(int p_intIndice) {
    if (m_booCargando) return;
    plat::quietly([&] {
        clsVedIdesentacion* g = objVedIdesentacion;
        if (!g) return;
        // Widgets count from 0 and the manager's collection from 1, so combo 0 sets colCombos(1).
        // The selected value is the index in the combo, stored before the reload so that the new
        // rows follow it.
        g->colCombos(p_intIndice + 1)->setLngValorSeleccionado(m_cbo[p_intIndice]->currentIndex());
        CargarLista();
    });
}

void F_SELECCION::cmdSelAll_Click() {
    plat::quietly([&] { m_objListView.SeleccionarTodos(); });
}

void F_SELECCION::cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("cmd Click"), [&] {
        // Taken afresh on every click, because the print, internet and payment actions read
        // m_colSeleccionados rather than the list itself.
        m_colSeleccionados.clear();
        m_objListView.booElementosSeleccionados(m_colSeleccionados);
    });
    switch (p_intIndice) {
        case 0:
            plat::trap(QStringLiteral("cmd Click"), [&] {
                if (!objVedIdesentacion) return;
                F_ORDEN orden(this);
                orden.objVedIdesentacion = objVedIdesentacion;
                // exec blocks until the dialog closes. The dialog changes the manager's order
                // directly, so only a reload is needed, and only if something changed.
                orden.exec();
                if (orden.booDatosModificados) CargarLista();
            });
            break;
        case 1:
        case 2:
            AccionPresentacion(p_intIndice);
            break;
        case 3:
            AccionFormaPago();
            break;
        case 4:
            Descargar();
            break;
        default:
            break;
    }
}

// Validates and runs the print (1, "P") or internet (2, "I") action on the selected declarations.
// Failures set fallo instead of returning, so that the control states and m_booOcupado are
// restored at the single exit below. An empty selection is not stopped here; it goes to
// booValidarSeleccion like any other.
void F_SELECCION::AccionPresentacion(int p_intIndice) {
    const QString titulo = QStringLiteral("cmd Click");
    // Held for the whole action: the run may close the manager meanwhile.
    clsVedIdesentacion* g = objVedIdesentacion;
    if (!g || g->colDeclaraciones.isEmpty()) return;
    bool fallo = false;
    const QString accion = p_intIndice == 1 ? QStringLiteral("P") : QStringLiteral("I");
    SeleccionDeclaraciones seleccion;
    if (!plat::trap(titulo, [&] {
            for (int32_t p : m_colSeleccionados) seleccion.add(g->colDeclaraciones(p));
        }))
        fallo = true;
    // The shared pointer keeps the presentation object alive during the run even if the manager
    // lets go of it.
    const std::shared_ptr<IObjetoPresentacion> objeto = g->objPresentacion;
    if (!fallo && !objeto) {
        plat::msgBox(kSinObjeto, plat::mb::Information, windowTitle());
        fallo = true;
    }
    // From here Descargar refuses to close the window, so it cannot unload under the running
    // action. Only Terminar overrides this.
    m_booOcupado = true;
    dialogs::BFG_BAS::EstadosControles estados;
    dialogs::BFG_BAS::GuardarEstadoControlesFormulario(this, estados, true);
    if (!fallo) {
        plat::Collection<QString> mensajes;
        if (!plat::trap(titulo, [&] { return objeto->booValidarSeleccion(seleccion, accion, mensajes); })) {
            // Only the first message is shown; a refusal without messages ends the action
            // silently.
            if (!mensajes.isEmpty()) plat::msgBox(mensajes(1), plat::mb::Information, windowTitle());
            fallo = true;
        }
    }
    if (!fallo) {
        bool recargar = false;
        // recargar is honoured even when the run fails, since part of the work may already have
        // changed the declarations.
        if (!plat::trap(titulo,
                        [&] { return objeto->booRealizarPresentacion(seleccion, accion, recargar, *g); }))
            fallo = true;
        // The manager may have been closed by the run; then nothing is left to reload.
        if (recargar && objVedIdesentacion) {
            RecargarCombos();
            CargarLista();
        }
    }
    // The connection offer follows only a successful internet run, and the member is tested again
    // because Terminar clears it.
    if (!fallo && accion == QLatin1String("I") && objVedIdesentacion)
        plat::trap(titulo, [&] { objVedIdesentacion->booMostrarConexionTelvane(); });
    dialogs::BFG_BAS::RestaurarEstadoControlesFormulario(this, estados);
    m_booOcupado = false;
}

// Works on exactly one declaration: no selection ends quietly, more than one brings a message.
void F_SELECCION::AccionFormaPago() {
    const QString titulo = QStringLiteral("cmd Click");
    clsVedIdesentacion* g = objVedIdesentacion;
    if (!g || g->colDeclaraciones.isEmpty() || m_colSeleccionados.isEmpty()) return;
    if (m_colSeleccionados.count() > 1) {
        plat::msgBox(strMensaje(QStringLiteral("M_FP_SELUNA")), plat::mb::Information,
                     g->strIdioma == QLatin1String("C") ? QStringLiteral("Cambiar Forma de Pago")
                                                        : QStringLiteral("Aldatu Ordainera"));
        return;
    }
    // The position is kept as well as the row, because the reload replaces the list contents and
    // the selection is then put back by position.
    const int32_t posicion = m_colSeleccionados(1);
    FilaDeclaracionPtr fila;
    if (!plat::trap(titulo, [&] { fila = g->colDeclaraciones(posicion); })) return;
    const std::shared_ptr<IObjetoPresentacion> objeto = g->objPresentacion;
    if (!objeto) {
        plat::msgBox(kSinObjeto, plat::mb::Information, windowTitle());
        return;
    }
    // A failed call is followed by the same reload as a successful one.
    plat::trap(titulo, [&] { return objeto->booModificarFormaPago(*g, fila); });
    plat::trap(titulo, [&] {
        if (!objVedIdesentacion) return;
        CargarLista();
        m_objListView.SeleccionarFila(posicion);
    });
}

// Unloads once: a second call returns true without saving or emitting again. The view's
// configuration is saved while the window is still active.
bool F_SELECCION::Descargar() {
    if (m_booOcupado) return false;
    if (!booActivo) return true;
    plat::quietly([&] {
        QString fichero;
        m_objListView.GuardarConfiguracion(fichero);
    });
    // Cleared before descargada is emitted, so receivers already see the window as unloaded.
    booActivo = false;
    hide();
    emit descargada();
    return true;
}

void F_SELECCION::Terminar() {
    if (booActivo) {
        // Lifts the busy state first, otherwise Descargar would refuse.
        m_booOcupado = false;
        Descargar();
    }
    // Forgotten last, after descargada has gone out. An action still running finds null here and
    // skips its reload.
    objVedIdesentacion = nullptr;
}

void F_SELECCION::closeEvent(QCloseEvent* e) {
    if (Descargar())
        e->accept();
    else
        e->ignore();
}

// Titles pass through the same strValorFormateado as the values, so headings and rows share one
// layout. Each visible field is preceded by a blank; if one field fails, the whole line comes back
// empty instead of with shifted columns.
QString F_SELECCION::strLineaTitulos() const {
    QString linea;
    bool ok = true;
    if (objVedIdesentacion)
        for (const clsCampoConsultaPtr& c : objVedIdesentacion->colCampos)
            if (!plat::trap(QString(), [&] {
                    if (c->booVisible) linea += QLatin1Char(' ') + c->strValorFormateado(c->strTitulo);
                }))
                ok = false;
    return ok ? linea : QString();
}

// Looks up each value by the field's strCampoTabla, in the field order of the heading line, and
// also gives an empty line if one field fails.
QString F_SELECCION::strLineaDeclaracion(const plat::Collection<QString>& p_Fila) const {
    QString linea;
    bool ok = true;
    if (objVedIdesentacion)
        for (const clsCampoConsultaPtr& c : objVedIdesentacion->colCampos)
            if (!plat::trap(QString(), [&] {
                    if (c->booVisible)
                        linea += QLatin1Char(' ') + c->strValorFormateado(p_Fila(c->strCampoTabla()));
                }))
                ok = false;
    return ok ? linea : QString();
}

void F_SELECCION::ImprimirLista() {
    clsVedIdesentacion* g = objVedIdesentacion;
    if (!g) return;
    const QString margen(5, QLatin1Char(' '));
    // Five blanks on each side also lengthen the rules: a heading line of 100 characters gives
    // rules of 110 dashes.
    const QString cabecera = margen + strLineaTitulos() + margen;
    if (plat::installedPrinters().isEmpty()) return;
    const dialogs::RelojDeArena reloj;
    plat::Printer& p = plat::printer();
    // The whole document shares one trap, so the first error skips endDoc and leads to killDoc.
    // The fixed-pitch font is what makes the columns and rules line up.
    const bool impreso = plat::trap(QStringLiteral("Imprimir Lista"), [&] {
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(8);
        p.setOrientation(plat::prn::Landscape);
        const QString regla(cabecera.size(), QLatin1Char('-'));
        p.print(regla);
        p.print(margen + strMensaje(QStringLiteral("M_IMPRESO_TITULO")));
        p.print(regla);
        p.print(cabecera);
        p.print(regla);
        p.print(QString());
        for (const FilaDeclaracionPtr& fila : g->colDeclaraciones)
            p.print(margen + strLineaDeclaracion(*fila));
        p.print(QString());
        p.print(regla);
        p.print(margen + strMensaje(QStringLiteral("M_IMPRESO_NUMERO")) + QStringLiteral(": ") +
                QString::number(g->colDeclaraciones.count()));
        p.print(regla);
        p.endDoc();
    });
    // A list cut short is thrown away rather than printed in part.
    if (!impreso) plat::quietly([&] { p.killDoc(); });
}

}  // namespace submission
