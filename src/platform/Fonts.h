#pragma once
// The fonts of windows and pages. Windows and page definitions name the
// faces they were laid out with ("MS Sans Serif" 8.25, "Small Fonts" 6.75,
// "Courier New" ...); one table maps each name to the installed metric-compatible face and
// size, so texts keep the widths their controls and pages were laid out for.
// Windows and the printer go through the same table.
//
// A window asks here for every font it sets:
//   label->setFont(plat::windowFont(u"Small Fonts"_qs, 6.75));
// and a control that sets none draws in applicationFont(), which
// useApplicationFont() installs once the QApplication exists.
#include <QFont>
#include <QString>
#include <QStringList>

namespace plat {

// The designed font of a window that sets none: "MS Sans Serif" 8.25.
extern const QString kApplicationFontName;
constexpr double kApplicationFontPoints = 8.25;

// The family that draws `name` ("Courier New" -> "Liberation Mono"); other
// names come back as given.
QString fontFamilyFor(const QString& name);

// The size that `points` of `name` are drawn at, in points.
double fontPointsFor(const QString& name, double points);

// The name a program sees for a font it asked for: the table's spelling
// for a mapped name ("COURIER NEW" -> "Courier New"), the installed family
// for an installed one, and otherwise the family the platform substitutes
// (so that a check "did I get what I asked for" can fall back).
QString reportedFontName(const QString& name);

// A font for a page: that name (mapped), size in points, weight and slant,
// without kerning, so that the widths of a text add up to the sum of its
// letters' widths, as the pages were laid out.
QFont makeFont(const QString& name, double points, bool bold = false, bool italic = false);

// A font for a window: mapped as above and sized in pixels at the windows'
// 15 twips to the pixel (8.25 points are 11 pixels), so that texts keep to
// the controls' twips whatever the screen's dots per inch.
QFont windowFont(const QString& name, double points, bool bold = false, bool italic = false);

// The application's default font and its installation: every widget that
// sets no font of its own draws in it. Call once after the QApplication is
// made (the programs' main and the tests' main do).
QFont applicationFont();
void useApplicationFont();

// Names treated as not installed, as on a printer that lacks them: they are
// drawn and reported as the system's general font. For tests of the
// fall-backs callers make; empty by default.
void setUnavailableFonts(const QStringList& names);

}  // namespace plat
