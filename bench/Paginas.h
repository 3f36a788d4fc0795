#pragma once
// What the benchmarks of printed pages share: the bare QPdfWriter program
// they are set against. It draws each page's artwork as shapes (the SVG with
// its text elements taken out, through QSvgRenderer) and real text (each
// text element with drawText), then the words the print run put on the page,
// read back from the run's PDF with poppler, and pictures of the sizes of the
// run's other pictures (the barcode blocks, one bit a pixel as the run's);
// it writes each document as the PDF printer does: to a file of its own,
// forced to the disk, then renamed.
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMultiHash>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/Fonts.h"
#include "platform/TextFile.h"

namespace bench {

constexpr int kResolucion = 1200;     // the PDF printer's dots per inch
constexpr double kMargen = 12;        // points the PDF printer leaves around the sheet
constexpr double kPixelSvg = 0.75;    // points to an SVG pixel (96 to the inch)

// ---- The artwork, read once ----

struct Trozo {
    QString texto;
    QFont fuente;
    QColor color;
};
struct TextoArte {
    QPointF punto;  // in the picture's own units
    int ancla = 0;  // 0 start, 1 middle, 2 end
    std::vector<Trozo> trozos;
};
struct Arte {
    QRectF caja;    // the view box
    QSizeF puntos;  // the picture's size
    std::shared_ptr<QSvgRenderer> formas;
    std::vector<TextoArte> textos;
};

namespace detalle {

using Estilo = std::map<QString, QString>;

// The presentation attributes of an element over those it inherits, the
// style attribute's declarations included.
inline Estilo estiloDe(const QXmlStreamAttributes& a, Estilo e) {
    for (const char* k : {"font-family", "font-size", "font-weight", "font-style", "fill", "letter-spacing"}) {
        const QString clave = QString::fromLatin1(k);
        if (a.hasAttribute(clave)) e[clave] = a.value(clave).toString().trimmed();
    }
    for (const QString& d : a.value(QStringLiteral("style")).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype dos = d.indexOf(QLatin1Char(':'));
        if (dos > 0) e[d.left(dos).trimmed()] = d.mid(dos + 1).trimmed();
    }
    return e;
}

inline double numero(const QString& t, double otro) {
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?[0-9]*\\.?[0-9]+)"));
    const auto m = re.match(t);
    return m.hasMatch() ? m.captured(1).toDouble() : otro;
}

// A font whose em is `tamano` units of a painter scaled to the picture.
inline QFont fuenteDe(const Estilo& e) {
    auto v = [&](const char* k) {
        const auto it = e.find(QString::fromLatin1(k));
        return it == e.end() ? QString() : it->second;
    };
    QString familia = v("font-family").section(QLatin1Char(','), 0, 0).trimmed();
    familia.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    if (familia.isEmpty()) familia = QStringLiteral("Liberation Sans");
    const double tamano = numero(v("font-size"), 16);
    const QString peso = v("font-weight");
    const bool negrita = peso == u"bold" || peso == u"bolder" || numero(peso, 400) >= 600;
    const bool cursiva = v("font-style") == u"italic" || v("font-style") == u"oblique";
    QFont f = plat::makeFont(familia, tamano * 72.0 / kResolucion, negrita, cursiva);
    if (const double espacio = numero(v("letter-spacing"), 0); espacio != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, espacio);
    return f;
}

}  // namespace detalle

