// The reference database of the program folder, loaded through the real
// managers: dictionary, connections, lookup lists, messages, error catalogue
// and the screen and list tables.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Arranque.h"
#include "Ficheros.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "support/TestSupport.h"

using namespace datos_test;

namespace {

// The order counts: the error catalogue test compares its objects with this list element by
// element.
const QStringList kObjetos = {u"PRESENTADOR"_qs, u"DECLARANTE"_qs, u"DONANTE"_qs, u"OTROS"_qs,
                              u"REG_DONANTE"_qs};

// Names read from the tables may differ in case or carry blanks at their ends; this brings them to
// one form before they are compared or used as map keys.
QString upperTrim(const QString& s) {
    return plat::upper(plat::trimBlanks(s));
}

// The recorder is declared before the loaded program data, so it is built first and destroyed
// last, and a message shown at either moment is still recorded. The members cajas and propiedades
// hide the functions of the same names in datos_test, so the tests below call them without passing
// the recorder or the dictionary.
class Referencia : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.cargar()) << cajas().join(u" | "_qs).toStdString();
        // Loading may succeed and still show a message, so both are required. As each test starts
        // with an empty record, the check that closes most of them speaks of that test's own calls
        // alone.
        ASSERT_TRUE(rec->shown.empty()) << cajas().join(u" | "_qs).toStdString();
    }
    QStringList cajas() {
        QStringList out;
        for (const auto& s : rec->shown) out << s.title + u": "_qs + s.text;
        return out;
    }
    QStringList propiedades(const QString& objeto) {
        objects::ListaPropiedades lista;
        a.objetos->ObtenerListaPropiedades(objeto, lista);
        QStringList out;
        for (const auto& p : lista) out << p;
        return out;
    }

    plat::ScopedRecordingMessages rec;
    Arranque a;
};

TEST_F(Referencia, EveryObjectAndPropertyAnswersEveryAttributeQuery) {
    for (const QString& obj : kObjetos) {
        const QStringList props = propiedades(obj);
        EXPECT_FALSE(props.isEmpty()) << obj.toStdString();
        objects::InstanciaObjeto inst;
        EXPECT_TRUE(a.objetos->booCrearObjeto(obj, inst)) << obj.toStdString();
        // A new instance must hold one value for each property of its object, no more and no
        // fewer.
        EXPECT_EQ(inst.count(), props.size());
        for (const QString& p : props) {
            // The results of these queries are dropped on purpose. What is tested is that the
            // query can be answered without a message box, which the check after the loops reads
            // from the recorder.
            a.objetos->lngNumero(obj, p);
            a.objetos->lngContador(obj, p);
            a.objetos->lngContadorAlternativo(obj, p);
            a.objetos->lngLongitudExterna(obj, p);
            a.objetos->lngLongitudSalida(obj, p);
            a.objetos->lngPartida(obj, p);
            a.objetos->intDecimales(obj, p);
            EXPECT_FALSE(a.objetos->strDescripcion(obj, p, u"C"_qs).isEmpty())
                << (obj + u"."_qs + p).toStdString();
            EXPECT_FALSE(a.objetos->strDescripcion(obj, p, u"E"_qs).isEmpty())
                << (obj + u"."_qs + p).toStdString();
            const QString tipo = a.objetos->strTipoMemoria(obj, p);
            const QString dato = a.objetos->strTipoDato(obj, p);
            // Amounts lose their decimal point in the files.
            if (tipo == u"CUR"_qs) {
                // The rule is tested in one direction: a CUR property needs the mark in its TAG,
                // but a TAG with the mark on another type is not refused here.
                EXPECT_TRUE(a.objetos->strTag(obj, p).contains(u"IMP"_qs)) << p.toStdString();
            }
            if (tipo == u"STR"_qs) {
                EXPECT_TRUE(dato == u"TEXTO"_qs || dato == u"MARCA"_qs) << (obj + u"."_qs + p).toStdString();
            }
        }
    }
    EXPECT_TRUE(rec->shown.empty()) << cajas().join(u" | "_qs).toStdString();
}

