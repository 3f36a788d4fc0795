#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "print_support/FuncModuloImpresion.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/frmProgreso.h"

using namespace print_support;
using plat::Amount;

namespace {

// Centred over the bar as drawn, which stops at its box's inner edge.
double izquierdaCentrada(const frmProgreso& f) {
    return f.dblAnchoBarraVisible() / 2 + 60 - twips(f.barProgreso->rectPorcentaje().width()) / 2;
}

}  // namespace

TEST(GestorProgreso, TheBarCarriesThePercentage) {
    clsGestorProgreso g;
    const frmProgreso& f = g.ventana();
    const ctlBarraProgreso& b = *f.barProgreso;
    struct Caso {
        int escrito;
        double ancho;
        int leido;
        QString texto;  // empty: hidden
    };
    const Caso casos[] = {
        {0, 0, 0, QString()},          {5, 249.75, 5, u"5%"_qs},     {6, 299.7, 6, u"6%"_qs},
        {42, 2097.9, 42, u"42%"_qs},   {100, 4995, 100, u"100%"_qs}, {150, 4995, 100, u"100%"_qs},
        {1000, 4995, 100, u"100%"_qs}, {99, 4945.05, 99, u"99%"_qs},
    };
    for (const Caso& c : casos) {
        g.setCurProgreso(Amount::fromUnits(c.escrito));
        EXPECT_DOUBLE_EQ(f.dblAnchoBarra(), c.ancho) << c.escrito;
        EXPECT_EQ(g.curProgreso(), Amount::fromUnits(c.leido)) << c.escrito;
        if (c.texto.isEmpty()) {
            EXPECT_FALSE(b.booMostrada());
            EXPECT_DOUBLE_EQ(f.dblIzquierdaPorcentaje(), 60);
            continue;
        }
        EXPECT_TRUE(b.booMostrada()) << c.escrito;
        EXPECT_EQ(b.strPorcentaje(), c.texto);
        const bool azul = b.booPorcentajeAzul();
        if (c.escrito < 6) {
            EXPECT_FALSE(azul);
            // just past the bar's end: a thin bar cannot hold it
            EXPECT_DOUBLE_EQ(f.dblIzquierdaPorcentaje(), 60 + f.dblAnchoBarraVisible() + 30);
        } else {
            EXPECT_TRUE(azul);
            EXPECT_DOUBLE_EQ(f.dblIzquierdaPorcentaje(), izquierdaCentrada(f)) << c.escrito;
        }
    }
    // callers advance by reading, adding and writing
    g.setCurProgreso(Amount::fromUnits(42));
    g.setCurProgreso(g.curProgreso() + Amount::fromUnits(3));
    EXPECT_EQ(g.curProgreso(), Amount::fromUnits(45));
    EXPECT_EQ(b.strPorcentaje(), u"45%"_qs);
}

// A run goes through the same few percentages, emptied between; each comes
// back as wide as its text, in its colours, centred or past the bar.
TEST(GestorProgreso, APercentageSeenBeforeComesBackAsItsTextNeeds) {
    clsGestorProgreso g;
    const frmProgreso& f = g.ventana();
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        for (int v : {0, 3, 15, 100, 0, 90, 4, 15}) {
            g.setCurProgreso(Amount::fromUnits(v));
            if (v == 0) continue;
            const ctlBarraProgreso& b = *f.barProgreso;
            QLabel medida(b.strPorcentaje());
            medida.setFont(b.font());
            EXPECT_EQ(b.rectPorcentaje().size(), medida.sizeHint()) << v << " in round " << vuelta;
            EXPECT_EQ(b.booPorcentajeAzul(), v >= 6) << v;
            EXPECT_DOUBLE_EQ(f.dblIzquierdaPorcentaje(),
                             v < 6 ? 60 + f.dblAnchoBarraVisible() + 30 : izquierdaCentrada(f))
                << v;
        }
}

