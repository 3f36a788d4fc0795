/*
 * Reads and writes INI files through two sets of helpers that differ in what they do to a value
 * and in the box they show. The BFG_FINI reader trims and stops at 255 characters, while the
 * B_Utilidades_Comun one keeps blanks and stops at 1023. The tests work on real files in temporary
 * folders and compare bytes where a write must leave them alone. Those that need a Windows folder
 * set one for the whole process and give it back when they end.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "common/BFG_FINI.h"
#include "common/B_Utilidades_Comun.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

using namespace common;

namespace {
// A Windows folder of the test's own, given back at the end.
class WindowsFolder {
  public:
    WindowsFolder() { plat::paths::setWindowsFolder(dir.path()); }
    ~WindowsFolder() { plat::paths::setWindowsFolder(QString()); }
    tessal_test::TempFolder dir;
};
}  // namespace

TEST(BFG_FINI, ReadsTrimmedValuesUpTo255Characters) {
    plat::ScopedRecordingMessages msgs;
    tessal_test::TempFolder dir;
    // Longer than the 255 characters the reader gives back, so the cut shows.
    const QByteArray longValue(300, 'v');
    const QString ini = dir.write(
        u"Prog.ini"_qs, "[Instalacion]\r\nTipoInstalacion=\"  RED  \"\r\nLargo=" + longValue + "\r\n");
    EXPECT_EQ(BFG_FINI::strLeerINI(ini, u"Instalacion"_qs, u"Falta"_qs, u"LOCAL"_qs), u"LOCAL"_qs);
    // The default is trimmed like a stored value: "  LOCAL " comes back as "LOCAL".
    EXPECT_EQ(BFG_FINI::strLeerINI(ini, u"Instalacion"_qs, u"Falta"_qs, u"  LOCAL "_qs), u"LOCAL"_qs);
    EXPECT_EQ(BFG_FINI::strLeerINI(ini, u"Instalacion"_qs, u"Falta"_qs, QString()), QString());
    // Section and key are found whatever their case. The quotes around the stored value go, and so
    // do the blanks inside them.
    EXPECT_EQ(BFG_FINI::strLeerINI(ini, u"instalacion"_qs, u"TIPOINSTALACION"_qs, QString()), u"RED"_qs);
    EXPECT_EQ(BFG_FINI::strLeerINI(ini, u"Instalacion"_qs, u"Largo"_qs, QString()),
              QString::fromLatin1(longValue.left(255)));
    // A file that is missing gives the default, and no box.
    EXPECT_EQ(BFG_FINI::strLeerINI(dir.file(u"none.ini"_qs), u"A"_qs, u"B"_qs, u"d"_qs), u"d"_qs);

    // Neither the section nor the key exists yet; the write adds both, and the value is read back
    // under another case.
    ASSERT_TRUE(BFG_FINI::EscribirINI(ini, u"Red"_qs, u"Carpeta Red"_qs, u"/srv/tessal"_qs));
    EXPECT_EQ(BFG_FINI::strLeerINI(ini, u"RED"_qs, u"carpeta red"_qs, QString()), u"/srv/tessal"_qs);
    EXPECT_TRUE(msgs->shown.empty());
}

TEST(BFG_FINI, FailedWritesAreShownAndReported) {
    plat::ScopedRecordingMessages msgs;
    tessal_test::TempFolder dir;
    const QString unwritable = dir.file(u"no/existe/x.ini"_qs);

    // The parent folder is missing, so the write fails. This helper shows a plain box without a
    // title, whose text names the file.
    EXPECT_FALSE(BFG_FINI::EscribirINI(unwritable, u"S"_qs, u"K"_qs, u"V"_qs));
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::OkOnly);
    EXPECT_EQ(msgs->shown[0].title, QString());
    EXPECT_TRUE(msgs->shown[0].text.contains(unwritable));

    EXPECT_FALSE(B_Utilidades_Comun::EscribirINIFichero(unwritable, u"S"_qs, u"K"_qs, u"V"_qs));
    EXPECT_FALSE(B_Utilidades_Comun::EscribirINI(dir.file(u"no"_qs), u"x.ini"_qs, u"S"_qs, u"K"_qs, u"V"_qs));
    ASSERT_EQ(msgs->shown.size(), 3u);
    // Starts at 1 because the first box is the BFG_FINI one; the two after it come from
    // B_Utilidades_Comun and carry a title.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(msgs->shown[i].style, plat::mb::Information);
        EXPECT_EQ(msgs->shown[i].title, u"Leer INI"_qs);
    }
    // None of the failed writes made the missing folder or left a file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(BFG_FINI, WritesThatWouldAddLinesAreShownAndLeaveTheFileAsItWas) {
    plat::ScopedRecordingMessages msgs;
    tessal_test::TempFolder dir;
    // Kept to compare the file byte for byte after the three refused writes.
    const QByteArray antes = "[Opciones]\r\nIdioma=C\r\n";
    const QString ini = dir.write(u"Prog.ini"_qs, antes);

    // Written as it is, this value would end its line and start a section of its own. The next two
    // calls try the same through a key with '=' and a section name with ']'.
    EXPECT_FALSE(BFG_FINI::EscribirINI(ini, u"Opciones"_qs, u"Idioma"_qs, u"E\r\n[Instalacion]\r\nPrimeraVez=S"_qs));
    EXPECT_FALSE(B_Utilidades_Comun::EscribirINIFichero(ini, u"Opciones"_qs, u"Idioma=E"_qs, u"E"_qs));
    EXPECT_FALSE(B_Utilidades_Comun::EscribirINI(dir.path(), u"Prog.ini"_qs, u"Opciones]"_qs, u"Idioma"_qs, u"E"_qs));
    EXPECT_EQ(tessal_test::readAll(ini), antes);
    ASSERT_EQ(msgs->shown.size(), 3u);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::OkOnly);
    EXPECT_EQ(msgs->shown[0].title, QString());
    EXPECT_EQ(msgs->shown[1].title, u"Leer INI"_qs);
    // In the order of the calls above: the value, then the key, then the section name.
    const char16_t* razones[] = {u"el valor contiene un salto de línea", u"la clave contiene '='",
                                 u"el nombre de la sección contiene ']'"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(msgs->shown[i].text.contains(ini)) << msgs->shown[i].text.toStdString();
        EXPECT_TRUE(msgs->shown[i].text.contains(QString::fromUtf16(razones[i]))) << msgs->shown[i].text.toStdString();
    }
}

TEST(BFG_FINI, StrCarpetaRedFollowsOzkIni) {
    WindowsFolder windows;
    tessal_test::TempFolder other;
    const QString otherIni = other.write(u"Otro.ini"_qs, "[Instalacion]\r\nTipoInstalacion=LOCAL\r\n");
    // The entry under [PROGRAMAS DE AYUDA] ties a program's name to the full path of its INI file,
    // which is where the lookup goes next.
    windows.dir.write(u"OZK.INI"_qs, "[PROGRAMAS DE AYUDA]\r\nOTRO=" + otherIni.toUtf8() + "\r\n");

    // A name without an entry gives an empty text.
    EXPECT_EQ(BFG_FINI::strCarpetaRed(u"NINGUNO"_qs, u"Otro.ini"_qs), QString());
    // For a LOCAL installation the answer is the folder that holds the program's INI file, with
    // its separator at the end.
    EXPECT_EQ(BFG_FINI::strCarpetaRed(u"otro"_qs, u"Otro.ini"_qs), other.path() + u"/"_qs);

    // The same path is written again, so the entry in OZK.INI still leads to it. "rEd" with blanks
    // around it must count as a network installation.
    other.write(u"Otro.ini"_qs,
                "[Instalacion]\r\nTipoInstalacion= rEd \r\nCarpetaRed=\\\\servidor\\Tessal\r\n");
    // For a network installation the answer is the stored CarpetaRed as it stands, with no
    // separator added.
    EXPECT_EQ(BFG_FINI::strCarpetaRed(u"OTRO"_qs, u"Otro.ini"_qs), u"\\\\servidor\\Tessal"_qs);
}

TEST(B_Utilidades_Comun, StrRutaCompleta) {
    WindowsFolder windows;
    // The folder is trimmed and gets one separator, of the kind it already uses. "($windir)"
    // stands for the Windows folder in any case, and an empty folder means the current one.
    struct Case {
        QString folder, name, path;
    } cases[] = {
        {u"C:\\DIR"_qs, u"A.INI"_qs, u"C:\\DIR\\A.INI"_qs},
        {u"C:\\DIR\\"_qs, u"A.INI"_qs, u"C:\\DIR\\A.INI"_qs},
        {u" /opt/Tessal "_qs, u" A.INI "_qs, u"/opt/Tessal/A.INI"_qs},
        {u" ($windir) "_qs, u"OZK.INI"_qs, windows.dir.path() + u"/OZK.INI"_qs},
        {u""_qs, u"A.INI"_qs, QDir::currentPath() + u"/A.INI"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(B_Utilidades_Comun::strRutaCompleta(c.folder, c.name), c.path) << c.folder.toStdString();
    EXPECT_EQ(B_Utilidades_Comun::strCarpetaWindows(), windows.dir.path());
    EXPECT_EQ(B_Utilidades_Comun::strCortarBuffer(u"abcdef"_qs, 3), u"abc"_qs);
    // A length of zero or less gives an empty text.
    EXPECT_EQ(B_Utilidades_Comun::strCortarBuffer(u"abcdef"_qs, 0), QString());
    EXPECT_EQ(B_Utilidades_Comun::strCortarBuffer(u"abcdef"_qs, -2), QString());
}

TEST(B_Utilidades_Comun, ReadsValuesAsStored) {
    plat::ScopedRecordingMessages msgs;
    WindowsFolder windows;
    // The file is written as ozk.ini and asked for as OZK.INI below, so the name must be found
    // whatever its case.
    windows.dir.write(u"ozk.ini"_qs,
                      "[OPCIONES IMPRESION]\r\nCopias=\"  2 \"\r\nLargo=" + QByteArray(1100, 'x') + "\r\n");
    using B_Utilidades_Comun::strLeerINI;
    // The quotes go but the blanks inside them stay, unlike with the BFG_FINI reader.
    EXPECT_EQ(strLeerINI(u" ($WinDir) "_qs, u"OZK.INI"_qs, u"opciones impresion"_qs, u"copias"_qs, u"1"_qs),
              u"  2 "_qs);
    // 1100 characters are stored, and 1023 come back.
    EXPECT_EQ(
        strLeerINI(u"($WINDIR)"_qs, u"OZK.INI"_qs, u"OPCIONES IMPRESION"_qs, u"Largo"_qs, QString()).size(),
        1023);
    // The default is handed back with its blanks, too.
    EXPECT_EQ(strLeerINI(u"($WINDIR)"_qs, u"OZK.INI"_qs, u"OPCIONES IMPRESION"_qs, u"Falta"_qs, u" 1 "_qs),
              u" 1 "_qs);

    // An empty folder is the current folder.
    tessal_test::TempFolder current;
    const QString before = QDir::currentPath();
    // The current folder belongs to the process. An ASSERT keeps the test from writing into
    // whatever folder was current if the change fails.
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    EXPECT_TRUE(B_Utilidades_Comun::EscribirINI(QString(), u"Tessal_2004.ini"_qs, u"Opciones"_qs,
                                                u"Idioma"_qs, u"E"_qs));
    EXPECT_EQ(strLeerINI(QString(), u"TESSAL_2004.INI"_qs, u"OPCIONES"_qs, u"IDIOMA"_qs, u"C"_qs), u"E"_qs);
    // Put back before the remaining checks, which use full paths and don't depend on the current
    // folder.
    QDir::setCurrent(before);
    // A new file starts directly with its section, without an empty line before it, and each line
    // ends in CR LF.
    EXPECT_EQ(tessal_test::readAll(current.file(u"Tessal_2004.ini"_qs)),
              QByteArray("[Opciones]\r\nIdioma=E\r\n"));
    EXPECT_TRUE(msgs->shown.empty());
}
