// The import run: every kept record handed to the importer in file order
// with the one after it and the add-or-replace choice, as one unit that a
// failure or a cancel undoes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "dialogs/F_AVANCE.h"
#include "import/AlmacenRegistros.h"
#include "import/Asistente.h"
#include "support/ConMensajes.h"
#include "support/SinSitio.h"

namespace {

using import_test::Asistente;
using import_test::describir;

class Importacion : public tessal_test::ConMensajes {
  protected:
    // The expected texts come from the manager's own messages, so the tests hold no copy of their
    // wording.
    QString texto(Asistente& a, const char* codigo) {
        return a.gestor->objGestorMensajes.strMensaje(QString::fromLatin1(codigo));
    }
    // Two declarants, the first already in the program, with two donors and one.
    QString fichero(Asistente& a) {
        // The order matters: the records are 1 declarant, 2 and 3 its donors, 4 declarant, 5 its
        // donor. The names P, S and T let a test tell which donor was handed over.
        return a.datos({a.declarante(u"A0000001A"_qs, u"UNO"_qs), a.donante(u"A0000001A"_qs, u"11111111H"_qs, u"P"_qs),
                        a.donante(u"A0000001A"_qs, u"22222222J"_qs, u"S"_qs), a.declarante(u"B0000002B"_qs, u"DOS"_qs),
                        a.donante(u"B0000002B"_qs, u"33333333P"_qs, u"T"_qs)});
    }
    // Must be called before the validation, since it is the validation that reports which records
    // exist.
    void existeElPrimero(Asistente& a) {
        a.importador->validar = [](shell::DatosImportacion& d, const QString& objeto, shell::IImportacion&, QString&,
                                   QString&, bool&, bool& existe, dialogs::ColeccionErrores&) {
            // Only the declarant whose K_103 begins with A is stored, so A0000001A exists and
            // B0000002B does not. The entity is compared first, so K_103 is not looked up in a
            // donor's record.
            existe = objeto == u"DECLARANTE"_qs && d(1)->item(u"K_103"_qs).startsWith(u'A');
            return true;
        };
    }
    // The importer logs its other calls in the same list; only those that begin with "importar"
    // are kept.
    QStringList importaciones(const Asistente& a) {
        return a.importador->llamadas.filter(QRegularExpression(u"^importar"_qs));
    }
};

// Drives the window button by button, from the validated file through the choice of step 2 to the
// finished run.
TEST_F(Importacion, EveryKeptRecordGoesInOrderWithTheNextOneAndTheChoiceOfStepTwo) {
    struct Caso {
        const char* nombre;
        bool existe;
        // Index of the option to mark in step 2; -1 leaves the options alone.
        int opcion;
        const char* reemplazar;
    };
    // Option 1 replaces and option 0 adds. When nothing is stored the choice is disabled and the
    // importer must still be told "no".
    for (const Caso& c : {Caso{"a stored declarant, replace chosen", true, 1, "si"},
                          Caso{"a stored declarant, add chosen", true, 0, "no"},
                          Caso{"none stored: no choice", false, -1, "no"}}) {
        SCOPED_TRACE(c.nombre);
        Asistente a;
        if (c.existe) existeElPrimero(a);
        QStringList datos;
        a.importador->importar = [&](shell::DatosImportacion& d, const QString&, shell::DatosImportacion& siguiente,
                                     QString&, bool&, bool&, plat::Collection<QString>&) {
            // Notes the record in hand and the next one, so that both the order and the pairing
            // can be checked afterwards.
            datos << describir(d, {u"K_103"_qs, u"K_206"_qs}) + u" > "_qs + describir(siguiente, {u"K_206"_qs});
            return true;
        };
        a.validar(fichero(a));
        auto& v = *a.ventana;
        a.ventana->cmd_Click(1);
        EXPECT_EQ(v.lngPaso, 2);
        // One stored declarant among the records is enough to enable the choice.
        EXPECT_EQ(v.opt[1]->isEnabled(), c.existe);
        EXPECT_EQ(v.cmd[1]->text(), texto(a, "M_IMPORTAR"));
        if (c.opcion >= 0) v.opt[c.opcion]->setChecked(true);
        // The same button that led to step 2 now starts the run, which is over when the click
        // returns.
        a.ventana->cmd_Click(1);
        EXPECT_EQ(v.lngPaso, 3);
        const QString r = QString::fromLatin1(c.reemplazar);
        // The last record has no next one, so its name is empty. The choice goes with every call,
        // also with the second declarant, which is not stored.
        EXPECT_EQ(importaciones(a), (QStringList{u"importar DECLARANTE siguiente=DONANTE reemplazar="_qs + r,
                                                 u"importar DONANTE siguiente=DONANTE reemplazar="_qs + r,
                                                 u"importar DONANTE siguiente=DECLARANTE reemplazar="_qs + r,
                                                 u"importar DECLARANTE siguiente=DONANTE reemplazar="_qs + r,
                                                 u"importar DONANTE siguiente= reemplazar="_qs + r}));
        // Call 2 gets donor P together with its declarant, and donor S as the next. The next is
        // described by K_206 only, which a declarant lacks, so nothing follows "DECLARANTE:".
        EXPECT_EQ(datos[1], u"DONANTE:K_206=P | DECLARANTE:K_103=A0000001A > DONANTE:K_206=S | DECLARANTE:"_qs);
        EXPECT_EQ(datos[4], u"DONANTE:K_206=T | DECLARANTE:K_103=B0000002B > "_qs);
        // One unit for the whole run, opened once and closed with "si" to keep what was stored.
        EXPECT_EQ(a.importador->unidad, (QStringList{u"iniciar"_qs, u"terminar si"_qs}));
        EXPECT_TRUE(v.booImportacionCorrecta);
        EXPECT_EQ(v.lbl.at(9)->text(), texto(a, "M_FINAL_IMPORTACION"));
        // Once the run is over the import button is disabled, so the same records cannot be
        // imported again from here.
        EXPECT_FALSE(v.cmd[0]->isEnabled());
        EXPECT_FALSE(v.cmd[1]->isEnabled());
        EXPECT_TRUE(v.cmd[2]->isEnabled());
        sinCajas();
    }
}

// Covers what an importer can hand back besides its result: that it also dealt with the next
// record, and notes for the user.
TEST_F(Importacion, TheImporterMayTakeTheNextRecordAndItsNotesAreListedUpToFiveHundred) {
    Asistente a;
    int llamada = 0;
    a.importador->importar = [&](shell::DatosImportacion&, const QString&, shell::DatosImportacion&, QString&,
                                 bool& siguienteTratado, bool&, plat::Collection<QString>& errores) {
        ++llamada;
        // Only the first call takes its next record, so five records make four calls.
        if (llamada == 1) siguienteTratado = true;
        // Four calls of 300 notes make 1200, but the list stops at 500: the 300 of call 1 and the
        // first 200 of call 2, numbered 0 to 199. Its last line is therefore "nota 2.199".
        for (int i = 0; i < 300; ++i) errores.add(u"nota %1.%2"_qs.arg(llamada).arg(i));
        return true;
    };
    a.validar(fichero(a));
    a.importar();
    // Record 2 was taken with record 1; record 3 comes with record 4 as its next.
    EXPECT_EQ(importaciones(a), (QStringList{u"importar DECLARANTE siguiente=DONANTE reemplazar=no"_qs,
                                             u"importar DONANTE siguiente=DECLARANTE reemplazar=no"_qs,
                                             u"importar DECLARANTE siguiente=DONANTE reemplazar=no"_qs,
                                             u"importar DONANTE siguiente= reemplazar=no"_qs}));
    auto& lista = *a.ventana->lstErrores;
    ASSERT_EQ(lista.count(), 500);
    EXPECT_EQ(lista.item(499)->text(), u"nota 2.199"_qs);
    // The last line is the current one, so the newest note is the one selected.
    EXPECT_EQ(lista.currentRow(), 499);
}

// Both ways of stopping early must leave the same trace: the unit undone and one final text in the
// label, in the list and in a box.
TEST_F(Importacion, AFailedRecordOrACancelUndoesTheWholeRunAndSaysSo) {
    for (const bool cancelar : {false, true}) {
        SCOPED_TRACE(cancelar ? "cancel" : "failure");
        Asistente a;
        int llamada = 0;
        a.importador->importar = [&](shell::DatosImportacion&, const QString&, shell::DatosImportacion&, QString&,
                                     bool&, bool&, plat::Collection<QString>&) {
            // Records 1 and 2 succeed in both cases, so there is something to undo when the third
            // stops the run.
            if (++llamada < 3) return true;
            if (!cancelar) return false;
            // Sets the flag of the open progress window, as a press of its cancel button during
            // the third record would.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* avance = qobject_cast<dialogs::F_AVANCE*>(w)) avance->booCancelarPulsado = true;
            // The record itself succeeds, so only the flag can be what ends the run.
            return true;
        };
        a.validar(fichero(a));
        a.importar();
        // Records 4 and 5 are never handed over.
        EXPECT_EQ(importaciones(a).size(), 3);
        EXPECT_EQ(a.importador->unidad, (QStringList{u"iniciar"_qs, u"terminar no"_qs}));
        EXPECT_FALSE(a.ventana->booImportacionCorrecta);
        const QString final = texto(a, cancelar ? "M_IMPORTACION_CANCELADA" : "M_ERROR_IMPORTACION");
        EXPECT_EQ(a.ventana->lbl.at(9)->text(), final);
        EXPECT_EQ(a.ventana->lstErrores->item(a.ventana->lstErrores->count() - 1)->text(), final);
        EXPECT_EQ(cajas(), QStringList{a.ventana->windowTitle() + u": "_qs + final});
    }
    // An importer that cannot keep what it stored fails the run too.
    Asistente b;
    // Here all the records succeed and only the closing of the unit fails; the result must be the
    // error text and not the final one.
    b.importador->terminar = false;
    b.validar(fichero(b));
    b.importar();
    EXPECT_EQ(b.ventana->lbl.at(9)->text(), texto(b, "M_ERROR_IMPORTACION"));
    cajas();
}

// The counter "n/total" of the progress window, read while the importer
// works and as the run's unit ends: never past its total, and at the end the
// last record handed over, whichever way the run ends.
TEST_F(Importacion, TheCounterNeverPassesItsTotal) {
    struct Caso {
        const char* nombre;
        int fallaEn;    // 0: no record fails
        bool guardar;   // the unit keeps what was stored (false: a full disk)
        const char* final;
    };
    // The last text is the counter as the unit ends: it stays at 3 when the third record fails,
    // and at 5 when all were handed over, even if they cannot be kept.
    for (const Caso& c : {Caso{"every record stored", 0, true, "5/5"}, Caso{"the third record fails", 3, true, "3/5"},
                          Caso{"the data cannot be kept", 0, false, "5/5"}}) {
        SCOPED_TRACE(c.nombre);
        Asistente a;
        QStringList vistos;
        // Reads the counter of each progress window on screen; one that exists but is not shown is
        // passed over.
        const auto leer = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* avance = qobject_cast<dialogs::F_AVANCE*>(w); avance && avance->booMostrado())
                    vistos << avance->lblMensaje()->text();
        };
        int llamada = 0;
        a.importador->importar = [&](shell::DatosImportacion&, const QString&, shell::DatosImportacion&, QString&,
                                     bool&, bool&, plat::Collection<QString>&) {
            // Read before the result is given, so the counter is seen while its record is still in
            // work.
            leer();
            // The count is 1 at the first call, so a fallaEn of 0 is never met and no record
            // fails.
            return ++llamada != c.fallaEn;
        };
        a.importador->terminar = c.guardar;
        // One more reading as the unit ends, which makes it the last entry of vistos in all three
        // cases.
        a.importador->alTerminar = leer;
        a.validar(fichero(a));
        a.importar();
        ASSERT_FALSE(vistos.isEmpty());
        // The text is split at the bar: "3/5" gives 3 and 5.
        for (const QString& v : vistos)
            EXPECT_LE(v.section(u'/', 0, 0).toInt(), v.section(u'/', 1).toInt()) << v.toStdString();
        EXPECT_EQ(vistos.last(), QString::fromLatin1(c.final));
        cajas();
    }
}

