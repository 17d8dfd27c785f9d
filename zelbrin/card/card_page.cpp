#include "zelbrin/card/card_page.h"

#include "common/blank_text.h"

namespace zelbrin {
namespace {

constexpr char kChampionMark[] = "（王者）";

// Bouts 11 and 12 end their blocks differently from the others.
const char* blockEnd(int bout) {
    switch (bout) {
        case 11:
            return "<br><br>\r\n";
        case 12:
            return "\r\n";
        default:
            return "<br>\r\n";
    }
}

std::string boutBlock(const CardRow& row, int bout) {
    if (isBlank(row.sideA))
        return {};
    std::string block;
    if (!isBlank(row.match))
        block += "<br>　" + row.match;
    block += "<br>\r\n";
    block += row.sideA + "　ＶＳ　";
    if (row.champA == 1)
        block += kChampionMark;
    block += row.sideB;
    if (row.champB == 1)
        block += kChampionMark;
    block += blockEnd(bout);
    return block;
}

}  // namespace

std::string cardPageName(const CardSheet& sheet) {
    return sheet.date + sheet.organisation + "試合.htm";
}

std::string cardPage(const CardSheet& sheet, PageFrame look) {
    look.date = sheet.date;
    look.organisation = sheet.organisation;
    look.competition = sheet.competition;
    look.headingTail = sheet.venue.empty() ? "" : "<br>会場　" + sheet.venue;
    std::string blocks;
    for (int bout = kCardBouts; bout >= 1; --bout)
        blocks += boutBlock(sheet.rows[static_cast<std::size_t>(bout - 1)], bout);
    return framedPage(look, blocks);
}

}  // namespace zelbrin
