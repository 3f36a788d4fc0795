/*
 * Runs the main window of a document as a series of steps, each opened by a numbered button.
 * Cabecera and Personas open a window on the shared m_objDocumento and, once it is accepted,
 * enable further buttons; Texto and Suspension edit the later parts. m_booAlta tells the storing
 * calls whether the document is still to be created, and drops to false after a successful store
 * or when a stored document is found. Form_Load leaves the later steps disabled, and
 * ElegirDocumentoGuardado opens them all at once.
 */
#include "attached_documents/F_DOCUMENTO.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

#include "attached_documents/F_ALEG_DOCU.h"
#include "attached_documents/F_CAB.h"
#include "attached_documents/F_PERSONAS.h"
#include "attached_documents/F_SOL_SUSPENSION.h"
#include "attached_documents/ImpresionAnexos.h"
#include "attached_documents/PRINCIPAL.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"

namespace attached_documents {

namespace {

QString pantallaDe(TipoDocumento t) {
    return t == TipoDocumento::Requerimiento ? u"F_REQUER"_qs
           : t == TipoDocumento::Rectificacion ? u"F_RECTIF"_qs
                                               : u"F_RECURSO"_qs;
}

template <TipoDocumento T>
std::unique_ptr<IVentanaDocumento> fabrica() {
    return std::make_unique<F_DOCUMENTO>(T);
}

// Each window enters two registries, one by screen name and one by document kind. The && stops at
// the first false, so later entries depend on the earlier ones.
const bool kRegistradas =
    screens::registrarVentana(u"F_REQUER"_qs, [] { return std::make_unique<F_DOCUMENTO>(TipoDocumento::Requerimiento); }) &&
    screens::registrarVentana(u"F_RECTIF"_qs, [] { return std::make_unique<F_DOCUMENTO>(TipoDocumento::Rectificacion); }) &&
    screens::registrarVentana(u"F_RECURSO"_qs, [] { return std::make_unique<F_DOCUMENTO>(TipoDocumento::Recurso); }) &&
    registrarVentanaDocumento(TipoDocumento::Requerimiento, fabrica<TipoDocumento::Requerimiento>) &&
    registrarVentanaDocumento(TipoDocumento::Rectificacion, fabrica<TipoDocumento::Rectificacion>) &&
    registrarVentanaDocumento(TipoDocumento::Recurso, fabrica<TipoDocumento::Recurso>);

// The pictures of the two graphical buttons: a list and a printer.
QIcon dibujo(bool p_booImpresora) {
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor azul(0x1d, 0x34, 0x61);
    g.setPen(QPen(azul, 1.5));
    if (p_booImpresora) {
        g.setBrush(Qt::white);
        g.drawRect(7, 2, 10, 7);
        g.setBrush(QColor(0xee, 0xf1, 0xf6));
        g.drawRoundedRect(2, 8, 20, 10, 2, 2);
        // Drawn after the body so that the sheet coming out covers its lower part.
        g.setBrush(Qt::white);
        g.drawRect(6, 14, 12, 8);
        g.drawLine(8, 17, 16, 17);
        g.drawLine(8, 19, 14, 19);
    } else {
        g.setBrush(Qt::white);
        g.drawRect(3, 2, 18, 20);
        // Gives y = 6, 10, 14 and 18: four rows, each a short mark and a longer line.
        for (int y = 6; y <= 18; y += 4) {
            g.drawLine(6, y, 8, y);
            g.drawLine(10, y, 18, y);
        }
    }
    return QIcon(p);
}

}  // namespace

F_DOCUMENTO::F_DOCUMENTO(TipoDocumento p_tipo, QWidget* parent)
    : VentanaAnexo(pantallaDe(p_tipo), 5175, 3135, parent), m_tipo(p_tipo), m_booRecurso(p_tipo == TipoDocumento::Recurso) {
    plat::quietly([&] { m_objDocumento = crearDocumento(p_tipo); });
    m_strPantalla = pantallaDe(p_tipo);
    setWindowTitle(p_tipo == TipoDocumento::Requerimiento   ? u"Contestación a Requerimiento_"_qs
                   : p_tipo == TipoDocumento::Rectificacion ? u"Escrito de Rectificación_"_qs
                                                            : u"Recurso de Reposición_"_qs);
    QGroupBox* fra = marco(u"fra"_qs, -1, QString(), 120, 0, 4935, 2535);
    const QStringList filas =
        m_booRecurso ? QStringList{u"Recurrente y Representante_"_qs, u"Identificación_"_qs, u"Alegaciones_"_qs,
                                   u"Documentación_"_qs, u"Solicitud de suspensión_"_qs}
                     : QStringList{p_tipo == TipoDocumento::Requerimiento ? u"Datos Requerimiento_"_qs
                                                                          : u"Datos Rectificación_"_qs,
                                   u"Contribuyente y Representante_"_qs, u"Alegaciones_"_qs, u"Documentación_"_qs};
    const double primera = m_booRecurso ? 360 : 480;
    // The row number is also the button index that Cmd_Click and Habilitar work with, so the order
    // of filas must match the cases there. Rows are 360 apart: an appeal's five start at 360 and
    // end at 1800, the others' four run from 480 to 1560.
    for (int i = 0; i < filas.size(); ++i) {
        auto* b = new QPushButton(u"..."_qs, fra);
        screens::nombrar(b, u"cmd"_qs, i);
        screens::colocar(b, 360, primera + 360 * i, 295, 295);
        b->setAutoDefault(false);
        m_cmd[i] = b;
        etiqueta(fra, u"lbl"_qs, i, filas[i], 840, primera + 60 + 360 * i, m_booRecurso && i == 1 ? 2895 : 2415, 255);
    }
    m_cmd[intBotonLista()] = boton(u"cmd"_qs, intBotonLista(), QString(), 240, 2640, 435, 405);
    m_cmd[intBotonImprimir()] = boton(u"cmd"_qs, intBotonImprimir(), QString(), 840, 2640, 435, 405);
    m_cmd[intBotonSalir()] = boton(u"cmd"_qs, intBotonSalir(), u"Salir_"_qs, 3840, 2640, 1095, 405);
    for (const bool impresora : {false, true}) {
        QPushButton* b = m_cmd[impresora ? intBotonImprimir() : intBotonLista()];
        b->setIcon(dibujo(impresora));
        b->setIconSize(QSize(20, 20));
    }
    for (const auto& [i, b] : m_cmd) connect(b, &QPushButton::clicked, this, [this, i = i] { Cmd_Click(i); });
}

QPushButton* F_DOCUMENTO::cmd(int i) const {
    const auto f = m_cmd.find(i);
    return f == m_cmd.end() ? nullptr : f->second;
}

// Replaces the document made in the constructor. The step windows receive this same shared object,
// so what is set on it here is seen there.
void F_DOCUMENTO::PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objDocumento) {
    plat::trap(QStringLiteral("Pasar Clase"), [&] { m_objDocumento = p_objDocumento; });
}

