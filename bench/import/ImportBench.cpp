// Import of a data file of one declarant and 100,000 donors through the
// import wizard with the program's importer: the validation run and the
// import run, set against the sqlite3 program importing the same person and
// donor rows as CSV in one transaction, the run and its limit taken in turns
// and compared by their medians. The peak memory after a file of a
// tenth of the size shows that the runs stream their records: beside the
// heap that the error tree holds (a group for every record), only the import
// run's page cache grows, up to its bound. The tree's heap and the time to
// prune it show what the error list costs.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Bench.h"
#include "dialogs/clsArbolErrores.h"
#include "donors/clsImportador.h"
#include "import/F_IMPORTAR.h"
#include "import/clsGesImportacion.h"
#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/jet/Jet.h"
#include "recordformat/Valores.h"
#include "recordformat/clsProcesadorFicheros.h"
#include "screens/clsFlexGrid.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/VarGlobal.h"

namespace {

int kDonantes = 100000;
// Lines with findings among the donors (a run that compares outputs only).
bool gHallazgos = false;
const QString kNifDeclarante = QStringLiteral("G76543214");

void copiarPrograma(const QString& destino) {
    const QString origen = QStringLiteral(TESSAL_STAGE_DIR);
    QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).isExecutable()) continue;
        const QString d = destino + u'/' + QDir(origen).relativeFilePath(f);
        QDir().mkpath(QFileInfo(d).path());
        QFile::copy(f, d);
    }
}

QString nif(int i) {
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int n = 10000000 + i;
    return QString::number(n) + QLatin1Char(letras[n % 23]);
}

QString nombre(int i) {
    QString s;
    for (int k = 0; k < 4; ++k, i /= 26) s += QChar(u'A' + i % 26);
    return QStringLiteral("GARCIA LOPEZ ") + s;
}

QString linea(recordformat::clsProcesadorFicheros& formatos, const QString& formato,
              const QList<std::pair<QString, QString>>& campos, const QString& objeto) {
    recordformat::Valores valores;
    auto propiedades = recordformat::nuevosValores();
    for (const auto& [k, v] : campos) propiedades->add(plat::Value(v), k);
    valores.add(plat::Value(propiedades), objeto);
    for (const auto& f : formatos.colFormatos().item(formato)->colCampos()) {
        const recordformat::ClsCampo* c = f->campo();
        if (!c || c->strObjeto.isEmpty() || c->strPropiedad.isEmpty()) continue;
        if (!valores.contains(c->strObjeto)) valores.add(plat::Value(recordformat::nuevosValores()), c->strObjeto);
        auto& props = recordformat::coleccionDe(valores.item(c->strObjeto));
        if (!props.contains(c->strPropiedad))
            props.add(plat::Value(c->strTipoCampo == QLatin1String("NUM") ? QStringLiteral("0") : QString()),
                      c->strPropiedad);
    }
    return formatos.strMAO_FTO(formato, valores);
}

