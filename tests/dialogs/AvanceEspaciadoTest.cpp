/*
 * Checks that progress steps arriving faster than a set interval are gathered and passed on
 * together. The callback receives how many steps a showing stands for and the latest message, and
 * Terminar hands over what is still waiting. The second test feeds a real progress window this way
 * and compares its bar with the steps made.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QThread>
#include <vector>

#include "dialogs/AvanceEspaciado.h"
#include "dialogs/F_AVANCE.h"

using dialogs::AvanceEspaciado;

namespace {

// One call of the callback; pasos counts the steps since the previous call, not a running total.
struct Mostrado {
    int pasos;
    QString mensaje;
};

TEST(AvanceEspaciado, StepsBetweenShowingsGoWithTheNextAndNoneIsLost) {
    std::vector<Mostrado> mostrados;
    AvanceEspaciado avance([&](int n, const QString& m) { mostrados.push_back({n, m}); }, 60);
    // The first step shows at once; those right after it wait.
    for (int i = 1; i <= 500; ++i) avance.Avanzar(QStringLiteral("donante %1").arg(i));
    // The 60 ms interval has to outlast the loop for this count to hold.
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].pasos, 1);
    EXPECT_EQ(mostrados[0].mensaje, QStringLiteral("donante 1"));
    // Once the interval is over, the next step shows with all those kept.
    QThread::msleep(80);
    avance.Avanzar(QStringLiteral("donante 501"));
    ASSERT_EQ(mostrados.size(), 2u);
    // Steps 2 to 500 were waiting, which is 499, and step 501 makes 500.
    EXPECT_EQ(mostrados[1].pasos, 500);
    EXPECT_EQ(mostrados[1].mensaje, QStringLiteral("donante 501"));
    avance.Avanzar(QStringLiteral("donante 502"));
    avance.Avanzar(QStringLiteral("donante 503"));
    avance.Terminar();
    ASSERT_EQ(mostrados.size(), 3u);
    EXPECT_EQ(mostrados[2].pasos, 2);
    EXPECT_EQ(mostrados[2].mensaje, QStringLiteral("donante 503"));
    // Nothing kept, nothing shown.
    avance.Terminar();
    EXPECT_EQ(mostrados.size(), 3u);
}

TEST(AvanceEspaciado, TheWindowsCountReachesEveryStep) {
    dialogs::F_AVANCE f;
    f.lngMaximo = 100000;
    f.Show();
    int mostrados = 0;
    AvanceEspaciado avance([&](int n, const QString& m) {
        // Counts showings, while n carries the steps, so the bar advances by all of them.
        ++mostrados;
        f.Incrementar(f.lngIncremento * n, m);
    });
    for (int i = 1; i <= 20000; ++i) avance.Avanzar(QStringLiteral("donante %1").arg(i));
    avance.Terminar();
    EXPECT_EQ(f.valorBarra(), 1 + 20000);
    EXPECT_EQ(f.lblMensaje()->text(), QStringLiteral("donante 20000"));
    EXPECT_LT(mostrados, 20000 / 10);
    f.Descargar(false);
}

}  // namespace
