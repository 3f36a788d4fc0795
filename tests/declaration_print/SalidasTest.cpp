// The outputs of a clean run through the program as a process: the printed
// copies, the barcode pages, the diskette volumes with their labels and the
// internet filing file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

#include "Tirsel.h"
#include "packaging/clsMD5.h"
#include "packaging/clsOzkMD5.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "platform/dcl/Dcl.h"
#include "platform/pdf417/BarcodePages.h"
#include "platform/pdf417/Pdf417Reader.h"
#include "printer/PdfTools.h"
#include "recordformat/clsProcesadorFicheros.h"

using namespace tirsel_test;

namespace {

struct Campo {
    QString objeto, propiedad;
};

// The fields of a page of the staged page definitions.
std::vector<Campo> camposPagina(Carpeta& c, const QString& pagina) {
    std::vector<Campo> campos;
    QStringList lineas;
    plat::readLines(c.prn(u"DEF_IMP.TXT"_qs), &lineas);
    for (const QString& l : lineas) {
        const QStringList f = l.split(QLatin1Char('@'));
        if (f.size() > 12 && f[0] == u"C"_qs && f[1] == pagina && f[8] != u"B"_qs)
            campos.push_back({f[11].trimmed(), f[12].trimmed()});
    }
    return campos;
}

// The text of a page with its blanks collapsed, so values cut across columns still match.
QString textoPagina(const QString& pdf, int pagina) {
    return printer_test::pdfText(pdf, pagina).simplified();
}

QString campo(Carpeta& c, const QString& linea, const char* nombre) {
    return c.formatos().strFTO_ExtraerCampo(linea, QString::fromLatin1(nombre), QString(), 0);
}

// What the file system sees in some folders while it watches: the files
// made, opened, renamed into place and removed there, by kind.
class Vigilante {
  public:
    explicit Vigilante(const QStringList& carpetas) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const QString& c : carpetas)
            ::inotify_add_watch(m_fd, QFile::encodeName(c).constData(), IN_CREATE | IN_OPEN | IN_MOVED_TO | IN_DELETE);
    }
    ~Vigilante() { ::close(m_fd); }
    bool vigila() const { return m_fd >= 0; }
    std::map<std::string, int> sucesos() {
        std::map<std::string, int> n;
        alignas(inotify_event) char b[1 << 16];
        for (ssize_t leidos; (leidos = ::read(m_fd, b, sizeof b)) > 0;)
            for (char* p = b; p < b + leidos;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                for (const auto& [bit, nombre] : {std::pair{IN_CREATE, "made"}, std::pair{IN_OPEN, "opened"},
                                                  std::pair{IN_MOVED_TO, "renamed"}, std::pair{IN_DELETE, "removed"},
                                                  std::pair{IN_Q_OVERFLOW, "overflow"}})
                    if (e->mask & bit) ++n[nombre];
                p += sizeof(inotify_event) + e->len;
            }
        return n;
    }

  private:
    int m_fd;
};

}  // namespace

class Salidas : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(tessal_test::canReadPdf417()); }
};

