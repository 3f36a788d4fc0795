/*
 * Runs the donor query window: it builds the filters, keeps them consistent with one another and
 * passes searching, sorting and printing to the engine in m_Consultas. Controls are made in the
 * constructor, but data, language and engine are set up in Form_Load, which runs once, from
 * Mostrar or from the first show. Each option group writes its value into a carrier text box, so
 * the filters all travel as box texts. A change in a box marks the shown result as out of date and
 * disables Imprimir and Ordenar; when a box loses focus, changed filters go to an object instance
 * and back, which normalises them.
 */
#include "queries/F_CONSULTAS.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>

#include "common/B_Utilidades_Comun.h"
#include "common/ctlTextBox.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "queries/Controles.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "screens/clsGestorPantallas.h"
#include "shell/Programa.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace queries {

namespace {

namespace M = shell::Tessal_MAIN;

// One name serves as the window's registration, its object name and the key of its screen
// definition and interface.
const QString kPantalla = QStringLiteral("F_CONSULTAS");
const QString kObjeto = QStringLiteral("CONSULTAS");
// The authority's own territory: the Castilian name a user may type, and
// the name under which the province lists hold it.
const QString kTerritorioCastellano = QStringLiteral("ORBELDA");
const QString kTerritorioLista = QStringLiteral("ORVELDA");
// Any natural person's number: the donor's name is cleaned as a person's.
const QString kNifPersonaFisica = QStringLiteral("00000002W");

// Registers the window's factory while the program's static objects are initialised. It reads
// kPantalla, so it has to stay below it: statics of one source file are initialised from top to
// bottom.
const bool registrada = screens::registrarVentana(kPantalla, [] { return std::make_unique<F_CONSULTAS>(); });

// Turns a null shared pointer into an error that names the missing object. The reference is valid
// only while some shared pointer still owns the object.
template <class T>
T& requerir(const std::shared_ptr<T>& p, const char* nombre) {
    if (!p)
        throw plat::err::objectNotSet(QLatin1String(nombre));
    return *p;
}

// The carrier box of each option group and the value of each of its options.
struct Portadora {
    int caja;
    const char* valores[3];
};
// The member of a control array by its index; null when there is none.
template <class T>
T* miembro(const std::map<int, T*>& p_Arreglo, int p_intIndice) {
    // find is used so that asking for an index that was not created leaves the map as it is.
    const auto it = p_Arreglo.find(p_intIndice);
    return it == p_Arreglo.end() ? nullptr : it->second;
}

// Whether an option was selected when the press that clicks it began.
constexpr const char* kYaMarcada = "tessalYaMarcada";

// Indexed by option group, then by option. Choosing option 0 of group 1, for example, writes "E"
// into box 8, and option 2 of any group empties its box.
constexpr Portadora kPortadoras[4] = {{3, {"A", "B", ""}}, {8, {"E", "D", ""}}, {9, {"1", "0", ""}}, {11, {"S", "N", ""}}};

}  // namespace

