/*
 * Sends every message box and question to one process-wide service, a logging one until another is
 * installed. Installing a service hands the old one back, which lets a scope restore it when it
 * ends. Style numbers hold the buttons in the low four bits, the icon in the next four and the
 * default button above them; the answers given without a user are worked out from these.
 */
#include "platform/Messages.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace plat {

namespace mb {
int buttonsOf(int style) { return style & 0x0F; }
int iconOf(int style) { return style & 0xF0; }
int defaultAnswer(int style) {
    int which = (style & 0xF00) / 256;  // 0, 1, 2
    // One row for each button set, one column for each default button; a box with fewer than three
    // buttons repeats its last. Style 260 (YesNo 4 + DefaultButton2 256) takes row 4, column 1:
    // No.
    static const int answers[6][3] = {{Ok, Ok, Ok},         {Ok, Cancel, Cancel},  {Abort, Retry, Ignore},
                                      {Yes, No, Cancel},    {Yes, No, No},         {Retry, Cancel, Cancel}};
    int b = buttonsOf(style);
    // Button values 6 to 15 have no row and are answered as OkOnly.
    if (b < 0 || b > 5) b = 0;
    return answers[b][std::min(which, 2)];
}
int unattendedAnswer(int style) {
    // Nobody can press Retry here: a retry loop would never end.
    switch (buttonsOf(style)) {
        case RetryCancel: return Cancel;
        case AbortRetryIgnore: return Abort;
        default: return defaultAnswer(style);
    }
}
}  // namespace mb

namespace {
std::unique_ptr<MessageService>& current() {
    static std::unique_ptr<MessageService> service = std::make_unique<LoggingMessageService>();
    return service;
}
}  // namespace

MessageService& messages() { return *current(); }
// The replaced service is destroyed here, and references taken earlier from messages() end with
// it.
void setMessageService(std::unique_ptr<MessageService> service) { exchangeMessageService(std::move(service)); }

std::unique_ptr<MessageService> exchangeMessageService(std::unique_ptr<MessageService> service) {
    std::unique_ptr<MessageService> previous = std::move(current());
    // A null service installs a fresh logging one, so messages() can dereference without a test.
    current() = service ? std::move(service) : std::make_unique<LoggingMessageService>();
    return previous;
}

int msgBox(const QString& text, int style, const QString& title) { return messages().show(text, style, title); }
QString inputBox(const QString& prompt, const QString& title, const QString& initial, bool* accepted) {
    bool ok = false;
    QString r = messages().input(prompt, title, initial, &ok);
    if (accepted) *accepted = ok;
    return r;
}

LoggingMessageService::LoggingMessageService(QString logFile) : m_logFile(std::move(logFile)) {}

int LoggingMessageService::show(const QString& text, int style, const QString& title) {
    // Title and text go in through a single arg call, so a "%4" inside the title is not taken for
    // a place marker.
    QString line = QStringLiteral("%1 [%2] %3: %4\n")
                       .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                       .arg(style)
                       .arg(title, QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (m_logFile.isEmpty()) {
        std::fputs(line.toUtf8().constData(), stderr);
    } else {
        QFile f(m_logFile);
        if (f.open(QIODevice::Append | QIODevice::Text)) f.write(line.toUtf8());
    }
    return mb::unattendedAnswer(style);
}

QString LoggingMessageService::input(const QString& prompt, const QString& title, const QString& initial,
                                     bool* accepted) {
    // Only logs the prompt: the answer of show is ignored and the question counts as cancelled,
    // although the initial text comes back.
    show(prompt, mb::OkCancel, title);
    if (accepted) *accepted = false;
    return initial;
}

int RecordingMessageService::show(const QString& text, int style, const QString& title) {
    shown.push_back({text, style, title});
    // Scripted answers are used up in order and not checked against the buttons of the box.
    if (!m_answers.empty()) {
        int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    return mb::unattendedAnswer(style);
}

QString RecordingMessageService::input(const QString& prompt, const QString& title, const QString& initial,
                                       bool* accepted) {
    asked.push_back({prompt, 0, title});
    if (!m_inputs.empty()) {
        auto [text, ok] = m_inputs.front();
        m_inputs.pop_front();
        if (accepted) *accepted = ok;
        // A scripted refusal gives an empty text, whatever text was scripted with it.
        return ok ? text : QString();
    }
    if (accepted) *accepted = false;
    return QString();
}

QStringList RecordingMessageService::texts() const {
    QStringList out;
    for (const auto& s : shown) out << s.text;
    return out;
}

ScopedRecordingMessages::ScopedRecordingMessages() {
    auto s = std::make_unique<RecordingMessageService>();
    // Taken before ownership moves to the exchange; it stays valid only while the recording
    // service lives.
    m_service = s.get();
    m_previous = exchangeMessageService(std::move(s));
}
// Destroys the service that was current, so records must be read before the scope ends.
ScopedRecordingMessages::~ScopedRecordingMessages() { exchangeMessageService(std::move(m_previous)); }

}  // namespace plat
