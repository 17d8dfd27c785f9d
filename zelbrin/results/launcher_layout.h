#pragma once

#include <span>

#include "common/forms/control.h"
#include "common/forms/layout_rows.h"

namespace zelbrin {

// The launcher as designed: the window first.
std::span<const forms::ControlSpec> launcherLayout();

// The rows of launcherLayout(), by name.
inline constexpr auto kLauncherRows = forms::rowsFrom<[](auto row) {
    for (const char* name : {"Form4", "Image1", "Command2", "Command1", "Command3"})
        row(name);
}>();

}  // namespace zelbrin
