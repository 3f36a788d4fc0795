// The print programs' parameter configurations, message files and code
// lists, loaded through their own managers and checked against what the
// main program writes and what the print programs ask for.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Arranque.h"
#include "Ficheros.h"
#include "common/B_Utilidades_Comun.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "support/TestSupport.h"

using namespace datos_test;
namespace ini = common::B_Utilidades_Comun;

namespace {

// The parameter file of a run as the main program writes it, key by key.
QString ficheroParametros(const tessal_test::TempFolder& dir, const std::vector<std::pair<QString, QString>>& claves) {
    // The name is fixed, so a second call in the same folder writes into the same file. The keys
    // are added one at a time to what is already there, which is why the tests delete the file
    // before the next configuration.
    const QString f = dir.file(u"OZK0001.tmp"_qs);
    for (const auto& [clave, valor] : claves) ini::EscribirINIFichero(f, u"Parametros"_qs, clave, valor);
    return f;
}

// Asks the manager for each name and returns the answers as a map, so that a test can compare all
// parameters at once and see the differing ones in one failure.
std::map<QString, QString> leer(print_support::clsGestorParametros& g, const QStringList& nombres) {
    std::map<QString, QString> r;
    for (const QString& n : nombres) r[n] = g.strParametro(n);
    return r;
}

}  // namespace

// Writes the parameter file of a run, loads it with the configuration of the program that will
// read it, and asks for the values under that program's names. For example, FICHERODATOS is
// written and F_DATOS is asked for.
TEST(ParametrosImpresion, EachRunsFileReadsBackUnderTheNamesThePrintProgramsAsk) {
    tessal_test::TempFolder dir;
    // The data path contains a blank on purpose: it must come back whole, not cut at the blank.
    const QString datos = u"/tmp/con blancos/OZK1.tmp"_qs, errores = u"/tmp/OZK3.tmp"_qs;
    struct Caso {
        const char* que;
        QString configuracion;
        std::vector<std::pair<QString, QString>> escritas;  // in the main program's order
        std::map<QString, QString> esperadas;
    };
    // Some expected values are never written. TIPO_CARACTERES must be ANSI although no run sets
    // it, and F_INTERNET must be empty when the run has no filing file, so these come from the
    // configuration.
    const Caso casos[] = {
        {"declaration, print",
         tirsel(u"PAR_ENTRADA.TXT"_qs),
         {{u"FICHERODATOS"_qs, datos}, {u"FICHEROERRORES"_qs, errores}, {u"COPIASINTERESADO"_qs, u"2"_qs},
          {u"COPIASADMINISTRACION"_qs, u"1"_qs}, {u"IMPRESORA"_qs, u"PDF"_qs}, {u"OZK"_qs, u"S"_qs},
          {u"IDIOMA"_qs, u"E"_qs}},
         {{u"F_DATOS"_qs, datos}, {u"F_ERRORES"_qs, errores}, {u"F_INTERNET"_qs, QString()},
          {u"COP_INT"_qs, u"2"_qs}, {u"COP_ADM"_qs, u"1"_qs}, {u"IMPRESORA"_qs, u"PDF"_qs}, {u"IDIOMA"_qs, u"E"_qs},
          {u"TIPO_CARACTERES"_qs, u"ANSI"_qs}, {u"UNIDAD"_qs, QString()}, {u"OZK"_qs, u"S"_qs}}},
        {"declaration, internet",
         tirsel(u"PAR_ENTRADA.TXT"_qs),
         {{u"FICHERODATOS"_qs, datos}, {u"FICHEROERRORES"_qs, errores}, {u"FICHEROINTERNET"_qs, u"/w/2004A00iG5300000.182"_qs},
          {u"COPIASINTERESADO"_qs, u"0"_qs}, {u"COPIASADMINISTRACION"_qs, u"0"_qs}, {u"IMPRESORA"_qs, u"PDF"_qs},
          {u"OZK"_qs, u"S"_qs}, {u"IDIOMA"_qs, u"C"_qs}},
         {{u"F_INTERNET"_qs, u"/w/2004A00iG5300000.182"_qs}, {u"COP_INT"_qs, u"0"_qs}, {u"COP_ADM"_qs, u"0"_qs}}},
        {"certificates",
         certel(u"PAR_ENTRADA_DON.TXT"_qs),
         {{u"COPIASINTERESADO"_qs, u"3"_qs}, {u"IMPRESORA"_qs, u"PDF"_qs}, {u"IDIOMA"_qs, u"E"_qs},
          {u"FICHERODATOS"_qs, datos}, {u"FICHEROERRORES"_qs, errores}, {u"OZK"_qs, u"S"_qs}},
         // The administration copy is not offered by the certificate run.
         {{u"F_DATOS"_qs, datos}, {u"F_ERRORES"_qs, errores}, {u"COP_INT"_qs, u"3"_qs}, {u"COP_ADM"_qs, u"0"_qs},
          {u"IMPRESORA"_qs, u"PDF"_qs}, {u"IDIOMA"_qs, u"E"_qs}, {u"TIPO_CARACTERES"_qs, u"ANSI"_qs}}},
    };
    // A new manager for each run, loaded in a fixed order: first the configuration, which defines
    // the parameters, then the run's file with their values, and only then the validation.
    for (const Caso& c : casos) {
        plat::ScopedRecordingMessages rec;
        print_support::clsGestorParametros g;
        ASSERT_TRUE(g.booCargar_FicConfiguracion(c.configuracion)) << c.que;
        bool aceptado = false;
        ASSERT_TRUE(g.booCargar_FicParametros(ficheroParametros(dir, c.escritas), aceptado)) << c.que;
        QString error;
        EXPECT_TRUE(g.booValidarParametros(error)) << c.que << ": " << error.toStdString();
        // Only the names in esperadas are asked for, so a run can leave out parameters that it
        // does not care about, as the internet run does.
        QStringList nombres;
        for (const auto& [n, _] : c.esperadas) nombres << n;
        EXPECT_EQ(leer(g, nombres), c.esperadas) << c.que;
        EXPECT_TRUE(rec->shown.empty()) << c.que << ": " << cajas(*rec).toStdString();
        // Without this, keys of an earlier run would remain in the file. The filing path of the
        // internet run, for instance, would still be there for the certificate run, which does not
        // write that key.
        QFile::remove(dir.file(u"OZK0001.tmp"_qs));
    }
}

