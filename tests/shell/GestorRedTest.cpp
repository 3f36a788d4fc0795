// Several workstations in one process: each identity file and each database
// access lock is tied to its own open file, so two managers exclude each
// other exactly as two programs do.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "platform/FileLock.h"
#include "platform/Ini.h"
#include "shell/CarpetaRed.h"
#include "shell/clsGestorRed.h"
#include "support/ConMensajes.h"

using shell::clsGestorRed;

namespace {

// Googletest builds a new fixture for each test, so locks and identity files from one test are not
// seen by the next.
class GestorRed : public tessal_test::ConMensajes {
  protected:
    shell_test::CarpetaRed carpeta;

    // A workstation registered and connected shared, as the start-up leaves it.
    std::unique_ptr<clsGestorRed> puesto() {
        // The order matters: booConectarAccesoCompartido refuses a manager that is not registered
        // or has no strBD_RED, so both come first. The checks are EXPECT and not ASSERT because
        // ASSERT macros return without a value and cannot be used in a function that returns one.
        auto red = std::make_unique<clsGestorRed>();
        EXPECT_TRUE(red->booInicializar(carpeta.usuarios()));
        red->strBD_RED = carpeta.red();
        EXPECT_TRUE(red->booConectarAccesoCompartido());
        return red;
    }
};

TEST_F(GestorRed, WorkstationsTakeTheLowestFreeNumberAndOneHolderPerLock) {
    auto a = puesto();
    auto b = puesto();
    EXPECT_EQ(a->strUsuario(), u"Usuario_0001.TXT");
    EXPECT_EQ(b->strUsuario(), u"Usuario_0002.TXT");
    EXPECT_TRUE(a->booActivo() && a->booConectado());

    // Object and value are matched trimmed and upper-cased; taking a lock
    // twice leaves one row; an empty value is stored as "-".
    EXPECT_TRUE(a->booBloquear(QStringLiteral(" declarante"), QStringLiteral("12345678z ")));
    EXPECT_TRUE(a->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("12345678Z")));
    EXPECT_TRUE(a->booBloquear(QStringLiteral("Presentador"), QString()));
    // Three successful calls leave two rows, since the first two name the same lock once trimmed
    // and upper-cased.
    EXPECT_EQ(carpeta.bloqueos(), (QStringList{u"DECLARANTE|12345678Z|Usuario_0001.TXT"_qs,
                                               u"PRESENTADOR|-|Usuario_0001.TXT"_qs}));

    // A refusal is a plain false with no message box; the holder's identity file is left in
    // strUsuarioenLinea for the caller to show.
    EXPECT_FALSE(b->booBloquear(QStringLiteral("declarante "), QStringLiteral(" 12345678Z")));
    EXPECT_EQ(b->strUsuarioenLinea, u"Usuario_0001.TXT");
    // A value of one blank trims to empty and so meets the "-" row that a took with a null string.
    EXPECT_FALSE(b->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral(" ")));
    // The lock is on the pair: the same object with another value is still free.
    EXPECT_TRUE(b->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("B")));
    sinCajas();

    // A program that ends gives up its file and its locks; the next start takes its number.
    a.reset();
    // Destroying the manager stands for the end of the program: its identity file goes, and its
    // two rows with it, while b's row stays.
    EXPECT_FALSE(QFile::exists(carpeta.usuario(QStringLiteral("Usuario_0001.TXT"))));
    EXPECT_EQ(carpeta.bloqueos(), QStringList{u"DECLARANTE|B|Usuario_0002.TXT"_qs});
    // b still holds 0002, so the lowest free number is 0001 again, not 0003.
    auto c = puesto();
    EXPECT_EQ(c->strUsuario(), u"Usuario_0001.TXT");
    // The same pair that b was refused above, now granted because the row of a is gone.
    EXPECT_TRUE(b->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("12345678Z")));
}

