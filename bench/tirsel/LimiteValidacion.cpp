// The fair limit of the declaration print program's file runs: one plain
// pass over a data file that splits each line by the field table of its
// type, checks numeric fields, identification numbers and each
// declaration's totals, and writes the lines to the volume file.
// Usage: bench_tirsel_limite FORMATS DATA VOLUME
#include <cstdio>
#include <cstring>
#include <string>

#include "Tirsel.h"

namespace {

bool digitos(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if ((p[i] < '0' || p[i] > '9') && p[i] != ' ') return false;
    return true;
}

long numero(const char* p, int n) {
    long v = 0;
    for (int i = 0; i < n; ++i)
        if (p[i] >= '0' && p[i] <= '9') v = v * 10 + (p[i] - '0');
    return v;
}

// A personal number (8 digits and its letter) or an entity's (a letter,
// 7 digits and a control digit or letter); blank is accepted.
bool identificacion(const char* p) {
    if (std::strncmp(p, "         ", 9) == 0) return true;
    if (p[0] >= '0' && p[0] <= '9') {
        for (int i = 0; i < 8; ++i)
            if (p[i] < '0' || p[i] > '9') return false;
        return p[8] == bench::letraNif(numero(p, 8));
    }
    int suma = 0;
    for (int i = 1; i < 8; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        const int d = p[i] - '0';
        suma += i % 2 == 0 ? d : (2 * d) / 10 + (2 * d) % 10;
    }
    const int c = (10 - suma % 10) % 10;
    return p[8] == '0' + c || p[8] == "JABCDEFGHI"[c];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const auto tabla = bench::leerTablaCampos(QString::fromLocal8Bit(argv[1]));
    if (tabla.empty()) return 2;
    struct Tipo {
        const std::vector<bench::Campo>* campos = nullptr;
        int largo = 0;
    };
    Tipo tipos[256];
    for (const auto& [t, campos] : tabla)
        tipos[static_cast<unsigned char>(t)] = {&campos, campos.back().desde + campos.back().largo};
    const bench::Campo* totDon = bench::campo(tabla.at('8'), "TOT_DON");
    const bench::Campo* impDon = bench::campo(tabla.at('8'), "IMP_DON_DIN");
    const bench::Campo* donDin = bench::campo(tabla.at('2'), "DON_DIN");
    if (!totDon || !impDon || !donDin) return 2;

    FILE* in = std::fopen(argv[2], "rb");
    FILE* out = std::fopen(argv[3], "wb");
    if (!in || !out) return 2;
    static char bufIn[1 << 16], bufOut[1 << 16];
    std::setvbuf(in, bufIn, _IOFBF, sizeof bufIn);
    std::setvbuf(out, bufOut, _IOFBF, sizeof bufOut);
    char linea[4096];
    long errores = 0, donantes = 0, esperados = 0;
    long long suma = 0, importe = 0;
    bool abierta = false;
    auto cerrar = [&] {
        if (abierta && (donantes != esperados || suma != importe)) ++errores;
        donantes = 0;
        suma = 0;
    };
    while (std::fgets(linea, sizeof linea, in)) {
        int n = static_cast<int>(std::strlen(linea));
        while (n > 0 && (linea[n - 1] == '\n' || linea[n - 1] == '\r')) --n;
        if (n == 0) continue;
        const Tipo& t = tipos[static_cast<unsigned char>(linea[0])];
        if (!t.campos || n != t.largo) {
            ++errores;
            continue;
        }
        for (const bench::Campo& c : *t.campos) {
            const char* p = linea + c.desde;
            if (c.numerico && !digitos(p, c.largo)) ++errores;
            if (c.largo == 9 && c.nombre.startsWith("NIF") && !identificacion(p)) ++errores;
        }
        if (linea[0] == '1') {
            cerrar();
            abierta = true;
        } else if (linea[0] == '8') {
            esperados = numero(linea + totDon->desde, totDon->largo);
            importe = numero(linea + impDon->desde, impDon->largo);
        } else if (linea[0] == '2') {
            ++donantes;
            suma += numero(linea + donDin->desde, donDin->largo);
        }
        std::fwrite(linea, 1, static_cast<size_t>(n), out);
        std::fwrite("\r\n", 1, 2, out);
    }
    cerrar();
    std::fclose(in);
    if (std::fclose(out) != 0) return 1;
    if (errores) std::fprintf(stderr, "%ld faults\n", errores);
    return errores ? 1 : 0;
}
