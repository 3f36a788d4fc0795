// The donor query window over the installation data, driven offscreen as a
// user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

#include "common/ctlTextBox.h"
#include "declarants/Teclado.h"
#include "platform/Ini.h"
#include "platform/printer/Printer.h"
#include "queries/Controles.h"
#include "queries/Entorno.h"
#include "queries/F_CONSULTAS.h"
#include "queries/F_ORDENAR_CONSULTA.h"
#include "queries/Proveedores.h"
#include "screens/Controles.h"
#include "screens/F_LISTA.h"
#include "screens/Proveedores.h"
#include "shell/Mdi.h"
#include "shell/Programa.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "support/Look.h"

namespace {

using namespace queries_test;
using declarants_test::escribir;
using declarants_test::irA;
using declarants_test::tieneFoco;
using queries::F_CONSULTAS;

// Every test starts from four persons, two declarants under regimes 1 and 2, and four donations,
// three of them made to the first declarant. The helpers all work on the window held in w, so
// abrir has to run before any of them.
class VentanaConsultas : public Entorno {
  protected:
    void SetUp() override {
        Entorno::SetUp();
        for (const char* p : {"('G11111111', 'AMIGOS DEL MUSEO')", "('G22222222', 'BANDA MUNICIPAL')",
                              "('12345678Z', 'GARCIA PEREZ JUAN')", "('B12345674', 'TALLERES UNIDOS SA')"})
            datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES "_qs + QString::fromLatin1(p));
        datos(u"INSERT INTO DECLARANTE (NIF, REG_FISCAL) VALUES ('G11111111', 1), ('G22222222', 2)"_qs);
        // The three donations of G11111111 differ in key, amount, in-kind mark, representative and
        // revocation, so each filter can be seen to pick some and leave others. The in-kind mark
        // is X in one row and x in another, and both count as in kind. Donation 4, of 100, belongs
        // to the other declarant: it would swell the rows and totals if the search ignored the
        // declarant.
        datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, NOMBRE_REP, PRO_DES, NATURALEZA, CLAVE, DON_DIN, "
              u"DON_ESP, REVOCACION, EJERCICIO_REV) VALUES "
              u"(1, 'G11111111', '12345678Z', 0, NULL, 'MADRID', 'F', 'A', 10, '', '', 0), "
              u"(2, 'G11111111', 'B12345674', 0, NULL, 'ORVELDA', 'J', 'B', 5.5, 'X', 'X', 2003), "
              u"(3, 'G11111111', '12345678Z', 1, 'GARCIA LOPEZ ANA', 'MADRID', 'F', 'A', 2.25, 'x', '', 0), "
              u"(4, 'G22222222', '12345678Z', 0, NULL, 'MADRID', 'F', 'A', 100, '', '', 0)"_qs);
    }
    void TearDown() override { w.reset(); }

    // Language, development flag and write database are set before Mostrar, which already runs the
    // window's set-up with them. The wait for activation matters because the typing helpers and
    // the focus checks depend on an active window. make_unique builds the new window before the
    // old one is destroyed, so tests that open a second one reset w first.
    F_CONSULTAS& abrir(const QString& idioma = u"C"_qs) {
        w = std::make_unique<F_CONSULTAS>();
        w->strIdioma = idioma;
        w->booDesarrollo = false;
        w->strBDEscritura = g.programa.ruta(u"TessalW04.mdb"_qs);
        w->Mostrar();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QApplication::processEvents();
        return *w;
    }
    common::ctlTextBox* t(int i) { return w->Txt(i); }
    // Types into the box and moves on to the name box (or to the province).
    void teclear(int i, const QString& texto) {
        escribir(t(i), texto);
        // A box cannot lose the focus to itself, so the name box hands it to the province box.
        // Leaving is part of the entry: tests read the tidied text straight afterwards, such as
        // MADRID for a typed "mad".
        irA(t(i == 2 ? 1 : 2));
    }
    // Column 1 holds the name. The rows are read from top to bottom, so a comparison with this
    // list checks the order as well as the content.
    QStringList nombres() {
        QStringList out;
        for (int i = 0; i < w->Lis()->topLevelItemCount(); ++i) out << w->Lis()->topLevelItem(i)->text(1);
        return out;
    }
    // The click returns with the list already filled. A search that finds nothing gives an empty
    // list and leaves a message box, which the test then has to account for.
    QStringList buscar() {
        w->Cmd(0)->click();
        return nombres();
    }
    // Reaches controls such as labels by array name and index. In Qt a widget inside a disabled
    // parent also reports itself as disabled, so false may come from the group around it.
    bool habilitado(const char* nombre, int indice) {
        return queries::control(w.get(), QString::fromLatin1(nombre), indice)->isEnabled();
    }

