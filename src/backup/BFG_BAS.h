#pragma once
// Whether a database file holds a saved query, and how the backup library
// opens a database that came out of an archive: read-only, with the engine's
// defensive settings (its schema cannot change the file nor call anything
// but plain functions) and after a quick check of its pages, so that a file
// that is not a database, or a damaged one, is refused at once.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/jet/Jet.h"

namespace backup::BFG_BAS {

// Kind 2: is there a saved query of that name? The file is opened
// exclusively and read-only and released before returning; a file that
// cannot be opened is shown under "Comprobar Base de Datos" and answers false.
bool booComprobarBaseDatos(const QString& p_strBaseDatos, int16_t p_intTipo, const QString& p_strNombre);
// Whether the database's saved queries hold the name; shows nothing.
bool booExisteConsulta(const plat::jet::DatabasePtr& p_Dtb, const QString& p_strNombre);

// Opens a database of an archive as described above; throws the engine's
// fault, or 3049 for a file whose pages do not pass the check.
plat::jet::DatabasePtr AbrirBaseCopia(const QString& p_strBaseDatos, bool p_booExclusivo);

// Whether the file begins as every database file of the engine does.
bool booEsBaseDatos(const QString& p_strFichero);
// What is damaged in a database file, opened shared, read-only and as
// above: every page, record and index, each index against its table and each
// reference against its record. Empty when it is whole; a file that is no
// database answers why. Shows nothing; throws when the file is in use or
// cannot be opened at all.
QStringList ProblemasIntegridad(const QString& p_strBaseDatos);

}  // namespace backup::BFG_BAS
