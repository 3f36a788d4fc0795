// Backup, restore, import and submission from the main window, under
// exclusive network access, with stand-ins of their libraries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "platform/Paths.h"
#include "platform/jet/Jet.h"
#include "shell/Globales.h"
#include "shell/Mdi.h"
#include "shell/Programa.h"
#include "shell/ProveedoresPrueba.h"
#include "shell/Puesto.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "support/ConMensajes.h"

namespace {

using shell::Mdi;
using shell_test::Registro;
namespace M = shell::Tessal_MAIN;

QString datosDe(const QString& carpeta) {
    return carpeta + u"/TessalW04.mdb"_qs;
}

// What the library does with the data database when it is called.
enum class Modo { Bien, Cancelado, Fallo, Basura, Borrar };

// Plays the backup library. Each call is noted in the shared Registro together with the properties
// the command had set by then, so one list of strings checks both the calls and their settings.
// The outcome is fixed when the object is made, from the mode and archive path handed to it.
class CopiaPrueba : public shell::ICopiaSeguridad {
  public:
    CopiaPrueba(Registro& r, Modo m, QString archivo) : m_r(r), m_modo(m), m_archivo(std::move(archivo)) {}
    bool booAgregarFichero(const QString& sub, const QString& archivo) override {
        // The first arg call fills %1 to %4 in one pass, and the two after it fill %5 and then %6,
        // as each takes the lowest marker left. A backup therefore reads "agregar [] TessalW04.mdb
        // COP_182_2004 182 2004" followed by the folder.
        m_r.anotar(u"agregar [%1] %2 %3 %4 %5 %6"_qs.arg(sub, archivo, strClave, strModelo).arg(intEjercicio).arg(strRuta));
        return true;
    }
    // A cancelled backup returns true with cancelado set and leaves fichero alone, so the caller
    // has to look at the flag as well as at the result.
    bool booSalvar(QString& fichero, bool& cancelado) override {
        m_r.anotar(u"salvar "_qs + strCarpetaCopias);
        if (m_modo == Modo::Cancelado) {
            cancelado = true;
            return true;
        }
        // Set before the outcome is decided, because the failure message names the archive too.
        fichero = m_archivo;
        if (m_modo == Modo::Fallo) return false;
        // Reports success although the data database is gone, so the trouble first shows when the
        // program reopens its connections.
        if (m_modo == Modo::Borrar) return QFile::remove(datosDe(strRuta));
        // QFile::copy does not overwrite: a second good backup to the same archive would come back
        // as a failure.
        return QFile::copy(datosDe(strRuta), m_archivo);
    }
    // Notes the key, the INI's name, the queries and the copies folder, then puts a database, or
    // something that is none, in the place of the live one.
    bool booRestaurar(bool& cancelado) override {
        QStringList consultas;
        // The queries are joined with commas so that their order counts in the comparison.
        for (const QString& c : colConsultas) consultas << c;
        m_r.anotar(u"restaurar %1 %2 %3 %4"_qs.arg(strClave, plat::paths::nameOf(strFIni), consultas.join(u','),
                                                   strCarpetaCopias));
        const QString destino = datosDe(strRuta);
        switch (m_modo) {
            case Modo::Cancelado:
                cancelado = true;
                return true;
            case Modo::Bien:
                // The old database has to go first, since QFile::copy fails when its target
                // exists.
                QFile::remove(destino);
                return QFile::copy(m_archivo, destino);
            case Modo::Basura:
            case Modo::Fallo:
            case Modo::Borrar: {
                // The file is truncated and overwritten, then closed as f leaves scope, so the
                // caller already finds the spoilt contents on disk.
                QFile f(destino);
                f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                f.write("a half-written file, no database");
                // Basura claims success over a file that is no database, while Fallo leaves the
                // same file and admits it. The command has to recover from both.
                return m_modo == Modo::Basura;
            }
        }
        // Every mode returns inside the switch; this line only gives the function a result after
        // it.
        return false;
    }

