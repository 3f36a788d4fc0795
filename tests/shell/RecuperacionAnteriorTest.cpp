// The previous year's data: finding its database and copying it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/jet/Jet.h"
#include "screens/Controles.h"
#include "shell/F_BUSCAR_BD.h"
#include "shell/F_IMPORTAR.h"
#include "shell/Globales.h"
#include "shell/Tessal_MAIN_Registros.h"
#include "shell/VarGlobal.h"
#include "shell/clsObtenerBdAnterior.h"
#include "support/ConMensajes.h"
#include "support/DialogoFicheros.h"
#include "support/Look.h"

namespace {

// The search with the dialog answered by the test.
class BusquedaPrueba : public shell::clsObtenerBdAnterior {
  public:
    // The path offered at each request, in order; still empty when the search never got as far as
    // the dialog.
    QStringList propuestas;
    QStringList respuestas;  // the path accepted, or empty for a cancel
  protected:
    // Takes one answer per call, in order. With no answer left, or an empty one, it returns false
    // and leaves p_strBDE as it came, like a cancelled dialog; otherwise the answer replaces the
    // proposal.
    bool booBuscarBD(QString& p_strBDE) override {
        propuestas << p_strBDE;
        const QString r = respuestas.isEmpty() ? QString() : respuestas.takeFirst();
        if (r.isEmpty()) return false;
        p_strBDE = r;
        return true;
    }
};

class BaseAnterior : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        // Program A registered in a folder without its database, B with it,
        // C registered as a network installation whose folder holds it.
        for (const char* d : {"A", "B", "C", "RED"}) QDir().mkpath(raiz.file(QString::fromLatin1(d)));
        // A gets a folder and a registration but no database, which the tests rely on for the case
        // of a folder found without its file.
        QFile::copy(c.ruta(u"BDV.mdb"_qs), raiz.file(u"B/Halvor01.MDB"_qs));
        QFile::copy(c.ruta(u"BDV.mdb"_qs), raiz.file(u"RED/Halvor01.MDB"_qs));
        const QString ozk = plat::paths::join(plat::paths::windowsFolder(), u"OZK.INI"_qs);
        // Each program code is a key of OZK.INI whose value is the path of that installation's
        // Halvor.INI, so the folder to search follows from where that file lies.
        for (const char* d : {"A", "B", "C"})
            plat::ini::writeString(ozk, u"PROGRAMAS DE AYUDA"_qs, QString::fromLatin1(d),
                                   raiz.file(QString::fromLatin1(d) + u"/Halvor.INI"_qs));
        // With the type RED the search has to follow CarpetaRed instead of C's own folder. C holds
        // no database itself, so finding one proves that the redirection was taken.
        plat::ini::writeString(raiz.file(u"C/Halvor.INI"_qs), u"Instalacion"_qs, u"TipoInstalacion"_qs, u"RED"_qs);
        plat::ini::writeString(raiz.file(u"C/Halvor.INI"_qs), u"Instalacion"_qs, u"CarpetaRed"_qs, raiz.file(u"RED"_qs));
        b.StrFicheroINI = u"Halvor.INI"_qs;
        b.strBaseDatosEscritura = u"Halvor01.MDB"_qs;
        // This folder is never created: it only serves to build the path proposed to the user,
        // DEFECTO/Halvor01.MDB.
        b.strRutaInstalacionDefecto = raiz.file(u"DEFECTO"_qs);
        b.strTituloAplicacion = u"Tessal"_qs;
    }
    // The search leaves colCodigos changed, so the list is emptied and filled again before a
    // search that needs given codes.
    void codigos(std::initializer_list<const char*> cs) {
        b.colCodigos.clear();
        for (const char* cod : cs) b.colCodigos.add(QString::fromLatin1(cod));
    }
    shell_test::CarpetaPrograma c;
    tessal_test::TempFolder raiz;
    BusquedaPrueba b;
};

