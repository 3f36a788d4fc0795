#pragma once
// Advisory file locks, shared or exclusive, never waiting, tied to the open
// descriptor (open file description locks): closing the file releases them,
// and two opens in one process exclude each other like two processes.
#include <QString>

namespace plat {

class FileLock {
public:
    enum class Mode { Shared, Exclusive };
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens (creating it when `create`) the file to lock.
    bool open(const QString& path, bool create = true);
    bool isOpen() const { return m_fd >= 0; }
    // Takes or changes the lock; false at once when another holder conflicts.
    bool tryLock(Mode mode);
    void unlock();
    void close();
    int descriptor() const { return m_fd; }
    const QString& path() const { return m_path; }

    // Whether anybody holds a lock on the file (false when it is missing).
    static bool isLocked(const QString& path);

private:
    int m_fd = -1;
    QString m_path;
};

}  // namespace plat
