#pragma once
// Zip archives: writing a list of files (deflated, encrypted when a password
// is given), listing members and extracting them into a folder.
#include <QList>
#include <QString>
#include <QStringList>

namespace plat::zip {

struct Entry {
    QString source;  // file to read
    QString name;    // member name in the archive
};

// Writes the archive under a temporary name beside it and puts it in place
// only once it is complete, so a failed run leaves an older archive as it was.
bool create(const QString& archive, const QList<Entry>& entries, const QString& password = QString(),
            QString* error = nullptr);

// Member names in archive order.
bool list(const QString& archive, QStringList* names, QString* error = nullptr);

// Whether a member name stays inside the folder it is extracted into: not
// absolute, no drive, no ".." part.
bool safeMemberName(const QString& name);

// Extracts every member into `folder` (created when missing); the password
// serves only members that are encrypted. An archive holding a member whose
// name would land outside the folder, or is too long to be a file here, is
// refused whole, before anything is written. `names` receives the member
// names in archive order.
bool extractAll(const QString& archive, const QString& folder, const QString& password = QString(),
                QStringList* names = nullptr, QString* error = nullptr);

}  // namespace plat::zip
