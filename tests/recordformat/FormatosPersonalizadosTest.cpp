/*
 * Exercises clsFPFichero, which holds record formats and their fields, keeps them in an INI file
 * and uses them to identify, read, check and build fixed-width records. The helpers campo, formato
 * and llenar build a small model in memory; tests then save it, load it into another object and
 * compare the two as text with volcado. Other tests cover the rules of a single field, the saving
 * of one field by itself and the import of formats from a clsProcesadorFicheros. Message boxes are
 * recorded, because several calls report a problem only there or show a box besides returning
 * false.
 */
#include <gtest/gtest.h>

#include "Ayuda.h"
#include "platform/Ini.h"
#include "recordformat/FormatosPersonalizados.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace recordformat;
using rf_test::cajas;
using rf_test::q;
using rf_test::textos;
using tessal_test::TempFolder;

namespace {

// Builds a field by hand, with positions counted from 1. A counter of 0 means the field has none,
// which keeps it out of the values that booFTO_MAC returns by counter.
clsFPCampoPtr campo(const QString& nombre, const QString& tipo, int32_t inicio, int32_t longitud,
                    bool clave = false, const QString& defecto = QString(), int32_t contador = 0) {
    auto c = std::make_shared<clsFPCampo>();
    c->strNombre = nombre;
    c->strTipo = tipo;
    c->lngPosicionInicial = inicio;
    c->lnglongitud = longitud;
    c->booClave = clave;
    c->strValorDefecto = defecto;
    c->lngContador = contador;
    c->booImportable = true;
    return c;
}

// Fields are stored under their names. The calculated data comes last because it depends on the
// complete set of fields, and it has to be refreshed whenever that set changes.
clsFPFormatoPtr formato(const QString& nombre, std::initializer_list<clsFPCampoPtr> campos) {
    auto f = std::make_shared<clsFPFormato>();
    f->strNombre = nombre;
    for (const auto& c : campos) f->colCampos().add(c, c->strNombre);
    f->GenerarDatosCalculados();
    return f;
}

// Declarants "D" (type 1) and donors "N" (type 2).
void llenar(clsFPFichero& fichero) {
    fichero.strDescripcionCAS = q(u"Importación");
    fichero.strDescripcionEUS = q(u"Inportazioa");
    // TIPO in position 1 is the key that tells the formats apart. D covers TIPO in 1, NIF in 2-10
    // and IMPORTE in 11-15, so its records have 15 characters; those of N have 1 + 6 = 7.
    fichero.colFormatos().add(formato(q(u"D"), {campo(q(u"TIPO"), q(u"NUM"), 1, 1, true, q(u"1")),
                                                campo(q(u"NIF"), q(u"TXT"), 2, 9, false, QString(), 3),
                                                campo(q(u"IMPORTE"), q(u"NUM"), 11, 5, false, q(u"0"), 4)}),
                              q(u"D"));
    fichero.colFormatos().add(formato(q(u"N"), {campo(q(u"TIPO"), q(u"NUM"), 1, 1, true, q(u"2")),
                                                campo(q(u"NOMBRE"), q(u"TXT"), 2, 6)}),
                              q(u"N"));
    fichero.GenerarDatosCalculados();
}

// Lists the properties that a round trip has to keep. One that is not listed, such as strTag or
// the description of a format, needs a check of its own.
QStringList volcado(clsFPFichero& f) {
    QStringList out{f.strDescripcionCAS + u'|' + f.strDescripcionEUS};
    for (const auto& fo : f.colFormatos()) {
        out << QStringLiteral("%1 %2 %3").arg(fo->strNombre).arg(fo->lngNumero).arg(fo->lnglongitud());
        for (const auto& c : fo->colCampos())
            out << QStringList{c->strNombre,
                               c->strTipo,
                               QString::number(c->lngPosicionInicial),
                               QString::number(c->lnglongitud),
                               QString::number(c->lngLongitudMaxima),
                               c->strValorDefecto,
                               QString::number(c->booClave),
                               QString::number(c->booImportable),
                               QString::number(c->booObligatorio),
                               QString::number(c->lngContador),
                               c->strDescripcionEUS,
                               QString::number(c->lngNumero)}
                       .join(u'|');
    }
    return out;
}

}  // namespace

