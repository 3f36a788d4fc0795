#pragma once
// The list control's own texts, by number: Castilian from 101, Basque at the
// same number plus 100. The list keeps its language as that offset.
#include <QString>

namespace list_control {

constexpr int DesfaseCastellano = 0;
constexpr int DesfaseEuskera = 100;

// The text of the number (101 to 122, 201 to 222); empty for any other.
QString strTextoLista(int p_intNumero);

}  // namespace list_control