  private:
    Registro& m_r;
    Modo m_modo;
    QString m_archivo;
};

// Plays the import wizard's library: it accepts everything and only notes what it was given, so
// the tests can check the order from booInicializar to Liberar.
class ImportacionPrueba : public shell::IImportacion {
  public:
    explicit ImportacionPrueba(Registro& r) : m_r(r) {}
    bool booInicializar(const QString& bdl) override {
        // The importer's language is read through objAppImportacion, so the command must have
        // attached the importer before it calls this.
        m_r.anotar(u"inicializar %1 %2 %3 %4 importador=%5"_qs.arg(plat::paths::nameOf(bdl), plat::paths::nameOf(StrFicheroINI),
                                                                   strIdioma, strModelo, objAppImportacion->strIdioma));
        return true;
    }
    bool booAgregarListaSQL(const QString& sql, const QString& bd, const QString& nombre) override {
        m_r.anotar(u"lista %1 %2 %3"_qs.arg(sql, plat::paths::nameOf(bd), nombre));
        return true;
    }
    bool booAgregarFormato(const QString& nombre, const QString& fichero, const QString& descripcion, bool editable,
                           const QString& aviso) override {
        // section with -3 keeps the last three parts of the path, such as MODIMP/_PRN/F_ENT.TXT,
        // so the temporary folder's name stays out of the expected text.
        m_r.anotar(u"formato %1 %2 %3 %4 [%5]"_qs.arg(nombre, fichero.section(u'/', -3), descripcion,
                                                      editable ? u"editable"_qs : u"fijo"_qs, aviso));
        return true;
    }
    // Returns at once, so the wizard is over as soon as it is noted, and the state recorded with
    // it is the one the user would work under.
    void MostrarVentana() override { m_r.anotar(u"asistente"_qs); }
    void Liberar() override { m_r.anotar(u"liberar"_qs); }

  private:
    Registro& m_r;
};

// An importer that the command only creates and hands over.
class ImportadorPrueba : public shell::IImportador {
  public:
    void CargarFormato(QString&) override {}
    bool booIdentificarRegistrosEspeciales(QString&, QString&, bool, QString&) override { return true; }
    bool booValidar(shell::DatosImportacion&, const QString&, shell::IImportacion&, QString&, QString&, bool&, bool&,
                    dialogs::ColeccionErrores&) override {
        return true;
    }
    bool booImportar(shell::DatosImportacion&, const QString&, shell::DatosImportacion&, QString&, bool&, bool&, bool,
                     plat::Collection<QString>&) override {
        return true;
    }
};

// Plays the selection of what to submit. The flag given at construction decides whether its
// configuration loads; the rest is noted as it comes.
class SeleccionPrueba : public shell::ISeleccionPresentacion {
  public:
    SeleccionPrueba(Registro& r, bool carga) : m_r(r), m_carga(carga) {}
    bool booCargarConfiguracion(const QString& bdl) override {
        // objPresentacion is read here, so the command has to set it before this call. All nine
        // markers are filled in one arg call, which keeps a value containing a percent sign from
        // being filled in again.
        m_r.anotar(u"configuracion %1 %2 %3 %4 %5 %6 %7 exclusivo=%8 presentacion=%9"_qs.arg(
            plat::paths::nameOf(bdl), strIdioma, strModelo, plat::paths::nameOf(strBD), strCaption, strConsulta,
            plat::paths::nameOf(strFicConfiguracion), booExclusivo ? u"si"_qs : u"no"_qs, objPresentacion->strIdioma));
        return m_carga;
    }
    bool booMostrarPantallaSeleccion() override {
        m_r.anotar(u"seleccion"_qs);
        return true;
    }
    void Cerrar() override { m_r.anotar(u"cerrar"_qs); }