TEST_F(Salidas, PaperRunPrintsEveryCopyWithItsValues) {
    Carpeta c;
    const Presentacion p = colectiva();
    const QString datos = c.escribirDatos(c.lineas(p));
    const Ejecucion e = ejecutar(c, c.escribirParametros(datos, {{u"COPIASINTERESADO"_qs, u"2"_qs}}));
    ASSERT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString() << e.registro.toStdString();
    EXPECT_EQ(e.errores.back().codigo, u"790"_qs);
    // Administration copy, labels, two party copies.
    const QStringList docs = documentos(c);
    ASSERT_EQ(docs.size(), 4);
    EXPECT_EQ(printer_test::pdfInfo(docs[0]).pages, 5);  // presenter, two declarations with their barcodes
    EXPECT_EQ(printer_test::pdfInfo(docs[1]).pages, 1);  // one label: one volume
    EXPECT_EQ(printer_test::pdfInfo(docs[2]).pages, 3);
    EXPECT_EQ(printer_test::pdfInfo(docs[3]).pages, 3);

    const QStringList vol = volumenes(c);
    ASSERT_EQ(vol.size(), 1);
    QStringList disco;
    plat::readLines(vol[0], &disco, plat::LineEnds::CrLf);
    ASSERT_FALSE(disco.isEmpty());
    const QString sello = campo(c, disco[1], "SELLO");
    EXPECT_TRUE(sello.startsWith(u"OZK "_qs)) << sello.toStdString();

    // Every value the declaration page places is on the page.
    QString provincia;
    {
        QStringList l;
        plat::readLines(c.prn(u"PROVINCIAS.TXT"_qs), &l);
        for (const QString& x : l)
            if (x.startsWith(u"53|"_qs)) provincia = x.split(u'|').value(1).trimmed();
    }
    const Declaracion& d = p.declaraciones[0];
    QMap<QString, QString> esperado;
    const Valores declarante = d.r1.objetos.value(u"DECLARANTE"_qs);
    for (auto it = declarante.begin(); it != declarante.end(); ++it) esperado[u"DECLARANTE."_qs + it.key()] = it.value();
    esperado[u"DECLARANTE.PROVINCIA"_qs] = provincia;
    esperado[u"DECLARANTE.CP"_qs] = QString();
    esperado[u"DEC_182.TOT_DON"_qs] = u"2"_qs;
    esperado[u"DEC_182.IMP_DON_DIN"_qs] = u"125,50"_qs;
    esperado[u"DEC_182.CP_IMP"_qs] = u"53001"_qs;
    esperado[u"DEC_182.IMP_FIRMA"_qs] = u"LANDOTZA, 15 ENERO 2005"_qs;
    esperado[u"DEC_182.FIRMA_DTE"_qs] = u"JON ETXEBERRIA"_qs;
    esperado[u"DEC_182.CARGO_DTE"_qs] = u"PRESIDENTE"_qs;
    esperado[u"DEC_182.COL_DECLARANTE"_qs] = u"X"_qs;
    esperado[u"DEC_182.EJ_ADMON"_qs] = u"X"_qs;
    esperado[u"DEC_182.SELLO"_qs] = sello;
    esperado[u"DEC_182.VERSION"_qs] = u"V1.0 1-2004"_qs;
    esperado[u"PRESENTADOR.NIF"_qs] = p.r0.objetos.value(u"PRESENTADOR"_qs).value(u"NIF"_qs);
    esperado[u"PRESENTADOR.NOMBRE"_qs] = p.r0.objetos.value(u"PRESENTADOR"_qs).value(u"NOMBRE"_qs);
    const QString pagina = textoPagina(docs[0], 2);
    for (const QString& t : {u"Declaración informativa de donativos, donaciones y aportaciones recibidas"_qs,
                             u"Jasotako dohaintza, emari eta ekarpenen informazio-aitorpena"_qs,
                             u"Número total de donantes · Emaileen kopuru osoa"_qs})
        EXPECT_TRUE(pagina.contains(t)) << t.toStdString() << "\n" << pagina.toStdString();
    // Each page draws its form as shapes and text, stored again on every page.
    for (const QString& doc : docs)
        EXPECT_LT(QFileInfo(doc).size(), printer_test::pdfInfo(doc).pages * 50 * 1024) << doc.toStdString();
    int comprobados = 0;
    for (const Campo& f : camposPagina(c, u"18201"_qs)) {
        const QString v = esperado.value(f.objeto + QLatin1Char('.') + f.propiedad).simplified();
        if (v.isEmpty()) continue;
        ++comprobados;
        EXPECT_TRUE(pagina.contains(v)) << f.objeto.toStdString() << "." << f.propiedad.toStdString() << " = "
                                        << v.toStdString() << "\n" << pagina.toStdString();
    }
    EXPECT_GE(comprobados, 20);
    // The party copy marks its own box and carries no presenter of the administration.
    const QString copia = textoPagina(docs[2], 2);
    EXPECT_TRUE(copia.contains(d.r1.objetos.value(u"DECLARANTE"_qs).value(u"NIF"_qs)));
    EXPECT_FALSE(copia.contains(esperado[u"PRESENTADOR.NOMBRE"_qs])) << copia.toStdString();
    EXPECT_FALSE(e.registro.contains(u"Valor Campo"_qs)) << e.registro.toStdString();
    // Labels: the presenter's address and the record count.
    const QString etiqueta = textoPagina(docs[1], 1);
    EXPECT_TRUE(etiqueta.contains(u"AVLIBERTAD 12,53004,LAN"_qs)) << etiqueta.toStdString();
    EXPECT_TRUE(etiqueta.contains(u"1/1"_qs)) << etiqueta.toStdString();
    // No barcode picture is left behind.
    EXPECT_TRUE(QDir(c.ruta(u"tmp"_qs)).entryList(QDir::Files).isEmpty())
        << QDir(c.ruta(u"tmp"_qs)).entryList(QDir::Files).join(u' ').toStdString();
}

