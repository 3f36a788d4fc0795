// The submission manager over the staged configuration tables: loading, the
// list SQL with its filters and order, the rows, the personal settings and
// the failures of a load.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "platform/Ini.h"
#include "submission/Entorno.h"
#include "submission/F_IMPRESORA.h"
#include "submission/clsCampoConsulta.h"
#include "submission/clsVedIdesentacion.h"
#include "support/ConMensajes.h"

namespace {

using submission::clsVedIdesentacion;
using submission_test::Entorno;

// googletest builds a new fixture object for each test, so no test inherits the Entorno of the one
// before. The managers are local to the tests instead, because their closing and destruction are
// part of what is checked.
class Gestor : public tessal_test::ConMensajes {
  protected:
    // Prepares the manager, loads it and expects no message box. A settings file of the caller's
    // own goes in after configurar and before the load, because the load reads the personal
    // settings from strFicConfiguracion. A failed ASSERT leaves this helper but not the test that
    // called it, and the boxes shown until then are added to the failure text.
    void cargar(clsVedIdesentacion& g, const QString& idioma = u"C"_qs, const QString& ini = QString()) {
        e.configurar(g, idioma);
        if (!ini.isEmpty()) g.strFicConfiguracion = ini;
        ASSERT_TRUE(g.booCargarConfiguracion(e.bdl)) << cajas().join(u'\n').toStdString();
        sinCajas();
    }
    // Puts the value straight into the field, where strSQL_SELECT looks for it, without passing
    // through a combo. The field must exist, since the result of colCampos is dereferenced
    // unchecked; call it after a load.
    void filtrar(clsVedIdesentacion& g, const QString& campo, const QString& valor) {
        g.colCampos(campo)->strValorSeleccion = valor;
    }
    QString fichero(const QString& ruta) { return QString::fromLatin1(tessal_test::readAll(ruta)); }

