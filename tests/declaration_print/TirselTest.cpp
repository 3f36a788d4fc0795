// The print program run as a process over data files made from fixture
// instances: clean files, one case per rule of the form, and files that are
// not what the program expects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <sys/resource.h>

#include "support/SmallDisk.h"
#include "Tirsel.h"
#include "declaration_print/Principal.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "support/SinSitio.h"
#include "support/VigiaCarpeta.h"
#include "printer/PdfTools.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/clsValNIF.h"

using namespace tirsel_test;

namespace {

const QString PRE = QStringLiteral("PRESENTADOR");
const QString DECL = QStringLiteral("DECLARANTE");
const QString DON = QStringLiteral("DONANTE");

Valores& pre0(Presentacion& p) { return p.r0[PRE]; }
Valores& pre6(Presentacion& p) { return p.r6[PRE]; }
Valores& dec1(Presentacion& p, int i = 0) { return p.declaraciones[i].r1[DECL]; }
Valores& dec8(Presentacion& p, int i = 0) { return p.declaraciones[i].r8[DECL]; }
Valores& tot8(Presentacion& p, int i = 0) { return p.declaraciones[i].r8[QStringLiteral("DEC_182")]; }
Valores& don(Presentacion& p, int i = 0, int j = 0) { return p.declaraciones[i].donantes[j][DON]; }

void nifDeclarante(Presentacion& p, int i, const QString& nif) {
    dec1(p, i)[QStringLiteral("NIF")] = nif;
    dec8(p, i)[QStringLiteral("NIF_DEC_8")] = nif;
    for (Registro& r : p.declaraciones[i].donantes) r[DON][QStringLiteral("NIF_DEC")] = nif;
}

// Edits one column (1-based) of a property of the staged dictionary copy.
void cambiarDiccionario(Carpeta& c, const QString& objeto, const QString& propiedad, int columna,
                        const QString& valor) {
    c.editarPropiedad(QStringLiteral("OBJ_PRO.TXT"), objeto, propiedad, columna, valor);
}

struct Caso {
    const char* nombre;
    const char* codigo;
    const char* tipo;
    std::function<void(Presentacion&)> cambiar;
    std::function<void(Carpeta&, QStringList&)> lineas = {};
    std::function<void(Carpeta&)> definiciones = {};
};

std::ostream& operator<<(std::ostream& os, const Caso& c) { return os << c.nombre; }

QString nifEmpresa() { return nifValido(QStringLiteral("B2000009")); }
QString nifAsociacion() { return nifValido(QStringLiteral("G2000008")); }
QString nifPersona() { return nifValido(QStringLiteral("55555555")); }
QString nifExtranjero() { return nifValido(QStringLiteral("X1234567")); }
QString nifNoResidente() { return nifValido(QStringLiteral("N2000007")); }

const Caso kCasos[] = {
    // ---- Presenter ----
    {"PresenterNumberInvalid", "620", "GRV", [](Presentacion& p) { pre0(p)[u"NIF"_qs] = nifInvalido(pre0(p)[u"NIF"_qs]); }},
    {"PresenterNumberPlaceholder", "620", "GRV", [](Presentacion& p) { pre0(p)[u"NIF"_qs] = u"X0000000T"_qs; }},
    {"PresenterRecord6NumberDiffers", "660", "GRV", [](Presentacion& p) { pre6(p)[u"NIF_PRE_6"_qs] = nifEmpresa(); }},
    {"PresenterRecord6NumberInvalid", "660", "GRV",
     [](Presentacion& p) { pre6(p)[u"NIF_PRE_6"_qs] = nifInvalido(pre6(p)[u"NIF_PRE_6"_qs]); }},
    {"PresenterNameWithoutWords", "710", "GRV", [](Presentacion& p) { pre0(p)[u"NOMBRE"_qs] = u", ,"_qs; }},
    {"PresenterProvince99", "730", "GRV", [](Presentacion& p) { pre0(p)[u"PROVINCIA_COD"_qs] = u"99"_qs; }},
    {"PresenterPostcodeOfNoProvince", "720", "GRV", [](Presentacion& p) { pre0(p)[u"CP"_qs] = u"77001"_qs; }},
    {"PresenterContactOfOneWord", "740", "GRV", [](Presentacion& p) { pre6(p)[u"NOM_CONTACTO"_qs] = u"ANDER"_qs; }},
    {"PresenterOfOneDeclarant", "100", "GRV",
     [](Presentacion& p) {
         p.declaraciones.pop_back();
         cuadrar(p);
     }},
    {"PresenterRepresentativeMissing", "992", "GRV", [](Presentacion& p) { pre6(p)[u"NOM_REP"_qs] = QString(); }},
    {"PresenterRepresentativeIsTheContact", "994", "GRV",
     [](Presentacion& p) { pre6(p)[u"NOM_REP"_qs] = pre6(p)[u"NOM_CONTACTO"_qs].toLower(); }},
    {"PresenterRepresentativePositionMissing", "996", "GRV", [](Presentacion& p) { pre6(p)[u"CARGO_REP"_qs] = QString(); }},
    {"PresenterRepresentativeOfOneWord", "998", "GRV", [](Presentacion& p) { pre6(p)[u"NOM_REP"_qs] = u"KOLDO"_qs; }},
    {"PresenterSignatureBefore2004", "760", "AVI", [](Presentacion& p) { pre6(p)[u"FIRMA_ANO_6"_qs] = u"2003"_qs; }},
    {"PresenterExercise2003", "110", "GRV", [](Presentacion& p) { pre0(p)[u"EJERCICIO"_qs] = u"2003"_qs; }},
    {"PresenterMandatoryValueMissing", "610", "GRV", [](Presentacion& p) { pre0(p)[u"LETRA"_qs] = QString(); },
     {}, [](Carpeta& c) { cambiarDiccionario(c, PRE, u"LETRA"_qs, 7, u"S"_qs); }},
    {"Record6BeforeRecord0", "020", "GRV", {}, [](Carpeta&, QStringList& l) { l.swapItemsAt(0, 1); }},
    {"OnlyRecord0BeforeADeclarant", "030", "GRV", {}, [](Carpeta&, QStringList& l) { l.removeAt(1); }},
    // ---- Declarant and declaration ----
    {"DeclarantIsANaturalPerson", "600", "GRV", [](Presentacion& p) { nifDeclarante(p, 0, nifPersona()); }},
    {"DeclarantNumberInvalid", "630", "GRV",
     [](Presentacion& p) { nifDeclarante(p, 0, nifInvalido(dec1(p)[u"NIF"_qs])); }},
    {"DeclarantRecord8NumberDiffers", "670", "GRV", [](Presentacion& p) { dec8(p)[u"NIF_DEC_8"_qs] = nifAsociacion(); }},
    {"DeclarantNameWithoutWords", "710", "GRV", [](Presentacion& p) { dec8(p)[u"NOMBRE_DEC_8"_qs] = u","_qs; }},
    {"DeclarantContactOfOneWord", "740", "GRV", [](Presentacion& p) { dec1(p)[u"NOM_CONTACTO"_qs] = u"MIREN"_qs; }},
    {"DeclarantProvince99", "730", "GRV", [](Presentacion& p) { dec1(p)[u"PROVINCIA_COD"_qs] = u"99"_qs; }},
    {"DeclarantPostcodeOfNoProvince", "720", "GRV", [](Presentacion& p) { dec1(p)[u"CP"_qs] = u"77001"_qs; }},
    {"DeclarantRepresentativeMissing", "993", "GRV", [](Presentacion& p) { dec1(p)[u"NOM_REP"_qs] = QString(); }},
    {"DeclarantRepresentativeIsTheName", "995", "GRV",
     [](Presentacion& p) { dec1(p)[u"NOM_REP"_qs] = dec8(p)[u"NOMBRE_DEC_8"_qs]; }},
    {"DeclarantRepresentativePositionMissing", "997", "GRV", [](Presentacion& p) { dec1(p)[u"CARGO_REP"_qs] = QString(); }},
    {"DeclarantRepresentativeOfOneWord", "998", "GRV", [](Presentacion& p) { dec1(p)[u"NOM_REP"_qs] = u"JON"_qs; }},
    {"DeclarantSignatureDay32", "760", "AVI", [](Presentacion& p) { tot8(p)[u"FIRMA_DIA_8"_qs] = u"32"_qs; }},
    {"DeclarantExercise2003", "110", "GRV", [](Presentacion& p) { dec1(p)[u"EJERCICIO"_qs] = u"2003"_qs; }},
    {"ComplementaryMarkUnknown", "140", "GRV", [](Presentacion& p) { dec1(p)[u"COMPLEMENTARIA"_qs] = u"X"_qs; }},
    {"SubstituteMarkUnknown", "150", "GRV", [](Presentacion& p) { dec1(p)[u"SUSTITUTIVA"_qs] = u"X"_qs; }},
    {"ComplementaryAndSubstitute", "160", "GRV",
     [](Presentacion& p) {
         dec1(p)[u"COMPLEMENTARIA"_qs] = u"c"_qs;
         dec1(p)[u"SUSTITUTIVA"_qs] = u"S"_qs;
     }},
    {"DonorCountAboveLimit", "180", "GRV", [](Presentacion& p) { tot8(p)[u"TOT_DON"_qs] = u"5000001"_qs; }},
    {"DonorCountZero", "200", "GRV", [](Presentacion& p) { tot8(p)[u"TOT_DON"_qs] = u"0"_qs; }},
    {"CashTotalAboveLimit", "210", "GRV", [](Presentacion& p) { tot8(p)[u"IMP_DON_DIN"_qs] = u"100000000000001"_qs; }},
    {"DeclaredDonorsDiffer", "560", "GRV", [](Presentacion& p) { tot8(p)[u"TOT_DON"_qs] = u"3"_qs; }},
    {"DeclaredCashDiffers", "550", "GRV", [](Presentacion& p) { tot8(p)[u"IMP_DON_DIN"_qs] = u"12551"_qs; }},
    {"DeclarationAmountWiderThanItsField", "750", "GRV", {}, {},
     [](Carpeta& c) { cambiarDiccionario(c, u"DEC_182"_qs, u"IMP_DON_DIN"_qs, 9, u"4"_qs); }},
    // ---- Presentation ----
    {"DeclarantCountDiffers", "520", "GRV", [](Presentacion& p) { pre6(p)[u"TOT_DECLARANTES"_qs] = u"3"_qs; }},
    {"DonorTotalDiffers", "530", "GRV", [](Presentacion& p) { pre6(p)[u"TOT_DONANTES"_qs] = u"9"_qs; }},
    {"DeclarantTwice", "540", "GRV", [](Presentacion& p) { nifDeclarante(p, 1, dec1(p, 0)[u"NIF"_qs]); }},
    // ---- Donors ----
    {"DonorWithoutNumber", "680", "GRV", [](Presentacion& p) { don(p)[u"NIF_DON"_qs] = QString(); }},
    {"DonorWithTwoNumbers", "680", "GRV", [](Presentacion& p) { don(p)[u"NIF_REP"_qs] = nifPersona(); }},
    {"RepresentativePlaceholder", "1000", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = QString();
         don(p)[u"NIF_REP"_qs] = u"X0000000T"_qs;
     }},
    {"PlaceholderOutsideProvince99", "999", "GRV", [](Presentacion& p) { don(p)[u"NIF_DON"_qs] = u"X0000000T"_qs; }},
    {"DonorNumberInvalid", "640", "GRV", [](Presentacion& p) { don(p)[u"NIF_DON"_qs] = nifInvalido(nifPersona()); }},
    {"RepresentativeNumberInvalid", "650", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = QString();
         don(p)[u"NIF_REP"_qs] = nifInvalido(nifPersona());
     }},
    {"RepresentativeNonResident", "1030", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = QString();
         don(p)[u"NIF_REP"_qs] = nifNoResidente();
     }},
    {"DonorNameOfTwoWords", "700", "GRV", [](Presentacion& p) { don(p)[u"NOMBRE"_qs] = u"ANA GARCIA"_qs; }},
    {"ForeignDonorNameOfOneWord", "690", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = nifExtranjero();
         don(p)[u"NOMBRE"_qs] = u"ANA"_qs;
     }},
    {"DonorNameWithoutWords", "710", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = nifEmpresa();
         don(p)[u"NATURALEZA"_qs] = u"J"_qs;
         don(p)[u"NOMBRE"_qs] = u","_qs;
     }},
    {"DonorProvinceUnknown", "730", "GRV", [](Presentacion& p) { don(p)[u"COD_PRO"_qs] = u"77"_qs; }},
    {"KeyOtherThanAOrB", "1020", "GRV", [](Presentacion& p) { don(p)[u"CLAVE"_qs] = u"C"_qs; }},
    {"InKindMarkUnknown", "275", "GRV", [](Presentacion& p) { don(p)[u"DON_ESP"_qs] = u"Y"_qs; }},
    {"CashDonationOfZero", "1010", "GRV",
     [](Presentacion& p) {
         don(p)[u"DON_DIN"_qs] = u"0"_qs;
         cuadrar(p);
     }},
    {"NatureUnknown", "270", "GRV", [](Presentacion& p) { don(p)[u"NATURALEZA"_qs] = u"Z"_qs; }},
    {"NaturalPersonNotF", "271", "GRV", [](Presentacion& p) { don(p)[u"NATURALEZA"_qs] = u"J"_qs; }},
    {"CompanyNotJ", "272", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = nifEmpresa();
         don(p)[u"NATURALEZA"_qs] = u"E"_qs;
     }},
    {"AssociationNotE", "273", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = nifAsociacion();
         don(p)[u"NATURALEZA"_qs] = u"J"_qs;
     }},
    {"PlaceholderNotF", "1040", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = u"X0000000T"_qs;
         don(p)[u"COD_PRO"_qs] = u"99"_qs;
         don(p)[u"NATURALEZA"_qs] = u"J"_qs;
     }},
    {"RevocationMarkUnknown", "280", "GRV", [](Presentacion& p) { don(p)[u"REVOCACION"_qs] = u"Y"_qs; }},
    {"RevocationExerciseWithoutMark", "285", "GRV", [](Presentacion& p) { don(p)[u"EJERCICIO_REV"_qs] = u"2003"_qs; }},
    {"RevocationWithoutEarlierExercise", "290", "GRV",
     [](Presentacion& p) {
         don(p)[u"REVOCACION"_qs] = u"X"_qs;
         cuadrar(p);
     }},
    {"DonorExercise2003", "110", "GRV", [](Presentacion& p) { don(p)[u"EJERCICIO"_qs] = u"2003"_qs; }},
    {"DonorOfAnotherDeclarant", "130", "GRV", [](Presentacion& p) { don(p)[u"NIF_DEC"_qs] = nifAsociacion(); }},
    {"DeclarantAsItsOwnDonor", "230", "GRV",
     [](Presentacion& p) {
         don(p)[u"NIF_DON"_qs] = dec1(p)[u"NIF"_qs];
         don(p)[u"NATURALEZA"_qs] = u"E"_qs;
     }},
    {"DonorAmountWiderThanItsField", "750", "GRV", {}, {},
     [](Carpeta& c) { cambiarDiccionario(c, DON, u"DON_DIN"_qs, 9, u"4"_qs); }},
    // ---- Order of the records ----
    {"Record8BeforeAnyDeclaration", "040", "GRV", {}, [](Carpeta&, QStringList& l) { l.move(3, 2); }},
    {"SecondRecord8", "040", "GRV", {}, [](Carpeta&, QStringList& l) { l.insert(4, l[3]); }},
    {"DonorBeforeRecord8", "050", "GRV", {}, [](Carpeta&, QStringList& l) { l.move(4, 3); }},
    {"DeclarationWithoutDonors", "060", "GRV", {}, [](Carpeta&, QStringList& l) { l.remove(4, 2); }},
    {"LastDeclarationWithoutDonors", "060", "GRV", {}, [](Carpeta&, QStringList& l) { l.removeLast(); }},
    {"SeveralDeclarationsWithoutPresenter", "980", "GRV", [](Presentacion& p) { p.conPresentador = false; }},
    {"PresenterWithoutDeclarations", "991", "GRV", [](Presentacion& p) { p.declaraciones.clear(); }},
    {"LineOfTheWrongLength", "010", "GRV", {}, [](Carpeta&, QStringList& l) { l[5].chop(1); }},
    {"UnknownRecordType", "010", "GRV", {}, [](Carpeta&, QStringList& l) { l[5][0] = QLatin1Char('5'); }},
    {"TruncatedFile", "010", "GRV", {}, [](Carpeta&, QStringList& l) { l.last() = l.last().left(120); }},
};

