// The certificate print program run as a process over data files made from
// fixture certificates: printed copies read back, one certificate per rule,
// the records a certificate must hold and the box records it loads, and the
// files and parameters the program starts from.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>
#include <memory>

#include "Certel.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "support/SinSitio.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

using namespace certel_test;

namespace {

const QString GRV = QStringLiteral("GRV");
const QString ENT = QStringLiteral("ENTIDAD");

// Makes a list of codes that can be compared directly with codigos() or hallazgos().
QStringList L(const std::vector<const char*>& textos) {
    QStringList l;
    for (const char* t : textos) l << QString::fromUtf8(t);
    return l;
}

QString nifPersona() { return nifValido(QStringLiteral("11111111")); }

// A certificate of 100.00 that the program prints without any finding. The tests change it in one
// respect and read the outcome from that.
Certificado base() {
    return certificado(nifPersona(), QStringLiteral("GARCIA LOPEZ ANA"), 10000);
}

// The codes of a certificate other than its closing message.
QStringList hallazgos(const Ejecucion& e, int numero) {
    QStringList c;
    for (const LineaError& l : delCertificado(e, numero))
        if (l.tipo != QLatin1String("MEN")) c << l.codigo;
    return c;
}

// The last line of a certificate is its closing message: 098 when it passed, 099 when it failed.
// An empty string means that the run wrote nothing under this number.
QString cierre(const Ejecucion& e, int numero) {
    const std::vector<LineaError> l = delCertificado(e, numero);
    return l.empty() ? QString() : l.back().codigo;
}

// The last argument, '-', makes pdftotext write to its standard output, and -layout keeps words
// that share a line on the page together, so that whole phrases can be searched for.
QString textoPdf(const QString& fichero) {
    return tessal_test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichero, QStringLiteral("-")});
}

// pdftotext ends each page with a form feed, so their number is the number of pages.
int paginas(const QString& fichero) {
    return textoPdf(fichero).count(QLatin1Char('\f'));
}

// Adds up the pages of all the documents in the folder; with no document the sum is 0.
int paginas(const Carpeta& c) {
    int n = 0;
    for (const QString& d : c.documentos()) n += paginas(d);
    return n;
}

// Takes out each box with this number, and does nothing when there is none.
void quitar(Certificado& c, int partida) {
    std::erase_if(c.casillas, [&](const Casilla& k) { return k.partida == partida; });
}

// Removes the box before adding it, so that the number occurs once. The new record goes to the
// end, which moves it in the data file too.
void poner(Certificado& c, const Casilla& k) {
    quitar(c, k.partida);
    c.casillas.push_back(k);
}

}  // namespace

// ---- Printing ----

TEST(CertelImpresion, ThreeCertificatesGiveOnePagePerCopyWithEachDonorAndTheEntity) {
    // The printed text can only be checked through this tool, so the test fails without it instead
    // of passing unchecked.
    ASSERT_TRUE(tessal_test::toolInstalled(QStringLiteral("pdftotext")));
    Carpeta c;
    const std::vector<Certificado> cs = {
        certificado(nifValido(QStringLiteral("11111111")), QStringLiteral("GARCIA LOPEZ ANA"), 10000),
        certificado(nifValido(QStringLiteral("22222222")), QStringLiteral("PEREZ RUIZ JON"), 2550),
        certificado(nifValido(QStringLiteral("33333333")), QStringLiteral("ETXEBERRIA GOÑI MIREN"), 123456789),
    };
    // One administration copy and two party copies: three pages in the document of each
    // certificate.
    const Ejecucion e = ejecutar(
        c, c.escribirParametros(c.escribirDatos(c.lineas(cs)), {{QStringLiteral("COPIASINTERESADO"), QStringLiteral("2")},
                                                                {QStringLiteral("COPIASADMINISTRACION"), QStringLiteral("1")}}));
    ASSERT_EQ(e.estado, 0) << e.registro.toStdString();
    // 094 opens the run, 098 closes each of the three certificates and 102 closes the run.
    EXPECT_EQ(e.codigos(), (L({"094", "098", "098", "098", "102"})));
    const QStringList documentos = c.documentos();
    ASSERT_EQ(documentos.size(), 3);
    // The fixtures give hundredths, so 123456789 must appear as 1.234.567,89.
    const QStringList importes = {QStringLiteral("100,00"), QStringLiteral("25,50"), QStringLiteral("1.234.567,89")};
    for (int i = 0; i < 3; ++i) {
        const QString texto = textoPdf(documentos[i]);
        // The text ends with a form feed; without SkipEmptyParts the empty piece after it would
        // count as a fourth page.
        const QStringList hojas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // The administration copy and the two party copies are the same page.
        ASSERT_EQ(hojas.size(), 3) << i;
        for (const QString& hoja : hojas) {
            EXPECT_EQ(hoja, hojas[0]);
            // The values, and the form's own captions in both languages, are text.
            for (const QString& t :
                 {cs[i].donante[QStringLiteral("NOMBRE")], cs[i].donante[QStringLiteral("NIF")], nifEntidad(),
                  kNombreEntidad, QStringLiteral("ARBELDI"), QStringLiteral("15 ENERO 2005"),
                  QStringLiteral("V1.0 1-2004"),
                  QStringLiteral("Certificado de donativos, donaciones y aportaciones recibidas"),
                  QStringLiteral("Jasotako dohaintza, emari eta ekarpenen ziurtagiria"),
                  QStringLiteral("Importe · Zenbatekoa")})
                EXPECT_TRUE(hoja.contains(t)) << i << ": " << t.toStdString() << "\n" << hoja.toStdString();
        }
        // The form is drawn on each page as shapes and text: three copies stay small.
        EXPECT_LT(QFileInfo(documentos[i]).size(), 50 * 1024) << i;
        const QString importe = importes[i];
        // The amount may appear with or without the dots for thousands. remove() changes the
        // string it is called on, so it works on a copy and the message below still shows the full
        // form.
        EXPECT_TRUE(hojas[0].contains(importe) || hojas[0].contains(QString(importe).remove(QLatin1Char('.'))))
            << importe.toStdString() << "\n" << hojas[0].toStdString();
    }
    // Trace copies beside the program.
    EXPECT_TRUE(QFile::exists(c.ruta(QStringLiteral("OZKPAR.TXT"))));
    EXPECT_EQ(tessal_test::readAll(c.ruta(QStringLiteral("OZKDAT.TXT"))), tessal_test::readAll(c.ruta(QStringLiteral("DATOS.TXT"))));
    EXPECT_EQ(tessal_test::readAll(c.ruta(QStringLiteral("OZKERR.TXT"))),
              tessal_test::readAll(c.ruta(QStringLiteral("ERRORES.TXT"))));
}

