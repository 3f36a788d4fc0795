// The wizard itself: its opening from the INI, the checks before each step,
// the way between the steps, closing, the file dialog and the rejects
// viewer; how it looks in both languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "import/Asistente.h"
#include "platform/Paths.h"
#include "support/ConMensajes.h"
#include "support/DialogoFicheros.h"
#include "support/Look.h"

namespace {

using import_test::Asistente;

// The file hooks are static members of F_IMPORTAR and outlive each window, while the tests'
// lambdas capture local variables by reference. TearDown therefore empties both hooks, or a later
// test would call into variables that are gone. texto asks the manager of the given Asistente, so
// the expected text follows that manager's language.
class Ventana : public tessal_test::ConMensajes {
  protected:
    QString texto(Asistente& a, const char* codigo) {
        return a.gestor->objGestorMensajes.strMensaje(QString::fromLatin1(codigo));
    }
    void TearDown() override {
        import::F_IMPORTAR::setElegirFichero({});
        import::F_IMPORTAR::setMostrarFichero({});
    }
};

TEST_F(Ventana, OpensWithTheSettingsOfTheIniAndKeepsThemWithinTheLists) {
    struct Caso {
        const char* nombre;
        QStringList claves;  // key=value of section Importacion
        QString fichero, juego;
        int formato;
    };
    // Position 1 selects ASCII, while 2 is past the end of the character set list and falls back
    // to ANSI. The format position 5 and the values "uno" and "x" end at the defaults too, instead
    // of leaving a list with nothing selected.
    const std::vector<Caso> casos = {
        {"no section", {}, QString(), u"ANSI"_qs, 0},
        {"ASCII and a file", {u"Juego Caracteres=1"_qs, u"Fichero=C:\\d\\f.txt"_qs}, u"C:\\d\\f.txt"_qs, u"ASCII"_qs, 0},
        {"positions out of the lists", {u"Juego Caracteres=2"_qs, u"Formato Importacion=5"_qs}, QString(), u"ANSI"_qs, 0},
        {"not numbers", {u"Juego Caracteres=uno"_qs, u"Formato Importacion=x"_qs}, QString(), u"ANSI"_qs, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Asistente a;
        // The settings must be in place before abrir, since the window reads them as it opens. The
        // value is everything after the first =, so one that contains another = stays whole.
        for (const QString& kv : c.claves) a.gestor->setStrParametroIni(kv.section(u'=', 0, 0), kv.section(u'=', 1));
        auto& v = a.abrir();
        EXPECT_EQ(v.txt->text(), c.fichero);
        EXPECT_EQ(v.cboJuego->currentText(), c.juego);
        EXPECT_EQ(v.cboFormato->currentIndex(), c.formato);
        EXPECT_EQ(v.windowTitle(), texto(a, "M_CAPTION"));
        EXPECT_EQ(v.lblFrase[0]->text(), a.gestor->colEntidades(1)->colFrases(1));
        // isVisibleTo asks whether the control would show along with its window, so these checks
        // depend on the control's own hidden state and not on whether the window is on screen.
        EXPECT_FALSE(v.lblNotaPaso2->isVisibleTo(&v));
        EXPECT_FALSE(v.cmd[0]->isEnabled());
        EXPECT_FALSE(v.cmd[3]->isVisibleTo(&v));
        EXPECT_FALSE(v.cmd[4]->isVisibleTo(&v));
        // Loading the lists wrote nothing back.
        if (c.claves.isEmpty()) {
            // Only the case without settings can check this, because the others have put values
            // there themselves.
            EXPECT_EQ(a.gestor->strParametroIni(u"Juego Caracteres"_qs), QString());
        }
    }
    sinCajas();
}

TEST_F(Ventana, StepZeroWantsAnExistingFileAndAFormat) {
    Asistente a;
    auto& v = a.abrir();
    const QString existente = a.datos({a.declarante(u"A0000001A"_qs, u"UNO"_qs)});
    struct Caso {
        const char* nombre;
        QString fichero;
        bool sinFormatos;
        const char* mensaje;
    };
    // All three cases share one window and the order matters: the last one empties the format
    // list, which no later step fills again. It also leaves the existing file as the last one
    // tried, which the INI check after the loop relies on. Each case expects exactly one box, so
    // cajas must hand over only those raised since its last call.
    for (const Caso& c : {Caso{"blanks", u"   "_qs, false, "M_ERROR_FALTA_FICHERO"},
                          Caso{"missing", a.carpeta.file(u"NO.TXT"_qs), false, "M_ERROR_FICHERO_NO_ENCONTRADO"},
                          Caso{"no format", existente, true, "M_SELECCIONAR_FORMATO"}}) {
        SCOPED_TRACE(c.nombre);
        if (c.sinFormatos) v.cboFormato->clear();
        v.txt->setText(c.fichero);
        v.cmd_Click(1);
        EXPECT_EQ(v.lngPaso, 0);
        EXPECT_EQ(cajas(), QStringList{v.windowTitle() + u": "_qs + texto(a, c.mensaje)});
    }
    // The file was written to the INI before the format was looked at.
    EXPECT_EQ(a.gestor->strParametroIni(u"Fichero"_qs), existente);
    // The refused steps never reached the importer, neither to load a format nor to validate.
    EXPECT_TRUE(a.importador->llamadas.isEmpty());
}

TEST_F(Ventana, TheFileDialogFillsTheBoxAndTheIniUnlessCancelled) {
    Asistente a;
    auto& v = a.abrir();
    v.txt->setText(u"C:\\datos\\viejo.txt"_qs);
    QStringList pedidos;
    QString respuesta = u"/tmp/nuevo.txt"_qs;
    import::F_IMPORTAR::setElegirFichero([&](QWidget*, const QString& carpeta, const QString& filtro) {
        pedidos << carpeta + u" "_qs + filtro;
        return respuesta;
    });
    v.cmdBuscar->click();
    // The starting folder comes from the path in the box: the file name is dropped and backslashes
    // become slashes, so C:\datos\viejo.txt gives C:/datos/. The filter text alternates label and
    // pattern, separated by bars.
    EXPECT_EQ(pedidos, QStringList{u"C:/datos/ "_qs + texto(a, "M_TODOS") + u"|*.*|"_qs + texto(a, "M_TEXTO") +
                                   u"|*.txt"_qs});
    EXPECT_EQ(v.txt->text(), respuesta);
    EXPECT_EQ(a.gestor->strParametroIni(u"Fichero"_qs), respuesta);
    // The hook captured respuesta by reference, so from here on it returns an empty name, which
    // stands for a cancelled dialog. The box and the INI must both keep the earlier file.
    respuesta.clear();
    v.cmdBuscar->click();
    EXPECT_EQ(v.txt->text(), u"/tmp/nuevo.txt"_qs);
    EXPECT_EQ(a.gestor->strParametroIni(u"Fichero"_qs), u"/tmp/nuevo.txt"_qs);
}

TEST_F(Ventana, WithNoFileYetTheFileDialogStartsInTheUsersFolder) {
    tessal_test::TempFolder usuario;
    struct Caso {
        const char* que;
        QString carpetaUsuario, esperada;
    };
    const Caso casos[] = {
        {"the user folder", usuario.path(), usuario.path()},
        {"no user folder yet: where the dialog was last", usuario.file(u"ninguna"_qs), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        plat::paths::setUserFolder(c.carpetaUsuario);
        Asistente a;
        auto& v = a.abrir();
        v.txt->clear();
        // Starts as a dash because the second case expects an empty folder; if the hook were never
        // called, an empty start value would pass unnoticed.
        QString pedida = u"-"_qs;
        import::F_IMPORTAR::setElegirFichero([&](QWidget*, const QString& carpeta, const QString&) {
            pedida = carpeta;
            return QString();
        });
        v.cmdBuscar->click();
        EXPECT_EQ(pedida, c.esperada);
    }
    // The user folder is shared by the whole process, so it is put back for the tests that follow.
    plat::paths::setUserFolder(QString());
}

TEST_F(Ventana, TheFileDialogListsTheDisketteFileUnderAllFiles) {
    tessal_test::TempFolder carpeta;
    const QStringList ficheros{u"DO2004"_qs, u"PRESENTACION.182"_qs};
    for (const QString& f : ficheros) carpeta.write(f, "1182");
    struct Caso {
        QString idioma;
        QStringList filtros;
    };
    // No hook is set here, so the window's own dialog opens. The all-files filter must appear as *
    // although the window asks for *.*, because DO2004 has no dot and a literal *.* pattern would
    // hide it.
    for (const Caso& c : {Caso{u"C"_qs, {u"Todos los ficheros (*)"_qs, u"Ficheros de texto (*.txt)"_qs}},
                          Caso{u"E"_qs, {u"Fitxategi guztiak (*)"_qs, u"Testu-fitxategiak (*.txt)"_qs}}}) {
        SCOPED_TRACE(c.idioma.toStdString());
        Asistente a(c.idioma);
        auto& v = a.abrir();
        v.txt->setText(carpeta.file(u"DO2004"_qs));
        const auto visto = tessal_test::verDialogoFicheros([&] { v.cmdBuscar->click(); }, carpeta.path(), 0,
                                                           ficheros, u"QFileDialog_importacion_"_qs + c.idioma);
        ASSERT_TRUE(visto.abierto);
        EXPECT_EQ(visto.carpetaInicial, carpeta.path());
        EXPECT_EQ(visto.filtros, c.filtros);
        EXPECT_EQ(visto.listados, ficheros);
        EXPECT_EQ(visto.cortados.join(u'|').toStdString(), "");
        EXPECT_EQ(v.txt->text(), carpeta.file(u"DO2004"_qs)) << "cancelled";
    }
}

TEST_F(Ventana, BackOnlyFromStepTwoWithoutANewRunAndStepTwoWantsAChoice) {
    Asistente a;
    // The declarant is reported as existing so that step 2 demands a choice. With the default
    // importer nothing exists, and importar gets through without one, as the closing test shows.
    a.importador->validar = [](shell::DatosImportacion&, const QString& objeto, shell::IImportacion&, QString&,
                               QString&, bool&, bool& existe, dialogs::ColeccionErrores&) {
        existe = objeto == u"DECLARANTE"_qs;
        return true;
    };
    a.validar(a.datos({a.declarante(u"A0000001A"_qs, u"UNO"_qs)}));
    auto& v = *a.ventana;
    EXPECT_EQ(v.lngPaso, 1);
    EXPECT_FALSE(v.cmd[0]->isEnabled());
    v.cmd_Click(1);
    EXPECT_EQ(v.lngPaso, 2);
    EXPECT_TRUE(v.cmd[0]->isEnabled());
    // Clicking the text of a choice ticks it; Back clears nothing but a new
    // arrival on step 2 clears the choice.
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    // The event goes straight to the label, with no press before it. The text at position 3
    // belongs to the second choice, opt[1].
    QCoreApplication::sendEvent(v.lblFrase[3], &clic);
    EXPECT_TRUE(v.opt[1]->isChecked());
    v.cmd_Click(0);
    EXPECT_EQ(v.lngPaso, 1);
    v.cmd_Click(1);
    EXPECT_EQ(v.lngPaso, 2);
    EXPECT_FALSE(v.opt[0]->isChecked());
    EXPECT_FALSE(v.opt[1]->isChecked());
    // The file has one line, so one validation is expected. The count is still 1 after going back
    // to step 1 and forward again, which proves that this way does not repeat the run.
    const int validaciones = a.importador->llamadas.filter(u"validar"_qs).size();
    EXPECT_EQ(validaciones, 1);
    v.cmd_Click(1);
    EXPECT_EQ(v.lngPaso, 2);
    EXPECT_EQ(cajas(), QStringList{v.windowTitle() + u": "_qs + texto(a, "M_ERROR_SELECCION")});
    v.opt[0]->setChecked(true);
    v.cmd_Click(1);
    EXPECT_EQ(v.lngPaso, 3);
}

TEST_F(Ventana, ClosingAsksOnStepsOneAndTwoAndNeverDuringARun) {
    Asistente a;
    auto& v = a.abrir();
    v.cmd_Click(2);
    EXPECT_FALSE(v.booActivo);
    sinCajas();

    Asistente b;
    b.validar(b.datos({b.declarante(u"A0000001A"_qs, u"UNO"_qs)}));
    auto& w = *b.ventana;
    msgs->scriptAnswer(plat::mb::No);
    w.cmd_Click(2);
    EXPECT_TRUE(w.booActivo);
    EXPECT_EQ(cajas(), QStringList{w.windowTitle() + u": "_qs + texto(b, "M_CONFIRMAR")});
    // Set by hand to imitate a run in progress. Closing must then be refused without asking,
    // unlike the No above, which came from a box. It is cleared again below so that the last close
    // can ask and succeed.
    w.booProcesando = true;
    w.close();
    EXPECT_TRUE(w.booActivo);
    sinCajas();
    w.booProcesando = false;
    msgs->scriptAnswer(plat::mb::Yes);
    bool cerrada = false;
    QObject::connect(&w, &import::F_IMPORTAR::Cerrada, [&] { cerrada = true; });
    w.close();
    EXPECT_FALSE(w.booActivo);
    EXPECT_TRUE(cerrada);
    // Takes the confirmation box just answered, so that the final sinCajas speaks only for the
    // third wizard.
    cajas();

    // After the import it closes at once.
    Asistente c;
    c.validar(c.datos({c.declarante(u"A0000001A"_qs, u"UNO"_qs)}));
    c.importar();
    c.ventana->cmd_Click(2);
    EXPECT_FALSE(c.ventana->booActivo);
    sinCajas();
}

TEST_F(Ventana, TheRejectedButtonShowsTheLogOfTheLastRunUnderTheHourglassWhileItOpens) {
    Asistente a;
    a.validar(a.datos({u"NADA QUE VER"_qs}));
    QStringList vistos;
    import::F_IMPORTAR::setMostrarFichero([&](const QString& f) {
        vistos << f;
        // overrideCursor is null when no cursor is set; the arrow stands in for that case, so a
        // missing hourglass fails the comparison instead of crashing.
        EXPECT_EQ(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                  Qt::WaitCursor);
    });
    a.ventana->cmd[3]->click();
    EXPECT_EQ(vistos, QStringList{a.ventana->strFicheroLog});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(a.ventana->cmd[3]->text(), texto(a, "M_REGISTROS_RECHAZADOS"));
    // The line number is right-aligned in seven places and followed by two blanks, then the
    // rejected line as it was read.
    EXPECT_EQ(a.log().first(), u"      1  NADA QUE VER"_qs);
}

TEST_F(Ventana, EveryStepFitsItsTextsInBothLanguages) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        Asistente a(idioma);
        a.gestor->strNotaPaso2 = idioma == u"E"_qs ? u"Oharra: datuak ordezten dira."_qs : u"Nota: se sustituyen los datos."_qs;
        a.importador->validar = [](shell::DatosImportacion&, const QString& objeto, shell::IImportacion&, QString&,
                                   QString&, bool&, bool& existe, dialogs::ColeccionErrores&) {
            existe = objeto == u"DECLARANTE"_qs;
            return true;
        };
        auto& v = a.abrir();
        // The three lines give the panels a declarant, a donor and a line of neither kind.
        v.txt->setText(a.datos({a.declarante(u"A0000001A"_qs, u"ASOCIACION UNO"_qs),
                                a.donante(u"A0000001A"_qs, u"11111111H"_qs, u"PRIMERO"_qs), u"OTRA"_qs}));
        for (int paso = 0; paso <= 3; ++paso) {
            SCOPED_TRACE(paso);
            EXPECT_EQ(v.lngPaso, paso);
            tessal_test::expectCaptionsFit(&v, idioma);
            for (QLabel* l : {v.lblMensajePasoTitulo, v.lblMensajePasoExplicacion}) EXPECT_FALSE(l->text().isEmpty());
            tessal_test::saveScreenshot(&v, u"F_IMPORTACION_%1_%2"_qs.arg(paso).arg(idioma));
            // Without a choice, Next would stay on step 2 and raise a box, because the declarant
            // exists; the following pass would then find the wrong step.
            if (paso == 2) v.opt[0]->setChecked(true);
            v.cmd_Click(1);
        }
        EXPECT_TRUE(v.lblNotaPaso2->text().startsWith(idioma == u"E"_qs ? u"Oharra"_qs : u"Nota"_qs));
        sinCajas();
    }
}

// The manager shows the wizard and waits for it, the rest of the program kept alive.
TEST_F(Ventana, TheManagerWaitsForTheWizardToClose) {
    Asistente a;
    bool vista = false;
    // Driven once the wizard shows, however long it takes to come up.
    QTimer espera;
    // MostrarVentana returns only after the wizard closes, so the test has to act from inside its
    // wait. The timer looks every 10 ms and does nothing while the window is missing or hidden. It
    // stops before acting, so the question is asked and the wizard closed only once.
    espera.setInterval(10);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        import::F_IMPORTAR* v = a.gestor->ventana();
        if (!v || !v->isVisible()) return;
        espera.stop();
        vista = true;
        EXPECT_EQ(a.gestor->PreguntaSiNo(u"¿Sí?"_qs), plat::mb::Yes);
        v->cmd_Click(2);
    });
    espera.start();
    msgs->scriptAnswer(plat::mb::Yes);
    a.gestor->MostrarVentana();
    // Covers a return without the wizard ever showing, where the timer would still be running.
    espera.stop();
    EXPECT_TRUE(vista);
    EXPECT_EQ(a.gestor->ventana(), nullptr);
    // The single box is the question asked from the timer, titled with the wizard's caption;
    // closing on step 0 adds none.
    EXPECT_EQ(titulos(), QStringList{texto(a, "M_CAPTION")});
}

}  // namespace