// The bar and its percentage are drawn as a blue label and a label of the
// percentage's colours would be at their places: the same pixels, shown
// or emptied, before any progress too.
TEST(GestorProgreso, TheBarDrawsWhatTwoLabelsWould) {
    clsGestorProgreso g;
    g.setStrTituloProceso(u"Orveldia"_qs);
    const frmProgreso& f = g.ventana();
    const ctlBarraProgreso& b = *f.barProgreso;
    const QColor azul(0, 0, 255);
    const QPalette menu = QApplication::palette("QMenu");
    for (int v : {-1, 0, 1, 3, 5, 6, 50, 99, 100, 0, 4, 100}) {
        if (v >= 0) g.setCurProgreso(Amount::fromUnits(v));
        QWidget ventana;
        ventana.setFont(f.font());
        QFrame caja(&ventana);
        caja.setFrameShape(QFrame::Box);
        caja.setGeometry(f.fraEtiqueta->geometry());
        QLabel barra(&caja);
        barra.setAutoFillBackground(true);
        QPalette p = barra.palette();
        p.setColor(QPalette::Window, azul);
        barra.setPalette(p);
        barra.setGeometry(b.rectBarra());
        QLabel porcentaje(b.strPorcentaje(), &caja);
        porcentaje.setAutoFillBackground(true);
        porcentaje.setAlignment(Qt::AlignCenter);
        porcentaje.setFont(plat::windowFont(u"MS Sans Serif"_qs, 8.25, true));
        p = porcentaje.palette();
        p.setColor(QPalette::Window, b.booPorcentajeAzul() ? azul : menu.color(QPalette::Window));
        p.setColor(QPalette::WindowText,
                   b.booPorcentajeAzul() ? QColor(Qt::white) : menu.color(QPalette::WindowText));
        porcentaje.setPalette(p);
        porcentaje.setGeometry(b.rectPorcentaje());
        barra.setVisible(b.booMostrada());
        porcentaje.setVisible(b.booMostrada());
        EXPECT_EQ(f.fraEtiqueta->grab().toImage(), caja.grab().toImage()) << v << "%";
    }
}

TEST(GestorProgreso, TheLanguageSetBeforeTheLoadChoosesTheCancelCaption) {
    struct Caso {
        bool fijar;
        QString idioma;
        QString texto;
    };
    const Caso casos[] = {{true, u"c "_qs, u"&Cancelar"_qs},
                          {true, u"E"_qs, u"&Ezeztatu"_qs},
                          {false, QString(), u"&Ezeztatu"_qs}};
    for (const Caso& c : casos) {
        clsGestorProgreso g;
        if (c.fijar) g.setStrIdioma(c.idioma);
        g.setStrTituloProceso(u"Impresión"_qs);
        EXPECT_EQ(g.ventana().cmdCancelar->text(), c.texto);
        EXPECT_EQ(g.ventana().windowTitle(), u"Impresión"_qs);  // the load ran first
        g.setStrIdioma(u"C"_qs);
        g.setStrProcesoEnCurso(u"paso"_qs);
        EXPECT_EQ(g.ventana().cmdCancelar->text(), c.texto);  // too late
        EXPECT_FALSE(g.ventana().isVisible());                // loading never shows
    }
}

TEST(GestorProgreso, CancellingAsksAndOnlyYesMarksIt) {
    plat::ScopedRecordingMessages rec;
    clsGestorProgreso g;
    g.setStrTituloProceso(u"Tirsel"_qs);
    g.setStrMensajeCancelacion(u"¿Cancelar?"_qs);
    g.setStrProcesoGeneral(u"general"_qs);
    EXPECT_EQ(g.ventana().lblProcesoGeneral->text(), u"general"_qs);
    g.Mostrar();
    EXPECT_TRUE(g.ventana().isVisible());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    rec->scriptAnswer(plat::mb::No);
    g.ventana().cmdCancelar->click();
    EXPECT_FALSE(g.booCancelado());
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].text, u"¿Cancelar?"_qs);
    EXPECT_EQ(rec->shown[0].title, u"Tirsel"_qs);
    EXPECT_EQ(rec->shown[0].style, plat::mb::YesNo | plat::mb::Question);

    rec->scriptAnswer(plat::mb::No);
    g.ventana().close();  // the close box
    EXPECT_TRUE(g.ventana().isVisible());
    EXPECT_FALSE(g.booCancelado());

    rec->scriptAnswer(plat::mb::Yes);
    g.ventana().cmdCancelar->click();
    EXPECT_TRUE(g.booCancelado());
    EXPECT_TRUE(g.ventana().isVisible());

    rec->scriptAnswer(plat::mb::Yes);
    g.ventana().close();
    EXPECT_FALSE(g.ventana().isVisible());
    EXPECT_TRUE(g.booCancelado());
    EXPECT_EQ(rec->shown.size(), 4u);
}