TEST_F(BaseAnterior, TheFirstRegisteredFolderEndsTheSearchOfCodes) {
    QString bd = u"sin tocar"_qs;
    // X has no entry in OZK.INI and is passed over; B is the first registered code, so A is not
    // reached. One code of the three is left in the collection afterwards.
    codigos({"X", "B", "A"});
    EXPECT_TRUE(b.booObtenerBdEjAnterior(bd));
    EXPECT_EQ(bd, raiz.file(u"B/Halvor01.MDB"_qs));
    EXPECT_EQ(b.colCodigos.count(), 1);
    codigos({"C"});
    EXPECT_TRUE(b.booObtenerBdEjAnterior(bd));
    EXPECT_EQ(bd, raiz.file(u"RED/Halvor01.MDB"_qs));
    sinCajas();

    // A's folder lacks the database: B is not tried, the user is asked.
    codigos({"A", "B"});
    // The answer is scripted before the call because the question is asked, and answered, inside
    // it.
    msgs->scriptAnswer(plat::mb::No);
    EXPECT_FALSE(b.booObtenerBdEjAnterior(bd));
    // A failed search empties the output, which still held the path found for C.
    EXPECT_EQ(bd, QString());
    EXPECT_EQ(b.colCodigos.count(), 1);
    const QStringList t = titulos();
    EXPECT_EQ(t, QStringList{u"Orveldia"_qs});
    // The user declined, so the file dialog was not requested.
    EXPECT_TRUE(b.propuestas.isEmpty());

    // Without asking, nothing found is simply false.
    b.booOmitirPregunta = true;
    codigos({"A"});
    EXPECT_FALSE(b.booObtenerBdEjAnterior(bd));
    sinCajas();
    EXPECT_TRUE(b.propuestas.isEmpty());
}

TEST_F(BaseAnterior, TheUserMayPointToTheDatabase) {
    QString bd;
    // With no registered code there is no folder to start from, and the dialog is offered the
    // default installation path.
    codigos({"X"});
    msgs->scriptAnswer(plat::mb::Yes);
    b.respuestas = {raiz.file(u"B/Halvor01.MDB"_qs)};
    EXPECT_TRUE(b.booObtenerBdEjAnterior(bd));
    EXPECT_EQ(bd, raiz.file(u"B/Halvor01.MDB"_qs));
    EXPECT_EQ(b.propuestas, QStringList{raiz.file(u"DEFECTO/Halvor01.MDB"_qs)});
    // Takes away the question's box, so it does not count in what follows.
    cajas();

    msgs->scriptAnswer(plat::mb::Yes);
    // The user says yes to the question but cancels the dialog: the result is false and the path
    // found before is wiped from bd.
    b.respuestas = {QString()};
    EXPECT_FALSE(b.booObtenerBdEjAnterior(bd));
    EXPECT_EQ(bd, QString());
}

// Reaches the dialog's controls by name and index, as its own handlers do: Cmd 0 browses, 1
// accepts and 2 cancels; Txt 0 holds the path and Lbl 0 the message.
class BuscarBD : public tessal_test::ConMensajes {
  protected:
    QPushButton* boton(shell::F_BUSCAR_BD& d, int i) {
        return qobject_cast<QPushButton*>(screens::buscarControl(&d, u"Cmd"_qs, i));
    }
    QLineEdit* texto(shell::F_BUSCAR_BD& d) {
        return qobject_cast<QLineEdit*>(screens::buscarControl(&d, u"Txt"_qs, 0));
    }
    QLabel* etiqueta(shell::F_BUSCAR_BD& d, int i) {
        return qobject_cast<QLabel*>(screens::buscarControl(&d, u"Lbl"_qs, i));
    }
    tessal_test::TempFolder raiz;
};

