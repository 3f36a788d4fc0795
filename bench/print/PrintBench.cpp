// The declaration print program printing one copy of 1,000 declarations of
// 100 donors each to the PDF printer, against a bare QPdfWriter program that
// draws the same pages: each page's artwork as shapes and real text, the
// words of every page where the run put them, and one-bit pictures of the
// sizes of the run's barcodes, each document forced to the disk as the
// printer does.
// Beside it: the size of a printed page and of the filing receipt sheet an
// internet run prints, and how much the program's peak memory grows with
// each declaration past a run of a tenth of them: a run keeps only a few
// hundred bytes a declaration in memory, whatever it prints. Last, one run
// of each beside busy loops, and how often the run stopped to wait.
//
// Arguments (all optional): declarations, donors per declaration, runs, and a
// folder to keep the run's documents and the bare program's in.
// TESSAL_BENCH_TIRSEL names another build of the program to measure.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "Bench.h"
#include "Paginas.h"
#include "Tirsel.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

namespace {

using bench::copiarCarpeta;
using bench::Generador;
using bench::Hoja;
using bench::herramienta;
using bench::nifValido;

const QString kStage = QString::fromUtf8(TESSAL_STAGE_DIR) + QStringLiteral("/MODIMP");
// An internet filing holds at most this many declarations.
constexpr int kDeclaracionesRed = 25;

// A distinct name for each donor number below 10,000.
QString nombreDonante(int n) {
    static const char* const apellidos[] = {"ARANA",  "BERRIO",   "CALVO",  "DORRONSORO", "ELORZA",
                                            "FUENTES", "GARMENDIA", "HERRERO", "IRIONDO",   "JAUREGI",
                                            "LARRAÑAGA", "MENDIZABAL", "NAVARRO", "OLANO",  "PEÑA",
                                            "QUINTANA", "RUIZ",    "SAGASTI", "TELLERIA", "URIARTE"};
    static const char* const nombres[] = {"ANA",   "BEÑAT",  "CARMEN", "DAVID", "EDURNE", "FERMIN", "GOIZANE",
                                          "HUGO",  "IRATI",  "JULEN",  "KARMELE", "LUIS", "MAIALEN", "NEREA",
                                          "OIER",  "PILAR",  "RAMON",  "SARA",  "TOMAS", "UNAI", "VERONICA",
                                          "XABIER", "YOLANDA", "ZIGOR", "ASIER"};
    return QString::fromUtf8(apellidos[n % 20]) + QLatin1Char(' ') + QString::fromUtf8(apellidos[(n / 20) % 20]) +
           QLatin1Char(' ') + QString::fromUtf8(nombres[(n / 400) % 25]);
}

// A presenter and `declaraciones` declarations of `porDeclaracion` distinct donors.
QStringList datos(Generador& g, int declaraciones, int porDeclaracion) {
    const QString nifPre = nifValido(QStringLiteral("B2000000"));
    QStringList l = lineasPresentador(g, nifPre, QStringLiteral("ZURALDE"), declaraciones, declaraciones * porDeclaracion);
    for (int d = 0; d < declaraciones; ++d) {
        const QString nif = nifValido(QStringLiteral("G2%1").arg(d, 6, 10, QLatin1Char('0')));
        l << lineaDeclarante(g, nif, QStringLiteral("ZURALDE"));
        QStringList donantes;
        qint64 total = 0;
        for (int i = 0; i < porDeclaracion; ++i) {
            const int n = d * porDeclaracion + i;
            const qint64 centimos = 1000 + (n % 997) * 25;
            total += centimos;
            donantes << g.linea("2", {{"EJERCICIO", QStringLiteral("2004")},
                                      {"NIF_DEC", nif},
                                      {"NIF_DON", nifValido(QStringLiteral("1%1").arg(n, 7, 10, QLatin1Char('0')))},
                                      {"NOMBRE", nombreDonante(n)},
                                      {"COD_PRO", QStringLiteral("53")},
                                      {"CLAVE", QStringLiteral("A")},
                                      {"PORCENTAJE", QStringLiteral("2500")},
                                      {"DON_DIN", QString::number(centimos)},
                                      {"NATURALEZA", QStringLiteral("F")}});
        }
        l << g.linea("8", {{"EJERCICIO", QStringLiteral("2004")},
                           {"NIF_DEC_8", nif},
                           {"REF_8", QStringLiteral("DEC%1").arg(d, 6, 10, QLatin1Char('0'))},
                           {"NOMBRE_DEC_8", QStringLiteral("ASOCIACION AMIGOS DEL MONTE")},
                           {"TOT_DON", QString::number(porDeclaracion)},
                           {"IMP_DON_DIN", QString::number(total)},
                           {"FIRMA_LOC_8", QStringLiteral("ZURALDE")},
                           {"FIRMA_DIA_8", QStringLiteral("15")},
                           {"FIRMA_MES_8", QStringLiteral("ENERO")},
                           {"FIRMA_ANO_8", QStringLiteral("2005")}});
        l << donantes;
    }
    return l;
}

// A small grey picture of an image, to tell artworks apart.
QImage miniatura(const QImage& img) {
    return img.convertToFormat(QImage::Format_Grayscale8).scaled(60, 85, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int diferencia(const QImage& a, const QImage& b) {
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) d += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return d;
}

// The pictures of every page other than its artwork (the barcodes, by their
// size), and the artwork of a page whose captions did not tell it: a
// page-sized image, told apart by its object and matched to the artwork it
// looks like.
void imagenesDe(const QString& pdf, std::vector<Hoja>& hojas, const QStringList& fondos, const QString& trabajo) {
    std::vector<QImage> muestras;
    for (const QString& f : fondos) {
        QSvgRenderer svg(f);
        QImage img(QSize(60, 85), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter ip(&img);
        svg.render(&ip);
        ip.end();
        muestras.push_back(miniatura(img));
    }
    const QStringList lineas =
        herramienta(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    QMap<int, int> porObjeto;
    for (const QString& l : lineas) {
        const QStringList c = l.simplified().split(QLatin1Char(' '));
        if (c.size() < 12 || c[2] != u"image") continue;
        const int pagina = c[0].toInt(), objeto = c[10].toInt();
        if (pagina < 1 || pagina > int(hojas.size())) continue;
        if (c[3].toInt() < 1000) {
            hojas[pagina - 1].dibujos.push_back(QSize(c[3].toInt(), c[4].toInt()));
            continue;
        }
        if (hojas[pagina - 1].fondo >= 0) continue;
        if (!porObjeto.contains(objeto)) {
            const QString prefijo = trabajo + QStringLiteral("/fondo");
            herramienta(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), c[0],
                                                      QStringLiteral("-l"), c[0], pdf, prefijo});
            int mejor = 0, menor = -1;
            for (const QFileInfo& f : QDir(trabajo).entryInfoList({QStringLiteral("fondo-*.png")}, QDir::Files)) {
                const QImage img(f.filePath());
                QFile::remove(f.filePath());
                if (img.width() < 1000) continue;
                const QImage m = miniatura(img);
                for (size_t k = 0; k < muestras.size(); ++k) {
                    const int d = diferencia(m, muestras[k]);
                    if (menor < 0 || d < menor) menor = d, mejor = int(k);
                }
            }
            porObjeto.insert(objeto, mejor);
        }
        hojas[pagina - 1].fondo = porObjeto.value(objeto);
    }
}

double cpuHijos() {
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Carpeta {
    QTemporaryDir dir;
    QString ruta(const QString& nombre) const { return dir.path() + QLatin1Char('/') + nombre; }
};

// A parameter file of the folder: paper copies, or (with `internet`) the
// internet file and its receipt sheet.
QString parametros(const Carpeta& c, const QString& datos, const QString& internet) {
    const QString f = c.ruta(QStringLiteral("PARAMETROS.INI"));
    plat::writeLines(f, {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + datos,
                         QStringLiteral("FICHEROERRORES=") + c.ruta(QStringLiteral("ERRORES.TXT")),
                         QStringLiteral("FICHEROINTERNET=") + internet, QStringLiteral("COPIASINTERESADO=0"),
                         QStringLiteral("COPIASADMINISTRACION=") + QLatin1Char(internet.isEmpty() ? '1' : '0'),
                         QStringLiteral("IMPRESORA=PDF"), QStringLiteral("IDIOMA=C"), QStringLiteral("OZK=S"),
                         QStringLiteral("UNIDAD=") + c.ruta(QStringLiteral("A"))});
    return f;
}

// One run of the program over the folder's parameter file, its outputs
// cleared first; the processor time of the run is added to `cpu`.
bench::Medida ejecutar(const Carpeta& c, double* cpu = nullptr) {
    for (const char* sub : {"PDF", "A"}) {
        QDir(c.ruta(QLatin1String(sub))).removeRecursively();
        QDir().mkpath(c.ruta(QLatin1String(sub)));
    }
    const double antes = cpuHijos();
    const QString tirsel = qEnvironmentVariable("TESSAL_BENCH_TIRSEL", kStage + QStringLiteral("/Tirsel"));
    const bench::Medida m = bench::medirPrograma(tirsel,
                                                 {c.ruta(QStringLiteral("PARAMETROS.INI"))},
                                                 bench::entornoTirsel(c.dir.path()));
    if (cpu) *cpu += cpuHijos() - antes;
    return m;
}

QStringList documentos(const Carpeta& c) {
    QStringList l;
    const QDir pdf(c.ruta(QStringLiteral("PDF")));
    for (const QString& d : pdf.entryList({QStringLiteral("Documento_*.pdf")}, QDir::Files, QDir::Name))
        l << pdf.filePath(d);
    return l;
}

// Pages and bytes of the documents of the last run.
std::pair<int, qint64> paginasYBytes(const QStringList& docs) {
    int paginas = 0;
    qint64 bytes = 0;
    for (const QString& d : docs) {
        bytes += QFileInfo(d).size();
        paginas += herramienta(QStringLiteral("pdfinfo"), {d})
                       .section(QStringLiteral("Pages:"), 1, 1)
                       .section(QLatin1Char('\n'), 0, 0)
                       .trimmed()
                       .toInt();
    }
    return {paginas, bytes};
}

// Busy loops on as many processors, the neighbour a shared machine has,
// ended with this object.
class Vecinos {
  public:
    explicit Vecinos(int n) {
        char sh[] = "/bin/sh", c[] = "-c", bucle[] = "while :; do :; done";
        char* argv[] = {sh, c, bucle, nullptr};
        for (int i = 0; i < n; ++i) {
            pid_t pid = 0;
            if (posix_spawn(&pid, sh, nullptr, nullptr, argv, environ) == 0) m_pids.push_back(pid);
        }
    }
    ~Vecinos() {
        for (pid_t pid : m_pids) ::kill(pid, SIGKILL);
        for (pid_t pid : m_pids) ::waitpid(pid, nullptr, 0);
    }
    int cuantos() const { return int(m_pids.size()); }

  private:
    std::vector<pid_t> m_pids;
};

std::string cifra(double v, const char* formato = "%.1f") {
    char b[64];
    std::snprintf(b, sizeof b, formato, v);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    plat::setMessageService(std::make_unique<plat::LoggingMessageService>());
    // A presenter files two declarations or more.
    const int declaraciones = argc > 1 ? std::max(2, atoi(argv[1])) : 1000;
    const int porDeclaracion = argc > 2 ? std::max(1, atoi(argv[2])) : 100;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    const QString guardar = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();

    Carpeta c;
    copiarCarpeta(kStage + QStringLiteral("/_PRN"), c.ruta(QStringLiteral("_PRN")));
    copiarCarpeta(kStage + QStringLiteral("/_WMF"), c.ruta(QStringLiteral("_WMF")));
    for (const char* sub : {"A", "PDF", "win", "limite"}) QDir().mkpath(c.ruta(QLatin1String(sub)));
    Generador g(c.ruta(QStringLiteral("_PRN/F_ENT.TXT")));
    const QString datosRun = c.ruta(QStringLiteral("DATOS.TXT"));

    // The bare program's artwork and the words of its captions, made once.
    const QStringList fondos = bench::artworks(c.dir.path(), QStringLiteral("DEF_IMP.TXT"));
    std::vector<bench::Arte> artes;
    for (const QString& f : fondos) artes.push_back(bench::leerArte(f));
    const auto leyendas = bench::leyendasDe(artes, c.ruta(QStringLiteral("limite")));

    // The smaller run first, for the memory it takes: its highest peak of
    // as many runs as the larger one's.
    const int menos = std::max(2, declaraciones / 10);
    plat::writeLines(datosRun, datos(g, menos, porDeclaracion));
    parametros(c, datosRun, QString());
    bench::Medida mMenos;
    mMenos.bien = true;
    for (int r = 0; r < runs; ++r) {
        const bench::Medida m = ejecutar(c);
        mMenos.bien &= m.bien;
        mMenos.picoMB = std::max(mMenos.picoMB, m.picoMB);
    }
    const auto [paginasMenos, bytesMenos] = paginasYBytes(documentos(c));

    // The receipt sheet of an internet filing.
    plat::writeLines(datosRun, datos(g, std::min(kDeclaracionesRed, declaraciones), porDeclaracion));
    parametros(c, datosRun, c.ruta(QStringLiteral("PRESENTACION.182")));
    const bench::Medida mRed = ejecutar(c);
    const QStringList hojaRed = documentos(c);
    qint64 bytesRecibo = 0;
    for (const QString& d : hojaRed) bytesRecibo = std::max(bytesRecibo, QFileInfo(d).size());
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar + QStringLiteral("/internet"));
        for (const QString& d : hojaRed) {
            const QString a = guardar + QStringLiteral("/internet/") + QFileInfo(d).fileName();
            QFile::remove(a);
            QFile::copy(d, a);
        }
    }

    // The paper copies, the program's runs and the bare program's taking turns.
    plat::writeLines(datosRun, datos(g, declaraciones, porDeclaracion));
    parametros(c, datosRun, QString());
    std::vector<double> tiempos, tiemposLimite;
    std::vector<std::vector<Hoja>> porDocumento;
    QStringList docs;
    bool bien = mMenos.bien && mRed.bien && !hojaRed.isEmpty();
    double cpu = 0, pico = 0;
    long esperas = 0;
    qint64 bytesLimite = 0;
    for (int r = 0; r < runs && bien; ++r) {
        const bench::Medida m = ejecutar(c, &cpu);
        bien &= m.bien;
        tiempos.push_back(m.segundos);
        pico = std::max(pico, m.picoMB);
        esperas = m.esperas;
        if (r == 0) {
            docs = documentos(c);
            if (docs.isEmpty()) bien = false;
            for (const QString& d : docs) {
                porDocumento.push_back(bench::hojasDe(d));
                bench::separar(porDocumento.back(), leyendas);
                imagenesDe(d, porDocumento.back(), fondos, c.ruta(QStringLiteral("limite")));
                if (!guardar.isEmpty()) {
                    const QString a = guardar + QLatin1Char('/') + QFileInfo(d).fileName();
                    QFile::remove(a);
                    QFile::copy(d, a);
                }
            }
        }
        const auto inicio = std::chrono::steady_clock::now();
        bytesLimite = 0;
        for (size_t i = 0; i < porDocumento.size(); ++i) {
            const qint64 b = bench::imprimirLimite(c.ruta(QStringLiteral("limite/%1.pdf").arg(i)), porDocumento[i], artes);
            bien &= b > 0;
            bytesLimite += b;
        }
        tiemposLimite.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    // One more turn of each beside busy neighbours: a run that waits for
    // the disk gets the processor back only after them.
    double vecinoRun = 0, vecinoLimite = 0;
    int vecinos = 0;
    if (bien) {
        const Vecinos v(4);
        vecinos = v.cuantos();
        const bench::Medida m = ejecutar(c);
        bien &= m.bien;
        vecinoRun = m.segundos;
        const auto inicio = std::chrono::steady_clock::now();
        for (size_t i = 0; i < porDocumento.size(); ++i)
            bien &= bench::imprimirLimite(c.ruta(QStringLiteral("limite/%1.pdf").arg(i)), porDocumento[i], artes) > 0;
        vecinoLimite = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
    if (!bien) {
        std::fprintf(stderr, "the print run did not produce its documents\n");
        return 1;
    }
    if (!guardar.isEmpty()) {
        QDir().mkpath(guardar + QStringLiteral("/limite"));
        for (size_t i = 0; i < porDocumento.size(); ++i) {
            const QString a = guardar + QStringLiteral("/limite/%1.pdf").arg(i);
            QFile::remove(a);
            QFile::copy(c.ruta(QStringLiteral("limite/%1.pdf").arg(i)), a);
        }
    }
    const auto [paginas, bytes] = paginasYBytes(docs);
    size_t paginasLimite = 0;
    for (const auto& hojas : porDocumento) paginasLimite += hojas.size();
    if (paginasLimite != size_t(paginas)) {
        std::fprintf(stderr, "the bare program drew %zu pages, the print run %d\n", paginasLimite, paginas);
        return 1;
    }
    std::sort(tiempos.begin(), tiempos.end());
    std::sort(tiemposLimite.begin(), tiemposLimite.end());

    const std::string n = std::to_string(declaraciones);
    bench::report("Printed copies: " + std::to_string(declaraciones * porDeclaracion) + " donors in " + n +
                      " declarations, one copy",
                  tiempos[tiempos.size() / 2], "bare QPdfWriter drawing the artwork as shapes and text, the same words",
                  tiemposLimite[tiemposLimite.size() / 2], 3.0);
    const double kbPagina = paginas ? bytes / 1024.0 / paginas : 0;
    bench::goal("Printed copies: a page, " + n + " declarations", kbPagina, "KB", 10);
    bench::goal("Tirsel's filing receipt sheet", bytesRecibo / 1024.0, "KB", 50);
    // What a declaration keeps while the run reads the others and prints:
    // its record objects, the stretches of its lines and of what it put
    // aside on disk, its donor totals, its reference and its declarant's
    // number (about 400 bytes), with the heap's own rounding.
    bench::goal("Printed copies: peak memory a declaration, " + n + " declarations against " + std::to_string(menos),
                (pico - mMenos.picoMB) * 1024.0 / double(declaraciones - menos), "KB", 1.0);
    bench::note("printed copies: " + std::to_string(paginas) + " pages in " + std::to_string(docs.size()) +
                " documents, " + cifra(kbPagina) + " KB a page (" + cifra(paginasMenos ? bytesMenos / 1024.0 / paginasMenos : 0) +
                " KB at " + std::to_string(menos) + " declarations; the bare program " +
                cifra(paginas ? bytesLimite / 1024.0 / paginas : 0) +
                " KB, with barcode pictures of the same sizes); the print program used " +
                cifra(cpu / double(runs), "%.2f") + " s of processor a run and " + cifra(pico) +
                " MB of memory at most (" + cifra(mMenos.picoMB) + " MB at " + std::to_string(menos) +
                " declarations); the receipt sheet of " + std::to_string(std::min(kDeclaracionesRed, declaraciones)) +
                " declarations " + cifra(bytesRecibo / 1024.0) + " KB in " + std::to_string(hojaRed.size()) +
                " document(s)");
    bench::note("printed copies beside " + std::to_string(vecinos) + " busy loops: " + cifra(vecinoRun, "%.2f") +
                " s against the bare program's " + cifra(vecinoLimite, "%.2f") + " s (" +
                cifra(vecinoLimite > 0 ? vecinoRun / vecinoLimite : 0, "%.2f") + "x); the run gave the processor up " +
                std::to_string(esperas) + " times to wait, " +
                cifra(double(esperas) / double(declaraciones), "%.2f") + " a declaration");
    return 0;
}