TEST(FormatosPersonalizados, AFileRoundTrip) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsFPFichero fuente;
    llenar(fuente);
    const QString ruta = d.file(q(u"formatos.ini"));
    ASSERT_TRUE(fuente.booGuardar(ruta));
    // There is one section for the file, one per format and one per field, numbered by position: 1
    // + 2 + 5 = 8.
    EXPECT_EQ(plat::ini::sectionNames(ruta),
              (QStringList{q(u"General"), q(u"Formato01"), q(u"Formato01_Campo01"), q(u"Formato01_Campo02"),
                           q(u"Formato01_Campo03"), q(u"Formato02"), q(u"Formato02_Campo01"),
                           q(u"Formato02_Campo02")}));
    EXPECT_EQ(plat::ini::getString(ruta, q(u"Formato01_Campo03"), q(u"CONTADOR")), q(u"4"));
    // The helper sets no maximum length, and the file then holds -1. A section that lacks this key
    // reads as 0 instead, as ReadingValuesOfTheFile shows.
    EXPECT_EQ(plat::ini::getString(ruta, q(u"Formato01_Campo01"), q(u"LMAX")), q(u"-1"));

    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(ruta));
    // A successful load remembers the path; booGuardarCampo and booModificarCampo take none and
    // depend on it.
    EXPECT_EQ(leido.strFichero(), ruta);
    EXPECT_EQ(volcado(leido), volcado(fuente));
    EXPECT_TRUE(m->shown.empty()) << cajas(*m).join(u'\n').toStdString();

    // The record operations of the file read back.
    Valores valores;
    QString nombre;
    // The first character is 1, the key value of D. TIPO has no counter and is left out, while NIF
    // with counter 3 comes back under K_3 and IMPORTE under K_4.
    ASSERT_TRUE(leido.booFTO_MAC(q(u"112345678Z00042"), valores, nombre, true));
    EXPECT_EQ(nombre, q(u"D"));
    EXPECT_EQ(valores.keys(), (QStringList{q(u"K_3"), q(u"K_4")}));
    EXPECT_EQ(textos(valores), (QStringList{q(u"12345678Z"), q(u"00042")}));
    Valores porNombre =
        rf_test::valores({{q(u"TIPO"), q(u"1")}, {q(u"NIF"), q(u"b12")}, {q(u"IMPORTE"), q(u"7")}});
    // Blanks around the format name are dropped. NIF is filled with blanks on the right up to 9
    // and IMPORTE with zeros on the left up to 5, so the record has 1 + 9 + 5 = 15 characters.
    EXPECT_EQ(leido.strGenerarRegistro(q(u" D "), porNombre), q(u"1b12      00007"));
    // A missing value does not fall back to the default of its field: TIPO of N defaults to 2 but
    // is written as 0, followed by six blanks for NOMBRE.
    EXPECT_EQ(leido.strGenerarRegistro(q(u"N"), Valores()), q(u"0      "));
}

TEST(FormatosPersonalizados, AValueWithALineBreakIsNotSavedAndAddsNoSection) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsFPFichero fuente;
    llenar(fuente);
    // A line break ends a value in an INI file, so this text written as it stands would open
    // another [General] section with a different number of formats.
    fuente.colFormatos().item(q(u"D"))->strDescripcionCAS = q(u"Declarantes\r\n[General]\r\nNUM_FORMATOS=99");
    const QString ruta = d.file(q(u"formatos.ini"));
    // The save does not stop at the refused key. The result is false and one box names the
    // section, but the rest of the model is on disk and can be loaded.
    EXPECT_FALSE(fuente.booGuardar(ruta));
    ASSERT_EQ(m->shown.size(), 1u) << cajas(*m).join(u'\n').toStdString();
    EXPECT_TRUE(m->shown[0].text.contains(q(u"[Formato01]"))) << m->shown[0].text.toStdString();
    EXPECT_TRUE(m->shown[0].text.contains(q(u"salto de línea"))) << m->shown[0].text.toStdString();

    // Every other key is written; the file holds only its own sections.
    EXPECT_EQ(plat::ini::sectionNames(ruta).count(), 8);
    EXPECT_EQ(plat::ini::getString(ruta, q(u"General"), q(u"NUM_FORMATOS")), q(u"2"));
    m->clear();
    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(ruta));
    fuente.colFormatos().item(q(u"D"))->strDescripcionCAS.clear();
    EXPECT_EQ(volcado(leido), volcado(fuente));
    // volcado does not cover the description of a format, so the refused value is checked by
    // itself: its key reads back as an empty text.
    EXPECT_EQ(leido.colFormatos().item(q(u"D"))->strDescripcionCAS, QString());
}

