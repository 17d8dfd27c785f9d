#pragma once

#include <string>

#include "common/record_file.h"

namespace zelbrin {

class Form3;

// The card window as the recovery store keeps it: the 66 items of its file.
Record cardState(Form3& card);
bool isCardState(RecordReader& reader);
// "対戦カード「<date><organisation>」"
std::string cardStateName(RecordReader& reader);

}  // namespace zelbrin
