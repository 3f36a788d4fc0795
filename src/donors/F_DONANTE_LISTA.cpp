/*
 * Shows the donors of one declarant in a list and starts the actions on them: new, modify, delete,
 * change of number and certificates. The constructor builds the controls, and Form_Load filters
 * the list by the declarant's NIF, sorts it and loads it. All buttons lead to cmd_Click, which
 * turns the selected row into a Clave of NIF, COD_REP and COD_DON and hands it to the action.
 * Editar and ModificarNif update their own copy of that key, then reload the list and use
 * Posicionar to find the row again. The declarant must be in Datos beforehand, as Declarante
 * throws without it.
 */
#include "donors/F_DONANTE_LISTA.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "declarants/Comun.h"
#include "declarants/F_NIF.h"
#include "declarants/RegistroPersona.h"
#include "declarants/VentanaHija.h"
#include "declarants/clsModNifPrivada.h"
#include "dialogs/Iconos.h"
#include "donors/F_DONANTE.h"
#include "donors/F_ELEGIR_DONANTES.h"
#include "list_control/ctrlLista.h"
#include "objects/NombresObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/AccesoExclusivo.h"
#include "shell/Mdi.h"
#include "shell/Programa.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace donors {

namespace {

using declarants::kOrveldia;
using declarants::mensaje;
using declarants::requerir;

const QString kPantalla = QStringLiteral("F_DONANTE_LISTA");
const QString& kDeclarante = objects::kDeclarante;
const QString& kObjeto = objects::kDonante;
const QString kTitulo = QStringLiteral("Lista de Donantes");
// Layout units. The button column starts at 9720 and is 1320 wide, so it ends at 11040 and leaves
// 120 to the frame's edge; the list, 120 + 9480 = 9600, ends 120 before the buttons.
constexpr double kAnchoMarco = 11160, kAltoMarco = 6480;

// Registers the window at program start, through the initialiser's side effect. kPantalla has to
// stay above it, since it is read at that moment.
const bool registrada = screens::registrarVentana(kPantalla, [] { return std::make_unique<F_DONANTE_LISTA>(); });

}  // namespace

