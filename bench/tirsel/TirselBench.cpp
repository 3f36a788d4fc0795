// The declaration print program over a data file of 100,000 donors, once to
// its diskette file and once to its internet file (no paper), against copying
// the same bytes with cp and packing them with zip -9.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>
#include <vector>

#include "Bench.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/clsValNIF.h"

namespace {

constexpr int kDonantes = 100000;
constexpr int kRuns = 3;

const QString kStage = QString::fromUtf8(TESSAL_STAGE_DIR) + QStringLiteral("/MODIMP");

QString nifValido(const QString& cuerpo) {
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        validators::clsValNIF v;
        v.setStrValor(cuerpo + c);
        if (v.booVal_Correcto()) return cuerpo + c;
    }
    return cuerpo;
}

using Campos = std::vector<std::pair<const char*, QString>>;

class Generador {
  public:
    explicit Generador(const QString& formatos) { m_p.booFormatos_Cargar(formatos); }
    QString linea(const char* formato, const Campos& campos) {
        const QString f = QString::fromLatin1(formato);
        QString l = m_p.strGenerarRegistroValDefecto(f);
        for (const auto& [nombre, valor] : campos)
            m_p.booFTO_AsignarValor(l, valor, QString::fromLatin1(nombre), QString(), 0, f);
        return l;
    }

  private:
    recordformat::clsProcesadorFicheros m_p;
};

// A presenter (when there is more than one declaration) and `declaraciones`
// declarations sharing `kDonantes` donors of 100.00 each.
QStringList datos(Generador& g, int declaraciones) {
    const int porDeclaracion = kDonantes / declaraciones;
    const QString nifPre = nifValido(QStringLiteral("B2000000"));
    const QString nifDon = nifValido(QStringLiteral("11111111"));
    QStringList l;
    const Campos domicilio = {{"SIGLAS", QStringLiteral("CL")}, {"VIA", QStringLiteral("MAYOR")},
                              {"NUMERO", QStringLiteral("5")},  {"CP", QStringLiteral("20001")},
                              {"MUNICIPIO", QStringLiteral("LANDOTZA")}, {"PROVINCIA_COD", QStringLiteral("20")}};
    if (declaraciones > 1) {
        Campos r0 = {{"EJERCICIO", QStringLiteral("2004")}, {"NIF", nifPre},
                     {"NOMBRE", QStringLiteral("ASESORIA FISCAL NORTE SL")}};
        r0.insert(r0.end(), domicilio.begin(), domicilio.end());
        l << g.linea("0", r0);
        l << g.linea("6", {{"EJERCICIO", QStringLiteral("2004")},
                           {"NIF_PRE_6", nifPre},
                           {"REF_6", QStringLiteral("PRE000001")},
                           {"TEL_CONTACTO", QStringLiteral("943111111")},
                           {"NOM_CONTACTO", QStringLiteral("ANDER GONI")},
                           {"NOM_REP", QStringLiteral("KOLDO ARRIETA")},
                           {"CARGO_REP", QStringLiteral("GERENTE")},
                           {"TOT_DECLARANTES", QString::number(declaraciones)},
                           {"TOT_DONANTES", QString::number(kDonantes)},
                           {"FIRMA_LOC_6", QStringLiteral("LANDOTZA")},
                           {"FIRMA_DIA_6", QStringLiteral("20")},
                           {"FIRMA_MES_6", QStringLiteral("ENERO")},
                           {"FIRMA_ANO_6", QStringLiteral("2005")}});
    }
    for (int d = 0; d < declaraciones; ++d) {
        const QString nif = nifValido(QStringLiteral("G2%1").arg(d, 6, 10, QLatin1Char('0')));
        Campos r1 = {{"EJERCICIO", QStringLiteral("2004")},
                     {"NIF", nif},
                     {"NOMBRE", QStringLiteral("ASOCIACION AMIGOS DEL MONTE")},
                     {"TEL_CONTACTO", QStringLiteral("943000000")},
                     {"NOM_CONTACTO", QStringLiteral("MIREN ETXEBERRIA")},
                     {"NOM_REP", QStringLiteral("JON ETXEBERRIA")},
                     {"CARGO_REP", QStringLiteral("PRESIDENTE")}};
        r1.insert(r1.end(), domicilio.begin(), domicilio.end());
        l << g.linea("1", r1);
        l << g.linea("8", {{"EJERCICIO", QStringLiteral("2004")},
                           {"NIF_DEC_8", nif},
                           {"REF_8", QStringLiteral("DEC%1").arg(d, 6, 10, QLatin1Char('0'))},
                           {"NOMBRE_DEC_8", QStringLiteral("ASOCIACION AMIGOS DEL MONTE")},
                           {"TOT_DON", QString::number(porDeclaracion)},
                           {"IMP_DON_DIN", QString::number(qint64(porDeclaracion) * 10000)},
                           {"FIRMA_LOC_8", QStringLiteral("LANDOTZA")},
                           {"FIRMA_DIA_8", QStringLiteral("15")},
                           {"FIRMA_MES_8", QStringLiteral("ENERO")},
                           {"FIRMA_ANO_8", QStringLiteral("2005")}});
        const QString donante = g.linea("2", {{"EJERCICIO", QStringLiteral("2004")},
                                              {"NIF_DEC", nif},
                                              {"NIF_DON", nifDon},
                                              {"NOMBRE", QStringLiteral("GARCIA LOPEZ ANA")},
                                              {"COD_PRO", QStringLiteral("20")},
                                              {"CLAVE", QStringLiteral("A")},
                                              {"PORCENTAJE", QStringLiteral("2500")},
                                              {"DON_DIN", QStringLiteral("10000")},
                                              {"NATURALEZA", QStringLiteral("F")}});
        for (int i = 0; i < porDeclaracion; ++i) l << donante;
    }
    return l;
}

