// The library's start-up on its own database and the procedures that its
// classes and windows share.
#include <gtest/gtest.h>

#include <QFile>

#include "Entorno.h"
#include "attached_documents/BFG_FOR.h"
#include "attached_documents/PRINCIPAL.h"
#include "platform/Paths.h"

using namespace attached_documents;
using namespace anexos_test;

namespace {

// Derives from Carpetas, not Entorno, because these tests start and stop the library themselves;
// the Entorno tests below use the managers without starting them.
class Arranque : public Carpetas {};

TEST_F(Arranque, StartsTheSixManagersOnItsOwnDatabaseAndReleasesThem) {
    // An assertion, because the lines below dereference the managers. The texts of the boxes shown
    // go into the failure output, as they hold the reason for a failed start.
    ASSERT_TRUE(PRINCIPAL::booInicializar(false)) << cajas().join(u'\n').toStdString();
    sinCajas();
    ASSERT_TRUE(gobjBDDocumentos && gobjGestorMensajes && gobjGestorPantallas && gobjGestorObjetos &&
                gobjGestorConexiones && gobjProcesadorImpresion);
    // Every definition comes from "_AX/AX.MDB".
    EXPECT_EQ(gobjBDDocumentos->Dtb->path(), plat::paths::resolve(programa() + u"/_AX/AX.MDB"_qs));
    // Only the first 14 characters are compared, enough to prove that the message was read without
    // tying the test to its full wording.
    EXPECT_EQ(gobjGestorMensajes->strMensaje(u"CLS"_qs, 1, u"C"_qs).left(14), u"Ya hay un docu"_qs);
    for (const char* o : {"CONTESTACION", "RECTIFICACION", "RECURSO", "LST_REQ", "LST_RECT", "LST_RECU"})
        EXPECT_TRUE(gobjGestorObjetos->Objetos()->contains(QLatin1String(o))) << o;
    // This count and the page count below follow the definitions the library starts on, so adding
    // a connection or a page there means changing the number here.
    EXPECT_EQ(gobjGestorConexiones->conexiones().count(), 22);
    EXPECT_EQ(gobjProcesadorImpresion->lngNumPaginas(), 8);
    EXPECT_TRUE(gobjProcesadorImpresion->strBorradorWMF.isEmpty()) << "no draft picture outside test mode";
    EXPECT_EQ(plat::paths::normalize(gobjProcesadorImpresion->strRutaArchivo()),
              plat::paths::normalize(programa() + u"/_AX/_WMF"_qs));
    PRINCIPAL::Finalizar();
    // The pointers must be null again and not merely released: one left set makes the whole
    // expression true.
    EXPECT_FALSE(gobjBDDocumentos || gobjGestorMensajes || gobjGestorPantallas || gobjGestorObjetos ||
                 gobjGestorConexiones || gobjProcesadorImpresion);
}

TEST_F(Arranque, TestModeNamesTheDraftPictureBelowTheProgramFolder) {
    ASSERT_TRUE(PRINCIPAL::booInicializar(true));
    EXPECT_EQ(plat::paths::normalize(gobjProcesadorImpresion->strBorradorWMF),
              plat::paths::normalize(programa() + u"/_AX/_WMF/BOR.BMP"_qs));
}

TEST_F(Arranque, AMissingDatabaseOrPageFileFailsAndSaysWhy) {
    // The page file goes first, while the database is still there, so that this failure can only
    // come from the page file. Once the database is gone, the start stops earlier and the page
    // file no longer matters.
    ASSERT_TRUE(QFile::remove(programa() + u"/_AX/_PRN/DEF_IMP_AX.TXT"_qs));
    EXPECT_FALSE(PRINCIPAL::booInicializar(false));
    EXPECT_FALSE(cajas().isEmpty());
    // A start that failed halfway may already have made some managers. They are released here so
    // that the null check at the end speaks of the second start alone.
    PRINCIPAL::Finalizar();
    ASSERT_TRUE(QFile::remove(programa() + u"/_AX/AX.MDB"_qs));
    EXPECT_FALSE(PRINCIPAL::booInicializar(false));
    EXPECT_FALSE(cajas().isEmpty());
    EXPECT_FALSE(gobjGestorMensajes) << "nothing after the storage object is made";
}

class Procedimientos : public Entorno {};

// One call of TextoAColeccion: lineas is the most lines the collection may hold, ancho the most
// characters in a line, previas the lines already there before the call, and resto the text handed
// back.
struct CasoTexto {
    const char* nombre;
    QString texto;
    int lineas, ancho, previas;
    QStringList esperadas;
    QString resto;
};

// With width 9, "aaaa bbbb cccc" is cut at the last blank of its first nine characters, "aaaa
// bbbb", which gives "aaaa " although "bbbb" would just have fitted. The blank stays at the end of
// the broken line. A final line end adds an empty line.
TEST_F(Procedimientos, WordWrapKeepsTheBlankOfABrokenLineAndGivesBackWhatDidNotFit) {
    // 250 characters without a blank are cut hard at the width: two lines of 100 are taken, and
    // the last 50 come back with a carriage return added.
    const QString largo(250, u'a');
    const std::vector<CasoTexto> casos = {
        {"three words", u"aaaa bbbb cccc"_qs, 5, 9, 0, {u"aaaa "_qs, u"bbbb "_qs, u"cccc"_qs}, QString()},
        {"no blank", largo, 2, 100, 0, {largo.left(100), largo.mid(100, 100)}, largo.right(50) + u'\r'},
        {"line ends", u"uno\r\ndos"_qs, 5, 100, 0, {u"uno"_qs, u"dos"_qs}, QString()},
        {"final line end", u"uno\r\n"_qs, 5, 100, 0, {u"uno"_qs, QString()}, QString()},
        {"full already", u"  hola mundo"_qs, 2, 100, 2, {u"x"_qs, u"x"_qs}, u"hola mundo\r"_qs},
    };
    for (const CasoTexto& c : casos) {
        plat::Collection<QString> lineas;
        // Lines already present count towards the limit. With two of two taken, nothing is added
        // and the text comes back without its leading blanks.
        for (int i = 0; i < c.previas; ++i) lineas.add(u"x"_qs);
        // Starts as a text that no case expects, so an empty remainder proves that the procedure
        // wrote it.
        QString resto = u"?"_qs;
        PRINCIPAL::TextoAColeccion(lineas, c.texto, static_cast<int16_t>(c.lineas), static_cast<int16_t>(c.ancho),
                                   resto);
        QStringList obtenidas;
        for (const QString& l : lineas) obtenidas << l;
        EXPECT_EQ(obtenidas, c.esperadas) << c.nombre;
        EXPECT_EQ(resto, c.resto) << c.nombre;
    }
    sinCajas();
}

TEST_F(Procedimientos, PersonModelAndPeriod) {
    DatosPersonaDocumento persona;
    persona.add(u"X"_qs, u"NIF"_qs);
    // The NIF already there keeps its value and its first place; the eleven missing keys are added
    // after it, which makes twelve.
    PRINCIPAL::CompletarPersona(persona);
    EXPECT_EQ(persona.count(), 12);
    EXPECT_EQ(persona.item(u"NIF"_qs), u"X"_qs);
    EXPECT_EQ(persona.keys().mid(1), (QStringList{u"NOM"_qs, u"VIA"_qs, u"NUM"_qs, u"PISO"_qs, u"CPO"_qs, u"MUN"_qs,
                                                  u"PRO"_qs, u"TEL"_qs, u"EMAIL"_qs, u"ESC"_qs, u"PTA"_qs}));

    // The digits are gathered across blanks and the slash, so "18 / 2" gives "182". The argument
    // itself is changed too: it comes back trimmed.
    QString concepto = u"  Modelo 18 / 2 "_qs;
    EXPECT_EQ(PRINCIPAL::strObtenerModelo(concepto), u"182"_qs);
    EXPECT_EQ(concepto, u"Modelo 18 / 2"_qs);
    QString vacio;
    EXPECT_EQ(PRINCIPAL::strObtenerModelo(vacio), QString());

    EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(u"1"_qs, u"C"_qs), u"Anual"_qs);
    EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(u"1"_qs, u"E"_qs), u"Urtekoa"_qs);
    // A language other than "E" gets the Castilian text.
    EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(u"2"_qs, u"X"_qs), u"Primer trimestre"_qs);
    // A text that is no number is looked up as 0, so a row with order 0 is needed to tell that
    // from finding nothing.
    sql(u"INSERT INTO LISTA_PERIODOS (ORDEN, VALOR, TXTCAS, TXTEUS) VALUES (0, 'Z', 'Cero', 'Zero')"_qs);
    EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(u"abc"_qs, u"C"_qs), u"Cero"_qs) << "a text that is no number is 0";
    EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(u"1 OR 1=1"_qs, u"C"_qs), u"Anual"_qs) << "only the number is sent";
    EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(u"99"_qs, u"C"_qs), QString());
    sinCajas();
}

