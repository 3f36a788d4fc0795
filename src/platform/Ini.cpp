#include "platform/Ini.h"

#include <QFile>

#include "platform/Codec.h"
#include "platform/Error.h"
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
// Names compare trimmed and without regard to case.
QString fold(const QString& name) { return trimIni(name).toCaseFolded(); }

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

QString unquote(QString v) {
    v = trimIni(v);
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

bool hasLineBreak(const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }

[[noreturn]] void refuse(const QString& file, const QString& section, const QString& key, const QString& why) {
    QString what = key.isNull() ? QStringLiteral("la sección [%1]").arg(section)
                                : QStringLiteral("la clave '%1' de la sección [%2]").arg(key, section);
    throw Error(QStringLiteral("No se escribe %1 en el fichero '%2': %3").arg(what, file, why), err::InvalidCall);
}

void checkSection(const QString& file, const QString& section, const QString& key) {
    if (hasLineBreak(section))
        refuse(file, section, key, QStringLiteral("el nombre de la sección contiene un salto de línea."));
    if (section.contains(QLatin1Char(']')))
        refuse(file, section, key, QStringLiteral("el nombre de la sección contiene ']'."));
}
void checkLine(const QString& file, const QString& section, const QString& line) {
    if (hasLineBreak(line))
        refuse(file, section, QString(),
               QStringLiteral("la línea '%1' contiene un salto de línea.").arg(line.simplified()));
    if (!headerOf(line).isNull())
        refuse(file, section, QString(), QStringLiteral("la línea '%1' se leería como otra sección.").arg(line));
}
void checkWrite(const QString& file, const QString& section, const QString& key, const QString& value) {
    checkSection(file, section, key);
    if (hasLineBreak(key)) refuse(file, section, key, QStringLiteral("la clave contiene un salto de línea."));
    if (key.contains(QLatin1Char('='))) refuse(file, section, key, QStringLiteral("la clave contiene '='."));
    if (trimIni(key).startsWith(QLatin1Char('[')))
        refuse(file, section, key, QStringLiteral("la clave empieza por '[' y se leería como una sección."));
    if (hasLineBreak(value)) refuse(file, section, key, QStringLiteral("el valor contiene un salto de línea."));
}
}  // namespace

// ---------------------------------------------------------------- Document

Document::Document(const QString& file) : m_file(file) {
    QFile f(paths::resolve(file));
    if (!f.open(QIODevice::ReadOnly)) {
        m_unreadable = f.exists();
        return;
    }
    m_existed = true;
    for (QString& line : splitLines(f.readAll(), LineEnds::Any)) {
        if (!headerOf(line).isNull())
            m_sections.push_back(Section{std::move(line), {}, {}});
        else
            m_sections.back().lines.push_back(std::move(line));
    }
    for (Section& s : m_sections) indexKeys(s);
    indexSections();
}

void Document::indexKeys(Section& s) {
    s.keyLine.clear();
    for (int i = 0; i < s.lines.size(); ++i) {
        const QString& line = s.lines[i];
        if (isComment(line)) continue;
        qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        s.keyLine.insert(fold(line.left(eq)), i);  // the first line of a key holds
    }
}

void Document::indexSections() {
    m_sectionIndex.clear();
    for (int i = static_cast<int>(m_sections.size()) - 1; i >= 1; --i)
        m_sectionIndex.insert(fold(headerOf(m_sections[i].header)), i);
}

const Document::Section* Document::find(const QString& section) const {
    auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[it.value()];
}
Document::Section* Document::find(const QString& section) {
    auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.cend() ? nullptr : &m_sections[it.value()];
}

QString Document::value(const QString& section, const QString& key, const QString& defaultValue,
                        int maxLength) const {
    QString value = defaultValue;
    if (const Section* s = find(section)) {
        auto k = s->keyLine.constFind(fold(key));
        if (k != s->keyLine.cend()) {
            const QString& line = s->lines[k.value()];
            value = unquote(line.mid(line.indexOf(QLatin1Char('=')) + 1));
        }
    }
    if (maxLength > 0 && value.size() > maxLength - 1) value = value.left(maxLength - 1);
    return value;
}

QStringList Document::sectionNames() const {
    QStringList out;
    for (size_t i = 1; i < m_sections.size(); ++i) out << headerOf(m_sections[i].header);
    return out;
}