F_DONANTE_LISTA::F_DONANTE_LISTA(QWidget* parent)
    : VentanaLista(kPantalla, kAnchoMarco, kAltoMarco, QStringLiteral("Lista de Donantes_"), parent) {
    auto* cabecera = new QGroupBox(Fra0);
    screens::nombrar(cabecera, QStringLiteral("Frame1"));
    screens::colocar(cabecera, 120, 600, 9480, 480);
    const double izquierdas[] = {120, 1560, 3000};
    const double anchos[] = {1320, 1320, 6360};
    for (int i = 0; i < 3; ++i) {
        m_lblDat[i] = new QLabel(QStringLiteral("lblDat_"), cabecera);
        screens::nombrar(m_lblDat[i], QStringLiteral("lblDat"), i);
        screens::colocar(m_lblDat[i], izquierdas[i], 180, anchos[i], 210);
    }
    m_lblDat[0]->setText(QStringLiteral("Declarante_"));

    grdDonantes = new list_control::ctrlLista(Fra0);
    screens::nombrar(grdDonantes, QStringLiteral("grdDonantes"));
    screens::colocar(grdDonantes, 120, 1200, 9480, 4560);

    // Parallel to tops below, and the position in both arrays is the index that cmd_Click
    // receives. Moving an entry changes what its button does.
    const char* captions[] = {"&Nuevo_", "&Modificar_", "&Borrar_", "Modificar &Nif_", "&Salir_"};
    // From the top: new, modify, delete, number change; exit at the foot.
    const double tops[] = {1200, 1680, 2160, 2640, 5985};
    for (int i = 0; i < 5; ++i) {
        m_cmd[i] = new QPushButton(QString::fromUtf8(captions[i]), Fra0);
        screens::nombrar(m_cmd[i], QStringLiteral("cmd"), i);
        screens::colocar(m_cmd[i], 9720, tops[i], 1320, 375);
    }
    // The certificates of several donors: a picture button with its label.
    m_cmd[5] = new QPushButton(Fra0);
    screens::nombrar(m_cmd[5], QStringLiteral("cmd"), 5);
    screens::colocar(m_cmd[5], 120, 5880, 480, 480);
    m_cmd[5]->setIcon(dialogs::iconoImpresora());
    m_cmd[5]->setIconSize(QSize(screens::pixels(360), screens::pixels(360)));
    m_lblDat[3] = new QLabel(QStringLiteral("Imprimir Certificados de varios donantes_"), Fra0);
    screens::nombrar(m_lblDat[3], QStringLiteral("lblDat"), 3);
    screens::colocar(m_lblDat[3], 660, 6030, 5400, 210);
    for (int i = 0; i < 6; ++i) {
        // Inside a Qt dialog push buttons are auto-default and Enter presses one of them; this
        // turns that off.
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }

    // The callback runs the same path as the modify button, so an edit started from the list goes
    // through the same checks on the selected row.
    PonerLista(grdDonantes, m_cmd[0], [this] { cmd_Click(1); });
    // The titles are put together when printing starts, not here, because Form_Load fills the
    // labels only after construction. The subtitle joins the caption, the NIF and the name with
    // single spaces.
    connect(grdDonantes, &list_control::ctrlLista::BeforePrint, this, [this] {
        grdDonantes->TipoImpresion = 0;
        grdDonantes->strTituloImpresion = lblTitulo0->text();
        grdDonantes->strSubTituloImpresion =
            m_lblDat[0]->text() + u' ' + m_lblDat[1]->text() + u' ' + m_lblDat[2]->text();
        grdDonantes->intTamañoFuenteImpresion = 9;
        grdDonantes->strTituloModelo = QStringLiteral("182");
    });
}

F_DONANTE_LISTA::~F_DONANTE_LISTA() = default;

// A missing entry and a null pointer both throw, so callers can dereference the result without
// checking it.
objects::InstanciaObjetoPtr F_DONANTE_LISTA::Declarante() const {
    const objects::InstanciaObjetoPtr* d = Datos.find(kDeclarante);
    if (!d || !*d) throw plat::err::objectNotSet(QStringLiteral("DECLARANTE"));
    return *d;
}

QString F_DONANTE_LISTA::strDeclarante(const char* p_strPropiedad) const {
    return declarants::persona::strValor(kDeclarante, QString::fromLatin1(p_strPropiedad), *Declarante());
}

void F_DONANTE_LISTA::Form_Load() {
    const QString titulo = QStringLiteral("Carga Formulario");
    // Wraps each step in its own trap under the same title, so the steps are handled one by one
    // and not as a single block.
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    paso([&] { shell::CaptionsDePantalla(&declarants::gestorPantallas(), this, kPantalla, strIdioma, false); });
    paso([&] {
        m_lblDat[0]->setText(u' ' + mensaje(QStringLiteral("GRP"), 2, strIdioma));
        m_lblDat[1]->setText(strDeclarante("NIF"));
        m_lblDat[2]->setText(strDeclarante("NOMBRE"));
    });
    paso([&] { EnlazarLista(strIdioma); });
    paso([&] { grdDonantes->ConfigurarLista(QStringLiteral("LST02_ITEM")); });
    // Limits the list to this declarant's donors. Like the sort order, it has to be set before
    // Recargar at the end reads the rows.
    paso([&] { grdDonantes->setStrSQLWhere(QStringLiteral("NIF_DEC =") + declarants::strLiteral(strDeclarante("NIF"))); });
    paso([&] {
        // Modify, delete and number change act on a row, so the list is told about them. New, exit
        // and the certificates are not tied to it.
        for (int n : {1, 2, 3}) grdDonantes->AddControlDependiente(QStringLiteral("CMD"), int16_t(n));
    });
    paso([&] { grdDonantes->setFicheroINI(shell::strFicheroINIPrograma()); });
    paso([&] {
        // The order is built in two calls: the second receives the order made by the first, so
        // NOMBRE only decides between rows with the same NIF, such as several minors under one
        // representative.
        grdDonantes->booEstablecerOrden(QStringLiteral("NIF"), nullptr, QStringLiteral("ASC"));
        grdDonantes->booEstablecerOrden(QStringLiteral("NOMBRE"), grdDonantes->Orden(), QStringLiteral("ASC"));
    });
    paso([&] {
        grdDonantes->setVisibleNReg(true);
        grdDonantes->setVisibleSel(false);
        QCoreApplication::processEvents();
    });
    paso([&] { grdDonantes->setStrNumRegistros(mensaje(QStringLiteral("PAN"), 60, strIdioma)); });
    paso([&] {
        // The certificate run belongs to the submission run; without it the command stays off.
        const bool certificados = bool(presentacionCertificado());
        m_cmd[5]->setEnabled(certificados);
        m_lblDat[3]->setEnabled(certificados);
    });
    paso([&] { Recargar(); });
}

