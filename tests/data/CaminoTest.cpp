// One declaration and one certificate along the whole road of the files:
// the main program's objects, the records it writes, the objects the print
// programs load from them, and what those build in turn (barcode sources,
// the filing text, the certificate's objects).
#include <gtest/gtest.h>

#include "Arranque.h"
#include "Ficheros.h"
#include "packaging/clsGestor_XML.h"
#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/zip/Zip.h"
#include "print_support/clsInterfazAlmac.h"
#include "support/TestSupport.h"

using namespace datos_test;
using objects::clsgestorObjetos;
using recordformat::clsProcesadorFicheros;

namespace {




// The amounts with a box number as whole numbers under "K_" and the box, as
// the declaration print program adds them to a barcode source.
void importesEspeciales(const clsgestorObjetos& g, const QString& objeto, const objects::InstanciaObjeto& inst,
                        objects::ValoresMAC& mac) {
    // Properties without a positive box number are passed over. The others are added to the values
    // already in mac, so a property with box 12 would go in under K_12.
    for (const QString& p : propiedades(g, objeto)) {
        const int32_t partida = g.lngPartida(objeto, p);
        if (partida <= 0) continue;
        plat::Amount importe;
        g.RecuperarValor(objeto, p, importe, inst);
        // A zero amount is still added, as an empty text, so its key is present when the record is
        // generated. Rounding to no decimals comes before the cut to whole units, so that the cut
        // alone does not decide the result.
        mac.add(importe.isZero() ? QString() : QString::number(importe.rounded(0).truncatedUnits()),
                u"K_"_qs + QString::number(partida));
    }
}

// The box records of one object of a certificate, by the box's data type.
QStringList registrosPartidas(const clsgestorObjetos& g, clsProcesadorFicheros& p, const QString& objeto,
                              const objects::InstanciaObjeto& inst) {
    // Each record is first built as a list of columns: record type, box number, then the sign
    // where there is one, and the value. Zero amounts, whole numbers below one, empty texts and
    // other data types produce no record, so the reader must take a missing box as an empty value.
    QStringList r;
    for (const QString& prop : propiedades(g, objeto)) {
        const int32_t partida = g.lngPartida(objeto, prop);
        if (partida < 1) continue;
        const QString dato = g.strTipoDato(objeto, prop);
        recordformat::Valores v;
        if (dato.contains(u"IMPORTE"_qs)) {
            plat::Amount a;
            g.RecuperarValor(objeto, prop, a, inst);
            if (a.isZero()) continue;
            v.add(plat::Value(u"P00IM"_qs));
            v.add(plat::Value(partida));
            // The sign travels in a column of its own and the amount as a positive number of
            // hundredths: 1234.5 becomes "+" and 123450. The certificate test below puts the
            // decimal point back when it reads the record.
            v.add(plat::Value(a.raw() < 0 ? u"-"_qs : u"+"_qs));
            v.add(plat::Value((a.raw() < 0 ? -a : a) * 100));
        } else if (dato == u"ENTERO"_qs) {
            int32_t n = 0;
            g.RecuperarValor(objeto, prop, n, inst);
            if (n <= 0) continue;
            v.add(plat::Value(u"P00N0"_qs));
            v.add(plat::Value(partida));
            // The sign can be fixed because zero and negative numbers were skipped just above.
            v.add(plat::Value(u"+"_qs));
            v.add(plat::Value(n));
        } else if (dato == u"TEXTO"_qs) {
            QString t;
            g.RecuperarValor(objeto, prop, t, inst);
            if (t.isEmpty()) continue;
            // Boxes 993 and 994 have a record type of their own. It has to agree with the external
            // type the certificate program gives the same box, which the certificate test compares
            // for each box record.
            v.add(plat::Value(partida == 993 || partida == 994 ? u"P00MR"_qs : u"P00TX"_qs));
            v.add(plat::Value(partida));
            v.add(plat::Value(t));
        } else {
            continue;
        }
        // The collection counts from one. Its first value both selects the format and is written
        // as the record's first column, so the type must be added before the rest.
        r << p.strCOL_FTO(v.item(1).str(), v);
    }
    return r;
}

// Reads one property as a T. An object that was never loaded gives the same result as an empty
// property, 0 or an empty text, so an expected empty value does not by itself prove that the
// object arrived.
template <class T>
T valor(const clsgestorObjetos& g, objects::DatosObjetos& datos, const QString& o, const QString& p) {
    T v{};
    if (!datos.contains(o)) return v;
    g.RecuperarValor(o, p, v, *datos.item(o));
    return v;
}

// Holds both ends of the road: the main program's objects in a, and the print programs' objects
// and record formats inherited from Impresoras. The unqualified cargar() in SetUp is the inherited
// one. A message shown while loading fails the setup even if both loads return true, so the tests
// start with no message recorded.
class Camino : public ::testing::Test, protected Impresoras {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.cargar()) << cajas(*rec).toStdString();
        ASSERT_TRUE(cargar()) << cajas(*rec).toStdString();
        ASSERT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    }

    // Declared before a, so messages are already being recorded when Arranque is constructed and
    // still are while it is destroyed.
    plat::ScopedRecordingMessages rec;
    Arranque a;
};

}  // namespace

