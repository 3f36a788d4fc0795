// The print and internet options dialog driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/printer/Printer.h"
#include "submission/F_IMPRESORA.h"
#include "support/ConMensajes.h"
#include "support/Look.h"
#include "support/TestSupport.h"

namespace {

using submission::F_IMPRESORA;

// Runs the dialog against a temporary Windows folder, so the OZK.INI it reads and writes belongs
// to the test. The folder setting outlives the fixture object, which is why TearDown resets it.
class Impresora : public tessal_test::ConMensajes {
  protected:
    void SetUp() override { plat::paths::setWindowsFolder(windows.path()); }
    void TearDown() override { plat::paths::setWindowsFolder(QString()); }
    QString ozk() const { return windows.path() + u"/OZK.INI"_qs; }

    // Shows the dialog and runs the steps while it is open; the steps close it.
    void mostrar(F_IMPRESORA& d, std::function<void()> pasos) {
        // Mostrar does not return until the dialog closes, so the steps are queued beforehand and
        // run inside its event loop. Capturing the dialog by reference is fine because the helper
        // outlasts that loop. If the steps leave the dialog open, the click on Cmd(1) dismisses
        // it; without it the test would hang.
        QTimer::singleShot(0, [&d, pasos] {
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            pasos();
            if (d.isVisible()) d.Cmd(1)->click();
        });
        d.Mostrar();
    }
    // Types into a box as the user does: focus, text, focus away.
    void escribir(F_IMPRESORA& d, QLineEdit* caja, const QString& texto) {
        // Real focus changes and key presses set off the handlers a user would set off, which
        // setText alone would not do for the focus. Moving to the printer box makes the text box
        // lose the focus, and processEvents delivers what is still pending.
        caja->setFocus();
        caja->clear();
        QTest::keyClicks(caja, texto);
        d.cboImpresoras()->setFocus();
        QCoreApplication::processEvents();
    }

    tessal_test::TempFolder windows;
};

TEST_F(Impresora, AFirstRunOffersDefaultsAndWantsAPlace) {
    const tessal_test::Hoy hoy;
    F_IMPRESORA d;
    mostrar(d, [&] {
        EXPECT_EQ(d.windowTitle(), u"Opciones de Impresión"_qs);
        EXPECT_TRUE(d.Fra(0)->isVisible());
        EXPECT_FALSE(d.Fra(1)->isVisible());
        EXPECT_FALSE(d.Fra(2)->isVisible());
        EXPECT_EQ(d.txt(0)->text(), QString());
        EXPECT_EQ(d.txt(1)->text(), u"1"_qs);
        EXPECT_EQ(d.txt(2)->text(), u"1"_qs);
        EXPECT_TRUE(hoy.es(d.txt(3)->text(), u"dd/MM/yyyy"_qs));
        // The item's data holds the device name; the visible text may differ from it, as with the
        // PDF printer further down.
        EXPECT_EQ(d.cboImpresoras()->currentData().toString(), plat::printer().deviceName());
        // The place is still empty, so accepting is refused: the dialog stays open, one box is
        // shown and the focus goes to the box to be filled in.
        d.Cmd(0)->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.txt(0));
        EXPECT_EQ(cajas(), QStringList{u"Opciones de Impresión: Falta dato obligatorio"_qs});
        escribir(d, d.txt(0), u"zuralde"_qs);
        EXPECT_EQ(d.txt(0)->text(), u"ZURALDE"_qs);
        d.Cmd(0)->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(d.booAceptarPulsado);
    // Keys are accepted in any case; "loc" reads the same value as "LOC".
    EXPECT_EQ(d.strValorParametro(u"loc"_qs), u"ZURALDE"_qs);
    const plat::ini::Document ini(ozk());
    EXPECT_EQ(ini.value(u"OPCIONES IMPRESION"_qs, u"Localidad"_qs), u"ZURALDE"_qs);
    EXPECT_EQ(ini.value(u"OPCIONES IMPRESION"_qs, u"Interesado"_qs), u"1"_qs);
    EXPECT_EQ(ini.value(u"OPCIONES IMPRESION"_qs, u"Impresora"_qs), plat::printer().deviceName());
    EXPECT_TRUE(ini.value(u"OPCIONES IMPRESION"_qs, u"Fecha"_qs).isEmpty()) << "the date is not remembered";

    // The next showing starts from what was remembered.
    F_IMPRESORA otra;
    mostrar(otra, [&] { EXPECT_EQ(otra.txt(0)->text(), u"ZURALDE"_qs); });
    // The step above does not close the dialog, so the helper dismissed it with Cmd(1), and that
    // must not count as accepted.
    EXPECT_FALSE(otra.booAceptarPulsado);
    sinCajas();
}

TEST_F(Impresora, ChecksDatesAndCopiesBeforeAccepting) {
    struct Caso {
        const char* fecha;
        const char* interesado;
        const char* administracion;
        const char* mensaje;  // null: accepted
        int foco;
    };
    // 2004 is a leap year, so 29/02/2004 is valid and 31/02/2004 is not. Zero typed in both copies
    // boxes is refused, whereas an empty first box with "2a" in the second is accepted and gives 0
    // and 2.
    const Caso casos[] = {
        {"31/02/2004", "1", "1", "Fecha incorrecta", 3},
        {"29/02/2004", "0", "0", "El número de copias no puede ser 0", 1},
        {"29/02/2004", "", "2a", nullptr, 0},
        {"", "1", "1", "Falta dato obligatorio", 3},
    };
    // The place is mandatory, so a remembered one is supplied; without it the other checks would
    // be hidden behind that message. It also shows that a remembered text is put in capitals.
    plat::ini::writeString(ozk(), u"OPCIONES IMPRESION"_qs, u"Localidad"_qs, u"Landotza"_qs);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fecha);
        F_IMPRESORA d;
        mostrar(d, [&] {
            d.txt(3)->setText(QString::fromLatin1(c.fecha));
            escribir(d, d.txt(1), QString::fromLatin1(c.interesado));
            escribir(d, d.txt(2), QString::fromLatin1(c.administracion));
            d.Cmd(0)->click();
            // A refused dialog is still open and can be examined here. An accepted one has closed,
            // so its values are checked after mostrar returns.
            if (c.mensaje) {
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.focusWidget(), d.txt(c.foco));
                EXPECT_EQ(cajas(), QStringList{u"Opciones de Impresión: "_qs + QString::fromUtf8(c.mensaje)});
            }
        });
        EXPECT_EQ(d.booAceptarPulsado, c.mensaje == nullptr);
        if (!c.mensaje) {
            EXPECT_EQ(d.strValorParametro(u"INT"_qs), u"0"_qs);
            EXPECT_EQ(d.strValorParametro(u"ADM"_qs), u"2"_qs);
            EXPECT_EQ(d.strValorParametro(u"FEC"_qs), u"29/02/2004"_qs);
            EXPECT_EQ(d.strValorParametro(u"LOC"_qs), u"LANDOTZA"_qs);
        }
    }
    sinCajas();
}