TEST_F(Salidas, BarcodePagesGiveBackTheBarcodeSourceRecords) {
    Carpeta c;
    const Presentacion p = colectiva();
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"COPIASINTERESADO"_qs, u"0"_qs}}));
    ASSERT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString() << e.registro.toStdString();
    const QStringList docs = documentos(c);
    ASSERT_EQ(docs.size(), 2);
    tessal_test::TempFolder imagenes;
    // The last declaration's source stays as the trace copy: its barcode is that file, byte for byte.
    const QByteArray fuente = tessal_test::readAll(c.ruta(u"OZKPDF.TXT"_qs));
    ASSERT_FALSE(fuente.isEmpty());
    EXPECT_EQ(tessal_test::barcodeSource(docs[0], 5, imagenes.path()), fuente);
    // The first declaration's barcode holds its record "1" with the totals of its record "8", then its donors.
    const QStringList lineas = plat::splitLines(tessal_test::barcodeSource(docs[0], 3, imagenes.path()),
                                                plat::LineEnds::CrLf,
                                                plat::CodePage::Oem850);
    ASSERT_EQ(lineas.size(), 3) << lineas.join(u'\n').toStdString();
    const Declaracion& d = p.declaraciones[0];
    recordformat::clsProcesadorFicheros formatosPDF;
    ASSERT_TRUE(formatosPDF.booFormatos_Cargar(c.prn(u"F_PDF.TXT"_qs)));
    auto barra = [&](const char* nombre) {
        return formatosPDF.strFTO_ExtraerCampo(lineas[0], QString::fromLatin1(nombre), QString(), 0, u"1"_qs);
    };
    EXPECT_EQ(barra("NIF"), d.r1.objetos.value(u"DECLARANTE"_qs).value(u"NIF"_qs));
    EXPECT_EQ(barra("TOT_DON"), u"000000002"_qs);
    EXPECT_EQ(barra("IMP_DON_DIN"), u"000000000012550"_qs);
    EXPECT_TRUE(lineas[1].contains(d.donantes[0].objetos.value(u"DONANTE"_qs).value(u"NIF_DON"_qs)));
    EXPECT_TRUE(lineas[2].contains(d.donantes[1].objetos.value(u"DONANTE"_qs).value(u"NIF_DON"_qs)));
}

