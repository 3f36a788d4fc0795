// The donor choice of a certificate run and the run's progress list, driven
// offscreen as the donor list and the run drive them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <vector>

#include "declarants/Teclado.h"
#include "donors/Donantes.h"
#include "donors/F_ELEGIR_DONANTES.h"
#include "donors/F_PROCESODON.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "support/Look.h"

namespace {

using namespace donors_test;
using donors::F_ELEGIR_DONANTES;
using donors::F_PROCESODON;

QString mensajeEn(const char* grupo, int numero, const QString& idioma) {
    return shell::Tessal_MAIN::strObtenerMensaje(QString::fromLatin1(grupo), numero, idioma);
}

// Four donors of one declarant, chosen so that order by name and order by stored NIF differ: an
// ordinary NIF, none at all, another ordinary one and one too long for its column.
class EleccionDonantes : public Donantes {
  protected:
    void SetUp() override {
        Donantes::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        // The order of these stores fixes the codes the tests rely on: ZUBIRI is 1, ANONIMO is 2
        // and BASOA is 3. The row inserted by hand below takes 4.
        ASSERT_TRUE(grabar(donante(nifPersona(80000003), u"ZUBIRI ETXEBERRIA JON"_qs)));
        ASSERT_TRUE(grabar(donante(QString(), u"ANONIMO SIN NIF"_qs)));
        ASSERT_TRUE(grabar(donante(nifPersona(80000001), u"BASOA GIL ANE"_qs)));
        // An identification longer than the list's ten characters.
        datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('NIF-MUY-LARGO', 'LARGO LARGO LUIS')"_qs);
        // Written straight into the table, without going through the record class.
        datos(u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP) VALUES (4, '%1', 'NIF-MUY-LARGO', 0)"_qs.arg(
            kNifAsociacion));
    }
    void TearDown() override {
        delete e;
        Donantes::TearDown();
    }
    // Each call replaces the window, and with it the ticks and the rows handed over. Language and
    // declarant have to be set before the window is activated, which is when it fills its list.
    void abrir(const QString& idioma = u"C"_qs, const QString& nif = kNifAsociacion) {
        delete e;
        e = new F_ELEGIR_DONANTES;
        e->strIdioma = idioma;
        e->strNifDeclarante = nif;
        e->strNombreDeclarante = u"AMIGOS DEL MUSEO"_qs;
        activar(e);
    }
    QStringList lineas() {
        QStringList out;
        for (int i = 0; i < e->LstElegir->count(); ++i) out << e->LstElegir->item(i)->text();
        return out;
    }
    QStringList marcadas() {
        QStringList out;
        for (int i = 0; i < e->LstElegir->count(); ++i)
            if (e->LstElegir->item(i)->checkState() == Qt::Checked) out << e->LstElegir->item(i)->text().mid(10);
        return out;
    }
    // Column 3 (the name) of every row handed over.
    QStringList elegidos() {
        QStringList out;
        for (const auto& fila : e->colNifsSeleccionados) out << fila->item(3);
        return out;
    }

    F_ELEGIR_DONANTES* e = nullptr;
};

TEST_F(EleccionDonantes, TheListShowsTenCharactersOfIdentificationBeforeTheName) {
    abrir();
    EXPECT_EQ(e->Lbl0->text(), msg("GRP", 2) + u"  "_qs + kNifAsociacion + u" - AMIGOS DEL MUSEO"_qs);
    EXPECT_TRUE(e->Opt(0)->isChecked());
    // In order of name. The donor without NIF appears as X0000000T and not under the internal
    // number it is stored with.
    EXPECT_EQ(lineas(), (QStringList{u"X0000000T ANONIMO SIN NIF"_qs, nifPersona(80000001) + u" BASOA GIL ANE"_qs,
                                     u"NIF-MUY-LALARGO LARGO LUIS"_qs, nifPersona(80000003) + u" ZUBIRI ETXEBERRIA JON"_qs}));
    tessal_test::expectCaptionsFit(e, u"C"_qs);
    tessal_test::saveScreenshot(e, u"F_ELEGIR_DONANTES_C"_qs);
    abrir(u"E"_qs);
    EXPECT_EQ(lineas().size(), 4);
    tessal_test::expectCaptionsFit(e, u"E"_qs);
    tessal_test::saveScreenshot(e, u"F_ELEGIR_DONANTES_E"_qs);
    sinCajas();
}

