// The paged list over 1,000,000 generated rows: opening it (count and first
// window) and moving to its last page, each against the sqlite3 program
// reading just that one page of the same rows in the same order.
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Bench.h"
#include "list_control/clsGridLista.h"
#include "list_control/ctrlLista.h"
#include "platform/Messages.h"
#include "platform/jet/Jet.h"

// POSIX leaves this declaration to the program. It is handed to the child process so that sqlite3
// starts with the same environment.
extern char** environ;

namespace {

// The same number is written out inside kDatos, where the SQL text cannot use the constant. Change
// both together, or the record count check in main stops the program.
constexpr int kFilas = 1000000;
constexpr int kRuns = 9;
constexpr double kObjetivo = 3.0;

// The list as the declarant list is built: an identifying key, a name it is
// ordered by (indexed, as a list of this size needs), a province and an amount.
const char* const kReferencia = R"(
CREATE TABLE DefGListas (
    dgNombre TEXT NOT NULL COLLATE NOCASE, dgPosicion INTEGER, dgAlineacion TEXT, dgMaxLong INTEGER,
    dgAncho INTEGER, dgOrigenDato TEXT COLLATE NOCASE, dgTipoDato TEXT, dgTabla TEXT COLLATE NOCASE,
    dgClave TEXT, dgTextoCAS TEXT, dgTextoEUS TEXT);
INSERT INTO DefGListas VALUES
    ('MILLON', 1, 'I', 9, 1500, 'NIF', 'TX', 'DATOS', 'X', 'NIF', 'IFZ'),
    ('MILLON', 2, 'I', 40, 5400, 'NOMBRE', 'TX', 'DATOS', '', 'Nombre', 'Izena'),
    ('MILLON', 3, 'I', 25, 2300, 'PROVINCIA', 'TX', 'DATOS', '', 'Provincia', 'Probintzia'),
    ('MILLON', 4, 'D', 15, 1500, 'IMPORTE', 'IMP', 'DATOS', '', 'Importe', 'Zenbatekoa');
)";

// The multiplier scatters the names against the key order: n = 1 gives NOMBRE 0007919 and n = 127
// gives NOMBRE 0005710. As 1000003 is a prime above the row count, no name repeats. The index on
// NOMBRE and NIF matches the page's ORDER BY, so a page can be read in order without sorting the
// table.
const char* const kDatos = R"(
CREATE TABLE DATOS (NIF TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE,
                    PROVINCIA TEXT, IMPORTE NUMERIC);
WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 1000000)
INSERT INTO DATOS SELECT printf('%08dA', n), printf('NOMBRE %07d', (n * 7919) % 1000003),
                         'PROVINCIA ' || (n % 50), n * 1.25 FROM c;
CREATE INDEX DATOS_NOMBRE ON DATOS (NOMBRE, NIF);
)";

// Ends at LIMIT with no semicolon because main appends an OFFSET to it for the last page. The
// order must stay the one the list is given, by name ascending, for the two sides to read the same
// page.
const char* const kPagina =
    "SELECT NIF, NOMBRE, PROVINCIA, IMPORTE FROM DATOS ORDER BY NOMBRE ASC, NIF ASC LIMIT 16";

// Seconds the sqlite3 program takes to print one page of the rows.
double sqlite3Pagina(const std::string& baseDatos, const std::string& sql) {
    // The time covers starting the program, opening the database, running the query and exiting,
    // not the query alone.
    return bench::medianSeconds(kRuns, [&] {
        std::vector<std::string> args{"sqlite3", "-readonly", baseDatos, sql};
        // The pointers lead into the strings of args, which must not be changed or moved before
        // the child is started. The closing null marks the end of the arguments.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        // Descriptor 1 goes to /dev/null, so the rows are still formatted and written but the
        // terminal's speed does not enter the measure.
        posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "sqlite3", &acciones, nullptr, argv.data(), environ) == 0) {
            int estado = 0;
            // Waiting makes the measure last until the child has ended and also collects it, so no
            // finished processes pile up over the runs.
            waitpid(pid, &estado, 0);
        }
        posix_spawn_file_actions_destroy(&acciones);
    });
}

