#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <vector>
#include <gtest/gtest.h>

// Texts in test failures as texts.
inline void PrintTo(const QString& p_strTexto, std::ostream* p_Salida) {
    *p_Salida << '"' << p_strTexto.toStdString() << '"';
}

namespace tessal_test {

// A temporary folder removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Writes raw bytes to a file of the folder and answers its path.
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

QByteArray readAll(const QString& path);
QString fixture(const QString& relative);
// The staged program folder of this build: the folder a user runs. Tests
// read its files but never open them for use (opening a database leaves its
// lock file beside it): they open copies (StagedCopy).
QString stage(const QString& relative = QString());

// Writable copies of files of the staged program folder in a temporary folder
// of their own, removed with the object; each file is copied when first asked
// for, keeping its place under the folder.
class StagedCopy {
public:
    QString path() const { return m_dir.path(); }
    // The copy's path; empty when the staged file cannot be copied.
    QString file(const QString& relative);

private:
    TempFolder m_dir;
};
// One copy shared by the whole test program, for tests that only read.
StagedCopy& sharedStage();
// How a run of a command line tool ended: a tool that never ran or never
// ended must not pass for one that ran and refused its input.
struct ToolRun {
    enum Outcome { Exited, Crashed, NotStarted, TimedOut };
    Outcome outcome = NotStarted;
    int exitCode = -1;  // the tool's own code, when it exited
    QString output;
    QString errors;     // its standard error, or why it did not start
};
ToolRun startTool(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  int timeoutMs = 120000);
// The code with which a program of this build ends on a sanitizer's finding
// (the tests' main sets it for every program a test starts); 0 in a build
// without the sanitizers.
#ifdef TESSAL_SANITIZER_EXITCODE
inline constexpr int kSanitizerExitCode = TESSAL_SANITIZER_EXITCODE;
#else
inline constexpr int kSanitizerExitCode = 0;
#endif
// Fails the test when a program it started ended on a sanitizer's finding,
// which a test that expects the program to refuse its input would take for
// the refusal. startTool and the print-program runs check it themselves.
void noSanitizerReport(int exitCode, const QString& program);
// Runs a command line tool (pdftotext, pdfinfo ...) and answers its output.
// A tool that is not installed, does not start or does not end fails the
// test with its name; *exitCode is then -1, as for a crash.
QString runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The language of the platform's own texts ("C", "E") while the object
// lives; Castilian again after it, as every test starts.
class PlatformLanguage {
  public:
    explicit PlatformLanguage(const QString& language);
    ~PlatformLanguage();
    PlatformLanguage(const PlatformLanguage&) = delete;
    PlatformLanguage& operator=(const PlatformLanguage&) = delete;
};

// The program's temporary folder (TMPDIR) while the object lives; as it was
// after it.
class TempPathAt {
  public:
    explicit TempPathAt(const QString& folder)
        : m_before(qgetenv("TMPDIR")), m_was(qEnvironmentVariableIsSet("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TempPathAt() {
        if (m_was)
            qputenv("TMPDIR", m_before);
        else
            qunsetenv("TMPDIR");
    }
    TempPathAt(const TempPathAt&) = delete;
    TempPathAt& operator=(const TempPathAt&) = delete;

  private:
    QByteArray m_before;
    bool m_was;
};

// "Today" around an action that reads the date: taken when made, and again
// when asked, so that an action that runs over midnight passes with either.
class Hoy {
  public:
    Hoy();
    // The day's text in the format, before and after (one when they agree).
    QStringList textos(const QString& formato) const;
    // Whether the text is the day before or after, or holds it.
    testing::AssertionResult es(const QString& texto, const QString& formato) const;
    testing::AssertionResult en(const QString& texto, const QString& formato) const;

  private:
    QDate m_antes;
};

// One word of a PDF with its box in points, as pdftotext -bbox reads it.
struct PalabraPdf {
    int pagina;
    double x0, y0, x1, y1;
    QString texto;
};
// Every word of a PDF, page by page (pages from 1).
std::vector<PalabraPdf> palabras(const QString& fichero);
// Whether a command line tool is on the path; when it is not, the failure
// says so and names the installer (make test installs every tool it needs).
testing::AssertionResult toolInstalled(const QString& program);

}  // namespace tessal_test