TEST(GestorProgreso, EndingTheObjectClosesWithoutAskingAndRestoresThePointer) {
    plat::ScopedRecordingMessages rec;
    {
        clsGestorProgreso g;
        g.Mostrar();
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(rec->shown.empty());
    clsGestorProgreso nuevo;
    EXPECT_EQ(nuevo.ventana().strMensajeCancelacion, u"¿Está Vd. seguro que desea cancelar el proceso?"_qs);
    EXPECT_FALSE(nuevo.booCancelado());
}

namespace {

// What the screen shows of the window (what was last drawn) against how the
// window would draw now.
bool enPantalla(const frmProgreso& f) {
    const QImage dibujada = f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage ahora = const_cast<frmProgreso&>(f).grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !dibujada.isNull() && dibujada == ahora;
}

// The drawings of the window: the paints of its general line, which every
// drawing of the whole window reaches.
class Dibujos : public QObject {
  public:
    explicit Dibujos(QWidget* w) { w->installEventFilter(this); }
    int n = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

const char* const kPasosCertificado[] = {"Comprobando el formato", "Comprobando las condiciones",
                                         "Cargando el certificado", "Validando el certificado",
                                         "Imprimiendo el certificado"};

// One certificate as the certificate program shows it: the bar emptied, its
// number, each step with its share of the bar, and events let go twice.
void certificado(clsGestorProgreso& g, int n) {
    g.setCurProgreso(Amount());
    QCoreApplication::processEvents();
    g.setStrProcesoGeneral(u"Certificado %1"_qs.arg(n));
    for (const char* paso : kPasosCertificado) {
        g.setStrProcesoEnCurso(QString::fromUtf8(paso));
        g.setCurProgreso(g.curProgreso() + Amount::fromUnits(15));
    }
    QCoreApplication::processEvents();
}

struct Ventana {
    Ventana() {
        g.setStrIdioma(u"C"_qs);
        g.setStrTituloProceso(u"Orveldia"_qs);
        g.setCurProgreso(Amount());
        g.Mostrar();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&g.ventana()));
    }
    clsGestorProgreso g;
};

}  // namespace

// Each change of a run only holds what to draw: no control of the shown
// window is moved, resized, hidden or shown, nor the window laid out again,
// which costs more than the drawing and, under a window system, asks it
// where the pointer is.
TEST(GestorProgreso, ARunMovesNoControlOfTheWindow) {
    Ventana v;
    for (int n = 1; n <= 3; ++n) certificado(v.g, n);
    class Cambios : public QObject {
      public:
        QStringList vistos;

      protected:
        bool eventFilter(QObject* o, QEvent* e) override {
            switch (e->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::LayoutRequest:
                    vistos << o->objectName() + QLatin1Char(' ') + QString::number(int(e->type()));
                    break;
                default:
                    break;
            }
            return false;
        }
    } cambios;
    frmProgreso& f = v.g.ventana();
    f.installEventFilter(&cambios);
    for (QWidget* w : f.findChildren<QWidget*>()) w->installEventFilter(&cambios);
    for (int n = 4; n <= 40; ++n) certificado(v.g, n);
    v.g.setCurProgreso(Amount::fromUnits(100));
    v.g.setStrProcesoEnCurso(u"Grabando el fichero de errores"_qs);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cambios.vistos.isEmpty()) << cambios.vistos.join(u", "_qs).toStdString();
    EXPECT_EQ(f.barProgreso->strPorcentaje(), u"100%"_qs);
    EXPECT_TRUE(enPantalla(f));
}