void copiarCarpeta(const QString& origen, const QString& destino) {
    QDir().mkpath(destino);
    for (const QFileInfo& f : QDir(origen).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), destino + QLatin1Char('/') + f.fileName());
}

// One run of the program; false when it did not produce its outputs.
bool ejecutar(const QString& carpeta, const QString& parametros) {
    QProcess p;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("TESSAL_PROGRAM_FOLDER"), carpeta);
    entorno.insert(QStringLiteral("TESSAL_PDF_FOLDER"), carpeta + QStringLiteral("/PDF"));
    entorno.insert(QStringLiteral("TESSAL_DEFAULT_PRINTER"), QStringLiteral("PDF"));
    entorno.insert(QStringLiteral("TESSAL_WINDOWS_FOLDER"), carpeta + QStringLiteral("/win"));
    p.setProcessEnvironment(entorno);
    p.start(kStage + QStringLiteral("/Tirsel"), {parametros});
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool herramienta(const QString& programa, const QStringList& argumentos, const QString& carpeta) {
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.start(programa, argumentos);
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    plat::setMessageService(std::make_unique<plat::LoggingMessageService>());
    QTemporaryDir dir;
    const QString carpeta = dir.path();
    copiarCarpeta(kStage + QStringLiteral("/_PRN"), carpeta + QStringLiteral("/_PRN"));
    copiarCarpeta(kStage + QStringLiteral("/_WMF"), carpeta + QStringLiteral("/_WMF"));
    for (const char* sub : {"A", "PDF", "win", "limite"}) QDir().mkpath(carpeta + QLatin1Char('/') + QLatin1String(sub));
    Generador g(carpeta + QStringLiteral("/_PRN/F_ENT.TXT"));

    // Paper mode writes the diskette file: 100 declarations of 1,000 donors.
    const QString disco = carpeta + QStringLiteral("/DISCO.TXT");
    plat::writeLines(disco, datos(g, 100));
    // Internet mode takes at most 25 declarations: 25 of 4,000 donors.
    const QString red = carpeta + QStringLiteral("/RED.TXT");
    plat::writeLines(red, datos(g, 25));
    const QString archivo = carpeta + QStringLiteral("/PRESENTACION.182");

    bool bien = true;
    const double tDisco = bench::medianSeconds(kRuns, [&] {
        QDir(carpeta + QStringLiteral("/A")).removeRecursively();
        QDir().mkpath(carpeta + QStringLiteral("/A"));
        bien &= ejecutar(carpeta, parametros(carpeta, disco, QString()));
    });
    const double tRed = bench::medianSeconds(kRuns, [&] {
        QFile::remove(archivo);
        bien &= ejecutar(carpeta, parametros(carpeta, red, archivo));
    });
    const double tCp = bench::medianSeconds(kRuns, [&] {
        bien &= herramienta(QStringLiteral("cp"), {disco, carpeta + QStringLiteral("/limite/DO2004")}, carpeta);
    });
    const double tZip = bench::medianSeconds(kRuns, [&] {
        QFile::remove(carpeta + QStringLiteral("/limite/red.zip"));
        bien &= herramienta(QStringLiteral("zip"), {QStringLiteral("-9"), QStringLiteral("-q"),
                                                     carpeta + QStringLiteral("/limite/red.zip"), red},
                            carpeta);
    });
    if (!bien) {
        std::fprintf(stderr, "a run did not produce its outputs\n");
        return 1;
    }
    bench::report("Tirsel: 100,000 donors to diskette and internet files", tDisco + tRed,
                  "cp plus zip -9 of the same bytes", tCp + tZip, 3.0);
    bench::note("diskette run " + std::to_string(tDisco) + " s (cp " + std::to_string(tCp) + " s); internet run " +
                std::to_string(tRed) + " s (zip -9 " + std::to_string(tZip) + " s); data files " +
                std::to_string(QFileInfo(disco).size()) + " and " + std::to_string(QFileInfo(red).size()) +
                " bytes, internet file " + std::to_string(QFileInfo(archivo).size()) + " bytes");
    return 0;
}
