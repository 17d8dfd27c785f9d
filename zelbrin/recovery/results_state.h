#pragma once

#include <string>

#include "common/record_file.h"

namespace zelbrin {

class Form1;

// One results sheet, both windows, as the recovery store keeps it: the 91 items of its file,
// then the picture name and the page options (cent, vflg, shc).
Record resultsState(Form1& first);
bool isResultsState(RecordReader& reader);
// After the sheet has been loaded from the reader: the picture name and the page options, as
// the menus set them. A copy kept before they were leaves them as the window opened.
void restoreResultsOptions(Form1& first, RecordReader& reader);
// "試合結果「<date><organisation>」"
std::string resultsStateName(RecordReader& reader);

}  // namespace zelbrin
