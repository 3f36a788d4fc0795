// The print programs' object dictionaries, loaded through their text-file
// storage: the properties the programs name, the records that load them, the
// value collections they share, the filing text and the certificate group.
#include <gtest/gtest.h>

#include <QDir>
#include <map>
#include <set>

#include "Arranque.h"
#include "Ficheros.h"
#include "packaging/clsGestor_XML.h"
#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/zip/Zip.h"
#include "print_support/clsInterfazAlmac.h"
#include "support/TestSupport.h"

using namespace datos_test;
using objects::clsgestorObjetos;
using recordformat::clsProcesadorFicheros;

namespace {




// The keys each object adds to a shared value collection.
std::set<int32_t> claves(const clsgestorObjetos& g, const QString& objeto, bool alternativo = false) {
    // A set folds two properties of one object that carry the same number into one key, so callers
    // compare keys between objects, not within one.
    std::set<int32_t> r;
    for (const QString& p : propiedades(g, objeto)) {
        const int32_t c = alternativo ? g.lngContadorAlternativo(objeto, p) : g.lngContador(objeto, p);
        // A counter of 0 means the property has no key in the collection, so it is left out and
        // two such properties never count as a clash.
        if (c != 0) r.insert(c);
    }
    return r;
}

// The box numbers of an object's amounts. They share the K_ number space with the counters, which
// is why the tests below put both in one set or map. Zero or less means no box.
std::set<int32_t> partidas(const clsgestorObjetos& g, const QString& objeto) {
    std::set<int32_t> r;
    for (const QString& p : propiedades(g, objeto))
        if (g.lngPartida(objeto, p) > 0) r.insert(g.lngPartida(objeto, p));
    return r;
}

// Each test gets dictionaries and record formats loaded afresh by the Impresoras base, and a
// recorder that keeps the messages shown in the meantime.
class Diccionarios : public ::testing::Test, protected Impresoras {
  protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the bodies use tirsel_
    // and certel_ without checking them for null.
    void SetUp() override {
        ASSERT_TRUE(cargar()) << cajas(*rec).toStdString();
        // A load that returns true but showed a message on the way fails as well.
        ASSERT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    }

    // As a member it exists before SetUp runs, so messages shown during the load are recorded too,
    // not just those of the test body.
    plat::ScopedRecordingMessages rec;
};

}  // namespace

