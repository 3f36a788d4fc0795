// Donation certificates: the one donor of the donor window and the donors
// chosen in the donor list, their data file and the certificate program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "objects/clsgestorObjetos.h"
#include "platform/Amount.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "submission_run/FicheroCertificado.h"
#include "submission_run/Presentaciones.h"
#include "support/ProgramaImpresion.h"

namespace submission_run_test {
namespace {

// Runs the certificates of a small declaration from the choice of donors to the call of the print
// program, and checks what each run left behind. A test takes its donors from enVentana (one, run
// with "I") or elegidos (a list, run with "C"), passes them to certificar, and compares the
// returned Ejecucion, the message boxes, the lines of OZKDAT.TXT and OZKPAR.TXT and the calls of
// MDON. The helpers here boil the data file down to record types and box values. Two tests skip
// the run and ask booRecuperarPartidas for the box records of objects they fill themselves.
class Certificado : public Presentaciones {
  public:
    // The base must be set up before the declaration is stored. Donors are numbered from 1 in the
    // order of the vector, so d[1] is the donor the tests call 2. The four differ on purpose:
    // cash, in kind, cents only, and a minor whose NIF is the representative's.
    void SetUp() override {
        Presentaciones::SetUp();
        std::vector<Donante> d{donante(nifPersona(1), u"GARCIA PEREZ ANA"_qs, 10000),
                               donante(nifPersona(2), u"LOPEZ RUIZ JON"_qs, 2550),
                               donante(nifPersona(3), u"ARANA SOLA MIREN"_qs, 75)};
        d[1].especie = u"x"_qs;
        Donante menor = donante(nifPersona(4), u"URIARTE LASA PEDRO"_qs, 500);
        menor.codRep = u"1"_qs;
        menor.nombreRep = u"URIARTE ARANA LUR"_qs;
        d.push_back(menor);
        declaracion(kNifAsociacion, u"AMIGOS DEL MUSEO"_qs, d);
    }
    // The data file as groups: each the record types of one certificate.
    QStringList grupos() {
        // R01 opens a new group and later types join the last one, so the first line of the file
        // must be an R01: last() needs a group to exist. An empty file gives an empty list.
        QStringList g;
        for (const QString& l : traza("OZKDAT.TXT")) {
            const QString tipo = campos(l, true).value(u"@"_qs);
            if (tipo == u"R01") g << QString();
            g.last() += (g.last().isEmpty() ? QString() : u" "_qs) + tipo;
        }
        return g;
    }
    // "box:value" of the box records, "R05.FIELD=value" of the donor records.
    QStringList contenido() {
        // Numbers lose their padding so that tests can compare plain values. The amount is in
        // cents: 100 euros in box 990 read "990:+10000". A P00N0 record carries its number in
        // VALOR, as in "992:+2004"; the other records without IMPORTE keep VALOR as text, as in
        // "991:A".
        QStringList c;
        for (const QString& l : traza("OZKDAT.TXT")) {
            const auto f = campos(l, true);
            if (f[u"@"_qs] == u"R05")
                c << u"NIF="_qs + f[u"NIF"_qs] << u"REP_NIF="_qs + f[u"REP_NIF"_qs] << u"NOMBRE="_qs + f[u"NOMBRE"_qs]
                  << u"REP_NOM="_qs + f[u"REP_NOM"_qs];
            else if (f[u"@"_qs].startsWith(u'P'))
                c << QString::number(f[u"PARTIDA"_qs].toInt()) + u':' + f[u"SIGNO"_qs] +
                         (f.contains(u"IMPORTE"_qs) ? QString::number(f[u"IMPORTE"_qs].toLongLong())
                          : f[u"@"_qs] == u"P00N0" ? QString::number(f[u"VALOR"_qs].toLongLong())
                                                   : f[u"VALOR"_qs]);
        }
        return c;
    }
    QStringList parametros() { return traza("OZKPAR.TXT"); }
};

TEST_F(Certificado, OneDonorFromItsWindowGivesOneCertificateAndSixParameters) {
    const Ejecucion e = certificar(enVentana(kNifAsociacion, 1), u"I"_qs);
    EXPECT_TRUE(e.resultado) << cajas().join(u'\n').toStdString();
    EXPECT_FALSE(e.refresco);
    EXPECT_EQ(e.modales, QStringList{u"F_IMPRESORA"_qs}) << "no progress list for one donor";
    EXPECT_EQ(grupos(), QStringList{u"R01 R04 R05 P00TX P00IM P00N0 P00MR"_qs});
    EXPECT_EQ(contenido(), (QStringList{u"NIF="_qs + nifPersona(1), u"REP_NIF="_qs, u"NOMBRE=GARCIA PEREZ ANA"_qs,
                                        u"REP_NOM="_qs, u"991:A"_qs, u"990:+10000"_qs, u"992:+2004"_qs, u"993:X"_qs}));
    QStringList claves;
    // The first line of the parameter file is left out; of the others only the name before "="
    // counts, in order.
    for (const QString& l : parametros().mid(1)) claves << l.section(u'=', 0, 0);
    EXPECT_EQ(claves, (QStringList{u"COPIASINTERESADO"_qs, u"IMPRESORA"_qs, u"IDIOMA"_qs, u"FICHERODATOS"_qs,
                                   u"FICHEROERRORES"_qs, u"OZK"_qs}));
    EXPECT_EQ(llamadas("MDON").size(), 1);
    EXPECT_TRUE(llamadas("MODIMP").isEmpty());
    // The signature of the options dialog: the fifth of March of 2005.
    const auto r04 = campos(traza("OZKDAT.TXT").value(1), true);
    EXPECT_EQ(r04[u"DIA"_qs].toInt(), 5);
    // The month is compared with the Spanish text of the MESES list, so the test follows the list
    // and not a fixed spelling.
    EXPECT_EQ(r04[u"MES"_qs], shell::gcolListas->item(u"MESES"_qs)->item(3).DES_CAS);
    EXPECT_EQ(r04[u"ANYO"_qs].toInt(), 2005);
    EXPECT_EQ(r04[u"LOCALIDAD"_qs], u"ORVELDA"_qs);
    EXPECT_EQ(r04[u"MODELO"_qs], u"182"_qs);
    EXPECT_EQ(r04[u"IDIOMA"_qs], u"C"_qs);
    sinCajas();
}

TEST_F(Certificado, OneDonorThatFailsItsCheckSaysSoAndPrintsNothing) {
    objects::DatosObjetos d = enVentana(kNifAsociacion, 1);
    // The key is changed only in the objects handed to the run, as an edit in the window would be;
    // the stored donor stays correct.
    shell::gobjGestorObjetos->AsignarValor(u"DONANTE"_qs, u"CLAVE"_qs, u"Q"_qs, *d.item(u"DONANTE"_qs));
    const Ejecucion e = certificar(d, u"I"_qs);
    EXPECT_FALSE(e.resultado);
    const QStringList c = cajas();
    ASSERT_EQ(c.size(), 1);
    EXPECT_TRUE(c[0].startsWith(u"Orveldia: "_qs)) << c[0].toStdString();
    EXPECT_TRUE(llamadas("MDON").isEmpty());
    EXPECT_EQ(bytesTraza("OZKDAT.TXT"), QByteArray());
    EXPECT_EQ(bytesTraza("OZKPAR.TXT"), QByteArray());
}

TEST_F(Certificado, ChosenDonorsEachGetTheirGroupAndTheListClosesByItself) {
    const Ejecucion e = certificar(elegidos(kNifAsociacion, {1, 2, 4}), u"C"_qs);
    EXPECT_TRUE(e.resultado) << cajas().join(u'\n').toStdString();
    // An empty progress list means that it closed without waiting, which it does when every donor
    // passes.
    EXPECT_TRUE(e.progreso.isEmpty()) << "nothing to wait for";
    EXPECT_EQ(grupos(), (QStringList{u"R01 R04 R05 P00TX P00IM P00N0 P00MR"_qs, u"R01 R04 R05 P00TX P00IM P00N0 P00MR"_qs,
                                     u"R01 R04 R05 P00TX P00IM P00N0 P00MR"_qs}));
    // In kind (DON_ESP "x") marks box 994; the minor: the representative's
    // NIF, the minor's name, the representative's name cleared.
    EXPECT_EQ(contenido(),
              (QStringList{u"NIF="_qs + nifPersona(1), u"REP_NIF="_qs, u"NOMBRE=GARCIA PEREZ ANA"_qs, u"REP_NOM="_qs,
                           u"991:A"_qs, u"990:+10000"_qs, u"992:+2004"_qs, u"993:X"_qs,
                           u"NIF="_qs + nifPersona(2), u"REP_NIF="_qs, u"NOMBRE=LOPEZ RUIZ JON"_qs, u"REP_NOM="_qs,
                           u"991:A"_qs, u"990:+2550"_qs, u"992:+2004"_qs, u"994:X"_qs,
                           u"NIF="_qs, u"REP_NIF="_qs + nifPersona(4), u"NOMBRE="_qs, u"REP_NOM=URIARTE ARANA LUR"_qs,
                           u"991:A"_qs, u"990:+500"_qs, u"992:+2004"_qs, u"993:X"_qs}));
    EXPECT_EQ(llamadas("MDON").size(), 1) << "one print program for all the donors";
    sinCajas();
}

TEST_F(Certificado, ADonorThatFailsIsMarkedLeftOutAndTheListWaitsForTheUser) {
    // Changes the stored row, unlike the test of one donor, because donors chosen in the list are
    // given by number. It must come before the run.
    datos(u"UPDATE DONANTE SET CLAVE = 'Q' WHERE COD_DON = 2"_qs);
    const Ejecucion e = certificar(elegidos(kNifAsociacion, {1, 2, 3}), u"C"_qs);
    EXPECT_TRUE(e.resultado) << "a donor that fails its check is no failure of the run";
    const QString bien = msg("VAL", 9), mal = msg("VAL", 10);
    // Builds a progress line: the number in four digits, the name padded to 40 characters, then
    // the mark, so donor 2 starts "0002.LOPEZ RUIZ JON". A refused donor keeps its number and its
    // line.
    auto linea = [](int n, const QString& nombre, const QString& marca) {
        return QStringLiteral("%1.").arg(n, 4, 10, QLatin1Char('0')) + nombre.leftJustified(40) + u" ... "_qs + marca;
    };
    EXPECT_EQ(e.progreso, (QStringList{linea(1, u"GARCIA PEREZ ANA"_qs, bien), linea(2, u"LOPEZ RUIZ JON"_qs, mal),
                                       linea(3, u"ARANA SOLA MIREN"_qs, bien)}));
    // Three donors, two groups: the refused one leaves no partial group in the file.
    EXPECT_EQ(grupos().size(), 2);
    EXPECT_FALSE(traza("OZKDAT.TXT").join(u'\n').contains(u"LOPEZ RUIZ JON"_qs));
    EXPECT_EQ(llamadas("MDON").size(), 1);
    sinCajas();
}

TEST_F(Certificado, ARevokedDonationGetsNoCertificateOnEitherRoadAndIsToldInTheUsersLanguage) {
    // Marked as a user may have typed it, and passing every rule else.
    datos(u"UPDATE DONANTE SET REVOCACION = ' x', EJERCICIO_REV = 2003 WHERE COD_DON = 2"_qs);
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        SCOPED_TRACE(idioma.toStdString());
        Opciones o;
        o.idioma = idioma;
        // Looks messages up in the language of the run, so the second pass fails if a text stays
        // in Spanish.
        auto texto = [&](const char* grupo, int numero) {
            return shell::Tessal_MAIN::strObtenerMensaje(QString::fromLatin1(grupo), numero, idioma);
        };
        const Ejecucion varios = certificar(elegidos(kNifAsociacion, {1, 2, 3}), u"C"_qs, o);
        EXPECT_TRUE(varios.resultado);
        // The lines are indexed below, so a wrong count must stop the test here.
        ASSERT_EQ(varios.progreso.size(), 3) << "the list waits for the user";
        EXPECT_TRUE(varios.progreso[0].endsWith(u"... "_qs + texto("VAL", 9)));
        EXPECT_EQ(varios.progreso[1],
                  u"0002."_qs + u"LOPEZ RUIZ JON"_qs.leftJustified(40) + u" ... "_qs + texto("VAL", 10));
        EXPECT_TRUE(varios.progreso[2].endsWith(u"... "_qs + texto("VAL", 9)));
        EXPECT_EQ(grupos().size(), 2);
        EXPECT_FALSE(traza("OZKDAT.TXT").join(u'\n').contains(u"LOPEZ RUIZ JON"_qs));
        sinCajas();

        // Calls add up over the test and the run of several donors has already made one, so the
        // single run is compared with the list before it, not with an empty one.
        const QStringList antes = llamadas("MDON");
        const Ejecucion uno = certificar(enVentana(kNifAsociacion, 2), u"I"_qs, o);
        EXPECT_FALSE(uno.resultado);
        EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + texto("PAN", 122)});
        EXPECT_EQ(llamadas("MDON"), antes) << "no print program for nothing to print";
        // The run of several donors left two groups in this file; finding it empty shows that the
        // refused run does not leave old data behind.
        EXPECT_EQ(bytesTraza("OZKDAT.TXT"), QByteArray());
    }
}

