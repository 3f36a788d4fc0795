/*
 * Builds the declarant's entry window and moves its option buttons to and from the record; text
 * boxes, buttons and the saving sequence come from VentanaPersona, which reaches this class
 * through the overridden methods. Form_Load makes sure that Datos holds a declarant and a
 * presenter, calculates, and then paints. Validation and storage are handed to m_Declarante, and
 * booRegistroNuevo tells it whether the record is a new one.
 */
#include "declarants/F_DECLARANTE.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "common/ctlTextBox.h"
#include "declarants/Comun.h"
#include "declarants/Emblema.h"
#include "objects/NombresObjetos.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/clsGestorPantallas.h"
#include "screens/RegistroVentanas.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/Ventanas.h"

namespace declarants {

namespace {

const QString& kObjeto = objects::kDeclarante;
constexpr double kAnchoMarco = 9360, kAltoMarco = 6660;

// Initialised at program start for its side effect: it registers the factory that creates the
// window by name.
const bool registrada =
    screens::registrarVentana(QStringLiteral("F_DECLARANTE"), [] { return std::make_unique<F_DECLARANTE>(); });

}  // namespace

F_DECLARANTE::F_DECLARANTE(QWidget* parent) : VentanaPersona(QStringLiteral("F_DECLARANTE"), kObjeto, parent) {
    setWindowTitle(QStringLiteral("Datos del Declarante_"));
    resize(screens::pixels(kAnchoMarco + 240), screens::pixels(kAltoMarco + 240));

    auto* marco = CrearMarco(this, 1, 120, 120, kAnchoMarco, kAltoMarco);
    marco->setTitle(QString());
    marco->setFlat(true);
    setMarcoCentrado(marco);

    QLabel* banda = shell::BandaTitulo(marco, kAnchoMarco);
    screens::nombrar(banda, QStringLiteral("lblTitulo"), 0);
    banda->setText(QStringLiteral("Datos del Declarante_"));
    banda->setIndent(screens::pixels(600));
    CrearEmblema(marco, 90, 30, 300, 435);

    QGroupBox* persona = CrearMarco(marco, 2, 120, 600, kAnchoMarco - 240, 2160);
    CrearBloquePersona(persona);

    QGroupBox* contacto = CrearMarco(marco, 3, 120, 2850, kAnchoMarco - 240, 1290);
    // The two options carry the control indexes 0 and 2, while the array holds them at 0 and 1.
    // The accessor opt1 and the handler below translate between the two numberings.
    m_opt1[0] = CrearOpcion(contacto, QStringLiteral("opt1"), 0, 120, 300, 4200);
    m_opt1[1] = CrearOpcion(contacto, QStringLiteral("opt1"), 2, 4440, 300, 4200);
    // Checked before the signals are connected, so this default does not run Opt1_Click and clear
    // the contact boxes.
    m_opt1[1]->setChecked(true);
    CrearEtiqueta(contacto, QStringLiteral("lbl"), 13, 120, 660, 6600);
    CrearCaja(contacto, 13, 120, 870, 6600);
    CrearEtiqueta(contacto, QStringLiteral("lbl"), 14, 6840, 660, 2160);
    CrearCaja(contacto, 14, 6840, 870, 2160);
    for (int i = 0; i < 2; ++i)
        connect(m_opt1[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            // A change of option emits toggled on both buttons, once for the one released and once
            // for the one pressed. Acting only on the checked one runs the click code once.
            if (marcada) Opt1_Click(i == 0 ? 0 : 2);
        });

    QGroupBox* declaracion = CrearMarco(marco, 4, 120, 4230, 4440, 1050);
    const double izquierdas[] = {120, 1380, 3120};
    const double anchos[] = {1200, 1680, 1260};
    for (int i = 0; i < 3; ++i) m_opt2[i] = CrearOpcion(declaracion, QStringLiteral("opt2"), i, izquierdas[i], 300, anchos[i]);
    CrearEtiqueta(declaracion, QStringLiteral("lbl"), 16, 120, 690, 4200);

    QGroupBox* representante = CrearMarco(marco, 5, 4680, 4230, kAnchoMarco - 4800, 1050);
    CrearEtiqueta(representante, QStringLiteral("lbl"), 12, 120, 300, 2400);
    CrearCaja(representante, 12, 120, 510, 2400);
    CrearEtiqueta(representante, QStringLiteral("lbl"), 15, 2640, 300, 1800);
    CrearCaja(representante, 15, 2640, 510, 1800);

    QLabel* aviso = CrearEtiqueta(marco, QStringLiteral("lblAviso"), -1, 120, 5370, kAnchoMarco - 240, 690);
    aviso->setWordWrap(true);
    aviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CrearBotonesAceptar(marco, kAnchoMarco - 2670, 6180);
}

void F_DECLARANTE::Form_Load() {
    const QString titulo = QStringLiteral("Carga de Pantalla");
    InicializarPantalla();
    booActivo = true;
    booPaso(titulo, [&] {
        // The opener's instance under "DECLARANTE" is what marks a stored record. Its NIF is the
        // key, so that control is disabled; without an instance a new one is created and
        // booRegistroNuevo is set, which later decides the focus and how the record is stored.
        if (Datos.contains(kObjeto)) {
            shell::Tessal_MAIN::HabilitarControl(kObjeto, QStringLiteral("NIF"), this, strNombre, false);
        } else {
            auto nuevo = std::make_shared<objects::InstanciaObjeto>();
            m_Declarante.booNUEVO(*nuevo);
            Datos.add(nuevo, kObjeto);
            booRegistroNuevo = true;
        }
    });
    booPaso(titulo, [&] {
        // Calcular requires the presenter in Datos, so it has to be loaded before the next step.
        // One put there by the opener is kept.
        objects::InstanciaObjetoPtr presentador;
        m_Presentador.booBAS_MEM(presentador);
        if (!Datos.contains(QStringLiteral("PRESENTADOR"))) Datos.add(presentador, QStringLiteral("PRESENTADOR"));
    });
    // Calculated before painting, so that the controls show the calculated values.
    booPaso(titulo, [&] { Calcular(Datos); });
    booPaso(titulo, [&] { MEM_PAN(Datos); });
}

void F_DECLARANTE::Form_Activate() {
    // A new record starts at the number; for a stored one that control is disabled, so the focus
    // goes to the name.
    gestorPantallas().Enfocar(kObjeto, booRegistroNuevo ? QStringLiteral("NIF") : QStringLiteral("NOMBRE"), this,
                              strNombre);
}

void F_DECLARANTE::MEM_PAN_Propio(objects::DatosObjetos& p_Datos) {
    const objects::InstanciaObjeto& d = Instancia(p_Datos);
    const QString tipo = plat::upper(strValor(d, QStringLiteral("TIPO")));
    // The comparison ignores case. A TIPO that is none of the three letters leaves the options as
    // they are.
    if (tipo == u"N") m_opt2[0]->setChecked(true);
    if (tipo == u"C") m_opt2[1]->setChecked(true);
    if (tipo == u"S") m_opt2[2]->setChecked(true);
    const QString contacto = plat::upper(strValor(d, QStringLiteral("TIPO_CONTACTO")));
    if (contacto == u"P") m_opt1[0]->setChecked(true);
    if (contacto == u"O") m_opt1[1]->setChecked(true);
}

void F_DECLARANTE::PAN_MEM_Propio(objects::InstanciaObjeto& p_Instancia) {
    // With neither of the first two options checked the result is "S", so TIPO always receives one
    // of the three letters, even when nothing is selected.
    const QString tipo = m_opt2[0]->isChecked() ? QStringLiteral("N") : m_opt2[1]->isChecked() ? QStringLiteral("C")
                                                                                              : QStringLiteral("S");
    Asignar(p_Instancia, QStringLiteral("TIPO"), tipo);
    Asignar(p_Instancia, QStringLiteral("TIPO_CONTACTO"),
            m_opt1[0]->isChecked() ? QStringLiteral("P") : QStringLiteral("O"));
    // The window has no fiscal regime of its own.
    Asignar(p_Instancia, QStringLiteral("REG_FISCAL"), int32_t(1));
}

void F_DECLARANTE::NuevoObjeto(objects::InstanciaObjeto& p_Instancia) {
    m_Declarante.booNUEVO(p_Instancia);
}

void F_DECLARANTE::Calcular(objects::DatosObjetos& p_Datos) {
    plat::trap(QStringLiteral("Calcular"), [&] {
        // The presenter is taken from the window's own Datos, whatever set is passed in; only the
        // declarant comes from p_Datos. A missing presenter raises the object-not-set error.
        m_Declarante.Calcular(requerir(Datos.item(QStringLiteral("PRESENTADOR")), "PRESENTADOR"), Instancia(p_Datos));
    });
}

// Returns true once the number has been refused and the user told. The placeholder number is
// tested first, so it gets its own message and never reaches the lookup of stored declarants.
bool F_DECLARANTE::booNifRechazado(const QString& p_strNif) {
    if (p_strNif == kNifSinIdentificar) {
        plat::msgBox(mensaje(QStringLiteral("PAN"), 70, strIdioma), plat::mb::Information, kOrveldia);
        Rechazar(0);
        return true;
    }
    if (shell::Tessal_MAIN::booExisteDeclarante(p_strNif)) {
        plat::msgBox(mensaje(QStringLiteral("CLS"), 1, strIdioma), plat::mb::Information, kOrveldia);
        Rechazar(0);
        return true;
    }
    return false;
}

void F_DECLARANTE::Opt1_Click(int p_intIndice) {
    plat::quietly([&] {
        // Painting the record also checks these options. Without this guard, loading a declarant
        // whose TIPO_CONTACTO is "O" could wipe the contact texts just shown.
        if (booCargando) return;
        if (p_intIndice == 0) {
            Refrescar();
        } else {
            // Boxes 13 and 14 are the contact boxes created beside these options; choosing the
            // second option empties them for manual entry.
            txt(13)->setText(QString());
            txt(14)->setText(QString());
        }
    });
}

bool F_DECLARANTE::booValidar(objects::DatosObjetos& p_Datos, QString& p_strPropiedad) {
    return m_Declarante.booValidar(p_Datos, p_strPropiedad, strIdioma);
}

bool F_DECLARANTE::booGrabar(objects::DatosObjetos& p_Datos) {
    return m_Declarante.booMEM_BAS(p_Datos, booRegistroNuevo, strIdioma);
}

}  // namespace declarants
