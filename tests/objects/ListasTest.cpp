/*
 * Lists, dumps and copies a filled DECLARANTE instance through the object manager and compares the
 * result with the order and spelling of the definition. Each test starts from an instance created
 * and written anew, makes its calls, and reads both their output and the boxes they showed. Those
 * boxes are part of the expected result, so set-up ends by dropping its own. FOTO, of type 'OLE',
 * is in the definition but not in the instance, and so shows what a call does with a missing
 * value.
 */
#include <QFile>

#include "Ayuda.h"
#include "platform/Codec.h"

using namespace objects_test;
using objects::DatosObjetos;
using objects::InstanciaObjeto;
using objects::InstanciaObjetoPtr;
using objects::ListaPropiedades;
using objects::ListaValoresObjeto;
using plat::Amount;
using plat::Value;

namespace {

class Listas : public ConDiccionario {
  protected:
    void SetUp() override {
        ConDiccionario::SetUp();
        gestor.booCrearObjeto(D, dec);
        // Written as NIF although the definition spells it Nif, so names are matched without
        // regard to case. The blanks around the value tell the outputs apart: the value list trims
        // them, the dump keeps them.
        gestor.AsignarValor(D, QStringLiteral("NIF"), Value(QStringLiteral(" 12345678Z ")), dec);
        gestor.AsignarValor(D, QStringLiteral("NOMBRE"), Value(S("Muñoz Ibáñez, Íñigo")), dec);
        gestor.AsignarValor(D, QStringLiteral("EJERCICIO"), Value(int32_t(-15)), dec);
        gestor.AsignarValor(D, QStringLiteral("TOTAL"), Value(*Amount::parse(u"1234.5")), dec);
        // Creating the instance shows a box for FOTO, which the tests must not count as theirs.
        msgs->clear();
    }
    const QString D = QStringLiteral("DECLARANTE");
    InstanciaObjeto dec;
};

TEST_F(Listas, PropertyNamesAsStored) {
    ListaPropiedades l;
    // A leftover that has to go: the list is emptied before it is filled, so 7 names come out and
    // not 8.
    l.add(QStringLiteral("old"));
    gestor.ObtenerListaPropiedades(D, l);
    EXPECT_EQ(l.keys().size(), 7);
    QStringList nombres;
    for (const QString& n : l) nombres << n;
    EXPECT_EQ(nombres.join(u','), QStringLiteral("Nif,NOMBRE,EJERCICIO,TOTAL,DONANTES,COMPLEMENTARIA,FOTO"));
    sinCajas();
    // An unknown object leaves the list alone here, while ListaValores empties its list in the
    // same case.
    gestor.ObtenerListaPropiedades(QStringLiteral("NADIE"), l);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Obtener Lista Propiedades")});
    EXPECT_EQ(l.count(), 7);  // left as it was
}

TEST_F(Listas, ValueList) {
    ListaValoresObjeto l;
    // The last argument picks the language of the descriptions: "e" gives the Basque ones, " c "
    // further down the Spanish ones.
    gestor.ListaValores(D, dec, l, QStringLiteral("e"));
    ASSERT_EQ(l.count(), 7);
    QStringList filas;
    for (const auto& f : l) {
        EXPECT_EQ(f->keys(), (QStringList{QStringLiteral("PROPIEDAD"), QStringLiteral("DESCRIPCION"),
                                          QStringLiteral("VALOR")}));
        filas << f->item(1) + QLatin1Char('|') + f->item(2) + QLatin1Char('|') + f->item(3);
    }
    EXPECT_EQ(filas,
              (QStringList{
                  S("NIF|Aitorraren IFZ|12345678Z"), S("NOMBRE|Abizenak eta izena|Muñoz Ibáñez, Íñigo"),
                  S("EJERCICIO|Ekitaldia|-15"), S("TOTAL|Zenbateko osoa|1234.5"),
                  S("DONANTES|Emaileen kopurua|12"), S("COMPLEMENTARIA|Aitorpen osagarria|True"),
                  S("FOTO|Argazkia|"),  // not in the instance
              }));
    // The one box belongs to FOTO, whose row is added all the same with an empty value.
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Lista Valores")});

    // Blanks around the language code do not matter, and the reused list holds 7 rows again, not
    // 14.
    gestor.ListaValores(D, dec, l, QStringLiteral(" c "));
    EXPECT_EQ(l.count(), 7);
    EXPECT_EQ(l.item(1)->item(QStringLiteral("DESCRIPCION")), QStringLiteral("NIF del declarante"));
    msgs->clear();
    gestor.ListaValores(QStringLiteral("NADIE"), dec, l, QString());
    EXPECT_EQ(l.count(), 0);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Lista Valores")});
}

TEST_F(Listas, DumpFileBytes) {
    tessal_test::TempFolder dir;
    const QString fichero = dir.file(QStringLiteral("OZK_DECLARANTE.TXT"));
    // Longer than the new dump, so that old bytes would show at the end if the file were not cut
    // to its new length.
    dir.write(QStringLiteral("OZK_DECLARANTE.TXT"), QByteArray(5000, 'x'));  // overwritten
    // The folder may be given with "\" and a trailing separator.
    gestor.MostrarValoresObjeto(dir.path() + QStringLiteral("\\"), dec, D);
    sinCajas();
    // One byte for each character: F1 is ñ, E1 is á, CD is Í. The literal is split before "ez"
    // because a hex escape takes in every hex digit that follows, and would swallow the e.
    const QByteArray esperado = QByteArray("Nif= 12345678Z \r\n") +
                                "NOMBRE=Mu\xF1oz Ib\xE1\xF1"
                                "ez, \xCD\xF1igo\r\n" +
                                "EJERCICIO=-15\r\nTOTAL=1234.5\r\nDONANTES=12\r\nCOMPLEMENTARIA=True\r\n";
    EXPECT_EQ(tessal_test::readAll(fichero), esperado);
}

TEST_F(Listas, DumpStopsAtTheFirstMissingProperty) {
    tessal_test::TempFolder dir;
    // DONANTES and COMPLEMENTARIA stay in the instance, yet the expected file ends at EJERCICIO:
    // the dump stops at the gap instead of skipping it, and shows no box. FOTO comes last in the
    // definition, so its absence costs the full dump nothing.
    dec.remove(QStringLiteral("TOTAL"));
    gestor.MostrarValoresObjeto(dir.path(), dec, D);
    sinCajas();
    EXPECT_EQ(tessal_test::readAll(dir.file(QStringLiteral("OZK_DECLARANTE.TXT"))),
              QByteArray("Nif= 12345678Z \r\nNOMBRE=Mu\xF1oz Ib\xE1\xF1"
                         "ez, \xCD\xF1igo\r\nEJERCICIO=-15\r\n"));
    // An object the dictionary lacks gives an empty file.
    gestor.MostrarValoresObjeto(dir.path(), dec, QStringLiteral("NADIE"));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Obtener Lista Propiedades")});
    const QString vacio = dir.file(QStringLiteral("OZK_NADIE.TXT"));
    EXPECT_TRUE(QFile::exists(vacio));
    EXPECT_EQ(tessal_test::readAll(vacio), QByteArray());
}

TEST_F(Listas, CopyFollowsTheDefinition) {
    InstanciaObjeto origen = dec;
    origen.add(Value(QStringLiteral("extra")), QStringLiteral("EXTRA"));  // not in the definition
    InstanciaObjeto destino;
    // Must vanish, since the copy creates the destination anew before it brings any value over.
    destino.add(Value(int32_t(9)), QStringLiteral("STALE"));
    EXPECT_TRUE(gestor.booCopiarObjeto(D, origen, destino));
    // FOTO: once at creation, once by the copy.
    EXPECT_EQ(cajas(),
              (QStringList{QStringLiteral("Crear Objeto: Propiedad de tipo desconocido 'OLE'"),
                           QStringLiteral("Copiar Objeto: La propiedad 'FOTO' del objeto 'DECLARANTE' "
                                          "tiene un tipo no tratable 'OLE'.")}));
    EXPECT_EQ(claves(destino), QStringLiteral("Nif,NOMBRE,EJERCICIO,TOTAL,DONANTES,COMPLEMENTARIA"));
    // Paired by key and not by position, as origen holds one item more than destino.
    for (int i = 1; i <= destino.count(); ++i)
        EXPECT_TRUE(destino.item(i) == origen.item(destino.keyAt(i))) << destino.keyAt(i).toStdString();
}

TEST_F(Listas, CopyKeepsTheDefaultOfAPropertyTheSourceLacks) {
    InstanciaObjeto origen = dec;
    origen.remove(QStringLiteral("EJERCICIO"));
    InstanciaObjeto destino;
    EXPECT_TRUE(gestor.booCopiarObjeto(D, origen, destino));
    // Searched for among the titles, because a copy also shows the two boxes about FOTO.
    EXPECT_TRUE(titulos().contains(QStringLiteral("Recuperar Valor")));
    // The source held -15 before the removal, so 2004 can only be the default that creation put
    // there.
    EXPECT_TRUE(destino(QStringLiteral("EJERCICIO")) == Value(int32_t(2004)));
    EXPECT_TRUE(destino(QStringLiteral("TOTAL")) == dec(QStringLiteral("TOTAL")));
}

TEST_F(Listas, CopyOfAnUnknownObject) {
    InstanciaObjeto destino;
    destino.add(Value(int32_t(9)), QStringLiteral("STALE"));
    EXPECT_FALSE(gestor.booCopiarObjeto(QStringLiteral("NADIE"), dec, destino));
    EXPECT_EQ(destino.count(), 0);
    ASSERT_EQ(msgs->shown.size(), 2u);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("Copiar Objeto"));
    // The second box has the plain text of the failed search and no title; the first one carries
    // the title of the copy.
    EXPECT_EQ(msgs->shown[1].text,
              QStringLiteral("No se encuentra el objeto 'NADIE' en la lista de objetos."));
    EXPECT_EQ(msgs->shown[1].style, plat::mb::OkOnly);
    EXPECT_EQ(msgs->shown[1].title, QString());
}

