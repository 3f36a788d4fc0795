#pragma once
// The program's own files: its INI is the program file's name with ".INI",
// in the program folder ("Tessal_2004.INI" while the program keeps its name).
#include <QString>

namespace shell {

// The program file's name without folder and extension.
QString strNombrePrograma();
// The program INI, found without regard to case when it exists.
QString strFicheroINIPrograma();
// Whether printed attached documents carry the draft mark: only when the
// program INI says so ([Opciones] "MarcaPruebas" = "S"), never by itself.
bool booMarcaPruebas();

}  // namespace shell