TEST_F(Certificado, CancelledOptionsAndABadEndOfTheProgram) {
    // The donor is a correct one, so the false result can come only from the cancelled options.
    Opciones cancelar;
    cancelar.aceptar = false;
    Ejecucion e = certificar(elegidos(kNifAsociacion, {1}), u"C"_qs, cancelar);
    EXPECT_FALSE(e.resultado);
    for (const char* f : {"OZKDAT.TXT", "OZKERR.TXT", "OZKPAR.TXT"}) EXPECT_EQ(bytesTraza(f), QByteArray()) << f;
    EXPECT_TRUE(llamadas("MDON").isEmpty());
    sinCajas();

    // A grave end gives a false result and opens F_MOSTRAR after the options, without a box.
    modulo(u"grave"_qs);
    e = certificar(elegidos(kNifAsociacion, {1}), u"C"_qs);
    EXPECT_FALSE(e.resultado);
    EXPECT_EQ(e.modales, (QStringList{u"F_IMPRESORA"_qs, u"F_MOSTRAR"_qs}));
    sinCajas();

    // An aborted program is told in a box instead, here from the road of the single donor.
    modulo(u"aborta"_qs);
    e = certificar(enVentana(kNifAsociacion, 1), u"I"_qs);
    EXPECT_FALSE(e.resultado);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + msg("PAN", 121)});

    // A run its user cancelled shows what it printed, and no box says the
    // program did not end well.
    modulo(u"cancelada"_qs);
    e = certificar(elegidos(kNifAsociacion, {1}), u"C"_qs);
    EXPECT_FALSE(e.resultado);
    EXPECT_EQ(e.modales, (QStringList{u"F_IMPRESORA"_qs, u"F_MOSTRAR"_qs}));
    sinCajas();
}