    Entorno e;
};

TEST_F(Gestor, LoadsTheTablesAndListsTheDeclarationsInTheInitialOrder) {
    clsVedIdesentacion g;
    cargar(g);
    EXPECT_EQ(g.colCampos.count(), 11);
    EXPECT_EQ(g.colCombos.count(), 2);
    // The order collection is keyed by field name and its sequence is the sort priority, so the
    // same two entries give both ORDER BY NOMBRE,NIF and the list of titles shown to the user.
    EXPECT_EQ(g.colOrden.keys(), (QStringList{u"NOMBRE"_qs, u"NIF"_qs}));
    EXPECT_EQ(g.strListaOrdenacion(), u"Nombre o razón social, NIF"_qs);
    EXPECT_EQ(
        g.strSQL_SELECT(),
        u"SELECT NIF,NOMBRE,EJERCICIO,PROVINCIA,COD_PROVINCIA,NUM_DONANTES,IMPORTE,DESTINO,DES_DESTINO_CAS,"
        u"FECHA,HORA FROM LST03 ORDER BY NOMBRE,NIF"_qs);
    ASSERT_TRUE(g.booCargarDeclaraciones());
    EXPECT_EQ(
        submission_test::nifs(g.colDeclaraciones),
        (QStringList{u"A12345674"_qs, u"B11111111"_qs, u"F33333333"_qs, u"G87654321"_qs, u"Q22222222"_qs}));
    // A row holds every configured column, in the SELECT's order, amounts in their screen form.
    const auto& primera = *g.colDeclaraciones(1);
    EXPECT_EQ(primera.keys(), (QStringList{u"NIF"_qs, u"NOMBRE"_qs, u"EJERCICIO"_qs, u"PROVINCIA"_qs,
                                           u"COD_PROVINCIA"_qs, u"NUM_DONANTES"_qs, u"IMPORTE"_qs,
                                           u"DESTINO"_qs, u"DES_DESTINO_CAS"_qs, u"FECHA"_qs, u"HORA"_qs}));
    EXPECT_EQ(primera(u"IMPORTE"_qs), u"1.234,50"_qs);
    EXPECT_EQ(primera(u"EJERCICIO"_qs), u"2004"_qs);
    EXPECT_EQ(primera(u"DES_DESTINO_CAS"_qs), u"Sin presentar"_qs);
    // Rows count from 1, so the fourth is G87654321 in the order by name checked above. A missing
    // amount stays an empty text and is not shown as a formatted zero.
    EXPECT_EQ(g.colDeclaraciones(4)->item(u"IMPORTE"_qs), QString()) << "a foundation without donors";
    // The filter values offered are those of the unfiltered list, with the "all" entry first.
    const auto& destinos = g.colCombos(u"DESTINO"_qs)->colValores;
    // Row 1 is the empty entry and rows 2 to 4 hold the three destinations, which is why the combo
    // box filled from them has four items.
    ASSERT_EQ(destinos.count(), 4);
    EXPECT_TRUE(destinos(1)->isEmpty());
    EXPECT_EQ(destinos(2)->item(u"DESTINO"_qs), u"I"_qs);
    EXPECT_EQ(destinos(3)->item(u"DES_DESTINO_CAS"_qs), u"Sin presentar"_qs);
    EXPECT_EQ(g.strTelvanePregunta(),
              u"¿Desea acceder a la página de Telvane para realizar la transmisión de la declaración?"_qs);
    // The load leaves the data database open for later queries such as booCargarDeclaraciones;
    // Cerrar is what lets go of it, so dtbW is empty afterwards.
    EXPECT_TRUE(g.dtbW && g.dtbW->isOpen());
    g.Cerrar();
    EXPECT_FALSE(g.dtbW);
}

TEST_F(Gestor, FiltersReachTheSqlAsLiteralsOrNumbersInTheOrderOfTheFields) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> filtros;
        const char* idioma;
        // When true, the order is emptied after the load, so the SQL must end right after the
        // table name.
        bool sinOrden;
        const char* donde;  // the SQL after "FROM LST03"
        // Expected NIFs in list order. It is not compared when sinOrden is set, so that case
        // leaves it empty.
        QStringList filas;
    };
    // A text value is trimmed, its quotes are doubled and the result is put between quotes: "
    // FUNDACIÓN O'HARA " becomes 'FUNDACIÓN O''HARA' and finds G87654321. A numeric column takes
    // its value bare, so it has to be a number: -1.5 passes, while "53 OR 1=1" is left out and the
    // DESTINO filter beside it still applies.
    const std::vector<Caso> casos = {
        {"no filter",
         {},
         "C",
         false,
         " ORDER BY NOMBRE,NIF",
         {u"A12345674"_qs, u"B11111111"_qs, u"F33333333"_qs, u"G87654321"_qs, u"Q22222222"_qs}},
        {"no order", {}, "C", true, "", {}},
        // The combos come DESTINO first; the fields put COD_PROVINCIA first.
        {"two filters",
         {{"DESTINO", "P"}, {"COD_PROVINCIA", "53"}},
         "C",
         false,
         " WHERE COD_PROVINCIA=53 AND DESTINO='P' ORDER BY NOMBRE,NIF",
         {u"F33333333"_qs}},
        {"a quote doubled",
         {{"NOMBRE", "  FUNDACIÓN O'HARA "}},
         "C",
         false,
         " WHERE NOMBRE='FUNDACIÓN O''HARA' ORDER BY NOMBRE,NIF",
         {u"G87654321"_qs}},
        {"an injected text stays a literal",
         {{"NIF", "X' OR '1'='1"}},
         "C",
         false,
         " WHERE NIF='X'' OR ''1''=''1' ORDER BY NOMBRE,NIF",
         {}},
        {"a number that is none is dropped",
         {{"COD_PROVINCIA", "53 OR 1=1"}, {"DESTINO", "I"}},
         "C",
         false,
         " WHERE DESTINO='I' ORDER BY NOMBRE,NIF",
         {u"B11111111"_qs}},
        {"a signed decimal number",
         {{"NUM_DONANTES", "-1.5"}},
         "C",
         false,
         " WHERE NUM_DONANTES=-1.5 ORDER BY NOMBRE,NIF",
         {}},
        {"Basque columns",
         {{"DES_DESTINO", "Aurkeztu gabe"}},
         "E",
         false,
         " WHERE DES_DESTINO_EUS='Aurkeztu gabe' ORDER BY NOMBRE,NIF",
         {u"A12345674"_qs, u"Q22222222"_qs}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        clsVedIdesentacion g;
        // Each case with settings of its own: a closing manager saves its filters.
        cargar(g, QString::fromLatin1(c.idioma),
               e.copia.path() + u"/"_qs + QString::fromLatin1(c.nombre) + u".ini"_qs);
        // The values are decoded as UTF-8 because of letters such as Ó, which takes two bytes in
        // this source; Latin-1 would turn it into two characters and the filter would match no
        // row.
        for (const auto& [campo, valor] : c.filtros)
            filtrar(g, QString::fromUtf8(campo), QString::fromUtf8(valor));
        // This has to follow the load, which fills the order itself.
        if (c.sinOrden) g.colOrden.clear();
        const QString sql = g.strSQL_SELECT();
        // The 11 skipped characters are the length of " FROM LST03" with its leading space, so
        // what remains is the WHERE and ORDER BY part, or nothing.
        EXPECT_EQ(sql.mid(sql.indexOf(u" FROM LST03"_qs) + 11).toStdString(), c.donde);
        EXPECT_EQ(sql.contains(u"DES_DESTINO_EUS"_qs), c.idioma[0] == 'E');
        // A filter that matches no row is still a successful load; the cases with an empty filas
        // expect true here as well.
        ASSERT_TRUE(g.booCargarDeclaraciones()) << cajas().join(u'\n').toStdString();
        // Without ORDER BY the database promises no row order, so comparing the NIFs in sequence
        // would prove nothing.
        if (!c.sinOrden) {
            EXPECT_EQ(submission_test::nifs(g.colDeclaraciones), c.filas);
        }
    }
    sinCajas();
}