// The declaration is written as records keyed by type, "0" for the presenter's block and "1" and
// "2" for the declaration's. All of them are loaded into one set of objects, and everything later
// in the test is built from that set or from the same record lines, not from the main program's
// objects.
TEST_F(Camino, ADeclarationReachesThePrintProgramsObjectsItsBarcodeSourcesAndItsFilingText) {
    const Declaracion d(*a.objetos);
    const auto registros = registrosDeclaracion(*a.objetos, entrada, d);
    objects::DatosObjetos datos;
    for (const auto& [tipo, linea] : registros) cargarRegistro(*tirsel_, entrada, linea, datos);
    ASSERT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    const auto& g = *tirsel_;
    auto texto = [&](const char16_t* o, const char16_t* p) {
        return valor<QString>(g, datos, QString::fromUtf16(o), QString::fromUtf16(p));
    };
    auto numero = [&](const char16_t* o, const char16_t* p) {
        return valor<int32_t>(g, datos, QString::fromUtf16(o), QString::fromUtf16(p));
    };
    auto importe = [&](const char16_t* o, const char16_t* p) {
        return valor<plat::Amount>(g, datos, QString::fromUtf16(o), QString::fromUtf16(p)).toString();
    };
    EXPECT_EQ(texto(u"PRESENTADOR", u"NIF"), u"B53000001"_qs);
    EXPECT_EQ(texto(u"PRESENTADOR", u"NIF_PRE_6"), u"B53000001"_qs);
    EXPECT_EQ(texto(u"PRESENTADOR", u"PUERTA"), u"DR"_qs);
    EXPECT_EQ(texto(u"PRESENTADOR", u"NOM_REP"), u"GARCIA LOPEZ JUAN"_qs);
    EXPECT_EQ(numero(u"PRESENTADOR", u"CP"), 53001);
    EXPECT_EQ(numero(u"PRESENTADOR", u"TEL_CONTACTO"), 945123456);
    EXPECT_EQ(numero(u"PRESENTADOR", u"TOT_DONANTES"), 40);
    EXPECT_EQ(numero(u"PRESENTADOR", u"FIRMA_DIA_6"), 5);
    EXPECT_EQ(numero(u"PRESENTADOR", u"EJERCICIO"), 2004);
    EXPECT_EQ(texto(u"DECLARANTE", u"NIF_DEC_8"), u"G53000002"_qs);
    EXPECT_EQ(texto(u"DECLARANTE", u"REF_8"), u"G53000002"_qs);
    EXPECT_EQ(texto(u"DECLARANTE", u"COMPLEMENTARIA"), u"C"_qs);
    EXPECT_EQ(texto(u"DECLARANTE", u"ORIGEN_FIC"), u"Y"_qs);
    EXPECT_EQ(numero(u"DECLARANTE", u"REG_FISCAL"), 1);
    EXPECT_EQ(numero(u"DEC_182", u"TOT_DON"), 123456789);
    EXPECT_EQ(importe(u"DEC_182", u"IMP_DON_DIN"), u"98765432112"_qs);  // hundredths
    EXPECT_EQ(texto(u"DONANTE", u"NIF_DEC"), u"G53000002"_qs);
    EXPECT_EQ(texto(u"DONANTE", u"NIF_DON"), u"12345678Z"_qs);
    EXPECT_EQ(numero(u"DONANTE", u"COD_PRO"), 28);
    // Amounts are held here in hundredths, so 123450 is 1234.50, the amount the certificate test
    // reads back as 1234.5.
    EXPECT_EQ(importe(u"DONANTE", u"DON_DIN"), u"123450"_qs);
    EXPECT_EQ(numero(u"DONANTE", u"EJERCICIO_REV"), 2003);

    // The run's own values, then the barcode sources of both records.
    auto otros = std::make_shared<objects::InstanciaObjeto>();
    // These values are assigned by hand to a new instance, which booCrearObjeto has to set up
    // before any property is assigned. Adding it to datos lets the loop below fetch it by name
    // like the loaded objects.
    g.booCrearObjeto(u"OTROS"_qs, *otros);
    g.AsignarValor(u"OTROS"_qs, u"ORIGEN_FICHERO"_qs, plat::Value(u"Y"_qs), *otros);
    g.AsignarValor(u"OTROS"_qs, u"SELLO"_qs, plat::Value(u"OZK 5K2M7A1B3"_qs), *otros);
    datos.add(otros, u"OTROS"_qs);
    objects::ValoresMAC mac1, mac2;
    // Record 1 draws on four objects gathered into one set of values, while record 2 needs only
    // the donor. The boxed amounts are added to each set afterwards, and both must be complete
    // before strGenerarRegistro runs.
    for (const QString& o : {u"DECLARANTE"_qs, u"DEC_182"_qs, u"OTROS"_qs, u"PRESENTADOR"_qs})
        g.booObtenerMAC_FIC(*datos.item(o), o, mac1);
    importesEspeciales(g, u"DEC_182"_qs, *datos.item(u"DEC_182"_qs), mac1);
    g.booObtenerMAC_FIC(*datos.item(u"DONANTE"_qs), u"DONANTE"_qs, mac2);
    importesEspeciales(g, u"DONANTE"_qs, *datos.item(u"DONANTE"_qs), mac2);
    const QString barras1 = pdf.strGenerarRegistro(u"1"_qs, mac1), barras2 = pdf.strGenerarRegistro(u"2"_qs, mac2);
    ASSERT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    EXPECT_EQ(barras1.size(), pdf.colFormatos().item(u"1"_qs)->lnglongitud());
    EXPECT_EQ(barras2.size(), pdf.colFormatos().item(u"2"_qs)->lnglongitud());
    EXPECT_EQ(pdf.strFTO_ExtraerCampo(barras1, u"SELLO"_qs, QString(), 0), u"OZK 5K2M7A1B3"_qs);
    EXPECT_EQ(pdf.strFTO_ExtraerCampo(barras1, u"NIF_PRE"_qs, QString(), 0), u"B53000001"_qs);
    EXPECT_EQ(pdf.strFTO_ExtraerCampo(barras1, u"TOT_DON"_qs, QString(), 0), u"123456789"_qs);
    // Amounts fill their field with leading zeros: the 11 digits of 98765432112 are padded to 15,
    // and in the donor's record 123450 is padded to 13.
    EXPECT_EQ(pdf.strFTO_ExtraerCampo(barras1, u"IMP_DON_DIN"_qs, QString(), 0), u"000098765432112"_qs);
    EXPECT_EQ(pdf.strFTO_ExtraerCampo(barras2, u"DON_DIN"_qs, QString(), 0), u"0000000123450"_qs);

    // The filing text: a presenter block and the declaration's block.
    tessal_test::TempFolder tmp, dir, windows;
    // The temporary folder and the Windows folder both point to folders of this test while the
    // filing text is generated. The previous TMPDIR is kept so that it can be put back.
    const QByteArray viejo = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    plat::paths::setWindowsFolder(windows.path());
    auto internet = std::make_shared<objects::InstanciaObjeto>();
    g.booCrearObjeto(u"INTERNET"_qs, *internet);
    g.AsignarValor(u"INTERNET"_qs, u"XML_TOTAL_DON"_qs, plat::Value(int32_t(40)), *internet);
    g.AsignarValor(u"INTERNET"_qs, u"XML_PRESPRESENT"_qs, plat::Value(u"X"_qs), *internet);
    const QString archivo = dir.file(u"2004A00cE000001.182"_qs);
    {
        // The inner block ends the life of xml before the folders are put back, so its destructor
        // still runs with the test's own folders in force.
        packaging::clsGestor_XML xml;
        xml.strOZKNET = dir.file(u"OZKNET.TXT"_qs);
        xml.lngMaxDeclaraciones = 26;
        xml.lngMaxTamaño = 5000000;
        ASSERT_TRUE(xml.booCargarFormato(tirsel(u"F_XML.TXT"_qs)));
        objects::ValoresMAC bloque;
        // The last argument chooses the counters that name the values. The presenter's block takes
        // PRESENTADOR by the alternative ones and INTERNET by both kinds, while the declaration's
        // block uses only the ordinary ones.
        g.booObtenerMAC_IMP(*datos.item(u"PRESENTADOR"_qs), u"PRESENTADOR"_qs, bloque, true);
        g.booObtenerMAC_IMP(*internet, u"INTERNET"_qs, bloque, false);
        g.booObtenerMAC_IMP(*internet, u"INTERNET"_qs, bloque, true);
        auto lineas = plat::newCollection<QString>();
        lineas->add(registros.at(u"0"_qs));
        xml.AddDeclaracion(bloque, lineas, false);
        // The same INTERNET instance serves both blocks, so the presenter's total and mark are
        // emptied before the declaration's values are gathered. The 40 already collected in bloque
        // still appears in the first block, and the second shows 123456789, the total held in
        // DEC_182.
        g.AsignarValor(u"INTERNET"_qs, u"XML_TOTAL_DON"_qs, plat::Value(int32_t(0)), *internet);
        g.AsignarValor(u"INTERNET"_qs, u"XML_PRESPRESENT"_qs, plat::Value(QString()), *internet);
        g.AsignarValor(u"INTERNET"_qs, u"XML_PRESRET"_qs, plat::Value(u"X"_qs), *internet);
        objects::ValoresMAC decl;
        for (const QString& o : {u"PRESENTADOR"_qs, u"DECLARANTE"_qs, u"DEC_182"_qs})
            g.booObtenerMAC_IMP(*datos.item(o), o, decl, false);
        g.booObtenerMAC_IMP(*internet, u"INTERNET"_qs, decl, false);
        auto lineasDecl = plat::newCollection<QString>();
        // The order of adding matters: the donor's record goes second and is expected below under
        // ORDEN='2'.
        lineasDecl->add(registros.at(u"1"_qs));
        lineasDecl->add(registros.at(u"2"_qs));
        xml.AddDeclaracion(decl, lineasDecl, false);
        objects::ValoresMAC cabecera;
        // The header values are keyed by box directly: K_122 supplies the origin Y and K_102 the
        // year 2004, the pair expected first in the text.
        cabecera.add(texto(u"DECLARANTE", u"ORIGEN_FIC"), u"K_122"_qs);
        cabecera.add(QString::number(numero(u"DECLARANTE", u"EJERCICIO")), u"K_102"_qs);
        ASSERT_TRUE(xml.booGenerarFichero(archivo, cabecera, false));
    }
    qputenv("TMPDIR", viejo);
    plat::paths::setWindowsFolder(QString());
    // Every element found its value in both kinds of block.
    ASSERT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    QString envio;
    ASSERT_TRUE(plat::readText(dir.file(u"OZKNET.TXT"_qs), &envio));
    const QStringList esperadas = {
        u"<EJERCICIO>2004</EJERCICIO>\r\n<ORIGEN>Y</ORIGEN>"_qs,
        u"<NIF>B53000001</NIF>"_qs,  // the presenter's block, by its alternative counters
        u"<CMP ID='MUNICIPIO' IMP='S' PRC='S'>VILLAURDA DE ORVELDIA</CMP>"_qs,
        u"<CMP ID='PRESENTADOR' IMP='S' PRC='S'>X</CMP>"_qs,
        u"<CMP ID='TOTAL_DONANTES' IMP='S' PRC='S'>40</CMP>"_qs,
        u"<NIF>G53000002</NIF>"_qs,
        u"<CMP ID='COLECTIVA' IMP='S' PRC='S'>X</CMP>"_qs,
        u"<CMP ID='TOTAL_DONANTES' IMP='S' PRC='S'>123456789</CMP>"_qs,
        u"<SUBREG ORDEN='2'>"_qs + registros.at(u"2"_qs) + u"</SUBREG>"_qs,
    };
    // Each search starts where the previous text was found, so the texts must appear in the listed
    // order. That is what ties the total of 40 to the presenter's block and 123456789 to the
    // declaration's. A text that is not found leaves the starting point where it was.
    qsizetype desde = 0;
    for (const QString& e : esperadas) {
        const qsizetype en = envio.indexOf(e, desde);
        EXPECT_GE(en, 0) << e.toStdString();
        if (en >= 0) desde = en;
    }
}

