/*
 * Runs the main program inside the test process on temporary folders and reads its output back
 * with separate tools. SetUp copies the staged program folder, points the platform settings and
 * the environment at the temporary folders and starts a timer that closes the start-up notice;
 * arrancar then starts the program, menu drives it, cerrar ends it, and TearDown resets the
 * platform settings. Windows that block their caller are answered through cuandoAparezca, which
 * has to be called before the window opens. OtroProceso runs a further program as a separate
 * process.
 */
#include "road/Carretera.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QThread>

#include "Tessal_2004/RegistroProveedores.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "platform/jet/Jet.h"
#include "platform/printer/Printer.h"
#include "screens/Proveedores.h"
#include "shell/F_ESCUDO.h"
#include "shell/Mdi.h"
#include "shell/Tessal_MAIN.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/VarGlobal.h"

namespace road {

namespace {

// Widgets already handed to an action.
QSet<QWidget*>& vistos() {
    static QSet<QWidget*> s;
    return s;
}

// Copies the staged folder, programs included, keeping each file's mode.
void copiarEscenario(const QString& p_strDestino) {
    const QString origen = tessal_test::stage();
    QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith(QStringLiteral(".ldb"), Qt::CaseInsensitive)) continue;
        const QString destino = p_strDestino + u'/' + QDir(origen).relativeFilePath(f);
        QDir().mkpath(QFileInfo(destino).path());
        ASSERT_TRUE(QFile::copy(f, destino)) << f.toStdString();
    }
}

// The declaration print program's diskette destination, as its parameter default.
void ponerUnidad(const QString& p_strDefiniciones, const QString& p_strUnidad) {
    QStringList lineas;
    ASSERT_TRUE(plat::readLines(p_strDefiniciones, &lineas)) << p_strDefiniciones.toStdString();
    bool puesta = false;
    for (QString& l : lineas) {
        QStringList f = l.split(u'|');
        // Rows are split at '|': the fourth column names the parameter and the eighth is its
        // default. Rows with fewer than eight columns are joined again unchanged.
        if (f.size() > 7 && f[3].trimmed() == u"UNIDAD") {
            f[7] = p_strUnidad;
            puesta = true;
        }
        l = f.join(u'|');
    }
    ASSERT_TRUE(puesta);
    ASSERT_TRUE(plat::writeLines(p_strDefiniciones, lineas));
}

}  // namespace

// Polls with a timer because a modal window keeps its opener waiting, while the window's own event
// loop still fires timers.
QPointer<QTimer> cuandoAparezca(const std::function<bool(QWidget*)>& p_Prueba,
                                const std::function<void(QWidget*)>& p_Accion) {
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, p_Prueba, p_Accion] {
        for (QWidget* w : QApplication::allWidgets()) {
            if (!w->isVisible() || vistos().contains(w) || !p_Prueba(w)) continue;
            // Stopped and marked as seen before the action runs: the action may start an event
            // loop of its own, where this timer would fire again or another wait could take the
            // same widget. deleteLater is used because the timer is still inside its own signal.
            reloj->stop();
            reloj->deleteLater();
            vistos().insert(w);
            // A later widget can get the same address; left in the set, it would never be handed
            // to an action.
            QObject::connect(w, &QObject::destroyed, [w] { vistos().remove(w); });
            p_Accion(w);
            return;
        }
    });
    reloj->start();
    return reloj;
}

OtroProceso::OtroProceso(const QString& p_strPrograma, const QString& p_strCarpeta, const QString& p_strWindows) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("TESSAL_WINDOWS_FOLDER"), p_strWindows);
    e.remove(QStringLiteral("TESSAL_PROGRAM_FOLDER"));
    m_p.setProcessEnvironment(e);
    m_p.setWorkingDirectory(p_strCarpeta);
    m_p.start(p_strPrograma, {});
    EXPECT_TRUE(m_p.waitForStarted(10000)) << p_strPrograma.toStdString();
}

OtroProceso::~OtroProceso() {
    if (m_p.state() != QProcess::NotRunning) matar();
}

