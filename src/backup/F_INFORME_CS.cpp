/*
 * Shows the contents of a backup database in a modal window and records whether the user accepts.
 * The caller fills the public strings and colConsultas before showing it, since the first
 * showEvent runs Form_Load. That reads captions and columns from the reference database strBDL,
 * then the presenter and declarant rows from strBDE, and closes each database after use. Either
 * button or the window's own close ends in closeEvent, which saves the column widths and emits
 * descargada once.
 */
#include "backup/F_INFORME_CS.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "backup/BFG_BAS.h"
#include "common/BFG_BAS.h"
#include "dialogs/Controles.h"
#include "dialogs/RepartoColumnas.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "screens/RegistroVentanas.h"

namespace backup {

namespace {
constexpr int kAncho = 7365, kAlto = 6135;
const bool registrada = screens::registrarVentana(QStringLiteral("F_INFORME_CS"),
                                                  [] { return std::make_unique<F_INFORME_CS>(); });

// Builds a value label painted in the palette's Base and Text colours, so it looks like a field
// and not like a caption. autoFillBackground is needed for the background colour to be painted.
QLabel* dato(QWidget* p_Padre) {
    auto* l = new QLabel(p_Padre);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    l->setPalette(p);
    return l;
}
}  // namespace

F_INFORME_CS::F_INFORME_CS()
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_objManejador(QStringLiteral("Keldar_GESCS")) {
    using dialogs::colocar;
    using dialogs::escribirTag;
    using dialogs::nombrar;
    nombrar(this, QStringLiteral("F_INFORME_CS"));
    setWindowTitle(QStringLiteral(" Informe Copia de Seguridad_"));
    // The data database is closed while the report is open: nothing else may act.
    setWindowModality(Qt::ApplicationModal);
    resize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));

    Fra = new QGroupBox(QStringLiteral("Datos contenidos en la Copia Seguridad_"), this);
    nombrar(Fra, QStringLiteral("Fra"), 0);
    colocar(Fra, 30, 930, 7275, 4575);
    escribirTag(Fra, QStringLiteral("M_DATOS_INTERNOS"));

    // A caption's parent, its place within that parent, the design text, and the code written as
    // its tag.
    struct Rotulo {
        QWidget* padre;
        int left, top, width, height;
        const char* diseno;
        const char* codigo;
    };
    // Each caption sizes itself to its text at loading; the widths here
    // reach the value beside it.
    const Rotulo rotulos[] = {
        {this, 405, 225, 2055, 210, "Copia Segurida_", "M_COPIA_SEGURIDAD"},
        {this, 390, 525, 2070, 195, "Fecha de Copia Segurda_", "M_FECHA"},
        {Fra, 240, 705, 6900, 240, "Resumen de los Declarantes_", "M_RESUMEN"},
        {Fra, 240, 375, 2205, 195, "Datos del Presentador_", "M_DATOS_PRESENTADOR"},
        {Fra, 180, 4350, 6900, 195, "Datos del Presentador_", "M_NUM"},
    };
    // The array order fixes the indexes used later: Lbl[2] heads the list, Lbl[3] names the
    // presenter and Lbl[4] shows the number of declarants.
    for (int i = 0; i < 5; ++i) {
        const Rotulo& r = rotulos[i];
        Lbl[i] = new QLabel(QString::fromUtf8(r.diseno), r.padre);
        nombrar(Lbl[i], QStringLiteral("Lbl"), i);
        colocar(Lbl[i], r.left, r.top, r.width, r.height);
        escribirTag(Lbl[i], QString::fromLatin1(r.codigo));
    }
    LblDato[0] = dato(this);
    colocar(LblDato[0], 2520, 225, 4650, 210);
    LblDato[1] = dato(this);
    colocar(LblDato[1], 2520, 525, 4650, 210);
    LblDato[2] = dato(Fra);
    colocar(LblDato[2], 2505, 360, 4620, 210);
    for (int i = 0; i < 3; ++i) {
        nombrar(LblDato[i], QStringLiteral("LblDato"), i);
        // A long path shows its end; the whole of it is in the tool tip.
        LblDato[i]->setTextFormat(Qt::PlainText);
    }

    LtCS = new QTreeWidget(Fra);
    nombrar(LtCS, QStringLiteral("LtCS"));
    colocar(LtCS, 165, 990, 7020, 3330);
    // The list starts without columns; booInicializarInforme adds them from the reference
    // database.
    LtCS->setColumnCount(0);

    const char* botones[][2] = {{"&Aceptar_", "M_ACEPTAR"}, {"&Cancelar_", "M_CANCELAR"}};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(botones[i][0]), this);
        nombrar(Cmd[i], QStringLiteral("Cmd"), i);
        // The second button starts 1290 units after the first, at 5670, which leaves a gap of 30
        // after a width of 1260.
        colocar(Cmd[i], 4380 + i * 1290, 5640, 1260, 405);
        escribirTag(Cmd[i], QString::fromLatin1(botones[i][1]));
    }
    connect(Cmd[0], &QPushButton::clicked, this, [this] {
        BooActivo = false;
        // Set before close(), because closeEvent emits descargada and a listener may read the
        // answer there.
        booAceptar = true;
        close();
    });
    // Leaves booAceptar untouched, so it keeps its initial false, as it does when the window is
    // closed from its title bar.
    connect(Cmd[1], &QPushButton::clicked, this, [this] {
        BooActivo = false;
        close();
    });
    m_objLista.strNombre = QStringLiteral("LtCS");
}