// Creates the controls and leaves data alone. Creation order matters, since Qt's default Tab order
// follows it and Enter is treated as Tab here.
F_CONSULTAS::F_CONSULTAS(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    screens::nombrar(this, kPantalla);
    setWindowTitle(QStringLiteral("Consulta Donantes_"));
    resize(screens::pixels(9630), screens::pixels(7320));

    CrearEtiqueta(this, 0, QStringLiteral("Declarantes_"), 120, 150, 1200, 240);
    m_cbo = new QComboBox(this);
    screens::nombrar(m_cbo, QStringLiteral("Cbo"), 0);
    screens::colocar(m_cbo, 1380, 105, 6780, 315);
    // The signal also comes when code changes the index, so filling the combo can run Cbo_Click.
    connect(m_cbo, &QComboBox::currentIndexChanged, this, [this] { Cbo_Click(); });

    auto* picF = new QFrame(this);
    screens::nombrar(picF, QStringLiteral("picF"), 0);
    screens::colocar(picF, 60, 480, 8100, 3840);

    CrearEtiqueta(picF, 2, QStringLiteral("Apellidos y Nombre o Razón Social_"), 60, 60, 4500, 240);
    CrearCaja(picF, 2, 60, 300, 4500, 285);
    CrearEtiqueta(picF, 1, QStringLiteral("Provincia_"), 4680, 60, 2640, 240);
    CrearCaja(picF, 1, 4680, 300, 2640, 285);
    CrearBoton(QStringLiteral("cmdL"), 0, QStringLiteral("..."), picF, 7350, 300, 285, 285);
    CrearCaja(picF, 0, 7680, 300, 360, 285);

    CrearEtiqueta(picF, 5, QStringLiteral("Naturaleza_"), 60, 690, 1020, 240);
    CrearCaja(picF, 10, 60, 930, 600, 285);
    CrearBoton(QStringLiteral("cmdL"), 1, QStringLiteral("..."), picF, 690, 930, 285, 285);

    const double izquierdas[3] = {120, 960, 1800}, altos[3] = {270, 270, 270};
    // Frame and group numbers do not match: frame 4 holds group 2, frame 2 group 1, frame 1 group
    // 0 and frame 5 group 3. Group numbers are what kPortadoras is indexed by, so each must agree
    // with its carrier box.
    auto* fra4 = CrearMarco(picF, 4, QStringLiteral("Representante_"), 1140, 630, 3240, 615);
    CrearOpciones(fra4, 2, {QStringLiteral("Si_"), QStringLiteral("No_"), QStringLiteral("Todos_")}, izquierdas,
                  altos, 800);
    CrearCaja(fra4, 9, 2880, 255, 300, 285);
    auto* fra2 = CrearMarco(picF, 2, QStringLiteral("Donativo en especie_"), 4500, 630, 3540, 615);
    CrearOpciones(fra2, 1, {QStringLiteral("Si_"), QStringLiteral("No_"), QStringLiteral("Todos_")}, izquierdas,
                  altos, 800);
    CrearCaja(fra2, 8, 3120, 255, 300, 285);

    auto* fra1 = CrearMarco(picF, 1, QStringLiteral("Clave Donación_"), 60, 1320, 7980, 1140);
    const double columna[3] = {120, 120, 120}, filas[3] = {270, 540, 810};
    CrearOpciones(fra1, 0,
                  {QStringLiteral("Donativos no incluidos en las actividades o programas prioritarios de mecenazgo_"),
                   QStringLiteral("Donativos incluidos en las actividades o programas prioritarios de mecenazgo_"),
                   QStringLiteral("Todas_")},
                  columna, filas, 7380);
    CrearCaja(fra1, 3, 7560, 270, 300, 285);

    auto* fra3 = CrearMarco(picF, 3, QString(), 60, 2520, 4320, 1260);
    CrearEtiqueta(fra3, 3, QStringLiteral("Importe o valoración del donativo_"), 120, 240, 4080, 240);
    CrearEtiqueta(fra3, 6, QStringLiteral("Desde_"), 120, 630, 810, 240);
    CrearCaja(fra3, 6, 960, 600, 1290, 285);
    CrearEtiqueta(fra3, 7, QStringLiteral("Hasta_"), 2340, 630, 600, 240);
    CrearCaja(fra3, 7, 2940, 600, 1260, 285);

    auto* fra5 = CrearMarco(picF, 5, QStringLiteral("Revocación_"), 4500, 2520, 3540, 1260);
    CrearOpciones(fra5, 3, {QStringLiteral("Si_"), QStringLiteral("No_"), QStringLiteral("Todos_")}, izquierdas,
                  altos, 800);
    CrearCaja(fra5, 11, 3120, 255, 300, 285);
    CrearEtiqueta(fra5, 8, QStringLiteral("Ejercicio_"), 120, 720, 1200, 240);
    CrearCaja(fra5, 12, 1380, 690, 720, 285);

    // Tags name the groups that the fiscal regime, the gift in kind and the
    // revocation switch.
    for (QWidget* w : std::initializer_list<QWidget*>{fra1, fra5}) w->setProperty("Tag", QStringLiteral("REG_FISCAL"));
    // Groups 0 and 3 are the options inside the two frames just tagged; they carry the tag
    // themselves as well.
    for (int i = 0; i < 3; ++i) {
        m_opt[0][i]->setProperty("Tag", QStringLiteral("REG_FISCAL"));
        m_opt[3][i]->setProperty("Tag", QStringLiteral("REG_FISCAL"));
    }
    // The revocation year depends on two conditions, so label and box carry both tags in one text.
    // Labels are not kept in a member and are looked up by name and index, so this must follow
    // their creation.
    for (QWidget* w : {static_cast<QWidget*>(control(this, QStringLiteral("lbl"), 8)), static_cast<QWidget*>(Txt(12))})
        w->setProperty("Tag", QStringLiteral("REVOCACION, REG_FISCAL"));
    for (QWidget* w : {static_cast<QWidget*>(control(this, QStringLiteral("lbl"), 3)), static_cast<QWidget*>(Txt(6)),
                       static_cast<QWidget*>(Txt(7))})
        w->setProperty("Tag", QStringLiteral("EN_ESPECIE"));

    CrearBoton(QStringLiteral("Cmd"), 0, QStringLiteral("Buscar Ahora_"), this, 8280, 120, 1275, 375);
    // Disabled from the start because there is no result to print yet.
    CrearBoton(QStringLiteral("Cmd"), 1, QStringLiteral("Imprimir_"), this, 8280, 555, 1275, 375)->setEnabled(false);
    CrearBoton(QStringLiteral("Cmd"), 3, QStringLiteral("Vaciar Campos_"), this, 8280, 990, 1275, 375);
    CrearBoton(QStringLiteral("Cmd"), 4, QStringLiteral("Ordenar por..._"), this, 8280, 1425, 1275, 375);
    // The index decides what Cmd_Click does, not the place on the window: Salir is number 2 though
    // it stands last.
    CrearBoton(QStringLiteral("Cmd"), 2, QStringLiteral("Salir_"), this, 8280, 3945, 1275, 375);

    m_lis = new QTreeWidget(this);
    screens::nombrar(m_lis, QStringLiteral("Lis"), 0);
    screens::colocar(m_lis, 60, 4440, 9510, 2430);
    m_lis->setRootIsDecorated(false);
    m_lis->setColumnCount(0);
    // Qt counts header sections from 0 and the query engine's columns are passed from 1, hence the
    // added one.
    connect(m_lis->header(), &QHeaderView::sectionClicked, this, [this](int c) { Lis_ColumnClick(c + 1); });

    auto* pic = new QFrame(this);
    screens::nombrar(pic, QStringLiteral("pic"), 0);
    screens::colocar(pic, 60, 6930, 9510, 330);
    pic->setFrameShape(QFrame::Panel);
    pic->setFrameShadow(QFrame::Sunken);
    m_lblEstado = new QLabel(pic);
    screens::nombrar(m_lblEstado, QStringLiteral("lblEstado"), 0);
    screens::colocar(m_lblEstado, 60, 45, 9390, 240);

}

