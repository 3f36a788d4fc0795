#pragma once
// PDF417 symbols and Macro PDF417 sequences (through libzint), drawn as
// black-and-white pictures and written as device-independent bitmap files.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace plat::pdf417 {

struct Settings {
    int rows = 58;        // rows of every symbol, 3 to 90
    int columns = 0;      // data columns, 1 to 30; 0: as many as a symbol of `rows` rows can hold
    int eccPercent = 10;  // least share of the symbol's codewords spent on error correction
    int moduleWidth = 2;  // pixels per module
    int quietZone = 2;    // blank modules around the symbol
};

// One symbol of a Macro PDF417 sequence.
struct Macro {
    int index = 1;   // 1-based position in the sequence
    int count = 1;   // symbols in the sequence
    QString fileId;  // digits only, in groups of three each below 900
};

// The columns, rows and error correction level that `settings` stand for;
// false (with a reason) when they make no valid symbol.
struct Shape {
    int rows = 0;
    int columns = 0;
    int eccLevel = 0;
};
bool shapeOf(const Settings& settings, Shape* shape, QString* error = nullptr);

// A file id for a sequence made from the data it carries.
QString fileIdFor(const QByteArray& data);

// The data cut into as many Macro PDF417 segments as the settings need (one
// empty segment for empty data); an empty list with a reason when no symbol
// can be made.
QList<QByteArray> split(const QByteArray& data, const Settings& settings, QString* error = nullptr);

// One symbol; `macro` null for a plain PDF417 symbol.
bool encode(const QByteArray& data, const Settings& settings, const Macro* macro, QImage* image,
            QString* error = nullptr);

// The pictures of the whole data, as split() cuts it and encode() draws each
// part: one plain symbol when the data fits one, else a Macro PDF417
// sequence whose file id is fileIdFor(data). Each symbol is encoded once,
// where split() and then encode() encode each twice. An empty list with a
// reason when no symbol can be made.
QList<QImage> encodeAll(const QByteArray& data, const Settings& settings, QString* error = nullptr);

// A one-bit-per-pixel bitmap file, whatever the file's extension.
bool writeBitmap(const QImage& image, const QString& path);
// The bytes of that file; empty when it cannot be made.
QByteArray bitmapBytes(const QImage& image);

}  // namespace plat::pdf417