TEST(CertelImpresion, CopiesFollowTheirParameters) {
    struct Caso {
        const char* administracion;
        const char* interesado;
        int paginas;
    };
    // One administration copy, however many are asked for.
    const Caso casos[] = {{"0", "2", 2}, {"3", "0", 1}, {"0", "0", 0}, {"1", "1", 2}};
    for (const Caso& k : casos) {
        Carpeta c;
        const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(base())),
                                                             {{QStringLiteral("COPIASADMINISTRACION"), QString::fromLatin1(k.administracion)},
                                                              {QStringLiteral("COPIASINTERESADO"), QString::fromLatin1(k.interesado)}}));
        EXPECT_EQ(e.estado, 0) << k.administracion << "/" << k.interesado;
        // This holds for 0 and 0 as well: a certificate for which no copy is asked passes its
        // checks and closes with 098, with no page printed.
        EXPECT_EQ(cierre(e, 1), QStringLiteral("098"));
        EXPECT_EQ(paginas(c), k.paginas) << k.administracion << "/" << k.interesado;
    }
}

namespace {

// The finding of a certificate whose document could not be written, read
// back from its lines (the description loses the blank where a line ends).
QString motivoImpresion(const Ejecucion& e, int numero) {
    for (const LineaError& l : delCertificado(e, numero))
        if (l.codigo == QLatin1String("835")) return QString(l.descripcion).remove(u' ');
    return QString();
}

// For the expected text, to match motivoImpresion. Both sides have to lose their blanks, those
// inside the folder's path included.
QString sinBlancos(QString t) {
    return t.remove(u' ');
}

}  // namespace

// A printer that cannot write the certificate fails it, and both its error
// file and the box the program shows say why and where, in the run's
// language: the run does not end as if it had been printed.
TEST(CertelImpresion, ACertificateThatCannotBePrintedFailsTheRunAndSaysWhy) {
    const struct {
        const char* como;
        const char* idioma;
        bool soloLectura;  // else a file where the folder should be
        QString motivo;
    } casos[] = {
        {"a file in the folder's place", "C", false,
         u"No se ha podido imprimir el documento: No se puede crear la carpeta: "_qs},
        {"a file in the folder's place, in Basque", "E", false,
         u"Ezin izan da dokumentua inprimatu: Ezin da karpeta sortu: "_qs},
        {"a read-only folder", "C", true,
         u"No se ha podido imprimir el documento: No se puede escribir en la carpeta: es de solo lectura o no hay "
         u"permiso: "_qs},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.como);
        Carpeta c;
        const QString pdf = c.ruta(QStringLiteral("PDF"));
        // Declared outside the branch because the folder must stay read-only until the checks
        // below are done. It comes after c, so it is released before the folder around it is
        // removed.
        std::unique_ptr<tessal_test::SmallDisk> soloLectura;
        if (k.soloLectura) {
            soloLectura = std::make_unique<tessal_test::SmallDisk>(tessal_test::SmallDisk::State::ReadOnly, pdf);
            // Where a read-only folder cannot be made, the case is noted and passed over; the
            // other cases still count.
            if (!soloLectura->ready()) {
                std::printf("no read-only folder can be made here\n");
                continue;
            }
        } else {
            // The empty folder gives way to a plain file of the same name. The program then cannot
            // create its folder there, which is the reason the error line has to give.
            ASSERT_TRUE(QDir(pdf).removeRecursively());
            QFile bloqueo(pdf);
            ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
        }
        const Ejecucion e = ejecutar(
            c, c.escribirParametros(c.escribirDatos(c.lineas(base())), {{u"IDIOMA"_qs, QString::fromLatin1(k.idioma)}}));
        EXPECT_EQ(cierre(e, 1), QStringLiteral("099")) << e.codigos().join(u' ').toStdString();
        EXPECT_EQ(hallazgos(e, 1), QStringList{u"835"_qs}) << e.codigos().join(u' ').toStdString();
        EXPECT_EQ(motivoImpresion(e, 1), sinBlancos(k.motivo + pdf));
        // 103 closes a run that failed, where 102 closes a good one. value() gives an empty string
        // for a position outside the list, so a run without any line fails the comparison instead
        // of reading out of range.
        EXPECT_EQ(e.codigos().value(e.codigos().size() - 1), QStringLiteral("103"));
        EXPECT_EQ(e.estado, 1);
        // The box of the page that could not start says the same.
        EXPECT_FALSE(e.registro.contains(u"Printer error"_qs)) << e.registro.toStdString();
        if (k.soloLectura) EXPECT_TRUE(e.registro.contains(k.motivo + pdf)) << e.registro.toStdString();
    }
}

