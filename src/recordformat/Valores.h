#pragma once
// The value collections the engine reads and fills: keyed collections of
// values, where a value may itself hold a collection (an object's values, a
// row of a repeated group, a name-and-text pair).
#include <QString>

#include "platform/Collection.h"
#include "platform/Value.h"

namespace recordformat {

using Valores = plat::Collection<plat::Value>;
using ValoresPtr = plat::CollectionPtr<plat::Value>;

inline ValoresPtr nuevosValores() {
    return plat::newCollection<plat::Value>();
}

// The text a value stands for in a record: texts as they are, numbers in plain
// decimal digits (a minus sign when negative, no grouping). Throws a type
// mismatch for an object.
QString textoValor(const plat::Value& valor);

// The same items and keys as values, and back as texts (a collection item
// becomes an empty text), for callers that keep plain text collections.
Valores valoresDe(const plat::Collection<QString>& p_textos);
void textosDe(const Valores& p_valores, plat::Collection<QString>& p_textos);

// The collection a value holds; throws a type mismatch when it holds none.
Valores& coleccionDe(const plat::Value& valor);

}  // namespace recordformat
