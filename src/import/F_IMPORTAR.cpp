/*
 * Runs the import as a window of four steps laid over each other: choice of file, validation with
 * its counters, the add-or-replace question, and the import itself. cmd_Click() is the hub: it has
 * booValidarPaso() check the current step, moves lngPaso, lets MostrarPaso() redraw and then
 * starts the work that belongs to the step reached. During that work booProcesando blocks closing,
 * and procesarEventos() writes the pending counters and lets the window repaint. Messages, formats
 * and remembered choices come from objGesImportacion, which may be null, so the code tests it
 * before use.
 */
#include "import/F_IMPORTAR.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include "common/BFG_FIC.h"
#include "common/FuncConversionYColecciones.h"
#include "dialogs/BFG_BAS.h"
#include "dialogs/Controles.h"
#include "dialogs/F_AVANCE.h"
#include "dialogs/F_MOSTRAR.h"
#include "import/clsGesImportacion.h"
#include "platform/BusyCursor.h"
#include "platform/FileDialogs.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/Trap.h"
#include "screens/RegistroVentanas.h"
#include "screens/clsFlexGrid.h"

namespace import {

namespace {

using dialogs::colocar;
using dialogs::escribirTag;
using dialogs::nombrar;

// Layout units, not pixels: dialogs::pixels() converts them, and the figures given to colocar()
// below are of the same kind. The header takes 0 to 855, the panel goes on to 855 + 5445 = 6300
// and the buttons end at 6345 + 555 = 6900, which is kAlto.
constexpr int kAncho = 10335, kAlto = 6900;
// Steps are numbered from 0, so this goes with the four frames in Fra; one more step needs both
// changed, and the loops over four frames too.
constexpr int kUltimoPaso = 3;

// The screen rows of this window are named apart from the main program's
// previous-year window, which is also "F_IMPORTAR".
const bool registrada =
    screens::registrarVentana(QStringLiteral("F_IMPORTACION"), [] { return std::make_unique<F_IMPORTAR>(); });

// A label that fills the rest of its width with dot leaders up to the list
// beside it; the caption itself stays the text.
class EtiquetaConPuntos : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // The dots start where the measured caption ends, so the leaders follow the text whatever its
    // length. The hundred repeats are cut off at the label's edge by the clip, and an empty
    // caption gets no dots.
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        const QString texto = text();
        if (texto.isEmpty()) return;
        QPainter p(this);
        p.setFont(font());
        const QFontMetrics fm(font());
        const int desde = contentsRect().left() + fm.horizontalAdvance(texto);
        const QString puntos = QStringLiteral(" .").repeated(100);
        p.setClipRect(contentsRect());
        p.drawText(QRect(desde, 0, width() - desde, height()), Qt::AlignLeft | Qt::AlignVCenter, puntos);
    }
};

QString elegirConDialogo(QWidget* p_Padre, const QString& p_strCarpeta, const QString& p_strFiltro) {
    return plat::chooseFileToOpen(p_Padre, QString(), p_strCarpeta, plat::fileDialogFilters(p_strFiltro));
}

// One replaceable chooser for all windows of this class; as a local static it is built on first
// use, so it is ready whenever setElegirFichero() runs.
F_IMPORTAR::ElegirFichero& elegir() {
    static F_IMPORTAR::ElegirFichero e = elegirConDialogo;
    return e;
}

// The viewer puts the normal pointer back once it has loaded the log, over
// the hourglass its caller set.
void mostrarConVisor(const QString& p_strFichero) {
    dialogs::F_MOSTRAR visor;
    visor.strFichero = p_strFichero;
    visor.EstiloTexto();
    bool flecha = false;
    // Queued with no delay, so it runs once the viewer is processing events and not before. With
    // the viewer as its context, the call is dropped if the viewer goes first.
    QTimer::singleShot(0, &visor, [&flecha] {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        flecha = true;
    });
    visor.MostrarModal();
    // Removes only the arrow pushed above: override cursors form a stack, and an unmatched restore
    // would take away the caller's hourglass.
    if (flecha) QGuiApplication::restoreOverrideCursor();
}

F_IMPORTAR::MostrarFichero& mostrar() {
    static F_IMPORTAR::MostrarFichero m = mostrarConVisor;
    return m;
}