TEST_F(Importacion, ARecordTakenWithCorrectionsIsStoredAndTheUserIsTold) {
    Asistente a;
    // An importer that takes the engine's corrections as correct.
    a.importador->validar = [](shell::DatosImportacion&, const QString&, shell::IImportacion&, QString&, QString&,
                               bool&, bool&, dialogs::ColeccionErrores&) { return true; };
    QString corregido = a.declarante(u"A0000001A"_qs, u"UNO"_qs);
    // Overwrites the four characters from position 4, counted from 0, with as many others. The
    // line keeps its length, so the fields behind stay in place and only this value needs
    // correcting.
    corregido.replace(4, 4, u"20X4"_qs);
    a.validar(a.datos({corregido}));
    // The corrected record is kept, because the importer accepted it.
    EXPECT_EQ(a.ventana->colDatos->count(), 1);
    EXPECT_TRUE(a.ventana->cmd[4]->isEnabled());
    a.importar();
    ASSERT_EQ(a.ventana->lstErrores->count(), 1);
    // The note names the record by its key, K_1 for the first one of the file.
    EXPECT_EQ(a.ventana->lstErrores->item(0)->text(), texto(a, "M_IMPORTADO_CON_CORRECCIONES") + u" (K_1)"_qs);
}

// Validation and import are separate passes over the records, so an instance left by the first
// must be kept with its record and not slip to another.
TEST_F(Importacion, TheInstanceAValidationLeftComesBackBeforeItsOwnRecordIsImported) {
    Asistente a;
    // The donors leave an instance naming their validation; the declarants none.
    int n = 0;
    // Called once for each record in file order, so n is the record's number; 1 and 4 are the
    // declarants, which leave nothing.
    a.importador->instanciaValidada = [&]() -> objects::InstanciaObjetoPtr {
        ++n;
        if (n == 1 || n == 4) return nullptr;
        auto i = std::make_shared<objects::InstanciaObjeto>();
        i->add(plat::Value(u"validado %1"_qs.arg(n)), u"NOMBRE"_qs);
        // The same number goes in as text and as an integer, so both kinds of value are checked on
        // their way back.
        i->add(plat::Value(int32_t(n)), u"COD_DON"_qs);
        return i;
    };
    a.validar(fichero(a));
    a.importar();
    ASSERT_TRUE(a.ventana->booImportacionCorrecta);
    // Listed in import order, "-" standing for no instance. A shift by one record would show up as
    // a wrong number.
    QStringList devueltas;
    for (const objects::InstanciaObjetoPtr& i : a.importador->devueltas)
        devueltas << (i ? i->item(u"NOMBRE"_qs).str() + u'/' + QString::number(i->item(u"COD_DON"_qs).i32())
                        : u"-"_qs);
    EXPECT_EQ(devueltas, (QStringList{u"-"_qs, u"validado 2/2"_qs, u"validado 3/3"_qs, u"-"_qs, u"validado 5/5"_qs}));
}