// A certificate whose document the disk cannot hold is not printed: it
// closes with "099" after the reason, the run with "103" and a failing
// status, and no document, whole or cut, is left where the printer writes.
TEST(CertelImpresion, ACertificateTheDiskCannotHoldFailsAndLeavesNoDocument) {
    for (const auto forma : {tessal_test::SinSitio::DiscoPequeno, tessal_test::SinSitio::EscrituraLimitada}) {
        SCOPED_TRACE(tessal_test::nombre(forma));
        Carpeta c;
        // Written before the space is limited, so that preparing the input does not meet the
        // shortage.
        const QString parametros = c.escribirParametros(c.escribirDatos(c.lineas(base())));
        // The first function does the run and the second checks its result. A false return means
        // that this kind of shortage could not be set up here; it is noted and does not fail the
        // test.
        const bool hecho = tessal_test::sinSitio<Ejecucion>(
            forma, c.ruta(QStringLiteral("PDF")), [&] { return ejecutar(c, parametros); },
            [&](const Ejecucion& e) {
                EXPECT_EQ(cierre(e, 1), QStringLiteral("099")) << e.codigos().join(u' ').toStdString();
                EXPECT_EQ(motivoImpresion(e, 1),
                          sinBlancos(u"No se ha podido imprimir el documento: No queda espacio libre en la carpeta: "_qs +
                                     c.ruta(QStringLiteral("PDF"))));
                EXPECT_EQ(e.codigos().value(e.codigos().size() - 1), QStringLiteral("103"));
                EXPECT_EQ(e.estado, 1);
                // Hidden files are listed too, so that a partly written document under a name with
                // a leading dot would also be found.
                EXPECT_EQ(QDir(c.ruta(QStringLiteral("PDF"))).entryList(QDir::Files | QDir::Hidden), QStringList());
            });
        if (!hecho) std::printf("no tmpfs can be mounted here; only the refused write is tried\n");
    }
}

TEST(CertelImpresion, DataLinesReachThePageInHostCharacters) {
    Carpeta c;
    Certificado k = base();
    // The name has small letters, accents, a Ñ and an asterisk. The page must show MUÑOZ GARCIA,
    // JOSE ANGEL: capitals, vowels without accents, the Ñ kept and a blank in place of the
    // asterisk.
    k.donante[QStringLiteral("NOMBRE")] = QStringLiteral("Muñoz García, José*Ángel");
    k.casillas = {importe(990, 995), texto(991, QStringLiteral("b")), entero(992, 2004), marca(993)};
    QStringList l = c.lineas(k);
    // An empty line goes between R01 and R04 and a line of three blanks between R04 and R05. The
    // codes below show that both are passed over without a finding.
    l.insert(1, QString());
    l.insert(3, QStringLiteral("   "));
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(l)));
    ASSERT_EQ(e.codigos(), (L({"094", "098", "102"}))) << e.registro.toStdString();
    ASSERT_EQ(c.documentos().size(), 1);
    const QString texto = textoPdf(c.documentos()[0]);
    EXPECT_TRUE(texto.contains(QStringLiteral("MUÑOZ GARCIA, JOSE ANGEL"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("9,95"))) << texto.toStdString();
}

TEST(CertelImpresion, OemDataIsReadWhenTheCharacterSetIsAscii) {
    Carpeta c;
    Certificado k = base();
    // "Ç" in code page 850 is the euro sign in Windows-1252.
    k.donante[QStringLiteral("NOMBRE")] = QStringLiteral("GONÇALVES LOPEZ ANA");
    const QStringList l = c.lineas(k);
    QByteArray bytes;
    // The file is written here by hand because its bytes have to be in code page 850, with a
    // carriage return and line feed after each line.
    for (const QString& linea : l) bytes += plat::encode(linea, plat::CodePage::Oem850) + "\r\n";
    const QString datos = c.ruta(QStringLiteral("DATOS.TXT"));
    QFile f(datos);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    for (const char* juego : {"ascii", "ANSI"}) {
        // Both rounds share one folder and one data file, so the printer's folder is emptied to
        // make the count of one document refer to this round.
        QDir(c.ruta(QStringLiteral("PDF"))).removeRecursively();
        QDir().mkpath(c.ruta(QStringLiteral("PDF")));
        const Ejecucion e =
            ejecutar(c, c.escribirParametros(datos, {{QStringLiteral("TIPO_CARACTERES"), QString::fromLatin1(juego)}}));
        ASSERT_EQ(c.documentos().size(), 1) << juego;
        // The same byte, 0x80, is read in two ways. As code page 850 it is Ç and is printed as C,
        // giving GONCALVES; as Windows-1252 it is the euro sign, which comes out as E, giving
        // GONEALVES.
        const QString esperado = QByteArray(juego) == "ascii" ? QStringLiteral("GONCALVES") : QStringLiteral("GONEALVES");
        EXPECT_TRUE(textoPdf(c.documentos()[0]).contains(esperado + QStringLiteral(" LOPEZ ANA"))) << juego;
    }
}

// ---- One certificate per rule ----