// A declaration more costs the run its records and its pages, and no file
// work of its own: no file of its own made, replaced or removed, and none
// read again for it, in the temporary folder or beside the program.
TEST_F(Salidas, ADeclarationMoreMakesNoFileWorkOfItsOwn) {
    std::map<std::string, int> antes;
    for (const size_t n : {2, 7}) {
        SCOPED_TRACE(n);
        Carpeta c;
        Presentacion p = colectiva();
        while (p.declaraciones.size() < n) {
            const int i = int(p.declaraciones.size()) + 1;
            const QString nif = nifValido(QStringLiteral("G200000%1").arg(i));
            p.declaraciones.push_back(declaracion(
                nif, QStringLiteral("DEC00000%1").arg(i),
                {donante(nif, nifValido(QStringLiteral("5555555%1").arg(i)), 100 * i),
                 donante(nif, nifValido(QStringLiteral("4444444%1").arg(i)), 200 * i)}));
        }
        cuadrar(p);
        const QString parametros =
            c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"COPIASINTERESADO"_qs, u"1"_qs}});
        ASSERT_TRUE(QDir().mkpath(c.ruta(u"tmp"_qs)));
        Vigilante v({c.ruta(), c.ruta(u"tmp"_qs)});
        ASSERT_TRUE(v.vigila());
        const Ejecucion e = ejecutar(c, parametros);
        ASSERT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString() << e.registro.toStdString();
        ASSERT_EQ(printer_test::pdfInfo(documentos(c)[0]).pages, 1 + 2 * int(n));
        const std::map<std::string, int> ahora = v.sucesos();
        EXPECT_EQ(ahora.count("overflow"), 0u);
        EXPECT_GT(ahora.at("made"), 0);
        if (!antes.empty()) {
            EXPECT_EQ(ahora, antes);
        }
        antes = ahora;
    }
}

// A run holds only the declaration it reads in memory and brings each one
// read before back for its pages: every copy of every declaration carries
// its own declarant, and each barcode page its own records.
TEST_F(Salidas, EveryDeclarationPrintsItsOwnDeclarant) {
    Carpeta c;
    Presentacion p = colectiva();
    const char* const nombres[] = {"ASOCIACION AMIGOS DEL MONTE", "PEÑA TXIRRINDULARI ZURALDE",
                                   "FUNDACION ITSASO ARGIA", "COFRADIA SAN TELMO DE OIARTZA"};
    while (p.declaraciones.size() < 4) {
        const int i = int(p.declaraciones.size()) + 1;
        const QString nif = nifValido(QStringLiteral("G200000%1").arg(i));
        p.declaraciones.push_back(declaracion(nif, QStringLiteral("DEC00000%1").arg(i),
                                              {donante(nif, nifValido(QStringLiteral("5555555%1").arg(i)), 100 * i)}));
    }
    for (size_t i = 0; i < p.declaraciones.size(); ++i)
        p.declaraciones[i].r1[u"DECLARANTE"_qs][u"NOMBRE"_qs] = QString::fromUtf8(nombres[i]);
    cuadrar(p);
    const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"COPIASINTERESADO"_qs, u"1"_qs}}));
    ASSERT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString() << e.registro.toStdString();
    // Administration copy, labels, party copy.
    const QStringList docs = documentos(c);
    ASSERT_EQ(docs.size(), 3);
    ASSERT_EQ(printer_test::pdfInfo(docs[0]).pages, 1 + 2 * 4);
    ASSERT_EQ(printer_test::pdfInfo(docs[2]).pages, 1 + 4);
    recordformat::clsProcesadorFicheros formatosPDF;
    ASSERT_TRUE(formatosPDF.booFormatos_Cargar(c.prn(u"F_PDF.TXT"_qs)));
    tessal_test::TempFolder imagenes;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QString nif = p.declaraciones[i].r1.objetos.value(u"DECLARANTE"_qs).value(u"NIF"_qs);
        for (const QString& pagina : {textoPagina(docs[0], 2 + 2 * i), textoPagina(docs[2], 2 + i)}) {
            EXPECT_TRUE(pagina.contains(QString::fromUtf8(nombres[i]))) << pagina.toStdString();
            EXPECT_TRUE(pagina.contains(nif)) << pagina.toStdString();
            for (int j = 0; j < 4; ++j) {
                if (j != i) EXPECT_FALSE(pagina.contains(QString::fromUtf8(nombres[j]))) << pagina.toStdString();
            }
        }
        const QStringList lineas = plat::splitLines(tessal_test::barcodeSource(docs[0], 3 + 2 * i, imagenes.path()),
                                                    plat::LineEnds::CrLf, plat::CodePage::Oem850);
        ASSERT_EQ(lineas.size(), 1 + int(p.declaraciones[i].donantes.size()));
        EXPECT_EQ(formatosPDF.strFTO_ExtraerCampo(lineas[0], u"NIF"_qs, QString(), 0, u"1"_qs), nif);
    }
}

