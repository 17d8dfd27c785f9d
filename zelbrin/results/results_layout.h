#pragma once

#include <span>

#include "common/forms/control.h"

namespace zelbrin {

// The results windows as designed, each table with its window first: Form1 holds the header
// and bout rows 0-5, Form2 bout rows 6-11.
std::span<const forms::ControlSpec> resultsLayout1();
std::span<const forms::ControlSpec> resultsLayout2();

// Label1 index of the "試合名" heading over the bout rows of Form1.
inline constexpr int kResultsBoutNameHeading = 18;

// Top edge of bout row i (0..11) on its window.
int boutRowTop(int i);

}  // namespace zelbrin
