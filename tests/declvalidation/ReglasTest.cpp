/*
 * Runs the validation rules of a presenter, declarant, donor and totals record against a small
 * reference database built for each test. SetUp writes that database, loads the object dictionary
 * and the error catalogue from it, and hands both code lists and dictionary to the validator. The
 * table-driven tests start from a record expected to pass, change a few properties, validate it
 * into a fresh error list, and compare the findings with the expected ones in order. Message boxes
 * are recorded meanwhile, because a rule that fails must report through the list and not on
 * screen. The remaining tests cover the list lookups, the validator's message store and the word
 * count for names.
 */
#include <gtest/gtest.h>

#include <functional>

#include "catalogues/clsGestorErrores.h"
#include "common/BFG_STR.h"
#include "declvalidation/PlanDonante.h"
#include "declvalidation/clsGesVal182.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/jet/Jet.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "support/TestSupport.h"

using namespace declvalidation;
using objects::InstanciaObjeto;

namespace {

// Dictionary rows: object, property, memory type, obligatory, length.
struct Prop {
    const char* objeto;
    const char* campo;
    // Besides filling TIPO, the value CUR gives the row two decimals in crearReferencia; STR and
    // LNG rows get 0.
    const char* tipo;
    const char* obligatorio;
    // Written to three columns of the dictionary row: NUM, LON_EXT and LON_SAL.
    int num;
};
// A property that a test assigns or expects in a finding needs its row here, since the dictionary
// is loaded from these rows. The province code goes by PROVINCIA_COD in the presenter and the
// declarant but by COD_PRO in the donor, which is why the province test maps the name.
const Prop kProps[] = {
    {"PRESENTADOR", "NIF", "STR", "S", 9},          {"PRESENTADOR", "NOMBRE", "STR", "S", 40},
    {"PRESENTADOR", "SIGLAS", "STR", "N", 2},       {"PRESENTADOR", "PROVINCIA", "STR", "N", 20},
    {"PRESENTADOR", "PROVINCIA_COD", "LNG", "N", 2}, {"PRESENTADOR", "CP", "STR", "N", 5},
    {"PRESENTADOR", "TIPO_CONTACTO", "STR", "N", 1}, {"PRESENTADOR", "NOM_CONTACTO", "STR", "N", 40},
    {"PRESENTADOR", "TEL_CONTACTO", "STR", "N", 9},  {"PRESENTADOR", "NOMBRE_REP", "STR", "N", 40},
    {"PRESENTADOR", "CARGO_REP", "STR", "N", 20},

    {"DECLARANTE", "NIF", "STR", "S", 9},           {"DECLARANTE", "NOMBRE", "STR", "S", 40},
    {"DECLARANTE", "SIGLAS", "STR", "N", 2},        {"DECLARANTE", "VIA", "STR", "N", 30},
    {"DECLARANTE", "NUMERO", "LNG", "N", 5},        {"DECLARANTE", "LETRA", "STR", "N", 1},
    {"DECLARANTE", "ESCALERA", "STR", "N", 2},      {"DECLARANTE", "PISO", "STR", "N", 2},
    {"DECLARANTE", "MANO", "STR", "N", 2},          {"DECLARANTE", "PROVINCIA", "STR", "N", 20},
    {"DECLARANTE", "PROVINCIA_COD", "LNG", "N", 2}, {"DECLARANTE", "MUNICIPIO", "STR", "N", 30},
    {"DECLARANTE", "CP", "STR", "N", 5},            {"DECLARANTE", "TIPO_CONTACTO", "STR", "N", 1},
    {"DECLARANTE", "NOM_CONTACTO", "STR", "N", 40}, {"DECLARANTE", "TEL_CONTACTO", "STR", "N", 9},
    {"DECLARANTE", "NOMBRE_REP", "STR", "N", 40},   {"DECLARANTE", "CARGO_REP", "STR", "N", 20},
    {"DECLARANTE", "REG_FISCAL", "LNG", "N", 1},

    {"DONANTE", "NIF", "STR", "N", 9},              {"DONANTE", "COD_REP", "STR", "N", 9},
    {"DONANTE", "NOMBRE", "STR", "S", 40},          {"DONANTE", "NOMBRE_REP", "STR", "N", 40},
    {"DONANTE", "PROVINCIA", "STR", "N", 20},       {"DONANTE", "COD_PRO", "LNG", "N", 2},
    {"DONANTE", "NATURALEZA", "STR", "N", 1},       {"DONANTE", "CLAVE", "STR", "N", 1},
    {"DONANTE", "REVOCACION", "STR", "N", 1},       {"DONANTE", "EJERCICIO_REV", "LNG", "N", 4},
    {"DONANTE", "DON_ESP", "STR", "N", 1},          {"DONANTE", "DON_DIN", "CUR", "N", 13},

    {"OTROS", "TOT_DECLARANTES", "LNG", "N", 9},    {"OTROS", "TOT_DONANTES", "LNG", "N", 9},
    {"OTROS", "IMP_TOT_DON_DIN", "CUR", "N", 12},
};
// These become the whole of LISTA_ERRORES. Each code expected by the cases below is present, so a
// case that expects a new code needs it added here as well.
const int kCodigos[] = {1, 2, 3, 7, 10, 11, 16, 17, 21, 22, 27, 37, 40, 41, 42, 43, 44, 45,
                        65, 87, 88, 89, 100, 101, 102, 103, 104, 105, 106, 107};

// Builds one SQL script, creates the database from it inside the given folder and returns the
// path. The path is used twice in SetUp, by the store and by the error manager, so both read the
// same tables.
QString crearReferencia(const tessal_test::TempFolder& dir) {
    QString sql = QStringLiteral(
        "CREATE TABLE OBJETOS (OBJETO TEXT, ORDEN INTEGER, CAMPO TEXT, DES_CAS TEXT, DES_EUS TEXT, TIPO TEXT,"
        " OBLIGATORIO TEXT, VAL_DEF TEXT, NUM TEXT, TAG TEXT, CONTADOR TEXT, PARTIDA TEXT, SUBPARTIDA TEXT,"
        " TIPO_DATO TEXT, DECIMALES TEXT, TIPO_EXT TEXT, LON_EXT TEXT, TIPO_SAL TEXT, LON_SAL TEXT,"
        " ADMITE_NEG TEXT, CONTADOR_ALTERNATIVO TEXT, MODALIDAD TEXT);\n"
        "CREATE TABLE MAESTRO_OBJETOS (OBJETO TEXT, DES_CAS TEXT, DES_EUS TEXT, ORDEN INTEGER);\n"
        "CREATE TABLE LISTA_ERRORES (CODIGO INTEGER, TXT_CAS TEXT, TXT_EUS TEXT, TIPO TEXT, ORDEN INTEGER);\n");
    // Runs on across the objects instead of restarting: the eleven presenter rows take 1 to 11 and
    // the declarant's NIF takes 12. The same number goes into ORDEN and CONTADOR.
    int orden = 0;
    // Placeholders are filled from the lowest number up, so the order of the arg calls must follow
    // %1 to %7. Repeated placeholders are filled together: for the first row %3 puts NIF in CAMPO
    // and in both descriptions.
    for (const auto& p : kProps)
        sql += QStringLiteral("INSERT INTO OBJETOS VALUES ('%1', %2, '%3', '%3', '%3', '%4', '%5', '', '%6', '', "
                              "'%2', '', '', 'TEXTO', '%7', 'AN', '%6', 'AN', '%6', 'N', '0', '');\n")
                   .arg(QString::fromLatin1(p.objeto))
                   .arg(++orden)
                   .arg(QString::fromLatin1(p.campo), QString::fromLatin1(p.tipo), QString::fromLatin1(p.obligatorio))
                   .arg(p.num)
                   .arg(QString::fromLatin1(p.tipo) == QLatin1String("CUR") ? 2 : 0);
    // Numbers the four objects from 1, separately from the property rows above.
    int o = 0;
    for (auto n : {"PRESENTADOR", "DECLARANTE", "DONANTE", "OTROS"})
        sql += QStringLiteral("INSERT INTO MAESTRO_OBJETOS VALUES ('%1', '%1', '%1', %2);\n").arg(QString::fromLatin1(n)).arg(++o);
    // Code 65 gets the texts e65 and a65, so the two languages can be told apart, and its own
    // number as its order.
    for (int c : kCodigos)
        sql += QStringLiteral("INSERT INTO LISTA_ERRORES VALUES (%1, 'e%1', 'a%1', 'GRAVE', %1);\n").arg(c);
    QString path = dir.file(QStringLiteral("ref.mdb"));
    // The script must be complete by now, because the file is created and filled in this single
    // call.
    plat::jet::Database::create(path, sql);
    return path;
}

// Makes a list whose items are keyed by "K_" plus their code, such as K_28. The codes within one
// call must differ, or two items would ask for the same key.
std::shared_ptr<storage::ListaDescripciones> listaDe(std::initializer_list<storage::ElementoDescripcion> items) {
    auto l = std::make_shared<storage::ListaDescripciones>();
    for (const auto& i : items) l->add(i, QStringLiteral("K_") + i.CODIGO);
    return l;
}

// Codes 1 to 53 with no gap, as the postcode check walks the list by key; the
// codes the cases use carry their own names.
std::shared_ptr<storage::ListaDescripciones> provincias() {
    auto l = std::make_shared<storage::ListaDescripciones>();
    for (int c = 1; c <= 53; ++c) {
        // Codes are written without a leading zero, so the first province is "1" under the key
        // K_1, not "01".
        const QString codigo = QString::number(c);
        // The three values are the code, the name used for language "C" and the name used for
        // language "E". Code 7 becomes "PROVINCIA 7" and "7. PROBINTZIA", so the two names differ
        // for the filler provinces too.
        storage::ElementoDescripcion e{codigo, u"PROVINCIA "_qs + codigo, codigo + u". PROBINTZIA"_qs};
        if (c == 28) e = {codigo, u"MADRID"_qs, u"MADRIL"_qs};
        // The two names differ only in the accent, which lets the cases type either spelling in
        // either language.
        if (c == 29) e = {codigo, u"MÁLAGA"_qs, u"MALAGA"_qs};
        if (c == 53) e = {codigo, u"ORVELDA"_qs, u"ORVELDA"_qs};
        l->add(e, u"K_"_qs + codigo);
    }
    return l;
}

// One reported error reduced to what the tests compare: its code, the property it points at and
// that property's value as text. Numbers are compared as text too, so a province code of 0 is
// expected as "0".
struct Hallazgo {
    int codigo;
    QString campo;
    QString valor;
    // Compares all three members, so a vector of findings matches only with the same count, the
    // same order and the same values.
    bool operator==(const Hallazgo&) const = default;
};
// Lets a failed comparison print readable findings, such as (88 CP '9'). It sits in the same
// namespace as Hallazgo so that GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Hallazgo& h) {
    return os << "(" << h.codigo << " " << h.campo.toStdString() << " '" << h.valor.toStdString() << "')";
}