namespace {

// One change to the clean certificate and its expected outcome. impreso tells whether it closes
// with 098 and leaves a document, or closes with 099 and leaves none.
struct Regla {
    const char* nombre;
    std::function<void(Certificado&)> cambiar;
    std::vector<const char*> codigos;  // its findings in order
    bool impreso;
};

// Lets a failed expectation show the rule by its name.
std::ostream& operator<<(std::ostream& os, const Regla& r) { return os << r.nombre; }

const QString NIF = QStringLiteral("NIF");
const QString REP_NIF = QStringLiteral("REP_NIF");
const QString NOMBRE = QStringLiteral("NOMBRE");

// A rule's place in this list is its certificate's number in the shared run, starting at 1, so
// each call has to return the same rules in the same order. The last rule must be one that prints:
// the suite expects status 0 and the closing code 102, and a failure in the last certificate ends
// a run with status 1 and 103.
std::vector<Regla> reglas() {
    return {
        {"clean", [](Certificado&) {}, {}, true},
        {"entity number refused", [](Certificado& c) { c.entidad[QStringLiteral("NIF_ENT")] = nifInvalido(nifEntidad()); },
         {"630"}, false},
        {"entity with the number of nobody", [](Certificado& c) { c.entidad[QStringLiteral("NIF_ENT")] = QStringLiteral("X0000000T"); },
         {"630"}, false},
        {"entity a natural person", [](Certificado& c) { c.entidad[QStringLiteral("NIF_ENT")] = nifValido(QStringLiteral("12345678")); },
         {"600"}, false},
        {"entity name without a word", [](Certificado& c) { c.entidad[QStringLiteral("NOM_ENT")] = QStringLiteral(", ,"); },
         {"610"}, false},
        {"entity abroad", [](Certificado& c) { c.entidad[QStringLiteral("PRO_COD_ENT")] = QStringLiteral("99"); }, {"620"}, false},
        {"entity province unknown", [](Certificado& c) { c.entidad[QStringLiteral("PRO_COD_ENT")] = QStringLiteral("77"); },
         {"620"}, false},
        {"entity without province", [](Certificado& c) { c.entidad[QStringLiteral("PRO_COD_ENT")] = QStringLiteral("0"); }, {}, true},
        {"entity without number", [](Certificado& c) { c.entidad[QStringLiteral("NIF_ENT")] = QString(); }, {"740"}, false},
        {"entity without number or name",
         [](Certificado& c) {
             // Two mandatory values are missing, and each is reported with a 740 of its own.
             c.entidad[QStringLiteral("NIF_ENT")] = QString();
             c.entidad[QStringLiteral("NOM_ENT")] = QString();
         },
         {"740", "740"}, false},
        {"donor without any number", [](Certificado& c) { c.donante[NIF] = QString(); }, {"650"}, false},
        // The donation rules still run.
        {"donor and representative numbers",
         [](Certificado& c) {
             c.donante[REP_NIF] = nifValido(QStringLiteral("44444444"));
             poner(c, texto(991, QStringLiteral("Z")));
         },
         {"660", "670"}, false},
        {"donor number refused", [](Certificado& c) { c.donante[NIF] = nifInvalido(nifPersona()); }, {"640"}, false},
        {"donor without number at home", [](Certificado& c) { c.donante[NIF] = QStringLiteral("X0000000T"); }, {"780"}, false},
        {"donor without number abroad",
         [](Certificado& c) {
             // The same number gives 780 in the rule before, where the donor keeps province 1.
             // With province 99 a donor without a number is accepted.
             c.donante[NIF] = QStringLiteral("X0000000T");
             c.donante[QStringLiteral("PRO_COD")] = QStringLiteral("99");
         },
         {}, true},
        {"representative without number",
         [](Certificado& c) {
             // The donor's own number has to go first here and in the next two rules, because a
             // certificate with both numbers gets 660.
             c.donante[NIF] = QString();
             c.donante[REP_NIF] = QStringLiteral("X0000000T");
             c.donante[QStringLiteral("REP_NOM")] = QStringLiteral("GARCIA LOPEZ LUIS");
         },
         {"790"}, false},
        {"representative a non-resident entity",
         [](Certificado& c) {
             c.donante[NIF] = QString();
             c.donante[REP_NIF] = nifValido(QStringLiteral("N2000007"));
             c.donante[QStringLiteral("REP_NOM")] = QStringLiteral("GARCIA LOPEZ LUIS");
         },
         {"800"}, false},
        {"represented minor without name",
         [](Certificado& c) {
             // REP_NOM is left unset, unlike in the two rules before; that is the mandatory value
             // reported as missing.
             c.donante[NIF] = QString();
             c.donante[REP_NIF] = nifPersona();
         },
         {"740"}, false},
        {"donor without name", [](Certificado& c) { c.donante[NOMBRE] = QString(); }, {"740"}, false},
        {"foreigner of one word",
         [](Certificado& c) {
             // How many words a name needs depends on the kind of number. An X number needs two,
             // and SMITH,JOHN passes because the comma parts them. An ordinary person's number
             // needs more than the two of GARCIA ANA, which gets 013, while the company in the
             // rule further down passes with one.
             c.donante[NIF] = nifValido(QStringLiteral("X1234567"));
             c.donante[NOMBRE] = QStringLiteral("SMITH");
         },
         {"012"}, false},
        {"foreigner of two words",
         [](Certificado& c) {
             c.donante[NIF] = nifValido(QStringLiteral("X1234567"));
             c.donante[NOMBRE] = QStringLiteral("SMITH,JOHN");
         },
         {}, true},
        {"person of two words", [](Certificado& c) { c.donante[NOMBRE] = QStringLiteral("GARCIA ANA"); }, {"013"}, false},
        {"company of one word",
         [](Certificado& c) {
             c.donante[NIF] = nifValido(QStringLiteral("B2000009"));
             c.donante[NOMBRE] = QStringLiteral("ARBELDIBANK");
         },
         {}, true},
        {"donor province unknown", [](Certificado& c) { c.donante[QStringLiteral("PRO_COD")] = QStringLiteral("77"); },
         {"620"}, false},
        {"neither cash nor kind", [](Certificado& c) { quitar(c, 993); }, {"680"}, false},
        {"cash and kind", [](Certificado& c) { poner(c, marca(994)); }, {"690"}, false},
        {"cash mark not X", [](Certificado& c) { poner(c, marca(993, QStringLiteral("S"))); }, {"700"}, false},
        {"kind mark not X",
         [](Certificado& c) {
             // Without this the certificate would carry marks for cash and kind together, which is
             // the case of 690.
             quitar(c, 993);
             poner(c, marca(994, QStringLiteral("S")));
         },
         {"710"}, false},
        {"donation key unknown", [](Certificado& c) { poner(c, texto(991, QStringLiteral("Z"))); }, {"670"}, false},
        {"donation key in lower case", [](Certificado& c) { poner(c, texto(991, QStringLiteral("b"))); }, {}, true},
        {"without donation key", [](Certificado& c) { quitar(c, 991); }, {}, true},
        {"model other than 182", [](Certificado& c) { c.dec182[QStringLiteral("MODELO")] = QStringLiteral("183"); }, {"730"}, false},
        {"language unknown", [](Certificado& c) { c.dec182[QStringLiteral("IDIOMA")] = QStringLiteral("F"); }, {"770"}, true},
        {"day 31 of any month", [](Certificado& c) {
             // The day is not compared with the month: 31 FEBRERO passes, and only 32 in the next
             // rule gives 750.
             c.dec182[QStringLiteral("DIA")] = QStringLiteral("31");
             c.dec182[QStringLiteral("MES")] = QStringLiteral("FEBRERO");
         }, {}, true},
        {"day 32", [](Certificado& c) { c.dec182[QStringLiteral("DIA")] = QStringLiteral("32"); }, {"750"}, true},
        {"year out of range", [](Certificado& c) { c.dec182[QStringLiteral("ANYO")] = QStringLiteral("2600"); }, {"750"}, true},
        {"without place", [](Certificado& c) { c.dec182[QStringLiteral("LOCALIDAD")] = QString(); }, {"760"}, true},
        {"without day", [](Certificado& c) { c.dec182[QStringLiteral("DIA")] = QString(); }, {"750", "760"}, true},
    };
}

// Runs the program once for the whole suite, over one data file with a certificate for each rule.
// The tests only read the shared result and the folder, so neither depends on the order in which
// they run.
class CertelReglas : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        carpeta = new Carpeta;
        std::vector<Certificado> cs;
        for (const Regla& r : reglas()) {
            // Each rule starts from a fresh clean certificate, so its change does not reach the
            // others.
            Certificado c = base();
            r.cambiar(c);
            cs.push_back(c);
        }
        ejecucion = new Ejecucion(ejecutar(*carpeta, carpeta->escribirParametros(carpeta->escribirDatos(carpeta->lineas(cs)))));
    }
    static void TearDownTestSuite() {
        delete ejecucion;
        delete carpeta;
    }
    // Static because SetUpTestSuite runs before any test object exists. The folder is kept as long
    // as the result, since the tests still count the documents in it.
    static Carpeta* carpeta;
    static Ejecucion* ejecucion;
};