TEST_F(Referencia, ObjectsFillingOneRecordNeverShareAFieldCounter) {
    // The records of the declaration file and the objects that fill each.
    const QList<QStringList> registros = {
        {u"PRESENTADOR"_qs, u"OTROS"_qs},
        {u"DECLARANTE"_qs, u"OTROS"_qs},
        {u"DECLARANTE"_qs, u"DONANTE"_qs, u"OTROS"_qs, u"REG_DONANTE"_qs},
    };
    for (const auto& objetos : registros) {
        // The map starts empty for each record, so two objects may use the same counter as long as
        // they never fill the same record. PRESENTADOR and DECLARANTE may therefore overlap, while
        // both must keep clear of OTROS.
        std::map<int32_t, QString> usados;
        for (const QString& obj : objetos)
            for (const QString& p : propiedades(obj)) {
                const int32_t c = a.objetos->lngContador(obj, p);
                // Counter 0 means that the property has no field of its own, and many properties
                // may have it, so it takes no part in the comparison.
                if (c == 0) continue;
                // The record builders repeat a value under the counters its TAG lists.
                QList<int32_t> todos = contadoresRepetidos(a.objetos->strTag(obj, p));
                todos.prepend(c);
                for (int32_t n : todos) {
                    // A property with counter 12 whose TAG lists 30 and 31 claims all three
                    // numbers, so another property of the record with counter 30 fails. A TAG that
                    // lists its own property's counter fails too. emplace leaves the first owner
                    // in place, which is why the message can name both sides.
                    auto [it, nuevo] = usados.emplace(n, obj + u"."_qs + p);
                    EXPECT_TRUE(nuevo) << n << ": " << it->second.toStdString() << " and "
                                       << (obj + u"."_qs + p).toStdString();
                }
            }
    }
    // The box index refuses a number used twice; none is.
    auto repetidas = filas(referencia(),
                           u"SELECT PARTIDA FROM OBJETOS WHERE PARTIDA IS NOT NULL AND PARTIDA <> 0 "
                           u"GROUP BY PARTIDA HAVING COUNT(*) > 1"_qs);
    // Unlike the counters above, box numbers must be unique over the whole OBJETOS table, not just
    // within a record. Null and 0 are left out by the query, so properties without a box do not
    // clash.
    EXPECT_TRUE(repetidas.isEmpty());
}

