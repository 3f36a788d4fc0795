// Loading a file into the record tree: where each record hangs, which lines
// become records, the kind of file, the archive of an internet filing, and
// the window's life around a load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "Entorno.h"
#include "common/BFG_FINI.h"
#include "dialogs/F_AVANCE.h"
#include "platform/Paths.h"
#include "platform/zip/Zip.h"
#include "submission_viewer/F_PANTALLA_VISOR.h"
#include "submission_viewer/clsVisor.h"
#include "support/ConMensajes.h"
#include "support/FallosIdioma.h"

using submission_viewer::F_PANTALLA_VISOR;
using visor_test::arbol;
using visor_test::buscar;

namespace {

// Members are destroyed in reverse order, and the declarations rely on it: the window goes first
// because it holds the bare address of the viewer, then the viewer, and last the environment that
// provides their files. Moving w above visor would leave the window pointing at a destroyed
// viewer.
class Carga : public tessal_test::ConMensajes {
  protected:
    // The formats file is written before the viewer is made, because an empty path would make
    // Entorno::visor fall back to the stage's own formats. Reading the boxes also empties the
    // list, so the last call drops whatever opening the window may have said and each test starts
    // counting from nothing.
    void SetUp() override {
        formatos = entorno.escribir(u"F.TXT"_qs, visor_test::formatosABC());
        visor = nuevoVisor(visor_test::tiposABC());
        w = visor_test::ventana(*visor);
        cajas();
    }
    // Every call gets a database of its own but shares the formats and the ini file, so a second
    // viewer also sees the file remembered by the first.
    std::unique_ptr<submission_viewer::clsVisor> nuevoVisor(const std::vector<visor_test::Tipo>& tipos) {
        auto v = entorno.visor(formatos, entorno.baseDatos(tipos));
        EXPECT_TRUE(v->booInicializar());
        return v;
    }
    // A record of format t with that name (and number for A).
    static QString r(const char* t, const char* nombre) {
        // The name is padded to 10 characters and never cut. r("B", "DOS") is 11 characters long
        // and r("A", "UNO") 14, the last three being "001"; the positions checked below are built
        // on these lengths.
        QString l = QString::fromLatin1(t) + QString::fromLatin1(nombre).leftJustified(10);
        return t[0] == 'A' ? l + u"001"_qs : l;
    }
    // Packs the members in the order given, which matters because the viewer shows the first one.
    // On disk each text gets a numbered name of its own, so a member name such as "../x" exists
    // only inside the archive and repeated names don't overwrite each other.
    QString archivo(const QString& nombre, const QList<std::pair<QString, QStringList>>& miembros) {
        QList<plat::zip::Entry> entradas;
        for (const auto& [miembro, lineas] : miembros)
            entradas.append({entorno.escribir(u"m%1.txt"_qs.arg(++n), lineas), miembro});
        const QString ruta = entorno.ruta(nombre);
        EXPECT_TRUE(plat::zip::create(ruta, entradas));
        return ruta;
    }