Carpeta* CertelReglas::carpeta = nullptr;
Ejecucion* CertelReglas::ejecucion = nullptr;

}  // namespace

TEST_F(CertelReglas, EachRuleFindsItsCertificateAndOnlyAGraveOneStopsThePrint) {
    const Ejecucion& e = *ejecucion;
    ASSERT_EQ(e.estado, 0) << e.registro.toStdString();
    const std::vector<Regla> rs = reglas();
    int impresos = 0;
    for (size_t i = 0; i < rs.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // hallazgos leaves out the closing message, so a rule without codes is compared with an
        // empty list.
        EXPECT_EQ(hallazgos(e, n), L(rs[i].codigos)) << rs[i];
        EXPECT_EQ(cierre(e, n), rs[i].impreso ? QStringLiteral("098") : QStringLiteral("099")) << rs[i];
        for (const LineaError& l : delCertificado(e, n)) {
            // The clean certificate has no reference, so the program gives a provisional one from
            // its number, padded to seven digits: the third is REF0000003.
            EXPECT_EQ(l.referencia, QStringLiteral("REF%1").arg(n, 7, 10, QLatin1Char('0'))) << rs[i];
            if (l.tipo == QLatin1String("MEN")) continue;
            // 750, 760 and 770 are warnings and let the certificate print. Any other finding must
            // be grave, which agrees with the impreso value of its rule.
            EXPECT_EQ(l.tipo, (L({"750", "760", "770"}).contains(l.codigo) ? QStringLiteral("AVI") : GRV)) << rs[i];
        }
        impresos += rs[i].impreso;
    }
    // One document for each certificate that passed, whatever its warnings, and none for the
    // others.
    EXPECT_EQ(carpeta->documentos().size(), impresos);
    // A failing certificate in the middle leaves the run's closing message.
    EXPECT_EQ(e.codigos().last(), QStringLiteral("102"));
}

TEST_F(CertelReglas, FindingsNameTheNumberOrThePropertyTheyAreAbout) {
    const Ejecucion& e = *ejecucion;
    // Looks the rule up by name to learn its certificate's number, so the cases below still hold
    // when rules are added or moved. It gives the text of the first finding, or an empty string
    // for an unknown name, which then fails the comparison.
    auto descripcion = [&](const char* regla) {
        const std::vector<Regla> rs = reglas();
        for (size_t i = 0; i < rs.size(); ++i)
            if (QByteArray(rs[i].nombre) == regla) return delCertificado(e, static_cast<int>(i) + 1).at(0).descripcion;
        return QString();
    };
    const std::pair<const char*, QString> casos[] = {
        {"donor number refused", QStringLiteral("El NIF del donante no es válido: NIF = ") + nifInvalido(nifPersona())},
        {"represented minor without name",
         QStringLiteral("Falta un dato obligatorio. Apellidos y nombre del menor representado")},
        {"entity without number", QStringLiteral("Falta un dato obligatorio. NIF de la entidad donataria")},
        {"donor without any number", QStringLiteral("Falta el NIF del donante o el de su representante legal")},
        {"entity abroad", QStringLiteral("El código de provincia no es válido: NIF = ") + nifEntidad()},
    };
    for (const auto& [regla, texto] : casos) EXPECT_EQ(descripcion(regla).toStdString(), texto.toStdString()) << regla;
}

// ---- The records of a certificate ----