TEST_F(EleccionDonantes, ChangingTheOrderKeepsTheTicksAndTheCurrentLine) {
    abrir();
    e->LstElegir->item(1)->setCheckState(Qt::Checked);  // BASOA
    e->LstElegir->item(3)->setCheckState(Qt::Checked);  // ZUBIRI
    e->LstElegir->setCurrentRow(0);                     // ANONIMO
    // ZUBIRI goes meanwhile: its tick goes with it.
    datos(u"DELETE FROM DONANTE WHERE COD_DON = 1"_qs);
    // Reads the donors again in order of stored NIF. Ticks and current line must follow the donor
    // and not the row number, since ANONIMO moves from the first row to the last.
    e->Opt(1)->click();
    EXPECT_EQ(marcadas(), QStringList{u"BASOA GIL ANE"_qs});
    ASSERT_GE(e->LstElegir->currentRow(), 0);
    EXPECT_EQ(e->LstElegir->currentItem()->text().mid(10), u"ANONIMO SIN NIF");
    // Its stored NIF is ~~0000002, and the tilde comes after digits and letters in character
    // order.
    EXPECT_EQ(lineas().last().mid(10), u"ANONIMO SIN NIF") << "by stored NIF: the internal number sorts last";
    e->Opt(0)->click();
    EXPECT_EQ(marcadas(), QStringList{u"BASOA GIL ANE"_qs});
    EXPECT_EQ(e->LstElegir->currentRow(), 0);
    sinCajas();
}

TEST_F(EleccionDonantes, AcceptHandsOverTheTickedRowsOrSaysNoneIsTicked) {
    abrir();
    // Nothing is ticked yet: the window has to say so and stay open, with nothing accepted.
    e->Cmd(0)->click();
    EXPECT_EQ(cajas(), QStringList{e->windowTitle() + u": "_qs + msg("PAN", 39)});
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(e->booAceptado);
    EXPECT_TRUE(e->colNifsSeleccionados.isEmpty());

    // Ticked from the bottom up on purpose: the rows are still handed over in the order of the
    // list, ANONIMO before ZUBIRI.
    e->LstElegir->item(3)->setCheckState(Qt::Checked);
    e->LstElegir->item(0)->setCheckState(Qt::Checked);
    e->Cmd(0)->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(e->booAceptado);
    EXPECT_EQ(elegidos(), (QStringList{u"ANONIMO SIN NIF"_qs, u"ZUBIRI ETXEBERRIA JON"_qs}));
    // The collection counts from 1, so this is the first row handed over. Its columns are the
    // stored NIF, the representative code, the name and the donor code.
    const auto& anonimo = *e->colNifsSeleccionados.item(1);
    EXPECT_EQ(anonimo.item(1), u"~~0000002") << "the stored NIF, for the run to load the donor";
    EXPECT_EQ(anonimo.item(2), u"0");
    EXPECT_EQ(anonimo.item(4), u"2");

    // Select all, then accept: every row in the order shown.
    abrir();
    e->Cmd(2)->click();
    EXPECT_TRUE(e->isVisible());
    e->Cmd(0)->click();
    EXPECT_EQ(elegidos(), (QStringList{u"ANONIMO SIN NIF"_qs, u"BASOA GIL ANE"_qs, u"LARGO LARGO LUIS"_qs,
                                       u"ZUBIRI ETXEBERRIA JON"_qs}));

    // Cancel after ticks hands over nothing.
    abrir();
    e->Cmd(2)->click();
    e->Cmd(1)->click();
    EXPECT_FALSE(e->booAceptado);
    EXPECT_TRUE(e->colNifsSeleccionados.isEmpty());
    sinCajas();
}

TEST_F(EleccionDonantes, ADeclarantWithoutDonorsOffersNothing) {
    abrir(u"E"_qs, kNifOtraAsociacion);
    EXPECT_EQ(e->LstElegir->count(), 0);
    // Selecting all in an empty list ticks nothing, so accepting ends in the same message as with
    // no ticks, here in the window's language.
    e->Cmd(2)->click();
    e->Cmd(0)->click();
    EXPECT_EQ(cajas(), QStringList{u"Emaileen hautaketa: "_qs + mensajeEn("PAN", 39, u"E"_qs)});
    EXPECT_FALSE(e->booAceptado);
    tessal_test::expectCaptionsFit(e, u"E"_qs);
}

