/*
 * Runs the list of declarants and the actions on the selected one. Form_Load configures the grid
 * and fills it last; after that cmd_Click is the single entry for the buttons, checking the
 * selection and taking the record lock before it passes the number to the method for the action.
 * Those methods load the record through m_Declarante, do their work, reload the list where the
 * data may have changed and select the row again by its number. Editing blocks in the method until
 * the child window has been unloaded, so the code after the wait can read its result.
 */
#include "declarants/F_DECLARANTE_LISTA.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QThread>

#include "declarants/Comun.h"
#include "declarants/F_DECLARANTE.h"
#include "declarants/F_NIF.h"
#include "declarants/RegistroPersona.h"
#include "declarants/VentanaHija.h"
#include "declarants/clsModNifPrivada.h"
#include "list_control/ctrlLista.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "screens/clsGestorPantallas.h"
#include "shell/AccesoExclusivo.h"
#include "shell/Mdi.h"
#include "shell/Programa.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace declarants {

namespace {

// The same name serves as the key in Datos, the name of the lock and the table given to the number
// dialog.
const QString& kObjeto = objects::kDeclarante;
const QString kTitulo = QStringLiteral("Lista de Declarantes");
constexpr double kAnchoMarco = 11400, kAltoMarco = 6600;

const bool registrada = screens::registrarVentana(QStringLiteral("F_DECLARANTE_LISTA"),
                                                  [] { return std::make_unique<F_DECLARANTE_LISTA>(); });

}  // namespace

F_DECLARANTE_LISTA::F_DECLARANTE_LISTA(QWidget* parent)
    : VentanaLista(QStringLiteral("F_DECLARANTE_LISTA"), kAnchoMarco, kAltoMarco,
                   QStringLiteral("Lista de Declarantes_"), parent) {
    lblDat0 = new QLabel(QStringLiteral("lblDat_"), Fra0);
    screens::nombrar(lblDat0, QStringLiteral("lblDat"), 0);
    screens::colocar(lblDat0, 120, 600, 9720, 255);

    grdDeclarantes = new list_control::ctrlLista(Fra0);
    screens::nombrar(grdDeclarantes, QStringLiteral("grdDeclarantes"));
    screens::colocar(grdDeclarantes, 120, 960, 9720, 5520);

    const char* captions[] = {"&Nuevo_", "&Modificar_", "&Borrar_", "&Otras Opciones_", "&Salir_", "Modificar &Nif_",
                              "&Donantes_"};
    // From the top: new, modify, delete, number change, donors, other options; exit at the foot.
    const double tops[] = {960, 1440, 1920, 3360, 6105, 2400, 2880};
    // The index, not the place on screen, is what cmd_Click switches on. Index 3, other options,
    // stands at 3360, below index 6, donors, at 2880. A reordering of the captions must therefore
    // be matched in tops, in cmd_Click and in the dependent controls of Form_Load.
    for (int i = 0; i < 7; ++i) {
        m_cmd[i] = new QPushButton(QString::fromUtf8(captions[i]), Fra0);
        screens::nombrar(m_cmd[i], QStringLiteral("cmd"), i);
        screens::colocar(m_cmd[i], 9960, tops[i], 1320, 375);
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }

    m_mnuOtrasOpciones = new QMenu(this);
    screens::nombrar(m_mnuOtrasOpciones->menuAction(), QStringLiteral("mnuOtrasOpciones"));
    const char* documentos[] = {"&Escrito Rectificación_", "&Contestación a Requerimiento_", "&Recurso de Reposición_"};
    for (int i = 0; i < 3; ++i) {
        m_mnuDocAdjuntos[i] = m_mnuOtrasOpciones->addAction(QString::fromUtf8(documentos[i]));
        // The entries are numbered from 1 in their names, in the click handler and in the public
        // accessor, but from 0 in the array.
        screens::nombrar(m_mnuDocAdjuntos[i], QStringLiteral("mnuDocAdjuntos"), i + 1);
        connect(m_mnuDocAdjuntos[i], &QAction::triggered, this, [this, i] { mnuDocAdjuntos_Click(i + 1); });
    }
    // The first entry is created but hidden, which keeps the numbers 2 and 3 for the other two.
    // mnuDocAdjuntos_Click has no document for number 1 and returns without showing anything.
    m_mnuDocAdjuntos[0]->setVisible(false);
    addAction(m_mnuOtrasOpciones->menuAction());
    for (QAction* a : m_mnuDocAdjuntos) addAction(a);

    // The callback handed to the list base starts a modification, through the same checks and lock
    // as the button.
    PonerLista(grdDeclarantes, m_cmd[0], [this] { cmd_Click(1); });
    // Set at the moment of printing rather than at construction, so the titles carry the captions
    // that Form_Load has put in the labels for the language.
    connect(grdDeclarantes, &list_control::ctrlLista::BeforePrint, this, [this] {
        grdDeclarantes->TipoImpresion = 1;
        grdDeclarantes->strTituloImpresion = lblTitulo0->text();
        grdDeclarantes->strSubTituloImpresion = lblDat0->text();
        grdDeclarantes->intTamañoFuenteImpresion = 9;
        grdDeclarantes->strTituloModelo = QStringLiteral("182");
    });
}

