/*
 * Names the type a Value holds from the variant's index, and renders the held value as text
 * through the getter that matches that type.
 */
#include "platform/Value.h"

namespace plat {

VType Value::type() const {
    // The cases follow the order of m_v's alternatives, not the VType numbers: a QString is index
    // 1 while VType::String is 8. A change to the variant's order must be made here too.
    switch (m_v.index()) {
        case 0: return VType::Empty;
        case 1: return VType::String;
        case 2: return VType::Integer;
        case 3: return VType::Long;
        case 4: return VType::Currency;
        case 5: return VType::Double;
        case 6: return VType::Date;
        case 7: return VType::Boolean;
        default: return VType::Object;
    }
}

QString Value::debugText() const {
    switch (type()) {
        case VType::Empty: return QString();
        case VType::String: return str();
        case VType::Integer: return QString::number(i16());
        case VType::Long: return QString::number(i32());
        case VType::Currency: return amount().toString();
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads 0.3.
        case VType::Double: return QString::number(dbl(), 'g', 15);
        case VType::Date: return date().toString(Qt::ISODate);
        case VType::Boolean: return boolean() ? QStringLiteral("True") : QStringLiteral("False");
        case VType::Object: return QStringLiteral("<object>");
    }
    return QString();
}

}  // namespace plat
