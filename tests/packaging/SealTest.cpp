/*
 * Tests the digest line that clsOzkMD5 appends to a file, along with the temporary files and the
 * PKWARE compression used beside it. A typical seal test writes a small file, seals it to a
 * temporary copy or in place, then has another clsOzkMD5 compare the stored digest with the one it
 * computes. The key comes from setStrClave or from OZK.INI in the Windows folder, which is
 * process-wide state, so the fixture sets that folder before the test body runs and resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "packaging/clsCompresorPkware.h"
#include "packaging/clsFicTemporal.h"
#include "packaging/clsOzkMD5.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

using namespace packaging;
using tessal_test::readAll;
using tessal_test::TempFolder;

namespace {

// Each test gets a Windows folder of its own, so the seal key is the default.
class Packaging : public testing::Test {
  protected:
    void SetUp() override { plat::paths::setWindowsFolder(m_windows.path()); }
    void TearDown() override { plat::paths::setWindowsFolder(QString()); }
    TempFolder m_windows;
    TempFolder dir;
};

// Points TMPDIR at a folder for the length of a scope. The destructor puts the old value back even
// when a failed ASSERT leaves the test early, so later tests don't inherit the path.
class ScopedTempDir {
  public:
    // The old value is read in the initializer list, before the body overwrites the variable.
    explicit ScopedTempDir(const QString& path) : m_old(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", path.toLocal8Bit());
    }
    ~ScopedTempDir() { qputenv("TMPDIR", m_old); }

  private:
    QByteArray m_old;
};

}  // namespace

TEST_F(Packaging, TemporaryFilesAreNewEmptyAndNamedOzk) {
    ScopedTempDir tmp(dir.path());
    clsFicTemporal fic;
    EXPECT_TRUE(fic.strGetTempPath().endsWith(QLatin1Char('/')));
    const QString a = fic.strCrear(), b = fic.strCrear();
    EXPECT_NE(a, b);
    for (const QString& name : {a, b}) {
        QFileInfo info(name);
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(info.size(), 0);
        // The temporary path already ends in a slash, so the prefix is appended to it without a
        // separator.
        EXPECT_TRUE(name.startsWith(fic.strGetTempPath() + QLatin1String("OZK"))) << name.toStdString();
        // The name carries no blank at either end and no NUL, so it can go to file calls as it
        // stands.
        EXPECT_EQ(name, name.trimmed());
        EXPECT_FALSE(name.contains(QChar(0)));
    }
}

TEST_F(Packaging, PkwareRoundTripAndFailures) {
    plat::ScopedRecordingMessages boxes;
    QByteArray content;
    // Near-identical records of 28 to 30 bytes, 14890 in all, so the packed file has to come out
    // smaller.
    for (int i = 0; i < 500; ++i) content += "2182200412345678ZDONANTE " + QByteArray::number(i) + "\r\n";
    const QString src = dir.write(QStringLiteral("data.txt"), content);
    const QString packed = dir.file(QStringLiteral("data.pk")), back = dir.file(QStringLiteral("back.txt"));
    clsCompresorPkware pk;
    ASSERT_TRUE(pk.bPKWCompress(src, packed));
    EXPECT_LT(QFileInfo(packed).size(), content.size());
    ASSERT_TRUE(pk.bPKWExtract(packed, back));
    EXPECT_EQ(readAll(back), content);

    // The parent folder doesn't exist, so the output can't be created.
    const QString nowhere = dir.file(QStringLiteral("no/such/folder/x.pk"));
    EXPECT_FALSE(pk.bPKWCompress(src, nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));
    // The source is plain text, not a compressed stream, so extraction has to refuse it.
    EXPECT_FALSE(pk.bPKWExtract(src, dir.file(QStringLiteral("x.txt"))));
    // Both failures are told by the return value alone, without a message box.
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(Packaging, SealGoesToATemporaryCopy) {
    ScopedTempDir tmp(dir.path());
    const QByteArray content = "<R0>contenido</R0>\r\n<DATOS></DATOS>";
    const QString file = dir.write(QStringLiteral("texto.txt"), content);
    clsOzkMD5 seal;
    ASSERT_TRUE(seal.booCodificarFichero(file));
    EXPECT_EQ(readAll(file), content);
    const QString copy = seal.strFicheroCodificado();
    ASSERT_NE(copy, file);
    const QByteArray sealed = readAll(copy);
    // The seal line takes 35 bytes: the letter Z, 32 hexadecimal digits and CR LF.
    EXPECT_EQ(sealed.size(), content.size() + 35);
    EXPECT_EQ(sealed.left(content.size()), content);
    EXPECT_EQ(sealed.mid(content.size()), "Z" + seal.strMD5().toLatin1() + "\r\n");
    // The digest is that of the default key block followed by the file.
    clsMD5 md5;
    // Blanks pad the key to 64 characters, the size of one MD5 block, and the digest runs over
    // that block before the content. Changing the padding would invalidate files already sealed.
    EXPECT_EQ(seal.strMD5(),
              md5.DigestFileToHexStr(file, 0, kClaveSelloPorDefecto.leftJustified(64, QLatin1Char(' '))));

    clsOzkMD5 check;
    EXPECT_TRUE(check.booDeCodificarFichero(copy));
    // strMarcaFichero is the digest found in the file and strMD5 the one computed from its
    // content; a valid seal makes them equal.
    EXPECT_EQ(check.strMarcaFichero(), seal.strMD5());
    EXPECT_EQ(check.strMD5(), seal.strMD5());

    seal.DestruirFicheroTemporal();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(Packaging, SealInPlaceAndTampering) {
    const QByteArray content(300, 'q');
    const QString file = dir.write(QStringLiteral("f.txt"), content);
    clsOzkMD5 seal;
    seal.booUtilizarTemporal = false;
    ASSERT_TRUE(seal.booCodificarFichero(file));
    EXPECT_EQ(seal.strFicheroCodificado(), file);
    // 300 bytes of content plus the 35 of the seal line.
    EXPECT_EQ(QFileInfo(file).size(), 335);
    seal.DestruirFicheroTemporal();  // never the caller's own file
    EXPECT_TRUE(QFile::exists(file));
    ASSERT_TRUE(clsOzkMD5().booDeCodificarFichero(file));

    // Sealing again seals the first seal line as content; the file is named as the caller named it.
    clsOzkMD5 again;
    again.booUtilizarTemporal = false;
    const QString conBarras = QString(file).replace(QLatin1Char('/'), QLatin1Char('\\'));
    ASSERT_TRUE(again.booCodificarFichero(conBarras));
    EXPECT_EQ(again.strFicheroCodificado(), conBarras);
    // 335 bytes plus a second seal line of 35. Checking takes the last line as the seal and the
    // earlier one as content.
    EXPECT_EQ(QFileInfo(file).size(), 370);
    EXPECT_TRUE(clsOzkMD5().booDeCodificarFichero(file));

    // One byte of covered content changed.
    QByteArray bytes = readAll(file);
    // Byte 10 lies among the 300 original bytes, so both seal lines stay intact and only the
    // computed digest differs.
    bytes[10] = 'x';
    const QString tampered = dir.write(QStringLiteral("t.txt"), bytes);
    clsOzkMD5 check;
    EXPECT_FALSE(check.booDeCodificarFichero(tampered));
    // A digest mismatch has the code -2, while the file failures in SealFailures give positive
    // codes. booClaveIncorrecta tells the two kinds apart.
    EXPECT_EQ(check.intError(), -2);
    EXPECT_TRUE(check.booClaveIncorrecta());
    EXPECT_EQ(check.strError(), QStringLiteral("La clave del fichero no coincide con su contenido."));

    // Another key.
    clsOzkMD5 other;
    // The file was sealed with the default key. As the key is part of the digest, a wrong key
    // gives the same error as changed content.
    other.setStrClave(QStringLiteral("OTRA CLAVE"));
    EXPECT_FALSE(other.booDeCodificarFichero(file));
    EXPECT_TRUE(other.booClaveIncorrecta());

    plat::ScopedRecordingMessages boxes;
    // Shows the error that check still holds from the tampered file.
    check.MsgBoxError();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, QStringLiteral("MD5"));
}

TEST_F(Packaging, SealFailures) {
    clsOzkMD5 seal;
    const QString missing = dir.file(QStringLiteral("missing.txt"));
    EXPECT_FALSE(seal.booCodificarFichero(missing));
    EXPECT_GT(seal.intError(), 0);
    EXPECT_FALSE(seal.booClaveIncorrecta());
    EXPECT_FALSE(seal.strError().isEmpty());
    EXPECT_FALSE(seal.booDeCodificarFichero(missing));
    EXPECT_GT(seal.intError(), 0);

    // Five bytes are fewer than the 35 of a seal line, so this counts as a file failure and not as
    // a wrong key.
    EXPECT_FALSE(seal.booDeCodificarFichero(dir.write(QStringLiteral("short"), "Z0123")));
    EXPECT_GT(seal.intError(), 0);
    EXPECT_FALSE(seal.booClaveIncorrecta());

    // Nothing to delete: a plain box, no title of its own.
    plat::ScopedRecordingMessages boxes;
    seal.DestruirFicheroTemporal();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_TRUE(boxes->shown[0].title.isEmpty());
    EXPECT_EQ(boxes->shown[0].style, plat::mb::Information);
}

TEST_F(Packaging, SealKeyRules) {
    const QString file = dir.write(QStringLiteral("k.txt"), "abc");
    {
        plat::ScopedRecordingMessages boxes;
        clsOzkMD5 seal;
        // One character over the limit: the key is refused with a box and the previous one stays
        // in force, as the default reader shows below.
        seal.setStrClave(QString(65, QLatin1Char('A')));
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].text,
                  QStringLiteral("La longitud de la clave no puede ser superior a 64 caracteres."));
        EXPECT_EQ(boxes->shown[0].title, QStringLiteral("OZK"));
        seal.booUtilizarTemporal = false;
        ASSERT_TRUE(seal.booCodificarFichero(dir.write(QStringLiteral("k2.txt"), "abc")));
        EXPECT_TRUE(clsOzkMD5().booDeCodificarFichero(dir.file(QStringLiteral("k2.txt"))));  // default kept
    }
    clsOzkMD5 plain;
    // An empty key isn't padded to 64 blanks; the block is left out, and the digest is the plain
    // MD5 of the content.
    plain.setStrClave(QString());
    ASSERT_TRUE(plain.booCodificarFichero(file));
    EXPECT_EQ(plain.strMD5(), clsMD5().DigestStrToHexStr(QStringLiteral("abc")));
    plain.DestruirFicheroTemporal();
    clsOzkMD5 full;
    // Exactly 64 characters is the longest key accepted and fills the block with no padding.
    full.setStrClave(QString(64, QLatin1Char('K')));
    ASSERT_TRUE(full.booCodificarFichero(file));
    EXPECT_EQ(full.strMD5(),
              clsMD5().DigestStrToHexStr(QString(64, QLatin1Char('K')) + QStringLiteral("abc")));
    full.DestruirFicheroTemporal();
}

TEST_F(Packaging, SealKeyIsASetting) {
    const QString file = dir.write(QStringLiteral("s.txt"), "abc");
    // The setting has to be in place before the seal object is used, since no setStrClave call
    // follows.
    ASSERT_TRUE(plat::ini::writeString(plat::paths::join(m_windows.path(), QStringLiteral("OZK.INI")),
                                       QStringLiteral("SELLO"), QStringLiteral("CLAVE"),
                                       QStringLiteral("MI CLAVE")));
    // The setting comes back unpadded. Sealing adds the blanks: 8 characters of key and 56 of
    // padding here.
    EXPECT_EQ(claveSelloConfigurada(), QStringLiteral("MI CLAVE"));
    clsOzkMD5 seal;
    ASSERT_TRUE(seal.booCodificarFichero(file));
    EXPECT_EQ(seal.strMD5(),
              clsMD5().DigestStrToHexStr(QStringLiteral("MI CLAVE").leftJustified(64, QLatin1Char(' ')) +
                                         QStringLiteral("abc")));
    seal.DestruirFicheroTemporal();
}
