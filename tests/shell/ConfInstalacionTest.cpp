// The first-run set-up's decisions, its two questions answered from a script.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <deque>
#include <optional>

#include "platform/Ini.h"
#include "platform/Paths.h"
#include "shell/ClsConfInstalacion.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

using shell::ClsConfInstalacion;

namespace {

// "LOCAL" or "RED" answers F_RED; a folder answers F_RUTA_BD, "-" cancels it.
class Guion : public shell::PreguntasInstalacion {
  public:
    // One queue serves both questions, so a script lists its answers in the exact order in which
    // the set-up will ask.
    std::deque<QString> respuestas;
    // The questions in the order asked, repeats included, which is how the tests see where a
    // refusal or a cancel leads back to.
    QStringList preguntas;

    bool booInstalacionRed() override {
        preguntas << QStringLiteral("F_RED");
        // Anything other than "RED" counts as a local installation, so a folder out of place in
        // the script would pass as LOCAL here.
        return siguiente() == u"RED";
    }
    bool booCarpetaRed(QString& p_strCarpeta) override {
        preguntas << QStringLiteral("F_RUTA_BD");
        const QString r = siguiente();
        // A cancel leaves p_strCarpeta as the caller had it.
        if (r == u"-") return false;
        p_strCarpeta = r;
        return true;
    }

  private:
    QString siguiente() {
        // A set-up that asks more than the script holds would ask for ever.
        if (respuestas.empty()) throw std::runtime_error("the set-up asked more than the script answers");
        // Copied before the pop, which destroys the element that front refers to.
        QString r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};

// Sets up a program folder with two shared files and an empty folder to act as the network, and
// drives the set-up object through completar(). Results are read back from the INI and from the
// files on disk.
class ConfInstalacion : public tessal_test::ConMensajes {
  protected:
    tessal_test::TempFolder programa, red;
    QString ini;
    // conf keeps a pointer to this script, so it is declared before conf and outlives it.
    Guion guion;
    ClsConfInstalacion conf;

    void SetUp() override {
        plat::paths::setProgramFolder(programa.path());
        ini = programa.file(QStringLiteral("Tessal_2004.INI"));
        // The two files have different contents, so a copy can be recognised by its bytes.
        programa.write(QStringLiteral("TessalW04.mdb"), "datos");
        programa.write(QStringLiteral("Keldar_RED.MDB"), "red");
        conf.StrFicheroINI = ini;
        conf.AgregarArchivosRed(programa.file(QStringLiteral("TessalW04.mdb")));
        // An empty name between the two real ones has to be passed over: the tests still find a
        // set of exactly two files.
        conf.AgregarArchivosRed(QString());
        conf.AgregarArchivosRed(programa.file(QStringLiteral("Keldar_RED.MDB")));
        conf.setPreguntas(&guion);
    }
    // The program folder is a setting of the whole process and would otherwise reach the next
    // test.
    void TearDown() override { plat::paths::setProgramFolder(QString()); }

