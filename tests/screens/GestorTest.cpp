/*
 * Loads the screen tables into the manager and checks what it holds after good, empty, failing and
 * contradictory data. The tables are read in a fixed order, formats, then control bindings, then
 * captions, and the first failure ends the load, so later tables keep what they had. The storage
 * is a stand-alone test object whose rows can be added or emptied, whose reads are counted and
 * whose tables can be made to fail. The last test covers field keys and copying a format to a
 * caller.
 */
#include "Ventana.h"

namespace screens_test {
namespace {

using screens::clsGestorPantallas;

class Carga : public ConGestor {};

TEST_F(Carga, FixtureTablesLoad) {
    ASSERT_TRUE(cargar());
    sinCajas();
    EXPECT_EQ(gestor.Formatos->count(), 4);
    ASSERT_EQ(gestor.Interfaces->count(), 1);
    // Screens are found without regard to case, and their key is kept in capitals.
    const auto& i = gestor.Interfaces->item(QStringLiteral("f_prueba"));
    EXPECT_EQ(i->strKey(), u"F_PRUEBA");
    // The screen refers back to the manager that holds it by plain pointer, so it is usable only
    // while that manager lives.
    EXPECT_EQ(i->GestorPantallas, &gestor);
    EXPECT_EQ(i->Controles.count(), 10);
    // Rows come ordered by control and index.
    EXPECT_EQ(i->Controles.item(1)->item(4), u"cboProvincia");
    EXPECT_TRUE(i->Controles.contains(QStringLiteral("PERSONA_NIF")));
    const auto& d = gestor.Definiciones->item(QStringLiteral("F_PRUEBA"));
    EXPECT_EQ(d->Controles.count(), 9);
    EXPECT_EQ(gestor.Formatos->item(QStringLiteral("importe"))->lngLongitud, 21);
}

TEST_F(Carga, EmptyTablesLoadAndAReloadReadsAgain) {
    ASSERT_TRUE(cargar());
    for (const char* t : {"INTERFACES_PAN_FORMATOS", "INTERFACES_PAN", "DEFINICIONES_PAN"})
        almacen.vaciar(QString::fromLatin1(t));
    // The second load replaces the first instead of adding to it, so emptied tables leave empty
    // collections and not the earlier rows.
    ASSERT_TRUE(cargar());
    EXPECT_EQ(gestor.Formatos->count(), 0);
    EXPECT_EQ(gestor.Interfaces->count(), 0);
    EXPECT_EQ(gestor.Definiciones->count(), 0);
    sinCajas();
}

TEST_F(Carga, AFailedTableEndsTheLoadWithoutAMessage) {
    almacen.fallan << QStringLiteral("INTERFACES_PAN_FORMATOS");
    // Reads made before this point must not count, since the number of reads shows where the load
    // stopped.
    almacen.lecturas = 0;
    EXPECT_FALSE(cargar());
    EXPECT_EQ(almacen.lecturas, 1);
    sinCajas();

    // Only the table with exactly this name fails. The four formats were read before it, and the
    // captions, which come after it, were not.
    almacen.fallan = QStringList{QStringLiteral("INTERFACES_PAN")};
    EXPECT_FALSE(cargar());
    EXPECT_EQ(gestor.Formatos->count(), 4);
    EXPECT_EQ(gestor.Definiciones->count(), 0);
    sinCajas();
}

TEST_F(Carga, NoStorageObject) {
    EXPECT_FALSE(gestor.booCargarGestorPantallas(nullptr));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Cargar Formatos")});
}

TEST_F(Carga, RepeatedFormatNameFailsBeforeTheBindings) {
    // Trimmed and without regard to case, this is the name IMPORTE that the tables already hold.
    // The collision ends the load after a single read, before the bindings that refer to formats.
    almacen.agregar(QStringLiteral("INTERFACES_PAN_FORMATOS"),
                    {QStringLiteral(" Importe "), QStringLiteral("IMPORTE")});
    almacen.lecturas = 0;
    EXPECT_FALSE(cargar());
    EXPECT_EQ(almacen.lecturas, 1);
    const QStringList c = cajas();
    ASSERT_EQ(c.size(), 1);
    EXPECT_TRUE(c[0].startsWith(QStringLiteral("Cargar Formatos: "))) << c[0].toStdString();
}

TEST_F(Carga, UndefinedFormatIsReportedAndTheBindingLoads) {
    almacen.agregar(QStringLiteral("INTERFACES_PAN"),
                    {QStringLiteral("F_PRUEBA"), QStringLiteral("PERSONA"), QStringLiteral("OTRA"),
                     QStringLiteral("txtOtra"), QStringLiteral("2"), QStringLiteral("TEXTBOX"),
                     QStringLiteral("FALTA"), QString()});
    // An undefined format is only a warning: the load succeeds and the control stays bound under
    // its usual key.
    EXPECT_TRUE(cargar());
    EXPECT_EQ(cajas(), QStringList{S("Cargar Interfaces: Error en el control 'txtOtra(2) de la pantalla "
                                     "'F_PRUEBA: Su formato 'FALTA' no está definido en la tabla "
                                     "INTERFACES_PAN_FORMATOS.")});
    EXPECT_TRUE(gestor.Interfaces->item(QStringLiteral("F_PRUEBA"))
                    ->Controles.contains(QStringLiteral("PERSONA_OTRA")));
}

TEST_F(Carga, SamePropertyTwiceOnOneScreenOnlyFails) {
    almacen.agregar(
        QStringLiteral("INTERFACES_PAN"),
        {QStringLiteral("F_OTRA"), QStringLiteral("PERSONA"), QStringLiteral("NIF"), QStringLiteral("txtNif"),
         QStringLiteral("-1"), QStringLiteral("TEXTBOX"), QString(), QString()});
    // Field keys need to be unique only within one screen, so PERSONA and NIF may appear on F_OTRA
    // as well as on F_PRUEBA.
    EXPECT_TRUE(cargar());
    sinCajas();
    // The blank and the small letters disappear when the key is built, so this row gives
    // PERSONA_NIF a second time on F_OTRA.
    almacen.agregar(
        QStringLiteral("INTERFACES_PAN"),
        {QStringLiteral("F_OTRA"), QStringLiteral("persona "), QStringLiteral("nif"),
         QStringLiteral("txtNif2"), QStringLiteral("-1"), QStringLiteral("TEXTBOX"), QString(), QString()});
    EXPECT_FALSE(cargar());
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Cargar Interfaces")});
    // The captions were not read again: they keep the previous load.
    EXPECT_EQ(gestor.Definiciones->count(), 1);
}

TEST_F(Carga, ScreenNamesDifferingInCaseAreRefused) {
    // The name differs from F_PRUEBA only in case, and since lookups ignore case both would have
    // the same key. The load is refused rather than merging the two.
    almacen.agregar(QStringLiteral("DEFINICIONES_PAN"),
                    {QStringLiteral("F_prueba"), QStringLiteral("lblNif"), QStringLiteral("-1"),
                     QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("LABEL")});
    EXPECT_FALSE(cargar());
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Agregar elemento")});
}

TEST_F(Carga, KeysAndFormatLookups) {
    ASSERT_TRUE(cargar());
    EXPECT_EQ(
        clsGestorPantallas::strClaveCampoInterfaz(QStringLiteral(" declarante"), QStringLiteral("nif ")),
        u"DECLARANTE_NIF");
    // The key is a plain join with an underscore, so both pairs give A_B_C.
    EXPECT_EQ(clsGestorPantallas::strClaveCampoInterfaz(QStringLiteral("A_B"), QStringLiteral("C")),
              clsGestorPantallas::strClaveCampoInterfaz(QStringLiteral("A"), QStringLiteral("B_C")));
    // A blank format name counts as existing, which lets a control be bound without any format.
    EXPECT_TRUE(gestor.booExisteFormato(QStringLiteral("  ")));
    EXPECT_TRUE(gestor.booExisteFormato(QStringLiteral(" importe ")));
    EXPECT_FALSE(gestor.booExisteFormato(QStringLiteral("FECHA")));
    sinCajas();

    screens::clsFormato f;
    gestor.CopiarFormato(QStringLiteral("importe"), f);
    EXPECT_EQ(f.strFormato, u"IMPORTE");
    EXPECT_FALSE(f.booSigno);
    EXPECT_TRUE(f.booSeparadoresMiles);
    EXPECT_EQ(f.lngDecimales, 2);
    // This field does not come from the formats table. A value the caller has set must survive a
    // second copy into the same object.
    f.lngNumeroMaximoDigitos = 9;
    gestor.CopiarFormato(QStringLiteral("IMPORTE"), f);
    EXPECT_EQ(f.lngNumeroMaximoDigitos, 9);
    sinCajas();

    screens::clsFormato g;
    g.lngLongitud = 3;
    // An unknown name leaves the target as it was, with its length still 3 and its name empty, and
    // shows one message without a title.
    gestor.CopiarFormato(QStringLiteral("NADA"), g);
    EXPECT_EQ(g.lngLongitud, 3);
    EXPECT_TRUE(g.strFormato.isEmpty());
    EXPECT_EQ(titulos(), QStringList{QString()});
}

}  // namespace
}  // namespace screens_test
