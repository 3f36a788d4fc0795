// The declaration print program over data files of 10,000 and 100,000
// distinct donors, once to its diskette file and once to its internet file
// (no paper), each run taking turns with its fair limit (LimiteTirsel.cpp): a
// bare Qt program that does the same work in the same durability. The
// limit's volumes must be the run's, byte for byte.
// TESSAL_BENCH_OUTPUTS=<folder> keeps each size's data files and outputs
// there, to compare two builds; TESSAL_BENCH_TIRSEL names another build of
// the program to measure.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Bench.h"
#include "Tirsel.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

namespace {

using bench::Campos;
using bench::copiarCarpeta;
using bench::Generador;
using bench::nifValido;

// An odd number of runs gives Serie::mediana a true middle value: of five sorted times it takes
// index 5 / 2 = 2, with two on each side.
constexpr int kRuns = 5;

const QString kStage = QString::fromUtf8(TESSAL_STAGE_DIR) + QStringLiteral("/MODIMP");
const QString kLimite = QString::fromUtf8(TESSAL_BENCH_TOOLS) + QStringLiteral("/bench_tirsel_limite");

// The sizes matter: datos picks from this table and from kNombres with % 16, and steps through
// them with / 16 and / 256. Adding or removing an entry means changing those numbers too.
const char* const kApellidos[] = {"GARCIA",  "LOPEZ",    "ETXEBERRIA", "GOÑI",   "ARRIETA", "URIARTE",
                                  "SALAZAR", "MENDIZABAL", "ORTIZ",    "ZABALA", "IRIONDO", "MARTIN",
                                  "AGIRRE",  "ELORZA",   "RUIZ",       "LARRAÑAGA"};
const char* const kNombres[] = {"ANA",  "JON",   "MIREN",  "KOLDO",  "MARIA", "IKER",  "NEREA", "PEDRO",
                                "AMAIA", "LUIS", "ITZIAR", "XABIER", "ELENA", "UNAI", "CARMEN", "ANDER"};
// Picked with % 6, so the six entries also set the mix: "53" stands in three of them and goes to
// half of the donors.
const char* const kProvincias[] = {"53", "53", "28", "29", "53", "01"};

// Writes `valor` over the field `nombre` of `linea`: numbers right-aligned
// with zeros, texts left-aligned with blanks.
void poner(QByteArray& linea, const std::vector<bench::Campo>& campos, const char* nombre, const QByteArray& valor) {
    // A name the table lacks leaves the line as it was, with no sign to the caller.
    const bench::Campo* c = bench::campo(campos, nombre);
    if (!c) return;
    // The last argument cuts a value longer than its field, keeping its left part, for numbers
    // too: "12345" in a numeric field of 3 becomes "123". So the value is exactly as wide as its
    // field and the fields after it stay in place.
    const QByteArray v = c->numerico ? valor.rightJustified(c->largo, '0', true) : valor.leftJustified(c->largo, ' ', true);
    linea.replace(c->desde, c->largo, v);
}

// A presenter (when there is more than one declaration) and `declaraciones`
// declarations sharing `donantes` donors, each with its own number, name,
// province and amount.
QByteArray datos(Generador& g, const std::vector<bench::Campo>& camposDonante, int donantes, int declaraciones) {
    // Whole division, so `donantes` must be a multiple of `declaraciones` or the rest would be
    // left out while the presenter still announces them. The sizes used divide evenly: 10,000
    // donors make 100 for each of 100 declarations, or 400 for each of 25.
    const int porDeclaracion = donantes / declaraciones;
    const QString nifPre = nifValido(QStringLiteral("B2000000"));
    QStringList l;
    if (declaraciones > 1) l << lineasPresentador(g, nifPre, QStringLiteral("LANDOTZA"), declaraciones, donantes);
    QByteArray texto;
    for (const QString& x : l) texto += x.toLatin1() + "\r\n";
    // Counts on across the declarations and is never set back, which keeps the donors distinct
    // over the whole file and not just within one declaration.
    long siguiente = 0;
    for (int d = 0; d < declaraciones; ++d) {
        // The declaration's number is padded to six digits, so d = 7 gives G2000007, always a
        // letter and seven digits for nifValido.
        const QString nif = nifValido(QStringLiteral("G2%1").arg(d, 6, 10, QLatin1Char('0')));
        // The fields that all donors of a declaration share are filled once here; the loop below
        // copies this line and writes only the donor's own fields over it.
        const QString plantilla = g.linea("2", {{"EJERCICIO", QStringLiteral("2004")},
                                                {"NIF_DEC", nif},
                                                {"CLAVE", QStringLiteral("A")},
                                                {"PORCENTAJE", QStringLiteral("2500")},
                                                {"NATURALEZA", QStringLiteral("F")}});
        // The donor lines wait in their own buffer because record 8 goes before them in the file
        // and carries their total, which is known only after the loop.
        QByteArray donantesTexto;
        qint64 total = 0;
        for (int i = 0; i < porDeclaracion; ++i, ++siguiente) {
            QByteArray linea = plantilla.toLatin1();
            // The step of 37 keeps the numbers distinct and at eight digits, as the letter check
            // needs: the last of 100,000 donors has 10000000 + 99999 * 37 = 13699963.
            const long numero = 10000000 + siguiente * 37;
            poner(linea, camposDonante, "NIF_DON", QByteArray::number(qlonglong(numero)) + bench::letraNif(numero));
            // The counter is read as three base-16 digits, lowest first. Donor 300 takes surnames
            // 300 % 16 = 12 and 18 % 16 = 2 and first name 300 / 256 = 1: AGIRRE ETXEBERRIA JON.
            // Names come round again after 4,096 donors; it is the number that tells donors apart.
            const QString nombre = QString::fromUtf8(kApellidos[siguiente % 16]) + QLatin1Char(' ') +
                                   QString::fromUtf8(kApellidos[(siguiente / 16) % 16]) + QLatin1Char(' ') +
                                   QString::fromUtf8(kNombres[(siguiente / 256) % 16]);
            // In Latin-1 the Ñ is one byte, where the UTF-8 of the tables has two; the fields are
            // counted in bytes.
            poner(linea, camposDonante, "NOMBRE", nombre.toLatin1());
            poner(linea, camposDonante, "COD_PRO", kProvincias[siguiente % 6]);
            // Spreads the amounts from 500 to 250499 in a fixed way, so each build of the data is
            // the same: donor 100 gets 500 + 791900 % 250000 = 42400.
            const qint64 importe = 500 + (siguiente * 7919) % 250000;
            total += importe;
            poner(linea, camposDonante, "DON_DIN", QByteArray::number(importe));
            donantesTexto += linea + "\r\n";
        }
        texto += lineaDeclarante(g, nif, QStringLiteral("LANDOTZA")).toLatin1() + "\r\n";
        // TOT_DON and IMP_DON_DIN must equal the count and the sum of the donor lines that follow;
        // the limit adds them up again and counts a fault when they differ.
        texto += g.linea("8", {{"EJERCICIO", QStringLiteral("2004")},
                               {"NIF_DEC_8", nif},
                               {"REF_8", QStringLiteral("DEC%1").arg(d, 6, 10, QLatin1Char('0'))},
                               {"NOMBRE_DEC_8", QStringLiteral("ASOCIACION AMIGOS DEL MONTE")},
                               {"TOT_DON", QString::number(porDeclaracion)},
                               {"IMP_DON_DIN", QString::number(total)},
                               {"FIRMA_LOC_8", QStringLiteral("LANDOTZA")},
                               {"FIRMA_DIA_8", QStringLiteral("15")},
                               {"FIRMA_MES_8", QStringLiteral("ENERO")},
                               {"FIRMA_ANO_8", QStringLiteral("2005")}})
                     .toLatin1() +
                 "\r\n";
        texto += donantesTexto;
    }
    return texto;
}

bool escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    // A short write counts as a failure. The file is closed when `f` goes out of scope, before any
    // program is started on it.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString parametros(const QString& carpeta, const QString& datos, const QString& internet) {
    // Both modes use this one file name, so the file must be written again just before each run.
    // An empty `internet` asks for the diskette file.
    const QString f = carpeta + QStringLiteral("/PARAMETROS.INI");
    plat::writeLines(f, {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + datos,
                         QStringLiteral("FICHEROERRORES=") + carpeta + QStringLiteral("/ERRORES.TXT"),
                         QStringLiteral("FICHEROINTERNET=") + internet, QStringLiteral("COPIASINTERESADO=0"),
                         QStringLiteral("COPIASADMINISTRACION=0"), QStringLiteral("IMPRESORA=PDF"),
                         QStringLiteral("IDIOMA=C"), QStringLiteral("OZK=S"),
                         QStringLiteral("UNIDAD=") + carpeta + QStringLiteral("/A")});
    return f;
}

