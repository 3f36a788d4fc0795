/*
 * Turns stored field values into the text or the amount that the list shows. The two amount
 * functions pass the value through the same numeric reading, so they agree on what is a number;
 * without one, the first gives back the text and the second gives nothing. Dates are recognised by
 * their ISO text form.
 */
#include "list_control/Formatos.h"

#include <QDate>
#include <QRegularExpression>

#include "platform/NumberText.h"

namespace list_control {

namespace {

using plat::jet::Field;

std::optional<double> numero(const Field& v) {
    switch (v.kind()) {
        case Field::Kind::Integer:
        case Field::Kind::Real:
            return v.toDouble();
        case Field::Kind::Text: {
            const QString t = plat::trimBlanks(v.toText());
            if (t.isEmpty() || !plat::isNumeric(t)) return std::nullopt;
            return plat::leadingNumber(t);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

QString strFormatoImporte(const Field& p_Valor) {
    if (p_Valor.isNull()) return QString();
    const std::optional<double> n = numero(p_Valor);
    if (!n) return p_Valor.toText();
    QString t = plat::formatFixed(*n, 2, true);
    // "1,234.50" becomes "1.234,50".
    for (QChar& c : t) {
        // Both marks are swapped in a single pass; two replacements in turn would make "1,234.50"
        // into "1.234.50" and then "1,234,50".
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
    return t;
}

std::optional<plat::Amount> curImporteRedondeado(const Field& p_Valor) {
    const std::optional<double> n = numero(p_Valor);
    if (!n) return std::nullopt;
    return plat::Amount::parse(plat::formatFixed(*n, 2));
}

QString strFormatoFecha(const Field& p_Valor) {
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})([ T].*)?$"));
    const QString t = p_Valor.toText();
    const QRegularExpressionMatch m = iso.match(plat::trimBlanks(t));
    if (!m.hasMatch()) return t;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern checks digits only: "2004-02-31" matches but is no valid date, so it comes back
    // as it was.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t;
}

}  // namespace list_control
