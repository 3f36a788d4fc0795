/*
 * Builds the main window, a workspace for child windows under a menu bar, and turns menu choices
 * into calls to Tessal_MAIN or into windows made by the factories of proveedores().
 * ActualizarComandos enables the entries whose factories are present, and the handlers check again
 * before calling one. The language is held in m_strIdioma and passed to the windows as they open.
 * Handlers split their work into steps under plat::trap or plat::quietly, so a failed step need
 * not stop the next. Closing is refused while a child window is open or a component is running.
 */
#include "shell/Mdi.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QEventLoop>
#include <QTimer>

#include "catalogues/clsGestorAyuda.h"
#include "common/B_Utilidades_Comun.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/StandardTexts.h"
#include "platform/Trap.h"
#include "platform/WindowOwner.h"
#include "screens/Controles.h"
#include "screens/Proveedores.h"
#include "screens/RegistroVentanas.h"
#include "shell/F_ATTCON.h"
#include "shell/F_ESCUDO.h"
#include "shell/Programa.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"

namespace shell {

namespace {

// The first Mdi built takes this place and its destructor clears it; principal() therefore returns
// null when no such window exists.
Mdi* g_principal = nullptr;

const bool registrada = screens::registrarVentana(QStringLiteral("MDI"), [] { return std::make_unique<Mdi>(); });

const QString kOrveldia = QStringLiteral("Orveldia");

QString mensaje(int p_lngNumero, const QString& p_strIdioma) {
    return Tessal_MAIN::strObtenerMensaje(QStringLiteral("PAN"), p_lngNumero, p_strIdioma);
}

// Shows a child window of the workspace; the window owns the object that
// made it when the two are not one and the same.
template <class I>
void mostrarHija(QMdiArea* p_Area, std::unique_ptr<I> p_Objeto) {
    // From here no smart pointer owns the object, so each way out must settle its ownership: it is
    // deleted by hand before the throw, or tied to the life of its window.
    I* objeto = p_Objeto.release();
    QWidget* ventana = objeto->Ventana();
    if (!ventana) {
        delete objeto;
        throw plat::err::objectNotSet(QStringLiteral("ventana"));
    }
    // When the object is itself the window, Qt already deletes it along with the subwindow, and a
    // second delete would free it twice. Only a separate object is tied to the window's destroyed
    // signal.
    if (dynamic_cast<QWidget*>(objeto) != ventana)
        QObject::connect(ventana, &QObject::destroyed, [objeto] { delete objeto; });
    QMdiSubWindow* hija = p_Area->addSubWindow(ventana);
    // Without this attribute a closed child would only be hidden and would stay in
    // subWindowList(), and closeEvent would go on refusing to close the program.
    hija->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
}

}  // namespace

// Creates the menus with placeholder captions, which Form_Load replaces at the first show. The
// names and indices given here are the keys by which Menu() and ActualizarComandos find the
// entries later, so a change in one place must be made in the others.
Mdi::Mdi(QWidget* parent) : QMainWindow(parent) {
    screens::nombrar(this, QStringLiteral("Mdi"));
    setWindowTitle(QStringLiteral("Orveldia_"));
    m_Area = new QMdiArea(this);
    m_Area->setObjectName(QStringLiteral("AreaMdi"));
    m_Area->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_Area);

    QMenuBar* barra = menuBar();
    QMenu* retenedor = submenu(nullptr, "MnuRetenedor", "&Declarante_");
    accion(retenedor, "MnuRet", 1, "&Abrir_", nullptr);
    accion(retenedor, "MnuRet", 2, "-", nullptr);
    accion(retenedor, "MnuRet", 3, "&Salir_", nullptr);
    // The entries of this group share a handler that takes an index, which accion() cannot connect
    // because it expects a method without arguments. Hence the null handlers above and these two
    // connections; index 2 is the separator.
    connect(Menu(QStringLiteral("MnuRet"), 1), &QAction::triggered, this, [this] { MnuRet_Click(1); });
    connect(Menu(QStringLiteral("MnuRet"), 3), &QAction::triggered, this, [this] { MnuRet_Click(3); });

    auto* consulta = new QAction(QStringLiteral("&Consulta Declarados_"), this);
    screens::nombrar(consulta, QStringLiteral("mnuConsultaDeclarados"), 1);
    connect(consulta, &QAction::triggered, this, &Mdi::mnuConsultaDeclarados_Click);
    barra->addAction(consulta);

