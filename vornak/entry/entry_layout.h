#pragma once

#include <span>

#include "common/forms/control.h"

// The entry window as designed: one row per control, the window first.
std::span<const forms::ControlSpec> entryLayout();