TEST_F(Gestor, AComboShowsItsAllEntryAndAChosenIndexBecomesTheFilter) {
    clsVedIdesentacion g;
    cargar(g);
    auto& combo = *g.colCombos(u"DESTINO"_qs);
    QComboBox cbo;
    combo.CargarComboBox(&cbo);
    ASSERT_EQ(cbo.count(), 4);
    // With no filter stored in the field the first entry is current. Its row holds an empty value,
    // and the box shows "(TODAS)" in its place.
    EXPECT_EQ(cbo.currentIndex(), 0);
    EXPECT_EQ(cbo.currentText(), u"(TODAS)"_qs);
    EXPECT_EQ(cbo.toolTip(), u"Presentación"_qs);
    // The index counts from 0 as in a combo box while the rows count from 1, so index 3 takes row
    // 4, whose DESTINO is P. The value is written to the field of the same name, the one the SQL
    // is built from.
    combo.setLngValorSeleccionado(3);
    EXPECT_EQ(g.colCampos(u"DESTINO"_qs)->strValorSeleccion, u"P"_qs);
    // Filling the box again must select the entry that matches the stored value, P, and not fall
    // back to the first one.
    combo.CargarComboBox(&cbo);
    EXPECT_EQ(cbo.currentText(), u"Impresa"_qs);
    combo.setLngValorSeleccionado(0);  // the "all" entry
    EXPECT_EQ(g.colCampos(u"DESTINO"_qs)->strValorSeleccion, QString());
    // A real value is chosen first, so that the following -1, which Qt uses for "nothing
    // selected", has something to clear.
    combo.setLngValorSeleccionado(1);
    combo.setLngValorSeleccionado(-1);
    EXPECT_EQ(g.colCampos(u"DESTINO"_qs)->strValorSeleccion, QString());
    sinCajas();
    combo.setLngValorSeleccionado(1);
    // There are four rows, so index 9 has none. Like -1 it clears the filter, but unlike -1 it
    // also reports a box; the sinCajas above separates the two.
    combo.setLngValorSeleccionado(9);
    EXPECT_EQ(g.colCampos(u"DESTINO"_qs)->strValorSeleccion, QString()) << "beyond the rows clears the value";
    EXPECT_EQ(titulos(), QStringList{u"Property let Valor Seleccionado"_qs});
}

