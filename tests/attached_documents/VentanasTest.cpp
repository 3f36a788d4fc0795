// The attached documents' windows driven as a user drives them, on the
// library started over a copy of the staged "_AX" folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "Entorno.h"
#include "Guion.h"
#include "attached_documents/F_ALEG_DOCU.h"
#include "attached_documents/F_CAB.h"
#include "attached_documents/F_DOCUMENTO.h"
#include "attached_documents/F_IMPRESORA.h"
#include "attached_documents/F_LISTA.h"
#include "attached_documents/F_PERSONAS.h"
#include "attached_documents/F_SOL_SUSPENSION.h"
#include "attached_documents/ImpresionAnexos.h"
#include "attached_documents/clsRecurso.h"
#include "attached_documents/clsRequerimiento.h"
#include "common/ctlTextBox.h"
#include "platform/printer/Printer.h"
#include "screens/Controles.h"
#include "screens/clsControladorGrid.h"
#include "screens/clsFlexGrid.h"
#include "support/Look.h"

using namespace attached_documents;
using namespace anexos_test;

namespace {

// Every box shows a line of its font whole, and nothing inside a titled
// frame stands on the frame's title.
void esperarHolgura(const QWidget& v) {
    for (const QGroupBox* g : v.findChildren<QGroupBox*>()) {
        // isVisibleTo asks whether the control would show along with the window, so those hidden
        // for this kind of document are left out. A frame without a title has nothing to be
        // covered.
        if (!g->isVisibleTo(&v) || g->title().trimmed().isEmpty()) continue;
        // Direct children only, since y() is measured from the parent and would mean nothing
        // against this frame for a deeper control.
        for (const QWidget* c : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(&v) && !c->objectName().isEmpty())
                EXPECT_GE(c->y(), g->contentsRect().top())
                    << screens::strNombreControl(c).toStdString() << " under \"" << g->title().toStdString() << '"';
    }
    for (const common::ctlTextBox* t : v.findChildren<common::ctlTextBox*>()) {
        // A text box without a single-line edit inside has no line height to check and is skipped.
        const auto* linea = t->findChild<QLineEdit*>();
        if (!t->isVisibleTo(&v) || !linea) continue;
        EXPECT_GE(linea->height(), QFontMetrics(linea->font()).height() + 4) << screens::strNombreControl(t).toStdString();
    }
}

// Adds a PDF printer to Entorno, so that what the windows print can be read back as text.
class Ventanas : public Entorno {
  protected:
    void SetUp() override {
        Entorno::SetUp();
        // Selected after the base set-up and before any window opens, so that every test here that
        // prints does so to a PDF document.
        ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    }
    QStringList items(QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
    // A header window of the document, shown as its main window shows it.
    void mostrar(F_CAB& v, const std::shared_ptr<clsDocumentoAnexo>& d, const QString& idioma, bool alta) {
        // The caller's values are set first, then the document, and the window is shown last, so
        // that it opens with all of them.
        v.strIdioma = idioma;
        v.booAlta = alta;
        v.strModelo = u"182"_qs;
        v.PasarClase(d);
        v.show();
    }
    // A requirement answer whose header is stored.
    std::shared_ptr<clsRequerimiento> requerimientoConCabecera(int32_t numero) {
        // The object and the inserted row are tied by the number alone. The concept must be
        // written alike in both, as the header's list is filled from colConceptos. PER_DES is left
        // out of the row, so a test can see the window store it.
        auto d = std::make_shared<clsRequerimiento>();
        d->lngSecuencia = numero;
        d->colConceptos.add(u"182 - Declaración de donativos"_qs);
        d->strOrgano = u"Servicio de Tributos"_qs;
        sql(u"INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, NUM_REQ, CONC_IMP, EJERCICIO, PERIODO) VALUES "
            "(%1, 'Servicio de Tributos', 'R-77', '182 - Declaración de donativos', 2003, '1')"_qs.arg(numero));
        return d;
    }
};

TEST_F(Ventanas, TheFreeTextWindowGivesBackTheTextWithoutApostrophes) {
    // The first window is cancelled, the second accepted and the third tries the length limit.
    // Each is a new window, so no text or result carries over.
    F_ALEG_DOCU v;
    v.booAlegacion = false;
    v.booDocumentacion = true;
    v.strIdioma = u"E"_qs;
    v.strTexto = u"Lehena"_qs;
    v.show();
    EXPECT_EQ(v.windowTitle(), u"Agiria"_qs);
    EXPECT_EQ(control<QPushButton>(&v, "cmd", 0)->text(), u"&Onartu"_qs);
    tessal_test::expectCaptionsFit(&v, u"E"_qs);
    tessal_test::saveScreenshot(&v, u"F_ALEG_DOCU_E"_qs);
    auto* memo = control<QPlainTextEdit>(&v, "txtMemo", 0);
    EXPECT_EQ(memo->toPlainText(), u"Lehena"_qs);
    // Typed with an apostrophe and a line end, so that a Cancel which converted or copied the text
    // would show in strTexto.
    memo->setPlainText(u"L'una\r\nl'altra"_qs);
    pulsar(&v, 1);
    EXPECT_FALSE(v.booAceptar);
    EXPECT_EQ(v.strTexto, u"Lehena"_qs) << "Cancel keeps the caller's text";

    F_ALEG_DOCU a;
    a.booAlegacion = true;
    a.show();
    EXPECT_EQ(a.windowTitle(), u"Alegaciones"_qs);
    auto* m = control<QPlainTextEdit>(&a, "txtMemo", 0);
    m->setPlainText(u"L'una\r\nl'altra"_qs);
    pulsar(&a, 0);
    EXPECT_TRUE(a.booAceptar);
    // On accepting, each apostrophe becomes a double quote, and the lines are joined again with
    // carriage return and line feed, although the Qt edit keeps only line feeds.
    EXPECT_EQ(a.strTexto, u"L\"una\r\nl\"altra"_qs);
    F_ALEG_DOCU b;
    b.show();
    m = control<QPlainTextEdit>(&b, "txtMemo", 0);
    // Ten characters over the limit. The excess is cut even when the text is set at once and not
    // typed.
    m->setPlainText(QString(F_ALEG_DOCU::kMaximoCaracteres + 10, u'x'));
    EXPECT_EQ(m->toPlainText().size(), F_ALEG_DOCU::kMaximoCaracteres);
    m->clear();
    // An empty text may be accepted: that is how a user removes one written earlier.
    pulsar(&b, 0);
    EXPECT_TRUE(b.booAceptar && b.strTexto.isEmpty());
    sinCajas();
}

TEST_F(Ventanas, ANewHeaderOffersTheListsAndIsStoredAsNew) {
    // This row gives model 182 quarterly periods in 2003. With the annual one, the year then
    // offers five periods, which are checked below.
    sql(u"INSERT INTO MOD_EJ_PER (MODELO, EJERCICIO, TIPO_PER) VALUES ('182', 2003, 'T')"_qs);
    auto d = std::make_shared<clsRequerimiento>();
    d->lngSecuencia = 1;
    d->colConceptos.add(u"182 - Declaración de donativos"_qs);
    d->strOrgano = u"Servicio de Tributos"_qs;
    F_CAB v(TipoDocumento::Requerimiento);
    mostrar(v, d, u"C"_qs, true);
    sinCajas();
    EXPECT_EQ(v.windowTitle(), u"Datos del requerimiento"_qs);
    EXPECT_EQ(leer(&v, 0), u"Servicio de Tributos"_qs);
    EXPECT_FALSE(v.txt(0)->isEnabled()) << "the issuing body is shown only";
    EXPECT_EQ(v.cbo(0)->currentText(), u"182 - Declaración de donativos"_qs);
    // The current year is preselected only if the list has it, and 2004 otherwise, so the test
    // holds in whatever year it runs.
    const QString año = QString::number(QDate::currentDate().year());
    EXPECT_EQ(v.cbo(1)->currentText(), items(v.cbo(1)).contains(año) ? año : u"2004"_qs);
    EXPECT_EQ(v.cbo(2)->currentText(), u"Anual"_qs);
    // A year with the annual period and the quarters lists them in that order.
    v.cbo(1)->setCurrentIndex(items(v.cbo(1)).indexOf(u"2003"_qs));
    EXPECT_EQ(items(v.cbo(2)), (QStringList{u"Anual"_qs, u"Primer trimestre"_qs, u"Segundo trimestre"_qs,
                                            u"Tercer trimestre"_qs, u"Cuarto trimestre"_qs}));
    // Index 2 is "Segundo trimestre", but the window returns the period's order in the database,
    // "3", because the list counts from 0 and the orders from 1.
    v.cbo(2)->setCurrentIndex(2);
    EXPECT_EQ(v.strPeriodo(), u"3"_qs);
    tessal_test::saveScreenshot(&v, u"F_CAB_REQ_uso"_qs);

    // The first try lacks the requirement's number, so it is refused and the window stays open for
    // the second.
    v.Cmd_Click(0);
    EXPECT_EQ(cajas(), QStringList{u"Contestación a Requerimiento: Falta un dato obligatorio:\nNúmero de requerimiento"_qs});
    EXPECT_FALSE(v.booAceptar);
    escribir(&v, 2, u"R-2004/15"_qs);
    v.Cmd_Click(0);
    sinCajas();
    EXPECT_TRUE(v.booAceptar);
    // A single row shows that the refused try stored nothing. The period is kept twice, as its
    // order and as its description in the window's language.
    EXPECT_EQ(filas(u"SELECT SECUENCIA, ORGANO, NUM_REQ, CONC_IMP, EJERCICIO, PERIODO, PER_DES FROM REQUERIMIENTO"_qs),
              QStringList{u"1|Servicio de Tributos|R-2004/15|182 - Declaración de donativos|2003|3|Segundo trimestre"_qs});
}

// With booAlta false the header comes from the stored row and is written back to it.
TEST_F(Ventanas, AStoredHeaderIsShownAndUpdated) {
    auto d = requerimientoConCabecera(3);
    F_CAB v(TipoDocumento::Requerimiento);
    mostrar(v, d, u"E"_qs, false);
    sinCajas();
    EXPECT_EQ(leer(&v, 2), u"R-77"_qs);
    EXPECT_EQ(v.cbo(1)->currentText(), u"2003"_qs);
    EXPECT_EQ(v.cbo(2)->currentText(), u"Urtekoa"_qs);
    escribir(&v, 2, u"R-78"_qs);
    v.Cmd_Click(0);
    sinCajas();
    // The inserted row had no period description; accepting in Basque stored the Basque one,
    // although the period itself wasn't touched.
    EXPECT_EQ(filas(u"SELECT NUM_REQ, PER_DES FROM REQUERIMIENTO WHERE SECUENCIA = 3"_qs),
              QStringList{u"R-78|Urtekoa"_qs});
    tessal_test::expectCaptionsFit(&v, u"E"_qs);
}

// A Qt dialog closes on Escape by default, which would throw away a half-filled header, so all
// three kinds are tried.
TEST_F(Ventanas, EscapeLeavesEveryHeaderWindowOpen) {
    const std::pair<TipoDocumento, std::shared_ptr<clsDocumentoAnexo>> tipos[] = {
        {TipoDocumento::Requerimiento, std::make_shared<clsRequerimiento>()},
        {TipoDocumento::Rectificacion, std::make_shared<clsRectificacion>()},
        {TipoDocumento::Recurso, std::make_shared<clsRecurso>()}};
    for (const auto& [tipo, documento] : tipos) {
        SCOPED_TRACE(static_cast<int>(tipo));
        documento->lngSecuencia = 1;
        F_CAB v(tipo);
        mostrar(v, documento, u"C"_qs, true);
        sinCajas();
        // The key is sent to the window and to a list inside it, because a key that a control
        // doesn't use goes on to its parent.
        for (QWidget* foco : {static_cast<QWidget*>(&v), static_cast<QWidget*>(v.cbo(1))}) {
            ASSERT_TRUE(foco);
            QTest::keyClick(foco, Qt::Key_Escape);
            EXPECT_TRUE(v.isVisible()) << foco->objectName().toStdString();
        }
        // The title bar's close box still closes it, storing nothing.
        v.close();
        // Closing by the title bar counts as cancelling: booAceptar stays false.
        EXPECT_FALSE(v.isVisible());
        EXPECT_FALSE(v.booAceptar);
        sinCajas();
    }
}

TEST_F(Ventanas, ThePersonsWindowShowsTheCallersPersonsAndStoresThemWithTheDocument) {
    auto d = requerimientoConCabecera(5);
    // The window is given pointers to these collections, and the test keeps its own so that it can
    // change a name later and open a second window with it.
    auto titular = std::make_shared<DatosPersonaDocumento>();
    for (const auto& [k, v] : {std::pair{"NIF", kNifAsociacion}, std::pair{"NOM", u"ASOCIACIÓN DE AMIGOS"_qs},
                               std::pair{"VIA", u"CL MAYOR"_qs}, std::pair{"CPO", u"01001"_qs},
                               std::pair{"MUN", u"ARBELDI"_qs}, std::pair{"PRO", u"ORVELDA"_qs}})
        titular->add(v, QLatin1String(k));
    // Adds the keys not given above, so that every datum the window may ask for is there.
    PRINCIPAL::CompletarPersona(*titular);
    auto representante = std::make_shared<DatosPersonaDocumento>();
    // A name without a NIF, chosen so that the first try is refused.
    representante->add(u"PÉREZ GIL, ANA"_qs, u"NOM"_qs);
    PRINCIPAL::CompletarPersona(*representante);
    F_PERSONAS v;
    v.strIdioma = u"C"_qs;
    v.booAlta = false;
    v.PasarClase(d, u"REQUERIMIENTO"_qs);
    v.colRecurrente = titular;
    v.colRepresentante = representante;
    v.show();
    sinCajas();
    EXPECT_EQ(v.strPantalla(), u"F_REQ_PERSONAS"_qs);
    EXPECT_EQ(leer(&v, 4), kNifAsociacion);
    // The taxpayer's NIF comes from the caller and can't be changed here.
    EXPECT_FALSE(v.txt(4)->isEnabled());
    EXPECT_EQ(leer(&v, 9), u"01001"_qs);
    EXPECT_EQ(leer(&v, 15), u"PÉREZ GIL, ANA"_qs);
    EXPECT_FALSE(v.txt(0)->isVisible()) << "no bank row outside an appeal";
    esperarHolgura(v);
    tessal_test::expectCaptionsFit(&v, u"C"_qs);
    tessal_test::saveScreenshot(&v, u"F_REQ_PERSONAS_uso"_qs);
    // Representative data without its NIF are refused.
    v.Cmd_Click(0);
    EXPECT_EQ(cajas(), QStringList{u"Contestación a Requerimiento: Falta un dato obligatorio:\nNIF del representante"_qs});
    // With the name emptied, the representative has no data left, and a document without one is
    // valid.
    escribir(&v, 15, QString());
    v.Cmd_Click(0);
    sinCajas();
    EXPECT_TRUE(v.booAceptar);
    // From now on the document counts as stored, which decides where the second window takes its
    // persons from.
    EXPECT_FALSE(d->booPrimeraVez);
    // COALESCE shows that the representative's NIF was stored as null: an empty text would come
    // out empty and not as "-".
    EXPECT_EQ(filas(u"SELECT NIF_CON, COALESCE(NIF_REP, '-') FROM REQUERIMIENTO WHERE SECUENCIA = 5"_qs),
              QStringList{kNifAsociacion + u"|-"_qs});
    // One row only: the blank representative adds no person.
    EXPECT_EQ(filas(u"SELECT NIF, NOMBRE, COD_POSTAL FROM PERSONAS"_qs),
              QStringList{kNifAsociacion + u"|ASOCIACIÓN DE AMIGOS|01001"_qs});

    // Opened again, the stored persons are shown, not the caller's.
    titular->item(u"NOM"_qs) = u"OTRO NOMBRE"_qs;
    // booAlta isn't set here and the caller's name has just been changed. Showing the old name
    // proves that the data come from the database.
    F_PERSONAS otra;
    otra.PasarClase(d, u"REQUERIMIENTO"_qs);
    otra.colRecurrente = titular;
    otra.show();
    EXPECT_EQ(leer(&otra, 5), u"ASOCIACIÓN DE AMIGOS"_qs);
    EXPECT_FALSE(otra.txt(4)->isEnabled());
    // Leaving a NIF box pads a short number.
    escribir(&otra, 14, u"1234"_qs);
    // The signal is sent directly, so the test doesn't depend on where the focus is. The four
    // digits are filled with zeros on the left up to eight.
    emit otra.txt(14)->LostFocus();
    EXPECT_EQ(leer(&otra, 14), u"00001234"_qs);
    sinCajas();
}

TEST_F(Ventanas, TheStoredDocumentsListSortsAndHandsTheChosenNumberBack) {
    // ZUBIA has documents 1 and 3, and ARANA has document 2. The order by name therefore differs
    // from the order of the numbers, and a wrong sort can be seen.
    sql(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'ZUBIA'), ('%2', 'ARANA')"_qs.arg(kNifAsociacion, kNifSociedad));
    sql(u"INSERT INTO RECURSO (SECUENCIA, NIF_REC, CONC_IMP, EJERCICIO, PERIODO) VALUES "
        "(1, '%1', '182', 2003, '1'), (2, '%2', '182', 2004, '1'), (3, '%1', '182', 2004, '1')"_qs.arg(kNifAsociacion, kNifSociedad));
    // Stands in for the main window that opens the list. The -1 is no document's number, so the 3
    // checked later must have come through this call.
    struct Origen : IOrigenLista {
        int32_t n = -1;
        void setLngSecuencia(int32_t p) override { n = p; }
    } origen;
    F_LISTA v;
    v.strIdioma = u"C"_qs;
    v.booRecurso = true;
    v.frmOrigen = &origen;
    v.show();
    sinCajas();
    screens::clsFlexGrid* g = v.grdLista();
    // One heading row and three documents.
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 1), u"ARANA"_qs) << "ordered by name";
    // The button names the order it would change to, not the one in use, so its caption turns
    // round after each press.
    EXPECT_EQ(control<QPushButton>(&v, "cmd", 1)->text(), u"&Ordenar por NIF"_qs);
    EXPECT_NEAR(g->ColWidth(4), 1700, 15);
    EXPECT_EQ(g->ColWidth(5), 0);
    EXPECT_EQ(g->ColWidth(6), 0);
    tessal_test::saveScreenshot(&v, u"F_LISTA_uso"_qs);
    // By name the rows are documents 2, 1 and 3, so row 3 is document 3.
    v.controlador().SeleccionarFilaGrid(g, 3);
    pulsar(&v, 1);
    EXPECT_EQ(control<QPushButton>(&v, "cmd", 1)->text(), u"&Ordenar por nombre"_qs);
    EXPECT_EQ(v.strOrden(), u"NIF"_qs);
    // Sorting may move the document to another row, so the selected row is asked for again and not
    // assumed to be 3.
    const int fila = v.controlador().lngFilaSeleccionada();
    EXPECT_EQ(g->TextMatrix(fila, 6), u"3"_qs) << "the same document stays selected";
    pulsar(&v, 2);
    EXPECT_EQ(origen.n, 3);
    sinCajas();

