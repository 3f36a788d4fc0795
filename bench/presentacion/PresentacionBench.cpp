// The declaration run over a generated data database of 10,000 and 100,000
// donors under 100 declarants, from the selection to the validated data
// file, against sqlite3 reading the same rows and writing the same donor
// records; and the start-up's check of that database, against sqlite3
// making the same checks. Each run is a process of its own (this program started again with
// "--ejecutar"), so that its peak memory is its own; the run and its limit
// are taken in turns and compared by their medians.
//
// Beside it, the certificate run for several donors of one declarant (the
// donor list's): 1,000 and 10,000 donors from the selection to the
// certificate data file, against a small C program on the SQLite API writing
// the same file from the same rows; the time a donor takes at 10,000 is set
// against the time at 1,000.
// Each run is the second of its process, after one of ten donors.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <map>

#include "Bench.h"
#include "SueloComprobacion.h"
#include "platform/Amount.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/jet/Jet.h"
#include "screens/clsGestorPantallas.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/VarGlobal.h"
#include "submission/F_IMPRESORA.h"
#include "submission/IObjetoPresentacion.h"
#include "submission/clsVedIdesentacion.h"
#include "submission_run/ClsPresentacion.h"
#include "donors/PresentacionCertificado.h"

namespace {

constexpr int kDeclarantes = 100;

// A natural person's NIF and an association's, valid.
QString nifPersona(int n) {
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int cuerpo = 20000000 + n;
    return QString::number(cuerpo) + QLatin1Char(letras[cuerpo % 23]);
}
QString nifAsociacion(int n) {
    const QString digitos = QStringLiteral("%1").arg(1000000 + n, 7, 10, QLatin1Char('0'));
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = digitos[i].digitValue();
        suma += i % 2 == 0 ? (2 * d) / 10 + (2 * d) % 10 : d;
    }
    return QStringLiteral("G") + digitos + QString::number((10 - suma % 10) % 10);
}

// The installation data of the staged program folder, without its programs.
void copiarEscenario(const QString& destino) {
    const QString origen = QStringLiteral(TESSAL_STAGE_DIR);
    QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).isExecutable()) continue;
        const QString d = destino + QLatin1Char('/') + QDir(origen).relativeFilePath(f);
        QDir().mkpath(QFileInfo(d).path());
        QFile::copy(f, d);
    }
    // A print program that leaves a clean, empty error file: the measure ends
    // with the data file. One shell, by its builtins: its own time is not the
    // run's, which pays for starting it and waiting for its end.
    for (const char* programa : {"/MODIMP/Tirsel", "/MDON/Certel"}) {
        const QString modulo = destino + QLatin1String(programa);
        plat::writeText(modulo, QStringLiteral("#!/bin/sh\nwhile IFS= read -r l; do\n"
                                               "  case $l in FICHEROERRORES=*) f=${l#FICHEROERRORES=}; : > \"${f%\r}\";; esac\n"
                                               "done < \"$1\"\nexit 0\n"));
        QFile::setPermissions(modulo, QFile::permissions(modulo) | QFile::ExeOwner);
    }
    QDir().mkpath(destino + QStringLiteral("/win"));
}