F_CONSULTAS::~F_CONSULTAS() = default;

// ---- Building ----

common::ctlTextBox* F_CONSULTAS::CrearCaja(QWidget* p_Padre, int p_intIndice, double l, double t, double w,
                                           double h) {
    // The box is stored under its index before its signals are connected, so that handlers can
    // reach it through Txt. The indexes are those used by kPortadoras and by the handlers.
    auto* caja = screens::crear<common::ctlTextBox>(p_Padre, QStringLiteral("Txt"), p_intIndice, l, t, w, h);
    m_txt[p_intIndice] = caja;
    connect(caja, &common::ctlTextBox::Change, this, [this, p_intIndice] { Txt_Change(p_intIndice); });
    connect(caja, &common::ctlTextBox::LostFocus, this, [this, p_intIndice] { Txt_LostFocus(p_intIndice); });
    return caja;
}

QLabel* F_CONSULTAS::CrearEtiqueta(QWidget* p_Padre, int p_intIndice, const QString& p_strCaption, double l,
                                   double t, double w, double h) {
    return screens::crear<QLabel>(p_Padre, QStringLiteral("lbl"), p_intIndice, l, t, w, h, p_strCaption);
}

QGroupBox* F_CONSULTAS::CrearMarco(QWidget* p_Padre, int p_intIndice, const QString& p_strCaption, double l,
                                   double t, double w, double h) {
    return screens::crear<QGroupBox>(p_Padre, QStringLiteral("fra"), p_intIndice, l, t, w, h, p_strCaption);
}