struct Lista {
    // ventana is declared before lista and so is initialised first, which lets the list take it as
    // its parent. The databases are set before ConfigurarLista, whose name MILLON is the one in
    // the rows of kReferencia. No data is loaded here: CargarDatos is left to the caller so that
    // it can be timed alone.
    Lista(const plat::jet::DatabasePtr& ref, const plat::jet::DatabasePtr& datos, const QString& ini)
        : ventana(std::make_unique<QWidget>()), lista(new list_control::ctrlLista(ventana.get())) {
        list_control::PropiedadesGuardadas p;
        p.add(plat::Value(int32_t(3950)), QStringLiteral("HeightLista"));
        lista->LeerPropiedades(p);
        lista->setBDRead(ref);
        lista->setBDWrite(datos);
        lista->ConfigurarLista(QStringLiteral("MILLON"));
        lista->setFicheroINI(ini);
        lista->booEstablecerOrden(QStringLiteral("NOMBRE"), nullptr, QStringLiteral("ASC"));
    }
    void tecla(Qt::Key k) {
        // sendEvent delivers directly and returns once the event is handled, so both events can
        // live on the stack and the caller's clock includes the list's handling of the key.
        QKeyEvent pulsada(QEvent::KeyPress, k, Qt::NoModifier);
        QKeyEvent soltada(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(lista->grdLista, &pulsada);
        QCoreApplication::sendEvent(lista->grdLista, &soltada);
    }
    std::unique_ptr<QWidget> ventana;
    list_control::ctrlLista* lista;
};

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is built, so it must be set before that.
    // A platform already chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::ScopedRecordingMessages cajas;
    QTemporaryDir carpeta;
    const QString ref = carpeta.filePath(QStringLiteral("ref.sqlite"));
    const QString dat = carpeta.filePath(QStringLiteral("datos.sqlite"));
    plat::jet::Database::create(ref, QString::fromUtf8(kReferencia));
    plat::jet::Database::create(dat, QString::fromUtf8(kDatos));
    auto dbRef = plat::jet::Database::open(ref, false, true);
    auto dbDatos = plat::jet::Database::open(dat, false, true);
    const QString ini = carpeta.filePath(QStringLiteral("BENCH.INI"));

    // Opening: the first load of a configured list, its count and first window.
    std::vector<std::unique_ptr<Lista>> nuevas;
    // A first load happens once per list, so one list per run is built ahead of the clock. The
    // timed body takes the next one through siguiente, which means it must not be called more than
    // kRuns times.
    for (int i = 0; i < kRuns; ++i) nuevas.push_back(std::make_unique<Lista>(dbRef, dbDatos, ini));
    int64_t filasAbrir = 0;
    size_t siguiente = 0;
    const double abrir = bench::medianSeconds(kRuns, [&] {
        Lista& l = *nuevas[siguiente++];
        l.lista->CargarDatos();
        filasAbrir = l.lista->Datos().lngFilasLeidas();
    });
    nuevas.clear();

    Lista l(dbRef, dbDatos, ini);
    l.lista->CargarDatos();
    if (l.lista->lngNumRegistros() != kFilas) {
        std::fprintf(stderr, "the list holds %d records\n", l.lista->lngNumRegistros());
        return 1;
    }
    int64_t filasFin = 0;
    bool alFinal = true;
    const double ultima = bench::medianSeconds(kRuns, [&] {
        // Home puts the selection back at the start so that End has the whole list to cross in
        // each run. Both keys are timed, but the row counter is read between them, so filasFin
        // counts what End alone fetched.
        l.tecla(Qt::Key_Home);
        const int64_t antes = l.lista->Datos().lngFilasLeidas();
        l.tecla(Qt::Key_End);
        filasFin = l.lista->Datos().lngFilasLeidas() - antes;
        // One run that misses the last record leaves this false for good. Records count from 1, so
        // the last one is number 1,000,000.
        alFinal = alFinal && l.lista->intRegistroSeleccionado() == kFilas;
    });
    if (!alFinal || !cajas->shown.empty()) {
        std::fprintf(stderr, "the last page was not reached cleanly\n");
        return 1;
    }

    const std::string base = dat.toStdString();
    const double limiteAbrir = sqlite3Pagina(base, kPagina);
    // The offset is 999,984, which leaves the final 16 rows in name order.
    const double limiteUltima = sqlite3Pagina(base, std::string(kPagina) + " OFFSET " + std::to_string(kFilas - 16));
    bench::report("list: open 1,000,000 rows (count, first window)", abrir, "sqlite3 reading the first page",
                  limiteAbrir, kObjetivo);
    bench::report("list: move to the last page of 1,000,000 rows", ultima, "sqlite3 reading the last page",
                  limiteUltima, kObjetivo);
    // What opening does beyond any one page: knowing how many records there are.
    const double cuenta = sqlite3Pagina(base, "SELECT COUNT(*) FROM DATOS");
    // The count runs on the connection already open in this process, so unlike the sqlite3 figure
    // it carries no cost of starting a program or opening the file.
    const double cuentaAqui = bench::medianSeconds(kRuns, [&] {
        dbDatos->openSnapshot(QStringLiteral("SELECT COUNT(*) FROM DATOS"));
    });
    bench::note("counting the same rows, which opening the list must do and a page read does not: sqlite3 " +
                std::to_string(cuenta) + " s, in this process " + std::to_string(cuentaAqui) + " s");
    bench::note("rows fetched to open the list: " + std::to_string(filasAbrir) +
                " (the count's one row, then the first page read once and kept for the window and the selected record); to the last page: " +
                std::to_string(filasFin));
    bench::note("peak memory " + std::to_string(static_cast<int>(bench::peakRssMegabytes())) + " MB");
    return 0;
}
