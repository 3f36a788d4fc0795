#pragma once
// Fixed-point amount with four decimals, so that sums of euro amounts are exact:
// a 64-bit count of ten-thousandths. Text conversions never read the locale.
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace plat {

class Amount {
public:
    static constexpr int64_t Scale = 10000;
    static constexpr int64_t MaxRaw = INT64_MAX;  // 922337203685477.5807
    static constexpr int64_t MinRaw = INT64_MIN;  // -922337203685477.5808

    constexpr Amount() = default;
    static constexpr Amount fromRaw(int64_t tenThousandths) { return Amount(tenThousandths); }
    // Whole units; throws plat::Error (overflow) when out of range.
    static Amount fromUnits(int64_t units);
    // Rounds half away from zero to four decimals; throws on overflow or NaN.
    static Amount fromDouble(double value);
    // Parses "[-+]digits[.digits]" with "." as decimal point, blanks around
    // allowed; more than four decimals round half away from zero. Empty
    // optional when the text is not such a number or is out of range.
    static std::optional<Amount> parse(QStringView text);

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / Scale; }
    bool isZero() const { return m_raw == 0; }
    bool isNegative() const { return m_raw < 0; }

    // "#0.0000" style: sign, at least one integer digit, "." and exactly
    // `decimals` digits (0 to 4; the value is rounded half away from zero).
    QString toFixed(int decimals = 4, QChar decimalPoint = QLatin1Char('.')) const;
    // Shortest text: trailing zero decimals dropped ("12.5", "3", "-0.25").
    QString toString() const;

    // Half away from zero to 0..4 decimals.
    Amount rounded(int decimals) const;
    // Whole part towards zero.
    int64_t truncatedUnits() const { return m_raw / Scale; }

    Amount operator-() const;
    Amount operator+(Amount o) const;
    Amount operator-(Amount o) const;
    Amount operator*(int64_t factor) const;
    Amount& operator+=(Amount o) { return *this = *this + o; }
    Amount& operator-=(Amount o) { return *this = *this - o; }
    // Amount times amount, rounded half away from zero to four decimals.
    Amount multipliedBy(Amount o) const;
    // Amount divided by amount, rounded half away from zero; throws on zero.
    Amount dividedBy(Amount o) const;

    constexpr auto operator<=>(const Amount&) const = default;

private:
    constexpr explicit Amount(int64_t raw) : m_raw(raw) {}
    int64_t m_raw = 0;
};

}  // namespace plat
