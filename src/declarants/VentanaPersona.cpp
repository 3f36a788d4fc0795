/*
 * Runs a one-person entry window through the screen manager, leaving the record class, any extra
 * controls and the first load to derived windows. Boxes and buttons are kept in maps by index, so
 * an event carries an index and its handler looks the control up again. Leaving a box runs its own
 * check and, after a change, Refrescar, which reads the screen into a temporary instance with
 * PAN_MEM and writes it back with MEM_PAN. Accepting uses the same PAN_MEM, then validates,
 * stores, publishes DatosGrabados and unloads. Three flags link these paths: booCargando mutes
 * change events during a load, while booTextoModificado and booNifModificado record what still
 * needs handling.
 */
#include "declarants/VentanaPersona.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/B_Utilidades_Comun.h"
#include "common/ctlTextBox.h"
#include "declarants/Comun.h"
#include "declarants/VentanaHija.h"
#include "declvalidation/clsGesVal182.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/clsGestorPantallas.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace declarants {

namespace M = shell::Tessal_MAIN;

VentanaPersona::VentanaPersona(const QString& p_strPantalla, const QString& p_strObjeto, QWidget* parent)
    : QWidget(parent), strNombre(p_strPantalla), m_strObjeto(p_strObjeto) {
    screens::nombrar(this, p_strPantalla);
}

VentanaPersona::~VentanaPersona() = default;

// Null for an index this window never created; callers test for it, which lets a derived window
// leave boxes out.
common::ctlTextBox* VentanaPersona::txt(int p_intIndice) const {
    auto it = m_txt.find(p_intIndice);
    return it == m_txt.end() ? nullptr : it->second;
}

QPushButton* VentanaPersona::cmd(int p_intIndice) const {
    auto it = m_cmd.find(p_intIndice);
    return it == m_cmd.end() ? nullptr : it->second;
}

QPushButton* VentanaPersona::cmdL(int p_intIndice) const {
    auto it = m_cmdL.find(p_intIndice);
    return it == m_cmdL.end() ? nullptr : it->second;
}

// ---- Building ----

common::ctlTextBox* VentanaPersona::CrearCaja(QWidget* p_Padre, int p_intIndice, double l, double t, double w,
                                              double h) {
    auto* caja = new common::ctlTextBox(p_Padre);
    screens::nombrar(caja, QStringLiteral("txt"), p_intIndice);
    screens::colocar(caja, l, t, w, h);
    // The map holds one box per index: a second box with the same index would replace the first
    // here, while both stayed connected to the same handlers.
    m_txt[p_intIndice] = caja;
    connect(caja, &common::ctlTextBox::Change, this, [this, p_intIndice] { Txt_Change(p_intIndice); });
    connect(caja, &common::ctlTextBox::LostFocus, this, [this, p_intIndice] { Txt_LostFocus(p_intIndice); });
    return caja;
}

QLabel* VentanaPersona::CrearEtiqueta(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, double l,
                                      double t, double w, double h) {
    auto* etiqueta = new QLabel(p_strNombre + QLatin1Char('_'), p_Padre);
    screens::nombrar(etiqueta, p_strNombre, p_intIndice);
    screens::colocar(etiqueta, l, t, w, h);
    return etiqueta;
}

QPushButton* VentanaPersona::CrearBoton(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice,
                                        const QString& p_strCaption, double l, double t, double w, double h) {
    auto* boton = new QPushButton(p_strCaption, p_Padre);
    screens::nombrar(boton, p_strNombre, p_intIndice);
    screens::colocar(boton, l, t, w, h);
    // Inside a dialog an auto-default button would be pressed by Enter, which this window uses as
    // TAB.
    boton->setAutoDefault(false);
    // Only the names cmd and cmdL are registered and connected here; a button with another name is
    // returned unconnected, so its caller has to wire it.
    if (p_strNombre == u"cmd") {
        m_cmd[p_intIndice] = boton;
        connect(boton, &QPushButton::clicked, this, [this, p_intIndice] { Cmd_Click(p_intIndice); });
    } else if (p_strNombre == u"cmdL") {
        m_cmdL[p_intIndice] = boton;
        connect(boton, &QPushButton::clicked, this, [this, p_intIndice] { cmdL_Click(p_intIndice); });
    }
    return boton;
}

