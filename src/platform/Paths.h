#pragma once
// Folders and paths. Both "\" and "/" separate folders; names are found on
// disk without regard to case, and no folder part is ever upper-cased here.
#include <QString>

namespace plat::paths {

// The folder of the running program and its installation data. Defaults to
// the executable's folder; TESSAL_PROGRAM_FOLDER or setProgramFolder override.
QString programFolder();
void setProgramFolder(const QString& folder);

// Where "OZK.INI" lives. Defaults to a folder under the user's configuration
// folder; TESSAL_WINDOWS_FOLDER or setWindowsFolder override.
QString windowsFolder();
void setWindowsFolder(const QString& folder);

// The user's own folder of what the programs give them to keep or carry (the
// PDF printer's documents, the diskette files): "Tessal 2004" under the
// user's documents folder. TESSAL_USER_FOLDER or setUserFolder override.
// Not created here.
QString userFolder();
void setUserFolder(const QString& folder);
// The path as a user reads it: the home folder written "~".
QString displayPath(const QString& path);

// The system folder: "System32" under the Windows folder.
QString systemFolder();

// The temporary folder, ending with "/".
QString tempFolder();

// "\" turned into "/"; repeated separators kept as they are.
QString normalize(const QString& path);
// Joins a folder and a name with one separator between them.
QString join(const QString& folder, const QString& name);
// The path with each existing part in its case on disk; parts that do not
// exist are kept as given. Accepts "\" and "/".
QString resolve(const QString& path);
bool fileExists(const QString& path);
bool folderExists(const QString& path);

// Folder part (without the trailing separator) and name part of a path.
QString folderOf(const QString& path);
QString nameOf(const QString& path);

}  // namespace plat::paths
