/*
 * Runs real programs and takes real file locks, so the results are those of the operating system.
 * Locks are tried first between two objects of this process, then against a child process that
 * holds the file until it is killed.
 */
#include <gtest/gtest.h>

#include "platform/FileLock.h"
#include "platform/Process.h"
#include "Retenedor.h"
#include "support/TestSupport.h"

TEST(Process, ExitStatusAndMissingProgram) {
    auto ok = plat::runAndWait(QStringLiteral("/bin/true"), {});
    EXPECT_TRUE(ok.started && ok.finished && ok.normalExit);
    EXPECT_EQ(ok.exitCode, 0);
    // A program that ends with status 1 still started and finished; only one that cannot be
    // launched reports started as false.
    auto bad = plat::runAndWait(QStringLiteral("/bin/false"), {});
    EXPECT_TRUE(bad.started && bad.finished);
    EXPECT_EQ(bad.exitCode, 1);
    auto missing = plat::runAndWait(QStringLiteral("/no/such/program"), {});
    EXPECT_FALSE(missing.started);
    // Arguments reach the program as they are, never through a shell.
    tessal_test::TempFolder dir;
    // A shell would split this name at the space and the semicolon and create "x" in the working
    // directory, which the last check looks for.
    QString target = dir.file(QStringLiteral("a b; touch x"));
    auto touch = plat::runAndWait(QStringLiteral("/usr/bin/touch"), {target});
    EXPECT_EQ(touch.exitCode, 0);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(QStringLiteral("x")));
}

TEST(FileLock, SharedAndExclusiveExcludeAsExpected) {
    tessal_test::TempFolder dir;
    QString f = dir.file(QStringLiteral("db.lck"));
    plat::FileLock a, b;
    ASSERT_TRUE(a.open(f));
    ASSERT_TRUE(b.open(f));
    EXPECT_TRUE(a.tryLock(plat::FileLock::Mode::Shared));
    EXPECT_TRUE(b.tryLock(plat::FileLock::Mode::Shared));
    // Refused because a still shares the lock; the same request succeeds once a is closed.
    EXPECT_FALSE(b.tryLock(plat::FileLock::Mode::Exclusive));
    EXPECT_TRUE(plat::FileLock::isLocked(f));
    a.close();
    EXPECT_TRUE(b.tryLock(plat::FileLock::Mode::Exclusive));
    b.close();
    EXPECT_FALSE(plat::FileLock::isLocked(f));
}

TEST(FileLock, AnotherProcessHoldingTheFileIsSeen) {
    tessal_test::TempFolder dir;
    QString f = dir.file(QStringLiteral("user.txt"));
    tessal_test::Retenedor otro(QStringLiteral("cerrojo"), f);
    ASSERT_EQ(otro.respuesta(), QStringLiteral("1"));
    plat::FileLock other;
    ASSERT_TRUE(other.open(f));
    // An exclusive lock elsewhere bars even a shared one. terminar() waits for the killed process
    // to end, so the next attempt does not race with its release.
    EXPECT_FALSE(other.tryLock(plat::FileLock::Mode::Shared));
    ASSERT_TRUE(otro.terminar());
    EXPECT_TRUE(other.tryLock(plat::FileLock::Mode::Exclusive));
}
