// The declaration rules run on the shipped dictionary, lists and error
// catalogue: each finding must be accepted by the error list (a code, object
// or field missing from the catalogue would be refused with a box), and
// sound records must pass.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <variant>

#include "Arranque.h"
#include "platform/Amount.h"
#include "platform/Messages.h"

using namespace datos_test;
using objects::InstanciaObjeto;

namespace {

using Valor = std::variant<QString, int32_t, plat::Amount>;
using Valores = std::vector<std::pair<QString, Valor>>;

// A test creates objects from lists of property values, runs a rule on them through validar and
// compares the codes it reported. The sound records are written once and varied with con, so a
// scenario shows only what it changes.
class Reglas : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(a.cargar()) << cajas().toStdString(); }

    // Joins the title and text of the boxes shown so far into one line, used as the message of
    // failing checks.
    QString cajas() {
        QStringList out;
        for (const auto& s : rec->shown) out << s.title + u": "_qs + s.text;
        return out.join(u" | "_qs);
    }
    // Properties that the list does not name keep what booCrearObjeto gave them, so an empty list
    // produces an object as it is before anyone fills it in.
    InstanciaObjeto crear(const QString& objeto, const Valores& valores) {
        InstanciaObjeto inst;
        a.objetos->booCrearObjeto(objeto, inst);
        // The visitor runs with the type the variant holds, so plat::Value is built from a text,
        // an integer or an amount as written in the list. A number given as text would reach the
        // dictionary as text.
        for (const auto& par : valores)
            std::visit(
                [&](const auto& x) { a.objetos->AsignarValor(objeto, par.first, plat::Value(x), inst); },
                par.second);
        return inst;
    }
    // Runs one validation and answers its result and the codes it reported.
    std::pair<bool, std::set<int>> validar(const std::function<bool(catalogues::clsListaErrores&)>& regla) {
        // A new list for each run, so that the codes of one validation never mix with those of the
        // next.
        auto lista = a.errores->objCrearListaErrores();
        bool ok = regla(*lista);
        // A set, so the number and order of findings are lost: a code reported for two fields of
        // an object appears once. The checks can tell that a code was reported, not for which
        // field.
        std::set<int> codigos;
        for (const auto& r : lista->colErrores) codigos.insert(r->lngCodigo);
        return {ok, codigos};
    }

    std::set<int> todos;  // every code the scenarios saw
    plat::ScopedRecordingMessages rec;
    Arranque a;

    // These identifiers carry valid control characters, so that a scenario fails only for what it
    // changes. For the person, 12345678 divided by 23 leaves 14, which stands for Z in the Spanish
    // NIF table. A made-up replacement has to be calculated in the same way.
    const QString kPersonaJuridica = u"B12345674"_qs;
    const QString kAsociacion = u"G12345674"_qs;
    const QString kPersonaFisica = u"12345678Z"_qs;
    const QString kNoResidente = u"N1234567D"_qs;

    // A presenter with every block filled in: address, contact and representative. Contact,
    // representative and company have different names on purpose, because scenarios below make
    // them equal and expect findings.
    Valores presentadorCorrecto() const {
        return {{u"NIF"_qs, kPersonaJuridica},
                {u"NOMBRE"_qs, u"ASESORIA EJEMPLO SL"_qs},
                {u"SIGLAS"_qs, u"CL"_qs},
                {u"VIA"_qs, u"MAYOR"_qs},
                {u"NUMERO"_qs, int32_t{7}},
                {u"PROVINCIA"_qs, u"ORVELDA"_qs},
                {u"PROVINCIA_COD"_qs, int32_t{53}},
                {u"MUNICIPIO"_qs, u"ORBELDA"_qs},
                {u"CP"_qs, u"53001"_qs},
                {u"TIPO_CONTACTO"_qs, u"O"_qs},
                {u"NOM_CONTACTO"_qs, u"ANA PEREZ"_qs},
                {u"TEL_CONTACTO"_qs, u"945000000"_qs},
                {u"NOMBRE_REP"_qs, u"LUIS GARCIA LOPEZ"_qs},
                {u"CARGO_REP"_qs, u"GERENTE"_qs}};
    }
    // Has no address at all and must still pass, unlike the presenter, whose sound record has a
    // full one. A scenario that adds a street therefore starts an address that has no other part.
    Valores declaranteCorrecto() const {
        return {{u"NIF"_qs, kAsociacion},
                {u"NOMBRE"_qs, u"ASOCIACION AMIGOS DEL MUSEO"_qs},
                {u"TIPO_CONTACTO"_qs, u"O"_qs},
                {u"NOM_CONTACTO"_qs, u"MIREN ETXEBERRIA"_qs},
                {u"TEL_CONTACTO"_qs, u"945111111"_qs},
                {u"NOMBRE_REP"_qs, u"JON AGIRRE LASA"_qs},
                {u"CARGO_REP"_qs, u"PRESIDENTE"_qs},
                {u"TIPO"_qs, u"N"_qs}};
    }
    // NIF, NATURALEZA and the province pair have to agree with each other: a person's number with
    // F, and MADRID with 28. Changing one of them alone can bring findings about the other.
    Valores donanteCorrecto() const {
        return {{u"NIF"_qs, kPersonaFisica},
                {u"NOMBRE"_qs, u"GARCIA LOPEZ ANA"_qs},
                {u"PROVINCIA"_qs, u"MADRID"_qs},
                {u"COD_PRO"_qs, int32_t{28}},
                {u"NATURALEZA"_qs, u"F"_qs},
                {u"CLAVE"_qs, u"A"_qs},
                {u"DON_DIN"_qs, plat::Amount::fromUnits(100)}};
    }
    // Takes the base by value, so the sound record it came from is not touched. A change replaces
    // the value of the same name or is added at the end: with VIA, which the declarant lacks, the
    // list grows by one entry, while with NIF it keeps its size.
    static Valores con(Valores base, const Valores& cambios) {
        for (const auto& c : cambios) {
            // Tells whether the name was found in the base. Without it a replaced property would
            // also be appended and then assigned twice.
            bool hecho = false;
            for (auto& b : base)
                if (b.first == c.first) b.second = c.second, hecho = true;
            if (!hecho) base.push_back(c);
        }
        return base;
    }

    void esperar(const std::pair<bool, std::set<int>>& r, const std::set<int>& codigos) {
        EXPECT_FALSE(r.first);
        for (int c : codigos) EXPECT_TRUE(r.second.count(c)) << "code " << c << " not reported";
        todos.insert(r.second.begin(), r.second.end());
    }
};