void F_CONSULTAS::CrearOpciones(QGroupBox* p_Marco, int p_intGrupo, const QString (&p_strCaptions)[3],
                                const double (&p_left)[3], const double (&p_top)[3], double p_width) {
    // Radio buttons exclude one another within the same parent, so each group needs a frame of its
    // own.
    for (int i = 0; i < 3; ++i) {
        // The third option is widened to 1000 in the groups laid out side by side with 800; group
        // 0, with 7380, keeps its width.
        auto* opcion = screens::crear<QRadioButton>(p_Marco, QStringLiteral("Opt") + QString::number(p_intGrupo), i,
                                                    p_left[i], p_top[i], i == 2 && p_width < 1000 ? 1000 : p_width,
                                                    255, p_strCaptions[i]);
        m_opt[p_intGrupo][i] = opcion;
        // An option that becomes selected (by the user or by code) clicks; so
        // does a click on the option that already was, which changes nothing
        // and so toggles nothing.
        connect(opcion, &QRadioButton::toggled, this, [this, p_intGrupo, i](bool marcada) {
            // toggled also reports the option that loses the selection; ignoring it gives one
            // Opt_Click for each change.
            if (marcada) Opt_Click(p_intGrupo, i);
        });
        // pressed comes before the state changes, so the property records how the option stood
        // beforehand.
        connect(opcion, &QRadioButton::pressed, this,
                [opcion] { opcion->setProperty(kYaMarcada, opcion->isChecked()); });
        // Pressing an unselected option records false, and toggled has already run Opt_Click;
        // pressing the selected one records true, toggled stays silent and this runs it. Either
        // way it runs once.
        connect(opcion, &QRadioButton::clicked, this, [this, opcion, p_intGrupo, i] {
            if (opcion->property(kYaMarcada).toBool()) Opt_Click(p_intGrupo, i);
        });
    }
}

QPushButton* F_CONSULTAS::CrearBoton(const QString& p_strNombre, int p_intIndice, const QString& p_strCaption,
                                     QWidget* p_Padre, double l, double t, double w, double h) {
    auto* boton = screens::crear<QPushButton>(p_Padre, p_strNombre, p_intIndice, l, t, w, h, p_strCaption);
    boton->setAutoDefault(false);
    // The name is compared exactly; any name other than "Cmd" is stored and connected as a picker
    // button.
    if (p_strNombre == u"Cmd") {
        m_cmd[p_intIndice] = boton;
        connect(boton, &QPushButton::clicked, this, [this, p_intIndice] { Cmd_Click(p_intIndice); });
    } else {
        m_cmdL[p_intIndice] = boton;
        connect(boton, &QPushButton::clicked, this, [this, p_intIndice] { cmdL_Click(p_intIndice); });
    }
    return boton;
}

// Null for an index without a box, such as 4 or 5.
common::ctlTextBox* F_CONSULTAS::Txt(int p_intIndice) const {
    return miembro(m_txt, p_intIndice);
}

QPushButton* F_CONSULTAS::Cmd(int p_intIndice) const {
    return miembro(m_cmd, p_intIndice);
}

QPushButton* F_CONSULTAS::cmdL(int p_intIndice) const {
    return miembro(m_cmdL, p_intIndice);
}

// ---- Load and unload ----

void F_CONSULTAS::Mostrar() {
    // Loading before showing lets a failed set-up go unseen: closing clears booActivo, and show is
    // then skipped. showEvent finds the window loaded and does not repeat it.
    if (!m_booCargada) Form_Load();
    if (booActivo) show();
}

