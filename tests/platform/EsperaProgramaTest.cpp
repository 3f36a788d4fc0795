// Waiting for a program started from a window: the program's windows stay
// drawn and its timers run, but a click, a key or a close box meanwhile does
// nothing; afterwards the windows answer the user again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Process.h"

namespace {

class Ventana : public QWidget {
  public:
    int cierres = 0;

  protected:
    void closeEvent(QCloseEvent* e) override {
        ++cierres;
        e->accept();
    }
};

}  // namespace

TEST(EsperaPrograma, TheWindowsAreDrawnButTakeNoInputWhileTheProgramRuns) {
    Ventana v;
    auto* boton = new QPushButton(QStringLiteral("Aceptar"), &v);
    int pulsaciones = 0;
    QObject::connect(boton, &QPushButton::clicked, [&] { ++pulsaciones; });
    v.show();
    int vueltas = 0;
    bool cerrada = false;
    QTimer reloj;
    reloj.setInterval(20);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        ++vueltas;
        QTest::mouseClick(boton, Qt::LeftButton);
        QTest::keyClick(boton, Qt::Key_Space);
        cerrada |= v.close();
    });
    reloj.start();
    const plat::ProcessResult r = plat::runAndWait(QStringLiteral("sleep"), {QStringLiteral("0.3")});
    reloj.stop();
    EXPECT_TRUE(r.started && r.finished && r.normalExit);
    EXPECT_GE(vueltas, 3) << "the program's events go on while it waits";
    EXPECT_EQ(pulsaciones, 0);
    EXPECT_EQ(v.cierres, 0);
    EXPECT_FALSE(cerrada);
    EXPECT_TRUE(v.isVisible());
    // Waited for, the window answers again.
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(pulsaciones, 1);
    EXPECT_TRUE(v.close());
    EXPECT_EQ(v.cierres, 1);
}

TEST(EsperaPrograma, TheLimitStillEndsTheWait) {
    const plat::ProcessResult r = plat::runAndWait(QStringLiteral("sleep"), {QStringLiteral("5")}, 200);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(r.error.isEmpty());
}