class Reglas : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(Reglas, EachRuleReportsItsCode) {
    const Caso& caso = GetParam();
    Carpeta carpeta;
    if (caso.definiciones) caso.definiciones(carpeta);
    Presentacion p = colectiva();
    if (caso.cambiar) caso.cambiar(p);
    QStringList lineas = carpeta.lineas(p);
    for (const QString& l : lineas) ASSERT_FALSE(l.isEmpty()) << "a fixture record could not be built";
    if (caso.lineas) caso.lineas(carpeta, lineas);
    const Ejecucion e = ejecutar(carpeta, carpeta.escribirParametros(carpeta.escribirDatos(lineas)));
    ASSERT_TRUE(e.hayErrores) << e.registro.toStdString();
    const QString codigo = QString::fromLatin1(caso.codigo);
    bool hallado = false;
    for (const LineaError& l : e.errores)
        if (l.codigo == codigo && l.tipo == QLatin1String(caso.tipo)) hallado = true;
    EXPECT_TRUE(hallado) << e.codigos().join(u' ').toStdString() << "\n" << e.registro.toStdString();
    EXPECT_EQ(e.errores.front().codigo, u"780"_qs);
    if (QLatin1String(caso.tipo) == QLatin1String("GRV")) {
        // A grave finding leaves no output: the run ends with "800".
        EXPECT_EQ(e.errores.back().codigo, u"800"_qs);
        EXPECT_NE(e.estado, 0);
    } else {
        EXPECT_TRUE(e.graves().isEmpty()) << e.codigos().join(u' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tirsel, Reglas, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// ---- Whole runs ----

namespace {

QStringList ficherosTemporales(Carpeta& c) {
    return QDir(c.ruta(QStringLiteral("tmp"))).entryList({QStringLiteral("OZ*")}, QDir::Files);
}

}  // namespace

TEST(TirselRun, CleanDeclarationsLeaveNoGraveLine) {
    for (bool colectivaSiNo : {true, false}) {
        SCOPED_TRACE(colectivaSiNo ? "collective" : "individual");
        Carpeta c;
        const QString datos = c.escribirDatos(c.lineas(colectivaSiNo ? colectiva() : individual()));
        const QString parametros = c.escribirParametros(datos);
        const Ejecucion e = ejecutar(c, parametros);
        ASSERT_TRUE(e.hayErrores) << e.registro.toStdString();
        EXPECT_TRUE(e.graves().isEmpty()) << e.codigos().join(u' ').toStdString();
        ASSERT_GE(e.errores.size(), 2u);
        EXPECT_EQ(e.errores.front().codigo, u"780"_qs);
        EXPECT_TRUE(e.errores.front().descripcion.endsWith(datos)) << e.errores.front().descripcion.toStdString();
        EXPECT_EQ(e.errores.back().codigo, u"790"_qs);
        EXPECT_EQ(e.estado, 0);
        // Trace copies beside the program; no temporary file left behind.
        EXPECT_EQ(tessal_test::readAll(c.ruta(u"OZKPAR.TXT"_qs)), tessal_test::readAll(parametros));
        EXPECT_EQ(tessal_test::readAll(c.ruta(u"OZKDAT.TXT"_qs)), tessal_test::readAll(datos));
        EXPECT_EQ(tessal_test::readAll(c.ruta(u"OZKERR.TXT"_qs)), tessal_test::readAll(c.ruta(u"ERRORES.TXT"_qs)));
        EXPECT_TRUE(ficherosTemporales(c).isEmpty()) << ficherosTemporales(c).join(u' ').toStdString();
    }
}

// A run keeps no file per declaration in the temporary folder, whatever it
// makes: as many files stand there at once for twelve declarations as for
// two, and none is left after. Counted by the kernel's own report of every
// file made and removed there, so that a file that lived a moment counts.
TEST(TirselRun, TheTemporaryFolderHoldsNoFilePerDeclaration) {
    auto presentacion = [](int declaraciones) {
        Presentacion p = colectiva();
        p.declaraciones.resize(1);
        while (int(p.declaraciones.size()) < declaraciones) {
            const int i = int(p.declaraciones.size());
            const QString nif = nifValido(QStringLiteral("G3%1").arg(i, 6, 10, QLatin1Char('0')));
            p.declaraciones.push_back(declaracion(nif, QStringLiteral("DEC%1").arg(i, 6, 10, QLatin1Char('0')),
                                                  {donante(nif, nifValido(QStringLiteral("66666666")), 500),
                                                   donante(nif, nifValido(QStringLiteral("77777777")), 700)}));
        }
        cuadrar(p);
        return p;
    };
    const struct {
        const char* salida;
        bool internet;
        const char* administracion;  // copies, each with its barcode pages
    } casos[] = {{"diskette", false, "0"}, {"internet", true, "0"}, {"paper and diskette", false, "1"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.salida);
        int maximo[2] = {};
        for (const int n : {2, 12}) {
            Carpeta c;
            QMap<QString, QString> otros{{u"COPIASADMINISTRACION"_qs, QString::fromLatin1(k.administracion)},
                                         {u"COPIASINTERESADO"_qs, u"0"_qs}};
            if (k.internet) otros[u"FICHEROINTERNET"_qs] = c.ruta(u"PRESENTACION.182"_qs);
            const QString parametros = c.escribirParametros(c.escribirDatos(c.lineas(presentacion(n))), otros);
            tessal_test::VigiaCarpeta vigia(c.ruta(u"tmp"_qs));
            if (!vigia.vigilando()) GTEST_SKIP() << "the kernel gives no watch on a folder here";
            const Ejecucion e = ejecutar(c, parametros);
            ASSERT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString() << e.registro.toStdString();
            ASSERT_EQ(k.internet ? 0 : 1, volumenes(c).isEmpty() ? 0 : 1);
            const tessal_test::VigiaCarpeta::Cuenta cuenta = vigia.cuenta();
            ASSERT_TRUE(cuenta.completa);
            EXPECT_GE(cuenta.hechos, 1);
            EXPECT_TRUE(cuenta.quedan.isEmpty()) << cuenta.quedan.join(u' ').toStdString();
            maximo[n == 12] = cuenta.maximo;
        }
        EXPECT_EQ(maximo[1], maximo[0]) << "files at once for two declarations: " << maximo[0];
    }
}

TEST(TirselRun, BlankLinesAnywhereAreSkipped) {
    Carpeta c;
    QStringList l = c.lineas(colectiva());
    l.insert(3, QString());
    l.insert(0, QStringLiteral("   "));
    l << QString() << QString();
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(l)));
    EXPECT_TRUE(e.graves().isEmpty()) << e.codigos().join(u' ').toStdString();
}

TEST(TirselRun, FindingNamesItsDeclarationReferenceAndNumber) {
    Carpeta c;
    Presentacion p = colectiva();
    const QString nif = p.declaraciones[1].donantes[0][u"DONANTE"_qs][u"NIF_DON"_qs];
    p.declaraciones[1].donantes[0][u"DONANTE"_qs][u"NIF_DON"_qs] = nif.left(8) + QLatin1Char('?');
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p))));
    ASSERT_EQ(e.graves(), QStringList{u"640"_qs});
    const LineaError* hallazgo = nullptr;
    for (const LineaError& l : e.errores)
        if (l.codigo == u"640"_qs) hallazgo = &l;
    ASSERT_NE(hallazgo, nullptr);
    EXPECT_EQ(hallazgo->correlativo, 2);
    EXPECT_EQ(hallazgo->referencia, u"DEC000002"_qs);
    EXPECT_TRUE(hallazgo->descripcion.endsWith(u" = "_qs + nif.left(8) + QLatin1Char('?')))
        << hallazgo->descripcion.toStdString();
    // The reading stopped at that donor: the run ends without outputs.
    EXPECT_EQ(e.errores.back().codigo, u"800"_qs);
}

