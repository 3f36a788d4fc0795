/*
 * Does the arithmetic and text conversion of a signed 64-bit count of ten-thousandths. Results
 * that may leave that range go through the checked helpers or roundDiv, which throw when the value
 * does not fit. parse answers an empty optional instead, and fromDouble turns that into the
 * overflow error. Rounding to fewer decimals, products and quotients share roundDiv, so they treat
 * halves alike.
 */
#include "platform/Amount.h"

#include <algorithm>
#include <cmath>

#include "platform/Error.h"

namespace plat {

namespace {
__extension__ typedef __int128 i128;
[[noreturn]] void overflow() {
    throw err::fault(err::Overflow);
}

int64_t checkedAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) overflow();
    return r;
}
int64_t checkedMul(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) overflow();
    return r;
}
// Divides rounding half away from zero, in 128 bits.
int64_t roundDiv(i128 num, i128 den) {
    if (den == 0) throw err::fault(err::DivisionByZero);
    // The sign is set aside and put back after the division, so halves move away from zero on both
    // sides: -15 / 10 gives 1 remainder 5, twice 5 reaches 10, and the answer is -2.
    bool neg = (num < 0) != (den < 0);
    i128 n = num < 0 ? -num : num;
    i128 d = den < 0 ? -den : den;
    i128 q = n / d;
    i128 r = n % d;
    if (r * 2 >= d) ++q;
    if (neg) q = -q;
    if (q > INT64_MAX || q < INT64_MIN) overflow();
    return static_cast<int64_t>(q);
}
}  // namespace

Amount Amount::fromUnits(int64_t units) { return Amount(checkedMul(units, Scale)); }

Amount Amount::fromDouble(double value) {
    if (std::isnan(value)) overflow();
    // Go through the shortest decimal text so 0.1 + 0.2 style noise does not
    // move a half; the text then rounds exactly.
    QString text = QString::number(value, 'f', 6);
    auto a = parse(text);
    // Infinity ends here too: its text has no digits, so parse refuses it.
    if (!a) overflow();
    return *a;
}

std::optional<Amount> Amount::parse(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    qsizetype i = 0;
    bool neg = false;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        neg = text[0] == QLatin1Char('-');
        ++i;
    }
    i128 whole = 0;
    int wholeDigits = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' gives no digit
    // value; the bound leaves 0 to 9.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        whole = whole * 10 + (text[i].unicode() - '0');
        // Checked at each digit, so that a long run of digits cannot overflow the 128 bits.
        if (whole > (i128)INT64_MAX) return std::nullopt;
        ++i;
        ++wholeDigits;
    }
    int64_t frac = 0;
    int fracDigits = 0;
    int nextDigit = -1;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            int d = text[i].unicode() - '0';
            if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (nextDigit < 0) {
                // The fifth decimal alone decides the rounding; later ones are read and dropped.
                // 1.23456 gives frac 2345 and nextDigit 6, hence raw 12346.
                nextDigit = d;
            }
            ++i;
        }
    }
    if (i != text.size() || (wholeDigits == 0 && fracDigits == 0 && nextDigit < 0)) return std::nullopt;
    for (int k = fracDigits; k < 4; ++k) frac *= 10;
    i128 raw = whole * Scale + frac;
    if (nextDigit >= 5) ++raw;
    if (neg) raw = -raw;
    if (raw > INT64_MAX || raw < INT64_MIN) return std::nullopt;
    return Amount(static_cast<int64_t>(raw));
}

Amount Amount::rounded(int decimals) const {
    decimals = std::clamp(decimals, 0, 4);
    int64_t unit = 1;
    for (int k = decimals; k < 4; ++k) unit *= 10;
    if (unit == 1) return *this;
    // With 2 decimals unit is 100: raw 12350 is 123.5 units, rounds to 124 and returns as 12400.
    // Close to the ends of the range the product may not fit, and this throws.
    return Amount(checkedMul(roundDiv(m_raw, unit), unit));
}

QString Amount::toFixed(int decimals, QChar decimalPoint) const {
    decimals = std::clamp(decimals, 0, 4);
    Amount r = rounded(decimals);
    i128 v = r.m_raw;
    // The sign is read after rounding, so -0.004 at two decimals prints 0.00 without a minus.
    bool neg = v < 0;
    if (neg) v = -v;
    auto whole = static_cast<unsigned long long>(v / Scale);
    auto frac = static_cast<unsigned long long>(v % Scale);
    QString out;
    if (neg) out += QLatin1Char('-');
    out += QString::number(whole);
    if (decimals > 0) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        out += decimalPoint;
        out += f.left(decimals);
    }
    return out;
}

QString Amount::toString() const {
    // toFixed(4) without its trailing zeros, written from the end of a
    // buffer: files of many amounts are not spent formatting them.
    i128 v = m_raw;
    const bool neg = v < 0;
    if (neg) v = -v;
    auto whole = static_cast<unsigned long long>(v / Scale);
    auto frac = static_cast<unsigned long long>(v % Scale);
    int decimales = 4;
    while (decimales > 0 && frac % 10 == 0) {
        frac /= 10;
        --decimales;
    }
    char texto[32];
    char* const fin = texto + sizeof texto;
    char* p = fin;
    if (decimales > 0) {
        for (int i = 0; i < decimales; ++i, frac /= 10) *--p = char('0' + frac % 10);
        *--p = '.';
    }
    // Runs at least once, so a whole part of zero still writes its digit, as in 0.25.
    do *--p = char('0' + whole % 10);
    while ((whole /= 10) != 0);
    if (neg) *--p = '-';
    return QString::fromLatin1(p, fin - p);
}

Amount Amount::operator-() const {
    if (m_raw == INT64_MIN) overflow();
    return Amount(-m_raw);
}
Amount Amount::operator+(Amount o) const { return Amount(checkedAdd(m_raw, o.m_raw)); }
Amount Amount::operator-(Amount o) const { return *this + (-o); }
Amount Amount::operator*(int64_t factor) const { return Amount(checkedMul(m_raw, factor)); }
Amount Amount::multipliedBy(Amount o) const { return Amount(roundDiv((i128)m_raw * o.m_raw, Scale)); }
// Scaling the dividend first keeps four decimals: 1 / 3 is 100000000 / 30000, which rounds to raw
// 3333.
Amount Amount::dividedBy(Amount o) const { return Amount(roundDiv((i128)m_raw * Scale, o.m_raw)); }

}  // namespace plat
