/*
 * Exercises the progress window: a bar with a title, a message and a cancel button, moved by calls
 * or by its own timer. The range, texts and options set beforehand take effect in Show. From then
 * on Incrementar and Avanzar move the bar, until Descargar closes the window, either at once or
 * after running the bar to its end. Cancelling sets a flag that the caller has to read; it neither
 * closes the window nor stops the bar.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "dialogs/F_AVANCE.h"

using dialogs::F_AVANCE;

namespace {

TEST(Avance, NewWindowShowsItsDefaults) {
    F_AVANCE f;
    f.Show();
    EXPECT_TRUE(f.booMostrado());
    EXPECT_EQ(f.minimoBarra(), 1);
    EXPECT_EQ(f.maximoBarra(), 100);
    EXPECT_EQ(f.valorBarra(), 1);
    EXPECT_EQ(f.lblTitulo()->text(), QString());
    EXPECT_EQ(f.lblMensaje()->text(), QString());
    EXPECT_EQ(f.cmdCancelar()->text(), QString());
    EXPECT_FALSE(f.cmdCancelar()->isEnabled());
    EXPECT_FALSE(f.timerActivo());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Orveldia"));
    // Centred across, one window height above the middle.
    const QRect s = f.screen()->geometry();
    EXPECT_EQ(f.x(), s.x() + (s.width() - f.width()) / 2);
    EXPECT_EQ(f.y(), s.y() + (s.height() - f.height()) / 2 - f.height());
    f.Descargar(false);
}

TEST(Avance, StepsStopAtTheMaximumOrStartAgain) {
    F_AVANCE f;
    f.Show();
    // 150 steps of 1 from the minimum of 1 would lead to 151, so the bar has to stop at 100.
    for (int i = 0; i < 150; ++i) f.Avanzar(QStringLiteral("m"));
    EXPECT_EQ(f.valorBarra(), 100);
    f.booAutoReverse = true;
    f.Avanzar(QStringLiteral("m"));
    // The bar goes back to its minimum and takes the step in the same call: 1 plus 1 gives 2.
    EXPECT_EQ(f.valorBarra(), 2);

    // Too large a step forward stops at the maximum, so 90 + 30 gives 100. Too large a step back
    // is dropped whole and not cut to the minimum: 50 - 60 leaves 50, while 50 - 10 gives 40.
    struct Caso {
        double desde;
        int paso;
        double queda;
    } casos[] = {{90, 30, 100}, {10, 5, 15}, {99, 1, 100}, {50, -60, 50}, {50, -10, 40}};
    for (const auto& c : casos) {
        F_AVANCE g;
        g.Show();
        // A fresh bar stands at 1, so a step of desde - 1 brings it to the start of the case.
        g.Incrementar(static_cast<int>(c.desde) - 1, F_AVANCE::mensajeSinCambio());
        ASSERT_EQ(g.valorBarra(), c.desde);
        g.Incrementar(c.paso, F_AVANCE::mensajeSinCambio());
        EXPECT_EQ(g.valorBarra(), c.queda) << c.desde << " + " << c.paso;
        g.Descargar(false);
    }
    f.Descargar(false);
}

TEST(Avance, NothingMovesBeforeShowAndTextsWaitForIt) {
    F_AVANCE f;
    f.setStrTitulo(QStringLiteral("Titulo"));
    f.setStrCancelar(QStringLiteral("Cancelar"));
    // Before Show this call is lost entirely: neither its 40 steps nor its message turn up later.
    // The title and the cancel text, in contrast, are kept for Show.
    f.Incrementar(40, QStringLiteral("antes"));
    f.lngMaximo = 10;
    f.booHabilitarCancelar = true;
    f.Show();
    EXPECT_EQ(f.valorBarra(), 1);
    EXPECT_EQ(f.maximoBarra(), 10);
    EXPECT_EQ(f.lblTitulo()->text(), QStringLiteral("Titulo"));
    EXPECT_EQ(f.lblMensaje()->text(), QString());
    EXPECT_EQ(f.cmdCancelar()->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(f.cmdCancelar()->isEnabled());
    f.Avanzar(QStringLiteral("uno"));
    EXPECT_EQ(f.lblMensaje()->text(), QStringLiteral("uno"));
    // The marker leaves the message as it is, whereas an empty string clears it. Both calls still
    // move the bar, so three calls take it from 1 to 4.
    f.Avanzar(F_AVANCE::mensajeSinCambio());
    EXPECT_EQ(f.lblMensaje()->text(), QStringLiteral("uno"));
    f.Avanzar(QString());
    EXPECT_EQ(f.lblMensaje()->text(), QString());
    EXPECT_EQ(f.valorBarra(), 4);
    f.Descargar(false);
}

TEST(Avance, RangeTheBarRefusesLeavesItAsItWas) {
    F_AVANCE f;
    f.lngMinimo = 5;
    f.lngMaximo = 5;  // a tree of one group
    f.Show();
    EXPECT_EQ(f.minimoBarra(), 5);
    // A maximum equal to the minimum is refused, so the bar keeps its 100. The minimum of 5 is
    // accepted, and the bar runs from 5 to 100.
    EXPECT_EQ(f.maximoBarra(), 100);
    EXPECT_EQ(f.valorBarra(), 5);
    f.Descargar(true);
    EXPECT_FALSE(f.booMostrado());
}

TEST(Avance, DescargarRunsOutOrClosesAtOnce) {
    F_AVANCE f;
    f.booHabilitarCancelar = true;
    f.booAutoReverse = true;
    f.lngIncremento = 7;
    f.Show();
    f.Avanzar(QStringLiteral("x"));
    f.Descargar(false);
    EXPECT_EQ(f.valorBarra(), 8);
    EXPECT_FALSE(f.isVisible());

    f.Show();  // shown again: starts at the minimum
    EXPECT_EQ(f.valorBarra(), 1);
    // From 1 in steps of 7 the bar reaches 99, and the next step is held at 100. Auto reverse has
    // to be switched off for this, or the bar would start over at 1 instead of staying at its end.
    f.Descargar(true);
    EXPECT_EQ(f.valorBarra(), 100);
    EXPECT_FALSE(f.cmdCancelar()->isEnabled());
    EXPECT_FALSE(f.booAutoReverse);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.booMostrado());
}

// Each of these once made the run-out loop for ever.
TEST(Avance, DescargarEndsWhenTheBarCannotMove) {
    for (int paso : {0, -3}) {
        F_AVANCE f;
        f.lngIncremento = paso;
        f.Show();
        f.Descargar(true);
        EXPECT_FALSE(f.booMostrado()) << paso;
        EXPECT_EQ(f.valorBarra(), 1) << paso;
    }
    // A window that was never shown has no bar to run out, yet the call must still return.
    F_AVANCE nunca;
    nunca.Descargar(true);
    EXPECT_FALSE(nunca.booMostrado());

    F_AVANCE limpiada;
    limpiada.Show();
    // After Clear a window that is still open ignores steps and messages, but Descargar can still
    // close it.
    limpiada.Clear();
    limpiada.Avanzar(QStringLiteral("ignorado"));
    limpiada.setStrMensaje(QStringLiteral("guardado"));
    EXPECT_EQ(limpiada.valorBarra(), 1);
    EXPECT_EQ(limpiada.lblMensaje()->text(), QString());
    limpiada.Descargar(true);
    EXPECT_FALSE(limpiada.isVisible());
}

TEST(Avance, UnloadedWhileLoadingIsNotShown) {
    F_AVANCE f;
    f.booAutoIncremento = true;
    // The timer fires while Show is handling events, so the unload comes in the middle of it. Show
    // must notice this on return and neither make the window visible nor start the timer.
    QTimer::singleShot(0, &f, [&] { f.Descargar(false); });
    f.Show();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.booMostrado());
    EXPECT_FALSE(f.timerActivo());
    f.Show();  // a later show loads it again
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.timerActivo());
    f.Descargar(false);
}

TEST(Avance, CancelSetsTheFlagAndLeavesTheWindowOpen) {
    F_AVANCE f;
    f.booHabilitarCancelar = true;
    f.Show();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.booCancelarPulsado);
    EXPECT_TRUE(f.isVisible());
    // Reset by hand, so that the click is seen to set the flag anew.
    f.booCancelarPulsado = false;
    f.cmdCancelar()->click();
    EXPECT_TRUE(f.booCancelarPulsado);
    f.Avanzar(QStringLiteral("sigue"));
    EXPECT_EQ(f.valorBarra(), 2);
    f.close();  // no close box: only Descargar closes it
    EXPECT_TRUE(f.isVisible());
    f.Descargar(false);
}

TEST(Avance, TimerAdvancesByItself) {
    F_AVANCE f;
    f.booAutoIncremento = true;
    f.lngIncremento = 5;
    f.dblSegundos = 0.05;
    f.Show();
    EXPECT_EQ(f.intervaloTimer(), 50);
    EXPECT_TRUE(f.timerActivo());
    // Two ticks at least; waited for, however slow the machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.valorBarra() >= 11; }, 30000)) << f.valorBarra();
    // Taking the flag away holds the bar still while the window stays open. The wait of 150 ms
    // covers three intervals of 50 ms.
    f.booAutoIncremento = false;
    const double quieto = f.valorBarra();
    QTest::qWait(150);
    EXPECT_EQ(f.valorBarra(), quieto);
    f.Descargar(false);
    EXPECT_FALSE(f.timerActivo());

    // Seconds become whole milliseconds: 1.2345 gives 1234, and 0.0004 gives 0, which leaves the
    // timer off. 100 seconds are not accepted and give 1000. That is a fallback and no upper
    // limit, since 1234 passes.
    struct Caso {
        double segundos;
        int intervalo;
        bool activo;
    } casos[] = {
        {0.3, 300, true}, {0.0004, 0, false}, {0, 0, false}, {100, 1000, true}, {1.2345, 1234, true}};
    for (const auto& c : casos) {
        F_AVANCE g;
        g.booAutoIncremento = true;
        g.dblSegundos = c.segundos;
        g.Show();
        EXPECT_EQ(g.intervaloTimer(), c.intervalo) << c.segundos;
        EXPECT_EQ(g.timerActivo(), c.activo) << c.segundos;
        g.Descargar(false);
    }
}

TEST(Avance, MembersAreReachedByName) {
    F_AVANCE f;
    // setProperty and invokeMethod return false for a name that the class does not declare to Qt.
    // Renaming one of these members would still compile here and fail at run time.
    EXPECT_TRUE(f.setProperty("lngMaximo", 10));
    EXPECT_TRUE(f.setProperty("strTitulo", QStringLiteral("T")));
    EXPECT_TRUE(QMetaObject::invokeMethod(&f, "Show"));
    EXPECT_TRUE(QMetaObject::invokeMethod(&f, "Avanzar", Q_ARG(QString, QStringLiteral("m"))));
    EXPECT_EQ(f.valorBarra(), 2);
    EXPECT_EQ(f.lblTitulo()->text(), QStringLiteral("T"));
    EXPECT_TRUE(QMetaObject::invokeMethod(&f, "Descargar", Q_ARG(bool, true)));
    EXPECT_EQ(f.valorBarra(), 10);
    EXPECT_TRUE(QMetaObject::invokeMethod(&f, "Clear"));
    EXPECT_EQ(f.property("lngMaximo").toInt(), 100);
}

}  // namespace