TEST_F(Procedimientos, APersonIsFoundByItsNifSentAsAQuotedText) {
    // The doubled apostrophe is SQL's way of writing one, so the stored NIF is O'B1. The searches
    // below pass the plain text, and the procedure has to do the quoting.
    sql(u"INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('O''B1', 'Un nombre')"_qs);
    EXPECT_TRUE(PRINCIPAL::booExistePersona(u"O'B1"_qs));
    // The search ignores case.
    EXPECT_TRUE(PRINCIPAL::booExistePersona(u"o'b1"_qs));
    // Pasted unquoted into the statement, this text would be true for the stored row; sent as one
    // quoted value, it matches none.
    EXPECT_FALSE(PRINCIPAL::booExistePersona(u"X' OR '1'='1"_qs));
    EXPECT_FALSE(PRINCIPAL::booExistePersona(kNifPersona));
    sinCajas();
}

TEST_F(Procedimientos, TheFirstFindingIsShownWithItsFieldAndAQuestionAnswersYesOnly) {
    // Code 2 is added before code 1: the box must follow the order of the list, not the codes.
    ListaErroresDocumento errores;
    errores.add({2, u"CONTESTACION"_qs, u"CONT_CON_NIF"_qs, QString(), u"GRV"_qs});
    errores.add({1, u"CONTESTACION"_qs, u"CONT_CON_NOM"_qs, QString(), u"GRV"_qs});
    QString propiedad;
    bool respuesta = false;
    PRINCIPAL::MostrarError(errores, u"CONTESTACION"_qs, u"C"_qs, u"Título"_qs, propiedad, false, respuesta);
    EXPECT_EQ(propiedad, u"CONT_CON_NIF"_qs);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].text, u"El NIF no es correcto:\nNIF del interesado"_qs);
    EXPECT_EQ(msgs->shown[0].style, plat::mb::OkOnly | plat::mb::Information);
    EXPECT_EQ(msgs->shown[0].title, u"Título"_qs);
    msgs->clear();

    ListaErroresDocumento aviso;
    // A finding without a property. The name left in propiedad by the call above must be emptied,
    // or a caller would go to the wrong field.
    aviso.add({1, u"RECURSO"_qs, QString(), QString(), u"AVI"_qs});
    for (const int contestacion : {plat::mb::No, plat::mb::Yes}) {
        msgs->scriptAnswer(contestacion);
        // Reset in each round, so that the value checked was set by this call.
        respuesta = false;
        PRINCIPAL::MostrarError(aviso, u"RECURSO"_qs, u"E"_qs, u"T"_qs, propiedad, true, respuesta);
        EXPECT_EQ(respuesta, contestacion == plat::mb::Yes);
        EXPECT_TRUE(propiedad.isEmpty());
        ASSERT_EQ(msgs->shown.size(), 1u);
        EXPECT_EQ(msgs->shown[0].text, u"Ez duzu alegaziorik ez agiririk idatzi. Jarraitu nahi duzu?"_qs);
        EXPECT_EQ(msgs->shown[0].style, plat::mb::YesNo | plat::mb::Question);
        msgs->clear();
    }
}

