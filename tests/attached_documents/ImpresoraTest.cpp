// The print options dialog, driven as a user drives it: first run, typing
// the date, leaving the fields, the checks of Accept, OZK.INI, and the
// shared procedure that shows it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Entorno.h"
#include "attached_documents/F_IMPRESORA.h"
#include "attached_documents/PRINCIPAL.h"
#include "platform/Ini.h"
#include "platform/printer/Printer.h"
#include "screens/Controles.h"
#include "support/Look.h"

using namespace attached_documents;
using namespace anexos_test;

namespace {

// Finds the dialog's controls by screen-table name and index. As the tests use them, txt 0 is the
// place, 1 the copies for the interested party, 2 the copies for the administration and 3 the
// date; Cmd 0 accepts and Cmd 1 cancels.
class Impresora : public Carpetas {
  protected:
    QLineEdit* txt(F_IMPRESORA& d, int i) {
        return qobject_cast<QLineEdit*>(screens::buscarControl(&d, u"txt"_qs, i));
    }
    QLabel* lbl(F_IMPRESORA& d, int i) { return qobject_cast<QLabel*>(screens::buscarControl(&d, u"Lbl"_qs, i)); }
    QPushButton* cmd(F_IMPRESORA& d, int i) {
        return qobject_cast<QPushButton*>(screens::buscarControl(&d, u"Cmd"_qs, i));
    }
    QComboBox* impresoras(F_IMPRESORA& d) {
        return qobject_cast<QComboBox*>(screens::buscarControl(&d, u"cboImpresoras"_qs, -1));
    }
    // Leaves a field as a user does, by focusing another.
    void salir(QLineEdit* t) {
        // The event goes straight to the field, so its leaving code runs without a second field or
        // an active window.
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t, &e);
    }
    void escribir(QLineEdit* t, const QString& texto) {
        // Key events, unlike setText, pass through the field's handling of each key, which puts in
        // separators and capitals. With an empty text the call just clears the field.
        t->clear();
        QTest::keyClicks(t, texto);
    }
    QString ini(const char* clave) {
        // The default marks a key that is not in the file, which an empty result could not tell
        // from a key with an empty value.
        return plat::ini::getString(ozk(), u"OPCIONES IMPRESION"_qs, QLatin1String(clave), u"<nada>"_qs);
    }
    void abrir(F_IMPRESORA& d, const QString& idioma) {
        // The options go in before show(), so the window appears in its language and without the
        // row of administration copies.
        d.strIdioma = idioma;
        d.booAdministracion = false;
        d.show();
        QApplication::processEvents();
    }
};

TEST_F(Impresora, AFirstRunOffersTodayOneCopyAndTheDefaultPrinter) {
    const tessal_test::Hoy hoy;
    F_IMPRESORA d;
    abrir(d, u"C"_qs);
    EXPECT_EQ(d.windowTitle(), u"Opciones de Impresión"_qs);
    EXPECT_TRUE(txt(d, 0)->text().isEmpty());
    EXPECT_TRUE(hoy.es(txt(d, 3)->text(), u"dd/MM/yyyy"_qs));
    EXPECT_EQ(txt(d, 1)->text(), u"1"_qs);
    EXPECT_EQ(impresoras(d)->currentData().toString(), plat::pdfPrinterName());
    EXPECT_EQ(lbl(d, 1)->text(), u"Número de copias"_qs);
    EXPECT_FALSE(txt(d, 2)->isVisible());
    EXPECT_FALSE(lbl(d, 2)->isVisible());
    EXPECT_FALSE(lbl(d, 4)->isVisible());
    tessal_test::expectCaptionsFit(&d, u"C"_qs);
    tessal_test::saveScreenshot(&d, u"F_IMPRESORA_C"_qs);
    sinCajas();

    // This dialog does not go through abrir(), so booAdministracion keeps its initial value: the
    // administration row shows and label 1 names whose copies it counts.
    F_IMPRESORA e;
    e.strIdioma = u"E"_qs;
    e.show();
    QApplication::processEvents();
    EXPECT_EQ(e.windowTitle(), u"Inprimatzeko aukerak"_qs);
    EXPECT_EQ(lbl(e, 1)->text(), u"Interesatuaren Kopiak"_qs) << "with the administration row";
    EXPECT_TRUE(txt(e, 2)->isVisible());
    EXPECT_TRUE(hoy.es(txt(e, 3)->text(), u"yyyy/MM/dd"_qs));
    EXPECT_EQ(cmd(e, 1)->text(), u"&Ezeztatu"_qs);
    tessal_test::expectCaptionsFit(&e, u"E"_qs);
    tessal_test::saveScreenshot(&e, u"F_IMPRESORA_E"_qs);
}