TEST_F(BuscarBD, OnlyAFileOfTheProposedNameIsAccepted) {
    QDir().mkpath(raiz.file(u"otra"_qs));
    // The content is no database at all, and the name differs in case from the proposal.
    // Acceptance therefore depends on the file existing and on its name compared without regard to
    // case, not on what it holds.
    raiz.write(u"otra/halvor01.mdb"_qs, "x");
    raiz.write(u"otra/Otro.mdb"_qs, "x");
    shell::F_BUSCAR_BD d;
    d.strAplicacion = u"Tessal"_qs;
    d.strBDE = raiz.file(u"Halvor01.MDB"_qs);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), u"Tessal - Recuperación de datos de la versión anterior.");
    EXPECT_EQ(etiqueta(d, 0)->text(), u"Indique la ubicación del archivo Halvor01.MDB si desea importar los datos "
                                      u"que tenía grabados en la versión anterior.");
    EXPECT_EQ(texto(d)->text(), d.strBDE);
    tessal_test::saveScreenshot(&d, u"F_BUSCAR_BD_cargada"_qs);

    d.Cmd_Click(1);  // the proposal itself does not exist
    EXPECT_EQ(cajas(), QStringList{d.windowTitle() + u": No existe el fichero."_qs});
    EXPECT_TRUE(d.isVisible());

    QString filtro, elegido;
    // The replacement chooser is static and serves every F_BUSCAR_BD until it is reset. It also
    // captures locals of this test by reference, so it must be removed before they go.
    shell::F_BUSCAR_BD::setElegirFichero([&](QWidget*, const QString&, const QString& f, const QString& e) {
        filtro = f;
        elegido = e;
        return QString();
    });
    d.Cmd_Click(0);
    // An empty path from the chooser is a cancel and leaves the text box alone.
    EXPECT_EQ(texto(d)->text(), d.strBDE);
    EXPECT_EQ(filtro, u"Todos los archivos (*);;Archivos de Base de Datos (*.mdb)");
    EXPECT_EQ(elegido, u"Archivos de Base de Datos (*.mdb)");
    shell::F_BUSCAR_BD::setElegirFichero([&](QWidget*, const QString&, const QString&, const QString&) {
        return raiz.file(u"otra/Otro.mdb"_qs);
    });
    d.Cmd_Click(0);
    // From here on no chooser captured from this test is left behind; the remaining clicks only
    // accept.
    shell::F_BUSCAR_BD::setElegirFichero({});
    // Otro.mdb does exist, so this refusal comes from the name and not from the check made before
    // it. The message shows the expected name in capitals.
    d.Cmd_Click(1);
    EXPECT_EQ(cajas(), QStringList{d.windowTitle() + u": Nombre de Fichero incorrecto. 'HALVOR01.MDB'"_qs});
    EXPECT_FALSE(d.booAceptado);

    // A path typed by hand goes through the same checks as a chosen one, and strBDE keeps the
    // letter case it was typed in.
    texto(d)->setText(raiz.file(u"otra/halvor01.mdb"_qs));
    d.Cmd_Click(1);
    EXPECT_TRUE(d.booAceptado);
    EXPECT_EQ(d.strBDE, raiz.file(u"otra/halvor01.mdb"_qs));
    EXPECT_FALSE(d.isVisible());
    sinCajas();
}

TEST_F(BuscarBD, TheFileDialogListsEveryFileUnderAllFiles) {
    // One name has no extension and another ends in .182, so a pattern that wanted a dot or .mdb
    // would lose at least one of the three.
    const QStringList ficheros{u"DO2004"_qs, u"Halvor01.MDB"_qs, u"PRESENTACION.182"_qs};
    for (const QString& f : ficheros) raiz.write(f, "x");
    shell::F_BUSCAR_BD d;
    d.strBDE = raiz.file(u"Halvor01.MDB"_qs);
    d.show();
    QApplication::processEvents();
    const auto visto = tessal_test::verDialogoFicheros([&] { d.Cmd_Click(0); }, raiz.path(), 0, ficheros);
    ASSERT_TRUE(visto.abierto);
    // The dialog opens in the folder of the proposed path, even though the proposal can also be a
    // file that is not there.
    EXPECT_EQ(visto.carpetaInicial, raiz.path());
    EXPECT_EQ(visto.filtros, (QStringList{u"Todos los archivos (*)"_qs, u"Archivos de Base de Datos (*.mdb)"_qs}));
    EXPECT_EQ(visto.listados, ficheros);
    EXPECT_EQ(texto(d)->text(), d.strBDE) << "cancelled";
}

TEST_F(BuscarBD, AnotherUseOfTheDialogSpeaksBasque) {
    shell::F_BUSCAR_BD d;
    // Without this flag the title and message come from strTitulo and strMensaje instead of being
    // built from the application and file names, and the second label is hidden.
    d.booRecuperarAñoAnterior = false;
    d.strIdioma = u"E"_qs;
    d.strMensaje = u"Aukeratu datu-basea."_qs;
    d.strTitulo = u"Datu-basea"_qs;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), u"Datu-basea");
    EXPECT_EQ(etiqueta(d, 0)->text(), u"Aukeratu datu-basea.");
    EXPECT_FALSE(etiqueta(d, 1)->isVisible());
    EXPECT_EQ(boton(d, 0)->text(), u"&Bilatu");
    EXPECT_EQ(boton(d, 1)->text(), u"&Onartu");
    EXPECT_EQ(boton(d, 2)->text(), u"&Utzi");
    d.Cmd_Click(2);
    EXPECT_FALSE(d.booAceptado);
    EXPECT_FALSE(d.isVisible());
}

