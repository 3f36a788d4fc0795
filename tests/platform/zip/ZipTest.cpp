/*
 * Checks the zip code from both ends: archives are built from small source files, then listed and
 * extracted again, and some are also handed to the unzip tool so that the library is not judged by
 * itself alone. One test goes the other way and unpacks what the zip tool made. Archives are
 * written either by create, from a list of members, or by Writer, through open, write and finish
 * in that order. The failure cases look at the disk as well as at the return value, since a
 * refusal must not leave stray files there.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <string>

#include "platform/zip/Zip.h"
#include "support/Restos.h"
#include "support/TestSupport.h"

using namespace plat::zip;
using tessal_test::readAll;
using tessal_test::TempFolder;

namespace {

// Returns the exit code of unzip's own integrity test, 0 when it accepts the archive. The code
// starts at -1, so a run that does not set it cannot pass for a success. -P is added only for a
// password that is not empty.
int unzipTest(const QString& archive, const QString& password = QString()) {
    EXPECT_TRUE(tessal_test::toolInstalled(QStringLiteral("unzip")));
    QStringList args{QStringLiteral("-t")};
    if (!password.isEmpty()) args << QStringLiteral("-P") << password;
    args << archive;
    int code = -1;
    tessal_test::runTool(QStringLiteral("unzip"), args, &code);
    return code;
}

}  // namespace

TEST(Zip, ArchivesThatUnzipAcceptsWithAndWithoutPassword) {
    TempFolder dir;
    const QByteArray a(5000, 'a'), b = "<ENVIO>\r\n</ENVIO>\r\n";
    const QString fa = dir.write(QStringLiteral("a.txt"), a), fb = dir.write(QStringLiteral("b.txt"), b);
    // Both rounds use the same archive and the same target folder, so the second also replaces the
    // archive of the first and extracts over files already there.
    for (const QString& password : {QString(), QStringLiteral("s3creto")}) {
        SCOPED_TRACE(password.toStdString());
        const QString archive = dir.file(QStringLiteral("out.182"));
        QString error;
        ASSERT_TRUE(
            create(archive, {{fa, QStringLiteral("A.TXT")}, {fb, QStringLiteral("B.TXT")}}, password, &error))
            << error.toStdString();
        EXPECT_EQ(unzipTest(archive, password), 0);
        QStringList names;
        ASSERT_TRUE(list(archive, &names));
        EXPECT_EQ(names, (QStringList{QStringLiteral("A.TXT"), QStringLiteral("B.TXT")}));

        const QString into = dir.file(QStringLiteral("x/y"));  // created on the way
        ASSERT_TRUE(extractAll(archive, into, password, &names, &error)) << error.toStdString();
        EXPECT_EQ(names.size(), 2);
        EXPECT_EQ(readAll(into + QStringLiteral("/A.TXT")), a);
        EXPECT_EQ(readAll(into + QStringLiteral("/B.TXT")), b);
    }
}

// A run killed while it wrote an archive left it cut, under a hidden name
// of its own beside it, in a folder the user looks at. The next archive of
// that name, written whole or as a stream, takes those away and nothing
// else: not another archive's, not one changed a moment ago, not the user's
// own copies beside the archive, whatever their ending.
TEST(Zip, TheCutCopiesKilledRunsLeftBesideAnArchiveGoWhenItIsWrittenAgain) {
    const QString archivo = QStringLiteral("2004A00cE000001.182");
    // Each row is a file name, its age in seconds and whether it must survive. A leftover goes
    // only if it has the leading dot, the archive's name in the same case, six letters or digits
    // and the ending .partial, and is old enough: AbC12 has five characters and stays, while
    // Fresco fits the pattern and stays only because it is 20 seconds old, not 3600.
    const struct {
        const char* nombre;
        int segundos;
        bool queda;
    } casos[] = {
        {".2004A00cE000001.182.AbC123.partial", 3600, false},
        {".2004A00cE000001.182.zz9QQ0.partial", 3600, false},
        {".2004A00cE000001.182.Fresco.partial", 20, true},
        {".2004A00cE000001.182.AbC12.partial", 3600, true},
        {".2004A00cE000001.182.AbC123.partial.txt", 3600, true},
        {".2004A00cE000002.182.AbC123.partial", 3600, true},
        {".2004a00ce000001.182.AbC123.partial", 3600, true},
        {"2004A00cE000001.182.AbC123.partial", 3600, true},
        // The user's own copies.
        {"2004A00cE000001.182.backup", 3600, true},
        {"2004A00cE000001.182.copia1", 3600, true},
        {"2004A00cE000001.182.previo", 3600, true},
        {"2004A00cE000001.182.AbC123", 3600, true},
        {".2004A00cE000001.182.AbC123", 3600, true},
    };
    const QRegularExpression parcial(QStringLiteral("^\\.2004A00cE000001\\.182\\.[A-Za-z0-9]{6}\\.partial$"));
    for (const char* modo : {"whole", "stream"}) {
        SCOPED_TRACE(modo);
        TempFolder dir;
        const QString f = dir.write(QStringLiteral("f.txt"), "contenido");
        for (const auto& c : casos) tessal_test::resto(dir.path(), QString::fromLatin1(c.nombre), c.segundos);
        // Hidden is needed to see names that begin with a dot. The list is taken before the
        // archive is opened, so that a name the writer adds can be told from the ones already
        // there.
        const QStringList antes = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        const QString destino = dir.file(archivo);
        if (std::string(modo) == "whole") {
            ASSERT_TRUE(create(destino, {{f, QStringLiteral("F.TXT")}}));
        } else {
            Writer w;
            ASSERT_TRUE(w.open(destino, QStringLiteral("F.TXT"), QDateTime::currentDateTime()));
            // The archive being written is under such a name, and only there.
            QStringList nuevos;
            for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                if (!antes.contains(n)) nuevos << n;
            // One new name that fits the pattern also means that nothing stands under the
            // archive's final name before finish.
            ASSERT_EQ(nuevos.size(), 1) << nuevos.join(u' ').toStdString();
            EXPECT_TRUE(parcial.match(nuevos.first()).hasMatch()) << nuevos.first().toStdString();
            ASSERT_TRUE(w.write("contenido", 9));
            ASSERT_TRUE(w.finish());
        }
        EXPECT_EQ(unzipTest(destino), 0);
        for (const auto& c : casos)
            EXPECT_EQ(QFile::exists(dir.file(QString::fromLatin1(c.nombre))), c.queda) << c.nombre;
        EXPECT_EQ(readAll(dir.file(QStringLiteral("2004A00cE000001.182.backup"))), QByteArray("a medias"));
        // The names of the table are struck out whether they survived or not, so a partial file of
        // this run, whatever its six characters, would show up as a third entry.
        QStringList despues = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const auto& c : casos) despues.removeAll(QString::fromLatin1(c.nombre));
        EXPECT_EQ(despues, (QStringList{archivo, QStringLiteral("f.txt")}))
            << "the archive's own partial stayed";
    }
}

TEST(Zip, PasswordServesOnlyEncryptedMembers) {
    TempFolder dir;
    const QString f = dir.write(QStringLiteral("f.txt"), "contenido");
    const QString plain = dir.file(QStringLiteral("plain.zip")),
                  locked = dir.file(QStringLiteral("locked.zip"));
    ASSERT_TRUE(create(plain, {{f, QStringLiteral("F.TXT")}}));
    ASSERT_TRUE(create(locked, {{f, QStringLiteral("F.TXT")}}, QStringLiteral("clave")));
    EXPECT_NE(readAll(locked).indexOf("contenido"), 0);

    // A password given for a member that is not encrypted is ignored, not treated as an error.
    EXPECT_TRUE(extractAll(plain, dir.file(QStringLiteral("p")), QStringLiteral("cualquiera")));
    EXPECT_EQ(readAll(dir.file(QStringLiteral("p/F.TXT"))), QByteArray("contenido"));
    EXPECT_FALSE(extractAll(locked, dir.file(QStringLiteral("n"))));
    EXPECT_FALSE(extractAll(locked, dir.file(QStringLiteral("w")), QStringLiteral("otra")));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("w/F.TXT"))));
    EXPECT_EQ(unzipTest(locked, QStringLiteral("clave")), 0);
    EXPECT_NE(unzipTest(locked, QStringLiteral("otra")), 0);
}

TEST(Zip, RefusesMembersThatLeaveTheFolder) {
    // Backslashes and drive letters are refused too, although they are ordinary characters in a
    // Linux file name. a/../../evil.txt enters one folder and climbs two, so it ends one above the
    // target; a..b.txt passes because its dots are part of a longer name.
    for (const char* bad :
         {"../evil.txt", "a/../../evil.txt", "/etc/evil", "\\evil.txt", "C:\\evil.txt", "..\\evil"})
        EXPECT_FALSE(safeMemberName(QLatin1String(bad))) << bad;
    for (const char* good : {"ENVIO.TXT", "sub/dir/file.txt", "a..b.txt"})
        EXPECT_TRUE(safeMemberName(QLatin1String(good))) << good;

    TempFolder dir;
    const QString f = dir.write(QStringLiteral("f.txt"), "x");
    const QString archive = dir.file(QStringLiteral("evil.zip"));
    // create takes the bad name without complaint, so the refusal has to come from extractAll. The
    // good member stands first: a check made member by member would already have written OK.TXT
    // when it met the second.
    ASSERT_TRUE(create(archive, {{f, QStringLiteral("OK.TXT")}, {f, QStringLiteral("../evil.txt")}}));
    QString error;
    EXPECT_FALSE(extractAll(archive, dir.file(QStringLiteral("out")), QString(), nullptr, &error));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("evil.txt"))));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("out/OK.TXT"))));  // nothing at all
    EXPECT_FALSE(error.isEmpty());
}

TEST(Zip, AnOldArchiveStaysUntilTheNewOneIsComplete) {
    TempFolder dir;
    const QString f = dir.write(QStringLiteral("f.txt"), "nuevo");
    const QString archive = dir.write(QStringLiteral("a.zip"), "old archive");
    EXPECT_FALSE(create(
        archive, {{f, QStringLiteral("F.TXT")}, {dir.file(QStringLiteral("missing")), QStringLiteral("M")}}));
    EXPECT_EQ(readAll(archive), QByteArray("old archive"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no partial file left
    ASSERT_TRUE(create(archive, {{f, QStringLiteral("F.TXT")}}));
    QStringList names;
    ASSERT_TRUE(list(archive, &names));
    EXPECT_EQ(names, QStringList{QStringLiteral("F.TXT")});
}

TEST(Zip, EmptyArchiveAndDamage) {
    TempFolder dir;
    const QString archive = dir.file(QStringLiteral("empty.zip"));
    ASSERT_TRUE(create(archive, {}));
    // Starts with an entry so that the empty list afterwards shows that extractAll replaces the
    // contents rather than adding to them.
    QStringList names{QStringLiteral("x")};
    EXPECT_TRUE(extractAll(archive, dir.file(QStringLiteral("e")), QString(), &names));
    EXPECT_TRUE(names.isEmpty());
    EXPECT_FALSE(list(dir.write(QStringLiteral("bad.zip"), "not a zip"), &names));
    EXPECT_FALSE(extractAll(dir.file(QStringLiteral("none.zip")), dir.file(QStringLiteral("e"))));
}

TEST(Zip, ExtractsEncryptedArchivesOfOtherTools) {
    ASSERT_TRUE(tessal_test::toolInstalled(QStringLiteral("zip")));
    TempFolder dir;
    dir.write(QStringLiteral("ENVIO.TXT"), QByteArray(3000, 'e') + "fin");
    const QString archive = dir.file(QStringLiteral("tool.zip"));
    int code = -1;
    // -j stores the bare file name without its folders, which is why the member is listed as
    // ENVIO.TXT although a full path is passed.
    tessal_test::runTool(QStringLiteral("zip"),
                         {QStringLiteral("-j"), QStringLiteral("-P"), QStringLiteral("clave"), archive,
                          dir.file(QStringLiteral("ENVIO.TXT"))},
                         &code);
    ASSERT_EQ(code, 0);
    QStringList names;
    QString error;
    ASSERT_TRUE(extractAll(archive, dir.file(QStringLiteral("out")), QStringLiteral("clave"), &names, &error))
        << error.toStdString();
    EXPECT_EQ(names, QStringList{QStringLiteral("ENVIO.TXT")});
    EXPECT_EQ(readAll(dir.file(QStringLiteral("out/ENVIO.TXT"))), QByteArray(3000, 'e') + "fin");
}

namespace {

// A relative member name of exactly `bytes` bytes, in folders of 200 bytes.
QString longName(int bytes, const QString& tail = QStringLiteral("F.TXT")) {
    // Folders are added while another 201 bytes, 200 letters and a slash, still leave room for the
    // tail; the n's fill what is left, 200 at most. For 4095 with F.TXT that gives 20 folders
    // (4020 bytes), 70 n's and 5 bytes of tail. bytes must be at least the length of the tail, or
    // the result comes out longer than asked.
    QString name;
    while (name.size() + 201 + tail.size() <= bytes) name += QString(200, QLatin1Char('d')) + QLatin1Char('/');
    name += QString(bytes - name.size() - tail.size(), QLatin1Char('n')) + tail;
    return name;
}

}  // namespace

// Names are read at the length their header gives, up to the format's 65,535
// bytes: listed whole, and refused whole when no file can take them here.
TEST(Zip, LongMemberNamesAreReadWhole) {
    TempFolder dir;
    const QString f = dir.write(QStringLiteral("f.txt"), "x");
    // 65535 is the most a zip header's 16-bit length field can hold. Linux limits a path to 4096
    // bytes with its closing null, so even 4095 is too long once the target folder is put in
    // front.
    for (int bytes : {4095, 4096, 65535}) {
        SCOPED_TRACE(bytes);
        const QString name = longName(bytes);
        ASSERT_EQ(name.size(), bytes);
        const QString archive = dir.file(QStringLiteral("long.zip"));
        ASSERT_TRUE(create(archive, {{f, QStringLiteral("A.TXT")}, {f, name}}));
        QStringList names;
        ASSERT_TRUE(list(archive, &names));
        EXPECT_EQ(names, (QStringList{QStringLiteral("A.TXT"), name}));
        QString error;
        const QString out = dir.file(QStringLiteral("out"));
        EXPECT_FALSE(extractAll(archive, out, QString(), &names, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("demasiado largo"))) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));  // nothing written, not even the first member
    }
    // A way out of the folder beyond the first 4,096 bytes is still seen.
    const QString archive = dir.file(QStringLiteral("evil.zip"));
    // The tail takes the last 21 bytes. Before it stand 325 folders and a part made of n's, so
    // four steps up would still end inside the target: the refusal expected here rests on the '..'
    // parts themselves, and is reported ahead of the excessive length.
    ASSERT_TRUE(create(archive, {{f, longName(65535, QStringLiteral("/../../../../evil.txt"))}}));
    QString error;
    EXPECT_FALSE(extractAll(archive, dir.file(QStringLiteral("out")), QString(), nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("quedaría fuera de la carpeta de destino")))
        << error.toStdString();
    // A long name a file can take is extracted.
    const QString fits = longName(1000);
    ASSERT_TRUE(create(archive, {{f, fits}}));
    ASSERT_TRUE(extractAll(archive, dir.file(QStringLiteral("ok")), QString(), nullptr, &error))
        << error.toStdString();
    EXPECT_EQ(readAll(dir.file(QStringLiteral("ok/")) + fits), QByteArray("x"));
}