TEST(AlmacenRegistros, AnInstanceKeptWithItsRecordComesBackWithEachValueOfItsType) {
    import::AlmacenRegistros almacen;
    // A model with the keys only; reshape gives its keys to each instance made below.
    objects::InstanciaObjeto forma;
    for (const char* k : {"VACIO", "CORTO", "LARGO", "REAL", "IMPORTE", "FECHA", "TEXTO", "SI"})
        forma.add(plat::Value(), QString::fromLatin1(k));
    // One value of each type, the null one included, as many as the model has keys.
    const QList<plat::Value> valores = {
        plat::Value(), plat::Value(int16_t(-7)), plat::Value(int32_t(1234567)), plat::Value(2.5),
        plat::Value(plat::Amount::fromRaw(-123456789)), plat::Value(QDateTime(QDate(2004, 12, 31), QTime(23, 59, 58))),
        plat::Value(u"ÑANDÚ ARANA"_qs), plat::Value(true)};
    // Fills the keys with the values turned by desde places: lleno(3) has 2.5 under the first key
    // and the null value under the sixth. Two instances of one shape thus hold different types
    // under the same key, so a type cannot be remembered by key alone.
    auto lleno = [&](int desde) {
        auto i = std::make_shared<objects::InstanciaObjeto>();
        i->reshape(forma);
        for (int k = 0; k < valores.size(); ++k) (*i)(k + 1) = valores[(k + desde) % valores.size()];
        return i;
    };
    // Two of one shape, one of its own keys, one holding an object (not
    // kept) and a record without any.
    auto propia = std::make_shared<objects::InstanciaObjeto>();
    propia->add(plat::Value(u"uno"_qs), u"OTRA"_qs);
    auto conObjeto = std::make_shared<objects::InstanciaObjeto>();
    conObjeto->add(plat::Value(std::make_shared<objects::InstanciaObjeto>()), u"HIJO"_qs);
    const QList<objects::InstanciaObjetoPtr> guardadas = {lleno(0), lleno(3), propia, conObjeto, nullptr};
    for (int k = 0; k < guardadas.size(); ++k) {
        import::clsDatoImp d;
        d.strEntidad = u"DONANTE"_qs;
        d.strClave = u"K_%1"_qs.arg(k + 1);
        d.colMac->add(u"v"_qs, u"K_201"_qs);
        d.instancia = guardadas[k];
        // The store takes the record by itself; d is a new one in each turn.
        almacen.add(d);
    }
    auto lector = almacen.leer();
    for (int k = 0; k < guardadas.size(); ++k) {
        SCOPED_TRACE(k);
        const import::clsDatoImpPtr d = lector.siguiente();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->colMac->item(u"K_201"_qs), u"v"_qs);
        // The fourth held an object and the fifth had no instance: both records come back, without
        // one.
        if (k >= 3) {
            EXPECT_EQ(d->instancia, nullptr);
            continue;
        }
        ASSERT_TRUE(d->instancia);
        EXPECT_EQ(d->instancia->keys(), guardadas[k]->keys());
        for (int i = 1; i <= guardadas[k]->count(); ++i) {
            // The type is compared apart from the value, so a number that returns in another width
            // is noticed.
            EXPECT_EQ(d->instancia->item(i).typeCode(), guardadas[k]->item(i).typeCode()) << i;
            EXPECT_TRUE(d->instancia->item(i) == guardadas[k]->item(i)) << i;
        }
    }
    // A null pointer marks the end of the reading.
    EXPECT_EQ(lector.siguiente(), nullptr);
}

