/*
 * Builds and runs one window that takes the data of two persons for any of three document types.
 * PasarClase fixes the type before loading; documento() then picks the matching document, whose
 * names give the screen definition to use. Form_Load prepares the controls, drops the bank row
 * where it does not apply and fills the boxes through MEM_PAN, either from the caller's two person
 * collections or from the stored record. Accept runs the other way: boxes into a fresh instance,
 * validation, storing, and only then booAceptar, which the caller can read once the window has
 * closed.
 */
#include "attached_documents/F_PERSONAS.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/ctlTextBox.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/Controles.h"
#include "screens/RegistroVentanas.h"
#include "validators/clsValNIF.h"

namespace attached_documents {

namespace {

// The window's name is the same for the three documents; the screen rows of
// each are checked on a window prepared for that document.
std::unique_ptr<QWidget> ventanaDe(const char* p_strTipo) {
    // A string other than RECURSO or RECTIFICACION falls to Requerimiento. PasarClase gets the
    // same string, so the document and the window's type flag agree.
    auto v = std::make_unique<F_PERSONAS>();
    v->PasarClase(crearDocumento(QLatin1String(p_strTipo) == u"RECURSO"         ? TipoDocumento::Recurso
                                 : QLatin1String(p_strTipo) == u"RECTIFICACION" ? TipoDocumento::Rectificacion
                                                                                 : TipoDocumento::Requerimiento),
                  QLatin1String(p_strTipo));
    return v;
}

// Runs while the program's static data is set up. The calls are chained with &&, so one that
// returns false keeps the later ones from running.
const bool kRegistradas =
    screens::registrarVentana(u"F_REQ_PERSONAS"_qs, [] { return ventanaDe("REQUERIMIENTO"); }) &&
    screens::registrarVentana(u"F_REC_PERSONAS"_qs, [] { return ventanaDe("RECTIFICACION"); }) &&
    screens::registrarVentana(u"F_RECU_PERSONAS"_qs, [] { return ventanaDe("RECURSO"); });

constexpr double kAltoCaja = 285;

// Keys read from a person's collection. strPropiedadPersona turns each into the document's
// property for that person, so a key added here needs both a value and a property.
const char* const kClaves[] = {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"};

}  // namespace

// Boxes are filed in m_txt by index, and the rest of the class relies on those numbers: 0 to 3 are
// the bank account, 4 to 13 with 24 and 25 the first person, 14 to 23 with 26 and 27 the second.
F_PERSONAS::F_PERSONAS(QWidget* parent) : VentanaAnexo(u"F_PERSONAS"_qs, 8865, 5940, parent) {
    setWindowTitle(u"Recurso de reposición_"_qs);
    // One document of each type is made up front, so that documento() finds an entry even when
    // PasarClase brings none.
    plat::quietly([&] {
        for (TipoDocumento t : {TipoDocumento::Requerimiento, TipoDocumento::Rectificacion, TipoDocumento::Recurso})
            m_documentos[t] = crearDocumento(t);
    });
    // One person: the boxes from the first index (NIF), the labels from the first label index.
    struct Campo {
        int caja;
        int etiqueta;
        const char* diseño;
        double l, t, w;
        bool centrada;
    };
    // Lays out one person. Ten boxes run on from base, but the staircase and door boxes have
    // indices outside that run, hence the separate esc and pta with their labels lEsc and lPta.
    // etiquetas must hold at least ten numbers, since e[0] to e[9] are read.
    auto persona = [&](QGroupBox* fra, int base, std::initializer_list<int> etiquetas, int esc, int pta, int lEsc,
                       int lPta) {
        const std::vector<int> e(etiquetas);
        const Campo campos[] = {
            {base + 0, e[0], "NIF_", 240, 615, 1575, false},
            {base + 1, e[1], "Apellidos y nombre_", 1920, 615, 6495, false},
            {base + 2, e[2], "Domicilio Fiscal:", 240, 1215, 4095, false},
            {base + 3, e[3], "Nº portal_", 4440, 1215, 735, true},
            {esc, lEsc, "Escalera_", 5280, 1215, 615, true},
            {base + 4, e[4], "Piso_", 6000, 1215, 735, true},
            {pta, lPta, "Puerta_", 6840, 1215, 615, true},
            {base + 5, e[5], "Cod.Postal_", 7560, 1215, 855, false},
            {base + 6, e[6], "Municipio_", 240, 1815, 1575, false},
            {base + 7, e[7], "Provincia_", 1920, 1815, 1575, false},
            {base + 8, e[8], "Teléfono_", 3600, 1815, 1575, false},
            {base + 9, e[9], "e-mail_", 5280, 1815, 3135, false},
        };
        // c.l, c.t and c.w place the box; its label sits 225 higher, so a box at 615 has its label
        // at 390.
        for (const Campo& c : campos) {
            // Rows clear of the frame's title; boxes as high as the program's others.
            QLabel* l = etiqueta(fra, u"lbl"_qs, c.etiqueta, QString::fromUtf8(c.diseño), c.l, c.t - 225, c.w, 195);
            if (c.centrada) l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            if (c.caja == base + 5) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_txt[c.caja] = caja(fra, c.caja, c.l, c.t, c.w, kAltoCaja);
        }
    };
    m_fra1 = marco(u"fra"_qs, 1, u"Recurrente_"_qs, 120, 120, 8655, 2775);
    persona(m_fra1, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 24, 25, 21, 22);
    m_lblBanco = etiqueta(m_fra1, u"lbl"_qs, 20, u"Datos bancarios_"_qs, 240, 2175, 1575, 195);
    // Left and width of each bank box; all four share the top 2400.
    const double banco[4][2] = {{240, 735}, {1080, 735}, {1920, 375}, {2400, 1815}};
    for (int i = 0; i < 4; ++i) m_txt[i] = caja(m_fra1, i, banco[i][0], 2400, banco[i][1], kAltoCaja);
    m_fra2 = marco(u"fra"_qs, 2, u"Representante_"_qs, 120, 3000, 8655, 2235);
    // The label numbers run downwards here, from 19 for the NIF to 10 for the e-mail, while the
    // boxes still count up from 14.
    persona(m_fra2, 14, {19, 18, 17, 16, 15, 14, 13, 12, 11, 10}, 26, 27, 23, 24);
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = boton(u"cmd"_qs, i, i == 0 ? u"&Aceptar_"_qs : u"&Cancelar_"_qs, i == 0 ? 6320 : 7560, 5340, 1215,
                         495);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // 4 and 14 are the NIF boxes of the two persons, the same numbers given to persona as base.
    for (int n : {4, 14})
        connect(m_txt[n], &common::ctlTextBox::LostFocus, this, [this, n] { Txt_LostFocus(n); });
}

// Gives null for an index that has no box, where m_txt[i] would insert an empty entry.
common::ctlTextBox* F_PERSONAS::txt(int i) const {
    const auto f = m_txt.find(i);
    return f == m_txt.end() ? nullptr : f->second;
}

// Expects one call per window, before Form_Load, because the type flags are set here and not
// cleared. Case and outer blanks in the type do not matter, and an unknown type changes nothing.
void F_PERSONAS::PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objClase, const QString& p_strTipo) {
    plat::trap(QStringLiteral("Pasar Clase"), [&] {
        const QString t = plat::upper(plat::trimBlanks(p_strTipo));
        TipoDocumento tipo;
        if (t == u"REQUERIMIENTO") {
            m_booEsRequerimiento = true;
            tipo = TipoDocumento::Requerimiento;
        } else if (t == u"RECTIFICACION") {
            m_booEsRectificacion = true;
            tipo = TipoDocumento::Rectificacion;
        } else if (t == u"RECURSO") {
            m_booEsRecurso = true;
            tipo = TipoDocumento::Recurso;
        } else {
            return;
        }
        // A null document or one of another type is passed over, which leaves the constructor's
        // document in place with the flag already set.
        if (p_objClase && p_objClase->nombres().tipo == tipo) m_documentos[tipo] = p_objClase;
    });
}

// With no flag set the window works as the appeal. at() throws if the type has no entry.
std::shared_ptr<clsDocumentoAnexo> F_PERSONAS::documento() const {
    const TipoDocumento t = m_booEsRectificacion   ? TipoDocumento::Rectificacion
                            : m_booEsRequerimiento ? TipoDocumento::Requerimiento
                                                   : TipoDocumento::Recurso;
    return m_documentos.at(t);
}

// m_strPantalla has to be set first, since the screen calls here and later MEM_PAN, MostrarValor
// and Cmd_Click look the screen up by it.
void F_PERSONAS::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    plat::trap(titulo, [&] { m_strPantalla = documento()->nombres().strPantallaPersonas; });
    plat::trap(titulo, [&] {
        gobjGestorPantallas->Definiciones->item(m_strPantalla)->booInicializarPantalla(this, strIdioma, false);
    });
    plat::trap(titulo, [&] { gobjGestorPantallas->InicializarInterfaz(this, *gobjGestorObjetos, m_strPantalla, strIdioma); });
    plat::trap(titulo, [&] {
        const bool recurso = documento()->nombres().tipo == TipoDocumento::Recurso;
        m_lblBanco->setVisible(recurso);
        for (int i = 0; i < 4; ++i) m_txt[i]->setVisible(recurso);
        if (recurso) return;
        // Without the bank row the window closes the gap.
        const int menos = screens::pixels(540);
        // The frame, the window and everything below the frame give up the same amount, so the
        // spacing between them is kept.
        m_fra1->resize(m_fra1->width(), m_fra1->height() - menos);
        setFixedSize(width(), height() - menos);
        for (QWidget* w : {static_cast<QWidget*>(m_fra2), static_cast<QWidget*>(m_cmd[0]),
                           static_cast<QWidget*>(m_cmd[1])})
            w->move(w->x(), w->y() - menos);
    });
    MEM_PAN();
}

