// The temporary files of a run: held while the run lives, removed as
// leftovers only once it is gone.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "Retenedor.h"
#include "platform/Temporaries.h"
#include "support/Restos.h"
#include "support/TestSupport.h"

namespace {

namespace T = plat::temporaries;

// A temporary file of a living run stays however old it is, whether that run
// is this program or another one (a second workstation on a network folder);
// once its run is killed or lets it go and it has lain a minute untouched,
// the next clean-up takes it. Names outside the pattern are never looked at.
TEST(Temporaries, AFileStaysWhileItsWriterLivesAndGoesOnceItIsGone) {
    tessal_test::TempFolder dir;
    const QRegularExpression patron(QStringLiteral("^parte-[0-9]+\\.tmp$"));
    const QString deOtro = tessal_test::resto(dir.path(), QStringLiteral("parte-1.tmp"));
    tessal_test::Retenedor otro(QStringLiteral("temporal"), deOtro);
    ASSERT_EQ(otro.respuesta(), QStringLiteral("1"));
    const QString propio = tessal_test::resto(dir.path(), QStringLiteral("parte-2.tmp"), 0);
    ASSERT_TRUE(T::hold(propio));
    tessal_test::envejecer(propio, 3600);
    // A held file put in place under another name is held no longer.
    const QString puesto = tessal_test::resto(dir.path(), QStringLiteral("parte-3.tmp"), 0);
    ASSERT_TRUE(T::hold(puesto));
    const QString colocado = dir.file(QStringLiteral("parte-4.tmp"));
    ASSERT_TRUE(QFile::rename(puesto, colocado));
    tessal_test::envejecer(colocado, 3600);
    const QString reciente = tessal_test::resto(dir.path(), QStringLiteral("parte-5.tmp"), 20);
    const QString ajeno = tessal_test::resto(dir.path(), QStringLiteral("Parte-6.tmp"));
    const QString otroMas = tessal_test::resto(dir.path(), QStringLiteral("otro.tmp"), 0);
    ASSERT_TRUE(T::hold(otroMas));

    T::removeLeftovers(dir.path(), patron);
    EXPECT_TRUE(QFile::exists(deOtro)) << "the file of a living writer was taken";
    EXPECT_TRUE(QFile::exists(propio)) << "this program's own file was taken";
    EXPECT_FALSE(QFile::exists(colocado));
    EXPECT_TRUE(QFile::exists(reciente));
    EXPECT_TRUE(QFile::exists(ajeno));

    ASSERT_TRUE(otro.terminar());
    T::release(propio);
    T::release(otroMas);
    T::removeLeftovers(dir.path(), patron);
    EXPECT_FALSE(QFile::exists(deOtro));
    EXPECT_FALSE(QFile::exists(propio));
    EXPECT_TRUE(QFile::exists(reciente)) << "changed a moment ago";
    EXPECT_EQ(tessal_test::readAll(ajeno), QByteArray("a medias"));
    EXPECT_TRUE(QFile::exists(otroMas));
}

}  // namespace
