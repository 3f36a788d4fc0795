#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "print_support/clsFicherosSalida.h"
#include "print_support/clsGestorMensajes.h"
#include "print_support/clsGestorProgreso.h"
#include "print_support/frmProgreso.h"
#include "print_support/frmSeleccionarUnidad.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

using namespace print_support;

namespace {

// A message service that runs a step of the test when a box shows.
class MensajesConAccion : public plat::MessageService {
  public:
    std::function<int(const QString&, int, const QString&)> accion;
    std::vector<QString> textos;
    int show(const QString& text, int style, const QString& title) override {
        textos.push_back(text);
        return accion(text, style, title);
    }
    QString input(const QString&, const QString&, const QString&, bool* accepted) override {
        if (accepted) *accepted = false;
        return QString();
    }
};

class Disco : public ::testing::Test {
  protected:
    void SetUp() override {
        mensajes.setStrFicheroMensajes(tessal_test::fixture(u"print_support/MENSAJES.TXT"_qs));
        ASSERT_TRUE(mensajes.booCargarTabla());
        salida.m_GestorMensajes = &mensajes;
        salida.m_GestorProgreso = &progreso;
        salida.strFicheroSalida = u"DO2004"_qs;
        salida.strIdioma = u"C"_qs;
        destino = dir.file(u"destino"_qs);
        QDir().mkpath(destino);
    }
    // A diskette file of `n` lines of `ancho` characters, then the extra lines.
    QString fuente(int n, int ancho, const QList<QByteArray>& extra = {}) {
        QByteArray datos;
        datos.reserve(qsizetype(n) * (ancho + 2) + 64);
        for (int i = 0; i < n; ++i) {
            QByteArray l = QByteArray::number(i).rightJustified(8, '0');
            l += QByteArray(ancho - l.size(), 'x');
            datos += l + "\r\n";
        }
        for (const QByteArray& l : extra) datos += l + "\r\n";
        escritos = datos;
        salida.strFicheroDisco = dir.write(u"disco.tmp"_qs, datos);
        return salida.strFicheroDisco;
    }
    QStringList volumenes() const { return QDir(destino).entryList(QDir::Files, QDir::Name); }
    QByteArray unidos() const {
        QByteArray r;
        for (const QString& v : volumenes()) r += tessal_test::readAll(destino + QLatin1Char('/') + v);
        return r;
    }

    tessal_test::TempFolder dir;
    QString destino;
    QByteArray escritos;
    clsGestorMensajes mensajes;
    clsGestorProgreso progreso;
    clsFicherosSalida salida;
};

}  // namespace

TEST_F(Disco, VolumesAtTheLimitAndJustPastItHoldTheWholeFile) {
    struct Caso {
        int lineas, ancho;
        QList<QByteArray> extra;
        QStringList nombres;
    };
    const Caso casos[] = {
        {3, 250, {}, {u"DO2004"_qs}},
        // exactly 1,400,000 bytes: one diskette under the plain name
        {5600, 248, {}, {u"DO2004"_qs}},
        // the characters reach the limit on the last line: one volume, nothing left over
        {5600, 250, {}, {u"DO2004.001"_qs}},
        {5601, 250, {}, {u"DO2004.001"_qs, u"DO2004.002"_qs}},
        // a last volume shorter than one record is written too
        {5600, 250, {"short"}, {u"DO2004.001"_qs, u"DO2004.002"_qs}},
        {11150, 250, {}, {u"DO2004.001"_qs, u"DO2004.002"_qs}},
    };
    for (const Caso& c : casos) {
        plat::ScopedRecordingMessages rec;
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        const QString f = fuente(c.lineas, c.ancho, c.extra);
        int16_t discos = -1;
        ASSERT_TRUE(salida.booMostrar(discos, destino)) << c.lineas;
        EXPECT_TRUE(salida.BooAceptar);
        EXPECT_EQ(volumenes(), c.nombres) << c.lineas;
        EXPECT_EQ(discos, c.nombres.size()) << c.lineas;
        EXPECT_TRUE(unidos() == escritos) << c.lineas;
        EXPECT_FALSE(QFile::exists(f));
        EXPECT_TRUE(rec->shown.empty());
    }
    // the first volume closes at the limit
    EXPECT_EQ(tessal_test::readAll(destino + u"/DO2004.001"_qs).size(), 5600 * 252);
    // progress of the last volume of the last copy: 2 of the 3 diskettes its size asks for
    EXPECT_EQ(progreso.curProgreso(), plat::Amount::fromUnits(67));
    EXPECT_EQ(progreso.ventana().findChild<QLabel*>(u"lblProceso"_qs)->text(), u"Copiando 2/3"_qs);
    EXPECT_EQ(progreso.ventana().lblProcesoGeneral->text(), destino + u"/DO2004.002"_qs);
}

