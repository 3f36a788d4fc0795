#include "catalogues/clsGestorAyuda.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"

namespace catalogues {

namespace {

// How long a failing opener takes at most to say so.
constexpr int kEsperaAbridor = 1000;

// The desktop's opener, xdg-open, shows the page in the program for web
// pages; without it, Qt's own search (a desktop's portal, $BROWSER, a known
// browser). Without a program for web pages xdg-open ends at once with a
// failure, and no page is shown; still at work after a moment, it is showing
// it (it may wait on the browser it started).
bool abrirEnEscritorio(const QUrl& p_Url) {
    const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdg.isEmpty() || !QCoreApplication::instance()) return QDesktopServices::openUrl(p_Url);
    auto* proceso = new QProcess(QCoreApplication::instance());
    proceso->setProgram(xdg);
    proceso->setArguments({p_Url.toString(QUrl::FullyEncoded)});
    proceso->setStandardOutputFile(QProcess::nullDevice());
    proceso->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(proceso, &QProcess::finished, proceso, &QObject::deleteLater);
    proceso->start();
    if (!proceso->waitForStarted()) {
        delete proceso;
        return false;
    }
    if (!proceso->waitForFinished(kEsperaAbridor)) return true;
    return proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0;
}

clsGestorAyuda::Abridor& abridor() {
    static clsGestorAyuda::Abridor a = abrirEnEscritorio;
    return a;
}
// The shell's codes: 2 file not found, 3 path not found, 31 no association;
// success is any code above 32.
constexpr int kExito = 42;

// Why the page did not open, in the user's language, with the page or its folder.
QString strMotivo(int p_intCodigo, const QString& p_strIdioma, const QString& p_strPagina) {
    const bool eus = plat::trimBlanks(p_strIdioma).compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
    auto t = [eus](const char* c, const char* e) { return QString::fromUtf8(eus ? e : c); };
    QString texto;
    QString lugar = QDir::toNativeSeparators(p_strPagina);
    switch (p_intCodigo) {
        case 2:
            texto = t("No se encuentra la página de ayuda '%1'.", "Ez da aurkitu '%1' laguntza-orria.");
            break;
        case 3:
            lugar = QDir::toNativeSeparators(plat::paths::folderOf(p_strPagina));
            texto = t("No existe la carpeta de la ayuda '%1'.", "Ez da aurkitu '%1' laguntzaren karpeta.");
            break;
        case 5:
            texto = t("No hay permiso para leer la página de ayuda '%1'.",
                      "Ez dago '%1' laguntza-orria irakurtzeko baimenik.");
            break;
        case 31:
            texto = t("No se puede abrir la página de ayuda '%1': no hay ningún programa instalado que abra "
                      "páginas web.",
                      "Ezin da '%1' laguntza-orria ireki: ez dago web-orriak irekitzen dituen programarik "
                      "instalatuta.");
            break;
        default:
            texto = t("No se ha podido abrir la página de ayuda '%1'.", "Ezin izan da '%1' laguntza-orria ireki.");
            break;
    }
    return texto.arg(lugar);
}

}  // namespace

void clsGestorAyuda::setAbridor(Abridor a) {
    abridor() = a ? std::move(a) : Abridor(abrirEnEscritorio);
}

void clsGestorAyuda::Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
                           const QString& p_strMarcador) {
    int codigo = 0;
    QString ruta;
    try {
        const QString pagina = p_strRuta + QLatin1Char('\\') + p_strNombre + QLatin1Char('_') + p_strIdioma +
                               QStringLiteral(".HTML");
        ruta = pagina;  // named as it stands when it cannot be resolved
        ruta = plat::paths::resolve(pagina);
        QFileInfo info(ruta);
        if (!QFileInfo(plat::paths::folderOf(ruta)).isDir()) {
            codigo = 3;
        } else if (!info.isFile()) {
            codigo = 2;
        } else if (!info.isReadable()) {
            codigo = 5;
        } else {
            QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
            if (!plat::trimBlanks(p_strMarcador).isEmpty()) url.setFragment(p_strMarcador);
            codigo = abridor()(url) ? kExito : 31;
        }
    } catch (const std::exception& e) {
        plat::msgBox(QString::fromLocal8Bit(e.what()), plat::mb::Information, QStringLiteral("Gestor Ayuda"));
    }
    m_resultado = codigo;
    if (codigo <= 32) plat::msgBox(strMotivo(codigo, p_strIdioma, ruta));
}

void clsGestorAyuda::MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma, const QString& p_strMarcador) {
    Ayuda(strRuta, p_strNombre, p_strIdioma, p_strMarcador);
}

}  // namespace catalogues
