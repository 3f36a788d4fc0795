#pragma once
// Files a program makes only to hand to its own pages, kept in memory under
// a file name instead of being written out and deleted again: the printer
// finds such a name here before it looks on the disk. Each lives until it is
// dropped or the program ends.
#include <QByteArray>
#include <QString>

namespace plat::memoryFiles {

// Keeps `bytes` under `name` (replacing what it held).
void put(const QString& name, const QByteArray& bytes);
// The bytes kept under `name`; false when there are none.
bool get(const QString& name, QByteArray* bytes);
bool contains(const QString& name);
// Lets go of them; false when nothing was kept under that name.
bool drop(const QString& name);

}  // namespace plat::memoryFiles
