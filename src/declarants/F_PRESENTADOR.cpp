/*
 * Shows the presenter's data for editing and stores them through m_Presentador, while
 * VentanaPersona supplies the common course of loading, validating and closing that the overrides
 * here fill in. Form_Load remembers the number found in Datos, and strNifInicial and
 * booRegistroNuevo then decide whether saving treats the presenter as new. The two option buttons
 * stand for TIPO_CONTACTO, P for the first and O for the second, and choosing one also affects
 * boxes 13 and 14. MostrarModal holds its caller until the window is unloaded.
 */
#include "declarants/F_PRESENTADOR.h"

#include <QGroupBox>
#include <QRadioButton>

#include "common/ctlTextBox.h"
#include "declarants/Comun.h"
#include "declarants/VentanaHija.h"
#include "objects/NombresObjetos.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"

namespace declarants {

namespace {

const QString& kObjeto = objects::kPresentador;
constexpr double kAncho = 9600, kAlto = 5760;

const bool registrada =
    screens::registrarVentana(QStringLiteral("F_PRESENTADOR"), [] { return std::make_unique<F_PRESENTADOR>(); });

}  // namespace

F_PRESENTADOR::F_PRESENTADOR(QWidget* parent) : VentanaPersona(QStringLiteral("F_PRESENTADOR"), kObjeto, parent) {
    setWindowTitle(QStringLiteral("Datos del Presentador_"));
    setFixedSize(screens::pixels(kAncho), screens::pixels(kAlto));

    QGroupBox* persona = CrearMarco(this, 2, 120, 120, kAncho - 240, 2160);
    CrearBloquePersona(persona);

    QGroupBox* contacto = CrearMarco(this, 3, 120, 2370, kAncho - 240, 1290);
    for (int i = 0; i < 2; ++i) {
        // The options start at 120 and 4440, each 4200 wide, so 120 stays free between them.
        m_opt[i] = CrearOpcion(contacto, QStringLiteral("opt"), i, 120 + i * 4320, 300, 4200);
        // toggled is emitted by the button that goes off as well as by the one that goes on; only
        // the latter counts as a choice.
        connect(m_opt[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada) Opt_Click(i);
        });
    }
    m_opt[1]->setChecked(true);
    CrearEtiqueta(contacto, QStringLiteral("lbl"), 13, 120, 660, 6600);
    CrearCaja(contacto, 13, 120, 870, 6600);
    CrearEtiqueta(contacto, QStringLiteral("lbl"), 14, 6840, 660, 2400);
    CrearCaja(contacto, 14, 6840, 870, 2400);

    QGroupBox* representante = CrearMarco(this, 4, 120, 3750, kAncho - 240, 1050);
    CrearEtiqueta(representante, QStringLiteral("lbl"), 12, 120, 300, 6600);
    CrearCaja(representante, 12, 120, 510, 6600);
    CrearEtiqueta(representante, QStringLiteral("lbl"), 15, 6840, 300, 2400);
    CrearCaja(representante, 15, 6840, 510, 2400);

    CrearBotonesAceptar(this, kAncho - 2790, 5010);
}

void F_PRESENTADOR::MostrarModal() {
    // The flags are set before show() because changing them hides a visible window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    show();
    shell::CentrarEnPantalla(this);
    // EsperarDescarga returns at once while booActivo is false, and Form_Load is what sets it, so
    // the window must have loaded before this wait.
    EsperarDescarga(this);
}

// The number is read before Calcular works on the instance, and MEM_PAN comes last so that the
// screen shows what Calcular left there.
void F_PRESENTADOR::Form_Load() {
    const QString titulo = QStringLiteral("Carga de Pantalla");
    InicializarPantalla();
    booActivo = true;
    booPaso(titulo, [&] {
        const QString nif = strValor(Instancia(Datos), QStringLiteral("NIF"));
        // A number of blanks alone counts as none: the presenter is new and strNifInicial stays
        // empty.
        if (!plat::trimBlanks(nif).isEmpty())
            strNifInicial = nif;
        else
            booRegistroNuevo = true;
    });
    booPaso(titulo, [&] { Calcular(Datos); });
    booPaso(titulo, [&] { MEM_PAN(Datos); });
}

