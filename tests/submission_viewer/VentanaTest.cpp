// The viewer window as the user meets it: its captions in both languages,
// the show button without a selected record, resizing, and the viewer the
// main program's command gets.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "Entorno.h"
#include "Tirsel.h"
#include "platform/Paths.h"
#include "screens/Proveedores.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"
#include "submission_viewer/Proveedores.h"
#include "submission_viewer/clsVisor.h"
#include "support/ConMensajes.h"
#include "support/DialogoFicheros.h"
#include "support/Look.h"

using submission_viewer::F_PANTALLA_VISOR;

namespace {

// Works the window through its buttons and reads back captions, positions, messages and the folder
// the search asks for. Tests that open a window create and initialise the viewer first and keep it
// for as long as the window lives. The file chooser, the user folder and the provider slot are
// shared by the whole process, so a test that replaces one puts it back before it ends. The last
// test opens no window: it looks at the viewer the registered provider creates.
class Ventana : public tessal_test::ConMensajes {
  protected:
    visor_test::Entorno entorno;
};

TEST_F(Ventana, CaptionsComeFromTheViewerTextsInBothLanguages) {
    tirsel_test::Carpeta carpeta;
    ASSERT_EQ(tirsel_test::ejecutar(carpeta, carpeta.escribirParametros(
                                                 carpeta.escribirDatos(carpeta.lineas(tirsel_test::colectiva())),
                                                 {{u"COPIASINTERESADO"_qs, u"0"_qs}}))
                  .estado,
              0);
    // value(0) gives an empty path when there is no volume, instead of reading past the end; the
    // node count in the loop then fails.
    const QString disco = tirsel_test::volumenes(carpeta).value(0);
    struct Caso {
        QString idioma, titulo;
        QStringList etiquetas;
    };
    for (const Caso& c : {Caso{u"C"_qs, u"Visor de ficheros de presentación"_qs,
                               {u"Buscar"_qs, u"Mostrar"_qs, u"Salir"_qs, u"Imprimir"_qs}},
                          Caso{u"E"_qs, u"Aurkezpen-fitxategien ikustailea"_qs,
                               {u"Bilatu"_qs, u"Erakutsi"_qs, u"Irten"_qs, u"Inprimatu"_qs}}}) {
        SCOPED_TRACE(c.idioma.toStdString());
        auto v = entorno.visor(QString(), QString(), c.idioma);
        ASSERT_TRUE(v->booInicializar());
        auto w = visor_test::ventana(*v);
        visor_test::buscar(*w, disco);
        EXPECT_EQ(w->windowTitle(), c.titulo);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w->Lbl(i)->text(), c.etiquetas[i]);
        // Each label stands beside its button: search, show, exit, print.
        for (int i = 0; i < 4; ++i) {
            // Labels are numbered in the order search, show, exit, print, while buttons go by
            // their constants; this list pairs the two.
            const int boton = std::vector<int>{F_PANTALLA_VISOR::kBuscar, F_PANTALLA_VISOR::kMostrar,
                                               F_PANTALLA_VISOR::kSalir, F_PANTALLA_VISOR::kImprimir}[i];
            // The label's centre must fall strictly between the button's top and bottom edges.
            // geometry() is measured from the parent widget, so the comparison needs both in the
            // same parent.
            EXPECT_LT(w->cmd(boton)->geometry().top(), w->Lbl(i)->geometry().center().y());
            EXPECT_GT(w->cmd(boton)->geometry().bottom(), w->Lbl(i)->geometry().center().y());
        }
        EXPECT_EQ(w->Arbol()->topLevelItemCount(), 1);
        sinCajas();
        tessal_test::expectCaptionsFit(w.get(), c.idioma);
        tessal_test::saveScreenshot(w.get(), u"F_PANTALLA_VISOR_"_qs + c.idioma);
    }
}

TEST_F(Ventana, ShowWithoutASelectedRecordSaysSoAndResizingFollowsTheWindow) {
    auto v = entorno.visor();
    ASSERT_TRUE(v->booInicializar());
    auto w = visor_test::ventana(*v);
    // The empty key selects no node, so the press must end in the message and the function for the
    // field window is not called.
    bool abierta = visor_test::mostrar(*w, QString(), [](submission_viewer::F_DatoFormat&) {});
    EXPECT_FALSE(abierta);
    EXPECT_EQ(cajas(), QStringList{w->windowTitle() + u": Seleccione un registro del árbol."_qs});
    // A widget has focus only in the active window. Where the desktop does not activate the test's
    // window, the focus cannot be checked and the condition passes.
    EXPECT_TRUE(w->Arbol()->hasFocus() || !w->isActiveWindow());

    // Taken before resizing, so the checks rest on differences and not on the design's own sizes.
    // The tree grows both ways, the button panel only moves right, and the file label moves down
    // and widens.
    const QSize arbol = w->Arbol()->size();
    const QPoint botones = w->cmd(0)->parentWidget()->pos();
    const int fichero = w->lblFichero()->y();
    w->resize(w->width() + 100, w->height() + 60);
    EXPECT_EQ(w->Arbol()->size(), arbol + QSize(100, 60));
    EXPECT_EQ(w->cmd(0)->parentWidget()->pos(), botones + QPoint(100, 0));
    EXPECT_EQ(w->lblFichero()->y(), fichero + 60);
    EXPECT_EQ(w->lblFichero()->width(), arbol.width() + 100);
    // Too small for the design: sizes below zero are passed over.
    w->resize(20, 20);
    EXPECT_GE(w->Arbol()->width(), 0);
    sinCajas();
}

