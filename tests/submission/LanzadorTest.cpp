// The print-program launcher and the internet file name.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include "submission/clsVedIdesentacion.h"
#include "support/ConMensajes.h"
#include "support/TestSupport.h"

namespace {

using submission::clsVedIdesentacion;

class Lanzador : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        carpeta = dir.path() + u"/Mi Carpeta"_qs;
        for (const char* sub : {"MODIMP", "MDON", "dir con blancos"})
            QDir().mkpath(carpeta + u'/' + QString::fromLatin1(sub));
        // The copies have no extension, so "Tirsel.EXE" in a command has to be matched to a file
        // named plain "Tirsel".
        tirsel = carpeta + u"/MODIMP/Tirsel"_qs;
        certel = carpeta + u"/MDON/Certel"_qs;
        for (const QString& destino : {tirsel, certel}) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(MODULO_PRUEBA), destino));
            // The copy is started as a program, which needs the owner's execute permission.
            QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Blanks and double quotes in the name show whether the launcher passes it on whole, as
        // one argument with its quotes kept.
        parametros = carpeta + u"/dir con blancos/OZK \"par\" 1.ini"_qs;
    }
    QStringList eco(const QString& programa) {
        return QString::fromUtf8(tessal_test::readAll(QFileInfo(programa).absolutePath() + u"/eco.txt"_qs))
            .split(u'\n', Qt::SkipEmptyParts);
    }

    tessal_test::TempFolder dir;
    QString carpeta, tirsel, certel, parametros;
};

TEST_F(Lanzador, ACommandLineBecomesTheProgramOnDiskAndOneArgument) {
    struct Caso {
        QString comando;
        QString programa;
        QStringList argumentos;
    };
    const QString dos = carpeta + u"/dir con blancos/a b.ini"_qs;
    // In the first case the program ends at ".EXE", backslashes turn into slashes and "ModImp" is
    // found as "MODIMP"; the rest stays one argument despite its blanks. Without ".EXE", the text
    // up to "/Mi" names no file, so the search goes on to the blank after "Tirsel". Quotes around
    // a whole argument are taken off, but "a" "b" is left as it stands. A blank command gives no
    // program and no arguments.
    const std::vector<Caso> casos = {
        // The form the submission runs write: a Windows name, any case, and the rest as the argument.
        {carpeta + u"\\ModImp\\Tirsel.EXE "_qs + parametros, tirsel, {parametros}},
        {u"  "_qs + carpeta + u"\\mdon\\Certel.exe   "_qs + dos + u"  "_qs, certel, {dos}},
        {carpeta + u"\\MDON\\Certel.exe"_qs, certel, {}},
        {u"\""_qs + tirsel + u"\" \""_qs + dos + u"\""_qs, tirsel, {dos}},
        // Without ".EXE": the shortest start that names a file.
        {tirsel + u" "_qs + dos, tirsel, {dos}},
        {tirsel + u" \"a\" \"b\""_qs, tirsel, {u"\"a\" \"b\""_qs}},
        {u"   "_qs, QString(), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando.toStdString());
        QString programa;
        QStringList argumentos;
        clsVedIdesentacion::SepararComando(c.comando, programa, argumentos);
        EXPECT_EQ(programa, c.programa);
        EXPECT_EQ(argumentos, c.argumentos);
    }
}

TEST_F(Lanzador, StartsTheProgramWithItsArgumentAndHandsBackHowItEnded) {
    clsVedIdesentacion g;
    const std::pair<const char*, int> estados[] = {{"0", 0}, {"7", 7}};
    for (const auto& [contenido, estado] : estados) {
        {
            // The inner block closes the file before the launch, so the program finds its contents
            // written out.
            QFile f(parametros);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenido);
        }
        plat::ProcessResult r;
        // The answer tells whether the program was started, not whether it succeeded: it is true
        // for status 7 as well, and the status itself comes back in r.
        EXPECT_TRUE(g.booLlamarModuloImpresion(carpeta + u"\\ModImp\\Tirsel.EXE "_qs + parametros, &r));
        EXPECT_TRUE(r.started && r.finished && r.normalExit);
        EXPECT_EQ(r.exitCode, estado);
        EXPECT_EQ(eco(tirsel), (QStringList{u"1"_qs, parametros}));
    }
    {
        QFile f(parametros);
        f.open(QIODevice::WriteOnly);
        f.write("abort");
    }
    plat::ProcessResult r;
    EXPECT_TRUE(g.booLlamarModuloImpresion(carpeta + u"\\MDON\\Certel.exe "_qs + parametros, &r));
    EXPECT_FALSE(r.normalExit) << "a program killed by a signal did not end normally";
    sinCajas();

    // A program that is not there: the launcher's box, and false.
    EXPECT_FALSE(g.booLlamarModuloImpresion(carpeta + u"\\ModImp\\Falta.EXE "_qs + parametros, &r));
    // r still holds the result of the Certel run, so a false value here shows that a failed start
    // overwrites the old result.
    EXPECT_FALSE(r.started);
    EXPECT_EQ(titulos(), QStringList{u"booLanzarProceso"_qs});
    // An empty command counts as started.
    EXPECT_TRUE(g.booLlamarModuloImpresion(u"  "_qs, &r));
    sinCajas();
}

