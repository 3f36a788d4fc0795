/*
 * Checks the three texts the manager makes of a property's value: the one for the screen (PAN),
 * the one for a file (FIC) and the entry of the box table. A table of cases takes one property of
 * each data kind through all of them, and a second fixture then collects whole objects into shared
 * collections under keys K_n, where n is the property's counter or box number. A value that cannot
 * be read costs a box but not the call. What makes a call return false is an unknown object or a
 * key that is already taken.
 */
#include <vector>

#include "Ayuda.h"

using namespace objects_test;
using objects::clsgestorObjetos;
using objects::InstanciaObjeto;
using objects::TablaPartidas;
using objects::ValoresMAC;
using plat::Amount;
using plat::Value;

namespace {

// The result of parse is used without a check, so the text must be a valid number with a decimal
// point.
Value A(const char* t) {
    return Value(*Amount::parse(QString::fromLatin1(t)));
}
Value L(int32_t n) {
    return Value(n);
}
Value T(const char* t) {
    return Value(QString::fromUtf8(t));
}

// Its two lookups turn a missing item into "-", so that a case can tell an item with an empty text
// from no item at all.
class Textos : public ConMensajes {
  protected:
    QString mac(const ValoresMAC& m, const char* clave) {
        const QString* t = m.find(QString::fromLatin1(clave));
        return t ? *t : QStringLiteral("-");
    }
    QString tabla(const TablaPartidas& t, const char* clave) {
        const auto* f = t.find(QString::fromLatin1(clave));
        return f ? (*f)->item(QStringLiteral("VALOR")) : QStringLiteral("-");
    }
};

// One property of each case: counter 1, box 5. "-" stands for no item.
TEST_F(Textos, ByDataKind) {
    struct Caso {
        const char* tipoDato;
        const char* tipo;
        // Used by REAL: with 2, an amount of 12.5 gives 12,50, and with an empty setting it is
        // rounded to 13. IMPORTE shows two decimals and ENTERO_EDIT none, although their rows
        // leave this empty.
        const char* decimales;
        // Least number of digits of a CODIGO on screen. With 5, 42 becomes 00042, -42 becomes
        // -00042 with the sign outside the count, and 123456 stays whole; A1 is no number and is
        // not padded. The file text is never padded in these rows.
        const char* num;
        Value valor;
        const char* pan;
        const char* fic;
        // A STR value gets no entry here whatever its kind, and so can raise a box only in the
        // call with texts. That is why the STR rows name Valor Tabla Partidas once at most, while
        // the unreadable LNG rows name it twice.
        const char* partida;       // box table without texts
        const char* partidaTexto;  // box table with texts
        // One call may add one title, in the order screen, file, table without texts, table with
        // texts. Decimals of 99999 give four because each of the four calls reads them again.
        const char* cajas;         // titles of the boxes shown, in order
    };
    // An IMPORTE of 1234.5 is 1.234,50 on screen, 1234.50 in a file and 123450 in the box table,
    // where the decimal mark goes but both decimals stay. Zero is empty on screen, 0 in a file and
    // no entry at all in the table. Halves go up, as 2.345 gives 2,35 and 12.5 gives 13.
    // PORCENTAJE takes no thousands separator: 1234,50.
    const std::vector<Caso> casos = {
        {"IMPORTE", "CUR", "", "0", A("1234.5"), "1.234,50", "1234.50", "123450", "123450", ""},
        {"IMPORTE", "CUR", "", "0", A("-1234.5"), "-1.234,50", "-1234.50", "-123450", "-123450", ""},
        {"IMPORTE", "CUR", "", "0", A("0"), "", "0", "-", "-", ""},
        {"IMPORTE", "CUR", "", "0", A("0.5"), "0,50", "0.50", "050", "050", ""},
        {"IMPORTE", "CUR", "", "0", A("-1.5"), "-1,50", "-1.50", "-150", "-150", ""},
        {"IMPORTE", "CUR", "", "0", A("2.345"), "2,35", "2.35", "235", "235", ""},
        {"ENTERO_EDIT", "CUR", "", "0", A("1234567.5"), "1.234.568", "1234568", "1234568", "1234568", ""},
        {"ENTERO_EDIT", "CUR", "", "0", A("0"), "", "0", "-", "-", ""},
        {"REAL", "CUR", "2", "0", A("12.5"), "12,50", "12.50", "1250", "1250", ""},
        {"REAL", "CUR", "", "0", A("12.5"), "13", "13", "13", "13", ""},
        // Decimals out of range: none, after a box each time they are read.
        {"REAL", "CUR", "99999", "0", A("12.5"), "13", "13", "13", "13",
         "Decimales|Decimales|Decimales|Decimales"},
        {"PORCENTAJE", "CUR", "2", "0", A("1234.5"), "1234,50", "1234.50", "123450", "123450", ""},
        {"PORCENTAJE", "CUR", "2", "0", A("0"), "", "0", "-", "-", ""},
        {"TEXTO", "STR", "", "0", T(" abc "), "abc", "abc", "-", "abc", ""},
        {"TEXTO", "STR", "", "0", T("   "), "", "", "-", "-", ""},
        {"TEXTO", "LNG", "", "0", L(-3), "-3", "-3", "-3", "-3", ""},
        {"EPIGRAFE", "STR", "", "0", T(" A1 "), "A1", "A1", "-", "-", "Valor Tabla Partidas"},
        {"MARCA", "STR", "", "0", T("x"), "x", "x", "-", "-", "Valor Tabla Partidas"},
        {"LOGICO", "BOO", "", "0", Value(true), "X", "X", "1", "1", ""},
        {"LOGICO", "BOO", "", "0", Value(false), "", "", "-", "-", ""},
        {"CODIGO", "LNG", "", "5", L(42), "00042", "42", "42", "42", ""},
        {"CODIGO", "LNG", "", "5", L(123456), "123456", "123456", "123456", "123456", ""},
        {"CODIGO", "LNG", "", "5", L(-42), "-00042", "-42", "-42", "-42", ""},
        {"CODIGO", "LNG", "", "5", L(0), "00000", "0", "-", "-", ""},
        {"CODIGO", "LNG", "", "0", L(42), "42", "42", "42", "42", ""},
        {"CODIGO", "STR", "", "5", T("42"), "00042", "42", "-", "42", ""},
        {"CODIGO", "STR", "", "5", T("A1"), "A1", "A1", "-", "-", "Valor Tabla Partidas"},
        {"CODIGO", "STR", "", "5", T("0"), "00000", "0", "-", "-", ""},
        {"ENTERO", "LNG", "", "0", L(0), "", "0", "-", "-", ""},
        {"ENTERO", "LNG", "", "0", L(7), "7", "7", "7", "7", ""},
        {"ENTERO", "STR", "", "0", T(""), "", "0", "-", "-", "Valor PAN|Valor Tabla Partidas"},
        {"FECHA", "STR", "", "0", T("25/12/2004"), "25-12-2004", "20041225", "-", "-", ""},
        {"FECHA", "STR", "", "0", T(" 25122004 "), "25-12-2004", "20041225", "-", "20041225", ""},
        {"FECHA", "STR", "", "0", T("31/13/2004"), "", "", "-", "-", ""},
        {"FECHA", "STR", "", "0", T(""), "", "", "-", "-", ""},
        // A value that cannot be read as its kind needs.
        {"IMPORTE", "STR", "", "0", T("12"), "", "0", "-", "-", "Valor PAN|Valor FIC|Valor Tabla Partidas"},
        {"LOGICO", "LNG", "", "0", L(1), "", "", "-", "-",
         "Valor PAN|Valor FIC|Valor Tabla Partidas|Valor Tabla Partidas"},
        {"raro", "LNG", "", "0", L(1), "", "", "-", "-",
         "Valor PAN|Valor FIC|Valor Tabla Partidas|Valor Tabla Partidas"},
    };
    // Each case builds its own store and manager, since the definition itself changes with the
    // case.
    for (const Caso& c : casos) {
        const std::string que =
            std::string(c.tipoDato) + " " + c.tipo + " " + c.valor.debugText().toStdString();
        // A single row defines object T with property P. Counter 1 makes the key K_1 of the screen
        // and file texts, and box 5 makes the key K_5 of the table.
        AlmacenPrueba a{Fila(QStringLiteral("T"), QStringLiteral("P"), QString::fromLatin1(c.tipo),
                             QString::fromLatin1(c.tipoDato))
                            .con(QStringLiteral("CONTADOR"), QStringLiteral("1"))
                            .con(QStringLiteral("PARTIDA"), QStringLiteral("5"))
                            .con(QStringLiteral("DECIMALES"), QString::fromLatin1(c.decimales))
                            .con(QStringLiteral("NUM"), QString::fromLatin1(c.num))};
        clsgestorObjetos g;
        ASSERT_TRUE(g.booCargarGestorObjetos(a));
        InstanciaObjeto o;
        ASSERT_TRUE(g.booCrearObjeto(QStringLiteral("T"), o));
        g.AsignarValor(QStringLiteral("T"), QStringLiteral("P"), c.valor, o);
        // A value of the wrong type is refused on assignment, so make sure it arrived before its
        // texts are judged; otherwise the default would be tested.
        ASSERT_TRUE(o(QStringLiteral("P")) == c.valor) << que;
        msgs->clear();

        ValoresMAC imp, fic;
        TablaPartidas sinTexto, conTexto;
        // The order of these four calls is the order of the titles in the cajas column. All of
        // them return true, even for a value that cannot be read.
        EXPECT_TRUE(g.booObtenerMAC_IMP(o, QStringLiteral("T"), imp)) << que;
        EXPECT_TRUE(g.booObtenerMAC_FIC(o, QStringLiteral("T"), fic)) << que;
        EXPECT_TRUE(g.booObtenerTablaPartidas(o, QStringLiteral("T"), sinTexto)) << que;
        EXPECT_TRUE(g.booObtenerTablaPartidas(o, QStringLiteral("T"), conTexto, true)) << que;
        EXPECT_EQ(mac(imp, "K_1"), QString::fromUtf8(c.pan)) << que;
        EXPECT_EQ(mac(fic, "K_1"), QString::fromUtf8(c.fic)) << que;
        EXPECT_EQ(tabla(sinTexto, "K_5"), QString::fromUtf8(c.partida)) << que;
        EXPECT_EQ(tabla(conTexto, "K_5"), QString::fromUtf8(c.partidaTexto)) << que;
        EXPECT_EQ(titulos().join(u'|'), QString::fromLatin1(c.cajas)) << que;
        if (const auto* f = conTexto.find(QStringLiteral("K_5"))) {
            EXPECT_EQ((*f)->item(QStringLiteral("PARTIDA")), QStringLiteral("5"));
        }
        // The file text of the value read by position is the one read by
        // name, with the same boxes; at a position that is not the
        // property's, its kind is still its own.
        const objects::clsDefinicionObjeto& d = g.definicion(QStringLiteral("T"));
        // The calls above may have left boxes, and the comparison needs those of the single read
        // by name.
        msgs->clear();
        const QString porNombre = d.strValorFIC(QStringLiteral("P"), o);
        const QStringList cajasPorNombre = cajas();
        // Position 1 is that of P and 2 lies past the only property. Both must agree with the read
        // by name, because the name settles the kind and the value is handed over instead of being
        // looked up in an instance.
        for (int posicion : {1, 2}) {
            msgs->clear();
            EXPECT_EQ(d.strValorFIC(posicion, QStringLiteral("P"), c.valor), porNombre)
                << que << " " << posicion;
            EXPECT_EQ(cajas(), cajasPorNombre) << que << " " << posicion;
        }
    }
}

TEST_F(Textos, UnknownKindMessage) {
    AlmacenPrueba a{
        Fila(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("STR"), QStringLiteral("raro"))
            .con(QStringLiteral("CONTADOR"), QStringLiteral("3"))};
    clsgestorObjetos g;
    ASSERT_TRUE(g.booCargarGestorObjetos(a));
    InstanciaObjeto o;
    g.booCrearObjeto(QStringLiteral("T"), o);
    ValoresMAC fic;
    EXPECT_TRUE(g.booObtenerMAC_FIC(o, QStringLiteral("T"), fic));
    // The kind was stored as raro and is quoted as RARO, so it has been put into upper case on the
    // way.
    EXPECT_EQ(cajas(), QStringList{QStringLiteral(
                           "Valor FIC: La propiedad 'P' del objeto 'T' tiene un tipo desconocido 'RARO'")});
    EXPECT_EQ(mac(fic, "K_3"), QString());  // still added under its counter
}

// Two objects whose numbers do not overlap, so that both fit into one collection: counters 1 to 6
// against 11 to 14, and boxes 17 to 19 against 21 and 22.
class Registros : public ConDiccionario {
  protected:
    void SetUp() override {
        ConDiccionario::SetUp();
        gestor.booCrearObjeto(QStringLiteral("DECLARANTE"), dec);
        gestor.booCrearObjeto(QStringLiteral("DONANTE"), don);
        // The only value written to DECLARANTE; the others seen below, such as Sin nombre, 2004
        // and 12, are defaults.
        gestor.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("TOTAL"), A("1500"), dec);
        gestor.AsignarValor(QStringLiteral("DONANTE"), QStringLiteral("IMPORTE"), A("10.5"), don);
        gestor.AsignarValor(QStringLiteral("DONANTE"), QStringLiteral("PORCENTAJE"), A("25"), don);
        // Read day first: the file text is 20040201, the first of February.
        gestor.AsignarValor(QStringLiteral("DONANTE"), QStringLiteral("FECHA"), T("01/02/2004"), don);
        msgs->clear();
    }
    // Writes out the whole record in the order of insertion, so that an item in the wrong place
    // fails as well as a wrong text.
    QString mac(const ValoresMAC& m) {
        QStringList out;
        for (int i = 1; i <= m.count(); ++i) out << m.keyAt(i) + QLatin1Char('=') + m.item(i);
        return out.join(u' ');
    }
    InstanciaObjeto dec, don;
};