// The data file, and the same rows as CSV for the sqlite3 program.
void escribir(const QString& programa, const QString& fichero, const QString& personas, const QString& donantes,
              int n) {
    recordformat::clsProcesadorFicheros formatos;
    formatos.booFormatos_Cargar(programa + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT"));
    const QString dec = linea(formatos, QStringLiteral("1"),
                              {{u"EJERCICIO"_qs, u"2004"_qs}, {u"NIF"_qs, kNifDeclarante},
                               {u"NOMBRE"_qs, u"AMIGOS DEL MUSEO"_qs}, {u"SIGLAS"_qs, u"CL"_qs},
                               {u"VIA"_qs, u"MAYOR"_qs}, {u"NUMERO"_qs, u"7"_qs}, {u"PROVINCIA"_qs, u"ORVELDA"_qs},
                               {u"PROVINCIA_COD"_qs, u"53"_qs}, {u"MUNICIPIO"_qs, u"ORVELDA"_qs},
                               {u"CP"_qs, u"53001"_qs}, {u"NOM_CONTACTO"_qs, u"AMIGOS DEL MUSEO"_qs},
                               {u"TEL_CONTACTO"_qs, u"944000000"_qs}, {u"NOM_REP"_qs, u"MARTIN SOLA EVA"_qs},
                               {u"CARGO_REP"_qs, u"PRESIDENTA"_qs}},
                              u"DECLARANTE"_qs);
    const QString plantilla = linea(formatos, QStringLiteral("2"),
                                    {{u"EJERCICIO"_qs, u"2004"_qs}, {u"NIF_DEC"_qs, kNifDeclarante},
                                     {u"NIF_DON"_qs, nif(0)}, {u"NOMBRE"_qs, nombre(0)}, {u"COD_PRO"_qs, u"53"_qs},
                                     {u"CLAVE"_qs, u"A"_qs}, {u"NATURALEZA"_qs, u"F"_qs}, {u"DON_DIN"_qs, u"10000"_qs}},
                                    u"DONANTE"_qs);
    QFile f(fichero), p(personas), d(donantes);
    f.open(QIODevice::WriteOnly);
    p.open(QIODevice::WriteOnly);
    d.open(QIODevice::WriteOnly);
    f.write(plat::encode(dec + u"\r\n"_qs, plat::CodePage::Windows1252));
    for (int i = 0; i < n; ++i) {
        QString l = plantilla;
        l.replace(17, 9, nif(i));
        l.replace(35, 40, nombre(i).leftJustified(40));
        if (gHallazgos) {
            // A nature no rule knows, a wrong check letter, an amount in
            // blanks the format corrects, a donor given twice, a line cut short.
            if (i % 997 == 5) l[97] = u'Q';
            if (i % 1009 == 7) l[25] = l[25] == u'A' ? u'B' : u'A';
            if (i % 1201 == 9) l.replace(83, 13, u"      1000000"_qs);
            if (i % 1301 == 11 && i > 0) l.replace(17, 9, nif(i - 1));
            if (i % 1499 == 13) l.truncate(200);
        }
        f.write(plat::encode(l + u"\r\n"_qs, plat::CodePage::Windows1252));
        p.write((nif(i) + u',' + nombre(i) + QStringLiteral(",,,,,,,,,,,\n")).toLatin1());
        d.write((QString::number(i + 1) + u',' + kNifDeclarante + u',' + nif(i) +
                 QStringLiteral(",0,,ORVELDA,53,F,A,100,,,0,0\n"))
                    .toLatin1());
    }
}

struct Resultado {
    double segundos = 0;
    double validacion = 0;
    bool correcto = false;
    QString donantes;
    int grupos = 0;
    double arbolMegabytes = 0;
    double poda = 0;
};

// What the runs said of the file: the rejected lines' log, the import's
// list, the counters, the error tree's groups with errors and the messages.
void guardarErrores(const import::F_IMPORTAR& ventana, const import::clsGesImportacion& gestor,
                    const QStringList& cajas, const QString& destino) {
    QFile log(ventana.strFicheroLog), salida(destino);
    if (!salida.open(QIODevice::WriteOnly)) return;
    salida.write("== log\n");
    if (log.open(QIODevice::ReadOnly)) salida.write(log.readAll());
    salida.write("== list\n");
    for (int i = 0; i < ventana.lstErrores->count(); ++i) salida.write(ventana.lstErrores->item(i)->text().toUtf8() + '\n');
    salida.write("== counters\n");
    for (const auto* c : {&ventana.lblProcesados, &ventana.lblCorrectos, &ventana.lblErroneos, &ventana.lblRechazados})
        for (const auto& [k, l] : *c) salida.write(QByteArray::number(k) + ' ' + l->text().toUtf8() + '\n');
    salida.write("== preview\n");
    for (const auto& [k, g] : ventana.GrdEntidad)
        for (int r = 0; r < g->Rows(); ++r) {
            QStringList celdas;
            for (int c = 0; c < g->Cols(); ++c) celdas << g->TextMatrix(r, c);
            salida.write((QString::number(k) + u' ' + celdas.join(u'|') + u'\n').toUtf8());
        }
    salida.write("== tree\n");
    for (const dialogs::clsGrupoErroresPtr& g : *gestor.objArbolErrores->colErrores) {
        if (g->colErrores().isEmpty()) continue;
        salida.write((g->strClave + u'|' + g->strClavePadre + u'|' + g->strDescripcion + u'\n').toUtf8());
        for (const dialogs::EntradaErrorArbolPtr& e : g->colErrores()) {
            QStringList textos;
            for (const QString& t : *e) textos << t;
            salida.write((u"    "_qs + e->keys().join(u',') + u" = "_qs + textos.join(u'|') + u'\n').toUtf8());
        }
    }
    salida.write("== messages\n");
    salida.write(cajas.join(u'\n').toUtf8() + '\n');
}

// The heap in use, the blocks that malloc maps on their own included: the
// tree's large arrays (its keys, a parent's children) live there.
size_t montonEnUso() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

Resultado importar(const QString& programa, const QString& fichero, const QString& errores = QString(),
                   plat::ScopedRecordingMessages* cajas = nullptr) {
    auto importador = std::make_shared<donors::clsImportador>();
    importador->strIdioma = u"C"_qs;
    import::clsGesImportacion gestor;
    gestor.objAppImportacion = importador;
    gestor.StrFicheroINI = programa + QStringLiteral("/Tessal_2004.INI");
    gestor.strModelo = u"182"_qs;
    gestor.booInicializar(programa + QStringLiteral("/TessalR04.mdb"));
    gestor.booAgregarFormato(u"GZT2003"_qs, programa + QStringLiteral("/MODIMP/_PRN/F_ENT.TXT"), u"Datos"_qs, false,
                             {});
    import::F_IMPORTAR ventana;
    ventana.strIdioma = u"C"_qs;
    ventana.objGesImportacion = &gestor;
    ventana.Mostrar();
    ventana.txt->setText(fichero);
    Resultado r;
    const auto inicio = std::chrono::steady_clock::now();
    ventana.cmd_Click(1);
    r.validacion = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    ventana.cmd_Click(1);
    ventana.cmd_Click(1);
    r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    r.correcto = ventana.booImportacionCorrecta;
    if (!errores.isEmpty()) guardarErrores(ventana, gestor, cajas ? (*cajas)->texts() : QStringList(), errores);
    // No record has a finding: pruning frees the whole tree.
    r.grupos = gestor.objArbolErrores->colErrores->count();
    const size_t enUso = montonEnUso();
    const auto poda = std::chrono::steady_clock::now();
    gestor.objArbolErrores->EliminarNodosVacios(gestor.objGestorMensajes);
    r.poda = std::chrono::duration<double>(std::chrono::steady_clock::now() - poda).count();
    r.arbolMegabytes = static_cast<double>(enUso - std::min(enUso, montonEnUso())) / (1024.0 * 1024.0);
    if (!gestor.objArbolErrores->colErrores->isEmpty()) r.correcto = false;
    r.donantes = shell::gobjBDEscritura->Dtb->openSnapshot(u"SELECT COUNT(*) FROM DONANTE"_qs).at(0, 0).toText();
    return r;
}

// The sqlite3 program importing the same rows into a fresh copy of the data
// database, in one transaction; its time in seconds, or a negative one.
double limite(const QString& carpeta, const QString& vacia, const QString& personas, const QString& donantes) {
    const QString bd = carpeta + QStringLiteral("/limite.db");
    QFile::remove(bd);
    QFile::copy(vacia, bd);
    QProcess sqlite;
    sqlite.setWorkingDirectory(carpeta);
    const auto inicio = std::chrono::steady_clock::now();
    sqlite.start(QStringLiteral("sqlite3"), {bd});
    sqlite.waitForStarted();
    sqlite.write(QStringLiteral("BEGIN;\n.mode csv\n.import '%1' PERSONAS\n.import '%2' DONANTE\nCOMMIT;\n")
                     .arg(personas, donantes)
                     .toUtf8());
    sqlite.closeWriteChannel();
    sqlite.waitForFinished(-1);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    const QByteArray error = sqlite.readAllStandardError();
    if (sqlite.exitCode() != 0 || !error.isEmpty()) {
        std::fprintf(stderr, "sqlite3: %s\n", error.constData());
        return -1;
    }
    return segundos;
}

// The data database as the run left it, for comparing two builds' runs.
void guardarCopia(const QString& programa, const QString& destino) {
    if (destino.isEmpty()) return;
    QFile::remove(destino);
    QFile::copy(programa + QStringLiteral("/TessalW04.mdb"), destino);
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The machine's load over the last minute, as uptime shows it.
std::string cargaMedia() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return "unknown";
    return f.readLine().split(' ').value(0).toStdString();
}

// The preview grid of the wizard filled as a validation run fills it: 500
// rows of a donor's sixteen fields in a grid of 100 columns, the blank row
// of the layout taken away after the first; milliseconds of the fill.
double llenarVista() {
    QWidget ventana;
    ventana.resize(800, 300);
    auto* g = new screens::clsFlexGrid(&ventana);
    g->setGeometry(10, 10, 660, 80);
    g->setCols(100);
    g->setRows(2);
    for (int c = 0; c < g->Cols(); ++c) {
        g->setColWidth(c, c < 16 ? 900 : 0);
        g->setColAlignment(c, c == 10 ? 7 : 1);
    }
    ventana.show();
    QCoreApplication::processEvents();
    QString fila;
    for (int c = 0; c < 16; ++c) fila += (c == 6 ? nombre(c).leftJustified(40) : QString::number(c * 7)) + u'\t';
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < 500; ++i) {
        g->AddItem(fila);
        if (g->TextMatrix(1, 0).trimmed().isEmpty() && g->Rows() > 2) g->RemoveItem(1);
    }
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

void vaciar() {
    shell::gobjBDEscritura->Dtb->execute(u"DELETE FROM DONANTE"_qs);
    shell::gobjBDEscritura->Dtb->execute(u"DELETE FROM DECLARANTE"_qs);
    shell::gobjBDEscritura->Dtb->execute(u"DELETE FROM PERSONAS"_qs);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A smaller count may be given for profiling; a folder, to keep the
    // data database after each run (DATOS_<donors>.db).
    if (argc > 1) kDonantes = std::max(10, std::atoi(argv[1]));
    const QString copias = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // "hallazgos" after them: one run of that many donors, some lines with
    // findings, its database and what it said kept in the folder, no timing.
    gHallazgos = argc > 3 && QByteArray(argv[3]) == "hallazgos" && !copias.isEmpty();
    plat::ScopedRecordingMessages cajas;
    QTemporaryDir carpeta, windows;
    const QString programa = carpeta.path() + QStringLiteral("/programa");
    copiarPrograma(programa);
    plat::paths::setProgramFolder(programa);
    plat::paths::setWindowsFolder(windows.path());
    // Before the program opens it: the empty data database for the sqlite3 program.
    const QString vacia = carpeta.path() + QStringLiteral("/vacia.db");
    QFile::copy(programa + QStringLiteral("/TessalW04.mdb"), vacia);
    shell::gstrCarpetaTrabajo = programa;
    shell::gobjGestorPantallas = std::make_shared<screens::clsGestorPantallas>();
    if (!shell::Tessal_MAIN::booCargarGestores(nullptr)) {
        std::fprintf(stderr, "the program's managers did not load\n");
        return 1;
    }

    // A tenth first, then the whole: the memory stays flat as donors grow.
    const QString personas = carpeta.path() + QStringLiteral("/personas.csv");
    const QString donantes = carpeta.path() + QStringLiteral("/donantes.csv");
    if (gHallazgos) {
        const QString fichero = carpeta.path() + QStringLiteral("/HALLAZGOS_%1.TXT").arg(kDonantes);
        escribir(programa, fichero, personas, donantes, kDonantes);
        const Resultado r =
            importar(programa, fichero, copias + QStringLiteral("/HALLAZGOS_%1.txt").arg(kDonantes), &cajas);
        guardarCopia(programa, copias + QStringLiteral("/HALLAZGOS_%1.db").arg(kDonantes));
        std::printf("NOTE|%d donors with findings: %s donors stored\n", kDonantes, qPrintable(r.donantes));
        shell::Tessal_MAIN::LiberarObjetos();
        return 0;
    }
    // Each size's run and its limit taken in turns, so that a change in the
    // machine's load weighs on both alike; the medians are compared.
    std::vector<double> picos, arboles;
    for (const int n : {kDonantes / 10, kDonantes}) {
        const QString fichero = carpeta.path() + QStringLiteral("/DATOS_%1.TXT").arg(n);
        escribir(programa, fichero, personas, donantes, n);
        const int vueltas = 5;
        // Each turn's own ratio too: a turn's run and limit share its load.
        std::vector<double> totales, validaciones, limites, razones;
        double memoria = 0;
        for (int v = 0; v < vueltas; ++v) {
            const Resultado r = importar(programa, fichero);
            if (!r.correcto || r.donantes != QString::number(n)) {
                std::fprintf(stderr, "import failed: %s donors stored\n%s\n", qPrintable(r.donantes),
                             qPrintable(cajas->texts().join(u'\n')));
                return 1;
            }
            if (v == 0) {
                memoria = bench::peakRssMegabytes();
                picos.push_back(memoria);
                arboles.push_back(r.arbolMegabytes);
                if (!copias.isEmpty()) guardarCopia(programa, copias + QStringLiteral("/DATOS_%1.db").arg(n));
                bench::note("error tree of the " + std::to_string(n) + " donors: " + std::to_string(r.grupos) +
                            " groups in " + std::to_string(r.arbolMegabytes) + " MB of heap (" +
                            std::to_string(static_cast<int>(r.arbolMegabytes * 1024 * 1024 / std::max(r.grupos, 1))) +
                            " bytes a group); pruned in " + std::to_string(r.poda) + " s");
            }
            vaciar();
            const double l = limite(carpeta.path(), vacia, personas, donantes);
            if (l < 0) return 1;
            totales.push_back(r.segundos);
            validaciones.push_back(r.validacion);
            limites.push_back(l);
            razones.push_back(r.segundos / l);
        }
        const double total = mediana(totales), validacion = mediana(validaciones), limiteMediana = mediana(limites);
        const std::string cuantos = std::to_string(n);
        bench::report("import of " + cuantos + " donors (validation and import run)", total,
                      "sqlite3 .import of the same rows as CSV, one transaction", limiteMediana, 3.0);
        char nota[400];
        std::snprintf(nota, sizeof nota,
                      "%d donors, medians of %d turns: run %.3f s (validation %.3f s, import %.3f s), limit %.3f s, "
                      "ratio %.2fx (median of the turns' own %.2fx); peak memory after the first run %.0f MB; "
                      "load average %s",
                      n, vueltas, total, validacion, total - validacion, limiteMediana, total / limiteMediana,
                      mediana(razones), memoria, cargaMedia().c_str());
        bench::note(nota);
    }
    // Beyond the error tree only the run's page cache may grow, up to its bound.
    bench::goal("peak memory growth from " + std::to_string(kDonantes / 10) + " to " + std::to_string(kDonantes) +
                    " donors, the error tree's left out",
                (picos[1] - picos[0]) - (arboles[1] - arboles[0]), "MB",
                donors::clsImportador::kCacheImportacionKiB / 1024.0);
    // After the runs, so that its grids weigh on no peak above.
    std::vector<double> vistas;
    for (int v = 0; v < 7; ++v) vistas.push_back(llenarVista());
    char vista[200];
    std::snprintf(vista, sizeof vista, "preview grid: 500 rows of 100 columns added in %.1f ms (median of %zu)",
                  mediana(vistas), vistas.size());
    bench::note(vista);
    shell::Tessal_MAIN::LiberarObjetos();
    return 0;
}