using Ajuste = std::function<void(InstanciaObjeto&)>;

// GoogleTest builds a new fixture for each test, so the database and the managers are not shared
// between tests. The cases inside one test do share them, and keep apart by taking a new error
// list and new records.
class Reglas : public ::testing::Test {
protected:
    // The steps depend on each other: the store must be connected before the dictionary is read
    // from it, and the dictionary and lists must exist before the validator takes them. A failed
    // ASSERT here keeps the test body from running with half-built managers.
    void SetUp() override {
        QString ref = crearReferencia(dir);
        ASSERT_TRUE(almacen.booConectar(ref, false, true));
        gestor = std::make_shared<objects::clsgestorObjetos>();
        ASSERT_TRUE(gestor->booCargarGestorObjetos(almacen));
        errores = std::make_shared<catalogues::clsGestorErrores>();
        // The table names and the database path are set before booInicializar, which takes no
        // arguments and so has to find them in the object.
        errores->strTablaErrores = u"LISTA_ERRORES"_qs;
        errores->strTablaMaestroObjetos = u"MAESTRO_OBJETOS"_qs;
        errores->strTablaObjetos = u"OBJETOS"_qs;
        errores->strBDL = ref;
        ASSERT_TRUE(errores->booInicializar());
        // The lists are stored under names, and the tests fetch them back from val.colListas by
        // those same names.
        auto listas = std::make_shared<storage::ColeccionListas>();
        listas->add(listaDe({{u"CL"_qs, u"CALLE"_qs, u"KALEA"_qs}, {u"AV"_qs, u"AVENIDA"_qs, u"ETORBIDEA"_qs}}),
                    u"SIGLAS"_qs);
        listas->add(provincias(), u"PROVINCIAS"_qs);
        // Donors have a province list of their own. It holds 99, EXTRANJERO, which PROVINCIAS does
        // not have because it stops at 53, and the case of an unidentified donor abroad relies on
        // that entry.
        listas->add(listaDe({{u"28"_qs, u"MADRID"_qs, u"MADRIL"_qs},
                             {u"29"_qs, u"MÁLAGA"_qs, u"MALAGA"_qs},
                             {u"53"_qs, u"ORVELDA"_qs, u"ORVELDA"_qs},
                             {u"99"_qs, u"EXTRANJERO"_qs, u"ATZERRIA"_qs}}),
                    u"PROVINCIAS_DON"_qs);
        listas->add(listaDe({{u"F"_qs, u"FISICA"_qs, u"FISIKOA"_qs},
                           {u"J"_qs, u"JURIDICA"_qs, u"JURIDIKOA"_qs},
                           {u"E"_qs, u"ENTIDAD"_qs, u"ERAKUNDEA"_qs}}),
                    u"NATURALEZA_DON"_qs);
        listas->add(listaDe({{u"A"_qs, u"CLAVE A"_qs, u"A GAKOA"_qs}, {u"B"_qs, u"CLAVE B"_qs, u"B GAKOA"_qs}}),
                    u"CLAVEDONACION"_qs);
        // The object names must match those in the dictionary, and their order matters: presenter,
        // declarant, donor and totals, with the title last.
        ASSERT_TRUE(val.booInicializar(gestor, listas, u"PRESENTADOR"_qs, u"DECLARANTE"_qs, u"DONANTE"_qs,
                                       u"OTROS"_qs, u"Titulo"_qs));
    }

