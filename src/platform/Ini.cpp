/*
 * Reads an INI text into sections made of lines, looks up and changes keys in it, and writes the
 * whole text back with comments and blank lines kept. Lines loaded from the file are recorded as
 * position and length in m_text, so that text must stay as loaded while they are in use. Sections
 * are found through a hash index, and long sections have a sorted index of their keys; an edit
 * that moves lines or sections has to bring these up to date. The free functions at the end load a
 * new Document on each call, so several edits are cheaper on one Document.
 */
#include "platform/Ini.h"

#include <QFile>

#include <algorithm>

#include "platform/Codec.h"
#include "platform/Error.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace plat::ini {

namespace {
bool blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
// Returns a view into the caller's text, which must outlive it. Spaces and tabs are the only
// characters trimmed.
inline QStringView trimView(QStringView s) {
    const QChar* d = s.data();
    qsizetype a = 0, b = s.size();
    while (a < b && blank(d[a])) ++a;
    while (b > a && blank(d[b - 1])) --b;
    return QStringView(d + a, b - a);
}
QString trimIni(const QString& s) { return trimView(s).toString(); }

// Names compare trimmed and without regard to case; they are hashed and
// compared folded character by character, so no lookup allocates.
char16_t foldChar(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar::toCaseFolded(c);
}
// Names that sameName() takes as equal get equal hashes, since both trim and fold alike. The
// reverse does not hold, so a match of hashes still needs a comparison of the names.
uint64_t foldHash(QStringView name) {
    uint64_t h = 14695981039346656037ull;
    for (QChar c : trimView(name)) h = (h ^ foldChar(c.unicode())) * 1099511628211ull;
    return h;
}
// Both already trimmed.
inline bool sameTrimmed(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x != y && foldChar(x) != foldChar(y)) return false;
    }
    return true;
}
inline bool sameName(QStringView a, QStringView b) { return sameTrimmed(trimView(a), trimView(b)); }

// Whether the line is a section header; its name, trimmed.
bool headerName(QStringView line, QStringView* name) {
    // Text after the first ']' is ignored: "[ Datos ] x" has its bracket at 8, so mid(1, 7) gives
    // " Datos ", trimmed to "Datos". Without a ']' the line is an ordinary one.
    QStringView t = trimView(line);
    if (!t.startsWith(QLatin1Char('['))) return false;
    qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return false;
    *name = trimView(t.mid(1, close - 1));
    return true;
}
bool isComment(QStringView line) { return trimView(line).startsWith(QLatin1Char(';')); }
// The key of a "key=value" line, untrimmed; false for other lines.
bool keyOf(QStringView line, QStringView* key) {
    // The first '=' ends the key, so "a=b=c" has the key "a". A line whose first non-blank is ';'
    // has no key even if it holds an '='.
    const QChar* d = line.data();
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n && blank(d[i])) ++i;
    if (i < n && d[i] == QLatin1Char(';')) return false;
    while (i < n && d[i] != QLatin1Char('=')) ++i;
    if (i == n) return false;
    *key = line.left(i);
    return true;
}

// Takes off one pair of equal quotes, and blanks inside them survive: "' x '" gives " x ". A lone
// quote mark is kept, as the size must be at least 2.
QString unquote(QStringView v) {
    v = trimView(v);
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.toString();
}

bool hasLineBreak(const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }
// Whether the text holds a line break or the character given (0 for none).
bool holds(const QString& s, char16_t other) {
    for (QChar c : s) {
        const char16_t u = c.unicode();
        // The characters looked for are no higher than ']', so most letters are passed over with
        // one comparison. `other` must not be above ']' or it would never be found.
        if (u > u']') continue;
        if (u == u'\r' || u == u'\n' || u == other) return true;
    }
    return false;
}

// A null key, not merely an empty one, makes the message speak of the section alone.
[[noreturn]] void refuse(const QString& file, const QString& section, const QString& key, const QString& why) {
    QString what =
        key.isNull()
            ? localText("la sección [%1]", "[%1] atala").arg(section)
            : localText("la clave '%1' de la sección [%2]", "[%2] ataleko '%1' gakoa").arg(key, section);
    // The three texts go in with a single arg() call, so a "%1" inside a file name or key is not
    // taken for a placeholder.
    throw Error(localText("No se escribe %1 en el fichero '%2': %3", "'%2' fitxategian ez da %1 idazten: %3")
                    .arg(what, file, why),
                err::InvalidCall);
}

