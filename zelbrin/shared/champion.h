#pragma once

#include "common/colour.h"
#include "common/forms/control_array.h"
#include "common/forms/controls.h"

namespace zelbrin {

// The back colour of a side's box while its champion mark is set.
inline constexpr BasicColour kChampionBack = 0x008888DD;

// Only a set mark counts: a greyed one (2) does not.
bool isChampion(const forms::CheckBox& mark);

// From now on the side's box is kChampionBack while the mark is set and white otherwise,
// however the mark changes.
void wireChampion(forms::CheckBox& mark, forms::TextBox& side);
// Each mark of the array with the side box of the same index.
void wireChampions(const forms::ControlArray<forms::CheckBox>& marks,
                   const forms::ControlArray<forms::TextBox>& sides);

}  // namespace zelbrin