    // One taxpayer's documents; none for another.
    F_LISTA solo;
    solo.booRecurso = true;
    solo.strNif = kNifSociedad;
    solo.frmOrigen = &origen;
    solo.show();
    EXPECT_EQ(solo.grdLista()->Rows(), 2);
    F_LISTA vacia;
    vacia.booRequerimiento = true;
    vacia.strNif = kNifPersona;
    vacia.show();
    // Two rows can mean one document or none, as an empty list keeps a blank row. The disabled
    // button tells them apart and keeps an empty number from being handed back.
    EXPECT_EQ(vacia.grdLista()->Rows(), 2) << "one empty row";
    EXPECT_FALSE(control<QPushButton>(&vacia, "cmd", 2)->isEnabled());
    EXPECT_NEAR(vacia.grdLista()->ColWidth(6), 1500, 15);
    F_LISTA cartas;
    cartas.strIdioma = u"E"_qs;
    cartas.booRectificacion = true;
    cartas.show();
    EXPECT_EQ(cartas.grdLista()->ColWidth(6), 0) << "the number shows in the answers' list alone";
    EXPECT_EQ(cartas.grdLista()->ColWidth(4), 0) << "the Castilian period is hidden in Basque";
    EXPECT_EQ(control<QPushButton>(&cartas, "cmd", 1)->text(), u"&IFZz ordenatu"_qs);
    sinCajas();
}