F_INFORME_CS::~F_INFORME_CS() = default;

void F_INFORME_CS::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_booCargada) return;
    // Set before loading, so another show event, during the load or after hiding and showing
    // again, does not load twice.
    m_booCargada = true;
    Form_Load();
}

// Looks up the name of a query by its key. No collection, an unknown key and a blank name all give
// an empty string, which the callers treat as "no such query".
QString F_INFORME_CS::strConsulta(const QString& p_strClave) const {
    if (!colConsultas) return QString();
    const QString* nombre = colConsultas->find(p_strClave);
    return nombre ? plat::trimBlanks(*nombre) : QString();
}

// Loads in a fixed order: captions and columns first, then the rows that need those columns, then
// the resizing rules and the final column widths. The steps are trapped separately, so a failure
// in one still lets the later ones run.
void F_INFORME_CS::Form_Load() {
    const QString titulo = QStringLiteral("Load");
    BooActivo = true;
    dialogs::centrarEnPantalla(this);
    // Distance from the list's heading to the list, by the design figures 990 - 705 = 285. It is
    // measured before booCargarPresentador may move both.
    m_lngSeparacionLista = dialogs::geometria(LtCS).top - dialogs::geometria(Lbl[2]).top;
    booInicializarInforme();
    objGestorMensajes.CargarMensajes(this, QStringLiteral("M_CAPTION"));
    // Has to follow CargarMensajes, since the size hints depend on the texts now in place.
    AjustarRotulos();
    plat::jet::DatabasePtr datos;
    // The two loaders run only if the backup database opened; otherwise the window stays without
    // its data.
    if (plat::trap(titulo, [&] { datos = BFG_BAS::AbrirBaseCopia(strBDE, false); })) {
        booCargarPresentador(datos);
        booCargarResumenDeclarantes(datos);
    }
    // Closed under its own trap, so the database is released whatever the loaders reported.
    plat::trap(titulo, [&] {
        if (datos) datos->close();
        datos.reset();
    });
    // Comes after the loaders, which can move and stretch LtCS and resize Lbl[4].
    plat::trap(titulo, [&] {
        m_objManejador.InicializarFormularioNormal(this);
        m_objManejador.AsignarControlAdaptable(Fra, true, true, false, false, 1, 1);
        m_objManejador.AsignarControlAdaptable(LtCS, true, true, false, false, 1, 1);
        for (QWidget* w :
             {static_cast<QWidget*>(Cmd[0]), static_cast<QWidget*>(Cmd[1]), static_cast<QWidget*>(Lbl[4])})
            m_objManejador.AsignarControlAdaptable(w, false, false, false, true, 1, 1);
    });
    plat::trap(titulo, [&] { dialogs::repartirColumnas(LtCS); });
}

void F_INFORME_CS::AjustarRotulos() {
    // The width follows the text both ways, but the height can only grow: a label 14 high with a
    // hint of 17 becomes 17, one with a hint of 12 stays at 14.
    for (QLabel* l : Lbl) l->resize(l->sizeHint().width(), std::max(l->height(), l->sizeHint().height()));
}

