// The list's sort order: held in memory, kept in the program INI and turned
// into the order of its query, only over the list's own columns.
#include <QApplication>
#include <QFile>
#include <QTimer>

#include "Fixture.h"
#include "list_control/clsGridLista.h"
#include "platform/Ini.h"

namespace lista_test {
namespace {

using list_control::EntradaOrden;
using list_control::OrdenLista;

// INI section holding the test list's saved order: NUMEROCAMPOS gives the number of entries, and
// CAMPO_n with ORDEN_n the column and direction of each, counted from 1.
QString seccion() {
    return QStringLiteral("CONF_PRUEBA");
}

// Writes past the list, straight into the INI. The tests do this before crearLista, so the list
// finds the keys from its start.
void escribir(const MundoLista& m, const QString& clave, const QString& valor) {
    plat::ini::writeString(m.ini(), seccion(), clave, valor);
}

// Reads column 2, the name, of the first n record rows in the grid. The caller must not ask for
// more rows than the list shows.
QStringList nombres(ctrlLista* l, int n) {
    QStringList out;
    for (int r = l->FirstRow(); r < l->FirstRow() + n; ++r) out << l->grdLista->TextMatrix(r, 2);
    return out;
}

TEST(OrdenLista, ASavedOrderGovernsTheQueryWhateverTheWindowsDefault) {
    MundoLista m(20);
    // Makes a tie between records 3 and 4, to see what decides between equal names.
    m.ejecutar(QStringLiteral("UPDATE DATOS SET NOMBRE = 'Igual' WHERE CODIGO IN (3, 4)"));
    escribir(m, QStringLiteral("NUMEROCAMPOS"), QStringLiteral("2"));
    escribir(m, QStringLiteral("CAMPO_1"), QStringLiteral("NOMBRE"));
    escribir(m, QStringLiteral("ORDEN_1"), QStringLiteral("DESC"));
    // Saved in lower case on purpose: the query below carries it as CODIGO. Being the key already,
    // it is not added a second time at the end.
    escribir(m, QStringLiteral("CAMPO_2"), QStringLiteral("codigo"));
    escribir(m, QStringLiteral("ORDEN_2"), QStringLiteral("ASC"));
    ctrlLista* l = m.crearLista(false);
    // The window's default must give way to the saved order, so IMPORTE does not appear in the
    // query below.
    l->booEstablecerOrden(QStringLiteral("IMPORTE"), nullptr, QStringLiteral("ASC"));
    l->setStrSQLWhere(QStringLiteral("CODIGO <= 10"));
    l->CargarDatos();
    EXPECT_TRUE(m.mensajes->shown.empty()) << m.mensajes->texts().join(u'\n').toStdString();
    EXPECT_EQ(l->strSentencia(), l->strSQLSelect() + u" where CODIGO <= 10 order by NOMBRE DESC,CODIGO ASC"_qs);
    EXPECT_EQ(nombres(l, 4), (QStringList{u"Nombre 00010"_qs, u"Nombre 00009"_qs, u"Nombre 00008"_qs,
                                          u"Nombre 00007"_qs}));
    // Equal names keep the key order.
    EXPECT_EQ(m.numerosVisibles(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // "Igual" sorts before "Nombre ...", so in descending order the tied pair comes last, in rows
    // 9 and 10. CODIGO ASC puts 3 ahead of 4, which makes 3 the ninth row, FirstRow() + 8.
    EXPECT_EQ(l->grdLista->TextMatrix(l->FirstRow() + 8, 1), u"3");
}

TEST(OrdenLista, SavedKeysAreReadAsTheyStandAndOnlyListColumnsReachTheQuery) {
    struct {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> claves;
        // What Orden() gives before any check against the columns: an entry with a blank field is
        // dropped and an empty direction becomes ASC, but unknown names and odd directions are
        // still here.
        QStringList orden;  // "CAMPO TIPO" as read
        // An entry gets this far only with a column of the list and a direction of ASC or DESC, in
        // either case of letters: "oculto desc" arrives as OCULTO DESC, while "DESC, CODIGO" drops
        // its whole entry.
        QString clausula;   // what reaches the query, after the key columns
        // One message for each entry refused by the query; blank entries were skipped earlier and
        // give none. The last case has two, the unknown field and the unknown direction.
        int rechazos;
    } casos[] = {
        {"vacio", {{"NUMEROCAMPOS", ""}}, {}, u"CODIGO ASC"_qs, 0},
        {"no numerico", {{"NUMEROCAMPOS", "dos"}}, {}, u"CODIGO ASC"_qs, 0},
        {"campo en blanco y orden en blanco",
         {{"NUMEROCAMPOS", "2"}, {"CAMPO_1", " "}, {"ORDEN_1", "DESC"}, {"CAMPO_2", "FECHA"}, {"ORDEN_2", ""}},
         {u"FECHA ASC"_qs},
         u"FECHA ASC,CODIGO ASC"_qs,
         0},
        {"claves ausentes leidas como 0", {{"NUMEROCAMPOS", "1"}}, {u"0 0"_qs}, u"CODIGO ASC"_qs, 1},
        {"campo que la lista no tiene o sentido que no existe",
         {{"NUMEROCAMPOS", "3"},
          {"CAMPO_1", "NOMBRE; DROP TABLE DATOS"},
          {"ORDEN_1", "ASC"},
          {"CAMPO_2", "IMPORTE"},
          {"ORDEN_2", "DESC, CODIGO"},
          {"CAMPO_3", "oculto"},
          {"ORDEN_3", "desc"}},
         {u"NOMBRE; DROP TABLE DATOS ASC"_qs, u"IMPORTE DESC, CODIGO"_qs, u"oculto desc"_qs},
         u"OCULTO DESC,CODIGO ASC"_qs,
         2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        MundoLista m(5);
        for (const auto& [k, v] : c.claves) escribir(m, QLatin1String(k), QString::fromUtf8(v));
        ctrlLista* l = m.crearLista(false);
        // Held in a variable because the loop below walks the object it points to; a temporary
        // pointer could be released before the loop starts. A count that is empty or not a number
        // still gives an order, only without entries.
        const list_control::OrdenListaPtr o = l->Orden();
        ASSERT_TRUE(o);
        QStringList leido;
        for (const EntradaOrden& e : *o) leido << e.CAMPO + u' ' + e.TIPO_ORDEN;
        EXPECT_EQ(leido, c.orden);
        l->CargarDatos();
        EXPECT_EQ(l->strSentencia(), l->strSQLSelect() + u" order by "_qs + c.clausula);
        EXPECT_EQ(static_cast<int>(m.mensajes->shown.size()), c.rechazos);
        for (const auto& s : m.mensajes->shown) EXPECT_TRUE(s.text.endsWith(u"\r\nen ctrlLista.Ordenar.\r\n"));
        // A refused entry costs only itself: the list still loads its 5 records in the order that
        // remains.
        EXPECT_EQ(l->lngNumRegistros(), 5);
    }
}

TEST(OrdenLista, TheDefaultOrderIsKeptInMemoryUntilTheUserHasOpenedTheDialog) {
    MundoLista m(5);
    ctrlLista* l = m.crearLista(false);
    // A null order starts a new one; the next call passes the current order and so adds IMPORTE
    // behind NOMBRE.
    l->booEstablecerOrden(QStringLiteral("NOMBRE"), nullptr, QStringLiteral("ASC"));
    l->booEstablecerOrden(QStringLiteral("IMPORTE"), l->Orden(), QStringLiteral("DESC"));
    ASSERT_EQ(l->Orden()->count(), 2);
    EXPECT_EQ(l->Orden()->item(2).CAMPO, u"IMPORTE");
    // The order is in use but nothing has been written, since the dialog has not been opened yet.
    EXPECT_FALSE(QFile::exists(m.ini()));
    l->CargarDatos();
    EXPECT_EQ(l->strSentencia(), l->strSQLSelect() + u" order by NOMBRE ASC,IMPORTE DESC,CODIGO ASC"_qs);
}

TEST(OrdenLista, AcceptedOrdersAreWrittenWithoutRemovingLongerOnes) {
    MundoLista m(5);
    ctrlLista* l = m.crearLista(false);
    // The order dialog opened once (and cancelled) makes every later order saved.
    alMostrarse("list_control::frmListaOrdenar", [](QWidget* d) { d->close(); });
    l->cmdOrden_Click();
    // Needed by the rest of the test: without this flag the orders set below would stay in memory
    // and the INI checks would have nothing to read.
    ASSERT_TRUE(l->booGuardarOrden());
    auto cinco = std::make_shared<OrdenLista>();
    for (const char* c : {"CODIGO", "NOMBRE", "IMPORTE", "FECHA", "OCULTO"})
        cinco->add(EntradaOrden{QLatin1String(c), QStringLiteral("ASC")});
    l->setOrden(cinco);
    auto tres = std::make_shared<OrdenLista>();
    for (const char* c : {"FECHA", "IMPORTE", "NOMBRE"}) tres->add(EntradaOrden{QLatin1String(c), QStringLiteral("DESC")});
    // Shorter than the order saved before it, so entries 1 to 3 are overwritten and 4 and 5 stay
    // in the INI.
    l->setOrden(tres);
    EXPECT_EQ(plat::ini::getString(m.ini(), seccion(), QStringLiteral("NUMEROCAMPOS")), u"3");
    // Left over from the order of five. It does no harm because reading stops at NUMEROCAMPOS, as
    // the three fields read back below show.
    EXPECT_EQ(plat::ini::getString(m.ini(), seccion(), QStringLiteral("CAMPO_5")), u"OCULTO");
    EXPECT_EQ(plat::ini::getString(m.ini(), seccion(), QStringLiteral("ORDEN_1")), u"DESC");
    QStringList leido;
    const list_control::OrdenListaPtr guardado = l->Orden();
    for (const EntradaOrden& e : *guardado) leido << e.CAMPO;
    EXPECT_EQ(leido, (QStringList{u"FECHA"_qs, u"IMPORTE"_qs, u"NOMBRE"_qs}));
    // An empty order saves no order: the window's default applies at the next start.
    l->setOrden(std::make_shared<OrdenLista>());
    EXPECT_EQ(plat::ini::getString(m.ini(), seccion(), QStringLiteral("NUMEROCAMPOS")), u"0");
    l->CargarDatos();
    // With no entries left, the key column alone orders the query.
    EXPECT_EQ(l->strSentencia(), l->strSQLSelect() + u" order by CODIGO ASC"_qs);
}

TEST(OrdenLista, AConfiguredListIgnoresTheDefaultAndNoIniFileRefusesEveryOrder) {
    MundoLista m(5);
    // Marks the list as configured by the user, before it is created. With no order saved, Orden()
    // then stays null and the default is not taken.
    plat::ini::writeString(m.ini(), QStringLiteral("CONFIGURACIONLISTAS"), QStringLiteral("PRUEBA"),
                           QStringLiteral("S"));
    ctrlLista* l = m.crearLista(false);
    l->booEstablecerOrden(QStringLiteral("NOMBRE"), nullptr, QStringLiteral("DESC"));
    EXPECT_FALSE(l->Orden());
    l->setFicheroINI(QString());
    // Drops whatever was reported so far, so that the count below covers just the two calls that
    // follow, the read and the attempt to set an order.
    m.mensajes->clear();
    EXPECT_FALSE(l->Orden());
    l->booEstablecerOrden(QStringLiteral("NOMBRE"), nullptr, QStringLiteral("DESC"));
    ASSERT_EQ(m.mensajes->shown.size(), 2u);
    EXPECT_EQ(m.mensajes->shown[0].text, u"Debe indicar primero el Fichero INI del programa.");
    EXPECT_EQ(m.mensajes->shown[0].title, u"CtrlLista");
    EXPECT_EQ(m.mensajes->shown[0].style, plat::mb::Exclamation);
}

}  // namespace
}  // namespace lista_test
