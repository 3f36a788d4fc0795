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

    // Opens (creating it when `create`, with the permissions `createMode`
    // less the umask) the file to lock.
    bool open(const QString& path, bool create = true, int createMode = 0666);
    bool isOpen() const { return m_fd >= 0; }
    // Takes or changes the lock; false at once when another holder conflicts.
    bool tryLock(Mode mode);
    void unlock();
    void close();
    int descriptor() const { return m_fd; }
    const QString& path() const { return m_path; }

    // Opens (creating it) and locks the file that the path names, making sure
    // that the locked file is still the one the path names: a holder that
    // removes the file as it lets go cannot leave us a lock on a file nobody
    // else will ever see.
    bool lockPath(const QString& path, Mode mode, int createMode = 0666);
    // Whether the open file is still the one its path names.
    bool stillAtPath() const;
    // Lets go of the lock; the file is removed first when nobody else holds
    // a lock on it, so that lock files do not outlive their last user.
    void closeRemovingIfLast();

    // Whether anybody holds a lock on the file (false when it is missing).
    static bool isLocked(const QString& path);

private:
    int m_fd = -1;
    QString m_path;
};

}  // namespace plat