// Lines handed in before the file's own are its first lines: the volumes
// are those of a file that begins with them, at a volume's bound, one
// character past it and over many volumes, and under the plain name while
// the whole is 1,400,000 bytes.
TEST_F(Disco, LinesBeforeTheFileCutAsItsFirstLines) {
    struct Caso {
        int lineas, ancho, previas;
        QStringList nombres;
    };
    const Caso casos[] = {
        {5600, 248, 1, {u"DO2004"_qs}},
        // 250 bytes past it with the line before: one volume, numbered
        {5601, 248, 1, {u"DO2004.001"_qs}},
        {5600, 250, 1, {u"DO2004.001"_qs}},
        {5600, 250, 2, {u"DO2004.001"_qs}},
        {5601, 250, 1, {u"DO2004.001"_qs, u"DO2004.002"_qs}},
        {3 * 5600 + 7, 250, 3, {u"DO2004.001"_qs, u"DO2004.002"_qs, u"DO2004.003"_qs, u"DO2004.004"_qs}},
        {0, 250, 0, {u"DO2004"_qs}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 lines, %2 before").arg(c.lineas).arg(c.previas).toStdString());
        plat::ScopedRecordingMessages rec;
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        fuente(c.lineas, c.ancho);
        const QByteArray todo = escritos;
        qsizetype corte = 0;
        for (int i = 0; i < c.previas; ++i) corte = todo.indexOf("\r\n", corte) + 2;
        salida.bytLineasPrevias = todo.left(corte);
        const QString f = dir.write(u"resto.tmp"_qs, todo.mid(corte));
        salida.strFicheroDisco = f;
        int16_t discos = -1;
        ASSERT_TRUE(salida.booMostrar(discos, destino));
        EXPECT_EQ(volumenes(), c.nombres);
        EXPECT_EQ(discos, c.nombres.size());
        EXPECT_TRUE(unidos() == todo);
        // Each volume as the whole file in one gives it.
        QList<QByteArray> partidos;
        for (const QString& v : volumenes()) partidos << tessal_test::readAll(destino + QLatin1Char('/') + v);
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        salida.bytLineasPrevias.clear();
        salida.strFicheroDisco = dir.write(u"todo.tmp"_qs, todo);
        ASSERT_TRUE(salida.booMostrar(discos, destino));
        ASSERT_EQ(volumenes(), c.nombres);
        for (int i = 0; i < c.nombres.size(); ++i)
            EXPECT_TRUE(tessal_test::readAll(destino + QLatin1Char('/') + c.nombres[i]) == partidos[i]) << i;
        EXPECT_FALSE(QFile::exists(f));
        EXPECT_TRUE(rec->shown.empty());
    }
}

TEST_F(Disco, AMissingSourceFailsAndAnEmptyOneGivesOneEmptyFile) {
    plat::ScopedRecordingMessages rec;
    salida.strFicheroDisco = dir.file(u"no_existe.tmp"_qs);
    int16_t discos = -1;
    EXPECT_FALSE(salida.booMostrar(discos, destino));
    EXPECT_EQ(discos, 0);
    EXPECT_TRUE(volumenes().isEmpty());
    ASSERT_EQ(rec->shown.size(), 1u);
    EXPECT_EQ(rec->shown[0].title, u"Cargar Parámetros"_qs);

    rec->clear();
    salida.strFicheroDisco = dir.write(u"vacio.tmp"_qs, QByteArray());
    EXPECT_TRUE(salida.booMostrar(discos, destino));
    EXPECT_EQ(discos, 1);
    EXPECT_EQ(volumenes(), QStringList{u"DO2004"_qs});
    EXPECT_TRUE(unidos().isEmpty());
    EXPECT_TRUE(rec->shown.empty());
}

TEST_F(Disco, AFailedCopyAsksRetryOrCancelAndNeverDeletesTheSource) {
    const QString ausente = dir.file(u"no/hay/carpeta"_qs);
    {
        plat::ScopedRecordingMessages rec;
        const QString f = fuente(10, 250);
        rec->scriptAnswer(plat::mb::Cancel);
        int16_t discos = -1;
        EXPECT_FALSE(salida.booMostrar(discos, ausente));
        EXPECT_FALSE(salida.BooAceptar);
        EXPECT_EQ(discos, 0);
        EXPECT_TRUE(QFile::exists(f));
        EXPECT_EQ(tessal_test::readAll(f), escritos);
        ASSERT_EQ(rec->shown.size(), 1u);
        EXPECT_EQ(rec->shown[0].text, u"No se encuentra la ruta: "_qs + ausente);
        EXPECT_EQ(salida.strFalloEscritura, rec->shown[0].text);
        EXPECT_EQ(rec->shown[0].title, u"Generar Ficheros"_qs);
        EXPECT_EQ(rec->shown[0].style, plat::mb::RetryCancel | plat::mb::Critical);
    }
    // Retry after the folder appears goes on and finishes
    auto servicio = std::make_unique<MensajesConAccion>();
    MensajesConAccion* m = servicio.get();
    m->accion = [&](const QString&, int, const QString&) {
        QDir().mkpath(ausente);
        return plat::mb::Retry;
    };
    plat::setMessageService(std::move(servicio));
    const QString f = fuente(10, 250);
    int16_t discos = -1;
    EXPECT_TRUE(salida.booMostrar(discos, ausente));
    plat::setMessageService(nullptr);
    EXPECT_EQ(discos, 1);
    EXPECT_EQ(tessal_test::readAll(ausente + u"/DO2004"_qs), escritos);
    EXPECT_FALSE(QFile::exists(f));
}

// A destination that cannot take the file: the box and the failure both
// say why, nothing half written stays there and the source is kept whole.
TEST_F(Disco, AVolumeThatCannotBeWrittenSaysWhyAndLeavesNoPart) {
    using tessal_test::SmallDisk;
    const struct {
        const char* como;
        SmallDisk::State estado;
        QString motivo;
    } casos[] = {
        {"full", SmallDisk::State::Full, u"El destino está lleno: "_qs},
        {"read-only", SmallDisk::State::ReadOnly, u"No se puede escribir en el destino: "_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        SmallDisk disco(c.estado);
        // Each case on its own: a full disk needs a mount, a read-only one none.
        if (!disco.ready()) {
            std::printf("%s: no such folder can be made here; the case is left out\n", c.como);
            continue;
        }
        const QStringList antes = QDir(disco.path()).entryList(QDir::Files);
        plat::ScopedRecordingMessages rec;
        rec->scriptAnswer(plat::mb::Cancel);
        const QString f = fuente(10, 250);
        int16_t discos = -1;
        EXPECT_FALSE(salida.booMostrar(discos, disco.path()));
        EXPECT_FALSE(salida.BooAceptar);
        EXPECT_EQ(discos, 0);
        EXPECT_EQ(salida.strFalloEscritura, c.motivo + disco.path());
        ASSERT_EQ(rec->shown.size(), 1u);
        EXPECT_EQ(rec->shown[0].text, salida.strFalloEscritura);
        EXPECT_EQ(QDir(disco.path()).entryList(QDir::Files), antes);
        EXPECT_EQ(tessal_test::readAll(f), escritos);
    }
    // The next copy that goes through leaves no reason behind.
    plat::ScopedRecordingMessages rec;
    fuente(3, 250);
    int16_t discos = -1;
    EXPECT_TRUE(salida.booMostrar(discos, destino));
    EXPECT_TRUE(salida.strFalloEscritura.isEmpty());
}

// A copy that stops takes away the volumes it wrote, so that no incomplete
// set passes for a whole one, and only those: a file of an earlier copy
// (that the user agreed to replace) stays, and so does one that stands under
// a written volume's name when the copy stops (another disk put in the
// drive), which is named as lost.
TEST_F(Disco, ACopyThatStopsTakesAwayTheVolumesItWroteAndNothingElse) {
    {
        SCOPED_TRACE("a folder in the way of the second volume");
        plat::ScopedRecordingMessages rec;
        rec->scriptAnswer(plat::mb::Yes);
        rec->scriptAnswer(plat::mb::Cancel);
        QDir().mkpath(destino + u"/DO2004.002.~tmp"_qs);
        const QString anterior = destino + u"/DO2004.003"_qs;
        ASSERT_TRUE(QFile(anterior).open(QIODevice::WriteOnly));
        const QString f = fuente(5601 + 2800, 250);
        int16_t discos = -1;
        EXPECT_FALSE(salida.booMostrar(discos, destino));
        EXPECT_EQ(salida.colVolumenesRetirados, QStringList{destino + u"/DO2004.001"_qs});
        EXPECT_TRUE(salida.colVolumenesPerdidos.isEmpty());
        EXPECT_EQ(volumenes(), QStringList{u"DO2004.003"_qs});
        EXPECT_EQ(tessal_test::readAll(f), escritos);
    }
    {
        SCOPED_TRACE("another disk in the drive when the copy stops");
        const QString anterior = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        QDir().mkpath(u"A:"_qs);
        auto servicio = std::make_unique<MensajesConAccion>();
        MensajesConAccion* m = servicio.get();
        int preguntas = 0;
        m->accion = [&](const QString&, int, const QString&) {
            if (++preguntas == 1) return plat::mb::Ok;
            // The disk of the first volume is taken out; the next one holds a file of that name.
            QFile::remove(u"A:/DO2004.001"_qs);
            QFile otro(u"A:/DO2004.001"_qs);
            otro.open(QIODevice::WriteOnly);
            otro.write("de otro disco");
            return plat::mb::Cancel;
        };
        plat::setMessageService(std::move(servicio));
        fuente(5601, 250);
        int16_t discos = -1;
        EXPECT_FALSE(salida.booMostrar(discos, u"A"_qs));
        plat::setMessageService(nullptr);
        EXPECT_EQ(preguntas, 2);
        EXPECT_TRUE(salida.colVolumenesRetirados.isEmpty());
        EXPECT_EQ(salida.colVolumenesPerdidos, QStringList{u"A:/DO2004.001"_qs});
        EXPECT_EQ(tessal_test::readAll(u"A:/DO2004.001"_qs), QByteArray("de otro disco"));
        QDir::setCurrent(anterior);
    }
}

TEST_F(Disco, DiskDrivesPromptForEachNewDisk) {
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QDir().mkpath(u"A:"_qs);
    QDir().mkpath(u"a:"_qs);
    {
        plat::ScopedRecordingMessages rec;
        fuente(5601, 250);
        int16_t discos = 0;
        EXPECT_TRUE(salida.booMostrar(discos, u" a "_qs));
        EXPECT_EQ(discos, 2);
        ASSERT_EQ(rec->shown.size(), 2u);
        EXPECT_EQ(rec->shown[0].text, u"Inserte un disco en la unidad A:"_qs);
        EXPECT_EQ(rec->shown[0].title, u"Atención..."_qs);
        EXPECT_EQ(rec->shown[0].style, plat::mb::OkCancel);
        EXPECT_TRUE(QFile::exists(u"A:/DO2004.002"_qs));
    }
    {
        // the second disk refused: the copy stops and the source stays
        plat::ScopedRecordingMessages rec;
        const QString f = fuente(5601, 250);
        rec->scriptAnswer(plat::mb::Ok);
        rec->scriptAnswer(plat::mb::Cancel);
        int16_t discos = 0;
        EXPECT_FALSE(salida.booMostrar(discos, u"A"_qs));
        EXPECT_FALSE(salida.BooAceptar);
        EXPECT_EQ(discos, 1);
        EXPECT_TRUE(QFile::exists(f));
    }
    {
        // "a:" is no drive name: no prompt; short first lines get none either
        plat::ScopedRecordingMessages rec;
        fuente(3, 250);
        int16_t discos = 0;
        EXPECT_TRUE(salida.booMostrar(discos, u"a:"_qs));
        fuente(0, 0, {"corta"});
        EXPECT_TRUE(salida.booMostrar(discos, u"A:"_qs));
        EXPECT_TRUE(rec->shown.empty());
        EXPECT_TRUE(QFile::exists(u"a:/DO2004"_qs));
    }
    QDir::setCurrent(anterior);
}

TEST_F(Disco, TheDestinationChoiceAcceptsOrCancels) {
    plat::ScopedRecordingMessages rec;
    const QString f = fuente(3, 250);
    QString etiqueta, titulo;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmSeleccionarUnidad*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        etiqueta = d->lblTotalDiscos->text();
        titulo = d->windowTitle();
        d->cboUnidad->addItem(u"destino"_qs, destino);
        d->cboUnidad->setCurrentIndex(d->cboUnidad->count() - 1);
        d->cmdCancelar->click();
    });
    int16_t discos = -1;
    EXPECT_TRUE(salida.booMostrar(discos, QString()));
    EXPECT_FALSE(salida.BooAceptar);
    EXPECT_EQ(etiqueta, u"1.44 MB Diskette 1/1"_qs);
    EXPECT_EQ(titulo, u"Seleccione la unidad"_qs);
    EXPECT_TRUE(volumenes().isEmpty());
    EXPECT_TRUE(QFile::exists(f));

    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmSeleccionarUnidad*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cmdAceptar->text(), u"Aceptar"_qs);
        d->cboUnidad->addItem(u"destino"_qs, destino);
        d->cboUnidad->setCurrentIndex(d->cboUnidad->count() - 1);
        d->cmdAceptar->click();
    });
    EXPECT_TRUE(salida.booMostrar(discos, QString()));
    EXPECT_TRUE(salida.BooAceptar);
    EXPECT_EQ(volumenes(), QStringList{u"DO2004"_qs});
    EXPECT_FALSE(QFile::exists(f));
    EXPECT_TRUE(rec->shown.empty());
}

