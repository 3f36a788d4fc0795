// The start-up of the main program on copies of the staged program folder:
// a first run and a second, a network installation with its template, and
// each step that can fail.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <functional>

#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/jet/Jet.h"
#include "shell/ClsConfInstalacion.h"
#include "shell/Globales.h"
#include "shell/Mdi.h"
#include "shell/Programa.h"
#include "shell/Puesto.h"
#include "shell/Tessal_MAIN_Arranque.h"
#include "shell/VarGlobal.h"
#include "storage/clsInterfazAlmacDAO36.h"
#include "support/ConMensajes.h"
#include "support/DamagedDatabase.h"

namespace {

namespace M = shell::Tessal_MAIN;

const QString kFallo = u"Orveldia: No se pudo iniciar correctamente la carga de la aplicación "
                       u"'IRPF - Declaración Informativa de Donaciones-2004'."_qs;

class Preguntas : public shell::PreguntasInstalacion {
  public:
    QString carpetaRed;  // empty: a local installation
    int veces = 0;
    bool booInstalacionRed() override {
        ++veces;
        return !carpetaRed.isEmpty();
    }
    bool booCarpetaRed(QString& p_strCarpeta) override {
        p_strCarpeta = carpetaRed;
        return true;
    }
};

class Arranque : public tessal_test::ConMensajes {
  public:
    void SetUp() override {
        // The program INI is named after the program file: here, the tests'.
        ASSERT_TRUE(QFile::copy(c.ruta(u"Tessal_2004.ini"_qs), ini()));
        M::setPreguntasInstalacion(&preguntas);
    }
    void TearDown() override {
        M::setPreguntasInstalacion(nullptr);
        delete shell::Mdi::principal();
        M::LiberarObjetos();
    }
    QString ini() const { return c.ruta(shell::strNombrePrograma() + u".INI"_qs); }
    QString leer(const QString& seccion, const QString& clave, const QString& fichero = QString()) const {
        return plat::ini::getString(fichero.isEmpty() ? ini() : fichero, seccion, clave, u"(falta)"_qs);
    }
    void escribir(const QString& seccion, const QString& clave, const QString& valor) const {
        ASSERT_TRUE(plat::ini::writeString(ini(), seccion, clave, valor));
    }
    // The outside program replaced by one that notes its arguments.
    void arvexQueAnota() const {
        QFile::remove(c.ruta(u"Arvex"_qs));
        QFile f(c.ruta(u"Arvex"_qs));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arvex.txt\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    static int globales() {
        int n = 0;
        for (bool hay : {bool(shell::gobjGestorPantallas), bool(shell::gobjGestorObjetos),
                         bool(shell::gobjGestorConexiones), bool(shell::gobjBDLectura), bool(shell::gobjBDEscritura),
                         bool(shell::gcolListas), bool(shell::gobjGestorValidaciones), bool(shell::gobjGestorMensajes),
                         bool(shell::gobjProcesadorDeclaracion), bool(shell::gobjProcesadorCertificado),
                         bool(shell::gobjGestorRed), bool(shell::gobjGestorErrores)})
            n += hay;
        return n;
    }
    // A start that ends with the main window shown; its own boxes recorded.
    void arrancar() {
        ASSERT_TRUE(M::Main()) << cajas().join(u'\n').toStdString();
        ASSERT_NE(shell::Mdi::principal(), nullptr);
        QApplication::processEvents();
    }
    void cerrar() {
        ASSERT_TRUE(shell::Mdi::principal()->close());
        QApplication::processEvents();
        EXPECT_EQ(globales(), 0);
    }

    shell_test::CarpetaPrograma c;
    shell_test::CerradorModales cerrador;
    Preguntas preguntas;
    std::unique_ptr<shell_test::Puesto> otro;
};

TEST_F(Arranque, AFreshFolderStartsAndASecondRunAsksNothing) {
    arvexQueAnota();
    arrancar();
    EXPECT_EQ(preguntas.veces, 1);
    EXPECT_EQ(globales(), 12);
    EXPECT_EQ(shell::gcolListas->count(), 7);
    EXPECT_EQ(shell::gstrCarpetaTrabajo, c.ruta());
    EXPECT_TRUE(shell::Mdi::principal()->isVisible());
    EXPECT_EQ(shell::Mdi::principal()->strIdioma(), u"C");
    EXPECT_EQ(leer(u"Instalacion"_qs, u"PrimeraVez"_qs), u"N");
    EXPECT_EQ(leer(u"Instalacion"_qs, u"TipoInstalacion"_qs), u"LOCAL");
    // The outside program ran, and was waited for, with its INI, where its two keys were written.
    const QString iniArvex = c.ruta(u"Tessal_2004.ini"_qs);
    EXPECT_EQ(QString::fromUtf8(tessal_test::readAll(c.ruta(u"arvex.txt"_qs))).trimmed(), iniArvex);
    EXPECT_EQ(leer(u"Arvex"_qs, u"ArchivoArvex"_qs, iniArvex), c.ruta(u"Tessal_2004.Arvex"_qs));
    EXPECT_EQ(leer(u"Arvex_AGREGAR"_qs, u"Archivo"_qs, iniArvex), c.ruta(u"TessalW04.mdb"_qs));
    EXPECT_EQ(leer(u"Arvex"_qs, u"ArchivoArvex"_qs), u"(falta)");
    // This workstation holds its identity file and a shared connection.
    EXPECT_TRUE(QFile::exists(c.ruta(u"_Usuarios/Usuario_0001.TXT"_qs)));
    EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo());
    sinCajas();
    cerrar();

