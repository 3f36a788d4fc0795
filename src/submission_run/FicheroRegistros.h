#pragma once
// The record lines of a data file: appended as they are built, or written
// over the first lines of the file in place (the presenter's placeholders),
// each line followed by CR LF, in the Windows ANSI code page.
#include <QString>

#include "platform/Collection.h"

namespace submission_run {

using Registros = plat::Collection<QString>;

// Appends the lines, or with p_booReescribir writes them over the file's
// first lines, and empties the collection. A rewrite covers exactly as many
// bytes as the lines it replaces, so every later byte and the file's length
// stay as they were; lines of another length are refused. A line with a
// character that the code page lacks is refused before anything is written.
// Faults are shown titled p_strTitulo; false then.
bool booGuardarRegistros(Registros& p_Registros, const QString& p_strFichero, bool p_booReescribir,
                         const QString& p_strTitulo = QStringLiteral("Guardar Registros"));

}  // namespace submission_run