TEST(CertelRegistros, ACertificateMustOpenWithItsR01AndHoldOneR05) {
    Carpeta c;
    const QStringList una = c.lineas(base());
    QStringList l;
    // Lines before the first "R01" form a certificate of their own.
    l << una[1];
    // Two faulty variants of the same certificate: one loses its donor record, the line at index
    // 2, and the other holds it twice.
    QStringList sinR05 = una;
    sinR05.removeAt(2);
    QStringList dosR05 = una;
    dosR05.insert(2, una[2]);
    // A clean last certificate keeps the run's closing message "102".
    l << una << sinR05 << dosR05 << una;
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(l)));
    ASSERT_EQ(e.estado, 0) << e.registro.toStdString();
    const std::vector<LineaError> primero = delCertificado(e, 1);
    // The single R04 line neither opens with R01 nor brings an R05, so it gets both findings, in
    // this order. The assertion has to stand before the reads of primero[0] and primero[1], which
    // need two elements.
    ASSERT_EQ(hallazgos(e, 1), (L({"148", "148"})));
    EXPECT_EQ(primero[0].descripcion, QStringLiteral("Certificado:El certificado no empieza por su registro R01"));
    EXPECT_EQ(primero[1].descripcion,
              QStringLiteral("Certificado:El certificado debe tener un solo registro R05 del donante"));
    EXPECT_EQ(cierre(e, 1), QStringLiteral("099"));
    EXPECT_EQ(codigosDe(e, 2), L({"098"}));
    for (int n : {3, 4}) {
        EXPECT_EQ(hallazgos(e, n), L({"148"})) << n;
        EXPECT_TRUE(delCertificado(e, n).at(0).descripcion.endsWith(QStringLiteral("un solo registro R05 del donante"))) << n;
        EXPECT_EQ(cierre(e, n), QStringLiteral("099")) << n;
    }
    // The five certificates are the stray line, a clean one, the two faulty variants and a clean
    // one again; only numbers 2 and 5 are printed.
    EXPECT_EQ(c.documentos().size(), 2);
}

TEST(CertelRegistros, FaultyRecordsAreFormatErrorsUnderTheProvisionalReference) {
    Carpeta c;
    Certificado conReferencia = base();
    conReferencia.dec182[QStringLiteral("REFERENCIA")] = QStringLiteral("CERT-0002");
    QStringList malo = c.lineas(conReferencia);
    // An amount with letters, a line of no known record and a box record cut short.
    malo[3].replace(12, 3, QStringLiteral("ABC"));
    // Placed right after the amount, so that the mark record is still the last line and is the one
    // cut below.
    malo.insert(4, QStringLiteral("XYZ00 LINEA QUE NO ES DE NINGUN REGISTRO"));
    // The mark record falls from 10 characters to 9, the two lengths named in the message expected
    // further down.
    malo.last().chop(1);
    Certificado referencia = base();
    referencia.dec182[QStringLiteral("REFERENCIA")] = QStringLiteral("CERT-0003");
    referencia.dec182[QStringLiteral("MODELO")] = QStringLiteral("183");
    QStringList l = c.lineas(base()) + malo + c.lineas(referencia) + c.lineas(base());
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(l)));
    ASSERT_EQ(e.estado, 0) << e.registro.toStdString();
    const std::vector<LineaError> errores = delCertificado(e, 2);
    // Three faulty lines and the closing message make four at least. The exact number is left
    // open, and the texts are searched for by content.
    ASSERT_GE(errores.size(), 4u);
    QStringList textos;
    for (const LineaError& x : errores) {
        if (x.codigo == QLatin1String("099")) continue;
        EXPECT_EQ(x.codigo, QStringLiteral("050"));
        // The certificate carries CERT-0002, yet its format errors come under the provisional
        // reference made from its number.
        EXPECT_EQ(x.referencia, QStringLiteral("REF0000002"));
        textos << x.descripcion;
    }
    EXPECT_GE(textos.size(), 3);
    EXPECT_TRUE(textos.contains(QStringLiteral("El registro no pertenece a ninguno de los formatos posibles."))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.filter(QStringLiteral("La longitud del registro (9) no es la del formato 'P00MR' (10).")).size() == 1)
        << textos.join(u'|').toStdString();
    EXPECT_EQ(cierre(e, 2), QStringLiteral("099"));
    // From the reference on, the certificate's own reference.
    for (const LineaError& x : delCertificado(e, 3)) EXPECT_EQ(x.referencia, QStringLiteral("CERT-0003"));
    // The third certificate is sound in format and fails only for its model, 183, so its own
    // reference has been read by the time the finding is written.
    EXPECT_EQ(hallazgos(e, 3), L({"730"}));
}

TEST(CertelRegistros, BoxRecordsLoadThroughTheDictionarysBoxes) {
    Carpeta c;
    // Five copies, of which the last stays unchanged, so that the run ends with a certificate that
    // passes.
    std::vector<Certificado> cs(5, base());
    poner(cs[0], entero(995, 1));                                 // no property has that box
    // poner takes out the P00IM record of box 990 and adds a P00N0 in its place. The box is known
    // but its type does not match, which gives 148, not the 158 of an unknown box.
    poner(cs[1], entero(990, 5));                                 // an amount box given as a whole number
    // One more than the largest number of four digits; the next case shows that 9999 itself
    // passes.
    poner(cs[2], entero(992, 10000));                             // the exercise has four digits
    poner(cs[3], entero(992, 9999));
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(cs))));
    ASSERT_EQ(e.estado, 0) << e.registro.toStdString();
    EXPECT_EQ(hallazgos(e, 1), L({"158"}));
    EXPECT_EQ(delCertificado(e, 1).at(0).descripcion, QStringLiteral("Certificado:Casilla desconocida:995"));
    EXPECT_EQ(hallazgos(e, 2), L({"148"}));
    EXPECT_EQ(delCertificado(e, 2).at(0).descripcion,
              QStringLiteral("Certificado: Tipo de registro que no corresponde a la casilla:990 P00N0"));
    EXPECT_EQ(hallazgos(e, 3), L({"148"}));
    EXPECT_EQ(delCertificado(e, 3).at(0).descripcion, QStringLiteral("Certificado: Número superior al máximo. Casilla:992"));
    EXPECT_EQ(codigosDe(e, 4), L({"098"}));
}

