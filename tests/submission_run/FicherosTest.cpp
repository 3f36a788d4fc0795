// The data file's lines written in place and the print program's error
// file read back.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/TextFile.h"
#include "submission_run/FicheroErrores.h"
#include "submission_run/FicheroRegistros.h"
#include "submission_run/ParametrosImpresion.h"
#include "platform/Ini.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

namespace {

using submission_run::Registros;

Registros registros(const QStringList& lineas) {
    Registros r;
    for (const QString& l : lineas) r.add(l);
    return r;
}

class Ficheros : public tessal_test::ConMensajes {
  protected:
    tessal_test::TempFolder carpeta;
};

TEST_F(Ficheros, ARewriteCoversThePlaceholdersAndLeavesEveryLaterByte) {
    const QString f = carpeta.file(u"DATOS.TXT"_qs);
    Registros r = registros({u"0 PLACEHOLDER 0000"_qs, u"6 TOTALES 000000"_qs, u"1 DECLARANTE ñ"_qs, u"2 DONANTE"_qs});
    ASSERT_TRUE(submission_run::booGuardarRegistros(r, f, false));
    EXPECT_TRUE(r.isEmpty());
    Registros mas = registros({u"2 OTRO DONANTE"_qs});
    ASSERT_TRUE(submission_run::booGuardarRegistros(mas, f, false)) << "appended after what is there";
    const QByteArray antes = tessal_test::readAll(f);

    Registros nuevos = registros({u"0 PRESENTADOR 0002"_qs, u"6 TOTALES 000017"_qs});
    ASSERT_TRUE(submission_run::booGuardarRegistros(nuevos, f, true));
    const QByteArray despues = tessal_test::readAll(f);
    EXPECT_EQ(despues.size(), antes.size());
    EXPECT_TRUE(despues.startsWith("0 PRESENTADOR 0002\r\n6 TOTALES 000017\r\n"));
    const qsizetype cabeza = QByteArray("0 PRESENTADOR 0002\r\n6 TOTALES 000017\r\n").size();
    EXPECT_EQ(despues.mid(cabeza), antes.mid(cabeza));
    EXPECT_EQ(despues.mid(cabeza, 16), QByteArray("1 DECLARANTE \xF1\r\n")) << "Windows-1252 on disk";
    sinCajas();
}

TEST_F(Ficheros, LinesThatWouldSpillOverTheNextOnesOrLoseACharacterAreRefused) {
    const QString f = carpeta.file(u"DATOS.TXT"_qs);
    Registros r = registros({u"0 AAAA"_qs, u"6 BBBB"_qs, u"1 CCCC"_qs});
    ASSERT_TRUE(submission_run::booGuardarRegistros(r, f, false));
    const QByteArray antes = tessal_test::readAll(f);
    for (const QStringList& mal : {QStringList{u"0 AAAAA"_qs, u"6 BBB"_qs}, QStringList{u"0 AAAA"_qs, u"6 BBBBB"_qs},
                                   QStringList{u"0 AAAA"_qs, u"6 BBBB"_qs, u"1 CCCC"_qs, u"2 DDDD"_qs}}) {
        Registros n = registros(mal);
        EXPECT_FALSE(submission_run::booGuardarRegistros(n, f, true)) << mal.join(u',').toStdString();
        EXPECT_EQ(titulos(), QStringList{u"Guardar Registros"_qs});
    }
    Registros ajeno = registros({u"2 ŁUKASZ"_qs});
    EXPECT_FALSE(submission_run::booGuardarRegistros(ajeno, f, false));
    EXPECT_EQ(titulos(), QStringList{u"Guardar Registros"_qs});
    // Nor the sound lines before it.
    Registros trasBuenas = registros({u"2 ÑANDU"_qs, u"2 €"_qs, u"2 ŁUKASZ"_qs, u"2 ZUBIRI"_qs});
    EXPECT_FALSE(submission_run::booGuardarRegistros(trasBuenas, f, false));
    EXPECT_EQ(titulos(), QStringList{u"Guardar Registros"_qs});
    EXPECT_EQ(tessal_test::readAll(f), antes) << "nothing was written";
}

// Groups appended one by one and groups that wait to be written in one go
// give the same file; a refused group leaves nothing of itself either way,
// and a write that fails is told by the call that made it.
TEST_F(Ficheros, GroupsThatWaitGiveTheFileOfGroupsWrittenOneByOne) {
    const std::vector<QStringList> grupos{{u"R01 DECLARANTE ñ"_qs, u"P00IM0990+0000000012345"_qs},
                                          {u"R01 OTRO"_qs},
                                          {u"R01 AJENO"_qs, u"2 ŁUKASZ"_qs},
                                          {},
                                          {u"R01 ÚLTIMO €"_qs, u"P00MR0993X"_qs}};
    const QString unoAUno = carpeta.file(u"UNO.TXT"_qs);
    {
        submission_run::AnexoRegistros anexo(unoAUno);
        for (const QStringList& g : grupos) {
            Registros r = registros(g);
            EXPECT_EQ(anexo.booGuardar(r, u"Guardar"_qs), g.size() != 2 || !g[1].contains(u"Ł"));
        }
    }
    EXPECT_EQ(titulos(), QStringList{u"Guardar"_qs});
    for (const qsizetype espera : {qsizetype(1), qsizetype(40), qsizetype(1) << 16}) {
        SCOPED_TRACE(espera);
        const QString juntos = carpeta.file(u"JUNTOS.TXT"_qs);
        QFile::remove(juntos);
        submission_run::AnexoRegistros anexo(juntos, espera);
        for (const QStringList& g : grupos) {
            Registros r = registros(g);
            anexo.booGuardar(r, u"Guardar"_qs);
            EXPECT_EQ(r.isEmpty(), g.size() != 2 || !g[1].contains(u"Ł")) << "a refused group is kept";
        }
        EXPECT_EQ(titulos(), QStringList{u"Guardar"_qs});
        EXPECT_TRUE(anexo.booTerminar(u"Terminar"_qs));
        EXPECT_EQ(tessal_test::readAll(juntos), tessal_test::readAll(unoAUno));
        sinCajas();
    }
    // What still waits when the object goes is written, without a word.
    const QString dejado = carpeta.file(u"DEJADO.TXT"_qs);
    {
        submission_run::AnexoRegistros anexo(dejado, qsizetype(1) << 16);
        Registros r = registros(grupos[0]);
        ASSERT_TRUE(anexo.booGuardar(r, u"Guardar"_qs));
        EXPECT_FALSE(QFile::exists(dejado)) << "it waits";
    }
    EXPECT_EQ(tessal_test::readAll(dejado), QByteArray("R01 DECLARANTE \xF1\r\nP00IM0990+0000000012345\r\n"));
    // A device that takes nothing: the write that fails says so.
    if (QFile::exists(u"/dev/full"_qs)) {
        submission_run::AnexoRegistros lleno(u"/dev/full"_qs, qsizetype(1) << 16);
        Registros r = registros(grupos[0]);
        EXPECT_TRUE(lleno.booGuardar(r, u"Guardar"_qs)) << "it only waits";
        EXPECT_FALSE(lleno.booTerminar(u"Terminar"_qs));
        EXPECT_EQ(titulos(), QStringList{u"Terminar"_qs});
        EXPECT_TRUE(lleno.booTerminar(u"Terminar"_qs)) << "nothing waits any more";
        submission_run::AnexoRegistros enSeguida(u"/dev/full"_qs);
        Registros otra = registros(grupos[1]);
        EXPECT_FALSE(enSeguida.booGuardar(otra, u"Guardar"_qs));
        EXPECT_EQ(titulos(), QStringList{u"Guardar"_qs});
        EXPECT_FALSE(otra.isEmpty()) << "a group that was not written is kept";
    }
    sinCajas();
}

TEST_F(Ficheros, TheErrorFileTellsAGraveErrorAndWhetherItIsWhole) {
    const QString definicion = tessal_test::sharedStage().file(u"MODIMP/_PRN/F_LOG.TXT"_qs);
    auto linea = [](const char* codigo, const char* tipo) {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(u"00001"_qs, u"REF0000001   "_qs, QString::fromLatin1(codigo).leftJustified(4),
                 QString::fromLatin1(tipo).leftJustified(5), QString(80, u'x'));
    };
    const struct {
        const char* nombre;
        QStringList lineas;
        bool grave, completo;
    } casos[] = {
        {"empty", {}, false, true},
        {"messages and warnings", {linea("0780", "MEN"), u"   "_qs, linea("0820", "AVI"), linea("0000", "-----")}, false, true},
        {"grave on the third line", {linea("0780", "MEN"), linea("0820", "AVI"), linea("0205", "GRV"), u"x"_qs}, true, false},
        {"a line cut short", {linea("0780", "MEN"), linea("0790", "MEN").left(60)}, false, false},
        {"an unknown type", {linea("0780", "XYZ")}, false, false},
    };
    for (const auto& c : casos) {
        const QString f = carpeta.file(u"ERRORES.TXT"_qs);
        ASSERT_TRUE(plat::writeLines(f, c.lineas));
        const submission_run::LecturaErrores r = submission_run::LeerFicheroErrores(f, definicion);
        EXPECT_EQ(r.booGrave, c.grave) << c.nombre;
        if (!c.grave) {
            EXPECT_EQ(r.booCompleto, c.completo) << c.nombre;
        }
        sinCajas();
    }
    // A print program that could not write its file has ended as failed: the
    // reading says the file is missing, in the user's language.
    for (const char* idioma : {"C", "E"}) {
        const tessal_test::PlatformLanguage lengua(QString::fromLatin1(idioma));
        const submission_run::LecturaErrores sinFichero =
            submission_run::LeerFicheroErrores(carpeta.file(u"NINGUNO.TXT"_qs), definicion);
        EXPECT_FALSE(sinFichero.booGrave);
        EXPECT_FALSE(sinFichero.booCompleto);
        EXPECT_EQ(cajas(), QStringList{(*idioma == 'C' ? u" Hay Error Grave: No se encuentra el fichero '%1'."_qs
                                                       : u" Hay Error Grave: Ez da aurkitu '%1' fitxategia."_qs)
                                           .arg(carpeta.file(u"NINGUNO.TXT"_qs))});
    }
    const submission_run::LecturaErrores sinFormato =
        submission_run::LeerFicheroErrores(carpeta.file(u"NINGUNO.TXT"_qs), carpeta.file(u"F_LOG.TXT"_qs));
    EXPECT_FALSE(sinFormato.booGrave);
    EXPECT_FALSE(sinFormato.booCompleto);
    cajas();
}

}  // namespace