void F_DOCUMENTO::PasarTitular(const DatosPersonaDocumentoPtr& p_colDatos) {
    plat::trap(m_booRecurso ? u"Pasar recurrente"_qs : u"Pasar contribuyente"_qs,
               [&] { m_colContribuyente = p_colDatos; });
}

void F_DOCUMENTO::PasarRepresentante(const DatosPersonaDocumentoPtr& p_colDatos) {
    plat::trap(QStringLiteral("Pasar representante"), [&] { m_colRepresentante = p_colDatos; });
}

// Enables and does not disable; an index with no button is passed over.
void F_DOCUMENTO::Habilitar(int p_intDesde, int p_intHasta) {
    for (int i = p_intDesde; i <= p_intHasta; ++i)
        if (QPushButton* b = cmd(i)) b->setEnabled(true);
}

void F_DOCUMENTO::Form_Load() {
    plat::trap(QStringLiteral("Form_Load"), [&] {
        gobjGestorPantallas->Definiciones->item(m_strPantalla)->booInicializarPantalla(this, strIdioma, false);
        // Button 0 stays enabled as the first step. There is no null test, so each index from 1 to
        // intBotonImprimir() must have a button.
        for (int i = 1; i <= intBotonImprimir(); ++i) cmd(i)->setEnabled(false);
    });
}