namespace {

// The records a run files, block by block: record "0" and every
// declaration's records "1" and "2", stamped with the medium (D diskette, I
// internet), the seal and the origin.
std::vector<QStringList> bloquesEsperados(Carpeta& c, const Presentacion& p, const QString& sello,
                                          const QString& soporte) {
    std::vector<QStringList> b;
    if (p.conPresentador) {
        QString r0 = c.linea(p.r0);
        c.ponerCampo(r0, u"SOPORTE"_qs, soporte);
        c.ponerCampo(r0, u"SELLO"_qs, sello);
        b.push_back({r0});
    }
    for (const Declaracion& d : p.declaraciones) {
        QString r1 = c.linea(d.r1);
        c.ponerCampo(r1, u"ORIGEN_FIC"_qs, u"Y"_qs);
        c.ponerCampo(r1, u"SOPORTE"_qs, soporte);
        c.ponerCampo(r1, u"SELLO"_qs, sello);
        b.push_back({r1});
        for (const Registro& r : d.donantes) b.back() << c.linea(r);
    }
    return b;
}

// The diskette file the run composes: the blocks one after the other.
QStringList discoEsperado(Carpeta& c, const Presentacion& p, const QString& sello) {
    QStringList l;
    for (const QStringList& b : bloquesEsperados(c, p, sello, u"D"_qs)) l << b;
    return l;
}

}  // namespace

namespace {

// The volumes a diskette file is cut into: a volume closes with the line
// that brings its characters (line ends left out) to 1,400,000, and the file
// goes under the plain name while it is 1,400,000 bytes or less.
std::vector<QStringList> volumenesEsperados(const QStringList& disco, QStringList* nombres) {
    std::vector<QStringList> v(1);
    qint64 caracteres = 0, bytes = 0;
    for (const QString& l : disco) {
        if (v.back().size() > 0 && caracteres == 0) v.emplace_back();
        v.back() << l;
        bytes += l.size() + 2;
        caracteres += l.size();
        if (caracteres >= 1400000) caracteres = 0;
    }
    nombres->clear();
    for (size_t i = 1; i <= v.size(); ++i)
        *nombres << (bytes <= 1400000 ? u"DO2004"_qs : u"DO2004."_qs + QString::number(i).rightJustified(3, u'0'));
    return v;
}

// `n` declarations sharing `donantes` donors (the first takes what is left
// over), with a presenter or, for one declaration, without.
Presentacion conDonantes(int n, int donantes) {
    Presentacion p = n == 1 ? individual() : colectiva();
    const Registro modelo = p.declaraciones[0].donantes[0];
    p.declaraciones.resize(1);
    while (int(p.declaraciones.size()) < n) {
        const int i = int(p.declaraciones.size());
        const QString nif = nifValido(QStringLiteral("G4%1").arg(i, 6, 10, QLatin1Char('0')));
        p.declaraciones.push_back(declaracion(nif, QStringLiteral("DEC%1").arg(i, 6, 10, QLatin1Char('0')),
                                              {donante(nif, nifValido(QStringLiteral("66666666")), 500)}));
    }
    for (int i = 0; i < n; ++i) {
        Declaracion& d = p.declaraciones[i];
        const Registro uno = i == 0 ? modelo : d.donantes[0];
        d.donantes.assign(donantes / n + (i == 0 ? donantes % n : 0), uno);
        cuadrar(d);
    }
    if (n > 1) cuadrar(p);
    return p;
}

}  // namespace