QGroupBox* VentanaPersona::CrearMarco(QWidget* p_Padre, int p_intIndice, double l, double t, double w, double h) {
    auto* marco = new QGroupBox(QStringLiteral("Fra_"), p_Padre);
    screens::nombrar(marco, QStringLiteral("Fra"), p_intIndice);
    screens::colocar(marco, l, t, w, h);
    return marco;
}

QRadioButton* VentanaPersona::CrearOpcion(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, double l,
                                          double t, double w, double h) {
    auto* opcion = new QRadioButton(p_strNombre + QLatin1Char('_'), p_Padre);
    screens::nombrar(opcion, p_strNombre, p_intIndice);
    screens::colocar(opcion, l, t, w, h);
    return opcion;
}

void VentanaPersona::CrearBloquePersona(QWidget* p_Marco) {
    struct Campo {
        int indice;
        double left, width, etiqueta;
        int fila;
    };
    // Number and name; street type, street, number, letter, staircase,
    // floor, door; province, municipality, postcode.
    const Campo campos[] = {{0, 120, 1320, 1320, 0},   {1, 1560, 7440, 7440, 0}, {2, 120, 540, 900, 1},
                            {3, 1080, 4200, 4200, 1},  {4, 5400, 780, 870, 1},   {5, 6300, 540, 630, 1},
                            {6, 6960, 540, 630, 1},    {7, 7620, 540, 630, 1},   {8, 8280, 720, 720, 1},
                            {9, 120, 3000, 3360, 2},   {10, 3600, 3840, 3840, 2}, {11, 7560, 1440, 1440, 2}};
    for (const Campo& c : campos) {
        // Rows are 600 twips apart, with the label on top and its box 210 below: row 1 has labels
        // at 900 and boxes at 1110, row 2 at 1500 and 1710.
        const double top = 300 + c.fila * 600;
        CrearEtiqueta(p_Marco, QStringLiteral("lbl"), c.indice, c.left, top, c.etiqueta);
        CrearCaja(p_Marco, c.indice, c.left, top + 210, c.width);
    }
    // The buttons share the top of the boxes they serve and start 30 twips after them: box 2 ends
    // at 120 + 540 = 660 and its button starts at 690; box 9 ends at 3120 and its button starts at
    // 3150. Changing the table means changing these numbers too.
    CrearBoton(p_Marco, QStringLiteral("cmdL"), 0, QStringLiteral("..."), 690, 1110, 285, 285);
    CrearBoton(p_Marco, QStringLiteral("cmdL"), 1, QStringLiteral("..."), 3150, 1710, 285, 285);
    // Each pick button takes the focus right after the box it fills, so the
    // postcode's Tab goes on to the next frame.
    QWidget::setTabOrder(txt(2), cmdL(0));
    QWidget::setTabOrder(cmdL(0), txt(3));
    QWidget::setTabOrder(txt(9), cmdL(1));
    QWidget::setTabOrder(cmdL(1), txt(10));
}

void VentanaPersona::CrearBotonesAceptar(QWidget* p_Padre, double l, double t) {
    CrearBoton(p_Padre, QStringLiteral("cmd"), 0, QStringLiteral("&Aceptar_"), l, t, 1215, 375);
    CrearBoton(p_Padre, QStringLiteral("cmd"), 1, QStringLiteral("&Cancelar_"), l + 1335, t, 1215, 375);
}

void VentanaPersona::InicializarPantalla() {
    const QString titulo = QStringLiteral("Carga de Pantalla");
    booPaso(titulo, [&] {
        gestorPantallas().Definiciones->item(strNombre)->booInicializarPantalla(this, strIdioma, false);
    });
    booPaso(titulo, [&] { gestorPantallas().InicializarInterfaz(this, gestorObjetos(), strNombre, strIdioma); });
}

bool VentanaPersona::booPaso(const QString& p_strTitulo, const std::function<void()>& p_Paso) {
    return plat::trap(p_strTitulo, p_Paso);
}

// ---- The screen and the instances ----

screens::clsInterfazPantalla& VentanaPersona::Interfaz() const {
    // A screen name that is not registered raises a fault, so callers run this inside booPaso or
    // plat::quietly.
    return requerir(gestorPantallas().Interfaces->item(strNombre), "Interfaces");
}