    QMenu* util = submenu(nullptr, "mnuUtil", "&Utilidades_");
    accion(util, "MnuHacerCopia", 0, "Hacer Copias de Seguridad_", &Mdi::MnuHacerCopia_Click);
    accion(util, "MnuRecuperarCopia", 0, "Recuperar Copia de Seguridad_", &Mdi::MnuRecuperarCopia_Click);
    accion(util, "MnuImportacion", 0, "Importar Datos_", &Mdi::MnuImportacion_Click);
    QMenu* idioma = submenu(util, "mnuIdioma", "Idioma_");
    QAction* cas = accion(idioma, "mnuIdCas", 0, "Castellano_", &Mdi::mnuIdCas_Click);
    QAction* eus = accion(idioma, "mnuIdEus", 0, "Euskera_", &Mdi::mnuIdEus_Click);
    // The two marks are not in an exclusive group, so Qt does not clear one when the other is set;
    // CambiarIdioma sets both by hand.
    cas->setCheckable(true);
    eus->setCheckable(true);
    cas->setChecked(true);
    accion(util, "mnuSeparador", 0, "-", nullptr);
    accion(util, "MnuVisor", 0, "Examinar el contenido del fichero de Internet ó disquete para presentar_",
           &Mdi::MnuVisor_Click);

    // These two entries sit directly on the menu bar, with no menu beneath them, so they are built
    // here and not through accion(), which needs a menu to add to.
    for (auto [nombre, caption, manejador] :
         {std::tuple{"mnuImpresion", "D&isquetes-Impresos/Internet_", &Mdi::mnuImpresion_Click},
          std::tuple{"MnuPresentador", "&Presentador_", &Mdi::MnuPresentador_Click}}) {
        auto* a = new QAction(QString::fromUtf8(caption), this);
        screens::nombrar(a, QString::fromLatin1(nombre), 0);
        connect(a, &QAction::triggered, this, manejador);
        barra->addAction(a);
    }

    QMenu* otras = submenu(nullptr, "mnuOtrasOpciones", "&Otras Opciones_");
    accion(otras, "mnuEscrito", 0, "&Escrito Rectificación_", nullptr)->setVisible(false);
    accion(otras, "mnuContestacion", 0, "&Contestación a Requerimiento_", &Mdi::mnuContestacion_Click);
    accion(otras, "mnuRecurso", 0, "&Recurso de Reposición_ ", &Mdi::mnuRecurso_Click);

    QMenu* ayuda = submenu(nullptr, "mnuAyuda", "&Ayuda_");
    accion(ayuda, "mnuAyInd", 0, "Instrucciones_", &Mdi::mnuAyInd_Click);
    accion(ayuda, "mnuAyCons", 0, "Atención a consultas_", &Mdi::mnuAyCons_Click);

    if (!g_principal) g_principal = this;
    // The window every other window of the program stands over.
    if (!plat::mainWindow()) plat::setMainWindow(this);
}

Mdi::~Mdi() {
    // The test matters when a second Mdi is destroyed: it must not clear the pointer to the first
    // one.
    if (g_principal == this) g_principal = nullptr;
}

Mdi* Mdi::principal() {
    return g_principal;
}

QMenu* Mdi::submenu(QMenu* p_Padre, const char* p_strNombre, const char* p_strCaption) {
    auto* m = new QMenu(QString::fromUtf8(p_strCaption), this);
    // The name goes to the menu's action and not to the menu, since Menu() hands back only objects
    // that are a QAction.
    screens::nombrar(m->menuAction(), QString::fromLatin1(p_strNombre), 0);
    if (p_Padre)
        p_Padre->addMenu(m);
    else
        menuBar()->addMenu(m);
    return m;
}

QAction* Mdi::accion(QMenu* p_Menu, const char* p_strNombre, int p_intIndice, const char* p_strCaption,
                     void (Mdi::*p_Manejador)()) {
    // The menu is the parent, so the action is deleted with it. The handler, in contrast, is
    // connected to the main window.
    auto* a = new QAction(QString::fromUtf8(p_strCaption), p_Menu);
    // A caption of "-" makes the entry a separator; a separator keeps no text, which some styles would draw.
    if (a->text() == u"-") {
        a->setSeparator(true);
        a->setText(QString());
    }
    screens::nombrar(a, QString::fromLatin1(p_strNombre), p_intIndice);
    if (p_Manejador) connect(a, &QAction::triggered, this, p_Manejador);
    p_Menu->addAction(a);
    return a;
}