// Prepares the window in a fixed order: event filters, screen definition and interface,
// declarants, engine, and last the options' starting state. The engine needs its language, query
// and database set before booInicializar.
void F_CONSULTAS::Form_Load() {
    // Set first, so that a show or a nested call during loading does not start it again.
    m_booCargada = true;
    // Every key reaches the window first.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    installEventFilter(this);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());

    // Must precede the engine's set-up, because a failure there closes the window and closeEvent
    // puts it back to false.
    booActivo = true;
    m_booResultadoVigente = false;
    plat::quietly([&] {
        requerir(shell::gobjGestorPantallas, "gobjGestorPantallas")
            .Definiciones->item(kPantalla)
            ->booInicializarPantalla(this, strIdioma, false);
    });
    plat::quietly([&] {
        requerir(shell::gobjGestorPantallas, "gobjGestorPantallas")
            .InicializarInterfaz(this, requerir(shell::gobjGestorObjetos, "gobjGestorObjetos"), kPantalla, strIdioma);
    });
    // Comes before the options are set: choosing a declarant stores the fiscal regime that
    // Opt_Click hands on for group 1.
    CargarCombos();
    plat::quietly([&] {
        m_Consultas.strIdioma = strIdioma;
        m_Consultas.booApaisado = true;
        m_Consultas.strConsultaDatos =
            strIdioma == u"C" ? QStringLiteral("CONSULTA_DON_CAS") : QStringLiteral("CONSULTA_DON_EUS");
        m_Consultas.StrFicheroINI = shell::strNombrePrograma() + QStringLiteral(".INI");
        m_ControlConsultas.strIdioma = strIdioma;
        // The engine gets a pointer to a member of this window, so it must not be used once the
        // window is gone.
        m_Consultas.objControlConsultas = &m_ControlConsultas;
    });
    plat::quietly([&] { m_Consultas.DtbEscritura = plat::jet::Database::open(strBDEscritura, false, true); });
    if (!m_Consultas.booInicializar(this, m_lis)) {
        plat::msgBox(QStringLiteral("Error en la inicialización de la pantalla de consultas"), plat::mb::Critical,
                     windowTitle());
        close();
        return;
    }
    // Selects the third option of each group, the one with an empty value. setChecked emits
    // nothing on an option that is already selected, so in that case Opt_Click is called directly;
    // both ways bring the carrier box into line.
    for (int g = 0; g < 4; ++g)
        plat::quietly([&] {
            if (m_opt[g][2]->isChecked())
                Opt_Click(g, 2);
            else
                m_opt[g][2]->setChecked(true);
        });
    // From here on a change in a box counts as the user's and will be normalised when focus leaves
    // it.
    m_booCargando = false;
}

void F_CONSULTAS::CargarCombos() {
    plat::trap(QStringLiteral("Cargar Combos"), [&] {
        // The second column fills m_colNifsDeclarantes in step with the combo's rows; Cbo_Click
        // depends on that pairing.
        m_Consultas.booCargarCombo(m_cbo, QStringLiteral("SELECT C020_NOMBRE, C010_NIF FROM LST01"),
                                   &m_colNifsDeclarantes);
    });
}

void F_CONSULTAS::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Covers a window shown directly rather than through Mostrar.
    if (m_booCargada) return;
    Form_Load();
    // A window whose set-up failed goes once it has been shown.
    if (!booActivo) QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

void F_CONSULTAS::closeEvent(QCloseEvent* e) {
    // A window can be closed more than once, for instance when its set-up failed and showEvent
    // queues another close; Descargada is still emitted a single time, with booActivo already
    // false.
    if (!m_booDescargada) {
        m_booDescargada = true;
        booActivo = false;
        emit Descargada();
    }
    e->accept();
}

void F_CONSULTAS::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    plat::quietly([&] {
        // Size changes before loading are ignored, as the engine does not know the window yet.
        if (m_booCargada) m_Consultas.Resize(this);
    });
}

bool F_CONSULTAS::eventFilter(QObject* p_Objeto, QEvent* p_Evento) {
    // Returning true consumes the key event, so the control does not also react to Enter.
    if (common::B_Utilidades_Comun::booEnterComoTab(p_Evento)) return true;
    return QWidget::eventFilter(p_Objeto, p_Evento);
}

// ---- The declarant ----

void F_CONSULTAS::Cbo_Click() {
    const int i = m_cbo->currentIndex();
    // Skips an empty combo and a row that has no number in the collection.
    if (i < 0 || i >= m_colNifsDeclarantes.count()) return;
    // The combo counts from 0 and the collection from 1: row 0 takes item 1.
    const QString nif = m_colNifsDeclarantes.item(i + 1);
    // Choosing the declarant already in the box leaves the result and the buttons as they are.
    if (nif == Txt(0)->Text()) return;
    plat::quietly([&] { Txt(0)->setText(nif); });
    plat::quietly([&] { Cmd(1)->setEnabled(false); });
    // Stored before the controls are switched, and kept because Opt_Click needs it later for the
    // gift in kind.
    m_lngRegFiscal = lngObtenerRegimenFiscal(plat::trimBlanks(nif));
    plat::quietly([&] { M::HabilitarRegFiscal(this, m_lngRegFiscal); });
    plat::quietly([&] { Cmd(4)->setEnabled(false); });
}