TEST_F(Referencia, PropertiesOfTheRecordClassesAndTheRunHaveTheirTypesAndDefaults) {
    // The names are kept as UTF-16 literals to make the table a plain array, and become QString
    // only when they are compared. A new property that the record classes or the run depend on
    // needs a row here with its memory type.
    struct Esperado {
        const char16_t* objeto;
        const char16_t* propiedad;
        const char16_t* tipo;
    };
    // What the record classes and the submission run read and write besides
    // the rules (which the rule scenarios exercise).
    const Esperado esperados[] = {
        {u"PRESENTADOR", u"COD_PRESENTADOR", u"STR"},
        {u"DECLARANTE", u"TIPO", u"STR"},
        {u"DONANTE", u"NIF_INTERNO", u"STR"},
        {u"DONANTE", u"COD_DON", u"LNG"},
        {u"DONANTE", u"POR_DED", u"CUR"},
        {u"REG_DONANTE", u"NIF_DON", u"STR"},
        {u"REG_DONANTE", u"NIF_REP", u"STR"},
        {u"REG_DONANTE", u"NOMBRE", u"STR"},
        {u"OTROS", u"MODELO", u"STR"},
        {u"OTROS", u"EJERCICIO", u"LNG"},
        {u"OTROS", u"FIRMA_LOC", u"STR"},
        {u"OTROS", u"FIRMA_DIA", u"STR"},
        {u"OTROS", u"FIRMA_MES", u"STR"},
        {u"OTROS", u"FIRMA_ANO", u"STR"},
        {u"OTROS", u"TIPO_REG_0", u"STR"},
        {u"OTROS", u"TIPO_REG_1", u"STR"},
        {u"OTROS", u"TIPO_REG_2", u"STR"},
        {u"OTROS", u"TIPO_REG_6", u"STR"},
        {u"OTROS", u"TIPO_REG_8", u"STR"},
        {u"OTROS", u"REF_6", u"STR"},
        {u"OTROS", u"REF_8", u"STR"},
        {u"OTROS", u"COMPLEMENTARIA", u"STR"},
        {u"OTROS", u"SUSTITUTIVA", u"STR"},
        {u"OTROS", u"IMP_TOT_DON_DIN", u"CUR"},
        {u"OTROS", u"TOT_DON", u"LNG"},
        {u"OTROS", u"TOT_DECLARANTES", u"LNG"},
        {u"OTROS", u"TOT_DONANTES", u"LNG"},
        // What the certificate run sets, and the file origin of the records.
        {u"OTROS", u"IDIOMA", u"STR"},
        {u"OTROS", u"PIE_PAG", u"STR"},
        {u"OTROS", u"REFERENCIA", u"STR"},
        {u"OTROS", u"DINERARIO", u"STR"},
        {u"OTROS", u"ESPECIE", u"STR"},
        {u"OTROS", u"ORIGEN_FIC", u"STR"},
    };
    // The comparison does not stop at the first difference, so one run lists all properties with a
    // wrong type.
    for (const auto& e : esperados)
        EXPECT_EQ(a.objetos->strTipoMemoria(QString::fromUtf16(e.objeto), QString::fromUtf16(e.propiedad)),
                  QString::fromUtf16(e.tipo))
            << QString::fromUtf16(e.propiedad).toStdString();
    EXPECT_TRUE(rec->shown.empty()) << cajas().join(u" | "_qs).toStdString();
    // The certificate's marks of a cash or in-kind donation travel in mark
    // boxes 993 and 994, which take texts.
    for (const auto& [prop, partida] : {std::pair{u"DINERARIO"_qs, 993}, std::pair{u"ESPECIE"_qs, 994}}) {
        EXPECT_EQ(a.objetos->lngPartida(u"OTROS"_qs, prop), partida);
        EXPECT_EQ(a.objetos->strTipoDato(u"OTROS"_qs, prop), u"TEXTO"_qs);
    }

    // A fresh presenter is stored under the constant key, a fresh declarant
    // takes the regime of the window that has no input for it, a fresh donor
    // is no represented minor.
    objects::InstanciaObjeto p, d, don;
    a.objetos->booCrearObjeto(u"PRESENTADOR"_qs, p);
    a.objetos->booCrearObjeto(u"DECLARANTE"_qs, d);
    a.objetos->booCrearObjeto(u"DONANTE"_qs, don);
    // The two variables are reused so that an answer left unwritten shows up: numero starts at 0
    // where 1 is expected, and texto still holds "PRESENTADOR" when "0" is expected for the donor.
    // The type of the variable also selects how the value is read, as text or as number.
    QString texto;
    int32_t numero = 0;
    a.objetos->RecuperarValor(u"PRESENTADOR"_qs, u"COD_PRESENTADOR"_qs, texto, p);
    EXPECT_EQ(texto, u"PRESENTADOR"_qs);
    a.objetos->RecuperarValor(u"DECLARANTE"_qs, u"REG_FISCAL"_qs, numero, d);
    EXPECT_EQ(numero, 1);
    a.objetos->RecuperarValor(u"DONANTE"_qs, u"COD_REP"_qs, texto, don);
    EXPECT_EQ(texto, u"0"_qs);
    EXPECT_TRUE(rec->shown.empty()) << cajas().join(u" | "_qs).toStdString();
}