TEST_F(Impresora, TheDateIsTypedAsDigitsAndTheSeparatorsComeByThemselves) {
    struct Caso {
        const char* idioma;
        const char* teclas;
        const char* fecha;
    };
    // Castilian takes the day first and Basque the year first. In the third case the letters and
    // the dash are dropped, leaving 21122004, which becomes 21/12/2004.
    for (const Caso& c : {Caso{"C", "21122004", "21/12/2004"}, Caso{"E", "20041221", "2004/12/21"},
                          Caso{"C", "2a1-12x2004", "21/12/2004"}}) {
        F_IMPRESORA d;
        abrir(d, QLatin1String(c.idioma));
        escribir(txt(d, 3), QLatin1String(c.teclas));
        EXPECT_EQ(txt(d, 3)->text(), QLatin1String(c.fecha)) << c.teclas;
    }
    F_IMPRESORA d;
    abrir(d, u"C"_qs);
    // Backspace inside the offered date empties the whole field, not one character, so typing
    // starts again from nothing.
    txt(d, 3)->setCursorPosition(3);
    QTest::keyClick(txt(d, 3), Qt::Key_Backspace);
    EXPECT_TRUE(txt(d, 3)->text().isEmpty());
    // The second separator comes as soon as the month is complete, before any digit of the year:
    // 0102 gives "01/02/".
    QTest::keyClicks(txt(d, 3), u"0102"_qs);
    EXPECT_EQ(txt(d, 3)->text(), u"01/02/"_qs);
    QTest::keyClick(txt(d, 3), Qt::Key_Delete);
    EXPECT_TRUE(txt(d, 3)->text().isEmpty());
}

TEST_F(Impresora, LeavingAFieldShowsItsValueAsItWillBeUsed) {
    F_IMPRESORA d;
    abrir(d, u"C"_qs);
    // The leading blanks survive the typing and go only when the field is left.
    escribir(txt(d, 0), u"  arbeldi"_qs);
    EXPECT_EQ(txt(d, 0)->text(), u"  ARBELDI"_qs) << "typed letters are capitals";
    salir(txt(d, 0));
    EXPECT_EQ(txt(d, 0)->text(), u"ARBELDI"_qs);
    // Zero copies are raised to 1, and a leading zero is dropped, so "02" shows as "2".
    escribir(txt(d, 1), u"0"_qs);
    salir(txt(d, 1));
    EXPECT_EQ(txt(d, 1)->text(), u"1"_qs);
    escribir(txt(d, 1), u"02"_qs);
    salir(txt(d, 1));
    EXPECT_EQ(txt(d, 1)->text(), u"2"_qs);
    // The option holds the place already, though Accept has not been pressed.
    EXPECT_EQ(d.strValorParametro(u"LOC"_qs), u"ARBELDI"_qs);
    sinCajas();
}

TEST_F(Impresora, AcceptChecksPlaceDateAndCopiesAndKeepsTheDialogOpenOnAFinding) {
    F_IMPRESORA d;
    abrir(d, u"C"_qs);
    // On a first run the date and the copies come filled in, so the missing value is the place.
    cmd(d, 0)->click();
    EXPECT_EQ(cajas(), QStringList{u"Opciones de Impresión: Falta dato obligatorio"_qs});
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.booAceptarPulsado);
    escribir(txt(d, 0), u"Arbeldi"_qs);
    // Eight digits in the right form but no day of the calendar. 2004 is a leap year, so 29022004
    // passes further down.
    escribir(txt(d, 3), u"31022004"_qs);
    cmd(d, 0)->click();
    // cajas() hands over just the messages since its last call, which is why each list here has a
    // single entry.
    EXPECT_EQ(cajas(), QStringList{u"Opciones de Impresión: Fecha incorrecta"_qs});
    escribir(txt(d, 3), QString());
    cmd(d, 0)->click();
    EXPECT_EQ(cajas(), QStringList{u"Opciones de Impresión: Falta dato obligatorio"_qs});
    EXPECT_FALSE(QFile::exists(ozk())) << "nothing is written before the values pass";

    escribir(txt(d, 3), u"29022004"_qs);
    cmd(d, 0)->click();
    sinCajas();
    EXPECT_TRUE(d.booAceptarPulsado);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.strValorParametro(u"FEC"_qs), u"29/02/2004"_qs);
    EXPECT_EQ(ini("Localidad"), u"ARBELDI"_qs);
    EXPECT_EQ(ini("Interesado"), u"1"_qs);
    // The administration copies are written as 1 even though their row is hidden in this dialog.
    EXPECT_EQ(ini("Administracion"), u"1"_qs);
    EXPECT_EQ(ini("Impresora"), plat::pdfPrinterName());
    // The date is the one value not kept in the file.
    EXPECT_EQ(ini("Fecha"), u"<nada>"_qs);
}