    // Creates an object from the dictionary and assigns the given values in order; properties not
    // listed stay as booCrearObjeto left them. The check is an EXPECT because a fatal ASSERT
    // cannot be used in a function that returns a value.
    InstanciaObjeto instancia(const QString& objeto, std::initializer_list<std::pair<const char*, plat::Value>> valores) {
        InstanciaObjeto i;
        EXPECT_TRUE(gestor->booCrearObjeto(objeto, i));
        for (const auto& [k, v] : valores) gestor->AsignarValor(objeto, QString::fromLatin1(k), v, i);
        return i;
    }
    // Overwrites one property of a record already built. The cases use it to change a valid record
    // without restating the rest of it.
    void poner(const QString& objeto, InstanciaObjeto& i, const char* k, const plat::Value& v) {
        gestor->AsignarValor(objeto, QString::fromLatin1(k), v, i);
    }
    // The base record of the presenter cases, expected to give no findings. It is a legal person,
    // with a contact and a representative whose names differ from its own. The final 4 of the
    // number is its control digit: 2+4+6 is 12, the doubled 1, 3, 5 and 7 add 2+6+1+5, which is
    // 14, and 26 needs 4 to reach 30.
    InstanciaObjeto presentador() {
        return instancia(u"PRESENTADOR"_qs, {{"NIF", u"B12345674"_qs},
                                             {"NOMBRE", u"ASESORES REUNIDOS SL"_qs},
                                             {"SIGLAS", u"CL"_qs},
                                             {"PROVINCIA", u"ORVELDA"_qs},
                                             {"PROVINCIA_COD", int32_t(53)},
                                             {"CP", u"53001"_qs},
                                             {"TIPO_CONTACTO", u"O"_qs},
                                             {"NOM_CONTACTO", u"ANA PEREZ"_qs},
                                             {"TEL_CONTACTO", u"945000000"_qs},
                                             {"NOMBRE_REP", u"JUAN LOPEZ"_qs},
                                             {"CARGO_REP", u"GERENTE"_qs}});
    }
    // The base record of the declarant cases, also expected to pass. Its address is complete
    // except for the optional parts such as the floor and the letter, so a case that tests a
    // partial address has to blank the other parts itself.
    InstanciaObjeto declarante() {
        return instancia(u"DECLARANTE"_qs, {{"NIF", u"G12345674"_qs},
                                            {"NOMBRE", u"FUNDACION MONTE"_qs},
                                            {"SIGLAS", u"AV"_qs},
                                            {"VIA", u"ZURALDE"_qs},
                                            {"NUMERO", int32_t(12)},
                                            {"PROVINCIA", u"ORVELDA"_qs},
                                            {"PROVINCIA_COD", int32_t(53)},
                                            {"MUNICIPIO", u"ARBELDI"_qs},
                                            {"CP", u"53008"_qs},
                                            {"TIPO_CONTACTO", u"P"_qs},
                                            {"NOM_CONTACTO", u"ANA PEREZ"_qs},
                                            {"TEL_CONTACTO", u"945111111"_qs},
                                            {"NOMBRE_REP", u"JUAN LOPEZ"_qs},
                                            {"CARGO_REP", u"PRESIDENTE"_qs},
                                            {"REG_FISCAL", int32_t(1)}});
    }
    // The base record of the donor cases: a natural person giving 150 in cash. COD_REP "0" stands
    // for no representative; an empty COD_REP is different and makes the representative's name
    // required. The letter Z follows from 12345678 modulo 23, which is 14.
    InstanciaObjeto donante() {
        return instancia(u"DONANTE"_qs, {{"NIF", u"12345678Z"_qs},
                                         {"COD_REP", u"0"_qs},
                                         {"NOMBRE", u"PEREZ GIL ANA"_qs},
                                         {"PROVINCIA", u"ORVELDA"_qs},
                                         {"COD_PRO", int32_t(53)},
                                         {"NATURALEZA", u"F"_qs},
                                         {"CLAVE", u"A"_qs},
                                         {"DON_DIN", *plat::Amount::parse(u"150")}});
    }
    // Copies the current list in its stored order. It dereferences lista, so nuevaLista must have
    // been called before.
    std::vector<Hallazgo> hallazgos() {
        std::vector<Hallazgo> out;
        for (const auto& r : lista->colErrores) out.push_back({r->lngCodigo, r->objCampo->strNombre, r->objCampo->strValor});
        return out;
    }
    // SetUp leaves lista unset, so this has to run before a check is given *lista. Calling it
    // again between two checks keeps the findings of the first out of the second.
    void nuevaLista() { lista = errores->objCrearListaErrores(); }