// The file holds nothing but the language, so both paths are missing. Validation must stop at the
// error file, while the missing data file shows up only as a value that its own check can
// recognise.
TEST(ParametrosImpresion, AMissingDataFileLeavesItToTheDataFileCheckAndAMissingErrorFileIsRefused) {
    tessal_test::TempFolder dir;
    for (const QString& configuracion : {tirsel(u"PAR_ENTRADA.TXT"_qs), certel(u"PAR_ENTRADA_DON.TXT"_qs)}) {
        plat::ScopedRecordingMessages rec;
        print_support::clsGestorParametros g;
        ASSERT_TRUE(g.booCargar_FicConfiguracion(configuracion));
        bool aceptado = false;
        // Loading must succeed even with almost every key absent; what is missing is judged by the
        // validation that follows.
        ASSERT_TRUE(g.booCargar_FicParametros(ficheroParametros(dir, {{u"IDIOMA"_qs, u"C"_qs}}), aceptado));
        QString error;
        EXPECT_FALSE(g.booValidarParametros(error));
        // The message names FICHEROERRORES, the key in the file, not F_ERRORES as the programs
        // call it. It does not mention FICHERODATOS, which is missing as well, because that
        // parameter has a value to fall back on.
        EXPECT_EQ(error.toStdString(), "Error en Fichero de Parámetros. Se espera un valor en la entrada "
                                       "'FICHEROERRORES' de la sección 'Parametros'");
        // The data-file check shows its own message for "-".
        EXPECT_EQ(g.strParametro(u"F_DATOS"_qs), u"-"_qs);
        // Every parameter can be entered by hand in the entry dialog.
        for (const auto& linea : g.colConfiguracion()) {
            const QString entrada = linea->item(print_support::campo_parametro::Entrada);
            EXPECT_TRUE(entrada == u"TXT"_qs || entrada == u"SFC"_qs || entrada == u"PRI"_qs)
                << linea->item(print_support::campo_parametro::Nombre).toStdString();
        }
        QFile::remove(dir.file(u"OZK0001.tmp"_qs));
    }
}