QAction* Mdi::Menu(const QString& p_strNombre, int p_intIndice) const {
    // The const_cast is there because buscarControl takes a window it could change. The result is
    // null when the object found is not an action, which is why ActualizarComandos tests it.
    return qobject_cast<QAction*>(screens::buscarControl(const_cast<Mdi*>(this), p_strNombre, p_intIndice));
}

void Mdi::setStrIdioma(const QString& p_strIdioma) {
    // Anything but "E" falls back to "C": " e " gives "E", while "" or "X" gives "C". Captions and
    // menu marks are not refreshed here, so this suits the time before the first show; later
    // changes go through CambiarIdioma.
    m_strIdioma = p_strIdioma.trimmed().toUpper() == u"E" ? QStringLiteral("E") : QStringLiteral("C");
    plat::useStandardTexts(m_strIdioma);
}

void Mdi::ActualizarComandos() {
    const Proveedores& p = proveedores();
    auto poner = [&](const char* nombre, int indice, bool habilitado) {
        if (QAction* a = Menu(QString::fromLatin1(nombre), indice)) a->setEnabled(habilitado);
    };
    // An entry needs all the factories its path may use. Opening declarants, for example, also
    // asks for the presenter, because MnuRet_Click sends the user to that form when none exists
    // yet.
    const bool presentador = bool(p.presentador);
    poner("MnuRet", 1, presentador && p.declaranteNUEVO && p.listaDeclarantes);
    poner("mnuConsultaDeclarados", 1, bool(p.consultas));
    poner("MnuHacerCopia", 0, bool(p.copiaSeguridad));
    poner("MnuRecuperarCopia", 0, bool(p.copiaSeguridad));
    poner("MnuImportacion", 0, presentador && p.importacion && p.importador);
    poner("MnuVisor", 0, bool(p.visor));
    poner("mnuImpresion", 0, presentador && p.seleccion && p.presentacion);
    poner("MnuPresentador", 0, presentador);
    poner("mnuContestacion", 0, bool(p.requerimiento));
    poner("mnuRecurso", 0, bool(p.recurso));
}

// Runs a job with the main window disabled and m_booOcupado raised, so that the user cannot start
// another command and closeEvent refuses to close while the job processes events.
void Mdi::EsperarComponente(const std::function<void()>& p_Trabajo, bool p_booMaximizar) {
    m_booOcupado = true;
    setEnabled(false);
    // The restoring is done in a destructor so that it also happens when the job throws. The
    // window is enabled before it asks for the focus, since a disabled widget cannot take it, and
    // the busy flag falls last.
    struct Final {
        Mdi* v;
        bool maximizar;
        ~Final() {
            v->setEnabled(true);
            v->activateWindow();
            v->setFocus();
            if (maximizar) v->showMaximized();
            v->m_booOcupado = false;
        }
    } final{this, p_booMaximizar};
    p_Trabajo();
}

void Mdi::showEvent(QShowEvent* e) {
    // Loaded before the base class handles the event, so that the texts are in place as the window
    // appears.
    if (!m_booCargada) Form_Load();
    QMainWindow::showEvent(e);
}

void Mdi::Form_Load() {
    m_booCargada = true;
    const QString titulo = QStringLiteral("MDI:Load");
    m_booAvisoMostrado = false;
    plat::trap(titulo, [&] { CaptionsDePantalla(gobjGestorPantallas.get(), this, QStringLiteral("MDI"), m_strIdioma, false); });
    // The version goes in after the captions have been set; CambiarIdioma repeats the two steps in
    // this same order. Each step of the load has its own trap, so a failure in the captions still
    // leaves the marks and the commands up to date.
    plat::trap(titulo, [&] {
        common::B_Utilidades_Comun::AgregarVersionTitulo(this, objects::clsgestorObjetos::VersionMajor(),
                                                         objects::clsgestorObjetos::VersionMinor(),
                                                         objects::clsgestorObjetos::VersionRevision());
    });
    plat::trap(titulo, [&] {
        Menu(QStringLiteral("mnuIdCas"))->setChecked(m_strIdioma == u"C");
        Menu(QStringLiteral("mnuIdEus"))->setChecked(m_strIdioma != u"C");
    });
    plat::trap(titulo, [&] { ActualizarComandos(); });
}