TEST(TirselRun, ProblemsBeforeTheReadingWriteNoErrorFile) {
    struct Caso {
        const char* nombre;
        std::function<QString(Carpeta&)> argumento;
        const char* caja;
    };
    const Caso casos[] = {
        {"missing parameter file", [](Carpeta& c) { return c.ruta(u"NO_EXISTE.INI"_qs); }, "Fichero INI"},
        {"entry dialog nobody can answer", [](Carpeta&) { return QString(); }, "Cargar Parámetros"},
        {"data file missing",
         [](Carpeta& c) { return c.escribirParametros(c.ruta(u"NO_EXISTE.TXT"_qs)); }, "NO_EXISTE.TXT)"},
        {"data file named -", [](Carpeta& c) { return c.escribirParametros(u"-"_qs); },
         "Orveldia 182 (2004) V.1.0: "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Carpeta c;
        // An error file of an earlier run does not survive a run that got to its data file.
        QFile viejo(c.ruta(u"ERRORES.TXT"_qs));
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("antiguo\r\n");
        viejo.close();
        const Ejecucion e = ejecutar(c, caso.argumento(c));
        EXPECT_NE(e.estado, 0);
        EXPECT_TRUE(e.registro.contains(QString::fromUtf8(caso.caja))) << e.registro.toStdString();
        if (QLatin1String(caso.nombre).startsWith(QLatin1String("data"))) {
            EXPECT_FALSE(e.hayErrores);
        }
        EXPECT_FALSE(QFile::exists(c.ruta(u"OZKDAT.TXT"_qs)));
    }
}

// An error file whose folder does not exist, or a folder in the error
// file's place: the run cannot keep its findings, so it stops before it
// prints or files anything (an earlier diskette file stays), tells why in
// the run's language in the box of a failed write, and fails.
TEST(TirselRun, AnErrorFileThatCannotBeWrittenStopsTheRunBeforeAnyOutput) {
    for (const bool carpeta : {false, true}) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(carpeta ? "a folder in its place, " : "no folder, ") + idioma);
            Carpeta c;
            const QString errores = c.ruta(carpeta ? u"ERRORES.TXT"_qs : u"NO_HAY/ERRORES.TXT"_qs);
            if (carpeta) {
                ASSERT_TRUE(QDir().mkpath(errores));
            }
            const QString anterior = c.ruta(u"A/DO2004"_qs);
            {
                QFile f(anterior);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("anterior");
            }
            const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(colectiva())),
                                                                 {{u"FICHEROERRORES"_qs, errores},
                                                                  {u"IDIOMA"_qs, QString::fromLatin1(idioma)}}));
            EXPECT_NE(e.estado, 0);
            const QString caja =
                tessal_test::cajaFicheroErroresInutil(*idioma, errores, carpeta, c.ruta(u"NO_HAY"_qs));
            EXPECT_EQ(e.registro.count(u"Grabar Error"_qs), 1) << e.registro.toStdString();
            EXPECT_TRUE(e.registro.contains(caja)) << e.registro.toStdString();
            EXPECT_FALSE(QFileInfo(errores).isFile());
            EXPECT_TRUE(documentos(c).isEmpty());
            EXPECT_EQ(volumenes(c), QStringList{anterior});
            EXPECT_EQ(tessal_test::readAll(anterior), QByteArray("anterior"));
            EXPECT_FALSE(QFile::exists(c.ruta(u"OZKDAT.TXT"_qs)));
        }
    }
}

