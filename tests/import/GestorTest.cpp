// The import manager: its texts and entities from the reference database,
// its lists and formats, its INI settings; and the entities' rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include "dialogs/F_AVANCE.h"
#include "import/Asistente.h"
#include "platform/Paths.h"
#include "platform/jet/Jet.h"
#include "support/ConMensajes.h"

namespace {

using import::clsEntidad;
using import_test::Asistente;

// The base class supplies sinCajas(), cajas() and titulos(), through which the tests check the
// message boxes that the manager opened or did not open.
class Gestor : public tessal_test::ConMensajes {};

// The title of every progress window shown while it lives.
class AvancesMostrados : public QObject {
  public:
    // One entry for each Show event, in order, so a window shown twice is listed twice.
    QStringList titulos;
    // The filter sits on the application, so it sees the events of every object; the application
    // must exist before this is built.
    AvancesMostrados() { qApp->installEventFilter(this); }
    ~AvancesMostrados() override { qApp->removeEventFilter(this); }
    // It only watches: returning false lets the event go on to its window.
    bool eventFilter(QObject* o, QEvent* e) override {
        // The title is read at the moment of showing, so it must have been set before that.
        if (e->type() == QEvent::Show)
            if (auto* avance = qobject_cast<dialogs::F_AVANCE*>(o)) titulos << avance->lblTitulo()->text();
        return false;
    }
};

// The same rows are read twice, and only the texts may change with the language: names, record
// types and relations stay equal.
TEST_F(Gestor, LoadsTheEntitiesOfTheReferenceDatabaseInEitherLanguage) {
    for (const QString& idioma : {u"C"_qs, u"E"_qs}) {
        Asistente a(idioma);
        auto& g = *a.gestor;
        // The positions used below start at 1, so the count is asserted before 1 and 2 are read.
        ASSERT_EQ(g.colEntidades.count(), 2);
        const clsEntidad& dec = *g.colEntidades(1);
        const clsEntidad& don = *g.colEntidades(2);
        EXPECT_EQ(dec.strNombre, u"DECLARANTE"_qs);
        EXPECT_EQ(don.strNombre, u"DONANTE"_qs);
        EXPECT_EQ(dec.strTipoRegistro, u"1"_qs);
        EXPECT_EQ(don.strTipoRegistro, u"2"_qs);
        EXPECT_TRUE(dec.booEsRaiz());
        EXPECT_EQ(don.strPadre, u"DECLARANTE"_qs);
        EXPECT_TRUE(dec.booComprobarExistencia());
        EXPECT_FALSE(don.booComprobarExistencia());
        EXPECT_EQ(dec.strDescripcionPlural, idioma == u"E"_qs ? u"Aitortzaileak"_qs : u"Declarantes"_qs);
        EXPECT_EQ(g.objGestorMensajes.strMensaje(u"M_SALIR"_qs), idioma == u"E"_qs ? u"&Irten"_qs : u"&Salir"_qs);
        // The donor names the declarant as associated: the declarant has the donor as dependent.
        EXPECT_TRUE(dec.colEntidadesDependientes.contains(u"DONANTE"_qs));
        // The search trims and ignores case, and gives the position from 1; an unknown name gives
        // 0.
        EXPECT_EQ(g.lngNumeroEntidad(u"  donante "_qs), 2);
        EXPECT_EQ(g.lngNumeroEntidad(u"PERCEPTOR"_qs), 0);
        EXPECT_EQ(g.PreguntaSiNo(u"?"_qs), 0);
        sinCajas();
    }
}

// A reference database of its own entity table.
QString baseEntidades(tessal_test::TempFolder& carpeta, const QString& filas) {
    // The database lives in the caller's folder, which must outlast its use.
    const QString ruta = carpeta.file(u"R.mdb"_qs);
    // The rows are appended to the script, so their INSERT statements run once both tables exist.
    plat::jet::Database::create(
        ruta, u"CREATE TABLE IMPORTACION_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
              u"INSERT INTO IMPORTACION_MENSAJES VALUES ('M_SALIR', 'Salir', 'Irten');"
              u"CREATE TABLE IMPORTACION_ENTIDADES (ENTIDAD TEXT, DES_CAS TEXT, DES_EUS TEXT, DES_PLURAL_CAS TEXT,"
              u" DES_PLURAL_EUS TEXT, PADRE TEXT, LISTA_MSG_CAS TEXT, LISTA_MSG_EUS TEXT, LISTA_CODIGO TEXT,"
              u" LISTA_CAMPO TEXT, TIPO_REGISTRO TEXT, RECHAZO_CAS TEXT, RECHAZO_EUS TEXT, FRASE1_CAS TEXT,"
              u" FRASE2_CAS TEXT, FRASE3_CAS TEXT, FRASE4_CAS TEXT, FRASE1_EUS TEXT, FRASE2_EUS TEXT,"
              u" FRASE3_EUS TEXT, FRASE4_EUS TEXT, ENTIDAD_ASOCIADA TEXT, ORDEN INTEGER);"_qs +
                  filas);
    return ruta;
}

// The marks are not in the order of the text: %3 holds the associations and %4 the order, while %5
// fills the first phrase of both languages. The code ' x ' and the type ' r ' carry blanks and
// small letters on purpose for the checks on reading. Values go into the SQL as they are, so they
// must hold no apostrophe.
QString fila(const char* entidad, const char* padre, const char* asociadas, int orden, const char* frase1 = "-") {
    return u"INSERT INTO IMPORTACION_ENTIDADES VALUES ('%1', 'd', 'de', 'p', 'pe', '%2', '', '', ' x ', '', ' r ',"
           u" 'no', 'ez', '%5', 'f2', 'f3', 'f4', '%5', 'g2', 'g3', 'g4', '%3', %4);"_qs
        .arg(QLatin1String(entidad), QLatin1String(padre), QLatin1String(asociadas), QString::number(orden),
             QLatin1String(frase1));
}

// Each case loads a small table of its own and checks the result, how many entities remain and
// which boxes were opened.
TEST_F(Gestor, EntityRowsAreReadTrimmedInCapitalsAndAssociationsMustExist) {
    struct Caso {
        const char* nombre;
        QString filas;
        bool inicializa;
        int entidades;
        QStringList cajas;
    };
    // In the second case the entity stays loaded although its association fails, hence 1 with a
    // false result. In the third, "a" becomes "A" and collides with the first row; the loading
    // stops there, so C is never added and the count is also 1.
    const std::vector<Caso> casos = {
        {"names trimmed and in capitals, associations split and trimmed",
         fila(" padre ", "PADRE", "", 1, "Hay") + fila("hijo", " padre", " padre , otro ", 2) +
             fila("OTRO", "otro", "", 3),
         true, 3, {}},
        {"an association to an entity that does not exist", fila("A", "A", "B", 1), false, 1,
         {u"Cargar Entidades: "_qs}},
        {"a name twice stops the loading", fila("A", "A", "", 1) + fila("a", "A", "", 2) + fila("C", "C", "", 3), false, 1,
         {u"Cargar Entidades: "_qs, u": Error al cargar la entidad 'A'"_qs}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        tessal_test::TempFolder carpeta;
        // The folder is declared before the assistant and so is destroyed after it; the manager is
        // initialised by the next line, on the small database.
        Asistente a(u"C"_qs, false);
        EXPECT_EQ(a.gestor->booInicializar(baseEntidades(carpeta, c.filas)), c.inicializa);
        EXPECT_EQ(a.gestor->colEntidades.count(), c.entidades);
        const QStringList vistas = cajas();
        // The sizes must agree before the loop uses the same index in both lists.
        ASSERT_EQ(vistas.size(), c.cajas.size()) << vistas.join(u'\n').toStdString();
        // Each expected text may be the beginning or the end of its box, so the part in between is
        // left unchecked.
        for (int i = 0; i < vistas.size(); ++i) EXPECT_TRUE(vistas[i].startsWith(c.cajas[i]) || vistas[i].endsWith(c.cajas[i]))
            << vistas[i].toStdString();
        if (c.inicializa) {
            const clsEntidad& padre = *a.gestor->colEntidades(1);
            const clsEntidad& hijo = *a.gestor->colEntidades(2);
            EXPECT_EQ(padre.strNombre, u"PADRE"_qs);
            EXPECT_TRUE(padre.booEsRaiz());
            EXPECT_EQ(hijo.strPadre, u"PADRE"_qs);
            // The row holds ' r ' and the code ' x ': both come out trimmed and in capitals.
            EXPECT_EQ(hijo.strTipoRegistro, u"R"_qs);
            EXPECT_EQ(hijo.strListaCodigo, u"X"_qs);
            // The keys are trimmed but keep their small letters, so finding the entities PADRE and
            // OTRO through them must not depend on case.
            EXPECT_EQ(hijo.colEntidadesAsociadas.keys(), (QStringList{u"padre"_qs, u"otro"_qs}));
            EXPECT_TRUE(padre.colEntidadesDependientes.contains(u"HIJO"_qs));
            EXPECT_TRUE(a.gestor->colEntidades(3)->colEntidadesDependientes.contains(u"HIJO"_qs));
            // The row of padre has "Hay" as its first phrase, and that of hijo the default "-".
            EXPECT_TRUE(padre.booComprobarExistencia());
            EXPECT_FALSE(hijo.booComprobarExistencia());
            EXPECT_EQ(hijo.colFrases.keys().size(), 4);
            EXPECT_EQ(hijo.colFrases(2), u"f2"_qs);
        }
    }
}

TEST_F(Gestor, AnEntityRowWithoutAColumnIsRefusedAndBasqueTextsComeFromTheirColumns) {
    // The row is made by hand, so that a column can be left out. Each value is its column's name
    // in small letters, so an expected text tells which column it was read from.
    common::BFG_BAS::FilaConsulta filaCompleta;
    for (const char* c : {"ENTIDAD", "DES_CAS", "DES_EUS", "DES_PLURAL_CAS", "DES_PLURAL_EUS", "PADRE", "LISTA_MSG_CAS",
                          "LISTA_MSG_EUS", "LISTA_CODIGO", "LISTA_CAMPO", "TIPO_REGISTRO", "RECHAZO_CAS", "RECHAZO_EUS",
                          "FRASE1_CAS", "FRASE2_CAS", "FRASE3_CAS", "FRASE4_CAS", "FRASE1_EUS", "FRASE2_EUS",
                          "FRASE3_EUS", "FRASE4_EUS"})
        filaCompleta.add(QString::fromLatin1(c).toLower(), QString::fromLatin1(c));
    clsEntidad eus;
    // The language must be set before loading, because booCargar picks the columns by it.
    eus.strIdioma = u"E"_qs;
    EXPECT_TRUE(eus.booCargar(filaCompleta));
    EXPECT_EQ(eus.strDescripcionPlural, u"des_plural_eus"_qs);
    EXPECT_EQ(eus.strMensajeRechazo, u"rechazo_eus"_qs);
    EXPECT_EQ(eus.colFrases(4), u"frase4_eus"_qs);
    EXPECT_TRUE(eus.colEntidadesAsociadas.isEmpty());  // ENTIDAD_ASOCIADA may be missing
    sinCajas();

    // A copy of the full row, so that the record type is the only difference.
    common::BFG_BAS::FilaConsulta sinTipo = filaCompleta;
    sinTipo.remove(u"TIPO_REGISTRO"_qs);
    // No language is set here, and the Spanish columns are read.
    clsEntidad cas;
    EXPECT_FALSE(cas.booCargar(sinTipo));
    EXPECT_EQ(titulos(), QStringList{u"Cargar Entidad"_qs});
    EXPECT_EQ(cas.strMensajeRechazo, u"rechazo_cas"_qs);  // the reading went on
}

TEST_F(Gestor, ListsAndFormatsAreRegisteredOnceAndOnlyWhenTheyLoad) {
    Asistente a;
    auto& g = *a.gestor;
    auto lista = std::make_shared<common::BFG_BAS::FilasConsulta>();
    // The name is kept trimmed and in capitals, which is why the second list, with another
    // spelling of it, is refused as a duplicate.
    EXPECT_TRUE(g.booAgregarListaCOL(lista, u" lst_declarantes "_qs));
    EXPECT_FALSE(g.booAgregarListaCOL(std::make_shared<common::BFG_BAS::FilasConsulta>(), u"LST_DECLARANTES"_qs));
    EXPECT_EQ(cajas().last(), u": Error al agregar la lista 'LST_DECLARANTES'"_qs);
    EXPECT_EQ(g.colListas.count(), 1);
    // The pointers are compared: the manager holds the very list it was given, and the refused one
    // did not replace it.
    EXPECT_EQ(g.colListas(1).get(), lista.get());

    // The pattern matches two codes of the reference messages; the list is then found under its
    // name in capitals.
    EXPECT_TRUE(g.booAgregarListaSQL(u"SELECT CODIGO FROM IMPORTACION_MENSAJES WHERE CODIGO LIKE 'M_MSG_PASO_0%'"_qs,
                                     a.copia.file(u"TessalR04.mdb"_qs), u"Pasos"_qs));
    EXPECT_EQ(g.colListas(u"PASOS"_qs)->count(), 2);
    EXPECT_FALSE(g.booAgregarListaSQL(u"SELECT 1"_qs, a.carpeta.file(u"NO.mdb"_qs), u"otra"_qs));
    // The box of the repeated list was already taken by cajas() above, so only the failed query is
    // left here.
    EXPECT_EQ(titulos(), QStringList{u"Agregar Lista SQL"_qs});

    // A definition file that does not load: the engine says so, the manager adds nothing.
    const int antes = g.colFormatosImportacion.count();
    // The count from before the call proves that nothing was added; the format loaded at the start
    // must still be first.
    EXPECT_FALSE(g.booAgregarFormato(u"otro"_qs, a.carpeta.file(u"NO.TXT"_qs), u"d"_qs, false, {}));
    EXPECT_EQ(g.colFormatosImportacion.count(), antes);
    EXPECT_FALSE(cajas().isEmpty());
    EXPECT_EQ(g.colFormatosImportacion(1)->strNombre, u"GZT2003"_qs);
    EXPECT_EQ(g.colFormatosImportacion(1)->strFichero, a.copia.file(u"MODIMP/_PRN/F_ENT.TXT"_qs));
}

TEST_F(Gestor, SettingsLiveInSectionImportacionOfItsIni) {
    Asistente a;
    auto& g = *a.gestor;
    EXPECT_EQ(g.strParametroIni(u"Fichero"_qs), QString());
    g.setStrParametroIni(u"Fichero"_qs, u"C:\\datos\\f.txt"_qs);
    // The setting is found again whatever the case of its name.
    EXPECT_EQ(g.strParametroIni(u"fichero"_qs), u"C:\\datos\\f.txt"_qs);
    // The file itself is read, so the value must have reached the disk and not just the manager's
    // memory.
    EXPECT_TRUE(tessal_test::readAll(g.StrFicheroINI).contains("[Importacion]"));
    // A manager on its own writes into the user's writable folder.
    import::clsGesImportacion solo;
    EXPECT_EQ(solo.StrFicheroINI, plat::paths::join(a.carpeta.path(), u"Gestor Importaciones.INI"_qs));
    sinCajas();
}

TEST_F(Gestor, TheEndOfItsUseShowsProgressAndItsDestructionOpensNoWindow) {
    // Destroyed without an end of use (as a static is, after the application
    // is gone): no window at all.
    {
        // The filter is declared after the assistant: windows shown while that is being built are
        // not counted.
        Asistente a;
        AvancesMostrados avances;
        a.gestor.reset();
        EXPECT_TRUE(avances.titulos.isEmpty()) << avances.titulos.join(u'|').toStdString();
    }
    Asistente a;
    auto& g = *a.gestor;
    // The title is taken before Liberar, which empties the manager. It must not be empty, or a
    // window without a title would pass the comparison below.
    const QString titulo = g.objGestorMensajes.strMensaje(u"M_DESCARGA"_qs);
    ASSERT_FALSE(titulo.isEmpty());
    AvancesMostrados avances;
    g.Liberar();
    EXPECT_EQ(avances.titulos, QStringList{titulo});
    EXPECT_EQ(g.colFormatosImportacion.count(), 0);
    EXPECT_EQ(g.colEntidades.count(), 0);
    EXPECT_FALSE(g.objAppImportacion);
    EXPECT_FALSE(g.objArbolErrores);
    a.gestor.reset();
    // Still one window: the destruction after Liberar shows no second one.
    EXPECT_EQ(avances.titulos.size(), 1);
    sinCajas();
}

}  // namespace
