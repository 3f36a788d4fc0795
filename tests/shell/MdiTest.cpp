// The main window driven offscreen on the global managers of a copied
// program folder, its commands reaching stand-ins of the later subsystems.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QUrl>

#include "catalogues/clsGestorAyuda.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Ini.h"
#include "screens/Controles.h"
#include "shell/Globales.h"
#include "shell/Mdi.h"
#include "shell/Programa.h"
#include "shell/ProveedoresPrueba.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/Ventanas.h"
#include "support/ConMensajes.h"
#include "support/Look.h"

namespace {

using shell::Mdi;
using shell_test::Registro;
namespace M = shell::Tessal_MAIN;

class VentanaPrincipal : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString();
        // Reading the boxes also empties them, so whatever loading the globals reported cannot
        // reach the sinCajas() of a test.
        cajas();
        // The providers are process-wide. Starting from an empty set makes the commands of the
        // later subsystems begin disabled, whatever ran earlier in the same process.
        shell::proveedores() = {};
    }
    void TearDown() override {
        mdi.reset();
        shell::proveedores() = {};
    }
    // The main window as the start-up opens it.
    Mdi& abrir(const QString& idioma = u"C"_qs) {
        // A second call in one test replaces the window. The new one is constructed before the old
        // one is destroyed, so the two exist together for a moment.
        mdi = std::make_unique<Mdi>();
        // The language is set before show(), so the window is already captioned when it first
        // appears.
        mdi->setStrIdioma(idioma);
        // The size of a maximised window on a common screen, as a user has it.
        mdi->resize(1024, 768);
        mdi->show();
        // Lets the events queued by show() run, so that a test starts from a window that has
        // settled.
        QApplication::processEvents();
        return *mdi;
    }
    // Expected texts are read from the same message table as the program's, by number and
    // language, so a test names message 22 and not its wording.
    QString pan(int n, const QString& idioma = u"C"_qs) { return M::strObtenerMensaje(u"PAN"_qs, n, idioma); }
    // An entry is found by name and index because several share a name: MnuRet has at least the
    // entries 1, 2 and 3, told apart by index.
    QString caption(const char* menu, int indice = 0) { return mdi->Menu(QString::fromLatin1(menu), indice)->text(); }
    bool habilitado(const char* menu, int indice = 0) {
        return mdi->Menu(QString::fromLatin1(menu), indice)->isEnabled();
    }
    // Gives the database one presenter: a person and a PRESENTADOR row joined by the same NIF.
    // Commands that look for a presenter find it from the next click on, without reopening the
    // window.
    void presentador() {
        g.datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B12345674', 'ASOCIACION')"_qs);
        g.datos(u"INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', 'B12345674')"_qs);
    }
    void todos() {
        auto& p = shell::proveedores();
        p.presentador = [this] { return std::make_unique<shell_test::PresentadorPrueba>(r); };
        // Hands back a collection holding one freshly created DECLARANTE object. It is cleared
        // first so that nothing the caller left in it remains.
        p.declaranteNUEVO = [](objects::DatosObjetos& d) {
            d.clear();
            auto i = std::make_shared<objects::InstanciaObjeto>();
            shell::gobjGestorObjetos->booCrearObjeto(u"DECLARANTE"_qs, *i);
            d.add(i, u"DECLARANTE"_qs);
            return true;
        };
        p.listaDeclarantes = [this] { return std::make_unique<shell_test::ListaDeclarantesPrueba>(r); };
        p.listaDonantes = [this] { return std::make_unique<shell_test::ListaDonantesPrueba>(r); };
        p.consultas = [this] { return std::make_unique<shell_test::ConsultasPrueba>(r); };
        p.visor = [this] { return std::make_unique<shell_test::VisorPrueba>(r, true); };
        p.requerimiento = [this] { return std::make_unique<shell_test::DocumentoPrueba>(r, u"Requerimiento"_qs); };
        p.recurso = [this] { return std::make_unique<shell_test::DocumentoPrueba>(r, u"Recurso"_qs); };
    }

    shell_test::Globales g;
    shell_test::CerradorModales cerrador;
    Registro r;
    std::unique_ptr<Mdi> mdi;
};