TEST_F(Gestor, FieldRowsChooseColumnsAndTextsByLanguage) {
    struct Caso {
        const char* idioma;
        const char* cas;
        const char* eus;
        const char* visible;
        const char* columna;  // strCampoTabla
        const char* titulo;
        const char* alineacion;
    };
    // Column choice falls back in steps. In Basque the order is CAMPO_TABLA_EUS, then
    // CAMPO_TABLA_CAS, then the field's own name, so with only total_cas filled the column is
    // TOTAL_CAS, and with neither it is IMPORTE. The row asks for alignment "d", which gives D for
    // a visible field; with VISIBLE set to N the result is I.
    const Caso casos[] = {
        {"C", "", "", "S", "IMPORTE", "Importe", "D"},
        {"E", "", "", "S", "IMPORTE", "Zenbatekoa", "D"},
        {"E", "total_cas", "", "S", "TOTAL_CAS", "Zenbatekoa", "D"},
        {"E", "total_cas", "total_eus", "S", "TOTAL_EUS", "Zenbatekoa", "D"},
        {"X", "total_cas", "total_eus", "N", "TOTAL_EUS", "Zenbatekoa", "I"},  // any language but C is Basque
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.cas + "/" + c.eus);
        clsVedIdesentacion g;
        // The language must be in place before booCargar, because the title and the description
        // are picked from the Spanish or Basque columns during that call.
        g.strIdioma = QString::fromLatin1(c.idioma);
        common::BFG_BAS::FilaConsulta fila;
        const std::pair<const char*, const char*> columnas[] = {{"CAMPO", " importe "},
                                                                {"TIPO", "cur"},
                                                                {"LONGITUD", "15"},
                                                                {"ALINEACION", "d"},
                                                                {"DES_CAS", "Importe total"},
                                                                {"DES_EUS", "Zenbateko osoa"},
                                                                {"VISIBLE", c.visible},
                                                                {"ORDENABLE", "s"},
                                                                {"ORDEN_INICIAL", "3"},
                                                                {"CAMPO_TABLA_CAS", c.cas},
                                                                {"CAMPO_TABLA_EUS", c.eus},
                                                                {"TIT_CAS", "Importe"},
                                                                {"TIT_EUS", "Zenbatekoa"},
                                                                {"FORMATEO", "importe"},
                                                                {"ORDEN", "1"}};
        // add takes the value first and the key second, the reverse of the pairs in the table
        // above.
        for (const auto& [k, v] : columnas) fila.add(QString::fromUtf8(v), QString::fromLatin1(k));
        submission::clsCampoConsulta campo;
        // The field finds the language through this pointer. The manager is declared before the
        // field and so is destroyed after it, which keeps the pointer valid for the field's whole
        // life.
        campo.objVedIdesentacion = &g;
        ASSERT_TRUE(campo.booCargar(fila));
        // Names and codes are normalised on loading: " importe " loses its spaces and becomes
        // IMPORTE, "cur" becomes CUR, and "s" counts as a yes for ORDENABLE.
        EXPECT_EQ(campo.strNombre, u"IMPORTE"_qs);
        EXPECT_EQ(campo.strTipo, u"CUR"_qs);
        EXPECT_EQ(campo.lngLongitud, 15);
        EXPECT_EQ(campo.intOrdenInicial, 3);
        EXPECT_TRUE(campo.booOrdenable);
        EXPECT_EQ(campo.strFormateo, u"IMPORTE"_qs);
        EXPECT_EQ(campo.strCampoTabla().toStdString(), c.columna);
        EXPECT_EQ(campo.strTitulo.toStdString(), c.titulo);
        EXPECT_EQ(campo.strAlinecion.toStdString(), c.alineacion);
        EXPECT_EQ(campo.strDescripcion, c.idioma[0] == 'C' ? u"Importe total"_qs : u"Zenbateko osoa"_qs);
    }
    // A row without a column fails the field, but the other columns still load.
    clsVedIdesentacion g;
    common::BFG_BAS::FilaConsulta incompleta;
    incompleta.add(u"NIF"_qs, u"CAMPO"_qs);
    incompleta.add(u"9"_qs, u"LONGITUD"_qs);
    submission::clsCampoConsulta campo;
    campo.objVedIdesentacion = &g;
    EXPECT_FALSE(campo.booCargar(incompleta));
    EXPECT_EQ(campo.strNombre, u"NIF"_qs);
    EXPECT_EQ(campo.lngLongitud, 9);
    // With neither table column present, the name is used as the column, just as when both are
    // empty.
    EXPECT_EQ(campo.strCampoTabla(), u"NIF"_qs);
    // Missing columns are reported one by one and do not stop at the first. The row has two of the
    // fifteen columns used above; the check sets a minimum and leaves the exact number of boxes
    // open.
    EXPECT_GE(titulos().count(u"Cargar Valores de Campo"_qs), 10);
}

