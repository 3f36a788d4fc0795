#pragma once
// The pictures of the list's buttons and of its order dialog, drawn in code.
#include <QIcon>

namespace list_control {

QIcon iconoBuscar();
QIcon iconoOrdenar();
// The marks of the order dialog: 1 ascending (up arrow), 2 descending (down
// arrow), 3 and 4 the header marks of a list sorted descending and ascending.
QIcon iconoMarca(int p_intImagen);
// The move buttons of the order dialog: 0 all to the right, 1 the selected
// to the right, 2 the selected to the left, 3 all to the left.
QIcon iconoMover(int p_intBoton);

}  // namespace list_control
