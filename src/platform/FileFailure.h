#pragma once
// Why a file could not be read or written, told to the user in the program's
// language with the file or folder concerned: the disk is full, the folder
// is missing, read-only or not open to the user, the file is not there, the
// disk failed to read or write it (damaged).
#include <QByteArray>
#include <QString>

namespace plat::files {

// The reason of a failed write of `path` (a file, or a folder to create)
// from the system's error number of the call that failed. Where the number
// tells nothing (0, or one left from another call) the folder is looked at:
// missing, on a read-only disk, closed to the user, or on a full disk.
QString writeFailure(const QString& path, int errorNumber = 0);
// The reason a folder (and the folders above it that are missing) could not
// be made: the state of the nearest folder above it that exists.
QString folderFailure(const QString& folder);
// The reason a new file could not be made in `folder` (a work file of the
// run): the folder is missing or is a file, or the error number's cause.
QString createFailure(const QString& folder, int errorNumber);
// The reason of a failed read of the file `path`.
QString readFailure(const QString& path, int errorNumber = 0);
// What is wrong with what a file holds, as the end of the caller's own
// sentence ("...: el fichero está incompleto"): it ends before its content
// does, or it is damaged, at a line and column when they are known (from 1).
QString contentFailure(bool endsEarly, qint64 line = 0, qint64 column = 0);

// Writes the bytes to the file (created or emptied); false with the reason
// (writeFailure) when any of them did not reach it.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* why = nullptr);
// Reads the whole file; false with the reason (readFailure).
bool readWhole(const QString& path, QByteArray* bytes, QString* why = nullptr);
// Copies a file onto `target` (created or emptied); false with the reason,
// which names `shownTarget` for the target when it is given (the place a
// user knows, where the copy goes through a temporary name).
bool copyFile(const QString& source, const QString& target, QString* why = nullptr,
              const QString& shownTarget = QString());

}  // namespace plat::files
