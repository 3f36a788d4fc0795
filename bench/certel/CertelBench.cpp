// The certificate print program printing 100 certificates, one document
// each, to the PDF printer, against a bare QPdfWriter program that draws the
// same pages: the certificate's artwork as shapes and real text and the
// certificate's values where the run put them, one document per certificate
// forced to the disk as the printer does. Beside it: the size of a
// certificate document, and the program's peak memory at ten times the
// certificates, so that growth shows.
//
// Arguments (all optional): certificates, runs, the larger run's certificates
// (0 leaves it out), and a folder to keep the run's documents and the bare
// program's in.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Bench.h"
#include "Paginas.h"
#include "Tirsel.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace {

// Builds a data file with the program's own record formats, runs the program over it in a
// temporary folder and reads back the pages it printed. Those pages feed the bare program, so the
// first program run has to finish before anything can be drawn for comparison. Both sides are then
// timed in turn and their medians compared. Document sizes and the kept copies are taken before
// the larger run, because that run clears the same output folder. A failed check ends the process
// with 1 before any figure is reported.
const QString kStage = QString::fromUtf8(TESSAL_STAGE_DIR) + QStringLiteral("/MDON");

using Objeto = std::vector<std::pair<const char*, QString>>;
using Objetos = std::vector<std::pair<const char*, Objeto>>;

// The record line of a format from the texts of the objects its fields
// name; a field left out is blank, or 0 when it is a number.
QString lineaRegistro(recordformat::clsProcesadorFicheros& formatos, const char* formato, const Objetos& objetos) {
    // Values are held in two levels, object name and then property name, which is how a format's
    // fields refer to them below.
    recordformat::Valores valores;
    for (const auto& [nombre, propiedades] : objetos) {
        auto p = recordformat::nuevosValores();
        for (const auto& [propiedad, texto] : propiedades) p->add(plat::Value(texto), QString::fromLatin1(propiedad));
        valores.add(plat::Value(p), QString::fromLatin1(nombre));
    }
    const QString f = QString::fromLatin1(formato);
    // Walks the format's own fields, so callers give only the values that matter. A field that
    // names no object or no property is passed over, and a text given by the caller is never
    // replaced.
    for (const auto& campo : formatos.colFormatos().item(f)->colCampos()) {
        const recordformat::ClsCampo* c = campo->campo();
        if (!c || c->strObjeto.isEmpty() || c->strPropiedad.isEmpty()) continue;
        // An object the caller did not mention still needs a collection of its own, or the lookup
        // on the next line would have nothing to return.
        if (!valores.contains(c->strObjeto)) valores.add(plat::Value(recordformat::nuevosValores()), c->strObjeto);
        auto& props = recordformat::coleccionDe(valores.item(c->strObjeto));
        if (!props.contains(c->strPropiedad))
            props.add(plat::Value(c->strTipoCampo == QLatin1String("NUM") ? QStringLiteral("0") : QString()),
                      c->strPropiedad);
    }
    return formatos.strMAO_FTO(f, valores);
}

// A box record: its type, its box number and the value fields after it.
QString casilla(recordformat::clsProcesadorFicheros& formatos, const char* tipo, int partida, const QStringList& v) {
    // These values are added without keys, so their order carries the meaning: type first, box
    // number second, then the texts in the order given.
    recordformat::Valores valores;
    valores.add(plat::Value(QString::fromLatin1(tipo)));
    valores.add(plat::Value(QString::number(partida)));
    for (const QString& t : v) valores.add(plat::Value(t));
    return formatos.strCOL_FTO(QString::fromLatin1(tipo), valores);
}

// Reads n as a mixed-radix number: n % 20 picks the first surname, n / 20 the second and n / 400
// the given name. For n = 1000 that is 0, 10 and 2, giving ARANA LARRAÑAGA CARMEN. The names are
// distinct for 20 * 20 * 25 = 10000 donors and then start again; the tax number made from n is
// what tells later donors apart. The texts hold Ñ, so they are decoded as UTF-8.
QString nombreDonante(int n) {
    static const char* const apellidos[] = {"ARANA",   "BERRIO",  "CALVO",    "DORRONSORO", "ELORZA",
                                            "FUENTES", "GARMENDIA", "HERRERO", "IRIONDO",  "JAUREGI",
                                            "LARRAÑAGA", "MENDIZABAL", "NAVARRO", "OLANO", "PEÑA",
                                            "QUINTANA", "RUIZ",    "SAGASTI",  "TELLERIA", "URIARTE"};
    static const char* const nombres[] = {"ANA",  "BEÑAT", "CARMEN", "DAVID",  "EDURNE", "FERMIN", "GOIZANE",
                                          "HUGO", "IRATI", "JULEN",  "KARMELE", "LUIS",  "MAIALEN", "NEREA",
                                          "OIER", "PILAR", "RAMON",  "SARA",   "TOMAS", "UNAI",   "VERONICA",
                                          "XABIER", "YOLANDA", "ZIGOR", "ASIER"};
    return QString::fromUtf8(apellidos[n % 20]) + QLatin1Char(' ') + QString::fromUtf8(apellidos[(n / 20) % 20]) +
           QLatin1Char(' ') + QString::fromUtf8(nombres[(n / 400) % 25]);
}