TEST_F(VentanaPrincipal, EveryCaptionComesFromTheScreenInTheCurrentLanguage) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(idioma);
        EXPECT_EQ(mdi->strIdioma(), idioma);
        EXPECT_FALSE(mdi->windowTitle().contains(u'_')) << mdi->windowTitle().toStdString();
        EXPECT_TRUE(mdi->windowTitle().endsWith(u" (v1.0)"_qs)) << mdi->windowTitle().toStdString();
        int menus = 0;
        for (QAction* a : mdi->findChildren<QAction*>()) {
            // findChildren also returns actions without an object name. Those are passed over so
            // that the count below covers the named menu entries.
            if (a->objectName().isEmpty()) continue;
            // Counted before the separator check, so the 23 expected below include the separators,
            // whose text is empty and is not tested here.
            ++menus;
            if (a->isSeparator()) continue;
            EXPECT_FALSE(a->text().trimmed().isEmpty()) << a->objectName().toStdString();
            // A trailing underscore would mean that the entry still shows something other than its
            // caption from the screen.
            EXPECT_FALSE(a->text().trimmed().endsWith(u'_')) << a->objectName().toStdString() << " "
                                                            << a->text().toStdString();
        }
        EXPECT_EQ(menus, 23);
        EXPECT_EQ(mdi->Menu(u"mnuIdCas"_qs)->isChecked(), idioma == u"C");
        EXPECT_EQ(mdi->Menu(u"mnuIdEus"_qs)->isChecked(), idioma == u"E");
        EXPECT_FALSE(mdi->Menu(u"mnuEscrito"_qs)->isVisible());
        tessal_test::saveScreenshot(mdi.get(), u"MDI_"_qs + idioma);
    }
    // The loop ended in E, so the window still open has Basque captions.
    EXPECT_EQ(caption("MnuRet", 1), u"&Ireki");
    sinCajas();
    // One notice for each of the two windows opened by the loop, closed by the fixture's closer.
    EXPECT_EQ(cerrador.cerradas, (QStringList{u"F_ESCUDO"_qs, u"F_ESCUDO"_qs}));
}

TEST_F(VentanaPrincipal, TheLanguageSwitchRecaptionsTheWindowAndIsKeptInTheINI) {
    abrir();
    const QString tituloC = mdi->windowTitle();
    const QString ini = shell::strFicheroINIPrograma();
    // Reads the file again at each call, so each check sees what the last click wrote.
    auto idiomaIni = [&] { return plat::ini::getString(ini, u"Opciones"_qs, u"Idioma"_qs); };

    mdi->mnuIdEus_Click();
    EXPECT_EQ(mdi->strIdioma(), u"E");
    EXPECT_EQ(caption("MnuRetenedor"), u"&Aitortzailea");
    EXPECT_EQ(caption("mnuAyuda"), u"&Laguntza");
    EXPECT_NE(mdi->windowTitle(), tituloC);
    EXPECT_TRUE(mdi->windowTitle().endsWith(u" (v1.0)"_qs));
    // The version suffix is added to a title that is set again on each switch. Built on the
    // previous title instead of the screen's own, it would pile up as shown here.
    EXPECT_FALSE(mdi->windowTitle().contains(u"(v1.0) (v1.0)"_qs));
    EXPECT_TRUE(mdi->Menu(u"mnuIdEus"_qs)->isChecked());
    EXPECT_FALSE(mdi->Menu(u"mnuIdCas"_qs)->isChecked());
    EXPECT_EQ(idiomaIni(), u"E");

    // The language that is already current changes nothing in the window
    // but is written again.
    QFile::remove(ini);
    const QString tituloE = mdi->windowTitle();
    // The INI was deleted just before, so the E read back below must have been written by this
    // click, although the language did not change.
    mdi->mnuIdEus_Click();
    EXPECT_EQ(mdi->windowTitle(), tituloE);
    EXPECT_EQ(idiomaIni(), u"E");

    mdi->mnuIdCas_Click();
    // Switching back gives exactly the first title, so nothing of the Basque one remains after a
    // round trip.
    EXPECT_EQ(mdi->windowTitle(), tituloC);
    EXPECT_EQ(caption("MnuRetenedor"), u"&Declarante");
    EXPECT_EQ(idiomaIni(), u"C");
    sinCajas();
}

