#include "zelbrin/recovery/card_state.h"

#include "common/recovery/record_shape.h"
#include "zelbrin/card/card_file_format.h"
#include "zelbrin/card/card_sheet.h"
#include "zelbrin/card/form3.h"

namespace zelbrin {

Record cardState(Form3& card) {
    Record record = cardRecord(cardSheetOf(card), card.backColour(), card.textColour());
    record.insert(record.end(), {card.haikei.text(), card.cent, card.shc});
    return record;
}

bool isCardState(RecordReader& reader) {
    std::string shape = "tttt";
    for (int i = 0; i < kCardBouts; ++i)
        shape += "tttss";
    return recovery::readsAs(reader, shape + "ll", "tss");
}

std::string cardStateName(RecordReader& reader) {
    const LoadedCard card = readCard(reader);
    return "対戦カード「" + card.date + card.organisation + "」";
}

void restoreCardOptions(Form3& card, RecordReader& reader) {
    const auto picture = reader.readText();
    const auto cent = reader.readInt16(), shc = reader.readInt16();
    if (!picture || !cent || !shc)
        return;
    card.haikei.setText(*picture);
    (*cent == -1 ? card.mnuon : card.mnuoff).click();
    (*shc == -1 ? card.mnushcw : card.mnushcd).click();
}

}  // namespace zelbrin
