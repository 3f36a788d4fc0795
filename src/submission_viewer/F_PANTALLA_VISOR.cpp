/*
 * Shows the records of a submission file as a tree and opens the fields of the chosen one.
 * CargarArbol reads the file line by line and leaves in each node just a key and the record's
 * position; MostrarRegistro opens the file again and reads the line at that position. An archive
 * is first unpacked into a temporary folder, which has to last as long as its tree, because the
 * positions refer to the unpacked file. Loads go through CargaProtegida, since the progress window
 * lets events in while they run.
 */
#include "submission_viewer/F_PANTALLA_VISOR.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "common/FuncConversionYColecciones.h"
#include "dialogs/BFG_BAS.h"
#include "dialogs/Controles.h"
#include "dialogs/F_AVANCE.h"
#include "dialogs/Iconos.h"
#include "dialogs/clsGesMSG.h"
#include "packaging/clsCompresorZip.h"
#include "platform/FileDialogs.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "print_support/FuncionesImpresion.h"
#include "submission_viewer/ClsGestorTipos.h"
#include "submission_viewer/F_DatoFormat.h"
#include "submission_viewer/LectorLineas.h"
#include "submission_viewer/clsVisor.h"

namespace submission_viewer {

namespace {

// Own data roles start above Qt::UserRole; those below it belong to Qt, and using one would change
// how the node is drawn or edited.
constexpr int kRolClave = Qt::UserRole + 1;
constexpr int kRolPosicion = Qt::UserRole + 2;
// The parent that the types table gives to a record standing at the top of the tree.
const QString kRaiz = QStringLiteral("RAIZ");

// The filter number counts from 1, hence the subtraction; a number outside the list gives an empty
// text, so no filter is preselected.
QString elegirConDialogo(QWidget* p_Padre, const QString& p_strCarpeta, const QString& p_strFiltro, int p_intFiltro) {
    const QStringList filtros = plat::fileDialogFilters(p_strFiltro);
    return plat::chooseFileToOpen(p_Padre, QString(), p_strCarpeta, filtros, filtros.value(p_intFiltro - 1));
}

// One chooser shared by all the viewer windows. As a static inside a function it is made at first
// use, whenever that comes.
F_PANTALLA_VISOR::ElegirFichero& elegir() {
    static F_PANTALLA_VISOR::ElegirFichero e = elegirConDialogo;
    return e;
}

// "###,###,###,###,##0" with the system's grouping.
QString agrupado(qint64 p_lngValor) {
    // For 1234567 the formatted text is "1,234,567" before the commas give way to the system's
    // separator.
    QString t = plat::formatFixed(static_cast<double>(p_lngValor), 0, true);
    return t.replace(QLatin1Char(','), common::FuncConversionYColecciones::strSeparadorMiles());
}

QPushButton* boton(QWidget* p_Padre, int p_intIndice, QStyle::StandardPixmap p_Dibujo, double p_top) {
    auto* b = new QPushButton(p_Padre);
    dialogs::nombrar(b, QStringLiteral("cmd"), p_intIndice);
    dialogs::colocar(b, 0, static_cast<int32_t>(p_top), 495, 495);
    b->setIcon(p_Padre->style()->standardIcon(p_Dibujo));
    return b;
}

}  // namespace

// An empty function brings the file dialog back, so the stored chooser can always be called.
void F_PANTALLA_VISOR::setElegirFichero(ElegirFichero p_Elegir) {
    elegir() = p_Elegir ? std::move(p_Elegir) : ElegirFichero(elegirConDialogo);
}

// Lays the window out at its design size, which Form_Load then records as the reference for
// resizing. objVisor is not set yet, so the labels carry provisional texts.
F_PANTALLA_VISOR::F_PANTALLA_VISOR(QWidget* parent) : QWidget(parent, Qt::Window) {
    dialogs::nombrar(this, QStringLiteral("F_PANTALLA_VISOR"));
    setWindowTitle(QStringLiteral("Visor"));
    resize(dialogs::pixels(9135), dialogs::pixels(6450));

    m_Fra = new QGroupBox(this);
    dialogs::nombrar(m_Fra, QStringLiteral("Fra"));
    dialogs::colocar(m_Fra, 60, 0, 7455, 6390);

    m_Arbol = new QTreeWidget(m_Fra);
    dialogs::nombrar(m_Arbol, QStringLiteral("Arbol"));
    dialogs::colocar(m_Arbol, 120, 180, 7215, 5670);
    m_Arbol->setHeaderHidden(true);
    m_Arbol->setColumnCount(1);
    m_Arbol->setRootIsDecorated(true);
    m_Arbol->setUniformRowHeights(true);
    // The first picture of the image list: one for every node.
    m_Imagen = style()->standardIcon(QStyle::SP_FileIcon);

    m_lblFichero = new QLabel(QStringLiteral("..."), m_Fra);
    dialogs::nombrar(m_lblFichero, QStringLiteral("lblFichero"));
    dialogs::colocar(m_lblFichero, 120, 5940, 7215, 255);
    m_lblFichero->setFont(plat::windowFont(QStringLiteral("Small Fonts"), 6.75));

    m_fraBotones = new QWidget(this);
    dialogs::nombrar(m_fraBotones, QStringLiteral("fraBotones"));
    dialogs::colocar(m_fraBotones, 7560, 60, 1515, 6330);
    // From top to bottom: search, show, exit, print.
    m_cmd[kBuscar] = boton(m_fraBotones, kBuscar, QStyle::SP_DirOpenIcon, 120);
    m_cmd[kMostrar] = boton(m_fraBotones, kMostrar, QStyle::SP_FileDialogContentsView, 720);
    m_cmd[kSalir] = boton(m_fraBotones, kSalir, QStyle::SP_DialogCloseButton, 1320);
    m_cmd[kImprimir] = boton(m_fraBotones, kImprimir, QStyle::SP_FileIcon, 1920);
    // Qt's standard pictures, the only ones boton() takes, include no printer, so the icon it gave
    // is replaced.
    m_cmd[kImprimir]->setIcon(dialogs::iconoImpresora());
    // In the order of the buttons from top to bottom: the labels fall at 240, 840, 1440 and 2040,
    // each 120 twips below the top of its button.
    const char* etiquetas[4][2] = {{"M_LBLBUSCAR", "Buscar_"},
                                   {"M_LBLMOSTRAR", "Mostrar_"},
                                   {"M_LBLSALIR", "Salir_"},
                                   {"M_LBLIMPRIMIR", "Imprimir_"}};
    for (int i = 0; i < 4; ++i) {
        m_Lbl[static_cast<size_t>(i)] = new QLabel(QString::fromLatin1(etiquetas[i][1]), m_fraBotones);
        QLabel* l = m_Lbl[static_cast<size_t>(i)];
        dialogs::nombrar(l, QStringLiteral("Lbl"), i);
        dialogs::colocar(l, 555, 240 + 600 * i, 960, 255);
        dialogs::escribirTag(l, QString::fromLatin1(etiquetas[i][0]));
    }
    // The position in m_cmd is also the code cmd_Click switches on. It is captured by value, since
    // the loop variable is gone by the time of a click.
    for (int i = 0; i < 4; ++i)
        connect(m_cmd[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    // The press has already made the node the current one, which is the one MostrarRegistro opens.
    connect(m_Arbol, &QTreeWidget::itemDoubleClicked, this, [this] { cmd_Click(kMostrar); });
}

// Covers a window destroyed without a close event; after a close there is nothing left to delete.
F_PANTALLA_VISOR::~F_PANTALLA_VISOR() {
    BorrarFicheroExtraido();
}

// Gives an empty text when there is no viewer object or no message store, so callers need not
// check for either.
QString F_PANTALLA_VISOR::mensaje(const QString& p_strCodigo) const {
    return objVisor && objVisor->objGesMsg ? objVisor->objGesMsg->strMensaje(p_strCodigo) : QString();
}

// 0 stands for no node, but it can also be the position of the first record, so a caller that must
// tell them apart checks the node itself.
qint64 F_PANTALLA_VISOR::lngPosicion(const QTreeWidgetItem* p_Nodo) {
    return p_Nodo ? p_Nodo->data(0, kRolPosicion).toLongLong() : 0;
}

QString F_PANTALLA_VISOR::strClave(const QTreeWidgetItem* p_Nodo) {
    return p_Nodo ? p_Nodo->data(0, kRolClave).toString() : QString();
}

// ---- Life of the window ----

void F_PANTALLA_VISOR::showEvent(QShowEvent* e) {
    // Done on the first show only: a window hidden and shown again keeps its place, its reference
    // sizes and its tree.
    if (!m_booCargada) {
        m_booCargada = true;
        dialogs::centrarEnPantalla(this);
        Form_Load();
        // Where the platform activates no window (offscreen), the first
        // activation comes right after the window shows.
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
    QWidget::showEvent(e);
}

bool F_PANTALLA_VISOR::event(QEvent* e) {
    // An activation before Form_Load is passed over, as the label does not yet hold the last file
    // used.
    if (e->type() == QEvent::WindowActivate && m_booCargada) Form_Activate();
    return QWidget::event(e);
}

void F_PANTALLA_VISOR::Form_Load() {
    plat::trap(QStringLiteral("Form load"), [&] {
        if (objVisor) objVisor->objGesMsg->CargarMensajes(this, QStringLiteral("M_FRM_ARCHIVOS"));
        // The sizes as designed. resizeEvent works from these and not from the current ones, so a
        // step it skips does not shift the layout for good.
        m_Diseno.ventana = size();
        m_Diseno.fra = m_Fra->size();
        m_Diseno.arbol = m_Arbol->size();
        m_Diseno.topFichero = m_lblFichero->y();
        m_Diseno.leftBotones = m_fraBotones->x();
        m_Diseno.altoBotones = m_fraBotones->height();
        // The path written by CargarArbol in an earlier session. When the file is gone the label
        // keeps its dots.
        const QString ultimo = objVisor ? plat::trimBlanks(common::BFG_FINI::strLeerINI(
                                              objVisor->strFicheroConfiguracion, QStringLiteral("Visor"),
                                              QStringLiteral("Fichero"), QString()))
                                        : QString();
        if (!ultimo.isEmpty() && common::BFG_FIC::booExisteFichero(ultimo)) m_lblFichero->setText(ultimo);
    });
}

void F_PANTALLA_VISOR::Form_Activate() {
    // Both the timer of the first show and each window activation arrive here; the first one
    // loads, and coming back from another window must not load the tree again.
    if (m_booActivado) return;
    m_booActivado = true;
    if (!m_lblFichero->text().isEmpty()) CargaProtegida(m_lblFichero->text());
}

void F_PANTALLA_VISOR::closeEvent(QCloseEvent* e) {
    // A close request can come in through the progress window's event handling while CargarArbol
    // is still filling the tree, so it is refused until the load ends.
    if (m_booCargando) {
        e->ignore();
        return;
    }
    BorrarFicheroExtraido();
    booActivo = false;
    e->accept();
}

void F_PANTALLA_VISOR::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_booCargada) return;
    // Positive when the window is smaller than designed: 100 pixels wider than the design gives dW
    // = -100, and subtracting it makes the frame and the tree 100 wider.
    const int dW = m_Diseno.ventana.width() - width();
    const int dH = m_Diseno.ventana.height() - height();
    // A window made very small gives negative sizes, which are passed over.
    auto tamano = [](QWidget* w, int ancho, int alto) {
        if (ancho >= 0 && alto >= 0) w->resize(ancho, alto);
    };
    tamano(m_Fra, m_Diseno.fra.width() - dW, m_Diseno.fra.height() - dH);
    tamano(m_Arbol, m_Diseno.arbol.width() - dW, m_Diseno.arbol.height() - dH);
    // The label follows the tree's width and moves with the bottom edge; the button panel keeps
    // its width and moves with the right edge.
    if (m_Arbol->width() >= 0) m_lblFichero->resize(m_Arbol->width(), m_lblFichero->height());
    if (m_Diseno.topFichero - dH >= 0) m_lblFichero->move(m_lblFichero->x(), m_Diseno.topFichero - dH);
    if (m_Diseno.leftBotones - dW >= 0) m_fraBotones->move(m_Diseno.leftBotones - dW, m_fraBotones->y());
    tamano(m_fraBotones, m_fraBotones->width(), m_Diseno.altoBotones - dH);
}

// ---- Commands ----

QString F_PANTALLA_VISOR::strFicheroALeer() const {
    // The positions kept in the nodes belong to the file the tree was read from, which for an
    // archive is the unpacked one and not the one named in the label.
    return m_booFicheroInternet ? m_strFicheroExtraido : plat::trimBlanks(m_lblFichero->text());
}

void F_PANTALLA_VISOR::cmd_Click(int p_intIndice) {
    // This trap is what turns the faults thrown by MostrarRegistro into a message, so that method
    // can simply throw.
    plat::trap(QStringLiteral("Click Boton"), [&] {
        const QString fichero = strFicheroALeer();
        switch (p_intIndice) {
            case kBuscar: {
                const QString ruta = strBuscarArchivo(m_lblFichero->text());
                // Empty when the user cancels or the search fails. The return leaves only the
                // lambda, and the label and the tree stay as they were.
                if (ruta.isEmpty()) return;
                m_lblFichero->setText(ruta);
                CargaProtegida(ruta);
                break;
            }
            case kMostrar:
                MostrarRegistro(fichero);
                break;
            case kImprimir:
                Imprimir(fichero);
                break;
            case kSalir:
                // Goes through closeEvent, so it too is refused during a load.
                close();
                break;
            default:
                break;
        }
    });
}

QString F_PANTALLA_VISOR::strBuscarArchivo(const QString& p_strActual) {
    QString elegido;
    plat::trap(QStringLiteral("Buscar Archivo"), [&] {
        QString carpeta = common::BFG_FIC::strExtraerRuta(p_strActual);
        if (carpeta.isEmpty()) {
            // Nothing chosen yet: where the programs write the user's diskette
            // files, rather than the program's own folder.
            const QString usuario = plat::paths::userFolder();
            const QString disquetes = plat::paths::join(usuario, QStringLiteral("Disquetes"));
            // First the diskette folder, then the user's folder, and the program's folder only
            // when neither exists.
            carpeta = plat::paths::folderExists(disquetes) ? disquetes
                      : plat::paths::folderExists(usuario) ? usuario
                                                            : plat::paths::programFolder();
        }
        // The filter text is made of pairs of description and mask, as in "A (*.x)|*.x|B
        // (*.y)|*.y". The 2 passed to the chooser preselects the second pair, the diskette files.
        const QString internet = objVisor->strMascaraFicInternet, disquete = objVisor->strMascaraFicDisquete;
        const QString filtro = mensaje(QStringLiteral("M_TIPO_INT")) + QStringLiteral(" (") + internet +
                               QStringLiteral(")|") + internet + QLatin1Char('|') + mensaje(QStringLiteral("M_TIPO_DIS")) +
                               QStringLiteral(" (") + disquete + QStringLiteral(")|") + disquete;
        elegido = elegir()(this, plat::paths::normalize(carpeta), filtro, 2);
    });
    return elegido;
}

void F_PANTALLA_VISOR::MostrarRegistro(const QString& p_strFichero) {
    // Its destructor gives the focus back to the tree however the method ends: after the window,
    // after the message or by a fault.
    struct Foco {
        QTreeWidget* arbol;
        ~Foco() { arbol->setFocus(); }
    } foco{m_Arbol};
    QTreeWidgetItem* nodo = m_Arbol->currentItem();
    if (!nodo) {
        plat::msgBox(mensaje(QStringLiteral("M_ERR_TREE")), plat::mb::Information, windowTitle());
        return;
    }
    LectorLineas lector;
    if (!lector.abrir(p_strFichero)) throw plat::err::fault(plat::err::FileNotFound, p_strFichero);
    QString linea;
    qint64 posicion = 0;
    // A single line is read, the one at the position stored when the tree was loaded; a failed
    // jump or read is a fault.
    if (!lector.booIrA(lngPosicion(nodo)) || !lector.booLeer(linea, posicion))
        throw plat::err::fault(plat::err::InputPastEnd);
    // Closed before the modal window opens, so the file is not held while the user looks at the
    // record.
    lector.cerrar();
    // The position is that of the whole tagged line, so the tags are cut off again, as they were
    // during the load. The line is already known to hold a record and needs no test.
    if (m_booFicheroInternet) linea = strRegistroXML(linea);
    F_DatoFormat ventana(this);
    ventana.objVisor = objVisor;
    ventana.strNombre = nodo->text(0);
    ventana.strRegistro = linea;
    ventana.MostrarModal();
}

// ---- Loading ----

void F_PANTALLA_VISOR::CargaProtegida(const QString& p_strRuta) {
    // The flag makes closeEvent refuse while the load runs, and the state of the controls is saved
    // before it and restored after it. The load must therefore come back here and not close the
    // window itself.
    m_booCargando = true;
    dialogs::BFG_BAS::EstadosControles estados;
    dialogs::BFG_BAS::GuardarEstadoControlesFormulario(this, estados, true);
    CargarArbol(p_strRuta);
    dialogs::BFG_BAS::RestaurarEstadoControlesFormulario(this, estados);
    m_booCargando = false;
}

QString F_PANTALLA_VISOR::strRegistroXML(const QString& p_strLinea) {
    QString registro;
    plat::trap(QStringLiteral("Registro XML"), [&] {
        const QString linea = plat::trimBlanks(p_strLinea);
        if (linea.isEmpty()) return;
        // Values travel as received and may hold "<": the record ends at the
        // closing tag, the last one of the line.
        const qsizetype desde = linea.indexOf(QLatin1Char('>')) + 1;
        const qsizetype hasta = linea.lastIndexOf(QLatin1Char('<'));
        if (hasta < desde) throw plat::err::fault(plat::err::InvalidCall);
        registro = linea.mid(desde, hasta - desde);
    });
    return registro;
}

QString F_PANTALLA_VISOR::strRegistroLinea(const QString& p_strLinea) const {
    // In a plain file each line is a record as it stands. In an archive's text the first 7
    // characters are compared without regard to case, and an empty result tells CargarArbol to
    // skip the line.
    if (!m_booFicheroInternet) return p_strLinea;
    // Only the tagged lines of the filing text, from their first column, hold records.
    if (plat::upper(plat::trimBlanks(p_strLinea.left(7))) != QLatin1String("<SUBREG")) return QString();
    return strRegistroXML(p_strLinea);
}

void F_PANTALLA_VISOR::BorrarFicheroExtraido() {
    // A file that cannot be deleted is passed over without a message, and its path is forgotten
    // all the same.
    plat::quietly([&] {
        if (!m_strFicheroExtraido.isEmpty()) QFile::remove(m_strFicheroExtraido);
    });
    m_strFicheroExtraido.clear();
    // The other members of the archive, and the folder, go too.
    m_CarpetaZip.reset();
    m_strCarpetaZip.clear();
}

void F_PANTALLA_VISOR::ClearArbol() {
    plat::trap(QStringLiteral("Clear Arbol"), [&] {
        // Nothing to empty, so no progress window flashes up on the first load.
        if (m_Arbol->topLevelItemCount() == 0) return;
        dialogs::F_AVANCE avance;
        avance.setStrTitulo(mensaje(QStringLiteral("M_VACIADO_PANTALLA")));
        avance.setStrCancelar(mensaje(QStringLiteral("M_CANCELAR")));
        avance.lngMinimo = 1;
        avance.lngMaximo = 100;
        avance.lngIncremento = 50;
        avance.booAutoIncremento = true;
        avance.booAutoReverse = true;
        avance.Show();
        avance.Avanzar(mensaje(QStringLiteral("M_ESPERE")));
        // The map holds plain pointers to items that the tree owns and is about to delete, so it
        // is emptied first.
        m_Nodos.clear();
        m_Arbol->clear();
        avance.Descargar(true);
        QApplication::processEvents();
    });
}

// The old unpacked file and the old tree go before the new path is checked, so a missing file
// leaves an empty tree and not the records of the previous one.
void F_PANTALLA_VISOR::CargarArbol(const QString& p_strRuta) {
    BorrarFicheroExtraido();
    const QString ruta = plat::trimBlanks(p_strRuta);
    ClearArbol();
    m_Nodos.clear();
    if (!objVisor || !common::BFG_FIC::booExisteFichero(ruta)) return;
    // Remembered before the file is read, so Form_Load offers it next time even if this load is
    // cancelled or fails.
    common::BFG_FINI::EscribirINI(objVisor->strFicheroConfiguracion, QStringLiteral("Visor"), QStringLiteral("Fichero"),
                                  ruta);
    // The reader and the progress window are declared outside the trap, so the closing steps after
    // it can reach them also when the load stops halfway.
    LectorLineas lector;
    std::unique_ptr<dialogs::F_AVANCE> avance;
    // The tree is drawn once it is loaded, not at every line the progress
    // window lets through.
    m_Arbol->setUpdatesEnabled(false);
    plat::trap(QStringLiteral("Cargar Arbol"), [&] {
        ClsGestorTipos& tipos = *objVisor->objGesTipos;
        m_booFicheroInternet = false;
        QString fichero = ruta;
        auto extension = [](const QString& p) {
            return plat::upper(plat::trimBlanks(print_support::BFG_FIC::strExtensionFichero(p)));
        };
        // An archive is told by the extension of the internet mask, without regard to case: a path
        // ending in .ABC matches a mask *.abc.
        if (extension(ruta) == extension(objVisor->strMascaraFicInternet)) {
            // Emptied so that a failure to make the folder or to unpack ends in the one fault
            // below.
            fichero.clear();
            // Qt replaces the run of X with characters that make the folder's name unique. The
            // object is a member because its destructor deletes the folder, and MostrarRegistro
            // still needs the file after the load.
            m_CarpetaZip = std::make_unique<QTemporaryDir>(plat::paths::tempFolder() + QStringLiteral("visor-XXXXXX"));
            if (m_CarpetaZip->isValid()) {
                m_strCarpetaZip = m_CarpetaZip->path();
                packaging::clsCompresorZip zip;
                zip.strPassword = objVisor->strClaveArchivo();
                if (zip.booDescomprimir(ruta, m_strCarpetaZip)) {
                    // The members are counted from 1; the first one is the text whose records are
                    // shown.
                    m_strFicheroExtraido = zip.strArchivo(1);
                    fichero = m_strFicheroExtraido;
                    m_booFicheroInternet = true;
                }
            }
            if (fichero.isEmpty())
                throw plat::Error(QStringLiteral("No se puede descomprimir el archivo '") + ruta + QLatin1Char('\''),
                                  plat::err::FileNotFound);
        }
        // A file counts as individual until its first record says otherwise. The last-node keys
        // are cleared because numbering starts again at K_1, and an old key could name a node of
        // this load.
        tipos.booFicheroColectivo = false;
        tipos.OlvidarUltimasInserciones();
        if (!lector.abrir(fichero)) throw plat::err::fault(plat::err::FileNotFound, fichero);
        const qint64 tamano = lector.lngTamano();
        // The bar counts in steps that fit its 32-bit range.
        const qint64 escala = std::max<qint64>(1, tamano / INT32_MAX + 1);
        avance = std::make_unique<dialogs::F_AVANCE>();
        avance->setStrTitulo(mensaje(QStringLiteral("M_CONFIGURACION")));
        avance->lngMinimo = 1;
        // At least 1, so that an empty file does not put the maximum below the minimum.
        avance->lngMaximo = static_cast<int32_t>(std::max<qint64>(1, tamano / escala));
        avance->booHabilitarCancelar = true;
        avance->setStrCancelar(mensaje(QStringLiteral("M_CANCELAR")));
        avance->Show();
        const QString total = QStringLiteral(" / ") + agrupado(tamano) + QStringLiteral(" Bytes.");
        qint64 leidos = 0;
        int32_t registros = 0;
        QString linea;
        qint64 posicion = 0;
        while (!lector.booFin()) {
            // Cancelling keeps the nodes made so far, and they can still be opened.
            if (avance->booCancelarPulsado) break;
            if (!lector.booLeer(linea, posicion)) break;
            // The 2 stands for the line break, which is not part of the text. A last line without
            // one would count too much: two lines of 49 in a file of 100 give 51 + 51 = 102, cut
            // to 100 for the display.
            const qint64 paso = linea.size() + 2;
            leidos = std::min(leidos + paso, tamano);
            avance->Incrementar(static_cast<int>(std::min<qint64>(paso / escala, INT32_MAX)), agrupado(leidos) + total);
            linea = strRegistroLinea(linea);
            // Lines that hold no record, or whose format is not recognised, add to the progress
            // but make no node and take no number.
            if (linea.isEmpty()) continue;
            const QString tipo = objVisor->strObtenerFormato(linea);
            if (tipo.isEmpty()) continue;
            // Only the first recognised record decides the kind of file. It must do so before its
            // own parent is asked for below, because the parent depends on that kind.
            if (registros == 0 && objVisor->booExclusivoColectivas(tipo)) tipos.booFicheroColectivo = true;
            ++registros;
            const QString clave = QStringLiteral("K_") + QString::number(registros);
            const QString campo = objVisor->strObtenerCampoContenido(tipo);
            const QString texto = objVisor->strObtenerDescripcion(tipo) + QStringLiteral(": ") +
                                  plat::trimBlanks(objVisor->strObtenerValorCampo(linea, campo));
            const QString padre = objVisor->strObtenerTipoPadre(tipo);
            QTreeWidgetItem* nodo = nullptr;
            if (padre == kRaiz) {
                nodo = new QTreeWidgetItem(m_Arbol);
            } else {
                // The file's order gives the tree: a record hangs from the latest node of its
                // parent type. If B hangs from A, the sequence A B B A B puts K_2 and K_3 under
                // K_1, and K_5 under K_4. A parent type with no node yet gives an empty key, which
                // is not in the map, and the fault ends the load with the earlier nodes in place.
                QTreeWidgetItem* arriba = m_Nodos.value(tipos.strValorUltimaInsercion(padre));
                if (!arriba) throw plat::err::fault(plat::err::ElementNotFound);
                nodo = new QTreeWidgetItem(arriba);
            }
            nodo->setText(0, texto);
            nodo->setIcon(0, m_Imagen);
            nodo->setData(0, kRolClave, clave);
            nodo->setData(0, kRolPosicion, posicion);
            // Takes effect only because the item already belongs to the tree; set while it has no
            // children, it leaves those added later in view.
            nodo->setExpanded(true);
            m_Nodos.insert(clave, nodo);
            // From here on, records whose parent is this type hang from this node and no longer
            // from the previous one.
            tipos.setStrValorUltimaInsercion(tipo, clave);
        }
    });
    // These steps run also after a fault or a cancel; without the last one the tree would stay
    // frozen on the screen.
    lector.cerrar();
    if (avance) avance->Descargar(false);
    m_Arbol->setUpdatesEnabled(true);
}

}  // namespace submission_viewer
