#pragma once

#include <string>

#include "common/record_file.h"

namespace vornak {

class Form2;

// A board as the recovery store keeps it: the 35 items of its bracket file, then its back
// colour and -1 while it shows the wallpaper (or its first tick has yet to paint it), else 0,
// then mflg, nm, -1 while the rename box shows (else 0), the box's left and top and its text.
Record boardState(Form2& board);
bool isBoardState(RecordReader& reader);
// "トーナメント表「<title>」"
std::string boardStateName(RecordReader& reader);
// Puts the state on a board that has just opened. A plain background stops the first tick,
// which would paint the wallpaper over it. A copy kept before the rename box was leaves the
// board out of rename mode.
void restoreBoardState(Form2& board, RecordReader& reader);

}  // namespace vornak
