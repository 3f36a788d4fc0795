// The screen manager's windows as a user sees them, in both languages, with
// realistic content: captions fit, the pick list shows its rows, and a
// screenshot of each is kept.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "Ventana.h"
#include "screens/F_INICIO.h"
#include "screens/F_LISTA.h"
#include "screens/clsFlexGrid.h"
#include "support/Look.h"

namespace screens_test {
namespace {

const char* const kProvincias[][3] = {
    {"01", "ARABA/ÁLAVA", "ARABA"},
    {"02", "ALBACETE", "ALBACETE"},
    {"03", "ALICANTE/ALACANT", "ALACANT"},
    {"04", "ALMERÍA", "ALMERIA"},
    {"05", "ÁVILA", "AVILA"},
    {"06", "BADAJOZ", "BADAJOZ"},
    {"07", "ILLES BALEARS", "BALEARAK"},
    {"08", "BARCELONA", "BARTZELONA"},
    {"09", "BURGOS", "BURGOS"},
    {"10", "CÁCERES", "CACERES"},
    {"11", "CÁDIZ", "CADIZ"},
    {"12", "CASTELLÓN/CASTELLÓ", "CASTELLO"},
    {"13", "CIUDAD REAL", "CIUDAD REAL"},
    {"14", "CÓRDOBA", "KORDOBA"},
    {"15", "A CORUÑA", "A CORUÑA"},
    {"16", "CUENCA", "CUENCA"},
    {"17", "GIRONA", "GIRONA"},
    {"18", "GRANADA", "GRANADA"},
    {"19", "GUADALAJARA", "GUADALAJARA"},
    {"20", "GIPUZKOA", "GIPUZKOA"},
};

class Aspecto : public ConMensajes {
  protected:
    void SetUp() override {
        for (const auto& p : kProvincias)
            lista.add({QString::fromLatin1(p[0]), QString::fromUtf8(p[1]), QString::fromUtf8(p[2])},
                      QStringLiteral("K_") + QString::fromLatin1(p[0]));
    }
    storage::ListaDescripciones lista;
    screens::clsGestorPantallas gestor;
};

TEST_F(Aspecto, PickListInBothLanguages) {
    for (const QString idioma : {u"C"_qs, u"E"_qs}) {
        int filasVistas = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<screens::F_LISTA*>(w); f && f->isVisible()) {
                    tessal_test::expectCaptionsFit(f, idioma);
                    tessal_test::saveScreenshot(f, u"F_LISTA_descripciones_"_qs + idioma);
                    for (int r = 1; r < f->grdLista->Rows(); ++r) filasVistas += f->grdLista->RowIsVisible(r);
                    f->reject();
                }
        });
        QString codigo, descripcion;
        gestor.booDesplegarListaDescripciones(lista, idioma, codigo, descripcion, u"Provincias"_qs, 0, 0,
                                              true);
        // The designed grid holds eleven rows of the designed font.
        EXPECT_GE(filasVistas, 11) << idioma.toStdString();
    }
    sinCajas();
}

TEST_F(Aspecto, StartUpWindow) {
    std::unique_ptr<screens::F_INICIO> f;
    gestor.ObtenerPantallaInicio(f);
    ASSERT_TRUE(f);
    // As the main program sets it up; the longest of its step messages.
    f->strAplicacion = S("IRPF - Declaración Informativa de Donaciones\r\n\r\nModelo 182\r\n");
    f->strEjercicio = u"2004"_qs;
    f->show();
    f->setStrMensaje(u"Cargando el gestor de conexiones SQL"_qs);
    // Its screenshot, with the artwork, is kept by the main program's tests.
    tessal_test::expectCaptionsFit(f.get(), u"C"_qs);

    // The borderless window shows an edge that a light desktop sets off:
    // every side's outer pixel is dark.
    const QImage imagen = f->grab().toImage();
    const int w = imagen.width(), h = imagen.height();
    for (const QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
        EXPECT_LT(qGray(imagen.pixel(p)), 100) << p.x() << "," << p.y();
    // The message line's text, descenders included, ends above that edge.
    auto* mensaje = f->findChild<QLabel*>(u"lblMensaje"_qs);
    ASSERT_TRUE(mensaje);
    const QFontMetrics fm(mensaje->font());
    const int abajo = mensaje->mapTo(f.get(), QPoint(0, (mensaje->height() + fm.height()) / 2)).y();
    EXPECT_LE(abajo, h - 4) << "text bottom " << abajo << " in a window " << h << " high";
    f->Descargar();
    sinCajas();
}

}  // namespace
}  // namespace screens_test