    std::unique_ptr<F_CONSULTAS> w;
};

// Donation 3 carries a representative and is listed under that name, GARCIA LOPEZ ANA, although
// its NIF is the one of GARCIA PEREZ JUAN. That gives each of the first declarant's donations a
// name of its own, enough to identify it in the list.
const QString kGarcia = QStringLiteral("GARCIA PEREZ JUAN"), kTalleres = QStringLiteral("TALLERES UNIDOS SA"),
              kMenor = QStringLiteral("GARCIA LOPEZ ANA");

TEST_F(VentanaConsultas, OpensOnTheFirstDeclarantWithEveryGroupOnAll) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(idioma);
        EXPECT_TRUE(w->booActivo);
        EXPECT_EQ(w->Cbo()->currentText(), u"AMIGOS DEL MUSEO");
        EXPECT_EQ(t(0)->Text(), u"G11111111");
        EXPECT_EQ(w->lngRegFiscal(), 1);
        for (int g = 0; g < 4; ++g) EXPECT_TRUE(w->Opt(g, 2)->isChecked()) << g;
        // Box 0 holds the NIF of the chosen declarant. The other hidden boxes carry the values of
        // the option groups: B for the second key option, for example, or N for "not revoked".
        // Empty means that the group sets no condition.
        for (int carrier : {0, 3, 8, 9, 11}) EXPECT_TRUE(t(carrier)->isHidden()) << carrier;
        for (int carrier : {3, 8, 9, 11}) EXPECT_TRUE(t(carrier)->Text().isEmpty()) << carrier;
        // Printing (1) and the sort order (4) work on a result, so both stay off until a search
        // has run.
        EXPECT_FALSE(w->Cmd(1)->isEnabled());
        EXPECT_FALSE(w->Cmd(4)->isEnabled());
        EXPECT_TRUE(w->Opt(0, 0)->isEnabled());
        EXPECT_EQ(w->Lis()->topLevelItemCount(), 0);
        EXPECT_FALSE(w->windowTitle().endsWith(u'_'));
        // The column titles come from the output rows, not the screen rows: the
        // check covers them as the window shows them, before and after a search.
        tessal_test::expectCaptionsFit(w.get(), idioma);
        buscar();
        tessal_test::expectCaptionsFit(w.get(), idioma);
        tessal_test::saveScreenshot(w.get(), u"F_CONSULTAS_"_qs + idioma);
        sinCajas();
        // Closed before the next language, so that the second round starts from a new window.
        w.reset();
    }
}

TEST_F(VentanaConsultas, ASearchListsTheDeclarantsDonationsWithTheTotalNotRevoked) {
    abrir();
    EXPECT_EQ(buscar(), (QStringList{kGarcia, kTalleres, kMenor}));
    EXPECT_EQ(w->Lis()->topLevelItem(1)->text(6), u"5,50");
    EXPECT_EQ(w->Lis()->topLevelItem(1)->text(7), u"SI");
    // 10 + 5,50 + 2,25 = 17,75. Donation 2 is revoked, so the second total is 17,75 - 5,50 =
    // 12,25.
    EXPECT_EQ(w->lblEstado()->text(), u"Número de donativos: 3    Total Importe: 17,75    Total Donativos no "
                                      u"revocados: 12,25  "_qs);
    EXPECT_TRUE(w->Cmd(1)->isEnabled());
    EXPECT_TRUE(w->Cmd(4)->isEnabled());
    // The background colour of the list tells the user whether its rows still answer to the
    // filters on screen.
    EXPECT_EQ(queries::fondoLista(w->Lis()), queries::kFondoVigente);
    sinCajas();

    // In Basque the query says EZ for a donation not revoked.
    w.reset();
    abrir(u"E"_qs);
    buscar();
    EXPECT_EQ(w->Lis()->topLevelItem(0)->text(7), u"EZ");
    EXPECT_EQ(w->lblEstado()->text(), u"Dohaintza kopurua: 3    Zenbatekoa guztira: 17,75    Ezeztatu gabeko "
                                      u"dohaintzak guztira: 12,25  "_qs);
}

