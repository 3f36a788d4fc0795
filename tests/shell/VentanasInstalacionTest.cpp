// The set-up dialogs driven offscreen, captioned from the shipped screen tables.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/Ini.h"
#include "platform/Paths.h"
#include "screens/Controles.h"
#include "screens/clsGestorPantallas.h"
#include "shell/ClsConfInstalacion.h"
#include "shell/F_RED.h"
#include "shell/F_RUTA_BD.h"
#include "shell/F_SELECDIRECT.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "support/ConMensajes.h"
#include "support/Look.h"
#include "support/TestSupport.h"

namespace {

// Finds a control of the form by name and array index and casts it to T; the tests leave the index
// at -1 for controls they name without one. A wrong name or class gives nullptr and a failure that
// does not stop the test, so the message is printed before a caller goes on to use the pointer.
template <class T>
T* control(QWidget* form, const char* nombre, int indice = -1) {
    auto* c = qobject_cast<T*>(screens::buscarControl(form, QString::fromLatin1(nombre), indice));
    EXPECT_NE(c, nullptr) << nombre << "(" << indice << ")";
    return c;
}

// Runs the action on the dialog of that name once it is shown (a modal
// dialog's exec() is running by then), giving up after a while so that a
// dialog that never closes cannot hang the run.
void alMostrarse(const QString& nombre, std::function<void(QDialog*)> accion) {
    // On the heap and without a parent, because this function returns before the dialog exists.
    // The timeout handler frees the timer on both of its ways out.
    auto* reloj = new QTimer;
    // The handler captures by value and cannot change its copies, so the count lives behind a
    // shared pointer, which also outlives this call.
    auto intentos = std::make_shared<int>(0);
    QObject::connect(reloj, &QTimer::timeout, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d || !d->isVisible() || d->objectName() != nombre) continue;
            // Stopped before the action runs: an action may open another dialog or wait, and a
            // timer still ticking in that nested event loop would run it a second time. The timer
            // is freed later because its own signal is being delivered.
            reloj->stop();
            reloj->deleteLater();
            accion(d);
            return;
        }
        // With a tick every 10 ms the 1001st fruitless one gives up, after roughly ten seconds.
        if (++*intentos > 1000) {
            reloj->stop();
            reloj->deleteLater();
            ADD_FAILURE() << "no dialog " << nombre.toStdString();
            // Ending every visible dialog lets a blocked exec() return, so the test goes on and
            // reports instead of waiting for ever.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(0);
        }
    });
    // Ticks arrive only while an event loop runs, so call this before the exec() or the click that
    // opens the dialog.
    reloj->start(10);
}

// One reference connection and one screen manager serve the whole suite, as loading them is the
// shared part; each test gets its own temporary folder. Tests must leave both shared objects as
// they found them.
class VentanasInstalacion : public tessal_test::ConMensajes {
  protected:
    static void SetUpTestSuite() {
        s_lectura = new storage::clsInterfazAlmacDAO36;
        s_gestor = new screens::clsGestorPantallas;
        // The manager loads its screens through this connection, so it has to be open first; a
        // failed assertion returns before the load is tried.
        ASSERT_TRUE(s_lectura->booConectar(tessal_test::sharedStage().file(QStringLiteral("TessalR04.mdb")),
                                           false, true));
        ASSERT_TRUE(s_gestor->booCargarGestorPantallas(s_lectura));
    }
    static void TearDownTestSuite() {
        // The manager was loaded from the connection, so it goes first.
        delete s_gestor;
        delete s_lectura;
    }
    // Shown, captioned, checked for fitting captions and kept as a screenshot.
    void mirar(QWidget* w, const QString& idioma) {
        w->show();
        // A failure here leaves only this helper; the calling test still runs its own checks.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        tessal_test::expectCaptionsFit(w, idioma);
        EXPECT_FALSE(w->windowTitle().isEmpty() || w->windowTitle().endsWith(u'_'))
            << w->windowTitle().toStdString();
        // Object name and language make the file name, as in F_RED_C and F_RED_E, so one language
        // does not replace the other.
        tessal_test::saveScreenshot(w, w->objectName() + u'_' + idioma);
    }

