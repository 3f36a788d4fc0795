#pragma once
// The pictures of the selection window's internet and payment-form buttons,
// drawn in code.
#include <QIcon>

namespace submission {

QIcon iconoInternet();
QIcon iconoFormaPago();

}  // namespace submission