// The limit's parameter file: the same data file, its own outputs.
QString parametrosLimite(const QString& carpeta, const QString& datos, const QString& internet) {
    // Same name as the run's file but in the limit's own folder, so neither program writes over
    // the other's outputs. Of these keys the limit reads the four file and folder ones.
    const QString f = carpeta + QStringLiteral("/PARAMETROS.INI");
    plat::writeLines(f, {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + datos,
                         QStringLiteral("FICHEROERRORES=") + carpeta + QStringLiteral("/ERRORES.TXT"),
                         QStringLiteral("FICHEROINTERNET=") + internet, QStringLiteral("UNIDAD=") + carpeta +
                         QStringLiteral("/A")});
    return f;
}

// The runs of one program, timed one by one.
struct Serie {
    std::vector<double> tiempos;
    double picoMB = 0;
    bool bien = true;
    void anotar(const bench::Medida& m) {
        tiempos.push_back(m.segundos);
        picoMB = std::max(picoMB, m.picoMB);
        // One failed run marks the whole series; a later good one does not clear it.
        bien &= m.bien;
    }
    double mediana() const {
        // Sorts a copy, so `tiempos` keeps the order of the runs. With no runs the median is 0.
        std::vector<double> t = tiempos;
        std::sort(t.begin(), t.end());
        return t.empty() ? 0 : t[t.size() / 2];
    }
};