TEST_F(VentanaConsultas, EveryFilterNarrowsTheDonations) {
    abrir();
    struct Caso {
        // Called inside the loop, after the filters have been cleared, and not when the table is
        // built.
        std::function<void()> elegir;
        QStringList esperados;
    };
    // In groups 1 (in kind), 2 (representative) and 3 (revoked), option 0 means yes and option 1
    // no; in group 0 option 1 is key B. Both amount limits are inclusive: from 5 keeps 10 and
    // 5,50, up to 5,5 keeps 5,50 and 2,25. A name may match in the middle, as "lopez" does, and
    // "orbelda" finds ORVELDA in spite of the b.
    const Caso casos[] = {
        {[&] { w->Opt(1, 0)->click(); }, {kTalleres, kMenor}},
        {[&] { w->Opt(1, 1)->click(); }, {kGarcia}},
        {[&] { w->Opt(3, 1)->click(); }, {kGarcia, kMenor}},
        {[&] { w->Opt(3, 0)->click(); }, {kTalleres}},
        {[&] { w->Opt(0, 1)->click(); }, {kTalleres}},
        {[&] { w->Opt(2, 0)->click(); }, {kMenor}},
        {[&] { w->Opt(2, 1)->click(); }, {kGarcia, kTalleres}},
        {[&] { teclear(2, u"garcia, perez.j"_qs); }, {kGarcia}},
        {[&] { teclear(2, u"lopez"_qs); }, {kMenor}},
        {[&] { teclear(1, u"mad"_qs); }, {kGarcia, kMenor}},
        {[&] { teclear(1, u"orbelda"_qs); }, {kTalleres}},
        {[&] { teclear(6, u"5"_qs); }, {kGarcia, kTalleres}},
        {[&] { teclear(7, u"5,5"_qs); }, {kTalleres, kMenor}},
        {[&] { teclear(12, u"2003"_qs); }, {kTalleres}},
        {[&] { teclear(10, u"j"_qs); }, {kTalleres}},
    };
    int n = 0;
    for (const Caso& caso : casos) {
        // Clearing first keeps the filters of one case from adding to those of the next.
        w->Cmd(3)->click();
        caso.elegir();
        EXPECT_EQ(buscar(), caso.esperados) << "case " << n;
        ++n;
    }
    // The boxes show what the search read: the cleaned name, the province of
    // the list, amounts with two decimals.
    w->Cmd(3)->click();
    teclear(2, u"garcia, perez.j"_qs);
    EXPECT_EQ(t(2)->Text(), u"GARCIA PEREZ J");
    teclear(1, u"mad"_qs);
    EXPECT_EQ(t(1)->Text(), u"MADRID");
    teclear(6, u"1234,5"_qs);
    EXPECT_EQ(t(6)->Text(), u"1.234,50");
    sinCajas();
}

TEST_F(VentanaConsultas, AChangeAfterASearchMarksTheListAsStale) {
    abrir();
    buscar();
    // teclear works through the focus. If the progress window kept it, the box would not be left
    // properly and the change below might go unnoticed.
    EXPECT_EQ(QApplication::activeWindow(), w.get()) << "the progress window gives the focus back";
    teclear(2, u"X"_qs);
    EXPECT_EQ(queries::fondoLista(w->Lis()), queries::kFondoCambiado);
    // The old rows remain readable, but the colour changes, the totals go blank, and printing and
    // sorting are switched off. Nothing can then be printed under filters that did not produce the
    // rows.
    EXPECT_EQ(w->Lis()->topLevelItemCount(), 3) << "the rows stay";
    EXPECT_TRUE(w->lblEstado()->text().isEmpty());
    EXPECT_FALSE(w->Cmd(1)->isEnabled());
    EXPECT_FALSE(w->Cmd(4)->isEnabled());
    EXPECT_FALSE(w->booResultadoVigente());
}

