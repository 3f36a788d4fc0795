/*
 * Builds the header screen for three kinds of document from one class: nombresDe supplies the
 * names that differ and the constructor lays out the controls. Form_Load reads the document into
 * m_strConcepto, m_strEjercicio and m_strPeriodo and then fills the lists, which look for those
 * values. A choice goes back through Cbo_Click, which updates the member and reloads the lists
 * that depend on it. PAN_MEM and MEM_PAN carry the values between screen and object; for the three
 * lists the members count, not the controls. Accept gathers, validates and stores, in that order.
 */
#include "attached_documents/F_CAB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "attached_documents/PRINCIPAL.h"
#include "common/ctlTextBox.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "screens/RegistroVentanas.h"

namespace attached_documents {

namespace {

const bool kRegistradas =
    screens::registrarVentana(u"F_CAB_REQ"_qs, [] { return std::make_unique<F_CAB>(TipoDocumento::Requerimiento); }) &&
    screens::registrarVentana(u"F_CAB_REC"_qs, [] { return std::make_unique<F_CAB>(TipoDocumento::Rectificacion); }) &&
    screens::registrarVentana(u"F_IDENTIFICACION"_qs, [] { return std::make_unique<F_CAB>(TipoDocumento::Recurso); });

// Doubling inner apostrophes keeps the text one SQL literal: O'X becomes 'O''X'.
QString literal(QString t) {
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

storage::FilasDatos filas(const QString& p_strSQL) {
    storage::FilasDatos f;
    // Without a database the callers get no rows, which they treat as an empty list.
    if (gobjBDDocumentos) gobjBDDocumentos->booRecuperarDatosSQL(p_strSQL, f, false);
    return f;
}

}  // namespace

// The values fill Nombres by position and are all strings, so two swapped entries still compile.
// The appeal stands after the switch, which gives the function a result for every value of p_tipo.
F_CAB::Nombres F_CAB::nombresDe(TipoDocumento p_tipo) {
    switch (p_tipo) {
        case TipoDocumento::Requerimiento:
            return {u"F_CAB_REQ"_qs,      u"CONTESTACION"_qs,   u"CONT_ORGANO"_qs,  u"CONT_CONC_IMP"_qs,
                    u"CONT_EJERCICIO"_qs, u"CONT_PERIODO"_qs,   u"CONT_PER_DES"_qs, u"CABECERA_REQUERIMIENTO"_qs,
                    u"(Cabecera requerimiento)MEM->PAN"_qs,     u"cbo_click"_qs};
        case TipoDocumento::Rectificacion:
            return {u"F_CAB_REC"_qs,      u"RECTIFICACION"_qs,  u"RECT_ORGANO"_qs,  u"RECT_CONC_IMP"_qs,
                    u"RECT_EJERCICIO"_qs, u"RECT_PERIODO"_qs,   u"RECT_PER_DES"_qs, u"CABECERA_RECTIFICACION"_qs,
                    u"(Cabecera rectificación)MEM->PAN"_qs,     u"cbo_click"_qs};
        case TipoDocumento::Recurso:
            break;
    }
    return {u"F_IDENTIFICACION"_qs, u"RECURSO"_qs,      u"RECU_ORGANO"_qs,  u"RECU_CONC_IMP"_qs,
            u"RECU_EJERCICIO"_qs,   u"RECU_PERIODO"_qs, u"RECU_PER_DES"_qs, u"RECURSO_IDENTIFICACION"_qs,
            u"(Identificación)MEM->PAN"_qs,             u"cbo_change"_qs};
}

// nombresDe is called again for the base class because that needs the screen name before m_n
// exists.
F_CAB::F_CAB(TipoDocumento p_tipo, QWidget* parent)
    : VentanaAnexo(nombresDe(p_tipo).strPantalla, p_tipo == TipoDocumento::Recurso ? 7545 : 6945,
                   p_tipo == TipoDocumento::Recurso ? 5205 : p_tipo == TipoDocumento::Requerimiento ? 3000 : 2985,
                   parent),
      m_tipo(p_tipo),
      m_n(nombresDe(p_tipo)) {
    plat::quietly([&] { m_objDocumento = crearDocumento(p_tipo); });
    // Five places because the box numbers run to 4. Each kind of document fills only some: 0, 1
    // and 4 for an appeal, 0 and 2 for an answer, 0 for a letter; the others stay null.
    m_txt.assign(5, nullptr);
    auto conLista = [&](QComboBox* c, int i) {
        m_cbo[size_t(i)] = c;
        connect(c, &QComboBox::currentIndexChanged, this, [this, i] { Cbo_Click(i); });
    };
    auto conCaja = [&](common::ctlTextBox* c, int i) {
        m_txt[size_t(i)] = c;
        connect(c, &common::ctlTextBox::LostFocus, this, [this] { Txt_LostFocus(); });
    };
    if (p_tipo == TipoDocumento::Recurso) {
        setWindowTitle(u"Identificación del acto recurrido_"_qs);
        QGroupBox* fra = marco(u"fra"_qs, 0, QString(), 120, 120, 7335, 4335);
        etiqueta(fra, u"lbl"_qs, 0, u"Aviso legal_"_qs, 120, 240, 6975, 615);
        etiqueta(fra, u"lbl"_qs, 1, u"Descripción:_"_qs, 360, 960, 1095, 255);
        struct Marca {
            const char* diseño;
            double l, t, w;
        };
        const Marca marcas[] = {{"Liquidación a ingresar o devolver_", 720, 1320, 3015},
                                {"Providencia de apremio_", 720, 1680, 3015},
                                {"Embargos_", 720, 2040, 3015},
                                {"Valoración_", 3840, 1320, 3015},
                                {"Compensación_", 3840, 1680, 3015},
                                {"Sanción_", 3840, 2040, 1335},
                                {"Otros_", 5880, 1320, 1335}};
        for (int i = 0; i < 7; ++i)
            marca(fra, i, QString::fromUtf8(marcas[i].diseño), marcas[i].l, marcas[i].t, marcas[i].w, 255);
        etiqueta(fra, u"lbl"_qs, 2, u"Organo ante el que se presenta el acto:_"_qs, 360, 2520, 3615, 255);
        conCaja(caja(fra, 0, 360, 2760, 4335, 195), 0);
        etiqueta(fra, u"lbl"_qs, 3, u"Nº de liquidación/expediente:_"_qs, 4800, 2520, 2295, 255);
        conCaja(caja(fra, 1, 4800, 2760, 2175, 195), 1);
        etiqueta(fra, u"lbl"_qs, 4, u"Concepto impositivo:_"_qs, 360, 3000, 1695, 255);
        conLista(lista(fra, 0, 360, 3240, 6615, 315), 0);
        etiqueta(fra, u"lbl"_qs, 5, u"Ejercicio_"_qs, 360, 3600, 1455, 255);
        conLista(lista(fra, 1, 360, 3840, 1455, 315), 1);
        etiqueta(fra, u"lbl"_qs, 7, u"Período_"_qs, 1920, 3600, 1455, 255);
        conLista(lista(fra, 2, 1920, 3840, 2775, 315), 2);
        etiqueta(fra, u"lbl"_qs, 6, u"Importe:_"_qs, 4800, 3720, 975, 255);
        conCaja(caja(fra, 4, 4800, 3960, 2175, 195), 4);
        boton(u"cmd"_qs, 0, u"Aceptar_"_qs, 4875, 4560, 1215, 495);
        boton(u"cmd"_qs, 1, u"Cancelar_"_qs, 6120, 4560, 1215, 495);
    } else {
        const bool req = p_tipo == TipoDocumento::Requerimiento;
        setWindowTitle(req ? u"Datos Requerimiento_"_qs : u"Datos Rectificación_"_qs);
        QGroupBox* fra = marco(u"fra"_qs, 0, QString(), 120, 0, 6735, 2295);
        etiqueta(fra, u"lblCab"_qs, 0, u"Organo_"_qs, 240, 240, 1455, 255);
        conCaja(caja(fra, 0, 240, 480, req ? 4575 : 5055, 195), 0);
        if (req) {
            etiqueta(fra, u"lblCab"_qs, 2, u"NºRequerimiento_"_qs, 4920, 240, 1575, 255);
            conCaja(caja(fra, 2, 4920, 480, 1695, 195), 2);
        }
        etiqueta(fra, u"lblCab"_qs, 1, u"Concepto Impositivo_"_qs, 240, 840, 1575, 255);
        conLista(lista(fra, 0, 240, 1080, 6375, 315), 0);
        // Label 2 is already taken by the requirement number in that window, so the year and
        // period labels move up by one there.
        etiqueta(fra, u"lblCab"_qs, req ? 3 : 2, u"Ejercicio_"_qs, 240, 1560, 855, 255);
        conLista(lista(fra, 1, 240, 1800, 1335, 315), 1);
        const double xPeriodo = req ? 1800 : 1680;
        etiqueta(fra, u"lblCab"_qs, req ? 4 : 3, u"Período_"_qs, xPeriodo, 1560, 1455, 255);
        conLista(lista(fra, 2, xPeriodo, 1800, 3735, 315), 2);
        boton(u"cmd"_qs, 0, u"Aceptar_"_qs, 4290, 2400, 1215, 495);
        boton(u"cmd"_qs, 1, u"Cancelar_"_qs, 5520, 2400, 1215, 495);
    }
    // Buttons are found by order of creation, Accept first and Cancel second. A push button
    // created before them would take index 0 and receive the Accept action.
    for (int i = 0; i < 2; ++i)
        connect(findChildren<QPushButton*>().at(i), &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
}

common::ctlTextBox* F_CAB::txt(int i) const {
    return i >= 0 && i < int(m_txt.size()) ? m_txt[size_t(i)] : nullptr;
}

void F_CAB::PasarClase(const std::shared_ptr<clsDocumentoAnexo>& p_objDocumento) {
    plat::trap(QStringLiteral("Pasar Clase"), [&] { m_objDocumento = p_objDocumento; });
}

// With several models in one document the chosen concept decides which model the year and period
// lists use; otherwise it is the caller's strModelo.
QString F_CAB::strModeloListas() const {
    if (m_objDocumento && m_objDocumento->booVariosModelos) {
        QString c = m_strConcepto;
        return PRINCIPAL::strObtenerModelo(c);
    }
    return strModelo;
}

// Each step has its own trap, so one that fails does not keep the rest from running. The order
// matters: MEM_PAN sets the chosen concept, year and period, and the three loaders afterwards look
// for them in their rows.
void F_CAB::Form_Load() {
    const QString titulo = QStringLiteral("Form load");
    plat::trap(titulo, [&] {
        gobjGestorPantallas->Definiciones->item(m_n.strPantalla)->booInicializarPantalla(this, strIdioma, false);
    });
    plat::trap(titulo, [&] {
        gobjGestorPantallas->InicializarInterfaz(this, *gobjGestorObjetos, m_n.strPantalla, strIdioma);
    });
    objects::DatosObjetos colObjetos;
    bool cargado = false;
    plat::trap(titulo, [&] { cargado = m_objDocumento->booBAS_MEM(colObjetos); });
    // A new letter keeps the window's empty values; the others show the fresh object.
    if (m_tipo != TipoDocumento::Rectificacion || cargado) plat::trap(titulo, [&] { MEM_PAN(colObjetos); });
    // Comes after MEM_PAN, since MostrarValor writes the document's issuing body only into a box
    // that is still blank.
    plat::trap(titulo, [&] { MostrarValor(m_n.strOrgano, m_objDocumento->strOrgano); });
    // In an appeal the box stays open when the document brings no issuing body, so that the user
    // can type it; the other windows always lock it.
    plat::trap(titulo, [&] {
        if (m_tipo != TipoDocumento::Recurso || !plat::trimBlanks(m_objDocumento->strOrgano).isEmpty())
            gobjGestorPantallas->DesHabilitar(m_n.strObjeto, m_n.strOrgano, this, m_n.strPantalla);
    });
    // CargarListaConceptos may already have loaded the other two lists through Cbo_Click. They are
    // loaded again here because Cbo_Click returns early when the concept selected is the one
    // already held.
    plat::trap(titulo, [&] { CargarListaConceptos(); });
    plat::trap(titulo, [&] { CargarListaEjercicios(); });
    plat::trap(titulo, [&] { CargarListaPeriodos(); });
}

// Appends without clearing, so a second call would repeat the concepts.
void F_CAB::CargarListaConceptos() {
    plat::trap(QStringLiteral("Cargar lista conceptos"), [&] {
        if (!m_objDocumento || m_objDocumento->colConceptos.isEmpty()) return;
        QComboBox* c = m_cbo[0];
        int elegida = 0;
        {
            // Adding the first item to an empty list selects it by itself; blocked signals keep
            // that from reaching Cbo_Click and overwriting m_strConcepto before the right row is
            // known.
            const QSignalBlocker bloqueo(c);
            QString propio = m_strConcepto;
            const QString modelo = PRINCIPAL::strObtenerModelo(propio);
            for (const QString& concepto : m_objDocumento->colConceptos) {
                c->addItem(concepto);
                QString t = concepto;
                const bool igual = m_objDocumento->booVariosModelos ? PRINCIPAL::strObtenerModelo(t) == modelo
                                                                    : concepto == m_strConcepto;
                if (igual) elegida = c->count() - 1;
            }
            c->setCurrentIndex(-1);
        }
        // Going from -1 to a row always changes the index, so the signal fires even for row 0.
        // With no stored concept, Cbo_Click then takes the first one and loads its years.
        c->setCurrentIndex(elegida);
    });
}

void F_CAB::CargarListaEjercicios() {
    plat::trap(QStringLiteral("Cargar lista ejercicios"), [&] {
        QComboBox* c = m_cbo[1];
        {
            // Clearing with signals on would make Cbo_Click store an empty year, and the previous
            // one could no longer be looked up below.
            const QSignalBlocker bloqueo(c);
            c->clear();
        }
        const QString modelo = strModeloListas();
        if (modelo.isEmpty()) return;
        const QString año = QString::number(QDate::currentDate().year());
        int propio = -1, calendario = -1;
        {
            const QSignalBlocker bloqueo(c);
            for (const auto& fila : filas(u"SELECT DISTINCT EJERCICIO FROM MOD_EJ_PER WHERE MODELO = "_qs +
                                          literal(modelo) + u" ORDER BY EJERCICIO"_qs)) {
                const QString t = fila->item(1);
                c->addItem(t);
                if (t == m_strEjercicio) propio = c->count() - 1;
                if (t == año) calendario = c->count() - 1;
            }
            c->setCurrentIndex(-1);
        }
        if (c->count() == 0) return;
        // A single year is taken as it is; otherwise the held year, then the current calendar
        // year, then the last row. With 2018, 2019 and 2020 listed, a held 2019 gives row 1, and a
        // held 0 in a calendar year not listed gives row 2. The change reaches Cbo_Click, which
        // reloads the periods if the year differs.
        c->setCurrentIndex(c->count() == 1 ? 0 : propio >= 0 ? propio : calendario >= 0 ? calendario : c->count() - 1);
    });
}

void F_CAB::CargarListaPeriodos() {
    plat::trap(QStringLiteral("Cargar lista períodos"), [&] {
        QComboBox* c = m_cbo[2];
        {
            const QSignalBlocker bloqueo(c);
            c->clear();
        }
        const QString modelo = strModeloListas();
        // The year stands unquoted: only a whole number is sent.
        if (modelo.isEmpty() || !plat::isNumeric(m_strEjercicio)) return;
        const QString columna = strIdioma == u"E" ? u"TXTEUS"_qs : u"TXTCAS"_qs;
        const QString desde = u"SELECT "_qs + columna + u",ORDEN FROM LISTA_PERIODOS WHERE "_qs;
        int propio = 0;
        {
            const QSignalBlocker bloqueo(c);
            // A model and year may bring several period types; their rows are appended one after
            // another to the same list.
            for (const auto& tipo : filas(u"SELECT DISTINCT TIPO_PER FROM MOD_EJ_PER WHERE MODELO = "_qs +
                                          literal(modelo) + u" AND EJERCICIO = "_qs +
                                          QString::number(plat::roundToLong(plat::leadingNumber(m_strEjercicio))))) {
                const QString t = plat::upper(plat::trimBlanks(tipo->item(1)));
                // Type A takes the row with VALOR '0', T the rows whose number is above zero, M
                // those whose VALOR is blank or holds something besides digits and dots. So '3' is
                // listed under T and not under M, while 'X3' is listed under M only, since its
                // cast gives 0. Any other type adds nothing.
                QString sql;
                if (t == u"A")
                    sql = desde + u"VALOR = '0'"_qs;
                else if (t == u"T")
                    sql = desde + u"CAST(VALOR AS REAL) > 0 ORDER BY ORDEN"_qs;
                else if (t == u"M")
                    sql = desde + u"NOT (TRIM(VALOR) <> '' AND TRIM(VALOR) NOT GLOB '*[^0-9.]*') ORDER BY ORDEN"_qs;
                else
                    continue;
                for (const auto& periodo : filas(sql)) {
                    // The row shows the text and carries ORDEN as its data. m_strPeriodo is that
                    // number as text, so ORDEN and not VALOR identifies a period here: choosing a
                    // row with ORDEN 7 leaves m_strPeriodo at "7".
                    c->addItem(periodo->item(1), plat::roundToLong(plat::leadingNumber(periodo->item(2))));
                    if (periodo->item(2) == m_strPeriodo) propio = c->count() - 1;
                }
            }
            c->setCurrentIndex(-1);
        }
        if (c->count() == 0) return;
        // propio is still 0 when the held period is not listed, so the first row is taken and
        // Cbo_Click replaces m_strPeriodo with it.
        c->setCurrentIndex(c->count() == 1 ? 0 : propio);
    });
}

void F_CAB::Cbo_Click(int p_intIndice) {
    plat::trap(m_n.strTituloClick, [&] {
        QComboBox* c = m_cbo[size_t(p_intIndice)];
        if (p_intIndice == 0) {
            if (c->currentText() == m_strConcepto) return;
            m_strConcepto = c->currentText();
            CargarListaEjercicios();
            // Needed although loading the years may already do it: when the new model also has the
            // held year, Cbo_Click returns early for the year and the periods would remain those
            // of the old model.
            CargarListaPeriodos();
        } else if (p_intIndice == 1) {
            if (c->currentText() == m_strEjercicio) return;
            m_strEjercicio = c->currentText();
            CargarListaPeriodos();
        } else if (c->currentIndex() >= 0) {
            // Row -1 carries no data and would be stored as 0, hence the test of the index.
            m_strPeriodo = QString::number(c->currentData().toInt());
        }
    });
}

// Fills a new object from the screen. The interface copies the controls first; the three list
// values and the period description are assigned afterwards from the members. Each has its own
// trap, so a year that is not a number is left unassigned while the period still reaches the
// object.
void F_CAB::PAN_MEM(objects::DatosObjetos& p_colObjetos) {
    const QString titulo = QStringLiteral("PAN->MEM");
    objects::InstanciaObjetoPtr instancia;
    plat::trap(titulo, [&] {
        instancia = std::make_shared<objects::InstanciaObjeto>();
        m_objDocumento->booNuevo(*instancia);
        p_colObjetos.add(instancia, m_n.strObjeto);
        gobjGestorPantallas->Interfaces->item(m_n.strPantalla)->booPAN_MEM(this, p_colObjetos, *gobjGestorObjetos,
                                                                          strIdioma);
    });
    if (!instancia) return;
    objects::clsgestorObjetos& o = *gobjGestorObjetos;
    plat::trap(titulo, [&] { o.AsignarValor(m_n.strObjeto, m_n.strConcepto, plat::Value(m_strConcepto), *instancia); });
    plat::trap(titulo, [&] {
        if (!plat::isNumeric(m_strEjercicio))
            throw plat::Error(u"No se puede convertir el ejercicio '"_qs + m_strEjercicio + u"' en un número"_qs,
                              plat::err::TypeMismatch);
        o.AsignarValor(m_n.strObjeto, m_n.strEjercicio,
                       plat::Value(plat::roundToLong(plat::leadingNumber(m_strEjercicio))), *instancia);
    });
    plat::trap(titulo, [&] { o.AsignarValor(m_n.strObjeto, m_n.strPeriodo, plat::Value(m_strPeriodo), *instancia); });
    plat::trap(titulo, [&] {
        o.AsignarValor(m_n.strObjeto, m_n.strDescripcion,
                       plat::Value(PRINCIPAL::strDescripcionPeriodo(m_strPeriodo, strIdioma)), *instancia);
    });
}

// The members are set before MostrarValoresCombo, which searches the lists for them. Because they
// already match, Cbo_Click finds concept and year unchanged and reloads nothing, unless the listed
// concept is worded differently.
void F_CAB::MEM_PAN(objects::DatosObjetos& p_colObjetos) {
    plat::trap(m_n.strTituloMEM_PAN, [&] {
        gobjGestorPantallas->Interfaces->item(m_n.strPantalla)->booMEM_PAN(this, p_colObjetos, *gobjGestorObjetos,
                                                                          strIdioma);
        const objects::InstanciaObjeto& i = *p_colObjetos.item(m_n.strObjeto);
        QString concepto, periodo;
        int32_t ejercicio = 0;
        gobjGestorObjetos->RecuperarValor(m_n.strObjeto, m_n.strConcepto, concepto, i);
        gobjGestorObjetos->RecuperarValor(m_n.strObjeto, m_n.strEjercicio, ejercicio, i);
        gobjGestorObjetos->RecuperarValor(m_n.strObjeto, m_n.strPeriodo, periodo, i);
        m_strConcepto = concepto;
        m_strEjercicio = QString::number(ejercicio);
        m_strPeriodo = periodo;
        MostrarValoresCombo();
    });
}

// A value that is not in its list leaves the current row as it is.
void F_CAB::MostrarValoresCombo() {
    plat::trap(QStringLiteral("Mostrar valores combo"), [&] {
        QString propio = m_strConcepto;
        const QString modelo = PRINCIPAL::strObtenerModelo(propio);
        for (int i = 0; i < m_cbo[0]->count(); ++i) {
            QString t = m_cbo[0]->itemText(i);
            const bool igual = m_objDocumento->booVariosModelos ? PRINCIPAL::strObtenerModelo(t) == modelo
                                                                : m_cbo[0]->itemText(i) == m_strConcepto;
            if (igual) {
                m_cbo[0]->setCurrentIndex(i);
                break;
            }
        }
        if (const int i = m_cbo[1]->findText(m_strEjercicio, Qt::MatchExactly); i >= 0) m_cbo[1]->setCurrentIndex(i);
        if (const int i = m_cbo[2]->findData(plat::roundToLong(plat::leadingNumber(m_strPeriodo))); i >= 0)
            m_cbo[2]->setCurrentIndex(i);
    });
}

void F_CAB::MostrarValor(const QString& p_strPropiedad, const QString& p_strDefecto) {
    plat::trap(QStringLiteral("Mostrar Valor"), [&] {
        QObject* control = nullptr;
        if (!gobjGestorPantallas->booObtenerReferenciaControl(this, m_n.strPantalla, m_n.strObjeto, p_strPropiedad,
                                                             control))
            return;
        if (plat::trimBlanks(control->property("Text").toString()).isEmpty())
            control->setProperty("Text", p_strDefecto);
    });
}

// Leaving a box sends the whole screen to an object and back, so the boxes show their values as
// the object holds them.
void F_CAB::Txt_LostFocus() {
    plat::quietly([&] {
        objects::DatosObjetos c;
        PAN_MEM(c);
        MEM_PAN(c);
    });
}

void F_CAB::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    VentanaAnexo::keyPressEvent(e);
}

// Only a stored header sets booAceptar. When validation or storing gives false the window stays
// open with the user's entries, and Cancel leaves booAceptar false for the caller to test.
void F_CAB::Cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("cmd_click"), [&] {
        if (p_intIndice == 1) {
            close();
            return;
        }
        objects::DatosObjetos colObjetos;
        PAN_MEM(colObjetos);
        if (!m_objDocumento->booValidar(*colObjetos.item(m_n.strObjeto), strIdioma, this, m_n.strPantalla)) return;
        if (!m_objDocumento->booMEM_BAS(colObjetos, strIdioma, m_n.strConexion, booAlta, false)) return;
        booAceptar = true;
        close();
    });
}

}  // namespace attached_documents