TEST_F(Registros, ObjectsCollectedIntoOneRecord) {
    ValoresMAC fic;
    EXPECT_TRUE(gestor.booObtenerMAC_FIC(dec, QStringLiteral("DECLARANTE"), fic));
    // Adds to what DECLARANTE left in the same collection; the call does not empty it first.
    EXPECT_TRUE(gestor.booObtenerMAC_FIC(don, QStringLiteral("DONANTE"), fic));
    // FOTO (counter 0) adds nothing; items follow the definition order.
    EXPECT_EQ(mac(fic), QStringLiteral("K_1= K_2=Sin nombre K_3=2004 K_4=1500.00 K_5=12 K_6=X "
                                       "K_11= K_12=20040201 K_13=25.00 K_14=10.50"));
    sinCajas();
}

TEST_F(Registros, AlternativeCounters) {
    ValoresMAC imp;
    // The last argument asks for the alternative counters. A property without one is passed over
    // and shows no box.
    EXPECT_TRUE(gestor.booObtenerMAC_IMP(dec, QStringLiteral("DECLARANTE"), imp, true));
    // Only NOMBRE and TOTAL have one; the main counters play no part.
    EXPECT_EQ(mac(imp), QStringLiteral("K_101=Sin nombre K_104=1.500,00"));
    sinCajas();
}

