/*
 * Exercises the file helpers on real temporary folders: taking paths apart and joining them,
 * finding files whatever their case, and copying, deleting and creating. Paths come with
 * backslashes, slashes or both, and names are also given in another case than on disk. The two
 * copies are told apart by how they fail: one shows a box, the other hands back a reason. The
 * tests on copying read the contents and the folder listing afterwards, so stray or doubled files
 * show up.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/BFG_FIC.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "support/Restos.h"
#include "support/TestSupport.h"

using namespace common;

TEST(BFG_FIC, TakesPathsApartAndJoinsThem) {
    // The cut falls after the last separator of either kind, which stays with the folder:
    // "/home/ana\Sub/x\y.txt" splits after the last backslash. Blanks around the whole path and
    // before the name go. A bare name has an empty folder, and a folder has an empty name.
    struct Case {
        QString path, folder, name;
    } cases[] = {
        {u"C:\\DIR\\FILE.TXT"_qs, u"C:\\DIR\\"_qs, u"FILE.TXT"_qs},
        {u"FILE.TXT"_qs, u""_qs, u"FILE.TXT"_qs},
        {u"C:\\DIR\\"_qs, u"C:\\DIR\\"_qs, u""_qs},
        {u"  C:\\DIR\\ FILE.TXT  "_qs, u"C:\\DIR\\"_qs, u"FILE.TXT"_qs},
        {u"/home/Ana/Datos/a.mdb"_qs, u"/home/Ana/Datos/"_qs, u"a.mdb"_qs},  // case kept
        {u"/home/ana\\Sub/x\\y.txt"_qs, u"/home/ana\\Sub/x\\"_qs, u"y.txt"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BFG_FIC::strExtraerRuta(c.path), c.folder) << c.path.toStdString();
        EXPECT_EQ(BFG_FIC::strExtraerNombreFichero(c.path), c.name) << c.path.toStdString();
    }

    // One separator stands between the parts whether neither or both bring their own. Its kind
    // follows the folder: a backslash after C:\DIR, a slash after /home/Ana. An empty folder adds
    // no separator, while an empty name still leaves one at the end.
    struct Join {
        QString folder, name, path;
    } joins[] = {
        {u"C:\\DIR"_qs, u"FILE.TXT"_qs, u"C:\\DIR\\FILE.TXT"_qs},
        {u"C:\\DIR\\"_qs, u"\\FILE.TXT"_qs, u"C:\\DIR\\FILE.TXT"_qs},
        {u""_qs, u"FILE.TXT"_qs, u"FILE.TXT"_qs},
        {u"C:\\DIR"_qs, u""_qs, u"C:\\DIR\\"_qs},
        {u"  C:\\DIR  "_qs, u"  FILE.TXT "_qs, u"C:\\DIR\\FILE.TXT"_qs},
        {u"C:\\DIR"_qs, u"\\\\FILE.TXT"_qs, u"C:\\DIR\\\\FILE.TXT"_qs},  // only one backslash goes
        {u"/home/Ana"_qs, u"OZK.INI"_qs, u"/home/Ana/OZK.INI"_qs},
        {u"/home/Ana/"_qs, u"/OZK.INI"_qs, u"/home/Ana/OZK.INI"_qs},
    };
    for (const auto& j : joins)
        EXPECT_EQ(BFG_FIC::strComponerRuta(j.folder, j.name), j.path)
            << j.folder.toStdString() << " + " << j.name.toStdString();
}

TEST(BFG_FIC, TestsDeletesAndCopiesFilesWithoutRegardToCase) {
    plat::ScopedRecordingMessages msgs;
    tessal_test::TempFolder dir;
    const QString file = dir.write(u"Datos.txt"_qs, "uno");

    EXPECT_TRUE(BFG_FIC::booExisteFichero(u"  "_qs + file + u"  "_qs));
    // The file on disk is Datos.txt; it is found through a backslash and another case.
    EXPECT_TRUE(BFG_FIC::booExisteFichero(dir.path() + u"\\DATOS.TXT"_qs));
    EXPECT_FALSE(BFG_FIC::booExisteFichero(dir.file(u"otro.txt"_qs)));
    EXPECT_FALSE(BFG_FIC::booExisteFichero(dir.path()));  // a folder is no file
    EXPECT_TRUE(BFG_FIC::booEsCarpeta(dir.path()));
    EXPECT_FALSE(BFG_FIC::booEsCarpeta(file));
    EXPECT_FALSE(BFG_FIC::booEsCarpeta(dir.file(u"nada"_qs)));

    // The copy replaces an existing target.
    const QString target = dir.write(u"Copia.txt"_qs, "viejo contenido");
    EXPECT_TRUE(BFG_FIC::booCopiarFichero(dir.path() + u"\\datos.TXT"_qs, target));
    EXPECT_EQ(tessal_test::readAll(target), QByteArray("uno"));
    // Listing the folder shows that the source found as datos.TXT left no second file under that
    // spelling, and that the copy left nothing else behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{u"Copia.txt"_qs, u"Datos.txt"_qs}));
    EXPECT_TRUE(msgs->shown.empty());

    // A read-only file is deleted; a missing one answers false without a box.
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_TRUE(BFG_FIC::booBorrarFichero(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(BFG_FIC::booBorrarFichero(file));
    EXPECT_FALSE(BFG_FIC::PonerAtributoArchivo(file));
    EXPECT_TRUE(msgs->shown.empty());
}

TEST(BFG_FIC, FailedCopyIsShownWithBothPaths) {
    plat::ScopedRecordingMessages msgs;
    tessal_test::TempFolder dir;
    const QString target = dir.write(u"b.txt"_qs, "queda");
    const QString source = dir.file(u"falta.txt"_qs);
    EXPECT_FALSE(BFG_FIC::booCopiarFichero(source, target));
    // The target must survive a copy whose source is missing: nothing is removed before the source
    // is known to be there.
    EXPECT_EQ(tessal_test::readAll(target), QByteArray("queda"));
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, u"Funciones generales de ficheros:booCopiarFichero"_qs);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::Information);
    // Just the start of the text is compared, up to "Error: ", because the reason after it is not
    // fixed here.
    EXPECT_TRUE(msgs->shown[0].text.startsWith(u"Origen: "_qs + source + u"\r\nDestino: "_qs + target +
                                               u"\r\nError: "_qs));

    const QString existing = dir.write(u"a.txt"_qs, "x");
    // The source exists this time, but the target's folder does not. The copy fails and does not
    // create the folder.
    EXPECT_FALSE(BFG_FIC::booCopiarFichero(existing, dir.file(u"no/existe/c.txt"_qs)));
    EXPECT_EQ(msgs->shown.size(), 2u);
}

TEST(BFG_FIC, TheQuietCopySaysWhyAndCanLeaveAnExistingTargetAlone) {
    plat::ScopedRecordingMessages msgs;
    tessal_test::TempFolder dir;
    const QString source = dir.write(u"a.txt"_qs, "nuevo");
    const QString target = dir.write(u"b.txt"_qs, "queda");
    QString error;
    // With false as the third argument an existing target is refused and keeps its contents; with
    // true, further down, it is replaced.
    EXPECT_FALSE(BFG_FIC::booCopiarFicheroSinAviso(source, target, false, &error));
    EXPECT_EQ(error, u"El fichero ya existe");
    EXPECT_EQ(tessal_test::readAll(target), QByteArray("queda"));
    EXPECT_FALSE(
        BFG_FIC::booCopiarFicheroSinAviso(dir.file(u"falta.txt"_qs), dir.file(u"c.txt"_qs), false, &error));
    EXPECT_EQ(error, u"No se encuentra el fichero");
    // The error argument may be left out.
    EXPECT_TRUE(BFG_FIC::booCopiarFicheroSinAviso(source, dir.file(u"c.txt"_qs), false));
    EXPECT_EQ(tessal_test::readAll(dir.file(u"c.txt"_qs)), QByteArray("nuevo"));
    EXPECT_TRUE(BFG_FIC::booCopiarFicheroSinAviso(source, target, true));
    EXPECT_EQ(tessal_test::readAll(target), QByteArray("nuevo"));
    // Neither the refused copy, the failed one nor the two that worked left a working file in the
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{u"a.txt"_qs, u"b.txt"_qs, u"c.txt"_qs}));
    EXPECT_TRUE(msgs->shown.empty());
}

// A copy goes through a hidden name of its own beside its target. What a
// killed copy left there under such a name goes at the next copy onto that
// target, and nothing else: not another target's, not one changed a moment
// ago, not the user's own files whatever their ending. The target replaced
// keeps its permissions; a new one is made as the user's files are.
TEST(BFG_FIC, ACopyTakesOnlyTheCutCopiesOfItsTargetAndKeepsTheTargetsPermissions) {
    tessal_test::TempFolder dir;
    const QString source = dir.write(u"a.txt"_qs, "nuevo");
    const QString target = dir.write(u"TessalW04.mdb"_qs, "viejo");
    // Narrower than what a new file gets, so that keeping these permissions can be told from
    // making the file anew.
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // A leftover goes when its name is a dot, the target's exact name, a dot, six characters and
    // ".tmp~", and it is old enough. "aB3xY" has five characters and stays; "Fresco" has six but
    // is 20 seconds old and stays; the lower-case name counts as another target's.
    const struct {
        const char* nombre;
        int segundos;
        bool queda;
    } casos[] = {
        {".TessalW04.mdb.aB3xY9.tmp~", 3600, false}, {".TessalW04.mdb.000000.tmp~", 3600, false},
        {".TessalW04.mdb.Fresco.tmp~", 20, true},    {".TessalW04.mdb.aB3xY.tmp~", 3600, true},
        {".Otra.mdb.aB3xY9.tmp~", 3600, true},       {".tessalw04.mdb.aB3xY9.tmp~", 3600, true},
        {"TessalW04.mdb.tmp~", 3600, true},          {"TessalW04.mdb.aB3xY9.tmp~", 3600, true},
        {".TessalW04.mdb.aB3xY9.tmp", 3600, true},
    };
    for (const auto& c : casos) tessal_test::resto(dir.path(), QString::fromLatin1(c.nombre), c.segundos);
    // Without a mask, a new file shows the full mode it is asked for. A mask of 022, for instance,
    // would turn 0666 into 0644. The mask belongs to the process, so the old one is put back right
    // after the copies.
    const mode_t antes = ::umask(0);
    EXPECT_TRUE(BFG_FIC::booCopiarFicheroSinAviso(source, target, true));
    EXPECT_TRUE(BFG_FIC::booCopiarFicheroSinAviso(source, dir.file(u"nueva.txt"_qs), false));
    ::umask(antes);
    EXPECT_EQ(tessal_test::readAll(target), QByteArray("nuevo"));
    for (const auto& c : casos)
        EXPECT_EQ(QFile::exists(dir.file(QString::fromLatin1(c.nombre))), c.queda) << c.nombre;
    // The user's file with the similar ending is not merely still there; its contents are
    // untouched.
    EXPECT_EQ(tessal_test::readAll(dir.file(u"TessalW04.mdb.tmp~"_qs)), QByteArray("a medias"));
    // Hidden files are listed too, since the copy works under a hidden name. Once the planted
    // names are taken out, just the source and the two targets may remain.
    QStringList resto = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const auto& c : casos) resto.removeAll(QString::fromLatin1(c.nombre));
    EXPECT_EQ(resto, (QStringList{u"a.txt"_qs, u"nueva.txt"_qs, u"TessalW04.mdb"_qs}))
        << "the copy's own name stayed";
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // The replaced target still has the 0600 set above, not the mode of the source or of a new
    // file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(dir.file(u"nueva.txt"_qs)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
}

TEST(BFG_FIC, WindowsFolderKeepsItsCase) {
    tessal_test::TempFolder dir;
    const QString windows = dir.file(u"Mi Windows"_qs);
    QDir().mkpath(windows);
    // Given with a slash at the end, which the answers below no longer have; without that the
    // system folder would get two.
    plat::paths::setWindowsFolder(windows + u"/"_qs);
    EXPECT_EQ(BFG_FIC::strDirectorioWindows(), windows);
    EXPECT_EQ(BFG_FIC::strDirectorioSystem(), windows + u"/System32"_qs);
    plat::paths::setWindowsFolder(QString());
}

TEST(BFG_FIC, CreatesFoldersOneByOneOrAWholeChain) {
    tessal_test::TempFolder dir;
    const QString a = dir.file(u"A"_qs);
    EXPECT_TRUE(BFG_FIC::booCrearCarpeta(a));
    // A folder that is already there counts as a failure here, whereas booCrearRuta accepts one.
    EXPECT_FALSE(BFG_FIC::booCrearCarpeta(a));                    // already there
    EXPECT_FALSE(BFG_FIC::booCrearCarpeta(dir.file(u"X/Y"_qs)));  // parent missing

    // Backslashes, and the existing folder A found under another case.
    EXPECT_TRUE(BFG_FIC::booCrearRuta(dir.path() + u"\\a\\B\\C"_qs));
    EXPECT_TRUE(QFileInfo(dir.file(u"A/B/C"_qs)).isDir());
    // B and C went into the existing A. On a file system that tells cases apart, a second folder
    // "a" would show here.
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a"_qs)));
    // Making a chain that is already complete succeeds, and the separator at the end does not
    // create a folder without a name.
    EXPECT_TRUE(BFG_FIC::booCrearRuta(dir.file(u"A/B/C/"_qs)));
    EXPECT_EQ(QDir(dir.file(u"A/B"_qs)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"C"_qs});
    // An empty path has nothing to create and counts as done.
    EXPECT_TRUE(BFG_FIC::booCrearRuta(QString()));

    // A drive is neither found nor created; a file in the way stops the chain.
    EXPECT_FALSE(BFG_FIC::booCrearRuta(u"Q:\\TESSAL\\DATOS"_qs));
    EXPECT_FALSE(QFileInfo::exists(u"Q:"_qs));
    // A server path is refused as well, and its server name must not turn into a folder under the
    // root.
    EXPECT_FALSE(BFG_FIC::booCrearRuta(u"\\\\tessal_no_server\\share\\dir"_qs));
    EXPECT_FALSE(QFileInfo::exists(u"/tessal_no_server"_qs));
    tessal_test::TempFolder other;
    other.write(u"F"_qs, "file");
    EXPECT_FALSE(BFG_FIC::booCrearRuta(other.file(u"F/G"_qs)));
}
