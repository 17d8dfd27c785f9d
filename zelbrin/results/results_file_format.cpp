/*
 * Converts a results sheet to a flat record and back. Items are known only by their position, so
 * resultsRecord, readResults and the shape string in isResultsState must change together.
 */
#include "zelbrin/results/results_file_format.h"

#include <cstdint>

#include "zelbrin/shared/colour_options.h"
#include "zelbrin/shared/sheet_items.h"

namespace zelbrin {

std::string resultsFileName(const ResultsSheet& sheet) {
    // The leading "#" and the ending make the file match the "#*.txt" pattern of File1. Sheets
    // with the same date and organisation get the same name.
    return "#" + sheet.date + sheet.organisation + ".txt";
}

Record resultsRecord(const ResultsSheet& sheet, BasicColour back, BasicColour text) {
    Record record{sheet.date, sheet.organisation, sheet.competition, sheet.venue, sheet.audience};
    for (const BoutRow& row : sheet.rows) {
        record.push_back(row.match);
        record.push_back(row.winner);
        record.push_back(row.result);
        record.push_back(row.loser);
        // The casts choose the item type in the record: 16 bits for a mark, 32 bits for a colour.
        record.push_back(static_cast<std::int16_t>(row.champ));
        record.push_back(static_cast<std::int16_t>(row.champ2));
        record.push_back(row.comment);
    }
    record.push_back(static_cast<std::int32_t>(back));
    record.push_back(static_cast<std::int32_t>(text));
    return record;
}

LoadedResults readResults(RecordReader& reader) {
    LoadedResults results;
    // Each call takes the next item from the reader, so the statements must keep this order.
    results.date = readTextItem(reader);
    results.organisation = readTextItem(reader);
    results.competition = readTextItem(reader);
    results.venue = readTextItem(reader);
    results.audience = readTextItem(reader);
    for (LoadedBout& row : results.rows) {
        row.match = readTextItem(reader);
        row.winner = readTextItem(reader);
        row.result = readTextItem(reader);
        row.loser = readTextItem(reader);
        row.champ = readMarkItem(reader);
        row.champ2 = readMarkItem(reader);
        row.comment = readTextItem(reader);
    }
    results.back = readColourItem(reader);
    results.text = readColourItem(reader);
    return results;
}

}  // namespace zelbrin