TEST_F(Referencia, ConnectionsMapOneTableEachWithKnownPropertiesAndTheirKeys) {
    // Each connection is paired with its table and its one key column. Personal data of presenter,
    // declarant and donor share the table PERSONAS, reached through three connections, while a
    // donor's own row is found by COD_DON and not by NIF.
    const std::map<QString, std::pair<QString, QString>> esperadas = {
        {u"DATOS_PERSONA_PRESENTADOR"_qs, {u"PERSONAS"_qs, u"NIF"_qs}},
        {u"DATOS_PRESENTADOR"_qs, {u"PRESENTADOR"_qs, u"COD_PRESENTADOR"_qs}},
        {u"DATOS_PERSONA_DECLARANTE"_qs, {u"PERSONAS"_qs, u"NIF"_qs}},
        {u"DATOS_DECLARANTE"_qs, {u"DECLARANTE"_qs, u"NIF"_qs}},
        {u"DATOS_PERSONA_DONANTE"_qs, {u"PERSONAS"_qs, u"NIF"_qs}},
        {u"DATOS_DONANTE"_qs, {u"DONANTE"_qs, u"COD_DON"_qs}},
    };
    storage::FilasDatos rows;
    ASSERT_TRUE(a.lectura.booRecuperarDatosSQL(
        u"SELECT CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS FROM INTERFACES_BAS"_qs, rows));
    // Sets collect what the rows say for each connection, so many rows naming the same table leave
    // one entry, and a second table or key column shows as an extra one.
    std::map<QString, std::set<QString>> tablas, claves;
    for (const auto& fila : rows) {
        const QString con = upperTrim(fila->item(1)), tabla = upperTrim(fila->item(2)),
                      campo = upperTrim(fila->item(3));
        // The object, the property and the column kind are taken as stored, without trimming or
        // capitals, because the dictionary is asked with exactly these texts and the kind is
        // compared as it is.
        const QString obj = fila->item(5), prop = fila->item(6), tipoBas = fila->item(7);
        tablas[con].insert(tabla);
        if (upperTrim(fila->item(4)) == u"S"_qs) claves[con].insert(campo);
        // A value is written bare exactly into a numeric column; a number is
        // never written as a text.
        const QString tipo = a.objetos->strTipoMemoria(obj, prop);
        // The column's declared type comes from the data database itself. The name was put in
        // capitals above, so the search ignores case; exactly one hit is demanded before its first
        // cell is read.
        const auto columna = filas(datos(), u"SELECT type FROM pragma_table_info('"_qs + tabla +
                                                u"') WHERE name = '"_qs + campo + u"' COLLATE NOCASE"_qs);
        ASSERT_EQ(columna.size(), 1) << (tabla + u"."_qs + campo).toStdString();
        const bool numerica = columna[0][0] == u"INTEGER"_qs || columna[0][0] == u"NUMERIC"_qs;
        EXPECT_EQ(tipoBas, numerica ? u"NUM"_qs : u"TXT"_qs) << (con + u"."_qs + campo).toStdString();
        // Together with the check above this ties three things. A STR property may go into either
        // kind of column, as long as the row says NUM for a numeric one and TXT otherwise. A LNG
        // or CUR property in a text column fails whatever the row says, since one check wants TXT
        // and the other NUM.
        if (tipo != u"STR"_qs) {
            EXPECT_EQ(tipoBas, u"NUM"_qs) << (con + u"."_qs + campo).toStdString();
        }
        // The submission stamps stay out of the entry windows' statements.
        EXPECT_FALSE(campo == u"FECHA"_qs || campo == u"HORA"_qs || campo == u"DESTINO"_qs);
    }
    EXPECT_TRUE(rec->shown.empty()) << cajas().join(u" | "_qs).toStdString();
    // The number of connections is compared before the loop, because the [] used there adds an
    // empty entry for a connection that was not found and would change the size.
    EXPECT_EQ(tablas.size(), esperadas.size());
    for (const auto& [con, tablaClave] : esperadas) {
        EXPECT_EQ(tablas[con], std::set<QString>{tablaClave.first}) << con.toStdString();
        EXPECT_EQ(claves[con], std::set<QString>{tablaClave.second}) << con.toStdString();
    }
}

