#pragma once
// Compression in the stream format of the PKWARE Data Compression Library
// ("implode" / "explode"): a two-byte header (literal mode, dictionary size)
// followed by an LSB-first bit stream of literals and length/distance pairs,
// ended by the end code. Files made here are read by the library's explode
// and the library's files are read here.
#include <QByteArray>
#include <QString>

namespace plat::dcl {

enum class Literals {
    Binary = 0,  // literals stored as plain 8-bit bytes
    Ascii = 1,   // literals coded with the format's fixed code for text
};

// The library's result codes: 0 is success.
namespace result {
constexpr int Ok = 0;
constexpr int InvalidDictionary = 1;
constexpr int InvalidMode = 2;
constexpr int BadData = 3;
constexpr int ReadError = 4;
constexpr int WriteError = 5;
}  // namespace result

// Dictionary sizes accepted: 1024, 2048 and 4096 bytes.
bool validDictionary(int dictionarySize);

// In memory. `implode` never fails for a valid mode and dictionary.
int implode(const QByteArray& input, QByteArray* output, Literals literals = Literals::Binary,
            int dictionarySize = 4096);
// A stream that would expand beyond maxOutput bytes (when not negative) is
// refused as bad data before it is written out: a few bytes of a hostile
// stream can ask for a great many.
int explode(const QByteArray& input, QByteArray* output, qsizetype maxOutput = -1);

// File to file: the destination is created (or emptied) first. A failure
// gives its reason in *why (the file that could not be read or written, and
// why; a stream that is damaged), in the program's language.
int compressFile(const QString& source, const QString& destination, Literals literals = Literals::Binary,
                 int dictionarySize = 4096, QString* why = nullptr);
int extractFile(const QString& source, const QString& destination, qint64 maxOutput = -1,
                QString* why = nullptr);

}  // namespace plat::dcl
