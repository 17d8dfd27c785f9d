/*
 * Turns the card window into a record, checks a record's shape before it is read as a card, and
 * names it for the user.
 */
#include "zelbrin/recovery/card_state.h"

#include "common/recovery/record_shape.h"
#include "zelbrin/card/card_file_format.h"
#include "zelbrin/card/card_sheet.h"
#include "zelbrin/card/form3.h"

namespace zelbrin {

Record cardState(Form3& card) {
    return cardRecord(cardSheetOf(card), card.backColour(), card.textColour());
}

bool isCardState(RecordReader& reader) {
    std::string shape = "tttt";
    // Five items per bout give 4 + 5 × 12 + 2 = 66.
    for (int i = 0; i < kCardBouts; ++i)
        shape += "tttss";
    return recovery::readsAs(reader, shape + "ll");
}

std::string cardStateName(RecordReader& reader) {
    const LoadedCard card = readCard(reader);
    return "対戦カード「" + card.date + card.organisation + "」";
}

}  // namespace zelbrin
