// The restore: the round trip through an archive, the safety copies, and every
// archive that must be refused with the working data left as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <optional>

#include "platform/Paths.h"

#include "Copias.h"
#include "Retenedor.h"
#include "backup/BFG_BAS.h"
#include "platform/jet/Jet.h"
#include "support/ConMensajes.h"
#include "support/DamagedDatabase.h"
#include "support/Restos.h"
#include "support/SinSitio.h"

namespace {

using backup_test::Guion;
using backup_test::Miembro;
using backup_test::Trabajo;

class Restaurar : public tessal_test::ConMensajes {
  protected:
    // An archive of the working database as it is now.
    QString copiar(const QString& p_strNombre = QStringLiteral("Copia.OZK")) {
        auto g = t.gestor();
        g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
        QString ruta = t.fuera(p_strNombre);
        EXPECT_TRUE(g->booGuardarCopia(ruta)) << cajas().join(u'\n').toStdString();
        return ruta;
    }
    QString escribir(const QString& p_strNombre, const QByteArray& p_Bytes) {
        const QString ruta = t.fuera(p_strNombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(p_Bytes);
        return ruta;
    }
    void cambiarDatos() {
        auto db = plat::jet::Database::open(t.datos(), false, false);
        db->execute(QStringLiteral("DELETE FROM DECLARANTE WHERE NIF = 'G22222222'"));
        db->execute(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'OTRO NOMBRE' WHERE NIF = 'G11111111'"));
    }
    QStringList bak() const {
        return QDir(t.ruta(QStringLiteral("_bak"))).entryList(QDir::Files, QDir::Name);
    }
    Trabajo t;
};

TEST_F(Restaurar, ARoundTripBringsBackEveryRowAndKeepsTheReplacedDatabase) {
    const QStringList previo = backup_test::volcado(t.datos());
    const QString ruta = copiar();
    cambiarDatos();
    const QByteArray cambiada = tessal_test::readAll(t.datos());

    auto g = t.gestor();
    Guion guion;
    guion.paso(backup_test::elegir(ruta));
    QStringList filas;
    guion.paso(backup_test::informe(true, &filas));
    msgs->scriptAnswer(plat::mb::Yes);
    bool cancelado = true;
    ASSERT_TRUE(g->booRestaurar(cancelado)) << cajas().join(u'\n').toStdString();
    EXPECT_FALSE(cancelado);
    EXPECT_TRUE(guion.terminado());
    EXPECT_EQ(guion.ventanas, (QStringList{QStringLiteral("F_ELEGIR"), QStringLiteral("F_INFORME_CS")}));
    // The report showed the archive's declarants, not the current ones.
    EXPECT_EQ(filas, (QStringList{u"G11111111|FUNDACION UNO|ORVELDA|2|1.750,50"_qs,
                                  u"G22222222|FUNDACION DOS|MADRID|0|0,00"_qs}));
    // The replace warning was the only box.
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::Information | plat::mb::YesNo);
    cajas();

    EXPECT_EQ(backup_test::volcado(t.datos()), previo);
    EXPECT_EQ(QFileInfo(plat::paths::resolve(t.datos())).fileName(), QStringLiteral("TessalW04.mdb"));
    EXPECT_EQ(bak(), QStringList{QStringLiteral("TESSALW041.BAK")});
    EXPECT_EQ(tessal_test::readAll(t.ruta(QStringLiteral("_bak/TESSALW041.BAK"))), cambiada);

    // Each further restore keeps a new number; a number freed is used again.
    for (int i = 0; i < 2; ++i) {
        bool c = false;
        ASSERT_TRUE(t.gestor(false)->booRestaurarCopia(ruta, c));
    }
    EXPECT_EQ(bak(), (QStringList{u"TESSALW041.BAK"_qs, u"TESSALW042.BAK"_qs, u"TESSALW043.BAK"_qs}));
    QFile::remove(t.ruta(QStringLiteral("_bak/TESSALW042.BAK")));
    bool c = false;
    ASSERT_TRUE(t.gestor(false)->booRestaurarCopia(ruta, c));
    EXPECT_EQ(bak(), (QStringList{u"TESSALW041.BAK"_qs, u"TESSALW042.BAK"_qs, u"TESSALW043.BAK"_qs}));
    sinCajas();
}

// A writer killed in mid-transaction left its journal beside the working
// database. Were it left there, the first opening of the restored file would
// play it back onto data it was never written for.
TEST_F(Restaurar, AJournalLeftBesideTheWorkingDatabaseNeverReachesTheRestoredOne) {
    const QStringList previo = backup_test::volcado(t.datos());
    const QString ruta = copiar();
    // Rows enough that the unfinished change reaches the file.
    tessal_test::donorAtTheEnd(t.datos());
    const QStringList reemplazada = backup_test::volcado(t.datos());
    tessal_test::killWriterMidTransaction(t.datos(), u"UPDATE DONANTE SET CLAVE = 'B', DON_DIN = 1"_qs);
    bool cancelado = true;
    ASSERT_TRUE(t.gestor(false)->booRestaurarCopia(ruta, cancelado)) << cajas().join(u'\n').toStdString();
    EXPECT_FALSE(cancelado);
    sinCajas();
    EXPECT_FALSE(QFile::exists(plat::jet::journalOf(t.datos())));
    EXPECT_EQ(backup_test::volcado(t.datos()), previo);
    EXPECT_TRUE(backup::BFG_BAS::ProblemasIntegridad(t.datos()).isEmpty());
    // The database kept aside is the replaced one without its unfinished change.
    EXPECT_EQ(bak(), QStringList{QStringLiteral("TESSALW041.BAK")});
    EXPECT_EQ(backup_test::volcado(t.ruta(QStringLiteral("_bak/TESSALW041.BAK"))), reemplazada);
}

TEST_F(Restaurar, CancellingTheChoiceTheWarningOrTheReportChangesNothing) {
    const QString ruta = copiar();
    cambiarDatos();
    const QByteArray antes = tessal_test::readAll(t.datos());
    struct Caso {
        const char* como;
        std::function<void(Guion&)> pasos;
        int respuesta;
    } casos[] = {
        {"choice closed", [](Guion& g) { g.paso([](QWidget* w) { return w->close(); }); }, 0},
        {"warning answered No", [&](Guion& g) { g.paso(backup_test::elegir(ruta)); }, plat::mb::No},
        {"report cancelled",
         [&](Guion& g) {
             g.paso(backup_test::elegir(ruta));
             g.paso(backup_test::informe(false));
         },
         plat::mb::Yes},
        {"report closed by its close box",
         [&](Guion& g) {
             g.paso(backup_test::elegir(ruta));
             g.paso([](QWidget* w) { return w->objectName() == u"F_INFORME_CS" && w->close(); });
         },
         plat::mb::Yes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        Guion guion;
        c.pasos(guion);
        if (c.respuesta) msgs->scriptAnswer(c.respuesta);
        bool cancelado = false;
        EXPECT_TRUE(t.gestor()->booRestaurar(cancelado));
        EXPECT_TRUE(cancelado);
        EXPECT_TRUE(guion.terminado());
        EXPECT_EQ(tessal_test::readAll(t.datos()), antes);
        EXPECT_TRUE(bak().isEmpty());
        cajas();
    }
}

// Archives from outside: each is refused before the working data changes.
TEST_F(Restaurar, AHostileOrDamagedArchiveIsRefusedWithTheDatabaseUnchanged) {
    const QByteArray buena = tessal_test::readAll(copiar());
    const QByteArray bd = tessal_test::readAll(t.datos());
    cambiarDatos();
    const QByteArray antes = tessal_test::readAll(t.datos());
    QByteArray corrupta = buena;
    for (qsizetype i = 185 + 40; i < 185 + 60; ++i) corrupta[i] = static_cast<char>(~corrupta[i]);
    QByteArray sinFin = backup_test::archivo(backup_test::kClave, {{QString(), u"TessalW04.mdb"_qs, bd}});
    sinFin.chop(1);
    // Databases whose pages read well while their keys no longer find their rows.
    auto estropeada = [&](const char* p_Nombre, const std::function<void(const QString&)>& p_Danar) {
        const QString ruta = t.fuera(QString::fromLatin1(p_Nombre));
        QFile::remove(ruta);
        EXPECT_TRUE(QFile::copy(t.datos(), ruta));
        p_Danar(ruta);
        return backup_test::archivo(backup_test::kClave,
                                    {{QString(), u"TessalW04.mdb"_qs, tessal_test::readAll(ruta)}});
    };
    const QByteArray cortada = estropeada("cortada.mdb", [](const QString& r) {
        tessal_test::cutUnderTheLastDonor(r, tessal_test::donorAtTheEnd(r));
    });
    const QByteArray indice = estropeada("indice.mdb", [](const QString& r) {
        tessal_test::replaceInRootPage(r, u"sqlite_autoindex_DECLARANTE_1"_qs, "G11111111", "G11111110");
    });

    const QString danada =
        u"Recuperar cabeceras: El fichero no es una copia de seguridad completa: sus longitudes no "
        u"corresponden a su contenido."_qs;
    const QString fuera =
        u"Recuperar cabeceras: La copia de seguridad contiene un fichero que quedaría fuera de la carpeta de datos: "_qs;
    const QString noDescomprime = u"OZK: No se ha podido descomprimir el fichero"_qs;
    const QString noEntera =
        u"OZK: La copia de seguridad está dañada: la base de datos que contiene no está entera y no se ha "
        u"recuperado. Los datos actuales no han cambiado."_qs;
    struct Caso {
        const char* que;
        QByteArray bytes;
        bool resultado;  // false: refused as a failure; true: refused as cancelled
        QString caja;    // the start of the last box shown
    } casos[] = {
        {"truncated archive", buena.left(buena.size() - 100), false, danada},
        {"truncated in its header", buena.left(150), false, danada},
        {"one byte missing at the end", sinFin, false, danada},
        {"bytes after the last member", buena + "xx", false, danada},
        {"member length beyond the file",
         backup_test::archivo(backup_test::kClave, {{QString(), u"TessalW04.mdb"_qs, bd, 999999999}}), false,
         danada},
        {"header length that is not the header's", QByteArray(buena).replace(0, 3, "184"), false, danada},
        {"\"../\" member",
         backup_test::archivo(backup_test::kClave, {{QString(), u"../TessalW04.mdb"_qs, bd}}), false,
         fuera + u"../TessalW04.md"_qs},  // the name cut to its 15 columns
        {"\"..\" sub-folder", backup_test::archivo(backup_test::kClave, {{u"..\\.."_qs, u"x.mdb"_qs, bd}}),
         false, fuera},
        {"absolute member", backup_test::archivo(backup_test::kClave, {{u"/tmp"_qs, u"x.mdb"_qs, bd}}), false,
         fuera},
        {"member on a drive", backup_test::archivo(backup_test::kClave, {{u"C:"_qs, u"x.mdb"_qs, bd}}), false,
         fuera},
        {"corrupted member", corrupta, true, noDescomprime},
        {"member that expands beyond its stated length",
         backup_test::archivo(backup_test::kClave, {{QString(), u"TessalW04.mdb"_qs, bd, -1, 1000}}), true,
         noDescomprime},
        {"member database cut by three bytes", cortada, true, noEntera},
        // What is damaged told in the user's words, not the engine's.
        {"member database whose index no longer matches its table", indice, true,
         noEntera + u"\n\nUn índice de la tabla 'DECLARANTE' no corresponde a sus filas."_qs},
        // Whole, but without a database's header: damaged, not of another exercise.
        {"member that is no database",
         backup_test::archivo(backup_test::kClave, {{QString(), u"TessalW04.mdb"_qs, QByteArray(5000, 'x')}}),
         true, u"OZK: La copia de seguridad '"_qs + t.fuera(u"mala.OZK"_qs) + u"' está dañada"_qs},
        {"another key", backup_test::archivo(u"COP_182_2003"_qs, {{QString(), u"TessalW04.mdb"_qs, bd}}),
         false,
         u"Restaurar copia de seguridad: La clave no coincide con la de ésta copia de seguridad (COP_182_2004)"_qs},
        {"member count that is no number", QByteArray(buena).replace(112, 6, "uno   "), false,
         u"Recuperar cabeceras: No coinciden los tipos"_qs},
        {"empty file", QByteArray(), false,
         u"Recuperar cabeceras: Se ha intentado leer más allá del final del fichero"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = escribir(QStringLiteral("mala.OZK"), c.bytes);
        bool cancelado = false;
        EXPECT_EQ(t.gestor(false)->booRestaurarCopia(ruta, cancelado), c.resultado);
        EXPECT_EQ(cancelado, c.resultado);
        const QStringList vistas = cajas();
        ASSERT_FALSE(vistas.isEmpty());
        EXPECT_TRUE(vistas.back().startsWith(c.caja)) << vistas.join(u'\n').toStdString();
        EXPECT_EQ(tessal_test::readAll(t.datos()), antes);
        EXPECT_TRUE(bak().isEmpty());
        EXPECT_FALSE(QFile::exists(t.ruta(QStringLiteral("X.MDB"))));
    }
    EXPECT_FALSE(QFile::exists(QFileInfo(t.ruta()).absolutePath() + QStringLiteral("/TESSALW04.MDB")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/X.MDB")));
}

TEST_F(Restaurar, ADatabaseOfAnotherExerciseIsRefusedAndTheNextMemberStillRestored) {
    // The archive's first member lacks the saved query that marks this exercise.
    const QByteArray bd = tessal_test::readAll(t.datos());
    const QString otra = t.fuera(QStringLiteral("otra.mdb"));
    QFile::copy(t.datos(), otra);
    {
        auto db = plat::jet::Database::open(otra, false, false);
        db->execute(QStringLiteral("DROP VIEW RESUMEN_DECLARANTES"));
    }
    QDir().mkpath(t.ruta(QStringLiteral("Anexos")));
    const QString ruta =
        escribir(QStringLiteral("dos.OZK"),
                 backup_test::archivo(backup_test::kClave,
                                      {{QString(), u"TessalW04.mdb"_qs, tessal_test::readAll(otra)},
                                       {u"Anexos"_qs, u"Nueva.mdb"_qs, bd}}));
    const QByteArray antes = tessal_test::readAll(t.datos());
    bool cancelado = false;
    // Without saved queries to show, no report: the check alone decides.
    ASSERT_TRUE(t.gestor(false)->booRestaurarCopia(ruta, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(
        cajas(),
        QStringList{
            u"OZK: No se recuperarán los datos por no ser una copia de seguridad de este ejercicio"_qs});
    EXPECT_EQ(tessal_test::readAll(t.datos()), antes);
    // Restored where there was no file yet: no safety copy, the name as the archive keeps it.
    EXPECT_EQ(QDir(t.ruta(QStringLiteral("Anexos"))).entryList(QDir::Files), QStringList{u"Nueva.mdb"_qs});
    EXPECT_EQ(tessal_test::readAll(t.ruta(QStringLiteral("Anexos/Nueva.mdb"))), bd);
    EXPECT_FALSE(QDir(t.ruta(QStringLiteral("Anexos/_bak"))).exists());
}

// A restore killed while it kept the replaced database aside left that copy
// cut short under its temporary name in "_bak", where no restore would ever
// look at it again. The next restore takes such copies away once its own is
// made, and leaves every other file of "_bak" as it was.
TEST_F(Restaurar, ASafetyCopyCutShortByAKilledRestoreGoesAtTheNextRestore) {
    const QString ruta = copiar();
    const QString carpeta = t.ruta(QStringLiteral("_bak"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const struct {
        const char* nombre;
        int segundos;
        bool queda;
    } casos[] = {
        {".TESSALW042.BAK.aB3xY9.tmp~", 3600, false},
        {".TessalW0417.BAK.000000.tmp~", 3600, false},
        {".TESSALW043.BAK.aB3xY9.tmp~", 20, true},
        {".TESSALW04.BAK.aB3xY9.tmp~", 3600, true},
        {".OTRA1.BAK.aB3xY9.tmp~", 3600, true},
        {".TESSALW042.BAK.aB3xY.tmp~", 3600, true},
        // The user's own files.
        {"TESSALW042.BAK.tmp~", 3600, true},
        {"TESSALW049.BAK", 3600, true},
        {"notas.txt", 3600, true},
    };
    for (const auto& c : casos) tessal_test::resto(carpeta, QString::fromLatin1(c.nombre), c.segundos);
    bool cancelado = true;
    ASSERT_TRUE(t.gestor(false)->booRestaurarCopia(ruta, cancelado)) << cajas().join(u'\n').toStdString();
    EXPECT_FALSE(cancelado);
    sinCajas();
    for (const auto& c : casos)
        EXPECT_EQ(QFile::exists(carpeta + u'/' + QString::fromLatin1(c.nombre)), c.queda) << c.nombre;
    EXPECT_TRUE(bak().contains(u"TESSALW041.BAK"_qs));
    EXPECT_EQ(tessal_test::readAll(carpeta + QStringLiteral("/TESSALW049.BAK")), QByteArray("a medias"));
}

// A restore killed while it checked the database it expanded left that work
// file in the temporary folder, and beside it the engine's empty lock file,
// one pair per kill. The next restore takes both away, and leaves a lock
// file that a living program holds, whatever its age, and any other name.
TEST_F(Restaurar, TheLockFilesOfAKilledRestoreGoFromTheTemporaryFolderAtTheNextRestore) {
    const QString ruta = copiar();
    tessal_test::TempFolder temporal;
    const tessal_test::TempPathAt enTemporal(temporal.path());
    const QString muerta = temporal.file(QStringLiteral("OZKaB3xY9.tmp"));
    ASSERT_TRUE(QFile::copy(plat::paths::resolve(t.datos()), muerta));
    {
        tessal_test::Retenedor restauracion(QStringLiteral("base"), muerta);
        ASSERT_NE(restauracion.respuesta(), QStringLiteral("-1"));
        ASSERT_TRUE(restauracion.terminar());
    }
    const QString cerrojo = temporal.file(QStringLiteral("OZKaB3xY9.ldb"));
    ASSERT_TRUE(QFile::exists(cerrojo));
    EXPECT_EQ(QFileInfo(cerrojo).size(), 0);
    for (const QString& f : {muerta, cerrojo}) tessal_test::envejecer(f, 3600);
    const QString vivo = tessal_test::resto(temporal.path(), QStringLiteral("OZKVivo00.ldb"), 0);
    tessal_test::Retenedor otro(QStringLiteral("cerrojo"), vivo);
    ASSERT_EQ(otro.respuesta(), QStringLiteral("1"));
    tessal_test::envejecer(vivo, 3600);
    const char* ajenos[] = {"OZKaB3xY.ldb", "OZKaB3xY9.LDB", "OZKaB3xY9.ldb.txt", "notas.ldb",
                            "OZKaB3xY9.mdb"};
    for (const char* n : ajenos) tessal_test::resto(temporal.path(), QString::fromLatin1(n));

    bool cancelado = true;
    ASSERT_TRUE(t.gestor(false)->booRestaurarCopia(ruta, cancelado)) << cajas().join(u'\n').toStdString();
    sinCajas();
    EXPECT_FALSE(QFile::exists(muerta));
    EXPECT_FALSE(QFile::exists(cerrojo));
    EXPECT_TRUE(QFile::exists(vivo)) << "a lock file a living program holds was taken";
    for (const char* n : ajenos)
        EXPECT_EQ(tessal_test::readAll(temporal.file(QString::fromLatin1(n))), QByteArray("a medias")) << n;
    QStringList resto = QDir(temporal.path()).entryList(QDir::Files | QDir::Hidden);
    for (const char* n : ajenos) resto.removeAll(QString::fromLatin1(n));
    EXPECT_EQ(resto, QStringList{u"OZKVivo00.ldb"_qs}) << "the restore's own work files stayed";
}

// Restored into a working folder that holds no data database (a new
// workstation, a folder emptied by hand), the database comes back under the
// name the program opens: on a case-sensitive disk a name in capitals is
// another file, and the program would start on an empty one beside it. The
// result is opened under that name by a tool that takes it as it stands.
TEST_F(Restaurar, IntoAFolderWithoutTheDatabaseItComesBackUnderTheNameTheProgramOpens) {
    auto personas = [](const QString& p_strBase, int* p_Estado = nullptr) {
        return tessal_test::runTool(QStringLiteral("sqlite3"),
                                    {QStringLiteral("-readonly"), p_strBase, QStringLiteral("SELECT * FROM PERSONAS")},
                                    p_Estado)
            .split(u'\n', Qt::SkipEmptyParts);
    };
    const QString ruta = copiar();
    const QStringList filas = personas(t.datos());
    ASSERT_EQ(filas.size(), 4);
    QFile::remove(t.datos());
    ASSERT_TRUE(QDir(t.ruta()).entryList(QDir::Files).isEmpty());
    bool cancelado = true;
    ASSERT_TRUE(t.gestor(false)->booRestaurarCopia(ruta, cancelado)) << cajas().join(u'\n').toStdString();
    EXPECT_FALSE(cancelado);
    sinCajas();
    EXPECT_EQ(QDir(t.ruta()).entryList(QDir::Files), QStringList{u"TessalW04.mdb"_qs});
    int estado = -1;
    EXPECT_EQ(personas(t.ruta(u"TessalW04.mdb"_qs), &estado), filas);
    EXPECT_EQ(estado, 0);
    EXPECT_TRUE(bak().isEmpty()) << "nothing was there to keep";
}

// The second member cannot be put in place: the first one, already replaced,
// is put back from its safety copy, which stays.
TEST_F(Restaurar, ARestoreThatFailsPutsBackWhatItHadReplaced) {
    const QByteArray bd = tessal_test::readAll(t.datos());
    cambiarDatos();
    const QByteArray antes = tessal_test::readAll(t.datos());
    const QString ruta = escribir(
        QStringLiteral("dos.OZK"),
        backup_test::archivo(backup_test::kClave,
                             {{QString(), u"TessalW04.mdb"_qs, bd}, {u"NoHay"_qs, u"b.mdb"_qs, bd}}));
    bool cancelado = false;
    EXPECT_FALSE(t.gestor(false)->booRestaurarCopia(ruta, cancelado));
    EXPECT_EQ(cajas().back(), u"OZK: No se ha podido descomprimir el fichero\nNo existe la carpeta '"_qs +
                                  t.ruta(u"NOHAY"_qs) + u"'."_qs);
    EXPECT_EQ(tessal_test::readAll(t.datos()), antes);
    EXPECT_EQ(bak(), QStringList{u"TESSALW041.BAK"_qs});
}

// A restore that the disk or the archive stops says why, in the user's
// language: the full disk and the file it could not write, or the archive
// whose database has lost its header.
TEST_F(Restaurar, AFailureIsToldWithItsCauseAndPathInTheUsersLanguage) {
    const QString archivo = copiar();
    QByteArray sinCabecera = tessal_test::readAll(t.datos());
    sinCabecera.replace(0, 16, QByteArray(16, 'X'));
    const QString danado =
        escribir(QStringLiteral("danado.OZK"),
                 backup_test::archivo(backup_test::kClave, {{QString(), u"TessalW04.mdb"_qs, sinCabecera}}));
    const QByteArray bd = tessal_test::readAll(t.datos());
    struct Caso {
        const char* fallo;
        bool lleno;  // the working folder on a disk of its own, full to the last byte
        QString archivo;
        QString castellano, euskera;  // %1: the working folder; %2: the archive
    } casos[] = {
        {"full disk", true, archivo,
         u"Descomprimir fichero: No queda sitio en el disco para escribir '%1/_bak/TESSALW041.BAK'."_qs,
         u"Descomprimir fichero: Ez dago lekurik diskoan '%1/_bak/TESSALW041.BAK' idazteko."_qs},
        {"damaged database header", false, danado,
         u"OZK: La copia de seguridad '%2' está dañada: la cabecera de la base de datos que contiene no es "
         u"la de "
         u"una base de datos, y no se ha recuperado. Los datos actuales no han cambiado."_qs,
         u"OZK: '%2' segurtasun-kopia hondatuta dago: daukan datu-basearen goiburua ez da datu-base batena, "
         u"eta "
         u"ez da berreskuratu. Oraingo datuak ez dira aldatu."_qs},
    };
    for (const Caso& c : casos) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.fallo) + ", " + idioma);
            tessal_test::TempFolder lugar;
            std::optional<tessal_test::DiscoPequeno> disco;
            if (c.lleno) {
                disco.emplace(lugar.path(), QByteArray::number(bd.size() + 256 * 1024).constData());
                if (!disco->montado()) {
                    std::printf("[ NOTE ] %s: no disk of its own can be mounted here\n", c.fallo);
                    continue;
                }
            }
            lugar.write(QStringLiteral("TessalW04.mdb"), bd);
            if (c.lleno) {
                QFile relleno(lugar.file(QStringLiteral("relleno")));
                ASSERT_TRUE(relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                while (relleno.write(QByteArray(4096, '\0')) > 0) {
                }
            }
            auto g = t.gestor(false);
            g->strRuta = lugar.path();
            g->strIdioma = QString::fromLatin1(idioma);
            const tessal_test::PlatformLanguage lengua(g->strIdioma);
            bool cancelado = false;
            g->booRestaurarCopia(c.archivo, cancelado);
            const QStringList vistas = cajas();
            ASSERT_FALSE(vistas.isEmpty());
            QString esperada = *idioma == 'C' ? c.castellano : c.euskera;
            esperada.replace(u"%1"_qs, lugar.path()).replace(u"%2"_qs, c.archivo);
            EXPECT_EQ(vistas.back(), esperada) << vistas.join(u'\n').toStdString();
            EXPECT_EQ(tessal_test::readAll(lugar.file(QStringLiteral("TessalW04.mdb"))), bd);
        }
    }
}

}  // namespace