    // Declared first and therefore destroyed last, after the store that is connected to a file
    // inside this folder.
    tessal_test::TempFolder dir;
    // Built before the store and the managers, so it is in place when SetUp starts using them.
    plat::ScopedRecordingMessages boxes;
    storage::clsInterfazAlmacDAO36 almacen;
    std::shared_ptr<objects::clsgestorObjetos> gestor;
    catalogues::GestorErroresPtr errores;
    catalogues::ListaErroresPtr lista;
    clsGesVal182 val;
};

// One row of a table: what to change in the valid record and what must then be found.
struct Caso {
    const char* nombre;
    // Applied in this order over the base record; an empty list tests the base record itself.
    std::vector<std::pair<const char*, plat::Value>> cambios;
    // The complete findings in the order they are reported. Empty means that the check must also
    // return true.
    std::vector<Hallazgo> esperados;
};

TEST_F(Reglas, Presentador) {
    // B12345670 fails because its control digit should be 4. X0000000T has a correct letter, 0
    // modulo 23 giving T, and is still reported with code 2. A natural person needs three words in
    // the name: "PEREZ ANA" gives code 10, while "PEREZ  GIL  ANA" passes because double blanks
    // add no words. A foreigner's single word gives code 3 instead. For the postcode, a wrong
    // shape such as "0100" gives 88, and a well-formed "00100" gives 87 because 00 is no province.
    const std::vector<Caso> casos = {
        {"valid", {}, {}},
        {"unidentified number", {{"NIF", u"x0000000t"_qs}}, {{2, u"NIF"_qs, u"X0000000T"_qs}}},
        {"wrong number", {{"NIF", u"B12345670"_qs}}, {{2, u"NIF"_qs, u"B12345670"_qs}}},
        {"mandatory name of a legal person", {{"NOMBRE", u""_qs}}, {{1, u"NOMBRE"_qs, u""_qs}}},
        {"natural person, two words",
         {{"NIF", u"12345678Z"_qs}, {"NOMBRE", u"PEREZ ANA"_qs}, {"TIPO_CONTACTO", u"P"_qs}},
         {{10, u"NOMBRE"_qs, u"PEREZ ANA"_qs}}},
        {"foreigner, one word", {{"NIF", u"X0000123P"_qs}, {"NOMBRE", u"SMITH"_qs}}, {{3, u"NOMBRE"_qs, u"SMITH"_qs}}},
        {"natural person, empty name", {{"NIF", u"12345678Z"_qs}, {"NOMBRE", u""_qs}},
         {{1, u"NOMBRE"_qs, u""_qs}, {10, u"NOMBRE"_qs, u""_qs}}},
        {"natural person, three words between double blanks",
         {{"NIF", u"12345678Z"_qs}, {"NOMBRE", u"PEREZ  GIL  ANA"_qs}, {"TIPO_CONTACTO", u"P"_qs}}, {}},
        {"unknown street type", {{"SIGLAS", u"zz"_qs}}, {{65, u"SIGLAS"_qs, u"ZZ"_qs}}},
        {"province in the other language, under its code",
         {{"PROVINCIA", u"MADRIL"_qs}, {"PROVINCIA_COD", int32_t(28)}}, {}},
        {"province code differs", {{"PROVINCIA_COD", int32_t(0)}}, {{65, u"PROVINCIA_COD"_qs, u"0"_qs}}},
        {"postal code not numeric", {{"CP", u"01A01"_qs}}, {{88, u"CP"_qs, u"01A01"_qs}}},
        {"postal code of four digits", {{"CP", u"0100"_qs}}, {{88, u"CP"_qs, u"0100"_qs}}},
        {"postal code of no province", {{"CP", u"00100"_qs}}, {{87, u"CP"_qs, u"00100"_qs}}},
        {"contact P for a legal person", {{"TIPO_CONTACTO", u"P"_qs}, {"NOM_CONTACTO", u"X"_qs}},
         {{7, u"NOM_CONTACTO"_qs, u"X"_qs}}},
        {"contact O with the presenter's name", {{"NOM_CONTACTO", u" asesores reunidos sl"_qs}},
         {{11, u"NOM_CONTACTO"_qs, u"ASESORES REUNIDOS SL"_qs}}},
        {"contact of one word", {{"NOM_CONTACTO", u"ANA"_qs}}, {{3, u"NOM_CONTACTO"_qs, u"ANA"_qs}}},
        {"telephone of eight digits", {{"TEL_CONTACTO", u"94500000"_qs}}, {{65, u"TEL_CONTACTO"_qs, u"94500000"_qs}}},
        {"telephone with a blank", {{"TEL_CONTACTO", u"9450 0000"_qs}}, {{65, u"TEL_CONTACTO"_qs, u"9450 0000"_qs}}},
        {"telephone of zeros", {{"TEL_CONTACTO", u"000000000"_qs}}, {{1, u"TEL_CONTACTO"_qs, u"000000000"_qs}}},
        {"representative missing", {{"NOMBRE_REP", u""_qs}, {"CARGO_REP", u""_qs}},
         {{100, u"NOMBRE_REP"_qs, u""_qs}, {100, u"CARGO_REP"_qs, u""_qs}}},
        {"one-word representative without position", {{"NOMBRE_REP", u"ZUBI"_qs}, {"CARGO_REP", u""_qs}},
         {{100, u"CARGO_REP"_qs, u""_qs}, {3, u"NOMBRE_REP"_qs, u"ZUBI"_qs}}},
        {"representative is the entity, one word", {{"NOMBRE", u"ZUBI"_qs}, {"NOMBRE_REP", u" zubi "_qs}},
         {{102, u"NOMBRE_REP"_qs, u"ZUBI"_qs}, {3, u"NOMBRE_REP"_qs, u"ZUBI"_qs}}},
        {"several at once", {{"SIGLAS", u"ZZ"_qs}, {"CP", u"9"_qs}, {"TEL_CONTACTO", u"1"_qs}},
         {{65, u"SIGLAS"_qs, u"ZZ"_qs}, {88, u"CP"_qs, u"9"_qs}, {65, u"TEL_CONTACTO"_qs, u"1"_qs}}},
    };
    // The postcode is not compared with the record's own province: the case that moves the
    // presenter to province 28 keeps postcode 53001 and expects nothing.
    for (const auto& c : casos) {
        nuevaLista();
        // A new record for each case, so that the changes of one case do not carry over into the
        // next.
        auto p = presentador();
        for (const auto& [k, v] : c.cambios) poner(u"PRESENTADOR"_qs, p, k, v);
        bool ok = val.booValidarPresentador(p, u"C"_qs, *lista);
        // Order counts here. A one-word representative without a position must report the missing
        // CARGO_REP, code 100, before the short NOMBRE_REP, code 3.
        EXPECT_EQ(hallazgos(), c.esperados) << c.nombre;
        // The return value must agree with the list: true exactly when nothing was expected.
        EXPECT_EQ(ok, c.esperados.empty()) << c.nombre;
    }
    // Checked once after the loop, so a box shown by any of the cases fails the test; the recorded
    // texts are printed to help find it.
    EXPECT_TRUE(boxes->shown.empty()) << boxes->texts().join(u'|').toStdString();
}