void checkSection(const QString& file, const QString& section, const QString& key) {
    if (hasLineBreak(section))
        refuse(file, section, key,
               localText("el nombre de la sección contiene un salto de línea.",
                         "atalaren izenak lerro-jauzi bat dauka."));
    if (section.contains(QLatin1Char(']')))
        refuse(file, section, key,
               localText("el nombre de la sección contiene ']'.", "atalaren izenak ']' dauka."));
}
void checkLine(const QString& file, const QString& section, const QString& line) {
    QStringView name;
    if (hasLineBreak(line))
        refuse(file, section, QString(),
               localText("la línea '%1' contiene un salto de línea.", "'%1' lerroak lerro-jauzi bat dauka.")
                   .arg(line.simplified()));
    // Only a line with both brackets is refused; "[abc" alone stays an ordinary line when read
    // back.
    if (headerName(line, &name))
        refuse(file, section, QString(),
               localText("la línea '%1' se leería como otra sección.",
                         "'%1' lerroa beste atal bat bezala irakurriko litzateke.")
                   .arg(line));
}
void checkWrite(const QString& file, const QString& section, const QString& key, const QString& value) {
    // Every value written goes by here: one pass over each text when all is well.
    if (!holds(section, u']') && !holds(key, u'=') && !holds(value, 0) && !trimView(key).startsWith(QLatin1Char('[')))
        return;
    checkSection(file, section, key);
    if (hasLineBreak(key))
        refuse(file, section, key,
               localText("la clave contiene un salto de línea.", "gakoak lerro-jauzi bat dauka."));
    if (key.contains(QLatin1Char('=')))
        refuse(file, section, key, localText("la clave contiene '='.", "gakoak '=' dauka."));
    // Refused even without a ']', because the value may bring one: key "[a" with value "b" and a
    // bracket after it gives the line "[a=b]", which headerName() reads as the section "a=b".
    if (trimView(key).startsWith(QLatin1Char('[')))
        refuse(file, section, key,
               localText("la clave empieza por '[' y se leería como una sección.",
                         "gakoa '[' ikurrarekin hasten da, eta atal bat bezala irakurriko litzateke."));
    if (hasLineBreak(value))
        refuse(file, section, key,
               localText("el valor contiene un salto de línea.", "balioak lerro-jauzi bat dauka."));
}
}  // namespace

// ---------------------------------------------------------------- Document

namespace {
// Sections of up to 16 lines are searched line by line; from 17 on indexKeys() builds an index.
constexpr size_t kShortSection = 16;
}

Document::Document(const QString& file) : m_file(file) {
    QFile f(paths::resolve(file));
    if (!f.open(QIODevice::ReadOnly)) {
        // A file that is there but cannot be opened differs from a missing one: the document is
        // empty in both cases, but save() must not write over the first.
        m_unreadable = f.exists();
        return;
    }
    m_existed = true;
    m_text = decode(f.readAll());
    // Lines end at CR LF, LF or a lone CR; a final line end adds no line.
    const QChar* d = m_text.constData();
    const qsizetype n = m_text.size();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype e = pos;
        while (e < n && d[e] != QLatin1Char('\r') && d[e] != QLatin1Char('\n')) ++e;
        // Only the position and length are kept, not a copy. For "a=1\r\nb=2" the first line is 0
        // and 3, and the next starts at 5.
        const Line line{QString(), pos, e - pos, false};
        QStringView name;
        if (headerName(view(line), &name))
            m_sections.push_back(Section{line, true, {}, {}});
        else
            m_sections.back().lines.push_back(line);
        // CR LF is skipped as one line end; taken as two, it would add an empty line after each
        // line.
        pos = e < n && d[e] == QLatin1Char('\r') && e + 1 < n && d[e + 1] == QLatin1Char('\n') ? e + 2 : e + 1;
    }
    // Indexed once every line is in place, as the indexes hold line and section numbers.
    for (Section& s : m_sections) indexKeys(s);
    indexSections();
}

// Builds pairs of key hash and line number, sorted by hash and then by line. Lines without a key
// are left out, so a number in the index is not a rank among the keys.
void Document::indexKeys(Section& s) {
    s.keys.clear();
    s.indexed = s.lines.size() > kShortSection;
    if (!s.indexed) return;
    s.keys.reserve(s.lines.size());
    QStringView key;
    for (int i = 0; i < static_cast<int>(s.lines.size()); ++i)
        if (keyOf(view(s.lines[i]), &key)) s.keys.emplace_back(foldHash(key), i);
    std::sort(s.keys.begin(), s.keys.end());
}

void Document::indexSections() {
    // The remembered section is dropped too, since its number may now belong to another section.
    m_lastSection = -1;
    m_sectionIndex.clear();
    QStringView name;
    // Starts at 1 because section 0 holds the lines before the first header and has no name to be
    // found by.
    for (int i = 1; i < static_cast<int>(m_sections.size()); ++i) {
        headerName(view(m_sections[i].header), &name);
        m_sectionIndex.emplace(foldHash(name), i);
    }
}