TEST(SeleccionarUnidad, ADriveEntryGivesItsDriveUpperCased) {
    frmSeleccionarUnidad d;
    d.cboUnidad->clear();
    d.cboUnidad->addItem(u"c: [SYSTEM]"_qs);
    EXPECT_EQ(d.strDestino(), u"C:"_qs);
    d.cboUnidad->addItem(u"/media/usb [USB]"_qs, u"/media/usb"_qs);
    d.cboUnidad->setCurrentIndex(1);
    EXPECT_EQ(d.strDestino(), u"/media/usb"_qs);
}

TEST(SeleccionarUnidad, TheUsersOwnFolderComesFirstCreatedAndChosenWithItsFreeSpace) {
    tessal_test::TempFolder usuario;
    plat::paths::setUserFolder(usuario.file(u"Tessal 2004"_qs));
    const QString propia = usuario.file(u"Tessal 2004/Disquetes"_qs);
    {
        frmSeleccionarUnidad d;
        EXPECT_TRUE(QFileInfo(propia).isDir()) << "created when missing";
        ASSERT_GE(d.cboUnidad->count(), 1);
        EXPECT_EQ(d.cboUnidad->currentIndex(), 0);
        EXPECT_EQ(d.strDestino(), propia);
        const QString libre = frmSeleccionarUnidad::strEspacioLibre(QStorageInfo(propia).bytesAvailable());
        EXPECT_EQ(d.cboUnidad->currentText(), propia + u" ("_qs + libre + u" libres)"_qs);
        for (int i = 0; i < d.cboUnidad->count(); ++i)
            EXPECT_NE(d.cboUnidad->itemData(i).toString(), u"/"_qs) << "the root folder is nobody's diskette";

        // Captioned again in Basque, the choice kept.
        const int ultima = d.cboUnidad->count() - 1;
        d.cboUnidad->setCurrentIndex(ultima);
        const QString elegida = d.strDestino();
        d.setIdioma(u"E"_qs);
        EXPECT_EQ(d.cboUnidad->currentIndex(), ultima);
        EXPECT_EQ(d.strDestino(), elegida);
        EXPECT_TRUE(d.cboUnidad->itemText(0).endsWith(u" libre)"_qs)) << d.cboUnidad->itemText(0).toStdString();
    }
    // An existing folder is taken as it is.
    QFile(propia + u"/DO2004.001"_qs).open(QIODevice::WriteOnly);
    frmSeleccionarUnidad otra;
    EXPECT_TRUE(QFileInfo::exists(propia + u"/DO2004.001"_qs));
    plat::paths::setUserFolder(QString());
}

