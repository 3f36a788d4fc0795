// The user's own installation that `make run` starts: made from the staged
// program folder, used without touching it, and brought up to a newer build
// without losing what the user stored.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include "platform/Ini.h"
#include "support/TestSupport.h"

namespace {

const QString kInstalador = QStringLiteral(TESSAL_TOOLS_DIR "/user-install.sh");

// Runs the installer over `stage` with the given user data folder; answers
// the folder it printed, empty when it failed.
QString instalar(const QString& stage, const QString& datosUsuario) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("TESSAL_INSTALL_FOLDER"));
    e.insert(QStringLiteral("XDG_DATA_HOME"), datosUsuario);
    p.setProcessEnvironment(e);
    p.start(QStringLiteral("bash"), {kInstalador, stage});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Every file of a folder with its digest, by relative path.
QMap<QString, QByteArray> huella(const QString& carpeta) {
    QMap<QString, QByteArray> h;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // A lock file lives only while some other test reads the staged databases.
        if (f.endsWith(QStringLiteral(".ldb"), Qt::CaseInsensitive)) continue;
        QFile fichero(f);
        if (!fichero.open(QIODevice::ReadOnly)) continue;
        h.insert(QDir(carpeta).relativeFilePath(f), QCryptographicHash::hash(fichero.readAll(), QCryptographicHash::Sha256));
    }
    return h;
}

QString sqlite(const QString& bd, const QString& sql) {
    int codigo = -1;
    const QString salida = tessal_test::runTool(QStringLiteral("sqlite3"), {bd, sql}, &codigo);
    EXPECT_EQ(codigo, 0) << sql.toStdString();
    return salida.trimmed();
}

void escribir(const QString& ruta, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(InstalacionUsuario, IsMadeUnderTheUserDataFolderAndRunningItLeavesTheStageAsBuilt) {
    tessal_test::TempFolder datos, windows;
    const QString stage = tessal_test::stage();
    const auto antes = huella(stage);
    const QString instalado = instalar(stage, datos.path());
    ASSERT_EQ(instalado, QDir(datos.path()).filePath(QStringLiteral("Tessal 2004")));
    for (const QString& f : {u"Tessal_2004"_qs, u"TessalW04.mdb"_qs, u"MODIMP/Tirsel"_qs, u"MDON/Certel"_qs})
        EXPECT_TRUE(QFileInfo::exists(QDir(instalado).filePath(f))) << f.toStdString();
    EXPECT_TRUE(QFileInfo(QDir(instalado).filePath(u"Tessal_2004"_qs)).isExecutable());

    // A start as `make run` makes it, from the installation's own folder,
    // the first start's question answered on an earlier start.
    QProcess programa;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("TESSAL_WINDOWS_FOLDER"), windows.path());
    e.remove(QStringLiteral("TESSAL_PROGRAM_FOLDER"));
    programa.setProcessEnvironment(e);
    programa.setWorkingDirectory(instalado);
    const QString ini = QDir(instalado).filePath(u"Tessal_2004.ini"_qs);
    ASSERT_TRUE(plat::ini::writeString(ini, u"Instalacion"_qs, u"PrimeraVez"_qs, u"N"_qs));
    programa.start(QDir(instalado).filePath(u"Tessal_2004"_qs), {});
    ASSERT_TRUE(programa.waitForStarted(10000));
    // The start writes the outside program's section into the INI.
    for (int i = 0; i < 150 && !tessal_test::readAll(ini).contains("Arvex"); ++i) programa.waitForFinished(200);
    programa.terminate();
    if (!programa.waitForFinished(10000)) programa.kill();
    programa.waitForFinished(10000);
    EXPECT_TRUE(tessal_test::readAll(ini).contains("Arvex")) << "the installed program did not start";

    // A declarant stored in the installation, then the same build again.
    const QString datosBd = QDir(instalado).filePath(u"TessalW04.mdb"_qs);
    sqlite(datosBd, u"INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES, PRO_COD) VALUES ('A01000009', 'ZURALDE KIROLAK', 'ORVELDA', 53);"
                    "INSERT INTO DECLARANTE (NIF) VALUES ('A01000009');"_qs);
    ASSERT_EQ(instalar(stage, datos.path()), instalado);
    EXPECT_EQ(sqlite(datosBd, u"SELECT NOMBRE FROM PERSONAS WHERE NIF = 'A01000009'"_qs), u"ZURALDE KIROLAK"_qs);
    EXPECT_TRUE(tessal_test::readAll(ini).contains("Arvex"));

    EXPECT_EQ(huella(stage), antes) << "the staged folder changed";
}