int Document::findSection(QStringView section) const {
    // Callers read or write a section's keys one after another.
    if (m_lastSection >= 0 && section == m_lastName) return m_lastSection;
    const int found = lookUpSection(section);
    if (found >= 0) {
        m_lastName = section.toString();
        m_lastSection = found;
    }
    return found;
}

// Gives the number of the section, or -1. The name is compared again after the hash matches, and
// the slow search runs only when the hash belongs to a different name.
int Document::lookUpSection(QStringView section) const {
    auto it = m_sectionIndex.find(foldHash(section));
    if (it == m_sectionIndex.end()) return -1;
    QStringView name;
    headerName(view(m_sections[it->second].header), &name);
    if (sameName(name, section)) return it->second;
    // Two names of one hash: the first section of the name asked for.
    for (int i = 1; i < static_cast<int>(m_sections.size()); ++i) {
        headerName(view(m_sections[i].header), &name);
        if (sameName(name, section)) return i;
    }
    return -1;
}

int Document::findKey(const Section& s, QStringView key) const {
    QStringView found;
    if (!s.indexed) {
        const QStringView wanted = trimView(key);
        for (int i = 0; i < static_cast<int>(s.lines.size()); ++i)
            if (keyOf(view(s.lines[i]), &found) && sameTrimmed(trimView(found), wanted)) return i;
        return -1;
    }
    // Lines of one hash come in line order, so the first line of the key holds.
    const uint64_t h = foldHash(key);
    // Line numbers start at 0, so the pair with -1 sorts before every line of this hash and the
    // search begins at the first of them.
    for (auto it = std::lower_bound(s.keys.begin(), s.keys.end(), std::make_pair(h, -1));
         it != s.keys.end() && it->first == h; ++it)
        if (keyOf(view(s.lines[it->second]), &found) && sameName(found, key)) return it->second;
    return -1;
}

Document::Section& Document::addSection(const QString& name) {
    m_sections.push_back(Section{own(QLatin1Char('[') + trimIni(name) + QLatin1Char(']')), true, {}, {}});
    // A section added at the end shifts no other, so neither the index nor the remembered section
    // has to be rebuilt.
    m_sectionIndex.emplace(foldHash(name), static_cast<int>(m_sections.size()) - 1);
    return m_sections.back();
}

// The default is returned when the section or the key is missing; "key=" has a value, the empty
// text, and does not fall back.
QString Document::value(const QString& section, const QString& key, const QString& defaultValue,
                        int maxLength) const {
    QString value = defaultValue;
    const int si = findSection(section);
    if (si >= 0) {
        const Section& s = m_sections[si];
        const int k = findKey(s, key);
        if (k >= 0) {
            QStringView line = view(s.lines[k]);
            value = unquote(line.mid(line.indexOf(QLatin1Char('=')) + 1));
        }
    }
    // One place is kept back from maxLength: 5 allows 4 characters. The default is cut too, and 0
    // or less means no limit.
    if (maxLength > 0 && value.size() > maxLength - 1) value = value.left(maxLength - 1);
    return value;
}

QStringList Document::sectionNames() const {
    QStringList out;
    QStringView name;
    for (size_t i = 1; i < m_sections.size(); ++i) {
        headerName(view(m_sections[i].header), &name);
        out << name.toString();
    }
    return out;
}

// Gives the trimmed lines without blanks and comments, but keeps those that have no '='. Of
// sections with the same name, the first is read.
QStringList Document::section(const QString& sectionName) const {
    QStringList out;
    const int si = findSection(sectionName);
    if (si < 0) return out;
    for (const Line& line : m_sections[si].lines) {
        QStringView t = trimView(view(line));
        if (t.isEmpty() || isComment(t)) continue;
        out << t.toString();
    }
    return out;
}

void Document::setValue(const QString& sectionName, const QString& key, const QString& value) {
    // Checked before addSection() may run, so a refused value leaves no empty section behind.
    checkWrite(m_file, sectionName, key, value);
    const int si = findSection(sectionName);
    Section& s = si >= 0 ? m_sections[si] : addSection(sectionName);
    const QStringView k0 = trimView(key);
    const int k = findKey(s, key);
    if (k >= 0) {
        // A value written again as it stands changes nothing.
        const QStringView old = view(s.lines[k]);
        // Compares with the exact text that would be written. "Name = 1" has 8 characters against
        // the 6 of "Name=1", so it is rewritten without the blanks even though its value is the
        // same.
        if (old.size() == k0.size() + 1 + value.size() && old.startsWith(k0) && old[k0.size()] == QLatin1Char('=') &&
            old.mid(k0.size() + 1) == value)
            return;
    }
    m_changed = true;
    QString text;
    text.reserve(k0.size() + 1 + value.size());
    text += k0;
    text += QLatin1Char('=');
    text += value;
    Line line = own(text);
    if (k >= 0) {
        // The key may take the caller's spelling here, but its folded hash and line number stay
        // the same, so the index needs no change.
        s.lines[k] = std::move(line);
        return;
    }
    // After the section's last non-blank line; only blank lines move, and
    // the new line comes after every key line of its hash.
    int at = static_cast<int>(s.lines.size());
    while (at > 0 && trimView(view(s.lines[at - 1])).isEmpty()) --at;
    s.lines.insert(s.lines.begin() + at, std::move(line));
    if (!s.indexed) {
        // The insertion that brings the section to 17 lines builds its index, which already takes
        // in the new line.
        if (s.lines.size() > kShortSection) indexKeys(s);
        return;
    }
    const auto entry = std::make_pair(foldHash(key), at);
    // The blank lines pushed down are not in the index, so the numbers stored there stay right and
    // one sorted insertion is enough.
    s.keys.insert(std::upper_bound(s.keys.begin(), s.keys.end(), entry), entry);
}

