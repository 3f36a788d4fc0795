// The certificate's objects, texts and checks in process, over the staged
// definitions of the certificate print program; and a run cancelled while a
// certificate prints.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Certel.h"
#include "certificate_print/clsDeclaracion182.h"
#include "certificate_print/clsMI182.h"
#include "certificate_print/clsMain.h"
#include "objects/clsgestorObjetos.h"
#include "platform/Paths.h"
#include "platform/printer/Printer.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorParametros.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/clsInterfazAlmac.h"
#include "print_support/clsLstDescrip.h"
#include "print_support/frmProgreso.h"
#include "support/ConMensajes.h"
#include "support/FallosIdioma.h"

using namespace certificate_print;

namespace {

// Takes a bare file name and answers the path that stage() gives for it under MDON/_PRN/. The
// names passed here are plain ASCII, so fromLatin1 loses nothing.
QString prn(const char* nombre) {
    return tessal_test::stage(QStringLiteral("MDON/_PRN/") + QString::fromLatin1(nombre));
}

// Holds one declaration together with every object it points to. A test may change those objects
// or put another in their place, and what d answers next follows the change.
class Certificado : public tessal_test::ConMensajes {
  protected:
    // The lists and tables are loaded before d is given their addresses. Each load is an ASSERT,
    // so a definition file that does not load ends the set-up there and the test body does not run
    // on half-filled tables.
    void SetUp() override {
        almacen.setStrFicheroObjetos(prn("OBJ_OBJ_DON.TXT"));
        almacen.setStrFicheroPropiedades(prn("OBJ_PRO_DON.TXT"));
        // Both file names must be in almacen by now, because it is all that this load is given to
        // find the definitions.
        ASSERT_TRUE(gestor.booCargarGestorObjetos(almacen));
        mensajes.setStrFicheroMensajes(prn("MENSAJES_DON.TXT"));
        ASSERT_TRUE(mensajes.booCargarTabla());
        // Fixes the language the expected texts are written in. With "E" the same number is
        // labelled IFZ instead of NIF, as the first test shows.
        parametros.setStrParametro(QStringLiteral("IDIOMA"), QStringLiteral("C"));
        ASSERT_TRUE(provincias.booCargar_FicDescripciones(prn("PROVINCIAS_DON.TXT")));
        ASSERT_TRUE(claves.booCargar_FicDescripciones(prn("CLAVES_DON.TXT")));
        // From here on d holds plain addresses, not copies: it owns none of these objects and sees
        // later changes to them.
        d.clsGestorErrores = &errores;
        d.clsGestorObjetos = &gestor;
        d.clsGestorMensajes = &mensajes;
        d.clsGestorParametros = &parametros;
        d.clsListaProvincias = &provincias;
        d.clsListaClaves = &claves;
        sinCajas();
    }

    print_support::clsInterfazAlmac almacen;
    objects::clsgestorObjetos gestor;
    print_support::clsGestorMensajes mensajes;
    print_support::clsGestorParametros parametros;
    print_support::ClsGestorErrores errores;
    print_support::clsLstDescrip provincias, claves;
    // Declared last, so it is destroyed first, while the objects its pointers name are still
    // alive.
    clsDeclaracion182 d;
};

}  // namespace