// The presenter, the declarants and their donors, all passing every rule.
void generar(const QString& carpeta, int donantes, int declarantes = kDeclarantes) {
    auto db = plat::jet::Database::open(carpeta + QStringLiteral("/TessalW04.mdb"), true, false);
    db->beginTrans();
    const QString persona = QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, MUN_DES, COD_POS, PRO_COD) "
        "VALUES (?1, ?2, 'CL', 'MAYOR', 7, 'ORVELDA', 'ORVELDA', '53001', 53)");
    db->execute(persona, {{u"1"_qs, QStringLiteral("B12345674")}, {u"2"_qs, QStringLiteral("ASESORES FISCALES SL")}});
    db->execute(QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, TIPO_CONTACTO, NOM_CONTACTO, "
                               "TEL_CONTACTO, NOMBRE_REP, CARGO_REP) VALUES ('PRESENTADOR', 'B12345674', 'O', "
                               "'PEREZ RUIZ LUIS', '944111111', 'ARRIETA SOLA KOLDO', 'GERENTE')"));
    plat::jet::Statement personaDonante = db->prepare(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?, ?)"));
    plat::jet::Statement donante = db->prepare(QStringLiteral(
        "INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, PRO_DES, COD_PRO, NATURALEZA, CLAVE, DON_DIN) "
        "VALUES (?, ?, ?, 0, 'ORVELDA', 53, 'F', 'A', ?)"));
    int codigo = 0;
    for (int d = 1; d <= declarantes; ++d) {
        const QString nif = nifAsociacion(d);
        db->execute(persona, {{u"1"_qs, nif}, {u"2"_qs, QStringLiteral("ASOCIACION NUMERO %1").arg(d)}});
        db->execute(QStringLiteral("INSERT INTO DECLARANTE (NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, TIPO, "
                                   "REG_FISCAL, NOMBRE_REP, CARGO_REP) VALUES (?1, 'O', 'GARCIA LOPEZ ANA', "
                                   "'944000000', 'N', 1, 'MARTIN SOLA EVA', 'PRESIDENTA')"),
                    {{u"1"_qs, nif}});
        const int suyos = donantes / declarantes + (d <= donantes % declarantes ? 1 : 0);
        for (int i = 0; i < suyos; ++i) {
            ++codigo;
            const QString nifDon = nifPersona(codigo);
            personaDonante.execute(std::vector<plat::Value>{nifDon, QStringLiteral("APELLIDO%1 SEGUNDO NOMBRE").arg(codigo)});
            donante.execute(std::vector<plat::Value>{int32_t(codigo), nif, nifDon,
                                                     plat::Amount::fromRaw(int64_t(1000 + codigo % 997) * 100)});
        }
    }
    db->commitTrans();
}

// The limit: the bare engine reads the presenter, the declarants and every
// donor with its person row, in the run's order, and writes each donor's
// record "2" line by line, with the same bytes and the same durability (none:
// the data file is the print program's work file). Its output is checked
// against the run's donor records, so it cannot do less than the run writes.
const char* const kSqlLimite =
    "SELECT * FROM PRESENTADOR R JOIN PERSONAS P ON P.NIF = R.NIF;"
    "SELECT * FROM DECLARANTE D JOIN PERSONAS P ON P.NIF = D.NIF ORDER BY D.NIF;"
    "\n.output limite.txt\n"
    "SELECT printf('2182%04d%-9.9s%-9.9s%-9.9s%-40.40s%02d%-1.1s%05d%013d%-1.1s%-1.1s%-1.1s%04d%147s%s',"
    " 2004, N.NIF_DEC, CASE WHEN N.COD_REP = 0 THEN N.NIF ELSE '' END,"
    " CASE WHEN N.COD_REP = 0 THEN '' ELSE N.NIF END,"
    " CASE WHEN N.COD_REP = 0 THEN P.NOMBRE ELSE N.NOMBRE_REP END, N.COD_PRO, N.CLAVE,"
    " CAST(ROUND(IFNULL(N.POR_DED, 0) * 100) AS INTEGER), CAST(ROUND(N.DON_DIN * 100) AS INTEGER),"
    " IFNULL(N.DON_ESP, ''), N.NATURALEZA, IFNULL(N.REVOCACION, ''), IFNULL(N.EJERCICIO_REV, 0), '', char(13))"
    " FROM DONANTE N LEFT JOIN PERSONAS P ON P.NIF = N.NIF"
    " ORDER BY N.NIF_DEC, CASE WHEN N.COD_REP = 0 THEN P.NOMBRE ELSE N.NOMBRE_REP END, N.COD_REP, N.COD_DON;";

// The certificate run's floor: a small C program on the SQLite C API alone
// (LimiteCertificados.c) reads every donor of the declarant with its person
// row, in the run's order, makes the declarant's records once and writes each
// donor's group of the certificate data file (its three header records and
// its box records) 64 KB at a time, with the same bytes and the same
// durability (none: the file is the print program's work file). Its output is
// checked against the run's data file byte for byte. Its time is the
// process's, from its start to its end, as the bench sees it; *propio gets
// the time the program gives for its own work, from its first line to the
// file closed.
double limiteCertificados(const QString& carpeta, double* propio) {
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The answers of the options dialog (Respuesta) and the tax year.
    const QStringList argumentos = {carpeta + QStringLiteral("/TessalW04.mdb"), carpeta + QStringLiteral("/limite.txt"),
                                    QStringLiteral("ORVELDA"), QStringLiteral("5"), QStringLiteral("marzo"),
                                    QStringLiteral("2005"), QStringLiteral("2004")};
    QElapsedTimer reloj;
    reloj.start();
    p.start(QStringLiteral(LIMITE_CERTIFICADOS), argumentos);
    p.waitForFinished(-1);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    *propio = 0;
    const bool bien = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
                      std::sscanf(p.readAllStandardOutput().constData(), "%lf", propio) == 1;
    return bien ? segundos : -1;
}