// The appeal from its entry: appellant, appealed act, suspension request,
// documentation, printing, and the stored appeal taken up from the list.
TEST_F(Ventanas, AnAppealIsEnteredSectionBySectionAndTakenUpAgain) {
    // Stops the library that the fixture started, so that MostrarRecurso has to start it by
    // itself, as in a program that calls it directly.
    PRINCIPAL::Finalizar();
    clsRecurso documento;
    documento.colConceptos.add(u"182 - Declaración de donativos"_qs);
    documento.AsignarNIF(kNifAsociacion);
    documento.AsignarNombre(u"ASOCIACIÓN DE AMIGOS"_qs);
    documento.AsignarDomicilio(u"CL MAYOR"_qs);
    documento.AsignarCPO(u"01001"_qs);
    documento.AsignarMunicipio(u"ARBELDI"_qs);
    documento.AsignarProvincia(u"ORVELDA"_qs);
    QStringList pasos;
    // Each handler is set before the press that opens its window, since the press returns only
    // when that window has closed. Nesting them follows the user's path, and pasos keeps what was
    // seen along the way for one comparison at the end.
    cuando([&](QWidget* w) {
        auto* principal = qobject_cast<F_DOCUMENTO*>(w);
        if (!principal) return;
        auto activos = [&] {
            // One sign for each button from 0 to 7: "+-----++" means that only the appellant, the
            // way out and the list can be used.
            QString a;
            for (int i = 0; i <= 7; ++i) a += control<QPushButton>(principal, "cmd", i)->isEnabled() ? u'+' : u'-';
            return a;
        };
        pasos << activos();
        cuando([&](QWidget* personas) { pulsar(personas, 0); });
        pulsar(principal, 0);
        // Storing the appellant opens the section of the act and no other; storing the act opens
        // all the rest.
        pasos << activos();
        cuando([&](QWidget* acto) {
            auto* v = qobject_cast<F_CAB*>(acto);
            // In an appeal the issuing body is typed by the user, so its box is enabled, unlike in
            // the header of a requirement.
            pasos << QString::number(v->txt(0)->isEnabled());
            // Accepted too early on purpose. The window must stay open, so that the lines below
            // can fill it in and accept it again.
            pulsar(acto, 0);
            pasos << titulos().join(u',');
            escribir(acto, 0, u"Servicio de Tributos"_qs);
            escribir(acto, 1, u"L-2004-9"_qs);
            control<QCheckBox>(acto, "chk", 5)->setChecked(true);
            tessal_test::saveScreenshot(acto, u"F_IDENTIFICACION_uso"_qs);
            pulsar(acto, 0);
        });
        pulsar(principal, 1);
        pasos << activos();
        cuando([&](QWidget* suspension) { pulsar(suspension, 0); });
        pulsar(principal, 4);
        cuando([&](QWidget* texto) {
            // Only the documentation is written. It is enough by itself, so printing doesn't ask
            // about missing texts, and the titles read afterwards are empty.
            control<QPlainTextEdit>(texto, "txtMemo", 0)->setPlainText(u"Certificados de las donaciones."_qs);
            pulsar(texto, 0);
        });
        pulsar(principal, 3);
        cuando([&](QWidget* opciones) {
            control<QLineEdit>(opciones, "txt", 0)->setText(u"Arbeldi"_qs);
            pulsar(opciones, 0, "Cmd");
        });
        pulsar(principal, 5);
        pasos << titulos().join(u',');
        cuando([&](QWidget* lista) {
            // The heading and one appeal: going through the sections stored a single document and
            // didn't add one for each.
            pasos << QString::number(qobject_cast<F_LISTA*>(lista)->grdLista()->Rows());
            pulsar(lista, 2);
        });
        pulsar(principal, 7);
        // Taking the appeal from the list gives the main window its number, 1, and marks the
        // document as no longer new.
        pasos << QString::number(principal->lngSecuencia) + u'/' + QString::number(documento.booPrimeraVez);
        // Closes the main window, without which MostrarRecurso wouldn't return.
        pulsar(principal, 6);
    });
    // Everything recorded in pasos happens during this call, so the comparison has to come after
    // it.
    documento.MostrarRecurso(u"C"_qs, u"182"_qs, false);
    // The act without a kind is refused once; the printout asks nothing,
    // the documentation being there.
    EXPECT_EQ(pasos, (QStringList{u"+-----++"_qs, u"++----++"_qs, u"1"_qs, u"Recurso de Reposición"_qs,
                                  u"++++++++"_qs, QString(), u"2"_qs, u"1/0"_qs}))
        << pasos.join(u'|').toStdString();
    sinCajas();
    const QStringList pdf = documentosPdf();
    // An assertion, because the next line reads the first document.
    ASSERT_EQ(pdf.size(), 1);
    const QString t = textoPdf(pdf[0]).simplified();
    for (const QString& e : {u"L-2004-9"_qs, u"Servicio de Tributos"_qs, u"Certificados de las donaciones."_qs,
                             u"ARBELDI"_qs, kNifAsociacion})
        EXPECT_TRUE(t.contains(e)) << e.toStdString() << "\n" << t.toStdString();
}

