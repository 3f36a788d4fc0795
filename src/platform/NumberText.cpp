#include "platform/NumberText.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/Error.h"
#include "platform/Language.h"

namespace plat {

namespace {
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}
bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// The overflow of a whole number, with the value that does not fit.
Error outOfRange(double value, qint64 lowest, qint64 highest) {
    return err::fault(err::Overflow, localText("%1 no está entre %2 y %3", "%1 ez dago %2 eta %3 artean")
                                         .arg(QString::number(value, 'g', 15))
                                         .arg(lowest)
                                         .arg(highest));
}
}  // namespace

namespace {
// The common case without building a text: a plain decimal of at most 15
// significant digits and no exponent, read exactly as the parse below reads
// it (a whole number of at most 15 digits over a power of ten is one
// correctly rounded division). Nothing when the text is not such a number.
std::optional<double> plainDecimal(QStringView text) {
    // Powers of ten up to 1e22 are exact as doubles, which is why more than 22 decimals are
    // declined below.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && isBlank(text[i])) ++i;
    };
    skip();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i++] == QLatin1Char('-');
        skip();
    }
    uint64_t mantissa = 0;
    int significant = 0, fraction = 0;
    bool digits = false, point = false;
    while (i < n) {
        const QChar c = text[i];
        // Blanks between digits are skipped too: "1 234.5" gives mantissa 12345 and fraction 1, so
        // 1234.5.
        if (isBlank(c)) {
            ++i;
        } else if (isAsciiDigit(c)) {
            digits = true;
            // Leading zeros do not count: "0.0012" has 2 significant digits and fraction 4, so 12
            // / 10000.
            if (mantissa || c != QLatin1Char('0')) ++significant;
            // Fifteen digits stay below 2^53, so the mantissa converts to double exactly and
            // cannot overflow.
            if (significant > 15) return std::nullopt;
            mantissa = mantissa * 10 + (c.unicode() - '0');
            if (point) ++fraction;
            ++i;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    // A text such as "-" or "abc" is a settled 0, not a case for the longer parse.
    if (!digits) return 0.0;
    // The letter may start an exponent or just a word, as in "5 doors"; the longer parse tells
    // them apart.
    if (i < n && QStringView(u"eEdD").contains(text[i])) return std::nullopt;
    if (fraction > 22) return std::nullopt;
    const double v = double(mantissa) / kPowers[fraction];
    return negative ? -v : v;
}
}  // namespace

double leadingNumber(QStringView text) {
    if (const auto v = plainDecimal(text)) return *v;
    // Gather the characters that can form a number, skipping blanks.
    QString number;
    qsizetype i = 0;
    auto skip = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        number += text[i++];
        skip();
    }
    bool digits = false, point = false;
    while (i < text.size()) {
        QChar c = text[i];
        if (isBlank(c)) { ++i; continue; }
        if (isAsciiDigit(c)) { number += c; digits = true; ++i; continue; }
        if (c == QLatin1Char('.') && !point) { number += c; point = true; ++i; continue; }
        // Any other character ends the number, a second point included: "1.2.3" gives 1.2.
        break;
    }
    if (!digits) return 0.0;
    // Exponent: e, E, d or D followed by optional sign and digits.
    if (i < text.size() && QStringLiteral("eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        while (j < text.size() && isBlank(text[j])) ++j;
        if (j < text.size() && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) exp += text[j++];
        bool expDigits = false;
        while (j < text.size() && (isAsciiDigit(text[j]) || isBlank(text[j]))) {
            if (!isBlank(text[j])) { exp += text[j]; expDigits = true; }
            ++j;
        }
        // Without digits the exponent is dropped whole: "12e+" gives 12.
        if (expDigits) number += exp;
    }
    bool ok = false;
    double v = number.toDouble(&ok);
    return ok ? v : 0.0;
}

