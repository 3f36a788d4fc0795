/*
 * Gives tests throwaway files, runs of outside programs, and checks on dates and PDF text. Folders
 * belong to objects that delete them when they end, so a path taken from one is good only while
 * that object lives. Tool runs have two layers: the lower starts the process and records how it
 * ended, the upper turns a missing, unstarted or hung tool into a test failure. The PDF word
 * reader rests on both.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/Language.h"

namespace tessal_test {

// Named short, so that a folder shown in a window (the PDF printer's) fits as a user's would.
TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/tessal-XXXXXX")) { m_dir.setAutoRemove(true); }

// Replaces what the file held. It closes as the function returns, so the caller finds the bytes
// already written; a name with a subfolder needs that subfolder made first.
QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    QString p = file(name);
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return p;
}

// An empty answer stands both for an empty file and for one that cannot be opened.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}


QString fixture(const QString& relative) {
    return QString::fromUtf8(TESSAL_FIXTURES_DIR) + QLatin1Char('/') + relative;
}
QString stage(const QString& relative) {
    QString base = QString::fromUtf8(TESSAL_STAGE_DIR);
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

testing::AssertionResult toolInstalled(const QString& program) {
    if (!QStandardPaths::findExecutable(program).isEmpty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the tool '" << program.toStdString()
                                       << "' is not installed; make test installs it (tools/install-deps.sh)";
}

QString StagedCopy::file(const QString& relative) {
    const QString copy = m_dir.file(relative);
    // A copy made earlier is handed back as it is, with whatever was written into it since.
    if (QFile::exists(copy)) return copy;
    // QFile::copy does not make folders, so the copy's place has to exist first.
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (!QFile::copy(stage(relative), copy)) return QString();
    // QFile::copy carries the permissions over too; a staged file that is read-only would give a
    // copy nobody can write.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

StagedCopy& sharedStage() {
    static StagedCopy copy;
    return copy;
}

void noSanitizerReport(int exitCode, const QString& program) {
    // The test against 0 comes first because without sanitizers the constant is 0, and every
    // normal end would match it.
    if (kSanitizerExitCode != 0 && exitCode == kSanitizerExitCode)
        ADD_FAILURE() << "'" << program.toStdString() << "' ended with a sanitizer report (exit code "
                      << kSanitizerExitCode << "); its report is in the test's output";
}

ToolRun startTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  int timeoutMs) {
    // Starts as NotStarted with exit code -1; crashes and timeouts leave that -1 untouched.
    ToolRun r;
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    if (!p.waitForStarted(timeoutMs)) {
        r.errors = p.errorString();
        return r;
    }
    // The limit counts anew here, so a run may take up to twice timeoutMs, plus the wait after the
    // kill.
    if (!p.waitForFinished(timeoutMs)) {
        r.outcome = ToolRun::TimedOut;
        p.kill();
        p.waitForFinished(10000);
    } else if (p.exitStatus() == QProcess::NormalExit) {
        r.outcome = ToolRun::Exited;
        r.exitCode = p.exitCode();
        noSanitizerReport(r.exitCode, program);
    } else {
        r.outcome = ToolRun::Crashed;
    }
    r.output = QString::fromUtf8(p.readAllStandardOutput());
    r.errors = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString runTool(const QString& program, const QStringList& arguments, int* exitCode,
                const QProcessEnvironment& environment) {
    // A name with a slash is a path and is not looked up; if it is wrong, the failure comes from
    // the start below.
    const bool onPath = !program.contains(QLatin1Char('/'));
    if (onPath && QStandardPaths::findExecutable(program).isEmpty()) {
        ADD_FAILURE() << toolInstalled(program).message();
        if (exitCode) *exitCode = -1;
        return QString();
    }
    const ToolRun r = startTool(program, arguments, environment);
    // A crash adds no failure here: the caller sees it only as exit code -1.
    if (r.outcome == ToolRun::NotStarted)
        ADD_FAILURE() << "the tool '" << program.toStdString() << "' did not start: " << r.errors.toStdString();
    else if (r.outcome == ToolRun::TimedOut)
        ADD_FAILURE() << "the tool '" << program.toStdString() << "' did not end in time";
    if (exitCode) *exitCode = r.exitCode;
    return r.output;
}

PlatformLanguage::PlatformLanguage(const QString& language) {
    plat::setLanguage(language);
}
PlatformLanguage::~PlatformLanguage() {
    // Goes back to "C" whatever was set before, so an inner object's end also ends an outer one's
    // language.
    plat::setLanguage(QStringLiteral("C"));
}

Hoy::Hoy() : m_antes(QDate::currentDate()) {}

QStringList Hoy::textos(const QString& formato) const {
    QStringList r{m_antes.toString(formato)};
    const QString despues = QDate::currentDate().toString(formato);
    // Compared as text: over midnight "dd" gives two answers, while "yyyy" gives one except at New
    // Year.
    if (despues != r[0]) r << despues;
    return r;
}

testing::AssertionResult Hoy::es(const QString& texto, const QString& formato) const {
    const QStringList dias = textos(formato);
    if (dias.contains(texto)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << texto.toStdString() << "\" is not today, "
                                       << dias.join(QStringLiteral(" or ")).toStdString();
}

testing::AssertionResult Hoy::en(const QString& texto, const QString& formato) const {
    const QStringList dias = textos(formato);
    for (const QString& d : dias)
        if (texto.contains(d)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << texto.toStdString() << "\" holds not today, "
                                       << dias.join(QStringLiteral(" or ")).toStdString();
}

std::vector<PalabraPdf> palabras(const QString& fichero) {
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichero, QStringLiteral("-")});
    static const QRegularExpression palabra(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PalabraPdf> r;
    const QStringList paginas = html.split(QStringLiteral("<page "));
    // Piece 0 is what precedes the first page, so the index is the page number. With no output
    // there is only piece 0 and the result is empty.
    for (int p = 1; p < paginas.size(); ++p)
        for (auto it = palabra.globalMatch(paginas[p]); it.hasNext();) {
            const auto m = it.next();
            r.push_back({p, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5)});
        }
    return r;
}

}  // namespace tessal_test
