/*
 * Checks the helpers that launch programs, move the focus on and put the version in a window
 * title. The launch tests run real system programs, so they need a Unix-like machine, and read the
 * outcome from the returned Boolean, the result structure and the recorded boxes. The window tests
 * show real widgets and wait for activation before they look at focus or window ids.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "common/B_Utilidades_Comun.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

using namespace common;

TEST(B_Utilidades_Comun, LanzarProcesoWaitsAndGivesTheExitStatus) {
    plat::ScopedRecordingMessages msgs;
    plat::ProcessResult r;
    // With waiting on, true means that the program started and ended; whether it succeeded is told
    // by the exit code alone.
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso(u"/bin/true"_qs, {}, true, &r));
    EXPECT_TRUE(r.normalExit);
    EXPECT_EQ(r.exitCode, 0);

    // Ended, so true; the exit status tells the failure.
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso(u"\\bin\\false"_qs, {}, true, &r));
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 1);

    // Arguments reach the program as they are, never through a shell.
    const QString tricky = u"a b; touch /tmp/tessal_no_shell \"$HOME\""_qs;
    // The "sh" after the script fills $0, so the two copies of the tricky text arrive as $1 and
    // $2. The test command exits with 0 only if both arrive equal.
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso(
        u"/bin/sh"_qs, {u"-c"_qs, u"test \"$1\" = \"$2\""_qs, u"sh"_qs, tricky, tricky}, true, &r));
    EXPECT_EQ(r.exitCode, 0);

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso(u"sleep"_qs, {u"0.3"_qs}, true));
    // The lower bound proves that the call waited; 280 instead of 300 leaves some room for timer
    // precision.
    EXPECT_GE(timer.elapsed(), 280);
    EXPECT_TRUE(msgs->shown.empty());
}

TEST(B_Utilidades_Comun, LanzarProcesoOfNothingOrOfAMissingProgram) {
    plat::ScopedRecordingMessages msgs;
    plat::ProcessResult r;
    // A blank program name means nothing to run: true, no start and no box, whatever the
    // arguments.
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso(u"   "_qs, {u"x"_qs}, true, &r));
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(msgs->shown.empty());

    for (bool wait : {true, false}) {
        // Each round must begin without boxes, or the second would count two.
        msgs->clear();
        EXPECT_FALSE(B_Utilidades_Comun::booLanzarProceso(u"/no/such/program"_qs, {}, wait, &r)) << wait;
        EXPECT_FALSE(r.started);
        ASSERT_EQ(msgs->shown.size(), 1u);
        EXPECT_EQ(msgs->shown[0].title, u"booLanzarProceso"_qs);
        EXPECT_EQ(msgs->shown[0].style, plat::mb::Information);
        EXPECT_TRUE(msgs->shown[0].text.contains(u"/no/such/program"_qs));
    }

    msgs->clear();
    // Without waiting, true tells only of the start, so no exit code is checked.
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso(u"/bin/true"_qs, {}, false, &r));
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(msgs->shown.empty());
}

// A program started and waited for from a window learns that window's id,
// over which it stands its own windows; with no window on screen, none.
TEST(B_Utilidades_Comun, LanzarProcesoHandsTheWindowOnScreenToTheProgram) {
    tessal_test::TempFolder dir;
    const QString leido = dir.file(u"ventana.txt"_qs);
    // Runs a shell that writes the variable into the file and gives back its content. Removing the
    // file first keeps a run that wrote nothing from passing on the text of the run before.
    auto lanzar = [&] {
        QFile::remove(leido);
        EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso(
            u"/bin/sh"_qs, {u"-c"_qs, u"printf %s \"$TESSAL_OWNER_WINDOW\" > \"$1\""_qs, u"sh"_qs, leido}, true));
        return QString::fromUtf8(tessal_test::readAll(leido));
    };
    // Has to come before the window is shown, as it covers the case with no window on screen.
    EXPECT_EQ(lanzar(), QString());
    QWidget ventana;
    ventana.show();
    ventana.activateWindow();
    // Activation arrives through the event loop, so the launch must wait for it to see this window
    // as the active one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    EXPECT_EQ(lanzar(), QString::number(quint64(ventana.winId())));
}

// The layout and both fields are children of the window and are destroyed with it. The fields are
// created in the order in which Tab should visit them.
TEST(B_Utilidades_Comun, EnviarTeclaTabMovesTheFocusOn) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(first->hasFocus());

    int16_t key = 13;
    B_Utilidades_Comun::EnviarTecla_Tab(key);
    // The key is passed by reference and set to 0, so the caller's own handling sees no key left
    // to process.
    EXPECT_EQ(key, 0);
    // Pending events are delivered before the focus is read, since the move may still be queued.
    QCoreApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
}

// A third number of 0 is left out of the title; any other marks the title as "Test" and is shown,
// as in v1.0.3.
TEST(B_Utilidades_Comun, AgregarVersionTitulo) {
    QWidget window;
    window.setWindowTitle(u"X"_qs);
    B_Utilidades_Comun::AgregarVersionTitulo(&window, 1, 0, 0);
    EXPECT_EQ(window.windowTitle(), u"X (v1.0)"_qs);
    window.setWindowTitle(u"X"_qs);
    B_Utilidades_Comun::AgregarVersionTitulo(&window, 1, 0, 3);
    EXPECT_EQ(window.windowTitle(), u"X (Test v1.0.3)"_qs);

    // The application version is shared by the whole process, so it is put back afterwards for the
    // other tests.
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(u"2.10.0"_qs);
    window.setWindowTitle(u"Tessal"_qs);
    B_Utilidades_Comun::AgregarVersionTitulo(&window);
    EXPECT_EQ(window.windowTitle(), u"Tessal (v2.10)"_qs);
    QCoreApplication::setApplicationVersion(before);
    // A null window must be accepted; the check is simply that the call returns.
    B_Utilidades_Comun::AgregarVersionTitulo(nullptr, 1, 0, 0);
}