void Mdi::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Qt sends this event both on gaining and on losing activation; the second test keeps the gain
    // alone.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void Mdi::Form_Activate() {
    plat::quietly([&] {
        if (m_booAvisoMostrado) return;
        // Raised before the notice is shown: closing that dialog activates the main window again,
        // and with the flag still down the notice would open once more. Form_Load lowers it, so
        // the notice appears once, at the first activation after loading.
        m_booAvisoMostrado = true;
        auto aviso = std::make_unique<F_ESCUDO>(this);
        aviso->strMsgCas1 = QStringLiteral("Este programa ha sido elaborado con la finalidad") +
                            QStringLiteral(" de facilitarle la confección de su declaración del ") +
                            QStringLiteral("I.R.P.F.- Declaración Informativa de Donaciones");
        // The Basque twin of the Castilian text: the donations declaration, not another tax's.
        aviso->strMsgEus1 = QStringLiteral("Programa hau, P.F.E.Z.- Dohaintza informazio aitorpena egitea") +
                            QStringLiteral(" errazteko asmoz egina izan da");
        aviso->strTituloCas = QStringLiteral("I.R.P.F. - Declaración Informativa de Donaciones");
        aviso->strTituloEus = QStringLiteral("P.F.E.Z. - Dohaintza informazio aitorpena");
        aviso->exec();
        QCoreApplication::processEvents();
    });
}

void Mdi::closeEvent(QCloseEvent* e) {
    bool cerrar = true;
    plat::quietly([&] {
        // An open child or a running component still uses the shared objects, so the close is
        // turned down and LiberarObjetos is not reached.
        if (!m_Area->subWindowList().isEmpty() || m_booOcupado) cerrar = false;
    });
    if (!cerrar) {
        e->ignore();
        return;
    }
    Tessal_MAIN::LiberarObjetos();
    e->accept();
}

// Opens the list in stages of different weight: a failed unlock or a failed setting still lets the
// list appear, while a failure to create it ends the method.
void Mdi::ListaDeclarantes(const objects::InstanciaObjetoPtr& p_objDeclarante, bool p_booSeleccionar) {
    const QString titulo = QStringLiteral("Lista Declarantes");
    plat::trap(titulo, [&] {
        if (!gobjGestorRed) throw plat::err::objectNotSet(QStringLiteral("gobjGestorRed"));
        gobjGestorRed->Desbloquear(QStringLiteral("DECLARANTE"), QString());
    });
    std::unique_ptr<IListaDeclarantes> lista;
    if (!plat::trap(titulo, [&] {
            if (!proveedores().listaDeclarantes)
                throw plat::Error(QStringLiteral("La lista de declarantes no está disponible."), plat::err::CannotCreateObject);
            lista = proveedores().listaDeclarantes();
            if (!lista) throw plat::err::objectNotSet(QStringLiteral("lista"));
            lista->Datos.add(p_objDeclarante, QStringLiteral("DECLARANTE"));
        }))
        return;
    plat::trap(titulo, [&] {
        lista->strIdioma = m_strIdioma;
        QString nif;
        // With a null declarant, or no object manager, nif stays empty and the list opens without
        // one to look for.
        if (p_objDeclarante && gobjGestorObjetos)
            gobjGestorObjetos->RecuperarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), nif, *p_objDeclarante);
        lista->strNif = nif;
        lista->booSeleccionar = p_booSeleccionar;
    });
    // Ownership passes to mostrarHija; lista is empty afterwards and must not be used.
    plat::trap(titulo, [&] { mostrarHija(m_Area, std::move(lista)); });
}

void Mdi::ListaDonantes(const objects::InstanciaObjetoPtr& p_Retenedor, const objects::InstanciaObjetoPtr& p_Donante) {
    const QString titulo = QStringLiteral("Lista Donantes");
    std::unique_ptr<IListaDonantes> lista;
    // Same stages as ListaDeclarantes, without the unlock: no list, no window. Filling in the data
    // and the language comes later, and a failure there does not stop the list from being shown.
    if (!plat::trap(titulo, [&] {
            if (!proveedores().listaDonantes)
                throw plat::Error(QStringLiteral("La lista de donantes no está disponible."), plat::err::CannotCreateObject);
            lista = proveedores().listaDonantes();
            if (!lista) throw plat::err::objectNotSet(QStringLiteral("lista"));
        }))
        return;
    plat::trap(titulo, [&] {
        lista->Datos.add(p_Retenedor, QStringLiteral("DECLARANTE"));
        lista->Datos.add(p_Donante, QStringLiteral("DONANTE"));
    });
    plat::trap(titulo, [&] { lista->strIdioma = m_strIdioma; });
    plat::trap(titulo, [&] { mostrarHija(m_Area, std::move(lista)); });
}

