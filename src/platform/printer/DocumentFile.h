#pragma once
// The file a printed document is written to, inside the printer layer.
//
// The PDF engine does not look at what its writes return, so this device
// keeps the first failure itself, and the file only counts as written when
// every byte reached the disk. The file has no name while it is written (an
// O_TMPFILE file of its folder) and is linked under its number only when
// whole, so that a program killed halfway leaves nothing behind. Where the
// file system has no such files, it is a hidden ".printing-XXXXXX.pdf" of
// the folder, locked while it is written; leftovers of that kind whose
// writer is gone are removed when a document is next made in the folder.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "platform/printer/Printer.h"

namespace plat::prn_file {

class DocumentFile : public QIODevice {
  public:
    explicit DocumentFile(const QString& folder);
    ~DocumentFile() override;
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    // Makes the folder when it is missing and the file in it, open for
    // writing; a failure says why and leaves nothing.
    PrinterFailure create();
    // The hidden name of the file, when it has one.
    const QString& hiddenName() const { return m_named; }
    const QString& folder() const { return m_folder; }

    bool isSequential() const override { return true; }
    // The engine closes its device when the document ends; the file stays
    // open for finish() and publish().
    void close() override;

    // Writes out what is left, forces it to the disk and checks the file:
    // no failure when it is whole.
    PrinterFailure finish();
    // Gives the finished file the next free "Documento_NNNN.pdf" of `folder`
    // (a hard link claims a name atomically, so two programs printing at
    // once never write over each other's file), with the permissions of any
    // file the user makes. Throws PrinterError.
    QString publish(const QString& folder);
    // What was written, for a print queue.
    QByteArray contents() const;
    // Abandons the file: nothing stays on the disk.
    void discard();

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override;

  private:
    void flushBuffer();
    bool createNamed(int* err);
    int renameUnder(const QByteArray& target);

    QString m_folder;
    QString m_named;
    int m_fd = -1;
    int m_errno = 0;
    qint64 m_written = 0;
    QByteArray m_buffer;
};

// Removes from `folder` the hidden files of documents whose writer is gone:
// a regular file of this user named as the printer names them, that no
// program holds locked and that has not changed for `idleSeconds` (a
// writer that takes no lock keeps touching its file). Anything else stays.
void removeLeftovers(const QString& folder, int idleSeconds = 60);

}  // namespace plat::prn_file