TEST_F(Certificado, InBasqueTheMonthAndTheLanguageFollow) {
    Opciones o;
    o.idioma = u"E"_qs;
    // Stops on a failed run, as the record read below would not be there.
    ASSERT_TRUE(certificar(enVentana(kNifAsociacion, 3), u"I"_qs, o).resultado) << cajas().join(u'\n').toStdString();
    const auto r04 = campos(traza("OZKDAT.TXT").value(1), true);
    // Same third month as in the Spanish run, taken from the Basque column of the list.
    EXPECT_EQ(r04[u"MES"_qs], shell::gcolListas->item(u"MESES"_qs)->item(3).DES_EUS);
    EXPECT_EQ(r04[u"IDIOMA"_qs], u"E"_qs);
    EXPECT_TRUE(parametros().contains(u"IDIOMA=E"_qs));
}

// ---- Box records of one object ----

TEST_F(Certificado, BoxRecordsFollowTheDataTypeAndTheValue) {
    // A donor made from the dictionary with only its amount set, so that any record beyond box 990
    // would show up as an extra entry.
    auto donanteCon = [](const plat::Value& importe) {
        auto d = std::make_shared<objects::InstanciaObjeto>();
        shell::gobjGestorObjetos->booCrearObjeto(u"DONANTE"_qs, *d);
        shell::gobjGestorObjetos->AsignarValor(u"DONANTE"_qs, u"DON_DIN"_qs, importe, *d);
        return d;
    };
    // Amounts come out in cents with the sign apart: 1 unit gives "+100", and raw 7500, which is
    // 0.75, gives "-75" when negated. Zero gives no record at all.
    const struct {
        plat::Amount importe;
        QStringList registros;
    } casos[] = {
        {plat::Amount::fromUnits(1), {u"990:+100"_qs}},
        {-plat::Amount::fromRaw(7500), {u"990:-75"_qs}},
        {plat::Amount(), {}},
    };
    for (const auto& c : casos) {
        objects::DatosObjetos datos;
        datos.add(donanteCon(c.importe), u"DONANTE"_qs);
        submission_run::Registros r;
        // A true result does not mean that there are records: the zero amount returns true with an
        // empty list.
        ASSERT_TRUE(submission_run::certificado::booRecuperarPartidas(u"DONANTE"_qs, datos, r));
        QStringList vistos;
        for (const QString& l : r) {
            const auto f = campos(l, true);
            vistos << QString::number(f[u"PARTIDA"_qs].toInt()) + u':' + f[u"SIGNO"_qs] +
                          QString::number(f[u"IMPORTE"_qs].toLongLong());
        }
        EXPECT_EQ(vistos, c.registros) << c.importe.toString().toStdString();
    }
    // Whole numbers above 0 only; texts of boxes 993 and 994 as marks.
    auto otros = std::make_shared<objects::InstanciaObjeto>();
    shell::gobjGestorObjetos->booCrearObjeto(u"OTROS"_qs, *otros);
    objects::DatosObjetos datos;
    datos.add(otros, u"OTROS"_qs);
    // The same object is reused, so each pass overwrites the year of the one before. 0 and -3
    // leave box 992 out, and 3 is written as it is.
    for (const auto& [ejercicio, esperado] : {std::pair{0, QStringList{}}, std::pair{-3, QStringList{}},
                                             std::pair{3, QStringList{u"P00N0 992 3"_qs}}}) {
        shell::gobjGestorObjetos->AsignarValor(u"OTROS"_qs, u"EJERCICIO"_qs, int32_t(ejercicio), *otros);
        submission_run::Registros r;
        ASSERT_TRUE(submission_run::certificado::booRecuperarPartidas(u"OTROS"_qs, datos, r));
        QStringList vistos;
        for (const QString& l : r) {
            const auto f = campos(l, true);
            vistos << f[u"@"_qs] + u' ' + QString::number(f[u"PARTIDA"_qs].toInt()) + u' ' +
                          QString::number(f[u"VALOR"_qs].toLongLong());
        }
        EXPECT_EQ(vistos, esperado) << ejercicio;
    }
    sinCajas();
}

