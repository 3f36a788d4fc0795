#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cmath>

namespace plat {

const QString kApplicationFontName = QStringLiteral("MS Sans Serif");

namespace {

// The faces that windows and pages name and what draws them here. Liberation
// Sans, Serif and Mono share the advance widths of Arial, Times New Roman and
// Courier New, and Liberation Sans Narrow those of Arial Narrow, size for
// size. The two screen faces have no free metric twin: "MS Sans Serif" sets
// its letters within a few per cent of Arial's widths and height, and "Small
// Fonts" is its small companion, so both take Liberation Sans at the size
// asked, which keeps a designed caption inside its control.
struct Mapped {
    const char16_t* asked;
    const char16_t* family;
    double scale;  // drawn size / asked size
};
constexpr Mapped kMapped[] = {
    {u"MS Sans Serif", u"Liberation Sans", 1.0},    {u"Microsoft Sans Serif", u"Liberation Sans", 1.0},
    {u"Small Fonts", u"Liberation Sans", 1.0},      {u"Arial", u"Liberation Sans", 1.0},
    {u"Helvetica", u"Liberation Sans", 1.0},        {u"Arial Narrow", u"Liberation Sans Narrow", 1.0},
    {u"Times New Roman", u"Liberation Serif", 1.0}, {u"Times", u"Liberation Serif", 1.0},
    {u"MS Serif", u"Liberation Serif", 1.0},        {u"Courier New", u"Liberation Mono", 1.0},
    {u"Courier", u"Liberation Mono", 1.0},
};

// Windows measure 15 twips to the pixel, 1440 twips to the inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

QStringList& unavailable() {
    static QStringList names;
    return names;
}
bool isUnavailable(const QString& name) {
    return unavailable().contains(name.trimmed(), Qt::CaseInsensitive);
}
QString substitute() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

const Mapped* findMapped(const QString& name) {
    const QString key = name.trimmed();
    for (const Mapped& m : kMapped)
        if (key.compare(QString::fromUtf16(m.asked), Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

QFont baseFont(const QString& name, bool bold, bool italic) {
    QFont font(fontFamilyFor(name));
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QString fontFamilyFor(const QString& name) {
    if (isUnavailable(name)) return substitute();
    if (const Mapped* m = findMapped(name)) return QString::fromUtf16(m->family);
    return name.trimmed();
}

double fontPointsFor(const QString& name, double points) {
    if (isUnavailable(name)) return points;
    const Mapped* m = findMapped(name);
    return m ? points * m->scale : points;
}

QString reportedFontName(const QString& name) {
    if (isUnavailable(name)) return QFontInfo(QFont(substitute())).family();
    if (const Mapped* m = findMapped(name)) return QString::fromUtf16(m->asked);
    const QString wanted = name.trimmed();
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(wanted, Qt::CaseInsensitive) == 0) return f;
    return QFontInfo(makeFont(wanted, 10)).family();
}

QFont makeFont(const QString& name, double points, bool bold, bool italic) {
    QFont font = baseFont(name, bold, italic);
    if (points > 0) font.setPointSizeF(fontPointsFor(name, points));
    return font;
}

QFont windowFont(const QString& name, double points, bool bold, bool italic) {
    QFont font = baseFont(name, bold, italic);
    if (points > 0)
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(fontPointsFor(name, points) * kPixelsPerPoint))));
    return font;
}

QFont applicationFont() {
    return windowFont(kApplicationFontName, kApplicationFontPoints);
}

void useApplicationFont() {
    QApplication::setFont(applicationFont());
}

void setUnavailableFonts(const QStringList& names) {
    unavailable().clear();
    for (const QString& n : names) unavailable() << n.trimmed();
}

}  // namespace plat
