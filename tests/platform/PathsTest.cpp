/*
 * Exercises the path functions against throwaway folders on disk, so that lookup without regard to
 * case meets real names. The user and Windows folders are settings of the whole process: a test
 * sets one, reads it back, then clears it with an empty string. Pure text functions such as join
 * and displayPath are checked on literal paths that need not exist.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace paths = plat::paths;

TEST(Paths, SeparatorsAndCaseInsensitiveLookup) {
    tessal_test::TempFolder dir;
    QDir(dir.path()).mkpath(QStringLiteral("MDON/_PRN"));
    dir.write(QStringLiteral("MDON/_PRN/F_Ent.txt"), "x");
    // Differs from the disk in separators and in case, so "\mdon\_prn\F_ENT.TXT" has to be matched
    // part by part to come back as "/MDON/_PRN/F_Ent.txt".
    QString asked = dir.path() + QStringLiteral("\\mdon\\_prn\\F_ENT.TXT");
    EXPECT_EQ(paths::resolve(asked), dir.path() + QStringLiteral("/MDON/_PRN/F_Ent.txt"));
    EXPECT_TRUE(paths::fileExists(asked));
    EXPECT_TRUE(paths::folderExists(dir.path() + QStringLiteral("/mdon")));
    // A missing part keeps its case as given, the existing prefix its case on disk.
    EXPECT_EQ(paths::resolve(dir.path() + QStringLiteral("/mdon/Nuevo/A.TXT")),
              dir.path() + QStringLiteral("/MDON/Nuevo/A.TXT"));
    // The trailing separator of the first part and the leading one of the second collapse into a
    // single slash.
    EXPECT_EQ(paths::join(QStringLiteral("C:\\a\\"), QStringLiteral("\\b.txt")), QStringLiteral("C:/a/b.txt"));
    EXPECT_EQ(paths::folderOf(QStringLiteral("a\\b\\c.txt")), QStringLiteral("a/b"));
    EXPECT_EQ(paths::nameOf(QStringLiteral("a\\b\\c.txt")), QStringLiteral("c.txt"));
    // Ends in a slash, unlike the answer of folderOf, so a file name can be appended directly.
    EXPECT_TRUE(paths::tempFolder().endsWith(QLatin1Char('/')));
}

// The temporary folder is the one TMPDIR names, even one that does not
// exist (whose files then fail there), never the root of the disk.
TEST(Paths, TheTemporaryFolderIsTheOneAskedFor) {
    tessal_test::TempFolder dir;
    {
        tessal_test::TempPathAt temporal(dir.path());
        // An existing folder is answered with its links resolved, hence the canonical path; the
        // missing one below comes back as it was given.
        EXPECT_EQ(paths::tempFolder(), QDir(dir.path()).canonicalPath() + u'/');
    }
    tessal_test::TempPathAt temporal(dir.file(u"no-hay/"_qs));
    EXPECT_EQ(paths::tempFolder(), dir.file(u"no-hay/"_qs));
}

TEST(Paths, TheUserFolderIsASettingAndReadsWithTheHomeAsTilde) {
    tessal_test::TempFolder dir;
    paths::setUserFolder(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(paths::userFolder(), dir.path());
    EXPECT_FALSE(QDir(paths::userFolder()).exists(QStringLiteral("x"))) << "only named, never filled";
    // With the setting cleared and the variable unset, only the default name is left to answer.
    paths::setUserFolder(QString());
    const QByteArray antes = qgetenv("TESSAL_USER_FOLDER");
    qunsetenv("TESSAL_USER_FOLDER");
    EXPECT_TRUE(paths::userFolder().endsWith(QStringLiteral("/Tessal 2004")));
    qputenv("TESSAL_USER_FOLDER", antes);

    const QString home = QDir::homePath();
    // The third case needs a comparison by whole folder names: with a home of /home/u, the path
    // /home/ux/Tessal starts with the same letters but lies outside it, so no tilde is put in.
    const struct {
        QString ruta, leida;
    } casos[] = {
        {home + QStringLiteral("/Documentos/Tessal 2004"), QStringLiteral("~/Documentos/Tessal 2004")},
        {home, QStringLiteral("~")},
        {home + QStringLiteral("x/Tessal"), home + QStringLiteral("x/Tessal")},
        {QStringLiteral("/media/ana/USB"), QStringLiteral("/media/ana/USB")},
    };
    for (const auto& c : casos) EXPECT_EQ(paths::displayPath(c.ruta), c.leida) << c.ruta.toStdString();
}

TEST(Paths, WindowsFolderIsASetting) {
    tessal_test::TempFolder dir;
    paths::setWindowsFolder(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(paths::windowsFolder(), dir.path());
    // The test makes no system folder itself, so one must exist by the time systemFolder() has
    // answered.
    EXPECT_TRUE(QDir(paths::systemFolder()).exists());
    paths::setWindowsFolder(QString());
}