// Gives false for an empty list, for no selection and for a row that lacks one of the three key
// fields. p_Clave is written only on success, and COD_DON is turned from text into a number, "12"
// into 12.
bool F_DONANTE_LISTA::booSeleccionado(Clave& p_Clave) const {
    const list_control::ElementoListaPtr elemento = grdDonantes->colElementoSeleccionado();
    if (grdDonantes->lngNumRegistros() < 1 || !elemento || elemento->isEmpty()) return false;
    const QString* nif = elemento->find(QStringLiteral("NIF"));
    const QString* codRep = elemento->find(QStringLiteral("COD_REP"));
    const QString* codDon = elemento->find(QStringLiteral("COD_DON"));
    if (!nif || !codRep || !codDon) return false;
    p_Clave = {*nif, *codRep, plat::roundToLong(plat::leadingNumber(*codDon))};
    return true;
}

// The inverse of booSeleccionado. The element is first initialised by the list and then gets the
// three key fields, with COD_DON going back to text.
void F_DONANTE_LISTA::Posicionar(const Clave& p_Clave) {
    auto coleccion = std::make_shared<list_control::ElementoLista>();
    grdDonantes->InicializarColeccionSeleccion(*coleccion);
    list_control::ctrlLista::ModificarCampoElementoSel(*coleccion, QStringLiteral("NIF"), p_Clave.strNif);
    list_control::ctrlLista::ModificarCampoElementoSel(*coleccion, QStringLiteral("COD_REP"), p_Clave.strCodRep);
    list_control::ctrlLista::ModificarCampoElementoSel(*coleccion, QStringLiteral("COD_DON"),
                                                       QString::number(p_Clave.lngCodDon));
    grdDonantes->Posicionar(coleccion);
}

void F_DONANTE_LISTA::cmd_Click(int p_intIndice) {
    // Handled before a selection is asked for, so the window can be left with an empty list.
    // Closing stands outside the trapped step and does not depend on the main window being found.
    if (p_intIndice == 4) {
        plat::trap(kTitulo, [&] {
            shell::Mdi* mdi = shell::Mdi::principal();
            if (!mdi) throw plat::err::objectNotSet(QStringLiteral("Mdi"));
            mdi->ListaDeclarantes(Declarante(), true);
        });
        declarants::CerrarHija(this);
        return;
    }
    if (p_intIndice == 0) {
        // A new donor has no row to read, so a starting key is made up: no NIF, COD_REP "0" and
        // COD_DON 1.
        Editar({QString(), QStringLiteral("0"), 1}, true);
        return;
    }
    Clave clave;
    if (!booSeleccionado(clave)) return;
    // Certificates skip this check because Certificados does not use the key and lets the user
    // choose donors in its own dialog. A row must still be selected to get this far.
    if (p_intIndice != 5 &&
        !grdDonantes->booSeleccionVigente(mensaje(QStringLiteral("PAN"), 100, strIdioma), kOrveldia))
        return;
    switch (p_intIndice) {
        case 1:
            Editar(clave, false);
            break;
        case 2:
            Borrar(clave);
            break;
        case 3:
            ModificarNif(clave);
            break;
        case 5:
            Certificados();
            break;
        default:
            break;
    }
}