// Guards against rules that are too strict. Each sound object must give a true result and an empty
// set of codes, and the donors are checked against the same sound declarant.
TEST_F(Reglas, SoundRecordsPassIncludingTheAuthoritysOwnTerritory) {
    auto p = crear(u"PRESENTADOR"_qs, presentadorCorrecto());
    auto d = crear(u"DECLARANTE"_qs, declaranteCorrecto());
    auto don = crear(u"DONANTE"_qs, donanteCorrecto());
    // A donor without NIF living abroad.
    auto extranjero = crear(u"DONANTE"_qs, {{u"NIF"_qs, u"X0000000T"_qs},
                                            {u"NOMBRE"_qs, u"SMITH JOHN"_qs},
                                            {u"PROVINCIA"_qs, u"EXTRANJERO"_qs},
                                            {u"COD_PRO"_qs, int32_t{99}},
                                            {u"NATURALEZA"_qs, u"F"_qs},
                                            {u"CLAVE"_qs, u"B"_qs},
                                            {u"DON_DIN"_qs, plat::Amount::fromUnits(50)}});
    // One object serves both totals rules, which are run on it one after the other below.
    auto otros = crear(u"OTROS"_qs, {{u"TOT_DECLARANTES"_qs, int32_t{2}},
                                     {u"TOT_DONANTES"_qs, int32_t{3}},
                                     {u"IMP_TOT_DON_DIN"_qs, plat::Amount::fromUnits(150)}});
    // The language is passed to the rule, so the same presenter is checked once in each. Only the
    // codes are compared here; the result is checked together with them just below.
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        // The territory's description is found in either language.
        auto pi = crear(u"PRESENTADOR"_qs, presentadorCorrecto());
        EXPECT_EQ(validar([&](auto& l) { return a.reglas.booValidarPresentador(pi, idioma, l); }).second,
                  std::set<int>{});
    }
    EXPECT_EQ(validar([&](auto& l) { return a.reglas.booValidarPresentador(p, u"C"_qs, l); }),
              (std::pair<bool, std::set<int>>{true, {}}));
    EXPECT_EQ(validar([&](auto& l) { return a.reglas.booValidarDeclarante(d, u"C"_qs, l); }),
              (std::pair<bool, std::set<int>>{true, {}}));
    EXPECT_EQ(validar([&](auto& l) { return a.reglas.booValidarDonante(don, d, u"C"_qs, l); }),
              (std::pair<bool, std::set<int>>{true, {}}));
    EXPECT_EQ(validar([&](auto& l) { return a.reglas.booValidarDonante(extranjero, d, u"C"_qs, l); }),
              (std::pair<bool, std::set<int>>{true, {}}));
    EXPECT_EQ(validar([&](auto& l) { return a.reglas.booValidarTotalesPresentador(otros, u"C"_qs, l); }),
              (std::pair<bool, std::set<int>>{true, {}}));
    EXPECT_EQ(validar([&](auto& l) { return a.reglas.booValidarTotalesDeclarante(otros, u"C"_qs, l); }),
              (std::pair<bool, std::set<int>>{true, {}}));
    EXPECT_TRUE(rec->shown.empty()) << cajas().toStdString();
}