// There are two sources. While booPrimeraVez holds, the boxes take the caller's collections, and
// an empty collection leaves its boxes untouched. Otherwise the document's own record is loaded
// and shown, and colRecurrente serves only to lock the taxpayer's NIF.
void F_PERSONAS::MEM_PAN() {
    plat::trap(QStringLiteral("MEM->PAN"), [&] {
        if (colRecurrente && !colRecurrente->isEmpty()) m_txt[4]->setEnabled(false);
        std::shared_ptr<clsDocumentoAnexo> d = documento();
        if (d->booPrimeraVez) {
            if (colRecurrente && !colRecurrente->isEmpty()) CargarDatosPersona(false);
            if (colRepresentante && !colRepresentante->isEmpty()) CargarDatosPersona(true);
            return;
        }
        objects::DatosObjetos c;
        d->booBAS_MEM(c);
        gobjGestorPantallas->Interfaces->item(m_strPantalla)->booMEM_PAN(this, c, *gobjGestorObjetos, strIdioma);
    });
}

void F_PERSONAS::CargarDatosPersona(bool p_booRepresentante) {
    const DatosPersonaDocumentoPtr& persona = p_booRepresentante ? colRepresentante : colRecurrente;
    for (const char* clave : kClaves) {
        // Declared inside the loop, so a key that cannot be read gives an empty text and not the
        // value of the key before it.
        QString valor;
        plat::trap(QStringLiteral("Cargar datos persona"), [&] { valor = persona->item(QLatin1String(clave)); });
        MostrarValor(documento()->strPropiedadPersona(p_booRepresentante, QLatin1String(clave)), valor);
    }
}

