/*
 * Checks how clsInstalacion completes an installation from an INI file: a count in Configuracion
 * says how many ArchivosInstalacion sections to read, and each names one source and its numbered
 * destinations. The fixture points the process-wide program and Windows folders at temporary ones,
 * which the ($APPPATH), ($WINPATH) and ($SYSPATH) macros resolve to. Tests write keys with clave,
 * run completar, and then look at which files appeared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/Ini.h"
#include "platform/Paths.h"
#include "shell/Programa.h"
#include "shell/Tessal_MAIN.h"
#include "shell/clsInstalacion.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

using shell::clsInstalacion;

namespace {

class Instalacion : public tessal_test::ConMensajes {
  protected:
    tessal_test::TempFolder programa, windows;
    QString ini;

    void SetUp() override {
        plat::paths::setProgramFolder(programa.path());
        plat::paths::setWindowsFolder(windows.path());
        ini = programa.file(QStringLiteral("Programa.INI"));
    }
    // The folders are set for the whole process, so they are reset here or later tests would go on
    // using deleted ones.
    void TearDown() override {
        plat::paths::setProgramFolder(QString());
        plat::paths::setWindowsFolder(QString());
    }
    void clave(const QString& seccion, const QString& nombre, const QString& valor) const {
        plat::ini::writeString(ini, seccion, nombre, valor);
    }
    // A new object for each call, so that a second call behaves like a second start of the program
    // and can rely only on what is on disk.
    bool completar() const {
        clsInstalacion i;
        i.StrFicheroINI = ini;
        return i.booCompletarInstalacion();
    }
    // Only the path; the folder does not exist until a test creates it.
    QString sistema() const { return windows.path() + QStringLiteral("/System32"); }
};

TEST_F(Instalacion, MacrosAtTheStartOfTheNameInAnyCase) {
    clsInstalacion i;
    struct Caso {
        QString nombre, ruta, resto;
    };
    // "  ($winpath)\OZK.INI " is trimmed and upper-cased, the macro is cut off leaving \OZK.INI,
    // and the result is the Windows folder plus /OZK.INI. In the third case there is no backslash
    // after the macro: the blank is dropped and a separator added. Only the leading backslash
    // turns into a slash; the inner one in MODIMP\X.TXT stays.
    const Caso casos[] = {
        {u"($WINPATH)\\ozk.ini"_qs, windows.path() + u"/OZK.INI"_qs, u"\\OZK.INI"_qs},
        {u"  ($winpath)\\OZK.INI "_qs, windows.path() + u"/OZK.INI"_qs, u"\\OZK.INI"_qs},
        {u"($SysPath) Lib.dll"_qs, sistema() + u"/LIB.DLL"_qs, u"LIB.DLL"_qs},
        {u"($APPPATH)\\MODIMP\\x.txt"_qs, programa.path() + u"/MODIMP\\X.TXT"_qs, u"\\MODIMP\\X.TXT"_qs},
        // Elsewhere than at the start a macro stays as written.
        {u"c\\($APPPATH)\\a"_qs, u"C\\($APPPATH)\\A"_qs, u"C\\($APPPATH)\\A"_qs},
    };
    for (const Caso& caso : casos) {
        // strResolverFichero rewrites its argument to the part after the macro, so it gets a copy
        // that can be compared with resto.
        QString nombre = caso.nombre;
        EXPECT_EQ(i.strResolverFichero(nombre), caso.ruta) << caso.nombre.toStdString();
        EXPECT_EQ(nombre, caso.resto) << caso.nombre.toStdString();
    }
    sinCajas();
}

TEST_F(Instalacion, MissingDestinationsAreCopiedExistingOnesNeverTouched) {
    programa.write(QStringLiteral("fuente.txt"), "nueva");
    programa.write(QStringLiteral("otra.txt"), "otra");
    // Named in capitals because resolved destinations are upper-cased; on a file system that tells
    // case apart, existe.txt would not be found.
    const QString existe = windows.write(QStringLiteral("EXISTE.TXT"), "antigua");
    // System32 has to exist beforehand, since a destination in a missing folder is skipped, as the
    // third one of section 2 shows.
    QDir().mkpath(sistema());
    const QString s1 = u"ArchivosInstalacion1"_qs, s2 = u"ArchivosInstalacion2"_qs,
                  s3 = u"ArchivosInstalacion3"_qs;
    clave(u"Configuracion"_qs, u"ArchivosInstalacion"_qs, u" 4"_qs);
    clave(s1, u"NombreOrigen"_qs, u"($APPPATH)\\fuente.txt"_qs);
    clave(s1, u"NombreDestino1"_qs, u"($WINPATH)\\copia.txt"_qs);
    clave(s1, u"NombreDestino2"_qs, u"($syspath)\\copia.txt"_qs);
    // Destinations are read until the first empty key, so with number 3 absent this one is never
    // reached and CUATRO.TXT must not appear.
    clave(s1, u"NombreDestino4"_qs, u"($WINPATH)\\cuatro.txt"_qs);  // after an empty key 3
    clave(s2, u"NombreOrigen"_qs, u"($APPPATH)\\otra.txt"_qs);
    clave(s2, u"NombreDestino1"_qs, u"($WINPATH)\\existe.txt"_qs);
    // The first section has already made COPIA.TXT, so it now counts as existing and keeps "nueva"
    // instead of receiving "otra".
    clave(s2, u"NombreDestino2"_qs, u"($WINPATH)\\COPIA.TXT"_qs);  // already copied from the first source
    clave(s2, u"NombreDestino3"_qs, windows.file(u"sub/nada.txt"_qs));  // a folder that does not exist
    clave(s3, u"NombreOrigen"_qs, u"($APPPATH)\\no existe.txt"_qs);
    clave(s3, u"NombreDestino1"_qs, u"($WINPATH)\\nada.txt"_qs);
    // Section 4 lists no destination.
    clave(u"ArchivosInstalacion4"_qs, u"NombreOrigen"_qs, u"($APPPATH)\\fuente.txt"_qs);

    // The missing source, the missing folder and the section without destinations are all passed
    // over: the call still succeeds and shows no message.
    ASSERT_TRUE(completar());
    sinCajas();
    EXPECT_EQ(tessal_test::readAll(windows.file(u"COPIA.TXT"_qs)), "nueva");
    EXPECT_EQ(tessal_test::readAll(sistema() + u"/COPIA.TXT"_qs), "nueva");
    EXPECT_EQ(tessal_test::readAll(existe), "antigua");
    // The complete list matters here: it also proves that CUATRO.TXT and NADA.TXT were not
    // created.
    EXPECT_EQ(QDir(windows.path()).entryList(QDir::Files), (QStringList{u"COPIA.TXT"_qs, u"EXISTE.TXT"_qs}));

    // A second start finds everything in place and leaves it so.
    windows.write(QStringLiteral("COPIA.TXT"), "cambiada");
    // The changed content survives because only the existence of the destination is checked, not
    // whether it still equals the source.
    ASSERT_TRUE(completar());
    EXPECT_EQ(tessal_test::readAll(windows.file(u"COPIA.TXT"_qs)), "cambiada");
}

TEST_F(Instalacion, TheCountDecidesHowManySections) {
    programa.write(QStringLiteral("fuente.txt"), "x");
    clave(u"ArchivosInstalacion1"_qs, u"NombreOrigen"_qs, u"($APPPATH)\\fuente.txt"_qs);
    clave(u"ArchivosInstalacion1"_qs, u"NombreDestino1"_qs, u"($WINPATH)\\copia.txt"_qs);
    // An absent count means nothing to install and succeeds, while a key that is present but empty
    // is an error, as the u"" case below shows.
    EXPECT_TRUE(completar());  // no count at all
    EXPECT_FALSE(QFile::exists(windows.file(u"COPIA.TXT"_qs)));
    // The count must be a whole number within 16 bits: 1.5 is not rounded, and 40000 is above
    // 32767. Each bad value makes the call return false after exactly one message box, and nothing
    // is copied.
    for (const QString& malo : {u"dos"_qs, u"1.5"_qs, u""_qs, u"40000"_qs}) {
        clave(u"Configuracion"_qs, u"ArchivosInstalacion"_qs, malo);
        EXPECT_FALSE(completar()) << malo.toStdString();
        EXPECT_EQ(titulos(), QStringList{u"Completar Instalación"_qs}) << malo.toStdString();
    }
    EXPECT_FALSE(QFile::exists(windows.file(u"COPIA.TXT"_qs)));

    // The start-up's own call reads the program's INI.
    ini = shell::strFicheroINIPrograma();
    clave(u"Configuracion"_qs, u"ArchivosInstalacion"_qs, u"1"_qs);
    clave(u"ArchivosInstalacion1"_qs, u"NombreOrigen"_qs, u"($APPPATH)\\fuente.txt"_qs);
    clave(u"ArchivosInstalacion1"_qs, u"NombreDestino1"_qs, u"($WINPATH)\\copia.txt"_qs);
    EXPECT_TRUE(shell::Tessal_MAIN::booCompletarInstalacion());
    EXPECT_TRUE(QFile::exists(windows.file(u"COPIA.TXT"_qs)));
    sinCajas();
}

}  // namespace