TEST_F(Referencia, TheSevenListsHoldBothTextsAndTheProvincesRunWithoutGaps) {
    for (const QString& nombre : {u"SIGLAS"_qs, u"MESES"_qs, u"PROVINCIAS"_qs, u"ERRORES"_qs,
                                  u"CLAVEDONACION"_qs, u"NATURALEZA_DON"_qs, u"PROVINCIAS_DON"_qs}) {
        // This has to stop the test, because the next line dereferences the list found under that
        // name.
        ASSERT_TRUE(a.listas->contains(nombre)) << nombre.toStdString();
        const auto& lista = *a.listas->item(nombre);
        EXPECT_GT(lista.count(), 1) << nombre.toStdString();
        for (const auto& e : lista) {
            EXPECT_FALSE(e.DES_CAS.isEmpty()) << nombre.toStdString() << " " << e.CODIGO.toStdString();
            EXPECT_FALSE(e.DES_EUS.isEmpty()) << nombre.toStdString() << " " << e.CODIGO.toStdString();
        }
    }
    const auto& provincias = *a.listas->item(u"PROVINCIAS"_qs);
    const auto& donantes = *a.listas->item(u"PROVINCIAS_DON"_qs);
    // The postal code check looks the provinces up by K_1 to K_<count>.
    ASSERT_EQ(provincias.count(), 53);
    // The keys must run from K_1 to K_53 without a gap, since a lookup by counting would miss a
    // province behind one. The donors' list must hold the same 53 keys.
    for (int i = 1; i <= provincias.count(); ++i) {
        ASSERT_TRUE(provincias.contains(u"K_"_qs + QString::number(i))) << i;
        EXPECT_TRUE(donantes.contains(u"K_"_qs + QString::number(i))) << i;
    }
    // The authority's own territory follows the Spanish provinces.
    // Its description is "ORVELDA" in both languages: the entry windows put
    // that text in the box whatever the language, and the rules look it up
    // in the window's language.
    EXPECT_EQ(provincias.item(u"K_53"_qs).DES_CAS, u"ORVELDA"_qs);
    EXPECT_EQ(provincias.item(u"K_53"_qs).DES_EUS, u"ORVELDA"_qs);
    EXPECT_EQ(donantes.item(u"K_53"_qs).DES_CAS, u"ORVELDA"_qs);
    // The donors' list is the 53 provinces and one more entry, K_99 for a foreign address, so its
    // keys do not run up to its count and it cannot be walked by number as the other can.
    EXPECT_EQ(donantes.count(), 54);
    EXPECT_EQ(donantes.item(u"K_99"_qs).DES_CAS, u"EXTRANJERO"_qs);
    // Names typed in an entry window are compared in capitals.
    for (const auto& e : donantes) {
        // Comparing each text with its own capitals makes an entry in small letters fail; a typed
        // name put in capitals could never equal it.
        EXPECT_EQ(e.DES_CAS, plat::upper(e.DES_CAS));
        EXPECT_EQ(e.DES_EUS, plat::upper(e.DES_EUS));
    }
    for (const auto& [idioma, texto] :
         {std::pair{u"C"_qs, u" Orvelda"_qs}, std::pair{u"E"_qs, u"orvelda "_qs}}) {
        // The two texts cover a leading blank with mixed case and a trailing blank with small
        // letters, one in each language. Both outputs start with the wrong answer, false and 0, so
        // the result must come from the validation.
        QString p = texto;
        bool correcta = false;
        int32_t codigo = 0;
        a.reglas.booValidarProvincia(provincias, p, correcta, idioma, codigo, false);
        EXPECT_TRUE(correcta) << idioma.toStdString();
        EXPECT_EQ(codigo, 53);
    }

    // The signature month is taken by position: the months in their order.
    const auto& meses = *a.listas->item(u"MESES"_qs);
    // The list counts from 1, so item(1) is January and item(12) December. The count is checked
    // first because the last position depends on it.
    ASSERT_EQ(meses.count(), 12);
    EXPECT_EQ(meses.item(1).DES_CAS, u"enero"_qs);
    EXPECT_EQ(meses.item(12).DES_EUS, u"abendua"_qs);
    QStringList naturalezas, claves;
    for (const auto& e : *a.listas->item(u"NATURALEZA_DON"_qs)) naturalezas << e.CODIGO;
    for (const auto& e : *a.listas->item(u"CLAVEDONACION"_qs)) claves << e.CODIGO;
    // Lists of texts are equal only in the same order, so this fixes the sequence of the codes as
    // well as their presence.
    EXPECT_EQ(naturalezas, (QStringList{u"E"_qs, u"F"_qs, u"J"_qs}));
    EXPECT_EQ(claves, (QStringList{u"A"_qs, u"B"_qs}));
    EXPECT_TRUE(rec->shown.empty()) << cajas().join(u" | "_qs).toStdString();
}

