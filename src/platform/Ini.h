#pragma once
// INI profile strings with the Windows semantics: section and key names
// compare without regard to case and surrounding blanks, values are trimmed
// and lose one pair of surrounding quotes, the file is created on first
// write, other lines and their order are kept. Files are Windows-1252.
#include <QString>
#include <QStringList>

namespace plat::ini {

// The value, or `defaultValue` when the file, section or key is missing. With
// maxLength > 0 at most maxLength - 1 characters come back (the buffer rule).
QString getString(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue = QString(), int maxLength = 0);
// Writes key=value (replacing the key's line or adding it at the end of its
// section, the section at the end of the file). False when it cannot write.
bool writeString(const QString& file, const QString& section, const QString& key, const QString& value);
bool deleteKey(const QString& file, const QString& section, const QString& key);
bool deleteSection(const QString& file, const QString& section);

QStringList sectionNames(const QString& file);
QStringList keys(const QString& file, const QString& section);
// The section's lines "key=value" as written (comments left out).
QStringList section(const QString& file, const QString& section);
// Replaces a section's whole content with the given "key=value" lines.
bool writeSection(const QString& file, const QString& section, const QStringList& lines);

}  // namespace plat::ini
