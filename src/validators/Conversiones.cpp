/*
 * Converts a value by a switch on its stored type, with cdbl as the common road to numbers: clng,
 * cint and ccur take their own exact types directly and send the rest through it. Each conversion
 * returns a result or throws, and nothing is kept between calls. Rounding to 32 and 16 bits is
 * left to the platform helpers.
 */
#include "validators/Conversiones.h"

#include <cmath>

#include "platform/Error.h"
#include "platform/NumberText.h"

namespace validators::conv {

namespace {
[[noreturn]] void typeMismatch() {
    throw plat::err::fault(plat::err::TypeMismatch);
}
[[noreturn]] void overflow() {
    throw plat::err::fault(plat::err::Overflow);
}

// Days since 30 December 1899, the date number the databases and files
// hold; the time of day is the fraction.
double numeroFecha(const QDateTime& d) {
    static const QDate base(1899, 12, 30);
    double dias = static_cast<double>(base.daysTo(d.date()));
    double fraccion = d.time().msecsSinceStartOfDay() / 86400000.0;
    // The fraction always moves away from zero, so the time of day can be read from the digits
    // after the point. 29 December 1899 at 06:00 is day -1 and gives -1.25, not -0.75.
    return dias >= 0 ? dias + fraccion : dias - fraccion;
}
}  // namespace

QString textoDouble(double d) {
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (d == 0) return QStringLiteral("0");
    // Fifteen digits hide the binary remainder: 0.1 + 0.2 prints as 0.3.
    QString s = QString::number(d, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // 1E+20 rather than 1e+20.
        s = s.toUpper();
        // Qt writes at least two exponent digits, and the padding zero is taken out: 0.00001 comes
        // as 1e-05 and leaves as 1E-5.
        s.replace(QStringLiteral("E+0"), QStringLiteral("E+"));
        s.replace(QStringLiteral("E-0"), QStringLiteral("E-"));
    }
    return s;
}

QString cstr(const plat::Value& v) {
    switch (v.type()) {
        case plat::VType::Empty:
            return QString();
        case plat::VType::String:
            return v.str();
        case plat::VType::Integer:
            return QString::number(v.i16());
        case plat::VType::Long:
            return QString::number(v.i32());
        case plat::VType::Double:
            return textoDouble(v.dbl());
        case plat::VType::Currency:
            return v.amount().toString();
        case plat::VType::Boolean:
            return v.boolean() ? QStringLiteral("True") : QStringLiteral("False");
        case plat::VType::Date: {
            const QDateTime& d = v.date();
            // Midnight cannot be told from a date without time, so it prints as the date alone.
            if (d.time().msecsSinceStartOfDay() == 0) return d.date().toString(QStringLiteral("dd/MM/yyyy"));
            return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        case plat::VType::Object:
            break;
    }
    // Reached for an object only; typeMismatch does not return, so no result is needed after it.
    typeMismatch();
}

double cdbl(const plat::Value& v) {
    switch (v.type()) {
        case plat::VType::Empty:
            return 0;
        case plat::VType::String:
            // The whole text has to pass as a number before it is read; otherwise the answer is a
            // type mismatch and no partial value.
            if (!plat::isNumeric(v.str())) typeMismatch();
            return plat::leadingNumber(v.str());
        case plat::VType::Integer:
            return v.i16();
        case plat::VType::Long:
            return v.i32();
        case plat::VType::Double:
            return v.dbl();
        case plat::VType::Currency:
            return v.amount().toDouble();
        case plat::VType::Boolean:
            // True is -1 as a number, not 1, and clng, cint and ccur inherit this.
            return v.boolean() ? -1 : 0;
        case plat::VType::Date:
            return numeroFecha(v.date());
        case plat::VType::Object:
            break;
    }
    typeMismatch();
}

int32_t clng(const plat::Value& v) {
    if (v.is(plat::VType::Integer)) return v.i16();
    if (v.is(plat::VType::Long)) return v.i32();
    return plat::roundToLong(cdbl(v));
}

int16_t cint(const plat::Value& v) {
    if (v.is(plat::VType::Integer)) return v.i16();
    return plat::roundToInteger(cdbl(v));
}

plat::Amount ccur(const plat::Value& v) {
    if (v.is(plat::VType::Currency)) return v.amount();
    if (v.is(plat::VType::String)) {
        if (!plat::isNumeric(v.str())) typeMismatch();
        // A text is parsed directly as an amount first, which avoids a detour through binary
        // floating point. If that fails, it goes on below as a Double.
        if (auto a = plat::Amount::parse(plat::trimBlanks(v.str()))) return *a;
    }
    double d = cdbl(v);
    // The finite test is needed for NaN, which would pass the comparison because every comparison
    // with it is false.
    if (!std::isfinite(d) || std::fabs(d) > 922337203685477.0) overflow();
    return plat::Amount::fromDouble(d);
}

}  // namespace validators::conv