TEST_F(Ventana, TheSearchDialogListsTheDisketteFileUnderTheDisketteFilter) {
    tessal_test::TempFolder carpeta;
    // DO2004 has no extension, so the *.182 filter would hide it; only the diskette filter lists
    // both names.
    const QStringList ficheros{u"DO2004"_qs, u"PRESENTACION.182"_qs};
    for (const QString& f : ficheros) carpeta.write(f, "1182");
    struct Caso {
        QString idioma;
        QStringList filtros;
    };
    for (const Caso& c :
         {Caso{u"C"_qs, {u"Ficheros de Internet (*.182)"_qs, u"Ficheros de disquete (*)"_qs}},
          Caso{u"E"_qs, {u"Interneteko fitxategiak (*.182)"_qs, u"Disketeko fitxategiak (*)"_qs}}}) {
        SCOPED_TRACE(c.idioma.toStdString());
        auto v = entorno.visor(QString(), QString(), c.idioma);
        ASSERT_TRUE(v->booInicializar());
        auto w = visor_test::ventana(*v);
        // The search opens in the folder of the file shown, so setting the label is enough to
        // start it in this one; the file is not loaded.
        w->lblFichero()->setText(carpeta.file(u"DO2004"_qs));
        const auto visto = tessal_test::verDialogoFicheros(
            [&] { w->cmd_Click(F_PANTALLA_VISOR::kBuscar); }, carpeta.path(), 1, ficheros,
            u"QFileDialog_visor_"_qs + c.idioma);
        ASSERT_TRUE(visto.abierto);
        EXPECT_EQ(visto.carpetaInicial, carpeta.path());
        EXPECT_EQ(visto.filtros, c.filtros);
        EXPECT_EQ(visto.listados, ficheros);
        // Compared as text so that a failure prints the names that were cut.
        EXPECT_EQ(visto.cortados.join(u'|').toStdString(), "");
        sinCajas();
    }
}

TEST_F(Ventana, TheSearchStartsWhereTheUsersDisketteFilesAreUntilAFileIsChosen) {
    tessal_test::TempFolder usuario;
    const QString disquetes = usuario.file(u"Disquetes"_qs);
    struct Caso {
        const char* que;
        bool carpetaUsuario, carpetaDisquetes;
        QString actual, esperada;
    };
    // The rows must run in this order: the third creates the diskette folder, which then stays,
    // and the second needs it absent. In the last row the folder "otra" is not created, so the
    // start is taken from the path alone.
    const Caso casos[] = {
        {"no user folder yet", false, false, QString(), plat::paths::programFolder()},
        {"the user folder without its diskette folder", true, false, QString(), usuario.path()},
        {"the diskette folder", true, true, QString(), disquetes},
        {"the folder of the file shown", true, true, usuario.file(u"otra/DO2004"_qs), usuario.file(u"otra"_qs)},
    };
    auto v = entorno.visor();
    ASSERT_TRUE(v->booInicializar());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Without a user folder the setting points to one that does not exist, which must lead to
        // the program's folder.
        plat::paths::setUserFolder(c.carpetaUsuario ? usuario.path() : usuario.file(u"ninguna"_qs));
        if (c.carpetaDisquetes) QDir().mkpath(disquetes);
        // A new window for each row, so the file label set in one does not decide the folder of
        // the next.
        auto w = visor_test::ventana(*v);
        if (!c.actual.isEmpty()) w->lblFichero()->setText(c.actual);
        QString pedida;
        // Stands in for the file dialog: it notes the folder asked for and returns no file, as
        // when the user cancels.
        F_PANTALLA_VISOR::setElegirFichero([&](QWidget*, const QString& carpeta, const QString&, int) {
            pedida = carpeta;
            return QString();
        });
        w->cmd_Click(F_PANTALLA_VISOR::kBuscar);
        // The function holds a reference to `pedida`, which ends with this turn of the loop, so it
        // must be removed before then.
        F_PANTALLA_VISOR::setElegirFichero(nullptr);
        EXPECT_EQ(QDir::cleanPath(pedida), QDir::cleanPath(c.esperada));
    }
    plat::paths::setUserFolder(QString());
    sinCajas();
}

TEST_F(Ventana, TheMainProgramsCommandGetsTheViewer) {
    // Emptied first, so that a provider found afterwards can only come from the registration.
    shell::proveedores().visor = nullptr;
    submission_viewer::RegistrarProveedores();
    ASSERT_TRUE(shell::proveedores().visor);
    std::unique_ptr<shell::IVisor> visor = shell::proveedores().visor();
    // The provider hands over the interface, and the fields checked below belong to the viewer
    // class. `visor` keeps the ownership; this pointer only looks.
    auto* v = dynamic_cast<submission_viewer::clsVisor*>(visor.get());
    ASSERT_NE(v, nullptr);
    // As it comes before the command sets it.
    EXPECT_EQ(v->strIdioma, u"C"_qs);
    EXPECT_EQ(v->lngTamaño, 7);
    EXPECT_EQ(v->strNombre, u"VISOR"_qs);
    EXPECT_TRUE(v->strFormatoDesconocido.isEmpty());
    shell::proveedores().visor = nullptr;
}

}  // namespace