QStringList Document::section(const QString& sectionName) const {
    QStringList out;
    if (const Section* s = find(sectionName)) {
        for (const QString& line : s->lines) {
            QString t = trimIni(line);
            if (t.isEmpty() || isComment(t)) continue;
            out << t;
        }
    }
    return out;
}

void Document::setValue(const QString& sectionName, const QString& key, const QString& value) {
    checkWrite(m_file, sectionName, key, value);
    QString line = trimIni(key) + QLatin1Char('=') + value;
    Section* s = find(sectionName);
    if (!s) {
        m_sections.push_back(Section{QLatin1Char('[') + trimIni(sectionName) + QLatin1Char(']'), {}, {}});
        m_sectionIndex.insert(fold(sectionName), static_cast<int>(m_sections.size()) - 1);
        s = &m_sections.back();
    }
    auto k = s->keyLine.constFind(fold(key));
    if (k != s->keyLine.cend()) {
        s->lines[k.value()] = line;
        return;
    }
    // After the section's last non-blank line; only blank lines move.
    int at = static_cast<int>(s->lines.size());
    while (at > 0 && trimIni(s->lines[at - 1]).isEmpty()) --at;
    s->lines.insert(at, line);
    s->keyLine.insert(fold(key), at);
}

void Document::setSection(const QString& sectionName, const QStringList& content) {
    checkSection(m_file, sectionName, QString());
    for (const QString& line : content) checkLine(m_file, sectionName, line);
    Section* s = find(sectionName);
    if (!s) {
        m_sections.push_back(Section{QLatin1Char('[') + trimIni(sectionName) + QLatin1Char(']'), {}, {}});
        m_sectionIndex.insert(fold(sectionName), static_cast<int>(m_sections.size()) - 1);
        s = &m_sections.back();
    }
    s->lines = content;
    indexKeys(*s);
}

bool Document::removeKey(const QString& sectionName, const QString& key) {
    Section* s = find(sectionName);
    if (!s) return false;
    auto k = s->keyLine.constFind(fold(key));
    if (k == s->keyLine.cend()) return false;
    s->lines.removeAt(k.value());
    indexKeys(*s);
    return true;
}

bool Document::removeSection(const QString& sectionName) {
    auto it = m_sectionIndex.constFind(fold(sectionName));
    if (it == m_sectionIndex.cend()) return false;
    m_sections.erase(m_sections.begin() + it.value());
    indexSections();
    return true;
}

QStringList Document::lines() const {
    QStringList out;
    for (const Section& s : m_sections) {
        if (!s.header.isNull()) out << s.header;
        out << s.lines;
    }
    return out;
}

bool Document::save(const QString& file) const {
    // What could not be read must not be replaced by what little was.
    if (m_unreadable && (file.isEmpty() || file == m_file)) return false;
    return writeLines(paths::resolve(file.isEmpty() ? m_file : file), lines());
}

// ---------------------------------------------------------------- one value at a time

QString getString(const QString& file, const QString& section, const QString& key, const QString& defaultValue,
                  int maxLength) {
    return Document(file).value(section, key, defaultValue, maxLength);
}

bool writeString(const QString& file, const QString& section, const QString& key, const QString& value) {
    checkWrite(file, section, key, value);
    Document d(file);
    d.setValue(section, key, value);
    return d.save();
}

bool deleteKey(const QString& file, const QString& section, const QString& key) {
    Document d(file);
    if (!d.existed() || !d.removeKey(section, key)) return true;
    return d.save();
}

bool deleteSection(const QString& file, const QString& section) {
    Document d(file);
    if (!d.existed() || !d.removeSection(section)) return true;
    return d.save();
}

QStringList sectionNames(const QString& file) { return Document(file).sectionNames(); }

QStringList section(const QString& file, const QString& sectionName) { return Document(file).section(sectionName); }

QStringList keys(const QString& file, const QString& sectionName) {
    QStringList out;
    for (const auto& line : section(file, sectionName)) {
        qsizetype eq = line.indexOf(QLatin1Char('='));
        out << trimIni(eq < 0 ? line : line.left(eq));
    }
    return out;
}

bool writeSection(const QString& file, const QString& sectionName, const QStringList& content) {
    Document d(file);
    d.setSection(sectionName, content);
    return d.save();
}

}  // namespace plat::ini
