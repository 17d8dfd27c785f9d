#pragma once

#include <span>

#include "common/forms/control.h"
#include "common/forms/layout_rows.h"

namespace vornak {

// The rows of entryLayout(), by name.
inline constexpr auto kEntryRows = forms::rowsFrom<[](auto row) {
    for (const char* name : {"Form1", "Image1", "Label1", "Text2", "List1", "Command1", "Command3",
                             "Command5", "Command2", "Command6", "Command4", "Command7", "Text1",
                             "List3", "List2", "Label3", "Label2"})
        row(name);
}>();

// The entry window as designed: one row per control, the window first.
std::span<const forms::ControlSpec> entryLayout();

}  // namespace vornak
