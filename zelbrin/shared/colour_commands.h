#pragma once

#include <optional>
#include <vector>

#include "common/colour.h"

namespace forms {
class Label;
}

namespace zelbrin {

// The fixed colours of the "背景" menus, beside black.
inline constexpr BasicColour kBlue = 0x00D00000;
inline constexpr BasicColour kGreen = 0x00808000;
inline constexpr BasicColour kPink = 0x00CCCCFF;

// A colour drawn from the program generator, reseeded from the clock first.
BasicColour freshRandomColour();

// The text colour of every label given, in their order.
void paintLabels(const std::vector<forms::Label*>& labels, BasicColour colour);
// As above for a colour read from a file; one that gave nothing changes nothing.
void paintLabels(const std::vector<forms::Label*>& labels, std::optional<BasicColour> colour);

}  // namespace zelbrin