// Works between two databases: a previous one in a folder of its own, filled here, and the
// program's current one, which already has rows that the copy must replace or reset.
class CopiaAnterior : public tessal_test::ConMensajes {
  protected:
    void SetUp() override {
        ASSERT_TRUE(g.cargado) << cajas().join(u'\n').toStdString();
        // Drops boxes left from loading, so sinCajas() in a test speaks only of the copy.
        cajas();
        anterior = otra.file(u"Halvor01.MDB"_qs);
        ASSERT_TRUE(QFile::copy(g.programa.ruta(u"BDV.mdb"_qs), anterior));
        auto db = plat::jet::Database::open(anterior, false, false);
        // The declarant carries type C, a date, a time and destination I, and the donor an amount
        // and a percentage. These are the values that the copies must reset or leave out, so they
        // must not be blank here.
        for (const char* sql : {
                 "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B12345674', 'ASOCIACION'), ('G11111111', 'FUNDACION'), "
                 "('11111111H', 'PEREZ JUAN')",
                 "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, TEL_CONTACTO) VALUES ('PRESENTADOR', 'B12345674', "
                 "'945000000')",
                 "INSERT INTO DECLARANTE (NIF, TIPO, REG_FISCAL, TEL_CONTACTO, FECHA, HORA, DESTINO) VALUES "
                 "('G11111111', 'C', 1, '944000000', '2004-02-01', '10:00', 'I')",
                 "INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, NOMBRE_REP, CLAVE, DON_DIN, POR_DED) VALUES "
                 "(1, 'G11111111', '11111111H', 0, '', 'A', 150, 25)"})
            db->execute(QString::fromUtf8(sql));
        // Already in the destination: a stamped declarant and an old presenter.
        g.datos(u"INSERT INTO PERSONAS (NIF) VALUES ('A99999999'), ('B99999999')"_qs);
        // It has the same COD_PRESENTADOR as the incoming presenter, so the copy has to replace
        // this row and cannot just add its own.
        g.datos(u"INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', 'B99999999')"_qs);
        g.datos(u"INSERT INTO DECLARANTE (NIF, FECHA, HORA, DESTINO) VALUES ('A99999999', '2004-01-01', '9:00', 'D')"_qs);
    }
    // Gives one text per row with its fields joined by "|". A null field is written "null", which
    // keeps it apart from an empty text.
    QStringList filas(const QString& sql) {
        QStringList out;
        auto s = shell::gobjBDEscritura->Dtb->openSnapshot(sql);
        for (int r = 0; r < s.recordCount(); ++r) {
            QStringList f;
            for (int col = 0; col < s.fieldCount(); ++col)
                f << (s.at(r, col).isNull() ? u"null"_qs : s.at(r, col).toText());
            out << f.join(u'|');
        }
        return out;
    }
    // Each call destroys the window made before, so a reference from an earlier call must not be
    // used after it.
    shell::F_IMPORTAR& ventana(const QString& idioma = u"C"_qs) {
        v = std::make_unique<shell::F_IMPORTAR>();
        v->strIdioma = idioma;
        v->strBaseDatosAnterior = anterior;
        v->strBaseDestino = g.programa.ruta(u"TessalW04.mdb"_qs);
        v->show();
        QApplication::processEvents();
        return *v;
    }
    shell_test::Globales g;
    tessal_test::TempFolder otra;
    QString anterior;
    std::unique_ptr<shell::F_IMPORTAR> v;
};

