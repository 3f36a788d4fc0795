// The arithmetic of the window of rows as a table of cases.
#include <gtest/gtest.h>

#include <optional>

#include "list_control/clsVentanaFilas.h"
#include "platform/Error.h"

namespace lista_test {
namespace {

using list_control::clsVentanaFilas;
using list_control::VentanaFilas;

// One position of the scroll bar and the window expected from it.
struct Caso {
    const char* nombre;
    // Number of records, value of the scroll bar, and rows of the grid with its fixed row
    // included.
    int N, V, Rows;
    // Records skipped before the window and the last record it reaches: value 40 with 17 rows
    // gives 40 and 40 + 16 = 56.
    int s, e;
    // New value for the scroll bar, or empty when there is none to set.
    std::optional<int> barra;
    int primero, ultimo;  // records shown: s + 1 .. min(s + window, N)
};

// F = 1. Paged lists have Rows = R (window of R - 1); unpaged Rows = N + 1.
const Caso kCasos[] = {
    {"primera pagina", 100, 0, 17, 0, 16, std::nullopt, 1, 16},
    {"pagina intermedia", 100, 40, 17, 40, 56, std::nullopt, 41, 56},
    {"ultima pagina justa", 100, 84, 17, 84, 100, 100, 85, 100},
    {"barra mas alla del principio de la ultima pagina", 100, 90, 17, 84, 100, std::nullopt, 85, 100},
    {"barra en el penultimo registro", 100, 99, 17, 83, 99, 83, 84, 99},
    {"barra al final", 100, 100, 17, 84, 100, std::nullopt, 85, 100},
    {"lista de una pagina mas uno", 17, 0, 17, 0, 16, std::nullopt, 1, 16},
    {"lista de una pagina mas uno, al final", 17, 17, 17, 1, 17, std::nullopt, 2, 17},
    {"sin paginar: todo cabe", 16, 0, 17, 0, 16, 16, 1, 16},
    {"sin paginar: un registro", 1, 0, 2, 0, 1, 1, 1, 1},
    {"sin paginar: la barra ya al final", 16, 16, 17, 0, 16, std::nullopt, 1, 16},
    {"sin paginar: pagina mayor que la lista", 5, 0, 6, 0, 5, 5, 1, 5},
    {"mas de 32767 registros", 40000, 39990, 17, 39984, 40000, std::nullopt, 39985, 40000},
};

TEST(VentanaFilas, TheScrollValueGivesTheRecordsShown) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        // Near the end the start is pulled back to keep the window full: value 90 would reach 106
        // of 100 records, so s becomes 100 - 16 = 84. Value 99 is a case of its own and gives 83
        // to 99.
        const VentanaFilas v = clsVentanaFilas::Colocar(c.N, c.V, c.Rows, 1);
        EXPECT_EQ(v.s, c.s);
        EXPECT_EQ(v.e, c.e);
        EXPECT_EQ(v.barra, c.barra);
        // One row is fixed, so 17 rows show 16 records.
        const int ventana = c.Rows - 1;
        EXPECT_EQ(v.s + 1, c.primero);
        EXPECT_EQ(std::min(v.s + ventana, c.N), c.ultimo);
    }
}

TEST(VentanaFilas, TheSelectedRecordFindsItsGridRowOnlyInsideTheWindow) {
    const VentanaFilas primera = clsVentanaFilas::Colocar(100, 0, 17, 1);
    const VentanaFilas media = clsVentanaFilas::Colocar(100, 40, 17, 1);
    const VentanaFilas todo = clsVentanaFilas::Colocar(5, 0, 6, 1);
    struct {
        int k;
        // Refers to the windows built above, which live until the end of the test.
        const VentanaFilas& v;
        bool paginado;
        int fila;
    } casos[] = {
        {1, primera, true, 2},    {16, primera, true, 17}, {17, primera, true, 0}, {0, primera, true, 0},
        {41, media, true, 2},     {56, media, true, 17},   {40, media, true, 0},   {57, media, true, 0},
        {1, todo, false, 1},      {5, todo, false, 5},     {6, todo, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.k);
        // In a paged list the row is k - s + 1, so record 41 with s = 40 is in row 2; in an
        // unpaged one it is k itself. Zero means the record is outside the window, or that none is
        // selected.
        EXPECT_EQ(clsVentanaFilas::lngFilaGrid(c.k, c.v, c.paginado), c.fila);
    }
}

TEST(VentanaFilas, PageKeysMoveOneRecordLessThanAPageAndStayInRange) {
    // Window of 16 rows: the large change is 16.
    EXPECT_EQ(clsVentanaFilas::lngAvanzarPagina(0, 16, 100), 15);
    // A page moves 16 - 1 = 15 records, and 90 + 15 = 105 is cut to the 100 there are. Going back,
    // 40 - 15 = 25, and 10 - 15 stops at 0.
    EXPECT_EQ(clsVentanaFilas::lngAvanzarPagina(90, 16, 100), 100);
    EXPECT_EQ(clsVentanaFilas::lngRetrocederPagina(40, 16), 25);
    EXPECT_EQ(clsVentanaFilas::lngRetrocederPagina(10, 16), 0);
}

TEST(VentanaFilas, RowsPerPageAreTheDesignHeightOverTheRowHeight) {
    // Only whole rows count: 3950 / 225 is 17.55, which gives 17. A row height of zero throws
    // instead of being divided by.
    EXPECT_EQ(clsVentanaFilas::lngFilasVisibles(3950, 225), 17);
    EXPECT_EQ(clsVentanaFilas::lngFilasVisibles(0, 225), 0);
    EXPECT_THROW(clsVentanaFilas::lngFilasVisibles(3950, 0), plat::Error);
    // The fixed row takes one of the 17, so 16 records still fit without paging and 17 do not.
    EXPECT_TRUE(clsVentanaFilas::booSinPaginar(16, 17));
    EXPECT_FALSE(clsVentanaFilas::booSinPaginar(17, 17));
    EXPECT_TRUE(clsVentanaFilas::booSinPaginar(0, 17));
}

}  // namespace
}  // namespace lista_test
