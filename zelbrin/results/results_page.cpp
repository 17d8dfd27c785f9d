#include "zelbrin/results/results_page.h"

#include "common/blank_text.h"

namespace zelbrin {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kChampionMark[] = "（王者）";

// Nothing when the bout is not written.
std::string boutBlock(const BoutRow& row, bool marks) {
    const std::string matchPart = isBlank(row.match) ? "" : "　" + row.match + "<br>";
    const std::string winnerPart = !isBlank(row.winner) && marks ? "○　" + row.winner : row.winner;
    if (matchPart.empty() && winnerPart.empty())
        return {};
    std::string block = matchPart + kCrLf;
    block += winnerPart;
    if (row.champ == 1)
        block += kChampionMark;
    if (!isBlank(row.result))
        block += "　（" + row.result + "）　";
    block += row.loser;
    if (row.champ2 == 1)
        block += kChampionMark;
    if (!isBlank(row.loser) && marks)
        block += "　×";
    block += "<br>";
    block += kCrLf;
    if (!isBlank(row.comment))
        block += "<br>" + row.comment + "<br>";
    block += "<br>";
    block += kCrLf;
    return block;
}

// The venue line of the heading; without a venue the audience does not show either.
std::string venuePart(const ResultsSheet& sheet) {
    if (sheet.venue.empty())
        return {};
    const std::string audience = sheet.audience.empty() ? "" : sheet.audience + "人";
    return "<br>" + sheet.venue + "　" + audience;
}

}  // namespace

std::string resultsPageName(const ResultsSheet& sheet) {
    return sheet.date + sheet.organisation + "結果.htm";
}

std::string resultsPage(const ResultsSheet& sheet, PageFrame look, bool marks) {
    look.date = sheet.date;
    look.organisation = sheet.organisation;
    look.competition = sheet.competition;
    look.headingTail = "<br>" + venuePart(sheet);
    std::string blocks;
    for (int bout = kResultsBouts; bout >= 1; --bout)
        blocks += boutBlock(sheet.rows[static_cast<std::size_t>(bout - 1)], marks);
    return framedPage(look, blocks);
}

}  // namespace zelbrin