void Document::setSection(const QString& sectionName, const QStringList& content) {
    // Everything is checked before the first change, so a refused line leaves the document as it
    // was.
    checkSection(m_file, sectionName, QString());
    for (const QString& line : content) checkLine(m_file, sectionName, line);
    const int si = findSection(sectionName);
    Section& s = si >= 0 ? m_sections[si] : addSection(sectionName);
    m_changed = true;
    s.lines.clear();
    for (const QString& line : content) s.lines.push_back(own(line));
    // Rebuilt in any case: the old pairs point at lines that are gone, and the new content may be
    // on the other side of the size limit.
    indexKeys(s);
}

bool Document::removeKey(const QString& sectionName, const QString& key) {
    const int si = findSection(sectionName);
    if (si < 0) return false;
    Section& s = m_sections[si];
    // Only the first line of the key goes; if the key is repeated, the next line becomes the one
    // that is read.
    const int k = findKey(s, key);
    if (k < 0) return false;
    s.lines.erase(s.lines.begin() + k);
    // The lines after the erased one have moved up, so their stored numbers would be one too high.
    indexKeys(s);
    m_changed = true;
    return true;
}

bool Document::removeSection(const QString& sectionName) {
    const int si = findSection(sectionName);
    if (si < 0) return false;
    m_sections.erase(m_sections.begin() + si);
    // Later sections have moved down by one, which makes both the index and the remembered number
    // out of date.
    indexSections();
    m_changed = true;
    return true;
}

QStringList Document::lines() const {
    QStringList out;
    for (const Section& s : m_sections) {
        if (s.hasHeader) out << view(s.header).toString();
        for (const Line& l : s.lines) out << view(l).toString();
    }
    return out;
}

// Each line ends in CR LF, the last included, whatever line ends were read. A file with bare LF
// therefore changes on saving even without an edit.
QByteArray Document::bytes() const {
    QString text;
    text.reserve(m_text.size() + 1024);
    auto add = [&](const Line& l) {
        text += view(l);
        text += QLatin1String("\r\n");
    };
    for (const Section& s : m_sections) {
        if (s.hasHeader) add(s.header);
        for (const Line& l : s.lines) add(l);
    }
    return encode(text);
}

bool Document::save(const QString& file) const {
    // What could not be read must not be replaced by what little was.
    if (m_unreadable && (file.isEmpty() || file == m_file)) return false;
    // An empty name means the file the document was loaded from. The text is written whether or
    // not anything was changed.
    return replaceFile(paths::resolve(file.isEmpty() ? m_file : file), bytes());
}

bool Document::saveWorkFile(const QString& file) const {
    if (m_unreadable && file == m_file) return false;
    return writeWorkFile(paths::resolve(file), bytes());
}

// ---------------------------------------------------------------- one value at a time

QString getString(const QString& file, const QString& section, const QString& key, const QString& defaultValue,
                  int maxLength) {
    return Document(file).value(section, key, defaultValue, maxLength);
}

bool writeString(const QString& file, const QString& section, const QString& key, const QString& value) {
    // Checked before the file is read, so a refused text costs no disk access; setValue() checks
    // again for its direct callers.
    checkWrite(file, section, key, value);
    Document d(file);
    d.setValue(section, key, value);
    return d.save();
}

bool deleteKey(const QString& file, const QString& section, const QString& key) {
    Document d(file);
    // Nothing to remove counts as success, and the file is not rewritten.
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
        // A line without '=' is returned whole as a key, and repeated keys appear as often as they
        // occur.
        out << trimIni(eq < 0 ? line : line.left(eq));
    }
    return out;
}

// Replaces the section's content, comments and blank lines included. Empty content keeps the
// header with no lines under it, unlike deleteSection().
bool writeSection(const QString& file, const QString& sectionName, const QStringList& content) {
    Document d(file);
    d.setSection(sectionName, content);
    return d.save();
}

}  // namespace plat::ini