TEST_F(GestorRed, ReleasingNeverTouchesAnotherWorkstationsLocks) {
    auto a = puesto();
    auto b = puesto();
    // Two values under one object, so that releasing one value can be told apart from releasing
    // the whole object.
    for (const char16_t* v : {u"1", u"2"})
        ASSERT_TRUE(a->booBloquear(QStringLiteral("DECLARANTE"), QString::fromUtf16(v)));
    ASSERT_TRUE(a->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("P")));
    ASSERT_TRUE(b->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("3")));

    // The pair exists but belongs to b, so the call must change nothing: row 3 is still in the
    // list below. The second call matches after trimming and upper-casing, and removes only value
    // 1.
    a->Desbloquear(QStringLiteral("DECLARANTE"), QStringLiteral("3"));  // b's lock
    a->Desbloquear(QStringLiteral("declarante"), QStringLiteral(" 1"));
    EXPECT_EQ(carpeta.bloqueos(),
              (QStringList{u"DECLARANTE|2|Usuario_0001.TXT"_qs, u"DECLARANTE|3|Usuario_0002.TXT"_qs,
                           u"PRESENTADOR|P|Usuario_0001.TXT"_qs}));
    // Without a value, the release covers every value this workstation holds under the object: 2
    // goes, b's 3 and the PRESENTADOR row stay.
    a->Desbloquear(QStringLiteral("Declarante"));
    EXPECT_EQ(carpeta.bloqueos(),
              (QStringList{u"DECLARANTE|3|Usuario_0002.TXT"_qs, u"PRESENTADOR|P|Usuario_0001.TXT"_qs}));
    // Without arguments, all of this workstation's own rows go, whatever their object.
    a->Desbloquear();
    EXPECT_EQ(carpeta.bloqueos(), QStringList{u"DECLARANTE|3|Usuario_0002.TXT"_qs});
    sinCajas();
}

TEST_F(GestorRed, StoppedHoldersAreClearedRunningOnesRefuse) {
    // No manager has run yet, so the users folder has to be made before files can be put in it.
    QDir().mkpath(carpeta.usuarios());
    // 0005 stopped and left its file, 0008 left no file, 0006 is running.
    QFile(carpeta.usuario(QStringLiteral("Usuario_0005.TXT"))).open(QIODevice::WriteOnly);
    // What marks 0006 as running is the exclusive lock on its file, not the file itself, which
    // 0005 has too. vivo must stay alive to the end of the test to keep that lock.
    plat::FileLock vivo;
    ASSERT_TRUE(vivo.open(carpeta.usuario(QStringLiteral("Usuario_0006.TXT"))));
    ASSERT_TRUE(vivo.tryLock(plat::FileLock::Mode::Exclusive));
    // A holder name that is no identity file must never become a path.
    tessal_test::TempFolder fuera;
    const QString victima = fuera.write(QStringLiteral("victima.TXT"), "x");
    // Seen from the users folder, this relative path leads to an existing file in another folder.
    // If the holder name were joined to the users folder and deleted like a stale identity file,
    // victima would disappear.
    const QString rutaVictima = QDir(carpeta.usuarios()).relativeFilePath(victima);
    // 5B is never asked for later, and its holder is written in lower case. It is missing from the
    // final list, so clearing a stopped workstation takes all its rows, with its name matched in
    // any case.
    for (auto [valor, usuario] : {std::pair{u"5A", u"Usuario_0005.TXT"},
                                  {u"5B", u"usuario_0005.txt"},
                                  {u"6A", u"Usuario_0006.TXT"},
                                  {u"8A", u"Usuario_0008.TXT"}})
        carpeta.agregarBloqueo(QStringLiteral("DECLARANTE"), QString::fromUtf16(valor),
                               QString::fromUtf16(usuario));
    carpeta.agregarBloqueo(QStringLiteral("DECLARANTE"), QStringLiteral("V"), rutaVictima);

    auto a = puesto();
    // The holder's file exists but nobody has it locked, so the workstation counts as stopped: its
    // file is deleted and the lock passes to a.
    EXPECT_TRUE(a->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("5A")));
    EXPECT_TRUE(a->strUsuarioenLinea.isEmpty());
    EXPECT_FALSE(QFile::exists(carpeta.usuario(QStringLiteral("Usuario_0005.TXT"))));
    EXPECT_FALSE(a->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("6A")));
    EXPECT_EQ(a->strUsuarioenLinea, u"Usuario_0006.TXT");
    // A holder with no identity file at all counts as stopped too. The success also empties
    // strUsuarioenLinea, which the refusal of 6A had filled.
    EXPECT_TRUE(a->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("8A")));
    EXPECT_TRUE(a->strUsuarioenLinea.isEmpty());
    // The odd holder name does not block the lock: the row changes hands, yet the file it points
    // to is left alone.
    EXPECT_TRUE(a->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("V")));
    EXPECT_TRUE(QFile::exists(victima));
    EXPECT_EQ(carpeta.bloqueos(),
              (QStringList{u"DECLARANTE|5A|Usuario_0001.TXT"_qs, u"DECLARANTE|6A|Usuario_0006.TXT"_qs,
                           u"DECLARANTE|8A|Usuario_0001.TXT"_qs, u"DECLARANTE|V|Usuario_0001.TXT"_qs}));
    EXPECT_TRUE(QFile::exists(carpeta.usuario(QStringLiteral("Usuario_0006.TXT"))));
    sinCajas();
}

