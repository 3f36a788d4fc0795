// Fixed-width record lines built, split and verified by the record format
// engine, against the plain C++ that writes or cuts the same bytes.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Bench.h"
#include "platform/Messages.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace {

// The timed loops pick records with d % kDistintos, so the thousand distinct ones come round a
// hundred times and preparing them stays outside the clock.
constexpr int kLineas = 100000;
constexpr int kDistintos = 1000;
constexpr int kRuns = 5;

struct Campo {
    const char* nombre;
    const char* tipo;
    int longitud;
};

// A donor record: its type, ten texts, four numbers, four amounts, two flags.
const Campo kCampos[] = {
    {"NIF", "TXT", 9},         {"NOMBRE", "TXT", 40},     {"PROVINCIA", "TXT", 25}, {"MUNICIPIO", "TXT", 25},
    {"CP", "TXT", 5},          {"SIGLAS", "TXT", 2},      {"LETRA", "TXT", 1},      {"NATURALEZA", "TXT", 1},
    {"NIF_INTERNO", "TXT", 11}, {"VIA", "TXT", 20},       {"COD_DON", "NUM", 9},    {"COD_PRO", "NUM", 2},
    {"EJERCICIO", "NUM", 4},   {"NUMERO", "NUM", 5},      {"DON_DIN", "CENT", 13},  {"DON_ESP_IMP", "CENT+-", 13},
    {"POR_DED", "CENT", 5},    {"SALDO", "NUM+-", 6},     {"DON_ESP", "TXT", 1},    {"REVOCACION", "TXT", 1},
};
constexpr int kNum = sizeof(kCampos) / sizeof(kCampos[0]);

// The same donor as plain C values, for the limits.
struct Donante {
    // The members follow kCampos in order: entries 0 to 9 are textos, 10 to 13 numeros, 14 to 16
    // centimos, 17 saldo, 18 and 19 marcas. Moving a field in the table means changing the indexes
    // in main and the snprintf arguments too.
    std::string textos[10];
    int numeros[4];
    long long centimos[3];
    int saldo;
    bool marcas[2];
};

QString definicion() {
    QString t;
    // A declarant format first, so that a donor line is identified second.
    t += QStringLiteral("1|-|TIPO_REG|NUM|1|1|S|Tipo|S|||\r\n");
    t += QStringLiteral("1|201|NIF_DECLARANTE|TXT|9|||NIF|S|DECLARANTE|NIF|\r\n");
    t += QStringLiteral("1|202|NOMBRE_DECLARANTE|TXT|189|||Nombre|S|DECLARANTE|NOMBRE|\r\n");
    t += QStringLiteral("2|-|TIPO_REG|NUM|1|2|S|Tipo|S|||\r\n");
    // Counters run from 301 in table order, and the K_ keys in main must match them. One arg fills
    // all the places with the same marker, so %2 puts the name in three columns: entry 0 gives
    // 2|301|NIF|TXT|9|||NIF|N|DONANTE|NIF|.
    for (int i = 0; i < kNum; ++i) {
        const Campo& c = kCampos[i];
        t += QStringLiteral("2|%1|%2|%3|%4|||%2|N|DONANTE|%2|\r\n")
                 .arg(301 + i)
                 .arg(QString::fromLatin1(c.nombre), QString::fromLatin1(c.tipo))
                 .arg(c.longitud);
    }
    return t;
}

// Writes 12345 as 123.45 and 5 as 0.05. It expects zero or more, as main passes, because a
// negative value would carry its sign into both parts.
std::string cents(long long c) {
    char b[32];
    std::snprintf(b, sizeof b, "%lld.%02lld", c / 100, c % 100);
    return b;
}

}  // namespace