// The key is taken by value because it changes on the way: a new donor comes in with an empty NIF
// and, once saved, leaves with the stored NIF, COD_REP and COD_DON, so that Posicionar can find
// its row.
void F_DONANTE_LISTA::Editar(Clave p_Clave, bool p_booAlta) {
    bool aceptado = false;
    plat::trap(kTitulo, [&] {
        objects::InstanciaObjetoPtr donante;
        m_Donante.booBAS_MEM(donante, Declarante(), p_Clave.strNif, p_Clave.strCodRep, p_Clave.lngCodDon);
        auto* ventana = new F_DONANTE;
        // The language, the new mark and both instances must be set before MostrarHija, since the
        // window's Form_Load works with them.
        ventana->strIdioma = strIdioma;
        if (p_booAlta) ventana->booAlta = true;
        ventana->Datos.add(Declarante(), kDeclarante);
        ventana->Datos.add(donante, kObjeto);
        declarants::MostrarHija(ventana, false, false);
        emit EdicionAbierta(ventana);
        declarants::EsperarDescarga(ventana);
        if (ventana->DatosGrabados) {
            // Read from what was saved and not from what was passed in, as the window stores a
            // donor of its own making. This must happen before LiberarHija, after which ventana
            // may no longer be used.
            const objects::InstanciaObjeto& grabado = requerir(ventana->DatosGrabados->item(kObjeto), "DONANTE");
            p_Clave.strNif = declarants::persona::strValor(kObjeto, QStringLiteral("NIF"), grabado);
            p_Clave.strCodRep = declarants::persona::strValor(kObjeto, QStringLiteral("COD_REP"), grabado);
            declarants::gestorObjetos().RecuperarValor(kObjeto, QStringLiteral("COD_DON"), p_Clave.lngCodDon, grabado);
        }
        aceptado = ventana->booAceptar;
        declarants::LiberarHija(ventana);
    });
    // Also the way out after an error in the block above, because aceptado is set only near its
    // end.
    if (!aceptado) return;
    Recargar();
    plat::trap(kTitulo, [&] { Posicionar(p_Clave); });
}

void F_DONANTE_LISTA::Borrar(const Clave& p_Clave) {
    plat::trap(kTitulo, [&] {
        // Any answer other than yes leaves before something is read or deleted.
        if (plat::msgBox(mensaje(QStringLiteral("PAN"), 3, strIdioma), plat::mb::YesNo | plat::mb::Question,
                         mensaje(QStringLiteral("PAN"), 7, strIdioma)) != plat::mb::Yes)
            return;
        objects::InstanciaObjetoPtr donante;
        // The donor is read again by its key, as the list row holds only texts and booELIMINAR
        // takes a full instance.
        m_Donante.booBAS_MEM(donante, Declarante(), p_Clave.strNif, p_Clave.strCodRep, p_Clave.lngCodDon);
        m_Donante.booELIMINAR(donante, Declarante(), strIdioma);
        Recargar();
        grdDonantes->Posicionar(grdDonantes->colElementoSeleccionado());
    });
}