F_DECLARANTE_LISTA::~F_DECLARANTE_LISTA() = default;

void F_DECLARANTE_LISTA::Form_Load() {
    const QString titulo = QStringLiteral("Carga Formulario");
    // Every step is trapped on its own, under the same title, so that each is a separate unit of
    // failure.
    auto paso = [&](const std::function<void()>& f) { plat::trap(titulo, f); };
    paso([&] { shell::CaptionsDePantalla(&gestorPantallas(), this, QStringLiteral("F_DECLARANTE_LISTA"), strIdioma, false); });
    paso([&] { EnlazarLista(strIdioma); });
    paso([&] { grdDeclarantes->ConfigurarLista(QStringLiteral("LST01_ITEM")); });
    paso([&] {
        // New (0) and exit (4) are left out because they need no selected row.
        for (int n : {1, 2, 5, 3}) grdDeclarantes->AddControlDependiente(QStringLiteral("CMD"), int16_t(n));
        // The donor list belongs to the donors' subsystem: without it the
        // button stays off.
        if (shell::proveedores().listaDonantes)
            grdDeclarantes->AddControlDependiente(QStringLiteral("CMD"), 6);
        else
            m_cmd[6]->setEnabled(false);
    });
    paso([&] { grdDeclarantes->setFicheroINI(shell::strFicheroINIPrograma()); });
    paso([&] { grdDeclarantes->booEstablecerOrden(QStringLiteral("C020_NOMBRE"), nullptr, QStringLiteral("ASC")); });
    paso([&] {
        grdDeclarantes->setVisibleNReg(true);
        grdDeclarantes->setVisibleSel(false);
        QCoreApplication::processEvents();
    });
    paso([&] { grdDeclarantes->setStrNumRegistros(mensaje(QStringLiteral("PAN"), 61, strIdioma)); });
    paso([&] {
        // The attached documents belong to their own library; without it
        // their entries stay off.
        m_mnuDocAdjuntos[1]->setEnabled(bool(shell::proveedores().requerimiento));
        m_mnuDocAdjuntos[2]->setEnabled(bool(shell::proveedores().recurso));
    });
    // Filled last, once the layout, order and INI file have been given to the grid.
    paso([&] { Recargar(); });
    m_booPrimeraActivacion = true;
}

void F_DECLARANTE_LISTA::Form_Activate() {
    if (!m_booPrimeraActivacion) return;
    m_booPrimeraActivacion = false;
    // Only an opener that has set booSeleccionar gets a row positioned, and only at the first
    // activation; later ones must not move the user's selection.
    if (!booSeleccionar) return;
    plat::quietly([&] {
        QCoreApplication::processEvents();
        QThread::msleep(100);
        Posicionar(strNif);
    });
}