// The tables list the codes by type for each program. Looking up each code in both languages and
// then counting the lines of the file shows that file and table hold the same codes.
TEST(MensajesImpresion, EveryCodeThePrintProgramsNameHasItsTypeAndBothTexts) {
    struct Fichero {
        QString ruta;
        std::map<QString, QString> codigos;  // code -> type
    };
    // Turns three blank-separated lists into a map from code to type. Codes stay text, so 010
    // keeps its leading zero and differs from 10. A code given in two lists would keep the later
    // type, in the order GRV, AVI, MEN.
    auto tabla = [](const char* grv, const char* avi, const char* men) {
        std::map<QString, QString> r;
        for (const auto& [lista, tipo] : {std::pair{grv, "GRV"}, std::pair{avi, "AVI"}, std::pair{men, "MEN"}})
            for (const QString& c : QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts))
                r[c] = QString::fromLatin1(tipo);
        return r;
    };
    const Fichero ficheros[] = {
        {tirsel(u"MENSAJES.TXT"_qs),
         tabla("010 020 030 040 050 060 070 090 100 110 130 140 150 160 180 200 210 230 270 271 272 273 275 280 "
               "285 290 500 520 530 540 550 560 600 610 620 630 640 650 660 670 680 690 700 710 720 730 740 750 "
               "770 825 826 835 836 837 920 930 980 991 992 993 994 995 996 997 998 999 1000 1010 1020 1030 1040",
               "760 820 824 828 829",
               "080 220 300 301 302 303 305 306 307 308 309 310 311 312 313 314 315 780 790 800 810 827 830 840 850 860 870 "
               "880 890 900 910 940 950 960 970 990")},
        {certel(u"MENSAJES_DON.TXT"_qs),
         tabla("012 013 050 051 147 148 157 158 159 161 600 610 620 630 640 650 660 670 680 690 700 710 730 740 "
               "780 790 800 835",
               "750 760 770", "094 098 099 102 103 111 112 114 115 116 117 118 144 155 310 311 312 313 314 500 534")},
    };
    for (const Fichero& f : ficheros) {
        plat::ScopedRecordingMessages rec;
        print_support::clsGestorMensajes m;
        // The path has to be set before booCargarTabla, which takes no argument and reads the file
        // named here.
        m.setStrFicheroMensajes(f.ruta);
        ASSERT_TRUE(m.booCargarTabla()) << f.ruta.toStdString();
        for (const auto& [codigo, tipo] : f.codigos) {
            // The lookup needs the type as well as the code, so a message filed under another type
            // than the table says is not taken for a match.
            const QString cas = m.strMensaje(codigo, tipo, u"C"_qs), eus = m.strMensaje(codigo, tipo, u"E"_qs);
            EXPECT_FALSE(cas.isEmpty()) << codigo.toStdString() << " " << tipo.toStdString();
            EXPECT_FALSE(eus.isEmpty()) << codigo.toStdString() << " " << tipo.toStdString();
            // Equal texts would suggest that one language was copied into the other and never
            // translated.
            EXPECT_NE(cas, eus) << codigo.toStdString();
        }
        EXPECT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
        // Nothing more than what is named: every line is one of those codes.
        QStringList lineas;
        ASSERT_TRUE(plat::readLines(f.ruta, &lineas, plat::LineEnds::CrLf));
        // Since every code in the table was found above, an equal count leaves no room for an
        // unlisted code or a repeated line.
        EXPECT_EQ(lineas.size(), static_cast<int>(f.codigos.size())) << f.ruta.toStdString();
    }
}

// The print programs have list files of their own. They are read here as plain text and compared
// with the lists the main program loads, so that a code written by one side is found by the other.
TEST(ListasImpresion, ProvincesAndKeysAreTheMainProgramsCodesUnderEachProgramsKeys) {
    plat::ScopedRecordingMessages rec;
    Arranque a;
    ASSERT_TRUE(a.cargar());
    // A list file: key, "|", description (a further field, the Basque name, is
    // not read).
    auto lista = [](const QString& ruta) {
        std::map<QString, QString> r;
        QStringList lineas;
        EXPECT_TRUE(plat::readLines(ruta, &lineas, plat::LineEnds::CrLf)) << ruta.toStdString();
        for (const QString& l : lineas) {
            // split returns at least one element, so the key can be indexed directly. The
            // description is taken with value, which gives an empty text instead of failing when a
            // line has no second field.
            const QStringList campos = l.split(u'|');
            // emplace reports false for a key that is already there, so a duplicate code in the
            // file fails with the line that repeats it.
            EXPECT_TRUE(r.emplace(plat::trimBlanks(campos[0]), plat::trimBlanks(campos.value(1))).second) << l.toStdString();
        }
        return r;
    };
    const auto tirselProv = lista(tirsel(u"PROVINCIAS.TXT"_qs));
    const auto certelProv = lista(certel(u"PROVINCIAS_DON.TXT"_qs));
    const auto claves = lista(certel(u"CLAVES_DON.TXT"_qs));
    const auto& donantes = *a.listas->item(u"PROVINCIAS_DON"_qs);
    // The equal sizes complete the loop below: it shows that the main program's codes are in the
    // files, and the count shows that the files have nothing else.
    EXPECT_EQ(tirselProv.size(), static_cast<size_t>(donantes.count()));
    EXPECT_EQ(certelProv.size(), static_cast<size_t>(donantes.count()));
    for (const auto& e : donantes) {
        // Converting to a number removes leading zeros, and each file's form is built from it: 1
        // becomes 01 for the declaration program and stays 1 for the certificates.
        const int codigo = e.CODIGO.toInt();
        // The declaration program looks provinces up with two digits, the
        // certificate program without leading zeros.
        EXPECT_EQ(tirselProv.at(QString::number(codigo).rightJustified(2, u'0')), e.DES_CAS);
        EXPECT_EQ(certelProv.at(QString::number(codigo)), e.DES_CAS);
    }
    const auto& clavesMain = *a.listas->item(u"CLAVEDONACION"_qs);
    EXPECT_EQ(claves.size(), static_cast<size_t>(clavesMain.count()));
    // The keys are compared as they stand, without a conversion. at throws for a missing key,
    // which also fails the test.
    for (const auto& e : clavesMain) EXPECT_EQ(claves.at(e.CODIGO), e.DES_CAS);
}