TEST(SeleccionarUnidad, RemovableMediaAreTheUsersMountsUnderMediaOnly) {
    const QStringList montajes = {u"/"_qs,
                                  u"/home"_qs,
                                  u"/media/ana/USB16"_qs,
                                  u"/media/ana"_qs,
                                  u"/run/media/ana/KINGSTON 8"_qs,
                                  u"/media/luis/OTRO"_qs,
                                  u"/mnt/usb"_qs,
                                  u"/media/anabel/USB"_qs,
                                  u"/media/ana/USB16/"_qs};
    EXPECT_EQ(frmSeleccionarUnidad::MediosDelUsuario(montajes, u"ana"_qs),
              (QStringList{u"/media/ana/USB16"_qs, u"/run/media/ana/KINGSTON 8"_qs}));
    EXPECT_TRUE(frmSeleccionarUnidad::MediosDelUsuario(montajes, QString()).isEmpty());

    const struct {
        qint64 bytes;
        const char* texto;
    } espacios[] = {{0, "0 MB"}, {1457664, "1 MB"}, {900LL << 20, "900 MB"}, {1LL << 30, "1,0 GB"},
                    {(123LL << 30) / 10, "12,3 GB"}, {-1, "0 MB"}};
    for (const auto& e : espacios)
        EXPECT_EQ(frmSeleccionarUnidad::strEspacioLibre(e.bytes).toStdString(), e.texto) << e.bytes;
}

