// The fair limit of the declaration print program's file runs: a bare Qt
// program that does the run's work in the plainest way, in the same
// durability. It reads the parameter file and the same definition files,
// makes the run's trace copies of the parameter and data files, and passes
// once over the data file: each line turned into its host form, checked by
// the field table of its type (length, the values that tell its format,
// digits of numeric fields, identification numbers, each declaration's
// totals). Then
//  - diskette: the records the diskette file holds, stamped as the run stamps
//    them, go into volumes of the run's size, each written whole under a
//    temporary name, synced and renamed;
//  - internet: the filing text the run wrote is written again with its MD5
//    taken on the way and deflated into the zip file the run writes.
// It ends with its error file and that file's trace copy.
// Usage: bench_tirsel_limite PRN PARAMETERS TRACES FIELD=VALUE... [--texto FILING_TEXT]
//   PRN: the definitions folder; TRACES: where the trace copies go; each
//   FIELD=VALUE is stamped into records 0 and 1 where they have the field.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zip.h>

#include "TablaCampos.h"

namespace {

constexpr long long kTamanoDisco = 1400000;

// The host form of each Windows-1252 byte: capitals without accents, digits,
// blanks and a few signs, one byte for one.
std::array<char, 256> tablaHost() {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        auto en = [c](int a, int b) { return c >= a && c <= b; };
        int h = ' ';
        if (c < 32 || c == '"' || c == '\'' || c == '[' || c == ']' || c == '^' || c == '`' || c == '*' ||
            en(123, 127))
            h = ' ';
        else if (en(97, 122))
            h = c - 32;
        else if (c < 128)
            h = c;
        else if (c == 165 || c == 208 || c == 209 || c == 241)
            h = 209;
        else if (en(192, 198) || en(224, 230))
            h = 'A';
        else if (c == 128 || en(200, 203) || en(232, 235))
            h = 'E';
        else if (en(204, 207) || en(236, 239))
            h = 'I';
        else if (en(210, 214) || en(242, 246) || c == 240)
            h = 'O';
        else if (en(217, 220) || en(249, 252))
            h = 'U';
        else if (c == 162 || c == 169 || c == 199 || c == 231)
            h = 'C';
        else if (c == 221 || c == 253 || c == 255)
            h = 'Y';
        else if (c == 216 || c == 248)
            h = '0';
        else if (c == 222 || c == 254)
            h = 'P';
        else if (c == 163 || c == 174 || c == 215 || c == 223 || c == 247)
            h = c == 163 ? 'L' : c == 174 ? 'R' : c == 215 ? 'X' : c == 223 ? 'B' : '/';
        t[size_t(c)] = char(h);
    }
    return t;
}

bool digitos(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}

long long numero(const char* p, int n) {
    long long v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// A personal number (8 digits and its letter) or an entity's (a letter,
// 7 digits and a control digit or letter); blank is accepted.
bool identificacion(const char* p) {
    if (std::strncmp(p, "         ", 9) == 0) return true;
    if (p[0] >= '0' && p[0] <= '9') return digitos(p, 8) && p[8] == bench::letraNif(long(numero(p, 8)));
    if (!digitos(p + 1, 7)) return false;
    int suma = 0;
    for (int i = 1; i < 8; ++i) {
        const int d = p[i] - '0';
        suma += i % 2 == 0 ? d : (2 * d) / 10 + (2 * d) % 10;
    }
    const int c = (10 - suma % 10) % 10;
    return p[8] == '0' + c || p[8] == "JABCDEFGHI"[c];
}

// Lines of a text file split by '|', as the run's loaders read its
// definitions.
std::vector<QList<QByteArray>> definicion(const QString& fichero) {
    std::vector<QList<QByteArray>> filas;
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) return filas;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty()) filas.push_back(l.trimmed().split('|'));
    return filas;
}

// A copy put in place whole, as the run makes its trace copies.
bool copiar(const QString& desde, const QString& hacia) {
    const QString temporal = hacia + QStringLiteral(".tmp~");
    QFile::remove(temporal);
    if (!QFile::copy(desde, temporal)) return false;
    QFile::remove(hacia);
    return QFile::rename(temporal, hacia);
}

// A volume written whole under a temporary name, synced, and renamed.
bool volumen(const QByteArray& bytes, const QString& destino) {
    const QByteArray temporal = QFile::encodeName(destino + QStringLiteral(".~tmp"));
    const int fd = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool bien = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    bien &= ::fsync(fd) == 0;
    bien &= ::close(fd) == 0;
    return bien && ::rename(temporal.constData(), QFile::encodeName(destino).constData()) == 0;
}