TEST_F(VentanaConsultas, TheDeclarantsRegimeDecidesWhichFiltersApply) {
    abrir();
    buscar();
    // The same declarant again changes nothing.
    w->Cbo()->setCurrentIndex(0);
    // Qt emits no signal when the index set is the current one, so the signal is sent by hand to
    // reach the window's handler with an unchanged declarant.
    emit w->Cbo()->currentIndexChanged(0);
    EXPECT_TRUE(w->Cmd(1)->isEnabled());

    // Key B is chosen while the group is still enabled, so that its carrier has a value to keep
    // once regime 2 disables the group.
    w->Opt(0, 1)->click();
    w->Cbo()->setCurrentIndex(1);
    EXPECT_EQ(t(0)->Text(), u"G22222222");
    EXPECT_EQ(w->lngRegFiscal(), 2);
    EXPECT_EQ(queries::fondoLista(w->Lis()), queries::kFondoCambiado);
    EXPECT_FALSE(w->Cmd(1)->isEnabled());
    // Regime 2 has no use for the key and revocation groups, and the revocation year and its label
    // go with them.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(w->Opt(0, i)->isEnabled());
        EXPECT_FALSE(w->Opt(3, i)->isEnabled());
    }
    EXPECT_FALSE(t(12)->isEnabled());
    EXPECT_FALSE(habilitado("lbl", 8));
    EXPECT_EQ(t(3)->Text(), u"B") << "a disabled group's carrier keeps its value";
    // Regime 2: the amount range only for gifts in kind.
    w->Opt(1, 1)->click();
    EXPECT_FALSE(t(6)->isEnabled());
    EXPECT_FALSE(habilitado("lbl", 3));
    w->Opt(1, 0)->click();
    EXPECT_TRUE(t(6)->isEnabled());
    EXPECT_TRUE(t(7)->isEnabled());
    // Back on regime 1, revocation "No" switches the year off.
    w->Cbo()->setCurrentIndex(0);
    w->Opt(3, 1)->click();
    EXPECT_FALSE(t(12)->isEnabled());
    w->Opt(3, 0)->click();
    EXPECT_TRUE(t(12)->isEnabled());
    sinCajas();
}

TEST_F(VentanaConsultas, AClickOnTheOptionAlreadySelectedRunsItsEnablingStep) {
    // After another declarant is chosen, what its regime switched is put
    // right by a click on the option that was selected all along.
    abrir();
    ASSERT_TRUE(w->Opt(1, 2)->isChecked());
    w->Cbo()->setCurrentIndex(1);
    ASSERT_EQ(w->lngRegFiscal(), 2);
    ASSERT_TRUE(t(6)->isEnabled()) << "the declarant choice leaves the amount range alone";
    // A click on a radio button that is already checked emits clicked but not toggled, so the
    // enabling step has to hang on the click itself.
    w->Opt(1, 2)->click();
    EXPECT_FALSE(t(6)->isEnabled());
    EXPECT_FALSE(t(7)->isEnabled());
    EXPECT_FALSE(habilitado("lbl", 3));

    w->Cbo()->setCurrentIndex(0);
    ASSERT_EQ(w->lngRegFiscal(), 1);
    w->Opt(3, 1)->click();
    EXPECT_FALSE(t(12)->isEnabled());
    // Going to regime 2 and back enables the year by regime alone, although "No" is still
    // selected. The second click on "No" brings the two into line again.
    w->Cbo()->setCurrentIndex(1);
    w->Cbo()->setCurrentIndex(0);
    ASSERT_TRUE(t(12)->isEnabled()) << "the regime switches the year on again";
    w->Opt(3, 1)->click();
    EXPECT_FALSE(t(12)->isEnabled());
    EXPECT_FALSE(habilitado("lbl", 8));
    EXPECT_EQ(t(11)->Text(), u"N"_qs) << "the carrier holds the selected option's value";
    sinCajas();
}