TEST_F(Reglas, Declarante) {
    // The address is all or nothing. With only a floor or only a street number, each of the five
    // empty parts gets code 27, and a NUMERO of 0 is not reported. With everything blank nothing
    // is found, even though PROVINCIA_COD is still 53. The contact and representative rules mirror
    // the presenter's under other codes: 16 for 11, 103 for 102 and 101 for 100.
    const std::vector<Caso> casos = {
        {"valid", {}, {}},
        {"natural person's number", {{"NIF", u"12345678Z"_qs}, {"NOMBRE", u"PEREZ GIL ANA"_qs}}, {{17, u"NIF"_qs, u"12345678Z"_qs}}},
        {"unidentified", {{"NIF", u"X0000000T"_qs}}, {{2, u"NIF"_qs, u"X0000000T"_qs}}},
        {"only the floor", {{"SIGLAS", u""_qs}, {"VIA", u""_qs}, {"NUMERO", int32_t(0)}, {"PISO", u"2"_qs},
                            {"PROVINCIA", u""_qs}, {"MUNICIPIO", u""_qs}, {"CP", u""_qs}},
         {{27, u"SIGLAS"_qs, u""_qs}, {27, u"VIA"_qs, u""_qs}, {27, u"PROVINCIA"_qs, u""_qs},
          {27, u"MUNICIPIO"_qs, u""_qs}, {27, u"CP"_qs, u""_qs}}},
        {"only the number", {{"SIGLAS", u""_qs}, {"VIA", u""_qs}, {"PROVINCIA", u""_qs}, {"MUNICIPIO", u""_qs}, {"CP", u""_qs}},
         {{27, u"SIGLAS"_qs, u""_qs}, {27, u"VIA"_qs, u""_qs}, {27, u"PROVINCIA"_qs, u""_qs},
          {27, u"MUNICIPIO"_qs, u""_qs}, {27, u"CP"_qs, u""_qs}}},
        {"no address at all", {{"SIGLAS", u""_qs}, {"VIA", u""_qs}, {"NUMERO", int32_t(0)}, {"PROVINCIA", u""_qs},
                               {"MUNICIPIO", u""_qs}, {"CP", u""_qs}},
         {}},
        {"contact O with the declarant's name", {{"TIPO_CONTACTO", u"O"_qs}, {"NOM_CONTACTO", u"Fundacion Monte "_qs}},
         {{16, u"NOM_CONTACTO"_qs, u"FUNDACION MONTE"_qs}}},
        {"contact P accepted for an entity", {{"TIPO_CONTACTO", u"P"_qs}}, {}},
        {"representative equal to the name", {{"NOMBRE_REP", u"fundacion monte"_qs}, {"CARGO_REP", u""_qs}},
         {{103, u"NOMBRE_REP"_qs, u"FUNDACION MONTE"_qs}, {101, u"CARGO_REP"_qs, u""_qs}}},
    };
    for (const auto& c : casos) {
        nuevaLista();
        // The base declarant already has contact type P with a legal person's number, which is
        // accepted here but gives code 7 for a presenter.
        auto d = declarante();
        for (const auto& [k, v] : c.cambios) poner(u"DECLARANTE"_qs, d, k, v);
        bool ok = val.booValidarDeclarante(d, u"C"_qs, *lista);
        EXPECT_EQ(hallazgos(), c.esperados) << c.nombre;
        EXPECT_EQ(ok, c.esperados.empty()) << c.nombre;
    }
    EXPECT_TRUE(boxes->shown.empty()) << boxes->texts().join(u'|').toStdString();
}