  private:
    Registro& m_r;
    bool m_carga;
};

// Runs the real main window over a loaded program, with the libraries behind it replaced through
// the providers. A test sets the mode, clicks a menu entry, and then compares the calls noted, the
// states recorded and the boxes shown.
class Masivos : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString();
        // Takes away whatever the loading showed, so each test counts only its own boxes.
        cajas();
        auto& p = shell::proveedores();
        // Starts from a fresh set, so no factory of an earlier test stays in place.
        p = {};
        p.presentador = [this] { return std::make_unique<shell_test::PresentadorPrueba>(r); };
        // modo and archivo are read when the command asks for the library, not here, so a test can
        // change modo between two commands on the same window.
        p.copiaSeguridad = [this] { return std::make_unique<CopiaPrueba>(r, modo, archivo); };
        p.importador = [] { return std::make_shared<ImportadorPrueba>(); };
        p.importacion = [this] { return std::make_unique<ImportacionPrueba>(r); };
        p.presentacion = [] { return std::make_shared<shell::IPresentacion>(); };
        p.seleccion = [this] { return std::make_unique<SeleccionPrueba>(r, cargaConfiguracion); };
        mdi = std::make_unique<Mdi>();
        mdi->show();
        QApplication::processEvents();
        // The state of the program while a library works.
        r.durante = [this] {
            // Each entry has three words, as in "exclusivo cerrada habilitada": the network access
            // held, whether any connection to the data database is open, and whether the main
            // window is enabled.
            estados << u"%1 %2 %3"_qs.arg(shell::gobjGestorRed->booAccesoExclusivo() ? u"exclusivo"_qs : u"compartido"_qs,
                                          plat::jet::openDatabasesOn(datos()).empty() ? u"cerrada"_qs : u"abierta"_qs,
                                          mdi->isEnabled() ? u"habilitada"_qs : u"deshabilitada"_qs);
        };
    }
    void TearDown() override {
        // The window goes first, while the globals and providers it works with still exist. The
        // providers follow because their lambdas hold this fixture's address and must not outlive
        // it.
        mdi.reset();
        shell::proveedores() = {};
    }
    QString datos() const { return datosDe(g.programa.ruta()); }
    // Expected texts are fetched by number from the program's own messages, so the tests check
    // which message appears and not its wording.
    QString pan(int n) { return M::strObtenerMensaje(u"PAN"_qs, n, u"C"_qs); }
    void presentador() {
        // The person goes in before the presenter row that refers to it by NIF; declarante() keeps
        // the same order.
        g.datos(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B12345674', 'ASOCIACION')"_qs);
        g.datos(u"INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', 'B12345674')"_qs);
    }
    void declarante(const QString& nif) {
        g.datos(u"INSERT INTO PERSONAS (NIF) VALUES ('%1')"_qs.arg(nif));
        g.datos(u"INSERT INTO DECLARANTE (NIF) VALUES ('%1')"_qs.arg(nif));
    }
    // Back in the state outside the commands: shared access, the database open.
    void comoAntes() {
        EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo());
        // The pointer is tested before it is followed. A failed assertion here leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(shell::gobjBDEscritura->Dtb && shell::gobjBDEscritura->Dtb->isOpen());
        EXPECT_TRUE(mdi->isEnabled());
        EXPECT_FALSE(mdi->booOcupado());
    }

    shell_test::Globales g;
    shell_test::CerradorModales cerrador;
    tessal_test::TempFolder otra;
    Registro r;
    QStringList estados;
    Modo modo = Modo::Bien;
    // Initialised from otra, which therefore has to be declared above it.
    QString archivo = otra.file(u"Copia.OZK"_qs);
    bool cargaConfiguracion = true;
    // Declared last, so it would be destroyed before the globals and the register even if TearDown
    // had not run.
    std::unique_ptr<Mdi> mdi;
};

// Goes through the four outcomes of a backup on one window: written, cancelled, failed, and
// written off together with the database.
TEST_F(Masivos, ABackupIsWrittenWithTheDatabaseClosedAndEveryConnectionReopened) {
    // Another window's own connection to the data database.
    auto lista = plat::jet::Database::open(datos(), false, false);
    mdi->MnuHacerCopia_Click();
    // The dialogs start in the user's folder, not in the hidden working folder.
    const QString copias = plat::paths::join(plat::paths::userFolder(), u"Copias de seguridad"_qs);
    EXPECT_EQ(r.llamadas, (QStringList{u"agregar [] TessalW04.mdb COP_182_2004 182 2004 "_qs + g.programa.ruta(),
                                       u"salvar "_qs + copias}));
    // One state for each of the two calls. "cerrada" holds although lista was open before the
    // click, so the command closes connections that are not its own.
    EXPECT_EQ(estados, QStringList(2, u"exclusivo cerrada habilitada"_qs));
    EXPECT_EQ(cajas(), QStringList{mdi->windowTitle() + u": "_qs + pan(15) + u' ' + archivo});
    EXPECT_TRUE(QFile::exists(archivo));
    comoAntes();
    ASSERT_TRUE(lista->isOpen());
    // An insert that reports one row shows that the connection really works again, beyond saying
    // that it is open.
    EXPECT_EQ(lista->execute(u"INSERT INTO PERSONAS (NIF) VALUES ('X1')"_qs), 1);

    // Cancelling is silent, while a failure shows message 17 with the archive's path. Both have to
    // give the access back and reopen the database.
    for (auto [m, esperado] : {std::pair{Modo::Cancelado, QStringList{}},
                               std::pair{Modo::Fallo, QStringList{mdi->windowTitle() + u": "_qs + pan(17) + u' ' + archivo}}}) {
        modo = m;
        mdi->MnuHacerCopia_Click();
        EXPECT_EQ(cajas(), esperado);
        comoAntes();
    }

    // A database that cannot be opened again afterwards is reported, by
    // every connection that was closed for the command.
    modo = Modo::Borrar;
    mdi->MnuHacerCopia_Click();
    // comoAntes() does not fit here, as the database cannot be open again. Only the last box is
    // compared, since other connections may have reported before it.
    const QStringList c = cajas();
    ASSERT_FALSE(c.isEmpty());
    EXPECT_TRUE(c.back().startsWith(mdi->windowTitle() + u": "_qs + pan(90))) << c.join(u'\n').toStdString();
    EXPECT_FALSE(lista->isOpen());
    // Exclusive access is given up even though the reopening failed; otherwise the other
    // workstations would stay shut out.
    EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo());
}

