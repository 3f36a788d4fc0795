#pragma once
// The original's font names on this platform: each is drawn with the
// metric-compatible Liberation face, so texts keep their widths and line
// breaks. Windows and the printer use the same mapping.
#include <QFont>
#include <QString>
#include <QStringList>

namespace plat {

// The family that draws `name` ("Courier New" -> "Liberation Mono"); other
// names come back as given.
QString fontFamilyFor(const QString& name);

// The name a program sees for a font it asked for: the original's spelling
// for a mapped name ("COURIER NEW" -> "Courier New"), the installed family
// for an installed one, and otherwise the family the platform substitutes
// (so that a check "did I get what I asked for" can fall back).
QString reportedFontName(const QString& name);

// A font of that name (mapped), size in points, weight and slant, without
// kerning, so that widths add up as on the original.
QFont makeFont(const QString& name, double points, bool bold = false, bool italic = false);

// Names treated as not installed, as on a printer that lacks them: they are
// drawn and reported as the system's general font. For tests of the
// fall-backs callers make; empty by default.
void setUnavailableFonts(const QStringList& names);

}  // namespace plat