TEST_F(Certificado, FindingTextsJoinMessageAndDetailBySeparator) {
    struct Caso {
        QString detalle, separador, esperado;
    };
    const QString m = QStringLiteral("Falta un dato obligatorio");
    // A separator with text is followed by one space, so "." gives ". Modelo". An empty or blank
    // separator turns into a colon, giving ": Modelo". A blank detail drops the separator as well
    // and leaves the message alone.
    const Caso casos[] = {
        {QStringLiteral("Modelo"), QStringLiteral("."), m + QStringLiteral(". Modelo")},
        {QStringLiteral("Modelo"), QString(), m + QStringLiteral(": Modelo")},
        {QStringLiteral("Modelo"), QStringLiteral("  "), m + QStringLiteral(": Modelo")},
        {QStringLiteral("   "), QStringLiteral("."), m},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(d.strMensajeError(QStringLiteral("740"), QStringLiteral("GRV"), c.detalle, c.separador), c.esperado);
    // A blank number gives an empty text, not a label with nothing after it.
    EXPECT_EQ(d.strMensajeNif(QStringLiteral("   ")), QString());
    // The number is tested for blanks but not trimmed: the label "NIF = " followed by " B2000000"
    // leaves two spaces in the result.
    EXPECT_EQ(d.strMensajeNif(QStringLiteral(" B2000000")), QStringLiteral("NIF =  B2000000"));
    // Changing the shared parameters is enough; d needs no reload, since the language is looked up
    // when the text is asked for.
    parametros.setStrParametro(QStringLiteral("IDIOMA"), QStringLiteral("E"));
    EXPECT_EQ(d.strMensajeNif(QStringLiteral("B2000000")), QStringLiteral("IFZ = B2000000"));
    sinCajas();
}

TEST_F(Certificado, ProvincesAreLookedUpByThePlainCodeAndKeysInUpperCase) {
    // The codes 1 and 99 are in the staged list; 0 and 77 are not, and a code that is missing
    // answers false without a box.
    EXPECT_TRUE(d.booValidarProvincia(1));
    EXPECT_TRUE(d.booValidarProvincia(99));
    EXPECT_FALSE(d.booValidarProvincia(0));
    EXPECT_FALSE(d.booValidarProvincia(77));
    // A list keyed with two digits never answers the code 1.
    tessal_test::TempFolder t;
    print_support::clsLstDescrip dosCifras;
    // Loaded before d is pointed at it, so a file that fails to load stops the test here and is
    // not mistaken for a province that was not found.
    ASSERT_TRUE(dosCifras.booCargar_FicDescripciones(t.write(QStringLiteral("P.TXT"), "01|UNA\r\n")));
    d.clsListaProvincias = &dosCifras;
    EXPECT_FALSE(d.booValidarProvincia(1));
    // The key is passed by reference and comes back trimmed and in upper case: "  b " is looked
    // up, and returned, as "B".
    QString clave = QStringLiteral("  b ");
    EXPECT_TRUE(d.booValidarClave(clave));
    EXPECT_EQ(clave, QStringLiteral("B"));
    // A refused key is rewritten too, " z" to "Z", so a caller can't count on its own text being
    // intact after a false answer.
    clave = QStringLiteral(" z");
    EXPECT_FALSE(d.booValidarClave(clave));
    EXPECT_EQ(clave, QStringLiteral("Z"));
    sinCajas();
}

TEST_F(Certificado, FiveObjectsAreMadeOnceAndGiveTheirPrintTexts) {
    objects::DatosObjetos datos;
    ASSERT_TRUE(d.booNuevo(gestor, datos));
    // The comparison covers the order as well as the names, so a change in the order the objects
    // are made in shows here.
    EXPECT_EQ(datos.keys(), (QStringList{QStringLiteral("ENTIDAD"), QStringLiteral("DEC182"), QStringLiteral("DONANTE"),
                                         QStringLiteral("DONATIVO"), QStringLiteral("OTROS")}));
    // A second time the first object is there already: nothing is added.
    EXPECT_FALSE(d.booNuevo(gestor, datos));
    // The refusal shows a box. The check further down expects just its own title, so the titles
    // read here do not count again there.
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Agregar Objeto")});
    EXPECT_EQ(datos.count(), 5);

    // Gives the one value that is followed to its print text below: NOM_ENT of ENTIDAD must come
    // out under K_302.
    gestor.AsignarValor(QStringLiteral("ENTIDAD"), QStringLiteral("NOM_ENT"), plat::Value(QStringLiteral("FUNDACION")),
                        *datos.item(QStringLiteral("ENTIDAD")));
    objects::ValoresMAC mac;
    // A leftover entry from an earlier use. It must be gone after the call, which shows that the
    // texts are rebuilt and not added to what was there.
    mac.add(QStringLiteral("de antes"), QStringLiteral("K_1"));
    ASSERT_TRUE(d.booObtenerMAC_IMP(gestor, datos, mac));
    EXPECT_FALSE(mac.contains(QStringLiteral("K_1")));
    EXPECT_EQ(mac.item(QStringLiteral("K_302")), QStringLiteral("FUNDACION"));
    // K_701 and K_721 are there when all five objects are; they are what the run without "OTROS"
    // must lack.
    EXPECT_TRUE(mac.contains(QStringLiteral("K_721")));
    EXPECT_TRUE(mac.contains(QStringLiteral("K_701")));

    // Without "OTROS" the texts stop after "DEC182".
    datos.remove(QStringLiteral("OTROS"));
    // The same mac goes in again, still holding K_701 and K_721 from the full run. The loop below
    // therefore also shows that a call that fails has dropped the old texts.
    EXPECT_FALSE(d.booObtenerMAC_IMP(gestor, datos, mac));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Obtener MAC_IMP")});
    for (const QString& k : mac.keys()) {
        // The number after "K_" gives its group by whole division: K_413 becomes 413, and 413 /
        // 100 is 4. A key without a number would give 0 and fail.
        const int contador = k.mid(2).toInt();
        EXPECT_TRUE(contador / 100 == 3 || contador / 100 == 4) << k.toStdString();
    }
    // Keeps the loop above from passing on an empty collection: the texts made before the stop are
    // kept even though the call answered false.
    EXPECT_TRUE(mac.contains(QStringLiteral("K_413")));
}

TEST_F(Certificado, AmountBoxValuesGetTheirDecimalPoint) {
    clsMI182 m;
    // The point goes in before the last two characters, and the sign and leading zeros stay, so
    // the text grows by one character.
    EXPECT_EQ(m.strConvertirValorFIC(QStringLiteral("P00IM"), QStringLiteral("+0000000000995")), QStringLiteral("+00000000009.95"));
    // The box name is matched without its outer blanks and whatever its case. With two digits
    // nothing is left before the point, hence ".12".
    EXPECT_EQ(m.strConvertirValorFIC(QStringLiteral(" p00im "), QStringLiteral("12")), QStringLiteral(".12"));
    // P00N0 is not treated as an amount, so its value comes back unchanged.
    EXPECT_EQ(m.strConvertirValorFIC(QStringLiteral("P00N0"), QStringLiteral("+000002004")), QStringLiteral("+000002004"));
    sinCajas();
    // One digit is too short to split off two decimals. The value comes back as it was given, and
    // the fault is told by a box, not by the result.
    EXPECT_EQ(m.strConvertirValorFIC(QStringLiteral("P00IM"), QStringLiteral("5")), QStringLiteral("5"));
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Convertir Valor FIC")});
    // Its box speaks the program's language.
    tessal_test::esperarEnCadaIdioma(
        [&] { m.strConvertirValorFIC(QStringLiteral("P00IM"), QStringLiteral("5")); },
        u"Llamada a procedimiento o argumento no válido"_qs, u"Prozedura-dei edo argumentu baliogabea"_qs);
}

// ---- A run cancelled in process ----

namespace {

// Cancels as the n-th certificate starts printing.
class ProgresoQueCancela : public print_support::clsGestorProgreso {
  public:
    explicit ProgresoQueCancela(int n) : m_n(n) {}
    // The base runs first, so the window already has the new text when the cancel is set. The
    // count moves on matching texts only, because && stops at a text that differs. With n = 2 the
    // first match leaves 1 and the second reaches 2 and cancels.
    void setStrProcesoEnCurso(const QString& t) override {
        clsGestorProgreso::setStrProcesoEnCurso(t);
        if (t == QLatin1String("Imprimiendo el certificado") && ++m_vistos == m_n) ventana().booCancelado = true;
    }

  private:
    int m_n;
    int m_vistos = 0;
};

}  // namespace

namespace {

// A run of three certificates that the progress window cancels as it will:
// the error file's lines (certificate:code) and the documents printed.
struct Cancelada {
    // An entry such as "2:111" is code 111 for the second certificate. The opening and closing
    // lines of a run carry 0.
    QStringList codigos;
    int documentos = 0;
};

// Writes the input files, runs the program's main class over them with the progress object given,
// then reads back the error file and counts the documents. The three certificates are equal, so
// any difference in their outcome comes from the moment of the cancel.
Cancelada cancelarTres(print_support::clsGestorProgreso& p_Progreso) {
    plat::ScopedRecordingMessages silencio;
    certel_test::Carpeta c;
    const QString parametros = c.escribirParametros(
        c.escribirDatos(c.lineas(std::vector<certel_test::Certificado>(
            3, certel_test::certificado(certel_test::nifValido(QStringLiteral("11111111")), QStringLiteral("GARCIA LOPEZ ANA"), 100)))));
    // Both folders are set before clsMain is built, so the whole run works inside the test's own
    // folder.
    plat::paths::setProgramFolder(c.ruta());
    plat::setPdfFolder(c.ruta(QStringLiteral("PDF")));
    {
        // The inner block ends the life of principal before the program folder is given back and
        // before the error file is read.
        clsMain principal(parametros);
        // A cancelled run still answers true; that it was cut short is told by resultado() alone.
        EXPECT_TRUE(principal.booRealizarDeclaraciones(p_Progreso));
        EXPECT_EQ(principal.resultado(), Resultado::Cancelada);
    }
    // The program folder is a setting shared by the whole process, so it is cleared for the tests
    // that follow.
    plat::paths::setProgramFolder(QString());
    Cancelada r;
    for (const auto& l :
         tessal_test::leerErrores(c.prn(QStringLiteral("F_LOG_DON.TXT")), c.ruta(QStringLiteral("ERRORES.TXT"))))
        r.codigos << QString::number(l.correlativo) + QLatin1Char(':') + l.codigo;
    r.documentos = c.documentos().size();
    return r;
}

}  // namespace

TEST(CertelCancelado, TheCertificateUnderWayEndsItsStepAndNoOtherStarts) {
    ProgresoQueCancela progreso(2);
    const Cancelada r = cancelarTres(progreso);
    // Certificate 1 ends with 098, as printed. Certificate 2 gets 111 and then 099, as not
    // printed. Certificate 3 has no line at all, and the closing 0:102 is still written.
    EXPECT_EQ(r.codigos, (QStringList{QStringLiteral("0:094"), QStringLiteral("1:098"), QStringLiteral("2:111"),
                                      QStringLiteral("2:099"), QStringLiteral("0:102")}));
    // Only the first certificate printed; the bar stays where the second left it.
    EXPECT_EQ(r.documentos, 1);
    EXPECT_EQ(progreso.curProgreso(), plat::Amount::fromUnits(90));
}

namespace {

// Cancels once the n-th certificate has printed: the click is seen as the
// certificate ends, too late to keep it from the printer.
class ProgresoQueCancelaImpreso : public print_support::clsGestorProgreso {
  public:
    explicit ProgresoQueCancelaImpreso(int n) : m_n(n) {}
    void setStrProcesoEnCurso(const QString& t) override {
        clsGestorProgreso::setStrProcesoEnCurso(t);
        if (t == QLatin1String("Imprimiendo el certificado")) ++m_vistos;
    }
    // Both conditions are needed. The count alone would cancel as the certificate starts, and the
    // value 90 alone could match an earlier certificate. The base has stored the value by the time
    // the flag is set.
    void setCurProgreso(plat::Amount p) override {
        clsGestorProgreso::setCurProgreso(p);
        if (m_vistos == m_n && p == plat::Amount::fromUnits(90)) ventana().booCancelado = true;
    }

  private:
    int m_n;
    int m_vistos = 0;
};

}  // namespace

// A certificate that printed every copy before the cancel was seen is told
// as printed, so that nobody prints it twice; the next one does not start.
TEST(CertelCancelado, ACertificatePrintedBeforeTheCancelWasSeenIsToldPrinted) {
    ProgresoQueCancelaImpreso progreso(2);
    const Cancelada r = cancelarTres(progreso);
    // One entry differs from the run cancelled earlier: certificate 2 ends with 098 instead of
    // 099. The 111 is still written, and certificate 3 still has no line.
    EXPECT_EQ(r.codigos, (QStringList{QStringLiteral("0:094"), QStringLiteral("1:098"), QStringLiteral("2:111"),
                                      QStringLiteral("2:098"), QStringLiteral("0:102")}));
    EXPECT_EQ(r.documentos, 2);
}

// The road from a real click on the progress window's Cancelar to the run:
// the button is clicked as the second certificate starts, while the run lets
// events go, and the question that follows is answered. Yes skips the rest
// (the certificate under way is not printed) and still writes the closing
// message and the error file; No lets every certificate print.
TEST(CertelCancelado, AClickOnCancelAndItsAnswerReachTheRun) {
    struct Caso {
        int respuesta;
        Resultado resultado;
        QStringList codigos;
        int documentos;
    };
    // With Yes the codes are those of a cancel set as the second certificate starts. With No
    // neither 111 nor 099 appears, and each of the three certificates has its 098.
    const Caso casos[] = {
        {plat::mb::Yes, Resultado::Cancelada,
         {u"0:094"_qs, u"1:098"_qs, u"2:111"_qs, u"2:099"_qs, u"0:102"_qs}, 1},
        {plat::mb::No, Resultado::Completa, {u"0:094"_qs, u"1:098"_qs, u"2:098"_qs, u"3:098"_qs, u"0:102"_qs}, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.respuesta == plat::mb::Yes ? "yes" : "no");
        plat::ScopedRecordingMessages cajas;
        // The answer is queued before the run, because the question comes up in the middle of it,
        // when the test has no turn to speak.
        cajas->scriptAnswer(caso.respuesta);
        certel_test::Carpeta c;
        const QString parametros = c.escribirParametros(c.escribirDatos(c.lineas(std::vector<certel_test::Certificado>(
            3, certel_test::certificado(certel_test::nifValido(QStringLiteral("11111111")),
                                        QStringLiteral("GARCIA LOPEZ ANA"), 100)))));
        plat::paths::setProgramFolder(c.ruta());
        plat::setPdfFolder(c.ruta(QStringLiteral("PDF")));
        print_support::clsGestorProgreso progreso;
        bool pulsado = false;
        QTimer usuario;
        // A timer of interval 0 fires whenever events are processed, so it gets its turn exactly
        // when the run lets events go.
        usuario.setInterval(0);
        QObject::connect(&usuario, &QTimer::timeout, [&] {
            const print_support::frmProgreso& f = progreso.ventana();
            // Waits until the window is showing and its general label ends in " 2", that is, until
            // the second certificate is under way. After the click every later timeout returns
            // here.
            if (pulsado || !f.isVisible() || !f.lblProcesoGeneral->text().endsWith(u" 2"_qs)) return;
            // Set before the click, so that a timeout arriving while the click is being handled
            // does not click again.
            pulsado = true;
            QTest::mouseClick(f.cmdCancelar, Qt::LeftButton);
        });
        // Started before the run, which keeps control until it ends; the timer is the test's one
        // way to act in between.
        usuario.start();
        {
            clsMain principal(parametros);
            EXPECT_TRUE(principal.booRealizarDeclaraciones(progreso));
            EXPECT_EQ(principal.resultado(), caso.resultado);
        }
        usuario.stop();
        plat::paths::setProgramFolder(QString());
        EXPECT_TRUE(pulsado);
        // An ASSERT, because the next line reads the first box.
        ASSERT_EQ(cajas->shown.size(), 1u) << "the question, once";
        EXPECT_EQ(cajas->shown[0].style, plat::mb::YesNo | plat::mb::Question);
        const std::vector<tessal_test::LineaError> e =
            tessal_test::leerErrores(c.prn(QStringLiteral("F_LOG_DON.TXT")), c.ruta(QStringLiteral("ERRORES.TXT")));
        QStringList codigos;
        for (const auto& l : e) codigos << QString::number(l.correlativo) + QLatin1Char(':') + l.codigo;
        EXPECT_EQ(codigos, caso.codigos);
        EXPECT_EQ(c.documentos().size(), caso.documentos);
    }
}