// The progress list needs no donors or declarant, just the program's globals loaded, so this
// fixture does not build on Donantes. The window is deleted in TearDown, before the message
// recorder and the globals go.
class AvanceCertificados : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(g.cargado); }
    void TearDown() override { delete p; }
    void abrir(const QString& idioma = u"C"_qs) {
        delete p;
        p = new F_PROCESODON;
        // The language is set before Show, so that the caption and the button are already in it
        // when the window appears.
        p->strIdioma = idioma;
        p->Show();
        QApplication::processEvents();
    }
    // The list as the user sees it: it takes its new lines when it is drawn.
    QListView& lista() {
        // Every helper below goes through here and so lets events run. A test that counts on lines
        // not yet drawn must not call them in between.
        QApplication::processEvents();
        return *p->lstDon;
    }
    int lineas() { return lista().model()->rowCount(); }
    QModelIndex indice(int i) { return lista().model()->index(i, 0); }
    QString linea(int i) { return indice(i).data().toString(); }
    int actual() { return lista().currentIndex().row(); }
    // Whether line i has room for its whole text.
    void expectEntera(int i) {
        // Compares the width laid out for the line with the width of its text in the list's font;
        // the line need not be in view.
        EXPECT_GE(lista().visualRect(indice(i)).width(), QFontMetrics(p->lstDon->font()).horizontalAdvance(linea(i)))
            << i;
    }
    // Whether line i is in view from top to bottom.
    bool enVista(int i) {
        // The rectangle is relative to the viewport, so a line scrolled off above has a negative
        // top. The bottom is the last pixel row inside it, hence less than the height and not
        // equal to it.
        const QRect sitio = lista().visualRect(indice(i));
        return sitio.top() >= 0 && sitio.bottom() < lista().viewport()->height();
    }

    shell_test::Globales g;
    plat::ScopedRecordingMessages msgs;
    F_PROCESODON* p = nullptr;
};

TEST_F(AvanceCertificados, EachDonorsLineIsNumberedAndCompletedWithItsResult) {
    abrir();
    EXPECT_TRUE(p->booActivo);
    EXPECT_EQ(p->lbl->text(), u"CERTIFICADO DE DONATIVOS");
    EXPECT_EQ(p->cmdSalir->text(), u"&Salir");
    EXPECT_FALSE(p->cmdSalir->isEnabled());
    const QString cuarenta(40, u'A'), cuarentaYCinco(45, u'B');
    p->AgregarDonante(u"  GARCIA LOPEZ EVA "_qs);
    // The name is trimmed and then padded to 40 characters: GARCIA LOPEZ EVA has 16, which leaves
    // 24 spaces before the dots.
    EXPECT_EQ(linea(0), u"0001.GARCIA LOPEZ EVA"_qs + QString(24, u' ') + u" ..."_qs);
    EXPECT_EQ(actual(), 0);
    p->AsignarValidacion(true);
    EXPECT_EQ(linea(0), u"0001.GARCIA LOPEZ EVA"_qs + QString(24, u' ') + u" ... Correcto"_qs);
    p->AgregarDonante(cuarenta);
    p->AsignarValidacion(true);
    // One name of exactly 40 characters and one of 45 sit on both sides of the padding limit:
    // neither gets any spaces.
    p->AgregarDonante(cuarentaYCinco);
    EXPECT_EQ(linea(1), u"0002."_qs + cuarenta + u" ... Correcto"_qs);
    EXPECT_EQ(linea(2), u"0003."_qs + cuarentaYCinco + u" ..."_qs) << "a long text is never cut";
    EXPECT_EQ(actual(), 2);
    p->FinValidacion();
    EXPECT_FALSE(p->cmdSalir->isEnabled()) << "every donor correct: the run closes the window itself";
    EXPECT_FALSE(p->booMarcaError);
    tessal_test::expectCaptionsFit(p, u"C"_qs);
    tessal_test::saveScreenshot(p, u"F_PROCESODON_C"_qs);
    p->Cerrar();
    EXPECT_FALSE(p->booActivo);
    EXPECT_TRUE(msgs->shown.empty());
}

