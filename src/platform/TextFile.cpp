#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace plat {

namespace {
// Finds the end of the line starting at pos; sets the length of its line end.
// Text bytes are above CR, so eight at a time are passed over while none is.
qsizetype lineEnd(const QByteArray& b, qsizetype pos, LineEnds ends, int* endLen) {
    const char* p = b.constData();
    const qsizetype n = b.size();
    constexpr uint64_t kUnos = 0x0101010101010101ull, kAltos = 0x8080808080808080ull;
    qsizetype i = pos;
    for (;;) {
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            if ((w - kUnos * ('\r' + 1)) & ~w & kAltos) break;  // a byte up to CR
        }
        const qsizetype fin = std::min(n, i + 8);
        for (; i < fin; ++i) {
            const char c = p[i];
            if (c == '\r') {
                if (i + 1 < n && p[i + 1] == '\n') {
                    *endLen = 2;
                    return i;
                }
                if (ends == LineEnds::Any || ends == LineEnds::CrOrCrLf) {
                    *endLen = 1;
                    return i;
                }
            } else if (c == '\n' && ends != LineEnds::CrLf && ends != LineEnds::CrOrCrLf) {
                *endLen = 1;
                return i;
            }
        }
        if (i >= n) break;
    }
    *endLen = 0;
    return n;
}
}  // namespace

QStringList splitLines(const QByteArray& bytes, LineEnds ends, CodePage cp) {
    QStringList out;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        int len = 0;
        qsizetype e = lineEnd(bytes, pos, ends, &len);
        out << decode(bytes.constData() + pos, e - pos, cp);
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

bool writeWorkFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool escrito = f.write(bytes) == bytes.size();
    f.close();
    return escrito && f.error() == QFileDevice::NoError;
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

namespace {
constexpr qsizetype kChunk = 64 * 1024;
}  // namespace

LineReader::LineReader(LineEnds ends, CodePage cp) : m_ends(ends), m_cp(cp) {}
LineReader::~LineReader() = default;

bool LineReader::open(const QString& path) {
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::ReadOnly)) return false;
    m_file = std::move(f);
    m_data.clear();
    m_pos = 0;
    m_line = 0;
    m_failed = false;
    return true;
}

bool LineReader::fill() {
    if (!m_file || m_file->atEnd()) return false;
    // What is left of the buffer (less than a line) moves to its start and
    // the chunk is read straight after it.
    const qsizetype resto = m_data.size() - m_pos;
    if (m_pos > 0) {
        if (resto > 0) std::memmove(m_data.data(), m_data.constData() + m_pos, size_t(resto));
        m_data.resize(resto);
        m_pos = 0;
    }
    m_data.resize(resto + kChunk);
    const qint64 leidos = m_file->read(m_data.data() + resto, kChunk);
    m_data.resize(resto + std::max<qint64>(leidos, 0));
    if (leidos <= 0) {
        if (m_file->error() != QFileDevice::NoError) m_failed = true;
        return false;
    }
    return true;
}

bool LineReader::atEnd() const {
    return m_pos >= m_data.size() && (!m_file || m_file->atEnd() || m_failed);
}

QString LineReader::readLine() {
    const QByteArrayView b = readLineBytes();
    return b.isNull() ? QString() : decode(b.data(), b.size(), m_cp);
}

QByteArrayView LineReader::readLineBytes() {
    if (m_pos >= m_data.size() && !fill()) return {};
    qsizetype from = m_pos;  // where the search for the line end goes on
    auto linea = [&](qsizetype n, qsizetype saltar) {
        const QByteArrayView b(m_data.constData() + m_pos, n);
        m_pos += n + saltar;
        ++m_line;
        // An empty line still tells a line from the end of the file.
        return b.isNull() ? QByteArrayView("", 0) : b;
    };
    for (;;) {
        int len = 0;
        const qsizetype e = lineEnd(m_data, from, m_ends, &len);
        // A CR that ends the buffer may be the first half of CR LF.
        const bool crAlFinal = len == 1 && m_data[e] == '\r' && e + 1 == m_data.size();
        // From the line's start: reading more moves the line in the buffer.
        const qsizetype largo = e - m_pos;
        if (len > 0 && !crAlFinal) {
            if (m_max > 0 && largo > m_max) return linea(m_max, 0);
            return linea(largo, len);
        }
        if (m_max > 0 && largo >= m_max) return linea(m_max, 0);
        // The search goes on where it stopped, one byte back: a CR there may
        // meet its LF in the next chunk.
        const qsizetype scanned = std::max<qsizetype>(0, largo - 1);
        // The last line of the file, without a line end (or with a lone CR).
        if (!fill()) return linea(largo, len);
        from = m_pos + scanned;
    }
}

LineWriter::LineWriter(CodePage cp) : m_cp(cp) {}

LineWriter::~LineWriter() {
    close();
}

bool LineWriter::open(const QString& path, bool append) {
    close();
    auto f = std::make_unique<QFile>(path);
    if (!f->open(append ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_file = std::move(f);
    m_buffer.clear();
    m_failed = false;
    return true;
}

bool LineWriter::writeLine(const QString& line) {
    if (!m_file) m_failed = true;
    if (m_failed) return false;
    encodeAppend(m_buffer, line, m_cp);
    m_buffer += "\r\n";
    return m_buffer.size() < kChunk || flush();
}

bool LineWriter::flush() {
    if (!m_file || m_failed) return !m_failed && m_buffer.isEmpty();
    if (!m_buffer.isEmpty() && m_file->write(m_buffer) != m_buffer.size()) m_failed = true;
    m_buffer.clear();
    if (!m_failed && !m_file->flush()) m_failed = true;
    return !m_failed;
}

bool LineWriter::close() {
    if (!m_file) return !m_failed;
    flush();
    m_file->close();
    if (m_file->error() != QFileDevice::NoError) m_failed = true;
    m_file.reset();
    return !m_failed;
}

}  // namespace plat
