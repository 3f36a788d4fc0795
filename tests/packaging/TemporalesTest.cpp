// The work files of the temporary folder that runs killed halfway left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "packaging/clsFicTemporal.h"
#include "platform/Temporaries.h"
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
        {"OZBEEF.TMP", 3600, true},      // a prefix the system never gives
        {"OZA1.TMP", 3600, true},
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

}  // namespace