TEST(FormatosPersonalizados, ReadingValuesOfTheFile) {
    TempFolder d;
    // Field 2 has no section, field 4 has a length that is not a number, and Formato03 lies beyond
    // NUM_FORMATOS=1, so it is not read.
    const QString ruta =
        d.write(q(u"f.ini"), QByteArray("[General]\r\nNUM_FORMATOS=1\r\n"
                                        "[Formato01]\r\nNOMBRE=F\r\nNUM_CAMPOS=4\r\n"
                                        "[Formato01_Campo01]\r\nNOMBRE=A\r\nOBLIGATORIO=s\r\n"
                                        "CONTADOR=12abc\r\nTIPO=NUM\r\nVDEF=0012\r\n"
                                        "[Formato01_Campo03]\r\nNOMBRE=C\r\nTIPO=TXT\r\nVDEF= ab\r\n"
                                        "[Formato01_Campo04]\r\nNOMBRE=E\r\nLONGITUD=abc\r\n"
                                        "[Formato03]\r\nNOMBRE=IGNORADO\r\n"));
    plat::ScopedRecordingMessages m;
    clsFPFichero f;
    EXPECT_FALSE(f.booCargar(ruta));  // field 4 cannot be read: its format is left out
    EXPECT_EQ(f.colFormatos().count(), 0);
    // The path is not remembered after a failed load.
    EXPECT_EQ(f.strFichero(), QString());
    EXPECT_EQ(cajas(*m), QStringList{q(u"Cargar campo de formato personalizado|No coinciden los tipos")});

    clsFPFormato formatoF;
    m->clear();
    // Loaded by itself, the format keeps the fields read before the failure, so false does not
    // mean empty: three of the four are there.
    EXPECT_FALSE(formatoF.booCargar(ruta, 1));
    ASSERT_EQ(formatoF.colCampos().count(), 3);
    const clsFPCampo& a = *formatoF.colCampos().item(q(u"A"));
    // A lower-case s in OBLIGATORIO does not count as yes.
    EXPECT_FALSE(a.booObligatorio);
    // CONTADOR takes the leading digits of 12abc, whereas the text abc in LONGITUD stops the load.
    EXPECT_EQ(a.lngContador, 12);
    // The default of a NUM field is reduced to its number, so 0012 becomes 12. That of a TXT field
    // is put in upper case, so ab becomes AB.
    EXPECT_EQ(a.strValorDefecto, q(u"12"));
    EXPECT_TRUE(a.booImportable);
    EXPECT_EQ(a.lngLongitudMaxima, 0);
    // A missing section reads as a field of defaults.
    const clsFPCampo& vacio = *formatoF.colCampos().item(2);
    EXPECT_EQ(vacio.strNombre, QString());
    EXPECT_EQ(vacio.strTipo, q(u"TXT"));
    EXPECT_EQ(vacio.strDescripcionEUS, q(u"@"));
    EXPECT_TRUE(vacio.booModificable);
    EXPECT_EQ(formatoF.colCampos().item(q(u"C"))->strValorDefecto, q(u"AB"));
    EXPECT_EQ(formatoF.colCampos().item(q(u"C"))->lngNumero, 3);

    // Written back with fewer fields: the old sections stay and are not read.
    formatoF.colCampos().remove(2);
    formatoF.GenerarDatosCalculados();
    ASSERT_TRUE(formatoF.booGuardar(ruta, 1));
    EXPECT_EQ(plat::ini::getString(ruta, q(u"Formato01"), q(u"NUM_CAMPOS")), q(u"2"));
    EXPECT_EQ(plat::ini::getString(ruta, q(u"Formato01_Campo02"), q(u"NOMBRE")), q(u"C"));
    EXPECT_EQ(plat::ini::getString(ruta, q(u"Formato01_Campo04"), q(u"LONGITUD")), q(u"abc"));
    m->clear();
    // NUM_CAMPOS is now 2, so the unreadable length in the section of field 4 is not reached, and
    // the file that failed before loads.
    ASSERT_TRUE(f.booCargar(ruta));
    EXPECT_EQ(f.colFormatos().item(q(u"F"))->colCampos().keys(), (QStringList{q(u"A"), q(u"C")}));
    EXPECT_TRUE(m->shown.empty());
}

