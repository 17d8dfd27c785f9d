#include "zelbrin/card/card_file_format.h"

#include <cstdint>

#include "zelbrin/shared/colour_options.h"

namespace zelbrin {
namespace {

std::string readText(RecordReader& reader) {
    return reader.readText().value_or("");
}

// 0 clear, 1 set, 2 greyed.
std::optional<int> readMark(RecordReader& reader) {
    if (reader.atEnd())
        return 0;
    const std::optional<std::int16_t> value = reader.readInt16();
    if (!value || *value < 0 || *value > 2)
        return std::nullopt;
    return *value;
}

}  // namespace

std::string cardFileName(const CardSheet& sheet) {
    return "$" + sheet.date + sheet.organisation + ".txt";
}

Record cardRecord(const CardSheet& sheet, BasicColour back, BasicColour text) {
    Record record{sheet.date, sheet.organisation, sheet.competition, sheet.venue};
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
    card.date = readText(reader);
    card.organisation = readText(reader);
    card.competition = readText(reader);
    card.venue = readText(reader);
    for (LoadedRow& row : card.rows) {
        row.match = readText(reader);
        row.sideA = readText(reader);
        row.sideB = readText(reader);
        row.champA = readMark(reader);
        row.champB = readMark(reader);
    }
    card.back = readColourItem(reader);
    card.text = readColourItem(reader);
    return card;
}

}  // namespace zelbrin