QString VentanaPersona::strValor(const objects::InstanciaObjeto& p_Instancia, const QString& p_strPropiedad) const {
    QString valor;
    gestorObjetos().RecuperarValor(m_strObjeto, p_strPropiedad, valor, p_Instancia);
    return valor;
}

void VentanaPersona::Asignar(objects::InstanciaObjeto& p_Instancia, const QString& p_strPropiedad,
                             const plat::Value& p_Valor) const {
    gestorObjetos().AsignarValor(m_strObjeto, p_strPropiedad, p_Valor, p_Instancia);
}

objects::InstanciaObjeto& VentanaPersona::Instancia(objects::DatosObjetos& p_Datos) const {
    return requerir(p_Datos.item(m_strObjeto), "instancia");
}

void VentanaPersona::MEM_PAN(objects::DatosObjetos& p_Datos) {
    const QString titulo = QStringLiteral("MEM->PAN");
    // While this is set, Txt_Change ignores what the load writes into the boxes; otherwise filling
    // the screen would count as typing and the next lost focus would refresh again. The steps trap
    // their own faults, so the flag is lowered even after one of them fails.
    booCargando = true;
    booPaso(titulo, [&] { Interfaz().booMEM_PAN(this, p_Datos, gestorObjetos(), strIdioma); });
    // Has to follow the bound controls, because it compares and replaces the province text they
    // have just written.
    booPaso(titulo, [&] { MostrarProvincia(p_Datos); });
    booPaso(titulo, [&] { MEM_PAN_Propio(p_Datos); });
    booCargando = false;
    booTextoModificado = false;
    booNifModificado = false;
}

VentanaPersona::CajaProvincia VentanaPersona::Provincia() const {
    return {9, QStringLiteral("PROVINCIA_COD"), QStringLiteral("PROVINCIAS")};
}

void VentanaPersona::MostrarProvincia(objects::DatosObjetos& p_Datos) {
    const CajaProvincia p = Provincia();
    common::ctlTextBox* caja = txt(p.indice);
    if (!caja) return;
    int32_t codigo = 0;
    gestorObjetos().RecuperarValor(m_strObjeto, p.codigo, codigo, Instancia(p_Datos));
    const QString nombre = M::strNombreProvincia(p.lista, codigo, caja->Text(), strIdioma);
    if (nombre != caja->Text()) caja->setText(nombre);
}

void VentanaPersona::PAN_MEM(objects::DatosObjetos& p_Datos) {
    const QString titulo = QStringLiteral("PAN->MEM");
    auto instancia = std::make_shared<objects::InstanciaObjeto>();
    // The new instance joins the collection before the screen is read, since booPAN_MEM receives
    // only the collection. The later steps write through `instancia` to that same shared object.
    // Callers pass an empty collection.
    booPaso(titulo, [&] {
        NuevoObjeto(*instancia);
        p_Datos.add(instancia, m_strObjeto);
    });
    booPaso(titulo, [&] { Interfaz().booPAN_MEM(this, p_Datos, gestorObjetos(), strIdioma); });
    booPaso(titulo, [&] { PAN_MEM_Propio(*instancia); });
    booPaso(titulo, [&] {
        QString provincia = strValor(*instancia, QStringLiteral("PROVINCIA"));
        bool encontrada = false;
        int32_t codigo = 0;
        requerir(shell::gobjGestorValidaciones, "gobjGestorValidaciones")
            .booValidarProvincia(requerir(requerir(shell::gcolListas, "gcolListas").item(QStringLiteral("PROVINCIAS")), "PROVINCIAS"),
                                 provincia, encontrada, strIdioma, codigo, false);
        // A name that the list does not know is stored as code 0, so the code never keeps a value
        // belonging to an earlier province.
        Asignar(*instancia, QStringLiteral("PROVINCIA_COD"), encontrada ? codigo : int32_t(0));
    });
    booPaso(titulo, [&] {
        Asignar(*instancia, QStringLiteral("CP"), M::strFormatearCodigoPostal(strValor(*instancia, QStringLiteral("CP"))));
    });
    // The cleaning of the name depends on the identification number, so both are taken from the
    // instance after the screen has been read.
    booPaso(titulo, [&] {
        Asignar(*instancia, QStringLiteral("NOMBRE"),
                M::strFormatearNombre(strValor(*instancia, QStringLiteral("NOMBRE")),
                                      strValor(*instancia, QStringLiteral("NIF"))));
    });
    // A fixed natural person's number: the contact is always cleaned as a
    // natural person's name.
    booPaso(titulo, [&] {
        Asignar(*instancia, QStringLiteral("NOM_CONTACTO"),
                M::strFormatearNombre(strValor(*instancia, QStringLiteral("NOM_CONTACTO")), QStringLiteral("00000002W")));
    });
    // Comes last so that the window's calculation works on the final codes and cleaned names.
    booPaso(titulo, [&] { Calcular(p_Datos); });
}