// The certificates of a foundation for `donantes` distinct donors, each
// giving its own amount in cash, as the main program writes them.
QStringList datos(recordformat::clsProcesadorFicheros& formatos, int donantes) {
    const QString nifEntidad = bench::nifValido(QStringLiteral("G5300000"));
    // The same for every certificate, so the line is built once and repeated in front of each
    // donor's records.
    const QString entidad = lineaRegistro(formatos, "R01",
                                          {{"ENTIDAD",
                                            {{"NIF_ENT", nifEntidad},
                                             {"NOM_ENT", QStringLiteral("FUNDACION AMIGOS DEL MUSEO")},
                                             {"SIGLAS_ENT", QStringLiteral("CL")},
                                             {"VIA_ENT", QStringLiteral("MAYOR")},
                                             {"NUMERO_ENT", QStringLiteral("5")},
                                             {"CP_ENT", QStringLiteral("53001")},
                                             {"MUNICIPIO_ENT", QStringLiteral("ARBELDI")},
                                             {"PRO_COD_ENT", QStringLiteral("53")},
                                             {"PROVINCIA_ENT", QStringLiteral("ORVELDA")}}}});
    QStringList l;
    // Each donor takes seven lines in a fixed order: entity, certificate data, donor and four
    // boxes. 100 donors therefore make 700 lines.
    for (int n = 0; n < donantes; ++n) {
        l << entidad;
        // The reference pads n to seven digits, so donor 42 gets CER0000042.
        l << lineaRegistro(formatos, "R04",
                           {{"DEC182",
                             {{"REFERENCIA", QStringLiteral("CER%1").arg(n, 7, 10, QLatin1Char('0'))},
                              {"MODELO", QStringLiteral("182")},
                              {"IDIOMA", QStringLiteral("C")},
                              {"LOCALIDAD", QStringLiteral("ARBELDI")},
                              {"DIA", QStringLiteral("15")},
                              {"MES", QStringLiteral("ENERO")},
                              {"ANYO", QStringLiteral("2005")}}},
                            {"OTROS", {{"PIE_PAG", QString()}}}});
        // A leading 1 and n padded to seven digits give an eight-digit number, 10000042 for donor
        // 42, which nifValido turns into the number used.
        l << lineaRegistro(formatos, "R05",
                           {{"DONANTE",
                             {{"NIF", bench::nifValido(QStringLiteral("1%1").arg(n, 7, 10, QLatin1Char('0')))},
                              {"NOMBRE", nombreDonante(n)},
                              {"PRO_COD", QStringLiteral("53")},
                              {"PROVINCIA", QStringLiteral("ORVELDA")}}}});
        // Amounts vary in length, so the printed values do too. Donor 42 gets 1000 + 42 * 2513 =
        // 106546; the largest is 1000 + 996 * 2513 = 2503948, and the cycle restarts at donor 997.
        l << casilla(formatos, "P00IM", 990, {QStringLiteral("+"), QString::number(1000 + (n % 997) * 2513)});
        l << casilla(formatos, "P00TX", 991, {QStringLiteral("A")});
        l << casilla(formatos, "P00N0", 992, {QStringLiteral("+"), QStringLiteral("2004")});
        l << casilla(formatos, "P00MR", 993, {QStringLiteral("X")});
    }
    return l;
}

// Owns the temporary folder that everything runs in. It is deleted with this object, so whatever
// should outlive the process has to be copied out first.
struct Carpeta {
    QTemporaryDir dir;
    QString ruta(const QString& nombre) const { return dir.path() + QLatin1Char('/') + nombre; }
};

