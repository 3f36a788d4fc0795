#pragma once
// The arithmetic of the window of rows: which records a scroll position
// shows, where the selected record sits in the grid, and where the page keys
// and the cursor move the scroll position. No widgets, no data.
//
// N records; V the scroll value (0 to N); Rows the list's row count (R rows
// per page when paged, N + 1 when every record fits); F the header rows.
// Records are numbered from 1.
#include <cstdint>
#include <optional>

namespace list_control {

struct VentanaFilas {
    int32_t s = 0;  // records before the first one shown
    int32_t e = 0;  // number of the last record counted in the window
    // The scroll value the placement moves the bar to, when it moves it.
    std::optional<int32_t> barra;
};

class clsVentanaFilas {
  public:
    // Rows per page: the design height over the row height, rounded down.
    // A row height of 0 or less throws (division by zero).
    static int32_t lngFilasVisibles(int32_t p_lngAltura, int32_t p_lngAltoFila);

    // Every record fits below the header: N <= R - 1.
    static bool booSinPaginar(int32_t p_N, int32_t p_R) { return p_N <= p_R - 1; }

    // The window for the scroll value.
    static VentanaFilas Colocar(int32_t p_N, int32_t p_V, int32_t p_Rows, int32_t p_F);

    // The grid row that shows record k in that window; 0 when it is not in it.
    // `paginado` false is the grid whose first window row is the header's
    // next (FirstRow = F).
    static int32_t lngFilaGrid(int32_t p_k, const VentanaFilas& p_Ventana, bool p_booPaginado);

    // Scroll values after the page keys: the large change is Rows - F, and
    // one page moves one record less than it shows.
    static int32_t lngAvanzarPagina(int32_t p_V, int32_t p_lngCambioGrande, int32_t p_lngMaximo);
    static int32_t lngRetrocederPagina(int32_t p_V, int32_t p_lngCambioGrande);
};

}  // namespace list_control