// The collection lives only for this call and Datos is not touched. A value that no control shows
// must therefore be supplied again by NuevoObjeto, PAN_MEM_Propio or Calcular, or MEM_PAN will not
// find it.
void VentanaPersona::Refrescar() {
    objects::DatosObjetos datos;
    PAN_MEM(datos);
    MEM_PAN(datos);
}

// ---- Control events ----

void VentanaPersona::Txt_Change(int p_intIndice) {
    if (booCargando) return;
    booTextoModificado = true;
    // The number has a flag of its own because SalirNif may ask the user a question, which should
    // follow an edit of box 0 and not of any other box.
    if (p_intIndice == 0) booNifModificado = true;
}

void VentanaPersona::Txt_LostFocus(int p_intIndice) {
    // The checks come before the refresh so that the corrected text, or the data of an offered
    // person, is what gets read and written back. The two blocks are guarded separately: a fault
    // in a check does not cancel the refresh.
    plat::quietly([&] {
        if (p_intIndice == 9) SalirProvincia(p_intIndice);
        if (p_intIndice == 11) SalirCodigoPostal(p_intIndice);
        if (p_intIndice == 0) SalirNif();
    });
    plat::quietly([&] {
        if (booTextoModificado) Refrescar();
    });
}

void VentanaPersona::SalirProvincia(int p_intIndice) {
    common::ctlTextBox* caja = txt(p_intIndice);
    if (!caja) return;
    M::booBuscarCampo(*caja, QStringLiteral("PROVINCIAS"), strIdioma);
    // Done after the list lookup: if the box then reads "orbelda" in any case, it takes the
    // spelling the province lists use, so that PAN_MEM can find its code.
    if (plat::upper(caja->Text()) == kTerritorioCastellano) caja->setText(kTerritorioLista);
}

void VentanaPersona::SalirCodigoPostal(int p_intIndice) {
    common::ctlTextBox* caja = txt(p_intIndice);
    // "00000" reads as 0 and empties the box, while "08001" reads as 8001 and stays.
    if (caja && plat::leadingNumber(caja->Text()) == 0) caja->setText(QString());
}

void VentanaPersona::SalirNif() {
    common::ctlTextBox* caja = txt(0);
    if (!caja || !booNifModificado) return;
    plat::quietly([&] {
        caja->setText(M::strFormatearNif(caja->Text()));
        const QString nif = caja->Text();
        // Compares with the number the box held when it got the focus: typing a digit and deleting
        // it again raises the change flag but ends here without a question. This return leaves
        // only the lambda, so the flag is still cleared below.
        if (nif == plat::trimBlanks(caja->strValorGotFocus)) return;
        if (booNifRechazado(nif)) return;
        // Columns and boxes are matched by position, and NOMBRE has to stay second because
        // OfrecerPersona tests that column. After a Yes the focus goes to box 13, beyond the boxes
        // just filled; after a No it goes to the name, box 1.
        OfrecerPersona(nif,
                       {QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("SIGLAS"), QStringLiteral("VIA"),
                        QStringLiteral("NUMERO"), QStringLiteral("LETRA"), QStringLiteral("ESCALERA"),
                        QStringLiteral("PISO"), QStringLiteral("MANO"), QStringLiteral("PRO_DES"),
                        QStringLiteral("MUN_DES"), QStringLiteral("COD_POS")},
                       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 13, 1);
    });
    // Cleared at the end because formatting the number and filling box 0 are changes as well and
    // could raise the flag again.
    booNifModificado = false;
}