TEST_F(Gestor, ValuesAreFittedToTheirColumnsAndCommonColumnsCompared) {
    // This field has no manager assigned: fitting a value and giving the alignment code work from
    // lngLongitud and strAlinecion alone.
    submission::clsCampoConsulta c;
    c.lngLongitud = 6;
    // The width is 6. Centring "abc" leaves three spaces to share out, one before and two after,
    // so the odd one goes to the right. "abcdefgh" is cut to its first six characters, and an
    // empty alignment behaves as I. The codes are 0 for left, 1 for right and 2 for centred.
    const std::tuple<const char*, const char*, const char*, int> casos[] = {
        {"C", " ab ", "  ab  ", 2}, {"C", "abc", " abc  ", 2},     {"D", "ab", "    ab", 1},
        {"I", "ab", "ab    ", 0},   {"", "abcdefgh", "abcdef", 0},
    };
    for (const auto& [alineacion, valor, esperado, codigo] : casos) {
        c.strAlinecion = QString::fromLatin1(alineacion);
        EXPECT_EQ(c.strValorFormateado(QString::fromLatin1(valor)).toStdString(), esperado) << alineacion;
        EXPECT_EQ(c.lngColAlignment(), codigo);
    }

    clsVedIdesentacion g;
    // Whatever text is passed ends up in EJERCICIO, the one column these rows have. The rows are
    // shared pointers because that is what the collection takes.
    auto fila = [](const char* nif) {
        auto f = std::make_shared<common::BFG_BAS::FilaConsulta>();
        f->add(QString::fromLatin1(nif), u"EJERCICIO"_qs);
        return f;
    };
    submission::FilasDeclaracion filas;
    // A single row has nothing to differ from, so its column counts as common.
    filas.add(fila("2004"));
    EXPECT_TRUE(g.booComprobarCampoComun(u"EJERCICIO"_qs, filas));
    // Values are compared without their outer spaces, so " 2004 " equals "2004"; the 2005 added
    // next is a real difference, and one such row is enough for false.
    filas.add(fila(" 2004 "));
    EXPECT_TRUE(g.booComprobarCampoComun(u"EJERCICIO"_qs, filas));
    filas.add(fila("2005"));
    EXPECT_FALSE(g.booComprobarCampoComun(u"EJERCICIO"_qs, filas));
    sinCajas();
    EXPECT_FALSE(g.booComprobarCampoComun(u"NIF"_qs, filas));
    // Asking for a column the rows do not have gives false together with one box whose title is
    // empty. This list therefore holds one empty title, which is not the same as no box.
    EXPECT_EQ(titulos(), QStringList{QString()});
}