// Call it once, while the process still runs: waitForFinished gives false for a process already
// known to have ended, so a second call returns -1. A crash or a kill gives -1 as well.
int OtroProceso::esperarFin(int p_intMs) {
    if (!m_p.waitForFinished(p_intMs)) return -1;
    if (m_p.exitStatus() != QProcess::NormalExit) return -1;
    tessal_test::noSanitizerReport(m_p.exitCode(), m_p.program());
    return m_p.exitCode();
}

void OtroProceso::matar() {
    // The wait gives the system time to end the process, so that its open files and locks are gone
    // when the test goes on.
    m_p.kill();
    m_p.waitForFinished(10000);
}

QString OtroProceso::registro() {
    // Reading empties the buffers of QProcess, so the text is gathered in m_strRegistro and a
    // later call still returns the earlier output.
    m_strRegistro += QString::fromUtf8(m_p.readAllStandardError()) + QString::fromUtf8(m_p.readAllStandardOutput());
    return m_strRegistro;
}

bool OtroProceso::tieneAbierto(const QString& p_strRuta) const {
    // Linux lists the open files of a process as links under /proc/PID/fd that point to full
    // paths, so the path is made canonical to match them. A file that does not exist has an empty
    // canonical path and counts as not open.
    const QString buscado = QFileInfo(p_strRuta).canonicalFilePath();
    if (buscado.isEmpty()) return false;
    const QString fd = QStringLiteral("/proc/%1/fd").arg(m_p.processId());
    for (const QFileInfo& f : QDir(fd).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (f.symLinkTarget() == buscado) return true;
    return false;
}

bool OtroProceso::esperarAbierto(const QString& p_strRuta, int p_intMs) const {
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < p_intMs) {
        if (!enMarcha()) return false;
        if (tieneAbierto(p_strRuta)) return true;
        QThread::msleep(50);
    }
    return false;
}

void Carretera::SetUp() {
    copiarEscenario(m_programa.path());
    ponerUnidad(m_programa.file(QStringLiteral("MODIMP/_PRN/PAR_ENTRADA.TXT")), m_disquete.path());
    plat::paths::setProgramFolder(m_programa.path());
    plat::paths::setWindowsFolder(m_windows.path());
    plat::setPdfFolder(m_pdf.path());
    plat::setDefaultPrinter(plat::pdfPrinterName());
    // The print programs started by the main program print and look for
    // OZK.INI where this process does.
    qputenv("TESSAL_PDF_FOLDER", m_pdf.path().toLocal8Bit());
    qputenv("TESSAL_WINDOWS_FOLDER", m_windows.path().toLocal8Bit());
    qputenv("TESSAL_DEFAULT_PRINTER", "PDF");
    qunsetenv("TESSAL_PROGRAM_FOLDER");

    // The start-up notice is read and closed, as a user does.
    QObject::connect(&m_escudo, &QTimer::timeout, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<shell::F_ESCUDO*>(w); e && e->isVisible()) {
                QStringList textos;
                for (QLabel* l : e->findChildren<QLabel*>())
                    if (l->objectName() == u"lblTitulo" && l->isVisible()) textos << l->text();
                avisos << textos.join(u'|');
                e->close();
            }
    });
    m_escudo.start(20);
}

void Carretera::TearDown() {
    m_escudo.stop();
    // A test that stopped half way can leave the main window open; it is closed before the objects
    // and folder settings behind it are reset.
    if (mdi()) {
        plat::quietly([this] { cerrar(); });
    }
    shell::Tessal_MAIN::LiberarObjetos();
    shell::proveedores() = {};
    shell::gstrCarpetaTrabajo.clear();
    plat::paths::setProgramFolder(QString());
    plat::paths::setWindowsFolder(QString());
    plat::setPdfFolder(QString());
    plat::setDefaultPrinter(QString());
}

QString Carretera::programa(const QString& p_strRelativa) const {
    return p_strRelativa.isEmpty() ? m_programa.path() : m_programa.file(p_strRelativa);
}

QString Carretera::red(const QString& p_strRelativa) const {
    const QString carpeta = m_red.file(QStringLiteral("Oficina"));
    return p_strRelativa.isEmpty() ? carpeta : carpeta + u'/' + p_strRelativa;
}