namespace {

// The description of the first finding of that code, read back from its
// lines of 80 (where a line ends, the blank there is lost).
QString descripcionSinBlancos(const Ejecucion& e, const QString& codigo) {
    for (const LineaError& l : e.errores)
        if (l.codigo == codigo) return QString(l.descripcion).remove(u' ');
    return QString();
}

QString sinBlancos(QString t) {
    return t.remove(u' ');
}

}  // namespace

// A line one character short is told by its length and its format's, in
// the run's language.
TEST(TirselRun, ALineOfTheWrongLengthIsToldInTheRunsLanguage) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Carpeta c;
        QStringList lineas = c.lineas(colectiva());
        const QString formato = c.formatos().strFormato(lineas[5]);
        ASSERT_FALSE(formato.isEmpty());
        const qsizetype largo = lineas[5].size();
        lineas[5].chop(1);
        const Ejecucion e = ejecutar(
            c, c.escribirParametros(c.escribirDatos(lineas), {{u"IDIOMA"_qs, QString::fromLatin1(idioma)}}));
        const QString esperado = (*idioma == 'C' ? u"Formato incorrecto en un registro del fichero de datos: "
                                                   u"La longitud del registro (%1) no es la del formato '%2' (%3)."_qs
                                                 : u"Datu-fitxategiko erregistro batek formatu okerra du: "
                                                   u"Erregistroaren luzera (%1) ez da '%2' formatuarena (%3)."_qs)
                                     .arg(largo - 1)
                                     .arg(formato)
                                     .arg(largo);
        EXPECT_EQ(descripcionSinBlancos(e, u"010"_qs), sinBlancos(esperado)) << e.codigos().join(u' ').toStdString();
    }
}

// An internet file whose folder cannot take it: the error file gives the
// archive's reason after its finding, as the box does, in the run's language.
TEST(TirselRun, AnInternetFileThatCannotBeWrittenSaysWhyInTheErrorFile) {
    using tessal_test::SmallDisk;
    const struct {
        const char* como;
        const char* idioma;
        std::optional<SmallDisk::State> disco;  // none: a folder that does not exist
        const char* motivo;                     // %1: the folder, %2: the file
    } casos[] = {
        {"missing folder", "C", std::nullopt, "No existe la carpeta '%1'."},
        {"missing folder", "E", std::nullopt, "Ez da aurkitu '%1' karpeta."},
        {"full disk", "C", SmallDisk::State::Full, "No queda sitio en el disco para escribir '%2'."},
        {"full disk", "E", SmallDisk::State::Full, "Ez dago lekurik diskoan '%2' idazteko."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.como) + ", " + caso.idioma);
        std::optional<SmallDisk> disco;
        if (caso.disco) {
            disco.emplace(*caso.disco);
            if (!disco->ready()) {
                std::printf("%s: no disk of its own can be made here; the case is left out\n", caso.como);
                continue;
            }
        }
        Carpeta c;
        const QString carpeta = disco ? disco->path() : c.ruta(u"NO_HAY"_qs);
        const QString archivo = carpeta + u"/PRESENTACION.182"_qs;
        const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(colectiva())),
                                                             {{u"FICHEROINTERNET"_qs, archivo},
                                                              {u"IDIOMA"_qs, QString::fromLatin1(caso.idioma)}}));
        EXPECT_EQ(e.graves(), QStringList{u"930"_qs}) << e.registro.toStdString();
        const QString hallazgo = *caso.idioma == 'C' ? u"No se ha podido crear el fichero de internet: "_qs
                                                     : u"Ezin izan da Interneteko fitxategia sortu: "_qs;
        const QString motivo = QString::fromUtf8(caso.motivo).replace(u"%1"_qs, carpeta).replace(u"%2"_qs, archivo);
        EXPECT_EQ(descripcionSinBlancos(e, u"930"_qs), sinBlancos(hallazgo + motivo));
        EXPECT_TRUE(e.registro.contains(motivo)) << e.registro.toStdString();
        EXPECT_NE(e.estado, 0);
        EXPECT_FALSE(QFile::exists(archivo));
    }
}

// Without windows nobody chose: no destination is no cancelled run.
TEST(TirselRun, NoDriveAcceptedIsAWarningAndNoOutput) {
    Carpeta c;
    const Ejecucion e =
        ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(colectiva())), {{u"UNIDAD"_qs, QString()}}));
    EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"820"_qs}));
    EXPECT_EQ(e.errores.back().tipo, u"AVI"_qs);
    EXPECT_EQ(e.estado, 1);
    EXPECT_TRUE(documentos(c).isEmpty());
}

// A user who stops the run in its progress window, or declines its
// destination (Cancel in its dialog, No to replacing the folder's diskette
// file), has cancelled it: it ends with the status the main program takes
// for that, its error file saying so, and writes nothing.
TEST(TirselRun, ARunItsUserCancelledEndsAsCancelled) {
    enum Como { Progreso, Dialogo, Sustituir };
    const struct {
        const char* como;
        Como accion;
        QString codigo;
    } casos[] = {{"Cancel in the progress window", Progreso, u"810"_qs},
                 {"Cancel in the destination dialog", Dialogo, u"820"_qs},
                 {"No to replacing the diskette file", Sustituir, u"820"_qs}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.como);
        Carpeta c;
        const QString anterior = c.ruta(u"A/DO2004"_qs);
        if (k.accion == Sustituir) {
            QFile f(anterior);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        const QString parametros = c.escribirParametros(
            c.escribirDatos(c.lineas(colectiva())),
            {{u"COPIASADMINISTRACION"_qs, u"0"_qs},
             {u"COPIASINTERESADO"_qs, u"0"_qs},
             {u"UNIDAD"_qs, k.accion == Dialogo ? QString() : c.ruta(u"A"_qs)}});
        plat::paths::setProgramFolder(c.ruta());
        plat::ScopedRecordingMessages cajas;
        // Yes to the progress window's "are you sure", which it can ask
        // between two declarations; No to replacing.
        cajas->scriptAnswer(k.accion == Progreso ? plat::mb::Yes : plat::mb::No);
        QTimer pulsar;
        bool pulsado = false;
        QObject::connect(&pulsar, &QTimer::timeout, [&] {
            QWidget* w = k.accion == Progreso ? nullptr : QApplication::activeModalWidget();
            if (k.accion == Progreso)
                for (QWidget* v : QApplication::topLevelWidgets())
                    if (v->isVisible() && v->findChild<QPushButton*>(u"cmdCancelar"_qs)) w = v;
            if (QPushButton* b = w && !pulsado ? w->findChild<QPushButton*>(u"cmdCancelar"_qs) : nullptr) {
                pulsado = true;
                b->click();
            }
        });
        if (k.accion != Sustituir) pulsar.start(0);
        const int estado = declaration_print::Principal::Main(parametros);
        pulsar.stop();
        plat::paths::setProgramFolder(QString());
        EXPECT_EQ(estado, declaration_print::Principal::kCancelada);
        QStringList codigos;
        for (const LineaError& l : leerErrores(c, c.ruta(u"ERRORES.TXT"_qs))) codigos << l.codigo;
        EXPECT_EQ(codigos, (QStringList{u"780"_qs, k.codigo}));
        // Only the question asked, when there was one.
        EXPECT_EQ(cajas->shown.size(), k.accion == Dialogo ? 0u : 1u);
        EXPECT_EQ(volumenes(c), k.accion == Sustituir ? QStringList{anterior} : QStringList{});
        if (k.accion == Sustituir) {
            EXPECT_EQ(tessal_test::readAll(anterior), QByteArray("anterior"));
        }
        EXPECT_TRUE(documentos(c).isEmpty());
    }
}

