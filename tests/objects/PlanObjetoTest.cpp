#include <vector>

#include "Ayuda.h"
#include "objects/PlanObjeto.h"

using namespace objects_test;
using objects::InstanciaObjeto;
using objects::PlanObjeto;
using plat::Amount;
using plat::Value;

namespace {

class Plan : public ConDiccionario {
  protected:
    // Every value of an instance in its order, keys included.
    static QString volcado(const InstanciaObjeto& o) {
        QStringList out;
        for (int i = 1; i <= o.count(); ++i)
            out << o.keyAt(i) + QLatin1Char('=') + QString::number(o(i).typeCode()) + QLatin1Char(':') +
                       o(i).debugText();
        return out.join(u';');
    }
};

struct Paso {
    const char* propiedad;
    Value valor;  // written; Empty: read into a holder of `lectura`'s type
    Value lectura;
};

// A run of writes and reads, made once by name and once by the plan, from
// the same start: the instances, what was read and the boxes are the same.
TEST_F(Plan, WritesAndReadsEqualTheByNamePath) {
    const std::vector<Paso> pasos = {
        {"IMPORTE", Value(*Amount::parse(QStringLiteral("12.5"))), Value()},
        {"nif", Value(QStringLiteral("12345678Z")), Value()},
        {"NIF", Value(), Value(QString())},
        {"PORCENTAJE", Value(int32_t(25)), Value()},      // refused: not its type
        {"PORCENTAJE", Value(), Value(int32_t(0))},       // refused on reading
        {"FECHA", Value(QStringLiteral("01-02-2004")), Value()},
        {"NADA", Value(QStringLiteral("x")), Value()},    // not in the object
        {"NADA", Value(), Value(QString())},
        {"IMPORTE", Value(), Value(Amount())},
        {"Nif", Value(QStringLiteral("87654321X")), Value()},
        {"fecha", Value(), Value(QString())},
    };
    struct Objeto {
        const char* nombre;
        bool crear;  // from the manager, or a collection made by hand
    };
    // DONANTE is filled in place; DECLARANTE has a property of no memory
    // type (no prototype), NADIE is not defined, and a hand-made instance has
    // another shape: those three go by name.
    for (const Objeto& caso : {Objeto{"DONANTE", true}, Objeto{"DECLARANTE", true}, Objeto{"NADIE", true},
                               Objeto{"DONANTE", false}}) {
        const QString objeto = QString::fromLatin1(caso.nombre);
        PlanObjeto plan(gestor, objeto);
        std::vector<int> indices;
        for (const Paso& p : pasos) indices.push_back(plan.indice(QString::fromLatin1(p.propiedad)));
        EXPECT_EQ(indices[3], indices[4]) << "one index for one text";
        EXPECT_NE(indices[1], indices[2]) << "the messages quote each spelling";
        for (int fila = 0; fila < 3; ++fila) {  // the same order again, as a run does
            InstanciaObjeto porNombre, porPlan;
            if (caso.crear) {
                gestor.booCrearObjeto(objeto, porNombre);
                gestor.booCrearObjeto(objeto, porPlan);
            } else {
                for (InstanciaObjeto* o : {&porNombre, &porPlan}) {
                    o->add(Value(*Amount::parse(QStringLiteral("1"))), QStringLiteral("IMPORTE"));
                    o->add(Value(QString()), QStringLiteral("NIF"));
                }
            }
            msgs->clear();
            for (size_t i = 0; i < pasos.size(); ++i) {
                const Paso& p = pasos[i];
                const QString nombre = QString::fromLatin1(p.propiedad);
                const std::string donde = std::string(caso.nombre) + " " + p.propiedad;
                if (!p.valor.isEmpty()) {
                    gestor.AsignarValor(objeto, nombre, p.valor, porNombre);
                    const QStringList esperadas = cajas();
                    plan.asignar(porPlan, indices[i], p.valor);
                    EXPECT_EQ(cajas(), esperadas) << donde;
                } else {
                    Value a = p.lectura, b = p.lectura;
                    gestor.RecuperarValor(objeto, nombre, a, porNombre);
                    const QStringList esperadas = cajas();
                    plan.recuperar(porPlan, indices[i], b);
                    EXPECT_EQ(cajas(), esperadas) << donde;
                    EXPECT_TRUE(a == b) << donde;
                    const Value* v = plan.valor(porPlan, indices[i]);
                    const Value* w = porNombre.find(nombre);
                    ASSERT_EQ(v == nullptr, w == nullptr) << donde;
                    if (v) {
                        EXPECT_TRUE(*v == *w) << donde;
                    }
                }
                EXPECT_EQ(volcado(porPlan), volcado(porNombre)) << donde;
            }
        }
    }
}

TEST_F(Plan, TypedReadsEqualTheByNamePath) {
    const QString D = QStringLiteral("DONANTE");
    PlanObjeto plan(gestor, D);
    const int nif = plan.indice(QStringLiteral("NIF")), importe = plan.indice(QStringLiteral("IMPORTE"));
    InstanciaObjeto o;
    gestor.booCrearObjeto(D, o);
    plan.asignar(o, nif, Value(QStringLiteral("12345678Z")));
    plan.asignar(o, importe, Value(*Amount::parse(QStringLiteral("3.25"))));
    sinCajas();
    InstanciaObjeto otra;
    gestor.booCrearObjeto(D, otra);
    EXPECT_EQ(o.keysFamily(), otra.keysFamily()) << "written in place, within the shape's keys";
    QString t1, t2 = QStringLiteral("?");
    Amount a1, a2;
    int32_t n1 = 7, n2 = 7;  // IMPORTE is no LNG: refused both ways
    gestor.RecuperarValor(D, QStringLiteral("NIF"), t1, o);
    plan.recuperar(o, nif, t2);
    gestor.RecuperarValor(D, QStringLiteral("IMPORTE"), a1, o);
    plan.recuperar(o, importe, a2);
    sinCajas();
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(a1, a2);
    gestor.RecuperarValor(D, QStringLiteral("IMPORTE"), n1, o);
    const QStringList esperadas = cajas();
    plan.recuperar(o, importe, n2);
    EXPECT_EQ(cajas(), esperadas);
    EXPECT_EQ(esperadas.size(), 1);
    EXPECT_EQ(n1, n2);
    EXPECT_EQ(plan.tipo(nif), plat::VType::String);
    EXPECT_EQ(plan.tipo(importe), plat::VType::Currency);
}

}  // namespace