TEST_F(VentanaPrincipal, SeparatorsShowNoTextAndChildWindowsCarryTheProgramsEmblem) {
    // Sets the application icon before a window is opened; the windows and child windows below are
    // compared with it.
    shell::PonerIconoPrograma();
    const QIcon programa = QApplication::windowIcon();
    ASSERT_FALSE(programa.isNull());
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        abrir(idioma);
        // The two entries captioned "-" in every language are lines, with no text a style could draw.
        for (QAction* a : {mdi->Menu(u"MnuRet"_qs, 2), mdi->Menu(u"mnuSeparador"_qs)}) {
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->isSeparator());
            EXPECT_TRUE(a->text().isEmpty()) << a->text().toStdString();
            // Reading the Caption member still gives the dash. The entry keeps its caption for
            // code that asks for it, while the action itself has no text.
            EXPECT_EQ(screens::leerMiembro(a, u"Caption"_qs).toString(), u"-");
        }
        auto* util = mdi->Menu(u"mnuUtil"_qs)->menu();
        ASSERT_NE(util, nullptr);
        // popup() returns at once, unlike exec(), so the test can go on to take the picture and
        // hide the menu.
        util->popup(mdi->mapToGlobal(QPoint(40, 20)));
        QApplication::processEvents();
        tessal_test::saveScreenshot(util, u"MDI_Utilidades_"_qs + idioma);
        util->hide();

        // A maximised child shows its icon in the menu bar: the emblem, not the toolkit's logo.
        auto* hijo = new QWidget;
        QMdiSubWindow* sub = mdi->AreaMdi()->addSubWindow(hijo);
        sub->showMaximized();
        QApplication::processEvents();
        // QIcon has no comparison operator. Copies of one icon share the cache key, so equal keys
        // show that it is the application's icon and not merely a similar one.
        EXPECT_EQ(sub->windowIcon().cacheKey(), programa.cacheKey());
        EXPECT_EQ(mdi->windowIcon().cacheKey(), programa.cacheKey());
        tessal_test::saveScreenshot(mdi.get(), u"MDI_hija_maximizada_"_qs + idioma);
        sub->close();
        // Deleting the subwindow deletes the widget placed in it as well, so the next pass starts
        // without children of this one.
        delete sub;
    }
    sinCajas();
}

TEST_F(VentanaPrincipal, EntriesWithoutTheirSubsystemAreDisabled) {
    abrir();
    const char* siempre[] = {"MnuRetenedor", "mnuUtil", "mnuIdioma", "mnuIdCas", "mnuIdEus", "mnuOtrasOpciones",
                             "mnuAyuda", "mnuAyInd", "mnuAyCons"};
    for (const char* m : siempre) EXPECT_TRUE(habilitado(m)) << m;
    EXPECT_TRUE(habilitado("MnuRet", 3));
    // These entries depend on a provider. Each is greyed, not hidden, while its provider is
    // missing.
    const char* conSubsistema[] = {"MnuHacerCopia", "MnuRecuperarCopia", "MnuImportacion", "MnuVisor",
                                   "mnuImpresion",  "MnuPresentador",    "mnuContestacion", "mnuRecurso"};
    for (const char* m : conSubsistema) EXPECT_FALSE(habilitado(m)) << m;
    EXPECT_FALSE(habilitado("MnuRet", 1));
    EXPECT_FALSE(habilitado("mnuConsultaDeclarados", 1));

    todos();
    // Registering a provider does not touch a window that is already open. This call makes it look
    // at the providers again and enable what they now allow.
    mdi->ActualizarComandos();
    for (const char* m : {"MnuPresentador", "MnuVisor", "mnuContestacion", "mnuRecurso"}) EXPECT_TRUE(habilitado(m)) << m;
    EXPECT_TRUE(habilitado("MnuRet", 1));
    EXPECT_TRUE(habilitado("mnuConsultaDeclarados", 1));
    // Backup, import and submission wait for theirs.
    for (const char* m : {"MnuHacerCopia", "MnuImportacion", "mnuImpresion"}) EXPECT_FALSE(habilitado(m)) << m;
}