TEST_F(Impresora, CertificatesHaveOneCopiesBoxAndTheChecksExcludeEachOther) {
    F_IMPRESORA d;
    d.strIdioma = u"E"_qs;
    // Without the administration's copy the second copies box and its label disappear, and the
    // first label changes to a general number of copies.
    d.booAdministracion = false;
    d.booHabilDeudaAplaza = true;
    d.booHabilCompleSustit = true;
    mostrar(d, [&] {
        EXPECT_FALSE(d.txt(2)->isVisible());
        EXPECT_FALSE(d.Lbl(2)->isVisible());
        EXPECT_EQ(d.Lbl(1)->text(), u"Aldakien Kopurua"_qs);
        EXPECT_TRUE(d.Fra(2)->isVisible());
        EXPECT_TRUE(d.Fra(3)->isVisible());
        // Frame 3 lies above frame 2, and the dialog must be tall enough to reach the bottom of
        // the lower one.
        EXPECT_GT(d.Fra(2)->geometry().top(), d.Fra(3)->geometry().bottom()) << "both frames are seen";
        EXPECT_GE(d.height(), d.Fra(2)->geometry().bottom());
        d.Chk(0)->click();
        // Ticking the second check must clear the first, which was ticked just before.
        d.Chk(3)->click();
        EXPECT_FALSE(d.Chk(0)->isChecked());
        EXPECT_TRUE(d.Chk(3)->isChecked());
        tessal_test::expectCaptionsFit(&d, u"E"_qs);
        tessal_test::saveScreenshot(&d, u"F_IMPRESORA_certificados_E"_qs);
        d.txt(0)->setText(u"BETIZARRA"_qs);
        d.Cmd(0)->click();
    });
    EXPECT_TRUE(d.booAceptarPulsado);
    // The values follow the final state of the checks: COM is C, SUS is a blank, and APL is N
    // rather than a blank.
    EXPECT_EQ(d.strValorParametro(u"COM"_qs), u"C"_qs);
    EXPECT_EQ(d.strValorParametro(u"APL"_qs), u"N"_qs);
    EXPECT_EQ(d.strValorParametro(u"SUS"_qs), u" "_qs);
    // Closed through its close box after an accepted showing: not accepted.
    mostrar(d, [&] { d.close(); });
    // The same dialog object was accepted in its first showing, so this holds only if the flag is
    // reset on the next one.
    EXPECT_FALSE(d.booAceptarPulsado);
    sinCajas();
}

