#pragma once

#include <string>

#include "zelbrin/results/results_sheet.h"
#include "zelbrin/shared/page_frame.h"

namespace zelbrin {

// date + organisation + "結果.htm", the two texts as typed.
std::string resultsPageName(const ResultsSheet& sheet);

// The results page as UTF-8 text: the frame's look (colours, picture, centring, white bouts)
// around the sheet's heading and its bouts, last bout first. `marks` puts "○　" before a
// winner and "　×" after a loser.
std::string resultsPage(const ResultsSheet& sheet, PageFrame look, bool marks);

}  // namespace zelbrin