TEST_F(Referencia, EveryMessageThatTheWindowsNameExistsInBothLanguages) {
    // The codes are grouped by the OBJETO value under which MENSAJES stores them. The same number
    // in two groups means two different messages, as with PAN 1 and CLS 1, so a window that starts
    // to use a message needs its code added to the right group.
    const std::map<QString, std::vector<int>> nombrados = {
        {u"PAN"_qs, {1,  3,  4,  5,  7,  8,  15, 16, 17, 18, 19, 22, 23, 25, 26, 27, 28, 29, 31,
                     37, 38, 39, 40, 41, 50, 55, 60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72}},
        {u"CLS"_qs, {1, 2, 4, 5, 7, 8}},
        {u"GRP"_qs, {1, 2, 3, 4}},
        {u"VAL"_qs, {1, 5, 7, 8, 9, 10}},
        {u"LIS"_qs, {2, 3, 4}},
        {u"NIF"_qs, {1, 2}},
    };
    for (const auto& [grupo, codigos] : nombrados)
        for (int c : codigos) {
            const QString cas = a.mensajes.strMensaje(grupo, c, u"C"_qs);
            const QString eus = a.mensajes.strMensaje(grupo, c, u"E"_qs);
            EXPECT_FALSE(cas.isEmpty()) << grupo.toStdString() << " " << c;
            EXPECT_FALSE(eus.isEmpty()) << grupo.toStdString() << " " << c;
        }
    // No stored message lacks a language.
    auto vacios = filas(referencia(),
                        u"SELECT OBJETO, CODIGO FROM MENSAJES "
                        u"WHERE TRIM(TXT_CAS) = '' OR TRIM(TXT_EUS) = ''"_qs);
    // This goes over the whole table, including messages that are not in the list above. The texts
    // are trimmed in the query, so one made of blanks counts as lacking.
    EXPECT_TRUE(vacios.isEmpty());
    EXPECT_TRUE(rec->shown.empty()) << cajas().join(u" | "_qs).toStdString();
}

TEST_F(Referencia, TheErrorCatalogueDescribesEveryCodeAndObjectInBothLanguages) {
    // Without entries the loop below would pass without having checked anything.
    ASSERT_GT(a.errores->colErrores.count(), 0);
    for (const auto& e : a.errores->colErrores) {
        EXPECT_FALSE(plat::trimBlanks(e->strDesCas).isEmpty()) << e->lngCodigo;
        EXPECT_FALSE(plat::trimBlanks(e->strDesEus).isEmpty()) << e->lngCodigo;
        // Equal texts in both languages are taken as a missing translation, so a description that
        // happens to read the same in both has to be worded differently to pass.
        EXPECT_NE(e->strDesCas, e->strDesEus) << e->lngCodigo;
        EXPECT_EQ(e->strTipo, u"GRAVE"_qs) << e->lngCodigo;
    }
    QStringList objetos;
    for (const auto& o : a.errores->colObjetos) {
        objetos << o->strNombre;
        // The catalogue keeps its own fields for each object, and their number must equal that of
        // the dictionary's properties. A property added to one side without the other fails here.
        EXPECT_EQ(o->colCampos.count(), propiedades(o->strNombre).size()) << o->strNombre.toStdString();
        EXPECT_FALSE(o->strDesCas.isEmpty());
        EXPECT_FALSE(o->strDesEus.isEmpty());
    }
    EXPECT_EQ(objetos, kObjetos);
}