// The argument is written only on success. An empty list, no selected element, an empty element or
// one without the C010_NIF field all count as no selection, and the caller's text stays as it was.
bool F_DECLARANTE_LISTA::booSeleccionado(QString& p_strNif) const {
    const list_control::ElementoListaPtr elemento = grdDeclarantes->colElementoSeleccionado();
    if (grdDeclarantes->lngNumRegistros() < 1 || !elemento || elemento->isEmpty()) return false;
    const QString* nif = elemento->find(QStringLiteral("C010_NIF"));
    if (!nif) return false;
    p_strNif = *nif;
    return true;
}

bool F_DECLARANTE_LISTA::booSeleccionVigente() {
    return grdDeclarantes->booSeleccionVigente(mensaje(QStringLiteral("PAN"), 100, strIdioma), kOrveldia);
}

void F_DECLARANTE_LISTA::Posicionar(const QString& p_strNif) {
    // The list is positioned by a set of key fields, not by a row number, so the row is found
    // again after a reload has changed the order. The list itself prepares the set, and then the
    // number is filled in.
    auto coleccion = std::make_shared<list_control::ElementoLista>();
    grdDeclarantes->InicializarColeccionSeleccion(*coleccion);
    list_control::ctrlLista::ModificarCampoElementoSel(*coleccion, QStringLiteral("C010_NIF"), p_strNif);
    grdDeclarantes->Posicionar(coleccion);
}

void F_DECLARANTE_LISTA::DesbloquearDeclarantes() {
    plat::quietly([&] { requerir(shell::gobjGestorRed, "gobjGestorRed").Desbloquear(kObjeto, QString()); });
}

void F_DECLARANTE_LISTA::cmd_Click(int p_intIndice) {
    if (p_intIndice == 4) {
        CerrarHija(this);
        return;
    }
    QString nif;
    // New is the only action here without a selected declarant; nif then stays empty, and Editar
    // takes that as a new record.
    if (p_intIndice != 0 && !booSeleccionado(nif)) return;
    // Index 3 is let through because opening the menu uses no record; mnuDocAdjuntos_Click makes
    // the same check when an entry is chosen.
    if (p_intIndice != 0 && p_intIndice != 3 && !booSeleccionVigente()) return;
    // Modify, delete and donors lock the record itself. The change of number (5) is absent because
    // it runs under exclusive access instead.
    if (p_intIndice == 1 || p_intIndice == 2 || p_intIndice == 6) {
        // Starts as false, so a lock request that fails with an error is handled like one that is
        // refused: the user is told and nothing is opened.
        bool bloqueado = false;
        plat::trap(kTitulo, [&] { bloqueado = requerir(shell::gobjGestorRed, "gobjGestorRed").booBloquear(kObjeto, nif); });
        if (!bloqueado) {
            plat::msgBox(mensaje(QStringLiteral("PAN"), 8, strIdioma), plat::mb::Information, kOrveldia);
            return;
        }
    }
    switch (p_intIndice) {
        case 0:
        case 1:
            Editar(nif);
            break;
        case 2:
            Borrar(nif);
            break;
        case 3:
            plat::trap(kTitulo, [&] { m_mnuOtrasOpciones->exec(QCursor::pos()); });
            DesbloquearDeclarantes();
            break;
        case 5:
            ModificarNif(nif);
            break;
        case 6:
            Donantes(nif);
            break;
        default:
            break;
    }
}

// An empty number means a new declarant; otherwise the stored one is loaded and handed to the
// window.
void F_DECLARANTE_LISTA::Editar(const QString& p_strNif) {
    QString nif = p_strNif;
    bool aceptado = false;
    plat::trap(kTitulo, [&] {
        auto* ventana = new F_DECLARANTE;
        ventana->strIdioma = strIdioma;
        if (!nif.isEmpty()) {
            objects::InstanciaObjetoPtr declarante;
            m_Declarante.booBAS_MEM(declarante, nif);
            // Must be in Datos before the window is shown: Form_Load takes its absence to mean a
            // new record.
            ventana->Datos.add(declarante, kObjeto);
        }
        m_Edicion = ventana;
        MostrarHija(ventana, false, false);
        // Emitted between showing and waiting, the only point at which a listener can reach the
        // open window, since the next call does not return until it has been unloaded.
        emit EdicionAbierta(ventana);
        EsperarDescarga(ventana);
        // The number is read back from what was saved. A new declarant had none at the start, and
        // Posicionar below needs it to select the new row.
        if (ventana->DatosGrabados)
            nif = persona::strValor(kObjeto, QStringLiteral("NIF"), *ventana->DatosGrabados->item(kObjeto));
        aceptado = ventana->booAceptar;
        m_Edicion = nullptr;
        // The window is released only after its results have been copied out; m_Edicion is cleared
        // first so that VentanaEdicion does not hand out a dead pointer.
        LiberarHija(ventana);
    });
    if (aceptado) {
        Recargar();
        Posicionar(nif);
    }
    DesbloquearDeclarantes();
}

