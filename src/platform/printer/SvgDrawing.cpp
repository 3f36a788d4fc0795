/*
 * Splits an SVG drawing into shapes, which Qt's SVG renderer paints, and captions, which are set
 * as real text. Reader passes once over the XML and writes the shapes to two documents, one in
 * their own colours and one in inks that imitate an AND with the paper, while text elements leave
 * both documents and become captions with their transform and font. What it does not understand
 * goes into a list of unhandled names, and content it cannot accept throws error 481. fromFile()
 * keeps recent drawings by the digest of their bytes, under a mutex. draw() paints the shapes
 * first and the captions over them, both mapped from the view box to the target.
 */
#include "platform/printer/SvgDrawing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBoundaryFinder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <optional>
#include <set>
#include <utility>

#include "platform/Error.h"
#include "platform/FileFailure.h"
#include "platform/Language.h"
#include "platform/Fonts.h"

namespace plat {

namespace {

constexpr int kFileNotFound = 53;
constexpr int kInvalidPicture = 481;
// Drawings kept by content for every caller: the few forms a run prints.
constexpr size_t kKeptDrawings = 16;

// The fixed number lets fromFile() catch the error, add the path to its text and throw it on with
// the same number.
[[noreturn]] void invalid(const QString& why) {
    throw Error(localText("Imagen no válida: ", "Irudi baliogabea: ") + why, kInvalidPicture);
}

// Exact comparison, case included, as XML names are case-sensitive.
bool among(QStringView name, std::initializer_list<const char16_t*> names) {
    for (const char16_t* n : names)
        if (name == QStringView(n)) return true;
    return false;
}

// A plain number, or one in px.
std::optional<double> userNumber(QStringView text) {
    text = text.trimmed();
    if (text.endsWith(u"px")) text.chop(2);
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// One length of the root element in twips; negative when it cannot be read.
double lengthTwips(const QString& text) {
    // The pattern has no sign, so "-5" does not match and gives -1. "210mm" gives 210 * 1440 /
    // 25.4, about 11906 twips.
    static const QRegularExpression re(
        QStringLiteral("^\\s*([0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*([a-z%]*)\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return -1;
    const double v = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit.isEmpty() || unit == u"px") return v * 15.0;  // 96 to the inch, as CSS has it
    if (unit == u"pt") return v * 20.0;
    if (unit == u"pc") return v * 240.0;
    if (unit == u"in") return v * 1440.0;
    if (unit == u"cm") return v * 1440.0 / 2.54;
    if (unit == u"mm") return v * 1440.0 / 25.4;
    return -1;  // percentages and font-relative units say nothing of a size
}

// A transform list, applied right to left as SVG has it.
std::optional<QTransform> parseTransform(const QString& text) {
    // \G ties each match to the position where the last one ended, so stray text between two
    // functions stops the loop instead of being skipped.
    static const QRegularExpression fn(QStringLiteral("\\G[\\s,]*([A-Za-z]+)\\s*\\(([^()]*)\\)"));
    static const QRegularExpression sep(QStringLiteral("[\\s,]+"));
    QTransform t;
    qsizetype pos = 0;
    for (;;) {
        const auto m = fn.match(text, pos);
        if (!m.hasMatch()) break;
        pos = m.capturedEnd();
        std::vector<double> a;
        for (const QString& s : m.captured(2).trimmed().split(sep, Qt::SkipEmptyParts)) {
            // Transform arguments have no unit, but userNumber() accepts px, so that ending is
            // refused separately.
            const auto v = userNumber(s);
            if (!v || s.endsWith(u"px")) return std::nullopt;
            a.push_back(*v);
        }
        const QString name = m.captured(1);
        const size_t n = a.size();
        QTransform f;
        if (name == u"matrix" && n == 6) {
            // QTransform takes its six values in the order SVG writes them: the two of the x axis,
            // the two of the y axis, then the offset.
            f = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
        } else if (name == u"translate" && (n == 1 || n == 2)) {
            f.translate(a[0], n == 2 ? a[1] : 0);
        } else if (name == u"scale" && (n == 1 || n == 2)) {
            f.scale(a[0], n == 2 ? a[1] : a[0]);
        } else if (name == u"rotate" && (n == 1 || n == 3)) {
            // QTransform puts each new step in front of the earlier ones, so points are first
            // moved by minus the centre, then turned, then moved back. With rotate(90 10 0) the
            // point (11, 0) becomes (1, 0), then (0, 1), then (10, 1).
            if (n == 3) f.translate(a[1], a[2]);
            f.rotate(a[0]);
            if (n == 3) f.translate(-a[1], -a[2]);
        } else if (name == u"skewX" && n == 1) {
            // The tangent goes into m21, the share of y added to x: skewX(45) sends (0, 10) to
            // (10, 10).
            f = QTransform(1, 0, std::tan(qDegreesToRadians(a[0])), 1, 0, 0);
        } else if (name == u"skewY" && n == 1) {
            f = QTransform(1, std::tan(qDegreesToRadians(a[0])), 0, 1, 0, 0);
        } else {
            return std::nullopt;
        }
        // Qt applies the left factor first, so the function written last acts first. For
        // "translate(10) scale(2)" an x of 3 becomes 6 and then 16.
        t = f * t;
    }
    // Whatever the loop could not match makes the whole list unreadable, a trailing comma
    // included. An empty list gives the identity.
    if (!QStringView(text).mid(pos).trimmed().isEmpty()) return std::nullopt;
    return t;
}

// A colour as SVG writes one: #rgb, #rrggbb or a colour name.
std::optional<QColor> parseColour(QStringView text) {
    text = text.trimmed();
    // The form is checked before Qt sees the text because QColor reads more than is wanted here,
    // such as eight digits with the alpha first. "rgb(...)" does not match and counts as
    // unreadable.
    static const QRegularExpression form(QStringLiteral("^(#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|[A-Za-z]+)$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const QColor c = QColor::fromString(text);
    if (!c.isValid()) return std::nullopt;
    return c;
}

// Callers test this before they call a paint unreadable, since parseColour() gives nothing for
// "none".
bool isNone(QStringView paint) {
    return paint.trimmed() == u"none";
}
// A reference names a gradient, which the SVG renderer resolves by itself; captions cannot use
// one.
bool isReference(QStringView paint) {
    return paint.trimmed().startsWith(u"url(");
}

// Values out of range are clamped, so "1.5" gives 1. A percentage or a px value gives nothing.
std::optional<double> parseOpacity(QStringView text) {
    const auto v = userNumber(text);
    if (!v || text.trimmed().endsWith(u"px")) return std::nullopt;
    return std::clamp(*v, 0.0, 1.0);
}

// The first face of a font-family list, generic names as the pages' faces.
QString firstFamily(const QString& list) {
    // The list "'Courier New', monospace" gives Courier New. Generic names are exchanged before
    // fontFamilyFor() is asked, so that it receives a face name.
    QString f = list.section(QLatin1Char(','), 0, 0).trimmed();
    if (f.size() >= 2 && (f.front() == u'\'' || f.front() == u'"') && f.back() == f.front())
        f = f.mid(1, f.size() - 2);
    if (f.compare(u"sans-serif", Qt::CaseInsensitive) == 0) f = QStringLiteral("Arial");
    if (f.compare(u"serif", Qt::CaseInsensitive) == 0) f = QStringLiteral("Times New Roman");
    if (f.compare(u"monospace", Qt::CaseInsensitive) == 0) f = QStringLiteral("Courier New");
    return fontFamilyFor(f);
}

// What an element passes on to what it holds, and what its text is drawn with.
struct Style {
    // Maps the element's own coordinates to those of the root: the product of its transform and
    // those of the elements around it.
    QTransform ctm;
    // Paints stay as written text, because "none", a reference and a colour are told apart only
    // where they are used.
    QString fill = QStringLiteral("#000000");
    double fillOpacity = 1;
    QString stroke = QStringLiteral("none");
    double strokeOpacity = 1;
    double opacity = 1;  // the product of the text's own and its groups'
    QString family = fontFamilyFor(QStringLiteral("Arial"));
    double size = 16;  // CSS "medium"
    int weight = 400;
    bool italic = false;
    Qt::AlignmentFlag anchor = Qt::AlignLeft;
    double letterSpacing = 0;
    bool defined = false;  // inside <defs>: there to be referred to, never drawn itself
};

// The presentation attributes that shapes and groups may carry: the SVG
// renderer draws them and the AND inks are made of their colours.
constexpr std::initializer_list<const char16_t*> kPresentation = {u"id",
                                                                  u"fill",
                                                                  u"fill-opacity",
                                                                  u"fill-rule",
                                                                  u"stroke",
                                                                  u"stroke-width",
                                                                  u"stroke-opacity",
                                                                  u"stroke-dasharray",
                                                                  u"stroke-dashoffset",
                                                                  u"stroke-linecap",
                                                                  u"stroke-linejoin",
                                                                  u"stroke-miterlimit",
                                                                  u"opacity",
                                                                  u"transform"};
// The text properties that groups pass on to their text.
constexpr std::initializer_list<const char16_t*> kTextProperties = {
    u"font-family", u"font-size", u"font-weight", u"font-style", u"text-anchor", u"letter-spacing"};

// The attributes that give an element its place and form, apart from its look. A group has none,
// and for svg they count on the root alone.
bool geometryOf(QStringView element, QStringView attribute, bool root) {
    if (element == u"svg")
        return root && among(attribute, {u"version", u"baseProfile", u"width", u"height", u"viewBox"});
    if (element == u"rect") return among(attribute, {u"x", u"y", u"width", u"height", u"rx", u"ry"});
    if (element == u"circle") return among(attribute, {u"cx", u"cy", u"r"});
    if (element == u"ellipse") return among(attribute, {u"cx", u"cy", u"rx", u"ry"});
    if (element == u"line") return among(attribute, {u"x1", u"y1", u"x2", u"y2"});
    if (element == u"polyline" || element == u"polygon") return attribute == u"points";
    if (element == u"path") return attribute == u"d";
    return false;
}

// Where each letter of a text starts (letters as a reader sees them: an
// accent with its letter).
QList<qsizetype> letters(const QString& text) {
    QList<qsizetype> starts;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    // toNextBoundary() returns -1 past the end, and the end itself is not a start. An "e", a
    // combining accent and an "a" give the starts 0 and 2.
    for (qsizetype at = 0; at >= 0 && at < text.size(); at = f.toNextBoundary()) starts << at;
    return starts;
}

// The letters of a spaced text, each where the kerned text puts it, in one
// pass: a letter advances by the width of the pair it begins less that of
// the letter after it, which counts the kerning between the two (the
// installed faces kern by pairs). Measuring each text before a letter
// instead grew with the square of the letters, and set each letter without
// the kerning to its left. A pair or letter that comes again is measured once.
std::vector<SvgDrawing::Span::Letter> placeLetters(const QString& text, const QFont& font) {
    const QFontMetricsF fm(font);
    QHash<QString, double> measured;
    const auto advance = [&](qsizetype from, qsizetype to) {
        const QString piece = text.mid(from, to - from);
        auto it = measured.constFind(piece);
        // Keyed by the piece of text itself, so equal pairs and letters share one measurement
        // wherever they stand.
        if (it == measured.cend()) it = measured.insert(piece, fm.horizontalAdvance(piece));
        return *it;
    };
    const QList<qsizetype> at = letters(text);
    std::vector<SvgDrawing::Span::Letter> placed;
    placed.reserve(size_t(at.size()));
    double x = 0;
    for (qsizetype i = 0; i < at.size(); ++i) {
        placed.push_back({at[i], x});
        if (i + 1 < at.size()) {
            // The pair ends where the letter after it begins, or at the end of the text for the
            // last pair. If A and V are each 66 wide and "AV" is 125, V starts 125 - 66 = 59 after
            // A.
            const qsizetype end = i + 2 < at.size() ? at[i + 2] : text.size();
            x += advance(at[i], end) - advance(at[i + 1], end);
        }
    }
    return placed;
}

// Reads one SVG document in a single pass. Each element start pushes one Style and its end pops
// one, and what is open inside a text element is gathered apart from the shapes. Used for one
// run(), after which the caller takes the two shape documents.
class Reader {
  public:
    // The writers hold pointers to the two byte arrays of this same object, so a Reader must stay
    // where it was made. The arrays are declared before the writers and therefore exist when these
    // are built.
    explicit Reader(const QByteArray& svg) : m_xml(svg), m_own(&m_shapes), m_and(&m_shapesAnd) {}

    void run(std::vector<SvgDrawing::Caption>* captions, QStringList* unhandled, QSizeF* stated) {
        m_captions = captions;
        m_own.writeStartDocument();
        m_and.writeStartDocument();
        int depth = 0, elements = 0;
        bool root = true;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
                case QXmlStreamReader::DTD:
                    // Entities could multiply a small file into a huge one.
                    if (!m_xml.entityDeclarations().isEmpty()) invalid(localText("declara entidades", "entitateak deklaratzen ditu"));
                    break;
                case QXmlStreamReader::StartElement:
                    // Checked before start() pushes a style, so the style stack cannot grow beyond
                    // kMaxDepth.
                    if (++depth > SvgDrawing::kMaxDepth) invalid(localText("tiene elementos anidados a demasiada profundidad", "elementu habiaratuegiak ditu"));
                    if (++elements > SvgDrawing::kMaxElements) invalid(localText("tiene demasiados elementos", "elementu gehiegi ditu"));
                    if (root) {
                        if (m_xml.name() != u"svg") invalid(localText("el documento no es SVG", "dokumentua ez da SVG"));
                        const QXmlStreamAttributes a = m_xml.attributes();
                        const double w = lengthTwips(a.value(QStringLiteral("width")).toString());
                        const double h = lengthTwips(a.value(QStringLiteral("height")).toString());
                        // The stated size is left untouched unless both lengths are readable and
                        // above zero: width="100%" gives -1 and so counts as no size.
                        if (w > 0 && h > 0) *stated = QSizeF(w, h);
                    }
                    start(root);
                    root = false;
                    break;
                case QXmlStreamReader::EndElement:
                    --depth;
                    end();
                    break;
                case QXmlStreamReader::Characters:
                    characters();
                    break;
                default:  // comments, processing instructions, the declaration
                    break;
            }
        }
        // atEnd() is also true after a syntax error, so the loop ends the same way for a broken
        // document and a whole one. A document that stops too early is told apart from one that is
        // malformed.
        if (m_xml.hasError())
            invalid(files::contentFailure(m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError,
                                          m_xml.lineNumber(), m_xml.columnNumber()));
        if (root) invalid(localText("el documento está vacío", "dokumentua hutsik dago"));
        m_own.writeEndDocument();
        m_and.writeEndDocument();
        unhandled->clear();
        // The set gives each name once and in sorted order, however often it was met.
        for (const QString& u : m_unhandled) unhandled->append(u);
    }

    QByteArray m_shapes, m_shapesAnd;

  private:
    // Notes the oddity and lets the reading go on; whether the drawing is still good enough is
    // left to whoever reads the list.
    void report(const QString& what) { m_unhandled.insert(what); }

    // Applies the attributes that text and groups pass on, checking what
    // the captions can carry.
    void applyInherited(Style& s, const QString& element, const QXmlStreamAttributes& attrs) {
        // Names that match no branch are passed over here, since start() has already compared them
        // with the lists of what the element may carry.
        for (const QXmlStreamAttribute& a : attrs) {
            const QString name = a.qualifiedName().toString();
            const QString value = a.value().toString();
            // The note reads like "text@font-weight=lighter". For sizes, weights, opacities and
            // the like the inherited value then stays in force.
            const auto bad = [&] { report(element + u'@' + name + u'=' + value); };
            if (name == u"transform") {
                // The element's own transform acts first and those around it afterwards. Inside a
                // group moved by 100, a text scaled by 2 has its x of 5 taken to 10 and then to
                // 110.
                if (const auto t = parseTransform(value))
                    s.ctm = *t * s.ctm;
                else
                    bad();
            } else if (name == u"fill") {
                // Captions are filled with plain colours only.
                const bool text = element == u"text" || element == u"tspan";
                if (!isNone(value) && (text || !isReference(value)) && !parseColour(value)) bad();
                // Stored even when it was just reported; span() then falls back to black, and
                // write() copies the shape's attribute as it stands.
                s.fill = value;
            } else if (name == u"stroke") {
                // Not checked at this point: write() reports an unreadable stroke on a shape or
                // group, and a stroke on a text is reported by name in start().
                s.stroke = value;
            } else if (name == u"fill-opacity" || name == u"stroke-opacity" || name == u"opacity") {
                const auto v = parseOpacity(value);
                if (!v) {
                    bad();
                    continue;
                }
                if (name == u"fill-opacity") s.fillOpacity = *v;
                if (name == u"stroke-opacity") s.strokeOpacity = *v;
                // Opacity multiplies along the nesting, while the fill and stroke opacities
                // replace the inherited value. A text of 0.5 in a group of 0.5 comes to 0.25.
                if (name == u"opacity") s.opacity *= *v;
            } else if (name == u"font-family") {
                if (value.contains(u'\'') || value.contains(u'"')) bad();
                s.family = firstFamily(value);
            } else if (name == u"font-size") {
                const auto v = userNumber(value);
                // Zero is refused along with negative sizes: drawCaptions() divides letter spacing
                // by a scale made from this size.
                if (v && *v > 0)
                    s.size = *v;
                else
                    bad();
            } else if (name == u"font-weight") {
                const QString w = value.trimmed();
                // Words give 0 here, so "bolder" and "lighter" fall through to the report, as does
                // a weight between the hundreds such as 450.
                const int n = w.toInt();
                if (w == u"normal")
                    s.weight = 400;
                else if (w == u"bold")
                    s.weight = 700;
                else if (n >= 100 && n <= 900 && n % 100 == 0)
                    s.weight = n;
                else
                    bad();
            } else if (name == u"font-style") {
                const QString v = value.trimmed();
                // Oblique is drawn as italic; the two are not told apart.
                if (v == u"normal" || v == u"italic" || v == u"oblique")
                    s.italic = v != u"normal";
                else
                    bad();
            } else if (name == u"text-anchor") {
                const QString v = value.trimmed();
                if (v == u"start")
                    s.anchor = Qt::AlignLeft;
                else if (v == u"middle")
                    s.anchor = Qt::AlignHCenter;
                else if (v == u"end")
                    s.anchor = Qt::AlignRight;
                else
                    bad();
            } else if (name == u"letter-spacing") {
                const auto v = userNumber(value);
                if (v)
                    s.letterSpacing = *v;
                else if (value.trimmed() == u"normal")
                    s.letterSpacing = 0;
                else
                    bad();
            }
        }
    }

    // Handles three cases: an element inside a text, a text itself, and everything else, which
    // alone is written to the shape documents. Each path pushes exactly one style, which end()
    // relies on when it pops.
    void start(bool root) {
        const QString element = m_xml.name().toString();
        const QXmlStreamAttributes attrs = m_xml.attributes();
        const Style parent = m_styles.empty() ? Style() : m_styles.back();
        Style s = parent;
        if (m_textDepth > 0) {
            // Counts the text element and whatever is open inside it: 1 in the text, 2 in a tspan.
            // When end() brings it back to 0, the caption is complete.
            ++m_textDepth;
            if (element != u"tspan") {
                // The element is reported, but characters inside it still join the caption, in the
                // style of the text around it.
                report(QStringLiteral("text>") + element);
                m_styles.push_back(s);
                return;
            }
            // Positions such as x or dy are not in the list and get reported, because a caption
            // runs on along one line from a single starting point.
            for (const QXmlStreamAttribute& a : attrs)
                if (!among(a.qualifiedName(), {u"id", u"fill", u"fill-opacity", u"font-family", u"font-size",
                                               u"font-weight", u"font-style", u"letter-spacing"}))
                    report(QStringLiteral("tspan@") + a.qualifiedName().toString());
            applyInherited(s, element, attrs);
            m_styles.push_back(s);
            return;
        }
        if (element == u"text") {
            // A text kept for reuse would be drawn where it is used, which the drawing does not follow.
            if (s.defined) report(QStringLiteral("defs>text"));
            for (const QXmlStreamAttribute& a : attrs)
                if (!among(a.qualifiedName(),
                           {u"id", u"x", u"y", u"transform", u"fill", u"fill-opacity", u"opacity"}) &&
                    !among(a.qualifiedName(), kTextProperties))
                    report(QStringLiteral("text@") + a.qualifiedName().toString());
            applyInherited(s, element, attrs);
            m_text = SvgDrawing::Caption();
            // Transform and anchor are taken from the text element alone and hold for the whole
            // caption, whatever its spans say.
            m_text.transform = s.ctm;
            m_text.anchor = s.anchor;
            // A missing coordinate is 0. A list such as "10 20 30" is not a single number, so it
            // is reported and 0 is used.
            double at[2] = {0, 0};
            const char16_t* names[2] = {u"x", u"y"};
            for (int i = 0; i < 2; ++i) {
                if (!attrs.hasAttribute(QString::fromUtf16(names[i]))) continue;
                const auto v = userNumber(attrs.value(QString::fromUtf16(names[i])));
                if (v)
                    at[i] = *v;
                else
                    report(QStringLiteral("text@") + QString::fromUtf16(names[i]) + u'=' +
                           attrs.value(QString::fromUtf16(names[i])).toString());
            }
            m_text.at = QPointF(at[0], at[1]);
            m_pieces.clear();
            m_textDepth = 1;
            m_styles.push_back(s);
            return;
        }

        const bool container = element == u"svg" || element == u"g";
        const bool shape =
            among(element, {u"rect", u"circle", u"ellipse", u"line", u"polyline", u"polygon", u"path"});
        const bool paint = among(element, {u"linearGradient", u"radialGradient", u"stop"});
        const bool quiet = among(element, {u"defs", u"title", u"desc"});
        // An svg element below the root counts as unknown, as does any name outside the four
        // groups.
        const bool known = (container || shape || paint || quiet) && (root || element != u"svg");
        if (!known) report(element);
        // An unknown element was reported as a whole, so its attributes are not reported one by
        // one. It is still written to both documents, and what it holds is read as usual.
        for (const QXmlStreamAttribute& a : known ? attrs : QXmlStreamAttributes()) {
            const QStringView name = a.qualifiedName();
            bool handled = false;
            if (container)
                handled = among(name, kPresentation) || among(name, kTextProperties) ||
                          geometryOf(element, name, root);
            if (shape) handled = among(name, kPresentation) || geometryOf(element, name, root);
            if (element == u"linearGradient")
                handled = among(name, {u"id", u"x1", u"y1", u"x2", u"y2", u"gradientUnits",
                                       u"gradientTransform", u"spreadMethod"});
            if (element == u"radialGradient")
                handled = among(name, {u"id", u"cx", u"cy", u"r", u"fx", u"fy", u"gradientUnits",
                                       u"gradientTransform", u"spreadMethod"});
            if (element == u"stop") handled = among(name, {u"offset", u"stop-color", u"stop-opacity"});
            if (quiet) handled = name == u"id";
            if (!handled) report(element + u'@' + name.toString());
        }
        // Styles are copied from parent to child, so this mark reaches everything inside the defs
        // element.
        if (element == u"defs") s.defined = true;
        if (container || shape) {
            // A group's opacity applies to its captions; a shape's is the renderer's.
            if (shape) s.opacity = parent.opacity;
            applyInherited(s, element, attrs);
            if (shape) s.opacity = parent.opacity;
        }
        m_styles.push_back(s);
        write(element, attrs, s);
    }

    // The element into both shape documents; the second with each colour
    // turned into its AND ink.
    void write(const QString& element, const QXmlStreamAttributes& attrs, const Style& s) {
        // The start tags stay open after this loop, so that namespaces and attributes can be
        // added; the writer closes them at the next content or end. The prefixes must be declared
        // because names are written with them.
        for (QXmlStreamWriter* w : {&m_own, &m_and}) {
            w->writeStartElement(m_xml.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration& ns : m_xml.namespaceDeclarations()) {
                if (ns.prefix().isEmpty())
                    w->writeDefaultNamespace(ns.namespaceUri().toString());
                else
                    w->writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            }
        }
        // The first document gets each attribute as it was read, including those just reported.
        for (const QXmlStreamAttribute& a : attrs)
            m_own.writeAttribute(a.qualifiedName().toString(), a.value().toString());

        // Writes a paint and its opacity as a pair, since the ink's alpha has to go into the
        // opacity. An element that gives just one of the two takes the other from its inherited
        // style; one that gives neither writes nothing and inherits the pair of an outer element.
        // The default black needs no such pair, as its ink is black at full alpha.
        const auto inked = [&](const char16_t* paintName, const char16_t* opacityName, const QString& paint,
                               double opacity) {
            const bool own = attrs.hasAttribute(QString::fromUtf16(paintName)) ||
                             attrs.hasAttribute(QString::fromUtf16(opacityName));
            if (!own) return;
            if (const auto c = parseColour(paint)) {
                const QColor ink = andInk(*c);
                m_and.writeAttribute(QString::fromUtf16(paintName), ink.name(QColor::HexRgb));
                // A fill of #808080 at opacity 0.5 has black ink of alpha 0.498, so it is written
                // as #000000 with opacity about 0.249.
                m_and.writeAttribute(QString::fromUtf16(opacityName),
                                     QString::number(opacity * ink.alphaF(), 'g', 6));
                return;
            }
            if (!isNone(paint) && !isReference(paint))
                report(element + u'@' + QString::fromUtf16(paintName) + u'=' + paint);
            // "none" and references are copied as they are: the stops of a gradient get inks of
            // their own.
            for (const char16_t* n : {paintName, opacityName})
                if (attrs.hasAttribute(QString::fromUtf16(n)))
                    m_and.writeAttribute(QString::fromUtf16(n),
                                         attrs.value(QString::fromUtf16(n)).toString());
        };
        for (const QXmlStreamAttribute& a : attrs) {
            const QStringView n = a.qualifiedName();
            // Colours and opacities are written further down as inks. Copying them here too would
            // give an element the same attribute twice, which is not well-formed XML.
            if (among(n, {u"fill", u"fill-opacity", u"stroke", u"stroke-opacity", u"stop-color",
                          u"stop-opacity"}))
                continue;
            m_and.writeAttribute(n.toString(), a.value().toString());
        }
        if (element == u"stop") {
            QString colour = attrs.hasAttribute(QStringLiteral("stop-color"))
                                 ? attrs.value(QStringLiteral("stop-color")).toString()
                                 : QStringLiteral("#000000");
            // A missing opacity arrives as an empty string, which parseOpacity() does not read, so
            // it becomes 1.
            const double opacity = parseOpacity(attrs.value(QStringLiteral("stop-opacity"))).value_or(1.0);
            const auto c = parseColour(colour);
            if (!c) report(QStringLiteral("stop@stop-color=") + colour);
            // Colour and opacity are both written for each stop, even when it gave neither. An
            // unreadable colour is reported and counts as black.
            const QColor ink = andInk(c.value_or(QColor(Qt::black)));
            m_and.writeAttribute(QStringLiteral("stop-color"), ink.name(QColor::HexRgb));
            m_and.writeAttribute(QStringLiteral("stop-opacity"),
                                 QString::number(opacity * ink.alphaF(), 'g', 6));
        } else {
            inked(u"fill", u"fill-opacity", s.fill, s.fillOpacity);
            inked(u"stroke", u"stroke-opacity", s.stroke, s.strokeOpacity);
        }
    }

    void end() {
        // Nothing of a text was written to the shape documents, so no end tag is due for it or for
        // what it holds.
        if (m_textDepth > 0) {
            m_styles.pop_back();
            if (--m_textDepth == 0) finishText();
            return;
        }
        m_styles.pop_back();
        m_own.writeEndElement();
        m_and.writeEndElement();
    }

    void characters() {
        if (m_textDepth > 0) {
            // The style is copied with the characters, because a tspan's entry leaves the stack
            // before the caption is put together.
            m_pieces.emplace_back(m_styles.back(), m_xml.text().toString());
            return;
        }
        // The stack is empty outside the root element, and white space there is dropped.
        if (m_styles.empty()) return;
        m_own.writeCharacters(m_xml.text().toString());
        m_and.writeCharacters(m_xml.text().toString());
    }

    // SVG's default white space: line ends and tabs are blanks, blanks run
    // together across the spans, none at either end of the line.
    void finishText() {
        SvgDrawing::Caption c = std::move(m_text);
        // Points into m_pieces, which stays unchanged until the loop is over.
        const Style* last = nullptr;
        // Starts as true so that leading blanks are dropped, and lives outside the loop so that a
        // blank ending one piece swallows those that begin the next. "  a " followed by a tspan "
        // b " gives "a " and "b ", and the trimming below leaves "a b".
        bool blank = true;
        for (const auto& [style, raw] : m_pieces) {
            QString t;
            for (QChar ch : raw) {
                if (ch == u'\n' || ch == u'\r' || ch == u'\t') ch = u' ';
                if (ch == u' ') {
                    if (blank) continue;
                    blank = true;
                } else {
                    blank = false;
                }
                t += ch;
            }
            if (t.isEmpty()) continue;
            // Neighbouring pieces of the same look become one span, so their text is measured and
            // drawn in one go, with the kerning across the join.
            if (last && sameLook(*last, style)) {
                c.spans.back().text += t;
            } else {
                c.spans.push_back(span(style));
                c.spans.back().text = t;
            }
            last = &style;
        }
        // A last span that held just a blank disappears altogether, and the one before it is
        // trimmed in its turn.
        while (!c.spans.empty()) {
            QString& t = c.spans.back().text;
            while (t.endsWith(u' ')) t.chop(1);
            if (!t.isEmpty()) break;
            c.spans.pop_back();
        }
        for (SvgDrawing::Span& s : c.spans) {
            // Done after the trimming, because the letters are kept as positions in the final
            // text.
            if (s.letterSpacing != 0) s.letters = placeLetters(s.text, s.font);
            // The font is measured at kLayoutPixels and scaled to the size: a text measuring half
            // of kLayoutPixels is 6 wide at size 12. The spacing counts after each letter, the
            // last one too, so three letters spaced by 2 add 6; without spacing there are no
            // letters and nothing is added.
            s.width = QFontMetricsF(s.font).horizontalAdvance(s.text) * s.size / SvgDrawing::kLayoutPixels +
                      s.letterSpacing * double(s.letters.size());
        }
        // The text's own style is already popped, so the top is that of the element around it,
        // from which the text had this mark.
        const bool defined = !m_styles.empty() && m_styles.back().defined;
        if (!c.spans.empty() && !defined) m_captions->push_back(std::move(c));
        m_pieces.clear();
    }

    // Leaves out the transform and the anchor, which are fixed for the whole caption, and the
    // stroke, which captions do not draw.
    static bool sameLook(const Style& a, const Style& b) {
        return a.fill == b.fill && a.fillOpacity == b.fillOpacity && a.opacity == b.opacity &&
               a.family == b.family && a.size == b.size && a.weight == b.weight && a.italic == b.italic &&
               a.letterSpacing == b.letterSpacing;
    }

    static SvgDrawing::Span span(const Style& s) {
        SvgDrawing::Span sp;
        sp.size = s.size;
        sp.letterSpacing = s.letterSpacing;
        QFont f(s.family);
        // Each font has the same large size and the painter scales it down, because setPixelSize()
        // takes whole numbers and a size such as 9.5 would be lost.
        f.setPixelSize(SvgDrawing::kLayoutPixels);
        f.setWeight(QFont::Weight(s.weight));
        f.setItalic(s.italic);
        // Hinting would fit the letters to pixels at the layout size, and the widths would no
        // longer scale evenly to the size drawn.
        f.setHintingPreference(QFont::PreferNoHinting);
        // Kerned, as SVG text is, whatever the application's font says.
        f.setKerning(true);
        sp.font = f;
        // "none" becomes alpha 0, which drawCaptions() skips while still moving on by the width.
        // Anything that is no plain colour becomes black.
        QColor fill =
            isNone(s.fill) ? QColor(Qt::transparent) : parseColour(s.fill).value_or(QColor(Qt::black));
        fill.setAlphaF(float(fill.alphaF() * s.fillOpacity * s.opacity));
        sp.fill = fill;
        return sp;
    }

    QXmlStreamReader m_xml;
    QXmlStreamWriter m_own, m_and;
    // One entry for each open element, the innermost last.
    std::vector<Style> m_styles;
    std::set<QString> m_unhandled;
    std::vector<SvgDrawing::Caption>* m_captions = nullptr;
    // The caption being gathered; it has a meaning only between the start of a text element and
    // finishText(), which moves it out.
    SvgDrawing::Caption m_text;
    std::vector<std::pair<Style, QString>> m_pieces;
    int m_textDepth = 0;
};

// Whether a transform stretches one way twice as much as the other, or
// flattens. Qt's raster engine sizes its glyph cache by a transform's area
// and fails on glyphs so drawn; there they are filled as outlines. PDF
// keeps them as text.
bool stretched(const QTransform& t) {
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    // The two stretch factors of the matrix follow from its squares and its determinant. A scale
    // of 3 by 1 gives sum 10, det 3, spread 8, then most 3 and least 1: stretched, as 1 is not
    // above 1.5.
    const double sum = a * a + b * b + c * c + d * d, det = a * d - b * c;
    // Rounding can push the difference slightly below zero, where the root would not be a number.
    const double spread = std::sqrt(std::max(0.0, sum * sum - 4 * det * det));
    const double most = std::sqrt((sum + spread) / 2), least = std::sqrt(std::max(0.0, (sum - spread) / 2));
    // Written as a negation so that a matrix of zeros, or one with values that are not numbers,
    // also counts as stretched.
    return !(least > most / 2);
}

// The pointer is shared, so a drawing pushed out of the store lives on for those who still hold
// it.
struct Kept {
    QByteArray digest;
    std::shared_ptr<const SvgDrawing> drawing;
};
// To be held around each use of kept(). Being a local static, it exists from its first use,
// whatever the order of start-up.
std::mutex& keptMutex() {
    static std::mutex m;
    return m;
}
std::deque<Kept>& kept() {
    static std::deque<Kept> k;
    return k;
}

}  // namespace

// Finds the ink that, painted normally, gives the colour on white and darkens what is already
// there. For (1, 0.5, 0.5) low is 0.5, so the ink is pure red at alpha 0.5: over white it gives
// the colour back, over black (0.5, 0, 0).
QColor andInk(const QColor& colour) {
    // Over white the colour itself; the share of black it needs is its alpha.
    const double alpha = colour.alphaF();
    // The colour's own alpha is first worked out against white: black at alpha 0.5 counts as a
    // grey of 0.5.
    const double r = 1 - (1 - colour.redF()) * alpha;
    const double g = 1 - (1 - colour.greenF()) * alpha;
    const double b = 1 - (1 - colour.blueF()) * alpha;
    const double low = std::min({r, g, b});
    const double a = 1 - low;
    // White, or a colour fully transparent, needs no ink, and the division below would have nearly
    // zero under it.
    if (a <= 1e-6) return QColor(0, 0, 0, 0);
    QColor ink;
    ink.setRgbF(float((r - low) / a), float((g - low) / a), float((b - low) / a), float(a));
    return ink;
}

QString SvgDrawing::Caption::text() const {
    QString t;
    // No separator is added, as the blanks between words are already part of the spans.
    for (const Span& s : spans) t += s.text;
    return t;
}

SvgDrawing::SvgDrawing() = default;
SvgDrawing::~SvgDrawing() = default;

// Builds the drawing from bytes, without the store. The shapes are moved out of the reader after
// its run; the AND version is only kept as bytes here, and renderer() makes its renderer when
// asked.
std::shared_ptr<const SvgDrawing> SvgDrawing::parse(const QByteArray& svg) {
    if (svg.size() > kMaxBytes) invalid(localText("el fichero es demasiado grande", "fitxategia handiegia da"));
    std::shared_ptr<SvgDrawing> d(new SvgDrawing());
    Reader reader(svg);
    reader.run(&d->m_captions, &d->m_unhandled, &d->m_stated);
    d->m_shapes = std::move(reader.m_shapes);
    d->m_shapesAnd = std::move(reader.m_shapesAnd);
    d->m_renderer = std::make_unique<QSvgRenderer>(d->m_shapes);
    if (!d->m_renderer->isValid()) invalid(localText("no se puede dibujar", "ezin da marraztu"));
    // Shapes must fill the target in both directions, as draw() scales the captions by separate
    // factors; with the proportions kept, text and shapes would drift apart.
    d->m_renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    return d;
}

std::shared_ptr<const SvgDrawing> SvgDrawing::fromFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw err::fault(kFileNotFound, path);
    // One byte above the limit is enough for parse() to see that the file is too large, without
    // reading the rest.
    const QByteArray bytes = f.read(kMaxBytes + 1);
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    {
        // The lock covers the search but not the parsing, so a slow drawing does not hold up other
        // threads. Two threads may then parse the same content and store it twice, which costs a
        // place but gives equal drawings.
        const std::lock_guard<std::mutex> lock(keptMutex());
        for (const Kept& k : kept())
            if (k.digest == digest) return k.drawing;
    }
    std::shared_ptr<const SvgDrawing> d;
    try {
        d = parse(bytes);
    } catch (const Error& e) {
        // parse() knows no file name, so the path is added here. A drawing that failed is not
        // stored, and the next call tries again.
        throw Error(e.description() + QStringLiteral(" (") + path + QLatin1Char(')'), e.number());
    }
    const std::lock_guard<std::mutex> lock(keptMutex());
    // Let go while the application's fonts are still there.
    static const bool released = [] {
        // Registered once, when the first drawing is stored; Qt runs it as the application object
        // is destroyed.
        qAddPostRoutine([] {
            const std::lock_guard<std::mutex> l(keptMutex());
            kept().clear();
        });
        return true;
    }();
    (void)released;
    // The one stored first goes first, however recently it was used.
    if (kept().size() >= kKeptDrawings) kept().pop_front();
    kept().push_back({digest, d});
    return d;
}

// The area, in the drawing's own units, that draw() maps onto its target; the captions' positions
// use the same units.
QRectF SvgDrawing::viewBox() const {
    return m_renderer->viewBoxF();
}

QSvgRenderer& SvgDrawing::renderer(Ink ink) const {
    if (ink == Ink::Own) return *m_renderer;
    // Made on first demand, as many drawings may never be combined this way. call_once lets
    // several threads ask for it at the same time and get the same renderer.
    std::call_once(m_andOnce, [this] {
        m_rendererAnd = std::make_unique<QSvgRenderer>(m_shapesAnd);
        m_rendererAnd->setAspectRatioMode(Qt::IgnoreAspectRatio);
    });
    return *m_rendererAnd;
}

void SvgDrawing::draw(QPainter& painter, const QRectF& target, Ink ink) const {
    const QRectF box = viewBox();
    // An empty view box would put zero under the divisions below.
    if (box.isEmpty() || target.isEmpty()) return;
    painter.save();
    // Comes before the transform is set, because render() does its own mapping from the view box
    // to the target.
    renderer(ink).render(&painter, target);
    // A view box of 100 by 50 at the origin, drawn into 200 by 200 at (10, 20), gives factors 2
    // and 4, and the point (50, 25) lands at (110, 120).
    const double sx = target.width() / box.width(), sy = target.height() / box.height();
    painter.setWorldTransform(QTransform(sx, 0, 0, sy, target.x() - box.x() * sx, target.y() - box.y() * sy),
                              true);
    drawCaptions(painter, ink);
    painter.restore();
}

// Expects the painter to map the view box units already, as draw() has arranged. Font, pen and
// transform are restored at the end.
void SvgDrawing::drawCaptions(QPainter& painter, Ink ink) const {
    painter.save();
    // Taken once, because each span sets a complete transform built on it; building on the
    // painter's current one would pile up the spans before.
    const QTransform base = painter.worldTransform();
    const bool pdf = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    for (const Caption& c : m_captions) {
        double width = 0;
        // An anchor refers to the whole line, so all spans are added up before the first is
        // placed. Spans of 30 and 10 centred on 100 start at 80 and 110.
        for (const Span& s : c.spans) width += s.width;
        double x = c.at.x();
        if (c.anchor == Qt::AlignHCenter) x -= width / 2;
        if (c.anchor == Qt::AlignRight) x -= width;
        for (const Span& s : c.spans) {
            const QColor colour = ink == Ink::And ? andInk(s.fill) : s.fill;
            if (colour.alpha() > 0) {
                const double q = s.size / kLayoutPixels;
                // Read from left to right: layout pixels to the font size, then to the span's
                // start on the baseline, then the text's own transform, then the painter's.
                const QTransform t =
                    QTransform::fromScale(q, q) * QTransform::fromTranslate(x, c.at.y()) * c.transform * base;
                painter.setWorldTransform(t);
                painter.setFont(s.font);
                painter.setPen(colour);
                const bool outlines = !pdf && stretched(t);
                // Takes its offset in layout pixels along the baseline, which lies at y = 0 after
                // the transform.
                const auto put = [&](double dx, const QString& text) {
                    if (!outlines) {
                        painter.drawText(QPointF(dx, 0), text);
                        return;
                    }
                    QPainterPath path;
                    path.addText(QPointF(dx, 0), s.font, text);
                    painter.fillPath(path, colour);
                };
                if (s.letterSpacing == 0) {
                    put(0, s.text);
                } else {
                    // Letter by letter, each where the kerned text puts it plus the spacing so far.
                    for (size_t i = 0; i < s.letters.size(); ++i) {
                        const qsizetype from = s.letters[i].at;
                        const qsizetype end = i + 1 < s.letters.size() ? s.letters[i + 1].at : s.text.size();
                        // The spacing is in the drawing's units and the painter works in layout
                        // pixels, hence the division by q. With a spacing of 2 and q of 0.5 the
                        // third letter moves 2 * 2 / 0.5 = 8 pixels, which the transform brings
                        // back to 4.
                        put(s.letters[i].x + double(i) * s.letterSpacing / q, s.text.mid(from, end - from));
                    }
                }
            }
            // Also done for a span that was not painted, so that the ones after it keep their
            // places.
            x += s.width;
        }
    }
    painter.restore();
}

}  // namespace plat
