#include "platform/Ini.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Codec.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace plat::ini {

namespace {
QString trimIni(const QString& s) {
    qsizetype a = 0, b = s.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (a < b && blank(s[a])) ++a;
    while (b > a && blank(s[b - 1])) --b;
    return s.mid(a, b - a);
}
bool sameName(const QString& a, const QString& b) { return trimIni(a).compare(trimIni(b), Qt::CaseInsensitive) == 0; }

// A section header's name, or a null string when the line is not one.
QString headerOf(const QString& line) {
    QString t = trimIni(line);
    if (!t.startsWith(QLatin1Char('['))) return QString();
    qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return QString();
    QString name = trimIni(t.mid(1, close - 1));
    return name.isNull() ? QStringLiteral("") : name;
}
bool isComment(const QString& line) { return trimIni(line).startsWith(QLatin1Char(';')); }

struct Lines {
    QStringList lines;
    bool existed = false;
};
Lines load(const QString& file) {
    Lines l;
    QString path = paths::resolve(file);
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        l.existed = true;
        l.lines = splitLines(f.readAll(), LineEnds::Any);
    }
    return l;
}
bool save(const QString& file, const QStringList& lines) { return writeLines(paths::resolve(file), lines); }

// [first, end) of the section's lines after its header; first = -1 when absent.
void sectionRange(const QStringList& lines, const QString& section, int* header, int* end) {
    *header = -1;
    *end = lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        QString h = headerOf(lines[i]);
        if (h.isNull()) continue;
        if (*header >= 0) {
            *end = i;
            return;
        }
        if (sameName(h, section)) *header = i;
    }
}
int keyLine(const QStringList& lines, int header, int end, const QString& key) {
    for (int i = header + 1; i < end; ++i) {
        if (isComment(lines[i])) continue;
        qsizetype eq = lines[i].indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        if (sameName(lines[i].left(eq), key)) return i;
    }
    return -1;
}
QString unquote(QString v) {
    v = trimIni(v);
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}
}  // namespace

QString getString(const QString& file, const QString& section, const QString& key, const QString& defaultValue,
                  int maxLength) {
    Lines l = load(file);
    QString value = defaultValue;
    int header, end;
    sectionRange(l.lines, section, &header, &end);
    if (header >= 0) {
        int k = keyLine(l.lines, header, end, key);
        if (k >= 0) value = unquote(l.lines[k].mid(l.lines[k].indexOf(QLatin1Char('=')) + 1));
    }
    if (maxLength > 0 && value.size() > maxLength - 1) value = value.left(maxLength - 1);
    return value;
}

bool writeString(const QString& file, const QString& section, const QString& key, const QString& value) {
    Lines l = load(file);
    int header, end;
    sectionRange(l.lines, section, &header, &end);
    QString line = trimIni(key) + QLatin1Char('=') + value;
    if (header < 0) {
        l.lines << QLatin1Char('[') + trimIni(section) + QLatin1Char(']') << line;
    } else {
        int k = keyLine(l.lines, header, end, key);
        if (k >= 0) {
            l.lines[k] = line;
        } else {
            // After the section's last non-blank line.
            int at = end;
            while (at > header + 1 && trimIni(l.lines[at - 1]).isEmpty()) --at;
            l.lines.insert(at, line);
        }
    }
    return save(file, l.lines);
}

bool deleteKey(const QString& file, const QString& section, const QString& key) {
    Lines l = load(file);
    if (!l.existed) return true;
    int header, end;
    sectionRange(l.lines, section, &header, &end);
    if (header < 0) return true;
    int k = keyLine(l.lines, header, end, key);
    if (k < 0) return true;
    l.lines.removeAt(k);
    return save(file, l.lines);
}

bool deleteSection(const QString& file, const QString& section) {
    Lines l = load(file);
    if (!l.existed) return true;
    int header, end;
    sectionRange(l.lines, section, &header, &end);
    if (header < 0) return true;
    l.lines.erase(l.lines.begin() + header, l.lines.begin() + end);
    return save(file, l.lines);
}

QStringList sectionNames(const QString& file) {
    QStringList out;
    for (const auto& line : load(file).lines) {
        QString h = headerOf(line);
        if (!h.isNull()) out << h;
    }
    return out;
}

QStringList section(const QString& file, const QString& sectionName) {
    Lines l = load(file);
    int header, end;
    sectionRange(l.lines, sectionName, &header, &end);
    QStringList out;
    if (header < 0) return out;
    for (int i = header + 1; i < end; ++i) {
        QString t = trimIni(l.lines[i]);
        if (t.isEmpty() || isComment(t)) continue;
        out << t;
    }
    return out;
}

QStringList keys(const QString& file, const QString& sectionName) {
    QStringList out;
    for (const auto& line : section(file, sectionName)) {
        qsizetype eq = line.indexOf(QLatin1Char('='));
        out << trimIni(eq < 0 ? line : line.left(eq));
    }
    return out;
}

bool writeSection(const QString& file, const QString& sectionName, const QStringList& content) {
    Lines l = load(file);
    int header, end;
    sectionRange(l.lines, sectionName, &header, &end);
    if (header < 0) {
        l.lines << QLatin1Char('[') + trimIni(sectionName) + QLatin1Char(']');
        l.lines << content;
    } else {
        l.lines.erase(l.lines.begin() + header + 1, l.lines.begin() + end);
        for (int i = 0; i < content.size(); ++i) l.lines.insert(header + 1 + i, content[i]);
    }
    return save(file, l.lines);
}

}  // namespace plat::ini