TEST_F(Gestor, ThePersonalSettingsAreSavedAtCloseAndReadBackAtTheNextLoad) {
    {
        clsVedIdesentacion g;
        cargar(g);
        filtrar(g, u"DESTINO"_qs, u"P"_qs);
        filtrar(g, u"COD_PROVINCIA"_qs, u"53"_qs);
        g.colOrden.clear();
        // The order receives the very fields held in colCampos, under their names. Their sequence
        // here becomes the numbering of the "Campo Ordenacion" keys in the file.
        g.colOrden.add(g.colCampos(u"IMPORTE"_qs), u"IMPORTE"_qs);
        g.colOrden.add(g.colCampos(u"NIF"_qs), u"NIF"_qs);
        g.Cerrar();
    }
    // The file is opened after Cerrar because closing is what writes the settings.
    const plat::ini::Document ini(e.ini);
    const QString general = u"Gestion de Presentaciones - PRESENTACION"_qs;
    // The count covers the 11 configured fields, not just the two that have a filter.
    EXPECT_EQ(ini.value(general, u"Numero Campos"_qs), u"11"_qs);
    EXPECT_EQ(ini.value(general, u"Numero Campos Ordenacion"_qs), u"2"_qs);
    EXPECT_EQ(ini.value(general, u"Campo Ordenacion 1"_qs), u"IMPORTE"_qs);
    // The number in the section name is the field's position in the configuration; DESTINO is the
    // eighth column of the SELECT.
    EXPECT_EQ(ini.value(u"PRESENTACION - Campo 8"_qs, u"Nombre"_qs), u"DESTINO"_qs);
    EXPECT_EQ(ini.value(u"PRESENTACION - Campo 8"_qs, u"Valor Seleccion"_qs), u"P"_qs);
    EXPECT_EQ(ini.value(u"Opciones"_qs, u"Idioma"_qs), u"C"_qs) << "the program's own settings stay";

    clsVedIdesentacion g;
    cargar(g);
    EXPECT_EQ(g.colOrden.keys(), (QStringList{u"IMPORTE"_qs, u"NIF"_qs}));
    EXPECT_EQ(g.colCampos(u"DESTINO"_qs)->strValorSeleccion, u"P"_qs);
    EXPECT_EQ(g.colCampos(u"COD_PROVINCIA"_qs)->strValorSeleccion, u"53"_qs);
    EXPECT_EQ(g.colCampos(u"NIF"_qs)->strValorSeleccion, QString());
    ASSERT_TRUE(g.booCargarDeclaraciones());
    // Both filters came back and act together: of the five declarations only F33333333 has
    // destination P and province 53.
    EXPECT_EQ(submission_test::nifs(g.colDeclaraciones), QStringList{u"F33333333"_qs});

    // An empty order is saved as 0 and gives the initial order back.
    g.colOrden.clear();
    g.Cerrar();
    clsVedIdesentacion h;
    cargar(h);
    EXPECT_EQ(h.colOrden.keys(), (QStringList{u"NOMBRE"_qs, u"NIF"_qs}));
}

TEST_F(Gestor, ABrokenSettingStopsTheReadingWhereItStands) {
    const QString general = u"Gestion de Presentaciones - PRESENTACION"_qs;
    // The count promises two order fields, but the second names a field that is not configured.
    // The first is in lower case and is still found as NIF.
    plat::ini::writeString(e.ini, general, u"Numero Campos Ordenacion"_qs, u"2"_qs);
    plat::ini::writeString(e.ini, general, u"Campo Ordenacion 1"_qs, u"nif"_qs);
    plat::ini::writeString(e.ini, general, u"Campo Ordenacion 2"_qs, u"YA_NO_EXISTE"_qs);
    plat::ini::writeString(e.ini, general, u"Numero Campos"_qs, u"1"_qs);
    // This filter is valid in itself. It stands in the file to show whether the reading went on
    // after the broken order field.
    plat::ini::writeString(e.ini, u"PRESENTACION - Campo 1"_qs, u"Nombre"_qs, u"DESTINO"_qs);
    plat::ini::writeString(e.ini, u"PRESENTACION - Campo 1"_qs, u"Valor Seleccion"_qs, u"I"_qs);
    clsVedIdesentacion g;
    e.configurar(g);
    // A fault in the personal settings is reported but does not fail the load, since the
    // configuration itself was read.
    EXPECT_TRUE(g.booCargarConfiguracion(e.bdl));
    EXPECT_EQ(titulos(), QStringList{u"Cargar Configuracion Personal"_qs});
    EXPECT_EQ(g.colOrden.keys(), QStringList{u"NIF"_qs}) << "what was read before the fault stays";
    EXPECT_EQ(g.colCampos(u"DESTINO"_qs)->strValorSeleccion, QString()) << "the filters come after the order";

    // A count beyond 16 bits is an overflow, not a loop over 100000 keys.
    plat::ini::writeString(e.ini, general, u"Numero Campos Ordenacion"_qs, u"100000"_qs);
    clsVedIdesentacion h;
    e.configurar(h);
    EXPECT_TRUE(h.booCargarConfiguracion(e.bdl));
    EXPECT_EQ(titulos(), QStringList{u"Cargar Configuracion Personal"_qs});
    // Here the reading stops at the count, before any order field is added, so the initial order
    // is used. The manager above had already taken NIF from the file and kept that instead.
    EXPECT_EQ(h.colOrden.keys(), (QStringList{u"NOMBRE"_qs, u"NIF"_qs}));
}

