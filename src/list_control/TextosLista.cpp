/*
 * Keeps the list's texts in one fixed table with both languages side by side, and looks them up by
 * number. The number alone selects both the row and the language.
 */
#include "list_control/TextosLista.h"

#include <array>

namespace list_control {

namespace {

// A row's place in the table is its number: the first row answers to 101 and 201. A row inserted
// in the middle would renumber those after it.
struct Texto {
    const char16_t* cas;
    const char16_t* eus;
};

// 101 to 122.
constexpr std::array<Texto, 22> kTextos{{
    {u"Núm. Registros:", u"Erregistro kop.:"},
    {u"Buscar P&rimero", u"Bilatu &Lehenengoa"},
    {u"Buscar &Siguiente", u"Bilatu &Hurrengoa"},
    {u"&Cerrar", u"&Itxi"},
    {u"Buscar", u"Bilatu"},
    {u"Buscar en", u"-n bilatu"},
    {u"Coincidir", u"Bat egin"},
    {u"&Aceptar", u"&Onartu"},
    {u"&Cancelar", u"&Utzi"},
    {u"Ordenar por ...", u"Ordenatu honela ..."},
    {u"Campos Disponibles", u"Baliagarri dauden eremuak"},
    {u"Campos por los que se ordenará la lista", u"Zerrendan hurrenkeran jartzeko erabiliko diren eremuak"},
    {u"Nombre", u"Izena"},
    {u"Ascendente", u"Behetik gora"},
    {u"Descendente", u"Goitik behera"},
    {u"Hacer coincidir todo el campo", u"Eremu guztia berdina izan behar da"},
    {u"Comienzo del campo", u"Eremuaren hasiera"},
    {u"Cualquier parte del campo", u"Eremuaren edozein zatia"},
    {u"Va a imprimir todos los registros. ¿Está Vd. seguro?",
     u"Erregistro guztiak inprimatuko dituzu. Ziur al zaude?"},
    {u"Fecha", u"Data"},
    {u"Hora", u"Ordua"},
    {u"Modelo", u"Eredua"},
}};

}  // namespace

QString strTextoLista(int p_intNumero) {
    const bool vasco = p_intNumero > 200;
    // 222 becomes row 21, the last one; 200 still counts as Castilian, becomes row 99 and gives
    // the empty text.
    const int i = p_intNumero - (vasco ? 201 : 101);
    if (i < 0 || i >= static_cast<int>(kTextos.size())) return QString();
    return QString::fromUtf16(vasco ? kTextos[i].eus : kTextos[i].cas);
}

}  // namespace list_control
