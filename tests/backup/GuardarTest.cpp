// The save: its dialog and overwrite question, the verification, and what a
// failure leaves on disk, a full disk included.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "Copias.h"
#include "Retenedor.h"
#include "backup/F_ELEGIR.h"
#include "backup/F_GUARDAR.h"
#include "backup/ListasArchivos.h"
#include "platform/dcl/Dcl.h"
#include "platform/jet/Jet.h"
#include "support/ConMensajes.h"
#include "support/DamagedDatabase.h"
#include "support/Restos.h"

namespace {

using backup_test::Guion;
using backup_test::Trabajo;

class Guardar : public tessal_test::ConMensajes {
  protected:
    // The files of a folder but the lock files of the databases opened there.
    static QStringList restos(const QString& p_strCarpeta) {
        QStringList out = QDir(p_strCarpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        out.removeIf([](const QString& f) { return f.endsWith(u".ldb"); });
        return out;
    }
    Trabajo t;
};

TEST_F(Guardar, TheProposedNameGivesAnArchiveInTheWorkingFolder) {
    auto g = t.gestor();
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    Guion guion;
    guion.paso(backup_test::aceptarGuardar());
    QString fichero;
    bool cancelado = true;
    ASSERT_TRUE(g->booSalvar(fichero, cancelado)) << cajas().join(u'\n').toStdString();
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(fichero, t.ruta(QStringLiteral("Copia Seguridad 182 2004.OZK")));
    EXPECT_TRUE(QFile::exists(fichero));
    EXPECT_EQ(guion.ventanas, QStringList{QStringLiteral("F_GUARDAR")});
    sinCajas();
    // The working folder holds the database and the archive, nothing left over.
    EXPECT_EQ(restos(t.ruta()),
              (QStringList{QStringLiteral("Copia Seguridad 182 2004.OZK"), QStringLiteral("TessalW04.mdb")}));
}

TEST_F(Guardar, BothDialogsStartInTheBackupFolderMadeWhenMissing) {
    const QString copias = t.fuera(QStringLiteral("Tessal 2004/Copias de seguridad"));
    const QString fichero = t.fuera(QStringLiteral("no es carpeta"));
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Caso {
        QString carpetaCopias, inicio;
    };
    for (const Caso& c : {Caso{copias, copias}, Caso{QString(), t.ruta()},
                          Caso{fichero + QStringLiteral("/Copias"), t.ruta()}}) {
        SCOPED_TRACE(c.carpetaCopias.toStdString());
        auto g = t.gestor();
        g->strCarpetaCopias = c.carpetaCopias;
        g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
        QString inicioGuardar, inicioElegir, nombre;
        Guion guion;
        guion.paso([&](QWidget* w) {
            auto* d = qobject_cast<backup::F_GUARDAR*>(w);
            if (!d) return false;
            inicioGuardar = d->Carpeta->Path();
            nombre = d->txtArchivo->text();
            d->cmd[0]->click();
            return true;
        });
        QString archivo;
        bool cancelado = true;
        ASSERT_TRUE(g->booSalvar(archivo, cancelado)) << cajas().join(u'\n').toStdString();
        EXPECT_EQ(inicioGuardar, c.inicio);
        EXPECT_EQ(nombre, QStringLiteral("Copia Seguridad 182 2004"));
        EXPECT_EQ(archivo, c.inicio + QStringLiteral("/Copia Seguridad 182 2004.OZK"));
        EXPECT_TRUE(QFile::exists(archivo));

        guion.paso([&](QWidget* w) {
            auto* d = qobject_cast<backup::F_ELEGIR*>(w);
            if (!d) return false;
            inicioElegir = d->Carpeta->Path();
            d->cmd[1]->click();
            return true;
        });
        ASSERT_TRUE(g->booRestaurar(cancelado));
        EXPECT_TRUE(cancelado);
        EXPECT_EQ(inicioElegir, c.inicio);
        QFile::remove(archivo);
        sinCajas();
    }
    // A folder the user picks is kept.
    auto g = t.gestor();
    g->strCarpetaCopias = copias;
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    Guion guion;
    guion.paso(backup_test::aceptarGuardar(t.fuera(QString()), QStringLiteral("Junio")));
    QString archivo;
    bool cancelado = true;
    ASSERT_TRUE(g->booSalvar(archivo, cancelado));
    EXPECT_EQ(archivo, t.fuera(QStringLiteral("Junio.OZK")));
    EXPECT_TRUE(QFile::exists(archivo));
}

TEST_F(Guardar, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    const QString ruta = t.fuera(QStringLiteral("Vieja.OZK"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("la copia de ayer");
    }
    for (int respuesta : {plat::mb::No, plat::mb::Yes}) {
        auto g = t.gestor();
        g->strIdioma = QStringLiteral(" e ");
        g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
        Guion guion;
        // The name as typed: its extension becomes ".OZK".
        guion.paso(
            backup_test::aceptarGuardar(QFileInfo(ruta).absolutePath(), QStringLiteral("Vieja.v2.bak")));
        msgs->scriptAnswer(respuesta);
        QString fichero;
        bool cancelado = false;
        ASSERT_TRUE(g->booSalvar(fichero, cancelado));
        EXPECT_EQ(fichero, ruta);
        ASSERT_FALSE(msgs->shown.empty());
        EXPECT_EQ(msgs->shown[0].style, plat::mb::Question | plat::mb::YesNo);
        EXPECT_EQ(cajas().front(), u"OZK: Fitxategi hau badago. Gainean idatzi nahi duzu?"_qs);
        EXPECT_EQ(cancelado, respuesta == plat::mb::No);
        EXPECT_EQ(tessal_test::readAll(ruta) == "la copia de ayer", respuesta == plat::mb::No);
    }
    // Cancelled in the dialog: nothing asked, nothing written.
    auto g = t.gestor();
    Guion guion;
    guion.paso([](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d) d->close();
        return d != nullptr;
    });
    QString fichero;
    bool cancelado = false;
    EXPECT_TRUE(g->booSalvar(fichero, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_TRUE(fichero.isEmpty());
    sinCajas();
}

TEST_F(Guardar, ASourceThatCannotBeCompressedWritesNoArchive) {
    auto g = t.gestor();
    g->strIdioma = QStringLiteral("E");
    const tessal_test::PlatformLanguage euskera(QStringLiteral("E"));
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    g->booAgregarFichero(QString(), QStringLiteral("NoExiste.mdb"));
    QString ruta = t.fuera(QStringLiteral("c.OZK"));
    EXPECT_FALSE(g->booGuardarCopia(ruta));
    // The fixed text, and which file could not be read.
    EXPECT_EQ(cajas().back(), u"OZK: Fitxategia ezin izan da konprimatu\nEz da aurkitu '"_qs + t.ruta() +
                                  u"/NOEXISTE.MDB' fitxategia."_qs);
    EXPECT_FALSE(QFile::exists(ruta));
}

// A damaged database is not saved: its archive would bring the damage back
// over data that may be whole by the day it is restored.
TEST_F(Guardar, ADamagedDatabaseIsNotSavedAndTheUserIsToldWhy) {
    const QString ruta = t.fuera(QStringLiteral("d.OZK"));
    QString fichero = ruta;
    {
        auto g = t.gestor();
        g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
        ASSERT_TRUE(g->booGuardarCopia(fichero));
    }
    const QByteArray anterior = tessal_test::readAll(ruta);
    const QByteArray sana = tessal_test::readAll(t.datos());
    struct Caso {
        const char* dano;
        std::function<void(const QString&)> danar;
        const char* idioma;
        QString caja;
    } casos[] = {
        // A donor ends the file, so that a cut of its last bytes changes it.
        {"cut by three bytes",
         [](const QString& r) { tessal_test::cutUnderTheLastDonor(r, tessal_test::donorAtTheEnd(r)); }, "C",
         u"OZK: La base de datos 'TessalW04.mdb' está dañada y no se ha hecho la copia de seguridad"_qs},
        {"cut by one byte",
         [](const QString& r) { tessal_test::cutUnderTheLastDonor(r, tessal_test::donorAtTheEnd(r), 1); }, "E",
         u"OZK: 'TessalW04.mdb' datu-basea hondatuta dago, eta ez da segurtasun-kopia egin"_qs},
        {"an index that no longer matches its table",
         [](const QString& r) {
             tessal_test::replaceInRootPage(r, u"sqlite_autoindex_PERSONAS_1"_qs, "G22222222", "G22222220");
         },
         "E", u"OZK: 'TessalW04.mdb' datu-basea hondatuta dago, eta ez da segurtasun-kopia egin"_qs},
        {"a page that is no page", [](const QString& r) { tessal_test::spoilRootPage(r, u"DONANTE"_qs); }, "C",
         u"OZK: La base de datos 'TessalW04.mdb' está dañada"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dano);
        {
            QFile f(t.datos());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(sana);
        }
        c.danar(t.datos());
        auto g = t.gestor();
        g->strIdioma = QString::fromLatin1(c.idioma);
        g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
        fichero = ruta;
        EXPECT_FALSE(g->booGuardarCopia(fichero));
        const QStringList vistas = cajas();
        ASSERT_EQ(vistas.size(), 1) << vistas.join(u'\n').toStdString();
        EXPECT_TRUE(vistas[0].startsWith(c.caja)) << vistas[0].toStdString();
        EXPECT_EQ(tessal_test::readAll(ruta), anterior);
        EXPECT_EQ(restos(QFileInfo(ruta).absolutePath()), QStringList{QStringLiteral("d.OZK")});
    }
}

// A writer killed in mid-transaction left half its change in the file and
// the way back in its journal: that is no damage. The save undoes the change
// first, and saves the database as it was before it, never the half of it.
TEST_F(Guardar, AChangeLeftHalfDoneByAKilledWriterIsUndoneAndTheRestSaved) {
    // Rows enough that the change reaches the file before its end.
    tessal_test::donorAtTheEnd(t.datos());
    const QStringList antes = backup_test::volcado(t.datos());
    tessal_test::killWriterMidTransaction(t.datos(), u"UPDATE DONANTE SET CLAVE = 'B', DON_DIN = 1"_qs);
    auto g = t.gestor();
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    QString fichero = t.fuera(QStringLiteral("m.OZK"));
    ASSERT_TRUE(g->booGuardarCopia(fichero)) << cajas().join(u'\n').toStdString();
    sinCajas();
    EXPECT_FALSE(QFile::exists(plat::jet::journalOf(t.datos())));
    // What the archive holds, restored into another working folder.
    Trabajo otro;
    bool cancelado = true;
    ASSERT_TRUE(otro.gestor(false)->booRestaurarCopia(fichero, cancelado)) << cajas().join(u'\n').toStdString();
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(backup_test::volcado(otro.datos()), antes);
}

// A database that another holds exclusively cannot be checked: the save
// fails on that, and does not call the file damaged.
TEST_F(Guardar, ADatabaseHeldByAnotherIsNotCalledDamaged) {
    auto otro = plat::jet::Database::open(t.datos(), true, false);
    auto g = t.gestor();
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    QString fichero = t.fuera(QStringLiteral("e.OZK"));
    EXPECT_FALSE(g->booGuardarCopia(fichero));
    const QStringList vistas = cajas();
    ASSERT_EQ(vistas.size(), 1) << vistas.join(u'\n').toStdString();
    EXPECT_TRUE(vistas[0].startsWith(u"Salvar fichero: No se pudo usar"_qs)) << vistas[0].toStdString();
    EXPECT_FALSE(QFile::exists(t.fuera(QStringLiteral("e.OZK"))));
}

// A key longer than its 40 columns is stored cut and never matches again: the
// verification fails, and the file that was there stays as it was.
TEST_F(Guardar, AFailedVerificationLeavesNoArchiveAndThePreviousOneWhole) {
    const QString ruta = t.fuera(QStringLiteral("v.OZK"));
    auto buena = t.gestor();
    buena->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    QString fichero = ruta;
    ASSERT_TRUE(buena->booGuardarCopia(fichero));
    const QByteArray anterior = tessal_test::readAll(ruta);

    auto g = t.gestor();
    g->strClave = QString(41, u'K');
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    fichero = ruta;
    EXPECT_FALSE(g->booGuardarCopia(fichero));
    EXPECT_EQ(fichero, ruta);
    EXPECT_EQ(titulos(), QStringList{u"Restaurar copia de seguridad"_qs});
    EXPECT_EQ(tessal_test::readAll(ruta), anterior);
    EXPECT_EQ(restos(QFileInfo(ruta).absolutePath()), QStringList{QStringLiteral("v.OZK")});
}

// A save killed halfway left its archive, never checked, under a hidden name
// beside the archive's place. The next save into that folder takes those
// away and nothing else: not the one a save on another workstation is
// writing right now (held by it, or changed a moment ago), not a file of the
// user's.
TEST_F(Guardar, TheHiddenArchivesOfSavesKilledHalfwayGoAtTheNextSaveThere) {
    const QString carpeta = t.fuera(QStringLiteral("Copias"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const struct {
        const char* nombre;
        int segundos;
        bool queda;
    } casos[] = {
        {".OZKaB3xY9.tmp", 3600, false}, {".OZK000000.tmp", 3600, false}, {".OZKVivo00.tmp", 3600, true},
        {".OZKFresco.tmp", 20, true},    {".OZKaB3xY.tmp", 3600, true},   {"OZKaB3xY9.tmp", 3600, true},
        {".OZKaB3xY9.tmp.txt", 3600, true}, {"Copia Seguridad 182 2004.OZK", 3600, true},
    };
    for (const auto& c : casos) tessal_test::resto(carpeta, QString::fromLatin1(c.nombre), c.segundos);
    tessal_test::Retenedor otroPuesto(QStringLiteral("temporal"), carpeta + QStringLiteral("/.OZKVivo00.tmp"));
    ASSERT_EQ(otroPuesto.respuesta(), QStringLiteral("1"));

    auto g = t.gestor();
    g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
    QString fichero = carpeta + QStringLiteral("/Copia.OZK");
    ASSERT_TRUE(g->booGuardarCopia(fichero)) << cajas().join(u'\n').toStdString();
    sinCajas();
    EXPECT_TRUE(QFile::exists(fichero));
    for (const auto& c : casos)
        EXPECT_EQ(QFile::exists(carpeta + u'/' + QString::fromLatin1(c.nombre)), c.queda) << c.nombre;
    EXPECT_EQ(tessal_test::readAll(carpeta + QStringLiteral("/Copia Seguridad 182 2004.OZK")), QByteArray("a medias"));
}

// The disk fills while the archive is written: the save fails, says so, and the
// archive of the day before is still there, byte for byte.
class DiscoLleno : public Guardar {
  protected:
    void comprobar(const QString& p_strCarpeta) {
        const QString ruta = p_strCarpeta + QStringLiteral("/Copia.OZK");
        auto primera = t.gestor();
        primera->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
        QString fichero = ruta;
        ASSERT_TRUE(primera->booGuardarCopia(fichero)) << cajas().join(u'\n').toStdString();
        const QByteArray anterior = tessal_test::readAll(ruta);
        // More data than the room left beside the first archive.
        {
            auto db = plat::jet::Database::open(t.datos(), false, false);
            db->execute(QStringLiteral("CREATE TABLE RELLENO (X BLOB)"));
            db->execute(QStringLiteral("INSERT INTO RELLENO VALUES (randomblob(60000))"));
        }
        auto g = t.gestor();
        g->booAgregarFichero(QString(), QStringLiteral("TessalW04.mdb"));
        fichero = ruta;
        lleno();
        const bool salvado = g->booGuardarCopia(fichero);
        vacio();
        EXPECT_FALSE(salvado);
        EXPECT_TRUE(fichero.isEmpty());
        // Whichever write meets the full disk says so.
        const QStringList vistas = cajas();
        ASSERT_EQ(vistas.size(), 1) << vistas.join(u'\n').toStdString();
        EXPECT_TRUE(vistas[0] == u"Crear fichero: El disco está lleno" ||
                    vistas[0] == u"Concatenar Ficheros: El disco está lleno")
            << vistas[0].toStdString();
        EXPECT_EQ(tessal_test::readAll(ruta), anterior);
        EXPECT_EQ(restos(p_strCarpeta), QStringList{QStringLiteral("Copia.OZK")});
    }
    std::function<void()> lleno = [] {}, vacio = [] {};
};

TEST_F(DiscoLleno, OnASmallFileSystemOfItsOwn) {
    tessal_test::TempFolder punto;
    const QString carpeta = punto.path();
    // 48 KB: one archive fits, a second one beside it does not.
    if (::mount("tmpfs", QFile::encodeName(carpeta).constData(), "tmpfs", 0, "size=48k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here; the injected write failure below stands in";
    struct Desmontar {
        QByteArray punto;
        ~Desmontar() { ::umount2(punto.constData(), MNT_DETACH); }
    } desmontar{QFile::encodeName(carpeta)};
    comprobar(carpeta);
}

// A limit on the length of any file this process writes: the archive's
// write fails past it as on a full disk, wherever the test runs.
TEST_F(DiscoLleno, WhenAWriteFails) {
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto senal = ::signal(SIGXFSZ, SIG_IGN);
    lleno = [&] {
        // Room for the compressed data, not for the archive that holds it.
        QByteArray comprimido;
        plat::dcl::implode(tessal_test::readAll(t.datos()), &comprimido, plat::dcl::Literals::Ascii, 4096);
        rlimit limite = antes;
        limite.rlim_cur = static_cast<rlim_t>(comprimido.size() + 100);
        ::setrlimit(RLIMIT_FSIZE, &limite);
    };
    vacio = [&] { ::setrlimit(RLIMIT_FSIZE, &antes); };
    QDir().mkpath(t.fuera(QStringLiteral("limite")));
    comprobar(t.fuera(QStringLiteral("limite")));
    ::signal(SIGXFSZ, senal);
}

}  // namespace