    static storage::clsInterfazAlmacDAO36* s_lectura;
    static screens::clsGestorPantallas* s_gestor;
    tessal_test::TempFolder dir;
};
storage::clsInterfazAlmacDAO36* VentanasInstalacion::s_lectura = nullptr;
screens::clsGestorPantallas* VentanasInstalacion::s_gestor = nullptr;

TEST_F(VentanasInstalacion, KindOfInstallationLeftOnlyThroughContinuar) {
    const struct {
        QString idioma, titulo, red, continuar;
    } casos[] = {{u"C"_qs, u"Instalación en Red"_qs, u"Instalación en Red"_qs, u"Continuar"_qs},
                 {u"E"_qs, u"Sareko instalazioa"_qs, u"Sareko instalazioa"_qs, u"Jarraitu"_qs}};
    for (const auto& caso : casos) {
        shell::F_RED d(s_gestor);
        // The language is given after construction and before the first show, the order kept for
        // every dialog here that gets one.
        d.strIdioma = caso.idioma;
        mirar(&d, caso.idioma);
        EXPECT_EQ(control<QLabel>(&d, "lblTitulo")->text(), caso.titulo);
        EXPECT_EQ(control<QRadioButton>(&d, "optRed", 1)->text(), caso.red);
        EXPECT_EQ(control<QPushButton>(&d, "Cmd")->text(), caso.continuar);
        // The first option is the default, so booRed can only become true below through the click
        // on option 1.
        EXPECT_TRUE(control<QRadioButton>(&d, "optRed", 0)->isChecked());
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    }

    shell::F_RED d(s_gestor);
    // Registered before exec(), which does not return until this action has pressed the button.
    alMostrarse(u"F_RED"_qs, [](QDialog* w) {
        // Neither Escape nor a close request ends it.
        QTest::keyClick(w, Qt::Key_Escape);
        w->close();
        EXPECT_TRUE(w->isVisible());
        control<QRadioButton>(w, "optRed", 1)->click();
        control<QPushButton>(w, "Cmd")->click();
    });
    d.exec();
    EXPECT_TRUE(d.booRed);
    sinCajas();
}

TEST_F(VentanasInstalacion, NetworkFolderIsCreatedOrExplained) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        shell::F_RUTA_BD d(s_gestor);
        d.strIdioma = idioma;
        mirar(&d, idioma);
        EXPECT_EQ(control<QPushButton>(&d, "Cmd", 1)->text(),
                  idioma == u"C" ? u"&Aceptar"_qs : u"&Onartu"_qs);
    }

    // One dialog takes three attempts in turn: an empty path, an impossible one and a good one.
    // The first two must leave it open, and the third closes it. It is shown without exec(), so
    // its state can be read between clicks.
    shell::F_RUTA_BD d(s_gestor);
    d.show();
    auto* txt = control<QLineEdit>(&d, "Txt", 0);
    auto* aceptar = control<QPushButton>(&d, "Cmd", 1);
    aceptar->click();
    EXPECT_EQ(cajas(), QStringList{u": Debe especificar la ruta."_qs});
    EXPECT_TRUE(d.isVisible());

    // Below a file no folder can be made.
    const QString fichero = dir.write(u"fichero"_qs, "x");
    // The parent of Datos is an ordinary file, so creation fails whatever rights the user running
    // the test has.
    txt->setText(fichero + u"/Datos"_qs);
    aceptar->click();
    // Only the new box is expected: the earlier cajas() call must have taken the first one off the
    // record.
    EXPECT_EQ(cajas(), QStringList{u"Buscar Base de Datos: No se ha podido crear la carpeta "_qs + fichero +
                                   u"/Datos"_qs});
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.booAceptado);

    // Every missing level is made; one trailing separator goes; the case stays.
    const QString nueva = dir.file(u"Red/Datos Compartidos/Tessal"_qs);
    // The spaces around the text go first and then the slash, so strRuta equals nueva exactly,
    // while the blank inside "Datos Compartidos" is kept.
    txt->setText(u"  "_qs + nueva + u"/ "_qs);
    aceptar->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.booAceptado);
    EXPECT_EQ(d.strRuta, nueva);
    EXPECT_TRUE(QDir(nueva).exists());
    sinCajas();

    shell::F_RUTA_BD cancelado(s_gestor);
    cancelado.show();
    // The same folder that was accepted above, so the button alone makes the difference.
    control<QLineEdit>(&cancelado, "Txt", 0)->setText(nueva);
    control<QPushButton>(&cancelado, "Cmd", 2)->click();
    EXPECT_FALSE(cancelado.isVisible());
    EXPECT_FALSE(cancelado.booAceptado);
}