TEST_F(GestorRed, ExclusiveAccessOnlyAloneAndItKeepsOthersOut) {
    auto a = puesto();
    auto b = puesto();
    ASSERT_TRUE(a->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("1")));
    // A row whose holder 0009 has no identity file, used to see which calls clear rows that are
    // not a's own.
    carpeta.agregarBloqueo(QStringLiteral("DECLARANTE"), QStringLiteral("2"),
                           QStringLiteral("Usuario_0009.TXT"));

    // b is still connected shared, so exclusive access is refused. The attempt gives up a's shared
    // connection on the way, which costs a its row for value 1, and then restores it. The row of
    // 0009 survives because only a connection that succeeds clears the table.
    EXPECT_FALSE(a->booConectarAccesoExclusivo());
    // Back on shared access, and its locks did not survive the change.
    EXPECT_TRUE(a->booConectado());
    EXPECT_FALSE(a->booAccesoExclusivo());
    EXPECT_EQ(carpeta.bloqueos(), QStringList{u"DECLARANTE|2|Usuario_0009.TXT"_qs});

    // Destroying b ends the other shared connection, the one thing that stood in the way.
    b.reset();
    ASSERT_TRUE(a->booConectarAccesoExclusivo());
    EXPECT_TRUE(a->booAccesoExclusivo());
    // While it is held no other program can start.
    auto c = std::make_unique<clsGestorRed>();
    // Registering works even while a holds the database exclusively; it is the connection that is
    // refused, and without it c cannot lock anything.
    ASSERT_TRUE(c->booInicializar(carpeta.usuarios()));
    c->strBD_RED = carpeta.red();
    EXPECT_FALSE(c->booConectarAccesoCompartido());
    EXPECT_FALSE(c->booConectado());
    EXPECT_FALSE(c->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("1")));

    // Going back to shared access is what lets c in: the same call on c that failed above now
    // succeeds.
    ASSERT_TRUE(a->booConectarAccesoCompartido());
    // The exclusive connection cleared every row, those of stopped workstations too.
    EXPECT_TRUE(carpeta.bloqueos().isEmpty());
    EXPECT_TRUE(c->booConectarAccesoCompartido());
    sinCajas();
}

TEST_F(GestorRed, ConnectionErrors) {
    clsGestorRed red;
    // The database path is already valid, so the missing registration is the only cause of the
    // refusal.
    red.strBD_RED = carpeta.red();
    EXPECT_FALSE(red.booConectarAccesoCompartido());
    EXPECT_EQ(cajas(), QStringList{u": No se puede conectar si el usuario no está dado de alta."_qs});
    // Locking without a connection returns false silently: the next cajas() holds nothing but the
    // message about strBD_RED.
    EXPECT_FALSE(red.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("1")));

    QString carpetaUsuarios = QStringLiteral("  ") + carpeta.usuarios() + QStringLiteral(" ");
    ASSERT_TRUE(red.booInicializar(carpetaUsuarios));
    // booInicializar trims the folder in the caller's own variable, not just in a copy.
    EXPECT_EQ(carpetaUsuarios, carpeta.usuarios());
    red.strBD_RED.clear();
    EXPECT_FALSE(red.booConectarAccesoCompartido());
    EXPECT_EQ(
        cajas(),
        QStringList{u": Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"_qs});
    // A database that does not exist makes the connection fail with no message box, unlike the two
    // earlier causes.
    red.strBD_RED = carpeta.trabajo.file(QStringLiteral("NoExiste.MDB"));
    EXPECT_FALSE(red.booConectarAccesoCompartido());
    EXPECT_FALSE(red.booConectado());
    sinCajas();

    red.strBD_RED = carpeta.red();
    ASSERT_TRUE(red.booConectarAccesoCompartido());
    // A blank object is refused with a message, whereas a blank value is accepted and stored as
    // "-".
    EXPECT_FALSE(red.booBloquear(QStringLiteral(" "), QStringLiteral("1")));
    EXPECT_EQ(cajas(), QStringList{u"Red: Debe especificar el Objeto que desea bloquear."_qs});
    EXPECT_TRUE(carpeta.bloqueos().isEmpty());
}

