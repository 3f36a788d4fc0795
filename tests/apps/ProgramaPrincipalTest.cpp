// The main program started from a copy of the staged program folder on an X
// server of its own, as a user starts it: its main window shows, captioned,
// and a picture of the screen is kept as an artefact of the run.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "platform/Ini.h"
#include "support/TestSupport.h"

namespace {

// An X server on a display it picks itself, stopped with the object.
class ServidorX {
  public:
    ServidorX() {
        m_p.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
        if (!m_p.waitForStarted(10000)) return;
        while (!m_p.canReadLine())
            if (!m_p.waitForReadyRead(10000)) return;
        m_display = QStringLiteral(":") + QString::fromLatin1(m_p.readLine()).trimmed();
    }
    ~ServidorX() {
        m_p.terminate();
        if (!m_p.waitForFinished(5000)) m_p.kill();
        m_p.waitForFinished(5000);
    }
    const QString& display() const { return m_display; }

  private:
    QProcess m_p;
    QString m_display;
};

QProcessEnvironment enPantalla(const QString& display) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), display);
    return e;
}

// The names of the windows the X server shows.
QStringList ventanas(const QString& display) {
    QStringList out;
    static const QRegularExpression nombre(QStringLiteral("0x[0-9a-f]+ \"([^\"]*)\""));
    const QString arbol = tessal_test::runTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")},
                                               nullptr, enPantalla(display));
    for (const QString& linea : arbol.split(u'\n')) {
        const auto m = nombre.match(linea);
        if (m.hasMatch() && !m.captured(1).isEmpty()) out << m.captured(1);
    }
    return out;
}

// Whether a picture holds more than the screen's plain background.
bool conDibujo(const QImage& foto) {
    if (foto.isNull()) return false;
    const QRgb fondo = foto.pixel(0, 0);
    for (int y = 0; y < foto.height(); y += 4)
        for (int x = 0; x < foto.width(); x += 4)
            if (foto.pixel(x, y) != fondo) return true;
    return false;
}

TEST(ProgramaPrincipal, StartsFromTheStagedFolderAndShowsItsMainWindow) {
    ASSERT_TRUE(tessal_test::toolInstalled(QStringLiteral("Xvfb")));
    ASSERT_TRUE(tessal_test::toolInstalled(QStringLiteral("xwininfo")));
    tessal_test::TempFolder carpeta, windows;
    const QString origen = tessal_test::stage();
    QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith(QStringLiteral(".ldb"), Qt::CaseInsensitive)) continue;
        const QString destino = carpeta.file(QDir(origen).relativeFilePath(f));
        QDir().mkpath(QFileInfo(destino).path());
        ASSERT_TRUE(QFile::copy(f, destino)) << f.toStdString();
    }
    // Installed before: the first-run question was answered on an earlier start.
    ASSERT_TRUE(plat::ini::writeString(carpeta.file(QStringLiteral("Tessal_2004.ini")), QStringLiteral("Instalacion"),
                                       QStringLiteral("PrimeraVez"), QStringLiteral("N")));

    ServidorX x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    QProcess programa;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), x.display());
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.insert(QStringLiteral("TESSAL_WINDOWS_FOLDER"), windows.path());
    programa.setProcessEnvironment(e);
    programa.setWorkingDirectory(carpeta.path());
    programa.setProcessChannelMode(QProcess::ForwardedChannels);
    programa.start(carpeta.file(QStringLiteral("Tessal_2004")), {});
    ASSERT_TRUE(programa.waitForStarted(10000));

    const QString titulo = QStringLiteral("Modelo 182 - Declaración Informativa de Donaciones (v1.0)");
    QStringList vistas;
    QElapsedTimer reloj;
    reloj.start();
    while (!vistas.contains(titulo) && reloj.elapsed() < 60000 && programa.state() == QProcess::Running) {
        QThread::msleep(100);
        vistas = ventanas(x.display());
    }
    EXPECT_TRUE(vistas.contains(titulo)) << vistas.join(u'|').toStdString();
    for (const QString& v : vistas) EXPECT_FALSE(v.trimmed().endsWith(u'_')) << v.toStdString();

    // The window is mapped before it is painted: the picture is taken again
    // until it shows more than the bare screen.
    QDir().mkpath(QStringLiteral(CARPETA_CAPTURAS));
    const QString captura = QStringLiteral(CARPETA_CAPTURAS) + QStringLiteral("/Tessal_2004_Xvfb.png");
    bool pintada = false;
    reloj.restart();
    while (!pintada && reloj.elapsed() < 60000 && programa.state() == QProcess::Running) {
        int codigo = -1;
        tessal_test::runTool(QStringLiteral(CAPTURA_PANTALLA), {captura}, &codigo, e);
        ASSERT_EQ(codigo, 0) << "the screen could not be grabbed";
        pintada = conDibujo(QImage(captura));
        if (!pintada) QThread::msleep(100);
    }
    EXPECT_TRUE(pintada) << "the screen stayed blank";

    EXPECT_EQ(programa.state(), QProcess::Running) << "the program ended by itself";
    programa.terminate();
    if (!programa.waitForFinished(10000)) programa.kill();
    programa.waitForFinished(10000);
}

}  // namespace
