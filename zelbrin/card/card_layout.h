#pragma once

#include <array>
#include <span>

#include "common/forms/control.h"

namespace zelbrin {

inline constexpr int kCardBouts = 12;
inline constexpr int kCardLabels = 31;

// Label1 index of the "ＶＳ" label of each bout.
inline constexpr std::array<int, kCardBouts> kVsLabels{12, 14, 17, 20, 23, 24,
                                                       25, 26, 27, 28, 29, 30};

// Label1 index of the "試合名" heading over the bouts.
inline constexpr int kCardBoutNameHeading = 18;

// Top of bout row i, in twips.
constexpr int cardRowTop(int i) {
    return 2040 + 480 * i;
}

// The card window as designed: one row per control, the window first.
std::span<const forms::ControlSpec> cardLayout();

}  // namespace zelbrin