TEST_F(Salidas, DisketteVolumesAreCutFromTheRecordsWithOneLabelEach) {
    Carpeta medida;
    const int registro0 = medida.linea(colectiva().r0).size();
    const int registro1 = medida.linea(individual().declaraciones[0].r1).size();
    const int donante = medida.linea(individual().declaraciones[0].donantes[0]).size();
    // Donors that stay within one volume of one declaration.
    const int justo = (1400000 - registro1) / donante;
    // Five declarations and the presenter's record that end right on the
    // bound of a volume's characters.
    const int fijo = registro0 + 5 * registro1;
    ASSERT_EQ((1400000 - fijo) % donante, 0) << "the records' widths changed: choose the counts again";
    const int alLimite = (1400000 - fijo) / donante;
    // Twenty-eight declarations whose file is 1,400,000 bytes, line ends and
    // the presenter's record counted.
    const qint64 bytes28 = registro0 + 2 + 28 * (registro1 + 2);
    ASSERT_EQ((1400000 - bytes28) % (donante + 2), 0) << "the records' widths changed: choose the counts again";
    const int bytesJustos = int((1400000 - bytes28) / (donante + 2));
    const struct {
        const char* como;
        int declaraciones, donantes;
        bool etiquetas;  // the administration copy and its labels are printed
    } casos[] = {
        {"one declaration within a volume", 1, justo, true},
        {"one declaration reaching the bound on its last line", 1, justo + 1, true},
        {"one declaration one line past it", 1, justo + 2, true},
        {"a presentation ending right on the bound", 5, alLimite, false},
        {"a presentation one line past the bound", 5, alLimite + 1, true},
        {"a presentation of 1,400,000 bytes", 28, bytesJustos, false},
        {"a presentation of one line more", 28, bytesJustos + 1, false},
        {"a presentation of many volumes", 5, 3 * alLimite + 7, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        Carpeta c;
        const Presentacion p = conDonantes(caso.declaraciones, caso.donantes);
        const Ejecucion e = ejecutar(
            c, c.escribirParametros(c.escribirDatos(c.lineas(p)),
                                    {{u"COPIASINTERESADO"_qs, u"0"_qs},
                                     {u"COPIASADMINISTRACION"_qs, caso.etiquetas ? u"1"_qs : u"0"_qs}}));
        ASSERT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString();
        const QStringList vol = volumenes(c);
        ASSERT_FALSE(vol.isEmpty());
        const QString sello = campo(c, plat::splitLines(tessal_test::readAll(vol[0]), plat::LineEnds::CrLf)[0], "SELLO");
        QStringList nombres;
        const std::vector<QStringList> esperados = volumenesEsperados(discoEsperado(c, p, sello), &nombres);
        QStringList escritos;
        for (const QString& v : vol) escritos << QFileInfo(v).fileName();
        ASSERT_EQ(escritos, nombres);
        for (size_t i = 0; i < esperados.size(); ++i) {
            const QByteArray bytes = tessal_test::readAll(vol[int(i)]);
            EXPECT_TRUE(bytes.endsWith("\r\n")) << i;
            EXPECT_EQ(plat::splitLines(bytes, plat::LineEnds::CrLf), esperados[i]) << i;
        }
        if (!caso.etiquetas) continue;
        // One label page per volume, numbered n/total, in the labels document (the second).
        const QStringList docs = documentos(c);
        ASSERT_EQ(docs.size(), 2);
        const int n = int(vol.size());
        ASSERT_EQ(printer_test::pdfInfo(docs[1]).pages, n);
        for (int i = 1; i <= n; ++i)
            EXPECT_TRUE(textoPagina(docs[1], i).contains(QString::number(i) + u'/' + QString::number(n)));
    }
}

TEST_F(Salidas, InternetFileIsASealedArchiveOfTheFilingText) {
    ASSERT_TRUE(tessal_test::toolInstalled(u"unzip"_qs));
    for (bool colectivaSiNo : {false, true}) {
        SCOPED_TRACE(colectivaSiNo ? "collective" : "individual");
        Carpeta c;
        const Presentacion p = colectivaSiNo ? colectiva() : individual();
        const QString archivo = c.ruta(u"PRESENTACION.182"_qs);
        const Ejecucion e =
            ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"FICHEROINTERNET"_qs, archivo}}));
        ASSERT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString() << e.registro.toStdString();
        EXPECT_EQ(e.errores.back().codigo, u"790"_qs);
        int codigo = -1;
        tessal_test::runTool(u"unzip"_qs, {u"-t"_qs, archivo}, &codigo);
        EXPECT_EQ(codigo, 0);
        const QByteArray bytes = tessal_test::readAll(c.ruta(u"OZKNET.TXT"_qs));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(tessal_test::runTool(u"unzip"_qs, {u"-p"_qs, archivo}).toLatin1().size(), bytes.size());
        // Well formed: xmllint reads it (the text is Windows-1252 without a declaration, so
        // it reads the UTF-8 form of it).
        const QString texto = plat::decode(bytes);
        tessal_test::TempFolder x;
        const QString utf8 = x.write(u"texto.xml"_qs, texto.toUtf8());
        int xml = -1;
        tessal_test::runTool(u"xmllint"_qs, {u"--noout"_qs, utf8}, &xml);
        EXPECT_EQ(xml, 0);
        // Its records, block by block in the run's order, each declaration's
        // first one stamped for internet with the run's seal.
        const QRegularExpression primero(u"<SUBREG ORDEN='1'>(1[^<]*)</SUBREG>"_qs);
        const QString sello = campo(c, primero.match(texto).captured(1), "SELLO");
        EXPECT_TRUE(sello.startsWith(u"OZK "_qs)) << sello.toStdString();
        QString datos = u"<DATOS>\r\n"_qs;
        int bloque = 0;
        for (const QStringList& b : bloquesEsperados(c, p, sello, u"I"_qs)) {
            datos += u"<REG NAME='%1'>\r\n"_qs.arg(++bloque);
            for (int i = 0; i < b.size(); ++i)
                datos += u"<SUBREG ORDEN='%1'>%2</SUBREG>\r\n"_qs.arg(i + 1).arg(b[i]);
            datos += u"</REG>\r\n"_qs;
        }
        EXPECT_TRUE(texto.endsWith(datos + u"</DATOS>\r\n</ENVIO>\r\n"_qs)) << texto.toStdString();
        // Its values are the data file's.
        for (const Declaracion& d : p.declaraciones) {
            EXPECT_TRUE(texto.contains(u">"_qs + d.r1.objetos.value(u"DECLARANTE"_qs).value(u"NIF"_qs) + u"<"_qs));
            for (const Registro& r : d.donantes) {
                QString l = c.linea(r);
                EXPECT_TRUE(texto.contains(l)) << l.toStdString();
            }
        }
        if (colectivaSiNo) {
            EXPECT_TRUE(texto.contains(u">"_qs + p.r0.objetos.value(u"PRESENTADOR"_qs).value(u"NIF"_qs) + u"<"_qs));
        }
        // The header names the file's origin as the declarations' records carry it.
        EXPECT_TRUE(texto.contains(u"<ORIGEN>Y</ORIGEN>"_qs));
        // The seal: the digest of the inner text under the sealing key.
        const QRegularExpression hash(u"<HASH>([0-9A-F]{32})</HASH>"_qs);
        const QString digest = hash.match(texto).captured(1);
        ASSERT_EQ(digest.size(), 32);
        const int desde = texto.indexOf(u"<R0>"_qs), hasta = texto.indexOf(u"</DATOS>"_qs);
        ASSERT_TRUE(desde > 0 && hasta > desde);
        tessal_test::TempFolder t;
        const QString interior = t.write(u"interior"_qs, plat::encode(texto.mid(desde, hasta + 8 - desde)));
        EXPECT_EQ(digest, packaging::clsMD5().DigestFileToHexStr(
                              interior, 0, packaging::kClaveSelloPorDefecto.leftJustified(64, u' ')));
        // No paper: only the summary sheet, and no diskette.
        ASSERT_EQ(documentos(c).size(), 1);
        EXPECT_TRUE(volumenes(c).isEmpty());
        const QString hoja = textoPagina(documentos(c)[0], 1);
        EXPECT_TRUE(hoja.contains(u"PRESENTACION.182"_qs));
        // Its form is shapes and text, the captions in both languages.
        for (const QString& titulo : {u"Presentación por internet: hoja resumen"_qs,
                                      u"Interneteko aurkezpena: laburpen-orria"_qs,
                                      u"Número de donantes · Emaile kopurua"_qs})
            EXPECT_TRUE(hoja.contains(titulo)) << titulo.toStdString() << "\n" << hoja.toStdString();
        EXPECT_LT(QFileInfo(documentos(c)[0]).size(), 50 * 1024);
    }
}

