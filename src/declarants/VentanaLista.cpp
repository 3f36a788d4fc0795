/*
 * Gives the list windows their common frame, title band and life cycle around one ctrlLista. A
 * derived window hands over its list with PonerLista, which has to come before EnlazarLista and
 * Recargar because both use it unchecked. The first show loads the window through Form_Load,
 * centres the frame and leaves Form_Activate for later. Closing or destroying it ends the list
 * once.
 */
#include "declarants/VentanaLista.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

#include "declarants/Comun.h"
#include "declarants/Emblema.h"
#include "declarants/VentanaHija.h"
#include "list_control/ctrlLista.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "shell/VarGlobal.h"
#include "shell/Ventanas.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace declarants {

VentanaLista::VentanaLista(const QString& p_strPantalla, double p_dblAnchoMarco, double p_dblAltoMarco,
                           const QString& p_strTitulo, QWidget* parent)
    : QWidget(parent) {
    screens::nombrar(this, p_strPantalla);
    setWindowTitle(p_strTitulo);
    // The extra 240 is the margin of 120 on each side of the frame.
    resize(screens::pixels(p_dblAnchoMarco + 240), screens::pixels(p_dblAltoMarco + 240));

    Fra0 = new QGroupBox(this);
    screens::nombrar(Fra0, QStringLiteral("Fra"), 0);
    screens::colocar(Fra0, 120, 120, p_dblAnchoMarco, p_dblAltoMarco);
    Fra0->setFlat(true);

    lblTitulo0 = shell::BandaTitulo(Fra0, p_dblAnchoMarco);
    screens::nombrar(lblTitulo0, QStringLiteral("lblTitulo"), 0);
    lblTitulo0->setText(p_strTitulo);
    lblTitulo0->setIndent(screens::pixels(600));
    CrearEmblema(Fra0, 90, 30, 300, 435);
}

VentanaLista::~VentanaLista() {
    // Covers a window destroyed without being closed; the list, if a child widget, still exists at
    // this point.
    Terminar();
}

void VentanaLista::PonerLista(list_control::ctrlLista* p_Lista, QWidget* p_Boton, std::function<void()> p_Modificar) {
    m_Lista = p_Lista;
    m_Boton = p_Boton;
    connect(p_Lista, &list_control::ctrlLista::KeyPress, this, [this, p_Modificar](int16_t& tecla) {
        if (tecla != 13) return;
        // The key arrives by reference, and zero tells the control that it has been dealt with.
        tecla = 0;
        p_Modificar();
        m_Lista->SetFocus();
    });
    connect(p_Lista, &list_control::ctrlLista::DblClick, this, [p_Modificar] { p_Modificar(); });
}

void VentanaLista::EnlazarLista(const QString& p_strIdioma) {
    m_Lista->setBDRead(requerir(shell::gobjBDLectura, "gobjBDLectura").Dtb);
    m_Lista->setBDWrite(bdEscritura().Dtb);
    m_Lista->setObjFormulario(this);
    m_Lista->setIdioma(p_strIdioma);
}

void VentanaLista::Recargar() {
    Fra0->setEnabled(false);
    plat::quietly([&] { m_Lista->CargarDatos(); });
    Fra0->update();
    // Clicks made during the load are delivered while the frame is still disabled and so are lost,
    // instead of acting on the new rows.
    QCoreApplication::processEvents();
    Fra0->setEnabled(true);
}

void VentanaLista::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    PrepararHija(this, true);
    if (m_booCargada) return;
    m_booCargada = true;
    Form_Load();
    // Form_Load may have set the button whose height counts in the centring; the null event skips
    // the base class.
    resizeEvent(nullptr);
    // Queued, so that it runs after the show has finished.
    QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void VentanaLista::resizeEvent(QResizeEvent* e) {
    if (e) QWidget::resizeEvent(e);
    plat::trap(QStringLiteral("Carga..."), [&] {
        const int alto = m_Boton ? m_Boton->height() : 0;
        // The frame is centred and then raised by the button's height: with heights of 700, 500
        // and 40 it lands at 100 - 40 = 60. Zero is the floor, so a small window still shows the
        // top left corner.
        Fra0->move(std::max(0, (width() - Fra0->width()) / 2), std::max(0, (height() - Fra0->height()) / 2 - alto));
    });
}

void VentanaLista::closeEvent(QCloseEvent* e) {
    Terminar();
    e->accept();
}

void VentanaLista::Terminar() {
    // Without a list the flag stays down, so a later call can still end one.
    if (m_booTerminada || !m_Lista) return;
    m_booTerminada = true;
    plat::quietly([&] { m_Lista->Terminar(); });
}

}  // namespace declarants