int32_t roundToLong(double value) {
    double r = std::nearbyint(value);  // default rounding mode: halves to even
    // The range is tested after rounding. NaN needs its own test, since it compares false with
    // both limits and would reach the cast.
    if (std::isnan(r) || r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
        throw outOfRange(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(r);
}

int16_t roundToInteger(double value) {
    // Halves go to even: 2.5 gives 2 and 3.5 gives 4. 32767.4 still fits, but 32767.5 becomes
    // 32768 and throws.
    double r = std::nearbyint(value);
    if (std::isnan(r) || r > std::numeric_limits<int16_t>::max() || r < std::numeric_limits<int16_t>::min())
        throw outOfRange(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    return static_cast<int16_t>(r);
}

// A text without blanks to cut is handed back as it is, without a copy.
QString trimLeftBlanks(const QString& s) {
    const QChar* p = s.constData();
    qsizetype i = 0;
    while (i < s.size() && p[i] == QLatin1Char(' ')) ++i;
    return i == 0 ? s : s.mid(i);
}
QString trimRightBlanks(const QString& s) {
    const QChar* p = s.constData();
    qsizetype n = s.size();
    while (n > 0 && p[n - 1] == QLatin1Char(' ')) --n;
    return n == s.size() ? s : s.left(n);
}
QString trimBlanks(const QString& s) {
    const QChar* p = s.constData();
    qsizetype n = s.size();
    while (n > 0 && p[n - 1] == QLatin1Char(' ')) --n;
    // Bounded by the shortened n, so a text of blanks only ends with i and n both 0 and gives an
    // empty text.
    qsizetype i = 0;
    while (i < n && p[i] == QLatin1Char(' ')) ++i;
    return i == 0 && n == s.size() ? s : s.mid(i, n - i);
}

QString upper(const QString& s) {
    // Codes and names are mostly upper case already: such a text is handed
    // back as it is, without a copy.
    const QChar* p = s.constData();
    const qsizetype n = s.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t c = p[i].unicode();
        // ASCII needs only the range test; other characters are looked up and stop the scan only
        // if their upper case differs.
        if (c < 0x80 ? (c >= u'a' && c <= u'z') : p[i].toUpper() != p[i]) break;
    }
    if (i == n) return s;
    QString out = s;
    // Starts at the first character that changes; data() detaches the copy, leaving s untouched.
    for (QChar* q = out.data() + i; i < n; ++i, ++q) *q = q->toUpper();
    return out;
}
QString lower(const QString& s) {
    QString out = s;
    for (auto& c : out) c = c.toLower();
    return out;
}

QString formatFixed(double value, int decimals, bool thousands) {
    decimals = std::max(0, decimals);
    // Round half away from zero on the decimal text, not on the binary value.
    QString exact = QString::number(std::fabs(value), 'f', std::min(decimals + 6, 17));
    qsizetype dot = exact.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? exact : exact.left(dot);
    QString frac = dot < 0 ? QString() : exact.mid(dot + 1);
    while (frac.size() < decimals + 1) frac += QLatin1Char('0');
    // The first digit cut off decides; the padding above makes sure it exists. 2.675 with 2
    // decimals, slightly less in binary, reads "2.67500000" here and gives 2.68.
    bool up = frac[decimals].unicode() >= '5';
    // Whole part and decimals are rounded as one run of digits, so a carry crosses the point by
    // itself.
    QString digits = whole + frac.left(decimals);
    if (up) {
        int k = digits.size() - 1;
        while (k >= 0) {
            if (digits[k] == QLatin1Char('9')) { digits[k] = QLatin1Char('0'); --k; }
            else { digits[k] = QChar(digits[k].unicode() + 1); break; }
        }
        // All digits were nines: 9.996 with 2 decimals goes from "999" to "000" to "1000", so
        // 10.00.
        if (k < 0) digits.prepend(QLatin1Char('1'));
    }
    // Split by counting from the right, because a carry may have lengthened the whole part.
    QString w = digits.left(digits.size() - decimals);
    QString f = digits.right(decimals);
    if (w.isEmpty()) w = QStringLiteral("0");
    if (thousands) {
        // Working from the right keeps the remaining positions valid: 1234567 becomes "1234,567",
        // then "1,234,567".
        for (qsizetype p = w.size() - 3; p > 0; p -= 3) w.insert(p, QLatin1Char(','));
    }
    bool zero = true;
    for (QChar c : digits) if (c != QLatin1Char('0')) zero = false;
    // A value that rounds to zero loses its sign: -0.001 with 2 decimals gives "0.00".
    QString out = (value < 0 && !zero) ? QStringLiteral("-") : QString();
    out += w;
    if (decimals > 0) out += QLatin1Char('.') + f;
    return out;
}

QString formatZeroPadded(int64_t value, int width) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    unsigned long long mag = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                       : static_cast<unsigned long long>(value);
    QString digits = QString::number(mag);
    while (digits.size() < width) digits.prepend(QLatin1Char('0'));
    // The width counts digits only: -5 with width 3 gives "-005". Longer numbers are not cut.
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

bool isNumeric(QStringView text) {
    // Only outer blanks are forgiven: "1 2" is refused here, although leadingNumber reads it as
    // 12.
    QStringView t = text.trimmed();
    if (t.isEmpty()) return false;
    qsizetype i = 0;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (isAsciiDigit(t[i])) digits = true;
        else if (t[i] == QLatin1Char('.') && !point) point = true;
        else break;
    }
    if (!digits) return false;
    if (i < t.size() && QStringLiteral("eEdD").contains(t[i])) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
        bool expDigits = false;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i) expDigits = true;
        // An exponent letter must have digits after it: "12e" is refused, although leadingNumber
        // reads 12.
        if (!expDigits) return false;
    }
    return i == t.size();
}

}  // namespace plat
