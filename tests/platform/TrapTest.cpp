/*
 * Checks the two ways of running a step that may throw: quietly passes over the fault, while
 * trapShowing hands it to a function. What quietly writes is read from the standard error of a
 * child process, which is this same test program started with a chosen TESSAL_TRACE. The expected
 * place of the fault is computed as two lines below kLineaDelPaso, so nothing may be inserted
 * between that constant and the call to quietly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "platform/Error.h"
#include "platform/Trap.h"

namespace {

// The line of the step whose fault is passed over; the trace must name it.
constexpr int kLineaDelPaso = __LINE__ + 2;
bool pasarPorAltoUnFallo() {
    return plat::quietly([] { throw plat::Error(QStringLiteral("el fichero ARBELDI.TXT no se abre"), 53); });
}

}  // namespace

// Started as a child process by the tests below, with the environment they choose.
TEST(TrazaHija, DISABLED_PasaPorAltoUnFalloYUnPasoSinFallo) {
    // quietly answers false for a step that threw and true for one that ran through; the parent
    // sees a failure here as a non-zero exit code.
    EXPECT_FALSE(pasarPorAltoUnFallo());
    EXPECT_TRUE(plat::quietly([] {}));
}

TEST(Traza, QuietlyWritesTheFaultAndItsPlaceOnlyWhenTraceIsOne) {
    struct Caso {
        const char* valor;  // nullptr: the variable is not set
        bool traza;
    };
    for (const Caso& c : {Caso{"1", true}, Caso{nullptr, false}, Caso{"0", false}, Caso{"", false}}) {
        QProcess hija;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // Removed from the copied environment first, so a value inherited from the caller cannot
        // reach the unset case.
        entorno.remove(QStringLiteral("TESSAL_TRACE"));
        if (c.valor) entorno.insert(QStringLiteral("TESSAL_TRACE"), QString::fromUtf8(c.valor));
        hija.setProcessEnvironment(entorno);
        // The filter picks the child test alone, and the second argument is needed because its
        // DISABLED_ prefix keeps it out of ordinary runs.
        hija.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=TrazaHija.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(hija.waitForStarted()) << hija.errorString().toStdString();
        ASSERT_TRUE(hija.waitForFinished(60000));
        // The exit code means something only after a normal exit, so a crash stops the test here.
        ASSERT_EQ(hija.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(hija.exitCode(), 0) << "the child's own checks failed";
        const QString errores = QString::fromUtf8(hija.readAllStandardError());
        const QString lugar = QStringLiteral("TrapTest.cpp:%1:").arg(kLineaDelPaso);
        SCOPED_TRACE(c.valor ? c.valor : "(unset)");
        // Comparing with c.traza checks both ways: the place must appear when tracing and be
        // absent otherwise.
        EXPECT_EQ(errores.contains(lugar), c.traza) << errores.toStdString();
        EXPECT_EQ(errores.contains(QStringLiteral("el fichero ARBELDI.TXT no se abre")), c.traza)
            << errores.toStdString();
        // Only the fault is traced, never the step that ran through.
        EXPECT_EQ(errores.count(QStringLiteral("passed over")), c.traza ? 1 : 0) << errores.toStdString();
    }
}

TEST(Traza, TrapShowingHandsTheFaultToItsShowerAndAnswersTheStepsResult) {
    QString mostrado;
    const auto mostrar = [&](const std::exception& e) { mostrado = plat::faultText(e); };
    EXPECT_FALSE(plat::trapShowing(mostrar, [] { throw plat::Error(QStringLiteral("sin objeto"), 91); }));
    EXPECT_EQ(mostrado, QStringLiteral("sin objeto"));
    // Emptied so that the last check proves none of the steps below reached the shower.
    mostrado.clear();
    // A false returned by the step is its result, not a fault: it is passed on and nothing is
    // shown. A step that returns nothing counts as true.
    EXPECT_FALSE(plat::trapShowing(mostrar, [] { return false; }));
    EXPECT_TRUE(plat::trapShowing(mostrar, [] { return true; }));
    EXPECT_TRUE(plat::trapShowing(mostrar, [] {}));
    EXPECT_TRUE(mostrado.isEmpty());
}
