#pragma once

#include <array>
#include <string>

#include "zelbrin/results/results_layout.h"

namespace forms {
class CheckBox;
class TextBox;
}  // namespace forms

namespace zelbrin {

class Form1;
class Form2;

// The names the results windows' file list shows.
inline constexpr char kResultsFilePattern[] = "#*.txt";
inline constexpr int kResultsBouts =
    static_cast<int>(kResultsRows1.count("match") + kResultsRows2.count("match"));

// One bout of the results, its champion marks 0 clear, 1 set, 2 greyed.
struct BoutRow {
    std::string match, winner, result, loser, comment;
    int champ = 0, champ2 = 0;
};

// What the two results windows hold, as plain values.
struct ResultsSheet {
    std::string date, organisation, competition, venue, audience;
    std::array<BoutRow, kResultsBouts> rows;
};

// The seven controls of bout row i (0..11), on whichever window holds it.
struct BoutControls {
    forms::TextBox& match;
    forms::TextBox& winner;
    forms::TextBox& result;
    forms::TextBox& loser;
    forms::CheckBox& champ;
    forms::CheckBox& champ2;
    forms::TextBox& comment;
};
BoutControls boutControls(Form1& first, int i);

ResultsSheet resultsSheetOf(Form1& first);

// Every text box of both windows empty and white, then every check box clear.
void ClearResultsSheet(Form1& first, Form2& second);

}  // namespace zelbrin