TEST(FormatosPersonalizados, FieldRules) {
    plat::ScopedRecordingMessages m;
    // The field is copied because the shared pointer is a temporary and releases its object at the
    // end of the statement.
    clsFPCampo c = *campo(q(u"X"), q(u"TXT"), 5, 3);
    // The field covers positions 5 to 7. A shorter record gives what it has there: six characters
    // give EF, and three give an empty text.
    EXPECT_EQ(c.strExtraerValor(q(u"ABCDEFGH")), q(u"EFG"));
    EXPECT_EQ(c.strExtraerValor(q(u"ABCDEF")), q(u"EF"));
    EXPECT_EQ(c.strExtraerValor(q(u"ABC")), QString());
    // Key values are compared in a reduced form. TXT is put in upper case and loses trailing
    // blanks, but a blank inside counts. NUM becomes the number formed by its leading digits, so
    // 007 equals 7 and an empty text equals 0.
    EXPECT_EQ(c.strValorClave(q(u"ab ")), c.strValorClave(q(u"AB")));
    EXPECT_NE(c.strValorClave(q(u"A B")), c.strValorClave(q(u"AB")));
    clsFPCampo n = *campo(q(u"N"), q(u"NUM"), 1, 5);
    EXPECT_EQ(n.strValorClave(q(u"007")), q(u"7"));
    EXPECT_EQ(n.strValorClave(q(u" 7abc")), q(u"7"));
    EXPECT_EQ(n.strValorClave(QString()), q(u"0"));

    // The output fills the 5 positions in each case. A value that is too long keeps its last
    // digits in a NUM field, so 1234567 gives 34567, but its first characters in a TXT field. A
    // NUM value with other characters costs one box: 12A3 gives 00012 and -5 gives 00000.
    struct Salida {
        const char16_t* tipo;
        const char16_t* valor;  // nullptr: missing
        const char16_t* texto;
        int cajas;
    } salidas[] = {
        {u"NUM", u"12", u"00012", 0},   {u"NUM", u"", u"00000", 0},     {u"NUM", u"1234567", u"34567", 0},
        {u"NUM", u"12A3", u"00012", 1}, {u"TXT", u"abc", u"abc  ", 0},  {u"TXT", u"abcdefg", u"abcde", 0},
        {u"TXT", nullptr, u"     ", 0}, {u"NUM", nullptr, u"00000", 0}, {u"NUM", u"-5", u"00000", 1},
    };
    for (const auto& s : salidas) {
        m->clear();
        clsFPCampo f = *campo(q(u"F"), q(s.tipo), 1, 5);
        Valores v;
        // The key is in lower case although the field is F, so the lookup ignores case. A null
        // pointer leaves the value out of the collection, which is not the same as an empty text.
        if (s.valor) v.add(q(s.valor), q(u"f"));
        EXPECT_EQ(f.strObtenerValorSalida(v), q(s.texto))
            << q(s.tipo).toStdString() << ' ' << (s.valor ? q(s.valor).toStdString() : "-");
        EXPECT_EQ(int(m->shown.size()), s.cajas);
    }
    m->clear();

    // A mandatory NUM field counts as empty when its number is 0, so 0000 fails once, and a12,
    // which starts with no digit, fails both rules. For TXT blanks are content and only a text
    // without characters fails. The type XYZ passes both rules even when empty.
    struct Validacion {
        const char16_t* tipo;
        bool obligatorio;
        const char16_t* valor;
        bool errorObligatorio;
        bool errorTipo;
    } validaciones[] = {
        {u"NUM", true, u"0000", true, false}, {u"NUM", false, u"12a", false, true},
        {u"NUM", true, u"a12", true, true},   {u"TXT", true, u"   ", false, false},
        {u"TXT", true, u"", true, false},     {u"XYZ", true, u"", false, false},
    };
    for (const auto& v : validaciones) {
        clsFPCampo f = *campo(q(u"F"), q(v.tipo), 1, 5);
        f.booObligatorio = v.obligatorio;
        // Both flags start as true, so a case that expects false proves that booValidar writes
        // them and does not merely leave them alone.
        bool obligatorio = true, tipo = true;
        EXPECT_EQ(f.booValidar(q(v.valor), obligatorio, tipo), !v.errorObligatorio && !v.errorTipo);
        EXPECT_EQ(obligatorio, v.errorObligatorio) << q(v.valor).toStdString();
        EXPECT_EQ(tipo, v.errorTipo) << q(v.valor).toStdString();
    }
    auto fo = formato(q(u"F"), {campo(q(u"A"), q(u"NUM"), 1, 3), campo(q(u"B"), q(u"TXT"), 10, 2)});
    fo->colCampos().item(1)->booObligatorio = true;
    // The length is the last position in use, 10 + 2 - 1 = 11, and not the sum of the field
    // lengths, so the gap from 4 to 9 counts.
    EXPECT_EQ(fo->lnglongitud(), 11);
    Valores errores;
    // The value a12 breaks both rules, so this one field yields two texts while B yields none.
    EXPECT_FALSE(fo->booValidar(rf_test::valores({{q(u"A"), q(u"a12")}, {q(u"B"), q(u"x")}}), errores));
    EXPECT_EQ(textos(errores),
              (QStringList{q(u"Campo obligatorio vacío: 'A'."),
                           q(u"El campo 'A' es númerico, pero tiene contenido alfanumérico: 'a12'.")}));
    errores.clear();
    // With the last two arguments false no text is collected, but the mandatory field with 0 still
    // makes the result false. A caller has to look at the result and not at the empty list.
    EXPECT_FALSE(
        fo->booValidar(rf_test::valores({{q(u"A"), q(u"0")}, {q(u"B"), q(u"x")}}), errores, false, false));
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_TRUE(m->shown.empty());
    // Identification by key fields only; a format without them takes nothing.
    auto sinClave = formato(q(u"S"), {campo(q(u"A"), q(u"TXT"), 1, 1)});
    EXPECT_FALSE(sinClave->booIdentificarRegistro(q(u"x")));
    auto conClave = formato(q(u"K"), {campo(q(u"T"), q(u"NUM"), 1, 3, true, q(u"7"))});
    // The first three characters, 007, reduce to 7 and match the default of the key field, and the
    // rest of the record plays no part. 008 reduces to 8 and fails.
    EXPECT_TRUE(conClave->booIdentificarRegistro(q(u"007 anything")));
    EXPECT_FALSE(conClave->booIdentificarRegistro(q(u"008")));
}