TEST_F(Registros, CommonCounterFailsButTheRestIsAdded) {
    ValoresMAC fic;
    // Takes the key of EJERCICIO beforehand.
    fic.add(QStringLiteral("earlier"), QStringLiteral("K_3"));
    EXPECT_FALSE(gestor.booObtenerMAC_FIC(dec, QStringLiteral("DECLARANTE"), fic));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Obtener MAC FIC")});
    // The earlier text stays and the walk goes on past the clash, so K_4 to K_6 are still added.
    // Only the return value and the box tell of the loss.
    EXPECT_EQ(mac(fic), QStringLiteral("K_3=earlier K_1= K_2=Sin nombre K_4=1500.00 K_5=12 K_6=X"));

    ValoresMAC imp;
    imp.add(QStringLiteral("earlier"), QStringLiteral("K_4"));
    EXPECT_FALSE(gestor.booObtenerMAC_IMP(dec, QStringLiteral("DECLARANTE"), imp));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Obtener MAC")});
    // The earlier item and the five counters out of six that were still free.
    EXPECT_EQ(imp.count(), 6);
}

TEST_F(Registros, UnknownObjectAddsNothing) {
    ValoresMAC m;
    TablaPartidas t;
    EXPECT_FALSE(gestor.booObtenerMAC_FIC(dec, QStringLiteral("NADIE"), m));
    EXPECT_FALSE(gestor.booObtenerMAC_IMP(dec, QStringLiteral("NADIE"), m));
    EXPECT_FALSE(gestor.booObtenerTablaPartidas(dec, QStringLiteral("NADIE"), t));
    // These titles have an underscore or a name of their own; a key already taken is told under
    // Obtener MAC FIC or Obtener MAC.
    EXPECT_EQ(titulos(), (QStringList{QStringLiteral("Obtener MAC_FIC"), QStringLiteral("Obtener MAC_IMP"),
                                      QStringLiteral("Obtener Tabla de Partidas")}));
    EXPECT_EQ(m.count(), 0);
    EXPECT_EQ(t.count(), 0);
}