TEST_F(Referencia, ScreenAndListTablesAnswerTheColumnsTheirLoadersAsk) {
    auto lista = [](std::initializer_list<const char16_t*> nombres) {
        storage::ListaTextos l;
        for (auto n : nombres) l.add(QString::fromUtf16(n));
        return l;
    };
    // Each entry holds a table, the columns requested from it and the columns to sort by. When a
    // loader asks for another column, it has to be added here too, or the test no longer covers
    // that request.
    struct Tabla {
        const char16_t* nombre;
        storage::ListaTextos campos;
        storage::ListaTextos orden;
    };
    const Tabla tablas[] = {
        {u"INTERFACES_PAN_FORMATOS",
         lista({u"FORMATO", u"FORMATO_GENERICO", u"SEPARADORES_MILES", u"SIGNO", u"LONGITUD", u"DECIMALES",
                u"CEROS_IZQUIERDA", u"CEROS_DERECHA", u"MAYUSCULAS", u"MOSTRAR_CERO", u"PUNTO_COMA",
                u"CUALQUIER_CARACTER", u"ALFABETICOS", u"DIGITOS", u"ESPACIOS", u"OTROS_CARACTERES",
                u"PROHIBIDOS"}),
         lista({u"FORMATO"})},
        {u"INTERFACES_PAN",
         lista({u"PANTALLA", u"OBJETO", u"PROPIEDAD", u"CONTROL", u"INDICE", u"TIPOCONTROL", u"FORMATO",
                u"ALINEACION"}),
         lista({u"PANTALLA", u"CONTROL", u"INDICE"})},
        {u"DEFINICIONES_PAN",
         lista({u"PANTALLA", u"CONTROL", u"INDICE", u"DES_CAS", u"DES_EUS", u"TIPOCONTROL"}),
         lista({u"PANTALLA", u"CONTROL", u"INDICE"})},
        {u"DefGListas",
         lista({u"dgNombre", u"dgPosicion", u"dgAlineacion", u"dgMaxLong", u"dgAncho", u"dgOrigenDato",
                u"dgTipoDato", u"dgTabla", u"dgClave", u"dgTextoCAS", u"dgTextoEUS"}),
         lista({u"dgPosicion"})},
    };
    for (const auto& t : tablas) {
        storage::FilasDatos rows;
        // Only the success of the reading counts, together with the absence of messages below; the
        // rows themselves are not looked at. All columns are requested in one call, so a single
        // unknown name is enough to fail its table.
        EXPECT_TRUE(a.lectura.booRecuperarDatos(t.campos, lista({t.nombre}), {}, t.orden, rows))
            << QString::fromUtf16(t.nombre).toStdString();
    }
    EXPECT_TRUE(rec->shown.empty()) << cajas().join(u" | "_qs).toStdString();
}

TEST_F(Referencia, PagedListsReadColumnsOfTheDataDatabasesSavedQueries) {
    const auto definiciones =
        filas(referencia(),
              u"SELECT dgNombre, dgOrigenDato, dgTabla, dgClave, dgTextoCAS, dgTextoEUS FROM DefGListas "
              u"ORDER BY dgNombre, dgPosicion"_qs);
    std::map<QString, QStringList> claves;
    for (const auto& d : definiciones) {
        const auto columna = filas(datos(), u"SELECT name FROM pragma_table_info('"_qs + d[2] +
                                                u"') WHERE name = '"_qs + d[1] + u"' COLLATE NOCASE"_qs);
        EXPECT_EQ(columna.size(), 1) << (d[2] + u"."_qs + d[1]).toStdString();
        EXPECT_FALSE(d[4].isEmpty());
        EXPECT_FALSE(d[5].isEmpty());
        // The rows arrive sorted by list and position, so the key columns of each list are
        // gathered in the order of their positions.
        if (plat::upper(d[3]) == u"X"_qs) claves[d[0]] << d[1];
    }
    // The windows position the list on these key columns.
    EXPECT_EQ(claves[u"LST01_ITEM"_qs], QStringList{u"C010_NIF"_qs});
    // The order is part of the key: the comparison fails if COD_DON stands before COD_REP, even
    // with the same three columns marked.
    EXPECT_EQ(claves[u"LST02_ITEM"_qs], (QStringList{u"NIF"_qs, u"COD_REP"_qs, u"COD_DON"_qs}));
}

}  // namespace