double limite(const QString& carpeta, const char* sql = kSqlLimite) {
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.setStandardOutputFile(carpeta + QStringLiteral("/sqlite3.txt"));
    QElapsedTimer reloj;
    reloj.start();
    p.start(QStringLiteral("sqlite3"), {carpeta + QStringLiteral("/TessalW04.mdb")});
    p.write(sql);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? segundos : -1;
}

// The start-up's check of the data database, on a connection opened as the
// start-up opens it; false when it found damage.
bool comprobar(const QString& carpeta, plat::jet::Database::Check profundidad, double* segundos) {
    QElapsedTimer reloj;
    reloj.start();
    auto db = plat::jet::Database::open(carpeta + QStringLiteral("/TessalW04.mdb"), false, false);
    const bool sana = db->integrityFaults(profundidad, 1).isEmpty();
    db->close();
    *segundos = reloj.nsecsElapsed() / 1e9;
    return sana;
}

// The engine's own two checks, the ones the start-up makes, in sqlite3: a
// figure beside the floor, not a limit, since it is the check itself.
double limiteComprobacion(const QString& carpeta) {
    QProcess p;
    QElapsedTimer reloj;
    reloj.start();
    p.start(QStringLiteral("sqlite3"), {carpeta + QStringLiteral("/TessalW04.mdb"),
                                        QStringLiteral("PRAGMA integrity_check(1);"),
                                        QStringLiteral("PRAGMA foreign_key_check;")});
    p.waitForFinished(-1);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    const bool sana = p.readAllStandardOutput().trimmed() == "ok";
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && sana ? segundos : -1;
}

// The run's donor records, as the limit writes them.
QByteArray registrosDonantes(const QString& fichero) {
    QFile f(fichero);
    QByteArray salida;
    if (!f.open(QIODevice::ReadOnly)) return salida;
    while (!f.atEnd()) {
        const QByteArray linea = f.readLine();
        if (linea.startsWith('2')) salida += linea;
    }
    return salida;
}

// The options dialog answered as a user would, as soon as it is shown: the
// time a user takes to answer is not the run's.
class Respuesta : public QObject {
  public:
    Respuesta() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override {
        auto* f = p_Evento->type() == QEvent::Show ? qobject_cast<submission::F_IMPRESORA*>(p_Objeto) : nullptr;
        if (f && !f->property("respondida").toBool()) {
            f->setProperty("respondida", true);
            QTimer::singleShot(0, f, [f] {
                f->txt(0)->setText(QStringLiteral("ORVELDA"));
                f->txt(3)->setText(QStringLiteral("05/03/2005"));
                f->cboImpresoras()->setCurrentText(QStringLiteral("PDF"));
                f->Cmd(0)->click();
            });
        }
        return false;
    }
};

bool cargarGestores(const QString& carpeta) {
    plat::paths::setProgramFolder(carpeta);
    plat::paths::setWindowsFolder(carpeta + QStringLiteral("/win"));
    shell::gstrCarpetaTrabajo = carpeta;
    shell::gobjGestorPantallas = std::make_shared<screens::clsGestorPantallas>();
    return shell::Tessal_MAIN::booCargarGestores(nullptr);
}

