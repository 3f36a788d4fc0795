#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>

namespace plat {

namespace {
// Finds the end of the line starting at pos; sets the length of its line end.
qsizetype lineEnd(const QByteArray& b, qsizetype pos, LineEnds ends, int* endLen) {
    for (qsizetype i = pos; i < b.size(); ++i) {
        char c = b[i];
        if (c == '\r') {
            if (i + 1 < b.size() && b[i + 1] == '\n') { *endLen = 2; return i; }
            if (ends == LineEnds::Any || ends == LineEnds::CrOrCrLf) { *endLen = 1; return i; }
        } else if (c == '\n' && ends != LineEnds::CrLf && ends != LineEnds::CrOrCrLf) {
            *endLen = 1;
            return i;
        }
    }
    *endLen = 0;
    return b.size();
}
}  // namespace

QStringList splitLines(const QByteArray& bytes, LineEnds ends, CodePage cp) {
    QStringList out;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        int len = 0;
        qsizetype e = lineEnd(bytes, pos, ends, &len);
        out << decode(bytes.mid(pos, e - pos), cp);
        pos = e + len;
    }
    return out;
}

bool readLines(const QString& path, QStringList* lines, LineEnds ends, CodePage cp) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    *lines = splitLines(f.readAll(), ends, cp);
    return true;
}

bool readText(const QString& path, QString* text, CodePage cp) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    *text = decode(f.readAll(), cp);
    return true;
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool writeLines(const QString& path, const QStringList& lines, CodePage cp) {
    QByteArray b;
    for (const auto& l : lines) b += encode(l, cp) + "\r\n";
    return replaceFile(path, b);
}

bool writeText(const QString& path, const QString& text, CodePage cp) { return replaceFile(path, encode(text, cp)); }

bool appendLine(const QString& path, const QString& line, CodePage cp) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    QByteArray b = encode(line, cp) + "\r\n";
    return f.write(b) == b.size();
}

bool LineReader::open(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    m_data = f.readAll();
    m_pos = 0;
    m_line = 0;
    return true;
}

QString LineReader::readLine() {
    if (atEnd()) return QString();
    int len = 0;
    qsizetype e = lineEnd(m_data, m_pos, m_ends, &len);
    QString s = decode(m_data.mid(m_pos, e - m_pos), m_cp);
    m_pos = e + len;
    ++m_line;
    return s;
}

}  // namespace plat