TEST_F(VentanaPrincipal, TheDeclarantListNeedsAPresenterFirst) {
    todos();
    abrir(u"E"_qs);
    // No presenter: PAN 22, then the presenter window instead of the list.
    mdi->MnuRet_Click(1);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + pan(22, u"E"_qs)});
    EXPECT_EQ(r.llamadas, QStringList{u"F_PRESENTADOR E"_qs});
    // The presenter window was called without becoming a child of the MDI area, and the list was
    // not opened behind it.
    EXPECT_TRUE(mdi->AreaMdi()->subWindowList().isEmpty());

    presentador();
    // Drops the presenter call recorded above, so that the next comparison starts at the list.
    r.llamadas.clear();
    // Two locks of different kinds are taken before the list opens, to tell the declarant locks it
    // releases from the donor ones.
    shell::gobjGestorRed->booBloquear(u"DECLARANTE"_qs, u"A1"_qs);
    shell::gobjGestorRed->booBloquear(u"DONANTE"_qs, u"7"_qs);
    mdi->MnuRet_Click(1);
    EXPECT_EQ(r.llamadas, QStringList{u"F_DECLARANTE_LISTA E nif= seleccionar=no"_qs});
    ASSERT_EQ(mdi->AreaMdi()->subWindowList().size(), 1);
    // The list opens with this workstation's declarant locks released, and no other.
    EXPECT_TRUE(shell::gobjGestorRed->booBloquear(u"DONANTE"_qs, u"7"_qs));
    sinCajas();

    // The donor list and back, positioned on its declarant.
    auto declarante = std::make_shared<objects::InstanciaObjeto>();
    shell::gobjGestorObjetos->booCrearObjeto(u"DECLARANTE"_qs, *declarante);
    shell::gobjGestorObjetos->AsignarValor(u"DECLARANTE"_qs, u"NIF"_qs, plat::Value(u"G11111111"_qs), *declarante);
    auto donante = std::make_shared<objects::InstanciaObjeto>();
    Mdi::principal()->ListaDonantes(declarante, donante);
    Mdi::principal()->ListaDeclarantes(declarante, true);
    // mid(1) skips the list opened from the menu. That one had an empty nif and seleccionar=no;
    // opened with a declarant and true, the list receives G11111111 and seleccionar=si.
    EXPECT_EQ(r.llamadas.mid(1), (QStringList{u"F_DONANTE_LISTA E DECLARANTE,DONANTE"_qs,
                                              u"F_DECLARANTE_LISTA E nif=G11111111 seleccionar=si"_qs}));
    // Going from one list to another closes none of them: the first declarant list, the donor list
    // and the second declarant list are all open.
    EXPECT_EQ(mdi->AreaMdi()->subWindowList().size(), 3);
}

