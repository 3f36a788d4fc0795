#pragma once
// The small pictures of the dialogs, drawn in code.
#include <QIcon>

namespace dialogs {

// 1 an error, 2 a group, 3 an informative group; any other number: none.
QIcon iconoNodo(int p_intImagen);
QIcon iconoImpresora();

}  // namespace dialogs
