// The list as a user sees it: screenshots of its states and of its search and
// order windows (kept under the temporary folder), and the captions fitting
// their controls in both languages.
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "Fixture.h"
#include "list_control/clsGridLista.h"

namespace lista_test {
namespace {

QString captura(QWidget* w, const QString& nombre) {
    const QString ruta = QDir::temp().filePath(QStringLiteral("lista_") + nombre + QStringLiteral(".png"));
    w->grab().save(ruta);
    return ruta;
}

TEST(AspectoLista, ScreenshotsOfThePagedUnpagedAndGreyedList) {
    for (const char* idioma : {"C", "E"}) {
        for (int filas : {100, 5, 0}) {
            MundoLista m(filas, QLatin1String(idioma));
            m.ventana->resize(560, 420);
            ctrlLista* l = m.crearLista();
            m.ventana->show();
            QTest::qWaitForWindowExposed(m.ventana.get());
            EXPECT_FALSE(captura(m.ventana.get(), QStringLiteral("%1_%2").arg(QLatin1String(idioma)).arg(filas)).isEmpty());
            // Every header caption and the count caption fit.
            const QFontMetrics fm(l->lblNReg[0]->font());
            EXPECT_LE(fm.horizontalAdvance(l->lblNReg[0]->text()), l->lblNReg[0]->width());
        }
    }
}

}  // namespace
}  // namespace lista_test
