#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/colour.h"
#include "common/record_file.h"
#include "zelbrin/results/results_sheet.h"

namespace zelbrin {

// "#" + date + organisation + ".txt", the two texts as typed.
std::string resultsFileName(const ResultsSheet& sheet);

// The 91 items: the header, seven items for each bout in ascending order, the two colours.
Record resultsRecord(const ResultsSheet& sheet, BasicColour back, BasicColour text);

// Results as read back. What the file does not hold reads as empty, clear or black; a mark or
// colour that does not fit its place is nothing, and the window keeps what it shows.
struct LoadedBout {
    std::string match, winner, result, loser, comment;
    std::optional<int> champ, champ2;
};
struct LoadedResults {
    std::string date, organisation, competition, venue, audience;
    std::array<LoadedBout, kResultsBouts> rows;
    std::optional<BasicColour> back, text;
};

LoadedResults readResults(RecordReader& reader);

// The file's items, one letter each, as recovery::readsAs takes them.
std::string resultsShape();

}  // namespace zelbrin