// A missing row is an ordinary result and gives a silent false, while an unknown connection name
// also gives false but shows a box. Callers can't tell the two apart by the result.
TEST_F(Procedimientos, AConnectionWithoutARowLoadsNothingAndSaysNothing) {
    objects::DatosObjetos objetos;
    // The number 5 held by this object is what the connection searches by; the row inserted below
    // carries the same number.
    objetos.add(rellenar(u"CONTESTACION"_qs, {{"CONT_SECUENCIA", plat::Value(int32_t(5))}}), u"CONTESTACION"_qs);
    EXPECT_FALSE(PRINCIPAL::booRecuperarDatosConexion(u"CABECERA_REQUERIMIENTO"_qs, objetos, *gobjGestorConexiones,
                                                      *gobjGestorObjetos));
    sinCajas();
    sql(u"INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, EJERCICIO) VALUES (5, 'Servicio de Tributos', 2004)"_qs);
    EXPECT_TRUE(PRINCIPAL::booRecuperarDatosConexion(u"CABECERA_REQUERIMIENTO"_qs, objetos, *gobjGestorConexiones,
                                                     *gobjGestorObjetos));
    // Collections count from 1. The row's values are written into the object already in the
    // collection.
    EXPECT_EQ(texto(u"CONTESTACION"_qs, u"CONT_ORGANO"_qs, *objetos.item(1)), u"Servicio de Tributos"_qs);
    EXPECT_FALSE(PRINCIPAL::booRecuperarDatosConexion(u"NO_EXISTE"_qs, objetos, *gobjGestorConexiones,
                                                      *gobjGestorObjetos));
    EXPECT_FALSE(cajas().isEmpty());
}