// The constructor names the entities whose records are parents; the others can be read back in
// order but not asked for by key.
TEST(AlmacenRegistros, RecordsComeBackInOrderFromDiskWithOnlyParentsKeptInMemory) {
    import::AlmacenRegistros almacen({u"DECLARANTE"_qs});
    for (int i = 1; i <= 1000; ++i) {
        import::clsDatoImp d;
        // Records 1, 101, 201 and so on up to 901 are declarants, each followed by its 99 donors.
        d.strEntidad = i % 100 == 1 ? u"DECLARANTE"_qs : u"DONANTE"_qs;
        d.strClave = u"K_%1"_qs.arg(i);
        // Goes back to the first record of the hundred: for 150, 149 % 100 is 49 and 150 - 49
        // gives K_101.
        d.strClavePadre = d.strEntidad == u"DONANTE"_qs ? u"K_%1"_qs.arg(i - (i - 1) % 100) : QString();
        d.booConHallazgos = i == 7;
        d.colMac->add(u"v%1"_qs.arg(i), u"K_101"_qs);
        d.colMac->add(QString(), u"K_102"_qs);
        d.colMac->add(u""_qs, u"K_103"_qs);
        almacen.add(d);
    }
    import::clsDatoImp raro;
    raro.strEntidad = u"DONANTE"_qs;
    // A key that is not of the form K_ and a number, with a text that has no key of its own, to
    // show that the store does not depend on either.
    raro.strClave = u"otra clave"_qs;
    raro.colMac->add(u"sin clave"_qs);
    almacen.add(raro);
    EXPECT_EQ(almacen.count(), 1001);
    // The keys are found whatever their case, and adding one that is in use throws.
    for (const char* usada : {"K_5", "k_1000", "OTRA CLAVE"}) {
        EXPECT_TRUE(almacen.contains(QString::fromLatin1(usada))) << usada;
        import::clsDatoImp otra;
        otra.strClave = QString::fromLatin1(usada);
        EXPECT_THROW(almacen.add(otra), plat::Error) << usada;
    }
    // K_05 is not K_5: a key is its text, and not merely its number. There are 1001 records, but
    // the last has another key, so K_1001 is free.
    EXPECT_FALSE(almacen.contains(u"K_05"_qs));
    EXPECT_FALSE(almacen.contains(u"K_1001"_qs));
    EXPECT_EQ(almacen.padre(u"K_101"_qs)->colMac->item(u"K_101"_qs), u"v101"_qs);
    // K_102 is stored, but it is a donor and not a parent, so it is not found here.
    EXPECT_EQ(almacen.padre(u"K_102"_qs), nullptr);

    auto lector = almacen.leer();
    for (int i = 1; i <= 1000; ++i) {
        const import::clsDatoImpPtr d = lector.siguiente();
        ASSERT_TRUE(d) << i;
        EXPECT_EQ(d->strClave, u"K_%1"_qs.arg(i));
        EXPECT_EQ(d->colMac->item(u"K_101"_qs), u"v%1"_qs.arg(i));
        EXPECT_EQ(d->colMac->keys(), (QStringList{u"K_101"_qs, u"K_102"_qs, u"K_103"_qs}));
        // A null text and an empty one come back as they went (a null binds as NULL).
        EXPECT_TRUE(d->colMac->item(u"K_102"_qs).isNull());
        EXPECT_FALSE(d->colMac->item(u"K_103"_qs).isNull());
        EXPECT_TRUE(d->colMac->item(u"K_103"_qs).isEmpty());
        EXPECT_EQ(d->booConHallazgos, i == 7);
        if (i == 150) {
            EXPECT_EQ(d->strClavePadre, u"K_101"_qs);
        }
    }
    const import::clsDatoImpPtr ultimo = lector.siguiente();
    ASSERT_TRUE(ultimo);
    // Read by its position, as this text was added without a key.
    EXPECT_EQ(ultimo->colMac->item(1), u"sin clave"_qs);
    EXPECT_EQ(lector.siguiente(), nullptr);
}