// Prepares everything that comes from the reference database: the message texts and the list's
// columns, then the saved widths. If that database does not open it returns at once and the list
// keeps no columns.
bool F_INFORME_CS::booInicializarInforme() {
    const QString titulo = QStringLiteral("Inicializar");
    plat::jet::DatabasePtr referencia;
    if (!plat::trap(titulo, [&] { referencia = plat::jet::Database::open(strBDL, false, true); }))
        return false;
    bool ok = plat::trap(titulo, [&] {
        // With the default strNombre this is "COPIASEGURIDAD_MENSAJES".
        objGestorMensajes.strTabla = strNombre + QStringLiteral("_MENSAJES");
        objGestorMensajes.strIdioma = strIdioma;
        objGestorMensajes.strCampoCas = QStringLiteral("DES_CAS");
        objGestorMensajes.strCampoEus = QStringLiteral("DES_EUS");
        // The column definitions are read only when the messages loaded; otherwise m_colColumnas
        // is left as it was.
        if (objGestorMensajes.booCargar(referencia)) booCargarCampos(referencia);
    });
    ok &= plat::trap(titulo, [&] {
        m_objLista.strFicheroConfiguracion = strConfiguracion;
        // The list object is bound to LtCS before any column is added through it.
        m_objLista.Conectar(LtCS, true, false);
    });
    ok &= plat::trap(titulo, [&] {
        for (const auto& c : m_colColumnas)
            m_objLista.booAgregarColumna(c->strTitulo, -1, c->lngColAlignment(), true);
    });
    ok &= plat::trap(titulo, [&] {
        // The definitions are already in memory, so the reference database is closed before the
        // widths are handled.
        referencia->close();
        referencia.reset();
        // A column without a saved width opens at its title; its cells and the
        // list's free width widen it once the rows are in.
        for (int i = 0; i < LtCS->columnCount(); ++i) LtCS->setColumnWidth(i, LtCS->header()->sectionSizeHint(i));
        QString porDefecto;
        m_objLista.CargarConfiguracion(porDefecto);
        // A column opens at least as wide as its title, whichever language a saved width was kept in.
        for (int i = 0; i < LtCS->columnCount(); ++i)
            LtCS->setColumnWidth(i, std::max(LtCS->columnWidth(i), LtCS->header()->sectionSizeHint(i)));
    });
    return ok;
}

bool F_INFORME_CS::booCargarCampos(const plat::jet::DatabasePtr& p_Dtb) {
    m_colColumnas.clear();
    common::BFG_BAS::FilasConsulta filas;
    // ORDER BY ORDEN decides the order of the columns on screen, because they are added in the
    // order read here.
    if (!common::BFG_BAS::booBAS_CargarColeccion(
            p_Dtb, filas,
            QStringLiteral("SELECT * FROM ") + strNombre + QStringLiteral("_CAMPOS ORDER BY ORDEN"), 0))
        return false;
    bool todas = true;
    for (const auto& fila : filas) {
        auto campo = std::make_shared<clsCampoConsulta>();
        campo->strIdioma = strIdioma;
        // A definition that fails to load is left out and makes the result false; the remaining
        // ones are still read.
        if (!campo->booCargar(*fila)) {
            todas = false;
            continue;
        }
        todas &=
            plat::trap(QStringLiteral("Cargar Campos"), [&] { m_colColumnas.add(campo, campo->strNombre); });
    }
    return todas;
}