TEST_F(Certificado, PropertiesOfOtherTypesGetNoBoxWhateverTheirNumber) {
    // The installed dictionary gives these no box: give them one.
    auto db = plat::jet::Database::open(g.programa.ruta(u"TessalR04.mdb"_qs), false, false);
    // One property of each other kind gets a box number, so that a missing record can be due only
    // to its type.
    db->execute(u"UPDATE OBJETOS SET PARTIDA = 995 WHERE OBJETO = 'DONANTE' AND CAMPO = 'DON_ESP'"_qs);
    db->execute(u"UPDATE OBJETOS SET PARTIDA = 996 WHERE OBJETO = 'DONANTE' AND CAMPO = 'POR_DED'"_qs);
    db->execute(u"UPDATE OBJETOS SET PARTIDA = 997 WHERE OBJETO = 'DONANTE' AND CAMPO = 'COD_PRO'"_qs);
    // The changes are finished and the connection let go before the dictionary is loaded again.
    db.reset();
    auto diccionario = std::make_shared<objects::clsgestorObjetos>();
    ASSERT_TRUE(diccionario->booCargarGestorObjetos(*shell::gobjBDLectura));
    // The new dictionary must be in place before enVentana builds the donor and before the boxes
    // are asked for, or the added box numbers would play no part.
    shell::gobjGestorObjetos = diccionario;
    objects::DatosObjetos datos = enVentana(kNifAsociacion, 2);
    // Donor 2 is in kind and so has a DON_ESP; with 25 here POR_DED is not empty either, and
    // neither can be left out for want of a value.
    shell::gobjGestorObjetos->AsignarValor(u"DONANTE"_qs, u"POR_DED"_qs, plat::Amount::fromUnits(25),
                                           *datos.item(u"DONANTE"_qs));
    submission_run::Registros r;
    ASSERT_TRUE(submission_run::certificado::booRecuperarPartidas(u"DONANTE"_qs, datos, r));
    QStringList partidas;
    for (const QString& l : r) partidas << QString::number(campos(l, true)[u"PARTIDA"_qs].toInt());
    // Only the boxes of the key and the amount remain, in the order they have in a full group: 991
    // before 990.
    EXPECT_EQ(partidas, (QStringList{u"991"_qs, u"990"_qs}));
}