TEST_F(VentanaPrincipal, ClosingWaitsForTheChildWindowsAndThenReleasesTheManagers) {
    todos();
    presentador();
    abrir();
    mdi->MnuRet_Click(1);
    ASSERT_EQ(mdi->AreaMdi()->subWindowList().size(), 1);
    // With a child open the close is refused. The window stays visible and the managers stay
    // alive, since the child may still be using them.
    EXPECT_FALSE(mdi->close());
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(shell::gobjGestorObjetos);
    mdi->AreaMdi()->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_TRUE(mdi->close());
    // The list is built after close() has returned, so each flag says whether that global is null
    // by then. A manager added to the program's globals has to be added here by hand.
    for (bool liberado : {!shell::gobjGestorPantallas, !shell::gobjGestorObjetos, !shell::gobjGestorConexiones,
                          !shell::gobjBDLectura, !shell::gobjBDEscritura, !shell::gcolListas,
                          !shell::gobjGestorValidaciones, !shell::gobjGestorMensajes,
                          !shell::gobjProcesadorDeclaracion, !shell::gobjProcesadorCertificado,
                          !shell::gobjGestorRed, !shell::gobjGestorErrores})
        EXPECT_TRUE(liberado);
    // The work folder is a plain path and keeps its value when the managers are released.
    EXPECT_EQ(shell::gstrCarpetaTrabajo, g.programa.ruta());
    sinCajas();
}

TEST_F(VentanaPrincipal, TheDonationQueryKeepsTheWindowBusyUntilItUnloads) {
    todos();
    abrir();
    // There is no presenter or declarant in the database yet, so the query answers with message 41
    // and its window is not created.
    mdi->mnuConsultaDeclarados_Click();
    EXPECT_EQ(cajas(), QStringList{mdi->windowTitle() + u": "_qs + pan(41)});
    EXPECT_TRUE(r.llamadas.isEmpty());

    presentador();
    g.datos(u"INSERT INTO PERSONAS (NIF) VALUES ('G11111111')"_qs);
    g.datos(u"INSERT INTO DECLARANTE (NIF) VALUES ('G11111111')"_qs);
    QStringList estados;
    // The recorder runs this hook while the query is in progress, after adding the entry to
    // llamadas. It is the one chance to look at the main window before the click returns.
    r.durante = [&] {
        estados << QStringLiteral("%1 %2").arg(mdi->isEnabled() ? u"habilitada"_qs : u"deshabilitada"_qs,
                                               mdi->booOcupado() ? u"ocupada"_qs : u"libre"_qs);
        if (r.llamadas.back() == u"esperando") {
            // Closing is tried from inside the wait, when the query is still on the stack. It must
            // be refused, or the managers would be released under the running command.
            EXPECT_FALSE(mdi->close());
        }
    };
    mdi->mnuConsultaDeclarados_Click();
    ASSERT_EQ(r.llamadas.size(), 3);
    EXPECT_EQ(r.llamadas[0], u"F_CONSULTAS C normal "_qs + g.programa.ruta(u"TessalR04.mdb"_qs) + u' ' +
                                 g.programa.ruta(u"TessalW04.mdb"_qs));
    EXPECT_EQ(r.llamadas.mid(1), (QStringList{u"esperando"_qs, u"esperando"_qs}));
    // One state for each of the three calls: the opening and two turns of waiting. The window is
    // disabled and busy in each, and free again once the click returns.
    EXPECT_EQ(estados, QStringList(3, u"deshabilitada ocupada"_qs));
    EXPECT_TRUE(mdi->isEnabled());
    EXPECT_FALSE(mdi->booOcupado());
    sinCajas();
}