// A temporary folder that is missing, or is a file, takes none of the run's
// work files: the one box and the error file name it and say why, in the
// run's language; nothing is filed.
TEST(TirselRun, AnUnusableTemporaryFolderIsNamedInTheRunsLanguage) {
    const struct {
        const char* idioma;
        bool fichero;
        const char* caja;
        const char* linea;
    } casos[] = {
        {"C", false, "No se ha podido crear un fichero temporal: No existe la carpeta '%1'.",
         "No se ha podido escribir en la carpeta temporal: No se puede crear la carpeta: %1"},
        {"E", false, "Ezin izan da aldi baterako fitxategirik sortu: Ez da aurkitu '%1' karpeta.",
         "Ezin izan da aldi baterako karpetan idatzi: Ezin da karpeta sortu: %1"},
        {"C", true, "No se ha podido crear un fichero temporal: '%1' es un fichero, no una carpeta.",
         "No se ha podido escribir en la carpeta temporal: No se puede crear la carpeta: %1"},
        {"E", true, "Ezin izan da aldi baterako fitxategirik sortu: '%1' fitxategi bat da, ez karpeta bat.",
         "Ezin izan da aldi baterako karpetan idatzi: Ezin da karpeta sortu: %1"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.idioma) + (k.fichero ? ", a file" : ", missing"));
        Carpeta c;
        const QString parametros =
            c.escribirParametros(c.escribirDatos(c.lineas(colectiva())), {{u"IDIOMA"_qs, QString::fromLatin1(k.idioma)}});
        const QString tmp = c.ruta(u"tmp"_qs);
        ASSERT_TRUE(QDir(tmp).removeRecursively());
        if (k.fichero) {
            QFile f(tmp);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const Ejecucion e = ejecutar(c, parametros);
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"826"_qs, u"800"_qs})) << e.registro.toStdString();
        EXPECT_EQ(descripcionSinBlancos(e, u"826"_qs), sinBlancos(QString::fromUtf8(k.linea).arg(tmp)));
        // One box, the one that names the folder; the log's lines of boxes begin with their time.
        const QString caja = QString::fromUtf8(k.caja).arg(tmp);
        EXPECT_EQ(e.registro.count(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT"_qs,
                                                      QRegularExpression::MultilineOption)),
                  1)
            << e.registro.toStdString();
        EXPECT_TRUE(e.registro.contains(u": "_qs + caja)) << e.registro.toStdString();
        EXPECT_FALSE(e.registro.contains(u"''"_qs)) << e.registro.toStdString();
        EXPECT_EQ(e.estado, 1);
        EXPECT_TRUE(volumenes(c).isEmpty());
        EXPECT_TRUE(documentos(c).isEmpty());
    }
}

// A drive that was given but cannot take the diskette file is no missing
// choice: the error file says why, as a grave finding, and nothing is filed.
TEST(TirselRun, ADisketteFileThatCannotBeWrittenIsGraveWithItsReason) {
    using tessal_test::SmallDisk;
    const struct {
        const char* como;
        SmallDisk::State estado;
        QString motivo;
    } casos[] = {
        {"full", SmallDisk::State::Full, u"El disco de destino está lleno: "_qs},
        {"read-only", SmallDisk::State::ReadOnly,
         u"No se puede escribir en el destino: es de solo lectura o no hay permiso: "_qs},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        SmallDisk disco(caso.estado);
        // Each case on its own: a full disk needs a mount, a read-only one none.
        if (!disco.ready()) {
            std::printf("%s: no such folder can be made here; the case is left out\n", caso.como);
            continue;
        }
        Carpeta c;
        const Ejecucion e = ejecutar(
            c, c.escribirParametros(c.escribirDatos(c.lineas(colectiva())), {{u"UNIDAD"_qs, disco.path()}}));
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"825"_qs, u"800"_qs})) << e.registro.toStdString();
        ASSERT_GE(e.errores.size(), 2u);
        EXPECT_EQ(e.errores[1].tipo, u"GRV"_qs);
        // Read back from its lines of 80, the description loses the blank where one line ends.
        auto sinBlancos = [](QString t) { return t.remove(u' '); };
        EXPECT_EQ(sinBlancos(e.errores[1].descripcion),
                  sinBlancos(u"No se ha podido escribir el fichero del disquete: "_qs + caso.motivo + disco.path()));
        EXPECT_NE(e.estado, 0);
        EXPECT_TRUE(documentos(c).isEmpty());
        EXPECT_FALSE(QDir(disco.path()).entryList({u"DO2004*"_qs}, QDir::Files).size());
    }
}

// A set of volumes whose second volume cannot be written is no set: its
// volumes waited under temporary names and go with them, the error file
// gives the reason; what the run did not write stays where it was.
TEST(TirselRun, AnIncompleteDisketteSetIsTakenAwayAndTold) {
    Carpeta medida;
    const int registro1 = medida.linea(individual().declaraciones[0].r1).size();
    const int linea = medida.linea(individual().declaraciones[0].donantes[0]).size();
    // A first volume whole, and a second of half a volume.
    const int donantes = (1400000 - registro1) / linea * 3 / 2;
    Presentacion p = individual();
    p.declaraciones[0].donantes.assign(donantes, p.declaraciones[0].donantes[0]);
    cuadrar(p.declaraciones[0]);
    const struct {
        const char* como;
        bool pequeno;  // a disk that holds one volume, else a folder in the second volume's way
        QString obstaculo;  // that folder
        QString motivo;
    } casos[] = {
        {"a disk that holds one volume", true, QString(), u"El disco de destino está lleno: "_qs},
        {"a folder in the way of the second", false, u"DO2004.002.~tmp"_qs, u"No se encuentra la ruta de destino: "_qs},
        // Found only once the documents are printed and the first volume
        // has taken its place: the earlier volume is given back all the same.
        {"a folder in the second volume's place", false, u"DO2004.002"_qs, u"No se encuentra la ruta de destino: "_qs},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.como);
        Carpeta c;
        const QString destino = c.ruta(u"A"_qs);
        std::unique_ptr<tessal_test::DiscoPequeno> disco;
        if (k.pequeno) {
            disco = std::make_unique<tessal_test::DiscoPequeno>(destino, "1800k");
            if (!disco->montado()) {
                std::printf("no tmpfs can be mounted here\n");
                continue;
            }
        } else {
            ASSERT_TRUE(QDir().mkpath(destino + u'/' + k.obstaculo));
        }
        // A volume of an earlier run that this one does not reach.
        const QString ajeno = destino + u"/DO2004.003"_qs;
        {
            QFile f(ajeno);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p))));
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"825"_qs, u"800"_qs})) << e.registro.toStdString();
        EXPECT_EQ(descripcionSinBlancos(e, u"825"_qs),
                  sinBlancos(u"No se ha podido escribir el fichero del disquete: "_qs + k.motivo + destino));
        EXPECT_NE(e.estado, 0);
        EXPECT_EQ(QDir(destino).entryList({u"DO2004*"_qs}, QDir::Files | QDir::Hidden), QStringList{u"DO2004.003"_qs});
        EXPECT_EQ(tessal_test::readAll(ajeno), QByteArray("anterior"));
        EXPECT_EQ(documentos(c).isEmpty(), k.obstaculo != u"DO2004.002"_qs);
    }
}

// A run without windows has nobody to ask whether the diskette file of an
// earlier filing in its folder may go: it replaces the whole old set, and
// only its files, and says so in its error file. A second declarant's file
// replaces the first's the same way.
TEST(TirselRun, ADisketteFileAlreadyInTheFolderIsReplacedAndTold) {
    Carpeta c;
    const QString destino = c.ruta(u"A"_qs);
    // The volumes of an earlier, bigger filing, and a file of the user's.
    const QStringList anteriores = {u"DO2004.001"_qs, u"DO2004.002"_qs, u"DO2004.003"_qs};
    for (const QString& n : anteriores + QStringList{u"Léame.txt"_qs}) {
        QFile f(destino + u'/' + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    const struct {
        const char* como;
        Presentacion p;
        QString sustituidos;
    } casos[] = {
        {"an earlier filing's volumes", colectiva(), anteriores.join(u", "_qs)},
        {"the first declarant's file", individual(), u"DO2004"_qs},
    };
    QByteArray primero;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.como);
        const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(k.p)), {{u"COPIASADMINISTRACION"_qs, u"0"_qs}}));
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"829"_qs, u"790"_qs})) << e.registro.toStdString();
        ASSERT_EQ(e.errores.size(), 3u);
        EXPECT_EQ(e.errores[1].tipo, u"AVI"_qs);
        EXPECT_EQ(descripcionSinBlancos(e, u"829"_qs),
                  sinBlancos(u"Se ha sustituido el fichero del disquete que ya contenía la carpeta: "_qs + k.sustituidos +
                             u" ("_qs + destino + u")"_qs));
        EXPECT_EQ(e.estado, 0);
        ASSERT_EQ(volumenes(c), QStringList{destino + u"/DO2004"_qs});
        EXPECT_NE(tessal_test::readAll(destino + u"/DO2004"_qs), primero);
        primero = tessal_test::readAll(destino + u"/DO2004"_qs);
        EXPECT_EQ(tessal_test::readAll(destino + u"/Léame.txt"_qs), QByteArray("anterior"));
    }
}