    QString instalacion(const QString& clave) const {
        // The default tells a key that is missing, "(ninguna)", from one written with no value,
        // which reads as an empty string.
        return plat::ini::getString(ini, QStringLiteral("Instalacion"), clave, QStringLiteral("(ninguna)"));
    }
    // The set-up runs through the script; answers left over are a fault too.
    bool completar(std::initializer_list<QString> respuestas) {
        // assign replaces what an earlier run left, so each call starts with its own script only.
        guion.respuestas.assign(respuestas.begin(), respuestas.end());
        const bool r = conf.booCompletarInstalacion();
        EXPECT_TRUE(guion.respuestas.empty());
        return r;
    }
};

TEST_F(ConfInstalacion, LaterStartsAskNothingAndReadTheWorkingFolder) {
    struct Caso {
        QStringList lineas;
        QString carpeta;
    };
    // The values are compared without regard to case or surrounding blanks. The network folder
    // counts only when the type is RED and the folder is not empty; in the last four cases the
    // program folder is used instead.
    const Caso casos[] = {
        {{u"PrimeraVez=n"_qs, u"TipoInstalacion=red"_qs, u"CarpetaRed= /Datos/Compartidos "_qs},
         u"/Datos/Compartidos"_qs},
        {{u"PrimeraVez= N "_qs, u"TipoInstalacion=RED"_qs}, programa.path()},
        {{u"PrimeraVez=N"_qs, u"TipoInstalacion=RED"_qs, u"CarpetaRed="_qs}, programa.path()},
        {{u"PrimeraVez=N"_qs, u"CarpetaRed=/Datos"_qs}, programa.path()},
        {{u"PrimeraVez=N"_qs, u"TipoInstalacion=Local"_qs, u"CarpetaRed=/Datos"_qs}, programa.path()},
    };
    for (const Caso& caso : casos) {
        plat::ini::writeSection(ini, QStringLiteral("Instalacion"), caso.lineas);
        const QByteArray antes = tessal_test::readAll(ini);
        EXPECT_FALSE(conf.booPrimeraVez());
        // With an empty script the first question would throw, so passing means that nothing was
        // asked.
        EXPECT_TRUE(completar({}));
        EXPECT_EQ(conf.strCarpetaTrabajo(), caso.carpeta) << caso.lineas.join(u',').toStdString();
        // A later start reads the INI and leaves it byte for byte as it was.
        EXPECT_EQ(tessal_test::readAll(ini), antes);
    }
    EXPECT_TRUE(guion.preguntas.isEmpty());
    sinCajas();
}

TEST_F(ConfInstalacion, ALocalChoiceWritesAnEmptyNetworkFolder) {
    EXPECT_TRUE(conf.booPrimeraVez());
    ASSERT_TRUE(completar({u"LOCAL"_qs}));
    EXPECT_EQ(instalacion(u"TipoInstalacion"_qs), u"LOCAL");
    // The key is written with no value, where a missing one would read "(ninguna)".
    EXPECT_EQ(instalacion(u"CarpetaRed"_qs), QString());
    EXPECT_EQ(conf.strCarpetaTrabajo(), programa.path());
    // PrimeraVez is the start-up's to write, after a start that went through.
    EXPECT_EQ(instalacion(u"PrimeraVez"_qs), u"(ninguna)");
    sinCajas();
}

TEST_F(ConfInstalacion, TheFirstWorkstationCopiesTheSharedFilesTheNextFindsThem) {
    const QString carpeta = red.file(QStringLiteral("Datos Compartidos/Tessal"));
    QDir().mkpath(carpeta);
    ASSERT_TRUE(completar({u"RED"_qs, carpeta}));
    EXPECT_EQ(tessal_test::readAll(carpeta + u"/TessalW04.mdb"_qs), "datos");
    EXPECT_EQ(tessal_test::readAll(carpeta + u"/Keldar_RED.MDB"_qs), "red");
    EXPECT_EQ(instalacion(u"TipoInstalacion"_qs), u"RED");
    EXPECT_EQ(instalacion(u"CarpetaRed"_qs), carpeta);
    EXPECT_EQ(conf.strCarpetaTrabajo(), carpeta);

    // Another workstation: its own INI, the same folder, holding both files now.
    ClsConfInstalacion otra;
    otra.StrFicheroINI = programa.file(QStringLiteral("Otra.INI"));
    otra.AgregarArchivosRed(programa.file(QStringLiteral("TessalW04.mdb")));
    otra.AgregarArchivosRed(programa.file(QStringLiteral("Keldar_RED.MDB")));
    Guion otroGuion;
    otroGuion.respuestas = {u"RED"_qs, carpeta};
    otra.setPreguntas(&otroGuion);
    // This workstation's own file now differs from the shared one. If the set-up copied it again,
    // the shared file would stop reading "datos" and everybody's records would be lost.
    programa.write(QStringLiteral("TessalW04.mdb"), "los datos de este puesto");
    ASSERT_TRUE(otra.booCompletarInstalacion());
    EXPECT_EQ(tessal_test::readAll(carpeta + u"/TessalW04.mdb"_qs), "datos");
    EXPECT_EQ(otra.strCarpetaTrabajo(), carpeta);
    sinCajas();
}

// The folder holds one of the two shared files, so it is neither new nor complete. Accepting it
// could mix the files of two installations.
TEST_F(ConfInstalacion, AFolderHoldingOneSharedFileIsRefusedAndAskedAgain) {
    const QString medio = red.file(QStringLiteral("medio"));
    QDir().mkpath(medio);
    QFile::copy(programa.file(QStringLiteral("Keldar_RED.MDB")), medio + u"/Keldar_RED.MDB"_qs);
    const QString bueno = red.file(QStringLiteral("bueno"));
    QDir().mkpath(bueno);
    // The refused folder brings the folder question back, the "-" there returns to the first
    // question, and the second round ends in the good folder: five questions for five answers.
    ASSERT_TRUE(completar({u"RED"_qs, medio, u"-"_qs, u"RED"_qs, bueno}));
    EXPECT_EQ(guion.preguntas,
              (QStringList{u"F_RED"_qs, u"F_RUTA_BD"_qs, u"F_RUTA_BD"_qs, u"F_RED"_qs, u"F_RUTA_BD"_qs}));
    EXPECT_EQ(cajas(), QStringList{u"OZK: La ruta indicada: "_qs + medio + u" no es válida."_qs});
    // The check comes before any copying, so the refused folder gains nothing.
    EXPECT_FALSE(QFile::exists(medio + u"/TessalW04.mdb"_qs));
    EXPECT_EQ(instalacion(u"CarpetaRed"_qs), bueno);
}

TEST_F(ConfInstalacion, AFailedCopyGoesBackToTheFirstQuestion) {
    const QString carpeta = red.file(QStringLiteral("carpeta"));
    QDir().mkpath(carpeta);
    // The second shared file has no source now, so the copying fails after the first file has
    // already arrived.
    QFile::remove(programa.file(QStringLiteral("Keldar_RED.MDB")));
    // The failed copy leads to the first question again. The same folder is then refused for
    // holding one file of two, "-" goes back once more, and LOCAL ends it.
    ASSERT_TRUE(completar({u"RED"_qs, carpeta, u"RED"_qs, carpeta, u"-"_qs, u"LOCAL"_qs}));
    const QStringList vistas = cajas();
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_TRUE(vistas[0].startsWith(u"Copiar Archivo de Red: "));
    EXPECT_TRUE(vistas[0].contains(u"\r\nOrigen: "_qs + programa.file(u"Keldar_RED.MDB"_qs) +
                                   u"\r\nDestino: "_qs + carpeta + u"/Keldar_RED.MDB"_qs));
    // The file copied before the failure stays, so the folder now holds one of two.
    EXPECT_TRUE(QFile::exists(carpeta + u"/TessalW04.mdb"_qs));
    EXPECT_EQ(vistas[1], u"OZK: La ruta indicada: "_qs + carpeta + u" no es válida."_qs);
    EXPECT_EQ(instalacion(u"TipoInstalacion"_qs), u"LOCAL");
}

TEST_F(ConfInstalacion, ASettingThatCannotBeWrittenFailsTheSetUp) {
    // The INI's path names a folder: nothing can be written there.
    conf.StrFicheroINI = red.path();
    EXPECT_FALSE(completar({u"LOCAL"_qs}));
    EXPECT_EQ(titulos().size(), 1);
    const QString carpeta = red.file(QStringLiteral("carpeta"));
    QDir().mkpath(carpeta);
    // The network choice ends the same way, even though its folder is valid and takes the copies.
    EXPECT_FALSE(completar({u"RED"_qs, carpeta}));
    EXPECT_FALSE(titulos().isEmpty());
}

}  // namespace
