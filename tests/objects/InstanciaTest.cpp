/*
 * Checks the instances made from a dictionary definition: creation with defaults, typed writes and
 * reads, and the tests for empty and mandatory values. The manager holds the definitions, while
 * the values live in an InstanciaObjeto owned by the caller, so calls that touch values take both
 * the object's name and the instance. An instance must go through booCrearObjeto first, because a
 * write replaces an existing property and never adds one. Creating a DECLARANTE shows a box for
 * its FOTO property, which is why many tests call msgs->clear() right after it. Checks with
 * titulos() or cajas() empty the record as they read it.
 */
#include <map>
#include <random>
#include <vector>

#include "Ayuda.h"

using namespace objects_test;
using objects::clsgestorObjetos;
using objects::InstanciaObjeto;
using plat::Amount;
using plat::Value;
using plat::VType;

namespace {

// Adds the name of the object that most of these tests create to the loaded dictionary.
class Instancia : public ConDiccionario {
  protected:
    const QString D = QStringLiteral("DECLARANTE");
};

// The parse result is dereferenced directly, so the text must be a number that Amount::parse
// accepts.
Amount A(const char* t) {
    return *Amount::parse(QString::fromLatin1(t));
}

TEST_F(Instancia, CreationFillsDefaultsInDefinitionOrder) {
    InstanciaObjeto o;
    // A leftover entry shows that creation empties the collection before filling it: OLD is
    // missing from the keys checked below.
    o.add(Value(QStringLiteral("stale")), QStringLiteral("OLD"));
    // An unknown property type does not make creation fail; the result is true and the other six
    // properties are made.
    EXPECT_TRUE(gestor.booCrearObjeto(D, o));
    // FOTO's type is none of the four: left out after the message.
    EXPECT_EQ(cajas(), QStringList{QStringLiteral("Crear Objeto: Propiedad de tipo desconocido 'OLE'")});
    EXPECT_EQ(claves(o), QStringLiteral("Nif,NOMBRE,EJERCICIO,TOTAL,DONANTES,COMPLEMENTARIA"));
    // The key is stored as Nif, yet NIF finds it, because instance lookup ignores case as well.
    EXPECT_TRUE(o(QStringLiteral("NIF")) == Value(QString()));
    EXPECT_TRUE(o(QStringLiteral("NOMBRE")) == Value(QStringLiteral("Sin nombre")));  // trimmed
    EXPECT_TRUE(o(QStringLiteral("EJERCICIO")) == Value(int32_t(2004)));
    EXPECT_TRUE(o(QStringLiteral("TOTAL")) == Value(Amount()));
    EXPECT_TRUE(o(QStringLiteral("DONANTES")) == Value(int32_t(12)));  // 12.5 halves to even
    EXPECT_TRUE(o(QStringLiteral("COMPLEMENTARIA")) == Value(true));
}

TEST_F(Instancia, CreationOfAnUnknownObjectLeavesTheCollection) {
    InstanciaObjeto o;
    o.add(Value(int32_t(1)), QStringLiteral("X"));
    // The object is looked up before the collection is emptied, so a failed creation leaves the
    // caller's X in place.
    EXPECT_FALSE(gestor.booCrearObjeto(QStringLiteral("NADIE"), o));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Crear Objeto")});
    EXPECT_EQ(claves(o), QStringLiteral("X"));
}

// Needs no shared dictionary, since each case loads a one-property dictionary of its own.
class Defectos : public ConMensajes {};

TEST_F(Defectos, ByMemoryType) {
    struct Caso {
        const char* tipo;
        const char* texto;
        Value esperado;
        bool caja;
    };
    // LNG rounds halves to even, so 12.5 gives 12 and 13.5 gives 14; blanks inside the number are
    // skipped, making " 4 5" 45. CUR keeps four decimals, and its half goes away from zero:
    // -0.00005 becomes -0.0001. A comma ends the number, so "12,5" is 12. Text that is no number
    // gives 0 in silence, but one out of range, such as 3e10 for 32 bits, gives 0 with a box. BOO
    // is true just for a trimmed capital S. An unknown type like DAT yields an empty text.
    const std::vector<Caso> casos = {
        {"LNG", "12.5", Value(int32_t(12)), false},
        {"LNG", "13.5", Value(int32_t(14)), false},
        {"LNG", "7.6", Value(int32_t(8)), false},
        {"LNG", "-2.5", Value(int32_t(-2)), false},
        {"LNG", "abc", Value(int32_t(0)), false},
        {"LNG", "", Value(int32_t(0)), false},
        {"LNG", " 4 5", Value(int32_t(45)), false},
        {"LNG", "3e10", Value(int32_t(0)), true},
        {"CUR", "1.23456", Value(A("1.2346")), false},
        {"CUR", "12.5", Value(A("12.5")), false},
        {"CUR", "-0.00005", Value(A("-0.0001")), false},
        {"CUR", "12,5", Value(A("12")), false},
        {"CUR", "", Value(Amount()), false},
        {"CUR", "1e300", Value(Amount()), true},
        {"BOO", "S", Value(true), false},
        {"BOO", " S ", Value(true), false},
        {"BOO", "s", Value(false), false},
        {"BOO", "SI", Value(false), false},
        {"BOO", "", Value(false), false},
        {"STR", "  a b  ", Value(QStringLiteral("a b")), false},
        {"STR", "", Value(QString()), false},
        {"DAT", "5", Value(QString()), false},
        {" lng ", "5", Value(int32_t(5)), false},
    };
    for (const Caso& c : casos) {
        AlmacenPrueba a{Fila(QStringLiteral("O"), QStringLiteral("P"), QString::fromLatin1(c.tipo))
                            .con(QStringLiteral("VAL_DEF"), QString::fromLatin1(c.texto))};
        clsgestorObjetos g;
        ASSERT_TRUE(g.booCargarGestorObjetos(a));
        const Value v = g.varValorDefecto(QStringLiteral("O"), QStringLiteral("p"));
        EXPECT_TRUE(v == c.esperado) << c.tipo << " '" << c.texto << "' gave " << v.debugText().toStdString()
                                     << " of type " << v.typeCode();
        // The record is not cleared after the load, so this also shows that loading says nothing
        // about odd types or defaults; they matter when the default is asked for.
        EXPECT_EQ(titulos(), c.caja ? QStringList{QStringLiteral("Valor por defecto")} : QStringList())
            << c.tipo << " '" << c.texto << "'";
    }
}

// Which holders fit which memory type: only the exact one.
TEST_F(Instancia, TypeRuleOfWritesAndReads) {
    // One property for each of the four memory types (STR, LNG, CUR, BOO), with a value that fits
    // it.
    const std::vector<std::pair<const char*, Value>> propiedades = {
        {"NOMBRE", Value(QStringLiteral("Muñoz"))},
        {"EJERCICIO", Value(int32_t(2005))},
        {"TOTAL", Value(A("10.5"))},
        {"COMPLEMENTARIA", Value(false)},
    };
    // Eight holders against four properties make 32 pairs, of which four fit. The text "1", the
    // 16-bit 1 and the double 1.0 could all be converted, but they are refused.
    const std::vector<Value> holders = {Value(),           Value(QStringLiteral("1")),
                                        Value(int16_t(1)), Value(int32_t(1)),
                                        Value(A("1")),     Value(1.0),
                                        Value(true),       Value(QDateTime())};
    for (const auto& [nombre, valor] : propiedades) {
        const QString p = QString::fromLatin1(nombre);
        for (const Value& h : holders) {
            InstanciaObjeto o;
            gestor.booCrearObjeto(D, o);
            msgs->clear();
            // Keeps the default, because a refused write must leave the property as it was.
            const Value antes = o(p);
            const bool encaja = h.type() == valor.type();
            gestor.AsignarValor(D, p, h, o);
            if (encaja) {
                sinCajas();
                EXPECT_TRUE(o(p) == h) << nombre;
            } else {
                EXPECT_EQ(titulos(), QStringList{QStringLiteral("Asignar Valor")})
                    << nombre << " " << h.typeCode();
                EXPECT_TRUE(o(p) == antes) << nombre;
            }
            // Stores a value that is known to fit, so the read below has a definite answer even
            // when the holder's write was refused.
            gestor.AsignarValor(D, p, valor, o);
            // The type the variable holds on entry decides whether the read is accepted, so it
            // starts as the holder and must still equal it after a refusal.
            Value leido = h;
            gestor.RecuperarValor(D, p, leido, o);
            if (encaja) {
                sinCajas();
                EXPECT_TRUE(leido == valor) << nombre;
            } else {
                EXPECT_EQ(titulos(), QStringList{QStringLiteral("Recuperar Valor")})
                    << nombre << " " << h.typeCode();
                EXPECT_TRUE(leido == h) << nombre;
            }
        }
    }
}

TEST_F(Instancia, RefusalMessages) {
    InstanciaObjeto o;
    gestor.booCrearObjeto(D, o);
    msgs->clear();
    // LNG means a 32-bit value, so a 16-bit 5 is refused. The message quotes the property as the
    // caller wrote it, in lower case.
    gestor.AsignarValor(D, QStringLiteral("ejercicio"), Value(int16_t(5)), o);
    EXPECT_EQ(cajas(),
              QStringList{QStringLiteral("Asignar Valor: Intenta asignar a la propiedad 'ejercicio' del "
                                         "objeto 'DECLARANTE' una variable que no es del tipo 'LNG'")});
    // Confirms that cajas() consumed the box, which lets the next check count from zero.
    EXPECT_EQ(msgs->shown.size(), 0u);
    Value vacio;
    gestor.RecuperarValor(D, QStringLiteral("NOMBRE"), vacio, o);
    // The style has to be examined before cajas() is called, since that call empties msgs->shown.
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(plat::mb::iconOf(msgs->shown[0].style), plat::mb::Information);
    EXPECT_EQ(cajas(),
              QStringList{QStringLiteral("Recuperar Valor: Intenta recuperar la propiedad 'NOMBRE' del "
                                         "objeto 'DECLARANTE' una variable que no es del tipo 'STR'")});
    EXPECT_TRUE(vacio.isEmpty());
}

TEST_F(Instancia, WriteMovesThePropertyLastAndNeverAdds) {
    InstanciaObjeto o;
    gestor.booCrearObjeto(D, o);
    msgs->clear();
    gestor.AsignarValor(D, QStringLiteral("nif"), Value(QStringLiteral("12345678Z")), o);
    // A write acts as a removal followed by an addition at the end. The key keeps the definition's
    // spelling Nif although the write said nif.
    EXPECT_EQ(claves(o), QStringLiteral("NOMBRE,EJERCICIO,TOTAL,DONANTES,COMPLEMENTARIA,Nif"));
    QString nif;
    gestor.RecuperarValor(D, QStringLiteral("NIF"), nif, o);
    EXPECT_EQ(nif, QStringLiteral("12345678Z"));

    // A property the instance lacks, known to the dictionary or not.
    for (const char* p : {"FOTO", "NADA"}) {
        gestor.AsignarValor(D, QString::fromLatin1(p), Value(QStringLiteral("x")), o);
        EXPECT_EQ(titulos(), QStringList{QStringLiteral("Asignar Valor")}) << p;
    }
    EXPECT_EQ(o.count(), 6);
    // An object the dictionary lacks.
    gestor.AsignarValor(QStringLiteral("NADIE"), QStringLiteral("NIF"), Value(QStringLiteral("x")), o);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Asignar Valor")});
    EXPECT_EQ(o(QStringLiteral("NIF")).str(), QStringLiteral("12345678Z"));
}

TEST_F(Instancia, InstancesOfOneObjectKeepTheirOwnOrderAndValues) {
    // Many instances of one object written in many orders: each must end as
    // removing and adding again would leave it, apart from all the others.
    const QString O = QStringLiteral("DONANTE");
    // The mixed case checks that spelling does not matter. Each name in upper case must appear in
    // Modelo::claves, where it is searched for below.
    const QStringList nombres = {QStringLiteral("NIF"), QStringLiteral("fecha"), QStringLiteral("PORCENTAJE"),
                                 QStringLiteral("Importe")};
    // A plain reference for one instance: claves gives the expected key order and valores the last
    // value written to each property. Writing FECHA first, for example, turns the order into
    // NIF,PORCENTAJE,IMPORTE,FECHA.
    struct Modelo {
        QStringList claves = {QStringLiteral("NIF"), QStringLiteral("FECHA"), QStringLiteral("PORCENTAJE"),
                              QStringLiteral("IMPORTE")};
        std::map<QString, Value> valores;
    };
    std::vector<InstanciaObjeto> inst(40);
    std::vector<Modelo> modelos(inst.size());
    for (auto& o : inst) ASSERT_TRUE(gestor.booCrearObjeto(O, o));
    // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
    std::mt19937 azar(182);
    // 1200 writes over 40 instances come to about 30 each, interleaved so that any state shared
    // between instances would show.
    for (int paso = 0; paso < 1200; ++paso) {
        const size_t i = azar() % inst.size();
        const int p = int(azar() % 4);
        // The first two names are STR properties and the last two CUR; a value of the wrong type
        // would be refused and the model would drift from the instance.
        const bool texto = p < 2;
        const Value v = texto ? Value(QStringLiteral("v%1").arg(paso)) : Value(Amount::fromUnits(paso));
        gestor.AsignarValor(O, nombres[p], v, inst[i]);
        Modelo& m = modelos[i];
        // Must be a copy, because the list element it comes from is removed on the next line.
        const QString clave = m.claves[m.claves.indexOf(nombres[p].toUpper())];
        m.claves.removeOne(clave);
        m.claves << clave;
        m.valores[clave] = v;
    }
    sinCajas();
    for (size_t i = 0; i < inst.size(); ++i) {
        ASSERT_EQ(claves(inst[i]), modelos[i].claves.join(u',')) << i;
        // Properties that were never written have no entry in valores, so their defaults are not
        // compared here.
        for (const auto& [clave, v] : modelos[i].valores) EXPECT_TRUE(inst[i].item(clave) == v) << i;
    }
    // A new one still starts in definition order with its defaults.
    InstanciaObjeto nuevo;
    ASSERT_TRUE(gestor.booCrearObjeto(O, nuevo));
    EXPECT_EQ(claves(nuevo), QStringLiteral("NIF,FECHA,PORCENTAJE,IMPORTE"));
    EXPECT_TRUE(nuevo(QStringLiteral("PORCENTAJE")) == Value(A("25")));
}

TEST_F(Instancia, AnswersFollowADefinitionRowChangedAfterLoading) {
    // Answers are kept between calls; a row changed under them must not
    // leave them behind.
    const QString O = QStringLiteral("DONANTE");
    InstanciaObjeto antes;
    ASSERT_TRUE(gestor.booCrearObjeto(O, antes));
    // Asking before the row changes gives the manager a chance to keep the answers; without these
    // calls the later ones could not reveal a stale one.
    EXPECT_EQ(gestor.strTipoMemoria(O, QStringLiteral("FECHA")), QStringLiteral("STR"));
    EXPECT_EQ(gestor.lngContador(O, QStringLiteral("FECHA")), 12);
    // Refers to the very row the dictionary holds, so the assignments below change the definition
    // itself.
    storage::FilaDatos& fila = *gestor.Objetos()->item(O)->Propiedades.item(QStringLiteral("FECHA"));
    fila.item(objects::col::TIPO) = QStringLiteral("LNG");
    fila.item(objects::col::VAL_DEF) = QStringLiteral("7");
    fila.item(objects::col::CONTADOR) = QStringLiteral("30");
    EXPECT_EQ(gestor.strTipoMemoria(O, QStringLiteral("FECHA")), QStringLiteral("LNG"));
    EXPECT_EQ(gestor.lngContador(O, QStringLiteral("FECHA")), 30);
    InstanciaObjeto despues;
    ASSERT_TRUE(gestor.booCrearObjeto(O, despues));
    // The new type and the new default are used together: the text "7" is now read as a number.
    EXPECT_TRUE(despues(QStringLiteral("FECHA")) == Value(int32_t(7)));
    // The old instance holds a text there; writing one is now refused.
    gestor.AsignarValor(O, QStringLiteral("FECHA"), Value(QStringLiteral("01-01-2004")), antes);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Asignar Valor")});
    // The write is judged by the current definition, not by the value already there, so a number
    // replaces the text.
    gestor.AsignarValor(O, QStringLiteral("FECHA"), Value(int32_t(8)), antes);
    EXPECT_TRUE(antes(QStringLiteral("FECHA")) == Value(int32_t(8)));
    // A property added later is known at once and made with the rest.
    Fila nueva(O, QStringLiteral("OBSERVACIONES"), QStringLiteral("STR"));
    auto f = std::make_shared<storage::FilaDatos>();
    // The cells go in one by one in column order, which is how a row is read later.
    for (const QString& t : nueva.textos()) f->add(t);
    ASSERT_TRUE(gestor.Objetos()->item(O)->booCargarPropiedad(f));
    InstanciaObjeto con;
    ASSERT_TRUE(gestor.booCrearObjeto(O, con));
    EXPECT_EQ(claves(con), QStringLiteral("NIF,FECHA,PORCENTAJE,IMPORTE,OBSERVACIONES"));
    sinCajas();
}

TEST_F(Instancia, TypedReads) {
    InstanciaObjeto o;
    gestor.booCrearObjeto(D, o);
    msgs->clear();
    // The variables start with values other than the expected ones, so a read that did nothing
    // would be noticed.
    int32_t n = -1;
    gestor.RecuperarValor(D, QStringLiteral("EJERCICIO"), n, o);
    EXPECT_EQ(n, 2004);
    bool b = false;
    gestor.RecuperarValor(D, QStringLiteral("COMPLEMENTARIA"), b, o);
    EXPECT_TRUE(b);
    Amount a = A("3");
    gestor.RecuperarValor(D, QStringLiteral("TOTAL"), a, o);
    EXPECT_TRUE(a.isZero());
    sinCajas();
    // A variable of another type is refused and keeps its value.
    QString s = QStringLiteral("keep");
    gestor.RecuperarValor(D, QStringLiteral("EJERCICIO"), s, o);
    EXPECT_EQ(s, QStringLiteral("keep"));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Recuperar Valor")});
    // A property that the instance lacks.
    o.remove(QStringLiteral("EJERCICIO"));
    n = 7;
    gestor.RecuperarValor(D, QStringLiteral("EJERCICIO"), n, o);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Recuperar Valor")});
}

TEST_F(Instancia, Emptiness) {
    InstanciaObjeto o;
    gestor.booCrearObjeto(D, o);
    msgs->clear();
    EXPECT_TRUE(gestor.booVacio(D, QStringLiteral("NIF"), o));
    // A text is trimmed before it is judged, so blanks alone count as empty.
    gestor.AsignarValor(D, QStringLiteral("NIF"), Value(QStringLiteral("   ")), o);
    EXPECT_TRUE(gestor.booVacio(D, QStringLiteral("NIF"), o));
    gestor.AsignarValor(D, QStringLiteral("NIF"), Value(QStringLiteral(" x ")), o);
    EXPECT_FALSE(gestor.booVacio(D, QStringLiteral("NIF"), o));
    EXPECT_FALSE(gestor.booVacio(D, QStringLiteral("EJERCICIO"), o));
    // For numbers only zero is empty: -1 is a value, and so is the amount 0.0001 below.
    gestor.AsignarValor(D, QStringLiteral("EJERCICIO"), Value(int32_t(-1)), o);
    EXPECT_FALSE(gestor.booVacio(D, QStringLiteral("EJERCICIO"), o));
    gestor.AsignarValor(D, QStringLiteral("EJERCICIO"), Value(int32_t(0)), o);
    EXPECT_TRUE(gestor.booVacio(D, QStringLiteral("EJERCICIO"), o));
    EXPECT_TRUE(gestor.booVacio(D, QStringLiteral("TOTAL"), o));
    gestor.AsignarValor(D, QStringLiteral("TOTAL"), Value(A("0.0001")), o);
    EXPECT_FALSE(gestor.booVacio(D, QStringLiteral("TOTAL"), o));
    // A flag is never empty, not even when false.
    for (bool b : {false, true}) {
        gestor.AsignarValor(D, QStringLiteral("COMPLEMENTARIA"), Value(b), o);
        EXPECT_FALSE(gestor.booVacio(D, QStringLiteral("COMPLEMENTARIA"), o));
    }
    sinCajas();

    // Unknown type, and a property the dictionary lacks: the unknown-type box.
    EXPECT_FALSE(gestor.booVacio(D, QStringLiteral("FOTO"), o));
    EXPECT_EQ(cajas(),
              QStringList{QStringLiteral("Gestor de Objetos: La propiedad 'FOTO' del objeto 'DECLARANTE' "
                                         "tiene un tipo desconocido 'OLE'")});
    EXPECT_FALSE(gestor.booVacio(D, QStringLiteral("NADA"), o));
    // The type lookup fails first with its own box, and the empty type it returns then leads to
    // the unknown-type box.
    EXPECT_EQ(titulos(), (QStringList{QStringLiteral("Tipo Memoria"), QStringLiteral("Gestor de Objetos")}));
    // A property the instance lacks counts as empty, after the read's box.
    o.remove(QStringLiteral("TOTAL"));
    EXPECT_TRUE(gestor.booVacio(D, QStringLiteral("TOTAL"), o));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Recuperar Valor")});
}

TEST_F(Instancia, MandatoryAndCounter) {
    InstanciaObjeto o;
    gestor.booCrearObjeto(D, o);
    msgs->clear();
    // NIF is mandatory and its default is an empty text, so a new instance starts with this error.
    EXPECT_TRUE(gestor.booErrorDatoObligatorio(D, QStringLiteral("NIF"), o));
    gestor.AsignarValor(D, QStringLiteral("NIF"), Value(QStringLiteral("X")), o);
    EXPECT_FALSE(gestor.booErrorDatoObligatorio(D, QStringLiteral("NIF"), o));
    // Not mandatory: empty or not, no error.
    gestor.AsignarValor(D, QStringLiteral("EJERCICIO"), Value(int32_t(0)), o);
    // The zero is empty, as shown for booVacio, but EJERCICIO is not mandatory and that alone
    // decides.
    EXPECT_FALSE(gestor.booErrorDatoObligatorio(D, QStringLiteral("EJERCICIO"), o));
    sinCajas();
    // An unknown object also returns false, so only the box tells it apart from a value in order.
    EXPECT_FALSE(gestor.booErrorDatoObligatorio(QStringLiteral("NADIE"), QStringLiteral("NIF"), o));
    EXPECT_EQ(titulos(), QStringList{S("Comprobar campo vacío")});

    QString clave = QStringLiteral("keep");
    EXPECT_TRUE(gestor.booContador(D, QStringLiteral("TOTAL"), o, clave));
    // The key is K_ followed by the property's counter, which is 4 for TOTAL.
    EXPECT_EQ(clave, QStringLiteral("K_4"));
    clave = QStringLiteral("keep");
    // For FOTO the result is false without a box, and the caller's key is left untouched.
    EXPECT_FALSE(gestor.booContador(D, QStringLiteral("FOTO"), o, clave));
    EXPECT_EQ(clave, QStringLiteral("keep"));
    sinCajas();
}

}  // namespace
