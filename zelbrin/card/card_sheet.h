#pragma once

#include <array>
#include <string>

#include "zelbrin/card/card_layout.h"

namespace zelbrin {

class Form3;

// One bout of the card: its name and the two sides that meet, with their champion marks
// (0 clear, 1 set, 2 greyed).
struct CardRow {
    std::string match, sideA, sideB;
    int champA = 0, champB = 0;
};

// What the card window holds, as plain values.
struct CardSheet {
    std::string date, organisation, competition, venue;
    std::array<CardRow, kCardBouts> rows;
};

CardSheet cardSheetOf(Form3& card);

}  // namespace zelbrin