// sinCambio becomes true only when the dialog ends without a change. The two refusals below leave
// it false, so after them the list is reloaded and placed on the same key.
void F_DONANTE_LISTA::ModificarNif(Clave p_Clave) {
    bool sinCambio = false;
    plat::trap(kTitulo, [&] {
        shell::booConAccesoExclusivo(kOrveldia, strIdioma, false, [&] {
            // With COD_REP "1" the number belongs to the minor's representative, so it cannot be
            // changed as if it were the donor's.
            if (plat::leadingNumber(p_Clave.strCodRep) > 0) {
                plat::msgBox(mensaje(QStringLiteral("PAN"), 64, strIdioma), plat::mb::Information, kOrveldia);
                return;
            }
            if (shell::Tessal_MAIN::booEsNifInterno(p_Clave.lngCodDon, p_Clave.strNif)) {
                plat::msgBox(mensaje(QStringLiteral("PAN"), 67, strIdioma), plat::mb::Information, kOrveldia);
                return;
            }
            declarants::clsModNifPrivada cambio;
            // A reference into cambio, which has to outlive each use of it. All settings go in
            // before cambio.ModificarNif runs, and booModificado and the new number are read back
            // afterwards.
            declarants::F_NIF& dialogo = *cambio.frmNif;
            dialogo.strNif = p_Clave.strNif;
            dialogo.strIdioma = strIdioma;
            dialogo.strMensajeDup = mensaje(QStringLiteral("CLS"), 2, strIdioma);
            dialogo.strTabla = kObjeto;
            dialogo.strCampo = QStringLiteral("NIF");
            dialogo.strMensajeProhibido = mensaje(QStringLiteral("CLS"), 5, strIdioma);
            // A donor may not take its declarant's number.
            dialogo.booAgregarNif(strDeclarante("NIF"));
            // Only this donor's row changes.
            dialogo.strcampoOpcional = QStringLiteral("COD_DON");
            dialogo.varValorOpcional = plat::Value(p_Clave.lngCodDon);
            cambio.ModificarNif();
            // Only a real change replaces the number in the key; COD_REP and COD_DON stay, so the
            // row is found again under its new NIF.
            if (dialogo.booModificado)
                p_Clave.strNif = dialogo.strNif;
            else
                sinCambio = true;
        });
    });
    QCoreApplication::processEvents();
    if (sinCambio) return;
    Recargar();
    plat::trap(kTitulo, [&] { Posicionar(p_Clave); });
}

void F_DONANTE_LISTA::Certificados() {
    plat::trap(kTitulo, [&] {
        F_ELEGIR_DONANTES eleccion(this);
        eleccion.strIdioma = strIdioma;
        eleccion.strNifDeclarante = strDeclarante("NIF");
        eleccion.strNombreDeclarante = strDeclarante("NOMBRE");
        eleccion.Mostrar();
        // Nothing is collected when the user cancels or when there is no run to receive the
        // selection.
        if (!eleccion.booAceptado || !presentacionCertificado()) return;
        SeleccionDonantes seleccion;
        for (const storage::FilaDatosPtr& fila : eleccion.colNifsSeleccionados) {
            auto elegido = std::make_shared<DonanteSeleccionado>();
            // The names follow the column order of the chosen rows, whose items count from 1: c =
            // 0 reads item 1 into NIF_PER and c = 3 reads item 4 into COD_DON. A row with only
            // three columns gets an empty COD_DON.
            const char* claves[] = {"NIF_PER", "COD_REP", "NOMBRE", "COD_DON"};
            for (int c = 0; c < 4; ++c)
                elegido->add(c < fila->count() ? fila->item(c + 1) : QString(), QString::fromLatin1(claves[c]));
            // The declarant's number and name are repeated in each entry, so an entry can be used
            // without the others.
            elegido->add(eleccion.strNifDeclarante, QStringLiteral("NIF_DEC"));
            elegido->add(eleccion.strNombreDeclarante, QStringLiteral("NOMBRE_DEC"));
            seleccion.add(elegido);
        }
        std::unique_ptr<IPresentacionCertificado> run = presentacionCertificado()();
        if (!run) return;
        run->strIdioma = strIdioma;
        bool recargar = false;
        // "C" goes with a selection of donors, where the donor window sends "I" with one donor's
        // data.
        run->booRealizarPresentacionCertificado(DatosCertificado(seleccion), QStringLiteral("C"), recargar);
    });
}

}  // namespace donors