TEST_F(VentanasInstalacion, ExaminarFillsTheFolderFromThePicker) {
    QDir().mkpath(dir.file(u"Elegida"_qs));
    shell::F_RUTA_BD d(s_gestor);
    d.show();
    alMostrarse(u"F_SELECDIRECT"_qs, [&](QDialog* w) {
        // The cast is unchecked and rests on the object name by which alMostrarse chose the
        // dialog.
        auto* selector = static_cast<shell::F_SELECDIRECT*>(w);
        // The set-up leaves it in Castilian, starting in the home folder.
        EXPECT_EQ(w->windowTitle(), u"Seleccionar directorio");
        EXPECT_EQ(selector->strCarpeta(), QDir::homePath());
        selector->AbrirCarpeta(dir.file(u"Elegida"_qs));
        control<QPushButton>(w, "Cmd", 0)->click();
    });
    // This click blocks until the picker closes, which is why the action had to be waiting
    // already.
    control<QPushButton>(&d, "Cmd", 0)->click();
    EXPECT_EQ(control<QLineEdit>(&d, "Txt", 0)->text(), dir.file(u"Elegida"_qs));
    // Choosing a folder only fills the box; accepting still takes the other button.
    EXPECT_FALSE(d.booAceptado);
    sinCajas();
}

TEST_F(VentanasInstalacion, FolderPickerWalksTheFolders) {
    QDir().mkpath(dir.file(u"Uno/Dos"_qs));
    // The lower-case "c" must count as Castilian, and the unknown letter "X" must fall to the
    // Basque captions.
    const struct {
        QString idioma, titulo, unidades, seleccionar;
    } casos[] = {{u"c"_qs, u"Seleccionar directorio"_qs, u"Unidades"_qs, u"Seleccionar"_qs},
                 {u"E"_qs, u"Aukeratu Direktorioa"_qs, u"Unitateak"_qs, u"Aukeratu"_qs},
                 {u"X"_qs, u"Aukeratu Direktorioa"_qs, u"Unitateak"_qs, u"Aukeratu"_qs}};
    for (const auto& caso : casos) {
        shell::F_SELECDIRECT d(s_gestor);
        d.strIdioma = caso.idioma;
        d.strArchivoDefecto = dir.path();
        d.show();
        // The folders are listed as the file system model reads them.
        auto* lista = control<QListView>(&d, "Dir");
        // The two rows are ".." and Uno. The model fills in the background, so the count is waited
        // for rather than read once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return lista->model()->rowCount(lista->rootIndex()) == 2; }));
        // Captions are measured under the language really shown, so "X" shares the name of "E".
        mirar(&d, caso.idioma == u"c" ? u"C"_qs : u"E"_qs);
        EXPECT_EQ(d.windowTitle(), caso.titulo);
        EXPECT_EQ(control<QLabel>(&d, "Lbl", 2)->text(), caso.unidades);
        EXPECT_EQ(control<QPushButton>(&d, "Cmd", 0)->text(), caso.seleccionar);
        EXPECT_EQ(control<QLabel>(&d, "Lbl", 1)->toolTip(), dir.path());
    }

    shell::F_SELECDIRECT d(s_gestor);
    d.strArchivoDefecto = dir.path();
    d.show();
    auto* lista = control<QListView>(&d, "Dir");
    // Waits for an entry to be listed and clicks it with a real mouse event, so the list's own
    // click handling is exercised.
    auto pulsar = [&](const QString& nombre) {
        QModelIndex encontrado;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // The root index is asked for on each poll because opening a folder changes it.
            for (int r = 0; r < lista->model()->rowCount(lista->rootIndex()); ++r) {
                const QModelIndex i = lista->model()->index(r, 0, lista->rootIndex());
                if (i.data().toString() == nombre) encontrado = i;
            }
            return encontrado.isValid();
        })) << nombre.toStdString();
        // An entry outside the visible part has no point in the viewport to click, so it is
        // scrolled in first.
        lista->scrollTo(encontrado);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(encontrado).center());
    };
    // One click opens a folder; ".." goes back up.
    pulsar(u"Uno"_qs);
    EXPECT_EQ(d.strCarpeta(), dir.file(u"Uno"_qs));
    EXPECT_EQ(control<QLabel>(&d, "Lbl", 1)->toolTip(), dir.file(u"Uno"_qs));
    pulsar(u"Dos"_qs);
    pulsar(u".."_qs);
    EXPECT_EQ(d.strCarpeta(), dir.file(u"Uno"_qs));

    // The drive list holds the root folder.
    auto* unidades = control<QComboBox>(&d, "DriveListBox");
    ASSERT_EQ(unidades->count(), 1);
    EXPECT_EQ(unidades->itemText(0), u"/");
    // Choosing an entry in code does not emit activated(), so the signal is raised by hand.
    emit unidades->activated(0);
    EXPECT_EQ(d.strCarpeta(), u"/");
    d.AbrirCarpeta(dir.file(u"Uno"_qs));

    control<QPushButton>(&d, "Cmd", 0)->click();
    EXPECT_TRUE(d.booAceptado);
    EXPECT_EQ(d.strPath, dir.file(u"Uno"_qs));
    sinCajas();

    // A starting folder that is not there: said, and the home folder instead.
    shell::F_SELECDIRECT perdido(s_gestor);
    // The folder is missing when the dialog loads, so the box appears on show() and not on a
    // click.
    perdido.strArchivoDefecto = dir.file(u"no existe"_qs);
    perdido.show();
    EXPECT_EQ(titulos(), QStringList{u"Form Load"_qs});
    EXPECT_EQ(perdido.strCarpeta(), QDir::homePath());
    control<QPushButton>(&perdido, "Cmd", 1)->click();
    EXPECT_FALSE(perdido.booAceptado);
}

