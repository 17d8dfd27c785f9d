#pragma once

#include <optional>
#include <string>

class RecordReader;

namespace zelbrin {

// Items of a sheet file as its load reads them.

// A text; one the file does not hold reads as empty.
std::string readTextItem(RecordReader& reader);

// A champion mark: 0 clear, 1 set, 2 greyed. One the file does not hold reads as 0; any other
// number, or an item that is not a number, gives nothing and the mark keeps its state.
std::optional<int> readMarkItem(RecordReader& reader);

}  // namespace zelbrin
