// The record formats of the print programs, loaded through the record format
// engine: the declaration data file built from the main program's objects
// and split back, the certificate records, the error file and the barcode
// sources.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Arranque.h"
#include "Ficheros.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "packaging/clsGestor_XML.h"
#include "print_support/ClsGestorErrores.h"
#include "support/TestSupport.h"

using namespace datos_test;
using recordformat::clsProcesadorFicheros;

namespace {


// The fixture pairs the main program's objects with a format engine that has read F_ENT.TXT. A
// test builds a line with construir, which takes values from the objects, and then reads the same
// line back through entrada, so both directions use one loaded format. What either side complains
// about ends up in rec.
class Registros : public ::testing::Test {
  protected:
    // The steps are fatal assertions because gtest skips the test body when SetUp fails that way.
    // The tests can therefore use a and entrada without checking the load again, and rec is empty
    // when they start, so a box found later belongs to the test itself.
    void SetUp() override {
        ASSERT_TRUE(a.cargar()) << cajas(*rec).toStdString();
        ASSERT_TRUE(entrada.booFormatos_Cargar(tirsel(u"F_ENT.TXT"_qs))) << cajas(*rec).toStdString();
        ASSERT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    }
    // The declaration names the objects that feed a record type and the conversion to apply.
    // valoresFichero turns them into values keyed by counter, and strMAC_FTO lays those out as one
    // line. The objects are read again on every call, so a value assigned between two calls shows
    // up in the second line.
    QString construir(const Declaracion& d, const QString& tipo) {
        auto [objetos, convertir] = d.registro(tipo);
        const objects::ValoresMAC mac = valoresFichero(*a.objetos, objetos, convertir);
        return entrada.strMAC_FTO(tipo, mac);
    }

    // Declared first so that it is constructed before the objects and the engine and destroyed
    // after them. SetUp and the tests read their messages from here, so keep it above the other
    // two members.
    plat::ScopedRecordingMessages rec;
    Arranque a;
    clsProcesadorFicheros entrada;
};

}  // namespace

// Each format file is loaded by an engine of its own and compared with a table of record names and
// lengths. The comparison works both ways: a missing record fails, and so does an extra one that
// the table does not name.
TEST(FicherosDeFormatos, EveryFileLoadsWithTheRecordsItsReadersName) {
    struct Fichero {
        QString ruta;
        std::map<QString, int> longitudes;
    };
    // A length of 0 means that only the presence of the record is checked. The records of
    // F_ENT.TXT have exact lengths, 300 for record 1 and 250 for the others, while R01, R04 and
    // R05 of the certificates are left open.
    const Fichero ficheros[] = {
        {tirsel(u"F_ENT.TXT"_qs), {{u"0"_qs, 250}, {u"6"_qs, 250}, {u"1"_qs, 300}, {u"8"_qs, 250}, {u"2"_qs, 250}}},
        {tirsel(u"F_PDF.TXT"_qs), {{u"1"_qs, 0}, {u"2"_qs, 0}}},
        {tirsel(u"F_LOG.TXT"_qs), {{u"ERROR"_qs, 111}}},
        {certel(u"F_LOG_DON.TXT"_qs), {{u"ERROR"_qs, 111}}},
        {certel(u"F_ENT_DON.TXT"_qs),
         {{u"R01"_qs, 0}, {u"R04"_qs, 0}, {u"R05"_qs, 0}, {u"P00IM"_qs, 23}, {u"P00N0"_qs, 19},
          {u"P00MR"_qs, 10}, {u"P00TX"_qs, 49}}},
    };
    // The recorder and the engine are created inside the loop, so formats or boxes of one file
    // cannot carry over into the checks of the next.
    for (const Fichero& f : ficheros) {
        plat::ScopedRecordingMessages rec;
        clsProcesadorFicheros p;
        ASSERT_TRUE(p.booFormatos_Cargar(f.ruta)) << f.ruta.toStdString();
        EXPECT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
        QStringList nombres;
        for (const auto& fo : p.colFormatos()) nombres << fo->strNombre();
        QStringList esperados;
        for (const auto& [nombre, longitud] : f.longitudes) {
            esperados << nombre;
            // Fatal, because the next step dereferences the item found under this name.
            ASSERT_TRUE(p.colFormatos().contains(nombre)) << f.ruta.toStdString() << " " << nombre.toStdString();
            if (longitud > 0) {
                EXPECT_EQ(p.colFormatos().item(nombre)->lnglongitud(), longitud) << nombre.toStdString();
            }
            // Every line of a file names its type in TIPO_REG (the error file
            // has no types: it holds one record, which takes every line).
            if (nombre != u"ERROR"_qs) {
                // A field length above 0 shows that the record defines TIPO_REG. The empty
                // argument stands where a field could be narrowed further, and it is left empty in
                // the field lookups of this test and the next ones too.
                EXPECT_GT(p.lngLongitudCampo(nombre, QString(), u"TIPO_REG"_qs), 0);
            }
        }
        // Both lists are sorted because the engine's order is not under test here. They stay lists
        // rather than sets, so a record name that turned up twice would also make them differ.
        nombres.sort();
        esperados.sort();
        EXPECT_EQ(nombres, esperados) << f.ruta.toStdString();
    }
}