TEST_F(VentanaConsultas, ClearingEmptiesTheFiltersButKeepsTheDeclarant) {
    abrir();
    teclear(2, u"garcia"_qs);
    w->Opt(1, 0)->click();
    w->Opt(3, 1)->click();
    buscar();
    w->Cmd(3)->click();
    EXPECT_EQ(w->Lis()->topLevelItemCount(), 0);
    // An emptied list takes the same colour as an outdated one, since no search stands behind it.
    EXPECT_EQ(queries::fondoLista(w->Lis()), queries::kFondoCambiado);
    EXPECT_TRUE(t(2)->Text().isEmpty());
    EXPECT_TRUE(w->lblEstado()->text().isEmpty());
    EXPECT_TRUE(w->Opt(1, 2)->isChecked());
    EXPECT_TRUE(w->Opt(3, 2)->isChecked());
    EXPECT_TRUE(t(8)->Text().isEmpty());
    EXPECT_TRUE(t(11)->Text().isEmpty());
    EXPECT_EQ(t(0)->Text(), u"G11111111");
    EXPECT_FALSE(w->Cmd(1)->isEnabled());
    EXPECT_FALSE(w->Cmd(4)->isEnabled());
    // All three donations come back, which shows that the cleared filters no longer reach the
    // query while the declarant still does.
    EXPECT_EQ(buscar().size(), 3);
}

TEST_F(VentanaConsultas, PickersWriteTheChosenProvinceOrNature) {
    abrir();
    // The handler has to be in place before the click, because the click does not return until the
    // picker has closed. Button 1 cancels and button 0 accepts.
    declarants_test::enLaLista([](screens::F_LISTA& l) { l.cmd[1]->click(); });
    w->cmdL(0)->click();
    EXPECT_TRUE(t(1)->Text().isEmpty()) << "a cancelled picker changes nothing";
    declarants_test::alAbrirse<screens::F_LISTA>([](screens::F_LISTA& l) {
        for (int i = 1; i < l.grdLista->Rows(); ++i)
            if (l.grdLista->TextMatrix(i, 1) == u"MADRID") l.grdLista->setCurrentCell(i, 1);
        l.cmd[0]->click();
    });
    w->cmdL(0)->click();
    EXPECT_EQ(t(1)->Text(), u"MADRID");
    EXPECT_TRUE(tieneFoco(t(1)));
    declarants_test::alAbrirse<screens::F_LISTA>([](screens::F_LISTA& l) {
        // The nature is looked up by its code in column 0, while the province above was found by
        // its name in column 1.
        for (int i = 1; i < l.grdLista->Rows(); ++i)
            if (l.grdLista->TextMatrix(i, 0) == u"J") l.grdLista->setCurrentCell(i, 0);
        l.cmd[0]->click();
    });
    w->cmdL(1)->click();
    EXPECT_EQ(t(10)->Text(), u"J");
    EXPECT_EQ(t(10)->strCodigo(), u"J");
    // The two choices exclude each other in this data: the one donation of nature J is in ORVELDA,
    // not MADRID. The search therefore comes back empty and shows message 39 under the window's
    // title.
    EXPECT_EQ(buscar(), QStringList{});
    EXPECT_EQ(cajas(), QStringList{w->windowTitle() + u": "_qs + pan(39)});
}

