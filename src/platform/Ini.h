#pragma once
// INI profile strings with the Windows semantics: section and key names
// compare without regard to case and surrounding blanks, values are trimmed
// and lose one pair of surrounding quotes, the file is created on first
// write, other lines and their order are kept. Files are Windows-1252.
//
// A write that would add lines or sections to the file (a line break in a
// section, key or value, "=" in a key or a key that reads as a section
// header, "]" in a section name) is refused with a plat::Error naming the
// file, the section, the key and the reason; the file is left as it was.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat::ini {

// The value, or `defaultValue` when the file, section or key is missing. With
// maxLength > 0 at most maxLength - 1 characters come back (the buffer rule).
QString getString(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue = QString(), int maxLength = 0);
// Writes key=value (replacing the key's line or adding it at the end of its
// section, the section at the end of the file). False when it cannot write;
// throws plat::Error, writing nothing, for a refused write (above).
bool writeString(const QString& file, const QString& section, const QString& key, const QString& value);
bool deleteKey(const QString& file, const QString& section, const QString& key);
bool deleteSection(const QString& file, const QString& section);

QStringList sectionNames(const QString& file);
QStringList keys(const QString& file, const QString& section);
// The section's lines "key=value" as written (comments left out).
QStringList section(const QString& file, const QString& section);
// Replaces a section's whole content with the given "key=value" lines.
// Throws plat::Error, writing nothing, when a line holds a line break or
// reads as a section header, or the name is refused.
bool writeSection(const QString& file, const QString& section, const QStringList& lines);

// A whole INI file held in memory, for callers that read or change many
// values: one read, any number of changes, one atomic write. Reads and
// changes follow the rules of the functions above, which are built on it.
class Document {
public:
    Document() = default;
    // Reads the file; one that cannot be read is an empty document.
    explicit Document(const QString& file);

    const QString& file() const { return m_file; }
    bool existed() const { return m_existed; }

    QString value(const QString& section, const QString& key, const QString& defaultValue = QString(),
                  int maxLength = 0) const;
    QStringList sectionNames() const;
    int sectionCount() const { return static_cast<int>(m_sections.size()) - 1; }
    QStringList section(const QString& section) const;

    // Throw plat::Error, the document unchanged, for a refused write.
    void setValue(const QString& section, const QString& key, const QString& value);
    void setSection(const QString& section, const QStringList& lines);
    // Whether there was anything to remove.
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

    // Writes the whole document to a temporary name and renames it over the
    // file (its own file when none is given). False when it cannot write, and
    // over its own file when that file exists but could not be read.
    bool save(const QString& file = QString()) const;
    // Writes the whole document over the file in place, not forced to the
    // disk (plat::writeWorkFile): a work file another program reads at once.
    bool saveWorkFile(const QString& file) const;
    // Whether a write since the read changed the document: one that did not
    // need not be saved.
    bool changed() const { return m_changed; }
    QStringList lines() const;

private:
    // A line is the file's own text, read where it stands, until it is set.
    struct Line {
        QString text;
        qsizetype at = 0, size = 0;
        bool owned = false;
    };
    struct Section {
        Line header;  // absent for the lines before the first header
        bool hasHeader = false;
        std::vector<Line> lines;
        // (folded key's hash, line) of every key line, by hash and then by
        // line; a short section is searched line by line instead.
        std::vector<std::pair<uint64_t, int>> keys;
        bool indexed = false;
    };
    QStringView view(const Line& l) const {
        return l.owned ? QStringView(l.text) : QStringView(m_text).mid(l.at, l.size);
    }
    static Line own(const QString& text) { return Line{text, 0, 0, true}; }
    int findSection(QStringView name) const;
    int lookUpSection(QStringView name) const;
    int findKey(const Section& s, QStringView key) const;
    Section& addSection(const QString& name);
    void indexKeys(Section& s);
    void indexSections();
    QByteArray bytes() const;

    QString m_file;
    QString m_text;  // the file as read
    bool m_existed = false;
    bool m_unreadable = false;
    bool m_changed = false;
    std::vector<Section> m_sections{Section{}};
    std::unordered_map<uint64_t, int> m_sectionIndex;  // folded name's hash -> first section of that name
    mutable QString m_lastName;  // the name last asked for, as asked
    mutable int m_lastSection = -1;
};

}  // namespace plat::ini