TEST_F(Salidas, CopyCountsDecideTheDocuments) {
    // Administration copies beyond one are one; without one there are no labels either.
    struct Caso {
        const char *adm, *inter;
        int documentos;
    };
    for (const Caso caso : {Caso{"3", "0", 2}, Caso{"0", "1", 1}, Caso{"0", "-1", 0}}) {
        SCOPED_TRACE(std::string(caso.adm) + "/" + caso.inter);
        Carpeta c;
        const Ejecucion e = ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(individual())),
                                                             {{u"COPIASADMINISTRACION"_qs, QString::fromLatin1(caso.adm)},
                                                              {u"COPIASINTERESADO"_qs, QString::fromLatin1(caso.inter)}}));
        ASSERT_EQ(e.estado, 0) << e.codigos().join(u' ').toStdString();
        EXPECT_EQ(documentos(c).size(), caso.documentos);
        // The diskette is written whatever is printed.
        EXPECT_EQ(volumenes(c).size(), 1);
    }
}

TEST_F(Salidas, InternetFileOfMoreThanTwentySixBlocksIsRefused) {
    // 26 declarations and the presenter make 27 blocks: one more than a filing file takes.
    Carpeta c;
    Presentacion p = colectiva();
    while (p.declaraciones.size() < 26) {
        const QString nif = nifValido(QStringLiteral("G3%1").arg(p.declaraciones.size(), 6, 10, QLatin1Char('0')));
        p.declaraciones.push_back(declaracion(nif, QStringLiteral("DEC%1").arg(p.declaraciones.size(), 6, 10, QLatin1Char('0')),
                                              {donante(nif, nifValido(QStringLiteral("66666666")), 500)}));
    }
    cuadrar(p);
    const QString archivo = c.ruta(u"PRESENTACION.182"_qs);
    const Ejecucion e =
        ejecutar(c, c.escribirParametros(c.escribirDatos(c.lineas(p)), {{u"FICHEROINTERNET"_qs, archivo}}));
    EXPECT_NE(e.estado, 0);
    EXPECT_EQ(e.graves(), QStringList{u"090"_qs});
    EXPECT_EQ(e.errores.back().codigo, u"800"_qs);
    EXPECT_FALSE(QFile::exists(archivo));
    EXPECT_TRUE(documentos(c).isEmpty());
}
