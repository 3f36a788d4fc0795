#pragma once
// The standard conversions of a value to text and numbers (cstr, cdbl, clng,
// cint, ccur): a text must read whole as a number, a number out of range is
// an overflow, an object converts to nothing. Faults are plat::Error with
// the numbers callers test (13 type mismatch, 6 overflow).
#include <QString>
#include <cstdint>

#include "platform/Amount.h"
#include "platform/Value.h"

namespace validators::conv {

QString cstr(const plat::Value& v);
double cdbl(const plat::Value& v);
int32_t clng(const plat::Value& v);
int16_t cint(const plat::Value& v);
plat::Amount ccur(const plat::Value& v);

// A Double as text: up to 15 significant digits, "." point.
QString textoDouble(double d);

}  // namespace validators::conv
