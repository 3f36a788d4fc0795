// The print programs' progress window through a run of quick certificates:
// each certificate's calls as the certificate program makes them (the bar
// emptied, the certificate's number, five steps with their share of the
// bar, events let go twice), the window on the screen at hand (the X server
// of DISPLAY, else offscreen), against plain Qt drawing the same lines at the
// same rate: a window of the same size and the same texts, its bar and its
// percentage, drawn whole at the moments a progress window must be drawn
// (the same number of times for the same calls). Beside it, as a note,
// the program's calls on its window never shown.
//
// Arguments (optional): certificates, runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Bench.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/frmProgreso.h"

namespace {

const char* const kPasos[] = {"Comprobando el formato de los registros",
                              "Comprobando las condiciones de los registros", "Cargando el certificado",
                              "Validando el certificado", "Imprimiendo el certificado"};

void certificados(print_support::clsGestorProgreso& g, int n) {
    for (int c = 1; c <= n; ++c) {
        g.setCurProgreso(plat::Amount());
        QCoreApplication::processEvents();
        g.setStrProcesoGeneral(QStringLiteral("Certificado %1").arg(c));
        for (const char* paso : kPasos) {
            g.setStrProcesoEnCurso(QString::fromUtf8(paso));
            g.setCurProgreso(g.curProgreso() + plat::Amount::fromUnits(15));
        }
        g.setCurProgreso(g.curProgreso() + plat::Amount::fromUnits(15));
        QCoreApplication::processEvents();
    }
}

// Counts the times a window is drawn.
class Cuenta : public QObject {
  public:
    int veces = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) ++veces;
        return false;
    }
};

// One run of the calls, the window shown or not; the times it was drawn.
int ejecutar(int n, bool mostrada) {
    print_support::clsGestorProgreso g;
    Cuenta cuenta;
    g.ventana().installEventFilter(&cuenta);
    g.setStrIdioma(QStringLiteral("C"));
    g.setStrTituloProceso(QStringLiteral("Orveldia"));
    g.setCurProgreso(plat::Amount());
    if (mostrada) {
        g.Mostrar();
        for (int i = 0; i < 50 && !g.ventana().isVisible(); ++i) QCoreApplication::processEvents();
    }
    certificados(g, n);
    return cuenta.veces;
}

// The floor: plain Qt. The same window's size, its step, its bar in its box
// with the percentage, its general line and a cancel button, drawn whole by
// one painter, at the moments a progress window must be drawn: at once when
// a step that may take long begins (its text not among the last eight shown,
// or it took a tenth of a second or more the last time), with what is set in
// its first tenth of a second, and when the bar is full; else at most every
// tenth of a second, what waited drawn when the interval runs out.
class Suelo : public QWidget {
  public:
    Suelo() : QWidget(nullptr, Qt::Tool) {
        setWindowTitle(QStringLiteral("Orveldia"));
        setFixedSize(349, 148);
        (new QPushButton(QStringLiteral("&Cancelar"), this))->setGeometry(244, 112, 99, 29);
        m_negrita.setBold(true);
        m_espera.setSingleShot(true);
        QObject::connect(&m_espera, &QTimer::timeout, this, [this] { dibujar(); });
    }
    int veces = 0;
    void paso(const QString& t) {
        m_paso = t;
        m_largo = empezar(t);
        cambio(empezandoLargo());
    }
    void general(const QString& t) { m_general = t, cambio(empezandoLargo()); }
    void barra(int porcentaje) { m_porcentaje = porcentaje, cambio(empezandoLargo() || porcentaje >= 100); }
    int porcentaje() const { return m_porcentaje; }

