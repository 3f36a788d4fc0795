// A message box as the user sees it: wide enough for its whole title, which
// the window manager draws in bold beside the window's icon and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include "platform/Messages.h"
#include "platform/QtMessageService.h"
#include "support/Look.h"

namespace {

// The width of the box the service shows, read while it is open.
int anchoDeCaja(const QString& p_strTexto, const QString& p_strTitulo, int p_intEstilo, const QString& p_strCaptura) {
    int ancho = -1;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) return;
        ancho = caja->width();
        tessal_test::saveScreenshot(caja, p_strCaptura);
        caja->reject();
    });
    plat::QtMessageService().show(p_strTexto, p_intEstilo, p_strTitulo);
    return ancho;
}

int negrita(const QString& p_strTexto) {
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(p_strTexto);
}

TEST(CajaMensaje, IsWideEnoughForItsWholeTitleBesideTheWindowButtons) {
    const struct {
        const char* texto;
        const char* titulo;
        int estilo;
    } casos[] = {
        {"Falta dato obligatorio", "Opciones de Impresión", plat::mb::Exclamation},
        {"Derrigorrezko datua falta da", "Inprimatzeko aukerak", plat::mb::Exclamation},
        {"¿Desea sustituirlo?", "Recuperar Copia de Seguridad de los datos del ejercicio", plat::mb::YesNo},
        {"Ados", "Orveldia", plat::mb::OkOnly},
    };
    int i = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        const QString titulo = QString::fromUtf8(c.titulo);
        const int ancho = anchoDeCaja(QString::fromUtf8(c.texto), titulo, c.estilo, u"CajaTitulo_"_qs + QString::number(++i));
        // Icon and four buttons of a title bar: about 100 pixels at this size.
        EXPECT_GE(ancho, negrita(titulo) + 100);
    }
    // A long text sets its own width, as before: the title adds nothing to it.
    const QString largo(120, u'x');
    EXPECT_EQ(anchoDeCaja(largo, u"Orveldia"_qs, plat::mb::OkOnly, u"CajaTitulo_texto"_qs),
              anchoDeCaja(largo, u"O"_qs, plat::mb::OkOnly, u"CajaTitulo_texto"_qs));
}

}  // namespace
