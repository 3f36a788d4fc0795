/*
 * Checks the general helpers: paths, alignment, rounding, splitting and replacing text, INI files,
 * collections, code pages and process lookup. The helpers are reached through the one shared
 * General object or as functions of the FuncionesBasicas namespace. Many checks are tables of
 * input and expected result, walked by a loop. Two tests reach beyond their own objects: the INI
 * test changes the Windows folder for the whole process and must clear it again, and the process
 * test starts a child that it has to kill and reap.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestSupport.h"
#include "platform/Codec.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "validators/General.h"

namespace fb = validators::FuncionesBasicas;
using validators::General;

TEST(General, BlanksAndPaths) {
    const General& g = General::global();
    EXPECT_EQ(&g, &General::global());
    // The path is trimmed, put in capitals and ended with a backslash. One that already ends in a
    // backslash gets no second, and empty text gives the backslash alone.
    EXPECT_EQ(g.strAddBS(QStringLiteral(" c:\\temp ")), QStringLiteral("C:\\TEMP\\"));
    EXPECT_EQ(g.strAddBS(QString()), QStringLiteral("\\"));
    EXPECT_EQ(g.strAddBS(QStringLiteral("C:\\")), QStringLiteral("C:\\"));
    EXPECT_TRUE(g.booStrVacio(QString()));
    EXPECT_TRUE(g.booStrVacio(QStringLiteral("   ")));
    EXPECT_FALSE(g.booStrVacio(QStringLiteral("0")));
    EXPECT_TRUE(g.strGetShortFileName(QStringLiteral("  ")).isEmpty());
    EXPECT_EQ(g.strGetShortFileName(QStringLiteral("a.txt")).str(), QStringLiteral("a.txt"));
    EXPECT_TRUE(g.strGetTempPath().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QDir(g.strGetTempPath()).exists());

    tessal_test::TempFolder dir;
    QString f = dir.write(QStringLiteral("Datos.txt"), "x");
    EXPECT_TRUE(g.booExisteFile(f));
    // A folder counts as an existing file too.
    EXPECT_TRUE(g.booExisteFile(dir.path()));
    EXPECT_TRUE(g.booExisteFile(dir.file(QStringLiteral("DATOS.TXT")))) << "found without regard to case";
    EXPECT_FALSE(g.booExisteFile(dir.file(QStringLiteral("otro.txt"))));
    EXPECT_FALSE(g.booExisteFile(QStringLiteral(" ")));
}

// A sign stays in front and takes one place of the width: -5 in 4 places is -005, and -12 filled
// on the right in 5 places is -1200. Text that is too long loses characters on the side away from
// its alignment, so 12345 in 3 places is 345 aligned right and 123 aligned left.
TEST(General, Alignment) {
    struct Caso {
        QString obtenido, esperado;
    };
    const General& g = General::global();
    const QString e;
    // Only the first character of a longer filler is used, and an empty filler adds nothing. The
    // centred results for "ab" fit one rule: the text ends at half the width, with halves going to
    // the even number, plus half its own length. Width 5 gives 2 + 1 = 3, so one filler on the
    // left; width 7 gives 4 + 1 = 5, so three. A plain even split of the fillers would break these
    // rows.
    const Caso casos[] = {
        {g.strAlinNumeroDer(QStringLiteral("7"), 3), QStringLiteral("007")},
        {g.strAlinNumeroDer(QStringLiteral("-5"), 4), QStringLiteral("-005")},
        {g.strAlinNumeroDer(QStringLiteral("12345"), 3), QStringLiteral("345")},
        {g.strAlinNumeroDer(QStringLiteral("+7"), 3), QStringLiteral("+07")},
        {g.strAlinNumeroDer(QStringLiteral("+7"), 3, e), QStringLiteral("+7")},
        {g.strAlinNumeroDer(QStringLiteral("-12"), -4), QStringLiteral("-12")},
        {g.strAlinNumeroDer(QStringLiteral("12"), 0), QString()},
        {g.strAlinNumeroDer(QStringLiteral("1234"), 3), QStringLiteral("234")},
        {g.strAlinNumeroIzq(QStringLiteral("7"), 3), QStringLiteral("700")},
        {g.strAlinNumeroIzq(QStringLiteral("-12"), 5), QStringLiteral("-1200")},
        {g.strAlinNumeroIzq(QStringLiteral("12345"), 3), QStringLiteral("123")},
        {g.strAlinNumeroIzq(QStringLiteral("7"), 3, QStringLiteral("*#")), QStringLiteral("7**")},
        {g.strAlinCadenaDer(QStringLiteral("abc"), 2), QStringLiteral("bc")},
        {g.strAlinCadenaIzq(QStringLiteral("abc"), 2), QStringLiteral("ab")},
        {g.strAlinCadenaIzq(QStringLiteral("ab"), 4), QStringLiteral("ab  ")},
        {g.strAlinCadenaDer(QStringLiteral("ab"), 4, QStringLiteral("0")), QStringLiteral("00ab")},
        {g.strAlinCadenaCen(QStringLiteral("ab"), 5, QStringLiteral("*")), QStringLiteral("*ab**")},
        {g.strAlinCadenaCen(QStringLiteral("ab"), 3, QStringLiteral("*")), QStringLiteral("*ab")},
        {g.strAlinCadenaCen(QStringLiteral("ab"), 7, QStringLiteral("*")), QStringLiteral("***ab**")},
        {g.strAlinCadenaCen(QStringLiteral("ab"), 9, QStringLiteral("*")), QStringLiteral("***ab****")},
        {g.strAlinCadenaCen(QStringLiteral("abcd"), 2), QStringLiteral("ab")},
        {g.strAlinCadenaCen(QStringLiteral("ab"), 5, e), QStringLiteral("ab")},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtenido, c.esperado);
}

TEST(General, RoundingAndLimits) {
    const General& g = General::global();
    EXPECT_DOUBLE_EQ(g.dblMax(2, 2), 2);
    EXPECT_DOUBLE_EQ(g.dblMax(1, 3), 3);
    EXPECT_DOUBLE_EQ(g.dblMin(3, 1), 1);
    // Equal values answer the first: +0 and -0 tell them apart.
    EXPECT_FALSE(std::signbit(g.dblMax(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(g.dblMin(0.0, -0.0)));
    // A negative count of decimals rounds to the left of the point: 1250 / 100 is 12.5, which goes
    // up to 13 hundreds. Truncating with the same count is expected to leave 1250 alone.
    EXPECT_DOUBLE_EQ(g.dblRound(1250, -2), 1300);
    EXPECT_DOUBLE_EQ(g.dblTruncar(1250, -2), 1250);
    EXPECT_DOUBLE_EQ(g.dblRound(2.345), 2);
    EXPECT_DOUBLE_EQ(g.dblRound(2.5), 3);
    // Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2, as the floor of x + 0.5
    // does.
    EXPECT_DOUBLE_EQ(g.dblRound(-2.5), -2);
    EXPECT_DOUBLE_EQ(g.dblRound(-2.6), -3);
    EXPECT_DOUBLE_EQ(g.dblRound(1.005, 2), 1) << "binary floating point, no decimal correction";
    EXPECT_DOUBLE_EQ(g.dblRound(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(g.dblTruncar(2.567, 2), 2.56);
    // Truncating goes down to the next lower step, not towards zero, so -2.561 becomes -2.57.
    EXPECT_DOUBLE_EQ(g.dblTruncar(-2.561, 2), -2.57);
    auto cur = [](const char* t) { return *plat::Amount::parse(QString::fromLatin1(t)); };
    EXPECT_EQ(g.curRound(cur("2.5")), cur("3"));
    EXPECT_EQ(g.curRound(cur("-2.5")), cur("-2"));
    // An Amount holds exact decimals, so 1.005 does reach 1.01 here, where the double above fell
    // short and gave 1.
    EXPECT_EQ(g.curRound(cur("1.005"), 2), cur("1.01"));
    EXPECT_EQ(g.curRound(cur("1250"), -2), cur("1300"));
    EXPECT_EQ(g.curRound(cur("7"), 2), cur("7"));
    EXPECT_EQ(g.curRound(cur("1250.5"), -5), cur("0")) << "a scale below the four decimals";
    // Both limits belong to the range. Limits in reverse order are not swapped, so nothing lies
    // between 3 and 1.
    EXPECT_TRUE(g.booBetween(1, 1, 3));
    EXPECT_TRUE(g.booBetween(3, 1, 3));
    EXPECT_FALSE(g.booBetween(4, 1, 3));
    EXPECT_FALSE(g.booBetween(2, 3, 1));
}

TEST(General, Splitting) {
    struct Caso {
        const char16_t *linea, *separador;
        QStringList piezas;
    };
    // Empty pieces at the start and in the middle are kept, but a separator at the very end opens
    // no further piece: "a,b," gives two. Blanks stay in the pieces, the separator is matched by
    // case, and an empty separator returns the line whole.
    const Caso casos[] = {
        {u"a,b", u",", {QStringLiteral("a"), QStringLiteral("b")}},
        {u"a,,b", u",", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {u",a", u",", {QString(), QStringLiteral("a")}},
        {u"a,b,", u",", {QStringLiteral("a"), QStringLiteral("b")}},
        {u"1,,3,", u",", {QStringLiteral("1"), QString(), QStringLiteral("3")}},
        {u" a ;; b", u";;", {QStringLiteral(" a "), QStringLiteral(" b")}},
        {u"aXbxc", u"x", {QStringLiteral("aXb"), QStringLiteral("c")}},
        {u"abc", u"", {QStringLiteral("abc")}},
    };
    for (const auto& c : casos) {
        // The old entry shows that the array is replaced and not added to.
        QStringList destino{QStringLiteral("viejo")};
        EXPECT_EQ(fb::intTrocear(QString::fromUtf16(c.linea), QString::fromUtf16(c.separador), destino),
                  c.piezas.size());
        EXPECT_EQ(destino, c.piezas);
    }
    QStringList destino{QStringLiteral("viejo")};
    // The answer is 0 although the array then holds one empty piece, so here the answer is not the
    // size of the array.
    EXPECT_EQ(fb::intTrocear(QString(), QStringLiteral(","), destino), 0);
    EXPECT_EQ(destino, QStringList{QString()});
    destino = QStringList{QStringLiteral("viejo")};
    // This 0 comes with an untouched array, while the empty line above gave 0 and rewrote it. The
    // number alone does not tell the two apart.
    EXPECT_EQ(fb::intTrocear(QString(40000, QLatin1Char(',')), QStringLiteral(","), destino), 0);
    EXPECT_EQ(destino, QStringList{QStringLiteral("viejo")}) << "too long a line leaves the array";
}

TEST(General, IniFiles) {
    tessal_test::TempFolder dir;
    const General& g = General::global();
    const QString f = dir.file(QStringLiteral("prueba.ini"));
    // The file does not exist yet, and reading it gives the default, not an error.
    EXPECT_EQ(g.INI_strLeerString(f, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")),
              QStringLiteral("def"));
    EXPECT_EQ(g.INI_intEscribirString(f, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("uno")), 1);
    EXPECT_EQ(g.INI_intEscribirString(f, QStringLiteral("S"), QStringLiteral("Largo"), QString(300, u'x')),
              1);
    // Section and key are found whatever their case: s and k reach S and K.
    EXPECT_EQ(g.INI_strLeerString(f, QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("def")),
              QStringLiteral("uno"));
    // A read returns no more than 254 characters, so the end of the 300 written is cut off.
    EXPECT_EQ(g.INI_strLeerString(f, QStringLiteral("S"), QStringLiteral("Largo"), QString()).size(), 254);
    EXPECT_EQ(g.INI_strLeerString(f, QStringLiteral("S"), QStringLiteral("Otra"), QStringLiteral("def")),
              QStringLiteral("def"));
    QStringList entradas;
    EXPECT_EQ(g.INI_intLeerSeccion(f, QStringLiteral("S"), entradas), 2);
    // Reading a section gives the names of its keys, without their values.
    EXPECT_EQ(entradas, (QStringList{QStringLiteral("K"), QStringLiteral("Largo")}));
    EXPECT_EQ(g.INI_intLeerSeccion(f, QStringLiteral("Nada"), entradas), 0);
    EXPECT_EQ(g.INI_intLeerSeccion(dir.file(QStringLiteral("no.ini")), QStringLiteral("S"), entradas), 0);
    // Missing folders are not created: the write answers 0, against 1 for success.
    EXPECT_EQ(g.INI_intEscribirString(dir.file(QStringLiteral("no/existe/x.ini")), QStringLiteral("S"),
                                      QStringLiteral("K"), QStringLiteral("v")),
              0);

    // A bare name is a file of the Windows folder.
    tessal_test::TempFolder windows;
    // This setting belongs to the whole process. The last line of the test clears it, or later
    // tests would work with this test's folder.
    plat::paths::setWindowsFolder(windows.path());
    EXPECT_EQ(g.INI_intEscribirString(QStringLiteral("OZKPRUEBA.INI"), QStringLiteral("S"),
                                      QStringLiteral("K"), QStringLiteral("v")),
              1);
    EXPECT_TRUE(QFile::exists(windows.file(QStringLiteral("OZKPRUEBA.INI"))));
    EXPECT_EQ(g.strGetWindowsDirectory(), windows.path());
    EXPECT_TRUE(g.strGetSystemDirectory().startsWith(windows.path()));
    plat::paths::setWindowsFolder(QString());
}

TEST(General, Collections) {
    const General& g = General::global();
    auto col = plat::newCollection<QString>();
    col->add(QStringLiteral("a"), QStringLiteral("A"));
    col->add(QStringLiteral("b"));
    col->add(QStringLiteral("c"), QStringLiteral("C"));
    // The second reference keeps the collection alive after col becomes null, so the test can
    // still look inside it.
    auto same = col;
    EXPECT_EQ(g.lngBorrarColeccion(col), 3);
    EXPECT_EQ(col, nullptr);
    EXPECT_EQ(same->count(), 0) << "emptied before it was released";
    EXPECT_EQ(g.lngBorrarColeccion(col), 0);
    same->add(QStringLiteral("x"));
    // This call empties the collection but keeps the reference, while lngBorrarColeccion also sets
    // it to null. Both answer how many entries were there.
    EXPECT_EQ(g.lngClearColeccion(same), 1);
    EXPECT_NE(same, nullptr);
    EXPECT_EQ(same->count(), 0);
}

TEST(General, CodePagesAndComputerName) {
    const General& g = General::global();
    // "ñ" is byte 0xA4 in code page 850, which Windows-1252 reads as "¤".
    const QString oem = plat::decode(QByteArray("Espa\xA4"
                                                "a"),
                                     plat::CodePage::Windows1252);
    EXPECT_EQ(g.strOemToAnsi(oem), QStringLiteral("Espa\u00F1a"));
    EXPECT_EQ(g.strAnsiToOem(QStringLiteral("Espa\u00F1a")), oem);
    EXPECT_EQ(g.strOemToAnsi(QStringLiteral("abc")).size(), 3);
    EXPECT_FALSE(g.strGetComputerName().isEmpty());
    g.Parar(-1);  // returns at once
}

namespace {
// The state letter of a process in /proc, or 0 when it is gone.
char estadoProceso(pid_t pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray t = f.readAll();
    // The program name stands in parentheses and may hold a ")" itself, so the search runs from
    // the end. The state letter follows after one blank, hence end + 2.
    const qsizetype end = t.lastIndexOf(')');
    return end >= 0 && end + 2 < t.size() ? t[end + 2] : 0;
}
}  // namespace

// A process is found while it exists and has not ended; one that has ended is
// not found, even before its parent has reaped it.
TEST(General, AProcessIsFoundWhileItRuns) {
    const General& g = General::global();
    const auto propio = static_cast<int32_t>(QCoreApplication::applicationPid());
    EXPECT_EQ(g.lngGetWinHandle(propio), propio);
    EXPECT_TRUE(g.booIsAppRunning(propio));

    // Spawned, not forked from this threaded process; and a child of this
    // process, so that it stays unreaped until the test reaps it.
    int salida[2];
    // The pipe tells when the helper is up: its standard output is joined to salida[1], and the
    // test reads from salida[0].
    ASSERT_EQ(pipe(salida), 0);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, salida[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acciones, salida[0]);
    // posix_spawn takes pointers to text that may be changed, so the arguments are arrays and not
    // literals.
    char programa[] = RETENEDOR, modo[] = "espera";
    char* argumentos[] = {programa, modo, nullptr};
    pid_t hijo = -1;
    ASSERT_EQ(posix_spawn(&hijo, programa, &acciones, nullptr, argumentos, environ), 0);
    posix_spawn_file_actions_destroy(&acciones);
    ::close(salida[1]);
    // The test has closed its own write end above, so if the helper dies early the read returns 0
    // bytes and does not block for ever. listo then keeps this 0 and the check below fails.
    char listo = 0;
    EXPECT_EQ(::read(salida[0], &listo, 1), 1);
    ::close(salida[0]);
    EXPECT_EQ(listo, '1') << "the helper did not start";
    EXPECT_EQ(g.lngGetWinHandle(hijo), hijo);
    EXPECT_TRUE(g.booIsAppRunning(hijo));
    ::kill(hijo, SIGKILL);
    // Waits for its end and leaves it unreaped.
    siginfo_t fin{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(hijo), &fin, WEXITED | WNOWAIT), 0);
    // Z marks a zombie: it has ended but keeps its process number until it is reaped. Asking only
    // whether the number exists would still report it as running.
    ASSERT_EQ(estadoProceso(hijo), 'Z');
    EXPECT_EQ(g.lngGetWinHandle(hijo), 0) << "ended, not yet reaped";
    EXPECT_FALSE(g.booIsAppRunning(hijo));
    int status = 0;
    // Reaping frees the number, so the checks that follow cover a process that is gone altogether,
    // and no zombie outlives the test.
    ASSERT_EQ(waitpid(hijo, &status, 0), hijo);
    EXPECT_EQ(g.lngGetWinHandle(hijo), 0);
    EXPECT_FALSE(g.booIsAppRunning(hijo));

    // To system calls such as kill, 0 and negative numbers mean groups of processes, so these must
    // never pass for a single running one. INT32_MAX is above any number Linux gives out.
    for (int32_t sinProceso : {0, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(g.lngGetWinHandle(sinProceso), 0) << sinProceso;
        EXPECT_FALSE(g.booIsAppRunning(sinProceso)) << sinProceso;
    }
}

TEST(General, Replacing) {
    // veces limits the replacements: 0 makes none and -1 sets no limit. With caso false the search
    // ignores case.
    struct Caso {
        const char16_t *donde, *origen, *destino;
        bool caso;
        int16_t veces;
        const char16_t* esperado;
    };
    // Text produced by a replacement is searched again: turning two blanks into one shrinks the
    // run of five down to a single blank, and "ab" with a limit of 2 goes to "aab" and then
    // "aaab". Without a limit, a replacement that holds the searched text must still touch each
    // original match just once, so X to XX gives aXXbXXc and not an endless loop.
    const Caso casos[] = {
        {u"aXbXc", u"X", u"-", true, 1, u"a-bXc"},
        {u"aXbXc", u"X", u"-", true, -1, u"a-b-c"},
        {u"aXbXc", u"x", u"-", false, 1, u"a-bXc"},
        {u"aXbXc", u"x", u"-", true, 1, u"aXbXc"},
        {u"aXbXc", u"X", u"-", true, 0, u"aXbXc"},
        {u"aXbXcX", u"X", u"-", true, 2, u"a-b-cX"},
        {u"a     b  c", u"  ", u" ", true, -1, u"a b c"},
        {u"", u"X", u"-", true, 1, u""},
        {u"abc", u"", u"-", true, 1, u"abc"},
        {u"aXbXc", u"X", u"", true, -1, u"abc"},
        // Replacements that hold the searched text end.
        {u"aXbXc", u"X", u"XX", true, -1, u"aXXbXXc"},
        {u"aXbXc", u"x", u"[X]", false, -1, u"a[X]b[X]c"},
        {u"ab", u"a", u"aa", true, 2, u"aaab"},
    };
    for (const auto& c : casos) {
        // Adds the input text to a failure message, since the rows share one check and would look
        // alike.
        SCOPED_TRACE(QString::fromUtf16(c.donde).toStdString());
        EXPECT_EQ(fb::strSustituirString(QString::fromUtf16(c.donde), QString::fromUtf16(c.origen),
                                         QString::fromUtf16(c.destino), c.caso, c.veces),
                  QString::fromUtf16(c.esperado));
    }
    // More rounds than its 16-bit count holds is an error for the caller.
    EXPECT_THROW(fb::strSustituirString(QString(32767, QLatin1Char('a')), QStringLiteral("a"),
                                        QStringLiteral("b"), true, -1),
                 plat::Error);
}
