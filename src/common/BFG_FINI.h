#pragma once
// One INI value of a file named by its full path, and the working folder of
// another help program found through "OZK.INI".
#include <QString>

#include "platform/Ini.h"

namespace common::BFG_FINI {

// The value trimmed, at most 255 characters; the default (trimmed) when the
// file, section or key is missing.
QString strLeerINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto);
// False, after showing why, when the value could not be written.
bool EscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor);

// The same reads and writes on a file held in memory, for callers that take
// or change many values at once: the write changes the document only, and a
// refused one is shown as above.
QString strLeerINI(const plat::ini::Document& p_docFichero, const QString& p_strSeccion,
                   const QString& p_strClave, const QString& p_strDefecto);
bool EscribirINI(plat::ini::Document& p_docFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor);
// Writes the document over its file; false, after showing why, when it cannot.
bool booGuardarINI(const plat::ini::Document& p_docFichero);

// The shared network folder of the program registered under the code in
// [PROGRAMAS DE AYUDA] of "OZK.INI" when it is installed "RED", otherwise the
// folder of its INI (final separator included); empty when not registered.
QString strCarpetaRed(const QString& p_strCodigo, const QString& p_strFicheroIni);

}  // namespace common::BFG_FINI
