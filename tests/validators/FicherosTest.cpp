/*
 * Checks two kinds of file: temporary files that an object creates, empties and deletes, and files
 * whose unique name is reserved by a lock. A reserved name is a prefix, a code padded with zeros
 * and an extension. The search starts at the first code and passes over files that somebody holds
 * locked, be it another object, a bare FileLock or another process. The last test starts helper
 * processes to show that this also works between processes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <memory>
#include <set>
#include <vector>

#include "platform/FileLock.h"
#include "support/TestSupport.h"
#include "validators/clsFicheroTemporal.h"
#include "validators/clsFicheroUnico.h"

using validators::clsFicheroTemporal;
using validators::clsFicheroUnico;

namespace {
QString texto(const char* t) {
    return QString::fromLatin1(t);
}
plat::Value valor(const char* t) {
    return plat::Value(texto(t));
}
}  // namespace

TEST(FicheroTemporal, ThreeCallsGiveThreeFilesAndTheEarlierOnesStay) {
    clsFicheroTemporal t;
    // Index 0 asks for a new name and creates the file at once; with an empty folder argument it
    // goes to the system temporary folder.
    QString a = t.strCrear(QString(), texto("OZK"), int16_t(0));
    ASSERT_FALSE(a.isEmpty());
    QFile fa(a);
    ASSERT_TRUE(fa.open(QIODevice::WriteOnly));
    fa.write("datos");
    fa.close();
    QString b = t.strCrear(QString(), texto("OZK"), int16_t(0));
    QString c = t.strCrear(QString(), texto("OZK"), int16_t(0));
    EXPECT_EQ(std::set<QString>({a, b, c}).size(), 3u);
    for (const QString& f : {a, b, c}) {
        EXPECT_TRUE(QFileInfo(f).fileName().startsWith(QStringLiteral("OZK"))) << f.toStdString();
        EXPECT_EQ(QFileInfo(f).absolutePath() + QLatin1Char('/'), QDir::tempPath() + QLatin1Char('/'));
    }
    // A later call never removes or empties the file made before.
    EXPECT_EQ(tessal_test::readAll(a), QByteArray("datos"));
    EXPECT_EQ(QFileInfo(b).size(), 0);
    EXPECT_EQ(t.strNF_Temporal(), c);
    // Borrar works on the last file only, the one strNF_Temporal names, and then forgets it. The
    // two earlier files are left to the caller, so the test removes them itself.
    t.Borrar();
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_EQ(t.strNF_Temporal(), QString());
    EXPECT_FALSE(t.booCreado());
    QFile::remove(a);
    QFile::remove(b);
}

TEST(FicheroTemporal, PrefixFolderAndRecreate) {
    tessal_test::TempFolder otra;
    clsFicheroTemporal t;
    EXPECT_EQ(t.strNF_Temporal(), QString());
    t.Borrar();  // nothing to do
    // Nothing has been created yet, so there is no file name to work on and the answer is false.
    EXPECT_FALSE(t.booReCrear());
    QString a = t.strCrear();
    ASSERT_FALSE(a.isEmpty());
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("_$$")));
    // The folder chosen first wins over a later argument.
    QString b = t.strCrear(otra.path(), texto("OZD"));
    EXPECT_EQ(QFileInfo(b).absolutePath(), QFileInfo(a).absolutePath());
    {
        // The inner block closes the file, so its three bytes are on disk before booReCrear has to
        // empty it.
        QFile f(b);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
    EXPECT_TRUE(t.booReCrear());
    EXPECT_EQ(QFileInfo(b).size(), 0);
    QFile::remove(b);
    EXPECT_TRUE(t.booReCrear()) << "made again when it was deleted";
    EXPECT_TRUE(QFile::exists(b));
    t.Borrar();
    QFile::remove(a);

    // A new object has no folder yet, so this time the folder argument is taken.
    clsFicheroTemporal u;
    QString c = u.strCrear(otra.path(), texto("OZPXYZ"));
    EXPECT_EQ(QFileInfo(c).absolutePath(), QFileInfo(otra.path()).absoluteFilePath());
    // Only the first three characters of the prefix enter the name: OZPXYZ counts as OZP.
    EXPECT_TRUE(QFileInfo(c).fileName().startsWith(QStringLiteral("OZP")));
    EXPECT_FALSE(QFileInfo(c).fileName().startsWith(QStringLiteral("OZPX")));
    // Another index forms the name and creates nothing.
    QString d = u.strCrear(QString(), texto("OZK"), int16_t(0x1A));
    // The index is written in hexadecimal after the prefix, so 0x1A gives OZK1A.TMP. The file c
    // made before is not touched.
    EXPECT_EQ(QFileInfo(d).fileName(), QStringLiteral("OZK1A.TMP"));
    EXPECT_FALSE(QFile::exists(d));
    EXPECT_TRUE(QFile::exists(c));
}

TEST(FicheroTemporal, MissingFolderFails) {
    clsFicheroTemporal t;
    t.setStrPath(QStringLiteral("/no/such/folder"));
    // A folder that does not exist gives an empty name, not an exception, and the folder setting
    // stays as it was.
    EXPECT_EQ(t.strCrear(), QString());
    EXPECT_FALSE(t.booCreado());
    EXPECT_EQ(t.strPath(), QStringLiteral("/no/such/folder"));
}

TEST(FicheroUnico, ExtensionRule) {
    clsFicheroUnico u;
    const struct {
        const char* puesto;
        const char* guardado;
    } casos[] = {{"txt", ".txt"}, {".dat", ".dat"}, {"", ".dat"},         {"  ", ".dat"},
                 {".", ".dat"},   {".a.b", ".dat"}, {"tar.gz", ".tar.gz"}};
    // A missing first dot is added, so tar.gz is kept whole as .tar.gz. Blank text, a lone dot,
    // and text with a second dot after a leading one end up as .dat.
    for (const auto& c : casos) {
        u.setStrFileExt(texto(c.puesto));
        EXPECT_EQ(u.strFileExt(), texto(c.guardado)) << c.puesto;
    }
}

TEST(FicheroUnico, SecondHolderTakesTheNextCode) {
    tessal_test::TempFolder dir;
    // The length of 5 counts the prefix, so U leaves four digits for the code and the first name
    // is U0000.
    QString esperado0 = dir.path() + QStringLiteral("/U0000.TXT");
    {
        clsFicheroUnico a;
        // The folder comes with a blank at each end, and both must be trimmed for the result to
        // match.
        QString ra = a.strCrear(plat::Value(QLatin1Char(' ') + dir.path() + QLatin1Char(' ')), valor("U"),
                                plat::Value(int16_t(5)), valor("TXT"));
        EXPECT_EQ(ra, esperado0);
        EXPECT_EQ(a.strCodigo(), QStringLiteral("0000"));
        EXPECT_EQ(a.strFileName(), QStringLiteral("U0000.TXT"));
        EXPECT_TRUE(a.booAbierto());
        // The lock lasts as long as the reservation, and it is what makes b move on to code 0001.
        EXPECT_TRUE(plat::FileLock::isLocked(ra));

        clsFicheroUnico b;
        EXPECT_EQ(b.strCrear(plat::Value(dir.path()), valor("U"), plat::Value(int16_t(5)), valor("TXT")),
                  dir.path() + QStringLiteral("/U0001.TXT"));
        // While one is held, a new reservation on the same object is refused.
        EXPECT_EQ(a.strCrear(), QString());
        EXPECT_EQ(a.strFileName(), QStringLiteral("U0000.TXT"));
        EXPECT_TRUE(QFile::exists(ra));
    }
    EXPECT_FALSE(QFile::exists(esperado0)) << "released objects delete their files";
    clsFicheroUnico c;
    // The first code is free again, and an extension given with its dot leads to the same name as
    // one without.
    EXPECT_EQ(c.strCrear(plat::Value(dir.path()), valor("U"), plat::Value(int16_t(5)), valor(".TXT")),
              esperado0);
}

TEST(FicheroUnico, LeftoverFileIsEmptiedOnlyUnderTheLock) {
    tessal_test::TempFolder dir;
    QString f = dir.write(QStringLiteral("R00.LCK"), "viejo");
    // A bare FileLock plays the other holder, on a file that already has content.
    plat::FileLock otro;
    ASSERT_TRUE(otro.open(f));
    ASSERT_TRUE(otro.tryLock(plat::FileLock::Mode::Exclusive));
    {
        clsFicheroUnico u;
        u.setStrPath(dir.path());
        u.setStrPrefijo(QStringLiteral("R"));
        // Length 3 less one letter of prefix leaves two digits: R00 is held, so R01 comes next.
        u.setIntLongitud(3);
        u.setStrFileExt(QStringLiteral("LCK"));
        EXPECT_EQ(u.strCrear(), dir.path() + QStringLiteral("/R01.LCK"));
        EXPECT_EQ(tessal_test::readAll(f), QByteArray("viejo")) << "a held file is never emptied";
    }
    otro.close();
    // Nobody holds it now: it is reused, emptied.
    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(plat::Value(dir.path()), valor("R"), plat::Value(int16_t(3)), valor("LCK")), f);
    EXPECT_EQ(QFileInfo(f).size(), 0);
}

TEST(FicheroUnico, CloseKeepsTheFileAndDeleteSparesOtherHolders) {
    tessal_test::TempFolder dir;
    clsFicheroUnico u;
    QString r = u.strCrear(plat::Value(dir.path()), valor("C"), plat::Value(int16_t(2)), valor("x"));
    ASSERT_FALSE(r.isEmpty());
    // False is the answer when nothing went wrong, here and in booBorrar below. Closing drops the
    // lock, but the file stays on disk and the object still knows its name.
    EXPECT_FALSE(u.booCerrar());
    EXPECT_FALSE(u.booAbierto());
    EXPECT_TRUE(QFile::exists(r));
    EXPECT_EQ(u.strFileName(), QStringLiteral("C0.x"));
    EXPECT_FALSE(plat::FileLock::isLocked(r));
    // Another holder reserves the name meanwhile: our delete leaves it.
    {
        clsFicheroUnico otro;
        EXPECT_EQ(otro.strCrear(plat::Value(dir.path()), valor("C"), plat::Value(int16_t(2)), valor("x")), r);
        // u remembers the name but no longer holds the lock. Its delete must therefore respect the
        // new holder, or otro would lose the file it has reserved.
        u.booBorrar();
        EXPECT_TRUE(QFile::exists(r));
    }
    EXPECT_FALSE(QFile::exists(r));
    // Closed and nobody else: reserving again starts from the first code.
    QString s = u.strCrear();
    EXPECT_EQ(s, r);
    EXPECT_FALSE(u.booBorrar());
    EXPECT_FALSE(QFile::exists(r));
    EXPECT_FALSE(u.booBorrar()) << "a missing file ends quietly";
}

TEST(FicheroUnico, RefusedSettings) {
    tessal_test::TempFolder dir;
    struct Caso {
        QString carpeta, prefijo;
        int16_t longitud;
    };
    // The first three cases leave no room for a code: with length 2, the prefix UU already fills
    // both places. The fourth has a blank folder and the last a folder that does not exist.
    const Caso casos[] = {
        {dir.path(), QStringLiteral("U"), 0},
        {dir.path(), QStringLiteral("UU"), 2},
        {dir.path(), QStringLiteral("UUU"), 2},
        {QStringLiteral("   "), QStringLiteral("U"), 5},
        {dir.file(QStringLiteral("no_existe")), QStringLiteral("U"), 5},
    };
    for (const auto& c : casos) {
        clsFicheroUnico u;
        EXPECT_EQ(u.strCrear(plat::Value(c.carpeta), plat::Value(c.prefijo), plat::Value(c.longitud)),
                  QString());
        EXPECT_FALSE(u.booAbierto());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "nothing was opened";
    clsFicheroUnico u;
    u.setStrPath(QStringLiteral("  "));
    EXPECT_EQ(u.strPath(), QString());
}

TEST(FicheroUnico, EveryCodeHeldGivesNothing) {
    tessal_test::TempFolder dir;
    // The vector keeps all the locks until the test ends; one released early would free its code
    // and the search would succeed.
    std::vector<std::unique_ptr<plat::FileLock>> otros;
    // Prefix P and length 3 leave two digits, so P00 to P99 are all the names there are. No
    // extension is given below, so these names have none either.
    for (int i = 0; i < 100; ++i) {
        auto l = std::make_unique<plat::FileLock>();
        ASSERT_TRUE(l->open(dir.file(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')))));
        ASSERT_TRUE(l->tryLock(plat::FileLock::Mode::Exclusive));
        otros.push_back(std::move(l));
    }
    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(plat::Value(dir.path()), valor("P"), plat::Value(int16_t(3))), QString());
    EXPECT_FALSE(u.booAbierto());

    // A first code above the highest is tried once, by its last digits.
    tessal_test::TempFolder otra;
    plat::FileLock held;
    ASSERT_TRUE(held.open(otra.file(QStringLiteral("234"))));
    ASSERT_TRUE(held.tryLock(plat::FileLock::Mode::Exclusive));
    clsFicheroUnico v;
    // Without a prefix all three places go to the code, so 1234 is cut to 234, the file just
    // locked. The search does not start over at 000.
    EXPECT_EQ(v.strCrear(plat::Value(otra.path()), valor(""), plat::Value(int16_t(3)), std::nullopt,
                         plat::Value(int32_t(1234))),
              QString());
    held.close();
    // Arguments left out keep the settings of the call before, even though that call gave no name.
    EXPECT_EQ(v.strCrear(std::nullopt, std::nullopt, std::nullopt, std::nullopt, plat::Value(int32_t(1234))),
              otra.path() + QStringLiteral("/234"));
    EXPECT_EQ(v.strCodigo(), QStringLiteral("234"));
}

TEST(FicheroUnico, CompetingProcessesNeverShareAName) {
    tessal_test::TempFolder dir;
    const int kHijos = 6;
    // Started together, each takes a name and holds it until its input closes.
    std::vector<std::unique_ptr<QProcess>> hijos;
    // All children are started before any answer is read, so that they compete for the same codes.
    // Waiting for each one inside this loop would let them take turns.
    for (int i = 0; i < kHijos; ++i) {
        hijos.push_back(std::make_unique<QProcess>());
        hijos.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // FICHERO_UNICO must be a string literal, and it is run as the helper program with the
        // folder as its argument.
        hijos.back()->start(QStringLiteral(FICHERO_UNICO), {dir.path()});
    }
    std::set<std::string> codigos;
    for (auto& h : hijos) {
        ASSERT_TRUE(h->waitForStarted(30000));
        while (!h->canReadLine()) ASSERT_TRUE(h->waitForReadyRead(60000)) << "no answer";
        // Each child answers with one line. The set drops repeated codes, so six entries mean six
        // different names.
        codigos.insert(h->readLine().trimmed().toStdString());
    }
    EXPECT_EQ(codigos.size(), static_cast<size_t>(kHijos));
    EXPECT_EQ(codigos.count("---"), 0u);
    // Six different codes with 000 as the lowest and 005 as the highest leave no gap. Text order
    // equals number order because the codes have the same width.
    EXPECT_EQ(*codigos.begin(), "000");
    EXPECT_EQ(*codigos.rbegin(), "005");
    // While they hold their names, this process takes the next one.
    clsFicheroUnico mio;
    EXPECT_EQ(mio.strCrear(plat::Value(dir.path()), valor("Q"), plat::Value(int16_t(4)), valor("TMP")),
              dir.path() + QStringLiteral("/Q006.TMP"));
    mio.booBorrar();
    for (auto& h : hijos) {  // every child ends, leaving its file behind unheld
        // The end of its input is the child's sign to finish; without it the wait below would run
        // out.
        h->closeWriteChannel();
        EXPECT_TRUE(h->waitForFinished(30000));
        EXPECT_EQ(h->exitCode(), 0);
    }
    clsFicheroUnico despues;
    EXPECT_EQ(despues.strCrear(plat::Value(dir.path()), valor("Q"), plat::Value(int16_t(4)), valor("TMP")),
              dir.path() + QStringLiteral("/Q000.TMP"))
        << "files left by ended processes are reused";
}