// The tables hold the names as the programs spell them. Each is looked up in its dictionary for
// its memory type and its two descriptions, so a renamed or retyped property is reported by object
// and name.
TEST_F(Diccionarios, EveryPropertyThePrintProgramsNameExistsWithItsMemoryType) {
    // Object, then its properties as NAME or NAME:TYPE (STR when not said).
    const std::vector<std::pair<QString, QString>> nombrados = {
        {u"PRESENTADOR"_qs,
         u"NIF NOMBRE EJERCICIO:LNG SIGLAS VIA NUMERO:LNG LETRA ESCALERA PISO PUERTA CP:LNG MUNICIPIO "
         u"PROVINCIA_COD:LNG PROVINCIA NOM_CONTACTO TEL_CONTACTO:LNG NOM_REP CARGO_REP CARGO_PRE "
         u"TOT_DECLARANTES:LNG TOT_DONANTES:LNG REF_6 NIF_PRE_6 FIRMA_LOC_6 FIRMA_DIA_6:LNG FIRMA_MES_6 "
         u"FIRMA_ANO_6:LNG IMP_FIRMA PRE_DON_DIN:CUR"_qs},
        {u"DECLARANTE"_qs,
         u"NIF NOMBRE EJERCICIO:LNG SIGLAS VIA NUMERO:LNG LETRA ESCALERA PISO MANO CP:LNG MUNICIPIO "
         u"PROVINCIA_COD:LNG PROVINCIA NOM_CONTACTO TEL_CONTACTO:LNG NOM_REP CARGO_REP CARGO_DEC "
         u"COMPLEMENTARIA SUSTITUTIVA REG_FISCAL:LNG REF_8 NIF_DEC_8 NOMBRE_DEC_8 ORIGEN_FIC"_qs},
        {u"DEC_182"_qs,
         u"TOT_DON:LNG IMP_DON_DIN:CUR FIRMA_LOC_8 FIRMA_DIA_8:LNG FIRMA_MES_8 FIRMA_ANO_8:LNG IMP_FIRMA "
         u"EJ_ADMON EJ_INTERESADO SELLO VERSION CP_IMP FIRMA_PRES CARGO_PRES DEC_COMP DEC_SUST FIRMA_DTE "
         u"CARGO_DTE INDIVIDUAL COL_DECLARANTE"_qs},
        {u"DONANTE"_qs,
         u"NIF_DEC NIF_DON NIF_REP NOMBRE COD_PRO:LNG EJERCICIO:LNG CLAVE NATURALEZA REVOCACION "
         u"EJERCICIO_REV:LNG DON_ESP DON_DIN:CUR PORCENTAJE:CUR"_qs},
        {u"OTROS"_qs, u"ORIGEN_FICHERO SELLO TOTAL_REGISTROS:LNG DIR_ETIQUETA DISCO_DE_DISCOS"_qs},
        {u"PDF182"_qs, u"PDF_BMP_01 PDF_BMP_02 PDF_BMP_03 PDF_BMP_04 PDF_BMP_05 PDF_BMP_06 PDF_BMP_07 PDF_BMP_08"_qs},
        {u"INTERNET"_qs,
         u"XML_EJERCICIO:LNG XML_NIF XML_NOMBRE XML_IDENTIFICADOR DESCTIPODECL_INTER VERSION XML_DOMI_DECL "
         u"XML_PORTAL XML_ELEMS_DOMI_DECL XML_CP XML_PRESIND XML_PRESPRESENT XML_PRESRET XML_TELEFONO "
         u"XML_TOTAL_DEC:LNG XML_TOTAL_DON:LNG XML_COMPLEMENTARIA_DECL XML_SUSTITUTIVA XML_FIRMA XML_CARGO "
         u"XML_FIRMAD XML_FIRMAP XML_FIC_NOM XML_NOM_FIC_AJUSTADO XML_FIC_FECHA XML_FIC_TAM"_qs},
    };
    // The certificate has its own table because DONANTE and OTROS occur in both dictionaries with
    // different properties.
    const std::vector<std::pair<QString, QString>> nombradosDon = {
        {u"ENTIDAD"_qs, u"NIF_ENT NOM_ENT PRO_COD_ENT:LNG"_qs},
        {u"DEC182"_qs, u"PERIODO MODELO IDIOMA LOCALIDAD DIA MES ANYO IMP_FECHA"_qs},
        {u"DONANTE"_qs, u"NIF REP_NIF NOMBRE REP_NOM PRO_COD:LNG"_qs},
        {u"DONATIVO"_qs, u"DINERARIO ESPECIE CLAVE"_qs},
        {u"OTROS"_qs, u"IMP_VERSION"_qs},
    };
    for (const auto& [g, tabla] : {std::pair{tirsel_, nombrados}, std::pair{certel_, nombradosDon}})
        for (const auto& [objeto, lista] : tabla) {
            // Creation is checked with EXPECT, so one missing object does not hide the results for
            // the rest of the table.
            objects::InstanciaObjeto inst;
            EXPECT_TRUE(g->booCrearObjeto(objeto, inst)) << objeto.toStdString();
            for (const QString& item : lista.split(u' ')) {
                // NUMERO:LNG splits into the name NUMERO and the type LNG; NIF has no colon, so
                // its name is the whole item and its type STR.
                const QString p = item.section(u':', 0, 0);
                const QString tipo = item.contains(u':') ? item.section(u':', 1) : u"STR"_qs;
                EXPECT_EQ(g->strTipoMemoria(objeto, p).toStdString(), tipo.toStdString())
                    << objeto.toStdString() << "." << p.toStdString();
                // The descriptions are asked for under both codes, C and E, and neither may be
                // empty.
                EXPECT_FALSE(g->strDescripcion(objeto, p, u"C"_qs).isEmpty()) << p.toStdString();
                EXPECT_FALSE(g->strDescripcion(objeto, p, u"E"_qs).isEmpty()) << p.toStdString();
            }
        }
    // The dictionary may give usable return values and still show a message; that counts as a
    // failure here.
    EXPECT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
}

