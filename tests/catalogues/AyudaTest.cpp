// The help launcher: the page of the language at its bookmark, and a page
// that does not open told in the call's language, with its cause and the page.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "catalogues/clsGestorAyuda.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

using catalogues::clsGestorAyuda;

// Page opening goes through a replaceable opener, here a lambda that records the address and
// answers with asociado. The first half checks the addresses handed over, the second the code and
// the box of each kind of failure.
TEST(Ayuda, OpensThePageAtItsBookmarkAndTellsWhyAPageDoesNotOpen) {
    plat::ScopedRecordingMessages boxes;
    tessal_test::TempFolder dir;
    QDir(dir.path()).mkpath(u"_html"_qs);
    dir.write(u"_html/Normativa_C.HTML"_qs, "<html></html>");
    dir.write(u"_html/Normativa_E.HTML"_qs, "<html></html>");
    QList<QUrl> abiertas;
    bool asociado = true;
    // The opener is static, so it serves every clsGestorAyuda, and it refers to this test's local
    // variables.
    clsGestorAyuda::setAbridor([&](const QUrl& u) {
        abiertas << u;
        return asociado;
    });
    clsGestorAyuda ayuda;
    // The folder is given with a backslash on purpose: the address must still come out as the real
    // path with forward slashes.
    ayuda.strRuta = dir.path() + u"\\_html"_qs;
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs);
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs, u"art 3"_qs);
    // A bookmark of blanks counts as none, so the address carries no fragment.
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs, u"   "_qs);
    ASSERT_EQ(abiertas.size(), 3);
    EXPECT_EQ(abiertas[0].toLocalFile(), dir.file(u"_html/Normativa_C.HTML"_qs));
    EXPECT_EQ(abiertas[1].fragment(), u"art 3"_qs);
    EXPECT_FALSE(abiertas[2].hasFragment());
    EXPECT_TRUE(boxes->shown.empty());

    const QString pagina = dir.file(u"_html/Normativa_%1.HTML"_qs);
    // The first three fields are the arguments of the call, asociado is the opener's answer, and
    // codigo and texto are what must come back. Code 31 goes with a page that exists but that the
    // opener turns down, 2 with a missing page and 3 with a missing folder. In the last two the
    // opener would accept, so the failure can only come from looking at the disk.
    struct Case {
        QString ruta, pagina, idioma;
        bool asociado;
        int codigo;
        QString texto;
    } cases[] = {
        {dir.path() + u"/_html"_qs, u"Normativa"_qs, u"C"_qs, false, 31,
         u"No se puede abrir la página de ayuda '%1': no hay ningún programa instalado que abra páginas web."_qs.arg(
             pagina.arg(u"C"_qs))},
        {dir.path() + u"/_html"_qs, u"Normativa"_qs, u"E"_qs, false, 31,
         u"Ezin da '%1' laguntza-orria ireki: ez dago web-orriak irekitzen dituen programarik instalatuta."_qs.arg(
             pagina.arg(u"E"_qs))},
        {dir.path() + u"/_html"_qs, u"Otra"_qs, u"C"_qs, true, 2,
         u"No se encuentra la página de ayuda '%1'."_qs.arg(dir.file(u"_html/Otra_C.HTML"_qs))},
        {dir.path() + u"/_html"_qs, u"Otra"_qs, u"E"_qs, true, 2,
         u"Ez da aurkitu '%1' laguntza-orria."_qs.arg(dir.file(u"_html/Otra_E.HTML"_qs))},
        {dir.path() + u"/nada"_qs, u"Normativa"_qs, u"C"_qs, true, 3,
         u"No existe la carpeta de la ayuda '%1'."_qs.arg(dir.file(u"nada"_qs))},
        {dir.path() + u"/nada"_qs, u"Normativa"_qs, u"E"_qs, true, 3,
         u"Ez da aurkitu '%1' laguntzaren karpeta."_qs.arg(dir.file(u"nada"_qs))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texto.toStdString());
        boxes->clear();
        asociado = c.asociado;
        // The folder is passed in the call, whatever strRuta holds. The bookmark "x" must not
        // appear in the message, which names the page alone.
        ayuda.Ayuda(c.ruta, c.pagina, c.idioma, u"x"_qs);
        EXPECT_EQ(ayuda.lngUltimoResultado(), c.codigo);
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].text, c.texto);
        EXPECT_EQ(boxes->shown[0].style, plat::mb::OkOnly);
        EXPECT_TRUE(boxes->shown[0].title.isEmpty());
    }
    // Taken off because its captured variables end with this test. The next test needs the
    // desktop's own opener back.
    clsGestorAyuda::setAbridor(nullptr);
}