void VentanaPersona::OfrecerPersona(const QString& p_strNif, const QStringList& p_Columnas, const QList<int>& p_Cajas,
                                    int p_intFocoSi, int p_intFocoNo) {
    storage::FilasDatos filas;
    bdEscritura().booRecuperarDatosSQL(QStringLiteral("SELECT ") + p_Columnas.join(QStringLiteral(", ")) +
                                           QStringLiteral(" FROM PERSONAS WHERE NIF = ") + strLiteral(p_strNif),
                                       filas, false);
    if (filas.isEmpty()) return;
    // Rows and columns count from 1, so the first row may be read only after the empty check;
    // column 2 is the name.
    const storage::FilaDatos& fila = *filas.item(1);
    if (plat::trimBlanks(fila.item(2)).isEmpty()) return;
    if (plat::msgBox(mensaje(QStringLiteral("CLS"), 4, strIdioma), plat::mb::YesNo | plat::mb::Question, kOrveldia) !=
        plat::mb::Yes) {
        Enfocar(p_intFocoNo);
        return;
    }
    // Box position i takes column i + 1: with SalirNif's lists, i = 9 puts column 10, PRO_DES,
    // into box 9. The loop ends with the shorter list, and a box this window lacks is skipped.
    for (int i = 0; i < p_Cajas.size() && i < fila.count(); ++i)
        if (common::ctlTextBox* caja = txt(p_Cajas[i])) caja->setText(fila.item(i + 1));
    Enfocar(p_intFocoSi);
}

void VentanaPersona::Rechazar(int p_intIndice, const QString& p_strTexto) {
    common::ctlTextBox* caja = txt(p_intIndice);
    if (!caja) return;
    caja->setText(p_strTexto);
    caja->Enfocar();
}

void VentanaPersona::Enfocar(int p_intIndice) {
    if (common::ctlTextBox* caja = txt(p_intIndice)) caja->Enfocar();
}

ListaSeleccion VentanaPersona::Lista(int p_intIndice) const {
    // The street type box holds the code itself, whereas the province box holds the name, which
    // PAN_MEM later turns into a code. Any index other than 0 gets the province list, so a window
    // with more pick buttons must override this.
    if (p_intIndice == 0) return {QStringLiteral("SIGLAS"), QStringLiteral("SIGLAS"), 28, true, 0};
    return {QStringLiteral("PROVINCIAS"), QStringLiteral("PROVINCIA"), 29, false, 0};
}

void VentanaPersona::cmdL_Click(int p_intIndice) {
    plat::trap(QString(), [&] {
        const ListaSeleccion lista = Lista(p_intIndice);
        QString codigo, descripcion;
        if (!gestorPantallas().booDesplegarListaDescripciones(
                requerir(requerir(shell::gcolListas, "gcolListas").item(lista.strLista), "lista"), strIdioma, codigo,
                descripcion, mensaje(QStringLiteral("PAN"), lista.lngTitulo, strIdioma), lista.lngAncho, 0, true,
                QString(), QString()))
            return;
        QObject* control = nullptr;
        // The box is found through the property bound to it and not through a fixed index, so the
        // button still works where a window shows that property in another box.
        if (!gestorPantallas().booObtenerReferenciaControl(this, strNombre, m_strObjeto, lista.strPropiedad, control))
            return;
        auto* caja = qobject_cast<common::ctlTextBox*>(control);
        if (!caja) return;
        caja->setText(lista.booCodigo ? codigo : descripcion);
        caja->setStrCodigo(codigo);
        // With the focus back on the box, leaving it runs the usual checks and the refresh on the
        // picked value.
        caja->Enfocar();
    });
}

// ---- Accept ----