TEST(FormatosPersonalizados, ValuesOfARecord) {
    plat::ScopedRecordingMessages m;
    clsFPFichero f;
    llenar(f);
    f.colFormatos().item(q(u"D"))->colCampos().item(q(u"IMPORTE"))->booImportable = false;
    Valores valores;
    valores.add(q(u"viejo"));
    QString nombre;
    Valores errores;
    // 9 is the key value of neither format. The failed call leaves the values and the name as they
    // were and puts its reason in errores, without a box.
    EXPECT_FALSE(f.booRecuperarValoresRegistro(q(u"9xyz"), valores, nombre, true, false, &errores));
    EXPECT_EQ(textos(valores), QStringList{q(u"viejo")});
    EXPECT_TRUE(nombre.isEmpty());
    EXPECT_EQ(textos(errores),
              QStringList{q(u"El registro no pertenece a ninguno de los formatos posibles")});

    // On success the collection is replaced and not extended: the old item is gone and only the
    // three fields remain.
    ASSERT_TRUE(f.booRecuperarValoresRegistro(q(u"112345678Z00042"), valores, nombre, true));
    EXPECT_EQ(nombre, q(u"D"));
    EXPECT_EQ(valores.keys(), (QStringList{q(u"TIPO"), q(u"NIF"), q(u"IMPORTE")}));
    // IMPORTE was set as not importable, so its key is present but its value is empty. The next
    // call, with the flags false and true, returns the text 00042.
    EXPECT_EQ(textoValor(valores.item(q(u"IMPORTE"))), QString());
    QString n2;
    ASSERT_TRUE(f.booRecuperarValoresRegistro(q(u"112345678Z00042"), valores, n2, false, true));
    EXPECT_EQ(textoValor(valores.item(q(u"IMPORTE"))), q(u"00042"));
    // A named format is used without identification.
    QString n3 = q(u"N");
    ASSERT_TRUE(f.booRecuperarValoresRegistro(q(u"112345678Z00042"), valores, n3, false));
    EXPECT_EQ(textos(valores), (QStringList{q(u"1"), q(u"123456")}));
    EXPECT_TRUE(m->shown.empty());

    // Findings of the check by counter come from the values by name.
    f.colFormatos().item(q(u"D"))->colCampos().item(q(u"NIF"))->booObligatorio = true;
    Valores mac;
    QString n4;
    errores.clear();
    // The name is empty before this call and comes back as D, so the next call starts with the
    // format already named.
    EXPECT_TRUE(f.booFTO_MAC(q(u"1         00001"), mac, n4, true, false, &errores));  // blanks are content
    // This record ends before position 2, so NIF has no characters at all and fails as mandatory.
    // The collection still holds both counter keys after the failure.
    EXPECT_FALSE(f.booFTO_MAC(q(u"1"), mac, n4, true, false, &errores));
    EXPECT_EQ(textos(errores), QStringList{q(u"Campo obligatorio vacío: 'NIF'.")});
    EXPECT_EQ(mac.keys(), (QStringList{q(u"K_3"), q(u"K_4")}));
}

