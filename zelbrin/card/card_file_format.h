#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/colour.h"
#include "common/record_file.h"
#include "zelbrin/card/card_sheet.h"

namespace zelbrin {

inline constexpr char kCardFilePattern[] = "$*.txt";

// "$" + date + organisation + ".txt", the two texts as typed.
std::string cardFileName(const CardSheet& sheet);

// The 66 items: the header, five items for each bout in ascending order, the two colours.
Record cardRecord(const CardSheet& sheet, BasicColour back, BasicColour text);

// A card as read back. What the file does not hold reads as empty, clear or black; a mark or
// colour that does not fit its place is nothing, and the window keeps what it shows.
struct LoadedRow {
    std::string match, sideA, sideB;
    std::optional<int> champA, champB;
};
struct LoadedCard {
    std::string date, organisation, competition, venue;
    std::array<LoadedRow, kCardBouts> rows;
    std::optional<BasicColour> back, text;
};

LoadedCard readCard(RecordReader& reader);

// The file's items, one letter each, as recovery::readsAs takes them.
std::string cardShape();

}  // namespace zelbrin