TEST_F(Disco, WithoutWindowsTheDestinationChoiceCountsAsCancelled) {
    plat::setMessageService(std::make_unique<plat::LoggingMessageService>(dir.file(u"log.txt"_qs)));
    const QString f = fuente(3, 250);
    int16_t discos = -1;
    EXPECT_TRUE(salida.booMostrar(discos, QString()));
    EXPECT_FALSE(salida.BooAceptar);
    EXPECT_TRUE(QFile::exists(f));
    plat::setMessageService(nullptr);
}

namespace {

// Files put in a folder, each holding its own name.
void poner(const QString& carpeta, const QStringList& nombres) {
    for (const QString& n : nombres) {
        QFile f(carpeta + QLatin1Char('/') + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(n.toUtf8());
    }
}

// The files of a folder by name, with their bytes.
std::map<QString, QByteArray> contenido(const QString& carpeta) {
    std::map<QString, QByteArray> f;
    for (const QFileInfo& i : QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden))
        f[i.fileName()] = tessal_test::readAll(i.filePath());
    return f;
}

}  // namespace

// A folder that already holds a diskette file, whole or in volumes (in any
// case of letters), asks before it is replaced, in the user's language and
// naming the folder. Yes replaces the whole old set, and only its files; no
// stops as a refused new disk does, with everything left as it was.
TEST_F(Disco, AFolderThatHoldsADisketteFileAsksBeforeItIsReplaced) {
    const QStringList ajenos = {u"DO2004.TXT"_qs, u"DO2004.1"_qs, u"DO2005"_qs, u"DO2004.001.bak"_qs, u"notas.txt"_qs};
    const struct {
        const char* como;
        QStringList anteriores;
        int lineas;  // of the new set
        QStringList nuevos;
        QString idioma;
        int respuesta;
    } casos[] = {
        {"a bigger set before a single file", {u"DO2004.001"_qs, u"do2004.002"_qs, u"DO2004.003"_qs}, 3,
         {u"DO2004"_qs}, u"C"_qs, plat::mb::Yes},
        {"a single file before two volumes", {u"DO2004"_qs}, 5601, {u"DO2004.001"_qs, u"DO2004.002"_qs}, u"E"_qs,
         plat::mb::Yes},
        {"two volumes before two volumes", {u"DO2004.001"_qs, u"DO2004.002"_qs}, 5601,
         {u"DO2004.001"_qs, u"DO2004.002"_qs}, u"C"_qs, plat::mb::Yes},
        {"a bigger set kept", {u"DO2004.001"_qs, u"DO2004.002"_qs, u"DO2004.003"_qs}, 3, {}, u"C"_qs, plat::mb::No},
        {"a single file kept", {u"DO2004"_qs}, 3, {}, u"E"_qs, plat::mb::No},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        poner(destino, c.anteriores + ajenos);
        const auto antes = contenido(destino);
        salida.strIdioma = c.idioma;
        plat::ScopedRecordingMessages rec;
        rec->scriptAnswer(c.respuesta);
        const QString f = fuente(c.lineas, 250);
        int16_t discos = -1;
        const bool si = c.respuesta == plat::mb::Yes;
        EXPECT_EQ(salida.booMostrar(discos, destino), si);
        EXPECT_EQ(salida.BooAceptar, si);
        ASSERT_EQ(rec->shown.size(), 1u);
        const QString lista = c.anteriores.join(u", "_qs);
        EXPECT_EQ(rec->shown[0].text,
                  c.idioma == u"C"_qs
                      ? u"La carpeta ya contiene un fichero del disquete: "_qs + destino + u" ("_qs + lista +
                            u")\n\n¿Desea sustituirlo?"_qs
                      : u"Karpetak disketeko fitxategi bat dauka dagoeneko: "_qs + destino + u" ("_qs + lista +
                            u")\n\nOrdeztu nahi duzu?"_qs);
        EXPECT_EQ(rec->shown[0].title, c.idioma == u"C"_qs ? u"Seleccione la unidad"_qs : u"Aukeratu unitatea"_qs);
        EXPECT_EQ(rec->shown[0].style, plat::mb::YesNo | plat::mb::Question | plat::mb::DefaultButton2);
        if (!si) {
            EXPECT_EQ(discos, 0);
            EXPECT_TRUE(contenido(destino) == antes);
            EXPECT_EQ(tessal_test::readAll(f), escritos);
            EXPECT_TRUE(salida.colSustituidos.isEmpty());
            continue;
        }
        EXPECT_EQ(discos, c.nuevos.size());
        QStringList quedan = c.nuevos + ajenos, hay = volumenes();
        quedan.sort();
        hay.sort();
        EXPECT_EQ(hay, quedan);
        for (const QString& a : ajenos) EXPECT_EQ(tessal_test::readAll(destino + u'/' + a), a.toUtf8());
        QByteArray nuevos;
        for (const QString& n : c.nuevos) nuevos += tessal_test::readAll(destino + u'/' + n);
        EXPECT_TRUE(nuevos == escritos);
        QStringList sustituidos;
        for (const QString& a : c.anteriores) sustituidos << destino + u'/' + a;
        EXPECT_EQ(salida.colSustituidos, sustituidos);
        EXPECT_FALSE(QFile::exists(f));
    }
}