TEST_F(GestorRed, TheFirstIniFileThatSaysDecidesTheSwitch) {
    struct Caso {
        QStringList ficheros;  // "name=Habilitado value"
        bool habilitada;
        QString decide;
    };
    // In the first case 'quizas' is neither yes nor no, so a.ini is passed over; ' no ' in B.INI
    // decides once trimmed, and SI in c.ini comes too late. In the last, an empty value decides
    // nothing and a .txt file does not count, so the network stays on and no deciding file is
    // named.
    const Caso casos[] = {
        {{u"a.ini=quizas"_qs, u"B.INI= no "_qs, u"c.ini=SI"_qs}, false, u"B.INI"_qs},
        {{u"a.ini=Si"_qs, u"b.ini=NO"_qs}, true, u"a.ini"_qs},
        {{u"a.ini="_qs, u"notas.txt=NO"_qs}, true, QString()},
    };
    for (const Caso& caso : casos) {
        shell_test::CarpetaRed otra;
        for (const QString& f : caso.ficheros) {
            // "a.ini=" splits into two parts, the second empty, because split keeps empty parts;
            // p[1] therefore exists in every case.
            const QStringList p = f.split(u'=');
            plat::ini::writeString(otra.programa.file(p[0]), QStringLiteral("Configuracion Red"),
                                   QStringLiteral("Habilitado"), p[1]);
        }
        clsGestorRed red;
        EXPECT_EQ(red.booRedHabilitada(), caso.habilitada) << caso.ficheros.join(u',').toStdString();
        EXPECT_EQ(red.strFicheroConfiguracion(),
                  caso.decide.isEmpty() ? QString() : otra.programa.file(caso.decide));
        // No INI here names a users folder, so the default _Usuarios under the program folder
        // applies.
        EXPECT_EQ(red.strCarpetaUsuarios(), otra.programa.path() + QStringLiteral("/_Usuarios"));
    }
}

TEST_F(GestorRed, SwitchedOffEverythingSucceedsWithoutTouchingFiles) {
    const QString ini = carpeta.programa.file(QStringLiteral("Red.ini"));
    const QString propia = carpeta.programa.file(QStringLiteral("propia"));
    plat::ini::writeString(ini, QStringLiteral("Configuracion Red"), QStringLiteral("Habilitado"),
                           QStringLiteral("no"));
    plat::ini::writeString(ini, QStringLiteral("Configuracion Red"), QStringLiteral("Carpeta Usuarios"),
                           propia);
    // The bytes are kept to prove later that no call wrote to the database; the missing lock file
    // checks the same from another side.
    const QByteArray antes = tessal_test::readAll(carpeta.red());

    clsGestorRed red;
    EXPECT_EQ(red.strCarpetaUsuarios(), propia);
    // With the network off the manager reports itself active and connected before anything has
    // been initialised.
    EXPECT_TRUE(red.booActivo() && red.booConectado());
    // Even an empty folder is accepted. The single message names the INI that switched the network
    // off, so the user knows where to look.
    ASSERT_TRUE(red.booInicializar(QString()));
    EXPECT_EQ(cajas(),
              QStringList{u"Orveldia: La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\n"
                          u"Comprobar configuración en: '"_qs +
                          ini + u"'."_qs});
    red.strBD_RED = carpeta.red();
    EXPECT_TRUE(red.booConectarAccesoCompartido());
    EXPECT_TRUE(red.booConectarAccesoExclusivo());
    EXPECT_TRUE(red.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("1")));
    red.Desbloquear();
    // The users folder is still made; no identity file, the database as it was.
    EXPECT_TRUE(QDir(propia).exists());
    EXPECT_TRUE(QDir(propia).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(tessal_test::readAll(carpeta.red()), antes);
    EXPECT_FALSE(QFile::exists(plat::jet::lockFileOf(carpeta.red())));
    sinCajas();
}

}  // namespace