TEST_F(Ventanas, TheSuspensionRequestRefusesAGuaranteeWithoutAmount) {
    clsRecurso base;
    auto d = std::make_shared<clsRecurso>();
    d->lngSecuencia = 4;
    // The request belongs to an appeal already stored, and accepting it updates this row, so the
    // row must exist first.
    sql(u"INSERT INTO RECURSO (SECUENCIA) VALUES (4)"_qs);
    F_SOL_SUSPENSION v;
    v.strIdioma = u"C"_qs;
    v.booAlta = false;
    v.PasarClase(d);
    v.show();
    sinCajas();
    control<QCheckBox>(&v, "chk", 0)->setChecked(true);
    // The deposit is marked but the amount is missing, so the window shows the appeal's box and
    // stays open.
    v.Cmd_Click(0);
    EXPECT_EQ(titulos(), QStringList{u"Recurso de Reposición"_qs});
    EXPECT_FALSE(v.booAceptar);
    // Written the Spanish way, with a point for thousands and a comma for decimals: "1.500,5" is
    // stored as 1500.5. A guarantee left unmarked is stored as "N" and not as null.
    escribir(&v, 0, u"1.500,5"_qs);
    v.Cmd_Click(0);
    sinCajas();
    EXPECT_TRUE(v.booAceptar);
    EXPECT_EQ(filas(u"SELECT DEPOSITO, AVAL, IMP_GARAN FROM RECURSO WHERE SECUENCIA = 4"_qs),
              QStringList{u"S|N|1500.5"_qs});
    F_SOL_SUSPENSION otra;
    otra.PasarClase(d);
    otra.show();
    EXPECT_TRUE(control<QCheckBox>(&otra, "chk", 0)->isChecked());
    // Read back from the database, the amount is shown with two decimals, whatever the user typed.
    EXPECT_EQ(leer(&otra, 0), u"1.500,50"_qs);
    sinCajas();
}