void vaciar(const QString& carpeta) {
    // Deletes all the folder holds, so call it only on folders of the temporary directory. Without
    // it a volume left by an earlier run would be compared or counted as if the last run had
    // written it.
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);
}

// The files of a folder by name, with their bytes.
std::map<QString, QByteArray> ficheros(const QString& carpeta) {
    std::map<QString, QByteArray> f;
    for (const QFileInfo& i : QDir(carpeta).entryInfoList(QDir::Files)) {
        QFile d(i.filePath());
        // A file that can't be opened gets no entry, so it shows as missing when two folders are
        // compared, not as an empty file.
        if (d.open(QIODevice::ReadOnly)) f[i.fileName()] = d.readAll();
    }
    return f;
}

// A field of the `n`th line (from 0) of a diskette volume.
QByteArray campoVolumen(const QString& carpeta, int n, const bench::Campo* c) {
    // Sorted by name, the first entry is the lowest numbered volume. An empty folder gives an
    // empty name, the open then fails and the result is empty.
    const QStringList v = QDir(carpeta).entryList(QDir::Files, QDir::Name);
    QFile f(carpeta + QLatin1Char('/') + v.value(0));
    if (!c || !f.open(QIODevice::ReadOnly)) return QByteArray();
    QByteArray linea;
    // Reads and drops the lines before the `n`th; past the end of the file readLine gives nothing,
    // and so does the field.
    for (int i = 0; i <= n; ++i) linea = f.readLine();
    return linea.mid(c->desde, c->largo);
}

void guardar(const QString& desde, const QString& hacia) {
    // QFile::copy refuses to write over an existing file. Removing first also means that when the
    // source is missing no older copy stays behind to be taken for a new one.
    QFile::remove(hacia);
    QFile::copy(desde, hacia);
}

