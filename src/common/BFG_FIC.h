#pragma once
// File and path procedures. Paths may use "\" or "/"; names are found on disk
// without regard to case, and no folder is ever upper-cased.
#include <QString>

namespace common::BFG_FIC {

// Folder part with its final separator, trimmed; empty when there is none.
QString strExtraerRuta(const QString& p_strRuta);
// File-name part, trimmed; empty when the path ends with a separator.
QString strExtraerNombreFichero(const QString& p_strRuta);
// Folder and name joined by one separator; blanks around either disappear.
QString strComponerRuta(const QString& p_strCarpeta, const QString& p_strNombre);

// These answer false without showing anything.
bool booExisteFichero(const QString& p_strRuta);
bool booEsCarpeta(const QString& p_strRuta);
bool booBorrarFichero(const QString& p_strRuta);      // also a read-only file
bool PonerAtributoArchivo(const QString& p_strRuta);  // makes the file writable
bool booCrearCarpeta(const QString& p_strRuta);       // one folder whose parent exists
bool booCrearRuta(const QString& p_strRuta);          // every folder of the path

// Replaces an existing target; a failure is shown.
bool booCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino);
// The same copy without a message: the target is either as it was or the
// whole copy. With p_booSobrescribir false an existing target is never
// touched. On failure p_strError, when given, says why.
bool booCopiarFicheroSinAviso(const QString& p_strOrigen, const QString& p_strDestino, bool p_booSobrescribir,
                              QString* p_strError = nullptr);

// The Windows and system folders as they are on disk, without a final separator.
QString strDirectorioWindows();
QString strDirectorioSystem();

}  // namespace common::BFG_FIC
