/*
 * Checks a collection read by key or by position, a store of texts by language, a typed reader
 * over a property collection, and the observer interfaces. Each test builds its own objects, so
 * nothing passes from one test to the next. Inside a test the order matters, since later checks
 * rest on what earlier calls added or removed. The helpers t and n wrap text and integers, so one
 * argument can serve as key or position.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "validators/Colecciones.h"

using plat::Value;
using validators::clsColeccion;
using validators::clsColPropiedades;
using validators::clsTextoIdioma;

namespace {
Value t(const char* s) {
    return Value(QString::fromLatin1(s));
}
Value n(int32_t i) {
    return Value(i);
}
}  // namespace

TEST(Coleccion, KeysFollowPositions) {
    clsColeccion c;
    c.Add(t("a"), QStringLiteral("A"));
    c.Add(t("b"), QStringLiteral("B"));
    c.Add(t("c"), QStringLiteral("C"));
    EXPECT_EQ(c.lngIndice(QStringLiteral("C")), 3);
    EXPECT_EQ(c.strClave(3), QStringLiteral("C"));
    // Removing the first item moves the others down, so key C must go from 3 to 2 along with its
    // item.
    c.Remove(t("A"));
    EXPECT_EQ(c.lngIndice(QStringLiteral("C")), 2);
    EXPECT_EQ(c.strClave(2), QStringLiteral("C"));
    c.Remove(t("C"));
    EXPECT_EQ(c.lngCount(), 1);
    EXPECT_EQ(c.Item(n(1)).str(), QStringLiteral("b"));
    EXPECT_EQ(c(t("b")).str(), QStringLiteral("b")) << "keys ignore case";
    // An unknown key and a position past the end are both ignored, without an error.
    c.Remove(t("nada"));
    c.Remove(n(5));
    EXPECT_EQ(c.lngCount(), 1);
}

TEST(Coleccion, DuplicateAndBlankKeys) {
    clsColeccion c;
    c.Add(t("uno"), QStringLiteral("Clave"));
    c.Add(t("dos"), QStringLiteral("CLAVE"));
    EXPECT_EQ(c.lngCount(), 1);
    EXPECT_EQ(c.Item(t("clave")).str(), QStringLiteral("uno"));
    // A key of blanks counts as no key: the item is stored, but only its position finds it.
    c.Add(t("sin"), QStringLiteral("   "));
    EXPECT_EQ(c.lngCount(), 2);
    EXPECT_EQ(c.strClave(2), QString());
    EXPECT_EQ(c.Item(n(2)).str(), QStringLiteral("sin"));
    EXPECT_TRUE(c.Item(t("   ")).isEmpty());
    c.Add(t("x"), QStringLiteral(" k "));
    EXPECT_EQ(c.strClave(3), QStringLiteral(" k ")) << "used unchanged";
    EXPECT_EQ(c.lngIndice(QStringLiteral("k")), 0);
    // A double works as a position too: 2.0 removes the item without a key, and " k " moves from 3
    // to 2.
    c.Remove(Value(2.0));
    EXPECT_EQ(c.lngCount(), 2);
    EXPECT_EQ(c.strClave(2), QStringLiteral(" k "));

    QStringList vistos;
    for (const Value& v : c) vistos << v.str();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("uno"), QStringLiteral("x")}));
}

TEST(Coleccion, EmptyOrNeverUsed) {
    clsColeccion c;
    EXPECT_TRUE(c.Item(n(1)).isEmpty());
    EXPECT_TRUE(c.Item(t("a")).isEmpty());
    EXPECT_EQ(c.strClave(1), QString());
    EXPECT_EQ(c.lngIndice(QStringLiteral("a")), 0);
    EXPECT_EQ(c.lngCount(), 0);
    c.Add(n(1), QStringLiteral("a"));
    c.Clear();
    EXPECT_EQ(c.lngCount(), 0);
    EXPECT_TRUE(c.Item(Value()).isEmpty());
    // Clear must forget the keys as well: were "a" still known, this Add would be dropped as a
    // duplicate.
    c.Add(n(2), QStringLiteral("a"));
    EXPECT_EQ(c.Item(t("a")).i32(), 2);
}

TEST(TextoIdioma, FirstTextStaysTrimmed) {
    clsTextoIdioma ti;
    EXPECT_EQ(ti.intCount(), 0);
    ti.Add(QStringLiteral("C"), QStringLiteral("  Castellano "));
    ti.Add(QStringLiteral("C"), QStringLiteral("Otro"));
    ti.Add(QStringLiteral("E"), QStringLiteral("Euskara"));
    EXPECT_EQ(ti.intCount(), 2);
    EXPECT_EQ(ti.strTexto(QStringLiteral("C")), QStringLiteral("Castellano"));
    EXPECT_EQ(ti.strTexto(QStringLiteral("E")), QStringLiteral("Euskara"));
    EXPECT_EQ(ti.strTexto(QStringLiteral("F")), QString());
}

TEST(ColPropiedades, TypedReads) {
    auto col = plat::newCollection<Value>();
    col->add(Value(QString()), QStringLiteral("VACIO"));
    col->add(Value(), QStringLiteral("NADA"));
    col->add(t("12.6"), QStringLiteral("NUM"));
    col->add(Value(int32_t(70000)), QStringLiteral("GRANDE"));
    col->add(t("abc"), QStringLiteral("TEXTO"));
    clsColPropiedades p;
    EXPECT_FALSE(p.booExiste(t("NUM")));
    EXPECT_THROW(p.Propiedad(t("NUM")), plat::Error) << "no collection set";
    p.setColPropiedades(col);

    // Empty text is a value, though not a number, so the numeric read throws. An empty Value, as
    // in NADA, exists without having a value and reads as 0.
    EXPECT_TRUE(p.booTieneValor(t("VACIO")));
    EXPECT_EQ(p.strPropiedad(t("VACIO")), QString());
    EXPECT_THROW(p.lngPropiedad(t("VACIO")), plat::Error);

    Value v = t("previo");
    EXPECT_TRUE(p.booExiste(t("NADA"), &v));
    EXPECT_TRUE(v.isEmpty());
    v = t("previo");
    // On a false answer the output argument keeps its old content, while booExiste above overwrote
    // it.
    EXPECT_FALSE(p.booTieneValor(t("NADA"), &v));
    EXPECT_EQ(v.str(), QStringLiteral("previo"));
    EXPECT_EQ(p.lngPropiedad(t("NADA")), 0);
    EXPECT_EQ(p.strPropiedad(t("NADA")), QString());

    // The typed reads answer zero for a missing name; only the untyped Propiedad throws.
    EXPECT_EQ(p.lngPropiedad(t("FALTA")), 0);
    EXPECT_EQ(p.intPropiedad(t("FALTA")), 0);
    EXPECT_DOUBLE_EQ(p.dblPropiedad(t("FALTA")), 0);
    EXPECT_TRUE(p.curPropiedad(t("FALTA")).isZero());
    EXPECT_FALSE(p.booExiste(t("FALTA")));
    EXPECT_THROW(p.Propiedad(t("FALTA")), plat::Error);

    EXPECT_EQ(p.lngPropiedad(t("num")), 13);
    EXPECT_DOUBLE_EQ(p.dblPropiedad(t("NUM")), 12.6);
    EXPECT_EQ(p.curPropiedad(t("NUM")), *plat::Amount::parse(QStringLiteral("12.6")));
    EXPECT_EQ(p.strPropiedad(t("GRANDE")), QStringLiteral("70000"));
    // 70000 is above 32767, so the 16-bit read throws instead of wrapping round to 4464.
    EXPECT_THROW(p.intPropiedad(t("GRANDE")), plat::Error);
    EXPECT_THROW(p.dblPropiedad(t("TEXTO")), plat::Error);
    EXPECT_EQ(p.Propiedad(n(3)).str(), QStringLiteral("12.6")) << "by position, unconverted";
    EXPECT_EQ(col->count(), 5) << "the caller's collection is never changed";
}

TEST(Observadores, InterfacesDoNothing) {
    validators::iObservable o;
    validators::iObserver obs;
    o.addObserver(&obs, QStringLiteral("k"));
    o.setChanged();
    o.notifyObservers(t("x"));
    obs.obsUpdate();
    EXPECT_EQ(o.countObserver(), 0);
    EXPECT_FALSE(o.hasChanged());
}
