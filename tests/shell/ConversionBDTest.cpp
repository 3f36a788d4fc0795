/*
 * Checks the upgrade of a data database to the structure of an empty template, using small SQLite
 * files built from scripts in a temporary folder. A version check first decides whether a database
 * already holds the reference's highest number. If it does, the transfer copies the file as it is;
 * if not, the rows of the listed tables go into a copy of the template, which then takes the
 * destination's place. The tests compare rows, file bytes and folder listings, so a failed
 * transfer must leave both the destination and its folder as they were. The last one covers
 * keeping the template itself up to date.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Retenedor.h"
#include "platform/jet/Jet.h"
#include "shell/ClsConversionBD.h"
#include "support/ConMensajes.h"
#include "support/Restos.h"
#include "support/TestSupport.h"

using shell::ClsConversionBD;
namespace jet = plat::jet;

namespace {

// The template of this edition: PERSONAS gained EMAIL and lost FAX.
const char* kPlantilla = R"(
CREATE TABLE PERSONAS (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT, EMAIL TEXT DEFAULT 'sin correo');
CREATE TABLE DECLARANTE (NIF TEXT NOT NULL PRIMARY KEY REFERENCES PERSONAS (NIF), TIPO TEXT);
CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL PRIMARY KEY);
INSERT INTO T_VERSION VALUES (1);
INSERT INTO T_VERSION VALUES (2);
)";

// A data database of the previous edition with its records.
const char* kAnterior = R"(
CREATE TABLE PERSONAS (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT, FAX TEXT);
CREATE TABLE DECLARANTE (NIF TEXT NOT NULL PRIMARY KEY, TIPO TEXT);
CREATE TABLE OTRA (X TEXT);
CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL PRIMARY KEY);
INSERT INTO T_VERSION VALUES (1);
INSERT INTO PERSONAS VALUES ('11111111H', 'ANA', '944000000');
INSERT INTO PERSONAS VALUES ('B48000000', 'ASOCIACION', NULL);
INSERT INTO DECLARANTE VALUES ('B48000000', 'E');
INSERT INTO OTRA VALUES ('fuera');
)";

// Gives each test an empty folder and short ways to build a database, read its rows and list what
// lies there. Every helper closes its database before returning, so none of them counts as a
// holder when a file is to be replaced.
class Conversion : public tessal_test::ConMensajes {
  protected:
    tessal_test::TempFolder dir;

    QString bd(const QString& nombre, const QString& script) {
        const QString ruta = dir.file(nombre);
        jet::Database::create(ruta, script);
        return ruta;
    }
    QString plantilla() { return bd(QStringLiteral("BDV.mdb"), QString::fromUtf8(kPlantilla)); }
    // "1,2,3" gives three rows and an empty string gives a table without rows, because empty parts
    // are skipped.
    QString version(const QString& nombre, const QString& numeros) {
        QString script = QStringLiteral("CREATE TABLE T_VERSION (NUMERO INTEGER);\n");
        for (const QString& n : numeros.split(u',', Qt::SkipEmptyParts))
            script += QStringLiteral("INSERT INTO T_VERSION VALUES (%1);\n").arg(n);
        return bd(nombre, script);
    }
    // Each row becomes its fields joined by bars, as in "B48000000|E". The caller's ORDER BY fixes
    // the order when there is more than one row.
    static QStringList filas(const QString& ruta, const QString& sql) {
        QStringList out;
        auto db = jet::Database::open(ruta, false, true);
        auto s = db->openSnapshot(sql);
        for (int r = 0; r < s.recordCount(); ++r) {
            QStringList campos;
            for (int c = 0; c < s.fieldCount(); ++c) campos << s.at(r, c).toText();
            out << campos.join(u'|');
        }
        return out;
    }
    // The files of the folder, leaving out the engine's access lock files.
    QStringList ficherosDe() const {
        QStringList out;
        // Sorted by name with capitals first, so the expected lists put TessalW04.mdb before
        // restaurada.mdb.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files, QDir::Name))
            if (!f.endsWith(u".ldb")) out << f;
        return out;
    }
    // A new object for each check keeps the cases apart. The table has to be registered: without
    // it the check has nothing to compare and answers true.
    static bool actual(const QString& prueba, const QString& referencia) {
        ClsConversionBD c;
        c.AgregarTablasNuevas(QStringLiteral("T_VERSION"));
        return c.booEsNuevaVersion(prueba, referencia);
    }
};

TEST_F(Conversion, VersionCheckAgainstTheReferencesHighestNumber) {
    const QString referencia = version(QStringLiteral("ref.mdb"), QStringLiteral("1,2,3"));
    struct Caso {
        const char* nombre;
        QString script;
        bool actual;
    };
    // The reference's highest number is 3, and a database is current when it holds that number:
    // rows 1 and 3 pass, row 2 alone does not. A missing table or column counts as an old database
    // and not as an error.
    const Caso casos[] = {
        {"igual", u"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (3);"_qs, true},
        {"con anteriores",
         u"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (1); "
         u"INSERT INTO T_VERSION VALUES (3);"_qs,
         true},
        {"anterior", u"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (2);"_qs, false},
        {"vacia", u"CREATE TABLE T_VERSION (NUMERO INTEGER);"_qs, false},
        {"sin tabla", u"CREATE TABLE OTRA (NUMERO INTEGER);"_qs, false},
        {"sin columna", u"CREATE TABLE T_VERSION (VERSION INTEGER); INSERT INTO T_VERSION VALUES (3);"_qs,
         false},
    };
    for (const Caso& caso : casos) {
        // The files stay in the folder under the case's name, and the check after the loop uses
        // "sin tabla.mdb" again.
        const QString prueba = bd(QString::fromUtf8(caso.nombre) + QStringLiteral(".mdb"), caso.script);
        EXPECT_EQ(actual(prueba, referencia), caso.actual) << caso.nombre;
    }
    // Those that are not current say so without a word.
    sinCajas();

    // With no version table registered, even a database that lacks T_VERSION is taken as current.
    ClsConversionBD sinLista;
    EXPECT_TRUE(sinLista.booEsNuevaVersion(dir.file(QStringLiteral("sin tabla.mdb")), referencia));
}

// Sets apart an old database, which is turned down in silence, from one whose version cannot be
// established, which also shows a box.
TEST_F(Conversion, AnUnreadableVersionIsShownAndNotCurrent) {
    const QString prueba = version(QStringLiteral("prueba.mdb"), QStringLiteral("1"));
    const QString basura = dir.write(QStringLiteral("basura.mdb"), "esto no es una base de datos");
    struct Caso {
        QString prueba, referencia;
    };
    // Only the first case has the fault in the tested file; in the others that file is sound and
    // the reference is to blame. A reference without a usable number cannot make anything current.
    const Caso casos[] = {
        {basura, version(QStringLiteral("r1.mdb"), QStringLiteral("1"))},
        {prueba, basura},
        {prueba, dir.file(QStringLiteral("no existe.mdb"))},
        {prueba, version(QStringLiteral("r2.mdb"), QString())},                // reference without versions
        {prueba, version(QStringLiteral("r3.mdb"), QStringLiteral("40000"))},  // beyond 16 bits
        {prueba, bd(QStringLiteral("r4.mdb"), QStringLiteral("CREATE TABLE OTRA (A INTEGER);"))},
    };
    for (const Caso& caso : casos) {
        EXPECT_FALSE(actual(caso.prueba, caso.referencia)) << caso.referencia.toStdString();
        // Exactly one box per case: the list is emptied by each look at it, so a box too many
        // would not hide behind an earlier one.
        EXPECT_EQ(titulos(), QStringList{u"Nueva Versión"_qs}) << caso.referencia.toStdString();
    }
    // Both missing paths are reported in one call, instead of stopping at the first.
    EXPECT_FALSE(actual(QString(), QString()));
    EXPECT_EQ(cajas(), (QStringList{u": Debe establecer el parametro 'strVersionAnterior'."_qs,
                                    u": Debe establecer el parametro 'strVersionActual'."_qs}));
}

TEST_F(Conversion, AnOlderDatabaseComesBackInTheTemplatesStructure) {
    ClsConversionBD c;
    c.StrBDVacia = plantilla();
    // T_VERSION keeps the rows that the template brings, while the tables given to AgregarTablas
    // are filled from the origin. PERSONAS comes before DECLARANTE because the template's
    // DECLARANTE refers to it.
    c.AgregarTablasNuevas(QStringLiteral("T_VERSION"));
    c.AgregarTablas(QStringLiteral("PERSONAS"));
    c.AgregarTablas(QStringLiteral("DECLARANTE"));
    const QString origen = bd(QStringLiteral("restaurada.mdb"), QString::fromUtf8(kAnterior));
    const QByteArray antes = tessal_test::readAll(origen);
    // The destination starts with version 7, a number found in neither the origin nor the
    // template, so a leftover of the old file would show.
    const QString destino = version(QStringLiteral("TessalW04.mdb"), QStringLiteral("7"));

    ASSERT_TRUE(c.booTranspasarDatos(origen, destino, true));
    sinCajas();
    // The new column takes its default; the dropped one stays behind.
    EXPECT_EQ(filas(destino, QStringLiteral("SELECT * FROM PERSONAS ORDER BY NIF")),
              (QStringList{u"11111111H|ANA|sin correo"_qs, u"B48000000|ASOCIACION|sin correo"_qs}));
    EXPECT_EQ(filas(destino, QStringLiteral("SELECT * FROM DECLARANTE")), QStringList{u"B48000000|E"_qs});
    // Versions 1 and 2 come from the template: the origin had only 1, and the destination's 7 has
    // gone.
    EXPECT_EQ(filas(destino, QStringLiteral("SELECT NUMERO FROM T_VERSION ORDER BY 1")),
              (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_TRUE(
        filas(destino, QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'OTRA'")).isEmpty());
    // The origin is only read, never converted in place when the destination is another file.
    EXPECT_EQ(tessal_test::readAll(origen), antes);
    // Nothing of the work is left beside it.
    EXPECT_EQ(ficherosDe(), (QStringList{u"BDV.mdb"_qs, u"TessalW04.mdb"_qs, u"restaurada.mdb"_qs}));

    // Already current: copied as it is.
    const QString otra = dir.file(QStringLiteral("otra.mdb"));
    // The converted database now holds the template's highest version, 2, so this second transfer
    // is a plain copy and the bytes agree.
    ASSERT_TRUE(c.booTranspasarDatos(destino, otra, true));
    EXPECT_EQ(tessal_test::readAll(otra), tessal_test::readAll(destino));
    // ...also onto itself, when it was restored in place.
    const QByteArray actual = tessal_test::readAll(destino);
    // With origin and destination the same file, replacing the one by the other must not lose it.
    ASSERT_TRUE(c.booTranspasarDatos(destino, destino, true));
    EXPECT_EQ(tessal_test::readAll(destino), actual);
    sinCajas();
    const QString enSitio = bd(QStringLiteral("en sitio.mdb"), QString::fromUtf8(kAnterior));
    // The same, but with an old database: its rows must be read into the work copy before the file
    // is replaced.
    ASSERT_TRUE(c.booTranspasarDatos(enSitio, enSitio, true));
    EXPECT_EQ(filas(enSitio, QStringLiteral("SELECT EMAIL FROM PERSONAS WHERE NIF = '11111111H'")),
              QStringList{u"sin correo"_qs});
}

TEST_F(Conversion, ATransferThatFailsLeavesTheDestinationUntouched) {
    struct Caso {
        const char* nombre;
        QString anexo;  // what goes wrong in the origin
        QString titulo;
    };
    // The old DECLARANTE has no reference to PERSONAS, so it accepts the row for 99999999R; the
    // template's table has one and rejects it. Both cases fail at the second table, when the rows
    // of PERSONAS have already been transferred.
    const Caso casos[] = {
        // The second table's rows name a person the first table lacks.
        {"relacion", u"INSERT INTO DECLARANTE VALUES ('99999999R', 'F');"_qs, u"Copia Registro de Tablas"_qs},
        {"sin tabla", u"DROP TABLE DECLARANTE;"_qs, u"Copia Registro de Tablas"_qs},
    };
    const QString vacia = plantilla();
    for (const Caso& caso : casos) {
        ClsConversionBD c;
        c.StrBDVacia = vacia;
        c.AgregarTablasNuevas(QStringLiteral("T_VERSION"));
        c.AgregarTablas(QStringLiteral("PERSONAS"));
        c.AgregarTablas(QStringLiteral("DECLARANTE"));
        const QString origen = bd(QString::fromUtf8(caso.nombre) + QStringLiteral(".mdb"),
                                  QString::fromUtf8(kAnterior) + caso.anexo);
        // Plain text instead of a database: a failing transfer has no reason to change a single
        // byte of it.
        const QString destino = dir.write(QStringLiteral("TessalW04.mdb"), "la base de datos de antes");
        // Listed once the origin and destination exist, so any work file left behind makes the
        // later list differ.
        const QStringList antes = ficherosDe();
        EXPECT_FALSE(c.booTranspasarDatos(origen, destino, true)) << caso.nombre;
        EXPECT_EQ(titulos(), QStringList{caso.titulo}) << caso.nombre;
        EXPECT_EQ(tessal_test::readAll(destino), "la base de datos de antes") << caso.nombre;
        EXPECT_EQ(ficherosDe(), antes) << caso.nombre;
    }

    // A destination that another holder has open is not replaced under it.
    ClsConversionBD c;
    c.StrBDVacia = vacia;
    const QString destino = version(QStringLiteral("abierta.mdb"), QStringLiteral("7"));
    const QByteArray antes = tessal_test::readAll(destino);
    // Held open across the transfer, as another window or workstation would hold it.
    auto abierta = jet::Database::open(destino, false, true);
    // The origin is the file left by the first case above. No tables are listed this time, so its
    // bad row is never transferred and the failure comes from the replacement.
    EXPECT_FALSE(c.booTranspasarDatos(dir.file(QStringLiteral("relacion.mdb")), destino, false));
    EXPECT_EQ(titulos(), QStringList{u"Transpasar Datos"_qs});
    abierta.reset();
    // Version 7 is still there, byte for byte.
    EXPECT_EQ(tessal_test::readAll(destino), antes);

    EXPECT_FALSE(c.booTranspasarDatos(QString(), QString(), true));
    EXPECT_EQ(cajas(), (QStringList{u": Debe establecer el parametro 'strBD_Origen'."_qs,
                                    u": Debe establecer el parametro 'strBD_Destino'."_qs}));
}

// An upgrade killed halfway left its work copy of the user's rows beside the
// database, with the journal, the super-journal and the lock file that went
// with it; one set per kill. The next upgrade in that folder takes them
// away once they have lain a minute, and nothing else: not the copy of an
// upgrade still at work on another workstation, nor what goes with it, nor
// a file of the user's.
TEST_F(Conversion, WhatAKilledUpgradeLeftBesideTheDatabaseGoesAtTheNextUpgrade) {
    const QString muerta = bd(QStringLiteral("_$$1A2B.TMP"), QString::fromUtf8(kAnterior));
    // Leaves a real unfinished transaction, with its journal, in place of files made up for the
    // test.
    tessal_test::killWriterMidTransaction(muerta, QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'X'"));
    ASSERT_TRUE(QFile::exists(dir.file(QStringLiteral("_$$1A2B.ldb"))));
    tessal_test::resto(dir.path(), QStringLiteral("_$$1A2B.TMP-mj1A2B3C9D4"));
    const QString viva = bd(QStringLiteral("_$$BEEF.TMP"), QString::fromUtf8(kAnterior));
    // The second work copy is held open, as an upgrade still at work would hold it.
    tessal_test::Retenedor otroPuesto(QStringLiteral("temporal"), viva);
    ASSERT_EQ(otroPuesto.respuesta(), QStringLiteral("1"));
    const char* deLaViva[] = {"_$$BEEF.TMP-journal", "_$$BEEF.ldb", "_$$BEEF.TMP-mj0000009FF"};
    for (const char* n : deLaViva) tessal_test::resto(dir.path(), QString::fromLatin1(n));
    // Names that come close without matching: lower-case letters, five characters in place of
    // four, a further extension, a different name or extension, no leading underscore, and a
    // journal ending that is not a hexadecimal number.
    const char* delUsuario[] = {"_$$1a2b.TMP", "_$$12345.TMP", "_$$1A2B.TMP.txt",    "notas.ldb",
                                "_$$1A2B.bak", "$$1A2B.TMP",   "_$$1A2B.TMP-mjclave"};
    for (const char* n : delUsuario) tessal_test::resto(dir.path(), QString::fromLatin1(n));
    // An hour old, well past the minute. The living copy is aged as well, so what saves it is
    // being held and not being recent.
    for (const char* n : {"_$$1A2B.TMP", "_$$1A2B.TMP-journal", "_$$1A2B.ldb", "_$$BEEF.TMP"})
        tessal_test::envejecer(dir.file(QString::fromLatin1(n)), 3600);

    ClsConversionBD c;
    c.StrBDVacia = plantilla();
    c.AgregarTablasNuevas(QStringLiteral("T_VERSION"));
    c.AgregarTablas(QStringLiteral("PERSONAS"));
    c.AgregarTablas(QStringLiteral("DECLARANTE"));
    const QString origen = bd(QStringLiteral("restaurada.mdb"), QString::fromUtf8(kAnterior));
    const QString destino = version(QStringLiteral("TessalW04.mdb"), QStringLiteral("7"));
    ASSERT_TRUE(c.booTranspasarDatos(origen, destino, true));
    sinCajas();
    for (const char* n : {"_$$1A2B.TMP", "_$$1A2B.TMP-journal", "_$$1A2B.TMP-mj1A2B3C9D4", "_$$1A2B.ldb"})
        EXPECT_FALSE(QFile::exists(dir.file(QString::fromLatin1(n)))) << n;
    EXPECT_TRUE(QFile::exists(viva));
    // What goes with the living copy must stay too: without its journal, an interrupted
    // transaction could no longer be rolled back.
    for (const char* n : deLaViva) EXPECT_TRUE(QFile::exists(dir.file(QString::fromLatin1(n)))) << n;
    // The contents are compared as well as the names, so a file emptied or written again would be
    // noticed.
    for (const char* n : delUsuario)
        EXPECT_EQ(tessal_test::readAll(dir.file(QString::fromLatin1(n))), QByteArray("a medias")) << n;
    // The clearing up is only a side task; the upgrade has to bring its rows across all the same.
    EXPECT_EQ(filas(destino, QStringLiteral("SELECT NIF FROM PERSONAS ORDER BY NIF")),
              (QStringList{u"11111111H"_qs, u"B48000000"_qs}));
}

// No table is listed, for versions or for rows, so nothing is taken from the origin. The result
// has the template's structure and its own two version rows.
TEST_F(Conversion, AnEmptyListGivesAnEmptyCopyOfTheTemplate) {
    ClsConversionBD c;
    c.StrBDVacia = plantilla();
    const QString origen = bd(QStringLiteral("restaurada.mdb"), QString::fromUtf8(kAnterior));
    const QString destino = dir.file(QStringLiteral("nueva.mdb"));
    ASSERT_TRUE(c.booTranspasarDatos(origen, destino, false));
    EXPECT_TRUE(filas(destino, QStringLiteral("SELECT * FROM PERSONAS")).isEmpty());
    EXPECT_EQ(filas(destino, QStringLiteral("SELECT COUNT(*) FROM T_VERSION")), QStringList{u"2"_qs});
}

TEST_F(Conversion, TheTemplateIsKeptCurrentButNeverTakenFromTheLiveDatabase) {
    const QString programa = dir.file(QStringLiteral("programa"));
    const QString red = dir.file(QStringLiteral("red"));
    QDir().mkpath(programa);
    QDir().mkpath(red);
    // The shipped database has version 2, and it is the only source from which the template may be
    // renewed.
    const QString suministrada = programa + QStringLiteral("/TessalW04.mdb");
    const QString plantillaBD = programa + QStringLiteral("/BDV.mdb");
    jet::Database::create(suministrada,
                          u"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (2);"_qs);
    const QByteArray nueva = tessal_test::readAll(suministrada);
    // Puts the template in its starting state, missing when the number is empty, and returns its
    // bytes so that an untouched template can be recognised afterwards.
    auto plantillaVersion = [&](const QString& numero) {
        QFile::remove(plantillaBD);
        if (!numero.isEmpty())
            jet::Database::create(plantillaBD,
                                  u"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO "
                                  u"T_VERSION VALUES ("_qs +
                                      numero + u");"_qs);
        return tessal_test::readAll(plantillaBD);
    };
    struct Caso {
        QString plantilla;  // its version, empty when missing
        QString datos;      // the live data database
        bool resultado;
        bool copiada;
    };
    const QString enRed = red + QStringLiteral("/TessalW04.mdb");
    // The live database has the same contents as the shipped one but is another file, so the cases
    // differ only in the path given as live.
    QFile::copy(suministrada, enRed);
    // With the data on the network, a missing template or one at version 1 is replaced by the
    // shipped file, and one at version 2 is left alone. When the shipped file is itself in use it
    // may hold the user's records, so the old template at version 1 is kept and still counts as
    // success. A missing one has no source left and fails.
    const Caso casos[] = {
        {QString(), enRed, true, true},
        {u"1"_qs, enRed, true, true},
        {u"2"_qs, enRed, true, false},
        // A local installation: the shipped file is the one in use.
        {u"1"_qs, suministrada, true, false},
        {QString(), suministrada, false, false},
    };
    for (const Caso& caso : casos) {
        const QByteArray antes = plantillaVersion(caso.plantilla);
        EXPECT_EQ(shell::booActualizarPlantilla(plantillaBD, suministrada, caso.datos), caso.resultado);
        const QByteArray despues = tessal_test::readAll(plantillaBD);
        // A copied template equals the shipped file byte for byte; otherwise it has to equal what
        // was there before the call.
        EXPECT_EQ(despues, caso.copiada ? nueva : antes) << caso.plantilla.toStdString();
        // Failure shows one box and success none, including the case in which an old template is
        // kept.
        EXPECT_EQ(msgs->shown.size(), caso.resultado ? 0u : 1u);
        // The list keeps growing between cases, so it is emptied before the next count.
        msgs->clear();
    }
}

}  // namespace