// The whole first run through its real dialogs, the set-up reading the screens
// from the program folder's reference database by itself.
TEST_F(VentanasInstalacion, AFirstNetworkRunThroughTheDialogs) {
    tessal_test::TempFolder programa;
    // This setting belongs to the whole process. It is put back before the final checks, and no
    // fatal assertion stands in between, so later tests do not inherit a folder that is gone.
    plat::paths::setProgramFolder(programa.path());
    QFile::copy(tessal_test::stage(u"TessalR04.mdb"_qs), programa.file(u"TessalR04.mdb"_qs));
    // Plain text is enough, since this file and the next are only copied; the short content lets
    // the copy be compared at the end.
    programa.write(u"TessalW04.mdb"_qs, "datos");
    programa.write(u"Keldar_RED.MDB"_qs, "red");
    const QString carpeta = dir.file(u"Compartida"_qs);

    shell::ClsConfInstalacion conf;
    conf.StrFicheroINI = programa.file(u"Tessal_2004.INI"_qs);
    conf.AgregarArchivosRed(programa.file(u"TessalW04.mdb"_qs));
    conf.AgregarArchivosRed(programa.file(u"Keldar_RED.MDB"_qs));
    alMostrarse(u"F_RED"_qs, [&](QDialog* w) {
        EXPECT_EQ(control<QLabel>(w, "lblTipo")->text(), u"Seleccione el tipo de Instalación");
        control<QRadioButton>(w, "optRed", 1)->click();
        control<QPushButton>(w, "Cmd")->click();
        // The second watcher starts only once the first dialog has been answered, so its tries are
        // not used up while F_RED is still open.
        alMostrarse(u"F_RUTA_BD"_qs, [&](QDialog* r) {
            control<QLineEdit>(r, "Txt", 0)->setText(carpeta);
            control<QPushButton>(r, "Cmd", 1)->click();
        });
    });
    // Both dialogs run inside this call, and it returns after the second is accepted.
    EXPECT_TRUE(conf.booCompletarInstalacion());
    plat::paths::setProgramFolder(QString());
    EXPECT_EQ(plat::ini::getString(conf.StrFicheroINI, u"Instalacion"_qs, u"CarpetaRed"_qs), carpeta);
    EXPECT_EQ(tessal_test::readAll(carpeta + u"/Keldar_RED.MDB"_qs), "red");
    sinCajas();
}

}  // namespace