// One line per record type is built from filled objects and then taken apart in three ways: by
// field name, by object and property, and by counter. Checking the same line each way shows that
// the layout used for writing agrees with the ones used for reading.
TEST_F(Registros, EachDeclarationRecordIsBuiltFromFullObjectsAndSplitsBackToTheirValues) {
    const Declaracion d(*a.objetos);
    // What the readers take out of each record, by field name.
    const std::map<QString, std::map<QString, QString>> esperado = {
        {u"0"_qs,
         {{u"TIPO_REG"_qs, u"0"_qs}, {u"MODELO"_qs, u"182"_qs}, {u"EJERCICIO"_qs, u"2004"_qs},
          {u"NIF"_qs, u"B53000001"_qs}, {u"NUMERO"_qs, u"12345"_qs}, {u"PUERTA"_qs, u"DR"_qs},
          {u"CP"_qs, u"53001"_qs}, {u"PROVINCIA_COD"_qs, u"53"_qs}, {u"SOPORTE"_qs, QString()},
          {u"SELLO"_qs, QString()}}},
        {u"6"_qs,
         {{u"TIPO_REG"_qs, u"6"_qs}, {u"NIF_PRE_6"_qs, u"B53000001"_qs}, {u"REF_6"_qs, u"B53000001"_qs},
          {u"TEL_CONTACTO"_qs, u"945123456"_qs}, {u"NOM_REP"_qs, u"GARCIA LOPEZ JUAN"_qs},
          {u"TOT_DECLARANTES"_qs, u"000000002"_qs}, {u"TOT_DONANTES"_qs, u"000000040"_qs},
          {u"FIRMA_LOC_6"_qs, u"VILLAURDA"_qs}, {u"FIRMA_DIA_6"_qs, u"05"_qs},
          {u"FIRMA_MES_6"_qs, u"septiembre"_qs}, {u"FIRMA_ANO_6"_qs, u"2005"_qs}}},
        {u"1"_qs,
         {{u"TIPO_REG"_qs, u"1"_qs}, {u"EJERCICIO"_qs, u"2004"_qs}, {u"NIF"_qs, u"G53000002"_qs},
          {u"CP"_qs, u"53480"_qs}, {u"PROVINCIA_COD"_qs, u"53"_qs}, {u"PROVINCIA"_qs, u"ORVELDA"_qs},
          {u"NOM_REP"_qs, u"MARTIN SANZ LUIS"_qs}, {u"COMPLEMENTARIA"_qs, u"C"_qs},
          {u"SUSTITUTIVA"_qs, QString()}, {u"ORIGEN_FIC"_qs, u"Y"_qs}, {u"REG_FISCAL"_qs, u"1"_qs}}},
        {u"8"_qs,
         {{u"TIPO_REG"_qs, u"8"_qs}, {u"NIF_DEC_8"_qs, u"G53000002"_qs}, {u"REF_8"_qs, u"G53000002"_qs},
          {u"NOMBRE_DEC_8"_qs, u"FUNDACION AMIGOS DEL MUSEO"_qs}, {u"TOT_DON"_qs, u"123456789"_qs},
          {u"IMP_DON_DIN"_qs, u"000098765432112"_qs}, {u"FIRMA_DIA_8"_qs, u"05"_qs}}},
        {u"2"_qs,
         {{u"TIPO_REG"_qs, u"2"_qs}, {u"MODELO"_qs, u"182"_qs}, {u"EJERCICIO"_qs, u"2004"_qs},
          {u"NIF_DEC"_qs, u"G53000002"_qs}, {u"NIF_DON"_qs, u"12345678Z"_qs}, {u"NIF_REP"_qs, QString()},
          {u"NOMBRE"_qs, u"ZUBIRI ARANA PEDRO"_qs}, {u"COD_PRO"_qs, u"28"_qs}, {u"CLAVE"_qs, u"A"_qs},
          {u"PORCENTAJE"_qs, u"02500"_qs}, {u"DON_DIN"_qs, u"0000000123450"_qs}, {u"DON_ESP"_qs, u"X"_qs},
          {u"NATURALEZA"_qs, u"F"_qs}, {u"REVOCACION"_qs, u"X"_qs}, {u"EJERCICIO_REV"_qs, u"2003"_qs}}},
    };
    // The public donor record's positions that a reader of form 182 looks at.
    const std::map<QString, std::pair<int, int>> posicionesDonante = {
        {u"TIPO_REG"_qs, {1, 1}},  {u"MODELO"_qs, {2, 3}}, {u"EJERCICIO"_qs, {5, 4}}, {u"NIF_DEC"_qs, {9, 9}},
        {u"NIF_DON"_qs, {18, 9}},  {u"NIF_REP"_qs, {27, 9}}, {u"NOMBRE"_qs, {36, 40}}, {u"COD_PRO"_qs, {76, 2}},
        {u"CLAVE"_qs, {78, 1}},     {u"PORCENTAJE"_qs, {79, 5}}, {u"DON_DIN"_qs, {84, 13}},
        {u"DON_ESP"_qs, {97, 1}},
    };
    // Kept beyond the loop because the last checks compare the values of record 1 with those of
    // record 2, which come from different passes.
    std::map<QString, objects::ValoresMAC> importadas;
    // The type is also the key into esperado, read with at, so a type added to this list needs an
    // entry there or the lookup throws.
    for (const QString& tipo : {u"0"_qs, u"6"_qs, u"1"_qs, u"8"_qs, u"2"_qs}) {
        const QString linea = construir(d, tipo);
        ASSERT_TRUE(rec->shown.empty()) << tipo.toStdString() << ": " << cajas(*rec).toStdString();
        // The built line must fill the declared length exactly, for example 300 characters for
        // record 1. This is fatal because the field checks below cut the line by position and
        // would only repeat the same error many times.
        ASSERT_EQ(linea.size(), entrada.colFormatos().item(tipo)->lnglongitud()) << tipo.toStdString();
        // The print program identifies and checks every line it reads.
        EXPECT_EQ(entrada.strFTO_ExtraerCampo(linea, u"TIPO_REG"_qs, QString(), 0), tipo);
        // Collects what the validation finds wrong. Only the returned result is checked, so a
        // failure here has to be looked up in this collection with a debugger or an extra message.
        recordformat::Valores faltas;
        EXPECT_TRUE(entrada.booFTO_Validar(linea, faltas)) << tipo.toStdString();
        // Blanks are trimmed but zeros are kept, so the expected texts show how numbers are
        // padded: 40 donors must come back as 000000040. An empty expected value means that the
        // field holds nothing but blanks.
        for (const auto& [campo, valor] : esperado.at(tipo))
            EXPECT_EQ(plat::trimBlanks(entrada.strFTO_ExtraerCampo(linea, campo, QString(), 0)), valor)
                << tipo.toStdString() << "." << campo.toStdString();
        // Positions count from 1 and the listed fields follow one another without gaps. NOMBRE
        // starts at 36 and takes 40 characters, so COD_PRO must start at 76; it takes 2, so CLAVE
        // must start at 78. Changing one length moves everything after it.
        if (tipo == u"2"_qs)
            for (const auto& [campo, pos] : posicionesDonante) {
                const recordformat::ClsCampo* c = entrada.colFormatos().item(tipo)->booIdentificarCampo(campo, QString());
                // Fatal, since the two checks that follow dereference the pointer.
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(c->lngPosicionInicial(), pos.first) << campo.toStdString();
                EXPECT_EQ(c->intLongCampo, pos.second) << campo.toStdString();
            }
        // The print program splits by object and property, the import by counter.
        recordformat::Valores mao;
        // Filled by the engine with the record type it recognised in the line; the call receives
        // no type, so a match with tipo shows that the line identifies itself.
        QString formato;
        EXPECT_TRUE(entrada.booFTO_MAO(linea, mao, formato));
        EXPECT_EQ(formato, tipo);
        objects::ValoresMAC mac;
        // Emptied so that the split by counter starts without a type name, just as the split by
        // object did.
        formato.clear();
        EXPECT_TRUE(entrada.booFTO_MAC(linea, mac, formato));
        importadas[tipo] = mac;
    }
    // The import matches a donor with the declarant record before it.
    EXPECT_EQ(plat::trimBlanks(importadas[u"1"_qs].item(u"K_103"_qs)), u"G53000002"_qs);
    // Compared without trimming, so the two fields must agree in their padding as well. The values
    // are found under K_ and the counter: 103 is the NIF in record 1 and 203 the declarant's NIF
    // in record 2.
    EXPECT_EQ(importadas[u"1"_qs].item(u"K_103"_qs), importadas[u"2"_qs].item(u"K_203"_qs));
    EXPECT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
}

