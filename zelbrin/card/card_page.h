#pragma once

#include <string>

#include "zelbrin/card/card_sheet.h"
#include "zelbrin/shared/page_frame.h"

namespace zelbrin {

// D + O + "試合.htm", the two texts as typed.
std::string cardPageName(const CardSheet& sheet);

// The card page as UTF-8 text: the frame's look (colours, picture, centring, white bouts)
// around the sheet's heading and its bouts, last bout first.
std::string cardPage(const CardSheet& sheet, PageFrame look);

}  // namespace zelbrin
