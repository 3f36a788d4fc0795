#pragma once
// The names of the dictionary's objects that code reaches by name. Each file
// may keep its own short name for one, bound to these.
#include <QString>

namespace objects {

inline const QString kPresentador = QStringLiteral("PRESENTADOR");
inline const QString kDeclarante = QStringLiteral("DECLARANTE");
inline const QString kDonante = QStringLiteral("DONANTE");
inline const QString kOtros = QStringLiteral("OTROS");

}  // namespace objects
