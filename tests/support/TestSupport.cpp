#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tessal_test {

// Named short, so that a folder shown in a window (the PDF printer's) fits as a user's would.
TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/tessal-XXXXXX")) { m_dir.setAutoRemove(true); }

QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    QString p = file(name);
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return p;
}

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
    if (QFile::exists(copy)) return copy;
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (!QFile::copy(stage(relative), copy)) return QString();
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

StagedCopy& sharedStage() {
    static StagedCopy copy;
    return copy;
}

QString runTool(const QString& program, const QStringList& arguments, int* exitCode) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<PalabraPdf> palabras(const QString& fichero) {
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichero, QStringLiteral("-")});
    static const QRegularExpression palabra(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PalabraPdf> r;
    const QStringList paginas = html.split(QStringLiteral("<page "));
    for (int p = 1; p < paginas.size(); ++p)
        for (auto it = palabra.globalMatch(paginas[p]); it.hasNext();) {
            const auto m = it.next();
            r.push_back({p, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5)});
        }
    return r;
}

}  // namespace tessal_test
