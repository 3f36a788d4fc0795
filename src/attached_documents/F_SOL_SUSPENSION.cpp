/*
 * Runs a window with four check boxes and an amount that edit part of one appeal document. Data
 * moves through a DatosObjetos collection in both directions: Form_Load reads the stored record
 * and MEM_PAN shows it, while PAN_MEM collects the screen into a new instance for checking and
 * storing. The document in m_objRecurso serves loading, validation and storage, so a caller with
 * its own must hand it over through PasarClase before the window loads.
 */
#include "attached_documents/F_SOL_SUSPENSION.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include "attached_documents/PRINCIPAL.h"
#include "common/ctlTextBox.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"

namespace attached_documents {

namespace {

// Must stay above kRegistrada: statics in one source file are initialized in order, and the
// registration already uses this name.
const QString kPantalla = QStringLiteral("F_SOL_SUSPENSION");
const bool kRegistrada =
    screens::registrarVentana(kPantalla, [] { return std::make_unique<F_SOL_SUSPENSION>(); });

}  // namespace

F_SOL_SUSPENSION::F_SOL_SUSPENSION(QWidget* parent) : VentanaAnexo(kPantalla, 8835, 4890, parent) {
    setWindowTitle(u"Solicitud de Suspensión_"_qs);
    // Gives a window built without PasarClase, such as the registered one, a document to work
    // with.
    plat::quietly([&] { m_objRecurso = crearDocumento(TipoDocumento::Recurso); });
    QGroupBox* fra = marco(u"fra"_qs, 0, QString(), 120, 0, 8655, 4215);
    etiqueta(fra, u"lbl"_qs, 0, u"En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN_"_qs, 240, 240, 8295, 615);
    marca(fra, 0, u"Depósito_"_qs, 480, 840, 5535, 255);
    marca(fra, 1, u"Aval ó fianza de carácter solidaria_"_qs, 480, 1200, 5535, 375);
    marca(fra, 2, u"Fianza personal y solidaria._"_qs, 480, 1680, 5535, 255);
    marca(fra, 3, u"Seguro de caución._"_qs, 480, 2040, 5535, 255);
    // The frame around the note.
    const double lineas[4][4] = {{360, 2520, 5640, 15}, {360, 3000, 5640, 15}, {360, 2520, 15, 500}, {6000, 2520, 15, 500}};
    // Each row is left, top, width and height: two horizontal lines at 2520 and 3000, then two
    // vertical ones at 360 and 6000, the right end being 360 + 5640. i % 2 numbers each pair 0 and
    // 1.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QFrame(fra);
        screens::nombrar(l, i < 2 ? u"Line1"_qs : u"Line2"_qs, i % 2);
        l->setFrameShape(i < 2 ? QFrame::HLine : QFrame::VLine);
        screens::colocar(l, lineas[i][0], lineas[i][1], lineas[i][2], lineas[i][3]);
    }
    etiqueta(fra, u"lbl"_qs, 1, u"NOTA: No olvide adjuntar el justificante de la garantía constituida._"_qs, 720, 2640,
             5295, 375);
    etiqueta(fra, u"lbl"_qs, 2, u"Importe garantizado:_"_qs, 240, 3240, 2415, 375);
    auto* importe = caja(fra, 0, 2400, 3255, 1575, 195);
    // Sends the whole screen to memory and back, so the amount reappears in the form the screen's
    // interface gives it. The collection is local and nothing is stored.
    connect(importe, &common::ctlTextBox::LostFocus, this, [this] {
        plat::quietly([&] {
            objects::DatosObjetos c;
            PAN_MEM(c);
            MEM_PAN(c);
        });
    });
    etiqueta(fra, u"lbl"_qs, 3, u"Aviso legal_"_qs, 240, 3600, 8055, 495);
    for (int i = 0; i < 2; ++i)
        connect(boton(u"cmd"_qs, i, i == 0 ? u"Aceptar_"_qs : u"Cancelar_"_qs, i == 0 ? 6210 : 7440, 4320, 1215, 495),
                &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
}

// Replaces the constructor's document, and p_objRecurso must not be null: Form_Load and PAN_MEM go
// straight through the pointer.
void F_SOL_SUSPENSION::PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objRecurso) {
    plat::trap(QStringLiteral("Pasar Clase"), [&] { m_objRecurso = p_objRecurso; });
}

void F_SOL_SUSPENSION::Form_Load() {
    const QString titulo = QStringLiteral("Form load");
    plat::trap(titulo, [&] {
        gobjGestorPantallas->Definiciones->item(kPantalla)->booInicializarPantalla(this, strIdioma, false);
    });
    plat::trap(titulo, [&] { gobjGestorPantallas->InicializarInterfaz(this, *gobjGestorObjetos, kPantalla, strIdioma); });
    plat::trap(titulo, [&] {
        objects::DatosObjetos c;
        m_objRecurso->booBAS_MEM(c);
        MEM_PAN(c);
    });
}

// The instance joins the collection before the screen is read, because booPAN_MEM works on the
// collection. Both callers pass an empty one.
void F_SOL_SUSPENSION::PAN_MEM(objects::DatosObjetos& p_colObjetos) {
    plat::trap(QStringLiteral("(Solicitud)PAN->MEM"), [&] {
        auto i = std::make_shared<objects::InstanciaObjeto>();
        m_objRecurso->booNuevo(*i);
        p_colObjetos.add(i, u"RECURSO"_qs);
        gobjGestorPantallas->Interfaces->item(kPantalla)->booPAN_MEM(this, p_colObjetos, *gobjGestorObjetos, strIdioma);
    });
}

void F_SOL_SUSPENSION::MEM_PAN(objects::DatosObjetos& p_colObjetos) {
    plat::trap(QStringLiteral("(Solicitud)MEM->PAN"), [&] {
        gobjGestorPantallas->Interfaces->item(kPantalla)->booMEM_PAN(this, p_colObjetos, *gobjGestorObjetos, strIdioma);
    });
}

// Storing comes only after validation, and booAceptar only after storing, so this method sets it
// just for a request that was saved. A failed step leaves the window open.
void F_SOL_SUSPENSION::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("cmd_click"), [&] {
        if (p_intIndice == 1) {
            close();
            return;
        }
        objects::DatosObjetos c;
        PAN_MEM(c);
        if (!c.contains(u"RECURSO"_qs)) return;
        if (!m_objRecurso->booValidar(*c.item(u"RECURSO"_qs), strIdioma, this, kPantalla)) return;
        if (!m_objRecurso->booMEM_BAS(c, strIdioma, u"RECURSO_SOLICITUD"_qs, booAlta, false)) return;
        booAceptar = true;
        close();
    });
}

}  // namespace attached_documents