TEST_F(Reglas, Donante) {
    // Donor cases need the declarant's tax regime as well, since some rules of the donor depend on
    // it.
    struct CasoDonante {
        const char* nombre;
        std::vector<std::pair<const char*, plat::Value>> donante;
        // Stored in the declarant's REG_FISCAL. Under regime 1 the key must be in its list and an
        // amount is required; under 2 a key of "Z" passes, and so does a donation in kind without
        // an amount.
        int32_t regimen;
        std::vector<Hallazgo> esperados;
    };
    // With mark X, revocation year 2003 passes, 2004 gives 41 and no year gives 40; a year without
    // the mark gives 42, even under regime 2. A wrong mark is reported alone and its year is not
    // looked at. X0000000T is accepted for a donor abroad but gives 104 on the province otherwise.
    // Nature follows the kind of number: B12345674 takes J and H12345674 takes E.
    const std::vector<CasoDonante> casos = {
        {"valid", {}, 1, {}},
        {"same number as the declarant", {{"NIF", u"G12345674"_qs}, {"NATURALEZA", u"E"_qs}}, 1,
         {{89, u"NIF"_qs, u"G12345674"_qs}}},
        {"wrong number", {{"NIF", u"12345678A"_qs}}, 1, {{2, u"NIF"_qs, u"12345678A"_qs}}},
        {"no number: nature must be F", {{"NIF", u""_qs}, {"NATURALEZA", u"J"_qs}}, 1, {{107, u"NATURALEZA"_qs, u"J"_qs}}},
        {"unidentified abroad passes", {{"NIF", u"X0000000T"_qs}, {"PROVINCIA", u"EXTRANJERO"_qs}, {"COD_PRO", int32_t(99)}},
         1, {}},
        {"unidentified in a province", {{"NIF", u"X0000000T"_qs}}, 1,
         {{104, u"PROVINCIA"_qs, u"ORVELDA"_qs}}},
        {"unidentified, unknown province", {{"NIF", u"X0000000T"_qs}, {"PROVINCIA", u"MARTE"_qs}}, 1,
         {{65, u"PROVINCIA"_qs, u"MARTE"_qs}, {104, u"PROVINCIA"_qs, u"MARTE"_qs}}},
        {"province code differs", {{"COD_PRO", int32_t(3)}}, 1, {{65, u"COD_PRO"_qs, u"3"_qs}}},
        {"representative of a non-resident entity",
         {{"NIF", u"N1234567D"_qs}, {"COD_REP", u"12345678Z"_qs}, {"NOMBRE", u""_qs}, {"NOMBRE_REP", u"PEREZ GIL ANA"_qs},
          {"NATURALEZA", u"J"_qs}},
         1, {{106, u"NIF"_qs, u"N1234567D"_qs}, {43, u"NATURALEZA"_qs, u"J"_qs}}},
        {"representative name missing", {{"COD_REP", u""_qs}}, 1, {{1, u"NOMBRE_REP"_qs, u""_qs}}},
        {"short natural name", {{"NOMBRE", u"PEREZ"_qs}}, 1, {{10, u"NOMBRE"_qs, u"PEREZ"_qs}}},
        {"nature of a legal person", {{"NIF", u"B12345674"_qs}, {"NOMBRE", u"SA"_qs}, {"NATURALEZA", u"F"_qs}}, 1,
         {{44, u"NATURALEZA"_qs, u"F"_qs}}},
        {"nature of an association", {{"NIF", u"H12345674"_qs}, {"NATURALEZA", u"J"_qs}}, 1,
         {{45, u"NATURALEZA"_qs, u"J"_qs}}},
        {"nature outside the list", {{"NATURALEZA", u"q"_qs}}, 1, {{65, u"NATURALEZA"_qs, u"Q"_qs}}},
        {"empty nature passes", {{"NATURALEZA", u""_qs}}, 1, {}},
        {"regime 1, empty key", {{"CLAVE", u""_qs}}, 1, {{1, u"CLAVE"_qs, u""_qs}}},
        {"regime 1, key outside the list", {{"CLAVE", u"Z"_qs}}, 1, {{65, u"CLAVE"_qs, u"Z"_qs}}},
        {"regime 2, anything goes", {{"CLAVE", u"Z"_qs}, {"REVOCACION", u"Q"_qs}}, 2, {}},
        {"in-kind mark", {{"DON_ESP", u"S"_qs}}, 1, {{65, u"DON_ESP"_qs, u"S"_qs}}},
        {"no amount in cash", {{"DON_DIN", plat::Amount()}}, 1, {{105, u"DON_DIN"_qs, u"0"_qs}}},
        {"no amount in kind, regime 2", {{"DON_DIN", plat::Amount()}, {"DON_ESP", u"X"_qs}}, 2, {}},
        {"no amount in kind, regime 1", {{"DON_DIN", plat::Amount()}, {"DON_ESP", u"X"_qs}}, 1,
         {{105, u"DON_DIN"_qs, u"0"_qs}}},
        {"revocation mark wrong: no year check", {{"REVOCACION", u"Q"_qs}, {"EJERCICIO_REV", int32_t(2003)}}, 1,
         {{65, u"REVOCACION"_qs, u"Q"_qs}}},
        {"revoked in 2003", {{"REVOCACION", u"X"_qs}, {"EJERCICIO_REV", int32_t(2003)}}, 1, {}},
        {"revoked in 2004", {{"REVOCACION", u"X"_qs}, {"EJERCICIO_REV", int32_t(2004)}}, 1,
         {{41, u"EJERCICIO_REV"_qs, u"2004"_qs}}},
        {"revoked without year", {{"REVOCACION", u"X"_qs}}, 1, {{40, u"EJERCICIO_REV"_qs, u"0"_qs}}},
        {"year without mark", {{"EJERCICIO_REV", int32_t(2003)}}, 2, {{42, u"EJERCICIO_REV"_qs, u"2003"_qs}}},
        {"codes in lower case between blanks",
         {{"NATURALEZA", u" f "_qs}, {"CLAVE", u"b "_qs}, {"DON_ESP", u" x"_qs}, {"REVOCACION", u"x "_qs},
          {"EJERCICIO_REV", int32_t(2002)}},
         1, {}},
        {"number in lower case", {{"NIF", u" 12345678z"_qs}}, 1, {}},
        {"no representative, between blanks", {{"COD_REP", u" 0 "_qs}}, 1, {}},
        {"name of blanks", {{"NOMBRE", u"   "_qs}}, 1, {{1, u"NOMBRE"_qs, u""_qs}}},
        {"represented minor", {{"COD_REP", u"1"_qs}, {"NOMBRE", u""_qs}, {"NOMBRE_REP", u"PEREZ GIL HIJO"_qs}}, 1, {}},
        {"represented, a short name", {{"COD_REP", u"1"_qs}, {"NOMBRE_REP", u"HIJO"_qs}}, 1,
         {{10, u"NOMBRE_REP"_qs, u"HIJO"_qs}}},
        {"foreigner of two words", {{"NIF", u"X0000123P"_qs}, {"NOMBRE", u"SMITH JOHN"_qs}}, 1, {}},
        {"foreigner of one word", {{"NIF", u"X0000123P"_qs}, {"NOMBRE", u"SMITH"_qs}}, 1, {{3, u"NOMBRE"_qs, u"SMITH"_qs}}},
        {"legal person", {{"NIF", u"B12345674"_qs}, {"NOMBRE", u"SA"_qs}, {"NATURALEZA", u"J"_qs}}, 1, {}},
        {"association", {{"NIF", u"H12345674"_qs}, {"NATURALEZA", u"E"_qs}}, 1, {}},
        {"province in lower case", {{"PROVINCIA", u"orvelda"_qs}}, 1, {}},
        {"another province", {{"PROVINCIA", u"MADRID"_qs}, {"COD_PRO", int32_t(28)}}, 1, {}},
        {"several at once",
         {{"NIF", u"12345678A"_qs}, {"NATURALEZA", u"Q"_qs}, {"CLAVE", u""_qs}, {"DON_DIN", plat::Amount()}}, 1,
         {{2, u"NIF"_qs, u"12345678A"_qs}, {65, u"NATURALEZA"_qs, u"Q"_qs}, {1, u"CLAVE"_qs, u""_qs},
          {105, u"DON_DIN"_qs, u"0"_qs}}},
    };
    // Each donor is checked by itself and under a run's plan, which reads it
    // by position and keeps what the donors before it left (their number's
    // analysis, their province): both must find the same, in the same order,
    // whatever donor came before.
    const PlanDonante plan(val);
    // The plan needs a validator that has been initialised, which SetUp has done. It is built once
    // and used for all cases, so what it keeps from one donor is there when the next arrives.
    ASSERT_TRUE(plan.booListo());
    // The second round puts the first case after the last one, so it too is checked with a plan
    // that has already seen other donors.
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const auto& c : casos)
            for (bool conPlan : {false, true}) {
                nuevaLista();
                auto don = donante();
                for (const auto& [k, v] : c.donante) poner(u"DONANTE"_qs, don, k, v);
                // The donor's number is compared with the declarant's, G12345674, which is how the
                // case of the same number gets code 89.
                auto dec = declarante();
                poner(u"DECLARANTE"_qs, dec, "REG_FISCAL", c.regimen);
                // Both overloads get the same record, declarant and kind of list; only the plan
                // differs, and the expected findings are shared.
                bool ok = conPlan ? val.booValidarDonante(don, dec, u"C"_qs, *lista, plan)
                                  : val.booValidarDonante(don, dec, u"C"_qs, *lista);
                EXPECT_EQ(hallazgos(), c.esperados) << c.nombre << (conPlan ? " (plan)" : "");
                EXPECT_EQ(ok, c.esperados.empty()) << c.nombre << (conPlan ? " (plan)" : "");
            }
    EXPECT_TRUE(boxes->shown.empty()) << boxes->texts().join(u'|').toStdString();
}