void Mdi::MnuRet_Click(int p_intIndice) {
    plat::quietly([&] {
        if (p_intIndice == 3) {
            // close() passes through closeEvent, so leaving by the menu obeys the same refusals as
            // the window's own button.
            close();
            return;
        }
        if (p_intIndice != 1) return;
        // A presenter must exist before declarants are opened. If there is none, the user gets a
        // message and the presenter form, and then has to choose the command again, as the method
        // returns without going on.
        if (!Tessal_MAIN::booExistePresentador()) {
            plat::msgBox(mensaje(22, m_strIdioma), plat::mb::Information, kOrveldia);
            Tessal_MAIN::DatosPresentador(m_strIdioma);
            return;
        }
        objects::DatosObjetos datos;
        if (!proveedores().declaranteNUEVO) return;
        proveedores().declaranteNUEVO(datos);
        // The entry stored under its key is preferred; item(1) serves when the factory filled the
        // collection without that key.
        objects::InstanciaObjetoPtr declarante =
            datos.contains(QStringLiteral("DECLARANTE")) ? datos.item(QStringLiteral("DECLARANTE")) : datos.item(1);
        ListaDeclarantes(declarante, false);
    });
}

void Mdi::mnuConsultaDeclarados_Click() {
    const QString titulo = QStringLiteral("Consulta");
    // Starts as false so that a failed count does not block the query; only a count that succeeds
    // and gives 0 or less shows message 41 and stops.
    bool sinDeclarantes = false;
    plat::trap(titulo, [&] { sinDeclarantes = Tessal_MAIN::lngNumeroDeclarantes() <= 0; });
    if (sinDeclarantes) {
        plat::msgBox(mensaje(41, m_strIdioma), plat::mb::Exclamation, windowTitle());
        return;
    }
    std::unique_ptr<IConsultas> consulta;
    plat::trap(titulo, [&] {
        if (!proveedores().consultas)
            throw plat::Error(QStringLiteral("La consulta de donativos no está disponible."), plat::err::CannotCreateObject);
        consulta = proveedores().consultas();
    });
    // The wait happens inside this call, so the main window stays disabled until the query window
    // is finished.
    EsperarComponente([&] {
        plat::trap(titulo, [&] {
            if (!consulta) throw plat::err::objectNotSet(QStringLiteral("consulta"));
            consulta->strIdioma = m_strIdioma;
            consulta->booDesarrollo = false;
            consulta->strBDLectura = plat::paths::normalize(plat::paths::programFolder() + QStringLiteral("\\TessalR04.mdb"));
            consulta->strBDEscritura = plat::paths::normalize(gstrCarpetaTrabajo + QStringLiteral("\\TessalW04.mdb"));
        });
        plat::trap(titulo, [&] {
            if (!consulta) return;
            consulta->Mostrar();
            // The window's events run in this loop until it unloads.
            QEventLoop espera;
            // The query is polled for its end, so its closing is noticed up to about 100 ms late.
            // The timer and the loop are locals of this step, and the connection ends with them.
            QTimer reloj;
            reloj.setInterval(100);
            QObject::connect(&reloj, &QTimer::timeout, &espera, [&] {
                if (!consulta->booActivo()) espera.quit();
            });
            // Tested before entering the loop, because Mostrar() may return with the window
            // already gone; the loop is then skipped.
            if (consulta->booActivo()) {
                reloj.start();
                espera.exec();
            }
        });
    });
    // Released here and not earlier, because the timer above reads consulta until the wait is
    // over.
    plat::trap(titulo, [&] { consulta.reset(); });
}

void Mdi::MnuPresentador_Click() {
    plat::quietly([&] { Tessal_MAIN::DatosPresentador(m_strIdioma); });
}

void Mdi::mnuIdCas_Click() {
    CambiarIdioma(QStringLiteral("C"));
}

void Mdi::mnuIdEus_Click() {
    CambiarIdioma(QStringLiteral("E"));
}