    escribir(u"Opciones"_qs, u"Idioma"_qs, u"E"_qs);
    QFile::remove(c.ruta(u"arvex.txt"_qs));
    arrancar();
    EXPECT_EQ(preguntas.veces, 1);
    EXPECT_TRUE(QFile::exists(c.ruta(u"arvex.txt"_qs)));
    EXPECT_EQ(shell::Mdi::principal()->strIdioma(), u"E");
    EXPECT_TRUE(shell::Mdi::principal()->Menu(u"mnuIdEus"_qs)->isChecked());
    sinCajas();
    cerrar();
}

TEST_F(Arranque, ANetworkInstallationKeepsItsTemplateCurrent) {
    tessal_test::TempFolder red;
    preguntas.carpetaRed = red.path();
    QFile::remove(c.ruta(u"BDV.mdb"_qs));
    arrancar();
    EXPECT_EQ(shell::gstrCarpetaTrabajo, red.path());
    EXPECT_TRUE(QFile::exists(red.file(u"TessalW04.mdb"_qs)));
    EXPECT_TRUE(QFile::exists(red.file(u"_Usuarios/Usuario_0001.TXT"_qs)));
    // A missing template became a copy of the shipped data database.
    ASSERT_TRUE(QFile::exists(c.ruta(u"BDV.mdb"_qs)));
    cerrar();

    // One that holds the current version is left as it is...
    c.ejecutar(u"BDV.mdb"_qs, u"INSERT INTO PERSONAS (NIF) VALUES ('MARCA')"_qs);
    arrancar();
    cerrar();
    auto marcas = [&] {
        auto db = plat::jet::Database::open(c.ruta(u"BDV.mdb"_qs), false, true);
        return db->openSnapshot(u"SELECT NIF FROM PERSONAS WHERE NIF = 'MARCA'"_qs).recordCount();
    };
    EXPECT_EQ(marcas(), 1);
    // ...one that lacks it is replaced by a fresh copy.
    c.ejecutar(u"BDV.mdb"_qs, u"DELETE FROM T_VERSION"_qs);
    arrancar();
    cerrar();
    EXPECT_EQ(marcas(), 0);
    EXPECT_EQ(preguntas.veces, 1);
    sinCajas();
}

// A damaged data database is said at once, in the user's language, with the
// way to mend it; the program starts all the same, so the restore is at hand.
TEST_F(Arranque, ADamagedDataDatabaseIsToldAndTheStartGoesOn) {
    const QString datos = c.ruta(u"TessalW04.mdb"_qs);
    const QByteArray sana = tessal_test::readAll(datos);
    const struct {
        const char* dano;
        std::function<void()> danar;
        const char* idioma;
        QString caja;
    } casos[] = {
        {"a page that is no page", [&] { tessal_test::spoilRootPage(datos, u"DONANTE"_qs); }, "C",
         u"Orveldia: La base de datos de los declarantes está dañada: puede que falten datos o que algunos no "
         u"se encuentren. Para repararla, recupere una copia de seguridad en el menú Utilidades (Recuperar "
         u"Copia de Seguridad)."_qs},
        // The pages read well; the index no longer finds the row, as the backup's check sees.
        {"a key changed in an index page",
         [&] {
             c.ejecutar(u"TessalW04.mdb"_qs, u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('G11111111', 'UNO')"_qs);
             tessal_test::replaceInRootPage(datos, u"sqlite_autoindex_PERSONAS_1"_qs, "G11111111", "G11111110");
         },
         "C",
         u"Orveldia: La base de datos de los declarantes está dañada: puede que falten datos o que algunos no "
         u"se encuentren. Para repararla, recupere una copia de seguridad en el menú Utilidades (Recuperar "
         u"Copia de Seguridad)."_qs},
        // The cut changes the donor that ends the file, and nothing else shows it.
        {"cut by three bytes", [&] { tessal_test::cutUnderTheLastDonor(datos, tessal_test::donorAtTheEnd(datos)); },
         "E",
         u"Orveldia: Aitortzaileen datu-basea hondatuta dago: baliteke datu batzuk falta izatea edo ez "
         u"aurkitzea. Konpontzeko, berreskuratu segurtasun-kopia bat Tresnak menuan (Segurtasun-kopia "
         u"berreskuratu)."_qs},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.dano);
        {
            QFile f(datos);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(sana);
        }
        caso.danar();
        const QByteArray danada = tessal_test::readAll(datos);
        escribir(u"Opciones"_qs, u"Idioma"_qs, QString::fromLatin1(caso.idioma));
        arrancar();
        ASSERT_EQ(msgs->shown.size(), 1u) << cajas().join(u'\n').toStdString();
        EXPECT_EQ(msgs->shown[0].style, plat::mb::Exclamation);
        EXPECT_EQ(cajas(), QStringList{caso.caja});
        EXPECT_TRUE(shell::Mdi::principal()->isVisible());
        EXPECT_EQ(globales(), 12);
        cerrar();
        // Nothing kept aside or replaced: what is left of the data waits for the restore.
        EXPECT_EQ(tessal_test::readAll(datos), danada);
    }
}

// A data database that cannot be opened at all would keep the user out of
// the program, and so from the restore that mends it. The user is told which
// file and why, and may have it kept aside under a new name and start on an
// empty one; declined, or impossible while another workstation works, the
// program ends and the file stays as it is.
TEST_F(Arranque, ADataDatabaseThatCannotBeOpenedIsKeptAsideWhenTheUserSaysSo) {
    const QString datos = c.ruta(u"TessalW04.mdb"_qs);
    c.ejecutar(u"TessalW04.mdb"_qs, u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('G11111111', 'FUNDACION UNO')"_qs);
    const QByteArray sana = tessal_test::readAll(datos);
    const QByteArray cabeza = QByteArray(100, 'x') + sana.mid(100);
    const QByteArray mitad = sana.left(sana.size() / 2);
    const struct {
        const char* caso;
        QByteArray bytes;
        const char* idioma;
        int respuesta;
        bool otroPuesto;
        QString causa;   // the start of the question
        QString aparte;  // the name it is kept under; empty: the file stays where it is
    } casos[] = {
        {"beginning overwritten, declined", cabeza, "C", plat::mb::No, false,
         u"Orveldia: La base de datos de los declarantes no se puede abrir: el archivo '"_qs + datos +
             u"' no tiene el formato de una base de datos (su principio está dañado)."_qs,
         QString()},
        {"beginning overwritten, accepted", cabeza, "C", plat::mb::Yes, false,
         u"Orveldia: La base de datos de los declarantes no se puede abrir: el archivo '"_qs + datos + u"' no"_qs,
         u"TessalW04_dañada_1.mdb"_qs},
        {"cut in half, accepted", mitad, "E", plat::mb::Yes, false,
         u"Orveldia: Aitortzaileen datu-basea ezin da ireki: '"_qs + datos +
             u"' fitxategia hondatuta dago edo zati bat falta zaio."_qs,
         u"TessalW04_hondatua_1.mdb"_qs},
        {"cut in half, another workstation at work", mitad, "C", plat::mb::Yes, true,
         u"Orveldia: La base de datos de los declarantes no se puede abrir: el archivo '"_qs + datos +
             u"' está dañado o le falta una parte."_qs,
         QString()},
    };
    escribir(u"Instalacion"_qs, u"PrimeraVez"_qs, u"N"_qs);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        for (const QString& f : QDir(c.ruta()).entryList({u"TessalW04*"_qs}, QDir::Files)) QFile::remove(c.ruta(f));
        {
            QFile f(datos);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(caso.bytes);
        }
        escribir(u"Opciones"_qs, u"Idioma"_qs, QString::fromLatin1(caso.idioma));
        if (caso.otroPuesto) {
            otro = std::make_unique<shell_test::Puesto>(c.ruta(), c.ruta());
            ASSERT_TRUE(otro->orden(u"iniciar"_qs).startsWith(u"OK"));
        }
        msgs->scriptAnswer(caso.respuesta);
        const bool arrancado = M::Main();
        EXPECT_EQ(arrancado, !caso.aparte.isEmpty());
        ASSERT_FALSE(msgs->shown.empty());
        EXPECT_EQ(msgs->shown[0].style, plat::mb::Question | plat::mb::YesNo);
        const QStringList vistas = cajas();
        EXPECT_TRUE(vistas[0].startsWith(caso.causa)) << vistas[0].toStdString();
        // It names the way back.
        EXPECT_TRUE(vistas[0].contains(qstrcmp(caso.idioma, "E") == 0 ? u"(Segurtasun-kopia berreskuratu)"_qs
                                                                         : u"(Recuperar Copia de Seguridad)"_qs));
        if (caso.aparte.isEmpty()) {
            EXPECT_EQ(vistas.back(), kFallo);
            if (caso.otroPuesto) {
                ASSERT_GE(vistas.size(), 3);
                EXPECT_TRUE(vistas.at(vistas.size() - 2).startsWith(u"Orveldia: No se puede apartar"_qs));
            } else {
                EXPECT_EQ(vistas.size(), 2) << vistas.join(u'\n').toStdString();
            }
            EXPECT_EQ(tessal_test::readAll(datos), caso.bytes);
            EXPECT_EQ(QDir(c.ruta()).entryList({u"TessalW04*"_qs}, QDir::Files), QStringList{u"TessalW04.mdb"_qs});
            EXPECT_EQ(globales(), 0);
        } else {
            EXPECT_EQ(vistas.size(), 1) << vistas.join(u'\n').toStdString();
            EXPECT_TRUE(vistas[0].contains(u"'"_qs + caso.aparte + u"'"_qs)) << vistas[0].toStdString();
            // The damaged file kept whole; an empty database in its place.
            EXPECT_EQ(tessal_test::readAll(c.ruta(caso.aparte)), caso.bytes);
            auto db = plat::jet::Database::open(datos, false, true);
            EXPECT_EQ(db->openSnapshot(u"SELECT COUNT(*) FROM PERSONAS"_qs).at(0, 0).toInt64(), 0);
            db->close();
            EXPECT_EQ(globales(), 12);
            EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo()) << "shared again";
            cerrar();
        }
        if (otro) {
            otro->terminar();
            otro.reset();
        }
    }
}