TEST_F(Reglas, Totales) {
    struct CasoTotales {
        int32_t declarantes, donantes;
        // Kept as text and parsed into an Amount, so that 9999999999.99 reaches the check exactly
        // and not through a floating-point value.
        const char* importe;
        // Two declarants pass while 1 or 0 give code 21, and 0 donors give 22. The amount passes
        // at 9999999999.99 and gives 37 one cent higher.
        std::vector<Hallazgo> esperados;
    } casos[] = {
        {1, 5, "0", {{21, u"TOT_DECLARANTES"_qs, u"1"_qs}}},
        {2, 2, "9999999999.99", {}},
        {0, 0, "0", {{21, u"TOT_DECLARANTES"_qs, u"0"_qs}, {22, u"TOT_DONANTES"_qs, u"0"_qs}}},
        {2, 2, "10000000000", {{37, u"IMP_TOT_DON_DIN"_qs, u"10000000000"_qs}}},
        {2, 2, "-20000000000", {}},
    };
    for (const auto& c : casos) {
        nuevaLista();
        auto o = instancia(u"OTROS"_qs, {{"TOT_DECLARANTES", c.declarantes},
                                         {"TOT_DONANTES", c.donantes},
                                         {"IMP_TOT_DON_DIN", *plat::Amount::parse(QString::fromLatin1(c.importe))}});
        // Both results are stored before they are combined. Calling the checks inside a && b would
        // skip the second after a failure in the first, and its findings would be missing from the
        // list. Both write to the same list, so the expected findings are the sum of the two.
        bool a = val.booValidarTotalesPresentador(o, u"C"_qs, *lista);
        bool b = val.booValidarTotalesDeclarante(o, u"C"_qs, *lista);
        EXPECT_EQ(hallazgos(), c.esperados) << c.importe;
        EXPECT_EQ(a && b, c.esperados.empty());
    }
}

// A record keeps its province whatever language it was typed in: the stored
// code decides, the text only has to be that code's name in host form.
TEST_F(Reglas, AStoredProvinceIsItsCodeInEitherLanguage) {
    // Each row runs against a declarant and a donor. CODIGO in the campo column is not a property
    // but a marker for the code property, whose name differs between the two objects.
    const struct {
        const char* idioma;
        QString texto;
        int32_t codigo;
        const char* campo;  // the finding's property, none when empty
        QString valor;
    } casos[] = {
        {"C", u"MADRID"_qs, 28, "", {}},
        {"E", u"MADRID"_qs, 28, "", {}},
        {"C", u"MADRIL"_qs, 28, "", {}},
        {"C", u"MÁLAGA"_qs, 29, "", {}},
        {"E", u" málaga "_qs, 29, "", {}},
        {"C", u" malaga "_qs, 29, "", {}},
        // Without a code the text is looked up in the language, as typed.
        {"E", u"MADRIL"_qs, 0, "CODIGO", u"0"_qs},
        {"C", u"MADRIL"_qs, 0, "PROVINCIA", u"MADRIL"_qs},
        // Another province's name under the code.
        {"E", u"MALAGA"_qs, 28, "CODIGO", u"28"_qs},
        {"C", u"MADRIL"_qs, 29, "PROVINCIA", u"MADRIL"_qs},
    };
    for (const auto& c : casos) {
        const QString idioma = QString::fromLatin1(c.idioma);
        const std::string nombre = (idioma + u' ' + c.texto + u' ' + QString::number(c.codigo)).toStdString();
        // Builds the expected findings of the row: none when campo is empty, otherwise a single
        // code 65. "MADRIL" in "E" with code 0 is found as 28, so the finding falls on the code,
        // PROVINCIA_COD or COD_PRO. In "C" the same text is not found at all, so the finding falls
        // on PROVINCIA.
        auto esperado = [&](const QString& propiedadCodigo) {
            std::vector<Hallazgo> h;
            const QString campo = QString::fromLatin1(c.campo);
            if (!campo.isEmpty()) h.push_back({65, campo == u"CODIGO" ? propiedadCodigo : campo, c.valor});
            return h;
        };
        nuevaLista();
        auto d = declarante();
        poner(u"DECLARANTE"_qs, d, "PROVINCIA", c.texto);
        poner(u"DECLARANTE"_qs, d, "PROVINCIA_COD", c.codigo);
        // This comparison makes the call that fills the list, so it must come before the one that
        // reads the findings.
        EXPECT_EQ(val.booValidarDeclarante(d, idioma, *lista), esperado(u"PROVINCIA_COD"_qs).empty()) << nombre;
        EXPECT_EQ(hallazgos(), esperado(u"PROVINCIA_COD"_qs)) << nombre;

        // Without a new list the declarant's findings would be counted again with the donor's.
        nuevaLista();
        auto don = donante();
        poner(u"DONANTE"_qs, don, "PROVINCIA", c.texto);
        poner(u"DONANTE"_qs, don, "COD_PRO", c.codigo);
        EXPECT_EQ(val.booValidarDonante(don, declarante(), idioma, *lista), esperado(u"COD_PRO"_qs).empty()) << nombre;
        EXPECT_EQ(hallazgos(), esperado(u"COD_PRO"_qs)) << nombre;
    }
}

