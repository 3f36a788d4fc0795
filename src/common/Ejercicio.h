#pragma once
// The tax year the form declares: every place that names it reads it here.
#include <QString>
#include <cstdint>

namespace common {

constexpr int16_t kEjercicio = 2004;
// As the year stands in texts, file names and captions.
inline const QString kTextoEjercicio = QString::number(kEjercicio);

}  // namespace common