// The temporary folder fills while the run keeps its checked records, of
// which the diskette volumes are cut: that is no missing drive. The error
// file names the cause and the temporary folder, and the run closes with
// "800".
TEST(TirselRun, ATemporaryFolderThatFillsWhileTheRecordsAreKeptSaysSo) {
    Presentacion p = colectiva();
    for (Declaracion& d : p.declaraciones) {
        d.donantes.assign(60, d.donantes[0]);
        cuadrar(d);
    }
    cuadrar(p);
    // A run with room measures the diskette file: the records kept are all
    // of it but the presenter's record.
    Carpeta medida;
    ASSERT_EQ(ejecutar(medida, medida.escribirParametros(medida.escribirDatos(medida.lineas(p)))).estado, 0);
    const qint64 compuesto = QFileInfo(medida.ruta(u"A/DO2004"_qs)).size();
    auto paginas = [](qint64 n) { return (n + 4095) / 4096 * 4096; };
    for (const auto forma : {tessal_test::SinSitio::DiscoPequeno, tessal_test::SinSitio::EscrituraLimitada}) {
        SCOPED_TRACE(tessal_test::nombre(forma));
        Carpeta c;
        const QString tmp = c.ruta(u"tmp"_qs);
        const QString parametros = c.escribirParametros(c.escribirDatos(c.lineas(p)));
        Ejecucion e;
        if (forma == tessal_test::SinSitio::DiscoPequeno) {
            // Room for half the records.
            tessal_test::DiscoPequeno disco(tmp, QByteArray::number(paginas(compuesto / 2) / 1024).append('k').constData());
            if (!disco.montado()) {
                std::printf("no tmpfs can be mounted here; only the refused write is tried\n");
                continue;
            }
            e = ejecutar(c, parametros);
        } else {
            tessal_test::LimiteEscritura limite(compuesto / 2);
            e = ejecutar(c, parametros);
        }
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"826"_qs, u"800"_qs})) << e.registro.toStdString();
        EXPECT_EQ(descripcionSinBlancos(e, u"826"_qs),
                  sinBlancos(u"No se ha podido escribir en la carpeta temporal: No queda espacio libre en la carpeta: "_qs +
                             tmp));
        EXPECT_EQ(e.graves(), QStringList{u"826"_qs});
        EXPECT_NE(e.estado, 0);
        EXPECT_TRUE(volumenes(c).isEmpty());
        EXPECT_TRUE(documentos(c).isEmpty());
    }
}

namespace {

// While the object lives, every program a test starts has the library
// preloaded, told what to fail by the variable.
class Precarga {
  public:
    Precarga(const char* p_biblioteca, const char* p_variable, const QString& p_valor) : m_variable(p_variable) {
        for (const char* v : {"LD_PRELOAD", m_variable, "ASAN_OPTIONS"}) m_antes.push_back(qgetenv(v));
        qputenv("LD_PRELOAD", p_biblioteca);
        qputenv(m_variable, QFile::encodeName(p_valor));
        // Under the sanitizers the preloaded library comes before their runtime.
        qputenv("ASAN_OPTIONS", m_antes[2] + (m_antes[2].isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    }
    ~Precarga() {
        int i = 0;
        for (const char* v : {"LD_PRELOAD", m_variable, "ASAN_OPTIONS"}) {
            if (m_antes[i].isEmpty())
                qunsetenv(v);
            else
                qputenv(v, m_antes[i]);
            ++i;
        }
    }
    Precarga(const Precarga&) = delete;
    Precarga& operator=(const Precarga&) = delete;

  private:
    const char* m_variable;
    std::vector<QByteArray> m_antes;
};

// Forcing to the disk the file or folder whose path ends with `fin` fails.
struct SincronizacionFallida : Precarga {
    explicit SincronizacionFallida(const QString& fin)
        : Precarga(TESSAL_SINCRONIZACION_FALLIDA, "TESSAL_FALLA_SYNC", fin) {}
};

// Writing to a file whose name begins with `inicio` fails for want of room.
struct EscrituraFallida : Precarga {
    explicit EscrituraFallida(const QString& inicio)
        : Precarga(TESSAL_ESCRITURA_FALLIDA, "TESSAL_FALLA_ESCRITURA", inicio) {}
};

}  // namespace

// The trace copy of each declaration's barcode source goes to the disk at
// the disk's pace and is forced there once, at the end of the paper run:
// when the disk cannot keep the copy, or its folder's entry of it, the run
// fails and its error file says why. The copies were printed all the same.
TEST(TirselRun, ABarcodeTraceCopyTheDiskCannotKeepFailsTheRun) {
    const Presentacion p = colectiva();
    for (const bool carpeta : {false, true}) {
        SCOPED_TRACE(carpeta ? "its folder" : "the copy");
        Carpeta c;
        const QString parametros =
            c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"COPIASINTERESADO"_qs, u"0"_qs}});
        Ejecucion e;
        {
            SincronizacionFallida falla(carpeta ? QDir(c.ruta()).canonicalPath() : u"/OZKPDF.TXT"_qs);
            e = ejecutar(c, parametros);
        }
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"837"_qs, u"800"_qs})) << e.registro.toStdString();
        EXPECT_EQ(descripcionSinBlancos(e, u"837"_qs),
                  sinBlancos(u"No se ha podido grabar en el disco la copia del fichero del código de barras "
                             "(OZKPDF.TXT): Error al escribir en la carpeta: "_qs +
                             c.ruta()));
        EXPECT_EQ(e.graves(), QStringList{u"837"_qs});
        EXPECT_NE(e.estado, 0);
        EXPECT_EQ(documentos(c).size(), 2);
        EXPECT_TRUE(QFile::exists(c.ruta(u"OZKPDF.TXT"_qs)));
    }
    // With a disk that keeps it, the same run ends well and leaves no
    // temporary copy beside it.
    Carpeta c;
    const Ejecucion e =
        ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"COPIASINTERESADO"_qs, u"0"_qs}}));
    EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"790"_qs})) << e.registro.toStdString();
    EXPECT_EQ(QDir(c.ruta()).entryList({u"OZKPDF*"_qs}, QDir::Files), QStringList{u"OZKPDF.TXT"_qs});
}

// The files of a folder, by name, with their bytes.
std::map<QString, QByteArray> contenido(const QString& carpeta) {
    std::map<QString, QByteArray> f;
    for (const QFileInfo& i : QDir(carpeta).entryInfoList(QDir::Files)) f[i.fileName()] = tessal_test::readAll(i.filePath());
    return f;
}

// A run that fails after its diskette step leaves the diskette folder as it
// found it: an earlier filing's file, whole or in volumes, stands as it was
// and nothing of the new set is left there under any name, whether the
// documents, the copy count or the error file failed.
TEST(TirselRun, ARunThatFailsAfterItsDisketteLeavesTheEarlierSetAsItWas) {
    const struct {
        const char* como;
        std::function<std::optional<Ejecucion>(Carpeta&)> ejecutarConFallo;
        QStringList codigos;  // empty: no error file
    } causas[] = {
        {"a documents folder that fills",
         [](Carpeta& c) -> std::optional<Ejecucion> {
             const QString parametros = c.escribirParametros(c.escribirDatos(c.lineas(colectiva())));
             std::optional<Ejecucion> e;
             tessal_test::sinSitio<Ejecucion>(
                 tessal_test::SinSitio::EscrituraLimitada, c.ruta(u"PDF"_qs), [&] { return ejecutar(c, parametros); },
                 [&](const Ejecucion& r) { e = r; });
             return e;
         },
         {u"780"_qs, u"835"_qs, u"800"_qs}},
        {"a copy count beyond any count",
         [](Carpeta& c) -> std::optional<Ejecucion> {
             return ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(colectiva())),
                                                     {{u"COPIASINTERESADO"_qs, u"99999999999"_qs}}));
         },
         {u"780"_qs, u"800"_qs}},
        {"an error file the disk cannot take at the end",
         [](Carpeta& c) -> std::optional<Ejecucion> {
             const QString parametros = c.escribirParametros(c.escribirDatos(c.lineas(colectiva())));
             EscrituraFallida falla(u"ERRORES.TXT"_qs);
             return ejecutar(c, parametros);
         },
         {}},
    };
    const QStringList anteriores[] = {{u"DO2004"_qs}, {u"DO2004.001"_qs, u"DO2004.002"_qs, u"DO2004.003"_qs}};
    const auto todo = [](const QString& carpeta) {
        std::map<QString, QByteArray> f;
        for (const QFileInfo& i : QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            f[i.fileName()] = i.isFile() ? tessal_test::readAll(i.filePath()) : QByteArray("<no es un fichero>");
        return f;
    };
    for (const auto& causa : causas) {
        for (const QStringList& anterior : anteriores) {
            SCOPED_TRACE(QStringLiteral("%1, %2 before").arg(QLatin1String(causa.como)).arg(anterior.size()).toStdString());
            Carpeta c;
            const QString destino = c.ruta(u"A"_qs);
            for (const QString& n : anterior + QStringList{u"Léame.txt"_qs}) {
                QFile f(destino + u'/' + n);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("de la presentación anterior: " + n.toUtf8());
            }
            const auto antes = todo(destino);
            const std::optional<Ejecucion> e = causa.ejecutarConFallo(c);
            if (!e) {
                std::printf("%s: cannot be made here; the case is left out\n", causa.como);
                continue;
            }
            EXPECT_NE(e->estado, 0) << e->registro.toStdString();
            EXPECT_EQ(e->hayErrores, !causa.codigos.isEmpty()) << e->registro.toStdString();
            if (e->hayErrores) {
                EXPECT_EQ(e->codigos(), causa.codigos) << e->registro.toStdString();
            } else {
                EXPECT_TRUE(e->registro.contains(u"Grabar Error"_qs)) << e->registro.toStdString();
            }
            EXPECT_TRUE(todo(destino) == antes) << QDir(destino).entryList(QDir::AllEntries | QDir::Hidden).join(u' ').toStdString();
        }
    }
}

