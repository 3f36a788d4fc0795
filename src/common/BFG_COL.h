#pragma once
// Emptying a keyed collection and testing whether it holds a key.
#include <QString>

#include "platform/Collection.h"
#include "platform/NumberText.h"

namespace common::BFG_COL {

template <class T>
void VaciarColeccion(plat::Collection<T>& p_col) {
    p_col.clear();
}

// Whether the collection already holds the key, trimmed and upper-cased.
// The collection is left as it was.
template <class T>
bool booExisteClave(const QString& p_strClave, const plat::Collection<T>& p_col) {
    return p_col.contains(plat::upper(plat::trimBlanks(p_strClave)));
}

}  // namespace common::BFG_COL