// Writes the group as the main program would, three R records followed by the box records of four
// objects, then reads it back line by line. R records are loaded whole by their format, whereas a
// P record carries only a box number, from which the certificate program finds the object and
// property.
TEST_F(Camino, ADonorsCertificateGroupLoadsIntoTheCertificateProgramsObjects) {
    Declaracion d(*a.objetos);
    const auto& m = *a.objetos;
    // What the certificate run sets, then the certificate's donor record.
    m.AsignarValor(u"OTROS"_qs, u"IDIOMA"_qs, plat::Value(u"E"_qs), d.otros);
    m.AsignarValor(u"OTROS"_qs, u"ESPECIE"_qs, plat::Value(u"X"_qs), d.otros);
    // An empty mark writes no box record, so of the two marks only ESPECIE adds to the four box
    // records counted below.
    m.AsignarValor(u"OTROS"_qs, u"DINERARIO"_qs, plat::Value(QString()), d.otros);
    m.AsignarValor(u"OTROS"_qs, u"PIE_PAG"_qs, plat::Value(QString()), d.otros);
    objects::InstanciaObjeto reg;
    m.booCrearObjeto(u"REG_DONANTE"_qs, reg);
    m.AsignarValor(u"REG_DONANTE"_qs, u"NIF_DON"_qs, plat::Value(u"12345678Z"_qs), reg);
    const objects::ValoresMAC mac = valoresFichero(
        m, {{u"DECLARANTE"_qs, &d.dec}, {u"DONANTE"_qs, &d.don}, {u"OTROS"_qs, &d.otros}, {u"REG_DONANTE"_qs, &reg}},
        {});
    QStringList grupo;
    for (const QString& r : {u"R01"_qs, u"R04"_qs, u"R05"_qs}) grupo << entradaDon.strGenerarRegistro(r, mac);
    grupo << registrosPartidas(m, entradaDon, u"DECLARANTE"_qs, d.dec)
          << registrosPartidas(m, entradaDon, u"DONANTE"_qs, d.don)
          << registrosPartidas(m, entradaDon, u"OTROS"_qs, d.otros)
          << registrosPartidas(m, entradaDon, u"REG_DONANTE"_qs, reg);
    ASSERT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    ASSERT_EQ(grupo.size(), 3 + 4);  // amount, key, exercise, in-kind mark

    // The certificate program's reading of the group.
    objects::DatosObjetos datos;
    int r05 = 0;
    for (int i = 0; i < grupo.size(); ++i) {
        const QString& linea = grupo[i];
        recordformat::Valores faltas;
        EXPECT_TRUE(entradaDon.booVerificarRegistro(linea, faltas)) << linea.toStdString();
        const QString tipo = entradaDon.strFTO_ExtraerCampo(linea, u"TIPO_REG"_qs, QString(), 0).trimmed();
        if (i == 0) {
            EXPECT_EQ(tipo, u"R01"_qs);
        }
        // Counts the R05 records, of which the group must hold exactly one.
        r05 += tipo == u"R05"_qs;
        if (tipo.startsWith(u'R')) {
            cargarRegistro(*certel_, entradaDon, linea, datos);
            continue;
        }
        ASSERT_TRUE(tipo.startsWith(u'P')) << linea.toStdString();
        recordformat::Valores col;
        ASSERT_TRUE(entradaDon.booFTO_COL(linea, col));
        QString texto;
        // Columns 1 and 2 are the type and the box. The rest are joined into one text, so a signed
        // value is read with its sign in front.
        for (int k = 3; k <= col.count(); ++k) texto += col.item(k).str();
        QString objeto, propiedad;
        // The box number is the only link between the two programs' objects, so a box written by
        // one must be known to the other.
        ASSERT_TRUE(certel_->booObtenerObjetoyPropiedadPorPartida(col.item(2).str().toInt(), objeto, propiedad))
            << col.item(2).str().toStdString();
        EXPECT_EQ(certel_->strTipoExterno(objeto, propiedad), tipo) << propiedad.toStdString();
        // Restores the decimal point dropped on writing: 123450 becomes 1234.50, which is read as
        // 1234.5.
        if (tipo == u"P00IM"_qs) texto.insert(texto.size() - 2, u'.');
        // Box records may belong to an object that no earlier record created, so it is created at
        // its first box and shared by the later ones.
        if (!datos.contains(objeto)) {
            auto inst = std::make_shared<objects::InstanciaObjeto>();
            certel_->booCrearObjeto(objeto, *inst);
            datos.add(inst, objeto);
        }
        // The property's type in memory decides the conversion: CUR is parsed as an amount, LNG is
        // rounded to a whole number, and anything else is kept as text without its surrounding
        // blanks.
        const QString mem = certel_->strTipoMemoria(objeto, propiedad);
        const plat::Value v = mem == u"CUR"_qs   ? plat::Value(plat::Amount::parse(texto).value())
                              : mem == u"LNG"_qs ? plat::Value(plat::roundToLong(plat::leadingNumber(texto)))
                                                 : plat::Value(plat::trimBlanks(texto));
        certel_->AsignarValor(objeto, propiedad, v, *datos.item(objeto));
    }
    EXPECT_EQ(r05, 1);
    ASSERT_TRUE(rec->shown.empty()) << cajas(*rec).toStdString();
    const auto& g = *certel_;
    auto texto = [&](const char16_t* o, const char16_t* p) {
        return valor<QString>(g, datos, QString::fromUtf16(o), QString::fromUtf16(p));
    };
    EXPECT_EQ(texto(u"ENTIDAD", u"NIF_ENT"), u"G53000002"_qs);
    EXPECT_EQ(texto(u"ENTIDAD", u"NOM_ENT"), u"FUNDACION AMIGOS DEL MUSEO"_qs);
    EXPECT_EQ(texto(u"ENTIDAD", u"CP_ENT"), u"53480"_qs);
    EXPECT_EQ(valor<int32_t>(g, datos, u"ENTIDAD"_qs, u"PRO_COD_ENT"_qs), 53);
    EXPECT_EQ(texto(u"DEC182", u"MODELO"), u"182"_qs);
    EXPECT_EQ(texto(u"DEC182", u"IDIOMA"), u"E"_qs);
    EXPECT_EQ(texto(u"DEC182", u"LOCALIDAD"), u"VILLAURDA"_qs);
    EXPECT_EQ(texto(u"DEC182", u"DIA"), u"5"_qs);
    EXPECT_EQ(valor<int32_t>(g, datos, u"DEC182"_qs, u"EJERCICIO"_qs), 2004);
    EXPECT_EQ(texto(u"DONANTE", u"NIF"), u"12345678Z"_qs);
    EXPECT_EQ(texto(u"DONANTE", u"REP_NIF"), QString());
    EXPECT_EQ(texto(u"DONANTE", u"NOMBRE"), u"ZUBIRI ARANA PEDRO"_qs);
    EXPECT_EQ(valor<int32_t>(g, datos, u"DONANTE"_qs, u"PRO_COD"_qs), 28);
    EXPECT_EQ(valor<plat::Amount>(g, datos, u"DONATIVO"_qs, u"IMPORTE"_qs).toString(), u"1234.5"_qs);
    EXPECT_EQ(texto(u"DONATIVO", u"CLAVE"), u"A"_qs);
    EXPECT_EQ(texto(u"DONATIVO", u"ESPECIE"), u"X"_qs);
    // ESPECIE, checked just above, shows that DONATIVO was loaded, so the empty text here is the
    // property's own value and not the default for a missing object.
    EXPECT_EQ(texto(u"DONATIVO", u"DINERARIO"), QString());
}