// A plain TEST, as these conversions need neither the database nor the managers; it records
// message boxes by itself.
TEST(ConversionesEnteras, DatabaseAndScreenTextsAsWholeNumbers) {
    plat::ScopedRecordingMessages cajas;
    struct Caso {
        const char* texto;
        int32_t valor;
    };
    // A text counts only as a whole, so "12a" is 0 and not 12. Halves round to the even number:
    // 2.5 gives 2 and 3.5 gives 4.
    for (const Caso& c : {Caso{" 12 ", 12}, Caso{"12a", 0}, Caso{"", 0}, Caso{"2.5", 2}, Caso{"3.5", 4},
                          Caso{"-7", -7}})
        EXPECT_EQ(BFG_FOR::lngBAS_VAL(QString::fromLatin1(c.texto)), c.valor) << c.texto;
    EXPECT_TRUE(cajas->shown.empty());
    // Too large for 32 bits, whose maximum is 2147483647: the result is also 0, but this time a
    // box tells the user.
    EXPECT_EQ(BFG_FOR::lngBAS_VAL(u"99999999999"_qs), 0);
    ASSERT_EQ(cajas->shown.size(), 1u);
    EXPECT_EQ(cajas->shown[0].title, u"Funciones generales de conversión de formatos:lngBAS_VAL"_qs);
    EXPECT_EQ(BFG_FOR::lngPAN_VAL(u"41"_qs), 41.0);
    // Zero is shown as an empty box, so a text that is no number, which converts to 0, ends up
    // empty as well.
    EXPECT_EQ(BFG_FOR::strLongVAL_PAN(0), QString());
    EXPECT_EQ(BFG_FOR::strLongVAL_PAN(-5), u"-5"_qs);
    EXPECT_EQ(BFG_FOR::strLongBAS_PAN(u" 007 "_qs), u"7"_qs);
    EXPECT_EQ(BFG_FOR::strLongBAS_PAN(u"x"_qs), QString());
}

}  // namespace