TEST_F(Listas, AddCopyToACollection) {
    DatosObjetos origen, destino;
    // An instance apart from dec with the same values, so that a write to the source would show at
    // the end.
    auto inst = std::make_shared<InstanciaObjeto>(dec);
    origen.add(inst, D);
    EXPECT_TRUE(gestor.booAgregarObjeto_Col(D, origen, destino));
    msgs->clear();
    ASSERT_EQ(destino.count(), 1);
    // Kept to prove that the refused second add neither replaces nor rebuilds the item already
    // there.
    const InstanciaObjetoPtr primera = destino.item(D);
    EXPECT_NE(primera.get(), inst.get());  // a copy, not the source
    EXPECT_TRUE(primera->item(QStringLiteral("NOMBRE")) == dec(QStringLiteral("NOMBRE")));

    EXPECT_FALSE(gestor.booAgregarObjeto_Col(D, origen, destino));
    QStringList t = cajas();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t.last(),
              QStringLiteral("Agregar Objeto: No se puedo agregar el objeto 'DECLARANTE' a la colección "
                             "destino de objetos.\r\nCompruebe que no le ha agregado antes."));
    EXPECT_EQ(destino.count(), 1);
    EXPECT_EQ(destino.item(1).get(), primera.get());

    // The key is missing from the source this time, which gives two boxes: the error's own text,
    // then the explanation with the key.
    EXPECT_FALSE(gestor.booAgregarObjeto_Col(QStringLiteral("DONANTE"), origen, destino));
    EXPECT_EQ(cajas(),
              (QStringList{QStringLiteral("Agregar Objeto: Subíndice fuera del intervalo"),
                           QStringLiteral("Agregar Objeto: No se encuentra el objeto 'DONANTE' en la "
                                          "colección origen de objetos.\r\nCompruebe que lo ha insertado "
                                          "con la clave correspondiente: 'DONANTE'")}));
    // The source never changes.
    EXPECT_EQ(claves(*inst), claves(dec));
    for (int i = 1; i <= dec.count(); ++i) EXPECT_TRUE(inst->item(i) == dec.item(i));
}

}  // namespace