TEST(FormatosPersonalizados, FieldsWrittenOneByOne) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsFPFichero nuevo;
    // Saving one field needs the path that a load remembers, so an object that has loaded nothing
    // refuses with one box.
    EXPECT_FALSE(nuevo.booGuardarCampo(q(u"D"), q(u"NIF")));
    EXPECT_EQ(cajas(*m),
              QStringList{q(u"Guadar Campo: 'NIF' del Formato 'D'.|No se puede guardar un campo sin haber "
                            u"cargado antes el fichero.")});
    m->clear();
    llenar(nuevo);
    const QString ruta = d.file(q(u"f.ini"));
    ASSERT_TRUE(nuevo.booGuardar(ruta));
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(ruta));
    auto cambio = campo(q(u"NIF"), q(u"TXT"), 2, 9);
    cambio->strDescripcionCAS = q(u"Identificación");
    // The field to replace is found by the name of the new one. The collection then holds this
    // very object and not a copy, so later changes made through cambio also show in the file
    // object.
    ASSERT_TRUE(f.booModificarCampo(q(u"D"), cambio));
    EXPECT_EQ(f.colFormatos().item(q(u"D"))->colCampos().item(2), cambio);
    EXPECT_EQ(cambio->lngNumero, 2);
    EXPECT_EQ(plat::ini::getString(ruta, q(u"Formato01_Campo02"), q(u"DES_CAS")), q(u"Identificación"));
    EXPECT_EQ(plat::ini::getString(ruta, q(u"Formato01_Campo03"), q(u"DES_CAS")), QString());
    EXPECT_TRUE(m->shown.empty());
    EXPECT_FALSE(f.booModificarCampo(q(u"D"), campo(q(u"OTRO"), q(u"TXT"), 1, 1)));
    EXPECT_FALSE(f.booModificarCampo(q(u"NADA"), cambio));
    // Each of the two failures shows two boxes, and the second of each pair says what was not
    // found; hence the indexes 1 and 3.
    EXPECT_EQ(m->shown.size(), 4u);
    EXPECT_EQ(m->shown[1].text, q(u"No se pudo encontrar el campo 'OTRO' del formato 'D'."));
    EXPECT_EQ(m->shown[3].text, q(u"No se pudo hallar el formato 'NADA'."));
    m->clear();
    // The assignment changes memory only. booGuardarCampo then writes the field to its section,
    // where N is the second format and NOMBRE its second field.
    f.colFormatos().item(q(u"N"))->colCampos().item(q(u"NOMBRE"))->strTag = q(u"etiqueta");
    ASSERT_TRUE(f.booGuardarCampo(q(u"N"), q(u"NOMBRE")));
    EXPECT_EQ(plat::ini::getString(ruta, q(u"Formato02_Campo02"), q(u"TAG")), q(u"etiqueta"));
}