// "###,###,###,##0" with the separators of the system's locale.
QString agrupado(qint64 p_lngValor) {
    // With no decimals a comma can only be a group separator, so each one is replaced: where the
    // system groups with a point, 1234567 becomes 1.234.567.
    QString t = plat::formatFixed(static_cast<double>(p_lngValor), 0, true);
    return t.replace(QLatin1Char(','), common::FuncConversionYColecciones::strSeparadorMiles());
}

// p_strTag is a message code kept on the label; an empty one leaves it without a tag, for texts
// the code sets itself. p_intIndice is -1 for a control that is not one of a numbered series. The
// parent owns the label, so nobody deletes it.
QLabel* rotulo(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, int32_t l, int32_t t, int32_t w,
               int32_t h, const QString& p_strTag, bool p_booNegrita = false) {
    auto* etiqueta = new QLabel(p_Padre);
    nombrar(etiqueta, p_strNombre, p_intIndice);
    colocar(etiqueta, l, t, w, h);
    if (!p_strTag.isEmpty()) escribirTag(etiqueta, p_strTag);
    if (p_booNegrita) etiqueta->setFont(plat::windowFont(plat::kApplicationFontName, plat::kApplicationFontPoints, true));
    return etiqueta;
}

}  // namespace

// An empty function brings the normal dialog back. The choice holds for all windows of the class,
// not for one instance.
void F_IMPORTAR::setElegirFichero(ElegirFichero p_Elegir) {
    elegir() = p_Elegir ? std::move(p_Elegir) : ElegirFichero(elegirConDialogo);
}

void F_IMPORTAR::setMostrarFichero(MostrarFichero p_Mostrar) {
    mostrar() = p_Mostrar ? std::move(p_Mostrar) : MostrarFichero(mostrarConVisor);
}

// Only builds the controls; messages, lists and remembered values arrive with Form_Load().
// CrearPanelCentral() has to come before the four step builders, because they parent their
// controls to the frames it makes.
F_IMPORTAR::F_IMPORTAR()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    nombrar(this, QStringLiteral("F_IMPORTAR"));
    setWindowTitle(QStringLiteral("Importación de datos_"));
    resize(dialogs::pixels(kAncho), dialogs::pixels(kAlto));
    strFicheroLog = plat::paths::join(strCarpetaEscritura(), QStringLiteral("Importacion.Log"));

    CrearCabecera();
    CrearPanelCentral();
    CrearPasoFichero();
    CrearPasoContadores();
    CrearPasoReemplazo();
    CrearPasoEstado();
    CrearBotones();
    colDatos = std::make_unique<AlmacenRegistros>();
}


// The white band on top: the step's title, its explanation and its picture.
void F_IMPORTAR::CrearCabecera() {
    fraFondoFijo = new QFrame(this);
    nombrar(fraFondoFijo, QStringLiteral("fraFondoFijo"));
    colocar(fraFondoFijo, 0, 0, kAncho, 855);
    fraFondoFijo->setAutoFillBackground(true);
    {
        QPalette p = fraFondoFijo->palette();
        p.setColor(QPalette::Window, Qt::white);
        fraFondoFijo->setPalette(p);
    }
    lblMensajePasoTitulo = rotulo(fraFondoFijo, QStringLiteral("lblMensajePasoTitulo"), -1, 120, 90, 7695, 225,
                                  QString(), true);
    lblMensajePasoExplicacion =
        rotulo(fraFondoFijo, QStringLiteral("lblMensajePasoExplicacion"), -1, 720, 390, 7815, 435, QString());
    lblMensajePasoExplicacion->setWordWrap(true);
    lblMensajePasoExplicacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgPaso = new QLabel(fraFondoFijo);
    nombrar(imgPaso, QStringLiteral("imgPaso"));
    colocar(imgPaso, 9345, 150, 570, 570);
    imgPaso->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(dialogs::pixels(570)));
}

// The central panel, one frame per step over each other.
void F_IMPORTAR::CrearPanelCentral() {
    fraCentral = new QFrame(this);
    nombrar(fraCentral, QStringLiteral("fraCentral"));
    colocar(fraCentral, 0, 855, kAncho, 5445);
    fraCentral->setFrameShape(QFrame::StyledPanel);
    // All four share one rectangle and fill their own background; MostrarPaso() shows one and
    // hides the rest.
    for (int i = 0; i < 4; ++i) {
        Fra[i] = new QFrame(fraCentral);
        nombrar(Fra[i], QStringLiteral("Fra"), i);
        colocar(Fra[i], 0, 0, kAncho, 5445);
        Fra[i]->setAutoFillBackground(true);
    }
}

