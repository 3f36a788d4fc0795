/*
 * Derives the bounds s and e of the shown records from a scroll value, then finds a record's grid
 * row from them, keeping no state of its own.
 */
#include "list_control/clsVentanaFilas.h"

#include <QString>
#include <algorithm>

#include "platform/Error.h"

namespace list_control {

int32_t clsVentanaFilas::lngFilasVisibles(int32_t p_lngAltura, int32_t p_lngAltoFila) {
    if (p_lngAltoFila <= 0) throw plat::err::fault(plat::err::DivisionByZero);
    return p_lngAltura / p_lngAltoFila;
}

VentanaFilas clsVentanaFilas::Colocar(int32_t p_N, int32_t p_V, int32_t p_Rows, int32_t p_F) {
    VentanaFilas v;
    if (p_N - p_V > p_Rows - 2) {
        // The records from V on fill the window.
        v.s = p_V;
        v.e = p_V + p_Rows - 1;
        // With N = 100 and Rows = 20, V = 81 gives e = 100 and sends the bar to 100.
        if (v.e == p_N) v.barra = p_N;
    } else if (p_V == p_N - 1) {
        // One short of the end, V = 99 with F = 1 gives s = 80, e = 99 and the bar at 80.
        v.s = std::max(p_N + p_F - p_Rows - 1, 0);
        v.e = p_N - 1;
        v.barra = v.s;
    } else {
        v.s = std::max(p_N + p_F - p_Rows, 0);
        v.e = p_N;
    }
    return v;
}

int32_t clsVentanaFilas::lngFilaGrid(int32_t p_k, const VentanaFilas& p_Ventana, bool p_booPaginado) {
    if (p_k < 1 || p_k <= p_Ventana.s || p_k > p_Ventana.e) return 0;
    // With s = 10, record 11 is in row 2.
    if (p_Ventana.s > 0) return p_k - p_Ventana.s + 1;
    return p_booPaginado ? p_k + 1 : p_k;
}

int32_t clsVentanaFilas::lngAvanzarPagina(int32_t p_V, int32_t p_lngCambioGrande, int32_t p_lngMaximo) {
    return std::min(p_V + p_lngCambioGrande - 1, p_lngMaximo);
}

int32_t clsVentanaFilas::lngRetrocederPagina(int32_t p_V, int32_t p_lngCambioGrande) {
    return std::max(p_V - p_lngCambioGrande + 1, 0);
}

}  // namespace list_control
