/*
 * Gives the fuzz targets their shared start-up, working files and seed making. The working files
 * live in one temporary folder per process, and a name used again gets the same path with new
 * contents. A target's seed maker is stored during static initialisation; the start-up then either
 * runs it and ends the process, or returns so that fuzzing begins.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/Paths.h"

namespace fuzz {

namespace {
QTemporaryDir& privateFolder() {
    static QTemporaryDir dir;
    return dir;
}
// A function-local static, built on first use: SeedMaker objects in other source files may be
// constructed before this file's own globals.
std::function<void(const QString&)>& maker() {
    static std::function<void(const QString&)> m;
    return m;
}
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

std::pair<QByteArray, QByteArray> split(const QByteArray& input) {
    const qsizetype at = input.indexOf(kSeparator);
    if (at < 0) return {input, QByteArray()};
    // sizeof counts the closing NUL, hence the minus one. For "a\n--8<--\nb" the cut is at 1 and
    // the second part starts at 1 + 9 - 1 = 9, the "b".
    return {input.left(at), input.mid(at + qsizetype(sizeof kSeparator) - 1)};
}

QString file(const QString& name, const QByteArray& bytes) {
    const QString path = privateFolder().filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return path;
}

QString folder(const QString& name) {
    const QString path = privateFolder().filePath(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

QString stage(const QString& relative) {
    const QString base = QString::fromUtf8(TESSAL_STAGE_DIR);
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

QString fixture(const QString& relative) {
    return QString::fromUtf8(TESSAL_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

QStringList find(const QString& dir, const QStringList& nameFilters) {
    QStringList out;
    QDirIterator it(dir, nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    out.sort();
    return out;
}

QString programFolder(const QString& name) {
    const QString destino = folder(name);
    const QString origen = stage(name);
    QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // What is left after the source prefix keeps its leading slash, so it can be appended to
        // the target as it is.
        const QString d = destino + f.mid(origen.size());
        QDir().mkpath(QFileInfo(d).absolutePath());
        // QFile::copy does not overwrite, which is why the target is emptied first.
        QFile::copy(f, d);
    }
    return destino;
}

SeedMaker::SeedMaker(std::function<void(const QString&)> make) { maker() = std::move(make); }

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Windowless: no display, no dialogs, nothing written beside the user's
    // own settings (the Windows folder is a private one).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(fuzz::quiet);
    // Never deleted, so no Qt teardown runs among the static destructors at exit.
    static auto* app = new QApplication(*argc, *argv);
    (void)app;
    plat::paths::setWindowsFolder(fuzz::folder(QStringLiteral("windows")));
    const QByteArray seeds = qgetenv("TESSAL_FUZZ_MAKE_SEEDS");
    if (!seeds.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(seeds));
        if (fuzz::maker()) fuzz::maker()(QString::fromLocal8Bit(seeds));
        std::exit(0);
    }
    return 0;
}