// Records 0 and 6 are built once, the totals in the objects are changed, and both are built again.
// A rewritten line must keep its size, or it would no longer fit where the first one stood.
TEST_F(Registros, ThePresenterRecordsKeepTheirLengthWhenRewrittenWithTheTotals) {
    Declaracion d(*a.objetos);
    // Built before the totals change, so that their sizes serve as the reference.
    const QString cero = construir(d, u"0"_qs), seis = construir(d, u"6"_qs);
    a.objetos->AsignarValor(u"OTROS"_qs, u"TOT_DECLARANTES"_qs, plat::Value(int32_t(25)), d.otros);
    // Nine nines are the largest number that fits the nine characters of TOT_DONANTES. One digit
    // more would either be cut or push the rest of the line along; the value is read back below to
    // show that no digit is lost.
    a.objetos->AsignarValor(u"OTROS"_qs, u"TOT_DONANTES"_qs, plat::Value(int32_t(999999999)), d.otros);
    EXPECT_EQ(construir(d, u"0"_qs).size(), cero.size());
    EXPECT_EQ(construir(d, u"6"_qs).size(), seis.size());
    EXPECT_EQ(plat::trimBlanks(entrada.strFTO_ExtraerCampo(construir(d, u"6"_qs), u"TOT_DONANTES"_qs, QString(), 0)),
              u"999999999"_qs);
    EXPECT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
}