TEST_F(AvanceCertificados, AnIncorrectDonorKeepsTheWindowUntilTheUserLeaves) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(idioma);
        EXPECT_EQ(p->cmdSalir->text(), idioma == u"E" ? u"&Irten"_qs : u"&Salir"_qs);
        EXPECT_EQ(p->lbl->text(), mensajeEn("PAN", 66, idioma));
        // An incorrect result before any line still marks the run.
        p->AsignarValidacion(false);
        EXPECT_TRUE(p->booMarcaError);
        EXPECT_EQ(lineas(), 0);
        p->AgregarDonante(u"AGIRRE LASA MIREN"_qs);
        p->AsignarValidacion(true);
        p->AgregarDonante(u"BASOA GIL ANE"_qs);
        p->AsignarValidacion(false);
        // Added before the earlier lines are checked: those keep their own results while this one
        // is pending, and the next result goes to it as the last line added.
        p->AgregarDonante(u"ZUBIRI ETXEBERRIA JON"_qs);
        EXPECT_TRUE(linea(0).endsWith(u" ... "_qs + mensajeEn("VAL", 9, idioma)));
        EXPECT_TRUE(linea(1).endsWith(u" ... "_qs + mensajeEn("VAL", 10, idioma)));
        p->AsignarValidacion(true);
        EXPECT_TRUE(linea(2).endsWith(u" ... "_qs + mensajeEn("VAL", 9, idioma)));
        p->FinValidacion();
        EXPECT_TRUE(p->cmdSalir->isEnabled());
        tessal_test::expectCaptionsFit(p, idioma);
        tessal_test::saveScreenshot(p, u"F_PROCESODON_INCORRECTO_"_qs + idioma);
        // With an incorrect donor the run does not close the window itself; the button enabled by
        // FinValidacion does.
        p->cmdSalir->click();
        EXPECT_FALSE(p->booActivo);
    }
    EXPECT_TRUE(msgs->shown.empty());
}

// The lines are laid out as one size: that size is the widest line's, with
// its result, so that no line is cut and the list scrolls to its end.
TEST_F(AvanceCertificados, EveryLineIsAsWideAsItsText) {
    abrir();
    p->AgregarDonante(u"ARANA"_qs);
    p->AsignarValidacion(true);
    // The widest line lies between two short ones, so a width taken from the first or the last
    // line would cut it.
    p->AgregarDonante(QString(70, u'B'));
    p->AsignarValidacion(false);
    p->AgregarDonante(u"CALVO"_qs);
    p->AsignarValidacion(true);
    p->FinValidacion();
    for (int i = 0; i < lineas(); ++i) expectEntera(i);
    EXPECT_EQ(actual(), 2);
    EXPECT_GT(p->lstDon->horizontalScrollBar()->maximum(), 0) << "the long line is reached by scrolling";
}

// A run adds its lines faster than the list is drawn: whenever it is drawn
// it holds every line so far, in order, the last one current and in view.
TEST_F(AvanceCertificados, LinesAddedBetweenTwoDrawingsAreAllThereWhenItIsDrawn) {
    abrir();
    // A single line, then many at once, then more onto a list already drawn: the totals are 1, 201
    // and 238.
    for (int tanda : {1, 200, 37}) {
        const int antes = p->lstDon->model()->rowCount();
        for (int i = 0; i < tanda; ++i) {
            p->AgregarDonante(QStringLiteral("DONANTE %1").arg(antes + i + 1));
            // One in five is incorrect, counted from the start of each batch: i = 3, 8, 13 and so
            // on. The check below subtracts antes to get back to the same count.
            p->AsignarValidacion(i % 5 != 3);
        }
        ASSERT_EQ(lineas(), antes + tanda);
        for (int i = antes; i < lineas(); ++i) {
            const QString numero = QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            EXPECT_TRUE(linea(i).startsWith(numero + QStringLiteral(".DONANTE ") + QString::number(i + 1) + u' '))
                << linea(i).toStdString();
            EXPECT_TRUE(linea(i).endsWith(mensajeEn("VAL", (i - antes) % 5 != 3 ? 9 : 10, u"C"_qs)));
        }
        EXPECT_EQ(actual(), lineas() - 1);
        EXPECT_TRUE(lista().viewport()->rect().contains(lista().visualRect(indice(actual())))) << tanda;
    }
    EXPECT_TRUE(p->booMarcaError);
}

