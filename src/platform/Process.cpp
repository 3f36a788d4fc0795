#include "platform/Process.h"

#include <QProcess>
#include <cerrno>
#include <csignal>

namespace plat {

ProcessResult runAndWait(const QString& program, const QStringList& arguments, int timeoutMs,
                         const QString& workingFolder) {
    ProcessResult r;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
    p.start(program, arguments);
    if (!p.waitForStarted(30000)) {
        r.error = p.errorString();
        return r;
    }
    r.started = true;
    if (!p.waitForFinished(timeoutMs)) {
        r.error = p.errorString();
        if (p.state() != QProcess::NotRunning) return r;
    }
    r.finished = true;
    r.normalExit = p.exitStatus() == QProcess::NormalExit;
    r.exitCode = p.exitCode();
    return r;
}

qint64 startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, workingFolder, &pid)) return 0;
    return pid;
}

bool processRunning(qint64 pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace plat
