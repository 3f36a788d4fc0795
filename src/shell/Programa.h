#pragma once
// The program's own files: its INI is the program file's name with ".INI",
// in the program folder ("Tessal_2004.INI" while the program keeps its name).
#include <QString>

namespace shell {

// The program file's name without folder and extension.
QString strNombrePrograma();
// The program INI, found without regard to case when it exists.
QString strFicheroINIPrograma();
// A test build: its version's revision is above 0 (a released version has
// revision 0). Such a build titles its main window "(Test v...)" and opens
// the attached documents with their draft mark.
bool booVersionPruebas();

}  // namespace shell
