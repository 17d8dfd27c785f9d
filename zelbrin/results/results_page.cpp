/*
 * Builds the results page's file name and its HTML text from a plain ResultsSheet, touching no
 * control. resultsPage fills the sheet's texts into the caller's look and hands framedPage two
 * callbacks: blockSize for the reservation and appendBoutBlock for each row's markup.
 */
#include "zelbrin/results/results_page.h"

#include "common/blank_text.h"

namespace zelbrin {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kChampionMark[] = "（王者）";

// An allowance for one block's tags, marks and line ends; it only feeds the reservation, so a
// longer block still fits by growing the string.
constexpr std::size_t kBlockMarkup = 80;

std::size_t blockSize(const BoutRow& row) {
    return kBlockMarkup + row.match.size() + row.winner.size() + row.result.size() +
           row.loser.size() + row.comment.size();
}

// Nothing when the bout is not written.
void appendBoutBlock(std::string& page, const BoutRow& row, bool marks) {
    const bool withMatch = !isBlank(row.match);
    // A winner alone is enough to write the bout; a result, loser or comment alone is not.
    if (!withMatch && row.winner.empty())
        return;
    if (withMatch)
        appendAll(page, "　", row.match, "<br>");
    // Ends the line left open by the page head or by the match title.
    page += kCrLf;
    if (!isBlank(row.winner) && marks)
        page += "○　";
    page += row.winner;
    if (row.champ == 1)
        page += kChampionMark;
    if (!isBlank(row.result))
        appendAll(page, "　（", row.result, "）　");
    page += row.loser;
    if (row.champ2 == 1)
        page += kChampionMark;
    if (!isBlank(row.loser) && marks)
        page += "　×";
    appendAll(page, "<br>", kCrLf);
    if (!isBlank(row.comment))
        appendAll(page, "<br>", row.comment, "<br>");
    appendAll(page, "<br>", kCrLf);
}

// The venue line of the heading; without a venue the audience does not show either.
std::string headingTail(const ResultsSheet& sheet) {
    std::string tail = "<br>";
    if (!sheet.venue.empty()) {
        appendAll(tail, "<br>", sheet.venue, "　", sheet.audience);
        if (!sheet.audience.empty())
            tail += "人";
    }
    return tail;
}

}  // namespace

std::string resultsPageName(const ResultsSheet& sheet) {
    return sheet.date + sheet.organisation + "結果.htm";
}

std::string resultsPage(const ResultsSheet& sheet, PageFrame look, bool marks) {
    // `look` is a copy, so the caller's frame keeps its own texts.
    look.date = sheet.date;
    look.organisation = sheet.organisation;
    look.competition = sheet.competition;
    look.headingTail = headingTail(sheet);
    return framedPage(
        look, sheet.rows, blockSize,
        [marks](std::string& page, const BoutRow& row, int) { appendBoutBlock(page, row, marks); });
}

}  // namespace zelbrin