// Replacing, the old set goes only once the new one is whole: a copy that
// fails on its way leaves the old set as it was, and none of the new
// volumes; a run without windows has nobody to ask and replaces the set.
TEST_F(Disco, AReplacedSetGoesOnlyOnceTheNewOneIsWholeAndUnaskedWithoutWindows) {
    const QStringList anteriores = {u"DO2004.001"_qs, u"DO2004.002"_qs, u"DO2004.003"_qs};
    {
        SCOPED_TRACE("the second volume cannot be written");
        poner(destino, anteriores);
        QDir().mkpath(destino + u"/DO2004.002.~tmp"_qs);
        const auto antes = contenido(destino);
        plat::ScopedRecordingMessages rec;
        rec->scriptAnswer(plat::mb::Yes);
        rec->scriptAnswer(plat::mb::Cancel);
        const QString f = fuente(5601, 250);
        int16_t discos = -1;
        EXPECT_FALSE(salida.booMostrar(discos, destino));
        EXPECT_FALSE(salida.BooAceptar);
        ASSERT_EQ(rec->shown.size(), 2u);
        EXPECT_EQ(rec->shown[1].text, u"No se encuentra la ruta: "_qs + destino);
        EXPECT_TRUE(contenido(destino) == antes);
        EXPECT_TRUE(salida.colSustituidos.isEmpty());
        EXPECT_TRUE(salida.colVolumenesRetirados.isEmpty());
        EXPECT_EQ(tessal_test::readAll(f), escritos);
        QDir(destino + u"/DO2004.002.~tmp"_qs).removeRecursively();
    }
    {
        SCOPED_TRACE("without windows");
        const QString registro = dir.file(u"log.txt"_qs);
        plat::setMessageService(std::make_unique<plat::LoggingMessageService>(registro));
        fuente(3, 250);
        int16_t discos = -1;
        EXPECT_TRUE(salida.booMostrar(discos, destino));
        plat::setMessageService(nullptr);
        EXPECT_TRUE(salida.BooAceptar);
        EXPECT_FALSE(QFile::exists(registro)) << tessal_test::readAll(registro).toStdString();
        EXPECT_EQ(volumenes(), QStringList{u"DO2004"_qs});
        EXPECT_TRUE(unidos() == escritos);
        QStringList sustituidos;
        for (const QString& a : anteriores) sustituidos << destino + u'/' + a;
        EXPECT_EQ(salida.colSustituidos, sustituidos);
    }
}

