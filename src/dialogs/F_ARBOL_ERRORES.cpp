/*
 * Shows groups of errors as a tree in an application-modal window and prints the same nodes as a
 * paged text listing. Form_Load fills the printer list, then turns colErrores into tree items,
 * noting each one in m_nodos, the vector ConstruirListado later walks for cmdImprimir_Click.
 * Loading processes events, so the window can be closed or deleted halfway; m_booCerrada and the
 * QPointer guards tell the loops when to stop. Closing releases colErrores and objGestorMensajes,
 * which the caller sets before a load. The sizes noted at the end of loading are the base from
 * which Form_Resize moves the controls.
 */
#include "dialogs/F_ARBOL_ERRORES.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include "common/BFG_STR.h"
#include "dialogs/BFG_IMP.h"
#include "dialogs/Controles.h"
#include "dialogs/F_AVANCE.h"
#include "dialogs/Iconos.h"
#include "dialogs/clsGesMSG.h"
#include "platform/NumberText.h"
#include "platform/Trap.h"
#include "platform/ElidingComboBox.h"
#include "platform/printer/Printer.h"

namespace dialogs {

namespace {

// Keeps the image number on the node, since the icon set beside it does not give the number back.
constexpr int kRolImagen = Qt::UserRole + 1;
// Set on group nodes only; the error lines below them carry no key.
constexpr int kRolClave = Qt::UserRole + 2;

void ponerImagen(QTreeWidgetItem* nodo, int imagen) {
    nodo->setIcon(0, iconoNodo(imagen));
    nodo->setData(0, kRolImagen, imagen);
}

// Counts the parents up to the root: 0 for a top-level group, 1 for an error line directly under
// it.
int nivel(const QTreeWidgetItem* nodo) {
    int n = 0;
    for (const QTreeWidgetItem* p = nodo->parent(); p; p = p->parent()) ++n;
    return n;
}

[[noreturn]] void sinNodo() {
    throw plat::err::fault(plat::err::ElementNotFound);
}

QString justificar(const QString& texto, int16_t alineacion, int32_t ancho) {
    return common::BFG_STR::strJustificar(texto, common::BFG_STR::TipoTexto, alineacion, ancho);
}

}  // namespace

// Lays the controls out in twips, 15 to the pixel, so the window opens at 576 by 439 pixels. Every
// control is a child of the window or of the frame, and Qt deletes them with it.
F_ARBOL_ERRORES::F_ARBOL_ERRORES(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ARBOL_ERRORES"));
    setWindowTitle(QStringLiteral("Listado de Errores _"));
    setWindowIcon(iconoNodo(3));
    resize(pixels(8640), pixels(6585));

    m_Fra = new QGroupBox(this);
    nombrar(m_Fra, QStringLiteral("Fra"));
    colocar(m_Fra, 60, 30, 8535, 5955);

    m_Arbol = new QTreeWidget(m_Fra);
    nombrar(m_Arbol, QStringLiteral("Arbol"));
    colocar(m_Arbol, 150, 240, 8205, 5235);
    m_Arbol->setHeaderHidden(true);
    m_Arbol->setColumnCount(1);
    // A finding quotes the value it is about: nodes are never cut short; a
    // long one scrolls into view across, and its tool tip holds it whole.
    m_Arbol->setTextElideMode(Qt::ElideNone);
    // The width is taken once the tree is loaded and whenever a branch opens
    // or closes, not at every node added.
    m_Arbol->header()->setStretchLastSection(false);
    connect(m_Arbol, &QTreeWidget::itemExpanded, this, &F_ARBOL_ERRORES::AjustarAnchoArbol);
    connect(m_Arbol, &QTreeWidget::itemCollapsed, this, &F_ARBOL_ERRORES::AjustarAnchoArbol);

    m_cboImpresoras = new plat::ElidingComboBox(m_Fra);
    nombrar(m_cboImpresoras, QStringLiteral("cboImpresoras"));
    colocar(m_cboImpresoras, 150, 5550, 7695, 315);

    m_cmdImprimir = new QPushButton(m_Fra);
    nombrar(m_cmdImprimir, QStringLiteral("cmdImprimir"));
    colocar(m_cmdImprimir, 7920, 5520, 435, 345);
    m_cmdImprimir->setIcon(iconoImpresora());
    connect(m_cmdImprimir, &QPushButton::clicked, this, &F_ARBOL_ERRORES::cmdImprimir_Click);

    m_cmdSalir = new QPushButton(QStringLiteral("&Salir_"), this);
    nombrar(m_cmdSalir, QStringLiteral("cmd"), 4);
    escribirTag(m_cmdSalir, QStringLiteral("M_SALIR"));
    colocar(m_cmdSalir, 7470, 6060, 1125, 465);
    connect(m_cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

F_ARBOL_ERRORES::~F_ARBOL_ERRORES() = default;

QString F_ARBOL_ERRORES::texto(const QString& codigo) const {
    return objGestorMensajes ? objGestorMensajes->strMensaje(codigo) : QString();
}

// Waits in an event loop of its own that closeEvent ends through m_bucle. The guard is needed
// because the window may be deleted while events run, and no member may be touched after that.
void F_ARBOL_ERRORES::MostrarModal() {
    QPointer<F_ARBOL_ERRORES> vivo(this);
    Form_Load();
    // Closed while it was loading: nothing left to wait for.
    if (!vivo || m_booCerrada) return;
    setWindowModality(Qt::ApplicationModal);
    centrarEnPantalla(this);
    show();
    // A close during show() finds m_bucle still null and cannot end a loop that starts later, so
    // the loop is not entered.
    if (m_booCerrada) return;
    QEventLoop bucle;
    m_bucle = &bucle;
    bucle.exec();
    // The loop lives on this stack frame; a pointer left behind would dangle at the next close.
    if (vivo) m_bucle = nullptr;
}

void F_ARBOL_ERRORES::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    QPointer<F_ARBOL_ERRORES> vivo(this);
    m_booCerrada = false;
    plat::trap(titulo, [&] {
        if (objGestorMensajes) objGestorMensajes->CargarMensajes(this, QStringLiteral("M_LISTA_ERRORES"));
    });
    plat::trap(titulo, [&] { CargarComboImpresoras(); });

    // Held here: closing the window releases its own reference meanwhile.
    const std::shared_ptr<GruposErrores> grupos = colErrores;
    F_AVANCE avance;
    const QString espere = texto(QStringLiteral("M_ESPERE"));
    plat::trap(titulo, [&] {
        // With 0 or 1 groups the bar refuses this maximum, as it is not above the minimum of 1,
        // and keeps 100.
        avance.lngMaximo = grupos ? grupos->count() : 0;
        avance.lngMinimo = 1;
        avance.lngIncremento = 1;
        avance.setStrTitulo(texto(QStringLiteral("M_CARGA_ERRORES")));
        avance.setStrCancelar(texto(QStringLiteral("M_CANCELAR")));
        avance.Show();
    });

    // Groups by folded key. A parent is found only if it was loaded before its children, and a
    // repeated key hides the earlier group from those that follow.
    QHash<QString, QTreeWidgetItem*> porClave;
    int cuenta = 0;
    // Expanding a node signals AjustarAnchoArbol; the flag holds the measuring back until the tree
    // is complete.
    m_booCargandoArbol = true;
    if (grupos) {
        for (const clsGrupoErroresPtr& grupo : *grupos) {
            ++cuenta;
            avance.Avanzar(espere);
            // The check follows the count, so group 1000 is still shown and group 1001 ends the
            // load.
            if (cuenta > kMaximoGrupos) break;
            QApplication::processEvents();
            // Closed meanwhile: the rest of the tree is not wanted.
            if (!vivo || m_booCerrada) break;

            QTreeWidgetItem* nodo = nullptr;
            plat::trap(titulo, [&] {
                QTreeWidgetItem* padre = nullptr;
                if (!grupo->strClavePadre.isEmpty()) {
                    padre = porClave.value(plat::foldKey(grupo->strClavePadre));
                    if (!padre) sinNodo();
                }
                nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(m_Arbol);
                nodo->setText(0, grupo->strDescripcion);
                nodo->setToolTip(0, grupo->strDescripcion);
                nodo->setData(0, kRolClave, grupo->strClave);
                // A nested group starts with image 2, a top-level one with none; a positive
                // intImagen() replaces either below.
                if (padre) ponerImagen(nodo, 2);
                porClave.insert(plat::foldKey(grupo->strClave), nodo);
                m_nodos.push_back(nodo);
            });
            plat::trap(titulo, [&] {
                if (!nodo) sinNodo();
                nodo->setExpanded(grupo->booDesplegado);
            });
            if (grupo->intImagen() > 0) {
                plat::trap(titulo, [&] {
                    if (!nodo) sinNodo();
                    ponerImagen(nodo, grupo->intImagen());
                });
            }
            for (const EntradaErrorArbolPtr& e : grupo->colErrores()) {
                plat::trap(titulo, [&] {
                    // Field Importe, message no válido and value 12 give Importe: no válido '12'.
                    // Absent parts are left out, and an entry with none of the three adds no node.
                    const QString mensaje = e->item(1), campo = e->item(2), valor = e->item(3);
                    QString linea;
                    if (!campo.isEmpty()) linea = campo + QLatin1Char(':');
                    if (!mensaje.isEmpty()) linea = plat::trimBlanks(linea + QLatin1Char(' ') + mensaje);
                    if (!valor.isEmpty())
                        linea = plat::trimBlanks(linea + QStringLiteral(" '") + valor + QLatin1Char('\''));
                    if (plat::trimBlanks(linea).isEmpty()) return;
                    if (!nodo) sinNodo();
                    auto* hijo = new QTreeWidgetItem(nodo);
                    hijo->setText(0, linea);
                    hijo->setToolTip(0, linea);
                    ponerImagen(hijo, 1);
                    m_nodos.push_back(hijo);
                });
                QApplication::processEvents();
                if (!vivo || m_booCerrada) break;
            }
            // The break above leaves only the entries; this one ends the groups too.
            if (!vivo || m_booCerrada) break;
        }
    }
    if (vivo && !m_booCerrada) {
        avance.Descargar(true);
    } else {
        avance.Descargar(false);
    }
    if (vivo) {
        // Lowered before the call, or AjustarAnchoArbol would return without measuring.
        m_booCargandoArbol = false;
        AjustarAnchoArbol();
        RecordarDisposicion();
    }
}

void F_ARBOL_ERRORES::AjustarAnchoArbol() {
    if (!m_booCargandoArbol) m_Arbol->resizeColumnToContents(0);
}

void F_ARBOL_ERRORES::CargarComboImpresoras() {
    m_cboImpresoras->clear();
    const QString actual = plat::trimBlanks(plat::printer().deviceName());
    for (const QString& nombre : plat::installedPrinters()) {
        // The item shows the caption but holds the name itself, which SeleccionarImpresora reads
        // back.
        m_cboImpresoras->addItem(plat::printerCaption(nombre), nombre);
        if (plat::trimBlanks(nombre).compare(actual, Qt::CaseInsensitive) == 0)
            m_cboImpresoras->setCurrentIndex(m_cboImpresoras->count() - 1);
    }
    m_cmdImprimir->setEnabled(m_cboImpresoras->count() > 0);
}

void F_ARBOL_ERRORES::SeleccionarImpresora() {
    if (m_cboImpresoras->currentIndex() < 0) return;
    // When the lookup gives an empty name, the current printer stays selected.
    const QString nombre = plat::findPrinter(m_cboImpresoras->currentData().toString());
    if (!nombre.isEmpty()) plat::printer().select(nombre);
}

// Searches back from the width for a blank and returns its position counted from 1, so the blank
// stays with the left piece: uno dos tres at width 6 gives 4. Without a blank the word is cut at
// the width itself.
int32_t F_ARBOL_ERRORES::lngCalcularPosicionCorte(const QString& p_strTexto, int32_t p_lngAncho) {
    int32_t corte = p_lngAncho;
    plat::trap(QStringLiteral("Calcular Posición corte"), [&] {
        const int32_t desde = std::min<int32_t>(p_lngAncho, p_strTexto.size());
        for (int32_t i = desde; i >= 1; --i) {
            if (p_strTexto.at(i - 1) == QLatin1Char(' ')) {
                corte = i;
                return;
            }
        }
    });
    return corte;
}

// Repeats the cut on what is left: uno dos tres at width 6 becomes uno, dos and tres, the first
// two keeping their final blank. Each cut takes at least one character, so the loop ends.
void F_ARBOL_ERRORES::SepararEnTrozos(const QString& p_strTexto, int32_t p_lngAncho,
                                      QStringList& p_colTrozos) {
    plat::trap(QStringLiteral("Separar en Trozos"), [&] {
        QString resto = p_strTexto;
        // A width below one character cannot be cut: the text goes whole
        // rather than never ending.
        while (p_lngAncho >= 1 && resto.size() >= p_lngAncho) {
            const int32_t c = lngCalcularPosicionCorte(resto, p_lngAncho);
            p_colTrozos << resto.left(c);
            resto = resto.mid(c);
        }
        p_colTrozos << resto;
    });
}

QStringList F_ARBOL_ERRORES::ConstruirListado() const {
    QStringList lineas;
    int nivelAnterior = 0;
    int cuenta = 0;
    // Load order, which is not always the order on screen: a group loaded late under an early
    // parent prints where it was loaded.
    for (const QTreeWidgetItem* nodo : m_nodos) {
        if (++cuenta > kMaximoNodos) {
            lineas << QStringLiteral(
                "---------- Listado truncado por excesivo número de líneas -------------");
            break;
        }
        const int n = nivel(nodo);
        // Going back up a level is marked by a blank line.
        if (n < nivelAnterior) lineas << QStringLiteral(" ");
        nivelAnterior = n;
        const QString sangria(2 * n, QLatin1Char(' '));
        const QString linea = sangria + nodo->text(0);
        if (linea.size() <= kAnchoCorte) {
            lineas << linea;
            continue;
        }
        // Later pieces line up with the text after the first colon: in a line starting with two
        // blanks and Importe: the colon is at 9 and k is 11, leaving 99 characters a piece. No
        // colon gives 1 and a colon at 103 or beyond gives 105 or more; both fall back to the
        // node's own indentation.
        int32_t k = linea.indexOf(QLatin1Char(':')) + 2;
        if (k < 2 || k >= 105) k = sangria.size();
        const int32_t c = lngCalcularPosicionCorte(linea, kAnchoCorte);
        lineas << linea.left(c);
        QStringList trozos;
        SepararEnTrozos(linea.mid(c), kAnchoCorte - k, trozos);
        for (const QString& t : trozos) lineas << QString(k, QLatin1Char(' ')) + plat::trimBlanks(t);
    }
    return lineas;
}

void F_ARBOL_ERRORES::ImprimirCabeceras(const QString& p_strFecha, const QString& p_strHora,
                                        const QString& p_strTitulo, int p_intPagina, int p_intPaginas,
                                        const QString& p_strModelo) {
    const QString idioma =
        objGestorMensajes ? plat::upper(plat::trimBlanks(objGestorMensajes->strIdioma)) : QStringLiteral("C");
    const bool cas = idioma == QLatin1String("C");
    const QString fecha = cas ? QStringLiteral("Fecha") : QStringLiteral("Data");
    const QString hora = cas ? QStringLiteral("Hora") : QStringLiteral("Ordua");
    const QString pagina = cas ? QStringLiteral("Página") : QStringLiteral("Orria");
    const QString modelo = cas ? QStringLiteral("Modelo") : QStringLiteral("Eredua");
    // The title row fills 5 + 70 + 15 = 90 columns, the width of the margin, so the labels of the
    // four rows line up.
    const QString raya(125, QLatin1Char('_')), blancos(125, QLatin1Char(' ')), margen(90, QLatin1Char(' '));
    const auto derecha = [](const QString& s) { return justificar(s, common::BFG_STR::AlinearDerecha, 6); };
    const QString lineas[] = {
        raya,
        blancos,
        margen + derecha(fecha) + QLatin1Char(' ') + p_strFecha,
        QString(5, QLatin1Char(' ')) + justificar(p_strTitulo, common::BFG_STR::AlinearIzquierda, 70) +
            QString(15, QLatin1Char(' ')) + derecha(hora) + QLatin1Char(' ') + p_strHora,
        margen + derecha(pagina) + QLatin1Char(' ') + QString::number(p_intPagina) + QLatin1Char('/') +
            QString::number(p_intPaginas),
        margen + derecha(modelo) + QLatin1Char(' ') + plat::trimBlanks(p_strModelo),
        raya,
        blancos,
    };
    for (const QString& l : lineas)
        plat::trap(QStringLiteral("Imprimir Cabeceras"),
                   [&] { BFG_IMP::ImprimirCadena(false, l, lngTamaLetraListado); });
}

void F_ARBOL_ERRORES::cmdImprimir_Click() {
    RelojDeArena reloj;
    if (m_cboImpresoras->count() == 0) return;
    auto paso = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
            // The listing goes on without the step that failed.
        }
    };
    paso([&] { SeleccionarImpresora(); });
    paso([&] { plat::printer().setOrientation(plat::prn::Portrait); });
    QStringList lineas;
    paso([&] { lineas = ConstruirListado(); });
    // Rounded up, since each header prints the total: 78 lines make 1 page and 79 make 2.
    const int paginas = (lineas.size() + kLineasPorPagina - 1) / kLineasPorPagina;
    const QDateTime ahora = QDateTime::currentDateTime();
    const QString fecha = ahora.toString(QStringLiteral("dd/MM/yyyy"));
    const QString hora = ahora.toString(QStringLiteral("HH:mm:ss"));
    const QString titulo = windowTitle();
    int pagina = 0, enPagina = 0;
    for (const QString& linea : lineas) {
        // Header lines are not counted in enPagina; an empty listing prints no header.
        if (pagina == 0 || enPagina == kLineasPorPagina) {
            if (pagina > 0) paso([] { plat::printer().newPage(); });
            ++pagina;
            enPagina = 0;
            ImprimirCabeceras(fecha, hora, titulo, pagina, paginas, m_strModelo);
        }
        BFG_IMP::ImprimirCadena(false, linea, lngTamaLetraListado);
        ++enPagina;
    }
    paso([] { plat::printer().endDoc(); });
}