TEST_F(VentanaPrincipal, ViewerAttachedDocumentsHelpAndTheHelpDesk) {
    todos();
    abrir();
    mdi->MnuVisor_Click();
    const QString p = g.programa.ruta();
    EXPECT_EQ(r.llamadas, (QStringList{u"Visor %1/Visor.ini C 5 %1/Visor.MDB %1/MODIMP/_PRN/F_ENT.TXT *.* *.182"_qs.arg(p),
                                       u"Visor.Mostrar"_qs}));
    // A viewer that cannot start leaves the window as it was.
    shell::proveedores().visor = [this] { return std::make_unique<shell_test::VisorPrueba>(r, false); };
    r.llamadas.clear();
    mdi->MnuVisor_Click();
    // The start was attempted and recorded, but Visor.Mostrar did not follow.
    EXPECT_EQ(r.llamadas.size(), 1);
    EXPECT_TRUE(mdi->isEnabled());
    EXPECT_FALSE(mdi->booOcupado());

    r.llamadas.clear();
    mdi->mnuContestacion_Click();
    // The language changes between the two documents, so the second must take the language of the
    // moment of the click, E, and the concepts text of message 62 in Basque.
    mdi->mnuIdEus_Click();
    mdi->mnuRecurso_Click();
    EXPECT_EQ(r.llamadas, (QStringList{u"Requerimiento C 182 pruebas=no conceptos=%1 organo=%2"_qs.arg(pan(62), pan(63)),
                                       u"Recurso E 182 pruebas=no conceptos=%1 organo="_qs.arg(pan(62, u"E"_qs))}));
    // The draft mark follows the version's revision, as the title does; no
    // setting of the program INI turns it on in a released build.
    plat::ini::writeString(shell::strFicheroINIPrograma(), u"Opciones"_qs, u"MarcaPruebas"_qs, u"S"_qs);
    // The expected mark is taken from the revision and not from the INI entry written just above.
    // With revision 0 the document must still say pruebas=no.
    const bool pruebas = objects::clsgestorObjetos::VersionRevision() > 0;
    EXPECT_EQ(mdi->windowTitle().contains(u"(Test v"_qs), pruebas) << mdi->windowTitle().toStdString();
    r.llamadas.clear();
    mdi->mnuRecurso_Click();
    EXPECT_EQ(r.llamadas, QStringList{u"Recurso E 182 pruebas=%1 conceptos=%2 organo="_qs.arg(
                              pruebas ? u"si"_qs : u"no"_qs, pan(62, u"E"_qs))});

    QList<QUrl> abiertas;
    // Replaces the function that opens pages, so that the address is kept here and no browser
    // starts. Returning true reports the page as opened.
    catalogues::clsGestorAyuda::setAbridor([&](const QUrl& u) {
        abiertas << u;
        return true;
    });
    mdi->mnuAyInd_Click();
    // The replacement refers to a local list by reference and is held by the class, so it is
    // removed before the test ends.
    catalogues::clsGestorAyuda::setAbridor({});
    ASSERT_EQ(abiertas.size(), 1);
    // The window has been in E since the switch above, hence the page with _E.
    EXPECT_TRUE(abiertas[0].toLocalFile().endsWith(u"/_html/Normativa_E.HTML"_qs)) << abiertas[0].toString().toStdString();

    // Already holds the start-up notice closed during abrir(); cleared so that the help desk
    // window stands alone.
    cerrador.cerradas.clear();
    mdi->mnuAyCons_Click();
    EXPECT_EQ(cerrador.cerradas, QStringList{u"F_ATTCON"_qs});
    sinCajas();
}