// A deferred copy leaves the folder's old set whole, the new one waiting
// under temporary names; placed, the new set stands and the old one is
// aside until the run is confirmed; undone at any point, or with the copy
// dropped unconfirmed, the folder is as it was.
TEST_F(Disco, ADeferredSetTakesTheOldOnesPlaceOnlyWhenConfirmed) {
    const QStringList ajenos = {u"notas.txt"_qs};
    const QStringList nuevos = {u"DO2004.001"_qs, u"DO2004.002"_qs};
    for (const QStringList& anteriores : {QStringList{u"DO2004"_qs}, QStringList{u"DO2004.001"_qs, u"DO2004.002"_qs,
                                                                              u"DO2004.003"_qs}}) {
        SCOPED_TRACE(anteriores.join(u' ').toStdString());
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        poner(destino, anteriores + ajenos);
        const auto antes = contenido(destino);
        QStringList sustituidos;
        for (const QString& a : anteriores) sustituidos << destino + u'/' + a;
        plat::ScopedRecordingMessages rec;
        // A deferred copy of a new set of two volumes, written and waiting.
        const auto escribir = [&](clsFicherosSalida& copia) {
            copia.m_GestorMensajes = &mensajes;
            copia.strFicheroSalida = u"DO2004"_qs;
            copia.booAplazar = true;
            fuente(5601, 250);
            copia.strFicheroDisco = salida.strFicheroDisco;
            rec->scriptAnswer(plat::mb::Yes);
            int16_t discos = -1;
            return copia.booMostrar(discos, destino) && discos == 2;
        };
        for (const char* final : {"undone", "dropped", "confirmed"}) {
            SCOPED_TRACE(final);
            clsFicherosSalida copia;
            ASSERT_TRUE(escribir(copia));
            auto esperando = contenido(destino);
            for (const QString& n : nuevos) EXPECT_EQ(esperando.erase(n + u".~tmp"_qs), 1u) << n.toStdString();
            EXPECT_TRUE(esperando == antes);
            ASSERT_TRUE(copia.booColocar());
            EXPECT_EQ(copia.colSustituidos, sustituidos);
            QByteArray puestos;
            for (const QString& n : nuevos) puestos += tessal_test::readAll(destino + u'/' + n);
            EXPECT_TRUE(puestos == escritos);
            if (std::string_view(final) == "undone") copia.Deshacer();
            if (std::string_view(final) != "confirmed") continue;
            copia.Confirmar();
            QStringList quedan = nuevos + ajenos, hay = volumenes();
            quedan.sort();
            hay.sort();
            EXPECT_EQ(hay, quedan);
            EXPECT_TRUE(copia.colNoDevueltos.empty());
        }
        // The two that were not confirmed left the old set as it was.
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        poner(destino, anteriores + ajenos);
        for (bool deshacer : {true, false}) {
            clsFicherosSalida copia;
            ASSERT_TRUE(escribir(copia));
            ASSERT_TRUE(copia.booColocar());
            if (deshacer) {
                copia.Deshacer();
                EXPECT_TRUE(contenido(destino) == antes);
            }
        }
        EXPECT_TRUE(contenido(destino) == antes);
        // Only the questions whether to replace the old set.
        EXPECT_EQ(rec->shown.size(), 5u) << rec->texts().join(u'|').toStdString();
    }
}