// A data database kept from an earlier edition takes the current design at
// the next start, with every row it held; while another workstation is at
// work nothing is touched, and the user is told why in their language.
TEST_F(Arranque, ADataDatabaseOfAnEarlierEditionTakesTheCurrentDesignWithItsRows) {
    const QString datos = c.ruta(u"TessalW04.mdb"_qs);
    for (const QString& sql :
         {u"DELETE FROM T_VERSION WHERE NUMERO > 1"_qs, u"DROP VIEW LST03"_qs,
          u"CREATE VIEW LST03 AS SELECT D.NIF AS NIF, (SELECT TOTAL(N.DON_DIN) FROM DONANTE N "
          u"WHERE N.NIF_DEC = D.NIF) AS IMPORTE FROM DECLARANTE D"_qs,
          u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('G11111111', 'FUNDACION UNO'), ('12345678Z', 'GARCIA ANA'), "
          u"('87654321X', 'LOPEZ JON')"_qs,
          u"INSERT INTO DECLARANTE (NIF, TIPO) VALUES ('G11111111', 'N')"_qs,
          u"INSERT INTO DONANTE (COD_DON, NIF_DEC, NIF, COD_REP, DON_DIN, REVOCACION, EJERCICIO_REV) VALUES "
          u"(1, 'G11111111', '12345678Z', 0, 1700.75, NULL, 0), (2, 'G11111111', '87654321X', 0, 75.25, 'X', 2003)"_qs})
        c.ejecutar(u"TessalW04.mdb"_qs, sql);
    const QByteArray anterior = tessal_test::readAll(datos);
    escribir(u"Instalacion"_qs, u"PrimeraVez"_qs, u"N"_qs);

    escribir(u"Opciones"_qs, u"Idioma"_qs, u"E"_qs);
    otro = std::make_unique<shell_test::Puesto>(c.ruta(), c.ruta());
    ASSERT_TRUE(otro->orden(u"iniciar"_qs).startsWith(u"OK"));
    EXPECT_FALSE(M::Main());
    EXPECT_EQ(cajas(), (QStringList{u"Orveldia: Aitortzaileen datu-basea programaren aurreko edizio batekoa da eta "
                                    u"eguneratu egin behar da; hori ezin da egin programa beste lanpostu batean irekita "
                                    u"dagoen bitartean. Itxi programa beste lanpostuetan eta abiarazi berriro."_qs,
                                    kFallo}));
    EXPECT_EQ(tessal_test::readAll(datos), anterior);
    EXPECT_EQ(globales(), 0);
    otro->terminar();
    otro.reset();

    escribir(u"Opciones"_qs, u"Idioma"_qs, u"C"_qs);
    arrancar();
    sinCajas();
    EXPECT_FALSE(shell::gobjGestorRed->booAccesoExclusivo()) << "shared again";
    auto filas = [](const QString& sql) {
        QStringList out;
        const plat::jet::Snapshot s = shell::gobjBDEscritura->Dtb->openSnapshot(sql);
        for (int r = 0; r < s.recordCount(); ++r) {
            QStringList columnas;
            for (int k = 0; k < s.fieldCount(); ++k) columnas << s.at(r, k).toText();
            out << columnas.join(u'|');
        }
        return out;
    };
    EXPECT_EQ(filas(u"SELECT NUMERO FROM T_VERSION ORDER BY NUMERO"_qs), (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(filas(u"SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF"_qs),
              (QStringList{u"12345678Z|GARCIA ANA"_qs, u"87654321X|LOPEZ JON"_qs, u"G11111111|FUNDACION UNO"_qs}));
    EXPECT_EQ(filas(u"SELECT COD_DON, REVOCACION FROM DONANTE ORDER BY COD_DON"_qs),
              (QStringList{u"1|"_qs, u"2|X"_qs}));
    // The lists' queries are the current ones: the declaration's total.
    EXPECT_EQ(filas(u"SELECT NIF, NUM_DONANTES, IMPORTE FROM LST03"_qs), QStringList{u"G11111111|2|1700.75"_qs});
    cerrar();
    // Once brought up, the next start leaves it alone: a pour would not keep this row.
    c.ejecutar(u"TessalW04.mdb"_qs, u"INSERT INTO QUERYDEFS (NAME, SQL) VALUES ('MARCA', 'SELECT 1')"_qs);
    arrancar();
    EXPECT_EQ(filas(u"SELECT NAME FROM QUERYDEFS WHERE NAME = 'MARCA'"_qs), QStringList{u"MARCA"_qs});
    sinCajas();
    cerrar();
}

struct Fallo {
    const char* nombre;
    std::function<void(Arranque&)> preparar;
    const char* antes;       // title or text of the step's own box; empty: none
    const char* primeraVez;  // its value in the INI afterwards; null: no INI to read
};

const Fallo kFallos[] = {
    {"MissingReferenceDatabase", [](Arranque& a) { QFile::remove(a.c.ruta(u"TessalR04.mdb"_qs)); }, "Base de Datos",
     "N"},
    {"UnreadableProgramIni",
     [](Arranque& a) {
         QFile::remove(a.ini());
         QDir().mkpath(a.ini());
     },
     "No se ha podido escribir la clave", nullptr},
    {"NoIdentityFile",
     [](Arranque& a) {
         QFile f(a.c.ruta(u"_Usuarios"_qs));
         f.open(QIODevice::WriteOnly);
     },
     "", "N"},
    {"NoOutsideProgram", [](Arranque& a) { QFile::remove(a.c.ruta(u"Arvex"_qs)); }, "booLanzarProceso", "N"},
    {"NetworkDatabaseHeldExclusively",
     [](Arranque& a) {
         a.otro = std::make_unique<shell_test::Puesto>(a.c.ruta(), a.c.ruta());
         ASSERT_TRUE(a.otro->orden(u"iniciar"_qs).startsWith(u"OK"));
         ASSERT_EQ(a.otro->orden(u"exclusivo"_qs), u"SI");
     },
     "El programa está bloqueado por otro usuario.", "N"},
    {"RefusedLookupList", [](Arranque& a) { a.c.ejecutar(u"TessalR04.mdb"_qs, u"DROP TABLE LISTA_MESES"_qs); },
     nullptr, "N"},
    {"NoDeclarationFormats", [](Arranque& a) { QFile::remove(a.c.ruta(u"MODIMP/_PRN/F_ENT.TXT"_qs)); },
     "Carga Formatos", "N"},
    {"FailedFirstRun", [](Arranque& a) { QFile::remove(a.c.ruta(u"MDON/_PRN/F_ENT_DON.TXT"_qs)); }, "Carga Formatos",
     "S"},
};

class ArranqueFallido : public Arranque, public ::testing::WithParamInterface<size_t> {};

TEST_P(ArranqueFallido, EndsWithItsMessageAndReleasesEverything) {
    const Fallo& f = kFallos[GetParam()];
    if (QString::fromLatin1(f.primeraVez ? f.primeraVez : "") == u"N")
        escribir(u"Instalacion"_qs, u"PrimeraVez"_qs, u"N"_qs);
    f.preparar(*this);
    EXPECT_FALSE(M::Main());
    const int estilo = msgs->shown.empty() ? -1 : msgs->shown.back().style;
    const QStringList c = cajas();
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c.back(), kFallo);
    EXPECT_EQ(estilo, plat::mb::Critical);
    if (f.antes) {
        if (QString::fromUtf8(f.antes).isEmpty()) {
            EXPECT_EQ(c, QStringList{kFallo});
        } else {
            ASSERT_GE(c.size(), 2) << c.join(u'\n').toStdString();
            EXPECT_TRUE(c.at(c.size() - 2).contains(QString::fromUtf8(f.antes))) << c.join(u'\n').toStdString();
        }
    }
    EXPECT_EQ(shell::Mdi::principal(), nullptr);
    EXPECT_EQ(globales(), 0);
    if (f.primeraVez) {
        EXPECT_EQ(leer(u"Instalacion"_qs, u"PrimeraVez"_qs),
                  QString::fromLatin1(f.primeraVez) == u"S" ? u"S"_qs : u"N"_qs);
    }
    if (otro) otro->terminar();
}

INSTANTIATE_TEST_SUITE_P(Pasos, ArranqueFallido, ::testing::Range<size_t>(0, std::size(kFallos)),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(kFallos[i.param].nombre); });

}  // namespace