QString F_DOCUMENTO::strPropiedadTexto(bool p_booAlegacion) const {
    const QString& p = m_objDocumento->nombres().strPrefijo;
    if (m_booRecurso) return p_booAlegacion ? u"RECU_ALEGACION"_qs : u"RECU_DOC"_qs;
    return p + (p_booAlegacion ? u"CON_ALEG"_qs : u"CON_DOC"_qs);
}

QString F_DOCUMENTO::strConexionTexto(bool p_booAlegacion) const {
    // Counted from the end: in a list of six names the allegations stand at index 2, the
    // documentation at 3 and the persons at 4 and 5. A connection added at the end would shift
    // both, and the list needs at least four names.
    const QStringList& c = m_objDocumento->nombres().conexionesCarga;
    // The two text connections stand before the persons' in the load order.
    return c.at(c.size() - (p_booAlegacion ? 4 : 3));
}

QString F_DOCUMENTO::CargarTexto(bool p_booAlegacion) {
    QString texto;
    plat::trap(QStringLiteral("Guardar Texto"), [&] {
        objects::DatosObjetos c;
        // Finding the stored document also settles that later stores are updates and not a
        // creation.
        if (m_objDocumento->booBAS_MEM(c)) m_booAlta = false;
        gobjGestorObjetos->RecuperarValor(m_objDocumento->nombres().strObjeto, strPropiedadTexto(p_booAlegacion), texto,
                                          *c.item(m_objDocumento->nombres().strObjeto));
    });
    return texto;
}

void F_DOCUMENTO::GuardarTexto(const QString& p_strTexto, bool p_booAlegacion) {
    plat::trap(QStringLiteral("Guardar Texto"), [&] {
        objects::DatosObjetos c;
        // The object is new and has just this text assigned. The property and the connection both
        // come from p_booAlegacion and must name the same text.
        auto i = std::make_shared<objects::InstanciaObjeto>();
        m_objDocumento->booNuevo(*i);
        c.add(i, m_objDocumento->nombres().strObjeto);
        gobjGestorObjetos->AsignarValor(m_objDocumento->nombres().strObjeto, strPropiedadTexto(p_booAlegacion),
                                        plat::Value(p_strTexto), *i);
        // m_booAlta drops only on success, so a failed first store is tried again as a creation.
        if (m_objDocumento->booMEM_BAS(c, strIdioma, strConexionTexto(p_booAlegacion), m_booAlta, false))
            m_booAlta = false;
    });
}

void F_DOCUMENTO::Cabecera() {
    F_CAB v(m_tipo == TipoDocumento::Recurso ? TipoDocumento::Recurso : m_tipo, this);
    v.strIdioma = strIdioma;
    v.booAlta = m_booAlta;
    v.strModelo = strModelo;
    v.PasarClase(m_objDocumento);
    v.exec();
    if (!v.booAceptar) return;
    m_booAlta = false;
    // An appeal does this as its second step and opens buttons 2 to 5; in the other documents it
    // is the first step and opens only the persons, button 1.
    if (m_booRecurso)
        Habilitar(2, 5);
    else
        Habilitar(1, 1);
}

void F_DOCUMENTO::Personas() {
    F_PERSONAS v(this);
    v.strIdioma = strIdioma;
    v.booAlta = m_booAlta;
    v.PasarClase(m_objDocumento, m_tipo == TipoDocumento::Requerimiento   ? u"REQUERIMIENTO"_qs
                                 : m_tipo == TipoDocumento::Rectificacion ? u"RECTIFICACION"_qs
                                                                          : u"RECURSO"_qs);
    v.colRecurrente = m_colContribuyente;
    v.colRepresentante = m_colRepresentante;
    v.exec();
    if (!v.booAceptar) return;
    // For an appeal the persons are stored first, so this ends the creation and opens the header.
    // The others can reach this button only after Cabecera has cleared m_booAlta or a stored
    // document was chosen.
    if (m_booRecurso) {
        m_booAlta = false;
        Habilitar(1, 1);
    } else {
        Habilitar(2, 4);
    }
}