// Return passes the focus on as Tab would, and neither a line break nor any other character gets
// into the text.
TEST_F(VentanaConsultas, EnterMovesOnAndTypesNothing) {
    abrir();
    t(2)->Enfocar();
    QTest::keyClick(declarants_test::interior(t(2)), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(tieneFoco(t(2)));
    EXPECT_TRUE(t(2)->Text().isEmpty());
}

TEST_F(VentanaConsultas, ResizingFollowsEachDimensionNoSmallerThanAtStart) {
    abrir();
    auto* lista = w->Lis();
    auto* salir = w->Cmd(2);
    auto* estado = queries::control(w.get(), u"pic"_qs, 0);
    auto* marco = queries::control(w.get(), u"fra"_qs, 1);
    const QRect l0 = lista->geometry(), s0 = salir->geometry(), e0 = estado->geometry(), m0 = marco->geometry();
    const QSize inicio = w->size();
    const int mil = screens::pixels(1005);  // whole pixels
    // Wider but lower than at the start: the two dimensions are judged apart, so the horizontal
    // layout follows and the vertical one stays put.
    w->resize(inicio.width() + mil, inicio.height() - screens::pixels(500));
    QApplication::processEvents();
    EXPECT_EQ(salir->x(), s0.x() + mil);
    EXPECT_EQ(lista->width(), l0.width() + mil);
    EXPECT_EQ(marco->width(), m0.width() + mil);
    EXPECT_EQ(lista->height(), l0.height()) << "lower than at start: nothing vertical";
    EXPECT_EQ(estado->y(), e0.y());
    w->resize(inicio.width() + mil, inicio.height() + mil);
    QApplication::processEvents();
    EXPECT_EQ(lista->height(), l0.height() + mil);
    EXPECT_EQ(estado->y(), e0.y() + mil);
    EXPECT_EQ(salir->y(), s0.y());
    // When the window shrinks below its starting size the controls are not laid out again, so the
    // list keeps the extra width of the step before and does not fall back to l0.
    w->resize(inicio.width() - mil, inicio.height() - mil);
    QApplication::processEvents();
    EXPECT_EQ(lista->width(), l0.width() + mil) << "smaller in both: left as it was";
    // Back at the starting size each control has its first geometry again, so positions are worked
    // out from the starting layout and successive resizes leave no drift.
    w->resize(inicio);
    QApplication::processEvents();
    EXPECT_EQ(lista->geometry(), l0);
    EXPECT_EQ(salir->geometry(), s0);
    EXPECT_EQ(estado->geometry(), e0);
}

TEST_F(VentanaConsultas, ThePrintoutCarriesTheTitlesAndBothTotals) {
    // Without pdftotext the test fails; it is not skipped.
    ASSERT_TRUE(tessal_test::toolInstalled(u"pdftotext"_qs));
    tessal_test::TempFolder pdf;
    plat::setPdfFolder(pdf.path());
    ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    abrir();
    buscar();
    w->Cmd(1)->click();
    const QString fichero = plat::printer().lastOutputFile();
    // The PDF folder is a global setting. It is put back before the next ASSERT, which could end
    // the test and leave later printing aimed at the temporary folder.
    plat::setPdfFolder(QString());
    ASSERT_FALSE(fichero.isEmpty());
    QStringList l;
    // With -layout a printed row stays on one line, and "-" sends the text to standard output.
    // Blank lines are dropped and runs of spaces shrink to one, so the checks by line index do not
    // depend on column widths.
    for (const QString& x : tessal_test::runTool(u"pdftotext"_qs, {u"-layout"_qs, fichero, u"-"_qs}).split(u'\n'))
        if (!x.trimmed().isEmpty()) l << x.simplified();
    const QString lis3 = shell::Tessal_MAIN::strObtenerMensaje(u"LIS"_qs, 3, u"C"_qs);
    EXPECT_TRUE(l[1].startsWith(lis3)) << l.join(u'\n').toStdString();
    // Just the beginning is compared, since the time of printing follows.
    EXPECT_TRUE(l[2].startsWith(u"Consulta de donativos: G11111111 AMIGOS DEL MUSEO Hora"_qs)) << l[2].toStdString();
    EXPECT_EQ(l[5], u"NIF Nombre Provincia Nat. Clave Esp. Importe Rev. Ejerc.");
    EXPECT_EQ(l[7], u"12345678Z GARCIA PEREZ JUAN MADRID F A NO 10,00 NO 0");
    EXPECT_EQ(l[8], u"B12345674 TALLERES UNIDOS SA ORVELDA J B SI 5,50 SI 2003");
    EXPECT_TRUE(l.contains(u"Número de registros: 3"_qs));
    EXPECT_TRUE(l.contains(u"Total Importe : 17,75"_qs)) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.contains(u"Total Donativos no revocados: 12,25"_qs));
    sinCajas();
}

TEST_F(VentanaConsultas, TheSortOrderButtonReordersTheSearch) {
    abrir();
    buscar();
    declarants_test::alAbrirse<queries::F_ORDENAR_CONSULTA>([](queries::F_ORDENAR_CONSULTA& d) {
        // Takes the place of the popup menu in which the user picks the direction. Entry 2 is
        // descending, as the saved Orden_1=DESC confirms.
        d.MostrarMenu = [&d] { d.mnuAscDesc_Click(2); };
        for (int i = 0; i < d.lvCampos->topLevelItemCount(); ++i)
            if (d.lvCampos->topLevelItem(i)->text(0) == u"Importe") d.lvCampos->topLevelItem(i)->setSelected(true);
        d.cmdOrden[1]->click();
        d.cmd[0]->click();
    });
    w->Cmd(4)->click();
    // By falling amount: 10,00, then 5,50, then 2,25. This is also the order of the first search,
    // so the saved section checked next is what shows that the choice was taken.
    EXPECT_EQ(nombres(), (QStringList{kGarcia, kTalleres, kMenor}));
    // The section keeps a count and then a numbered pair for each field. The field is stored under
    // its database name, DON_DIN, and not under the caption "Importe", which changes with the
    // language.
    EXPECT_EQ(plat::ini::section(shell::strFicheroINIPrograma(), u"Consultas_F_CONSULTAS"_qs),
              (QStringList{u"NumeroCampos=1"_qs, u"Campo_1=DON_DIN"_qs, u"Orden_1=DESC"_qs}));
    EXPECT_TRUE(w->Cmd(4)->isEnabled());
    sinCajas();
}