// The whole road of an answer to a requirement from its entry: header,
// persons, allegations, printing; then taken up again from the list.
TEST_F(Ventanas, AnAnswerIsEnteredStoredAndPrintedFromItsMainWindow) {
    const tessal_test::Hoy hoy;
    // Again the library is stopped first, so that the call under test starts it.
    PRINCIPAL::Finalizar();
    clsRequerimiento documento;
    documento.colConceptos.add(u"182 - Declaración de donativos"_qs);
    documento.strOrgano = u"Servicio de Tributos"_qs;
    documento.AsignarNIF(kNifAsociacion);
    documento.AsignarNombre(u"ASOCIACIÓN DE AMIGOS"_qs);
    documento.AsignarDomicilio(u"CL MAYOR"_qs);
    documento.AsignarCPO(u"01001"_qs);
    documento.AsignarMunicipio(u"ARBELDI"_qs);
    documento.AsignarProvincia(u"ORVELDA"_qs);
    QString alegaciones;
    // Twenty numbered lines, more than the page's space can hold. The numbers show exactly where
    // the text was divided.
    for (int i = 1; i <= 20; ++i) alegaciones += u"Alegación número %1 del interesado.\r\n"_qs.arg(i);
    QStringList pasos;
    cuando([&](QWidget* w) {
        auto* principal = qobject_cast<F_DOCUMENTO*>(w);
        if (!principal) return;
        pasos << principal->windowTitle();
        tessal_test::saveScreenshot(principal, u"F_REQUER_uso"_qs);
        // The second section stays closed until the header is stored.
        pasos << QString::number(control<QPushButton>(principal, "cmd", 1)->isEnabled());
        cuando([&](QWidget* cab) {
            escribir(cab, 2, u"R-1"_qs);
            pulsar(cab, 0);
        });
        pulsar(principal, 0);
        cuando([&](QWidget* personas) { pulsar(personas, 0); });
        pulsar(principal, 1);
        cuando([&](QWidget* texto) {
            control<QPlainTextEdit>(texto, "txtMemo", 0)->setPlainText(alegaciones);
            pulsar(texto, 0);
        });
        pulsar(principal, 2);
        // Printing becomes possible once the header, the persons and the allegations have been
        // entered.
        pasos << QString::number(control<QPushButton>(principal, "cmd", 4)->isEnabled());
        cuando([&](QWidget* opciones) {
            control<QLineEdit>(opciones, "txt", 0)->setText(u"Arbeldi"_qs);
            pulsar(opciones, 0, "Cmd");
        });
        pulsar(principal, 4);
        // In this window button 5 closes, while in the appeal's it prints: the numbers after the
        // common sections depend on the kind of document.
        pulsar(principal, 5);
    });
    documento.MostrarRequerimiento(u"C"_qs, u"182"_qs, false);
    EXPECT_EQ(pasos, (QStringList{u"Contestación a requerimiento"_qs, u"0"_qs, u"1"_qs})) << pasos.join(u'|').toStdString();
    sinCajas();
    const QStringList pdf = documentosPdf();
    ASSERT_EQ(pdf.size(), 1) << "one document: the page, then its additional sheets";
    // The text of the PDF is divided at form feeds, one piece for each page.
    const QStringList hojasPdf = textoPdf(pdf[0]).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(hojasPdf.size(), 2);
    const QString pagina = hojasPdf[0].simplified(), hojas = hojasPdf[1].simplified();
    for (const QString& t : {kNifAsociacion, u"ASOCIACIÓN DE AMIGOS"_qs, u"R-1"_qs, u"Alegación número 17"_qs})
        EXPECT_TRUE(pagina.contains(t)) << t.toStdString() << "\n" << pagina.toStdString();
    EXPECT_TRUE(hoy.en(pagina, u"'ARBELDI 'dd/MM/yyyy"_qs));
    EXPECT_FALSE(pagina.contains(u"número 18"_qs));
    for (const QString& t : {u"Contestación a Requerimiento"_qs, u"Alegaciones: hojas adicionales"_qs,
                             u"número 18"_qs, u"número 20"_qs, u"Pág. 1 / 1"_qs})
        EXPECT_TRUE(hojas.contains(t)) << t.toStdString() << "\n" << hojas.toStdString();
}

