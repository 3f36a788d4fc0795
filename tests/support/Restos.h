#pragma once
// Files as a run killed halfway leaves them: written some time ago, by a
// program that is gone, and held by nobody.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace tessal_test {

// The file's modification time set back by `seconds`.
inline void envejecer(const QString& path, int seconds) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::lstat(name.constData(), &st), 0) << path.toStdString();
    const timespec t[2] = {{st.st_atime - seconds, 0}, {st.st_mtime - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), t, AT_SYMLINK_NOFOLLOW), 0) << path.toStdString();
}

// A half-written file of that name in the folder, last changed `seconds` ago.
inline QString resto(const QString& folder, const QString& name, int seconds = 3600) {
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write("a medias");
    f.close();
    if (seconds > 0) envejecer(path, seconds);
    return path;
}

}  // namespace tessal_test