// The folder starts empty, so the first counter is free until a test writes files into it.
class NombreInternet : public tessal_test::ConMensajes {
  protected:
    tessal_test::TempFolder dir;
};

TEST_F(NombreInternet, FollowsTheNamingRuleAndReplacesAWrongYearPeriodicityOrPeriod) {
    const QString anio = QString::number(QDate::currentDate().year());
    struct Caso {
        int16_t ejercicio;
        const char* periodicidad;
        int16_t periodo;
        int32_t declaraciones;
        const char* nif;
        const char* nombre;
        QString aviso;  // the one box, empty for none
    };
    // The name is year, periodicity, two-digit period, then "i" and up to 8 characters of the NIF
    // for one declaration, or "cE" and a six-digit counter for any other count, even 0. The NIF is
    // trimmed and put in capitals first: " b12345678 " gives "B1234567". Periodicity "A" drops a
    // period of 5 without a box, while an unknown "Q" becomes "X" and keeps its 05.
    const std::vector<Caso> casos = {
        {2004, "A", 0, 1, "12345678Z", "2004A00i12345678.182", {}},
        {2004, "a", 5, 1, " b12345678 ", "2004A00iB1234567.182", {}},
        {2004, "A", 0, 2, "12345678Z", "2004A00cE000001.182", {}},
        {2004, "A", 0, 0, "", "2004A00cE000001.182", {}},
        {2004, "Q", 5, 1, "X", "2004X05iX.182",
         u"Periodicidad para el nombre del fichero de internet incorrecta: 'Q'"_qs},
        {2004, "M", 0, 1, "X", "2004M00iX.182",
         u"Número de periodo erróneo '0' para una periodicidad 'M'.(Se asume 0)."_qs},
        {2004, "M", 13, 1, "X", "2004M00iX.182", u"Número de periodo erróneo '13' se asume 0"_qs},
        {2004, "T", 4, 1, "X", "2004T04iX.182", {}},
        {2004, "S", 3, 1, "X", "2004S00iX.182",
         u"Número de periodo erróneo '3' para una periodicidad 'S'.(Se asume 0)."_qs},
        {10000, "A", 0, 1, "X", nullptr, u"Ejercicio incorrecto '10000' se asume '"_qs + anio + u"'"_qs},
    };
    clsVedIdesentacion g;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodicidad);
        // A null name marks the case whose year is replaced by the current one, which cannot be
        // written into the table.
        const QString esperado = c.nombre ? QString::fromLatin1(c.nombre) : anio + u"A00iX.182"_qs;
        EXPECT_EQ(
            g.strNombreFicheroInternet(c.ejercicio, QString::fromLatin1(c.periodicidad), c.periodo,
                                       c.declaraciones, QString::fromLatin1(c.nif), u" 182 "_qs, dir.path()),
            dir.path() + u'/' + esperado);
        if (c.aviso.isEmpty()) {
            sinCajas();
        } else {
            // Asserted, because the next lines index the first box. Clearing afterwards lets the
            // following case start without boxes.
            ASSERT_EQ(msgs->shown.size(), 1u);
            EXPECT_EQ(msgs->shown[0].text, c.aviso);
            EXPECT_EQ(msgs->shown[0].style, plat::mb::OkOnly);
            EXPECT_EQ(msgs->shown[0].title, QString());
            msgs->clear();
        }
    }
    // An empty folder gives the bare name.
    EXPECT_EQ(g.strNombreFicheroInternet(2004, u"A"_qs, 0, 1, u"12345678Z"_qs, u"182"_qs, QString()),
              u"2004A00i12345678.182"_qs);
}

TEST_F(NombreInternet, SeveralDeclarationsTakeTheFirstFreeCounter) {
    clsVedIdesentacion g;
    // A count of 3 selects the counter form, so the NIF may be empty. The lambda asks again at the
    // time of the call and sees the files written until then.
    auto nombre = [&] {
        return QFileInfo(g.strNombreFicheroInternet(2004, u"A"_qs, 0, 3, QString(), u"182"_qs, dir.path()))
            .fileName();
    };
    for (const char* f : {"2004A00cE000001.182", "2004A00cE000002.182", "2004A00cE000004.182"})
        dir.write(QString::fromLatin1(f), "x");
    EXPECT_EQ(nombre(), u"2004A00cE000003.182"_qs) << "a gap is filled first";
    // One declaration is named after its NIF whether or not the file exists.
    dir.write(u"2004A00i12345678.182"_qs, "x");
    EXPECT_EQ(
        QFileInfo(g.strNombreFicheroInternet(2004, u"A"_qs, 0, 1, u"12345678Z"_qs, u"182"_qs, dir.path()))
            .fileName(),
        u"2004A00i12345678.182"_qs);
    // Every counter taken: no name at all rather than one of an existing file.
    for (int c = 1; c < 5000; ++c)
        dir.write(QStringLiteral("2004A00cE%1.182").arg(c, 6, 10, QLatin1Char('0')), "");
    // Counters 1 to 4999 are now all in use. The search ends there with an empty name and one box,
    // so a caller has to handle an empty result.
    EXPECT_EQ(g.strNombreFicheroInternet(2004, u"A"_qs, 0, 3, QString(), u"182"_qs, dir.path()), QString());
    EXPECT_EQ(cajas().size(), 1);
}

}  // namespace
