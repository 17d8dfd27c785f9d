#pragma once

#include <span>

#include "common/forms/control.h"

namespace vornak {

// The board window as designed: the window first, then the slots Label1(0..32), the lines
// Line1..Line123, the other controls and the menus.
std::span<const forms::ControlSpec> boardLayout();

// Top edge of slot 0..32.
int slotTop(int slot);

}  // namespace vornak