void F_ARBOL_ERRORES::RecordarDisposicion() {
    const RectTwips v = geometria(this), a = geometria(m_Arbol), f = geometria(m_Fra),
                    s = geometria(m_cmdSalir), i = geometria(m_cmdImprimir), c = geometria(m_cboImpresoras);
    // Filled by position, in the order of the fields of Disposicion, where impresorasTop comes
    // before impresorasAncho.
    m_disp = {true,   v.width, v.height, a.width, a.height, f.width, f.height,
              s.left, s.top,   i.left,   i.top,   c.top,    c.width};
}

// Works from the recorded sizes rather than the current ones, so a refused size does not carry
// into the next resize. Widening the window from 8640 to 9240 gives dx = -600, and a tree of 8205
// becomes 8805. Before the first load ends there is no base and nothing moves.
void F_ARBOL_ERRORES::Form_Resize() {
    if (!m_disp.recordada) return;
    const RectTwips v = geometria(this);
    const int32_t dx = m_disp.ancho - v.width, dy = m_disp.alto - v.height;
    auto intentar = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
            // A size below zero: the control keeps the one it has.
        }
    };
    intentar([&] { setWidth(m_Arbol, m_disp.arbolAncho - dx); });
    intentar([&] { setHeight(m_Arbol, m_disp.arbolAlto - dy); });
    intentar([&] { setWidth(m_Fra, m_disp.fraAncho - dx); });
    intentar([&] { setHeight(m_Fra, m_disp.fraAlto - dy); });
    intentar([&] { setLeft(m_cmdSalir, m_disp.salirLeft - dx); });
    intentar([&] { setTop(m_cmdSalir, m_disp.salirTop - dy); });
    intentar([&] { setLeft(m_cmdImprimir, m_disp.imprimirLeft - dx); });
    intentar([&] { setTop(m_cmdImprimir, m_disp.imprimirTop - dy); });
    intentar([&] { setWidth(m_cboImpresoras, m_disp.impresorasAncho - dx); });
    intentar([&] { setTop(m_cboImpresoras, m_disp.impresorasTop - dy); });
}

void F_ARBOL_ERRORES::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void F_ARBOL_ERRORES::closeEvent(QCloseEvent* e) {
    // Raised first: Form_Load and MostrarModal test it as soon as control returns to them.
    m_booCerrada = true;
    Form_Unload();
    e->accept();
    if (m_bucle) m_bucle->quit();
}

void F_ARBOL_ERRORES::Form_Unload() {
    colErrores.reset();
    objGestorMensajes = nullptr;
}

}  // namespace dialogs