// ---- Through the certificate program itself ----

TEST_F(Certificado, TheCertificateProgramPrintsTheChosenDonorsWithoutFindings) {
    // Must come before the run, which then starts the real program and not the one that only
    // leaves traces.
    programasReales();
    const Ejecucion e = certificar(elegidos(kNifAsociacion, {1, 2, 3, 4}), u"C"_qs);
    EXPECT_TRUE(e.resultado) << cajas().join(u'\n').toStdString() << traza("OZKERR.TXT").join(u'\n').toStdString();
    // Each entry joins code and type, as in "098 MEN", so a finding of another type would break
    // the comparison.
    QStringList tipos;
    for (const tessal_test::LineaError& l :
         tessal_test::leerErrores(g.programa.ruta(u"MDON/_PRN/F_LOG_DON.TXT"_qs), g.programa.ruta(u"OZKERR.TXT"_qs)))
        tipos << l.codigo + u' ' + l.tipo;
    // Four donors give four 098 messages, between one 094 and one 102 for the whole run.
    EXPECT_EQ(tipos, (QStringList{u"094 MEN"_qs, u"098 MEN"_qs, u"098 MEN"_qs, u"098 MEN"_qs, u"098 MEN"_qs,
                                  u"102 MEN"_qs}))
        << "a closing message a certificate, no finding";
    // Counts the files themselves, since the messages alone would not prove that each certificate
    // was written.
    EXPECT_EQ(QDir(g.programa.ruta(u"PDF"_qs)).entryList({u"*.pdf"_qs}, QDir::Files).size(), 4)
        << "one certificate a donor";
}

}  // namespace
}  // namespace submission_run_test