TEST_F(Gestor, AFailedLoadReportsItAndNeverOverwritesTheSettings) {
    const QString general = u"Gestion de Presentaciones - PRESENTACION"_qs;
    // A saved order other than the initial NOMBRE, NIF makes an unwanted rewrite show up when the
    // bytes are compared.
    plat::ini::writeString(e.ini, general, u"Numero Campos Ordenacion"_qs, u"1"_qs);
    plat::ini::writeString(e.ini, general, u"Campo Ordenacion 1"_qs, u"IMPORTE"_qs);
    const QByteArray antes = tessal_test::readAll(e.ini);
    {
        // No reference database: one box, the data database still opened.
        clsVedIdesentacion g;
        e.configurar(g);
        EXPECT_FALSE(g.booCargarConfiguracion(e.copia.path() + u"/NoEsta.mdb"_qs));
        const QStringList t = titulos();
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(t.first(), u"Cargar Configuracion Gestor de Presentacion"_qs);
        EXPECT_TRUE(g.dtbW && g.dtbW->isOpen());
        EXPECT_TRUE(g.colCampos.isEmpty());
        // No field was loaded, so saving now would replace the user's settings with those of an
        // empty manager. Closing after a failed load must leave the file alone.
        g.Cerrar();
    }
    EXPECT_EQ(tessal_test::readAll(e.ini), antes);
    {
        // No data database: its box and one for each combo's values.
        clsVedIdesentacion g;
        e.configurar(g);
        g.strBD = e.copia.path() + u"/NoEsta.mdb"_qs;
        EXPECT_FALSE(g.booCargarConfiguracion(e.bdl));
        const QStringList t = titulos();
        EXPECT_EQ(t.count(u"Cargar Configuracion Gestor de Presentacion"_qs), 1);
        EXPECT_EQ(t.count(u"booBAS_CargarColeccion"_qs), 2);
        // The fields come from the reference database and the order from the settings file, so
        // both are in place although the data database could not be opened and the load returned
        // false.
        EXPECT_EQ(g.colOrden.keys(), QStringList{u"IMPORTE"_qs});
    }
    // The second manager was not closed by hand but destroyed at the end of its block, so this
    // comparison covers the destructor as well as Cerrar.
    EXPECT_EQ(tessal_test::readAll(e.ini), antes);
}

TEST_F(Gestor, ClosingSavesOnceAndLeavesNothingBehind) {
    // Held by pointer so that reset can run the destructor before the file is compared for the
    // last time.
    auto g = std::make_unique<clsVedIdesentacion>();
    cargar(*g);
    g->Cerrar();
    EXPECT_TRUE(g->booCerrado());
    EXPECT_FALSE(g->frmImpresora());
    EXPECT_FALSE(g->objArbolErrores());
    EXPECT_TRUE(g->colCampos.isEmpty());
    // Changed after the close: neither a second close nor the destructor writes again.
    plat::ini::writeString(e.ini, u"Gestion de Presentaciones - PRESENTACION"_qs, u"Numero Campos"_qs,
                           u"7"_qs);
    // The bytes are taken after the 7 was written. Another save would put the manager's own field
    // count in its place and so be noticed.
    const QByteArray despues = tessal_test::readAll(e.ini);
    g->Cerrar();
    g.reset();
    EXPECT_EQ(tessal_test::readAll(e.ini), despues);
    sinCajas();
}