// The check runs both ways: from each record field to the property it loads, then from each tagged
// property back to a field of the record that its tag names.
TEST_F(Diccionarios, EveryRecordFieldLoadsAPropertyWhoseTagNamesTheRecordAndWhoseAmountsFitTheField) {
    // The print programs load each header field into the property it names.
    for (const auto& [p, g] : {std::pair{&entrada, tirsel_}, std::pair{&entradaDon, certel_}})
        for (const auto& fo : p->colFormatos())
            for (const recordformat::ClsCampo* c : campos(*p, fo->strNombre())) {
                // A field without an object loads no property, so there is nothing to look up.
                if (c->strObjeto.isEmpty()) continue;
                const std::string donde = (fo->strNombre() + u"."_qs + c->strNombreCampo).toStdString();
                EXPECT_TRUE(propiedades(*g, c->strObjeto).contains(c->strPropiedad)) << donde;
                // The certificate's fields are checked only for the existence of their property;
                // the tag and amount rules below apply to the declaration's dictionary.
                if (g != tirsel_) continue;
                // The mandatory and amount checks of a record take the
                // properties whose TAG names its type.
                const QString tag = g->strTag(c->strObjeto, c->strPropiedad);
                // The tag is compared whole with the record name, so a property loaded by several
                // records can match just one of them. EJERCICIO in records 6 and 8 is therefore
                // exempt from the tag check, but not from the amount check.
                const bool repetido = (fo->strNombre() == u"6"_qs && c->strPropiedad == u"EJERCICIO"_qs) ||
                                      (fo->strNombre() == u"8"_qs && c->strPropiedad == u"EJERCICIO"_qs);
                if (!repetido) {
                    EXPECT_EQ(tag.toStdString(), fo->strNombre().toStdString()) << donde;
                }
                if (g->strTipoDato(c->strObjeto, c->strPropiedad) == u"IMPORTE"_qs) {
                    // The number held for an amount must equal the width of its field: a field 13
                    // wide needs a property whose lngNumero is 13.
                    EXPECT_EQ(g->lngNumero(c->strObjeto, c->strPropiedad), c->intLongCampo) << donde;
                }
            }
    // Every mandatory property with a record type comes from a field of it.
    for (const QString& objeto : {u"PRESENTADOR"_qs, u"DECLARANTE"_qs, u"DEC_182"_qs, u"DONANTE"_qs})
        for (const QString& p : propiedades(*tirsel_, objeto)) {
            // The whole tag serves as a format name in the lookup below, so a tag on these four
            // objects has to be the name of a record in entrada.
            const QString tag = tirsel_->strTag(objeto, p);
            if (tag.isEmpty()) continue;
            // One matching field is enough, and both object and property must match, since
            // different objects use the same property names.
            bool cargada = false;
            for (const recordformat::ClsCampo* c : campos(entrada, tag))
                cargada |= c->strObjeto == objeto && c->strPropiedad == p;
            EXPECT_TRUE(cargada) << objeto.toStdString() << "." << p.toStdString();
        }
    EXPECT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
}

