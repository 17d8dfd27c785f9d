/*
 * Converts a card to the flat list of items in its file, and reads such a list back. Items are
 * known by position alone, so cardRecord and readCard must keep the same order and kinds.
 */
#include "zelbrin/card/card_file_format.h"

#include <cstdint>

#include "zelbrin/shared/colour_options.h"
#include "zelbrin/shared/sheet_items.h"

namespace zelbrin {

std::string cardFileName(const CardSheet& sheet) {
    // The leading "$" and the ending match kCardFilePattern, which the file list uses; date "0501"
    // and organisation "ABC" give "$0501ABC.txt".
    return "$" + sheet.date + sheet.organisation + ".txt";
}

Record cardRecord(const CardSheet& sheet, BasicColour back, BasicColour text) {
    Record record{sheet.date, sheet.organisation, sheet.competition, sheet.venue};
    // Four header items, 12 bouts of five and two colours make 4 + 60 + 2 = 66. Marks are 16-bit
    // and colours 32-bit.
    for (const CardRow& row : sheet.rows) {
        record.push_back(row.match);
        record.push_back(row.sideA);
        record.push_back(row.sideB);
        record.push_back(static_cast<std::int16_t>(row.champA));
        record.push_back(static_cast<std::int16_t>(row.champB));
    }
    record.push_back(static_cast<std::int32_t>(back));
    record.push_back(static_cast<std::int32_t>(text));
    return record;
}

LoadedCard readCard(RecordReader& reader) {
    LoadedCard card;
    card.date = readTextItem(reader);
    card.organisation = readTextItem(reader);
    card.competition = readTextItem(reader);
    card.venue = readTextItem(reader);
    for (LoadedRow& row : card.rows) {
        row.match = readTextItem(reader);
        row.sideA = readTextItem(reader);
        row.sideB = readTextItem(reader);
        row.champA = readMarkItem(reader);
        row.champB = readMarkItem(reader);
    }
    card.back = readColourItem(reader);
    card.text = readColourItem(reader);
    return card;
}

}  // namespace zelbrin