// The filing text written again, its MD5 taken and its bytes deflated into a
// zip of one member, 64 KB at a time.
bool archivar(const QString& texto, const QString& copia, const QString& archivo, QByteArray* md5) {
    QFile in(texto), out(copia);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    zipFile z = zipOpen64(QFile::encodeName(archivo).constData(), APPEND_STATUS_CREATE);
    if (!z) return false;
    zip_fileinfo info{};
    bool bien = zipOpenNewFileInZip64(z, "OZKNET.TXT", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    QCryptographicHash resumen(QCryptographicHash::Md5);
    while (bien && !in.atEnd()) {
        const QByteArray trozo = in.read(1 << 16);
        resumen.addData(trozo);
        bien = out.write(trozo) == trozo.size() &&
               zipWriteInFileInZip(z, trozo.constData(), unsigned(trozo.size())) == ZIP_OK;
    }
    bien &= zipCloseFileInZip(z) == ZIP_OK;
    bien &= zipClose(z, nullptr) == ZIP_OK;
    *md5 = resumen.result().toHex().toUpper();
    return bien && out.flush();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) return 2;
    const QString prn = QString::fromLocal8Bit(argv[1]);
    const QString trazas = QString::fromLocal8Bit(argv[3]);
    QString textoFiling;
    std::vector<std::pair<QByteArray, QByteArray>> sellos;
    for (int i = 4; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--texto" && i + 1 < argc)
            textoFiling = QString::fromLocal8Bit(argv[++i]);
        else if (a.contains('='))
            sellos.emplace_back(a.left(a.indexOf('=')), a.mid(a.indexOf('=') + 1));
    }

    // The parameters, and every definition file the run loads.
    QString datos, errores, internet, unidad;
    QFile parametros(QString::fromLocal8Bit(argv[2]));
    if (!parametros.open(QIODevice::ReadOnly)) return 2;
    for (const QByteArray& l : parametros.readAll().split('\n')) {
        const qsizetype igual = l.indexOf('=');
        const QByteArray clave = l.left(igual).trimmed().toUpper();
        const QString valor = QString::fromLatin1(l.mid(igual + 1).trimmed());
        if (clave == "FICHERODATOS") datos = valor;
        else if (clave == "FICHEROERRORES") errores = valor;
        else if (clave == "FICHEROINTERNET") internet = valor;
        else if (clave == "UNIDAD") unidad = valor;
    }
    size_t filas = 0;
    for (const char* f : {"PAR_ENTRADA.TXT", "OBJ_OBJ.TXT", "OBJ_PRO.TXT", "F_PDF.TXT", "F_XML.TXT", "F_LOG.TXT",
                          "DEF_IMP.TXT", "MENSAJES.TXT", "PROVINCIAS.TXT"})
        filas += definicion(prn + QLatin1Char('/') + QLatin1String(f)).size();
    const auto tabla = bench::leerTablaCampos(prn + QStringLiteral("/F_ENT.TXT"));
    if (filas == 0 || !tabla.count('2') || !tabla.count('8')) return 2;
    if (!copiar(parametros.fileName(), trazas + QStringLiteral("/OZKPAR.TXT")) ||
        !copiar(datos, trazas + QStringLiteral("/OZKDAT.TXT")))
        return 2;

    struct Tipo {
        const std::vector<bench::Campo>* campos = nullptr;
        int largo = 0;
        std::vector<std::pair<const bench::Campo*, QByteArray>> sellos;
    };
    Tipo tipos[256];
    for (const auto& [t, campos] : tabla) {
        Tipo& tipo = tipos[static_cast<unsigned char>(t)];
        tipo.campos = &campos;
        tipo.largo = campos.back().desde + campos.back().largo;
        if (t == '0' || t == '1')
            for (const auto& [nombre, valor] : sellos)
                if (const bench::Campo* c = bench::campo(campos, nombre.constData()))
                    tipo.sellos.emplace_back(c, valor.leftJustified(c->largo, ' ', true));
    }
    const bench::Campo* totDon = bench::campo(tabla.at('8'), "TOT_DON");
    const bench::Campo* impDon = bench::campo(tabla.at('8'), "IMP_DON_DIN");
    const bench::Campo* donDin = bench::campo(tabla.at('2'), "DON_DIN");
    if (!totDon || !impDon || !donDin) return 2;
    const std::array<char, 256> host = tablaHost();

    QFile in(datos);
    if (!in.open(QIODevice::ReadOnly)) return 2;
    const bool disco = internet.isEmpty();
    long errores_ = 0, donantes = 0, esperados = 0, volumenes = 0;
    long long suma = 0, importe = 0, cuenta = 0, total = 0;
    bool abierta = false;
    auto cerrar = [&] {
        if (abierta && (donantes != esperados || suma != importe)) ++errores_;
        donantes = 0;
        suma = 0;
    };
    QByteArray actual, presentador, linea;
    actual.reserve(kTamanoDisco + 1024);
    auto nombreVolumen = [&](long n, bool solo) {
        return unidad + QStringLiteral("/DO2004") + (solo ? QString() : QStringLiteral(".%1").arg(n, 3, 10, QLatin1Char('0')));
    };
    QByteArray resto;
    bool bien = true;
    for (bool fin = false; !fin;) {
        const QByteArray trozo = in.read(1 << 20);
        fin = trozo.isEmpty();
        // The last line may lack its line end.
        resto += fin ? QByteArray(resto.isEmpty() ? "" : "\n") : trozo;
        qsizetype desde = 0;
        for (qsizetype lf; (lf = resto.indexOf('\n', desde)) >= 0; desde = lf + 1) {
            qsizetype n = lf - desde;
            if (n > 0 && resto[desde + n - 1] == '\r') --n;
            if (n == 0) continue;
            linea.resize(n);
            for (qsizetype i = 0; i < n; ++i) linea[i] = host[static_cast<unsigned char>(resto[desde + i])];
            const char* p = linea.constData();
            const Tipo& t = tipos[static_cast<unsigned char>(p[0])];
            if (!t.campos || n != t.largo) {
                ++errores_;
                continue;
            }
            for (const bench::Campo& c : *t.campos) {
                const char* v = p + c.desde;
                if (c.numerico && !digitos(v, c.largo)) ++errores_;
                if (!c.ciego.isEmpty() && QByteArrayView(v, c.largo).trimmed() != c.ciego) ++errores_;
                if (c.largo == 9 && c.nombre.startsWith("NIF") && !identificacion(v)) ++errores_;
            }
            for (const auto& [c, valor] : t.sellos) linea.replace(c->desde, c->largo, valor);
            if (p[0] == '1') {
                cerrar();
                abierta = true;
            } else if (p[0] == '8') {
                esperados = long(numero(p + totDon->desde, totDon->largo));
                importe = numero(p + impDon->desde, impDon->largo);
            } else if (p[0] == '2') {
                ++donantes;
                suma += numero(p + donDin->desde, donDin->largo);
            }
            // The diskette file holds records 0, 1 and 2, record 0 first.
            if (!disco || p[0] == '6' || p[0] == '8') continue;
            if (p[0] == '0') {
                presentador = linea;
                continue;
            }
            if (!presentador.isEmpty()) {
                actual += presentador + "\r\n";
                cuenta += presentador.size();
                total += presentador.size() + 2;
                presentador.clear();
            }
            actual += linea + "\r\n";
            cuenta += n;
            total += n + 2;
            if (cuenta >= kTamanoDisco) {
                bien &= volumen(actual, nombreVolumen(++volumenes, false));
                actual.resize(0);
                cuenta = 0;
            }
        }
        resto.remove(0, desde);
    }
    cerrar();
    if (disco && (!actual.isEmpty() || volumenes == 0))
        bien &= volumen(actual, nombreVolumen(volumenes + 1, volumenes == 0 && total <= kTamanoDisco));
    QByteArray md5;
    if (!disco) bien &= archivar(textoFiling, trazas + QStringLiteral("/OZKNET.TXT"), internet, &md5);

    QFile e(errores);
    bien &= e.open(QIODevice::WriteOnly | QIODevice::Truncate);
    e.write(QByteArray("00000               780  MEN   ") + QByteArray::number(qlonglong(total)) + "\r\n");
    e.write(QByteArray("00000               000  ----- ") + QFile::encodeName(datos) + "\r\n");
    e.write(QByteArray("00000               790  MEN   ") + md5 + "\r\n");
    e.close();
    bien &= copiar(errores, trazas + QStringLiteral("/OZKERR.TXT"));
    if (errores_) std::fprintf(stderr, "%ld faults\n", errores_);
    return bien && errores_ == 0 ? 0 : 1;
}
