// The declaration print program printing one copy of 100 declarations of
// 100 donors each to the PDF printer, against a bare QPdfWriter program that
// draws the same pages: each form's artwork as one image made once, the
// words of every page where the run put them, and pictures of the sizes of
// the run's barcodes.
//
// Arguments (all optional): declarations, donors per declaration, runs, and a
// folder to keep the run's documents in.
#include <sys/resource.h>

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>
#include <vector>

#include "Bench.h"
#include "Tirsel.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

namespace {

using bench::Campos;
using bench::copiarCarpeta;
using bench::Generador;
using bench::nifValido;

const QString kStage = QString::fromUtf8(TESSAL_STAGE_DIR) + QStringLiteral("/MODIMP");
constexpr int kArtworkDpi = 300;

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

bool ejecutar(const QString& carpeta, const QString& parametros) {
    return bench::ejecutarTirsel(kStage + QStringLiteral("/Tirsel"), carpeta, parametros);
}

QString herramienta(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// ---- What the bare program draws ----

struct Palabra {
    QString texto;
    QRectF caja;  // points from the sheet's top left
};
struct Hoja {
    QSizeF tamano;  // points
    int fondo = 0;  // which artwork
    std::vector<Palabra> palabras;
    std::vector<QSize> dibujos;  // the other pictures of the page (the barcodes), by their size
};

// The words of every page, with their boxes, as poppler reads them.
std::vector<Hoja> hojasDe(const QString& pdf) {
    std::vector<Hoja> hojas;
    const QString xml = herramienta(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression marca(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                       "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = marca.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            hojas.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), 0, {}, {}});
        } else if (!hojas.empty()) {
            const QPointF a(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF b(m.captured(5).toDouble(), m.captured(6).toDouble());
            QString t = m.captured(7);
            t.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            hojas.back().palabras.push_back({t, QRectF(a, b)});
        }
    }
    return hojas;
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

// Which artwork each page shows: the page-sized image it draws, told apart
// by its object and matched to the artwork it looks like. A document drawn
// without such images shows the first artwork on every page.
void fondosDe(const QString& pdf, std::vector<Hoja>& hojas, const QStringList& fondos, const QString& trabajo) {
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

// The artwork of every page kind, in the order the page definitions name them.
QStringList artworks(const QString& carpeta) {
    QStringList l, lineas;
    plat::readLines(carpeta + QStringLiteral("/_PRN/DEF_IMP.TXT"), &lineas);
    for (const QString& linea : lineas) {
        const QStringList c = linea.split(QLatin1Char('@'));
        if (c.size() > 3 && c[0] == u"P") l << carpeta + QStringLiteral("/_WMF/") + c[3].trimmed();
    }
    return l;
}

// A black and white picture of barcode-like modules, a new one each time.
QImage barras(const QSize& tamano) {
    static quint32 semilla = 1;
    QImage img(tamano, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        if (y % 3 == 0) semilla = semilla * 1103515245u + 12345u;
        quint32 fila = semilla;
        for (int x = 0; x < img.width(); ++x) {
            if (x % 2 == 0) fila = fila * 1664525u + 1013904223u;
            img.setPixel(x, y, (fila >> 31) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return img;
}

// The artwork rendered once, as an image of a sheet.
QImage artwork(const QString& svgFile, const QSizeF& points) {
    QSvgRenderer svg(svgFile);
    QImage img((points / 72.0 * kArtworkDpi).toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter ip(&img);
    ip.setRenderHint(QPainter::Antialiasing);
    svg.render(&ip);
    ip.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// One document: each artwork its pages show rendered once, then every
// page's image and words.
void imprimirLimite(const QString& salida, const std::vector<Hoja>& hojas, const QStringList& fondos) {
    QPdfWriter w(salida);
    w.setResolution(1200);
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setPageSize(QPageSize(QPageSize::A4));
    QMap<int, QImage> imagenes;
    QPainter p;
    p.begin(&w);
    p.setRenderHint(QPainter::LosslessImageRendering);
    const double escala = 1200.0 / 72.0;
    const QFont base = plat::makeFont(QStringLiteral("Courier New"), 10);
    for (size_t i = 0; i < hojas.size(); ++i) {
        if (i > 0) w.newPage();
        const Hoja& h = hojas[i];
        const int k = std::min<int>(h.fondo, int(fondos.size()) - 1);
        if (!imagenes.contains(k)) imagenes.insert(k, artwork(fondos[k], h.tamano));
        p.drawImage(QRectF(QPointF(0, 0), h.tamano * escala), imagenes[k]);
        for (size_t b = 0; b < h.dibujos.size(); ++b) {
            const QImage img = barras(h.dibujos[b]);
            // At 96 to the inch, as the run's pictures are.
            p.drawImage(QRectF(QPointF(36, 200 + 150 * double(b)) * escala, QSizeF(img.size()) * 0.75 * escala), img);
        }
        for (const Palabra& pal : h.palabras) {
            QFont f = base;
            f.setPointSizeF(std::max(4.0, pal.caja.height() * 0.8));
            p.setFont(f);
            p.drawText(QPointF(pal.caja.left(), pal.caja.bottom() - pal.caja.height() * 0.2) * escala, pal.texto);
        }
    }
    p.end();
}

// Peak memory of the largest child, and the processor time of all of them.
double peakChildMegabytes() {
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_maxrss / 1024.0;
}
double childCpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    plat::setMessageService(std::make_unique<plat::LoggingMessageService>());
    const int declaraciones = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int porDeclaracion = argc > 2 ? std::max(1, atoi(argv[2])) : 100;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    const QString guardar = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();

    QTemporaryDir dir;
    const QString carpeta = dir.path();
    copiarCarpeta(kStage + QStringLiteral("/_PRN"), carpeta + QStringLiteral("/_PRN"));
    copiarCarpeta(kStage + QStringLiteral("/_WMF"), carpeta + QStringLiteral("/_WMF"));
    for (const char* sub : {"A", "PDF", "win", "limite"})
        QDir().mkpath(carpeta + QLatin1Char('/') + QLatin1String(sub));
    Generador g(carpeta + QStringLiteral("/_PRN/F_ENT.TXT"));
    const QString datosRun = carpeta + QStringLiteral("/DATOS.TXT");
    plat::writeLines(datosRun, datos(g, declaraciones, porDeclaracion));
    const QString parametros = carpeta + QStringLiteral("/PARAMETROS.INI");
    plat::writeLines(parametros,
                     {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + datosRun,
                      QStringLiteral("FICHEROERRORES=") + carpeta + QStringLiteral("/ERRORES.TXT"),
                      QStringLiteral("FICHEROINTERNET="), QStringLiteral("COPIASINTERESADO=0"),
                      QStringLiteral("COPIASADMINISTRACION=1"), QStringLiteral("IMPRESORA=PDF"),
                      QStringLiteral("IDIOMA=C"), QStringLiteral("OZK=S"),
                      QStringLiteral("UNIDAD=") + carpeta + QStringLiteral("/A")});

    const QDir pdf(carpeta + QStringLiteral("/PDF"));
    bool bien = true;
    const double tRun = bench::medianSeconds(runs, [&] {
        QDir(pdf.path()).removeRecursively();
        QDir(carpeta + QStringLiteral("/A")).removeRecursively();
        QDir().mkpath(pdf.path());
        QDir().mkpath(carpeta + QStringLiteral("/A"));
        bien &= ejecutar(carpeta, parametros);
    });
    const double memoria = peakChildMegabytes();
    const double cpu = childCpuSeconds() / runs;
    const QStringList documentos = pdf.entryList({QStringLiteral("Documento_*.pdf")}, QDir::Files, QDir::Name);
    if (!bien || documentos.isEmpty()) {
        std::fprintf(stderr, "the print run did not produce its documents\n");
        return 1;
    }

    const QStringList fondos = artworks(carpeta);
    qint64 bytes = 0;
    std::vector<std::vector<Hoja>> porDocumento;
    int paginas = 0;
    for (const QString& d : documentos) {
        bytes += QFileInfo(pdf.filePath(d)).size();
        porDocumento.push_back(hojasDe(pdf.filePath(d)));
        fondosDe(pdf.filePath(d), porDocumento.back(), fondos, carpeta + QStringLiteral("/limite"));
        paginas += int(porDocumento.back().size());
        if (!guardar.isEmpty()) {
            QDir().mkpath(guardar);
            QFile::remove(guardar + QLatin1Char('/') + d);
            QFile::copy(pdf.filePath(d), guardar + QLatin1Char('/') + d);
        }
    }
    qint64 bytesLimite = 0;
    const double tLimite = bench::medianSeconds(runs, [&] {
        bytesLimite = 0;
        for (size_t i = 0; i < porDocumento.size(); ++i) {
            const QString f = carpeta + QStringLiteral("/limite/%1.pdf").arg(i);
            imprimirLimite(f, porDocumento[i], fondos);
            bytesLimite += QFileInfo(f).size();
        }
    });

    const std::string titulo = "Printed copies: " + std::to_string(declaraciones * porDeclaracion) + " donors in " +
                               std::to_string(declaraciones) + " declarations, one copy";
    bench::report(titulo, tRun, "bare QPdfWriter drawing each artwork once and the same words", tLimite, 3.0);
    const double kbPagina = paginas ? bytes / 1024.0 / paginas : 0;
    char linea[512];
    std::snprintf(linea, sizeof linea,
                  "printed copies: %d pages in %d documents, %.1f KB a page (goal under 50 KB; the bare program "
                  "%.1f KB a page, with barcode pictures of the same sizes); the print program used %.2f s of processor "
                  "a run and %.0f MB of memory at most",
                  paginas, int(documentos.size()), kbPagina, paginas ? bytesLimite / 1024.0 / paginas : 0.0, cpu,
                  memoria);
    bench::note(linea);
    return 0;
}