// Counters tie the properties of the objects to the fields of the records. The test collects them
// from both sides, demands that none is used twice on a side, and finally requires the two sets to
// be equal.
TEST_F(Registros, EveryCounterOwnOrRepeatedNamesOneFieldOfOneRecord) {
    // Counters of the main program's dictionary, own and repeated.
    std::map<int32_t, QString> contadores;
    for (const QString& obj : {u"PRESENTADOR"_qs, u"DECLARANTE"_qs, u"DONANTE"_qs, u"OTROS"_qs, u"REG_DONANTE"_qs}) {
        objects::ListaPropiedades props;
        a.objetos->ObtenerListaPropiedades(obj, props);
        for (const QString& p : props) {
            // A property can feed several records. Its further counters are kept in its tag, and
            // contadoresRepetidos takes them out of there.
            QList<int32_t> suyos = contadoresRepetidos(a.objetos->strTag(obj, p));
            const int32_t c = a.objetos->lngContador(obj, p);
            // Zero means that the property has no counter of its own and is not collected. Such a
            // property may not have repeated counters either, which the next check enforces.
            if (c != 0) suyos.prepend(c);
            if (c == 0) {
                EXPECT_TRUE(suyos.isEmpty()) << p.toStdString();
            }
            for (int32_t n : suyos) {
                // emplace leaves the map alone when the counter is already there, and it then
                // points to the first holder. That is why the failure message can name both
                // properties that claim the number.
                auto [it, nuevo] = contadores.emplace(n, obj + u"."_qs + p);
                EXPECT_TRUE(nuevo) << n << ": " << it->second.toStdString() << " and " << p.toStdString();
            }
        }
    }
    // The fields with a counter of the two data files, by counter.
    clsProcesadorFicheros certificado;
    ASSERT_TRUE(certificado.booFormatos_Cargar(certel(u"F_ENT_DON.TXT"_qs)));
    std::map<int32_t, QString> campos_;
    for (const clsProcesadorFicheros* p : {&entrada, &certificado})
        for (const auto& fo : p->colFormatos())
            for (const recordformat::ClsCampo* c : campos(*p, fo->strNombre())) {
                // A field without a counter takes its content from elsewhere than a property, so
                // it has no place in the comparison.
                if (c->lngContador == 0) continue;
                auto [it, nuevo] = campos_.emplace(c->lngContador, fo->strNombre() + u"."_qs + c->strNombreCampo);
                EXPECT_TRUE(nuevo) << c->lngContador << ": " << it->second.toStdString();
                // The hundreds of a counter tell its record.
                static const std::map<QString, int32_t> centenas = {
                    {u"0"_qs, 0}, {u"6"_qs, 6}, {u"1"_qs, 1},   {u"8"_qs, 8},
                    {u"2"_qs, 2}, {u"R01"_qs, 3}, {u"R04"_qs, 4}, {u"R05"_qs, 5}};
                // Checked before at is used, which would throw. The table has no P00 records, so
                // giving a counter to a field of one of them fails here as well.
                ASSERT_TRUE(centenas.count(fo->strNombre())) << fo->strNombre().toStdString();
                // Integer division drops the last two digits: 203 / 100 gives 2 for record 2, and
                // 103 / 100 gives 1 for record 1. Record 0 therefore has only the numbers below
                // 100.
                EXPECT_EQ(c->lngContador / 100, centenas.at(fo->strNombre()))
                    << fo->strNombre().toStdString() << "." << c->strNombreCampo.toStdString();
            }
    std::set<int32_t> a_, b_;
    for (const auto& [n, _] : contadores) a_.insert(n);
    for (const auto& [n, _] : campos_) b_.insert(n);
    // Equality catches both kinds of gap: a property whose counter has no field to go to, and a
    // field whose counter no property supplies.
    EXPECT_EQ(a_, b_);
}