TEST_F(VentanaConsultas, TheSortOrderDialogOffersTheListedColumnsInTheWindowsLanguage) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(idioma);
        buscar();
        QStringList ofrecidos;
        declarants_test::alAbrirse<queries::F_ORDENAR_CONSULTA>([&](queries::F_ORDENAR_CONSULTA& d) {
            for (int i = 0; i < d.lvCampos->topLevelItemCount(); ++i) ofrecidos << d.lvCampos->topLevelItem(i)->text(0);
            EXPECT_FALSE(d.windowTitle().endsWith(u'_'));
            tessal_test::expectCaptionsFit(&d, idioma);
            // The scroll bars follow the columns a moment after the dialog shows.
            QTest::qWait(100);
            tessal_test::saveScreenshot(&d, u"F_ORDENAR_CONSULTA_"_qs + idioma);
            // Leaving by the cancel button avoids choosing a sort order in this test.
            d.cmd[1]->click();
        });
        w->Cmd(4)->click();
        QStringList columnas;
        for (int c = 0; c < w->Lis()->columnCount(); ++c) columnas << w->Lis()->headerItem()->text(c);
        // Both lists are sorted because the test compares which columns are offered, not their
        // sequence.
        ofrecidos.sort();
        columnas.sort();
        EXPECT_EQ(ofrecidos, columnas) << idioma.toStdString();
        sinCajas();
        w.reset();
    }
}

TEST_F(VentanaConsultas, AFailedSetUpSaysSoAndClosesTheWindow) {
    // Without the view for Basque, the set-up fails for a window opened in language E.
    datos(u"DROP VIEW CONSULTA_DON_EUS"_qs);
    // The spy must be listening before Mostrar, because the window already announces its closing
    // during that call. This is why the test does not use abrir, which would also wait for a
    // window that never becomes active.
    QSignalSpy descargada(&*(w = std::make_unique<F_CONSULTAS>()), &F_CONSULTAS::Descargada);
    w->strIdioma = u"E"_qs;
    w->booDesarrollo = false;
    w->strBDEscritura = g.programa.ruta(u"TessalW04.mdb"_qs);
    w->Mostrar();
    EXPECT_EQ(descargada.count(), 1);
    EXPECT_FALSE(w->booActivo);
    EXPECT_FALSE(w->isVisible());
    const QStringList t = titulos();
    // Stops here when no box was shown, since last() needs a list that is not empty.
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.last(), w->windowTitle());
    EXPECT_TRUE(t.contains(u"Existe Tabla"_qs));
}

TEST_F(VentanaConsultas, TheMainWindowWaitsForTheQueryWindowToClose) {
    // The provider table is global. It is emptied first so that the query window's own
    // registration is the one in force, and emptied again at the end so that nothing carries over
    // to other tests.
    shell::proveedores() = {};
    queries::RegistrarProveedores();
    shell_test::CerradorModales cerrador;
    shell::Mdi mdi;
    mdi.show();
    QApplication::processEvents();
    bool abierta = false, principalDeshabilitada = false;
    // trigger() does not return until the query window has closed, so the checks and the click
    // that closes it are scheduled beforehand and run while the call is still waiting.
    QTimer::singleShot(150, [&] {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<F_CONSULTAS*>(v); c && c->isVisible()) {
                // Two entries in the combo box stand for the two declarants of the fixture, so the
                // window has loaded its data and is not merely visible.
                abierta = c->booActivo && c->Cbo()->count() == 2;
                principalDeshabilitada = !mdi.isEnabled();
                c->Cmd(2)->click();
            }
    });
    mdi.Menu(u"mnuConsultaDeclarados"_qs, 1)->trigger();
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(principalDeshabilitada);
    EXPECT_TRUE(mdi.isEnabled());
    shell::proveedores() = {};
}

}  // namespace
