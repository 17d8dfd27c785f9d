#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "common/forms/control.h"
#include "common/forms/layout_rows.h"

// The row of a test's own layout table with this name and index; ends the test program when
// the table lacks it, which only a mistyped test can cause.
const forms::ControlSpec& specOf(std::span<const forms::ControlSpec> table, const std::string& name,
                                 int index = -1);

// Whether the table's rows are the keys, one for one and in order; if not, the first place where
// they part.
testing::AssertionResult rowsAre(std::span<const forms::ControlSpec> table,
                                 std::span<const forms::RowKey> keys);