// Reads an SVG artwork: its shapes (every element but the texts) for the
// renderer, and its texts with their runs, each in its own font and fill.
// Enough for the installed artwork, whose texts lie at the top level.
inline Arte leerArte(const QString& fichero) {
    Arte arte;
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) return arte;
    const QByteArray svg = f.readAll();
    QXmlStreamReader xml(svg);
    std::vector<detalle::Estilo> pila;
    TextoArte* texto = nullptr;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto a = xml.attributes();
            pila.push_back(detalle::estiloDe(a, pila.empty() ? detalle::Estilo{} : pila.back()));
            if (xml.name() == u"svg" && pila.size() == 1) {
                const QStringList vb = a.value(QStringLiteral("viewBox")).toString().simplified().split(QLatin1Char(' '));
                if (vb.size() == 4) arte.caja = QRectF(vb[0].toDouble(), vb[1].toDouble(), vb[2].toDouble(), vb[3].toDouble());
                arte.puntos = QSizeF(detalle::numero(a.value(QStringLiteral("width")).toString(), arte.caja.width()),
                                     detalle::numero(a.value(QStringLiteral("height")).toString(), arte.caja.height())) *
                              kPixelSvg;
            } else if (xml.name() == u"text") {
                arte.textos.push_back({});
                texto = &arte.textos.back();
                texto->punto = QPointF(detalle::numero(a.value(QStringLiteral("x")).toString(), 0),
                                       detalle::numero(a.value(QStringLiteral("y")).toString(), 0));
                const auto ancla = a.value(QStringLiteral("text-anchor"));
                texto->ancla = ancla == u"middle" ? 1 : ancla == u"end" ? 2 : 0;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"text") texto = nullptr;
            pila.pop_back();
        } else if (token == QXmlStreamReader::Characters && texto && !pila.empty()) {
            QString t = xml.text().toString();
            t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
            const auto& e = pila.back();
            const auto relleno = e.find(QStringLiteral("fill"));
            texto->trozos.push_back({t, detalle::fuenteDe(e),
                                     QColor(relleno == e.end() ? QStringLiteral("#000000") : relleno->second)});
        }
    }
    // Blanks collapse across the runs of a line and go at its ends.
    for (TextoArte& t : arte.textos) {
        bool blanco = true;
        for (Trozo& r : t.trozos) {
            if (blanco && r.texto.startsWith(QLatin1Char(' '))) r.texto.remove(0, 1);
            if (!r.texto.isEmpty()) blanco = r.texto.endsWith(QLatin1Char(' '));
        }
        for (auto r = t.trozos.rbegin(); r != t.trozos.rend(); ++r) {
            while (r->texto.endsWith(QLatin1Char(' '))) r->texto.chop(1);
            if (!r->texto.isEmpty()) break;
        }
        std::erase_if(t.trozos, [](const Trozo& r) { return r.texto.isEmpty(); });
    }
    static const QRegularExpression textos(QStringLiteral("<text\\b.*?</text>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    arte.formas = std::make_shared<QSvgRenderer>(QString::fromUtf8(svg).remove(textos).toUtf8());
    return arte;
}

// Draws the artwork over `destino` (device pixels): its shapes, then each
// text measured over its whole line for its anchor, its runs one after another.
inline void dibujarArte(QPainter& p, const Arte& arte, const QRectF& destino) {
    arte.formas->render(&p, destino);
    if (arte.caja.isEmpty()) return;
    p.save();
    p.translate(destino.topLeft());
    p.scale(destino.width() / arte.caja.width(), destino.height() / arte.caja.height());
    p.translate(-arte.caja.topLeft());
    for (const TextoArte& t : arte.textos) {
        std::vector<double> anchos;
        double total = 0;
        for (const Trozo& r : t.trozos) total += anchos.emplace_back(QFontMetricsF(r.fuente, p.device()).horizontalAdvance(r.texto));
        double x = t.punto.x() - (t.ancla == 1 ? total / 2 : t.ancla == 2 ? total : 0);
        for (size_t i = 0; i < t.trozos.size(); ++i) {
            p.setFont(t.trozos[i].fuente);
            p.setPen(t.trozos[i].color);
            p.drawText(QPointF(x, t.punto.y()), t.trozos[i].texto);
            x += anchos[i];
        }
    }
    p.restore();
}

// The artwork of every page kind of a program folder, in the order its page
// definitions (`definiciones`, a file of its "_PRN") name them.
inline QStringList artworks(const QString& carpeta, const QString& definiciones) {
    QStringList l, lineas;
    plat::readLines(carpeta + QStringLiteral("/_PRN/") + definiciones, &lineas);
    for (const QString& linea : lineas) {
        const QStringList c = linea.split(QLatin1Char('@'));
        if (c.size() > 3 && c[0] == u"P") l << carpeta + QStringLiteral("/_WMF/") + c[3].trimmed();
    }
    return l;
}

// ---- The pages of a print run, read back ----

struct Palabra {
    QString texto;
    QRectF caja;  // points from the sheet's top left
    int linea = 0;
};
// A text the run drew, as the bare program draws it again: the words of a
// line that lie one blank apart.
struct Trazo {
    QString texto;
    QRectF caja;
};
struct Hoja {
    QSizeF tamano;   // points
    int fondo = -1;  // which artwork; -1 while unknown
    std::vector<Palabra> palabras;
    std::vector<Trazo> trazos;   // the run's own texts, the artwork's captions left out
    std::vector<QSize> dibujos;  // the other pictures of the page (the barcodes), by their size
};

// What a poppler tool prints. The output of a tool that did not end well
// may be cut short, and the bare program would then draw less than the run
// did: such a tool is run again, and the benchmark stops when it never ends
// well.
inline QString herramienta(const QString& programa, const QStringList& argumentos) {
    for (int intento = 0; intento < 3; ++intento) {
        QProcess p;
        p.start(programa, argumentos);
        p.waitForFinished(-1);
        const QByteArray salida = p.readAllStandardOutput();
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return QString::fromUtf8(salida);
    }
    std::fprintf(stderr, "%s %s did not end well\n", qPrintable(programa), qPrintable(argumentos.join(u' ')));
    std::exit(1);
}

// The words of every page with their boxes and lines, as poppler reads them.
inline std::vector<Hoja> hojasDe(const QString& pdf) {
    std::vector<Hoja> hojas;
    const QString xml =
        herramienta(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    static const QRegularExpression marca(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|(<line )|"
                       "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int linea = 0;
    for (auto it = marca.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            hojas.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), -1, {}, {}, {}});
        } else if (!m.captured(3).isEmpty()) {
            ++linea;
        } else if (!hojas.empty()) {
            const QPointF a(m.captured(4).toDouble(), m.captured(5).toDouble());
            const QPointF b(m.captured(6).toDouble(), m.captured(7).toDouble());
            QString t = m.captured(8);
            t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            hojas.back().palabras.push_back({t, QRectF(a, b), linea});
        }
    }
    return hojas;
}