// Gives 0 when the declarant has no row; otherwise the leading number of the first row's only
// column.
int32_t F_CONSULTAS::lngObtenerRegimenFiscal(const QString& p_strNif) {
    int32_t regimen = 0;
    plat::trap(QStringLiteral("Obtener Régimen Fiscal"), [&] {
        storage::FilasDatos filas;
        requerir(shell::gobjBDEscritura, "gobjBDEscritura")
            .booRecuperarDatosSQL(QStringLiteral("SELECT REG_FISCAL FROM DECLARANTE") + QStringLiteral(" WHERE NIF = ") +
                                      plat::jet::literal(p_strNif),
                                  filas);
        if (!filas.isEmpty()) regimen = plat::roundToLong(plat::leadingNumber(filas.item(1)->item(1)));
    });
    return regimen;
}

// ---- Options, pickers, boxes ----

void F_CONSULTAS::Opt_Click(int p_intGrupo, int p_intIndice) {
    // The carrier box is written only if the option is really selected. The dependent controls are
    // switched in a separate block, so they do not hang on the box having been written.
    plat::quietly([&] {
        if (m_opt[p_intGrupo][p_intIndice]->isChecked())
            Txt(kPortadoras[p_intGrupo].caja)->setText(QString::fromLatin1(kPortadoras[p_intGrupo].valores[p_intIndice]));
    });
    plat::quietly([&] {
        // Passes true unless "Si" of the gift in kind is selected; for the revocation, true unless
        // "No" is.
        if (p_intGrupo == 1) M::HabilitarEnEspecie(this, !m_opt[1][0]->isChecked(), m_lngRegFiscal);
        if (p_intGrupo == 3) M::HabilitarRevocacion(this, !m_opt[3][1]->isChecked());
    });
}

// Button 0 picks a province and button 1 a nature; any other index does nothing. If the list
// returns false, the box keeps its text.
void F_CONSULTAS::cmdL_Click(int p_intIndice) {
    plat::trap(QString(), [&] {
        const bool provincia = p_intIndice == 0;
        if (!provincia && p_intIndice != 1) return;
        QString codigo, descripcion;
        const storage::ListaDescripcionesPtr& lista =
            requerir(shell::gcolListas, "gcolListas")
                .item(provincia ? QStringLiteral("PROVINCIAS_DON") : QStringLiteral("NATURALEZA_DON"));
        screens::clsGestorPantallas& pantallas = requerir(shell::gobjGestorPantallas, "gobjGestorPantallas");
        if (!pantallas.booDesplegarListaDescripciones(
                requerir(lista, "lista"), strIdioma, codigo, descripcion,
                M::strObtenerMensaje(QStringLiteral("PAN"), provincia ? 29 : 31, strIdioma), provincia ? 5300 : 5500, 0,
                true, QString(), QString()))
            return;
        QObject* control = nullptr;
        // The target box is found through the screen definition by field name, not by its index.
        if (!pantallas.booObtenerReferenciaControl(this, kPantalla, kObjeto,
                                                   provincia ? QStringLiteral("PROVINCIA") : QStringLiteral("NATURALEZA"),
                                                   control))
            return;
        auto* caja = qobject_cast<common::ctlTextBox*>(control);
        if (!caja) return;
        // The province box shows the description and the nature box the code; both also keep the
        // code apart from the text.
        caja->setText(provincia ? descripcion : codigo);
        caja->setStrCodigo(codigo);
        caja->Enfocar();
    });
}

void F_CONSULTAS::Txt_Change(int p_intIndice) {
    plat::quietly([&] {
        // Changes made while loading or by MEM_PAN are not the user's, so they do not ask for
        // normalising; the steps below apply to them all the same.
        if (!m_booCargando) m_booCambiado = true;
        // Only the first change after a search repaints the list; later keystrokes skip setting
        // the style sheet again.
        if (m_booResultadoVigente) {
            m_booResultadoVigente = false;
            ponerFondoLista(m_lis, kFondoCambiado);
        }
        m_lblEstado->setText(QString());
        Deshabilitar();
    });
}

void F_CONSULTAS::Deshabilitar() {
    Cmd(1)->setEnabled(false);
    Cmd(4)->setEnabled(false);
}

void F_CONSULTAS::Txt_LostFocus(int p_intIndice) {
    // The province is looked up each time its box loses focus, changed or not. The territory's
    // Castilian name is then replaced by the one the lists hold, so "Orbelda" ends as "ORVELDA".
    if (p_intIndice == 1)
        plat::quietly([&] {
            common::ctlTextBox* caja = Txt(1);
            M::booBuscarCampo(*caja, QStringLiteral("PROVINCIAS"), strIdioma);
            if (plat::upper(plat::trimBlanks(caja->Text())) == kTerritorioCastellano) caja->setText(kTerritorioLista);
        });
    // Without a change there is nothing to normalise, and the round trip through the object is
    // spared.
    if (!m_booCambiado) return;
    objects::DatosObjetos datos;
    PAN_MEM(datos);
    MEM_PAN(datos);
}