TEST_F(Impresora, TheLastOptionsComeBackAndAPrinterNoLongerThereIsIgnored) {
    // Written before the dialog is made, so the values are in place whenever it reads them.
    plat::ini::writeString(ozk(), u"OPCIONES IMPRESION"_qs, u"Localidad"_qs, u"VILLAURDA"_qs);
    plat::ini::writeString(ozk(), u"OPCIONES IMPRESION"_qs, u"Interesado"_qs, u"3"_qs);
    plat::ini::writeString(ozk(), u"OPCIONES IMPRESION"_qs, u"Impresora"_qs, u"Una impresora retirada"_qs);
    F_IMPRESORA d;
    abrir(d, u"C"_qs);
    EXPECT_EQ(txt(d, 0)->text(), u"VILLAURDA"_qs);
    EXPECT_EQ(txt(d, 1)->text(), u"3"_qs);
    // The stored printer is not in the list, so the selection falls to the default one. The file
    // still keeps the old name after Cancel.
    EXPECT_EQ(impresoras(d)->currentData().toString(), plat::defaultPrinter());
    cmd(d, 1)->click();
    EXPECT_FALSE(d.booAceptarPulsado);
    EXPECT_EQ(ini("Interesado"), u"3"_qs) << "Cancel writes nothing";
    EXPECT_EQ(ini("Impresora"), u"Una impresora retirada"_qs);
    sinCajas();
}

TEST_F(Impresora, AnOptionKeyOutsideTheFiveIsRefused) {
    F_IMPRESORA d;
    // The parameters work without showing the dialog. An unknown key gives a message both on
    // writing and on reading, and the read returns an empty text.
    d.setStrValorParametro(u"FIN"_qs, u"x"_qs);
    EXPECT_EQ(cajas(), QStringList{u"Let Parametro: Intentaba insertar una Clave FIN incorrecta"_qs});
    EXPECT_TRUE(d.strValorParametro(u"FIN"_qs).isEmpty());
    EXPECT_EQ(cajas(), QStringList{u"Get Parametros: No existe la clave: FIN"_qs});
    // Keys are matched without regard to case: a value set under "loc" is read under "LOC".
    d.setStrValorParametro(u"loc"_qs, u"LANDOTZA"_qs);
    EXPECT_EQ(d.strValorParametro(u"LOC"_qs), u"LANDOTZA"_qs);
}

TEST_F(Impresora, TheSharedProcedureGivesTheOptionsOnlyWhenAccepted) {
    const tessal_test::Hoy hoy;
    QString lugar = u"a"_qs, fecha = u"b"_qs, impresora = u"c"_qs;
    int16_t copias = 9;
    // The call below blocks in the dialog's own event loop. The timer is queued first and fires
    // inside that loop, when the dialog is the active modal window; with nobody to press a button
    // the call would not return.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<F_IMPRESORA*>(QApplication::activeModalWidget()))
            qobject_cast<QPushButton*>(screens::buscarControl(d, u"Cmd"_qs, 1))->click();
    });
    EXPECT_FALSE(PRINCIPAL::booRecuperarDatosImpresion(u"C"_qs, lugar, fecha, impresora, copias));
    // Cancel leaves the four output arguments as they were: "a", "b", "c" and 9 join into "abc9".
    EXPECT_EQ(lugar + fecha + impresora + QString::number(copias), u"abc9"_qs);

    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<F_IMPRESORA*>(QApplication::activeModalWidget());
        if (!d) return;
        auto* t = qobject_cast<QLineEdit*>(screens::buscarControl(d, u"txt"_qs, 0));
        // setText skips the typing of keys and no field is left, yet the place comes back as
        // BETIZARRA, so the capitals do not depend on key events alone.
        t->setText(u"Betizarra"_qs);
        qobject_cast<QLineEdit*>(screens::buscarControl(d, u"txt"_qs, 1))->setText(u"2"_qs);
        qobject_cast<QPushButton*>(screens::buscarControl(d, u"Cmd"_qs, 0))->click();
    });
    EXPECT_TRUE(PRINCIPAL::booRecuperarDatosImpresion(u"E"_qs, lugar, fecha, impresora, copias));
    EXPECT_EQ(lugar, u"BETIZARRA"_qs);
    EXPECT_TRUE(hoy.es(fecha, u"yyyy/MM/dd"_qs));
    EXPECT_EQ(impresora, plat::pdfPrinterName());
    EXPECT_EQ(copias, 2);
    sinCajas();
}

}  // namespace

// The PDF printer is named by the folder its files go to, as in every
// dialog; the narrow box shortens it and tells it whole in its tool tip.
TEST_F(Impresora, ThePdfPrinterIsNamedByTheFolderItsFilesGoTo) {
    // A folder under the home folder, which the caption shortens to "~". It is set before the
    // dialog is made, so that its printer list can name it.
    plat::setPdfFolder(QDir::homePath() + u"/Documentos/Tessal 2004"_qs);
    F_IMPRESORA d;
    abrir(d, u"E"_qs);
    QComboBox* c = impresoras(d);
    // The entry's data is the printer's name and its caption shows the folder, so the search goes
    // by data.
    const int i = c->findData(plat::pdfPrinterName());
    ASSERT_GE(i, 0);
    c->setCurrentIndex(i);
    EXPECT_EQ(c->itemText(i), u"PDF (~/Documentos/Tessal 2004)"_qs);
    EXPECT_EQ(c->toolTip(), c->itemText(i));
    tessal_test::expectCaptionsFit(&d, u"E"_qs);
    d.close();
    plat::setPdfFolder(pdf());
}