// Fills the presenter line, or removes it when there is nothing to show. A missing query and a
// query that yields no collection are handled alike. Returns true only when rows were loaded and
// shown without a fault.
bool F_INFORME_CS::booCargarPresentador(const plat::jet::DatabasePtr& p_Dtb) {
    const QString titulo = QStringLiteral("Cargar Presentador");
    bool hay = false, ok = true;
    const QString consulta = strConsulta(QStringLiteral("RESUMEN_PRESENTADOR"));
    if (!consulta.isEmpty()) {
        common::BFG_BAS::FilasConsulta filas;
        hay = common::BFG_BAS::booBAS_CargarColeccion(p_Dtb, filas,
                                                      QStringLiteral("SELECT * FROM ") + consulta, 0);
        if (hay)
            for (const auto& fila : filas)
                ok &= plat::trap(titulo, [&] {
                    // Each row overwrites the label, so with several rows the last one stays
                    // visible.
                    LblDato[2]->setText((*fila)(1) + QStringLiteral("  ") + (*fila)(2));
                    LblDato[2]->setToolTip(LblDato[2]->text());
                });
    }
    // Closes the space of the hidden line. By the design figures the heading goes from 705 to 375,
    // the list from 990 to 375 + 285 = 660, and its height from 3330 to 3615.
    if (!hay) {
        ok &= plat::trap(titulo, [&] {
            LblDato[2]->hide();
            Lbl[3]->hide();
            dialogs::setTop(Lbl[2], dialogs::geometria(Lbl[3]).top);
            dialogs::setTop(LtCS, dialogs::geometria(Lbl[2]).top + m_lngSeparacionLista);
            dialogs::setHeight(LtCS, dialogs::geometria(LtCS).height + m_lngSeparacionLista);
        });
    }
    return hay && ok;
}

bool F_INFORME_CS::booCargarResumenDeclarantes(const plat::jet::DatabasePtr& p_Dtb) {
    const QString titulo = QStringLiteral("Cargar Declaraciones");
    const QString consulta = strConsulta(QStringLiteral("RESUMEN_DECLARANTES"));
    // This query is required, unlike the presenter's: its absence is reported, and the path, date
    // and count are not filled in.
    if (consulta.isEmpty()) {
        plat::msgBox(QStringLiteral("Falta la Consulta RESUMEN_DECLARANTES en la base de Datos"),
                     plat::mb::OkOnly, QString());
        return false;
    }
    common::BFG_BAS::FilasConsulta filas;
    if (!common::BFG_BAS::booBAS_CargarColeccion(p_Dtb, filas, QStringLiteral("SELECT * FROM ") + consulta,
                                                 0))
        return false;
    bool ok = plat::trap(titulo, [&] {
        LblDato[0]->setToolTip(strRutaCs);
        LblDato[0]->setText(
            LblDato[0]->fontMetrics().elidedText(strRutaCs, Qt::ElideLeft, LblDato[0]->width()));
    });
    ok &= plat::trap(titulo, [&] {
        const QFileInfo fi(plat::paths::resolve(strRutaCs));
        // The fault is caught by the surrounding trap: the date stays blank, the result turns
        // false, and the count and rows still follow.
        if (!fi.isFile()) throw plat::err::fault(plat::err::FileNotFound, strRutaCs);
        // In numbers, as the program writes its dates in either language: a
        // system set to no language of the program's would name the month in
        // its own.
        const QDateTime cambio = fi.lastModified();
        // Blanks and case are ignored, so " e " also selects the year-first form; every other
        // value gives the day-first one.
        const bool euskera = plat::upper(plat::trimBlanks(strIdioma)) == QLatin1String("E");
        LblDato[1]->setText(
            cambio.toString(euskera ? QStringLiteral("yyyy/MM/dd HH:mm:ss") : QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    });
    ok &= plat::trap(titulo, [&] {
        // The number is appended to the caption already loaded, so the messages must be in place.
        // The label was fitted to the shorter text, hence the new width.
        Lbl[4]->setText(Lbl[4]->text() + QLatin1Char(' ') + QString::number(filas.count()));
        Lbl[4]->resize(Lbl[4]->sizeHint().width(), Lbl[4]->height());
    });
    // &= does not short-circuit: after a row fails, the rest are still added.
    for (const auto& fila : filas) ok &= m_objLista.booAgregarFila(*fila, QString());
    return ok;
}

void F_INFORME_CS::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Before the first load the controls have not been registered with m_objManejador, so earlier
    // resizes are not passed to it.
    if (m_booCargada) m_objManejador.Resize(this);
}

void F_INFORME_CS::closeEvent(QCloseEvent* e) {
    BooActivo = false;
    // A window can receive more than one close event; the flag keeps the saving and the signal to
    // the first.
    if (!m_booDescargada) {
        m_booDescargada = true;
        QString fichero = strConfiguracion;
        m_objLista.GuardarConfiguracion(fichero);
        emit descargada();
    }
    e->accept();
}

}  // namespace backup
