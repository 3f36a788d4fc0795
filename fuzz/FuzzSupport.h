#pragma once
// What the fuzz targets share: a windowless Qt application, a private
// temporary folder for the files a parser reads, message boxes recorded and
// dropped with each input, and the seeds a target makes with the system's own
// writers.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Messages.h"

namespace fuzz {

// Joins the two files of a seed for targets that read two files (JOIN in
// CMakeLists.txt).
inline constexpr char kSeparator[] = "\n--8<--\n";

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
// The input cut at the first separator; the second part is empty without one.
std::pair<QByteArray, QByteArray> split(const QByteArray& input);

// Writes the bytes to a file of the private folder and answers its path.
QString file(const QString& name, const QByteArray& bytes);
// An empty folder inside the private one, emptied on every call.
QString folder(const QString& name);
// The staged program folder and the test fixtures of this build.
QString stage(const QString& relative = QString());
QString fixture(const QString& relative);
// Files of a folder (and its subfolders) whose names match, sorted.
QStringList find(const QString& folder, const QStringList& nameFilters);
// A private copy of a staged program folder ("MODIMP", "MDON") with all its
// subfolders, made afresh; answers its path.
QString programFolder(const QString& name);

// Boxes shown while one input is read; they go with it.
struct Input {
    plat::ScopedRecordingMessages boxes;
};

// A target that makes seeds of its own (archives, compressed streams) with
// the system's writers registers a maker; `tools/run-fuzzers.sh` runs the
// target once with TESSAL_FUZZ_MAKE_SEEDS set to a folder, and the maker
// writes its seeds there.
struct SeedMaker {
    explicit SeedMaker(std::function<void(const QString& folder)> make);
};

}  // namespace fuzz
