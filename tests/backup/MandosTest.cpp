// The main window's backup and restore commands with this library behind
// them: the data database closed and exclusive access held while it works,
// the restored data brought to the current structure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "Copias.h"
#include "backup/Proveedores.h"
#include "platform/jet/Jet.h"
#include "screens/Proveedores.h"
#include "shell/Globales.h"
#include "shell/Mdi.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "support/ConMensajes.h"

namespace {

namespace M = shell::Tessal_MAIN;
using backup_test::Guion;

// Each test works on its own program folder (g), a second folder for archives (otra) and a real
// main window (mdi). The commands open modal windows that block the click until they close, so a
// test scripts its Guion steps and box answers before it clicks.
class Mandos : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString();
        cajas();
        // Every provider is emptied first, so only the backup library is plugged in.
        shell::proveedores() = {};
        shell::proveedores().copiaSeguridad = [] {
            return std::make_unique<backup::clsGestorCopiaSeguridad>();
        };
        // The start-up notice comes up at the main window's first activation.
        escudo.setInterval(10);
        // A modal window holds up the code that opened it, so a timer has to close the notice. It
        // keeps firing during the test; the name check leaves the backup windows to the Guion.
        QObject::connect(&escudo, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == u"F_ESCUDO") w->close();
        });
        escudo.start();
        mdi = std::make_unique<shell::Mdi>();
        mdi->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        mdi.reset();
        shell::proveedores() = {};
    }
    QString pan(int n) { return M::strObtenerMensaje(u"PAN"_qs, n, u"C"_qs); }
    QString datos() const { return g.programa.ruta(u"TessalW04.mdb"_qs); }
    // The state of the program while the library's windows are up.
    Guion::Paso notar(Guion::Paso p_Paso) {
        // The state is noted before the step runs, because the step may close the window. Each
        // call adds one line, such as "exclusivo cerrada", and the step's own result is passed on
        // unchanged.
        return [this, p_Paso](QWidget* w) {
            estados << u"%1 %2"_qs.arg(
                shell::gobjGestorRed->booAccesoExclusivo() ? u"exclusivo"_qs : u"compartido"_qs,
                plat::jet::openDatabasesOn(datos()).empty() ? u"cerrada"_qs : u"abierta"_qs);
            return p_Paso(w);
        };
    }
    shell_test::Globales g;
    tessal_test::TempFolder otra;
    QStringList estados;
    QTimer escudo;
    std::unique_ptr<shell::Mdi> mdi;
};

TEST_F(Mandos, ABackupMadeFromTheMainWindowComesBackThroughItsRestore) {
    g.datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B12345674', 'ASOCIACION')"_qs);
    g.datos(u"INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', 'B12345674')"_qs);
    g.datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('G11111111', 'FUNDACION UNO')"_qs);
    g.datos(u"INSERT INTO DECLARANTE (NIF) VALUES ('G11111111')"_qs);
    const QString archivo = otra.file(u"Copia Seguridad 182 2004.OZK"_qs);
    {
        // The block ends this script before the restore creates its own.
        Guion guion;
        guion.paso(notar(backup_test::aceptarGuardar(otra.path())));
        mdi->MnuHacerCopia_Click();
        EXPECT_TRUE(guion.terminado());
    }
    // Reading the boxes here also keeps the backup's message out of the list checked after the
    // restore.
    EXPECT_EQ(cajas(), QStringList{mdi->windowTitle() + u": "_qs + pan(15) + u' ' + archivo});
    ASSERT_TRUE(QFile::exists(archivo));

    // The current data now hold G33333333 and the archive G11111111. With no declarant in common,
    // the checks at the end can tell restored data from data left alone.
    g.datos(u"DELETE FROM DECLARANTE"_qs);
    g.datos(u"INSERT INTO PERSONAS (NIF) VALUES ('G33333333')"_qs);
    g.datos(u"INSERT INTO DECLARANTE (NIF) VALUES ('G33333333')"_qs);
    {
        Guion guion;
        guion.paso(notar(backup_test::elegir(archivo)));
        guion.paso(notar(backup_test::informe(true)));
        msgs->scriptAnswer(plat::mb::Yes);
        mdi->MnuRecuperarCopia_Click();
        EXPECT_TRUE(guion.terminado());
    }
    const QStringList vistas = cajas();
    ASSERT_FALSE(vistas.isEmpty());
    // Only the last box is compared, since the replace warning comes before it.
    EXPECT_EQ(vistas.back(), mdi->windowTitle() + u": "_qs + pan(16));
    // One line from the save window and two from the restore, its choice and its report: 1 + 2 =
    // 3.
    EXPECT_EQ(estados, QStringList(3, u"exclusivo cerrada"_qs));
    // Back to shared access, with the restored data in the open database.
    EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo());
    EXPECT_TRUE(M::booExisteDeclarante(u"G11111111"_qs));
    EXPECT_FALSE(M::booExisteDeclarante(u"G33333333"_qs));
    // "_bak" held no earlier copy, so the replaced database takes number 1.
    EXPECT_TRUE(QFile::exists(g.programa.ruta(u"_bak/TESSALW041.BAK"_qs)));
}

TEST_F(Mandos, AnArchiveThatIsRefusedLeavesTheDataAsTheyWere) {
    g.datos(u"INSERT INTO PERSONAS (NIF) VALUES ('G11111111')"_qs);
    g.datos(u"INSERT INTO DECLARANTE (NIF) VALUES ('G11111111')"_qs);
    const QString archivo = otra.file(u"Otra.OZK"_qs);
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The key differs from this exercise's, so the one-byte member is never judged as a
        // database.
        f.write(
            backup_test::archivo(u"COP_182_2003"_qs, {{QString(), u"TessalW04.mdb"_qs, QByteArray("x")}}));
    }
    Guion guion;
    // No report step is scripted, as the refusal comes before any report.
    guion.paso(backup_test::elegir(archivo));
    msgs->scriptAnswer(plat::mb::Yes);
    mdi->MnuRecuperarCopia_Click();
    // mid(1) drops the question answered Yes. The library's refusal must come next, then the main
    // window's own box.
    EXPECT_EQ(titulos().mid(1), (QStringList{u"Restaurar copia de seguridad"_qs, mdi->windowTitle()}));
    EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo());
    EXPECT_TRUE(M::booExisteDeclarante(u"G11111111"_qs));
    EXPECT_EQ(M::lngNumeroDeclarantes(), 1);
}

}  // namespace