// The desktop's opener: the page it is given, a failure it ends with at once
// (no program for web pages) told as such, and one still at work after a
// moment (a browser it waits on) taken for the page shown.
TEST(Ayuda, TheDesktopsOpenerFailingAtOnceIsNoPageShown) {
    // No opener is set here, so the launcher runs the xdg-open it finds through PATH: a small
    // script that notes its argument and then ends as the case says.
    plat::ScopedRecordingMessages boxes;
    tessal_test::TempFolder dir;
    // The space in the folder name checks that the page reaches the opener whole, as a single
    // argument.
    QDir(dir.path()).mkpath(u"Tessal 2004/_html"_qs);
    dir.write(u"Tessal 2004/_html/Normativa_E.HTML"_qs, "<html></html>");
    const QString bin = dir.file(u"bin"_qs), recibido = dir.file(u"recibido.txt"_qs);
    QDir().mkpath(bin);
    const QByteArray antes = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + antes);
    const struct {
        const char* como;
        const char* fin;  // how the stand-in opener ends
        bool abierta;
    } casos[] = {{"no program for web pages", "exit 3", false},
                 {"opened by the desktop", "exit 0", true},
                 {"a browser it waits on", "sleep 5", true}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.como);
        boxes->clear();
        // Without this, the address noted by the previous case could pass for this one's.
        QFile::remove(recibido);
        const QString guion = bin + u"/xdg-open"_qs;
        QFile::remove(guion);
        // The argument is written before the ending runs, so it can be read even while the script
        // is still sleeping.
        dir.write(u"bin/xdg-open"_qs, "#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(recibido) + "'\n" +
                                          QByteArray(k.fin) + "\n");
        // Without the execute permission the script could not be run as a command.
        QFile::setPermissions(guion, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        clsGestorAyuda ayuda;
        ayuda.strRuta = dir.path() + u"/Tessal 2004/_html"_qs;
        QElapsedTimer reloj;
        reloj.start();
        ayuda.MostrarAyuda(u"Normativa"_qs, u"E"_qs);
        // The script of the last case sleeps for 5 seconds, so a launcher that waited for its end
        // would go past this limit.
        EXPECT_LT(reloj.elapsed(), 3000);
        // Results above 32 mean the page was shown; the failure codes 2, 3 and 31 of the test
        // above all lie below. "exit 3" must therefore give a low result and one box, the other
        // two endings a high one and no box.
        EXPECT_EQ(ayuda.lngUltimoResultado() > 32, k.abierta);
        EXPECT_EQ(boxes->shown.size(), k.abierta ? 0u : 1u);
        // The opener receives an address, not a path. Reading it back as a QUrl undoes its
        // encoding, such as %20 for the space.
        EXPECT_EQ(QUrl(QString::fromUtf8(tessal_test::readAll(recibido))).toLocalFile(),
                  dir.file(u"Tessal 2004/_html/Normativa_E.HTML"_qs));
    }
    qputenv("PATH", antes);
}

// What the set-up installs (tools/install-deps.sh) opens the help page: the
// desktop's opener, and a program that the system gives web pages to.
TEST(Ayuda, TheSetUpInstallsWhatOpensThePage) {
    // Follows the chain a real opening takes: the default entry for text/html, the file of that
    // entry, and the program it starts. Each link is asserted because the next one needs its
    // value.
    ASSERT_TRUE(tessal_test::toolInstalled(u"xdg-open"_qs));
    ASSERT_TRUE(tessal_test::toolInstalled(u"xdg-mime"_qs));
    QProcess consulta;
    consulta.start(u"xdg-mime"_qs, {u"query"_qs, u"default"_qs, u"text/html"_qs});
    ASSERT_TRUE(consulta.waitForFinished(10000));
    // The answer is the name of a desktop entry ending in a line break, which would spoil the
    // search below.
    const QString escritorio = QString::fromUtf8(consulta.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(escritorio.isEmpty()) << "no program takes web pages";
    const QString fichero =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, escritorio, QStandardPaths::LocateFile);
    ASSERT_FALSE(fichero.isEmpty()) << escritorio.toStdString();
    QString programa;
    for (const QString& l : QString::fromUtf8(tessal_test::readAll(fichero)).split(u'\n'))
        if (l.startsWith(u"Exec="_qs)) {
            // "Exec=visor %u" gives "visor": mid(5) drops "Exec=" and section keeps what comes
            // before the first space. The search stops at the first such line, since an entry may
            // have others further down for its extra actions.
            programa = l.mid(5).section(u' ', 0, 0);
            break;
        }
    EXPECT_TRUE(tessal_test::toolInstalled(programa)) << fichero.toStdString();
}
