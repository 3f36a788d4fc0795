/*
 * Turns the font names programs ask for into QFonts of installed families and reports which name
 * was obtained. Each lookup first consults a process-wide list of names treated as missing, then a
 * fixed table of name pairs, and only then takes the name as it stands. Names are trimmed and
 * compared without regard to case, so " ARIAL" and "Arial" are the same font.
 */
#include "platform/printer/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace plat {

namespace {
struct Mapped {
    const char16_t* original;
    const char16_t* family;
};
constexpr Mapped kMapped[] = {
    {u"Arial", u"Liberation Sans"},
    {u"Helvetica", u"Liberation Sans"},
    {u"MS Sans Serif", u"Liberation Sans"},
    {u"Arial Narrow", u"Liberation Sans Narrow"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Times", u"Liberation Serif"},
    {u"MS Serif", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
    {u"Courier", u"Liberation Mono"},
};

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
    // The whole name must match, so "Arial Narrow" finds its own row although "Arial" stands
    // before it.
    for (const Mapped& m : kMapped)
        if (key.compare(QString::fromUtf16(m.original), Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}
}  // namespace

QString fontFamilyFor(const QString& name) {
    if (isUnavailable(name)) return substitute();
    if (const Mapped* m = findMapped(name)) return QString::fromUtf16(m->family);
    return name.trimmed();
}

QString reportedFontName(const QString& name) {
    if (isUnavailable(name)) return QFontInfo(QFont(substitute())).family();
    if (const Mapped* m = findMapped(name)) return QString::fromUtf16(m->original);
    const QString wanted = name.trimmed();
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(wanted, Qt::CaseInsensitive) == 0) return f;
    return QFontInfo(makeFont(wanted, 10)).family();
}

QFont makeFont(const QString& name, double points, bool bold, bool italic) {
    QFont font(fontFamilyFor(name));
    // A size of zero or less leaves the QFont at its default size, because Qt does not accept such
    // point sizes.
    if (points > 0) font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void setUnavailableFonts(const QStringList& names) {
    unavailable().clear();
    for (const QString& n : names) unavailable() << n.trimmed();
}

}  // namespace plat
