// The run as the main window's command reaches it: the registered
// providers, the selection window and its print button.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include "declarants/Teclado.h"
#include "donors/F_DONANTE.h"
#include "donors/PresentacionCertificado.h"
#include "screens/Proveedores.h"
#include "submission/F_SELECCION.h"
#include "submission_run/Presentaciones.h"
#include "submission_run/Proveedores.h"
#include "support/TestSupport.h"

namespace submission_run_test {
namespace {

class Proveedores : public Presentaciones {
  public:
    // The three providers live outside the fixture, so whatever a test registered would still be
    // set when the next one starts in the same process. They are emptied first and the base class
    // tears down last.
    void TearDown() override {
        shell::proveedores().presentacion = nullptr;
        shell::proveedores().seleccion = nullptr;
        donors::presentacionCertificado() = nullptr;
        Presentaciones::TearDown();
    }
};

TEST_F(Proveedores, ThePrintButtonRunsTheSelectedDeclarationsAndTheListShowsThemPrinted) {
    declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs)});
    declaracion(kNifOtraAsociacion, u"CORO SAN ROQUE"_qs, {donante(nifPersona(2), u"LOPEZ RUIZ JON"_qs)});
    QStringList despues;
    const Ejecucion e = porLaVentana(u"P"_qs, {}, [&](submission::F_SELECCION* w) {
        // Reloaded after the run: the last submission of each row.
        QTreeWidget* lista = w->lstPresentacion();
        // Columns are picked by their caption, so the check doesn't depend on column positions;
        // every row adds one text for each matching column.
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            for (int c = 0; c < lista->columnCount(); ++c)
                if (lista->headerItem()->text(c).contains(u"Presentación"_qs) ||
                    lista->headerItem()->text(c).contains(u"Última"_qs))
                    despues << lista->topLevelItem(i)->text(c);
    });
    EXPECT_TRUE(e.resultado);
    EXPECT_EQ(e.modales, QStringList{u"F_IMPRESORA"_qs});
    // Two declarations go through one call, yet each must end up with its own stamp ending in
    // "|P".
    EXPECT_EQ(llamadas().size(), 1);
    EXPECT_TRUE(sello(kNifAsociacion).endsWith(u"|P"_qs));
    EXPECT_TRUE(sello(kNifOtraAsociacion).endsWith(u"|P"_qs));
    // Without this check the loop below would pass without comparing anything if no caption
    // matched.
    EXPECT_FALSE(despues.isEmpty());
    for (const QString& d : despues) EXPECT_EQ(d, u"Impresa"_qs) << despues.join(u',').toStdString();
    EXPECT_TRUE(donors::presentacionCertificado()) << "the donor windows' certificates are registered too";
    sinCajas();
}

TEST_F(Proveedores, TheDonorWindowsCertificateButtonPrintsThroughTheCertificateProgram) {
    programasReales();
    // The 12345 given here must come out in the certificate as 123,45, so the amount is entered in
    // hundredths.
    declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, {donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs, 12345)});
    // Registered before the window is activated: the certificate button is expected to be enabled
    // only because this run exists.
    submission_run::RegistrarProveedores();
    const objects::DatosObjetos d = enVentana(kNifAsociacion, 1);
    auto v = std::make_unique<donors::F_DONANTE>();
    v->strIdioma = u"C"_qs;
    v->Datos.add(d.item(u"DECLARANTE"_qs), u"DECLARANTE"_qs);
    v->Datos.add(d.item(u"DONANTE"_qs), u"DONANTE"_qs);
    declarants_test::activar(v.get());
    ASSERT_TRUE(v->cmd(2)->isEnabled()) << "the program's certificate run is registered";
    // The click opens the printer window, so it runs inside respondiendo, which reports the modal
    // windows met on the way.
    const Ejecucion e = respondiendo([&] { v->cmd(2)->click(); });
    EXPECT_EQ(e.modales, QStringList{u"F_IMPRESORA"_qs});
    EXPECT_TRUE(v->booActivo) << "the window stays open, nothing stored";
    const QStringList pdf = QDir(g.programa.ruta(u"PDF"_qs)).entryList({u"*.pdf"_qs}, QDir::Files);
    // Has to stop the test on failure, since pdf[0] is read next; the boxes and the trace file are
    // added to explain a missing PDF.
    ASSERT_EQ(pdf.size(), 1) << cajas().join(u'\n').toStdString() << traza("OZKERR.TXT").join(u'\n').toStdString();
    // The "-" makes pdftotext write to standard output, so the text comes back without another
    // file.
    const QString texto = tessal_test::runTool(u"pdftotext"_qs, {g.programa.ruta(u"PDF/"_qs + pdf[0]), u"-"_qs});
    for (const QString& esperado : {u"GARCIA PEREZ ANA"_qs, nifPersona(1), u"AMIGOS DEL MUSEO"_qs, u"123,45"_qs})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    sinCajas();
}

}  // namespace
}  // namespace submission_run_test
