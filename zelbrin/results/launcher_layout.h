#pragma once

#include <span>

#include "common/forms/control.h"

namespace zelbrin {

// The launcher as designed: the window first.
std::span<const forms::ControlSpec> launcherLayout();

}  // namespace zelbrin