TEST(CertelRegistros, EveryBrokenLimitIsReportedAndTheBoxesWithinAreStillStored) {
    Carpeta c;
    // An amount of five characters: at most 999.99.
    c.cambiarDiccionario(QStringLiteral("DONATIVO"), QStringLiteral("IMPORTE"), 9, QStringLiteral("5"));
    std::vector<Certificado> cs(4, base());
    // 99999 hundredths are 999.99, exactly the limit, and must pass.
    cs[0].casillas = {importe(990, 99999), texto(991, QStringLiteral("A")), entero(992, 2004), marca(993)};
    // The minus sign does not help: -100000 is 1000.00 in size and is refused as too large. The
    // year 20040 has five digits where four are allowed, so box 992 is reported as well.
    cs[1].casillas = {importe(990, -100000), entero(992, 20040), marca(993), texto(991, QStringLiteral("Z"))};
    // Box 995 is unknown and ends the loading, so the year 20040 after it is not looked at. What
    // remains is 158 for box 995, written first, and 148 for the amount that came before it.
    cs[2].casillas = {importe(990, 100000), entero(995, 1), entero(992, 20040)};
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(cs))));
    ASSERT_EQ(e.estado, 0) << e.registro.toStdString();
    EXPECT_EQ(codigosDe(e, 1), L({"098"}));
    // Two limits broken, in file order; the key within its box was stored
    // (no validation ran to find it unknown).
    EXPECT_EQ(hallazgos(e, 2), (L({"148", "148"})));
    EXPECT_TRUE(delCertificado(e, 2).at(0).descripcion.endsWith(QStringLiteral("Importe superior al máximo. Casilla:990")));
    EXPECT_TRUE(delCertificado(e, 2).at(1).descripcion.endsWith(QStringLiteral("Número superior al máximo. Casilla:992")));
    // An unknown box ends the loading; the limit met before it is still reported.
    EXPECT_EQ(hallazgos(e, 3), (L({"158", "148"})));
}

// ---- The reading of the data file ----

TEST(CertelLectura, AnEmptyFileOpensAndClosesTheRun) {
    Carpeta c;
    // An empty file is not a failure: the run opens with 094, closes with 102 and returns status
    // 0.
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos({})));
    EXPECT_EQ(e.estado, 0) << e.registro.toStdString();
    EXPECT_EQ(e.codigos(), (L({"094", "102"})));
    // The opening line belongs to no certificate, so dashes stand in place of the reference.
    EXPECT_EQ(e.errores.at(0).referencia, QStringLiteral("----------"));
    EXPECT_TRUE(e.errores.at(0).descripcion.endsWith(c.ruta(QStringLiteral("DATOS.TXT")))) << e.errores.at(0).descripcion.toStdString();
    EXPECT_TRUE(c.documentos().isEmpty());
}

TEST(CertelLectura, ATruncatedLastCertificateEndsTheRunWithItsFailure) {
    Carpeta c;
    QStringList l = c.lineas(std::vector<Certificado>(3, base()));
    // The file breaks off inside the last certificate's donor record.
    l.resize(l.size() - 5);
    l.last().chop(30);
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(l)));
    // The last certificate decides how the run ends: status 1 and 103 here, although the first two
    // were printed. Failures further up, as in the tests before, leave status 0 and 102.
    EXPECT_EQ(e.estado, 1);
    EXPECT_EQ(codigosDe(e, 1), L({"098"}));
    EXPECT_EQ(codigosDe(e, 2), L({"098"}));
    EXPECT_EQ(hallazgos(e, 3), L({"050"}));
    EXPECT_EQ(cierre(e, 3), QStringLiteral("099"));
    EXPECT_EQ(e.codigos().last(), QStringLiteral("103"));
    EXPECT_EQ(c.documentos().size(), 2);
}

// ---- Start-up ----

TEST(CertelArranque, WithoutItsParameterFileTheRunStopsBeforeAnyOutput) {
    Carpeta c;
    const Ejecucion e = ejecutar(c, c.ruta(QStringLiteral("NO_EXISTE.INI")));
    // Status 2 stands for a start that failed. Neither the error file nor the trace copy of the
    // parameters exists, so the program stopped before writing either.
    EXPECT_EQ(e.estado, 2);
    EXPECT_FALSE(e.hayErrores);
    EXPECT_TRUE(e.registro.contains(QStringLiteral("Fichero INI"))) << e.registro.toStdString();
    EXPECT_TRUE(e.registro.contains(QStringLiteral("Error en la inicialización de objetos"))) << e.registro.toStdString();
    EXPECT_FALSE(QFile::exists(c.ruta(QStringLiteral("OZKPAR.TXT"))));
}

TEST(CertelArranque, AMissingDefinitionFileFailsTheStart) {
    Carpeta c;
    // Parameters and data are good in this test; the one definition file that is missing is enough
    // to fail the start.
    ASSERT_TRUE(QFile::remove(c.prn(QStringLiteral("CLAVES_DON.TXT"))));
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(base()))));
    EXPECT_EQ(e.estado, 2);
    EXPECT_TRUE(e.registro.contains(QStringLiteral("Cargar Fichero Descripciones"))) << e.registro.toStdString();
    EXPECT_TRUE(c.documentos().isEmpty());
}