// Objects that print together write their values into one collection under K_ numbers. Two objects
// with the same number would compete for one entry, so every number must have one owner within a
// collection.
TEST_F(Diccionarios, InstancesThatShareOneValueCollectionNeverShareAKey) {
    struct Coleccion {
        const char* que;
        std::vector<std::pair<QString, bool>> objetos;  // object, by its alternative counter
        std::vector<QString> conPartidas;               // box amounts added under their numbers
    };
    // INTERNET is listed twice in the presenter block, by its plain and by its alternative
    // counter, so those two sets must not overlap either.
    const Coleccion colecciones[] = {
        {"page 18211", {{u"PRESENTADOR"_qs, false}, {u"DEC_182"_qs, false}}, {}},
        {"page 18201/18203",
         {{u"DECLARANTE"_qs, false}, {u"DEC_182"_qs, false}, {u"PDF182"_qs, false}, {u"PRESENTADOR"_qs, false}},
         {}},
        {"page 18205", {{u"PRESENTADOR"_qs, false}, {u"OTROS"_qs, false}}, {}},
        {"page 18206", {{u"DECLARANTE"_qs, false}, {u"OTROS"_qs, false}}, {}},
        {"barcode 1",
         {{u"DECLARANTE"_qs, false}, {u"DEC_182"_qs, false}, {u"OTROS"_qs, false}, {u"PRESENTADOR"_qs, false}},
         {u"DEC_182"_qs}},
        {"barcode 2", {{u"DONANTE"_qs, false}}, {u"DONANTE"_qs}},
        {"presenter block", {{u"PRESENTADOR"_qs, true}, {u"INTERNET"_qs, false}, {u"INTERNET"_qs, true}}, {}},
        {"declaration block",
         {{u"PRESENTADOR"_qs, false}, {u"DECLARANTE"_qs, false}, {u"DEC_182"_qs, false}, {u"INTERNET"_qs, false}},
         {}},
    };
    for (const Coleccion& c : colecciones) {
        // The map starts empty for each collection: a number may recur in another collection, just
        // not within this one.
        std::map<int32_t, QString> usadas;
        // emplace keeps the first owner. If PRESENTADOR and DEC_182 both had 12, the second
        // insertion would return false and the message would read "page 18211: K_12 of PRESENTADOR
        // and DEC_182".
        auto usar = [&](const std::set<int32_t>& ks, const QString& quien) {
            for (int32_t k : ks) {
                auto [it, nueva] = usadas.emplace(k, quien);
                EXPECT_TRUE(nueva) << c.que << ": K_" << k << " of " << it->second.toStdString() << " and "
                                   << quien.toStdString();
            }
        };
        for (const auto& [objeto, alternativo] : c.objetos) usar(claves(*tirsel_, objeto, alternativo), objeto);
        // Boxes are added after the counters of the same objects, so a box number equal to a
        // counter of its own object is also caught.
        for (const QString& objeto : c.conPartidas) usar(partidas(*tirsel_, objeto), objeto + u" boxes"_qs);
    }
    // The certificate's print values hold its five objects.
    std::map<int32_t, QString> usadas;
    for (const QString& objeto : {u"ENTIDAD"_qs, u"DEC182"_qs, u"OTROS"_qs, u"DONANTE"_qs, u"DONATIVO"_qs})
        for (int32_t k : claves(*certel_, objeto)) EXPECT_TRUE(usadas.emplace(k, objeto).second) << k;
}

// A barcode field names the K_ number it prints. The test rebuilds the keys on offer for each
// barcode and requires every number that a field asks for to be among them.
TEST_F(Diccionarios, TheBarcodeSourcesTakeEveryFieldFromTheCollectionTheDeclarationHandsThem) {
    // The key is the format name in F_PDF.TXT. The objects and boxes gathered here match those of
    // "barcode 1" and "barcode 2" in the test above and must change together with them.
    const std::map<QString, std::set<int32_t>> ofrecidas = {
        {u"1"_qs,
         [&] {
             std::set<int32_t> s;
             for (const QString& o : {u"DECLARANTE"_qs, u"DEC_182"_qs, u"OTROS"_qs, u"PRESENTADOR"_qs})
                 for (int32_t k : claves(*tirsel_, o)) s.insert(k);
             for (int32_t k : partidas(*tirsel_, u"DEC_182"_qs)) s.insert(k);
             return s;
         }()},
        {u"2"_qs,
         [&] {
             // The second barcode draws on the donor alone: its counters and its box amounts.
             std::set<int32_t> s = claves(*tirsel_, u"DONANTE"_qs);
             for (int32_t k : partidas(*tirsel_, u"DONANTE"_qs)) s.insert(k);
             return s;
         }()},
    };
    for (const auto& [formato, ks] : ofrecidas)
        for (const recordformat::ClsCampo* c : campos(pdf, formato))
            if (c->lngContador != 0) {
                // Fields with counter 0 were skipped because they take nothing from the
                // collection.
                EXPECT_TRUE(ks.count(c->lngContador)) << formato.toStdString() << "." << c->strNombreCampo.toStdString();
            }
    // The donor's barcode amount is its own box.
    EXPECT_EQ(pdf.lngContadorCampo(u"2"_qs, u"DON_DIN"_qs), tirsel_->lngPartida(u"DONANTE"_qs, u"DON_DIN"_qs));
}