// Step 0: file, format, character set.
void F_IMPORTAR::CrearPasoFichero() {
    lbl[0] = rotulo(Fra[0], QStringLiteral("lbl"), 0, 510, 1380, 8265, 225, QStringLiteral("M_FICH"), true);
    txt = new QLineEdit(Fra[0]);
    nombrar(txt, QStringLiteral("txt"), 0);
    colocar(txt, 510, 1650, 8265, 345);
    txt->installEventFilter(this);
    cmdBuscar = new QPushButton(QStringLiteral("Buscar_"), Fra[0]);
    nombrar(cmdBuscar, QStringLiteral("cmdBuscar"));
    colocar(cmdBuscar, 8880, 1635, 1215, 375);
    escribirTag(cmdBuscar, QStringLiteral("M_BUSCAR"));
    QObject::connect(cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    for (int i = 1; i <= 2; ++i) {
        auto* e = new EtiquetaConPuntos(Fra[0]);
        nombrar(e, QStringLiteral("lbl"), i);
        colocar(e, 510, i == 1 ? 2460 : 3060, 3615, 225);
        e->setFont(plat::windowFont(plat::kApplicationFontName, plat::kApplicationFontPoints, true));
        escribirTag(e, i == 1 ? QStringLiteral("M_FTO") : QStringLiteral("M_JUEGO"));
        lbl[i] = e;
    }
    cboFormato = new QComboBox(Fra[0]);
    nombrar(cboFormato, QStringLiteral("cboFormato"));
    colocar(cboFormato, 4200, 2400, 5895, 315);
    cboJuego = new QComboBox(Fra[0]);
    nombrar(cboJuego, QStringLiteral("cboJuego"));
    colocar(cboJuego, 4200, 3000, 1500, 315);
    // Also fires while Form_Load() fills the list; booCargandoListas makes the handler ignore
    // that.
    QObject::connect(cboJuego, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cboJuego_Click(); });
}

