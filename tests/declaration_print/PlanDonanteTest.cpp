// Donor records read by position (the run's plan) against the same records
// loaded by name: one case per donor rule, a clean file and definitions the
// plan refuses, each run in this process both ways over the same file, with
// the same seal. The error file, the boxes shown, the exit and the diskette
// volumes must be the same.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <functional>

#include "Tirsel.h"
#include "declaration_print/PlanDonante.h"
#include "declaration_print/clsMain.h"
#include "declaration_print/clsPresentacion.h"
#include "declaration_print/clsReferencia.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "print_support/clsGestorProgreso.h"

using namespace tirsel_test;

namespace {

const QString DON = QStringLiteral("DONANTE");

struct Salida {
    bool salidas = false;
    bool plan = false;
    QByteArray errores;  // without the line of the run's start time
    QStringList cajas;
    QList<QByteArray> volumenes;
};

Salida correr(Carpeta& c, const QString& parametros, bool porPosicion) {
    QDir(c.ruta(QStringLiteral("A"))).removeRecursively();
    QDir().mkpath(c.ruta(QStringLiteral("A")));
    QFile::remove(c.ruta(QStringLiteral("ERRORES.TXT")));
    plat::paths::setProgramFolder(c.ruta());
    Salida s;
    plat::ScopedRecordingMessages cajas;
    {
        print_support::clsGestorProgreso progreso;
        declaration_print::clsMain m(parametros, &progreso);
        m.referencia().setGenerador([] { return 0.25; });
        m.referencia().setReloj([] { return QDateTime(QDate(2005, 1, 20), QTime(10, 30, 0)); });
        m.presentacion().booDonantesPorPosicion = porPosicion;
        m.booRealizarDeclaraciones();
        s.salidas = m.booSalidasObtenidas();
        s.plan = m.presentacion().planDonante() != nullptr;
    }
    plat::paths::setProgramFolder(QString());
    for (const auto& b : cajas->shown) s.cajas << b.title + QLatin1Char('|') + b.text;
    QFile f(c.ruta(QStringLiteral("ERRORES.TXT")));
    if (f.open(QIODevice::ReadOnly)) {
        f.readLine();
        s.errores = f.readAll();
    }
    for (const QString& v : volumenes(c)) {
        QFile d(v);
        d.open(QIODevice::ReadOnly);
        s.volumenes << d.readAll();
    }
    return s;
}

struct Caso {
    const char* nombre;
    const char* codigo;  // the finding the case must raise; null: none
    std::function<void(Valores&)> donante;
    std::function<void(Carpeta&)> definiciones = {};
    bool plan = true;  // whether the definitions allow the plan
    bool cuadrar = true;
};

std::ostream& operator<<(std::ostream& os, const Caso& c) { return os << c.nombre; }

void diccionario(Carpeta& c, const char* propiedad, int columna, const char* valor) {
    c.editarPropiedad(QStringLiteral("OBJ_PRO.TXT"), DON, QString::fromLatin1(propiedad), columna,
                      QString::fromLatin1(valor));
}

const Caso kCasos[] = {
    {"Clean", nullptr, {}},
    {"NumberInvalid", "640", [](Valores& d) { d[u"NIF_DON"_qs] = nifInvalido(d[u"NIF_DON"_qs]); }},
    {"BothNumbers", "680", [](Valores& d) { d[u"NIF_REP"_qs] = nifValido(u"66666666"_qs); }},
    {"RepresentativeNumberInvalid", "650",
     [](Valores& d) {
         d[u"NIF_DON"_qs] = QString();
         d[u"NIF_REP"_qs] = nifInvalido(nifValido(u"66666666"_qs));
     }},
    {"PlaceholderOutsideProvince99", "999", [](Valores& d) { d[u"NIF_DON"_qs] = u"X0000000T"_qs; }},
    {"NameOfTwoWords", "700", [](Valores& d) { d[u"NOMBRE"_qs] = u"GARCIA ANA"_qs; }},
    {"NameMissing", "610", [](Valores& d) { d[u"NOMBRE"_qs] = QString(); }},
    {"ProvinceUnknown", "730", [](Valores& d) { d[u"COD_PRO"_qs] = u"77"_qs; }},
    {"KeyNotAOrB", "1020", [](Valores& d) { d[u"CLAVE"_qs] = u"C"_qs; }},
    {"InKindMarkNotX", "275", [](Valores& d) { d[u"DON_ESP"_qs] = u"Y"_qs; }},
    {"AmountZero", "1010", [](Valores& d) { d[u"DON_DIN"_qs] = u"0"_qs; }},
    {"NatureUnknown", "270", [](Valores& d) { d[u"NATURALEZA"_qs] = u"Q"_qs; }},
    {"NatureOfACompany", "272",
     [](Valores& d) {
         d[u"NIF_DON"_qs] = nifValido(u"B2000009"_qs);
         d[u"NATURALEZA"_qs] = u"F"_qs;
     }},
    {"RevocationMarkNotX", "280", [](Valores& d) { d[u"REVOCACION"_qs] = u"Z"_qs; }},
    {"RevocationYearWithoutMark", "285", [](Valores& d) { d[u"EJERCICIO_REV"_qs] = u"2003"_qs; }},
    {"RevocationOfThisYear", "290",
     [](Valores& d) {
         d[u"REVOCACION"_qs] = u"X"_qs;
         d[u"EJERCICIO_REV"_qs] = u"2004"_qs;
     }},
    {"OtherExercise", "110", [](Valores& d) { d[u"EJERCICIO"_qs] = u"2003"_qs; }},
    {"OtherDeclarant", "130", [](Valores& d) { d[u"NIF_DEC"_qs] = nifValido(u"G2000990"_qs); }},
    {"DonorIsTheDeclarant", "230", [](Valores& d) { d[u"NIF_DON"_qs] = d[u"NIF_DEC"_qs]; }},
    {"TotalsDisagree", "550", [](Valores& d) { d[u"DON_DIN"_qs] = u"10001"_qs; }, {}, true, false},
    {"AmountOverItsWidth", "750", {}, [](Carpeta& c) { diccionario(c, "DON_DIN", 9, "3"); }},
    // One digit narrower than its field: only the widest amounts pass it.
    {"WidestAmountOverANarrowerWidth", "750", [](Valores& d) { d[u"DON_DIN"_qs] = u"9999999999999"_qs; },
     [](Carpeta& c) { diccionario(c, "DON_DIN", 9, "12"); }},
    {"AmountWithinANarrowerWidth", nullptr, [](Valores& d) { d[u"DON_DIN"_qs] = u"999999999999"_qs; },
     [](Carpeta& c) { diccionario(c, "DON_DIN", 9, "12"); }},
    // A width the amount check refuses in a box per record: no plan.
    {"AmountWidthRefused", "800", {}, [](Carpeta& c) { diccionario(c, "DON_DIN", 9, "17"); }, false},
    {"NameNotObligatory", "710",
     [](Valores& d) {
         d[u"NIF_DON"_qs] = nifValido(u"B2000009"_qs);
         d[u"NATURALEZA"_qs] = u"J"_qs;
         d[u"NOMBRE"_qs] = QString();
     },
     [](Carpeta& c) { diccionario(c, "NOMBRE", 7, "N"); }},
};

class PorPosicion : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(PorPosicion, GivesWhatTheLoadByNameGives) {
    const Caso& caso = GetParam();
    Carpeta c;
    if (caso.definiciones) caso.definiciones(c);
    Presentacion p = colectiva();
    if (caso.donante) caso.donante(p.declaraciones[0].donantes[1][DON]);
    if (caso.cuadrar) cuadrar(p);
    const QStringList lineas = c.lineas(p);
    for (const QString& l : lineas) ASSERT_FALSE(l.isEmpty()) << "a fixture record could not be built";
    const QString parametros = c.escribirParametros(
        c.escribirDatos(lineas),
        {{QStringLiteral("COPIASADMINISTRACION"), QStringLiteral("0")}, {QStringLiteral("COPIASINTERESADO"), QStringLiteral("0")}});
    const Salida nombre = correr(c, parametros, false);
    const Salida posicion = correr(c, parametros, true);
    EXPECT_FALSE(nombre.plan);
    EXPECT_EQ(posicion.plan, caso.plan);
    ASSERT_FALSE(nombre.errores.isEmpty());
    EXPECT_EQ(posicion.errores, nombre.errores);
    EXPECT_EQ(posicion.cajas, nombre.cajas);
    EXPECT_EQ(posicion.salidas, nombre.salidas);
    EXPECT_EQ(posicion.volumenes, nombre.volumenes);
    const QByteArray codigo = QByteArray(" ") + (caso.codigo ? caso.codigo : "790") + " ";
    EXPECT_TRUE(nombre.errores.contains(codigo)) << nombre.errores.toStdString();
    EXPECT_EQ(nombre.salidas, caso.codigo == nullptr) << nombre.errores.toStdString();
    // A check that fails in a box is no finding of the file.
    EXPECT_EQ(!nombre.cajas.isEmpty(), !caso.plan) << nombre.cajas.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tirsel, PorPosicion, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });
