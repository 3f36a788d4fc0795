#include "platform/Process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>
#ifdef TESSAL_SANITIZER_EXITCODE
#include <unistd.h>
#endif

#include "platform/Language.h"

namespace plat {

namespace {

// What the user does to this program's windows while it waits: dropped, as a
// busy program that did not take it (a drop or a text composed in an input
// method as much as a click or a key); closing a window is refused.
class SinEntrada : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* p_Evento) override {
        switch (p_Evento->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::ContextMenu:
            case QEvent::TabletPress:
            case QEvent::TabletRelease:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::DragLeave:
            case QEvent::Drop:
            case QEvent::InputMethod:
            case QEvent::Close:
                p_Evento->ignore();
                return true;
            default:
                return false;
        }
    }
};

// Waits for the program's end, or the limit. On the application's thread the
// events go on, so that the windows stay drawn and answer the window manager,
// but what the user does to them is dropped until the program has ended.
bool esperarFin(QProcess& p, int timeoutMs) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() != QThread::currentThread()) return p.waitForFinished(timeoutMs);
    SinEntrada filtro;
    app->installEventFilter(&filtro);
    const QDeadlineTimer limite(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    QEventLoop espera;
    QObject::connect(&p, &QProcess::finished, &espera, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &espera, &QEventLoop::quit);
    QTimer reloj;
    reloj.setSingleShot(true);
    QObject::connect(&reloj, &QTimer::timeout, &espera, &QEventLoop::quit);
    if (timeoutMs >= 0) reloj.start(timeoutMs);
    if (p.state() != QProcess::NotRunning) espera.exec();
    // Back before the program ended and before the limit: the application
    // was asked to quit (a desktop logout asks it), and until its own loop
    // has ended every loop returns at once. The rest of the wait goes in
    // slices, the events still served between them; the request stays for
    // the application's loop once the program has ended.
    while (p.state() != QProcess::NotRunning && !limite.hasExpired()) {
        app->processEvents(QEventLoop::AllEvents);
        const qint64 resto = limite.remainingTime();
        p.waitForFinished(static_cast<int>(resto < 0 ? 50 : std::min<qint64>(resto, 50)));
    }
    app->removeEventFilter(&filtro);
    return p.state() == QProcess::NotRunning;
}

// Why a program did not start, in the program's language.
QString notStarted(const QString& program, const QProcess& p) {
    if (p.error() == QProcess::FailedToStart && !QFileInfo(program).isFile() &&
        program.contains(QLatin1Char('/')))
        return localText("No se encuentra el programa '%1'.", "Ez da aurkitu '%1' programa.").arg(program);
    if (p.error() == QProcess::FailedToStart)
        return localText("No se puede ejecutar el programa '%1'.", "Ezin da '%1' programa exekutatu.")
            .arg(program);
    return localText("El programa '%1' no ha arrancado a tiempo.", "'%1' programa ez da garaiz abiarazi.")
        .arg(program);
}

}  // namespace

ProcessResult runAndWait(const QString& program, const QStringList& arguments, int timeoutMs,
                         const QString& workingFolder, const QStringList& environment) {
    ProcessResult r;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
    if (!environment.isEmpty()) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString& entrada : environment) {
            const qsizetype igual = entrada.indexOf(QLatin1Char('='));
            if (igual > 0) e.insert(entrada.left(igual), entrada.mid(igual + 1));
        }
        p.setProcessEnvironment(e);
    }
    p.start(program, arguments);
    if (!p.waitForStarted(30000)) {
        r.error = notStarted(program, p);
        return r;
    }
    r.started = true;
    if (!esperarFin(p, timeoutMs)) {
        r.error =
            localText("El programa '%1' no ha terminado a tiempo.", "'%1' programa ez da garaiz amaitu.")
                .arg(program);
        if (p.state() != QProcess::NotRunning) return r;
    }
    r.finished = true;
    r.normalExit = p.exitStatus() == QProcess::NormalExit;
    r.exitCode = p.exitCode();
#ifdef TESSAL_SANITIZER_EXITCODE
    // A sanitizer's finding in the program waited for ends this one too, with
    // the same code, so that it never passes for the program's refusal of a run.
    if (r.normalExit && r.exitCode == TESSAL_SANITIZER_EXITCODE) {
        std::fprintf(stderr, "%s ended with a sanitizer report (exit code %d)\n", qPrintable(program),
                     TESSAL_SANITIZER_EXITCODE);
        std::fflush(stderr);
        ::_exit(TESSAL_SANITIZER_EXITCODE);
    }
#endif
    return r;
}

qint64 startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, workingFolder, &pid)) return 0;
    return pid;
}

bool processRunning(qint64 pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    // A process that has ended but is not yet reaped still answers the signal
    // test; its state in /proc tells.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.read(4096);
    const qsizetype end = text.lastIndexOf(')');  // the name in brackets may hold anything
    if (end < 0 || end + 2 >= text.size()) return true;
    const char state = text[end + 2];
    return state != 'Z' && state != 'X' && state != 'x';
}

}  // namespace plat