// Two errors are written with the print programs' own error manager and read back through the
// record engine. It runs for the declaration's and the certificates' format, which must give the
// same lines.
TEST(FicheroDeErrores, EveryLineIsAnErrorRecordAndItsTypeReadsBack) {
    for (const QString& formato : {tirsel(u"F_LOG.TXT"_qs), certel(u"F_LOG_DON.TXT"_qs)}) {
        plat::ScopedRecordingMessages rec;
        tessal_test::TempFolder dir;
        print_support::ClsGestorErrores gestor;
        gestor.strFicheroErrores = dir.file(u"errores.txt"_qs);
        ASSERT_TRUE(gestor.booInicializar(formato));
        // The sentence has 63 characters with its final blank, so three copies make 189. That is
        // too long for the description of one 111-character record and forces continuation lines.
        const QString larga = QString(u"El importe de los donativos no coincide con el total declarado "_qs).repeated(3);
        print_support::ColeccionErrores col;
        // 32767 is the largest signed 16-bit number, so it shows that the field has room for five
        // digits.
        gestor.booActualizarColeccionErrores(32767, u"1000"_qs, u"GRV"_qs, larga, u"OZK A1B2C3D4E"_qs, col);
        gestor.booActualizarColeccionErrores(0, u"780"_qs, u"MEN"_qs, u"Inicio"_qs, u"----------"_qs, col);
        for (const auto& e : col) ASSERT_TRUE(gestor.booGrabarError(*e));
        QStringList lineas;
        ASSERT_TRUE(plat::readLines(gestor.strFicheroErrores, &lineas, plat::LineEnds::CrLf));
        // The long description takes three lines and the short one a single line, so the second
        // error is found at index 3. Fatal, because the lambda below indexes the list.
        ASSERT_EQ(lineas.size(), 4);
        // The main program's read-back: the engine identifies each line itself.
        clsProcesadorFicheros lector;
        ASSERT_TRUE(lector.booFormatos_Cargar(formato));
        auto campo = [&](int i, const char16_t* n) {
            return plat::trimBlanks(lector.strFTO_ExtraerCampo(lineas[i], QString::fromUtf16(n), QString(), 0));
        };
        EXPECT_EQ(campo(0, u"TIPO_ERROR"), u"GRV"_qs);
        EXPECT_EQ(campo(0, u"CODIGO_ERROR"), u"1000"_qs);
        EXPECT_EQ(campo(0, u"CORRELATIVO"), u"32767"_qs);
        EXPECT_EQ(campo(0, u"REFERENCIA"), u"OZK A1B2C3D4E"_qs);
        // A continuation line carries dashes instead of a type, which is how a reader can tell it
        // from the start of a new error.
        EXPECT_EQ(campo(1, u"TIPO_ERROR"), u"-----"_qs);
        EXPECT_EQ(campo(2, u"TIPO_ERROR"), u"-----"_qs);
        EXPECT_EQ(campo(3, u"TIPO_ERROR"), u"MEN"_qs);
        // The description continues over the lines, broken between words.
        QStringList piezas;
        for (int i = 0; i < 3; ++i) piezas << campo(i, u"DESCRIPCION_ERROR");
        // The trimmed pieces are joined with one blank, and simplified removes the trailing blank
        // of the original. A word cut in two would get a blank in its middle and make the texts
        // differ.
        EXPECT_EQ(piezas.join(u' ').toStdString(), larga.simplified().toStdString());
        EXPECT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    }
}