void F_CONSULTAS::PAN_MEM(objects::DatosObjetos& p_Datos) {
    plat::trap(QStringLiteral("PAN->MEM"), [&] {
        auto instancia = std::make_shared<objects::InstanciaObjeto>();
        m_Consultas.booNUEVO(kObjeto, *instancia);
        // The instance joins the data before the screen is read, so that booPAN_MEM finds it
        // there. It is shared, which is why the name can be read from it afterwards.
        p_Datos.add(instancia, kObjeto);
        const objects::clsgestorObjetos& objetos = requerir(shell::gobjGestorObjetos, "gobjGestorObjetos");
        requerir(requerir(shell::gobjGestorPantallas, "gobjGestorPantallas").Interfaces->item(kPantalla), "Interfaces")
            .booPAN_MEM(this, p_Datos, objetos, strIdioma);
        QString nombre;
        objetos.RecuperarValor(kObjeto, QStringLiteral("NOMBRE"), nombre, *instancia);
        // Formatted after the screen has been read, and put back for MEM_PAN to show.
        objetos.AsignarValor(kObjeto, QStringLiteral("NOMBRE"), plat::Value(M::strFormatearNombre(nombre, kNifPersonaFisica)),
                             *instancia);
    });
}

void F_CONSULTAS::MEM_PAN(objects::DatosObjetos& p_Datos) {
    // Marks the writes below as the program's own, so that Txt_Change does not record them as
    // changes and the next loss of focus does not repeat the round trip.
    m_booCargando = true;
    plat::trap(QStringLiteral("MEM->PAN"), [&] {
        requerir(requerir(shell::gobjGestorPantallas, "gobjGestorPantallas").Interfaces->item(kPantalla), "Interfaces")
            .booMEM_PAN(this, p_Datos, requerir(shell::gobjGestorObjetos, "gobjGestorObjetos"), strIdioma);
    });
    m_booCargando = false;
    m_booCambiado = false;
}

// ---- Buttons and the list ----

void F_CONSULTAS::Cmd_Click(int p_intIndice) {
    plat::quietly([&] {
        switch (p_intIndice) {
            case 0:
                // Marks the list as matching the filters; the next change in a box sees this and
                // paints it as out of date.
                m_booResultadoVigente = true;
                m_Consultas.booCargarListView(this, m_lis, -1, true);
                ponerFondoLista(m_lis, kFondoVigente);
                break;
            case 1:
                // The titles must be set before printing. This one joins a message, the
                // declarant's number from box 0 and the name shown in the combo.
                m_Consultas.strTituloImpreso = plat::trimBlanks(M::strObtenerMensaje(QStringLiteral("PAN"), 50, strIdioma)) +
                                               QLatin1Char(' ') + plat::trimBlanks(Txt(0)->Text()) + QLatin1Char(' ') +
                                               m_cbo->currentText();
                m_Consultas.strTituloNumRegs = M::strObtenerMensaje(QStringLiteral("LIS"), 2, strIdioma);
                m_Consultas.strTituloModelo = M::strObtenerMensaje(QStringLiteral("LIS"), 3, strIdioma);
                m_Consultas.booImprimirListView(this, m_lis);
                break;
            case 2:
                close();
                break;
            case 3:
                // Emptying the filters leaves no search behind the list, so printing and sorting
                // are disabled and the background shows it as out of date.
                m_Consultas.VaciarCampos(this, m_lis);
                Cmd(1)->setEnabled(false);
                ponerFondoLista(m_lis, kFondoCambiado);
                Cmd(4)->setEnabled(false);
                break;
            case 4:
                m_Consultas.OrdenarPor(this, m_lis, -1, true);
                break;
            default:
                break;
        }
    });
}

void F_CONSULTAS::Lis_ColumnClick(int p_intColumna) {
    // The column arrives already counted from 1.
    plat::quietly([&] { m_Consultas.OrdenarList(this, m_lis, p_intColumna); });
}

}  // namespace queries
