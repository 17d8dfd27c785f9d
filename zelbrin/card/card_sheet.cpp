/*
 * Copies the card window's texts and marks into plain values, with winner as side A and loser as
 * side B, so that files and pages are made from one snapshot.
 */
#include "zelbrin/card/card_sheet.h"

#include "zelbrin/card/form3.h"

namespace zelbrin {

CardSheet cardSheetOf(Form3& card) {
    CardSheet sheet{
        card.hiduke.text(), card.dantai.text(), card.taikai.text(), card.kaijo.text(), {}};
    for (int i = 0; i < kCardBouts; ++i)
        sheet.rows[static_cast<std::size_t>(i)] = {card.match(i).text(), card.winner(i).text(),
                                                   card.loser(i).text(), card.champ(i).value(),
                                                   card.champ2(i).value()};
    return sheet;
}

}  // namespace zelbrin