TEST_F(Impresora, AnExistingInternetFileIsOnlyOverwrittenWhenTheUserSaysSo) {
    const QString fichero = windows.write(u"2004A00i12345678.182"_qs, "PK");
    // No has to come before Yes. Accepting writes OZK.INI, and the folder is shared by both
    // rounds, so in the reverse order the file would already exist when the refusal is checked.
    for (const int respuesta : {plat::mb::No, plat::mb::Yes}) {
        F_IMPRESORA d;
        d.booImpresion = false;
        d.setStrValorParametro(u"FIN"_qs, fichero);
        // The answer must be waiting before the dialog is shown, since the question appears while
        // mostrar is still running.
        msgs->scriptAnswer(respuesta);
        mostrar(d, [&] {
            EXPECT_EQ(d.windowTitle(), u"Obtener fichero para presentar por Internet"_qs);
            EXPECT_TRUE(d.Fra(1)->isVisible());
            EXPECT_FALSE(d.Fra(0)->isVisible());
            EXPECT_EQ(d.txtFichero()->text(), fichero);
            EXPECT_TRUE(d.txtFichero()->isReadOnly());
            d.Cmd(0)->click();
            EXPECT_EQ(cajas(),
                      QStringList{u"Obtener fichero para presentar por Internet: El Fichero ya existe ¿Desea "
                                  u"sobreescribirlo?"_qs});
        });
        EXPECT_EQ(d.booAceptarPulsado, respuesta == plat::mb::Yes);
        EXPECT_EQ(plat::ini::Document(ozk()).existed(), respuesta == plat::mb::Yes)
            << "the options are written only once accepted";
    }
    // No file name is given this time. OZK.INI exists by now from the accepted round, but the file
    // box still counts as empty and accepting is refused.
    F_IMPRESORA d;
    d.booImpresion = false;
    mostrar(d, [&] {
        d.Cmd(0)->click();
        EXPECT_EQ(d.focusWidget(), d.txtFichero());
    });
    EXPECT_EQ(cajas(),
              QStringList{u"Obtener fichero para presentar por Internet: Falta dato obligatorio"_qs});
}

TEST_F(Impresora, KnowsItsTenKeysOnly) {
    F_IMPRESORA d;
    // The dialog has not been shown, so these are the values it is constructed with: one copy, and
    // a blank for COM.
    EXPECT_EQ(d.strValorParametro(u"INT"_qs), u"1"_qs);
    EXPECT_EQ(d.strValorParametro(u"com"_qs), u" "_qs);
    d.setStrValorParametro(u"Fin"_qs, u"x.182"_qs);
    EXPECT_EQ(d.strValorParametro(u"FIN"_qs), u"x.182"_qs);
    sinCajas();
    // An unknown key does not stop the program: reading it gives an empty text, writing it does
    // nothing visible here, and both report a box.
    EXPECT_EQ(d.strValorParametro(u"XYZ"_qs), QString());
    d.setStrValorParametro(u"XYZ"_qs, u"1"_qs);
    EXPECT_EQ(cajas(), (QStringList{u"Get Parametros: No existe la clave: XYZ"_qs,
                                    u"Let Parametro: Intentaba insertar una Clave XYZ incorrecta"_qs}));
}

TEST_F(Impresora, LooksRightInBothModesAndLanguages) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs})
        for (const bool impresion : {true, false}) {
            // A new dialog for each of the four combinations, with language and mode set before
            // the showing, so no layout carries over from the previous one. The steps leave it
            // open and the helper dismisses it.
            F_IMPRESORA d;
            d.strIdioma = idioma;
            d.booImpresion = impresion;
            mostrar(d, [&] {
                tessal_test::expectCaptionsFit(&d, idioma);
                tessal_test::saveScreenshot(
                    &d, u"F_IMPRESORA_"_qs + (impresion ? u"impresion_"_qs : u"internet_"_qs) + idioma);
            });
        }
}

}  // namespace

// The PDF printer has one name in every dialog, the folder its files go to
// as it is on the machine: the printer box, narrower than that name in its
// designed size, shortens it, tells it whole in its tool tip and lists it whole.
TEST_F(Impresora, ThePdfPrinterIsNamedByTheFolderItsFilesGoTo) {
    // The folder is set before the dialog exists because the printer's name in the list is derived
    // from it, with the home folder shortened to ~.
    plat::setPdfFolder(QDir::homePath() + u"/Documentos/Tessal 2004"_qs);
    F_IMPRESORA d;
    mostrar(d, [&] {
        QComboBox* c = d.cboImpresoras();
        // The entry is looked up by its data, the printer's fixed name, because the visible text
        // depends on the folder.
        const int pdf = c->findData(plat::pdfPrinterName());
        // A failed ASSERT leaves just this lambda; the helper still closes the dialog and the
        // folder is still reset below.
        ASSERT_GE(pdf, 0);
        c->setCurrentIndex(pdf);
        EXPECT_EQ(c->itemText(pdf), u"PDF (~/Documentos/Tessal 2004)"_qs);
        EXPECT_EQ(c->toolTip(), c->itemText(pdf));
        tessal_test::expectCaptionsFit(&d, u"C"_qs);
        tessal_test::saveScreenshot(&d, u"F_IMPRESORA_pdf"_qs);
    });
    // The folder is not part of the fixture and TearDown does not touch it, so it is cleared here
    // before other tests list the printers.
    plat::setPdfFolder(QString());
}