// A temporary file of the accepted records that cannot be made, written or
// read back is told with its cause and place in the user's language, never
// the system's English words.
TEST(AlmacenRegistros, ATemporaryFileThatFailsIsToldWithItsCauseInEitherLanguage) {
    tessal_test::TempFolder dir;
    const QString tmp = dir.file(u"tmp"_qs);
    ASSERT_TRUE(QDir().mkpath(tmp));
    // Sends the temporary files to this folder while it lives, so the test can find, change and
    // count them.
    tessal_test::TempPathAt temporal(tmp);
    auto guardar = [](import::AlmacenRegistros& almacen, int registros) {
        for (int i = 1; i <= registros; ++i) {
            import::clsDatoImp d;
            d.strEntidad = u"DONANTE"_qs;
            d.strClave = u"K_%1"_qs.arg(i);
            d.colMac->add(u"ARANA BERRIO ANA %1"_qs.arg(i), u"K_101"_qs);
            almacen.add(d);
        }
    };
    // The one temporary file of the records (its name is new each time).
    auto fichero = [&] {
        // Gives the path only if there is exactly one file; otherwise it is empty, and the check
        // of ruta below fails.
        const QStringList f = QDir(tmp).entryList({u"importacion_*"_qs}, QDir::Files);
        return f.size() == 1 ? QDir(tmp).filePath(f[0]) : QString();
    };
    // The records written whole, the file changed before they are read back.
    auto releido = [&](QString& ruta, const std::function<void(const QString&)>& cambiar) {
        import::AlmacenRegistros almacen;
        guardar(almacen, 20);
        // The reader is made before the change, so the records are already complete on disk when
        // the file is spoilt.
        auto lector = almacen.leer();
        ruta = fichero();
        cambiar(ruta);
        // Reads until the store throws. If it never did, the loop would end at the last record and
        // the empty text would fail the comparison.
        while (lector.siguiente()) {
        }
    };
    using Hacer = std::function<void(QString& ruta)>;  // the path the texts name
    struct Caso {
        const char* nombre;
        Hacer hacer;
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {"the temporary folder is missing",
         [&](QString& ruta) {
             ruta = dir.file(u"no-hay"_qs);
             // Points the temporary files at a folder that was never made, for this case only; the
             // text names the folder and not a file.
             tessal_test::TempPathAt otra(ruta);
             import::AlmacenRegistros almacen;
             guardar(almacen, 1);
         },
         "No se puede crear el fichero temporal de los registros aceptados: No existe la carpeta '%1'.",
         "Ezin da onartutako erregistroen aldi baterako fitxategia sortu: Ez da aurkitu '%1' karpeta."},
        {"the disk fills while the records are kept",
         [&](QString& ruta) {
             import::AlmacenRegistros almacen;
             // 5000 records do not fit in the 16 KB allowed. The path is taken in the handler
             // because the store still lives there and its file is still present; the limit has
             // already ended. The error is then thrown on unchanged.
             try {
                 tessal_test::LimiteEscritura limite(16 * 1024);
                 guardar(almacen, 5000);
             } catch (const plat::Error&) {
                 ruta = fichero();
                 throw;
             }
         },
         "No se pueden guardar los registros aceptados en la carpeta temporal: No queda sitio en el disco para "
         "escribir '%1'.",
         "Ezin dira onartutako erregistroak aldi baterako karpetan gorde: Ez dago lekurik diskoan '%1' idazteko."},
        {"the file is cut short",
         [&](QString& ruta) { releido(ruta, [](const QString& f) { QFile::resize(f, 100); }); },
         "No se pueden leer los registros aceptados del fichero temporal '%1': el fichero está incompleto.",
         "Ezin dira onartutako erregistroak '%1' aldi baterako fitxategitik irakurri: fitxategia osatu gabe dago."},
        {"the file is damaged",
         [&](QString& ruta) {
             releido(ruta, [](const QString& f) {
                 QFile d(f);
                 // Opened without truncating: only the first bytes are overwritten and the length
                 // stays, so the file must be told as damaged and not as incomplete. It is closed
                 // as the function ends, before the reading goes on.
                 ASSERT_TRUE(d.open(QIODevice::ReadWrite));
                 const int32_t malo = -7;  // the length of the first record's first text
                 d.write(reinterpret_cast<const char*>(&malo), sizeof malo);
             });
         },
         "No se pueden leer los registros aceptados del fichero temporal '%1': el fichero está dañado.",
         "Ezin dira onartutako erregistroak '%1' aldi baterako fitxategitik irakurri: fitxategia hondatuta dago."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char* idioma : {"C", "E"}) {
            // Each failure is provoked anew in each language, as the text is made when the error
            // is thrown.
            tessal_test::PlatformLanguage lengua(QString::fromLatin1(idioma));
            // Declared outside the try, because hacer fills ruta and then leaves by an exception.
            QString ruta, texto;
            try {
                c.hacer(ruta);
            } catch (const plat::Error& e) {
                texto = e.description();
            }
            ASSERT_FALSE(ruta.isEmpty());
            EXPECT_EQ(texto, QString::fromUtf8(*idioma == 'C' ? c.castellano : c.euskera)
                                 .arg(QDir::toNativeSeparators(ruta)));
        }
        // The stores are gone by now, and each must have removed its file although it failed.
        EXPECT_TRUE(QDir(tmp).entryList({u"importacion_*"_qs}, QDir::Files).isEmpty()) << "no file left";
    }
}

}  // namespace
