// A command line tool that never ran, or never ended, must not pass for one
// that ran and refused its input.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "support/TestSupport.h"

using tessal_test::ToolRun;

TEST(Herramientas, TellsApartEachWayARunEnds) {
    const struct {
        const char* script;
        ToolRun::Outcome outcome;
        int code;
        const char* output;
        int timeoutMs;
    } casos[] = {
        {"echo hecho; exit 0", ToolRun::Exited, 0, "hecho\n", 120000},
        {"echo a medias; exit 3", ToolRun::Exited, 3, "a medias\n", 120000},
        {"echo roto; kill -SEGV $$", ToolRun::Crashed, -1, "roto\n", 120000},
        {"exec sleep 600", ToolRun::TimedOut, -1, "", 2000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.script);
        const ToolRun r = tessal_test::startTool(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QLatin1String(c.script)},
                                                 QProcessEnvironment::systemEnvironment(), c.timeoutMs);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_EQ(r.output, QLatin1String(c.output));
    }
    const ToolRun nunca = tessal_test::startTool(QStringLiteral("/no/existe/herramienta"), {});
    EXPECT_EQ(nunca.outcome, ToolRun::NotStarted);
    EXPECT_EQ(nunca.exitCode, -1);
    EXPECT_FALSE(nunca.errors.isEmpty()) << "the reason it did not start";
}

// A check that expects the tool to refuse (a code other than 0) would pass
// on the -1 of a tool that is missing: the run itself fails the test.
TEST(Herramientas, AMissingToolFailsTheTestWithItsName) {
    EXPECT_NONFATAL_FAILURE(
        {
            int code = 0;
            tessal_test::runTool(QStringLiteral("herramienta-que-no-esta"), {QStringLiteral("-t")}, &code);
            EXPECT_EQ(code, -1);
        },
        "'herramienta-que-no-esta' is not installed");
    EXPECT_NONFATAL_FAILURE(tessal_test::runTool(QStringLiteral("/no/existe/herramienta"), {}),
                            "'/no/existe/herramienta' did not start");
    int code = 0;
    EXPECT_EQ(tessal_test::runTool(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo no; exit 9")}, &code),
              QStringLiteral("no\n"));
    EXPECT_EQ(code, 9) << "a tool that ran and refused is no failure of the run";
}

// The folders where the system keeps its settings and the user's files are
// the run's own, so no test reads or changes what the user's own use of the
// program left (the seal key, the import manager's settings).
TEST(Herramientas, TestsNeverReachTheUsersOwnFolders) {
    const QString casa = QDir::homePath() + QLatin1Char('/');
    const QString config = casa + QStringLiteral(".config/");
    const QString windows = plat::paths::windowsFolder(), usuario = plat::paths::userFolder();
    EXPECT_FALSE(windows.startsWith(config)) << windows.toStdString();
    EXPECT_FALSE(usuario.startsWith(casa)) << usuario.toStdString();
    const QByteArray antes = qgetenv("TESSAL_WINDOWS_FOLDER");
    qunsetenv("TESSAL_WINDOWS_FOLDER");
    const QString porDefecto = plat::paths::windowsFolder();
    qputenv("TESSAL_WINDOWS_FOLDER", antes);
    EXPECT_FALSE(porDefecto.startsWith(config)) << porDefecto.toStdString();
    EXPECT_TRUE(porDefecto.endsWith(QStringLiteral("/Tessal/Windows"))) << porDefecto.toStdString();
}

// A print program that a test expects to refuse its run exits with 1; so did
// one that ended on a sanitizer's finding, and its test passed. The finding
// has a code of its own, which fails the test that started the program, and a
// program that waited for it ends with the same code in turn.
namespace {
QString s_fallo;
}

TEST(Herramientas, AChildsSanitizerReportFailsItsTest) {
    if (tessal_test::kSanitizerExitCode == 0)
        GTEST_SKIP() << "only a build with the sanitizers sees the faults";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString hijo = QStringLiteral(HIJO_DEFECTUOSO);
    for (const char* fallo : {"memoria", "entero"}) {
        SCOPED_TRACE(fallo);
        s_fallo = QLatin1String(fallo);
        EXPECT_NONFATAL_FAILURE(tessal_test::startTool(QStringLiteral(HIJO_DEFECTUOSO), {s_fallo}),
                                "ended with a sanitizer report");
        EXPECT_EXIT(plat::runAndWait(hijo, {s_fallo}),
                    testing::ExitedWithCode(tessal_test::kSanitizerExitCode),
                    "hijo_defectuoso ended with a sanitizer report");
    }
    // Its plain refusal is no report.
    const tessal_test::ToolRun rechazo = tessal_test::startTool(hijo, {});
    EXPECT_EQ(rechazo.exitCode, 1);
    const plat::ProcessResult esperado = plat::runAndWait(hijo, {});
    EXPECT_EQ(esperado.exitCode, 1);
}
