#pragma once

#include <string>

#include "common/record_file.h"

namespace zelbrin {

class Form3;

// The card window as the recovery store keeps it: the 66 items of its file, then the picture
// name and the page options (cent, shc).
Record cardState(Form3& card);
bool isCardState(RecordReader& reader);
// After the card has been loaded from the reader: the picture name and the page options, as
// the menus set them. A copy kept before they were leaves them as the window opened.
void restoreCardOptions(Form3& card, RecordReader& reader);
// "対戦カード「<date><organisation>」"
std::string cardStateName(RecordReader& reader);

}  // namespace zelbrin
