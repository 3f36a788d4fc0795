#pragma once
// The message service: every message box and question of the system goes
// through it. Styles and answers are numbers (buttons + icon + default
// button), so that callers combine them by adding and store them as numbers.
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace plat {

namespace mb {
// Buttons.
constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
// Icons.
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// Default button.
constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
// Answers.
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;

int buttonsOf(int style);
int iconOf(int style);
// The answer a box gives when nobody is there to press a button: its default.
int defaultAnswer(int style);
// The answer when nobody is there at all: the default, except that a box
// offering Retry answers Cancel (or Abort).
int unattendedAnswer(int style);
}  // namespace mb

class MessageService {
public:
    virtual ~MessageService() = default;
    // A message box; answers one of mb::Ok .. mb::No.
    virtual int show(const QString& text, int style = mb::OkOnly, const QString& title = QString()) = 0;
    // A text question; `accepted` false when cancelled.
    virtual QString input(const QString& prompt, const QString& title, const QString& initial, bool* accepted) = 0;
};

// The service of this program (a logging one until a program sets another).
MessageService& messages();
void setMessageService(std::unique_ptr<MessageService> service);
// Installs a service and hands back the one it replaces.
std::unique_ptr<MessageService> exchangeMessageService(std::unique_ptr<MessageService> service);

// Shorthands.
int msgBox(const QString& text, int style = mb::OkOnly, const QString& title = QString());
QString inputBox(const QString& prompt, const QString& title = QString(), const QString& initial = QString(),
                 bool* accepted = nullptr);

// Windowless runs: writes every box to a log (standard error when no file)
// and answers the box's default button, except that a box offering Retry
// answers Cancel (or Abort), so that no retry loop runs for ever.
class LoggingMessageService : public MessageService {
public:
    explicit LoggingMessageService(QString logFile = QString());
    int show(const QString& text, int style, const QString& title) override;
    QString input(const QString& prompt, const QString& title, const QString& initial, bool* accepted) override;

private:
    QString m_logFile;
};

// Tests: records every box and answers from a script (then as unattended).
class RecordingMessageService : public MessageService {
public:
    struct Shown {
        QString text;
        int style;
        QString title;
    };
    int show(const QString& text, int style, const QString& title) override;
    QString input(const QString& prompt, const QString& title, const QString& initial, bool* accepted) override;

    void scriptAnswer(int answer) { m_answers.push_back(answer); }
    void scriptInput(const QString& text, bool accepted = true) { m_inputs.push_back({text, accepted}); }

    std::vector<Shown> shown;
    std::vector<Shown> asked;  // input prompts
    QStringList texts() const;
    void clear() { shown.clear(); asked.clear(); }

private:
    std::deque<int> m_answers;
    std::deque<std::pair<QString, bool>> m_inputs;
};

// Installs a recording service for the life of a scope, then puts back the
// service it replaced (so scopes may nest).
class ScopedRecordingMessages {
public:
    ScopedRecordingMessages();
    ~ScopedRecordingMessages();
    ScopedRecordingMessages(const ScopedRecordingMessages&) = delete;
    ScopedRecordingMessages& operator=(const ScopedRecordingMessages&) = delete;
    RecordingMessageService& operator*() { return *m_service; }
    RecordingMessageService* operator->() { return m_service; }

private:
    RecordingMessageService* m_service;
    std::unique_ptr<MessageService> m_previous;
};

}  // namespace plat