TEST_F(Ventanas, AnAppealPrintsItsTwoPagesInBasqueWithTheSheetsCounted) {
    const tessal_test::Hoy hoy;
    clsRecurso d;
    // Ties the object to the row inserted below, from which booBAS_MEM loads it.
    d.lngSecuencia = 6;
    sql(u"INSERT INTO PERSONAS (NIF, NOMBRE, VIA, COD_POSTAL, MUNICIPIO, PROVINCIA) VALUES "
        "('%1', 'ASOCIACIÓN', 'KALE NAGUSIA', '01001', 'ZURALDE', 'ORVELDA')"_qs.arg(kNifAsociacion));
    QString largo;
    // Thirty lines of documentation, of which the form holds sixteen. The allegation is short, so
    // that only the documentation needs a sheet.
    for (int i = 1; i <= 30; ++i) largo += u"Agiri zerrendaren %1. lerroa.\r\n"_qs.arg(i);
    // The values satisfy the checks of the whole appeal: one kind of act, and a deposit with its
    // amount.
    sql(u"INSERT INTO RECURSO (SECUENCIA, NIF_REC, ORGANO, NUM_LIQ, CONC_IMP, EJERCICIO, PERIODO, SANCION, "
        "DEPOSITO, AVAL, FIANZA, SEGURO, IMP_GARAN, ALEGACION, DOCUMENTACION) VALUES (6, '%1', 'Zerga Zerbitzua', "
        "'L-9', '182', 2004, '1', 'S', 'S', 'N', 'N', 'N', 250, 'Alegazio laburra.', '%2')"_qs.arg(kNifAsociacion, largo));
    objects::DatosObjetos c;
    // Loads the appeal from the database. Tratar then prepares it for printing, and the
    // whole-document check runs on those prepared data.
    ASSERT_TRUE(d.booBAS_MEM(c));
    d.Tratar(c, u"E"_qs);
    ASSERT_TRUE(d.booValidar(*c.item(u"RECURSO"_qs), u"E"_qs, nullptr, QString())) << cajas().join(u'\n').toStdString();
    // The printing options open inside ImprimirDocumento, so their handler has to be set before
    // the call.
    cuando([&](QWidget* opciones) {
        control<QLineEdit>(opciones, "txt", 0)->setText(u"Zuralde"_qs);
        control<QLineEdit>(opciones, "txt", 1)->setText(u"1"_qs);
        pulsar(opciones, 0, "Cmd");
    });
    ImpresionAnexos::ImprimirDocumento(d, c, u"E"_qs, u"Berraztertzeko errekurtsoa"_qs);
    sinCajas();
    const QStringList pdf = documentosPdf();
    ASSERT_EQ(pdf.size(), 1) << "one document: both pages and the documentation's sheets";
    const QStringList hojasPdf = textoPdf(pdf[0]).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(hojasPdf.size(), 3);
    // The two form pages are joined, as it doesn't matter here on which of them a text stands; the
    // sheet is checked apart.
    const QString paginas = (hojasPdf[0] + hojasPdf[1]).simplified();
    EXPECT_TRUE(paginas.contains(u"Alegazio laburra."_qs));
    EXPECT_TRUE(paginas.contains(u"16. lerroa"_qs));
    EXPECT_FALSE(paginas.contains(u"17. lerroa"_qs));
    EXPECT_TRUE(paginas.contains(u"ZURALDE"_qs));
    // The stored 250 is printed with a decimal comma and two decimals in Basque too.
    EXPECT_TRUE(paginas.contains(u"250,00"_qs));
    const QString hojas = hojasPdf[2].simplified();
    // The footer of the sheets is the Castilian one in both languages.
    for (const QString& t : {u"Berraztertzeko errekurtsoa"_qs, u"Agiria: orri gehigarriak"_qs, u"IFZ:"_qs,
                             u"17. lerroa"_qs, u"30. lerroa"_qs, u"Pág. 1 / 1"_qs})
        EXPECT_TRUE(hojas.contains(t)) << t.toStdString() << "\n" << hojas.toStdString();
    EXPECT_TRUE(hoy.en(hojas, u"dd/MM/yyyy"_qs));
    EXPECT_FALSE(hojas.contains(u"Orr."_qs));
    // One sheet is not enough for 6600 characters without a blank or a line end, and an empty text
    // takes none, so no blank sheet is printed for it.
    EXPECT_EQ(ImpresionAnexos::CalcularNumeroHojas(QString(6600, u'a')), 2);
    EXPECT_EQ(ImpresionAnexos::CalcularNumeroHojas(QString()), 0);
}

