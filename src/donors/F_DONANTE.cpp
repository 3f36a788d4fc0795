/*
 * Lays out the entry window of one donor and carries its fields between the controls and in-memory
 * instances. Form_Load completes Datos, calculates the donor, sets which controls are enabled and
 * then shows the values. In the other direction PAN_MEM builds a new donor in whatever collection
 * it is given, so the revocation check and the certificate can work on what is on screen while the
 * donor in Datos stays as it was. Check boxes report each change of state to the click handlers,
 * and booCargando keeps those handlers from refreshing during a load. Validation and storage go
 * through objDonante.
 */
#include "donors/F_DONANTE.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "common/FuncConversionYColecciones.h"
#include "common/ctlTextBox.h"
#include "declarants/Comun.h"
#include "declarants/Emblema.h"
#include "declarants/RegistroPersona.h"
#include "declvalidation/clsGesVal182.h"
#include "dialogs/Iconos.h"
#include "donors/PresentacionCertificado.h"
#include "objects/NombresObjetos.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "screens/clsGestorPantallas.h"
#include "screens/clsInterfazPantalla.h"
#include "shell/Tessal_MAIN_Pantallas.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"

namespace donors {

namespace {

namespace M = shell::Tessal_MAIN;
namespace conv = common::FuncConversionYColecciones;
using declarants::gestorObjetos;
using declarants::gestorPantallas;
using declarants::kNifSinIdentificar;
using declarants::kOrveldia;
using declarants::mensaje;
using declarants::requerir;

const QString kPantalla = QStringLiteral("F_DONANTE");
// Bound by reference, so start-up does not depend on whether these strings have been built yet.
const QString& kObjeto = objects::kDonante;
const QString& kDeclarante = objects::kDeclarante;
// Layout units that screens::pixels converts. The widths nest with a margin of 120 on both sides:
// 9045 + 240 = 9285 for the outer frame, and 9285 + 240 = 9525 for the window.
constexpr double kAncho = 9525, kAlto = 6570;
constexpr double kAnchoMarco = 9285, kAnchoCampos = 9045;

// The initialiser runs at program start for its side effect, and the lambda builds a fresh window
// per call. It must stay below kPantalla, because objects at namespace scope are initialised in
// the order they are written.
const bool registrada = screens::registrarVentana(kPantalla, [] { return std::make_unique<F_DONANTE>(); });

// A whole number as a user would type it; nothing for any other text.
bool booLeerEntero(const QString& p_strTexto, int32_t& p_lngValor) {
    // Nine digits at most keep the value inside int32_t, so toInt cannot overflow: "999999999"
    // passes, while a tenth digit makes the text be refused and p_lngValor keep its old value.
    static const QRegularExpression entero(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString t = plat::trimBlanks(p_strTexto);
    if (!entero.match(t).hasMatch()) return false;
    p_lngValor = t.toInt();
    return true;
}

// An amount as the screen shows it ("1.234,56"); nothing for a text without digits.
bool booLeerImporte(const QString& p_strTexto, plat::Amount& p_curValor) {
    // This pattern alone would accept an empty text, "," or "+", hence the separate search for a
    // digit below. On refusal p_curValor is left untouched, which Chk_Click and Txt_Change rely on
    // to keep a remembered amount.
    static const QRegularExpression importe(QStringLiteral("^[+-]?[0-9.]*,?[0-9]*$"));
    const QString t = plat::trimBlanks(p_strTexto);
    if (!t.contains(QRegularExpression(QStringLiteral("[0-9]"))) || !importe.match(t).hasMatch()) return false;
    p_curValor = conv::curCurrencyPAN_MEM(t, 2);
    return true;
}

// Counterpart of booLeerImporte: Chk_Click writes a remembered amount with this and reads the box
// back with the other, so both have to keep to two decimals.
QString strImporte(plat::Amount p_curValor) {
    return conv::strCurrencyMEM_PAN(p_curValor, true, 2, false);
}

}  // namespace

F_DONANTE::F_DONANTE(QWidget* parent) : VentanaPersona(kPantalla, kObjeto, parent) {
    setWindowTitle(QStringLiteral("Datos del Donante_"));
    resize(screens::pixels(kAncho), screens::pixels(kAlto));

    QGroupBox* exterior = CrearMarco(this, 1, 120, 60, kAnchoMarco, 6270);
    exterior->setTitle(QString());
    exterior->setFlat(true);
    setMarcoCentrado(exterior);

    QLabel* banda = shell::BandaTitulo(exterior, kAnchoMarco);
    screens::nombrar(banda, QStringLiteral("lblTitulo"), 0);
    banda->setText(QStringLiteral("Datos del Donante_"));
    banda->setIndent(screens::pixels(600));
    declarants::CrearEmblema(exterior, 90, 30, 300, 435);

    QGroupBox* campos = CrearMarco(exterior, 0, 120, 600, kAnchoCampos, 5040);
    campos->setTitle(QString());

    auto* cabecera = new QGroupBox(campos);
    screens::nombrar(cabecera, QStringLiteral("Frame1"));
    screens::colocar(cabecera, 120, 120, kAnchoCampos - 240, 480);
    // The third label takes what is left of the header: 9045 - 3360 = 5685 wide from 3000 ends at
    // 8685, which is 120 short of the header's 8805.
    const double izquierdas[] = {120, 1560, 3000};
    const double anchos[] = {1320, 1320, kAnchoCampos - 3360};
    for (int i = 0; i < 3; ++i) {
        m_lblDat[i] = CrearEtiqueta(cabecera, QStringLiteral("lblDat"), i, izquierdas[i], 180, anchos[i], 210);
        m_lblDat[i]->setFont(plat::windowFont(plat::kApplicationFontName, 8.25, true));
    }
    m_lblDat[0]->setText(QStringLiteral("Declarante_"));

    // Number with the minor mark; the name boxes of a donor and of a minor share one place.
    CrearEtiqueta(campos, QStringLiteral("lbl"), 0, 120, 720, 1320);
    CrearCaja(campos, 0, 120, 930, 1320);
    m_chk[0] = CrearCheck(campos, QStringLiteral("chk"), 0,
                          QStringLiteral("Marque esta casilla si el donante es menor de edad y carece de NIF_"), 1560,
                          810, kAnchoCampos - 1680, 435);
    CrearEtiqueta(campos, QStringLiteral("lbl"), 1, 120, 1320, kAnchoCampos - 240);
    CrearCaja(campos, 1, 120, 1530, kAnchoCampos - 240)->setProperty("Tag", QStringLiteral("NOMBRE"));
    CrearCaja(campos, 2, 120, 1530, kAnchoCampos - 240)->setProperty("Tag", QStringLiteral("NOMBRE"));
    // The minor mark starts unchecked, so the donor's own name box is the one in view;
    // Chk_Click(0) and Form_Activate swap the two later.
    txt(2)->hide();

    CrearEtiqueta(campos, QStringLiteral("lbl"), 2, 120, 1920, 4200);
    CrearCaja(campos, 3, 120, 2130, 3960);
    CrearBoton(campos, QStringLiteral("cmdL"), 0, QStringLiteral("..."), 4110, 2130, 285, 285);
    CrearEtiqueta(campos, QStringLiteral("lbl"), 7, 4560, 1920, 4365);
    CrearCaja(campos, 5, 4560, 2130, 600);
    CrearBoton(campos, QStringLiteral("cmdL"), 1, QStringLiteral("..."), 5190, 2130, 285, 285);

    m_Line1[0] = CrearLinea(campos, 0, 2550, kAnchoCampos - 240);
    CrearEtiqueta(campos, QStringLiteral("lbl"), 3, 120, 2610, 4200)->setProperty("Tag", QStringLiteral("REG_FISCAL"));
    // Index 0 gets the caption with "no " at 2820 and index 1 the one without it at 3300. PAN_MEM
    // and MEM_PAN_Propio translate these indexes to CLAVE "A" and "B", so the order must not
    // change.
    for (int i = 0; i < 2; ++i) {
        m_chkDonacion[i] = CrearCheck(campos, QStringLiteral("chkDonacion"), i,
                                      QStringLiteral("Donativos %1incluidos en las actividades prioritarias_")
                                          .arg(i == 0 ? QStringLiteral("no ") : QString()),
                                      120, 2820 + i * 480, kAnchoCampos - 240, 435);
        m_chkDonacion[i]->setProperty("Tag", QStringLiteral("REG_FISCAL"));
    }

    m_Line1[1] = CrearLinea(campos, 1, 3810, kAnchoCampos - 240);
    m_chk[1] = CrearCheck(campos, QStringLiteral("chk"), 1,
                          QStringLiteral("Marque esta casilla si la donación es en especie_"), 120, 3930, 4800, 255);
    CrearEtiqueta(campos, QStringLiteral("lbl"), 6, 5040, 3960, 2280)->setProperty("Tag", QStringLiteral("EN_ESPECIE"));
    CrearCaja(campos, 7, 7440, 3915, 1485)->setProperty("Tag", QStringLiteral("EN_ESPECIE"));

    m_Line1[2] = CrearLinea(campos, 2, 4320, kAnchoCampos - 240);
    m_chk[2] = CrearCheck(campos, QStringLiteral("chk"), 2,
                          QStringLiteral("Marque esta casilla si la donación es revocada_"), 120, 4440, 4800, 255);
    m_chk[2]->setProperty("Tag", QStringLiteral("REG_FISCAL"));
    CrearEtiqueta(campos, QStringLiteral("lbl"), 4, 5040, 4470, 2880)
        ->setProperty("Tag", QStringLiteral("REVOCACION, REG_FISCAL"));
    // The tag carries two names, which places the year box under the revocation rule and the
    // fiscal regime rule at once.
    CrearCaja(campos, 4, 8040, 4425, 885)->setProperty("Tag", QStringLiteral("REVOCACION, REG_FISCAL"));
    m_Line1[3] = CrearLinea(campos, 3, 4830, kAnchoCampos - 240);
    for (int i : {2, 3}) m_Line1[i]->setProperty("Tag", QStringLiteral("REG_FISCAL"));

    // The certificate of this donor, with its label; accept and cancel at the right.
    QPushButton* certificado = CrearBoton(exterior, QStringLiteral("cmd"), 2, QString(), 120, 5715, 480, 480);
    certificado->setIcon(dialogs::iconoImpresora());
    certificado->setIconSize(QSize(screens::pixels(360), screens::pixels(360)));
    m_lblDat[3] = CrearEtiqueta(exterior, QStringLiteral("lblDat"), 3, 660, 5865, 3600);
    m_lblDat[3]->setText(QStringLiteral("Imprimir Certificado_"));
    CrearBotonesAceptar(exterior, kAnchoMarco - 2670, 5760);
    // Has to come last: it reaches for button 2 and m_lblDat[3], and both exist only from this
    // point on.
    HabilitarCertificado(true);
}

// Searches by control name and index instead of keeping pointers, and gives null when the control
// found is not a QLabel. The const_cast is there because the search is handed a non-const window.
QLabel* F_DONANTE::lbl(int p_intIndice) const {
    return qobject_cast<QLabel*>(screens::buscarControl(const_cast<F_DONANTE*>(this), QStringLiteral("lbl"), p_intIndice));
}

// One connection serves both check box groups and tells them apart by name, so a box named other
// than "chk" ends up in ChkDonacion_Click. Qt emits stateChanged only on a real change: setting a
// box to the state it already has runs no handler.
QCheckBox* F_DONANTE::CrearCheck(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice,
                                 const QString& p_strCaption, double l, double t, double w, double h) {
    auto* caja = new QCheckBox(p_strCaption, p_Padre);
    screens::nombrar(caja, p_strNombre, p_intIndice);
    screens::colocar(caja, l, t, w, h);
    // A state set by code runs the click handling too, as a user's click does.
    connect(caja, &QCheckBox::stateChanged, this, [this, p_strNombre, p_intIndice] {
        if (p_strNombre == u"chk")
            Chk_Click(p_intIndice);
        else
            ChkDonacion_Click(p_intIndice);
    });
    return caja;
}

QFrame* F_DONANTE::CrearLinea(QWidget* p_Padre, int p_intIndice, double t, double w) {
    auto* linea = new QFrame(p_Padre);
    screens::nombrar(linea, QStringLiteral("Line1"), p_intIndice);
    screens::colocar(linea, 120, t, w, 15);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Plain);
    return linea;
}

void F_DONANTE::HabilitarCertificado(bool p_booHabilitar) {
    // Without the certificate run of the program there is nothing to start.
    const bool e = p_booHabilitar && bool(presentacionCertificado());
    cmd(2)->setEnabled(e);
    m_lblDat[3]->setEnabled(e);
}

int32_t F_DONANTE::lngRegimenFiscal() const {
    // Zero is the answer when the regime cannot be read.
    int32_t regimen = 0;
    plat::quietly([&] {
        gestorObjetos().RecuperarValor(kDeclarante, QStringLiteral("REG_FISCAL"), regimen,
                                       requerir(Datos.item(kDeclarante), "DECLARANTE"));
    });
    return regimen;
}

// ---- Loading ----

void F_DONANTE::Form_Load() {
    // The steps below are separate and their order matters: the donor must exist before it is
    // calculated, and the regime is read before the controls that depend on it are enabled. The
    // values go to the screen last.
    const QString titulo = QStringLiteral("Carga de Pantalla");
    InicializarPantalla();
    booActivo = true;
    booPaso(titulo, [&] {
        // An instance put there by the opener is kept; a blank donor is created only when Datos
        // has none.
        if (Datos.contains(kObjeto)) return;
        auto nuevo = std::make_shared<objects::InstanciaObjeto>();
        objDonante.booNUEVO(*nuevo);
        Datos.add(nuevo, kObjeto);
    });
    booPaso(titulo, [&] {
        const objects::InstanciaObjeto& declarante = requerir(Datos.item(kDeclarante), "DECLARANTE");
        m_lblDat[0]->setText(mensaje(QStringLiteral("GRP"), 2, strIdioma));
        m_lblDat[1]->setText(declarants::persona::strValor(kDeclarante, QStringLiteral("NIF"), declarante));
        m_lblDat[2]->setText(declarants::persona::strValor(kDeclarante, QStringLiteral("NOMBRE"), declarante));
    });
    booPaso(titulo, [&] {
        // Kept for SalirNif, which refuses this number as the donor's own.
        strNifDeclarante = declarants::persona::strValor(kDeclarante, QStringLiteral("NIF"),
                                                         requerir(Datos.item(kDeclarante), "DECLARANTE"));
    });
    booPaso(titulo, [&] {
        if (booAlta) return;
        // For a stored donor the number and the minor mark are fixed here, which is why PAN_MEM
        // takes COD_REP from Datos and not from the box in that case.
        M::HabilitarControl(kObjeto, QStringLiteral("NIF"), this, strNombre, false);
        m_chk[0]->setEnabled(false);
    });
    booPaso(titulo, [&] { Calcular(Datos); });
    const int32_t regimen = lngRegimenFiscal();
    booPaso(titulo, [&] { M::HabilitarRegFiscal(this, regimen); });
    booPaso(titulo, [&] {
        const objects::InstanciaObjeto& d = Instancia(Datos);
        // Trimming and upper case make "x" or " X " count as marked; any other text leaves the
        // donation as not in kind.
        M::HabilitarEnEspecie(this, plat::upper(plat::trimBlanks(strValor(d, QStringLiteral("DON_ESP")))) == u"X",
                              regimen);
    });
    booPaso(titulo, [&] {
        M::HabilitarRevocacion(this, clsDonante::booRevocada(Instancia(Datos)));
    });
    booPaso(titulo, [&] { MEM_PAN(Datos); });
}

void F_DONANTE::Form_Activate() {
    txt(1)->setVisible(!m_chk[0]->isChecked());
    // Qt's isVisible is true only when the parents are shown as well, so this line counts on the
    // window being on screen already, as it is when activated.
    txt(2)->setVisible(!txt(1)->isVisible());
    // The number box is disabled for a stored donor, so focus goes to whichever of the two name
    // boxes is in view.
    const QString propiedad = booAlta                  ? QStringLiteral("NIF")
                              : !m_chk[0]->isChecked() ? QStringLiteral("NOMBRE")
                                                       : QStringLiteral("NOMBRE_REP");
    gestorPantallas().Enfocar(kObjeto, propiedad, this, strNombre);
}

// ---- Transfers ----

declarants::VentanaPersona::CajaProvincia F_DONANTE::Provincia() const {
    // Box 3 is the province, the same index that Txt_LostFocus passes to SalirProvincia. PAN_MEM
    // checks its text against this same list, PROVINCIAS_DON.
    return {3, QStringLiteral("COD_PRO"), QStringLiteral("PROVINCIAS_DON")};
}

void F_DONANTE::MEM_PAN_Propio(objects::DatosObjetos& p_Datos) {
    const objects::InstanciaObjeto& d = Instancia(p_Datos);
    QString codRep = strValor(d, QStringLiteral("COD_REP"));
    // A text comparison that folds higher codes into the one mark: "2" and "10" both sort after
    // "1" and become "1", while "0" and an empty code stay below it and leave the box unchecked.
    if (codRep > u"1") codRep = QStringLiteral("1");
    m_chk[0]->setChecked(codRep == u"1");
    m_chk[1]->setChecked(plat::upper(strValor(d, QStringLiteral("DON_ESP"))) == u"X");
    const QString clave = plat::upper(strValor(d, QStringLiteral("CLAVE")));
    // A key other than "A" or "B" marks neither box here and leaves the pair as it stands.
    if (clave == u"A") M::MarcarCheck(M::arregloCheck(this, QStringLiteral("chkDonacion")), 0);
    if (clave == u"B") M::MarcarCheck(M::arregloCheck(this, QStringLiteral("chkDonacion")), 1);
    m_chk[2]->setChecked(plat::upper(strValor(d, QStringLiteral("REVOCACION"))) == u"X");
}

// Starts from a blank donor, not from the one in Datos, so whatever the bound controls do not
// deliver has to be assigned in the steps below. The bound controls are read first, because the
// later steps use their PROVINCIA, NIF and name.
void F_DONANTE::PAN_MEM(objects::DatosObjetos& p_Datos) {
    const QString titulo = QStringLiteral("PAN->MEM");
    auto donante = std::make_shared<objects::InstanciaObjeto>();
    booPaso(titulo, [&] {
        objDonante.booNUEVO(*donante);
        p_Datos.add(donante, kObjeto);
    });
    // The declarant's own instance, not a copy.
    booPaso(titulo, [&] { p_Datos.add(Datos.item(kDeclarante), kDeclarante); });
    booPaso(titulo, [&] { Interfaz().booPAN_MEM(this, p_Datos, gestorObjetos(), strIdioma); });
    booPaso(titulo, [&] {
        QString provincia = strValor(*donante, QStringLiteral("PROVINCIA"));
        bool encontrada = false;
        int32_t codigo = 0;
        requerir(shell::gobjGestorValidaciones, "gobjGestorValidaciones")
            .booValidarProvincia(requerir(requerir(shell::gcolListas, "gcolListas").item(QStringLiteral("PROVINCIAS_DON")),
                                          "PROVINCIAS_DON"),
                                 provincia, encontrada, strIdioma, codigo, false);
        // A province text that is not in the list gives code 0, so no code from an earlier
        // province can remain.
        Asignar(*donante, QStringLiteral("COD_PRO"), encontrada ? codigo : int32_t(0));
    });
    booPaso(titulo, [&] {
        QString codRep;
        if (booAlta) {
            const QString nif = plat::upper(strValor(*donante, QStringLiteral("NIF")));
            // The unidentified number wins over the minor mark: with it a new donor gets "0" even
            // when the box is checked. With another number a checked box gives "1" and an
            // unchecked one "0".
            codRep = nif == kNifSinIdentificar ? QStringLiteral("0")
                     : m_chk[0]->isChecked()   ? QStringLiteral("1")
                                               : QStringLiteral("0");
        } else {
            codRep = strValor(Instancia(Datos), QStringLiteral("COD_REP"));
        }
        Asignar(*donante, QStringLiteral("COD_REP"), codRep);
    });
    booPaso(titulo, [&] {
        // Only a stored donor has a code to carry over; a new one keeps what booNUEVO put there.
        if (booAlta) return;
        int32_t codigo = 0;
        gestorObjetos().RecuperarValor(kObjeto, QStringLiteral("COD_DON"), codigo, Instancia(Datos));
        Asignar(*donante, QStringLiteral("COD_DON"), codigo);
    });
    booPaso(titulo, [&] {
        Asignar(*donante, QStringLiteral("DON_ESP"), m_chk[1]->isChecked() ? QStringLiteral("X") : QString());
    });
    booPaso(titulo, [&] {
        const int32_t marcado = M::intCheckMarcado(M::arregloCheck(this, QStringLiteral("chkDonacion")));
        Asignar(*donante, QStringLiteral("CLAVE"),
                marcado == 0 ? QStringLiteral("A") : marcado == 1 ? QStringLiteral("B") : QString());
    });
    booPaso(titulo, [&] { Asignar(*donante, QStringLiteral("POR_DED"), plat::Amount()); });
    booPaso(titulo, [&] {
        Asignar(*donante, QStringLiteral("REVOCACION"), m_chk[2]->isChecked() ? QStringLiteral("X") : QString());
    });
    booPaso(titulo, [&] {
        // Depends on the COD_REP assigned above. Compared as text, "1" is after "0" and picks
        // NOMBRE_REP, while "0" or an empty code picks NOMBRE; only the picked name is formatted,
        // together with the number.
        const QString propiedad = plat::trimBlanks(strValor(*donante, QStringLiteral("COD_REP"))) > u"0"
                                      ? QStringLiteral("NOMBRE_REP")
                                      : QStringLiteral("NOMBRE");
        Asignar(*donante, propiedad,
                M::strFormatearNombre(strValor(*donante, propiedad), strValor(*donante, QStringLiteral("NIF"))));
    });
    // Runs last because it works on the finished donor, with the marks, codes and name already in
    // place.
    booPaso(titulo, [&] { Calcular(p_Datos); });
}

void F_DONANTE::NuevoObjeto(objects::InstanciaObjeto& p_Instancia) {
    objDonante.booNUEVO(p_Instancia);
}

// Works in place on the donor inside p_Datos and needs the declarant in that same collection. That
// is why PAN_MEM adds the declarant even to a scratch collection.
void F_DONANTE::Calcular(objects::DatosObjetos& p_Datos) {
    plat::trap(QStringLiteral("Calcular"), [&] {
        objDonante.Calcular(Instancia(p_Datos), requerir(p_Datos.item(kDeclarante), "DECLARANTE"));
    });
}

// ---- Boxes ----

void F_DONANTE::Txt_Change(int p_intIndice) {
    // Text set during a load is not typing: neither the base class handling nor the remembered
    // values may react to it.
    if (booCargando) return;
    VentanaPersona::Txt_Change(p_intIndice);
    plat::quietly([&] {
        // A remembered value follows the typing once a toggle made it positive.
        if (p_intIndice == 4 && lngEjercicioRecordado > 0)
            lngEjercicioRecordado = plat::roundToLong(plat::leadingNumber(txt(4)->Text()));
        // A text that booLeerImporte refuses, an emptied box included, leaves the remembered
        // amount as it was.
        if (p_intIndice == 7 && curImporteRecordado > plat::Amount()) booLeerImporte(txt(7)->Text(), curImporteRecordado);
    });
}

void F_DONANTE::Txt_LostFocus(int p_intIndice) {
    // The leave handlers go first because they may reformat or fill boxes; the refresh below then
    // works on the final texts.
    plat::quietly([&] {
        if (p_intIndice == 3) SalirProvincia(p_intIndice);
        if (p_intIndice == 0) SalirNif();
    });
    plat::quietly([&] {
        if (booTextoModificado) Refrescar();
    });
}

void F_DONANTE::SalirNif() {
    common::ctlTextBox* caja = txt(0);
    if (!caja || !booNifModificado) return;
    // Each return in this block leaves only the lambda, so booNifModificado is reset below
    // whichever case applied and the same entry is not handled twice.
    plat::quietly([&] {
        caja->setText(M::strFormatearNif(caja->Text()));
        const QString nif = caja->Text();
        // Compared after formatting, so that spacing or case in the typed text does not hide a
        // match with the declarant's number.
        if (nif == strNifDeclarante) {
            plat::msgBox(mensaje(QStringLiteral("CLS"), 5, strIdioma), plat::mb::Information, kOrveldia);
            Rechazar(0);
            return;
        }
        // A minor's NIF is the representative's: nothing to take over.
        if (m_chk[0]->isChecked()) return;
        // Many donors can carry this number, so it points to no particular person and the user
        // goes on to type the name.
        if (nif == kNifSinIdentificar) {
            txt(1)->Enfocar();
            return;
        }
        // Typing the old value again counts as no change, and no person is offered.
        if (nif == plat::trimBlanks(caja->strValorGotFocus)) return;
        OfrecerPersona(nif, {QStringLiteral("NIF"), QStringLiteral("NOMBRE")}, {0, 1}, 3, 1);
    });
    booNifModificado = false;
}

declarants::ListaSeleccion F_DONANTE::Lista(int p_intIndice) const {
    // The index is that of the cmdL button: 0 stands beside the province box, and any other index
    // gets the list of natures.
    if (p_intIndice == 0) return {QStringLiteral("PROVINCIAS_DON"), QStringLiteral("PROVINCIA"), 29, false, 5500};
    return {QStringLiteral("NATURALEZA_DON"), QStringLiteral("NATURALEZA"), 31, true, 5500};
}

// ---- Marks ----

void F_DONANTE::Chk_Click(int p_intIndice) {
    plat::quietly([&] {
        if (p_intIndice == 0) {
            txt(1)->setVisible(!m_chk[0]->isChecked());
            txt(2)->setVisible(m_chk[0]->isChecked());
        } else if (p_intIndice == 1) {
            // Put back before the enabling step and read again after it. If that step empties the
            // box, booLeerImporte refuses the empty text and the memory survives: with 1.234,56
            // remembered, the next toggle writes 1.234,56 again.
            if (curImporteRecordado > plat::Amount()) txt(7)->setText(strImporte(curImporteRecordado));
            M::HabilitarEnEspecie(this, m_chk[1]->isChecked(), lngRegimenFiscal());
            booLeerImporte(txt(7)->Text(), curImporteRecordado);
        } else if (p_intIndice == 2) {
            // The year goes through the same sequence as the amount, and zero means that nothing
            // is remembered.
            if (lngEjercicioRecordado > 0) txt(4)->setText(QString::number(lngEjercicioRecordado));
            M::HabilitarRevocacion(this, m_chk[2]->isChecked());
            booLeerEntero(txt(4)->Text(), lngEjercicioRecordado);
            // No certificate of a revoked donation.
            objects::DatosObjetos prueba;
            // The scratch collection receives the donor as now on screen, since the one in Datos
            // may not show the new mark yet.
            PAN_MEM(prueba);
            HabilitarCertificado(!clsDonante::booRevocada(Instancia(prueba)));
        }
    });
    plat::quietly([&] {
        // Setting the boxes during a load also ends up here, where a refresh would work on a
        // half-filled screen.
        if (!booCargando) Refrescar();
    });
}

void F_DONANTE::ChkDonacion_Click(int p_intIndice) {
    // Comes before the refresh so that the pair is settled by the time the screen is worked
    // through; PAN_MEM later reads it as CLAVE.
    plat::quietly([&] { M::MarcarCheckExclusivo(M::arregloCheck(this, QStringLiteral("chkDonacion")), int16_t(p_intIndice)); });
    plat::quietly([&] {
        if (!booCargando) Refrescar();
    });
}

// ---- Buttons ----

bool F_DONANTE::booValidar(objects::DatosObjetos& p_Datos, QString& p_strPropiedad) {
    // On failure p_strPropiedad names the property at fault, which Certificado passes to
    // EnfocarPropiedad.
    return objDonante.booValidar(p_Datos, p_strPropiedad, strIdioma);
}

// PAN_MEM builds p_Datos from a blank donor, so without this copy a change to a stored donor would
// be saved with the blank's NIF_INTERNO. booAlta then tells the storage step whether the donor is
// new.
bool F_DONANTE::booGrabar(objects::DatosObjetos& p_Datos) {
    // No control carries the stored internal number of a donor without NIF.
    if (!booAlta)
        Asignar(Instancia(p_Datos), QStringLiteral("NIF_INTERNO"),
                strValor(Instancia(Datos), QStringLiteral("NIF_INTERNO")));
    return objDonante.booMEM_BAS(p_Datos, booAlta, strIdioma);
}

void F_DONANTE::OtroBoton(int p_intIndice) {
    // Button 2 is the printer button created in the constructor; other indexes are ignored.
    if (p_intIndice == 2) Certificado();
}

void F_DONANTE::Certificado() {
    plat::trap(QStringLiteral("Acción"), [&] {
        objects::DatosObjetos datos;
        PAN_MEM(datos);
        QString propiedad;
        // An invalid donor gets no certificate: focus moves to the property at fault and the run
        // is not created.
        if (!booValidar(datos, propiedad)) {
            EnfocarPropiedad(propiedad);
            return;
        }
        // The first pair of parentheses fetches a callable that may be empty and the second,
        // below, calls it to create the run. The run can be null too, so both are checked.
        if (!presentacionCertificado()) return;
        // The donor as the screen shows it, stored or not; nothing is stored.
        std::unique_ptr<IPresentacionCertificado> run = presentacionCertificado()();
        if (!run) return;
        run->strIdioma = strIdioma;
        bool recargar = false;
        // "I" goes with the data of this single donor; the list window passes "C" with its
        // selection.
        run->booRealizarPresentacionCertificado(DatosCertificado(datos), QStringLiteral("I"), recargar);
    });
}

void F_DONANTE::EnfocarPropiedad(const QString& p_strPropiedad) {
    plat::quietly([&] {
        const QString propiedad = plat::upper(plat::trimBlanks(p_strPropiedad));
        // No focus target is given for these two codes, so focus stays where it is.
        if (propiedad.isEmpty() || propiedad == u"COD_REP" || propiedad == u"COD_DON") return;
        QWidget* marca = nullptr;
        if (propiedad == u"CLAVE" || propiedad == u"POR_DED") marca = m_chkDonacion[0];
        if (propiedad == u"DON_ESP") marca = m_chk[1];
        if (propiedad == u"REVOCACION") marca = m_chk[2];
        if (marca) {
            // When the mark is disabled, as the fiscal regime can cause, focus does not move and
            // the base class is not asked either.
            if (marca->isEnabled()) marca->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The province code has no box of its own; the user corrects it through the province text.
        VentanaPersona::EnfocarPropiedad(propiedad == u"COD_PRO" ? QStringLiteral("PROVINCIA") : propiedad);
    });
}

}  // namespace donors