void F_DOCUMENTO::Texto(bool p_booAlegacion) {
    F_ALEG_DOCU v(this);
    v.booAlegacion = p_booAlegacion;
    v.booDocumentacion = !p_booAlegacion;
    v.strIdioma = strIdioma;
    v.strTexto = CargarTexto(p_booAlegacion);
    v.exec();
    if (v.booAceptar) GuardarTexto(v.strTexto, p_booAlegacion);
}

void F_DOCUMENTO::Suspension() {
    F_SOL_SUSPENSION v(this);
    v.strIdioma = strIdioma;
    v.booAlta = m_booAlta;
    v.PasarClase(m_objDocumento);
    v.exec();
    if (v.booAceptar) m_booAlta = false;
}

void F_DOCUMENTO::ElegirDocumentoGuardado() {
    plat::trap(QStringLiteral("Recuperar Datos"), [&] {
        F_LISTA lista(this);
        lista.strIdioma = strIdioma;
        lista.booRectificacion = m_tipo == TipoDocumento::Rectificacion;
        lista.booRequerimiento = m_tipo == TipoDocumento::Requerimiento;
        lista.booRecurso = m_booRecurso;
        // The key is tested before it is read; without a person or a NIF the list gets an empty
        // string.
        lista.strNif = m_colContribuyente && !m_colContribuyente->isEmpty() && m_colContribuyente->contains(u"NIF"_qs)
                           ? m_colContribuyente->item(u"NIF"_qs)
                           : QString();
        lista.frmOrigen = this;
        lista.exec();
        // Zero or less means nothing was chosen, and the document and buttons stay as they were.
        if (lngSecuencia <= 0) return;
        m_objDocumento->lngSecuencia = lngSecuencia;
        m_objDocumento->booPrimeraVez = false;
        m_booAlta = false;
        // For a stored document the steps need not be taken in order, so they are all opened.
        Habilitar(1, intBotonImprimir());
    });
}

// Prints what the base holds: the document is read afresh, and nothing is printed if it cannot be
// read or fails the check. Tratar comes before booValidar, so the check sees the data after it. No
// window or screen name is passed because the header window is not open.
void F_DOCUMENTO::ImprimirDocumento() {
    objects::DatosObjetos c;
    if (!m_objDocumento->booBAS_MEM(c)) return;
    m_objDocumento->Tratar(c, strIdioma);
    if (!m_objDocumento->booValidar(*c.item(m_objDocumento->nombres().strObjeto), strIdioma, nullptr, QString())) return;
    // Lets pending repaints finish before the printing takes over the thread.
    QApplication::processEvents();
    ImpresionAnexos::ImprimirDocumento(*m_objDocumento, c, strIdioma, windowTitle());
}

// The three fixed buttons are tested before the steps, whose numbers differ in meaning by kind: 0
// is the persons in an appeal and the header in the other documents.
void F_DOCUMENTO::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("cmd_Click"), [&] {
        if (p_intIndice == intBotonSalir()) {
            close();
        } else if (p_intIndice == intBotonLista()) {
            ElegirDocumentoGuardado();
        } else if (p_intIndice == intBotonImprimir()) {
            ImprimirDocumento();
        } else if (m_booRecurso) {
            switch (p_intIndice) {
                case 0: Personas(); break;
                case 1: Cabecera(); break;
                case 2: Texto(true); break;
                case 3: Texto(false); break;
                case 4: Suspension(); break;
                default: break;
            }
        } else {
            switch (p_intIndice) {
                case 0: Cabecera(); break;
                case 1: Personas(); break;
                case 2: Texto(true); break;
                case 3: Texto(false); break;
                default: break;
            }
        }
    });
}

}  // namespace attached_documents
