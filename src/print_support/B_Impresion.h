#pragma once
// Printer procedures and text alignment shared by the page printer.
#include <QString>
#include <cstdint>

namespace print_support::B_Impresion {

// Twips scale, transparent text, not bold; failures ignored.
void PrepararImpresora();
// A new printer page, prepared again; failures ignored.
void NuevaPagina();

// Alignment in a width of p_intLongitud characters (a negative width
// leaves the text unchanged, a width of 0 gives the empty text).
QString strAlinearDerecha(const QString& p_strTexto, int32_t p_lngLongitud);
QString strAjustarLongitud(const QString& p_strTexto, int32_t p_lngLongitud);
QString strCentrar(const QString& p_strTexto, int32_t p_lngLongitud);
// "D" right, "C" centre, "I" left; any other code gives the empty text.
QString strAlinear(const QString& p_strAlineacion, const QString& p_strTexto, int32_t p_lngLongitud);

}  // namespace print_support::B_Impresion
