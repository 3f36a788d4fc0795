#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "declarants/Emblema.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

namespace {

QByteArray dibujo(const char* color, int ancho) {
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='") + QByteArray::number(ancho) +
           "' height='100'><rect width='100%' height='100%' fill='" + color + "'/></svg>";
}

}  // namespace

// Drawn once for the windows that show it, the emblem is still the file's:
// a file changed on the disk is drawn again.
TEST(Emblema, EachWindowShowsTheDrawingAsTheFileHoldsIt) {
    tessal_test::TempFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.file(u"_WMF"_qs)));
    const QString antes = plat::paths::programFolder();
    plat::paths::setProgramFolder(dir.path());
    QWidget padre;
    auto centro = [&] {
        const QImage i = declarants::CrearEmblema(&padre, 0, 0, 390, 570)->pixmap().toImage();
        return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
    };
    dir.write(u"_WMF/EMBLEMA.svg"_qs, dibujo("red", 60));
    EXPECT_EQ(centro(), QColor(Qt::red));
    EXPECT_EQ(centro(), QColor(Qt::red));
    dir.write(u"_WMF/EMBLEMA.svg"_qs, dibujo("blue", 61));
    EXPECT_EQ(centro(), QColor(Qt::blue));
    plat::paths::setProgramFolder(antes);
}
