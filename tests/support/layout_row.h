#pragma once

#include <span>
#include <string>

#include "common/forms/control.h"

// The row of a test's own layout table with this name and index; ends the test program when
// the table lacks it, which only a mistyped test can cause.
const forms::ControlSpec& specOf(std::span<const forms::ControlSpec> table, const std::string& name,
                                 int index = -1);
