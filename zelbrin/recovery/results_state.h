#pragma once

#include <string>

#include "common/record_file.h"

namespace zelbrin {

class Form1;

// One results sheet, both windows, as the recovery store keeps it: the 91 items of its file.
Record resultsState(Form1& first);
bool isResultsState(RecordReader& reader);
// "試合結果「<date><organisation>」"
std::string resultsStateName(RecordReader& reader);

}  // namespace zelbrin