void Mdi::CambiarIdioma(const QString& p_strIdioma) {
    // Done even when the language does not change: clicking a checkable entry flips its mark, so
    // choosing Castellano while already in "C" would leave it unmarked without this step.
    plat::quietly([&] {
        Menu(QStringLiteral("mnuIdCas"))->setChecked(p_strIdioma == u"C");
        Menu(QStringLiteral("mnuIdEus"))->setChecked(p_strIdioma == u"E");
    });
    plat::quietly([&] {
        // This return leaves just the current step; the language is still written to the INI file
        // below.
        if (m_strIdioma == p_strIdioma) return;
        m_strIdioma = p_strIdioma;
        plat::useStandardTexts(m_strIdioma);
        CaptionsDePantalla(gobjGestorPantallas.get(), this, QStringLiteral("MDI"), m_strIdioma, false);
        common::B_Utilidades_Comun::AgregarVersionTitulo(this, objects::clsgestorObjetos::VersionMajor(),
                                                         objects::clsgestorObjetos::VersionMinor(),
                                                         objects::clsgestorObjetos::VersionRevision());
    });
    // A step of its own, so the choice is kept for later even if refreshing the captions failed.
    plat::quietly([&] {
        common::B_Utilidades_Comun::EscribirINIFichero(strFicheroINIPrograma(), QStringLiteral("Opciones"),
                                                       QStringLiteral("Idioma"), m_strIdioma);
    });
}

void Mdi::MnuVisor_Click() {
    plat::quietly([&] {
        if (!proveedores().visor) return;
        std::unique_ptr<IVisor> visor = proveedores().visor();
        if (!visor) return;
        const QString programa = plat::paths::programFolder();
        visor->strFicheroConfiguracion = plat::paths::normalize(programa + QStringLiteral("\\Visor.ini"));
        visor->strIdioma = m_strIdioma;
        visor->lngTamaño = 5;
        visor->strBDL = plat::paths::normalize(programa + QStringLiteral("\\Visor.MDB"));
        visor->strFicFormatoEntrada = plat::paths::normalize(programa + QStringLiteral("\\MODIMP\\_PRN\\F_ENT.TXT"));
        visor->strMascaraFicDisquete = QStringLiteral("*.*");
        visor->strMascaraFicInternet = QStringLiteral("*.182");
        // The properties above must be set before this call, which prepares the viewer from them;
        // a false result ends the command without opening a window.
        if (!visor->booInicializar()) return;
        // The viewer belongs to this handler and is destroyed when it returns, so nothing may hold
        // on to it after Mostrar().
        EsperarComponente([&] { plat::quietly([&] { visor->Mostrar(); }); });
    });
}

void Mdi::mnuContestacion_Click() {
    DocumentoAnexo(true);
}

void Mdi::mnuRecurso_Click() {
    DocumentoAnexo(false);
}

// Shared by two menu commands. True takes the requerimiento factory and also fills strOrgano with
// message 63; false takes recurso and leaves that field alone. Both receive the same single
// concept, message 62.
void Mdi::DocumentoAnexo(bool p_booRequerimiento) {
    const QString titulo = p_booRequerimiento ? QStringLiteral("mnuContestacion") : QStringLiteral("mnuRecurso");
    plat::Collection<QString> conceptos;
    plat::trap(titulo, [&] { conceptos.add(mensaje(62, m_strIdioma)); });
    std::unique_ptr<IDocumentoAnexo> documento;
    plat::trap(titulo, [&] {
        // A reference to the stored factory, not a copy. It is tested before the call because
        // invoking an empty std::function throws an exception of its own, with a less useful text.
        const auto& fabrica = p_booRequerimiento ? proveedores().requerimiento : proveedores().recurso;
        if (!fabrica) throw plat::Error(QStringLiteral("Los documentos anexos no están disponibles."), plat::err::CannotCreateObject);
        documento = fabrica();
        if (!documento) throw plat::err::objectNotSet(QStringLiteral("documento"));
        if (p_booRequerimiento) documento->strOrgano = mensaje(63, m_strIdioma);
        documento->colConceptos = conceptos;
    });
    plat::trap(titulo, [&] {
        // If creation failed, the step above has already dealt with the error, and this one
        // quietly does nothing.
        if (documento)
            documento->Mostrar(m_strIdioma, QStringLiteral("182"), booVersionPruebas());
    });
    plat::trap(titulo, [&] { documento.reset(); });
}

void Mdi::mnuAyInd_Click() {
    plat::quietly([&] {
        catalogues::clsGestorAyuda ayuda;
        // The folder is set before MostrarAyuda, which receives the topic and the language but no
        // location.
        ayuda.strRuta = plat::paths::normalize(plat::paths::programFolder() + QStringLiteral("\\_html"));
        ayuda.MostrarAyuda(QStringLiteral("Normativa"), m_strIdioma, QString());
    });
}

void Mdi::mnuAyCons_Click() {
    plat::quietly([&] {
        F_ATTCON contacto(this);
        // Set before exec(), which does not return until the dialog is closed.
        contacto.strIdioma = m_strIdioma;
        contacto.exec();
    });
}

}  // namespace shell
