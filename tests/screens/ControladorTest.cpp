/*
 * Runs the list controller of a window against a database that each test builds anew from an SQL
 * script. The fixture opens the storage, loads the object, connection and screen managers from it,
 * and only then creates the window whose controller uses them. A test first registers columns,
 * conditions and remembered values, then calls inicializar and CargarGrid, and compares the grid
 * cells, the selected row, the dependent button and the message boxes. Two tests act from a timer
 * while a load is still running, and one prints the list to PDF and reads its text back.
 */
#include <QPushButton>
#include <QTimer>

#include "Ventana.h"
#include "platform/jet/Jet.h"
#include "platform/printer/Printer.h"
#include "screens/clsControladorGrid.h"
#include "screens/clsFlexGrid.h"
#include "storage/clsGestorConexSQL.h"
#include "storage/clsInterfazAlmacDAO36.h"

namespace screens_test {
namespace {

using screens::clsControladorGrid;
using screens::clsFlexGrid;

// The list window of the fixture: a grid and a button that needs a row.
class VentanaLista : public QWidget {
  public:
    // The grid and the button have the window as Qt parent, which deletes them. The controller is
    // a member, so it is destroyed before the base class deletes those children and never outlives
    // the grid it works on.
    VentanaLista() {
        screens::nombrar(this, QStringLiteral("F_PERSONAS"));
        screens::colocar(this, 0, 0, 9000, 4000);
        grd = new clsFlexGrid(this);
        screens::nombrar(grd, QStringLiteral("grdLista"));
        screens::colocar(grd, 60, 60, 8800, 2400);
        grd->setCols(4);
        cmdBorrar = new QPushButton(this);
        // The name and index 2 must match the pair that inicializar passes to
        // AddControlDependiente, or the controller would not find the button to enable or disable.
        screens::nombrar(cmdBorrar, QStringLiteral("cmd"), 2);
        controlador = std::make_unique<clsControladorGrid>();
    }
    clsFlexGrid* grd;
    QPushButton* cmdBorrar;
    std::unique_ptr<clsControladorGrid> controlador;
};

class Controlador : public ConMensajes {
  protected:
    // The order matters: the file must exist before it is connected to, and the three managers
    // read their tables through that connection. Each ASSERT stops the set-up, so a failed load
    // does not go on to a window without managers.
    void SetUp() override {
        ruta = carpeta.file(QStringLiteral("Lista.mdb"));
        plat::jet::Database::create(ruta, QString::fromUtf8(tessal_test::readAll(
                                              tessal_test::fixture(QStringLiteral("screens/Lista.sql")))));
        ASSERT_TRUE(almacen.booConectar(ruta, false, true));
        ASSERT_TRUE(objetos.booCargarGestorObjetos(almacen));
        ASSERT_TRUE(conexiones.booCargarConexiones(almacen));
        ASSERT_TRUE(pantallas.booCargarGestorPantallas(&almacen));
        sinCajas();
        v = std::make_unique<VentanaLista>();
    }
    clsControladorGrid& c() { return *v->controlador; }
    // Conditions given without a column name have to be added before this call. One added
    // afterwards must name its column, as ConditionsWithAndWithoutTheirColumn shows.
    void inicializar(const QString& idioma = QStringLiteral("C")) {
        c().AddControlDependiente(QStringLiteral("cmd"), 2);
        c().AddCampoSeleccion(3);  // NIF: the third value set from the row
        c().Inicializar(&pantallas, &conexiones, &almacen, &objetos, v.get(),
                        QStringLiteral("LISTA_PERSONAS"), QStringLiteral("LST_PER"), idioma, v->grd);
    }
    storage::ListaTextos orden(const char* campo) {
        storage::ListaTextos o;
        o.add(QString::fromLatin1(campo));
        return o;
    }
    // Gives one text per grid row, the header first, with the cells joined by a bar. A blank row
    // of four columns therefore reads as three bars.
    QStringList filas() const {
        QStringList out;
        for (int r = 0; r < v->grd->Rows(); ++r) {
            QStringList t;
            for (int k = 0; k < v->grd->Cols(); ++k) t << v->grd->TextMatrix(r, k);
            out << t.join(u'|');
        }
        return out;
    }

