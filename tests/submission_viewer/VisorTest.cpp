// The viewer component: its start-up checks and loads, and the record type
// it gives a line.
#include <gtest/gtest.h>

#include "Entorno.h"
#include "common/BFG_FINI.h"
#include "platform/jet/Jet.h"
#include "submission_viewer/clsVisor.h"
#include "support/ConMensajes.h"

using submission_viewer::clsVisor;

namespace {

// The recorder in the base class is built before entorno and destroyed after it, so a box shown
// while the fixture is set up or torn down is recorded too.
class Visor : public tessal_test::ConMensajes {
  protected:
    visor_test::Entorno entorno;
};

TEST_F(Visor, StartUpChecksStopAtTheFirstThatFails) {
    const QString formatos = entorno.escribir(u"F.TXT"_qs, visor_test::formatosABC());
    const QString bd = entorno.baseDatos();
    const QString falta = entorno.ruta(u"no_esta"_qs);
    struct Caso {
        const char* nombre;
        QString formatos, bd, disquete, internet;
        bool inicia;
        QString caja;
    };
    // Each row leaves one more check to fail. With both files absent only the format file is
    // reported, so that check comes before the one on the database; a mask of blanks counts as
    // none, but one filled mask is enough.
    const std::vector<Caso> casos = {
        {"both masks blank", formatos, bd, u" "_qs, QString(), false,
         u"OZK: Debe consignar al menos una de las máscaras."_qs},
        {"only the internet mask", formatos, bd, QString(), u"*.182"_qs, true, QString()},
        {"only the diskette mask", formatos, bd, u"*.*"_qs, u"  "_qs, true, QString()},
        {"no format file nor database", falta, falta, u"*.*"_qs, u"*.182"_qs, false,
         u"OZK: Falta (o no existe) el Fichero de Formatos de Entrada.'"_qs + falta + u"'"_qs},
        {"no database", formatos, falta, u"*.*"_qs, u"*.182"_qs, false,
         u"OZK: Falta (o no existe) la base de datos de lectura.'"_qs + falta + u"'"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto v = entorno.visor(c.formatos, c.bd);
        v->strMascaraFicDisquete = c.disquete;
        v->strMascaraFicInternet = c.internet;
        EXPECT_EQ(v->booInicializar(), c.inicia);
        // cajas() also empties the record, so each case is compared with its own boxes and not
        // with those of the case before.
        EXPECT_EQ(cajas(), c.caja.isEmpty() ? QStringList() : QStringList{c.caja});
    }
}

TEST_F(Visor, ADatabaseWithoutOneOfItsTablesDoesNotStart) {
    for (const QString& tabla : {u"VISOR_MENSAJES"_qs, u"VISOR_REGISTROS_TRATABLES"_qs}) {
        SCOPED_TRACE(tabla.toStdString());
        const QString bd = entorno.baseDatos();
        plat::jet::Database::open(bd, true, false)->execute(u"DROP TABLE "_qs + tabla);
        auto v = entorno.visor(QString(), bd);
        EXPECT_FALSE(v->booInicializar());
        // Exactly one box is expected: the failed load stops the start, and nothing further adds a
        // second message.
        EXPECT_EQ(titulos(), QStringList{u"booBAS_CargarColeccion"_qs});
    }
    // The staged files start it, and its texts come in the language asked.
    for (const auto& [idioma, texto] : {std::pair{u"C"_qs, u"Buscar"_qs}, std::pair{u"E"_qs, u"Bilatu"_qs}}) {
        auto v = entorno.visor(QString(), QString(), idioma);
        EXPECT_TRUE(v->booInicializar());
        sinCajas();
        EXPECT_EQ(v->strObtenerDescripcion(u"2"_qs), idioma == u"C"_qs ? u"Donante"_qs : u"Emailea"_qs);
    }
}

TEST_F(Visor, ALineIsShownOnlyWhenItsFormatIsListedAndItVerifies) {
    const QString formatos = entorno.escribir(u"F.TXT"_qs, visor_test::formatosABC());
    auto tipos = visor_test::tiposABC();
    auto v = entorno.visor(formatos, entorno.baseDatos(tipos));
    ASSERT_TRUE(v->booInicializar());
    // A type stored in lower case is another name than its format's.
    tipos[2].tipo = u"b"_qs;
    auto minusculas = entorno.visor(formatos, entorno.baseDatos(tipos));
    ASSERT_TRUE(minusculas->booInicializar());
    auto desconocido = entorno.visor(formatos, entorno.baseDatos(visor_test::tiposABC()));
    // The unknown format is set before booInicializar, as the masks are in the first test.
    desconocido->strFormatoDesconocido = u"X"_qs;
    ASSERT_TRUE(desconocido->booInicializar());
    sinCajas();
    struct Caso {
        // The expected type for each of the three viewers, in the order v, minusculas,
        // desconocido. An empty text means the line is not shown.
        QString linea, tipo, enMinusculas, conDesconocido;
    };
    // BJUAN gives B, but nothing where the list holds b. ZJUAN has no format, so only the viewer
    // with an unknown format shows it, read as XJUAN; Z becomes a lone X without a name and is
    // refused there too.
    const std::vector<Caso> casos = {
        {u"AJUAN      001"_qs, u"A"_qs, u"A"_qs, u"A"_qs},
        {u"BJUAN"_qs, u"B"_qs, QString(), u"B"_qs},
        // Format X exists but is not listed: never shown, even as the unknown format.
        {u"XJUAN"_qs, QString(), QString(), QString()},
        // A blank name is a name; a line cut before its obligatory name, or a number
        // holding a letter, fails verification.
        {u"A          001"_qs, u"A"_qs, u"A"_qs, u"A"_qs},
        {u"A"_qs, QString(), QString(), QString()},
        {u"AJUAN      0A1"_qs, QString(), QString(), u"X"_qs},
        // No format: read again as X after its first character becomes X.
        {u"ZJUAN"_qs, QString(), QString(), u"X"_qs},
        {u"Z"_qs, QString(), QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        EXPECT_EQ(v->strObtenerFormato(c.linea), c.tipo);
        EXPECT_EQ(minusculas->strObtenerFormato(c.linea), c.enMinusculas);
        EXPECT_EQ(desconocido->strObtenerFormato(c.linea), c.conDesconocido);
    }
    // A line that is not shown is refused silently: none of the calls above may leave a box.
    sinCajas();
    // The value comes back at the full ten characters of its field, four letters and six blanks,
    // not trimmed.
    EXPECT_EQ(v->strObtenerValorCampo(u"AJUAN      001"_qs, u"NOMBRE"_qs), u"JUAN      "_qs);
    EXPECT_FALSE(v->booExclusivoColectivas(u"Q"_qs));
    EXPECT_EQ(titulos(), QStringList{u"Exclusivo Colectivas"_qs});
    EXPECT_TRUE(v->booExclusivoColectivas(u"E"_qs));
}

TEST_F(Visor, TheArchivePasswordIsASettingOfTheViewerIni) {
    auto v = entorno.visor();
    EXPECT_EQ(v->strClaveArchivo(), clsVisor::kClaveArchivoPorDefecto);
    // The check above follows the constant whatever it holds; this one notices when its length
    // changes.
    EXPECT_EQ(clsVisor::kClaveArchivoPorDefecto.size(), 22);
    common::BFG_FINI::EscribirINI(entorno.ini(), u"Visor"_qs, u"Clave"_qs, u"otra clave"_qs);
    // The same viewer, built before the entry was written, answers the new value, so the setting
    // must not be fixed at construction.
    EXPECT_EQ(v->strClaveArchivo(), u"otra clave"_qs);
    sinCajas();
}

}  // namespace
