// Step 1's panels: laid out per entity in the free height, each grid
// configured from its entity's record format and filled with its accepted lines.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>

#include "dialogs/Controles.h"
#include "import/Asistente.h"
#include "screens/clsFlexGrid.h"
#include "support/ConMensajes.h"

namespace {

using dialogs::geometria;
using import_test::Asistente;

class Paneles : public tessal_test::ConMensajes {
  protected:
    // An import format "A" of a type field and `campos` more, and entities on it.
    void preparar(Asistente& a, const QStringList& campos, int entidades) {
        QStringList lineas = {u"A|  1|TIPO|TXT|1|A|S|Tipo|S|||"_qs};
        for (int i = 0; i < campos.size(); ++i) lineas << u"A|%1|%2"_qs.arg(i + 2).arg(campos[i]);
        const QString fichero = a.carpeta.write(u"F.TXT"_qs, lineas.join(u"\r\n"_qs).toLatin1() + "\r\n");
        a.gestor->colFormatosImportacion.clear();
        ASSERT_TRUE(a.gestor->booAgregarFormato(u"A"_qs, fichero, u"A"_qs, false, {}));
        a.gestor->colEntidades.clear();
        for (int i = 0; i < entidades; ++i) {
            auto e = std::make_shared<import::clsEntidad>();
            e->strNombre = u"E%1"_qs.arg(i);
            e->strPadre = e->strNombre;
            e->strTipoRegistro = u"A"_qs;
            e->strDescripcionPlural = u"Entidades %1"_qs.arg(i);
            for (int f = 0; f < 4; ++f) e->colFrases.add(u"-"_qs);
            a.gestor->colEntidades.add(e, e->strNombre);
        }
        a.abrir();
    }
};

TEST_F(Paneles, PanelsShareTheFreeHeightOrKeepTheirDesignHeight) {
    for (const int n : {1, 2, 6}) {
        SCOPED_TRACE(n);
        Asistente a;
        preparar(a, {u"X|TXT|1||||"_qs}, n);
        auto& v = *a.ventana;
        v.CargarDatosImportar();
        const int marco = geometria(v.Fra[1]).height;
        const auto r0 = geometria(v.shaRectangulo.at(0));
        const int libre = marco - r0.top - (geometria(v.shaRectangulo.at(99)).height + 30) - 60;
        const int alto = std::max<int>(v.lngAltoRectangulo, std::lround(double(libre) / n - 30));
        EXPECT_EQ(r0.height, alto);
        EXPECT_EQ(geometria(v.GrdEntidad.at(0)).height, v.lngAltoGrid + alto - v.lngAltoRectangulo);
        for (int i = 1; i < n; ++i) {
            EXPECT_EQ(geometria(v.shaRectangulo.at(i)).top, r0.top + i * (alto + 30));
            EXPECT_EQ(geometria(v.lblEntidad.at(i)).top, geometria(v.lblEntidad.at(0)).top + i * (alto + 30));
            EXPECT_EQ(v.lblEntidad.at(i)->text(), u"Entidades %1"_qs.arg(i));
            EXPECT_EQ(v.lblCorrectos.at(i)->text(), u"0"_qs);
        }
        // "Otros" under the last panel; with one or two panels it reaches the frame's foot.
        const auto otros = geometria(v.shaRectangulo.at(99));
        EXPECT_EQ(otros.top, r0.top + n * (alto + 30));
        if (n < 6) {
            // Each panel keeps 30 twips apart and the frame 60 at its foot.
            EXPECT_NEAR(otros.top + otros.height, marco - 90, n);
        } else {
            EXPECT_GT(otros.top + otros.height, marco);
        }
        EXPECT_EQ(geometria(v.lblRechazados.at(99)).top, geometria(v.lblEntidad.at(99)).top);
        // A second layout removes the panels of the first.
        v.CargarDatosImportar();
        EXPECT_EQ(v.lblEntidad.size(), static_cast<size_t>(n == 1 ? 2 : n + 1));
        EXPECT_EQ(geometria(v.shaRectangulo.at(0)).height, alto);
    }
    sinCajas();
}

TEST_F(Paneles, ColumnsFollowTheFieldsOfTheRecordFormat) {
    Asistente a;
    QStringList campos = {u"NUMERO|NUM|2|||Importe||||"_qs,      u"TEXTO|TXT|30|||Nombre||||"_qs,
                          u"SINTITULO|TXT|5|||||||"_qs,          u"OCULTO|TXT|3|||Oculto en el visor||||OCULTO"_qs,
                          u"IMPOCULTO|TXT|3|||Oculto aquí||||IMPORTACION_OCULTO"_qs,
                          u"RELLENO|TXT|3|||Blancos||||FILLER"_qs};
    for (int i = 0; i < 110; ++i) campos << u"C%1|TXT|1|||Campo %1||||"_qs.arg(i);
    preparar(a, campos, 1);
    auto& v = *a.ventana;
    v.CargarDatosImportar();
    screens::clsFlexGrid& g = *v.GrdEntidad.at(0);
    ASSERT_EQ(g.Cols(), 100);
    const double x = QFontMetricsF(v.font()).horizontalAdvance(u'X') * dialogs::TwipsPorPixel;
    EXPECT_EQ(g.TextMatrix(0, 0), u"Tipo"_qs);
    // 2 characters: raised to 500, and further to the width of its title.
    EXPECT_GE(g.ColWidth(1), 500);
    EXPECT_GT(g.ColWidth(1) / dialogs::TwipsPorPixel,
              QFontMetricsF(g.horizontalHeader()->font()).horizontalAdvance(u"Importe"_qs));
    EXPECT_EQ(g.ColAlignment(1), 7);
    EXPECT_NEAR(g.ColWidth(2), std::lround(30 * x), dialogs::TwipsPorPixel);
    EXPECT_EQ(g.ColAlignment(2), 1);
    EXPECT_EQ(g.ColWidth(3), 0);  // no description
    EXPECT_GT(g.ColWidth(4), 0);  // hidden in the viewer only
    EXPECT_EQ(g.ColWidth(5), 0);
    EXPECT_EQ(g.ColWidth(6), 0);
    EXPECT_EQ(g.TextMatrix(0, 99), u"Campo 92"_qs);  // the fields after the 100th are cut

    // Lines are shown up to 500; more are kept and counted.
    QStringList lineas;
    const int longitud = 1 + 2 + 30 + 5 + 3 + 3 + 3 + 110;
    for (int i = 0; i < 501; ++i) lineas << (u"A%1"_qs.arg(i % 100, 2, 10, QLatin1Char('0')) + QString(longitud - 3, u'Z')).left(longitud);
    a.validar(a.datos(lineas));
    EXPECT_EQ(a.ventana->colDatos->count(), 501);
    EXPECT_EQ(a.contadores(0), (QList<int>{501, 501, 0, 0}));
    EXPECT_EQ(g.Rows(), 501);
    EXPECT_EQ(g.TextMatrix(1, 1).trimmed(), u"00"_qs);  // the blank row left by the layout is gone
    EXPECT_EQ(g.TextMatrix(2, 5), u"ZZZ"_qs);          // hidden fields keep their place
}

}  // namespace