  protected:
    void paintEvent(QPaintEvent*) override {
        ++veces;
        QPainter p(this);
        p.drawText(QRect(12, 24, 325, 37), Qt::AlignCenter | Qt::TextWordWrap, m_paso);
        p.drawRect(8, 68, 332, 35);
        if (m_porcentaje > 0) {
            const QRect barra(12, 79, 325 * std::min(m_porcentaje, 100) / 100, 21);
            p.fillRect(barra, QColor(0, 0, 255));
            p.setFont(m_negrita);
            p.setPen(m_porcentaje >= 6 ? Qt::white : Qt::black);
            p.drawText(m_porcentaje >= 6 ? barra : barra.translated(barra.width() + 2, 0),
                       m_porcentaje >= 6 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(std::min(m_porcentaje, 100)) + QLatin1Char('%'));
            p.setFont(font());
            p.setPen(palette().color(QPalette::WindowText));
        }
        p.drawText(QRect(12, 120, 221, 17), Qt::AlignLeft | Qt::AlignVCenter, m_general);
    }

  private:
    // Ends the step under way and begins this one; whether it may take long.
    bool empezar(const QString& t) {
        if (!m_recientes.empty()) m_recientes.back().second = m_relojPaso.elapsed();
        m_relojPaso.start();
        auto r =
            std::find_if(m_recientes.begin(), m_recientes.end(), [&](const auto& x) { return x.first == t; });
        std::pair<QString, qint64> este{t, 100};
        if (r != m_recientes.end()) {
            este = *r;
            m_recientes.erase(r);
        } else if (m_recientes.size() == 8) {
            m_recientes.erase(m_recientes.begin());
        }
        m_recientes.push_back(este);
        return este.second >= 100;
    }
    bool empezandoLargo() const { return m_largo && m_relojPaso.elapsed() < 100; }
    void cambio(bool ahora) {
        if (ahora || !m_reloj.isValid() || m_reloj.elapsed() >= 100)
            dibujar();
        else if (!m_espera.isActive())
            m_espera.start(int(100 - m_reloj.elapsed()));
    }
    void dibujar() {
        m_espera.stop();
        repaint();
        m_reloj.start();
    }
    QString m_paso, m_general;
    int m_porcentaje = 0;
    QFont m_negrita;
    std::vector<std::pair<QString, qint64>> m_recientes;
    QElapsedTimer m_relojPaso, m_reloj;
    bool m_largo = false;
    QTimer m_espera;
};

int suelo(int n) {
    Suelo v;
    v.show();
    for (int i = 0; i < 50 && !v.isVisible(); ++i) QCoreApplication::processEvents();
    for (int c = 1; c <= n; ++c) {
        v.barra(0);
        QCoreApplication::processEvents();
        v.general(QStringLiteral("Certificado %1").arg(c));
        for (const char* paso : kPasos) {
            v.paso(QString::fromUtf8(paso));
            v.barra(v.porcentaje() + 15);
        }
        v.barra(v.porcentaje() + 15);
        QCoreApplication::processEvents();
    }
    return v.veces;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // In turns, medians compared.
    std::vector<double> mostrada, suelos, oculta;
    int dibujos = 0, dibujosSuelo = 0;
    for (int r = 0; r < runs; ++r) {
        mostrada.push_back(bench::medianSeconds(1, [&] { dibujos = ejecutar(n, true); }));
        suelos.push_back(bench::medianSeconds(1, [&] { dibujosSuelo = suelo(n); }));
        oculta.push_back(bench::medianSeconds(1, [&] { ejecutar(n, false); }));
    }
    for (auto* v : {&mostrada, &suelos, &oculta}) std::sort(v->begin(), v->end());
    const std::string medida = "Progress window: " + std::to_string(n) + " quick certificates, drawn (" +
                               QGuiApplication::platformName().toStdString() + ")";
    bench::report(medida, mostrada[mostrada.size() / 2], "plain Qt drawing the same lines at the same rate",
                  suelos[suelos.size() / 2], 3.0);
    char nota[300];
    std::snprintf(nota, sizeof nota,
                  "%s: drawn %d times (plain Qt: %d); the same calls on the window never shown %.4f s",
                  medida.c_str(), dibujos, dibujosSuelo, oculta[oculta.size() / 2]);
    bench::note(nota);
    bench::note(
        "Progress window: the bar and its percentage are one control drawn from what it holds, and the "
        "step and general lines keep their size, so a call only keeps what to draw: no control of the shown "
        "window is moved, hidden or shown, and the window is not laid out again; past the floor, the two "
        "labels' own work for each text set");
    return 0;
}