void VentanaPersona::Cmd_Click(int p_intIndice) {
    QCoreApplication::processEvents();
    // Lowered before anything else, so a cancel, a refused validation or a failed store all end as
    // not accepted.
    booAceptar = false;
    if (p_intIndice == 1) {
        m_booPorBoton = true;
        Descargar();
        return;
    }
    if (p_intIndice != 0) {
        OtroBoton(p_intIndice);
        return;
    }
    bool fallo = false;
    auto datos = std::make_shared<objects::DatosObjetos>();
    // There are three ways to fail: a refused validation, a store that returns false, and a fault,
    // for which trap itself returns false. Each keeps the window open with the user's text in
    // place.
    if (!plat::trap(QStringLiteral("Acción"), [&] {
            PAN_MEM(*datos);
            AntesDeValidar(*datos);
            QString propiedad;
            if (!booValidar(*datos, propiedad)) {
                fallo = true;
                EnfocarPropiedad(propiedad);
                return;
            }
            if (!booGrabar(*datos)) fallo = true;
        }))
        fallo = true;
    DatosGrabados.reset();
    if (fallo) return;
    // The results are set before Descargar because whoever listens to Descargada reads them during
    // that signal.
    DatosGrabados = datos;
    booAceptar = true;
    m_booPorBoton = true;
    Descargar();
}

void VentanaPersona::EnfocarPropiedad(const QString& p_strPropiedad) {
    plat::quietly([&] {
        QString propiedad = plat::upper(plat::trimBlanks(p_strPropiedad));
        // The validation may name the code, but the box on screen is bound to the province name.
        if (propiedad == u"PROVINCIA_COD") propiedad = QStringLiteral("PROVINCIA");
        if (propiedad.isEmpty()) return;
        // A property that no box shows leaves the focus where it is.
        if (!Interfaz().Controles.contains(screens::clsGestorPantallas::strClaveCampoInterfaz(m_strObjeto, propiedad)))
            return;
        gestorPantallas().Enfocar(m_strObjeto, propiedad, this, strNombre);
    });
}

void VentanaPersona::Descargar() {
    // Lets the unload happen once. The flag is raised before the hook and the signal, so a second
    // call from either returns at once, and a closeEvent that follows does not announce the unload
    // again.
    if (m_booDescargada) return;
    m_booDescargada = true;
    booActivo = false;
    if (m_booPorBoton) plat::quietly([&] { AlCerrarPorBoton(); });
    emit Descargada();
    CerrarHija(this);
}

// ---- Window events ----

bool VentanaPersona::eventFilter(QObject* p_Objeto, QEvent* p_Evento) {
    // True swallows the key that was already handled as a TAB, so the control does not act on
    // Enter too.
    if (common::B_Utilidades_Comun::booEnterComoTab(p_Evento)) return true;
    return QWidget::eventFilter(p_Objeto, p_Evento);
}

void VentanaPersona::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window can be shown many times, but filters, load and activation belong to the first show.
    // The filters go on before Form_Load, so a control created in there would not have one.
    if (m_booCargada) return;
    m_booCargada = true;
    // Every key reaches the window first.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    installEventFilter(this);
    Form_Load();
    // A null event asks for the layout alone: the frame is centred again once the load is done.
    if (m_Marco) resizeEvent(nullptr);
    // Queued so that the first activation runs from the event loop after this show event has
    // returned. A derived window that sets booActivado beforehand suppresses it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (booActivado) return;
            booActivado = true;
            plat::quietly([&] { Form_Activate(); });
        },
        Qt::QueuedConnection);
}

void VentanaPersona::resizeEvent(QResizeEvent* e) {
    if (e) QWidget::resizeEvent(e);
    if (!m_Marco) return;
    plat::trap(QStringLiteral("Carga..."), [&] {
        const int alto = cmd(0) ? cmd(0)->height() : 0;
        // The frame sits one button height above the middle: a height of 700 with a frame of 400
        // and a button of 25 gives 150 - 25 = 125. Zero is the lower limit, so in a small window
        // the top left corner of the frame stays visible.
        m_Marco->move(std::max(0, (width() - m_Marco->width()) / 2),
                      std::max(0, (height() - m_Marco->height()) / 2 - alto));
    });
}

void VentanaPersona::closeEvent(QCloseEvent* e) {
    // Closed from outside (the main window closing): as a cancel that the
    // opener is told of.
    if (!m_booDescargada) {
        m_booDescargada = true;
        booActivo = false;
        // Guarded so that a fault in the hook cannot keep the opener from getting the signal.
        plat::quietly([&] { AlCerrarDesdeFuera(); });
        emit Descargada();
    }
    e->accept();
}

}  // namespace declarants