// For each object the listed properties' own counters must occur among the fields of one record.
// Repeated counters do not help here: a property whose own counter lay in another record would
// stay unfilled when this record is imported.
TEST_F(Registros, TheImportRebuildsADeclarantFromItsRecordOneAndADonorFromItsRecordTwo) {
    // The import fills each object from one record by the properties' own
    // counters; what its completion and the checks then read must be there.
    struct Caso {
        const char16_t* registro;
        const char16_t* objeto;
        QStringList propiedades;
    };
    const Caso casos[] = {
        {u"1", u"DECLARANTE",
         {u"NIF"_qs, u"NOMBRE"_qs, u"SIGLAS"_qs, u"VIA"_qs, u"NUMERO"_qs, u"LETRA"_qs, u"ESCALERA"_qs,
          u"PISO"_qs, u"MANO"_qs, u"PROVINCIA"_qs, u"PROVINCIA_COD"_qs, u"MUNICIPIO"_qs, u"CP"_qs,
          u"NOM_CONTACTO"_qs, u"TEL_CONTACTO"_qs, u"NOMBRE_REP"_qs, u"CARGO_REP"_qs, u"REG_FISCAL"_qs}},
        {u"1", u"OTROS", {u"COMPLEMENTARIA"_qs, u"SUSTITUTIVA"_qs}},
        {u"2", u"REG_DONANTE", {u"NIF_DON"_qs, u"NIF_REP"_qs, u"NOMBRE"_qs}},
        {u"2", u"DONANTE",
         {u"COD_PRO"_qs, u"NATURALEZA"_qs, u"CLAVE"_qs, u"DON_DIN"_qs, u"DON_ESP"_qs, u"REVOCACION"_qs,
          u"EJERCICIO_REV"_qs, u"POR_DED"_qs}},
    };
    // The record's counters are gathered again for each case, so a counter that belongs to record
    // 1 cannot satisfy a property expected in record 2.
    for (const Caso& c : casos) {
        std::set<int32_t> enRegistro;
        for (const recordformat::ClsCampo* f : campos(entrada, QString::fromUtf16(c.registro)))
            enRegistro.insert(f->lngContador);
        for (const QString& p : c.propiedades)
            EXPECT_TRUE(enRegistro.count(a.objetos->lngContador(QString::fromUtf16(c.objeto), p)))
                << QString::fromUtf16(c.objeto).toStdString() << "." << p.toStdString();
    }
}

// The filing format is read by its own manager rather than by the record engine, so sections and
// fields are checked through formato.
TEST(FormatoInternet, TheFilingFormatLoadsWithTheSectionsTheFilingTextWrites) {
    plat::ScopedRecordingMessages rec;
    packaging::clsGestor_XML xml;
    ASSERT_TRUE(xml.booCargarFormato(tirsel(u"F_XML.TXT"_qs)));
    EXPECT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    // The lists are compared in order, so moving a section within the file fails just as removing
    // one does.
    EXPECT_EQ(xml.formato().keys(), (QStringList{u"RC"_qs, u"R0"_qs, u"RI"_qs, u"RP"_qs}));
    // The header takes the first declaration's origin and exercise, which
    // the print program hands over under these two keys and no other.
    QStringList cabecera;
    // Name and counter are joined into one text so that a single comparison covers the fields,
    // their numbers and their order.
    for (const auto& c : xml.formato().item(u"R0"_qs)) cabecera << c.strNombre + u"="_qs + QString::number(c.lngContador);
    EXPECT_EQ(cabecera, (QStringList{u"EJERCICIO=102"_qs, u"ORIGEN=122"_qs}));
    // The envelope needs no value collection: defaults, dates, time, digest.
    for (const auto& c : xml.formato().item(u"RC"_qs)) {
        EXPECT_EQ(c.lngContador, 0) << c.strNombre.toStdString();
        // A field without a counter has to have a default that is not blank. Only the two creation
        // fields and the digest may lack one.
        EXPECT_TRUE(!plat::trimBlanks(c.strVDefecto).isEmpty() || c.strNombre == u"FCREAC"_qs ||
                    c.strNombre == u"HCREAC"_qs || c.strNombre == u"HASH"_qs)
            << c.strNombre.toStdString();
    }
}
