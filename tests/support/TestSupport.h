#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
// The staged program folder of this build.
QString stage(const QString& relative = QString());
// Runs a command line tool (pdftotext, pdfinfo ...) and answers its output.
QString runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr);
// Whether a command line tool is on the path; when it is not, the failure
// says so and names the installer (make test installs every tool it needs).
testing::AssertionResult toolInstalled(const QString& program);

}  // namespace tessal_test