    // Members are destroyed in reverse order: the window goes first, then the managers and the
    // storage its controller was given, and the folder last, once nothing holds the database file
    // in it.
    tessal_test::TempFolder carpeta;
    QString ruta;
    storage::clsInterfazAlmacDAO36 almacen;
    objects::clsgestorObjetos objetos;
    storage::clsGestorConexSQL conexiones;
    screens::clsGestorPantallas pantallas;
    std::unique_ptr<VentanaLista> v;
};

TEST_F(Controlador, LoadsDistinctRowsUnderTheHeader) {
    // The first argument counts columns from 1 while the grid counts from 0: column 4 gets width 0
    // and is checked as ColWidth(3), column 3 gets width 1200 and alignment 7 and is checked as
    // ColWidth(2).
    c().AddColumna(4, 0, 0);
    c().AddColumna(3, 1200, 7);
    inicializar();
    c().CargarGrid(orden("NOMBRE"), false);
    sinCajas();
    EXPECT_EQ(c().lngFilas(), 4);
    EXPECT_EQ(filas(),
              (QStringList{QStringLiteral("NIF|Nombre|Importe|Ejercicio del documento"),
                           QStringLiteral("22222222J|Ander|10,00|2004"),
                           QStringLiteral("33333333P|Maite Arrieta|0,25|2003"),
                           S("11111111H|Zuriñe|1.234,50|2004"), S("44444444A|Íñigo|2.000,00|2004")}));
    // With no remembered values the first data row is selected, and ColSel at the last column, 3,
    // shows that the selection spans the whole row.
    EXPECT_EQ(c().lngFilaSeleccionada(), 1);
    EXPECT_EQ(v->grd->ColSel(), 3);
    EXPECT_TRUE(v->cmdBorrar->isEnabled());
    EXPECT_EQ(v->grd->ColWidth(3), 0);
    EXPECT_EQ(v->grd->ColWidth(2), 1200);
    EXPECT_EQ(v->grd->ColAlignment(2), 7);
    // The instances hold the row's values in the connection's column order.
    const auto& fila = *c().Datos->item(4);
    // Item 4 is the fourth data row, Íñigo. NIF is its third value although the grid shows it
    // first, which is why inicializar registers selection field 3 and not 1.
    EXPECT_EQ(fila.keyAt(3), u"NIF");
    EXPECT_EQ(fila.item(3), plat::Value(QStringLiteral("44444444A")));
}

TEST_F(Controlador, SelectsTheRememberedRowAgain) {
    inicializar(QStringLiteral("E"));
    c().strIdioma = QStringLiteral("E");
    // Ordered by NIF, the rows begin with 1, 2, 3 and 4, so this value is found in row 3.
    c().ValoresSeleccion_ADD(QStringLiteral("33333333P"));
    c().CargarGrid(orden("NIF"), true);
    EXPECT_EQ(c().lngFilaSeleccionada(), 3);
    EXPECT_EQ(v->grd->TextMatrix(0, 3), u"Ekitaldia");
    // A number never equals a text; two identifying values for one field are ignored.
    c().ValoresSeleccion_RESET();
    c().ValoresSeleccion_ADD(int32_t(33333333));
    c().CargarGrid(orden("NIF"), true);
    EXPECT_EQ(c().lngFilaSeleccionada(), 1);
    // There is no reset before this call, so the number and the text now both stand for the single
    // selection field. Neither is used, and the selection falls back to row 1.
    c().ValoresSeleccion_ADD(QStringLiteral("33333333P"));
    c().CargarGrid(orden("NIF"), true);
    EXPECT_EQ(c().lngFilaSeleccionada(), 1);
    sinCajas();
}

TEST_F(Controlador, ConditionsWithAndWithoutTheirColumn) {
    c().AddCondicionConsulta(QStringLiteral("ANIO"), QStringLiteral("="), int32_t(2004));
    // A condition with an empty value does not filter: no person has an empty name, yet the three
    // rows of 2004 still come back.
    c().AddCondicionConsulta(QStringLiteral("NOMBRE"), QStringLiteral("="), QString());
    inicializar();
    c().CargarGrid(orden("NIF"), false);
    sinCajas();
    EXPECT_EQ(c().lngFilas(), 3);

    // An operator of its own words never reaches the SQL text.
    c().RemoveCondicionConsulta(QStringLiteral("ANIO"));
    c().AddCondicionConsulta(QStringLiteral("ANIO"), QStringLiteral("= 0 OR 1 ="), int32_t(2004),
                             QStringLiteral("ANIO"));
    c().CargarGrid(orden("NIF"), false);
    // The refused operator is reported while the query is being built, and the load ends with no
    // rows rather than with unfiltered ones.
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Generar CONSULTA")});
    EXPECT_EQ(c().lngFilas(), 0);
    c().RemoveCondicionConsulta(QStringLiteral("ANIO"));

    // A condition added after the set-up has no column: no rows at all.
    c().AddCondicionConsulta(QStringLiteral("ANIO"), QStringLiteral("="), int32_t(2003));
    c().CargarGrid(orden("NIF"), false);
    EXPECT_FALSE(titulos().isEmpty());
    EXPECT_EQ(c().lngFilas(), 0);
    // A grid without data keeps its header and one blank row. Row 1 still counts as selected then,
    // so lngFilas, and not the selected row, tells whether there is data; the button follows the
    // data.
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("NIF|Nombre|Importe|Ejercicio del documento"),
                                    QStringLiteral("|||")}));
    EXPECT_EQ(c().lngFilaSeleccionada(), 1);
    EXPECT_FALSE(v->cmdBorrar->isEnabled());
    c().RemoveCondicionConsulta(QStringLiteral("ANIO"));
    // Naming the column in the fourth argument makes a late condition usable. Only Maite's row is
    // of 2003.
    c().AddCondicionConsulta(QStringLiteral("ANIO"), QStringLiteral("="), int32_t(2003),
                             QStringLiteral("ANIO"));
    c().CargarGrid(orden("NIF"), false);
    EXPECT_EQ(c().lngFilas(), 1);
    EXPECT_TRUE(v->cmdBorrar->isEnabled());
    sinCajas();
}

