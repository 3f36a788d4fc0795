// The screen manager's windows as a user sees them, in both languages, with
// realistic content: captions fit, the pick list shows its rows, and a
// screenshot of each is kept.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include "Ventana.h"
#include "platform/TextFile.h"
#include "platform/jet/Jet.h"
#include "screens/F_INICIO.h"
#include "screens/F_LISTA.h"
#include "screens/clsFlexGrid.h"
#include "support/Look.h"

namespace screens_test {
namespace {

class Aspecto : public ConMensajes {
  protected:
    void SetUp() override {
        // The installed province list: long enough to scroll, with accents.
        QStringList lineas;
        ASSERT_TRUE(plat::readLines(tessal_test::stage(u"MODIMP/_PRN/PROVINCIAS.TXT"_qs), &lineas));
        for (const QString& l : lineas)
            if (const QStringList p = l.split(u'|'); p.size() == 3)
                lista.add({p[0], p[1], p[2]}, u"K_"_qs + p[0]);
        ASSERT_GE(lista.count(), 20);
    }
    storage::ListaDescripciones lista;
    screens::clsGestorPantallas gestor;
};

TEST_F(Aspecto, PickListInBothLanguages) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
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

// Where the user sees the thumb: the run of pixels down the middle of the
// bar drawn darker than the groove. Its distances from the groove's top and
// bottom ends.
std::pair<int, int> pulgarVisto(QScrollBar* b) {
    QStyleOptionSlider o;
    o.initFrom(b);
    o.orientation = b->orientation();
    o.minimum = b->minimum();
    o.maximum = b->maximum();
    o.sliderPosition = o.sliderValue = b->value();
    o.pageStep = b->pageStep();
    o.subControls = QStyle::SC_All;
    const QRect surco = b->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, b);
    const QImage imagen = b->grab().toImage();
    const int x = surco.center().x();
    int claro = 0;
    for (int y = surco.top(); y <= surco.bottom(); ++y) claro = std::max(claro, qGray(imagen.pixel(x, y)));
    int desde = -1, hasta = -1;
    for (int y = surco.top(); y <= surco.bottom(); ++y)
        if (qGray(imagen.pixel(x, y)) < claro - 20) {
            if (desde < 0) desde = y;
            hasta = y;
        }
    return {desde - surco.top(), surco.bottom() - hasta};
}

// A list a few rows longer than the window, where the thumb fills most of
// the bar, and a long one: the thumb the user sees is at the top on the first
// row and at the bottom on the last.
TEST_F(Aspecto, PickListThumbIsWhereTheRowsShownAre) {
    storage::ListaDescripciones siglas;
    {
        auto db = plat::jet::Database::open(tessal_test::sharedStage().file(u"TessalR04.mdb"_qs), false, true);
        plat::jet::Snapshot s = db->openSnapshot(u"SELECT CODIGO, TXT_CAS, TXT_EUS FROM LISTA_SIGLAS"_qs);
        for (s.moveFirst(); !s.eof(); s.moveNext())
            siglas.add({s.field(0).toText(), s.field(1).toText(), s.field(2).toText()},
                       u"K_"_qs + s.field(0).toText());
    }
    for (const auto& caso : {std::pair{&siglas, u"Tipos de vía"_qs}, std::pair{&lista, u"Provincias"_qs}}) {
        // Plain names, not a structured binding: clang 14 cannot capture one in a lambda.
        auto* l = caso.first;
        const QString titulo = caso.second;
        SCOPED_TRACE(titulo.toStdString());
        bool visto = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<screens::F_LISTA*>(w); f && f->isVisible()) {
                    visto = true;
                    QApplication::processEvents();
                    QScrollBar* b = f->grdLista->verticalScrollBar();
                    ASSERT_TRUE(b->isVisible()) << "the list is longer than the window";
                    EXPECT_EQ(b->value(), b->minimum());
                    auto [arriba, abajo] = pulgarVisto(b);
                    EXPECT_LE(arriba, 2) << "on the first row the thumb is at the top";
                    EXPECT_GT(abajo, 2);
                    tessal_test::saveScreenshot(f, u"F_LISTA_"_qs + titulo + u"_primera"_qs);
                    f->grdLista->setFocus();
                    QTest::keyClick(f->grdLista, Qt::Key_End, Qt::ControlModifier);
                    QApplication::processEvents();
                    EXPECT_EQ(b->value(), b->maximum());
                    std::tie(arriba, abajo) = pulgarVisto(b);
                    EXPECT_GT(arriba, 2);
                    EXPECT_LE(abajo, 2) << "on the last row the thumb is at the bottom";
                    tessal_test::saveScreenshot(f, u"F_LISTA_"_qs + titulo + u"_ultima"_qs);
                    f->reject();
                }
        });
        QString codigo, descripcion;
        gestor.booDesplegarListaDescripciones(*l, u"C"_qs, codigo, descripcion, titulo, 0, 0, true);
        EXPECT_TRUE(visto);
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