TEST_F(Registros, PropertyMissingFromTheInstance) {
    dec.remove(QStringLiteral("TOTAL"));
    ValoresMAC fic;
    TablaPartidas t;
    EXPECT_TRUE(gestor.booObtenerMAC_FIC(dec, QStringLiteral("DECLARANTE"), fic));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Valor FIC")});
    EXPECT_EQ(fic.item(QStringLiteral("K_4")), QString());  // added, empty
    EXPECT_TRUE(gestor.booObtenerTablaPartidas(dec, QStringLiteral("DECLARANTE"), t));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Valor Tabla Partidas")});
    // Unlike the file text, which is added empty, a value that cannot be read leaves no entry in
    // the box table.
    EXPECT_FALSE(t.contains(QStringLiteral("K_17")));
}

TEST_F(Registros, BoxTableOfSeveralObjects) {
    TablaPartidas t;
    EXPECT_TRUE(gestor.booObtenerTablaPartidas(dec, QStringLiteral("DECLARANTE"), t));
    EXPECT_TRUE(gestor.booObtenerTablaPartidas(don, QStringLiteral("DONANTE"), t));
    // DONANTES (12, box 18) and COMPLEMENTARIA (true, box 19); the date (STR)
    // only with texts.
    EXPECT_EQ(t.keys().join(u','), QStringLiteral("K_17,K_18,K_19,K_21,K_22"));
    // An amount of 1500 with its two decimals and no decimal mark.
    EXPECT_EQ(t.item(QStringLiteral("K_17"))->item(QStringLiteral("VALOR")), QStringLiteral("150000"));
    EXPECT_EQ(t.item(QStringLiteral("K_21"))->item(QStringLiteral("VALOR")), QStringLiteral("2500"));
    EXPECT_EQ(t.item(QStringLiteral("K_22"))->item(QStringLiteral("PARTIDA")), QStringLiteral("22"));
    sinCajas();
    // With texts: properties without a box number stay out all the same.
    TablaPartidas conTexto;
    EXPECT_TRUE(gestor.booObtenerTablaPartidas(dec, QStringLiteral("DECLARANTE"), conTexto, true));
    EXPECT_EQ(conTexto.keys().join(u','), QStringLiteral("K_17,K_18,K_19"));
    sinCajas();
    // The same boxes once more.
    EXPECT_FALSE(gestor.booObtenerTablaPartidas(dec, QStringLiteral("DECLARANTE"), t));
    // One box for each of the three keys already there, K_17 to K_19: the first clash does not end
    // the walk.
    EXPECT_EQ(titulos(), (QStringList(3, QStringLiteral("Obtener Tabla de Partidas"))));
}

}  // namespace
