// The print programs' progress window through a run of quick certificates:
// each certificate's calls as the certificate program makes them (the bar
// emptied, the certificate's number, five steps with their share of the
// bar, events let go twice), the window on the screen at hand (the X server
// of DISPLAY, else offscreen), against the same calls on the same window
// never shown: what keeping the window's controls up to date costs without
// drawing them.
//
// Arguments (optional): certificates, runs.
#include <QApplication>
#include <algorithm>
#include <string>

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

// One run of the calls, the window shown or not.
void ejecutar(int n, bool mostrada) {
    print_support::clsGestorProgreso g;
    g.setStrIdioma(QStringLiteral("C"));
    g.setStrTituloProceso(QStringLiteral("Orveldia"));
    g.setCurProgreso(plat::Amount());
    if (mostrada) {
        g.Mostrar();
        for (int i = 0; i < 50 && !g.ventana().isVisible(); ++i) QCoreApplication::processEvents();
    }
    certificados(g, n);
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // In turns, medians compared.
    std::vector<double> mostrada, oculta;
    for (int r = 0; r < runs; ++r) {
        mostrada.push_back(bench::medianSeconds(1, [&] { ejecutar(n, true); }));
        oculta.push_back(bench::medianSeconds(1, [&] { ejecutar(n, false); }));
    }
    std::sort(mostrada.begin(), mostrada.end());
    std::sort(oculta.begin(), oculta.end());
    bench::report("Progress window: " + std::to_string(n) + " quick certificates, drawn (" +
                      QGuiApplication::platformName().toStdString() + ")",
                  mostrada[mostrada.size() / 2], "the same calls on the window never shown",
                  oculta[oculta.size() / 2], 3.0);
    return 0;
}