// A rename that fails once the new set has begun to take the old one's
// place (a folder where the third volume goes) asks Retry or Cancel.
// Cancel gives the old set back whole, volumes already renamed included;
// where an old volume's name is taken meanwhile, it stays under the name it
// was put aside under, and that is said, the file in its way left alone.
TEST_F(Disco, AFailedRenameWhileASetIsReplacedGivesTheOldSetBack) {
    const QStringList anteriores = {u"DO2004.001"_qs, u"DO2004.002"_qs};
    const QString obstaculo = destino + u"/DO2004.003"_qs;
    const struct {
        const char* como;
        // At the box of the failed rename; its answer.
        std::function<int()> accion;
        bool colocado;
        bool devuelto;
    } casos[] = {
        {"cancelled", [] { return plat::mb::Cancel; }, false, true},
        {"retried with the way clear",
         [&] {
             QDir(obstaculo).removeRecursively();
             return plat::mb::Retry;
         },
         true, true},
        {"cancelled with a file in an old volume's place",
         [&] {
             QFile::remove(destino + u"/DO2004.001"_qs);
             QFile otro(destino + u"/DO2004.001"_qs);
             otro.open(QIODevice::WriteOnly);
             otro.write("de otro");
             return plat::mb::Cancel;
         },
         false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        QDir(destino).removeRecursively();
        QDir().mkpath(destino);
        poner(destino, anteriores);
        const auto antes = contenido(destino);
        salida.booAplazar = true;
        plat::ScopedRecordingMessages rec;
        fuente(2 * 5600 + 1, 250);
        rec->scriptAnswer(plat::mb::Yes);
        int16_t discos = -1;
        ASSERT_TRUE(salida.booMostrar(discos, destino));
        ASSERT_EQ(discos, 3);
        ASSERT_TRUE(QDir().mkpath(obstaculo));
        auto servicio = std::make_unique<MensajesConAccion>();
        servicio->accion = [&](const QString&, int, const QString&) { return c.accion(); };
        MensajesConAccion* m = servicio.get();
        plat::setMessageService(std::move(servicio));
        EXPECT_EQ(salida.booColocar(), c.colocado);
        const std::vector<QString> textos = m->textos;
        plat::setMessageService(nullptr);
        ASSERT_EQ(textos.size(), 1u);
        EXPECT_EQ(textos[0], u"No se encuentra la ruta: "_qs + destino);
        salida.booAplazar = false;
        if (c.colocado) {
            salida.Confirmar();
            EXPECT_EQ(volumenes(), (QStringList{u"DO2004.001"_qs, u"DO2004.002"_qs, u"DO2004.003"_qs}));
            EXPECT_TRUE(unidos() == escritos);
            EXPECT_TRUE(salida.strFalloEscritura.isEmpty());
            continue;
        }
        EXPECT_EQ(salida.strFalloEscritura, textos[0]);
        EXPECT_FALSE(salida.BooAceptar);
        EXPECT_TRUE(salida.colSustituidos.isEmpty());
        if (c.devuelto) {
            EXPECT_TRUE(contenido(destino) == antes);
            EXPECT_TRUE(salida.colNoDevueltos.empty());
            continue;
        }
        using Par = std::pair<QString, QString>;
        EXPECT_EQ(salida.colNoDevueltos,
                  (std::vector<Par>{{destino + u"/DO2004.001"_qs, destino + u"/DO2004.001.~ant"_qs}}));
        EXPECT_EQ(tessal_test::readAll(destino + u"/DO2004.001"_qs), QByteArray("de otro"));
        EXPECT_EQ(tessal_test::readAll(destino + u"/DO2004.001.~ant"_qs), QByteArray("DO2004.001"));
        EXPECT_EQ(tessal_test::readAll(destino + u"/DO2004.002"_qs), QByteArray("DO2004.002"));
        EXPECT_EQ(contenido(destino).size(), 3u);
    }
}
