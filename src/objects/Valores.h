#pragma once
// Helpers the object manager's members share: memory types, the exact type
// rule, texts of values and the failure descriptions.
#include <QString>

#include "platform/Amount.h"
#include "platform/Value.h"

namespace objects::detail {

// Trimmed of blanks and upper-cased, as stored codes and flags are compared.
QString codigo(const QString& p_strTexto);
// "STR", "LNG", "CUR" or "BOO".
bool esTipoMemoria(const QString& p_strTipo);
// The exact rule: a text for "STR", a 32-bit integer for "LNG", an amount for
// "CUR", a Boolean for "BOO"; nothing else fits.
bool encaja(const plat::Value& p_valor, const QString& p_strTipo);
// The empty value of a memory type (the empty text for an unknown one).
plat::Value vacio(const QString& p_strTipo);

// A value as plain text: a text as it is, integers in decimal digits, an
// amount in its shortest "." form, a Boolean as True or False.
QString texto(const plat::Value& p_valor);
// A numeric value (integer, amount, floating point) as an amount.
plat::Amount importe(const plat::Value& p_valor);
bool logico(const plat::Value& p_valor);
// Whether a value equals 0; a text compares by the number it reads as, and a
// text that is no number is a type mismatch.
bool esCero(const plat::Value& p_valor);

// A whole number stored as text: optional sign and digits, blanks around.
int32_t numeroEstricto(const QString& p_strTexto);

// An information box.
void aviso(const QString& p_strTexto, const QString& p_strTitulo);

[[noreturn]] void faltaObjeto(const QString& p_strObjeto);
[[noreturn]] void faltaPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad);
[[noreturn]] void faltaEnInstancia(const QString& p_strPropiedad);

}  // namespace objects::detail