// The child of a certificate run: every donor of the one declarant, in the
// order of their codes, as the donor choice hands them over.
int certificar(const QString& carpeta) {
    if (!cargarGestores(carpeta)) return 2;
    donors::SeleccionDonantes seleccion;
    {
        auto db = plat::jet::Database::open(carpeta + QStringLiteral("/TessalW04.mdb"), false, true);
        const plat::jet::Snapshot filas = db->openSnapshot(QStringLiteral(
            "SELECT N.NIF, N.COD_REP, P.NOMBRE, N.COD_DON, N.NIF_DEC FROM DONANTE N JOIN PERSONAS P ON P.NIF = N.NIF "
            "ORDER BY N.COD_DON"));
        for (int r = 0; r < filas.recordCount(); ++r) {
            auto d = std::make_shared<donors::DonanteSeleccionado>();
            const char* claves[] = {"NIF_PER", "COD_REP", "NOMBRE", "COD_DON", "NIF_DEC"};
            for (int c = 0; c < 5; ++c) d->add(filas.at(r, c).toText(), QString::fromLatin1(claves[c]));
            d->add(QStringLiteral("ASOCIACION NUMERO 1"), QStringLiteral("NOMBRE_DEC"));
            seleccion.add(d);
        }
    }
    const Respuesta opciones;
    bool recargar = false;
    // A first run of ten donors, as a user's first run of a session: the
    // main program has its windows drawn before a run, and this process
    // pays Qt's first fonts, styles and widgets in it. The run measured is
    // the next one, over every donor.
    donors::SeleccionDonantes primeros;
    for (int i = 1; i <= std::min<int>(10, seleccion.count()); ++i) primeros.add(seleccion.item(i));
    QElapsedTimer reloj;
    reloj.start();
    submission_run::ClsPresentacion().booRealizarPresentacionCertificado(donors::DatosCertificado(primeros),
                                                                         QStringLiteral("C"), recargar);
    const double primera = reloj.nsecsElapsed() / 1e9;
    submission_run::ClsPresentacion objeto;
    objeto.strIdioma = QStringLiteral("C");
    reloj.start();
    const bool bien = objeto.booRealizarPresentacionCertificado(donors::DatosCertificado(seleccion),
                                                                QStringLiteral("C"), recargar);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    std::printf("%d %.4f %lld %.4f\n", bien ? 1 : 0, segundos, static_cast<long long>(seleccion.count()), primera);
    shell::Tessal_MAIN::LiberarObjetos();
    return 0;
}

// The child: the managers loaded from the folder, one run over every declarant.
int ejecutar(const QString& carpeta) {
    QElapsedTimer carga;
    carga.start();
    if (!cargarGestores(carpeta)) return 2;
    const double segundosCarga = carga.nsecsElapsed() / 1e9;
    submission::clsVedIdesentacion gestor;
    gestor.strIdioma = QStringLiteral("C");
    gestor.strModelo = QStringLiteral("182");
    gestor.strBD = carpeta + QStringLiteral("/TessalW04.mdb");
    gestor.strConsulta = QStringLiteral("LST03");
    gestor.strFicConfiguracion = carpeta + QStringLiteral("/Tessal_2004.ini");
    if (!gestor.booCargarConfiguracion(carpeta + QStringLiteral("/TessalR04.mdb"))) return 3;
    submission::SeleccionDeclaraciones seleccion;
    for (int d = 1; d <= kDeclarantes; ++d) {
        auto fila = std::make_shared<submission::FilaDeclaracion>();
        fila->add(nifAsociacion(d), QStringLiteral("NIF"));
        fila->add(QStringLiteral("2004"), QStringLiteral("EJERCICIO"));
        seleccion.add(fila);
    }
    const Respuesta opciones;
    const double antes = bench::peakRssMegabytes();
    submission_run::ClsPresentacion objeto;
    bool refresco = false;
    QElapsedTimer reloj;
    reloj.start();
    const bool bien = objeto.booRealizarPresentacion(seleccion, QStringLiteral("P"), refresco, gestor);
    const double segundos = reloj.nsecsElapsed() / 1e9;
    const double pico = bench::peakRssMegabytes();
    // Counted a block at a time, so that counting does not weigh on the peak.
    long long lineas = 0;
    QFile datos(carpeta + QStringLiteral("/OZKDAT.TXT"));
    if (datos.open(QIODevice::ReadOnly))
        while (!datos.atEnd()) lineas += datos.read(1 << 16).count('\n');
    std::printf("%d %.4f %.1f %.1f %lld %.4f\n", bien ? 1 : 0, segundos, antes, pico, lineas, segundosCarga);
    gestor.Cerrar();
    shell::Tessal_MAIN::LiberarObjetos();
    return 0;
}

struct Medida {
    bool bien = false;
    double segundos = 0, rssAntes = 0, rss = 0, carga = 0;
    long long lineas = 0;
};