// Step 1: the file, the headings of the counters, one panel per entity and "Otros".
void F_IMPORTAR::CrearPasoContadores() {
    lbl[3] = rotulo(Fra[1], QStringLiteral("lbl"), 3, 120, 60, 1620, 195, QStringLiteral("M_FICHERO_DATOS"), true);
    lblFichero = rotulo(Fra[1], QStringLiteral("lblFichero"), -1, 1800, 60, 6705, 195, QString());
    lblTama = rotulo(Fra[1], QStringLiteral("lblTama"), -1, 1800, 255, 3000, 195, QString());
    lblProgreso = rotulo(Fra[1], QStringLiteral("lblProgreso"), -1, 8640, 60, 1515, 195, QString(), true);
    lblProgreso->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblProgreso->hide();
    // Headings and counters both start at these figures less 300 and share the width 1560, so each
    // number is centred under its heading; the first column starts at 2640.
    const int izquierdas[4] = {2940, 4620, 6270, 7920};
    const char* cabeceras[4] = {"M_PROCESADOS", "M_CORRECTOS", "M_ERRONEOS", "M_RECHAZADOS"};
    for (int i = 0; i < 4; ++i) {
        lbl[4 + i] = rotulo(Fra[1], QStringLiteral("lbl"), 4 + i, izquierdas[i] - 300, 435, 1560, 195,
                            QString::fromLatin1(cabeceras[i]), true);
        lbl[4 + i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    shaRectangulo[0] = new QFrame(Fra[1]);
    nombrar(shaRectangulo[0], QStringLiteral("shaRectangulo"), 0);
    colocar(shaRectangulo[0], 90, 630, 10125, 1455);
    shaRectangulo[0]->setFrameShape(QFrame::Box);
    shaRectangulo[0]->hide();
    lblEntidad[0] = rotulo(Fra[1], QStringLiteral("lblEntidad"), 0, 210, 630, 2595, 195, QString(), true);
    lblEntidad[0]->setText(QStringLiteral("Entidad"));
    // Maps by panel index, where 0 and 99 are the only entries made here. Row 99, "Otros", has a
    // rejected counter alone, so the other three maps hold no 99 at this point.
    std::map<int, QLabel*>* contadores[4] = {&lblProcesados, &lblCorrectos, &lblErroneos, &lblRechazados};
    const char* nombres[4] = {"lblProcesados", "lblCorrectos", "lblErroneos", "lblRechazados"};
    for (int i = 0; i < 4; ++i) {
        QLabel* c = rotulo(Fra[1], QString::fromLatin1(nombres[i]), 0, izquierdas[i] - 300, 660, 1560, 195, QString());
        c->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        c->setText(QStringLiteral("0"));
        (*contadores[i])[0] = c;
    }
    GrdEntidad[0] = new screens::clsFlexGrid(Fra[1]);
    nombrar(GrdEntidad[0], QStringLiteral("GrdEntidad"), 0);
    colocar(GrdEntidad[0], 180, 840, 9945, 1215);
    GrdEntidad[0]->setCols(100);
    GrdEntidad[0]->setRows(2);
    shaRectangulo[99] = new QFrame(Fra[1]);
    nombrar(shaRectangulo[99], QStringLiteral("shaRectangulo"), 99);
    colocar(shaRectangulo[99], 90, 2100, 10125, 315);
    shaRectangulo[99]->setFrameShape(QFrame::Box);
    shaRectangulo[99]->hide();
    lblEntidad[99] = rotulo(Fra[1], QStringLiteral("lblEntidad"), 99, 210, 2160, 2595, 195, QStringLiteral("M_OTROS"), true);
    lblEntidad[99]->setText(QStringLiteral("Otros_"));
    lblRechazados[99] = rotulo(Fra[1], QStringLiteral("lblRechazados"), 99, 7620, 2130, 1560, 195, QString());
    lblRechazados[99]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblRechazados[99]->setText(QStringLiteral("0"));
}

// Step 2: the add-or-replace question.
void F_IMPORTAR::CrearPasoReemplazo() {
    const QFont frase = plat::windowFont(plat::kApplicationFontName, 9.75);
    const char* frases[4] = {
        "Alguno de los retenedores del fichero ya existe en el programa _",
        "¿Que desea hacer en el caso de que alguno de estos retenedores tenga perceptores asociados en el programa? _",
        "Deseo agregar los perceptores del fichero a los que tengo en el programa. _",
        "Deseo sustituir los perceptores que tengo en el prorgama por los que tengo en el fichero. _"};
    // The width formula below gives the four phrases a common right edge at 9825: 510 + 9315 for
    // the first two, 960 + 8865 for the indented ones.
    const int fraseLeft[4] = {510, 510, 960, 960}, fraseTop[4] = {510, 1260, 2190, 2910};
    for (int i = 0; i < 4; ++i) {
        lblFrase[i] = rotulo(Fra[2], QStringLiteral("lblFrase"), i, fraseLeft[i], fraseTop[i], 9315 - fraseLeft[i] + 510,
                             600, QString());
        lblFrase[i]->setFont(frase);
        lblFrase[i]->setWordWrap(true);
        lblFrase[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Defaults only: Form_Load() replaces them with the phrases of an entity that checks for
        // existing records.
        lblFrase[i]->setText(QString::fromUtf8(frases[i]));
        // The last two phrases act as captions for the radio buttons, which have no text;
        // eventFilter() passes on the clicks.
        lblFrase[i]->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i) {
        opt[i] = new QRadioButton(Fra[2]);
        nombrar(opt[i], QStringLiteral("opt"), i);
        colocar(opt[i], 600, fraseTop[2 + i], 300, 255);
    }
    lblNotaPaso2 = rotulo(Fra[2], QStringLiteral("lblNotaPaso2"), -1, 900, 4020, 7635, 615, QString());
    lblNotaPaso2->setFont(plat::windowFont(plat::kApplicationFontName, 12, true));
    lblNotaPaso2->setWordWrap(true);
    {
        QPalette p = lblNotaPaso2->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
        lblNotaPaso2->setPalette(p);
    }
    lblNotaPaso2->hide();
}

// Step 3: the import run's state and messages.
void F_IMPORTAR::CrearPasoEstado() {
    lbl[9] = rotulo(Fra[3], QStringLiteral("lbl"), 9, 510, 300, 9315, 225, QString(), true);
    lstErrores = new QListWidget(Fra[3]);
    nombrar(lstErrores, QStringLiteral("lstErrores"));
    colocar(lstErrores, 510, 660, 9315, 4530);
}

// The button row.
void F_IMPORTAR::CrearBotones() {
    fraBotones = new QFrame(this);
    nombrar(fraBotones, QStringLiteral("fraBotones"));
    colocar(fraBotones, 0, 6345, kAncho, 555);
    // The position in these arrays is the number cmd_Click() switches on: 0 back, 1 next, 2 leave,
    // 3 rejected records, 4 errors. A button added or moved here needs its case there.
    const int botonLeft[5] = {5790, 7230, 8775, 120, 1620};
    const char* botonTag[5] = {"M_ANTERIOR", "M_SIGUIENTE", "M_SALIR", "M_LST_RECHAZADOS", "M_LST_ERRORES"};
    for (int i = 0; i < 5; ++i) {
        cmd[i] = new QPushButton(QStringLiteral("_"), fraBotones);
        nombrar(cmd[i], QStringLiteral("cmd"), i);
        colocar(cmd[i], botonLeft[i], 60, 1425, 435);
        escribirTag(cmd[i], QString::fromLatin1(botonTag[i]));
        QObject::connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    cmd[3]->setFont(plat::windowFont(QStringLiteral("Small Fonts"), 6.75));
}

F_IMPORTAR::~F_IMPORTAR() {
    // Form_Load() sets m_booCargada, so a window built but not loaded skips the release with its
    // progress.
    if (!m_booCargada) return;
    LiberarConAvance(objGesImportacion ? &objGesImportacion->objGestorMensajes : nullptr, [&] {
        objGesImportacion = nullptr;
        colDatos.reset();
    });
}

QString F_IMPORTAR::strTextoMensaje(const QString& p_strCodigo) const {
    QString texto;
    plat::quietly([&] {
        if (objGesImportacion) texto = objGesImportacion->objGestorMensajes.strMensaje(p_strCodigo);
    });
    return texto;
}

void F_IMPORTAR::Mostrar() {
    Form_Load();
    show();
    raise();
    activateWindow();
}

void F_IMPORTAR::Form_Load() {
    plat::trap(QStringLiteral("Form Load"), [&] {
        m_booCargada = true;
        dialogs::centrarEnPantalla(this);
        lngAltoGrid = dialogs::geometria(GrdEntidad[0]).height;
        lngAltoRectangulo = dialogs::geometria(shaRectangulo[0]).height;
        if (objGesImportacion) {
            objGesImportacion->objGestorMensajes.strIdioma = strIdioma;
            objGesImportacion->objGestorMensajes.CargarMensajes(this, QStringLiteral("M_CAPTION"));
            for (const clsEntidadPtr& entidad : objGesImportacion->colEntidades) {
                if (!entidad->booComprobarExistencia()) continue;
                // colFrases counts from 1 and the labels from 0. When several entities check for
                // existing records, a later one overwrites the phrases of an earlier one.
                for (int i = 0; i < 4 && i < entidad->colFrases.count(); ++i)
                    lblFrase[i]->setText(entidad->colFrases(i + 1));
            }
            lblNotaPaso2->setVisible(!objGesImportacion->strNotaPaso2.isEmpty());
            lblNotaPaso2->setText(objGesImportacion->strNotaPaso2);
        }
        MostrarPaso();

        // Holds cboJuego_Click() off while the list is filled. The first addItem() selects row 0,
        // and without the flag that 0 would be stored over the remembered character set before it
        // is read below.
        booCargandoListas = true;
        cboJuego->clear();
        cboJuego->addItem(QStringLiteral("ANSI"));
        cboJuego->addItem(QStringLiteral("ASCII"));
        cboJuego->setCurrentIndex(0);
        cboFormato->clear();
        if (objGesImportacion) {
            auto posicion = [](const QString& p_strValor, QComboBox* p_Lista) {
                bool numero = false;
                // Only a whole number inside the list moves the selection: for the character set
                // "1" picks ASCII, while "", "x" or "7" leave ANSI.
                const int i = p_strValor.trimmed().toInt(&numero);
                if (numero && i >= 0 && i < p_Lista->count()) p_Lista->setCurrentIndex(i);
            };
            posicion(objGesImportacion->strParametroIni(QStringLiteral("Juego Caracteres")), cboJuego);
            for (const clsFtoImportacionPtr& f : objGesImportacion->colFormatosImportacion)
                cboFormato->addItem(f->strDescripcion);
            // Adding the first format selected it; this clears the choice so that the remembered
            // one alone counts, with the first format as the fallback below.
            cboFormato->setCurrentIndex(-1);
            posicion(objGesImportacion->strParametroIni(QStringLiteral("Formato Importacion")), cboFormato);
            txt->setText(objGesImportacion->strParametroIni(QStringLiteral("Fichero")));
        }
        booCargandoListas = false;
        if (cboFormato->currentIndex() < 0 && cboFormato->count() > 0) cboFormato->setCurrentIndex(0);
        booPrimeraActivacion = true;
    });
}

void F_IMPORTAR::MostrarPaso() {
    const QString n = QString::number(lngPaso);
    lblMensajePasoTitulo->setText(strTextoMensaje(QStringLiteral("M_MSG_PASO_") + n + QStringLiteral("_TITULO")));
    lblMensajePasoExplicacion->setText(
        strTextoMensaje(QStringLiteral("M_MSG_PASO_") + n + QStringLiteral("_EXPLICACION")));
    for (int i = 0; i < 4; ++i) {
        Fra[i]->setVisible(i == lngPaso);
        QPalette p = Fra[i]->palette();
        p.setColor(QPalette::Window, fraCentral->palette().color(QPalette::Window));
        Fra[i]->setPalette(p);
    }
    // Going back is possible from step 2 alone, to the counters of step 1, which cmd_Click() then
    // shows without reading the file again.
    cmd[0]->setEnabled(lngPaso == 2);
    cmd[1]->setEnabled(lngPaso < kUltimoPaso);
    cmd[4]->setVisible(lngPaso == 1);
    cmd[1]->setText(strTextoMensaje(lngPaso == 2 ? QStringLiteral("M_IMPORTAR") : dialogs::leerTag(cmd[1])));
    lblFichero->setText(txt->text());
    lblTama->clear();
    plat::quietly([&] {
        const QFileInfo info(plat::paths::resolve(txt->text().trimmed()));
        if (info.isFile()) lblTama->setText(agrupado(info.size()) + QLatin1Char(' ') + strTextoMensaje(u"M_BYTES"_qs));
    });
    // With no existing records there is nothing to choose, and booValidarPaso() lets step 2 pass
    // while the options are disabled.
    for (QLabel* l : lblFrase) l->setEnabled(booExistenRegistros);
    for (QRadioButton* o : opt) o->setEnabled(booExistenRegistros);
    if (lngPaso == 1) {
        cmd[3]->setText(strTextoMensaje(QStringLiteral("M_REGISTROS_RECHAZADOS")));
        cmd[3]->show();
    } else {
        cmd[3]->hide();
    }
    // Lets the new step appear before cmd_Click() goes on to work that may hold the window for
    // long.
    QCoreApplication::processEvents();
}

void F_IMPORTAR::cmd_Click(int p_intIndice) {
    plat::trap(QStringLiteral("cmd Click"), [&] {
        // Cases 0 and 1 break and go on to the step change below; the others do their work and
        // return, leaving lngPaso alone.
        switch (p_intIndice) {
            case 0:
                --lngPaso;
                break;
            case 1:
                if (!booValidarPaso()) return;
                ++lngPaso;
                break;
            case 2:
                close();
                return;
            case 3:
                if (lngPaso > 0) MostrarRechazados();
                return;
            case 4:
                if (objGesImportacion && objGesImportacion->objArbolErrores)
                    objGesImportacion->objArbolErrores->MostrarVentana(objGesImportacion->objGestorMensajes, true);
                return;
            default:
                return;
        }
        lngPaso = std::clamp(lngPaso, 0, kUltimoPaso);
        MostrarPaso();
        // Fin clears the flag on each way out, exceptions included; left set, it would keep
        // booPedirCierre() refusing to close the window.
        booProcesando = true;
        struct Fin {
            bool& b;
            ~Fin() { b = false; }
        } fin{booProcesando};
        // The button is tested too: arriving at step 1 with the back button keeps the results
        // already there.
        if (lngPaso == 1 && p_intIndice == 1) {
            CargarDatosImportar();
            ProcesarFichero();
        } else if (lngPaso == 2) {
            // Qt does not let the marked button of an exclusive group be unmarked, so exclusivity
            // is lifted for the moment. Step 2 thus opens with neither option marked and the user
            // has to choose.
            for (QRadioButton* o : opt) {
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            }
        } else if (lngPaso == 3) {
            dialogs::BFG_BAS::EstadosControles estados;
            dialogs::BFG_BAS::GuardarEstadoControlesFormulario(this, estados, true);
            RealizarImportacion();
            dialogs::BFG_BAS::RestaurarEstadoControlesFormulario(this, estados);
            // The run leaves the user only the way out.
            cmd[0]->setEnabled(false);
            cmd[1]->setEnabled(false);
        }
    });
}

bool F_IMPORTAR::booValidarPaso() {
    // Stays false unless a branch below sets it, so each early return means the step may not be
    // left.
    bool valido = false;
    plat::trap(QStringLiteral("Validar"), [&] {
        if (lngPaso == 0) {
            if (txt->text().trimmed().isEmpty()) {
                plat::msgBox(strTextoMensaje(u"M_ERROR_FALTA_FICHERO"_qs), plat::mb::Information, windowTitle());
                txt->setFocus();
                return;
            }
            if (!common::BFG_FIC::booExisteFichero(txt->text())) {
                plat::msgBox(strTextoMensaje(u"M_ERROR_FICHERO_NO_ENCONTRADO"_qs), plat::mb::Information,
                             windowTitle());
                txt->setFocus();
                return;
            }
            // Remembered as soon as the file is known to exist, even if the format check that
            // follows keeps the user on this step.
            if (objGesImportacion) objGesImportacion->setStrParametroIni(QStringLiteral("Fichero"), txt->text());
            if (cboFormato->currentIndex() < 0) {
                plat::msgBox(strTextoMensaje(u"M_SELECCIONAR_FORMATO"_qs), plat::mb::Information, windowTitle());
                cboFormato->setFocus();
                return;
            }
            valido = true;
        } else if (lngPaso == 2) {
            // Disabled options count as answered; otherwise one of the two has to be marked.
            valido = !opt[0]->isEnabled() || opt[0]->isChecked() || opt[1]->isChecked();
            if (!valido) plat::msgBox(strTextoMensaje(u"M_ERROR_SELECCION"_qs), plat::mb::Information, windowTitle());
        } else {
            valido = true;
        }
    });
    return valido;
}

void F_IMPORTAR::cmdBuscar_Click() {
    plat::quietly([&] {
        const QString filtro = strTextoMensaje(u"M_TODOS"_qs) + QStringLiteral("|*.*|") +
                               strTextoMensaje(u"M_TEXTO"_qs) + QStringLiteral("|*.txt");
        QString carpeta = common::BFG_FIC::strExtraerRuta(txt->text());
        // Nothing chosen yet: the user's own folder, not the program's.
        if (carpeta.isEmpty() && plat::paths::folderExists(plat::paths::userFolder()))
            carpeta = plat::paths::userFolder();
        const QString elegido = elegir()(this, plat::paths::normalize(carpeta), filtro);
        // An empty answer means nothing was chosen; the path and the remembered value stay as they
        // are.
        if (elegido.isEmpty()) return;
        txt->setText(elegido);
        if (objGesImportacion) objGesImportacion->setStrParametroIni(QStringLiteral("Fichero"), elegido);
    });
}

// What is stored is the row, 0 for ANSI and 1 for ASCII, so the order of the two in Form_Load()
// must not change.
void F_IMPORTAR::cboJuego_Click() {
    if (booCargandoListas || !objGesImportacion || cboJuego->currentIndex() < 0) return;
    plat::quietly([&] {
        objGesImportacion->setStrParametroIni(QStringLiteral("Juego Caracteres"),
                                              QString::number(cboJuego->currentIndex()));
    });
}

void F_IMPORTAR::lblFrase_Click(int p_intIndice) {
    // Phrases 0 and 1 only explain. Phrase 2 marks option 0 and phrase 3 option 1, unless the
    // options are disabled.
    if (p_intIndice < 2 || p_intIndice > 3 || !opt[p_intIndice - 2]->isEnabled()) return;
    opt[p_intIndice - 2]->setChecked(true);
}

void F_IMPORTAR::MostrarRechazados() {
    plat::quietly([&] {
        plat::BusyCursor reloj;
        mostrar()(strFicheroLog);
    });
}

// Refuses outright during a run, asks on steps 1 and 2, and agrees on steps 0 and 3. An answer
// other than Yes keeps the window open, the 0 that MensajeSiNo() gives without a reply included.
bool F_IMPORTAR::booPedirCierre() {
    if (booProcesando) return false;
    if (lngPaso == 1 || lngPaso == 2)
        return MensajeSiNo(strTextoMensaje(u"M_CONFIRMAR"_qs)) == plat::mb::Yes;
    return true;
}

void F_IMPORTAR::closeEvent(QCloseEvent* e) {
    // Already closed once: accepted without asking again and without a second Cerrada.
    if (!booActivo) {
        e->accept();
        return;
    }
    if (!booPedirCierre()) {
        e->ignore();
        return;
    }
    booActivo = false;
    e->accept();
    emit Cerrada();
}

void F_IMPORTAR::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Form_Load() sets the flag and the first activation clears it, so the window is moved up by
    // 110 layout units once and not each time it becomes active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && booPrimeraActivacion) {
        booPrimeraActivacion = false;
        move(x(), y() - dialogs::pixels(110));
    }
}

bool F_IMPORTAR::eventFilter(QObject* o, QEvent* e) {
    if (o == txt && e->type() == QEvent::FocusIn) {
        // Queued, because a mouse press that brings the focus is still to be handled by the box
        // and would undo a selection made right now.
        QMetaObject::invokeMethod(txt, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 4; ++i)
            if (o == lblFrase[i]) lblFrase_Click(i);
    }
    return QWidget::eventFilter(o, e);
}

int32_t F_IMPORTAR::MensajeSiNo(const QString& p_strMensaje) {
    int32_t respuesta = 0;
    plat::quietly([&] {
        respuesta = plat::msgBox(p_strMensaje, plat::mb::YesNo | plat::mb::Question, windowTitle());
    });
    return respuesta;
}

int32_t F_IMPORTAR::lngMsgBox(const QString& p_strCaption, int32_t p_lngParametros, const QString& p_strTitulo) {
    int32_t respuesta = 0;
    plat::quietly([&] { respuesta = plat::msgBox(p_strCaption, p_lngParametros, p_strTitulo); });
    return respuesta;
}

clsFtoImportacion* F_IMPORTAR::formatoElegido() const {
    if (!objGesImportacion) return nullptr;
    // Row 0 of the list is format 1 of the collection, so no selection (-1) becomes 0 and gives
    // null. This holds while the list keeps the order in which Form_Load() filled it.
    const int i = cboFormato->currentIndex() + 1;
    if (i < 1 || i > objGesImportacion->colFormatosImportacion.count()) return nullptr;
    return objGesImportacion->colFormatosImportacion(i).get();
}

std::shared_ptr<shell::IImportador> F_IMPORTAR::importador() const {
    return objGesImportacion ? objGesImportacion->objAppImportacion : nullptr;
}

// ---- counters ----

int32_t F_IMPORTAR::lngContador(QLabel* p_Contador) const {
    // The map holds the figure; the label has just its text, which may lag behind after sumar().
    // An unknown label counts as 0.
    return m_colContadores.value(p_Contador, 0);
}

void F_IMPORTAR::ponerContador(QLabel* p_Contador, int32_t p_lngValor) {
    if (!p_Contador) return;
    m_colContadores.insert(p_Contador, p_lngValor);
    p_Contador->setText(QString::number(p_lngValor));
    // The label is up to date now, so a refresh still due for it is dropped.
    m_colPendientes.remove(p_Contador);
}

// Counts in memory only and marks the label; the text waits for refrescarContadores(), so a file
// of many lines does not rewrite it for each one. A label not yet counted starts from 0.
void F_IMPORTAR::sumar(QLabel* p_Contador) {
    if (!p_Contador) return;
    ++m_colContadores[p_Contador];
    m_colPendientes.insert(p_Contador, true);
}

void F_IMPORTAR::refrescarContadores() {
    for (auto it = m_colPendientes.cbegin(); it != m_colPendientes.cend(); ++it)
        it.key()->setText(QString::number(m_colContadores.value(it.key())));
    m_colPendientes.clear();
}

void F_IMPORTAR::PonerContadoresACero() {
    // Goes over the maps, so panels added later are reset as well, and row 99 with them.
    for (auto* serie : {&lblRechazados, &lblProcesados, &lblCorrectos, &lblErroneos})
        for (auto& [indice, etiqueta] : *serie) ponerContador(etiqueta, 0);
}

void F_IMPORTAR::procesarEventos(bool p_booSiempre) {
    // A run lets the window repaint about thirty times a second: often
    // enough for the progress and the cancel button, seldom enough that a
    // file of many lines is not spent in repainting.
    if (m_booEnEjecucion && !p_booSiempre && m_Reloj.isValid() && m_Reloj.elapsed() < 30) return;
    // The figures are written before the events are processed, so the repaint shows them. The
    // clock is restarted after the events, so the 30 ms count from the end of this work: during a
    // run a call 10 ms later returns at once, and one 40 ms later goes through. p_booSiempre skips
    // the wait, as does a clock not yet started.
    refrescarContadores();
    if (m_Avance) m_Avance();
    QCoreApplication::processEvents();
    m_Reloj.restart();
}

}  // namespace import
