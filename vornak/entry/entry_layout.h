#pragma once

#include <span>

#include "common/forms/control.h"

namespace vornak {

// The entry window as designed: one row per control, the window first.
std::span<const forms::ControlSpec> entryLayout();

}  // namespace vornak