// One run of the program over the folder's data file, its documents
// cleared first.
bench::Medida ejecutar(const Carpeta& c) {
    // Leftovers would be counted by documentos() as output of this run, which would hide a
    // certificate that failed to print. The folder is made again because removeRecursively takes
    // the folder itself away as well.
    QDir(c.ruta(QStringLiteral("PDF"))).removeRecursively();
    QDir().mkpath(c.ruta(QStringLiteral("PDF")));
    QProcessEnvironment entorno = bench::entornoTirsel(c.dir.path());
    // Keeps the program's temporary files inside the run's folder, so they go away with it.
    entorno.insert(QStringLiteral("TMPDIR"), c.ruta(QStringLiteral("tmp")));
    return bench::medirPrograma(kStage + QStringLiteral("/Certel"), {c.ruta(QStringLiteral("PARAMETROS.INI"))},
                                entorno);
}

QStringList documentos(const Carpeta& c) {
    QStringList l;
    const QDir pdf(c.ruta(QStringLiteral("PDF")));
    // Sorted by name as text, where Documento_10 comes before Documento_2. The order need not
    // follow the donors: it only has to stay fixed within the list, since the position in it
    // numbers the bare program's files.
    for (const QString& d : pdf.entryList({QStringLiteral("Documento_*.pdf")}, QDir::Files, QDir::Name))
        l << pdf.filePath(d);
    return l;
}

