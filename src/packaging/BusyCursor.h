#pragma once
#include "platform/BusyCursor.h"

namespace packaging {

using BusyCursor = plat::BusyCursor;

}  // namespace packaging