void F_DECLARANTE_LISTA::Borrar(const QString& p_strNif) {
    plat::trap(kTitulo, [&] {
        // Donors go with their declarant: a count that cannot be read is not
        // taken for none, and the question warns of them.
        storage::FilasDatos cuenta;
        const bool contado = bdEscritura().booRecuperarDatosSQL(
            QStringLiteral("SELECT COUNT(NIF) FROM DONANTE WHERE NIF_DEC = ") + strLiteral(p_strNif), cuenta, false);
        // Rows and columns count from 1, so this is the single figure of the COUNT. "0" leads to
        // message 1; "3", an empty result or a failed query leads to message 4.
        const bool sinDonantes = contado && !cuenta.isEmpty() && cuenta.item(1)->item(1) == u"0";
        if (plat::msgBox(mensaje(QStringLiteral("PAN"), sinDonantes ? 1 : 4, strIdioma),
                         plat::mb::YesNo | plat::mb::Question, mensaje(QStringLiteral("PAN"), 5, strIdioma)) ==
            plat::mb::Yes) {
            // The record is loaded only after the user has agreed, and the deletion works on the
            // loaded instance.
            objects::InstanciaObjetoPtr declarante;
            m_Declarante.booBAS_MEM(declarante, p_strNif);
            m_Declarante.booELIMINAR(declarante, strIdioma);
            Recargar();
            // The deleted number no longer exists, so the list is positioned on whatever element
            // it reports as selected after the reload.
            grdDeclarantes->Posicionar(grdDeclarantes->colElementoSeleccionado());
        }
    });
    DesbloquearDeclarantes();
}

// The number is changed in a dialog owned by clsModNifPrivada. Everything the dialog needs,
// including the forbidden numbers, must be set before cambio.ModificarNif() runs, and its result
// is read before cambio goes out of scope.
void F_DECLARANTE_LISTA::ModificarNif(const QString& p_strNif) {
    QString nif = p_strNif;
    bool sinCambio = false;
    plat::trap(kTitulo, [&] {
        const bool exclusivo = shell::booConAccesoExclusivo(kOrveldia, strIdioma, false, [&] {
            clsModNifPrivada cambio;
            F_NIF& dialogo = *cambio.frmNif;
            dialogo.strNif = nif;
            dialogo.strIdioma = strIdioma;
            dialogo.strMensajeDup = mensaje(QStringLiteral("CLS"), 1, strIdioma);
            dialogo.strTabla = kObjeto;
            dialogo.strCampo = QStringLiteral("NIF");
            dialogo.strMensajeProhibido = mensaje(QStringLiteral("CLS"), 7, strIdioma);
            // A declarant may not take the number of one of its own donors.
            storage::FilasDatos donantes;
            // The first column of each row is the donor's number. Each one is added to the
            // dialog's list, which goes with the message set just above.
            m_Declarante.booObtenerDonantes(nif, donantes);
            for (const storage::FilaDatosPtr& fila : donantes) dialogo.booAgregarNif(fila->item(1));
            cambio.ModificarNif();
            // After a change nif holds the new number, so the reload below looks for the row under
            // that and not under the one it had.
            if (dialogo.booModificado)
                nif = dialogo.strNif;
            else
                sinCambio = true;
        });
        QCoreApplication::processEvents();
        // When exclusive access is reported as not obtained, the flag is cleared and the list is
        // reloaded, even if the dialog had ended without a change.
        if (!exclusivo) sinCambio = false;
    });
    if (!sinCambio) {
        Recargar();
        Posicionar(nif);
    }
    DesbloquearDeclarantes();
}