shell::Mdi* Carretera::arrancar() {
    // Done at each start, because cerrar leaves shell::proveedores() empty.
    tessal_2004::RegistrarProveedores();
    if (!shell::Tessal_MAIN::Main()) return nullptr;
    QApplication::processEvents();
    return mdi();
}

void Carretera::cerrar() {
    shell::Mdi* m = mdi();
    if (!m) return;
    m->AreaMdi()->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_TRUE(m->close()) << "the main window would not close";
    // processEvents can leave deferred deletions pending, so they are sent explicitly; the window
    // has to be gone before mdi() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_FALSE(mdi());
    shell::proveedores() = {};
}

shell::Mdi* Carretera::mdi() const {
    return shell::Mdi::principal();
}

bool Carretera::menu(const QString& p_strNombre, int p_intIndice) {
    QAction* a = mdi() ? mdi()->Menu(p_strNombre, p_intIndice) : nullptr;
    if (!a || !a->isEnabled()) return false;
    // trigger returns only when the connected command has run, modal windows included, so a test
    // sets up its cuando before it calls menu.
    a->trigger();
    QApplication::processEvents();
    return true;
}

QStringList Carretera::filas(const QString& p_strBase, const QString& p_strSql) const {
    QStringList out;
    try {
        auto db = plat::jet::Database::open(p_strBase, false, true);
        plat::jet::Snapshot s = db->openSnapshot(p_strSql);
        for (int r = 0; r < s.recordCount(); ++r) {
            QStringList columnas;
            for (int c = 0; c < s.fieldCount(); ++c) columnas << s.at(r, c).toText();
            out << columnas.join(u'|');
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << p_strSql.toStdString() << " on " << p_strBase.toStdString() << ": " << e.what();
    }
    return out;
}

QStringList Carretera::sqlite(const QString& p_strBase, const QString& p_strSql) const {
    int estado = 0;
    const QString texto =
        tessal_test::runTool(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), p_strBase, p_strSql}, &estado);
    EXPECT_EQ(estado, 0) << p_strSql.toStdString() << " on " << p_strBase.toStdString();
    // sqlite3 puts '|' between columns by default, the separator filas uses. Empty lines are
    // dropped, so a row whose only column is empty does not appear.
    return texto.split(u'\n', Qt::SkipEmptyParts);
}

QStringList Carretera::volcadoSqlite(const QString& p_strBase) const {
    QStringList out;
    // The name fills %1 twice, as a text column and as the table: SELECT 'DONANTE', * FROM DONANTE
    // ORDER BY 1, 2. Column 1 is then constant, and the table's own first column decides the
    // order.
    for (const char* tabla : {"PERSONAS", "PRESENTADOR", "DECLARANTE", "DONANTE", "T_VERSION"})
        out << sqlite(p_strBase, u"SELECT '%1', * FROM %1 ORDER BY 1, 2"_qs.arg(QString::fromLatin1(tabla)));
    return out;
}

QString Carretera::msg(const char* p_strGrupo, int p_intNumero, const QString& p_strIdioma) const {
    // For example, msg("PAN", 8) reads TXT_CAS where OBJETO is 'PAN' and CODIGO is 8; a language
    // other than C reads TXT_EUS. When no row matches, the result is an empty text.
    const QStringList r = filas(programa(QStringLiteral("TessalR04.mdb")),
                                QStringLiteral("SELECT %1 FROM MENSAJES WHERE OBJETO = '%2' AND CODIGO = %3")
                                    .arg(p_strIdioma == u"C" ? QStringLiteral("TXT_CAS") : QStringLiteral("TXT_EUS"),
                                         QString::fromLatin1(p_strGrupo))
                                    .arg(p_intNumero));
    return r.value(0);
}

QStringList Carretera::documentos() const {
    QStringList r;
    for (const QString& f : QDir(pdf()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        r << QDir(pdf()).filePath(f);
    return r;
}

QString Carretera::textoPdf(const QString& p_strFichero) const {
    // The last '-' sends the text to standard output. pdftotext ends each page with a form feed,
    // so a caller can count pages by it.
    return tessal_test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), p_strFichero, QStringLiteral("-")});
}

}  // namespace road