// The format must take exactly one double; 12.34 with the default gives 12.3. Text beyond 63
// characters would be cut by snprintf.
std::string cifra(double v, const char* formato = "%.1f") {
    char b[64];
    std::snprintf(b, sizeof b, formato, v);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the variable has to be set
    // before this line. The bare program draws in this process and needs the application object
    // for its fonts.
    QGuiApplication app(argc, argv);
    plat::setMessageService(std::make_unique<plat::LoggingMessageService>());
    // atoi gives 0 for text that is not a number, and the lower bound turns that into 1, so there
    // is at least one certificate and one run to take a median of.
    const int certificados = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    // Ten times the certificates unless given: 100 leads to 1000. Zero, a negative number or text
    // that is not a number leaves the larger run out.
    const int mayor = argc > 3 ? std::max(0, atoi(argv[3])) : 10 * certificados;
    const QString guardar = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();

    Carpeta c;
    bench::copiarCarpeta(kStage + QStringLiteral("/_PRN"), c.ruta(QStringLiteral("_PRN")));
    bench::copiarCarpeta(kStage + QStringLiteral("/_WMF"), c.ruta(QStringLiteral("_WMF")));
    for (const char* sub : {"PDF", "win", "tmp", "limite"}) QDir().mkpath(c.ruta(QLatin1String(sub)));
    recordformat::clsProcesadorFicheros formatos;
    // Read from the copied folder, so the copies above have to be made first.
    formatos.booFormatos_Cargar(c.ruta(QStringLiteral("_PRN/F_ENT_DON.TXT")));
    const QString datosRun = c.ruta(QStringLiteral("DATOS.TXT"));
    plat::writeLines(datosRun, datos(formatos, certificados));
    // The settings name the data file by its path. Rewriting that file is therefore enough to
    // change what the next run prints, and the larger run relies on this.
    plat::writeLines(c.ruta(QStringLiteral("PARAMETROS.INI")),
                     {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + datosRun,
                      QStringLiteral("FICHEROERRORES=") + c.ruta(QStringLiteral("ERRORES.TXT")),
                      QStringLiteral("COPIASINTERESADO=1"), QStringLiteral("COPIASADMINISTRACION=0"),
                      QStringLiteral("IMPRESORA=PDF"), QStringLiteral("IDIOMA=C"), QStringLiteral("OZK=S")});

    // The bare program's artwork and the words of its captions, made once.
    const QStringList fondos = bench::artworks(c.dir.path(), QStringLiteral("DEF_IMP_DON.TXT"));
    std::vector<bench::Arte> artes;
    for (const QString& f : fondos) artes.push_back(bench::leerArte(f));
    const auto leyendas = bench::leyendasDe(artes, c.ruta(QStringLiteral("limite")));

    // The program's runs and the bare program's taking turns.
    std::vector<double> tiempos, tiemposLimite;
    // Filled in the first run only and drawn again in the later ones, one entry per document in
    // the order of docs.
    std::vector<std::vector<bench::Hoja>> porDocumento;
    QStringList docs;
    // Without artwork the comparison means nothing: the loop is then skipped and the process ends
    // with the error below.
    bool bien = !artes.empty();
    double pico = 0;
    qint64 bytesLimite = 0;
    for (int r = 0; r < runs && bien; ++r) {
        const bench::Medida m = ejecutar(c);
        bien &= m.bien;
        tiempos.push_back(m.segundos);
        // The highest peak of all the runs, which is the stricter figure to report but the more
        // lenient base for the growth ratio.
        pico = std::max(pico, m.picoMB);
        if (r == 0) {
            docs = documentos(c);
            // Checked in the first run only; later runs are judged by the result that ejecutar()
            // returns.
            bien &= docs.size() == certificados;
            for (const QString& d : docs) {
                porDocumento.push_back(bench::hojasDe(d));
                // A certificate is one page.
                bien &= porDocumento.back().size() == 1;
                bench::separar(porDocumento.back(), leyendas);
            }
        }
        // The clock starts after the documents have been read and separated, so that work does not
        // count against the bare program.
        const auto inicio = std::chrono::steady_clock::now();
        // Starts again at each run, so the total covers one set of documents; three runs of 100
        // would otherwise add up 300.
        bytesLimite = 0;
        for (size_t i = 0; i < porDocumento.size(); ++i) {
            // The same file names are used in every run, so the folder ends up holding the last
            // run's set.
            const qint64 b = bench::imprimirLimite(c.ruta(QStringLiteral("limite/%1.pdf").arg(i)), porDocumento[i], artes);
            bien &= b > 0;
            bytesLimite += b;
        }
        tiemposLimite.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    if (!bien) {
        std::fprintf(stderr, "the certificate run did not produce one document of one page per certificate\n");
        return 1;
    }
    qint64 bytes = 0, mayorDocumento = 0;
    for (const QString& d : docs) {
        // The paths were listed in the first run, but each run rewrites the folder, so these are
        // the sizes of the last run's files.
        const qint64 b = QFileInfo(d).size();
        bytes += b;
        mayorDocumento = std::max(mayorDocumento, b);
    }
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar + QStringLiteral("/limite"));
        for (size_t i = 0; i < size_t(docs.size()); ++i) {
            const QString a = guardar + QLatin1Char('/') + QFileInfo(docs[i]).fileName();
            const QString b = guardar + QStringLiteral("/limite/%1.pdf").arg(i);
            // QFile::copy refuses to overwrite, so copies kept by an earlier use of the folder are
            // removed first.
            QFile::remove(a);
            QFile::remove(b);
            QFile::copy(docs[i], a);
            QFile::copy(c.ruta(QStringLiteral("limite/%1.pdf").arg(i)), b);
        }
    }

    // The same certificates ten times over, once, for the memory they take.
    bench::Medida mMayor;
    if (mayor > 0) {
        // Overwrites the first data file; nothing after this point needs the smaller one.
        plat::writeLines(datosRun, datos(formatos, mayor));
        mMayor = ejecutar(c);
        // ejecutar() has cleared the smaller run's documents, so the count is of the larger run
        // alone.
        if (!mMayor.bien || documentos(c).size() != mayor) {
            std::fprintf(stderr, "the larger certificate run did not produce one document per certificate\n");
            return 1;
        }
    }
    // Sorted so that the middle element is the median. With 3 runs that is index 1; with an even
    // number, such as 4, index 2 is the slower of the two middle ones.
    std::sort(tiempos.begin(), tiempos.end());
    std::sort(tiemposLimite.begin(), tiemposLimite.end());

    const std::string n = std::to_string(certificados);
    bench::report("Certel: " + n + " certificates, a document each", tiempos[tiempos.size() / 2],
                  "bare QPdfWriter drawing the artwork as shapes and text, the same values", tiemposLimite[tiemposLimite.size() / 2],
                  3.0);
    // Judged by the largest document, not the average, so a single oversized one shows. 51200
    // bytes are exactly the 50 KB given here.
    bench::goal("Certel: a certificate document (the largest of " + n + ")", mayorDocumento / 1024.0, "KB", 50);
    if (mayor > 0)
        bench::goal("Certel: peak memory, " + std::to_string(mayor) + " certificates against " + n,
                    pico > 0 ? mMayor.picoMB / pico : 0, "x", 1.2);
    // Both averages divide by at least 1, with the type named so that std::max sees two arguments
    // of the same type. The bare program's bytes are those of its last run.
    bench::note("Certel: " + n + " certificates, " + cifra(bytes / 1024.0 / std::max<qsizetype>(1, docs.size())) +
                " KB a document on average (the bare program " +
                cifra(bytesLimite / 1024.0 / std::max<size_t>(1, porDocumento.size())) + " KB); peak memory " +
                cifra(pico, "%.0f") + " MB" +
                (mayor > 0 ? " (" + cifra(mMayor.picoMB, "%.0f") + " MB at " + std::to_string(mayor) +
                                 " certificates, which took " + cifra(mMayor.segundos, "%.1f") + " s)"
                           : std::string()));
    return 0;
}
