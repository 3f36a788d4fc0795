#pragma once
// What the benchmarks of the declaration print program share: record lines
// made by the record format engine, valid identification numbers, a program
// folder of their own, and a run of the staged program in it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <map>
#include <spawn.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

#include "TablaCampos.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "validators/clsValNIF.h"

namespace bench {

// The body with the first control character the validator accepts.
inline QString nifValido(const QString& cuerpo) {
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        validators::clsValNIF v;
        v.setStrValor(cuerpo + c);
        if (v.booVal_Correcto()) return cuerpo + c;
    }
    return cuerpo;
}

using Campos = std::vector<std::pair<const char*, QString>>;

// Lines of the data file's formats, fields left out at their defaults.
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

// The address that the presenter and every declarant of a benchmark share,
// in a town of Orveldia.
inline Campos domicilio(const QString& municipio) {
    return {{"SIGLAS", QStringLiteral("CL")},  {"VIA", QStringLiteral("MAYOR")},
            {"NUMERO", QStringLiteral("5")},   {"CP", QStringLiteral("53001")},
            {"MUNICIPIO", municipio},          {"PROVINCIA_COD", QStringLiteral("53")}};
}

// The presenter's records 0 and 6 for a filing of `declaraciones`
// declarations and `donantes` donors, signed in `lugar`.
inline QStringList lineasPresentador(Generador& g, const QString& nifPre, const QString& lugar, int declaraciones,
                                     int donantes) {
    Campos r0 = {{"EJERCICIO", QStringLiteral("2004")}, {"NIF", nifPre},
                 {"NOMBRE", QStringLiteral("ASESORIA FISCAL NORTE SL")}};
    const Campos d = domicilio(lugar);
    r0.insert(r0.end(), d.begin(), d.end());
    return {g.linea("0", r0), g.linea("6", {{"EJERCICIO", QStringLiteral("2004")},
                                            {"NIF_PRE_6", nifPre},
                                            {"REF_6", QStringLiteral("PRE000001")},
                                            {"TEL_CONTACTO", QStringLiteral("943111111")},
                                            {"NOM_CONTACTO", QStringLiteral("ANDER GONI")},
                                            {"NOM_REP", QStringLiteral("KOLDO ARRIETA")},
                                            {"CARGO_REP", QStringLiteral("GERENTE")},
                                            {"TOT_DECLARANTES", QString::number(declaraciones)},
                                            {"TOT_DONANTES", QString::number(donantes)},
                                            {"FIRMA_LOC_6", lugar},
                                            {"FIRMA_DIA_6", QStringLiteral("20")},
                                            {"FIRMA_MES_6", QStringLiteral("ENERO")},
                                            {"FIRMA_ANO_6", QStringLiteral("2005")}})};
}

// A declarant's record 1.
inline QString lineaDeclarante(Generador& g, const QString& nif, const QString& municipio) {
    Campos r1 = {{"EJERCICIO", QStringLiteral("2004")},
                 {"NIF", nif},
                 {"NOMBRE", QStringLiteral("ASOCIACION AMIGOS DEL MONTE")},
                 {"TEL_CONTACTO", QStringLiteral("943000000")},
                 {"NOM_CONTACTO", QStringLiteral("MIREN ETXEBERRIA")},
                 {"NOM_REP", QStringLiteral("JON ETXEBERRIA")},
                 {"CARGO_REP", QStringLiteral("PRESIDENTE")}};
    const Campos d = domicilio(municipio);
    r1.insert(r1.end(), d.begin(), d.end());
    return g.linea("1", r1);
}

// A run of a program with its wall time and its peak resident set.
struct Medida {
    double segundos = 0;
    double picoMB = 0;
    // How often it gave the processor up to wait (for the disk, mostly).
    long esperas = 0;
    bool bien = false;
};

// Runs `programa` with `argumentos`, `entorno` added to this process's
// environment, and waits for it. The peak is taken by GNU time when it is
// there: a program spawned straight from here would count this process's
// own pages, which its start shares, as its peak.
inline Medida medirPrograma(const QString& programa, const QStringList& argumentos,
                            const QProcessEnvironment& entorno = QProcessEnvironment()) {
    QProcessEnvironment todo = QProcessEnvironment::systemEnvironment();
    for (const QString& k : entorno.keys()) todo.insert(k, entorno.value(k));
    const QString cronometro = QStringLiteral("/usr/bin/time");
    const bool conTime = QFileInfo(cronometro).isExecutable();
    const QString pico = QDir::temp().filePath(QStringLiteral("bench-pico-%1.txt").arg(getpid()));
    std::vector<QByteArray> args, vars;
    if (conTime)
        for (const QString& a : {cronometro, QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), pico})
            args.push_back(a.toLocal8Bit());
    args.push_back(programa.toLocal8Bit());
    for (const QString& a : argumentos) args.push_back(a.toLocal8Bit());
    for (const QString& v : todo.toStringList()) vars.push_back(v.toLocal8Bit());
    std::vector<char*> argv, envp;
    for (QByteArray& a : args) argv.push_back(a.data());
    for (QByteArray& v : vars) envp.push_back(v.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    Medida m;
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return m;
    int estado = 0;
    rusage uso{};
    if (wait4(pid, &estado, 0, &uso) != pid) return m;
    m.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    m.picoMB = uso.ru_maxrss / 1024.0;
    m.esperas = uso.ru_nvcsw;
    if (conTime) {
        QFile f(pico);
        if (f.open(QIODevice::ReadOnly)) m.picoMB = f.readAll().trimmed().split('\n').last().toDouble() / 1024.0;
        f.remove();
    }
    m.bien = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    return m;
}

// The environment of a run of the declaration print program in `carpeta`,
// printing to its PDF printer.
inline QProcessEnvironment entornoTirsel(const QString& carpeta) {
    QProcessEnvironment e;
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("TESSAL_PROGRAM_FOLDER"), carpeta);
    e.insert(QStringLiteral("TESSAL_PDF_FOLDER"), carpeta + QStringLiteral("/PDF"));
    e.insert(QStringLiteral("TESSAL_DEFAULT_PRINTER"), QStringLiteral("PDF"));
    e.insert(QStringLiteral("TESSAL_WINDOWS_FOLDER"), carpeta + QStringLiteral("/win"));
    return e;
}

inline void copiarCarpeta(const QString& origen, const QString& destino) {
    QDir().mkpath(destino);
    for (const QFileInfo& f : QDir(origen).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), destino + QLatin1Char('/') + f.fileName());
}

// One run of the program `programa` in the program folder `carpeta`, printing
// to its PDF printer; false when it did not end well.
inline bool ejecutarTirsel(const QString& programa, const QString& carpeta, const QString& parametros) {
    QProcess p;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(entornoTirsel(carpeta));
    p.setProcessEnvironment(entorno);
    p.start(programa, {parametros});
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace bench