void F_PRESENTADOR::Form_Activate() {
    gestorPantallas().Enfocar(kObjeto, QStringLiteral("NIF"), this, strNombre);
}

// Lower case is accepted, and a value other than P or O leaves the options as they were, which in
// a fresh window means the second one.
void F_PRESENTADOR::MEM_PAN_Propio(objects::DatosObjetos& p_Datos) {
    const QString contacto = plat::upper(strValor(Instancia(p_Datos), QStringLiteral("TIPO_CONTACTO")));
    if (contacto == u"P") m_opt[0]->setChecked(true);
    if (contacto == u"O") m_opt[1]->setChecked(true);
}

void F_PRESENTADOR::PAN_MEM_Propio(objects::InstanciaObjeto& p_Instancia) {
    Asignar(p_Instancia, QStringLiteral("TIPO_CONTACTO"), m_opt[0]->isChecked() ? QStringLiteral("P") : QStringLiteral("O"));
    // The code is not entered by the user: it is always the object's own name, and
    // EnfocarPropiedad therefore ignores a finding on it.
    Asignar(p_Instancia, QStringLiteral("COD_PRESENTADOR"), kObjeto);
}

void F_PRESENTADOR::NuevoObjeto(objects::InstanciaObjeto& p_Instancia) {
    m_Presentador.booNUEVO(p_Instancia);
}

void F_PRESENTADOR::Calcular(objects::DatosObjetos& p_Datos) {
    plat::trap(QStringLiteral("Calcular"), [&] { m_Presentador.Calcular(Instancia(p_Datos), strIdioma); });
}

// True tells the caller that the number was refused. Only the exact value kNifSinIdentificar is
// refused here; other errors are left to booValidar.
bool F_PRESENTADOR::booNifRechazado(const QString& p_strNif) {
    if (p_strNif != kNifSinIdentificar) return false;
    plat::msgBox(mensaje(QStringLiteral("PAN"), 71, strIdioma), plat::mb::Information, kOrveldia);
    Rechazar(0, strNifInicial);
    return true;
}

void F_PRESENTADOR::Opt_Click(int p_intIndice) {
    plat::quietly([&] {
        // MEM_PAN_Propio checks the options too, and without this test loading a presenter could
        // empty the boxes as if the user had chosen.
        if (booCargando) return;
        if (p_intIndice == 0)
            Refrescar();
        else
            txt(13)->setText(QString());
        txt(14)->setText(QString());
    });
}

// An existing presenter whose number was changed is stored as a new one, since booGrabar passes
// this flag to booMEM_BAS.
void F_PRESENTADOR::AntesDeValidar(objects::DatosObjetos& p_Datos) {
    // Once set, it stays set while the window lives.
    if (strValor(Instancia(p_Datos), QStringLiteral("NIF")) != strNifInicial) booRegistroNuevo = true;
}

bool F_PRESENTADOR::booValidar(objects::DatosObjetos& p_Datos, QString& p_strPropiedad) {
    return m_Presentador.booValidar(p_Datos, p_strPropiedad, strIdioma);
}

bool F_PRESENTADOR::booGrabar(objects::DatosObjetos& p_Datos) {
    return m_Presentador.booMEM_BAS(p_Datos, booRegistroNuevo, strIdioma);
}

void F_PRESENTADOR::EnfocarPropiedad(const QString& p_strPropiedad) {
    if (plat::upper(plat::trimBlanks(p_strPropiedad)) == u"COD_PRESENTADOR") return;
    VentanaPersona::EnfocarPropiedad(p_strPropiedad);
}

void F_PRESENTADOR::AlCerrarPorBoton() {
    requerir(shell::gobjGestorRed, "gobjGestorRed").Desbloquear(kObjeto, QString());
}

// Closing by the close box stores nothing and, like Cancel, gives the
// presenter's lock back.
void F_PRESENTADOR::AlCerrarDesdeFuera() {
    AlCerrarPorBoton();
}

}  // namespace declarants