// The same word at (nearly) the same place.
inline bool mismaPalabra(const Palabra& a, const Palabra& b) {
    return a.texto == b.texto && std::abs(a.caja.left() - b.caja.left()) < 6 &&
           std::abs(a.caja.top() - b.caja.top()) < 6;
}

// The words of each artwork's captions, from a page of the artwork alone
// drawn as the bare program draws it.
inline std::vector<std::vector<Palabra>> leyendasDe(const std::vector<Arte>& artes, const QString& carpeta);

// Tells each page's artwork by the captions it shows (a page whose artwork
// is text), takes those captions out of its words and joins the rest into
// the texts the run drew.
inline void separar(std::vector<Hoja>& hojas, const std::vector<std::vector<Palabra>>& leyendas) {
    for (Hoja& h : hojas) {
        // The page's words by their text, so that a caption is looked for
        // among the few words that read the same.
        QMultiHash<QString, size_t> porTexto;
        for (size_t i = 0; i < h.palabras.size(); ++i) porTexto.insert(h.palabras[i].texto, i);
        std::vector<bool> hallada(h.palabras.size());
        const auto buscar = [&](const std::vector<Palabra>& leyenda, bool marcar) {
            int halladas = 0;
            for (const Palabra& l : leyenda)
                for (auto it = porTexto.constFind(l.texto); it != porTexto.cend() && it.key() == l.texto; ++it)
                    if (mismaPalabra(h.palabras[*it], l)) {
                        if (marcar) hallada[*it] = true;
                        ++halladas;
                        break;
                    }
            return halladas;
        };
        double mejor = 0;
        for (size_t k = 0; k < leyendas.size(); ++k) {
            if (leyendas[k].empty()) continue;
            const double parte = double(buscar(leyendas[k], false)) / double(leyendas[k].size());
            if (parte > 0.5 && parte > mejor) mejor = parte, h.fondo = int(k);
        }
        if (h.fondo >= 0) {
            buscar(leyendas[h.fondo], true);
            std::vector<Palabra> propias;
            for (size_t i = 0; i < h.palabras.size(); ++i)
                if (!hallada[i]) propias.push_back(std::move(h.palabras[i]));
            h.palabras = std::move(propias);
        }
        h.trazos.clear();
        for (size_t i = 0; i < h.palabras.size(); ++i) {
            const Palabra& p = h.palabras[i];
            const bool sigue = i > 0 && !h.trazos.empty() && h.palabras[i - 1].linea == p.linea &&
                               p.caja.left() - h.palabras[i - 1].caja.right() < p.caja.height() * 0.8;
            if (sigue) {
                h.trazos.back().texto += QLatin1Char(' ') + p.texto;
                h.trazos.back().caja |= p.caja;
            } else {
                h.trazos.push_back({p.texto, p.caja});
            }
        }
    }
}