void F_DECLARANTE_LISTA::Donantes(const QString& p_strNif) {
    // The lock stays held while the declarant's donor list is open.
    plat::trap(kTitulo, [&] {
        objects::InstanciaObjetoPtr declarante;
        m_Declarante.booBAS_MEM(declarante, p_strNif);
        // The donor list receives two instances: the declarant whose donors are shown and a fresh
        // donor made by the object manager.
        auto donante = std::make_shared<objects::InstanciaObjeto>();
        gestorObjetos().booCrearObjeto(QStringLiteral("DONANTE"), *donante);
        shell::Mdi* mdi = shell::Mdi::principal();
        if (!mdi) throw plat::err::objectNotSet(QStringLiteral("Mdi"));
        mdi->ListaDonantes(declarante, donante);
    });
    CerrarHija(this);
}

// Fills an attached document with the identity of the selected declarant and shows it. The
// document comes from a factory that another library may have registered, so the method returns
// quietly when there is none for the entry.
void F_DECLARANTE_LISTA::mnuDocAdjuntos_Click(int p_intIndice) {
    plat::trap(QStringLiteral("mnuDAdjuntos"), [&] {
        QString nif;
        if (!booSeleccionado(nif) || !booSeleccionVigente()) return;
        objects::InstanciaObjetoPtr declarante;
        m_Declarante.booBAS_MEM(declarante, nif);
        auto texto = [&](const char* propiedad) {
            return persona::strValor(kObjeto, QString::fromLatin1(propiedad), *declarante);
        };
        // Numeric properties are fetched as integers. A house number of 0 stands for none and is
        // passed on as an empty text, while 12 becomes "12".
        int32_t numero = 0;
        gestorObjetos().RecuperarValor(kObjeto, QStringLiteral("NUMERO"), numero, *declarante);
        int32_t provincia = 0;
        gestorObjetos().RecuperarValor(kObjeto, QStringLiteral("PROVINCIA_COD"), provincia, *declarante);

        const shell::Proveedores& p = shell::proveedores();
        std::unique_ptr<shell::IDocumentoAnexo> documento;
        if (p_intIndice == 2 && p.requerimiento) documento = p.requerimiento();
        if (p_intIndice == 3 && p.recurso) documento = p.recurso();
        if (!documento) return;
        documento->colConceptos.add(mensaje(QStringLiteral("PAN"), 62, strIdioma));
        // Pairs each field key of the document with its value. The street joins two properties:
        // "CL" and "MAYOR" give "CL MAYOR", and the trim removes the blank left over when SIGLAS
        // is empty.
        const struct {
            const char* clave;
            QString valor;
        } identidad[] = {
            {"NIF", nif},
            {"NOM", texto("NOMBRE")},
            {"CPO", texto("CP")},
            {"VIA", plat::trimBlanks(texto("SIGLAS") + QLatin1Char(' ') + texto("VIA"))},
            {"MUN", texto("MUNICIPIO")},
            {"ESC", texto("ESCALERA")},
            {"PTA", texto("MANO")},
            {"NUM", numero == 0 ? QString() : QString::number(numero)},
            {"PISO", texto("PISO")},
            {"PRO", shell::Tessal_MAIN::strNombreProvincia(QStringLiteral("PROVINCIAS"), provincia, texto("PROVINCIA"), strIdioma)},
        };
        for (const auto& campo : identidad) documento->AsignarCampo(false, QString::fromLatin1(campo.clave), campo.valor);
        // The flag separates two sets of fields that share keys: NOM is sent with false for the
        // declarant and with true for the representative.
        documento->AsignarCampo(true, QStringLiteral("NOM"), texto("NOMBRE_REP"));
        // Of the two documents that can get this far, only number 2 is given this text.
        if (p_intIndice != 3) documento->strOrgano = mensaje(QStringLiteral("PAN"), 63, strIdioma);
        documento->Mostrar(strIdioma, QStringLiteral("182"), shell::booVersionPruebas());
    });
}

}  // namespace declarants
