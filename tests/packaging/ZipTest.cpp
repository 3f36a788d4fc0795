/*
 * Tests ZIP archives at two levels: clsCompresorZip, which queues files, packs them and lists what
 * it extracted, and the plat::zip functions beneath, which also build the odd archives that the
 * failure tests need. Most round trips go from AddFile to booComprimir, then through
 * booDescomprimir on a second object, whose colFiles and strArchivo give the member names and the
 * extracted paths. The last test feeds plat::zip::Writer in pieces, in the order open, write,
 * finish, and compares the result with an archive made from a file.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <algorithm>

#include "packaging/F_COMPRESOR.h"
#include "packaging/F_DESCOMPRESOR.h"
#include "packaging/clsCompresorZip.h"
#include "platform/Messages.h"
#include "platform/zip/Zip.h"
#include "support/TestSupport.h"

using namespace packaging;
using tessal_test::readAll;
using tessal_test::TempFolder;

namespace {

// Has the external unzip tool test the archive, so the format is judged by a program other than
// the one that wrote it. Returns its exit code, where 0 means that the members passed; the initial
// -1 keeps a code that was not filled in from looking like success. The checks here can't be
// ASSERTs, which need a function returning void.
int unzipTest(const QString& archive, const QString& password = QString()) {
    EXPECT_TRUE(tessal_test::toolInstalled(QStringLiteral("unzip")));
    QStringList args{QStringLiteral("-t")};
    if (!password.isEmpty()) args << QStringLiteral("-P") << password;
    int code = -1;
    tessal_test::runTool(QStringLiteral("unzip"), args << archive, &code);
    return code;
}

}  // namespace

TEST(ZipWindows, QueuedNamesAreUpperCasedTrimmedAndQuoted) {
    F_COMPRESOR w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Formulario Compresion"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.strListaFiles().isEmpty());
    w.AddFile(QStringLiteral("  c:\\tmp\\a.txt "));
    w.AddFile(QStringLiteral("   "));
    // The blank name queued nothing, so there is neither an empty pair of quotes nor a trailing
    // separator.
    EXPECT_EQ(w.strListaFiles(), QStringLiteral("\"C:\\TMP\\A.TXT\""));
    w.AddFile(QStringLiteral("b"));
    EXPECT_EQ(w.strListaFiles(), QStringLiteral("\"C:\\TMP\\A.TXT\" \"B\""));
    F_DESCOMPRESOR u;
    EXPECT_EQ(u.windowTitle(), QStringLiteral("Formulario descompresión"));
}

TEST(ZipWindows, ZipsAndUnzipsWithAndWithoutPassword) {
    plat::ScopedRecordingMessages boxes;
    TempFolder dir;
    const QByteArray content = "<ENVIO>\r\n<RC></RC>\r\n</ENVIO>\r\n";
    const QString file = dir.write(QStringLiteral("ozkNet.tmp"), content);
    for (const QString& password : {QString(), QStringLiteral("clave")}) {
        SCOPED_TRACE(password.toStdString());
        // Both passes use the same path, so the second also replaces an existing archive.
        const QString archive = dir.file(QStringLiteral("envio.182"));
        clsCompresorZip zip;
        zip.strPassword = password;
        // The leading blank has to be trimmed, or the file would not be found.
        zip.AddFile(QStringLiteral(" ") + file);
        ASSERT_TRUE(zip.booComprimir(archive));
        // Success empties the queue, so the object can start another archive without packing the
        // same files again.
        EXPECT_TRUE(zip.colFiles->isEmpty());
        EXPECT_EQ(unzipTest(archive, password), 0);

        clsCompresorZip unzip;
        unzip.strPassword = QStringLiteral("clave");  // also opens an archive without one
        const QString into = dir.file(QStringLiteral("ZIP_TEMP"));
        ASSERT_TRUE(unzip.booDescomprimir(archive, into + QLatin1Char('/')));
        ASSERT_EQ(unzip.colFiles->count(), 1);
        // The member name is the file name in capitals without its folder. Positions start at 1,
        // and strArchivo gives an empty string for 0 and for 2, just past the end.
        EXPECT_EQ(unzip.colFiles->item(1), QStringLiteral("OZKNET.TMP"));
        EXPECT_EQ(unzip.strArchivo(1), into + QStringLiteral("/OZKNET.TMP"));
        EXPECT_EQ(readAll(unzip.strArchivo(1)), content);
        EXPECT_TRUE(unzip.strArchivo(0).isEmpty());
        EXPECT_TRUE(unzip.strArchivo(2).isEmpty());
        // The same folder without the final slash gives the same path, and a file already
        // extracted there doesn't stop a second extraction.
        ASSERT_TRUE(unzip.booDescomprimir(archive, into));
        EXPECT_EQ(unzip.strArchivo(1), into + QStringLiteral("/OZKNET.TMP"));
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(ZipWindows, FailuresLeaveNothingBehind) {
    plat::ScopedRecordingMessages boxes;
    TempFolder dir;
    const QString archive = dir.write(QStringLiteral("old.182"), "previous archive");
    clsCompresorZip zip;
    zip.AddFile(dir.file(QStringLiteral("missing.txt")));
    EXPECT_FALSE(zip.booComprimir(archive));
    // A failure empties the queue too, which is why the next booComprimir has nothing to pack and
    // returns false.
    EXPECT_TRUE(zip.colFiles->isEmpty());
    EXPECT_EQ(readAll(archive), QByteArray("previous archive"));  // kept until a new one is complete
    EXPECT_FALSE(zip.booComprimir(archive));                      // nothing queued

    clsCompresorZip unzip;
    // The file holds plain text, not a ZIP archive.
    EXPECT_FALSE(unzip.booDescomprimir(archive, dir.file(QStringLiteral("out"))));
    EXPECT_TRUE(unzip.colFiles->isEmpty());
    EXPECT_TRUE(unzip.strArchivo(1).isEmpty());

    // An encrypted archive without the password.
    const QString f = dir.write(QStringLiteral("f.txt"), "x");
    ASSERT_TRUE(plat::zip::create(dir.file(QStringLiteral("locked.zip")), {{f, QStringLiteral("F.TXT")}},
                                  QStringLiteral("clave")));
    // No strPassword was set on this object, so the encrypted member can't be read.
    EXPECT_FALSE(
        unzip.booDescomprimir(dir.file(QStringLiteral("locked.zip")), dir.file(QStringLiteral("out"))));
    EXPECT_TRUE(unzip.strArchivo(1).isEmpty());

    // A member that would land outside the folder.
    ASSERT_TRUE(
        plat::zip::create(dir.file(QStringLiteral("evil.zip")), {{f, QStringLiteral("../../evil.txt")}}));
    // From a/b the member ../../evil.txt resolves to evil.txt directly in the test's folder, which
    // is where the next check looks for it.
    EXPECT_FALSE(
        unzip.booDescomprimir(dir.file(QStringLiteral("evil.zip")), dir.file(QStringLiteral("a/b"))));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("evil.txt"))));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(ZipWindows, ArchiveWithoutMembers) {
    TempFolder dir;
    const QString archive = dir.file(QStringLiteral("empty.zip"));
    ASSERT_TRUE(plat::zip::create(archive, {}));
    clsCompresorZip unzip;
    // Opening an archive with no members succeeds, so a caller can't take true to mean that
    // strArchivo(1) names a file.
    EXPECT_TRUE(unzip.booDescomprimir(archive, dir.file(QStringLiteral("out"))));
    EXPECT_TRUE(unzip.colFiles->isEmpty());
    EXPECT_TRUE(unzip.strArchivo(1).isEmpty());
}

TEST(ZipWindows, MembersKeepTheArchiveOrder) {
    TempFolder dir;
    const QString archive = dir.file(QStringLiteral("two.zip"));
    clsCompresorZip zip;
    // b is queued before a, so a list sorted by name would show up as a wrong order.
    zip.AddFile(dir.write(QStringLiteral("b.txt"), "B"));
    zip.AddFile(dir.write(QStringLiteral("a.txt"), "A"));
    ASSERT_TRUE(zip.booComprimir(archive));
    clsCompresorZip unzip;
    ASSERT_TRUE(unzip.booDescomprimir(archive, dir.file(QStringLiteral("out"))));
    ASSERT_EQ(unzip.colFiles->count(), 2);
    EXPECT_EQ(unzip.colFiles->item(1), QStringLiteral("B.TXT"));
    EXPECT_EQ(unzip.colFiles->item(2), QStringLiteral("A.TXT"));
    // The second path holds the content of a.txt, so names and paths follow the same order.
    EXPECT_EQ(readAll(unzip.strArchivo(2)), QByteArray("A"));
}

// A member written as its bytes come is the member a file of those bytes
// gives, byte for byte, in pieces of any size; an archive not finished
// leaves nothing and an older one at its path as it was.
TEST(ZipWriter, WritesTheArchiveAFileOfTheSameBytesGives) {
    TempFolder dir;
    QByteArray content;
    // Builds 1708890 bytes, more than the largest piece below, so even pieces of 1 MiB take two
    // writes.
    for (int i = 0; i < 40000; ++i) content += "<SUBREG ORDEN='" + QByteArray::number(i) + "'>2182 LINEA</SUBREG>\r\n";
    const QString file = dir.write(QStringLiteral("OZKABCDEF.TMP"), content);
    // A ZIP member records its modification time, so the file and the writer must be given the
    // same one for the archives to match. The even seconds fit the two-second steps of the format.
    const QDateTime when(QDate(2005, 1, 15), QTime(10, 20, 30));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // setFileTime needs an open file, and the surrounding block closes it before the archive
        // is made.
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const QString fromFile = dir.file(QStringLiteral("file.182"));
    ASSERT_TRUE(plat::zip::create(fromFile, {{file, QStringLiteral("OZKABCDEF.TMP")}}));
    for (const qsizetype piece : {qsizetype(1) << 20, qsizetype(7), qsizetype(65536)}) {
        SCOPED_TRACE(piece);
        const QString streamed = dir.file(QStringLiteral("streamed.182"));
        plat::zip::Writer w;
        ASSERT_TRUE(w.open(streamed, QStringLiteral("OZKABCDEF.TMP"), when));
        // The last piece is cut to what remains: with pieces of 7 bytes, 244127 full writes leave
        // a single byte.
        for (qsizetype at = 0; at < content.size(); at += piece)
            ASSERT_TRUE(w.write(content.constData() + at, std::min(piece, content.size() - at)));
        ASSERT_TRUE(w.finish());
        // Comparing inside EXPECT_TRUE keeps a failure from printing both archives.
        EXPECT_TRUE(readAll(streamed) == readAll(fromFile));
    }
    const QString old = dir.write(QStringLiteral("old.182"), "an older archive");
    {
        plat::zip::Writer w;
        ASSERT_TRUE(w.open(old, QStringLiteral("X.TMP"), when));
        // The block ends without finish, so the writer is destroyed with its archive incomplete.
        ASSERT_TRUE(w.write(content.constData(), content.size()));
    }
    EXPECT_EQ(readAll(old), QByteArray("an older archive"));
    // No partial file named after the archive is left beside it either.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("old.182.*")}, QDir::Files), QStringList());
    plat::zip::Writer w;
    EXPECT_FALSE(w.open(dir.file(QStringLiteral("no/folder/x.182")), QStringLiteral("X.TMP"), when));
    // After a failed open, write and finish return false as well, so a caller that checks only
    // finish still learns of the failure.
    EXPECT_FALSE(w.write("x", 1));
    EXPECT_FALSE(w.finish());
}
