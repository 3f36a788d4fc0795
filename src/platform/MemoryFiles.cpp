/*
 * Keeps byte arrays by exact, case-sensitive name in one process-wide table, with every access
 * under the same mutex so that threads may share it.
 */
#include "platform/MemoryFiles.h"

#include <QHash>
#include <mutex>

namespace plat::memoryFiles {

namespace {

struct Kept {
    std::mutex mutex;
    QHash<QString, QByteArray> files;
};

Kept& kept() {
    // Built on first use, so that code running during static initialisation can call in too.
    static Kept k;
    return k;
}

}  // namespace

void put(const QString& name, const QByteArray& bytes) {
    Kept& k = kept();
    const std::lock_guard<std::mutex> lock(k.mutex);
    k.files.insert(name, bytes);
}

bool get(const QString& name, QByteArray* bytes) {
    Kept& k = kept();
    const std::lock_guard<std::mutex> lock(k.mutex);
    const auto it = k.files.constFind(name);
    if (it == k.files.constEnd()) return false;
    // Assigned while the lock is held; a later put or drop leaves the caller's bytes as they are.
    if (bytes) *bytes = *it;
    return true;
}

bool contains(const QString& name) {
    return get(name, nullptr);
}

bool drop(const QString& name) {
    Kept& k = kept();
    const std::lock_guard<std::mutex> lock(k.mutex);
    return k.files.remove(name) > 0;
}

}  // namespace plat::memoryFiles
