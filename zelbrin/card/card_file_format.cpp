/*
 * Defines the card file's item order once, as tables that pair each member of the sheet with its
 * counterpart in the loaded card. Writing, reading and the shape string all go through
 * kCardFormat, so they cannot drift apart.
 */
#include "zelbrin/card/card_file_format.h"

#include <array>

#include "common/record_fields.h"
#include "zelbrin/shared/sheet_format.h"

namespace zelbrin {

// Date "0401" and organisation "ABC" give "$0401ABC.txt"; the leading "$" is what kCardFilePattern
// looks for.
std::string cardFileName(const CardSheet& sheet) {
    return "$" + sheet.date + sheet.organisation + ".txt";
}

namespace {

using record_fields::field;
using record_fields::Text;

// The order of entries here and in kBout is the order in the file, so moving one changes how
// existing files read.
constexpr std::array kHeader{
    field<Text, &CardSheet::date, &LoadedCard::date>(),
    field<Text, &CardSheet::organisation, &LoadedCard::organisation>(),
    field<Text, &CardSheet::competition, &LoadedCard::competition>(),
    field<Text, &CardSheet::venue, &LoadedCard::venue>(),
};
constexpr std::array kBout{
    field<Text, &CardRow::match, &LoadedRow::match>(),
    field<Text, &CardRow::sideA, &LoadedRow::sideA>(),
    field<Text, &CardRow::sideB, &LoadedRow::sideB>(),
    field<MarkRule, &CardRow::champA, &LoadedRow::champA>(),
    field<MarkRule, &CardRow::champB, &LoadedRow::champB>(),
};
// 4 header items, 12 bouts of 5 and 2 colours make the 66 items.
constexpr auto kCardFormat = sheetFormat(kHeader, &CardSheet::rows, &LoadedCard::rows, kBout);

}  // namespace

Record cardRecord(const CardSheet& sheet, BasicColour back, BasicColour text) {
    return kCardFormat.write(sheet, back, text);
}

LoadedCard readCard(RecordReader& reader) {
    return kCardFormat.read(reader);
}

std::string cardShape() {
    return kCardFormat.shape();
}

}  // namespace zelbrin
