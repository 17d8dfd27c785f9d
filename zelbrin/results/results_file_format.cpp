/*
 * Describes the results file once, as tables of fields, and derives writing, reading and the shape
 * text from that one description. An item added to a table therefore reaches all three together,
 * and also the recovery record, which starts with these items.
 */
#include "zelbrin/results/results_file_format.h"

#include <array>

#include "common/record_fields.h"
#include "zelbrin/shared/sheet_format.h"

namespace zelbrin {

std::string resultsFileName(const ResultsSheet& sheet) {
    return "#" + sheet.date + sheet.organisation + ".txt";
}

namespace {

using record_fields::field;
using record_fields::Text;

// The order here is the order of items in the file. Moving an entry would make existing files load
// into the wrong boxes.
constexpr std::array kHeader{
    field<Text, &ResultsSheet::date, &LoadedResults::date>(),
    field<Text, &ResultsSheet::organisation, &LoadedResults::organisation>(),
    field<Text, &ResultsSheet::competition, &LoadedResults::competition>(),
    field<Text, &ResultsSheet::venue, &LoadedResults::venue>(),
    field<Text, &ResultsSheet::audience, &LoadedResults::audience>(),
};
// Repeated for each bout after the five header items. Counting from 0, bout row 2 starts at item 5
// + 7 * 2 = 19.
constexpr std::array kBout{
    field<Text, &BoutRow::match, &LoadedBout::match>(),
    field<Text, &BoutRow::winner, &LoadedBout::winner>(),
    field<Text, &BoutRow::result, &LoadedBout::result>(),
    field<Text, &BoutRow::loser, &LoadedBout::loser>(),
    field<MarkRule, &BoutRow::champ, &LoadedBout::champ>(),
    field<MarkRule, &BoutRow::champ2, &LoadedBout::champ2>(),
    field<Text, &BoutRow::comment, &LoadedBout::comment>(),
};
// The item count comes to 5 + 12 * 7 + 2 = 91, the last two being the colours.
constexpr auto kResultsFormat =
    sheetFormat(kHeader, &ResultsSheet::rows, &LoadedResults::rows, kBout);

}  // namespace

Record resultsRecord(const ResultsSheet& sheet, BasicColour back, BasicColour text) {
    return kResultsFormat.write(sheet, back, text);
}

LoadedResults readResults(RecordReader& reader) {
    return kResultsFormat.read(reader);
}

std::string resultsShape() {
    return kResultsFormat.shape();
}

}  // namespace zelbrin