// The archive and the live database hold different declarants, which tells a replaced database
// from a merged or an untouched one.
TEST_F(Masivos, ARestoredDatabaseIsBroughtToTheCurrentStructure) {
    // The archive holds a database with one declarant.
    ASSERT_TRUE(QFile::copy(g.programa.ruta(u"BDV.mdb"_qs), archivo));
    {
        auto db = plat::jet::Database::open(archivo, false, false);
        db->execute(u"INSERT INTO PERSONAS (NIF) VALUES ('G22222222')"_qs);
        db->execute(u"INSERT INTO DECLARANTE (NIF) VALUES ('G22222222')"_qs);
    }
    declarante(u"G11111111"_qs);
    mdi->MnuRecuperarCopia_Click();
    EXPECT_EQ(r.llamadas, QStringList{u"restaurar COP_182_2004 Tessal_2004.INI RESUMEN_DECLARANTES,RESUMEN_PRESENTADOR "_qs +
                                      plat::paths::join(plat::paths::userFolder(), u"Copias de seguridad"_qs)});
    EXPECT_EQ(estados, QStringList{u"exclusivo cerrada habilitada"_qs});
    EXPECT_EQ(cajas(), QStringList{mdi->windowTitle() + u": "_qs + pan(16)});
    comoAntes();
    EXPECT_TRUE(M::booExisteDeclarante(u"G22222222"_qs));
    EXPECT_FALSE(M::booExisteDeclarante(u"G11111111"_qs));
}

TEST_F(Masivos, ARestoreThatDoesNotGoThroughPutsThePreviousDatabaseBack) {
    declarante(u"G11111111"_qs);
    for (Modo m : {Modo::Basura, Modo::Fallo}) {
        modo = m;
        mdi->MnuRecuperarCopia_Click();
        // Only the last box is fixed, so a description of the fault may come before message 18.
        EXPECT_EQ(cajas().back(), mdi->windowTitle() + u": "_qs + pan(18));
        comoAntes();
        EXPECT_TRUE(M::booExisteDeclarante(u"G11111111"_qs));
        // A count of one shows that the old database came back as it was, with nothing added.
        EXPECT_EQ(M::lngNumeroDeclarantes(), 1);
    }
    // Cancelled: nothing shown, nothing changed.
    modo = Modo::Cancelado;
    mdi->MnuRecuperarCopia_Click();
    sinCajas();
    comoAntes();
    EXPECT_TRUE(M::booExisteDeclarante(u"G11111111"_qs));
}

// The presenter and the declarant are there so that import and submission cannot be turned down
// for lacking them: the only reason left is message 19.
TEST_F(Masivos, EveryBulkCommandIsRefusedWhileAnotherWorkstationRuns) {
    presentador();
    declarante(u"G11111111"_qs);
    shell_test::Puesto otro(g.programa.ruta(), g.programa.ruta());
    ASSERT_TRUE(otro.orden(u"iniciar"_qs).startsWith(u"OK"));
    const QString pan19 = mdi->windowTitle() + u": "_qs + pan(19);
    mdi->MnuHacerCopia_Click();
    mdi->MnuRecuperarCopia_Click();
    mdi->MnuImportacion_Click();
    mdi->mnuImpresion_Click();
    EXPECT_EQ(cajas(), QStringList(4, pan19));
    // The refusal comes before any library is used or any form of the presenter is shown.
    EXPECT_TRUE(r.llamadas.isEmpty());
    comoAntes();
    // And the other workstation was never locked out.
    EXPECT_EQ(otro.orden(u"bloquear DECLARANTE G11111111"_qs), u"SI");
    otro.terminar();
}

