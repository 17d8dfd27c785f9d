/*
 * Connects the card window to its files: saving takes a snapshot of the window and makes a record
 * of it, and loading spreads a read card over the controls. The shared sheet functions handle the
 * files, with the panel passed to each.
 */
#include <tuple>

#include "zelbrin/card/card_file_format.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/shared/sheet_files.h"
#include "zelbrin/shared/sheet_items.h"

namespace zelbrin {

void Form3::SaveCard() {
    // The window counts as settled only when the save reports success.
    if (saveSheetFile(desktop(), panel_, cardFileName(cardSheetOf(*this)), [this] {
            return cardRecord(cardSheetOf(*this), backColour(), textColour());
        }))
        settle();
}

void Form3::PickCardFile() {
    loadSheetFile(desktop(), panel_, [this](RecordReader& reader) { LoadCard(reader); });
}

// The loaded colours show but are not stored.
void Form3::LoadCard(RecordReader& reader) {
    const LoadedCard card = readCard(reader);
    // Controls and values pair up by position, so both lists must keep the same order, here and
    // for the bouts.
    showItems(std::tie(hiduke, dantai, taikai, kaijo),
              std::tie(card.date, card.organisation, card.competition, card.venue));
    for (int i = 0; i < kCardBouts; ++i) {
        const LoadedRow& row = card.rows[static_cast<std::size_t>(i)];
        showItems(std::tie(match(i), winner(i), loser(i), champ(i), champ2(i)),
                  std::tie(row.match, row.sideA, row.sideB, row.champA, row.champB));
    }
    colours_.show({card.back, card.text});
}

void Form3::DeleteCardFile() {
    deleteSheetFile(desktop(), panel_);
}

}  // namespace zelbrin