// Each scenario breaks a sound record in several ways at once and names the codes it must bring.
// esperar gathers what was reported, and the end of the test compares the whole with the
// catalogue, so removing a scenario can fail the last check.
TEST_F(Reglas, EveryFindingIsCataloguedAndTheFindingsReachEveryCode) {
    // No property is assigned, so this shows what the rule says about an untouched presenter.
    auto vacio = crear(u"PRESENTADOR"_qs, {});
    esperar(validar([&](auto& l) { return a.reglas.booValidarPresentador(vacio, u"C"_qs, l); }), {1, 2});

    // Combines values that do not exist in the lists with a short postal code and telephone and an
    // empty representative. The code 65 is expected once even though both the street type and the
    // province are unknown, because the codes form a set.
    auto p1 = crear(u"PRESENTADOR"_qs, con(presentadorCorrecto(), {{u"SIGLAS"_qs, u"ZZ"_qs},
                                                                   {u"PROVINCIA"_qs, u"NINGUNA"_qs},
                                                                   {u"CP"_qs, u"1234"_qs},
                                                                   {u"TIPO_CONTACTO"_qs, u"P"_qs},
                                                                   {u"TEL_CONTACTO"_qs, u"12"_qs},
                                                                   {u"NOMBRE_REP"_qs, u""_qs},
                                                                   {u"CARGO_REP"_qs, u""_qs}}));
    esperar(validar([&](auto& l) { return a.reglas.booValidarPresentador(p1, u"C"_qs, l); }),
            {65, 88, 7, 100});

    // The values here have the right form but do not fit the rest: the representative and the
    // contact repeat the company's name, and the province code 1 stands beside ORVELDA, whose code
    // in the sound record is 53.
    auto p2 =
        crear(u"PRESENTADOR"_qs, con(presentadorCorrecto(), {{u"NOMBRE_REP"_qs, u"ASESORIA EJEMPLO SL"_qs},
                                                             {u"NOM_CONTACTO"_qs, u"ASESORIA EJEMPLO SL"_qs},
                                                             {u"CP"_qs, u"99123"_qs},
                                                             {u"TEL_CONTACTO"_qs, u"000000000"_qs},
                                                             {u"PROVINCIA_COD"_qs, int32_t{1}}}));
    esperar(validar([&](auto& l) { return a.reglas.booValidarPresentador(p2, u"C"_qs, l); }),
            {102, 11, 87, 1, 65});

    auto p3 =
        crear(u"PRESENTADOR"_qs,
              con(presentadorCorrecto(),
                  {{u"NIF"_qs, kPersonaFisica}, {u"NOMBRE"_qs, u"JUAN"_qs}, {u"NOMBRE_REP"_qs, u"JUAN"_qs}}));
    // Run in the other language, so the findings must be accepted there too.
    esperar(validar([&](auto& l) { return a.reglas.booValidarPresentador(p3, u"E"_qs, l); }), {10, 3});

    // A person's number in place of the association's, with the contact named like the declarant
    // and a street without the rest of the address.
    auto d1 =
        crear(u"DECLARANTE"_qs, con(declaranteCorrecto(), {{u"NIF"_qs, kPersonaFisica},
                                                           {u"NOMBRE"_qs, u"PEDRO RUIZ SANZ"_qs},
                                                           {u"VIA"_qs, u"MAYOR"_qs},
                                                           {u"NOM_CONTACTO"_qs, u"PEDRO RUIZ SANZ"_qs}}));
    esperar(validar([&](auto& l) { return a.reglas.booValidarDeclarante(d1, u"C"_qs, l); }), {17, 27, 16});

    // This and the next scenario change the representative alone, so the code comes from that
    // change: 101 when the name is empty and 103 when it repeats the declarant's own.
    auto d2 = crear(u"DECLARANTE"_qs, con(declaranteCorrecto(), {{u"NOMBRE_REP"_qs, u""_qs}}));
    esperar(validar([&](auto& l) { return a.reglas.booValidarDeclarante(d2, u"C"_qs, l); }), {101});
    auto d3 = crear(u"DECLARANTE"_qs,
                    con(declaranteCorrecto(), {{u"NOMBRE_REP"_qs, u"ASOCIACION AMIGOS DEL MUSEO"_qs}}));
    esperar(validar([&](auto& l) { return a.reglas.booValidarDeclarante(d3, u"C"_qs, l); }), {103});

    // A sound declarant shared by the donor scenarios below, so that their findings come from the
    // donor or from how it relates to this declarant.
    auto d = crear(u"DECLARANTE"_qs, declaranteCorrecto());
    // Varies the sound donor, so that a scenario needs to list only the properties it breaks.
    auto donante = [&](const Valores& cambios) {
        return crear(u"DONANTE"_qs, con(donanteCorrecto(), cambios));
    };
    auto comprobar = [&](const InstanciaObjeto& don, const std::set<int>& codigos) {
        esperar(validar([&](auto& l) { return a.reglas.booValidarDonante(don, d, u"C"_qs, l); }), codigos);
    };
    // The revocation mark comes without a year here, with the year 2005 in the next scenario, and
    // the year 2000 comes without a mark further down. The three cover the ways in which the pair
    // can be wrong.
    comprobar(donante({{u"NATURALEZA"_qs, u"J"_qs},
                       {u"CLAVE"_qs, u""_qs},
                       {u"DON_DIN"_qs, plat::Amount()},
                       {u"REVOCACION"_qs, u"X"_qs}}),
              {43, 1, 105, 40});
    comprobar(donante({{u"NIF"_qs, kPersonaJuridica},
                       {u"NOMBRE"_qs, u"EMPRESA SA"_qs},
                       {u"NATURALEZA"_qs, u"F"_qs},
                       {u"REVOCACION"_qs, u"X"_qs},
                       {u"EJERCICIO_REV"_qs, int32_t{2005}},
                       {u"DON_ESP"_qs, u"Y"_qs},
                       {u"CLAVE"_qs, u"Z"_qs}}),
              {44, 41, 65});
    // A single change, so code 65 can only come from the unknown mark.
    comprobar(donante({{u"REVOCACION"_qs, u"Q"_qs}}), {65});
    comprobar(donante({{u"NIF"_qs, u"E12345674"_qs},
                       {u"NOMBRE"_qs, u"HERMANOS ORTIZ CB"_qs},
                       {u"NATURALEZA"_qs, u"J"_qs},
                       {u"EJERCICIO_REV"_qs, int32_t{2000}}}),
              {45, 42});
    // The same NIF and name pass in the test of sound records, there with EXTRANJERO, 99 and F.
    // Here the province stays MADRID from the base and the nature is J.
    comprobar(
        donante(
            {{u"NIF"_qs, u"X0000000T"_qs}, {u"NOMBRE"_qs, u"SMITH JOHN"_qs}, {u"NATURALEZA"_qs, u"J"_qs}}),
        {107, 104});
    // Gives the donor the NIF of the declarant d, so both sides of the donation have the same
    // number.
    comprobar(donante({{u"NIF"_qs, kAsociacion}, {u"NATURALEZA"_qs, u"E"_qs}}), {89});
    comprobar(donante({{u"NIF"_qs, kNoResidente},
                       {u"COD_REP"_qs, u"1"_qs},
                       {u"NOMBRE_REP"_qs, u"NIÑO MENOR UNO"_qs},
                       {u"NATURALEZA"_qs, u"X"_qs},
                       {u"PROVINCIA"_qs, u"NINGUNA"_qs}}),
              {106, 65});
    // The province name stays MADRID, so the code 1 no longer belongs to it. Nothing else differs
    // from the sound donor.
    comprobar(donante({{u"COD_PRO"_qs, int32_t{1}}}), {65});

    // The amount is a 1 followed by fourteen zeros. The totals are also lower than in the sound
    // object, with a single declarant in place of two, and the same object is then given to both
    // rules, which must answer with different codes.
    auto otros = crear(u"OTROS"_qs, {{u"TOT_DECLARANTES"_qs, int32_t{1}},
                                     {u"TOT_DONANTES"_qs, int32_t{1}},
                                     {u"IMP_TOT_DON_DIN"_qs, *plat::Amount::parse(u"100000000000000")}});
    esperar(validar([&](auto& l) { return a.reglas.booValidarTotalesPresentador(otros, u"C"_qs, l); }),
            {21, 22});
    esperar(validar([&](auto& l) { return a.reglas.booValidarTotalesDeclarante(otros, u"C"_qs, l); }), {37});
    // Every refused finding would have shown the catalogue's box.
    EXPECT_TRUE(rec->shown.empty()) << cajas().toStdString();

    std::set<int> catalogo;
    for (const auto& e : a.errores->colErrores) catalogo.insert(e->lngCodigo);
    // Equal sets mean that no catalogue entry goes unreached and no reported code lies outside it.
    // Whoever adds an error to the catalogue must therefore add a scenario that brings it about.
    EXPECT_EQ(todos, catalogo);
}

}  // namespace
