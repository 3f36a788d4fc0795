// The declaration print program over data files of 10,000 and 100,000
// distinct donors, once to its diskette file and once to its internet file
// (no paper), against a plain validating pass over the same file (plus
// zip -6 of it for the internet file), with cp and zip -9 beside them.
// TESSAL_BENCH_OUTPUTS=<folder> keeps each size's data files and outputs
// there, to compare two builds.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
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

constexpr int kRuns = 3;

const QString kStage = QString::fromUtf8(TESSAL_STAGE_DIR) + QStringLiteral("/MODIMP");
const QString kLimite = QString::fromUtf8(TESSAL_BENCH_TOOLS) + QStringLiteral("/bench_tirsel_limite");

const char* const kApellidos[] = {"GARCIA",  "LOPEZ",    "ETXEBERRIA", "GOÑI",   "ARRIETA", "URIARTE",
                                  "SALAZAR", "MENDIZABAL", "ORTIZ",    "ZABALA", "IRIONDO", "MARTIN",
                                  "AGIRRE",  "ELORZA",   "RUIZ",       "LARRAÑAGA"};
const char* const kNombres[] = {"ANA",  "JON",   "MIREN",  "KOLDO",  "MARIA", "IKER",  "NEREA", "PEDRO",
                                "AMAIA", "LUIS", "ITZIAR", "XABIER", "ELENA", "UNAI", "CARMEN", "ANDER"};
const char* const kProvincias[] = {"53", "53", "28", "29", "53", "01"};

// Writes `valor` over the field `nombre` of `linea`: numbers right-aligned
// with zeros, texts left-aligned with blanks.
void poner(QByteArray& linea, const std::vector<bench::Campo>& campos, const char* nombre, const QByteArray& valor) {
    const bench::Campo* c = bench::campo(campos, nombre);
    if (!c) return;
    const QByteArray v = c->numerico ? valor.rightJustified(c->largo, '0', true) : valor.leftJustified(c->largo, ' ', true);
    linea.replace(c->desde, c->largo, v);
}