int main() {
    plat::ScopedRecordingMessages cajas;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("FORMATOS.TXT"));
    {
        // The enclosing block closes the file, which writes out what is still buffered, before the
        // engine loads it by its path.
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(definicion().toLatin1());
    }
    recordformat::clsProcesadorFicheros p;
    if (!p.booFormatos_Cargar(ruta)) return 1;

    // A thousand donors, as C values and as the file texts the object
    // manager hands to the engine ("K_" + counter).
    std::vector<Donante> donantes(kDistintos);
    std::vector<plat::Collection<QString>> textos(kDistintos);
    std::vector<QString> claves;
    for (int i = 0; i < kNum; ++i) claves.push_back(QStringLiteral("K_") + QString::number(301 + i));
    for (int d = 0; d < kDistintos; ++d) {
        Donante& x = donantes[d];
        // The T takes one place and the digits are cut to the rest of the width, so no text
        // overflows its field: for d = 123, entry 4 (five wide) is T4123 and entry 6 (one wide) is
        // just T.
        for (int i = 0; i < 10; ++i)
            x.textos[i] = std::string("T") + std::to_string(i * 1000 + d).substr(0, kCampos[i].longitud - 1);
        // The numbers must stay within their widths, since snprintf takes a numeric width as a
        // minimum and a longer value would shift the fields after it. With d up to 999 the first
        // amount reaches 12332655 cents, well inside 13 places.
        x.numeros[0] = d * 7;
        x.numeros[1] = d % 50;
        x.numeros[2] = 2004;
        x.numeros[3] = d % 1000;
        x.centimos[0] = d * 12345LL;
        x.centimos[1] = d * 99LL;
        x.centimos[2] = 2500;
        x.saldo = d % 2 ? -d : d;
        x.marcas[0] = d % 2 == 0;
        x.marcas[1] = d % 3 == 0;
        auto& t = textos[d];
        // Keys as the object manager makes them: one text per counter, the
        // same for every donor.
        auto k = [&](int i) -> const QString& { return claves[size_t(i)]; };
        for (int i = 0; i < 10; ++i) t.add(QString::fromStdString(x.textos[i]), k(i));
        for (int i = 0; i < 4; ++i) t.add(QString::number(x.numeros[i]), k(10 + i));
        // The engine gets amounts as text with a decimal point, while snprintf gets plain cents:
        // for d = 1, 123.45 has to come out as 0000000012345.
        for (int i = 0; i < 3; ++i) t.add(QString::fromStdString(cents(x.centimos[i])), k(14 + i));
        t.add(QString::number(x.saldo), k(17));
        for (int i = 0; i < 2; ++i) t.add(x.marcas[i] ? QStringLiteral("X") : QString(), k(18 + i));
    }

    // The precision cuts a text and the width pads it, so it fills its field exactly. The buffer
    // must hold 256 bytes; the line needs 199 and its closing null.
    auto conSnprintf = [&](const Donante& x, char* b) {
        return std::snprintf(b, 256,
                             "2%-9.9s%-40.40s%-25.25s%-25.25s%-5.5s%-2.2s%-1.1s%-1.1s%-11.11s%-20.20s"
                             "%09d%02d%04d%05d%013lld%+013lld%05lld%+06d%-1.1s%-1.1s",
                             x.textos[0].c_str(), x.textos[1].c_str(), x.textos[2].c_str(),
                             x.textos[3].c_str(), x.textos[4].c_str(), x.textos[5].c_str(),
                             x.textos[6].c_str(), x.textos[7].c_str(), x.textos[8].c_str(),
                             x.textos[9].c_str(), x.numeros[0], x.numeros[1], x.numeros[2], x.numeros[3],
                             x.centimos[0], x.centimos[1], x.centimos[2], x.saldo, x.marcas[0] ? "X" : "",
                             x.marcas[1] ? "X" : "");
    };

    // The engine and the limit must write the very same bytes.
    std::vector<QString> lineas(kDistintos);
    // A single difference ends the program before anything is timed, so the figures below compare
    // equal output.
    for (int d = 0; d < kDistintos; ++d) {
        lineas[d] = p.strMAC_FTO(QStringLiteral("2"), textos[d]);
        char b[256];
        conSnprintf(donantes[d], b);
        if (lineas[d].toStdString() != b) {
            std::fprintf(stderr, "record %d differs:\n%s\n%s\n", d, qPrintable(lineas[d]), b);
            return 1;
        }
    }

    // The timed loops add their results here so that the compiler cannot drop the work as unused;
    // the final note prints it modulo 1000.
    long long total = 0;
    const double construir = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kLineas; ++d) total += p.strMAC_FTO(QStringLiteral("2"), textos[d % kDistintos]).size();
    });
    const double snprintfs = bench::medianSeconds(kRuns, [&] {
        char b[256];
        for (int d = 0; d < kLineas; ++d) total += conSnprintf(donantes[d % kDistintos], b);
    });
    bench::report("record lines: 100,000 built from their file texts (strMAC_FTO)", construir,
                  "snprintf of the same bytes from C values", snprintfs, 5);

    // Split back: the format identified, each field under its counter.
    const double partir = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kLineas; ++d) {
            recordformat::Valores v;
            QString formato;
            p.booFTO_MAC(lineas[d % kDistintos], v, formato);
            total += v.count();
        }
    });
    // Converted before the clock starts, so the plain C++ side does not pay for turning QString
    // into std::string.
    std::vector<std::string> lineasStd;
    for (const QString& l : lineas) lineasStd.push_back(l.toStdString());
    const double cortes = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kLineas; ++d) {
            const std::string& l = lineasStd[d % kDistintos];
            std::vector<std::string> partes;
            partes.reserve(kNum + 1);
            // Offsets come from adding up the widths: the type is at 0, NIF takes 1 to 9 and
            // NOMBRE starts at 10.
            size_t pos = 0;
            partes.push_back(l.substr(pos, 1));
            pos += 1;
            for (const Campo& c : kCampos) {
                partes.push_back(l.substr(pos, c.longitud));
                pos += c.longitud;
            }
            total += static_cast<long long>(partes.size());
        }
    });
    bench::report("record lines: 100,000 identified and split by counter (booFTO_MAC)", partir,
                  "fixed-position substrings of the same fields", cortes, 5);

    // Verified: every field's content checked against its kind.
    const double verificar = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kLineas; ++d) {
            recordformat::Valores errores;
            total += p.booVerificarRegistro(lineas[d % kDistintos], errores) ? 1 : 0;
        }
    });
    const double comprobar = bench::medianSeconds(kRuns, [&] {
        for (int d = 0; d < kLineas; ++d) {
            const std::string& l = lineasStd[d % kDistintos];
            bool bien = l[0] == '2';
            size_t pos = 1;
            for (const Campo& c : kCampos) {
                std::string parte = l.substr(pos, c.longitud);
                if (std::strcmp(c.tipo, "TXT") != 0) {
                    // A leading sign is stepped over, so +00007 is checked from its second
                    // character; the loop then looks at the remaining digits even after a bad one.
                    size_t i = (parte[0] == '+' || parte[0] == '-') ? 1 : 0;
                    for (; i < parte.size(); ++i) bien &= parte[i] >= '0' && parte[i] <= '9';
                }
                pos += c.longitud;
            }
            total += bien;
        }
    });
    bench::report("record lines: 100,000 identified and verified (booVerificarRegistro)", verificar,
                  "fixed-position substrings checked for digits", comprobar, 5);

    bench::note("record lines: " + std::to_string(cajas->shown.size()) + " boxes shown, checksum " +
                std::to_string(total % 1000));
    // A message box recorded during the run makes the program fail, even when all the timings were
    // reported.
    return cajas->shown.empty() ? 0 : 1;
}