TEST(InstalacionUsuario, ANewerBuildReplacesTheProgramFilesAndKeepsWhatTheUserChanged) {
    tessal_test::TempFolder build, datos;
    const QString s = build.path();
    auto enStage = [&](const QString& f) { return QDir(s).filePath(f); };
    escribir(enStage(u"Tessal_2004"_qs), "#!/bin/sh\necho 1\n");
    QFile(enStage(u"Tessal_2004"_qs)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    sqlite(enStage(u"TessalW04.mdb"_qs), u"CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);"_qs);
    sqlite(enStage(u"BDV.mdb"_qs), u"CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);"_qs);
    escribir(enStage(u"Visor.MDB"_qs), "vista 1");
    escribir(enStage(u"MODIMP/_PRN/DEF_IMP.TXT"_qs), "definicion 1\r\n");
    escribir(enStage(u"MODIMP/_PRN/VIEJO.TXT"_qs), "se queda\r\n");

    const QString d = instalar(s, datos.path());
    ASSERT_FALSE(d.isEmpty());
    auto instalado = [&](const QString& f) { return QDir(d).filePath(f); };
    sqlite(instalado(u"TessalW04.mdb"_qs), u"INSERT INTO PERSONAS VALUES ('A01000009', 'ZURALDE KIROLAK');"_qs);
    escribir(instalado(u"Visor.MDB"_qs), "vista del usuario");

    // The newer build: every staged file changed, one file new.
    escribir(enStage(u"Tessal_2004"_qs), "#!/bin/sh\necho 2\n");
    QFile::remove(enStage(u"TessalW04.mdb"_qs));
    sqlite(enStage(u"TessalW04.mdb"_qs), u"CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT, PRO_COD INTEGER);"_qs);
    sqlite(enStage(u"BDV.mdb"_qs), u"ALTER TABLE PERSONAS ADD COLUMN PRO_COD INTEGER;"_qs);
    escribir(enStage(u"Visor.MDB"_qs), "vista 2");
    escribir(enStage(u"MODIMP/_PRN/DEF_IMP.TXT"_qs), "definicion 2\r\n");
    escribir(enStage(u"_WMF/NUEVO.svg"_qs), "<svg/>");
    const auto antes = huella(s);
    ASSERT_EQ(instalar(s, datos.path()), d);

    const struct {
        const char* fichero;
        QByteArray esperado;
    } casos[] = {
        {"Tessal_2004", "#!/bin/sh\necho 2\n"},
        {"MODIMP/_PRN/DEF_IMP.TXT", "definicion 2\r\n"},
        {"MODIMP/_PRN/VIEJO.TXT", "se queda\r\n"},
        {"_WMF/NUEVO.svg", "<svg/>"},
        {"Visor.MDB", "vista del usuario"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tessal_test::readAll(instalado(QString::fromLatin1(c.fichero))), c.esperado) << c.fichero;
    EXPECT_TRUE(QFileInfo(instalado(u"Tessal_2004"_qs)).isExecutable());
    EXPECT_EQ(sqlite(instalado(u"TessalW04.mdb"_qs), u"SELECT NOMBRE FROM PERSONAS"_qs), u"ZURALDE KIROLAK"_qs);
    // The empty template the program converts the data with is the newer one.
    EXPECT_EQ(sqlite(instalado(u"BDV.mdb"_qs), u"SELECT COUNT(*) FROM pragma_table_info('PERSONAS') WHERE name = 'PRO_COD'"_qs),
              u"1"_qs);

    // A file the user changed stays the user's at every later build.
    escribir(enStage(u"Visor.MDB"_qs), "vista 3");
    ASSERT_EQ(instalar(s, datos.path()), d);
    EXPECT_EQ(tessal_test::readAll(instalado(u"Visor.MDB"_qs)), QByteArray("vista del usuario"));
    EXPECT_EQ(huella(s).size(), antes.size()) << "the installer wrote into the build";
}

// `make run` builds the target program_folder: the programs beside their
// staged data, and none of the tests, which take most of a fresh build.
TEST(InstalacionUsuario, TheProgramFolderIsBuiltWithoutAnyTest) {
    if (!QStringLiteral(TESSAL_GENERATOR).contains(QStringLiteral("Ninja")))
        GTEST_SKIP() << "the build graph is read with ninja";
    int codigo = -1;
    const QString orden = tessal_test::runTool(QStringLiteral(TESSAL_MAKE_PROGRAM),
                                               {u"-C"_qs, QStringLiteral(TESSAL_BINARY_DIR), u"-t"_qs, u"commands"_qs,
                                                u"program_folder"_qs},
                                               &codigo);
    ASSERT_EQ(codigo, 0) << orden.toStdString();
    QStringList enlazados;
    for (const QString& linea : orden.split(u'\n', Qt::SkipEmptyParts)) {
        EXPECT_FALSE(linea.contains(u" tests/"_qs) || linea.contains(u"gtest"_qs)) << linea.toStdString();
        const QStringList partes = linea.split(u' ', Qt::SkipEmptyParts);
        const qsizetype o = partes.indexOf(u"-o"_qs);
        if (o >= 0 && o + 1 < partes.size() && !partes[o + 1].endsWith(u".o"_qs)) enlazados << partes[o + 1];
    }
    for (const char* programa : {"stage/Tessal_2004", "stage/Arvex", "stage/MODIMP/Tirsel", "stage/MDON/Certel"})
        EXPECT_TRUE(enlazados.contains(QString::fromLatin1(programa))) << programa;
    EXPECT_TRUE(orden.contains(u"stagetool sqldb"_qs)) << "the staged databases";
}

}  // namespace