std::string cifra(double v, const char* formato = "%.3f") {
    char b[32];
    std::snprintf(b, sizeof b, formato, v);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    plat::setMessageService(std::make_unique<plat::LoggingMessageService>());
    // The folder and all in it go when main returns, which is why outputs worth keeping are copied
    // to `salidas` on the way.
    QTemporaryDir dir;
    const QString carpeta = dir.path();
    copiarCarpeta(kStage + QStringLiteral("/_PRN"), carpeta + QStringLiteral("/_PRN"));
    copiarCarpeta(kStage + QStringLiteral("/_WMF"), carpeta + QStringLiteral("/_WMF"));
    for (const char* sub : {"A", "PDF", "win", "limite/A"})
        QDir().mkpath(carpeta + QLatin1Char('/') + QLatin1String(sub));
    const QString prn = carpeta + QStringLiteral("/_PRN");
    const QString formatos = prn + QStringLiteral("/F_ENT.TXT");
    Generador g(formatos);
    const auto tabla = bench::leerTablaCampos(formatos);
    const QString salidas = qEnvironmentVariable("TESSAL_BENCH_OUTPUTS");
    const QProcessEnvironment entorno = bench::entornoTirsel(carpeta);
    const QString tirsel = qEnvironmentVariable("TESSAL_BENCH_TIRSEL", kStage + QStringLiteral("/Tirsel"));
    const QString disco = carpeta + QStringLiteral("/DISCO.TXT");
    const QString red = carpeta + QStringLiteral("/RED.TXT");
    const QString archivo = carpeta + QStringLiteral("/PRESENTACION.182");
    const QString unidad = carpeta + QStringLiteral("/A");
    const QString hojas = carpeta + QStringLiteral("/PDF");
    const QString limite = carpeta + QStringLiteral("/limite");
    const QString archivoLimite = limite + QStringLiteral("/PRESENTACION.182");
    // Must not be called OZKNET.TXT: the limit writes its own copy under that name in this same
    // folder, and would empty the text it is reading.
    const QString textoRed = limite + QStringLiteral("/texto.xml");

    bool bien = true;
    // Kept outside the loop: the second size is measured against the peaks of the first, so 10,000
    // must come before 100,000.
    double picoDisco10k = 0, picoRed10k = 0;
    for (const int donantes : {10000, 100000}) {
        // Paper mode writes the diskette file: 100 declarations. Internet
        // mode takes at most 25 declarations.
        bien &= escribir(disco, datos(g, tabla.at('2'), donantes, 100));
        // The same donors as in the diskette file, grouped in 25 declarations, since the counter
        // in datos starts from 0 on each call.
        bien &= escribir(red, datos(g, tabla.at('2'), donantes, 25));
        Serie runDisco, limDisco, runRed, limRed;
        bool mismosVolumenes = true;
        for (int r = 0; r < kRuns && bien; ++r) {
            vaciar(unidad);
            parametros(carpeta, disco, QString());
            runDisco.anotar(bench::medirPrograma(tirsel, {carpeta + QStringLiteral("/PARAMETROS.INI")}, entorno));
            // The limit stamps the seal and origin this run stamped.
            const QByteArray sello = campoVolumen(unidad, 0, bench::campo(tabla.at('0'), "SELLO"));
            const QByteArray origen = campoVolumen(unidad, 1, bench::campo(tabla.at('1'), "ORIGEN_FIC"));
            vaciar(limite + QStringLiteral("/A"));
            const QString limiteDisco = parametrosLimite(limite, disco, QString());
            limDisco.anotar(bench::medirPrograma(
                kLimite, {prn, limiteDisco, limite, QStringLiteral("SOPORTE=D"),
                          QStringLiteral("SELLO=") + QString::fromLatin1(sello),
                          QStringLiteral("ORIGEN_FIC=") + QString::fromLatin1(origen)}));
            // Comparable only because the limit was given this run's own seal and origin. Map
            // equality covers file names, their number and their bytes; the first round is enough,
            // and the reading falls outside the timed runs.
            if (r == 0) mismosVolumenes = ficheros(unidad) == ficheros(limite + QStringLiteral("/A"));
            if (r == 0 && !salidas.isEmpty()) {
                const QString salida = salidas + QLatin1Char('/') + QString::number(donantes);
                QDir().mkpath(salida);
                guardar(disco, salida + QStringLiteral("/DISCO.TXT"));
                guardar(red, salida + QStringLiteral("/RED.TXT"));
                copiarCarpeta(unidad, salida + QStringLiteral("/disco"));
                // Saved now, because the internet run below is given the same ERRORES.TXT path.
                guardar(carpeta + QStringLiteral("/ERRORES.TXT"), salida + QStringLiteral("/ERRORES-disco.TXT"));
            }

            QFile::remove(archivo);
            // Emptied each round, so the sheet size added up after the loop is that of the last
            // round alone.
            vaciar(hojas);
            parametros(carpeta, red, archivo);
            runRed.anotar(bench::medirPrograma(tirsel, {carpeta + QStringLiteral("/PARAMETROS.INI")}, entorno));
            // The limit zips the text this very run wrote, so it has to be taken after the run and
            // before the limit starts.
            guardar(carpeta + QStringLiteral("/OZKNET.TXT"), textoRed);
            // Removed first so that finding it at the end of the round proves this round's limit
            // wrote it.
            QFile::remove(archivoLimite);
            const QString limiteRed = parametrosLimite(limite, red, archivoLimite);
            // No fields to stamp here: with an internet file named, the limit writes no volumes.
            limRed.anotar(bench::medirPrograma(kLimite, {prn, limiteRed, limite, QStringLiteral("--texto"), textoRed}));
            if (r == 0 && !salidas.isEmpty()) {
                const QString salida = salidas + QLatin1Char('/') + QString::number(donantes);
                guardar(archivo, salida + QStringLiteral("/PRESENTACION.182"));
                guardar(carpeta + QStringLiteral("/OZKNET.TXT"), salida + QStringLiteral("/OZKNET.TXT"));
                guardar(carpeta + QStringLiteral("/ERRORES.TXT"), salida + QStringLiteral("/ERRORES-red.TXT"));
                copiarCarpeta(hojas, salida + QStringLiteral("/hoja"));
            }
            bien &= runDisco.bien && limDisco.bien && runRed.bien && limRed.bien && QFileInfo::exists(archivoLimite);
        }
        if (!mismosVolumenes) std::fprintf(stderr, "the limit's volumes are not the run's\n");
        bien &= mismosVolumenes;
        // Leaves before the reports, so no figures are printed for a size that failed; main then
        // returns 1.
        if (!bien) break;
        // The filing receipt the internet run prints to the PDF printer.
        qint64 hoja = 0;
        for (const QFileInfo& f : QDir(hojas).entryInfoList(QDir::Files)) hoja += f.size();

        const std::string n = std::to_string(donantes);
        bench::report("Tirsel: " + n + " donors to the diskette file", runDisco.mediana(),
                      "bare Qt program: definitions, the pass by field table, trace copies, volumes synced",
                      limDisco.mediana(), 3.0);
        bench::report("Tirsel: " + n + " donors to the internet file", runRed.mediana(),
                      "bare Qt program: the same pass, the filing text written with its MD5 and zipped",
                      limRed.mediana(), 3.0);
        if (donantes == 10000) {
            picoDisco10k = runDisco.picoMB;
            picoRed10k = runRed.picoMB;
        } else {
            // Tells whether memory grows with the file: 60 MB against 50 MB gives 1.2 for ten
            // times the donors. A missing first peak gives 0 and not a division by zero.
            bench::goal("Tirsel: peak memory, 100,000 donors against 10,000 (diskette)",
                        picoDisco10k > 0 ? runDisco.picoMB / picoDisco10k : 0, "x", 1.2);
            bench::goal("Tirsel: peak memory, 100,000 donors against 10,000 (internet)",
                        picoRed10k > 0 ? runRed.picoMB / picoRed10k : 0, "x", 1.2);
        }
        bench::note("Tirsel, " + n + " donors: peak memory " + cifra(runDisco.picoMB, "%.0f") + " MB (diskette; limit " +
                    cifra(limDisco.picoMB, "%.0f") + " MB), " + cifra(runRed.picoMB, "%.0f") +
                    " MB (internet; limit " + cifra(limRed.picoMB, "%.0f") + " MB); the limit wrote the run's " +
                    std::to_string(ficheros(unidad).size()) + " volumes byte for byte; data files " +
                    std::to_string(QFileInfo(disco).size()) + " and " + std::to_string(QFileInfo(red).size()) +
                    " bytes, internet file " + std::to_string(QFileInfo(archivo).size()) + " bytes (limit " +
                    std::to_string(QFileInfo(archivoLimite).size()) + "), receipt sheet " + std::to_string(hoja) +
                    " bytes");
    }
    if (!bien) {
        std::fprintf(stderr, "a run did not produce its outputs\n");
        return 1;
    }
    return 0;
}
