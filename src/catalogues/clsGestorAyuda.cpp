#include "catalogues/clsGestorAyuda.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"

namespace catalogues {

namespace {
clsGestorAyuda::Abridor& abridor() {
    static clsGestorAyuda::Abridor a = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return a;
}
// The shell's codes: 2 file not found, 3 path not found, 31 no association;
// success is any code above 32.
constexpr int kExito = 42;
}  // namespace

void clsGestorAyuda::setAbridor(Abridor a) {
    abridor() = a ? std::move(a) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QString clsGestorAyuda::strTextoResultado(int codigo) {
    switch (codigo) {
        case 2: return QStringLiteral("File not found");
        case 3: return QStringLiteral("Path not found");
        case 5: return QStringLiteral("Access denied");
        case 8: return QStringLiteral("Out of memory");
        case 11: return QStringLiteral("Invalid EXE file or error in EXE image");
        case 26: return QStringLiteral("A sharing violation occurred");
        case 27: return QStringLiteral("Incomplete or invalid file association");
        case 28: return QStringLiteral("DDE Time out");
        case 29: return QStringLiteral("DDE transaction failed");
        case 30: return QStringLiteral("DDE busy");
        case 31: return QStringLiteral("No association for file extension");
        case 32: return QStringLiteral("DLL not found");
        default: return QStringLiteral("Unknown error");
    }
}

void clsGestorAyuda::Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
                           const QString& p_strMarcador) {
    int codigo = 0;
    try {
        const QString pagina = p_strRuta + QLatin1Char('\\') + p_strNombre + QLatin1Char('_') + p_strIdioma +
                               QStringLiteral(".HTML");
        const QString ruta = plat::paths::resolve(pagina);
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
    if (codigo <= 32) plat::msgBox(strTextoResultado(codigo));
}

void clsGestorAyuda::MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma, const QString& p_strMarcador) {
    Ayuda(strRuta, p_strNombre, p_strIdioma, p_strMarcador);
}

}  // namespace catalogues