// The parameter section is written in one go: the same file the key-by-key
// writes give, and a file that cannot be written stops the run with its cause.
TEST_F(Ficheros, TheParametersAreWrittenWholeOrTheRunIsToldWhyNot) {
    submission_run::ParametrosDeclaracion p;
    p.strFicheroDatos = u"/tmp/con blancos/OZK1.tmp"_qs;
    p.strFicheroErrores = u"/tmp/OZK2.tmp"_qs;
    p.strFicheroInternet = u"/w/2004A00iG5300000.182"_qs;
    p.intCopiasInteresado = 2;
    p.intCopiasAdministracion = 1;
    p.strImpresora = u"PDF"_qs;
    p.strIdioma = u"E"_qs;
    const QString uno = carpeta.file(u"OZKPAR1.TMP"_qs), otro = carpeta.file(u"OZKPAR2.TMP"_qs);
    ASSERT_TRUE(plat::writeText(uno, QString()));
    submission_run::EscribirParametros(uno, p);
    const std::pair<const char*, QString> claves[] = {
        {"FICHERODATOS", p.strFicheroDatos}, {"FICHEROERRORES", p.strFicheroErrores},
        {"FICHEROINTERNET", p.strFicheroInternet}, {"COPIASINTERESADO", u"2"_qs}, {"COPIASADMINISTRACION", u"1"_qs},
        {"IMPRESORA", u"PDF"_qs}, {"OZK", u"S"_qs}, {"IDIOMA", u"E"_qs}};
    for (const auto& [clave, valor] : claves)
        ASSERT_TRUE(plat::ini::writeString(otro, u"Parametros"_qs, QString::fromLatin1(clave), valor));
    EXPECT_EQ(tessal_test::readAll(uno), tessal_test::readAll(otro));

    const QString sinCarpeta = carpeta.file(u"no/existe/OZKPAR.TMP"_qs);
    try {
        submission_run::EscribirParametros(sinCarpeta, p);
        ADD_FAILURE() << "a file in a missing folder was taken as written";
    } catch (const plat::Error& e) {
        EXPECT_TRUE(e.description().contains(carpeta.file(u"no/existe"_qs))) << e.description().toStdString();
    }
    EXPECT_FALSE(QFile::exists(sinCarpeta));
    sinCajas();  // told once, by the run, not in a box per key
}