// A presenter (when there is more than one declaration) and `declaraciones`
// declarations sharing `donantes` donors, each with its own number, name,
// province and amount.
QByteArray datos(Generador& g, const std::vector<bench::Campo>& camposDonante, int donantes, int declaraciones) {
    const int porDeclaracion = donantes / declaraciones;
    const QString nifPre = nifValido(QStringLiteral("B2000000"));
    QStringList l;
    if (declaraciones > 1) l << lineasPresentador(g, nifPre, QStringLiteral("LANDOTZA"), declaraciones, donantes);
    QByteArray texto;
    for (const QString& x : l) texto += x.toLatin1() + "\r\n";
    long siguiente = 0;
    for (int d = 0; d < declaraciones; ++d) {
        const QString nif = nifValido(QStringLiteral("G2%1").arg(d, 6, 10, QLatin1Char('0')));
        const QString plantilla = g.linea("2", {{"EJERCICIO", QStringLiteral("2004")},
                                                {"NIF_DEC", nif},
                                                {"CLAVE", QStringLiteral("A")},
                                                {"PORCENTAJE", QStringLiteral("2500")},
                                                {"NATURALEZA", QStringLiteral("F")}});
        QByteArray donantesTexto;
        qint64 total = 0;
        for (int i = 0; i < porDeclaracion; ++i, ++siguiente) {
            QByteArray linea = plantilla.toLatin1();
            const long numero = 10000000 + siguiente * 37;
            poner(linea, camposDonante, "NIF_DON", QByteArray::number(qlonglong(numero)) + bench::letraNif(numero));
            const QString nombre = QString::fromUtf8(kApellidos[siguiente % 16]) + QLatin1Char(' ') +
                                   QString::fromUtf8(kApellidos[(siguiente / 16) % 16]) + QLatin1Char(' ') +
                                   QString::fromUtf8(kNombres[(siguiente / 256) % 16]);
            poner(linea, camposDonante, "NOMBRE", nombre.toLatin1());
            poner(linea, camposDonante, "COD_PRO", kProvincias[siguiente % 6]);
            const qint64 importe = 500 + (siguiente * 7919) % 250000;
            total += importe;
            poner(linea, camposDonante, "DON_DIN", QByteArray::number(importe));
            donantesTexto += linea + "\r\n";
        }
        texto += lineaDeclarante(g, nif, QStringLiteral("LANDOTZA")).toLatin1() + "\r\n";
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
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString parametros(const QString& carpeta, const QString& datos, const QString& internet) {
    const QString f = carpeta + QStringLiteral("/PARAMETROS.INI");
    plat::writeLines(f, {QStringLiteral("[Parametros]"), QStringLiteral("FICHERODATOS=") + datos,
                         QStringLiteral("FICHEROERRORES=") + carpeta + QStringLiteral("/ERRORES.TXT"),
                         QStringLiteral("FICHEROINTERNET=") + internet, QStringLiteral("COPIASINTERESADO=0"),
                         QStringLiteral("COPIASADMINISTRACION=0"), QStringLiteral("IMPRESORA=PDF"),
                         QStringLiteral("IDIOMA=C"), QStringLiteral("OZK=S"),
                         QStringLiteral("UNIDAD=") + carpeta + QStringLiteral("/A")});
    return f;
}

// The median time and the largest peak of `runs` runs; `antes` runs first,
// untimed, each time.
bench::Medida medir(const std::function<void()>& antes, const QString& programa, const QStringList& argumentos,
                    const QProcessEnvironment& entorno = QProcessEnvironment()) {
    std::vector<double> tiempos;
    bench::Medida total;
    total.bien = true;
    for (int i = 0; i < kRuns; ++i) {
        if (antes) antes();
        const bench::Medida m = bench::medirPrograma(programa, argumentos, entorno);
        tiempos.push_back(m.segundos);
        total.picoMB = std::max(total.picoMB, m.picoMB);
        total.bien &= m.bien;
    }
    std::sort(tiempos.begin(), tiempos.end());
    total.segundos = tiempos[tiempos.size() / 2];
    return total;
}

void guardar(const QString& desde, const QString& hacia) {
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
    QTemporaryDir dir;
    const QString carpeta = dir.path();
    copiarCarpeta(kStage + QStringLiteral("/_PRN"), carpeta + QStringLiteral("/_PRN"));
    copiarCarpeta(kStage + QStringLiteral("/_WMF"), carpeta + QStringLiteral("/_WMF"));
    for (const char* sub : {"A", "PDF", "win", "limite"}) QDir().mkpath(carpeta + QLatin1Char('/') + QLatin1String(sub));
    const QString formatos = carpeta + QStringLiteral("/_PRN/F_ENT.TXT");
    Generador g(formatos);
    const auto tabla = bench::leerTablaCampos(formatos);
    const QString salidas = qEnvironmentVariable("TESSAL_BENCH_OUTPUTS");
    const QProcessEnvironment entorno = bench::entornoTirsel(carpeta);
    // TESSAL_BENCH_TIRSEL names another build of the program to measure.
    const QString tirsel = qEnvironmentVariable("TESSAL_BENCH_TIRSEL", kStage + QStringLiteral("/Tirsel"));
    const QString disco = carpeta + QStringLiteral("/DISCO.TXT");
    const QString red = carpeta + QStringLiteral("/RED.TXT");
    const QString archivo = carpeta + QStringLiteral("/PRESENTACION.182");
    const QString limite = carpeta + QStringLiteral("/limite");

    bool bien = true;
    for (const int donantes : {10000, 100000}) {
        // Paper mode writes the diskette file: 100 declarations. Internet
        // mode takes at most 25 declarations.
        bien &= escribir(disco, datos(g, tabla.at('2'), donantes, 100));
        bien &= escribir(red, datos(g, tabla.at('2'), donantes, 25));
        const bench::Medida mDisco = medir(
            [&] {
                QDir(carpeta + QStringLiteral("/A")).removeRecursively();
                QDir().mkpath(carpeta + QStringLiteral("/A"));
                parametros(carpeta, disco, QString());
            },
            tirsel, {carpeta + QStringLiteral("/PARAMETROS.INI")}, entorno);
        const QString salida = salidas + QLatin1Char('/') + QString::number(donantes);
        if (!salidas.isEmpty()) {
            QDir().mkpath(salida);
            guardar(disco, salida + QStringLiteral("/DISCO.TXT"));
            guardar(red, salida + QStringLiteral("/RED.TXT"));
            copiarCarpeta(carpeta + QStringLiteral("/A"), salida + QStringLiteral("/disco"));
            guardar(carpeta + QStringLiteral("/ERRORES.TXT"), salida + QStringLiteral("/ERRORES-disco.TXT"));
        }
        const QString hojas = carpeta + QStringLiteral("/PDF");
        const bench::Medida mRed = medir(
            [&] {
                QFile::remove(archivo);
                QDir(hojas).removeRecursively();
                QDir().mkpath(hojas);
                parametros(carpeta, red, archivo);
            },
            tirsel, {carpeta + QStringLiteral("/PARAMETROS.INI")}, entorno);
        if (!salidas.isEmpty()) {
            guardar(archivo, salida + QStringLiteral("/PRESENTACION.182"));
            guardar(carpeta + QStringLiteral("/OZKNET.TXT"), salida + QStringLiteral("/OZKNET.TXT"));
            guardar(carpeta + QStringLiteral("/ERRORES.TXT"), salida + QStringLiteral("/ERRORES-red.TXT"));
            copiarCarpeta(hojas, salida + QStringLiteral("/hoja"));
        }
        // The filing receipt the internet run prints to the PDF printer.
        qint64 hoja = 0;
        for (const QFileInfo& f : QDir(hojas).entryInfoList(QDir::Files)) hoja += f.size();
        const bench::Medida mPaso = medir(nullptr, kLimite, {formatos, disco, limite + QStringLiteral("/DO2004")});
        const bench::Medida mPasoRed = medir(nullptr, kLimite, {formatos, red, limite + QStringLiteral("/RED")});
        const QString zip6 = limite + QStringLiteral("/red6.zip"), zip9 = limite + QStringLiteral("/red9.zip");
        const bench::Medida mZip6 = medir([&] { QFile::remove(zip6); }, QStringLiteral("/usr/bin/zip"),
                                          {QStringLiteral("-6"), QStringLiteral("-q"), QStringLiteral("-j"), zip6, red});
        const bench::Medida mZip9 = medir([&] { QFile::remove(zip9); }, QStringLiteral("/usr/bin/zip"),
                                          {QStringLiteral("-9"), QStringLiteral("-q"), QStringLiteral("-j"), zip9, red});
        const bench::Medida mCp = medir(nullptr, QStringLiteral("/bin/cp"), {disco, limite + QStringLiteral("/cp")});
        bien &= mDisco.bien && mRed.bien && mPaso.bien && mPasoRed.bien && mZip6.bien && mZip9.bien && mCp.bien;
        if (!bien) break;

        const std::string n = std::to_string(donantes);
        bench::report("Tirsel: " + n + " donors to the diskette file", mDisco.segundos,
                      "plain validating pass writing the volume", mPaso.segundos, 3.0);
        bench::report("Tirsel: " + n + " donors to the internet file", mRed.segundos,
                      "plain validating pass plus zip -6 of the same text", mPasoRed.segundos + mZip6.segundos, 3.0);
        bench::note("Tirsel, " + n + " donors: peak memory " + cifra(mDisco.picoMB, "%.0f") + " MB (diskette), " +
                    cifra(mRed.picoMB, "%.0f") + " MB (internet); old limit cp + zip -9 " +
                    cifra(mCp.segundos + mZip9.segundos) + " s, ratio " +
                    cifra((mDisco.segundos + mRed.segundos) / (mCp.segundos + mZip9.segundos), "%.0f") +
                    "x; data files " + std::to_string(QFileInfo(disco).size()) + " and " +
                    std::to_string(QFileInfo(red).size()) + " bytes, internet file " +
                    std::to_string(QFileInfo(archivo).size()) + " bytes, zip -6 " +
                    std::to_string(QFileInfo(zip6).size()) + " bytes, receipt sheet " + std::to_string(hoja) +
                    " bytes");
    }
    if (!bien) {
        std::fprintf(stderr, "a run did not produce its outputs\n");
        return 1;
    }
    return 0;
}
