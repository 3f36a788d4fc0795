#pragma once
// The backup library's own file procedures: whole files compared and
// appended block by block, names without their extension, and the safety
// folder. Paths take "\" and "/"; names are found on disk in any case.
#include <QString>
#include <cstdint>

namespace backup::FicherosCopia {

// Blocks of the comparison and of the appending.
constexpr int64_t kBloqueComparar = 5000;
constexpr int64_t kBloqueAnexar = 512;

// True when both files hold the same bytes (two empty files are equal);
// false at once when their lengths differ. A fault is shown under
// "Comparar Ficheros" and answers false.
bool booCompararFicheros(const QString& p_strFichero1, const QString& p_strFichero2);

// Appends the whole of p_strOrigen to the end of p_strDestino; throws with
// the system's description ("Disk full" ...) when it cannot.
void AnexarFichero(const QString& p_strDestino, const QString& p_strOrigen);
// Writes the file's pending bytes through to the disk, so that a rename
// that follows never puts an empty file in place; throws when it cannot.
void Asegurar(const QString& p_strFichero);

// The name after the last separator, trimmed, without the text from its last
// full stop on; a name that begins with its only full stop gives "".
QString strNombreSinExtension(const QString& p_strRuta);
// Creates one folder; a folder that exists and any failure are passed over.
void CrearCarpeta(const QString& p_strRuta);
// The trimmed path is not empty and names a file or folder that exists.
bool booExisteArchivo(const QString& p_strRuta);
// The length of a file, -1 when it cannot be read.
int64_t lngLongitud(const QString& p_strRuta);

// The run-time fault of a failed write: "Disk full" when the disk is.
[[noreturn]] void FalloEscritura(int p_intErrno);

}  // namespace backup::FicherosCopia
