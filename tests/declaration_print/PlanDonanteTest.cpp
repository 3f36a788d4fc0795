// Donor records read on their bytes by the run's plan against the same
// records loaded by name from their text: one case per donor rule, a clean
// file, lines that fail their field table's check and definitions the plan
// refuses, and odd bytes at every position of a record in both code pages;
// each run in this process both ways over the same file, with the same
// seal. The error file, the boxes shown, the exit and the diskette volumes
// must be the same.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <functional>
#include <tuple>
#include <vector>

#include "Tirsel.h"
#include "declaration_print/PlanDonante.h"
#include "declaration_print/clsMain.h"
#include "declaration_print/clsPresentacion.h"
#include "declaration_print/clsReferencia.h"
#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "print_support/clsGestorProgreso.h"
#include "recordformat/PlanFormato.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace tirsel_test;

namespace {

const QString DON = QStringLiteral("DONANTE");

struct Salida {
    bool salidas = false;
    bool plan = false;
    int64_t lineasPlan = 0;  // donor lines the plan read on their bytes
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
        if (s.plan) s.lineasPlan = m.presentacion().planDonante()->lngLineas();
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
    // Raw text written over the donor's line, past what its values build.
    std::function<void(Carpeta&, QString&)> linea = {};
    bool porBytes = true;  // whether the plan reads the lines on their bytes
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
    // Lines the field table's check finds fault in are read as text, both ways.
    {"NumericFieldWithALetter", "010", {}, {}, true, true,
     [](Carpeta& c, QString& l) { c.ponerCampo(l, u"COD_PRO"_qs, u"2O"_qs); }},
    {"LineOneShort", "010", {}, {}, true, true, [](Carpeta&, QString& l) { l.chop(1); }},
    // Blanks around a text are not part of its value, nor of the number
    // that findings name.
    {"NumberRightAligned", "110", [](Valores& d) { d[u"EJERCICIO"_qs] = u"2003"_qs; }, {}, true, true,
     [](Carpeta& c, QString& l) { c.ponerCampo(l, u"NIF_DON"_qs, u" 2222222J"_qs); }},
    // A field of a kind the table lacks: its check says so in a box.
    {"FieldOfAnUnknownKind", nullptr, {},
     [](Carpeta& c) { c.editarPropiedad(u"F_ENT.TXT"_qs, u"2"_qs, u"CLAVE"_qs, 4, u"ABC"_qs); }, true, true, {},
     false},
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
    QStringList lineas = c.lineas(p);
    for (const QString& l : lineas) ASSERT_FALSE(l.isEmpty()) << "a fixture record could not be built";
    // The presenter's two records and the declarant's two come before it.
    if (caso.linea) caso.linea(c, lineas[5]);
    const QString parametros = c.escribirParametros(
        c.escribirDatos(lineas),
        {{QStringLiteral("COPIASADMINISTRACION"), QStringLiteral("0")}, {QStringLiteral("COPIASINTERESADO"), QStringLiteral("0")}});
    const Salida nombre = correr(c, parametros, false);
    const Salida posicion = correr(c, parametros, true);
    EXPECT_FALSE(nombre.plan);
    EXPECT_EQ(posicion.plan, caso.plan);
    EXPECT_EQ(posicion.lineasPlan > 0, caso.plan && caso.porBytes);
    ASSERT_FALSE(nombre.errores.isEmpty());
    EXPECT_EQ(posicion.errores, nombre.errores);
    EXPECT_EQ(posicion.cajas, nombre.cajas);
    EXPECT_EQ(posicion.salidas, nombre.salidas);
    EXPECT_EQ(posicion.volumenes, nombre.volumenes);
    const QByteArray codigo = QByteArray(" ") + (caso.codigo ? caso.codigo : "790") + " ";
    EXPECT_TRUE(nombre.errores.contains(codigo)) << nombre.errores.toStdString();
    EXPECT_EQ(nombre.salidas, caso.codigo == nullptr) << nombre.errores.toStdString();
    // A check that fails in a box is no finding of the file.
    EXPECT_EQ(!nombre.cajas.isEmpty(), !caso.plan || !caso.porBytes) << nombre.cajas.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tirsel, PorPosicion, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

namespace {

// Odd bytes, every one but the line ends in turn, at every position of some
// fields of the donor record, read as Windows-1252 or as code page 850:
// either all in one run, a donor for each position, where the run goes on
// past what they raise (the texts take them, the numbers find them), or a
// run for each position where the first finding ends the run.
struct Raros {
    const char* nombre;
    bool oem;
    std::vector<const char*> campos;
    bool unaEjecucion;
    bool sinDigitos = false;  // a digit would make another number, not an odd one
};

std::ostream& operator<<(std::ostream& os, const Raros& r) { return os << r.nombre; }

class BytesRaros : public ::testing::TestWithParam<Raros> {};

// The next odd byte after `b`.
int siguienteRaro(int b, bool sinDigitos) {
    do b = (b + 1) % 256;
    while (b == '\r' || b == '\n' || (sinDigitos && b >= '0' && b <= '9'));
    return b;
}

// Runs the lines both ways, with `raros` (line, position, byte) written
// over them; false when a fixture record could not be built.
bool compararConRaros(Carpeta& c, const QStringList& lineas, const std::vector<std::tuple<int, int, int>>& raros,
                      bool oem, Salida& nombre, Salida& bytes) {
    QList<QByteArray> datos;
    for (const QString& l : lineas) {
        if (l.isEmpty()) return false;
        datos << plat::encode(l);
    }
    for (const auto& [linea, posicion, byte] : raros) datos[linea][posicion] = char(byte);
    const QString fichero = c.ruta(u"DATOS.TXT"_qs);
    QFile d(fichero);
    const QByteArray todo = datos.join("\r\n") + "\r\n";
    if (!d.open(QIODevice::WriteOnly) || d.write(todo) != todo.size()) return false;
    d.close();
    const QString parametros = c.escribirParametros(
        fichero, {{u"COPIASADMINISTRACION"_qs, u"0"_qs},
                  {u"COPIASINTERESADO"_qs, u"0"_qs},
                  {u"TIPO_CARACTERES"_qs, oem ? u"ASCII"_qs : u"ANSI"_qs}});
    nombre = correr(c, parametros, false);
    bytes = correr(c, parametros, true);
    return true;
}

void mismaSalida(const Salida& nombre, const Salida& bytes, const std::string& donde) {
    EXPECT_TRUE(bytes.plan) << donde;
    EXPECT_FALSE(nombre.errores.isEmpty()) << donde;
    EXPECT_EQ(bytes.errores, nombre.errores) << donde;
    EXPECT_EQ(bytes.cajas, nombre.cajas) << donde;
    EXPECT_EQ(bytes.salidas, nombre.salidas) << donde;
    EXPECT_EQ(bytes.volumenes, nombre.volumenes) << donde;
}

}  // namespace

TEST_P(BytesRaros, GiveWhatTheLoadByNameGives) {
    const Raros& caso = GetParam();
    Carpeta c;
    const recordformat::ClsFormatoPtr* f = c.formatos().colFormatos().find(u"2"_qs);
    ASSERT_TRUE(f && *f);
    const recordformat::PlanFormato plan(**f);
    std::vector<int> posiciones;
    for (const char* nombre : caso.campos) {
        const int i = plan.intCampo(QString::fromLatin1(nombre));
        ASSERT_GE(i, 0) << nombre;
        for (int k = 0; k < plan.campos()[size_t(i)].longitud; ++k) posiciones.push_back(plan.campos()[size_t(i)].inicio + k);
    }
    int raro = 0;
    if (!caso.unaEjecucion) {
        // The colectiva's second donor, line 5 of its file.
        Presentacion p = colectiva();
        const QStringList lineas = c.lineas(p);
        for (const int posicion : posiciones) {
            raro = siguienteRaro(raro, caso.sinDigitos);
            Salida nombre, bytes;
            ASSERT_TRUE(compararConRaros(c, lineas, {{5, posicion, raro}}, caso.oem, nombre, bytes));
            mismaSalida(nombre, bytes, "byte " + std::to_string(raro) + " at " + std::to_string(posicion));
        }
        return;
    }
    // A donor for each position; where the checks find the byte, a sound
    // donor after each, read on its bytes between those read as text.
    const size_t paso = caso.sinDigitos ? 2 : 1;
    const QString nif = nifValido(u"G2000001"_qs);
    std::vector<Registro> donantes;
    for (size_t k = 0; k < posiciones.size() * paso; ++k) {
        Registro d = donante(nif, nifValido(QStringLiteral("%1").arg(10000000 + 37 * k)), 100 + qint64(k));
        // Four words: one of them spoiled still leaves a name.
        d[DON][u"NOMBRE"_qs] = u"GARCIA LOPEZ ANA MARIA"_qs;
        donantes.push_back(d);
    }
    Presentacion p = individual();
    p.declaraciones[0] = declaracion(nif, u"DEC000001"_qs, donantes);
    std::vector<std::tuple<int, int, int>> raros;
    for (size_t k = 0; k < posiciones.size(); ++k) {
        raro = siguienteRaro(raro, caso.sinDigitos);
        raros.emplace_back(int(k * paso) + 2, posiciones[k], raro);
    }
    Salida nombre, bytes;
    ASSERT_TRUE(compararConRaros(c, c.lineas(p), raros, caso.oem, nombre, bytes));
    mismaSalida(nombre, bytes, caso.nombre);
    EXPECT_GT(bytes.lineasPlan, 0);
    // The texts take any byte; the numbers find every odd one.
    EXPECT_EQ(nombre.salidas, !caso.sinDigitos) << nombre.errores.toStdString();
}

const std::vector<const char*> kTextos = {"NOMBRE", "BLANCOS"};
const std::vector<const char*> kNumeros = {"TIPO_REG", "MODELO", "EJERCICIO", "COD_PRO",
                                           "PORCENTAJE", "DON_DIN", "EJERCICIO_REV"};

INSTANTIATE_TEST_SUITE_P(
    Tirsel, BytesRaros,
    ::testing::Values(Raros{"TextsWindows1252", false, kTextos, true}, Raros{"TextsCodePage850", true, kTextos, true},
                      Raros{"NumbersWindows1252", false, kNumeros, true, true},
                      Raros{"NumbersCodePage850", true, kNumeros, true, true},
                      Raros{"DeclarantNumber", false, {"NIF_DEC"}, false}, Raros{"DonorNumber", false, {"NIF_DON"}, false},
                      Raros{"RepresentativeNumber", false, {"NIF_REP"}, false},
                      Raros{"Codes", false, {"CLAVE", "DON_ESP", "NATURALEZA", "REVOCACION"}, false}),
    [](const ::testing::TestParamInfo<Raros>& i) { return std::string(i.param.nombre); });