// However fast the donors come, the list lets events run (and is drawn) at
// most every tenth of a second, and as soon as that time is up.
TEST_F(AvanceCertificados, EventsRunEveryTenthOfASecondOfARun) {
    abrir();
    QElapsedTimer reloj;
    reloj.start();
    std::vector<qint64> vueltas;
    // A timer of zero fires the next time events run. Each firing notes the moment and asks for
    // the next, up to three, so the times show when the list itself let events through.
    std::function<void()> pedir = [&] {
        QTimer::singleShot(0, p, [&] {
            vueltas.push_back(reloj.nsecsElapsed());
            if (vueltas.size() < 3) pedir();
        });
    };
    pedir();
    // The loop never processes events itself; if the list did not either, no time would be noted,
    // and the limit of five seconds ends the loop so that the assertion below fails instead of
    // hanging.
    for (int i = 1; vueltas.size() < 3 && reloj.elapsed() < 5000; ++i) {
        p->AgregarDonante(QStringLiteral("DONANTE %1").arg(i));
        p->AsignarValidacion(true);
    }
    ASSERT_EQ(vueltas.size(), 3u);
    for (size_t i = 1; i < vueltas.size(); ++i) {
        // In nanoseconds: at least 0.1 s between two turns, and less than 0.4 s, which leaves room
        // for a slow drawing. Three firings give two gaps, and the wait before the first is not
        // judged.
        EXPECT_GE(vueltas[i] - vueltas[i - 1], 100'000'000) << i;
        EXPECT_LT(vueltas[i] - vueltas[i - 1], 400'000'000) << i << ": the refresh comes when it is due";
    }
}

// Each line is formed from what the list keeps of its donor when it is
// drawn: after ten thousand donors each still has its own number, name,
// padding and result, and the widest of them its room.
TEST_F(AvanceCertificados, TheTenThousandthLineHasItsNumberNameAndResult) {
    abrir(u"E"_qs);
    // Spaces at both ends are trimmed, so 80 letters remain, twice the padded width.
    const QString largo = u"  "_qs + QString(80, u'L') + u' ';
    for (int i = 1; i <= 10000; ++i) {
        p->AgregarDonante(i == 9000 ? largo : QStringLiteral(" DONANTE %1 ").arg(i));
        p->AsignarValidacion(i % 1000 != 7);
    }
    p->FinValidacion();
    const QString bien = u" ... "_qs + mensajeEn("VAL", 9, u"E"_qs), mal = u" ... "_qs + mensajeEn("VAL", 10, u"E"_qs);
    ASSERT_EQ(lineas(), 10000);
    // Pads as the list does: DONANTE 1 has 9 characters and gets 31 spaces.
    const auto relleno = [](const QString& nombre) { return nombre + QString(40 - nombre.size(), u' '); };
    EXPECT_EQ(linea(0), u"0001."_qs + relleno(u"DONANTE 1"_qs) + bien);
    EXPECT_EQ(linea(1006), u"1007."_qs + relleno(u"DONANTE 1007"_qs) + mal);
    EXPECT_EQ(linea(8999), u"9000."_qs + QString(80, u'L') + bien) << "a long name is never cut";
    EXPECT_EQ(linea(9998), u"9999."_qs + relleno(u"DONANTE 9999"_qs) + bien);
    // Four digits are the least and not the most: the number grows to five and moves the rest of
    // the line along.
    EXPECT_EQ(linea(9999), u"10000."_qs + relleno(u"DONANTE 10000"_qs) + bien);
    EXPECT_EQ(actual(), 9999);
    EXPECT_TRUE(enVista(9999));
    expectEntera(9999);
    // This line is far above the part in view, but its width is still that of the layout.
    expectEntera(8999);
    EXPECT_GT(p->lstDon->horizontalScrollBar()->maximum(), 0) << "the long line is reached by scrolling";
    EXPECT_TRUE(p->booMarcaError);
    EXPECT_TRUE(p->cmdSalir->isEnabled());
}

}  // namespace