TEST(CertelArranque, AMissingDataFileIsNamedAndTheEarlierErrorFileIsGone) {
    // A dash or an empty name counts as no file given, and the message then names none. A path
    // that does not exist is added to the message in brackets.
    struct Caso {
        QString datos;
        QString adicion;
    };
    Carpeta c;
    const QString falta = c.ruta(QStringLiteral("FALTA.TXT"));
    const Caso casos[] = {{QStringLiteral("-"), QString()}, {QString(), QString()}, {falta, QStringLiteral(" (") + falta + QLatin1Char(')')}};
    for (const Caso& k : casos) {
        // Leaves an error file as if from an earlier run. That hayErrores is false below shows
        // that the program removed it before it stopped with status 4.
        plat::writeLines(c.ruta(QStringLiteral("ERRORES.TXT")), {QStringLiteral("DE OTRA EJECUCION")});
        const Ejecucion e = ejecutar(c, c.escribirParametros(k.datos));
        EXPECT_EQ(e.estado, 4) << k.datos.toStdString();
        EXPECT_FALSE(e.hayErrores) << k.datos.toStdString();
        EXPECT_TRUE(e.registro.contains(QStringLiteral("Orveldia 182 - Certificado de Donativos (2004) V.1.0")))
            << e.registro.toStdString();
        // The text has to be followed by a line end or a closing quote. Searching for the text
        // alone would also accept a message with something added, such as a path where none was
        // given.
        EXPECT_TRUE(e.registro.contains(QStringLiteral("No se encuentra el fichero de datos de los certificados") + k.adicion + QLatin1Char('\n')) ||
                    e.registro.contains(QStringLiteral("No se encuentra el fichero de datos de los certificados") + k.adicion + QLatin1Char('"')))
            << e.registro.toStdString();
    }
}

TEST(CertelArranque, WithoutArgumentAndNobodyToAnswerTheDialogNothingIsWritten) {
    Carpeta c;
    // With no argument the program asks for its file in a dialog. Nobody answers it here, and the
    // run ends with status 3 before the objects are initialised.
    const Ejecucion e = ejecutar(c, QStringList{});
    EXPECT_EQ(e.estado, 3) << e.registro.toStdString();
    EXPECT_FALSE(e.hayErrores);
    EXPECT_FALSE(QFile::exists(c.ruta(QStringLiteral("OZKPAR.TXT"))));
    EXPECT_FALSE(e.registro.contains(QStringLiteral("Inicializar Objetos"))) << e.registro.toStdString();
}

TEST(CertelArranque, AParameterFileInThePlaceOfItsTraceCopyIsNotCopiedOntoItself) {
    Carpeta c;
    const QString datos = c.escribirDatos(c.lineas(base()));
    const QString parametros = c.escribirParametros(datos);
    const QString traza = c.ruta(QStringLiteral("OZKPAR.TXT"));
    // The parameter file now has the name that its trace copy would take, so source and target are
    // one file. A copy onto itself could empty it, which is why the bytes are compared before and
    // after.
    ASSERT_TRUE(QFile::rename(parametros, traza));
    const QByteArray antes = tessal_test::readAll(traza);
    const Ejecucion e = ejecutar(c, traza);
    EXPECT_EQ(e.estado, 0) << e.registro.toStdString();
    EXPECT_EQ(tessal_test::readAll(traza), antes);
}

TEST(CertelArranque, ATraceCopyThatCannotBeWrittenIsPassedOverInSilence) {
    Carpeta c;
    // A folder where the copy of the data file would go: no copy can replace it.
    ASSERT_TRUE(QDir().mkpath(c.ruta(QStringLiteral("OZKDAT.TXT"))));
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(base()))));
    EXPECT_EQ(e.estado, 0) << e.registro.toStdString();
    // The run goes through as if the copy had been made: one certificate passes and the run closes
    // with 102.
    EXPECT_EQ(e.codigos(), (L({"094", "098", "102"})));
    EXPECT_FALSE(e.registro.contains(QStringLiteral("Realizar Copia"))) << e.registro.toStdString();
    // The copy of the error file is still made, so one failed copy does not stop the others.
    EXPECT_TRUE(QFile::exists(c.ruta(QStringLiteral("OZKERR.TXT"))));
}

// An error file whose folder does not exist, or a folder in the error
// file's place: the run stops at its start, before any certificate is
// printed, says why in the run's language and fails.
TEST(CertelArranque, AnErrorFileThatCannotBeWrittenStopsTheRunBeforeAnyOutput) {
    for (const bool carpeta : {false, true}) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(carpeta ? "a folder in its place, " : "no folder, ") + idioma);
            Carpeta c;
            // Two ways to make the error file unusable: a folder that already bears its name, or a
            // path inside NO_HAY, a folder that is not there.
            const QString errores = c.ruta(carpeta ? QStringLiteral("ERRORES.TXT") : QStringLiteral("NO_HAY/ERRORES.TXT"));
            if (carpeta) {
                ASSERT_TRUE(QDir().mkpath(errores));
            }
            const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(base())),
                                                                 {{QStringLiteral("FICHEROERRORES"), errores},
                                                                  {QStringLiteral("IDIOMA"), QString::fromLatin1(idioma)}}));
            EXPECT_EQ(e.estado, 2);
            const QString caja = tessal_test::cajaFicheroErroresInutil(*idioma, errores, carpeta,
                                                                       c.ruta(QStringLiteral("NO_HAY")));
            // The failure is shown once and not repeated for the lines that could not be written.
            EXPECT_EQ(e.registro.count(u"Grabar Error"_qs), 1) << e.registro.toStdString();
            EXPECT_TRUE(e.registro.contains(caja)) << e.registro.toStdString();
            // isFile() and not exists(), because in one of the cases the path does exist, as a
            // folder.
            EXPECT_FALSE(QFileInfo(errores).isFile());
            EXPECT_TRUE(c.documentos().isEmpty());
        }
    }
}