// Finds the box through the screen's definition, by object and property, so no box index is
// needed; a property without a control is skipped.
void F_PERSONAS::MostrarValor(const QString& p_strPropiedad, const QString& p_strTexto) {
    plat::trap(QStringLiteral("Mostrar Valor"), [&] {
        QObject* control = nullptr;
        if (gobjGestorPantallas->booObtenerReferenciaControl(this, m_strPantalla, documento()->nombres().strObjeto,
                                                            p_strPropiedad, control))
            control->setProperty("Text", p_strTexto);
    });
}

// Replaces the typed text with the form clsValNIF gives it under automatic formatting.
void F_PERSONAS::Txt_LostFocus(int p_intIndice) {
    plat::trap(QStringLiteral("txt lost focus"), [&] {
        validators::clsValNIF nif;
        nif.setBooAutoFormato(true);
        nif.setStrValor(m_txt[p_intIndice]->Text());
        m_txt[p_intIndice]->setText(nif.strValor());
    });
}

// Index 1 cancels and any other accepts. An early return on the accept path leaves the window open
// and booAceptar unset, so the user can correct the data and try again.
void F_PERSONAS::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("cmd_Click"), [&] {
        if (p_intIndice == 1) {
            close();
            return;
        }
        std::shared_ptr<clsDocumentoAnexo> d = documento();
        objects::DatosObjetos c;
        plat::trap(QStringLiteral("PAN->MEM"), [&] {
            auto i = std::make_shared<objects::InstanciaObjeto>();
            d->booNuevo(*i);
            c.add(i, d->nombres().strObjeto);
            gobjGestorPantallas->Interfaces->item(m_strPantalla)->booPAN_MEM(this, c, *gobjGestorObjetos, strIdioma);
        });
        // The row is missing if building it failed before c.add; there is then nothing to validate
        // or store.
        if (!c.contains(d->nombres().strObjeto)) return;
        if (!d->booValidar(*c.item(d->nombres().strObjeto), strIdioma, this, m_strPantalla)) return;
        if (!d->booGuardarPersonas(c, strIdioma, booAlta)) return;
        booAceptar = true;
        close();
    });
}

}  // namespace attached_documents
