/*
 * Turns values into the texts a record holds, and collections of texts into collections of values
 * and back. The conversions of whole collections go item by item with the keys kept, and the way
 * back leans on textoValor for each item that is not an object.
 */
#include "recordformat/Valores.h"

#include <cmath>

namespace recordformat {

QString textoValor(const plat::Value& valor) {
    switch (valor.type()) {
        case plat::VType::Empty:
            return QString();
        case plat::VType::String:
            return valor.str();
        case plat::VType::Integer:
            return QString::number(valor.i16());
        case plat::VType::Long:
            return QString::number(valor.i32());
        case plat::VType::Currency:
            return valor.amount().toString();
        case plat::VType::Double: {
            double d = valor.dbl();
            // The finite test and the bound come before the cast, which is undefined for a double
            // that qint64 cannot hold. 1250.0 gives "1250"; 0.1 + 0.2 gives "0.3" through fifteen
            // significant digits.
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
                return QString::number(static_cast<qint64>(d));
            return QString::number(d, 'g', 15);
        }
        case plat::VType::Boolean:
            return valor.boolean() ? QStringLiteral("True") : QStringLiteral("False");
        case plat::VType::Date:
            return valor.date().toString(QStringLiteral("dd/MM/yyyy"));
        case plat::VType::Object:
            break;
    }
    throw plat::err::fault(plat::err::TypeMismatch);
}

Valores valoresDe(const plat::Collection<QString>& p_textos) {
    return Valores::mapped(p_textos, [](const QString& t) { return plat::Value(t); });
}

void textosDe(const Valores& p_valores, plat::Collection<QString>& p_textos) {
    // Objects are sorted out before textoValor, which would throw for them and lose the whole
    // conversion.
    p_textos = plat::Collection<QString>::mapped(
        p_valores, [](const plat::Value& v) { return v.is(plat::VType::Object) ? QString() : textoValor(v); });
}

Valores& coleccionDe(const plat::Value& valor) {
    // Asked per field of every line: the value's own pointer is enough, and
    // anything else fails as objectAs does.
    if (auto* v = dynamic_cast<Valores*>(valor.object().get())) return *v;
    return *valor.objectAs<Valores>();
}

}  // namespace recordformat
