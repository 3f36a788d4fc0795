/*
 * Follows print parameters from their configuration lines, through an ini file or an entry dialog,
 * to the values and checks a print run relies on. The configuration has to be loaded first,
 * because it says which section and key each parameter is read from and what default it has. With
 * a path, the values come from that file; with an empty path, a dialog writes an ini in the
 * program folder and that file is read instead. The later tests drive the dialog itself: its rows,
 * its layout, its buttons and what it leaves in the ini. A temporary program folder and a message
 * recorder are shared through the fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/printer/Printer.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/frmCargarParametros.h"
#include "support/DialogoFicheros.h"
#include "support/Look.h"
#include "support/TestSupport.h"

using namespace print_support;

namespace {

const QString Seccion = u"Parametros"_qs;

QString configuracion() {
    return tessal_test::fixture(u"print_support/PAR_ENTRADA.TXT"_qs);
}

// The dialog puts its ini in the program folder, so each test points that folder at its own
// temporary one. The folder is a global setting and is reset in TearDown, before the temporary
// folder goes away with the fixture's members.
class Parametros : public ::testing::Test {
  protected:
    void SetUp() override { plat::paths::setProgramFolder(dir.path()); }
    void TearDown() override { plat::paths::setProgramFolder(QString()); }
    QString ini(const QByteArray& texto) { return dir.write(u"par.ini"_qs, texto); }

    tessal_test::TempFolder dir;
    plat::ScopedRecordingMessages rec;
};

}  // namespace

TEST_F(Parametros, ConfigurationLinesLoadWithTheirNineFields) {
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion()));
    const auto& c = g.colConfiguracion();
    ASSERT_EQ(c.count(), 9);  // the blank line is skipped
    // Positions count from 1 and follow the order of the file, while lookups by name ignore case,
    // as "f_internet" shows on the next check.
    EXPECT_EQ(c.keyAt(1), u"F_DATOS"_qs);
    // fewer fields come empty, further ones are kept beyond the ninth
    EXPECT_EQ(c.item(u"f_internet"_qs)->count(), 9);
    EXPECT_EQ(c.item(u"F_INTERNET"_qs)->item(9), QString());
    EXPECT_EQ(c.item(u"TIPO_CARACTERES"_qs)->item(9), u"XXX"_qs);
    EXPECT_TRUE(rec->shown.empty());
}

// As with a bad line in the message table, lines before the refused one stay loaded. The recorder
// belongs to the fixture and is cleared between the blocks so that each can expect exactly one
// box.
TEST_F(Parametros, OzkAndRepeatedNamesAndMissingFilesStopTheLoad) {
    {
        clsGestorParametros g;
        // The fifth field is the parameter's name. " ozk " is refused after trimming and whatever
        // its case, so only the first line remains and the third is not reached.
        const QString f =
            dir.write(u"c.txt"_qs, "S|TXT|P|A|A|1|||TXT\r\nS|TXT|P|B| ozk |2|||TXT\r\nS|TXT|P|C|C|3\r\n");
        EXPECT_FALSE(g.booCargar_FicConfiguracion(f));
        EXPECT_EQ(g.colConfiguracion().count(), 1);
        ASSERT_EQ(rec->shown.size(), 1u);
        EXPECT_EQ(rec->shown[0].text, u"No se puede utilizar OZK como parametro"_qs);
        EXPECT_EQ(rec->shown[0].style, plat::mb::OkOnly);
    }
    rec->clear();
    {
        clsGestorParametros g;
        // The third line has its own key, A2, but its name "a" equals "A" without regard to case.
        // It is refused with two lines already loaded.
        const QString f = dir.write(u"c.txt"_qs, "S|TXT|P|A|A|1\r\nS|TXT|P|B|B|2\r\nS|TXT|P|A2|a|3\r\n");
        EXPECT_FALSE(g.booCargar_FicConfiguracion(f));
        EXPECT_EQ(g.colConfiguracion().count(), 2);
        ASSERT_EQ(rec->shown.size(), 1u);
        EXPECT_EQ(rec->shown[0].title, u"Cargar Configuración"_qs);
    }
    rec->clear();
    clsGestorParametros g;
    EXPECT_FALSE(g.booCargar_FicConfiguracion(dir.file(u"none.txt"_qs)));
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].title, u"Cargar Configuración"_qs);
}

TEST_F(Parametros, ValuesComeFromTheIniOrTheDefault) {
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion()));
    // The ini is written under the keys of the configuration, not under the parameter names:
    // FICHERODATOS feeds F_DATOS. The blanks around the first path check that values are trimmed.
    const QString f =
        ini("[Parametros]\r\nFICHERODATOS= /tmp/datos.txt "
            "\r\nFICHEROERRORES=/tmp/err.txt\r\nCOPIASINTERESADO=\r\n"
            "COPIASADMINISTRACION=2\r\nIDIOMA=E\r\nOZK=s\r\n");
    // Starts false, so the true expected below must have been set by the call: a file given by
    // path counts as accepted without a dialog.
    bool aceptado = false;
    ASSERT_TRUE(g.booCargar_FicParametros(f, aceptado));
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(g.strFicheroParametros, f);
    EXPECT_EQ(g.strParametro(u"F_DATOS"_qs), u"/tmp/datos.txt"_qs);
    EXPECT_EQ(g.strParametro(u"f_errores"_qs), u"/tmp/err.txt"_qs);
    EXPECT_EQ(g.strParametro(u"COP_INT"_qs), u"1"_qs);  // empty value: the default
    EXPECT_EQ(g.lngParametro(u"COP_ADM"_qs), 2);
    EXPECT_EQ(g.strParametro(u"IDIOMA"_qs), u"E"_qs);
    EXPECT_EQ(g.strParametro(u"TIPO_CARACTERES"_qs), u"ANSI"_qs);  // key not written
    // With no IMPRESORA key in the ini, the value falls back to the system's default printer.
    EXPECT_EQ(g.strParametro(u"IMPRESORA"_qs), plat::defaultPrinter());
    EXPECT_EQ(g.strParametro(u"UNIDAD"_qs), QString());
    EXPECT_EQ(g.strParametroCont(2), u"/tmp/err.txt"_qs);
    // A number with no parameter gives an empty text and no box, unlike an unknown name further
    // down.
    EXPECT_EQ(g.strParametroCont(77), QString());
    EXPECT_TRUE(g.BooOzk());
    // OZK cannot be configured, yet it can be read by name like a parameter; the "s" of the file
    // comes back as "S".
    EXPECT_EQ(g.strParametro(u" ozk "_qs), u"S"_qs);
    QString error;
    EXPECT_TRUE(g.booValidarParametros(error)) << error.toStdString();
    EXPECT_TRUE(rec->shown.empty());

    // a name that is not configured
    EXPECT_EQ(g.strParametro(u"NO_EXISTE"_qs), QString());
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].title, u"strParametro"_qs);
    // Setting an unknown name adds it, so the same read that raised a box now finds a value.
    g.setStrParametro(u"NO_EXISTE"_qs, u"x"_qs);
    EXPECT_EQ(g.strParametro(u"no_existe"_qs), u"x"_qs);
    // F_DATOS holds a path, which is not a number: the result is 0 and a box tells of it.
    EXPECT_EQ(g.lngParametro(u"F_DATOS"_qs), 0);
    EXPECT_EQ(rec->shown.back().title, u"lngParametro"_qs);
}

// OZK is read from the parameter file and needs no configuration loaded. Before a file is known
// the answer is no, with a box; naming the file is enough, without loading it.
TEST_F(Parametros, OzkIsAskedOfTheParameterFileOnly) {
    clsGestorParametros g;
    EXPECT_FALSE(g.BooOzk());
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].text, u"No se puede recupera Ozk antes de cargar el fichero de parámetros"_qs);
    EXPECT_EQ(g.strParametro(u"OZK"_qs), u"N"_qs);
    rec->clear();
    g.strFicheroParametros = ini("[Parametros]\r\nOZK=N\r\n");
    EXPECT_FALSE(g.BooOzk());
    // Changes the file behind the manager's back. The next request must see the new value,
    // trimmed, which a remembered answer would miss.
    plat::ini::writeString(g.strFicheroParametros, Seccion, u"OZK"_qs, u" S "_qs);
    EXPECT_TRUE(g.BooOzk());  // read again at every request
    EXPECT_TRUE(rec->shown.empty());
}

// The fields used here are the mandatory mark, the type, the section, the key and the name. Errors
// quote the key and the section, which the user can find in the ini, and not the name.
TEST_F(Parametros, ChecksStopAtTheFirstFailedParameter) {
    struct Caso {
        QByteArray linea;
        QString valor;
        QString error;  // empty: passes
    };
    const QString numerico =
        u"Error en Fichero de Parámetros. No hay un dato numérico en la entrada 'K' de la sección 'S'"_qs;
    const QString mayor =
        u"Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la entrada 'K' de la sección 'S'"_qs;
    const QString valor =
        u"Error en Fichero de Parámetros. Se espera un valor en la entrada 'K' de la sección 'S'"_qs;
    // A mandatory number must be above 0, and an empty one counts as not above 0: "S|NUM" with no
    // value gives that error, not the missing value one. An optional number may be empty but not
    // "abc". The type is trimmed and ignores case ("num "), while the mandatory mark does not: "s"
    // leaves an empty text accepted. An unknown type such as OTRO is not checked, even when
    // mandatory.
    const Caso casos[] = {
        {"S|NUM|S|K|P", u"0"_qs, mayor},        {"S|NUM|S|K|P", u"-3"_qs, mayor},
        {"S|NUM|S|K|P", QString(), mayor},      {"S|NUM|S|K|P", u"1"_qs, QString()},
        {"N|NUM|S|K|P", QString(), QString()},  {"N|num |S|K|P", u"abc"_qs, numerico},
        {"S|NUM|S|K|P", u"1x"_qs, numerico},    {"S|TXT|S|K|P", QString(), valor},
        {"s|TXT|S|K|P", QString(), QString()},  {"S|TXT|S|K|P", u"x"_qs, QString()},
        {"S|OTRO|S|K|P", QString(), QString()},
    };
    for (const Caso& c : casos) {
        clsGestorParametros g;
        // The second parameter is mandatory too and gets a value below, so any error has to come
        // from the line under test.
        ASSERT_TRUE(g.booCargar_FicConfiguracion(dir.write(u"c.txt"_qs, c.linea + "\r\nS|TXT|S|K2|Q\r\n")));
        g.setStrParametro(u"P"_qs, c.valor);
        g.setStrParametro(u"Q"_qs, u"ok"_qs);
        // The old text checks that a passing validation empties the error instead of leaving it
        // untouched.
        QString error = u"old"_qs;
        EXPECT_EQ(g.booValidarParametros(error), c.error.isEmpty()) << c.linea.toStdString();
        EXPECT_EQ(error, c.error) << c.linea.toStdString();
    }
    EXPECT_TRUE(rec->shown.empty());
}

// A missing ini is no load failure: parameters take their defaults, so COP_INT is 1. The gap shows
// only at validation, where FICHERODATOS is mandatory and has no value, so callers must validate
// after loading.
TEST_F(Parametros, AMissingParameterFileGivesTheDefaultsAndTheChecksRefuseEmptyMandatoryOnes) {
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion()));
    bool aceptado = false;
    ASSERT_TRUE(g.booCargar_FicParametros(dir.file(u"none.ini"_qs), aceptado));
    EXPECT_EQ(g.strParametro(u"COP_INT"_qs), u"1"_qs);
    QString error;
    EXPECT_FALSE(g.booValidarParametros(error));
    EXPECT_EQ(
        error,
        u"Error en Fichero de Parámetros. Se espera un valor en la entrada 'FICHERODATOS' de la sección 'Parametros'"_qs);
}

// Success of the load and acceptance by the user are separate answers. After a cancel the call
// still returns true and reads the file the dialog named, so a caller has to look at the flag
// before going on.
TEST_F(Parametros, AnEmptyCommandLineReadsWhatTheDialogWroteEvenWhenCancelled) {
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion()));
    const QString ficPar = dir.file(u"~FicPar.ini"_qs);
    plat::ini::writeString(ficPar, Seccion, u"FICHERODATOS"_qs, u"antes.txt"_qs);
    int llamadas = 0;
    // Takes the place of the entry dialog. Its return value tells whether the dialog could be
    // built, while the flag and the path carry the user's answer.
    g.setDialogo([&](const LineasConfiguracion& lineas, bool& aceptado, QString& fichero) {
        ++llamadas;
        EXPECT_EQ(lineas.count(), 9);
        aceptado = false;
        fichero = ficPar;
        return true;
    });
    // Starts true, so the false expected below can only be the dialog's answer handed on.
    bool aceptado = true;
    ASSERT_TRUE(g.booCargar_FicParametros(QString(), aceptado));
    EXPECT_EQ(llamadas, 1);
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(g.strFicheroParametros, ficPar);
    EXPECT_EQ(g.strParametro(u"F_DATOS"_qs), u"antes.txt"_qs);

    // a dialog that cannot be built fails the read
    g.setDialogo([](const LineasConfiguracion&, bool&, QString&) { return false; });
    EXPECT_FALSE(g.booCargar_FicParametros(QString(), aceptado));
}

TEST_F(Parametros, TheRealDialogIsShownModallyAndAnswersTheCancel) {
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion()));
    // The load blocks while the modal dialog is open, so the click has to be queued beforehand.
    // The timer fires inside the dialog's own event loop, when it is already the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmCargarParametros*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->cmdCancelar()->click();
    });
    bool aceptado = true;
    ASSERT_TRUE(g.booCargar_FicParametros(QString(), aceptado));
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(g.strFicheroParametros, plat::paths::join(dir.path(), u"~FicPar.ini"_qs));
}

TEST_F(Parametros, TheDialogBuildsOneRowPerEnteredParameterAndWritesThemOnAccept) {
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion()));
    // The dialog knows only the lines copied into it, so they go in first, in configuration order
    // and under their names, and the controls are built afterwards.
    auto abrir = [&](frmCargarParametros& d) {
        for (int i = 1; i <= g.colConfiguracion().count(); ++i)
            d.colPlantillaForm.add(g.colConfiguracion().item(i), g.colConfiguracion().keyAt(i));
        return d.booCrearControles();
    };
    frmCargarParametros d;
    EXPECT_EQ(d.strFicheroINI, plat::paths::join(dir.path(), u"~FicPar.ini"_qs));
    ASSERT_TRUE(abrir(d));
    // kinds TXT, SFC, TXT, TXT and PRI are rows; "", "txt", "XXX" and "" are not
    EXPECT_TRUE(d.lblEntradaTexto(0)->isHidden());
    // Index 0 is a label that stays hidden, so rows count from 1. The caption is the ini key with
    // a colon, not the parameter's name.
    EXPECT_EQ(d.lblEntradaTexto(1)->text(), u"FICHERODATOS:"_qs);
    EXPECT_EQ(d.lblEntradaTexto(2)->text(), u"FICHEROERRORES:"_qs);
    // Only the SFC row has a button to choose a file. The PRI row has a list in place of a text
    // box, and past the last row the lookups return null.
    ASSERT_NE(d.cmdEscogerFichero(2), nullptr);
    EXPECT_EQ(d.cmdEscogerFichero(1), nullptr);
    EXPECT_EQ(d.lblEntradaTexto(3)->text(), u"COPIASINTERESADO:"_qs);
    EXPECT_EQ(d.lblEntradaTexto(5)->text(), u"IMPRESORA:"_qs);
    ASSERT_NE(d.cboLista(5), nullptr);
    EXPECT_EQ(d.txtEntradaParametro(5), nullptr);
    EXPECT_EQ(d.lblEntradaTexto(6), nullptr);
    EXPECT_EQ(d.cboLista(5)->count(), plat::installedPrinters().size());
    // As the user sees it: one row a parameter, top to bottom, its caption
    // beside its box, nothing covering anything and everything, the
    // buttons too, inside the window.
    d.show();
    // Visibility and final positions hold only once the window is shown and its pending events
    // have run.
    QApplication::processEvents();
    QList<const QWidget*> controles;
    // Holds the lowest edge of the row before. Starting at -1 lets the first row sit at height 0.
    int fondo = -1;
    for (int i = 0; i <= 5; ++i) {
        QLabel* l = d.lblEntradaTexto(i);
        if (!l || l->isHidden()) continue;
        SCOPED_TRACE(i);
        // A row has either a text box or a list. The cast gives both branches a common type, which
        // the conditional needs.
        QWidget* caja = d.txtEntradaParametro(i) ? static_cast<QWidget*>(d.txtEntradaParametro(i)) : d.cboLista(i);
        ASSERT_NE(caja, nullptr);
        EXPECT_TRUE(caja->isVisible());
        EXPECT_LE(l->geometry().right(), caja->x()) << "the caption before its box";
        // Compares vertical spans instead of top edges, since a caption and its box may differ in
        // height and still share a line.
        EXPECT_TRUE(l->y() < caja->geometry().bottom() && caja->y() < l->geometry().bottom()) << "on one line";
        EXPECT_GT(std::min(l->y(), caja->y()), fondo) << "below the row before";
        fondo = std::max(l->geometry().bottom(), caja->geometry().bottom());
        controles << l << caja;
        if (QPushButton* b = d.cmdEscogerFichero(i)) {
            EXPECT_GE(b->x(), caja->geometry().right()) << "the file button after its box";
            controles << b;
        }
    }
    // Five captions and five boxes plus one file button make 11. The accept and cancel buttons
    // join only after this count.
    EXPECT_EQ(controles.size(), 11) << "five rows, one with its file button";
    for (QPushButton* b : {d.cmdAceptar(), d.cmdCancelar()}) {
        EXPECT_TRUE(b->isVisible());
        controles << b;
    }
    tessal_test::expectInsideAndApart(&d, controles);
    tessal_test::expectCaptionsFit(&d, u"C"_qs);

    // Replaces the file chooser with a fixed answer. An empty answer means the user cancelled, and
    // the box then keeps its text, as the second click checks.
    d.elegirFichero = [] { return u"/tmp/errores.txt"_qs; };
    d.cmdEscogerFichero(2)->click();
    EXPECT_EQ(d.txtEntradaParametro(2)->text(), u"/tmp/errores.txt"_qs);
    d.elegirFichero = [] { return QString(); };
    d.cmdEscogerFichero(2)->click();
    EXPECT_EQ(d.txtEntradaParametro(2)->text(), u"/tmp/errores.txt"_qs);
    d.txtEntradaParametro(1)->setText(u"datos.txt"_qs);
    // The printer list also takes typed text, so the test does not depend on a printer of that
    // name being installed.
    d.cboLista(5)->setEditText(u"PDF"_qs);
    d.cmdAceptar_Click();
    EXPECT_TRUE(d.booAceptar);
    EXPECT_EQ(plat::ini::getString(d.strFicheroINI, Seccion, u"FICHERODATOS"_qs), u"datos.txt"_qs);
    EXPECT_EQ(plat::ini::getString(d.strFicheroINI, Seccion, u"FICHEROERRORES"_qs), u"/tmp/errores.txt"_qs);
    EXPECT_EQ(plat::ini::getString(d.strFicheroINI, Seccion, u"IMPRESORA"_qs), u"PDF"_qs);

    // the next dialog shows what was accepted; cancelling writes nothing
    frmCargarParametros otra;
    // The second dialog has the same program folder and therefore the same ini, which is how it
    // starts from the accepted values.
    ASSERT_TRUE(abrir(otra));
    EXPECT_EQ(otra.txtEntradaParametro(1)->text(), u"datos.txt"_qs);
    // The printer shows under its caption and is kept by its device name.
    EXPECT_EQ(otra.cboLista(5)->currentText(), plat::printerCaption(u"PDF"_qs));
    // The list shows a caption but carries the device name as the item's data; the name is what
    // the ini keeps.
    EXPECT_EQ(otra.cboLista(5)->currentData().toString(), u"PDF"_qs);
    otra.txtEntradaParametro(1)->setText(u"otro.txt"_qs);
    otra.cmdCancelar_Click();
    EXPECT_FALSE(otra.booAceptar);
    // The first dialog's path is the same file, so this shows that "otro.txt" was never written.
    EXPECT_EQ(plat::ini::getString(d.strFicheroINI, Seccion, u"FICHERODATOS"_qs), u"datos.txt"_qs);
    EXPECT_TRUE(rec->shown.empty());
}

// Data files may have no extension or a numeric one, such as DO2004 and PRESENTACION.182, so the
// filter must let both through.
TEST_F(Parametros, TheFileButtonsDialogListsEveryFile) {
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion()));
    frmCargarParametros d;
    for (int i = 1; i <= g.colConfiguracion().count(); ++i)
        d.colPlantillaForm.add(g.colConfiguracion().item(i), g.colConfiguracion().keyAt(i));
    ASSERT_TRUE(d.booCrearControles());
    ASSERT_NE(d.cmdEscogerFichero(2), nullptr);
    const QStringList ficheros{u"DO2004"_qs, u"PRESENTACION.182"_qs};
    // A folder of its own keeps other files, such as the fixture's, out of the listing compared
    // below.
    tessal_test::TempFolder carpeta;
    for (const QString& f : ficheros) carpeta.write(f, "1182");
    const auto visto =
        tessal_test::verDialogoFicheros([&] { d.cmdEscogerFichero(2)->click(); }, carpeta.path(), 0, ficheros);
    ASSERT_TRUE(visto.abierto);
    EXPECT_EQ(visto.filtros, QStringList{u"(*)"_qs});
    EXPECT_EQ(visto.listados, ficheros);
    EXPECT_TRUE(d.txtEntradaParametro(2)->text().isEmpty()) << "cancelled";
}

// The window's height follows its rows, so a single row is the tightest case for the two buttons
// beside it: neither may stick out or cover the other.
TEST_F(Parametros, OneRowKeepsBothButtonsInsideTheWindow) {
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(dir.write(u"c.txt"_qs, "S|TXT|P|K|N|1|||TXT\r\n")));
    frmCargarParametros d;
    d.colPlantillaForm.add(g.colConfiguracion().item(1), u"N"_qs);
    ASSERT_TRUE(d.booCrearControles());
    EXPECT_GE(d.cmdAceptar()->y(), 0);
    EXPECT_LE(d.cmdCancelar()->geometry().bottom(), d.height());
    EXPECT_FALSE(d.cmdAceptar()->geometry().intersects(d.cmdCancelar()->geometry()));
}

// The limit is in the dialog and not in the configuration: 65 lines load without trouble, and only
// building the controls fails. 64 and 65 pin down the exact edge.
TEST_F(Parametros, MoreRowsThanTheDialogCountsFailToBuild) {
    const struct {
        int filas;
        bool construye;
    } casos[] = {{64, true}, {65, false}, {70, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.filas);
        QByteArray texto;
        // Keys and names carry the row number, from K0 and N0 on, because a repeated name would
        // already stop the configuration load.
        for (int i = 0; i < caso.filas; ++i)
            texto += "S|TXT|P|K" + QByteArray::number(i) + "|N" + QByteArray::number(i) + "|1|||TXT\r\n";
        clsGestorParametros g;
        ASSERT_TRUE(g.booCargar_FicConfiguracion(dir.write(u"c.txt"_qs, texto)));
        frmCargarParametros d;
        for (int i = 1; i <= g.colConfiguracion().count(); ++i)
            d.colPlantillaForm.add(g.colConfiguracion().item(i), g.colConfiguracion().keyAt(i));
        // One recorder serves all three cases; without this the box of the 65 case would still be
        // there at 70.
        rec->shown.clear();
        EXPECT_EQ(d.booCrearControles(), caso.construye);
        if (caso.construye) {
            EXPECT_TRUE(rec->shown.empty());
            continue;
        }
        ASSERT_EQ(rec->shown.size(), 1u);
        EXPECT_EQ(rec->shown[0].title, u"booCrearControles"_qs);
        EXPECT_EQ(plat::mb::buttonsOf(rec->shown[0].style), plat::mb::OkCancel);
    }
}

// With a message service that writes to a log there may be nobody to answer a dialog. The load
// therefore returns without waiting, reports success with the flag down, as after a cancel, and
// leaves a trace in the log.
TEST(ParametrosSinVentanas, TheEntryDialogCountsAsCancelledWhenBoxesGoToTheLog) {
    tessal_test::TempFolder dir;
    // This test does not use the fixture, so it sets the program folder itself and has to reset it
    // at the end.
    plat::paths::setProgramFolder(dir.path());
    plat::setMessageService(std::make_unique<plat::LoggingMessageService>(dir.file(u"log.txt"_qs)));
    clsGestorParametros g;
    ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion()));
    bool aceptado = true;
    EXPECT_TRUE(g.booCargar_FicParametros(QString(), aceptado));
    EXPECT_FALSE(aceptado);
    EXPECT_TRUE(tessal_test::readAll(dir.file(u"log.txt"_qs)).contains("Cargar Par"));
    // The message service is global like the program folder; putting both back keeps later tests
    // from writing to a log in a folder that is gone.
    plat::setMessageService(nullptr);
    plat::paths::setProgramFolder(QString());
}