TEST_F(Gestor, AManagerWithoutConfigurationStillOffersItsServices) {
    // Nothing is loaded in this test: the windows and the error tree have to be available from a
    // manager that was merely constructed.
    clsVedIdesentacion g;
    ASSERT_TRUE(g.frmImpresora());
    ASSERT_TRUE(g.frmAvance());
    ASSERT_TRUE(g.objArbolErrores());
    ASSERT_TRUE(g.frmAvisoCartaPago());
    ASSERT_TRUE(g.frmCambiarFP());
    EXPECT_TRUE(g.strFicConfiguracion.endsWith(u"Keldar_VEDIDE.INI"_qs));
    // The texts of the progress window are looked up by key and language. With no messages loaded
    // both lookups fail and each reports a box, yet the window is shown. The language named in the
    // boxes is C although none was set, so C is the default.
    g.MostrarFormularioAvance();
    EXPECT_EQ(cajas(), (QStringList{u": No se pudo encontrar el mensaje 'M_TRANSMISION' en el idioma 'C'."_qs,
                                    u": No se pudo encontrar el mensaje 'M_CANCELAR' en el idioma 'C'."_qs}));
    EXPECT_TRUE(g.frmAvance()->booMostrado());
    g.booActivarFormularioSeleccion();  // no selection window: nothing
    EXPECT_FALSE(g.frmSeleccion());
    g.Cerrar();
    sinCajas();
    // Closed, it offers no window again, not even one it made when asked.
    EXPECT_FALSE(g.frmImpresora());
    EXPECT_FALSE(g.frmAvisoCartaPago());
    EXPECT_FALSE(g.frmCambiarFP());
}

TEST_F(Gestor, WindowsNeverAskedForAreNotMadeAfterClosing) {
    clsVedIdesentacion g;
    // Closing comes before any request for these two windows, so a getter that creates its window
    // on demand would be caught doing so here.
    g.Cerrar();
    EXPECT_FALSE(g.frmAvisoCartaPago());
    EXPECT_FALSE(g.frmCambiarFP());
    g.MostrarFormularioCambiarFP();  // nothing to show
    g.MostrarFormularioAvisoCartaPago(nullptr);
    sinCajas();
}

TEST_F(Gestor, PaymentMessagesCountDirectDebitsAndLetters) {
    clsVedIdesentacion g;
    cargar(g);
    QWidget ventana;
    ventana.show();
    struct Caso {
        int16_t domi, cp;
        int respuesta;
        const char* texto;
        bool cancelado;
    };
    // A count of zero drops its line, and with both at zero there is no question and nothing is
    // cancelled. The line on direct debits brings its own line break, so with 2 and 0 the text
    // still ends in one.
    const Caso casos[] = {
        {0, 0, plat::mb::Ok, nullptr, false},
        {0, 3, plat::mb::Ok, "Declaraciones con carta de pago: 3", false},
        {2, 3, plat::mb::Cancel,
         "Declaraciones con domiciliación bancaria: 2\r\nDeclaraciones con carta de pago: 3", true},
        {2, 0, plat::mb::Ok, "Declaraciones con domiciliación bancaria: 2\r\n", false},
    };
    for (const Caso& c : casos) {
        // An answer is scripted just for the cases that show a box; otherwise it would be left
        // over for a later one.
        if (c.texto) msgs->scriptAnswer(c.respuesta);
        // The flag starts as the opposite of the expected result, so the call has to set it in
        // every case, including the one without a box.
        bool cancelado = !c.cancelado;
        g.MostrarMensajeDomiciliacionCartaPago(c.domi, c.cp, cancelado, &ventana);
        EXPECT_EQ(cancelado, c.cancelado);
        EXPECT_TRUE(ventana.isVisible());
        if (!c.texto) {
            sinCajas();
            continue;
        }
        // The index below needs one entry, hence ASSERT. Clearing the list at the end of the round
        // makes this count start from zero in the next case.
        ASSERT_EQ(msgs->shown.size(), 1u);
        EXPECT_EQ(msgs->shown[0].text, QString::fromUtf8(c.texto));
        EXPECT_EQ(msgs->shown[0].title, u"Forma de pago"_qs);
        EXPECT_EQ(msgs->shown[0].style, plat::mb::OkCancel | plat::mb::Information);
        msgs->clear();
    }
    // The argument is the key of a configured message, not its text, and the spaces around it are
    // ignored.
    g.MostrarMensajeSinOpcionCambioFP(u" M_FP_SELUNA "_qs);
    EXPECT_EQ(cajas(),
              QStringList{u"Cambio de forma de pago: Seleccione una sola declaración para cambiar su forma "
                          u"de pago."_qs});
}

}  // namespace
