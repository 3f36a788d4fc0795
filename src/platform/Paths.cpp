/*
 * Finds the program, Windows, user, system and temporary folders, and turns paths written with
 * either separator into paths as the disk spells them. The program, Windows and user folders each
 * come from the value given to their setter, else from an environment variable, else from a
 * default, and are worked out anew at each call. The overrides sit in statics without a lock, so
 * set them before other threads ask for a folder. Paths go through normalize first, which lets the
 * later steps look for "/" alone, and the existence tests go through resolve.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace plat::paths {

namespace {
// Built on first use, so a setter called while other statics are still being built finds it ready.
// Empty means no override.
QString& programOverride() {
    static QString s;
    return s;
}
QString& windowsOverride() {
    static QString s;
    return s;
}
QString& userOverride() {
    static QString s;
    return s;
}
// Stops at one character, so the root "/" survives, while "/data//" becomes "/data".
QString withoutTrailing(QString p) {
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}
}  // namespace

QString programFolder() {
    if (!programOverride().isEmpty()) return programOverride();
    QString env = qEnvironmentVariable("TESSAL_PROGRAM_FOLDER");
    if (!env.isEmpty()) return withoutTrailing(normalize(env));
    // Qt knows the executable's folder once the application object exists; a call made earlier
    // gets the current folder instead.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}
// An empty folder removes the override, and the environment and the default count again.
void setProgramFolder(const QString& folder) { programOverride() = withoutTrailing(normalize(folder)); }

QString windowsFolder() {
    QString folder = windowsOverride();
    if (folder.isEmpty()) folder = withoutTrailing(normalize(qEnvironmentVariable("TESSAL_WINDOWS_FOLDER")));
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tessal/Windows");
    // Made at each call if missing; the path is returned whether or not it could be made.
    QDir().mkpath(folder);
    return folder;
}
void setWindowsFolder(const QString& folder) { windowsOverride() = withoutTrailing(normalize(folder)); }

QString userFolder() {
    if (!userOverride().isEmpty()) return userOverride();
    const QString env = withoutTrailing(normalize(qEnvironmentVariable("TESSAL_USER_FOLDER")));
    if (!env.isEmpty()) return env;
    QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documentos.isEmpty()) documentos = QDir::homePath();
    return join(documentos, QStringLiteral("Tessal 2004"));
}
void setUserFolder(const QString& folder) { userOverride() = withoutTrailing(normalize(folder)); }

QString displayPath(const QString& path) {
    const QString p = normalize(path);
    const QString home = withoutTrailing(QDir::homePath());
    // The "/" after the home folder keeps a sibling whole: with home "/home/u", "/home/u/x" gives
    // "~/x" but "/home/u2" stays as it is.
    if (home.size() > 1 && (p == home || p.startsWith(home + QLatin1Char('/'))))
        return QLatin1Char('~') + p.mid(home.size());
    return p;
}

QString systemFolder() {
    // Resolved before it is made, so that an existing "system32" is used instead of a second
    // folder beside it.
    QString s = resolve(join(windowsFolder(), QStringLiteral("System32")));
    QDir().mkpath(s);
    return s;
}

QString tempFolder() {
    // Qt answers nothing for a TMPDIR that does not exist: that folder is
    // still the one asked for, not the root of the disk.
    QString t = QDir::tempPath();
    if (t.isEmpty()) t = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
    if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
    return t;
}

QString normalize(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

// "a/" and "/b" give "a/b". With an empty folder the name comes back with its leading separators,
// so an absolute name stays absolute.
QString join(const QString& folder, const QString& name) {
    QString f = normalize(folder);
    QString n = normalize(name);
    if (f.isEmpty()) return n;
    while (f.endsWith(QLatin1Char('/')) && f.size() > 1) f.chop(1);
    while (n.startsWith(QLatin1Char('/'))) n.remove(0, 1);
    if (f == QLatin1String("/")) return f + n;
    return f + QLatin1Char('/') + n;
}

// Walks the path from the left, looking up each part in the folder found so far. With "/Datos" on
// disk and no such file in it, "\DATOS\Obra.txt" gives "/Datos/Obra.txt".
QString resolve(const QString& path) {
    QString p = normalize(path);
    if (p.isEmpty()) return p;
    if (QFileInfo::exists(p)) return p;
    bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'));
    QString done = absolute ? QStringLiteral("/") : QString();
    bool found = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // A leading or doubled "/" leaves empty parts; the root is already in `done`.
        if (part.isEmpty()) continue;
        QString next = part;
        // Once a part is missing nothing below it can exist, so the rest is copied as given
        // without reading the disk.
        if (found && part != QLatin1String(".") && part != QLatin1String("..")) {
            QDir dir(done.isEmpty() ? QStringLiteral(".") : done);
            // The exact spelling wins; the folder is listed when that fails.
            if (!QFileInfo::exists(dir.filePath(part))) {
                found = false;
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const auto& e : entries) {
                    if (e.compare(part, Qt::CaseInsensitive) == 0) {
                        next = e;
                        found = true;
                        break;
                    }
                }
            }
        }
        if (done.isEmpty() || done.endsWith(QLatin1Char('/'))) done += next;
        else done += QLatin1Char('/') + next;
    }
    // The split turned a final "/" into an empty part that the loop skipped, so it is put back.
    if (p.endsWith(QLatin1Char('/')) && !done.endsWith(QLatin1Char('/'))) done += QLatin1Char('/');
    return done;
}

bool fileExists(const QString& path) {
    QFileInfo fi(resolve(path));
    return fi.exists() && fi.isFile();
}
bool folderExists(const QString& path) {
    QFileInfo fi(resolve(path));
    return fi.exists() && fi.isDir();
}

QString folderOf(const QString& path) {
    QString p = normalize(path);
    qsizetype i = p.lastIndexOf(QLatin1Char('/'));
    if (i < 0) return QString();
    if (i == 0) return QStringLiteral("/");
    return p.left(i);
}
QString nameOf(const QString& path) {
    QString p = normalize(path);
    // With no separator lastIndexOf gives -1, and the name starts at 0: the whole text.
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace plat::paths