// A records file that takes no more lines while the run reads says why in
// the run's language, in the box as in the error file.
TEST(TirselRun, ARecordsFileTheTemporaryFolderCannotTakeSaysWhyInTheRunsLanguage) {
    Presentacion p = colectiva();
    // More than the 64 KB the run buffers, so that a line's write fails.
    for (Declaracion& d : p.declaraciones) {
        d.donantes.assign(200, d.donantes[0]);
        cuadrar(d);
    }
    cuadrar(p);
    const struct {
        const char* idioma;
        const char* causa;
        const char* linea;
    } casos[] = {{"C", "No queda sitio en el disco para escribir '", "No se ha podido escribir en la carpeta temporal"},
                 {"E", "Ez dago lekurik diskoan '", "Ezin izan da aldi baterako karpetan idatzi"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.idioma);
        Carpeta c;
        const QString parametros =
            c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"IDIOMA"_qs, QString::fromLatin1(k.idioma)}});
        Ejecucion e;
        {
            EscrituraFallida falla(u"OZD"_qs);
            e = ejecutar(c, parametros);
        }
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"826"_qs, u"800"_qs})) << e.registro.toStdString();
        EXPECT_TRUE(e.registro.contains(QString::fromUtf8(k.causa) + c.ruta(u"tmp"_qs))) << e.registro.toStdString();
        EXPECT_FALSE(e.registro.contains(u"No se puede escribir en el fichero"_qs)) << e.registro.toStdString();
        EXPECT_TRUE(descripcionSinBlancos(e, u"826"_qs).startsWith(sinBlancos(QString::fromUtf8(k.linea))))
            << descripcionSinBlancos(e, u"826"_qs).toStdString();
        EXPECT_TRUE(volumenes(c).isEmpty());
    }
}

// What a run puts aside in the temporary folder while it reads (each
// declaration's declarant, then the counted barcode blocks) is on the disk
// before anything is filed: a folder that cannot keep it is told with its
// cause and the run files nothing, on paper, diskette or internet.
TEST(TirselRun, WhatTheDeclarationsPutAsideTheTemporaryFolderCannotKeepFilesNothing) {
    const struct {
        const char* salida;
        bool internet;
        const char* administracion;
    } casos[] = {{"paper and diskette", false, "1"}, {"diskette", false, "0"}, {"internet", true, "0"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.salida);
        Carpeta c;
        QMap<QString, QString> otros{{u"COPIASADMINISTRACION"_qs, QString::fromLatin1(k.administracion)},
                                     {u"COPIASINTERESADO"_qs, u"0"_qs}};
        if (k.internet) otros[u"FICHEROINTERNET"_qs] = c.ruta(u"PRESENTACION.182"_qs);
        const QString parametros = c.escribirParametros(c.escribirDatos(c.lineas(colectiva())), otros);
        Ejecucion e;
        {
            EscrituraFallida falla(u"OZA"_qs);
            e = ejecutar(c, parametros);
        }
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"826"_qs, u"800"_qs})) << e.registro.toStdString();
        EXPECT_EQ(descripcionSinBlancos(e, u"826"_qs),
                  sinBlancos(u"No se ha podido escribir en la carpeta temporal: No queda espacio libre en la carpeta: "_qs +
                             c.ruta(u"tmp"_qs)));
        EXPECT_NE(e.estado, 0);
        EXPECT_TRUE(volumenes(c).isEmpty());
        EXPECT_TRUE(documentos(c).isEmpty());
        EXPECT_FALSE(QFile::exists(c.ruta(u"PRESENTACION.182"_qs)));
    }
}

// A declaration whose barcode needs more than the eight blocks of the
// administration copy makes the filing fail before anything is written: the
// error file says so for that declaration and names the routes that work,
// and the diskette folder and the documents' folder stay as they were. The
// same data without the administration copy is filed.
TEST(TirselRun, ADeclarationWhoseBarcodeDoesNotFitAPrintedCopyWritesNothing) {
    Presentacion p = colectiva();
    // Donors that differ from each other compress little.
    Declaracion& d = p.declaraciones[1];
    const QString nif = dec1(p, 1)[u"NIF"_qs];
    d.donantes.clear();
    for (int i = 0; i < 3500; ++i)
        d.donantes.push_back(donante(nif, nifValido(QString::number(10000000 + i * 7919)), 1000 + i * 37));
    cuadrar(d);
    cuadrar(p);
    Carpeta c;
    // An earlier filing's diskette file and document stay untouched.
    const QString disco = c.ruta(u"A"_qs);
    tessal_test::TempFolder otra;
    QFile::copy(otra.write(u"DO2004"_qs, "de una presentación anterior\r\n"), disco + u"/DO2004"_qs);
    QFile::copy(otra.write(u"Documento_0001.pdf"_qs, "%PDF-1.4 anterior"), c.ruta(u"PDF/Documento_0001.pdf"_qs));
    const auto antesDisco = contenido(disco), antesPdf = contenido(c.ruta(u"PDF"_qs));
    ASSERT_EQ(antesPdf.size(), 1u);
    const QString datos = c.escribirDatos(c.lineas(p));
    const Ejecucion e = ejecutar(c, c.escribirParametros(datos));
    EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"836"_qs, u"800"_qs})) << e.registro.toStdString();
    ASSERT_EQ(e.errores.size(), 3u);
    EXPECT_EQ(e.errores[1].tipo, u"GRV"_qs);
    EXPECT_EQ(e.errores[1].correlativo, 2);
    EXPECT_EQ(e.errores[1].referencia, u"DEC000002"_qs);
    EXPECT_EQ(QString(e.errores[1].descripcion).remove(u' '),
              sinBlancos(u"El código de barras de la declaración no cabe en los ocho bloques del ejemplar para la "
                         u"Administración: preséntela con el fichero de internet, o en disquete sin el ejemplar para "
                         u"la Administración"_qs));
    EXPECT_NE(e.estado, 0);
    EXPECT_TRUE(contenido(disco) == antesDisco);
    EXPECT_TRUE(contenido(c.ruta(u"PDF"_qs)) == antesPdf);

    QFile::remove(disco + u"/DO2004"_qs);
    const Ejecucion sinCopia = ejecutar(c, c.escribirParametros(datos, {{u"COPIASADMINISTRACION"_qs, u"0"_qs}}));
    EXPECT_EQ(sinCopia.codigos(), (QStringList{u"780"_qs, u"790"_qs})) << sinCopia.registro.toStdString();
    EXPECT_EQ(sinCopia.estado, 0);
    EXPECT_EQ(volumenes(c).size(), 1);
    // The party copy, after the earlier document.
    EXPECT_EQ(documentos(c).size(), 2);
}

TEST(TirselRun, EmptyDataFileAndBadInternetNameAreGrave) {
    {
        Carpeta c;
        const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos({})));
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"770"_qs, u"800"_qs}));
    }
    for (const char* nombre : {"A.18", "DATOS.TXT"}) {
        Carpeta c;
        const QString datos = c.escribirDatos(c.lineas(colectiva()));
        const Ejecucion e =
            ejecutar(c, c.escribirParametros(datos, {{u"FICHEROINTERNET"_qs, c.ruta(QString::fromLatin1(nombre))}}));
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"500"_qs, u"800"_qs})) << nombre;
    }
}

TEST(TirselRun, PresenterRepresentativeMayShareThePresentersName) {
    // The representative must differ from the presenter's contact, not from its name.
    Carpeta c;
    Presentacion p = colectiva();
    pre6(p)[u"NOM_REP"_qs] = pre0(p)[u"NOMBRE"_qs];
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p))));
    EXPECT_TRUE(e.graves().isEmpty()) << e.codigos().join(u' ').toStdString();
}

TEST(TirselRun, AmountLimitFollowsTheWidthOfItsDefinition) {
    // The first declaration's cash total is 125,50, the second's 0,75; only
    // the width that the definition gives the amount changes.
    struct Caso {
        const char* num;
        bool excede;     // a "750" finding
        bool definicion; // refused as a faulty definition, in a box
    };
    for (const Caso& caso : {Caso{"2", true, false}, Caso{"5", false, false}, Caso{"16", false, false},
                             Caso{"17", false, true}, Caso{"1", false, true}}) {
        SCOPED_TRACE(caso.num);
        Carpeta c;
        cambiarDiccionario(c, u"DEC_182"_qs, u"IMP_DON_DIN"_qs, 9, QString::fromLatin1(caso.num));
        Presentacion p = colectiva();
        ASSERT_EQ(tot8(p)[u"IMP_DON_DIN"_qs], u"12550"_qs);
        const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p))));
        ASSERT_TRUE(e.hayErrores) << e.registro.toStdString();
        EXPECT_EQ(e.contiene(u"750"_qs), caso.excede) << e.codigos().join(u' ').toStdString();
        const bool caja = e.registro.contains(u"Validar Topes Importes"_qs) &&
                          e.registro.contains(u"da al importe %1 cifras"_qs.arg(QString::fromLatin1(caso.num)));
        EXPECT_EQ(caja, caso.definicion) << e.registro.toStdString();
        // Either fault leaves no outputs.
        EXPECT_EQ(e.estado == 0, !caso.excede && !caso.definicion) << e.codigos().join(u' ').toStdString();
    }
}