// A run of quick certificates is drawn as time goes, a few times a second
// however many certificates pass, and its end is on screen at once: the
// closing step before the long work it names, then the full bar.
TEST(GestorProgreso, QuickCertificatesAreDrawnAsTimeGoesAndTheEndAtOnce) {
    Ventana v;
    const frmProgreso& f = v.g.ventana();
    Dibujos dibujos(f.lblProcesoGeneral);
    QElapsedTimer reloj;
    reloj.start();
    int n = 0;
    while (reloj.elapsed() < 600 || n < 200) certificado(v.g, ++n);
    const qint64 ms = reloj.elapsed();
    // The first certificate's steps are new and each drawn at once.
    EXPECT_LE(dibujos.n, 2 * 12 + ms / frmProgreso::kIntervaloMs) << n << " certificates in " << ms << " ms";
    EXPECT_GE(dibujos.n, ms / frmProgreso::kIntervaloMs / 2) << "drawn as time goes";

    v.g.setStrProcesoEnCurso(u"Grabando el fichero de errores"_qs);
    EXPECT_TRUE(enPantalla(f)) << "the closing step, before its work";
    v.g.setCurProgreso(v.g.curProgreso() + Amount::fromUnits(50));
    EXPECT_EQ(f.barProgreso->strPorcentaje(), u"100%"_qs);
    EXPECT_TRUE(enPantalla(f)) << "the full bar";
}

// Right after a drawing, what the run sets as a step that may take long
// begins is on screen before the step runs (without events); a quick change
// of a step seen before waits for the interval, and is drawn once it runs
// out while events go.
TEST(GestorProgreso, AStepThatMayTakeLongIsOnScreenBeforeItRuns) {
    struct Caso {
        const char* nombre;
        std::function<void(clsGestorProgreso&)> hacer;
    };
    const Caso casos[] = {
        {"the bar moves, then a new step",
         [](clsGestorProgreso& g) {
             g.setCurProgreso(g.curProgreso() + Amount::fromUnits(15));
             g.setStrProcesoEnCurso(u"Grabando el volumen 1/2"_qs);
         }},
        {"a new step, then its general line and its bar",
         [](clsGestorProgreso& g) {
             g.setStrProcesoEnCurso(u"Imprimiendo las copias"_qs);
             g.setStrProcesoGeneral(u"Declaración 95123456B"_qs);
             g.setCurProgreso(Amount::fromUnits(40));
         }},
        {"a step seen before, which took long the last time",
         [](clsGestorProgreso& g) {
             g.setStrProcesoEnCurso(u"Enviando a la impresora"_qs);
             QTest::qSleep(frmProgreso::kIntervaloMs + 20);
             g.setStrProcesoEnCurso(QString::fromUtf8(kPasosCertificado[0]));
             QTest::qWait(frmProgreso::kIntervaloMs + 20);
             g.setStrProcesoEnCurso(QString::fromUtf8(kPasosCertificado[1]));
             g.setStrProcesoEnCurso(u"Enviando a la impresora"_qs);
         }},
        {"the bar reaches its end", [](clsGestorProgreso& g) { g.setCurProgreso(Amount::fromUnits(100)); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ventana v;
        const frmProgreso& f = v.g.ventana();
        for (int n = 1; n <= 3; ++n) certificado(v.g, n);
        // Drawn now; a quick step seen before waits.
        QTest::qWait(frmProgreso::kIntervaloMs + 20);
        QElapsedTimer reloj;
        reloj.start();
        v.g.setStrProcesoGeneral(u"Certificado 4"_qs);
        v.g.setStrProcesoEnCurso(QString::fromUtf8(kPasosCertificado[0]));
        v.g.setCurProgreso(Amount::fromUnits(15));
        if (reloj.elapsed() < frmProgreso::kIntervaloMs / 2)
            EXPECT_FALSE(enPantalla(f)) << "a quick step waits";
        c.hacer(v.g);
        EXPECT_TRUE(enPantalla(f));
        certificado(v.g, 5);
        QTest::qWait(frmProgreso::kIntervaloMs + 20);
        EXPECT_TRUE(enPantalla(f)) << "what waited is drawn once the interval runs out";
    }
}
