#pragma once
// Starting other programs: the program and its arguments apart, never one
// shell string.
#include <QString>
#include <QStringList>

namespace plat {

struct ProcessResult {
    bool started = false;   // false: the program could not be started
    bool finished = false;  // false: still running when the wait ended
    bool normalExit = false;  // ended by itself, not killed by a signal
    int exitCode = -1;
    QString error;  // why it did not start or finish, in the program's language
};

// Starts the program and waits for it to end (timeoutMs < 0: without limit).
// Its standard output and error go where this program's go; `environment`
// ("NAME=value" entries) is added to the environment it inherits. On the
// thread of a running application the wait keeps its events going, so that
// its windows stay drawn and answer the window manager, but drops what the
// user does to them (clicks, keys, a close box) until the program has ended.
ProcessResult runAndWait(const QString& program, const QStringList& arguments, int timeoutMs = -1,
                         const QString& workingFolder = QString(), const QStringList& environment = {});

// Starts the program without waiting; answers its process number, 0 on failure.
qint64 startDetached(const QString& program, const QStringList& arguments,
                     const QString& workingFolder = QString());

// Whether a process with that number exists and has not ended.
bool processRunning(qint64 pid);

}  // namespace plat