TEST_F(Masivos, ImportNeedsAPresenterAndWaitsForTheWizard) {
    // Without a presenter no exclusive access is even asked for.
    shell_test::Puesto otro(g.programa.ruta(), g.programa.ruta());
    ASSERT_TRUE(otro.orden(u"iniciar"_qs).startsWith(u"OK"));
    mdi->MnuImportacion_Click();
    // The other workstation is running, so a request for exclusive access would have given message
    // 19. Getting 26 instead shows that the presenter is checked first.
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + pan(26)});
    EXPECT_EQ(r.llamadas, QStringList{u"F_PRESENTADOR C"_qs});
    otro.terminar();

    presentador();
    // Both lists grow through the whole test, so what the refused attempt left is dropped before
    // the real one.
    r.llamadas.clear();
    estados.clear();
    mdi->MnuImportacion_Click();
    const QString ini = plat::paths::nameOf(shell::strFicheroINIPrograma());
    EXPECT_EQ(r.llamadas, (QStringList{u"inicializar TessalR04.mdb %1 C 182 importador=C"_qs.arg(ini),
                                       u"lista SELECT * FROM LST01 TessalW04.mdb LST_DECLARANTES"_qs,
                                       u"formato GZT2003 MODIMP/_PRN/F_ENT.TXT %1 fijo []"_qs.arg(pan(27)),
                                       u"asistente"_qs, u"liberar"_qs}));
    // The wizard runs with the program disabled; the manager's end of use
    // comes after it, still under exclusive access.
    EXPECT_EQ(estados.mid(3), (QStringList{u"exclusivo abierta deshabilitada"_qs, u"exclusivo abierta habilitada"_qs}));
    sinCajas();
    comoAntes();
}

// Climbs the conditions one by one: no presenter gives message 22, a presenter without declarants
// gives 41, and with both the selection opens.
TEST_F(Masivos, ASubmissionNeedsAPresenterAndADeclarant) {
    mdi->mnuImpresion_Click();
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + pan(22)});
    EXPECT_EQ(r.llamadas, QStringList{u"F_PRESENTADOR C"_qs});
    comoAntes();

    presentador();
    r.llamadas.clear();
    mdi->mnuImpresion_Click();
    // The style is looked at before cajas(), which empties the list of boxes.
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::Exclamation);
    EXPECT_EQ(cajas(), QStringList{u"Orveldia: "_qs + pan(41)});
    EXPECT_TRUE(r.llamadas.isEmpty());
    comoAntes();

    declarante(u"G11111111"_qs);
    estados.clear();
    mdi->mnuImpresion_Click();
    const QString ini = plat::paths::nameOf(shell::strFicheroINIPrograma());
    EXPECT_EQ(r.llamadas,
              (QStringList{u"configuracion TessalR04.mdb C 182 TessalW04.mdb %1 LST03 %2 exclusivo=no presentacion=C"_qs
                               .arg(pan(37), ini),
                           u"seleccion"_qs, u"cerrar"_qs}));
    // Only the selection screen runs with the main window disabled; loading and closing happen
    // with it enabled, and all three under exclusive access.
    EXPECT_EQ(estados, (QStringList{u"exclusivo abierta habilitada"_qs, u"exclusivo abierta deshabilitada"_qs,
                                    u"exclusivo abierta habilitada"_qs}));
    comoAntes();

    // A configuration that does not load is still closed.
    cargaConfiguracion = false;
    r.llamadas.clear();
    mdi->mnuImpresion_Click();
    // The two calls are the configuration and the closing: the selection screen is skipped, and
    // the command adds no box of its own.
    EXPECT_EQ(r.llamadas.size(), 2);
    EXPECT_EQ(r.llamadas.back(), u"cerrar");
    sinCajas();
    comoAntes();
}

}  // namespace
