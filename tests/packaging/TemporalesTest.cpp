// The work files of the temporary folder that runs killed halfway left.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "common/BFG_FIC.h"
#include "packaging/clsFicTemporal.h"
#include "platform/Temporaries.h"
#include "platform/TextFile.h"
#include "platform/jet/Jet.h"
#include "print_support/ClsGestorErrores.h"
#include "support/Restos.h"
#include "support/TestSupport.h"
#include "validators/clsFicheroTemporal.h"

namespace {

// The first work file a run makes in the temporary folder takes what killed
// runs left there under the system's own names: the numbered "OZ" files and
// the archive members. Anything else stays, and so does whatever a living
// run holds, however old: the files this run made are held while it lives.
TEST(Temporales, TheFirstWorkFileOfARunTakesWhatKilledRunsLeft) {
    tessal_test::TempFolder carpeta;
    const tessal_test::TempPathAt temporal(carpeta.path());
    const struct {
        const char* nombre;
        int segundos;  // since it last changed
        bool queda;
    } casos[] = {
        {"OZK1A2B.TMP", 3600, false},    // the submission's data, parameter and error files
        {"OZD0.TMP", 3600, false},       // the declaration print's diskette work file
        {"OZPFFFF.TMP", 3600, false},    // and its barcode text
        {"OZKaB3xY9.tmp", 3600, false},  // a backup member
        {"OZK1A2C.TMP", 20, true},       // changed a moment ago
        {"OZK1A2B3C.TMP", 3600, true},
        {"OZK1a2b.TMP", 3600, true},
        {"OZK1A2B.tmp", 3600, true},
        {"OZKaB3xY.tmp", 3600, true},
        {"_$$1A2B.TMP", 3600, true},
        {"OZA1.TMP", 3600, false},   // and what it puts aside
        {"OZBEEF.TMP", 3600, true},  // a prefix the system never gives
        {"OZX1.TMP", 3600, true},
        {"OZK.INI", 3600, true},
        {"Copia Seguridad 182 2004.OZK", 3600, true},
    };
    for (const auto& c : casos) tessal_test::resto(carpeta.path(), QString::fromLatin1(c.nombre), c.segundos);

    const QString trabajo =
        validators::clsFicheroTemporal().strCrear(QString(), QStringLiteral("OZK"), int16_t(0));
    const QString miembro = packaging::clsFicTemporal().strCrear();
    ASSERT_FALSE(trabajo.isEmpty());
    ASSERT_FALSE(miembro.isEmpty());
    for (const auto& c : casos)
        EXPECT_EQ(QFile::exists(carpeta.file(QString::fromLatin1(c.nombre))), c.queda) << c.nombre;

    // Another run's clean-up, an hour later, while this run still uses them.
    for (const QString& f : {trabajo, miembro}) tessal_test::envejecer(f, 3600);
    plat::temporaries::removeLeftovers(carpeta.path(), QRegularExpression(QStringLiteral(".*")));
    EXPECT_TRUE(QFile::exists(trabajo));
    EXPECT_TRUE(QFile::exists(miembro));
    EXPECT_FALSE(QFile::exists(carpeta.file(QStringLiteral("OZK.INI")))) << "a file nobody holds";
    QFile::remove(trabajo);
    QFile::remove(miembro);
}

// Every file the programs put in the temporary folder, which every user of
// the machine shares, is the user's alone from its first byte, however
// permissive the umask: the work files of each prefix and the archive
// members, a file copied onto a work file (the data database kept aside
// before a restore), a work file rewritten whole (the parameter file), the
// error file a print program writes over the one it was handed, and a work
// file opened as a database with its lock file and journal.
TEST(Temporales, EveryFileOfTheTemporaryFolderIsTheUsersAloneWhateverTheUmask) {
    for (const mode_t mascara : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mascara);
        tessal_test::TempFolder carpeta, fuera;
        const tessal_test::TempPathAt temporal(carpeta.path());
        const QString base = fuera.file(QStringLiteral("TessalW04.mdb"));
        plat::jet::Database::create(base, QStringLiteral("CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY);"));
        const mode_t antes = ::umask(mascara);
        for (const char* prefijo : {"OZK", "OZD", "OZP", "OZA"})
            EXPECT_FALSE(validators::clsFicheroTemporal()
                             .strCrear(QString(), QString::fromLatin1(prefijo), int16_t(0))
                             .isEmpty());
        EXPECT_FALSE(validators::clsFicheroTemporal().strCrear(QString()).isEmpty());
        EXPECT_FALSE(packaging::clsFicTemporal().strCrear().isEmpty());
        const QString copia =
            validators::clsFicheroTemporal().strCrear(QString(), QStringLiteral("OZK"), int16_t(0));
        EXPECT_TRUE(common::BFG_FIC::booCopiarFicheroSinAviso(base, copia, true));
        const QString parametros =
            validators::clsFicheroTemporal().strCrear(QString(), QStringLiteral("OZK"), int16_t(0));
        EXPECT_TRUE(plat::writeText(parametros, QStringLiteral("[PARAMETROS]\r\nIDIOMA=C\r\n")));
        print_support::ClsGestorErrores errores;
        errores.strFicheroErrores =
            validators::clsFicheroTemporal().strCrear(QString(), QStringLiteral("OZK"), int16_t(0));
        EXPECT_TRUE(errores.booGrabarErroresEjecucion(print_support::ColeccionErrores()));
        const QString expandida = packaging::clsFicTemporal().strCrear();
        EXPECT_TRUE(common::BFG_FIC::booCopiarFicheroSinAviso(base, expandida, true));
        auto db = plat::jet::Database::open(expandida, false, false);
        db->beginTrans();
        db->execute(QStringLiteral("INSERT INTO PERSONAS VALUES ('11111111H')"));
        ::umask(antes);

        const QStringList hechos = QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(hechos.size(), 12) << hechos.join(u' ').toStdString();
        EXPECT_TRUE(hechos.contains(QFileInfo(expandida).completeBaseName() + QStringLiteral(".ldb")));
        EXPECT_TRUE(hechos.contains(QFileInfo(expandida).fileName() + QStringLiteral("-journal")));
        for (const QString& n : hechos) {
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(carpeta.file(n)).constData(), &st), 0) << n.toStdString();
            EXPECT_EQ(st.st_mode & 07777, 0600u) << n.toStdString();
        }
        db->commitTrans();
        db->close();
        for (const QString& n : QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden)) {
            plat::temporaries::release(carpeta.file(n));
            QFile::remove(carpeta.file(n));
        }
    }
}

}  // namespace