TEST_F(Ventanas, EveryMainWindowOpensWithOnlyItsFirstSectionAndTheListEnabled) {
    // The library runs here without any stored document, so the buttons show the state of an
    // untouched start.
    for (const TipoDocumento t : {TipoDocumento::Requerimiento, TipoDocumento::Rectificacion, TipoDocumento::Recurso}) {
        F_DOCUMENTO v(t);
        v.strIdioma = u"E"_qs;
        v.show();
        QStringList activos;
        // cmd gives null for a number the window doesn't have: the appeal has eight buttons and
        // the other two documents have seven, so the lists differ in length as well as in state.
        for (int i = 0; i <= 7; ++i)
            if (QPushButton* b = v.cmd(i)) activos << QString::number(i) + (b->isEnabled() ? u"+"_qs : u"-"_qs);
        EXPECT_EQ(activos, t == TipoDocumento::Recurso
                               ? (QStringList{u"0+"_qs, u"1-"_qs, u"2-"_qs, u"3-"_qs, u"4-"_qs, u"5-"_qs, u"6+"_qs, u"7+"_qs})
                               : (QStringList{u"0+"_qs, u"1-"_qs, u"2-"_qs, u"3-"_qs, u"4-"_qs, u"5+"_qs, u"6+"_qs}));
        tessal_test::expectCaptionsFit(&v, u"E"_qs);
    }
    sinCajas();
}

}  // namespace
