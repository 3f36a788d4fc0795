#include "objects/Valores.h"

#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace objects::detail {

using plat::VType;

QString codigo(const QString& p_strTexto) {
    return plat::upper(plat::trimBlanks(p_strTexto));
}

namespace {
// A three-letter code, compared in place: these are asked on every read and
// write of a property.
bool es(const QString& t, const char (&c)[4]) {
    return t.size() == 3 && t[0] == QLatin1Char(c[0]) && t[1] == QLatin1Char(c[1]) && t[2] == QLatin1Char(c[2]);
}
}  // namespace

bool esTipoMemoria(const QString& t) {
    return t.size() == 3 && (es(t, "STR") || es(t, "LNG") || es(t, "CUR") || es(t, "BOO"));
}

bool encaja(const plat::Value& v, const QString& t) {
    if (es(t, "STR")) return v.is(VType::String);
    if (es(t, "LNG")) return v.is(VType::Long);
    if (es(t, "CUR")) return v.is(VType::Currency);
    if (es(t, "BOO")) return v.is(VType::Boolean);
    return false;
}

plat::Value vacio(const QString& t) {
    if (t == QLatin1String("LNG")) return plat::Value(int32_t(0));
    if (t == QLatin1String("CUR")) return plat::Value(plat::Amount());
    if (t == QLatin1String("BOO")) return plat::Value(false);
    return plat::Value(QString());
}

QString texto(const plat::Value& v) {
    return v.debugText();
}

[[noreturn]] static void noEsDelTipo(const plat::Value& v, const QString& tipo) {
    throw plat::Error(
        QStringLiteral("No coinciden los tipos: el valor '%1' no es %2").arg(v.debugText(), tipo),
        plat::err::TypeMismatch);
}

plat::Amount importe(const plat::Value& v) {
    switch (v.type()) {
        case VType::Currency:
            return v.amount();
        case VType::Long:
            return plat::Amount::fromUnits(v.i32());
        case VType::Integer:
            return plat::Amount::fromUnits(v.i16());
        case VType::Double:
            return plat::Amount::fromDouble(v.dbl());
        default:
            noEsDelTipo(v, QStringLiteral("un importe"));
    }
    return {};
}

bool logico(const plat::Value& v) {
    if (!v.is(VType::Boolean)) noEsDelTipo(v, QStringLiteral("un valor lógico"));
    return v.boolean();
}

bool esCero(const plat::Value& v) {
    switch (v.type()) {
        case VType::Currency:
            return v.amount().isZero();
        case VType::Long:
            return v.i32() == 0;
        case VType::Integer:
            return v.i16() == 0;
        case VType::Double:
            return v.dbl() == 0.0;
        case VType::Boolean:
            return !v.boolean();
        case VType::String:
            if (plat::isNumeric(v.str())) return plat::leadingNumber(v.str()) == 0.0;
            break;
        default:
            break;
    }
    noEsDelTipo(v, QStringLiteral("un número"));
}

int32_t numeroEstricto(const QString& p_strTexto) {
    const QString t = codigo(p_strTexto);
    bool ok = false;
    const int32_t n = t.toInt(&ok, 10);
    if (!ok)
        throw plat::Error(QStringLiteral("No coinciden los tipos: '%1' no es un número entero").arg(t),
                          plat::err::TypeMismatch);
    return n;
}

void aviso(const QString& p_strTexto, const QString& p_strTitulo) {
    plat::msgBox(p_strTexto, plat::mb::Information, p_strTitulo);
}

void faltaObjeto(const QString& o) {
    throw plat::Error(QStringLiteral("El objeto '%1' no está en el diccionario de objetos").arg(o),
                      plat::err::SubscriptOutOfRange);
}

void faltaPropiedad(const QString& o, const QString& p) {
    throw plat::Error(QStringLiteral("La propiedad '%1' no está definida en el objeto '%2'").arg(p, o),
                      plat::err::SubscriptOutOfRange);
}

void faltaEnInstancia(const QString& p) {
    throw plat::Error(QStringLiteral("El objeto no tiene la propiedad '%1'").arg(p),
                      plat::err::SubscriptOutOfRange);
}

}  // namespace objects::detail