TEST_F(CopiaAnterior, AnExactCopyLeavesNoDeclarantStamped) {
    shell::F_IMPORTAR& w = ventana();
    EXPECT_EQ(qobject_cast<QLabel*>(screens::buscarControl(&w, u"LblDat"_qs, 0))->text(), u"Modelo 182 - Ejercicio 2004");
    tessal_test::expectCaptionsFit(&w, u"C"_qs);
    tessal_test::saveScreenshot(&w, u"F_IMPORTAR_cargada_C"_qs);
    // booActivo stays true while the window waits for an answer and drops once a button has done
    // its work.
    EXPECT_TRUE(w.booActivo);
    w.Cmd_Click(0);
    EXPECT_FALSE(w.booActivo);
    EXPECT_FALSE(w.isVisible());
    sinCajas();
    EXPECT_EQ(filas(u"SELECT NIF, TEL_CONTACTO FROM PRESENTADOR"_qs), QStringList{u"B12345674|945000000"_qs});
    // Both declarants end with type N, destination "-" and no date or time: G11111111 comes over
    // without its stamp and A99999999, already there, loses its own. The tax region and telephone
    // of the copied one are kept.
    EXPECT_EQ(filas(u"SELECT NIF, TIPO, REG_FISCAL, TEL_CONTACTO, FECHA, HORA, DESTINO FROM DECLARANTE ORDER BY NIF"_qs),
              (QStringList{u"A99999999|N|null|null|null|null|-"_qs, u"G11111111|N|1|944000000|null|null|-"_qs}));
    EXPECT_EQ(filas(u"SELECT COD_DON, NIF_DEC, NIF, CLAVE, DON_DIN, POR_DED FROM DONANTE"_qs),
              QStringList{u"1|G11111111|11111111H|A|150|25"_qs});
    // Two people were there already and three arrive; replacing the presenter does not remove
    // B99999999 as a person.
    EXPECT_EQ(filas(u"SELECT COUNT(*) FROM PERSONAS"_qs), QStringList{u"5"_qs});
}

TEST_F(CopiaAnterior, TheDonorsIdentifyingDataAlone) {
    ventana(u"E"_qs).Cmd_Click(1);
    sinCajas();
    // Key A, the amount 150 and the percentage 25 stay behind as nulls, while the codes and both
    // NIFs are copied.
    EXPECT_EQ(filas(u"SELECT COD_DON, NIF_DEC, NIF, COD_REP, CLAVE, DON_DIN, POR_DED FROM DONANTE"_qs),
              QStringList{u"1|G11111111|11111111H|0|null|null|null"_qs});
}

TEST_F(CopiaAnterior, ACopyThatFailsLeavesTheDestinationAsItWas) {
    // The same person in both: the first statement fails, and none is kept.
    g.datos(u"INSERT INTO PERSONAS (NIF) VALUES ('11111111H')"_qs);
    // Taken before the attempt so that every column can be compared afterwards, the stamp of
    // A99999999 included.
    const QStringList declarantes = filas(u"SELECT * FROM DECLARANTE"_qs);
    shell::F_IMPORTAR& w = ventana(u"E"_qs);
    w.Cmd_Click(0);
    const QStringList c = cajas();
    // The first box tells of the failed statement and the last is the window's own message in its
    // language; others may lie between them.
    ASSERT_GE(c.size(), 2);
    EXPECT_TRUE(c.front().startsWith(u"Recuperar Datos: "_qs));
    EXPECT_EQ(c.back(), u"182 eredua - Ekitaldia 2004: "_qs +
                            shell::Tessal_MAIN::strObtenerMensaje(u"PAN"_qs, 55, u"E"_qs));
    // The old presenter is still there, so whatever the copy had changed before failing was
    // undone.
    EXPECT_EQ(filas(u"SELECT NIF FROM PRESENTADOR"_qs), QStringList{u"B99999999"_qs});
    EXPECT_EQ(filas(u"SELECT * FROM DECLARANTE"_qs), declarantes);
    EXPECT_TRUE(filas(u"SELECT * FROM DONANTE"_qs).isEmpty());
    EXPECT_FALSE(w.isVisible());

    // No previous database: the storage object's box, then PAN 55.
    shell::F_IMPORTAR& x = ventana();
    // The path is changed after the window is shown, which works because it is read when the
    // button is pressed and not on loading.
    x.strBaseDatosAnterior = otra.file(u"no_existe.mdb"_qs);
    x.Cmd_Click(1);
    const QStringList t = titulos();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t.front(), u"Base de Datos");
    // Answering "No" copies nothing and shows nothing.
    shell::F_IMPORTAR& y = ventana();
    y.Cmd_Click(2);
    EXPECT_FALSE(y.booActivo);
    sinCajas();
    EXPECT_EQ(filas(u"SELECT NIF FROM PRESENTADOR"_qs), QStringList{u"B99999999"_qs});
}

}  // namespace
