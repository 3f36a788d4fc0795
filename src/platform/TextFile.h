#pragma once
// Line readers and writers of 8-bit text files. Lines are written with CR LF;
// which line ends a reader accepts is the caller's choice.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Codec.h"

class QFile;

namespace plat {

enum class LineEnds {
    CrLf,       // only CR LF ends a line; a lone CR or LF stays in the line
    CrLfOrLf,   // CR LF or LF
    Any,        // CR LF, LF or a lone CR
    CrOrCrLf,   // CR LF or a lone CR; a lone LF stays in the line
};

// Splits bytes into lines; a final line end does not add an empty line.
QStringList splitLines(const QByteArray& bytes, LineEnds ends = LineEnds::CrLfOrLf,
                       CodePage cp = CodePage::Windows1252);

// Whole-file helpers; false when the file cannot be read or written.
bool readLines(const QString& path, QStringList* lines, LineEnds ends = LineEnds::CrLfOrLf,
               CodePage cp = CodePage::Windows1252);
bool readText(const QString& path, QString* text, CodePage cp = CodePage::Windows1252);
// Each line followed by CR LF. Written to a temporary name and renamed over
// the target, so a failed write leaves the old file as it was.
bool writeLines(const QString& path, const QStringList& lines, CodePage cp = CodePage::Windows1252);
bool writeText(const QString& path, const QString& text, CodePage cp = CodePage::Windows1252);
bool appendLine(const QString& path, const QString& line, CodePage cp = CodePage::Windows1252);

// Replaces a file atomically with the bytes given.
bool replaceFile(const QString& path, const QByteArray& bytes);
// Writes the bytes over the file in place, not forced to the disk: a work
// file that another program reads at once and nobody keeps. False when they
// could not all be written.
bool writeWorkFile(const QString& path, const QByteArray& bytes);

// A sequential reader for large files: it holds one chunk of the file at a
// time, so a file of any size is read in bounded memory.
class LineReader {
public:
    LineReader(LineEnds ends = LineEnds::CrLfOrLf, CodePage cp = CodePage::Windows1252);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool open(const QString& path);
    bool atEnd() const;
    QString readLine();
    // The same line's bytes as the file holds them, valid until the next
    // read; null at the end of the file.
    QByteArrayView readLineBytes();
    // Line number of the line readLine() returned last (1-based).
    int lineNumber() const { return m_line; }
    // Lines longer than this (in bytes; 0: no limit) come back in pieces of
    // this length, each counted as a line.
    void setMaxLineLength(qsizetype bytes) { m_max = bytes; }
    // Whether reading the file failed after it was opened.
    bool failed() const { return m_failed; }

private:
    // Reads the next chunk after what is left of the buffer; false at the end.
    bool fill();

    LineEnds m_ends;
    CodePage m_cp;
    std::unique_ptr<QFile> m_file;
    QByteArray m_data;
    qsizetype m_pos = 0;
    qsizetype m_max = 0;
    int m_line = 0;
    bool m_failed = false;
};

// A sequential writer for large files: lines go out in chunks through one
// open file, so a run writes any number of lines in bounded memory without
// opening the file for each line. Each line is followed by CR LF.
class LineWriter {
public:
    explicit LineWriter(CodePage cp = CodePage::Windows1252);
    ~LineWriter();  // closes what is open
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Emptied first unless appending.
    bool open(const QString& path, bool append);
    bool isOpen() const { return m_file != nullptr; }
    // False once any write has failed, this one or one before.
    bool writeLine(const QString& line);
    // Writes out what is held; false when any write failed.
    bool flush();
    // Flushes and closes; false when any write failed.
    bool close();
    bool failed() const { return m_failed; }

private:
    CodePage m_cp;
    std::unique_ptr<QFile> m_file;
    QByteArray m_buffer;
    bool m_failed = false;
};

}  // namespace plat