Medida medir(const QString& carpeta) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ejecutar"), carpeta});
    p.waitForFinished(-1);
    Medida m;
    int bien = 0;
    const QByteArray salida = p.readAllStandardOutput();
    if (std::sscanf(salida.constData(), "%d %lf %lf %lf %lld %lf", &bien, &m.segundos, &m.rssAntes, &m.rss, &m.lineas,
                    &m.carga) == 6)
        m.bien = bien == 1;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--ejecutar") return ejecutar(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && QByteArray(argv[1]) == "--certificar") return certificar(QString::fromLocal8Bit(argv[2]));
    // A folder of one declarant's donors for the certificate run: "--generar-certificados N FOLDER".
    if (argc > 3 && QByteArray(argv[1]) == "--generar-certificados") {
        copiarEscenario(QString::fromLocal8Bit(argv[3]));
        generar(QString::fromLocal8Bit(argv[3]), std::atoi(argv[2]), 1);
        return 0;
    }
    // The check's floor over a folder's data database: "--suelo-comprobacion FOLDER".
    if (argc > 2 && QByteArray(argv[1]) == "--suelo-comprobacion") {
        const double t = suelo::medir(QString::fromLocal8Bit(argv[2]));
        std::printf("%.6f\n", t);
        return t < 0 ? 1 : 0;
    }
    // A folder to look at a run closely (a profiler): "--generar N FOLDER".
    if (argc > 3 && QByteArray(argv[1]) == "--generar") {
        copiarEscenario(QString::fromLocal8Bit(argv[3]));
        generar(QString::fromLocal8Bit(argv[3]), std::atoi(argv[2]));
        return 0;
    }

    int estado = 0;
    // "--certificados": only the certificate run's rows; "--comprobaciones":
    // only the start-up check's.
    const bool soloCertificados = argc > 1 && QByteArray(argv[1]) == "--certificados";
    const bool soloComprobaciones = argc > 1 && QByteArray(argv[1]) == "--comprobaciones";
    for (int donantes : {10000, 100000}) {
        if (soloCertificados) break;
        QTemporaryDir dir;
        const QString carpeta = dir.path();
        copiarEscenario(carpeta);
        generar(carpeta, donantes);
        const std::string cuantos = std::to_string(donantes);
        // In turns, so that a change of load weighs on both alike.
        std::vector<Medida> medidas;
        std::vector<double> limites;
        for (int i = 0; i < 5 && !soloComprobaciones; ++i) {
            medidas.push_back(medir(carpeta));
            limites.push_back(limite(carpeta));
        }
        if (!soloComprobaciones) {
            std::sort(medidas.begin(), medidas.end(), [](const Medida& a, const Medida& b) { return a.segundos < b.segundos; });
            std::sort(limites.begin(), limites.end());
            const Medida& m = medidas[medidas.size() / 2];
            const double sqlite = limites[limites.size() / 2];
            const long long esperadas = 2 + 2 * kDeclarantes + donantes;
            if (!m.bien || m.lineas != esperadas) {
                std::fprintf(stderr, "the run of %d donors failed (%lld lines of %lld)\n", donantes, m.lineas, esperadas);
                estado = 1;
            }
            if (limites.front() < 0) {
                std::fprintf(stderr, "sqlite3 failed on the limit of %d donors\n", donantes);
                estado = 1;
            }
            const QByteArray propios = registrosDonantes(carpeta + QStringLiteral("/OZKDAT.TXT"));
            QFile escritos(carpeta + QStringLiteral("/limite.txt"));
            if (!escritos.open(QIODevice::ReadOnly) || escritos.readAll() != propios || propios.count('\n') != donantes) {
                std::fprintf(stderr, "the limit of %d donors did not write the run's donor records\n", donantes);
                estado = 1;
            }
            bench::report("declaration run, " + cuantos + " donors under 100 declarants", m.segundos,
                          "sqlite3 reading the rows, writing the donor records", sqlite, 3);
            char nota[200];
            std::snprintf(nota, sizeof nota,
                          "declaration run, %s donors: peak RSS %.0f MB (%.0f MB before the run); the start-up's "
                          "managers, its check with them, %.3f s",
                          cuantos.c_str(), m.rss, m.rssAntes, m.carga);
            bench::note(nota);
        }

        std::vector<double> completas, rapidas, suelos, pragmas;
        for (int i = 0; i < 5; ++i) {
            double t = 0;
            if (!comprobar(carpeta, plat::jet::Database::Check::Full, &t)) estado = 1;
            completas.push_back(t);
            suelos.push_back(suelo::medir(carpeta));
            if (!comprobar(carpeta, plat::jet::Database::Check::Quick, &t)) estado = 1;
            rapidas.push_back(t);
            pragmas.push_back(limiteComprobacion(carpeta));
        }
        for (auto* v : {&completas, &rapidas, &suelos, &pragmas}) std::sort(v->begin(), v->end());
        if (suelos.front() < 0 || pragmas.front() < 0) {
            std::fprintf(stderr, "the floor of the check of %d donors did not find the database whole\n", donantes);
            estado = 1;
        }
        bench::report("start-up check of the data database, " + cuantos + " donors", completas[2],
                      "the bare engine reading every table and index, comparing them, looking up every reference",
                      suelos[2], 3);
        char medida[300];
        std::snprintf(medida, sizeof medida,
                      "start-up check, %s donors: %.4f s; a reading of the pages alone (its quick check) %.4f s; "
                      "the engine's own two checks in sqlite3, %.4f s",
                      cuantos.c_str(), completas[2], rapidas[2], pragmas[2]);
        bench::note(medida);
    }

    if (soloComprobaciones) return estado;
    // The certificate run for several donors of one declarant.
    std::map<int, double> porDonante, limitePorDonante;
    double primera = 0;
    for (int donantes : {1000, 10000}) {
        QTemporaryDir dir;
        const QString carpeta = dir.path();
        copiarEscenario(carpeta);
        generar(carpeta, donantes, 1);
        std::vector<double> tiempos, limites, suyos, primeras;
        bool bien = true;
        for (int i = 0; i < 5; ++i) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--certificar"), carpeta});
            p.waitForFinished(-1);
            int ok = 0;
            double segundos = 0, primera = 0;
            long long cuantos = 0;
            const QByteArray salida = p.readAllStandardOutput();
            bien &= std::sscanf(salida.constData(), "%d %lf %lld %lf", &ok, &segundos, &cuantos, &primera) == 4 &&
                    ok == 1 && cuantos == donantes;
            tiempos.push_back(segundos);
            primeras.push_back(primera);
            double propio = 0;
            limites.push_back(limiteCertificados(carpeta, &propio));
            suyos.push_back(propio);
        }
        std::sort(tiempos.begin(), tiempos.end());
        std::sort(limites.begin(), limites.end());
        std::sort(suyos.begin(), suyos.end());
        std::sort(primeras.begin(), primeras.end());
        QFile propios(carpeta + QStringLiteral("/OZKDAT.TXT")), escritos(carpeta + QStringLiteral("/limite.txt"));
        const QByteArray datos = propios.open(QIODevice::ReadOnly) ? propios.readAll() : QByteArray();
        if (!bien || datos.count('\n') != 7LL * donantes) {
            std::fprintf(stderr, "the certificate run of %d donors failed\n", donantes);
            estado = 1;
        }
        if (limites.front() < 0 || !escritos.open(QIODevice::ReadOnly) || escritos.readAll() != datos) {
            std::fprintf(stderr, "the limit of %d donors did not write the run's certificate data file\n", donantes);
            estado = 1;
        }
        const double t = tiempos[tiempos.size() / 2];
        const double suelo = limites[limites.size() / 2];
        porDonante[donantes] = t / donantes;
        limitePorDonante[donantes] = suelo / donantes;
        bench::report("certificate run, " + std::to_string(donantes) + " donors of one declarant", t,
                      "C on the SQLite API writing the same certificate data file", suelo, 3);
        char suya[240];
        std::snprintf(suya, sizeof suya,
                      "certificate run's floor, %d donors: %.1f ms as a process, %.1f ms of its own work "
                      "(from its first line to the file closed)",
                      donantes, suelo * 1e3, suyos[suyos.size() / 2] * 1e3);
        bench::note(suya);
        primera = primeras[primeras.size() / 2];
    }
    char fija[240];
    std::snprintf(fija, sizeof fija,
                  "certificate run: a process's first run, of 10 donors, %.1f ms (Qt's first fonts, styles and "
                  "widgets; the rows above are the runs after it)",
                  primera * 1e3);
    bench::note(fija);
    bench::goal("certificate run: time a donor at 10,000 donors against 1,000", porDonante[10000] / porDonante[1000],
                "x", 1.3);
    char nota[200];
    std::snprintf(nota, sizeof nota,
                  "certificate run: %.1f µs a donor at 1,000 donors, %.1f µs at 10,000 (its floor %.1f and %.1f µs)",
                  porDonante[1000] * 1e6, porDonante[10000] * 1e6, limitePorDonante[1000] * 1e6,
                  limitePorDonante[10000] * 1e6);
    bench::note(nota);
    return estado;
}
