// Waiting for a program started from a window: the program's windows stay
// drawn and its timers run, but a click, a key or a close box meanwhile does
// nothing; afterwards the windows answer the user again.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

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

namespace {
double segundosDeProcesador() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}
}  // namespace

// The application is asked to quit (a desktop logout) while it waits: the
// wait still ends with the program, without spinning meanwhile, and the
// request is not lost: the application's loop ends with it afterwards.
TEST(EsperaPrograma, AQuitAskedMeanwhileEndsTheWaitWithTheProgramAndIsKept) {
    plat::ProcessResult r;
    qint64 duracion = -1;
    double procesador = -1;
    // A wait that spins never ends: the test says so instead of hanging.
    std::mutex cerrojo;
    std::condition_variable aviso;
    bool hecho = false;
    std::thread vigia([&] {
        std::unique_lock<std::mutex> l(cerrojo);
        if (!aviso.wait_for(l, std::chrono::seconds(20), [&] { return hecho; })) {
            std::fprintf(stderr, "the wait did not end after a request to quit\n");
            std::_Exit(1);
        }
    });
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(100, [] { QCoreApplication::exit(7); });
        QElapsedTimer reloj;
        reloj.start();
        const double antes = segundosDeProcesador();
        r = plat::runAndWait(QStringLiteral("sleep"), {QStringLiteral("1")}, 20000);
        procesador = segundosDeProcesador() - antes;
        duracion = reloj.elapsed();
    });
    const int codigo = QCoreApplication::exec();
    {
        std::lock_guard<std::mutex> l(cerrojo);
        hecho = true;
    }
    aviso.notify_one();
    vigia.join();
    EXPECT_TRUE(r.started && r.finished && r.normalExit);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_GE(duracion, 900) << "the wait ended before the program";
    EXPECT_LT(duracion, 5000);
    EXPECT_LT(procesador, 0.5) << "the wait spun";
    EXPECT_EQ(codigo, 7) << "the request to quit was lost";
}

// A drop or a text composed in an input method reaches no window while the
// program runs, as a key does not.
TEST(EsperaPrograma, ADropOrAComposedTextTakesNoEffectWhileTheProgramRuns) {
    QLineEdit campo;
    campo.setAcceptDrops(true);
    campo.show();
    QTimer::singleShot(50, [&] {
        QInputMethodEvent compuesto;
        compuesto.setCommitString(QStringLiteral("tecleado"));
        QCoreApplication::sendEvent(&campo, &compuesto);
        QMimeData datos;
        datos.setText(QStringLiteral("soltado"));
        const QPointF punto(5, 5);
        QDragEnterEvent entra(punto.toPoint(), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&campo, &entra);
        QDropEvent suelta(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&campo, &suelta);
    });
    const plat::ProcessResult r = plat::runAndWait(QStringLiteral("sleep"), {QStringLiteral("0.3")});
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(campo.text().isEmpty()) << campo.text().toStdString();
    // Waited for, the field takes a composed text again.
    QInputMethodEvent compuesto;
    compuesto.setCommitString(QStringLiteral("tecleado"));
    QCoreApplication::sendEvent(&campo, &compuesto);
    EXPECT_EQ(campo.text(), QStringLiteral("tecleado"));
}
