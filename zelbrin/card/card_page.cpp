/*
 * Writes the card as a web page. cardPage fills in the heading and hands the rows to the shared
 * frame, together with one function that estimates a block's size and one that appends the block.
 */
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

// Covers the longest fixed text of a block in UTF-8 bytes: 7 before the match name, 6 + 12 around
// side A, 24 for two marks and 10 at the end, 59 in all.
constexpr std::size_t kBlockMarkup = 60;

std::size_t blockSize(const CardRow& row) {
    return kBlockMarkup + row.match.size() + row.sideA.size() + row.sideB.size();
}

void appendBoutBlock(std::string& page, const CardRow& row, int bout) {
    // Without side A the whole bout is left out, even if the match name or side B is filled in.
    if (isBlank(row.sideA))
        return;
    if (!isBlank(row.match))
        appendAll(page, "<br>　", row.match);
    appendAll(page, "<br>\r\n", row.sideA, "　ＶＳ　");
    // A greyed mark has the value 2 and prints nothing.
    if (row.champA == 1)
        page += kChampionMark;
    page += row.sideB;
    if (row.champB == 1)
        page += kChampionMark;
    page += blockEnd(bout);
}

}  // namespace

std::string cardPageName(const CardSheet& sheet) {
    return sheet.date + sheet.organisation + "試合.htm";
}

std::string cardPage(const CardSheet& sheet, PageFrame look) {
    look.date = sheet.date;
    look.organisation = sheet.organisation;
    look.competition = sheet.competition;
    // Cleared first, so an empty venue leaves no tail from the caller's look.
    look.headingTail.clear();
    if (!sheet.venue.empty())
        appendAll(look.headingTail, "<br>会場　", sheet.venue);
    return framedPage(look, sheet.rows, blockSize, appendBoutBlock);
}

}  // namespace zelbrin