TEST_F(Reglas, ListLookupsAreSilentAndFalseOnAnyError) {
    // Refers to the list held by the validator's collection, and inside this test it hides the
    // function of the same name.
    const auto& provincias = *val.colListas->item(u"PROVINCIAS"_qs);
    QString provincia = u" orvelda "_qs;
    bool correcta = false;
    int32_t codigo = 0;
    // With the last argument false the lookup goes from text to code: " orvelda " is matched
    // despite its blanks and lower case, and 53 is written to codigo.
    EXPECT_TRUE(val.booValidarProvincia(provincias, provincia, correcta, u"C"_qs, codigo, false));
    EXPECT_TRUE(correcta);
    EXPECT_EQ(codigo, 53);
    provincia.clear();
    codigo = 28;
    // With true it goes the other way: the text is empty on entry, and code 28 in language "E"
    // fills it with MADRIL.
    EXPECT_TRUE(val.booValidarProvincia(provincias, provincia, correcta, u"E"_qs, codigo, true));
    EXPECT_EQ(provincia, u"MADRIL"_qs);
    provincia = u"ORVELDA"_qs;
    // A language other than "C" and "E" is an error. The call returns false and correcta must be
    // false as well, though the name itself is in the list.
    EXPECT_FALSE(val.booValidarProvincia(provincias, provincia, correcta, u"X"_qs, codigo, false));
    EXPECT_FALSE(correcta);
    // An empty list must give false, not an exception or a message box.
    EXPECT_FALSE(val.booValidarProvincia(storage::ListaDescripciones(), provincia, correcta, u"C"_qs, codigo, false));

    EXPECT_TRUE(val.booValidarSiglas(*val.colListas->item(u"SIGLAS"_qs), u" cl"_qs));
    EXPECT_FALSE(val.booValidarSiglas(*val.colListas->item(u"SIGLAS"_qs), u"ZZ"_qs));
    EXPECT_FALSE(val.booValidarSiglas(storage::ListaDescripciones(), u"CL"_qs));

    plat::Value clave(u" f "_qs);
    // The value is changed by the call: " f " matches the code F and is left as "F", which is what
    // the caller keeps.
    EXPECT_TRUE(val.booValidarElementoLista(*val.colListas->item(u"NATURALEZA_DON"_qs), clave));
    EXPECT_EQ(clave.str(), u"F"_qs);
    // A number is matched against codes held as text, so 99 finds the item "99".
    plat::Value numero(int32_t(99));
    EXPECT_TRUE(val.booValidarElementoLista(*val.colListas->item(u"PROVINCIAS_DON"_qs), numero));
    // A value that holds an object has no text to look up; the result is false, and the check
    // below proves that no box was shown.
    plat::Value objeto(std::make_shared<plat::Object>());
    EXPECT_FALSE(val.booValidarElementoLista(*val.colListas->item(u"PROVINCIAS_DON"_qs), objeto));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(Reglas, MessagesAndAnUninitialisedManager) {
    val.AgregarMsg(u"uno"_qs, u"k"_qs);
    // Keys ignore case, so "K" collides with "k". The first message stays and the failure shows
    // one box.
    val.AgregarMsg(u"dos"_qs, u"K"_qs);
    EXPECT_EQ(val.mensajes().item(u"k"_qs), u"uno"_qs);
    // Fatal on purpose, because the next line reads the first recorded box and needs it to exist.
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].title, u"Agregar mensaje al Gestor de Validaciones"_qs);
    val.VaciarMsg();
    // Emptying a store that is already empty must work too.
    val.VaciarMsg();
    EXPECT_EQ(val.mensajes().count(), 0);

    // Has not been through booInicializar, so it has no dictionary or lists to check with.
    clsGesVal182 vacio;
    nuevaLista();
    // Drops the box recorded for the repeated key. Otherwise the last check would pass even if the
    // uninitialised validator had shown nothing.
    boxes->clear();
    auto p = presentador();
    EXPECT_FALSE(vacio.booValidarPresentador(p, u"C"_qs, *lista));
    EXPECT_FALSE(boxes->shown.empty());
}

}  // namespace

// The words of a name are counted as splitting it at its blanks counts them.
TEST(Palabras, TheCountIsThePartsOfTheTrimmedTextSplitAtBlanks) {
    // The texts cover nothing at all, blanks only, blanks at the ends and in runs, letters outside
    // ASCII, and tabs. Tabs matter because the split below is given a blank as its separator, and
    // both ways of counting must treat them alike.
    for (const QString& texto : {QString(), u"   "_qs, u"ANA"_qs, u"  ANA  "_qs, u"GARCIA LOPEZ ANA"_qs,
                                 u"GARCIA   LOPEZ  ANA "_qs, u"GARCIA\tLOPEZ ANA"_qs, u"A \t B"_qs, u"\t"_qs,
                                 u"ÑANDU ÁLAVA"_qs}) {
        // A new collection for each text, so that the parts of one do not add to the count of the
        // next.
        plat::Collection<QString> partes;
        common::BFG_STR::DescomponerCadena(plat::trimBlanks(texto), u" "_qs, partes, 0, true);
        // intPalabras gets the text as typed while the split gets it trimmed, so intPalabras has
        // to ignore the outer blanks itself: "  ANA  " must count as one word.
        EXPECT_EQ(intPalabras(texto), partes.count()) << texto.toStdString();
    }
}