    visor_test::Entorno entorno;
    QString formatos;
    std::unique_ptr<submission_viewer::clsVisor> visor;
    std::unique_ptr<F_PANTALLA_VISOR> w;
    // Shared by the archive members and the numbered files of the tests, so no name is used twice
    // within a test.
    int n = 0;
};

TEST_F(Carga, EachRecordHangsUnderTheLastNodeOfItsParentType) {
    // X has a format but is not among the listed types, the lone "A" has a type and no name, and Z
    // has no format. CUATRO comes after all three and still hangs under DOS, so skipped lines
    // leave the last node of each type as it was.
    const QStringList lineas = {r("A", "UNO"), r("B", "DOS"), r("X", "NO LISTADO"), r("C", "TRES"), QString(),
                                u"A"_qs, r("C", "CUATRO"), u"ZNINGUNO"_qs, r("B", "CINCO"), r("C", " SEIS ")};
    const QString fichero = entorno.escribir(u"datos.txt"_qs, lineas);
    buscar(*w, fichero);
    sinCajas();
    // Lines of an unlisted type, failing verification or of no format make no node
    // and take no number.
    EXPECT_EQ(arbol(w->Arbol()), (QStringList{u"K_1 Alfa: UNO"_qs, u"  K_2 Beta: DOS"_qs, u"    K_3 Gamma: TRES"_qs,
                                             u"    K_4 Gamma: CUATRO"_qs, u"  K_5 Beta: CINCO"_qs,
                                             u"    K_6 Gamma: SEIS"_qs}));
    // A node keeps where its line starts (CR LF ends every line).
    const QTreeWidgetItem* cuatro = w->Arbol()->topLevelItem(0)->child(0)->child(1);
    // Positions count from 1 and include the two line-end characters. Before CUATRO come A (14 +
    // 2), B, X and C (11 + 2 each), the empty line (2) and the lone "A" (1 + 2), so its line
    // starts at 61.
    EXPECT_EQ(F_PANTALLA_VISOR::lngPosicion(cuatro), 1 + 16 + 13 + 13 + 13 + 2 + 3);
    EXPECT_TRUE(cuatro->isExpanded());
    EXPECT_EQ(w->lblFichero()->text(), fichero);
    EXPECT_FALSE(w->booFicheroInternet());
    // The next opening of the viewer loads it again at its first activation.
    EXPECT_EQ(common::BFG_FINI::strLeerINI(entorno.ini(), u"Visor"_qs, u"Fichero"_qs, QString()), fichero);
    // A second window on the same viewer, without any search: its six nodes can only come from the
    // path just read in the ini file.
    auto otra = visor_test::ventana(*visor);
    EXPECT_EQ(arbol(otra->Arbol()).size(), 6);
    // Every load starts from an empty tree and numbers from 1 again.
    buscar(*w, entorno.escribir(u"otro.txt"_qs, {r("A", "SOLO")}));
    EXPECT_EQ(arbol(w->Arbol()), QStringList{u"K_1 Alfa: SOLO"_qs});
    sinCajas();
}

TEST_F(Carga, TheFirstShownRecordDecidesWhetherTheFileIsCollective) {
    struct Caso {
        QStringList lineas, nodos;
    };
    // Of the types in tiposABC only A has a different parent for each kind of file: E in a
    // collective one and the root in an individual one. The level of the Alfa nodes therefore
    // tells which kind the load chose.
    const std::vector<Caso> casos = {
        {{r("E", "ENTIDAD"), r("A", "UNO"), r("B", "DOS"), r("A", "TRES")},
         {u"K_1 Entidad: ENTIDAD"_qs, u"  K_2 Alfa: UNO"_qs, u"    K_3 Beta: DOS"_qs, u"  K_4 Alfa: TRES"_qs}},
        {{r("X", "NO LISTADO"), r("E", "ENTIDAD"), r("A", "UNO")},
         {u"K_1 Entidad: ENTIDAD"_qs, u"  K_2 Alfa: UNO"_qs}},
        // A collective type after the first record leaves the individual parents in force.
        {{r("A", "UNO"), r("E", "ENTIDAD"), r("A", "DOS")},
         {u"K_1 Alfa: UNO"_qs, u"K_2 Entidad: ENTIDAD"_qs, u"K_3 Alfa: DOS"_qs}},
    };
    for (const Caso& c : casos) {
        // The same window loads all the cases, so the kind must be decided anew each time. If the
        // second case's collective kind lasted into the third, UNO would look for an E node that
        // does not exist yet.
        buscar(*w, entorno.escribir(u"f%1.txt"_qs.arg(++n), c.lineas));
        EXPECT_EQ(arbol(w->Arbol()), c.nodos);
    }
    sinCajas();
}

TEST_F(Carga, ARecordWhoseParentHasNoNodeStopsTheLoadAndNoParentComesFromTheFileBefore) {
    // Gives type B a last node, K_2. If that key outlived the load, HUERFANO in the next file
    // would seem to have a parent.
    buscar(*w, entorno.escribir(u"primero.txt"_qs, {r("A", "UNO"), r("B", "DOS"), r("C", "TRES")}));
    ASSERT_EQ(arbol(w->Arbol()).size(), 3);
    // This file's first records have no parent in it: the nodes of the file before
    // must not take them.
    buscar(*w, entorno.escribir(u"segundo.txt"_qs, {r("A", "CUATRO"), r("C", "HUERFANO"), r("B", "CINCO")}));
    // CINCO is missing too, although its parent CUATRO has a node: the load ends at the faulty
    // record and keeps what was placed before it.
    EXPECT_EQ(arbol(w->Arbol()), QStringList{u"K_1 Alfa: CUATRO"_qs});
    EXPECT_EQ(cajas(), QStringList{u"Cargar Arbol: No se encuentra el elemento"_qs});

    // A parent that is not a listed type is said by the record types first.
    auto tipos = visor_test::tiposABC();
    // Index 2 is type B. The file used below starts with an A, so it is individual and this is the
    // parent that gets looked up.
    tipos[2].padreIndividual = u"Q"_qs;
    auto v = nuevoVisor(tipos);
    auto otra = visor_test::ventana(*v);
    // The new window may load the file remembered in the shared ini and report a fault of its own;
    // those boxes are dropped so that only the load of tercero.txt is counted.
    cajas();
    buscar(*otra, entorno.escribir(u"tercero.txt"_qs, {r("A", "UNO"), r("B", "DOS"), r("A", "TRES")}));
    EXPECT_EQ(arbol(otra->Arbol()), QStringList{u"K_1 Alfa: UNO"_qs});
    // The first box comes from asking for the last node of the unlisted Q, the second from the
    // load that then has no parent to use. TRES, after the faulty B, is not loaded.
    EXPECT_EQ(titulos(), (QStringList{u"Actualizar Valor"_qs, u"Cargar Arbol"_qs}));
}

TEST_F(Carga, AContentFieldOutsideTheFormatEndsTheNodeTextAfterTheDescription) {
    auto tipos = visor_test::tiposABC();
    // Index 1 is type A and index 2 type B: one names a field its format lacks, the other names
    // none. Each gives a different message, and neither stops the load, unlike a missing parent.
    tipos[1].campo = u"NADA"_qs;
    tipos[2].campo = QString();
    auto v = nuevoVisor(tipos);
    auto otra = visor_test::ventana(*v);
    buscar(*otra, entorno.escribir(u"datos.txt"_qs, {r("A", "UNO"), r("B", "DOS")}));
    EXPECT_EQ(arbol(otra->Arbol()), (QStringList{u"K_1 Alfa: "_qs, u"  K_2 Beta: "_qs}));
    EXPECT_EQ(cajas(), (QStringList{u"Identificar Campo: El Nombre del Campo NADA no existe en el Formato A"_qs,
                                    u"Extraer Campo: Nombre de Campo vacío"_qs}));
}

TEST_F(Carga, AMissingFileLeavesAnEmptyTreeWithoutAWord) {
    buscar(*w, entorno.escribir(u"datos.txt"_qs, {r("A", "UNO")}));
    ASSERT_EQ(arbol(w->Arbol()).size(), 1);
    const QString falta = entorno.ruta(u"no_esta.txt"_qs);
    buscar(*w, falta);
    EXPECT_TRUE(arbol(w->Arbol()).isEmpty());
    // The label shows the path that was asked for even though nothing could be read from it.
    EXPECT_EQ(w->lblFichero()->text(), falta);
    // Cancelling the dialog changes nothing.
    buscar(*w, QString());
    EXPECT_EQ(w->lblFichero()->text(), falta);
    sinCajas();
    // The viewer opened on a file that has gone since shows "..." and no tree.
    const QString borrado = entorno.escribir(u"borrado.txt"_qs, {r("A", "UNO")});
    buscar(*w, borrado);
    // Removed only after the load, so the ini still names the file when the second window opens.
    QFile::remove(borrado);
    auto otra = visor_test::ventana(*visor);
    EXPECT_EQ(otra->lblFichero()->text(), u"..."_qs);
    EXPECT_TRUE(arbol(otra->Arbol()).isEmpty());
    sinCajas();
}

TEST_F(Carga, AnArchiveShowsTheRecordsOfTheTaggedLinesOfItsFirstMember) {
    // The tag is accepted in either case but must open the line. SANGRADO is indented and SIN
    // ETIQUETA has no tag, so neither makes a node and DOS takes K_2.
    const QStringList texto = {u"<ENVIO>"_qs,
                               u"<SUBREG ORDEN=\"1\">"_qs + r("A", "UNO") + u"</SUBREG>"_qs,
                               u"  <SUBREG ORDEN=\"2\">"_qs + r("B", "SANGRADO") + u"</SUBREG>"_qs,
                               u"<subreg orden=\"3\">"_qs + r("B", "DOS") + u"</subreg>"_qs,
                               r("B", "SIN ETIQUETA"),
                               u"</ENVIO>"_qs};
    // The .182 extension matches the internet mask set by Entorno::visor. The second member holds
    // a valid record only to prove that it is extracted but not shown.
    const QString zip = archivo(u"PRESENTACION.182"_qs, {{u"OZKNET.TXT"_qs, texto}, {u"otro.txt"_qs, {r("A", "X")}}});
    buscar(*w, zip);
    sinCajas();
    EXPECT_EQ(arbol(w->Arbol()), (QStringList{u"K_1 Alfa: UNO"_qs, u"  K_2 Beta: DOS"_qs}));
    EXPECT_TRUE(w->booFicheroInternet());
    // Kept in a variable because the folder is checked again after another load has replaced the
    // archive.
    const QString carpeta = w->strCarpetaZip();
    // Extracted into a private folder of the system's temporary folder, never beside
    // the program or the archive.
    EXPECT_TRUE(carpeta.startsWith(plat::paths::tempFolder()));
    EXPECT_FALSE(carpeta.startsWith(entorno.carpeta()));
    EXPECT_FALSE(carpeta.startsWith(plat::paths::programFolder()));
    EXPECT_EQ(w->strFicheroExtraido(), carpeta + u"/OZKNET.TXT"_qs);
    EXPECT_TRUE(QFile::exists(carpeta + u"/otro.txt"_qs));
    // The next load removes every member with the folder.
    buscar(*w, entorno.escribir(u"datos.txt"_qs, {r("A", "UNO")}));
    EXPECT_FALSE(QDir(carpeta).exists());
    EXPECT_FALSE(w->booFicheroInternet());
    // And so does closing the window.
    buscar(*w, zip);
    const QString otra = w->strCarpetaZip();
    // Proves that the folder was there before closing, so its absence afterwards is the window's
    // doing.
    ASSERT_TRUE(QDir(otra).exists());
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(QDir(otra).exists());
    EXPECT_FALSE(w->booActivo);
    sinCajas();
}

TEST_F(Carga, TheViewersFaultsAreToldInTheProgramsLanguage) {
    const QString huerfano = entorno.escribir(u"huerfano.txt"_qs, {r("A", "UNO"), r("C", "HUERFANO")});
    const QString borrado = entorno.ruta(u"borrado.txt"_qs);
    struct Caso {
        const char* sitio;
        // Each call is meant to be repeated for the two languages, so it has to set up its own
        // fault from scratch and can't rely on what an earlier run left.
        std::function<void()> llamada;
        QString castellano, euskera;
    };
    const Caso casos[] = {
        {"a record whose parent has no node", [&] { buscar(*w, huerfano); },
         u"No se encuentra el elemento"_qs, u"Ez da elementua aurkitu"_qs},
        {"an archive line with no closing tag",
         [] { F_PANTALLA_VISOR::strRegistroXML(u"<SUBREG>SIN CIERRE"_qs); },
         u"Llamada a procedimiento o argumento no válido"_qs, u"Prozedura-dei edo argumentu baliogabea"_qs},
        {"a record shown from a file removed since its load",
         [&] {
             // The file is written, loaded and removed inside the call, because the previous run
             // has already deleted it. The node stays in the tree, and showing it has to go back
             // to the file, which is where the fault arises.
             buscar(*w, entorno.escribir(u"borrado.txt"_qs, {r("A", "UNO")}));
             ASSERT_TRUE(QFile::remove(borrado));
             w->Arbol()->setCurrentItem(w->Arbol()->topLevelItem(0));
             w->cmd_Click(F_PANTALLA_VISOR::kMostrar);
         },
         u"No se encuentra el fichero: "_qs + borrado, u"Ez da fitxategia aurkitu: "_qs + borrado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sitio);
        tessal_test::esperarEnCadaIdioma(c.llamada, c.castellano, c.euskera);
    }
}

TEST_F(Carga, ARecordOfAnArchiveRunsToItsClosingTagWhateverItHolds) {
    // The filing text carries values as received, "<" and ">" among them.
    struct Caso {
        QString linea, registro;
    };
    // Blanks around the tags are dropped and what lies between them is kept as it is: "  <SUBREG>X
    // <> Y</SUBREG>  " gives "X <> Y". A blank line gives an empty record without any message.
    for (const Caso& c : std::vector<Caso>{
             {u"<SUBREG ORDEN=\"1\">A<B</SUBREG>"_qs, u"A<B"_qs},
             {u"  <SUBREG>X <> Y</SUBREG>  "_qs, u"X <> Y"_qs},
             {u"<SUBREG>UNO</SUBREG>"_qs, u"UNO"_qs},
             {u"<SUBREG></SUBREG>"_qs, QString()},
             {u"   "_qs, QString()},
         })
        EXPECT_EQ(F_PANTALLA_VISOR::strRegistroXML(c.linea), c.registro) << c.linea.toStdString();
    sinCajas();
    EXPECT_TRUE(F_PANTALLA_VISOR::strRegistroXML(u"<SUBREG>SIN CIERRE"_qs).isEmpty());
    // An empty result alone is ambiguous, since an empty record and a blank line give it too; only
    // the box tells that the closing tag was missing.
    EXPECT_EQ(titulos(), QStringList{u"Registro XML"_qs});

    // The same characters through a whole load: cutting at the first "<" or ">" would shorten the
    // records and break the names in the tree.
    const QStringList texto = {u"<SUBREG ORDEN=\"1\">"_qs + r("A", "A<B>C") + u"</SUBREG>"_qs,
                               u"<SUBREG ORDEN=\"2\">"_qs + r("B", "X<Y") + u"</SUBREG>"_qs};
    buscar(*w, archivo(u"PRESENTACION.182"_qs, {{u"OZKNET.TXT"_qs, texto}}));
    sinCajas();
    EXPECT_EQ(arbol(w->Arbol()), (QStringList{u"K_1 Alfa: A<B>C"_qs, u"  K_2 Beta: X<Y"_qs}));
}

TEST_F(Carga, TheArchiveIsKnownByTheExtensionOfTheInternetMaskInAnyCase) {
    const QStringList texto = {u"<SUBREG>"_qs + r("A", "UNO") + u"</SUBREG>"_qs};
    // Changed with the viewer started and its window open, so the mask has to be consulted at each
    // load. The mixed case differs between mask and file name on purpose.
    visor->strMascaraFicInternet = u"*.Int"_qs;
    buscar(*w, archivo(u"PRESENTACION.iNT"_qs, {{u"T.TXT"_qs, texto}}));
    EXPECT_EQ(arbol(w->Arbol()), QStringList{u"K_1 Alfa: UNO"_qs});
    // Any other extension is read as a diskette file, whatever it holds.
    buscar(*w, archivo(u"PRESENTACION.182"_qs, {{u"T.TXT"_qs, texto}}));
    // The archive's bytes read as plain lines match no format, so they are skipped without a
    // message, as any unknown line is.
    EXPECT_TRUE(arbol(w->Arbol()).isEmpty());
    EXPECT_FALSE(w->booFicheroInternet());
    sinCajas();
}

TEST_F(Carga, AnEncryptedMemberIsOpenedWithThePasswordOfTheViewerIni) {
    const QString texto = entorno.escribir(u"t.txt"_qs, {u"<SUBREG>"_qs + r("A", "UNO") + u"</SUBREG>"_qs});
    const QString zip = entorno.ruta(u"CIFRADO.182"_qs);
    // Encrypted with the viewer's default password, which must open it while the test has written
    // no other one to the ini.
    ASSERT_TRUE(plat::zip::create(zip, {{texto, u"OZKNET.TXT"_qs}}, submission_viewer::clsVisor::kClaveArchivoPorDefecto));
    buscar(*w, zip);
    EXPECT_EQ(arbol(w->Arbol()), QStringList{u"K_1 Alfa: UNO"_qs});
    sinCajas();
    // The same window and the same archive now fail, so the password is read from the ini at each
    // load. The node of the earlier load must not stay on show.
    common::BFG_FINI::EscribirINI(entorno.ini(), u"Visor"_qs, u"Clave"_qs, u"OTRA CLAVE"_qs);
    buscar(*w, zip);
    EXPECT_TRUE(arbol(w->Arbol()).isEmpty());
    EXPECT_EQ(titulos(), QStringList{u"Cargar Arbol"_qs});
}

TEST_F(Carga, AnArchiveThatCannotBeExtractedLeavesNothingToShow) {
    // A member that would land outside the folder refuses the whole archive.
    const QString fuera = u"fuera-%1.txt"_qs.arg(QCoreApplication::applicationPid());
    // The first member is a good one and would give a node if it were extracted before the second
    // was refused.
    const QString malo = archivo(u"MALO.182"_qs, {{u"OZKNET.TXT"_qs, {u"<SUBREG>"_qs + r("A", "UNO") + u"</SUBREG>"_qs}},
                                                  {u"../"_qs + fuera, {r("A", "DOS")}}});
    // Starts like an archive without being one; its extension still sends it down the archive
    // path.
    const QString roto = entorno.escribir(u"ROTO.182"_qs, {u"PK esto no es un archivo"_qs});
    for (const QString& zip : {malo, roto}) {
        SCOPED_TRACE(zip.toStdString());
        buscar(*w, zip);
        EXPECT_TRUE(arbol(w->Arbol()).isEmpty());
        EXPECT_EQ(cajas(), QStringList{u"Cargar Arbol: No se puede descomprimir el archivo '"_qs + zip + u"'"_qs});
        EXPECT_FALSE(w->booFicheroInternet());
        EXPECT_TRUE(w->strFicheroExtraido().isEmpty());
    }
    // The two places where "../" could lead: from a folder inside the temporary one and from the
    // test's own folder. The name carries the process id, so a file found there would come from
    // this run.
    EXPECT_FALSE(QFile::exists(plat::paths::tempFolder() + fuera));
    EXPECT_FALSE(QFile::exists(entorno.carpeta() + u"/../"_qs + fuera));
}

TEST_F(Carga, DuringALoadTheWindowRefusesToCloseAndTheUserCanCancel) {
    QStringList muchas;
    // Long enough for the timers below to fire while the load is still under way.
    for (int i = 0; i < 2000; ++i) muchas << r("A", "UNO");
    const QString fichero = entorno.escribir(u"muchas.txt"_qs, muchas);
    // Asked to close while it loads, it stays; the controls are off meanwhile.
    bool habilitado = true;
    // The timer can only fire while the load lets events through. habilitado starts as true, so
    // the check also fails if that never happens.
    QTimer::singleShot(0, [&] {
        habilitado = w->cmd(F_PANTALLA_VISOR::kSalir)->isEnabled();
        w->close();
    });
    buscar(*w, fichero);
    EXPECT_FALSE(habilitado);
    EXPECT_TRUE(w->booActivo);
    EXPECT_TRUE(w->isVisible());
    // The refused close must not cut the load short either.
    EXPECT_EQ(w->Arbol()->topLevelItemCount(), 2000);
    EXPECT_TRUE(w->cmd(F_PANTALLA_VISOR::kSalir)->isEnabled());
    // The cancel button of the progress window ends it after the current line.
    QTimer cancelar;
    // Fires over and over until a visible progress window with its cancel button enabled turns up,
    // because there is none before the load starts. It stops itself after one click.
    QObject::connect(&cancelar, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<dialogs::F_AVANCE*>(t); a && a->isVisible() && a->cmdCancelar()->isEnabled()) {
                a->cmdCancelar()->click();
                cancelar.stop();
            }
    });
    cancelar.start(0);
    buscar(*w, fichero);
    const int cargados = w->Arbol()->topLevelItemCount();
    // How many lines get in depends on timing, so only the limits are checked: cancelling keeps
    // what was loaded and adds no more.
    EXPECT_GT(cargados, 0);
    EXPECT_LT(cargados, 2000);
    // Once the load has been cancelled the window must no longer refuse to close.
    w->cmd_Click(F_PANTALLA_VISOR::kSalir);
    EXPECT_FALSE(w->booActivo);
    sinCajas();
}

}  // namespace
