#include <gtest/gtest.h>

#include <QDir>

#include "catalogues/clsGestorAyuda.h"
#include "platform/Messages.h"
#include "support/TestSupport.h"

using catalogues::clsGestorAyuda;

TEST(Ayuda, OpensThePageAtItsBookmarkAndReportsShellCodes) {
    plat::ScopedRecordingMessages boxes;
    tessal_test::TempFolder dir;
    QDir(dir.path()).mkpath(u"_html"_qs);
    dir.write(u"_html/Normativa_C.HTML"_qs, "<html></html>");
    QList<QUrl> abiertas;
    bool asociado = true;
    clsGestorAyuda::setAbridor([&](const QUrl& u) {
        abiertas << u;
        return asociado;
    });
    clsGestorAyuda ayuda;
    ayuda.strRuta = dir.path() + u"\\_html"_qs;
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs);
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs, u"art 3"_qs);
    ayuda.MostrarAyuda(u"Normativa"_qs, u"C"_qs, u"   "_qs);
    ASSERT_EQ(abiertas.size(), 3);
    EXPECT_EQ(abiertas[0].toLocalFile(), dir.file(u"_html/Normativa_C.HTML"_qs));
    EXPECT_EQ(abiertas[1].fragment(), u"art 3"_qs);
    EXPECT_FALSE(abiertas[2].hasFragment());
    EXPECT_TRUE(boxes->shown.empty());

    struct Case {
        QString ruta, pagina;
        bool asociado;
        const char* texto;
    } cases[] = {{dir.path() + u"/_html"_qs, u"Normativa"_qs, false, "No association for file extension"},
                 {dir.path() + u"/_html"_qs, u"Otra"_qs, true, "File not found"},
                 {dir.path() + u"/nada"_qs, u"Normativa"_qs, true, "Path not found"}};
    for (const auto& c : cases) {
        boxes->clear();
        asociado = c.asociado;
        ayuda.Ayuda(c.ruta, c.pagina, u"C"_qs, u"x"_qs);
        ASSERT_EQ(boxes->shown.size(), 1u) << c.texto;
        EXPECT_EQ(boxes->shown[0].text, QString::fromLatin1(c.texto));
        EXPECT_EQ(boxes->shown[0].style, plat::mb::OkOnly);
        EXPECT_TRUE(boxes->shown[0].title.isEmpty());
    }
    clsGestorAyuda::setAbridor(nullptr);
}