// Help > Instructions opens the installation's own page in the language the
// window is in when the command runs, also after a switch of language.
TEST_F(VentanaPrincipal, InstructionsOpenTheInstalledPageOfTheCurrentLanguage) {
    QList<QUrl> abiertas;
    catalogues::clsGestorAyuda::setAbridor([&](const QUrl& u) {
        abiertas << u;
        return true;
    });
    // Reads the language the page itself declares, so that a right file name with the wrong
    // content fails too. A page that cannot be opened gives an empty string, which matches neither
    // eu nor es.
    auto idiomaDe = [](const QUrl& u) {
        QFile f(u.toLocalFile());
        if (!f.open(QIODevice::ReadOnly)) return QString();
        const QRegularExpression lang(u"<html lang=\"([a-z]+)\""_qs);
        return lang.match(QString::fromUtf8(f.readAll())).captured(1);
    };
    abrir(u"E"_qs);
    mdi->mnuAyInd_Click();
    mdi->mnuIdCas_Click();
    mdi->mnuAyInd_Click();
    mdi->mnuIdEus_Click();
    mdi->mnuAyInd_Click();
    catalogues::clsGestorAyuda::setAbridor({});
    sinCajas();
    ASSERT_EQ(abiertas.size(), 3);
    // Canonical paths resolve links and relative parts, so both sides compare in one form. They
    // are empty for a file that does not exist, so the comparison also requires the page to be
    // there.
    const QString carpeta = QFileInfo(g.programa.ruta(u"_html"_qs)).canonicalFilePath();
    // Runs in step with idiomas and with the three clicks: E at the start, C after the first
    // switch, E after the second.
    const QStringList esperadas = {u"Normativa_E.HTML"_qs, u"Normativa_C.HTML"_qs, u"Normativa_E.HTML"_qs};
    const QStringList idiomas = {u"eu"_qs, u"es"_qs, u"eu"_qs};
    for (int i = 0; i < 3; ++i) {
        const QFileInfo abierta(abiertas[i].toLocalFile());
        EXPECT_EQ(abierta.canonicalFilePath(), carpeta + u'/' + esperadas[i]) << abiertas[i].toString().toStdString();
        EXPECT_EQ(idiomaDe(abiertas[i]), idiomas[i]) << abiertas[i].toString().toStdString();
    }
}

TEST_F(VentanaPrincipal, TheStartUpNoticeShowsOnceAtTheFirstActivation) {
    abrir();
    // Opening the window may already have activated it. Two more activations must not bring the
    // notice back: one F_ESCUDO is closed in total.
    mdi->Form_Activate();
    mdi->Form_Activate();
    EXPECT_TRUE(mdi->booAvisoMostrado());
    EXPECT_EQ(cerrador.cerradas, QStringList{u"F_ESCUDO"_qs});
}

// The notice's Basque panel says what its Castilian panel says: the program
// is for the donations declaration.
TEST_F(VentanaPrincipal, TheStartUpNoticeSaysTheSameInBothLanguages) {
    // Read as the notice goes, whichever activation showed it and whoever
    // closes it: its panels are filled once it shows.
    struct Lector : QObject {
        QStringList textos;
        bool eventFilter(QObject* o, QEvent* e) override {
            // The texts are taken as the notice hides, when its panels are filled. Once four
            // entries are stored the list is no longer empty, so a later hide does not add to
            // them.
            if (e->type() == QEvent::Hide && o->objectName() == u"F_ESCUDO" && textos.isEmpty())
                for (int i = 0; i < 4; ++i) {
                    auto* l = qobject_cast<QLabel*>(screens::buscarControl(o, u"lblMsg"_qs, i));
                    // A missing label adds an empty text, which keeps the positions and lets the
                    // comparisons below point at the panel concerned.
                    textos << (l ? l->text() : QString());
                }
            // The filter just watches; returning true would swallow the event.
            return false;
        }
    } lector;
    // Installed on the application, and before abrir(), because the notice may come and go while
    // the window is being opened and its object is not known beforehand.
    qApp->installEventFilter(&lector);
    abrir();
    mdi->Form_Activate();
    qApp->removeEventFilter(&lector);
    const QStringList& textos = lector.textos;
    ASSERT_EQ(textos.size(), 4);
    // Labels 0 and 1 hold the Basque texts and 2 a Castilian one.
    EXPECT_TRUE(textos[2].contains(u"Declaración Informativa de Donaciones"_qs)) << textos[2].toStdString();
    EXPECT_EQ(textos[0], u"Programa hau, P.F.E.Z.- Dohaintza informazio aitorpena egitea errazteko asmoz egina izan da"_qs);
    EXPECT_EQ(textos[1], u"Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio."_qs);
}

}  // namespace