TEST(TirselRun, ALineWithoutEndIsReadInBoundedMemory) {
    // A file that is not a data file at all (here megabytes without a line
    // end after the records) ends the run like any faulty line, without
    // holding that line whole: the run takes no more memory than over the
    // same bytes cut into lines of the longest the program reads. Measured
    // against that run rather than a clean one, so that what the allocator
    // keeps of the memory freed on the way (a sanitizer's quarantine) counts
    // in both. AddressSanitizer's quarantine is also switched off for these
    // runs: a full one hides a line held whole under what it keeps.
    struct SinCuarentena {
        const QByteArray antes = qgetenv("ASAN_OPTIONS");
        SinCuarentena() { qputenv("ASAN_OPTIONS", antes + (antes.isEmpty() ? "" : ":") + "quarantine_size_mb=0"); }
        ~SinCuarentena() { antes.isNull() ? qunsetenv("ASAN_OPTIONS") : qputenv("ASAN_OPTIONS", antes); }
    } sinCuarentena;
    auto mayorHijo = [] {
        rusage uso{};
        EXPECT_EQ(getrusage(RUSAGE_CHILDREN, &uso), 0);
        return static_cast<qint64>(uso.ru_maxrss) * 1024;  // KiB, largest child so far
    };
    constexpr qint64 kCola = 16LL * 1024 * 1024;
    constexpr qint64 kPieza = 32767;
    Carpeta c;
    const QStringList registros = c.lineas(colectiva());
    ASSERT_EQ(ejecutar(c, c.escribirParametros(c.escribirDatos(registros))).estado, 0);
    const QByteArray nada(kPieza, '\0');
    auto conCola = [&](bool finales) {
        const QString datos = c.escribirDatos(registros);
        QFile f(datos);
        EXPECT_TRUE(f.open(QIODevice::Append));
        for (qint64 escrito = 0; escrito < kCola; escrito += kPieza) {
            f.write(nada.constData(), qMin(kPieza, kCola - escrito));
            if (finales) f.write("\r\n");
        }
        return datos;
    };
    const Ejecucion enLineas = ejecutar(c, c.escribirParametros(conCola(true)));
    ASSERT_TRUE(enLineas.hayErrores) << enLineas.registro.toStdString();
    const qint64 base = mayorHijo();
    const Ejecucion e = ejecutar(c, c.escribirParametros(conCola(false)));
    ASSERT_TRUE(e.hayErrores) << e.registro.toStdString();
    EXPECT_EQ(e.errores.front().codigo, u"780"_qs);
    EXPECT_EQ(e.codigos(), enLineas.codigos());
    EXPECT_LT(mayorHijo(), base + kCola / 2) << "largest run over the tail in lines: " << base;
}


// The printer cannot write: the run ends with the reason and the folder, in
// the run's language (in the error file and in the box of the page that
// could not start), then "800" and a failing status, not with "790".
TEST(TirselRun, OutputsThatCannotBePrintedAreNoSuccessAndSayWhy) {
    const struct {
        const char* como;
        const char* idioma;
        bool soloLectura;  // else a file where the folder should be
        QString motivo;
    } casos[] = {
        {"a file in the folder's place", "C", false, u"No se puede crear la carpeta: "_qs},
        {"a file in the folder's place, in Basque", "E", false, u"Ezin da karpeta sortu: "_qs},
        {"a read-only folder", "C", true,
         u"No se puede escribir en la carpeta: es de solo lectura o no hay permiso: "_qs},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.como);
        Carpeta c;
        const QString pdf = c.ruta(u"PDF"_qs);
        std::unique_ptr<tessal_test::SmallDisk> soloLectura;
        if (k.soloLectura) {
            soloLectura = std::make_unique<tessal_test::SmallDisk>(tessal_test::SmallDisk::State::ReadOnly, pdf);
            if (!soloLectura->ready()) {
                std::printf("no read-only folder can be made here\n");
                continue;
            }
        } else {
            ASSERT_TRUE(QDir(pdf).removeRecursively());
            QFile bloqueo(pdf);
            ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
        }
        const Ejecucion e = ejecutar(
            c, c.escribirParametros(c.escribirDatos(c.lineas(colectiva())), {{u"IDIOMA"_qs, QString::fromLatin1(k.idioma)}}));
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"835"_qs, u"800"_qs})) << e.registro.toStdString();
        const QString documento = QLatin1String(k.idioma) == QLatin1String("E")
                                      ? u"Ezin izan da dokumentua inprimatu: "_qs
                                      : u"No se ha podido imprimir el documento: "_qs;
        EXPECT_EQ(descripcionSinBlancos(e, u"835"_qs), sinBlancos(documento + k.motivo + pdf));
        EXPECT_EQ(e.graves(), QStringList{u"835"_qs});
        EXPECT_NE(e.estado, 0);
        EXPECT_FALSE(e.registro.contains(u"Printer error"_qs)) << e.registro.toStdString();
        EXPECT_TRUE(e.registro.contains(documento + k.motivo + pdf)) << e.registro.toStdString();
    }
}

// Outputs the disk cannot hold end the run with the reason, "800" and a
// failing status, and leave no document, whole or cut, where the printer
// writes.
TEST(TirselRun, OutputsTheDiskCannotHoldAreNoSuccessAndLeaveNoDocument) {
    for (const auto forma : {tessal_test::SinSitio::DiscoPequeno, tessal_test::SinSitio::EscrituraLimitada}) {
        SCOPED_TRACE(tessal_test::nombre(forma));
        Carpeta c;
        const QString parametros = c.escribirParametros(c.escribirDatos(c.lineas(colectiva())));
        const bool hecho = tessal_test::sinSitio<Ejecucion>(
            forma, c.ruta(u"PDF"_qs), [&] { return ejecutar(c, parametros); },
            [&](const Ejecucion& e) {
                ASSERT_TRUE(e.hayErrores) << e.registro.toStdString();
                EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"835"_qs, u"800"_qs})) << e.registro.toStdString();
                EXPECT_EQ(descripcionSinBlancos(e, u"835"_qs),
                          sinBlancos(u"No se ha podido imprimir el documento: No queda espacio libre en la carpeta: "_qs +
                                     c.ruta(u"PDF"_qs)));
                EXPECT_NE(e.estado, 0);
                EXPECT_EQ(QDir(c.ruta(u"PDF"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList());
            });
        if (!hecho) std::printf("no tmpfs can be mounted here; only the refused write is tried\n");
    }
}

TEST(TirselRun, AFileOfBlankLinesOnlyHoldsNothingToFile) {
    // Like an empty file: nothing is written, and the run ends as grave
    // (it used to go on to outputs of no declaration and crash).
    for (const bool internet : {false, true}) {
        SCOPED_TRACE(internet ? "internet" : "paper");
        Carpeta c;
        QMap<QString, QString> otros;
        if (internet) otros[u"FICHEROINTERNET"_qs] = c.ruta(u"PRESENTACION.182"_qs);
        const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos({u"   "_qs, QString()}), otros));
        ASSERT_TRUE(e.hayErrores) << e.estado << e.registro.toStdString();
        EXPECT_EQ(e.codigos(), (QStringList{u"780"_qs, u"770"_qs, u"800"_qs}));
        EXPECT_EQ(e.estado, 1);
        EXPECT_TRUE(documentos(c).isEmpty());
        EXPECT_TRUE(volumenes(c).isEmpty());
        EXPECT_FALSE(QFile::exists(c.ruta(u"PRESENTACION.182"_qs)));
    }
}

// A copy count beyond what a count holds says which count and why, in the
// run's language, in the box of the outputs (a count that is no number never
// gets there: the parameter check refuses it first).
TEST(TirselRun, ACopyCountThatIsNoCountSaysWhy) {
    const struct {
        const char* copias;
        const char* idioma;
        const char* caja;
    } casos[] = {
        {"40000", "C", "El número de copias '40000' está fuera de los límites (de -32768 a 32767)."},
        {"40000", "E", "'40000' kopia kopurua mugetatik kanpo dago (-32768tik 32767ra)."},
        {"-40000", "C", "El número de copias '-40000' está fuera de los límites (de -32768 a 32767)."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.copias) + ", " + caso.idioma);
        Carpeta c;
        const Ejecucion e =
            ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(colectiva())),
                                             {{u"COPIASINTERESADO"_qs, QString::fromLatin1(caso.copias)},
                                              {u"IDIOMA"_qs, QString::fromLatin1(caso.idioma)}}));
        EXPECT_TRUE(e.registro.contains(u"Obtener Salidas: "_qs + QString::fromUtf8(caso.caja)))
            << e.registro.toStdString();
        EXPECT_NE(e.estado, 0) << e.registro.toStdString();
    }
}