TEST(FormatosPersonalizados, ImportedFromAProcessor) {
    TempFolder d;
    plat::ScopedRecordingMessages m;
    clsProcesadorFicheros p;
    // T in A and in B carries a fixed value and the mark S, which the import turns into a key
    // field. C is there because it contains a table.
    ASSERT_TRUE(p.booFormatos_Cargar(rf_test::fichero(
        d, q(u"p.txt"),
        {q(u"A|-|T|NUM|1|1|S"), q(u"A|3|V|CENT|4|||Importe|S|||OCULTO"), q(u"B|-|T|TXT|1|B|S"),
         q(u"B|4|W|NE+|2"), q(u"C|-|X|TXT|2"), q(u"C|TAB|R|2|1"), q(u"C|-|Y|TXT|1")})));
    clsFPFichero f;
    // The result is true although C is left out and two fields change their type, so those losses
    // can be seen only in the boxes.
    EXPECT_TRUE(f.booImportarFormato(p));
    // The formats are taken from last to first, so B comes before A and the box about C is the
    // first of the three.
    EXPECT_EQ(f.colFormatos().keys(), (QStringList{q(u"B"), q(u"A")}));
    EXPECT_EQ(
        m->texts(),
        (QStringList{q(u"No se puede importar el formato 'C' ya que contiene tablas."),
                     q(u"Campo de tipo no convertible 'NE+' , se asume TEXTO.\n Formato: B\n Campo: W"),
                     q(u"Campo de tipo no convertible 'CENT' , se asume TEXTO.\n Formato: A\n Campo: V")}));
    const clsFPFormato& b = *f.colFormatos().item(q(u"B"));
    const clsFPCampo& w = *b.colCampos().item(q(u"W"));
    // W is declared with length 2 but takes 6 positions after the import. It covers 2 to 7, which
    // makes the record of B 7 characters long.
    EXPECT_EQ(w.lnglongitud, 6);
    EXPECT_EQ(w.lngPosicionInicial, 2);
    EXPECT_EQ(w.strTipo, q(u"TXT"));
    EXPECT_EQ(w.lngContador, 4);
    EXPECT_EQ(w.lngLongitudMaxima, -1);
    const clsFPCampo& t = *b.colCampos().item(q(u"T"));
    // A key field is imported as not modifiable, and its fixed value becomes the default that
    // identification compares with.
    EXPECT_TRUE(t.booClave);
    EXPECT_FALSE(t.booModificable);
    EXPECT_EQ(t.strValorDefecto, q(u"B"));
    // V carries OCULTO as its viewer attribute, which makes it not importable here too.
    EXPECT_FALSE(f.colFormatos().item(q(u"A"))->colCampos().item(q(u"V"))->booImportable);
    EXPECT_EQ(f.colFormatos().item(q(u"A"))->colCampos().item(q(u"T"))->strTipo, q(u"NUM"));
    EXPECT_EQ(b.lnglongitud(), 7);
    Valores datos;
    f.ObtenerDatosFormato(q(u"B"), datos);
    ASSERT_EQ(datos.count(), 2);
    EXPECT_EQ(textos(coleccionDe(datos.item(2))).join(u'|'), q(u"B|2|2|7|6|TXT||W||False|False|6|"));

    m->clear();
    Valores lista;
    lista.add(q(u"b"));
    lista.add(q(u"NADA"));
    // Neither name adds a format, and the two imported earlier stay as they are.
    EXPECT_FALSE(f.booImportarFormato(p, &lista));  // B again and an unknown name
    EXPECT_EQ(f.colFormatos().count(), 2);
}