TEST_F(Controlador, ALoadAskedForDuringALoadFollowsIt) {
    inicializar();
    bool lanzada = false;
    // No event loop runs in the test, so this timer can fire only if CargarGrid processes events
    // itself. The inner call finds a load under way and has to be carried out after it, not lost
    // or mixed with it.
    QTimer::singleShot(0, [&] {
        lanzada = true;
        EXPECT_TRUE(c().booCargando());
        c().CargarGrid(orden("NOMBRE"), false);
    });
    c().CargarGrid(orden("NIF"), false);
    EXPECT_TRUE(lanzada);
    EXPECT_FALSE(c().booCargando());
    EXPECT_EQ(c().lngFilas(), 4);
    // Ander comes first by name, while the NIF order of the outer call would put Zuriñe here, so
    // the later request decided the result. Five rows are the header and four people, so nothing
    // was loaded twice.
    EXPECT_EQ(v->grd->TextMatrix(1, 1), u"Ander");
    EXPECT_EQ(v->grd->Rows(), 5);
    sinCajas();
}

TEST_F(Controlador, AWindowClosedDuringALoad) {
    inicializar();
    // Closed while the load is under way, not before it starts or after it ends.
    bool cargando = false;
    QTimer::singleShot(0, [&] {
        cargando = v->controlador->booCargando();
        v.reset();
    });
    // The timer destroys the controller while its own CargarGrid is still on the stack. After the
    // call this pointer dangles, so the checks read only the local flag and v.
    auto* controlador = v->controlador.get();
    controlador->CargarGrid(orden("NIF"), false);
    EXPECT_TRUE(cargando) << "the window was not closed during the load";
    EXPECT_FALSE(v);
    sinCajas();
}

TEST_F(Controlador, PrintsTheListWithTotals) {
    c().AddColumna(4, 0, 0);
    c().AddColumna(3, 1200, 7);
    c().AddColumna(2, 1200, 4);
    inicializar();
    c().CargarGrid(orden("NIF"), false);
    plat::setPdfFolder(carpeta.path());
    ASSERT_TRUE(plat::printer().select(plat::pdfPrinterName()));
    plat::Collection<QString> totales;
    // The name of a column to total is matched without regard to case or surrounding blanks: this
    // finds the column headed Importe.
    totales.add(QStringLiteral(" importe "));
    c().ImprimirFlexGrid(QStringLiteral("Lista de personas"), QStringLiteral("Filas: 4"), v->grd, *c().Datos,
                         objetos, QStringLiteral("LST_PER"), QStringLiteral("C"), totales, true, 9);
    sinCajas();
    const QString pdf = plat::printer().lastOutputFile();
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList lineas = tessal_test::runTool(QStringLiteral("pdftotext"),
                                                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                   .split(u'\n');
    // The folder is a setting outside the fixture, so it is put back before the checks, where a
    // failed ASSERT would leave the test.
    plat::setPdfFolder(QString());
    QStringList sinVacias;
    // Runs of blanks are folded to one, so the comparisons below do not depend on how the columns
    // are padded.
    for (const QString& l : lineas)
        if (!l.trimmed().isEmpty()) sinVacias << l.simplified();
    // Widths: NIF 9, Nombre 13, Importe 8 (its longest text, above its length 6); the year is hidden.
    const QString regla(5 + 10 + 14 + 9 + 5, u'-');
    ASSERT_GE(sinVacias.size(), 11) << lineas.join(u'\n').toStdString();
    // Each visible column takes its width plus one, 10 + 14 + 9, and with the two fives the rule
    // is 43 dashes long.
    EXPECT_EQ(sinVacias[0], regla);
    // Title and filter line are printed in capitals although they were passed in mixed case.
    EXPECT_EQ(sinVacias[1], QStringLiteral("LISTA DE PERSONAS"));
    EXPECT_EQ(sinVacias[2], QStringLiteral("FILAS: 4"));
    EXPECT_EQ(sinVacias[3], QStringLiteral("NIF Nombre Importe"));
    EXPECT_EQ(sinVacias[4], regla);
    EXPECT_EQ(sinVacias[5], S("1. 11111111H Zuriñe 1.234,50"));
    EXPECT_EQ(sinVacias[7], QStringLiteral("3. 33333333P Maite Arrieta 0,25"));
    EXPECT_EQ(sinVacias[9], regla);
    // The total adds all four rows: 1.234,50 + 10,00 + 0,25 + 2.000,00.
    EXPECT_EQ(sinVacias[10], QStringLiteral("3.244,75"));
}

}  // namespace
}  // namespace screens_test
