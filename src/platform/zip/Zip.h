#pragma once
// Zip archives: writing a list of files (deflated, encrypted when a password
// is given), listing members and extracting them into a folder.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace plat::zip {

struct Entry {
    QString source;  // file to read
    QString name;    // member name in the archive
};

// Writes the archive under a temporary name beside it and puts it in place
// only once it is complete, so a failed run leaves an older archive as it was.
bool create(const QString& archive, const QList<Entry>& entries, const QString& password = QString(),
            QString* error = nullptr);

// An archive whose one member is written as its bytes come, without a file
// to read them from: deflated as create() deflates (the same bytes for the
// same content, name and time), without a password, under a temporary name
// beside the archive until finish() puts it in place. An archive not
// finished leaves nothing behind, and an older one at its path as it was.
class Writer {
  public:
    Writer();
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool open(const QString& archive, const QString& member, const QDateTime& modified,
              QString* error = nullptr);
    // False from the first write that did not go in (and for every later one).
    bool write(const char* data, qsizetype size);
    bool finish(QString* error = nullptr);
    bool failed() const { return m_failed; }

  private:
    void abandon();
    void* m_zip = nullptr;
    QString m_target, m_partial;
    bool m_failed = false;
    int m_errno = 0;
};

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