// A black and white picture of barcode-like modules, a new one each time,
// one bit a pixel (black, then white, in its table) as the run's barcode
// blocks reach the page, its bits set a row at a time.
inline QImage barras(const QSize& tamano) {
    static quint32 semilla = 1;
    QImage img(tamano, QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < img.height(); ++y) {
        if (y % 3 == 0) semilla = semilla * 1103515245u + 12345u;
        quint32 fila = semilla;
        uchar* linea = img.scanLine(y);
        std::fill(linea, linea + img.bytesPerLine(), uchar(0));
        for (int x = 0; x < img.width(); ++x) {
            if (x % 2 == 0) fila = fila * 1664525u + 1013904223u;
            if (!(fila >> 31)) linea[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return img;
}

// One document of the bare program, its bytes on the disk when it answers.
inline qint64 imprimirLimite(const QString& salida, const std::vector<Hoja>& hojas, const std::vector<Arte>& artes) {
    const QString temporal = salida + QStringLiteral(".part");
    QFile fichero(temporal);
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    {
        QPdfWriter w(&fichero);
        w.setResolution(kResolucion);
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter p;
        p.begin(&w);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::LosslessImageRendering);
        const double escala = double(kResolucion) / 72.0;
        const QFont base = plat::makeFont(QStringLiteral("Courier New"), 10);
        for (size_t i = 0; i < hojas.size(); ++i) {
            if (i > 0) w.newPage();
            const Hoja& h = hojas[i];
            const Arte& arte = artes[std::clamp(h.fondo, 0, int(artes.size()) - 1)];
            dibujarArte(p, arte, QRectF(QPointF(kMargen, kMargen) * escala, arte.puntos * escala));
            for (size_t b = 0; b < h.dibujos.size(); ++b) {
                const QImage img = barras(h.dibujos[b]);
                // At 96 to the inch, as the run's pictures are.
                p.drawImage(QRectF(QPointF(36, 200 + 150 * double(b)) * escala, QSizeF(img.size()) * 0.75 * escala),
                            img);
            }
            p.setPen(Qt::black);
            for (const Trazo& t : h.trazos) {
                QFont f = base;
                f.setPointSizeF(std::max(4.0, t.caja.height() * 0.8));
                p.setFont(f);
                p.drawText(QPointF(t.caja.left(), t.caja.bottom() - t.caja.height() * 0.2) * escala, t.texto);
            }
        }
        p.end();
    }
    if (!fichero.flush() || ::fsync(fichero.handle()) != 0) return 0;
    fichero.close();
    QFile::remove(salida);
    if (!QFile::rename(temporal, salida)) return 0;
    return QFileInfo(salida).size();
}

inline std::vector<std::vector<Palabra>> leyendasDe(const std::vector<Arte>& artes, const QString& carpeta) {
    std::vector<std::vector<Palabra>> l;
    for (size_t k = 0; k < artes.size(); ++k) {
        Hoja sola;
        sola.fondo = int(k);
        const QString f = carpeta + QStringLiteral("/leyendas-%1.pdf").arg(k);
        imprimirLimite(f, {sola}, artes);
        const std::vector<Hoja> leidas = hojasDe(f);
        l.push_back(leidas.empty() ? std::vector<Palabra>{} : leidas.front().palabras);
        QFile::remove(f);
    }
    return l;
}

}  // namespace bench
